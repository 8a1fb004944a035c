// The profile watches and their one scheduler.
#include "app/profile_watch.h"

#include "app/run_queue.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "platform/raw_names.h"
#include "shared/clock.h"
#include "shared/date_format.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"
#include "shared/main_flags.h"
#include "shared/strings_utils.h"
#include "store/profile_list.h"
#include "store/profile_tree_utils.h"

#include <QFile>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

constexpr double kSecond = 1.0 / 86400.0;
// A manual profile's run time is taken within this many seconds; later it
// counts as missed (a debug line, no run).
constexpr qint64 kManualWindowMs = 5000;
// After a change run the watch stays quiet this long, counted from the run's
// end; changes meanwhile wait for its end.
constexpr qint64 kQuietTimeMs = 10000;
// How often a missing watched folder is looked for.
constexpr double kWatchRetrySeconds = 2.0;

void Debug(const QString &Text) {
  TLogsDebug::WriteDebugLog(Text);
}

QString DateTimeText(TDateTime Value) {
  return DateTimeToStr(Value);
}

bool TodayExcluded(const TProfileData &P) {
  const QDate today = DateTimeValue::DatePart(Clock::Now());
  return P.ExcludeDays() & SetBit(today.dayOfWeek() - 1);
}

// A name compared with every watch's names in a row, as SameTextIgnoringCase
// compares. Texts the same but for case have the same length, and their last
// units, where both are ASCII, are the same but for case: most other names
// fail on one of the two, taken here without a call, before the comparison.
class TNameToMatch {
public:
  explicit TNameToMatch(const QString &Name)
      : FName(Name), FLast(Name.isEmpty() ? char16_t(0) : Lower(Name.back().unicode())) {}
  bool Matches(const QString &Other) const {
    if (Other.size() != FName.size())
      return false;
    if (!Other.isEmpty()) {
      const char16_t last = Lower(Other.back().unicode());
      if (last < 0x80 && FLast < 0x80 && last != FLast)
        return false;
    }
    return SameTextIgnoringCase(Other, FName);
  }

private:
  static char16_t Lower(char16_t C) { return C >= u'A' && C <= u'Z' ? char16_t(C + 32) : C; }
  const QString &FName;
  char16_t FLast;
};

constexpr TWatchOptions kAllWatchOptions = platform::kWatchFileName | platform::kWatchDirName |
                                           platform::kWatchAttributes | platform::kWatchSize |
                                           platform::kWatchLastWrite | platform::kWatchLastAccess |
                                           platform::kWatchCreation | platform::kWatchSecurity;

} // namespace

// ---------------------------------------------------------------- TDirectoryWatch

TDirectoryWatch::TDirectoryWatch(const QString &Directory, int MinimalNumberOfChanges,
                                 bool WatchSubTree, QObject *Parent)
    : QObject(Parent), MinimalNumberOfChanges(MinimalNumberOfChanges),
      FDirectory(Directory.trimmed()), FWatchSubTree(WatchSubTree),
      FWatchOptions(kAllWatchOptions) {}

TDirectoryWatch::~TDirectoryWatch() {
  Stop();
}

void TDirectoryWatch::Start() {
  if (FDirectory.isEmpty())
    throw std::runtime_error("Please specify a directory to watch");
  if (Running())
    return;
  const int id =
      platform::AddDirectoryWatch(StringToRawName(FDirectory), FWatchSubTree, WatchOptions(), this);
  if (id <= 0)
    throw std::runtime_error(
        QStringLiteral("Error trying to create file handle for \"%1\". Error code: %2")
            .arg(FDirectory)
            .arg(-id)
            .toStdString());
  FWatchId = id;
}

void TDirectoryWatch::Stop() {
  if (!Running())
    return;
  platform::RemoveDirectoryWatch(FWatchId);
  FWatchId = 0;
}

