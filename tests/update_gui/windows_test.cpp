// The update windows as real widgets offscreen: their controls by name,
// their captions in the languages, the about window rendering its core and
// handing clicks to it, the selection window's pages and choices, and the
// notice's texts per state.
#include "language/gui/translate_form.h"
#include "language/text_records.h"
#include "shared/diff_variables.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "support/test_files.h"
#include "update/gui/update_about_form.h"
#include "update/gui/update_available_content.h"
#include "update/gui/update_details_form.h"
#include "update/gui/update_windows.h"
#include "update/update_about_core.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <utility>

#include <gtest/gtest.h>

namespace {

class UpdateWindowsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    StartUpState().ProgramFolder = Dir.path() + "/program/";
    StartUpState().SettingsFolder = Dir.path() + "/settings/";
    StartUpState().ReadOnlyMode = false;
    OptionRecords = DefaultOptionRecords();
    GeneralOptions.FLanguage = TLanguageList::EN;
    UpdateVars().bInstallUpdates = false;
    UpdateVars().SetUpdateDownloadPath(QString());
  }
  void TearDown() override {
    UpdateVars().bInstallUpdates = false;
    UpdateVars().SetUpdateDownloadPath(QString());
    SwitchTextLanguage(int(TLanguageList::EN));
  }
  template <class T> static T *Child(QWidget &Window, const char *Name) {
    return Window.findChild<T *>(QLatin1String(Name));
  }

  QTemporaryDir Dir;
  const TRestoreScope<TStartUpState> Saved{StartUpState()};
  const TRestoreScope<TOptionRecords> SavedOptions{OptionRecords};
  const TRestoreScope<TUpdateInstallHooks> Hooks{UpdateInstallHooks()};
};

TEST_F(UpdateWindowsTest, AboutWindowHasItsControlsAndCaptions) {
  TUpdateAboutCore core;
  TFormUpdateAbout about(core);
  about.VersionText = [] { return QStringLiteral("2026.12 Build 5"); };
  about.ApplyTexts();
  for (const char *name :
       {"PageControl1", "TabSheet1",    "TabSheet2",    "TabSheet4", "TabSheet5", "Button1",
        "Button2",      "Label1",       "Label2",       "Label3",    "Label4",    "Label5",
        "Label6",       "Label7",       "Label16",      "Label17",   "Label18",   "Label19",
        "Label20",      "Label23",      "Label24",      "KvLabel1",  "KvLabel3",  "KvLabel4",
        "KvLabel5",     "KvHTMLLabel1", "KvHTMLLabel2", "Image1"})
    EXPECT_NE(about.findChild<QObject *>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Kovra Rizero"));
  auto *tabs = Child<QTabWidget>(about, "PageControl1");
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("About"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Copyright notices"));
  EXPECT_EQ(tabs->tabText(2), QStringLiteral("3rd party software"));
  EXPECT_EQ(Child<QLabel>(about, "Label1")->text(), QStringLiteral("Kovra Rizero"));
  EXPECT_EQ(Child<QLabel>(about, "Label2")->text(), QStringLiteral("2026.12 Build 5"));
  // The components named are those the program uses, not the tests' own.
  const QString components = ThirdPartyComponentsText();
  for (const char *name : {"Qt", "libcurl", "OpenSSL", "7-Zip"})
    EXPECT_TRUE(components.contains(QLatin1String(name))) << name;
  for (const char *name : {"mORMot", "DEC", "ICS", "GoogleTest"})
    EXPECT_FALSE(components.contains(QLatin1String(name))) << name;

  // A language applied to all windows reaches the existing window, and the
  // value labels move along with the longer captions before them.
  about.OpenUpdateOptions = [] {};
  about.show();
  TranslateForm(int(TLanguageList::DE), nullptr, false);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("Über Kovra Rizero"));
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("Über"));
  EXPECT_EQ(Child<QPushButton>(about, "Button1")->text(), QStringLiteral("Schließen"));
  about.layout()->activate();
  for (const auto &[caption, value] :
       {std::pair{"Label5", "Label6"}, {"Label17", "Label18"}, {"Label19", "Label20"}}) {
    QWidget *left = Child<QWidget>(about, caption);
    EXPECT_GE(Child<QWidget>(about, value)->x(), left->x() + left->sizeHint().width() + 15)
        << value;
  }
  QWidget *channel = Child<QWidget>(about, "Label20");
  EXPECT_EQ(Child<QWidget>(about, "KvLabel5")->x(), channel->x() + channel->width() + 5);
  about.close();
  TranslateForm(int(TLanguageList::RO), nullptr, false);
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("Copyright notices"));
}

