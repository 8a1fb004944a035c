// The fixed names of every picture the program shows, grouped by the store
// that holds them, and where each rendered picture lies among the program's
// resources. The build's picture renderer and the program both read these
// lists, so a name lives here once; the picture table
// (resources/pictures/pictures.txt) says where each picture comes from, and
// the renderer stops the build when a name has no line there.
// Plain constants only: the renderer links no library of the program (the
// enumerations that size two lists are header-only).
#pragma once

#include "shared/diff_enums_types.h"
#include "shared/diff_variables.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace PictureNames {

// The icon packs, by their ordinals 1 to 7 (tiltColor ... tiltCustom), with
// the part their image collections carry in their names and the folder of
// rendered pictures they show. The custom pack starts from the colour
// pack's pictures; the user's files replace them one by one.
struct TPackPictures {
  int Pack;
  std::string_view Part;
  std::string_view Folder;
};
inline constexpr std::array<TPackPictures, 7> Packs{{
    {1, "", "Color"},
    {2, "MaterialFilled", "MaterialFilled"},
    {3, "VanuBlue", "VanuBlue"},
    {4, "VanuGrey", "VanuGrey"},
    {5, "VanuRed", "VanuRed"},
    {6, "VanuWhite", "VanuWhite"},
    {7, "Custom", "Color"},
}};
inline constexpr int FirstPack = 1;
inline constexpr int LastPack = 7;
inline constexpr int MaterialFilledPack = 2;
inline constexpr int CustomPack = 7;

// The four uses of a pack: the table group of each, the size of its
// pictures and its folder under "custom-icons".
enum TPackUse { puMain, puTray, puOptions, puWizard };
struct TPackUseInfo {
  TPackUse Use;
  std::string_view Group;
  int Size;
  std::string_view CustomFolder;
};
inline constexpr std::array<TPackUseInfo, 4> PackUses{{
    {puMain, "main", 16, "Main"},
    {puTray, "tray", 16, "tray-windows"},
    {puOptions, "options", 32, "program-settings"},
    {puWizard, "wizard", 32, "profile-settings"},
}};

inline constexpr std::array<std::string_view, 34> Main{"about",          "ask_question",
                                                       "close_window",   "console",
                                                       "copy",           "document",
                                                       "drop_down",      "export",
                                                       "futures",        "import",
                                                       "internet",       "list",
                                                       "next",           "online_support",
                                                       "pause_squared",  "pencil_drawing",
                                                       "prev",           "preview_pane",
                                                       "refresh",        "restart",
                                                       "right_button",   "search",
                                                       "select_all",     "settings",
                                                       "start",          "stop_multiple_squared",
                                                       "stop_squared",   "sum",
                                                       "toggle_sidebar", "trash",
                                                       "up_squared",     "zoom_in",
                                                       "zoom_out",       "zoom_to_actual_size"};
inline constexpr std::array<std::string_view, 4> Tray{"close_window", "pin", "settings", "unpin"};
inline constexpr std::array<std::string_view, 11> Options{
    "date_time",    "dlg_reset",       "file_options", "general",    "notifications", "performance",
    "profile_list", "program_options", "theme",        "time_shift", "update"};
inline constexpr std::array<std::string_view, 10> Wizard{
    "destination",   "file_comparison", "finalisation", "interval", "mode",
    "other_options", "select_data",     "setup-type",   "source",   "volume-shadow-copy"};

// The names of one use in the table (the same for every pack).
constexpr std::span<const std::string_view> UseNames(TPackUse Use) {
  switch (Use) {
  case puMain:
    return Main;
  case puTray:
    return Tray;
  case puOptions:
    return Options;
  case puWizard:
    return Wizard;
  }
  return {};
}

// A picture's name inside a pack's collection: the filled pack calls its
// pin "pin_in_circle".
constexpr std::string_view PackPictureName(int Pack, TPackUse Use, std::string_view Name) {
  if (Pack == MaterialFilledPack && Use == puTray && Name == "pin")
    return "pin_in_circle";
  return Name;
}
// The custom pack has no picture for the snapshot page of the wizard.
constexpr bool PackHasPicture(int Pack, TPackUse Use, std::string_view Name) {
  return !(Pack == CustomPack && Use == puWizard && Name == "volume-shadow-copy");
}

