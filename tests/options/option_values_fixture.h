// One value other than the default for every key the options pages show,
// each one the pages' controls can show: the round trips read every option
// through the controls and back.
#pragma once

#include "store/settings_keys.h"

#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

inline TOptionRecords NonDefaultOptionRecords() {
  using K = TIniProgramSettings;
  using S = TIniSections;
  TOptionRecords records = DefaultOptionRecords();
  const std::vector<std::pair<K, QVariant>> settings = {
      {K::language, 2},
      {K::savelogsfordays, 12},
      {K::eventloggingtype, int(elLogNothing)},
      {K::ignoredrives, QStringList{"/media/usb", "/media/card"}},
      {K::shownewdrivesnotification, false},
      {K::startwithwindows, true},
      {K::startminimised, true},
      {K::startinsilentmode, true},
      {K::delayprogramstart, 15},
      {K::waitafterstart, 3},
      {K::hidesysicon, true},
      {K::hidetraystatusoverlayicon, true},
      {K::hidetaskbaroverlayicon, true},
      {K::minimizetotrayonclose, true},
      {K::confirmexit, false},
      {K::showsplashscreen, false},
      {K::msgboxshowcountdown, false},
      {K::msgboxcountdown, 45},
      {K::enablelowmemorywarning, false},
      {K::runprogramasadmin, true},
      {K::useiocleaner, true},
      {K::showtoggleprofileswitch, true},
      {K::favouritesenabled, false},
      {K::favouritesshowtab, false},
      {K::showstatusiconsingroupheaders, false},
      {K::showgroupsubtitles, true},
      {K::recyclebinenabled, false},
      {K::profilegroupwidth, 200},
      {K::profilegroupheight, 50},
      {K::profilegroupspacebetweentabs, 10},
      {K::iconset, int(tiltVanuRed)},
      {K::darktheme, true},
      {K::usemultithreading, true},
      {K::mtmaxthreadnr, 23},
      {K::mtmincopyvolume, 500},
      {K::movefilestobin, false},
      {K::showballoonhints, false},
      {K::tempdir, int(tdtProgramFolder)},
      // Without "Show progress" the type is "no progress".
      {K::showprogress, false},
      {K::progresstype, int(ptNoProgress)},
      {K::detailsdialogueexpanded, true},
      {K::formatsettingsdefault, int(dtfEU)},
      {K::timezonecorrectioncomparisonmode, int(tzcmBigger)},
      {K::timezonecorrectionseconds, 5407},
      {K::autoupdaterenabled, true},
      {K::autoupdatercheckinterval, 14},
      {K::confirmupdateinstallation, false},
      {K::silentupdate, true},
      {K::architecture, 0},
      {K::updatechannel, int(ucPreview)},
  };
  for (const auto &[key, value] : settings)
    FindSettingKey(S::settings, ProgramSettingKey(key))->Set(records, value);
  FindSettingKey(S::mail, ProgramSettingKey(K::notenabled))->Set(records, true);
  for (const TMessagesToReset state :
       {TMessagesToReset::showsilentmodedlg, TMessagesToReset::showrestartdlg,
        TMessagesToReset::showprofilesettingsdlg, TMessagesToReset::toomanyfilesdlg,
        TMessagesToReset::showcrasheddlg})
    FindSettingKey(S::messagedialogstates, MessageDialogStateKey(state))->Set(records, false);
  return records;
}
