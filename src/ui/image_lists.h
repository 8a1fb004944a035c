// The program's pictures outside the icon packs: the program icon at seven
// sizes ("icon", "icon_silentmode"), the profile states at three sizes and
// as overlays, the favourite and switch marks, the copy modes, the general
// lists (16 x 16, 14 x 14) and the language flags (16 x 11). One instance,
// made before the main window and kept to the end.
#pragma once

#include "shared/profiles_types.h"
#include "ui/image_collection.h"

#include <QIcon>

#include <map>
#include <memory>
#include <string_view>

enum TIconSize { is16, is32, is48, is64, is96, is128, is256 };

class TDataModulImageLists {
public:
  static TDataModulImageLists &Instance();

  // A list by its name ("Icons16", "ProfileNodeIconsSmall", "ImageList2",
  // ...; picture_names.h); nullptr for an unknown name.
  TImageCollection *List(std::string_view Store);

  TImageCollection &ImageList2() { return *List("ImageList2"); }
  TImageCollection &ImageList1() { return *List("ImageList1"); }
  TImageCollection &ImageList9() { return *List("ImageList9"); }
  TImageCollection &ImageListCopyModes() { return *List("ImageListCopyModes"); }
  TImageCollection &ProfileNodeIconsSmall() { return *List("ProfileNodeIconsSmall"); }
  TImageCollection &ProfileNodeIconsMedium() { return *List("ProfileNodeIconsMedium"); }
  TImageCollection &ProfileNodeIconsBig() { return *List("ProfileNodeIconsBig"); }
  TImageCollection &ProfileNodeIconsTrayOverlay() { return *List("ProfileNodeIconsTrayOverlay"); }
  TImageCollection &ProfileListFavouriteIcons() { return *List("ProfileListFavouriteIcons"); }
  TImageCollection &ProfileListToggleProfileIcons() {
    return *List("ProfileListToggleProfileIcons");
  }

  // The picture named AName of the program-icon list of that size into
  // Icon; any other size leaves Icon as it is, and a name the list does not
  // hold gives a null icon.
  void LoadIcon(const QString &AName, TIconSize IconSize, QIcon &Icon);
  // "icon" (or "icon_silentmode") at every size, for windows and the tray.
  QIcon ProgramIcon(bool SilentMode);
  // The state picture of a list (psError ... psWaiting); null for states
  // without one (active, unknown).
  static QPixmap StatePicture(TImageCollection &List, TProfileNodeState State);

private:
  TDataModulImageLists();
  std::map<std::string_view, std::unique_ptr<TImageCollection>> FLists;
};
