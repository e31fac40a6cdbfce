/*
 * Shows the help pages built into the program in a window that callers track through a guarded
 * pointer.
 */
#include "platform/help_viewer.h"

#include "core/player_texts.h"
#include "platform/qt_services.h"
#include "platform/translations.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelvoro {

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(HelpTexts::title());
    // Closing deletes the viewer, which clears the caller's QPointer; the next showHelpViewer call
    // then builds a new one instead of using a dead window.
    setAttribute(Qt::WA_DeleteOnClose);
    pages = new QTextBrowser(this);
    pages->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    resize(560, 520);
    pages->setSource(contents());
}

QUrl HelpViewer::contents()
{
    // A translation sits beside the English page as index.<language>.html.
    const QString translated = QStringLiteral(":/help/index.%1.html").arg(languageInUse());
    // QFile knows a resource as :/help/ and QUrl as qrc:/help/, so the scheme is added only after
    // the test for the file.
    return QUrl(QStringLiteral("qrc") + (QFile::exists(translated) ? translated : QStringLiteral(":/help/index.html")));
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
