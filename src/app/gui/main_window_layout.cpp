// The main window's layout (see the header).
#include "app/gui/main_window_layout.h"

#include "controls/kv_edit.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/gui/animate_control.h"
#include "shared/main_flags.h"
#include "startup/unattended.h"
#include "store/option_records.h"
#include "store/profile_tree_model.h"
#include "ui/form_placement.h"
#include "ui/image_lists.h"
#include "ui/picture_names.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

// ---------------------------------------------------------------- texts

QString TStatusBarUtils::ProfileCountText(int Visible, int Active) {
  const auto texts = GeneralStrings();
  // The noun follows the active count alone: 5 visible and 1 active gives " 5/1 " with the
  // singular, while 0 active takes the plural.
  return QStringLiteral(" %1/%2 %3")
      .arg(Visible)
      .arg(Active)
      .arg(Active == 1 ? texts->Profile : texts->Profiles);
}

QString TStatusBarUtils::SelectedCountText(int Selected) {
  const auto texts = GeneralStrings();
  // The number shown stops at 250, so a selection of 300 also reads 250.
  const int count = qMin(Selected, 250);
  // The two texts are filled in by one call, so a percent sign in a translated word is not taken
  // for a placeholder.
  return QStringLiteral("%1 %2 %3")
      .arg(count)
      .arg(count == 1 ? texts->Profile : texts->Profiles, texts->Selected);
}

// Waiting for an answer outranks paused: a run that is both is shown as waiting.
QString TStatusBarUtils::RunningText(const QString &ProfileName, bool Paused, bool WaitsForAnswer) {
  const auto texts = GeneralStrings();
  return FormatText(WaitsForAnswer ? texts->WaitsForAnswer
                    : Paused       ? texts->Paused
                                   : texts->Running,
                    {ProfileName});
}

// ---------------------------------------------------------------- layout

TMainWindowLayout::TMainWindowLayout(QMainWindow &Window, const TMainWindowControls &Controls)
    : QObject(&Window), FWindow(Window) {
  // Controls may be null, which is why the methods below test a pointer before they use it.
  FCentral = Window.centralWidget();
  FBottomBar = Controls.Panel4;
  FSearchPanel = Controls.Panel5;
  FConsolePanel = Controls.Panel9;
  FSearchEdit = Controls.Edit2;
  FConsoleEdit = Controls.KvEdit1;
  FDetailsPanel = Controls.Panel1;
  FTogglePanel = Controls.Panel8;
  FToggleImage = Controls.Image5;
  FDetailsTree = Controls.VSTProfileDetails;
  FToolBar = Controls.ToolBar1;
  FLeftToolBar = Controls.Panel7;
  FStatus0 = Controls.StatusPanel0;
  FStatus1 = Controls.StatusPanel1;
  // The order top, left, none must match the positions array in ApplyToolBarPosition, which pairs
  // the two by index.
  FToolBarPositionItems = {Controls.ToolBarPositionTop, Controls.ToolBarPositionLeft,
                           Controls.ToolBarPositionNone};
  FStatusBarItem = Controls.StatusBarVisible;
  for (QWidget *watched : {FCentral.data(), FBottomBar.data(), FDetailsPanel.data(),
                           static_cast<QWidget *>(FStatus1.data())})
    if (watched)
      watched->installEventFilter(this);
  if (FToggleImage)
    connect(FToggleImage, &QToolButton::clicked, this, [this] { ToggleDetailsPanel(true); });
  ResetHeights();
}

// Takes the options over as they stand, without flipping one. An open bottom bar is closed at
// once, with no slide and no BottomBarChanged.
void TMainWindowLayout::ApplyGUISettings() {
  ApplyToolBarPosition();
  ShowHideStatusBar(false);
  ShowHideDetailsPanel();
  ResetHeights();
}

// Placement runs as a chain: a resized central widget places the bottom bar, and the bar's own
// resize then fits its panels. The event is passed on to the base class, so the widgets still
// handle it themselves.
bool TMainWindowLayout::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::Resize) {
    if (Watched == FCentral)
      PlaceBottomBar();
    else if (Watched == FBottomBar) {
      // The search and console panels lie on top of each other and fill
      // the bar.
      for (QWidget *panel : {FSearchPanel.data(), FConsolePanel.data()})
        if (panel)
          panel->setGeometry(FBottomBar->rect());
    } else if (Watched == FDetailsPanel)
      CentreToggle();
    else if (Watched == FStatus1)
      FitStatusText();
  }
  return QObject::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------- bottom bar

int TMainWindowLayout::ShownTop() const {
  // With a central widget 600 high and a bar of 30 the top is 570; HiddenTop gives 600, just below
  // the visible area.
  return FCentral && FBottomBar ? FCentral->height() - FBottomBar->height() : 0;
}

int TMainWindowLayout::HiddenTop() const {
  return FCentral ? FCentral->height() : 0;
}

void TMainWindowLayout::PlaceBottomBar() {
  if (!FBottomBar || !FCentral)
    return;
  // During a slide the bar keeps its current height on the screen, so a window resize changes its
  // width without making it jump.
  const int top = FBottomBarBusy ? FBottomBar->y() : FBottomBarShown ? ShownTop() : HiddenTop();
  FBottomBar->setGeometry(0, top, FCentral->width(), FBottomBar->height());
  FBottomBar->raise();
}

