// The caption tables of the profile wizard and of its advanced settings
// dialogue, one field per control that carries a text of its own (a copy of
// another control's caption is no field: the window's table copies it), the
// pieces the tables join (the wildcard note, the versioning sentence around
// its number field, the shadow-copy note, the file-list hint), and the
// wizard's own notes on paths and program lists.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TProfileSettingsStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Create or edit profile") \
  TEXT(TabSheet1, "Welcome") \
  TEXT(Label1, "This wizard will help you create a profile or edit an existing profile.") \
  TEXT(Label3, "Most recommended profile settings. Copies selected files and directories in specified intervals.") \
  TEXT(Label5, "Here you can customize all profile settings which are available. Copies selected files and directories in specified intervals. Many other settings are possible.") \
  TEXT(Label2, "Some profile settings (except meta data, profile name etc.) can be saved in so-called \"presets\". When creating or editing a profile, this preset can then be loaded and the stored settings are adopted.") \
  TEXT(RadioButton5, "Don't use a preset") \
  TEXT(RadioButton6, "Save as a preset") \
  TEXT(RadioButton7, "Load data from preset") \
  TEXT(KvHTMLLabel3, "Delete the current preset") \
  TEXT(TabSheet2, "Source directory") \
  TEXT(Label9, "Select the directory whose content will be processed later by clicking on \"...\".") \
  TEXT(CheckBox17, "Include subdirectories") \
  TEXT(CheckBox19, "Transfer directory structure of the source directory to the destination directory") \
  TEXT(Label47, "If the source directory is /Test/Files, the directories Test and Files will be created in the destination directory.") \
  TEXT(CheckBox16, "Process entire source directory instead of just the content") \
  TEXT(Label48, "If the source directory is /Test/Files, there will be created the directory Files in the destination directory.") \
  TEXT(CheckBox3, "Start profile only when volume name is:") \
  TEXT(TabSheet3, "Destination directory") \
  TEXT(Label11, "Please select the destination directory in which all files stored in the source directory will be processed later.") \
  TEXT(TabSheet7, "Select data") \
  TEXT(RadioButton3, "Process all data from source directory") \
  TEXT(RadioButton4, "Process only selected data from the source directory") \
  TEXT(RadioButton10, "Include: only selected files and directories will be processed. All others are ignored.") \
  TEXT(RadioButton11, "Exclude: selected files and directories will be ignored. All others are processed.") \
  TEXT(Button8, "Select files and directories") \
  TEXT(RadioButton8, "Process all data from destination directory") \
  TEXT(RadioButton9, "Process only selected data from the destination directory") \
  TEXT(WildcardOpening, "Wildcards: <fc:") \
  TEXT(WildcardQuestionMark, "><b>?</b></fc> = Any single character, <fc:") \
  TEXT(WildcardAsterisk, "><b>*</b></fc> = Zero or more characters") \
  BUILT(KvHTMLLabel1) \
  TEXT(KvHTMLLabel5, "The data selection is not available in preset mode.") \
  TEXT(TabSheet9, "File comparison") \
  TEXT(Label7, "Please select how the data should be compared. There are several possibilities with advantages and disadvantages. Alternatively, a second comparison method can be selected.") \
  TEXT(Label4, "Comparison logic:") \
  TEXT(CheckBox25, "Respect upper and lower case of file names") \
  TEXT(CheckBox27, "Never replace newer files with older ones") \
  TEXT(CheckBox28, "Compare file hash of source and destination file after copying") \
  TEXT(StaticText5, "The copy is read back and compared with the source file.") \
  TEXT(CheckBox5, "Reset the source files archive bit") \
  TEXT(KvHTMLLabel2, "<fc:$000000DF><b>No</b></fc> comparison method has been selected! Any files are included and processed in the file<br>processing without being compared!") \
  TEXT(Label31, "Note: when using \"Mirror Copy\" mode, no data will be compared!") \
  TEXT(TabSheet4, "Interval") \
  TEXT(GroupBox1, "Interval") \
  TEXT(Label14, "The profile does not start automatically.") \
  TEXT(Label15, "If you want to run this profile click \"Run profile(s)\" in the main menu. Also you can right-click on the profile and start from the context menu. A double click is also possible.") \
  TEXT(Label16, "The profile will run in the specified interval below.") \
  TEXT(CheckBox1, "Don't run before:") \
  TEXT(Label20, "The profile will run once a day at the specified time below:") \
  TEXT(Label21, "Time:") \
  TEXT(Label22, "The profile runs every few days.") \
  TEXT(Label24, "The profile runs only when changes in the source directory are detected.") \
  TEXT(Label25, "Do not use this option when the source files changes frequently or when the source directory contains many files.") \
  TEXT(Label36, "Force the profile execution after a certain time without changes detected:") \
  TEXT(Label8, "Minimal number of changes:") \
  TEXT(Label51, "Execute the current profile after completing the following profile:") \
  TEXT(GroupBox2, "Run profile on ...") \
  TEXT(CheckBox6, "... start of program") \
  TEXT(CheckBox7, "... end of program") \
  TEXT(GroupBox3, "Don't run profile on") \
  TEXT(Label34, "Interval will be set to manually!") \
  TEXT(TabSheet5, "Mode") \
  TEXT(CheckBox22, "Save file list to a text file only") \
  TEXT(KvHTMLLabel4, "Click to see additional options") \
  TEXT(TabSheet8, "Other options") \
  TEXT(Label6, "In the advanced archive options you can find specific archive options such as file format, encryption and filename.") \
  TEXT(Button12, "Show advanced archive options") \
  TEXT(Label26, "Save ") \
  TEXT(Label26Tail, " version(s) of deleted files of the destination directory") \
  TEXT(Label27, "Move files to be deleted or overwritten to the following directory:") \
  TEXT(Label32, "The following tokens are added to the end of the base path:") \
  TEXT(CheckBox18, "Move only when volume name is:") \
  TEXT(Label46, "In the advanced options window you can find more specific options.") \
  TEXT(Button7, "Show advanced profile options") \
  TEXT(TabSheet12, "Shadow copies") \
  TEXT(StaticText1, "A shadow copy lets you copy files that are in use or that change while the backup runs: the run copies the source from a read-only btrfs snapshot that exists only while it copies.") \
  TEXT(StaticText2, "Shadow copies are only available for source directories on a btrfs file system.") \
  TEXT(StaticText3, "A snapshot needs write access to the source's btrfs subvolume and administrator rights, unless the file system is mounted with \"user_subvol_rm_allowed\". Without them the run copies the live files and notes this in its log.") \
  TEXT(StaticText4Opening, "Shadow copies do not work in mode ") \
  TEXT(StaticText4Joining, "and") \
  TEXT(CheckBox26, "Enable shadow copies") \
  TEXT(TabSheet6, "Completion") \
  TEXT(Label28, "Finally choose a name for your profile:") \
  TEXT(CheckBox20, "Ask me before executing the profile") \
  TEXT(CheckBox15, "Show preview before the operation starts") \
  TEXT(CheckBox21, "Enable log function for this profile") \
  TEXT(CheckBox2, "Enable statistics for this profile") \
  TEXT(CheckBox24, "Enable information and error messages in the system area") \
  TEXT(Label52, "Profile priority:") \
  TEXT(Label29, "Profile group:") \
  TEXT(Label30, "Profile description:") \
  TEXT(Button1, "Back") \
  TEXT(Button2, "Forward") \
  TEXT(Button3, "Cancel") \
  TEXT(PathEmpty, "Please enter a directory.") \
  TEXT(PathNotAbsolute, "The directory must be a full path: it starts with \"/\", with a volume name in brackets (\"[Rizero USB]/Data\"), with a token or with an environment variable (\"%HOME%\").") \
  TEXT(PathIsRoot, "The root directory \"/\" cannot be used.") \
  TEXT(PathSameFolder, "The destination directory is identical to the source directory.") \
  TEXT(PathDestinationInsideSource, "The destination directory lies inside the source directory.") \
  TEXT(PathSourceInsideDestination, "The source directory lies inside the destination directory, which this mode cleans up.")

