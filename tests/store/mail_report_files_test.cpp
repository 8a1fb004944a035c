// The report names both programs share: every name the main program gives a
// report (in every language) is one the mail sender takes, a name keeps the
// characters of its script and fits a file system, and nothing else passes.
#include "language/language_state.h"
#include "shared/diff_variables.h"
#include "store/mail_report_files.h"

#include <gtest/gtest.h>

namespace {

struct EnglishAfterwards {
  ~EnglishAfterwards() { LoadLanguageStrings(int(TLanguageList::EN)); }
};

TEST(MailReportFiles, EveryNameTheMainProgramGivesIsAReportName) {
  EnglishAfterwards restore;
  const struct {
    QString Profile;
    QString Base; // in English
  } cases[] = {
      {"Daily", "Profile log for Daily"},
      {QString::fromUtf8("日本"), QString::fromUtf8("Profile log for 日本")},
      {QString::fromUtf8("Резервная копия"), QString::fromUtf8("Profile log for Резервная копия")},
      {"x/y:z", "Profile log for xyz"},
      {"A, B", "Profile log for A B"},
      {"Tab\there\r\n", "Profile log for Tabhere"},
      {"Tom & Jerry", "Profile log for Tom & Jerry"},
      {"???", "Profile log for"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(MailReportBaseName(c.Profile), c.Base) << c.Profile.toStdString();
  for (int language = 0; language < EnumCount<TLanguageList>(); ++language) {
    ASSERT_TRUE(LoadLanguageStrings(language));
    for (const auto &c : cases) {
      const QString base = MailReportBaseName(c.Profile);
      for (const QString &name : {base + ".html", base + " (2).html"})
        EXPECT_TRUE(IsMailReportFileName(name)) << language << " " << name.toStdString();
    }
  }
}

TEST(MailReportFiles, ALongNameIsCutToWholeCharactersThatFit) {
  // Four bytes a character, so a cut can only fall between two of them.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x81");
  for (const QString &unit : {QString("a"), QString::fromUtf8("日"), emoji}) {
    const QString base = MailReportBaseName(unit.repeated(300));
    EXPECT_LE(base.toUtf8().size() + QByteArray(" (12345).html").size(), 255);
    EXPECT_GT(base.toUtf8().size(), 230);
    EXPECT_EQ(QString::fromUtf8(base.toUtf8()), base) << "no half character";
    EXPECT_TRUE(IsMailReportFileName(base + ".html"));
  }
}

TEST(MailReportFiles, OtherNamesAreNoReports) {
  for (const char *name :
       {"profiles.dat", "settings.dat", "decoy.txt", "Profile log for Daily.htm",
        "Profile log for Daily.html.txt", "Profile log forDaily.html", "profile log for Daily.html",
        "x/Profile log for Daily.html", "Profile log for Daily/x.html", ".html", ""})
    EXPECT_FALSE(IsMailReportFileName(QString::fromUtf8(name))) << name;
}

} // namespace
