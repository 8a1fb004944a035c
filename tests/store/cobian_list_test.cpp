// Cobian Rizero task lists: recognition and conversion into profile sections
// with list meta sections, from fixture files in UTF-16 and Windows-1252.
#include "shared/diff_enums_types.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "store/cleanup_path.h"
#include "store/cobian_list.h"
#include "support/qstring_print.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

#include <map>

namespace {

// EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value. A
// fixture that cannot be opened is therefore recorded as a failure, with its name, and the test
// goes on with an empty array.
QByteArray Fixture(const QString &Name) {
  QFile file(QStringLiteral(KOVRA_FIXTURES_DIR "/store/cobian/") + Name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Name.toStdString();
  return file.readAll();
}

using Pairs = std::map<QString, QString>;

// A map compares by key and value, so tests built on this ignore the order of the keys but fail on
// a missing, an additional or a changed one. Where the order matters, a test uses ReadSection
// instead.
Pairs SectionPairs(const TMemIniFile &Ini, const QString &Section) {
  Pairs pairs;
  for (const QString &key : Ini.ReadSection(Section))
    pairs[key] = Ini.ReadString(Section, key, QString());
  return pairs;
}

QString Key(TIniProfileSettings Setting) {
  return ProfileSettingKey(Setting);
}

// The converter works on real files, so each test gets its own folder tree. The startup state is
// shared by the process and is changed in SetUp; there is no TearDown, so putting it back rests on
// the member saved_.
class CobianListTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
  }

  // Copies a fixture into the test's folder, converts it and loads the result.
  std::unique_ptr<TMemIniFile> Convert(const QString &Name, const QByteArray &Bytes) {
    QString file = tree_.file("work/" + Name, Bytes);
    // Worked out before the call, because the converter takes the path by reference and changes it
    // to that of its output: "tasks.lst" becomes "tasks.lst.converted".
    const QString expected = file + ".converted";
    // A null pointer goes back to the caller here, so each test has to check the result with
    // ASSERT_TRUE before it reads from it.
    if (!ConvertCobianListToProfiles(file)) {
      ADD_FAILURE() << "conversion failed";
      return nullptr;
    }
    EXPECT_EQ(file, expected);
    return std::make_unique<TMemIniFile>(file, true);
  }

  // The meta section of a task's list, by its suffix.
  static QString Meta(const TMemIniFile &Ini, const QString &Section, const QString &Suffix) {
    // For the section "Documents" and the suffix "-ifl-data-source" this gives
    // "Documents-ifl-data-source-{...}{{meta}}". The GUID is not known before the conversion, so
    // it is read back from the profile's own section.
    return Section + Suffix + "-" + Ini.ReadString(Section, Key(TIniProfileSettings::guid), "") +
           "{{meta}}";
  }

  // Members are destroyed in reverse order, so saved_ goes first, while the folder tree that the
  // changed settings path points to still exists.
  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

} // namespace

// The mark "{11//" has to be the first line. Both encodings, blanks before and after it, a UTF-8
// byte order mark and a missing line end are accepted.
TEST_F(CobianListTest, RecognisesTheFirstLine) {
  EXPECT_TRUE(IsCobianListFile(tree_.file("utf16.lst", Fixture("tasks-utf16.lst"))));
  EXPECT_TRUE(IsCobianListFile(tree_.file("ansi.lst", Fixture("tasks-ansi.lst"))));
  EXPECT_TRUE(IsCobianListFile(tree_.file("blanks.lst", " \t{11//  \r\nName=x\r\n")));
  EXPECT_TRUE(IsCobianListFile(tree_.file("utf8bom.lst", "\xEF\xBB\xBF{11//\nName=x\n")));
  EXPECT_TRUE(IsCobianListFile(tree_.file("only.lst", "{11//")));

  EXPECT_FALSE(IsCobianListFile(tree_.file("other.lst", Fixture("not-cobian.lst"))));
  // An empty first line is not skipped, so a mark on the second line does not count.
  EXPECT_FALSE(IsCobianListFile(tree_.file("second.lst", "\r\n{11//\r\n")));
  EXPECT_FALSE(IsCobianListFile(tree_.file("empty.lst")));
  // A missing file and a folder are answered with false; an exception would fail the test.
  EXPECT_FALSE(IsCobianListFile(tree_.path("missing.lst")));
  EXPECT_FALSE(IsCobianListFile(tree_.folder("folder.lst")));
}

