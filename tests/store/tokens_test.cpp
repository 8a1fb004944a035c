// Token expansion at a fixed instant and label paths against a fixture mount
// table: every token of each class, the class masks, letter case, values that
// look like tokens, and label paths on the root filesystem and on volumes
// that are not there.
#include "store/tokens.h"

#include "platform/test_seams.h"
#include "platform/user_account.h"
#include "platform/volumes.h"
#include "shared/clock.h"
#include "shared/format_settings.h"
#include "shared/hook_record.h"
#include "shared/test_seams.h"

#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

platform::VolumeSources FixtureSources() {
  const QString root = QStringLiteral(KOVRA_FIXTURES_DIR "/store/volumes");
  platform::VolumeSources s;
  s.MountInfoPath = root + QStringLiteral("/mountinfo");
  s.SysRoot = root + QStringLiteral("/sys");
  s.DevRoot = root + QStringLiteral("/dev");
  return s;
}

// Tuesday, 5 March 2024, 09:07:03 local time, with the default formats.
class TokensTest : public ::testing::Test {
protected:
  static TTokenContext Context() {
    TTokenContext c;
    c.ProfileName = QStringLiteral("Docs: A/B");
    c.CopyModeName = QStringLiteral("Mirror copy");
    c.SaveFileListToFilePath = QStringLiteral("/var/kv/lists/files.txt");
    c.SourceDirectory = QStringLiteral("/home/u/src/");
    c.DestinationDirectory = QStringLiteral("/mnt/dst/");
    c.ComputerName = QStringLiteral("pc*01");
    c.UserName = QStringLiteral("u<s>er");
    return c;
  }

  static QString Expanded(const QString &Text, quint8 Classes, const TTokenContext *Ctx = nullptr) {
    QString t = Text;
    ExpandTokens(t, Ctx, Classes);
    return t;
  }

  const TRestoreScope<TFormatSettings> SavedSettings{FormatSettings(), TFormatSettings()};
  Clock::ScopedFixedTime Fixed{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))};
  platform::ScopedVolumeSources Sources{FixtureSources()};
};

struct TTokenCase {
  const char *Text;
  const char *Expected;
};

} // namespace

TEST_F(TokensTest, EveryDateTimeTokenUsesDelphiLetters) {
  const TTokenCase cases[] = {
      {"{dddd}", "Tuesday"}, {"{ddd}", "Tue"}, {"{dd}", "05"}, {"{d}", "5"},
      {"{mmmm}", "March"},   {"{mmm}", "Mar"}, {"{mm}", "03"}, {"{m}", "3"},
      {"{yyyy}", "2024"},    {"{yy}", "24"},   {"{hh}", "09"}, {"{nn}", "07"},
      {"{ss}", "03"},        {"{h}", "9"},     {"{n}", "7"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.Expected), Expanded(c.Text, TokenClassDateTime)) << c.Text;
  EXPECT_EQ(QString("/Rizero/2024-03-05/"),
            Expanded("/Rizero/{yyyy}-{mm}-{dd}/", TokenClassDateTime));
}

TEST_F(TokensTest, ExtraTokensAreCleanedOfTheNineCharacters) {
  const TTokenContext ctx = Context();
  const TTokenCase cases[] = {
      {"{profilename}", "Docs AB"},       {"{computername}", "pc01"}, {"{username}", "user"},
      {"{backupjobtype}", "Mirror copy"}, {"{date}", "2024-03-05"},   {"{time}", "090703"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.Expected), Expanded(c.Text, TokenClassExtra, &ctx)) << c.Text;

  // Left null, the names come from the system.
  TTokenContext system;
  EXPECT_EQ(QSysInfo::machineHostName().remove(u'/'),
            Expanded("{computername}", TokenClassExtra, &system));
  EXPECT_EQ(platform::CurrentUserName(), Expanded("{username}", TokenClassExtra, &system));
  EXPECT_FALSE(platform::CurrentUserName().isEmpty());
}