void TDirectoryWatch::CheckRoot() {
  if (Running())
    platform::CheckDirectoryWatchRoot(FWatchId);
}

void TDirectoryWatch::SetWatchActions(TWatchActions Value) {
  FWatchActions = Value;
}

// Called on the hub's reader thread: the change travels to this object's
// thread as a queued call, which is dropped when the watch is gone.
void TDirectoryWatch::OnDirectoryChange(platform::DirectoryChange Change, const QByteArray &Name) {
  const int action = static_cast<int>(Change) - 1;
  const QString name = RawNameToString(Name);
  QMetaObject::invokeMethod(
      this,
      [this, action, name] {
        if (action >= 0 && action <= 7 && (WatchActions() & (1u << action)))
          emit Notify(static_cast<TWatchAction>(action), name);
      },
      Qt::QueuedConnection);
}

void TDirectoryWatch::OnDirectoryError(int Code, const QString &Text) {
  QMetaObject::invokeMethod(
      this, [this, Code, Text] { emit Error(Code, Text); }, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- next-run label

TNextRunChoice ChooseNextRun(const QVector<TNextRunCandidate> &Candidates) {
  TNextRunChoice best;
  for (const TNextRunCandidate &c : Candidates) {
    if (!c.Active || !c.Automated || c.Mode == imManual || c.Mode == imFilesChange)
      continue;
    if (best.NextRun <= 0 || c.NextRun < best.NextRun) {
      best.Name = c.Name;
      best.NextRun = c.NextRun;
    }
  }
  return best;
}

QString NextRunLabel(const TNextRunChoice &Choice,
                     const std::function<bool(const QString &)> &Fits) {
  if (!Choice.Found())
    return QString();
  const auto texts = GeneralStrings();
  const TFormatSettings &fs = FormatSettings();
  const QString format = texts->NextProfile + texts->SpaceColon + QStringLiteral(" \"%1\" - ") +
                         FormatDateTime(fs.ShortDateFormat, Choice.NextRun) +
                         QStringLiteral(" - ") + FormatDateTime(fs.LongTimeFormat, Choice.NextRun);
  QString name = Choice.Name;
  bool shortened = false;
  while (!name.isEmpty() && Fits && !Fits(format.arg(name))) {
    name.chop(1);
    shortened = true;
  }
  if (!shortened)
    return format.arg(name);
  return format.arg(name.left(qMax(0, name.size() - 4)) + QStringLiteral(" ..."));
}

QString NextRunTrayHint(const QString &Label, const QString &Title) {
  const QString title = Title.isEmpty() ? QString(DiffVariables::ProductTitle) : Title;
  if (Label.isEmpty())
    return title;
  return title + QLatin1Char('\n') + Label;
}

// ---------------------------------------------------------------- TProfileWatchList

TProfileWatchList::TProfileWatchList(TRunQueue &Queue, QObject *Parent)
    : QObject(Parent), FQueue(Queue) {
  FQueue.SetWatchList(this);
  connect(&FTimer, &QTimer::timeout, this, &TProfileWatchList::Step);
  // A watch never outlives its profile, whichever way the profile goes
  // (deleted, replaced by a reload, a quick copy after its run).
  FLeavingObserver =
      AddProfileLeavingObserver([this](TProfileData *Profile) { StopProfileWatchOf(Profile); });
}

TProfileWatchList::~TProfileWatchList() {
  RemoveProfileLeavingObserver(FLeavingObserver);
  FQueue.SetWatchList(nullptr);
  qDeleteAll(FItems);
}

void TProfileWatchList::StartTimer(int Milliseconds) {
  FTimer.start(Milliseconds);
}

TProfileThread *TProfileWatchList::Items(int Index) const {
  return Index >= 0 && Index < FItems.size() ? FItems[Index] : nullptr;
}

void TProfileWatchList::StartProfileWatchAtLoad(TProfileData *Profile) {
  StartProfileWatch(true, Profile);
}

void TProfileWatchList::StartProfileWatch(bool AtLoad, TProfileData *Profile) {
  if (!Profile)
    return;
  const TDateTime now = Clock::Now();
  if (Profile->IntervalMode() != imManual) {
    if (Profile->Interval() <= 0)
      Profile->SetInterval(1);
    // A next run that passed while loading moves forward through the setter
    // (an automated profile without a watch would never run again).
    if (Profile->NextRun() <= now)
      Profile->SetNextRun(Profile->NextRun());
  }
  if (!AddProfileWatch(Profile))
    return;
  if (AtLoad && Profile->IsAutomatedProfile() && WaitAfterStartMinutes > 0) {
    // No automatic run within the configured minutes after the start: the
    // watch rests until then (a time due earlier runs at its end). The next
    // run itself stays, so a once-a-day time is not moved.
    const TDateTime start = ProgramStart > 0 ? ProgramStart : now;
    FItems.last()->RestUntil = start + WaitAfterStartMinutes * 60.0 * kSecond;
  }
  TLogsSystem::WriteSystemLog(
      QString(GlobalVars::SysLogWatchThreadStarted).arg(ProfileLogName(*Profile)));
}

bool TProfileWatchList::AddProfileWatch(TProfileData *Profile) {
  if (!Profile)
    return false;
  auto *w = new TProfileThread;
  w->sProfileName = Profile->ProfileName();
  w->sLogName = ProfileLogName(*Profile);
  w->FsSourcePath = Profile->SourceDirectory();
  w->FsDestinationPath = Profile->DestinationDirectory();
  w->FiDontRunBefore = Profile->DontRunBeforeDate();
  w->ProfileData = Profile;
  w->TWatch =
      std::make_unique<TDirectoryWatch>(w->FsSourcePath, Profile->MinimalNumberOfChanges(), true);
  w->TWatch->SetWatchActions((1u << waAdded) | (1u << waRemoved) | (1u << waModified));
  connect(w->TWatch.get(), &TDirectoryWatch::Notify, this,
          [this, w](TWatchAction Action, const QString &) { OnNotify(w, Action); });
  connect(w->TWatch.get(), &TDirectoryWatch::Error, this,
          [this, w](int Code, const QString &Text) { OnWatchError(w, Code, Text); });
  FItems.append(w);
  ++FItemsChanges;
  if (Profile->IntervalMode() == imFilesChange)
    StartDirectoryWatch(*w);
  return true;
}

// A folder that cannot be watched (missing, no rights) is looked for again
// every few seconds: a drive plugged in later, or a folder made again, is
// watched from then on. Meanwhile the profile shows its path problem, and the
// exception log has the reason once.
void TProfileWatchList::StartDirectoryWatch(TProfileThread &W) {
  try {
    W.TWatch->Start();
    SetWatchFolderMissing(W, false);
  } catch (const std::exception &e) {
    if (!W.WatchFolderMissing)
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("Could not create profile watch for \"%1\": %2")
              .arg(W.sProfileName, QString::fromStdString(e.what())));
    SetWatchFolderMissing(W, true);
    W.NextWatchTry = Clock::Now() + kWatchRetrySeconds * kSecond;
  }
}

void TProfileWatchList::SetWatchFolderMissing(TProfileThread &W, bool Missing) {
  W.WatchFolderMissing = Missing;
  if (!W.ProfileData || W.ProfileData->WatchedFolderMissing == Missing)
    return;
  TProfileData &p = *W.ProfileData;
  p.WatchedFolderMissing = Missing;
  // The state check turns an active profile into psPathInvalid and back.
  if (p.ProfileState() == psActive || p.ProfileState() == psPathInvalid)
    p.SetProfileState(psActive);
  emit ProfileListChanged();
}

void TProfileWatchList::RetryDirectoryWatch(TProfileThread &W, TDateTime Now) {
  if (!W.WatchFolderMissing) {
    if (W.TWatch && W.TWatch->Running() && Now >= W.NextRootCheck) {
      W.NextRootCheck = Now + kWatchRetrySeconds * kSecond;
      W.TWatch->CheckRoot();
    }
    return;
  }
  if (Now < W.NextWatchTry)
    return;
  if (!W.ProfileData || W.ProfileData->IntervalMode() != imFilesChange) {
    SetWatchFolderMissing(W, false);
    return;
  }
  StartDirectoryWatch(W);
  if (W.WatchFolderMissing)
    return;
  TLogsSystem::WriteSystemLog(
      QStringLiteral("Folder watch of profile \"%1\" started again: \"%2\" is back")
          .arg(W.sProfileName, W.TWatch->Directory()));
  // What changed while the folder was away was seen by nobody: its return
  // counts as a change.
  OnNotify(&W, waAdded);
}

void TProfileWatchList::OnWatchError(TProfileThread *W, int Code, const QString &Text) {
  if (!FItems.contains(W))
    return;
  if (Code == platform::kWatchOverflowCode) {
    // Changes were dropped for lack of room: whatever they were, they were
    // changes.
    OnNotify(W, waModified);
    return;
  }
  TLogsExceptions::WriteExceptionLog(QStringLiteral("Folder watch of profile \"%1\": %2 (%3)")
                                         .arg(W->sProfileName, Text)
                                         .arg(Code));
  if (Code == ENOENT || Code == ENODEV) {
    // The watched folder is gone; its watch reports nothing more.
    W->TWatch->Stop();
    SetWatchFolderMissing(*W, true);
    W->NextWatchTry = Clock::Now() + kWatchRetrySeconds * kSecond;
  }
}

void TProfileWatchList::ForEachProfileWatch(bool AutomatedOnly,
                                            const std::function<bool(int)> &Callback) {
  // No events are handled inside the walk: one that stopped a watch would
  // shift the items under it, skipping one or freeing the one visited.
  for (int i = 0; i < FItems.size() && i < MaxProfileCount; ++i) {
    TProfileThread *w = FItems[i];
    if (AutomatedOnly && !(w->ProfileData && w->ProfileData->IsAutomatedProfile()))
      continue;
    if (!Callback(i))
      break;
  }
}

int TProfileWatchList::GetProfileWatchID(const QString &Name) const {
  // A watch answers to its profile's current name as well as to the name it
  // was given: moving a profile into the recycle bin or back renames the
  // profile without telling its watch. Asked for every profile the start
  // loads, against every watch so far: the comparison stays cheap.
  const TNameToMatch name(Name);
  for (int i = 0; i < FItems.size(); ++i) {
    const TProfileThread *w = FItems[i];
    if ((w->ProfileData && name.Matches(w->ProfileData->ProfileName())) ||
        name.Matches(w->sProfileName))
      return i;
  }
  return -1;
}

int TProfileWatchList::GetProfileWatchIndex(const TProfileData *Profile) const {
  for (int i = 0; i < FItems.size(); ++i)
    if (Profile && FItems[i]->ProfileData == Profile)
      return i;
  return -1;
}

void TProfileWatchList::ProfileWatchRename(const QString &OldName, const QString &NewName) {
  for (TProfileThread *w : FItems)
    if (w->sProfileName.compare(OldName, Qt::CaseInsensitive) == 0) {
      w->sProfileName = NewName;
      w->sLogName = NewName;
    }
}

int TProfileWatchList::GetAutomatedProfileCount() {
  int n = 0;
  ForEachProfileWatch(true, [&](int) {
    ++n;
    return true;
  });
  return n;
}

void TProfileWatchList::StopProfileWatch(int Index) {
  if (Index < 0 || Index >= FItems.size())
    return;
  TProfileThread *w = FItems.takeAt(Index);
  ++FItemsChanges;
  const QString name = w->sLogName;
  delete w;
  TLogsSystem::WriteSystemLog(QString(GlobalVars::SysLogWatchThreadStopped).arg(name));
}

void TProfileWatchList::StopProfileWatchByName(const QString &Name) {
  StopProfileWatch(GetProfileWatchID(Name));
}

void TProfileWatchList::StopProfileWatchOf(const TProfileData *Profile) {
  for (int i = GetProfileWatchIndex(Profile); i >= 0; i = GetProfileWatchIndex(Profile))
    StopProfileWatch(i);
}

void TProfileWatchList::StopProfileWatches(const QString &Name,
                                           const std::function<void(const QString &)> &Status) {
  try {
    // Stopping a watch waits for nothing (no thread of its own), so the walk
    // handles no events between the watches: one that removed a watch would
    // shift the items under the walk.
    for (int i = FItems.size() - 1; i >= 0; --i) {
      const QString entry = FItems[i]->sProfileName;
      if (!Name.isEmpty() && entry.compare(Name, Qt::CaseInsensitive) != 0)
        continue;
      if (Status)
        Status(FormatText(CleanUpFormStrings()->StoppingProfile, {entry}));
      StopProfileWatch(i);
    }
  } catch (const std::exception &e) {
    TLogsExceptions::LogException(e);
  }
}

void TProfileWatchList::ScheduleNextRun(TProfileData *Profile) {
  if (GetProfileWatchIndex(Profile) < 0)
    return;
  switch (Profile->IntervalMode()) {
  case imEveryMinutes:
  case imEveryHours:
  case imOnceDay:
  case imEveryDays:
    Profile->SetNextRun(Clock::Now() + (Profile->ConvertIntervalToTime() + 1) * kSecond);
    emit ProfileListChanged();
    break;
  default:
    break;
  }
}

void TProfileWatchList::ProfileRunEnded(TProfileData *Profile) {
  for (TProfileThread *w : FItems)
    if (w->ProfileData == Profile)
      w->bProfileRunningOrPending = false;
}

// ---------------------------------------------------------------- the scheduler

void TProfileWatchList::Step() {
  if (StartUpPhase || HeldForStart || StoppingWatches)
    return;
  const TDateTime now = Clock::Now();
  // A step may start a run, which may change the list (a run that deletes
  // its quick-copy profile): walk a copy and skip entries that left. The
  // list is searched only after it changed: searching it for each watch
  // made every step cost the square of the watches, most of what the idle
  // program spent with a few hundred profiles.
  const QVector<TProfileThread *> items = FItems;
  const quint64 changes = FItemsChanges;
  const auto present = [&](TProfileThread *w) {
    return FItemsChanges == changes || FItems.contains(w);
  };
  for (TProfileThread *w : items) {
    if (!present(w) || !w->ProfileData)
      continue;
    StepForce(*w, now);
    if (present(w))
      RetryDirectoryWatch(*w, now);
    if (present(w))
      StepWaitingChanges(*w, now);
    if (present(w))
      StepWatch(*w, now);
  }
}

void TProfileWatchList::SetCloseQuestionOpen(bool Open) {
  const bool closed = FCloseQuestionOpen && !Open;
  FCloseQuestionOpen = Open;
  // Answered without closing: what came due meanwhile starts now, not at
  // the next step. Queued: the close question's answer finishes first.
  if (closed && !ProgramExiting)
    QMetaObject::invokeMethod(this, &TProfileWatchList::Step, Qt::QueuedConnection);
}

bool TProfileWatchList::Admitted(TProfileThread &W) {
  if (ProgramExiting)
    return true;
  // While the close question (File -> Exit) is open nothing starts: a run
  // beneath it would be cancelled by its Yes, and its own question would
  // cover the close question's answers. Its No lets the run start.
  if (FCloseQuestionOpen)
    return false;
  const bool running = FQueue.CurrentProfile() == W.ProfileData;
  return !(W.bProfileRunningOrPending || running || FQueue.StopPending());
}

bool TProfileWatchList::RunByName(TProfileThread &W) {
  return FQueue.profileStartCopy(TRunSender::Other, {W.ProfileData->ProfileName()}, false, false);
}

void TProfileWatchList::StepWatch(TProfileThread &W, TDateTime Now) {
  TProfileData &p = *W.ProfileData;
  if (W.HandedOver) {
    // The hand-over ends when the profile is neither waiting nor running.
    if (FQueue.profileIsQueued(&p) || FQueue.CurrentProfile() == &p)
      return;
    W.HandedOver = false;
    W.bProfileRunningOrPending = false;
    if (p.IsAutomatedProfile()) {
      Debug(QStringLiteral("[PROFILE WATCHER] After loop: profile run done, automated profile, "
                           "calculating next run"));
      ScheduleNextRun(&p);
    } else {
      Debug(QStringLiteral("[PROFILE WATCHER] After loop: profile run done, manual profile, "
                           "setting next run in the far future"));
      p.SetNextRunInTheFarFuture();
    }
    emit ProfileListChanged();
    return;
  }
  if (Now < W.RestUntil)
    return;
  if (p.IsAutomatedProfile()) {
    // A paused or inactive profile holds; a run time missed while it held
    // for a second or more is not made up.
    if (!p.IsActive() || p.IsPausedState()) {
      if (W.HeldSince <= 0)
        W.HeldSince = Now;
      return;
    }
    if (W.HeldSince > 0) {
      const bool heldLong = (Now - W.HeldSince) >= kSecond;
      W.HeldSince = 0;
      if (heldLong && Now > p.NextRun()) {
        ScheduleNextRun(&p);
        return;
      }
    }
    if (p.DontRunBefore && Now < p.DontRunBeforeDate())
      return;
    if (qRound64((Now - p.NextRun()) * DateTimeValue::kMSecsPerDay) < 0)
      return;
    Debug(QStringLiteral("[PROFILE WATCHER] Now > Next run, breaking loop (%1 >= %2)")
              .arg(DateTimeText(Now), DateTimeText(p.NextRun())));
  } else {
    // A profile in the recycle bin keeps its watch for its return but never
    // runs from there (an automatic one holds above, being inactive).
    if (p.RecycleBin())
      return;
    // Whole milliseconds, so float steps never move the second's edge.
    const qint64 off = qRound64((Now - p.NextRun()) * DateTimeValue::kMSecsPerDay);
    if (p.NextRun() <= 0 || off <= -1000)
      return;
    if (off >= kManualWindowMs) {
      if (W.MissLogged != p.NextRun()) {
        W.MissLogged = p.NextRun();
        Debug(QStringLiteral(
                  "[PROFILE WATCHER] Run time of manual profile \"%1\" missed (%2), not run")
                  .arg(p.ProfileName(), DateTimeText(p.NextRun())));
      }
      return;
    }
  }
  if (!Admitted(W))
    return;
  const bool queued = FQueue.profileIsQueued(&p);
  if (StoppingWatches || queued) {
    Debug(QStringLiteral("[PROFILE WATCHER] After loop: do not run the profile, profile in queue "
                         "or exiting aplication"));
    if (queued || W.bProfileRunningOrPending) {
      Debug(QStringLiteral("[PROFILE WATCHER] After loop: do not run the profile, profile in "
                           "queue, running or pending, calculating next run"));
      ScheduleNextRun(&p);
    }
    W.RestUntil = Now + 5.0 * kSecond;
    return;
  }
  if (ProgramExiting)
    return;
  W.bProfileRunningOrPending = true;
  W.HandedOver = true;
  Debug(QStringLiteral("[PROFILE WATCHER] After loop: run the profile, profile not in queue"));
  RunByName(W);
}

void TProfileWatchList::StepForce(TProfileThread &W, TDateTime Now) {
  TProfileData &p = *W.ProfileData;
  if (W.ChangeRunPending) {
    if (FQueue.profileIsQueued(&p) || FQueue.CurrentProfile() == &p)
      return;
    W.ChangeRunPending = false;
    ChangeRunActive = false;
    W.TWatch->NotifyBlockedTime = Now;
    W.ResetCounter();
  }
  const TDateTime last = W.ForceLastStep;
  W.ForceLastStep = Now;
  const int n = p.ForceProfileAfterSecondsWithoutDataChanges();
  if (p.IntervalMode() != imFilesChange || n <= 0) {
    W.ForceSeconds = 0;
    return;
  }
  if (ChangeRunActive) {
    // While any change run is active the count starts again.
    W.ForceSeconds = 0;
    return;
  }
  if (!p.IsActive() || p.IsPausedState() || last <= 0)
    return;
  W.ForceSeconds += qMax(0.0, (Now - last) * 86400.0);
  if (W.ForceSeconds + 1e-6 < n)
    return;
  W.ForceSeconds = 0;
  if (StoppingWatches || FQueue.profileIsQueued(&p))
    return;
  ChangeRunActive = true;
  W.ChangeRunPending = true;
  RunByName(W);
}

void TProfileWatchList::OnNotify(TProfileThread *W, TWatchAction Action) {
  if (!FItems.contains(W) || !W->ProfileData)
    return;
  TProfileData &p = *W->ProfileData;
  TDirectoryWatch &dw = *W->TWatch;
  if (p.IntervalMode() != imFilesChange || p.IsPausedState() ||
      (Action != waAdded && Action != waRemoved && Action != waModified))
    return;
  if (++dw.MinimalNumberOfChangesCounter < dw.MinimalNumberOfChanges)
    return;
  dw.MinimalNumberOfChangesCounter = 0;
  W->ResetCounter();
  if (TodayExcluded(p) || ProgramExiting)
    return;
  // A change seen while a run or the quiet time goes on is not dropped: it
  // makes one more run once they are over, or the files it brought would
  // wait for some later change. So is one seen before the start's command
  // line was taken.
  if (HeldForStart || ChangeRunActive || !FQueue.NoProfileRunning() ||
      InQuietTime(*W, Clock::Now())) {
    W->ChangesWaiting = true;
    return;
  }
  StartChangeRun(*W);
}

bool TProfileWatchList::InQuietTime(const TProfileThread &W, TDateTime Now) const {
  const TDirectoryWatch &dw = *W.TWatch;
  return dw.FirstTimeNotified &&
         qRound64((Now - dw.NotifyBlockedTime) * DateTimeValue::kMSecsPerDay) < kQuietTimeMs;
}

void TProfileWatchList::StartChangeRun(TProfileThread &W) {
  W.ChangesWaiting = false;
  W.TWatch->FirstTimeNotified = true;
  ChangeRunActive = true;
  W.ChangeRunPending = true;
  W.ResetCounter();
  // Last: the run may free the profile and with it this watch.
  RunByName(W);
}

void TProfileWatchList::StepWaitingChanges(TProfileThread &W, TDateTime Now) {
  if (!W.ChangesWaiting || !W.ProfileData)
    return;
  TProfileData &p = *W.ProfileData;
  if (p.IntervalMode() != imFilesChange || !p.IsActive() || TodayExcluded(p)) {
    W.ChangesWaiting = false;
    return;
  }
  if (p.IsPausedState() || ChangeRunActive || !FQueue.NoProfileRunning() || ProgramExiting ||
      StoppingWatches || FQueue.profileIsQueued(&p) || InQuietTime(W, Now))
    return;
  StartChangeRun(W);
}

// ---------------------------------------------------------------- pause and resume

void TProfileWatchList::PauseResumeWatchAt(bool SenderIsUser, bool Pause, int Index) {
  TProfileThread *w = Items(Index);
  if (!w || !ProfileListExists())
    return;
  TProfileData *p = ProfileList().FindProfile(w->sProfileName);
  if (!p || !p->IsActive() || p->IntervalMode() == imManual)
    return;
  if (!SenderIsUser && p->IsPausedStateByUser)
    return;
  if (Pause)
    p->SetProfileState(psPaused);
  else
    p->SetProfileState(p->HasError() ? psError : psActive);
  p->IsPausedStateByUser = SenderIsUser && p->IsPausedState();
}

void TProfileWatchList::TogglePauseWatchAt(bool SenderIsUser, int Index) {
  TProfileThread *w = Items(Index);
  if (!w || !w->ProfileData || !w->ProfileData->IsActive())
    return;
  PauseResumeWatchAt(SenderIsUser, !w->ProfileData->IsPausedState(), Index);
}

void TProfileWatchList::EnableDisableAllProfileWatches(bool SenderIsUser, bool Pause) {
  ForEachProfileWatch(true, [&](int i) {
    PauseResumeWatchAt(SenderIsUser, Pause, i);
    return true;
  });
}

void TProfileWatchList::profilePauseResumeProfileWatch(bool SenderIsUser, const QString &Name,
                                                       bool Pause, bool Resume) {
  if (FWatchPauseBusy)
    return;
  TProfileData *running = FQueue.CurrentProfile();
  if (running && !Name.isEmpty() && running->ProfileName().compare(Name, Qt::CaseInsensitive) == 0)
    return;
  if (FItems.isEmpty())
    return;
  FWatchPauseBusy = true;
  if (!Name.isEmpty()) {
    const int index = GetProfileWatchID(Name);
    if (Pause || Resume)
      PauseResumeWatchAt(SenderIsUser, Pause, index);
    else
      TogglePauseWatchAt(SenderIsUser, index);
  } else {
    if (Pause)
      FAllWatchesPaused = true;
    else if (Resume)
      FAllWatchesPaused = false;
    else
      FAllWatchesPaused = !FAllWatchesPaused;
    EnableDisableAllProfileWatches(SenderIsUser, FAllWatchesPaused);
  }
  int paused = 0;
  ForEachProfileWatch(true, [&](int i) {
    TProfileData *p = FItems[i]->ProfileData;
    if (p && p->IsActive() && p->IsPausedState())
      ++paused;
    return true;
  });
  FAllWatchesPaused = paused == GetAutomatedProfileCount();
  FWatchPauseBusy = false;
}

void TProfileWatchList::OnSleepAnnounced(bool Starting) {
  // Only what the suspend paused is resumed: a user pause stays.
  if (Starting == FSleepPaused)
    return;
  FSleepPaused = Starting;
  profilePauseResumeProfileWatch(false, QString(), Starting, !Starting);
}

void TProfileWatchList::profileResetForceCounter(const QString &Name) {
  if (TProfileThread *w = Items(GetProfileWatchID(Name)))
    w->ResetCounter();
}

void TProfileWatchList::profileStartDirectoryWatch(const QString &Name) {
  if (TProfileThread *w = Items(GetProfileWatchID(Name)))
    StartDirectoryWatch(*w);
}

void TProfileWatchList::profileStopDirectoryWatch(const QString &Name) {
  if (TProfileThread *w = Items(GetProfileWatchID(Name)))
    w->TWatch->Stop();
}

QVector<TNextRunCandidate> TProfileWatchList::NextRunSnapshot() const {
  QVector<TNextRunCandidate> out;
  if (FItems.isEmpty() || !ProfileListExists())
    return out;
  ProfileList().ForEachProfile([&](TProfileData *p) {
    // A paused profile counts as not active here: it will not run at its time.
    out.append({p->ProfileName(), p->IsActive() && !p->IsPausedState(), p->IsAutomatedProfile(),
                static_cast<int>(p->IntervalMode()), p->NextRun()});
    return true;
  });
  return out;
}
