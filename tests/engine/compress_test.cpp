// The archive step with the real 7-Zip library: archives checked by 7-Zip's
// own program (methods, levels, encryption, names, folder entries, times),
// passwords, individual archives, stops and failures that must keep the older
// archive, unreadable files, volumes and their join file, the library
// check of the preparation, and the method and encryption texts of the
// archive options in every language.
#include "engine_fixture.h"

#include "engine/archive_writer.h"
#include "engine/compress.h"
#include "engine/copy_routines.h"
#include "engine/file_splitter.h"
#include "engine/run_log.h"
#include "engine/statistics.h"
#include "language/general_tables.h"
#include "language/text_records.h"
#include "platform/by_path.h"
#include "platform/last_error.h"
#include "platform/remove_tree.h"
#include "shared/hashing_utils.h"
#include "shared/main_flags.h"
#include "shared/scrambler.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/seven_zip_tool.h"
#include "support/test_scopes.h"
#include "support/unprivileged.h"
#include "support/user_profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray ReadBytes(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteBytes(const QString &Path, const QByteArray &Bytes) {
  QFile f(Path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Bytes);
}

QByteArray RandomBytes(int Size, quint32 Seed) {
  QRandomGenerator generator(Seed);
  QByteArray bytes(Size, Qt::Uninitialized);
  for (int i = 0; i < Size; ++i)
    bytes[i] = static_cast<char>(generator.bounded(256));
  return bytes;
}

// 7-Zip's program on the archive; the exit code, with its output in Output.
int SevenZip(const QStringList &Arguments, QString *Output = nullptr) {
  QByteArray bytes;
  const int code = testsupport::SevenZip(Arguments, &bytes);
  if (Output)
    *Output = QString::fromUtf8(bytes);
  return code;
}

// The entries of "7z l -slt": one map of "Key = Value" lines per entry.
struct TListing {
  int ExitCode = -1;
  QString Text;
  std::vector<QMap<QString, QString>> Entries;
  QMap<QString, QString> Archive;

  const QMap<QString, QString> *Entry(const QString &Path) const {
    for (const auto &entry : Entries)
      if (entry.value("Path") == Path)
        return &entry;
    return nullptr;
  }
  QStringList Paths() const {
    QStringList paths;
    for (const auto &entry : Entries)
      paths.append(entry.value("Path"));
    paths.sort();
    return paths;
  }
};

TListing List(const QString &Archive, const QString &Password = "none") {
  TListing listing;
  listing.ExitCode = SevenZip({"l", "-slt", "-p" + Password, Archive}, &listing.Text);
  const int split = listing.Text.indexOf("\n----------\n");
  if (split < 0)
    return listing;
  QMap<QString, QString> current;
  bool inArchive = true;
  const QString head = listing.Text.left(split);
  for (const QString &line : head.split('\n')) {
    const int eq = line.indexOf(" = ");
    if (eq > 0 && inArchive)
      listing.Archive.insert(line.left(eq), line.mid(eq + 3).trimmed());
  }
  for (const QString &line : listing.Text.mid(split + 12).split('\n')) {
    if (line.trimmed().isEmpty()) {
      if (!current.isEmpty())
        listing.Entries.push_back(current);
      current.clear();
      continue;
    }
    const int eq = line.indexOf(" = ");
    if (eq > 0)
      current.insert(line.left(eq), line.mid(eq + 3).trimmed());
  }
  if (!current.isEmpty())
    listing.Entries.push_back(current);
  return listing;
}

class CompressTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    GeneralOptions.FLogType = elLogEverything;
    runLog_.Clear();
    platform::SetLastError(0);
    source_ = tree_.folder("Data");
    destination_ = tree_.folder("backup");
    profile_.SetProfileName("Nightly");
    profile_.SetSourceDirectory(source_ + "/");
    profile_.SetDestinationDirectory(destination_ + "/");
    profile_.CopyMode = TCopyModes::_Compress;
    profile_.SetCompressArchiveType("7z");
    profile_.SetCompressLevel(5);
    profile_.SetCompressThreadCount(1);
    profile_.CompressMethod7z = m7Lzma;
    profile_.CompressMethodZip = mzDeflate;
    profile_.SetCompressFileNameType(0);
    profile_.CompressFileMode = cfmAll;
    profile_.StatisticsEnabled = true;
    ActivateRun(profile_);
  }

  // A planned copy of a file (or folder) below the source, as the planning
  // step leaves it for the archive step.
  TFileEntry_CopyProcess *Plan(const QString &Relative, bool Folder = false,
                               TProcessFileAction Action = pfaCopy) {
    auto entry = std::make_unique<TFileEntry_CopyProcess>();
    entry->aFileAction = Action;
    entry->aDataType = Folder ? dtDirectory : dtFile;
    entry->SetSourceDirItem(source_ + "/" + Relative + (Folder ? "/" : ""));
    entry->SetDestDirItem(destination_ + "/" + Relative);
    entry->iFileSize = Folder ? 0 : QFileInfo(entry->sSourceDirItem()).size();
    entry->bDirectoryEmpty = Folder && QDir(entry->sSourceDirItem()).isEmpty();
    Figures().iFilesToCopy += 1;
    Figures().iBytesToCopy += entry->iFileSize;
    return plan_.Add(std::move(entry));
  }
  // A planned deletion of a destination file (older archives, the previous
  // destination tree).
  TFileEntry_CopyProcess *PlanDelete(const QString &DestinationFile) {
    auto entry = std::make_unique<TFileEntry_CopyProcess>();
    entry->aFileAction = pfaDelete;
    entry->SetSourceDirItem(destination_ + "/" + DestinationFile);
    entry->SetDestDirItem(destination_ + "/" + DestinationFile);
    entry->iFileSize = QFileInfo(entry->sDestDirItem()).size();
    Figures().iFilesToCopy += 1;
    Figures().iBytesToCopy += entry->iFileSize;
    return plan_.Add(std::move(entry));
  }
  // Packs the plan in a session of the profile as it stands now; the plan
  // comes back to the test afterwards.
  // ListedBytes: what the session's listings saw. HoldFolders: the session
  // holds the source and destination folders, as a run's copy thread does.
  TCompressOutcome Compress(qint64 ListedBytes = 0, bool HoldFolders = false) {
    // The plan's totals go with it into the new session.
    const qint64 files = Figures().iFilesToCopy.load();
    const qint64 bytes = Figures().iBytesToCopy.load();
    TRunSession &session = ActivateRun(profile_);
    session.Progress().iFilesToCopy = files;
    session.Progress().iBytesToCopy = bytes;
    session.PlanCounts.Source.iEntryBytes = ListedBytes;
    session.FileList = std::move(planOwned_);
    if (HoldFolders)
      TCopyProcessUtilsCore::ResetPreparedFolders(session, profile_.DestinationDirectory(),
                                                  profile_.SourceDirectory(), QString());
    const TCompressOutcome outcome = TCopyProcessUtilsCompress::StartCompress(session);
    planOwned_ = std::move(session.FileList);
    return outcome;
  }
  QString Archive(const QString &Name = "Data.7z") const { return destination_ + "/" + Name; }
  QString Log() const { return runLog_.Text(); }

  // A small tree: text, random data, a nested file and an empty folder.
  void SmallTree() {
    tree_.file("Data/readme.txt", QByteArray("hello archive\n").repeated(200));
    WriteBytes(source_ + "/random.bin", RandomBytes(50000, 7));
    tree_.file("Data/sub/deep/note.txt", "deep");
    tree_.folder("Data/empty");
    tree_.setModified("Data/readme.txt", QDateTime(QDate(2024, 3, 5), QTime(6, 7, 8)));
    Plan("readme.txt");
    Plan("random.bin");
    Plan("sub/deep/note.txt");
    Plan("empty", true);
  }

  testsupport::TUserProfile profile_;
  std::unique_ptr<TProcessFileList> planOwned_ = std::make_unique<TProcessFileList>();
  TProcessFileList &plan_ = *planOwned_;
  QString source_;
  QString destination_;

private:
  const TRestoreScope<TGeneralOptions> savedGeneral_{GeneralOptions};
  const TRestoreScope<TDifferentOptions> savedDifferent_{DifferentOptions};
  const testsupport::TFlagScope<TRunFlag> paused_{PauseRequested, false};
  const TRestoreScope<TCompressHooks> hooks_{CompressHooks(), TCompressHooks()};
};

TEST_F(CompressTest, CompressionRatioIsTheArchiveAgainstTheSessionsListedBytes) {
  SmallTree();
  const qint64 sourceBytes = 14 * 200 + 50000 + 4;
  struct Case {
    qint64 Listed;
    bool Capped;
  };
  for (const Case c : {Case{sourceBytes * 4, false}, Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.Listed);
    profile_.SetDestinationDirectory(tree_.folder(QString("ratio%1").arg(c.Listed)) + "/");
    destination_ = tree_.path(QString("ratio%1").arg(c.Listed));
    plan_ = TProcessFileList();
    for (const char *file : {"readme.txt", "random.bin", "sub/deep/note.txt"})
      Plan(file);
    ASSERT_EQ(Compress(c.Listed).ArchivesSaved, 1) << Log().toStdString();
    const double size = Figures().iArchiveSize.load();
    ASSERT_GT(size, 0);
    const double ratio = Figures().iArchiveCompressionRatio.load();
    if (c.Capped)
      EXPECT_EQ(ratio, 100);
    else if (c.Listed == 0)
      EXPECT_EQ(ratio, 0);
    else
      EXPECT_NEAR(ratio, size * 100 / c.Listed, 0.01);
  }
}

TEST_F(CompressTest, SevenZipArchiveHoldsNamesFolderEntriesTimesAndCounts) {
  SmallTree();
  // The current-file display may show the file count while the archive is
  // written, and no longer once the archives are counted.
  bool countKnownWhileWriting = false;
  CompressHooks().ResetCompressGUI = [&](const TFileEntry_CopyProcess *) {
    countKnownWhileWriting = Figures().bArchiveFileCountKnown.load();
  };
  const TCompressOutcome outcome = Compress();
  EXPECT_TRUE(countKnownWhileWriting);
  EXPECT_FALSE(Figures().bArchiveFileCountKnown.load());
  EXPECT_EQ(DifferentOptions.FCompressLastFileName, Archive());
  ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
  EXPECT_EQ(outcome.ArchivesFailed, 0);
  EXPECT_EQ(outcome.WrittenFiles, QStringList{Archive()});
  EXPECT_FALSE(QFile::exists(Archive() + ".tmp"));
  ASSERT_EQ(SevenZip({"t", "-pnone", Archive()}), 0);

  const TListing listing = List(Archive());
  ASSERT_EQ(listing.ExitCode, 0) << listing.Text.toStdString();
  EXPECT_EQ(listing.Archive.value("Type"), "7z");
  EXPECT_EQ(listing.Archive.value("Solid"), "+");
  // The source root is gone from every name; the empty folder is a folder entry.
  EXPECT_EQ(listing.Paths(),
            QStringList({"empty", "random.bin", "readme.txt", "sub/deep/note.txt"}));
  ASSERT_TRUE(listing.Entry("empty"));
  EXPECT_TRUE(listing.Entry("empty")->value("Attributes").startsWith("D "));
  ASSERT_TRUE(listing.Entry("readme.txt"));
  EXPECT_TRUE(listing.Entry("readme.txt")->value("Attributes").startsWith("A -rw"));
  EXPECT_TRUE(listing.Entry("readme.txt")->value("Method").startsWith("LZMA:"));
  EXPECT_TRUE(listing.Entry("readme.txt")->value("Modified").startsWith("2024-03-05 06:07:08"));
  EXPECT_EQ(listing.Entry("readme.txt")->value("Size"), QString::number(14 * 200));

  // Counts: every accepted item once, the archive's size and ratio.
  EXPECT_EQ(Figures().iCopyCnt.load(), 4);
  EXPECT_EQ(Statistic(TIniStatistic::archived), 4);
  EXPECT_EQ(Figures().iArchiveSize.load(), QFileInfo(Archive()).size());
  EXPECT_EQ(Figures().iFileCountArchiveEvent.load(), 3);
  EXPECT_TRUE(Log().contains("Creating archive: " + Archive())) << Log().toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
}

