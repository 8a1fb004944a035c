// The small windows the main program shows by itself, installed in one
// place: the new-drive window (offered when a drive is connected that no
// profile runs for), the jump list
// (the program's desktop-entry actions), and the introduction (first start
// and the help menu) with the animated tour it starts.
#pragma once

#include <QObject>

#include <memory>

class TFormIntro;
class TFormNewDriveInfo;
class TIntroTour;
class TKovraMainForm;

class TShellWindows : public QObject {
  Q_OBJECT
public:
  explicit TShellWindows(TKovraMainForm &Window);
  ~TShellWindows() override;

  TFormNewDriveInfo &NewDriveWindow() { return *FNewDrive; }
  TFormIntro &IntroWindow() { return *FIntro; }
  // The tour the introduction starts (the program's installed tour).
  TIntroTour &Tour() { return *FTour; }
  // The introduction on a first start (not in silent mode).
  void ShowIntroductionAtFirstStart();
  // Writes the jump list (the program's desktop-entry actions) for the
  // profiles and the language in force.
  void RebuildJumpList();
  // A drive was mounted: the new-drive window when it is wanted.
  void DriveMounted(const QString &MountPoint, const QString &VolumeName);

private:
  // Shown, in front of the main window and active.
  void ShowIntroduction();

  TKovraMainForm &FWindow;
  std::unique_ptr<TFormNewDriveInfo> FNewDrive;
  std::unique_ptr<TIntroTour> FTour;
  std::unique_ptr<TFormIntro> FIntro;
};
