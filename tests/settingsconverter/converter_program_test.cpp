// The built converter run out of process, as the updater starts it: copied
// into a temporary program folder with the marker "portable", a main-program
// file "kovra" carrying a chosen version and the settings folder's
// "profiles.dat"; fresh XDG folders, offscreen, under `timeout`, started from
// another current folder so only the program folder's "kovra" can count.
#include "converter_support.h"
#include "shared/ini_file.h"
#include "shared/text_encoding.h"
#include "shared/version_block.h"
#include "support/program_environment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utime.h>

namespace {

const QString kConverter = QStringLiteral(KOVRA_SETTINGS_CONVERTER_PROGRAM);

const QByteArray kOneProfile = "[Backup]\r\n"
                               "name=Backup\r\n"
                               "archivetype=7z\r\n"
                               "archivecompressmethod=cmLZMA2\r\n";

class ConverterProgram : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    ASSERT_TRUE(QDir().mkpath(Program()));
    ASSERT_TRUE(QFile::copy(kConverter, Program() + "kvsettingsconverter"));
    ASSERT_TRUE(
        QFile(Program() + "kvsettingsconverter").setPermissions(QFile::permissions(kConverter)));
    ASSERT_TRUE(WriteBytes(Program() + "portable", "\r\n"));
    ASSERT_TRUE(QDir().mkpath(Dir.filePath("elsewhere")));
  }

  QString Program() const { return Dir.filePath("program/"); }
  QString ProfilesFile() const { return Program() + "Kovra/profiles.dat"; }

  void UseMainProgramVersion(const QString &FileVersion) {
    ASSERT_TRUE(WriteBytes(Program() + "kovra", VersionBlockFile(FileVersion)));
  }

  // Runs the converter; its exit code, -1 when it did not end in time.
  int Run() {
    QProcess process;
    process.setProcessEnvironment(testsupport::ProgramEnvironment(Dir.path()));
    process.setWorkingDirectory(Dir.filePath("elsewhere"));
    process.start("timeout", {"30", Program() + "kvsettingsconverter"});
    if (!process.waitForFinished(40000))
      return -1;
    Output = process.readAllStandardError();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  }

  QTemporaryDir Dir;
  QByteArray Output;
};

TEST(ConverterProgramFile, CarriesTheSuitesVersionBlock) {
  EXPECT_FALSE(GetFileVersionValue(kConverter, "FileVersion", true).isEmpty());
  EXPECT_FALSE(GetFileVersionValue(kConverter, "Build").isEmpty());
}

