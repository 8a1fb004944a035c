// The message dialogue's fill and the Boolean display words built on it.
#include "language/message_dialogs.h"

#include "shared/diff_variables.h"

KV_TEXT_RECORD_FILL(TMessageDialogsButtons)
KV_TEXT_RECORD_FILL(TMessageDialogs)
KV_TEXT_RECORD_FILL(TAboutTexts)

void TMessageDialogsButtons::BuildTexts() {}

void TMessageDialogs::BuildTexts() {
  ReinstallNeeded.replace(QLatin1String("{WebAddress}"), ProductWebAddress());
  for (QString *text : {&UpdaterNotFound, &StopUpdater})
    text->replace(QLatin1String("{UpdaterFileName}"),
                  QString(DiffVariables::UpdaterProgramFileName));
  StopCMDClient.replace(QLatin1String("{CommandClientFileName}"),
                        QString(DiffVariables::CommandClientProgramFileName));
}

void TAboutTexts::BuildTexts() {}

QString ProductWebAddress() {
  return QStringLiteral("https://") + QString(DiffVariables::WebHost) + QLatin1Char('/');
}

QString BoolToDisplayText(bool Value) {
  const auto buttons = MessageDialogsButtons();
  return Value ? buttons->Yes : buttons->No;
}

bool DisplayTextToBool(const QString &Text, bool &Value) {
  const auto buttons = MessageDialogsButtons();
  const QString text = Text.trimmed();
  if (text.compare(buttons->Yes, Qt::CaseInsensitive) == 0) {
    Value = true;
    return true;
  }
  if (text.compare(buttons->No, Qt::CaseInsensitive) == 0) {
    Value = false;
    return true;
  }
  return false;
}

QString AboutLicenceText() {
  return AboutTexts()->LicenceText;
}
