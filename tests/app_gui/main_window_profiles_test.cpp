// The main window's profile list as real widgets offscreen: the wiring from
// keys, clicks and drops to the rules (a click on the star flips the
// favourite and re-filters the tab, Enter runs, F2 with two selected does
// nothing, Delete recycles), the menus' states, the details panel, the
// search, group tabs and their dialogue.
#include "app/device_change_notifier.h"
#include "app/gui/group_add_edit.h"
#include "app/gui/main_services.h"
#include "app/gui/main_window.h"
#include "app/gui/main_window_dialogues.h"
#include "app/gui/main_window_layout.h"
#include "app/gui/main_window_profiles.h"
#include "app/gui/profile_list_view.h"
#include "app/gui/program_main.h"
#include "app/main_form_actions.h"
#include "app/profile_details.h"
#include "app/profile_list_rules.h"
#include "controls/kv_tabs.h"
#include "language/gui/shortcut_text.h"
#include "language/gui/translate_form.h"
#include "language/main_window_strings.h"
#include "language/text_records.h"
#include "main_window_names.h"
#include "platform/mount_table.h"
#include "platform/test_seams.h"
#include "shared/date_time_value.h"
#include "shared/format_settings.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/paths_utils.h"
#include "shared/startup_state.h"
#include "shared/volume_utils.h"
#include "store/gui/import_wizard.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "store/settings_keys.h"
#include "support/dialogue_test_support.h"
#include "support/focus_frame.h"
#include "support/program_state.h"
#include "support/trash_home.h"
#include "support/user_profile.h"
#include "support/wait_for.h"
#include "support/window_waits.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <utility>

namespace {

// Records the runs the queue asks for and ends each at once.
class TRecordingRunner : public IProfileRunner {
public:
  QStringList Runs;
  void BeginProfileLog(TProfileData &) override {}
  void RunProfile(TProfileData &P, bool, bool, const TRunOptions *, const QStringList &,
                  TQueueTotals &, std::function<void()> Done) override {
    Runs << P.ProfileName();
    Done();
  }
  void EndProfileLog(TProfileData &, TQueueTotals &) override {}
  void SaveRunLogLines() override {}
  void ShowFinalMessage(TQueueTotals &) override {}
  void ProfileCancelled(TProfileData &) override {}
  void StopRun() override {}
  bool RunStopRequested() const override { return false; }
  void AddProfileLogLine(int, const QString &) override {}
};

class MainWindowProfilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Dir.isValid());
    // Deletions reach the trash, the desktop and the application menu of a
    // private home only.
    testsupport::IsolatedTrashHome();
    State.emplace(Dir.filePath("settings") + "/", Dir.path() + "/");
    QDir().mkpath(Dir.filePath("settings"));
    GUIOptions = DefaultOptionRecords().GUI;
    GUIOptions.FProfileListViewType = lvListWithDetails;
    // The last end was clean: no notice about it after the first paint.
    DifferentOptions.FCorrectShutdown = true;
    GUIOptions.FShowProfileDetails = true;
    GUIOptions.FShowProfileGroups = true;
    GUIOptions.FShowStatusBar = true;
    ProfileListOptions.FRecycleBinEnabled = true;
    ProfileListOptions.FFavouritesEnabled = true;
    ProfileListOptions.FFavouritesShowTab = true;
    ProfileListOptions.FShowToggleProfileSwitch = true;
    DestroyProfileLists();
    CreateProfileLists();
    ProfileList().FileState = TProfilesFileState::Loaded;
  }
  void TearDown() override {
    Window.reset();
    DestroyProfileLists();
    State.reset();
  }

  TProfileData *Add(const QString &Name) {
    auto p = testsupport::NewUserProfile();
    p->GUID = NewProfileGUID();
    p->SetProfileName(Name);
    const QString source = Dir.filePath("src-" + Name);
    QDir().mkpath(source);
    p->SetSourceDirectory(source);
    p->SetDestinationDirectory(Dir.filePath("dst-" + Name));
    return ProfileList().Add(std::move(p));
  }
  // The window with the profiles added so far, shown.
  void Open() {
    Window = std::make_unique<TKovraMainForm>();
    Window->RunQueue().SetRunner(&Runner);
    Window->Profiles().ProfileListChanged();
    Window->Profiles().ApplySettings();
    Window->Profiles().ApplyGUISettings();
    Window->resize(1000, 600);
    Window->show();
    ASSERT_TRUE(testsupport::WaitForExposed(*Window));
  }
  TProfileListView &View() { return *Window->Profiles().View(); }
  TKvTabs &Tabs() { return *Window->findChild<TKvTabs *>("KvTabs1"); }
  QAction *Action(const char *Name) { return MainWindowNamed<QAction>(*Window, Name); }
  QStringList Shown() {
    QStringList names;
    for (int row = 0; row < View().model()->rowCount(); ++row)
      names << View().ProfileAt(View().model()->index(row, 0))->ProfileName();
    return names;
  }
  void Select(const QList<TProfileData *> &Profiles) {
    View().SelectProfiles(Profiles);
    View().setFocus();
  }
  void Key(int Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(&View(), static_cast<Qt::Key>(Key), Mods);
  }
  // Another program's save of the profile file: a new file renamed over
  // the old one.
  static void SaveAsAnotherProgram(const QByteArray &Text) {
    const QString file = TProfileUtilsLoad::ProfilesFilePath();
    QFile staged(file + ".new");
    ASSERT_TRUE(staged.open(QIODevice::WriteOnly));
    staged.write(Text);
    staged.close();
    ASSERT_EQ(0, ::rename(QFile::encodeName(staged.fileName()).constData(),
                          QFile::encodeName(file).constData()));
  }

  QTemporaryDir Dir;
  std::optional<testsupport::TProgramStateScope> State;
  TRecordingRunner Runner;
  const TRestoreScope<TMainWindowWindows> Windows{MainWindowWindows()};
  std::unique_ptr<TKovraMainForm> Window;
};

