#pragma once
// Comma-separated rows with double-quoted fields (quotes doubled inside), as the shipped data
// files are written.
#include <QString>
#include <QStringList>
#include <vector>

std::vector<QStringList> parsecsv(const QString& text);
