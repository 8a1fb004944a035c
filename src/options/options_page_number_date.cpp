// The options' number and date page: the four format presets, each with a
// date, a number and a size written in it.
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace OptionsParts;

namespace {

// The samples are "Label31" to "Label43" in preset order, without "Label35",
// the log level note of the general page.
QByteArray SampleName(int Preset, int Sample) {
  int number = 31 + Preset * 3 + Sample;
  if (number >= 35)
    ++number;
  return "Label" + QByteArray::number(number);
}

} // namespace

QWidget *TOptionsNumberDatePage::Build() {
  Page = OptionsParts::Page("TabSheet8");
  GroupBox13 = Group(Page, "GroupBox13");
  Box(GroupBox13)->addWidget(Label22 = Text(GroupBox13, "Label22"));
  auto *grid = new QGridLayout;
  for (int preset = 0; preset < 4; ++preset) {
    const QByteArray radio = "RadioButton" + QByteArray::number(preset + 1);
    Presets[preset] = Named<QRadioButton>(GroupBox13, radio.constData());
    grid->addWidget(Presets[preset], preset, 0);
    for (int sample = 0; sample < 3; ++sample) {
      Samples[preset][sample] = Word(GroupBox13, SampleName(preset, sample).constData());
      grid->addWidget(Samples[preset][sample], preset, sample + 1);
    }
  }
  grid->setColumnStretch(4, 1);
  Box(GroupBox13)->addLayout(grid);
  Box(Page)->addWidget(GroupBox13);
  return Page;
}

void TOptionsNumberDatePage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet8);
  GroupBox13->setTitle(t->GroupBox13);
  Label22->setText(t->Label22);
  const QString captions[] = {t->RadioButton1, t->RadioButton2, t->RadioButton3, t->RadioButton4};
  for (int preset = 0; preset < 4; ++preset)
    Presets[preset]->setText(captions[preset]);
}
