// The wizard's sixth step: the interval mode with one page of its settings
// per mode, the time of day, the earliest start, the profile to run after,
// the runs at the program's start and end, and the excluded week days.
#include "editor/editor_controls.h"
#include "editor/profile_wizard_page_parts.h"
#include "editor/profile_wizard_pages.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/profile_settings_strings.h"
#include "shared/gui/accessible_names.h"
#include "shared/strings_utils.h"
#include "ui/calendar_names.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace ProfileWizardParts;

namespace {

// An edit for a whole number of up to five digits. The pattern also accepts no digits at all, so a
// reader of the field must cope with an empty text as well as with 0 to 99999. The validator
// checks what is typed, not what code puts in with setText. It is a child of the edit and is
// deleted with it.
QLineEdit *NumberEdit(QWidget *Parent, const char *Name) {
  auto *edit = Named<QLineEdit>(Parent, Name);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), edit));
  edit->setMaximumWidth(80);
  return edit;
}

} // namespace

// Builds the interval page from the top down: the mode list, the stack with the settings of the
// modes, the earliest start, the profile to run after, and the two group boxes at the bottom. The
// stack's pages get their index from the order in which they are added: 0 manual, 1 minutes, 2
// hours, 3 once a day, 4 days, 5 when files change. Moving a block below would renumber them.
// ApplyCaptions relies on the pointers stored here and must run afterwards.
QWidget *TWizardIntervalPage::Build() {
  Page = new QWidget;
  QVBoxLayout *l = nullptr;
  GroupBox1 = MainGroup(Page, "GroupBox1", l);
  ComboBox1 = Add(l, Named<QComboBox>(Page, "ComboBox1"));
  Notebook1 = Named<QStackedWidget>(Page, "Notebook1");
  // Appends an empty page to the stack and hands back both the page and its layout, the layout
  // through the reference.
  const auto notebookPage = [this](QVBoxLayout *&Layout) {
    auto *p = new QWidget(Notebook1);
    Layout = new QVBoxLayout(p);
    Notebook1->addWidget(p);
    return p;
  };
  // Manual.
  QVBoxLayout *pl = nullptr;
  // p and pl stand for the page under construction. Each new page points them elsewhere, so a page
  // has to be finished before the next one is started.
  QWidget *p = notebookPage(pl);
  Label14 = Add(pl, NamedLabel(p, "Label14"));
  Label15 = Add(pl, NamedLabel(p, "Label15"));
  pl->addStretch(1);
  // The pages of an interval in minutes, hours or days: a heading, then a
  // caption with its number.
  const auto numberPage = [&](const char *Head, QLabel *&HeadLabel, const char *Caption,
                              QLabel *&CaptionLabel, const char *EditName, QLineEdit *&Edit) {
    // p and pl are captured by reference, so after the call they still point at this page. That
    // lets the caller add more below the number, as the days page does with Panel4, and it is why
    // the closing stretch is left to the caller.
    p = notebookPage(pl);
    HeadLabel = Add(pl, NamedLabel(p, Head));
    QHBoxLayout *r = Row(pl);
    CaptionLabel = Add(r, NamedLabel(p, Caption));
    Edit = Add(r, NumberEdit(p, EditName));
    r->addStretch(1);
  };
  numberPage("Label16", Label16, "Label17", Label17, "Edit4", Edit4);
  pl->addStretch(1);
  numberPage("Label18", Label18, "Label19", Label19, "Edit5", Edit5);
  pl->addStretch(1);
  // Once a day.
  p = notebookPage(pl);
  Label20 = Add(pl, NamedLabel(p, "Label20"));
  Panel3 = Named<QWidget>(p, "Panel3");
  // The row is kept in a variable because its time edit is made further down and joins it there.
  auto *onceRow = new QHBoxLayout(Panel3);
  onceRow->setContentsMargins(0, 0, 0, 0);
  Label21 = Add(onceRow, NamedLabel(Panel3, "Label21"));
  pl->addWidget(Panel3);
  pl->addStretch(1);
  numberPage("Label22", Label22, "Label23", Label23, "Edit6", Edit6);
  // Still on the days page, which the call above left in p.
  Panel4 = Named<QWidget>(p, "Panel4");
  auto *daysRow = new QHBoxLayout(Panel4);
  daysRow->setContentsMargins(0, 0, 0, 0);
  CheckBox23 = Add(daysRow, Named<QCheckBox>(Panel4, "CheckBox23"));
  pl->addWidget(Panel4);
  pl->addStretch(1);
  // When files change.
  p = notebookPage(pl);
  Label24 = Add(pl, NamedLabel(p, "Label24"));
  Label25 = Add(pl, NamedLabel(p, "Label25"));
  Label36 = Add(pl, NamedLabel(p, "Label36"));
  QHBoxLayout *r = Row(pl);
  // units, lists and counts run in parallel: days, hours, minutes, seconds. ApplyCaptions words
  // them in the same order through unitWords.
  const char *units[] = {"Label40", "Label41", "Label42", "Label43"};
  const char *lists[] = {"ComboBox8", "ComboBox9", "ComboBox10", "ComboBox11"};
  const int counts[] = {30, 24, 60, 60};
  for (int i = 0; i < 4; ++i) {
    ForceUnits[i] = NamedLabel(p, units[i]);
    r->addWidget(ForceUnits[i]);
    QComboBox *list = ForceLists[i] = Named<QComboBox>(p, lists[i]);
    // The blank first entry stands for no number and makes the index equal to the number: in the
    // hours list "5" is at index 5, and the list has 25 entries, blank to 24.
    list->addItem(QString());
    for (int n = 1; n <= counts[i]; ++n)
      list->addItem(QString::number(n));
    // A stored forced-run time beyond the list's days still shows.
    list->setProperty("AddMissingItems", true);
    r->addWidget(list);
  }
  r->addStretch(1);
  r = Row(pl);
  Label8 = Add(r, NamedLabel(p, "Label8"));
  Edit11 = Add(r, NumberEdit(p, "Edit11"));
  r->addStretch(1);
  pl->addStretch(1);
  l->addWidget(Notebook1);

  // Created under Page, but adding it to onceRow makes it a child of Panel3, since that layout
  // belongs to Panel3. The days page has no time edit of its own here, just the check box in
  // Panel4.
  DateTimePicker6 = Named<QTimeEdit>(Page, "DateTimePicker6");
  DateTimePicker6->setDisplayFormat(QStringLiteral("HH:mm"));
  onceRow->addWidget(DateTimePicker6);
  // This stretch has to follow the time edit; added earlier, it would push the edit away from its
  // caption.
  onceRow->addStretch(1);

  Panel5 = Named<QWidget>(Page, "Panel5");
  auto *dr = new QHBoxLayout(Panel5);
  dr->setContentsMargins(0, 0, 0, 0);
  CheckBox1 = Add(dr, Named<QCheckBox>(Panel5, "CheckBox1"));
  DateTimePicker1 = Named<QDateTimeEdit>(Panel5, "DateTimePicker1");
  DateTimePicker1->setCalendarPopup(true);
  DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
  dr->addWidget(DateTimePicker1);
  dr->addStretch(1);
  l->addWidget(Panel5);

  Label51 = Add(l, NamedLabel(Page, "Label51"));
  ComboBox12 = Add(l, Named<QComboBox>(Page, "ComboBox12"));
  QHBoxLayout *groups = Row(l);
  GroupBox2 = Named<QGroupBox>(Page, "GroupBox2");
  auto *sl = new QVBoxLayout(GroupBox2);
  CheckBox6 = Add(sl, Named<QCheckBox>(GroupBox2, "CheckBox6"));
  CheckBox7 = Add(sl, Named<QCheckBox>(GroupBox2, "CheckBox7"));
  sl->addStretch(1);
  groups->addWidget(GroupBox2);
  GroupBox3 = Named<QGroupBox>(Page, "GroupBox3");
  auto *dl = new QGridLayout(GroupBox3);
  const char *dayChecks[] = {"CheckBox8",  "CheckBox9",  "CheckBox10", "CheckBox11",
                             "CheckBox12", "CheckBox13", "CheckBox14"};
  // Index 0 is Monday and 6 is Sunday, and the Tag property carries that index. The day names in
  // the table start with Sunday, so ApplyCaptions takes name (i + 1) % 7: Monday reads entry 1,
  // Sunday wraps round to entry 0.
  for (int i = 0; i < 7; ++i) {
    Days[i] = Named<QCheckBox>(GroupBox3, dayChecks[i]);
    Days[i]->setProperty("Tag", i);
    // Fills downwards, four to a column: days 0 to 3 go in the first column and 4 to 6 in the
    // second. Day 5, for example, lands in row 1, column 1.
    dl->addWidget(Days[i], i % 4, i / 4);
  }
  Label34 = NoteLabel(QStringLiteral("Label34"), GroupBox3);
  // Row 4 is the first row below the longer column; the note spans both columns.
  dl->addWidget(Label34, 4, 0, 1, 2);
  groups->addWidget(GroupBox3, 1);
  l->addStretch(1);
  return Page;
}

