// The options' theme page: the icon pack with its maker and the user's own
// pack's folder, and the dark theme.
#include "controls/kv_html_label.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/icon_pack_strings.h"
#include "language/options_form_strings.h"
#include "options/options_page_parts.h"
#include "options/options_pages.h"
#include "ui/named_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace OptionsParts;

QWidget *TOptionsThemePage::Build() {
  Page = OptionsParts::Page("TabSheet7");
  GroupBox12 = Group(Page, "GroupBox12");
  Box(GroupBox12)->addWidget(Label24 = Text(GroupBox12, "Label24"));
  ComboBox12 = List(GroupBox12, "ComboBox12");
  Box(GroupBox12)->addLayout(Row({ComboBox12}));
  Box(GroupBox12)->addWidget(Label52 = Text(GroupBox12, "Label52"));
  Box(GroupBox12)->addWidget(Label53 = Text(GroupBox12, "Label53"));
  Box(GroupBox12)->addWidget(KvHTMLLabel5 = Html(GroupBox12, "KvHTMLLabel5"));
  // The folder hint wraps at the page's width (a path can be long).
  KvHTMLLabel8 = Html(GroupBox12, "KvHTMLLabel8");
  KvHTMLLabel8->SetAutoSizeWidth(false);
  KvHTMLLabel8->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  Box(GroupBox12)->addWidget(KvHTMLLabel8);
  Box(Page)->addWidget(GroupBox12);
  GroupBox18 = Group(Page, "GroupBox18");
  Box(GroupBox18)->addWidget(Label45 = Text(GroupBox18, "Label45"));
  Box(GroupBox18)->addWidget(CheckBox37 = Named<QCheckBox>(GroupBox18, "CheckBox37"));
  Box(Page)->addWidget(GroupBox18);
  return Page;
}

void TOptionsThemePage::ApplyCaptions() {
  const auto t = FormOptionsStrings();
  SetControlCaption(Page, t->TabSheet7);
  GroupBox12->setTitle(t->GroupBox12);
  Label24->setText(t->Label24);
  GroupBox18->setTitle(t->GroupBox18);
  Label45->setText(t->Label45);
  CheckBox37->setText(t->CheckBox37);
  // The packs in their order, the user's own last.
  const auto titles = IconPackTitles();
  FillItems(ComboBox12, {titles->tiltColor, titles->tiltMaterialFilled, titles->tiltVanuBlue,
                         titles->tiltVanuGrey, titles->tiltVanuRed, titles->tiltVanuWhite,
                         GeneralStrings()->CustomIconPack});
}
