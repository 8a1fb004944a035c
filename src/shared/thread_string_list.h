// A string list behind a re-entrant lock that carries run-log lines and file
// lists between threads. Lines keep the order in which they were added and
// equal lines are all kept. Several operations that must act as one (read
// all lines, then clear) go between LockList and UnlockList.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <mutex>

// How a sorted list would treat equal lines; this list is never sorted, so
// the value is only stored.
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TThreadStringList {
public:
  TThreadStringList();
  ~TThreadStringList();
  TThreadStringList(const TThreadStringList &) = delete;
  TThreadStringList &operator=(const TThreadStringList &) = delete;

  // Takes the lock and hands out the inner list; pair with UnlockList.
  QStringList *LockList();
  void UnlockList();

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
  // Replaces all lines; CR LF, LF and CR all end a line.
  void SetText(const QString &Value);
  QString CommaText() const;
  void SetCommaText(const QString &Value);
  QChar Delimiter() const;
  void SetDelimiter(QChar Value);
  QString DelimitedText() const;
  void SetDelimitedText(const QString &Value);
  int Capacity() const;
  void SetCapacity(int Value);
  TDuplicates Duplicates() const;
  void SetDuplicates(TDuplicates Value);

  // The delimited-text rules of the list (quote char '"'; blanks and control
  // characters also separate items when reading), usable without a list.
  static QString JoinDelimited(const QStringList &Lines, QChar Delimiter);
  static QStringList SplitDelimited(const QString &Text, QChar Delimiter);

private:
  mutable std::recursive_mutex FLock;
  QStringList FStringList;
  QChar FDelimiter = QLatin1Char(',');
  TDuplicates FDuplicates = dupIgnore;
};
