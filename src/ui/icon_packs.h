// The seven icon packs: for each pack and use (main window, tray pop-ups,
// options, wizard) a collection of pictures; the choice of a pack
// (SetIconPack) selects its four collections, loads its description and
// shows it on the main window. The custom pack starts as a copy of the
// colour pack, and while it is chosen a PNG file in
// "custom-icons/<use folder>/<name>.png" of the settings folder or of the
// program folder replaces the built-in picture of that name (Main,
// program-settings, profile-settings, tray-windows); files for names a
// collection lacks are ignored.
#pragma once

#include "ui/image_collection.h"
#include "ui/picture_names.h"

#include <QString>

#include <array>
#include <span>
#include <string_view>

class QWidget;

// The chosen pack's description (the options dialogue shows it).
struct TImageListIconPackInfo {
  QString Title;
  QString Description;
  QString Creator;
  QString URL;
  QString Copyright;
  QString Updated;
};
extern TImageListIconPackInfo ImageListIconPackInfo;
// True while the custom pack is chosen.
extern bool CustomIconPackActive;

// The collections of every pack, made on first use and kept to the end.
// Each holds its pictures in the order of their names, then for each a grey
// copy named like it with "_Disabled" appended.
class TDataModulIconPacks {
public:
  static TDataModulIconPacks &Instance();
  // The collection of a pack (1 to 7) and use; nullptr for another pack.
  TImageCollection *Collection(int Pack, PictureNames::TPackUse Use);

private:
  TDataModulIconPacks() = default;
  TImageCollection *FCollections[PictureNames::LastPack + 1][PictureNames::PackUses.size()] = {};
};

// The chosen collections (the colour pack's until a pack is chosen).
struct TIconPackSelection {
  TImageCollection *Main = nullptr;
  TImageCollection *Tray = nullptr;
  TImageCollection *Options = nullptr;
  TImageCollection *Wizard = nullptr;
};
const TIconPackSelection &IconPackSelection();

// Chooses pack APack (1 to 7): its description, its four collections, and
// its pictures on the main window. Any other value changes nothing.
void SetIconPack(int APack);
// Fills ImageListIconPackInfo for APack (1 to 7; other values change
// nothing). Pack 7 reads the first "iconpack-info.txt" of its folders when
// it holds exactly five lines: title, description, creator, address and
// date.
void LoadIconPackInfo(int APack);
// The folders of the user-defined pack's pictures, the one looked in first
// first: "custom-icons/" in the settings folder (a user of an installed
// program cannot write its program folder), then in the program folder.
QStringList CustomIconPackFolders();
// The custom-file rule: while the custom pack is chosen, the first file
// "custom-icons/<Folder>/<Name>.png" of the pack's folders replaces the
// picture Name of Collection. True when a picture was replaced.
bool ApplyCustomIcon(TImageCollection &Collection, const QString &Folder, const QString &Name);

// Where the program's main window is (installed by the program; the icon
// and theme routines find its controls by name).
class TImageCollectionUtils {
public:
  static void SelectMainIconCollection(int APack);
  static void SelectOptionsIconCollection(int APack);
  static void SelectProfileSettingsIconCollection(int APack);
  // The custom files of the main collection, then each picture on the
  // menu items, tool buttons and side-bar images of the main window.
  static void ApplyMainWindowIcons();
  // The custom files of the options and wizard collections.
  static void ApplyOptionsPageIcons();
  static void ApplyProfileSettingsPageIcons();
  // The tray pop-ups: the custom files of the tray collection, then their
  // images by name ("Image2", "InfoWindowCloseImage"; the progress window's
  // tool buttons "ToolButton2" and "ToolButton5").
  static void ApplyUpdateAvailableIcons(QWidget *Window);
  static void ApplyProgressTrayIcons(QWidget *Window);
  // The icon of a picture of Collection (null when it has none).
  static QIcon LoadImageByName(const TImageCollection *Collection, const QString &Name);
};

// The main window's menu items, tool buttons and side-bar images (by object
// name) that show a picture of the main collection.
struct TMainWindowPicture {
  std::string_view Picture;
  std::array<std::string_view, 5> Controls;
};
std::span<const TMainWindowPicture> MainWindowPictures();
