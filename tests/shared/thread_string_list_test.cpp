// The locked string list: order and duplicates and use from several threads.
#include "shared/thread_string_list.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

// Checks that adding returns the new line's index, that equal lines are not merged, and that no
// line is lost when four threads add to one list.
TEST(ThreadStringList, EqualLinesAreAllKeptInOrder) {
  TThreadStringList list;
  EXPECT_EQ(0, list.Add(QStringLiteral("same")));
  EXPECT_EQ(1, list.Add(QStringLiteral("same")));
  EXPECT_EQ(2, list.Add(QStringLiteral("other")));
  ASSERT_EQ(3, list.Count());
  EXPECT_EQ(QStringLiteral("same"), list.GetStrings(0));
  EXPECT_EQ(QStringLiteral("same"), list.GetStrings(1));
  EXPECT_EQ(QStringLiteral("other"), list.GetStrings(2));
  // An index outside 0 to 2 gives an empty string.
  EXPECT_EQ(QString(), list.GetStrings(3));
  EXPECT_EQ(QString(), list.GetStrings(-1));
}

TEST(ThreadStringList, AddsFromSeveralThreadsAreAllKept) {
  TThreadStringList list;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&list, t] {
      for (int i = 0; i < 1000; ++i)
        list.Add(QString::number(t));
    });
  // Reads while the others add see whole lines only.
  for (int i = 0; i < 50; ++i) {
    // Lines are only ever added here, so count - 1 stays a valid index even if a worker adds
    // between the two calls.
    const int count = list.Count();
    if (count > 0) {
      EXPECT_FALSE(list.GetStrings(count - 1).isEmpty());
    }
  }
  for (std::thread &worker : workers)
    worker.join();
  // Only after the joins is the count final: 4 * 1000 lines.
  ASSERT_EQ(4000, list.Count());
  int perThread[4] = {};
  for (int i = 0; i < list.Count(); ++i)
    ++perThread[list.GetStrings(i).toInt()];
  for (int count : perThread)
    EXPECT_EQ(1000, count);
}
