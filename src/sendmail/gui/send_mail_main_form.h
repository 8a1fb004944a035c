// The mail sender's only window: the e-mail notification settings, a test
// mail, and the save on close when anything was changed. A test mail runs in
// the background; the button stays disabled until it has ended, and a short
// status text tells whether it was sent. While boxes the test mail needs are
// empty, a line below the lists names them.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TMailSendJob;

class TSendMailMainForm : public QWidget {
  Q_OBJECT
public:
  explicit TSendMailMainForm(QWidget *Parent = nullptr);
  ~TSendMailMainForm() override;

  // The caption table of the language applied last.
  void Translate();
  // The boxes a test mail needs are filled: recipient, server, port,
  // sender address and name, and user name and password unless the chosen
  // authentication is none.
  bool TestMailFieldsFilled() const;
  void SetControlsEnabled(bool Enabled);
  bool SettingsChanged() const { return settingsChanged; }
  bool TestMailRunning() const;

signals:
  // A test mail has ended (sent or not).
  void TestMailFinished(bool Sent);

protected:
  void closeEvent(QCloseEvent *Event) override;
  void showEvent(QShowEvent *Event) override;
  bool event(QEvent *Event) override;

private:
  void FormCreate();
  void FormClose();
  void CheckBox18Click(QObject *Sender);
  void Button5Click();
  void UpdateButton5();
  // The indexes (in TestMailFields order) of the needed boxes that are empty.
  QList<int> MissingTestMailFields() const;
  void ShowStatus(const QString &Text);
  void FitToContent();
  // Centres the window's frame in the work area of the screen the user
  // works on (the one under the mouse pointer, which just clicked the
  // options' link).
  void Centre();

  QGroupBox *GroupBox7;
  QCheckBox *CheckBox18;
  QCheckBox *CheckBox10;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QLabel *Label4;
  QLabel *Label8;
  QLabel *Label9;
  QLabel *Label10;
  QLabel *Label11;
  QLabel *Label12;
  QLineEdit *Edit1;
  QLineEdit *Edit2;
  QLineEdit *Edit3;
  QLineEdit *Edit4;
  QLineEdit *Edit5;
  QLineEdit *Edit6;
  QLineEdit *Edit7;
  QComboBox *AuthComboBox;
  QComboBox *SmtpSslModeCombobox;
  QPushButton *Button5;
  QLabel *MissingLabel;
  QLabel *StatusLabel;
  TMailSendJob *FTestMail = nullptr;
  bool settingsChanged = false;
  // The window was centred at its first show; it is centred again once the
  // window manager has framed it (its title bar counts only then).
  bool FCentred = false;
  bool FFramePending = false;
};

// Applies the stored theme, shows the window and runs the event loop until
// it closes.
int RunSendMailMainForm();
