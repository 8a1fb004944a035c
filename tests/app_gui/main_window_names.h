// A control of the main window by its object name, as the tests name the
// commands: the name of a command's former copy (the pop-up's "NewProfile2",
// the tool bar's "ToolButton3") gives the one control that stands for it.
#pragma once

#include "app/gui/main_window.h"
#include "app/gui/main_window_controls.h"

#include <QHash>
#include <QObject>
#include <QString>

// The object names of the commands' former copies (the pop-up's
// "NewProfile2", the tool bar's "NewProfile3", the tray's "Options2", ...)
// with the name of the one control that stands for them now.
inline const QHash<QString, QString> &MainWindowAliases() {
  // The table is built on the first call and then shared by all callers, since a static local of
  // an inline function is one object across the program. Look-ups take a single step, so a value
  // must be the final name and must not also appear as a key; a chain of two entries would stop
  // halfway. The number in the surviving name follows no rule: ShowPreview1 and ShowPreview3 both
  // lead to ShowPreview2, while CreateShortCut1 leads to CreateShortCut3 and CreateShortCut2 to
  // CreateShortCut4. Each pair therefore has to be written out, and a key entered twice would keep
  // only one of its values.
  static const QHash<QString, QString> aliases = {
      {QStringLiteral("NewProfile2"), QStringLiteral("NewProfile1")},
      {QStringLiteral("NewProfile3"), QStringLiteral("NewProfile1")},
      {QStringLiteral("StartCopy2"), QStringLiteral("StartCopy1")},
      {QStringLiteral("StartCopy3"), QStringLiteral("StartCopy1")},
      {QStringLiteral("CancelProfile2"), QStringLiteral("CancelProfile1")},
      {QStringLiteral("RenameProfile2"), QStringLiteral("RenameProfile1")},
      {QStringLiteral("DuplicateProfile2"), QStringLiteral("DuplicateProfile1")},
      {QStringLiteral("DeleteProfile2"), QStringLiteral("DeleteProfile1")},
      {QStringLiteral("DeleteProfile3"), QStringLiteral("DeleteProfile1")},
      {QStringLiteral("PauseResumeProfile2"), QStringLiteral("PauseResumeProfile1")},
      {QStringLiteral("ActivateDeactivateProfile2"), QStringLiteral("ActivateDeactivateProfile1")},
      {QStringLiteral("ShowPreview1"), QStringLiteral("ShowPreview2")},
      {QStringLiteral("ShowPreview3"), QStringLiteral("ShowPreview2")},
      {QStringLiteral("ResetErrorFlag2"), QStringLiteral("ResetErrorFlag1")},
      {QStringLiteral("DeleteLogForProfile2"), QStringLiteral("DeleteLogForProfile1")},
      {QStringLiteral("ShowSourceDir2"), QStringLiteral("ShowSourceDir1")},
      {QStringLiteral("ShowDestinationDir2"), QStringLiteral("ShowDestinationDir1")},
      {QStringLiteral("ProfileGroup2"), QStringLiteral("ProfileGroup1")},
      {QStringLiteral("NewProfileGroup2"), QStringLiteral("NewProfileGroup1")},
      {QStringLiteral("NewProfileGroup3"), QStringLiteral("NewProfileGroup1")},
      {QStringLiteral("DeleteProfileGroup2"), QStringLiteral("DeleteProfileGroup1")},
      {QStringLiteral("DeleteProfileGroup3"), QStringLiteral("DeleteProfileGroup1")},
      {QStringLiteral("RenameProfileGroup2"), QStringLiteral("RenameProfileGroup1")},
      {QStringLiteral("RenameProfileGroup3"), QStringLiteral("RenameProfileGroup1")},
      {QStringLiteral("TabPosition2"), QStringLiteral("TabPosition1")},
      {QStringLiteral("TabPosition3"), QStringLiteral("TabPosition1")},
      {QStringLiteral("Top2"), QStringLiteral("Top1")},
      {QStringLiteral("Top3"), QStringLiteral("Top1")},
      {QStringLiteral("Bottom2"), QStringLiteral("Bottom1")},
      {QStringLiteral("Bottom3"), QStringLiteral("Bottom1")},
      {QStringLiteral("CreateDeleteShortCut1"), QStringLiteral("CreateDeleteShortCut2")},
      {QStringLiteral("ShortCutDesktop1"), QStringLiteral("ShortCutDesktop2")},
      {QStringLiteral("ShortCutStartMenu1"), QStringLiteral("ShortCutStartMenu2")},
      {QStringLiteral("CreateShortCut1"), QStringLiteral("CreateShortCut3")},
      {QStringLiteral("DeleteShortCut1"), QStringLiteral("DeleteShortCut3")},
      {QStringLiteral("CreateShortCut2"), QStringLiteral("CreateShortCut4")},
      {QStringLiteral("DeleteShortCut2"), QStringLiteral("DeleteShortCut4")},
      {QStringLiteral("Properties2"), QStringLiteral("Properties1")},
      {QStringLiteral("Properties3"), QStringLiteral("Properties1")},
      {QStringLiteral("Options2"), QStringLiteral("Options1")},
      {QStringLiteral("SetSilentMode2"), QStringLiteral("SetSilentMode1")},
      {QStringLiteral("ViewLog2"), QStringLiteral("ViewLog1")},
      {QStringLiteral("ViewLog3"), QStringLiteral("ViewLog1")},
      {QStringLiteral("Website2"), QStringLiteral("Website1")},
      {QStringLiteral("About3"), QStringLiteral("About2")},
      {QStringLiteral("ExitProgram1"), QStringLiteral("CloseProgram")},
      {QStringLiteral("ToolButton3"), QStringLiteral("IconSize3")},
  };
  // Returning a reference is sound because the static table outlives the call, and const keeps one
  // test from changing the names another one looks up.
  return aliases;
}

// Translates the name through the table, then searches the window's children at any depth. The
// name also serves as the default value, so one without an entry is searched for unchanged:
// "Options2" becomes "Options1", while "Options1" stays as it is. A control that really bore a
// key's name could not be reached here, because the translation comes first. T must fit the
// control's class as well as its name; otherwise the result is null, just as for an unknown name,
// so check it before use where the control may be absent. The default QObject accepts a control of
// any class. The pointer is only borrowed and must not be used after the control is destroyed.
template <typename T = QObject> T *MainWindowNamed(const TKovraMainForm &Window, const char *Name) {
  const QString name = QLatin1String(Name);
  return Window.findChild<T *>(MainWindowAliases().value(name, name));
}
