// The row under the wizard's pages: the help button with its menu, Back,
// Forward, Save and Cancel.
#include "editor/editor_controls.h"
#include "editor/profile_wizard_pages.h"
#include "language/general_strings.h"
#include "language/gui/shortcut_text.h"
#include "language/profile_settings_strings.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

QWidget *TWizardNavigation::Build(QWidget *Window) {
  NavigationPanel = Named<QWidget>(Window, "NavigationPanel");
  auto *row = new QHBoxLayout(NavigationPanel);
  row->setContentsMargins(0, 0, 0, 0);
  Button11 = Named<QToolButton>(NavigationPanel, "Button11");
  Button11->setPopupMode(QToolButton::InstantPopup);
  PopupMenu1 = Named<QMenu>(Button11, "PopupMenu1");
  HelpOpen = PopupMenu1->addAction(QString());
  HelpOpen->setObjectName(QStringLiteral("HelpOpen"));
  HelpOpen->setProperty("Tag", 0);
  PopupMenu1->addSeparator()->setObjectName(QStringLiteral("N1"));
  // One item per page group with a help page, in the order of the pages.
  for (int i = 0; i < int(HelpItems.size()); ++i) {
    HelpItems[i] = PopupMenu1->addAction(QString());
    HelpItems[i]->setObjectName(QLatin1String(WizardHelpItemNames[i]));
    HelpItems[i]->setProperty("Tag", i + 1);
  }
  Button11->setMenu(PopupMenu1);
  row->addWidget(Button11);
  row->addStretch(1);
  Button1 = Named<QPushButton>(NavigationPanel, "Button1");
  Button2 = Named<QPushButton>(NavigationPanel, "Button2");
  Button10 = Named<QPushButton>(NavigationPanel, "Button10");
  Button3 = Named<QPushButton>(NavigationPanel, "Button3");
  // Enter goes Forward.
  Button2->setDefault(true);
  for (QPushButton *button : {Button1, Button2, Button10, Button3})
    row->addWidget(button);
  return NavigationPanel;
}

void TWizardNavigation::ApplyCaptions() {
  const auto t = ProfileSettingsStrings();
  const auto g = GeneralStrings();
  Button1->setText(t->Button1);
  Button2->setText(t->Button2);
  Button10->setText(g->Save);
  Button3->setText(t->Button3);
  Button11->setText(g->Help);
  SetActionCaption(HelpOpen, g->OpenHelp);
  // Each help entry is named after the first page of its group.
  const std::array pages = {t->TabSheet1, t->TabSheet2, t->TabSheet7, t->TabSheet9,
                            t->TabSheet4, t->TabSheet5, t->TabSheet8, t->TabSheet6};
  static_assert(pages.size() == std::size(WizardHelpItemNames));
  for (int i = 0; i < int(HelpItems.size()); ++i)
    SetActionCaption(HelpItems[i], g->Help + QStringLiteral(" \"") + pages[i] + QLatin1Char('"'));
}