TEST_F(MainWindowProfilesTest, TheStarFlipsTheFavouriteAndRefiltersTheTab) {
  TProfileData *a = Add("Alpha");
  a->Favorite = true;
  Add("Beta");
  Open();
  EXPECT_EQ(Shown(), QStringList({"Alpha", "Beta"}));
  Tabs().SetTabIndex(FavouritesTab);
  EXPECT_EQ(Shown(), QStringList({"Alpha"}));

  const QModelIndex cell = View().IndexOf(a);
  const QRect rect = View().visualRect(cell.siblingAtColumn(plcFavourite));
  const TColumn0Layout layout = TProfileListDelegate::LayoutFor(rect, DefaultRowHeight);
  QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, layout.Star.center());
  EXPECT_FALSE(a->Favorite);
  EXPECT_EQ(Shown(), QStringList()) << "the favourites tab shows it no more";

  // The switch switches it off; a binned profile's star changes nothing.
  Tabs().SetTabIndex(AllProfilesTab);
  const QRect again = View().visualRect(View().IndexOf(a).siblingAtColumn(plcFavourite));
  QTest::mouseClick(View().viewport(), Qt::LeftButton, {},
                    TProfileListDelegate::LayoutFor(again, DefaultRowHeight).Switch.center());
  EXPECT_EQ(a->ProfileState(), psInactive);
  a->SetRecycleBin(true);
  Window->Profiles().ToggleFavourite(a);
  EXPECT_FALSE(a->Favorite);
}

TEST_F(MainWindowProfilesTest, EnterRunsAndF2RenamesOnlyOne) {
  TProfileData *a = Add("Alpha");
  TProfileData *b = Add("Beta");
  Open();
  QList<std::pair<QString, int>> edits;
  MainWindowWindows().ProfileEditor = [&](const QString &Name, quint8 Mode, bool) {
    edits.append({Name, Mode});
    return 0;
  };
  Select({a, b});
  Key(Qt::Key_F2);
  EXPECT_TRUE(edits.isEmpty()) << "F2 with two selected does nothing";
  Key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(Runner.Runs.isEmpty()) << "Enter with Shift does nothing";
  Key(Qt::Key_Return);
  EXPECT_EQ(Runner.Runs, QStringList({"Alpha", "Beta"}));

  Select({b});
  Key(Qt::Key_F2);
  ASSERT_EQ(edits.size(), 1);
  EXPECT_EQ(edits[0], std::make_pair(QString("Beta"), int(EditorModeRename)));
  QTest::mouseDClick(View().viewport(), Qt::LeftButton, {},
                     View().visualRect(View().IndexOf(b).siblingAtColumn(plcLastRun)).center());
  EXPECT_EQ(Runner.Runs.last(), "Beta") << "a double click runs";
}

// On a first start the list has no row to show the focus on: reached with
// Tab, the empty list shows the style's focus frame, and loses it when Tab
// moves on; a list with rows shows the focus on its row instead.
TEST_F(MainWindowProfilesTest, TheEmptyListShowsThatItHasTheKeyboardFocus) {
  Open();
  Window->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*Window));
  EXPECT_TRUE(testsupport::TabShowsTheFocusOnAnEmptyView(View(), *Window));
}

// A keyboard without a Menu key opens the list's menu with Shift+F10, as
// the program installs it: the menu of the tab shown, at the current row,
// for the selected profile; a plain F10 opens nothing.
TEST_F(MainWindowProfilesTest, ShiftF10OpensTheListsMenuAtTheCurrentRow) {
  InstallProgramStartUpGui();
  Add("Alpha");
  TProfileData *b = Add("Beta");
  TProfileData *binned = Add("Gamma");
  binned->SetRecycleBin(true);
  Open();
  Window->activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(*Window));
  const struct {
    int Tab;
    TProfileData *Profile;
    const char *Menu;
  } cases[] = {{AllProfilesTab, b, "PopupMenu2"}, {RecycleBinTab, binned, "PopupMenu5"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Menu);
    Tabs().SetTabIndex(c.Tab);
    Select({c.Profile});
    View().setCurrentIndex(View().IndexOf(c.Profile));
    Key(Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 alone opens no menu";
    Key(Qt::Key_F10, Qt::ShiftModifier);
    auto *menu = Window->findChild<QMenu *>(c.Menu);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(QApplication::activePopupWidget(), menu);
    const QRect row = View().visualRect(View().currentIndex());
    EXPECT_EQ(menu->pos(), View().mapToGlobal(row.center())) << "the menu opens at the row";
    EXPECT_EQ(View().SelectedProfiles(), QList<TProfileData *>({c.Profile}));
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(MainWindowProfilesTest, DeleteRecyclesAndTheBinTabDeletesForGood) {
  TProfileData *a = Add("Alpha");
  Add("Beta");
  Open();
  // The program's services give the deletions their reach into the list.
  TMainProgramServices services(*Window);
  int asked = 0;
  Window->Profiles().ConfirmDeleteProfiles = [&](const QString &Text) {
    ++asked;
    EXPECT_TRUE(Text.endsWith("Alpha"));
    return true;
  };
  Select({a});
  Key(Qt::Key_Delete);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(a->RecycleBin());
  EXPECT_EQ(Shown(), QStringList({"Beta"}));
  Tabs().SetTabIndex(RecycleBinTab);
  EXPECT_EQ(Shown(), QStringList({a->GUID}));
  EXPECT_FALSE(Action("StartCopy1")->isEnabled());
  Select({a});
  Window->Profiles().CheckMenu(false, a);
  EXPECT_TRUE(Action("RestoreProfiles1")->isEnabled());
  Action("RestoreProfiles1")->trigger();
  EXPECT_FALSE(a->RecycleBin());
  EXPECT_EQ(Shown(), QStringList());
  Tabs().SetTabIndex(AllProfilesTab);
  a->SetRecycleBin(true);
  Tabs().SetTabIndex(RecycleBinTab);
  Select({a});
  Key(Qt::Key_Delete);
  EXPECT_EQ(ProfileList().Count(), 1);
  EXPECT_EQ(Shown(), QStringList());
}

// Moving a profile to the recycle bin and deleting it from the bin for good
// ask different questions: only the second says the profile cannot come back.
TEST_F(MainWindowProfilesTest, DeletingForGoodAsksItsOwnQuestion) {
  TProfileData *a = Add("Alpha");
  Open();
  TMainProgramServices services(*Window);
  QStringList asked;
  Window->Profiles().ConfirmDeleteProfiles = [&](const QString &Text) {
    asked << Text;
    return true;
  };
  Select({a});
  Key(Qt::Key_Delete);
  ASSERT_TRUE(a->RecycleBin());
  Tabs().SetTabIndex(RecycleBinTab);
  Select({a});
  Key(Qt::Key_Delete);
  EXPECT_EQ(ProfileList().Count(), 0);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0],
            "Do you really want to move the following profiles to the recycle bin?\r\n\r\nAlpha");
  EXPECT_EQ(asked[1], "Do you really want to delete the following profiles for good? They cannot "
                      "be restored.\r\n\r\nAlpha");
}

