// The window that offers a new profile for a drive just connected (a
// block-device volume mounted at its own root) for which no profile runs
// automatically. It closes itself as "no" after a countdown of ten seconds,
// unless the user moves the mouse over it or ticks its check box. The
// answers: a profile for the drive (the profile wizard, with the drive as
// source), no more notices for this drive, or no more notices at all.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/gui/dialogue.h"

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class TKvHTMLLabel;

// What "yes" hands to the profile wizard.
struct TNewDriveProfileRequest {
  QString Source;      // the drive's mount point
  QString ProfileName; // "<volume> (<mount point>)"
  TRemovableMediaAutoRunTypes AutoRun = arDisabled;
};

// The new profile's name: "<volume> (<mount point>)". A volume without a
// label is shown by its kind ("Removable disk"), or by its mount point when
// its kind has no name; its name part is then the mount point's folder
// name, so the mount point is not named twice.
QString NewDriveProfileName(const QString &MountPoint, const QString &VolumeName);

// "<ThisWindowsClosesAutoIn> N <Second|Seconds>" (the singular for 1 only).
QString NewDriveCountdownText(int Seconds);

class TFormNewDriveInfo : public TDialogue {
  Q_OBJECT
public:
  static constexpr int CountdownSeconds = 10;

  explicit TFormNewDriveInfo(QWidget *Parent = nullptr);
  ~TFormNewDriveInfo() override;

  // Shows the window for a drive without waiting, the countdown running,
  // centred on the screen in front of the main window, without taking the
  // focus from the window the user works in. While the user works in a
  // modal window (a dialogue, a wizard, a question) the offer waits until
  // that window has closed.
  void Offer(const QString &MountPoint, const QString &VolumeName);
  // An offer is shown or waits for a modal window to close.
  bool Offered() const;
  // One second of the countdown (the timer's tick; tests call it).
  void Tick();
  void StopCountdown();
  bool CountdownRunning() const;
  int CountDown() const { return FCountDown; }
  void ApplyTexts();

  // Opens the profile wizard for the drive (unset: "yes" only closes).
  std::function<void(const TNewDriveProfileRequest &)> OpenWizard;
  // The main window, which the window belongs to while no modal dialogue
  // is open (unset: none).
  std::function<QWidget *()> MainWindow;

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // None of the three drive choices is checked.
  void UncheckChoices();
  // The window's texts in the configured language, when first needed.
  void TranslateOnce();
  void Yes();
  void No();
  // Stores what the radio buttons and the check box say.
  void ApplyDriveChoice();
  // Shows the offer made last, its countdown from the start.
  void ShowOffer();

  QLabel *FLabel1 = nullptr;
  QLabel *FLabel2 = nullptr;
  QLabel *FLabel3 = nullptr;
  QLabel *FLabel4 = nullptr;
  QLabel *FLabel5 = nullptr;
  QLabel *FLabel6 = nullptr;
  QLabel *FLabel7 = nullptr;
  QRadioButton *FRadio1 = nullptr;
  QRadioButton *FRadio2 = nullptr;
  QRadioButton *FRadio3 = nullptr;
  QCheckBox *FCheckBox3 = nullptr;
  QPushButton *FButton1 = nullptr;
  QPushButton *FButton2 = nullptr;
  QTimer *FTimer = nullptr;
  TKvHTMLLabel *FTip = nullptr;
  int FCountDown = 0;
  bool FTranslated = false;
  bool FWaiting = false;
};

// Offers the window for a connected drive when no profile runs for it, the
// notices are on ("shownewdrivesnotification") and the drive is not on the
// ignore list.
bool NewDriveNoticeWanted(const QString &MountPoint, bool ProfilesRunForDrive);
