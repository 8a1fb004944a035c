// The options window's pages as typed members: one struct per page with
// every control of the page, each named after its control's object name,
// which the options table (options_bindings.h), the tests and the help menu
// use. Each page is built and captioned in a file of its own
// (options_page_*.cpp); the window (options_form.h) holds them in
// TOptionsControls.
#pragma once

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QWidget;
class TKvHTMLLabel;

// The language, the log and the drives not to ask about.
struct TOptionsGeneralPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox8 = nullptr;
  QLabel *Label13 = nullptr;
  QComboBox *ComboBox2 = nullptr; // the languages
  TKvHTMLLabel *KvHTMLLabel4 = nullptr;
  QGroupBox *GroupBox1 = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *Label29 = nullptr;
  QLineEdit *Edit1 = nullptr;
  QPushButton *Button4 = nullptr; // deletes every run log
  QLabel *Label35 = nullptr;
  QComboBox *ComboBox4 = nullptr; // the log kinds
  QGroupBox *GroupBox5 = nullptr;
  QLabel *Label7 = nullptr;
  QListWidget *CheckListBox1 = nullptr;
  QCheckBox *CheckBox8 = nullptr;
  QPushButton *Button3 = nullptr; // deletes the ticked drives
  QWidget *Build();
  void ApplyCaptions();
};

// The program's start and its behaviour.
struct TOptionsProgramPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox14 = nullptr;
  QCheckBox *CheckBox3 = nullptr;
  QCheckBox *CheckBox4 = nullptr;
  QCheckBox *CheckBox32 = nullptr;
  QLabel *Label44 = nullptr;
  QLineEdit *Edit11 = nullptr;
  QLabel *Label44After = nullptr;
  QLabel *Label6 = nullptr;
  QLineEdit *Edit12 = nullptr;
  QLabel *Label6After = nullptr;
  TKvHTMLLabel *KvHTMLLabel1 = nullptr;
  QGroupBox *GroupBox4 = nullptr;
  QCheckBox *CheckBox5 = nullptr;
  QCheckBox *CheckBox35 = nullptr;
  QCheckBox *CheckBox36 = nullptr;
  QCheckBox *CheckBox6 = nullptr;
  QCheckBox *CheckBox1 = nullptr;
  QCheckBox *CheckBox13 = nullptr;
  QCheckBox *CheckBox22 = nullptr;
  QLineEdit *Edit10 = nullptr;
  QLabel *CheckBox22After = nullptr;
  QCheckBox *CheckBox23 = nullptr;
  QCheckBox *CheckBox25 = nullptr;
  QCheckBox *CheckBox31 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// The profile list and its group tabs' sizes.
struct TOptionsProfileListPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox17 = nullptr;
  QLabel *Label50 = nullptr;
  QCheckBox *CheckBox33 = nullptr;
  QCheckBox *CheckBox11 = nullptr;
  QCheckBox *CheckBox14 = nullptr;
  QCheckBox *CheckBox20 = nullptr;
  QCheckBox *CheckBox38 = nullptr;
  QCheckBox *CheckBox34 = nullptr;
  // The tab width, bar height and spacing: caption, slider, value shown.
  QLabel *Label21 = nullptr;
  QSlider *TrackBar2 = nullptr;
  QLabel *Label51 = nullptr;
  QLabel *Label46 = nullptr;
  QSlider *TrackBar3 = nullptr;
  QLabel *Label54 = nullptr;
  QLabel *Label55 = nullptr;
  QSlider *TrackBar4 = nullptr;
  QLabel *Label56 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// The icon pack and the dark theme.
