// A run's block in the run log: its START and END markers, the start line
// and the summary with the run's figures.
#include "engine/run_log.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/run_log_parts.h"
#include "language/general_strings.h"
#include "shared/date_format.h"
#include "shared/date_time_utils.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

const QString kLabelColour = QStringLiteral("FFDD81");
const QString kSummaryColour = QStringLiteral("FAEFA1");

// The run's block: number and date of its markers. The number is 255 outside
// a run.
struct TRunBlock {
  quint8 Number = 255;
  QString Date;
  QString GUID;
  // The index of the block's first line in its list: a profile's report
  // holds its own block, not those of the profiles the queue ran before it.
  int FirstLine = 0;
  // BeginProfileLog switched logging off for a profile without a log; the
  // level in force before is put back at the end.
  bool LoggingSwitchedOff = false;
  TEventLogging SavedLevel = elLogEverything;
};
TRunBlock RunBlock;

QString Marker(const QString &Head) {
  return QStringLiteral("<!-- %1 %2 \"%3\" #%4 -->")
      .arg(Head, RunBlock.Date, RunBlock.GUID, QString::number(RunBlock.Number));
}

QString Label(const QString &Colour, const QString &Text, const QString &Name) {
  return QStringLiteral("<span style=\"background-color:#%1;\"><b>%2</b></span>: %3")
      .arg(Colour, Text, Name);
}

// The speed part of the summary, or the compression ratio of an archive run.
QString SpeedPart(const TProfileData &Profile, const TCopyProcessVars &Figures) {
  const TCopyProcessVars &v = Figures;
  const auto texts = GeneralStrings();
  const double ratio = v.iArchiveCompressionRatio.load();
  if (v.iCopyCnt >= 1 && ratio == 0) {
    if (Profile.SaveFileToFileList)
      return QString();
    qint64 paused = v.iPausedTime / 40;
    if (paused < 0)
      paused = 0;
    qint64 duration = v.iProcessFinished - paused - v.iProcessStarted;
    if (duration < 1)
      duration = 1;
    QString part = QStringLiteral(", ~ <b>%1</b> / %2")
                       .arg(FormatByteSize(v.iBytesCopied / duration, 2, true), texts->Second);
    const double perSecond =
        TGenFunctions::RoundTo(static_cast<double>(v.iCopyCnt) / static_cast<double>(duration), 2);
    if (perSecond > 0)
      part +=
          QStringLiteral(" [~ <b>%1</b> %2]").arg(FormatFloatF(perSecond, 2), texts->FilesPlural);
    return part;
  }
  if (ratio < 0)
    return QStringLiteral(", ~ <b>%1</b> / %2 [~ <b>%3</b> %4]")
        .arg(FormatByteSize(0, 0, true), texts->Second, FormatFloatF(0, 2), texts->FilesPlural);
  if (ratio > 0) {
    QString shown = QString::number(std::min(ratio, 100.0), 'g', 15);
    shown.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    return QStringLiteral(", %1%2 <b>%3%4</b>")
        .arg(texts->CompressionRatio, texts->SpaceColon, shown, texts->PercentColon);
  }
  return QString();
}

// The summary line of a block: its processed files, errors and notes, and
// the speed part.
QString SummaryLine(const QString &Count, qint64 Errors, qint64 Advices, const QString &Speed) {
  const auto texts = GeneralStrings();
  const QString summary =
      QStringLiteral("%1%2 <b>%3</b>, %4%2 <b>%5</b>, %6%2 <b>%7</b>%8")
          .arg(texts->ProcessedFiles, texts->SpaceColon, Count, texts->Errors,
               QString::number(Errors), texts->Advices, QString::number(Advices), Speed);
  return QStringLiteral("<span style=\"background-color:#%1;\"><b>&raquo; %2</b></span>: %3")
      .arg(kSummaryColour, texts->LogSummary, summary);
}

} // namespace

