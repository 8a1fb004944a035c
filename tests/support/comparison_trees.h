// The source and destination trees that the comparison, planning and copy
// tests share: one file unchanged on both sides, one newer and one older in
// the source, a source-only file and folder tree, empty folders on either
// side and in both, and destination extras (a file and a folder holding one).
// Every time is Base, except the newer side of a changed file at Base + 100.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace testsupport {

// Tree is any tree builder with file(Relative, Content, Seconds) and
// folder(Relative), such as the engine tests' raw byte-name trees.
template <typename Tree> void BuildComparisonTrees(Tree &Source, Tree &Destination, qint64 Base) {
  Source.file("same.txt", "same", Base);
  Destination.file("same.txt", "same", Base);
  Source.file("newer.txt", "newer!", Base + 100);
  Destination.file("newer.txt", "newer", Base);
  Source.file("older.txt", "older", Base);
  Destination.file("older.txt", "older!", Base + 100);
  Source.file("new.txt", "new", Base);
  Source.file("sub/a.txt", "a", Base);
  Source.folder("empty");
  Source.folder("keptempty");
  Destination.folder("keptempty");
  Destination.file("extra.txt", "extra", Base);
  Destination.file("extradir/x.txt", "x", Base);
  Destination.folder("destempty");
}

} // namespace testsupport
