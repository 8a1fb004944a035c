// The profile model's setters: the clamp table, derived names, the recycle
// bin, raw and usable paths of active and inactive profiles, and the
// schedule and state rules at fixed clocks.
#include "profile_test_support.h"

#include "platform/snapshot_provider.h"
#include "shared/date_time_value.h"
#include "shared/test_seams.h"
#include "shared/vss_utils.h"

#include <QScopeGuard>

using DateTimeValue::EncodeDateTime;

namespace {

// Drives the setters of a profile and checks what they store, derive or refuse. Many of them work
// on more than their own field: a path setter fills a raw form, a usable form and a parse
// response, the schedule setters shape the next run, and a state change can expand paths and load
// program lists again. Order therefore matters in these tests, and plain fields such as
// AppendSourcePath are assigned before the setter that reads them. Expected dates rest on a
// replaceable clock, which outside the schedule table stands at 5 March 2024, 09:07:03.
class ProfileModelTest : public ProfileTestBase {};

TEST_F(ProfileModelTest, SettersClampOnEveryAssignment) {
  auto p = NewProfile();
  struct Case {
    const char *Name;
    std::function<void()> Set;
    std::function<int()> Get;
    int Expected;
  };
  TProfileData &d = *p;
  // All cases run in order on the same profile, so a value can be left over from the case before.
  // Out of range does not mean the nearest limit: compress level -1 gives 9, 3 threads where 2 are
  // allowed give 1, and multiplicator 4 gives 1. For the daily time 86400 is already one second
  // past the last valid value and becomes 0. Only RizeroCount is cut at its upper limit, 300 to
  // 255.
  const std::vector<Case> cases = {
      {"RizeroCount 300", [&] { d.SetRizeroCount(300); }, [&] { return d.RizeroCount(); }, 255},
      {"RizeroCount -5", [&] { d.SetRizeroCount(-5); }, [&] { return d.RizeroCount(); }, 0},
      {"CompressLevel 10", [&] { d.SetCompressLevel(10); }, [&] { return d.CompressLevel(); }, 9},
      {"CompressLevel -1", [&] { d.SetCompressLevel(-1); }, [&] { return d.CompressLevel(); }, 9},
      {"CompressLevel 0", [&] { d.SetCompressLevel(0); }, [&] { return d.CompressLevel(); }, 0},
      {"Threads 2 of 2", [&] { d.SetCompressThreadCount(2); },
       [&] { return d.CompressThreadCount(); }, 2},
      {"Threads 3 of 2", [&] { d.SetCompressThreadCount(3); },
       [&] { return d.CompressThreadCount(); }, 1},
      {"Threads 0", [&] { d.SetCompressThreadCount(0); }, [&] { return d.CompressThreadCount(); },
       1},
      {"Multiplicator 4", [&] { d.SetCompressSplitSizeMultiplicator(4); },
       [&] { return d.CompressSplitSizeMultiplicator(); }, 1},
      {"Multiplicator 3", [&] { d.SetCompressSplitSizeMultiplicator(3); },
       [&] { return d.CompressSplitSizeMultiplicator(); }, 3},
      {"Encryption 7", [&] { d.SetCompressEncryption(7); },
       [&] { return int(d.CompressEncryption()); }, int(emAes256)},
      {"Encryption ZipCrypto", [&] { d.SetCompressEncryption(emZipCrypto); },
       [&] { return int(d.CompressEncryption()); }, int(emZipCrypto)},
      {"OnceADay 86400", [&] { d.SetRunOnceADayTime(86400); }, [&] { return d.RunOnceADayTime(); },
       0},
      {"OnceADay 43200", [&] { d.SetRunOnceADayTime(43200); }, [&] { return d.RunOnceADayTime(); },
       43200},
      {"OnceADay 0", [&] { d.SetRunOnceADayTime(0); }, [&] { return d.RunOnceADayTime(); }, 0},
      {"MinimalChanges -1", [&] { d.SetMinimalNumberOfChanges(-1); },
       [&] { return d.MinimalNumberOfChanges(); }, 10},
      {"ExecutedCount -3", [&] { d.SetExecutedCount(-3); }, [&] { return d.ExecutedCount(); }, 0},
      {"ErrorCount -3", [&] { d.SetExecutedErrorCount(-3); },
       [&] { return d.ExecutedErrorCount(); }, 0},
      {"ForceAfter -1", [&] { d.SetForceProfileAfterSecondsWithoutDataChanges(-1); },
       [&] { return d.ForceProfileAfterSecondsWithoutDataChanges(); }, 0},
      {"FileNameType -2", [&] { d.SetCompressFileNameType(-2); },
       [&] { return d.CompressFileNameType(); }, 0},
      {"SplitSize -2", [&] { d.SetCompressSplitSize(-2); },
       [&] { return int(d.CompressSplitSize()); }, 0},
      {"ObligationCase 2", [&] { d.SetSourceDirObligationCase(2); },
       [&] { return d.SourceDirObligationCase(); }, 0},
      {"ObligationCase 1", [&] { d.SetRizeroDirObligationCase(1); },
       [&] { return d.RizeroDirObligationCase(); }, 1},
      {"FileListType 9", [&] { d.SetSaveFileToFileListType(9); },
       [&] { return int(d.SaveFileToFileListType()); }, int(ltfDefault)},
      {"LastRun negative", [&] { d.SetLastRun(-3); }, [&] { return int(d.LastRun()); }, 0},
  };
  for (const Case &c : cases) {
    c.Set();
    EXPECT_EQ(c.Get(), c.Expected) << c.Name;
  }
  // Archive types are stored in lower case, and one that is not supported falls back to 7z.
  d.SetCompressArchiveType(QStringLiteral("ZIP"));
  EXPECT_EQ(d.CompressArchiveType(), QStringLiteral("zip"));
  d.SetCompressArchiveType(QStringLiteral("rar"));
  EXPECT_EQ(d.CompressArchiveType(), QStringLiteral("7z"));
  // Trimming has to come before cutting. Two blanks and 40 letters give 30 letters; cut first,
  // only 28 would be left.
  d.SetDestinationDirObligationName(QStringLiteral("  ") + QString(40, 'x'));
  EXPECT_EQ(d.DestinationDirObligationName(), QString(30, 'x'));
  // The limit for the source name is 32, two more than for the destination.
  d.SetSourceDirObligationName(QString(40, 'y'));
  EXPECT_EQ(d.SourceDirObligationName(), QString(32, 'y'));
  // A profile may not name itself as its follower, or it would start itself again after each run.
  // The lower-case form shows that the comparison ignores case.
  d.SetProfileToRunAfterProfileFinalisationGUID(d.GUID.toLower());
  EXPECT_TRUE(d.ProfileToRunAfterProfileFinalisationGUID().isEmpty());
  d.IgnoreFilesOlderThan = true;
  // A negative date is no date: the setter switches the filter off and stores the current time.
  // The exact comparison with Clock::Now() holds only because the clock stands still.
  d.SetIgnoreFilesOlderThanDate(-1);
  EXPECT_FALSE(d.IgnoreFilesOlderThan);
  EXPECT_DOUBLE_EQ(d.IgnoreFilesOlderThanDate(), Clock::Now());
  // Both setters write into the same bit set, so each may touch only its own bit. Switching the
  // month bit off below must leave the year bit standing.
  d.SetCompressKeepArchivesLastDayMonth(true);
  d.SetCompressKeepArchivesFirstDayYear(true);
  EXPECT_EQ(d.DateHelperSet, SetBit(dhsEndOfTheMonth) | SetBit(dhsStartOfTheYear));
  d.SetCompressKeepArchivesLastDayMonth(false);
  EXPECT_EQ(d.DateHelperSet, SetBit(dhsStartOfTheYear));
}

TEST_F(ProfileModelTest, ShadowCopyNeedsElevationAndAUsableSnapshot) {
  auto p = NewProfile();
  // The factory is global, so the guard clears it however the test ends; otherwise later tests
  // would get this one.
  const auto restore = qScopeGuard([] { SetSnapshotProviderFactory({}); });
  // Without a provider of its own the machine's snapshot tool decides.
  p->SetVolumeShadowCopyEnabled(true);
  // The outcome depends on the machine, so it is compared with the same probe instead of a fixed
  // value.
  EXPECT_EQ(p->VolumeShadowCopyEnabled(), platform::IsSnapshotToolInstalled());
  // A factory of its own is enough for the setter to accept the flag, even though the provider it
  // hands out is the unavailable one.
  SetSnapshotProviderFactory([](const QString &) {
    return std::shared_ptr<platform::ISnapshotProvider>(
        platform::CreateUnavailableSnapshotProvider(QStringLiteral("test")));
  });
  p->SetVolumeShadowCopyEnabled(true);
  EXPECT_TRUE(p->VolumeShadowCopyEnabled());
  p->SetVolumeShadowCopyEnabled(false);
  EXPECT_FALSE(p->VolumeShadowCopyEnabled());
  // The factory is still in place here, so the missing elevation alone explains why the flag is
  // refused.
  StartUpState().Elevated = false;
  p->SetVolumeShadowCopyEnabled(true);
  EXPECT_FALSE(p->VolumeShadowCopyEnabled());
}

TEST_F(ProfileModelTest, NameDerivesCleanNameAndMetaFilesFromTheGUID) {
  auto p = NewProfile(QStringLiteral(" &Docs: A/B \u0424 "));
  // The ampersand, colon, slash and the Cyrillic letter are removed, and the blanks left at the
  // ends are trimmed. The blank between the words stays.
  EXPECT_EQ(p->ProfileNameClean(), QStringLiteral("Docs AB"));
  // The folder is named after the GUID, not the profile name, so names that clean to the same text
  // do not share list files.
  const QString meta = Settings() + QStringLiteral("profile-meta/") + p->GUID + '/';
  EXPECT_EQ(p->ProfileMetaDirectory, meta);
  EXPECT_EQ(p->IncludeListFileSource, meta + QStringLiteral("0.ifl"));
  EXPECT_EQ(p->ExcludeListFileSource, meta + QStringLiteral("1.efl"));
  EXPECT_EQ(p->IncludeListFileDestination, meta + QStringLiteral("0-destination.ifl"));
  EXPECT_EQ(p->ExcludeListFileDestination, meta + QStringLiteral("1-destination.efl"));
  EXPECT_EQ(p->TreeDataExcludeListFileDestination,
            meta + QStringLiteral("1-destination.efl.treedata"));
  EXPECT_EQ(p->RunBeforeListFile, meta + QStringLiteral("2.rbp"));
  EXPECT_EQ(p->RunAfterListFile, meta + QStringLiteral("3.rap"));

  // A GUID that is none names no folder at all, never "profile-meta/" itself.
  for (const char *bad : {"", "../../x", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F}"}) {
    // Assigning the GUID derives nothing by itself; SetProfileName() computes the paths again and
    // must clear the valid ones from above. The second value would lead out of the meta folder,
    // and the third is one digit short in its last group.
    p->GUID = QString::fromLatin1(bad);
    p->SetProfileName(QStringLiteral("Docs"));
    EXPECT_TRUE(p->ProfileMetaDirectory.isEmpty()) << bad;
    EXPECT_TRUE(p->IncludeListFileSource.isEmpty()) << bad;
  }
  // A preset without a GUID of its own has no meta folder.
  p->SetPresetName(QStringLiteral("Preset"));
  EXPECT_TRUE(p->ProfileMetaPresetDirectory.isEmpty());
}

TEST_F(ProfileModelTest, RecycleBinSwapsTheNameAndRestoresIt) {
  auto p = NewProfile(QStringLiteral("Photos"));
  p->SetRecycleBin(true);
  // In the bin the profile goes by its GUID, which leaves its old name free, and the old name is
  // parked in ProfileNameRecycled.
  EXPECT_EQ(p->ProfileName(), p->GUID);
  EXPECT_EQ(p->ProfileNameRecycled, QStringLiteral("Photos"));
  EXPECT_FALSE(p->IsActive());
  p->SetRecycleBin(false);
  EXPECT_EQ(p->ProfileName(), QStringLiteral("Photos"));
  EXPECT_TRUE(p->ProfileNameRecycled.isEmpty());
  // A second restore finds no parked name. It must leave the name alone instead of overwriting it
  // with the empty one.
  p->SetRecycleBin(false);
  EXPECT_EQ(p->ProfileName(), QStringLiteral("Photos"));
}

TEST_F(ProfileModelTest, PathsKeepTheRawFormAndExpandOnlyWhileActive) {
  auto p = NewProfile(QStringLiteral("Docs"));
  p->SetSourceDirectory(QStringLiteral("/data//{yyyy}-{mm}"));
  // The raw form gains the closing slash but keeps the doubled slash and the placeholders. Only
  // the usable form is collapsed and expanded, here with the clock's March 2024.
  EXPECT_EQ(p->SourceDirectory_RAW(), QStringLiteral("/data//{yyyy}-{mm}/"));
  EXPECT_EQ(p->SourceDirectory(), QStringLiteral("/data/2024-03/"));
  EXPECT_EQ(p->SourceDirParseResponse, psNone);

  // An empty path stays empty in both forms. A slash added to it would turn it into the root
  // directory.
  p->SetSourceDirectory(QString());
  EXPECT_TRUE(p->SourceDirectory_RAW().isEmpty());
  EXPECT_TRUE(p->SourceDirectory().isEmpty());
  EXPECT_EQ(p->SourceDirParseResponse, psNoPathGiven);

  // The brackets name a drive by its label. When no drive carries it, the usable path is empty, so
  // nothing can be written to a half-resolved place, and the reason is kept in the response.
  p->SetDestinationDirectory(QStringLiteral("[NO-SUCH-LABEL-KV]/out"));
  EXPECT_TRUE(p->DestinationDirectory().isEmpty());
  EXPECT_EQ(p->DestinationDirParseResponse, psDriveNotFound);
  EXPECT_EQ(p->ProfileState(), psActive) << "no path-invalid state before a run";

  p->SetSourceDirectory(QStringLiteral("/home/u/Pictures/"));
  // This is a plain field and has no effect until the destination is set again, so it comes first.
  // The last folder of the source, Pictures, is then added after the expanded year.
  p->AppendSourcePath = true;
  p->SetDestinationDirectory(QStringLiteral("/mnt/b/{yyyy}/"));
  EXPECT_EQ(p->DestinationDirectory(), QStringLiteral("/mnt/b/2024/Pictures/"));
  // Both flags are on now and the full structure wins: the whole source path is added once, and
  // Pictures is not added a second time. The raw form never contains the added part.
  p->TransferSourceStructur = true;
  p->SetDestinationDirectory(QStringLiteral("/mnt/b/"));
  EXPECT_EQ(p->DestinationDirectory(), QStringLiteral("/mnt/b/home/u/Pictures/"));
  EXPECT_EQ(p->DestinationDirectory_RAW(), QStringLiteral("/mnt/b/"));

  p->SetRizeroDirectory(QStringLiteral("/old/{profilename}"));
  // Unlike the source directory, this raw form gets no closing slash; only the usable one does.
  EXPECT_EQ(p->RizeroDirectory_RAW(), QStringLiteral("/old/{profilename}"));
  EXPECT_EQ(p->RizeroDirectory(), QStringLiteral("/old/Docs/"));
  p->SetSaveFileListToFilePath(QStringLiteral("/lists/{sourcepath}x.txt"));
  // The placeholder brings its own slashes, "/home/u/Pictures/", and the result is not collapsed,
  // so the doubled slash after /lists is expected.
  EXPECT_EQ(p->SaveFileListToFilePath(), QStringLiteral("/lists//home/u/Pictures/x.txt"));

  // Inactive: cleaned, not expanded; the response keeps its last value.
  p->SetProfileState(psInactive);
  p->SetSourceDirectory(QStringLiteral("/data/{yyyy}"));
  EXPECT_EQ(p->SourceDirectory(), QStringLiteral("/data/{yyyy}/"));
  // While the profile was active an empty path gave psNoPathGiven. Now psNone remains from the
  // last path that was parsed.
  p->SetSourceDirectory(QString());
  EXPECT_EQ(p->SourceDirParseResponse, psNone);
  // Back to active: every usable form is computed again from its raw value.
  p->SetSourceDirectory(QStringLiteral("/data/{yyyy}"));
  p->SetProfileState(psActive);
  EXPECT_EQ(p->SourceDirectory(), QStringLiteral("/data/2024/"));
}

TEST_F(ProfileModelTest, PathHelpers) {
  // A drive root has no folder name, so its letter is returned without the colon. The colon in a:b
  // further down belongs to the name and must stay.
  EXPECT_EQ(TProfileData::GetLastDir(QStringLiteral("C:\\")), QStringLiteral("C"));
  EXPECT_EQ(TProfileData::GetLastDir(QStringLiteral("D:\\Data\\Pictures\\")),
            QStringLiteral("Pictures"));
  EXPECT_EQ(TProfileData::GetLastDir(QStringLiteral("/home/u/a:b/")), QStringLiteral("a:b"));
  EXPECT_EQ(TProfileData::GetLastDir(QStringLiteral("  ")), QString());
  // The base comes without a closing slash here and with one in the next call. Both helpers must
  // join with exactly one slash.
  EXPECT_EQ(TProfileData::GenerateAppendSourcePathDir(QStringLiteral("/mnt/b"),
                                                      QStringLiteral("/src/Mail/")),
            QStringLiteral("/mnt/b/Mail/"));
  EXPECT_EQ(TProfileData::GenerateTransferSrcStructurDir(QStringLiteral("/mnt/b/"),
                                                         QStringLiteral("/data/Mail/")),
            QStringLiteral("/mnt/b/data/Mail/"));
}

// --- Schedule

TDateTime At(int Y, int M, int D, int h, int m = 0, int s = 0) {
  return EncodeDateTime(Y, M, D, h, m, s);
}

TEST_F(ProfileModelTest, NextRunTable) {
  struct Case {
    const char *Name;
    QDateTime Now;
    TIntervalModes Mode;
    int Interval;
    int OnceADay;
    bool TimeFlag;
    TDayOfWeekSet Excluded;
    // The value handed to SetNextRun(), which may keep it or replace it with Expected.
    TDateTime Value;
    TDateTime Expected;
  };
  const QDate tue(2024, 3, 5);
  // A past value is counted on from now, not from the old value: every 2 hours at 09:00 gives
  // 11:00, and 10 minutes at 23:55 give 00:05 the next day. Every 3 days goes from the 5th to the
  // 8th, and 3600 seconds set it to 01:00. A future value is kept for hours, but in once-a-day
  // mode even 2030 is replaced by the next noon. The 9th is a Saturday, so with the weekend
  // excluded it moves to Monday the 11th at the same hour.
  const std::vector<Case> cases = {
      {"once a day before the time", QDateTime(tue, QTime(11, 0)), imOnceDay, 1, 43200, false, 0,
       At(2020, 1, 1, 0), At(2024, 3, 5, 12)},
      {"once a day after the time", QDateTime(tue, QTime(13, 0)), imOnceDay, 1, 43200, false, 0,
       At(2030, 1, 1, 0), At(2024, 3, 6, 12)},
      {"every 2 hours, past", QDateTime(tue, QTime(9, 0)), imEveryHours, 2, 0, false, 0,
       At(2024, 3, 1, 0), At(2024, 3, 5, 11)},
      {"every 2 hours, future kept", QDateTime(tue, QTime(9, 0)), imEveryHours, 2, 0, false, 0,
       At(2024, 3, 5, 10), At(2024, 3, 5, 10)},
      {"every 3 days at 01:00", QDateTime(tue, QTime(9, 0)), imEveryDays, 3, 3600, true, 0,
       At(2024, 3, 1, 0), At(2024, 3, 8, 1)},
      {"weekend excluded", QDateTime(tue, QTime(9, 0)), imEveryDays, 7, 0, false,
       TDayOfWeekSet(SetBit(dowSaturday) | SetBit(dowSunday)), At(2024, 3, 9, 10),
       At(2024, 3, 11, 10)},
      {"manual keeps the value", QDateTime(tue, QTime(9, 0)), imManual, 0, 0, false, 0,
       At(2020, 1, 1, 0), At(2020, 1, 1, 0)},
      {"every 10 minutes, past", QDateTime(tue, QTime(23, 55)), imEveryMinutes, 10, 0, false, 0,
       At(2024, 3, 5, 8), At(2024, 3, 6, 0, 5)},
  };
  for (const Case &c : cases) {
    // The clock has to be in place before the setters run, as they compare against it. The lambda
    // holds its own copy of the time and does not depend on the loop variable.
    Clock::SetNowSource([Now = c.Now] { return Now; });
    auto p = NewProfile();
    p->SetIntervalMode(c.Mode);
    p->SetInterval(c.Interval);
    p->SetRunOnceADayTime(c.OnceADay);
    p->SetTimeForEveryFewDaysEnabled(c.TimeFlag);
    p->SetExcludeDays(c.Excluded);
    // Comes last, because the result is worked out from the mode, interval, time and excluded days
    // set above.
    p->SetNextRun(c.Value);
    // Compared as text in whole seconds, since a date held as a floating-point number can be off
    // by a tiny fraction.
    EXPECT_EQ(DateTimeValue::ToQDateTime(p->NextRun()).toString(Qt::ISODate),
              DateTimeValue::ToQDateTime(c.Expected).toString(Qt::ISODate))
        << c.Name;
  }
  Clock::SetNowSource([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); });
}

