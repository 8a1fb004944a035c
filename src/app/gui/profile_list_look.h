// The colours and pictures the profile list paints with: the theme's row
// colours by state and the images of column 0 (switch, star, state icons).
// Each is read through one accessor, so the list follows the theme and the
// icon pack in force; until the program installs its own, the light theme's
// colours and simple pictures drawn here stand in.
#pragma once

#include "shared/profiles_types.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <functional>

struct TProfileListColours {
  QColor Running;
  QColor Error;
  QColor Waiting;
  QColor Queued;
  QColor Inactive;
  QColor InactiveText;
  QColor SubTitleActive;
  QColor SubTitleInactive;
  QColor AlternateRow;
  // The in-list progress bar.
  QColor ProgressOutline;
  QColor ProgressFill;
};

// The colours of the theme in force (the dark theme's with the option on).
TProfileListColours ProfileListColours();
// The table's values of one theme.
TProfileListColours ProfileListThemeColours(bool Dark);

// A picture of the list by its name ("ptsActivated", "ptsDeactivated",
// "pfsFavoriteActive", "pfsFavoriteInactive", or a state member such as
// "psRunning") at a size in pixels.
using TProfileListImageProvider = std::function<QIcon(const QString &Name, int Pixels)>;
// The installed provider (unset: the pictures drawn here).
TProfileListImageProvider &ProfileListImageProvider();
QIcon ProfileListImage(const QString &Name, int Pixels);
QIcon ProfileStateImage(TProfileNodeState State, int Pixels);
