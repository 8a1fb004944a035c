// The profile wizard: the window in which a profile is created, edited,
// duplicated, renamed or made from a preset, in ten pages chosen in a list
// on its left and walked with Back and Forward. It holds control states
// only: the table of profile_settings_contract.h fills them from the edited
// profile (or resets them) and the store's editor save reads them back
// through the wizard's implementation of IProfileEditorForms. One instance
// lives for the program's run, a top-level window of its own, shown modally
// by the editor's entry points (profile_editor.h). Its controls are the typed
// members of its pages (profile_wizard_pages.h); which of them are enabled
// and shown is worked out by WizardStates (profile_wizard_states.h).
#pragma once

#include "editor/profile_editor_hooks.h"
#include "editor/profile_settings_contract.h"
#include "editor/profile_wizard_pages.h"
#include "editor/profile_wizard_rules.h"
#include "editor/profile_wizard_states.h"
#include "shared/gui/dialogue.h"
#include "store/profile_save_settings.h"

#include <array>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TFormProfileSettingsAdvanced;
class TFormProfileSettingsArchiveOptions;
class TFormProfileSettingsIncludeExclude;
class TProfileData;
class TShellDropper;

class TFormProfileSettings : public TDialogue, private IProfileEditorForms {
  Q_OBJECT
public:
  explicit TFormProfileSettings(QWidget *Parent = nullptr);
  ~TFormProfileSettings() override;

  // The editor request, set before the wizard is shown: the mode (0 new,
  // 1 edit, 2 duplicate, 3 rename, 4 new from a preset) and the name of the
  // profile or preset; the profile or preset found by it while loading.
  quint8 EditorMode = 0;
  QString EditorProfileName;
  TProfileData *EditorProfileData = nullptr;
  // A new profile for a newly connected drive: its root, and the
  // removable-media choice of the new-drive window.
  bool NewDriveProfileRequested = false;
  QString sAddSource;
  TRemovableMediaAutoRunTypes aRemovableMediaAutoRunType = arDisabled;

  // Sets the window up for the request; true when a profile or preset was
  // found and loaded. Runs when the window is shown.
  bool formShowCode();
  // Marks the settings changed (every control handler calls it).
  void settingsChanged();
  // Fills the group list and selects GroupName (the empty item for none).
  void GroupsLoad(const QString &GroupName);
  // Refills the preset list.
  void LoadProfilePresets();

  bool SettingsChanged() const { return FSettingsChanged; }
  bool IsAdvancedSetup() const { return FIsAdvancedSetup; }
  int ActivePage() const;
  TFormProfileSettingsAdvanced *AdvancedForm() const { return FAdvanced; }
  // The wizard's controls, page by page.
  const TProfileWizardControls &Controls() const { return FUi; }
  TFormProfileSettingsArchiveOptions *ArchiveForm() const { return FArchive; }
  TFormProfileSettingsIncludeExclude *IncludeExcludeForm() const { return FIncludeExclude; }
  // The wizard's values (the contract's map, its fields included).
  TEditorControlValues ReadControls() const;
  TEditorControlValues &Fields() { return FFields; }
  // The source and destination as typed.
  QString SourceText() const;
  QString DestinationText() const;
  // What the contract's loads need of the request and the program.
  TEditorLoadContext LoadContext() const;
  // The copy mode chosen in the mode list.
  TCopyModes CopyModeSelected() const;

  // The steps of the page navigation and the Save and close paths.
  void Forward();
  void Back();
  void SaveClicked();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

public slots:
  void reject() override;

private:
  // IProfileEditorForms
  quint8 EditMode() const override { return EditorMode; }
  QString OpenedProfileName() const override { return EditorProfileName; }
  const TProfileData *OpenedProfile() const override { return EditorProfileData; }
  bool AdvancedDialogueOpened() const override;
  bool ArchiveDialogueOpened() const override;
  void ReadWizard(TProfileSettingsStaging &Staging) override;
  void ReadAdvanced(TProfileSettingsStaging &Staging) override;
  void ReadArchive(TProfileSettingsStaging &Staging) override;

