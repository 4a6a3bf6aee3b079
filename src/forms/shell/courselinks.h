#pragma once
// "Local Course Links - Welcome!": eight courses near the golfer, each a picture that opens the
// course's web page (tee times, the course's site) in the browser.
#include <QUrl>
#include <QWidget>
#include <vector>

class courselinks : public QWidget {
    Q_OBJECT
public:
    // One course of the page; the list comes with the installation.
    struct entry {
        const char* picture; // under :/images/
        QString tooltip;
        QUrl address;
    };
    static const std::vector<entry>& entries();

    explicit courselinks(QWidget* parent = nullptr);

    static courselinks* open();
};
