// Speed of the raw directory walker that listings stand on: a tree of 100,000
// files in 100 folders, walked with size and modification time read for every
// entry (what "find -printf '%s %T@'" reads). The tree is made once in
// $KOVRA_BENCH_TREE (default: a folder below the temporary folder) and kept,
// so walk_vs_find.sh can time find on the same tree.
#include "platform/dir_walker.h"

#include <QByteArray>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;

std::string TreeRoot() {
  if (const char *env = std::getenv("KOVRA_BENCH_TREE"); env && *env)
    return env;
  const char *tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/kovra-bench-walk-tree";
}

// Creates the tree unless a complete one is already there.
bool EnsureTree(const std::string &root) {
  const std::string marker = root + "/.complete";
  if (::access(marker.c_str(), F_OK) == 0)
    return true;
  ::mkdir(root.c_str(), 0755);
  for (int d = 0; d < kFolders; ++d) {
    const std::string folder = root + "/folder" + std::to_string(d);
    if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
      return false;
    for (int f = 0; f < kFilesPerFolder; ++f) {
      const std::string file = folder + "/file" + std::to_string(f) + ".dat";
      const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (fd < 0)
        return false;
      const char byte = static_cast<char>('a' + f % 26);
      if (::write(fd, &byte, 1) != 1) {
        ::close(fd);
        return false;
      }
      ::close(fd);
    }
  }
  const int fd = ::open(marker.c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

class SumVisitor : public platform::DirVisitor {
public:
  qint64 Files = 0;
  qint64 Bytes = 0;
  qint64 TimeSum = 0;
  platform::WalkAction OnEntry(const QByteArray &, const platform::DirEntry &Entry) override {
    ++Files;
    Bytes += Entry.Size;
    TimeSum += Entry.ModifiedNs;
    return platform::WalkAction::Continue;
  }
};

void BM_WalkTree(benchmark::State &state) {
  const std::string root = TreeRoot();
  if (!EnsureTree(root)) {
    state.SkipWithError("cannot create the benchmark tree");
    return;
  }
  const QByteArray rootBytes(root.c_str());
  qint64 entries = 0;
  for (auto _ : state) {
    SumVisitor visitor;
    platform::WalkDirectory(rootBytes, visitor);
    benchmark::DoNotOptimize(visitor.TimeSum);
    entries = visitor.Files;
  }
  state.counters["entries"] = static_cast<double>(entries);
  state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(BM_WalkTree)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WalkTreeNamesOnly(benchmark::State &state) {
  const std::string root = TreeRoot();
  if (!EnsureTree(root)) {
    state.SkipWithError("cannot create the benchmark tree");
    return;
  }
  const QByteArray rootBytes(root.c_str());
  platform::WalkOptions options;
  options.ReadDetails = false;
  for (auto _ : state) {
    SumVisitor visitor;
    platform::WalkDirectory(rootBytes, visitor, options);
    benchmark::DoNotOptimize(visitor.Files);
  }
}
BENCHMARK(BM_WalkTreeNamesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
