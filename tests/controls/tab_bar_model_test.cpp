// The tab bar's list rules: adding, deleting with the owner's consent and its
// answer, the choice of the next active tab, moving, and the button layout.
#include "controls/kv_tabs_model.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A model whose events write one line each into a log.
struct TLoggedModel : TKvTabsModel {
  // The tabs go in before the handlers are attached, and the active index is set straight in the
  // field, so building the model writes nothing to the log. The captions are single letters from A
  // upwards.
  explicit TLoggedModel(int ATabs, int AActive = 0) {
    for (int i = 0; i < ATabs; ++i)
      AddTab(-1, QString(QChar('A' + i)), QString(), false);
    FTabIndex = AActive;
    OnTabClick = [this] { Log << QStringLiteral("click"); };
    OnTabMove = [this](int AFrom, int ATo) {
      Log << QStringLiteral("move %1 %2").arg(AFrom).arg(ATo);
    };
    OnTabEmpty = [this] { Log << QStringLiteral("empty"); };
    // The question is logged before it is answered, so a refused change still leaves its query
    // line. AllowChange is read at call time, which lets a test switch the answer between two
    // calls.
    OnTabChangeQuery = [this](int ANew, bool &ACanChange) {
      Log << QStringLiteral("query %1").arg(ANew);
      ACanChange = AllowChange;
    };
  }
  // With one letter per tab the joined string gives count and order together: NABC means the new
  // tab stands first.
  QString Captions() const {
    QString s;
    for (int i = 0; i < TabCount(); ++i)
      s += GetTabData(i)->TabCaption;
    return s;
  }
  // Joined in firing order, so an expected string checks the sequence of the events as well as
  // their presence.
  QString Events() const { return Log.join(QLatin1Char(',')); }

  QStringList Log;
  bool AllowChange = true;
};

// Active is the index before the call, TabIndex the one expected after it. Activation takes
// SetActive, Visible and SelectNewCreated together; one false among them keeps the old tab active.
struct TAddCase {
  const char *Name;
  int Tabs;
  int Active;
  int Index;
  bool SetActive;
  bool Visible;
  bool SelectNewCreated;
  const char *Captions;
  int TabIndex;
  const char *Events;
};

// GoogleTest finds this overload by the argument's namespace, so it has to stay beside the type.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TAddCase &ACase, std::ostream *AOut) {
  *AOut << ACase.Name;
}

class TabModelAdd : public ::testing::TestWithParam<TAddCase> {};

TEST_P(TabModelAdd, PlacesActivatesAndReports) {
  const TAddCase &c = GetParam();
  TLoggedModel m(c.Tabs, c.Active);
  m.OptTabSelectNewCreated = c.SelectNewCreated;
  m.AddTab(c.Index, QStringLiteral("N"), QString(), c.SetActive, ttUserGroup, -1, kvClNone,
           c.Visible);
  EXPECT_EQ(QString::fromLatin1(c.Captions), m.Captions());
  EXPECT_EQ(c.TabIndex, m.TabIndex());
  EXPECT_EQ(QString::fromLatin1(c.Events), m.Events());
}

// An insertion is reported as a move from -1, after any query and click. In
// FirstPlaceKeepsActiveItem tab A stays active while its index goes from 0 to 1, without query or
// click. In IntoEmptyBar the index is 0 already, so activating the new tab brings no query or
// click either.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabModelAdd,
    ::testing::Values(
        TAddCase{"AppendsAndActivates", 3, 0, -1, true, true, true, "ABCN", 3,
                 "query 3,click,move -1 3"},
        TAddCase{"FirstPlaceKeepsActiveItem", 3, 0, 0, false, true, true, "NABC", 1, "move -1 0"},
        TAddCase{"FirstPlaceActivated", 3, 1, 0, true, true, true, "NABC", 0,
                 "query 0,click,move -1 0"},
        TAddCase{"InvisibleNotActivated", 3, 0, 1, true, false, true, "ANBC", 0, "move -1 1"},
        TAddCase{"SelectNewCreatedOff", 3, 0, -1, true, true, false, "ABCN", 0, "move -1 3"},
        TAddCase{"IndexBeyondAppends", 3, 0, 7, false, true, true, "ABCN", 0, "move -1 3"},
        TAddCase{"IntoEmptyBar", 0, 0, -1, true, true, true, "N", 0, "move -1 0"}),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