// The import window opened from the main window asks before it closes with a
// file chosen but nothing imported, through the program's message dialogue:
// "No" keeps it open, "Yes" closes it.
TEST_F(MainWindowProfilesTest, TheImportAsksThroughTheMessageDialogueBeforeClosingUnimported) {
  Add("Alpha");
  Open();
  TMainProgramServices services(*Window);
  const QString file = Dir.filePath("chosen.kvp-export");
  QFile chosen(file);
  ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
  chosen.write("[Imported]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F7}\r\nsourcedir=/x/\r\n");
  chosen.close();
  TDialogueAnswerer answer;
  QStringList asked;
  bool stayedAfterNo = false;
  bool wizardSeen = false;
  QTimer::singleShot(0, [&] {
    auto *wizard = qobject_cast<TFormProfilesImport *>(QApplication::activeModalWidget());
    if (!wizard)
      return;
    wizardSeen = true;
    wizard->SetImportedFilePath(file);
    for (const TMsgDlgBtn button : {mbNo, mbYes}) {
      answer.Next([&asked, button](TFormMessageDialogTemplate &Form) {
        asked << Form.MessageText();
        Form.Button(button)->click();
      });
      wizard->reject();
      if (button == mbNo)
        stayedAfterNo = wizard->isVisible();
    }
    if (wizard->isVisible())
      wizard->done(QDialog::Rejected);
  });
  MainWindowWindows().ImportProfiles();
  ASSERT_TRUE(wizardSeen);
  EXPECT_TRUE(stayedAfterNo);
  EXPECT_EQ(asked, QStringList({"Close the window without importing?",
                                "Close the window without importing?"}));
  EXPECT_EQ(ProfileList().FindProfile("Imported"), nullptr);
}

TEST_F(MainWindowProfilesTest, MenusDetailsAndStatusFollowTheSelection) {
  TProfileData *a = Add("Alpha");
  TProfileData *b = Add("Beta");
  Open();
  Select({a, b});
  EXPECT_TRUE(Action("StartCopy1")->isEnabled());
  EXPECT_TRUE(Action("DeleteProfile2")->isEnabled());
  EXPECT_FALSE(Action("RenameProfile1")->isEnabled());
  EXPECT_FALSE(Action("Properties3")->isEnabled());
  // The caption, without the key shown beside it.
  EXPECT_EQ(ActionCaption(Action("StartCopy2")), "Run profiles");
  EXPECT_EQ(Window->findChild<QLabel *>("StatusPanel1")->text(), "2 profiles selected");
  EXPECT_EQ(Window->findChild<QLabel *>("StatusPanel0")->text(), " 2/2 profiles");
  auto *details = Window->findChild<QTreeWidget *>("VSTProfileDetails");
  EXPECT_EQ(details->topLevelItemCount(), 0);

  Select({b});
  EXPECT_TRUE(Action("RenameProfile2")->isEnabled());
  EXPECT_TRUE(Action("ShowSourceDir1")->isEnabled());
  EXPECT_FALSE(Action("ShowDestinationDir1")->isEnabled()) << "the destination does not exist";
  EXPECT_EQ(ActionCaption(Action("StartCopy1")), "Run profile");
  ASSERT_EQ(details->topLevelItemCount(), 31);
  EXPECT_EQ(details->topLevelItem(0)->text(1), "Profile name");
  EXPECT_EQ(details->topLevelItem(0)->text(2), "Beta");
  EXPECT_EQ(details->headerItem()->text(0), "");
  EXPECT_EQ(details->headerItem()->text(1), "Option");
  EXPECT_EQ(details->topLevelItem(6)->text(1), "Folder size");

  StartUpState().ReadOnlyMode = true;
  Window->Profiles().CheckMenu(false, b);
  EXPECT_FALSE(Action("Properties1")->isEnabled()) << "read-only mode keeps it off";
  StartUpState().ReadOnlyMode = false;
}