// Both sections are compared as a whole, so a key that leaks from one task into the next, such as
// "group", is noticed too.
TEST_F(CobianListTest, Utf16ListBecomesProfileSections) {
  const auto ini = Convert("tasks.lst", Fixture("tasks-utf16.lst"));
  ASSERT_TRUE(ini);
  const QString docs = "Documents";
  const QString fotos = QStringLiteral("Fotos \u00DCbersee");
  ASSERT_TRUE(ini->SectionExists(docs));
  ASSERT_TRUE(ini->SectionExists(fotos));

  Pairs d = SectionPairs(*ini, docs);
  const QString docsGuid = d["guid"];
  // The GUID is checked by its form: braces and upper-case hex digits in groups of 8, 4, 4, 4 and
  // 12. Lower-case digits would fail.
  EXPECT_TRUE(QRegularExpression("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$")
                  .match(docsGuid)
                  .hasMatch())
      << docsGuid.toStdString();
  // The GUID has no fixed expected value, so it is taken out before the exact comparison of the
  // other keys.
  d.erase("guid");
  // "Inclusions" and "Exclusions" stay in the profile section as quoted items, although their
  // entries also go into meta sections. "setup" is added by the converter. The spelling
  // "includesubdirecories" is the stored key and has to match letter for letter.
  const Pairs docsExpected{
      {"Id", "{5A0F3C2E-1111-4A2B-9C3D-000000000001}"},
      {"group", "Office"},
      {"state", "psActive"},
      {"includesubdirecories", "1"},
      {"sourcedir", "C:\\Users\\Ann\\Documents\\"},
      {"destinationdir", "E:\\Rizero\\Documents\\"},
      {"copymode", "_Compress"},
      {"archiveencryptionmethod", "emAes256"},
      {"archivevolumesize", "2"},
      {"profilepriority", "2"},
      {"resetarchivebit", "1"},
      {"deleteemptyfoldersfromdest", "1"},
      {"Type", "1"},
      {"Inclusions", "\"1,C:\\Users\\Ann\\Documents\\Reports,0,0\",\"2,*.docx,0,0\""},
      {"Exclusions", "\"2,*.tmp,0,0\""},
      {"setup", "1"},
  };
  EXPECT_EQ(d, docsExpected);

  Pairs f = SectionPairs(*ini, fotos);
  EXPECT_NE(f["guid"], docsGuid);
  f.erase("guid");
  // An empty "Inclusions" line stays as a key with an empty value. It is not dropped, although it
  // leads to no include list.
  const Pairs fotosExpected{
      {"sourcedir", "D:\\Fotos\\"},
      {"state", "psActive"},
      {"includesubdirecories", "0"},
      {"copymode", "_SimpleCopy"},
      {"archiveencryptionmethod", "emAes256"},
      {"archivevolumesize", "700"},
      {"profilepriority", "1"},
      {"resetarchivebit", "0"},
      {"deleteemptyfoldersfromdest", "0"},
      {"destinationdir", "\\\\nas\\share\\fotos\\"},
      {"Exclusions", "\"1,D:\\Fotos\\Cache,0,0\",\"2,Thumbs.db,0,0\""},
      {"Inclusions", ""},
      {"setup", "1"},
  };
  EXPECT_EQ(f, fotosExpected) << "keys written before the name stay with their task";
}

