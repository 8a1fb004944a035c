// Load and save of 250 profiles, each with its four path lists and its
// program lists: the start-up load and the rewrite at close together should
// stay well under 100 ms. The save includes the flush of every file to disk.
#include "shared/startup_state.h"
#include "store/profile_file.h"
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

BENCHMARK(BM_LoadProfiles)->Unit(benchmark::kMillisecond);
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