TEST_F(MainWindowProfilesTest, SearchNarrowsTheTabAndHidingTheRowShowsItAgain) {
  // The search looks at the folders too, which lie in a temporary folder
  // with random letters in its name: the texts searched for hold a "+",
  // which no such name does.
  Add("Al+pha");
  Add("Be+ta");
  Add("Al+pine");
  Open();
  // The bar slides in, and out again after Escape: each slide's end is
  // waited for.
  QSignalSpy slid(&Window->Layout(), &TMainWindowLayout::BottomBarChanged);
  Action("FindProfile1")->trigger();
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  auto *search = Window->findChild<QLineEdit *>("Edit2");
  search->setText("al+p");
  EXPECT_EQ(Shown(), QStringList({"Al+pha", "Al+pine"}));
  search->setText("E+T");
  EXPECT_EQ(Shown(), QStringList({"Be+ta"}));
  QTest::keyClick(search, Qt::Key_Escape);
  ASSERT_TRUE(slid.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(Shown().size(), 3);
}

TEST_F(MainWindowProfilesTest, GroupTabsTakeDroppedProfilesAndTheDialogueRefusesBadNames) {
  TProfileData *a = Add("Alpha");
  Add("Beta");
  GUIOptions.FProfileGroups = {"Work"};
  GUIOptions.FProfileGroupData.insert("Work", "");
  Open();
  ASSERT_EQ(Tabs().TabCount(), 4);
  EXPECT_EQ(Tabs().GetTabData(0)->TabCaption, "All profiles");

  // A drag of Alpha dropped on the Work tab.
  QMimeData data;
  data.setData(TProfileListModel::ProfileDragMimeType, a->GUID.toUtf8());
  // A paint lays the tabs out.
  Tabs().SetClientSize(Tabs().width(), Tabs().height());
  Tabs().Relayout();
  const TKvRect rect = Tabs().GetTabRect(3, true, false);
  const QPoint at((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  ProfileDragActive = true;
  // A drop reaches the widget a drag entered first.
  QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Tabs(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Tabs(), &drop);
  ProfileDragActive = false;
  EXPECT_EQ(a->Group, "Work");
  Tabs().SetTabIndex(3);
  EXPECT_EQ(Shown(), QStringList({"Alpha"}));

  // The group dialogue (as the program installs it) refuses "|" with a
  // message and stays open.
  InstallMainWindowDialogues(*Window);
  TDialogueAnswerer answerer;
  bool refused = false;
  QTimer::singleShot(0, [&] {
    auto *form = qobject_cast<TFormGroupAddEdit *>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), FormGroupAddEditStrings()->Caption);
    EXPECT_FALSE(form->Button1->isEnabled());
    QTest::keyClicks(form->Edit1, "A|B");
    EXPECT_TRUE(form->Button1->isEnabled());
    answerer.Next([&](TFormMessageDialogTemplate &D) {
      refused = D.MessageText().contains("\"|\"");
      D.done(mrOk);
    });
    form->Button1->click();
    EXPECT_TRUE(form->isVisible());
    form->Edit1->setText("Home");
    form->Button1->click();
  });
  Window->Profiles().GroupAddRename(false);
  EXPECT_TRUE(refused);
  EXPECT_EQ(GUIOptions.FProfileGroups, QStringList({"Work", "Home"}));
  EXPECT_EQ(Tabs().TabIndex(), 4);
}

TEST_F(MainWindowProfilesTest, GroupDialogueCaptionsInEveryLanguage) {
  TFormGroupAddEdit form;
  const QString labels[] = {
      QString::fromUtf8(
          "Bitte geben Sie einen Namen für die Profilgruppe ein (maximal 100 Zeichen):"),
      "Please type in a name for the profile group (maximum 100 characters):",
      QString::fromUtf8(
          "Veuillez entrer un nom pour le groupe de profil (100 caractères maximum) :"),
      "Digita un nome per il gruppo di profilo  (massimo 100 caratteri):",
      QString::fromUtf8(
          "Vă rugăm să introduceți un nume pentru grupul de profil (maxim 100 caractere):")};
  // The title serves adding and renaming alike, and names a group.
  const QString titles[] = {"Profilgruppe erstellen oder bearbeiten",
                            "Create or edit profile group",
                            QString::fromUtf8("Créer ou modifier un groupe de profils"),
                            "Creare o modificare il gruppo di profili",
                            QString::fromUtf8("Creează sau editează grupul de profiluri")};
  for (int language = 0; language < 5; ++language) {
    ASSERT_TRUE(SwitchTextLanguage(language));
    form.ApplyCaptions();
    EXPECT_EQ(form.Label1->text(), labels[language]) << language;
    EXPECT_EQ(form.windowTitle(), titles[language]) << language;
  }
  ASSERT_TRUE(SwitchTextLanguage(2));
  form.ApplyCaptions();
  EXPECT_EQ(form.Label2->text(), "Group name:") << "the French table keeps English here";
  EXPECT_EQ(form.Button2->text(), "Annuler");
}

// A row tells assistive technology what its painted icons say - the
// switch, the star and the state icon - in the language in force, and its
// profile's state as the description; Qt's own view reads both from the
// model.
TEST_F(MainWindowProfilesTest, ARowTellsItsIconsAndStateToAssistiveTechnology) {
  TProfileData *a = Add("Alpha");
  a->Favorite = true;
  TProfileData *b = Add("Beta");
  Open();
  QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&View());
  ASSERT_NE(list, nullptr);
  QAccessibleTableInterface *table = list->tableInterface();
  ASSERT_NE(table, nullptr);
  const auto cell = [&](TProfileData *P, QAccessible::Text Text) {
    QAccessibleInterface *c = table->cellAt(View().IndexOf(P).row(), plcFavourite);
    return c ? c->text(Text) : QStringLiteral("<no cell>");
  };
  const struct {
    TProfileData *Profile;
    TProfileNodeState State;
    const char *Icons;
    const char *Description;
  } cases[] = {{a, psActive, "Activated, Favourite", "Active"},
               {b, psError, "Activated, Not a favourite, Error", "Error"},
               {b, psWaiting, "Activated, Not a favourite, Waiting", "Waiting"},
               {a, psInactive, "Deactivated, Favourite, Inactive", "Inactive"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Icons);
    c.Profile->SetProfileState(c.State);
    EXPECT_EQ(cell(c.Profile, QAccessible::Name), QLatin1String(c.Icons));
    EXPECT_EQ(cell(c.Profile, QAccessible::Description), QLatin1String(c.Description));
  }
  // Only the icons the list paints are told.
  ProfileListOptions.FShowToggleProfileSwitch = false;
  ProfileListOptions.FFavouritesEnabled = false;
  EXPECT_EQ(cell(b, QAccessible::Name), QStringLiteral("Waiting"));
  ProfileListOptions.FShowToggleProfileSwitch = true;
  ProfileListOptions.FFavouritesEnabled = true;

  ASSERT_TRUE(SwitchTextLanguage(0));
  EXPECT_EQ(cell(a, QAccessible::Name), QStringLiteral("Deaktiviert, Favorit, Inaktiv"));
  ASSERT_TRUE(SwitchTextLanguage(1));
}

