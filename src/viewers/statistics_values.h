// What the statistics window shows, without widgets: the four tabs and their
// bars (a key of "statistics.dat" and a caption of the language's statistic
// captions each), the value texts under the bars and the reading of the file.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/format_settings.h"

#include <QList>
#include <QString>

#include <array>

enum class TStatisticValueKind { Count, ByteSize };

struct TStatisticBar {
  TIniStatistic Key;
  // Index into TGeneralStrings.StatisticArray.
  int Caption;
};

struct TStatisticTab {
  QList<TStatisticBar> Bars;
  TStatisticValueKind Kind;
};

// Files, folders, amounts of data, miscellaneous.
const std::array<TStatisticTab, 4> &StatisticTabs();

// A count: up to 8 integer digits in number format (thousands separators, no
// decimals); more digits in scientific notation with at most 8 significant
// digits, rounded half up, the decimal separator of Settings, "E" and the
// exponent without sign or leading zeros ("1.2345679E8"); a trailing ",00"
// cut off.
QString StatisticCountText(qint64 Value, const TFormatSettings &Settings = FormatSettings());
// A count or a byte size (two decimals, short units).
QString StatisticValueText(qint64 Value, TStatisticValueKind Kind,
                           const TFormatSettings &Settings = FormatSettings());
// The caption, CR LF and the value text in parentheses.
QString StatisticBarLabel(const QString &Caption, const QString &ValueText);

// The totals of "statistics.dat" by key ordinal; a missing file or key, or a
// value that is no number, reads 0.
std::array<qint64, EnumCount<TIniStatistic>()> ReadStatisticTotals();
