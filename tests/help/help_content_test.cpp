// The help content the program carries: the index with its seven groups and
// thirty pages exactly as named, resources found without regard to case and
// read with CR LF line ends, every page assembling, every link pointing
// somewhere it may, and the command line and token pages complete.
#include "help/help_html.h"
#include "help/help_index.h"
#include "shared/diff_enums_types.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

// The text a reader sees on the page, blanks folded.
QString PlainText(const QString &Html) {
  // Parsing drops the tags and resolves the entities, so a switch is matched as the reader sees
  // it, even where markup runs through it.
  return QTextDocumentFragment::fromHtml(Html)
      .toPlainText()
      .replace(QChar::Nbsp, u' ')
      .simplified();
}

// The loader serves twice: here for the index text, and inside ReadHelpIndex for the pages that
// the index names.
QList<THelpNode> RealIndex() {
  return ReadHelpIndex(LoadResourceText("EN_INDEX"), "EN", LoadResourceText);
}

// Flattens the two levels of the index and leaves the groups' own entries out. Each call reads the
// index anew and returns copies, which stay valid after the temporary index is gone.
QList<TTreeData> RealPages() {
  QList<TTreeData> pages;
  for (const THelpNode &group : RealIndex())
    for (const THelpNode &page : group.Children)
      pages << page.Data;
  return pages;
}

QStringList Hrefs(const QString &Html) {
  // Matches an anchor in any letter case, with other attributes allowed before href, and captures
  // a target in double quotes. The pages have to write their links that way to be checked.
  static const QRegularExpression href(QStringLiteral("<a\\s[^>]*href=\"([^\"]*)\""),
                                       QRegularExpression::CaseInsensitiveOption);
  QStringList targets;
  for (auto it = href.globalMatch(Html); it.hasNext();)
    targets << it.next().captured(1);
  return targets;
}

