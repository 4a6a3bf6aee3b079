#include "mainwindow.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "errors/routine.h"
#include "opens.h"
#include "platform/launch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <utility>

static void initimages() { Q_INIT_RESOURCE(images); }

namespace {

const QColor green(0, 102, 0);

// Separators with room around their line, so that the one opening the File menu shows as a line
// of its own instead of merging with the menu's frame.
class menustyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type == CT_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
            s.setHeight(std::max(s.height(), 9));
        return s;
    }
};

// A menu entry; its handler runs as a routine of its own for the error handler's calling chain.
QAction* entry(QWidget* menu, const QString& text, const char* name, std::function<void()> f)
{
    auto* a = new QAction(text, menu);
    a->setObjectName(QLatin1String(name));
    const QByteArray routine = QByteArrayLiteral("mainmenu.") + name;
    QObject::connect(a, &QAction::triggered, a, [routine, f = std::move(f)] {
        errors::routine r(routine.constData());
        f();
    });
    menu->addAction(a);
    return a;
}

QMenu* pad(QMenuBar* bar, const QString& text, const char* name, QStyle* style)
{
    QMenu* m = bar->addMenu(text);
    m->setObjectName(QLatin1String(name));
    m->setStyle(style);
    // The File menu begins with a separator; it must show.
    m->setSeparatorsCollapsible(false);
    return m;
}

} // namespace

