// The painted controls as assistive technology and the keyboard meet them:
// the HTML label's text and links (found by their text, pressed like a
// click, reached with Tab and activated with Enter or Space behind a
// visible focus frame), the hover label as a link, the tab bar's tabs, the
// text fader's line and the lasting-hint edit's shown hint, read in process
// through Qt's interfaces.
#include "controls/control_accessibility.h"
#include "controls/html_markup.h"
#include "controls/kv_edit.h"
#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "controls/kv_tabs.h"
#include "controls/text_fader.h"
#include "support/qstring_print.h"
#include "support/window_waits.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// What the controls announced while the recorder lived.
class TNotifications {
public:
  using TEntry = std::tuple<QObject *, QAccessible::Event, int>;
  // The observer is a single shared slot, so a second recorder would take over from the first, and
  // whichever ends first would silence both. Keep their lifetimes apart.
  TNotifications() {
    AccessibleNotificationObserver() = [this](QObject *Object, QAccessible::Event Event,
                                              int Child) {
      Entries.emplace_back(Object, Event, Child);
    };
  }
  // The callback holds this; left in place, the next notification would write into a destroyed
  // vector.
  ~TNotifications() { AccessibleNotificationObserver() = nullptr; }
  // Object, event and child must match together. The default child of -1 is what the tests expect
  // for news about the control itself, while a link or a tab is reported under its index.
  bool Has(QObject *Object, QAccessible::Event Event, int Child = -1) const {
    for (const TEntry &entry : Entries)
      if (entry == TEntry(Object, Event, Child))
        return true;
    return false;
  }
  // The object pointers are compared but not followed, so an entry may outlast its control.
  std::vector<TEntry> Entries;
};

// Qt owns and caches the returned interface, so callers must not delete it. It can be null, which
// the tests check before they use it.
QAccessibleInterface *Interface(QObject *Object) {
  return QAccessible::queryAccessibleInterface(Object);
}

// Qt makes an object's interface when it is first shown and keeps it, so
// the controls' interfaces are installed before any widget exists, as the
// programs do.
class ControlAccessibilityTest : public ::testing::Test {
protected:
  // This runs before each test of the fixture, so within one process the installation is repeated
  // and has to bear that.
  void SetUp() override { InstallControlAccessibility(); }
};

// A null interface passes through as null, which lets Press report a failed assertion instead of
// crashing.
QAccessibleActionInterface *Actions(QAccessibleInterface *Interface) {
  return Interface ? Interface->actionInterface() : nullptr;
}

// An ASSERT in a helper leaves the helper and not the calling test. After a failure here the test
// runs on, and its later click counts will fail as well.
void Press(QAccessibleInterface *Interface) {
  QAccessibleActionInterface *actions = Actions(Interface);
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
}

// Plain text stands before and between the links, and a bold word lies outside them, so the tests
// can tell link texts from the rest and see that the markup is missing from the accessible name.
const QString kTwoLinks =
    QStringLiteral("Read the ") +
    HtmlLabelLink(QStringLiteral("https://example.org/guide"), QStringLiteral("user guide")) +
    QStringLiteral(" or <b>the</b> ") +
    HtmlLabelLink(QStringLiteral("https://example.org/faq"), QStringLiteral("questions page"));

// Makes a label's opener only record; Clicked and the link loaded while
// MouseUp is emitted are recorded too.
struct TLinkRecorder {
  // Both callbacks hold this and the recorder does not take them back, so it must stay where it is
  // for as long as the label can be clicked.
  explicit TLinkRecorder(TKvHTMLLabel &Label) {
    Label.LinkOpener = [this](const QString &Target) {
      Opened << Target;
      return true;
    };
    QObject::connect(&Label, &TKvHTMLLabel::MouseUp, [this, &Label] {
      // A mouse release with no loaded link adds an empty entry instead of none, so the list still
      // has one entry for each MouseUp.
      LoadedOnMouseUp << (Label.Link() && Label.Link()->FLinkLoaded ? Label.Link()->FLinkRef
                                                                    : QString());
    });
  }
  QStringList Opened;
  QStringList LoadedOnMouseUp;
};

