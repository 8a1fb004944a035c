// Tab list rules of the tab bar: adding, deleting with the owner's consent,
// moving and the choice of the active tab.
#include "controls/kv_tabs_model.h"

#include <algorithm>

// Edits the tab list FTabs and keeps FTabIndex, a plain position in it, in step with each edit.
// Adding in front of the active tab and moving without activation correct the number directly,
// while a chosen activation goes through SetTabIndex, which asks OnTabChangeQuery first and
// reports OnTabClick last. Painting, scrolling and animation are reached only through virtual
// hooks that do nothing in this class. The button layout text is parsed once here and again when
// the text changes, so both lists match it.
TKvTabsModel::TKvTabsModel() {
  ParseButtonLayout(OptButtonLayout(), FButtonsLeft, FButtonsRight);
}

void TKvTabsModel::ParseButtonLayout(const QString &ALayout, TKvTabButtons &ALeft,
                                     TKvTabButtons &ARight) {
  // Unused slots stay atbNone, so a list shorter than KvTabButtonsMax ends at its first atbNone,
  // while a full one has no end mark.
  ALeft.fill(atbNone);
  ARight.fill(atbNone);
  const int comma = ALayout.indexOf(QLatin1Char(','));
  QString left = comma < 0 ? ALayout.left(199) : ALayout.left(comma);
  QString right = comma < 0 ? QString() : ALayout.mid(comma + 1);
  // The right part counts from the right edge, so it is read backwards.
  std::reverse(right.begin(), right.end());
  // Skips unknown characters, later commas included, without leaving a gap. With "<>,+v" the left
  // list is scroll left, scroll right, and the reversed right part "v+" puts the dropdown at index
  // 0, nearest the right edge.
  auto read = [](const QString &Text, TKvTabButtons &AList) {
    int n = 0;
    for (QChar c : Text) {
      if (n >= KvTabButtonsMax)
        break;
      TKvTabButton b = atbNone;
      switch (c.unicode()) {
      case '<':
        b = atbScrollLeft;
        break;
      case '>':
        b = atbScrollRight;
        break;
      case 'v':
        b = atbDropdownMenu;
        break;
      case '+':
        b = atbPlus;
        break;
      case 'x':
        b = atbClose;
        break;
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
        // Relies on atbUser0 to atbUser4 being consecutive: '3' gives atbUser0 + 3, which is
        // atbUser3.
        b = TKvTabButton(atbUser0 + (c.unicode() - '0'));
        break;
      default:
        break;
      }
      if (b != atbNone)
        AList[n++] = b;
    }
  };
  read(left, ALeft);
  read(right, ARight);
}

void TKvTabsModel::SetOptButtonLayout(const QString &Value) {
  if (Value == FOptButtonLayout)
    return;
  FOptButtonLayout = Value;
  ParseButtonLayout(Value, FButtonsLeft, FButtonsRight);
}

void TKvTabsModel::SetOptVarWidth(bool Value) {
  if (Value == FOptVarWidth)
    return;
  FOptVarWidth = Value;
  if (!Value)
    FScrollPos = 0;
}

// The pointer leads into the list itself, so it must not be kept across adding, deleting or moving
// tabs.
TKvTabData *TKvTabsModel::GetTabData(int AIndex) {
  return AIndex >= 0 && AIndex < FTabs.size() ? &FTabs[AIndex] : nullptr;
}

const TKvTabData *TKvTabsModel::GetTabData(int AIndex) const {
  return AIndex >= 0 && AIndex < FTabs.size() ? &FTabs[AIndex] : nullptr;
}

int TKvTabsModel::AddTab(int AIndex, const QString &ACaption, const QString &ATabSubTitle,
                         bool ASetTabActive, TKvTabType ATabType, int AImageIndex, TKvColor AColor,
                         bool ATabVisible, QMenu *APopupMenu, TKvFontStyles AFontStyle,
                         const QString &AHint, QObject *AObject) {
  TKvTabData tab;
  tab.TabCaption = ACaption;
  tab.TabSubTitle = ATabSubTitle;
  tab.TabType = ATabType;
  tab.TabImageIndex = AImageIndex;
  tab.TabColor = AColor;
  tab.TabVisible = ATabVisible;
  tab.TabPopupMenu = APopupMenu;
  tab.TabFontStyle = AFontStyle;
  tab.TabHint = AHint;
  tab.TabObject = AObject;
  const bool hadActive = FTabIndex >= 0 && FTabIndex < FTabs.size();
  FTabs.append(tab);
  const int last = FTabs.size() - 1;
  // A negative index or one past the end appends. With three tabs and tab 1 active, inserting at 1
  // moves the new item from 3 to 1 and the active number to 2.
  if (AIndex >= 0 && AIndex < last) {
    FTabs.move(last, AIndex);
    // The active tab keeps its item when a tab is put in front of it.
    if (hadActive && AIndex <= FTabIndex)
      ++FTabIndex;
  } else {
    AIndex = last;
  }
  AddAnimation(AIndex);
  Repaint();
  if (ASetTabActive && ATabVisible && OptTabSelectNewCreated)
    SetTabIndex(AIndex);
  // A source of -1 marks a new tab, as a target of -1 marks a deleted one in DeleteTab. It fires
  // after any activation.
  if (OnTabMove)
    OnTabMove(-1, AIndex);
  return AIndex;
}

