// Encoding detection over fixture files of every encoding a stored file can
// have, and the Windows-1252 codec's byte-exact round trip.
#include "shared/files_utils.h"
#include "shared/text_encoding.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

namespace {
// Detects the encoding of files and byte strings, then decodes and encodes them in both
// directions. The fixtures run the whole path from file to text, while the byte tables probe the
// detection rules one at a time. Detection takes a fallback encoding, which is the answer for
// empty or unreadable input. The last two tests cover the Windows-1252 mapping, the byte order of
// UTF-16 and the preambles.
const QString kFixtures = QStringLiteral(KOVRA_FIXTURES_DIR "/inistore/");
const QString kUmlautText = QString::fromUtf8("Gr\u00fc\u00dfe K\u00e4se");
} // namespace

TEST(TextEncoding, DetectsEachFixtureAndDecodesIt) {
  struct Case {
    const char *file;
    TEncoding encoding;
    QString name;
  };
  // Pure ASCII counts as UTF-8, although the fallback passed below is ANSI.
  const Case cases[] = {
      {"utf8_bom.ini", TEncoding::UTF8, kUmlautText},
      {"utf8_nobom.ini", TEncoding::UTF8, kUmlautText},
      {"ascii.ini", TEncoding::UTF8, "Plain"},
      {"ansi.ini", TEncoding::ANSI, QString::fromUtf8("K\u00e4se \u00fcber \u20ac 5")},
      {"utf16le.ini", TEncoding::UTF16LE, kUmlautText},
      {"utf16be.ini", TEncoding::UTF16BE, kUmlautText},
      {"utf7.ini", TEncoding::UTF7, kUmlautText},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = kFixtures + c.file;
    EXPECT_EQ(c.encoding, DetectFileEncoding(path, TEncoding::ANSI));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Decodes with the expected encoding, so a wrong detection does not also spoil the text
    // checks.
    const QString text = DecodeText(f.readAll(), c.encoding);
    // The bytes still include any byte order mark; the text can only start with the section header
    // if decoding removed it.
    EXPECT_TRUE(text.startsWith("[Main]")) << text.left(10).toStdString();
    EXPECT_TRUE(text.contains("Name=" + c.name)) << text.toStdString();
  }
}

TEST(TextEncoding, PrefixTableAndUtf8Scan) {
  struct Case {
    QByteArray bytes;
    TEncoding expected;
  };
  // Explicit lengths keep the zero bytes, which would otherwise end the literal. Some literals are
  // split because a following "e" or "A" would be read as another hex digit of the escape. The
  // four-byte marks FF FE 00 00 and 00 00 FE FF are both reported as UTF-16LE.
  const Case cases[] = {
      {QByteArray("+/v8-abc"), TEncoding::UTF7},
      {QByteArray("\xEF\xBB\xBF"), TEncoding::UTF8},
      {QByteArray("\xFE\xFF\x00\x41", 4), TEncoding::UTF16BE},
      {QByteArray("\xFF\xFE\x41\x00", 4), TEncoding::UTF16LE},
      {QByteArray("\xFF\xFE\x00\x00", 4), TEncoding::UTF16LE},
      {QByteArray("\x00\x00\xFE\xFF", 4), TEncoding::UTF16LE},
      {QByteArray("abc"), TEncoding::UTF8},
      {QByteArray("a\xC3\xA4z"), TEncoding::UTF8},
      {QByteArray("a\xE4z"), TEncoding::ANSI},
      {QByteArray("a\xC0\x80"), TEncoding::ANSI},         // overlong lead byte
      {QByteArray("a\xF5\x80\x80\x80"), TEncoding::ANSI}, // beyond U+10FFFF
      {QByteArray("a\xE2\x82"), TEncoding::UTF8},         // cut off at the end passes
      {QByteArray("a\xE2\x41\x41"), TEncoding::ANSI},     // continuation missing
      // Longer runs of ASCII, with the other bytes on either side of each
      // eighth byte.
      {QByteArray("seven..\xC3\xA4"
                  "eight...sixteen........"),
       TEncoding::UTF8},
      {QByteArray("eight...\xE4ten.......more"), TEncoding::ANSI},
      {QByteArray("fifteen........\xE2\x82"), TEncoding::UTF8},
      {QByteArray("nine.....\xC3"
                  "Aeight..."),
       TEncoding::ANSI},
      {QByteArray("sixteen.........twenty-four.....\xF0\x9F\x98\x80"), TEncoding::UTF8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(c.expected, DetectBytesEncoding(c.bytes, TEncoding::ANSI));
  }
  // With no bytes to judge, the fallback comes back unchanged; a missing file behaves the same
  // way.
  EXPECT_EQ(TEncoding::UTF16BE, DetectBytesEncoding({}, TEncoding::UTF16BE));
  EXPECT_EQ(TEncoding::UTF8, DetectFileEncoding(kFixtures + "missing.ini", TEncoding::UTF8));
  TempTree tree;
  EXPECT_EQ(TEncoding::ANSI, DetectFileEncoding(tree.file("empty"), TEncoding::ANSI));
}

TEST(TextEncoding, AnsiRoundTripsEveryByteAndMarksUnmappable) {
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  const QString text = AnsiToString(all);
  // Needs a distinct character for each of the 256 bytes, including those to which Windows-1252
  // assigns none.
  EXPECT_EQ(all, StringToAnsi(text));
  EXPECT_EQ(QChar(0x20AC), text[0x80]);
  // 0x81 is unassigned in Windows-1252 and maps to the control character of the same number, which
  // lets it survive the round trip.
  EXPECT_EQ(QChar(0x0081), text[0x81]);
  EXPECT_EQ(QChar(0x0178), text[0x9F]);
  EXPECT_EQ(QChar(0x00E4), text[0xE4]);
  EXPECT_TRUE(IsAnsiRepresentable(text));
  // One "?" per unmappable character, also for one outside the basic plane.
  const QString foreign = QString::fromUtf8("a\u0394b\U0001F600c");
  // The emoji takes two QChars, so six code units become five bytes.
  EXPECT_EQ(QByteArray("a?b?c"), StringToAnsi(foreign));
  EXPECT_FALSE(IsAnsiRepresentable(foreign));
}

TEST(TextEncoding, EncodeAndPreambles) {
  const QString text = QString::fromUtf8("\u00e4\u20ac");
  EXPECT_EQ(QByteArray("\xE4\x80"), EncodeText(text, TEncoding::ANSI));
  // The euro sign is U+20AC, stored low byte first as AC 20; big-endian output below has 20 AC.
  EXPECT_EQ(QByteArray("\xE4\x00\xAC\x20", 4), EncodeText(text, TEncoding::UTF16LE));
  EXPECT_EQ(QByteArray("\x00\xE4\x20\xAC", 4), EncodeText(text, TEncoding::UTF16BE));
  EXPECT_EQ(QByteArray("\xEF\xBB\xBF"), EncodingPreamble(TEncoding::UTF8));
  EXPECT_EQ(QByteArray(), EncodingPreamble(TEncoding::ANSI));
  // Encoding adds no preamble of its own, so a writer has to put it in front; decoding strips it
  // again.
  EXPECT_EQ(text,
            DecodeText(EncodingPreamble(TEncoding::UTF16BE) + EncodeText(text, TEncoding::UTF16BE),
                       TEncoding::UTF16BE));
  // In UTF-7 a plus sign opens an encoded run, so a literal one is written "+-".
  EXPECT_EQ(QString("a+b"), DecodeText("a+-b", TEncoding::UTF7));
}
