// The about and update window: the program's name and version, the update
// state with its check-or-install button, retry, discard and change links,
// the last check and installation, the licence notice, the outside
// components and a dedication. It renders the display of TUpdateAboutCore
// and hands every click to it; its captions come from the caption table of
// the language applied last.
#pragma once

#include "shared/gui/dialogue.h"
#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;
class TKvHTMLLabel;
class TKvLabel;
class TUpdateAboutCore;

class TFormUpdateAbout : public TDialogue {
  Q_OBJECT
public:
  TFormUpdateAbout(TUpdateAboutCore &Core, QWidget *Parent = nullptr);

  // What the window needs of the main program.
  std::function<QString()> VersionText;
  std::function<void()> OpenWebsite;
  // Opens the options at their update page; the change link is hidden
  // while there is none.
  std::function<void()> OpenUpdateOptions;

  // The caption table and the state texts.
  void ApplyTexts();
  // The core's display.
  void Render();

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void Build();

  TUpdateAboutCore &FCore;
  QTabWidget *PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr;
  QWidget *TabSheet2 = nullptr;
  QWidget *TabSheet4 = nullptr;
  QWidget *TabSheet5 = nullptr;
  QLabel *Image1 = nullptr;
  QLabel *Label1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label7 = nullptr;
  TKvHTMLLabel *Label3 = nullptr;
  TKvHTMLLabel *KvLabel1 = nullptr;
  QLabel *Label4 = nullptr;
  QPushButton *Button2 = nullptr;
  TKvLabel *KvLabel4 = nullptr;
  TKvHTMLLabel *KvLabel3 = nullptr;
  TKvHTMLLabel *Label5 = nullptr;
  QLabel *Label6 = nullptr;
  TKvHTMLLabel *Label17 = nullptr;
  QLabel *Label18 = nullptr;
  TKvHTMLLabel *Label19 = nullptr;
  QLabel *Label20 = nullptr;
  TKvHTMLLabel *KvLabel5 = nullptr;
  TKvHTMLLabel *KvHTMLLabel2 = nullptr;
  QLabel *Label16 = nullptr;
  TKvHTMLLabel *KvHTMLLabel1 = nullptr;
  QLabel *Image3 = nullptr;
  QLabel *Label23 = nullptr;
  QLabel *Label24 = nullptr;
  QPushButton *Button1 = nullptr;
};

// The outside components the program uses, one "» name by link" entry each
// (the label's markup), in the language applied last.
QString ThirdPartyComponentsText();
