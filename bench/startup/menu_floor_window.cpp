// A second reference for the start-up benchmark: the floor's window inside a main window with a
// menu bar of five menus, showing one picture where the game shows its title. It costs what any
// program with a Qt Widgets menu bar and a picture pays (the menu's code, fonts and text), so the
// game's own share of the start is the difference from it.
//
//   startup_menu_floor PICTURE
#include "core/geometry.h"

#include <QApplication>
#include <QImageReader>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {
class PictureWindow : public QWidget {
public:
    explicit PictureWindow(const QString& file)
    {
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
        // A picture drawn for a larger scale covers the same place, in finer pixels.
        picture.setDevicePixelRatio(qreal(picture.width()) / kelvoro::titleArea.width());
        setFixedSize(kelvoro::screenSize);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkCyan);
        painter.drawImage(kelvoro::titleArea.topLeft(), picture);
    }

private:
    QImage picture;
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QMainWindow frame;
    frame.setCentralWidget(new PictureWindow(QString::fromLocal8Bit(argv[1])));
    frame.layout()->setSizeConstraint(QLayout::SetFixedSize);
    for (int menu = 1; menu <= 5; ++menu)
        frame.menuBar()->addMenu(QStringLiteral("Menu %1").arg(menu));
    frame.show();
    return QApplication::exec();
}