TEST(HelpContentTest, ResourcesAreFoundWithoutCaseAndReadAsCrLfLines) {
  const QString footer = LoadResourceText("EN_FOOTER");
  EXPECT_EQ(footer, "<br />\r\n<br />\r\n<hr />\r\n<i>Kovra Rizero, last change December "
                    "2026</i>\r\n<br />\r\n<br />\r\n");
  EXPECT_EQ(LoadResourceText("en_footer"), footer);
  EXPECT_EQ(LoadResourceText("EN_PROFILE_INTERVAL"), LoadResourceText("EN_profile_interval"));
  EXPECT_TRUE(LoadResourceText("EN_profile_mode").isEmpty());
  EXPECT_TRUE(LoadResourceText("").isEmpty());

  const QString page = LoadResourceText("INDEX");
  const QStringList lines = page.split("\r\n");
  // The split leaves an empty fifteenth piece after the last CR LF. The ASSERT also keeps the
  // fixed indexes below within the list.
  ASSERT_EQ(lines.size(), 15) << "14 lines, each ended by CR LF";
  EXPECT_EQ(lines[0], "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
  EXPECT_EQ(lines[3], "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"> ");
  // AssembleHelpPage replaces the three placeholders with the style sheet, the page and the
  // footer; a later test checks that no %% is left.
  EXPECT_EQ(lines[5], "%%CSS_INSERT%%");
  EXPECT_EQ(lines[9], "%%CONTENT_INSERT%%");
  EXPECT_EQ(lines[10], "");
  EXPECT_EQ(lines[11], "%%FOOTER_INSERT%%");
  EXPECT_EQ(lines[14], "");
  EXPECT_FALSE(page.contains(QRegularExpression("[^\r]\n")));
  EXPECT_TRUE(LoadResourceText("CSS_STYLE").contains(".highlight-frame"));
}

TEST(HelpContentTest, TheIndexHoldsTheSevenGroupsAndThirtyPagesAsNamed) {
  // One row for each page, in the order of the index, so a page that is moved or renamed fails at
  // its row. Tags and identifiers are compared letter for letter.
  const struct {
    const char *Group;
    const char *Title;
    const char *Tags;
    const char *Id;
  } expected[] = {
      {"Getting started", "Overview", "overview", "overview"},
      {"Getting started", "Features", "main/other/features", "features"},
      {"Program settings", "General settings", "settings_general/settings/language/log",
       "settings_general"},
      {"Program settings", "Program options", "settings_program/options/",
       "settings_programoptions"},
      {"Program settings", "Performance", "settings_performance/multithreading/options/",
       "settings_performance"},
      {"Program settings", "File processing", "settings_fileprocessing/progress/options/",
       "settings_fileprocessing"},
      {"Program settings", "Date and time", "settings_date_and_time/options/",
       "settings_date_and_time"},
      {"Program settings", "Update", "settings_update/download/options/", "settings_update"},
      {"Program settings", "Reset dialogues", "settings_dialogues/options/",
       "settings_reset_dialogues"},
      {"Profiles", "Profile name restrictions", "restrictions/allowed/profile",
       "profile_name_restrictions"},
      {"Profiles", "Network drives", "network/unc/drive/path/share", "profile_network_drives"},
      {"Profiles", "Setup type", "seup/type/profile", "profile_setup_type"},
      {"Profiles", "Source and destination", "source/destination", "profile_source_dest"},
      {"Profiles", "File selection", "file_selection", "profile_files_select"},
      {"Profiles", "File comparison", "file_comparison/compare", "profile_files_compare"},
      {"Profiles", "Interval", "interval", "profile_interval"},
      {"Profiles", "Copy modes", "copy/modes", "profile_copy_modes"},
      {"Profiles", "Other profile options", "profile_options/other", "profile_other_options"},
      {"Profiles", "Save a profile", "profile_save", "profile_save"},
      {"Add, edit or delete", "Create a new profile", "add/create/new/profile", "profile_create"},
      {"Add, edit or delete", "Edit a profile", "edit/modify/profile", "profile_edit"},
      {"Add, edit or delete", "Delete a profile", "delete/remove/profile", "profile_delete"},
      {"Rename, duplicate or group", "Rename a profile", "rename/profile", "profile_rename"},
      {"Rename, duplicate or group", "Duplicate a profile", "duplicate/profile",
       "profile_duplicate"},
      {"Rename, duplicate or group", "Grouping profiles", "group/profile", "profile_grouping"},
      {"Advanced profile options", "Advanced archive options",
       "profile_options_advanced/advanced_archive", "profile_advanced_archive_options"},
      {"Advanced profile options", "Advanced profile options", "profile_options_advanced/advanced",
       "profile_advanced_options"},
      {"Advanced profile options", "Using tokens", "profile_options_advanced/replacement/paths",
       "profile_advanced_tokens"},
      {"Different", "Looking for updates", "different_updates/look/search/upgrade",
       "different_updates"},
      {"Different", "Command line options", "different_command_line_options/param/cmd/batch",
       "different_command_line_options"},
  };
  const QList<THelpNode> index = RealIndex();
  QStringList groups;
  int i = 0;
  for (const THelpNode &group : index) {
    EXPECT_TRUE(group.Data.IsGroup && group.Data.ShowAsGroup) << group.Data.Title.toStdString();
    EXPECT_TRUE(group.Data.PageId.isEmpty() && group.Data.Tags.isEmpty());
    groups << group.Data.Title;
    for (const THelpNode &page : group.Children) {
      // A thirty-first page ends the test here, before a row past the end of the table is read.
      ASSERT_LT(i, 30);
      const auto &e = expected[i++];
      EXPECT_EQ(group.Data.Title, e.Group);
      EXPECT_EQ(page.Data.Title, e.Title);
      EXPECT_EQ(page.Data.Tags, e.Tags);
      EXPECT_EQ(page.Data.PageId, e.Id);
      EXPECT_FALSE(page.Data.IsGroup || page.Data.ShowAsGroup);
      EXPECT_TRUE(page.Children.isEmpty());
      EXPECT_FALSE(page.Data.Html.isEmpty()) << e.Id;
    }
  }
  // The loop alone would pass with too few pages, or with none.
  EXPECT_EQ(i, 30);
  // A group without pages meets no row of the table, so the group titles are also compared as a
  // list.
  EXPECT_EQ(groups,
            (QStringList{"Getting started", "Program settings", "Profiles", "Add, edit or delete",
                         "Rename, duplicate or group", "Advanced profile options", "Different"}));
}

TEST(HelpContentTest, EveryPageAssemblesAndLinksOnlyWhereItMay) {
  // The identifiers are gathered first, since a page may link to one that comes later in the
  // index.
  QSet<QString> ids;
  for (const TTreeData &page : RealPages())
    ids << page.PageId;
  int webLinks = 0;
  for (const TTreeData &page : RealPages()) {
    SCOPED_TRACE(page.PageId.toStdString());
    const QString assembled = AssembleHelpPage(page.Html, "EN", LoadResourceText);
    EXPECT_TRUE(assembled.contains(page.Html));
    EXPECT_TRUE(assembled.contains("Kovra Rizero, last change"));
    EXPECT_TRUE(assembled.contains(".highlight-frame"));
    EXPECT_FALSE(assembled.contains("%%"));
    // The page's heading and its entry in the tree read the same.
    EXPECT_TRUE(page.Html.startsWith("<h2>" + page.Title + "</h2>"));
    // No images or style sheets from outside: the viewer reads no file.
    EXPECT_FALSE(page.Html.contains(QRegularExpression("<img\\s[^>]*src=\"(?!data:)")));
    int crossLinks = 0;
    for (const QString &href : Hrefs(page.Html)) {
      if (href.startsWith("#loadHelpPage=")) {
        // Drops the 14 characters of "#loadHelpPage=", so "#loadHelpPage=features" gives
        // "features".
        const QString target = href.mid(14);
        ++crossLinks;
        EXPECT_TRUE(ids.contains(target)) << href.toStdString();
      } else if (href.startsWith("https://") || href.startsWith("http://")) {
        ++webLinks;
      } else {
        // What is neither a page link nor a web link has to be a copy link. In the stored page it
        // carries no number yet, unlike the "#copy=0" of a shown page.
        EXPECT_EQ(href, "#copy=");
      }
    }
    EXPECT_GT(crossLinks, 0) << "every page leads on to another";
  }
  EXPECT_GT(webLinks, 0);
}

// The switch words of the main program's command-line processor, read from
// its source: a switch added there fails this test until the help names it.
QStringList ProcessorSwitches() {
  QFile source(QStringLiteral(KOVRA_SOURCE_DIR "/src/app/command_line.cpp"));
  // ASSERT needs a function that returns void, so this is an EXPECT. If the file cannot be read,
  // the list comes back empty and the caller's lower limit of 25 ends the test.
  EXPECT_TRUE(source.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(source.readAll());
  // The rows of the switch table; those taken and not acted on are no
  // command of the processor.
  static const QRegularExpression row(
      QStringLiteral("\\{\"([a-z]+)\", T::\\w+, \"[^\"]*\", Group\\(G::(\\w+)\\)"));
  QSet<QString> words;
  for (auto it = row.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    if (match.captured(2) != QLatin1String("NotActedOn"))
      words << match.captured(1);
  }
  // A QSet has no fixed order; sorting keeps the list in a failure message the same from run to
  // run.
  QStringList sorted(words.begin(), words.end());
  sorted.sort();
  return sorted;
}

TEST(HelpContentTest, TheCommandLinePageNamesEverySwitchOfTheProcessor) {
  const QStringList switches = ProcessorSwitches();
  // Guards the pattern: if the layout of the switch table changed and few rows matched, the loop
  // below would pass without checking much.
  ASSERT_GE(switches.size(), 25) << switches.join(' ').toStdString();
  const QString page = PlainText(LoadResourceText("EN_different_command_line_options"));
  // The hyphen must follow the start of the text, a blank, a comma or an opening bracket, and no
  // lower-case letter may follow the word. So "-runprofilegroup" on the page does not count as
  // naming "-runprofile".
  for (const QString &word : switches)
    EXPECT_TRUE(page.contains(QRegularExpression("(^|[\\s,(\\[])-" + word + "(?![a-z])")))
        << word.toStdString();
  EXPECT_TRUE(page.contains("-noportabledialogue"));
  const QStringList examples =
      NumberCopyLinks(LoadResourceText("EN_different_command_line_options")).Texts;
  EXPECT_GE(examples.size(), 30);
  // An example is either a call of the program or a crontab line, whose fields 0 2 * * * mean two
  // o'clock every night.
  for (const QString &example : examples)
    EXPECT_TRUE(example.startsWith("kovra") || example.startsWith("0 2 * * *"))
        << example.toStdString();
}

TEST(HelpContentTest, TheTokenPageOffersEveryTokenToCopy) {
  // The first letter of each enum name is dropped and the rest set in braces, so a name xDate
  // would give {Date}. A token added to one of the four enums is thus looked for without a change
  // to the loop.
  QStringList tokens;
  for (const QStringList &names :
       {EnumNameList<TTokens_DateTime>(), EnumNameList<TTokens_Extra>(),
        EnumNameList<TTokens_ExtendedPaths>(), EnumNameList<TTokens_SourceDestData>()})
    for (const QString &name : names)
      tokens << "{" + name.mid(1) + "}";
  // The sum over the four enums is fixed, so a new token also needs a new number here.
  ASSERT_EQ(tokens.size(), 28);
  const QStringList copied = NumberCopyLinks(LoadResourceText("EN_profile_advanced_tokens")).Texts;
  // The whole text of a copy link has to equal the token; standing inside a longer example is not
  // enough.
  for (const QString &token : tokens)
    EXPECT_TRUE(copied.contains(token)) << token.toStdString();
}

} // namespace
