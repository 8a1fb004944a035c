// The main window as the view of a run's progress, offscreen: a real profile
// run through the window's own queue shows its bar and run panels, the bar
// reaches 100 and everything is hidden again at the end; the taskbar overlay
// is drawn onto the window icon and follows the option that hides it; the
// question of a run that a schedule started waits for the modal window the
// user works in.
#include "app/command_line.h"
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/main_window_progress.h"
#include "app/gui/profile_list_view.h"
#include "app/run_requests.h"
#include "engine/gui/progress_bar_message.h"
#include "engine/gui/progress_details_form.h"
#include "engine/progress_handler.h"
#include "engine/taskbar_utils.h"
#include "language/general_tables.h"
#include "main_window_names.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "support/copy_profile.h"
#include "support/dialogue_test_support.h"
#include "support/program_state.h"
#include "support/temp_tree.h"
#include "support/trash_home.h"
#include "support/typing_dialogue.h"
#include "ui/icon_packs.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <utility>

#include <gtest/gtest.h>
#include <optional>

namespace {

struct BarReading {
  int Value = 0;
  int Maximum = 0;
  bool Visible = false;
};

class MainWindowProgressTest : public ::testing::Test {
protected:
  void SetUp() override {
    testsupport::IsolatedTrashHome();
    state_.emplace(tree_.folder("settings") + "/", tree_.folder("program") + "/");
    ProgramOptions.FEnableLowMemoryWarning = false;
    ProgramOptions.FHideTaskbarOverlayIcon = false;
    FileProcessingOptions.FMoveFilesToBin = false;
    FileProcessingOptions.FShowProgress = true;
    FileProcessingOptions.FProgressType = ptProgressOnlyOnMainForm;
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
  }
  void TearDown() override {
    DestroyProfileLists();
    state_.reset();
  }

  TProfileData *AddProfile(const QString &Name) {
    return ProfileList().Add(
        testsupport::NewCopyProfile(Name, tree_.folder("src"), tree_.path("dst")));
  }

  static QString ReadLog(const QString &Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  static QImage IconImage(const QWidget &Window) {
    return Window.windowIcon().pixmap(32, 32).toImage();
  }

  TempTree tree_;
  std::optional<testsupport::TProgramStateScope> state_;
};

} // namespace

TEST_F(MainWindowProgressTest, ARunShowsTheBarUpToHundredAndHidesItAtTheEnd) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 128 * 1024);
  AddProfile("Docs");
  TKovraMainForm window;
  window.show();
  auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
  auto *panel3 = window.findChild<QWidget *>(QStringLiteral("Panel3"));
  auto *panel22 = window.findChild<QWidget *>(QStringLiteral("Panel22"));
  ASSERT_TRUE(bar && panel3 && panel22);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(panel3->isVisible());

  QList<BarReading> readings;
  bool panelsShown = false;
  QObject::connect(bar, &QProgressBar::valueChanged, [&](int Value) {
    readings.append({Value, bar->maximum(), bar->isVisible()});
    panelsShown = panelsShown || (panel3->isVisible() && panel22->isVisible());
  });
  QEventLoop loop;
  QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
  // The timer only guards a hang.
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(window.RunQueue().profileStartCopy({"Docs"}, false, true));
  loop.exec();

  EXPECT_TRUE(tree_.exists("dst/file3.bin"));
  QList<int> values;
  for (const BarReading &r : readings)
    if (r.Maximum == 100 && r.Value > 0 && r.Visible)
      values.append(r.Value);
  ASSERT_FALSE(values.isEmpty());
  EXPECT_EQ(values.back(), 100);
  for (int i = 1; i < values.size(); ++i)
    EXPECT_GE(values[i], values[i - 1]);
  EXPECT_TRUE(panelsShown);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(panel3->isVisible());
  EXPECT_FALSE(panel22->isVisible());
  EXPECT_TRUE(bar->toolTip().isEmpty());
}

