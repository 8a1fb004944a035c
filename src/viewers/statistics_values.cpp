// Scientific notation is built from the integer's own digits, so the
// rounding is decimal half up on every value, never the binary rounding of a
// double.
#include "viewers/statistics_values.h"

#include "engine/statistics.h"
#include "shared/date_format.h"
#include "shared/ini_file.h"
#include "shared/strings_utils.h"

#include <exception>

namespace {

// Both the longest count written out in full and the digits kept in scientific notation: 99999999
// stays a plain number, 100000000 becomes "1E8".
constexpr int kDigits = 8;

} // namespace

const std::array<TStatisticTab, 4> &StatisticTabs() {
  using K = TIniStatistic;
  // The order of tabs and bars here is the order on screen, as the window walks this table by
  // index. The second number picks the caption and is independent of the key, so files and folders
  // share captions: deleted and dirsdeleted both use 1.
  static const std::array<TStatisticTab, 4> tabs = {
      TStatisticTab{
          {{K::errors, 0}, {K::deleted, 1}, {K::copied, 2}, {K::moved, 3}, {K::archived, 4}},
          TStatisticValueKind::Count},
      TStatisticTab{
          {{K::dirscopied, 2}, {K::dirscreated, 5}, {K::dirsdeleted, 1}, {K::dirsmoved, 3}},
          TStatisticValueKind::Count},
      TStatisticTab{{{K::copiedsize, 2},
                     {K::deletedsize, 1},
                     {K::movedsize, 3},
                     {K::archivedsize, 4},
                     {K::backupedsize, 6}},
                    TStatisticValueKind::ByteSize},
      TStatisticTab{{{K::wpr, 7}, {K::emailssent, 8}, {K::filesbackuped, 9}},
                    TStatisticValueKind::Count}};
  return tabs;
}

QString StatisticCountText(qint64 Value, const TFormatSettings &Settings) {
  const bool negative = Value < 0;
  // Subtracting in unsigned arithmetic also gives the magnitude of the smallest qint64, whose
  // signed negation would overflow.
  const quint64 magnitude =
      negative ? quint64(0) - static_cast<quint64>(Value) : static_cast<quint64>(Value);
  QString digits = QString::number(magnitude);
  QString text;
  if (digits.size() <= kDigits) {
    text = FormatFloatN(static_cast<double>(Value), 0, Settings);
  } else {
    int exponent = static_cast<int>(digits.size()) - 1;
    QString mantissa = digits.left(kDigits);
    // The ninth digit decides: 123456789 keeps 12345678, the 9 rounds it up, and the text is
    // "1.2345679E8". With 123999995 the carry turns five nines to zeros and the 3 to 4, giving
    // "1.24E8".
    if (digits.at(kDigits) >= QLatin1Char('5')) {
      // Half up, carried through the nines.
      int i = kDigits - 1;
      while (i >= 0 && mantissa.at(i) == QLatin1Char('9'))
        mantissa[i--] = QLatin1Char('0');
      if (i >= 0) {
        mantissa[i] = QChar(mantissa.at(i).unicode() + 1);
      } else {
        // The digits were all nines: 999999995 leaves eight zeros here, becomes 10000000 and ends
        // as "1E9".
        mantissa.prepend(QLatin1Char('1'));
        mantissa.chop(1);
        ++exponent;
      }
    }
    // The first digit has to stay, even when nothing follows it.
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
      mantissa.chop(1);
    text = mantissa.left(1);
    if (mantissa.size() > 1)
      text += Settings.DecimalSeparator + mantissa.mid(1);
    text += QLatin1Char('E') + QString::number(exponent);
    if (negative)
      text.prepend(QLatin1Char('-'));
  }
  if (text.endsWith(QLatin1String(",00")))
    text.chop(3);
  return text;
}

QString StatisticValueText(qint64 Value, TStatisticValueKind Kind,
                           const TFormatSettings &Settings) {
  return Kind == TStatisticValueKind::ByteSize ? FormatByteSize(Value, 2, true, Settings)
                                               : StatisticCountText(Value, Settings);
}

QString StatisticBarLabel(const QString &Caption, const QString &ValueText) {
  // The window splits the label at this CR LF to set the value on its own line.
  return Caption + QStringLiteral("\r\n(") + ValueText + QLatin1Char(')');
}

std::array<qint64, EnumCount<TIniStatistic>()> ReadStatisticTotals() {
  std::array<qint64, EnumCount<TIniStatistic>()> totals{};
  try {
    const TMemIniFile ini(StatisticsFileName(), true);
    const QString section = IniSectionName(TIniSections::stats);
    for (int i = 0; i < EnumCount<TIniStatistic>(); ++i)
      totals[static_cast<size_t>(i)] =
          ini.ReadInt64(section, StatisticKey(static_cast<TIniStatistic>(i)), 0);
  } catch (const std::exception &) {
    // A failure halfway through the keys would leave a mix of read and unread totals, so the ones
    // already read are dropped too.
    totals.fill(0);
  }
  return totals;
}
