// A string list behind a lock that the copy workers add to while the copy
// thread reads it. Lines keep the order in which they were added and equal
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
  // One line; an empty text for an index outside the list.
  QString GetStrings(int Index) const;
  int Count() const;

private:
  mutable std::recursive_mutex FLock;
  QStringList FStringList;
};