// What the command line's run options change about the progress: "no
// preview" only skips the preview (and the questions), so its run shows the
// bar as any run does; silent mode hides it.
TEST_F(MainWindowProgressTest, ARunWithoutPreviewShowsItsProgressAndSilentModeHidesIt) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 128 * 1024);
  struct Case {
    const char *CommandLine;
    bool Silent;
    bool BarShown;
  };
  const Case cases[] = {
      {"-runprofile Docs", false, true},
      {"-runprofile Docs -nopreview", false, true},
      {"-runprofile Docs -nopreview -exit", false, true},
      {"-runprofile Docs -nopreview", true, false},
  };
  ASSERT_NE(AddProfile("Docs"), nullptr);
  TKovraMainForm window;
  window.show();
  auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
  ASSERT_NE(bar, nullptr);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.CommandLine);
    QDir(tree_.path("dst")).removeRecursively();
    StartUpState().Silent = c.Silent;
    const TParsedCommand parsed =
        TParameterProcessingUtils::Parse(QString::fromUtf8(c.CommandLine), ParameterModeFull);
    ASSERT_TRUE(parsed.HasRunRequest);
    auto options = std::make_shared<TRunOptions>(parsed.Run);
    options->ParamExitProgram = false; // the test's program stays open
    int highestShown = 0;
    const QMetaObject::Connection reading =
        QObject::connect(bar, &QProgressBar::valueChanged, [&](int Value) {
          if (bar->isVisible() && bar->maximum() == 100)
            highestShown = std::max(highestShown, Value);
        });
    QEventLoop loop;
    QObject::connect(&window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
    // The timer only guards a hang.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    ASSERT_TRUE(window.RunQueue().profileStartCopy({"Docs"}, false, false, options));
    loop.exec();
    QObject::disconnect(reading);
    EXPECT_TRUE(tree_.exists("dst/file3.bin"));
    EXPECT_EQ(highestShown, c.BarShown ? 100 : 0);
    EXPECT_FALSE(bar->isVisible());
  }
  StartUpState().Silent = false;
}

// Calls Act once, when a run's progress display is prepared: the copy is
// about to start and its controls are up.
class TWhenPrepared : public TProgressView {
public:
  explicit TWhenPrepared(std::function<void()> Act) : FAct(std::move(Act)) {
    ProgressHandler().AddView(this);
  }
  ~TWhenPrepared() override { ProgressHandler().RemoveView(this); }
  void PrepareRun(TProcessTypes, const TProgressRunInfo &) override {
    if (auto act = std::exchange(FAct, nullptr))
      act();
  }

private:
  std::function<void()> FAct;
};

// Runs the window's queue with Names, as the user's command or (Manually
// false) as a schedule hands them over, and waits for the end of its pass.
void RunQueued(TKovraMainForm &Window, const QStringList &Names, bool Manually = true) {
  QEventLoop loop;
  QObject::connect(&Window.RunQueue(), &TRunQueue::QueueFinished, &loop, &QEventLoop::quit);
  // The timer only guards a hang.
  QTimer::singleShot(120000, &loop, &QEventLoop::quit);
  ASSERT_TRUE(Window.RunQueue().profileStartCopy(Names, false, Manually));
  loop.exec();
}

// With the progress in the list, the bar paints the running profile's name
// once the copy has a percentage; while the run prepares, the name cell
// still shows the name. Read from the rendered cell: a cell without text is
// one flat colour.
TEST_F(MainWindowProgressTest, TheRunningProfilesNameShowsInTheListWhileItsRunPrepares) {
  FileProcessingOptions.FProgressType = ptProgressInProfileList;
  tree_.sizedFile(QStringLiteral("src/file.bin"), 64 * 1024);
  TProfileData *docs = AddProfile("Documents of the office");
  TKovraMainForm window;
  window.show();
  TProfileListView &view = *window.Profiles().View();
  const auto inkedPixels = [&view, docs] {
    const QModelIndex cell = view.IndexOf(docs).siblingAtColumn(plcProfileName);
    const QImage image = view.viewport()->grab(view.visualRect(cell)).toImage();
    const QRgb ground = image.pixel(image.width() - 1, image.height() / 2);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        inked += image.pixel(x, y) != ground;
    return inked;
  };
  ASSERT_GT(inkedPixels(), 0) << "the idle row shows its name";

  int whilePreparing = -1;
  TProfileNodeState stateThen = psUnknown;
  struct TWhilePreparing : TProgressView {
    std::function<void()> Act;
    void HideRun(TProcessTypes) override {
      if (auto act = std::exchange(Act, nullptr))
        act();
    }
  } preparing;
  preparing.Act = [&] {
    stateThen = docs->ProfileState();
    whilePreparing = inkedPixels();
  };
  ProgressHandler().AddView(&preparing);
  RunQueued(window, {docs->ProfileName()});
  ProgressHandler().RemoveView(&preparing);
  EXPECT_EQ(stateThen, psPreparing);
  EXPECT_GT(whilePreparing, 0) << "the preparing row is nameless";
  EXPECT_TRUE(tree_.exists("dst/file.bin"));
}

