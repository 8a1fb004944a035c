// The notification of a run's end and the final message after a queue.
#include "engine/run_notifications.h"

#include "engine/run_profile.h"
#include "language/balloon_hints.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/listing_strings.h"
#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "shared/clock.h"
#include "shared/logs.h"

namespace {

// Turns the outcome of a run into text for the user. One path maps a preparation error, with the
// data gathered for it, to a caption, a text and a severity; the other turns a queue's totals into
// one closing message. In both, an empty text is the signal that there is nothing to show. The
// functions keep no state of their own: the closing message is built from totals the caller owns,
// which are cleared once it has been dealt with.
const QString kCrLf = QStringLiteral("\r\n");

QString TodayLongDayName() {
  // Qt counts Monday as 1 and Sunday as 7, while the name table is indexed from 0 with Sunday
  // first: Sunday gives 7 % 7 = 0, Saturday stays 6.
  const int day = Clock::NowDateTime().date().dayOfWeek() % 7;
  return GeneralTables()->LongDayNames[day];
}

} // namespace

// Starts from an error's caption and severity, so a case sets these only when it is mere
// information. A case that sets no text leaves it empty, which callers must test instead of the
// caption.
TNotificationContent GetNotificationContent(TProcessPreparingError Error,
                                            const TPrepareProfileData &Data,
                                            const QString &ProfileName, bool DataProcessed) {
  const auto hints = BalloonHints();
  TNotificationContent c;
  c.Caption = hints->CaptionError;
  const QString twoBreaks = kCrLf + kCrLf;
  auto named = [&](const QString &Format) { return FormatText(Format, {ProfileName}); };
  // A folder label may be empty; the placeholder keeps the sentence from showing a gap where the
  // name belongs.
  auto label = [](const QString &Name) {
    return Name.isEmpty() ? QStringLiteral("(undefined)") : Name;
  };
  switch (Error) {
  case ppeNone:
    // With data processed, the text stays empty although caption and flags still hold the error
    // defaults.
    if (!DataProcessed) {
      c.Caption = hints->CaptionInformation;
      c.BalloonFlags = TBalloonFlags::bfInfo;
      c.NotificationType = ntInformation;
      c.Text = named(hints->ErrorProfileNotRun);
    }
    break;
  case ppeProfileIllegalChars:
    c.Text = hints->ProfileNameIllegal + twoBreaks + ProfileName;
    break;
  // CheckSourceAndDestination returns this one code for identical and for nested folders, so only
  // RootRelation tells them apart; the value None falls through to the "identical" wording.
  case ppeSourceDirIsDestDir:
    // Nested folders are named as such: "identical" would send the user
    // looking for a typing mistake.
    if (Data.RootRelation == TRootRelation::DestinationInsideSource)
      c.Text = hints->DestinationPathInsideSourcePath;
    else if (Data.RootRelation == TRootRelation::SourceInsideDestination)
      c.Text = hints->SourcePathInsideDestinationPath;
    else
      c.Text = hints->sCurrentProfileSourcePathIsDestPathWin10 + QLatin1Char(' ');
    break;
  case ppe7zDLLNotFound:
    c.Text = named(hints->Error7zDLLNotFound);
    break;
  case ppe7zDLLOutdated:
    c.Text = named(hints->Error7zDLLOutdated);
    break;
  case ppe7zDLLNotOfficial:
    c.Text = named(hints->Error7zDLLNotOfficial);
    break;
  case ppeSourceDirDoesNotExist:
    c.Text = named(hints->ErrorSourceDirDoesNotExist);
    break;
  case ppeCanNotWriteToSourceOrDest:
    c.Text = named(hints->ErrorCanNotWriteToSourceOrDestDir);
    break;
  case ppeCanNotWriteToFileListDir:
    c.Text = named(hints->ErrorCanNotWriteToFileListDir);
    break;
  case ppeRunExcludedForThisDay:
    c.Caption = hints->CaptionAdvice;
    c.BalloonFlags = TBalloonFlags::bfInfo;
    c.NotificationType = ntInformation;
    c.Text = FormatText(hints->AdviceProfileExcludedForThisDay, {ProfileName, TodayLongDayName()});
    break;
  case ppeSourceDirNameDoesNotMatch:
    c.Text =
        FormatText(hints->SourceLabelNotMatching, {ProfileName, label(Data.sDirObligationNameFound),
                                                   label(Data.sDirObligationNameNeeded)});
    break;
  case ppeDestinationDirNameDoesNotMatch:
    c.Text = FormatText(
        hints->DestinationLabelNotMatching,
        {ProfileName, label(Data.sDirObligationNameFound), label(Data.sDirObligationNameNeeded)});
    break;
  case ppeProfileNotExisting:
    c.Text = hints->ProfileDoesNotExist + twoBreaks + ProfileName;
    break;
  case ppeGeneralProfileIssue:
    c.Text = hints->CurrentProfileHasErrorsWin10 + QLatin1Char(' ');
    break;
  case ppeRizeroDirectoryNotSet:
    c.Text = named(hints->RizeroDirectoryNotSet);
    break;
  case ppeProfileStateInactive:
    c.Text = hints->ProfileIsDisabled + twoBreaks + ProfileName;
    break;
  case ppeSourceDirNotValid:
    c.Text = named(hints->SourceDirNotValid);
    break;
  case ppeDestDirNotValid:
    c.Text = named(hints->DestinationDirNotValid);
    break;
  case ppeRizeroDirNotValid:
    c.Text = named(hints->RizeroDirNotValid);
    break;
  case ppeSetSaveFileListToFileDirNotValid:
    c.Text = named(hints->SetSaveFileListToFileDirNotValid);
    break;
  case ppeRunBeforeProfileError:
    c.Text = named(hints->ErrorOccuredWhenExecutingProgramsBeforeProfile);
    break;
  case ppeProfileFileListEmpty:
    // The run counts an error here: the log says why (an unreadable source
    // has its own line already).
    if (!Data.bSourceUnreadable)
      c.Text = named(ListingStrings()->SourceFolderEmpty);
    break;
  // Codes without a case, such as ppeProfileCancelled, end with an empty text.
  default:
    break;
  }
  return c;
}

