// The tab bar as a widget under the offscreen platform: real mouse events
// for presses, clicks, double and middle clicks, hints, buttons and the tab
// menu; scrolling and its animation; paint order and the draw events; and
// tabs dropped within the bar and into another bar.
#include "controls/kv_tabs.h"
#include "support/wait_for.h"
#include "support/window_waits.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives shown tab bars with synthetic mouse, context-menu and drag events, then checks the
// outcome through the bar's queries, its callbacks and the painted pixels. Most tests start with
// the fixture's Fill, which names the tabs by letter, shows the bar, lays it out and routes the
// close and move callbacks into one shared log. Event positions come from the bar's own layout
// rectangles, so a layout must exist before a point is asked for. Results are read back as short
// strings: the captions in tab order and the logged events in call order. Drops are played by a
// helper that sends the enter, move and drop events by hand.
QPoint Centre(const TKvRect &R) {
  return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

class TabBarWidget : public ::testing::Test {
protected:
  // Must return void, because ASSERT_TRUE leaves the function with a plain return. The captions
  // run from 'A' upwards, so Fill(bar, 4) gives A, B, C, D and the 20 tabs of the scroll tests end
  // at T.
  void Fill(TKvTabs &ABar, int ATabs, int AActive = 0) {
    for (int i = 0; i < ATabs; ++i)
      ABar.AddTab(-1, QString(QChar('A' + i)), QString(), false);
    // The starting tab is chosen before the callbacks are set, so whatever the setup triggers
    // stays out of the log.
    ABar.SetTabIndex(AActive);
    // Several tests rely on this width: 380 and 395 must be empty room behind a few tabs, and one
    // scroll step is worked out from 400.
    ABar.resize(400, 35);
    ABar.show();
    ASSERT_TRUE(testsupport::WaitForExposed(ABar));
    ABar.Relayout();
    // The two flags are left as they come in, so the handler records the question and does not
    // interfere with the closing. Capturing this is sound because the bars are locals of a test
    // body and die before the fixture.
    ABar.OnTabClose = [this](int AIndex, bool &, bool &) {
      Log << QStringLiteral("close %1").arg(AIndex);
    };
    ABar.OnTabMove = [this](int AFrom, int ATo) {
      Log << QStringLiteral("move %1 %2").arg(AFrom).arg(ATo);
    };
  }
  static QPoint TabPoint(TKvTabs &ABar, int AIndex) {
    // Tests change options, captions and visibility after Fill, so the layout is renewed before
    // its rectangle is read. Otherwise the point could belong to the former arrangement.
    ABar.Relayout();
    return Centre(ABar.GetTabRect(AIndex, true, true));
  }
  static QPoint ClosePoint(TKvTabs &ABar, int AIndex) {
    ABar.Relayout();
    // The close mark's rectangle is derived from the tab's own rectangle, so both must come from
    // the same layout.
    return Centre(ABar.GetTabRect_X(ABar.GetTabRect(AIndex, true, true)));
  }
  // With one letter to a tab the joined string shows order and absence at once: "ABD" after
  // Fill(bar, 4) means that the third tab has gone and the others kept their order.
  static QString Captions(const TKvTabs &ABar) {
    QString s;
    for (int i = 0; i < ABar.TabCount(); ++i)
      s += ABar.GetTabData(i)->TabCaption;
    return s;
  }
  QString Events() const { return Log.join(QLatin1Char(',')); }

  // Fill does not clear this, so it gathers the events of each bar a test builds. A loop that
  // compares Events() per bar has to clear it first.
  QStringList Log;
};

TEST_F(TabBarWidget, PressActivatesWithAnyButton) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    // A new bar for each button starts again with tab 0 active, so reaching index 2 can only be
    // the work of this press.
    TKvTabs bar;
    Fill(bar, 4);
    // The middle button would otherwise close the tab on release, and the count of four below
    // would fail. The option is set for all three buttons to keep the cases alike.
    bar.OptMouseMiddleClickClose = false;
    QTest::mousePress(&bar, button, {}, TabPoint(bar, 2));
    EXPECT_EQ(2, bar.TabIndex()) << button;
    QTest::mouseRelease(&bar, button, {}, TabPoint(bar, 2));
    EXPECT_EQ(4, bar.TabCount());
  }
}

