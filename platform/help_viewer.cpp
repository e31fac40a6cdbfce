#include "platform/help_viewer.h"

#include "platform/qt_services.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvoro {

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

HelpViewer& showHelpViewer(QPointer<HelpViewer>& viewer, QWidget* owner)
{
    if (!viewer)
        viewer = new HelpViewer(owner);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

void QtDialogs::showHelp()
{
    showHelpViewer(helpViewer, owner);
}

} // namespace kelvoro