void TWizardIntervalPage::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  const auto tables = GeneralTables();
  // Makes a caption from an entry of TimeUnitWords: the word with a capital first letter, then the
  // colon in the language's own spacing.
  const auto unit = [&](int Word) {
    return TStringsUtils::UpperFirstChar(tables->TimeUnitWords[Word]) + g->SpaceColon;
  };
  SetControlCaption(Page, t->TabSheet4);
  GroupBox1->setTitle(t->GroupBox1);
  Label14->setText(t->Label14);
  Label15->setText(t->Label15);
  Label16->setText(t->Label16);
  Label17->setText(unit(4));
  CheckBox1->setText(t->CheckBox1);
  // The minutes and hours pages share one heading text, so Label18 takes the string of Label16;
  // just the unit below differs.
  Label18->setText(t->Label16);
  Label19->setText(unit(6));
  Label20->setText(t->Label20);
  Label21->setText(t->Label21);
  Label22->setText(t->Label22);
  Label23->setText(g->Days + g->SpaceColon);
  // The check box on the days page introduces the same time of day as Label21 does on the
  // once-a-day page, hence the same words.
  CheckBox23->setText(t->Label21);
  Label24->setText(t->Label24);
  Label25->setText(t->Label25);
  Label36->setText(t->Label36);
  // Days, hours, minutes, seconds.
  const int unitWords[] = {8, 6, 4, 2};
  for (int i = 0; i < 4; ++i)
    ForceUnits[i]->setText(unit(unitWords[i]));
  Label8->setText(t->Label8);
  Label51->setText(t->Label51);
  GroupBox2->setTitle(t->GroupBox2);
  CheckBox6->setText(t->CheckBox6);
  CheckBox7->setText(t->CheckBox7);
  GroupBox3->setTitle(t->GroupBox3);
  Label34->setText(t->Label34);
  // Monday first.
  for (int i = 0; i < 7; ++i)
    Days[i]->setText(tables->LongDayNames[(i + 1) % 7]);
  RefillKeepingChoice(
      ComboBox1, QStringList(tables->IntervalModeNames.begin(), tables->IntervalModeNames.end()));
  // The interval list is the page's own choice, under its heading; the
  // other fields are named by the words that introduce them (the time of
  // day moves between two pages and is named by the same word on both).
  ComboBox1->setAccessibleName(t->GroupBox1);
  NameByCaption(Edit4, Label17);
  NameByCaption(Edit5, Label19);
  NameByCaption(Edit6, Label23);
  NameByCaption(DateTimePicker6, Label21);
  // Each list is named by the unit label in front of it, so the four are told apart by their
  // units.
  for (int i = 0; i < 4; ++i)
    NameByCaption(ForceLists[i], ForceUnits[i]);
  NameByCaption(Edit11, Label8);
  NameByCaption(DateTimePicker1, CheckBox1);
  NameCalendarParts(DateTimePicker1);
  NameByCaption(ComboBox12, Label51);
}
