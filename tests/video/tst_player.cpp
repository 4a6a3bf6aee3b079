#include "controls.h"
#include "core/globals.h"
#include "forms/shell/myplayer.h"
#include "platform/clipdevice.h"
#include "platform/web.h"
#include "scripted.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the fake device was told, and the clip it pretends to hold.
struct clipstate {
    QStringList log;
    qint64 length = 10000;
    qint64 position = 0;
    bool loaded = false;
    bool playing = false;
    QString failopen;  // a path that does not open
    bool failplay = false;
    bool defer = false;           // a load finishes only when finish() is called
    std::function<void()> finish;
};

class fakeclips : public platform::clipdevice {
public:
    explicit fakeclips(std::shared_ptr<clipstate> s) : m(std::move(s)) {}
    void open(const QString& path, QWidget*, std::function<void(bool)> done) override
    {
        m->log << QStringLiteral("open ") + QFileInfo(path).fileName();
        m->loaded = path != m->failopen;
        m->playing = false;
        m->position = 0;
        m_error = m->loaded ? 0 : 263;
        if (m->defer)
            m->finish = [done, ok = m->loaded] { done(ok); };
        else
            done(m->loaded);
    }
    bool close() override
    {
        m->log << QStringLiteral("close");
        m->loaded = m->playing = false;
        return true;
    }
    bool ready() const override { return m->loaded; }
    qint64 length() const override { return m->length; }
    qint64 position() const override { return m->position; }
    bool playing() const override { return m->playing; }
    bool play() override
    {
        m->log << QStringLiteral("play");
        m_error = m->failplay ? 5 : 0;
        m->playing = !m->failplay;
        return !m->failplay;
    }
    bool pause() override
    {
        m->log << QStringLiteral("pause");
        m->playing = false;
        return true;
    }
    bool seek(qint64 ms) override
    {
        m->log << QStringLiteral("seek %1").arg(ms);
        m->position = ms;
        return true;
    }
    int error() const override { return m_error; }
    QString errortext() const override { return m_error ? QStringLiteral("The device failed.") : QString(); }

private:
    std::shared_ptr<clipstate> m;
    int m_error = 0;
};

// A data folder with video/ holding the named (empty) files.
struct clipfolder {
    QTemporaryDir dir;
    explicit clipfolder(const QStringList& names)
    {
        QDir(dir.path()).mkdir(QStringLiteral("video"));
        for (const QString& n : names) {
            QFile f(dir.path() + QStringLiteral("/video/") + n);
            f.open(QIODevice::WriteOnly);
        }
        globals::get().z_data = dir.path() + QLatin1Char('/');
    }
    QString video() const { return dir.path() + QStringLiteral("/video/"); }
};

// The player over a fake device, opened and activated so its first clip loads.
struct fakeplayer {
    std::shared_ptr<clipstate> state = std::make_shared<clipstate>();
    std::unique_ptr<myplayer> form;
    explicit fakeplayer(qint64 length = 10000)
    {
        state->length = length;
        auto s = state;
        platform::setclipfactory([s] { return std::make_unique<fakeclips>(s); });
        form = std::make_unique<myplayer>();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    ~fakeplayer() { platform::setclipfactory(nullptr); }
    QPushButton* button(const char* name) const { return fixture::control<QPushButton>(form.get(), QString::fromLatin1(name)); }
    QSlider* slider() const { return fixture::control<QSlider>(form.get(), QStringLiteral("slider")); }
    QTimer* timer() const { return form->findChild<QTimer*>(QStringLiteral("timer")); }
    // The buttons and slider that need a clip, as "1" (available) or "0".
    QString available() const
    {
        QString s;
        for (const char* n : {"play", "pause", "stop", "tostart", "toend"})
            s += button(n)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s + (slider()->isEnabled() ? QLatin1Char('1') : QLatin1Char('0'));
    }
};

} // namespace

class tst_player : public QObject {
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void listing();
    void opening();
    void playing();
    void slider();
    void sliderbeforeplay();
    void choosing();
    void stopping();
    void failures();
    void noclips();
    void realclip();
};

