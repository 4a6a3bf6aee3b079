/*
 * Reads PDF files back as plain text or as characters with boxes, and does the same for report
 * layouts by way of a temporary file. readprinted() writes the layout and hands the path to
 * pdftext() or pdfchars(). printcapture hooks that route into the preview, so a previewed layout
 * ends up in its fields.
 */
#include "pdftext.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QTemporaryDir>

namespace fixture {

QStringList pdftext(const QString& path)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    for (int i = 0; i < doc.pageCount(); ++i) {
        QString t = doc.getAllText(i).text();
        // Pairs must go first: replacing single carriage returns first would turn one "\r\n" into
        // two line ends.
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        pages << t;
    }
    return pages;
}

std::vector<pdfpage> pdfchars(const QString& path)
{
    QPdfDocument doc;
    if (doc.load(path) != QPdfDocument::Error::None)
        return {};
    std::vector<pdfpage> pages;
    for (int i = 0; i < doc.pageCount(); ++i) {
        // The text stays raw here, unlike in pdftext(), because at has to match the document's own
        // character indexes.
        const QString t = doc.getAllText(i).text();
        pdfpage page;
        for (int at = 0; at < t.size(); ++at) {
            const QRectF box = doc.getSelectionAtIndex(i, at, 1).boundingRectangle();
            page.push_back({t[at], box.isEmpty() ? QRectF() : box});
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

namespace {

// The layout written to a PDF file in a temporary folder, and what read makes of the file.
template <class R> R readprinted(const reports::layout& l, R (*read)(const QString&))
{
    // The folder is deleted on return, so read must hand back finished data that no longer needs
    // the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    if (!reports::writepdf(l, path))
        return {};
    return read(path);
}

} // namespace

std::vector<pdfpage> printedchars(const reports::layout& l) { return readprinted(l, &pdfchars); }

QStringList printed(const reports::layout& l) { return readprinted(l, &pdftext); }

printcapture::printcapture(bool a) : answer(a)
{
    reports::setpreviewhook([this](const reports::layout& l) {
        ++previews;
        layout = l.name();
        pages = printed(l);
        // Read at preview time, so a test may change answer between two previews.
        return answer;
    });
}

printcapture::~printcapture() { reports::setpreviewhook({}); }

} // namespace fixture
