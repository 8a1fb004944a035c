// Where a window opens and how its size and position live in "settings.dat"
// (the keys of store/form_placement_keys.h). A window is given its stored
// size and position once per program run; afterwards it keeps where the
// user put it. The remembered windows register here, and the settings save
// writes each of them. The arithmetic lies in shared/placement_rules.h;
// every rule there counts the screens' origins.
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/gui/screen_placement.h"
#include "shared/placement_rules.h"

#include <QList>
#include <QPointer>

#include <functional>

class QWidget;
class TMemIniFile;

using PlacementRules::DefaultFormHeight;
using PlacementRules::DefaultFormWidth;

class TFormsUtils {
public:
  // A window that no screen shows any part of is centred on the first screen.
  static void CenterFormIfOffScreen(QWidget *Form);
  // Writes the four keys of Section when Save is true and the form exists.
  // Without IniF "settings.dat" of the settings folder is opened and saved
  // (nothing is written in read-only mode).
  static void SaveFormPosition(const QWidget *Form, TIniSections Section, TMemIniFile *IniF,
                               bool Save);
  static bool FormInList(const QList<QPointer<QWidget>> &Forms, const QWidget *Form);
  // The question before an editing window closes with unsaved changes:
  // Yes and Cancel, Cancel the default; true on Yes, and a suppressed
  // question counts as Yes. Show is the caller's state of the box against
  // asking again.
  static bool ConfirmCloseDialogueWithState(bool &Show);
};

// Gives Form its stored size (defaults 1050 x 650) and position from Section
// of "settings.dat", fitted to the screens; at most once per form in a
// program run (later calls leave the window where it is).
void RestoreFormSizeAndPosition(QWidget *Form, TIniSections Section);

// A window opened again and again (hidden between openings) opens where
// it was when it was last hidden; its first opening places it as before.
void KeepPlaceBetweenOpenings(QWidget *Window);

// A window whose placement the settings save writes into Section while it
// exists and Save says so (its set-up has run).
void RememberFormPlacement(QWidget *Form, TIniSections Section, std::function<bool()> Save);
// Writes the placement of every remembered window that exists.
void SaveRememberedFormPlacements(TMemIniFile &IniF);