TEST_F(ControlAccessibilityTest, HtmlLabelLinksAreFoundByTextAndPressedLikeAClick) {
  TKvHTMLLabel label;
  TLinkRecorder recorded(label);
  label.SetCaption(kTwoLinks);
  label.show();
  ASSERT_TRUE(testsupport::WaitForExposed(label));

  QAccessibleInterface *iface = Interface(&label);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name),
            QStringLiteral("Read the user guide or the questions page"));
  // An ASSERT, since the loop below asks for the children 0 and 1.
  ASSERT_EQ(iface->childCount(), 2);

  const struct {
    const char *Text;
    const char *Target;
  } links[] = {{"user guide", "https://example.org/guide"},
               {"questions page", "https://example.org/faq"}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(links[i].Text);
    QAccessibleInterface *link = iface->child(i);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QLatin1String(links[i].Text));
    EXPECT_EQ(link->text(QAccessible::Value), QLatin1String(links[i].Target));
    EXPECT_TRUE(link->state().linked);
    EXPECT_EQ(link->parent(), iface);
    EXPECT_EQ(iface->indexOfChild(link), i);
    // The rectangle is in screen coordinates. That is why the label's own area is mapped to global
    // for the comparison, and the centre is mapped back for the mouse click.
    const QRect where = link->rect();
    EXPECT_TRUE(QRect(label.mapToGlobal(QPoint()), label.size()).contains(where));
    // The pointer itself is compared, so the search by position must hand out the same interface
    // object as child(i) and not a fresh one for the same link.
    EXPECT_EQ(iface->childAt(where.center().x(), where.center().y()), link);

    // Pressing it and clicking it open the same target and tell the same.
    recorded.Opened.clear();
    recorded.LoadedOnMouseUp.clear();
    int clicks = 0;
    // The lambda refers to this round's counter. Without the disconnect below, the clicks of the
    // next round would also write to a variable that no longer exists.
    const QMetaObject::Connection counted =
        QObject::connect(&label, &TKvHTMLLabel::Clicked, [&clicks] { ++clicks; });
    Press(link);
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.mapFromGlobal(where.center()));
    QObject::disconnect(counted);
    // The first entry comes from the press action and the second from the mouse click, so a
    // difference between the two ways shows as a wrong or absent entry.
    EXPECT_EQ(recorded.Opened, QStringList({links[i].Target, links[i].Target}));
    EXPECT_EQ(recorded.LoadedOnMouseUp, QStringList({links[i].Target, links[i].Target}));
    EXPECT_EQ(clicks, 2);
    // The link counts as loaded only while the click is being handled: it was set during MouseUp,
    // as the recorded targets show, and is cleared again by now.
    EXPECT_FALSE(label.Link()->FLinkLoaded);
  }

  {
    // A font or colour change (the hover makes them) keeps the links.
    QAccessibleInterface *first = iface->child(0);
    // The inner block ends this recorder before the next one is made, as they share the one
    // observer.
    TNotifications quiet;
    // One point more makes it a real font change, so the label's text takes up a different space
    // while its links must stay the same objects.
    label.setFont(QFont(label.font().family(), label.font().pointSize() + 1));
    EXPECT_EQ(iface->child(0), first);
    EXPECT_FALSE(quiet.Has(&label, QAccessible::ObjectReorder));
  }

  // A new caption: new links, and assistive technology is told.
  TNotifications told;
  label.SetCaption(QStringLiteral("No links here"));
  // The label's own interface is used on after the change, but link interfaces fetched before it
  // must not be.
  EXPECT_EQ(iface->childCount(), 0);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("No links here"));
  EXPECT_TRUE(told.Has(&label, QAccessible::NameChanged));
  EXPECT_TRUE(told.Has(&label, QAccessible::ObjectReorder));
}

