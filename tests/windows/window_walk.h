// Walks every window that a test can build (window_lists.h) and every window
// each one owns, for the checks that look at all of them.
#pragma once

#include "window_lists.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

// The window and every window it owns (a dialogue it opens later).
inline QList<QWidget *> WindowsOf(QWidget &Top) {
  QList<QWidget *> windows{&Top};
  for (QWidget *child : Top.findChildren<QWidget *>())
    if (child->isWindow() && child->windowType() != Qt::Popup)
      windows << child;
  return windows;
}

// Every window that a test can build and every window it owns.
inline void ForEachWindow(const QString &Folder,
                          const std::function<void(const char *, QWidget &)> &Check) {
  std::vector<TWindowCase> cases = MainProgramWindows();
  for (TWindowCase &other : OtherProgramWindows(Folder))
    cases.push_back(std::move(other));
  for (const TWindowCase &window : cases) {
    const std::unique_ptr<QWidget> built(window.Build());
    for (QWidget *shown : WindowsOf(*built))
      Check(window.Title, *shown);
  }
}
