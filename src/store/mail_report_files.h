// The names of the report files the main program leaves in the settings
// folder for the mail sender. Both programs read the rule from here: the
// main program names a profile's report by it, and the mail sender attaches
// and deletes only files so named, whatever "settings.dat" lists (any
// process of the user can write that file).
#pragma once

#include <QString>

// The name of a profile's report without its number and extension: the
// words "Profile log for" of the current language, a blank and the profile's
// name. The name keeps every printable character of its script (a name in
// Cyrillic or Chinese is still the recipient's only clue which report is
// which); control characters, the nine characters \ / : * ? " < > | and the
// list separator "," are removed, and a long name is cut so that the file
// name stays within what a Linux file system takes.
QString MailReportBaseName(const QString &ProfileName);

// Whether Name (a file name without folder) is one the main program gives a
// report: "Profile log for" in one of the five languages, then nothing or a
// blank and more, then ".html".
bool IsMailReportFileName(const QString &Name);
