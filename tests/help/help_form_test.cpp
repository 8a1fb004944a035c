// The help window offscreen: the argument, the tree, the search and the
// links, on the program's own content and on small content of the test's
// making where an edge case needs it.
#include "help/gui/help_form.h"
#include "help/gui/help_services.h"
#include "help/help_program.h"
#include "help_test_support.h"
#include "shared/desktop_services.h"
#include "shared/help_pages.h"
#include "startup/startup_dialogs.h"
#include "support/hook_records.h"
#include "support/window_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Every help identifier the programs send, the overview's empty one first.
QStringList ProgramHelpPageIds() {
#define KV_HELP_PAGE_ID(Name, Id) QStringLiteral(Id),
  return {KV_HELP_PAGES(KV_HELP_PAGE_ID)};
#undef KV_HELP_PAGE_ID
}

class HelpFormTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // A shown window; Load defaults to the program's own content.
  std::unique_ptr<TForm1> Open(const QString &Argument, THelpTextLoader Load = LoadResourceText) {
    auto form = std::make_unique<TForm1>(Folder(), Argument, std::move(Load));
    form->show();
    return form;
  }
  QString Folder() const { return dir_.path() + "/"; }

  static QTreeWidget *Tree(TForm1 &F) { return F.findChild<QTreeWidget *>("VST"); }
  static QLineEdit *Search(TForm1 &F) { return F.findChild<QLineEdit *>("Edit1"); }
  static QTextBrowser *View(TForm1 &F) { return F.findChild<QTextBrowser *>("HtmlViewer1"); }
  static QTreeWidgetItem *Node(TForm1 &F, const QString &Title) {
    for (QTreeWidgetItemIterator it(Tree(F)); *it; ++it)
      if ((*it)->text(0) == Title)
        return *it;
    return nullptr;
  }
  // The titles of the visible nodes, in tree order.
  static QStringList Visible(TForm1 &F) {
    QStringList titles;
    for (QTreeWidgetItemIterator it(Tree(F)); *it; ++it)
      if (!(*it)->isHidden())
        titles << (*it)->text(0);
    return titles;
  }
  // Clicks the link with this target as a reader would.
  static void ClickLink(TForm1 &F, const QString &Href) {
    QTextBrowser *view = View(F);
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().anchorHref() == Href) {
          QTextCursor cursor(view->document());
          cursor.setPosition(it.fragment().position() + 1);
          view->setTextCursor(cursor);
          view->ensureCursorVisible();
          QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                            view->cursorRect(cursor).center());
          return;
        }
    ADD_FAILURE() << "no link " << Href.toStdString();
  }

  QTemporaryDir dir_;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener_;
};

// The real frame around content of the test's own.
THelpTextLoader WithFrame(QHash<QString, QString> Resources) {
  for (const char *name : {"INDEX", "CSS_STYLE", "EN_FOOTER"})
    Resources.insert(name, LoadResourceText(name));
  return TableLoader(Resources);
}

const QString kLongTitle = QString(64, QLatin1Char('T')) + QStringLiteral("Z");

THelpTextLoader SearchContent() {
  return WithFrame({
      {"EN_INDEX", "HEADER|Archives|res:;-|Zip page|tags:a|res:zip;-|Other|tags:b|res:other;"
                   "HEADER|Plain|res:;-|Image page|tags:c|res:image;-|" +
                       kLongTitle +
                       "|tags:d|res:other;-|No page|tags:e;-|Missing|tags:f|res:gone;"},
      {"EN_zip", "<h2>Zip</h2><p>Archives as <b>ZIP</b> files. <a href=\"#copy=\">kovra "
                 "-runprofile &quot;Daily backup&quot;</a></p>"},
      {"EN_other", "<h2>Other</h2><p>Nothing to see.</p>"},
      // "zip" only in an attribute and an embedded image: no hit.
      {"EN_image", "<h2>Image</h2><p class=\"zip\">A picture: <img alt=\"zip\" "
                   "src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"
                   "C0lEQVR42mNkaAAAAAQAAZpaTTQAAAAASUVORK5CYII=\" /></p>"},
  });
}

