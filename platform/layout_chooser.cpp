#include "platform/layout_chooser.h"

#include "core/player_texts.h"
#include "platform/layout_list.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvoro {

namespace {
constexpr int nameRole = Qt::UserRole;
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
    list->clear();
    for (const ListedLayout& layout : layouts) {
        const QString name = QString::fromStdString(layout.name.text());
        auto* item = new QListWidgetItem(QString::fromStdString(layout.description), list);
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

// A layout matches when its description or its name holds the typed text, in any case.
void LayoutChooser::applyFilter()
{
    const QString typed = filter->text().trimmed();
    int first = -1;
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        const bool matches = item->text().contains(typed, Qt::CaseInsensitive)
                             || item->data(nameRole).toString().contains(typed, Qt::CaseInsensitive);
        item->setHidden(!matches);
        if (matches && first < 0)
            first = row;
    }
    list->setCurrentRow(first);
    status->setText(list->count() == 0 ? LayoutChooserTexts::reading() : LayoutChooserTexts::noMatch());
    status->setVisible(first < 0);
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
