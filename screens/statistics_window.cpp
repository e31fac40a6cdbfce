#include "screens/statistics_window.h"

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
    return code == ' ' ? QStringLiteral("Space") : QString(QChar(code));
}

StatisticsWindow::StatisticsWindow(const StatisticsView& view, std::function<void(const std::vector<int>&)> practise,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Statistics"));
    auto* layout = new QVBoxLayout(this);
    const HistoryStatistics& history = view.history;

    if (!history.problem.isEmpty())
        addLabel(layout, QStringLiteral("problem"), history.problem);
    addLabel(layout, QStringLiteral("summary"),
             history.gamesRecorded == 1 ? QStringLiteral("1 game recorded.")
                                        : QStringLiteral("%1 games recorded.").arg(QLocale().toString(history.gamesRecorded)));

    if (view.chart.make) {
        QWidget* chart = view.chart.make(history.recentGames.data(), int(history.recentGames.size()), this);
        chart->setObjectName(QStringLiteral("chart"));
        chart->setMinimumSize(640, 340);
        layout->addWidget(chart, 1);
    } else {
        addLabel(layout, QStringLiteral("chartProblem"), view.chart.problem);
    }

    addLabel(layout, QStringLiteral("keyboardTitle"),
             QStringLiteral("How often each key was missed in your last %1 games:").arg(errorRateGames));
    QLabel* keyboard = addLabel(layout, QStringLiteral("keyboard"), QString());
    keyboard->setPixmap(QPixmap::fromImage(tintedKeyboard(view.keyboard, view.keys)));
    QLabel* legend = addLabel(layout, QStringLiteral("legend"), QString());
    legend->setPixmap(QPixmap::fromImage(errorLegend(std::max(int(view.keyboard.deviceIndependentSize().width()), 320))));
    addLabel(layout, QStringLiteral("legendNote"), QStringLiteral("Keys without a tint were not among the targets."));

    const std::vector<int> named = weakestCharacters(history.recentErrors, namedWeakKeys);
    addLabel(layout, QStringLiteral("weakKeys"),
             named.empty() ? QStringLiteral("No key was missed in your last %1 games.").arg(errorRateGames)
                           : QStringLiteral("Your weakest keys:   %1").arg(namesOf(named)));

    auto* button = new QPushButton(QStringLiteral("Practise my weak keys"));
    button->setObjectName(QStringLiteral("practise"));
    const std::vector<int> weakest = weakestCharacters(history.recentErrors, practisedWeakKeys);
    button->setEnabled(!weakest.empty());
    layout->addWidget(button, 0, Qt::AlignLeft);
    practised = addLabel(layout, QStringLiteral("practised"), QString());
    connect(button, &QPushButton::clicked, this, [this, weakest, practise = std::move(practise)] {
        practise(weakest);
        practised->setText(QStringLiteral("Your own key set is now:   %1   Click GO to practise it.").arg(namesOf(weakest)));
    });
}

void StatisticsWindow::addPractice(const PracticeView& view, std::function<void(std::optional<int>)> pin)
{
    auto* practice = new PracticePanel(view, std::move(pin));
    practice->setObjectName(QStringLiteral("practice"));
    layout()->addWidget(practice);
}

} // namespace kelvoro