TEST_F(ControlAccessibilityTest, ALabelWhoseClicksAreTakenUpIsOneLinkAsAWhole) {
  TKvHTMLLabel label;
  label.SetCaption(QStringLiteral("<b>Open</b> the settings"));
  QAccessibleInterface *iface = Interface(&label);
  ASSERT_NE(iface, nullptr);
  // Nobody takes its clicks: a text, out of the keyboard's way.
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
  // The action interface is there even while nobody takes the clicks; it just does not list the
  // press action. A caller has to look at the names, not at the pointer.
  EXPECT_FALSE(Actions(iface)->actionNames().contains(QAccessibleActionInterface::pressAction()));

  int clicks = 0;
  // Nothing but this connection happens between the two groups of checks, so role, focus policy
  // and press action must all follow from whether Clicked has a receiver.
  QObject::connect(&label, &TKvHTMLLabel::Clicked, [&clicks] { ++clicks; });
  EXPECT_EQ(iface->role(), QAccessible::Link);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Open the settings"));
  EXPECT_EQ(iface->childCount(), 0);
  EXPECT_EQ(label.focusPolicy(), Qt::TabFocus);
  Press(iface);
  EXPECT_EQ(clicks, 1);

  // A disabled label does nothing when pressed.
  label.setEnabled(false);
  EXPECT_TRUE(iface->state().disabled);
  // Called directly, because Press would also demand that the action is listed, and the point here
  // is just that performing it has no effect.
  Actions(iface)->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);
}

// A real dialogue: an edit, the label with two links and the default
// button. Tab walks into the label, through its links and out again;
// Enter and Space activate the focused link, never the default button.
TEST_F(ControlAccessibilityTest, TheKeyboardReachesLinksWithTabAndActivatesThem) {
  QDialog dialog;
  auto *edit = new QLineEdit(&dialog);
  auto *label = new TKvHTMLLabel(&dialog);
  TLinkRecorder recorded(*label);
  label->SetCaption(kTwoLinks);
  auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
  // As the default button, OK would take an Enter that the label passes on. The count of its
  // clicks reveals that.
  button->setDefault(true);
  int accepted = 0;
  QObject::connect(button, &QPushButton::clicked, [&accepted] { ++accepted; });
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(edit);
  layout->addWidget(label);
  layout->addWidget(button);
  TNotifications told;

  dialog.show();
  // Keyboard focus takes effect in the active window, so the test waits for the activation before
  // it sets the focus or sends a key.
  dialog.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(dialog));
  edit->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(edit->hasFocus());
  // Taken while the edit has the focus, this is the label without a frame. It is compared once
  // with the focus in the label and again after the focus has left.
  const QImage unfocused = label->grab().toImage();

  // The receiver is looked up at each key press, so the keys follow the focus from widget to
  // widget as real typing does. Some widget must have the focus.
  const auto key = [](Qt::Key Key, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Key, Mods);
  };
  // The whole way forward is edit, link 0, link 1, button: two of the Tab stops lie within the one
  // label widget.
  key(Qt::Key_Tab);
  ASSERT_TRUE(label->hasFocus());
  EXPECT_EQ(label->FocusedLink(), 0);
  // The child number is the index of the focused link, so a screen reader is told which link it is
  // and not just that the label has the focus.
  EXPECT_TRUE(told.Has(label, QAccessible::Focus, 0));
  EXPECT_TRUE(Interface(label)->child(0)->state().focused);
  EXPECT_NE(label->grab().toImage(), unfocused) << "the focused link shows a frame";

  key(Qt::Key_Tab);
  ASSERT_TRUE(label->hasFocus()) << "the second link of the label comes next";
  EXPECT_EQ(label->FocusedLink(), 1);
  EXPECT_TRUE(told.Has(label, QAccessible::Focus, 1));
  // Link 1 has the focus, so its target is opened. The dialogue staying open and the button count
  // staying at 0 show that the label kept the key to itself.
  key(Qt::Key_Return);
  EXPECT_EQ(recorded.Opened, QStringList({"https://example.org/faq"}));
  EXPECT_EQ(accepted, 0);
  EXPECT_TRUE(dialog.isVisible());

  key(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(label->FocusedLink(), 0);
  // The recorded targets are not cleared in between, so the list grows in the order of activation:
  // link 1 first, then link 0.
  key(Qt::Key_Space);
  EXPECT_EQ(recorded.Opened, QStringList({"https://example.org/faq", "https://example.org/guide"}));

  // The focus is on link 0 again, so the first Tab goes to link 1 and the second one leaves the
  // label.
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus()) << "after the last link Tab leaves the label";
  EXPECT_EQ(label->grab().toImage(), unfocused) << "no frame without the focus";
  // Entering backwards must choose the last link; starting at link 0 would make link 1 unreachable
  // in this direction.
  key(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_TRUE(label->hasFocus());
  EXPECT_EQ(label->FocusedLink(), 1) << "coming back, the last link first";
  dialog.close();
}