bool TKvTabsModel::DeleteTab(int AIndex, bool AAllowEvent, bool AWithCancelBtn,
                             TKvTabActionOnClose AAction) {
  // With OptTabFirstXFixed at 2, tabs 0 and 1 cannot be deleted, and no event is fired for them.
  if (AIndex < OptTabFirstXFixed)
    return false;
  // A mouse move starts a drag only while this flag is set, so none can begin while the close
  // handler runs.
  FMouseDown = false;
  bool canClose = true;
  bool canContinue = true;
  if (AAllowEvent) {
    canContinue = AWithCancelBtn;
    if (OnTabClose)
      OnTabClose(AIndex, canClose, canContinue);
    EndDragWithoutDrop();
    if (AWithCancelBtn && !canContinue)
      return false;
    // A refused close keeps the tab but still answers true, so a caller closing several tabs goes
    // on; only a cancel stops it.
    if (!canClose)
      return true;
  }
  // Checked after OnTabClose, because the handler may have changed the list.
  if (AIndex < 0 || AIndex >= FTabs.size())
    return true;
  CloseAnimation(AIndex);
  FTabs.removeAt(AIndex);
  ActivateAfterDelete(AIndex, AAction == aocDefault ? OptWhichActivateOnClose : AAction);
  ClampScrollPos();
  Repaint();
  if (FTabs.isEmpty() && OnTabEmpty)
    OnTabEmpty();
  if (OnTabMove)
    OnTabMove(AIndex, -1);
  return true;
}

void TKvTabsModel::ActivateAfterDelete(int ADeleted, TKvTabActionOnClose AAction) {
  // Only a tick above 0 counts, and the lower index wins a tie. Without OnTabGetTick every tick is
  // 0, so the choice falls through to the position rule below, which also serves aocRight.
  if (AAction == aocRecent) {
    int best = -1;
    qint64 bestTick = 0;
    for (int i = 0; i < FTabs.size(); ++i) {
      const qint64 tick = OnTabGetTick ? OnTabGetTick(FTabs[i].TabObject) : 0;
      if (tick > bestTick) {
        bestTick = tick;
        best = i;
      }
    }
    if (best >= 0) {
      SetTabIndex(best);
      return;
    }
  }
  if (ADeleted < FTabIndex)
    SetTabIndex(FTabIndex - 1);
  else if (ADeleted == FTabIndex && FTabIndex >= FTabs.size() && !FTabs.isEmpty())
    SetTabIndex(FTabIndex - 1);
  // The active tab deleted with a tab after it: the number stays, so the
  // following tab is active without a change query or click.
}

// Unlike DeleteTab, this fires no events and asks for no repaint. With the index at 0, the next
// tab added is active at once.
void TKvTabsModel::Clear() {
  FTabs.clear();
  FTabIndex = 0;
}

bool TKvTabsModel::MoveTab(int AFrom, int ATo, bool AActivateThen) {
  if (AFrom < 0 || AFrom >= FTabs.size() || ATo < 0 || ATo >= FTabs.size() || AFrom == ATo)
    return false;
  FTabs.move(AFrom, ATo);
  if (AActivateThen) {
    SetTabIndex(ATo);
  } else {
    // With tab 2 active, moving 0 to 3 makes it 1; with tab 1 active, moving 3 to 1 makes it 2.
    if (FTabIndex == AFrom)
      FTabIndex = ATo;
    else if (AFrom < FTabIndex && ATo >= FTabIndex)
      --FTabIndex;
    else if (AFrom > FTabIndex && ATo <= FTabIndex)
      ++FTabIndex;
  }
  if (OnTabMove)
    OnTabMove(AFrom, ATo);
  Repaint();
  return true;
}

void TKvTabsModel::SetTabIndex(int Value) {
  if (Value == FTabIndex || Value < 0 || Value >= FTabs.size())
    return;
  // Asked before anything changes, so a refusal leaves index and scroll position alone. OnTabClick
  // comes last and sees the new index.
  bool canChange = true;
  if (OnTabChangeQuery)
    OnTabChangeQuery(Value, canChange);
  if (!canChange)
    return;
  FTabIndex = Value;
  MakeVisible(Value);
  Repaint();
  if (OnTabClick)
    OnTabClick();
}

QString TKvTabsModel::TabCaptionText(int AIndex) const {
  const TKvTabData *tab = GetTabData(AIndex);
  if (tab == nullptr)
    return QString();
  if (OptShowNumberPrefix.isEmpty())
    return tab->TabCaption;
  // The placeholder is replaced before the caption is joined on, so a "%d" within a caption stays
  // as it is. A prefix of "%d. " turns caption "main" at index 2 into "3. main".
  QString prefix = OptShowNumberPrefix;
  prefix.replace(QLatin1String("%d"), QString::number(AIndex + 1));
  return prefix + tab->TabCaption;
}
