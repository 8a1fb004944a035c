// The message dialogue's fill and the Boolean display words built on it.
#include "language/message_dialogs.h"

#include "language/text_format.h"
#include "shared/diff_variables.h"

// Fills the message, button and about records and assembles the longer messages from them.
// BuildTexts replaces the address and program-name markers inside the TMessageDialogs fields, so
// callers need not do so. The messages that list profiles share NamedProfilesText, which caps the
// list, while the one about kept files names them all.
KV_TEXT_RECORD_FILL_PLAIN(TMessageDialogsButtons)
KV_TEXT_RECORD_FILL(TMessageDialogs)
KV_TEXT_RECORD_FILL_PLAIN(TAboutTexts)

void TMessageDialogs::BuildTexts() {
  ReinstallNeeded.replace(QLatin1String("{WebAddress}"), ProductWebAddress());
  for (QString *text : {&UpdaterNotFound, &StopUpdater})
    text->replace(QLatin1String("{UpdaterFileName}"),
                  QString(DiffVariables::UpdaterProgramFileName));
  StopCMDClient.replace(QLatin1String("{CommandClientFileName}"),
                        QString(DiffVariables::CommandClientProgramFileName));
}

QString ProductWebAddress() {
  return QStringLiteral("https://") + QString(DiffVariables::WebHost) + QLatin1Char('/');
}

namespace {

// Heading, a blank line, the first Shown names one per line, and the count
// of the names left out.
QString NamedProfilesText(const QString &Heading, const QStringList &ProfileNames, int Shown) {
  const auto texts = MessageDialogs();
  const QString lineBreak = QStringLiteral("\r\n");
  QString text = Heading + lineBreak + lineBreak + ProfileNames.mid(0, Shown).join(lineBreak);
  // Negative when fewer names than Shown are given: 3 names with Shown 5 make -2, and no count is
  // added. 7 names make 2, which takes the plural text.
  const qsizetype more = ProfileNames.size() - Shown;
  if (more == 1)
    text += lineBreak + lineBreak + texts->And1MoreProfile;
  else if (more > 1)
    text += lineBreak + lineBreak + FormatText(texts->AndNMoreProfiles, {qint64(more)});
  return text;
}

} // namespace

QString DeleteProfilesConfirmationText(const QStringList &ProfileNames, bool ForGood) {
  const auto texts = MessageDialogs();
  return NamedProfilesText(
      ForGood ? texts->ConfirmDeleteProfileForGood : texts->ConfirmDeleteProfile, ProfileNames, 5);
}

QString ProfilesNotLoadedText(int Loaded, int Stored, const QStringList &NotLoaded) {
  // The two numbers go into the heading first; up to ten names follow.
  return NamedProfilesText(FormatText(MessageDialogs()->ProfilesNotLoaded, {Loaded, Stored}),
                           NotLoaded, 10);
}

QString ProfilesFileVersionsKeptText(const QStringList &KeptFiles) {
  const QString lineBreak = QStringLiteral("\r\n");
  // An empty list still leaves the two line breaks after the heading.
  return MessageDialogs()->ProfilesFileVersionsKept + lineBreak + lineBreak +
         KeptFiles.join(lineBreak);
}

QString AboutLicenceText() {
  return AboutTexts()->LicenceText;
}
