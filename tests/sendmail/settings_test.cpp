// The section "mail": defaults, the load that never writes, and the save
// that changes only the eleven notification keys and keeps the file private.
#include "language/sendmail_strings.h"
#include "language/test_seams.h"
#include "language/text_source.h"
#include "sendmail/mail_settings.h"
#include "shared/ini_file.h"
#include "shared/startup_scope.h"
#include "store/option_records.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Checks how the mail settings move between settings.dat and the global EmailNotificationOptions,
// how single values are scrambled, and whether the translated texts are complete. Each settings
// test gets its own temporary directory and a start-up scope pointing at it, writes raw bytes to
// the file, then loads or saves and compares both the record and the file. Order matters: a load
// comes before each save, because the save is expected to tell the user's own change from one made
// to the file in the meantime. The scrambling and text tests need no file.
class MailSettingsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    scope_ = std::make_unique<StartUpScope>(dir_.path(), dir_.filePath("program"));
  }
  // The option records are global and outlive the fixture, so values loaded by one test would
  // otherwise be seen by the next.
  void TearDown() override { OptionRecords = DefaultOptionRecords(); }
  QString File() const { return dir_.filePath("settings.dat"); }
  // A missing file and an empty one both read as an empty array, so a test that must tell them
  // apart asks QFile::exists instead.
  QByteArray Read() const {
    QFile file(File());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // The local QFile closes when the helper returns, so the bytes are on disk before the next load.
  // A failing ASSERT here leaves only the helper; the calling test runs on with the failure
  // recorded.
  void Write(const QByteArray &Text) {
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Text);
  }

  QTemporaryDir dir_;
  // Declared after dir_, so it is destroyed first, while the directory it was given still exists.
  std::unique_ptr<StartUpScope> scope_;
};

TEST_F(MailSettingsTest, MissingFileGivesTheDefaultsAndCreatesNothing) {
  // A stale value in memory: the load must replace it with the default -1 even though there is no
  // file to read.
  EmailNotificationOptions.FNotificationAuthenticationType = 4;
  LoadMailSettings();
  const TEmailNotificationOptions &o = EmailNotificationOptions;
  EXPECT_FALSE(o.FNotificationsEnabled);
  EXPECT_FALSE(o.FNotificationOnlySendOnError);
  EXPECT_TRUE(o.FNotificationEmail.isEmpty());
  EXPECT_TRUE(o.FNotificationPort.isEmpty());
  EXPECT_EQ(o.FNotificationAuthenticationType, -1);
  EXPECT_EQ(o.FNotificationSSLType, -1);
  EXPECT_EQ(o.FEmailReportCopyCount, 0);
  EXPECT_FALSE(QFile::exists(File()));
}

TEST_F(MailSettingsTest, LoadReadsEveryKeyAndTheLanguageWithoutWriting) {
  // CR LF line ends and odd values are deliberate input: the bytes are compared whole at the end,
  // 12 and -5 must come through unclamped, and "x" is not a number.
  const QByteArray text = "[settings]\r\nlanguage=3\r\n[mail]\r\nnotenabled=1\r\n"
                          "notonlyonerrors=1\r\nnotemail=E\r\nnotsmtp=S\r\nnotport=P\r\n"
                          "notusername=U\r\nnotpassword=W\r\nnotsenderemail=F\r\n"
                          "notsendername=N\r\nnotauthtype=12\r\nnotssltype=x\r\n"
                          "emailreportprofilelist=a,b\r\nemailreportfilepath=/x,/y\r\n"
                          "emailreportcopycount=-5\r\nemailreportcopyingerrors=7\r\n";
  Write(text);
  LoadMailSettings();
  const TEmailNotificationOptions &o = EmailNotificationOptions;
  EXPECT_TRUE(o.FNotificationsEnabled);
  EXPECT_TRUE(o.FNotificationOnlySendOnError);
  // Each key holds a different letter, so two keys read into each other's fields would show up
  // here.
  EXPECT_EQ(QStringList({o.FNotificationEmail, o.FNotificationSMTPServer, o.FNotificationPort,
                         o.FNotificationUserName, o.FNotificationPassword,
                         o.FNotificationSenderEMail, o.FNotificationSenderName}),
            QStringList({"E", "S", "P", "U", "W", "F", "N"}));
  // No range checks; a text that is no number gives the default.
  EXPECT_EQ(o.FNotificationAuthenticationType, 12);
  EXPECT_EQ(o.FNotificationSSLType, -1);
  EXPECT_EQ(o.FEmailReportProfileList, "a,b");
  EXPECT_EQ(o.FEmailReportFilePath, "/x,/y");
  EXPECT_EQ(o.FEmailReportCopyCount, -5);
  EXPECT_EQ(o.FEmailReportCopyErrors, 7);
  EXPECT_EQ(MailLanguage, TLanguageList::IT);
  EXPECT_EQ(Read(), text);
}

