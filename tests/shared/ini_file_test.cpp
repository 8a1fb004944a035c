// The INI store against real files: the exact saved bytes, encodings kept
// across a load and save, the value forms, read-only stores, folders that
// vanished, failed saves and the reading rules of hand-edited files.
#include "platform/atomic_file.h"
#include "platform/last_error.h"
#include "platform/raw_names.h"
#include "platform/test_seams.h"
#include "shared/file_errors.h"
#include "shared/files_utils.h"
#include "shared/ini_file.h"
#include "shared/iso8601.h"
#include "shared/startup_scope.h"
#include "support/temp_tree.h"
#include "support/test_scopes.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString kFixtures = QStringLiteral(KOVRA_FIXTURES_DIR "/inistore/");
const QByteArray kBom("\xEF\xBB\xBF");

QByteArray FixtureBytes(const QString &name) {
  QFile f(kFixtures + name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
  return f.readAll();
}

QByteArray BigEndian(const QString &text) {
  QByteArray out;
  for (const QChar c : text) {
    out += static_cast<char>(c.unicode() >> 8);
    out += static_cast<char>(c.unicode() & 0xFF);
  }
  return out;
}

class IniFileTest : public ::testing::Test {
protected:
  TempTree tree;
  StartUpScope scope{tree.path("settings"), tree.path("program")};
  QByteArray ExceptionsLog() const { return tree.read("settings/logs/system/exceptions.log"); }
};

} // namespace

TEST_F(IniFileTest, SavedBytesHaveBomCrLfOrderAndBlankLineAfterEachSection) {
  const QString name = tree.path("store.dat");
  {
    TMemIniFile ini(name);
    EXPECT_FALSE(ini.Modified());
    ini.WriteString("settings", "zeta", "last");
    ini.WriteBool("settings", "alpha", true);
    ini.WriteString("Other", "Empty", "");
    ini.WriteInt64("settings", "big", -9007199254740993LL);
    ini.WriteString("SETTINGS", "Zeta", "a=b c");
    ini.WriteInteger("Other", "n", -7);
    EXPECT_TRUE(ini.Modified());
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_FALSE(ini.Modified());
  }
  EXPECT_EQ(kBom + "[settings]\r\nzeta=a=b c\r\nalpha=1\r\nbig=-9007199254740993\r\n\r\n"
                   "[Other]\r\nEmpty=\r\nn=-7\r\n\r\n",
            tree.read("store.dat"));
}

TEST_F(IniFileTest, EncodingOfLoadedFileIsKeptOnSave) {
  struct Case {
    const char *fixture;
    TEncoding encoding;
    QByteArray expected;
  };
  const QString umlauts = QString::fromUtf8("Gr\u00fc\u00dfe K\u00e4se");
  const QString body = "[Main]\r\nName=" + umlauts + "\r\nCount=4\r\n\r\n";
  const Case cases[] = {
      {"utf8_bom.ini", TEncoding::UTF8, kBom + body.toUtf8()},
      {"utf8_nobom.ini", TEncoding::UTF8, kBom + body.toUtf8()},
      {"ascii.ini", TEncoding::UTF8, kBom + "[Main]\r\nName=Plain\r\nCount=4\r\n\r\n"},
      {"ansi.ini", TEncoding::ANSI,
       QByteArray("[Main]\r\nName=K\xe4se \xfc"
                  "ber \x80 5\r\nCount=4\r\n\r\n")},
      {"utf16le.ini", TEncoding::UTF16LE,
       QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char *>(body.utf16()), body.size() * 2)},
      {"utf16be.ini", TEncoding::UTF16BE, QByteArray("\xFE\xFF", 2) + BigEndian(body)},
      // UTF-7 is read, and written back as UTF-8.
      {"utf7.ini", TEncoding::UTF7, kBom + body.toUtf8()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fixture);
    const QString path = tree.file(c.fixture, FixtureBytes(c.fixture));
    TMemIniFile ini(path);
    EXPECT_EQ(c.encoding, ini.Encoding());
    EXPECT_EQ(3, ini.ReadInteger("main", "count", 0));
    ini.WriteInteger("Main", "Count", 4);
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(c.expected, tree.read(c.fixture));
  }
}

TEST_F(IniFileTest, AnsiStoreThatGainsForeignCharacterIsSavedAsUtf8) {
  const QString path = tree.file("ansi.ini", FixtureBytes("ansi.ini"));
  TMemIniFile ini(path);
  ASSERT_EQ(TEncoding::ANSI, ini.Encoding());
  ini.WriteString("Main", "Greek", QString::fromUtf8("\u0394elta"));
  EXPECT_TRUE(ini.UpdateFile());
  TMemIniFile again(path, true);
  EXPECT_EQ(TEncoding::UTF8, again.Encoding());
  EXPECT_EQ(QString::fromUtf8("\u0394elta"), again.ReadString("Main", "Greek", ""));
  EXPECT_EQ(QString::fromUtf8("K\u00e4se \u00fcber \u20ac 5"),
            again.ReadString("Main", "Name", ""));
}

