// General text helpers used by the token expansion, the log writers, the
// profile lists and the mail settings. They are pure functions on UTF-16
// text and keep no state (apart from LastErrorText, which consumes the
// thread's last system error).
#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "shared/format_settings.h"

// Flags of FastStringReplace; they combine as a small set.
constexpr int rfReplaceAll = 1;
constexpr int rfIgnoreCase = 2;

// Replaces the first (or with rfReplaceAll every) occurrence of OldPattern;
// occurrences do not overlap and an empty OldPattern has none. Ignoring case
// compares character by character, so lengths and positions never shift.
QString FastStringReplace(const QString &Source, const QString &OldPattern,
                          const QString &NewPattern, int Flags);

// A byte count in units of powers of 1024 ("1.00 MiB", "1 Mebibyte" style),
// with the decimal separator of Settings and the unit words of the language;
// a count below 1 KiB is whole bytes, without decimals.
QString FormatByteSize(qint64 Bytes, int Decimals, bool ShortUnits,
                       const TFormatSettings &Settings = FormatSettings());

// Whether the whole text (after trimming blanks) is one plain e-mail address.
// Linear in the length of the text; CR, LF, blanks, "," and ";" are refused.
bool IsValidEmailAddress(const QString &Address);

// Equal without regard to case, the answer QString::compare gives with
// Qt::CaseInsensitive; plain ASCII text is compared without the general
// folding. Names, keys and GUIDs are matched so many times at each start.
bool SameTextIgnoringCase(QStringView A, QStringView B);

class TStringsUtils {
public:
  // "a,b" -> "a, b": the parts as split, each put behind ", ", leading
  // commas dropped. A text without a comma comes back unchanged.
  static QString NormalizeCommaList(const QString &Source);
  // A display form of a path that fits MaxLength by replacing middle folders
  // with ".../"; paths with at most two separators stay as they are.
  static QString ShortenPathMiddle(const QString &Path, int MaxLength);
  // Prefix + " #" + code + ": " + system text + "." for the thread's last
  // error, which is then reset; "" when there is none.
  static QString LastErrorText(const QString &Prefix);
  // The first character upper-cased, the rest unchanged.
  static QString UpperFirstChar(const QString &S);
  // Every character upper-cased on its own, so the length and every position
  // stay as they were (a full mapping would turn "ß" into "SS").
  static QString UpperCasePerChar(const QString &S);
};