// The run controls at the end of the tool bar and in the side bar: pause
// and resume change the pause buttons and the bar, cancel-all is there
// while more than one profile waits and ends the queue; the status bar
// names the running profile and says when it is paused, and after the run
// the controls go again.
TEST_F(MainWindowProgressTest, TheToolBarPausesAndCancelsARunAndTheStatusBarNamesIt) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 64 * 1024);
  AddProfile("Docs");
  ProfileList().Add(testsupport::NewCopyProfile("Mail", tree_.folder("src"), tree_.path("mail")));
  const TRestoreScope savedGui(GUIOptions);
  GUIOptions.FToolBarPosition = tbpTop;
  GUIOptions.FShowProfileDetails = true;
  TKovraMainForm window;
  window.Profiles().ProfileListChanged();
  window.Layout().ApplyToolBarPosition();
  window.show();
  auto *panel3 = window.findChild<QWidget *>(QStringLiteral("Panel3"));
  auto *status = window.findChild<QLabel *>(QStringLiteral("StatusPanel1"));
  auto *bar = window.findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
  const auto action = [&window](const char *Name) {
    return MainWindowNamed<QAction>(window, Name);
  };
  const auto image = [&window](const char *Name) {
    return window.findChild<QToolButton *>(QLatin1String(Name));
  };
  const auto picture = [](const QIcon &Icon) { return Icon.pixmap(16, 16).toImage(); };
  const QImage resume = picture(IconPackSelection().Main->Icon(QStringLiteral("start")));
  ASSERT_TRUE(panel3 && status && bar);
  EXPECT_EQ(panel3->parentWidget()->objectName(), "ToolBar1");
  EXPECT_FALSE(panel3->isVisible());
  window.Profiles().SetView(lvListWithDetails, ViewFlagForce);
  TProfileData *docs = ProfileList().FindProfile("Docs");
  window.Profiles().View()->SelectProfiles({docs});
  auto *details = window.findChild<QTreeWidget *>(QStringLiteral("VSTProfileDetails"));
  const auto detailsRow = [details](const QString &Caption) {
    for (int row = 0; row < details->topLevelItemCount(); ++row)
      if (details->topLevelItem(row)->text(1) == Caption)
        return details->topLevelItem(row)->text(2);
    return QString();
  };
  const QString lastRunBefore = detailsRow(GeneralTables()->ProfilePropertyCaptions[1]);
  EXPECT_FALSE(lastRunBefore.isEmpty());

  bool checked = false;
  TWhenPrepared prepared([&] {
    checked = true;
    EXPECT_TRUE(panel3->isVisible());
    EXPECT_TRUE(action("ToolButton2")->isEnabled());
    EXPECT_TRUE(action("ToolButton5")->isEnabled());
    EXPECT_TRUE(action("ToolButton6")->isVisible()) << "Mail waits behind Docs";
    EXPECT_EQ(status->text(), "Docs running");

    action("ToolButton2")->trigger();
    EXPECT_TRUE(PauseRequested.load());
    EXPECT_EQ(ProfileList().FindProfile("Docs")->ProfileState(), psPaused);
    EXPECT_EQ(status->text(), "Docs paused");
    for (const QString &hint : {action("ToolButton2")->toolTip(), image("Image10")->toolTip()})
      EXPECT_EQ(hint, "Resume");
    EXPECT_EQ(picture(action("ToolButton2")->icon()), resume);
    EXPECT_EQ(picture(image("Image10")->icon()), resume);
    EXPECT_EQ(ProgressBarState(*bar), TProgressBarState::Paused);

    image("Image10")->click();
    EXPECT_FALSE(PauseRequested.load());
    EXPECT_EQ(status->text(), "Docs running");
    EXPECT_EQ(action("ToolButton2")->toolTip(), "Pause");
    EXPECT_EQ(ProgressBarState(*bar), TProgressBarState::Normal);

    action("ToolButton6")->trigger();
    EXPECT_EQ(ProgressBarState(*bar), TProgressBarState::Error);
    EXPECT_FALSE(action("ToolButton2")->isEnabled());
    EXPECT_FALSE(action("ToolButton5")->isEnabled());
  });
  RunQueued(window, {"Docs", "Mail"});
  EXPECT_TRUE(checked);
  EXPECT_FALSE(tree_.exists("mail")) << "the cancelled queue never ran Mail";
  EXPECT_TRUE(ReadLog(tree_.path("settings/logs/system/system.log"))
                  .contains("All pending profiles cancelled"));
  EXPECT_FALSE(panel3->isVisible());
  EXPECT_EQ(status->text(), "1 profile selected");
  EXPECT_TRUE(action("ToolButton5")->isEnabled()) << "ready for the next run";
  // The selection's details show the run that has just ended.
  EXPECT_NE(docs->LastRun(), 0);
  EXPECT_NE(detailsRow(GeneralTables()->ProfilePropertyCaptions[1]), lastRunBefore);
}

