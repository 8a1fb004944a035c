// The introduction tour as the windows that take part in it reach it (the
// profile wizard, the log viewer's opener): the main program installs its
// tour, which owns the arrow window and the step table; without one nothing
// happens. The tour's arrow points at one control at a time; the windows
// tell it when the user did what a step asked, and it moves on.
#pragma once

#include "shared/diff_enums_types.h"

class QWidget;

// The steps after the first of the tour that creates a profile.
inline constexpr int IntroCreateProfileSteps = 12;

class IIntroTour {
public:
  virtual ~IIntroTour() = default;
  // The arrow window is shown and moving.
  virtual bool Animating() const = 0;
  // The tour shown (isNone: none).
  virtual TIntro_Steps CurrentTour() const = 0;
  // The step the wizard's navigation counts from.
  virtual int CurrentStep() const = 0;
  virtual void SetCurrentStep(int Step) = 0;
  // One step on (and back, not below 0); the new step.
  virtual int NextStep() = 0;
  virtual int PreviousStep() = 0;
  // Points the arrow at the step's control in Form when the step's rules
  // allow it (StepCount: the tour's steps after the first; Force: show a
  // step again and allow the later ones again).
  virtual void ShowIntroStep(TIntro_Steps Tour, QWidget *Form, int Step, int StepCount,
                             bool Force) = 0;
  // Stops the arrow; ResetTour also forgets the tour and its shown steps.
  virtual void StopIntroAnimation(bool ResetTour) = 0;
  // The wizard was opened for the tour; its close continues the tour on the
  // main window.
  virtual void WaitForWizard() = 0;
  virtual void WizardClosed() = 0;
  // The log viewer was shown: at the tour's "open the log" step the tour
  // pauses until that window closes.
  virtual void LogViewerShown(QWidget *LogWindow) = 0;
};

// The installed tour (nullptr: none).
IIntroTour *IntroTour();
void SetIntroTour(IIntroTour *Tour);
