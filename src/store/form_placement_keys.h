// The placement keys of the remembered windows in "settings.dat": one
// section per window ("form" the main window, "logform", "previewform",
// "includeexcludeform", "detailsform"), each with "width", "height", "posx"
// and "posy" (pixels; left and top in desktop coordinates). Every reader and
// writer of these keys goes through the two functions here.
#pragma once

#include "shared/diff_enums_types.h"

#include <QRect>

#include <array>
#include <optional>

class TMemIniFile;

// The sections of the windows whose placement is remembered.
inline constexpr std::array<TIniSections, 5> FormPlacementSections{
    TIniSections::form, TIniSections::logform, TIniSections::previewform,
    TIniSections::includeexcludeform, TIniSections::detailsform};

struct TStoredFormPlacement {
  // Empty when the key is missing or holds no integer.
  std::optional<int> Width;
  std::optional<int> Height;
  std::optional<int> Left;
  std::optional<int> Top;
  // Both "posx" and "posy" exist (readable or not): the stored position
  // counts, each unreadable one falling back on its own.
  bool HasPosition = false;
};

TStoredFormPlacement ReadFormPlacement(const TMemIniFile &IniF, TIniSections Section);
// Writes the four keys of Section from a window's frame position and size.
void WriteFormPlacement(TMemIniFile &IniF, TIniSections Section, const QRect &Geometry);
// The same where the position may be none on an axis: its key is written
// empty, which reads back as none (the window is centred on that axis).
void WriteFormPlacement(TMemIniFile &IniF, TIniSections Section, const QSize &Size,
                        std::optional<int> Left, std::optional<int> Top);