// Type, level and method as 7-Zip's own program reports them, beside an
// archive its program made with the same switches.
TEST_F(CompressTest, TypesLevelsAndMethodsMatchSevenZipsOwnSwitches) {
  struct Case {
    const char *Type;
    int Level;
    T7zCompressionMethod Method7z;
    TZipCompressionMethod MethodZip;
    const char *Switches;
    const char *ArchiveType;
  };
  const Case cases[] = {
      {"7Z", 1, m7Lzma, mzCopy, "-t7z -mx=1 -m0=LZMA", "7z"},
      {"7z", 9, m7Lzma, mzCopy, "-t7z -mx=9 -m0=LZMA", "7z"},
      {"7z", 5, m7BZip2, mzCopy, "-t7z -mx=5 -m0=BZip2", "7z"},
      {"7z", 5, m7Ppmd, mzCopy, "-t7z -mx=5 -m0=PPMd", "7z"},
      {"7z", 0, m7Lzma, mzCopy, "-t7z -mx=0 -m0=Copy", "7z"},
      {"ZIP", 5, m7Lzma, mzDeflate, "-tzip -mx=5 -mm=Deflate", "zip"},
      {"zip", 9, m7Lzma, mzBZip2, "-tzip -mx=9 -mm=BZip2", "zip"},
      {"zip", 0, m7Lzma, mzLzma, "-tzip -mx=0 -mm=Copy", "zip"},
  };
  tree_.file("Data/text.txt",
             QByteArray("The quick brown fox jumps over the lazy dog. ").repeated(30000));
  int round = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Type) + " " + c.Switches);
    plan_ = TProcessFileList();
    Plan("text.txt");
    profile_.SetCompressArchiveType(c.Type);
    profile_.SetCompressLevel(c.Level);
    profile_.CompressMethod7z = c.Method7z;
    profile_.CompressMethodZip = c.MethodZip;
    profile_.SetDestinationDirectory(tree_.folder(QString("out%1").arg(++round)) + "/");
    destination_ = tree_.path(QString("out%1").arg(round));
    const TCompressOutcome outcome = Compress();
    ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
    const QString ours = outcome.WrittenFiles.front();
    EXPECT_TRUE(ours.endsWith(QString(".") + c.ArchiveType));
    const QString theirs = destination_ + "/cli." + c.ArchiveType;
    QStringList arguments = {"a"};
    arguments += QString(c.Switches).split(' ');
    arguments += {theirs, source_ + "/text.txt"};
    ASSERT_EQ(SevenZip(arguments), 0);
    const TListing mine = List(ours);
    const TListing cli = List(theirs);
    ASSERT_EQ(mine.ExitCode, 0) << mine.Text.toStdString();
    EXPECT_EQ(mine.Archive.value("Type"), c.ArchiveType);
    ASSERT_TRUE(mine.Entry("text.txt") && cli.Entry("text.txt"));
    EXPECT_EQ(mine.Entry("text.txt")->value("Method"), cli.Entry("text.txt")->value("Method"));
    EXPECT_EQ(mine.Entry("text.txt")->value("Packed Size"),
              cli.Entry("text.txt")->value("Packed Size"));
  }
}

TEST_F(CompressTest, PasswordsEncryptContentAndSevenZipHeaders) {
  struct Case {
    const char *Type;
    int Encryption;
    const char *MethodPart;
  };
  const Case cases[] = {
      {"7z", emAes256, "7zAES"},
      {"zip", emAes256, "AES-256"},
      {"zip", emAes128, "AES-128"},
      {"zip", emZipCrypto, "ZipCrypto"},
  };
  SmallTree();
  const QString password = "S3cret-Pass";
  profile_.CompressPassword = TScrambledPassword::FromPlain(password);
  int round = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.Type) + " " + c.MethodPart);
    runLog_.Clear();
    profile_.SetCompressArchiveType(c.Type);
    profile_.SetCompressEncryption(c.Encryption);
    profile_.SetDestinationDirectory(tree_.folder(QString("enc%1").arg(++round)) + "/");
    const TCompressOutcome outcome = Compress();
    ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
    const QString archive = outcome.WrittenFiles.front();
    EXPECT_EQ(SevenZip({"t", "-p" + password, archive}), 0);
    EXPECT_NE(SevenZip({"t", "-pwrong", archive}), 0);
    const TListing listing = List(archive, password);
    ASSERT_TRUE(listing.Entry("readme.txt")) << listing.Text.toStdString();
    EXPECT_EQ(listing.Entry("readme.txt")->value("Encrypted"), "+");
    EXPECT_TRUE(listing.Entry("readme.txt")->value("Method").contains(c.MethodPart))
        << listing.Entry("readme.txt")->value("Method").toStdString();
    if (QString(c.Type) == "7z") {
      // Header encryption: without the password not even the names show.
      const TListing hidden = List(archive, "wrong");
      EXPECT_NE(hidden.ExitCode, 0);
      EXPECT_FALSE(hidden.Text.contains("readme.txt"));
    }
    EXPECT_FALSE(Log().contains(password));
  }
}

