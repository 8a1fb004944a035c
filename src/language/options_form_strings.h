// The options window's caption table: the window, its eleven pages with
// their group boxes, texts, check boxes, buttons and lists, and the frame's
// reset link and buttons. A sentence that holds a number field is two fields,
// the words before the field and the words after it (the window lays them
// out around the edit). The advice and error labels are built by the window
// from the word in front (bold, red) and the sentence after it; the unit
// labels from the general time words. Fields named after a control are that
// control's text. The format radio buttons ISO, EU and US read the same in
// every language; the fourth names the system's own format.
#pragma once

#include "language/text_record.h"

// clang-format off
#define KV_TEXTS_TFormOptionsStrings(TEXT, BUILT, LIST, ITEM) \
  TEXT(Caption, "Options") \
  TEXT(TabSheet1, "General") \
  TEXT(GroupBox8, "Language") \
  TEXT(Label13, "Please select a language") \
  TEXT(TranslatedBy, "Translated by:") \
  TEXT(Translators, "the {ProductTitle} team") \
  TEXT(GroupBox1, "Log") \
  TEXT(Label1, "Retention period in days before log files are deleted. 0 means, log files will never be deleted.") \
  TEXT(Button4, "Delete all logs") \
  TEXT(Label35, "Information about the amount of data to be logged while a profile is running.") \
  TEXT(GroupBox5, "Ignore the following drives") \
  TEXT(Label7, "No notification window is displayed for the removable media on the right when they are connected. By deleting an entry, the notification window will be displayed again.") \
  TEXT(Button3, "Delete checked items") \
  TEXT(CheckBox8, "Display notifications for new drives") \
  TEXT(TabSheet3, "Program options") \
  TEXT(GroupBox14, "Program start") \
  TEXT(CheckBox3, "Start this program when I log in") \
  TEXT(CheckBox4, "Start minimised") \
  TEXT(CheckBox32, "Start in silent mode") \
  TEXT(Label44, "Delay the program start") \
  TEXT(Label44After, "minute(s) after logging in") \
  TEXT(Label6, "Wait") \
  TEXT(Label6After, "minute(s) before running profiles after the program start") \
  TEXT(AdviceWord, "Advice:") \
  TEXT(KvHTMLLabel1, "This option only applies to automated profiles") \
  TEXT(GroupBox4, "Behaviour") \
  TEXT(CheckBox5, "Hide the system tray icon") \
  TEXT(CheckBox35, "Hide status overlay icon in the system tray") \
  TEXT(CheckBox36, "Hide status overlay icon in the taskbar") \
  TEXT(CheckBox6, "Minimise to tray on close") \
  TEXT(CheckBox1, "Confirm the exit of the program") \
  TEXT(CheckBox13, "Show splash screen on startup") \
  TEXT(CheckBox22, "Close message dialogues automatically after") \
  TEXT(CheckBox22After, "seconds") \
  TEXT(CheckBox23, "Show \"low memory\" warning if necessary") \
  TEXT(CheckBox25, "Start application with administrator privileges (not available: the program always runs with your own rights)") \
  TEXT(CheckBox31, "I/O cleanup when starting and stopping the program") \
  TEXT(TabSheet11, "Profile list") \
  TEXT(GroupBox17, "Profile list") \
  TEXT(Label50, "The profile list allows favorising profiles. A click on the \"star\" favors a profile. All favoured profiles are listed in a corresponding group. This group tab can be hidden. The favorites functionality can also be completely deactivated.") \
  TEXT(CheckBox33, "Show toggle switch to activate/deactivate profiles") \
  TEXT(CheckBox11, "Activate favorites function") \
  TEXT(CheckBox14, "Show favorites group tab") \
  TEXT(CheckBox20, "Show status icons of the profiles in the group tabs") \
  TEXT(CheckBox38, "Show additional information in group tabs") \
  TEXT(CheckBox34, "Enable recycle bin") \
  TEXT(Label21, "User-defined width of the profile group tabs:") \
  TEXT(Label46, "User-defined height of the profile group tabs:") \
  TEXT(Label55, "User-defined distance between profile group tabs:") \
  TEXT(PixelValue, "%d px") \
  TEXT(TabSheet7, "Theme") \
  TEXT(GroupBox12, "Icon sets") \
  TEXT(Label24, "There are different icon sets available from which you can choose to display the program in the way that is most convenient for you.") \
  TEXT(GroupBox18, "Dark mode") \
  TEXT(Label45, "You prefer a dark user interface? Activate the dark mode!") \
  TEXT(CheckBox37, "Activate dark mode") \
  TEXT(TabSheet2, "Performance") \
  TEXT(KvHTMLLabel2, "multithreading is only available for multi-core processors!") \
  TEXT(GroupBox9, "Multithreading") \
  TEXT(CheckBox12, "Use multithreading") \
  TEXT(Label14, "Multithreading can speed up the process. Too many threads can slow down the process.") \
  TEXT(Label15, "Max. no. of threads") \
  TEXT(Label16, "Use multithreading above") \
  TEXT(Label16After, "MB of processing volume") \
  TEXT(TabSheet4, "File processing") \
  TEXT(GroupBox6, "General options (profile independent)") \
  TEXT(CheckBox7, "Move deleted files to the trash") \
  TEXT(CheckBox9, "Show system tray notifications") \
  TEXT(Label30, "Temporary directory:") \
  LIST(ComboBox7, 2) \
  ITEM(ComboBox7, 0, "System temporary folder") \
  ITEM(ComboBox7, 1, "Subdirectory in {ProductTitle} directory") \
  TEXT(KvHTMLLabel3, "visualisation is not available in silent mode!") \
  TEXT(GroupBox3, "Progress visualisation") \
  TEXT(CheckBox2, "Show progress") \
  TEXT(Label5, "If you enable this option a progress bar will be displayed during the process in the main window. Disabling this option may speed up the process.") \
  TEXT(Label27, "Select progress display mode:") \
  LIST(ComboBox6, 4) \
  ITEM(ComboBox6, 0, "Show the progress only in the main window") \
  ITEM(ComboBox6, 1, "Show the progress inside the profile list") \
  ITEM(ComboBox6, 2, "Show the progress in a dialogue with additional detailed information") \
  ITEM(ComboBox6, 3, "Show the progress in the system tray if the program is minimised") \
  TEXT(CheckBox24, "Open dialogue expanded initially") \
  TEXT(Label28, "No options available for this mode ") \
  TEXT(TabSheet8, "Number/date format") \
  TEXT(GroupBox13, "Numbers, date and time formats") \
  TEXT(Label22, "Specify the format in which numbers, date and time should be displayed in different places. The format chosen below is also used for log files.") \
  TEXT(RadioButton1, "ISO") \
  TEXT(RadioButton2, "EU") \
  TEXT(RadioButton3, "US") \
  TEXT(RadioButton4, "System") \
  TEXT(TabSheet10, "Summer/winter time") \
  TEXT(GroupBox16, "Ignore time difference") \
  TEXT(Label19, "Specify the time in hours, minutes and seconds that a source file must be older than a target file so that it will not be copied. Helpful in summer and winter time shifts. Entering 0 disables this option.") \
  TEXT(Label25, "Comparing method:") \
  TEXT(TabSheet5, "Log by e-mail") \
  TEXT(GroupBox2, "Send profile log by e-mail") \
  TEXT(StaticText1, "Profile logs created after a profile run can be sent automatically by e-mail as an attachment. If several profiles are run consecutively, only one e-mail with all profile logs is sent.") \
  TEXT(CheckBox10, "Enable e-mail notifications") \
  TEXT(KvHTMLLabel6, "Click to open SMTP settings") \
  TEXT(ErrorWord, "Error:") \
  TEXT(KvHTMLLabel7, "{SendMailProgram} is not installed. Please update {ProductTitle}.") \
  TEXT(TabSheet6, "Update") \
  TEXT(GroupBox10, "Auto update options") \
  TEXT(Label20, "{ProductTitle} can automatically search for updates in the background from time to time and you must not do anything. Just enter the desired search interval and let {ProductTitle} search for updates.") \
  TEXT(CheckBox17, "Search for updates at program startup (every") \
  TEXT(CheckBox17After, "day(s))") \
  TEXT(CheckBox21, "Confirm download of the updates") \
  TEXT(GroupBox11, "Other options") \
  TEXT(CheckBox19, "Silent update") \
  TEXT(Label23, "If the silent update option is enabled, you do not have to confirm the updates to install and no further informations regarding the updates are displayed. This option overrides the option ") \
  TEXT(Label2, "You can choose whether program updates should download updated files in a 32 bit architecture or 64 bit architecture.") \
  TEXT(Label26, "In total, you can choose from two update channels. The stable channel provides updates that have been released for daily use. The preview channel is for all curious people who want to know what's coming soon.") \
  TEXT(TabSheet9, "Reset dialogues") \
  TEXT(GroupBox15, "Reset dialogues") \
  TEXT(Label17, "Some dialogues offer the option of not displaying them after confirmation in the future. Here you have the option to reset this behavior for all dialogs.") \
  TEXT(CheckBox26, "Show \"Confirm Silent mode\" dialogue") \
  TEXT(CheckBox27, "Show \"Confirm Restart\" dialogue") \
  TEXT(CheckBox28, "Show \"Confirm Unsaved profile changes\" dialogue") \
  TEXT(CheckBox29, "Show \"Confirm Many files need to be displayed in profile preview\" dialogue") \
  TEXT(CheckBox30, "Show \"Program not closed correctly\" dialogue") \
  TEXT(KvLabel2, "Reset all settings to default") \
  TEXT(Button1, "OK") \
  TEXT(Button2, "Cancel") \
  TEXT(DeleteAllLogs, "Do you really want to delete all log files?") \
  TEXT(ResetAllQuestion, "Do you want to reset the settings of all pages to their defaults? The pages show the defaults at once; they are stored when you press OK.") \
  TEXT(CustomIconPackHint, "Put your own pictures into the folder %s, or into %s beside the program: one PNG file per picture, named like the picture it replaces, in the subfolder Main, program-settings, profile-settings or tray-windows. A picture in the first folder is used before one in the second.")
