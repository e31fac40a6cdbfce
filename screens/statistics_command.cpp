// High Scores, Statistics: the history of games in a window beside the game, and its button
// that practises the weakest keys through the User Key Set entry.
#include "screens/game_window.h"

#include "core/game_history.h"
#include "core/geometry.h"
#include "core/played_layout.h"
#include "platform/services.h"
#include "screens/statistics_window.h"

#include <QScreen>
#include <algorithm>

namespace kelvoro {

namespace {
constexpr uint16_t enter_key = 13;
const QString statistics_window_name = QStringLiteral("statistics");

// The key cap that carries `code` on the picture, the space by its whole bar; nothing for a
// character the layout puts on no key.
std::optional<QRect> keyCapOf(int code, const std::array<KeyMapEntry, key_count>& map)
{
    const int k = keyIndex(code);
    if (k < 0)
        return std::nullopt;
    return k == 0 ? spaceBar : keyCapAt(map[k].place());
}
} // namespace

StatisticsView statisticsView(const HistoryStatistics& history, const QImage& background, const LayoutLegends& legends)
{
    const std::array<KeyMapEntry, key_count> map = makeKeyMap(legends);
    QRect area;
    for (int code = key_offset; code < key_offset + key_count; ++code)
        area |= *keyCapOf(code, map);
    area.adjust(-8, -8, 8, 8);

    StatisticsView view;
    view.history = history;
    view.keyboard = background.copy(area);
    view.keys = errorsByKey(history.recentErrors, [&](int code) -> std::optional<QRect> {
        const std::optional<QRect> cap = keyCapOf(code, map);
        return cap ? std::optional(cap->translated(-area.topLeft())) : std::nullopt;
    });
    return view;
}

void GameWindow::CmStatistics()
{
    if (!platform().history || !background)
        return;
    StatisticsView view = statisticsView(platform().history->statistics(), *background, legendsOfChosenLayout(state));
    view.chart = loadChartLibrary(chartLibraryDirs());

    // One window at a time, always with the latest games.
    delete findChild<QWidget*>(statistics_window_name, Qt::FindDirectChildrenOnly);
    auto* statistics = new StatisticsWindow(view, [this](const std::vector<int>& codes) { practiseKeys(codes); }, this);
    statistics->setObjectName(statistics_window_name);
    statistics->setAttribute(Qt::WA_DeleteOnClose);
    statistics->show();
    // Beside the game where the screen has room, else as far right as it goes.
    const QRect screen = window()->screen()->availableGeometry();
    const QRect game = window()->frameGeometry();
    statistics->move(std::max(screen.left(), std::min(game.right() + 8, screen.right() - statistics->frameGeometry().width())),
                     game.top());
}

void GameWindow::practiseKeys(const std::vector<int>& codes)
{
    CmUserKey();
    for (int code : codes)
        keyin_user(static_cast<uint16_t>(code));
    keyin_user(enter_key);
}

} // namespace kelvoro
