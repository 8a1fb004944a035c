#include "shared/command_words.h"

#include "shared/diff_variables.h"

bool IsDashLike(QChar Character) {
  const char16_t c = Character.unicode();
  return (c >= 0x2010 && c <= 0x2015) || c == 0x2212 || c == 0xFE63 || c == 0xFF0D;
}

QString RunProfileValue(const QStringList &Names) {
  const QString separator = QStringLiteral(", ");
  const QString value = Names.join(separator);
  if (value.startsWith(DiffVariables::SwitchPrefix) ||
      (!value.isEmpty() && IsDashLike(value.front())))
    return separator + value;
  return value;
}

TCommandLineNameFault CommandLineNameFault(const QString &Name) {
  if (Name.isEmpty())
    return TCommandLineNameFault::None;
  if (Name.startsWith(DiffVariables::SwitchPrefix) || IsDashLike(Name.front()))
    return TCommandLineNameFault::LeadingDash;
  // The store trims a name of blanks and tabs at its ends, and of nothing
  // else: another space there (a no-break space) stays, and a line carries it.
  if (Name.contains(QLatin1Char('\t')))
    return TCommandLineNameFault::Tab;
  if (Name.front() == QLatin1Char(' ') || Name.back() == QLatin1Char(' '))
    return TCommandLineNameFault::EdgeBlank;
  return TCommandLineNameFault::None;
}