// Field names need to be unique only inside one table, because each table fills a struct of its
// own. Button2 is "Forward" in the wizard's table and "OK" here, and CheckBox1 differs in the same
// way. KvHTMLLabel1Pattern takes four values in a fixed order: the file list, its directory, its
// filename and the tab's title. Each entry but the last ends in a backslash that carries the macro
// on. Do not put a line comment behind an entry: lines are joined before comments are removed, so
// it would swallow the rest of the table.
#define KV_TEXTS_TProfileSettingsAdvancedStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(TabSheet1, "File processing") \
  TEXT(OpenDialog1, "All files|*|Shell scripts|*.sh") \
  TEXT(CheckBox9, "Use unbuffered file copy") \
  TEXT(CheckBox11, "Transfer attributes and timestamps from files and directories") \
  TEXT(CheckBox7, "Process system files") \
  TEXT(CheckBox1, "Process hidden files") \
  TEXT(CheckBox2, "Process write protected files") \
  TEXT(CheckBox8, "Try to overwrite write protected files") \
  TEXT(CheckBox3, "Process empty directories") \
  TEXT(CheckBox4, "Delete empty directories from source directory") \
  TEXT(CheckBox14, "Delete empty directories from destination directory") \
  TEXT(CheckBox5, "Ignore files which are older than") \
  TEXT(CheckBox6, "Ignore files which are newer than") \
  TEXT(TabSheet3, "Execute programs") \
  TEXT(Kopieren1, "Copy") \
  TEXT(Einfgen1, "Paste") \
  TEXT(Label3, "Run the following applications before starting the profile run:") \
  TEXT(Label4, "Run the following applications after the profile run:") \
  TEXT(TabSheet2, "Save file list") \
  TEXT(Label1, "Using this option saves all collected file names into a user defined file. The format can be adjusted below. This option needs to be activated in profile options on page \"Mode\".") \
  TEXT(RadioButton4, "Default - an absolute filename of the source file per line") \
  TEXT(RadioButton5, "Extended - an absolute filename of the source and destination file per line separated by comma") \
  TEXT(RadioButton6, "Custom - the format can be selected freely") \
  TEXT(KvHTMLLabel1Pattern, "<b>Hint</b>:<br>after the file list has been created, user defined programs can be run to further process<br>the file list. The file list can be accessed using <b>%s</b>,<br>the file list directory by <b>%s</b> and the file list filename by <b>%s</b>.<br><br>For more see tab <b>%s</b>.") \
  TEXT(TabSheet4, "Removable media") \
  TEXT(Panel1, "Please specify the source and target directory first!") \
  TEXT(Label8, "Profiles can be executed automatically when a removable drive is connected. Automatically run the profile:") \
  TEXT(RadioButton3, "Do not use this option") \
  TEXT(KvHTMLLabel4, "<b>Hint:</b><br>In the profile options under Source / Destination directory, a volume name can be entered,<br>to dynamically determine the drive letter for this volume.<br>Useful for USB disks that are often used on different computers.") \
  TEXT(TabSheet5, "Profile log") \
  TEXT(Label2, "Profile logs are no longer sent by e-mail since version 2021.11.34937 (01.11.2021). However, it is possible to save the generated log as a file.") \
  TEXT(RadioButton7, "Do not save log as file") \
  TEXT(RadioButton8, "Save log as file, the format can be selected freely") \
  TEXT(KvLabel2, "Reset all settings to default") \
  TEXT(Button2, "OK") \
  TEXT(Button3, "Cancel") \
  TEXT(CommaNotAllowed, "A program path and its parameters cannot contain a comma.")
