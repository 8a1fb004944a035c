// The details rows. Dates use the program's format and its day names, never
// the system locale's, so the panel speaks the chosen language.
#include "app/profile_details.h"

#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/message_dialogs.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_format.h"
#include "shared/math_utils.h"
#include "shared/strings_utils.h"
#include "store/profile_data.h"

#include <cmath>

namespace {

QString YesNo(bool Value) {
  const auto texts = MessageDialogsButtons();
  return Value ? texts->Yes : texts->No;
}

QString DateText(TDateTime Value) {
  return DateTimeToStr(Value);
}

} // namespace

// Bits 0 to 6 are read and bit 7 is ignored. For example, Days = 21 has bits 0, 2 and 4 set, which
// pick the table entries 1, 3 and 5, so the English text is "Monday, Wednesday and Friday". Bit 6
// gives (6 + 1) % 7 = 0, the Sunday at the front of the table.
QString ExcludedDaysText(quint8 Days) {
  const auto tables = GeneralTables();
  QStringList names;
  // Bit 0 is Monday; the tables start their day names with Sunday.
  for (int bit = 0; bit < 7; ++bit)
    if (Days & (1u << bit))
      names << tables->LongDayNames[(bit + 1) % 7];
  if (names.isEmpty())
    return QStringLiteral("-");
  if (names.size() == 1)
    return names.front();
  // At least two names are left here, because the returns above took the cases of none and one.
  // Taking the last name off first keeps it out of the comma list.
  const QString last = names.takeLast();
  return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + GeneralStrings()->LogicalAnd +
         QLatin1Char(' ') + last;
}

// The number given to add picks the caption, not the place in the result. Row 2 is left out when
// none of its three conditions holds, and the later rows then stand one place before their caption
// number. Code that looks for a certain row must not count on its position.
QVector<TProfileListDetailsData> ProfileDetailsRows(const TProfileData &P) {
  const auto tables = GeneralTables();
  const auto general = GeneralStrings();
  const auto &caption = tables->ProfilePropertyCaptions;
  QVector<TProfileListDetailsData> rows;
  auto add = [&rows, &caption](int Index, const QString &Value, bool SizeNode = false) {
    rows.append({caption[Index], Value, SizeNode});
  };

  add(0, P.ProfileName());
  // A last run of zero or less means that the profile has not run yet.
  add(1, P.LastRun() > 0 ? DateText(P.LastRun()) : general->Never);
  // A deactivated profile does not run, whatever its schedule says.
  if (!P.IsActive())
    add(2, general->Deactivated);
  else if (P.IsAutomatedProfile())
    add(2, DateText(P.NextRun()));
  else if (P.IntervalMode() == imManual || P.IntervalMode() == imFilesChange)
    add(2, EnumListEntry(tables->IntervalModeNames, P.IntervalMode()));
  add(3, EnumListEntry(tables->ProfilePriorityNames, TProfilePriority(P.ProfilePriority)));
  add(4, P.AdvancedSetup ? general->SetupCustom : general->SetupExpress);
  add(5, P.SourceDirectory());
  // The flag marks this row, so it can be found without its position, which shifts when row 2 is
  // missing.
  add(6, QString(), true);
  // The row shows the folder derived from the source path when one of the two options is set, not
  // the bare stored destination. TransferSourceStructur wins when both are set.
  QString destination = P.DestinationDirectory();
  if (P.TransferSourceStructur)
    destination =
        TProfileData::GenerateTransferSrcStructurDir(P.DestinationDirectory(), P.SourceDirectory());
  else if (P.AppendSourcePath)
    destination =
        TProfileData::GenerateAppendSourcePathDir(P.DestinationDirectory(), P.SourceDirectory());
  add(7, destination);
  add(8, EnumListEntry(tables->ComparisonMethodNames, P.FileComparisonMode));
  add(9, YesNo(P.IncludeSubdirectories));
  QString interval = EnumListEntry(tables->IntervalModeNames, P.IntervalMode());
  // The run time is in seconds since midnight, while the formatter takes a fraction of a day:
  // 27000 / 86400.0 = 0.3125, which is 07:30. The divisor must stay a floating-point number, since
  // a whole-number division would turn each time of the day into 0.
  if (P.IntervalMode() == imOnceDay)
    interval += QStringLiteral(" (") +
                FormatDateTime(FormatSettings().LongTimeFormat, P.RunOnceADayTime() / 86400.0) +
                QLatin1Char(')');
  else if (P.IntervalMode() == imFilesChange)
    interval += QStringLiteral(" (") + QString::number(P.Interval()) + QLatin1Char(')');
  add(10, interval);
  QString mode = CopyModeDisplayName(P.CopyMode);
  if (P.SaveFileToFileList)
    mode += QStringLiteral(" (") + general->SaveFileListToFile + QLatin1Char(')');
  add(11, mode);
  // Start and stop are separate bits of one set, so the row can name both, one or, with "-",
  // neither.
  QStringList also;
  if (P.RunProfileOnStartStopSet & SetBit(rpStart))
    also << general->ProgramStartup;
  if (P.RunProfileOnStartStopSet & SetBit(rpStop))
    also << general->ProgramEnd;
  add(12, also.isEmpty() ? QStringLiteral("-") : also.join(QStringLiteral(", ")));
  add(13, ExcludedDaysText(P.ExcludeDays()));
  add(14, P.RizeroCount() > 0
              ? YesNo(true) + QStringLiteral(", ") + QString::number(P.RizeroCount())
              : YesNo(false));
  add(15, P.RizeroDirectory().isEmpty() ? QStringLiteral("-") : P.RizeroDirectory());
  add(16, YesNo(P.ShowPreview));
  add(17, P.Group);
  add(18, YesNo(P.UseUnbufferedFileCopy));
  add(19, YesNo(P.CopyFileAttributes));
  add(20, YesNo(P.CopySystemFiles));
  add(21, YesNo(P.CopyHiddenFiles));
  add(22, YesNo(P.CopyProtectedFiles));
  add(23, YesNo(P.TryToOverwriteProtectedFiles));
  add(24, YesNo(P.CopyEmptyFolders));
  // This row holds two answers. It borrows the captions of the source row (5) and the destination
  // row (7) as labels, so a change to those captions shows here too.
  add(25, caption[5] + QLatin1Char(' ') + YesNo(P.DeleteEmptyFoldersFromSource) +
              QStringLiteral(", ") + caption[7] + QLatin1Char(' ') +
              YesNo(P.DeleteEmptyFoldersFromDest));
  add(26, P.IgnoreFilesOlderThan ? DateText(P.IgnoreFilesOlderThanDate()) : QStringLiteral("-"));
  add(27, P.IgnoreFilesNewerThan ? DateText(P.IgnoreFilesNewerThanDate()) : QStringLiteral("-"));
  if (IsCompressMode(P.CopyMode)) {
    // Any archive type other than "7z", also an empty one, is shown as zip. The same test picks
    // which of the two stored compression methods is read.
    const bool sevenZip =
        P.CompressArchiveType().compare(QStringLiteral("7z"), Qt::CaseInsensitive) == 0;
    add(28, sevenZip ? QStringLiteral("7z") : QStringLiteral("zip"));
    add(29, sevenZip ? CompressionMethodText(EnumToName(P.CompressMethod7z), true)
                     : CompressionMethodText(EnumToName(P.CompressMethodZip), true));
    const qint64 split = TMathUtils::UnitsToBytes(
        P.CompressSplitSize(), static_cast<quint8>(P.CompressSplitSizeMultiplicator()));
    add(30, P.CompressSplitSize() > 0
                ? YesNo(true) + QStringLiteral(", ") + FormatByteSize(split, 2, true) +
                      QLatin1Char(' ') + general->Parts
                : YesNo(false));
  } else {
    // Without compression the three rows stay in the panel with a dash, so the set of rows does
    // not depend on the copy mode.
    add(28, QStringLiteral("-"));
    add(29, QStringLiteral("-"));
    add(30, QStringLiteral("-"));
  }
  return rows;
}

