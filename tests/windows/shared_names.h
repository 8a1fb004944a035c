// The names that more than one object of a window carries. The caption
// tables, the tests and accessibility tools find controls by name, and a
// second control of the same name takes the first one's texts. Names Qt
// gives the inner parts of its own widgets ("qt_...") are Qt's.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

// A window's own objects: a dialogue it owns is a window of its own with
// names of its own, while its pop-up menus belong to it.
inline void CountNames(const QObject &Parent, QHash<QString, int> &Counts) {
  for (const QObject *child : Parent.children()) {
    const auto *widget = qobject_cast<const QWidget *>(child);
    if (widget && widget->isWindow() && widget->windowType() != Qt::Popup)
      continue;
    const QString name = child->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
      ++Counts[name];
    CountNames(*child, Counts);
  }
}

inline QStringList SharedNames(const QWidget &Window) {
  QHash<QString, int> counts;
  CountNames(Window, counts);
  if (!Window.objectName().isEmpty())
    ++counts[Window.objectName()];
  QStringList shared;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (it.value() > 1)
      shared << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(it.value());
  shared.sort();
  return shared;
}
