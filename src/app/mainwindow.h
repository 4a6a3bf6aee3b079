#pragma once
// The main window: the work area in which every form opens, its background picture or logo, and
// the menu bar.
#include <QMainWindow>
#include <QPixmap>
#include <functional>

class QMdiArea;
class QMenu;

class mainwindow : public QMainWindow {
    Q_OBJECT
public:
    mainwindow();
    ~mainwindow() override;

    QMdiArea* area() const { return m_area; }

    // The background picture ballontee.jpg, or the plain green.
    void setbackgroundpicture(bool on);
    bool backgroundpicture() const { return m_picture; }
    // The logo newlogo.jpg at left 160, top 143.
    void setlogovisible(bool on);
    bool logovisible() const { return m_logo; }

    // Centres the window on its screen and shows it.
    void showcentred();
    // Runs f once, as soon as the work area has painted for the first time: for what need not
    // keep the window from showing.
    void afterfirstpaint(std::function<void()> f);

signals:
    // Ends the event loop (File > Exit, a started live update, closing the window).
    void leave();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildmenu();
    void updatehelp();
    void paintbackground();
    void liveupdate();
    void rulesofgolf();

    QMdiArea* m_area;
    QMenu* m_help = nullptr;
    QAction* m_rules = nullptr;
    QAction* m_animations = nullptr;
    QPixmap m_ballontee;
    QPixmap m_newlogo;
    struct composed {
        QSize size;
        bool picture = false;
        bool logo = false;
        bool operator==(const composed&) const = default;
    } m_composed;
    std::function<void()> m_afterpaint;
    bool m_picture = false;
    bool m_logo = false;
};
