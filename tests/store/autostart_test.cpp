// The Exec= quoting of the autostart entry and the XDG folder choice.
#include "settings_fixture.h"

#include "store/autostart.h"

#include <QFile>

// Checks the quoting of a program path as a table, then where the entry's file lies under changed
// environment variables, and last that switching autostart on and off creates and removes that
// file.
TEST(Autostart, ExecQuotesByTheDesktopEntryRules) {
  struct Case {
    QString Path;
    QString Exec;
  };
  // Two layers of escaping add up: a quote, "$" or backtick gets two backslashes before it, and
  // one backslash becomes four. "%" is doubled because a single one starts a field code.
  const Case cases[] = {
      {"/opt/kovra/kovra", "\"/opt/kovra/kovra\""},
      {"/home/a b/kovra", "\"/home/a b/kovra\""},
      {"/x/\"q\"/kovra", "\"/x/\\\\\"q\\\\\"/kovra\""},
      {"/x/$HOME/`id`/kovra", "\"/x/\\\\$HOME/\\\\`id\\\\`/kovra\""},
      {"/x/back\\slash/kovra", "\"/x/back\\\\\\\\slash/kovra\""},
      {"/x/100%/kovra", "\"/x/100%%/kovra\""},
      {"/x/line\nbreak", "\"/x/line\\nbreak\""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TAutostart::QuoteExec(c.Path), c.Exec) << c.Path.toStdString();
}

TEST_F(SettingsTest, AutostartFolderFallsBackToHomeConfig) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", Path("home").toUtf8());
  // The XDG rules accept only absolute paths, so this value must count as unset.
  qputenv("XDG_CONFIG_HOME", "relative/path");
  EXPECT_EQ(TAutostart::EntryFileName(), Path("home/.config/autostart/kovra-rizero.desktop"));
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(TAutostart::EntryFileName(), Path("home/.config/autostart/kovra-rizero.desktop"));
  qputenv("HOME", home);
}

TEST_F(SettingsTest, AutostartApplyOnOffAndIdempotentRemove) {
  // Nothing exists yet, and removing nothing still succeeds.
  EXPECT_TRUE(TAutostart::Apply(false, "/opt/kovra/kovra"));
  EXPECT_FALSE(QFile::exists(TAutostart::EntryFileName()));
  EXPECT_TRUE(TAutostart::Apply(true, "/opt/kovra/kovra"));
  EXPECT_TRUE(QFile::exists(TAutostart::EntryFileName()));
  EXPECT_TRUE(TAutostart::Apply(false, "/opt/kovra/kovra"));
  EXPECT_FALSE(QFile::exists(TAutostart::EntryFileName()));
}
