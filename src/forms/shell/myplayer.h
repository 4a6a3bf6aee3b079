#pragma once
// "USGA Golf Rules and Etiquette": plays the rules-of-golf clips of the data folder's video/, a
// window of its own beside the main window. Clips play through a platform::clipdevice.
#include <QWidget>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

namespace platform {
class clipdevice;
}

namespace clips {

struct clip {
    QString title; // what the list shows
    QString path;  // the file behind it
};

// "RULE_14_BUNKER.AVI" -> "Rule 14 Bunker": the extension dropped, "_" as a blank, each word
// capitalised.
QString title(const QString& filename);
// The "*.avi" files of a folder (any case), by name without regard to case.
std::vector<clip> list(const QString& folder);

} // namespace clips

class myplayer : public QWidget {
    Q_OBJECT
public:
    // The clip folder is the data folder's video/. The main window, when given, owns the player,
    // which stays a window of its own.
    explicit myplayer(QWidget* owner = nullptr);
    ~myplayer() override;

    static myplayer* open(QWidget* owner);

    QString directory;      // the clip folder, ending in "/"
    QString filename;       // the clip chosen: its full path
    int mcierror = 0;       // the last device error, 0 after a command that succeeded
    QString mcierrorstring; // and its text

    void loadvideo();
    void disable(bool off);
    void showmcierror();
    // The last device failure as the box shows it: text, " (", the number in ten places, ")".
    QString mcierrortext() const;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void play();
    void pause();
    void stop();
    void seekto(bool end);
    void tick();
    void slid(int value);
    void span(qint64 length);
    void loaded(bool ok);
    bool check(bool ok); // takes the device's error after a command; false when it failed
    void say(const QString& text); // shown in the video area when there is nothing to play

    std::unique_ptr<platform::clipdevice> m_device;
    std::vector<clips::clip> m_clips;
    QComboBox* m_list = nullptr;
    QFrame* m_player = nullptr;
    QWidget* m_screen = nullptr;
    QLabel* m_note = nullptr;
    QSlider* m_slider = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_end = nullptr;
    QTimer* m_timer = nullptr;
    int m_savedinterval = 0;
    bool m_firstloaded = false; // the first clip was loaded on the first activation
    bool m_loading = false;
    bool m_reload = false; // another clip was chosen while one was loading
    bool m_playwhenloaded = false;
    bool m_ticking = false; // the slider is being set by the timer, not by the user
};