// The question of a run that a schedule hands over comes when the run does,
// beside the modal window the user works in (here a dialogue the user types
// in, as in the profile wizard), without taking its focus: the user types
// on, Escape closes the dialogue alone, and the run waits at its question,
// copying nothing, until it is answered. A run the user starts asks at
// once, in front: the question answers the command.
TEST_F(MainWindowProgressTest, AScheduledRunsQuestionComesBesideTheDialogueTheUserTypesIn) {
  tree_.sizedFile("src/report.txt", 1024);
  TProfileData *docs = AddProfile("Docs");
  docs->AskMeBeforeRunning = true;
  ProgramOptions.FMsgBoxShowCountdown = false;
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.show();
  testsupport::TTypingDialogue wizard(&window);
  ASSERT_TRUE(wizard.Open());

  // What the user does while the run waits at its question.
  bool typedOn = false;
  bool dialogueAloneClosed = false;
  bool copiedBeforeTheAnswer = true;
  QTimer::singleShot(0, &window, [&] {
    TFormMessageDialogTemplate *question = nullptr;
    EXPECT_TRUE(testsupport::WaitUntil([&question] {
      for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<TFormMessageDialogTemplate *>(top))
          if (form->isVisible() && form->windowHandle()->isExposed())
            question = form;
      return question != nullptr;
    }));
    if (!question)
      return;
    EXPECT_TRUE(question->MessageText().contains("Docs"));
    EXPECT_TRUE(wizard.Dialog.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &wizard.Dialog);
    for (const char key : QByteArray("Photos"))
      QTest::keyClick(QGuiApplication::focusWindow(), key);
    typedOn = wizard.Edit->text() == "Photos" && QApplication::focusWidget() == wizard.Edit;
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    dialogueAloneClosed = !wizard.Dialog.isVisible() && question->isVisible();
    copiedBeforeTheAnswer = tree_.exists("dst/report.txt");
    question->Button(mbYes)->click();
  });
  RunQueued(window, {"Docs"}, false);
  EXPECT_TRUE(typedOn);
  EXPECT_TRUE(dialogueAloneClosed);
  EXPECT_FALSE(copiedBeforeTheAnswer);
  EXPECT_EQ(wizard.Dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(tree_.exists("dst/report.txt"));

  TDialogueAnswerer answer;
  ASSERT_TRUE(wizard.Open());
  bool askedAtOnce = false;
  answer.Next([&](TFormMessageDialogTemplate &Form) {
    askedAtOnce = wizard.Dialog.isVisible();
    Form.Button(mbNo)->click();
  });
  RunQueued(window, {"Docs"});
  EXPECT_TRUE(askedAtOnce);
  EXPECT_EQ(answer.Seen, 1);
  wizard.Dialog.reject();
}

