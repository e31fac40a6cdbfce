// The floor of the start-up benchmark: the least a Qt Widgets program can start with, a
// QApplication and one fixed-size window the size of the game's client area.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(640, 450);
    window.show();
    return QApplication::exec();
}
