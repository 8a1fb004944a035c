// A settings folder of its own, a fixed clock and a known environment for
// every profile test: two processors, the snapshot answer unset, no observer,
// fresh profile and preset lists.
#pragma once

#include "shared/clock.h"
#include "shared/hook_record.h"
#include "shared/startup_scope.h"
#include "shared/test_seams.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "support/machine_info_fake.h"
#include "support/user_profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// Records what the model shows in the main window.
class TRecordingObserver : public IProfileWindowObserver {
public:
  // Tells the model that there is a main window, unless a test changes it.
  bool Created = true;
  QStringList Groups;
  QStringList Calls;
  bool MainFormCreated() const override { return Created; }
  QStringList ProfileGroupNames() const override { return Groups; }
  void SetTabImageIndex(int TabIndex, int ImageIndex) override {
    Calls << QStringLiteral("tab %1=%2").arg(TabIndex).arg(ImageIndex);
  }
  void RepaintTabs() override { Calls << QStringLiteral("repaint tabs"); }
  void ShowTrayOverlay(TProfileNodeState State) override {
    Calls << QStringLiteral("tray ") + EnumToName(State);
  }
  void ShowTaskbarOverlay(TProfileNodeState State) override {
    Calls << QStringLiteral("taskbar ") + EnumToName(State);
  }
  // This method and the three empty ones below leave no entry in Calls, so a test cannot tell from
  // the list whether they were called.
  void RepaintProfileList() override {}
  void PauseWatch(TProfileData *P) override {
    Calls << QStringLiteral("pause ") + P->ProfileName();
  }
  void StartWatch(TProfileData *) override {}
  void SetProfileListRowCount(int) override {}
  void StartUpProgress(int) override {}
};

// The constructor body runs after the members are set up, so the settings folder and the lists are
// made under the test's own paths, clock and environment. On the way out the lists go first,
// before the members they may depend on.
class ProfileTestBase : public ::testing::Test {
protected:
  ProfileTestBase()
      : Scope(Dir.path() + QStringLiteral("/settings"), Dir.path() + QStringLiteral("/program")) {
    QDir().mkpath(Settings());
    StartUpState().Elevated = true;
    // Clears lists that an earlier test may have left behind before new ones are made.
    DestroyProfileLists();
    CreateProfileLists();
  }
  ~ProfileTestBase() override { DestroyProfileLists(); }

  // Ends in a slash because callers append file names directly.
  QString Settings() const { return Dir.path() + QStringLiteral("/settings/"); }
  QString ProfilesFile() const { return Settings() + QStringLiteral("profiles.dat"); }

  void WriteFile(const QString &Path, const QByteArray &Bytes) {
    // Creates missing parent folders, so a test can write below a folder that does not exist yet.
    // The file is opened without text mode, which keeps CR LF and LF as given.
    QDir().mkpath(QFileInfo(Path).absolutePath());
    QFile f(Path);
    // An ASSERT leaves only this helper, not the test that called it; the test goes on with the
    // failure recorded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
  }
  static QByteArray ReadFile(const QString &Path) {
    QFile f(Path);
    // A file that cannot be opened looks the same as an empty one. To check that a file is absent,
    // use QFileInfo::exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // A new active profile with a valid GUID and a name (meta names set).
  static std::unique_ptr<TProfileData> NewProfile(const QString &Name = QStringLiteral("Docs")) {
    auto p = testsupport::NewUserProfile();
    // The GUID is fixed, so two profiles made here share it; a test that needs them distinct must
    // set another one. The caller owns the profile until it hands it on.
    p->GUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
    p->SetProfileName(Name);
    return p;
  }

  // Must stay the first member: Scope is built from its path, and members are destroyed in reverse
  // order, so the folder is removed only after everything that points into it has ended.
  QTemporaryDir Dir;
  StartUpScope Scope;
  testsupport::TFakeMachineScope Machine{2};
  // Tuesday, 5 March 2024, 09:07:03.
  Clock::ScopedFixedTime Fixed{QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3))};
  // Built from the live environment and a default one, so a test starts with default values
  // whatever an earlier test set.
  const TRestoreScope<TProfileEnvironment> Environment{ProfileEnvironment(), TProfileEnvironment()};
};