TEST_F(HelpFormTest, TheArgumentOpensItsPageOrTheOverview) {
  const struct {
    const char *Argument;
    const char *PageId;
    const char *Current;
  } cases[] = {
      {"#loadHelpPage=profile_interval", "profile_interval", "Interval"},
      {"#loadHelpPage=profile_advanced_tokens", "profile_advanced_tokens", "Using tokens"},
      // No identifier, or not the exact form: the overview.
      {"", "overview", "Overview"},
      {"#loadHelpPage=", "overview", "Overview"},
      {"#loadHelpPage=   ", "overview", "Overview"},
      {"#loadhelppage=profile_interval", "overview", "Overview"},
      {"#LOADHELPPAGE=profile_interval", "overview", "Overview"},
      {"loadHelpPage=profile_interval", "overview", "Overview"},
      {"#loadHelpPage=profile_interval=1", "overview", "Overview"},
      {"-help", "overview", "Overview"},
      // An identifier the index lacks (the case counts): the overview too.
      {"#loadHelpPage=profile_mode", "overview", "Overview"},
      {"#loadHelpPage=PROFILE_INTERVAL", "overview", "Overview"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Argument);
    const auto form = Open(c.Argument);
    EXPECT_EQ(form->CurrentPageId(), c.PageId);
    if (QString(c.PageId).isEmpty()) {
      EXPECT_TRUE(View(*form)->toPlainText().isEmpty());
      // The first node is selected, and no page node is.
      EXPECT_TRUE(Tree(*form)->topLevelItem(0)->isSelected());
      EXPECT_EQ(Tree(*form)->selectedItems().size(), 1);
    } else {
      const QTreeWidgetItem *current = Tree(*form)->currentItem();
      ASSERT_NE(current, nullptr);
      EXPECT_EQ(current->text(0), c.Current);
      EXPECT_TRUE(current->parent()->isExpanded());
      EXPECT_TRUE(current->isSelected());
      EXPECT_TRUE(View(*form)->toPlainText().contains("Kovra Rizero, last change"));
    }
  }
}

TEST_F(HelpFormTest, TheTreeShowsGroupsPagesAndEntriesWithoutPage) {
  const auto form = Open("", SearchContent());
  QTreeWidget *tree = Tree(*form);
  ASSERT_EQ(tree->topLevelItemCount(), 2);
  EXPECT_TRUE(tree->topLevelItem(0)->font(0).bold());
  EXPECT_FALSE(Node(*form, "Zip page")->font(0).bold());
  for (const char *title : {"No page", "Missing"}) {
    EXPECT_TRUE(Node(*form, title)->font(0).italic()) << title;
    EXPECT_EQ(Node(*form, title)->foreground(0).color(), QColor(Qt::gray)) << title;
  }
  EXPECT_FALSE(Node(*form, "Zip page")->font(0).italic());
  // A title longer than 64 characters is cut in the tree.
  EXPECT_NE(Node(*form, kLongTitle.left(64)), nullptr);
  EXPECT_EQ(tree->palette().color(QPalette::Highlight), QColor(119, 255, 109));
  EXPECT_EQ(form->windowTitle(), "Kovra Rizero Help");

  // No overview tag in this content: nothing shown. An entry without an
  // identifier shows nothing either; one with a missing resource shows the
  // bare frame.
  EXPECT_TRUE(form->CurrentPageId().isEmpty());
  tree->setCurrentItem(Node(*form, "No page"));
  EXPECT_TRUE(form->CurrentPageId().isEmpty());
  tree->setCurrentItem(Node(*form, "Missing"));
  EXPECT_EQ(form->CurrentPageId(), "gone");
  EXPECT_EQ(View(*form)->toPlainText().trimmed(), "Kovra Rizero, last change December 2026");
  tree->setCurrentItem(Node(*form, "Other"));
  EXPECT_EQ(form->CurrentPageId(), "other");
  EXPECT_TRUE(View(*form)->toPlainText().contains("Nothing to see."));
}

