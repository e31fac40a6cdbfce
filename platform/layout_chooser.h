// The window that lists every usable keyboard layout by its description, with a filter field.
// It is made for the keyboard: the field has the focus, Up and Down move through the matches,
// Enter takes the one marked (the best match unless moved), Escape closes without a choice.
#pragma once

#include "core/layout_name.h"
#include "platform/layout_registry.h"

#include <QDialog>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kelvoro {

class LayoutChooser : public QDialog {
public:
    explicit LayoutChooser(QWidget* owner);

    // Fills the list; until then it says the layouts are being read and nothing can be chosen.
    void showLayouts(const std::vector<ListedLayout>& layouts);

    // The layout taken, once the window has been accepted.
    std::optional<XkbLayoutName> chosen() const;

    QLineEdit* filterField() const { return filter; }
    QListWidget* layoutList() const { return list; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyFilter();
    void take();

    QLineEdit* filter;
    QListWidget* list;
    QLabel* status;
    QPushButton* ok;
    std::optional<XkbLayoutName> taken;
};

// Opens the chooser over `owner` (modal: it runs an event loop of its own) and gives the layout
// taken, or nothing when it was closed. The list comes from `layouts`, at once or when ready.
class LayoutList;
std::optional<XkbLayoutName> chooseOtherLayout(QWidget* owner, LayoutList& layouts);

} // namespace kelvoro
