// What the program does around its runs, out of process: the I/O cleaner at
// start (a crashed archive's temporary file) and at close (meta folders no
// profile owns), a date-named archive whose save was killed, a first copy
// killed in the middle, and the mail report handed over once for a whole
// queue.
#include "open_gate.h"
#include "platform/file_copy.h"
#include "program_run.h"
#include "shared/scrambler.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/smtp_test_server.h"
#include "support/wait_for.h"

#include <QDirIterator>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace programrun;

const QString kOwnerGUID = QStringLiteral("{11111111-2222-3333-4444-555555555555}");
const QString kEmptyGUID = QStringLiteral("{11111111-2222-3333-4444-666666666666}");
const QString kOrphanGUID = QStringLiteral("{11111111-2222-3333-4444-777777777777}");

class CleanUpTest : public ProgramRunTest {
protected:
  QString Meta(const QString &Sub) const { return Settings() + "profile-meta/" + Sub; }
  QString KillDuringSave(const QString &Name, const QString &Source, const QString &Destination);
  // The profile First killed while its copy waits for the second read of
  // "src/new/big.bin" (its first part is written then).
  TKilledRun KillFirstInTheMiddleOfBig() const {
    return RunKilledAt(Path("src/new/big.bin"), QStringLiteral(KOVRA_MAIN_PROGRAM),
                       {"-runprofile", "First", "-nopreview", "-exit"}, Environment(), RunWaitMs(),
                       true, 2);
  }
};

TEST_F(CleanUpTest, TheCleanerTakesLeftoversAtStartAndOrphanedMetaFoldersAtClose) {
  ASSERT_TRUE(WriteBytes(Path("dst/Crashed.7z.tmp"), "half an archive"));
  ASSERT_TRUE(WriteBytes(Path("dst/Crashed.7z"), "an older finished archive"));
  ASSERT_TRUE(WriteBytes(Path("dst/Other.7z"), "another finished archive"));
  WriteSettings(QStringLiteral("[settings]\r\nuseiocleaner=1\r\narchivcompresslastfilename=%1\r\n")
                    .arg(Path("dst/Crashed.7z")));
  profiles_ = QStringLiteral("[Owner]\r\nguid=%1\r\n[EmptyMeta]\r\nguid=%2\r\n")
                  .arg(kOwnerGUID, kEmptyGUID);
  WriteProfiles();
  ASSERT_TRUE(WriteBytes(Meta(kOwnerGUID + "/" + kOwnerGUID + ".ifl"), "x.txt\r\n"));
  ASSERT_TRUE(QDir().mkpath(Meta(kEmptyGUID)));
  ASSERT_TRUE(WriteBytes(Meta(kOrphanGUID + "/" + kOrphanGUID + ".ifl"), "gone.txt\r\n"));
  ASSERT_TRUE(WriteBytes(Meta("notes/mine.txt"), "not a profile's folder"));

  ASSERT_EQ(Run({"-exit"}), 0);

  EXPECT_FALSE(QFileInfo::exists(Path("dst/Crashed.7z.tmp")));
  EXPECT_EQ(ReadText(Path("dst/Crashed.7z")), "an older finished archive");
  EXPECT_EQ(ReadText(Path("dst/Other.7z")), "another finished archive");
  EXPECT_TRUE(QFileInfo::exists(Meta(kOwnerGUID + "/" + kOwnerGUID + ".ifl")));
  EXPECT_FALSE(QFileInfo::exists(Meta(kOrphanGUID)));
  EXPECT_FALSE(QFileInfo::exists(Meta(kEmptyGUID)));
  EXPECT_TRUE(QFileInfo::exists(Meta("notes/mine.txt")));
  // Everything went to the trash, nothing was deleted for good.
  const QStringList trashed = Trashed();
  for (const QString &name : {QStringLiteral("Crashed.7z.tmp"), kOrphanGUID, kEmptyGUID})
    EXPECT_TRUE(trashed.contains(name))
        << name.toStdString() << " in " << trashed.join(' ').toStdString();
  const QString log = SystemLog();
  EXPECT_TRUE(log.contains("Obsolete archive file \"" + Path("dst/Crashed.7z.tmp") + "\""))
      << Problems(log);
  EXPECT_EQ(log.count("I/O cleaner thread started"), 2) << Problems(log);
  // The record is cleared once it was dealt with.
  EXPECT_FALSE(ReadText(Settings() + "settings.dat").contains("Crashed.7z"));
}