TEST_F(MailSettingsTest, SaveChangesOnlyTheNotificationKeysAndKeepsTheFilePrivate) {
  // The notification key notsmtp is already present, while the other ten are missing. The report
  // key, the foreign key and the two other sections must come through the save untouched.
  Write("[settings]\r\nlanguage=2\r\nother=1\r\n[mail]\r\nemailreportfilepath=/r\r\n"
        "notsmtp=old\r\nforeign=keep\r\n[update]\r\nLI=2026\r\n");
  // The file starts out readable by group and others, so the 0600 found later proves that saving
  // narrows the mode and does not merely keep it.
  ASSERT_TRUE(QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner |
                                                QFile::ReadGroup | QFile::ReadOther));
  LoadMailSettings();
  TEmailNotificationOptions &o = EmailNotificationOptions;
  o.FNotificationsEnabled = true;
  o.FNotificationEmail = ScrambleMailSetting("admin@kovra.test");
  o.FNotificationSMTPServer = ScrambleMailSetting("mail.kovra.test");
  o.FNotificationPassword = ScrambleMailSetting("Pa55-secret");
  o.FNotificationAuthenticationType = 2;
  // Report values in memory are never written back.
  o.FEmailReportFilePath = "/changed";
  // emailreportcopycount is not in the file at all, so the key list below also shows that the save
  // does not add it.
  o.FEmailReportCopyCount = 9;
  ASSERT_TRUE(SaveMailSettings());

  TMemIniFile ini(File(), true);
  // The three keys already there keep their places, notsmtp among them with its new value; the ten
  // missing notification keys follow behind them.
  EXPECT_EQ(ini.ReadSection("mail"),
            QStringList({"emailreportfilepath", "notsmtp", "foreign", "notenabled",
                         "notonlyonerrors", "notemail", "notport", "notusername", "notpassword",
                         "notsenderemail", "notsendername", "notauthtype", "notssltype"}));
  EXPECT_EQ(ini.ReadString("mail", "emailreportfilepath", ""), "/r");
  EXPECT_EQ(ini.ReadString("mail", "foreign", ""), "keep");
  EXPECT_EQ(ini.ReadSection("settings"), QStringList({"language", "other"}));
  EXPECT_EQ(ini.ReadString("update", "LI", ""), "2026");
  EXPECT_EQ(ini.ReadString("mail", "notenabled", ""), "1");
  EXPECT_EQ(ini.ReadString("mail", "notauthtype", ""), "2");
  EXPECT_EQ(ini.ReadString("mail", "notssltype", ""), "-1");
  // The default "x" tells a key stored with an empty value from a key that is missing, which would
  // return "x".
  EXPECT_EQ(ini.ReadString("mail", "notport", "x"), "");
  EXPECT_EQ(UnscrambleMailSetting(ini.ReadString("mail", "notsmtp", "")), "mail.kovra.test");
  // Secrets are stored scrambled only.
  EXPECT_FALSE(Read().contains("Pa55-secret"));
  EXPECT_FALSE(Read().contains("admin@kovra.test"));

  // The mask 0777 cuts the file type bits out of st_mode and leaves the permissions.
  struct stat st {};
  ASSERT_EQ(stat(QFile::encodeName(File()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A second load reads back what was saved.
  LoadMailSettings();
  EXPECT_EQ(UnscrambleMailSetting(EmailNotificationOptions.FNotificationPassword), "Pa55-secret");
  // The load replaces the "/changed" still held in memory with the value from the file.
  EXPECT_EQ(EmailNotificationOptions.FEmailReportFilePath, "/r");
}

TEST_F(MailSettingsTest, ReadOnlyModeSavesNothing) {
  Write("[mail]\r\nnotenabled=0\r\n");
  StartUpState().ReadOnlyMode = true;
  LoadMailSettings();
  // A real difference from the file, so the unchanged bytes below show that the save was refused
  // and not that it had nothing to write.
  EmailNotificationOptions.FNotificationsEnabled = true;
  EXPECT_FALSE(SaveMailSettings());
  EXPECT_EQ(Read(), QByteArray("[mail]\r\nnotenabled=0\r\n"));
}

TEST(MailScrambling, BlankTextsAndFillerAndUnreadableValues) {
  EXPECT_EQ(ScrambleMailSetting("   "), "");
  EXPECT_EQ(UnscrambleMailSetting(""), "");
  // Text that cannot be unscrambled gives an empty string, not the raw text.
  EXPECT_EQ(UnscrambleMailSetting("%%% not scrambled"), "");
  const QString plain = "smtp.kovra.test";
  QSet<QString> forms;
  // Every form must unscramble to the same text, but the forms may repeat; the check after the
  // loop fails only if all 30 are equal.
  for (int i = 0; i < 30; ++i) {
    const QString scrambled = ScrambleMailSetting(plain);
    EXPECT_EQ(UnscrambleMailSetting(scrambled), plain);
    forms.insert(scrambled);
  }
  EXPECT_GT(forms.size(), 1); // random filler
}

// Every language fills every field of the mail sender's records, with the
// placeholders of the English text.
TEST(MailSenderTexts, EveryLanguageFillsEveryFieldWithTheSamePlaceholders) {
  const QRegularExpression placeholder(QStringLiteral("%[sdu%]"));
  // Returns the placeholders in order of appearance, so "%s of %d" gives "%s", "%d" and a
  // translation that swaps them does not match.
  const auto placeholders = [&](const QString &Text) {
    QStringList found;
    for (auto it = placeholder.globalMatch(Text); it.hasNext();)
      found << it.next().captured();
    return found;
  };
  TMailSenderGeneralStrings englishGeneral;
  englishGeneral.Fill(TTextSource());
  TSendMailMainFormStrings englishForm;
  englishForm.Fill(TTextSource());
  QMap<QString, QString> english;
  // The prefixes "G." and "F." keep fields of the same name in the two records apart within the
  // one map.
  englishGeneral.VisitFields(
      [&](const QString &Name, const QString &Value) { english["G." + Name] = Value; });
  englishForm.VisitFields(
      [&](const QString &Name, const QString &Value) { english["F." + Name] = Value; });
  for (int language : {0, 2, 3, 4}) {
    SCOPED_TRACE(language);
    const auto source = TTextSource::ForLanguage(language);
    ASSERT_TRUE(source);
    int untranslated = 0;
    // Must be in place before the Fill calls below, since it counts what they report.
    TTextSourceSeams::SetRecorder(
        *source, [&](const char *Context, const char *, const char *Field, bool Done) {
          if (!Done)
            ADD_FAILURE() << Context << "." << Field << " has no translation";
          untranslated += Done ? 0 : 1;
        });
    TMailSenderGeneralStrings general;
    general.Fill(*source);
    TSendMailMainFormStrings form;
    form.Fill(*source);
    EXPECT_EQ(untranslated, 0);
    const auto check = [&](const QString &Prefix) {
      // Prefix is captured by value because the returned lambda outlives the call to check; the
      // other captures are locals of the test and live long enough.
      return [&, Prefix](const QString &Name, const QString &Value) {
        EXPECT_FALSE(Value.isEmpty()) << Name.toStdString();
        EXPECT_EQ(placeholders(Value), placeholders(english[Prefix + Name])) << Name.toStdString();
        EXPECT_FALSE(Value.contains('{')) << Name.toStdString();
      };
    };
    general.VisitFields(check("G."));
    form.VisitFields(check("F."));
  }
  // The texts the rules fix for every language.
  const auto fr = TTextSource::ForLanguage(2);
  TMailSenderGeneralStrings french;
  french.Fill(*fr);
  EXPECT_EQ(french.SpaceColon, " :");
  EXPECT_EQ(french.Errors, "Errors");
  EXPECT_EQ(french.ProfileLog, "Profile log for");
  const auto it = TTextSource::ForLanguage(3);
  TSendMailMainFormStrings italian;
  italian.Fill(*it);
  EXPECT_EQ(italian.Label9, "SMTP server:");
  EXPECT_TRUE(italian.Button5.endsWith(':'));
  EXPECT_EQ(italian.Caption, "Kovra Rizero - SMTP");
}

} // namespace

// The load sees the switch off, then the file is turned on behind its back. Memory still says off
// at the save, but that is no change by this window, so the 1 in the file must win.
TEST_F(MailSettingsTest, TheSwitchTheMainProgramChangedMeanwhileSurvives) {
  Write("[mail]\r\nnotenabled=0\r\nnotsmtp=old\r\n");
  LoadMailSettings();
  // The main program's options switch notifications on while this window is
  // open; the window changes only the server.
  {
    TMemIniFile ini(File(), false);
    ini.WriteString("mail", "notenabled", "1");
    ASSERT_TRUE(ini.UpdateFile());
  }
  EmailNotificationOptions.FNotificationSMTPServer = ScrambleMailSetting("mail.kovra.test");
  ASSERT_TRUE(SaveMailSettings());
  TMemIniFile saved(File(), true);
  EXPECT_EQ(saved.ReadString("mail", "notenabled", ""), "1");
  EXPECT_EQ(UnscrambleMailSetting(saved.ReadString("mail", "notsmtp", "")), "mail.kovra.test");
  // The save also brings the record up to date with the file, which makes the step to false below
  // a real change from on to off.
  EXPECT_TRUE(EmailNotificationOptions.FNotificationsEnabled);

  // Its own change of the switch is written.
  EmailNotificationOptions.FNotificationsEnabled = false;
  ASSERT_TRUE(SaveMailSettings());
  EXPECT_EQ(TMemIniFile(File(), true).ReadString("mail", "notenabled", ""), "0");
}
