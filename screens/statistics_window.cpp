/*
 * Builds the whole window once, in the constructor, from a view whose figures are already worked
 * out; the order of the calls is the order of the parts from top to bottom. A problem with the
 * history or the chart becomes a line of text, and the rest is still built. The button's handler
 * reports back through the label made just after it, and addPractice appends its panel below
 * everything else.
 */
#include "screens/statistics_window.h"

#include "core/player_texts.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace kelvoro {

namespace {
QString namesOf(const std::vector<int>& codes)
{
    QStringList names;
    for (int code : codes)
        names << keyName(code);
    // Three spaces keep neighbouring names apart: codes 65 and 66 give "A   B", and no codes give
    // an empty string.
    return names.join(QStringLiteral("   "));
}

QLabel* addLabel(QVBoxLayout* layout, const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setWordWrap(true);
    layout->addWidget(label);
    return label;
}
} // namespace

QString keyName(int code)
{
    return code == ' ' ? StatisticsTexts::spaceKey() : QString(QChar(code));
}

StatisticsWindow::StatisticsWindow(const StatisticsView& view, std::function<void(const std::vector<int>&)> practise,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(MenuTexts::statistics());
    auto* layout = new QVBoxLayout(this);
    const HistoryStatistics& history = view.history;

    if (!history.problem.isEmpty())
        addLabel(layout, QStringLiteral("problem"), history.problem);
    // Only exactly one game takes the singular text; zero goes through the plural one, with the
    // number in the locale's format.
    addLabel(layout, QStringLiteral("summary"),
             history.gamesRecorded == 1 ? StatisticsTexts::oneGameRecorded()
                                        : StatisticsTexts::gamesRecorded(QLocale().toString(history.gamesRecorded)));

    if (view.chart.make) {
        // The chart is the one part with a stretch factor, so it takes the extra height when the
        // window grows.
        QWidget* chart = view.chart.make(history.recentGames.data(), int(history.recentGames.size()), this);
        chart->setObjectName(QStringLiteral("chart"));
        chart->setMinimumSize(640, 340);
        layout->addWidget(chart, 1);
    } else {
        addLabel(layout, QStringLiteral("chartProblem"), view.chart.problem);
    }

    addLabel(layout, QStringLiteral("keyboardTitle"),
             StatisticsTexts::missedKeysTitle(errorRateGames));
    QLabel* keyboard = addLabel(layout, QStringLiteral("keyboard"), QString());
    keyboard->setPixmap(QPixmap::fromImage(tintedKeyboard(view.keyboard, view.keys)));
    QLabel* legend = addLabel(layout, QStringLiteral("legend"), QString());
    // Measured in device-independent pixels: a picture 1000 pixels wide at ratio 2 asks for a
    // legend of 500, and one of 250 is raised to 320.
    legend->setPixmap(QPixmap::fromImage(errorLegend(std::max(int(view.keyboard.deviceIndependentSize().width()), 320))));
    addLabel(layout, QStringLiteral("legendNote"), StatisticsTexts::untintedKeys());

    const std::vector<int> named = weakestCharacters(history.recentErrors, namedWeakKeys);
    addLabel(layout, QStringLiteral("weakKeys"),
             named.empty() ? StatisticsTexts::noKeyMissed(errorRateGames)
                           : StatisticsTexts::weakestKeys(namesOf(named)));

    auto* button = new QPushButton(StatisticsTexts::practiseWeakKeys());
    button->setObjectName(QStringLiteral("practise"));
    const std::vector<int> weakest = weakestCharacters(history.recentErrors, practisedWeakKeys);
    // With no weak keys the button stays disabled, so `practise` is not called with an empty list
    // by a click.
    button->setEnabled(!weakest.empty());
    layout->addWidget(button, 0, Qt::AlignLeft);
    practised = addLabel(layout, QStringLiteral("practised"), QString());
    // The list is copied into the handler, so every click hands on the characters found when the
    // window was built.
    connect(button, &QPushButton::clicked, this, [this, weakest, practise = std::move(practise)] {
        practise(weakest);
        practised->setText(StatisticsTexts::ownKeySetNow(namesOf(weakest)));
    });
}

void StatisticsWindow::addPractice(const PracticeView& view, std::function<void(std::optional<int>)> pin)
{
    auto* practice = new PracticePanel(view, std::move(pin));
    practice->setObjectName(QStringLiteral("practice"));
    layout()->addWidget(practice);
}

} // namespace kelvoro
