// The locked string list: order and duplicates, the text forms and locked
// use from several threads.
#include "shared/thread_string_list.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(ThreadStringList, EqualLinesAreAllKeptInOrder) {
  TThreadStringList list;
  EXPECT_EQ(0, list.Add(QStringLiteral("same")));
  EXPECT_EQ(1, list.Add(QStringLiteral("same")));
  EXPECT_EQ(2, list.Add(QStringLiteral("other")));
  list.Insert(0, QStringLiteral("first"));
  list.Insert(99, QStringLiteral("ignored"));
  ASSERT_EQ(4, list.Count());
  EXPECT_EQ(QStringLiteral("first"), list.GetStrings(0));
  EXPECT_EQ(QStringLiteral("same"), list.GetStrings(1));
  EXPECT_EQ(QStringLiteral("same"), list.GetStrings(2));
  EXPECT_EQ(QString(), list.GetStrings(4));
  list.Clear();
  EXPECT_EQ(0, list.Count());
}

TEST(ThreadStringList, TextEndsEachLineWithCrLfAndReadsAnyLineEnd) {
  TThreadStringList list;
  list.SetText(QStringLiteral("a\r\nb\nc\rd\r\n\r\ne"));
  EXPECT_EQ(QStringList({"a", "b", "c", "d", "", "e"}), *list.LockList());
  list.UnlockList();
  list.SetText(QStringLiteral("x\r\ny\r\n"));
  EXPECT_EQ(2, list.Count());
  EXPECT_EQ(QStringLiteral("x\r\ny\r\n"), list.Text());
}

TEST(ThreadStringList, CommaTextQuotesWhatNeedsIt) {
  struct Case {
    QStringList lines;
    QString text;
  } cases[] = {
      {{}, ""},
      {{""}, "\"\""},
      {{"a", "b"}, "a,b"},
      {{"a b", "c,d", "e\"f", "", "g"}, "\"a b\",\"c,d\",\"e\"\"f\",,g"},
      {{"tab\there"}, "\"tab\there\""},
  };
  for (const Case &c : cases) {
    TThreadStringList list;
    for (const QString &line : c.lines)
      list.Add(line);
    EXPECT_EQ(c.text, list.CommaText()) << c.text.toStdString();
    TThreadStringList back;
    back.SetCommaText(c.text);
    QStringList expected = c.lines;
    EXPECT_EQ(expected, *back.LockList()) << c.text.toStdString();
    back.UnlockList();
  }
}

TEST(ThreadStringList, ReadingDelimitedTextSplitsAtBlanksOutsideQuotes) {
  struct Case {
    QString text;
    QStringList lines;
  } cases[] = {
      {"  a, \"b c\" ,d", {"a", "b c", "d"}},
      {"a b", {"a", "b"}},
      {"a,", {"a", ""}},
      {"\"open", {"open"}},
      {"\"x\"\"y\"", {"x\"y"}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.lines, TThreadStringList::SplitDelimited(c.text, QLatin1Char(',')))
        << c.text.toStdString();
  }
}

TEST(ThreadStringList, DelimitedTextUsesTheDelimiter) {
  TThreadStringList list;
  list.SetDelimiter(QLatin1Char(';'));
  list.SetDelimitedText(QStringLiteral("a;b,c;\"d;e\""));
  ASSERT_EQ(3, list.Count());
  EXPECT_EQ(QStringLiteral("b,c"), list.GetStrings(1));
  EXPECT_EQ(QStringLiteral("a;b,c;\"d;e\""), list.DelimitedText());
}

TEST(ThreadStringList, LockedAddsFromSeveralThreadsAreAllKept) {
  TThreadStringList list;
  std::vector<std::thread> workers;
  for (int t = 0; t < 4; ++t)
    workers.emplace_back([&list] {
      for (int i = 0; i < 1000; ++i)
        list.Add(QStringLiteral("line"));
    });
  // A compound read-and-clear under the lock while the others add.
  int taken = 0;
  for (int i = 0; i < 50; ++i) {
    QStringList *inner = list.LockList();
    taken += static_cast<int>(inner->size());
    list.Clear(); // the lock is re-entrant for its holder
    list.UnlockList();
  }
  for (std::thread &worker : workers)
    worker.join();
  EXPECT_EQ(4000, taken + list.Count());
}