TEST(TabModel, NewTabTakesItsFieldsAndStartValues) {
  TKvTabsModel m;
  QObject owner;
  m.AddTab(-1, QStringLiteral("Work\nHome"), QStringLiteral("sub"), true, ttFavourites, 4, 0x0A84FF,
           true, nullptr, THoverUtils::fsBold, QStringLiteral("hint"), &owner);
  const TKvTabData *t = m.GetTabData(0);
  ASSERT_NE(nullptr, t);
  EXPECT_EQ(QStringLiteral("Work\nHome"), t->TabCaption);
  EXPECT_EQ(QStringLiteral("sub"), t->TabSubTitle);
  EXPECT_EQ(ttFavourites, t->TabType);
  EXPECT_EQ(4, t->TabImageIndex);
  EXPECT_EQ(0x0A84FFu, t->TabColor);
  EXPECT_EQ(THoverUtils::fsBold, t->TabFontStyle);
  EXPECT_EQ(QStringLiteral("hint"), t->TabHint);
  EXPECT_EQ(&owner, t->TabObject);
  EXPECT_FALSE(t->TabSpecial);
  EXPECT_EQ(0, t->TabSpecialWidth);
  EXPECT_FALSE(t->TabHideXButton);
  EXPECT_EQ(nullptr, m.GetTabData(1));
  EXPECT_EQ(nullptr, m.GetTabData(-1));
}

// Fixed is the number of leading tabs that may not be closed, 0 for none. A Handler flag that is
// true leaves the model's own value untouched; only false is written back.
struct TDeleteCase {
  const char *Name;
  int Tabs;
  int Active;
  int Fixed;
  int Index;
  bool AllowEvent;
  bool WithCancel;
  bool HandlerCanClose;
  bool HandlerCanContinue;
  bool Result;
  const char *Captions;
  int TabIndex;
  const char *Events;
};

void PrintTo(const TDeleteCase &ACase, std::ostream *AOut) {
  *AOut << ACase.Name;
}

class TabModelDelete : public ::testing::TestWithParam<TDeleteCase> {};

TEST_P(TabModelDelete, AsksDeletesAndChoosesTheNextTab) {
  const TDeleteCase &c = GetParam();
  TLoggedModel m(c.Tabs, c.Active);
  m.OptTabFirstXFixed = c.Fixed;
  m.OnTabClose = [&](int AIndex, bool &ACanClose, bool &ACanContinue) {
    // Logged before the handler changes it, so the second number shows what the model passed in: 1
    // with a cancel button, 0 without.
    m.Log << QStringLiteral("close %1 %2").arg(AIndex).arg(ACanContinue);
    if (!c.HandlerCanClose)
      ACanClose = false;
    if (!c.HandlerCanContinue)
      ACanContinue = false;
  };
  EXPECT_EQ(c.Result, m.DeleteTab(c.Index, c.AllowEvent, c.WithCancel, aocDefault));
  EXPECT_EQ(QString::fromLatin1(c.Captions), m.Captions());
  EXPECT_EQ(c.TabIndex, m.TabIndex());
  EXPECT_EQ(QString::fromLatin1(c.Events), m.Events());
}

