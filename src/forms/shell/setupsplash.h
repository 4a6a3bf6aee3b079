#pragma once
// "Important Setup Information": the first run's hint beside the setup form, without a title bar
// so that it cannot be closed on its own; it lives as long as the setup form lets it.
#include <QFrame>

class setup;

class setupsplash : public QFrame {
    Q_OBJECT
public:
    explicit setupsplash(setup* callobj);

    setup* callobj() const { return m_callobj; }
    // Top at the setup form's top, left 15 pixels right of its right edge.
    void place();

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    setup* m_callobj;
};