TEST_F(TabBarWidget, PressOnCloseMarkKeepsTabPassiveAndReleaseDeletesIt) {
  TKvTabs bar;
  Fill(bar, 4);
  // Taken once, before the press, so that press and release fall on the same pixel even though the
  // mark is hidden in between.
  const QPoint x = ClosePoint(bar, 2);
  QTest::mousePress(&bar, Qt::LeftButton, {}, x);
  EXPECT_EQ(0, bar.TabIndex());
  EXPECT_FALSE(bar.TabShowsCloseMark(2)); // hidden while the button is held
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, x);
  EXPECT_EQ(QStringLiteral("ABD"), Captions(bar));
  // A deletion is reported in two steps: first the close question with the tab's index, then a
  // move whose target of -1 says that the tab is gone.
  EXPECT_EQ(QStringLiteral("close 2,move 2 -1"), Events());
}

TEST_F(TabBarWidget, CloseMarkOnHoverOnlyFromThePointer) {
  TKvTabs bar;
  Fill(bar, 4);
  bar.OptShowXButtons = atbxShowMouseOver;
  bar.Relayout();
  EXPECT_FALSE(bar.TabShowsCloseMark(2));
  // In this mode a mark depends on the pointer, so the test has to bring the pointer onto the tab
  // before it looks. Tab 1 shows that the neighbours stay unmarked.
  QTest::mouseMove(&bar, TabPoint(bar, 2));
  EXPECT_TRUE(bar.TabShowsCloseMark(2));
  EXPECT_FALSE(bar.TabShowsCloseMark(1));
  const QPoint x = ClosePoint(bar, 2);
  // The pointer goes onto the mark itself before the click, as a user's would, which also shows
  // that the tab still counts as hovered there.
  QTest::mouseMove(&bar, x);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, x);
  EXPECT_EQ(QStringLiteral("ABD"), Captions(bar));
}

TEST_F(TabBarWidget, RightPressThenContextRequestShowsTheTabsMenu) {
  TKvTabs bar;
  Fill(bar, 3);
  QMenu menu;
  menu.addAction(QStringLiteral("Rename"));
  bar.GetTabData(1)->TabPopupMenu = &menu;
  const QPoint p = TabPoint(bar, 1);
  QTest::mousePress(&bar, Qt::RightButton, {}, p);
  EXPECT_EQ(1, bar.TabIndex());
  // The context request is an event of its own in Qt, apart from the right press, so it is built
  // and sent by hand. It needs the local position to find the tab and the global one to place a
  // menu.
  QContextMenuEvent request(QContextMenuEvent::Mouse, p, bar.mapToGlobal(p));
  QApplication::sendEvent(&bar, &request);
  EXPECT_TRUE(request.isAccepted());
  // The menu is still open after sendEvent has returned, so the bar has to open it without
  // waiting. A blocking call such as QMenu::exec would hang the test one line earlier.
  EXPECT_TRUE(menu.isVisible());
  // Hidden before the second request, so that the last check speaks about that request and not
  // about a menu left open.
  menu.hide();
  QTest::mouseRelease(&bar, Qt::RightButton, {}, p);

  // An owner that handles the request keeps the menu closed.
  bar.OnContextPopup = [](const QPoint &, bool &AHandled) { AHandled = true; };
  QApplication::sendEvent(&bar, &request);
  EXPECT_FALSE(menu.isVisible());
}

TEST_F(TabBarWidget, MiddleClickClosesOnlyWithinFourPixels) {
  // The limit holds for each axis by itself. An offset of (3, -3) still closes although the
  // straight distance is about 4.2 pixels, while 4 on a single axis in either direction is already
  // too far.
  const struct {
    int Dx, Dy;
    bool Closes;
  } cases[] = {{0, 0, true}, {3, -3, true}, {4, 0, false}, {0, 4, false}, {-4, 0, false}};
  for (const auto &c : cases) {
    TKvTabs bar;
    Fill(bar, 4);
    const QPoint p = TabPoint(bar, 2);
    QTest::mousePress(&bar, Qt::MiddleButton, {}, p);
    QTest::mouseRelease(&bar, Qt::MiddleButton, {}, p + QPoint(c.Dx, c.Dy));
    EXPECT_EQ(c.Closes ? 3 : 4, bar.TabCount()) << c.Dx << "," << c.Dy;
  }
  TKvTabs fixed;
  Fill(fixed, 4);
  // The first three tabs, 0 to 2, become fixed, so tab 2 is the last one a middle click must leave
  // alone.
  fixed.OptTabFirstXFixed = 3;
  QTest::mouseClick(&fixed, Qt::MiddleButton, {}, TabPoint(fixed, 2));
  EXPECT_EQ(4, fixed.TabCount());
}