// The hover label's clicks are taken by the window's event filter; Tab,
// Enter, Space and the press action all end there as a click does.
TEST_F(ControlAccessibilityTest, TheHoverLabelIsALinkForTheKeyboardAndAssistiveTechnology) {
  QDialog dialog;
  auto *edit = new QLineEdit(&dialog);
  auto *link = new TKvLabel(QStringLiteral("[Show token list]"), &dialog);
  auto *layout = new QVBoxLayout(&dialog);
  layout->addWidget(edit);
  layout->addWidget(link);
  // The filter overrides a virtual function and has no signals or slots of its own, so this local
  // struct needs no Q_OBJECT.
  struct TClicks : QObject {
    int Count = 0;
    bool eventFilter(QObject *, QEvent *Event) override {
      // The release is counted, not the press. Enter, Space and the press action therefore have to
      // reach the label as a release of the left button. The type is checked first because the
      // cast is valid only for a mouse event.
      if (Event->type() == QEvent::MouseButtonRelease &&
          static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton)
        ++Count;
      // False lets the event go on to the label, so counting does not change how it behaves.
      return false;
    }
  } clicks;
  link->installEventFilter(&clicks);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(dialog));
  edit->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = link->grab().toImage();

  QTest::keyClick(edit, Qt::Key_Tab);
  ASSERT_TRUE(link->hasFocus());
  EXPECT_NE(link->grab().toImage(), unfocused) << "the focused link shows a frame";
  QTest::keyClick(link, Qt::Key_Return);
  QTest::keyClick(link, Qt::Key_Space);
  // One release for Enter and one for Space. The press action later makes it 3, and the disabled
  // label leaves it there.
  EXPECT_EQ(clicks.Count, 2);

  QAccessibleInterface *iface = Interface(link);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Link);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("[Show token list]"));
  EXPECT_TRUE(iface->state().focused);
  Press(iface);
  EXPECT_EQ(clicks.Count, 3);
  link->setEnabled(false);
  Actions(iface)->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks.Count, 3) << "a disabled link does nothing";
  dialog.close();
}

