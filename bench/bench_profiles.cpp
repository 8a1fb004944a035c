// Load and save of 250 profiles, each with its four path lists and its
// program lists: the start-up load and the rewrite at close together should
// stay well under 100 ms. The save includes the flush of every file to disk.
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "store/profile_file.h"
#include "store/profile_keys.h"
#include "store/profile_list.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void Populate() {
  for (int i = 0; i < MaxProfileCount; ++i) {
    auto p = std::make_unique<TProfileData>();
    p->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-%1}").arg(i, 12, 10, QChar('0'));
    p->SetProfileName(QStringLiteral("Profile %1").arg(i));
    p->SetIntervalMode(imEveryHours);
    p->SetInterval(2);
    p->SetSourceDirectory(QStringLiteral("/home/user/data/%1/{yyyy}").arg(i));
    p->SetDestinationDirectory(QStringLiteral("/mnt/backup/%1").arg(i));
    for (int k = 0; k < 5; ++k) {
      p->IncludeListAddPathSource(QStringLiteral("/home/user/data/%1/include%2").arg(i).arg(k));
      p->ExcludeListAddPathSource(QStringLiteral("/home/user/data/%1/exclude%2").arg(i).arg(k));
    }
    p->RunBeforeListLoad({QStringLiteral("/usr/bin/true,-a,0,-1,1,0")}, true);
    p->RunAfterListLoad({QStringLiteral("/usr/bin/true,-b,0,0,-1,1,0")}, true);
    ProfileList().Add(std::move(p));
  }
  ProfileList().FileState = TProfilesFileState::Loaded;
  TProfileUtilsSave::Profiles();
}

void BM_LoadProfiles(benchmark::State &state) {
  QTemporaryDir dir;
  StartUpState().SettingsFolder = dir.path() + '/';
  DestroyProfileLists();
  CreateProfileLists();
  Populate();
  for (auto _ : state) {
    TProfileUtilsLoad::LoadProfilesFromFile(TProfileUtilsLoad::ProfilesFilePath(),
                                            ProfileKindProfiles);
    benchmark::DoNotOptimize(ProfileList().Count());
  }
  DestroyProfileLists();
}

void BM_SaveProfiles(benchmark::State &state) {
  QTemporaryDir dir;
  StartUpState().SettingsFolder = dir.path() + '/';
  DestroyProfileLists();
  CreateProfileLists();
  Populate();
  for (auto _ : state)
    benchmark::DoNotOptimize(TProfileUtilsSave::Profiles());
  DestroyProfileLists();
}

// A file of 2,000 sections as the program writes them (every key of each):
// the first 250 are read key by key, the rest carried unread. The file is
// written once: the runs that size the benchmark load it again.
void BM_LoadManyProfiles(benchmark::State &state) {
  static QTemporaryDir dir;
  StartUpState().SettingsFolder = dir.path() + '/';
  DestroyProfileLists();
  CreateProfileLists();
  static const bool written = [] {
    TMemIniFile ini(TProfileUtilsLoad::ProfilesFilePath());
    for (int i = 0; i < 2000; ++i) {
      TProfileData profile;
      SetProfileKeyDefaults(profile);
      profile.GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-%1}").arg(i, 12, 10, QChar('0'));
      profile.SetProfileName(QStringLiteral("Profile %1").arg(i));
      profile.SetSourceDirectory(dir.path() + QStringLiteral("/src"));
      profile.SetDestinationDirectory(dir.path() + QStringLiteral("/dst%1").arg(i));
      profile.Description = i % 3 == 0 ? QStringLiteral("weekly set") : QString();
      TProfileUtilsSave::WriteProfileSection(&profile, ini, false);
    }
    return ini.UpdateFile();
  }();
  benchmark::DoNotOptimize(written);
  for (auto _ : state) {
    TProfileUtilsLoad::LoadProfilesFromFile(TProfileUtilsLoad::ProfilesFilePath(),
                                            ProfileKindProfiles);
    benchmark::DoNotOptimize(ProfileList().Count());
  }
  DestroyProfileLists();
}

BENCHMARK(BM_LoadProfiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadManyProfiles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProfiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // The logs stay out of the benchmark's folder and time.
  StartUpState().ReadOnlyMode = false;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
