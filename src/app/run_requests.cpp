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
      if (TrimIniName(parts[from]).isEmpty()) {
        ++from;
        continue;
      }
      qsizetype to = std::min(parts.size(), from + longestRun);
      for (; to > from; --to) {
        const QString candidate = TrimIniName(parts.mid(from, to - from).join(QLatin1Char(',')));
        if (Profiles.FindProfile(candidate)) {
          resolved << candidate;
          break;
        }
      }
      if (to == from) {
        refuse(TrimIniName(parts[from]));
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
                                         bool Track, bool MayClose) {
  const TTellRefusals tell(Track);
  QList<TProfileData *> marked;
  bool refused = false;
  const auto options = std::make_shared<const TRunOptions>(Request);
  const TDateTime now = Clock::Now();
  const auto mark = [&](TProfileData *Profile, int Index) {
    if (!Profile || !Profile->IsActive())
      return;
    if (Track && !FTracked.contains(Profile->GUID))
      FTracked.insert(Profile->GUID, std::nullopt);
    marked << Profile;
    // A request that finds the profile waiting for an earlier one asking
    // for the same run is run with that one, once, and says so; the
    // earlier request's run stays as it asked for it.
    for (const TWaiting &waiting : std::as_const(FWaiting))
      if (waiting.GUID == Profile->GUID && SameRun(waiting.Options.get(), options.get())) {
        Refuse(GlobalVars::SysLogCommandLineProfileAlreadyWaiting, Profile->ProfileName());
        return;
      }
    // Due in 4 s, and a second later for each name before it; kept here,
    // never as the profile's next run, which the profile file stores for
    // the next start.
    const quint8 extra = static_cast<quint8>(Index);
    FWaiting.append(
        {Profile->GUID, now + (4000.0 + extra * 1000.0) / DateTimeValue::kMSecsPerDay, options});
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
  if (Request.ParamExitProgram && MayClose)
    FExitRequested = true;
  return marked;
}

QList<TRequestedRun> TRunRequests::TakeDue(const TProfileList &Profiles) {
  const TDateTime now = Clock::Now();
  QHash<QString, TProfileData *> present;
  Profiles.ForEachProfile([&](TProfileData *Profile) {
    present.insert(Profile->GUID, Profile);
    return true;
  });
  // A profile deleted meanwhile no longer holds the exit back.
  FWaiting.removeIf([&](const TWaiting &W) { return !present.contains(W.GUID); });
  QList<TWaiting> taken;
  FWaiting.removeIf([&](const TWaiting &W) {
    if (W.Due > now)
      return false;
    taken.append(W);
    return true;
  });
  std::stable_sort(taken.begin(), taken.end(),
                   [](const TWaiting &A, const TWaiting &B) { return A.Due < B.Due; });
  QList<TRequestedRun> due;
  for (const TWaiting &run : std::as_const(taken)) {
    due.append({present.value(run.GUID), run.Options});
    ++FRunning[run.GUID];
  }
  return due;
}

bool TRunRequests::Waits(const QString &GUID) const {
  return std::any_of(FWaiting.cbegin(), FWaiting.cend(),
                     [&](const TWaiting &W) { return W.GUID == GUID; });
}

TDateTime TRunRequests::DueTime(const QString &GUID) const {
  TDateTime due = 0;
  for (const TWaiting &waiting : FWaiting)
    if (waiting.GUID == GUID)
      due = std::max(due, waiting.Due);
  return due;
}

QSet<QString> TRunRequests::HandedOver() const {
  QSet<QString> guids;
  for (auto it = FRunning.cbegin(); it != FRunning.cend(); ++it)
    guids.insert(it.key());
  return guids;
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
    if (Waits(Profile->GUID))
      Refuse(GlobalVars::SysLogCommandLineProfileDropped, Profile->ProfileName());
    return true;
  });
  FWaiting.clear();
}

void TRunRequests::NoteRunEnded(const QString &GUID, TRunOutcome Outcome) {
  if (const auto running = FRunning.find(GUID); running != FRunning.end() && --running.value() <= 0)
    FRunning.erase(running);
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
