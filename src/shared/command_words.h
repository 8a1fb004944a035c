// The words of a command line as every program of the suite reads them: a
// switch begins with the minus sign, and a value list runs up to the next
// word that begins with one. A word that begins with a character mistaken
// for it (a dash of formatted text) is a mistyped switch, never a value.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// The hyphens and dashes U+2010 to U+2015, the minus sign U+2212, and the
// small and full-width hyphen-minus U+FE63 and U+FF0D.
bool IsDashLike(QChar Character);

// What keeps a name (a profile's) from being given on a command line as the
// one value that names it: a leading minus sign or dash-like character (the
// word is read as a switch), a tab anywhere (a line handed on as text is
// split there; the store drops one at an end), or a blank at its start or
// end (the name is kept without it, and a line that gives it with it finds
// nothing). Any other space is a character of the name like a letter.
enum class TCommandLineNameFault { None, LeadingDash, EdgeBlank, Tab };
TCommandLineNameFault CommandLineNameFault(const QString &Name);

// The value that names the profiles Names (one or more, in their order) after
// "-runprofile" in a launcher's command line: the names joined by ", ", the
// list the main program reads a value as when it names no profile itself.
// A list that would begin with a dash begins with ", " instead, so the
// value is never read as a switch ("-x" is given as ", -x").
QString RunProfileValue(const QStringList &Names);
