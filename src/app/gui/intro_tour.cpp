// The introduction tour.
#include "app/gui/intro_tour.h"

#include "language/general_tables.h"
#include "language/message_dialogs.h"
#include "shared/main_flags.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

using enum TAnimationDirection;

// The hints of the tours that end on a click on the arrow carry the
// "(click to close)" line.
QString ClosingHint(const QString &Hint) {
  return Hint + QStringLiteral("\n\n") + MessageDialogs()->ClickToClose;
}

} // namespace

TIntroStepTarget IntroStepTarget(TIntro_Steps Tour, int Step) {
  const auto tables = GeneralTables();
  const auto &texts = tables->IntroStepTexts;
  switch (Tour) {
  case isCreateProfile:
    // Step 0 alone sets SetsIds here, because setting it on a later step would send iCurrentStep
    // back to 0 in the middle of the tour. The even steps 2 to 10 share one target, so the arrow
    // returns to the same button between the fields.
    switch (Step) {
    case 0:
      return {QStringLiteral("NewProfile1"), texts[0], adRightToLeft, true,
              QStringLiteral("Image1")};
    case 1:
      return {QStringLiteral("RadioButton1"), texts[1], adLeftToRight, false, {}};
    case 2:
    case 4:
    case 6:
    case 8:
    case 10:
      return {QStringLiteral("Button2"), texts[2], adLeftToRight, false, {}};
    case 3:
      return {QStringLiteral("Button4"), texts[3], adLeftToRight, false, {}};
    case 5:
      return {QStringLiteral("Button5"), texts[4], adLeftToRight, false, {}};
    case 7:
      return {QStringLiteral("ComboBox1"), texts[5], adRightToLeft, false, {}};
    case 9:
      return {QStringLiteral("ComboBox2"), texts[6], adRightToLeft, false, {}};
    case 11:
      return {QStringLiteral("Edit8"), texts[7], adRightToLeft, false, {}};
    case 12:
      return {QStringLiteral("Button10"), texts[8], adLeftToRight, false, {}};
    default:
      return {};
    }
  case isChangeView:
    if (Step == 0)
      return {QStringLiteral("IconSize3"), tables->IntroHintProfileView, adRightToLeft, true,
              QStringLiteral("Image6")};
    return {};
  case isOpenLog:
    if (Step == 0)
      return {QStringLiteral("ViewLog1"), tables->IntroHintReports, adLeftToRight, true,
              QStringLiteral("Image9")};
    return {};
  case isProfileGroups:
    if (Step == 0)
      return {
          QStringLiteral("KvTabs1"), ClosingHint(tables->IntroHintGroups), adLeftToRight, true, {}};
    return {};
  case isProfileSearch:
    if (Step == 0)
      return {
          QStringLiteral("Edit2"), ClosingHint(tables->IntroHintSearch), adRightToLeft, true, {}};
    return {};
  case isUpdates:
    // Every step of this tour opens the help menu and points at it.
    return {
        QStringLiteral("Help1"), ClosingHint(tables->IntroHintContact), adLeftToRight, true, {}};
  case isNone:
    break;
  }
  return {};
}

bool IntroStepAllowed(TIntro_Steps &CurrentTour, QList<bool> &StepsShown, bool Animating,
                      TIntro_Steps Tour, int Step, int StepCount, bool Force) {
  // Starting again replaces the whole list, so step 0 passes even for a tour that was shown
  // before.
  if (!Animating && Step == 0) {
    CurrentTour = Tour;
    // A count of 0 stands for a single-step tour and gives two flags. A count of 12 gives 13, so
    // steps 0 to 12 pass the range check below.
    if (StepCount == 0)
      StepCount = 1;
    if (StepCount < 0)
      return false;
    StepsShown = QList<bool>(StepCount + 1, false);
  }
  // Step 0 is refused while the arrow runs, and a later step is refused once it has stopped. Code
  // that moves on to another tour therefore has to stop the arrow first.
  const bool inPhase = (Animating && Step > 0) || (!Animating && Step == 0);
  if (!inPhase || Tour != CurrentTour || Step < 0 || Step >= StepsShown.size())
    return false;
  if (!Force && StepsShown[Step])
    return false;
  // Going back by force reopens what follows: forcing step 4 clears the flags from 5 on, so step 5
  // can then show again without Force.
  if (Force)
    for (int i = Step + 1; i < StepsShown.size(); ++i)
      StepsShown[i] = false;
  StepsShown[Step] = true;
  return true;
}

