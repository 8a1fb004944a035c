// The plan of every copy mode over one fixture tree with explicit times: what
// is planned, in which order, with which action and difference kind; then
// the counts, the refused paths, the backup folder, byte names and a source
// folder that cannot be read.
#include "engine/compress_versioning.h"
#include "engine/copy_process_vars.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "listing_fixture.h"
#include "platform/raw_names.h"
#include "shared/main_flags.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/settings_keys.h"
#include "support/comparison_trees.h"
#include "support/privileged.h"
#include "support/unprivileged.h"
#include "support/user_profile.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Joins the lines into one std::string, so that a failed comparison prints both plans as readable
// text with one entry on each line.
std::string Text(const QStringList &Lines) {
  return Lines.join('\n').toStdString();
}

// Runs listing, archive filter and planner over two trees on disk and keeps the outcome for the
// checks. A test fills src_ and dst_, adjusts profile_, calls Plan() and then reads planned_,
// preview_ or Described(), which all speak of the latest call only.
class PlanningTest : public EngineTest {
protected:
  // The time shift options are global, so they are set to the defaults here, whatever an earlier
  // test left in them. The roots go into the profile decoded from their raw bytes, and Described()
  // later cuts them off the planned paths again.
  void SetUp() override {
    EngineTest::SetUp();
    TimeShiftOptions = DefaultOptionRecords().TimeShift;
    base_ = QFile::encodeName(tree_.root());
    profile_.SetProfileName("Plan");
    profile_.SetSourceDirectory(QFile::decodeName(src_.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst_.root()));
  }
  // Clears the stop flag before the base class tears down, as a test may have left it raised.
  void TearDown() override {
    stop_ = false;
    EngineTest::TearDown();
  }

  // Not part of SetUp(), because many tests need a tree of their own in which an extra entry would
  // change the expected plan.
  void BuildFixture() { testsupport::BuildComparisonTrees(src_, dst_, kBaseTime); }

  // Takes the mode into the profile first, since every later step is handed the profile. The mode
  // stays there after the call. The returned result has given up its file list and preview lines,
  // so callers read those from planned_ and preview_, and use the result for the error, counts,
  // notes and folder times.
  TRunPlanResult Plan(TCopyModes Mode, bool ShowPreview = false, bool PreviewOnly = false) {
    profile_.CopyMode = Mode;
    const bool versioning = CompressVersioningEnabled(profile_);
    TFileListing source;
    TFileListing destination;
    TListingOptions sourceOptions = SourceListingOptions(profile_);
    TListingOptions destinationOptions = DestinationListingOptions(profile_, versioning, ".zip");
    // Both listings and the planner watch the same flag, so a test that raises stop_ beforehand
    // cancels whichever step looks at it first.
    sourceOptions.Stop = destinationOptions.Stop = &stop_;
    ListSourceAndDestination(profile_.SourceDirectory(), sourceOptions, source,
                             profile_.DestinationDirectory(), destinationOptions, destination,
                             DestinationIsListed(Mode, versioning));
    // The filter works on the listing in place and has to run before the planner sees it: with
    // five archives and two to keep, the two newest must not turn up as deletions.
    if (versioning)
      TCompressVersioningUtils::FilterArchiveVersions(
          destination, profile_.CompressKeepArchives, profile_.CompressKeepArchivesOfDayOfWeekSet,
          profile_.DateHelperSet, profile_.CompressOnlyFilterArchivesContainingName);
    TPlanOptions options;
    options.ShowPreview = ShowPreview;
    options.PreviewOnly = PreviewOnly;
    options.CompressVersioning = versioning;
    // The same test as the one given to the listing above. The two have to agree, or the planner
    // could not tell a destination that was not walked from one that was walked and found empty.
    options.DestinationListed = DestinationIsListed(Mode, versioning);
    // Folders named by device and inode that must not be deleted; the set is empty unless a test
    // fills it.
    options.ProtectedFolders = protected_;
    options.Stop = &stop_;
    TRunPlanResult result = PlanProfileRun(profile_, source, destination, options);
    // The plan is the result's: the fixture keeps it for the checks.
    planned_ = std::move(result.FileList);
    preview_ = std::move(result.PreviewLines);
    return result;
  }

  // "action name[/] kind" per planned entry; "back" is a copy from the
  // destination to the source.
  QStringList Described() const {
    QStringList lines;
    // The closing slash makes the prefix tests compare whole folder names, so that "/dst" does not
    // match "/dst2", and lets mid() cut the root without leaving a slash at the front of the name.
    const auto slash = [](const QString &Path) { return Path.endsWith('/') ? Path : Path + '/'; };
    const QString src = slash(profile_.SourceDirectory());
    const QString dst = slash(profile_.DestinationDirectory());
    for (const auto &entry : *planned_) {
      QString action;
      QString item;
      // Deletions are sorted out first because they are named by their destination path; the
      // source path of such an entry is not looked at.
      if (entry->aFileAction == pfaDelete) {
        action = "del";
        item = entry->sDestDirItem().mid(dst.size());
      } else if (entry->sSourceDirItem().startsWith(dst)) {
        // The two roots are siblings, so a source path below the destination root can only be a
        // copy in the other direction.
        action = "back";
        item = entry->sSourceDirItem().mid(dst.size());
        if (!entry->sDestDirItem().startsWith(src))
          item += " (wrong target)";
      } else {
        // Compress modes have no word of their own here: what goes into an archive also reads as
        // "copy".
        action = entry->aFileAction == pfaMove ? "move" : "copy";
        item = entry->sSourceDirItem().mid(src.size());
        if (!entry->sDestDirItem().startsWith(dst))
          item += " (wrong target)";
      }
      // The slash tells a planned folder from a file of the same name, which the tests on entries
      // of another kind depend on.
      if (entry->aDataType == dtDirectory && !item.endsWith('/'))
        item += '/';
      QString line = action + ' ' + item;
      // The kind is shown only where the planner set one. A file missing from the destination
      // gives "copy new.txt", while a file found newer gives "copy newer.txt
      // fdtSourceNewerThanDest".
      if (entry->aFileDifferenceType != fdtNone)
        line += ' ' + EnumToName(entry->aFileDifferenceType);
      lines << line;
    }
    return lines;
  }

