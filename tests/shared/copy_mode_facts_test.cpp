// The copy-mode facts table: every mode has its row, and each row says what
// the mode does. One case per mode, written out, so a changed fact shows as
// a changed line here.
#include "shared/copy_mode_facts.h"

#include <gtest/gtest.h>

namespace {

// Pins what CopyModeFacts answers for each copy mode against an independent, hand-written table.
// The loop looks up each row's mode and compares the stored fields, the facts computed by methods
// and the free helpers IsCompressMode and IsMoveMode. A deliberate change to a mode therefore has
// to be made in both tables. A second test fixes the answer for values that name no mode.
struct TExpectedFacts {
  TCopyModes Mode;
  bool Archive, Move, DeletesInDestination, CopiesBack, ComparesFiles, CreatesFolders;
  bool ChangesSource, NeedsLiveSource, KeepsArchiveVersions;
  TSourcePass Source;
  TDestinationPass Destination;
};

// clang-format off
const TExpectedFacts kExpected[] = {
  // mode                     arch   move   del    back   cmp    dirs   chgsrc live   keep
  {TCopyModes::_SimpleCopy,    false, false, false, false, true,  true,  false, false, false, TSourcePass::Simple, TDestinationPass::Simple},
  {TCopyModes::_ExactCopy,     false, false, true,  false, true,  true,  false, false, false, TSourcePass::Exact,  TDestinationPass::Exact},
  {TCopyModes::_Move,          false, true,  false, false, true,  true,  true,  true,  false, TSourcePass::Move,   TDestinationPass::Simple},
  {TCopyModes::_ExactMove,     false, true,  true,  false, true,  true,  true,  true,  false, TSourcePass::Move,   TDestinationPass::Exact},
  {TCopyModes::_Compress,      true,  false, false, false, false, false, false, false, true,  TSourcePass::Simple, TDestinationPass::Simple},
  {TCopyModes::_ExactCompress, true,  false, true,  false, false, false, false, true,  false, TSourcePass::Simple, TDestinationPass::Exact},
  {TCopyModes::_Synchronise,   false, false, false, true,  true,  true,  true,  true,  false, TSourcePass::Exact,  TDestinationPass::Synchronise},
  {TCopyModes::_Mirroring,     false, false, true,  false, false, true,  false, false, false, TSourcePass::Exact,  TDestinationPass::Exact},
};
// clang-format on

TEST(CopyModeFactsTest, EveryModeHasItsFacts) {
  // Adding a mode without a row here stops the test at this point, before the loop could pass over
  // it unnoticed.
  ASSERT_EQ(std::size(kExpected), static_cast<std::size_t>(EnumCount<TCopyModes>()));
  for (const TExpectedFacts &e : kExpected) {
    SCOPED_TRACE(std::string(EnumToName(e.Mode).toStdString()));
    const TCopyModeFacts &f = CopyModeFacts(e.Mode);
    // An unknown mode reads as a simple copy, so a wrong or missing entry shows up here first.
    EXPECT_EQ(f.Mode, e.Mode);
    EXPECT_EQ(f.Archive, e.Archive);
    // The helper must agree with the table's field, as callers may ask either one.
    EXPECT_EQ(IsCompressMode(e.Mode), e.Archive);
    EXPECT_EQ(f.Move, e.Move);
    EXPECT_EQ(IsMoveMode(e.Mode), e.Move);
    EXPECT_EQ(f.DeletesInDestination, e.DeletesInDestination);
    EXPECT_EQ(f.CopiesBack, e.CopiesBack);
    EXPECT_EQ(f.ComparesFiles, e.ComparesFiles);
    EXPECT_EQ(f.CreatesFolders(), e.CreatesFolders);
    // In the expected rows this holds just where the mode moves files or copies back: _Synchronise
    // is true without being a move.
    EXPECT_EQ(f.ChangesSource(), e.ChangesSource);
    EXPECT_EQ(f.NeedsLiveSource(), e.NeedsLiveSource);
    // Archiving alone isn't enough: _Compress keeps versions, while _ExactCompress, which also
    // deletes in the destination, does not.
    EXPECT_EQ(f.KeepsArchiveVersions(), e.KeepsArchiveVersions);
    EXPECT_EQ(f.SourcePass, e.Source);
    EXPECT_EQ(f.DestinationPass, e.Destination);
  }
}

// The two casts lie on either side of the valid range, so both a too large and a negative value
// must fall back.
TEST(CopyModeFactsTest, AValueOutsideTheEnumReadsAsASimpleCopy) {
  EXPECT_EQ(CopyModeFacts(static_cast<TCopyModes>(99)).Mode, TCopyModes::_SimpleCopy);
  EXPECT_EQ(CopyModeFacts(static_cast<TCopyModes>(-1)).Mode, TCopyModes::_SimpleCopy);
}

} // namespace
