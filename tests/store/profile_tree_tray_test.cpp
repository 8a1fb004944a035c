// Removing profile entries from the tray menu: by number, all of them, and by
// caption, on entry lists as the tray supplies them and through an installed
// recording menu.
#include "store/profile_tree_tray.h"

#include "shared/hook_record.h"

#include <gtest/gtest.h>

namespace {

// Removes tray entries from plain lists and then through an installed menu. An entry is identified
// by the number in its object name, not by its place in the list, so a removal leaves gaps and the
// remaining numbers stay as they are. The list versions shorten the list they are given and return
// the object names removed. The versions without a list take the entries from the installed menu
// and have it free each match.
QList<TTrayMenuEntry> Entries(const QStringList &Captions) {
  QList<TTrayMenuEntry> entries;
  for (int i = 0; i < Captions.size(); ++i)
    entries.append({TrayProfileItemName(i), Captions[i]});
  return entries;
}

QStringList ObjectNames(const QList<TTrayMenuEntry> &Entries) {
  QStringList names;
  for (const TTrayMenuEntry &entry : Entries)
    names << entry.ObjectName;
  return names;
}

class RecordingMenu : public ITrayProfileMenu {
public:
  QList<TTrayMenuEntry> Items;
  QStringList Freed;
  QList<TTrayMenuEntry> ProfileEntries() const override { return Items; }
  void FreeItem(const QString &ObjectName) override {
    Freed << ObjectName;
    // Stepping back after a removal keeps the entry that slides into the free slot from being
    // skipped.
    for (int i = 0; i < Items.size(); ++i)
      if (Items[i].ObjectName == ObjectName)
        Items.removeAt(i--);
  }
};

TEST(TrayProfileEntries, ByNameRemovesExactlyTheMatchingEntry) {
  QList<TTrayMenuEntry> entries =
      Entries({"&Docs", "Mail", "Photos", " &Caf\u00E9 && Bar ", "Music", "Videos"});
  // The stored caption has blanks around it, a hot-key mark, a doubled ampersand and other case.
  // It matches once it is trimmed, the mark is dropped and the pair is read as one ampersand.
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByName(entries, QStringLiteral("CAF\u00C9 & bar")),
            QStringList{"trayProfile3"});
  EXPECT_EQ(ObjectNames(entries), (QStringList{"trayProfile0", "trayProfile1", "trayProfile2",
                                               "trayProfile4", "trayProfile5"}))
      << "the later entries keep their numbers";
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByName(entries, QStringLiteral("docs")),
            QStringList{"trayProfile0"});
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByName(entries, QString()).isEmpty());
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByName(entries, QStringLiteral("Nobody")).isEmpty());
  EXPECT_EQ(entries.size(), 4);

  // Only the numbered entries 0..249 are looked at.
  QList<TTrayMenuEntry> odd{{"trayProfile250", "Far"}, {"other", "Near"}, {"trayProfile7", "Near"}};
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByName(odd, QStringLiteral("far")).isEmpty());
  // The entry named "other" has the same caption and comes first, but carries no profile number
  // and is passed over.
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByName(odd, QStringLiteral("near")),
            QStringList{"trayProfile7"});
}

TEST(TrayProfileEntries, ByIndexRemovesOneOrAllAndAlwaysEnds) {
  QList<TTrayMenuEntry> entries = Entries({"A", "B", "C"});
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByIndex(entries, 1), QStringList{"trayProfile1"});
  // C keeps number 2 after B is gone, so number 1 now finds nothing.
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByIndex(entries, 1).isEmpty());
  // Of the negative numbers tried here, -1 stands for all entries and -2 matches none.
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByIndex(entries, -2).isEmpty());
  EXPECT_EQ(entries.size(), 2);

  // All: numbers upwards across gaps until the menu is empty.
  QList<TTrayMenuEntry> gaps{{"trayProfile5", "F"}, {"trayProfile0", "A"}, {"trayProfile12", "M"}};
  // The result follows the numbers, not the order in the list, which starts with 5.
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByIndex(gaps, -1),
            (QStringList{"trayProfile0", "trayProfile5", "trayProfile12"}));
  EXPECT_TRUE(gaps.isEmpty());

  QList<TTrayMenuEntry> empty;
  EXPECT_TRUE(TProfileUtilsSystemTrayDelete::ByIndex(empty, -1).isEmpty());

  // Entries the numbering never reaches stay, and the removal still ends.
  QList<TTrayMenuEntry> foreign{{"separator", ""}, {"trayProfile1", "B"}, {"trayProfile01", "X"}};
  // "trayProfile01" is not how number 1 is written, so it stays. The removal therefore cannot wait
  // for an empty list but has to end with the numbers.
  EXPECT_EQ(TProfileUtilsSystemTrayDelete::ByIndex(foreign, -1), QStringList{"trayProfile1"});
  EXPECT_EQ(ObjectNames(foreign), (QStringList{"separator", "trayProfile01"}));
}

TEST(TrayProfileEntries, InstalledMenuFreesWhatIsRemoved) {
  TProfileUtilsSystemTrayDelete::ByIndex(-1);
  TProfileUtilsSystemTrayDelete::ByName(QStringLiteral("A")); // no menu: nothing happens

  RecordingMenu menu;
  menu.Items = Entries({"A", "&B", "C"});
  // Declared after menu, so the scope ends before the menu it points to is destroyed.
  const TRestoreScope installed(TrayProfileMenu(), &menu);
  TProfileUtilsSystemTrayDelete::ByName(QStringLiteral("b"));
  EXPECT_EQ(menu.Freed, QStringList{"trayProfile1"});
  TProfileUtilsSystemTrayDelete::ByIndex(-1);
  // Freed keeps growing across calls: number 1 came from the search for "b", then 0 and 2 from
  // removing the rest.
  EXPECT_EQ(menu.Freed, (QStringList{"trayProfile1", "trayProfile0", "trayProfile2"}));
  EXPECT_TRUE(menu.Items.isEmpty());
}

TEST(TrayProfileEntries, HotKeyMarkers) {
  EXPECT_EQ(StripHotKey(QStringLiteral("&Docs")), QStringLiteral("Docs"));
  // A doubled ampersand stands for a literal one, while a single one is a mark and disappears,
  // also at the end of the text.
  EXPECT_EQ(StripHotKey(QStringLiteral("R&&D &Backup")), QStringLiteral("R&D Backup"));
  EXPECT_EQ(StripHotKey(QStringLiteral("end&")), QStringLiteral("end"));
}

} // namespace