// clang-format on

// KvHTMLLabel1 is the wildcard note joined from its pieces with the colour
// 223 between them.
struct TProfileSettingsStrings {
  // This macro also has to declare BuildTexts, which profile_settings_strings.cpp defines as a
  // member. KvHTMLLabel1 is marked BUILT and has no words in the table; BuildTexts joins it from
  // WildcardOpening, WildcardQuestionMark and WildcardAsterisk. Those three must be filled first,
  // or the note would shrink to "223223". The first two pieces break off inside a colour tag,
  // right before its number, and the last two begin with the bracket that closes it, so a
  // translation has to keep both ends. A further BUILT field needs its own assignment in
  // BuildTexts.
  KV_TEXT_RECORD(TProfileSettingsStrings)
};
// Label26 and Label26Tail carry the blanks around the number: with 3 between them they read "Save
// 3 version(s) of deleted files ...". StaticText4Opening also ends in a blank, but
// StaticText4Joining is the bare word "and", so whoever joins the mode names adds the blanks
// around it. The percent signs in PathNotAbsolute belong to its example of an environment variable
// and are not places for values, unlike the %s in the advanced table's KvHTMLLabel1Pattern.
inline std::shared_ptr<const TProfileSettingsStrings> ProfileSettingsStrings() {
  // Nothing is kept here between calls; each call asks the holder again. Code that joins several
  // fields, such as the two halves of the versioning sentence, does best to fetch the pointer once
  // and read them all through it, so that the halves surely come from one record. The function is
  // inline because its body stands in a header: without that, two source files including it would
  // each define it and the link would fail.
  return TTextRecordHolder<TProfileSettingsStrings>::Current();
}

// A record of its own rather than more fields in TProfileSettingsStrings: the two tables share
// names such as Caption-like tab titles TabSheet1 to TabSheet5, Label1 and RadioButton4 with
// different words, and one struct cannot hold two members of the same name.
struct TProfileSettingsAdvancedStrings {
  // The table behind this record has only TEXT entries, so there is nothing to join after the
  // fill, and the .cpp uses KV_TEXT_RECORD_FILL_PLAIN without a BuildTexts. Should a field here
  // become BUILT, follow the wizard's record: use KV_TEXT_RECORD_FILL and define BuildTexts for
  // this struct. The hint on the file list stays a pattern, since its values are put in by the
  // code that reads it.
  KV_TEXT_RECORD(TProfileSettingsAdvancedStrings)
};
// Because many field names exist in both records, reading from the wrong accessor often still
// compiles and just shows other words: Button3 is "Cancel" in both, but Button2 would turn the
// dialogue's "OK" into "Forward". Holding the wizard's pointer does not keep this record alive;
// each has its own.
inline std::shared_ptr<const TProfileSettingsAdvancedStrings> ProfileSettingsAdvancedStrings() {
  // The type argument picks the record, and it has to agree with the return type written out
  // above. Keep that type spelled out instead of auto: a copied line that still names the wizard's
  // record is then refused by the compiler, as pointers to unrelated structs do not convert.
  return TTextRecordHolder<TProfileSettingsAdvancedStrings>::Current();
}
