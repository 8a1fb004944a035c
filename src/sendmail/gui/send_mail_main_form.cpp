// The settings window at the places and sizes of its fixed design. Every
// change marks the settings as changed, so the close saves them (scrambled
// anew); a window opened and closed without a change writes nothing.
#include "sendmail/gui/send_mail_main_form.h"

#include "language/sendmail_strings.h"
#include "language/text_format.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "store/option_records.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>

namespace {

template <class T>
T *Make(QWidget *Parent, const char *Name, int Left, int Top, int Width, int Height) {
  auto *widget = new T(Parent);
  widget->setObjectName(QLatin1String(Name));
  widget->setGeometry(Left, Top, Width, Height);
  return widget;
}

QLabel *MakeLabel(QWidget *Parent, const char *Name, int Left, int Top, int Width) {
  return Make<QLabel>(Parent, Name, Left, Top, Width, 17);
}

} // namespace

TSendMailMainForm::TSendMailMainForm(QWidget *Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SendMailMainForm"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(577, 291);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);

  GroupBox7 = Make<QGroupBox>(this, "GroupBox7", 8, 8, 561, 275);
  QWidget *g = GroupBox7;
  CheckBox18 = Make<QCheckBox>(g, "CheckBox18", 16, 24, 186, 17);
  CheckBox10 = Make<QCheckBox>(g, "CheckBox10", 253, 24, 249, 17);
  Label8 = MakeLabel(g, "Label8", 16, 54, 537);
  Edit2 = Make<QLineEdit>(g, "Edit2", 16, 73, 537, 21);
  Label9 = MakeLabel(g, "Label9", 16, 112, 245);
  Edit3 = Make<QLineEdit>(g, "Edit3", 16, 131, 245, 21);
  Label10 = MakeLabel(g, "Label10", 267, 112, 50);
  Edit4 = Make<QLineEdit>(g, "Edit4", 267, 131, 46, 21);
  Label11 = MakeLabel(g, "Label11", 319, 112, 114);
  Edit5 = Make<QLineEdit>(g, "Edit5", 319, 131, 114, 21);
  Label12 = MakeLabel(g, "Label12", 439, 112, 114);
  Edit6 = Make<QLineEdit>(g, "Edit6", 439, 131, 114, 21);
  Label3 = MakeLabel(g, "Label3", 16, 160, 245);
  Edit1 = Make<QLineEdit>(g, "Edit1", 16, 179, 245, 21);
  Label4 = MakeLabel(g, "Label4", 267, 160, 286);
  Edit7 = Make<QLineEdit>(g, "Edit7", 267, 179, 286, 21);
  Label2 = MakeLabel(g, "Label2", 16, 222, 121);
  AuthComboBox = Make<QComboBox>(g, "AuthComboBox", 16, 241, 121, 21);
  Label1 = MakeLabel(g, "Label1", 143, 222, 127);
  SmtpSslModeCombobox = Make<QComboBox>(g, "SmtpSslModeCombobox", 143, 241, 127, 21);
  Button5 = Make<QPushButton>(g, "Button5", 412, 239, 141, 25);
  StatusLabel = Make<QLabel>(g, "StatusLabel", 276, 222, 130, 46);
  StatusLabel->setWordWrap(true);
  StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  Edit4->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit4));
  Edit6->setEchoMode(QLineEdit::Password);

  connect(CheckBox18, &QCheckBox::toggled, this, [this] { CheckBox18Click(CheckBox18); });
  connect(CheckBox10, &QCheckBox::toggled, this, [this] { CheckBox18Click(CheckBox10); });
  for (QLineEdit *edit : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7})
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { CheckBox18Click(edit); });
  for (QComboBox *list : {AuthComboBox, SmtpSslModeCombobox})
    connect(list, &QComboBox::currentIndexChanged, this, [this, list] { CheckBox18Click(list); });
  connect(Button5, &QPushButton::clicked, this, &TSendMailMainForm::Button5Click);

  FormCreate();
}

TSendMailMainForm::~TSendMailMainForm() {
  SetMailSenderWindowTranslator({});
}

void TSendMailMainForm::Translate() {
  const auto texts = SendMailMainFormStrings();
  setWindowTitle(texts->Caption);
  GroupBox7->setTitle(texts->GroupBox7);
  CheckBox18->setText(texts->CheckBox18);
  Label8->setText(texts->Label8);
  CheckBox10->setText(texts->CheckBox10);
  Label9->setText(texts->Label9);
  Label10->setText(texts->Label10);
  Label11->setText(texts->Label11);
  Label12->setText(texts->Label12);
  Label3->setText(texts->Label3);
  Label4->setText(texts->Label4);
  Button5->setText(texts->Button5);
  Label2->setText(texts->Label2);
  // Refilling the lists must not count as the user's change; like the
  // lists' own refill, it drops their selection.
  const QSignalBlocker authBlocker(AuthComboBox);
  const QSignalBlocker sslBlocker(SmtpSslModeCombobox);
  AuthComboBox->clear();
  for (const QString &item : texts->AuthComboBox)
    AuthComboBox->addItem(item);
  Label1->setText(texts->Label1);
  SmtpSslModeCombobox->clear();
  for (const QString &item : texts->SmtpSslModeCombobox)
    SmtpSslModeCombobox->addItem(item);
}

