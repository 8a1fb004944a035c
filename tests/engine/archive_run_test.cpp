// Compress runs through the copy thread whose folders and files change
// under them: a folder swapped for a link to an outside folder (the
// destination, the source, a folder of the source), a source file changed
// or replaced since it was listed, swapped for a link or another file or
// removed once the archive's items are gathered, and a source file cut
// short while the archive reads it. Nothing
// outside changes, no archive holds a byte that was not the gathered file's,
// the older archive stays, and the run names the folder or the item with
// the cause.
#include "engine/archive_writer.h"
#include "engine/compress.h"
#include "engine/copy_thread.h"
#include "engine/run_planning.h"
#include "engine/test_seams.h"
#include "listing_fixture.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "support/seven_zip_tool.h"
#include "support/test_scopes.h"
#include "support/user_profile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <functional>

namespace {

class ArchiveRunTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    GeneralOptions.FLogType = elLogEverything;
    profile_.SetProfileName("Archive");
    profile_.CopyMode = TCopyModes::_Compress;
    profile_.SetCompressArchiveType("7z");
    profile_.SetCompressLevel(1);
    profile_.SetCompressFileNameType(0);
  }

  // Plans the run of the profile (for a preview when ShowPreview), lets
  // Between change the disk, and runs the copy thread to its end.
  void Run(const std::function<void()> &Between, bool ShowPreview = false) {
    runLog_.Clear();
    ASSERT_EQ(PrepareProfileRunData(ActivateRun(profile_), false, ShowPreview).Error, ppeNone);
    Between();
    TCopyProcessThread thread(*ActiveRunSession());
    thread.Start();
    thread.WaitFor();
  }

  QString Log() const { return runLog_.Text(); }

  testsupport::TUserProfile profile_;
  const TRestoreScope<TEventLogging> savedLogType_{GeneralOptions.FLogType};
  // The run's lines stay in runLog_.
  const testsupport::TFlagScope<std::atomic<bool>> queueRunning_{QueueRunning, true};
  const TRestoreScope<TCompressHooks> compressHooks_{CompressHooks()};
  const testsupport::TSwitchScope<SetArchiveGatheredHook> gatheredHook_;
  const testsupport::TSwitchScope<SetArchiveReadHook> readHook_;
};

// Puts a new file holding Content, with the times of kBaseTime, in Path's
// place.
void ReplaceWithFile(const QByteArray &Path, const QByteArray &Content) {
  const QByteArray other = Path + "-new";
  QFile file(QFile::decodeName(other));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Content);
  file.close();
  const struct timespec times[2] = {{kBaseTime, 0}, {kBaseTime, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, other.constData(), times, 0), 0);
  ASSERT_EQ(::rename(other.constData(), Path.constData()), 0);
}

// Renames Path away and puts a link to Target in its place.
void SwapForLink(const QByteArray &Path, const QByteArray &Target) {
  ASSERT_EQ(::rename(Path.constData(), (Path + "-moved").constData()), 0);
  ASSERT_EQ(::symlink(Target.constData(), Path.constData()), 0);
}

// When a case changes the disk.
enum class When {
  AfterPlanning, // before the copy thread starts
  AtGathering,   // when the archive's items are gathered
  WhileReading,  // when big.bin is first read
};

struct ChangeCase {
  const char *Name;
  When At;
  std::function<void(const QByteArray &Base)> Change;
  // The folder that holds the destination afterwards (relative to Base).
  const char *Destination;
  // The line the run log holds (Base stands for the round's folder).
  const char *Line;
};

