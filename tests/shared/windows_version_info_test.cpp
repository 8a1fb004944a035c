// The OS identity from fixture os-release files and given uname values, and
// the Windows version-index table as a pure function.
#include "shared/windows_version_info.h"

#include <gtest/gtest.h>

namespace {

// Checks the two halves of the version code: TWindowsVersionInfo, which describes the running
// system from os-release files and uname values, and DecodeWindowsVersion, which turns Windows
// version numbers into an index and a name. The first half is fed through Sources, so its results
// do not depend on the machine, apart from the one test that uses the default constructor. The
// second half needs no system at all: each table row fills a query and compares the answer. The
// assertions here pin enumerator values at compile time, so a shifted number stops the build
// before a test can run.
static_assert(wvWinXP == 13 && wvWinVista == 17 && wvWinServer2008R2 == 21 && wvWindows7 == 22 &&
              wvWindows10 == 25);
static_assert(weVistaUnlicensed == 50 && weWindows10EnterpriseEvaluation == 85);
static_assert(pax64 == 3 && wtWinNT == 3);

// The folder macro is a string literal that the compiler joins with the next one. Whether the file
// exists is not checked, which the tests use to name a missing file.
QString Fixture(const char *Name) {
  return QStringLiteral(KOVRA_FIXTURES_DIR "/os_release/") + QLatin1String(Name);
}

// Only the files and the machine vary. The other uname values are fixed and turn up again in the
// results: system name and release as the fallback name, the release as BuildLab and the version
// text as BuildLabEx.
TOsIdentitySources Sources(const QStringList &Files, const QString &Machine) {
  TOsIdentitySources sources;
  sources.OsReleaseFiles = Files;
  sources.Uname = {QStringLiteral("Linux"), QStringLiteral("6.1.0-test-amd64"),
                   QStringLiteral("#1 SMP Debian 6.1.1-1"), Machine};
  return sources;
}

TEST(WindowsVersionInfoTest, NameFromOsReleaseOrUname) {
  struct Case {
    QStringList Files;
    const char *Machine;
    const char *FullName;
    const char *Codename;
  };
  const QString missing = Fixture("does-not-exist");
  // The expected name is the system's name followed by a blank and the architecture word:
  // name_only on i686 gives "Example OS 3.1" and "x86". The files are tried in order until one
  // yields a name, and the codename stays empty when the file used has none.
  const Case cases[] = {
      {{Fixture("debian12")}, "x86_64", "Debian GNU/Linux 12 (bookworm) x64", "bookworm"},
      {{Fixture("name_only")}, "i686", "Example OS 3.1 x86", ""},
      {{Fixture("escaped")}, "x86_64", "Quote \"Linux\" \\ Edition x64", ""},
      // The first file is missing or names nothing: the next one answers.
      {{missing, Fixture("debian12")}, "x86_64", "Debian GNU/Linux 12 (bookworm) x64", "bookworm"},
      {{Fixture("nameless"), Fixture("name_only")}, "x86_64", "Example OS 3.1 x64", ""},
      // No usable file: the kernel's name and release.
      {{missing, Fixture("nameless")}, "x86_64", "Linux 6.1.0-test-amd64 x64", ""},
      // An architecture without a word adds nothing to the name.
      {{Fixture("debian12")}, "aarch64", "Debian GNU/Linux 12 (bookworm)", "bookworm"},
  };
  for (const Case &c : cases) {
    const TWindowsVersionInfo info(Sources(c.Files, QLatin1String(c.Machine)));
    EXPECT_EQ(info.WindowsVersionsString(), QString::fromUtf8(c.FullName)) << c.FullName;
    EXPECT_EQ(info.Codename(), QLatin1String(c.Codename)) << c.FullName;
  }
}

TEST(WindowsVersionInfoTest, NeverEmptyEvenWithoutAnySource) {
  // Uname stays empty as well, so neither a file nor the kernel can supply a name.
  TOsIdentitySources sources;
  sources.OsReleaseFiles = {Fixture("does-not-exist")};
  const TWindowsVersionInfo info(sources);
  // The last resort is the bare word, without a trailing blank for the absent release and
  // architecture.
  EXPECT_EQ(info.WindowsVersionsString(), QStringLiteral("Linux"));
  EXPECT_EQ(info.ProcessorArchitecture(), paUnknown);
  EXPECT_TRUE(info.ProcessorArchitectureEx().isEmpty());
}

TEST(WindowsVersionInfoTest, ArchitectureFromMachine) {
  struct Case {
    const char *Machine;
    TProcessorArchitecture Kind;
    const char *Word;
  };
  // A machine that is not known, or is empty, gives paUnknown together with an empty word, so a
  // 64-bit aarch64 is not taken for x64.
  const Case cases[] = {{"x86_64", pax64, "x64"},    {"i386", pax86, "x86"},
                        {"i686", pax86, "x86"},      {"ia64", paIA64, "IA64"},
                        {"alpha", paAlpha, "Alpha"}, {"aarch64", paUnknown, ""},
                        {"riscv64", paUnknown, ""},  {"", paUnknown, ""}};
  for (const Case &c : cases) {
    const TWindowsVersionInfo info(Sources({Fixture("debian12")}, QLatin1String(c.Machine)));
    EXPECT_EQ(info.ProcessorArchitecture(), c.Kind) << c.Machine;
    EXPECT_EQ(info.ProcessorArchitectureEx(), QLatin1String(c.Word)) << c.Machine;
  }
}

TEST(WindowsVersionInfoTest, NewestIndexSoModernPathsRun) {
  const TWindowsVersionInfo info(Sources({Fixture("debian12")}, QStringLiteral("x86_64")));
  // The index does not follow the distribution: Debian 12 answers as Windows 10 with version 10.0,
  // so comparisons against older versions come out as "newer".
  EXPECT_EQ(info.WindowsVersion(), wvWindows10);
  // The start-up flags: newer than XP, Vista and 7, Windows 7 or newer, not older than 10.
  EXPECT_GT(info.WindowsVersion(), wvWinXP);
  EXPECT_GT(info.WindowsVersion(), wvWinVista);
  EXPECT_GT(info.WindowsVersion(), wvWinServer2008R2);
  EXPECT_GT(info.WindowsVersion(), wvWindows7);
  // Written as a negated "older than", because the index equals wvWindows10 and a "greater than"
  // would fail.
  EXPECT_FALSE(info.WindowsVersion() < wvWindows10);
  EXPECT_EQ(info.MajorVersion(), 10);
  EXPECT_EQ(info.MinorVersion(), 0);
  EXPECT_EQ(info.PlatformID(), wtWinNT);
  EXPECT_EQ(info.WindowsEdition(), weUnknown);
  EXPECT_FALSE(info.IsBeta());
  EXPECT_EQ(info.BuildLab(), QStringLiteral("6.1.0-test-amd64"));
  EXPECT_EQ(info.BuildLabEx(), QStringLiteral("#1 SMP Debian 6.1.1-1"));
}

TEST(WindowsVersionInfoTest, RunningSystemIsIdentified) {
  // Reads the real machine, so only results that hold on any supported system are checked, not a
  // particular name.
  const TWindowsVersionInfo info;
  EXPECT_FALSE(info.WindowsVersionsString().isEmpty());
  EXPECT_EQ(info.WindowsVersion(), wvWindows10);
  EXPECT_FALSE(info.BuildLab().isEmpty());
}

TEST(DecodeWindowsVersionTest, IndexAndBaseNameTable) {
  struct Case {
    // Decides before the numbers do: 10.0 with wtUnknown stays wvUnknown, while the same numbers
    // under wtWinNT give Windows 10.
    TWinType Platform;
    // Versions without an entry are not rounded to a neighbour: 6.4 and 11.0 give wvUnknown,
    // whereas 10.0 gives Windows 10 for build 22631 as for 14393.
    quint32 Major, Minor, Build, Revision;
    const char *CSD;
    // The flags separate systems that share their numbers. For 5.2.3790, ServerR2 gives 2003 R2, a
    // workstation on x64 gives XP x64, and a server without R2 gives 2003. ProductInfoKnown
    // matters for 6.2 and 6.3, where false makes even a workstation unknown, but not for 10.0.
    bool Workstation, IsX64, ServerR2, ProductInfoKnown;
    TWindowsVersions Version;
    // Compared exactly, so the closing blank found in many names counts. An unknown version
    // usually has an empty name, but Win32s has a name and still gives wvUnknown.
    const char *BaseName;
  };
  // Used by the rows where the revision is not under test; only the two 6.0.6001 server rows give
  // a real one.
  const quint32 noRev = 0xFFFFFFFFu;
  // Several rows come in pairs on either side of a limit. Build 5049 of 6.0 is Vista but 5048 is
  // still Longhorn; revision 16606 of 6.0.6001 is Server 2008 but 16605 is not yet. On a 6.1
  // server, builds 6608 and 7601 share an index and differ only in the name. Move both rows of a
  // pair when a limit changes.
  const Case cases[] = {
      {wtWin32s, 3, 10, 0, noRev, "", true, false, false, true, wvUnknown, "Microsoft Win32s"},
      {wtWin9x, 4, 0, 950, noRev, "", true, false, false, true, wvWin95, "Microsoft Windows 95 "},
      {wtWin9x, 4, 0, 1111, noRev, " B", true, false, false, true, wvWin95OSR21,
       "Microsoft Windows 95 B OSR2 "},
      {wtWin9x, 4, 0, 1212, noRev, " C", true, false, false, true, wvWin95OSR25,
       "Microsoft Windows 95 C OSR2.5 "},
      {wtWin9x, 4, 10, 1998, noRev, "", true, false, false, true, wvWin98, "Microsoft Windows 98 "},
      {wtWin9x, 4, 10, 2222, noRev, " A ", true, false, false, true, wvWin98SE,
       "Microsoft Windows 98 SE "},
      {wtWin9x, 4, 90, 3000, noRev, "", true, false, false, true, wvWinME,
       "Microsoft Windows Millennium Edition "},
      {wtWinNT, 3, 10, 528, noRev, "", true, false, false, true, wvWinNT31,
       "Microsoft Windows NT "},
      {wtWinNT, 3, 50, 807, noRev, "", true, false, false, true, wvWinNT35,
       "Microsoft Windows NT "},
      {wtWinNT, 3, 51, 1057, noRev, "", true, false, false, true, wvWinNT351,
       "Microsoft Windows NT "},
      {wtWinNT, 4, 0, 1381, noRev, "", false, false, false, true, wvWinNT4,
       "Microsoft Windows NT "},
      {wtWinNT, 5, 0, 2195, noRev, "", true, false, false, true, wvWin2000,
       "Microsoft Windows 2000 "},
      {wtWinNT, 5, 1, 2600, noRev, "", true, false, false, true, wvWinXP, "Microsoft Windows XP "},
      {wtWinNT, 5, 2, 3790, noRev, "", false, false, true, true, wvWin2003R2,
       "Microsoft Windows Server 2003 R2 "},
      {wtWinNT, 5, 2, 3790, noRev, "", true, true, false, true, wvWinXP64,
       "Microsoft Windows XP Professional x64 Edition "},
      {wtWinNT, 5, 2, 3790, noRev, "", false, true, false, true, wvWin2003,
       "Microsoft Windows Server 2003 "},
      {wtWinNT, 6, 0, 5049, noRev, "", true, false, false, true, wvWinVista, "Windows Vista "},
      {wtWinNT, 6, 0, 5048, noRev, "", true, false, false, true, wvWinLonghorn,
       "Microsoft Windows "},
      {wtWinNT, 6, 0, 6001, 16605, "", false, false, false, true, wvWinLHS,
       "Microsoft Windows Server "},
      {wtWinNT, 6, 0, 6001, 16606, "", false, false, false, true, wvWinServer2008,
       "Microsoft Windows Server 2008 "},
      {wtWinNT, 6, 1, 7601, noRev, "", true, false, false, true, wvWindows7, "Windows 7 "},
      {wtWinNT, 6, 1, 7601, noRev, "", false, false, false, true, wvWinServer2008R2,
       "Microsoft Windows Server 2008 R2"},
      {wtWinNT, 6, 1, 6608, noRev, "", false, false, false, true, wvWinServer2008R2,
       "Microsoft Windows 7 Server (M2) "},
      {wtWinNT, 6, 2, 9200, noRev, "", true, false, false, true, wvWindows8, "Windows 8 "},
      {wtWinNT, 6, 3, 9600, noRev, "", true, false, false, true, wvWindows81, "Windows 8.1 "},
      // Server 2012 and 2012 R2, and 8 / 8.1 without a product type, are not identified.
      {wtWinNT, 6, 2, 9200, noRev, "", false, false, false, true, wvUnknown, ""},
      {wtWinNT, 6, 3, 9600, noRev, "", false, false, false, true, wvUnknown, ""},
      {wtWinNT, 6, 2, 9200, noRev, "", true, false, false, false, wvUnknown, ""},
      {wtWinNT, 6, 3, 9600, noRev, "", true, false, false, false, wvUnknown, ""},
      // Windows 11 and Server 2016 or later report 10.x.
      {wtWinNT, 10, 0, 22631, noRev, "", true, true, false, true, wvWindows10, "Windows 10 "},
      {wtWinNT, 10, 0, 14393, noRev, "", false, true, false, false, wvWindows10, "Windows 10 "},
      {wtWinNT, 6, 4, 9841, noRev, "", true, false, false, true, wvUnknown, ""},
      {wtWinNT, 11, 0, 30000, noRev, "", true, false, false, true, wvUnknown, ""},
      {wtUnknown, 10, 0, 19045, noRev, "", true, false, false, true, wvUnknown, ""},
  };
  for (const Case &c : cases) {
    // A fresh query for every row, so no value carries over from the row before.
    TWindowsVersionQuery query;
    query.Platform = c.Platform;
    query.Major = c.Major;
    query.Minor = c.Minor;
    query.Build = c.Build;
    query.BuildRevision = c.Revision;
    query.CSDVersion = QLatin1String(c.CSD);
    query.Workstation = c.Workstation;
    query.IsX64 = c.IsX64;
    query.ServerR2 = c.ServerR2;
    query.ProductInfoKnown = c.ProductInfoKnown;
    const TWindowsVersionName decoded = DecodeWindowsVersion(query);
    // Names the failing row; revision and workstation are part of it because rows such as the two
    // for 6.0.6001 have the same version number.
    const std::string label = QStringLiteral("%1.%2.%3 rev %4 ws %5")
                                  .arg(c.Major)
                                  .arg(c.Minor)
                                  .arg(c.Build)
                                  .arg(c.Revision)
                                  .arg(c.Workstation)
                                  .toStdString();
    EXPECT_EQ(decoded.Version, c.Version) << label;
    EXPECT_EQ(decoded.BaseName, QLatin1String(c.BaseName)) << label;
  }
}

TEST(DecodeWindowsVersionTest, Windows81ReleaseBuildCarriesUpdateLabel) {
  // Platform, flags and revision keep the defaults of the query type, so this test relies on them
  // too.
  TWindowsVersionQuery query;
  query.Major = 6;
  query.Minor = 3;
  query.Build = 9600;
  EXPECT_EQ(DecodeWindowsVersion(query).BuildLabel, QStringLiteral("(Update 1)"));
  // Only the build changes, so it alone decides about the label: 9600 has one, 9431 has none.
  query.Build = 9431;
  EXPECT_TRUE(DecodeWindowsVersion(query).BuildLabel.isEmpty());
}

} // namespace