// Moving through the list with the keyboard, or clicking a row's star or
// another column, the cell that has the focus (what a screen reader reads
// out) is the profile's name, not "Not a favourite".
TEST_F(MainWindowProfilesTest, TheFocusedCellOfARowIsTheProfilesName) {
  Add("Alpha");
  TProfileData *b = Add("Beta");
  Open();
  Select({b});
  ASSERT_TRUE(testsupport::WaitForActive(*Window));
  QAccessibleInterface *list = QAccessible::queryAccessibleInterface(&View());
  ASSERT_NE(list, nullptr);
  const auto focused = [list]() -> QString {
    QAccessibleInterface *cell = list->focusChild();
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<none>");
  };
  EXPECT_EQ(focused(), "Beta");
  Key(Qt::Key_Up);
  EXPECT_EQ(focused(), "Alpha");
  EXPECT_EQ(View().currentIndex().column(), int(plcProfileName));
  Key(Qt::Key_Down);
  EXPECT_EQ(focused(), "Beta");
  // A click on the first row's star column.
  const QModelIndex star = View().model()->index(0, plcFavourite);
  View().selectionModel()->setCurrentIndex(star, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
  EXPECT_EQ(View().currentIndex().row(), 0);
  EXPECT_EQ(focused(), "Alpha");
}

// The list's dates name their months in the program's language, from its
// own tables: Romanian with Romanian abbreviations, as German with German
// ones.
TEST_F(MainWindowProfilesTest, DatesNameTheirMonthsInTheProgramsLanguage) {
  TProfileData *p = Add("Alpha");
  p->SetLastRun(DateTimeValue::FromQDateTime(QDateTime(QDate(2026, 6, 15), QTime(10, 30))));
  const TRestoreScope saved(FormatSettings());
  FormatSettings().ShortDateFormat = QStringLiteral("d mmm yyyy");
  FormatSettings().LongTimeFormat = QStringLiteral("hh:nn");
  Open();
  const struct {
    TLanguageList Language;
    const char *Shown;
  } rows[] = {{TLanguageList::RO, "15 iun. 2026 10:30"},
              {TLanguageList::DE, "15 Jun 2026 10:30"},
              {TLanguageList::IT, "15 Giu 2026 10:30"},
              {TLanguageList::EN, "15 Jun 2026 10:30"}};
  for (const auto &row : rows) {
    SCOPED_TRACE(int(row.Language));
    GeneralOptions.FLanguage = row.Language;
    TranslateForm(int(row.Language), nullptr, false);
    EXPECT_EQ(View().model()->index(0, plcLastRun).data().toString(), row.Shown);
  }
  p->SetLastRun(DateTimeValue::FromQDateTime(QDateTime(QDate(2026, 12, 1), QTime(8, 0))));
  TranslateForm(int(TLanguageList::DE), nullptr, false);
  EXPECT_EQ(View().model()->index(0, plcLastRun).data().toString(), "1 Dez 2026 08:00");
  TranslateForm(int(TLanguageList::RO), nullptr, false);
  EXPECT_EQ(View().model()->index(0, plcLastRun).data().toString(), "1 dec. 2026 08:00");
  GeneralOptions.FLanguage = TLanguageList::EN;
  TranslateForm(int(TLanguageList::EN), nullptr, false);
}

// A state change repaints its own row and nothing more: the top row (whose
// height the view takes as its default), a row with a description and one
// further down. The view's next paint is waited for; its region and the
// cells the delegate paints are the row's.
// "Refresh profile list" makes the list again from the profile list: a
// profile the list was not told of appears, in the tab it belongs to, with
// the counter and the tray's menus following; the selection stays.
TEST_F(MainWindowProfilesTest, RefreshProfileListTakesWhatTheListMissed) {
  TProfileData *docs = Add("Docs");
  Open();
  Select({docs});
  QSignalSpy changed(&Window->Profiles(), &TMainWindowProfiles::ProfilesChanged);
  TProfileData *mail = Add("Mail");
  mail->Group = "Work";
  EXPECT_EQ(Shown(), QStringList({"Docs"})) << "nobody told the list yet";
  Action("ReloadProfiles1")->trigger();
  EXPECT_EQ(Shown(), QStringList({"Docs", "Mail"}));
  EXPECT_EQ(Window->findChild<QLabel *>("StatusPanel0")->text(), " 2/2 profiles");
  EXPECT_EQ(View().SelectedProfiles(), QList<TProfileData *>({docs}));
  EXPECT_EQ(changed.count(), 1);
}

// profiles.dat changed by another program while the window is open (a
// description and a destination changed, a profile removed, one added):
// the list follows it within a look or two, this program's own unsaved
// change kept beside the other program's. A profile that runs keeps what
// this program holds until its run is over, then follows too. The close's
// save writes the file as both left it.
TEST_F(MainWindowProfilesTest, TheListFollowsTheProfileFileAnotherProgramChanges) {
  // Holds each run until told to end it.
  struct THoldingRunner : TRecordingRunner {
    std::function<void()> End;
    void RunProfile(TProfileData &P, bool, bool, const TRunOptions *, const QStringList &,
                    TQueueTotals &, std::function<void()> Done) override {
      Runs << P.ProfileName();
      End = std::move(Done);
    }
  } runner;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  const auto section = [&](const QString &Name, int Guid, const QString &Destination,
                           const QString &Description) {
    QDir().mkpath(Dir.filePath("src-" + Name));
    return QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\ndescription=%3\r\n"
                          "sourcedir=%4/\r\ndestinationdir=%5/\r\naskmebeforerunning=0\r\n"
                          "showpreview=0\r\n\r\n")
        .arg(Name)
        .arg(Guid, 12, 10, QLatin1Char('0'))
        .arg(Description, Dir.filePath("src-" + Name), Dir.filePath(Destination))
        .toUtf8();
  };
  const auto save = [](const QByteArray &Text) { SaveAsAnotherProgram(Text); };
  save(section("A", 1, "dst-A", "v1") + section("B", 2, "dst-B", "v1") +
       section("C", 3, "dst-C", "v1") + section("E", 5, "dst-E", "v1"));
  TProfileUtilsLoad::LoadProfilesFromFile(file, ProfileKindProfiles);
  Open();
  Window->RunQueue().SetRunner(&runner);
  ASSERT_EQ(Shown(), QStringList({"A", "B", "C", "E"}));
  ASSERT_TRUE(Window->RunQueue().profileStartCopy(TRunSender::Other, {"E"}, false, true));
  ASSERT_EQ(runner.Runs, QStringList({"E"}));
  TProfileData *a = ProfileList().FindProfile("A");
  TProfileData *b = ProfileList().FindProfile("B");
  a->Favorite = true;

  save(section("A", 1, "dst-A", "theirs") + section("B", 2, "dst-B2", "v1") +
       section("D", 4, "dst-D", "v1"));
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Shown().contains("D"); }));
  EXPECT_EQ(Shown(), QStringList({"A", "B", "D", "E"}));
  EXPECT_EQ(ProfileList().FindProfile("A"), a);
  EXPECT_EQ(ProfileList().FindProfile("B"), b);
  EXPECT_EQ(b->DestinationDirectory_RAW(), Dir.filePath("dst-B2") + "/");
  EXPECT_EQ(a->Description, "theirs");
  EXPECT_TRUE(a->Favorite) << "this program's own change stays";
  EXPECT_EQ(Window->findChild<QLabel *>("StatusPanel0")->text(), " 4/4 profiles");

  // E's run ends: E follows the file too.
  ASSERT_TRUE(runner.End);
  std::exchange(runner.End, nullptr)();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return !Shown().contains("E"); }));
  EXPECT_EQ(Shown(), QStringList({"A", "B", "D"}));

  ASSERT_TRUE(TProfileUtilsSave::Profiles());
  const TMemIniFile saved(file, true);
  EXPECT_EQ(saved.ReadSections(), QStringList({"A", "B", "D"}));
  EXPECT_EQ(saved.ReadString("A", "description", ""), "theirs");
  EXPECT_EQ(saved.ReadString("A", "favorite", ""), "1");
  EXPECT_EQ(saved.ReadString("B", "destinationdir", ""), Dir.filePath("dst-B2") + "/");
  EXPECT_TRUE(
      QDir(Dir.filePath("settings")).entryList({"profiles.dat.other-*"}, QDir::Files).isEmpty());
}