TEST_F(IniFileTest, ValueForms) {
  const QString path = tree.file("values.ini", "[v]\r\n"
                                               "true=true\r\n"
                                               "one=1\r\n"
                                               "seven=7\r\n"
                                               "zero=0\r\n"
                                               "hex=0x1F\r\n"
                                               "HEXU=0XfF\r\n"
                                               "hexall=0xFFFFFFFF\r\n"
                                               "hexbad=0x1G\r\n"
                                               "dollar=$10\r\n"
                                               "i64=12ab\r\n"
                                               "neg=-5\r\n"
                                               "spaced=\" 42 \"\r\n"
                                               "big=9223372036854775807\r\n"
                                               "over=9223372036854775808\r\n"
                                               "int32over=2147483648\r\n"
                                               "float=1.5\r\n"
                                               "plus=+5\r\n"
                                               "minuszero=-0\r\n"
                                               "zeros=000000000000000000000000042\r\n"
                                               "least=-9223372036854775808\r\n"
                                               "under=-9223372036854775809\r\n"
                                               "int32least=-2147483648\r\n"
                                               "int32under=-2147483649\r\n"
                                               "sign=+\r\n"
                                               "twosigns=+-3\r\n"
                                               "inner=1-2\r\n"
                                               "arabic=\xD9\xA3\r\n"
                                               "blank=\r\n");
  TMemIniFile ini(path, true);
  struct IntCase {
    const char *key;
    int expected;
  };
  for (const IntCase &c : {IntCase{"one", 1},   {"hex", 31},        {"HEXU", 255},
                           {"hexall", -1},      {"hexbad", -99},    {"dollar", -99},
                           {"neg", -5},         {"int32over", -99}, {"int32least", INT32_MIN},
                           {"int32under", -99}, {"plus", 5},        {"minuszero", 0},
                           {"zeros", 42},       {"sign", -99},      {"twosigns", -99},
                           {"inner", -99},      {"arabic", -99},    {"float", -99},
                           {"blank", -99},      {"absent", -99},    {"true", -99}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.expected, ini.ReadInteger("V", c.key, -99));
  }
  EXPECT_TRUE(ini.ReadBool("v", "seven", false));
  EXPECT_FALSE(ini.ReadBool("v", "zero", true));
  EXPECT_FALSE(ini.ReadBool("v", "true", false));
  EXPECT_TRUE(ini.ReadBool("v", "true", true));
  EXPECT_TRUE(ini.ReadBool("v", "absent", true));

  struct Int64Case {
    const char *key;
    qint64 expected;
  };
  for (const Int64Case &c : {Int64Case{"i64", 77},
                             {"neg", -5},
                             {"big", 9223372036854775807LL},
                             {"over", 77},
                             {"least", INT64_MIN},
                             {"under", 77},
                             {"plus", 5},
                             {"minuszero", 0},
                             {"zeros", 42},
                             {"sign", 77},
                             {"twosigns", 77},
                             {"inner", 77},
                             {"arabic", 77},
                             {"float", 77},
                             {"blank", 77},
                             {"absent", 77},
                             {"hex", 77},
                             {"spaced", 77}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.expected, ini.ReadInt64("v", c.key, 77));
  }
  EXPECT_EQ("\" 42 \"", ini.ReadString("v", "spaced", ""));
  EXPECT_EQ("default", ini.ReadString("v", "absent", "default"));
  EXPECT_EQ("", ini.ReadString("v", "blank", "default"));
}

TEST_F(IniFileTest, Int64ValueWithBlanksAroundIsTrimmed) {
  TMemIniFile ini(tree.path("x.ini"));
  ini.WriteString("s", "k", " 42 ");
  EXPECT_EQ(42, ini.ReadInt64("s", "k", 0));
  ini.WriteString("s", "k", "  ");
  EXPECT_EQ(8, ini.ReadInt64("s", "k", 8));
}

TEST_F(IniFileTest, ISO8601WriteAndRead) {
  TMemIniFile ini(tree.path("dates.ini"));
  const TDateTime when = DateTimeValue::EncodeDateTime(2023, 9, 17, 15, 52, 31, 0);
  ini.WriteISO8061("d", "when", when);
  EXPECT_EQ("2023-09-17T15:52:31.000Z", ini.ReadString("d", "when", ""));
  EXPECT_EQ(when, ini.ReadISO8601("d", "when", 5));
  const TDateTime withMs = DateTimeValue::EncodeDateTime(2024, 2, 29, 23, 59, 59, 999);
  ini.WriteISO8061("d", "ms", withMs);
  EXPECT_EQ("2024-02-29T23:59:59.999Z", ini.ReadString("d", "ms", ""));
  EXPECT_EQ(withMs, ini.ReadISO8601("d", "ms", 0));

  struct Case {
    const char *text;
    TDateTime expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"", 0},
      {"44000", 0},
      {"junk", 0},
      {"2023-13-01T00:00:00.000Z", 0},
      {"2023-09-17T17:52:31.000+02:00", when},
      {"2023-09-17T13:52:31.000-0200", when},
      {"2023-09-17T15:52:31Z", when},
      {"  2023-09-17T15:52:31.000Z  ", when},
      {"2023-09-17T15:52:31", when},
      {"2023-09-17", DateTimeValue::EncodeDate(2023, 9, 17)},
      {"2023-01-01T01:00:00+02:00", DateTimeValue::EncodeDateTime(2022, 12, 31, 23, 0, 0)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    ini.WriteString("d", "t", c.text);
    EXPECT_EQ(c.expected, ini.ReadISO8601("d", "t", 123));
  }
  EXPECT_EQ(0, ini.ReadISO8601("d", "absent", 123));
}

// The form the program writes is read by hand; the same text behind a blank
// takes the general reading, and both must agree, valid or not.
TEST(ISO8601Test, TheWrittenFormReadsAsTheGeneralFormReadsIt) {
  const char *const texts[] = {
      "2023-09-17T15:52:31.000Z", "2024-02-29T23:59:59.999Z", "0001-01-01T00:00:00.001Z",
      "9999-12-31T23:59:59.500Z", "2023-02-29T10:00:00.000Z", "2023-02-30T10:00:00.000Z",
      "2023-00-10T10:00:00.000Z", "2023-09-17T24:00:00.000Z", "2023-09-17T24:00:01.000Z",
      "2023-09-17T23:60:00.000Z", "2023-09-17T23:59:60.000Z", "2023-09-17T15:52:31.000z",
      "2023-09-17 15:52:31.000Z", "2023-09-17T15:52:31,250Z",
  };
  for (const char *text : texts) {
    SCOPED_TRACE(text);
    TDateTime exact = -1;
    TDateTime general = -1;
    const bool exactRead = TryISO8601ToDate(QString::fromLatin1(text), exact);
    const bool generalRead =
        TryISO8601ToDate(QLatin1Char(' ') + QString::fromLatin1(text), general);
    EXPECT_EQ(generalRead, exactRead);
    if (generalRead) {
      EXPECT_EQ(general, exact);
    }
  }
  TDateTime value = 0;
  ASSERT_TRUE(TryISO8601ToDate(QStringLiteral("2024-02-29T23:59:59.999Z"), value));
  EXPECT_EQ(DateTimeValue::EncodeDateTime(2024, 2, 29, 23, 59, 59, 999), value);
  EXPECT_FALSE(TryISO8601ToDate(QStringLiteral("2023-02-30T10:00:00.000Z"), value));
}

