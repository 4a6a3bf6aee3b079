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
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        pages << t;
    }
    return pages;
}

QStringList printed(const reports::layout& l)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    if (!reports::writepdf(l, path))
        return {};
    return pdftext(path);
}

printcapture::printcapture(bool a) : answer(a)
{
    reports::setpreviewhook([this](const reports::layout& l) {
        ++previews;
        layout = l.name();
        pages = printed(l);
        return answer;
    });
}

printcapture::~printcapture() { reports::setpreviewhook({}); }

} // namespace fixture
