// The help viewer: a window of its own that shows the game's help document.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace kelvoro {

class HelpViewer : public QWidget {
public:
    explicit HelpViewer(QWidget* owner);

    QTextBrowser* browser() const { return pages; }

    // The page the viewer opens at: the document's contents.
    static const QUrl& contents();

private:
    QTextBrowser* pages;
};

// Opens the viewer at the contents, or brings it forward if it is already open. There is
// one viewer; it closes with its owner.
HelpViewer& showHelpViewer(QWidget* owner);

} // namespace kelvoro
