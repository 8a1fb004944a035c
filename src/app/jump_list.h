// The jump list: the commands a desktop offers on the program's launcher (web
// site, check for updates, and one "run profile" entry per profile). On Linux
// they are the actions of the program's own ".desktop" file in the user's
// applications folder; each starts the program with arguments, which a
// running instance receives through the second-instance hand-over. The
// entries are a plain function of the profiles; the file is written whole.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TProfileList;

struct TJumpListEntry {
  int Category = 0;     // 0 the tasks, 1 the profiles
  QString FriendlyName; // the action's name
  QStringList Arguments;
};

struct TJumpListCaptions {
  QString Tasks;   // a blank caption leaves the list empty
  QString Website; // the main window's web-site command
  QString CheckUpdates;
};

class TJumpListFunctions {
public:
  static constexpr int MaxProfiles = 250;

  // The entries in order: the two tasks, then every profile of the list (the
  // first 250 walked) that is neither in the recycle bin nor a quick-copy
  // profile. A blank tasks caption gives no entries at all.
  static QList<TJumpListEntry> Entries(const TJumpListCaptions &Captions,
                                       const TProfileList &Profiles);
  // The ".desktop" text: the program's entry and one action per entry.
  // Names and every Exec argument follow the Desktop Entry quoting and
  // escaping rules, so no profile name can add a key, a group or a command.
  static QString DesktopEntryText(const QString &ProgramPath, const QList<TJumpListEntry> &Entries);
  // "$XDG_DATA_HOME/applications/kovra-rizero.desktop" ($HOME/.local/share
  // when unset or relative).
  static QString DesktopEntryFileName();

  // Rebuilds and writes the file; nothing while a rebuild runs. False when
  // the file could not be written.
  static bool addProfiles(const TJumpListCaptions &Captions, const QString &ProgramPath);
  // Removes the file (the close of a portable program).
  static void DeleteJumpListFiles();
};