TEST_F(ArchiveRunTest, ChangesUnderAnArchiveNeverLeadOutsideOrIntoTheArchive) {
  const ChangeCase cases[] = {
      // The archive reads a file only while it is the one its run listed.
      {"source file grown after planning", When::AfterPlanning,
       [](const QByteArray &Base) {
         QFile file(QFile::decodeName(Base + "/src/a.txt"));
         ASSERT_TRUE(file.open(QIODevice::Append));
         file.write(" and more");
       },
       "dst",
       "File could not be archived: BASE/src/a.txt  =>  BASE/dst/src.7z (<b>The source file "
       "changed while it was copied.</b>)"},
      {"source file replaced after planning by one of its size and time", When::AfterPlanning,
       [](const QByteArray &Base) { ReplaceWithFile(Base + "/src/a.txt", "your a"); }, "dst",
       "File could not be archived: BASE/src/a.txt  =>  BASE/dst/src.7z (<b>The source file "
       "changed while it was copied.</b>)"},
      {"destination root swapped after planning", When::AfterPlanning,
       [](const QByteArray &Base) { SwapForLink(Base + "/dst", Base + "/outside"); }, "dst-moved",
       "Directory replaced while the profile ran; nothing more is done in it: BASE/dst"},
      {"destination root swapped", When::AtGathering,
       [](const QByteArray &Base) { SwapForLink(Base + "/dst", Base + "/outside"); }, "dst-moved",
       "Directory replaced while the profile ran; nothing more is done in it: BASE/dst"},
      {"source root swapped", When::AtGathering,
       [](const QByteArray &Base) { SwapForLink(Base + "/src", Base + "/outside"); }, "dst",
       "Directory replaced while the profile ran; nothing more is done in it: BASE/src"},
      {"source folder swapped", When::AtGathering,
       [](const QByteArray &Base) { SwapForLink(Base + "/src/sub", Base + "/outside"); }, "dst",
       "Directory replaced while the profile ran; nothing more is done in it: BASE/src/sub"},
      {"source file swapped for a link", When::AtGathering,
       [](const QByteArray &Base) {
         SwapForLink(Base + "/src/sub/b.txt", Base + "/outside/b.txt");
       },
       "dst",
       "File could not be archived: BASE/src/sub/b.txt  =>  BASE/dst/src.7z (<b>The source file "
       "changed while it was copied.</b>)"},
      {"source file replaced by another file", When::AtGathering,
       [](const QByteArray &Base) {
         QFile other(QFile::decodeName(Base + "/src/sub/other"));
         ASSERT_TRUE(other.open(QIODevice::WriteOnly));
         other.write("another file");
         other.close();
         ASSERT_EQ(
             ::rename((Base + "/src/sub/other").constData(), (Base + "/src/sub/b.txt").constData()),
             0);
       },
       "dst",
       "File could not be archived: BASE/src/sub/b.txt  =>  BASE/dst/src.7z (<b>The source file "
       "changed while it was copied.</b>)"},
      {"source file removed", When::AtGathering,
       [](const QByteArray &Base) {
         ASSERT_EQ(::unlink((Base + "/src/sub/b.txt").constData()), 0);
       },
       "dst",
       "File could not be archived: BASE/src/sub/b.txt  =>  BASE/dst/src.7z (<b>Error code #2: "
       "No such file or directory.</b>)"},
      {"source file cut short while read", When::WhileReading,
       [](const QByteArray &Base) {
         ASSERT_EQ(::truncate((Base + "/src/big.bin").constData(), 1000), 0);
       },
       "dst",
       "File could not be archived: BASE/src/big.bin  =>  BASE/dst/src.7z (<b>The source file "
       "changed while it was copied.</b>)"},
  };
  QByteArray big(3 << 20, Qt::Uninitialized);
  for (char &c : big)
    c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  int round = 0;
  for (const ChangeCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray base =
        QFile::encodeName(tree_.root()) + "/round-" + QByteArray::number(round++);
    ::mkdir(base.constData(), 0755);
    RawTree src(base + "/src"), dst(base + "/dst"), outside(base + "/outside");
    src.file("a.txt", "mine a", kBaseTime);
    src.file("sub/b.txt", "mine b", kBaseTime);
    src.file("big.bin", big, kBaseTime);
    dst.file("src.7z", "the older archive", kBaseTime);
    for (const QByteArray name : {"a.txt", "b.txt", "sub/b.txt", "big.bin", "src.7z"})
      outside.file(name, "outside", kBaseTime);
    const QStringList outsideBefore = Tree(outside.root());
    profile_.SetSourceDirectory(QFile::decodeName(src.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst.root()));

    std::atomic<bool> changed{false};
    const auto change = [&] {
      if (!changed.exchange(true))
        c.Change(base);
    };
    const testsupport::TSwitchScope<SetArchiveReadHook> readHook;
    const testsupport::TSwitchScope<SetArchiveGatheredHook> gatheredHook;
    if (c.At == When::WhileReading)
      SetArchiveReadHook([&](const QByteArray &Path, qint64) {
        if (Path.endsWith("/big.bin"))
          change();
      });
    else if (c.At == When::AtGathering)
      SetArchiveGatheredHook([&](const QString &) { change(); });
    Run([&] {
      if (c.At == When::AfterPlanning)
        change();
    });

    EXPECT_TRUE(changed.load());
    EXPECT_EQ(Tree(outside.root()), outsideBefore) << Log().toStdString();
    // The failed save left nothing of its own; the older archive stays.
    EXPECT_EQ(Tree(base + '/' + c.Destination), QStringList{"src.7z = the older archive @0 #644"})
        << Log().toStdString();
    const QString prefix = QFile::decodeName(base);
    EXPECT_EQ(Log().count(QString::fromUtf8(c.Line).replace("BASE", prefix)), 1)
        << Log().toStdString();
    EXPECT_TRUE(Log().contains("Could not create archive: " + prefix + "/dst/src.7z"))
        << Log().toStdString();
    EXPECT_GE(Figures().iCopyErrors.load(), 1);
  }
}

// After a preview, which the user may look at for long, the archive takes
// each file as it is when its items are gathered: one changed since the
// listing is archived with its new content, one replaced by another file
// too, and one removed meanwhile is left out with its error, the rest
// archived.
TEST_F(ArchiveRunTest, AfterAPreviewFilesAreTakenAsTheyAreWhenGathered) {
  RawTree src(QFile::encodeName(tree_.root()) + "/src"),
      dst(QFile::encodeName(tree_.root()) + "/dst");
  src.file("a.txt", "mine a", kBaseTime);
  src.file("b.txt", "mine b", kBaseTime);
  src.file("c.txt", "mine c", kBaseTime);
  profile_.SetSourceDirectory(QFile::decodeName(src.root()));
  profile_.SetDestinationDirectory(QFile::decodeName(dst.root()));
  Run(
      [&] {
        QFile file(QFile::decodeName(src.root() + "/a.txt"));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(" and more");
        file.close();
        ReplaceWithFile(src.root() + "/b.txt", "your b");
        ASSERT_EQ(::unlink((src.root() + "/c.txt").constData()), 0);
      },
      true);
  const QString archive = QFile::decodeName(dst.root()) + "/src.7z";
  ASSERT_TRUE(QFileInfo::exists(archive)) << Log().toStdString();
  for (const auto &[name, content] : {std::pair<QString, QByteArray>{"a.txt", "mine a and more"},
                                      std::pair<QString, QByteArray>{"b.txt", "your b"}}) {
    QByteArray bytes;
    EXPECT_EQ(testsupport::SevenZip({"x", "-so", archive, name}, &bytes, false), 0);
    EXPECT_EQ(bytes, content) << name.toStdString();
  }
  EXPECT_EQ(Log().count("File could not be archived: " + QFile::decodeName(src.root()) + "/c.txt"),
            1)
      << Log().toStdString();
  EXPECT_FALSE(Log().contains("Could not create archive")) << Log().toStdString();
}

} // namespace
