// Tray profile entries are found by their numbered object names. Removing
// "all" walks the numbers upwards until the menu is empty; it is bounded by
// the highest number present, so an entry the numbering does not reach (one
// the tray added for something else) cannot keep it going for ever.
#include "store/profile_tree_tray.h"

#include "shared/hook_record.h"
#include "store/profile_list.h"

#include <algorithm>

namespace {

ITrayProfileMenu *GMenu = nullptr;

const QString ItemPrefix = QStringLiteral("trayProfile");

int IndexOfName(const QList<TTrayMenuEntry> &Entries, const QString &ObjectName) {
  for (int i = 0; i < Entries.size(); ++i)
    if (Entries[i].ObjectName == ObjectName)
      return i;
  return -1;
}

// The number of a "trayProfile<N>" entry as the tray writes it; -1 otherwise.
int ItemNumber(const QString &ObjectName) {
  if (!ObjectName.startsWith(ItemPrefix))
    return -1;
  const QString digits = ObjectName.mid(ItemPrefix.size());
  bool ok = false;
  const int number = digits.toInt(&ok);
  return (ok && number >= 0 && QString::number(number) == digits) ? number : -1;
}

bool RemoveNumbered(QList<TTrayMenuEntry> &Entries, int Number, QStringList &Removed) {
  const QString name = TrayProfileItemName(Number);
  const int at = IndexOfName(Entries, name);
  if (at < 0)
    return false;
  Entries.removeAt(at);
  Removed << name;
  return true;
}

void FreeAll(const QStringList &Names) {
  for (const QString &name : Names)
    GMenu->FreeItem(name);
}

} // namespace

ITrayProfileMenu *&TrayProfileMenu() {
  return GMenu;
}
KV_REGISTER_HOOK_SLOT(TrayProfileMenu, GMenu)

QString TrayProfileItemName(int N) {
  return ItemPrefix + QString::number(N);
}

QString StripHotKey(const QString &Caption) {
  QString result;
  result.reserve(Caption.size());
  for (int i = 0; i < Caption.size(); ++i) {
    if (Caption[i] == '&') {
      if (i + 1 < Caption.size() && Caption[i + 1] == '&') {
        result += '&';
        ++i;
      }
      continue;
    }
    result += Caption[i];
  }
  return result;
}

QStringList TProfileUtilsSystemTrayDelete::ByIndex(QList<TTrayMenuEntry> &Entries, int Index) {
  QStringList removed;
  if (Index >= 0) {
    RemoveNumbered(Entries, Index, removed);
    return removed;
  }
  if (Index != -1)
    return removed;
  int highest = 0;
  for (const TTrayMenuEntry &entry : Entries)
    highest = std::max(highest, ItemNumber(entry.ObjectName));
  for (int number = 0; number <= highest; ++number) {
    RemoveNumbered(Entries, number, removed);
    if (Entries.isEmpty())
      break;
  }
  return removed;
}

QStringList TProfileUtilsSystemTrayDelete::ByName(QList<TTrayMenuEntry> &Entries,
                                                  const QString &aProfileName) {
  if (aProfileName.isEmpty())
    return {};
  for (int number = 0; number < MaxProfileCount; ++number) {
    const int at = IndexOfName(Entries, TrayProfileItemName(number));
    if (at < 0)
      continue;
    if (StripHotKey(Entries[at].Caption).trimmed().compare(aProfileName, Qt::CaseInsensitive) == 0)
      return ByIndex(Entries, number);
  }
  return {};
}

void TProfileUtilsSystemTrayDelete::ByIndex(int Index) {
  if (!GMenu)
    return;
  QList<TTrayMenuEntry> entries = GMenu->ProfileEntries();
  FreeAll(ByIndex(entries, Index));
}

void TProfileUtilsSystemTrayDelete::ByName(const QString &aProfileName) {
  if (!GMenu)
    return;
  QList<TTrayMenuEntry> entries = GMenu->ProfileEntries();
  FreeAll(ByName(entries, aProfileName));
}
