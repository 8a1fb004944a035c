// The options window's look through the icon packs and themes: a pack is
// chosen for every window at once, and the options collection of the chosen
// pack gives the page pictures (with the custom pack's files applied).
#include "options/options_look.h"

#include "ui/icon_packs.h"
#include "ui/themes.h"

void TProgramOptionsLook::SetIconPack(int Pack) {
  ::SetIconPack(Pack);
  TImageCollectionUtils::ApplyOptionsPageIcons();
}

TOptionsIconPackInfo TProgramOptionsLook::IconPackInfo(int Pack) {
  LoadIconPackInfo(Pack);
  TOptionsIconPackInfo info;
  info.Description = ImageListIconPackInfo.Description;
  info.Creator = ImageListIconPackInfo.Creator;
  info.URL = ImageListIconPackInfo.URL;
  info.Copyright = ImageListIconPackInfo.Copyright;
  return info;
}

QIcon TProgramOptionsLook::OptionsPageIcon(const QString &Name) {
  return TImageCollectionUtils::LoadImageByName(IconPackSelection().Options, Name);
}

QIcon TProgramOptionsLook::WindowIcon() {
  // The options collection holds the page pictures only; the settings
  // picture is the main collection's.
  return TImageCollectionUtils::LoadImageByName(IconPackSelection().Main,
                                                QStringLiteral("settings"));
}

void TProgramOptionsLook::ApplyTheme(bool Dark, bool Force) {
  ApplyStoredTheme(Dark, Force);
}
