// The whole-file text helpers: encodings kept, CR LF written, appends without
// byte-order mark, and atomic replacement.
#include "platform/atomic_file.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "support/temp_tree.h"

#include <QDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <thread>

namespace {
const QByteArray kBom("\xEF\xBB\xBF");
}

TEST(TextFiles, AppendUsesDetectedEncodingWithoutBom) {
  TempTree tree;
  const QString fresh = tree.path("logs/new.log");
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(fresh, QString::fromUtf8("K\u00e4se\n")));
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(fresh, "more"));
  EXPECT_EQ(QByteArray("K\xC3\xA4se\r\nmore"), tree.read("logs/new.log"));

  const QString ansi = tree.file("ansi.log", "K\xe4se\r\n");
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(ansi, QString::fromUtf8("\u00fc")));
  EXPECT_EQ(QByteArray("K\xe4se\r\n\xfc"), tree.read("ansi.log"));

  const QString utf16 = tree.file("u16.log", QByteArray("\xFF\xFE"
                                                        "a\0",
                                                        4));
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(utf16, "b"));
  EXPECT_EQ(QByteArray("\xFF\xFE"
                       "a\0b\0",
                       6),
            tree.read("u16.log"));
}

// A long log is not scanned again for each entry, yet a file rewritten by
// someone else between two entries is: its new encoding is the one used.
TEST(TextFiles, AppendsToALongLogFollowAFileReplacedBetweenThem) {
  TempTree tree;
  const QString log = tree.file("long.log", "\xe4\r\n" + QByteArray(5000, 'a'));
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, QString::fromUtf8("\u00fc")));
  EXPECT_TRUE(tree.read("long.log").endsWith("a\xfc\xfc\xfc")) << "ANSI, as its head";

  // Replaced by a UTF-16 file.
  QByteArray utf16("\xFF\xFE", 2);
  for (int i = 0; i < 2600; ++i)
    utf16.append("a\0", 2);
  tree.file("long.log", utf16);
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "b"));
  EXPECT_TRUE(tree.read("long.log").endsWith(QByteArray("a\0b\0", 4)));
}

// A burst holds the file open between entries, yet each entry is in the
// file at once, and a file removed or replaced meanwhile gets the entries
// that follow, as appends without a burst would.
TEST(TextFiles, ABurstHoldsTheFileOpenAndWritesEachEntryAtOnce) {
  TempTree tree;
  const QString log = tree.path("logs/burst.log");
  const auto descriptorsOnLog = [&log] {
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
      count += QFile::symLinkTarget(fds.filePath(fd)) == log ? 1 : 0;
    return count;
  };
  {
    const TAppendBurst burst(log);
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "one", true));
    EXPECT_EQ(QByteArray("one"), tree.read("logs/burst.log"));
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "two\n", true));
    EXPECT_EQ(QByteArray("one\r\ntwo\r\n"), tree.read("logs/burst.log"));
    EXPECT_EQ(1, descriptorsOnLog());

    ASSERT_TRUE(QFile::remove(log));
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "three", true));
    EXPECT_EQ(QByteArray("three"), tree.read("logs/burst.log"));

    // Replaced by a legacy file: its encoding, and the new file, take the entry.
    const QString legacy = tree.file("logs/legacy.log", "\xe4x");
    ASSERT_EQ(0,
              ::rename(QFile::encodeName(legacy).constData(), QFile::encodeName(log).constData()));
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, QString::fromUtf8("\u00fc"), true));
    EXPECT_EQ(QByteArray("\xe4x\r\n\xfc"), tree.read("logs/burst.log"));
    EXPECT_EQ(1, descriptorsOnLog());
  }
  EXPECT_EQ(0, descriptorsOnLog());
}

