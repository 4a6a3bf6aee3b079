#include "maskvalidator.h"

#include <QLineEdit>
#include <QRegularExpression>

maskvalidator::maskvalidator(const QString& mask, QObject* parent) : QValidator(parent), m_mask(mask), m_places(mask)
{
    if (mask.startsWith(QLatin1Char('*'))) {
        m_password = true;
        m_places.replace(QLatin1Char('*'), QLatin1Char('!'));
    }
    static const QRegularExpression numeric(QStringLiteral("^(9+)(\\.(9+))?$"));
    const auto m = numeric.match(m_places);
    if (m.hasMatch()) {
        m_number = true;
        m_whole = int(m.capturedLength(1));
        m_decimals = m.hasCaptured(3) ? int(m.capturedLength(3)) : -1;
    }
}

bool maskvalidator::literal(QChar m)
{
    switch (m.unicode()) {
    case '9':
    case '#':
    case 'A':
    case 'N':
    case 'X':
    case '!':
        return false;
    default:
        return true;
    }
}

bool maskvalidator::fits(QChar m, QChar c)
{
    switch (m.unicode()) {
    case '9':
        return c.isDigit();
    case '#':
        return c.isDigit() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('+');
    case 'A':
        return c.isLetter();
    case 'N':
        return c.isLetterOrNumber();
    default:
        return c.isPrint();
    }
}

QValidator::State maskvalidator::validatenumber(const QString& input) const
{
    const QString t = input.trimmed();
    int i = 0;
    int whole = 0;
    if (t.startsWith(QLatin1Char('-'))) {
        ++i;
        ++whole;
    }
    bool digits = false;
    for (; i < t.size() && t[i].isDigit(); ++i, ++whole)
        digits = true;
    if (whole > m_whole)
        return Invalid;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        if (m_decimals < 0)
            return Invalid;
        int decimals = 0;
        for (++i; i < t.size() && t[i].isDigit(); ++i, ++decimals)
            digits = true;
        if (decimals > m_decimals)
            return Invalid;
    }
    if (i < t.size())
        return Invalid;
    // A lone sign or point is on its way to a number.
    return digits || t.isEmpty() ? Acceptable : Intermediate;
}

QValidator::State maskvalidator::validate(QString& input, int& pos) const
{
    if (m_number)
        return validatenumber(input);
    QString out;
    int cursor = -1;
    int m = 0;
    for (int i = 0; i < input.size(); ++i) {
        if (i == pos)
            cursor = int(out.size());
        const QChar c = input[i];
        // The mask's own characters are put in before a character that belongs after them.
        while (m < m_places.size() && literal(m_places[m]) && c != m_places[m])
            out += m_places[m++];
        if (m >= m_places.size())
            return Invalid;
        if (!literal(m_places[m]) && !fits(m_places[m], c))
            return Invalid;
        out += m_places[m] == QLatin1Char('!') ? c.toUpper() : c;
        ++m;
    }
    pos = cursor < 0 ? int(out.size()) : cursor;
    input = out;
    return Acceptable;
}

QString maskvalidator::strip(const QString& shown) const
{
    if (m_number)
        return shown;
    QString out;
    for (int i = 0; i < shown.size() && i < m_places.size(); ++i)
        if (!literal(m_places[i]))
            out += shown[i];
    return out;
}

QString maskvalidator::place(const QString& stored) const
{
    QString rest = stored;
    while (rest.endsWith(QLatin1Char(' ')))
        rest.chop(1);
    if (m_number)
        return rest;
    QString out;
    int next = 0;
    int m = 0;
    for (; m < m_places.size() && next < rest.size(); ++m)
        out += literal(m_places[m]) ? m_places[m] : rest[next++];
    if (!out.isEmpty())
        for (; m < m_places.size() && literal(m_places[m]); ++m)
            out += m_places[m];
    return out;
}

QString maskvalidator::form(const QString& text) const
{
    if (!m_number) {
        // The text stands place by place in the mask (validate saw to it); the mask's own
        // characters that follow the last one typed are put in.
        QString out = text;
        if (!out.isEmpty())
            for (qsizetype m = out.size(); m < m_places.size() && literal(m_places[m]); ++m)
                out += m_places[m];
        return out;
    }
    // What the number mask let through is a number already, or on its way to 0.
    double v = text.trimmed().toDouble();
    if (v == 0)
        v = 0; // no "-0.0"
    return m_decimals < 0 ? QString::number(qint64(v)) : QString::number(v, 'f', m_decimals);
}

void maskvalidator::fixup(QString& input) const
{
    if (m_number)
        input = form(input);
}

maskvalidator* maskvalidator::apply(QLineEdit* box, const QString& mask)
{
    auto* v = new maskvalidator(mask, box);
    box->setValidator(v);
    box->setMaxLength(v->length());
    // Connected first, so that whoever stores the box on leaving reads it in the mask's form.
    QObject::connect(box, &QLineEdit::editingFinished, v, [box, v] {
        const QString shown = v->form(box->text());
        if (shown != box->text())
            box->setText(shown);
    });
    if (v->password()) {
        box->setEchoMode(QLineEdit::Password);
        box->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    }
    return v;
}