  // Filled in SetUp(), which runs after the members are constructed; that is why the two trees
  // below build their paths from tree_ directly.
  QByteArray base_;
  RawTree src_{QFile::encodeName(tree_.root()) + "/src"};
  RawTree dst_{QFile::encodeName(tree_.root()) + "/dst"};
  testsupport::TUserProfile profile_;
  // The last plan and its preview lines.
  std::unique_ptr<TProcessFileList> planned_;
  // Rebuilt by each call of Plan(); it holds lines worth checking when the preview was asked for.
  std::unique_ptr<TPreviewTreeDataList> preview_;
  // Pairs of device and inode, handed to the planner as its protected folders.
  std::set<std::pair<quint64, quint64>> protected_;
  // The stop flag of the run the plan is made for.
  TRunFlag stop_;
  // Takes its copy while the fixture is constructed, before SetUp() overwrites the options, and
  // puts it back when the fixture is destroyed.
  const TRestoreScope<TTimeShiftOptions> savedShift_{TimeShiftOptions};
};

// The order is part of the expectation: a folder comes after its content, because it can only be
// removed once it is empty.
const QStringList kExactDeletions = {"del extradir/x.txt", "del extradir/", "del extra.txt",
                                     "del destempty/"};

} // namespace

TEST_F(PlanningTest, EveryCopyModeAsTabulated) {
  BuildFixture();
  // Each list is compared in order. Deletions come before copies, and copies back to the source
  // come last. Simple copy leaves out older.txt and same.txt, while mirroring takes them too and
  // gives newer.txt no kind, since it does not choose by difference. Exact compress deletes every
  // destination entry, including those the source also has.
  struct Case {
    TCopyModes mode;
    QStringList plan;
  } cases[] = {
      {TCopyModes::_SimpleCopy,
       {"copy empty/", "copy new.txt", "copy newer.txt fdtSourceNewerThanDest", "copy sub/a.txt"}},
      {TCopyModes::_ExactCopy,
       kExactDeletions + QStringList{"copy empty/", "copy new.txt",
                                     "copy newer.txt fdtSourceNewerThanDest", "copy sub/a.txt"}},
      {TCopyModes::_Mirroring,
       kExactDeletions + QStringList{"copy empty/", "copy new.txt", "copy newer.txt",
                                     "copy older.txt", "copy same.txt", "copy sub/a.txt"}},
      {TCopyModes::_Move,
       {"move empty/", "move new.txt", "move newer.txt fdtSourceNewerThanDest", "move sub/a.txt"}},
      {TCopyModes::_ExactMove,
       kExactDeletions + QStringList{"move empty/", "move new.txt",
                                     "move newer.txt fdtSourceNewerThanDest", "move sub/a.txt"}},
      {TCopyModes::_Compress,
       {"copy empty/", "copy new.txt", "copy newer.txt", "copy older.txt", "copy same.txt",
        "copy sub/a.txt"}},
      {TCopyModes::_ExactCompress,
       {"del same.txt", "del older.txt", "del newer.txt", "del keptempty/", "del extradir/x.txt",
        "del extradir/", "del extra.txt", "del destempty/", "copy empty/", "copy new.txt",
        "copy newer.txt", "copy older.txt", "copy same.txt", "copy sub/a.txt"}},
      {TCopyModes::_Synchronise,
       {"copy empty/", "copy new.txt", "copy newer.txt fdtSourceNewerThanDest", "copy sub/",
        "copy sub/a.txt", "back destempty/", "back extra.txt", "back extradir/x.txt",
        "back older.txt fdtDestNewerThanSource"}},
  };
  // All modes run over the same trees, which works because planning leaves the disk as it was. The
  // mode's name is added to each check, since a bare mismatch would not tell which row failed.
  for (const Case &c : cases) {
    const TRunPlanResult result = Plan(c.mode);
    EXPECT_EQ(result.Error, ppeNone) << EnumToName(c.mode).toStdString();
    EXPECT_EQ(Text(Described()), Text(c.plan)) << EnumToName(c.mode).toStdString();
  }
}

TEST_F(PlanningTest, MoveWithoutEmptyFoldersTakesEveryMissingFolder) {
  BuildFixture();
  // Compared with the move row of the table above, switching this off adds "move sub/" and still
  // keeps "move empty/".
  profile_.CopyEmptyFolders = false;
  Plan(TCopyModes::_Move);
  EXPECT_EQ(Text(Described()),
            Text({"move empty/", "move new.txt", "move newer.txt fdtSourceNewerThanDest",
                  "move sub/", "move sub/a.txt"}));
}

TEST_F(PlanningTest, CountsAreGrossAndCopyBacksAddToTheTotal) {
  BuildFixture();
  const TRunPlanResult exact = Plan(TCopyModes::_ExactCopy);
  // All listed source entries count here, planned or not. The process count below is 3 although
  // four entries are planned, because the folder empty/ is planned but not counted as a file.
  EXPECT_EQ(exact.SourceCounts.iEntryCount, 8);
  EXPECT_EQ(exact.SourceCounts.iProcessCount, 3);
  EXPECT_EQ(exact.SourceCounts.iProcessBytes, 3 + 6 + 1);
  // Deletions do count folders: two files and two folders make 4, while only the two files add
  // bytes, 5 + 1.
  EXPECT_EQ(exact.DestinationCounts.iDeleteCount, 4);
  EXPECT_EQ(exact.DestinationCounts.iDeleteBytes, 5 + 1);
  EXPECT_EQ(exact.GrossBytesToCopy, 10);
  // Net growth is what is copied less what is deleted, 10 - 6 = 4. No term stands for the old
  // newer.txt that the copy overwrites.
  EXPECT_EQ(exact.NetGrowthBytes, 10 - 6);

  const TRunPlanResult sync = Plan(TCopyModes::_Synchronise);
  // The three files copied back are counted on the destination side, and the folder destempty/
  // that goes with them is not.
  EXPECT_EQ(sync.DestinationCounts.iProcessCount, 3);
  EXPECT_EQ(sync.DestinationCounts.iProcessBytes, 5 + 1 + 6);
  // Both directions add up: 10 bytes to the destination and 12 back to the source give 22.
  EXPECT_EQ(sync.GrossBytesToCopy, 10 + 12);
}

