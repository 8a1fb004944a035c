// The private scratch folder: created 0700 whatever the umask, and never
// taken over when an entry of that name is already there (a folder someone
// prepared in a shared /tmp, or a symlink pointing elsewhere).
#include "platform/last_error.h"
#include "platform/private_folder.h"

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int ModeOf(const QString &Path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(Path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

class ScopedUmask {
public:
  explicit ScopedUmask(mode_t Mask) : old_(::umask(Mask)) {}
  ~ScopedUmask() { ::umask(old_); }

private:
  mode_t old_;
};

} // namespace

TEST(PrivateFolder, CreatedOwnerOnlyWhateverTheUmask) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const mode_t mask : {mode_t(0), mode_t(022), mode_t(0777)}) {
    const QString path = dir.filePath(QStringLiteral("work-%1").arg(mask, 0, 8));
    {
      ScopedUmask umask(mask);
      EXPECT_EQ(platform::CreatePrivateFolder(path), platform::TPrivateFolderResult::Created);
    }
    EXPECT_EQ(ModeOf(path), 0700) << "umask " << std::oct << mask;
  }
}

TEST(PrivateFolder, ExistingEntriesAreLeftAlone) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  // A folder prepared under the name, open to everyone.
  const QString prepared = dir.filePath(QStringLiteral("prepared"));
  ASSERT_EQ(::mkdir(QFile::encodeName(prepared).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(prepared).constData(), 0777), 0);
  EXPECT_EQ(platform::CreatePrivateFolder(prepared), platform::TPrivateFolderResult::AlreadyExists);
  EXPECT_EQ(ModeOf(prepared), 0777) << "an existing folder must not be adopted";
  EXPECT_EQ(platform::LastError(), EEXIST);

  // A symlink to a folder elsewhere, and a dangling one.
  const QString target = dir.filePath(QStringLiteral("target"));
  ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0755), 0);
  const QString link = dir.filePath(QStringLiteral("link"));
  ASSERT_TRUE(QFile::link(target, link));
  EXPECT_EQ(platform::CreatePrivateFolder(link), platform::TPrivateFolderResult::AlreadyExists);
  EXPECT_EQ(ModeOf(target), 0755);
  const QString dangling = dir.filePath(QStringLiteral("dangling"));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));
  EXPECT_EQ(platform::CreatePrivateFolder(dangling), platform::TPrivateFolderResult::AlreadyExists);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("nowhere"))));

  // A plain file.
  const QString file = dir.filePath(QStringLiteral("file"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(platform::CreatePrivateFolder(file), platform::TPrivateFolderResult::AlreadyExists);
}

TEST(PrivateFolder, MissingParentFails) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  EXPECT_EQ(platform::CreatePrivateFolder(dir.filePath(QStringLiteral("no/such"))),
            platform::TPrivateFolderResult::Failed);
  EXPECT_EQ(platform::LastError(), ENOENT);
}
