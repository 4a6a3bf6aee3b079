#pragma once
// A date box: shows and takes month/day/year, two digits each with a four-digit year
// ("01/05/2008"). An empty box means no date.
#include <QDate>
#include <QLineEdit>

class datebox : public QLineEdit {
    Q_OBJECT
public:
    explicit datebox(QWidget* parent = nullptr);

    QDate date() const { return m_date; } // null when the box holds no date
    void setdate(QDate d);                // a null date empties the box

    // The box's text of a date, and back. parse() takes "mm/dd/yyyy" or "mm/dd/yy" (a two-digit
    // year in the hundred years up to twenty ahead of today); ok is false for anything else but
    // an empty text.
    static QString mdy(QDate d);
    static QDate parse(const QString& text, bool* ok = nullptr);

signals:
    void datechanged(QDate d);

private:
    void commit(); // when the user leaves the box or presses Enter

    QDate m_date;
};
