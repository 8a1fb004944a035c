/*
 * Builds the unchanging opening of an XHTML page as a list of lines that stops at the open body
 * tag, so whoever uses it must add the content and the closing tags.
 */
#include "shared/report_page.h"

QStringList ReportPageHead(const QString &LanguageCode, const QString &Title) {
  // One arg() call fills both places of %1. LanguageCode goes in unescaped.
  return {
      QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                     "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"),
      QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"%1\" lang=\"%1\">")
          .arg(LanguageCode),
      QStringLiteral("<head>"),
      QStringLiteral(" <style type=\"text/css\">"),
      QStringLiteral("  <!--"),
      QStringLiteral("   body { font-size: 12pt; font-family: Tahoma; }"),
      QStringLiteral("  -->"),
      QStringLiteral(" </style>"),
      QStringLiteral(" <meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\" />"),
      QStringLiteral(" <title>") + Title + QStringLiteral("</title>"),
      QStringLiteral("</head>"),
      QStringLiteral("<body>")};
}
