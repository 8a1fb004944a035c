// The archive options dialogue: format, levels, methods, threads, volumes,
// processor load, encryption and password, versioning of older archives and
// the archive name, on four pages chosen in a list on the left. Its rules
// live in archive_options_core.h; the window mirrors them.
//
// The dialogue depends on nobody: its caller says which copy mode is chosen
// and which profile (if any) and name the example archive name uses, loads
// the controls (from the staged profile values or the defaults) and reads
// them back when it saves. OK and Escape keep the edits; Cancel and the
// close box bring back the values the dialogue was shown with.
#pragma once

#include "editor/archive_options_core.h"
#include "shared/gui/dialogue.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QGroupBox;
class TKvHTMLLabel;
class TKvLabel;

class TFormProfileSettingsArchiveOptions : public TDialogue {
  Q_OBJECT
public:
  explicit TFormProfileSettingsArchiveOptions(QWidget *Parent = nullptr);

  // What the caller has chosen: its copy mode (the keep count is for
  // _Compress only), the profile being edited (null for a new one or a
  // quick copy) and the name the wizard was opened with.
  void SetContext(TCopyModes Mode, const TProfileData *Profile, const QString &ProfileName);
  void LoadControls(const TArchiveOptionsControls &Controls);
  TArchiveOptionsControls Controls() const;
  // The defaults of a new profile (quick copy's "Show advanced archive
  // options" always starts from them).
  void ResetToDefaults();
  // The controls were loaded at least once since the caller last cleared
  // it (the wizard clears it when it closes).
  bool Opened() const { return FOpened; }
  void SetOpened(bool Opened) { FOpened = Opened; }
  // Whether 7-Zip's library is there; the engine's check by default.
  void SetLibraryCheck(std::function<bool()> Check) { FLibraryCheck = std::move(Check); }

  TArchiveOptionsStates States() const;
  // Cancel and the close box: back to the values the dialogue was shown
  // with.
  void reject() override;

signals:
  // A control changed (the wizard marks its profile changed).
  void SettingsChanged();

protected:
  void showEvent(QShowEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  void BuildGeneralPage(QWidget *Page);
  void BuildEncryptionPage(QWidget *Page);
  void BuildVersioningPage(QWidget *Page);
  void BuildNamePage(QWidget *Page);
  void ApplyTexts();
  void Changed();
  void ApplyStates();
  void UpdateExample();

  TCopyModes FMode = TCopyModes::_Compress;
  const TProfileData *FProfile = nullptr;
  QString FProfileName;
  bool FOpened = false;
  bool FLoading = false;
  TArchiveOptionsControls FShownWith;
  std::function<bool()> FLibraryCheck;

  QListWidget *FPages = nullptr;
  QStackedWidget *FStack = nullptr;
  QLabel *FLibraryMissing = nullptr;
  QGroupBox *FOptionsGroup = nullptr;
  QLabel *FFormatLabel = nullptr;
  QRadioButton *FZip = nullptr;
  QRadioButton *F7z = nullptr;
  QCheckBox *FIndividual = nullptr;
  QLabel *FLevelLabel = nullptr;
  QComboBox *FLevel = nullptr;
  QLabel *FThreadsLabel = nullptr;
  QComboBox *FThreads = nullptr;
  QLabel *FVolumeLabel = nullptr;
  QLineEdit *FVolume = nullptr;
  QComboBox *FVolumeUnit = nullptr;
  QCheckBox *FAvoidCpu = nullptr;
  QGroupBox *FMethodGroup = nullptr;
  QComboBox *FMethodZip = nullptr;
  QComboBox *FMethod7z = nullptr;
  QLabel *FMethodText = nullptr;
  QGroupBox *FEncryptionGroup = nullptr;
  QComboBox *FEncryption = nullptr;
  QLabel *FEncryptionText = nullptr;
  QGroupBox *FPasswordGroup = nullptr;
  QLabel *FPasswordLabel = nullptr;
  QLineEdit *FPassword = nullptr;
  QLabel *FRepetitionLabel = nullptr;
  QLineEdit *FRepetition = nullptr;
  TKvHTMLLabel *FPasswordsDiffer = nullptr;
  QLabel *FNotAscii = nullptr;
  QLabel *FVersioningText = nullptr;
  QLabel *FKeepBefore = nullptr;
  QLineEdit *FKeepCount = nullptr;
  QLabel *FKeepAfter = nullptr;
  QGroupBox *FDaysGroup = nullptr;
  QCheckBox *FDays[7] = {};
  QGroupBox *FAdditionalGroup = nullptr;
  QCheckBox *FFirstDayYear = nullptr;
  QCheckBox *FLastDayYear = nullptr;
  QCheckBox *FFirstDayMonth = nullptr;
  QCheckBox *FLastDayMonth = nullptr;
  QLabel *FFilterLabel = nullptr;
  QLineEdit *FFilter = nullptr;
  TKvHTMLLabel *FVersioningHint = nullptr;
  QGroupBox *FNameGroup = nullptr;
  QLabel *FNameTypeLabel = nullptr;
  QComboBox *FNameType = nullptr;
  TKvHTMLLabel *FHelpLink = nullptr;
  QLabel *FMaskLabel = nullptr;
  QLineEdit *FMask = nullptr;
  TKvLabel *FTokenLink = nullptr;
  QLabel *FSampleLabel = nullptr;
  QLabel *FSample = nullptr;
  TKvHTMLLabel *FIndividualHint = nullptr;
  QPushButton *FOk = nullptr;
  QPushButton *FCancel = nullptr;
};
