/*
 * Splits CSV text into rows of fields in one pass over the characters, with a single flag telling
 * whether the position is inside quotes.
 */
#include "csv.h"

std::vector<QStringList> parsecsv(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList cur;
    QString fieldtext;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote inside quotes yields one quote character: "a""b" gives a"b.
                // Skipping the second one keeps it from closing the field.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    fieldtext += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                fieldtext += c;
            }
        } else if (c == u'"') {
            quoted = true;
            any = true;
        } else if (c == u',') {
            cur << fieldtext;
            fieldtext.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            // A blank line adds no row, but a line holding only "" gives one empty field, since
            // the quote set the flag.
            if (any || !fieldtext.isEmpty()) {
                cur << fieldtext;
                rows.push_back(cur);
            }
            cur.clear();
            fieldtext.clear();
            any = false;
        } else {
            fieldtext += c;
            any = true;
        }
    }
    if (any || !fieldtext.isEmpty()) {
        cur << fieldtext;
        rows.push_back(cur);
    }
    return rows;
}