TEST_F(PlanningTest, DryRunCountsAndPreviewLinesWithoutPlannedEntries) {
  BuildFixture();
  // The two flags ask for preview lines and for nothing but the preview. The list then exists but
  // stays empty, while the counts are the same as in a real run.
  const TRunPlanResult result = Plan(TCopyModes::_ExactCopy, true, true);
  EXPECT_TRUE(planned_->IsEmpty());
  EXPECT_EQ(result.SourceCounts.iProcessCount, 3);
  // An assertion rather than an expectation, because the checks below index into the list. Four
  // deletions fill 0 to 3, so the first copy is at 4.
  ASSERT_EQ(preview_->size(), 4u + 4u);
  // Deletion lines first, then the lines of the source pass in order.
  EXPECT_EQ((*preview_)[0]->aPreviewEntryAction, peaDelete);
  EXPECT_EQ((*preview_)[3]->aPreviewEntryAction, peaDelete);
  EXPECT_EQ((*preview_)[4]->aPreviewEntryAction, peaSourceToDest);
  // The preview line of a file that exists on both sides knows the
  // destination's time.
  bool found = false;
  // The flag found makes the test fail if no line carries this name; without it the loop could end
  // without having checked anything.
  for (const auto &line : *preview_)
    if (line->sFileName.endsWith("/newer.txt")) {
      found = true;
      EXPECT_NE(line->aFileDateDest, 0.0);
    }
  EXPECT_TRUE(found);
}

TEST_F(PlanningTest, PlannedEntriesLearnTheDestinationFlags) {
  BuildFixture();
  // Without any write bit the destination file should be reported as read-only in its planned
  // entry.
  ASSERT_EQ(::chmod(dst_.path("newer.txt").constData(), 0444), 0);
  Plan(TCopyModes::_SimpleCopy);
  for (const auto &entry : *planned_)
    if (entry->sSourceDirItem().endsWith("/newer.txt")) {
      EXPECT_TRUE(entry->IsFileDest);
      EXPECT_TRUE(entry->IsReadOnlyDest);
    } else if (entry->sSourceDirItem().endsWith("/new.txt")) {
      EXPECT_FALSE(entry->IsFileDest);
    }
}

TEST_F(PlanningTest, NamesMatchByteForByte) {
  // Two names that differ only in case are two files.
  src_.file("Readme.TXT", "1", kBaseTime);
  // Content and time equal those of Readme.TXT, so a comparison that ignored case would find
  // nothing to do. Compared by bytes, the pair gives one deletion and one copy, which with the two
  // names below makes four entries.
  dst_.file("readme.txt", "1", kBaseTime);
  // The byte 0xff cannot occur in valid UTF-8 and the line break is legal in a file name, so the
  // name survives only if the conversion to a string and back loses nothing.
  src_.file("bad\xff\nname", "2", kBaseTime);
  // 255 bytes is the longest name common Linux filesystems accept.
  src_.file(QByteArray(255, 'L'), "3", kBaseTime);
  Plan(TCopyModes::_ExactCopy);
  const QStringList plan = Described();
  EXPECT_EQ(plan.size(), 4) << Text(plan);
  EXPECT_EQ(plan.value(0).toStdString(), "del readme.txt");
  EXPECT_TRUE(plan.contains("copy Readme.TXT"));
  bool hostile = false;
  // Compared as raw bytes, since the name has no faithful text form. The flag turns true only if
  // the entry is found and its target carries the very same bytes.
  for (const auto &entry : *planned_)
    if (StringToRawName(entry->sSourceDirItem()) == src_.path("bad\xff\nname"))
      hostile = StringToRawName(entry->sDestDirItem()) == dst_.path("bad\xff\nname");
  EXPECT_TRUE(hostile);
}

TEST_F(PlanningTest, EmptySourceRefusesExactModesButSynchroniseBringsFilesBack) {
  dst_.file("only.txt", "1", kBaseTime);
  // Without the refusal an empty source would make mirroring plan the deletion of only.txt, that
  // is, of everything in the destination.
  EXPECT_EQ(Plan(TCopyModes::_Mirroring).Error, ppeProfileFileListEmpty);
  EXPECT_TRUE(planned_->IsEmpty());
  EXPECT_EQ(Plan(TCopyModes::_ExactCopy).Error, ppeProfileFileListEmpty);
  EXPECT_EQ(Plan(TCopyModes::_SimpleCopy).Error, ppeProfileFileListEmpty);
  // Synchronise is let through because an empty source still leaves it work: the file is missing
  // there and is copied back.
  EXPECT_EQ(Plan(TCopyModes::_Synchronise).Error, ppeNone);
  EXPECT_EQ(Text(Described()), "back only.txt");
}