TEST_F(ControlAccessibilityTest, TheTabBarReportsItsTabsAndPressingOneActivatesIt) {
  TKvTabs bar;
  int clicks = 0;
  bar.OnTabClick = [&clicks] { ++clicks; };
  for (const char *caption : {"All profiles", "Favourites", "Recycle bin", "Daily"})
    bar.AddTab(-1, QLatin1String(caption), QString(), false);
  // A hidden tab keeps its index: the bar still reports four children, and "Daily" stays number 3.
  bar.GetTabData(2)->TabVisible = false;
  bar.GetTabData(3)->TabHint = QStringLiteral("Profiles of the daily group");
  bar.resize(600, 35);
  bar.show();
  ASSERT_TRUE(testsupport::WaitForExposed(bar));

  QAccessibleInterface *iface = Interface(&bar);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::PageTabList);
  ASSERT_EQ(iface->childCount(), 4);
  const struct {
    const char *Name;
    bool Selected;
    bool Invisible;
  } tabs[] = {{"All profiles", true, false},
              {"Favourites", false, false},
              {"Recycle bin", false, true},
              {"Daily", false, false}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(tabs[i].Name);
    QAccessibleInterface *tab = iface->child(i);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->role(), QAccessible::PageTab);
    EXPECT_EQ(tab->text(QAccessible::Name), QLatin1String(tabs[i].Name));
    EXPECT_EQ(bool(tab->state().selected), tabs[i].Selected);
    EXPECT_EQ(bool(tab->state().invisible), tabs[i].Invisible);
    EXPECT_EQ(iface->indexOfChild(tab), i);
    // A hidden tab takes up no place in the bar, so there is no point at which to look for it.
    if (!tabs[i].Invisible) {
      const QRect where = tab->rect();
      EXPECT_EQ(iface->childAt(where.center().x(), where.center().y()), tab);
    }
  }
  EXPECT_EQ(iface->child(3)->text(QAccessible::Description),
            QStringLiteral("Profiles of the daily group"));

  // Created after the tabs are set up, so the selection it records comes from the press below.
  TNotifications told;
  Press(iface->child(3));
  EXPECT_EQ(bar.TabIndex(), 3);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(iface->child(3)->state().selected);
  EXPECT_TRUE(told.Has(&bar, QAccessible::Selection, 3));
  // A hidden tab cannot be pressed, as it cannot be clicked.
  Press(iface->child(2));
  // Press still finds the action listed on the hidden tab; it is carrying it out that changes
  // nothing, so "Daily" remains active.
  EXPECT_EQ(bar.TabIndex(), 3);

  bar.SetTabCaption(1, QStringLiteral("Starred"));
  EXPECT_EQ(iface->child(1)->text(QAccessible::Name), QStringLiteral("Starred"));
  EXPECT_TRUE(told.Has(&bar, QAccessible::NameChanged, 1));
  bar.DeleteTab(0, true, true, aocDefault);
  EXPECT_EQ(iface->childCount(), 3);
  // With three tabs left the valid indexes are 0 to 2. An index past the end gives null, not the
  // interface of a tab that has moved down.
  EXPECT_EQ(iface->child(3), nullptr);
  EXPECT_TRUE(told.Has(&bar, QAccessible::ObjectReorder));
}

TEST_F(ControlAccessibilityTest, TheTextFaderTellsItsLineOnceItIsComplete) {
  TTextFader fader;
  QAccessibleInterface *iface = Interface(&fader);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  TNotifications told;
  int completed = 0;
  QObject::connect(&fader, &TTextFader::Complete, [&completed] { ++completed; });
  fader.SetLines({QStringLiteral("Preset loaded")});
  fader.SetActive(true);
  // The test drives the fading by hand, so it does not depend on a timer. The limit of 1000 steps
  // turns a line that never completes into a failure instead of an endless loop.
  for (int i = 0; i < 1000 && completed == 0; ++i)
    fader.Tick();
  ASSERT_EQ(completed, 1);
  EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Preset loaded"));
  EXPECT_TRUE(told.Has(&fader, QAccessible::NameChanged));
}

TEST_F(ControlAccessibilityTest, TheLastingHintEditDescribesTheShownRestOfItsHint) {
  TKvEdit edit;
  edit.SetTextHintAlwaysVisible(true);
  edit.SetTextHint(QStringLiteral("-runprofile"));
  QAccessibleInterface *iface = Interface(&edit);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::EditableText);
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("-runprofile"));
  edit.setText(QStringLiteral("-run"));
  EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("-run"));
  // The description is the hint without the part already typed: "-runprofile" less "-run" leaves
  // "profile".
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("profile"));
  // The text is still "-run", so changing the hint alone must work out the rest anew.
  edit.SetTextHint(QStringLiteral("-runprofile \"name\""));
  EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("profile \"name\""));
}

} // namespace
