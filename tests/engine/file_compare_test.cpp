// Byte and digest comparison at their boundaries: a difference in the last
// byte or behind the last full block, trailing zero bytes, empty and missing
// files, and a file of exactly one block.
#include "engine/file_compare.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {

// The large cases are built from this size: exactly one block, and one block plus ten bytes.
constexpr qint64 kBlock = 1024 * 1024;

// The i / 251 term keeps the data from repeating every 256 bytes: byte 0 is 0, but byte 256 is
// (1792 + 1) & 0xFF = 1.
QByteArray Pattern(qint64 Size) {
  QByteArray data(Size, '\0');
  for (qint64 i = 0; i < Size; ++i)
    data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return data;
}

struct Case {
  const char *name;
  QByteArray a;
  QByteArray b;
  bool equal;
};

} // namespace

TEST(FileCompare, BothComparisonsAgreeAtTheBoundaries) {
  const QByteArray block = Pattern(kBlock);
  QByteArray lastByte = block;
  // XOR with 1 is sure to change the byte, and the size stays equal, so only the content can tell
  // the two apart.
  lastByte[kBlock - 1] = static_cast<char>(lastByte[kBlock - 1] ^ 1);
  QByteArray pastBlock = Pattern(kBlock + 10);
  QByteArray pastBlockChanged = pastBlock;
  pastBlockChanged[kBlock + 9] = static_cast<char>(pastBlockChanged[kBlock + 9] ^ 0x80);
  // The explicit length 4 keeps the zero byte in the data; built from the literal alone, the array
  // would end at "abc" and equal the other side.
  const std::vector<Case> cases = {
      {"equal small", "hello", "hello", true},
      {"both empty", "", "", true},
      {"exactly one block", block, block, true},
      {"last byte of a block differs", block, lastByte, false},
      {"change behind the last full block", pastBlock, pastBlockChanged, false},
      {"trailing zero byte", "abc", QByteArray("abc\0", 4), false},
      {"prefix of the other", "abc", "abcd", false},
      {"same size other bytes", "abcd", "abce", false},
      {"empty against one byte", "", "x", false},
  };
  for (const Case &c : cases) {
    // A new tree for each case lets the names "a" and "b" be used again.
    TempTree tree;
    const QString a = tree.file("a", c.a);
    const QString b = tree.file("b", c.b);
    EXPECT_EQ(FilesEqualByContent(a, b), c.equal) << c.name;
    EXPECT_EQ(FilesEqualByDigest(a, b), c.equal) << c.name;
  }
}

// A shortcut that calls two identical paths equal would fail here. The missing file is the second
// argument in one mixed check and the first in the other.
TEST(FileCompare, MissingFilesAreNeverEqualNotEvenToThemselves) {
  TempTree tree;
  const QString missing = tree.path("missing");
  const QString present = tree.file("present", "x");
  EXPECT_FALSE(FilesEqualByContent(missing, missing));
  EXPECT_FALSE(FilesEqualByDigest(missing, missing));
  EXPECT_FALSE(FilesEqualByContent(present, missing));
  EXPECT_FALSE(FilesEqualByDigest(missing, present));
}
