// The converter's parts in process: the version number and its range, the
// method rewrite checked against what the profile reader makes of it, the
// section list, and the start-up run with its questions answered here.
#include "settingsconverter/settings_converter.h"

#include "converter_support.h"
#include "shared/diff_enums_types.h"
#include "shared/ini_file.h"
#include "shared/startup_state.h"
#include "startup/startup_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ConverterVersion, NumberFromVersionText) {
  const struct {
    const char *Version;
    qint64 Number;
  } cases[] = {
      {"0.2023.9.37609", 20230937609},  // one-digit month padded
      {"0.2023.2.36857", 20230236857},  // lower bound
      {"0.2023.8.37015", 20230837015},  // upper bound
      {"0.2023.12.40001", 20231240001}, // two-digit month: nothing inserted
      {"1.2023.9.37609", 12023937609},  // no leading zero to drop: 11 digits stay
      {"0.2026.12.1", 2026121},         {"", 0}, {"0.2023.9.beta", 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Number, ConverterVersionNumber(QString::fromLatin1(c.Version))) << c.Version;
}

TEST(ConverterVersion, RangeIncludesBothBounds) {
  EXPECT_FALSE(IsConvertibleVersion(ConverterFirstVersion - 1));
  EXPECT_TRUE(IsConvertibleVersion(ConverterFirstVersion));
  EXPECT_TRUE(IsConvertibleVersion(ConverterLastVersion));
  EXPECT_FALSE(IsConvertibleVersion(ConverterLastVersion + 1));
  EXPECT_FALSE(IsConvertibleVersion(0));
}

TEST(ConverterVersion, ReadFromAProgramFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("kovra"), VersionBlockFile("0.2023.8.37015")));
  EXPECT_EQ(20230837015, ConverterVersionNumberOfFile(dir.filePath("kovra")));
  ASSERT_TRUE(WriteBytes(dir.filePath("plain"), "no block here"));
  EXPECT_EQ(0, ConverterVersionNumberOfFile(dir.filePath("plain")));
  EXPECT_EQ(0, ConverterVersionNumberOfFile(dir.filePath("missing")));
}

// Every old value for both archive types, compared with the member the
// profile reader maps the written text to (names match without case there).
TEST(ConverterMethods, WrittenValuesAreTheMembersTheReaderAccepts) {
  const struct {
    const char *Old;
    T7zCompressionMethod SevenZip;
    TZipCompressionMethod Zip;
  } cases[] = {
      {"cmCopy", m7Copy, mzCopy},
      {"cmDeflate", m7Deflate, mzDeflate},
      {"cmDeflate64", m7Deflate64, mzDeflate64},
      {"cmBZip2", m7BZip2, mzBZip2},
      {"cmLZMA", m7Lzma, mzLzma},
      {"cmLZMA2", m7Lzma, mzLzma},
      {"cmPPMd", m7Ppmd, mzPpmd},
  };
  for (const auto &c : cases) {
    const QString old = QString::fromLatin1(c.Old);
    const QString sevenZip = ConvertedCompressMethod(old, "7z");
    const QString zip = ConvertedCompressMethod(old, "zip");
    EXPECT_EQ(SevenZipCompressionMethodName(c.SevenZip), sevenZip) << c.Old;
    EXPECT_EQ(NameToOrdinal<T7zCompressionMethod>(sevenZip), static_cast<int>(c.SevenZip)) << c.Old;
    EXPECT_EQ(NameToOrdinal<TZipCompressionMethod>(zip), static_cast<int>(c.Zip)) << c.Old;
  }
  EXPECT_EQ("mzPpmd", ConvertedCompressMethod("cmPPMd", "zip"));
  EXPECT_EQ("mzLZMA", ConvertedCompressMethod("cmLZMA2", "zip"));
  // Only "zip" exactly is the zip type; every other text takes the 7z names.
  EXPECT_EQ("m7Ppmd", ConvertedCompressMethod("cmPPMd", "ZIP"));
  EXPECT_EQ("m7Ppmd", ConvertedCompressMethod("cmPPMd", "tar"));
  EXPECT_EQ("archivecompressmethodzip", ConvertedCompressMethodKey("zip"));
  EXPECT_EQ("archivecompressmethod7z", ConvertedCompressMethodKey("Zip"));
  // Values holding no old value pass through; the comparison keeps case.
  EXPECT_EQ("cmlzma", ConvertedCompressMethod("cmlzma", "7z"));
  EXPECT_EQ("m7Lzma", ConvertedCompressMethod("m7Lzma", "7z"));
}

