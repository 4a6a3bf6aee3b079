/*
 * Shows a fixed list of courses as a grid of picture buttons, each opening its web address through
 * platform::openweb(). entries() holds the list, the constructor turns each entry into a button,
 * and open() creates the form and shows it centred. The order of the list decides both the place
 * and the object name of a button.
 */
#include "courselinks.h"
#include "core/workspace.h"
#include "platform/web.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

// The list is built at the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<courselinks::entry>& courselinks::entries()
{
    // Courses of our own invention, like the shipped base courses.
    static const std::vector<entry> list{
        {"course1.jpg", QStringLiteral("Pine Hollow Golf Club - Book a tee time online"),
         QUrl(QStringLiteral("https://pinehollow.example.com/teetimes"))},
        {"course2.jpg", QStringLiteral("Cedar Ridge Country Club"), QUrl(QStringLiteral("https://cedarridge.example.com/"))},
        {"course3.jpg", QStringLiteral("Lakeside Links - Tee times (555) 010-2231"),
         QUrl(QStringLiteral("https://lakesidelinks.example.com/"))},
        {"course4.jpg", QStringLiteral("Prairie Wind Golf Course - Where the wind is part of the game"),
         QUrl(QStringLiteral("https://prairiewind.example.com/"))},
        {"course5.jpg", QStringLiteral("Old Mill Municipal"), QUrl(QStringLiteral("https://oldmill.example.org/golf"))},
        {"course6.jpg", QStringLiteral("Red Fox Run - Tee times (555) 010-7788"),
         QUrl(QStringLiteral("https://redfoxrun.example.com/"))},
        {"course7.jpg", QStringLiteral("Willow Creek Golf Club"), QUrl(QStringLiteral("https://willowcreek.example.net/"))},
        {"course8.jpg", QStringLiteral("Stone Bridge Golf Resort - Stay and play"),
         QUrl(QStringLiteral("https://stonebridge.example.com/stayandplay"))},
    };
    return list;
}

courselinks::courselinks(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("courselinks"));
    setWindowTitle(QStringLiteral("Local Course Links - Welcome!"));
    // Qt normally shows tooltips only in the active window; this attribute shows them while
    // another window is active too.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    auto* grid = new QGridLayout(this);
    auto* hint = new QLabel(QStringLiteral("Click on a course to book a tee time or access thier web site."), this);
    hint->setObjectName(QStringLiteral("hint"));
    hint->setTextFormat(Qt::PlainText);
    grid->addWidget(hint, 0, 0, 1, 4, Qt::AlignHCenter);

    int n = 0;
    for (const entry& e : entries()) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("course%1").arg(n + 1));
        // The picture comes from the program's resources, and no text is set on the button, so the
        // course's name is given by the tooltip.
        b->setIcon(QPixmap(QStringLiteral(":/images/") + QLatin1String(e.picture)));
        b->setIconSize(QSize(150, 100));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setToolTip(e.tooltip);
        // The lambda keeps its own copy of the address, as the click comes long after this loop
        // has ended.
        const QUrl address = e.address;
        connect(b, &QToolButton::clicked, this, [address] { platform::openweb(address); });
        // Four to a row below the hint: the sixth course, n = 5, goes to row 2, column 1. Eight
        // courses fill rows 1 and 2, and "Exit" has row 3, so a longer list needs that row moved
        // down.
        grid->addWidget(b, 1 + n / 4, n % 4);
        ++n;
    }

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    exit->setCursor(Qt::PointingHandCursor);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    grid->addWidget(exit, 3, 0, 1, 4, Qt::AlignHCenter);
}

courselinks* courselinks::open()
{
    auto* form = new courselinks;
    workspace::showcentred(form);
    return form;
}