// With the option for details, a run opens the progress details window at
// its stored place; its buttons act as the window's run controls, closing
// it during the run (Alt+F4, the close box) stops the run instead, and the
// settings save keeps its place in "detailsform".
TEST_F(MainWindowProgressTest, ARunWithDetailsOpensTheDetailsWindowAndItsCloseStopsTheRun) {
  for (int i = 0; i < 4; ++i)
    tree_.sizedFile(QStringLiteral("src/file%1.bin").arg(i), 64 * 1024);
  AddProfile("Docs");
  FileProcessingOptions.FProgressType = ptProgressWithDetails;
  {
    TMemIniFile file(SettingsFilePath());
    file.WriteInteger("detailsform", "posx", 150);
    file.WriteInteger("detailsform", "posy", 120);
    ASSERT_TRUE(file.UpdateFile());
  }
  TKovraMainForm window;
  TMainProgramServices services(window);
  window.Profiles().ProfileListChanged();
  window.show();
  for (int round = 0; round < 100 && !window.MainFormInitDone; ++round)
    QCoreApplication::processEvents();
  ASSERT_TRUE(window.MainFormInitDone);
  TFormProgressDetails &details = window.ProgressView().Details();
  auto *pause = window.findChild<QAction *>(QStringLiteral("ToolButton2"));
  EXPECT_FALSE(details.isVisible());

  bool checked = false;
  TWhenPrepared prepared([&] {
    checked = true;
    ASSERT_TRUE(details.isVisible());
    EXPECT_EQ(details.frameGeometry().topLeft(), QPoint(150, 120));
    EXPECT_EQ(details.Panel3->text(), "Profile name: Docs");
    EXPECT_TRUE(details.windowTitle().contains("4 Elements"))
        << details.windowTitle().toStdString();
    details.ToolButton2->click();
    EXPECT_TRUE(PauseRequested.load());
    EXPECT_EQ(pause->toolTip(), "Resume");
    EXPECT_EQ(details.ToolButton2->toolTip(), "Resume");
    pause->trigger();
    EXPECT_FALSE(PauseRequested.load());
    EXPECT_EQ(details.ToolButton2->toolTip(), "Pause");
    // The window manager's close during the run stops the run.
    EXPECT_FALSE(details.close());
    EXPECT_TRUE(details.isVisible());
    EXPECT_EQ(ProfileList().FindProfile("Docs")->ProfileState(), psStopped);
    EXPECT_EQ(details.windowTitle(), "Cancelling ...");
  });
  RunQueued(window, {"Docs"});
  EXPECT_TRUE(checked);
  EXPECT_FALSE(details.isVisible()) << "the run's end closes it";
  EXPECT_TRUE(ReadLog(tree_.path("settings/logs/system/system.log"))
                  .contains("Profile run \"Docs\" cancelled"));
  ASSERT_TRUE(TSettingsCore::SaveGUI());
  const TMemIniFile saved(SettingsFilePath(), true);
  EXPECT_EQ(saved.ReadInteger("detailsform", "posx", -1), 150);
  EXPECT_EQ(saved.ReadInteger("detailsform", "posy", -1), 120);
}

TEST_F(MainWindowProgressTest, TheOverlayIsDrawnOnTheWindowIconUnlessTheOptionHidesIt) {
  AddProfile("Docs");
  TKovraMainForm window;
  TTaskBarUtils::SetOverlayIcon(psActive, true);
  const QImage plain = IconImage(window);
  ASSERT_FALSE(plain.isNull());

  TTaskBarUtils::SetOverlayIcon(psError, false);
  EXPECT_EQ(window.ProgressView().OverlayState(), psError);
  const QImage error = IconImage(window);
  EXPECT_NE(error, plain);
  // The badge is the state's overlay picture, in the icon's lower right.
  const QImage badge = TDataModulImageLists::Instance()
                           .ProfileNodeIconsTrayOverlay()
                           .Picture("psError")
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(error.convertToFormat(QImage::Format_ARGB32).pixel(22, 15), badge.pixel(22, 15));
  EXPECT_EQ(error.pixel(2, 2), plain.pixel(2, 2));

  // A profile entering a run state shows it, through the profile's setter.
  ProfileList().FindProfile("Docs")->SetProfileState(psRunning);
  EXPECT_EQ(window.ProgressView().OverlayState(), psRunning);
  EXPECT_NE(IconImage(window), error);

  ProgramOptions.FHideTaskbarOverlayIcon = true;
  ProfileList().FindProfile("Docs")->SetProfileState(psPaused);
  EXPECT_EQ(window.ProgressView().OverlayState(), psRunning);
  TTaskBarUtils::Reset();
  EXPECT_EQ(window.ProgressView().OverlayState(), psActive);
  EXPECT_EQ(IconImage(window), plain);
}