// On a long log a burst's entries do not look at the name again, yet a file
// rewritten in place or removed between two entries is still followed.
TEST(TextFiles, ABurstOnALongLogFollowsARewriteInPlaceAndARemoval) {
  TempTree tree;
  const QString log = tree.file("long.log", "\xe4\r\n" + QByteArray(5000, 'a'));
  const TAppendBurst burst(log);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, QString::fromUtf8("\u00fc"), true));
  EXPECT_TRUE(tree.read("long.log").endsWith("a\r\n\xfc\r\n\xfc\r\n\xfc")) << "ANSI, as its head";

  QByteArray utf16("\xFF\xFE", 2);
  for (int i = 0; i < 2600; ++i)
    utf16.append("a\0", 2);
  {
    QFile same(log);
    ASSERT_TRUE(same.open(QIODevice::WriteOnly | QIODevice::Truncate));
    same.write(utf16);
  }
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "b", true));
  EXPECT_TRUE(tree.read("long.log").endsWith(QByteArray("a\0\r\0\n\0b\0", 8)));

  ASSERT_TRUE(QFile::remove(log));
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, QString::fromUtf8("\u00fc"), true));
  EXPECT_EQ(QByteArray("\xC3\xBC"), tree.read("long.log"));
}

// Entries of others between a burst's entries on a long log, from another
// process and from another thread of this one, and appends after the burst:
// each entry in the log's encoding, right after what was there.
TEST(TextFiles, ABurstOnALongLogTakesTheAppendsOfOthersBetweenItsEntries) {
  TempTree tree;
  QByteArray expected = "\xe4\r\n" + QByteArray(5000, 'a');
  const QString log = tree.file("long.log", expected);
  const QString ue = QString::fromUtf8("\u00fc");
  {
    const TAppendBurst burst(log);
    for (int i = 0; i < 3; ++i)
      ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
    expected += "\r\n\xfc\r\n\xfc\r\n\xfc";
    {
      QFile other(log);
      ASSERT_TRUE(other.open(QIODevice::Append));
      other.write("\r\nother");
    }
    expected += "\r\nother";
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
    expected += "\r\n\xfc\r\n\xfc";
    bool written = false;
    std::thread([&] { written = TFilesUtils::AppendTextToFile(log, "thread", true); }).join();
    ASSERT_TRUE(written);
    expected += "\r\nthread";
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
    expected += "\r\n\xfc";
    EXPECT_EQ(expected, tree.read("long.log"));
  }
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
  expected += "\r\n\xfc";
  EXPECT_EQ(expected, tree.read("long.log"));

  // A log that changed its encoding after the burst is seen as it is now.
  QByteArray utf16("\xFF\xFE", 2);
  for (int i = 0; i < 2600; ++i)
    utf16.append("a\0", 2);
  {
    const TAppendBurst burst(log);
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
    ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, ue, true));
  }
  ASSERT_EQ(0, ::rename(QFile::encodeName(tree.file("u16.log", utf16)).constData(),
                        QFile::encodeName(log).constData()));
  ASSERT_TRUE(TFilesUtils::AppendTextToFile(log, "b", true));
  EXPECT_EQ(utf16 + QByteArray("\r\0\n\0b\0", 6), tree.read("long.log"));
}

TEST(TextFiles, ReadDetectsEncodingAndRaisesForMissingFile) {
  TempTree tree;
  struct Case {
    QByteArray bytes;
    QString text;
  };
  const Case cases[] = {
      {kBom + "a\xC3\xA4", QString::fromUtf8("a\u00e4")},
      {"a\xC3\xA4", QString::fromUtf8("a\u00e4")},
      {"a\xE4"
       "b",
       QString::fromUtf8("a\u00e4b")},
      // Detected as UTF-8 (a cut-off sequence passes the scan), read as ANSI.
      {"a\xE4", QString::fromUtf8("a\u00e4")},
      // A byte-order mark in front of bytes that are no UTF-8 is still no text.
      {kBom + "[s]\r\nk=a\xE4" + "b", QString::fromUtf8("[s]\r\nk=a\u00e4b")},
      {QByteArray("\xFE\xFF\x00\xE4", 4), QString::fromUtf8("\u00e4")},
      {"", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bytes.toHex().toStdString());
    EXPECT_EQ(c.text, TFilesUtils::ReadTextFromFile(tree.file("f.txt", c.bytes)));
  }
  EXPECT_THROW(TFilesUtils::ReadTextFromFile(tree.path("missing.txt")), EFOpenError);
}
