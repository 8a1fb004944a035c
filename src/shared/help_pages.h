// The help pages the programs open: every identifier a help button, a
// help menu or a link of a window sends to the help viewer is named here,
// once, so each of them can be proved to open a page of the viewer's index.
#pragma once

// Each page as X(name, identifier), the overview's empty one first.
// clang-format off
#define KV_HELP_PAGES(X) \
  /* The viewer's overview (the general entry of a help menu). */ \
  X(Overview, "") \
  /* The profile wizard, one page each. */ \
  X(SetupType, "profile_setup_type") \
  X(SourceAndDestination, "profile_source_dest") \
  X(FileSelection, "profile_files_select") \
  X(FileComparison, "profile_files_compare") \
  X(Interval, "profile_interval") \
  X(CopyModes, "profile_copy_modes") \
  X(OtherProfileOptions, "profile_other_options") \
  X(SaveProfile, "profile_save") \
  /* The archive options' formatting examples. */ \
  X(Tokens, "profile_advanced_tokens") \
  /* The program options, one page each. */ \
  X(GeneralSettings, "settings_general") \
  X(ProgramOptions, "settings_programoptions") \
  X(Performance, "settings_performance") \
  X(FileProcessing, "settings_fileprocessing") \
  X(DateAndTime, "settings_date_and_time") \
  X(Update, "settings_update") \
  X(ResetDialogues, "settings_reset_dialogues")
// clang-format on

namespace HelpPages {

#define KV_HELP_PAGE_CONSTANT(Name, Id) inline constexpr char Name[] = Id;
KV_HELP_PAGES(KV_HELP_PAGE_CONSTANT)
#undef KV_HELP_PAGE_CONSTANT

} // namespace HelpPages
