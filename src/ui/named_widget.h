// A widget made with its object name: the windows keep their controls as
// typed members, and the name is how tests, the introduction tour, the
// theme and icon tables and accessibility tools know each control.
#pragma once

#include <QLatin1String>
#include <QWidget>

template <typename T> T *Named(QWidget *Parent, const char *Name) {
  auto *widget = new T(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}
