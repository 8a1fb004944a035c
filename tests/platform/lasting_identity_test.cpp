// A folder's identity as records keep it past a run: its words, and what
// matches what.
#include "platform/lasting_identity.h"

#include "support/temp_tree.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

using platform::LastingIdentity;

LastingIdentity Identity(quint64 Device, quint64 Inode, bool Birth = true, qint64 Seconds = 100,
                         quint32 Nanoseconds = 5, bool Generation = true, quint32 Number = 7,
                         quint64 FileSystem = 0) {
  LastingIdentity identity;
  identity.Id = {Device, Inode};
  identity.HasBirth = Birth;
  identity.BirthSeconds = Birth ? Seconds : 0;
  identity.BirthNanoseconds = Birth ? Nanoseconds : 0;
  identity.HasGeneration = Generation;
  identity.Generation = Generation ? Number : 0;
  identity.HasFileSystem = FileSystem != 0;
  identity.FileSystem = FileSystem;
  return identity;
}

// The same identity on the file system with the lasting id FileSystem.
LastingIdentity On(LastingIdentity Identity, quint64 FileSystem) {
  Identity.HasFileSystem = true;
  Identity.FileSystem = FileSystem;
  return Identity;
}

TEST(LastingIdentity, WordsGoAndComeBackAndOnlyWholeOnesAreRead) {
  // clang-format off
  const struct { LastingIdentity Identity; const char *Text; } written[] = {
      {Identity(2049, 13), "2049:13:100.5:7"},
      {Identity(2049, 13, false), "2049:13:-:7"},
      {Identity(2049, 13, true, -3, 999999999, false), "2049:13:-3.999999999:-"},
      {Identity(1, 2, false, 0, 0, false), "1:2:-:-"},
      {On(Identity(2049, 13), 1234567890123), "2049:13:100.5:7:1234567890123"},
      {On(Identity(1, 2, false, 0, 0, false), 9), "1:2:-:-:9"},
  };
  // clang-format on
  for (const auto &w : written) {
    SCOPED_TRACE(w.Text);
    EXPECT_EQ(w.Identity.ToText(), QByteArray(w.Text));
    LastingIdentity read;
    ASSERT_TRUE(LastingIdentity::FromText(w.Text, read));
    EXPECT_EQ(read.ToText(), QByteArray(w.Text));
    EXPECT_TRUE(w.Identity.Matches(read));
  }
  // A record written before birth times were kept.
  LastingIdentity old;
  ASSERT_TRUE(LastingIdentity::FromText("2049:13", old));
  EXPECT_EQ(old.ToText(), QByteArray("2049:13:-:-"));
  for (const char *broken :
       {"", "2049", "2049:13:-", "2049:13:-:-:-", "2049:13:-:-:0", "2049:13:-:-:1:2", "x:13:-:-",
        "0:0:-:-", "2049:13:100:-", "2049:13:100.1000000000:-", "2049:13:-:g"}) {
    SCOPED_TRACE(broken);
    LastingIdentity read = Identity(9, 9);
    EXPECT_FALSE(LastingIdentity::FromText(broken, read));
    EXPECT_EQ(read.ToText(), Identity(9, 9).ToText());
  }
}

