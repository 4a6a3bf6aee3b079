#pragma once
// Input masks as validators, so that a box takes only what its mask allows. A text mask is read
// place by place:
//   9  a digit            #  a digit, blank or sign      A  a letter
//   N  a letter or digit  X  any character              !  any character, upper-cased
// Any other character stands for itself: it is shown, put in for the user when the next typed
// character belongs after it, and left out of the stored value (strip).
// A mask that begins with "*" is a password mask: each "*" counts as "!", and apply() makes the
// box show a "*" for each character typed.
// A mask of 9s with at most one "." ("99", "99.9", "999.99") is a number mask: as many digits
// before and after the point as it has places, a leading "-" taking the place of one digit.
// Characters the mask has no room for are refused as they are typed; a box left shows its value
// in the mask's form ("5" becomes "5.0", a lone "." or an emptied box "0.0", "555" "(555) ").
//
// A character typed into a box takes the place of the one at the cursor, as an input mask types:
// the mask's own characters at the cursor are stepped over ("01/02/2027" typed over with 12152026
// from its start gives "12/15/2026"), and a character beyond the text's end is put in, the mask
// refusing it when it has no room. In a number the point is the mask's own character: a digit
// typed at it still goes into the whole part while that has room, a "." typed in the whole part
// ends it there. A selection that reaches the end of the text gives way to what is typed (Tab
// selects the whole text); a text's selection that does not is typed over from its start.
//
// Places and widths count characters: a character outside the Basic Multilingual Plane takes one
// place, never half of one. Control characters typed or pasted into a box are dropped.
#include <QValidator>

class QKeyEvent;
class QLineEdit;

class maskvalidator : public QValidator {
    Q_OBJECT
public:
    explicit maskvalidator(const QString& mask, QObject* parent = nullptr);

    QString mask() const { return m_mask; } // as given
    bool password() const { return m_password; }
    bool number() const { return m_number; }
    int length() const { return int(m_places.size()); } // characters the box may hold

    State validate(QString& input, int& pos) const override;
    // A number on its way ("-", ".") becomes the number it stands for.
    void fixup(QString& input) const override;

    // The typed characters without the mask's own: "(555) 010-4653" gives "5550104653".
    QString strip(const QString& shown) const;
    // The other way: stored characters set into the mask's places, trailing blanks dropped, with
    // the mask's own characters that follow, up to the next place to type: "5550104653" gives
    // "(555) 010-4653", "555" gives "(555) ".
    QString place(const QString& stored) const;
    // A box's text in the mask's form: numbers with all their decimals, text with the mask's own
    // characters that follow it.
    QString form(const QString& text) const;

    // Gives a box this mask: a validator of its own, the length, typing over the text as above,
    // for a password mask the echo, and the mask's form whenever the box is left.
    static maskvalidator* apply(QLineEdit* box, const QString& mask);

    // Text made fit for a box of width characters: control characters and lone surrogates are
    // dropped, and text that is too long loses the characters just before pos (those typed or
    // pasted last), as a box's length limit does. pos follows the text.
    static void fit(QString& input, int& pos, qsizetype width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where a character c typed with the cursor at pos goes: it takes the place of the replace
    // UTF-16 units of text from at (0: it is put in at at). What validate() then makes of the text
    // decides whether it is taken.
    struct typing {
        int at = 0;
        int replace = 0;
    };
    typing over(const QString& text, int pos, char32_t c) const;
    // A key typed into the box: true when it was dealt with here (taken or refused).
    bool typed(QLineEdit* box, const QKeyEvent* key) const;
    static bool literal(QChar m);
    static bool fits(QChar m, char32_t c);
    State validatenumber(const QString& input) const;

    QString m_mask;
    QString m_places; // the mask with a password's "*" read as "!"
    bool m_password = false;
    bool m_number = false;
    int m_whole = 0;    // number mask: places before the point
    int m_decimals = -1; // number mask: places after the point, -1 without a point
};

// A box without a mask that holds at most width characters (of any kind but control characters).
class widthvalidator : public QValidator {
    Q_OBJECT
public:
    explicit widthvalidator(int width, QObject* parent = nullptr) : QValidator(parent), m_width(width) {}
    int width() const { return m_width; }
    State validate(QString& input, int& pos) const override;
    static widthvalidator* apply(QLineEdit* box, int width);

private:
    int m_width;
};
