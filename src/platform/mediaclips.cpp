// The real clip device, over Qt Multimedia: built as the module libploomclips.
#include "clipdevice.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

namespace {

// Turns the player's signals into one answer to open(): status() and failed() both end in
// finish(), which uses up m_done. m_loaded gates the commands and the times, and m_error holds the
// outcome of the last command or load.
class mediaclips final : public platform::clipdevice {
public:
    mediaclips()
    {
        m_player.setAudioOutput(&m_audio);
        QObject::connect(&m_player, &QMediaPlayer::mediaStatusChanged, &m_player,
                         [this](QMediaPlayer::MediaStatus s) { status(s); });
        QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                         [this](QMediaPlayer::Error e, const QString& text) { failed(int(e), text); });
    }
    ~mediaclips() override
    {
        // Dropped first, so that signals raised by close() cannot call back into an owner that is
        // going away.
        m_done = nullptr;
        close();
        m_player.setVideoOutput(nullptr);
        delete m_video;
    }

    void open(const QString& path, QWidget* screen, std::function<void(bool)> done) override
    {
        close();
        if (!m_video || m_video->parentWidget() != screen) {
            m_player.setVideoOutput(nullptr);
            delete m_video;
            m_video = new QVideoWidget(screen);
            if (!screen->layout()) {
                auto* lay = new QVBoxLayout(screen);
                lay->setContentsMargins(0, 0, 0, 0);
            }
            screen->layout()->addWidget(m_video);
            m_player.setVideoOutput(m_video.data());
        }
        m_video->show();
        m_error = 0;
        m_text.clear();
        // In place before setSource(), which may signal success or failure before it returns; a
        // callback stored afterwards would miss that answer.
        m_done = std::move(done);
        m_player.setSource(QUrl::fromLocalFile(path));
        // A source the backend refuses at once reports through the signals above already.
    }
    bool close() override
    {
        m_error = 0;
        if (!m_player.source().isEmpty()) {
            m_player.stop();
            m_player.setSource(QUrl());
        }
        // Stopping reports the clip loaded once more: only now is it gone.
        m_loaded = false;
        return true;
    }
    bool ready() const override { return m_loaded; }
    qint64 length() const override { return m_loaded ? m_player.duration() : 0; }
    qint64 position() const override { return m_loaded ? m_player.position() : 0; }
    bool playing() const override { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    bool play() override { return command([this] { m_player.play(); }); }
    bool pause() override { return command([this] { m_player.pause(); }); }
    bool seek(qint64 ms) override { return command([this, ms] { m_player.setPosition(ms); }); }
    int error() const override { return m_error; }
    QString errortext() const override { return m_text; }

private:
    bool command(const std::function<void()>& f)
    {
        if (!m_loaded) {
            m_error = int(QMediaPlayer::ResourceError);
            m_text = QStringLiteral("No clip is open.");
            return false;
        }
        // Cleared before f(), so that a failure signalled during the call makes the result false.
        // One signalled later shows only in error().
        m_error = 0;
        m_text.clear();
        f();
        return m_error == 0;
    }
    void status(QMediaPlayer::MediaStatus s)
    {
        // Only a load under way makes a clip ready; a stop reports LoadedMedia too.
        if (s == QMediaPlayer::LoadedMedia && !m_loaded && m_done) {
            m_loaded = true;
            finish(true);
        } else if (s == QMediaPlayer::InvalidMedia) {
            m_loaded = false;
            // An error signal that came first has already set m_error and used up m_done: its text
            // stays, and finish() below does nothing.
            if (m_error == 0)
                failed(int(QMediaPlayer::FormatError), m_player.errorString());
            finish(false);
        }
    }
    void failed(int number, const QString& text)
    {
        // error() uses 0 for success, so a failure numbered 0 is stored as ResourceError.
        m_error = number == 0 ? int(QMediaPlayer::ResourceError) : number;
        m_text = text.isEmpty() ? QStringLiteral("The clip cannot be played.") : text;
        // A clip that fails after loading has had its answer already; only error() and errortext()
        // change.
        if (!m_loaded)
            finish(false);
    }
    void finish(bool ok)
    {
        // Emptied before the call, so that the callback runs at most once and may itself open
        // another clip.
        if (auto done = std::exchange(m_done, nullptr))
            done(ok);
    }

    QMediaPlayer m_player;
    QAudioOutput m_audio;
    // The screen is the widget's parent and may delete it first; the pointer then turns null and
    // the destructor's delete does nothing.
    QPointer<QVideoWidget> m_video;
    std::function<void(bool)> m_done;
    bool m_loaded = false;
    int m_error = 0;
    QString m_text;
};

} // namespace

// The C name is what maker() resolves, and makeclipdevice() takes ownership of the device.
extern "C" Q_DECL_EXPORT platform::clipdevice* ploom_clipdevice() { return new mediaclips; }
