#include "platform/layout_chooser.h"

#include "core/player_texts.h"
#include "platform/layout_descriptions.h"
#include "platform/layout_list.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace kelvoro {

namespace {
constexpr int nameRole = Qt::UserRole;

// How well a layout matches what was typed, best first; nothing when it does not match at all.
// The name typed whole wins ("de" is German), then a description that begins with the text
// ("ru": Russian before Belarusian), then one with a word that does ("phon": the phonetic
// variants), then a name that begins with it, then the text anywhere.
std::optional<int> matchRank(const QString& typed, const QString& description, const QString& name)
{
    if (typed.isEmpty())
        return 0;
    if (name.compare(typed, Qt::CaseInsensitive) == 0)
        return 0;
    if (description.startsWith(typed, Qt::CaseInsensitive))
        return 1;
    static const QRegularExpression wordBreaks(QStringLiteral("\\W+"));
    for (const QString& word : description.split(wordBreaks, Qt::SkipEmptyParts))
        if (word.startsWith(typed, Qt::CaseInsensitive))
            return 2;
    if (name.startsWith(typed, Qt::CaseInsensitive))
        return 3;
    if (description.contains(typed, Qt::CaseInsensitive) || name.contains(typed, Qt::CaseInsensitive))
        return 4;
    return std::nullopt;
}
} // namespace

LayoutChooser::LayoutChooser(QWidget* owner) : QDialog(owner)
{
    setWindowTitle(MenuTexts::keyboardLayout());
    filter = new QLineEdit(this);
    filter->setPlaceholderText(LayoutChooserTexts::filterHint());
    filter->setClearButtonEnabled(true);
    list = new QListWidget(this);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    status = new QLabel(LayoutChooserTexts::reading(), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter);
    layout->addWidget(list, 1);
    layout->addWidget(status);
    layout->addWidget(buttons);
    resize(420, 480);

    connect(filter, &QLineEdit::textChanged, this, &LayoutChooser::applyFilter);
    connect(list, &QListWidget::itemActivated, this, &LayoutChooser::take);
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { ok->setEnabled(row >= 0); });
    connect(buttons, &QDialogButtonBox::accepted, this, &LayoutChooser::take);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    filter->installEventFilter(this);
    filter->setFocus();
}

void LayoutChooser::showLayouts(const std::vector<ListedLayout>& layouts)
{
    // In the order of their descriptions, as a player looks for a name in a long list; the
    // registry's own order puts every variant of "us" first.
    std::vector<std::pair<QString, const ListedLayout*>> sorted;
    for (const ListedLayout& layout : layouts)
        sorted.emplace_back(translatedLayoutDescription(layout.description), &layout);
    std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    list->clear();
    for (const auto& [description, listed] : sorted) {
        const QString name = QString::fromStdString(listed->name.text());
        auto* item = new QListWidgetItem(description, list);
        item->setData(nameRole, name);
        item->setToolTip(name);
    }
    applyFilter();
}

std::optional<XkbLayoutName> LayoutChooser::chosen() const
{
    return result() == Accepted ? taken : std::nullopt;
}

// The field keeps the focus while Up, Down, Page Up and Page Down move the list's mark, so that
// typing, moving and Enter never need the mouse or a Tab.
bool LayoutChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == filter && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::sendEvent(list, event);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            take();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The list keeps the layouts that match what was typed, in their order, and marks the best match.
void LayoutChooser::applyFilter()
{
    const QString typed = filter->text().trimmed();
    int best = -1, bestRank = 0;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const std::optional<int> rank = matchRank(typed, item->text(), item->data(nameRole).toString());
        item->setHidden(!rank);
        if (rank && (best < 0 || *rank < bestRank)) {
            best = row;
            bestRank = *rank;
        }
    }
    list->setCurrentRow(best);
    if (best >= 0)
        list->scrollToItem(list->item(best));
    status->setText(list->count() == 0 ? LayoutChooserTexts::reading() : LayoutChooserTexts::noMatch());
    status->setVisible(best < 0);
}

void LayoutChooser::take()
{
    const QListWidgetItem* item = list->currentItem();
    if (!item || item->isHidden())
        return;
    taken = XkbLayoutName::fromText(item->data(nameRole).toString().toStdString());
    if (taken)
        accept();
}

std::optional<XkbLayoutName> chooseOtherLayout(QWidget* owner, LayoutList& layouts)
{
    LayoutChooser chooser(owner);
    QPointer<LayoutChooser> open(&chooser);
    layouts.whenListed([open](const std::vector<ListedLayout>& listed) {
        if (open)
            open->showLayouts(listed);
    });
    chooser.exec();
    return chooser.chosen();
}

} // namespace kelvoro
