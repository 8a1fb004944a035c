// The one conversion between a path's text and its bytes.
#include "platform/raw_names.h"

#include <gtest/gtest.h>

TEST(RawNameTest, EveryByteNameSurvivesTheRoundTrip) {
  const QByteArray names[] = {"plain",
                              "\xc3\xa4\xc3\xb6",
                              "bad\xff\xfe",
                              "line\nbreak",
                              "\xed\xa0\x80surrogate",
                              "\xf0\x9f\x98\x80\xdc",
                              QByteArray(255, 'x')};
  for (const QByteArray &name : names)
    EXPECT_EQ(StringToRawName(RawNameToString(name)), name) << name.toHex().constData();
  EXPECT_EQ(RawNameToString("\xc3\xa4"), QString::fromUtf8("\xc3\xa4"));
  // A leading U+FEFF is a character of the name, not a byte-order mark.
  const QByteArray bom = "\xef\xbb\xbf"
                         "name.txt";
  EXPECT_EQ(RawNameToString(bom), QString(QChar(0xFEFF)) + "name.txt");
  EXPECT_EQ(StringToRawName(RawNameToString(bom)), bom);
}
