/*
 * The setup dialog: edits the golfer's location, the course lookup order and the background
 * picture, and starts the driving-distance run. The boxes are filled from globals and go back
 * there only through takeboxes(), on Save or before a run, so Exit alone drops what was typed. A
 * run goes from setdistances() through begin() to ended(), with the controls locked in between.
 * Leaving by any button passes through done(), which stops a run and closes the hint window.
 */
#include "setup.h"
#include "courselinks.h"
#include "setupsplash.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "platform/internetstate.h"
#include "store/fields.h"
#include "widgets/maskvalidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

setup::setup(const QString& startmode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_startmode(startmode == QLatin1String("F") ? startmode : QStringLiteral("M"))
{
    setObjectName(QStringLiteral("setup"));
    setWindowTitle(QStringLiteral("Parloom Setup"));
    setModal(true);
    const globals& g = globals::get();

    auto label = [this](const QString& t, const char* name) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto box = [this](const char* name, const QString& mask, const QString& value) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QLatin1String(name));
        maskvalidator::apply(b, mask);
        b->setText(value);
        // One "W" for each place of the mask, up to 14: the state box is two wide and the ZIP box
        // five, while the longer city mask stops at 14.
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QLatin1Char('W')) * std::min<int>(mask.size(), 14) + 12);
        return b;
    };
    m_city = box("city", QStringLiteral("!XXXXXXXXXXXXXXXXXXX"), g.zs_city);
    m_state = box("state", QStringLiteral("!!"), g.zs_state);
    m_zip = box("zip", QStringLiteral("!!!!!"), g.zs_zip);

    m_crslook = new QComboBox(this);
    m_crslook->setObjectName(QStringLiteral("crslook"));
    m_crslook->addItems(courseorders());
    // The stored order is compared trimmed and in upper case; one not in the list gives -1 and
    // falls back to CITY.
    const int order = courseorders().indexOf(g.zs_crslook.trimmed().toUpper());
    m_crslook->setCurrentIndex(order >= 0 ? order : courseorders().indexOf(QStringLiteral("CITY")));

    m_useimage = new QCheckBox(QStringLiteral("Use Image Background"), this);
    m_useimage->setObjectName(QStringLiteral("useimage"));
    // Set before toggled is connected, so opening the form does not redraw the background.
    m_useimage->setChecked(g.zs_useimage == 1);

    auto button = [this](const QString& t, const char* name) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QLatin1String(name));
        b->setCursor(Qt::PointingHandCursor);
        // A QDialog makes its push buttons auto-default, and Enter in a box would then press one
        // of them.
        b->setAutoDefault(false);
        return b;
    };
    m_save = button(QStringLiteral("Save"), "save");
    m_exit = button(QStringLiteral("Exit"), "exit");
    m_setmiles = button(QStringLiteral("Set driving distances"), "setmiles");

    m_progress = label(QStringLiteral("Starting Process"), "progress");
    m_progress->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("City"), "citylabel"), 0, 0);
    grid->addWidget(m_city, 0, 1);
    grid->addWidget(label(QStringLiteral("State"), "statelabel"), 1, 0);
    grid->addWidget(m_state, 1, 1);
    grid->addWidget(label(QStringLiteral("Zip"), "ziplabel"), 2, 0);
    grid->addWidget(m_zip, 2, 1);
    grid->addWidget(label(QStringLiteral(" ( Your Location )"), "location"), 1, 2);
    grid->addWidget(label(QStringLiteral("Default course lookup order"), "crslooklabel"), 3, 0, 1, 2);
    grid->addWidget(m_crslook, 3, 2);
    grid->addWidget(m_useimage, 4, 0, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_exit);
    buttons->addWidget(m_setmiles);
    grid->addLayout(buttons, 5, 0, 1, 3);
    grid->addWidget(m_progress, 6, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    // Takes effect at once; the settings file learns of it at the next save.
    connect(m_useimage, &QCheckBox::toggled, this, [](bool on) {
        globals::get().zs_useimage = on ? 1 : 0;
        workspace::setpicture(on);
    });
    connect(m_save, &QPushButton::clicked, this, &setup::save);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_setmiles, &QPushButton::clicked, this, &setup::setdistances);
}

setup::~setup() = default;

void setup::open(const QString& startmode)
{
    workspace::setlogo(false);
    QWidget* main = workspace::area() ? workspace::area()->window() : nullptr;
    // A hidden main window is not used as parent; showEvent() then centres the form on the screen.
    // The form lives on the stack, and exec() holds this call until it closes.
    setup form(startmode, main && main->isVisible() ? main : nullptr);
    form.exec();
}