// A double click as a widget sees it: press, release, double click, release.
void DoubleClick(QWidget &AWidget, const QPoint &APos) {
  QTest::mouseClick(&AWidget, Qt::LeftButton, {}, APos);
  QTest::mouseDClick(&AWidget, Qt::LeftButton, {}, APos);
  QTest::mouseRelease(&AWidget, Qt::LeftButton, {}, APos);
}

TEST_F(TabBarWidget, DoubleClickClosesOrAsksForANewTab) {
  {
    TKvTabs bar;
    Fill(bar, 4);
    DoubleClick(bar, TabPoint(bar, 1));
    // Only B may go. C moves up into its place, and the release that ends the double click lands
    // there, so this also checks that the trailing release does not close a second tab.
    EXPECT_EQ(QStringLiteral("ACD"), Captions(bar));
  }
  {
    TKvTabs bar;
    Fill(bar, 4);
    bar.OptMouseDoubleClickClose = false;
    DoubleClick(bar, TabPoint(bar, 1));
    EXPECT_EQ(4, bar.TabCount());
  }
  {
    TKvTabs bar;
    Fill(bar, 2);
    bar.OptMouseDoubleClickPlus = true;
    int plus = 0;
    // The handler only counts. The bar merely asks for a new tab and leaves adding it to its
    // owner, which is why the tab count stays at two.
    bar.OnTabPlusClick = [&] { ++plus; };
    DoubleClick(bar, QPoint(380, 20)); // empty room
    EXPECT_EQ(1, plus);
    EXPECT_EQ(2, bar.TabCount());
  }
}

TEST_F(TabBarWidget, TabOverAndHintsOnlyWhileHintsAreOn) {
  for (bool hints : {false, true}) {
    TKvTabs bar;
    Fill(bar, 3);
    bar.ShowHint = hints;
    bar.GetTabData(2)->TabHint = QStringLiteral("Group of the night runs");
    QStringList over;
    bar.OnTabOver = [&](int AIndex) { over << QString::number(AIndex); };
    QTest::mouseMove(&bar, TabPoint(bar, 1));
    // A move of two pixels stays on the same tab and must not report it again, so the list reads
    // "1,2" and not "1,1,2".
    QTest::mouseMove(&bar, TabPoint(bar, 1) + QPoint(2, 0));
    QTest::mouseMove(&bar, TabPoint(bar, 2));
    EXPECT_EQ(hints ? QStringLiteral("1,2") : QString(), over.join(QLatin1Char(',')));
    if (hints) {
      EXPECT_TRUE(QToolTip::isVisible());
      EXPECT_EQ(QStringLiteral("Group of the night runs"), QToolTip::text());
      // The close mark counts as a place of its own for hints: the text changes from the tab's
      // hint to the general one for the mark, though the pointer is still on tab 2.
      QTest::mouseMove(&bar, ClosePoint(bar, 2));
      EXPECT_EQ(bar.OptHintForX, QToolTip::text());
      QToolTip::hideText();
      // Leaving and coming back onto the last hinted place hints nothing new.
      QTest::mouseMove(&bar, TabPoint(bar, 1));
      // The simulated moves all stay inside the bar, so the leave event has to be sent by hand. It
      // clears the hovered index, while the last hinted place is remembered.
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(&bar, &leave);
      EXPECT_EQ(kvTabCodeNothing, bar.TabIndexOver());
      QTest::mouseMove(&bar, TabPoint(bar, 1));
      // The last entry comes from the move off tab 2's close mark to tab 1. Neither the move onto
      // that mark nor the return after leaving adds one.
      EXPECT_EQ(QStringLiteral("1,2,1"), over.join(QLatin1Char(',')));
    }
  }
}

