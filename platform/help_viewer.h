// The help viewer: a window of its own that shows the game's help document.
#pragma once

#include <QPointer>
#include <QWidget>

class QTextBrowser;

namespace kelvoro {

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* owner);

    QTextBrowser* browser() const { return pages; }

    // The page the viewer opens at: the document's contents, in the language in force when there
    // is a translation of it.
    static QUrl contents();

private:
    QTextBrowser* pages;
};

// Opens a viewer at the contents into `viewer`, or brings it forward if `viewer` is still open.
// The viewer closes with its owner.
HelpViewer& showHelpViewer(QPointer<HelpViewer>& viewer, QWidget* owner);

} // namespace kelvoro
