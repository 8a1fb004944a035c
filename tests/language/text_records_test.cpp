// The language switch over the registered records.
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/text_records.h"

#include <gtest/gtest.h>

// Switches the language to German, reads two records through their accessors, then switches back
// to English, which checks the return and leaves English set for later tests.
TEST(TextRecords, GermanFillReachesTheSmallRecords) {
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::DE)));
  EXPECT_EQ(DriveStrings()->Network, QString::fromUtf8("Netzlaufwerk"));
  EXPECT_EQ(CleanUpFormStrings()->StoppingServer, QString::fromUtf8("Beende Kovra Rizero-Server"));
  ASSERT_TRUE(SwitchTextLanguage(int(TLanguageList::EN)));
  EXPECT_EQ(DriveStrings()->Network, QStringLiteral("Network drive"));
}
