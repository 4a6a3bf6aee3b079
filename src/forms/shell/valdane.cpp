/*
 * Builds a fixed-size about box from labels and two buttons and puts it on the work area. Opening
 * hides the logo first, then constructs the box, which reads the program folder from the globals
 * to choose its version text, so the globals must be filled by then. Both buttons end in the
 * workspace closing the box.
 */
#include "valdane.h"
#include "core/globals.h"
#include "core/workspace.h"
#include "core/install.h"
#include "platform/web.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

valdane::valdane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("valdane"));
    setWindowTitle(QStringLiteral("Valdane Systems"));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("driver"));
    picture->setPixmap(QPixmap(QStringLiteral(":/images/driver.jpg")));
    picture->setScaledContents(true);
    picture->setFixedSize(150, 230);
    picture->setFrameShape(QFrame::Box);

    // Plain text keeps any markup characters in the wording literal. The box is the parent and so
    // owns each label.
    auto text = [this](const QString& t, const char* name) {
        auto* l = new QLabel(t, this);
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(true);
        return l;
    };
    QLabel* maker = text(QStringLiteral("Valdane Systems writes software for people who would rather be out on the course. "
                                        "We build small, dependable programs that keep your records straight, so the time "
                                        "you spend at the computer is short and the time you spend playing is not."),
                         "maker");
    QLabel* beta = text(QStringLiteral("Parloom Golf Tracking was developed in 2007 and is currently in BETA release."), "beta");
    QLabel* shown = text(QStringLiteral("Version: ") + version(globals::get().zzlocal), "version");

    auto* visit = new QPushButton(QStringLiteral("Visit Valdane Systems Web Site"), this);
    visit->setObjectName(QStringLiteral("visit"));
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    for (QPushButton* b : {visit, exit})
        b->setCursor(Qt::PointingHandCursor);

    // A wrapping label's height depends on its width, so fixing the width settles the line breaks
    // before the layout computes the size of the box.
    for (QLabel* l : {maker, beta, shown})
        l->setFixedWidth(300);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(visit);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    auto* grid = new QGridLayout(this);
    // The picture spans all five rows; the empty row 3 takes the spare height and pushes the
    // buttons to the bottom.
    grid->addWidget(picture, 0, 0, 5, 1);
    grid->addWidget(maker, 0, 1);
    grid->addWidget(beta, 1, 1);
    grid->addWidget(shown, 2, 1);
    grid->setRowStretch(3, 1);
    grid->addLayout(buttons, 4, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(visit, &QPushButton::clicked, this, [this] {
        // Left open when no browser took the page: the golfer was shown its address.
        if (platform::openweb(productpage()))
            workspace::close(this);
    });
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
}

valdane* valdane::open()
{
    workspace::setlogo(false);
    auto* form = new valdane;
    workspace::showcentred(form);
    return form;
}

// The name is appended to the folder as it stands, so the folder must end in a separator:
// "/opt/golf/" gives "/opt/golf/ploomapp". A directory of that name does not count.
QString valdane::version(const QString& programfolder)
{
    // The version the build gave the program; a folder without the program has none to tell.
    return QFileInfo(programfolder + QStringLiteral("ploomapp")).isFile() ? QStringLiteral(PLOOM_VERSION)
                                                                          : QStringLiteral("1.000");
}

QUrl valdane::productpage()
{
    return platform::webaddress(QStringLiteral(PLOOM_MAKER_HOST), "/golf/parloom.htm");
}