TEST_F(PlanningTest, UnreadableSourceFolderPlansNoDeletionThere) {
  src_.file("open/a.txt", "a", kBaseTime);
  src_.file("closed/keep.txt", "k", kBaseTime);
  dst_.file("open/a.txt", "a", kBaseTime);
  dst_.file("open/gone.txt", "g", kBaseTime);
  dst_.file("closed/keep.txt", "k", kBaseTime);
  dst_.file("closed/old.txt", "o", kBaseTime);
  // With its source folder closed, nothing is known of what it holds, so both destination files
  // below closed/ look like extras although keep.txt does exist in the source.
  ASSERT_EQ(::chmod(src_.path("closed").constData(), 0), 0);
  // The other user has to pass through the temporary folder to reach the trees, so it is opened to
  // all for reading and entering.
  ASSERT_EQ(::chmod(base_.constData(), 0755), 0);
  // Root may read a folder whatever its mode, so the checks run as an ordinary user. They report
  // by number instead of by expectation: 0 means passed, and any other value tells which check
  // failed.
  const int result = testsupport::RunUnprivileged([this] {
    profile_.CopyMode = TCopyModes::_Mirroring;
    const TRunPlanResult plan = Plan(TCopyModes::_Mirroring);
    for (const auto &entry : *planned_)
      if (entry->aFileAction == pfaDelete && entry->sDestDirItem().contains("/closed"))
        return 1;
    const QStringList lines = Described();
    // Shows that only the unreadable folder is held back: a true extra in a readable folder is
    // still deleted.
    if (!lines.contains("del open/gone.txt"))
      return 2;
    // One note is due for each destination file whose deletion was held back, not one for the
    // folder as a whole.
    int skipped = 0;
    for (const TPlanNote &note : plan.Notes)
      if (note.What == TPlanNote::DeletionSkippedUnreadable)
        ++skipped;
    if (skipped != 2) // "closed/keep.txt" and "closed/old.txt"
      return 3;
    return 0;
  });
  ::chmod(src_.path("closed").constData(), 0755);
  // The folder's mode has been put back before this point, so it can be entered again however the
  // test ends.
  if (result == -1) {
    KV_SKIP_OR_FAIL("cannot run as user 65534");
  }
  EXPECT_EQ(result, 0);
}

// A folder that may be read but not entered lists its names without their
// details: such a file is named in the log as an entry whose details could
// not be read (never as a directory), and a folder that cannot be opened as
// a directory that could not be read. Each line says why, as a failed copy
// does.
TEST_F(PlanningTest, AFileWithoutDetailsIsNamedApartFromAnUnreadableFolder) {
  // The log level is global; this puts it back when the test ends, also when the test is skipped.
  const TRestoreScope savedLevel(GeneralOptions.FLogType);
  GeneralOptions.FLogType = elLogEverything;
  src_.file("open.txt", "o", kBaseTime);
  src_.file("half/a.txt", "a", kBaseTime);
  src_.file("closed/b.txt", "b", kBaseTime);
  // Read permission without execute permission lets the names be listed, but looking up a.txt
  // inside then fails with error 13.
  ASSERT_EQ(::chmod(src_.path("half").constData(), 0644), 0);
  ASSERT_EQ(::chmod(src_.path("closed").constData(), 0), 0);
  ASSERT_EQ(::chmod(base_.constData(), 0755), 0);
  const int result = testsupport::RunUnprivileged([this] {
    // Starts from an empty log, so that the texts found below can only come from this plan.
    runLog_.Clear();
    const TRunPlanResult plan = Plan(TCopyModes::_SimpleCopy);
    // Planning only collects notes; the log lines come into being here.
    LogPlanNotes(plan.Notes, ActivateRun(profile_));
    const QString text = runLog_.Text();
    const QString file = QFile::decodeName(src_.path("half/a.txt"));
    const QString folder = QFile::decodeName(src_.path("closed"));
    const QString denied = QStringLiteral(" (<b>Error code #13: Permission denied.</b>)");
    if (!text.contains("Could not read the details of this entry; it was neither copied nor "
                       "deleted: " +
                       file + denied))
      return 1;
    // The entry's kind is unknown without its details, so it must not be reported as a directory
    // too.
    if (text.contains("Could not read directory: " + file))
      return 2;
    if (!text.contains("Could not read directory: " + folder + denied))
      return 3;
    const QStringList lines = Described();
    if (!lines.contains("copy open.txt"))
      return 4;
    // Neither file could be examined, so neither may appear in the plan under any action.
    for (const QString &line : lines)
      if (line.contains("a.txt") || line.contains("b.txt"))
        return 5;
    return 0;
  });
  ::chmod(src_.path("half").constData(), 0755);
  ::chmod(src_.path("closed").constData(), 0755);
  runLog_.Clear();
  if (result == -1) {
    KV_SKIP_OR_FAIL("cannot run as user 65534");
  }
  EXPECT_EQ(result, 0);
}

TEST_F(PlanningTest, BackupFolderInsideTheDestinationIsNeverEmptied) {
  BuildFixture();
  dst_.file("versions/1. Rizero/old.txt", "v", kBaseTime);
  // Begins with the same letters as the backup folder, to show that the exemption goes by the
  // whole folder name and not by a text prefix.
  dst_.file("versions2/other.txt", "w", kBaseTime);
  profile_.RizeroDirectoryEnabled = true;
  profile_.SetRizeroDirectory(QFile::decodeName(dst_.path("versions")));
  Plan(TCopyModes::_ExactCopy);
  const QStringList plan = Described();
  // The search text ends in a slash, so it finds a deletion of the folder as well as one of
  // anything below it, such as "del versions/1. Rizero/old.txt", yet does not match versions2.
  EXPECT_FALSE(plan.join('|').contains("del versions/"));
  EXPECT_TRUE(plan.contains("del versions2/other.txt"));
  EXPECT_TRUE(plan.contains("del versions2/"));
}