// The about window opens beside the main window without holding it: the
// main window can still be closed, and the program's close takes the about
// window along.
TEST_F(UpdateWindowsTest, AboutWindowLetsTheMainWindowClose) {
  QWidget main;
  main.show();
  TUpdateWindowsHooks hooks;
  hooks.MainWindow = [&main] { return &main; };
  TUpdateWindows windows(hooks);
  windows.ShowAbout();
  TFormUpdateAbout *about = windows.AboutWindow();
  EXPECT_TRUE(about->isVisible());
  EXPECT_FALSE(about->isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Shown again, it stays the one window.
  windows.ShowAbout();
  EXPECT_EQ(windows.AboutWindow(), about);

  EXPECT_TRUE(main.close());
  windows.Shutdown();
  EXPECT_FALSE(about->isVisible());
}

// Each tab's title shows in full in every language.
TEST_F(UpdateWindowsTest, AboutWindowTabTitlesAreNotCut) {
  TUpdateAboutCore core;
  TFormUpdateAbout about(core);
  about.show();
  auto *tabs = Child<QTabWidget>(about, "PageControl1");
  for (const TLanguageList language : {TLanguageList::EN, TLanguageList::DE, TLanguageList::FR,
                                       TLanguageList::IT, TLanguageList::RO}) {
    SCOPED_TRACE(int(language));
    TranslateForm(int(language), &about, false);
    about.resize(about.minimumSizeHint());
    about.layout()->activate();
    QTabBar *bar = tabs->tabBar();
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < bar->count(); ++i) {
      EXPECT_GE(bar->tabRect(i).width(), metrics.horizontalAdvance(bar->tabText(i)))
          << bar->tabText(i).toStdString();
      EXPECT_LE(bar->tabRect(i).right(), bar->width()) << bar->tabText(i).toStdString();
    }
  }
  TranslateForm(int(TLanguageList::EN), &about, false);
  about.close();
}

// The sentence under the program's name reads whole in each language: the
// makers are named in the language's own words, not as an English insert
// ("von the Kovra Rizero developers").
TEST_F(UpdateWindowsTest, TheProductSentenceReadsInEachLanguage) {
  TUpdateAboutCore core;
  TFormUpdateAbout about(core);
  about.show();
  const std::pair<TLanguageList, const char *> cases[] = {
      {TLanguageList::EN, "Kovra Rizero is a backup program by the Kovra Rizero developers and "
                          "may be used under the terms of its licence."},
      {TLanguageList::DE, "Kovra Rizero ist ein Sicherungsprogramm der Entwickler von Kovra "
                          "Rizero und darf nach den Bedingungen seiner Lizenz verwendet werden."},
      {TLanguageList::FR, "Kovra Rizero est un programme de sauvegarde des développeurs de Kovra "
                          "Rizero et peut être utilisé selon les termes de sa licence."},
      {TLanguageList::IT, "Kovra Rizero è un programma di backup degli sviluppatori di Kovra "
                          "Rizero e può essere usato secondo i termini della sua licenza."},
      {TLanguageList::RO, "Kovra Rizero este un program de copii de siguranță al dezvoltatorilor "
                          "Kovra Rizero și poate fi folosit în condițiile licenței sale."},
  };
  for (const auto &[language, sentence] : cases) {
    SCOPED_TRACE(int(language));
    TranslateForm(int(language), &about, false);
    EXPECT_EQ(Child<QLabel>(about, "Label7")->text(), QString::fromUtf8(sentence));
  }
  TranslateForm(int(TLanguageList::EN), &about, false);
  about.close();
}

