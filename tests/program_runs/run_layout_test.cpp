// Source and destination folders that are one folder, or where one lies
// inside the other, run out of process in every copy mode at once (one
// queue of a profile for each layout in each mode): each run is refused
// with the text that says how they lie, and not one file on either side
// changes. The folders are told apart by identity, so a link, a bind mount
// of the same folder or a bind mount of a folder inside the other side are
// found like plain paths.
// The bind-mount rows need root.
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

using namespace programrun;

const QStringList kModes = {"_SimpleCopy", "_ExactCopy", "_Mirroring",     "_Move",
                            "_ExactMove",  "_Compress",  "_ExactCompress", "_Synchronise"};

const QString kIdentical = QStringLiteral("are identical.");
const QString kSourceInside =
    QStringLiteral("are nested: the source directory lies inside the destination directory.");
const QString kDestinationInside =
    QStringLiteral("are nested: the destination directory lies inside the source directory.");

struct LayoutRow {
  const char *Name;
  QString Source;      // relative to the test folder
  QString Destination; // relative to the test folder
  QString Refusal;     // the text every block must hold
};

class LayoutTest : public ProgramRunTest {
protected:
  // The photos (the only copies) in "backup/photos", a second file beside
  // them, and "work" with a subfolder.
  void MakeTrees() {
    ASSERT_TRUE(WriteBytes(Path("backup/photos/a.jpg"), "photo a"));
    ASSERT_TRUE(WriteBytes(Path("backup/photos/b.jpg"), "photo b"));
    ASSERT_TRUE(WriteBytes(Path("backup/notes.txt"), "notes"));
    ASSERT_TRUE(WriteBytes(Path("work/report.txt"), "report"));
    ASSERT_TRUE(WriteBytes(Path("work/backup/old.txt"), "old"));
  }

  // Every file below the test folder's trees with its content.
  std::string Files() const {
    QStringList files;
    for (const QString &top : QStringList{"backup", "work"}) {
      QDirIterator it(Path(top), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString name = it.next();
        files << name.mid(dir_.path().size()) + " = " + ReadText(name);
      }
    }
    files.sort();
    return files.join('\n').toStdString();
  }

  // Runs every row's layout in every mode, the trash off, all in one start:
  // every run refused with its row's text, nothing changed.
  void ExpectRefusedInEveryMode(const std::vector<LayoutRow> &Rows) {
    const std::string before = Files();
    ASSERT_FALSE(before.empty());
    WriteSettings("[settings]\r\nmovefilestobin=0\r\n");
    const auto nameOf = [](const LayoutRow &Row, const QString &Mode) {
      return Mode + QLatin1Char(' ') + QLatin1String(Row.Name);
    };
    for (const LayoutRow &row : Rows)
      for (const QString &mode : kModes)
        AddRow(nameOf(row, mode), Path(row.Source), Path(row.Destination), mode, kAnyStatus,
               {"archivetype=7z"});
    RunTable();
    const QString log = RunLog();
    for (const LayoutRow &row : Rows) {
      SCOPED_TRACE(row.Name);
      for (const QString &mode : kModes) {
        SCOPED_TRACE(mode.toStdString());
        const QString block = BlockOf(log, nameOf(row, mode));
        ASSERT_FALSE(block.isEmpty()) << Problems(log);
        EXPECT_TRUE(block.contains(row.Refusal)) << Problems(block);
        EXPECT_EQ(LastSummary(block).Errors, 1) << Problems(block);
        EXPECT_FALSE(block.contains("File deleted")) << Problems(block);
        EXPECT_FALSE(block.contains("File copied")) << Problems(block);
      }
    }
    EXPECT_EQ(Files(), before);
    EXPECT_TRUE(Trashed().isEmpty());
  }
};

TEST_F(LayoutTest, NestedOrIdenticalPathsAndLinksAreRefusedInEveryMode) {
  MakeTrees();
  ASSERT_EQ(::symlink(Raw("work").constData(), Raw("work-link").constData()), 0);
  ASSERT_EQ(::symlink(Raw("backup/photos").constData(), Raw("photos-link").constData()), 0);
  ExpectRefusedInEveryMode({
      {"source inside the destination", "backup/photos", "backup", kSourceInside},
      {"destination inside the source", "work", "work/backup", kDestinationInside},
      {"destination not made yet inside the source", "work", "work/new/deeper", kDestinationInside},
      {"destination a link to the source", "work", "work-link", kIdentical},
      {"source a link into the destination", "photos-link", "backup", kSourceInside},
  });
  EXPECT_FALSE(QFileInfo::exists(Path("work/new")));
}

TEST_F(LayoutTest, BindMountsOfTheSameFoldersAreRefusedInEveryMode) {
  MakeTrees();
  ASSERT_TRUE(QDir().mkpath(Path("photos-view")));
  ASSERT_TRUE(QDir().mkpath(Path("backup-view")));
  ASSERT_TRUE(QDir().mkpath(Path("work-view")));
  testsupport::ScopedMount photos;
  testsupport::ScopedMount backup;
  testsupport::ScopedMount data;
  QString why;
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("bind mounts need root");
  if (!photos.Bind(Raw("backup/photos"), Raw("photos-view"), &why) ||
      !backup.Bind(Raw("work/backup"), Raw("backup-view"), &why) ||
      !data.Bind(Raw("work"), Raw("work-view"), &why))
    KV_SKIP_OR_FAIL(why);
  ExpectRefusedInEveryMode({
      // The only copies of the photos are in the destination; the source
      // is a view of them.
      {"source a bind mount of a folder inside the destination", "photos-view", "backup",
       kSourceInside},
      {"destination a bind mount of a folder inside the source", "work", "backup-view",
       kDestinationInside},
      {"destination a bind mount of the source", "work", "work-view", kIdentical},
  });
}

} // namespace