mainwindow::mainwindow() : m_area(new QMdiArea(this))
{
    initimages();
    setObjectName(QStringLiteral("mainwindow"));
    setWindowTitle(QStringLiteral("Parloom Golf Tracking"));
    setWindowIcon(QIcon(QStringLiteral(":/images/roreve4.png")));

    m_area->setObjectName(QStringLiteral("area"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window that closes gives the activation back to the one that was active before it.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    m_area->viewport()->installEventFilter(this);
    setCentralWidget(m_area);
    resize(800, 600);

    workspace::setarea(m_area);
    workspace::setlogohandler([this](bool on) { setlogovisible(on); });
    workspace::setpicturehandler([this](bool on) { setbackgroundpicture(on); });
    buildmenu();
}

mainwindow::~mainwindow()
{
    workspace::setlogohandler({});
    workspace::setpicturehandler({});
    workspace::setarea(nullptr);
}

void mainwindow::buildmenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menubar"));
    globals& g = globals::get();
    auto* style = new menustyle;
    style->setParent(this);

    QMenu* file = pad(bar, QStringLiteral("&File"), "file", style);
    file->addSeparator();
    entry(file, QStringLiteral("Setup"), "setup", [] { opens::setup(QStringLiteral("M")); });
    file->addSeparator();
    entry(file, QStringLiteral("Weather Forecast"), "weatherforecast", opens::weatherforecast);
    file->addSeparator();
    entry(file, QStringLiteral("Print Score Card"), "printscorecard",
          [] { opens::scorecard(globals::get().zs_defplyr); });
    entry(file, QStringLiteral("Print Handicap Spread"), "printhandicapspread", opens::handicapspread);
    entry(file, QStringLiteral("Report Card"), "reportcard", opens::reportcard);
    file->addSeparator();
    entry(file, QStringLiteral("Exit"), "exit", [this] { emit leave(); });

    // Golfers, Courses and PostScore are pads without menus, unavailable under the menu lock.
    QAction* pads[] = {
        entry(bar, QStringLiteral("&Golfers"), "golfers",
              [this] {
                  setlogovisible(false);
                  opens::playerlookup();
              }),
        entry(bar, QStringLiteral("&Courses"), "courses",
              [this] {
                  setlogovisible(false);
                  opens::courselookup();
              }),
        entry(bar, QStringLiteral("&PostScore"), "postscore",
              [this] {
                  setlogovisible(false);
                  opens::postscore(QString());
              }),
    };
    for (QAction* a : pads) {
        a->setEnabled(!g.zlockmenu());
        connect(&g, &globals::zlockmenuchanged, a, [a](bool locked) { a->setEnabled(!locked); });
    }

    m_help = pad(bar, QStringLiteral("&Help"), "help", style);
    entry(m_help, QStringLiteral("About Parloom"), "aboutparloom", opens::valdane);
    entry(m_help, QStringLiteral("Live Update"), "liveupdate", [this] { liveupdate(); });
    m_help->addSeparator();
    QMenu* links = m_help->addMenu(QStringLiteral("Links"));
    links->setObjectName(QStringLiteral("links"));
    links->setStyle(style);
    entry(links, QStringLiteral("Local Courses"), "localcourses", opens::courselinks);
    m_help->addSeparator();
    m_rules = entry(m_help, QStringLiteral("Rules of Golf"), "rulesofgolf", [this] { rulesofgolf(); });
    m_animations = entry(m_help, QStringLiteral("USGA Rules of Golf Animations"), "animations", opens::myplayer);
    m_help->addSeparator();
    entry(m_help, QStringLiteral("Terminolgy && Calculations"), "terminology", opens::terminology);
    m_help->addSeparator();
    entry(m_help, QStringLiteral("Valdane Systems Splash"), "splash", [this] { setlogovisible(true); });
    connect(m_help, &QMenu::aboutToShow, this, &mainwindow::updatehelp);
    updatehelp();
}

// Evaluated each time the Help menu opens, so that files added or removed meanwhile count.
void mainwindow::updatehelp()
{
    const globals& g = globals::get();
    m_rules->setEnabled(QFileInfo(g.zzlocal + QStringLiteral("strules.sh")).isFile());
    m_animations->setEnabled(QFileInfo(g.z_data + QStringLiteral("video")).isDir());
}

void mainwindow::liveupdate()
{
    if (startup::startliveupdate())
        emit leave();
}

void mainwindow::rulesofgolf()
{
    const QString script = globals::get().zzlocal + QStringLiteral("strules.sh");
    if (!QFileInfo(script).isFile())
        return;
    QString why;
    if (!launch::start(QStringLiteral("/bin/sh"), {script}, globals::get().zzlocal, &why))
        messages::exclamation(QStringLiteral("%1 could not be started:\n%2").arg(script, why),
                              QStringLiteral("Rules of Golf"));
}

void mainwindow::setbackgroundpicture(bool on)
{
    m_picture = on;
    paintbackground();
}

void mainwindow::setlogovisible(bool on)
{
    m_logo = on;
    paintbackground();
}

// Composed once for the size the work area shows at: nothing while the window is hidden, and a
// picture is decoded only when it is first shown.
void mainwindow::paintbackground()
{
    const QSize size = m_area->viewport()->size();
    if (!m_area->isVisible() || size.isEmpty())
        return;
    const composed now{size, m_picture, m_logo};
    if (now == m_composed)
        return;
    m_composed = now;
    if (m_picture && m_ballontee.isNull())
        m_ballontee.load(QStringLiteral(":/images/ballontee.jpg"));
    if (m_logo && m_newlogo.isNull())
        m_newlogo.load(QStringLiteral(":/images/newlogo.jpg"));
    QPixmap back(size);
    back.fill(green);
    QPainter p(&back);
    if (m_picture && !m_ballontee.isNull()) {
        // Near its own size the picture is stretched by repeating a row or column here and there,
        // which no eye sees; smooth scaling would cost the first paint several milliseconds.
        const QSize to = m_ballontee.size().scaled(size, Qt::KeepAspectRatioByExpanding);
        const bool near = std::abs(to.width() - m_ballontee.width()) * 50 <= m_ballontee.width();
        const QPixmap scaled = m_ballontee.scaled(size, Qt::KeepAspectRatioByExpanding,
                                                  near ? Qt::FastTransformation : Qt::SmoothTransformation);
        p.drawPixmap((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
    }
    if (m_logo)
        p.drawPixmap(160, 143, m_newlogo);
    p.end();
    m_area->setBackground(back);
}

void mainwindow::afterfirstpaint(std::function<void()> f)
{
    m_afterpaint = std::move(f);
}

bool mainwindow::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_area->viewport()) {
        switch (e->type()) {
        case QEvent::Resize:
        case QEvent::Show:
            paintbackground();
            break;
        case QEvent::Paint:
            // Queued: it runs once this paint is on the screen.
            if (m_afterpaint)
                QTimer::singleShot(0, this, [f = std::exchange(m_afterpaint, {})] { f(); });
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void mainwindow::showcentred()
{
    if (const QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

// fpquit: closing the main window closes every window and ends the program at once.
void mainwindow::closeEvent(QCloseEvent* e)
{
    errors::routine r("fpquit");
    m_area->closeAllSubWindows();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    e->accept();
    emit leave();
}
