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
void chooseSpeed(Settings& settings, uint16_t id, int16_t period)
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

void GameWindow::CmVerySlow() { chooseSpeed(state.settings, cm_very_slow, 3000); }
void GameWindow::CmSlow() { chooseSpeed(state.settings, cm_slow, 2000); }
void GameWindow::CmModerate() { chooseSpeed(state.settings, cm_moderate, 1000); }
void GameWindow::CmFast() { chooseSpeed(state.settings, cm_fast, 750); }
void GameWindow::CmVeryFast() { chooseSpeed(state.settings, cm_very_fast, 500); }

// The typed delay is taken as it is, without bounds; the timer service keeps the real
// period above its floor. No speed item is checked for it. Cancel changes nothing: the game
// goes on behind the dialog and may have moved to another speed meanwhile.
void GameWindow::CmUserDefine()
{
    const QString shown = QStringLiteral("5");
    const std::optional<QString> answer =
        platform().dialogs->inputSpeed(QStringLiteral("User Defined Speed"), shown);
    if (answer)
        state.settings.chosenPeriod = state.settings.targetPeriod = delayFromText(*answer);
}

void GameWindow::CmSoundOn()
{
    platform().menu->check(cm_sound_off, false);
    platform().menu->check(cm_sound_on, true);
    state.settings.soundOn = true;
}

void GameWindow::CmSoundOff()
{
    platform().menu->check(cm_sound_on, false);
    platform().menu->check(cm_sound_off, true);
    state.settings.soundOn = false;
}

} // namespace kelvoro
