// The contact form: name, request kind, message, an optional e-mail address
// for replies and an arithmetic question that must be answered before the
// message can be sent. Sending closes the window; the request goes out on a
// worker, and the user is told whether it reached the service: a sent
// message empties the form, one that failed brings the form back as it was.
// Cancel asks before a typed message is discarded.
#pragma once

#include "shared/gui/dialogue.h"
#include "viewers/contact_rules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TFormContact : public TDialogue {
  Q_OBJECT
public:
  explicit TFormContact(QWidget *Parent = nullptr);

  // Draws a question and returns its text.
  QString NewQuestion();
  bool IsInputValid() const;
  // Empties the form and draws a new question.
  void ResetContactForm();
  // Sends the request (only while the send button is enabled).
  void SendMessage();

  const TQuest &Quest() const { return FQuest; }
  // Where the operands come from (tests fix them).
  TRandomSource Random = DefaultRandomSource();

  // Asks before a typed message is discarded (Cancel, Escape, the close
  // box).
  void reject() override;

signals:
  // The request was answered (Sent: by the service) and the user told.
  void RequestSent(bool Sent);

protected:
  void showEvent(QShowEvent *Event) override;

private:
  void ApplyTexts();
  // The names assistive technology reads for the fields.
  void NameFields();
  void MessageChanged();
  void EmailChanged();
  void UpdateSendButton();
  void RequestFinished(bool Sent);

  TQuest FQuest;
  // The next show keeps the fields (a message that could not be sent).
  bool FKeepTyped = false;
  QGroupBox *GroupBox1;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QLabel *Label4;
  QLabel *Label5;
  QLabel *Label6;
  QLabel *Label7;
  QLabel *Label8;
  QLineEdit *Edit1;
  QLineEdit *Edit2;
  QLineEdit *Edit3;
  QComboBox *ComboBox1;
  QPlainTextEdit *Memo1;
  QPushButton *Button1;
  QPushButton *Button2;
};

// The one contact form: created on first use, shown, brought to the front.
TFormContact *OpenContactForm();