TEST_F(ProfileModelTest, AllDaysExcludedMakesTheProfileManualInFull) {
  auto p = NewProfile();
  p->SetIntervalMode(imEveryMinutes);
  p->SetInterval(5);
  // Zero lies in the past, so the profile gets a real next run, which the exclusion below has to
  // clear again.
  p->SetNextRun(0);
  EXPECT_TRUE(p->IsAutomatedProfile());
  // 127 is 1+2+4+8+16+32+64, one bit for each day of the week. With no day left to move to, the
  // setter changes the mode and clears the next run as well.
  p->SetExcludeDays(127);
  EXPECT_EQ(p->IntervalMode(), imManual);
  EXPECT_EQ(p->NextRun(), 0);
  EXPECT_FALSE(p->IsAutomatedProfile()) << "a due automated profile would run at every start";
  EXPECT_EQ(p->GetIconIndex(), -1);
}

TEST_F(ProfileModelTest, IntervalsDatesAndFarFuture) {
  auto p = NewProfile();
  EXPECT_EQ(p->ConvertIntervalToTime(), 1);
  p->SetIntervalMode(imEveryMinutes);
  p->SetInterval(0);
  // An interval of 0 minutes would make 0 seconds; the result is never below 1, so a next run
  // always moves forward.
  EXPECT_EQ(p->ConvertIntervalToTime(), 1);
  // A negative interval takes the default of the current mode, 10 for minutes and 7 for days, so
  // the mode must be set before the interval. Ten minutes make the 600 seconds below.
  p->SetInterval(-1);
  EXPECT_EQ(p->Interval(), 10);
  EXPECT_EQ(p->ConvertIntervalToTime(), 600);
  p->SetIntervalMode(imEveryDays);
  p->SetInterval(-1);
  EXPECT_EQ(p->Interval(), 7);
  p->SetTimeForEveryFewDaysEnabled(true);
  EXPECT_TRUE(p->TimeForEveryFewDaysEnabled());
  p->SetIntervalMode(imEveryHours);
  // The flag only holds in days mode. Asking for it in hours mode switches it off, although it was
  // on before.
  p->SetTimeForEveryFewDaysEnabled(true);
  EXPECT_FALSE(p->TimeForEveryFewDaysEnabled());

  // The given day has already passed, so the setter takes now plus 1, which is one day in this
  // date type.
  p->SetDontRunBeforeDate(At(2024, 3, 1, 0));
  EXPECT_DOUBLE_EQ(p->DontRunBeforeDate(), Clock::Now() + 1);
  p->DontRunBefore = true;
  p->SetNextRun(At(2024, 3, 5, 10));
  // With DontRunBefore on, a later date pushes out a next run that lies before it, here from the
  // 5th to the 20th.
  p->SetDontRunBeforeDate(At(2024, 3, 20, 8));
  EXPECT_DOUBLE_EQ(p->NextRun(), At(2024, 3, 20, 8));

  // Asked for 6 seconds, the next run lands 10 seconds after 09:07:03.
  p->SetNextRunInTheNextFewSeconds(6);
  EXPECT_EQ(DateTimeValue::ToQDateTime(p->NextRun()),
            QDateTime(QDate(2024, 3, 5), QTime(9, 7, 13)));
  // The target is five years ahead plus 600 to 5999 seconds. A range checked 20 times also holds
  // when the offset differs from call to call.
  for (int i = 0; i < 20; ++i) {
    p->SetNextRunInTheFarFuture();
    const qint64 secs = QDateTime(QDate(2029, 3, 5), QTime(9, 7, 3))
                            .secsTo(DateTimeValue::ToQDateTime(p->NextRun()));
    EXPECT_GE(secs, 600);
    EXPECT_LE(secs, 5999);
  }
}

