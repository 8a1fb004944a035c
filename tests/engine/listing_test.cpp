// The listing: masks, byte names of every kind, links and special files,
// include and exclude lists, the archive-bit mode and unreadable folders.
#include "engine/archive_bit.h"
#include "engine/file_listing.h"
#include "listing_fixture.h"
#include "platform/raw_names.h"
#include "store/list_entry.h"
#include "support/privileged.h"
#include "support/thread_refusal.h"
#include "support/unprivileged.h"

#include <QFile>

#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

namespace {

std::set<std::string> Names(const TFileListing &Listing) {
  std::set<std::string> names;
  for (const TListedEntry &entry : Listing.Entries) {
    const QByteArrayView name = Listing.Name(entry);
    names.insert(std::string(name.data(), name.size()) + (entry.IsFolder() ? "/" : ""));
  }
  return names;
}

// The index of the entry of exactly this name, or -1.
int IndexOf(const TFileListing &Listing, QByteArrayView RelativeName) {
  for (int i = 0; i < int(Listing.Entries.size()); ++i)
    if (Listing.Name(i) == RelativeName)
      return i;
  return -1;
}

class ListingTest : public EngineTest {
protected:
  RawTree raw_{QFile::encodeName(tree_.root()) + "/src"};
  QString root() const { return QFile::decodeName(raw_.root()); }
};

} // namespace