// The image lists outside the packs. Lists that share a group show the
// same pictures at their own sizes; a badge list draws each picture in the
// lower right five eighths of its square (the overlay of an icon).
inline constexpr std::array<std::string_view, 2> ProgramIcons{"icon", "icon_silentmode"};
inline constexpr std::array<std::string_view, 9> States{
    "psError",   "psInactive",  "psPathInvalid", "psPaused", "psPreparing",
    "psRunning", "psScheduled", "psStopped",     "psWaiting"};
inline constexpr std::array<std::string_view, 2> Favourites{"pfsFavoriteActive",
                                                            "pfsFavoriteInactive"};
inline constexpr std::array<std::string_view, 2> Toggles{"ptsActivated", "ptsDeactivated"};
// In the order of the copy modes, one name for each.
inline constexpr auto CopyModes =
    std::to_array<std::string_view>({"simple_copy", "exact_copy", "move", "exact_move", "compress",
                                     "exact_compress", "synchronise", "mirror"});
static_assert(CopyModes.size() == std::size_t(EnumCount<TCopyModes>()),
              "every copy mode needs its picture");
// The general 16 x 16 list: its indexes are used by windows (2 the wizard's
// window icon, 15 and 16 the details panel's toggle collapsed and expanded,
// 26 the statistics and 27 the contact window icons).
inline constexpr std::array<std::string_view, 28> General16{"folder",
                                                            "file",
                                                            "wizard",
                                                            "drive",
                                                            "removable_drive",
                                                            "network",
                                                            "find",
                                                            "ok",
                                                            "cancel",
                                                            "information",
                                                            "warning",
                                                            "error",
                                                            "help",
                                                            "add",
                                                            "remove",
                                                            "panel_collapsed",
                                                            "panel_expanded",
                                                            "up",
                                                            "down",
                                                            "copy",
                                                            "delete",
                                                            "save",
                                                            "open",
                                                            "settings",
                                                            "refresh",
                                                            "run",
                                                            "statistics",
                                                            "contact"};
inline constexpr int DetailsToggleCollapsed = 15;
inline constexpr int DetailsToggleExpanded = 16;
// The small 14 x 14 list: marks shown beside texts.
inline constexpr std::array<std::string_view, 6> General14{"check",   "cross",       "info",
                                                           "warning", "arrow_right", "arrow_down"};
// The 16 x 11 list: the language flags, in the order of the languages.
inline constexpr auto Flags = std::to_array<std::string_view>({"de", "en", "fr", "it", "ro"});
static_assert(Flags.size() == std::size_t(EnumCount<TLanguageList>()),
              "every language needs its flag");

struct TPictureList {
  std::string_view Store;
  std::string_view Group;
  std::span<const std::string_view> Names;
  int Width;
  int Height;
  bool Badge;
};
inline constexpr std::array<TPictureList, 17> Lists{{
    {"Icons16", "icon", ProgramIcons, 16, 16, false},
    {"Icons32", "icon", ProgramIcons, 32, 32, false},
    {"Icons48", "icon", ProgramIcons, 48, 48, false},
    {"Icons64", "icon", ProgramIcons, 64, 64, false},
    {"Icons96", "icon", ProgramIcons, 96, 96, false},
    {"Icons128", "icon", ProgramIcons, 128, 128, false},
    {"Icons256", "icon", ProgramIcons, 256, 256, false},
    {"ProfileListFavouriteIcons", "favourite", Favourites, 16, 16, false},
    {"ProfileNodeIconsMedium", "state", States, 24, 24, false},
    {"ProfileNodeIconsSmall", "state", States, 18, 18, false},
    {"ProfileNodeIconsBig", "state", States, 32, 32, false},
    {"ProfileNodeIconsTrayOverlay", "state", States, 32, 32, true},
    {"ProfileListToggleProfileIcons", "toggle", Toggles, 16, 16, false},
    {"ImageListCopyModes", "copymode", CopyModes, 16, 16, false},
    {"ImageList2", "general16", General16, 16, 16, false},
    {"ImageList1", "general14", General14, 14, 14, false},
    {"ImageList9", "flag", Flags, 16, 11, false},
}};

// Where the rendered pictures lie among the resources.
inline std::string PackPicturePath(std::string_view Folder, TPackUse Use, std::string_view Name) {
  return ":/pictures/" + std::string(Folder) + "/" + std::string(PackUses[Use].Group) + "/" +
         std::string(Name) + ".png";
}
inline std::string ListPicturePath(std::string_view Store, std::string_view Name) {
  return ":/pictures/" + std::string(Store) + "/" + std::string(Name) + ".png";
}

} // namespace PictureNames
