// A temporary folder for one test that builds files and folders with given
// contents, sizes and modification times, and removes itself afterwards
// (by the names' bytes, so also what a test made under a name that is not
// UTF-8, which Qt's removal passes over).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {
// Removes the folder and everything below it by the names' bytes, without
// following links; folders a test made unwritable are opened up first.
void RemoveTreeByBytes(const QByteArray &Root);
} // namespace testsupport

class TempTree {
public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree &) = delete;
  TempTree &operator=(const TempTree &) = delete;

  // Absolute path of the tree's root, without a trailing separator.
  QString root() const;
  // Absolute path of a relative name inside the tree.
  QString path(const QString &relative) const;

  // Creates the file (and its folders) with the content; returns its path.
  QString file(const QString &relative, const QByteArray &content = {});
  // Creates a file of the given size filled with a repeating pattern.
  QString sizedFile(const QString &relative, qint64 size);
  // Creates the folder and its parents; returns its path.
  QString folder(const QString &relative);
  // Sets the modification time (and access time) of an existing entry.
  void setModified(const QString &relative, const QDateTime &when);

  QByteArray read(const QString &relative) const;
  bool exists(const QString &relative) const;

private:
  QTemporaryDir dir_;
};
