// The update selection window: which kinds of updates are downloaded (with
// their sizes), the release's and the user's version, the list of the files
// on a second page, and the switch to silent updates. Modal; Escape cancels.
#pragma once

#include "shared/gui/dialogue.h"
#include "update/update_about_core.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class TKvHTMLLabel;

// The file list's columns for a list this wide: 29, 35, 17 and 17 percent.
QList<int> UpdateDetailsColumnWidths(int ListWidth);

class TFormUpdateDetails : public TDialogue {
  Q_OBJECT
public:
  explicit TFormUpdateDetails(QWidget *Parent = nullptr);

  // Shows Model modally; true for OK, with the choices written back.
  bool Execute(TUpdateDetailsModel &Model);
  // Fills the window from Model (page 1).
  void Load(const TUpdateDetailsModel &Model);
  void ApplyTexts();
  // Rows of a kind that is not chosen are drawn grey, bold and italic.
  void UpdateRowStyles();

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QStackedWidget *PageControl1;
  QWidget *TabSheet1;
  QWidget *TabSheet2;
  QLabel *Label1;
  QCheckBox *CheckBox1;
  QLabel *Label2;
  QCheckBox *CheckBox2;
  QLabel *Label3;
  TKvHTMLLabel *KvHTMLLabel1;
  TKvHTMLLabel *KvHTMLLabel2;
  QLabel *Image1;
  QPushButton *Button1;
  QLabel *Label4;
  QTreeWidget *ListView1;
  QPushButton *Button4;
  QPushButton *Button5;
  QCheckBox *CheckBox3;
  QPushButton *Button3;
  QPushButton *Button2;
};