TEST_F(TabBarWidget, ButtonsAndPlusTabReachTheirHandlers) {
  TKvTabs bar;
  Fill(bar, 3, 1);
  bar.SetOptButtonLayout(QStringLiteral("+x,2"));
  bar.Relayout();
  QStringList got;
  bar.OnTabPlusClick = [&] { got << QStringLiteral("plus"); };
  bar.OnTabClickUserButton = [&](int AIndex) { got << QStringLiteral("user %1").arg(AIndex); };
  // The close button asks its owner which tab should follow before anything is closed. That is why
  // "action" is logged although the handler only sets a value.
  bar.OnTabGetCloseAction = [&](TKvTabActionOnClose &AAction) {
    got << QStringLiteral("action");
    AAction = aocRight;
  };
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbPlus)));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbUser2)));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.GetTabRect_Plus(true)));
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbClose)));
  // "plus" appears twice because the plus button and the plus tab behind the last tab share one
  // handler. The close button is clicked last, since it alone changes the tabs.
  EXPECT_EQ(QStringLiteral("plus,user 2,plus,action"), got.join(QLatin1Char(',')));
  EXPECT_EQ(QStringLiteral("AC"), Captions(bar)); // the active tab went
  EXPECT_EQ(QStringLiteral("close 1,move 1 -1"), Events());
}

TEST_F(TabBarWidget, DropDownShowsVisibleTabsAndActivatesTheChosenOne) {
  TKvTabs bar;
  Fill(bar, 4, 2);
  bar.SetOptButtonLayout(QStringLiteral(",v"));
  bar.GetTabData(1)->TabVisible = false;
  bar.GetTabData(3)->TabCaption = QStringLiteral("R&D");
  bar.Relayout();
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbDropdownMenu)));
  QMenu *menu = bar.TabMenu();
  ASSERT_NE(nullptr, menu);
  EXPECT_TRUE(menu->isVisible());
  const QList<QAction *> actions = menu->actions();
  // The hidden tab B gets no entry, so places in the menu are not tab indices: entry 1 stands for
  // tab 2 and entry 2 for tab 3.
  ASSERT_EQ(3, actions.size());
  // QAction text takes a single ampersand as the mark of a shortcut letter, so the bar has to
  // double the one in "R&D" for it to be shown.
  EXPECT_EQ(QStringLiteral("A C R&&D"), actions[0]->text() + QLatin1Char(' ') + actions[1]->text() +
                                            QLatin1Char(' ') + actions[2]->text());
  EXPECT_TRUE(actions[1]->isChecked());
  EXPECT_FALSE(actions[0]->isChecked());
  // Checks that the entry leads to its tab and not to its own place in the menu: entry 2 must
  // activate tab 3.
  actions[2]->trigger();
  EXPECT_EQ(3, bar.TabIndex());
  menu->hide();

  // The owner can refuse the menu by clearing the flag. The menu was hidden just before, so it can
  // be visible only if this call opened it.
  bar.OnTabMenu = [](bool &ACanShow) { ACanShow = false; };
  bar.ShowTabMenu();
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(TabBarWidget, ScrollButtonsMoveByEightyPercentWithinTheRange) {
  TKvTabs bar;
  Fill(bar, 20);
  bar.SetOptButtonLayout(QStringLiteral("<>"));
  bar.Relayout();
  const int max = bar.GetMaxScrollPos();
  // One step is 80 per cent of the 400 pixel width, which is 320. The range must be longer than
  // that, or the first click would be cut short. The second click would reach 640 and is expected
  // to stop at the maximum.
  ASSERT_GT(max, 320);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbScrollRight)));
  EXPECT_EQ(320, bar.ScrollPos());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbScrollRight)));
  EXPECT_EQ(max, bar.ScrollPos());
  bar.DoScrollRight();
  EXPECT_EQ(max, bar.ScrollPos());
  QTest::mouseClick(&bar, Qt::LeftButton, {}, Centre(bar.ButtonRect(atbScrollLeft)));
  EXPECT_EQ(max - 320, bar.ScrollPos());

  // With several rows there is nothing to scroll sideways, so both calls must leave the position
  // as it is.
  bar.OptMultiline = true;
  bar.DoScrollLeft();
  bar.DoScrollRight();
  EXPECT_EQ(max - 320, bar.ScrollPos());
}

