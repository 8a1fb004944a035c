// The tab bar under the mouse: presses and clicks on tabs, close marks and
// buttons, the hover hints and the menu of all tabs.
#include "controls/kv_tabs.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <cstdlib>

namespace {

// Turns mouse events into tab changes, closes, scrolling, drags and menus. FTabIndexOver carries
// the hit between events: a tab index, or a negative code for a button or empty space. A press
// refreshes the layout, records the hit and its point, and may activate a tab at once; closing and
// button actions wait for the release, which sends them to HandleClick. Moves update the hit in
// between and may start a drag. SyncLayout has to come before the hit test, since GetTabAt works
// on the computed layout.
constexpr int MiddleClickSlop = 4;

} // namespace

void TKvTabs::HandlePress(QMouseEvent *AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  // The hit is taken before the button counts as held, which hides the
  // close marks: a press on a close mark must not activate its tab.
  SyncLayout();
  bool pressedX = false;
  FTabIndexOver = GetTabAt(pos.x(), pos.y(), pressedX);
  switch (AEvent->button()) {
  case Qt::LeftButton:
    FMouseDown = true;
    break;
  case Qt::MiddleButton:
    FMouseDownMiddleButton = true;
    break;
  case Qt::RightButton:
    FMouseDownRightBtn = true;
    break;
  default:
    break;
  }
  FMouseDownPnt = pos;
  FMouseDownButton = AEvent->button();
  FMouseDownShift = AEvent->modifiers();
  FMouseDragBegins = false;
  FMousePos = pos;
  FMouseInside = true;
  // Any button activates the tab under it, so a right press has already done so when
  // contextMenuEvent compares the two indexes.
  if (FTabIndexOver >= 0 && !pressedX && FTabs[FTabIndexOver].TabVisible &&
      FTabIndexOver != FTabIndex)
    SetTabIndex(FTabIndexOver);
  update();
}

void TKvTabs::mousePressEvent(QMouseEvent *AEvent) {
  QWidget::mousePressEvent(AEvent);
  HandlePress(AEvent);
}

void TKvTabs::mouseDoubleClickEvent(QMouseEvent *AEvent) {
  // The second press of a double click: a press like any other, remembered
  // for the release that follows.
  HandlePress(AEvent);
  // Set after HandlePress and cleared by the next release, which then acts on the double click
  // instead of calling HandleClick.
  FMouseDownDbl = true;
}

void TKvTabs::mouseMoveEvent(QMouseEvent *AEvent) {
  QWidget::mouseMoveEvent(AEvent);
  const QPoint pos = AEvent->position().toPoint();
  FMousePos = pos;
  // Qt keeps sending moves to the widget where a button was pressed, so the pointer may be outside
  // it here.
  FMouseInside = rect().contains(pos);
  if (FTabs.isEmpty())
    return;
  SyncLayout();
  FTabIndexOver = GetTabAt(pos.x(), pos.y());
  FTabIndexDrop = FTabIndexOver;
  // While the left button is held and no drag runs, the move ends here, without hints or repaint.
  // Reaching the threshold on one axis is enough to start the drag.
  if (OptMouseDragEnabled() && FMouseDown && !TabDragInProgress()) {
    const QPoint d = pos - FMouseDownPnt;
    const int threshold = QApplication::startDragDistance();
    if (std::abs(d.x()) >= threshold || std::abs(d.y()) >= threshold)
      StartTabDrag();
    return;
  }
  if (ShowHint)
    UpdateHint(AEvent->globalPosition().toPoint());
  update();
}

