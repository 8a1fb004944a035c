// The help pages are HTML fragments with embedded images. Searching and
// highlighting must see only what the reader sees: the text between the
// tags, with character references decoded and blanks folded as a browser
// folds them. A hit never lies inside a tag, an attribute value or an
// embedded image, and highlighting wraps the page's own characters, so the
// markup and the text stay as written.
#pragma once

#include <QString>
#include <QStringList>

// Whether Term occurs, without regard to case, in the visible text of Html.
// An empty Term occurs nowhere.
bool HtmlTextContains(const QString &Html, const QString &Term);

// Html with every hit of Term in its visible text wrapped in
// <span class="highlight-frame">...</span>. A hit that crosses a tag is
// wrapped piece by piece, so the spans nest correctly. A Term that is blank
// changes nothing.
QString HighlightHtmlText(const QString &Html, const QString &Term);

// A page whose "#copy=" links carry a number each, and the visible text of
// each such link: the browser reports only a link's target, so the number
// leads back to the text that is to be copied.
struct TCopyLinks {
  QString Html;
  QStringList Texts;
};

// Every <a> whose href begins with "#copy=" gets the href "#copy=" + its
// index in Texts (from 0); other links stay as they are.
TCopyLinks NumberCopyLinks(const QString &Html);
