/*
 * Lists the .avi clips of the data folder's video/ in a combo box and plays the chosen one through
 * a clipdevice that draws on m_screen. Loading is asynchronous: loadvideo() opens the file and
 * disables the controls, and loaded() sets the slider and enables them again. While a clip plays,
 * a timer copies the device's position to the slider, and the user's own slider moves go back to
 * the device as seeks. m_ticking tells these two directions apart. Device commands that can fail
 * go through check(), which keeps the last error for the message boxes.
 */
#include "myplayer.h"
#include "core/globals.h"
#include "core/install.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "platform/clipdevice.h"
#include "platform/web.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace clips {

QString title(const QString& filename)
{
    QString t = filename;
    if (t.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive))
        t.chop(4);
    t.replace(QLatin1Char('_'), QLatin1Char(' '));
    // True at the first letter and after each blank, so only the letter that begins a word stays
    // upper case: "OUT_OF_BOUNDS" becomes "Out Of Bounds". Underscores must be blanks by now, or
    // the whole name would count as one word.
    bool start = true;
    for (QChar& c : t) {
        c = start ? c.toUpper() : c.toLower();
        start = c == QLatin1Char(' ');
    }
    return t;
}

std::vector<clip> list(const QString& folder)
{
    std::vector<clip> out;
    const QDir dir(folder);
    // A missing or empty folder gives an empty list, which the constructor reports in the video
    // area.
    const QStringList names = dir.entryList({QStringLiteral("*.avi")}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        out.push_back({title(name), dir.absoluteFilePath(name)});
    return out;
}

} // namespace clips

namespace {
const QString caption = QStringLiteral("USGA Golf Rules and Etiquette");
constexpr int tickms = 360;
} // namespace

myplayer::myplayer(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("myplayer"));
    setWindowTitle(caption);
    directory = globals::get().z_data + QStringLiteral("video/");
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("timer"));
    connect(m_timer, &QTimer::timeout, this, &myplayer::tick);

    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("clips"));
    m_player = new QFrame(this);
    m_player->setObjectName(QStringLiteral("player"));
    m_player->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_player->setLineWidth(1);
    m_player->setMinimumSize(324, 244);
    auto* inside = new QVBoxLayout(m_player);
    inside->setContentsMargins(2, 2, 2, 2); // the picture stands 2 px inside the frame
    m_screen = new QWidget(m_player);
    m_screen->setObjectName(QStringLiteral("screen"));
    inside->addWidget(m_screen);
    m_note = new QLabel(m_screen);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setWordWrap(true);
    m_note->hide();

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setObjectName(QStringLiteral("slider"));
    auto button = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_play = button(QStringLiteral("&Play"), "play");
    m_pause = button(QStringLiteral("P&ause"), "pause");
    m_stop = button(QStringLiteral("&Stop"), "stop");
    m_start = button(QStringLiteral("<"), "tostart");
    m_end = button(QStringLiteral(">"), "toend");
    QPushButton* help = button(QStringLiteral("Help"), "help");
    QPushButton* exit = button(QStringLiteral("Exit"), "exit");

    auto* row = new QHBoxLayout;
    for (QPushButton* b : {m_play, m_pause, m_stop, m_start, m_end})
        row->addWidget(b);
    row->addStretch();
    row->addWidget(help);
    row->addWidget(exit);
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(m_list);
    lay->addWidget(m_player, 1);
    lay->addWidget(m_slider);
    lay->addLayout(row);

    // activated comes only from a choice by the user, so filling the list and setCurrentIndex(0)
    // below load nothing. Picking the same entry again does load it again.
    connect(m_list, &QComboBox::activated, this, [this] { loadvideo(); });
    connect(m_play, &QPushButton::clicked, this, &myplayer::play);
    connect(m_pause, &QPushButton::clicked, this, &myplayer::pause);
    connect(m_stop, &QPushButton::clicked, this, &myplayer::stop);
    connect(m_start, &QPushButton::clicked, this, [this] { seekto(false); });
    connect(m_end, &QPushButton::clicked, this, [this] { seekto(true); });
    connect(help, &QPushButton::clicked, this, [] {
        platform::openweb(platform::webaddress(QStringLiteral(PLOOM_MAKER_HOST), "/golf/videoerror.htm"));
    });
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    // The timer rests while the user holds the slider, so the two do not fight over its value.
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        // Zero records that the timer was not running, as with a paused clip, so releasing the
        // slider does not start it.
        m_savedinterval = m_timer->isActive() ? m_timer->interval() : 0;
        m_timer->stop();
    });
    connect(m_slider, &QSlider::sliderReleased, this, [this] {
        if (m_savedinterval > 0)
            m_timer->start(m_savedinterval);
    });
    connect(m_slider, &QSlider::valueChanged, this, &myplayer::slid);

    // Everything starts disabled. Play is enabled below only when there is both a clip and a
    // device; the other controls wait for loaded().
    disable(true);
    m_clips = clips::list(directory);
    for (const clips::clip& c : m_clips)
        m_list->addItem(c.title, c.path);
    QString problem;
    if (m_clips.empty()) {
        say(QStringLiteral("There are no rules clips in %1.").arg(QDir::toNativeSeparators(directory)));
    } else if (!(m_device = platform::makeclipdevice(&problem))) {
        say(QStringLiteral("Video playback is not available: %1").arg(problem));
    } else {
        m_list->setCurrentIndex(0);
        m_play->setEnabled(true);
    }
    m_list->setEnabled(m_device != nullptr);
}