void TKvTabs::UpdateHint(const QPoint &AGlobalPos) {
  bool pressedX = false;
  // FTabIndexOver holds the tab's index even over its close mark, so the hit is taken again to
  // tell the two apart. Going from the body of tab 3 to its mark changes the code from 3 to
  // kvTabCodeClose and with it the hint.
  GetTabAt(FMousePos.x(), FMousePos.y(), pressedX);
  const int code = pressedX ? kvTabCodeClose : FTabIndexOver;
  // Moves within the same place stop here, so the tooltip is not shown again and OnTabOver does
  // not repeat.
  if (code == FTabIndexHintedPrev)
    return;
  FTabIndexHintedPrev = code;
  FTabIndexHinted = code;
  QString hint;
  bool tabLookedUp = false;
  const QString *userHints[] = {&OptHintForUser0, &OptHintForUser1, &OptHintForUser2,
                                &OptHintForUser3, &OptHintForUser4};
  // The codes run downwards from -10, so -12 gives index 2 and OptHintForUser2.
  if (code <= kvTabCodeUser0 && code >= kvTabCodeUser4)
    hint = *userHints[kvTabCodeUser0 - code];
  else if (code == kvTabCodeScrollRight)
    hint = OptHintForArrowRight;
  else if (code == kvTabCodeScrollLeft)
    hint = OptHintForArrowLeft;
  else if (code == kvTabCodeDropdown)
    hint = OptHintForArrowMenu;
  else if (code == kvTabCodeClose)
    hint = OptHintForX;
  else if (code == kvTabCodePlusButton || code == kvTabCodePlusTab)
    hint = OptHintForPlus;
  else if (code >= 0 && code <= 10000 && code < FTabs.size() && FTabs[code].TabVisible) {
    hint = FTabs[code].TabHint;
    tabLookedUp = true;
  }
  if (!hint.isEmpty())
    QToolTip::showText(AGlobalPos, hint, this);
  else
    QToolTip::hideText();
  // Fires for a visible tab even when its hint is empty, but not for buttons or close marks.
  if (tabLookedUp && OnTabOver)
    OnTabOver(FTabIndexOver);
}

void TKvTabs::mouseReleaseEvent(QMouseEvent *AEvent) {
  QWidget::mouseReleaseEvent(AEvent);
  const QPoint pos = AEvent->position().toPoint();
  const QPoint d = pos - FMouseDownPnt;
  const bool middle = FMouseDownMiddleButton;
  // A left click counts however far the pointer went, while a middle click must end within 3
  // pixels of its press on both axes. A right press sets neither flag, so alone it makes no click
  // or double click.
  const bool click = FMouseDown || (middle && std::abs(d.x()) < MiddleClickSlop &&
                                    std::abs(d.y()) < MiddleClickSlop);
  const bool dbl = click && FMouseDownDbl;
  // Cleared before the click is handled, because a held button hides the close marks and
  // HandleClick asks TabShowsCloseMark whether one is there.
  FMouseDown = false;
  FMouseDownMiddleButton = false;
  FMouseDownRightBtn = false;
  FMouseDownDbl = false;
  FMouseDragBegins = false;
  unsetCursor();
  if (dbl) {
    if (OptMouseDoubleClickClose && FTabIndexOver >= 0)
      DeleteTab(FTabIndexOver, true, true, aocDefault);
    else if (OptMouseDoubleClickPlus && FTabIndexOver == kvTabCodeNothing && OnTabPlusClick)
      OnTabPlusClick();
  } else if (click) {
    HandleClick(FMouseDownButton == Qt::MiddleButton);
    update();
  }
}