void tst_player::names_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown");
    QTest::newRow("upper") << "RULE_14_BUNKER.AVI" << "Rule 14 Bunker";
    QTest::newRow("lower") << "rule_14_bunker.avi" << "Rule 14 Bunker";
    QTest::newRow("mixed extension") << "Ball_in_water.aVi" << "Ball In Water";
    QTest::newRow("blanks kept") << "Lost ball.avi" << "Lost Ball";
    QTest::newRow("inner dot") << "rule.27.avi" << "Rule.27";
    QTest::newRow("double underscore") << "OUT__OF_BOUNDS.AVI" << "Out  Of Bounds";
}

void tst_player::names()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QCOMPARE(clips::title(file), shown);
}

void tst_player::listing()
{
    // By name without regard to case; names that differ only in case and blanks are different
    // files here, and each entry keeps its own.
    clipfolder f({QStringLiteral("RULE_14_BUNKER.AVI"), QStringLiteral("rule_14_bunker.avi"), QStringLiteral("a_drop.avi"),
                  QStringLiteral("Lost ball.Avi"), QStringLiteral("notes.txt"), QStringLiteral("drop.avi.bak")});
    const auto list = clips::list(f.video());
    QStringList shown, files;
    for (const auto& c : list) {
        shown << c.title;
        files << QFileInfo(c.path).fileName();
        QVERIFY(QFileInfo::exists(c.path));
    }
    QCOMPARE(shown, (QStringList{"A Drop", "Lost Ball", "Rule 14 Bunker", "Rule 14 Bunker"}));
    QCOMPARE(files.mid(0, 2), (QStringList{"a_drop.avi", "Lost ball.Avi"}));
    QStringList rules = files.mid(2);
    rules.sort();
    QCOMPARE(rules, (QStringList{"RULE_14_BUNKER.AVI", "rule_14_bunker.avi"}));
}

void tst_player::opening()
{
    clipfolder f({QStringLiteral("b_rule.avi"), QStringLiteral("a_rule.avi")});
    fixture::scripted boxes;
    fakeplayer p;
    QCOMPARE(p.form->windowTitle(), QStringLiteral("USGA Golf Rules and Etiquette"));
    QVERIFY(p.form->isWindow());
    // The first activation loads the first clip, which does not start by itself.
    QCOMPARE(p.state->log, QStringList{"open a_rule.avi"});
    QCOMPARE(p.form->filename, f.video() + QStringLiteral("a_rule.avi"));
    QCOMPARE(p.available(), QStringLiteral("111111"));
    QVERIFY(!p.state->playing);
    QVERIFY(!p.timer()->isActive());
    // A second activation loads nothing more.
    p.form->activateWindow();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(p.form.get(), &activate);
    QCOMPARE(p.state->log.size(), 1);
    // Help opens the maker's video help page; the player stays open.
    QList<QUrl> opened;
    platform::setwebhook([&opened](const QUrl& u) {
        opened << u;
        return true;
    });
    p.button("help")->click();
    platform::setwebhook(nullptr);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0].path(), QStringLiteral("/golf/videoerror.htm"));
    QVERIFY(p.form->isVisible());
    // With no browser to take it, a box names the whole address; the player stays open.
    platform::setwebhook([](const QUrl&) { return false; });
    boxes.answer(messages::answer::ok);
    p.button("help")->click();
    platform::setwebhook(nullptr);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].type, messages::kind::exclamation);
    QVERIFY2(boxes.texts()[0].endsWith(QLatin1Char('\n') + QString::fromLatin1(opened[0].toEncoded())),
             qPrintable(boxes.texts()[0]));
    QVERIFY(p.form->isVisible());

    // Closing the window stops and releases the clip.
    p.button("play")->click();
    p.form->close();
    QCOMPARE(p.state->log.last(), QStringLiteral("close"));
    QVERIFY(!p.state->loaded);
    QVERIFY(!p.timer()->isActive());
}

