// The head of the HTML pages the run reports and the mail report share: the
// same document type, style and encoding, so a report reads alike saved to
// disk and sent by mail.
#pragma once

#include <QString>
#include <QStringList>

// The lines from the document type to "<body>", for a page in the language
// LanguageCode with the title Title (already escaped as HTML text).
QStringList ReportPageHead(const QString &LanguageCode, const QString &Title);