void TSendMailMainForm::FormCreate() {
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  SetMailSenderWindowTranslator([this] { Translate(); });
  ApplyMailSenderLanguage(int(MailLanguage));

  const TEmailNotificationOptions &options = EmailNotificationOptions;
  CheckBox18->setChecked(options.FNotificationsEnabled);
  CheckBox10->setChecked(options.FNotificationOnlySendOnError);
  Edit2->setText(UnscrambleMailSetting(options.FNotificationEmail));
  Edit3->setText(UnscrambleMailSetting(options.FNotificationSMTPServer));
  Edit4->setText(UnscrambleMailSetting(options.FNotificationPort));
  Edit5->setText(UnscrambleMailSetting(options.FNotificationUserName));
  Edit6->setText(UnscrambleMailSetting(options.FNotificationPassword));
  Edit1->setText(UnscrambleMailSetting(options.FNotificationSenderEMail));
  Edit7->setText(UnscrambleMailSetting(options.FNotificationSenderName));
  const auto select = [](QComboBox *List, int Index) {
    List->setCurrentIndex(Index >= 0 && Index < List->count() ? Index : -1);
  };
  select(AuthComboBox, options.FNotificationAuthenticationType);
  select(SmtpSslModeCombobox, options.FNotificationSSLType);

  CheckBox18Click(CheckBox18);
  settingsChanged = false;
}

void TSendMailMainForm::CheckBox18Click(QObject *Sender) {
  if (Sender == CheckBox18)
    SetControlsEnabled(CheckBox18->isChecked());
  else
    UpdateButton5();
  settingsChanged = true;
}

void TSendMailMainForm::SetControlsEnabled(bool Enabled) {
  for (QWidget *control : std::initializer_list<QWidget *>{
           CheckBox10, Label8, Edit2, Label9, Edit3, Label10, Edit4, Label11, Edit5, Label12, Edit6,
           Edit1, Edit7, AuthComboBox, SmtpSslModeCombobox})
    control->setEnabled(Enabled);
  UpdateButton5();
}

void TSendMailMainForm::UpdateButton5() {
  Button5->setEnabled(CheckBox18->isChecked() && AllEditsFilled() && !TestMailRunning());
}

bool TSendMailMainForm::AllEditsFilled() const {
  for (int i = 1; i <= 7; ++i) {
    const auto *edit = findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i));
    if (edit == nullptr || edit->text().trimmed().isEmpty())
      return false;
  }
  return true;
}

bool TSendMailMainForm::TestMailRunning() const {
  return FTestMail != nullptr && FTestMail->Running();
}

void TSendMailMainForm::Button5Click() {
  if (TestMailRunning())
    return;
  TEmailData data;
  data.bIsTestMail = true;
  data.Receiver = Edit2->text();
  data.Host = Edit3->text();
  bool ok = false;
  data.Port = Edit4->text().toInt(&ok);
  if (!ok)
    data.Port = -1;
  data.Username = Edit5->text();
  data.Password = Edit6->text();
  data.SenderMail = Edit1->text();
  data.SenderName = Edit7->text();
  data.SmtpAuthType = quint8(AuthComboBox->currentIndex());
  data.SmtpSslType = quint8(SmtpSslModeCombobox->currentIndex());

  if (FTestMail == nullptr) {
    FTestMail = new TMailSendJob(this);
    connect(FTestMail, &TMailSendJob::Finished, this, [this](bool Sent, const QString &Error) {
      const auto texts = MailSenderGeneralStrings();
      const QString status =
          Sent ? texts->EMailSentSuccessfully : FormatText(texts->EMailSendingFailed, {Error});
      StatusLabel->setText(status);
      StatusLabel->setToolTip(status);
      UpdateButton5();
      emit TestMailFinished(Sent);
    });
  }
  StatusLabel->setText(MailSenderGeneralStrings()->aEMailSending);
  StatusLabel->setToolTip(QString());
  FTestMail->Start(data, -1, -1, QString());
  UpdateButton5();
}

void TSendMailMainForm::FormClose() {
  if (!settingsChanged)
    return;
  TEmailNotificationOptions &options = EmailNotificationOptions;
  options.FNotificationsEnabled = CheckBox18->isChecked();
  options.FNotificationOnlySendOnError = CheckBox10->isChecked();
  options.FNotificationEmail = ScrambleMailSetting(Edit2->text());
  options.FNotificationSMTPServer = ScrambleMailSetting(Edit3->text());
  options.FNotificationPort = ScrambleMailSetting(Edit4->text());
  options.FNotificationUserName = ScrambleMailSetting(Edit5->text());
  options.FNotificationPassword = ScrambleMailSetting(Edit6->text());
  options.FNotificationSenderEMail = ScrambleMailSetting(Edit1->text());
  options.FNotificationSenderName = ScrambleMailSetting(Edit7->text());
  options.FNotificationAuthenticationType = AuthComboBox->currentIndex();
  options.FNotificationSSLType = SmtpSslModeCombobox->currentIndex();
  SaveMailSettings();
  settingsChanged = false;
}

void TSendMailMainForm::closeEvent(QCloseEvent *Event) {
  FormClose();
  Event->accept();
}

int RunSendMailMainForm() {
  TSendMailMainForm form;
  form.setAttribute(Qt::WA_QuitOnClose, true);
  form.show();
  QApplication::exec();
  return 0;
}
