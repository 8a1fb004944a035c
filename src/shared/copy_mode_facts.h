// What each copy mode does, in one table: whether it writes archives, moves,
// deletes in the destination, copies back, compares files, and how the
// planning passes treat it. Every place that asks about a mode reads this
// table, so a mode's behaviour is written once and a new question about a
// mode is answered here, not by another list of enum comparisons.
#pragma once

#include "shared/diff_enums_types.h"

#include <array>
#include <cstddef>

// How the source pass plans a mode: every differing entry (exact), every
// entry as a move, or the plain copy of new and changed entries.
enum class TSourcePass { Simple, Exact, Move };
// How the destination pass plans a mode: nothing (or old archives), newer
// entries back into the source, or the deletion of what the source lacks.
enum class TDestinationPass { Simple, Synchronise, Exact };

struct TCopyModeFacts {
  TCopyModes Mode;
  // Writes archives instead of files.
  bool Archive;
  // Deletes each source entry once it is copied.
  bool Move;
  // Deletes destination entries that the source lacks (every earlier
  // archive in the exact compress mode).
  bool DeletesInDestination;
  // Copies newer destination entries back into the source; the source may
  // therefore be missing at the start of a run.
  bool CopiesBack;
  // Copies only the files that differ; mirror and the archive modes take
  // every file.
  bool ComparesFiles;
  TSourcePass SourcePass;
  TDestinationPass DestinationPass;

  // The copy thread makes the destination's folders (every mode that
  // writes files rather than archives).
  constexpr bool CreatesFolders() const { return !Archive; }
  // The run writes into or deletes from its source.
  constexpr bool ChangesSource() const { return Move || CopiesBack; }
  // A snapshot of the source would be wrong: the run changes the source, or
  // empties the destination and must archive the live files.
  constexpr bool NeedsLiveSource() const {
    return ChangesSource() || (Archive && DeletesInDestination);
  }
  // Archive versioning applies (the archive mode that keeps old archives).
  constexpr bool KeepsArchiveVersions() const { return Archive && !DeletesInDestination; }
};

// clang-format off
inline constexpr std::array<TCopyModeFacts, EnumCount<TCopyModes>()> kCopyModeFacts{{
  //  mode                     archive move   delete cpback compare source                destination
  {TCopyModes::_SimpleCopy,    false,  false, false, false, true,   TSourcePass::Simple,  TDestinationPass::Simple},
  {TCopyModes::_ExactCopy,     false,  false, true,  false, true,   TSourcePass::Exact,   TDestinationPass::Exact},
  {TCopyModes::_Move,          false,  true,  false, false, true,   TSourcePass::Move,    TDestinationPass::Simple},
  {TCopyModes::_ExactMove,     false,  true,  true,  false, true,   TSourcePass::Move,    TDestinationPass::Exact},
  {TCopyModes::_Compress,      true,   false, false, false, false,  TSourcePass::Simple,  TDestinationPass::Simple},
  {TCopyModes::_ExactCompress, true,   false, true,  false, false,  TSourcePass::Simple,  TDestinationPass::Exact},
  {TCopyModes::_Synchronise,   false,  false, false, true,  true,   TSourcePass::Exact,   TDestinationPass::Synchronise},
  {TCopyModes::_Mirroring,     false,  false, true,  false, false,  TSourcePass::Exact,   TDestinationPass::Exact},
}};
// clang-format on

// The table is indexed by the enum's value: each row must sit at its mode.
constexpr bool CopyModeFactsInOrder() {
  for (std::size_t i = 0; i < kCopyModeFacts.size(); ++i)
    if (static_cast<std::size_t>(kCopyModeFacts[i].Mode) != i)
      return false;
  return true;
}
static_assert(CopyModeFactsInOrder(), "one row per copy mode, in the enum's order");

// The facts of Mode; an out-of-range value (a damaged file) reads as a
// simple copy.
constexpr const TCopyModeFacts &CopyModeFacts(TCopyModes Mode) {
  const auto index = static_cast<std::size_t>(Mode);
  return index < kCopyModeFacts.size() ? kCopyModeFacts[index] : kCopyModeFacts[0];
}

constexpr bool IsCompressMode(TCopyModes Mode) {
  return CopyModeFacts(Mode).Archive;
}
constexpr bool IsMoveMode(TCopyModes Mode) {
  return CopyModeFacts(Mode).Move;
}