TEST_F(CompressTest, ZipPasswordOutsideAsciiWritesNoArchive) {
  SmallTree();
  profile_.SetCompressArchiveType("zip");
  profile_.CompressPassword = TScrambledPassword::FromPlain(QString::fromUtf8("Passw\xc3\xb6rter"));
  const TCompressOutcome outcome = Compress();
  EXPECT_EQ(outcome.ArchivesSaved, 0);
  EXPECT_EQ(outcome.ArchivesFailed, 1);
  EXPECT_FALSE(QFile::exists(Archive("Data.zip")));
  EXPECT_TRUE(Log().contains("Could not create archive: " + Archive("Data.zip")));
  EXPECT_EQ(Log().count("The password of a ZIP archive may only contain ASCII characters "
                        "(letters A-Z without accents, digits, punctuation); choose another "
                        "password or the 7z archive type"),
            1)
      << Log().toStdString();
  EXPECT_FALSE(Log().contains(*UnscramblePassword(profile_.CompressPassword)));
  EXPECT_EQ(Figures().iCopyCnt.load(), 0);
}

// Equal file names from different folders get archives of their own.
TEST_F(CompressTest, IndividualArchivesNeverOverwriteEachOther) {
  tree_.file("Data/a/readme.txt", "first");
  tree_.file("Data/b/readme.txt", "second");
  tree_.file("Data/other.bin", "third");
  Plan("a/readme.txt");
  Plan("b/readme.txt");
  Plan("other.bin");
  profile_.CompressFileMode = cfmIndividial;
  profile_.SetCompressSplitSize(1);
  profile_.SetCompressSplitSizeMultiplicator(0);
  const TCompressOutcome outcome = Compress();
  ASSERT_EQ(outcome.ArchivesSaved, 3) << Log().toStdString();
  EXPECT_EQ(outcome.WrittenFiles,
            QStringList({Archive("readme.txt.7z"), Archive("readme.txt (copy 1).7z"),
                         Archive("other.bin.7z")}));
  EXPECT_EQ(List(Archive("readme.txt.7z")).Paths(), QStringList{"a/readme.txt"});
  EXPECT_EQ(List(Archive("readme.txt (copy 1).7z")).Paths(), QStringList{"b/readme.txt"});
  EXPECT_EQ(List(Archive("other.bin.7z")).Paths(), QStringList{"other.bin"});
  // Individual archives are never split.
  EXPECT_FALSE(QFile::exists(Archive("readme.001")));
  EXPECT_EQ(Figures().iCopyCnt.load(), 3);
  EXPECT_EQ(Figures().iBytesCopiedGlobal.load(), 5 + 6 + 5);
}

// An exact compress run: planned deletions stay out of the archive and out of
// the counts, and run only once the new archive exists; one that names the
// new archive itself never runs.
TEST_F(CompressTest, PlannedDeletionsWaitForTheNewArchiveAndSpareIt) {
  profile_.CopyMode = TCopyModes::_ExactCompress;
  tree_.file("backup/Data.7z", "older archive of the same name");
  tree_.file("backup/stale.txt", "old content");
  PlanDelete("Data.7z");
  PlanDelete("stale.txt");
  SmallTree();
  plan_.Items(plan_.Count() - 1)->bExcludeItem = true; // the empty folder, excluded by the user
  const qint64 toCopy = Figures().iFilesToCopy.load();

  const TCompressOutcome outcome = Compress();
  ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
  EXPECT_EQ(List(Archive()).Paths(),
            QStringList({"random.bin", "readme.txt", "sub/deep/note.txt"}));
  EXPECT_EQ(Figures().iFilesToCopy.load(), toCopy - 3);
  // The excluded entry left the plan; the deletions are still in it.
  EXPECT_EQ(plan_.Count(), 5);
  EXPECT_TRUE(TCopyProcessUtilsCompress::PrepareDeletionsAfterArchive(plan_, outcome,
                                                                      Session().StopRequested()));
  EXPECT_TRUE(plan_.Items(0)->IgnoreFileInLoop);  // the new "Data.7z"
  EXPECT_FALSE(plan_.Items(1)->IgnoreFileInLoop); // "stale.txt" may go now
}

// A stop while the archive is written leaves neither the archive nor its
// temporary file, keeps the older archive and holds back every deletion.
TEST_F(CompressTest, StopDuringSaveKeepsTheOlderArchive) {
  const QByteArray older = "the archive of yesterday";
  tree_.file("backup/Data.7z", older);
  PlanDelete("Data.7z");
  tree_.file("backup/old.7z", "older still");
  PlanDelete("old.7z");
  WriteBytes(source_ + "/big.bin", RandomBytes(4 << 20, 3));
  Plan("big.bin");
  bool tmpSeen = false;
  CompressHooks().ResetCompressGUI = [&](const TFileEntry_CopyProcess *) {
    Session().RequestStop();
  };
  Figures().iBytesCopied = 0;
  const TCompressOutcome outcome = Compress();
  tmpSeen = QFile::exists(Archive() + ".tmp");
  EXPECT_EQ(outcome.ArchivesSaved, 0);
  EXPECT_EQ(outcome.ArchivesFailed, 1);
  EXPECT_FALSE(tmpSeen);
  EXPECT_EQ(ReadBytes(Archive()), older);
  EXPECT_EQ(QDir(destination_).entryList(QDir::Files), QStringList({"Data.7z", "old.7z"}));
  EXPECT_FALSE(TCopyProcessUtilsCompress::PrepareDeletionsAfterArchive(plan_, outcome,
                                                                       Session().StopRequested()));
  for (const auto &entry : plan_)
    if (entry->aFileAction == pfaDelete) {
      EXPECT_TRUE(entry->IgnoreFileInLoop);
    }
  EXPECT_EQ(Figures().iCopyCnt.load(), 0);
  EXPECT_EQ(Statistic(TIniStatistic::archived), 0);
  EXPECT_GE(Statistic(TIniStatistic::errors), 1);
}