// Result tells whether the caller may go on, not whether a tab went: HandlerKeepsTab and
// InvalidIndexMayGoOn return true with ABCD intact. A fixed tab is refused before the close
// handler is asked. In ActiveMiddleKeepsNumber C slides into place 1, so the index is unchanged
// and nothing is queried. In BeforeActiveFollowsIt C stays active, yet its index drops from 2 to 1
// and that does pass through query and click. The move to -1 comes last, after empty as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabModelDelete,
    ::testing::Values(TDeleteCase{"FixedTabRefused", 4, 0, 3, 0, true, true, true, true, false,
                                  "ABCD", 0, ""},
                      TDeleteCase{"HandlerKeepsTab", 4, 0, 0, 1, true, true, false, true, true,
                                  "ABCD", 0, "close 1 1"},
                      TDeleteCase{"HandlerCancels", 4, 0, 0, 1, true, true, true, false, false,
                                  "ABCD", 0, "close 1 1"},
                      TDeleteCase{"NoCancelButtonIgnoresContinue", 4, 0, 0, 1, true, false, true,
                                  false, true, "ACD", 0, "close 1 0,move 1 -1"},
                      TDeleteCase{"WithoutEvents", 4, 0, 0, 1, false, false, false, false, true,
                                  "ACD", 0, "move 1 -1"},
                      TDeleteCase{"InvalidIndexMayGoOn", 4, 0, 0, 9, true, true, true, true, true,
                                  "ABCD", 0, "close 9 1"},
                      TDeleteCase{"ActiveMiddleKeepsNumber", 4, 1, 0, 1, false, false, true, true,
                                  true, "ACD", 1, "move 1 -1"},
                      TDeleteCase{"ActiveLastActivatesPrevious", 4, 3, 0, 3, false, false, true,
                                  true, true, "ABC", 2, "query 2,click,move 3 -1"},
                      TDeleteCase{"BeforeActiveFollowsIt", 4, 2, 0, 0, false, false, true, true,
                                  true, "BCD", 1, "query 1,click,move 0 -1"},
                      TDeleteCase{"AfterActiveChangesNothing", 4, 1, 0, 3, false, false, true, true,
                                  true, "ABC", 1, "move 3 -1"},
                      TDeleteCase{"OnlyTab", 1, 0, 0, 0, false, false, true, true, true, "", 0,
                                  "empty,move 0 -1"}),
    [](const auto &AInfo) { return std::string(AInfo.param.Name); });

TEST(TabModel, RecentRuleTakesLargestTickFirstOnEqualValues) {
  // Ticks 5, 9, 9 tie at 9 and the lower index, 1, wins. With all ticks zero the right rule finds
  // nothing to the right of tab 3 and falls back to the new last tab, 2.
  struct TCase {
    qint64 Ticks[4];
    int Expected;
  };
  // Tab 3 is active and closed; without a positive tick the right rule applies.
  const TCase cases[] = {{{5, 9, 9, 0}, 1}, {{0, 0, 7, 0}, 2}, {{0, 0, 0, 0}, 2}};
  for (const TCase &c : cases) {
    TLoggedModel m(4, 3);
    // The tabs hold plain pointers to these objects, and the tick handler reads them during the
    // deletion, so they must live until DeleteTab has returned.
    QObject objects[4];
    for (int i = 0; i < 4; ++i) {
      objects[i].setProperty("tick", c.Ticks[i]);
      m.GetTabData(i)->TabObject = &objects[i];
    }
    m.OnTabGetTick = [](QObject *AObject) {
      return AObject != nullptr ? AObject->property("tick").toLongLong() : 0;
    };
    // Events are off here, which silences the close question only; the ticks are still asked for.
    EXPECT_TRUE(m.DeleteTab(3, false, false, aocRecent));
    EXPECT_EQ(c.Expected, m.TabIndex());
  }
  // The option chooses the rule when the call leaves it to the bar.
  TLoggedModel m(3, 2);
  m.OptWhichActivateOnClose = aocRecent;
  // Equal ticks make the first tab win. The right rule would give 1 after closing the last of
  // three, so the 0 below shows that the option was used.
  m.OnTabGetTick = [](QObject *) { return qint64(1); };
  m.DeleteTab(2, true, true, aocDefault);
  EXPECT_EQ(0, m.TabIndex());
}

// The current index, one past the end and -1 are all dropped before the query. A refused query
// leaves the index alone and brings no click.
TEST(TabModel, TabIndexSetterAsksAndIgnoresWhatIsNoChange) {
  TLoggedModel m(3, 1);
  m.SetTabIndex(1);
  m.SetTabIndex(3);
  m.SetTabIndex(-1);
  EXPECT_EQ(QString(), m.Events());
  m.AllowChange = false;
  m.SetTabIndex(2);
  EXPECT_EQ(1, m.TabIndex());
  EXPECT_EQ(QStringLiteral("query 2"), m.Events());
  m.AllowChange = true;
  m.Log.clear();
  m.SetTabIndex(2);
  EXPECT_EQ(2, m.TabIndex());
  EXPECT_EQ(QStringLiteral("query 2,click"), m.Events());
}

