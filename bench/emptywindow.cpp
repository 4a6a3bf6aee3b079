// The yardstick of the start-up benchmark: an empty Qt main window of the program's size.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(800, 600);
    w.show();
    return app.exec();
}
