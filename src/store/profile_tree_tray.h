// Removing profile entries from the tray's profile menu. The tray numbers its
// entries "trayProfile0", "trayProfile1", ... and removes one when its
// profile is deleted or renamed. The removal decides on a plain list of the
// menu's entries, so it is the same with or without a tray; the tray
// installs a small interface that supplies the list and frees the entries.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct TTrayMenuEntry {
  QString ObjectName;
  QString Caption;
};

// The tray's profile menu.
class ITrayProfileMenu {
public:
  virtual ~ITrayProfileMenu() = default;
  // The menu's entries in menu order.
  virtual QList<TTrayMenuEntry> ProfileEntries() const = 0;
  // Frees the entry with that object name.
  virtual void FreeItem(const QString &ObjectName) = 0;
};

// The installed menu (not owned; nullptr: the removals do nothing).
ITrayProfileMenu *&TrayProfileMenu();

// The object name of the entry numbered N.
QString TrayProfileItemName(int N);
// A caption without its hot-key markers ("&&" stands for "&").
QString StripHotKey(const QString &Caption);

class TProfileUtilsSystemTrayDelete {
public:
  // Index >= 0: removes the entry "trayProfile<Index>" when it exists.
  // Index -1: removes the entries numbered 0, 1, 2, ... in turn until the
  // menu is empty or no numbered entry is left. Other values do nothing.
  // The object names removed, in order.
  static QStringList ByIndex(QList<TTrayMenuEntry> &Entries, int Index);
  // The first entry numbered 0..249 whose caption (hot-key markers removed,
  // trimmed) equals aProfileName without regard to case; nothing for an
  // empty name. Other entries keep their names.
  static QStringList ByName(QList<TTrayMenuEntry> &Entries, const QString &aProfileName);

  // The same on the installed tray menu, freeing what they remove.
  static void ByIndex(int Index);
  static void ByName(const QString &aProfileName);
};
