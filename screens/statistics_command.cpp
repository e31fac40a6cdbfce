#include "screens/statistics_command.h"

#include "core/adaptive_play.h"
#include "core/game_history.h"
#include "core/geometry.h"
#include "core/layout_in_force.h"
#include "core/own_key_set.h"
#include "platform/freed_memory.h"
#include "platform/services.h"
#include "screens/effect_runner.h"
#include "screens/game_window.h"
#include "screens/statistics_window.h"

#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace kelvoro {

namespace {
const QString statisticsWindowName = QStringLiteral("statistics");

// The key cap that carries `code` on the picture, the space by its whole bar; nothing for a
// character the layout puts on no key.
std::optional<QRect> keyCapOf(int code, const LayoutInForce& layout)
{
    const std::optional<TargetKeys> keys = targetKeysOf(layout, char32_t(code));
    if (!keys)
        return std::nullopt;
    const std::optional<KeyPlace> place = shapeGeometry(layout.shape).keyPlaces[keys->last.key];
    return place ? std::optional(wholeKeyCapAt(*place)) : std::nullopt;
}
} // namespace

StatisticsView statisticsView(const HistoryStatistics& history, const QImage& background, const LayoutInForce& layout)
{
    QRect area;
    for (int code = historyFirstCode; code < historyFirstCode + historyCodeCount; ++code)
        if (const std::optional<QRect> cap = keyCapOf(code, layout))
            area |= *cap;
    area.adjust(-8, -8, 8, 8);

    StatisticsView view;
    view.history = history;
    // The background has the window's device pixel ratio; the area is in game units.
    const qreal ratio = background.devicePixelRatio();
    view.keyboard = background.copy(QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()));
    view.keyboard.setDevicePixelRatio(ratio);
    view.keys = errorsByKey(history.recentErrors, [&](int code) -> std::optional<QRect> {
        const std::optional<QRect> cap = keyCapOf(code, layout);
        return cap ? std::optional(cap->translated(-area.topLeft())) : std::nullopt;
    });
    return view;
}

void showStatistics(EffectRunner& runner)
{
    GameWindow& window = runner.window();
    if (!platform().history || !window.art().background)
        return;
    StatisticsView view = statisticsView(platform().history->statistics(), *window.art().background,
                                         runner.state().play.layout);
    view.chart = loadChartLibrary(chartLibraryDirs());
    // The keys' figures come from the practice the games teach, read once like adaptive play's.
    const LayoutInForce layout = runner.state().play.layout;
    Outcome readPractice;
    readPracticeIfUnread(runner.state(), layout, readPractice.effects);
    runner.perform(std::move(readPractice));

    // One window at a time, always with the latest games.
    delete window.findChild<QWidget*>(statisticsWindowName, Qt::FindDirectChildrenOnly);
    auto* statistics = new StatisticsWindow(view, [&runner](const std::vector<int>& codes) {
        runner.decide([&codes](GameState& state, uint32_t nowMs) { return practiseKeys(state, codes, nowMs); });
    }, &window);
    const GameState& state = runner.state();
    if (const auto read = state.adaptive.practices.find(layout.name()); read != state.adaptive.practices.end())
        statistics->addPractice({read->second, state.settings.chosenPeriod, state.settings.pinnedKey},
                                [&runner](std::optional<int> code) {
                                    runner.decide([code](GameState& state, uint32_t) { return pinKey(state, code); });
                                });
    statistics->setObjectName(statisticsWindowName);
    statistics->setAttribute(Qt::WA_DeleteOnClose);
    // Once the window and all it holds are gone, after its deletion has finished.
    QObject::connect(statistics, &QObject::destroyed, [] { QTimer::singleShot(0, returnFreedMemory); });
    statistics->show();
    // Beside the game where the screen has room, else as far right as it goes.
    const QRect screen = window.window()->screen()->availableGeometry();
    const QRect game = window.window()->frameGeometry();
    statistics->move(std::max(screen.left(), std::min(game.right() + 8, screen.right() - statistics->frameGeometry().width())),
                     game.top());
}

} // namespace kelvoro
