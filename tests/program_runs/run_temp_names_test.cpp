// The user's entries that merely look like the run's temporary names, out
// of process: a file named like a copy's temporary file in the source and
// in the destination, and a folder named like a staged folder (with files)
// in the destination, go through two runs of each copy mode as any other
// entry does: each is still there with its content afterwards, copied where
// the mode copies, or named in the log where the mode moves or deletes it.
// Nothing is taken for a killed run's leftover, which only a name the
// profile's own record holds is; what another profile's record names and
// its run made is no data of a run at all.
#include "platform/lasting_identity.h"
#include "program_run.h"

#include <QFile>

#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

using namespace programrun;

class RunTempNamesTest : public ProgramRunTest {};

const QString kSourceTemp = QStringLiteral(".kvcopy-abcdefghij.tmp");
const QString kDestTemp = QStringLiteral(".kvcopy-klmnopqrst.tmp");
const QString kDestStaged = QStringLiteral(".kvcopy-uvwxyz0123.dir");

TEST_F(RunTempNamesTest, EntriesShapedLikeTheRunsTemporaryNamesAreTheUsers) {
  struct TExpect {
    QString Sub; // below the round's folder
    QByteArray Content;
  };
  const struct {
    const char *Mode;
    std::vector<TExpect> There; // present with this content after both runs
    QStringList Named;          // named in the log (moved or deleted by the mode)
  } cases[] = {
      {"_SimpleCopy",
       {{"src/" + kSourceTemp, "source temp"},
        {"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"}},
       {}},
      {"_Synchronise",
       {{"src/" + kSourceTemp, "source temp"},
        {"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"src/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"},
        {"src/" + kDestStaged + "/x.txt", "x"},
        {"src/" + kDestStaged + "/y.txt", "y"}},
       {}},
      {"_Move",
       {{"dst/" + kSourceTemp, "source temp"},
        {"dst/" + kDestTemp, "destination temp"},
        {"dst/" + kDestStaged + "/x.txt", "x"},
        {"dst/" + kDestStaged + "/y.txt", "y"}},
       {"src/" + kSourceTemp}},
      {"_Mirroring",
       {{"src/" + kSourceTemp, "source temp"}, {"dst/" + kSourceTemp, "source temp"}},
       {"dst/" + kDestTemp, "dst/" + kDestStaged + "/x.txt", "dst/" + kDestStaged + "/y.txt"}},
  };
  // Every mode is a profile with trees of its own; both runs of every
  // mode go in one start each.
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Mode) + "/";
    File(root + "src/a.txt", "a1");
    File(root + "src/" + kSourceTemp, "source temp");
    File(root + "dst/" + kDestTemp, "destination temp");
    File(root + "dst/" + kDestStaged + "/x.txt", "x");
    File(root + "dst/" + kDestStaged + "/y.txt", "y");
    AddRow(c.Mode, Path(root + "src"), Path(root + "dst"), c.Mode, 0);
  }
  EXPECT_TRUE(RunTable()) << Problems(RunLog());
  // The second run writes into both roots again: a changed source file,
  // a new destination file (copied back by synchronise).
  for (const auto &c : cases) {
    const QString root = QString::fromLatin1(c.Mode) + "/";
    File(root + "src/a.txt", "a2");
    const QByteArray changed = Raw(root + "src/a.txt");
    const struct utimbuf later { ::time(nullptr) + 60, ::time(nullptr) + 60 };
    ASSERT_EQ(::utime(changed.constData(), &later), 0);
    File(root + "dst/b.txt", "b");
  }
  EXPECT_TRUE(RunTable()) << Problems(RunLog());

  const QString log = RunLog();
  EXPECT_FALSE(log.contains("interrupted run")) << Problems(log);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Mode);
    const QString root = QString::fromLatin1(c.Mode) + "/";
    for (const TExpect &e : c.There)
      EXPECT_EQ(ReadText(Path(root + e.Sub)).toUtf8(), e.Content) << e.Sub.toStdString();
    for (const QString &sub : c.Named)
      EXPECT_TRUE(log.contains(Path(root + sub))) << sub.toStdString() << "\n" << Problems(log);
  }
}

