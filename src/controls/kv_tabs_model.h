// The tab bar's data: its tabs, every option with its default, the events and
// the rules for adding, deleting and activating tabs. Nothing here paints or
// knows a widget, so the rules are tested on their own; the layout and the
// widget derive from this class and fill in the hooks at the bottom.
#pragma once

#include "controls/alignment.h"
#include "controls/color_value.h"
#include "shared/gui/hover_utils.h"

#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class QMenu;
class QObject;
class QPainter;

// Colours in the stored layout of the controls (controls/color_value.h).
using TKvColor = TColor;
constexpr TKvColor kvClNone = clNone;
constexpr TKvColor kvClGrayText = clSystemColor | 17;

using TKvFontStyles = THoverUtils::TFontStyles;

enum TKvTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TKvTabTruncateCaption { tcNone, tcDotsLeft, tcDotsMiddle, tcDotsRight };
enum TKvTabType { ttDefault, ttFavourites, ttRecycleBin, ttUserGroup };
enum TKvTabElemType {
  aeBackground,
  aeSpacerRect,
  aeTabActive,
  aeTabPassive,
  aeTabPassiveOver,
  aeTabPlus,
  aeTabPlusOver,
  aeTabIconX,
  aeTabIconXOver,
  aeArrowDropdown,
  aeArrowDropdownOver,
  aeArrowScrollLeft,
  aeArrowScrollLeftOver,
  aeArrowScrollRight,
  aeArrowScrollRightOver,
  aeButtonPlus,
  aeButtonPlusOver,
  aeButtonClose,
  aeButtonCloseOver,
  aeButtonUser,
  aeButtonUserOver
};
enum TKvTabButton {
  atbNone,
  atbPlus,
  atbClose,
  atbScrollLeft,
  atbScrollRight,
  atbDropdownMenu,
  atbUser0,
  atbUser1,
  atbUser2,
  atbUser3,
  atbUser4
};
constexpr int KvTabButtonsMax = 21;
using TKvTabButtons = std::array<TKvTabButton, KvTabButtonsMax>;
enum TKvTabIconPosition {
  aipIconLefterThanText,
  aipIconRighterThanText,
  aipIconCentered,
  aipIconAboveTextCentered,
  aipIconBelowTextCentered
};
enum TKvTabActionOnClose { aocDefault, aocRight, aocRecent };
enum TKvTabShowClose {
  atbxShowNone,
  atbxShowAll,
  atbxShowActive,
  atbxShowMouseOver,
  atbxShowActiveAndMouseOver
};
using TKvTabAlignment = TAlignment;

// Position codes of GetTabAt besides tab indexes.
enum : int {
  kvTabCodeNothing = -1,
  kvTabCodePlusTab = -2,
  kvTabCodePlusButton = -3,
  kvTabCodeClose = -4,
  kvTabCodeDropdown = -5,
  kvTabCodeScrollLeft = -6,
  kvTabCodeScrollRight = -7,
  kvTabCodeUser0 = -10,
  kvTabCodeUser4 = -14
};

// A rectangle with exclusive right and bottom edges, so the layout
// arithmetic reads as the bar's rules are written.
struct TKvRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(int X, int Y) const { return Left <= X && X < Right && Top <= Y && Y < Bottom; }
  bool operator==(const TKvRect &) const = default;
};

struct TKvTabData {
  QString TabCaption;
  QString TabSubTitle;
  TKvTabType TabType = ttDefault;
  QString TabHint;
  QObject *TabObject = nullptr;
  TKvColor TabColor = kvClNone;
  bool TabVisible = true;
  bool TabSpecial = false;
  int TabSpecialWidth = 0;
  int TabSpecialHeight = 0;
  TKvRect TabRect;
  int TabImageIndex = -1;
  QMenu *TabPopupMenu = nullptr;
  TKvFontStyles TabFontStyle = 0;
  bool TabStartsNewLine = false;
  bool TabHideXButton = false;
};

class TKvTabsModel {
public:
  TKvTabsModel();
  virtual ~TKvTabsModel() = default;
  TKvTabsModel(const TKvTabsModel &) = delete;
  TKvTabsModel &operator=(const TKvTabsModel &) = delete;