// Waits on an inotify descriptor until Done answers true (it is asked
// before each wait). False when nothing happened within the limit.
template <typename F> bool WaitOnFolder(int Inotify, F Done) {
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    if (Done())
      return true;
    pollfd pfd{Inotify, POLLIN, 0};
    if (::poll(&pfd, 1, testsupport::kWaitLimitMs) <= 0)
      return false;
    if (::read(Inotify, buffer, sizeof(buffer)) < 0 && errno != EAGAIN)
      return false;
  }
}

QStringList ArchiveTemporaryFiles(const QString &Folder) {
  return QDir(Folder).entryList({"*.7z.tmp"}, QDir::Files | QDir::Hidden);
}

// Starts Name's run (a 7z archive of random bytes at the highest level,
// whose save takes long enough) and kills the program once the save writes
// into Destination and its name is on record; answers the temporary file's
// name, empty when the save was never seen.
QString CleanUpTest::KillDuringSave(const QString &Name, const QString &Source,
                                    const QString &Destination) {
  QByteArray data(32 << 20, Qt::Uninitialized);
  QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
  if (!WriteBytes(Source + "/random.bin", data) || !QDir().mkpath(Destination))
    return QString();
  const int inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (inotify < 0)
    return QString();
  ::inotify_add_watch(inotify, QFile::encodeName(Destination).constData(), IN_CREATE | IN_MOVED_TO);
  ::inotify_add_watch(inotify, QFile::encodeName(Settings()).constData(),
                      IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE);
  QProcess kovra;
  kovra.setProcessEnvironment(Environment());
  kovra.setProcessChannelMode(QProcess::ForwardedChannels);
  kovra.start(QStringLiteral(KOVRA_MAIN_PROGRAM), {"-runprofile", Name, "-nopreview", "-exit"});
  QString temporary;
  const bool recorded = kovra.waitForStarted() && WaitOnFolder(inotify, [&] {
                          const QStringList found = ArchiveTemporaryFiles(Destination);
                          if (found.isEmpty())
                            return false;
                          temporary = found.first();
                          const QString archive = Destination + "/" + temporary.chopped(4);
                          return ReadText(Settings() + "settings.dat")
                              .contains("archivcompresslastfilename=" + archive);
                        });
  ::close(inotify);
  kovra.kill();
  kovra.waitForFinished();
  return recorded && QFileInfo::exists(Destination + "/" + temporary) ? temporary : QString();
}

const QStringList kSlowArchive = {"archivetype=7z", "archivefilenametype=1",
                                  "archivecompresslevel=9", "archivecompressthreads=1"};

TEST_F(CleanUpTest, AKilledSaveOfADateNamedArchiveLeavesNothingAfterTheNextStart) {
  WriteSettings("[settings]\r\nuseiocleaner=1\r\n");
  AddProfile("Archive", Path("src"), Path("dst"), "_Compress", kSlowArchive);
  WriteProfiles();
  const QString temporary = KillDuringSave("Archive", Path("src"), Path("dst"));
  ASSERT_FALSE(temporary.isEmpty());

  ASSERT_EQ(Run({"-exit"}), 0);

  EXPECT_TRUE(ArchiveTemporaryFiles(Path("dst")).isEmpty());
  EXPECT_TRUE(Trashed().contains(temporary)) << Trashed().join(' ').toStdString();
  EXPECT_TRUE(SystemLog().contains("Obsolete archive file")) << SystemLog().toStdString();
}

