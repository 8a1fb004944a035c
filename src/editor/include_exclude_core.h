// What the include/exclude editor does without a display: turning the
// checked paths into the names a profile's list keeps, and the snapshot of a
// tree's check marks (".treedata") that the next opening restores.
#pragma once

#include "editor/check_tree.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// Of the checked paths, keeps the files and the innermost folders (a folder
// that another name lies below is dropped), then removes the shown folder
// RootWithSlash ("/data/") from the front of each, leaving relative names.
// A name that a plain list line would change (store/list_entry.h) comes back
// in its marked form.
QStringList IncludeExcludeListNames(const QStringList &Checked, const QString &RootWithSlash);

// The state of one tree: expanded folders, selection, focus, first visible
// item, the root, the check mark of every item that is not unchecked, and
// the view's name (the profile's GUID). Names keep the engine's lossless
// form, so any file name round-trips.
struct TTreeSnapshot {
  QString ViewName;
  QString RootPath;
  QStringList Expanded;
  QStringList Selected;
  QString Focused;
  QString TopItem;
  std::map<QString, TCheckState> Checks;
};

// Writes the snapshot atomically; false (last error set) on failure.
bool SaveTreeSnapshot(const QString &FileName, const TTreeSnapshot &Snapshot);
// Reads a snapshot; nothing for a missing, foreign or damaged file.
std::optional<TTreeSnapshot> LoadTreeSnapshot(const QString &FileName);

// Which of the wizard's four lists the editor fills.
enum class TIncludeExcludeTarget {
  None,
  IncludeSource,
  ExcludeSource,
  IncludeDestination,
  ExcludeDestination
};