TEST(LastingIdentity, AFolderMatchesOnlyWhatItWasReadAs) {
  using platform::IdentityMatch;
  const LastingIdentity kept = Identity(2049, 13);
  const LastingIdentity keptOn = On(kept, 77);
  const LastingIdentity bare = Identity(2049, 13, false, 0, 0, false);
  // clang-format off
  const struct { const char *Case; LastingIdentity Kept, Now; IdentityMatch Is; } cases[] = {
      {"the same", kept, Identity(2049, 13), IdentityMatch::Same},
      {"another inode", kept, Identity(2049, 14), IdentityMatch::Other},
      {"born at another time", kept, Identity(2049, 13, true, 100, 6), IdentityMatch::Other},
      {"another generation", kept, Identity(2049, 13, true, 100, 5, true, 8), IdentityMatch::Other},
      {"no birth time any more", kept, Identity(2049, 13, false), IdentityMatch::Other},
      {"no generation any more", kept, Identity(2049, 13, true, 100, 5, false), IdentityMatch::Other},
      // The file system by its lasting id: the device may change.
      {"its file system on another device", keptOn, On(Identity(2050, 13), 77), IdentityMatch::Same},
      {"another file system, same device", keptOn, On(Identity(2049, 13), 78), IdentityMatch::Other},
      {"another file system, another device", keptOn, On(Identity(2050, 13), 78), IdentityMatch::Other},
      {"a file system without an id now", keptOn, Identity(2049, 13), IdentityMatch::Other},
      {"kept before the id was", kept, On(Identity(2049, 13), 77), IdentityMatch::Same},
      // Another device, no id to tell: birth time and generation together
      // tell, one alone or neither does not.
      {"another device, all agree", kept, Identity(2050, 13), IdentityMatch::Same},
      {"another device, no generation", Identity(2049, 13, true, 100, 5, false),
       Identity(2050, 13, true, 100, 5, false), IdentityMatch::Unsure},
      {"another device, nothing but the inode", bare, Identity(2050, 13), IdentityMatch::Unsure},
      {"another device, another inode", bare, Identity(2050, 14), IdentityMatch::Other},
      // Kept without them (a file system without them, an old record): the
      // device and inode alone.
      {"bare, the same", bare, Identity(2049, 13), IdentityMatch::Same},
      {"bare, another inode", bare, Identity(2049, 14), IdentityMatch::Other},
      {"unknown", LastingIdentity(), LastingIdentity(), IdentityMatch::Other},
  };
  // clang-format on
  for (const auto &c : cases) {
    EXPECT_EQ(c.Kept.Judge(c.Now), c.Is) << c.Case;
    EXPECT_EQ(c.Kept.Matches(c.Now), c.Is == IdentityMatch::Same) << c.Case;
  }
}

// A folder's file system is known by what lasts: f_fsid where it is not
// the device number itself.
TEST(LastingIdentity, AFolderCarriesItsFileSystemsLastingId) {
  TempTree tree;
  const int dir =
      ::open(QFile::encodeName(tree.root()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0);
  const LastingIdentity identity = platform::LastingIdentityOf(dir);
  struct statfs fs {};
  ASSERT_EQ(::fstatfs(dir, &fs), 0);
  ::close(dir);
  quint32 words[2];
  std::memcpy(words, &fs.f_fsid, sizeof words);
  const quint64 id = quint64(words[0]) | (quint64(words[1]) << 32);
  EXPECT_EQ(identity.HasFileSystem, id != 0 && id != identity.Id.Device);
  if (identity.HasFileSystem) {
    EXPECT_EQ(identity.FileSystem, id);
  }
}

// A folder removed and made again under its name (ext4 gives the new one
// the same inode at once) is another folder; the one still there is itself.
TEST(LastingIdentity, AFolderMadeAgainInItsPlaceIsAnother) {
  TempTree tree;
  const QByteArray parent = QFile::encodeName(tree.root());
  const int dir = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(dir, 0);
  ASSERT_EQ(::mkdirat(dir, "kept", 0755), 0);
  ASSERT_EQ(::mkdirat(dir, "again", 0755), 0);
  const LastingIdentity kept = platform::LastingFolderIdentityAt(dir, "kept");
  const LastingIdentity first = platform::LastingFolderIdentityAt(dir, "again");
  ASSERT_TRUE(kept.Known());
  ASSERT_TRUE(first.Known());
  ASSERT_EQ(::unlinkat(dir, "again", AT_REMOVEDIR), 0);
  ASSERT_EQ(::mkdirat(dir, "again", 0755), 0);
  const LastingIdentity second = platform::LastingFolderIdentityAt(dir, "again");
  ASSERT_TRUE(second.Known());
  EXPECT_TRUE(kept.Matches(platform::LastingFolderIdentityAt(dir, "kept")));
  EXPECT_FALSE(first.Matches(second)) << first.ToText().constData() << " "
                                      << second.ToText().constData();
  // Never through a link.
  ASSERT_EQ(::symlinkat("kept", dir, "link"), 0);
  EXPECT_FALSE(platform::LastingFolderIdentityAt(dir, "link").Known());
  ::close(dir);
}

} // namespace