void TLogFunctions::BeginProfileLog(const TProfileData &Profile, TRunLogLines *List, int Index,
                                    TCopyProcessVars *Figures) {
  RunBlock.LoggingSwitchedOff = false;
  if (!Profile.LogEnabled) {
    RunBlock.SavedLevel = GeneralOptions.FLogType;
    RunBlock.LoggingSwitchedOff = true;
    GeneralOptions.SetLogType(elLogNothing);
  }
  // A run's block starts with the run's times unset (they are measured for
  // the block's speed).
  if (Figures) {
    Figures->iProcessStarted = 0;
    Figures->iProcessFinished = 0;
  }
  if (GeneralOptions.FLogType == elLogNothing)
    return;

  // The number only tells two runs of one profile on one day apart for the
  // block matching; it is never a key.
  RunBlock.Number = static_cast<quint8>(QRandomGenerator::global()->bounded(126));
  RunBlock.Date = TDateTimeUtils::DateStamp();
  RunBlock.GUID = HtmlEscape(Profile.GUID);
  // A run outside the queue has the list to itself, and its start line goes
  // in at Index, in front of what the run logged before.
  const int count = List ? List->Count() : 0;
  RunBlock.FirstLine = Index >= 0 ? std::min(Index, count) : count;
  AddProfileLogLine(Marker(QStringLiteral("START LOG")), lkRaw, List);
  AddProfileLogLine(QStringLiteral("<div style=\"white-space:nowrap;\">"), lkRaw, List);
  AddProfileLogLine(
      QStringLiteral("<span class=\"logstart\">%1</span>")
          .arg(Label(kLabelColour, GeneralStrings()->LogStart, HtmlEscape(Profile.ProfileName()))),
      lkSummary, List, Index);
}

void TLogFunctions::EndProfileLog(const TProfileData &Profile, TRunLogLines *List,
                                  TQueueTotals &Queue, const TCopyProcessVars &Figures,
                                  bool Stopped) {
  if (GeneralOptions.FLogType == elLogNothing) {
    if (RunBlock.LoggingSwitchedOff) {
      GeneralOptions.SetLogType(RunBlock.SavedLevel);
      RunBlock.LoggingSwitchedOff = false;
    }
    return;
  }
  const auto texts = GeneralStrings();
  const TCopyProcessVars &v = Figures;
  QString count = FormatFloatN(static_cast<double>(v.iCopyCnt.load()), 0);
  const QString zeroDecimals = QStringLiteral(",00");
  if (count.endsWith(zeroDecimals))
    count.chop(zeroDecimals.size());
  AddProfileLogLine(
      SummaryLine(count, v.iCopyErrors.load(), v.iCopyAdvices.load(), SpeedPart(Profile, v)),
      lkSummary, List);
  AddProfileLogLine(QStringLiteral("<span class=\"logend\">%1</span><br />")
                        .arg(Label(kLabelColour, texts->LogEnd, HtmlEscape(Profile.ProfileName()))),
                    lkSummary, List, -1, true);
  AddProfileLogLine(QStringLiteral("</div>"), lkRaw, List);
  AddProfileLogLine(Marker(QStringLiteral("END LOG")), lkRaw, List);
  RunBlock.Number = 255;
  RunLogParts::HandOverReports(Profile, List, RunBlock.FirstLine, Queue, Figures, Stopped);
}

void TLogFunctions::SaveProfileNote(const TProfileData &Profile, const QStringList &Lines,
                                    quint8 Kind) {
  TRunLogLines list;
  BeginProfileLog(Profile, &list);
  if (GeneralOptions.FLogType != elLogNothing) {
    for (const QString &line : Lines)
      AddProfileLogLine(line, Kind, &list, -1, false, false);
    // Its own summary counts what it adds: the run's block before it was
    // summed up before these lines came.
    const qint64 added = Lines.size();
    AddProfileLogLine(SummaryLine(QStringLiteral("0"), Kind == lkError ? added : 0,
                                  Kind == lkAdvice ? added : 0, QString()),
                      lkSummary, &list);
    AddProfileLogLine(
        QStringLiteral("<span class=\"logend\">%1</span><br />")
            .arg(Label(kLabelColour, GeneralStrings()->LogEnd, HtmlEscape(Profile.ProfileName()))),
        lkSummary, &list, -1, true);
    AddProfileLogLine(QStringLiteral("</div>"), lkRaw, &list);
    AddProfileLogLine(Marker(QStringLiteral("END LOG")), lkRaw, &list);
    RunBlock.Number = 255;
  }
  if (RunBlock.LoggingSwitchedOff) {
    GeneralOptions.SetLogType(RunBlock.SavedLevel);
    RunBlock.LoggingSwitchedOff = false;
  }
  if (list.HasText())
    SaveProfileLog(list);
}
