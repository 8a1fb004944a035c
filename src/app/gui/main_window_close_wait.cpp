// The close's wait for the delay of a program to run after a profile: what
// the close waits for is told on the error output, in the system log and
// in the window's status bar while the window stays answering; a close
// that waits for nothing more names in each profile's run log the programs
// it left unstarted.
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"

#include "engine/run_before_after.h"
#include "engine/run_log.h"
#include "language/listing_strings.h"
#include "language/text_format.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/date_time_utils.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "startup/unattended.h"
#include "store/profile_list.h"

#include <QStatusBar>

#include <algorithm>
#include <chrono>
#include <map>

void TKovraMainForm::SetCloseWaitText() {
  const qint64 left = std::max<qint64>(0, Clock::NowDateTime().secsTo(FCloseWaitEnds));
  FCloseWaitText = FormatText(ListingStrings()->CloseWaitsForAfterProgram,
                              {FCloseWaitProgram, FCloseWaitProfile, DurationToWords(left)});
  FLayout->SetClosingText(FCloseWaitText);
}

void TKovraMainForm::TellCloseWaits(const TAfterProgramNote &Note) {
  if (!FAwaitingAfterPrograms || !Note.DelayEnds || CloseWithoutWaiting.load())
    return;
  const qint64 left = std::max<qint64>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                              *Note.DelayEnds - std::chrono::steady_clock::now())
                                              .count());
  FCloseWaitProgram = Note.Program;
  FCloseWaitProfile = Note.ProfileName;
  FCloseWaitEnds = Clock::NowDateTime().addMSecs(left);
  SetCloseWaitText();
  // A later start is told of the wait that ends last.
  const TDateTime ends = Clock::Now() + double(left) / DateTimeValue::kMSecsPerDay;
  if (!FCloseWait || ends >= FCloseWaitLastEnds) {
    FCloseWaitLastEnds = ends;
    FCloseWait = TClosingWait{DateTimeToStr(ends), Note.Program, Note.ProfileName};
  }
  ReportUnattendedMessage(QString(), FCloseWaitText);
  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogCloseWaitsForAfterProgram)
                                  .arg(left / 1000)
                                  .arg(Note.Program, Note.ProfileName));
  // Shown also where the user hid the status bar (the setting stays).
  statusBar()->setVisible(true);
}

std::optional<TClosingWait> TKovraMainForm::CloseWait() const {
  if (!FAwaitingAfterPrograms || CloseWithoutWaiting.load())
    return std::nullopt;
  return FCloseWait;
}

void TKovraMainForm::TellStillWaiting() {
  if (FCloseWaitText.isEmpty())
    return;
  SetCloseWaitText();
  ReportUnattendedMessage(QString(), FCloseWaitText);
  if (Dialogs.ShowCloseWaits)
    Dialogs.ShowCloseWaits(FCloseWaitText);
}

void TKovraMainForm::EndAskedWhileClosing(bool Force) {
  if (Force)
    CloseWithoutWaiting = true;
  else if (FAwaitingAfterPrograms && !FCloseWaitText.isEmpty()) {
    SetCloseWaitText();
    ReportUnattendedMessage(QString(), FCloseWaitText);
  }
}

void TKovraMainForm::NoteAfterProgramsNotStarted() {
  // One block of the run log for each profile, its programs in their order.
  std::map<QString, std::pair<QString, QStringList>> lines;
  std::vector<QString> order;
  for (const TAfterProgramNote &note : TCopyProcessUtilsRunBeforeAfter::TakeNotStarted()) {
    const QString text = FormatText(ListingStrings()->AfterProgramNotStarted, {note.Program});
    TLogsSystem::WriteSystemLog(
        QString(GlobalVars::SysLogAfterProgramNotStarted).arg(note.Program, note.ProfileName));
    ReportUnattendedMessage(QString(), QStringLiteral("%1: %2").arg(note.ProfileName, text));
    auto &profile = lines[note.ProfileGUID];
    if (profile.second.isEmpty())
      order.push_back(note.ProfileGUID);
    profile.first = note.ProfileName;
    profile.second << TLogFunctions::ErrorTag() + QLatin1Char(' ') + HtmlEscape(text);
  }
  if (!ProfileListExists())
    return;
  for (const QString &guid : order)
    if (const TProfileData *profile = ProfileList().ProfileDataByGUID(guid))
      TLogFunctions::SaveProfileNote(*profile, lines[guid].second, lkError);
}
