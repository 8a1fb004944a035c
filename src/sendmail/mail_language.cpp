// Keeps the language code the report's html element names.
#include "sendmail/mail_language.h"

namespace {

QString LanguageCode = QStringLiteral("en");
std::function<void()> WindowTranslator;

} // namespace

void ApplyMailSenderLanguage(int Language) {
  static const char *const codes[] = {"de", "en", "fr", "it", "ro"};
  if (Language < 0 || Language > 4)
    return;
  LanguageCode = QString::fromLatin1(codes[Language]);
  if (WindowTranslator)
    WindowTranslator();
}

QString MailLanguageCode() {
  return LanguageCode;
}

void SetMailSenderWindowTranslator(std::function<void()> Translate) {
  WindowTranslator = std::move(Translate);
}
