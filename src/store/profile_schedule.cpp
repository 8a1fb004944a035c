// When a profile runs and in which state it is: interval modes, the next
// run, excluded week days, the not-before date, the profile state with its
// effects on the main window, and the validity of the expanded paths. Every
// "now" comes from the program's clock, and date steps are wall-clock
// TDateTime arithmetic, so schedules are the same in tests and across time
// zone changes.
#include "store/profile_data.h"

#include "shared/clock.h"
#include "shared/date_time_utils.h"

#include <QRandomGenerator>

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

int TProfileData::DefaultInterval(TIntervalModes Mode) {
  switch (Mode) {
  case imEveryMinutes:
    return 10;
  case imEveryHours:
    return 2;
  case imOnceDay:
    return 1;
  case imEveryDays:
    return 7;
  default:
    return 0;
  }
}

void TProfileData::SetIntervalMode(TIntervalModes Value) {
  // Switched off for this run only, the profile file keeps the stored mode;
  // a mode the user picks meanwhile becomes the stored one. The same mode
  // handed back (the editor shows the manual mode of an inactive profile)
  // is no pick.
  if (DisabledForThisRun && Value != FIntervalMode)
    StoredIntervalModeBeforeRunDisable = Value;
  FIsAutomatedProfile = Value != imManual && Value != imFilesChange;
  FIntervalMode = (IsActive() || FIsAutomatedProfile) ? Value : imManual;
}

void TProfileData::SetInterval(int Value) {
  FInterval = Value < 0 ? DefaultInterval(FIntervalMode) : Value;
}

void TProfileData::SetRunOnceADayTime(int Value) {
  FRunOnceADayTime = (Value > 0 && Value < 86400) ? Value : 0;
}

void TProfileData::SetTimeForEveryFewDaysEnabled(bool Value) {
  FTimeForEveryFewDaysEnabled = Value && FIntervalMode == imEveryDays;
}

