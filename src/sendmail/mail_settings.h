// The mail sender's settings: the section "mail" of "settings.dat" in the
// global TEmailNotificationOptions record and the language of its texts.
// A load never writes; a save re-reads the file and changes only the eleven
// notification keys (or, once a report was taken, the four report keys), so
// keys the main program wrote meanwhile survive.
#pragma once

#include "shared/diff_variables.h"

#include <QString>

// The language of the mail sender's texts, from "settings"/"language".
extern TLanguageList MailLanguage;
// The theme of the settings window, from "settings"/"darktheme".
extern bool MailDarkTheme;

// Reads the language, the theme, the scrambler key and every key of the section "mail"
// (missing file or section: the defaults) into EmailNotificationOptions, and
// applies the main program's date format to the mail sender's log lines.
void LoadMailSettings();
// Writes the notification keys of EmailNotificationOptions into
// "settings.dat"; nothing in read-only mode. True when the file was saved.
bool SaveMailSettings();
// Report mode, once the report was read: empties the four report keys in
// "settings.dat" unless they describe another report by now (the main
// program keeps them until the mail sender has taken them). True when saved.
bool TakeMailReportKeys();

// The mail sender scrambles with the settings' key and 0 to 5 filler
// characters; a blank text gives "".
QString ScrambleMailSetting(const QString &Plain);
// The plain text; "" for an empty or unreadable value.
QString UnscrambleMailSetting(const QString &Scrambled);
