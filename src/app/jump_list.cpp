// The jump list as desktop-entry actions.
#include "app/jump_list.h"

#include "platform/atomic_file.h"
#include "shared/command_words.h"
#include "shared/diff_variables.h"
#include "shared/shell_link.h"
#include "store/profile_data.h"
#include "store/profile_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Turns the profile list into launcher actions: Entries picks and orders the commands,
// DesktopEntryText renders them as one desktop file, and addProfiles writes that text to the path
// from DesktopEntryFileName, which DeleteJumpListFiles also uses. Entries hold raw names and
// arguments; quoting and escaping happen only while the text is rendered. gBusy is shared state
// that turns away an addProfiles call made while another is still running.
bool gBusy = false;

// A line's value: a name may hold line breaks or leading blanks.
QString Value(const QString &Text) {
  return EscapeDesktopEntryValue(Text);
}

// Each word is quoted on its own before the join, so a space in the path or a profile name stays
// inside its argument. The joined line is then escaped as a value, because a reader undoes the
// value escapes first and the Exec quoting second.
QString Exec(const QString &ProgramPath, const QStringList &Arguments) {
  QStringList words{QuoteDesktopExecArgument(ProgramPath)};
  for (const QString &argument : Arguments)
    words << QuoteDesktopExecArgument(argument);
  return Value(words.join(QLatin1Char(' ')));
}

} // namespace

QList<TJumpListEntry> TJumpListFunctions::Entries(const TJumpListCaptions &Captions,
                                                  const TProfileList &Profiles) {
  QList<TJumpListEntry> entries;
  // Without the tasks category the profiles' category would be the first,
  // and the entries, made for the second, find none.
  if (Captions.Tasks.trimmed().isEmpty())
    return entries;
  // The Value parameter hides the file's Value() here, so the argument is stored unescaped. A
  // blank name drops just that one task.
  const auto task = [&](const QString &Name, const QString &Value) {
    if (!Name.trimmed().isEmpty())
      entries.append({0, Name, {QStringLiteral("-jumplist"), Value}});
  };
  task(Captions.Website, QStringLiteral("web"));
  task(Captions.CheckUpdates, QStringLiteral("checkforupdates"));
  // The limit counts positions walked, not entries made: with 300 profiles and 10 of the first 250
  // skipped, 240 profile entries result and the last 50 are never looked at.
  const int count = std::min(Profiles.Count(), MaxProfiles);
  for (int n = 0; n < count; ++n) {
    const TProfileData *profile = Profiles.Items(n);
    if (!profile || profile->RecycleBin() || profile->IsQuickCopyProfile ||
        profile->ProfileName().trimmed().isEmpty())
      continue;
    entries.append({1,
                    profile->ProfileName(),
                    {QStringLiteral("-runprofile"), RunProfileValue({profile->ProfileName()})}});
  }
  return entries;
}

QString TJumpListFunctions::DesktopEntryText(const QString &ProgramPath,
                                             const QList<TJumpListEntry> &Entries) {
  QStringList ids;
  // The number is the position in the whole list, not within the category: two tasks and two
  // profiles give task0, task1, profile2, profile3. The ids stay unique and carry no profile name.
  for (int i = 0; i < Entries.size(); ++i)
    ids << (Entries[i].Category == 0 ? QStringLiteral("task%1") : QStringLiteral("profile%1"))
               .arg(i);
  QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
  text += QStringLiteral("Name=%1\n").arg(Value(QString(DiffVariables::ProductTitle)));
  text += QStringLiteral("Exec=%1\n").arg(Exec(ProgramPath, {}));
  text += QStringLiteral("Terminal=false\n");
  if (!ids.isEmpty())
    text += QStringLiteral("Actions=%1;\n").arg(ids.join(QLatin1Char(';')));
  for (int i = 0; i < Entries.size(); ++i) {
    text += QStringLiteral("\n[Desktop Action %1]\n").arg(ids[i]);
    text += QStringLiteral("Name=%1\n").arg(Value(Entries[i].FriendlyName));
    text += QStringLiteral("Exec=%1\n").arg(Exec(ProgramPath, Entries[i].Arguments));
  }
  return text;
}

QString TJumpListFunctions::DesktopEntryFileName() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  if (base.isEmpty() || !QDir::isAbsolutePath(base))
    base = QDir::homePath() + QStringLiteral("/.local/share");
  return base + QStringLiteral("/applications/kovra-rizero.desktop");
}

bool TJumpListFunctions::addProfiles(const TJumpListCaptions &Captions,
                                     const QString &ProgramPath) {
  // Either case leaves a file written earlier as it is.
  if (gBusy || !ProfileListExists())
    return false;
  gBusy = true;
  const QString text = DesktopEntryText(ProgramPath, Entries(Captions, ProfileList()));
  const QString file = DesktopEntryFileName();
  // The folder may not exist yet; only the write below decides the result.
  QDir().mkpath(QFileInfo(file).absolutePath());
  const bool written = platform::AtomicWriteFile(file, text.toUtf8());
  gBusy = false;
  return written;
}

void TJumpListFunctions::DeleteJumpListFiles() {
  const QString file = DesktopEntryFileName();
  if (QFileInfo::exists(file))
    QFile::remove(file);
}