  void Build();
  void ConnectHandlers();
  // A path of the source, destination and backup folder rows: its edit, its
  // volume-name check and edit, its browse button.
  struct TPathRow {
    QLineEdit *Path = nullptr;
    QCheckBox *VolumeCheck = nullptr;
    QLineEdit *VolumeName = nullptr;
    QAbstractButton *Browse = nullptr;
  };
  std::array<TPathRow, 3> PathRows() const;
  // The edits the user types into.
  QList<QLineEdit *> Edits() const;
  // The wizard's own controls of type T. The advanced, archive and
  // include/exclude dialogues are its children too, but each is a window of
  // its own with its own rules: the wizard's handlers never reach them (its
  // number fix-ups once turned an archive password into "1").
  template <typename T> QList<T *> OwnControls() const {
    QList<T *> own;
    for (T *control : findChildren<T *>())
      if (control->window() == this)
        own.append(control);
    return own;
  }

  void ApplyCaptions();
  void ResetEditorState();
  void ResetForm();
  bool LoadProfileForMode();
  void LoadProfileIntoWizard();
  void WriteControls(const TEditorControlValues &Values);
  void FillRunAfterList();
  // The inputs of WizardStates as the controls show them now.
  ProfileWizard::TWizardStateInputs StateInputs() const;
  void UpdateStates();
  void UpdateNavigationButtons();
  void RefreshPageList();
  void ApplyPageList(const ProfileWizard::TWizardStates &States);
  void ApplyNavigation(const ProfileWizard::TWizardStates &States);
  // The button Enter presses: Forward, on the last page Save.
  QPushButton *EnterButton() const;
  void FocusPageComponents(bool FromButton);
  void ActivatePage(int Page, bool FromButton);
  void NormalisePathEdit(QLineEdit *Edit);
  void PathChanged(QLineEdit *Edit);
  void VolumeNameChanged(int Which);
  void VolumeCheckToggled(int Which);
  void NameChanged();
  void BrowseClicked(QAbstractButton *Button);
  void ShowTokenPopup(QWidget *Link, QLineEdit *Edit);
  void PresetChosen(int Index);
  void DeleteCurrentPreset();
  void GroupChosen(int Index);
  void SelectFilesClicked(bool Source);
  void OpenArchiveOptions();
  void OpenAdvanced(bool FileListPage);
  void FormClose();
  bool FormCloseQuery();
  // Whether Save has anything to write (see the definition).
  bool NeedsWrite() const;
  void ChangedBy(QObject *Sender);
  // The introduction tour at the wizard (only while its arrow moves and a
  // profile is loaded): the step that what the user just did reaches, and
  // the steps of Forward and Back.
  void IntroTourStep(int Step);
  void IntroTourForward();
  void IntroTourBack();

  TFormProfileSettingsAdvanced *FAdvanced = nullptr;
  TFormProfileSettingsArchiveOptions *FArchive = nullptr;
  TFormProfileSettingsIncludeExclude *FIncludeExclude = nullptr;
  TProfileWizardControls FUi;
  QTabWidget *FPages = nullptr;
  QListWidget *FPageList = nullptr;
  TShellDropper *FDropper = nullptr;
  TEditorControlValues FFields;
  std::unique_ptr<TEditorBaseline> FBaseline;
  // The mount point each volume-name rewrite replaced (source,
  // destination, backup folder), to give back when the name is emptied.
  std::array<QString, 3> FMountRoots;

  bool FEditExistingProfileData = false;
  bool FIsRenameMode = false;
  bool FIsDuplicateMode = false;
  bool FIsPresetMode = false;
  bool FIsAdvancedSetup = false;
  bool FSettingsChanged = false;
  bool FSaved = false;
  bool FLoading = false;
  bool FPresetLoaded = false;
  bool bProfileLoaded = false;
  bool SourceDirectoryChanged = false;
  bool DestinationDirectoryChanged = false;
  QString sOriginalGroup;
  int iOriginalProfilePriority = 1;
  int iListBoxIndexOld = 0;
};
