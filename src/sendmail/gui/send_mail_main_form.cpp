// The settings window in the order and proportions of its fixed design. Every
// change marks the settings as changed, so the close saves them (scrambled
// anew); a window opened and closed without a change writes nothing.
#include "sendmail/gui/send_mail_main_form.h"

#include "language/sendmail_strings.h"
#include "language/text_format.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "shared/gui/screen_placement.h"
#include "shared/placement_rules.h"
#include "store/option_records.h"
#include "ui/colour_contrast.h"
#include "ui/themes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <iterator>
#include <tuple>

// The two lists choose by position: one entry per member of their enumeration.
static_assert(TSendMailMainFormStrings::ListItemsValid<SmtpAuthTypeCount>("AuthComboBox", true) &&
                  std::tuple_size_v<decltype(TSendMailMainFormStrings::AuthComboBox)> ==
                      SmtpAuthTypeCount,
              "the authentication list has one entry per TSmtpAuthType member");
static_assert(TSendMailMainFormStrings::ListItemsValid<SmtpSslTypeCount>("SmtpSslModeCombobox",
                                                                         true) &&
                  std::tuple_size_v<decltype(TSendMailMainFormStrings::SmtpSslModeCombobox)> ==
                      SmtpSslTypeCount,
              "the encryption list has one entry per TSmtpSslType member");

namespace {

template <class T> T *Make(QWidget *Parent, const char *Name) {
  auto *widget = new T(Parent);
  widget->setObjectName(QLatin1String(Name));
  return widget;
}

// A caption above its control, which it names.
QVBoxLayout *Captioned(QLabel *Caption, QWidget *Control) {
  Caption->setBuddy(Control);
  auto *column = new QVBoxLayout;
  column->setSpacing(2);
  column->addWidget(Caption);
  column->addWidget(Control);
  return column;
}

} // namespace

// Layouts keep the fixed design's order, columns and proportions (577 x 291
// is its smallest size); the window grows where a language's captions, the
// lists' entries or an error text need more room, so nothing is cut off.
TSendMailMainForm::TSendMailMainForm(QWidget *Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SendMailMainForm"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setAutoFillBackground(true);
  // White as designed where the palette's text reads on it; the dark theme
  // keeps its own window colour.
  if (ContrastRatio(palette().color(QPalette::WindowText), QColor(Qt::white)) >= ReadableContrast) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
  }

  GroupBox7 = Make<QGroupBox>(this, "GroupBox7");
  QWidget *g = GroupBox7;
  CheckBox18 = Make<QCheckBox>(g, "CheckBox18");
  CheckBox10 = Make<QCheckBox>(g, "CheckBox10");
  Label8 = Make<QLabel>(g, "Label8");
  Label8->setWordWrap(true);
  Edit2 = Make<QLineEdit>(g, "Edit2");
  Label9 = Make<QLabel>(g, "Label9");
  Edit3 = Make<QLineEdit>(g, "Edit3");
  Label10 = Make<QLabel>(g, "Label10");
  Edit4 = Make<QLineEdit>(g, "Edit4");
  Label11 = Make<QLabel>(g, "Label11");
  Edit5 = Make<QLineEdit>(g, "Edit5");
  Label12 = Make<QLabel>(g, "Label12");
  Edit6 = Make<QLineEdit>(g, "Edit6");
  Label3 = Make<QLabel>(g, "Label3");
  Edit1 = Make<QLineEdit>(g, "Edit1");
  Label4 = Make<QLabel>(g, "Label4");
  Edit7 = Make<QLineEdit>(g, "Edit7");
  Label2 = Make<QLabel>(g, "Label2");
  AuthComboBox = Make<QComboBox>(g, "AuthComboBox");
  Label1 = Make<QLabel>(g, "Label1");
  SmtpSslModeCombobox = Make<QComboBox>(g, "SmtpSslModeCombobox");
  Button5 = Make<QPushButton>(g, "Button5");
  Button5->setMinimumWidth(141);
  MissingLabel = Make<QLabel>(g, "MissingLabel");
  MissingLabel->setWordWrap(true);
  MissingLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
  MissingLabel->hide();
  StatusLabel = Make<QLabel>(g, "StatusLabel");
  StatusLabel->setWordWrap(true);
  StatusLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  for (QComboBox *list : {AuthComboBox, SmtpSslModeCombobox})
    list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  Edit4->setMinimumWidth(46);

  auto *checks = new QHBoxLayout;
  checks->addWidget(CheckBox18);
  checks->addStretch(1);
  checks->addWidget(CheckBox10);

  auto *server = new QHBoxLayout;
  server->addLayout(Captioned(Label9, Edit3), 245);
  server->addLayout(Captioned(Label10, Edit4), 46);
  server->addLayout(Captioned(Label11, Edit5), 114);
  server->addLayout(Captioned(Label12, Edit6), 114);

  auto *sender = new QHBoxLayout;
  sender->addLayout(Captioned(Label3, Edit1), 245);
  sender->addLayout(Captioned(Label4, Edit7), 286);

  auto *lists = new QHBoxLayout;
  lists->addLayout(Captioned(Label2, AuthComboBox));
  lists->addLayout(Captioned(Label1, SmtpSslModeCombobox));
  lists->addStretch(1);
  lists->addWidget(Button5, 0, Qt::AlignBottom);

  auto *inner = new QVBoxLayout(g);
  inner->setContentsMargins(8, 8, 8, 8);
  inner->addLayout(checks);
  inner->addSpacing(6);
  inner->addLayout(Captioned(Label8, Edit2));
  inner->addSpacing(6);
  inner->addLayout(server);
  inner->addLayout(sender);
  inner->addSpacing(6);
  inner->addLayout(lists);
  inner->addWidget(MissingLabel);
  inner->addWidget(StatusLabel);
  inner->addStretch(1);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(8, 8, 8, 8);
  outer->addWidget(GroupBox7);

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
  FitToContent();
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
  FitToContent();
}