struct TOptionsThemePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox12 = nullptr;
  QLabel *Label24 = nullptr;
  QComboBox *ComboBox12 = nullptr; // the icon packs
  QLabel *Label52 = nullptr;
  QLabel *Label53 = nullptr;
  TKvHTMLLabel *KvHTMLLabel5 = nullptr;
  TKvHTMLLabel *KvHTMLLabel8 = nullptr; // where the user's own pack lies
  QGroupBox *GroupBox18 = nullptr;
  QLabel *Label45 = nullptr;
  QCheckBox *CheckBox37 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsPerformancePage {
  QWidget *Page = nullptr;
  TKvHTMLLabel *KvHTMLLabel2 = nullptr;
  QGroupBox *GroupBox9 = nullptr;
  QCheckBox *CheckBox12 = nullptr;
  QLabel *Label14 = nullptr;
  QLabel *Label15 = nullptr;
  QLineEdit *Edit7 = nullptr;
  QLabel *Label16 = nullptr;
  QLineEdit *Edit8 = nullptr;
  QLabel *Label16After = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsFileProcessingPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox6 = nullptr;
  QCheckBox *CheckBox7 = nullptr;
  QCheckBox *CheckBox9 = nullptr;
  QLabel *Label30 = nullptr;
  QComboBox *ComboBox7 = nullptr;
  TKvHTMLLabel *KvHTMLLabel3 = nullptr;
  QGroupBox *GroupBox3 = nullptr;
  QCheckBox *CheckBox2 = nullptr;
  QLabel *Label5 = nullptr;
  QLabel *Label27 = nullptr;
  QComboBox *ComboBox6 = nullptr;
  QCheckBox *CheckBox24 = nullptr;
  QLabel *Label28 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

// The number and date formats: one row per preset, its button and the
// date, number and size written in it.
struct TOptionsNumberDatePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox13 = nullptr;
  QLabel *Label22 = nullptr;
  std::array<QRadioButton *, 4> Presets = {}; // RadioButton1 .. RadioButton4
  // Label31 to Label43 in preset order, without Label35 (a label of the
  // general page).
  std::array<std::array<QLabel *, 3>, 4> Samples = {};
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsTimeShiftPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox16 = nullptr;
  QLabel *Label19 = nullptr;
  QLabel *Label25 = nullptr;
  QComboBox *ComboBox1 = nullptr;
  QLabel *Label47 = nullptr;
  QComboBox *ComboBox9 = nullptr;
  QLabel *Label48 = nullptr;
  QComboBox *ComboBox10 = nullptr;
  QLabel *Label49 = nullptr;
  QComboBox *ComboBox11 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsMailPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox2 = nullptr;
  QLabel *StaticText1 = nullptr;
  QCheckBox *CheckBox10 = nullptr;
  TKvHTMLLabel *KvHTMLLabel6 = nullptr; // opens the mail sender
  TKvHTMLLabel *KvHTMLLabel7 = nullptr;
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsUpdatePage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox10 = nullptr;
  QLabel *Label20 = nullptr;
  QCheckBox *CheckBox17 = nullptr;
  QLineEdit *Edit9 = nullptr;
  QLabel *CheckBox17After = nullptr;
  QCheckBox *CheckBox21 = nullptr;
  QGroupBox *GroupBox11 = nullptr;
  QCheckBox *CheckBox19 = nullptr;
  QLabel *Label23 = nullptr;
  QLabel *Label2 = nullptr;
  QComboBox *ComboBox5 = nullptr;
  QComboBox *ComboBox8 = nullptr;
  QLabel *Label26 = nullptr;
  QWidget *Build();
  // A 32-bit system shows no architecture; its explanation keeps its text.
  void ApplyCaptions(bool Is64BitSystem);
};

struct TOptionsResetDialoguesPage {
  QWidget *Page = nullptr;
  QGroupBox *GroupBox15 = nullptr;
  QLabel *Label17 = nullptr;
  std::array<QCheckBox *, 5> Dialogues = {}; // CheckBox26 .. CheckBox30
  QWidget *Build();
  void ApplyCaptions();
};

struct TOptionsControls {
  TOptionsGeneralPage General;
  TOptionsProgramPage Program;
  TOptionsProfileListPage ProfileList;
  TOptionsThemePage Theme;
  TOptionsPerformancePage Performance;
  TOptionsFileProcessingPage FileProcessing;
  TOptionsNumberDatePage NumberDate;
  TOptionsTimeShiftPage TimeShift;
  TOptionsMailPage Mail;
  TOptionsUpdatePage Update;
  TOptionsResetDialoguesPage ResetDialogues;
};