void tst_player::playing()
{
    clipfolder f({QStringLiteral("rule.avi")});
    fixture::scripted boxes;
    fakeplayer p;
    p.state->log.clear();

    // Play at the end starts again from the beginning; the timer polls every 360 ms.
    p.state->position = p.state->length;
    p.button("play")->click();
    QCOMPARE(p.state->log, (QStringList{"seek 0", "play"}));
    QVERIFY(p.timer()->isActive());
    QCOMPARE(p.timer()->interval(), 360);

    // Pause stops the polling; Pause on a paused clip resumes it.
    p.state->log.clear();
    p.button("pause")->click();
    QCOMPARE(p.state->log, QStringList{"pause"});
    QVERIFY(!p.timer()->isActive());
    p.state->position = 4000;
    p.button("pause")->click();
    QCOMPARE(p.state->log, (QStringList{"pause", "play"}));
    QVERIFY(p.state->playing);
    QVERIFY(p.timer()->isActive());

    // "<" and ">" go to either end.
    p.state->log.clear();
    p.button("toend")->click();
    p.button("tostart")->click();
    QCOMPARE(p.state->log, (QStringList{"seek 10000", "seek 0"}));
}

void tst_player::slider()
{
    clipfolder f({QStringLiteral("rule.avi")});
    fixture::scripted boxes;
    fakeplayer p;
    p.button("play")->click();
    p.state->log.clear();

    // The timer's values are no change by the user: they send nothing.
    p.state->position = 2500;
    QTest::qWait(450);
    QCOMPARE(p.slider()->maximum(), 10000);
    QCOMPARE(p.slider()->value(), 2500);
    QCOMPARE(p.state->log, QStringList());

    // Holding the slider rests the timer; letting go brings it back.
    p.slider()->setSliderDown(true);
    QVERIFY(!p.timer()->isActive());
    p.slider()->setValue(7000);
    QCOMPARE(p.state->log, QStringList{"seek 7000"});
    p.slider()->setSliderDown(false);
    QVERIFY(p.timer()->isActive());
    QCOMPARE(p.timer()->interval(), 360);

    // Released while paused, it stays off.
    p.button("pause")->click();
    p.slider()->setSliderDown(true);
    p.slider()->setSliderDown(false);
    QVERIFY(!p.timer()->isActive());
}

// The slider spans the clip as soon as it is loaded, in milliseconds: an arrow key moves a second,
// a click on the track a tenth of the clip, and where it is dragged before the first Play, Play
// starts.
void tst_player::sliderbeforeplay()
{
    clipfolder f({QStringLiteral("rule.avi")});
    fixture::scripted boxes;
    fakeplayer p(25000);
    QSlider* s = p.slider();
    QCOMPARE(s->minimum(), 0);
    QCOMPARE(s->maximum(), 25000);
    QCOMPARE(s->singleStep(), 1000);
    QCOMPARE(s->pageStep(), 2500);
    QCOMPARE(s->value(), 0);
    QVERIFY(p.state->log.size() == 1 && p.state->log[0].startsWith(QStringLiteral("open"))); // loading seeks nothing
    p.state->log.clear();

    s->setFocus();
    QTest::keyClick(s, Qt::Key_Right);
    QCOMPARE(p.state->log, QStringList{"seek 1000"});
    QTest::keyClick(s, Qt::Key_Left);
    QCOMPARE(p.state->log, (QStringList{"seek 1000", "seek 0"}));

    // A click on the track, far right of the handle.
    p.state->log.clear();
    QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 3, s->height() / 2));
    QCOMPARE(p.state->log, QStringList{"seek 2500"});
    QVERIFY(!p.timer()->isActive());

    // Dragged by its handle to about the middle.
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = opt.sliderValue = s->value();
    const QRect handle = s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s);
    const QPoint middle(s->width() / 2, handle.center().y());
    QTest::mousePress(s, Qt::LeftButton, {}, handle.center());
    QVERIFY(s->isSliderDown());
    QTest::mouseMove(s, middle);
    QTest::mouseRelease(s, Qt::LeftButton, {}, middle);
    QVERIFY(!s->isSliderDown());
    QVERIFY2(s->value() > 10000 && s->value() < 15000, qPrintable(QString::number(s->value())));
    QCOMPARE(p.state->log.last(), QStringLiteral("seek %1").arg(s->value()));
    QCOMPARE(p.state->position, qint64(s->value()));
    QVERIFY(!p.timer()->isActive()); // letting go starts no polling before Play

    const qint64 dragged = s->value();
    p.state->log.clear();
    p.button("play")->click();
    QCOMPARE(p.state->log, QStringList{"play"});
    QCOMPARE(p.state->position, dragged);
    QVERIFY(p.timer()->isActive());
}

