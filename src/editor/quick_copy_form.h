// Quick copy: a one-off run between two folders without making a profile.
// OK builds a hidden profile "QuickCopy #{GUID}" through the profile writer
// (kept in memory only, never written to "profiles.dat"), hands its name to
// the run queue, and the end of its run deletes it again.
//
// The window is modeless and kept; the main window opens it from its menu
// and from folders dropped on its profile list, and installs StartRun (the
// run queue). The archive options of the two compress modes come from an
// archive options dialogue of the window's own, so nothing depends on the
// profile wizard: it starts from the defaults of a new profile, keeps what
// the user chose there until the copy is handed over or cancelled, and
// opens again with those choices.
#pragma once

#include "editor/archive_options_core.h"
#include "shared/gui/dialogue.h"

#include <QStringList>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFormProfileSettingsArchiveOptions;
class TKvHTMLLabel;
class TShellDropper;

// Builds the quick-copy profile for the folder texts (as typed) and the
// mode, with Archive's values in the compress modes, and answers its name;
// empty when none was built (the failure is logged).
QString BuildQuickCopyProfile(const QString &Source, const QString &Destination, TCopyModes Mode,
                              const TArchiveOptionsControls &Archive);

class TFormQuickCopy : public TDialogue {
  Q_OBJECT
public:
  explicit TFormQuickCopy(QWidget *Parent = nullptr);

  // Hands the profile names to the run queue.
  std::function<bool(const QStringList &Names)> StartRun;

  // Folders dropped on the main window: one fills the source, two fill the
  // source and the destination; any other number is ignored. True when
  // the window should be shown.
  bool SetDroppedFolders(const QStringList &Folders);
  TCopyModes Mode() const;
  TFormProfileSettingsArchiveOptions *ArchiveOptions() const { return FArchive; }

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void ApplyTexts();
  void UpdateStates();
  void Browse(QLineEdit *Edit);
  void Accept();
  void CancelAndClear();
  // The folders and archive options of the next copy start anew.
  void ClearChoices();

  QLabel *FHeadline = nullptr;
  QLabel *FDropHint = nullptr;
  QLabel *FSourceLabel = nullptr;
  QLineEdit *FSource = nullptr;
  QPushButton *FSourceBrowse = nullptr;
  QLabel *FDestinationLabel = nullptr;
  QLineEdit *FDestination = nullptr;
  QPushButton *FDestinationBrowse = nullptr;
  QLabel *FModeLabel = nullptr;
  QListWidget *FModes = nullptr;
  QPushButton *FArchiveButton = nullptr;
  TKvHTMLLabel *FTip = nullptr;
  QPushButton *FOk = nullptr;
  QPushButton *FCancel = nullptr;
  TShellDropper *FDropper = nullptr;
  TFormProfileSettingsArchiveOptions *FArchive = nullptr;
};
