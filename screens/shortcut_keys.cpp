#include "screens/shortcut_keys.h"

#include "core/geometry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

namespace kelvoro {

namespace {
class MenuBarStyle : public QProxyStyle {
public:
    // Without Alt navigation the menu bar also never keeps the focus after Escape closed one of
    // its menus, so the next typed letter goes to the game.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // The menus fit the fixed window at any usual font size, so the menu bar's extension button
    // is not seen (were it needed, it would still open the rest, without its arrow); reading its
    // icon would load every image format plug-in, and libjpeg, at start-up.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};
} // namespace

std::optional<QPoint> buttonPressForKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F2:
        return goPress;
    case Qt::Key_F3:
        return pausePress;
    case Qt::Key_F4:
        return abortPress;
    default:
        return std::nullopt;
    }
}

bool opensMenuBar(int qtKey)
{
    return qtKey == Qt::Key_F10;
}

void openMenuBar(QMenuBar& bar)
{
    const QList<QAction*> menus = bar.actions();
    if (menus.isEmpty())
        return;
    bar.setActiveAction(menus.first());
    if (QMenu* first = menus.first()->menu(); first && !first->actions().isEmpty())
        first->setActiveAction(first->actions().first());
}

void keepLoneAltFromMenuBar()
{
    QApplication::setStyle(new MenuBarStyle);
}

} // namespace kelvoro