void tst_player::choosing()
{
    clipfolder f({QStringLiteral("a_rule.avi"), QStringLiteral("b_rule.avi")});
    fixture::scripted boxes;
    fakeplayer p;
    p.button("play")->click();
    p.state->log.clear();

    // Another clip mid-play: the first is closed, the new one loaded and not playing.
    auto* list = fixture::control<QComboBox>(p.form.get(), QStringLiteral("clips"));
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(p.state->log, (QStringList{"close", "open b_rule.avi"}));
    QVERIFY(!p.state->playing);
    QVERIFY(!p.timer()->isActive());
    QCOMPARE(p.available(), QStringLiteral("111111"));

    // A clip chosen while another is still loading loads once that one is there.
    p.state->defer = true;
    p.state->log.clear();
    list->setCurrentIndex(0);
    emit list->activated(0);
    list->setCurrentIndex(1);
    emit list->activated(1);
    QCOMPARE(p.state->log, (QStringList{"close", "open a_rule.avi"}));
    p.state->defer = false;
    std::exchange(p.state->finish, nullptr)();
    QCOMPARE(p.state->log, (QStringList{"close", "open a_rule.avi", "close", "open b_rule.avi"}));
    QCOMPARE(p.form->filename, f.video() + QStringLiteral("b_rule.avi"));
    QCOMPARE(p.available(), QStringLiteral("111111"));
}

void tst_player::stopping()
{
    clipfolder f({QStringLiteral("rule.avi")});
    fixture::scripted boxes;
    fakeplayer p;
    p.button("play")->click();
    p.state->log.clear();

    // After Stop only Play is available; Pause and the rest send nothing.
    p.button("stop")->click();
    QCOMPARE(p.state->log, QStringList{"close"});
    QVERIFY(!p.timer()->isActive());
    QCOMPARE(p.available(), QStringLiteral("100000"));
    QCOMPARE(p.slider()->value(), 0);
    p.button("pause")->click();
    QCOMPARE(p.state->log, QStringList{"close"});

    // Play loads the chosen clip again and plays it.
    p.button("play")->click();
    QCOMPARE(p.state->log, (QStringList{"close", "open rule.avi", "play"}));
    QVERIFY(p.timer()->isActive());
    QCOMPARE(p.available(), QStringLiteral("111111"));
}

void tst_player::failures()
{
    clipfolder f({QStringLiteral("a_bad.avi"), QStringLiteral("b_good.avi")});
    fixture::scripted boxes;
    boxes.answer(messages::answer::ok).answer(messages::answer::ok);
    auto state = std::make_shared<clipstate>();
    state->failopen = f.video() + QStringLiteral("a_bad.avi");
    platform::setclipfactory([state] { return std::make_unique<fakeclips>(state); });
    myplayer form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // A clip that does not open: the device's text in a box, the controls stay off.
    QCOMPARE(boxes.texts(), QStringList{"The device failed."});
    QCOMPARE(form.mcierror, 263);
    QVERIFY(!fixture::control<QPushButton>(&form, QStringLiteral("pause"))->isEnabled());

    // An error from Play: the text with the number in ten places; the timer stays off.
    auto* list = fixture::control<QComboBox>(&form, QStringLiteral("clips"));
    list->setCurrentIndex(1);
    emit list->activated(1);
    state->failplay = true;
    fixture::control<QPushButton>(&form, QStringLiteral("play"))->click();
    QCOMPARE(boxes.texts().last(), QStringLiteral("The device failed. (         5)"));
    QVERIFY(!form.findChild<QTimer*>(QStringLiteral("timer"))->isActive());
    platform::setclipfactory(nullptr);
}

