// The page index of the help: a text of entries separated by ";", each of
// fields separated by "|" (kind, title, "tags:" words, "res:" page
// identifier), read into groups with their pages. The window builds its
// tree from the result.
#pragma once

#include "help/help_content.h"

#include <QList>
#include <QString>

// What a tree node carries: a group header has both flags set, a page or a
// separator neither. Html is the page fragment (empty when the entry names
// no page or its resource is missing).
struct TTreeData {
  QString Title;
  QString Html;
  QString Tags; // words separated by "/"
  QString PageId;
  bool IsGroup = false;
  bool ShowAsGroup = false;
};

struct THelpNode {
  TTreeData Data;
  QList<THelpNode> Children;
};

// Reads IndexText: entries are trimmed, empty ones and those beginning with
// "//" skipped; "HEADER" in field 1 or 2 makes a group (titled by field 3
// when field 1 is "-", else field 2), "-" a page under the last group (at
// the top level before the first group), "--" a separator at the top level;
// other kinds make nothing. Field 3 is the tags part and field 4 the
// resource part; each counts only when it splits at ":" into exactly two
// parts led by "tags" or "res". A page's fragment is Load(Language + "_" +
// page identifier).
QList<THelpNode> ReadHelpIndex(const QString &IndexText, const QString &Language,
                               const THelpTextLoader &Load);
