// Marking run requests on the main thread: nothing here races the start-up
// pass or the queue, and the exit decision needs no flag shared with a thread.
#include "app/run_requests.h"

#include "shared/clock.h"
#include "shared/diff_variables.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "store/profile_list.h"

#include <algorithm>

namespace {
TProfileRunQueue *&QueueSlot() {
  static TProfileRunQueue *queue = nullptr;
  return queue;
}
} // namespace

TProfileRunQueue *InstalledRunQueue() {
  return QueueSlot();
}
void InstallRunQueue(TProfileRunQueue *Queue) {
  QueueSlot() = Queue;
}

void CopyRunOptions(const TRunRequest &Request, TProfileData &Profile) {
  Profile.UseTemporaryPassedParameters = true;
  Profile.ParamDestinationDir = Request.ParamDestinationDir;
  Profile.ParamNoShowPreview = Request.ParamNoShowPreview;
  Profile.ParamUseLowMemoryWarning = Request.ParamUseLowMemoryWarning;
  Profile.ParamUseLowMemoryWarningFromCommand = Request.ParamUseLowMemoryWarningFromCommand;
  Profile.ParamUseUnbufferedFileCopy = Request.ParamUseUnbufferedFileCopy;
  Profile.ParamUseMultiThreading = Request.ParamUseMultiThreading;
  Profile.ParamUseMultiThreadingFromCommand = Request.ParamUseMultiThreadingFromCommand;
  Profile.ParamMultiThreadingThreadCount = Request.ParamMultiThreadingThreadCount;
  Profile.ParamProfilePreviewOnly = Request.ParamProfilePreviewOnly;
  Profile.ParamShowResultsOnProfileFinish = Request.ParamShowResultsOnProfileFinish;
  Profile.ParamExitProgram = Request.ParamExitProgram;
}

namespace {

void Refuse(const QLatin1StringView &Format, const QString &Name) {
  TLogsSystem::WriteSystemLog(QString(Format).arg(Name));
}

// Why a named profile cannot run, written to the system log: scripts read it
// there, since nothing else tells them that nothing ran.
void RefuseName(const QString &Name, const TProfileList &Profiles) {
  if (Profiles.UnloadedSections().SectionExists(Name))
    Refuse(GlobalVars::SysLogCommandLineProfileNotLoaded, Name);
  else
    Refuse(GlobalVars::SysLogCommandLineNoSuchProfile, Name);
}

} // namespace

QStringList TRunRequests::ResolveNames(const QStringList &Names, const TProfileList &Profiles) {
  QStringList resolved;
  for (const QString &name : Names) {
    if (Profiles.FindProfile(name)) {
      resolved << name;
      continue;
    }
    // The exported script names several profiles in one value, joined by
    // ", ": a value that names no profile is taken as such a list.
    const QStringList parts = name.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.size() < 2) {
      RefuseName(name, Profiles);
      continue;
    }
    for (const QString &part : parts) {
      const QString trimmed = part.trimmed();
      if (trimmed.isEmpty())
        continue;
      if (Profiles.FindProfile(trimmed))
        resolved << trimmed;
      else
        RefuseName(trimmed, Profiles);
    }
  }
  return resolved;
}

void TRunRequests::RefuseAll(const TRunRequest &Request) {
  if (Request.RunMode == 0)
    for (const QString &name : Request.RunNames)
      Refuse(GlobalVars::SysLogCommandLineProfileNotLoaded, name);
  else if (Request.RunMode == 1)
    Refuse(GlobalVars::SysLogCommandLineGroupWithoutProfiles, Request.RunGroupName);
}

QList<TProfileData *> TRunRequests::Mark(const TRunRequest &Request, const TProfileList &Profiles) {
  QList<TProfileData *> marked;
  const auto mark = [&](TProfileData *Profile, int Index) {
    if (!Profile || !Profile->IsActive())
      return;
    CopyRunOptions(Request, *Profile);
    Profile->SetNextRunInTheNextFewSeconds(static_cast<quint8>(Index));
    FWaiting.insert(Profile->GUID);
    marked << Profile;
  };
  if (Request.RunMode == 0) {
    const QStringList names = ResolveNames(Request.RunNames, Profiles);
    for (int i = 0; i < names.size(); ++i) {
      TProfileData *profile = Profiles.FindProfile(names[i]);
      if (profile && !profile->IsActive())
        Refuse(GlobalVars::SysLogCommandLineProfileInactive, profile->ProfileName());
      mark(profile, i);
    }
  } else if (Request.RunMode == 1) {
    Profiles.ForEachProfile([&](TProfileData *Profile) {
      if (Profile->Group.compare(Request.RunGroupName, Qt::CaseInsensitive) == 0)
        mark(Profile, 0);
      return true;
    });
    if (marked.isEmpty())
      Refuse(GlobalVars::SysLogCommandLineGroupWithoutProfiles, Request.RunGroupName);
  }
  if (Request.ParamExitProgram)
    FExitRequested = true;
  return marked;
}

QList<TProfileData *> TRunRequests::TakeDue(const TProfileList &Profiles) {
  QList<TProfileData *> due;
  const TDateTime now = Clock::Now();
  Profiles.ForEachProfile([&](TProfileData *Profile) {
    if (FWaiting.contains(Profile->GUID) && Profile->NextRun() <= now)
      due << Profile;
    return true;
  });
  std::stable_sort(due.begin(), due.end(), [](const TProfileData *A, const TProfileData *B) {
    return A->NextRun() < B->NextRun();
  });
  for (const TProfileData *profile : due)
    FWaiting.remove(profile->GUID);
  // A profile deleted meanwhile no longer holds the exit back.
  QSet<QString> present;
  Profiles.ForEachProfile([&](TProfileData *Profile) {
    present.insert(Profile->GUID);
    return true;
  });
  FWaiting.intersect(present);
  return due;
}

bool TRunRequests::ReadyToExit(bool QueueIdle) const {
  return FExitRequested && FWaiting.isEmpty() && QueueIdle;
}

void TRunRequests::Clear() {
  FWaiting.clear();
  FExitRequested = false;
}

bool TRunRequests::MarkedByRequest(const TProfileData *Profile) {
  return Profile && Profile->UseTemporaryPassedParameters;
}