void tst_player::noclips()
{
    // A missing video/ and one without clips both say so and leave every control off.
    for (bool makefolder : {false, true}) {
        QTemporaryDir dir;
        if (makefolder)
            QDir(dir.path()).mkdir(QStringLiteral("video"));
        globals::get().z_data = dir.path() + QLatin1Char('/');
        int made = 0;
        platform::setclipfactory([&made] {
            ++made;
            return std::make_unique<fakeclips>(std::make_shared<clipstate>());
        });
        fixture::scripted boxes;
        myplayer form;
        form.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&form, &activate);
        QVERIFY(fixture::control<QLabel>(&form, QStringLiteral("note"))->text().startsWith(QStringLiteral("There are no rules clips in ")));
        for (const char* n : {"play", "pause", "stop", "tostart", "toend", "slider", "clips"})
            QVERIFY2(!fixture::control<QWidget>(&form, QString::fromLatin1(n))->isEnabled(), n);
        QCOMPARE(made, 0);
        platform::setclipfactory(nullptr);
    }
}

void tst_player::realclip()
{
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty())
        QSKIP("gst-launch-1.0 is not installed (tools/deps.sh installs gstreamer1.0-tools)");
    clipfolder f({});
    // One second of picture, MJPEG in AVI, under a name with blanks and mixed case.
    const QString clip = f.video() + QStringLiteral("Test Clip.AVI");
    QProcess make;
    make.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=30"), QStringLiteral("!"),
                     QStringLiteral("video/x-raw,width=160,height=120,framerate=30/1"), QStringLiteral("!"),
                     QStringLiteral("jpegenc"), QStringLiteral("!"), QStringLiteral("avimux"), QStringLiteral("!"),
                     QStringLiteral("filesink"), QStringLiteral("location=") + clip});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);

    fixture::scripted boxes;
    myplayer form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* play = fixture::control<QPushButton>(&form, QStringLiteral("play"));
    auto* pause = fixture::control<QPushButton>(&form, QStringLiteral("pause"));
    auto* slider = fixture::control<QSlider>(&form, QStringLiteral("slider"));
    QVERIFY2(fixture::control<QLabel>(&form, QStringLiteral("note"))->isHidden(),
             qPrintable(fixture::control<QLabel>(&form, QStringLiteral("note"))->text()));
    QTRY_VERIFY_WITH_TIMEOUT(pause->isEnabled(), 10000);
    QCOMPARE(form.mcierror, 0);
    // Loaded, not yet played: the slider already spans the clip.
    QVERIFY2(slider->maximum() >= 900 && slider->maximum() <= 1100, qPrintable(QString::number(slider->maximum())));
    QCOMPARE(slider->pageStep(), slider->maximum() / 10);

    // Moved there before the first Play, the clip plays from there: the first reading is beyond it.
    slider->setValue(600);
    int first = -1;
    connect(form.findChild<QTimer*>(QStringLiteral("timer")), &QTimer::timeout, &form, [&] {
        if (first < 0)
            first = slider->value();
    });
    play->click();
    QCOMPARE(form.mcierror, 0);
    QTRY_VERIFY_WITH_TIMEOUT(first >= 0, 5000);
    QVERIFY2(first >= 600, qPrintable(QString::number(first)));
    // Played to its end: the timer's last reading puts the slider at the clip's length.
    QTRY_VERIFY_WITH_TIMEOUT(slider->maximum() >= 900 && slider->value() == slider->maximum(), 15000);
    QVERIFY(boxes.shown.isEmpty());

    // Play at the end plays it again from the start.
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() < slider->maximum(), 5000);

    // After Stop, Play loads the clip again and plays it.
    fixture::control<QPushButton>(&form, QStringLiteral("stop"))->click();
    QVERIFY(!pause->isEnabled());
    play->click();
    QTRY_VERIFY_WITH_TIMEOUT(pause->isEnabled(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(slider->value() > 0, 5000);
    QCOMPARE(form.mcierror, 0);
    form.close();
}

QTEST_MAIN(tst_player)
#include "tst_player.moc"