myplayer::~myplayer()
{
    // The override cursor is application-wide and stacked: a window destroyed in mid-load must
    // take off the one loadvideo() put on, or the wait cursor would stay over the whole program.
    if (m_loading)
        QApplication::restoreOverrideCursor();
}

myplayer* myplayer::open(QWidget* owner)
{
    workspace::setlogo(false);
    auto* p = new myplayer(owner);
    p->setAttribute(Qt::WA_DeleteOnClose);
    p->adjustSize();
    const QRect room = owner ? owner->window()->frameGeometry() : p->screen()->availableGeometry();
    p->move(room.center() - QPoint(p->width() / 2, p->height() / 2));
    p->show();
    p->activateWindow();
    return p;
}

bool myplayer::event(QEvent* e)
{
    // The first clip loads when the window first becomes active, not in the constructor. The flag
    // is set before the call, so later activations do not load the clip again and lose its
    // position.
    if (e->type() == QEvent::WindowActivate && !m_firstloaded && m_device) {
        m_firstloaded = true;
        loadvideo();
    }
    return QWidget::event(e);
}

void myplayer::closeEvent(QCloseEvent* e)
{
    m_timer->stop();
    if (m_device)
        m_device->close();
    QWidget::closeEvent(e);
}

void myplayer::say(const QString& text)
{
    m_note->setText(text);
    m_note->setGeometry(m_screen->rect());
    // The layout is made on the first call only; later calls just change the text.
    if (!m_screen->layout()) {
        auto* lay = new QVBoxLayout(m_screen);
        lay->setContentsMargins(0, 0, 0, 0);
        lay->addWidget(m_note);
    }
    m_note->show();
}

void myplayer::disable(bool off)
{
    for (QWidget* w : {static_cast<QWidget*>(m_play), static_cast<QWidget*>(m_pause), static_cast<QWidget*>(m_stop),
                       static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_end), static_cast<QWidget*>(m_slider)})
        w->setEnabled(!off);
    if (off) {
        // setValue() emits valueChanged, which reaches slid(); the flag keeps this reset to 0 from
        // being taken as a seek by the user.
        m_ticking = true;
        m_slider->setValue(0);
        m_ticking = false;
    }
}

void myplayer::loadvideo()
{
    // An empty list has index -1, so there is nothing to load.
    const int i = m_list->currentIndex();
    if (!m_device || i < 0)
        return;
    if (m_loading) {
        m_reload = true; // the clip chosen now loads once the one under way has
        return;
    }
    // The path kept behind the entry: file names keep their case and blanks here.
    filename = m_list->itemData(i).toString();
    m_timer->stop();
    if (m_device->ready())
        m_device->close();
    // Stays disabled until loaded() succeeds. After a failed load the list is still enabled, so
    // another clip can be chosen.
    disable(true);
    m_loading = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_device->open(filename, m_screen, [this](bool ok) { loaded(ok); });
}