TEST_F(HelpFormTest, SearchHidesEmptyGroupsHighlightsTextOnlyAndRestores) {
  const auto form = Open("", SearchContent());
  Tree(*form)->setCurrentItem(Node(*form, "Zip page"));
  const QString content = form->CurrentContent();
  const QString page = form->CurrentPage();
  const QString plain = View(*form)->toPlainText();

  // Collapsed groups that hold a match open, the others stay as they were.
  Tree(*form)->collapseAll();
  Search(*form)->setText("ZIP");
  EXPECT_EQ(Visible(*form), (QStringList{"Archives", "Zip page"}));
  EXPECT_TRUE(Node(*form, "Archives")->isExpanded());
  EXPECT_FALSE(Node(*form, "Plain")->isExpanded());
  EXPECT_TRUE(View(*form)->toHtml().contains("background-color:#ffff00"));
  EXPECT_EQ(View(*form)->toPlainText(), plain) << "the text stays as written";
  EXPECT_EQ(form->CurrentContent(), content);
  EXPECT_EQ(form->CurrentPage(), page);
  EXPECT_EQ(form->focusWidget(), Search(*form));

  // The cut title is still found by its whole text.
  Search(*form)->setText("tz");
  EXPECT_EQ(Visible(*form), (QStringList{"Plain", kLongTitle.left(64)}));
  EXPECT_TRUE(Node(*form, "Plain")->isExpanded());

  // A term no page holds: the tree's place says so, and the search box
  // tells a screen reader the same.
  auto *nothing = form->findChild<QLabel *>("Label1");
  ASSERT_NE(nothing, nullptr);
  EXPECT_FALSE(nothing->isVisible());
  Search(*form)->setText("qqxz");
  EXPECT_TRUE(Visible(*form).isEmpty());
  EXPECT_TRUE(nothing->isVisible());
  EXPECT_FALSE(Tree(*form)->isVisible());
  EXPECT_EQ(nothing->text(), "No help page contains \"qqxz\".");
  EXPECT_EQ(Search(*form)->accessibleDescription(), nothing->text());
  EXPECT_EQ(form->focusWidget(), Search(*form));

  // Clearing shows every node and the page without highlighting.
  Search(*form)->clear();
  EXPECT_FALSE(nothing->isVisible());
  EXPECT_TRUE(Tree(*form)->isVisible());
  EXPECT_TRUE(Search(*form)->accessibleDescription().isEmpty());
  EXPECT_EQ(Visible(*form).size(), 8);
  EXPECT_FALSE(View(*form)->toHtml().contains("background-color:#ffff00"));
  EXPECT_EQ(View(*form)->toPlainText(), plain);

  // "a" is everywhere in the markup and the embedded image: the page keeps
  // its picture and its text.
  Tree(*form)->setCurrentItem(Node(*form, "Image page"));
  Search(*form)->setText("a");
  EXPECT_EQ(form->CurrentPageId(), "image");
  EXPECT_TRUE(View(*form)->toHtml().contains("background-color:#ffff00"));
  EXPECT_TRUE(View(*form)->toHtml().contains(
      "src=\"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAA"));
  EXPECT_TRUE(View(*form)->toPlainText().contains("A picture:"));
}

// A bold word is drawn in the text's colour: only a link is drawn in the
// link colour, so nothing looks clickable that is not.
TEST_F(HelpFormTest, BoldWordsAreNotDrawnAsLinks) {
  const auto form = Open("#loadHelpPage=zip", SearchContent());
  QColor text, bold, link;
  QTextDocument *page = View(*form)->document();
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QColor colour = format.foreground().style() == Qt::NoBrush
                                ? View(*form)->palette().color(QPalette::Text)
                                : format.foreground().color();
      if (it.fragment().text() == "ZIP")
        bold = colour;
      else if (format.isAnchor())
        link = colour;
      else if (it.fragment().text().contains("Archives as"))
        text = colour;
    }
  ASSERT_TRUE(bold.isValid() && link.isValid() && text.isValid());
  EXPECT_EQ(bold, text);
  EXPECT_NE(bold, link);
}

TEST_F(HelpFormTest, ASearchHitOnlyInMarkupIsNoHit) {
  const auto form = Open("", SearchContent());
  Search(*form)->setText("zip");
  EXPECT_EQ(Visible(*form), (QStringList{"Archives", "Zip page"})) << "not the image page";
  Search(*form)->setText("base64");
  EXPECT_TRUE(Visible(*form).isEmpty());
}

TEST_F(HelpFormTest, ACopyLinkPutsItsTextOnTheClipboard) {
  const auto form = Open("#loadHelpPage=zip", SearchContent());
  QGuiApplication::clipboard()->clear();
  ClickLink(*form, "#copy=0");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kovra -runprofile \"Daily backup\"");

  // The same on the program's own command-line page, with the search marking
  // the text inside the link.
  const auto help = Open("#loadHelpPage=different_command_line_options");
  Search(*help)->setText("nopreview");
  ClickLink(*help, "#copy=4");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "kovra -runprofilegroup \"Weekly\" -nopreview");
}