// What the list takes from profiles.dat changed by another program, the
// window shows: nothing while a modal window that may hold profiles is
// open, all of it at the timer's look after it closed. A profile added in a
// new group gets its tab and a watch, one whose schedule changed gets a
// watch on the new schedule, a removed one loses its watch, one switched
// off while it waited in the queue leaves the queue and stays off, one
// whose run has begun stays as it is; the tray's menus and the jump list
// hear of the change.
TEST_F(MainWindowProfilesTest, TheWindowShowsWhatTheListTakesFromTheProfileFile) {
  struct THoldingRunner : TRecordingRunner {
    void RunProfile(TProfileData &P, bool, bool, const TRunOptions *, const QStringList &,
                    TQueueTotals &, std::function<void()>) override {
      Runs << P.ProfileName();
    }
  } runner;
  const QString file = TProfileUtilsLoad::ProfilesFilePath();
  const auto section = [&](const QString &Name, int Guid, const QString &Extra) {
    QDir().mkpath(Dir.filePath("src-" + Name));
    return QStringLiteral("[%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\nsourcedir=%3/\r\n"
                          "destinationdir=%4/\r\n%5\r\n")
        .arg(Name)
        .arg(Guid, 12, 10, QLatin1Char('0'))
        .arg(Dir.filePath("src-" + Name), Dir.filePath("dst-" + Name), Extra)
        .toUtf8();
  };
  const auto save = [](const QByteArray &Text) { SaveAsAnotherProgram(Text); };
  save(section("A", 1, "") + section("B", 2, "") + section("C", 3, "") + section("E", 5, "") +
       section("Q", 6, ""));
  TProfileUtilsLoad::LoadProfilesFromFile(file, ProfileKindProfiles);
  Open();
  TRunQueue &queue = Window->RunQueue();
  queue.SetRunner(&runner);
  TProfileWatchList &watches = Window->Watches();
  for (int i = 0; i < ProfileList().Count(); ++i)
    Window->Profiles().StartWatch(ProfileList().Items(i));
  ASSERT_EQ(watches.Count(), 5);
  ASSERT_EQ(watches.GetAutomatedProfileCount(), 0);
  ASSERT_TRUE(queue.profileStartCopy(TRunSender::Other, {"E", "Q"}, false, true));
  TProfileData *b = ProfileList().FindProfile("B");
  TProfileData *e = ProfileList().FindProfile("E");
  TProfileData *q = ProfileList().FindProfile("Q");
  ASSERT_EQ(queue.CurrentProfile(), e);
  ASSERT_TRUE(queue.profileIsQueued(q));
  QSignalSpy changed(&Window->Profiles(), &TMainWindowProfiles::ProfilesChanged);

  // Saved while a modal window is open: nothing changes under it.
  QDialog modal(Window.get());
  modal.setModal(true);
  modal.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &modal);
  save(section("A", 1, "group=Fresh group\r\n") +
       section("B", 2, "intervalmode=imEveryHours\r\ninterval=2\r\n") +
       section("D", 4, "group=Fresh group\r\n") + section("E", 5, "description=theirs\r\n") +
       section("Q", 6, "state=psInactive\r\n"));
  Window->Profiles().FollowProfilesFile(true);
  EXPECT_EQ(Shown(), QStringList({"A", "B", "C", "E", "Q"}));
  EXPECT_EQ(changed.count(), 0);
  EXPECT_TRUE(queue.profileIsQueued(q));

  // Closed: the timer's next look takes it all.
  modal.close();
  ASSERT_TRUE(testsupport::WaitUntil([&] { return Shown().contains("D"); }));
  EXPECT_EQ(Shown(), QStringList({"A", "B", "D", "E", "Q"}));
  EXPECT_GE(changed.count(), 1);
  EXPECT_TRUE(Window->Profiles().Groups().GroupExists("Fresh group"));
  EXPECT_GE(watches.GetProfileWatchIndex(ProfileList().FindProfile("D")), 0);
  EXPECT_EQ(watches.GetProfileWatchID("C"), -1) << "the removed profile's watch stopped";
  EXPECT_EQ(watches.Count(), 5);
  EXPECT_EQ(b->IntervalMode(), imEveryHours);
  EXPECT_EQ(watches.GetAutomatedProfileCount(), 1) << "B's watch follows its new schedule";
  EXPECT_FALSE(queue.profileIsQueued(q)) << "switched off, it left the queue";
  EXPECT_EQ(q->ProfileState(), psInactive);
  EXPECT_EQ(e->Description, "") << "a profile whose run has begun stays as it is";
  EXPECT_EQ(queue.CurrentProfile(), e);
}