TEST_F(IniFileTest, ReadOnlyStoreNeverWrites) {
  const QByteArray original = "[s]\r\nk=old\r\nother=1\r\n";
  const QString path = tree.file("ro/store.dat", original);
  {
    TMemIniFile ini(path, true);
    ini.WriteString("s", "k", "new");
    ini.WriteBool("s", "b", true);
    EXPECT_EQ("old", ini.ReadString("s", "k", ""));
    EXPECT_FALSE(ini.ValueExists("s", "b"));
    EXPECT_FALSE(ini.Modified());
    // Deletions act in memory, and still nothing is saved.
    ini.DeleteKey("s", "other");
    EXPECT_FALSE(ini.ValueExists("s", "other"));
    EXPECT_TRUE(ini.Modified());
    EXPECT_FALSE(ini.UpdateFile());
    ini.EraseSection("s");
    EXPECT_FALSE(ini.SectionExists("s"));
  }
  EXPECT_EQ(original, tree.read("ro/store.dat"));
  {
    // A read-only store of a missing file creates neither file nor folder.
    TMemIniFile ini(tree.path("nothing/here.dat"), true);
    ini.EraseSection("x");
  }
  EXPECT_FALSE(tree.exists("nothing"));
}

TEST_F(IniFileTest, SavesOnlyWhenModifiedAndWhenDestroyed) {
  const QString path = tree.file("s.dat", "[s]\nk=1\n");
  {
    TMemIniFile ini(path);
    EXPECT_FALSE(ini.UpdateFile());
    EXPECT_EQ("[s]\nk=1\n", tree.read("s.dat"));
    ini.WriteString("s", "k", "2");
  }
  EXPECT_EQ(kBom + "[s]\r\nk=2\r\n\r\n", tree.read("s.dat"));
}

TEST_F(IniFileTest, DeletedFolderIsRecreatedAndNamesMatchWithoutCase) {
  const QString path = tree.file("deep/folder/store.dat", "[Profile One]\r\nSource=/data\r\n");
  TMemIniFile ini(path);
  EXPECT_EQ("/data", ini.ReadString("profile one", "SOURCE", ""));
  EXPECT_TRUE(ini.SectionExists("PROFILE ONE"));
  EXPECT_TRUE(ini.ValueExists("Profile one", "source"));
  ini.WriteString("PROFILE ONE", "source", "/other");
  ASSERT_TRUE(QDir(tree.path("deep")).removeRecursively());
  EXPECT_TRUE(ini.UpdateFile());
  EXPECT_EQ(kBom + "[Profile One]\r\nSource=/other\r\n\r\n", tree.read("deep/folder/store.dat"));
}

TEST_F(IniFileTest, ReadingRulesOfHandEditedFiles) {
  const QString path = tree.file("hand.ini", "orphan=1\n"
                                             "; comment\r\n"
                                             "  [ First ]  \r\n"
                                             "  key  =  value with = sign  \r"
                                             "\r\n"
                                             "no separator line\n"
                                             "dup=one\n"
                                             "DUP=two\n"
                                             "[second]\n"
                                             "a=1\n"
                                             "[FIRST]\n"
                                             "late=yes\n");
  TMemIniFile ini(path);
  EXPECT_EQ(QStringList({"First", "second"}), ini.ReadSections());
  EXPECT_EQ("value with = sign", ini.ReadString("first", "key", ""));
  EXPECT_EQ("one", ini.ReadString("first", "dup", ""));
  EXPECT_EQ("yes", ini.ReadString("first", "late", ""));
  EXPECT_EQ(QStringList({"key", "dup", "DUP", "late"}), ini.ReadSection("First"));
  EXPECT_EQ(
      QStringList({"key=value with = sign", "no separator line", "dup=one", "DUP=two", "late=yes"}),
      ini.ReadSectionValues("first"));
  EXPECT_FALSE(ini.ValueExists("first", "no separator line"));
  EXPECT_TRUE(ini.ReadSection("missing").isEmpty());
  ini.DeleteKey("first", "dup");
  EXPECT_EQ("two", ini.ReadString("first", "dup", ""));
}

TEST_F(IniFileTest, CopySectionReplacesDestinationInSourceOrder) {
  TMemIniFile source(tree.path("a.ini"));
  source.WriteString("src", "z", "1");
  source.WriteString("src", "a", "2");
  TMemIniFile dest(tree.path("b.ini"));
  dest.WriteString("dst", "old", "gone");
  source.CopySection(dest, "SRC", "dst");
  EXPECT_EQ(QStringList({"z=1", "a=2"}), dest.ReadSectionValues("dst"));
  // Into the same store, under a new name.
  source.CopySection(source, "src", "copy");
  EXPECT_EQ(QStringList({"z=1", "a=2"}), source.ReadSectionValues("copy"));
  // A read-only destination: the erase acts in memory, the writes do not.
  TMemIniFile ro(tree.path("c.ini"), true);
  source.CopySection(ro, "src", "dst");
  EXPECT_FALSE(ro.SectionExists("dst"));
}

TEST_F(IniFileTest, FailedSaveKeepsOldFileAndWritesOneExceptionLine) {
  const QString path = tree.file("keep.dat", "[s]\r\nk=old\r\n");
  TMemIniFile ini(path);
  ini.WriteString("s", "k", QString(5000, 'n'));
  const testsupport::TSwitchScope<platform::SetAtomicWriteFaultAfter> fault(100, -1);
  const bool written = ini.UpdateFile();
  EXPECT_FALSE(written);
  EXPECT_FALSE(ini.Modified());
  EXPECT_EQ("[s]\r\nk=old\r\n", tree.read("keep.dat"));
  const QByteArray log = ExceptionsLog();
  EXPECT_EQ(0, log.count("\r\n")) << log.toStdString();
  EXPECT_TRUE(log.contains("keep.dat")) << log.toStdString();
  EXPECT_TRUE(log.contains("last error:  #28")) << log.toStdString();
}

