// The locked string list.
#include "shared/thread_string_list.h"

#include <new>

// Guards one list of lines with a recursive lock, held for the whole of each add, read and count.
TThreadStringList::TThreadStringList() = default;

TThreadStringList::~TThreadStringList() {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  FStringList.clear();
}

int TThreadStringList::Add(const QString &S) {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  try {
    FStringList.append(S);
  } catch (const std::bad_alloc &) {
    return -1;
  }
  // Still under the lock of the append, so no other thread's line can shift the index; the first
  // line gives 0.
  return static_cast<int>(FStringList.size()) - 1;
}

QString TThreadStringList::GetStrings(int Index) const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  if (Index < 0 || Index >= FStringList.size())
    return QString();
  return FStringList.at(Index);
}

int TThreadStringList::Count() const {
  std::lock_guard<std::recursive_mutex> lock(FLock);
  return static_cast<int>(FStringList.size());
}
