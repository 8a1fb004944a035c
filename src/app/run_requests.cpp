// Marking run requests on the main thread: nothing here races the start-up
// pass or the queue, and the exit decision needs no flag shared with a thread.
#include "app/run_requests.h"

#include "language/startup_texts.h"
#include "language/text_format.h"
#include "shared/clock.h"
#include "shared/date_time_value.h"
#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "startup/unattended.h"
#include "store/profile_list.h"

#include <algorithm>
#include <utility>

namespace {

// While the program's own command line with "-exit" is marked: its caller
// reads the exit status, which says only that a profile did not run, so
// each one refused is named on the error output as well, with why.
bool TellingRefusals = false;

class TTellRefusals {
public:
  explicit TTellRefusals(bool Tell) : FWas(std::exchange(TellingRefusals, Tell)) {}
  ~TTellRefusals() { TellingRefusals = FWas; }
  TTellRefusals(const TTellRefusals &) = delete;
  TTellRefusals &operator=(const TTellRefusals &) = delete;

private:
  bool FWas;
};

// Told: the text of the error output, for a refusal (none for a note).
void Refuse(const QLatin1StringView &Format, const QString &Name,
            QString TStartUpStrings::*Told = nullptr) {
  TLogsSystem::WriteSystemLog(QString(Format).arg(Name));
  if (Told && TellingRefusals)
    ReportUnattendedMessage(QString(), FormatText(StartUpStrings().get()->*Told, {Name}));
}

// Why a named profile cannot run, written to the system log: scripts read it
// there, since nothing else tells them that nothing ran.
void RefuseName(const QString &Name, const TProfileList &Profiles) {
  if (Profiles.UnloadedSections().SectionExists(Name))
    Refuse(GlobalVars::SysLogCommandLineProfileNotLoaded, Name,
           &TStartUpStrings::CommandLineProfileNotLoaded);
  else
    Refuse(GlobalVars::SysLogCommandLineNoSuchProfile, Name,
           &TStartUpStrings::CommandLineNoSuchProfile);
}

} // namespace

QStringList TRunRequests::ResolveNames(const QStringList &Names, const TProfileList &Profiles,
                                       bool *Refused) {
  const auto refuse = [&](const QString &Name) {
    RefuseName(Name, Profiles);
    if (Refused)
      *Refused = true;
  };
  // The most parts a profile's name spans: no longer run can name one.
  qsizetype longestRun = 1;
  Profiles.ForEachProfile([&](TProfileData *Profile) {
    longestRun = std::max(longestRun, Profile->ProfileName().count(QLatin1Char(',')) + 1);
    return true;
  });
  QStringList resolved;
  for (const QString &name : Names) {
    if (Profiles.FindProfile(name)) {
      resolved << name;
      continue;
    }
    // The exported script names several profiles in one value, joined by
    // ", ": a value that names no profile is taken as such a list, in which
    // a name may itself hold commas.
    const QStringList parts = name.split(QLatin1Char(','));
    if (parts.size() < 2) {
      refuse(name);
      continue;
    }
    for (qsizetype from = 0; from < parts.size();) {
      if (parts[from].trimmed().isEmpty()) {
        ++from;
        continue;
      }
      qsizetype to = std::min(parts.size(), from + longestRun);
      for (; to > from; --to) {
        const QString candidate = parts.mid(from, to - from).join(QLatin1Char(',')).trimmed();
        if (Profiles.FindProfile(candidate)) {
          resolved << candidate;
          break;
        }
      }
      if (to == from) {
        refuse(parts[from].trimmed());
        ++from;
      } else {
        from = to;
      }
    }
  }
  return resolved;
}

void TRunRequests::RefuseAll(const TRunRequest &Request, bool Track) {
  const TTellRefusals tell(Track);
  if (Request.RunMode == 0)
    for (const QString &name : Request.RunNames)
      Refuse(GlobalVars::SysLogCommandLineProfileNotLoaded, name,
             &TStartUpStrings::CommandLineProfileNotLoaded);
  else if (Request.RunMode == 1)
    Refuse(GlobalVars::SysLogCommandLineGroupWithoutProfiles, Request.RunGroupName,
           &TStartUpStrings::CommandLineGroupWithoutProfiles);
  if (Track && Request.RunMode >= 0)
    FTrackedRefusal = true;
}