// clang-format on

struct TFormOptionsStrings {
  // The macro is given nothing but the record's name, so that name is the only link to the table
  // KV_TEXTS_TFormOptionsStrings above. Rename the struct, the table and the fill line in
  // options_form_strings.cpp together. In the table, the count in a LIST line agrees with the ITEM
  // lines after it, which are numbered from 0: ComboBox6 is declared with 4 and has the items 0 to
  // 3, so a fifth choice takes the count 5 and an ITEM with the number 4. The number ties a
  // caption to its choice, so renumbering gives a choice another one's words.
  KV_TEXT_RECORD(TFormOptionsStrings)
};
// Some fields need more from the caller before they can be shown. CheckBox17 opens a bracket that
// CheckBox17After closes: with 7 in the edit the row reads "(every 7 day(s))", so the two are
// changed as a pair. PixelValue takes one whole number, 24 giving "24 px". CustomIconPackHint
// takes two folders, and their order matters, because its last sentence says that the first
// folder's pictures are used before the second's. Label23 stops in the middle of its sentence, and
// its closing blank separates it from the option name that has to follow.
inline std::shared_ptr<const TFormOptionsStrings> FormOptionsStrings() {
  // The shared pointer is handed out by value, so a caller owns a share of the record and the
  // record lives at least as long as that share. A reference to a field does not extend its life:
  // code that keeps such a reference also keeps the pointer, or copies the text. The record is
  // const through this pointer, so a window that wants to change a caption, for example by putting
  // a number into PixelValue, works on its own copy and leaves the words other holders of the
  // record read as they are.
  return TTextRecordHolder<TFormOptionsStrings>::Current();
}