bool NotificationIsAboutSource(TProcessPreparingError Error) {
  switch (Error) {
  case ppeSourceDirDoesNotExist:
  case ppeSourceDirNotValid:
  case ppeSourceDirNameDoesNotMatch:
  case ppeCanNotWriteToSourceOrDest:
  case ppeProfileFileListEmpty:
    return true;
  default:
    return false;
  }
}

// ErrorCount alone decides: names in FailedProfiles without a counted error give no message, and
// errors without names give the totals only.
QString FinalMessageText(const TFinalMessageState &State) {
  const TFinalMessageState &s = State;
  if (s.ErrorCount <= 0)
    return QString();
  const auto texts = GeneralStrings();
  QString text = QStringLiteral("» %1: %2\r\n» %3: %4")
                     .arg(texts->ProcessedFiles)
                     .arg(s.CopiedCount)
                     .arg(texts->Errors)
                     .arg(s.ErrorCount);
  QString failed = s.FailedProfiles;
  if (failed.startsWith(QLatin1Char('|')))
    failed.remove(0, 1);
  // Splitting an empty string would yield one empty name, hence the check. With the leading bar
  // removed above, "|A|B" becomes "A|B" and gives two names; left in, "|A" would count as two and
  // pick the plural heading.
  const QStringList names = failed.isEmpty() ? QStringList() : failed.split(QLatin1Char('|'));
  if (!names.isEmpty()) {
    text += kCrLf + kCrLf +
            (names.size() == 1 ? texts->TheFollowingProfileHasErrors
                               : texts->TheFollowingProfilesHaveErrors) +
            QLatin1Char(':') + kCrLf;
    for (const QString &name : names)
      text += QStringLiteral("» ") + name + kCrLf;
  }
  // Trimming drops the line break left after the last name.
  return MessageDialogs()->AllProfilesFinished + QLatin1Char(':') + kCrLf + kCrLf + text.trimmed();
}

// Without Windows the message is only skipped; the debug lines and the reset still happen.
void ShowFinalMessage(IRunWindows *Windows, TFinalMessageState &State) {
  const QString text = FinalMessageText(State);
  if (!text.isEmpty()) {
    TLogsDebug::WriteDebugLog(
        QStringLiteral("[PROFILE FINALISATION] Final message dialogue: display"));
    if (Windows)
      Windows->ShowFinalMessage(text);
    TLogsDebug::WriteDebugLog(
        QStringLiteral("[PROFILE FINALISATION] Final message dialogue: close"));
  }
  // Reset even when nothing was shown, so the next queue does not inherit these counts and names.
  State = TFinalMessageState();
}
