// The help pages the programs open: every identifier a help button, a
// help menu or a link of a window sends to the help viewer is named here,
// once, so each of them can be proved to open a page of the viewer's index.
#pragma once

#include <QStringList>

namespace HelpPages {

// The viewer's overview (the general entry of a help menu).
inline constexpr char Overview[] = "";

// The profile wizard, one page each.
inline constexpr char SetupType[] = "profile_setup_type";
inline constexpr char SourceAndDestination[] = "profile_source_dest";
inline constexpr char FileSelection[] = "profile_files_select";
inline constexpr char FileComparison[] = "profile_files_compare";
inline constexpr char Interval[] = "profile_interval";
inline constexpr char CopyModes[] = "profile_copy_modes";
inline constexpr char OtherProfileOptions[] = "profile_other_options";
inline constexpr char SaveProfile[] = "profile_save";

// The archive options' formatting examples.
inline constexpr char Tokens[] = "profile_advanced_tokens";

// The program options, one page each.
inline constexpr char GeneralSettings[] = "settings_general";
inline constexpr char ProgramOptions[] = "settings_programoptions";
inline constexpr char Performance[] = "settings_performance";
inline constexpr char FileProcessing[] = "settings_fileprocessing";
inline constexpr char DateAndTime[] = "settings_date_and_time";
inline constexpr char Update[] = "settings_update";
inline constexpr char ResetDialogues[] = "settings_reset_dialogues";

} // namespace HelpPages

// Every identifier above, the overview's empty one first.
QStringList ProgramHelpPageIds();
