/*
 * Builds a frameless tool window of fixed hint lines and ties it to the setup form passed in. That
 * form is its Qt parent, so it is destroyed with the form at the latest, and it is also the object
 * told through setsplash() which hint window is current.
 */
#include "setupsplash.h"
#include "setup.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

setupsplash::setupsplash(setup* callobj)
    : QFrame(callobj, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus), m_callobj(callobj)
{
    setObjectName(QStringLiteral("setupsplash"));
    setWindowTitle(QStringLiteral("Important Setup Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);

    const QString lines[] = {
        QStringLiteral("Important first time setup information!"),
        QStringLiteral("Click the \"Set Driving Distances.\" option."),
        QStringLiteral("To assure that the golf courses closest to your location are always displayed first:"),
        QStringLiteral("1. Enter your city, state, and zip code."),
        QStringLiteral("2. Set default course lookup to \"MILES\"."),
        QStringLiteral("3. Click \"Set Driving Distances\"."),
    };
    auto* box = new QVBoxLayout(this);
    int n = 0;
    for (const QString& t : lines) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QStringLiteral("line%1").arg(++n));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        l->setFixedWidth(240);
        if (n == 1) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        box->addWidget(l);
    }
    setFrameShape(QFrame::Box);
    // Wrapped lines take the height their width needs.
    box->setSizeConstraint(QLayout::SetFixedSize);
}

void setupsplash::place()
{
    // The frame geometry includes the title bar and borders. QRect::right() is the last column
    // inside, hence the + 1: a frame at x 100, 400 wide, has right() 499, and the hint starts at
    // 515.
    const QRect frame = m_callobj->frameGeometry();
    move(frame.right() + 1 + 15, frame.top());
}

void setupsplash::showEvent(QShowEvent* e)
{
    QFrame::showEvent(e);
    m_callobj->setsplash(this);
}

void setupsplash::changeEvent(QEvent* e)
{
    QFrame::changeEvent(e);
    // ActivationChange arrives on losing activation too; only gaining it registers the window
    // again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        m_callobj->setsplash(this);
}