// The design's size at least; more where the texts of the language, the
// lists' entries or a wrapped status text need it.
void TSendMailMainForm::FitToContent() {
  QLayout *content = layout();
  // A new status text has not reached the cached height of the group box
  // yet (it would only after the next layout pass): it is dropped first, so
  // the window grows by what the text needs and the controls above the
  // status keep their places.
  GroupBox7->updateGeometry();
  content->activate();
  const QSize minimum = content->totalMinimumSize().expandedTo(QSize(577, 291));
  setMinimumSize(minimum);
  QSize wanted = size().expandedTo(minimum);
  wanted.setHeight(qMax(wanted.height(), content->totalHeightForWidth(wanted.width())));
  if (wanted != size())
    resize(wanted);
}

void TSendMailMainForm::Centre() {
  const QRect area = WorkAreaUnderCursor();
  if (!area.isEmpty())
    MoveFrameTo(this, PlacementRules::CentredIn(area, frameGeometry().size()));
}

void TSendMailMainForm::showEvent(QShowEvent *Event) {
  QWidget::showEvent(Event);
  // Centred with the size the texts gave the window, not the one it had
  // when it was made; a window manager that placed it by its own rules
  // (in a corner) moves it when it is asked again, once it is framed.
  if (FCentred)
    return;
  FCentred = true;
  Centre();
  FFramePending = frameGeometry() == geometry();
}

bool TSendMailMainForm::event(QEvent *Event) {
  const QEvent::Type type = Event->type();
  if (FFramePending && (type == QEvent::Move || type == QEvent::Paint) &&
      frameGeometry() != geometry()) {
    FFramePending = false;
    // Not in the middle of its paint.
    QTimer::singleShot(0, this, [this] { Centre(); });
  }
  return QWidget::event(Event);
}

void TSendMailMainForm::FormCreate() {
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
  // No stored choice (a fresh account) shows the first entry, "No
  // authentication" and "No encryption": what a mail is sent with then.
  const auto select = [](QComboBox *List, int Index) {
    List->setCurrentIndex(Index >= 0 && Index < List->count() ? Index : 0);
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
  // Every caption goes grey with its box, so nothing looks usable that is not.
  for (QWidget *control : std::initializer_list<QWidget *>{
           CheckBox10, Label8, Edit2, Label9, Edit3, Label10, Edit4, Label11, Edit5, Label12, Edit6,
           Label3, Edit1, Label4, Edit7, Label2, AuthComboBox, Label1, SmtpSslModeCombobox})
    control->setEnabled(Enabled);
  UpdateButton5();
}

void TSendMailMainForm::UpdateButton5() {
  const QList<int> missing = MissingTestMailFields();
  Button5->setEnabled(CheckBox18->isChecked() && missing.isEmpty() && !TestMailRunning());
  QString text;
  if (CheckBox18->isChecked() && !missing.isEmpty()) {
    const auto texts = SendMailMainFormStrings();
    QStringList names;
    for (const int field : missing)
      names.append(texts->TestMailFields[static_cast<size_t>(field)]);
    text = FormatText(texts->MissingForTestMail, {names.join(QStringLiteral(", "))});
  }
  if (text == MissingLabel->text() && MissingLabel->isVisibleTo(this) == !text.isEmpty())
    return;
  MissingLabel->setText(text);
  MissingLabel->setVisible(!text.isEmpty());
  FitToContent();
}

QList<int> TSendMailMainForm::MissingTestMailFields() const {
  // In the order of TestMailFields.
  const QLineEdit *boxes[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit1, Edit7};
  const bool login = AuthComboBox->currentIndex() != smtpAuthNone;
  QList<int> missing;
  for (int field = 0; field < int(std::size(boxes)); ++field) {
    const bool credential = boxes[field] == Edit5 || boxes[field] == Edit6;
    if ((login || !credential) && boxes[field]->text().trimmed().isEmpty())
      missing.append(field);
  }
  return missing;
}

bool TSendMailMainForm::TestMailFieldsFilled() const {
  return MissingTestMailFields().isEmpty();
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
      ShowStatus(status);
      UpdateButton5();
      emit TestMailFinished(Sent);
    });
  }
  ShowStatus(MailSenderGeneralStrings()->aEMailSending);
  FTestMail->Start(data, -1, -1, QString());
  UpdateButton5();
}

void TSendMailMainForm::ShowStatus(const QString &Text) {
  StatusLabel->setText(Text);
  // A long error text wraps; the window grows until all of it shows.
  FitToContent();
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
  ApplyStoredTheme(MailDarkTheme, true);
  TSendMailMainForm form;
  form.setAttribute(Qt::WA_QuitOnClose, true);
  form.show();
  QApplication::exec();
  return 0;
}
