// The Speed and Sound menu commands.
#include "screens/game_window.h"

#include "core/command_ids.h"
#include "core/game_state.h"
#include "platform/services.h"

#include <QString>

namespace kelvoro {

namespace {
// Moves the speed check mark and sets the new period. A running target timer keeps its old
// period until it is next started: at GO, on resuming from PAUSE, at a level change.
void moveSpeedMark(Settings& settings, uint16_t id, int16_t period)
{
    platform().menu->check(settings.checkedSpeedItem, false);
    platform().menu->check(id, true);
    settings.checkedSpeedItem = id;
    settings.chosenPeriod = settings.targetPeriod = period;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

// Reads a decimal number as atol does (leading blanks, an optional sign, digits up to the
// first other character, no digits give 0) and keeps its low 16 bits as a signed value.
// The sum wraps in 16 unsigned bits, so any number of digits is safe.
int16_t delayFromText(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    uint16_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = static_cast<uint16_t>(value * 10u + (text[i].unicode() - u'0'));
    if (negative)
        value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}
} // namespace

void GameWindow::chooseSpeed(uint16_t command)
{
    struct Speed {
        uint16_t command;
        int16_t periodMs;
    };
    static constexpr Speed speeds[] = {
        {cmVerySlow, 3000}, {cmSlow, 2000}, {cmModerate, 1000}, {cmFast, 750}, {cmVeryFast, 500}};
    for (const Speed& speed : speeds)
        if (speed.command == command)
            moveSpeedMark(state.settings, command, speed.periodMs);
}

// The typed delay is taken as it is, without bounds; the timer service keeps the real
// period above its floor. No speed item is checked for it. Cancel changes nothing: the game
// goes on behind the dialog and may have moved to another speed meanwhile.
void GameWindow::chooseOwnSpeed()
{
    const QString shown = QStringLiteral("5");
    const std::optional<QString> answer =
        platform().dialogs->inputSpeed(QStringLiteral("User Defined Speed"), shown);
    if (answer)
        state.settings.chosenPeriod = state.settings.targetPeriod = delayFromText(*answer);
}

void GameWindow::chooseSound(bool on)
{
    platform().menu->check(on ? cmSoundOff : cmSoundOn, false);
    platform().menu->check(on ? cmSoundOn : cmSoundOff, true);
    state.settings.soundOn = on;
}

} // namespace kelvoro