TEST_F(TabBarWidget, ScrollAnimationDisablesTheBarUntilItArrives) {
  TKvTabs bar;
  Fill(bar, 20);
  // Switched on after Fill, so that the 20 tabs are added without animation and the bar starts out
  // enabled.
  bar.OptAnimationEnabled = true;
  const int max = bar.GetMaxScrollPos();
  bar.SetTabIndex(19); // scrolled into view at once
  EXPECT_EQ(max, bar.ScrollPos());
  EXPECT_FALSE(bar.AnimationRunning());
  bar.DoScrollRight(); // at the end: nothing to animate
  EXPECT_FALSE(bar.AnimationRunning());

  // The spy has to exist before the scroll starts, or it could miss the signal. Its wait runs the
  // event loop, which the animation's timer needs in order to advance.
  QSignalSpy finished(&bar, &TKvTabs::AnimationFinished);
  bar.DoScrollLeft();
  EXPECT_TRUE(bar.AnimationRunning());
  EXPECT_FALSE(bar.isEnabled());
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_EQ(max - 320, bar.ScrollPos());
  EXPECT_TRUE(bar.isEnabled());
}

TEST_F(TabBarWidget, AddAndCloseAnimations) {
  TKvTabs bar;
  Fill(bar, 2);
  bar.OptAnimationEnabled = true;
  bar.OptAnimationPause = 1;
  QSignalSpy finished(&bar, &TKvTabs::AnimationFinished);
  const int index = bar.AddTab(-1, QStringLiteral("New"));
  EXPECT_FALSE(bar.isEnabled());
  // The last argument chooses whether the running animation's shift is included. Without it the
  // rectangle is the tab's final place, which the shifted one must equal once the animation has
  // finished.
  const TKvRect plain = bar.GetTabRect(index, false, false);
  EXPECT_EQ(plain.Top + 24, bar.GetTabRect(index, false, true).Top); // (30 div 4 - 1) x 4
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(bar.isEnabled());
  EXPECT_EQ(plain, bar.GetTabRect(index, false, true));

  // Closing answers at once; the closed tab's picture slides out after.
  EXPECT_TRUE(bar.DeleteTab(index, true, true, aocDefault));
  EXPECT_EQ(2, bar.TabCount());
  EXPECT_TRUE(bar.AnimationRunning());
  EXPECT_FALSE(bar.isEnabled());
  // Painting in the middle of the closing animation has to work although the tab has already left
  // the list.
  EXPECT_FALSE(bar.grab().isNull());
  ASSERT_TRUE(finished.wait(testsupport::kWaitLimitMs));
  EXPECT_TRUE(bar.isEnabled());
  EXPECT_FALSE(bar.AnimationRunning());
}