TEST_F(ProfileModelTest, StateRulesAndWindowEffects) {
  TRecordingObserver observer;
  observer.Groups = {QStringLiteral("Home"), QStringLiteral("Work")};
  ProfileEnvironment().Observer = &observer;
  auto p = NewProfile();
  p->Group = QStringLiteral("work");
  p->Favorite = true;
  p->SetProfileState(psRunning);
  // The whole list is compared, so the order counts too: the tab icons are set before the one
  // repaint, then tray and taskbar follow.
  EXPECT_EQ(observer.Calls,
            (QStringList{QStringLiteral("tab 4=5"), QStringLiteral("tab 0=5"),
                         QStringLiteral("tab 1=5"), QStringLiteral("repaint tabs"),
                         QStringLiteral("tray psRunning"), QStringLiteral("taskbar psRunning")}));
  observer.Calls.clear();
  p->SetProfileState(psInactive);
  EXPECT_TRUE(observer.Calls.isEmpty());
  // An inactive profile refuses the error state, so a late error cannot bring it back into play.
  p->SetProfileState(psError);
  EXPECT_EQ(p->ProfileState(), psInactive);
  EXPECT_FALSE(p->HasError());

  p->SetProfileState(psActive);
  p->SetIntervalMode(imEveryHours);
  EXPECT_EQ(p->GetIconIndex(), 6);
  p->SetIntervalMode(imFilesChange);
  EXPECT_EQ(p->GetIconIndex(), -1);
  p->SetProfileState(psInactive);
  p->SetIntervalMode(imFilesChange);
  EXPECT_EQ(p->IntervalMode(), imManual) << "an inactive profile never watches files";
}

