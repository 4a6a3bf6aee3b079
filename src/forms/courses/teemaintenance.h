#pragma once
// teemaintenance, "Tee Maintenance": one tee's ratings and slopes and its 18 holes. Unlike the
// course form it stores only on "Save".
#include "teedata.h"

#include <QWidget>
#include <array>
#include <memory>

class QLineEdit;
class QPushButton;
class coursehole;

class teemaintenance : public QWidget {
    Q_OBJECT
public:
    // Built from the tee open() read; works in set, which it closes with itself. The tee is named
    // by course id, configuration (20 blanks for none) and colour. The form has one mode, "E".
    teemaintenance(std::unique_ptr<store::tableset> set, const teedata::teekey& key, const teedata::tee& tee,
                   const QString& coursename, bool viewonly, QWidget* parent = nullptr);
    // Reads the tee and opens its form in the work area (opener gets the activation back when it
    // closes); null when the store failed.
    static teemaintenance* open(const teedata::teekey& key, const QString& coursename, QWidget* opener = nullptr);

    const QString cfig;
    bool viewonly() const { return m_viewonly; }

public slots:
    void save();
    void exitform();

signals:
    // The form closes, after "Save" or without it: what shows the tee reads it again.
    void closed();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* box(const QString& name, const QString& text, int width, bool readonly);

    std::unique_ptr<store::tableset> m_own;
    store::tableset& m_set;
    teedata::teekey m_key;
    teedata::tee m_tee;
    bool m_viewonly = false;
    QLineEdit* m_rating = nullptr;
    QLineEdit* m_slope = nullptr;
    QLineEdit* m_wrating = nullptr;
    QLineEdit* m_wslope = nullptr;
    std::array<coursehole*, 18> m_holes{};
    QPushButton* m_save = nullptr;
};
