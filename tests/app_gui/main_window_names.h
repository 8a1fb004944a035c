// A control of the main window by its object name, as the tests name the
// commands: the name of a command's former copy (the pop-up's "NewProfile2",
// the tool bar's "ToolButton3") gives the one control that stands for it.
#pragma once

#include "app/gui/main_window.h"
#include "app/gui/main_window_controls.h"

#include <QObject>
#include <QString>

template <typename T = QObject> T *MainWindowNamed(const TKovraMainForm &Window, const char *Name) {
  const QString name = QLatin1String(Name);
  return Window.findChild<T *>(MainWindowAliases().value(name, name));
}
