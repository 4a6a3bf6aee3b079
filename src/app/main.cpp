// main: reads the start parameter, finds the program and data folders, installs the error
// handler, dresses the main window, runs the start-up checks and then the event loop.
#include "application.h"
#include "core/globals.h"
#include "core/install.h"
#include "core/startup.h"
#include "errors/poserror.h"
#include "errors/routine.h"
#include "mainwindow.h"
#include "opens.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <thread>

int main(int argc, char** argv)
{
    // The menu bar belongs to the window. Asking the desktop for a global one of its own would also
    // keep the window from showing while the session bus is looked for.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    application app(argc, argv);
    errors::routine top("main");
    // Reading the font database is the longest step before the window shows, and the window needs
    // it only to lay itself out: it is read beside the checks (its functions are thread-safe).
    std::jthread fonts([] { QFontDatabase::families(); });

    const startup::parameter p = startup::readparameter(app.arguments().value(1));
    globals& g = globals::get();
    g.reset();
    g.mz_special = p.special;

    // The program folder stays the current folder for the whole run.
    g.zzlocal = startup::programfolder(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir::setCurrent(g.zzlocal);

    errors::environment env = errors::systemenvironment();
    env.datapath = [] { return globals::get().z_data; };
    env.localpath = [] { return globals::get().zzlocal; };
    env.supportphone = QStringLiteral(PLOOM_SUPPORT_PHONE);
    errors::install(env);

    g.z_data = startup::datafolder(p, g.zzlocal);

    int rc = 0;
    {
        mainwindow w; // hidden until the start-up checks are done
        app.setWindowIcon(w.windowIcon());
        QObject::connect(&w, &mainwindow::leave, &app, &QApplication::quit);

        startup::forms forms;
        forms.setupfirst = [] { opens::setup(QStringLiteral("F")); };
        forms.dataupdate = opens::dataupdate;
        forms.rebuild = opens::rebuild;
        forms.hidelogo = [&w] { w.setlogovisible(false); };
        // A started live update ends the program here, without showing its window.
        if (startup::run(p.first, forms) == startup::outcome::run) {
            if (g.zs_useimage == 1)
                w.setbackgroundpicture(true);
            else
                w.setlogovisible(true);
            w.afterfirstpaint(startup::settle);
            w.showcentred();
            rc = app.exec();
        }
        errors::remove();
    }
    // The forms are gone; now the common set of open tables can close.
    startup::finish();
    return rc;
}
