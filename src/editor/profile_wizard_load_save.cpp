// The profile wizard's loads and its save (see profile_settings_wizard.h):
// the window set up for the editor's request, the reset and the load of a
// profile or preset into the controls, the lists the load fills, the save
// through the store's editor save, and the close with its question.
#include "editor/profile_settings_wizard.h"

#include "controls/kv_html_label.h"
#include "controls/text_fader.h"
#include "editor/archive_options_form.h"
#include "editor/editor_controls.h"
#include "editor/profile_editor.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_wizard_page_parts.h"
#include "engine/gen_functions.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "shared/clock.h"
#include "shared/command_words.h"
#include "shared/text_fader_utils.h"
#include "store/option_records.h"
#include "store/profile_file.h"
#include "store/profile_list.h"
#include "ui/icon_packs.h"
#include "ui/intro_tour.h"
#include "ui/message_dialogue.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace ProfileWizard;

namespace {

// The texts a save refused for their line breaks, each break shown as a
// mark of its own where the field shows a blank.
QString LineBreaksText(const QStringList &Texts) {
  QString text = MessageDialogs()->LineBreakCannotBeSaved;
  for (QString shown : Texts) {
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"));
    shown.replace(QLatin1Char('\r'), QChar(0x21B5));
    shown.replace(QLatin1Char('\n'), QChar(0x21B5));
    text += QStringLiteral("\r\n") + shown;
  }
  return text;
}

} // namespace
using ProfileWizardParts::SetBoldRed;

// --------------------------------------------------------------- show and load

void TFormProfileSettings::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
}

TEditorLoadContext TFormProfileSettings::LoadContext() const {
  TEditorLoadContext context;
  context.Mode = EditorMode;
  context.BalloonHints = FileProcessingOptions.FShowBalloonHints;
  context.GroupTabCaption = ProfileEditorHost().SelectedGroupTabCaption();
  context.Now = Clock::Now();
  if (NewDriveProfileRequested) {
    context.AddSource = sAddSource;
    context.HandedOverAutoRun = aRemovableMediaAutoRunType;
  }
  if (const TProfileData *p = EditorProfileData) {
    context.OwnGUID = p->GUID;
    context.RecycleBin = p->RecycleBin();
    context.RecycledName = p->ProfileNameRecycled;
    if (EditorMode == pemDuplicate)
      context.UniqueName = TGenFunctions::GetUniqueProfileName(p->ProfileName());
  }
  context.ProfileNameByGUID = [](const QString &GUID) {
    const TProfileData *p = ProfileListExists() ? ProfileList().ProfileDataByGUID(GUID) : nullptr;
    return p ? p->ProfileName() : QString();
  };
  return context;
}

bool TFormProfileSettings::formShowCode() {
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  SetProfileEditorForms(this);
  bProfileLoaded = false;
  FSaved = false;
  ResetForm();
  LoadProfilePresets();
  const bool loaded = LoadProfileForMode();
  if (!loaded) {
    ResetForm();
    LoadProfilePresets();
    // The new-drive request stays until the wizard closes.
    const bool drive = NewDriveProfileRequested;
    const QString source = sAddSource;
    const TRemovableMediaAutoRunTypes choice = aRemovableMediaAutoRunType;
    ResetEditorState();
    NewDriveProfileRequested = drive;
    sAddSource = source;
    aRemovableMediaAutoRunType = choice;
    FIsPresetMode = false;
  }
  // Opening, the page's first control takes the focus, as after Forward:
  // a keyboard user starts on the page, not in the page list. A wizard on
  // screen (a preset chosen) leaves the focus where the user is.
  FocusPageComponents(!isVisible());
  bProfileLoaded = true;
  FSettingsChanged = FIsPresetMode;
  if (FIsDuplicateMode)
    settingsChanged();
  SourceDirectoryChanged = false;
  DestinationDirectoryChanged = false;
  // The page pictures of the chosen icon pack, with the custom pack's own
  // files. Taken at every showing, not once: the pack may have been changed
  // in the options while this window stayed hidden.
  TImageCollectionUtils::SelectProfileSettingsIconCollection(
      static_cast<int>(ThemeOptions.FIconSet));
  TImageCollectionUtils::ApplyProfileSettingsPageIcons();
  RefreshPageList();
  UpdateStates();
  return loaded;
}

void TFormProfileSettings::ResetEditorState() {
  EditorProfileData = nullptr;
  EditorProfileName.clear();
  EditorMode = 0;
  NewDriveProfileRequested = false;
  sAddSource.clear();
  aRemovableMediaAutoRunType = arDisabled;
  bProfileLoaded = false;
}

void TFormProfileSettings::WriteControls(const TEditorControlValues &Values) {
  const bool loading = FLoading;
  FLoading = true;
  WriteControlValues(this, EditorControls(TProfileKeyWindow::Wizard), Values, FFields);
  FLoading = loading;
}

