/*
 * Keeps one help window for all callers. It deletes itself on closing, which turns the guarded
 * pointer null, so the next request builds a new one at the contents page.
 */
#include "ui/help_viewer.h"

#include "ui/qt_services.h"

#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvoro {

namespace {
QPointer<HelpViewer> openViewer;
} // namespace

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Kelvoro's Help"));
    setAttribute(Qt::WA_DeleteOnClose);
    pages = new QTextBrowser(this);
    pages->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    resize(560, 520);
    pages->setSource(contents());
}

const QUrl& HelpViewer::contents()
{
    static const QUrl page(QStringLiteral("qrc:/help/index.html"));
    return page;
}

HelpViewer& showHelpViewer(QWidget* owner)
{
    // The owner counts only when a viewer is created; an open one keeps the parent it has.
    if (!openViewer)
        openViewer = new HelpViewer(owner);
    openViewer->show();
    openViewer->raise();
    openViewer->activateWindow();
    return *openViewer;
}

void QtDialogs::showHelp()
{
    showHelpViewer(owner);
}

} // namespace kelvoro
