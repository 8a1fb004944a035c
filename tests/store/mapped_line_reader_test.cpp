// The view-based line reader: encodings, line ends, lines across views and
// the open failure.
#include "platform/file_views.h"
#include "shared/file_errors.h"
#include "store/mapped_line_reader.h"
#include "support/qstring_print.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The guard ends the loop after 99999 lines, so a reader that stops advancing fails the comparison
// instead of hanging the test run.
QStringList ReadAll(TNvMmfFileReader &Reader) {
  QStringList lines;
  int guard = 0;
  while (Reader.Position() < Reader.Size() && ++guard < 100000) {
    QString line;
    Reader.ReadLn(line);
    lines.append(line);
  }
  return lines;
}

// Writes the mark FF FE and then the string's 16-bit units as they lie in memory, which matches
// the mark on a little-endian machine. The length is doubled because size() counts units, not
// bytes.
QByteArray Utf16(const QString &Text) {
  return QByteArray("\xFF\xFE", 2) +
         QByteArray(reinterpret_cast<const char *>(Text.utf16()), Text.size() * 2);
}

// File sizes in these tests are derived from the granularity, so lines meet the borders of the
// views whatever the page size of the machine is.
const qint64 g = platform::TFileViews::AllocationGranularity();

} // namespace

TEST(MappedLineReader, ReadsEveryEncodingAndLineEnd) {
  TempTree tree;
  struct Case {
    const char *name;
    QByteArray bytes;
    bool unicode;
  };
  // Each file holds the same two words. A line end after the last one adds no empty line, and a
  // missing one loses nothing. UnicodeFile is true for UTF-16 alone; UTF-8 with its mark counts as
  // false.
  const Case cases[] = {
      {"ansi-lf", QByteArray("K\xE4se\nM\xFChle\n"), false},
      {"ansi-crlf", QByteArray("K\xE4se\r\nM\xFChle\r\n"), false},
      {"ansi-cr-no-last-end", QByteArray("K\xE4se\rM\xFChle"), false},
      {"utf8-bom", QByteArray("\xEF\xBB\xBFK\xC3\xA4se\nM\xC3\xBChle\n"), false},
      {"utf16-crlf", Utf16(QStringLiteral("K\u00E4se\r\nM\u00FChle\r\n")), true},
      {"utf16-lf", Utf16(QStringLiteral("K\u00E4se\nM\u00FChle")), true},
  };
  for (const Case &c : cases) {
    TNvMmfFileReader reader(tree.file(c.name, c.bytes), true);
    EXPECT_EQ(reader.UnicodeFile(), c.unicode) << c.name;
    EXPECT_EQ(ReadAll(reader),
              QStringList({QStringLiteral("K\u00E4se"), QStringLiteral("M\u00FChle")}))
        << c.name;
  }
}

TEST(MappedLineReader, EmptyLinesAreKeptAndTheDelimiterCanChange) {
  TempTree tree;
  const QString file = tree.file("a", "one\r\n\r\nthree;four");
  TNvMmfFileReader reader(file, true);
  EXPECT_EQ(ReadAll(reader), QStringList({"one", "", "three;four"}));
  // The first reader stands at its end, so a second one is opened. With ";" as the delimiter, CR
  // and LF are ordinary characters and stay in the line.
  TNvMmfFileReader semicolons(file, true);
  semicolons.SetDelimiter(QLatin1Char(';'));
  EXPECT_EQ(ReadAll(semicolons), QStringList({"one\r\n\r\nthree", "four"}));
}

TEST(MappedLineReader, LinesRunAcrossViews) {
  TempTree tree;
  // A CR at the last byte of the first view and its LF at the first byte of
  // the next; then many lines over many small views.
  QByteArray bytes(g - 1, 'a');
  bytes += "\r\nsecond\r\n";
  QStringList expected{QString(g - 1, QLatin1Char('a')), "second"};
  // The length changes with i % 37 and the line ends alternate between LF and CR LF, so the ends
  // fall at many different distances from the borders of the views.
  for (int i = 0; i < 3000; ++i) {
    const QString line = QStringLiteral("line %1 ").arg(i) + QString(i % 37, QLatin1Char('x'));
    bytes += line.toLatin1() + (i % 2 ? "\n" : "\r\n");
    expected.append(line);
  }
  const QString ansi = tree.file("ansi", bytes);
  {
    TNvMmfFileReader reader(ansi, true);
    // A size of 0 is raised to one granule, the smallest view, which gives the most borders to
    // cross.
    reader.SetBufferSize(0);
    EXPECT_EQ(reader.BufferSize(), g);
    EXPECT_EQ(ReadAll(reader), expected);
  }
  {
    TNvMmfFileReader reader(ansi, true);
    EXPECT_EQ(reader.BufferSize(), 16 * g) << "a file of at least 16 granules";
    EXPECT_EQ(ReadAll(reader), expected);
  }
  // In UTF-16 the borders fall elsewhere: the mark takes 2 bytes and the g - 1 letters take 2g -
  // 2, so the CR starts exactly at byte 2g.
  const QString text = QString::fromLatin1(bytes);
  TNvMmfFileReader reader(tree.file("utf16", Utf16(text)), true);
  reader.SetBufferSize(0);
  EXPECT_EQ(ReadAll(reader), expected);
}

