#include "maskvalidator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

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

bool maskvalidator::fits(QChar m, char32_t c)
{
    switch (m.unicode()) {
    case '9':
        return QChar::isDigit(c);
    case '#':
        return QChar::isDigit(c) || c == ' ' || c == '-' || c == '+';
    case 'A':
        return QChar::isLetter(c);
    case 'N':
        return QChar::isLetterOrNumber(c);
    default:
        return QChar::isPrint(c);
    }
}

namespace {

// Whether a surrogate pair starts at i.
bool pairat(const QString& s, qsizetype i)
{
    return i + 1 < s.size() && s[i].isHighSurrogate() && s[i + 1].isLowSurrogate();
}

// The character at i (a pair read as one) and how many units it takes.
char32_t charat(const QString& s, qsizetype i, int* units)
{
    if (pairat(s, i)) {
        *units = 2;
        return QChar::surrogateToUcs4(s[i], s[i + 1]);
    }
    *units = 1;
    return s[i].unicode();
}

void append(QString& out, char32_t c) { out += QString::fromUcs4(&c, 1); }

} // namespace

void maskvalidator::fit(QString& input, int& pos, qsizetype width)
{
    QString out;
    out.reserve(input.size());
    int cursor = -1;
    qsizetype count = 0;
    for (qsizetype i = 0; i < input.size();) {
        if (i >= pos && cursor < 0)
            cursor = int(out.size());
        int units = 1;
        const char32_t c = charat(input, i, &units);
        if (!(units == 1 && QChar::isSurrogate(c)) && QChar::category(c) != QChar::Other_Control) {
            out += QStringView(input).mid(i, units);
            ++count;
        }
        i += units;
    }
    if (cursor < 0)
        cursor = int(out.size());
    // Too long: what came last, just before the cursor, goes; from the end when nothing is before it.
    for (; count > width; --count) {
        qsizetype at = cursor > 0 ? cursor : out.size();
        const int units = at >= 2 && pairat(out, at - 2) ? 2 : 1;
        out.remove(at - units, units);
        if (cursor > 0)
            cursor -= units;
    }
    input = out;
    pos = cursor;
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
    fit(input, pos, m_number ? input.size() : m_places.size());
    if (m_number)
        return validatenumber(input);
    QString out;
    int cursor = -1;
    int m = 0;
    for (qsizetype i = 0; i < input.size();) {
        if (i >= pos && cursor < 0)
            cursor = int(out.size());
        int units = 1;
        const char32_t c = charat(input, i, &units);
        i += units;
        // The mask's own characters are put in before a character that belongs after them.
        while (m < m_places.size() && literal(m_places[m]) && c != m_places[m].unicode())
            out += m_places[m++];
        if (m >= m_places.size())
            return Invalid;
        if (!literal(m_places[m]) && !fits(m_places[m], c))
            return Invalid;
        append(out, m_places[m] == QLatin1Char('!') ? QChar::toUpper(c) : c);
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
    int units = 1;
    for (qsizetype i = 0, m = 0; i < shown.size() && m < m_places.size(); i += units, ++m) {
        const char32_t c = charat(shown, i, &units);
        if (!literal(m_places[m]))
            append(out, c);
    }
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
    qsizetype next = 0;
    qsizetype m = 0;
    for (; m < m_places.size() && next < rest.size(); ++m) {
        if (literal(m_places[m])) {
            out += m_places[m];
            continue;
        }
        int units = 1;
        append(out, charat(rest, next, &units));
        next += units;
    }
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
        qsizetype m = 0;
        int units = 1;
        for (qsizetype i = 0; i < text.size(); i += units, ++m)
            charat(text, i, &units);
        if (!out.isEmpty())
            for (; m < m_places.size() && literal(m_places[m]); ++m)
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

maskvalidator::typing maskvalidator::over(const QString& text, int pos, char32_t c) const
{
    pos = std::clamp(pos, 0, int(text.size()));
    if (pos == text.size())
        return {pos, 0};
    if (m_number) {
        // What the number mask let through is plain ASCII: one unit a character.
        const int point = int(text.indexOf(QLatin1Char('.')));
        if (c == '.')
            return point >= pos ? typing{pos, point - pos + 1} : typing{pos, point < 0 ? 0 : 1};
        if (pos != point)
            return {pos, 1};
        if (point < m_whole) // the sign counts as a digit, as validate() counts it
            return {pos, 0};
        ++pos;
        return {pos, pos < text.size() ? 1 : 0};
    }
    // The text stands place by place in the mask (validate() saw to it).
    qsizetype i = 0;
    qsizetype m = 0;
    int units = 1;
    for (; i < pos; i += units, ++m)
        charat(text, i, &units);
    for (; i < text.size() && m < m_places.size() && literal(m_places[m]); ++i, ++m)
        if (c == m_places[m].unicode())
            return {int(i), 1}; // typed itself: the cursor only passes it
    if (i >= text.size())
        return {int(i), 0};
    charat(text, i, &units);
    return {int(i), units};
}

bool maskvalidator::typed(QLineEdit* box, const QKeyEvent* key) const
{
    if (box->isReadOnly())
        return false;
    // As a line edit tells typed text from shortcuts: Ctrl alone or with Shift is no typing.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QString t = key->text();
    if (t.isEmpty())
        return false;
    int units = 1;
    const char32_t c = charat(t, 0, &units);
    if (units != t.size() || !QChar::isPrint(c))
        return false; // the box's own handling, the validator dropping what it must
    const QString text = box->text();
    int pos = box->cursorPosition();
    if (box->hasSelectedText()) {
        if (m_number || box->selectionEnd() >= text.size())
            return false; // the selection gives way to what is typed
        pos = box->selectionStart();
    }
    const typing o = over(text, pos, c);
    QString after = text;
    after.replace(o.at, o.replace, t);
    int cursor = o.at + int(t.size());
    if (validate(after, cursor) == Invalid)
        return true; // refused: the box stays as it is
    if (after == text) {
        // The same character again, the mask's own stepped over, or no room: only the cursor moves.
        box->setCursorPosition(cursor);
        return true;
    }
    // Through the box's own editing, so that it is undone and signalled as typing is.
    if (o.replace > 0)
        box->setSelection(o.at, o.replace);
    else
        box->setCursorPosition(o.at);
    box->insert(t);
    return true;
}

bool maskvalidator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        if (auto* box = qobject_cast<QLineEdit*>(watched); box && box->validator() == this)
            return typed(box, static_cast<const QKeyEvent*>(event));
    return QValidator::eventFilter(watched, event);
}

maskvalidator* maskvalidator::apply(QLineEdit* box, const QString& mask)
{
    auto* v = new maskvalidator(mask, box);
    box->setValidator(v);
    box->installEventFilter(v);
    // A place may take two UTF-16 units; the validator counts characters.
    box->setMaxLength(2 * v->length());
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

QValidator::State widthvalidator::validate(QString& input, int& pos) const
{
    maskvalidator::fit(input, pos, m_width);
    return Acceptable;
}

widthvalidator* widthvalidator::apply(QLineEdit* box, int width)
{
    auto* v = new widthvalidator(width, box);
    box->setValidator(v);
    box->setMaxLength(2 * width);
    return v;
}
