// The options' profile list page: the list's looks and the group tabs'
// width, height and spacing.
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_bindings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

using namespace OptionsParts;

// Build fills a single group with a text, six check boxes and three sliders, using local tables
// that tie each member to its object name. ApplyCaptions sets the texts afterwards and needs the
// controls Build made. It leaves the sliders' value labels alone, as they show a number and not a
// translated text.
QWidget *TOptionsProfileListPage::Build() {
  Page = OptionsParts::Page("TabSheet11");
  GroupBox17 = Group(Page, "GroupBox17");
  Box(GroupBox17)->addWidget(Label50 = Text(GroupBox17, "Label50"));
  // The entries hold the addresses of the members, which are still null here, so that the loop can
  // store each new check box through them. Their order is the order on the page.
  const std::pair<QCheckBox **, const char *> checks[] = {
      {&CheckBox33, "CheckBox33"}, {&CheckBox11, "CheckBox11"}, {&CheckBox14, "CheckBox14"},
      {&CheckBox20, "CheckBox20"}, {&CheckBox38, "CheckBox38"}, {&CheckBox34, "CheckBox34"}};
  for (const auto &[check, name] : checks)
    Box(GroupBox17)->addWidget(*check = Named<QCheckBox>(GroupBox17, name));
  // One entry describes a whole slider: its caption, the slider, its value label and its maximum.
  // The names must equal the members' names, as the controls are looked up by them elsewhere.
  const struct {
    QLabel **Caption;
    const char *CaptionName;
    QSlider **Slider;
    const char *SliderName;
    QLabel **Value;
    const char *ValueName;
    int Maximum;
  } sliders[] = {
      {&Label21, "Label21", &TrackBar2, "TrackBar2", &Label51, "Label51", GroupTabWidthSliderMax},
      {&Label46, "Label46", &TrackBar3, "TrackBar3", &Label54, "Label54", GroupTabHeightSliderMax},
      {&Label55, "Label55", &TrackBar4, "TrackBar4", &Label56, "Label56",
       GroupTabSpacingSliderMax}};
  for (const auto &s : sliders) {
    Box(GroupBox17)->addWidget(*s.Caption = Word(GroupBox17, s.CaptionName));
    QSlider *slider = *s.Slider = Named<QSlider>(GroupBox17, s.SliderName);
    (*s.Caption)->setBuddy(slider);
    // A QSlider is vertical unless told otherwise.
    slider->setOrientation(Qt::Horizontal);
    // Without this the slider would keep Qt's default range of 0 to 99, whatever the maximum in
    // the table.
    slider->setRange(0, s.Maximum);
    // The row is made without a parent; addLayout below hands it to the group's layout, which then
    // owns it.
    auto *row = new QHBoxLayout;
    row->addWidget(slider, 1);
    QLabel *value = *s.Value = Word(GroupBox17, s.ValueName);
    // The slider takes the spare width of the row, so a value label that grew with its text would
    // make the slider change length while it is dragged. Up to 60 pixels of text it stays still.
    value->setMinimumWidth(60);
    row->addWidget(value);
    Box(GroupBox17)->addLayout(row);
  }
  Box(Page)->addWidget(GroupBox17);
  return Page;
}

void TOptionsProfileListPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet11);
  GroupBox17->setTitle(t->GroupBox17);
  Label50->setText(t->Label50);
  // The controls exist by now, so this table holds the pointers themselves. A check box added to
  // Build's table needs an entry here too, or it stays without a text.
  const std::pair<QCheckBox *, QString> checks[] = {
      {CheckBox33, t->CheckBox33}, {CheckBox11, t->CheckBox11}, {CheckBox14, t->CheckBox14},
      {CheckBox20, t->CheckBox20}, {CheckBox38, t->CheckBox38}, {CheckBox34, t->CheckBox34}};
  for (const auto &[check, caption] : checks)
    check->setText(caption);
  Label21->setText(t->Label21);
  Label46->setText(t->Label46);
  Label55->setText(t->Label55);
}