// There are four outcomes, tested in this order: a missing source gives the size 0, a cached size
// that must or may be used gives its text, an idle state asks for a measuring, and a measuring
// already under way gives an empty row without a second start.
TFolderSizeRow FolderSizeRow(const TFolderSizeInput &Input) {
  TFolderSizeRow row;
  if (!Input.SourceExists) {
    row.Text = FormatByteSize(0, 2, true);
    return row;
  }
  const auto general = GeneralStrings();
  const QString last =
      Input.LastCalculated <= 0 ? general->Never : DateTimeToStr(Input.LastCalculated);
  const QString cached = FormatByteSize(Input.CachedSize, 2, true) + QStringLiteral(" (") +
                         general->LastCalculated + general->SpaceColon + QLatin1Char(' ') + last +
                         QLatin1Char(')');
  // Times are in days, so a difference of 0.005 is 432 seconds and still fresh, while 0.01 is 864
  // seconds and too old. The absolute value matters when the clock was set back: a calculation
  // time far in the future would otherwise count as fresh until the clock caught up. A cached size
  // of 0 is not taken as fresh, however recent it is.
  const double age = (Input.Now - Input.LastCalculated) * 86400.0;
  const bool fresh = Input.CachedSize > 0 && std::fabs(age) < FolderSizeCacheSeconds;
  if (!Input.ProgramReady || !Input.MeasuringAllowed || fresh) {
    row.Text = cached;
    return row;
  }
  if (!Input.MeasuringRunning) {
    // Text stays empty for the measuring to fill, and the cached text travels along for the case
    // that it is stopped.
    row.StartMeasuring = true;
    row.DefaultText = cached;
  }
  return row;
}