void myplayer::loaded(bool ok)
{
    m_loading = false;
    QApplication::restoreOverrideCursor();
    // Only a different choice starts a second load; picking A, then B, then A again while A loads
    // keeps A. m_playwhenloaded is read after this return, so a pending Play carries over to the
    // newer clip.
    if (std::exchange(m_reload, false) && m_list->currentData().toString() != filename) {
        loadvideo();
        return;
    }
    const bool playnow = std::exchange(m_playwhenloaded, false);
    if (!check(ok)) {
        messages::information(mcierrorstring, caption);
        return;
    }
    // The slider spans the clip from the start, so a drag before the first Play picks where it
    // plays from.
    m_ticking = true;
    span(m_device->length());
    m_slider->setValue(int(m_device->position()));
    m_ticking = false;
    disable(false);
    if (playnow)
        play();
}

// The slider in milliseconds over the clip's length: an arrow key moves a second, a click on the
// track a tenth of the clip.
void myplayer::span(qint64 length)
{
    // A clip of 95000 ms gets a page step of 9500. One shorter than 10 ms would give 0, so the
    // step is held at 1 or more.
    m_slider->setRange(0, int(length));
    m_slider->setSingleStep(1000);
    m_slider->setPageStep(std::max(1, int(length / 10)));
}

bool myplayer::check(bool ok)
{
    // The device is asked for its error only after a failure; success clears both fields.
    mcierror = ok ? 0 : m_device->error();
    mcierrorstring = ok ? QString() : m_device->errortext();
    return ok;
}

QString myplayer::mcierrortext() const
{
    // Error 263 is shown with seven blanks before it; a number wider than ten places is not cut.
    return mcierrorstring + QStringLiteral(" (") + QString::number(mcierror).rightJustified(10) + QLatin1Char(')');
}

void myplayer::showmcierror() { messages::information(mcierrortext(), caption); }

// Starts or resumes the loaded clip. It also serves as the second half of Pause and, through
// loaded(), as the end of a reload after Stop.
void myplayer::play()
{
    if (!m_device)
        return;
    if (!m_device->ready()) {
        // After Stop: Play loads the chosen clip again and plays it once it is there.
        m_playwhenloaded = true;
        loadvideo();
        return;
    }
    // A clip that has run to its end starts over; otherwise playing goes on from the current
    // position.
    if (m_device->position() >= m_device->length())
        m_device->seek(0);
    if (!check(m_device->play())) {
        showmcierror();
        return;
    }
    m_timer->start(tickms);
}

void myplayer::pause()
{
    if (!m_device || !m_device->ready())
        return;
    // Pause works as a toggle: on a clip that is not playing it resumes through play(), which also
    // restarts the timer.
    if (!m_device->playing()) {
        play(); // resumes a paused clip
        return;
    }
    if (!check(m_device->pause())) {
        showmcierror();
        return;
    }
    m_timer->stop();
}

// Stop closes the clip instead of pausing it, so the device is no longer ready and the slider goes
// back to 0. Play alone is enabled again, because play() can reload the clip from the list's
// current entry.
void myplayer::stop()
{
    if (!m_device)
        return;
    if (!check(m_device->close()))
        showmcierror();
    m_timer->stop();
    disable(true);
    m_play->setEnabled(true);
}

void myplayer::seekto(bool end)
{
    if (m_device && m_device->ready())
        m_device->seek(end ? m_device->length() : 0);
}

void myplayer::slid(int value)
{
    if (m_ticking || !m_device || !m_device->ready())
        return;
    // The slider's range is the clip's length in milliseconds, so its value is the position to
    // seek to without conversion.
    m_device->seek(value);
}

void myplayer::tick()
{
    if (!m_device || !m_device->ready())
        return;
    // Covers span() as well as setValue(): a changed range can clamp the slider's value and emit
    // valueChanged too.
    m_ticking = true;
    span(m_device->length());
    m_slider->setValue(int(m_device->position()));
    m_ticking = false;
}