TEST_F(IniFileTest, NameWithoutSeparatorLiesInProgramFolder) {
  {
    TMemIniFile ini("bare.ini");
    EXPECT_EQ(tree.path("program/bare.ini"), ini.FileName());
    ini.WriteString("s", "k", "v");
  }
  EXPECT_TRUE(tree.exists("program/bare.ini"));
  TMemIniFile unbound("   ");
  unbound.WriteString("s", "k", "v");
  EXPECT_EQ("v", unbound.ReadString("s", "k", ""));
  EXPECT_FALSE(unbound.UpdateFile());
}

// Text written into the store never leaves its line: a name or value with a
// line break would otherwise add sections and keys of its own at the next load.
// Every other character, a control character too, is read back as written,
// in the program's own UTF-8 and in a legacy file's code page where it has
// the character (U+0081 is the byte 0x81 there): a name is never another.
TEST_F(IniFileTest, LineBreaksAreWrittenAsBlanksAndEveryOtherCharacterStays) {
  const QString controls = QString("a\tb\x01"
                                   "c\x7f"
                                   "d") +
                           QChar(0x85) + "e" + QChar(0x2028) + "f" + QChar(0x9F);
  const QString c1Name = QString("Ctl") + QChar(0x81) + "Name";
  const QString c1Folder = QString("/data/a") + QChar(0x81) + "b/";
  const struct {
    QString Section, Key, Value;
    QString SectionRead, KeyRead, ValueRead;
  } cases[] = {
      {"A\nB", "k", "v", "A B", "k", "v"},
      {"x]\n[y", "k", "v", "x] [y", "k", "v"},
      {"s", "k", "one\r\n[s]\r\ncopymode=_Mirroring", "s", "k", "one  [s]  copymode=_Mirroring"},
      {"s", "k\nx", "v", "s", "k x", "v"},
      {"s", "k", controls, "s", "k", controls},
      {c1Name, "sourcedir", c1Folder, c1Name, "sourcedir", c1Folder},
  };
  for (const TEncoding encoding : {TEncoding::UTF8, TEncoding::ANSI}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.Value.toStdString());
      const QString path = tree.path("lines.ini");
      // A legacy file's code page is kept while it holds every character.
      tree.file("lines.ini", encoding == TEncoding::ANSI ? "[legacy]\r\nk=B\xFC"
                                                           "cher\r\n"
                                                         : "");
      {
        TMemIniFile ini(path);
        ASSERT_EQ(encoding, ini.Encoding());
        ini.EraseSection("legacy");
        ini.WriteString(c.Section, c.Key, c.Value);
        ini.WriteString(c.Section, "after", "1");
        ASSERT_TRUE(ini.UpdateFile());
      }
      TMemIniFile back(path, true);
      EXPECT_EQ(QStringList{c.SectionRead}, back.ReadSections()) << c.Section.toStdString();
      EXPECT_EQ(QStringList({c.KeyRead, "after"}), back.ReadSection(c.SectionRead))
          << c.Key.toStdString();
      EXPECT_EQ(c.ValueRead, back.ReadString(c.SectionRead, c.KeyRead, "?"));
    }
  }
  EXPECT_TRUE(IniTextHasLineBreaks("A\nB"));
  EXPECT_TRUE(IniTextHasLineBreaks("A\rB"));
  EXPECT_FALSE(IniTextHasLineBreaks("A\tB"));
  EXPECT_FALSE(IniTextHasLineBreaks(QString("A") + QChar(0x81) + "B"));
  EXPECT_FALSE(IniTextHasLineBreaks(QString::fromUtf8("Fotos \u00dcbersee")));
}

TEST_F(IniFileTest, UnreadableFileRaises) {
  tree.folder("adir.ini");
  EXPECT_THROW(TMemIniFile(tree.path("adir.ini")), EFileError);
}

// A file that cannot be read is reported with the system's own reason, the
// same for every whole-file read.
TEST_F(IniFileTest, UnreadableFilesReportTheRealError) {
  tree.folder("adir.ini");
  ASSERT_EQ(0, ::symlink("loop.ini", QFile::encodeName(tree.path("loop.ini")).constData()));
  tree.file("locked.ini", "[s]\r\n");
  ::chmod(QFile::encodeName(tree.path("locked.ini")).constData(), 0);
  struct Case {
    const char *Name;
    int Error;
  };
  std::vector<Case> cases{{"adir.ini", EISDIR}, {"loop.ini", ELOOP}};
  // Root reads a file without permission bits.
  if (::geteuid() != 0)
    cases.push_back({"locked.ini", EACCES});
  for (const Case &c : cases) {
    const QString path = tree.path(c.Name);
    const QString reason = platform::SystemErrorText(c.Error);
    for (int reader = 0; reader < 2; ++reader) {
      platform::SetLastError(0);
      try {
        if (reader == 0)
          TMemIniFile ini(path, true);
        else
          TFilesUtils::ReadTextFromFile(path);
        ADD_FAILURE() << c.Name << " was read";
      } catch (const EFileError &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(reason)) << c.Name << ": " << e.what();
      }
      EXPECT_EQ(c.Error, platform::LastError()) << c.Name << " reader " << reader;
    }
  }
}

TEST_F(IniFileTest, LegacyFileEndingInAccentedLetterIsReadAsAnsi) {
  // The UTF-8 scan lets the cut-off E4 at the end pass; the letter must not
  // turn into a replacement character.
  const QString path = tree.file("end.ini", "[s]\r\nk=B\xe4");
  TMemIniFile ini(path);
  EXPECT_EQ(TEncoding::ANSI, ini.Encoding());
  EXPECT_EQ(QString::fromUtf8("B\u00e4"), ini.ReadString("s", "k", ""));
}

