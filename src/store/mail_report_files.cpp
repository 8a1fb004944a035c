#include "store/mail_report_files.h"

#include "language/general_strings.h"
#include "language/text_source.h"
#include "store/cleanup_path.h"

#include <QStringList>

namespace {

// A file name has at most 255 bytes; the base leaves room for a number
// " (12345)" and ".html".
constexpr qsizetype kMaxBaseBytes = 240;

const QString kExtension = QStringLiteral(".html");

// "Profile log for" in every language: the main program may have written
// its reports in another language than the one the mail sender reads now.
const QStringList &ReportNamePrefixes() {
  static const QStringList prefixes = [] {
    QStringList texts;
    for (int language = 0; language < EnumCount<TLanguageList>(); ++language) {
      const std::shared_ptr<TTextSource> source = TTextSource::ForLanguage(language);
      if (!source)
        continue;
      TGeneralStrings record;
      record.Fill(*source);
      if (!record.ProfileLog.isEmpty() && !texts.contains(record.ProfileLog))
        texts << record.ProfileLog;
    }
    return texts;
  }();
  return prefixes;
}

} // namespace

QString MailReportBaseName(const QString &ProfileName) {
  QString name = TCleanupPathFunctions::ReplaceInvalidChars(
      TCleanupPathFunctions::RemoveControlChars(ProfileName), true);
  name.remove(QLatin1Char(','));
  QString base = (GeneralStrings()->ProfileLog + QLatin1Char(' ') + name.trimmed()).trimmed();
  // Whole characters (a surrogate pair stays together) while they fit.
  qsizetype bytes = 0;
  qsizetype end = 0;
  while (end < base.size()) {
    const char16_t unit = base.at(end).unicode();
    const bool pair =
        QChar::isHighSurrogate(unit) && end + 1 < base.size() && base.at(end + 1).isLowSurrogate();
    const qsizetype width = pair ? 4 : unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
    if (bytes + width > kMaxBaseBytes)
      break;
    bytes += width;
    end += pair ? 2 : 1;
  }
  base.truncate(end);
  return base.trimmed();
}

bool IsMailReportFileName(const QString &Name) {
  if (!Name.endsWith(kExtension) || Name.contains(QLatin1Char('/')))
    return false;
  const QString base = Name.chopped(kExtension.size());
  for (const QString &prefix : ReportNamePrefixes())
    if (base == prefix || base.startsWith(prefix + QLatin1Char(' ')))
      return true;
  return false;
}