void TKvTabs::HandleClick(bool AMiddle) {
  // The default OptTabFirstXFixed of 0 also keeps out the negative codes of buttons and empty
  // space.
  if (AMiddle) {
    if (OptMouseMiddleClickClose && FTabIndexOver >= OptTabFirstXFixed)
      DeleteTab(FTabIndexOver, true, true, aocDefault);
    return;
  }
  // FMouseDownButton is the button pressed last. If the right one goes down while the left is
  // held, the release still counts as a click and is stopped here.
  if (FMouseDownButton != Qt::LeftButton)
    return;
  const int code = FTabIndexOver;
  if (code <= kvTabCodeUser0 && code >= kvTabCodeUser4) {
    if (OnTabClickUserButton)
      OnTabClickUserButton(kvTabCodeUser0 - code);
  } else if (code == kvTabCodeScrollRight) {
    DoScrollRight();
  } else if (code == kvTabCodeScrollLeft) {
    DoScrollLeft();
  } else if (code == kvTabCodeDropdown) {
    EndDragWithoutDrop();
    // The menu takes the mouse over, so the hit is dropped now instead of staying on the button.
    FTabIndexOver = kvTabCodeNothing;
    update();
    ShowTabMenu();
  } else if (code == kvTabCodeClose) {
    // The close button acts on the active tab, not on one under the pointer. Left at aocDefault,
    // the action becomes OptWhichActivateOnClose in DeleteTab.
    TKvTabActionOnClose action = aocDefault;
    if (OnTabGetCloseAction)
      OnTabGetCloseAction(action);
    DeleteTab(FTabIndex, true, true, action);
  } else if (code == kvTabCodePlusButton || code == kvTabCodePlusTab) {
    EndDragWithoutDrop();
    FTabIndexOver = kvTabCodeNothing;
    if (OnTabPlusClick)
      OnTabPlusClick();
  } else if (code >= 0 && TabShowsCloseMark(code) &&
             GetTabRect_X(GetTabRect(code, true, true))
                 .Contains(FMouseDownPnt.x(), FMouseDownPnt.y())) {
    EndDragWithoutDrop();
    DeleteTab(code, true, true, aocDefault);
  }
}

void TKvTabs::leaveEvent(QEvent *AEvent) {
  QWidget::leaveEvent(AEvent);
  FMouseInside = false;
  FTabIndexOver = kvTabCodeNothing;
  FTabIndexHinted = kvTabCodeNothing;
  update();
}

void TKvTabs::contextMenuEvent(QContextMenuEvent *AEvent) {
  bool handled = false;
  if (OnContextPopup)
    OnContextPopup(AEvent->pos(), handled);
  // Only the active tab's own menu opens here, and only if OnContextPopup has not handled the
  // request.
  if (!handled && FTabIndex == FTabIndexOver) {
    const TKvTabData *tab = GetTabData(FTabIndex);
    if (tab != nullptr && tab->TabPopupMenu != nullptr)
      tab->TabPopupMenu->popup(mapToGlobal(FMouseDownPnt));
  }
  // Accepted in every case, so Qt does not pass the event on to the parent widget.
  AEvent->accept();
}

void TKvTabs::SetTabCaption(int AIndex, const QString &ACaption) {
  if (TKvTabData *tab = GetTabData(AIndex)) {
    tab->TabCaption = ACaption;
    update();
    NotifyAccessibleChanges();
  }
}

void TKvTabs::ShowTabMenu() {
  if (FTabs.isEmpty())
    return;
  bool canShow = true;
  if (OnTabMenu)
    OnTabMenu(canShow);
  if (!canShow)
    return;
  // The menu is made once, owned by this widget, and refilled at each opening. It is a member
  // because popup returns at once, while the menu is still open.
  if (FTabMenu == nullptr)
    FTabMenu = new QMenu(this);
  FTabMenu->clear();
  for (int i = 0; i < FTabs.size(); ++i) {
    if (!FTabs[i].TabVisible)
      continue;
    QString caption = FTabs[i].TabCaption;
    // An ampersand in a caption is text, not a shortcut mark.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    QAction *action = FTabMenu->addAction(caption);
    action->setData(i);
    action->setCheckable(true);
    action->setChecked(i == FTabIndex);
    // Hidden tabs are left out, so a menu row can differ from the tab's index, and the index is
    // captured instead. SetTabIndex still lets OnTabChangeQuery refuse the choice.
    connect(action, &QAction::triggered, this, [this, i] { SetTabIndex(i); });
  }
  // The menu opens at the lower left corner of its button, so the rectangles must be current.
  SyncLayout();
  const TKvRect r = ButtonRect(atbDropdownMenu);
  FTabMenu->popup(mapToGlobal(QPoint(r.Left, r.Bottom)));
}