int TProfileData::ConvertIntervalToTime() const {
  qint64 seconds = 0;
  switch (FIntervalMode) {
  case imEveryMinutes:
    seconds = qint64(FInterval) * 60;
    break;
  case imEveryHours:
    seconds = qint64(FInterval) * 3600;
    break;
  case imOnceDay:
  case imEveryDays:
  case imFilesChange:
    seconds = qint64(FInterval) * 86400;
    break;
  default:
    seconds = 0;
  }
  if (seconds <= 0)
    return 1;
  return seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

void TProfileData::SetNextRun(TDateTime Value) {
  FNextRun = Value;
  if (FIntervalMode == imManual)
    return;
  const TDateTime now = Clock::Now();
  if (FIntervalMode == imOnceDay) {
    const TDateTime today = TDateTimeUtils::SetTimeOfDay(now, FRunOnceADayTime);
    FNextRun = now > today
                   ? TDateTimeUtils::SetTimeOfDay(DateTimeValue::DateOf(now) + 1, FRunOnceADayTime)
                   : today;
  } else {
    if (now > FNextRun)
      FNextRun = now + ConvertIntervalToTime() / kSecondsPerDay;
    if (FIntervalMode == imEveryDays && FTimeForEveryFewDaysEnabled)
      FNextRun = TDateTimeUtils::SetTimeOfDay(FNextRun, FRunOnceADayTime);
  }
  ApplyExcludedDays();
}

void TProfileData::SetExcludeDays(TDayOfWeekSet Value) {
  FExcludeDays = Value & 0x7F;
  ApplyExcludedDays();
}

TDateTime TProfileData::GetNextAvailableWeekDayToRunProfile() const {
  TDateTime x = FNextRun;
  for (int i = 0; i < 7; ++i) {
    if (!(FExcludeDays & SetBit(TDateTimeUtils::DayOfWeekMondayFirst(x))))
      return x;
    x += 1;
  }
  return 0;
}

void TProfileData::ApplyExcludedDays() {
  // A next run not computed yet has no week day to move; taking its 0 for
  // "every day excluded" would silently turn the profile manual.
  if (FIntervalMode == imManual || FIntervalMode == imFilesChange || FNextRun <= 0)
    return;
  const TDateTime x = GetNextAvailableWeekDayToRunProfile();
  if (x <= 0) {
    // Every day excluded means "never": the profile becomes manual in full,
    // or the watch would take it for a due automated profile.
    FIntervalMode = imManual;
    FIsAutomatedProfile = false;
    FNextRun = 0;
  } else {
    FNextRun = x;
  }
}

void TProfileData::SetDontRunBeforeDate(TDateTime Value) {
  FDontRunBeforeDate = Value;
  const TDateTime now = Clock::Now();
  if (Value <= now)
    FDontRunBeforeDate = now + 1;
  else if (DontRunBefore && Value >= FNextRun)
    FNextRun = Value;
}

void TProfileData::SetNextRunInTheNextFewSeconds(quint8 AddAdditionalSeconds) {
  FNextRun = Clock::Now() + (4000.0 + AddAdditionalSeconds * 1000.0) / DateTimeValue::kMSecsPerDay;
}

void TProfileData::SetNextRunInTheFarFuture() {
  const TDateTime now = Clock::Now();
  const QDate date = DateTimeValue::DatePart(now).addMonths(60);
  const TDateTime shifted = DateTimeValue::DateToDays(date) + DateTimeValue::TimeOf(now);
  FNextRun = shifted + QRandomGenerator::global()->bounded(600, 6000) / kSecondsPerDay;
}

bool TProfileData::DirectoryResponseIsValid(TPathParseResponse DirParseResponse) {
  return DirParseResponse != psNoPathGiven && DirParseResponse != psDriveNotFound;
}

bool TProfileData::SourceDirectoryResponseIsValid() const {
  return DirectoryResponseIsValid(SourceDirParseResponse);
}

bool TProfileData::DestinationDirectoryResponseIsValid() const {
  return DirectoryResponseIsValid(DestinationDirParseResponse);
}

bool TProfileData::SetSaveFileListToFileDirectoryResponseIsValid() const {
  return !SaveFileToFileList || DirectoryResponseIsValid(SetSaveFileListToFileResponse);
}

bool TProfileData::RizeroDirectoryResponseIsValid() const {
  return FRizeroCount == 0 || !RizeroDirectoryEnabled ||
         DirectoryResponseIsValid(RizeroDirParseResponse);
}

void TProfileData::CheckAreDirectoryResponsesValid() {
  if (FProfileState == psInactive)
    return;
  const bool valid = SourceDirectoryResponseIsValid() && DestinationDirectoryResponseIsValid() &&
                     SetSaveFileListToFileDirectoryResponseIsValid() &&
                     RizeroDirectoryResponseIsValid();
  if ((!valid && ExecutedCountSession > 0) || (WatchedFolderMissing && FProfileState == psActive))
    FProfileState = psPathInvalid;
  else if (FProfileState == psPathInvalid && !WatchedFolderMissing)
    FProfileState = psActive;
}

int TProfileData::GetIconIndex() const {
  if (FIsAutomatedProfile && FProfileState == psActive)
    return 6;
  return static_cast<int>(FProfileState) - 1;
}

void TProfileData::ReexpandPaths() {
  SetRizeroDirectoryTokens(FRizeroDirectoryTokens_RAW);
  SetSaveFileListToFilePath(FSaveFileListToFilePath_RAW);
  SetSourceDirectory(FSourceDirectory_RAW);
  SetDestinationDirectory(FDestinationDirectory_RAW);
  SetRizeroDirectory(FRizeroDirectory_RAW);
  LoadRunBeforeAfterLists(true);
}

void TProfileData::SetProfileState(TProfileNodeState Value) {
  const TProfileNodeState old = FProfileState;
  IProfileWindowObserver *observer = ProfileEnvironment().Observer;
  if (IsActive() || Value == psActive) {
    FProfileState = Value;
    CheckAreDirectoryResponsesValid();
    if (observer)
      observer->RepaintProfile(this);
  }
  // Switched back on by the user: the stored state is this one again. The
  // check above may already have moved it on to psPathInvalid from responses
  // of the inactive time; it is still switched on.
  const bool reactivated = old == psInactive && Value == psActive;
  if (reactivated)
    DisabledForThisRun = false;
  if (!IsPresetData && observer) {
    const TProfileNodeState s = FProfileState;
    const bool tabState = s != psInactive && s != psScheduled && s != psUnknown;
    if (observer->MainFormCreated() && tabState) {
      const int image = static_cast<int>(s) - 1;
      if (!Group.isEmpty()) {
        const QStringList groups = observer->ProfileGroupNames();
        for (int i = 0; i < groups.size(); ++i) {
          if (groups[i].compare(Group, Qt::CaseInsensitive) == 0) {
            observer->SetTabImageIndex(i + 3, image);
            break;
          }
        }
      }
      observer->SetTabImageIndex(0, image);
      if (Favorite)
        observer->SetTabImageIndex(1, image);
      observer->RepaintTabs();
    }
    const bool runState = Value == psError || Value == psPaused || Value == psPreparing ||
                          Value == psRunning || Value == psStopped || Value == psWaiting;
    if (IsActive() && runState) {
      observer->ShowTrayOverlay(Value);
      if (observer->MainFormCreated())
        observer->ShowTaskbarOverlay(Value);
    }
  }
  // The responses are recomputed too, so a stale psPathInvalid clears itself.
  if (reactivated)
    ReexpandPaths();
}