TEST_F(PlanningTest, RootsAndNestedPathsAreRefused) {
  // The filesystem root is refused on either side, and so are equal or nested folders, even with a
  // closing slash on one path or where the inner folder was never created. The last row is a
  // sibling whose path merely begins with the source's text and must be accepted.
  struct Case {
    QString source;
    QString destination;
    TCopyModes mode;
    TProcessPreparingError error;
  } cases[] = {
      {"/", QFile::decodeName(dst_.root()), TCopyModes::_SimpleCopy, ppeCanNotWriteToSourceOrDest},
      {QFile::decodeName(src_.root()), "/", TCopyModes::_Mirroring, ppeCanNotWriteToSourceOrDest},
      {QFile::decodeName(src_.root()), QFile::decodeName(src_.root()) + "/",
       TCopyModes::_SimpleCopy, ppeSourceDirIsDestDir},
      {QFile::decodeName(src_.root()), QFile::decodeName(src_.path("inner/backup")),
       TCopyModes::_SimpleCopy, ppeSourceDirIsDestDir},
      {QFile::decodeName(dst_.path("inner")), QFile::decodeName(dst_.root()),
       TCopyModes::_Mirroring, ppeSourceDirIsDestDir},
      {QFile::decodeName(dst_.path("inner")), QFile::decodeName(dst_.root()),
       TCopyModes::_SimpleCopy, ppeSourceDirIsDestDir},
      {QFile::decodeName(src_.root()), QFile::decodeName(src_.root()) + "x", TCopyModes::_Mirroring,
       ppeNone},
  };
  for (const Case &c : cases) {
    // A fresh profile for each row, so that only the paths and mode of that row are judged.
    testsupport::TUserProfile profile;
    profile.SetSourceDirectory(c.source);
    profile.SetDestinationDirectory(c.destination);
    profile.CopyMode = c.mode;
    EXPECT_EQ(CheckSourceAndDestination(profile), c.error)
        << c.source.toStdString() << " -> " << c.destination.toStdString();
  }
  // A link to the source is the source.
  ASSERT_EQ(::symlink(src_.root().constData(), (base_ + "/alias").constData()), 0);
  // The target's text does not begin with the source path and its last folder does not exist, so
  // only resolving the link shows that it lies inside the source.
  testsupport::TUserProfile linked;
  linked.SetSourceDirectory(QFile::decodeName(src_.root()));
  linked.SetDestinationDirectory(QFile::decodeName(base_ + "/alias/copy"));
  EXPECT_EQ(CheckSourceAndDestination(linked), ppeSourceDirIsDestDir);
}

// How the two folders lie, by identity where either exists and by the
// resolved texts where neither does.
TEST_F(PlanningTest, TheRelationOfTheRootsIsJudgedByIdentity) {
  // Exists on disk, so the rows that use it can be judged by identity, whereas "not yet" and
  // "none" are never created.
  src_.folder("inner");
  ASSERT_EQ(::symlink(src_.root().constData(), (base_ + "/alias").constData()), 0);
  const QString src = QFile::decodeName(src_.root());
  const QString missing = QFile::decodeName(base_ + "/none");
  // Rows with an existing root check identity through the alias link, also where the end of the
  // path is missing. The pair inner and inner-two shares its first letters without one holding the
  // other. In the last three rows neither folder exists, so only the texts are left to compare.
  const struct {
    QString Source;
    QString Destination;
    TRootRelation Relation;
  } cases[] = {
      {src, QFile::decodeName(base_ + "/alias"), TRootRelation::Identical},
      {src, src + "/inner", TRootRelation::DestinationInsideSource},
      {src, src + "/not yet/made", TRootRelation::DestinationInsideSource},
      {src + "/inner", QFile::decodeName(base_ + "/alias"), TRootRelation::SourceInsideDestination},
      {src + "/not yet", src, TRootRelation::SourceInsideDestination},
      {src, QFile::decodeName(dst_.root()), TRootRelation::None},
      {src + "/inner", src + "/inner-two", TRootRelation::None},
      {missing + "/a", missing + "/a", TRootRelation::Identical},
      {missing + "/a", missing + "/a/b", TRootRelation::DestinationInsideSource},
      {missing + "/a", missing + "/b", TRootRelation::None},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RootRelation(c.Source, c.Destination), c.Relation)
        << c.Source.toStdString() << " -> " << c.Destination.toStdString();
}

// A destination folder that is the source root or holds it (a bind mount
// made that possible) is never planned for deletion, nor is anything in it,
// whatever the refusal of such layouts did before; a neighbour whose name
// sorts between it and its content still goes.
TEST_F(PlanningTest, AFolderThatIsTheSourceRootOrHoldsItIsNeverPlannedForDeletion) {
  src_.file("keep.txt", "k", kBaseTime);
  dst_.file("photos/a.jpg", "a", kBaseTime);
  dst_.file("photos/deep/b.jpg", "b", kBaseTime);
  // The hyphen sorts before the slash, so photos-x falls between photos and photos/a.jpg in byte
  // order. Skipping a run of neighbours after the protected folder would go wrong here.
  dst_.file("photos-x/c.jpg", "c", kBaseTime);
  dst_.file("other.txt", "o", kBaseTime);
  struct stat st {};
  // Device and inode name the folder itself whatever path leads to it, and a bind mount shows the
  // same pair as the folder it mirrors.
  ASSERT_EQ(::stat(dst_.path("photos").constData(), &st), 0);
  protected_ = {{static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino)}};
  for (const TCopyModes mode : {TCopyModes::_ExactCopy, TCopyModes::_Mirroring,
                                TCopyModes::_ExactMove, TCopyModes::_ExactCompress}) {
    SCOPED_TRACE(EnumToName(mode).toStdString());
    ASSERT_EQ(Plan(mode).Error, ppeNone);
    // Only deletions are compared, and sorted, since the rest of the plan differs with the mode
    // and the order is not the point here. The protected folder is missing from the list together
    // with both files below it.
    QStringList deletions = Described().filter(QRegularExpression("^del "));
    deletions.sort();
    EXPECT_EQ(Text(deletions), Text({"del other.txt", "del photos-x/", "del photos-x/c.jpg"}));
  }
}