TEST_F(TabBarWidget, PaintOrderAndDrawEvents) {
  TKvTabs bar;
  Fill(bar, 3, 1);
  // The colours hold red in the lowest byte, so 0x0000FF is red here and is compared with
  // QColor(255, 0, 0) below.
  bar.ColorBg = 0x0000FF;         // red
  bar.ColorTabPassive = 0x00FF00; // green
  QStringList after;
  bar.OnTabDrawAfter = [&](TKvTabElemType AElem, int AIndex, QPainter *, const TKvRect &, bool &) {
    after << QStringLiteral("%1:%2").arg(AElem).arg(AIndex);
  };
  bar.grab();
  // Passive tabs are painted from last to first, 2 before 0, and the active tab 1 after them, so
  // that it lies on top where tabs overlap. A tab is followed at once by its close mark. Elements
  // that are not tabs carry the index -1.
  const QString expected = QStringList{QStringLiteral("%1:-1").arg(aeBackground),
                                       QStringLiteral("%1:-1").arg(aeSpacerRect),
                                       QStringLiteral("%1:-1").arg(aeTabPlus),
                                       QStringLiteral("%1:2").arg(aeTabPassive),
                                       QStringLiteral("%1:-1").arg(aeTabIconX),
                                       QStringLiteral("%1:0").arg(aeTabPassive),
                                       QStringLiteral("%1:-1").arg(aeTabIconX),
                                       QStringLiteral("%1:1").arg(aeTabActive),
                                       QStringLiteral("%1:-1").arg(aeTabIconX),
                                       QStringLiteral("%1:-1").arg(aeArrowScrollLeft),
                                       QStringLiteral("%1:-1").arg(aeArrowScrollRight),
                                       QStringLiteral("%1:-1").arg(aeArrowDropdown)}
                               .join(QLatin1Char(','));
  EXPECT_EQ(expected, after.join(QLatin1Char(',')));

  // A refused element is neither painted nor followed by its after-event;
  // the background is filled whatever its before-event says.
  bar.OnTabDrawBefore = [](TKvTabElemType AElem, int AIndex, QPainter *, const TKvRect &,
                           bool &ACanDraw) {
    if (AElem == aeBackground || (AElem == aeTabPassive && AIndex == 2))
      ACanDraw = false;
  };
  // The first grab has filled the list, and its entry for tab 2 would make the next check fail.
  after.clear();
  const QImage image = bar.grab().toImage();
  EXPECT_FALSE(after.contains(QStringLiteral("%1:2").arg(aeTabPassive)));
  EXPECT_TRUE(after.contains(QStringLiteral("%1:0").arg(aeTabPassive)));
  const TKvRect t0 = bar.GetTabRect(0, true, true);
  const TKvRect t2 = bar.GetTabRect(2, true, true);
  // Three pixels in from the corner lie past the border, on the tab's fill. Tab 0 shows the
  // passive green, while the refused tab 2 lets the red background through.
  EXPECT_EQ(QColor(0, 255, 0), image.pixelColor(t0.Left + 3, t0.Top + 3));
  EXPECT_EQ(QColor(255, 0, 0), image.pixelColor(t2.Left + 3, t2.Top + 3));
  EXPECT_EQ(QColor(255, 0, 0), image.pixelColor(bar.width() - 1, 0));
}

TEST_F(TabBarWidget, EveryLookPaints) {
  // Each combination is painted once; the draw events see every tab.
  TKvTabImages images;
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::blue);
  // A single icon, so that index 0, given to every tab below, is a valid one. The list is declared
  // outside the loops because each bar keeps a pointer to it.
  images.Icons = {QIcon(pixmap)};
  for (TKvTabPosition position : {tpTop, tpBottom, tpLeft, tpRight})
    for (int look = 0; look < 4; ++look) {
      TKvTabs bar;
      Fill(bar, 5, 2);
      bar.Images = &images;
      bar.OptPosition = position;
      // Look 0 is the plain one, 1 flat with fully coloured tabs, 2 angled and 3 multi-line with
      // variable widths. With four positions that makes 16 combinations.
      bar.OptShowFlat = look == 1;
      bar.OptShowAngled = look == 2;
      bar.OptMultiline = look == 3;
      bar.SetOptVarWidth(look == 3);
      bar.OptTabShowSubTitles = true;
      bar.OptShowEntireColor = look == 1;
      bar.SetOptButtonLayout(QStringLiteral("<>+x0,v1"));
      for (int i = 0; i < bar.TabCount(); ++i) {
        bar.GetTabData(i)->TabSubTitle = QStringLiteral("sub");
        bar.GetTabData(i)->TabImageIndex = 0;
        bar.GetTabData(i)->TabColor = 0x0A84FF;
        bar.GetTabData(i)->TabCaption += QStringLiteral("\nsecond line");
      }
      // Tabs at the sides are stacked from top to bottom, so the bar is made taller than it is
      // wide.
      if (position == tpLeft || position == tpRight)
        bar.resize(160, 300);
      int tabs = 0;
      bar.OnTabDrawAfter = [&](TKvTabElemType AElem, int, QPainter *, const TKvRect &, bool &) {
        if (AElem == aeTabActive || AElem == aeTabPassive)
          ++tabs;
      };
      EXPECT_FALSE(bar.grab().isNull());
      // One grab must give one tab event for each of the five tabs, active or passive. A lower
      // count means that a look dropped a tab, a higher one that it painted a tab twice.
      EXPECT_EQ(5, tabs) << position << " " << look;
    }
}