// Tab reaches the page, where a caret shows the keyboard's place: the keys
// move it and select what Ctrl+C copies, and a screen reader is told where
// it is. Tab then goes to the page's link, and on out of the page.
TEST_F(HelpFormTest, TheKeysReachThePageAndMoveACaretThroughIt) {
  const auto form = Open("#loadHelpPage=zip", SearchContent());
  form->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*form));
  QTextBrowser *view = View(*form);
  Search(*form)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(Search(*form), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), view);
  EXPECT_FALSE(view->textCursor().hasSelection());
  const QString plain = view->toPlainText();
  const qsizetype lineEnd = plain.indexOf('\n');
  ASSERT_GT(lineEnd, 0);

  QTest::keyClick(view, Qt::Key_End);
  EXPECT_EQ(view->textCursor().position(), lineEnd);
  QTest::keyClick(view, Qt::Key_Home);
  QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), plain.left(lineEnd + 1));
  QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
  ASSERT_TRUE(reader && reader->textInterface());
  EXPECT_EQ(reader->textInterface()->cursorPosition(), view->textCursor().position());

  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), view);
  EXPECT_EQ(view->textCursor().selectedText(), "kovra -runprofile \"Daily backup\"");
  QTest::keyClick(view, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), view) << "Tab leaves the page after its last link";
}

// Every help identifier the program sends (help buttons, help menus,
// links of its windows) opens its own page of the index, the empty one the
// overview; so does every link from one page to another, clicked as a
// reader would.
TEST_F(HelpFormTest, EveryHelpIdOfTheProgramOpensItsPage) {
  ASSERT_GT(ProgramHelpPageIds().size(), 10);
  for (const QString &id : ProgramHelpPageIds()) {
    SCOPED_TRACE(id.toStdString());
    const auto form = Open("#loadHelpPage=" + id);
    const QString expected = id.isEmpty() ? QStringLiteral("overview") : id;
    EXPECT_EQ(form->CurrentPageId(), expected);
    const auto *current = static_cast<THelpTreeItem *>(Tree(*form)->currentItem());
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Data().PageId, expected);
    EXPECT_FALSE(form->CurrentContent().trimmed().isEmpty());
  }

  static const QRegularExpression link(QStringLiteral("href=\"(#loadHelpPage=([^\"]*))\""));
  const auto form = Open("");
  int links = 0;
  QList<QTreeWidgetItem *> pages;
  for (QTreeWidgetItemIterator it(Tree(*form)); *it; ++it)
    if (!static_cast<THelpTreeItem *>(*it)->Data().PageId.isEmpty())
      pages << *it;
  for (QTreeWidgetItem *page : pages) {
    const QString from = static_cast<THelpTreeItem *>(page)->Data().PageId;
    Tree(*form)->setCurrentItem(page);
    for (auto it = link.globalMatch(form->CurrentContent()); it.hasNext();) {
      const QRegularExpressionMatch match = it.next();
      SCOPED_TRACE((from + " -> " + match.captured(2)).toStdString());
      form->OpenPageFromArgument("#loadHelpPage=" + from);
      ClickLink(*form, match.captured(1));
      EXPECT_EQ(form->CurrentPageId(), match.captured(2));
      ++links;
    }
  }
  EXPECT_GT(links, 100);
}

// The window keeps a readable size however it is dragged, and every page's
// footer has its rule above its text.
TEST_F(HelpFormTest, ReadableSizeAndTheFooterRuleAboveTheFooter) {
  const auto form = Open("#loadHelpPage=overview");
  EXPECT_GE(form->minimumWidth(), 500);
  EXPECT_GE(form->minimumHeight(), 300);
  form->resize(50, 50);
  EXPECT_EQ(form->size(), form->minimumSize());

  for (const QString &id : {QStringLiteral("overview"), QStringLiteral("profile_interval")}) {
    SCOPED_TRACE(id.toStdString());
    form->OpenPageFromArgument("#loadHelpPage=" + id);
    const QTextDocument *document = View(*form)->document();
    QTextBlock footer;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
      if (block.text().contains("Kovra Rizero, last change"))
        footer = block;
    ASSERT_TRUE(footer.isValid());
    // Qt draws a block's rule at its bottom: the rule's block comes first.
    EXPECT_FALSE(footer.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth));
    EXPECT_TRUE(footer.previous().blockFormat().hasProperty(
        QTextFormat::BlockTrailingHorizontalRulerWidth));
  }
}

