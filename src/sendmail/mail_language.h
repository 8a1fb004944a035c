// The language of the mail sender's texts: its general-strings record and,
// when the settings window exists, the window's captions.
#pragma once

#include <QString>
#include <functional>

// Fills the mail sender's texts for Language (0 DE ... 4 RO) and translates
// the settings window when one has registered; an index outside 0 to 4
// changes nothing.
void ApplyMailSenderLanguage(int Language);
// The lower-case code of the language applied last ("en" before any).
QString MailLanguageCode();
// The settings window's caption table, installed while the window exists.
void SetMailSenderWindowTranslator(std::function<void()> Translate);
