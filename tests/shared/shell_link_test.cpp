// Launcher files: cleaned file names, and Exec lines that a Desktop Entry
// reader (GLib's key file and shell parser) turns back into exactly the
// arguments given, whatever characters profile names hold.
#include "shared/shell_link.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Writes launchers and reads them back through GLib, so that escaping is judged by an independent
// parser and not by the code that produced it. ReadLink fills a ParsedLink from the file, and the
// first test compares it with the target and arguments handed to CreateShellLink. The other tests
// check the two building blocks alone: the file name derived from a profile name, and the quoting
// of a single argument.
struct ParsedLink {
  QString Name;
  QString Path;
  QStringList Exec;
};

// Reads a launcher the way desktops do: string escapes first, then "%%",
// then the quoting rules.
bool ReadLink(const QString &File, ParsedLink &Link) {
  // GLib hands out owned memory here: the strings, the argument vector, the error and the key file
  // are all released below, on failure too. Its free functions for strings and vectors accept
  // null.
  GKeyFile *keys = g_key_file_new();
  GError *error = nullptr;
  bool ok =
      g_key_file_load_from_file(keys, QFile::encodeName(File).constData(), G_KEY_FILE_NONE, &error);
  if (ok) {
    gchar *name = g_key_file_get_string(keys, "Desktop Entry", "Name", nullptr);
    gchar *path = g_key_file_get_string(keys, "Desktop Entry", "Path", nullptr);
    gchar *exec = g_key_file_get_string(keys, "Desktop Entry", "Exec", nullptr);
    Link.Name = QString::fromUtf8(name);
    Link.Path = QString::fromUtf8(path);
    // "%%" has to be undone before the line is split, since the shell parser knows nothing of
    // field codes. An argument "%f" is stored as "%%f" and comes back as "%f".
    const QByteArray line = QString::fromUtf8(exec).replace("%%", "%").toUtf8();
    gint argc = 0;
    gchar **argv = nullptr;
    // A missing Exec key yields null, which must not reach the parser; the read then fails.
    ok = exec && g_shell_parse_argv(line.constData(), &argc, &argv, nullptr);
    for (gint i = 0; ok && i < argc; ++i)
      Link.Exec << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    g_free(name);
    g_free(path);
    g_free(exec);
  }
  if (error)
    g_error_free(error);
  g_key_file_free(keys);
  return ok;
}

} // namespace

TEST(ShellLink, ExecReadsBackAsTheExactArguments) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + "/";
  const QString target = dir.path() + "/bin dir/kovra";
  // Holds the characters that are special to the shell, to field codes and to key files, plus a
  // slash that no file name can carry.
  const QString profile = "Bob's \"daily\" $HOME `id` 100% \\share\\ a/b";
  const QStringList arguments{"-runprofile", profile, "tab\there", "line\nbreak", "", "%f"};
  ASSERT_TRUE(CreateShellLink(target, profile, arguments, folder));

  // Only the slash disappears from the file name; the Name entry keeps the profile unchanged.
  const QString file = folder + "Bob's \"daily\" $HOME `id` 100% \\share\\ ab.desktop";
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(1, QDir(folder).entryList(QDir::Files).size());
  struct stat st {};
  ASSERT_EQ(0, ::stat(QFile::encodeName(file).constData(), &st));
  // The mask includes the set-id and sticky bits, so these must be clear as well.
  EXPECT_EQ(0755u, st.st_mode & 07777);

  ParsedLink link;
  ASSERT_TRUE(ReadLink(file, link));
  EXPECT_EQ(profile, link.Name);
  EXPECT_EQ(dir.path() + "/bin dir/", link.Path);
  EXPECT_EQ(QStringList{target} + arguments, link.Exec);

  // An existing link is replaced.
  ASSERT_TRUE(CreateShellLink(target, profile, {"-other"}, folder));
  // ReadLink appends to Exec, so a second read needs a fresh struct.
  ParsedLink replaced;
  ASSERT_TRUE(ReadLink(file, replaced));
  EXPECT_EQ(QStringList({target, "-other"}), replaced.Exec);
}

TEST(ShellLink, FileNamesStayInTheLinkFolder) {
  // Slashes and control characters are dropped, then leading dots: "../../etc/evil" becomes
  // "....etcevil" and ends as "etcevil". A name with nothing left gives an empty path.
  const struct {
    const char *name;
    const char *file;
  } cases[] = {
      {"Daily", "/links/Daily.desktop"},
      {"a/b", "/links/ab.desktop"},
      {"../../etc/evil", "/links/etcevil.desktop"},
      {".hidden", "/links/hidden.desktop"},
      {"line\nbreak", "/links/linebreak.desktop"},
      {"..", ""},
      {".", ""},
      {"/", ""},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(QString(c.file), ShellLinkPath(c.name, "/links/")) << c.name;
  // A folder without its trailing separator still holds the link.
  EXPECT_EQ(QString("/links/Daily.desktop"), ShellLinkPath("Daily", "/links"));
  // With no usable file name, creation reports failure.
  EXPECT_FALSE(CreateShellLink("/bin/true", "..", {}, "/tmp/"));
}

TEST(ShellLink, QuotesEveryArgument) {
  EXPECT_EQ(QString("\"plain\""), QuoteDesktopExecArgument("plain"));
  EXPECT_EQ(QString("\"\""), QuoteDesktopExecArgument(""));
  // Quote, backtick, dollar and backslash each gain a backslash, and the percent sign is doubled.
  EXPECT_EQ(QString("\"a\\\"b\\`c\\$d\\\\e%%f\""), QuoteDesktopExecArgument("a\"b`c$d\\e%f"));
}
