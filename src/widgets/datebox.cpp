/*
 * Keeps the last accepted date in m_date and reads the typed text when editing ends. commit()
 * passes the text through parse(); a date or an empty text goes on to setdate(), anything else is
 * replaced by the stored date and reported.
 */
#include "datebox.h"
#include "maskvalidator.h"
#include "errors/messages.h"

#include <QRegularExpression>

datebox::datebox(QWidget* parent) : QLineEdit(parent)
{
    maskvalidator::apply(this, QStringLiteral("99/99/9999"));
    connect(this, &QLineEdit::editingFinished, this, &datebox::commit);
}

QString datebox::mdy(QDate d) { return d.isValid() ? d.toString(QStringLiteral("MM/dd/yyyy")) : QString(); }

QDate datebox::parse(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    if (ok)
        *ok = t.isEmpty();
    static const QRegularExpression shape(QStringLiteral("^(\\d\\d)/(\\d\\d)/(\\d\\d|\\d\\d\\d\\d)$"));
    const auto m = shape.match(t);
    if (!m.hasMatch())
        return {};
    int year = m.captured(3).toInt();
    if (m.capturedLength(3) == 2) {
        const int now = QDate::currentDate().year();
        // In 2024, 44 stays 2044 but 45 becomes 1945; in 2090, 05 first gives 2005, which is not
        // above 2010, and so becomes 2105.
        year += now / 100 * 100;
        if (year > now + 20)
            year -= 100;
        else if (year <= now - 80)
            year += 100;
    }
    // 02/30/2008 fits the pattern but is no real date, so ok turns false here.
    const QDate d(year, m.captured(1).toInt(), m.captured(2).toInt());
    if (ok)
        *ok = d.isValid();
    return d;
}

void datebox::setdate(QDate d)
{
    if (!d.isValid())
        d = QDate();
    // Written even when the date is unchanged, so that a typed 01/05/08 is shown as 01/05/2008.
    setText(mdy(d));
    if (d == m_date)
        return;
    // Stored before the signal, so that a receiver calling date() gets the new date.
    m_date = d;
    emit datechanged(d);
}

void datebox::commit()
{
    bool ok = false;
    const QDate d = parse(text(), &ok);
    if (!ok) {
        // Copied first, because restoring the box overwrites what the message quotes.
        const QString typed = text();
        setText(mdy(m_date));
        messages::information(QStringLiteral("\"%1\" is not a date. Enter the date as month/day/year, for example %2.")
                                  .arg(typed, mdy(QDate::currentDate())),
                              QStringLiteral("Invalid date"));
        return;
    }
    setdate(d);
}