TEST_F(CobianListTest, InclusionsBecomeIncludeListsAndExclusionsExcludeLists) {
  const auto ini = Convert("tasks.lst", Fixture("tasks-utf16.lst"));
  ASSERT_TRUE(ini);
  const QString docs = "Documents";
  // Key 0 holds the list's file name and the entries start at 1. The source folder is cut from a
  // path, so "C:\Users\Ann\Documents\Reports" becomes "\Reports", while the pattern "*.docx" goes
  // over unchanged.
  const Pairs include{{"0", "0.ifl"}, {"1", "\\Reports"}, {"2", "*.docx"}};
  const Pairs exclude{{"0", "1.efl"}, {"1", "*.tmp"}};
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, docs, "-ifl-data-source")), include);
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, docs, "-efl-data-source")), exclude);
  // The destination lists carry the same entries as the source lists; they differ in the file name
  // under key 0.
  Pairs includeDest = include;
  includeDest["0"] = "0-destination.ifl";
  Pairs excludeDest = exclude;
  excludeDest["0"] = "1-destination.efl";
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, docs, "-ifl-data-destination")), includeDest);
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, docs, "-efl-data-destination")), excludeDest);

  // No inclusions: no include meta sections; the profile keeps "all data".
  const QString fotos = QStringLiteral("Fotos \u00DCbersee");
  EXPECT_FALSE(ini->SectionExists(Meta(*ini, fotos, "-ifl-data-source")));
  EXPECT_FALSE(ini->SectionExists(Meta(*ini, fotos, "-ifl-data-destination")));
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, fotos, "-efl-data-source")),
            (Pairs{{"0", "1.efl"}, {"1", "\\Cache"}, {"2", "Thumbs.db"}}));
  // Both the literal key and the one from the settings table have to be absent, in the profile
  // with an include list as well as in the one without.
  for (const QString &section : {docs, fotos}) {
    EXPECT_FALSE(ini->ValueExists(section, "datatypeall"));
    EXPECT_FALSE(ini->ValueExists(section, Key(TIniProfileSettings::datatypeallsource)));
  }
  // Two profiles, four list sections for "Documents" and two exclude sections for the other task
  // make eight. A stray section would fail here.
  EXPECT_EQ(ini->ReadSections().size(), 2 + 4 + 2);
}

TEST_F(CobianListTest, AnsiListNamesAndPaths) {
  const auto ini = Convert("tasks.lst", Fixture("tasks-ansi.lst"));
  ASSERT_TRUE(ini);
  const QString buecher = QStringLiteral("B\u00FCcher");
  const QString copy = QStringLiteral("b\u00FCcher (copy 1)");
  const QString spiele = QStringLiteral("Spiele Alt");
  QStringList profiles;
  // Names that end in "{{meta}}" belong to lists, so what is left are the profiles, in file order.
  // The second name differs from the first only in case and therefore gets " (copy 1)".
  for (const QString &s : ini->ReadSections())
    if (!s.endsWith("{{meta}}"))
      profiles.append(s);
  EXPECT_EQ(profiles, QStringList({buecher, copy, spiele}));

  const Pairs b{
      {"group", QStringLiteral("H\u00E4user")},
      {"state", "psActive"},
      {"sourcedir", QStringLiteral("C:\\B\u00FCcher\\")},
      {"destinationdir", "E:\\Sicherung\\"},
      {"archivevolumesize", "0"},
      {"profilepriority", "1"},
      {"copymode", "_SimpleCopy"},
      {"Inclusions", QStringLiteral("\"1,C:\\B\u00FCcher\\Romane,0,0\"")},
      {"Exclusions", ""},
      {"setup", "1"},
  };
  Pairs got = SectionPairs(*ini, buecher);
  got.erase("guid");
  EXPECT_EQ(got, b);
  // A line without "=" gives no key, as the exact comparison above shows, so its survival can only
  // be seen in the raw bytes of the output.
  QFile raw(ini->FileName());
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_TRUE(raw.readAll().contains("\r\nfree text without a key\r\n"));
  EXPECT_EQ(SectionPairs(*ini, Meta(*ini, buecher, "-ifl-data-source")),
            (Pairs{{"0", "0.ifl"}, {"1", "\\Romane"}}));

  EXPECT_EQ(ini->ReadString(copy, "sourcedir", ""), "C:\\Andere\\");
  EXPECT_EQ(ini->ReadString(copy, "archivevolumesize", ""), "0");
  EXPECT_EQ(ini->ReadString(spiele, "sourcedir", ""), "C:\\Spiele\\")
      << "of several quoted items the first path";

  // A Windows path is kept as written; as a Linux path it has no usable form,
  // so the profile shows it invalid until the user corrects it.
  EXPECT_EQ(TCleanupPathFunctions::CleanupPath(ini->ReadString(buecher, "sourcedir", ""), 1), "");
}