TEST_F(TabBarWidget, DraggingPastTheThresholdStartsATabDrag) {
  TKvTabs bar;
  Fill(bar, 4);
  const QPoint p = TabPoint(bar, 1);
  QTest::mousePress(&bar, Qt::LeftButton, {}, p);
  EXPECT_EQ(1, bar.TabIndex());
  EXPECT_FALSE(bar.TabShowsCloseMark(1));
  // The drag runs to its end here (the offscreen platform drops nothing);
  // afterwards the press is over and the close marks are back.
  QTest::mouseMove(&bar, p + QPoint(QApplication::startDragDistance() + 1, 0));
  EXPECT_FALSE(bar.TabDragInProgress());
  EXPECT_TRUE(bar.TabShowsCloseMark(1));
  EXPECT_EQ(4, bar.TabCount());
}

// Delivers the drag events of a tab of ASource moved to APos of ATarget, as
// the platform does; answers whether the target took the drop.
bool DropTab(TKvTabs &ASource, TKvTabs &ATarget, const QPoint &APos) {
  // The caller owns the data and the events hold only a plain pointer to it, so it has to outlive
  // all three. No tab is named: the active tab of the source is the one that travels.
  std::unique_ptr<QMimeData> data(ASource.CreateDragData());
  QDragEnterEvent enter(APos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&ATarget, &enter);
  QDragMoveEvent move(APos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&ATarget, &move);
  // A target that refuses the move is sent no drop by the platform, so the helper stops here as
  // well.
  if (!move.isAccepted())
    return false;
  QDropEvent drop(APos, Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&ATarget, &drop);
  return drop.isAccepted();
}

TEST_F(TabBarWidget, DropWithinTheBarMovesTheActiveTab) {
  struct TCase {
    int Active;
    int Target; // a tab, or -1 for the empty room at the end
    int Fixed;
    const char *Captions;
    int TabIndex;
    const char *Events;
  };
  // The letters start as ABCDE. Moving B from 1 onto tab 3 takes it out and puts it back at index
  // 3, giving ACDBE. With two fixed tabs, C at index 2 is the first that may still move, so the
  // last case gives ABDEC.
  const TCase cases[] = {
      {1, 3, 0, "ACDBE", 3, "move 1 3"},  {3, 0, 0, "DABCE", 0, "move 3 0"},
      {1, -1, 0, "ACDEB", 4, "move 1 4"}, {4, 1, 2, "ABCDE", 4, ""}, // onto a fixed tab
      {1, 3, 2, "ABCDE", 1, ""},                                     // a fixed tab is dragged
      {2, -1, 2, "ABDEC", 4, "move 2 4"},
  };
  for (const TCase &c : cases) {
    TKvTabs bar;
    // Cleared for each case because the log belongs to the fixture and would carry the former
    // bar's events into this comparison.
    Log.clear();
    Fill(bar, 5, c.Active);
    bar.OptTabFirstXFixed = c.Fixed;
    // At x 395 in a bar 400 wide the point lies behind the fifth tab, which stands for a drop at
    // the end.
    const QPoint p = c.Target >= 0 ? TabPoint(bar, c.Target) : QPoint(395, 20);
    DropTab(bar, bar, p);
    EXPECT_EQ(QString::fromLatin1(c.Captions), Captions(bar)) << c.Active << "->" << c.Target;
    EXPECT_EQ(c.TabIndex, bar.TabIndex()) << c.Active << "->" << c.Target;
    EXPECT_EQ(QString::fromLatin1(c.Events), Events()) << c.Active << "->" << c.Target;
  }
}

