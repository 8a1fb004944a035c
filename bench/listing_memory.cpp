// A whole program around a run's listing, for its peak memory: lists ROOT as
// the source of a run lists it (GetFilesInDirectory, sibling folders read on
// a few threads; THREADS 1 walks on one thread) and prints the entries
// listed, so that listing_memory.sh can set the process's peak memory
// beside them. Usage: kv_listing_memory ROOT [THREADS]
#include "engine/file_listing.h"
#include "platform/dir_walker.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ROOT [THREADS]\n", argv[0]);
    return 2;
  }
  TListingOptions options;
  options.WalkThreads = argc > 2 ? std::atoi(argv[2]) : platform::DefaultWalkThreads();
  const TFileListing listing = GetFilesInDirectory(QString::fromLocal8Bit(argv[1]), options);
  std::printf("%d\n", listing.Count());
  return listing.RootUnreadable ? 1 : 0;
}