void TFormProfileSettings::ResetForm() {
  FLoading = true;
  sOriginalGroup.clear();
  iListBoxIndexOld = 0;
  FBaseline.reset();
  FMountRoots = {};
  FFields.clear();
  // The preset choice and the notes.
  const TWizardWelcomePage &welcome = FUi.Welcome;
  welcome.RadioButton5->setChecked(true);
  welcome.Edit15->clear();
  welcome.ComboBox5->clear();
  welcome.KvHTMLLabel3->hide();
  TTextFaderUtils::SetFaderText(welcome.TextFader1, QString(), false);
  FillRunAfterList();
  GroupsLoad(QString());
  TEditorControlValues values;
  ResetEditorControls(TProfileKeyWindow::Wizard, values, LoadContext());
  WriteControls(values);
  // During the tour the user picks the setup type (its first step).
  if (IIntroTour *tour = IntroTour(); tour && tour->Animating())
    for (QRadioButton *radio : {welcome.RadioButton1, welcome.RadioButton2}) {
      radio->setAutoExclusive(false);
      radio->setChecked(false);
      radio->setAutoExclusive(true);
    }
  for (QLabel *note :
       {FUi.Completion.Label35, FUi.Source.SourceNote, FUi.Destination.DestinationNote})
    note->clear();
  SetBoldRed(FUi.Completion.Edit8, false);
  FUi.Completion.Edit8->setEnabled(true);
  FAdvanced->ResetAdvancedOptionsForm();
  FArchive->SetOpened(false);
  FLoading = false;
  FPages->setCurrentIndex(0);
  FPageList->setCurrentRow(0);
  UpdateStates();
}

void TFormProfileSettings::FillRunAfterList() {
  QComboBox *list = FUi.Interval.ComboBox12;
  const QSignalBlocker block(list);
  list->clear();
  list->addItem(QString());
  if (!ProfileListExists())
    return;
  ProfileList().ForEachProfile([&](TProfileData *P) {
    if (P->IsActive() && !P->IsQuickCopyProfile &&
        P->ProfileName().compare(EditorProfileName, Qt::CaseInsensitive) != 0)
      list->addItem(P->ProfileName());
    return true;
  });
}

void TFormProfileSettings::LoadProfilePresets() {
  QComboBox *list = FUi.Welcome.ComboBox5;
  const QSignalBlocker block(list);
  list->clear();
  if (!PresetListExists())
    return;
  PresetList().ForEachProfile([list](TProfileData *P) {
    list->addItem(P->ProfileName());
    return true;
  });
  list->setCurrentIndex(-1);
}

void TFormProfileSettings::GroupsLoad(const QString &GroupName) {
  QComboBox *list = FUi.Completion.ComboBox3;
  const QSignalBlocker block(list);
  list->clear();
  list->addItem(QString());
  list->addItems(GUIOptions.FProfileGroups);
  list->addItem(QStringLiteral("(") + MessageDialogs()->NewProfileGroup + QLatin1Char(')'));
  const QString name = GroupName.trimmed();
  if (name.isEmpty()) {
    list->setCurrentIndex(0);
    return;
  }
  // The group list names no "(new group)" entry: only real groups match.
  const int index = list->findText(name, Qt::MatchExactly);
  list->setCurrentIndex(index > 0 && index < list->count() - 1 ? index : -1);
}

bool TFormProfileSettings::LoadProfileForMode() {
  const TWizardStartState start = WizardStartState(EditorMode, true);
  FIsRenameMode = start.Rename;
  FIsDuplicateMode = start.Duplicate;
  FIsPresetMode = start.Preset;
  FEditExistingProfileData = start.EditExisting;
  if (EditorMode == pemNew || EditorMode > pemFromPreset)
    return false;
  if (FIsPresetMode)
    EditorProfileData = PresetListExists() ? PresetList().FindProfile(EditorProfileName) : nullptr;
  else
    EditorProfileData =
        ProfileListExists() ? ProfileList().FindProfile(EditorProfileName) : nullptr;
  if (!EditorProfileData)
    return false;
  LoadProfileIntoWizard();
  if (FIsRenameMode) {
    FPages->setCurrentIndex(pgCompletion);
    FPageList->setCurrentRow(pgCompletion);
    iListBoxIndexOld = pgCompletion;
  }
  return true;
}

void TFormProfileSettings::LoadProfileIntoWizard() {
  if (!EditorProfileData)
    return;
  FillRunAfterList();
  const TProfileSettingsStaging staged = StageOpenedProfile(*EditorProfileData);
  const TEditorLoadContext context = LoadContext();
  TEditorControlValues values = ReadControls();
  LoadEditorControls(TProfileKeyWindow::Wizard, values, staged, context);
  GroupsLoad(values.value(QStringLiteral("ComboBox3")).toString());
  WriteControls(values);
  FBaseline = std::make_unique<TEditorBaseline>();
  FBaseline->Staged = staged;
  FBaseline->Values = ReadControls();
  sOriginalGroup = FUi.Completion.ComboBox3->currentText();
  iOriginalProfilePriority = FUi.Completion.ComboBox13->currentIndex();
  // A binned profile shows its recycled name, which cannot be changed.
  FUi.Completion.Edit8->setEnabled(!context.RecycleBin);
  UpdateStates();
}

