// Planning a run over two real trees, for bench/plan_vs_rsync.sh: lists
// source and destination (at the same time) and plans a no-change exact
// copy, several rounds, and reports the time per round (wall and processor
// time of the whole process, the listing's threads included) and the memory
// the listings and the plan took. Also makes the trees, with fixed times, so the
// script does not spend minutes in a shell loop.
#include "engine/file_listing.h"
#include "engine/run_planning.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

// The kernel keeps this figure as a high-water mark, in KiB on Linux. It never falls, so a reading
// after the rounds covers the largest of them.
long PeakRssKiB() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The clock adds up all threads of the process, so a span can show more processor time than wall
// time. 2 s and 500,000,000 ns give 2500 ms.
double CpuMs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Resident memory at this moment, unlike the peak; 0 if the figures cannot be read.
long CurrentRssKiB() {
  FILE *status = std::fopen("/proc/self/statm", "r");
  long pages = 0;
  long resident = 0;
  if (status) {
    if (std::fscanf(status, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(status);
  }
  // The kernel counts in pages: with pages of 4096 bytes, 1000 resident pages are 4000 KiB.
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Files named like "d042/f0001234.dat" with small contents and one time.
int MakeTree(const std::string &Root, long Files, long Folders) {
  ::mkdir(Root.c_str(), 0755);
  // Rounded up so that no file is left over: 10 files in 3 folders give 4 per folder, and the last
  // folder gets 2.
  const long perFolder = (Files + Folders - 1) / Folders;
  // Access and modification time, equal for every file, so two trees made separately still match
  // by date. They are set after the write, which would otherwise move the modification time.
  struct timespec times[2] = {{1735732800, 0}, {1735732800, 0}};
  char path[4096];
  for (long d = 0; d < Folders; ++d) {
    std::snprintf(path, sizeof path, "%s/d%03ld", Root.c_str(), d);
    ::mkdir(path, 0755);
    // File numbers run on through the whole tree instead of restarting in each folder.
    for (long f = d * perFolder; f < std::min(Files, (d + 1) * perFolder); ++f) {
      std::snprintf(path, sizeof path, "%s/d%03ld/f%07ld.dat", Root.c_str(), d, f);
      const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0)
        return 1;
      const char content[] = "0123456789abcdef";
      // Sizes cycle from 0 to 15 bytes. Every sixteenth file is empty, so a write of 0 bytes
      // counts as success.
      if (::write(fd, content, static_cast<size_t>(f % 16)) < 0)
        return 1;
      ::futimens(fd, times);
      ::close(fd);
    }
  }
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  if (argc == 5 && std::string(argv[1]) == "--make")
    return MakeTree(argv[2], std::atol(argv[3]), std::atol(argv[4]));
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: %s SOURCE DESTINATION [ROUNDS]\n       %s --make ROOT FILES FOLDERS\n",
                 argv[0], argv[0]);
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 5;
  TProfileData profile;
  profile.SetProfileName("bench");
  profile.SetSourceDirectory(QFile::decodeName(argv[1]));
  profile.SetDestinationDirectory(QFile::decodeName(argv[2]));
  // KOVRA_BENCH_MIRROR=1 plans a mirror instead: every file planned.
  profile.CopyMode = qEnvironmentVariableIsSet("KOVRA_BENCH_MIRROR") ? TCopyModes::_Mirroring
                                                                     : TCopyModes::_ExactCopy;
  profile.IncludeSubdirectories = true;
  profile.CopyEmptyFolders = true;
  profile.CopyHiddenFiles = true;
  profile.CopyProtectedFiles = true;
  profile.DataTypeAllSource = true;
  profile.DataTypeAllDestination = true;
  profile.FileComparisonMode = fcLastModificationDate;

  // Taken before the first listing, so the memory of Qt and the profile stays out of the result.
  const long baseline = CurrentRssKiB();
  // Each round's wall and processor milliseconds.
  std::vector<std::pair<double, double>> ms;
  long entries = 0;
  long planned = 0;
  for (int round = 0; round < rounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = CpuMs();
    // Listings and plan live for one round only and are freed after the clocks are read, so their
    // release is not timed.
    TFileListing source;
    TFileListing destination;
    ListSourceAndDestination(profile.SourceDirectory(), SourceListingOptions(profile), source,
                             profile.DestinationDirectory(),
                             DestinationListingOptions(profile, false, QString()), destination,
                             true);
    TPlanOptions options;
    const TRunPlanResult result = PlanProfileRun(profile, source, destination, options);
    const auto end = std::chrono::steady_clock::now();
    ms.emplace_back(std::chrono::duration<double, std::milli>(end - start).count(),
                    CpuMs() - cpuStart);
    entries = source.Count() + destination.Count();
    planned = result.FileList ? result.FileList->Count() : 0;
    if (result.Error != ppeNone) {
      std::fprintf(stderr, "planning failed: %s\n", EnumToName(result.Error).toUtf8().constData());
      return 1;
    }
  }
  // Pairs sort by wall time first, so the processor time printed as best belongs to the fastest
  // round and need not be the lowest.
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (const auto &round : ms)
    sum += round.first;
  const long peak = PeakRssKiB();
  // The peak is set against one round's entries, since rounds do not add up in memory. At least 1
  // is divided by, for empty trees.
  const double perEntry = (peak - baseline) * 1024.0 / std::max(1L, entries);
  std::printf("entries %ld (source and destination), planned %ld\n", entries, planned);
  // With 5 rounds the median is the third; with 4 it is the slower of the middle two.
  std::printf("plan: best %.1f ms (CPU %.1f ms), median %.1f ms, mean %.1f ms over %d rounds\n",
              ms.front().first, ms.front().second, ms[ms.size() / 2].first, sum / ms.size(),
              rounds);
  // Doubled because an unchanged file is listed once on each side.
  std::printf("peak memory %ld KiB above start: %.0f bytes per listed entry, %.0f per file\n",
              peak - baseline, perEntry, perEntry * 2);
  std::printf("best_ms=%.3f\ncpu_ms=%.3f\nbytes_per_entry=%.0f\n", ms.front().first,
              ms.front().second, perEntry);
  return 0;
}
