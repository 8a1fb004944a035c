// What each fact about a copy mode does to a run, one case per fact, each
// over every mode: the run's preparation plans one small tree, and the
// plan shows the fact at work (a move, a deletion in the destination, a
// file brought back, an unchanged file taken, a file put into an archive).
// The whole trees the modes leave are in copy_thread_test.cpp and
// planning_test.cpp; the facts read elsewhere are proven where they act:
// the snapshot refused to the modes that need the live files in
// program_runs/run_faults_test.cpp, the optical drive that never starts a
// profile writing into it in app_runs/device_change_test.cpp.
#include "engine/run_planning.h"
#include "engine_fixture.h"
#include "listing_fixture.h"
#include "shared/copy_mode_facts.h"
#include "store/option_records.h"
#include "store/profile_data.h"

#include <QFile>

#include <set>

namespace {

class CopyModeFactsTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    profile_.SetProfileName("Facts");
    profile_.SetSourceDirectory(QFile::decodeName(src_.root()));
    profile_.SetDestinationDirectory(QFile::decodeName(dst_.root()));
    // Files compare by their times; the archive modes keep no versions.
    profile_.FileComparisonMode = fcLastModificationDate;
    profile_.CompressKeepArchives = -1;
    // Unchanged on both sides, new in the source, only in the destination.
    src_.file("same.txt", "same", kBaseTime);
    dst_.file("same.txt", "same", kBaseTime);
    src_.file("new.txt", "new", kBaseTime);
    dst_.file("extra.txt", "extra", kBaseTime);
  }

  // The plan of Mode as the run prepares it: "move new.txt", "del
  // extra.txt", "back extra.txt" (into the source), "copy same.txt", each
  // file that goes into an archive also as "archive new.txt".
  std::set<std::string> Plan(TCopyModes Mode) {
    profile_.CopyMode = Mode;
    TRunSession &session = ActivateRun(profile_);
    const TRunPlanResult result = PrepareProfileRunData(session, false, true);
    EXPECT_EQ(result.Error, ppeNone);
    std::set<std::string> lines;
    const QString src = QFile::decodeName(src_.root()) + '/';
    const QString dst = QFile::decodeName(dst_.root()) + '/';
    for (const auto &entry : *session.FileList) {
      if (entry->aDataType != dtFile)
        continue;
      if (entry->aFileAction == pfaDelete)
        lines.insert("del " + entry->sDestDirItem().mid(dst.size()).toStdString());
      else if (entry->sSourceDirItem().startsWith(dst))
        lines.insert("back " + entry->sSourceDirItem().mid(dst.size()).toStdString());
      else
        lines.insert((entry->aFileAction == pfaMove ? "move " : "copy ") +
                     entry->sSourceDirItem().mid(src.size()).toStdString());
    }
    for (const auto &line : *session.PreviewLines)
      if (line->bIsFile && !line->sArchiveFileNameOnly.isEmpty())
        lines.insert("archive " + line->sSource.toStdString());
    return lines;
  }

  // For each mode, whether Line is in its plan.
  void ExpectPlanned(const std::string &Line, const std::set<TCopyModes> &Modes) {
    for (int i = 0; i < EnumCount<TCopyModes>(); ++i) {
      const auto mode = static_cast<TCopyModes>(i);
      EXPECT_EQ(Plan(mode).count(Line) == 1, Modes.count(mode) == 1)
          << Line << " in " << EnumToName(mode).toStdString();
    }
  }

  RawTree src_{QFile::encodeName(tree_.root()) + "/src"};
  RawTree dst_{QFile::encodeName(tree_.root()) + "/dst"};
  TProfileData profile_;
  const TRestoreScope<TTimeShiftOptions> savedShift_{TimeShiftOptions, TTimeShiftOptions()};
};

using M = TCopyModes;

} // namespace

TEST_F(CopyModeFactsTest, TheMoveModesMoveTheirSources) {
  ExpectPlanned("move new.txt", {M::_Move, M::_ExactMove});
}

TEST_F(CopyModeFactsTest, TheExactModesDeleteWhatTheSourceLacks) {
  ExpectPlanned("del extra.txt", {M::_ExactCopy, M::_ExactMove, M::_ExactCompress, M::_Mirroring});
}

TEST_F(CopyModeFactsTest, OnlySynchroniseBringsTheDestinationsFilesBack) {
  ExpectPlanned("back extra.txt", {M::_Synchronise});
}

TEST_F(CopyModeFactsTest, MirrorAndTheArchiveModesTakeUnchangedFilesToo) {
  ExpectPlanned("copy same.txt", {M::_Compress, M::_ExactCompress, M::_Mirroring});
}

TEST_F(CopyModeFactsTest, TheArchiveModesPutTheFilesIntoAnArchive) {
  ExpectPlanned("archive new.txt", {M::_Compress, M::_ExactCompress});
}

// A damaged profile file can hold a mode number outside the list: the run
// plans it as a simple copy.
TEST_F(CopyModeFactsTest, AModeOutsideTheListIsPlannedAsASimpleCopy) {
  const std::set<std::string> simple = Plan(M::_SimpleCopy);
  EXPECT_EQ(simple, (std::set<std::string>{"copy new.txt"}));
  for (const int outside : {99, -1}) {
    SCOPED_TRACE(outside);
    EXPECT_EQ(Plan(static_cast<TCopyModes>(outside)), simple);
  }
}
