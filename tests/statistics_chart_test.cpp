// The chart of the latest games, drawn from a known history, and the loading of its library.
#include "platform/chart_library.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <gtest/gtest.h>
#include <memory>

namespace kelvoro::testing {
namespace {

// The cast relies on the named series being a line series. An unknown name is recorded as a
// failure without ending the test, and the empty list then fails the caller's comparison too.
std::vector<QPointF> pointsOf(const QChart& chart, const QString& name)
{
    for (QAbstractSeries* series : chart.series())
        if (series->name() == name) {
            const QList<QPointF> points = static_cast<QLineSeries*>(series)->points();
            return {points.begin(), points.end()};
        }
    ADD_FAILURE() << "no series " << name.toStdString();
    return {};
}

TEST(HistoryChart, ShowsScoreAccuracyAndSpeedOfEachGameInOrder)
{
    // The gaps in time are uneven, 3,600 s and then 86,400 s, yet the points are expected at x =
    // 1, 2 and 3: x is the game's place in the order, not its time.
    const GamePoint games[] = {
        {1'765'000'000, 40, 80.0, 35.5},
        {1'765'003'600, -15, 50.0, 12.0},
        {1'765'090'000, 230, 97.5, 142.0},
    };
    // No parent is passed, so the unique_ptr is the sole owner of the widget.
    std::unique_ptr<QWidget> widget(kelvoroHistoryChart(games, 3, nullptr));
    auto* view = qobject_cast<QChartView*>(widget.get());
    ASSERT_NE(view, nullptr);
    const QChart& chart = *view->chart();

    EXPECT_EQ(pointsOf(chart, "Score"), (std::vector<QPointF>{{1, 40}, {2, -15}, {3, 230}}));
    EXPECT_EQ(pointsOf(chart, "Accuracy (%)"), (std::vector<QPointF>{{1, 80}, {2, 50}, {3, 97.5}}));
    EXPECT_EQ(pointsOf(chart, "Characters per minute"), (std::vector<QPointF>{{1, 35.5}, {2, 12}, {3, 142}}));

    // Every point lies inside its axes.
    auto* score = static_cast<QValueAxis*>(chart.axes(Qt::Vertical, chart.series()[0]).front());
    EXPECT_LE(score->min(), -15);
    EXPECT_GE(score->max(), 230);
    // Series are picked by position: 0 is measured against the scores, 2 against the speeds, whose
    // highest is 142.
    auto* rates = static_cast<QValueAxis*>(chart.axes(Qt::Vertical, chart.series()[2]).front());
    EXPECT_EQ(rates->min(), 0);
    EXPECT_GE(rates->max(), 142);
    // A score can fall below zero while the rates start at 0, so the two need separate axes.
    EXPECT_NE(score, rates);
}

TEST(HistoryChart, EmptyHistoryGivesAnEmptyChart)
{
    std::unique_ptr<QWidget> widget(kelvoroHistoryChart(nullptr, 0, nullptr));
    auto* view = qobject_cast<QChartView*>(widget.get());
    ASSERT_NE(view, nullptr);
    // A chart without series passes as well as one whose series hold no points.
    for (QAbstractSeries* series : view->chart()->series())
        EXPECT_EQ(static_cast<QLineSeries*>(series)->count(), 0);
}

TEST(ChartLibrary, IsFoundInTheFirstFolderThatHoldsIt)
{
    QTemporaryDir empty;
    // The empty folder comes first, so the search has to go on past a folder without the library.
    const LoadedChart found = loadChartLibrary({empty.path(), KELVORO_CHART_LIBRARY_BUILD_DIR});
    EXPECT_EQ(found.make, &kelvoroHistoryChart);
    EXPECT_TRUE(found.problem.isEmpty());

    const LoadedChart missing = loadChartLibrary({empty.path()});
    EXPECT_EQ(missing.make, nullptr);
    EXPECT_TRUE(missing.problem.contains("not found")) << missing.problem.toStdString();
}

} // namespace
} // namespace kelvoro::testing