TEST_F(TabBarWidget, TabDroppedOnAnotherBarMovesThereWithItsObject) {
  QWidget window;
  window.resize(500, 300);
  QWidget sourcePanel(&window), targetPanel(&window);
  sourcePanel.setGeometry(0, 0, 500, 100);
  targetPanel.setGeometry(0, 100, 500, 100);
  auto *source = new TKvTabs(&sourcePanel);
  auto *target = new TKvTabs(&targetPanel);
  window.show();
  ASSERT_TRUE(testsupport::WaitForExposed(window));
  // Declared after the panels, so it is destroyed before either of them, whichever is its parent
  // by then.
  QWidget page(&sourcePanel);
  for (int i = 0; i < 3; ++i)
    source->AddTab(-1, QString(QChar('A' + i)), QStringLiteral("sub"), false, ttUserGroup, 2,
                   0x0A84FF, true, nullptr, THoverUtils::fsBold, QStringLiteral("hint"),
                   i == 1 ? &page : nullptr);
  source->SetTabIndex(1);
  target->AddTab(-1, QStringLiteral("X"));
  target->AddTab(-1, QStringLiteral("Y"));
  QStringList sourceEvents;
  source->OnTabClose = [&](int, bool &, bool &) { sourceEvents << QStringLiteral("close"); };
  int clicks = 0;
  // Set after X and Y were added, so the single click counted below comes from the dropped tab
  // becoming active.
  target->OnTabClick = [&] { ++clicks; };

  EXPECT_TRUE(DropTab(*source, *target, TabPoint(*target, 0)));
  EXPECT_EQ(QStringLiteral("AC"), Captions(*source));
  // A tab that moves to another bar is not closed, so the source must not ask its close question.
  // An owner might otherwise discard the page.
  EXPECT_TRUE(sourceEvents.isEmpty());
  EXPECT_EQ(QStringLiteral("BXY"), Captions(*target));
  EXPECT_EQ(0, target->TabIndex());
  EXPECT_EQ(1, clicks);
  const TKvTabData *moved = target->GetTabData(0);
  EXPECT_EQ(QStringLiteral("sub"), moved->TabSubTitle);
  EXPECT_EQ(ttUserGroup, moved->TabType);
  EXPECT_EQ(2, moved->TabImageIndex);
  EXPECT_EQ(THoverUtils::fsBold, moved->TabFontStyle);
  EXPECT_EQ(&page, moved->TabObject);
  // The tab's widget follows it: it becomes a child of the panel that holds the target bar.
  EXPECT_EQ(&targetPanel, page.parentWidget());

  // Dropped on empty room it goes last; a fixed tab never leaves its bar;
  // a bar that does not take drops refuses.
  source->SetTabIndex(1);
  EXPECT_TRUE(DropTab(*source, *target, QPoint(395, 20)));
  EXPECT_EQ(QStringLiteral("BXYC"), Captions(*target));
  EXPECT_EQ(3, target->TabIndex());
  source->OptTabFirstXFixed = 1;
  EXPECT_FALSE(DropTab(*source, *target, QPoint(395, 20)));
  EXPECT_EQ(QStringLiteral("A"), Captions(*source));
  // The source is made free again first, so that the next refusal can come only from the target's
  // option.
  source->OptTabFirstXFixed = 0;
  target->OptMouseDragOutEnabled = false;
  EXPECT_FALSE(DropTab(*source, *target, QPoint(395, 20)));
  EXPECT_EQ(QStringLiteral("A"), Captions(*source));
}

TEST_F(TabBarWidget, CaptionSetByNameFromOutside) {
  TKvTabs bar;
  Fill(bar, 2);
  // The call goes by name through Qt's meta-object system, so renaming the method or changing its
  // argument types breaks callers without a compile error.
  EXPECT_TRUE(QMetaObject::invokeMethod(&bar, "SetTabCaption", Q_ARG(int, 1),
                                        Q_ARG(QString, QStringLiteral("Favourites"))));
  EXPECT_EQ(QStringLiteral("Favourites"), bar.GetTabData(1)->TabCaption);
  // The result says only that the method was found and called. With two tabs, index 5 must be
  // ignored and must not add a tab.
  EXPECT_TRUE(QMetaObject::invokeMethod(&bar, "SetTabCaption", Q_ARG(int, 5),
                                        Q_ARG(QString, QStringLiteral("None"))));
  EXPECT_EQ(2, bar.TabCount());
}

TEST_F(TabBarWidget, ForeignDragDataIsRefused) {
  TKvTabs bar;
  Fill(bar, 3);
  // The third entry starts with this process's real id, so comparing the process alone would not
  // be enough to refuse it. The second number has to be checked too.
  const QByteArray forged[] = {QByteArray("1 2"), QByteArray("garbage"),
                               QByteArray::number(QCoreApplication::applicationPid()) + " 12345"};
  for (const QByteArray &bytes : forged) {
    QMimeData data;
    data.setData(TKvTabs::TabDragMimeType, bytes);
    // Only the enter event is sent, because the refusal has to come as soon as the data arrives
    // over the bar.
    QDragEnterEvent enter(QPoint(20, 20), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&bar, &enter);
    EXPECT_FALSE(enter.isAccepted()) << bytes.constData();
  }
}

} // namespace