TIntroTour::TIntroTour(THooks Hooks) : FHooks(std::move(Hooks)) {
  connect(&FArrows, &TFormIntroArrows::Clicked, this, &TIntroTour::ArrowClicked);
  // The view command of the main window moves the tour from its view step
  // to the log.
  if (FHooks.ViewCommand)
    connect(FHooks.ViewCommand, &QAction::triggered, this, &TIntroTour::ViewChanged);
  // Either control may report the change. If both do for one click, the tour still moves once,
  // because after the first call the current tour is isOpenLog and ViewChanged returns.
  if (FHooks.ViewButton)
    connect(FHooks.ViewButton, &QAbstractButton::clicked, this, &TIntroTour::ViewChanged);
  // The arrow goes with the program's close.
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { StopIntroAnimation(true); });
}

TIntroTour::~TIntroTour() = default;

QWidget *TIntroTour::MainWindow() const {
  return FHooks.MainWindow ? FHooks.MainWindow() : nullptr;
}

void TIntroTour::StartTour() {
  ShowIntroStep(isCreateProfile, MainWindow(), 0, IntroCreateProfileSteps, false);
}

QWidget *TIntroTour::FindControl(QWidget *Form, const QString &Name) {
  if (!Form)
    return nullptr;
  // A widget of that name wins over an action. An action has no geometry to point at, so its
  // button on the first tool bar that holds it is used; an action on no tool bar gives nullptr.
  if (auto *widget = Form->findChild<QWidget *>(Name))
    return widget;
  if (auto *action = Form->findChild<QAction *>(Name))
    for (QToolBar *bar : Form->findChildren<QToolBar *>())
      if (QWidget *button = bar->widgetForAction(action))
        return button;
  return nullptr;
}

void TIntroTour::ShowIntroArrowAt(QWidget *Form, QWidget *Control, const QString &Text,
                                  TAnimationDirection Direction) {
  if (!Form || !Control || FArrows.bAnimating)
    return;
  StartIntroAnimation(Form, Control, QRect(), Text, Direction);
}

void TIntroTour::StartIntroAnimation(QWidget *Form, QWidget *Control, const QRect &Area,
                                     const QString &Text, TAnimationDirection Direction) {
  if (!Form || !Control || FArrows.bAnimating)
    return;
  // The arrow follows the window it points into when that moves.
  if (FWatched != Form) {
    // FWatched is a QPointer, so it is already null if the earlier window was destroyed, and there
    // is then no filter to remove.
    if (FWatched)
      FWatched->removeEventFilter(this);
    FWatched = Form;
    Form->installEventFilter(this);
  }
  FArrows.StartAnimation(Control, Text, Direction, Area);
  FControl = Control;
}

void TIntroTour::ShowIntroStep(TIntro_Steps Tour, QWidget *Form, int Step, int StepCount,
                               bool Force) {
  // Leaving before IntroStepAllowed keeps the tour's state unchanged, since that call already
  // marks the step as shown.
  if (ProgramExiting)
    return;
  // This has to come before the arrow is stopped: bAnimating is what tells a following step from a
  // new start, and with the arrow already stopped a step above 0 would be refused. The tour id and
  // the flags are passed by reference and change here.
  if (!IntroStepAllowed(FArrows.iCurrentIntroID, FStepsShown, FArrows.bAnimating, Tour, Step,
                        StepCount, Force))
    return;
  StopIntroAnimation(false);
  const TIntroStepTarget target = IntroStepTarget(Tour, Step);
  if (target.SetsIds) {
    FArrows.iCurrentIntroID = Tour;
    FArrows.iCurrentStep = 0;
  }
  // Past the steps at the tool bar's commands, a bar shown for them goes.
  if (Tour != isCreateProfile && Tour != isChangeView && Tour != isOpenLog)
    HideToolBarShownForTour();
  // The step stays marked as shown although nothing is pointed at, so it will not show again in
  // this run without Force. This also covers a null Form, which MainWindow() gives when its hook
  // is not set.
  if (target.Control.isEmpty() || !Form)
    return;
  // The search bar has to be open before the arrow is placed, as the step's target is its field.
  if (Tour == isProfileSearch && FHooks.ShowSearchBar)
    FHooks.ShowSearchBar();
  if (Tour == isUpdates) {
    PointAtHelpMenu(Form, target.Text);
    return;
  }
  ShowIntroArrowAt(Form, StepControl(Form, target), target.Text, target.Direction);
}

QWidget *TIntroTour::StepControl(QWidget *Form, const TIntroStepTarget &Target) {
  QWidget *control = FindControl(Form, Target.Control);
  if (Target.SideControl.isEmpty() || (control && control->isVisible()))
    return control;
  // The tool bar and the side bar stay where the user put them.
  if (QWidget *side = FindControl(Form, Target.SideControl); side && side->isVisible())
    return side;
  // The tool bar hook belongs to the main window, so in another form the control is returned even
  // while hidden. The flag records that the tour opened the bar, and HideToolBarShownForTour acts
  // only when it is set.
  if (Form == MainWindow() && FHooks.ShowToolBar) {
    FHooks.ShowToolBar(true);
    FToolBarShownForTour = true;
  }
  return control;
}

