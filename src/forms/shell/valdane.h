#pragma once
// The about box "Valdane Systems": the maker, the program's version and a way to the maker's
// product page.
#include <QWidget>

class valdane : public QWidget {
    Q_OBJECT
public:
    explicit valdane(QWidget* parent = nullptr);

    // Hides the main window's logo and shows the box centred in the work area.
    static valdane* open();

    // The version shown: the program's own when ploomapp lies in the program folder, else "1.000".
    static QString version(const QString& programfolder);
    // The maker's product page.
    static QUrl productpage();
};