// Asked how to use it, the converter prints its usage to the standard
// output and ends without converting a profile it would convert.
TEST_F(ConverterProgram, HelpPrintsTheUsageAndConvertsNothing) {
  UseMainProgramVersion("0.2023.2.36857");
  ASSERT_TRUE(WriteBytes(ProfilesFile(), kOneProfile));
  for (const char *argument : {"--help", "-help", "-h"}) {
    SCOPED_TRACE(argument);
    QProcess process;
    QProcessEnvironment env = testsupport::ProgramEnvironment(Dir.path());
    env.insert("LANG", "en_US.UTF-8");
    env.remove("LC_ALL");
    env.remove("LC_MESSAGES");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(Dir.filePath("elsewhere"));
    process.start("timeout", {"30", Program() + "kvsettingsconverter", argument});
    ASSERT_TRUE(process.waitForFinished(40000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString usage = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(usage.startsWith("Usage: kvsettingsconverter\n\nConverts ")) << usage.toStdString();
    EXPECT_EQ(ReadBytes(ProfilesFile()), kOneProfile) << "the profile was converted";
  }
}

TEST_F(ConverterProgram, ConvertsOnlyInsideTheVersionRange) {
  const struct {
    const char *Version;
    bool Converts;
  } cases[] = {
      {"0.2023.2.36856", false}, {"0.2023.2.36857", true},  {"0.2023.8.37015", true},
      {"0.2023.8.37016", false}, {"0.2023.9.37609", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Version);
    UseMainProgramVersion(c.Version);
    ASSERT_TRUE(WriteBytes(ProfilesFile(), kOneProfile));
    ASSERT_EQ(0, Run()) << Output.constData();
    if (!c.Converts) {
      EXPECT_EQ(kOneProfile, ReadBytes(ProfilesFile()));
      continue;
    }
    TMemIniFile ini(ProfilesFile(), true);
    EXPECT_EQ("m7Lzma", ini.ReadString("Backup", "archivecompressmethod7z", ""));
    EXPECT_EQ("cfmAll", ini.ReadString("Backup", "compressfilemode", ""));
    EXPECT_FALSE(ini.ValueExists("Backup", "archivecompressmethod"));
    EXPECT_FALSE(ini.ValueExists("Backup", "archivecompressmethodzip"));
    EXPECT_EQ("Backup", ini.ReadString("Backup", "name", ""));
  }
}

TEST_F(ConverterProgram, RewritesEverySectionOnceAndASecondRunChangesNothing) {
  UseMainProgramVersion("0.2023.5.37000");
  QByteArray profiles;
  const struct {
    const char *Section;
    const char *Type;
    const char *Method;
    const char *Key; // the new key; nullptr: the section stays as it is
    const char *Value;
  } cases[] = {
      {"z copy", "zip", "cmCopy", "archivecompressmethodzip", "mzCopy"},
      {"z deflate", "zip", "cmDeflate", "archivecompressmethodzip", "mzDeflate"},
      {"z deflate64", "zip", "cmDeflate64", "archivecompressmethodzip", "mzDeflate64"},
      {"z bzip2", "zip", "cmBZip2", "archivecompressmethodzip", "mzBZip2"},
      {"z lzma", "zip", "cmLZMA", "archivecompressmethodzip", "mzLZMA"},
      {"z lzma2", "zip", "cmLZMA2", "archivecompressmethodzip", "mzLZMA"},
      {"z ppmd", "zip", "cmPPMd", "archivecompressmethodzip", "mzPpmd"},
      {"s copy", "7z", "cmCopy", "archivecompressmethod7z", "m7Copy"},
      {"s deflate", "7z", "cmDeflate", "archivecompressmethod7z", "m7Deflate"},
      {"s deflate64", "7z", "cmDeflate64", "archivecompressmethod7z", "m7Deflate64"},
      {"s bzip2", "7z", "cmBZip2", "archivecompressmethod7z", "m7BZip2"},
      {"s lzma", "7z", "cmLZMA", "archivecompressmethod7z", "m7Lzma"},
      {"s lzma2", "7z", "cmLZMA2", "archivecompressmethod7z", "m7Lzma"},
      {"s ppmd", "7z", "cmPPMd", "archivecompressmethod7z", "m7Ppmd"},
      {"other type", "tar", "cmBZip2", "archivecompressmethod7z", "m7BZip2"},
      {"unknown value", "zip", "store", "archivecompressmethodzip", "store"},
      {"no type", nullptr, "cmLZMA", nullptr, nullptr},
      {"no old key", "zip", nullptr, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    profiles += QByteArray("[") + c.Section + "]\r\nname=" + c.Section + "\r\n";
    if (c.Type != nullptr)
      profiles += QByteArray("archivetype=") + c.Type + "\r\n";
    if (c.Method != nullptr)
      profiles += QByteArray("archivecompressmethod=") + c.Method + "\r\n";
  }
  ASSERT_TRUE(WriteBytes(ProfilesFile(), profiles));
  ASSERT_EQ(0, Run()) << Output.constData();

  {
    TMemIniFile ini(ProfilesFile(), true);
    EXPECT_EQ(static_cast<qsizetype>(std::size(cases)), ini.ReadSections().size());
    for (const auto &c : cases) {
      SCOPED_TRACE(c.Section);
      const QString section = QString::fromLatin1(c.Section);
      const QStringList keys = ini.ReadSection(section);
      if (c.Key == nullptr) {
        QStringList expected{"name"};
        if (c.Type != nullptr)
          expected << "archivetype";
        if (c.Method != nullptr)
          expected << "archivecompressmethod";
        EXPECT_EQ(expected, keys);
        continue;
      }
      EXPECT_EQ(QStringList({"name", "archivetype", c.Key, "compressfilemode"}), keys);
      EXPECT_EQ(QString::fromLatin1(c.Value), ini.ReadString(section, c.Key, ""));
      EXPECT_EQ("cfmAll", ini.ReadString(section, "compressfilemode", ""));
    }
  }

  // The second run finds no old key: the file is neither changed nor rewritten.
  const QByteArray converted = ReadBytes(ProfilesFile());
  struct utimbuf old = {1000000000, 1000000000};
  ASSERT_EQ(0, utime(ProfilesFile().toLocal8Bit().constData(), &old));
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_EQ(converted, ReadBytes(ProfilesFile()));
  EXPECT_EQ(1000000000, QFileInfo(ProfilesFile()).lastModified().toSecsSinceEpoch());
}

// A legacy profiles.dat (no mark, not UTF-8) is Windows-1252 throughout,
// its folders too: the conversion leaves "B\xFCcher" the folder "B\u00fccher"
// (written in a code page that holds it, or in UTF-8 after the mark), never
// the byte FC in a file marked UTF-8.
TEST_F(ConverterProgram, ALegacyFilesFolderNamesStayItsText) {
  UseMainProgramVersion("0.2023.5.37000");
  ASSERT_TRUE(WriteBytes(ProfilesFile(), kOneProfile + "sourcedir=/daten/B\xFC"
                                                       "cher/\r\n"));
  ASSERT_EQ(0, Run()) << Output.constData();
  const QByteArray written = ReadBytes(ProfilesFile());
  EXPECT_FALSE(written.startsWith("\xEF\xBB\xBF") && !written.mid(3).isValidUtf8())
      << written.toPercentEncoding("/=\r\n[]").constData();
  TMemIniFile ini(ProfilesFile(), true);
  EXPECT_EQ("m7Lzma", ini.ReadString("Backup", "archivecompressmethod7z", ""));
  EXPECT_EQ(QString::fromUtf8("/daten/B\u00fccher/"), ini.ReadString("Backup", "sourcedir", ""));
}

// A legacy file whose section names hold characters that the writer once
// turned into blanks (the byte 0x81, read as U+0081) or that trimming
// takes away (a no-break space, byte 0xA0): the keys are converted in the
// very section they were read from, and no section is added beside it.
TEST_F(ConverterProgram, KeysStayInTheSectionTheyWereReadFrom) {
  UseMainProgramVersion("0.2023.5.37000");
  const QByteArray names[] = {"Ctl\x81Name", "\xA0Spaced"};
  QByteArray profiles;
  for (const QByteArray &name : names)
    profiles += "[" + name + "]\r\nname=" + name +
                "\r\narchivetype=7z\r\narchivecompressmethod=cmBZip2\r\n";
  ASSERT_TRUE(WriteBytes(ProfilesFile(), profiles));
  ASSERT_EQ(0, Run()) << Output.constData();

  const QByteArray written = ReadBytes(ProfilesFile());
  const auto shown = [&written] { return written.toPercentEncoding("/=\r\n[]").toStdString(); };
  TMemIniFile ini(ProfilesFile(), true);
  QStringList expected;
  for (const QByteArray &name : names)
    expected << AnsiToString(name);
  EXPECT_EQ(expected, ini.ReadSections()) << shown();
  for (const QString &section : expected) {
    SCOPED_TRACE(section.toStdString());
    EXPECT_EQ(QStringList({"name", "archivetype", "archivecompressmethod7z", "compressfilemode"}),
              ini.ReadSection(section))
        << shown();
    EXPECT_EQ("m7BZip2", ini.ReadString(section, "archivecompressmethod7z", ""));
  }
}

TEST_F(ConverterProgram, WithoutAMainProgramBesideItNothingChanges) {
  ASSERT_TRUE(WriteBytes(ProfilesFile(), kOneProfile));
  // A main program in the current folder does not count.
  ASSERT_TRUE(WriteBytes(Dir.filePath("elsewhere/kovra"), VersionBlockFile("0.2023.5.37000")));
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_EQ(kOneProfile, ReadBytes(ProfilesFile()));

  // A main program without a version block.
  ASSERT_TRUE(WriteBytes(Program() + "kovra", "#!/bin/sh\n"));
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_EQ(kOneProfile, ReadBytes(ProfilesFile()));
}

// Run on a fresh account (no settings folder beside the program or in the
// user's configuration), the converter asks nothing and makes nothing;
// with the user's settings folder it converts there, still without a word.
TEST_F(ConverterProgram, AFreshAccountGetsNoQuestion) {
  ASSERT_TRUE(QFile::remove(Program() + "portable"));
  UseMainProgramVersion("0.2023.5.37000");
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_TRUE(Output.isEmpty()) << Output.constData();
  EXPECT_FALSE(QFile::exists(Program() + "Kovra"));
  EXPECT_FALSE(QFile::exists(Program() + "portable"));
  EXPECT_TRUE(QDir(Dir.filePath("env/XDG_CONFIG_HOME")).isEmpty());

  const QString userProfiles = Dir.filePath("env/XDG_CONFIG_HOME/Kovra/profiles.dat");
  ASSERT_TRUE(WriteBytes(userProfiles, kOneProfile));
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_TRUE(Output.isEmpty()) << Output.constData();
  EXPECT_EQ("m7Lzma",
            TMemIniFile(userProfiles, true).ReadString("Backup", "archivecompressmethod7z", ""));
}

// Two profiles of a legacy file whose names differ only in case: the
// converter leaves them two sections as it read them (the first converted,
// each key once, the second as it stands and said), never one section with
// every key twice. The main program runs the first, from its folder, on
// the file before the conversion and after it.
TEST_F(ConverterProgram, CaseTwinsStayTwoSectionsAndTheFirstRunsBeforeAndAfter) {
  ASSERT_TRUE(QFile::remove(Program() + "portable"));
  UseMainProgramVersion("0.2023.5.37000");
  const QString a = Dir.filePath("a/");
  const QString b = Dir.filePath("b/");
  ASSERT_TRUE(WriteBytes(a + "from-a.txt", "A"));
  ASSERT_TRUE(WriteBytes(b + "from-b.txt", "B"));
  const auto section = [](const QByteArray &Name, const QString &Source, const QString &Guid,
                          const QByteArray &Type, const QString &Destination) {
    return "[" + Name + "]\r\nguid=" + Guid.toLatin1() +
           "\r\nsourcedir=" + QFile::encodeName(Source) +
           "\r\ndestinationdir=" + QFile::encodeName(Destination) +
           "\r\ncopymode=_SimpleCopy\r\narchivetype=" + Type +
           "\r\narchivecompressmethod=cmLZMA\r\ndescription=Caf\xE9\r\n";
  };
  const auto file = [&](const QString &Destination) {
    return section("Case Test", a, "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8C0}", "zip", Destination) +
           section("case test", b, "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8C1}", "7z", Destination);
  };
  // The main program's run of "Case Test" in the settings of Folder: the
  // files its destination got.
  const auto run = [&](const QString &Folder) {
    QProcess process;
    process.setProcessEnvironment(testsupport::ProgramEnvironment(Folder));
    process.setWorkingDirectory(Dir.filePath("elsewhere"));
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start("timeout", {"300", QStringLiteral(KOVRA_MAIN_PROGRAM), "-runprofile", "Case Test",
                              "-nopreview", "-exit"});
    EXPECT_TRUE(process.waitForFinished(310000));
    EXPECT_EQ(process.exitCode(), 0);
    return QDir(Folder + "/dst").entryList(QDir::Files);
  };
  const QString before = Dir.filePath("before");
  ASSERT_TRUE(
      WriteBytes(before + "/env/XDG_CONFIG_HOME/Kovra/profiles.dat", file(before + "/dst/")));
  EXPECT_EQ(run(before), QStringList{"from-a.txt"});

  const QString profiles = Dir.filePath("env/XDG_CONFIG_HOME/Kovra/profiles.dat");
  ASSERT_TRUE(WriteBytes(profiles, file(Dir.filePath("dst/"))));
  ASSERT_EQ(0, Run()) << Output.constData();
  const QByteArray converted = ReadBytes(profiles);
  const auto shown = [&converted] { return converted.toPercentEncoding("/=\r\n[]").toStdString(); };
  EXPECT_EQ(converted.count("[Case Test]"), 1) << shown();
  EXPECT_EQ(converted.count("[case test]"), 1) << shown();
  EXPECT_EQ(converted.count("\nguid="), 2) << shown();
  EXPECT_EQ(converted.count("\nsourcedir="), 2) << shown();
  EXPECT_EQ(converted.count("\narchivetype="), 2) << shown();
  // The first is converted; the second stays as it was read.
  EXPECT_TRUE(converted.contains("archivecompressmethodzip=mzLZMA")) << shown();
  EXPECT_TRUE(converted.endsWith(section("case test", b, "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8C1}",
                                         "7z", Dir.filePath("dst/"))))
      << shown();
  EXPECT_EQ(run(Dir.path()), QStringList{"from-a.txt"});
  EXPECT_TRUE(ReadBytes(profiles).contains("sourcedir=" + QFile::encodeName(b)))
      << "the main program keeps the second section";
}

TEST_F(ConverterProgram, WithoutAProfileFileNothingIsCreated) {
  UseMainProgramVersion("0.2023.5.37000");
  ASSERT_EQ(0, Run()) << Output.constData();
  EXPECT_FALSE(QFile::exists(ProfilesFile()));
}

} // namespace