void TIntroTour::HideToolBarShownForTour() {
  if (!FToolBarShownForTour)
    return;
  // The flag is cleared before the hook runs, so a repeated call does nothing.
  FToolBarShownForTour = false;
  if (FHooks.ShowToolBar)
    FHooks.ShowToolBar(false);
}

void TIntroTour::PointAtHelpMenu(QWidget *Form, const QString &Text) {
  QMenu *help = Form == MainWindow() ? FHooks.HelpMenu : nullptr;
  auto *bar = Form->findChild<QMenuBar *>();
  if (!bar || !help)
    return;
  // The help menu opens first; the arrow points at its entries, which are
  // what the step is about, from beside the open menu (inside the window,
  // not up over the window's title).
  bar->setActiveAction(help->menuAction());
  // The menu's title in the bar is the fallback area, used when the popup did not open.
  QRect area = bar->actionGeometry(help->menuAction());
  // A popup is a window of its own, so its geometry is in screen coordinates and must be mapped
  // into the bar's. With the bar at (100, 50) and the menu at (300, 70), the area starts at (200,
  // 20) and keeps the menu's size. It may reach below the bar, although the bar is passed as the
  // control.
  if (QApplication::activePopupWidget() == help && help->isVisible())
    area = QRect(bar->mapFromGlobal(help->geometry().topLeft()), help->size());
  StartIntroAnimation(Form, bar, area, Text, adLeftToRight);
}

// Without ResetTour the tour id and the shown flags survive, which lets ShowIntroStep stop the
// arrow between two steps of one tour. With it the flag list is empty, so every step above 0 is
// refused until a step 0 starts a tour.
void TIntroTour::StopIntroAnimation(bool ResetTour) {
  FArrows.StopAnimation();
  FControl = nullptr;
  if (ResetTour) {
    FArrows.iCurrentIntroID = isNone;
    FStepsShown.clear();
    HideToolBarShownForTour();
  }
}

void TIntroTour::ArrowClicked() {
  const TIntro_Steps tour = FArrows.iCurrentIntroID;
  // The other tours ignore the click, as they move on by what the user does in the windows. These
  // three form a chain: groups, then search, then updates, where the last click closes the open
  // help menu.
  if (tour != isProfileGroups && tour != isProfileSearch && tour != isUpdates)
    return;
  // The next tour begins at step 0, which IntroStepAllowed refuses while the arrow is animating.
  if (FArrows.bAnimating)
    StopIntroAnimation(false);
  if (tour == isProfileGroups)
    ShowIntroStep(isProfileSearch, MainWindow(), 0, 0, false);
  else if (tour == isProfileSearch)
    ShowIntroStep(isUpdates, MainWindow(), 0, 0, false);
  else if (QWidget *popup = QApplication::activePopupWidget())
    popup->close();
}

void TIntroTour::ViewChanged() {
  if (!FArrows.isVisible() || FArrows.iCurrentIntroID != isChangeView)
    return;
  StopIntroAnimation(false);
  ShowIntroStep(isOpenLog, MainWindow(), 0, 0, false);
}

void TIntroTour::WizardClosed() {
  // The arrow stops on each close of the wizard, but the tour goes on only after WaitForWizard.
  // The flag is used up here, so one wait gives one continuation.
  StopIntroAnimation(false);
  if (!FWaitingForWizard)
    return;
  FWaitingForWizard = false;
  ShowIntroStep(isChangeView, MainWindow(), 0, 0, false);
}

void TIntroTour::LogViewerShown(QWidget *LogWindow) {
  if (!LogWindow || !FArrows.bAnimating || FArrows.iCurrentIntroID != isOpenLog)
    return;
  // The tour pauses while the log window is open; eventFilter resumes it with the profile groups
  // when that window closes or hides.
  StopIntroAnimation(false);
  FPausedBy = LogWindow;
  LogWindow->installEventFilter(this);
}

bool TIntroTour::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FWatched && Event->type() == QEvent::Move)
    FArrows.bActiveFormMoved = true;
  // Closing a window can bring both a Close and a Hide event. FPausedBy is cleared at the first,
  // before the next step is shown, so the tour resumes once.
  if (Watched == FPausedBy && (Event->type() == QEvent::Close || Event->type() == QEvent::Hide)) {
    FPausedBy->removeEventFilter(this);
    FPausedBy = nullptr;
    ShowIntroStep(isProfileGroups, MainWindow(), 0, 0, false);
  }
  // The base class returns false, so the watched windows still receive their events.
  return QObject::eventFilter(Watched, Event);
}