// A full disk fails the archive, and the run log names the archive with the
// system's reason, not the file being read when the space ran out.
TEST_F(CompressTest, AFullDiskNamesTheArchiveAndItsReason) {
  testsupport::ScopedMount small;
  QString why;
  if (!small.Mount("tmpfs", QFile::encodeName(destination_), "tmpfs", 0, "size=64k", &why))
    KV_SKIP_OR_FAIL(why);
  WriteBytes(source_ + "/big.bin", RandomBytes(1 << 20, 5));
  Plan("big.bin");
  const TCompressOutcome outcome = Compress();
  EXPECT_EQ(outcome.ArchivesSaved, 0);
  EXPECT_EQ(outcome.ArchivesFailed, 1);
  const QString log = Log();
  EXPECT_TRUE(log.contains("Could not create archive: " + Archive())) << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("Error code #%1").arg(ENOSPC))) << log.toStdString();
  EXPECT_FALSE(log.contains("big.bin")) << log.toStdString();
  EXPECT_EQ(Figures().iCopyErrors.load(), 1) << log.toStdString();
  EXPECT_TRUE(QDir(destination_).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The kernel's own count of opens (inotify) while archives are made as a
// run makes them, through the folders it holds: each file is opened once,
// when 7-Zip reads it (its checks before and after reading use that
// descriptor), and closed, and a folder a few times however many files it
// holds; both archive types. (The kernel merges an event into the one
// before it when both are the same: the closes between the opens keep an
// open, close and open again from counting as one.)
TEST_F(CompressTest, EachFileIsOpenedOnceWhileItsArchiveIsMade) {
  const QStringList folders{QString(), "a", "a/b"};
  constexpr int kFilesPerFolder = 25;
  for (const QString &folder : folders)
    for (int i = 0; i < kFilesPerFolder; ++i) {
      const QString name =
          (folder.isEmpty() ? QString() : folder + "/") + QString("f%1.txt").arg(i);
      tree_.file("Data/" + name, QByteArray("content of ") + name.toUtf8());
      Plan(name);
    }
  for (const char *type : {"7z", "zip"}) {
    SCOPED_TRACE(type);
    profile_.SetCompressArchiveType(type);
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    std::map<int, QString> folderOf;
    for (const QString &folder : folders) {
      const QString path = folder.isEmpty() ? source_ : source_ + "/" + folder;
      const int wd = ::inotify_add_watch(watch, QFile::encodeName(path).constData(),
                                         IN_OPEN | IN_CLOSE_NOWRITE);
      ASSERT_GE(wd, 0);
      folderOf[wd] = folder;
    }

    const TCompressOutcome outcome = Compress(0, true);

    // Every open has queued its event by the time its call returned.
    std::map<QString, int> fileOpens, fileCloses, folderOpens;
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(watch, buffer, sizeof(buffer));
      if (n <= 0)
        break;
      for (ssize_t at = 0; at < n;) {
        const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        ASSERT_FALSE(event->mask & IN_Q_OVERFLOW);
        const QString name = event->len ? QString::fromUtf8(event->name) : QString();
        const QString folder = folderOf[event->wd];
        const QString file = (folder.isEmpty() ? QString() : folder + "/") + name;
        if (!(event->mask & IN_ISDIR))
          ++(event->mask & IN_OPEN ? fileOpens : fileCloses)[file];
        else if (name.isEmpty() && (event->mask & IN_OPEN))
          ++folderOpens[folder];
      }
    }
    ::close(watch);
    ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
    EXPECT_EQ(outcome.ItemsArchived, kFilesPerFolder * folders.size());
    EXPECT_EQ(fileOpens.size(), static_cast<size_t>(kFilesPerFolder * folders.size()));
    for (const auto &[file, opens] : fileOpens) {
      EXPECT_EQ(opens, 1) << file.toStdString();
      EXPECT_EQ(fileCloses[file], 1) << file.toStdString();
    }
    for (const auto &[folder, opens] : folderOpens)
      EXPECT_LE(opens, 4) << folder.toStdString();
    EXPECT_EQ(List(Archive(QString("Data.") + type)).Entries.size(),
              static_cast<size_t>(kFilesPerFolder * folders.size()));
  }
}

