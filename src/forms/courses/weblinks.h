#pragma once
// The web addresses the course lookup opens: a course's own web site and the map service's
// driving directions.
#include "store/tableset.h"

#include <QUrl>
#include <optional>

namespace weblinks {

// Where directions start: a city, state and ZIP code.
struct origin {
    QString city, state, zip;
};

// The map service's directions page from origin to the course's address. Every value is
// percent-encoded (a blank in a city is "%20"); the address line keeps "+" between its words.
QUrl directions(const QString& host, const origin& from, const store::row& course);

// A course's web site as an http or https address; one typed without a scheme is taken as
// http. Empty when the text is empty or names anything else (a file, a script, no host).
std::optional<QUrl> website(const QString& text);

} // namespace weblinks
