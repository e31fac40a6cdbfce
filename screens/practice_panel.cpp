/*
 * Shows the keys of adaptive practice in a table and lets the player pin one of them or lift the
 * pin. The constructor copies the key codes and fills in the measured figures once; they do not
 * follow later keystrokes. Keys in play come first and the next ones after them, so a row number
 * is also an index into the codes. A pin or unpin updates the panel's own copy, reports it through
 * the callback, then refreshes the state column and the buttons.
 */
#include "screens/practice_panel.h"

#include "core/player_texts.h"
#include "screens/statistics_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace kelvoro {

namespace {
// ColumnCount stays last because it gives the table its number of columns; the header labels must
// follow the same order.
enum Column { KeyColumn, ReactionColumn, ConfidenceColumn, StateColumn, ColumnCount };

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    // Leaving out the editable flag keeps the player from typing over a cell.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString namesOf(std::span<const int> codes)
{
    QStringList names;
    for (int code : codes)
        names << keyName(code);
    return names.join(QStringLiteral("  "));
}
} // namespace

PracticePanel::PracticePanel(const PracticeView& view, std::function<void(std::optional<int>)> pin, QWidget* parent)
    : QWidget(parent), pin(std::move(pin)), pinned(view.pinned)
{
    const AdaptivePractice& practice = view.practice;
    const std::span<const int> inPlay = practice.keysInPlay();
    const std::span<const int> next = practice.nextKeys();
    codes.assign(inPlay.begin(), inPlay.end());
    codes.insert(codes.end(), next.begin(), next.end());
    // The boundary between the two groups: with 5 keys in play and 2 to come, rows 0 to 4 are in
    // play and rows 5 and 6 come next.
    inPlayCount = inPlay.size();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(PracticeTexts::heading());
    heading->setObjectName(QStringLiteral("practiceHeading"));
    layout->addWidget(heading);
    auto* legend = new QLabel(PracticeTexts::gaugeLegend());
    legend->setObjectName(QStringLiteral("gaugeLegend"));
    legend->setWordWrap(true);
    layout->addWidget(legend);

    table = new QTableWidget(int(codes.size()), ColumnCount);
    table->setObjectName(QStringLiteral("practiceKeys"));
    table->setHorizontalHeaderLabels({PracticeTexts::keyColumn(), PracticeTexts::reactionColumn(),
                                      PracticeTexts::confidenceColumn(), PracticeTexts::stateColumn()});
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    const QLocale locale;
    for (int row = 0; row < int(codes.size()); ++row) {
        const KeySkill& skill = practice.skill(codes[row]);
        // A key without a timed right keystroke has no reaction time, and so no confidence, yet.
        const bool timed = skill.reactionMs() > 0;
        table->setItem(row, KeyColumn, cell(keyName(codes[row]), Qt::AlignCenter));
        table->setItem(row, ReactionColumn,
                       cell(timed ? PracticeTexts::milliseconds(locale.toString(qRound(skill.reactionMs())))
                                  : PracticeTexts::notMeasured()));
        // Confidence is a fraction measured against the view's period: 0.85 reads as 85 percent.
        table->setItem(row, ConfidenceColumn,
                       cell(timed ? PracticeTexts::percent(locale.toString(qRound(100 * skill.confidence(view.periodMs))))
                                  : QString()));
    }
    fillStates();
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    // Room for the header and up to 8 rows: 3 keys ask for 3 rows, 20 keys for 8, and the rest
    // scroll.
    table->setMinimumHeight(table->verticalHeader()->defaultSectionSize() * std::min<int>(int(codes.size()), 8)
                            + table->horizontalHeader()->sizeHint().height() + 4);
    layout->addWidget(table, 1);

    auto* nextLabel = new QLabel(next.empty() ? PracticeTexts::allInPlay() : PracticeTexts::nextKeys(namesOf(next)));
    nextLabel->setObjectName(QStringLiteral("nextKeys"));
    nextLabel->setWordWrap(true);
    layout->addWidget(nextLabel);

    auto* buttons = new QHBoxLayout;
    pinButton = new QPushButton(PracticeTexts::pin());
    pinButton->setObjectName(QStringLiteral("pin"));
    unpinButton = new QPushButton(PracticeTexts::unpin());
    unpinButton->setObjectName(QStringLiteral("unpin"));
    pinnedLabel = new QLabel;
    pinnedLabel->setObjectName(QStringLiteral("pinned"));
    pinnedLabel->setWordWrap(true);
    buttons->addWidget(pinButton);
    buttons->addWidget(unpinButton);
    buttons->addWidget(pinnedLabel, 1);
    layout->addLayout(buttons);

    // Connected once the buttons and the label exist, since showPinned uses them.
    connect(table, &QTableWidget::itemSelectionChanged, this, &PracticePanel::showPinned);
    connect(pinButton, &QPushButton::clicked, this, [this] {
        const int row = table->currentRow();
        if (row < 0 || row >= int(codes.size()))
            return;
        pinned = codes[std::size_t(row)];
        // Plain pin would name the constructor's parameter, which the lambda does not capture and
        // which has been moved from; this-> reaches the member.
        this->pin(pinned);
        fillStates();
        // Pinning does not move the selection, so the selection signal does not refresh the
        // buttons here.
        showPinned();
    });
    connect(unpinButton, &QPushButton::clicked, this, [this] {
        pinned.reset();
        this->pin(std::nullopt);
        fillStates();
        showPinned();
    });
    showPinned();
}

void PracticePanel::fillStates()
{
    for (std::size_t row = 0; row < codes.size(); ++row) {
        // The pin is tested first, so a pinned key shows as pinned in either group. With no pin
        // the empty optional equals no code.
        const QString state = codes[row] == pinned ? PracticeTexts::pinned()
                              : row < inPlayCount  ? PracticeTexts::inPlay()
                                                   : PracticeTexts::comesNext();
        // The table owns its items and deletes the one replaced here, so the column can be
        // refilled after each change.
        table->setItem(int(row), StateColumn, cell(state, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

void PracticePanel::showPinned()
{
    // The current row can remain after its selection is gone, so the selection is checked first;
    // -1 disables the pin button.
    const int row = table->selectionModel()->hasSelection() ? table->currentRow() : -1;
    pinButton->setEnabled(row >= 0 && codes[std::size_t(row)] != pinned);
    unpinButton->setEnabled(pinned.has_value());
    pinnedLabel->setText(pinned ? PracticeTexts::pinnedNote(keyName(*pinned)) : PracticeTexts::notPinned());
}

} // namespace kelvoro
