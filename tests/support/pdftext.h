#pragma once
// Printed reports in tests: a layout is written to PDF and its text read back, page by page.
#include "reports/runner.h"

#include <QRectF>
#include <QStringList>
#include <vector>

namespace fixture {

// The text of every page of a PDF file (Qt PDF); empty when the file cannot be read.
QStringList pdftext(const QString& path);

// One character of a page's text and the box its glyph takes on the page (points from the top
// left). A reader gives each letter of a ligature the ligature's box; blanks and line ends it
// makes up have an empty box.
struct pdfchar {
    QChar c;
    QRectF box;
};
using pdfpage = std::vector<pdfchar>;

// Every character of every page of a PDF file; empty when the file cannot be read.
std::vector<pdfpage> pdfchars(const QString& path);
// The same of a layout written to a PDF file in a temporary folder.
std::vector<pdfpage> printedchars(const reports::layout& l);

// The layout written to a PDF file in a temporary folder and read back; empty when it could not
// be written. Words keep their order within a line; lines are joined by "\n".
QStringList printed(const reports::layout& l);

// While it lives, reports::preview() shows no dialog: the layout is written to PDF and read back
// here instead, and preview() returns answer (whether the user printed).
class printcapture {
public:
    explicit printcapture(bool answer = true);
    ~printcapture();
    printcapture(const printcapture&) = delete;
    printcapture& operator=(const printcapture&) = delete;

    bool answer;
    int previews = 0;  // layouts previewed so far
    QString layout;    // the name of the last one
    QStringList pages; // its text, page by page
};

} // namespace fixture