// The painted list gives each row its own height (a description makes it
// taller) and scrolls over those heights; a column sized to its contents
// still fits its longest text.
TEST_F(MainWindowProfilesTest, RowsKeepTheirHeightsAndAColumnFitsItsLongestText) {
  const QString longName = QStringLiteral("A profile whose name is much longer than the others");
  for (int i = 0; i < 40; ++i) {
    TProfileData *p = Add(i == 17 ? longName : QStringLiteral("Profile %1").arg(i));
    if (i % 3 == 0)
      p->Description = QStringLiteral("weekly set");
  }
  GUIOptions.FProfileListViewType = lvDetails;
  Open();
  ASSERT_TRUE(testsupport::WaitUntil([this] { return Window->FirstPaintDone; }));
  QCoreApplication::processEvents();

  QAbstractItemModel &model = *View().model();
  const int plain = View().ListModel().DefaultRowHeight();
  QList<int> heights;
  for (int row = 0; row < model.rowCount(); ++row) {
    const QModelIndex index = model.index(row, 0);
    const TProfileData &p = *View().ProfileAt(index);
    EXPECT_EQ(View().visualRect(index).height(), RowHeightFor(p, plain)) << row;
    heights << RowHeightFor(p, plain);
  }
  ASSERT_NE(*std::max_element(heights.begin(), heights.end()), plain);
  // The scroll range counts the rows' own heights: the last one ends at the
  // viewport's bottom once the list is scrolled to its end.
  View().scrollToBottom();
  QCoreApplication::processEvents();
  const QRect last = View().visualRect(model.index(model.rowCount() - 1, 0));
  EXPECT_EQ(last.height(), heights.last());
  EXPECT_LE(last.bottom(), View().viewport()->height() - 1);
  if (View().verticalScrollMode() == QAbstractItemView::ScrollPerPixel) {
    EXPECT_EQ(last.bottom(), View().viewport()->height() - 1);
  }

  EXPECT_GE(View().sizeHintForColumn(plcProfileName),
            View().fontMetrics().horizontalAdvance(longName));
  EXPECT_EQ(View().Delegate().HeightsOnly, 0);
}

TEST_F(MainWindowProfilesTest, AStateChangeRepaintsOnlyItsRow) {
  for (int i = 0; i < 30; ++i) {
    TProfileData *p = Add(QStringLiteral("Profile %1").arg(i, 2, 10, QChar('0')));
    if (i % 3 == 0)
      p->Description = QStringLiteral("weekly set");
  }
  GUIOptions.FProfileListViewType = lvDetails;
  Open();
  QWidget *viewport = View().viewport();
  struct TPaintWatch : QObject {
    QRegion Painted;
    bool eventFilter(QObject *, QEvent *Event) override {
      if (Event->type() == QEvent::Paint)
        Painted += static_cast<QPaintEvent *>(Event)->region();
      return false;
    }
  } watch;
  viewport->installEventFilter(&watch);
  // Events are handled until the viewport was painted; the limit only
  // turns a missing paint into a failure.
  bool expired = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&] { expired = true; });
  const auto waitForPaint = [&] {
    limit.start(testsupport::kWaitLimitMs);
    while (watch.Painted.isEmpty() && !expired)
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    limit.stop();
  };
  // The first paint of the list is past.
  viewport->update();
  waitForPaint();

  int columns = 0;
  for (int column = 0; column < View().model()->columnCount(); ++column)
    if (!View().isColumnHidden(column) &&
        View().header()->sectionViewportPosition(column) < viewport->width())
      ++columns;
  ASSERT_GT(columns, 1);
  const TProfileNodeState states[] = {psError, psRunning, psScheduled};
  for (const int row : {0, 1, 3, 7}) {
    SCOPED_TRACE(row);
    TProfileData *p = View().ProfileAt(View().model()->index(row, 0));
    ASSERT_TRUE(p);
    QRect rowRect = View().visualRect(View().model()->index(row, 0));
    rowRect.setLeft(0);
    rowRect.setRight(viewport->width());
    for (const TProfileNodeState state : states) {
      watch.Painted = QRegion();
      View().Delegate().PaintedCells = 0;
      p->SetProfileState(state);
      waitForPaint();
      const QRect painted = watch.Painted.boundingRect();
      EXPECT_FALSE(watch.Painted.isEmpty()) << "the row is repainted";
      EXPECT_TRUE(rowRect.contains(painted))
          << "painted " << painted.y() << "+" << painted.height() << ", the row is " << rowRect.y()
          << "+" << rowRect.height();
      EXPECT_EQ(View().Delegate().PaintedCells, columns);
      EXPECT_EQ(View().ProfileAt(View().model()->index(row, 0)), p) << "the row stays in place";
    }
  }
  viewport->removeEventFilter(&watch);
}