// Unlike deleting the only tab, clearing does not report empty, and the index falls from 2 to 0
// without a query.
TEST(TabModel, ClearLeavesIndexZeroWithoutEvents) {
  TLoggedModel m(3, 2);
  m.Clear();
  EXPECT_EQ(0, m.TabCount());
  EXPECT_EQ(0, m.TabIndex());
  EXPECT_EQ(QString(), m.Events());
}

// Moving D to the front pushes B from 1 to 2 silently. Moving B on to 3 with activation asks and
// clicks before the move is reported. Equal places and a target one past the end are refused.
TEST(TabModel, MoveTabKeepsOrActivatesTheMovedTab) {
  TLoggedModel m(4, 1);
  EXPECT_TRUE(m.MoveTab(3, 0, false));
  EXPECT_EQ(QStringLiteral("DABC"), m.Captions());
  EXPECT_EQ(2, m.TabIndex()); // still B
  EXPECT_TRUE(m.MoveTab(2, 3, true));
  EXPECT_EQ(QStringLiteral("DACB"), m.Captions());
  EXPECT_EQ(3, m.TabIndex());
  EXPECT_EQ(QStringLiteral("move 3 0,query 3,click,move 2 3"), m.Events());
  EXPECT_FALSE(m.MoveTab(1, 1, true));
  EXPECT_FALSE(m.MoveTab(0, 4, true));
}

TEST(TabModel, ButtonLayoutSetterFillsTheButtonLists) {
  TKvTabsModel m;
  m.SetOptButtonLayout(QStringLiteral("+"));
  EXPECT_EQ(atbPlus, m.ButtonsLeft()[0]);
  // No comma means no right part, and an unused place holds atbNone.
  EXPECT_EQ(atbNone, m.ButtonsRight()[0]);
}

// The number counts from 1, so index 1 reads 2.
TEST(TabModel, NumberPrefixPutsTheTabNumberBeforeTheCaption) {
  TKvTabsModel m;
  m.AddTab(-1, QStringLiteral("Work"));
  m.AddTab(-1, QStringLiteral("Home"));
  EXPECT_EQ(QStringLiteral("Home"), m.TabCaptionText(1));
  m.OptShowNumberPrefix = QStringLiteral("%d. ");
  EXPECT_EQ(QStringLiteral("2. Home"), m.TabCaptionText(1));
}

struct TButtonCase {
  const char *Layout;
  std::vector<TKvTabButton> Left;
  std::vector<TKvTabButton> Right; // from the right edge inwards
};

// In a<b?4,z,1 the unknown characters are skipped, and so is the second comma: the right part z,1
// read backwards yields only atbUser1. The long run of < must stop at 21 entries.
TEST(TabModel, ButtonLayoutSplitsAtFirstCommaAndReadsRightPartBackwards) {
  const TButtonCase cases[] = {
      {"<>,v", {atbScrollLeft, atbScrollRight}, {atbDropdownMenu}},
      {"+x,0v", {atbPlus, atbClose}, {atbDropdownMenu, atbUser0}},
      {"+x0v", {atbPlus, atbClose, atbUser0, atbDropdownMenu}, {}},
      {"", {}, {}},
      {",<>", {}, {atbScrollRight, atbScrollLeft}},
      {"a<b?4,z,1", {atbScrollLeft, atbUser4}, {atbUser1}},
      {"<<<<<<<<<<<<<<<<<<<<<<<<<", std::vector<TKvTabButton>(21, atbScrollLeft), {}},
  };
  for (const TButtonCase &c : cases) {
    TKvTabButtons left, right;
    TKvTabsModel::ParseButtonLayout(QString::fromLatin1(c.Layout), left, right);
    // The first atbNone ends the list, so a button behind a gap would not be seen.
    auto listed = [](const TKvTabButtons &AList) {
      std::vector<TKvTabButton> v;
      for (TKvTabButton b : AList)
        if (b != atbNone)
          v.push_back(b);
        else
          break;
      return v;
    };
    EXPECT_EQ(c.Left, listed(left)) << c.Layout;
    EXPECT_EQ(c.Right, listed(right)) << c.Layout;
  }
}

} // namespace