// "settings.dat" names only the newest save of all profiles. A save killed
// in one profile is still found after another profile has saved since: by
// that profile's next run (whatever the I/O cleaner's option), or by the
// I/O cleaner at the next start. A file of the user's that merely ends like
// a temporary archive stays.
TEST_F(CleanUpTest, AKilledSaveIsFoundAfterAnotherProfileHasSaved) {
  struct Case {
    const char *Name;
    bool Cleaner;
  };
  for (const Case c : {Case{"its profile's next run", false}, Case{"the cleaner at start", true}}) {
    SCOPED_TRACE(c.Name);
    for (const char *folder : {"big", "small", "dst-big", "dst-small"})
      ASSERT_TRUE(QDir(Path(folder)).removeRecursively());
    ASSERT_TRUE(WriteBytes(Path("small/notes.txt"), "small"));
    ASSERT_TRUE(WriteBytes(Path("dst-big/mine.7z.tmp"), "the user's own file"));
    WriteSettings("[settings]\r\nuseiocleaner=0\r\n");
    profiles_.clear();
    AddProfile("Big", Path("big"), Path("dst-big"), "_Compress", kSlowArchive);
    AddProfile("Small", Path("small"), Path("dst-small"), "_Compress", {"archivetype=7z"});
    WriteProfiles();
    const QString temporary = KillDuringSave("Big", Path("big"), Path("dst-big"));
    ASSERT_FALSE(temporary.isEmpty());
    ASSERT_NE(temporary, "mine.7z.tmp");
    const QString killed = Path("dst-big/") + temporary;

    // Another profile saves: the settings name its archive from now on.
    ASSERT_EQ(RunProfiles({"Small"}), 0);
    ASSERT_EQ(QDir(Path("dst-small")).entryList({"*.7z"}, QDir::Files).size(), 1);
    ASSERT_TRUE(QFileInfo::exists(killed));

    if (c.Cleaner) {
      WriteSettings("[settings]\r\nuseiocleaner=1\r\n");
      ASSERT_EQ(Run({"-exit"}), 0);
      EXPECT_TRUE(Trashed().contains(temporary)) << Trashed().join(' ').toStdString();
    } else {
      // The next run saves a small archive.
      ASSERT_TRUE(QFile::remove(Path("big/random.bin")));
      ASSERT_TRUE(WriteBytes(Path("big/notes.txt"), "now small"));
      ASSERT_EQ(RunProfiles({"Big"}), 0);
      EXPECT_EQ(QDir(Path("dst-big")).entryList({"*.7z"}, QDir::Files).size(), 1);
    }
    EXPECT_FALSE(QFileInfo::exists(killed));
    EXPECT_EQ(ReadText(Path("dst-big/mine.7z.tmp")), "the user's own file");
    EXPECT_TRUE(SystemLog().contains("Obsolete archive file \"" + killed + "\""))
        << SystemLog().toStdString();
  }
}

// The first copy of a new folder, killed in the middle of its large file
// (its second read is held, so the first part is written): no file of that
// folder is found under its name, only a staged folder (hidden, of the
// copies' pattern) holding the file before it and the part written; the
// next run of the profile removes it (its record names it), says so,
// copies everything and ends with 0.
TEST_F(CleanUpTest, AFirstCopyKilledInTheMiddleLeavesNoFileUnderItsNameAndTheNextRunCompletesIt) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding a read of the copy needs fanotify (root)");
  File("src/keep.txt", "keep");
  File("src/new/a.txt", "a");
  const QByteArray big(24 << 20, 'z');
  File("src/new/big.bin", big);
  File("src/new/z.txt", "z");
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  AddProfile("First", Path("src"), Path("dst"), "_SimpleCopy");
  WriteProfiles();

  // The program is killed while its copy waits for that read.
  const TKilledRun killed = KillFirstInTheMiddleOfBig();
  if (!killed.Set)
    KV_SKIP_OR_FAIL(killed.Why);
  ASSERT_TRUE(killed.Ended);
  ASSERT_TRUE(killed.Passed) << "the copy of big.bin was never seen half done";
  EXPECT_TRUE(killed.Crashed);

  const QStringList entries =
      QDir(Path("dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  ASSERT_EQ(entries.size(), 2) << entries.join(' ').toStdString();
  EXPECT_EQ(entries[1], "keep.txt");
  const QString staged = entries[0];
  EXPECT_TRUE(platform::IsStagedFolderName(QFile::encodeName(staged).constData()))
      << staged.toStdString();
  EXPECT_EQ(ReadText(Path("dst/" + staged + "/a.txt")), "a");
  QFile part(Path("dst/" + staged + "/big.bin"));
  ASSERT_TRUE(part.open(QIODevice::ReadOnly));
  const QByteArray written = part.readAll();
  EXPECT_NE(written, big);
  EXPECT_FALSE(QFileInfo::exists(Path("dst/" + staged + "/z.txt")));

  ASSERT_EQ(RunProfiles({"First"}), 0) << Problems(RunLog());
  // Removed by the profile's record of its names, and named.
  EXPECT_TRUE(RunLog().contains("Removed a directory that an interrupted run of this profile left "
                                "unfinished, with the copies in it: " +
                                Path("dst/" + staged)))
      << RunLog().toStdString();
  EXPECT_EQ(TreeDifferences(Path("src"), Path("dst")), "");
  EXPECT_EQ(QDir(Path("dst")).entryList({".kvcopy-*"}, QDir::AllEntries | QDir::Hidden),
            QStringList());
  EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());
}