// A zip entry's name has less than 64 KiB: a file whose name below the
// source is longer is left out of a zip archive with a note naming it, and
// the rest is archived without an error; a 7z archive holds it.
TEST_F(CompressTest, NameAZipArchiveCannotHoldIsLeftOutWithANote) {
  // 262 folders of 250 bytes: a name of 65,770 bytes below the source.
  const QByteArray level(250, 'd');
  QByteArray relative;
  int fd = ::open(QFile::encodeName(source_).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  for (int i = 0; i < 262; ++i) {
    ASSERT_EQ(::mkdirat(fd, level.constData(), 0755), 0);
    const int below = ::openat(fd, level.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    ASSERT_GE(below, 0);
    fd = below;
    relative += level + '/';
  }
  const int file = ::openat(fd, "long.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  ::close(fd);
  ASSERT_GE(file, 0);
  ASSERT_EQ(::write(file, "deep", 4), 4);
  ::close(file);
  relative += "long.txt";
  struct TRemove {
    QByteArray Path;
    ~TRemove() { platform::RemoveTree(Path); }
  } remove{QFile::encodeName(source_) + '/' + level};
  tree_.file("Data/short.txt", "short");
  Plan("short.txt");
  Plan(QString::fromLatin1(relative));

  for (const char *type : {"zip", "7z"}) {
    SCOPED_TRACE(type);
    runLog_.Clear();
    profile_.SetCompressArchiveType(type);
    const bool zip = QByteArray(type) == "zip";
    const TCompressOutcome outcome = Compress(0, true);
    ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
    EXPECT_EQ(outcome.ItemsArchived, zip ? 1 : 2);
    EXPECT_EQ(Figures().iCopyErrors.load(), 0) << Log().toStdString();
    const QString note =
        "File left out: a ZIP archive cannot hold a name of 64 KiB or more: " + source_ + "/" +
        QString::fromLatin1(relative);
    EXPECT_EQ(Log().contains("<span class=\"advice\">") && Log().contains(note), zip)
        << Log().toStdString();
    const TListing listing = List(Archive(QString("Data.") + type));
    EXPECT_EQ(listing.Paths(), zip ? QStringList{"short.txt"}
                                   : QStringList({QString::fromLatin1(relative), "short.txt"}));
  }
}

// A file gone between planning and the archive is left out with its error
// line; the archive holds the rest and only the rest is counted.
TEST_F(CompressTest, FileThatCannotBeOpenedIsLeftOutWithAnErrorLine) {
  SmallTree();
  QFile::remove(source_ + "/random.bin");
  const TCompressOutcome outcome = Compress();
  ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
  EXPECT_EQ(List(Archive()).Paths(), QStringList({"empty", "readme.txt", "sub/deep/note.txt"}));
  EXPECT_TRUE(Log().contains("<span class=\"error\">")) << Log().toStdString();
  EXPECT_TRUE(Log().contains("File could not be archived: " + source_ + "/random.bin"));
  EXPECT_EQ(outcome.ItemsArchived, 3);
  EXPECT_EQ(Figures().iCopyCnt.load(), 3);
  EXPECT_EQ(Figures().iCopyErrors.load(), 1);
}

// The same for a file without read permission, as an unprivileged user.
TEST_F(CompressTest, UnreadableFileIsLeftOutWithAnErrorLine) {
  SmallTree();
  ::chmod(source_.toLocal8Bit().constData(), 0755);
  ::chmod(tree_.root().toLocal8Bit().constData(), 0755);
  ::chmod(destination_.toLocal8Bit().constData(), 0777);
  ::chmod((source_ + "/random.bin").toLocal8Bit().constData(), 0000);
  ::chmod(tree_.path("settings").toLocal8Bit().constData(), 0777);
  // The library is loaded before the identity changes, as a running program has it.
  ASSERT_TRUE(TSevenZipLibrary::Load(RunSevenZipLibraryPath()));
  const int result = testsupport::RunUnprivileged([&] {
    const TCompressOutcome outcome = Compress();
    if (outcome.ArchivesSaved != 1)
      return 1;
    if (outcome.ItemsArchived != 3)
      return 2;
    if (!Log().contains("File could not be archived: " + source_ + "/random.bin"))
      return 3;
    return 0;
  });
  if (result == -1) {
    KV_SKIP_OR_FAIL("cannot drop to an unprivileged user here");
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(List(Archive()).Paths(), QStringList({"empty", "readme.txt", "sub/deep/note.txt"}));
}

// Volumes: joined back in part order they give an archive 7-Zip accepts;
// the join file's bytes are exact; parts of an earlier, larger archive of the
// same name go, other files stay.
TEST_F(CompressTest, SplitArchiveJoinsBackAndRemovesStaleParts) {
  WriteBytes(source_ + "/random.bin", RandomBytes(100000, 11));
  Plan("random.bin");
  tree_.file("backup/Data.009", "stale part");
  tree_.file("backup/Data.txt", "unrelated");
  tree_.file("backup/Data.01", "unrelated too");
  profile_.SetCompressLevel(0);
  profile_.SetCompressSplitSize(30);
  profile_.SetCompressSplitSizeMultiplicator(1); // KiB
  const TCompressOutcome outcome = Compress();
  ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
  EXPECT_FALSE(QFile::exists(Archive()));
  const QStringList parts = {Archive("Data.001"), Archive("Data.002"), Archive("Data.003"),
                             Archive("Data.004")};
  QStringList written = parts;
  written.append(Archive("Data.7z.bat"));
  EXPECT_EQ(outcome.WrittenFiles, written);
  EXPECT_FALSE(QFile::exists(Archive("Data.009")));
  EXPECT_TRUE(QFile::exists(Archive("Data.txt")));
  EXPECT_TRUE(QFile::exists(Archive("Data.01")));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(QFileInfo(parts[i]).size(), 30 * 1024);

  QProcess cat;
  cat.setStandardOutputFile(tree_.path("joined.7z"));
  cat.start("cat", parts);
  ASSERT_TRUE(cat.waitForFinished());
  EXPECT_EQ(SevenZip({"t", "-pnone", tree_.path("joined.7z")}), 0);
  EXPECT_EQ(ReadBytes(Archive("Data.7z.bat")),
            QByteArray("copy /b \"Data.001\" + \"Data.002\" + \"Data.003\" + \"Data.004\"  "
                       "\"Data.7z\"\r\n"));
}

// A part that cannot be written leaves the whole archive and no parts.
TEST_F(CompressTest, SplitThatFailsKeepsTheWholeArchive) {
  WriteBytes(source_ + "/random.bin", RandomBytes(100000, 12));
  Plan("random.bin");
  tree_.file("backup/Data.002/occupied", "a folder where the second part goes");
  profile_.SetCompressLevel(0);
  profile_.SetCompressSplitSize(30);
  profile_.SetCompressSplitSizeMultiplicator(1); // KiB
  const TCompressOutcome outcome = Compress();
  ASSERT_EQ(outcome.ArchivesSaved, 1) << Log().toStdString();
  EXPECT_EQ(outcome.WrittenFiles, QStringList{Archive()});
  EXPECT_EQ(SevenZip({"t", "-pnone", Archive()}), 0);
  EXPECT_FALSE(QFile::exists(Archive("Data.001")));
  EXPECT_FALSE(QFile::exists(Archive("Data.7z.bat")));
  EXPECT_TRUE(Log().contains("Could not split archive into parts, the whole archive was kept: " +
                             Archive()))
      << Log().toStdString();
  EXPECT_EQ(Statistic(TIniStatistic::errors), 1);
}

TEST_F(CompressTest, SplitFileEdgeCases) {
  const QByteArray bytes = RandomBytes(4000, 5);
  struct Case {
    const char *Name;
    qint64 Size;
    qint64 PartSize;
    int Parts;
  };
  const Case cases[] = {
      {"Twice.7z", 4000, 2000, 2}, // exactly twice: no empty third part
      {"Same.7z", 4000, 4000, 0},  // not larger than a part: nothing split
      {"Less.7z", 3999, 4000, 0},
      {"Data.tar.7z", 4000, 1500, 3}, // only the last extension goes
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString folder = tree_.folder(QString("split-") + c.Name);
    const QString file = folder + "/" + c.Name;
    WriteBytes(file, bytes.left(c.Size));
    const TSplitResult result =
        SplitFileParts(NoRunFolders().PlaceOf(QFile::encodeName(file), false), c.PartSize);
    EXPECT_EQ(result.Parts.size(), c.Parts);
    EXPECT_EQ(result.Code, c.Parts ? 0 : -1);
    EXPECT_EQ(result.Complete, c.Parts > 0);
    EXPECT_EQ(QFile::exists(file + ".bat"), c.Parts > 0);
    QByteArray joined;
    for (const QString &part : result.Parts)
      joined += ReadBytes(part);
    if (c.Parts) {
      EXPECT_EQ(joined, bytes.left(c.Size));
    }
  }
  EXPECT_TRUE(QFile::exists(tree_.path("split-Data.tar.7z/Data.tar.003")));
  EXPECT_EQ(SplitPartName("/x/Rizero.7z", 1000), "Rizero.1000");
  EXPECT_EQ(SplitPartName("/x/Rizero.7z", 7), "Rizero.007");
}

TEST_F(CompressTest, ModifiedLibraryInTheProgramFolderIsRefused) {
  const QString program = tree_.folder("program") + "/";
  StartUpState().ProgramFolder = program;
  QByteArray library = ReadBytes(TGenFunctions::Get7zDllPath());
  ASSERT_FALSE(library.isEmpty());
  library.append('\0');
  WriteBytes(program + "7z.so", library);
  ASSERT_EQ(TGenFunctions::Get7zDllPath(), program + "7z.so");

  profile_.CopyMode = TCopyModes::_SimpleCopy;
  EXPECT_TRUE(Check7zLibrary(ActivateRun(profile_))); // only compress modes check
  EXPECT_TRUE(ActiveRunSession()->ErrorIs(ppeNone));
  profile_.CopyMode = TCopyModes::_ExactCompress;

  EXPECT_FALSE(Check7zLibrary(ActivateRun(profile_)));
  EXPECT_TRUE(ActiveRunSession()->ErrorIs(ppe7zDLLOutdated));

  // The setting extends the accepted digests (a distribution update); a new
  // run starts without the error.
  DifferentOptions.FExtra7zLibraryDigests = {
      THashingUtils::GetFileSHA256(program + "7z.so").toLower()};
  EXPECT_TRUE(Check7zLibrary(ActivateRun(profile_)));
  EXPECT_EQ(RunSevenZipLibraryPath(), program + "7z.so");
}

// A library file that cannot be loaded as 7-Zip's library: the check refuses
// it even with an accepted digest, and the archive step writes its error
// line, stops the run and writes nothing.
TEST_F(CompressTest, LibraryThatCannotBeLoadedIsRefusedAndStopsTheRun) {
  const QString program = tree_.folder("program") + "/";
  StartUpState().ProgramFolder = program;
  WriteBytes(program + "7z.so", "no shared object at all");
  DifferentOptions.FExtra7zLibraryDigests = {
      THashingUtils::GetFileSHA256(program + "7z.so").toLower()};
  EXPECT_FALSE(Check7zLibrary(ActivateRun(profile_)));
  EXPECT_TRUE(ActiveRunSession()->ErrorIs(ppe7zDLLOutdated));

  SmallTree();
  const TCompressOutcome outcome = Compress();
  EXPECT_EQ(outcome.ArchivesSaved, 0);
  EXPECT_TRUE(Session().StopRequested());
  EXPECT_TRUE(Log().contains("7-Zip libary &quot;7z.so&quot; not found")) << Log().toStdString();
  EXPECT_EQ(Statistic(TIniStatistic::errors), 1);
  EXPECT_EQ(QDir(destination_).entryList(QDir::Files), QStringList());
}

TEST(CompressMaps, LevelsIndexesAndNames) {
  const int expected[] = {0, 1, 3, 3, 5, 5, 7, 7, 9, 9};
  for (int level = 0; level <= 9; ++level)
    EXPECT_EQ(TCompressUtils::IndexToCompressLevel(TCompressUtils::CompressLevelToIndex(level)),
              expected[level])
        << level;
  EXPECT_EQ(TCompressUtils::CompressLevelToIndex(42), 5);
  EXPECT_EQ(TCompressUtils::MethodTextIndex(m7Deflate64), 1);
  EXPECT_EQ(TCompressUtils::MethodTextIndex(mzPpmd), 4);

  struct Case {
    const char *Path;
    const char *Root;
    const char *Name;
  };
  const Case cases[] = {
      {"/data/x/data/y", "/data/", "x/data/y"}, // the root goes once
      {"/data/x/data/y", "/data", "x/data/y"},
      {"/database/z", "/data", "database/z"}, // whole components only
      {"/data/empty/", "/data/", "empty"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TCopyProcessUtilsCompress::ArchiveEntryName(c.Path, c.Root), c.Name) << c.Path;
}

} // namespace

// The method and encryption texts of the archive options in every language:
// English as written, the others their own translation of the same family.
TEST(CompressMaps, MethodAndEncryptionTextsInEveryLanguage) {
  struct TLanguageGuard {
    ~TLanguageGuard() { SwitchTextLanguage(1); }
  } guard;
  const char *shortTexts[] = {"No compression. The data will be stored only.",
                              "Two-stage, lossless LZSS-Huffman compression",
                              "Three-stage compression using Burrows-Wheeler algorithm",
                              "Faster and better version of LZSS-Huffman (Deflate)",
                              "Very good but slow compression"};
  const char *longTexts[] = {
      "The data will be stored only and not compressed at all.",
      "Deflate is a lossless compression algorithm. It is a combination of the LZ77 algorithm "
      "and Huffman coding. LZSS replaces repeating strings with a replacement symbol from a "
      "dictionary. This is followed by an entropy encoding by Huffman.",
      "The Burrows-Wheeler algorithm works in three stages: stage 1 (BWT) permutes the order of "
      "the characters and puts the individual blocks close together. Stage 2 (GST) transforms the "
      "local structure of the first stage into a global structure. Stage 3 (EC) transforms the "
      "indices of stage 2 into a bit sequence small as possible. Stage 3 finally compresses the "
      "data.",
      "LZMA is an algorithm with an average better compression rate than BZip2. LZMA uses a better "
      "version of the LZ77 algorithm, Markov chains and a range encoder. LZMA "
      "uses a dictionary and is some kind of advanced Deflate algorithm.",
      "PPMd is a static compression algorithm based on context modeling and prediction. PPMd does "
      "not use a dictionary but uses for every symbol stream a set of symbols from the previous "
      "symbol stream.",
  };
  const char *encryptionTexts[] = {
      "AES (128 bit) is an advanced block cipher published for the first time in 1998. AES is a "
      "symmetric encryption method. The key to decrypt can be found in 2^126.1 steps.",
      "AES (192 bit) is an advanced block cipher published for the first time in 1998. AES is a "
      "symmetric encryption method. The key to decrypt can be found in 2^189.7 steps.",
      "AES (256 bit) is an advanced block cipher published for the first time in 1998. AES is a "
      "symmetric encryption method. The key to decrypt can be found in 2^254.4 steps.",
      "ZipCrypto is an encryption method used to protect files with a weak encryption algorithm. "
      "ZipCrypto was first introduced in version 6.2.0.1 of the PKZIP software, which was released "
      "in 1993.",
  };
  struct TMethod {
    T7zCompressionMethod SevenZip;
    TZipCompressionMethod Zip;
    int Family;
  };
  const TMethod methods[] = {
      {m7Copy, mzCopy, 0},
      {m7Deflate, mzDeflate, 1},
      {m7Deflate64, mzDeflate64, 1},
      {m7BZip2, mzBZip2, 2},
      {m7Lzma, mzLzma, 3},
      {m7Ppmd, mzPpmd, 4},
      // A value a damaged profile may hold counts as Deflate.
      {static_cast<T7zCompressionMethod>(42), static_cast<TZipCompressionMethod>(-1), 1},
  };
  for (int language = 0; language < 5; ++language) {
    ASSERT_TRUE(SwitchTextLanguage(language));
    const bool english = language == 1;
    const auto tables = GeneralTables();
    for (const TMethod &m : methods) {
      const QString shortText = TCompressUtils::Get7zMethodText(m.SevenZip, true);
      const QString longText = TCompressUtils::Get7zMethodText(m.SevenZip, false);
      EXPECT_EQ(TCompressUtils::GetZipMethodText(m.Zip, true), shortText) << language;
      EXPECT_EQ(TCompressUtils::GetZipMethodText(m.Zip, false), longText) << language;
      EXPECT_EQ(shortText, tables->CompressionMethodSubTitles[m.Family]) << language;
      EXPECT_EQ(longText, tables->CompressionMethodDescriptions[m.Family]) << language;
      EXPECT_EQ(shortText == QLatin1String(shortTexts[m.Family]), english)
          << language << " " << m.Family;
      EXPECT_EQ(longText == QLatin1String(longTexts[m.Family]), english)
          << language << " " << m.Family;
    }
    for (int index = 0; index < 4; ++index) {
      const QString text = TCompressUtils::GetEncryptionMethodText(index);
      EXPECT_EQ(text, tables->EncryptionMethodDescriptions[index]) << language;
      EXPECT_FALSE(text.isEmpty()) << language << " " << index;
      if (english) {
        EXPECT_EQ(text, QLatin1String(encryptionTexts[index])) << index;
      }
    }
    EXPECT_EQ(TCompressUtils::GetEncryptionMethodText(4), QString()) << language;
    EXPECT_EQ(TCompressUtils::GetEncryptionMethodText(-1), QString()) << language;
  }
}
