// The fill of the icon-pack and run-before/after texts.
#include "language/icon_pack_strings.h"

// Fills three text records and builds an option row's hint from the current run-before/after
// record.
KV_TEXT_RECORD_FILL_PLAIN(TIconPackTitles)
KV_TEXT_RECORD_FILL_PLAIN(TIconPackDescriptions)
KV_TEXT_RECORD_FILL_PLAIN(TRunBeforeAfterStrings)

QString RunBeforeAfterOptionHint(int Option) {
  const auto texts = RunBeforeAfterStrings();
  // Six hints: -1 or 6 gives an empty string.
  if (Option < 0 || Option >= int(texts->RunBeforeAfterOptionHints.size()))
    return QString();
  QString hint = texts->RunBeforeAfterOptionHints[Option] + QLatin1Char(' ');
  if (Option == 4) {
    QStringList names;
    for (const QString &name : texts->ShowCommandArray)
      names << name;
    // In English: "Possible values: normal, minimised, maximised".
    hint += names.join(QStringLiteral(", "));
  }
  return hint;
}