// A profile section "Nightly docs" with every key of the profile file, each
// with a value other than its default, in the writer's key order (LF ends).
inline QString AllKeysProfileText(const QString &GUID, const QString &ScrambledPassword) {
  // A new key of the profile file belongs here too, at the writer's position and with a value
  // other than its default, because EveryKeySurvivesStagingAndTheEditorSave compares the key lists
  // in order. GUID and password go in through one arg call, so a "%1" inside the scrambled
  // password would not be replaced in turn. The text ends without a line break.
  return QStringLiteral(R"([Nightly docs]
group=Work
description=Daily documents
guid=%1
state=psPaused
favorite=1
setup=1
sourcedirlastcalculated=2024-03-01T07:30:15.250Z
sourcedirsize=123456789012
recyclebin=0
profilenamerecycled=
intervalmode=imEveryDays
interval=3
runonceadaytime=3600
timeforeveryfewdaysenabled=1
nextrun=2024-03-08T01:00:00.000Z
profiletorunafterprofilefinalisationguid={11111111-2222-3333-4444-555555555555}
lastrun=2024-03-01T08:00:00.000Z
transfersourcestructur=1
appendsourcepath=1
savefilelisttofilepath=/lists/{profilename}-{yyyy}.txt
sourcedir=/data/{yyyy}/src/
destinationdir=[BACKUPDISK]/dest/
backupdir=/old/{profilename}
backupdirtokens={yyyy}-{mm}
includesubdirecories=0
datatypeallsource=0
datatypealldestination=0
sourcelistoption=ltoInclude
destinationlistoption=ltoExclude
respectcasesensitivityinfilenames=0
donotoverwritenewerfileswitholderfiles=1
verifyfilehashaftercopying=0
resetarchivebit=0
dontrunbefore=1
savefilelisttofile=1
volumeshadowcopyenabled=1
askmebeforerunning=0
showpreview=0
enablelog=0
enablestatistics=0
shownotifications=0
filecomparisonmode=fcHash
filecomparisonlogic=fclOr
filecomparisonmodesecondary=fcFileSize
copymode=_Mirroring
forceprofileaftersecondswithoutdatachanges=30
minimumnumberofchanges=20
dontrunbeforedate=2024-03-07T10:00:00.000Z
backups=5
executedcount=7
executederrorcount=1
profilepriority=2
onstartend=3
excludedays=96
sourcedirobligation=1
sourcedirobligationname=SRCDISK
sourcedirobligationcase=1
destinationdirobligation=1
destinationdirobligationname=BACKUPDISK
destinationdirobligationcase=1
backupdirobligation=1
backupdirobligationname=OLDDISK
backupdirobligationcase=1
useunbufferedfilecopy=1
copyfileattributes=0
copysystemfiles=0
copyhiddenfiles=0
copyprotectedfiles=0
trytooverwriteprotectedfiles=1
copyemptyfolders=0
deleteemptyfoldersfromsource=1
deleteemptyfoldersfromdest=1
ignorefilesolderthan=1
ignorefilesolderthandate=2023-01-02T03:04:05.006Z
ignorefilesnewerthan=1
ignorefilesnewerthandate=2025-06-07T08:09:10.011Z
savefilelisttofiletype=ltfCustom
savefilelisttofilecustomformat={sourcefilename}
removablemediaautoruntype=arWhenDestConnected
savereporttodisk=1
savereporttodiskpath=/reports/{profilename}.html
archivetype=7z
compressfilemode=cfmIndividial
archivecompressthreads=2
archivecompresslevel=5
archivevolumesize=1048576
archivevolumesizemultiplicator=2
archiveavoidhighcpuusage=1
archivecompressmethodzip=mzDeflate
archivecompressmethod7z=m7BZip2
archiveencryptionmethod=emZipCrypto
archivekeeparchives=4
archivekeeparchivesofdayofweek=3
archivekeeparchivesofnthday=2
archivekeeparchivesfirstdayyear=1
archivekeeparchiveslastdayyear=1
archivekeeparchivesfirstdaymonth=1
archivekeeparchiveslastdaymonth=1
archiveonlyfilterarchivescontainingname=nightly
archivepassword=%2
archivefilenametype=1
archivefilenamemask={yyyy})")
      .arg(GUID, ScrambledPassword);
}