// The state is cleared first, because PlaceBottomBar reads it to choose the hidden position.
void TMainWindowLayout::ResetHeights() {
  FBottomBarShown = false;
  FBottomBarKind = BottomBarNone;
  PlaceBottomBar();
  if (FBottomBar)
    FBottomBar->hide();
}

// Kind chooses the panel in front; whether the bar opens or closes depends on where it is now. A
// call during a slide is dropped.
void TMainWindowLayout::Toggle(int Kind, bool Animate) {
  if (FBottomBarBusy || !FBottomBar || !FCentral)
    return;
  QWidget *front = Kind == BottomBarSearch ? FSearchPanel.data() : FConsolePanel.data();
  QWidget *back = Kind == BottomBarSearch ? FConsolePanel.data() : FSearchPanel.data();
  if (back)
    back->hide();
  if (front) {
    front->show();
    front->raise();
  }
  FBottomBarKind = Kind;
  // The bar lies below the window's edge while it is hidden, where the
  // keyboard must not reach its edits unseen: it is shown only while it
  // slides or is in view. Closing it gives the focus back to the control
  // that had it when the bar opened.
  if (!FBottomBarShown) {
    // A focus already inside the bar is not remembered, since it could not be returned to once the
    // bar is hidden.
    QWidget *focus = FWindow.focusWidget();
    FFocusBeforeBottomBar = focus && !FBottomBar->isAncestorOf(focus) ? focus : nullptr;
    FBottomBar->show();
  }
  FBottomBar->raise();
  if (Animate) {
    FBottomBarBusy = true;
    AnimateControl(FBottomBar, HiddenTop(), ShownTop(), AnimationEasing, 1, 1,
                   AnimationMilliseconds, [this] { FinishToggle(); });
    return;
  }
  // The same sizes traced: a bar at 600 is not above the hidden top and moves to 570, one at 570
  // moves back to 600.
  FBottomBar->move(0, FBottomBar->y() < HiddenTop() ? HiddenTop() : ShownTop());
  FinishToggle();
}

// The common end of the animated and the immediate toggle, and the place where the busy flag is
// released.
void TMainWindowLayout::FinishToggle() {
  FBottomBarBusy = false;
  if (!FBottomBar || !FCentral)
    return;
  // The position reached decides the state, so neither path has to pass on which way it went.
  FBottomBarShown = FBottomBar->y() < HiddenTop();
  if (FBottomBarShown) {
    QLineEdit *edit = FBottomBarKind == BottomBarSearch ? FSearchEdit.data() : FConsoleEdit.data();
    if (edit)
      edit->setFocus();
  } else {
    // The focus moves back only if it is still in the bar; a control the user has since chosen
    // keeps it. This comes before the hide, because Qt moves the focus off a widget being hidden.
    QWidget *focus = FWindow.focusWidget();
    if (focus && FBottomBar->isAncestorOf(focus) && FFocusBeforeBottomBar &&
        FFocusBeforeBottomBar->isVisible() && FFocusBeforeBottomBar->isEnabled())
      FFocusBeforeBottomBar->setFocus(Qt::OtherFocusReason);
    FBottomBar->hide();
  }
  emit BottomBarChanged();
}

// ---------------------------------------------------------------- details panel

int TMainWindowLayout::ExpandedWidth() const {
  // Multiplied before dividing: a width of 1000 gives 400, while 40 / 100 alone would be 0 in
  // whole numbers.
  return FWindow.width() * 40 / 100;
}

int TMainWindowLayout::CollapsedWidth() const {
  return (FTogglePanel ? FTogglePanel->width() : 0) + 5;
}

void TMainWindowLayout::SetToggleImage(bool Expanded) {
  if (!FToggleImage)
    return;
  FToggleImage->setIcon(TDataModulImageLists::Instance().ImageList2().Icon(
      Expanded ? PictureNames::DetailsToggleExpanded : PictureNames::DetailsToggleCollapsed));
}

// Sets the panel straight from the option, without animation or DetailsPanelChanged.
// FDetailsPanelVisible is set along with it, because the next toggle takes its direction from
// there.
void TMainWindowLayout::ShowHideDetailsPanel() {
  const bool expanded = GUIOptions.FShowProfileDetails;
  if (FDetailsPanel)
    FDetailsPanel->setFixedWidth(expanded ? ExpandedWidth() : CollapsedWidth());
  SetToggleImage(expanded);
  FDetailsPanelVisible = expanded;
  if (FDetailsTree)
    FDetailsTree->setVisible(expanded);
  CentreToggle();
}

