// The form reads its fields on the main thread before it closes; only the
// request runs on the worker, and the reset comes back to the main thread.
#include "viewers/contact_form.h"

#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/text_format.h"
#include "language/viewer_strings.h"
#include "shared/diff_variables.h"
#include "shared/gui/accessible_names.h"
#include "shared/http_object.h"
#include "shared/logs.h"
#include "shared/strings_utils.h"
#include "shared/worker_task.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"
#include "update/update_client.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

#include <exception>

namespace {

// The QPointer turns null by itself when the form is destroyed, so OpenContactForm can test it and
// build a new form instead of using a dangling pointer.
QPointer<TFormContact> &ContactFormInstance() {
  static QPointer<TFormContact> form;
  return form;
}

QLabel *NamedLabel(QWidget *Parent, const char *Name) {
  auto *label = new QLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  return label;
}

// MaxLength holds for pasted text as well as for typed text, so these fields need no cutting of
// their own, unlike Memo1.
QLineEdit *NamedEdit(QWidget *Parent, const char *Name, int MaxLength) {
  auto *edit = new QLineEdit(Parent);
  edit->setObjectName(QLatin1String(Name));
  edit->setMaxLength(MaxLength);
  return edit;
}

} // namespace

TFormContact::TFormContact(QWidget *Parent)
    : TDialogue(Parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormContact"));
  // A static local is initialised once, so only the first form built registers the procedure. The
  // cast skips windows of another class, and each form passed in gets its own texts.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormContact"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormContact *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  setWindowIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  Label1 = NamedLabel(GroupBox1, "Label1");
  Label1->setWordWrap(true);
  Label2 = NamedLabel(GroupBox1, "Label2");
  Label4 = NamedLabel(GroupBox1, "Label4");
  Label5 = NamedLabel(GroupBox1, "Label5");
  Label7 = NamedLabel(GroupBox1, "Label7");
  Label3 = NamedLabel(GroupBox1, "Label3");
  Label6 = NamedLabel(GroupBox1, "Label6");
  Label8 = NamedLabel(GroupBox1, "Label8");
  // Made in the order Tab visits them, which is the order they are shown:
  // name, request, message, address, answer.
  Edit1 = NamedEdit(GroupBox1, "Edit1", ContactNameMaxLength);
  ComboBox1 = new QComboBox(GroupBox1);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  Memo1 = new QPlainTextEdit(GroupBox1);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab goes on to the next field, as in every other field of the form; a
  // tab character in the message would only keep a keyboard user in it.
  Memo1->setTabChangesFocus(true);
  Edit3 = NamedEdit(GroupBox1, "Edit3", ContactEmailMaxLength);
  Edit2 = NamedEdit(GroupBox1, "Edit2", ContactAnswerMaxLength);
  // Only digits, or nothing, can be entered. No minus sign is needed, because the second operand
  // is never larger than the first: 7 and 4 have an odd sum, so the question is 7 - 4 and the
  // answer 3.
  Edit2->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit2));

  auto *grid = new QGridLayout(GroupBox1);
  grid->addWidget(Label1, 0, 0, 1, 2);
  grid->addWidget(Label2, 1, 0);
  grid->addWidget(Edit1, 1, 1);
  grid->addWidget(Label4, 2, 0);
  grid->addWidget(ComboBox1, 2, 1);
  grid->addWidget(Label5, 3, 0, Qt::AlignTop);
  grid->addWidget(Memo1, 3, 1);
  grid->addWidget(Label8, 4, 1, Qt::AlignRight);
  grid->addWidget(Label7, 5, 0, 1, 2);
  grid->addWidget(Edit3, 6, 0, 1, 2);
  auto *question = new QHBoxLayout;
  question->addWidget(Label6);
  question->addWidget(Edit2);
  question->addStretch(1);
  grid->addWidget(Label3, 7, 0);
  grid->addLayout(question, 7, 1);

  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setEnabled(false);
  // Enter in a line edit presses this button, which does nothing while the button is disabled.
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(GroupBox1);
  layout->addLayout(buttons);

  // Each field that IsInputValid looks at leads to UpdateSendButton, two of them through their own
  // handlers. Edit1 is not connected, since the name is not checked.
  connect(Memo1, &QPlainTextEdit::textChanged, this, &TFormContact::MessageChanged);
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TFormContact::UpdateSendButton);
  connect(Edit2, &QLineEdit::textChanged, this, &TFormContact::UpdateSendButton);
  connect(Edit3, &QLineEdit::textChanged, this, &TFormContact::EmailChanged);
  connect(Button1, &QPushButton::clicked, this, &TFormContact::SendMessage);
  // reject is virtual, so this still runs TFormContact's override with its question.
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  // The texts come first: filling the empty list makes its first entry current, and the reset then
  // takes that choice away and draws the first question.
  ApplyTexts();
  ResetContactForm();
}