// A value that cleans to a step out of its folder becomes a harmless part.
TEST_F(TokensTest, ExtraTokenValuesNeverClimbOutOfTheirFolder) {
  const TTokenCase cases[] = {
      {"..", "/dst/_/"},    {".", "/dst/_/"},     {"/..", "/dst/_/"},
      {"...", "/dst/.../"}, {"a..", "/dst/a../"},
  };
  for (const auto &c : cases) {
    TTokenContext ctx = Context();
    ctx.ProfileName = QString::fromUtf8(c.Text);
    EXPECT_EQ(QString(c.Expected), Expanded("/dst/{profilename}/", TokenClassExtra, &ctx))
        << c.Text;
    ctx.ProfileName = QStringLiteral("Docs");
    ctx.UserName = QString::fromUtf8(c.Text);
    EXPECT_EQ(QString(c.Expected), Expanded("/dst/{username}/", TokenClassExtra, &ctx)) << c.Text;
  }
}

TEST_F(TokensTest, FileListAndSourceDestinationTokens) {
  TTokenContext ctx = Context();
  EXPECT_EQ(QString("/var/kv/lists/files.txt"), Expanded("{filelist}", TokenClassFileList, &ctx));
  EXPECT_EQ(QString("/var/kv/lists/"), Expanded("{filelistdirectory}", TokenClassFileList, &ctx));
  EXPECT_EQ(QString("files.txt"), Expanded("{filelistfilename}", TokenClassFileList, &ctx));

  const quint8 data = TokenClassSourceDestData;
  EXPECT_EQ(QString("/home/u/src/"), Expanded("{sourcepath}", data, &ctx));
  EXPECT_EQ(QString("/mnt/dst/"), Expanded("{destinationpath}", data, &ctx));
  // A profile expansion has no file names: the tokens vanish.
  EXPECT_EQ(QString("a--b"), Expanded("a-{sourcefilename}{destinationfilename}-b", data, &ctx));
  ctx.SourceFileName = QStringLiteral("/home/u/src/a.txt");
  ctx.DestinationFileName = QStringLiteral("/mnt/dst/a.txt");
  EXPECT_EQ(QString("/home/u/src/a.txt -> /mnt/dst/a.txt"),
            Expanded("{sourcefilename} -> {destinationfilename}", data, &ctx));
}

TEST_F(TokensTest, OnlyExactTokensOfRequestedClassesAreReplaced) {
  const TTokenContext ctx = Context();
  const TTokenCase cases[] = {
      {"{YYYY}", "{YYYY}"},
      {"{Profilename}", "{Profilename}"},
      {"{profileName}", "{profileName}"},
      {"{unknown}/{yyyy}", "{unknown}/2024"},
      {"{{yyyy}}", "{2024}"},
      {"{yyyy", "{yyyy"},
      {"yyyy}", "yyyy}"},
      {"{}", "{}"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.Expected), Expanded(c.Text, 0, &ctx)) << c.Text;
}

TEST_F(TokensTest, ValuesAreNeverExpandedAgain) {
  TTokenContext ctx = Context();
  ctx.ProfileName = QStringLiteral("{computername} {yyyy}");
  ctx.SourceDirectory = QStringLiteral("/data/{destinationpath}/{filelist}/");
  EXPECT_EQ(QString("{computername} {yyyy}"), Expanded("{profilename}", 0, &ctx));
  EXPECT_EQ(QString("/data/{destinationpath}/{filelist}/"),
            Expanded("{sourcepath}", TokenClassesAll, &ctx));
}

TEST_F(TokensTest, ClassMasksChooseTheSets) {
  const TTokenContext ctx = Context();
  const QString all = "{yyyy}|{profilename}|{filelistfilename}|{sourcepath}";
  EXPECT_EQ(QString("2024|Docs AB|files.txt|{sourcepath}"), Expanded(all, 0, &ctx));
  EXPECT_EQ(QString("2024|Docs AB|files.txt|/home/u/src/"), Expanded(all, 15, &ctx));
  EXPECT_EQ(QString("2024|{profilename}|{filelistfilename}|{sourcepath}"),
            Expanded(all, TokenClassDateTime, &ctx));
  EXPECT_EQ(QString("{yyyy}|Docs AB|{filelistfilename}|/home/u/src/"),
            Expanded(all, TokenClassExtra | TokenClassSourceDestData, &ctx));
  // Without a profile only the date and time are known.
  EXPECT_EQ(QString("2024|{profilename}|{filelistfilename}|{sourcepath}"), Expanded(all, 15));
}