TEditorControlValues TFormProfileSettings::ReadControls() const {
  return ReadControlValues(this, EditorControls(TProfileKeyWindow::Wizard), FFields);
}

QString TFormProfileSettings::SourceText() const {
  return FUi.Source.Edit1->text();
}

QString TFormProfileSettings::DestinationText() const {
  return FUi.Destination.Edit3->text();
}

int TFormProfileSettings::ActivePage() const {
  return FPages->currentIndex();
}

// --------------------------------------------------------------- the save

bool TFormProfileSettings::AdvancedDialogueOpened() const {
  // A new profile's advanced values are the ones its reset gave.
  return FAdvanced->bAdvancedDlgOpened || !EditorProfileData;
}

bool TFormProfileSettings::ArchiveDialogueOpened() const {
  return FArchive->Opened();
}

void TFormProfileSettings::ReadWizard(TProfileSettingsStaging &Staging) {
  SaveEditorControls(TProfileKeyWindow::Wizard, ReadControls(), Staging, FBaseline.get());
}

void TFormProfileSettings::ReadAdvanced(TProfileSettingsStaging &Staging) {
  SaveEditorControls(TProfileKeyWindow::Advanced, FAdvanced->ReadControls(), Staging,
                     FAdvanced->Baseline());
}

void TFormProfileSettings::ReadArchive(TProfileSettingsStaging &Staging) {
  ArchiveOptionsToStaging(FArchive->Controls(), Staging);
}

void TFormProfileSettings::SaveClicked() {
  QPushButton *save = FUi.Navigation.Button10;
  const QString name = FUi.Completion.Edit8->text().trimmed();
  if (EditorMode == pemNew && (!save->isEnabled() || name.isEmpty()))
    return;
  // A name no command line can carry is never saved; the note under the
  // name says why.
  if (FUi.Completion.Edit8->isEnabled() &&
      CommandLineNameFault(FUi.Completion.Edit8->text()) != TCommandLineNameFault::None)
    return;
  save->setEnabled(false);
  if (FSettingsChanged && NeedsWrite()) {
    SetProfileEditorForms(this);
    const bool asPreset = FUi.Welcome.RadioButton6->isChecked();
    const QString presetName = FUi.Welcome.Edit15->text().trimmed();
    QStringList lineBreaks;
    TProfileData *saved = SaveProfileSettings(asPreset, presetName, false, &lineBreaks);
    if (saved) {
      const QString group = saved->Group;
      ProfileEditorHost().ProfileSaved(saved->ProfileName(), group, group != sOriginalGroup);
    } else if (!lineBreaks.isEmpty()) {
      // A pasted folder may bring a line break the field shows as a blank:
      // the user is told where it is, and the editor stays open to mend it.
      ShowMessageDialogueOfType(LineBreaksText(lineBreaks), mtError);
      save->setEnabled(true);
      return;
    } else {
      ShowMessageDialogueOfType(
          MessageDialogs()->ErrorWhileSavingProfile + QStringLiteral("\r\n") + name, mtError);
    }
    FSaved = saved != nullptr;
  }
  // Saved, or nothing differs from what was loaded: closing asks nothing.
  FSettingsChanged = false;
  save->setEnabled(true);
  close();
}

bool TFormProfileSettings::NeedsWrite() const {
  // A profile edited or renamed in place whose every value is still the
  // loaded one has nothing to save: writing it would only restart its next
  // run. New, duplicated and preset-based profiles, and presets, are saved.
  if (!FBaseline || (EditorMode != pemEdit && EditorMode != pemRename))
    return true;
  if (FUi.Welcome.RadioButton6->isChecked())
    return true;
  if (ReadControls() != FBaseline->Values || ArchiveDialogueOpened())
    return true;
  const TEditorBaseline *advanced = FAdvanced->Baseline();
  return FAdvanced->bAdvancedDlgOpened && advanced && FAdvanced->ReadControls() != advanced->Values;
}

// --------------------------------------------------------------- closing

bool TFormProfileSettings::FormCloseQuery() {
  if (!FSettingsChanged)
    return true;
  return ShowMessageDialogue(MessageDialogs()->ConfirmCloseDialog, mtConfirmation,
                             MsgDlgButton(mbYes) | MsgDlgButton(mbCancel), mbCancel, mbYes,
                             MessageOptionDontShowAgain,
                             GUIOptions.MessageDialogVisibilityStates.ProfileSettingsDlg) == mrYes;
}

void TFormProfileSettings::FormClose() {
  FAdvanced->bAdvancedDlgOpened = false;
  FArchive->SetOpened(false);
  ResetEditorState();
  FBaseline.reset();
  if (ProfileEditorForms() == this)
    SetProfileEditorForms(nullptr);
  // The tour's arrow stops; a tour that waited for this window goes on.
  if (IIntroTour *tour = IntroTour())
    tour->WizardClosed();
}

void TFormProfileSettings::closeEvent(QCloseEvent *Event) {
  if (!FormCloseQuery()) {
    Event->ignore();
    return;
  }
  FormClose();
  Event->accept();
  QDialog::done(FSaved ? QDialog::Accepted : QDialog::Rejected);
}

void TFormProfileSettings::reject() {
  close();
}
