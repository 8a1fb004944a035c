// Built from plain widgets rather than QMessageBox so that the text colour,
// the font style and the Escape rule are under our control.
#include "startup/gui/simple_message_dialog.h"

#include "language/message_dialogs.h"
#include "language/text_format.h"
#include "shared/gui/focus_frame_button.h"
#include "startup/startup_strings.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Ties a button flag to the code `done()` receives when it is pressed and to the caption shown on
// it.
struct TButtonSpec {
  TMsgDlgBtn Button;
  int Result;
  QString Name;
};

// The list is built anew on each call, so captions come from the texts loaded at that moment. Its
// order is the order of the button row, whatever the order of the flags in a message: Cancel
// combined with Yes gives Yes, then Cancel.
QList<TButtonSpec> ButtonSpecs() {
  const SharedLanguage::TGeneralStrings &texts = SharedLanguage::GeneralStrings();
  return {
      {mbYes, mrYes, texts.ButtonYes},          {mbNo, mrNo, texts.ButtonNo},
      {mbOK, mrOk, QStringLiteral("OK")},       {mbCancel, mrCancel, texts.ButtonCancel},
      {mbIgnore, mrIgnore, texts.ButtonIgnore}, {mbClose, mrClose, texts.ButtonClose},
  };
}

// Information and custom messages leave the switch and share the information icon, as does a value
// outside the enumeration.
QStyle::StandardPixmap IconOf(TMsgDlgType Kind) {
  switch (Kind) {
  case mtWarning:
    return QStyle::SP_MessageBoxWarning;
  case mtError:
    return QStyle::SP_MessageBoxCritical;
  case mtConfirmation:
    return QStyle::SP_MessageBoxQuestion;
  case mtInformation:
  case mtCustom:
    break;
  }
  return QStyle::SP_MessageBoxInformation;
}

// These names stay the same in every language, unlike the captions, so a lookup by object name
// does not depend on the texts loaded.
const char *ButtonObjectName(TMsgDlgBtn Button) {
  switch (Button) {
  case mbYes:
    return "Yes";
  case mbNo:
    return "No";
  case mbOK:
    return "OK";
  case mbCancel:
    return "Cancel";
  case mbIgnore:
    return "Ignore";
  case mbClose:
    return "Close";
  }
  return "";
}

// The gap between the text and the buttons.
constexpr int kTextToButtons = 15;

} // namespace

// `CustomizeWindowHint` turns off the default title-bar hints, leaving just the title. The button
// flags are kept in `FButtons` because `reject()` and the countdown need them after construction.
TSimpleMessageDialog::TSimpleMessageDialog(const TSimpleMessage &Message, QWidget *Parent)
    : TDialogue(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowStaysOnTopHint),
      FButtons(Message.Buttons) {
  setWindowTitle(Message.Caption);
  setObjectName(QStringLiteral("SimpleMessageDialog"));
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  setAutoFillBackground(true);

  auto *icon = new QLabel(this);
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()->standardIcon(IconOf(Message.Kind), nullptr, this).pixmap(size, size));
  icon->setAlignment(Qt::AlignTop);

  auto *text = new QLabel(this);
  text->setObjectName(QStringLiteral("MessageText"));
  // Without this, `QLabel` guesses the format, and a message containing something like "<b>" could
  // be rendered as markup instead of shown literally.
  text->setTextFormat(Qt::PlainText);
  QString shown = Message.Text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text->setText(shown);
  QPalette textPalette = text->palette();
  // `fromRgb` ignores the alpha part, so a colour value with zero alpha still gives opaque text.
  textPalette.setColor(QPalette::WindowText, QColor::fromRgb(Message.MessageColour));
  text->setPalette(textPalette);
  QFont font = text->font();
  font.setBold((Message.MessageStyle & fsBold) != 0);
  font.setItalic((Message.MessageStyle & fsItalic) != 0);
  font.setUnderline((Message.MessageStyle & fsUnderline) != 0);
  text->setFont(font);

  auto *top = new QHBoxLayout;
  top->addWidget(icon);
  top->addWidget(text, 1);

  auto *buttons = new QHBoxLayout;
  QLabel *countdown = nullptr;
  if (Message.AutoAnswerSeconds > 0) {
    countdown = new QLabel(this);
    countdown->setObjectName(QStringLiteral("CountdownLabel"));
    buttons->addWidget(countdown);
  }
  buttons->addStretch(1);
  // Stays null when the message's default is not among its buttons; the countdown then falls back
  // to a result code.
  QPushButton *defaultButton = nullptr;
  for (const TButtonSpec &spec : ButtonSpecs()) {
    if ((Message.Buttons & spec.Button) == 0)
      continue;
    // After Tab the frame tells the focused answer from the default one.
    auto *button = new TFocusFrameButton(spec.Name, this);
    button->setObjectName(QLatin1String(ButtonObjectName(spec.Button)));
    FButtonOf.insert(spec.Button, button);
    // Copied because the click handler outlives `spec`, which belongs to a temporary list.
    const int result = spec.Result;
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
    if (spec.Button == Message.DefaultButton) {
      button->setDefault(true);
      button->setFocus();
      defaultButton = button;
    }
    buttons->addWidget(button);
  }

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  if (!Message.Text.trimmed().isEmpty())
    layout->addSpacing(kTextToButtons);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Keeps the window at its layout's size hint: the user cannot resize it, and it adapts when the
  // countdown text changes width.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  if (countdown)
    StartCountdown(countdown, defaultButton, Message.AutoAnswerSeconds);
}

// Nobody may be there: the default button answers when the time is up (a
// dialogue without one answers Cancel where offered, else No).
void TSimpleMessageDialog::StartCountdown(QLabel *Label, QPushButton *Default, int Seconds) {
  auto *timer = new QTimer(this);
  timer->setInterval(1000);
  // Shared by the two lambdas, which outlive this call; both must see the same counter.
  auto remaining = std::make_shared<int>(Seconds);
  const auto show = [Label, remaining] {
    Label->setText(FormatText(MessageDialogs()->DialogAutoCloseInXSeconds, {qint64(*remaining)}));
  };
  show();
  // With 3 seconds, the label shows 3 at once, then 2 and 1 after the first two ticks; the third
  // tick reaches 0 and answers.
  connect(timer, &QTimer::timeout, this, [this, timer, Default, remaining, show] {
    if (--*remaining > 0) {
      show();
      return;
    }
    // Stopped before answering, so no later tick can answer a second time.
    timer->stop();
    if (Default)
      Default->click();
    else
      done((FButtons & mbCancel) != 0 ? mrCancel : mrNo);
  });
  timer->start();
}

// A lookup that finds nothing returns null and adds no entry to the hash.
QPushButton *TSimpleMessageDialog::Button(TMsgDlgBtn Which) const {
  return FButtonOf.value(Which, nullptr);
}

// Without a Cancel button this does nothing and the dialogue stays open. Buttons and countdown end
// it through `done()`, so they are not held back here.
void TSimpleMessageDialog::reject() {
  // Escape (and any other dismissal) is the Cancel button or nothing.
  if ((FButtons & mbCancel) != 0)
    done(mrCancel);
}

int ExecSimpleMessageDialog(const TSimpleMessage &Message) {
  TSimpleMessageDialog dialog(Message);
  return dialog.exec();
}
