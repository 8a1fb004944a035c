// The options window's previews on the program's look: the icon packs and
// the themes of the window foundation. The main program installs this one
// (InstallOptionsWindow); tests install a recording stand-in.
#pragma once

#include "options/options_hooks.h"

class TProgramOptionsLook : public TOptionsLook {
public:
  void SetIconPack(int Pack) override;
  TOptionsIconPackInfo IconPackInfo(int Pack) override;
  QIcon OptionsPageIcon(const QString &Name) override;
  QIcon WindowIcon() override;
  void ApplyTheme(bool Dark, bool Force) override;
};
