// Scrolling the tab bar and the animations of tabs that are added or
// closed, stepped by the bar's timer.
#include "controls/kv_tabs.h"

#include "controls/kv_tabs_tab_paint.h"

#include <algorithm>

namespace {

// Moves the bar's scroll position or a tab's slide offset, at once or in timer steps. Scroll
// requests clamp a target and pass it to DoScrollAnimation, while adding or closing a tab goes
// through StartTabAnimation; AnimationStep then advances the value until it meets its end. Only
// one animation runs at a time, the bar is disabled meanwhile, and StopAnimation settles the state
// and enables it again.
constexpr int ScrollAnimationStep = 70;
constexpr int ScrollAnimationPause = 20;

} // namespace

void TKvTabs::DoScrollLeft() {
  if (OptMultiline)
    return;
  SyncLayout();
  // At the left end the clamped target equals the current position, so nothing starts.
  const int target = std::max(FScrollPos - ScrollStep(), 0);
  if (target != FScrollPos)
    DoScrollAnimation(target);
}

void TKvTabs::DoScrollRight() {
  if (OptMultiline)
    return;
  SyncLayout();
  const int target = std::min(FScrollPos + ScrollStep(), GetMaxScrollPos());
  if (target != FScrollPos)
    DoScrollAnimation(target);
}

void TKvTabs::DoScrollAnimation(int APosTo) {
  if (!OptAnimationEnabled) {
    FScrollPos = APosTo;
    update();
    return;
  }
  // A scroll still running jumps to its old target here, and the new one starts from there.
  StopAnimation();
  // No click reaches the bar while its tabs slide.
  setEnabled(false);
  FAnimation = TAnimation::Scroll;
  FScrollTarget = APosTo;
  FAnimationTimer.start(ScrollAnimationPause);
}

bool TKvTabs::StartTabAnimation(TAnimation AKind, int AIndex) {
  if (!OptAnimationEnabled || GetTabData(AIndex) == nullptr)
    return false;
  const int step = IsHorizontal() ? OptAnimationStepVert : OptAnimationStepHorz;
  // Whole steps that fit: height 32 and step 4 give n = 8 and an end offset of 28. A step of 0 or
  // a single step means no animation.
  const int n = step > 0 ? (IsHorizontal() ? OptTabHeight : OptTabWidthNormal) / step : 0;
  if (n <= 1)
    return false;
  StopAnimation();
  // No click reaches the bar while its tabs slide.
  setEnabled(false);
  FAnimation = AKind;
  FAnimationStep = step;
  FAnimationEnd = (n - 1) * step;
  FAnimationOffset = AKind == TAnimation::Add ? FAnimationEnd : 0;
  // A closing tab leaves the list, so its index would soon mean another tab.
  FTabIndexAnimated = AKind == TAnimation::Add ? AIndex : -1;
  update();
  FAnimationTimer.start(std::max(OptAnimationPause, 0));
  return true;
}

void TKvTabs::AddAnimation(int AIndex) {
  StartTabAnimation(TAnimation::Add, AIndex);
}

void TKvTabs::CloseAnimation(int AIndex) {
  if (!OptAnimationEnabled || GetTabData(AIndex) == nullptr || !FTabs[AIndex].TabVisible)
    return;
  // The tab leaves the list at once, so the call answers at once; what
  // slides out is its picture, painted from what it showed.
  SyncLayout();
  const TKvTabData &tab = FTabs[AIndex];
  auto ghost = std::make_unique<TTabPaint>();
  TTabPaint &t = *ghost;
  t.Index = AIndex;
  t.Active = AIndex == FTabIndex;
  t.Rect = GetTabRect(AIndex, true, false);
  t.Bg = ToColor(t.Active ? ColorTabActive : ColorTabPassive);
  t.FontStyle = tab.TabFontStyle;
  t.FontColor = ToColor(ColorFont);
  t.Caption = TabCaptionText(AIndex);
  t.SubTitle = tab.TabSubTitle;
  t.Edge = ToColor(t.Active ? ColorBorderActive : ColorBorderPassive);
  t.Low = t.Active ? QColor() : ToColor(ColorBorderActive);
  t.Highlight = tab.TabColor;
  t.ImageIndex = tab.TabImageIndex;
  t.First = AIndex == 0;
  t.Last = true;
  // Stored after the start, because StartTabAnimation calls StopAnimation, which resets
  // FClosingTab.
  if (StartTabAnimation(TAnimation::Close, AIndex))
    FClosingTab = std::move(ghost);
}

void TKvTabs::AnimationStep() {
  if (FAnimation == TAnimation::Scroll) {
    // Clamping makes the equality test below reliable: a distance of 200 goes 70, 140, 200.
    if (FScrollPos < FScrollTarget)
      FScrollPos = std::min(FScrollPos + ScrollAnimationStep, FScrollTarget);
    else
      FScrollPos = std::max(FScrollPos - ScrollAnimationStep, FScrollTarget);
    update();
    if (FScrollPos == FScrollTarget)
      StopAnimation();
    return;
  }
  if (FAnimation == TAnimation::Close) {
    FAnimationOffset = std::min(FAnimationOffset + FAnimationStep, FAnimationEnd);
    update();
    if (FAnimationOffset == FAnimationEnd)
      StopAnimation();
    return;
  }
  if (FAnimation == TAnimation::Add) {
    FAnimationOffset = std::max(FAnimationOffset - FAnimationStep, 0);
    update();
    if (FAnimationOffset == 0)
      StopAnimation();
    return;
  }
  StopAnimation();
}

void TKvTabs::StopAnimation() {
  if (FAnimation == TAnimation::None)
    return;
  FAnimationTimer.stop();
  if (FAnimation == TAnimation::Scroll)
    FScrollPos = FScrollTarget;
  // Cleared before the signal, so a handler may start another animation.
  FAnimation = TAnimation::None;
  FClosingTab.reset();
  FTabIndexAnimated = -1;
  FAnimationOffset = 0;
  setEnabled(true);
  update();
  emit AnimationFinished();
}
