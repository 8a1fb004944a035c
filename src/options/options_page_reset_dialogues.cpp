// The options' page that shows the questions again that were told not to be
// shown.
#include "language/gui/translate_form.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

// Build makes one group with a text and five check boxes kept in an array, and ApplyCaptions,
// which must follow it, gives them their texts. The two methods agree only by index, so their
// lists must keep the same order.
QWidget *TOptionsResetDialoguesPage::Build() {
  Page = OptionsParts::Page("TabSheet9");
  GroupBox15 = Group(Page, "GroupBox15");
  Box(GroupBox15)->addWidget(Label17 = Text(GroupBox15, "Label17"));
  // Entry i names CheckBox(26 + i): 0 is CheckBox26 and 4 is CheckBox30. The loop's 5 must match
  // this list and the size of Dialogues.
  const char *names[] = {"CheckBox26", "CheckBox27", "CheckBox28", "CheckBox29", "CheckBox30"};
  for (int i = 0; i < 5; ++i)
    Box(GroupBox15)->addWidget(Dialogues[i] = Named<QCheckBox>(GroupBox15, names[i]));
  Box(Page)->addWidget(GroupBox15);
  return Page;
}

void TOptionsResetDialoguesPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet9);
  GroupBox15->setTitle(t->GroupBox15);
  Label17->setText(t->Label17);
  // In the order of Build's names; two entries swapped here would put each text on the other's
  // check box.
  const QString captions[] = {t->CheckBox26, t->CheckBox27, t->CheckBox28, t->CheckBox29,
                              t->CheckBox30};
  for (int i = 0; i < 5; ++i)
    Dialogues[i]->setText(captions[i]);
}
