// A source folder swapped for a link to someone else's folder while the run
// copies below it, out of process as root: the folders the run makes in the
// destination get the owner, group and mode of the folders the listing saw
// (read through the source folders the run holds), never those of the
// folder the link leads to, and that folder is left as it was.
#include "open_gate.h"
#include "program_run.h"
#include "support/privileged.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace programrun;

class RunSourceSwapTest : public ProgramRunTest {};

// The owner, group and mode bits of the entry Path (not following a link).
struct TOwnership {
  uid_t Owner = 0;
  gid_t Group = 0;
  mode_t Mode = 0;
  bool operator==(const TOwnership &) const = default;
};
std::ostream &operator<<(std::ostream &Out, const TOwnership &O) {
  return Out << O.Owner << ':' << O.Group << " 0" << std::oct << O.Mode << std::dec;
}
TOwnership OwnershipOf(const QByteArray &Path) {
  struct stat st {};
  if (::lstat(Path.constData(), &st) != 0)
    return {static_cast<uid_t>(-1), static_cast<gid_t>(-1), 0};
  return {st.st_uid, st.st_gid, st.st_mode & 07777};
}

// Makes the folder Path with the owner, group and mode of Ownership.
void MakeFolder(const QByteArray &Path, const TOwnership &Ownership) {
  ASSERT_EQ(::mkdir(Path.constData(), 0700), 0) << Path.constData();
  ASSERT_EQ(::chown(Path.constData(), Ownership.Owner, Ownership.Group), 0);
  ASSERT_EQ(::chmod(Path.constData(), Ownership.Mode), 0);
}

// The copy of "b/f.txt" is held at its open while "b", whose file the run
// has entered already, is swapped for a link to a folder of another user
// holding an "x" open to everyone; the run then makes "b/x" in the
// destination, an empty folder of the listing, below the "b" it holds.
TEST_F(RunSourceSwapTest, AFolderMadeAfterItsSourceWasSwappedTakesNothingFromTheLinkedFolder) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("folders of other users and holding the copy's open need root");
  const TOwnership user{1000, 1000, 0755};
  const TOwnership other{65534, 65534, 0777};
  ASSERT_TRUE(QDir().mkpath(Path("src")));
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  MakeFolder(Raw("src/b"), user);
  MakeFolder(Raw("src/b/x"), user);
  File("src/b/f.txt", "f");
  MakeFolder(Raw("theirs"), other);
  MakeFolder(Raw("theirs/x"), other);
  AddProfile("Swap", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();

  const QByteArray folder = Raw("src/b");
  const QByteArray theirs = Raw("theirs");
  const TGatedRun run = RunGated(
      Path("src/b/f.txt"),
      [folder, theirs] {
        EXPECT_EQ(::rename(folder.constData(), (folder + "-moved").constData()), 0);
        EXPECT_EQ(::symlink(theirs.constData(), folder.constData()), 0);
      },
      [this] { return RunProfiles({"Swap"}); });
  if (!run.Set)
    KV_SKIP_OR_FAIL(run.Why);
  ASSERT_TRUE(run.Passed);
  EXPECT_EQ(run.Status, 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(Path("dst/b/f.txt")), "f");
  EXPECT_EQ(OwnershipOf(Raw("dst/b")), user);
  EXPECT_EQ(OwnershipOf(Raw("dst/b/x")), user);
  EXPECT_EQ(OwnershipOf(Raw("theirs")), other);
  EXPECT_EQ(OwnershipOf(Raw("theirs/x")), other);
  EXPECT_EQ(
      QDir(Path("theirs/x")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
      QStringList());
}

} // namespace
