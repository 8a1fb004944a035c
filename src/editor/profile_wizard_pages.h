// The profile wizard's pages as typed members: one struct per page with
// every control of the page, each named after its control's object name,
// which the control-to-property table, the caption texts, the introduction
// tour and the tests use. Each page is built and captioned in a file of its
// own (profile_wizard_page_*.cpp); the wizard window (profile_settings_wizard)
// holds them in TProfileWizardControls and works on these members only.
#pragma once

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTimeEdit;
class QToolButton;
class QWidget;
class TCaseImage;
class TKvHTMLLabel;
class TKvLabel;
class TTextFader;

// Step 1: the setup type and the presets.
struct TWizardWelcomePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox4 = nullptr;
  QLabel *Label1 = nullptr;
  QWidget *SetupPanel = nullptr;
  QRadioButton *RadioButton1 = nullptr; // express setup (Tag 0)
  QLabel *Label3 = nullptr;
  QRadioButton *RadioButton2 = nullptr; // custom setup (Tag 1)
  QLabel *Label5 = nullptr;
  QLabel *Label2 = nullptr;
  QWidget *PresetPanel = nullptr;
  QRadioButton *RadioButton5 = nullptr; // no preset
  QRadioButton *RadioButton6 = nullptr; // save as a preset named in Edit15
  QLineEdit *Edit15 = nullptr;
  QRadioButton *RadioButton7 = nullptr; // load the preset chosen in ComboBox5
  QComboBox *ComboBox5 = nullptr;
  TKvHTMLLabel *KvHTMLLabel3 = nullptr; // deletes the loaded preset
  TTextFader *TextFader1 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Steps 2 and 3: the source and the destination, each with its volume name.
struct TWizardSourcePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox5 = nullptr;
  QLabel *Label9 = nullptr;
  QLabel *Label10 = nullptr;
  QLineEdit *Edit1 = nullptr;
  QPushButton *Button4 = nullptr;
  QLabel *SourceNote = nullptr;
  TKvLabel *KvLabel1 = nullptr;
  QCheckBox *CheckBox17 = nullptr;
  QCheckBox *CheckBox19 = nullptr; // transfer the source structure
  QLabel *Label47 = nullptr;
  QCheckBox *CheckBox16 = nullptr; // append the whole source path
  QLabel *Label48 = nullptr;
  QWidget *Panel1 = nullptr;
  QCheckBox *CheckBox3 = nullptr;
  QLineEdit *Edit9 = nullptr;
  TCaseImage *Image1 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

struct TWizardDestinationPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox6 = nullptr;
  QLabel *Label11 = nullptr;
  QLabel *Label12 = nullptr;
  QLineEdit *Edit2 = nullptr; // the source, read-only
  QLabel *Label13 = nullptr;
  QLineEdit *Edit3 = nullptr;
  QPushButton *Button5 = nullptr;
  QLabel *DestinationNote = nullptr;
  TKvLabel *KvLabel2 = nullptr;
  QWidget *Panel2 = nullptr;
  QCheckBox *CheckBox4 = nullptr;
  QLineEdit *Edit10 = nullptr;
  TCaseImage *Image2 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 4: every file, or the files chosen on each side.
struct TWizardSelectDataPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox7 = nullptr;
  QGroupBox *GroupBox13 = nullptr;
  QRadioButton *RadioButton3 = nullptr;
  QRadioButton *RadioButton4 = nullptr;
  QWidget *GroupBox13Kinds = nullptr;
  QRadioButton *RadioButton10 = nullptr;
  QRadioButton *RadioButton11 = nullptr;
  QPushButton *Button8 = nullptr;
  QGroupBox *GroupBox14 = nullptr;
  QRadioButton *RadioButton8 = nullptr;
  QRadioButton *RadioButton9 = nullptr;
  QWidget *GroupBox14Kinds = nullptr;
  QRadioButton *RadioButton12 = nullptr;
  QRadioButton *RadioButton13 = nullptr;
  QPushButton *Button9 = nullptr;
  TKvHTMLLabel *KvHTMLLabel1 = nullptr;
  TKvHTMLLabel *KvHTMLLabel5 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 5: how files are compared.
struct TWizardComparisonPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox8 = nullptr;
  QLabel *Label7 = nullptr;
  QComboBox *ComboBox4 = nullptr;
  QLabel *Label45 = nullptr;
  QLabel *Label4 = nullptr;
  QComboBox *ComboBox7 = nullptr;
  QComboBox *ComboBox6 = nullptr;
  QCheckBox *CheckBox25 = nullptr;
  QCheckBox *CheckBox27 = nullptr;
  QCheckBox *CheckBox28 = nullptr;
  QLabel *StaticText5 = nullptr;
  QCheckBox *CheckBox5 = nullptr;
  TKvHTMLLabel *KvHTMLLabel2 = nullptr;
  QLabel *Label31 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 6: when the profile runs.