  // Colours.
  TKvColor ColorBg = 0xFFFFFF;
  TKvColor ColorBorderActive = 0xE9E9E9;
  TKvColor ColorBorderPassive = 0xE9E9E9;
  TKvColor ColorSeparator = 0xCCCCCC;
  TKvColor ColorTabActive = 0xFFFFFF;
  TKvColor ColorTabPassive = 0xFAFAFA;
  TKvColor ColorTabOver = 0xF9EAD8;
  TKvColor ColorActiveMark = 0xC04040;
  TKvColor ColorFont = 0x000000;
  TKvColor ColorFontSubTitle = kvClGrayText;
  TKvColor ColorFontActive = 0x000000;
  TKvColor ColorFontHot = 0x000000;
  TKvColor ColorCloseBg = kvClNone;
  TKvColor ColorCloseBgOver = 0x6060E0;
  TKvColor ColorCloseBorderOver = 0x6060E0;
  TKvColor ColorCloseX = 0xC0C0C0;
  TKvColor ColorCloseXOver = 0xFFFFFF;
  TKvColor ColorArrow = 0xCCCCCC;
  TKvColor ColorArrowOver = 0xE0E0E0;
  TKvColor ColorDropMark = 0x6060E0;
  TKvColor ColorScrollMark = 0x6060E0;

  // Sizes and spacing, in pixels.
  int OptButtonSize = 16;
  int OptTabHeight = 30;
  int OptTabHeightMaximal = 100;
  int OptTabWidthNormal = 130;
  int OptTabWidthMinimal = 40;
  // The upper bound of a tab measured to its caption (variable widths).
  int OptTabWidthMaximal = 300;
  int OptTabWidthMinimalHidesX = 55;
  int OptSpaceInitial = 5;
  int OptSpaceBeforeText = 6;
  int OptSpaceBetweenTabs = -1;
  int OptSpaceBetweenTabsMaximal = 50;
  int OptSpaceBetweenLines = 4;
  int OptSpaceBetweenIconCaption = 0;
  int OptSpacer = 4;
  int OptSpacer2 = 10;
  int OptSpaceXRight = 10;
  int OptSpaceXInner = 3;
  int OptSpaceXSize = 12;
  int OptSpaceXIncrementRound = 1;
  int OptColoredBandSize = 2;
  TKvTabPosition OptColoredBandForTop = tpTop;
  TKvTabPosition OptColoredBandForBottom = tpBottom;
  TKvTabPosition OptColoredBandForLeft = tpLeft;
  TKvTabPosition OptColoredBandForRight = tpRight;
  int OptActiveMarkSize = 4;
  int OptArrowSize = 4;
  int OptScrollMarkSizeX = 20;
  int OptScrollMarkSizeY = 3;
  int OptDropMarkSize = 2;
  bool OptTabHeightInactiveLower = true;
  int OptTabHeightInactiveLowerPixel = 2;
  float OptShowAngleTangent = 2.6f;

  // Behaviour and look.
  TKvTabPosition OptPosition = tpTop;
  bool OptMultiline = false;
  bool OptFillWidth = true;
  bool OptFillWidthLastToo = false;
  TKvTabTruncateCaption OptTruncateCaption = tcDotsMiddle;
  bool OptTabShowSubTitles = false;
  TKvTabIconPosition OptIconPosition = aipIconLefterThanText;
  TKvTabAlignment OptCaptionAlignment = taLeftJustify;
  // A format text with one integer placeholder "%d" (the tab's number from 1).
  QString OptShowNumberPrefix;
  bool OptShowFlat = false;
  bool OptShowFlatSepar = true;
  bool OptShowAngled = false;
  bool OptShowEntireColor = false;
  bool OptColoredBandOnlyOnActiveTab = true;
  bool OptShowBorderActiveLow = false;
  TKvTabShowClose OptShowXButtons = atbxShowAll;
  bool OptShowXRounded = true;
  bool OptShowPlusTab = true;
  bool OptShowArrowsNear = true;
  bool OptShowScrollMark = true;
  bool OptShowDropMark = true;
  TKvFontStyles OptActiveFontStyle = THoverUtils::fsUnderline;
  bool OptActiveFontStyleUsed = false;
  TKvFontStyles OptHotFontStyle = THoverUtils::fsUnderline;
  bool OptHotFontStyleUsed = false;
  TKvTabActionOnClose OptWhichActivateOnClose = aocRight;
  int OptTabFirstXFixed = 0;
  bool OptTabSelectNewCreated = true;
  bool OptMouseMiddleClickClose = true;
  bool OptMouseDoubleClickClose = true;
  bool OptMouseDoubleClickPlus = false;
  bool OptMouseDragOutEnabled = true;
  bool OptAnimationEnabled = false;
  int OptAnimationStepVert = 4;
  int OptAnimationStepHorz = 25;
  int OptAnimationPause = 60;

