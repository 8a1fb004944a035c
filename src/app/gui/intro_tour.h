// The introduction tour of the main program: its arrow window, which steps
// were shown, and the step table (which control of which window each step
// points at, with which text and from which side). A tour starts from the
// introduction window; the wizard, the main window's view command, the log
// viewer and clicks on the arrow move it on. The step rules are a plain
// function over the tour's state, so they are tested as a table.
#pragma once

#include "app/gui/intro_arrows.h"
#include "shared/hook_record.h"
#include "ui/intro_tour.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;

// What a step shows: the control's object name (empty: the step only stops
// the arrow and marks itself shown), its text and the arrow's side; SetsIds:
// the step makes its tour the current one and counts from 0.
struct TIntroStepTarget {
  QString Control;
  QString Text;
  TAnimationDirection Direction = TAnimationDirection::adLeftToRight;
  bool SetsIds = false;
  // The same command's picture in the main window's side bar, pointed at
  // when the tool bar is not the one shown.
  QString SideControl;
};
TIntroStepTarget IntroStepTarget(TIntro_Steps Tour, int Step);

// Whether a step is shown, and the state it leaves: starting a tour (not
// animating, step 0) makes it current with StepCount + 1 unshown steps; a
// step shows when (animating and Step > 0) or (not animating and Step 0),
// Tour is current and the step was not shown yet or Force is set; Force
// makes the later steps unshown again. A shown step is marked.
bool IntroStepAllowed(TIntro_Steps &CurrentTour, QList<bool> &StepsShown, bool Animating,
                      TIntro_Steps Tour, int Step, int StepCount, bool Force);

class TIntroTour : public QObject, public IIntroTour {
  Q_OBJECT
public:
  struct THooks {
    std::function<QWidget *()> MainWindow;
    // The search bar shown at once when it is hidden.
    std::function<void()> ShowSearchBar;
    // The main window's view commands (they move the tour from its view
    // step to the log) and its help menu.
    QAction *ViewCommand = nullptr;
    QAbstractButton *ViewButton = nullptr;
    QMenu *HelpMenu = nullptr;
    // Shows the main window's tool bar for the tour (true) where the user
    // hid both bars, and back as the options say (false); the stored
    // position never changes.
    std::function<void(bool)> ShowToolBar;
  };
  // Installs itself as the program's tour.
  explicit TIntroTour(THooks Hooks);
  ~TIntroTour() override;

  TFormIntroArrows &Arrows() { return FArrows; }
  // The control the arrow points at now (nullptr: none).
  QWidget *PointedControl() const { return FControl; }
  // Starts the tour that creates a profile (the introduction window's
  // quick-start choice).
  void StartTour();

  void ShowIntroArrowAt(QWidget *Form, QWidget *Control, const QString &Text,
                        TAnimationDirection Direction);
  // Points at Area of Control (all of it when empty), which lies in Form.
  void StartIntroAnimation(QWidget *Form, QWidget *Control, const QRect &Area, const QString &Text,
                           TAnimationDirection Direction);

  // IIntroTour
  bool Animating() const override { return FArrows.bAnimating; }
  TIntro_Steps CurrentTour() const override { return FArrows.iCurrentIntroID; }
  int CurrentStep() const override { return FArrows.iCurrentStep; }
  void SetCurrentStep(int Step) override { FArrows.iCurrentStep = Step; }
  int NextStep() override { return FArrows.getNextStep(); }
  int PreviousStep() override { return FArrows.getPreviousStep(); }
  void ShowIntroStep(TIntro_Steps Tour, QWidget *Form, int Step, int StepCount,
                     bool Force) override;
  void StopIntroAnimation(bool ResetTour) override;
  void WaitForWizard() override { FWaitingForWizard = true; }
  void WizardClosed() override;
  void LogViewerShown(QWidget *LogWindow) override;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QWidget *MainWindow() const;
  // The arrow was clicked: the single-step tours close or go on.
  void ArrowClicked();
  // The main window's view command at the tour's view step.
  void ViewChanged();
  // The control named Name in Form: a widget, or the tool button of an
  // action of one of its tool bars.
  static QWidget *FindControl(QWidget *Form, const QString &Name);
  // The step's control as the window shows it: the tool bar's button, else
  // the side bar's picture, else the tool bar's button once the bar is
  // shown for the tour.
  QWidget *StepControl(QWidget *Form, const TIntroStepTarget &Target);
  // The tool bar shown for the tour goes back as the options say.
  void HideToolBarShownForTour();
  void PointAtHelpMenu(QWidget *Form, const QString &Text);

  THooks FHooks;
  TFormIntroArrows FArrows;
  QList<bool> FStepsShown;
  QPointer<QWidget> FControl;
  QPointer<QWidget> FWatched;
  QPointer<QWidget> FPausedBy;
  bool FWaitingForWizard = false;
  bool FToolBarShownForTour = false;
  // The windows reach the tour while it lives.
  TSlotScope<IntroTour, SetIntroTour> FInstalled{this};
};