// A profile's record of temporary names as a killed run and a hand edit
// leave it: a line naming a folder outside the profile's roots, with a
// user's file of the temporary shape there; and a staged folder of the
// destination that the user moved away and replaced by a folder of their
// own with that name (the record names it as written before it was made,
// and again with the identity of the folder made). The run removes neither
// and names neither as removed; the line outside stays recorded.
TEST_F(RunTempNamesTest, ARecordActsOnlyBelowTheRootsAndOnlyOnTheStagedFolderItMade) {
  const QString guid = QStringLiteral("{6B2C3D4E-5F60-7182-93A4-B5C6D7E8F901}");
  File("src/a.txt", "a");
  File("elsewhere/" + kSourceTemp, "the user's, outside");
  ASSERT_TRUE(QDir().mkpath(Path("dst/" + kDestStaged)));
  const auto identity = [&](const QString &Sub) {
    struct stat st {};
    EXPECT_EQ(::stat(Raw(Sub).constData(), &st), 0) << Sub.toStdString();
    return QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ' ' +
           QByteArray::number(static_cast<qulonglong>(st.st_ino));
  };
  const QByteArray staged = identity("dst/" + kDestStaged);
  // The user moves the run's folder away and puts one of their own there.
  ASSERT_TRUE(QDir().rename(Path("dst/" + kDestStaged), Path("elsewhere/moved-away")));
  File("dst/" + kDestStaged + "/mine.txt", "the user's");
  const auto line = [&](const QString &Folder, const QString &Name, const QByteArray &Own) {
    return identity(Folder) + ' ' +
           QFile::encodeName(QDir(Path(Folder)).canonicalPath()).toPercentEncoding("/") + ' ' +
           QFile::encodeName(Name).toPercentEncoding() + (Own.isEmpty() ? "" : " " + Own) + '\n';
  };
  const QByteArray outside = line("elsewhere", kSourceTemp, {});
  ASSERT_TRUE(
      WriteBytes(Settings() + "profile-meta/" + guid + "/run-temp-names.txt",
                 outside + line("dst", kDestStaged, {}) + line("dst", kDestStaged, staged)));
  profiles_ += QStringLiteral("[Record]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                              "copymode=_SimpleCopy\r\n")
                   .arg(guid, Path("src"), Path("dst"));
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Record"}), 0) << Problems(RunLog());

  EXPECT_EQ(ReadText(Path("elsewhere/" + kSourceTemp)), "the user's, outside");
  EXPECT_EQ(ReadText(Path("dst/" + kDestStaged + "/mine.txt")), "the user's");
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  EXPECT_FALSE(RunLog().contains("interrupted run")) << RunLog().toStdString();
  EXPECT_EQ(ReadText(Settings() + "profile-meta/" + guid + "/run-temp-names.txt").toUtf8(),
            outside);
}

// A killed run of A left a staged folder in the destination that B
// synchronises with its own source, and A's record names it (as written
// before it was made, and again with the identity of the folder made). B's
// run takes it for no data of its own: nothing of it comes into B's source,
// and nothing of it is named. A's next run then removes it, and B's source
// never held it.
TEST_F(RunTempNamesTest, AnotherProfilesStagedFolderIsNoDataOfARun) {
  const QString guidA = QStringLiteral("{6B2C3D4E-5F60-7182-93A4-B5C6D7E8F903}");
  const QString guidB = QStringLiteral("{6B2C3D4E-5F60-7182-93A4-B5C6D7E8F904}");
  File("srcA/a.txt", "a");
  File("srcB/b.txt", "b");
  File("dst/" + kDestStaged + "/half.txt", "half a copy");
  struct stat st {};
  ASSERT_EQ(::stat(Raw("dst/" + kDestStaged).constData(), &st), 0);
  const QByteArray staged = QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ' ' +
                            QByteArray::number(static_cast<qulonglong>(st.st_ino));
  ASSERT_EQ(::stat(Raw("dst").constData(), &st), 0);
  const QByteArray folder =
      QByteArray::number(static_cast<qulonglong>(st.st_dev)) + ' ' +
      QByteArray::number(static_cast<qulonglong>(st.st_ino)) + ' ' +
      QFile::encodeName(QDir(Path("dst")).canonicalPath()).toPercentEncoding("/") + ' ' +
      QFile::encodeName(kDestStaged).toPercentEncoding();
  ASSERT_TRUE(WriteBytes(Settings() + "profile-meta/" + guidA + "/run-temp-names.txt",
                         folder + '\n' + folder + ' ' + staged + '\n'));
  for (const auto &[name, guid, source, mode] : {std::tuple{"A", guidA, "srcA", "_SimpleCopy"},
                                                 std::tuple{"B", guidB, "srcB", "_Synchronise"}})
    profiles_ += QStringLiteral("[%1]\r\nguid=%2\r\nsourcedir=%3\r\ndestinationdir=%4\r\n"
                                "copymode=%5\r\n")
                     .arg(name, guid, Path(source), Path("dst"), mode);
  WriteProfiles();

  ASSERT_EQ(RunProfiles({"B"}), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(Path("dst/b.txt")), "b");
  EXPECT_FALSE(QFileInfo::exists(Path("srcB/" + kDestStaged)));
  EXPECT_FALSE(RunLog().contains(kDestStaged)) << RunLog().toStdString();

  ASSERT_EQ(RunProfiles({"A"}), 0) << Problems(RunLog());
  EXPECT_FALSE(QFileInfo::exists(Path("dst/" + kDestStaged)));
  EXPECT_TRUE(RunLog().contains("Removed a directory that an interrupted run of this profile left "
                                "unfinished, with the copies in it: " +
                                QDir(Path("dst")).canonicalPath() + "/" + kDestStaged))
      << RunLog().toStdString();
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  EXPECT_FALSE(QFileInfo::exists(Path("srcB/" + kDestStaged)));
}

// Lines of a profile's record that name a folder below the destination by
// their text alone, with what a run writes of that folder, a user's file
// of a temporary name in it and a user's folder of a staged folder's name
// there: the folder reached through a link in the destination that leads
// out of it, or out of it by "..". Neither entry is removed or named as
// removed, and the lines are forgotten.
TEST_F(RunTempNamesTest, ARecordLineReachingOutOfTheRootsByItsTextIsNeverActedOn) {
  const QString guid = QStringLiteral("{6B2C3D4E-5F60-7182-93A4-B5C6D7E8F902}");
  File("src/a.txt", "a");
  File("elsewhere/" + kSourceTemp, "the user's file, outside");
  File("elsewhere/" + kDestStaged + "/x.txt", "the user's folder, outside");
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  ASSERT_EQ(::symlink(Raw("elsewhere").constData(), Raw("dst/link").constData()), 0);
  const int outside = ::open(Raw("elsewhere").constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(outside, 0);
  const QByteArray folder = platform::LastingIdentityOf(outside).ToText();
  const QByteArray staged =
      platform::LastingFolderIdentityAt(outside, QFile::encodeName(kDestStaged)).ToText();
  ::close(outside);
  const QByteArray dst = QFile::encodeName(QDir(Path("dst")).canonicalPath());
  QByteArray record;
  for (const QByteArray &through : {dst + "/link", dst + "/../elsewhere"}) {
    const QByteArray named = folder + ' ' + through.toPercentEncoding("/") + ' ';
    record += named + QFile::encodeName(kSourceTemp).toPercentEncoding() + '\n';
    record += named + QFile::encodeName(kDestStaged).toPercentEncoding() + ' ' + staged + '\n';
  }
  const QString file = Settings() + "profile-meta/" + guid + "/run-temp-names.txt";
  ASSERT_TRUE(WriteBytes(file, record));
  profiles_ += QStringLiteral("[Record]\r\nguid=%1\r\nsourcedir=%2\r\ndestinationdir=%3\r\n"
                              "copymode=_SimpleCopy\r\n")
                   .arg(guid, Path("src"), Path("dst"));
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Record"}), 0) << Problems(RunLog());

  EXPECT_EQ(ReadText(Path("elsewhere/" + kSourceTemp)), "the user's file, outside");
  EXPECT_EQ(ReadText(Path("elsewhere/" + kDestStaged + "/x.txt")), "the user's folder, outside");
  EXPECT_EQ(ReadText(Path("dst/a.txt")), "a");
  EXPECT_FALSE(RunLog().contains("interrupted run")) << RunLog().toStdString();
  EXPECT_FALSE(QFileInfo::exists(file)) << ReadText(file).toStdString();
}

} // namespace
