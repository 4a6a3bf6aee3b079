// Start-up: opens the database in the data folder beside the program and shows the main window.
#include "errors/messages.h"
#include "store/tableset.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString data = QDir::currentPath() + QStringLiteral("/data/");
    store::tableset common(data);
    if (!common.valid()) {
        messages::stop(QStringLiteral("Unable to locate the database (%1).").arg(data), QStringLiteral("Program will End"));
        return 1;
    }
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Parloom Golf Tracking"));
    w.resize(800, 600);
    w.show();
    return app.exec();
}