// Folders on both sides whose times differ are handed to the copy, which
// gives the destination's the source's times, in the modes whose
// destination folders follow the source's.
TEST_F(PlanningTest, FoldersWhoseTimesDifferAreHandedToTheCopy) {
  src_.file("same/a.txt", "a", kBaseTime);
  dst_.file("same/a.txt", "a", kBaseTime);
  src_.file("off/b.txt", "b", kBaseTime);
  dst_.file("off/b.txt", "b", kBaseTime);
  // Folder times are set after the files are in place, because creating a file changes the time of
  // its folder.
  src_.setTime("same", kBaseTime);
  dst_.setTime("same", kBaseTime);
  // 50 seconds past the base on one side and 999 on the other: this is the one pair of folders
  // that differs. The files in them match, so they play no part.
  src_.setTime("off", kBaseTime + 50);
  dst_.setTime("off", kBaseTime + 999);
  profile_.CopyFileAttributes = true;
  const struct {
    TCopyModes Mode;
    bool Fixes;
  } cases[] = {{TCopyModes::_SimpleCopy, true},   {TCopyModes::_ExactCopy, true},
               {TCopyModes::_Mirroring, true},    {TCopyModes::_Move, false},
               {TCopyModes::_Synchronise, false}, {TCopyModes::_Compress, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(EnumToName(c.Mode).toStdString());
    const TRunPlanResult plan = Plan(c.Mode);
    // Names are raw bytes relative to the root. The whole list is compared, so "same" turning up
    // in it would fail too.
    EXPECT_EQ(plan.FolderTimesToFix,
              c.Fixes ? std::vector<QByteArray>{"off"} : std::vector<QByteArray>{});
  }
  // If attributes are not to be copied, folder times are not either, even in a mode that listed
  // "off" a moment ago.
  profile_.CopyFileAttributes = false;
  EXPECT_TRUE(Plan(TCopyModes::_SimpleCopy).FolderTimesToFix.empty());
}

TEST_F(PlanningTest, CompressVersioningDeletesOnlyUnkeptArchives) {
  src_.file("data.txt", "d", kBaseTime);
  // One archive a day from run0 to run4, so run4 is the newest.
  for (int i = 0; i < 5; ++i)
    dst_.file(QByteArray("run") + QByteArray::number(i) + ".zip", "z", kBaseTime + i * 86400);
  dst_.file("notes.txt", "n", kBaseTime);
  // Keeping two spares run4 and run3, so run2, run1 and run0 go, newest first. The file notes.txt
  // is no archive and must not be touched.
  profile_.CompressKeepArchives = 2;
  const TRunPlanResult compress = Plan(TCopyModes::_Compress);
  // 5 candidates minus the newest one; the keep rule spares one more.
  EXPECT_EQ(Text(Described()),
            Text({"del run2.zip", "del run1.zip", "del run0.zip", "copy data.txt"}));
  // Only the archives the plan deletes are counted, not the five that were found.
  EXPECT_EQ(compress.DestinationCounts.iDeleteCount, 3);
  // With versioning the exact compress mode lists no destination.
  Plan(TCopyModes::_ExactCompress);
  EXPECT_EQ(Text(Described()), "copy data.txt");
}

TEST_F(PlanningTest, StopRequestCancelsThePlan) {
  BuildFixture();
  // Raised before anything starts, so the request is already standing when the folders are listed.
  stop_ = true;
  EXPECT_EQ(Plan(TCopyModes::_ExactCopy).Error, ppeProfileCancelled);
}

TEST_F(PlanningTest, PreparationFillsTheSessionAndWritesNothingShared) {
  BuildFixture();
  // This test does not use Plan(), so the mode has to be set by hand before the session is made
  // from the profile.
  profile_.CopyMode = TCopyModes::_Synchronise;
  TRunSession session(profile_);
  const TRunPlanResult result = PrepareProfileRunData(session, false, false);
  ASSERT_EQ(result.Error, ppeNone);
  // Three files in each direction; their bytes, 10 and 12, make the 22 below.
  EXPECT_EQ(session.FilesToCopy(), 3 + 3);
  EXPECT_EQ(session.BytesToCopy(), 22);
  EXPECT_EQ(session.PlanCounts.Destination.iDeleteCount, 0);
  EXPECT_FALSE(session.CompressMode);
  EXPECT_FALSE(session.PreviewOnly);
  EXPECT_TRUE(session.ArchiveFile.isEmpty());
  // The progress figures are the run's to start once the plan is back.
  EXPECT_EQ(session.Progress().iFilesToCopy.load(), 0);
  EXPECT_EQ(session.Progress().iBytesToCopy.load(), 0);
  // The list also holds folders: the six files plus empty/, sub/ and destempty/ make nine.
  EXPECT_EQ(session.FileList->Count(), 9);
  EXPECT_EQ(session.Prepare.aFileComparisonType, fcLastModificationDate);
  EXPECT_EQ(session.PlanCounts.Source.iProcessCount, 3);
  // The plan is the session's: the result holds no lists.
  EXPECT_EQ(result.FileList, nullptr);
}

TEST_F(PlanningTest, SummaryTextsAndDiskPanel) {
  TPrepareFileCounts counts;
  counts.iEntryCount = 12345;
  counts.iEntryBytes = 2048;
  counts.iProcessCount = 2;
  counts.iProcessBytes = 1024;
  counts.iDeleteCount = 1;
  counts.iDeleteBytes = 512;
  const QString source = SourceSummaryText(counts);
  // Checked only up to the 12, because the separator between thousands depends on the locale.
  EXPECT_TRUE(source.startsWith("Files and directories: 12")) << source.toStdString();
  EXPECT_TRUE(source.contains("  -  data to process: 2 (")) << source.toStdString();
  // The source text ends with the bare number, whereas the destination's goes on with a size in
  // brackets.
  EXPECT_TRUE(source.endsWith("  -  data to delete: 1")) << source.toStdString();
  EXPECT_TRUE(DestinationSummaryText(counts).contains("data to delete: 1 ("));
  EXPECT_EQ(PreviewCaption("Docs").toStdString(),
            "Preview of \"Docs\" (PREVIEW - no data will be copied)");

  // The arguments are total, free and additional bytes. Here 500 are in use and 100 more still
  // fit.
  EXPECT_FALSE(DiskSpacePanelFor(1000, 500, 100).ShowWarning);
  // With 200 of 1000 free, 800 are in use, which is the 80 percent before. Adding 300 would give
  // 110 percent, so the figure afterwards is capped at 100.
  const TDiskSpacePanel full = DiskSpacePanelFor(1000, 200, 300);
  EXPECT_TRUE(full.ShowWarning);
  EXPECT_EQ(full.BeforePercent, 80);
  EXPECT_TRUE(full.BeforeErrorState);
  EXPECT_EQ(full.AfterPercent, 100);
}

TEST_F(PlanningTest, ContentComparisonReadsFilesUnderByteNames) {
  src_.file("same\xff", "equal", kBaseTime);
  // Only the time differs. Judged by content the pair is equal, so it must stay out of the plan.
  dst_.file("same\xff", "equal", kBaseTime + 50);
  src_.file("diff\xfe", "one", kBaseTime);
  // Same size and same time as the source, so nothing but reading both files can show the
  // difference.
  dst_.file("diff\xfe", "two", kBaseTime);
  for (TFileComparisonTypes type : {fcBinary, fcHash}) {
    profile_.FileComparisonMode = type;
    Plan(TCopyModes::_SimpleCopy);
    ASSERT_EQ(planned_->Count(), 1) << EnumToName(type).toStdString();
    EXPECT_EQ(StringToRawName(planned_->Items(0)->sSourceDirItem()), src_.path("diff\xfe"));
    // Both ways of comparing content report the same kind, also when hashes were compared.
    EXPECT_EQ(planned_->Items(0)->aFileDifferenceType, fdtBinarySourceNotEqualBinaryDest);
  }
}

TEST_F(PlanningTest, AttributeAndDateFilters) {
  // Each file but recent.txt breaks exactly one filter, so a filter that stops working shows up as
  // one extra name in the plan.
  src_.file(".hidden", "h", kBaseTime);
  src_.file("readonly.txt", "r", kBaseTime);
  ASSERT_EQ(::chmod(src_.path("readonly.txt").constData(), 0444), 0);
  src_.file("old.txt", "o", kBaseTime - 86400 * 30);
  src_.file("recent.txt", "n", kBaseTime);
  src_.file("future.txt", "f", kBaseTime + 86400 * 30);
  profile_.CopyHiddenFiles = false;
  profile_.CopyProtectedFiles = false;
  profile_.IgnoreFilesOlderThan = true;
  // The accepted span reaches one day to either side of the base time; old.txt and future.txt lie
  // thirty days away and recent.txt in the middle.
  profile_.SetIgnoreFilesOlderThanDate(
      DateTimeValue::FromQDateTime(QDateTime::fromSecsSinceEpoch(kBaseTime - 86400)));
  profile_.IgnoreFilesNewerThan = true;
  profile_.SetIgnoreFilesNewerThanDate(
      DateTimeValue::FromQDateTime(QDateTime::fromSecsSinceEpoch(kBaseTime + 86400)));
  Plan(TCopyModes::_SimpleCopy);
  EXPECT_EQ(Text(Described()), "copy recent.txt");
}

TEST_F(PlanningTest, SpecialFilesAndUnreadableFoldersBecomeLogLines) {
  const TRestoreScope savedLevel(GeneralOptions.FLogType);
  GeneralOptions.FLogType = elLogEverything;
  runLog_.Clear();
  src_.file("a.txt", "a", kBaseTime);
  // Opening a pipe to read it would wait for a writer, so such an entry is noted and left out of
  // the plan.
  ASSERT_EQ(::mkfifo(src_.path("pipe").constData(), 0644), 0);
  const TRunPlanResult result = Plan(TCopyModes::_SimpleCopy);
  ASSERT_EQ(result.Notes.size(), 1u);
  EXPECT_EQ(result.Notes[0].What, TPlanNote::SpecialFileSkipped);
  LogPlanNotes(result.Notes, ActivateRun(profile_));
  const QString text = runLog_.Text();
  runLog_.Clear();
  // The log text is HTML, so the expected line includes its markup.
  EXPECT_TRUE(text.contains("<b>[Note]</b></span> Skipped (socket, pipe or device file): "))
      << text.toStdString();
  EXPECT_TRUE(text.contains("/src/pipe")) << text.toStdString();
}

// Each pair of kinds once (the destination's entry is the newer): the
// modes that delete extras delete the destination's entry where a folder
// meets a file or link (a folder's content as entries of its own) and plan
// the source's entry whatever the times say; the others plan nothing for
// such a name, nor below it, and name each once.
TEST_F(PlanningTest, EntriesOfAnotherKindAreReplacedOrNamedOnce) {
  // The destination is newer throughout, so a comparison of dates alone would leave the source
  // entries out; where they are planned, the times were not what decided.
  const qint64 newer = kBaseTime + 100;
  // The link leads nowhere, so an entry can only be recognised as a link if it is examined without
  // being followed.
  const auto link = [](RawTree &Tree, const QByteArray &Name, qint64 Seconds) {
    ASSERT_EQ(::symlink("nowhere", Tree.path(Name).constData()), 0);
    Tree.setTime(Name, Seconds);
  };
  src_.file("a-file", "file", kBaseTime);
  dst_.file("a-file/in.txt", "old", newer);
  src_.file("b-folder/in.txt", "in", kBaseTime);
  dst_.file("b-folder", "old", newer);
  link(src_, "c-link", kBaseTime);
  dst_.file("c-link/in.txt", "old", newer);
  src_.file("d-folder/in.txt", "in", kBaseTime);
  link(dst_, "d-folder", newer);
  src_.file("e-file", "file", kBaseTime);
  link(dst_, "e-file", newer);
  link(src_, "f-link", kBaseTime);
  dst_.file("f-link", "old", newer);
  // An ordinary missing file, so that the modes that replace nothing still have one entry to plan.
  src_.file("new.txt", "new", kBaseTime);
  const QStringList names = {"a-file", "b-folder", "c-link", "d-folder", "e-file", "f-link"};

  // Deletions run backwards, with content before its folder. The names e-file and f-link get no
  // deletion of their own, because no folder is involved and the new entry can take the old one's
  // place.
  const QStringList replaced = {"del d-folder",       "del c-link/in.txt",  "del c-link/",
                                "del b-folder",       "del a-file/in.txt",  "del a-file/",
                                "%1 a-file",          "%1 b-folder/in.txt", "%1 c-link",
                                "%1 d-folder/in.txt", "%1 e-file",          "%1 f-link",
                                "%1 new.txt"};
  const struct {
    TCopyModes Mode;
    const char *Action; // nullptr: the mode names the six names instead
  } cases[] = {{TCopyModes::_ExactCopy, "copy"}, {TCopyModes::_Mirroring, "copy"},
               {TCopyModes::_ExactMove, "move"}, {TCopyModes::_SimpleCopy, nullptr},
               {TCopyModes::_Move, nullptr},     {TCopyModes::_Synchronise, nullptr}};
  for (const auto &c : cases) {
    SCOPED_TRACE(EnumToName(c.Mode).toStdString());
    const TRunPlanResult result = Plan(c.Mode);
    ASSERT_EQ(result.Error, ppeNone);
    QStringList named;
    for (const TPlanNote &note : result.Notes) {
      ASSERT_EQ(note.What, TPlanNote::KindConflict);
      const QString name = note.Path.mid(note.Path.lastIndexOf('/') + 1);
      // Both paths are rebuilt from the last name alone. A note about something below a
      // conflicting name, such as a-file/in.txt, would give "in.txt" and fail here.
      EXPECT_EQ(note.Path, QFile::decodeName(src_.path(name.toUtf8())));
      EXPECT_EQ(note.OtherPath, QFile::decodeName(dst_.path(name.toUtf8())));
      named << name;
    }
    if (!c.Action) {
      // Comparing the whole list proves that each name is noted once, and in listing order.
      EXPECT_EQ(named, names);
      EXPECT_EQ(Text(Described()), c.Mode == TCopyModes::_Move ? "move new.txt" : "copy new.txt");
      continue;
    }
    EXPECT_TRUE(named.isEmpty()) << Text(named);
    QStringList expected;
    // The action is filled in only where the marker stands, because QString::arg() warns about a
    // text without one.
    for (const QString &line : replaced)
      expected << (line.contains("%1") ? line.arg(QLatin1String(c.Action)) : line);
    EXPECT_EQ(Text(Described()), Text(expected));
    // Where a folder meets a file or link there is no version to keep of
    // what the destination holds at the name, nor below it.
    QStringList noVersion;
    // The flag is expected for the four names where a folder is on one side, and not for e-file
    // and f-link.
    for (const auto &entry : *planned_)
      if (entry->DestinationReplaced)
        noVersion << entry->sSourceDirItem().mid(src_.root().size() + 1);
    EXPECT_EQ(Text(noVersion), Text({"a-file", "b-folder/in.txt", "c-link", "d-folder/in.txt"}));
  }
  // An archive holds the source's entries whatever the destination holds.
  for (const TCopyModes mode : {TCopyModes::_Compress, TCopyModes::_ExactCompress})
    EXPECT_TRUE(Plan(mode).Notes.empty()) << EnumToName(mode).toStdString();
}

// The plan reads nothing by path: whether a source file's archive bit is set
// is the listing's, read in the folder the source walk held, and whether the
// destination is empty (which takes every file) is what the destination's
// walk found in the root it held. Folders swapped meanwhile change neither.
TEST_F(PlanningTest, FollowsTheFoldersTheWalksHeld) {
  const QByteArray outside = base_ + "/outside";
  RawTree other(outside);
  // The archive bit is kept in an extended attribute here, so the test cannot run where the
  // filesystem does not store them.
  if (!MakeArchiveBitPair(src_, other))
    GTEST_SKIP() << "the temporary folder's filesystem keeps no user extended attributes";
  profile_.FileComparisonMode = fcArchiveBit;
  {
    // During the source walk the folder is moved away and a link to another folder takes its
    // place. The block ends the swap before the plan is checked.
    SwapAtDelivery swap(src_.root(), "sub", [&] {
      Rename(src_.path("sub"), base_ + "/moved");
      Link(outside, src_.path("sub"));
    });
    ASSERT_EQ(Plan(TCopyModes::_SimpleCopy).Error, ppeNone);
  }
  // The path now leads to the outside folder, so this result shows that the bit came from the
  // folder the walk had opened.
  EXPECT_EQ(Text(Described()), "copy sub/changed.txt fdtSourceArchiveBitSet");
  ASSERT_EQ(::unlink(src_.path("sub").constData()), 0);
  RawTree gone(base_ + "/moved");

  // The same file on both sides: nothing to copy, though the destination
  // was swapped for an empty folder once its walk held it.
  src_.file("a.txt", "a", kBaseTime);
  dst_.file("a.txt", "a", kBaseTime);
  profile_.FileComparisonMode = fcLastModificationDate;
  {
    // A second look by path would find an empty destination and plan a.txt; the walk itself saw
    // the equal file, so the plan stays empty.
    SwapAtDelivery swap(dst_.root(), "", [&] {
      Rename(dst_.root(), base_ + "/dst-moved");
      ASSERT_EQ(::mkdir(dst_.root().constData(), 0755), 0);
    });
    ASSERT_EQ(Plan(TCopyModes::_SimpleCopy).Error, ppeNone);
  }
  EXPECT_EQ(Text(Described()), "");
  ASSERT_EQ(::rmdir(dst_.root().constData()), 0);
  Rename(base_ + "/dst-moved", dst_.root());
}
