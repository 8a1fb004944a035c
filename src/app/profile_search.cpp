// The search runs on the main thread: at most 250 profiles with six short
// texts each are matched in far less than a frame, and a search that never
// leaves the thread cannot race the next one or a change of the list.
#include "app/profile_search.h"

#include "app/profile_list_rules.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "shared/date_format.h"
#include "shared/main_flags.h"
#include "shared/search_utils.h"
#include "store/option_records.h"
#include "store/profile_list.h"
#include "store/profile_tree_model.h"

bool ProfileMatchesSearch(const TProfileData &P, const QString &Input) {
  if (Input.isEmpty())
    return false;
  auto found = [&Input](const QString &Text) {
    return TSearchUtils::Find(Input, Text, 0, 1, 1) > 0;
  };
  if (found(P.ProfileName()))
    return true;
  if (found(P.LastRun() > 0 ? DateTimeToStr(P.LastRun()) : GeneralStrings()->Never))
    return true;
  const auto tables = GeneralTables();
  const TIntervalModes mode = P.IntervalMode();
  const QString next = mode == imManual || mode == imFilesChange
                           ? EnumListEntry(tables->IntervalModeNames, mode)
                           : DateTimeToStr(P.NextRun());
  if (found(next))
    return true;
  if (found(CopyModeDisplayName(P.CopyMode)))
    return true;
  return found(P.SourceDirectory()) || found(P.DestinationDirectory());
}

TProfileSearch::TProfileSearch(TProfileTreeModel &Model, TGUIOptions &Options)
    : FModel(Model), FOptions(Options) {}

void TProfileSearch::Search(const QString &Text) {
  if (ProgramExiting)
    return;
  FLastSearchText = Text;
  ProcessInput(QString());
}

void TProfileSearch::ProcessInput(const QString &Input) {
  if (!BottomBarShown || !BottomBarShown())
    return;
  // The stored options are emptied by every search: the search is always
  // plain and without case.
  FOptions.FSearchOptions = 0;
  const QString input = Input.isEmpty() ? FLastSearchText : Input;
  const int tab = ActiveTab ? ActiveTab() : 0;
  if (ShowAssociatedProfiles)
    ShowAssociatedProfiles(tab);
  if (!input.isEmpty()) {
    const QString group = tab >= FirstUserTab && ActiveGroupName ? ActiveGroupName() : QString();
    const int count = qMin(FModel.NodeCount(), MaxProfileCount);
    for (int row = 0; row < count; ++row) {
      const QModelIndex node = FModel.Node(row);
      const TProfileData *p = FModel.NodeData(node);
      if (!p || !ProfileIsInTab(*p, tab, group))
        continue;
      if (!ProfileMatchesSearch(*p, input))
        FModel.SetNodeFiltered(node, true);
    }
  }
  if (SelectionChanged)
    SelectionChanged();
}
