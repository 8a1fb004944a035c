// Tab in every window that a test can build (window_walk.h): from each
// control the keyboard reaches, Tab moves the focus on, round the window
// and back to where it started. A control that keeps the focus (a page
// list before a hidden tab bar took it, unseen) leaves a keyboard user
// stuck. Text boxes that take Tab as a character are left to Ctrl+Tab.
#include "window_names_fixture.h"
#include "window_walk.h"

#include <QPlainTextEdit>
#include <QSet>
#include <QTest>
#include <QTextEdit>

namespace {

bool TakesTabAsInput(const QWidget *Control) {
  if (const auto *text = qobject_cast<const QPlainTextEdit *>(Control))
    return !text->tabChangesFocus() && !text->isReadOnly();
  if (const auto *text = qobject_cast<const QTextEdit *>(Control))
    return !text->tabChangesFocus() && !text->isReadOnly();
  return false;
}

bool Focusable(const QWidget *Control, const QWidget &Window) {
  return (Control->focusPolicy() & Qt::TabFocus) && Control->isVisible() && Control->isEnabled() &&
         Control->window() == &Window;
}

// Where Tab stays put in the shown window; empty when it goes round. A
// control may keep the focus for some presses (a text browser walks its
// links first), never for good.
QString TabTrap(QWidget &Window) {
  QList<QWidget *> chain;
  for (QWidget *candidate = Window.nextInFocusChain(); candidate != &Window;
       candidate = candidate->nextInFocusChain())
    if (Focusable(candidate, Window) && !candidate->focusProxy())
      chain << candidate;
  if (chain.size() < 2)
    return QString();
  QWidget *start = Window.focusWidget() ? Window.focusWidget() : chain.first();
  start->setFocus(Qt::TabFocusReason);
  QSet<QWidget *> seen;
  QWidget *current = start;
  while (!seen.contains(current)) {
    seen.insert(current);
    if (TakesTabAsInput(current))
      return QString();
    QWidget *next = current;
    for (int press = 0; press < 100 && next == current; ++press) {
      QTest::keyClick(current, Qt::Key_Tab);
      next = Window.focusWidget();
    }
    if (!next || next == current)
      return QStringLiteral("%1 (%2)").arg(current->objectName(),
                                           current->metaObject()->className());
    current = next;
  }
  return QString();
}

} // namespace

TEST_F(WindowNamesTest, TabMovesTheFocusRoundEveryWindow) {
  int windows = 0;
  ForEachWindow(dir_.path(), [&windows](const char *Title, QWidget &Window) {
    Window.show();
    EXPECT_EQ(TabTrap(Window).toStdString(), "")
        << Title << " (" << Window.metaObject()->className() << ")";
    Window.hide();
    ++windows;
  });
  EXPECT_GT(windows, 20);
}