TEST_F(ProfileModelTest, PathInvalidOnlyAfterARunOfThisSession) {
  auto p = NewProfile();
  p->SetSourceDirectory(QStringLiteral("[NO-SUCH-LABEL-KV]/x"));
  EXPECT_EQ(p->ProfileState(), psActive);
  // The count is a plain field and changing it triggers nothing, so the check is called by hand.
  // Before the first run of a session the same missing drive leaves the profile active.
  p->ExecutedCountSession = 1;
  p->CheckAreDirectoryResponsesValid();
  EXPECT_EQ(p->ProfileState(), psPathInvalid);
  // The path setters run the check themselves: once both paths are usable the state returns to
  // active without another call.
  p->SetSourceDirectory(QStringLiteral("/data"));
  p->SetDestinationDirectory(QStringLiteral("/backup"));
  EXPECT_EQ(p->ProfileState(), psActive);
}

TEST_F(ProfileModelTest, SwitchingOnAfterARunReexpandsDespiteStaleResponses) {
  // A profile that ran this session with a missing drive, then was switched
  // off and given a new destination: its responses still say "drive not
  // found" when it is switched on again.
  auto p = NewProfile();
  p->ExecutedCountSession = 1;
  p->SetSourceDirectory(QStringLiteral("/data"));
  p->SetDestinationDirectory(QStringLiteral("[NO-SUCH-LABEL-KV]/out"));
  // The count is already 1, so the setter alone moves the state here. The rest of the test depends
  // on this starting point, hence the assert.
  ASSERT_EQ(p->ProfileState(), psPathInvalid);
  p->SetProfileState(psInactive);
  p->DisabledForThisRun = true;
  // Set while inactive, the path is only cleaned, and the response still holds psDriveNotFound
  // from the old destination.
  p->SetDestinationDirectory(QStringLiteral("/backup/{yyyy}"));
  EXPECT_EQ(p->DestinationDirectory(), QStringLiteral("/backup/{yyyy}/"));
  WriteFile(p->RunAfterListFile, QByteArray("/opt/{profilename}/sync,,0,0,0,0,0\r\n"));

  // Switching on must expand the paths first and judge the responses afterwards. Judged first, the
  // old response would put the profile straight back to psPathInvalid.
  p->SetProfileState(psActive);
  EXPECT_EQ(p->DestinationDirectory(), QStringLiteral("/backup/2024/"));
  EXPECT_EQ(p->DestinationDirParseResponse, psNone);
  EXPECT_EQ(p->ProfileState(), psActive);
  EXPECT_FALSE(p->DisabledForThisRun) << "switched on by the user: the stored state follows";
  // Switching on also reads the program lists, and the placeholder in the program's path is
  // expanded with the profile name.
  ASSERT_EQ(p->RunAppBeforeAfterList.size(), 1u);
  EXPECT_EQ(p->RunAppBeforeAfterList[0]->FilePath(), QStringLiteral("/opt/Docs/sync"));
}

} // namespace
