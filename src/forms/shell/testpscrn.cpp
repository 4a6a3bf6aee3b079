/*
 * Puts three buttons on a window: one drives the screen print component directly, the other two
 * call this form's own methods. savebmp() works from whatever picture the clipboard holds at the
 * click and keeps no state between calls. command3() goes straight to the error report.
 */
#include "testpscrn.h"
#include "core/globals.h"
#include "errors/messages.h"
#include "printscreen.h"
#include "store/error.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QSaveFile>

testpscrn::testpscrn(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("testpscrn"));
    setWindowTitle(QStringLiteral("Form1"));
    // The form is the component's parent and destroys it; it must exist before the Print button is
    // connected to it below.
    screenprint = new printscreen(this);

    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("print"));
    auto* save = new QPushButton(QStringLiteral("savebmp"), this);
    save->setObjectName(QStringLiteral("savebmp"));
    auto* three = new QPushButton(QStringLiteral("Command3"), this);
    three->setObjectName(QStringLiteral("command3"));
    auto* lay = new QHBoxLayout(this);
    lay->addWidget(print);
    lay->addWidget(save);
    lay->addWidget(three);

    connect(print, &QPushButton::clicked, screenprint, &printscreen::screencapture);
    connect(save, &QPushButton::clicked, this, &testpscrn::savebmp);
    connect(three, &QPushButton::clicked, this, &testpscrn::command3);
}

void testpscrn::savebmp()
{
    const QImage picture = QGuiApplication::clipboard()->image();
    // Leaving here, before the file is opened, also keeps an earlier mybmp.bmp.
    if (picture.isNull()) {
        messages::information(QStringLiteral("The clipboard holds no picture."), QStringLiteral("savebmp"));
        return;
    }
    // Written whole or not at all: a failed write leaves an older mybmp.bmp as it was.
    const QString path = globals::get().zzlocal + QStringLiteral("mybmp.bmp");
    // The path is joined without a separator, so zzlocal has to end in one.
    QSaveFile file(path);
    // The order matters: commit() puts the new file in place and is reached only when opening and
    // encoding succeeded. If either fails, the temporary data is dropped with the QSaveFile, and
    // all three failures share the report below.
    if (file.open(QIODevice::WriteOnly) && picture.save(&file, "BMP") && file.commit())
        return;
    store::report(store::error{store::err_denied,
                               QStringLiteral("File access is denied: %1 (%2).").arg(path, file.errorString()),
                               QStringLiteral("save the clipboard's picture to %1").arg(path), QString(), 0,
                               std::source_location::current()});
}

void testpscrn::command3()
{
    store::report(store::error{store::err_noclass, QStringLiteral("Class definition is not found: no automation class is installed."),
                               QStringLiteral("start an automation class"), QString(), 0,
                               std::source_location::current()});
}