// Runs from the constructor and again through the registered caption procedure, so it must leave
// what the user has entered as it is.
void TFormContact::ApplyTexts() {
  const auto texts = FormContactStrings();
  setWindowTitle(texts->Caption);
  GroupBox1->setTitle(texts->GroupBox1);
  Label1->setText(texts->Label1);
  Label2->setText(texts->Label2);
  Label4->setText(texts->Label4);
  Label5->setText(texts->Label5);
  Label7->setText(texts->Label7);
  Label3->setText(texts->Label3);
  NameFields();
  Button1->setText(texts->Button1);
  Button2->setText(texts->Button2);
  // The request kinds are this table's to write; the list offers the first
  // three.
  const auto kinds = texts->ContactTypes;
  TTextRecordHolder<TGeneralStrings>::Update(
      [&kinds](TGeneralStrings &General) { General.ContactTypes = kinds; });
  // Clearing the list loses the choice, and the first entry added becomes current by itself. With
  // entry 1 chosen the index goes 1, -1, 0 and is put back to 1 at the end; -1 (nothing chosen) is
  // restored the same way.
  const int chosen = ComboBox1->currentIndex();
  ComboBox1->clear();
  for (int i = 0; i < 3; ++i)
    ComboBox1->addItem(kinds[static_cast<size_t>(i)]);
  ComboBox1->setCurrentIndex(chosen);
}

// The "::" picks the free function; without it the call would find this method. The operands go
// into FQuest, against which IsInputValid checks the answer, so the returned text has to replace
// the question on display.
QString TFormContact::NewQuestion() {
  return ::NewQuestion(FQuest, Random);
}

// The rules are in contact_rules: the right answer, a chosen request kind, a message that is not
// just blanks, and an address that is either empty or valid.
bool TFormContact::IsInputValid() const {
  return ::IsInputValid(FQuest, Edit2->text(), ComboBox1->currentIndex() >= 0, Memo1->toPlainText(),
                        Edit3->text());
}

void TFormContact::UpdateSendButton() {
  Button1->setEnabled(IsInputValid());
}

void TFormContact::MessageChanged() {
  // A paste may bring more than the message holds: the rest is cut off.
  const QString text = Memo1->toPlainText();
  if (text.size() > ContactMessageMaxLength) {
    // Setting the text would emit textChanged and enter this method again. The cut is made at the
    // end of the whole text, so a paste in the middle pushes out the last characters, not the
    // pasted ones.
    const QSignalBlocker blocker(Memo1);
    Memo1->setPlainText(text.left(ContactMessageMaxLength));
    // Setting the text puts the cursor at the start; typing should go on at the end.
    Memo1->moveCursor(QTextCursor::End);
  }
  // The text is read again because it may just have been cut, so the count never falls below 0.
  Label8->setText(FormatText(GeneralStrings()->NCharsLeft,
                             {ContactMessageMaxLength - Memo1->toPlainText().size()}));
  UpdateSendButton();
}

// This only marks the address; whether it blocks sending is decided by IsInputValid, which accepts
// an empty one.
void TFormContact::EmailChanged() {
  const bool valid = IsValidEmailAddress(Edit3->text().trimmed());
  QPalette palette = Edit3->palette();
  // The normal colour comes from the application's palette, because the field's own may still hold
  // the red of an earlier call.
  palette.setColor(QPalette::Text,
                   valid ? QApplication::palette().color(QPalette::Text) : QColor(Qt::red));
  Edit3->setPalette(palette);
  QFont font = Edit3->font();
  font.setBold(!valid);
  Edit3->setFont(font);
  UpdateSendButton();
}

