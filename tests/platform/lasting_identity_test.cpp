// A folder's identity as records keep it past a run: its words, and what
// matches what.
#include "platform/lasting_identity.h"

#include "support/temp_tree.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::LastingIdentity;

LastingIdentity Identity(quint64 Device, quint64 Inode, bool Birth = true, qint64 Seconds = 100,
                         quint32 Nanoseconds = 5, bool Generation = true, quint32 Number = 7) {
  LastingIdentity identity;
  identity.Id = {Device, Inode};
  identity.HasBirth = Birth;
  identity.BirthSeconds = Birth ? Seconds : 0;
  identity.BirthNanoseconds = Birth ? Nanoseconds : 0;
  identity.HasGeneration = Generation;
  identity.Generation = Generation ? Number : 0;
  return identity;
}

TEST(LastingIdentity, WordsGoAndComeBackAndOnlyWholeOnesAreRead) {
  // clang-format off
  const struct { LastingIdentity Identity; const char *Text; } written[] = {
      {Identity(2049, 13), "2049:13:100.5:7"},
      {Identity(2049, 13, false), "2049:13:-:7"},
      {Identity(2049, 13, true, -3, 999999999, false), "2049:13:-3.999999999:-"},
      {Identity(1, 2, false, 0, 0, false), "1:2:-:-"},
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
  for (const char *broken : {"", "2049", "2049:13:-", "2049:13:-:-:-", "x:13:-:-", "0:0:-:-",
                             "2049:13:100:-", "2049:13:100.1000000000:-", "2049:13:-:g"}) {
    SCOPED_TRACE(broken);
    LastingIdentity read = Identity(9, 9);
    EXPECT_FALSE(LastingIdentity::FromText(broken, read));
    EXPECT_EQ(read.ToText(), Identity(9, 9).ToText());
  }
}

TEST(LastingIdentity, AFolderMatchesOnlyWhatItWasReadAs) {
  const LastingIdentity kept = Identity(2049, 13);
  // clang-format off
  const struct { const char *Case; LastingIdentity Now; bool Matches; } cases[] = {
      {"the same", Identity(2049, 13), true},
      {"another inode", Identity(2049, 14), false},
      {"another device", Identity(2050, 13), false},
      {"born at another time", Identity(2049, 13, true, 100, 6), false},
      {"another generation", Identity(2049, 13, true, 100, 5, true, 8), false},
      {"no birth time any more", Identity(2049, 13, false), false},
      {"no generation any more", Identity(2049, 13, true, 100, 5, false), false},
  };
  // clang-format on
  for (const auto &c : cases)
    EXPECT_EQ(kept.Matches(c.Now), c.Matches) << c.Case;
  // Kept without them (a file system without them, an old record): device
  // and inode alone.
  EXPECT_TRUE(Identity(2049, 13, false, 0, 0, false).Matches(Identity(2049, 13)));
  EXPECT_FALSE(Identity(2049, 13, false, 0, 0, false).Matches(Identity(2049, 14)));
  EXPECT_FALSE(LastingIdentity().Matches(LastingIdentity()));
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