void TMainWindowLayout::ToggleDetailsPanel(bool Animate) {
  if (FDetailsBusy || !FDetailsPanel)
    return;
  FDetailsBusy = true;
  const bool wasExpanded = FDetailsPanelVisible;
  // The tree is hidden before the panel narrows, or shown before it widens, and takes no input
  // until the change is finished.
  if (FDetailsTree) {
    FDetailsTree->setVisible(!wasExpanded);
    FDetailsTree->setEnabled(false);
  }
  SetToggleImage(!wasExpanded);
  // May run after this method has returned, so the old state is captured by value. The option
  // changes only here, and the busy flag is cleared before the signal, so a listener may toggle
  // again.
  const auto finish = [this, wasExpanded] {
    if (FDetailsTree)
      FDetailsTree->setEnabled(true);
    FDetailsPanelVisible = !wasExpanded;
    GUIOptions.FShowProfileDetails = !wasExpanded;
    FDetailsBusy = false;
    CentreToggle();
    emit DetailsPanelChanged();
  };
  const int target = wasExpanded ? CollapsedWidth() : ExpandedWidth();
  if (Animate) {
    AnimateControl(FDetailsPanel, wasExpanded ? ExpandedWidth() : CollapsedWidth(), target,
                   AnimationEasing, 0, 0, AnimationMilliseconds, finish);
    return;
  }
  FDetailsPanel->setFixedWidth(target);
  finish();
}

void TMainWindowLayout::CentreToggle() {
  if (!FDetailsPanel || !FTogglePanel)
    return;
  // A panel 600 high with a toggle of 90 puts the top at 300 - 30 = 270.
  FTogglePanel->move(0, FDetailsPanel->height() / 2 - FTogglePanel->height() / 3);
  FTogglePanel->raise();
}

void TMainWindowLayout::MainWindowResized() {
  if (!ProgramExiting)
    CentreToggle();
}

// ---------------------------------------------------------------- tool bar

void TMainWindowLayout::ApplyToolBarPosition() {
  // At most one of the two bars is shown; tbpNone hides both.
  const TToolBarPosition position = GUIOptions.FToolBarPosition;
  if (FToolBar)
    FToolBar->setVisible(position == tbpTop);
  if (FLeftToolBar)
    FLeftToolBar->setVisible(position == tbpLeft);
  const TToolBarPosition positions[] = {tbpTop, tbpLeft, tbpNone};
  for (int i = 0; i < 3; ++i)
    if (QAction *item = FToolBarPositionItems[i]) {
      // Made checkable first, because Qt ignores setChecked on an action that is not checkable.
      item->setCheckable(true);
      item->setChecked(positions[i] == position);
    }
}

// ---------------------------------------------------------------- status bar

void TMainWindowLayout::ShowHideStatusBar(bool Toggle) {
  // The option changes first, then the bar and the menu item both follow it, so the two agree.
  if (Toggle)
    GUIOptions.FShowStatusBar = !GUIOptions.FShowStatusBar;
  FWindow.statusBar()->setVisible(GUIOptions.FShowStatusBar);
  if (FStatusBarItem) {
    FStatusBarItem->setCheckable(true);
    FStatusBarItem->setChecked(GUIOptions.FShowStatusBar);
  }
}

void TMainWindowLayout::SetProfileCount(int Visible, int Active) {
  if (FStatus0)
    FStatus0->setText(TStatusBarUtils::ProfileCountText(Visible, Active));
}

// Shares its label with SetRunningProfile and SetClosingText, so the last call decides what is
// read there.
void TMainWindowLayout::SetProfilesSelectedCount(int Selected) {
  if (FStatus1)
    FStatus1->setText(TStatusBarUtils::SelectedCountText(Selected));
}

void TMainWindowLayout::SetRunningProfile(const QString &ProfileName, bool Paused,
                                          bool WaitsForAnswer) {
  if (FStatus1)
    FStatus1->setText(TStatusBarUtils::RunningText(ProfileName, Paused, WaitsForAnswer));
}

void TMainWindowLayout::SetClosingText(const QString &Text) {
  if (!FStatus1)
    return;
  // The text of the close's wait is long: it wraps in the status bar,
  // which grows to show it whole, rather than end at the window's edge.
  FStatus1->setWordWrap(true);
  // The text is set before the fit, which measures the label's current text.
  FStatus1->setText(Text);
  FitStatusText();
}

// Does nothing until SetClosingText has turned wrapping on, so ordinary texts leave the bar's
// height alone. After that each resize of the label measures it again.
void TMainWindowLayout::FitStatusText() {
  if (!FStatus1 || !FStatus1->wordWrap())
    return;
  const int height = FStatus1->heightForWidth(FStatus1->width());
  // Setting the minimum can resize the label and lead back here through the event filter; the
  // comparison ends that round once the height fits. Qt gives -1 where the height does not depend
  // on the width.
  if (height > 0 && FStatus1->minimumHeight() != height)
    FStatus1->setMinimumHeight(height);
}

void TMainWindowPlacements::SaveFormPositions(TMemIniFile &IniF) {
  // Without a display nobody placed a window: the offscreen sizes would
  // replace the ones the user chose on a screen.
  if (RunsWithoutDisplay())
    return;
  if (FWindow)
    TFormsUtils::SaveFormPosition(FWindow, TIniSections::form, &IniF, true);
  SaveRememberedFormPlacements(IniF);
  // Optional, and run last; without a display it is skipped along with the rest.
  if (Extra)
    Extra(IniF);
}