void setup::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Places the form on its first show only, so a later show does not pull it back from where the
    // user moved it.
    if (m_placed)
        return;
    m_placed = true;
    QRect frame = frameGeometry();
    if (QWidget* p = parentWidget())
        frame.moveCenter(p->window()->frameGeometry().center());
    else if (const QScreen* s = screen())
        frame.moveCenter(s->availableGeometry().center());
    // Room on the right for the hint window.
    if (first())
        frame.translate(-140, 0);
    move(frame.topLeft());
}

void setup::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // The event comes on losing activation as well as on gaining it. The hint window is made only
    // when the form has become active, none exists yet and the form is not closing.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow() || !first() || m_closed || m_objsplash)
        return;
    auto* splash = new setupsplash(this);
    m_objsplash = splash;
    splash->place();
    splash->show();
    update();
    // Showing the hint window can take the focus, so typing is led back to the first box.
    m_city->setFocus();
}

void setup::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        messages::notice(QStringLiteral("Data:") + globals::get().z_data + QStringLiteral("**"));
        return;
    }
    QDialog::mousePressEvent(e);
}

// Changes the values in memory only; savesettings() writes them to the file.
void setup::takeboxes()
{
    globals& g = globals::get();
    g.zs_city = m_city->text().trimmed();
    g.zs_state = m_state->text().trimmed();
    g.zs_zip = m_zip->text().trimmed();
    g.zs_crslook = m_crslook->currentText().trimmed();
}

void setup::save()
{
    takeboxes();
    // Left open when the file could not be written (the golfer was told why), so nothing typed is lost.
    if (savesettings())
        accept();
}

void setup::setdistances()
{
    if (internetstate() == 0) {
        messages::stop(QStringLiteral("This process requires access to the internet.\n\n"
                                      "Make sure your connected and try again."),
                       QStringLiteral("No internet connection"));
        return;
    }
    if (!messages::offer(QStringLiteral("This process will access the internet and may take a few minutes.\n\n"
                                        "Setting the driving distance to golf courses from your location\n"
                                        "will allow the software to help you easily find your courses.\n\n"
                                        "Would you like to continue?"),
                         QStringLiteral("Get driving distances")))
        return;
    // From here on each way out must reach ended(), which unlocks the form: the early failure
    // below calls it directly, a run does so by its signal.
    lock(true);
    const QString& table = fields::courseinfo::table;
    // The table set is kept for the life of the form, so a second run uses the courseinfo already
    // open.
    if (!m_set)
        m_set = std::make_unique<store::tableset>(globals::get().z_data);
    if (!m_set->valid() || (!m_set->isopen(table) && !m_set->open(table))) {
        ended(distances::run::end::aborted);
        return;
    }
    // The run measures from the location now in the boxes, saved or not, because begin() reads it
    // from globals.
    takeboxes();
    savesettings();
    m_progress->setText(QStringLiteral("Starting Process"));
    m_progress->show();
    // A moment for the label to show before the first request.
    QTimer::singleShot(250, this, &setup::begin);
}

void setup::begin()
{
    // The form can be left during the 250 ms wait, before there is a new run for done() to stop.
    if (m_closed)
        return;
    const globals& g = globals::get();
    // A run from an earlier press is finished by now; deleting it also drops its connections.
    delete m_run;
    m_run = new distances::run(*m_set, {g.zs_city, g.zs_state, g.zs_zip}, this);
    connect(m_run, &distances::run::progress, m_progress, &QLabel::setText);
    connect(m_run, &distances::run::ended, this, &setup::ended);
    m_run->start();
}

void setup::ended(distances::run::end how)
{
    lock(false);
    if (how == distances::run::end::complete) {
        m_progress->setText(QStringLiteral("Process is complete"));
        // Set only after a complete run; an aborted one leaves the flag as it was.
        globals::get().zs_runmiles = true;
        savesettings();
    } else {
        m_progress->setText(QStringLiteral("Process aborted"));
    }
    m_progress->show();
    m_exit->setFocus();
}

// During a run only "Exit" (and the progress label) stay available.
void setup::lock(bool running)
{
    // Direct children only, and no windows: the hint window is a child of this form too and must
    // stay usable.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != m_exit && w != m_progress && !w->isWindow())
            w->setEnabled(!running);
}

void setup::done(int r)
{
    // Save, Exit and the close box all end here; a second call while the form is closing does
    // nothing.
    if (m_closed)
        return;
    // Must come before the hint window closes: that can make this form active again, and
    // changeEvent() would otherwise open a new hint.
    m_closed = true;
    // Leaving during a run drops the request under way: what was written stays, nothing more is.
    if (m_run)
        m_run->stop();
    if (m_objsplash)
        m_objsplash->close();
    QDialog::done(r);
    // The course links open after the dialog has ended, whether it was saved or left by Exit.
    if (first())
        courselinks::open();
}