// Shown with a staged update, the window offers the install and the
// discard link; the button then hands over to the restart.
TEST_F(UpdateWindowsTest, AboutWindowShowsAStagedUpdateAndInstallsIt) {
  const QString staging = Dir.path() + "/tmp/~kvTemp-Ab3dE6gH.x1Z/";
  ASSERT_TRUE(testsupport::WriteFile(staging + "files_to_update.txt", "kovra,0123"));
  ASSERT_TRUE(testsupport::WriteFile(staging + "kovra-updater", "updater"));
  UpdateOptions.FUpdateFilePath = staging;
  int restarts = 0;
  UpdateInstallHooks().RestartProgram = [&restarts] { ++restarts; };

  TUpdateAboutCore core;
  TFormUpdateAbout about(core);
  about.show();
  auto *button = Child<QPushButton>(about, "Button2");
  EXPECT_EQ(button->text(), QStringLiteral("Restart for applying the update"));
  EXPECT_TRUE(button->isVisible());
  EXPECT_TRUE(Child<QWidget>(about, "KvLabel3")->isVisible());
  EXPECT_FALSE(Child<QWidget>(about, "KvLabel4")->isVisible());
  // Without the options there is no change link.
  EXPECT_FALSE(Child<QWidget>(about, "KvLabel5")->isVisible());
  button->click();
  EXPECT_EQ(restarts, 1);
  about.close();
}