TEST_F(HelpFormTest, CrossLinksOpenTheirPageAndWebLinksGoToTheDesktop) {
  QList<QUrl> opened;
  SetDesktopUrlOpener([&opened](const QUrl &Url) {
    opened << Url;
    return true;
  });
  const auto form = Open("#loadHelpPage=profile_setup_type");
  ClickLink(*form, "#loadHelpPage=profile_copy_modes");
  EXPECT_EQ(form->CurrentPageId(), "profile_copy_modes");
  EXPECT_EQ(Tree(*form)->currentItem()->text(0), "Copy modes");
  EXPECT_TRUE(opened.isEmpty());

  const auto overview = Open("");
  ClickLink(*overview, "https://www.kovra-rizero.example/");
  EXPECT_EQ(opened, (QList<QUrl>{QUrl("https://www.kovra-rizero.example/")}));
  EXPECT_EQ(overview->CurrentPageId(), "overview");
}

TEST_F(HelpFormTest, ThePageViewLoadsOnlyEmbeddedImages) {
  // A file beside the process that a page might name: never read.
  const QString saved = QDir::currentPath();
  const std::shared_ptr<void> restore(nullptr, [&saved](void *) { QDir::setCurrent(saved); });
  ASSERT_TRUE(QDir::setCurrent(dir_.path()));
  QFile file("ball.gif");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("GIF89a");
  file.close();
  const auto form = Open("");
  QTextDocument *document = View(*form)->document();
  EXPECT_TRUE(
      document->resource(QTextDocument::ImageResource, QUrl("ball.gif")).toByteArray().isEmpty());
  EXPECT_EQ(document->resource(QTextDocument::ImageResource, QUrl("data:image/png;base64,QUJD"))
                .toByteArray(),
            "ABC");
}

TEST(HelpProgramTest, ArgumentsAndCaption) {
  const struct {
    const char *Argument;
    bool Page;
    const char *PageId;
  } cases[] = {
      {"#loadHelpPage=a_b", true, "a_b"},
      {"#loadHelpPage= x", true, " x"},
      {"#loadHelpPage=", false, ""},
      {"#loadHelpPage= ", false, ""},
      {"#loadHelpPage=a=b", false, ""},
      {"#loadhelppage=a", false, ""},
      {"", false, ""},
      {"#loadHelpPage", false, ""},
  };
  for (const auto &c : cases) {
    QString pageId;
    EXPECT_EQ(PageIdFromArgument(c.Argument, pageId), c.Page) << c.Argument;
    EXPECT_EQ(pageId, c.PageId) << c.Argument;
  }

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString folder = dir.path() + "/";
  EXPECT_EQ(HelpWindowCaption(folder), "Kovra Rizero Help");
  // A main program without a version block gives no version.
  QFile empty(folder + "kovra");
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.write("#!/bin/sh\n");
  empty.close();
  EXPECT_EQ(HelpWindowCaption(folder), "Kovra Rizero Help");
  ASSERT_TRUE(QFile::remove(folder + "kovra"));
  ASSERT_TRUE(QFile::link(KOVRA_MAIN_PROGRAM, folder + "kovra"));
  // "0.2026.12.1" loses everything up to its first ".".
  QString version = KOVRA_TEST_FILE_VERSION;
  version.remove(0, version.indexOf('.') + 1);
  EXPECT_EQ(HelpWindowCaption(folder), "Kovra Rizero Help (kovra Version " + version + ")");
}

TEST(HelpProgramTest, TheProgramInstallsItsServicesPassesTheSystemCheckAndRunsTheWindow) {
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener;
  int windows = 0;
  QList<QUrl> opened;
  THelpServices services;
  services.UrlOpener = [&opened](const QUrl &Url) {
    opened << Url;
    return true;
  };
  services.RunWindow = [&windows, &opened] {
    ++windows;
    // The window's links reach the opener the program installed.
    OpenUrlOnDesktop(QUrl("https://example.test/"));
    EXPECT_EQ(opened.size(), 1);
    return 7;
  };
  EXPECT_EQ(HelpProgramMain(services), 0);
  EXPECT_EQ(windows, 1);
}

// The program's own composition fills every service; the record lists its
// own members, so a new one is checked here too.
TEST(HelpProgramTest, TheProgramsCompositionFillsEveryService) {
  const TSlotScope<StartUpDialogs, SetStartUpDialogs> dialogs;
  const THelpServices services = HelpServices();
  EXPECT_EQ(testsupport::EmptyHooks(services), QStringList());
  EXPECT_EQ(testsupport::EmptyHooks(THelpServices()),
            QStringList({"StartUpDialogs", "UrlOpener", "RunWindow"}));
  EXPECT_EQ(StartUpDialogs(), services.StartUpDialogs);
}

} // namespace