void TFormContact::ResetContactForm() {
  Edit1->clear();
  ComboBox1->setCurrentIndex(-1);
  Memo1->clear();
  // Called directly so that the count of characters left is right whether or not the clearing
  // reported a change.
  MessageChanged();
  Edit3->clear();
  Edit2->clear();
  Button1->setEnabled(false);
  // Drawn after the old answer is cleared; the names follow, since the answer field is named by
  // its question.
  Label6->setText(NewQuestion());
  NameFields();
}

void TFormContact::NameFields() {
  // Each field by its caption; the answer by the question it answers.
  NameByCaption(Edit1, Label2);
  NameByCaption(ComboBox1, Label4);
  NameByCaption(Memo1, Label5);
  NameByCaption(Edit3, Label7);
  NameBySentence(Edit2, Label3, Label6);
}

void TFormContact::SendMessage() {
  // The method is public and can be called without a click, so the input is checked here as well.
  if (!Button1->isEnabled() || !IsInputValid())
    return;
  TContactValues values;
  values.Name = Edit1->text();
  values.Reason = ComboBox1->currentText();
  values.Message = Memo1->toPlainText();
  values.Email = Edit3->text();
  values.Version = AppVersionInfo().sVersionClean;
  // The service's address is taken from the options here, on the main
  // thread; the worker only sends.
  const TUpdateServiceSettings service = TUpdateServiceSettings::FromOptions();
  // Sending is no discarding: the window goes without the question.
  QDialog::accept();
  const TWorkerTask task = RunOnWorker(
      this,
      [values, service] {
        // Stays false unless the service answers with status 200. An exception is logged and also
        // ends as false, so RequestFinished hears of it as a failure.
        bool sent = false;
        try {
          THTTPObject http;
          SendContactRequest(values, TUpdateClient(service), http);
          sent = http.Response.StatusCode == 200;
        } catch (const std::exception &E) {
          TLogsExceptions::WriteExceptionLog(
              QStringLiteral("[Send contact mail] ") + QString::fromUtf8(E.what()), true);
        }
        return sent;
      },
      [this](bool Sent) { RequestFinished(Sent); });
  // Without a thread nothing was sent: answered as a failed request.
  if (task.Refused())
    RequestFinished(false);
}

void TFormContact::RequestFinished(bool Sent) {
  // A message that reached the service empties the form; one that did not
  // comes back as it was typed, to be sent again.
  if (Sent) {
    ResetContactForm();
    ShowMessageDialogueInformation(FormContactStrings()->MessageSent);
  } else {
    ShowMessageDialogueOfType(FormContactStrings()->MessageNotSent, mtError);
    // Must be set before show(), because showEvent reads it there and would otherwise empty the
    // fields.
    FKeepTyped = true;
    show();
    raise();
    activateWindow();
  }
  emit RequestSent(Sent);
}

void TFormContact::reject() {
  // Only the message counts: with a blank one the window closes without asking, whatever the other
  // fields hold. Any reply but Yes keeps the window open, and No is the default.
  if (!Memo1->toPlainText().trimmed().isEmpty() &&
      ShowMessageDialogueWithDefault(FormContactStrings()->DiscardMessage, mtConfirmation, mbYesNo,
                                     mbNo) != mrYes)
    return;
  QDialog::reject();
}

void TFormContact::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored; they must not move the window or empty it.
  if (Event->spontaneous())
    return;
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  // Subtracting the window's own centre gives its top left corner: on a 1920 x 1080 area at 0,0 a
  // 400 x 300 window goes to 959 - 199 = 760 and 539 - 149 = 390.
  if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  // The flag serves one show only, so the next ordinary opening starts with empty fields and a new
  // question.
  if (FKeepTyped)
    FKeepTyped = false;
  else
    ResetContactForm();
}

// A form that is already visible gets no new show event, so its typed text stays and it only comes
// to the front; a hidden one passes through showEvent.
TFormContact *OpenContactForm() {
  QPointer<TFormContact> &form = ContactFormInstance();
  if (!form)
    form = new TFormContact;
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}
