// A language switch while another thread reads the records: the reader
// always sees whole records of one language, and a record it holds never
// changes under it.
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/text_records.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

TEST(LanguageSwitch, ReadersSeeWholeRecordsWhileLanguagesChange) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  std::atomic<bool> stop{false};
  // The reader tells once that it reads, so the switches below overlap
  // its reads.
  std::promise<void> started;
  std::future<void> reading = started.get_future();
  bool told = false;
  std::atomic<long> reads{0};
  std::atomic<long> torn{0};
  std::thread reader([&] {
    while (!stop.load()) {
      const auto g = GeneralStrings();
      // Built fields come from the same language's pieces: a record mixing
      // two languages would break this.
      if (g->StepXOfY != g->Step + QStringLiteral(" %d ") + g->Of_ + QStringLiteral(" %d") ||
          g->CancelHint != g->Cancel || g->OKHint != g->OK)
        ++torn;
      const auto r = RemovableMediaOptionStrings();
      if (r->DriveLetterDestination != r->DriveLetterSource)
        ++torn;
      // A log line built from a held record.
      const QString line = g->Error + QLatin1Char(' ') + g->FileNotCopied + g->SpaceColon;
      if (line.isEmpty())
        ++torn;
      ++reads;
      if (!told) {
        told = true;
        started.set_value();
      }
    }
  });
  reading.wait();
  const TLanguageList cycle[] = {TLanguageList::DE, TLanguageList::FR, TLanguageList::IT,
                                 TLanguageList::RO, TLanguageList::EN};
  for (int round = 0; round < 60; ++round)
    for (const TLanguageList language : cycle)
      ASSERT_TRUE(SwitchTextLanguage(int(language)));
  stop.store(true);
  reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
}

TEST(LanguageSwitch, AHeldRecordKeepsItsTexts) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  const auto held = GeneralStrings();
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  EXPECT_EQ(held->FileCopied, QStringLiteral("File copied"));
  EXPECT_EQ(GeneralStrings()->FileCopied, QStringLiteral("Datei kopiert"));
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
}