// A value naming a folder whose name is not UTF-8 keeps its bytes through a
// load of the program's own file (UTF-8 after its mark, only such values do
// not decode) and a save into another store (as the profiles are saved),
// which writes them as they are, and through the load of what was written.
// A file without the mark that is not UTF-8 is a legacy one: every value is
// Windows-1252, its folders too ("caf\xE9" is the folder "caf\u00e9"), and a
// save writes that text in UTF-8.
TEST_F(IniFileTest, ValuesNamingFoldersKeepTheirBytesOnlyInTheProgramsOwnFiles) {
  const QByteArray source = "/data/caf\xE9/";
  const QByteArray destination = "/backup/M\xFCller/x\xC3";
  const struct {
    const char *Name;
    QByteArray Head;
    QByteArray Note;
    TEncoding Read;
    QString NoteRead;
    QByteArray SourceName; // the name's bytes as read
    QByteArray DestinationName;
  } cases[] = {
      {"the program's own file: a mark, UTF-8 beside them", kBom, "Caf\xC3\xA9 notes",
       TEncoding::UTF8, QString::fromUtf8("Caf\u00e9 notes"), source, destination},
      {"a legacy file: a letter of the code page beside them", "", "Caf\xE9 notes", TEncoding::ANSI,
       QString::fromUtf8("Caf\u00e9 notes"), "/data/caf\xC3\xA9/",
       "/backup/M\xC3\xBCller/x\xC3\x83"},
      {"no mark: UTF-8 beside them is a legacy file too", "", "Caf\xC3\xA9 notes", TEncoding::ANSI,
       QString::fromUtf8("Caf\u00c3\u00a9 notes"), "/data/caf\xC3\xA9/",
       "/backup/M\xC3\xBCller/x\xC3\x83"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path =
        tree.file("names.ini", c.Head + "[P]\r\nnote=" + c.Note + "\r\nsource=" + source +
                                   "\r\ntarget = " + destination + "\r\n");
    TMemIniFile read(path, true);
    EXPECT_EQ(c.Read, read.Encoding());
    EXPECT_EQ(c.NoteRead, read.ReadString("P", "note", ""));
    const QString sourceName = read.ReadString("P", "source", "");
    const QString destinationName = read.ReadString("P", "target", "");
    EXPECT_EQ(c.SourceName, StringToRawName(sourceName));
    EXPECT_EQ(c.DestinationName, StringToRawName(destinationName));

    TMemIniFile written{QString()};
    written.WriteString("P", "note", c.NoteRead);
    written.WriteString("P", "source", sourceName);
    written.WriteString("P", "target", destinationName);
    TEncoding encoding = TEncoding::UTF8;
    const QByteArray bytes = written.ToBytes(encoding);
    EXPECT_EQ(TEncoding::UTF8, encoding);
    EXPECT_EQ(kBom + "[P]\r\nnote=" + c.NoteRead.toUtf8() + "\r\nsource=" + c.SourceName +
                  "\r\ntarget=" + c.DestinationName + "\r\n\r\n",
              bytes);
    TMemIniFile again(tree.file("again.ini", bytes), true);
    EXPECT_EQ(TEncoding::UTF8, again.Encoding());
    EXPECT_EQ(c.NoteRead, again.ReadString("P", "note", ""));
    EXPECT_EQ(sourceName, again.ReadString("P", "source", ""));
    EXPECT_EQ(destinationName, again.ReadString("P", "target", ""));
  }
}

TEST_F(IniFileTest, BomFileWithStrayLegacyByteKeepsItsFirstSection) {
  // A UTF-8 file that a legacy editor gave one Windows-1252 letter: read as
  // ANSI, its first section must survive and the bytes after the mark come
  // back unchanged when it is saved.
  const QByteArray body = "[settings]\r\nname=K\xe4se\r\nother=\xC3\xA4\r\n\r\n";
  const QString path = tree.file("settings.dat", kBom + body);
  TMemIniFile ini(path);
  EXPECT_EQ(QStringList({"settings"}), ini.ReadSections());
  EXPECT_EQ(QString::fromUtf8("K\u00e4se"), ini.ReadString("settings", "name", ""));
  ini.WriteString("settings", "name", QString::fromUtf8("K\u00e4se"));
  EXPECT_TRUE(ini.UpdateFile());
  EXPECT_EQ(body, tree.read("settings.dat"));
}

TEST_F(IniFileTest, LargeSectionsMatchWithoutCaseAfterEdits) {
  // Large sections are searched through an index; small ones directly.
  for (int count : {3, 40}) {
    SCOPED_TRACE(count);
    QByteArray text = "[\xC3\x9C"
                      "bung]\r\n";
    for (int i = 0; i < count; ++i)
      text += QByteArray("Key") + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    text += "KEY0=duplicate\r\n\xC3\x84rger=1\r\n";
    TMemIniFile ini(tree.file("large.ini", text));
    const QString section = QString::fromUtf8("\u00fcBUNG");
    EXPECT_EQ("0", ini.ReadString(section, "key0", ""));
    EXPECT_EQ(QString::number(count - 1),
              ini.ReadString(section, QStringLiteral("kEy%1").arg(count - 1), ""));
    EXPECT_EQ(1, ini.ReadInteger(section, QString::fromUtf8("\u00e4RGER"), 0));
    ini.DeleteKey(section, "KEY0");
    EXPECT_EQ("duplicate", ini.ReadString(section, "key0", ""));
    ini.WriteString(section, "NEW", "n");
    ini.WriteString(section, "new", "m");
    EXPECT_EQ("m", ini.ReadString(section, "New", ""));
    EXPECT_EQ(count + 2, ini.ReadSection(section).size());
    ini.EraseSection(section);
    EXPECT_FALSE(ini.SectionExists(QString::fromUtf8("\u00dcbung")));
  }
}

// A section copied before anything read it is handed over unparsed; what the
// copy holds, and saves, must be what the copy of the parsed section holds:
// pairs only, a name given twice in its first place with its last value,
// control characters kept, no section at all without a pair.
TEST_F(IniFileTest, CopyOfAnUnreadSectionIsTheCopyOfTheReadSection) {
  QString twenty;
  for (int i = 0; i < 20; ++i)
    twenty += QStringLiteral("k%1=%1\r\n").arg(i);
  struct Case {
    const char *name;
    QString file;
    QString copied;
  };
  const Case cases[] = {
      {"duplicates, bare lines and comments",
       "[S]\r\ndup=one\r\nno separator\r\n; note\r\nDUP=two\r\n  spaced  =  value  \r\n",
       "[S]\r\ndup=two\r\nspaced=value\r\n\r\n"},
      {"control characters", "[S]\nname\twith tab=value\twith tab\xC2\x81\n",
       "[S]\r\nname\twith tab=value\twith tab\u0081\r\n\r\n"},
      {"no pair", "[S]\r\nonly words\r\n; note\r\n[T]\r\nt=1\r\n", ""},
      {"empty", "[S]\r\n[T]\r\nt=1\r\n", ""},
      {"named twice", "[S]\r\nk=1\r\n[T]\r\nt=1\r\n[s]\r\nk=2\r\nm=3\r\n",
       "[S]\r\nk=2\r\nm=3\r\n\r\n"},
      {"large, last line repeats the first key", "[S]\r\n" + twenty + "K0=last\r\n",
       "[S]\r\n" + QString(twenty).replace("k0=0", "k0=last") + "\r\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = tree.file("copy.ini", c.file.toUtf8());
    TMemIniFile unread(path, true);
    TMemIniFile read(path, true);
    read.ReadSectionValues("S");
    TMemIniFile fromUnread{QString()};
    TMemIniFile fromRead{QString()};
    unread.CopySection(fromUnread, "S", "S");
    read.CopySection(fromRead, "S", "S");
    EXPECT_TRUE(fromUnread.Modified());
    EXPECT_EQ(c.copied, fromRead.ToText());
    EXPECT_EQ(c.copied, fromUnread.ToText());
    // Carried on once more, as the rewrite of the profile file does.
    TMemIniFile again{QString()};
    fromUnread.CopySection(again, "S", "S");
    EXPECT_EQ(c.copied, again.ToText());
    EXPECT_EQ(!c.copied.isEmpty(), again.SectionExists("s"));
  }
}

// A carried section is saved as the very text it was read from, whatever
// its line ends, comments or repeated keys, and reads as it read where it
// came from; a write gives it the writer's form, and a section without a
// pair or one already edited is copied as CopySection copies it.
TEST_F(IniFileTest, CarriedSectionsAreSavedAsRead) {
  const QString path = tree.file("carry.ini", "[Kept]\n; note\ndup=one\n bare \nDUP=two\n\n\n"
                                              "[Edited]\r\na = 1 \r\n;c\r\n"
                                              "[Empty]\r\n; only a note\r\n"
                                              "  [Last]  \r\nk=v");
  TMemIniFile read(path, true);
  TMemIniFile carried{QString()};
  for (const QString &section : read.ReadSections())
    read.CarrySection(carried, section);
  EXPECT_TRUE(carried.Modified());
  EXPECT_EQ(QStringList({"Kept", "Edited", "Last"}), carried.ReadSections());
  // Read before anything parsed them, and once parsed.
  EXPECT_EQ("one", carried.ReadString("kept", "dup", ""));
  EXPECT_EQ("1", carried.ReadString("Edited", "A", ""));
  EXPECT_EQ("d", carried.ReadString("Edited", "c", "d"));
  EXPECT_TRUE(carried.ValueExists("LAST", "k"));
  EXPECT_FALSE(carried.ValueExists("Kept", "bare"));
  EXPECT_EQ(QStringList({"dup=one", "bare", "DUP=two"}), carried.ReadSectionValues("Kept"));
  // Read (and carried once more, as the rewrite of the profile file does),
  // the text stays as read.
  TMemIniFile again{QString()};
  for (const QString &section : carried.ReadSections())
    carried.CarrySection(again, section);
  again.WriteString("edited", "b", "2");
  EXPECT_EQ("[Kept]\n; note\ndup=one\n bare \nDUP=two\n\n\n"
            "[Edited]\r\na=1\r\nb=2\r\n\r\n"
            "  [Last]  \r\nk=v\r\n",
            again.ToText());
  // A key deleted from a carried section also gives it the writer's form.
  again.DeleteKey("Kept", "dup");
  EXPECT_TRUE(again.ToText().startsWith("[Kept]\r\nbare\r\nDUP=two\r\n\r\n[Edited]"));
  // Into a store that has the section, a carry is a copy.
  TMemIniFile holder{QString()};
  holder.WriteString("Last", "old", "x");
  read.CarrySection(holder, "Last");
  EXPECT_EQ("[Last]\r\nk=v\r\n\r\n", holder.ToText());
}

// Sections are parsed on first use; editing one before the others are read
// must leave every other section as the reading rules give it.
TEST_F(IniFileTest, SectionsEditedBeforeOthersAreReadSaveAsRead) {
  const QString path = tree.file("lazy.ini", "[One]\r\na=1\r\n"
                                             "[Two]\r\n b = 2 \r\n;c\r\n"
                                             "[Three]\r\n x = y \r\nbare\r\n"
                                             "[Four]\r\nz=\r\n");
  TMemIniFile ini(path);
  ini.WriteString("TWO", "c", "3");
  ini.EraseSection("one");
  ini.DeleteKey("four", "z");
  EXPECT_TRUE(ini.UpdateFile());
  EXPECT_EQ(kBom + "[Two]\r\nb=2\r\nc=3\r\n\r\n[Three]\r\nx=y\r\nbare\r\n\r\n[Four]\r\n\r\n",
            tree.read("lazy.ini"));
  TMemIniFile again(path, true);
  EXPECT_EQ(QStringList({"Two", "Three", "Four"}), again.ReadSections());
  EXPECT_EQ("y", again.ReadString("three", "X", ""));
}

// Loading passes over the lines of sections it does not parse yet: a "["
// inside a value or a line that only begins with one must not start a
// section, and an indented section line after a lone CR must.
TEST_F(IniFileTest, SectionLinesAreFoundAmongBracketsInValues) {
  const QString path = tree.file("brackets.ini", "pre=[a]\r\nx [b]\r\n"
                                                 "[One]\r\npath=/data/[2024]/x\r\n"
                                                 "  [not a header\r\nkey=v [Two]\r\n"
                                                 "\t [Two]  \rlate=1\r\n"
                                                 "[Three]\nk=[v]\n[]");
  TMemIniFile ini(path, true);
  EXPECT_EQ(QStringList({"One", "Two", "Three", ""}), ini.ReadSections());
  EXPECT_EQ(QStringList({"path=/data/[2024]/x", "[not a header", "key=v [Two]"}),
            ini.ReadSectionValues("one"));
  EXPECT_EQ(QStringList({"late=1"}), ini.ReadSectionValues("two"));
  EXPECT_EQ("[v]", ini.ReadString("three", "k", ""));
}

// A UTF-8 file is kept as its bytes and a section decoded only when used:
// what it reads, and what its carried sections save, must be what the same
// text decoded whole gives (here the text in UTF-16, which is decoded whole),
// with or without a mark, whatever the line ends, names, comments or blanks.
TEST_F(IniFileTest, Utf8FileKeptAsBytesReadsAndSavesAsItsWholeText) {
  struct Case {
    const char *name;
    QString text;
  };
  const Case cases[] = {
      {"line ends CR LF, LF, CR", "[One]\r\nk=1\r\n[Two]\nk=2\n\n[Three]\rk=3\r"},
      {"section named twice", "[S]\r\nk=1\r\n[T]\r\nt=1\r\n[s]\r\nK=2\r\nm=3\r\n"},
      {"comments and lines before the first section",
       "lost=1\r\n; note\r\n\r\n[S]\r\n; k=no\r\n  k  =  v = w  \r\nbare\r\n"},
      {"section lines with blanks", "  [ Spaced Name ]  \r\nk=v\r\n\t[Tab]\t\r\nk=w"},
      {"characters beyond ASCII",
       QString::fromUtf8("[\u00dcbung \u20ac]\r\nN\u00e4me=wert \U0001F600\r\n"
                         "\uFEFFmark=begins with a mark\r\n[\u00c4rger]\r\nk=\u00e4\r\n")},
      {"last line without its end", "[A]\r\nk=v\r\n[B]\r\nk=w"},
  };
  const QStringList keys = {
      "k",    "K",      "t", QString::fromUtf8("N\u00c4ME"), QString::fromUtf8("\uFEFFmark"),
      "mark", "missing"};
  for (const Case &c : cases) {
    for (const bool bom : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (bom ? ", with a mark" : ", without a mark"));
      TMemIniFile bytes(tree.file("bytes.ini", (bom ? kBom : QByteArray()) + c.text.toUtf8()),
                        true);
      TMemIniFile text(tree.file("text.ini", "\xFE\xFF" + BigEndian(c.text)), true);
      EXPECT_EQ(TEncoding::UTF8, bytes.Encoding());
      const QStringList sections = text.ReadSections();
      ASSERT_EQ(sections, bytes.ReadSections());
      // Carried unread, as the profile loader keeps the sections it does not
      // list, then read from the carried text and saved.
      TMemIniFile carriedBytes{QString()};
      TMemIniFile carriedText{QString()};
      for (const QString &section : sections) {
        bytes.CarrySection(carriedBytes, section);
        text.CarrySection(carriedText, section);
      }
      for (const QString &section : sections)
        for (const QString &key : keys)
          EXPECT_EQ(carriedText.ReadString(section, key, "-"),
                    carriedBytes.ReadString(section, key, "-"))
              << section.toStdString() << " " << key.toStdString();
      TEncoding encoding = TEncoding::UTF8;
      const QByteArray saved = carriedBytes.ToBytes(encoding);
      EXPECT_EQ(kBom + carriedText.ToText().toUtf8(), saved);
      EXPECT_EQ(carriedText.ToText(), carriedBytes.ToText());
      // Parsed where they were loaded; a carried section that is written
      // takes the writer's form.
      for (const QString &section : sections)
        EXPECT_EQ(text.ReadSectionValues(section), bytes.ReadSectionValues(section));
      carriedBytes.WriteString(sections.front(), "new", "1");
      carriedText.WriteString(sections.front(), "new", "1");
      EXPECT_EQ(carriedText.ToText(), carriedBytes.ToText());
    }
  }
}

// The byte path keeps the whole-file rules: a second mark right after the
// first is dropped with it, and a file with one byte that does not decode
// (also one the UTF-8 scan lets pass, as an overlong form) is read as ANSI
// as a whole, its carried sections saved from that reading.
TEST_F(IniFileTest, Utf8FileThatDoesNotDecodeIsReadAsAnsiAsAWhole) {
  {
    TMemIniFile twice(tree.file("twice.ini", kBom + kBom + "[S]\r\nk=v"), true);
    EXPECT_EQ(QStringList({"S"}), twice.ReadSections());
    TMemIniFile carried{QString()};
    twice.CarrySection(carried, "S");
    TEncoding encoding = TEncoding::UTF8;
    EXPECT_EQ(kBom + "[S]\r\nk=v\r\n", carried.ToBytes(encoding));
  }
  struct Case {
    const char *name;
    QByteArray file;
    QString value;
  };
  const Case cases[] = {
      {"a legacy letter after a mark", kBom + "[A]\r\nk=v\r\n[B]\r\nk=K\xE4se\r\n",
       QString::fromUtf8("K\u00e4se")},
      {"an overlong form without a mark", "[A]\r\nk=v\r\n[B]\r\nk=x\xE0\x80\x80\r\n",
       QString::fromUtf8("x\u00e0\u20ac\u20ac")},
      {"an encoded surrogate after a mark", kBom + "[A]\r\nk=v\r\n[B]\r\nk=\xED\xA0\x80\r\n",
       QString::fromUtf8("\u00ed\u00a0\u20ac")},
      // Wherever the byte lies: before the first section, in a section the
      // load passes over, in a section named twice, or ending the file.
      {"a legacy letter before the first section", "x\xE4\r\n[A]\r\nk=v\r\n[B]\r\nk=w\r\n", "w"},
      {"a lead byte ending a passed line", "[A]\r\nk=\xC3\r\n[B]\r\nk=w\r\n", "w"},
      {"a legacy letter in a section named twice", "[A]\r\nk=v\r\n[B]\r\nk=w\r\n[a]\r\nj=\xE4\r\n",
       "w"},
      {"a legacy letter ending the file", "[A]\r\nk=v\r\n[B]\r\nk=w\xE4",
       QString::fromUtf8("w\u00e4")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TMemIniFile read(tree.file("stray.ini", c.file), true);
    EXPECT_EQ(TEncoding::ANSI, read.Encoding());
    TMemIniFile carried{QString()};
    read.CarrySection(carried, "B");
    EXPECT_EQ(c.value, carried.ReadString("b", "k", ""));
    TEncoding encoding = TEncoding::UTF8;
    EXPECT_EQ(kBom + "[B]\r\nk=" + c.value.toUtf8() + "\r\n", carried.ToBytes(encoding));
  }
}

// A section's name loses only the blanks and tabs at its ends: a no-break
// space, an ideographic space, U+0085 or U+2028 there is part of the name,
// in a UTF-8 file as in a legacy one, and a save writes it back.
TEST_F(IniFileTest, SectionNamesLoseOnlyBlanksAndTabsAtTheirEnds) {
  struct Case {
    const char *name;
    QByteArray file;
    QString section;
  };
  const Case cases[] = {
      {"blanks and tabs", "[ \tPlain\t ]\r\nk=v\r\n", "Plain"},
      {"a no-break space after", "[Photos\xC2\xA0]\r\nk=v\r\n", QString::fromUtf8("Photos\u00a0")},
      {"an ideographic space before", "[\xE3\x80\x80Photos]\r\nk=v\r\n",
       QString::fromUtf8("\u3000Photos")},
      {"U+0085 and U+2028", "[\xC2\x85Mail\xE2\x80\xA8]\r\nk=v\r\n",
       QString::fromUtf8("\u0085Mail\u2028")},
      {"a control character", "[\x01" "Ctl]\r\nk=v\r\n",
       QString::fromUtf8("\x01"
                         "Ctl")},
      {"a legacy no-break space", "[Sauvegarde\xA0]\r\nk=\xE9t\xE9\r\n",
       QString::fromUtf8("Sauvegarde\u00a0")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    TMemIniFile ini(tree.file("names.ini", c.file), true);
    EXPECT_EQ(QStringList{c.section}, ini.ReadSections());
    EXPECT_FALSE(ini.ReadString(c.section, "k", QString()).isEmpty());
    TEncoding encoding = TEncoding::UTF8;
    TMemIniFile copy{QString()};
    ini.CopySection(copy, c.section, c.section);
    EXPECT_TRUE(copy.ToBytes(encoding).contains("[" + c.section.toUtf8() + "]"));
  }
}

// A store that keeps twins (the profile file's) makes a second section of
// an earlier one's name (also in another case) no part of the first: every
// read and write by name reaches the first alone, the second is listed
// apart, saved where it stood as its very lines, and carried over as such.
// A store that joins them (every other file) reads both as one.
TEST_F(IniFileTest, TwinSectionsStayRecordsOfTheirOwnWhereKept) {
  const QByteArray file = "[Case Test]\r\nsourcedir=/a/\r\nguid=A\r\n"
                          "[Other]\r\nk=v\r\n"
                          "[case test]\r\n; B's own\r\nsourcedir=/b/\r\nguid=B\r\nextra=only b\r\n"
                          "[Last]\r\nk=w\r\n";
  for (const bool bytes : {true, false}) {
    SCOPED_TRACE(bytes ? "UTF-8" : "legacy");
    // A legacy letter makes the whole file legacy text.
    const QByteArray text = bytes ? file : file + "[L]\r\nk=\xE4\r\n";
    std::unique_ptr<TMemIniFile> kept = TMemIniFile::FromBytes(text, TSectionTwins::Keep);
    QStringList listed = {"Case Test", "Other", "Last"};
    if (!bytes)
      listed << "L";
    EXPECT_EQ(listed, kept->ReadSections());
    EXPECT_EQ(QStringList{"case test"}, kept->TwinSections());
    EXPECT_EQ("/a/", kept->ReadString("case test", "sourcedir", ""));
    EXPECT_EQ("", kept->ReadString("Case Test", "extra", ""));
    EXPECT_EQ(QStringList({"sourcedir", "guid"}), kept->ReadSection("Case Test"));

    TMemIniFile out{QString()};
    for (const QString &section : kept->ReadSections())
      kept->CarrySection(out, section);
    kept->CarryTwins(out);
    out.WriteString("Case Test", "sourcedir", "/a2/");
    EXPECT_EQ(QStringList{"case test"}, out.TwinSections());
    TEncoding encoding = TEncoding::UTF8;
    const QByteArray saved = out.ToBytes(encoding);
    EXPECT_TRUE(saved.contains("[Case Test]\r\nsourcedir=/a2/\r\nguid=A\r\n")) << saved.data();
    EXPECT_TRUE(saved.endsWith("[case test]\r\n; B's own\r\nsourcedir=/b/\r\nguid=B\r\n"
                               "extra=only b\r\n"))
        << saved.data();
    EXPECT_EQ(1, saved.count("guid=B"));

    std::unique_ptr<TMemIniFile> joined = TMemIniFile::FromBytes(text);
    EXPECT_TRUE(joined->TwinSections().isEmpty());
    EXPECT_EQ("only b", joined->ReadString("Case Test", "extra", ""));
  }
}
