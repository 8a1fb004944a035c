// Work folders: the path form, private creation and the clean-up.
#include "settings_fixture.h"

#include "shared/logs.h"
#include "store/temp_work_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {

int ModeOf(const QString &Path) {
  struct stat st {};
  return ::stat(QFile::encodeName(Path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

} // namespace

TEST_F(SettingsTest, WorkFolderPathsAreNewEachTimeAndFollowTheOption) {
  const QRegularExpression form("^~kvTemp-[0-9A-Za-z]{8}\\.[0-9A-Za-z]{3}/$");
  FileProcessingOptions.FTempDir = tdtWinTemp;
  const QString a = GetTempWorkDirectory();
  const QString b = GetTempWorkDirectory();
  EXPECT_NE(a, b);
  EXPECT_TRUE(a.startsWith(QDir::tempPath() + "/"));
  EXPECT_TRUE(form.match(a.mid(QDir::tempPath().size() + 1)).hasMatch()) << a.toStdString();

  FileProcessingOptions.FTempDir = tdtProgramFolder;
  const QString c = GetTempWorkDirectory();
  EXPECT_TRUE(c.startsWith(Path("program/~kvTemp-"))) << c.toStdString();
  EXPECT_TRUE(form.match(c.mid(Path("program/").size())).hasMatch());
  EXPECT_FALSE(QFileInfo::exists(c)) << "the path only";
}

TEST_F(SettingsTest, CreatedWorkFolderIsPrivateAndRemovable) {
  ASSERT_TRUE(QDir().mkpath(Path("program")));
  FileProcessingOptions.FTempDir = tdtProgramFolder;
  const mode_t old = ::umask(0);
  const QString folder = CreateTempWorkDirectory();
  ::umask(old);
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(folder.startsWith(Path("program/~kvTemp-")));
  EXPECT_EQ(ModeOf(folder), 0700);
  QFile inner(folder + "profiles.dat");
  ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
  inner.close();
  EXPECT_FALSE(RemoveTempWorkDirectory(Path("program")));
  EXPECT_TRUE(QFileInfo::exists(folder));
  EXPECT_TRUE(RemoveTempWorkDirectory(folder));
  EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(SettingsTest, UnwritableProgramFolderFallsBackToTheTemporaryFolder) {
  // A missing program folder refuses the mkdir like a read-only one does.
  FileProcessingOptions.FTempDir = tdtProgramFolder;
  StartUpState().ProgramFolder = Path("no-such-program-folder/");
  const QString folder = CreateTempWorkDirectory();
  ASSERT_FALSE(folder.isEmpty());
  EXPECT_TRUE(folder.startsWith(QDir::tempPath() + "/~kvTemp-"));
  EXPECT_EQ(ModeOf(folder), 0700);
  EXPECT_TRUE(RemoveTempWorkDirectory(folder));
}