TEST_F(TokensTest, TextIsTrimmedAndBlanksBeforeTheFinalSeparatorGo) {
  TTokenContext ctx = Context();
  ctx.ProfileName.clear();
  EXPECT_EQ(QString("/logs/"), Expanded("  /logs/{profilename} /  ", 0, &ctx));
  EXPECT_EQ(QString("/logs/x/"), Expanded("/logs/x  /", 0, &ctx));
  EXPECT_EQ(QString("/logs/a b"), Expanded(" /logs/a b ", 0, &ctx));
  EXPECT_EQ(QString(), Expanded("", 0, &ctx));
}

TEST_F(TokensTest, LabelPathsResolveToMountPoints) {
  const TTokenCase cases[] = {
      {"[RIZERO]/Data/", "/kvstore/rizero/Data/"},
      // Two volumes carry the name without regard to case: the first wins.
      {"[rizero]:/Data", "/kvstore/rizero/Data"},
      {"[RIZERO]:\\Data\\Sub", "/kvstore/rizero/Data/Sub"},
      {"[RIZERO]", "/kvstore/rizero"},
      {"[RIZERO]Data", "/kvstore/rizero/Data"},
      {"[usb disk]/a b", "/kvstore/usb disk/a b"},
      // The root filesystem: never "//home", which is a network path.
      {"[system]/home/x", "/home/x"},
      {"[SYSTEM]:\\home", "/home"},
      {"[SYSTEM]", "/"},
      {"[NOPE]/x", ""},
      {"[]/x", ""},
  };
  for (const auto &c : cases) {
    QString path = c.Text;
    EXPECT_TRUE(ResolveVolumeLabelPath(path)) << c.Text;
    EXPECT_EQ(QString(c.Expected), path) << c.Text;
  }
  QString plain = "/data/[RIZERO]";
  EXPECT_FALSE(ResolveVolumeLabelPath(plain));
  EXPECT_EQ(QString("/data/[RIZERO]"), plain);
}

TEST_F(TokensTest, ReplaceTokensAnswersThePathResponse) {
  const TTokenContext ctx = Context();
  struct {
    const char *Text;
    int Flags;
    const char *Expected;
    TPathParseResponse Response;
  } cases[] = {
      {"", 0, "", psNoPathGiven},
      {"   ", 0, "   ", psNoPathGiven},
      {"[RIZERO]/{yyyy}/", 0, "/kvstore/rizero/2024/", psNone},
      {"[RIZERO]/{yyyy}/", 3, "/kvstore/rizero/2024/", psNone},
      {"[RIZERO]/{yyyy}/", 1, "[RIZERO]/2024/", psNone},
      {"[RIZERO]/{yyyy}/", 2, "/kvstore/rizero/{yyyy}/", psNone},
      {"[MISSING]/{yyyy}/", 0, "", psDriveNotFound},
      {"[MISSING]/x", 1, "[MISSING]/x", psNone},
      {"/plain/{profilename}", 0, "/plain/Docs AB", psNone},
  };
  for (const auto &c : cases) {
    QString text = c.Text;
    EXPECT_EQ(c.Response, ReplaceTokens(text, c.Flags, 0, &ctx)) << c.Text << " " << c.Flags;
    EXPECT_EQ(QString(c.Expected), text) << c.Text << " " << c.Flags;
  }
  // A path made only of an empty token is empty after the label step.
  TTokenContext unnamed = ctx;
  unnamed.ProfileName.clear();
  QString text = "{profilename}";
  EXPECT_EQ(psDriveNotFound, ReplaceTokens(text, 0, 0, &unnamed));
}

TEST_F(TokensTest, LabelHelpers) {
  EXPECT_TRUE(IsVolumeLabelPath("[A]/x"));
  EXPECT_TRUE(IsVolumeLabelPath("[A]"));
  EXPECT_FALSE(IsVolumeLabelPath("[A/x"));
  EXPECT_FALSE(IsVolumeLabelPath(" [A]/x"));
  EXPECT_EQ(QString("MY DISK"), ExtractVolumeLabel("[MY DISK]:/x]"));
  EXPECT_EQ(QString(), ExtractVolumeLabel("/x/[A]"));
  EXPECT_EQ(QString("RO"), LanguageCode(TLanguageList::RO));
  EXPECT_EQ(QString("DE"), LanguageCode(TLanguageList::DE));
}