TEST(MappedLineReader, FileWithoutLineEndsIsOneLine) {
  TempTree tree;
  // Three full granules and 17 bytes more, so the one line has to be put together from four views,
  // the last of them partly filled.
  const QByteArray bytes(3 * g + 17, 'z');
  TNvMmfFileReader reader(tree.file("a", bytes), true);
  reader.SetBufferSize(0);
  EXPECT_EQ(ReadAll(reader), QStringList{QString::fromLatin1(bytes)});
}

TEST(MappedLineReader, NothingIsReadBeforeTheViewSizeIsSet) {
  TempTree tree;
  QByteArray bytes(2 * g + 10, '.');
  bytes += "\nTAIL\n";
  // With false as the second argument no view size is set. ReadLn then leaves the caller's string
  // alone, and reading starts from the beginning once SetBufferSize has been called.
  TNvMmfFileReader reader(tree.file("a", bytes), false);
  QString line = "untouched";
  reader.ReadLn(line);
  EXPECT_EQ(line, "untouched");
  reader.SetBufferSize(0);
  EXPECT_EQ(ReadAll(reader), QStringList({QString(2 * g + 10, QLatin1Char('.')), "TAIL"}));
}

TEST(MappedLineReader, OddByteAtTheEndOfUtf16EndsTheLoop) {
  TempTree tree;
  // The file has 7 bytes: the mark, two letters and one byte that makes no 16-bit unit. The reader
  // must still move to the end, or a loop on Position and Size would not finish.
  TNvMmfFileReader reader(tree.file("a", Utf16("ab") + "c"), true);
  EXPECT_EQ(ReadAll(reader), QStringList{"ab"});
  EXPECT_EQ(reader.Position(), reader.Size());
}

TEST(MappedLineReader, FileThatCannotBeOpenedRaisesWithTheSystemText) {
  TempTree tree;
  // Caught by hand, because EXPECT_THROW would check the type but not the text.
  try {
    TNvMmfFileReader reader(tree.path("missing"), true);
    FAIL() << "no exception";
  } catch (const EFOpenError &e) {
    EXPECT_EQ(QString::fromStdString(e.what()),
              QStringLiteral("Es ist ein Fehler aufgetreten:\r\nNo such file or directory"));
  }
  EXPECT_THROW(TNvMmfFileReader(tree.folder("dir"), true), EFOpenError);
}

TEST(MappedLineReader, EmptyFileHasNoView) {
  TempTree tree;
  // A length of zero cannot be mapped, so the reader has to work without a view, and ReadLn leaves
  // the string as it was.
  TNvMmfFileReader reader(tree.file("empty"), true);
  EXPECT_EQ(reader.Size(), 0);
  QString line = "x";
  reader.ReadLn(line);
  EXPECT_EQ(line, "x");
}

TEST(MappedLineReader, FileThatShrinksWhileReadEndsTheLoop) {
  TempTree tree;
  QByteArray bytes;
  while (bytes.size() < 4 * g)
    bytes += "0123456789\r\n";
  const QString name = tree.file("a", bytes);
  TNvMmfFileReader reader(name, true);
  reader.SetBufferSize(0);
  // The file shrinks after the reader has opened it. Touching a mapped page beyond the new end
  // raises SIGBUS, so the reader must not rely on the size it found first.
  ASSERT_TRUE(QFile::resize(name, g + 6));
  const QStringList lines = ReadAll(reader);
  EXPECT_EQ(reader.Position(), reader.Size());
  // With a granule of 4096 bytes, 4102 are left: 341 whole lines of 12 bytes and a rest of 10,
  // which makes 342.
  EXPECT_EQ(lines.size(), (g + 6) / 12 + 1);
}
