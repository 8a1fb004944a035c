// The options' general page: the language with its translators, the log
// with its retention and kinds, and the drives the program no longer asks
// about.
#include "controls/keyboard_access.h"
#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/language_state.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "shared/diff_variables.h"
#include "shared/gui/accessible_names.h"
#include "ui/image_lists.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace OptionsParts;

namespace {

QString RomanianTranslatorsPage() {
  return QStringLiteral("https://%1/translators/ro").arg(DiffVariables::WebHost);
}

} // namespace

QWidget *TOptionsGeneralPage::Build() {
  Page = OptionsParts::Page("TabSheet1");
  GroupBox8 = Group(Page, "GroupBox8");
  Box(GroupBox8)->addWidget(Label13 = Text(GroupBox8, "Label13"));
  ComboBox2 = List(GroupBox8, "ComboBox2");
  ComboBox2->setIconSize(TDataModulImageLists::Instance().ImageList9().Size());
  Box(GroupBox8)->addLayout(Row({ComboBox2}));
  Box(GroupBox8)->addWidget(KvHTMLLabel4 = Html(GroupBox8, "KvHTMLLabel4"));
  Box(Page)->addWidget(GroupBox8);

  GroupBox1 = Group(Page, "GroupBox1");
  Box(GroupBox1)->addWidget(Label1 = Text(GroupBox1, "Label1"));
  Label29 = Word(GroupBox1, "Label29");
  Edit1 = NumberEdit(GroupBox1, "Edit1", 5);
  auto *row = Row({Label29, Edit1});
  row->addWidget(Button4 = Named<QPushButton>(GroupBox1, "Button4"));
  Box(GroupBox1)->addLayout(row);
  Box(GroupBox1)->addWidget(Label35 = Text(GroupBox1, "Label35"));
  ComboBox4 = List(GroupBox1, "ComboBox4");
  Box(GroupBox1)->addLayout(Row({ComboBox4}));
  Box(Page)->addWidget(GroupBox1);

  GroupBox5 = Group(Page, "GroupBox5");
  auto *driveRow = new QHBoxLayout;
  driveRow->addWidget(Label7 = Text(GroupBox5, "Label7"), 1);
  CheckListBox1 = Named<QListWidget>(GroupBox5, "CheckListBox1");
  CheckListBox1->setMaximumHeight(90);
  ShowKeyboardFocusWhenEmpty(*CheckListBox1);
  driveRow->addWidget(CheckListBox1, 1);
  Box(GroupBox5)->addLayout(driveRow);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(CheckBox8 = Named<QCheckBox>(GroupBox5, "CheckBox8"));
  buttons->addStretch(1);
  buttons->addWidget(Button3 = Named<QPushButton>(GroupBox5, "Button3"));
  Box(GroupBox5)->addLayout(buttons);
  Box(Page)->addWidget(GroupBox5);
  return Page;
}

void TOptionsGeneralPage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  const auto general = GeneralStrings();
  SetControlCaption(Page, t->TabSheet1);
  GroupBox8->setTitle(t->GroupBox8);
  Label13->setText(t->Label13);
  // The credit is set whole each time, so the names never appear twice; the
  // Romanian translators are named with a link to their page.
  QString translators = t->Translators;
  if (CurrentLanguage() == int(TLanguageList::RO))
    translators = QStringLiteral("<a:%1>%2</a>").arg(RomanianTranslatorsPage(), translators);
  KvHTMLLabel4->SetCaption(t->TranslatedBy + QLatin1Char(' ') + translators);
  GroupBox1->setTitle(t->GroupBox1);
  Label1->setText(t->Label1);
  Label29->setText(UnitLabel(8));
  Button4->setText(t->Button4);
  Label35->setText(t->Label35);
  GroupBox5->setTitle(t->GroupBox5);
  Label7->setText(t->Label7);
  Button3->setText(t->Button3);
  CheckBox8->setText(t->CheckBox8);
  // Each list is read out by the text that introduces it.
  NameByCaption(ComboBox2, Label13);
  NameByCaption(ComboBox4, Label35);
  // The drive list by its group's title; the explanation beside it follows
  // as its description.
  NameBriefly(CheckListBox1, t->GroupBox5, Label7);
  // The languages, the one in force chosen, and the log kinds.
  const auto tables = GeneralTables();
  FillItems(ComboBox2, QStringList(tables->LanguageNames.begin(), tables->LanguageNames.end()));
  if (CurrentLanguage() >= 0 && CurrentLanguage() < ComboBox2->count())
    ComboBox2->setCurrentIndex(CurrentLanguage());
  FillItems(ComboBox4, QStringList(general->LogTypes.begin(), general->LogTypes.end()));
}