// A killed first copy leaves its staged folder, which the user removes and
// replaces by a folder of their own of that name, on ext4, which gives the
// new folder the inode of the one removed. The profile's record names the
// staged folder with what tells it apart from a folder made since: the next
// run keeps the user's folder with all in it, names nothing as removed,
// and copies the new folder.
TEST_F(CleanUpTest, AStagedFolderReplacedByTheUsersFolderWithItsInodeIsKept) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("holding a read of the copy needs fanotify, and the volume a loop mount "
                    "(root)");
  testsupport::LoopFilesystem volume;
  QString why;
  if (!volume.SetUp("ext4", 64 << 20, QString(), &why))
    KV_SKIP_OR_FAIL(why);
  const QString dst = volume.MountPoint() + "/dst";
  ASSERT_TRUE(QDir().mkpath(dst));
  File("src/new/a.txt", "a");
  const QByteArray big(8 << 20, 'z');
  File("src/new/big.bin", big);
  AddProfile("First", Path("src"), dst, "_SimpleCopy");
  WriteProfiles();

  const TKilledRun killed = KillFirstInTheMiddleOfBig();
  if (!killed.Set)
    KV_SKIP_OR_FAIL(killed.Why);
  ASSERT_TRUE(killed.Ended);
  ASSERT_TRUE(killed.Passed) << "the copy of big.bin was never seen half done";
  const QStringList entries =
      QDir(dst).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  ASSERT_EQ(entries.size(), 1) << entries.join(' ').toStdString();
  const QString staged = dst + "/" + entries[0];
  ASSERT_TRUE(platform::IsStagedFolderName(QFile::encodeName(entries[0]).constData()));
  struct stat made {};
  ASSERT_EQ(::stat(QFile::encodeName(staged).constData(), &made), 0);

  ASSERT_TRUE(QDir(staged).removeRecursively());
  ASSERT_TRUE(QDir().mkdir(staged));
  ASSERT_TRUE(WriteBytes(staged + "/mine.txt", "the user's"));
  struct stat mine {};
  ASSERT_EQ(::stat(QFile::encodeName(staged).constData(), &mine), 0);
  ASSERT_EQ(mine.st_ino, made.st_ino) << "the file system gave the user's folder another inode";

  ASSERT_EQ(RunProfiles({"First"}), 0) << Problems(RunLog());
  EXPECT_EQ(ReadText(staged + "/mine.txt"), "the user's");
  EXPECT_FALSE(RunLog().contains("interrupted run")) << RunLog().toStdString();
  EXPECT_EQ(ReadText(dst + "/new/a.txt"), "a");
  EXPECT_EQ(QFileInfo(dst + "/new/big.bin").size(), big.size());
}

