// The fill of the icon-pack and run-before/after texts.
#include "language/icon_pack_strings.h"

KV_TEXT_RECORD_FILL(TIconPackTitles)
KV_TEXT_RECORD_FILL(TIconPackDescriptions)
KV_TEXT_RECORD_FILL(TRunBeforeAfterStrings)

void TIconPackTitles::BuildTexts() {}
void TIconPackDescriptions::BuildTexts() {}
void TRunBeforeAfterStrings::BuildTexts() {}

QString RunBeforeAfterOptionHint(int Option) {
  const auto texts = RunBeforeAfterStrings();
  if (Option < 0 || Option >= int(texts->RunBeforeAfterOptionHints.size()))
    return QString();
  QString hint = texts->RunBeforeAfterOptionHints[Option] + QLatin1Char(' ');
  if (Option == 4) {
    QStringList names;
    for (const QString &name : texts->ShowCommandArray)
      names << name;
    hint += names.join(QStringLiteral(", "));
  }
  return hint;
}
