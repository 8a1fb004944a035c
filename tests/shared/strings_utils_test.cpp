// String helpers: replacement without position shifts, list joining and
// normalising, path shortening, byte sizes by preset, the e-mail check and
// the last-error text.
#include "shared/strings_utils.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <limits>

#include "platform/file_copy.h"
#include "platform/last_error.h"
#include "shared/hook_record.h"

namespace {

struct ReplaceCase {
  QString source, oldPattern, newPattern;
  int flags;
  QString expected;
};

TEST(FastStringReplace, FlagsAndPositions) {
  const ReplaceCase cases[] = {
      {"aXbxc", "x", "-", 3, "a-b-c"},
      {"aXbxc", "x", "-", 1, "aXb-c"},
      {"aXbxc", "x", "-", 0, "aXb-c"},
      {"aXbxc", "x", "-", 2, "a-bxc"},
      {"aXbxc", "y", "-", 3, "aXbxc"},
      {"aXbxc", "", "-", 3, "aXbxc"},
      {"", "x", "-", 3, ""},
      // Occurrences do not overlap; the search goes on behind each hit.
      {"aaaa", "aa", "b", 1, "bb"},
      {"aaa", "aa", "b", 1, "ba"},
      // Longer and shorter replacements, and removal.
      {"a.b.c", ".", "::", 1, "a::b::c"},
      {"a::b::c", "::", "", 1, "abc"},
      // Characters whose full upper or lower case has another length must
      // not move the hit: "ß" -> "SS", "İ" -> "i̇".
      {"ßx", "X", "-", 3, "ß-"},
      {"ßßaX", "x", "-", 3, "ßßa-"},
      {"İxİX", "x", "-", 3, "İ-İ-"},
      {"straße STRASSE", "ss", "-", 3, "straße STRA-E"},
      {"{DATE} {date}", "{date}", "2024", 1, "{DATE} 2024"},
      {"{DATE} {date}", "{date}", "2024", 3, "2024 2024"},
  };
  for (const ReplaceCase &c : cases)
    EXPECT_EQ(c.expected, FastStringReplace(c.source, c.oldPattern, c.newPattern, c.flags))
        << c.source.toStdString() << " / " << c.oldPattern.toStdString() << " / " << c.flags;
}

// The quick case-blind comparison gives the library's answer: ASCII letters
// fold, the characters 32 apart that are no letters do not, and other text
// folds as the library folds it.
TEST(SameTextIgnoringCase, AnswersAsTheLibraryComparison) {
  const struct {
    QString A, B;
    bool Same;
  } cases[] = {
      {"Profile 1", "PROFILE 1", true},
      {"Profile 1", "Profile 10", false},
      {"", "", true},
      {"@[\\]^", "`{|}~", false},
      {"{0a1b2c3d}", "{0A1B2C3D}", true},
      {QString::fromUtf8("K\u00e4se"), QString::fromUtf8("K\u00c4SE"), true},
      {QString::fromUtf8("\u212a"), "k", true}, // Kelvin sign
      {QString::fromUtf8("\U00010400x"), QString::fromUtf8("\U00010428X"), true},
      {QString::fromUtf8("\U00010400"), QString::fromUtf8("\U00010401"), false},
      {QString::fromUtf8("stra\u00dfe"), "STRASSE", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.A.toStdString() + " / " + c.B.toStdString());
    EXPECT_EQ(SameTextIgnoringCase(c.A, c.B), c.Same);
    EXPECT_EQ(SameTextIgnoringCase(c.B, c.A), c.Same);
    EXPECT_EQ(QString::compare(c.A, c.B, Qt::CaseInsensitive) == 0, c.Same);
  }
}

TEST(NormalizeCommaList, PartsAsSplit) {
  const std::pair<QString, QString> cases[] = {
      {"a,b", "a, b"},
      {"a,b,c,d", "a, b, c, d"},
      {",a", "a"},
      {",,a", "a"},
      {"a", "a"},
      {" a ", " a "},
      {"", ""},
      // Parts are not trimmed, so a blank after a comma stays.
      {"a, b", "a,  b"},
      {"a,,b", "a, , b"},
      {"a,", "a,"},
  };
  for (const auto &[source, expected] : cases)
    EXPECT_EQ(expected, TStringsUtils::NormalizeCommaList(source)) << source.toStdString();
}

TEST(ShortenPathMiddle, DropsMiddleFolders) {
  const QString path = "/home/user/docs/projects/file.txt";
  const std::tuple<QString, int, QString> cases[] = {
      {path, 100, path},
      {path, 33, path},
      {path, 27, "/home/.../projects/file.txt"},
      {path, 20, "/home/.../file.txt"},
      // Two separators left: the loop stops even when the text is too long.
      {path, 5, "/.../file.txt"},
      {"/a/b", 1, "/a/b"},
      {"file.txt", 1, "file.txt"},
  };
  for (const auto &[source, maxLength, expected] : cases)
    EXPECT_EQ(expected, TStringsUtils::ShortenPathMiddle(source, maxLength))
        << source.toStdString() << " " << maxLength;
}

TEST(FormatByteSize, UnitsStepsAndSeparators) {
  TFormatSettings comma;
  comma.DecimalSeparator = ',';
  TFormatSettings dot;
  dot.DecimalSeparator = '.';
  struct Case {
    qint64 bytes;
    int decimals;
    bool shortUnits;
    QString withComma, withDot;
  };
  const Case cases[] = {
      {1048576, 2, true, "1,00 MiB", "1.00 MiB"},
      // 1017 stays in bytes, which are whole: no decimals.
      {1017, 2, true, "1017 Byte", "1017 Byte"},
      {23, 2, true, "23 Byte", "23 Byte"},
      {1018, 2, true, "0,99 KiB", "0.99 KiB"},
      {1024, 1, false, "1,0 Kibibyte", "1.0 Kibibyte"},
      {1048576, 0, false, "1 Mebibyte", "1 Mebibyte"},
      {1, 2, false, "1 Byte", "1 Byte"},
      {37337693398, 2, true, "34,77 GiB", "34.77 GiB"},
      {std::numeric_limits<qint64>::max(), 2, true, "8,00 EiB", "8.00 EiB"},
      {0, 2, false, "0 Byte", "0 Byte"},
      {0, 2, true, "0 Byte", "0 Byte"},
      {-5, 2, true, "0 Byte", "0 Byte"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.withComma, FormatByteSize(c.bytes, c.decimals, c.shortUnits, comma)) << c.bytes;
    EXPECT_EQ(c.withDot, FormatByteSize(c.bytes, c.decimals, c.shortUnits, dot)) << c.bytes;
  }
}

TEST(FormatByteSize, ReadsProgramSettingsByDefault) {
  const TRestoreScope separator(FormatSettings().DecimalSeparator, QChar(','));
  EXPECT_EQ("1,50 KiB", FormatByteSize(1536, 2, true));
  FormatSettings().DecimalSeparator = '.';
  EXPECT_EQ("1.50 KiB", FormatByteSize(1536, 2, true));
}

TEST(IsValidEmailAddress, WholeTextMustBeOneAddress) {
  const std::pair<QString, bool> cases[] = {
      {"user@example.com", true},
      {"first.last@mail.example.co.uk", true},
      {"a_b-c.d@e-f.g_h", true},
      {"  user@example.com\t", true},
      {"a@b..c", true},
      {"", false},
      {"   ", false},
      {"user@", false},
      {"user@example", false},
      {"user@.com", false},
      {"user@example.", false},
      {"user@example.com.", false},
      {"@example.com", false},
      {"a@@b.c", false},
      {"user name@example.com", false},
      {"user@exa mple.com", false},
      {"<user@example.com>", false},
      {"jörg@example.com", false},
      // Characters that would split or extend a mail header.
      {"user@example.com\r\nBcc: x@y.z", false},
      {"user@example.com\n", false},
      {"\ruser@example.com", false},
      {"a@b.c,d@e.f", false},
      {"a@b.c;d@e.f", false},
      {"x a@b.c", false},
  };
  for (const auto &[address, expected] : cases)
    EXPECT_EQ(expected, IsValidEmailAddress(address)) << address.toStdString();
}

TEST(IsValidEmailAddress, HostileInputIsRefusedInOnePass) {
  // Inputs that make a backtracking pattern take exponential or quadratic
  // time; a linear check answers them at once.
  QString dots;
  for (int i = 0; i < 200000; ++i)
    dots += QStringLiteral("a.");
  EXPECT_FALSE(IsValidEmailAddress(QString(500000, 'a') + "@" + dots + "!"));
  EXPECT_FALSE(IsValidEmailAddress(QString(500000, 'a') + "@" + QString(500000, 'b') + "!"));
  EXPECT_TRUE(IsValidEmailAddress(QString(500000, 'a') + "@" + dots + "b"));
}

TEST(LastErrorText, OurOwnCodesShowTheirMessageWithoutANumber) {
  platform::SetLastError(platform::kErrorSourceChanged);
  EXPECT_EQ(TStringsUtils::LastErrorText("Error code"),
            "The source file changed while it was copied.");
  platform::SetLastError(platform::kErrorReadOnlyTarget);
  EXPECT_EQ(TStringsUtils::LastErrorText("Error code"), "The destination file is write-protected.");
  EXPECT_EQ(0, platform::LastError());
}

TEST(LastErrorText, ReportsOnceThenResets) {
  platform::SetLastError(ENOENT);
  const QString text = TStringsUtils::LastErrorText("Could not open");
  EXPECT_EQ(
      QStringLiteral("Could not open #%1: %2.").arg(ENOENT).arg(platform::SystemErrorText(ENOENT)),
      text);
  EXPECT_EQ(0, platform::LastError());
  EXPECT_EQ("", TStringsUtils::LastErrorText("Could not open"));

  // A prefix naming a file with placeholder-like text keeps it as it is.
  platform::SetLastError(EACCES);
  EXPECT_EQ(QStringLiteral("Could not copy \"/data/50%2 off %1.txt\" #") + QString::number(EACCES) +
                QStringLiteral(": ") + platform::SystemErrorText(EACCES) + QLatin1Char('.'),
            TStringsUtils::LastErrorText("Could not copy \"/data/50%2 off %1.txt\""));
}

TEST(StringsUtils, SmallHelpers) {
  const std::pair<QString, QString> upper[] = {
      {"", ""},
      {"abc", "Abc"},
      {"ABC", "ABC"},
      {"éa", "Éa"},
      {"1a", "1a"},
      {"ßa", "ßa"},
      {"a bc", "A bc"},
      // A character outside the basic plane (Deseret) is one character.
      {QString::fromUcs4(U"\U00010428x"), QString::fromUcs4(U"\U00010400x")},
  };
  for (const auto &[source, expected] : upper)
    EXPECT_EQ(expected, TStringsUtils::UpperFirstChar(source)) << source.toStdString();

  EXPECT_EQ("STRAßE", TStringsUtils::UpperCasePerChar("straße"));
}

} // namespace
