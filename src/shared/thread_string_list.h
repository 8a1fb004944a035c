// A string list behind a lock that carries run-log lines and file lists
// between threads. Lines keep the order in which they were added and equal
// lines are all kept.
#pragma once

#include <QString>
#include <QStringList>
#include <mutex>

class TThreadStringList {
public:
  TThreadStringList();
  ~TThreadStringList();
  TThreadStringList(const TThreadStringList &) = delete;
  TThreadStringList &operator=(const TThreadStringList &) = delete;

  // Appends a line; returns its index, -1 when the list could not grow.
  int Add(const QString &S);
  // Inserts a line before Index (0..Count); another index changes nothing.
  void Insert(int Index, const QString &S);
  void Clear();
  // One line; an empty text for an index outside the list.
  QString GetStrings(int Index) const;
  int Count() const;

  // All lines, each followed by CR LF.
  QString Text() const;

private:
  mutable std::recursive_mutex FLock;
  QStringList FStringList;
};