  // Hints. These are the control's own defaults; the window that holds the
  // bar sets them from its language texts.
  QString OptHintForX = QStringLiteral("Close tab");
  QString OptHintForPlus = QStringLiteral("Add tab");
  QString OptHintForArrowLeft = QStringLiteral("Scroll tabs left");
  QString OptHintForArrowRight = QStringLiteral("Scroll tabs right");
  QString OptHintForArrowMenu = QStringLiteral("Show tabs list");
  QString OptHintForUser0 = QStringLiteral("0");
  QString OptHintForUser1 = QStringLiteral("1");
  QString OptHintForUser2 = QStringLiteral("2");
  QString OptHintForUser3 = QStringLiteral("3");
  QString OptHintForUser4 = QStringLiteral("4");

  // Hints (and with them OnTabOver) only while this is on.
  bool ShowHint = false;

  // Events; each fires only when assigned.
  std::function<void()> OnTabClick;
  std::function<void()> OnTabPlusClick;
  std::function<void(int AIndex)> OnTabClickUserButton;
  std::function<void(int ATabIndex, bool &ACanClose, bool &ACanContinue)> OnTabClose;
  std::function<void(bool &ACanShow)> OnTabMenu;
  std::function<void(TKvTabElemType AElemType, int ATabIndex, QPainter *ACanvas,
                     const TKvRect &ARect, bool &ACanDraw)>
      OnTabDrawBefore, OnTabDrawAfter;
  std::function<void()> OnTabEmpty;
  std::function<void(int ATabIndex)> OnTabOver;
  std::function<void(int NFrom, int NTo)> OnTabMove;
  std::function<void(int ANewTabIndex, bool &ACanChange)> OnTabChangeQuery;
  std::function<qint64(QObject *ATabObject)> OnTabGetTick;
  std::function<void(TKvTabActionOnClose &AAction)> OnTabGetCloseAction;

  const QString &OptButtonLayout() const { return FOptButtonLayout; }
  void SetOptButtonLayout(const QString &Value);
  bool OptMouseDragEnabled() const { return FOptMouseDragEnabled; }
  void SetOptMouseDragEnabled(bool Value) { FOptMouseDragEnabled = Value; }
  // Tabs as wide as their captions instead of one common width; switching
  // it off scrolls back to the first tab.
  bool OptVarWidth() const { return FOptVarWidth; }
  void SetOptVarWidth(bool Value);
  const TKvTabButtons &ButtonsLeft() const { return FButtonsLeft; }
  const TKvTabButtons &ButtonsRight() const { return FButtonsRight; }

  // Splits a button layout text at its first comma into the two lists.
  static void ParseButtonLayout(const QString &ALayout, TKvTabButtons &ALeft,
                                TKvTabButtons &ARight);

  int TabCount() const { return FTabs.size(); }
  TKvTabData *GetTabData(int AIndex);
  const TKvTabData *GetTabData(int AIndex) const;

  // Returns the index the new tab got.
  int AddTab(int AIndex, const QString &ACaption, const QString &ATabSubTitle = QString(),
             bool ASetTabActive = true, TKvTabType ATabType = ttDefault, int AImageIndex = -1,
             TKvColor AColor = kvClNone, bool ATabVisible = true, QMenu *APopupMenu = nullptr,
             TKvFontStyles AFontStyle = 0, const QString &AHint = QString(),
             QObject *AObject = nullptr);
  // The answer says whether the caller may go on, not whether a tab went.
  bool DeleteTab(int AIndex, bool AAllowEvent, bool AWithCancelBtn, TKvTabActionOnClose AAction);
  void Clear();
  // Moves a tab; with AActivateThen it becomes the active tab through the
  // index setter, else the active tab keeps its item. OnTabMove fires.
  bool MoveTab(int AFrom, int ATo, bool AActivateThen);

  int TabIndex() const { return FTabIndex; }
  void SetTabIndex(int Value);
  int ScrollPos() const { return FScrollPos; }

  // The number prefix applied to the tab's number, followed by the caption.
  QString TabCaptionText(int AIndex) const;

protected:
  // Hooks of the layers above; the model alone does nothing in them.
  virtual void Repaint() {}
  virtual void MakeVisible(int) {}
  virtual void AddAnimation(int) {}
  virtual void CloseAnimation(int) {}
  virtual void EndDragWithoutDrop() {}
  // After a deletion: keep the scroll position within the range.
  virtual void ClampScrollPos() {}

  QList<TKvTabData> FTabs;
  int FTabIndex = 0;
  int FScrollPos = 0;
  int FTabIndexOver = -1;
  int FTabIndexDrop = -1;
  int FTabIndexAnimated = -1;
  int FAnimationOffset = 0;
  bool FMouseDown = false;
  TKvTabButtons FButtonsLeft{};
  TKvTabButtons FButtonsRight{};

private:
  void ActivateAfterDelete(int ADeleted, TKvTabActionOnClose AAction);

  QString FOptButtonLayout = QStringLiteral("<>,v");
  bool FOptMouseDragEnabled = true;
  bool FOptVarWidth = false;
};