TEST_F(CobianListTest, ValueTable) {
  struct Case {
    const char *line;
    const char *key;
    const char *value;
  };
  // Sizes from 1000 on are divided by 1000 without the remainder, so 2500 gives 2, while 999 stays
  // 999; negative and unreadable sizes give 0. Key names match in any case and with blanks around
  // them, but the value "true" must be lower case: "True" gives 0. A line is split at its first
  // "=", so "Group=  A = B " gives "A = B". The prefix "1, is removed even without a closing
  // quote, whereas "12, is left in place.
  const Case cases[] = {
      {"Custom size=2500", "archivevolumesize", "2"},
      {"Custom size=1000", "archivevolumesize", "1"},
      {"Custom size=999", "archivevolumesize", "999"},
      {"Custom size=700", "archivevolumesize", "700"},
      {"Custom size=-5", "archivevolumesize", "0"},
      {"Custom size=abc", "archivevolumesize", "0"},
      {"Priority=1", "profilepriority", "2"},
      {"Priority=0", "profilepriority", "1"},
      {"Priority=x", "profilepriority", "1"},
      {"Enabled=false", "state", "psActive"},
      {"Include subdirectories=True", "includesubdirecories", "0"},
      {"  INCLUDE SUBDIRECTORIES =  true ", "includesubdirecories", "1"},
      {"Compression=2", "copymode", "_SimpleCopy"},
      {"Encryption=1", "archiveencryptionmethod", "emAes256"},
      {"Group=  A = B ", "group", "A = B"},
      {"Source=C:\\Plain\\", "sourcedir", "C:\\Plain\\"},
      {"Source=\"1,C:\\Open", "sourcedir", "C:\\Open"},
      {"Destination=\"12,C:\\x\\\"", "destinationdir", "\"12,C:\\x\\\""},
  };
  QByteArray list;
  // The number is filled in first. It consists of digits alone, so it cannot bring in a new place
  // marker that the second arg would then replace.
  for (size_t i = 0; i < std::size(cases); ++i)
    list +=
        QStringLiteral("{11//\r\nName=T%1\r\n%2\r\n//11}\r\n").arg(i).arg(cases[i].line).toUtf8();
  const auto ini = Convert("table.lst", list);
  ASSERT_TRUE(ini);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(ini->ReadString(QStringLiteral("T%1").arg(i), cases[i].key, "<none>"),
              QString::fromUtf8(cases[i].value))
        << cases[i].line;
}

// The source folder is cut from the list entries with its trailing separator
// only, whichever separator the folder uses: the entry keeps its leading one.
TEST_F(CobianListTest, ListEntriesKeepTheirLeadingSeparator) {
  // The third source has no trailing separator and must give the same result as the first. Cutting
  // the whole "/tmp/kv/src/" from "/tmp/kv/src/keep" would leave "keep", without the separator the
  // entry needs.
  const struct {
    const char *Source;
    const char *Inclusion;
    const char *Expected;
  } cases[] = {
      {"/tmp/kv/src/", "/tmp/kv/src/keep", "/keep"},
      {"C:\\Data\\", "C:\\Data\\Reports", "\\Reports"},
      {"/tmp/kv/src", "/tmp/kv/src/keep", "/keep"},
  };
  for (const auto &c : cases) {
    // The chain starts with a QByteArray because two plain C strings cannot be joined with "+".
    const QByteArray list = QByteArray("{11//\nName=T\nSource=\"1,") + c.Source +
                            "\"\nInclusions=\"1," + c.Inclusion + ",0,0\"\n//11}\n";
    // The file name is the same in each round, so the output of one round also has to replace that
    // of the round before.
    const auto ini = Convert("sep.lst", list);
    ASSERT_TRUE(ini);
    EXPECT_EQ(SectionPairs(*ini, Meta(*ini, "T", "-ifl-data-source")),
              (Pairs{{"0", "0.ifl"}, {"1", QString::fromUtf8(c.Expected)}}))
        << c.Source;
  }
}