// The mail senders this process adopted (the test is their subreaper), each
// waited for and reaped; answers how many there were.
int ReapMailSenders() {
  int count = 0;
  QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
  QList<pid_t> children;
  while (tasks.hasNext())
    for (const QByteArray &pid : ReadText(tasks.next() + "/children").toUtf8().split(' '))
      if (!pid.trimmed().isEmpty())
        children << pid.trimmed().toInt();
  for (const pid_t pid : children) {
    // The name, not the executable: a sender that has ended already is a
    // zombie without one.
    if (ReadText(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() !=
        QLatin1String("kovra-send-mail"))
      continue;
    ++count;
    EXPECT_TRUE(testsupport::WaitForProcessEnd(pid));
    ::waitpid(pid, nullptr, 0);
  }
  return count;
}

// Three profiles of one command line form one queue when the later ones
// become due while the first still runs: its before-program waits on a FIFO
// until the debug log shows both queued behind it.
TEST_F(CleanUpTest, TheMailReportIsHandedOverOnceForTheWholeQueue) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  const auto s = [](const QString &Text) { return ScrambleText(Text, ScramblerKey(), 0, 5); };
  WriteSettings(QStringLiteral("[mail]\r\nnotenabled=1\r\nnotonlyonerrors=0\r\nnotemail=%1\r\n"
                               "notsmtp=%2\r\nnotport=%3\r\nnotsenderemail=%4\r\n"
                               "notsendername=%5\r\nnotauthtype=0\r\nnotssltype=0\r\n")
                    .arg(s("admin@kovra.test"), s("127.0.0.1"), s(QString::number(server.Port())),
                         s("backup@kovra.test"), s("Backup")));
  const QStringList names{"First", "Second", "Third"};
  for (const QString &name : names) {
    ASSERT_TRUE(WriteBytes(Path("src-" + name + "/a.txt"), name.toUtf8()));
    AddProfile(name, Path("src-" + name), Path("dst-" + name), "_SimpleCopy");
  }
  const QString guid = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8FB}");
  profiles_.replace(QRegularExpression("\\[First\\]\r\nguid=[^\r]*"), "[First]\r\nguid=" + guid);
  WriteProfiles();
  ASSERT_EQ(::mkfifo(Raw("go").constData(), 0600), 0);
  ASSERT_TRUE(
      WriteBytes(Settings() + "profile-meta/" + guid + "/2.rbp",
                 QStringLiteral("cmd,/C read x < '%1',0,-1,0,0\r\n").arg(Path("go")).toUtf8()));

  const int inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ASSERT_GE(inotify, 0);
  ASSERT_GE(::inotify_add_watch(inotify, QFile::encodeName(Settings()).constData(),
                                IN_MODIFY | IN_CREATE),
            0);
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  QProcess kovra;
  Prepare(kovra, QStringList{"-debuglog", "enabled", "-runprofile"} + names +
                     QStringList{"-nopreview", "-exit"});
  kovra.start();
  const bool queued = WaitOnFolder(inotify, [&] {
    return ReadText(Settings() + "debug.log").count("Adding profile to the queue [>0]") >= 2;
  });
  ::close(inotify);
  if (!queued) {
    kovra.kill();
    kovra.waitForFinished();
    ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    FAIL() << "the later profiles were never queued behind the first";
  }
  // The first profile's before-program ends, and with it the wait.
  const int fifo = ::open(Raw("go").constData(), O_WRONLY);
  EXPECT_GE(fifo, 0);
  EXPECT_EQ(::write(fifo, "go\n", 3), 3);
  ::close(fifo);
  EXPECT_TRUE(kovra.waitForFinished(600000));
  const int senders = ReapMailSenders();
  ::prctl(PR_SET_CHILD_SUBREAPER, 0);
  EXPECT_EQ(kovra.exitCode(), 0);
  EXPECT_EQ(senders, 1);
  EXPECT_LE(server.Messages().size(), 1);
  for (const QString &name : names)
    EXPECT_EQ(ReadText(Path("dst-" + name + "/a.txt")), name);
}

} // namespace
