// The floor of the start-up benchmark: the least a Qt Widgets program can start with, a
// QApplication and one fixed-size window the size of the game's client area.
#include "core/geometry.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kelvoro::screenSize);
    window.show();
    return QApplication::exec();
}