TEST(MaskTest, WindowsWildcardsWithoutCase) {
  struct Case {
    const char *name;
    const char *mask;
    bool match;
  } cases[] = {
      {"Makefile", "*.*", true},     {"a.txt", "*.*", true},
      {"X.ZIP", "*.zip", true},      {"x.zip", "*.ZIP", true},
      {"x.zip.bak", "*.zip", false}, {"zip", "*.zip", false},
      {"ab.7z", "a?.7z", true},      {"abc.7z", "a?.7z", false},
      {"anything", "*", true},       {"Data.tar.7z", "*.7z", true},
      {".hidden", "*.*", true},      {"\xc3\x84rger.TXT", "\xc3\xa4*.txt", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(MatchesMask(c.name, c.mask), c.match) << c.name << " ~ " << c.mask;
}

TEST_F(ListingTest, HostileNamesLinksAndSpecialFiles) {
  const QByteArray invalid = "bad\xff.txt";
  const QByteArray newline = "two\nlines.txt";
  const QByteArray longName(255, 'n');
  raw_.file(invalid, "1", kBaseTime);
  raw_.file(newline, "22", kBaseTime);
  raw_.file("deep/" + longName, "333", kBaseTime);
  raw_.folder("target");
  raw_.file("target/inside.txt", "x", kBaseTime);
  ASSERT_EQ(::symlink("target", raw_.path("linkdir").constData()), 0);
  ASSERT_EQ(::mkfifo(raw_.path("pipe").constData(), 0644), 0);

  TFileListing listing = GetFilesInDirectory(root(), TListingOptions());
  listing.SortByName();
  const std::set<std::string> expected = {std::string(invalid.constData()),
                                          std::string(newline.constData()),
                                          "deep/",
                                          "deep/" + std::string(longName.constData()),
                                          "target/",
                                          "target/inside.txt",
                                          "linkdir"};
  EXPECT_EQ(Names(listing), expected);
  const int link = IndexOf(listing, "linkdir");
  ASSERT_GE(link, 0);
  EXPECT_TRUE(listing.Entries[link].Flags & lfSymlink);
  ASSERT_EQ(listing.SkippedSpecialFiles.size(), 1u);
  EXPECT_EQ(listing.SkippedSpecialFiles[0], QByteArray("pipe"));
  EXPECT_EQ(listing.Entries[IndexOf(listing, newline)].Size, 2);
  EXPECT_TRUE(listing.UnreadableFolders.empty());
  // The record form keeps every byte.
  EXPECT_EQ(StringToRawName(
                listing.ToCompareRecord(listing.Entries[IndexOf(listing, invalid)]).sFileName),
            invalid);
}

TEST_F(ListingTest, RootsAndEmptyArgumentsListNothing) {
  EXPECT_EQ(GetFilesInDirectory("", TListingOptions()).Count(), 0);
  EXPECT_EQ(GetFilesInDirectory("/", TListingOptions()).Count(), 0);
  const TFileListing missing = GetFilesInDirectory(root() + "/missing", TListingOptions());
  EXPECT_TRUE(missing.RootUnreadable);
  EXPECT_TRUE(missing.IsUnderUnreadableFolder("any/name"));
  ASSERT_EQ(missing.UnreadableFolders.size(), 1u);
  EXPECT_EQ(missing.UnreadableError(0), ENOENT);
}

TEST_F(ListingTest, SizesAboveFourGigabytesAreExact) {
  raw_.file("sparse", "", kBaseTime);
  ASSERT_EQ(::truncate(raw_.path("sparse").constData(), 4294967296LL), 0);
  const TFileListing listing = GetFilesInDirectory(root(), TListingOptions());
  ASSERT_EQ(listing.Count(), 1);
  EXPECT_EQ(listing.Entries[0].Size, 4294967296LL);
}

TEST_F(ListingTest, IncludeAndExcludeLists) {
  raw_.file("keep/a.txt", "a", kBaseTime);
  raw_.file("keep/deeper/b.txt", "b", kBaseTime);
  raw_.file("other/c.txt", "c", kBaseTime);
  raw_.file("top.txt", "t", kBaseTime);
  raw_.folder("emptysub");

  TListingOptions include;
  include.Filtered = true;
  include.IncludeList = {"/keep", "top.txt"};
  // Include and exclude together: only the include list counts.
  include.ExcludeList = {"keep/a.txt"};
  EXPECT_EQ(Names(GetFilesInDirectory(root(), include)),
            (std::set<std::string>{"keep/", "keep/a.txt", "top.txt"}));

  TListingOptions exclude;
  exclude.Filtered = true;
  exclude.ExcludeList = {"keep\\"};
  EXPECT_EQ(Names(GetFilesInDirectory(root(), exclude)),
            (std::set<std::string>{"keep/deeper/", "keep/deeper/b.txt", "other/", "other/c.txt",
                                   "top.txt", "emptysub/"}));

  TListingOptions flat;
  flat.Filtered = true;
  flat.Recursive = false;
  EXPECT_EQ(Names(GetFilesInDirectory(root(), flat)),
            (std::set<std::string>{"keep/", "other/", "top.txt"}));
}

TEST_F(ListingTest, MarkedListEntriesMatchTheirExactBytes) {
  // Names a plain list line would change: each is matched as its bytes.
  const QByteArray names[] = {"back\\slash.txt", "line\nbreak.txt", "bad\xff.txt", " padded "};
  for (const QByteArray &name : names)
    raw_.file(name, "x", kBaseTime);
  raw_.file("back/slash.txt", "y", kBaseTime);
  TListingOptions include;
  include.Filtered = true;
  for (const QByteArray &name : names)
    include.IncludeList.append(ListEntryForRawName(name));
  std::set<std::string> expected;
  for (const QByteArray &name : names)
    expected.insert(name.toStdString());
  EXPECT_EQ(Names(GetFilesInDirectory(root(), include)), expected);
}

TEST_F(ListingTest, MasksAndArchiveBitMode) {
  raw_.file("A.ZIP", "1", kBaseTime);
  raw_.file("b.zip", "2", kBaseTime);
  raw_.file("Makefile", "3", kBaseTime);
  raw_.file("sub/c.zip", "4", kBaseTime);
  TListingOptions zips;
  zips.Mask = "*.zip";
  zips.Recursive = false;
  EXPECT_EQ(Names(GetFilesInDirectory(root(), zips)), (std::set<std::string>{"A.ZIP", "b.zip"}));

  // A reset bit hides the file until it changes again.
  if (!ResetArchiveBitAt(AT_FDCWD, raw_.path("b.zip")))
    GTEST_SKIP() << "the temporary folder's filesystem keeps no user extended attributes";
  TListingOptions archive;
  archive.ArchiveBitOnly = true;
  EXPECT_EQ(Names(GetFilesInDirectory(root(), archive)),
            (std::set<std::string>{"A.ZIP", "Makefile", "sub/", "sub/c.zip"}));
  raw_.setTime("b.zip", kBaseTime + 1);
  EXPECT_EQ(GetFilesInDirectory(root(), archive).Count(), 5);
}

TEST_F(ListingTest, ArchiveBitResetOnAFileWithoutWriteBit) {
  raw_.file("ro.txt", "x", kBaseTime);
  ASSERT_EQ(::chmod(raw_.path("ro.txt").constData(), 0444), 0);
  if (!ResetArchiveBitAt(AT_FDCWD, raw_.path("ro.txt")))
    GTEST_SKIP() << "the temporary folder's filesystem keeps no user extended attributes";
  struct stat st {};
  ASSERT_EQ(::stat(raw_.path("ro.txt").constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  TListingOptions archive;
  archive.ArchiveBitOnly = true;
  EXPECT_EQ(GetFilesInDirectory(root(), archive).Count(), 0);
}

TEST_F(ListingTest, UnreadableFolderIsRecordedNotEmpty) {
  raw_.file("open/a.txt", "a", kBaseTime);
  raw_.file("closed/secret.txt", "s", kBaseTime);
  ASSERT_EQ(::chmod(raw_.path("closed").constData(), 0), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(tree_.root()).constData(), 0755), 0);
  const int result = testsupport::RunUnprivileged([this] {
    TFileListing listing = GetFilesInDirectory(root(), TListingOptions());
    listing.SortByName();
    if (listing.UnreadableFolders.size() != 1 || listing.UnreadableFolders[0] != "closed")
      return 1;
    // Its cause goes with it, for the run log.
    if (listing.UnreadableError(0) != EACCES)
      return 4;
    if (!listing.IsUnderUnreadableFolder("closed/secret.txt") ||
        listing.IsUnderUnreadableFolder("closedx/y") ||
        listing.IsUnderUnreadableFolder("open/a.txt"))
      return 2;
    const int closed = IndexOf(listing, "closed");
    if (closed < 0 || !(listing.Entries[closed].Flags & lfHasChildren))
      return 3;
    return 0;
  });
  ::chmod(raw_.path("closed").constData(), 0755);
  if (result == -1) {
    KV_SKIP_OR_FAIL("cannot run as user 65534");
  }
  EXPECT_EQ(result, 0);
}

TEST_F(ListingTest, TheRootIsRemovedOnceAtTheStart) {
  // The root ".../src" recurs deeper in the tree; names keep the inner part.
  raw_.file("x/src/y.txt", "y", kBaseTime);
  raw_.file("src/z.txt", "z", kBaseTime);
  EXPECT_EQ(Names(GetFilesInDirectory(root() + "/", TListingOptions())),
            (std::set<std::string>{"x/", "x/src/", "x/src/y.txt", "src/", "src/z.txt"}));
}

// The name of our snapshot folder is only ours at the root of a btrfs
// subvolume (the program run tests cover that side): anywhere else a folder
// of that name is the user's and is listed like any other. Each listed
// folder, and the root, carries its device and inode for the copy.
TEST_F(ListingTest, ASnapshotFolderNameOutsideABtrfsSubvolumeRootIsListed) {
  raw_.file(".kovra-snapshots/kept.txt", "user data", kBaseTime);
  raw_.file("sub/.kovra-snapshots/deeper.txt", "user data", kBaseTime);
  TFileListing listing = GetFilesInDirectory(root(), TListingOptions());
  listing.SortByName();
  EXPECT_EQ(Names(listing),
            (std::set<std::string>{".kovra-snapshots/", ".kovra-snapshots/kept.txt", "sub/",
                                   "sub/.kovra-snapshots/", "sub/.kovra-snapshots/deeper.txt"}));
  for (const QByteArray folder : {"", "sub", ".kovra-snapshots", "sub/.kovra-snapshots"}) {
    struct stat st {};
    ASSERT_EQ(::stat((folder.isEmpty() ? raw_.root() : raw_.path(folder)).constData(), &st), 0);
    ASSERT_TRUE(listing.FolderIdentities.count(folder)) << folder.toStdString();
    EXPECT_EQ(listing.FolderIdentities.at(folder).Device, static_cast<quint64>(st.st_dev));
    EXPECT_EQ(listing.FolderIdentities.at(folder).Inode, static_cast<quint64>(st.st_ino));
  }
}

namespace {

// Everything a listing holds, in its order, as lines.
QByteArrayList Described(const TFileListing &Listing) {
  QByteArrayList lines;
  for (const TListedEntry &e : Listing.Entries)
    lines.append("E " + Listing.Name(e).toByteArray() + " " + QByteArray::number(e.Flags) + " " +
                 QByteArray::number(e.Size) + " " + QByteArray::number(e.ModifiedMs) + " " +
                 QByteArray::number(e.BirthMs) + " " + QByteArray::number(e.AccessMs));
  for (const QByteArray &folder : Listing.UnreadableFolders)
    lines.append("U " + folder);
  for (const QByteArray &special : Listing.SkippedSpecialFiles)
    lines.append("S " + special);
  for (const QByteArray &mount : Listing.MountPoints)
    lines.append("M " + mount);
  std::set<QByteArray> identities;
  for (const auto &[folder, identity] : Listing.FolderIdentities)
    identities.insert(folder + " " + QByteArray::number(identity.Device) + " " +
                      QByteArray::number(identity.Inode));
  for (const QByteArray &identity : identities)
    lines.append("I " + identity);
  lines.append("R " + QByteArray::number(Listing.RootUnreadable) + " " +
               QByteArray::number(Listing.RootError) + " " + QByteArray::number(Listing.Stopped));
  return lines;
}

} // namespace

// Folders read on a few threads give the listing one thread gives, entry by
// entry in the same order, with the same unreadable folders (in order),
// special files and folder identities, whatever the options: on a tree with
// links, a FIFO, names that are not UTF-8, folders the user cannot read, a
// deep chain beyond the path limit and wide folders.
TEST_F(ListingTest, ReadingFoldersOnSeveralThreadsListsWhatOneThreadLists) {
  raw_.file("bad\xff.txt", "1", kBaseTime);
  raw_.file("folder\x80/inner.TXT", "22", kBaseTime);
  raw_.folder("target");
  raw_.file("target/inside.txt", "x", kBaseTime);
  ASSERT_EQ(::symlink("target", raw_.path("linkdir").constData()), 0);
  ASSERT_EQ(::mkfifo(raw_.path("target/pipe").constData(), 0644), 0);
  raw_.file("closed/secret.txt", "s", kBaseTime);
  raw_.file("wide0/deeper/closed/secret.txt", "s", kBaseTime);
  for (int d = 0; d < 12; ++d)
    for (int f = 0; f < 40; ++f)
      raw_.file("wide" + QByteArray::number(d) + "/f" + QByteArray::number(f) + ".txt",
                QByteArray(f, 'x'), kBaseTime + f);
  raw_.folder("wide3/empty");
  QByteArray deep = "deep";
  for (int level = 0; level < 18; ++level)
    deep += "/" + QByteArray(200, 'd');
  raw_.file(deep + "/bottom.txt", "b", kBaseTime);
  ASSERT_EQ(::chmod(raw_.path("closed").constData(), 0), 0);
  ASSERT_EQ(::chmod(raw_.path("wide0/deeper/closed").constData(), 0), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(tree_.root()).constData(), 0755), 0);

  struct Case {
    const char *Name;
    TListingOptions Options;
  };
  std::vector<Case> cases;
  cases.push_back({"defaults", {}});
  TListingOptions mask;
  mask.Mask = "*.txt";
  cases.push_back({"a mask that leaves folders out", mask});
  TListingOptions include;
  include.Filtered = true;
  include.IncludeList = {"wide2", "folder\\inner.TXT"};
  cases.push_back({"an include list", include});
  TListingOptions exclude;
  exclude.Filtered = true;
  exclude.ExcludeList = {"wide5", "bad"};
  cases.push_back({"an exclude list", exclude});
  TListingOptions flat;
  flat.Recursive = false;
  flat.Filtered = true;
  cases.push_back({"one level, filtered", flat});
  TListingOptions details;
  details.ReadAccessTime = true;
  details.ArchiveBitOnly = true;
  cases.push_back({"access times and archive bits", details});

  const int result = testsupport::RunUnprivileged([&] {
    for (const Case &c : cases) {
      TListingOptions serial = c.Options;
      serial.WalkThreads = 1;
      const QByteArrayList one = Described(GetFilesInDirectory(root(), serial));
      const auto holds = [&one](const QByteArray &Part) {
        return std::any_of(one.begin(), one.end(),
                           [&Part](const QByteArray &Line) { return Line.contains(Part); });
      };
      // Where the walk goes into every folder, it meets both it cannot read.
      if (c.Options.Recursive && c.Options.Mask == "*.*" &&
          (!holds("U closed") || !holds("U wide0/deeper/closed")))
        return 1;
      for (int threads : {2, 4}) {
        TListingOptions parallel = c.Options;
        parallel.WalkThreads = threads;
        const QByteArrayList many = Described(GetFilesInDirectory(root(), parallel));
        if (many != one) {
          for (qsizetype i = 0; i < std::max(one.size(), many.size()); ++i)
            if (one.value(i) != many.value(i)) {
              std::fprintf(stderr, "%s, %d threads: line %lld: %s / %s\n", c.Name, threads,
                           static_cast<long long>(i), one.value(i).toHex(' ').constData(),
                           many.value(i).toHex(' ').constData());
              break;
            }
          return 2;
        }
      }
    }
    return 0;
  });
  ::chmod(raw_.path("closed").constData(), 0755);
  ::chmod(raw_.path("wide0/deeper/closed").constData(), 0755);
  if (result == -1) {
    KV_SKIP_OR_FAIL("cannot run as user 65534");
  }
  EXPECT_EQ(result, 0);
}

// Without a second thread (the system refuses it) the destination is
// listed after the source, on the calling thread; both come out whole.
TEST_F(ListingTest, BothSidesAreListedWithoutASecondThread) {
  RawTree destination{QFile::encodeName(tree_.root()) + "/dst"};
  raw_.file("a.txt", "a", kBaseTime);
  raw_.file("sub/b.txt", "b", kBaseTime);
  destination.file("old.txt", "o", kBaseTime);
  TListingOptions options;
  // One walk per side: only the second side's thread is at stake here.
  options.WalkThreads = 1;
  TFileListing source;
  TFileListing target;
  const testsupport::TThreadRefusal refusal;
  ListSourceAndDestination(root(), options, source, QFile::decodeName(destination.root()), options,
                           target, true);
  EXPECT_EQ(refusal.Refused(), 1);
  EXPECT_EQ(Names(source), (std::set<std::string>{"a.txt", "sub/", "sub/b.txt"}));
  EXPECT_EQ(Names(target), std::set<std::string>{"old.txt"});
}

// What the listing reads of an entry beyond its details (the archive bit,
// the access time, whether a folder is empty, whether the root holds
// anything) it reads in the folder the walk holds: a folder swapped for a
// link to another one once the walk holds it changes nothing, with the
// reading threads and without.
TEST_F(ListingTest, ReadsEachEntryInTheFolderTheWalkHolds) {
  const QByteArray outside = QFile::encodeName(tree_.root()) + "/outside";
  const QByteArray moved = QFile::encodeName(tree_.root()) + "/moved";
  for (int threads : {1, 4}) {
    SCOPED_TRACE(threads);
    RawTree other(outside);
    if (!MakeArchiveBitPair(raw_, other))
      GTEST_SKIP() << "the temporary folder's filesystem keeps no user extended attributes";
    SetTimes(raw_.path("sub/changed.txt"), kBaseTime + 100, kBaseTime);
    SetTimes(other.path("changed.txt"), kBaseTime + 200, kBaseTime);
    TListingOptions options;
    options.WalkThreads = threads;
    options.ArchiveBitOnly = true;
    options.ReadAccessTime = true;
    TFileListing listing;
    {
      SwapAtDelivery swap(raw_.root(), "sub", [&] {
        Rename(raw_.path("sub"), moved);
        Link(outside, raw_.path("sub"));
      });
      listing = GetFilesInDirectory(root(), options);
    }
    listing.SortByName();
    EXPECT_EQ(Names(listing), (std::set<std::string>{"sub/", "sub/changed.txt"}));
    const int changed = IndexOf(listing, "sub/changed.txt");
    ASSERT_GE(changed, 0);
    EXPECT_EQ(listing.Entries[changed].AccessMs, (kBaseTime + 100) * 1000);
    ASSERT_EQ(::unlink(raw_.path("sub").constData()), 0);
    RawTree gone(moved); // removed at the end of the round

    // A flat listing leaves out empty folders as the held root holds them;
    // the root swapped for one where "full" is empty and "empty" is not.
    raw_.folder("empty");
    raw_.file("full/x.txt", "x", kBaseTime);
    other.folder("full");
    other.file("empty/y.txt", "y", kBaseTime);
    TListingOptions flat;
    flat.WalkThreads = threads;
    flat.Recursive = false;
    flat.Filtered = true;
    {
      SwapAtDelivery swap(raw_.root(), "", [&] {
        Rename(raw_.root(), moved + "-root");
        Link(outside, raw_.root());
      });
      listing = GetFilesInDirectory(root(), flat);
    }
    EXPECT_EQ(Names(listing), (std::set<std::string>{"full/"}));
    EXPECT_FALSE(listing.RootEmpty);
    ASSERT_EQ(::unlink(raw_.root().constData()), 0);
    Rename(moved + "-root", raw_.root());
    for (const QByteArray folder : {"full", "empty"})
      RawTree gone(raw_.path(folder)); // removed again

    // An empty root stays empty when a full folder takes its place, and the
    // other way round.
    for (const bool empty : {true, false}) {
      if (!empty)
        raw_.file("one.txt", "1", kBaseTime);
      SwapAtDelivery swap(raw_.root(), "", [&] {
        Rename(raw_.root(), moved + "-root");
        Link(empty ? outside : other.path("full"), raw_.root());
      });
      EXPECT_EQ(GetFilesInDirectory(root(), TListingOptions()).RootEmpty, empty);
      ASSERT_EQ(::unlink(raw_.root().constData()), 0);
      Rename(moved + "-root", raw_.root());
    }
    ::unlink(raw_.path("one.txt").constData());
  }
}
