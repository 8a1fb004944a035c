// The mail sender fills only its own two records: it shows no other texts of
// the suite besides the start-up's, which the start-up fills itself.
#include "sendmail/mail_language.h"

#include "language/sendmail_strings.h"
#include "language/text_source.h"

namespace {

QString AppliedLanguageCode = QStringLiteral("en");
std::function<void()> WindowTranslator;

} // namespace

void ApplyMailSenderLanguage(int Language) {
  const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(Language);
  if (!source)
    return;
  TTextRecordHolder<TMailSenderGeneralStrings>::Refill(*source);
  TTextRecordHolder<TSendMailMainFormStrings>::Refill(*source);
  AppliedLanguageCode = source->Code();
  if (WindowTranslator)
    WindowTranslator();
}

QString MailLanguageCode() {
  return AppliedLanguageCode;
}

void SetMailSenderWindowTranslator(std::function<void()> Translate) {
  WindowTranslator = std::move(Translate);
}