TEST_F(CobianListTest, RemovedLinesAndUnknownLines) {
  // "Comment", "Monthly", "Timer to" and the indented "Use VSC" are dropped. The lower-case
  // "comment" stays: unlike the keys in ValueTable, the names of removed lines are compared with
  // their case.
  const QByteArray list = "{11//\nName=T\nComment=x\nMonthly=1\nTimer to=1\n  Use VSC=true\n"
                          "Type=1\ncomment=kept, case counts\n   Padded = 1  \n//11}\n";
  const auto ini = Convert("t.lst", list);
  ASSERT_TRUE(ini);
  // ReadSection keeps the file order: first the lines that were kept, then "guid" and "setup",
  // which the converter appends.
  EXPECT_EQ(ini->ReadSection("T"), QStringList({"Type", "comment", "Padded", "guid", "setup"}));
  EXPECT_EQ(ini->ReadString("T", "Padded", ""), "1");
}

TEST_F(CobianListTest, TaskNamesBecomeValidDistinctSections) {
  // The control character inside "One Two" becomes a blank and the outer blanks go, while brackets
  // stay. "Same", "SAME" and "same" count as equal, so the later two get copy numbers 1 and 2. The
  // last two tasks have no usable name and give a single section, named after the list file
  // "mylist.lst" without its extension.
  const QByteArray list =
      "{11//\nName=\tOne\x01Two \n//11}\n"
      "{11//\nName=[Br]ackets]\n//11}\n"
      "{11//\nName=Same\n//11}\n{11//\nName=SAME\n//11}\n{11//\nName=same\n//11}\n"
      "{11//\nName=\x02\n//11}\n"
      "{11//\nSource=C:\\NoName\\\n//11}\n";
  const auto ini = Convert("mylist.lst", list);
  ASSERT_TRUE(ini);
  QStringList profiles;
  for (const QString &s : ini->ReadSections())
    if (!s.endsWith("{{meta}}"))
      profiles.append(s);
  EXPECT_EQ(profiles, QStringList({"One Two", "[Br]ackets]", "Same", "SAME (copy 1)",
                                   "same (copy 2)", "mylist"}));
  // A set drops duplicates, so the sizes agree only when no two profiles share a GUID.
  QSet<QString> guids;
  for (const QString &s : profiles)
    guids.insert(ini->ReadString(s, "guid", ""));
  EXPECT_EQ(guids.size(), profiles.size());
}

TEST_F(CobianListTest, EmptyListAndReplacedOutput) {
  // An output from an earlier run is put in place first; if the conversion appended to it or left
  // it alone, the section "Stale" would show up.
  tree_.file("work/empty.lst.converted", "[Stale]\r\nsetup=1\r\n");
  // IsCobianListFile answers false for an empty file, yet the conversion itself accepts one and
  // gives an ini without sections.
  const auto ini = Convert("empty.lst", QByteArray());
  ASSERT_TRUE(ini);
  EXPECT_TRUE(ini->ReadSections().isEmpty());

  // On failure the path argument must keep its value, since the caller would otherwise go on with
  // an output that does not exist.
  QString missing = tree_.path("work/missing.lst");
  EXPECT_FALSE(ConvertCobianListToProfiles(missing));
  EXPECT_EQ(missing, tree_.path("work/missing.lst"));
  EXPECT_FALSE(tree_.exists("work/missing.lst.converted"));
}
