// The program options window: eleven pages behind a navigation list, every
// control bound to its key through the options table (options_bindings.h).
// Showing fills the controls from a copy of the program's option records;
// OK stores the controls that changed into the records, saves
// "settings.dat" and applies the settings, and does nothing of that when
// nothing changed. The group tab sizes, the icon pack, the theme and the
// language are previewed while the window is open and taken back when it
// closes without OK. A language chosen while a profile runs is applied when
// the run has ended (ApplyPendingLanguage). Its controls are the typed
// members of its pages (options_pages.h).
#pragma once

#include "options/options_bindings.h"
#include "options/options_pages.h"
#include "shared/gui/dialogue.h"
#include "shared/help_pages.h"
#include "store/option_records.h"

#include <QHash>

#include <array>
#include <functional>

class QAction;
class QComboBox;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class TKvHTMLLabel;
class TKvLabel;

// The pages by their number.
inline constexpr int OptionsPageCount = 11;
// The page names, which are also the names of their pictures.
extern const char *const OptionsPageHints[OptionsPageCount];
// The help menu's entries by their Tag: the entry's name, the help page it
// opens and the options page it is named after (none for the overview).
struct TOptionsHelpEntry {
  const char *Name;
  const char *HelpPage;
  TOptionsPage Page;
};
inline constexpr TOptionsHelpEntry OptionsHelpEntries[] = {
    {"HelpOpen", HelpPages::Overview, TOptionsPage::None},
    {"HelpOpenGeneral", HelpPages::GeneralSettings, TOptionsPage::General},
    {"HelpOpenProgramOptions", HelpPages::ProgramOptions, TOptionsPage::ProgramOptions},
    {"HelpOpenPerformance", HelpPages::Performance, TOptionsPage::Performance},
    {"HelpOpenFileProcessing", HelpPages::FileProcessing, TOptionsPage::FileProcessing},
    {"HelpDateTime", HelpPages::DateAndTime, TOptionsPage::NumberDateFormat},
    {"HelpOpenUpdate", HelpPages::Update, TOptionsPage::Update},
    {"HelpResetDialogues", HelpPages::ResetDialogues, TOptionsPage::ResetDialogues}};

class TFormOptions : public TDialogue {
  Q_OBJECT
public:
  explicit TFormOptions(QWidget *Parent = nullptr);
  ~TFormOptions() override;

  // The one window, created on first use (owned by Owner, when given).
  static TFormOptions *Instance(QWidget *Owner = nullptr);
  static TFormOptions *Existing();

  // Fills the window from the option records and shows it (application
  // modal, not waiting), on page iStartPageIndex.
  void ShowOptions();

  // Translates every window into the language chosen in the language list
  // and lets the main window follow.
  void applyLanguage();
  // The end of a run: a language chosen during it is applied now.
  void ApplyPendingLanguage();

  // Where the rules' environment comes from (tests replace it).
  std::function<TOptionsEnvironment()> EnvironmentSource;
  // Called when the window has closed, however it closed (the update window
  // that asked for the options takes its place again).
  std::function<void()> OnClosed;

  int iStartPageIndex = 0;
  bool bLangChanged = false;
  bool SettingsChanged() const { return FSettingsChanged; }
  bool Saved() const { return FSaved; }

  // The control values as the window shows them, and what it showed after
  // the fill (the rows whose controls differ are the changed ones).
  TControlValues ReadControls() const;

  // The texts of the language in force (the window's caption procedure).
  void ApplyTexts();

  void accept() override;
  void reject() override;
  void done(int Result) override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void BuildWindow();
  void ConnectControls();
  // The control the options table names Name (its object name), or null:
  // the one place the window finds a control by its name.
  QObject *TableControl(const QString &Name) const;

  TOptionsEnvironment Environment() const;
  void WriteControls(const TControlValues &Values);
  void UpdateStates();
  void MarkChanged();
  void ShowPage(int Index);
  void SetResetLinkText();
  void ApplyPageIcons();
  void ShowIconPackInfo(int Pack);
  void ShowCustomPackHint(int Pack);
  void ShowFormatSamples();
  void ApplyLabelColours();
  void UpdateSliderLabels();
  void ResetControls(std::optional<TOptionsPage> Page);
  // "Reset all settings to default": asks first, then resets every page.
  void ResetAllControls();

  // List item values survive a translation, which fills the lists anew.
  void RememberListValues();
  void RestoreListValues();
  void AttachListValues();
  void TranslateKeepingValues(int Language, QWidget *Form);
  // The page list fits its names; after a language change inside the
  // window the window fits its texts (see FitToTexts).
  void FitNavigation();
  void FitToTexts(bool AtMinimum);
  int CurrentMinimumWidth();

  bool Translating() const;
  void LanguageChanged();
  void IconPackChanged();
  void ThemeChanged();
  void SliderMoved(int Which);
  void DeleteCheckedDrives();
  void UpdateDeleteDrivesButton();
  void DeleteAllLogs();
  void OpenMailSettings();
  void ApplyMailLinkColours();
  int ChosenLanguage() const;
  void TakeBackPreviews();

  TOptionRecords FRecords;
  TControlValues FShown;
  QHash<QString, QVariant> FPendingListValues;
  bool FFilling = false;
  bool FImageListsInitialised = false;
  bool FSettingsChanged = false;
  bool FSaved = false;
  bool FDateTimeFormatChanged = false;
  bool FImageTypeChanged = false;
  bool FThemeChanged = false;
  bool bProfileGroupWidthChanged = false;
  bool bProfileGroupHeightChanged = false;
  bool bProfileGroupSpaceBetweenTabsChanged = false;
  int FOldLangIndex = -1;
  int FOldImageType = 0;
  bool FOldDarkTheme = false;
  // The window's width when it was shown, before its texts widened it.
  int FShownWidth = 0;

  TOptionsControls FUi;
  QListWidget *FNavigation = nullptr;
  QTabWidget *FPages = nullptr;
  TKvLabel *FResetPage = nullptr;
  TKvLabel *FResetAll = nullptr;
  QToolButton *FHelp = nullptr;
  // The help menu's entries, by their Tag.
  std::array<QAction *, std::size(OptionsHelpEntries)> FHelpEntries = {};
  QPushButton *FOK = nullptr;
  QPushButton *FCancel = nullptr;
};

// The mail sender in the program folder.
QString MailSenderProgramPath();
bool MailSenderExists();
