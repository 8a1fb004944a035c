// Load and save of a large store (250 sections of 100 keys, the most profiles
// "profiles.dat" holds): both should take a few milliseconds and grow
// linearly with the size. The save includes the flush to disk. A file of
// 2,000 such sections (and of 2,000 sections of 8 keys) is loaded as the
// profile loader does it: the sections past the 250th cost little more than
// finding them.
#include "shared/ini_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString MakeStore(const QString &folder, int sections, int keys = 100) {
  const QString path = folder + "/profiles.dat";
  TMemIniFile ini(path);
  for (int s = 0; s < sections; ++s)
    for (int k = 0; k < keys; ++k)
      ini.WriteString(QStringLiteral("Profile %1").arg(s), QStringLiteral("settingkey%1").arg(k),
                      QStringLiteral("/home/user/some/folder/value %1").arg(k));
  ini.UpdateFile();
  return path;
}

void BM_Load(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = MakeStore(dir.path(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TMemIniFile ini(path, true);
    benchmark::DoNotOptimize(ini.ReadString("Profile 1", "settingkey1", ""));
  }
  state.SetComplexityN(state.range(0));
}

// Loading as the profile loader does it: every key of every section by name.
void BM_LoadAndReadAll(benchmark::State &state) {
  QTemporaryDir dir;
  const int sections = static_cast<int>(state.range(0));
  const QString path = MakeStore(dir.path(), sections);
  QStringList keys;
  for (int k = 0; k < 100; ++k)
    keys << QStringLiteral("SettingKey%1").arg(k);
  for (auto _ : state) {
    TMemIniFile ini(path, true);
    for (const QString &section : ini.ReadSections())
      for (const QString &key : keys)
        benchmark::DoNotOptimize(ini.ReadString(section, key, QString()));
  }
  state.SetComplexityN(state.range(0));
}

// As the profile loader reads "profiles.dat" (sections, keys per section):
// the first 250 sections key by key, every other section carried unread
// into a store of its own.
void BM_LoadFirstAndCarryRest(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path =
      MakeStore(dir.path(), static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  QStringList keys;
  for (int k = 0; k < 100; ++k)
    keys << QStringLiteral("SettingKey%1").arg(k);
  for (auto _ : state) {
    TMemIniFile ini(path, true);
    TMemIniFile carried{QString()};
    const QStringList sections = ini.ReadSections();
    for (int i = 0; i < sections.size(); ++i) {
      if (i >= 250) {
        ini.CopySection(carried, sections[i], sections[i]);
        continue;
      }
      for (const QString &key : keys)
        benchmark::DoNotOptimize(ini.ReadString(sections[i], key, QString()));
    }
  }
  state.SetComplexityN(state.range(0));
}

void BM_Save(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = MakeStore(dir.path(), static_cast<int>(state.range(0)));
  TMemIniFile ini(path);
  int n = 0;
  for (auto _ : state) {
    ini.WriteInteger("Profile 0", "counter", ++n);
    benchmark::DoNotOptimize(ini.UpdateFile());
  }
  state.SetComplexityN(state.range(0));
}

void BM_SaveWithoutDisk(benchmark::State &state) {
  QTemporaryDir dir;
  const QString path = MakeStore(dir.path(), static_cast<int>(state.range(0)));
  TMemIniFile ini(path, true);
  for (auto _ : state)
    benchmark::DoNotOptimize(EncodeText(ini.ToText(), TEncoding::UTF8));
  state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_Load)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadAndReadAll)
    ->RangeMultiplier(2)
    ->Range(32, 256)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LoadFirstAndCarryRest)
    ->Args({250, 100})
    ->Args({2000, 100})
    ->Args({2000, 8})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->RangeMultiplier(2)->Range(32, 256)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SaveWithoutDisk)
    ->RangeMultiplier(2)
    ->Range(32, 256)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_Load)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndReadAll)->Arg(250)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(250)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