// A refresh that changes nothing paints nothing: the list told that it
// changed, the next-run label and the status texts worked out again, the
// watches stepped, a profile's state set again. The details panel of the
// selected profile keeps its rows and writes only a value that changed.
TEST_F(MainWindowProfilesTest, ARefreshThatChangesNothingPaintsNothing) {
  QList<TProfileData *> profiles;
  for (int i = 0; i < 12; ++i) {
    TProfileData *p = Add(QStringLiteral("Profile %1").arg(i, 2, 10, QChar('0')));
    if (i < 4) {
      p->SetIntervalMode(imEveryHours);
      p->SetInterval(24);
      p->SetNextRun(DateTimeValue::FromQDateTime(QDateTime::currentDateTime().addDays(30 + i)));
    }
    profiles << p;
  }
  Open();
  ASSERT_TRUE(testsupport::WaitUntil([this] { return Window->FirstPaintDone; }));
  Select({profiles[2]});
  auto *details = Window->findChild<QTreeWidget *>("VSTProfileDetails");
  ASSERT_TRUE(details);
  ASSERT_GT(details->topLevelItemCount(), 0);

  struct TPaintCount : QObject {
    QStringList Painted;
    bool eventFilter(QObject *Object, QEvent *Event) override {
      if (Event->type() == QEvent::Paint) {
        const QObject *named = Object->objectName().startsWith("qt_") ? Object->parent() : Object;
        Painted << (named->objectName().isEmpty()
                        ? QString::fromLatin1(named->metaObject()->className())
                        : named->objectName());
      }
      return false;
    }
  } count;
  // A widget painted on request: once it was, whatever else waited to be
  // painted in the window has been painted with it. It paints all of its
  // place, so nothing below it is painted for it.
  QWidget sentinel(Window.get());
  sentinel.setAttribute(Qt::WA_OpaquePaintEvent);
  sentinel.setGeometry(0, 0, 4, 4);
  sentinel.show();
  bool sentinelPainted = false;
  struct TSentinel : QObject {
    bool *Painted;
    bool eventFilter(QObject *, QEvent *Event) override {
      if (Event->type() == QEvent::Paint)
        *Painted = true;
      return false;
    }
  } sentinelWatch;
  sentinelWatch.Painted = &sentinelPainted;
  sentinel.installEventFilter(&sentinelWatch);
  const auto paintPending = [&] {
    for (int pass = 0; pass < 2; ++pass) {
      sentinelPainted = false;
      sentinel.update();
      ASSERT_TRUE(testsupport::WaitUntil([&] { return sentinelPainted; }));
    }
  };
  paintPending();
  for (QWidget *widget : Window->findChildren<QWidget *>())
    if (widget != &sentinel)
      widget->installEventFilter(&count);

  Window->Profiles().ProfileListChanged();
  Window->Profiles().CalcNextRun();
  Window->Profiles().RefreshStatusTexts();
  Window->Watches().Step();
  paintPending();
  EXPECT_EQ(count.Painted, QStringList()) << "nothing changed";
  // A state set again as it was changes no tab's picture.
  profiles[2]->SetProfileState(profiles[2]->ProfileState());
  paintPending();
  EXPECT_FALSE(count.Painted.contains("KvTabs1"));
  count.Painted.clear();

  // A value that changes is written and painted: the panel's row of the
  // next run, nothing in the status bar.
  const QTreeWidgetItem *first = details->topLevelItem(0);
  profiles[2]->SetIntervalMode(imEveryHours);
  profiles[2]->SetInterval(24);
  profiles[2]->SetNextRun(DateTimeValue::FromQDateTime(QDateTime::currentDateTime().addDays(90)));
  Window->Profiles().ProfileListChanged();
  paintPending();
  EXPECT_EQ(details->topLevelItem(0), first) << "the panel keeps its rows";
  EXPECT_TRUE(count.Painted.contains("VSTProfileDetails"));
  EXPECT_FALSE(count.Painted.contains("StatusPanel0"));
  EXPECT_FALSE(count.Painted.contains("StatusPanel1"));
  const QVector<TProfileListDetailsData> rows = ProfileDetailsRows(*profiles[2]);
  ASSERT_EQ(details->topLevelItemCount(), rows.size());
  for (int i = 0; i < rows.size(); ++i) {
    if (!rows[i].IsDirectorySizeNode) {
      EXPECT_EQ(details->topLevelItem(i)->text(2), rows[i].SubCaption)
          << rows[i].Caption.toStdString();
    }
  }
}

// The main window watches the mount table: its watches' steps and the
// look-ups that follow a connected drive (which profiles it runs, what kind
// of drive a folder is on) read the kernel's table once after it changed,
// not each time.
TEST_F(MainWindowProfilesTest, TheWatchesReadTheMountTableOnlyAfterAChange) {
  TProfileData *scheduled = Add("Scheduled");
  scheduled->SetIntervalMode(imEveryHours);
  scheduled->SetInterval(24);
  scheduled->SetNextRun(DateTimeValue::FromQDateTime(QDateTime::currentDateTime().addDays(30)));
  TProfileData *onChanges = Add("On changes");
  onChanges->SetIntervalMode(imFilesChange);
  Open();
  const QString source = scheduled->SourceDirectory();
  const auto lookUps = [&] {
    Window->Watches().Step();
    ProfilesForConnectedDrive(ProfileList(), QStringLiteral("/"));
    ProfilesForConnectedDrive(ProfileList(), TPathsUtils::ExtractDrive(source));
    TVolumeUtils::GetPathDriveType(source);
  };
  lookUps();
  // Another program may mount meanwhile (a test suite next door): a round
  // it disturbed is taken again.
  quint64 reads = 0;
  for (int round = 0; round < 5; ++round) {
    const quint64 before = platform::LiveMountTableReads();
    for (int i = 0; i < 4; ++i)
      lookUps();
    reads = platform::LiveMountTableReads() - before;
    if (reads == 0)
      break;
  }
  EXPECT_EQ(reads, 0u);
}

} // namespace
