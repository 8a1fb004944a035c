// The archive step on a prepared tree (KOVRA_BENCH_TREE) into an output
// folder (KOVRA_BENCH_OUT): one 7z archive with LZMA per iteration, by level
// and thread count. bench/compress_vs_7z.sh builds the tree and sets 7-Zip's
// own program beside it with the same switches.
#include "engine/compress.h"
#include "engine/run_log.h"
#include "engine/run_records.h"
#include "engine/run_session.h"
#include "shared/main_flags.h"
#include "store/profile_data.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <benchmark/benchmark.h>

namespace {

QString Env(const char *Name) {
  return QString::fromLocal8Bit(qgetenv(Name));
}

// The plan the planning step leaves for the archive step: every file, and
// every empty folder as a folder entry.
void PlanTree(const QString &Root, TProcessFileList &Plan) {
  QDirIterator it(Root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    const QFileInfo info = it.fileInfo();
    const bool folder = info.isDir();
    if (folder && !QDir(path).isEmpty())
      continue;
    auto entry = std::make_unique<TFileEntry_CopyProcess>();
    entry->aDataType = folder ? dtDirectory : dtFile;
    entry->SetSourceDirItem(folder ? path + "/" : path);
    entry->iFileSize = folder ? 0 : info.size();
    entry->bDirectoryEmpty = folder;
    Plan.Add(std::move(entry));
  }
}

void BM_Compress7z(benchmark::State &State) {
  const QString tree = Env("KOVRA_BENCH_TREE");
  const QString out = Env("KOVRA_BENCH_OUT");
  if (tree.isEmpty() || out.isEmpty()) {
    State.SkipWithError("set KOVRA_BENCH_TREE and KOVRA_BENCH_OUT (bench/compress_vs_7z.sh)");
    return;
  }
  TProfileData profile;
  profile.SetProfileName("bench");
  profile.SetSourceDirectory(tree + "/");
  profile.SetDestinationDirectory(out + "/");
  profile.CopyMode = TCopyModes::_Compress;
  profile.SetCompressArchiveType("7z");
  profile.CompressMethod7z = m7Lzma;
  profile.SetCompressLevel(static_cast<int>(State.range(0)));
  profile.SetCompressThreadCount(static_cast<int>(State.range(1)));
  profile.SetCompressFileNameType(2);
  profile.CompressFileNameMask = "ours";
  qint64 size = 0;
  for (auto _ : State) {
    State.PauseTiming();
    TRunSession session(profile);
    session.FileList = std::make_unique<TProcessFileList>();
    PlanTree(tree, *session.FileList);
    session.LogLines().Clear();
    QFile::remove(out + "/ours.7z");
    State.ResumeTiming();
    const TCompressOutcome outcome = TCopyProcessUtilsCompress::StartCompress(session);
    if (outcome.ArchivesSaved != 1) {
      State.SkipWithError("no archive");
      return;
    }
    size = QFileInfo(out + "/ours.7z").size();
  }
  // The exact size as the label: counters print six digits only.
  State.SetLabel(std::to_string(size));
}
// Levels 1 and 5, with one thread and with every logical processor.
void LevelsAndThreads(benchmark::internal::Benchmark *Bench) {
  for (const int level : {1, 5})
    for (const int threads : {1, QThread::idealThreadCount()})
      Bench->Args({level, threads});
}
BENCHMARK(BM_Compress7z)
    ->Apply(LevelsAndThreads)
    ->ArgNames({"level", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    // The processor time of every thread, the compressor's included.
    ->MeasureProcessCPUTime()
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