struct TWizardIntervalPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox1 = nullptr;
  QComboBox *ComboBox1 = nullptr;
  // One page per interval mode.
  QStackedWidget *Notebook1 = nullptr;
  QLabel *Label14 = nullptr;
  QLabel *Label15 = nullptr;
  QLabel *Label16 = nullptr;
  QLabel *Label17 = nullptr;
  QLineEdit *Edit4 = nullptr;
  QLabel *Label18 = nullptr;
  QLabel *Label19 = nullptr;
  QLineEdit *Edit5 = nullptr;
  QLabel *Label20 = nullptr;
  // The once-a-day time's row.
  QWidget *Panel3 = nullptr;
  QLabel *Label21 = nullptr;
  QLabel *Label22 = nullptr;
  QLabel *Label23 = nullptr;
  QLineEdit *Edit6 = nullptr;
  // The every-some-days time's row.
  QWidget *Panel4 = nullptr;
  QCheckBox *CheckBox23 = nullptr;
  QLabel *Label24 = nullptr;
  QLabel *Label25 = nullptr;
  QLabel *Label36 = nullptr;
  // The forced run's days, hours, minutes and seconds.
  std::array<QLabel *, 4> ForceUnits = {};    // Label40 .. Label43
  std::array<QComboBox *, 4> ForceLists = {}; // ComboBox8 .. ComboBox11
  QLabel *Label8 = nullptr;
  QLineEdit *Edit11 = nullptr;
  // The time of day, in whichever row the interval mode shows it.
  QTimeEdit *DateTimePicker6 = nullptr;
  QWidget *Panel5 = nullptr;
  QCheckBox *CheckBox1 = nullptr;
  QDateTimeEdit *DateTimePicker1 = nullptr;
  QLabel *Label51 = nullptr;
  QComboBox *ComboBox12 = nullptr;
  QGroupBox *GroupBox2 = nullptr;
  QCheckBox *CheckBox6 = nullptr;
  QCheckBox *CheckBox7 = nullptr;
  QGroupBox *GroupBox3 = nullptr;
  // Monday to Sunday (CheckBox8 .. CheckBox14, Tag 0 .. 6).
  std::array<QCheckBox *, 7> Days = {};
  QLabel *Label34 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 7: the copy mode, the file list instead of a run, the archive.
struct TWizardModePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox9 = nullptr;
  QComboBox *ComboBox2 = nullptr;
  QLabel *Label49 = nullptr;
  QWidget *Panel6 = nullptr;
  QCheckBox *CheckBox22 = nullptr;
  QLineEdit *Edit13 = nullptr;
  QPushButton *Button6 = nullptr;
  TKvHTMLLabel *KvHTMLLabel4 = nullptr;
  QWidget *Panel7 = nullptr;
  QLabel *Label6 = nullptr;
  QPushButton *Button12 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 8: the backup folder of older versions and the advanced settings.
struct TWizardOtherOptionsPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox10 = nullptr;
  QWidget *Panel8 = nullptr;
  QLabel *Label26 = nullptr;
  QLineEdit *Edit16 = nullptr;
  QLabel *Label26Tail = nullptr;
  QLabel *Label27 = nullptr;
  QLineEdit *Edit7 = nullptr;
  QPushButton *Button13 = nullptr;
  QWidget *Panel9 = nullptr;
  QCheckBox *CheckBox18 = nullptr;
  QLineEdit *Edit12 = nullptr;
  TCaseImage *Image3 = nullptr;
  QLabel *Label32 = nullptr;
  QLineEdit *Edit17 = nullptr;
  TKvLabel *KvLabel3 = nullptr;
  QLabel *Label33 = nullptr;
  QLabel *Label39 = nullptr;
  QLabel *Label46 = nullptr;
  QPushButton *Button7 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 9: the snapshot of the source.
struct TWizardShadowCopiesPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox12 = nullptr;
  QLabel *StaticText1 = nullptr;
  QLabel *StaticText2 = nullptr;
  QLabel *StaticText3 = nullptr;
  QLabel *StaticText4 = nullptr;
  QCheckBox *CheckBox26 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// Step 10: the name, group, priority and the last options.
struct TWizardCompletionPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox11 = nullptr;
  QLabel *Label28 = nullptr;
  QLineEdit *Edit8 = nullptr;
  QLabel *Label35 = nullptr;
  QLabel *Label29 = nullptr;
  QComboBox *ComboBox3 = nullptr;
  QLabel *Label30 = nullptr;
  QLineEdit *Edit14 = nullptr;
  QLabel *Label52 = nullptr;
  QComboBox *ComboBox13 = nullptr;
  QCheckBox *CheckBox20 = nullptr;
  QCheckBox *CheckBox15 = nullptr;
  QCheckBox *CheckBox21 = nullptr;
  QCheckBox *CheckBox2 = nullptr;
  QCheckBox *CheckBox24 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// The names of the help entries after "Open help": one per page group with a
// help page, in the order of the pages.
inline constexpr const char *WizardHelpItemNames[] = {
    "HelpOpenSetup",    "HelpOpenSourceDest", "HelpOpenFilesSelect",     "HelpOpenFilesCompare",
    "HelpOpenInterval", "HelpOpenMode",       "HelpOpenAdvancedOptions", "HelpOpenFinish"};

// The row under the pages: help with its menu, Back, Forward, Save, Cancel.
struct TWizardNavigation {
  QWidget *NavigationPanel = nullptr;
  QToolButton *Button11 = nullptr;
  QMenu *PopupMenu1 = nullptr;
  // Open help (Tag 0), then one entry per page group with a help page
  // (Tags 1 on).
  QAction *HelpOpen = nullptr;
  std::array<QAction *, std::size(WizardHelpItemNames)> HelpItems = {};
  QPushButton *Button1 = nullptr;  // Back
  QPushButton *Button2 = nullptr;  // Forward
  QPushButton *Button10 = nullptr; // Save
  QPushButton *Button3 = nullptr;  // Cancel
  QWidget *Build(QWidget *Window);
  void ApplyCaptions();
};

struct TProfileWizardControls {
  TWizardWelcomePage Welcome;
  TWizardSourcePage Source;
  TWizardDestinationPage Destination;
  TWizardSelectDataPage SelectData;
  TWizardComparisonPage Comparison;
  TWizardIntervalPage Interval;
  TWizardModePage Mode;
  TWizardOtherOptionsPage OtherOptions;
  TWizardShadowCopiesPage ShadowCopies;
  TWizardCompletionPage Completion;
  TWizardNavigation Navigation;
};