QList<TProfileData *> TRunRequests::Mark(const TRunRequest &Request, const TProfileList &Profiles,
                                         bool Track) {
  const TTellRefusals tell(Track);
  QList<TProfileData *> marked;
  bool refused = false;
  const auto options = std::make_shared<const TRunOptions>(Request);
  const TDateTime now = Clock::Now();
  const auto mark = [&](TProfileData *Profile, int Index) {
    if (!Profile || !Profile->IsActive())
      return;
    // A request that finds the profile waiting for an earlier one runs it
    // with that one, once (with its own options), and says so.
    if (FWaiting.contains(Profile->GUID))
      Refuse(GlobalVars::SysLogCommandLineProfileAlreadyWaiting, Profile->ProfileName());
    // Due in 4 s, and a second later for each name before it; kept here,
    // never as the profile's next run, which the profile file stores for
    // the next start.
    const quint8 extra = static_cast<quint8>(Index);
    FWaiting.insert(Profile->GUID,
                    {now + (4000.0 + extra * 1000.0) / DateTimeValue::kMSecsPerDay, options});
    if (Track)
      FTracked.insert(Profile->GUID, std::nullopt);
    marked << Profile;
  };
  if (Request.RunMode == 0) {
    const QStringList names = ResolveNames(Request.RunNames, Profiles, &refused);
    for (int i = 0; i < names.size(); ++i) {
      TProfileData *profile = Profiles.FindProfile(names[i]);
      if (profile && !profile->IsActive()) {
        Refuse(GlobalVars::SysLogCommandLineProfileInactive, profile->ProfileName(),
               &TStartUpStrings::CommandLineProfileInactive);
        refused = true;
      }
      mark(profile, i);
    }
  } else if (Request.RunMode == 1) {
    Profiles.ForEachProfile([&](TProfileData *Profile) {
      if (Profile->Group.compare(Request.RunGroupName, Qt::CaseInsensitive) == 0)
        mark(Profile, 0);
      return true;
    });
    if (marked.isEmpty()) {
      Refuse(GlobalVars::SysLogCommandLineGroupWithoutProfiles, Request.RunGroupName,
             &TStartUpStrings::CommandLineGroupWithoutProfiles);
      refused = true;
    }
  }
  if (Track && refused)
    FTrackedRefusal = true;
  if (Request.ParamExitProgram)
    FExitRequested = true;
  return marked;
}

QList<TRequestedRun> TRunRequests::TakeDue(const TProfileList &Profiles) {
  QList<TRequestedRun> due;
  const TDateTime now = Clock::Now();
  QSet<QString> present;
  Profiles.ForEachProfile([&](TProfileData *Profile) {
    present.insert(Profile->GUID);
    const auto waiting = FWaiting.constFind(Profile->GUID);
    if (waiting != FWaiting.constEnd() && waiting->Due <= now)
      due.append({Profile, waiting->Options});
    return true;
  });
  std::stable_sort(due.begin(), due.end(), [this](const TRequestedRun &A, const TRequestedRun &B) {
    return FWaiting.value(A.Profile->GUID).Due < FWaiting.value(B.Profile->GUID).Due;
  });
  for (const TRequestedRun &run : due) {
    FWaiting.remove(run.Profile->GUID);
    FRunning.insert(run.Profile->GUID);
  }
  // A profile deleted meanwhile no longer holds the exit back.
  for (auto it = FWaiting.begin(); it != FWaiting.end();)
    it = present.contains(it.key()) ? std::next(it) : FWaiting.erase(it);
  return due;
}

TDateTime TRunRequests::DueTime(const QString &GUID) const {
  const auto waiting = FWaiting.constFind(GUID);
  return waiting == FWaiting.constEnd() ? 0 : waiting->Due;
}

bool TRunRequests::ReadyToExit(bool QueueIdle) const {
  return FExitRequested && FWaiting.isEmpty() && QueueIdle;
}

void TRunRequests::Clear() {
  FWaiting.clear();
  FRunning.clear();
}

void TRunRequests::DropWaiting(const TProfileList &Profiles) {
  Profiles.ForEachProfile([this](TProfileData *Profile) {
    if (FWaiting.contains(Profile->GUID))
      Refuse(GlobalVars::SysLogCommandLineProfileDropped, Profile->ProfileName());
    return true;
  });
  FWaiting.clear();
}

void TRunRequests::NoteRunEnded(const QString &GUID, TRunOutcome Outcome) {
  FRunning.remove(GUID);
  const auto tracked = FTracked.find(GUID);
  if (tracked == FTracked.end())
    return;
  // A profile run twice (its schedule came round) reports its worse run.
  if (!tracked.value() || *tracked.value() < Outcome)
    tracked.value() = Outcome;
}

int TRunRequests::ExitCode() const {
  int code = FTrackedRefusal ? ProgramExitCodeNotRun : ProgramExitCodeSuccess;
  if (FUnsaved && Tracking())
    code = std::max<int>(code, ProgramExitCodeRunErrors);
  for (const std::optional<TRunOutcome> &outcome : FTracked) {
    if (!outcome || *outcome == TRunOutcome::NotRun)
      code = std::max<int>(code, ProgramExitCodeNotRun);
    else if (*outcome == TRunOutcome::Errors)
      code = std::max<int>(code, ProgramExitCodeRunErrors);
  }
  return code;
}
