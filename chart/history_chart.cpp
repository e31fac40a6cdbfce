/*
 * Builds a line chart of past games: the score against a left axis, accuracy and typing speed
 * against a shared right axis, all over the game's number counted from 1. One pass over the games
 * fills the score line and finds the extremes that set the axis ranges. Series and axes are added
 * to the chart first and attached to each other afterwards.
 */
#include "platform/history_chart.h"

#include "core/player_texts.h"

#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

using kelvoro::ChartTexts;
using kelvoro::GamePoint;

QLineSeries* seriesOf(const QString& name, const GamePoint* games, int count, double GamePoint::*value)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPointsVisible(true); // a single game is a point, not a line
    for (int i = 0; i < count; ++i)
        series->append(i + 1, games[i].*value);
    return series;
}

// The day in the local time zone.
QString dayOf(int64_t secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(ChartTexts::dayFormat());
}

// Never less than one step, so an axis keeps some height without data: with a step of 50, 0 gives
// 50 and 120 gives 150.
double roundUp(double value, double step) { return std::max(step, std::ceil(value / step) * step); }

} // namespace

// Games are expected oldest first, since the first and last give the dates in the axis title. With
// a count of 0 the array is not read. The view belongs to the parent, or to the caller if that is
// null.
QWidget* kelvoroHistoryChart(const GamePoint* games, int count, QWidget* parent)
{
    auto* chart = new QChart;
    chart->setTitle(ChartTexts::title());

    auto* score = new QLineSeries;
    score->setName(ChartTexts::score());
    score->setPointsVisible(true);
    // Starting from zero keeps the zero line within both value axes.
    double lowest = 0, highest = 0, fastest = 0;
    for (int i = 0; i < count; ++i) {
        score->append(i + 1, games[i].score);
        lowest = std::min(lowest, double(games[i].score));
        highest = std::max(highest, double(games[i].score));
        fastest = std::max(fastest, games[i].charsPerMinute);
    }
    QLineSeries* accuracy = seriesOf(ChartTexts::accuracy(), games, count, &GamePoint::accuracy);
    QLineSeries* speed = seriesOf(ChartTexts::charsPerMinute(), games, count, &GamePoint::charsPerMinute);
    for (QLineSeries* series : {score, accuracy, speed})
        chart->addSeries(series);

    auto* gameAxis = new QValueAxis;
    gameAxis->setLabelFormat(QStringLiteral("%d"));
    // A single game would otherwise leave a range of no width, from 1 to 1.
    gameAxis->setRange(1, std::max(count, 2));
    // Whole games only: a tick on game 1 and then every tenth of the way, rounded to a game.
    gameAxis->setTickType(QValueAxis::TicksDynamic);
    gameAxis->setTickAnchor(1);
    // For 45 games, 44 / 10 rounds up to 5, so ticks fall on 1, 6, 11 and so on.
    gameAxis->setTickInterval(std::max(1.0, std::ceil((count - 1) / 10.0)));
    gameAxis->setTitleText(count == 0 ? ChartTexts::noGamesYet()
                                      : ChartTexts::gamesFromTo(dayOf(games[0].endedAt), dayOf(games[count - 1].endedAt)));
    auto* scoreAxis = new QValueAxis;
    scoreAxis->setTitleText(ChartTexts::score());
    // Scores from -70 to 120 give -100 to 150, which the next call may widen to rounder limits.
    scoreAxis->setRange(lowest < 0 ? -roundUp(-lowest, 50) : 0, roundUp(highest, 50));
    scoreAxis->applyNiceNumbers();
    auto* rateAxis = new QValueAxis;
    rateAxis->setTitleText(ChartTexts::rateAxis());
    rateAxis->setRange(0, std::max(100.0, roundUp(fastest, 20)));
    rateAxis->applyNiceNumbers();

    chart->addAxis(gameAxis, Qt::AlignBottom);
    chart->addAxis(scoreAxis, Qt::AlignLeft);
    chart->addAxis(rateAxis, Qt::AlignRight);
    // Qt attaches an axis only when both it and the series are already in the chart.
    score->attachAxis(gameAxis);
    score->attachAxis(scoreAxis);
    for (QLineSeries* series : {accuracy, speed}) {
        series->attachAxis(gameAxis);
        series->attachAxis(rateAxis);
    }

    // The view takes ownership of the chart, and with it the series and axes.
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}
