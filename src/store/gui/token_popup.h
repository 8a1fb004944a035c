// The token pop-up beside an edit field of the profile editor: it lists the
// tokens the field understands ("{yyyy}", "{profilename}", ...) and, when
// clickable, inserts the chosen token at the caret, so users need not
// remember the spelling. Escape, a click on its close label or a click
// elsewhere closes and frees it.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QString>

class QLineEdit;

class TTokenPopup : public QFrame {
  Q_OBJECT
public:
  // TokenClasses: bits of the token classes (1 date and time, 2 extra, 4
  // file list, 8 source and destination data), listed in that order.
  TTokenPopup(QWidget *Owner, QLineEdit *EditControl, quint8 TokenClasses, bool Clickable,
              const QString &FormName);
  // Inserts the token at the edit control's caret, replacing its selection.
  void InsertToken(const QString &Token);

protected:
  void keyPressEvent(QKeyEvent *Event) override;

private:
  QPointer<QLineEdit> FEdit;
};

// Opens the pop-up at the screen position of AnchorControl's top-left
// corner, as wide as EditControl, and answers it (it frees itself on close).
TTokenPopup *ShowTokenList(QWidget *Form, QWidget *AnchorControl, QWidget *Owner,
                           QLineEdit *EditControl, quint8 TokenClasses, bool Clickable);