TEST_F(UpdateWindowsTest, SelectionWindowPagesAndChoices) {
  TUpdateDetailsModel model;
  model.Rows = {{"kovra", 0, "Main program (modified)", "1.00 MiB", "0.90 MiB"},
                {"docs/readme.txt", 1, "Additional update (missing)", "1.00 KiB", "0 B"}};
  model.ProgramUpdates = model.ProgramUpdatesEnabled = true;
  model.AdditionalUpdates = model.AdditionalUpdatesEnabled = true;
  model.KvHTMLLabel1 = QStringLiteral("Current version: <b>2026.12.7</b>");
  TFormUpdateDetails details;
  for (const char *name :
       {"PageControl1", "TabSheet1", "TabSheet2", "Label1", "CheckBox1", "CheckBox2", "CheckBox3",
        "Label2", "Label3", "Label4", "KvHTMLLabel1", "KvHTMLLabel2", "Image1", "Button1",
        "ListView1", "Button4", "Button5", "Button3", "Button2"})
    EXPECT_NE(details.findChild<QObject *>(QLatin1String(name)), nullptr) << name;
  EXPECT_EQ(details.windowTitle(), QStringLiteral("Kovra Rizero update"));

  bool answered = false;
  QTimer::singleShot(0, &details, [&] {
    answered = true;
    auto *pages = Child<QStackedWidget>(details, "PageControl1");
    auto *list = Child<QTreeWidget>(details, "ListView1");
    EXPECT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("Filename"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Additional update (missing)"));
    Child<QPushButton>(details, "Button1")->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    // A kind that is not chosen is drawn grey, bold and italic.
    Child<QCheckBox>(details, "CheckBox2")->setChecked(false);
    EXPECT_TRUE(list->topLevelItem(1)->font(0).italic());
    EXPECT_FALSE(list->topLevelItem(0)->font(0).italic());
    Child<QPushButton>(details, "Button4")->click();
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    Child<QCheckBox>(details, "CheckBox3")->setChecked(true);
    Child<QPushButton>(details, "Button3")->click();
  });
  EXPECT_TRUE(details.Execute(model));
  EXPECT_TRUE(answered);
  EXPECT_TRUE(model.ProgramUpdates);
  EXPECT_FALSE(model.AdditionalUpdates);
  EXPECT_TRUE(model.SwitchToSilent);

  // Escape cancels.
  QTimer::singleShot(0, &details, [&details] { details.reject(); });
  EXPECT_FALSE(details.Execute(model));
}

// The files page is hidden when the window opens; once shown, its columns
// share the list's own width (29, 35, 17 and 17 percent), also after the
// window is resized.
TEST_F(UpdateWindowsTest, FileListColumnsShareTheListsWidth) {
  EXPECT_EQ(UpdateDetailsColumnWidths(1000), (QList<int>{290, 350, 170, 170}));
  EXPECT_EQ(UpdateDetailsColumnWidths(99), (QList<int>{28, 34, 16, 16}));

  TUpdateDetailsModel model;
  model.Rows = {{"kovra", 0, "Main program (modified)", "1.00 MiB", "0.90 MiB"}};
  TFormUpdateDetails details;
  details.Load(model);
  details.show();
  Child<QPushButton>(details, "Button1")->click();
  auto *list = Child<QTreeWidget>(details, "ListView1");
  for (const QSize size : {QSize(520, 320), QSize(900, 500)}) {
    details.resize(size);
    QApplication::sendPostedEvents();
    details.layout()->activate();
    const int width = list->viewport()->width();
    ASSERT_GT(width, 300);
    const QList<int> expected = UpdateDetailsColumnWidths(width);
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(list->columnWidth(column), expected[column]) << column;
  }
  details.close();
}

TEST_F(UpdateWindowsTest, SelectionTitlesPerLanguage) {
  TFormUpdateDetails details;
  details.setAttribute(Qt::WA_DontShowOnScreen);
  const struct {
    TLanguageList Language;
    const char *Title;
  } cases[] = {{TLanguageList::DE, "Kovra Rizero Update"},
               {TLanguageList::FR, "Mise à jour de Kovra Rizero"},
               {TLanguageList::IT, "Kovra Rizero aggiornamento"},
               {TLanguageList::RO, "Kovra Rizero actualizare"},
               {TLanguageList::EN, "Kovra Rizero update"}};
  for (const auto &c : cases) {
    TranslateForm(int(c.Language), &details, false);
    EXPECT_EQ(details.windowTitle(), QString::fromUtf8(c.Title));
  }
  TranslateForm(int(TLanguageList::RO), &details, false);
  EXPECT_TRUE(Child<QLabel>(details, "Label1")->text().endsWith(QLatin1Char('.')));
}

TEST_F(UpdateWindowsTest, NoticeTextsFollowTheState) {
  TUpdateAvailableContent notice;
  notice.Load(0);
  EXPECT_EQ(Child<QLabel>(notice, "Label1")->text(),
            QStringLiteral("Updates available for Kovra Rizero"));
  EXPECT_EQ(Child<QLabel>(notice, "Image2")->toolTip(), QStringLiteral("Show options"));
  EXPECT_EQ(Child<QLabel>(notice, "InfoWindowCloseImage")->toolTip(), QStringLiteral("Close"));
  notice.Load(1);
  EXPECT_EQ(Child<QLabel>(notice, "Label1")->text(),
            QStringLiteral("Download updates for Kovra Rizero"));

  // A language changes only the two hover texts of the head.
  SwitchTextLanguage(int(TLanguageList::IT));
  notice.ApplyTexts();
  EXPECT_EQ(Child<QLabel>(notice, "Image2")->toolTip(), QStringLiteral("Mostra opzioni"));
  EXPECT_EQ(Child<QLabel>(notice, "InfoWindowCloseImage")->toolTip(), QStringLiteral("Chiudere"));
  EXPECT_EQ(Child<QLabel>(notice, "Label1")->text(),
            QStringLiteral("Download updates for Kovra Rizero"));
}

} // namespace