// Each name as the store holds it: one that trimming would change names
// another section.
TEST(ConverterSections, AsReadAndSortedWithoutCase) {
  TMemIniFile ini(QString(), false);
  const QString spaced = QString(QChar(0xA0)) + "spaced" + QChar(0x85);
  ini.WriteString("beta", "a", "1");
  ini.WriteString("Alpha", "a", "1");
  ini.WriteString(spaced, "a", "1");
  ini.WriteString("gamma", "a", "1");
  QStringList sections{"stale"};
  ReadProfileSections(sections, &ini);
  EXPECT_EQ(QStringList({"Alpha", "beta", "gamma", spaced}), sections);

  TMemIniFile empty(QString(), false);
  ReadProfileSections(sections, &empty);
  EXPECT_TRUE(sections.isEmpty());
}

// Without a store the settings folder's "profiles.dat" is read; in read-only
// mode that read creates nothing, not even a missing settings folder.
TEST(ConverterSections, WithoutAStoreReadsTheSettingsFoldersProfiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(WriteBytes(dir.filePath("Kovra/profiles.dat"), "[b]\r\nx=1\r\n[A]\r\nx=1\r\n"));
  const TRestoreScope saved(StartUpState());
  StartUpState().ReadOnlyMode = true;
  StartUpState().SettingsFolder = dir.filePath("Kovra/");
  QStringList sections;
  ReadProfileSections(sections);
  EXPECT_EQ(QStringList({"A", "b"}), sections);

  StartUpState().SettingsFolder = dir.filePath("missing/");
  ReadProfileSections(sections);
  EXPECT_TRUE(sections.isEmpty());
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

// The whole program body in process, with the start-up's questions answered
// by the test: the program folder holds a "Kovra/" folder but no marker, so
// the start-up asks whether to create the marker.
class ConverterStartUp : public StartUpTest {
protected:
  void SetUp() override {
    StartUpTest::SetUp();
    ASSERT_TRUE(WriteBytes(Path("program/kovra"), VersionBlockFile("0.2023.5.37000")));
    ASSERT_TRUE(QDir().mkpath(PortableFolder()));
    ASSERT_TRUE(WriteBytes(UserFolder() + "profiles.dat", Profiles));
  }
  int Run() {
    TConverterServices services = ConverterCoreServices(Path("program/kvsettingsconverter"));
    services.StartUpDialogs = &Dialogs;
    return ConverterProgramMain(services);
  }

  const QByteArray Profiles = "[one]\r\narchivetype=7z\r\narchivecompressmethod=cmLZMA2\r\n";
};

TEST_F(ConverterStartUp, CancelledStartUpConvertsNothing) {
  // The start-up texts stay English whatever the system language.
  Machine->Language = QStringLiteral("de_DE");
  Dialogs.Answers = {mrCancel};
  EXPECT_EQ(1, Run()) << "a start that stopped ends with status 1";
  ASSERT_EQ(1, Dialogs.Asked.size());
  EXPECT_EQ("Confirmation", Dialogs.Asked.first().Caption);
  EXPECT_EQ(Profiles, ReadBytes(UserFolder() + "profiles.dat"));
  EXPECT_FALSE(QFile::exists(Marker()));
}

TEST_F(ConverterStartUp, AnsweredStartUpConvertsTheChosenFolder) {
  Dialogs.Answers = {mrNo};
  EXPECT_EQ(0, Run());
  EXPECT_EQ(1, Dialogs.Asked.size());
  TMemIniFile ini(UserFolder() + "profiles.dat", false);
  EXPECT_EQ("m7Lzma", ini.ReadString("one", "archivecompressmethod7z", ""));
  EXPECT_EQ("cfmAll", ini.ReadString("one", "compressfilemode", ""));
  EXPECT_FALSE(ini.ValueExists("one", "archivecompressmethod"));
}
