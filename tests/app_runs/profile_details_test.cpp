// The details panel's rows and the folder-size row's choice.
#include "app/profile_details.h"
#include "runs_test_support.h"
#include "shared/date_format.h"
#include "shared/strings_utils.h"

namespace {

class ProfileDetailsTest : public RunsTestBase {
protected:
  // Gives the value of the first row with this caption. A missing row yields a text of its own, so
  // it cannot pass for a row whose value is empty.
  QString Value(const QVector<TProfileListDetailsData> &Rows, const QString &Caption) {
    for (const TProfileListDetailsData &row : Rows)
      if (row.Caption == Caption)
        return row.SubCaption;
    return QStringLiteral("<no row>");
  }
};

TEST_F(ProfileDetailsTest, RowsAndTheirValues) {
  TProfileData *p = AddProfile("Docs", imManual);
  QVector<TProfileListDetailsData> rows = ProfileDetailsRows(*p);
  // The number of rows stays 31 whatever the profile's settings; a row that does not apply shows
  // "-" instead of dropping out. The second count below checks this for a scheduled, compressing
  // profile.
  EXPECT_EQ(rows.size(), 31);
  EXPECT_EQ(rows[0], (TProfileListDetailsData{"Profile name", "Docs", false}));
  EXPECT_EQ(Value(rows, "Last run"), "Never");
  EXPECT_EQ(Value(rows, "Next run"), "Manually");
  // The folder size is left empty here and its row is marked by the flag; FolderSizeRow decides on
  // its text.
  EXPECT_EQ(rows[6], (TProfileListDetailsData{"Folder size", "", true}));
  EXPECT_EQ(Value(rows, "Also run ..."), "-");
  EXPECT_EQ(Value(rows, "Don't run on ..."), "-");
  EXPECT_EQ(Value(rows, "Rizeros of deleted files"), "No");
  EXPECT_EQ(Value(rows, "Rizero directory"), "-");
  EXPECT_EQ(Value(rows, "Archive type"), "-");
  EXPECT_EQ(Value(rows, "Split archive"), "-");
  EXPECT_EQ(Value(rows, "Delete empty directories"),
            "Source directory No, Destination directory No");

  p->SetIntervalMode(imOnceDay);
  // The time is in seconds since midnight: 8 * 3600 + 30 * 60 = 30600, shown as 08:30:00.
  p->SetRunOnceADayTime(8 * 3600 + 30 * 60);
  p->RunProfileOnStartStopSet = SetBit(rpStart) | SetBit(rpStop);
  // Bit 0 is Monday and bit 6 is Sunday, so bits 0 and 4 give Monday and Friday.
  p->SetExcludeDays(SetBit(0) | SetBit(4));
  p->SetRizeroCount(3);
  p->IgnoreFilesNewerThan = true;
  // The limit for newer files is set alone, so the row for older files must keep its "-".
  p->SetIgnoreFilesNewerThanDate(DateTimeValue::EncodeDate(2024, 2, 1));
  p->CopyMode = TCopyModes::_Compress;
  p->SetCompressArchiveType("7Z");
  // Size 0 means that the archive is not split. The row says "No" now that the profile compresses,
  // where it said "-" before.
  p->SetCompressSplitSize(0);
  p->SaveFileToFileList = true;
  rows = ProfileDetailsRows(*p);
  EXPECT_EQ(rows.size(), 31);
  EXPECT_EQ(Value(rows, "Processing interval"), "Once a day (08:30:00)");
  EXPECT_EQ(Value(rows, "Also run ..."), "at program startup, at programm end");
  EXPECT_EQ(Value(rows, "Don't run on ..."), "Monday and Friday");
  EXPECT_EQ(Value(rows, "Rizeros of deleted files"), "Yes, 3");
  EXPECT_EQ(Value(rows, "Ignore files older than"), "-");
  EXPECT_EQ(Value(rows, "Ignore files newer than"),
            DateTimeToStr(DateTimeValue::EncodeDate(2024, 2, 1)));
  EXPECT_EQ(Value(rows, "Archive type"), "7z");
  EXPECT_EQ(Value(rows, "Split archive"), "No");
  EXPECT_EQ(Value(rows, "Mode"), "Compress (save file list to file)");
  EXPECT_EQ(Value(rows, "Next run"), DateTimeToStr(p->NextRun()))
      << "an automated profile shows its next run";
  // A deactivated one does not run: no date.
  p->SetProfileState(psInactive);
  EXPECT_EQ(Value(ProfileDetailsRows(*p), "Next run"), "Deactivated");
  p->SetProfileState(psActive);

  p->SetIntervalMode(imFilesChange);
  // For this mode the interval follows the text in brackets.
  p->SetInterval(7);
  EXPECT_EQ(Value(ProfileDetailsRows(*p), "Processing interval"), "When files change (7)");
  EXPECT_EQ(ExcludedDaysText(SetBit(6)), "Sunday");
  EXPECT_EQ(ExcludedDaysText(SetBit(0) | SetBit(1) | SetBit(2)), "Monday, Tuesday and Wednesday");
}

TEST_F(ProfileDetailsTest, FolderSizeRow) {
  // The defaults describe a source that does not exist, which gives size 0 and no measuring.
  TFolderSizeInput in;
  in.Now = Now();
  EXPECT_EQ(FolderSizeRow(in).Text, FormatByteSize(0, 2, true)) << "missing source: size 0";
  EXPECT_FALSE(FolderSizeRow(in).StartMeasuring);

  // A measuring needs all three of these. The checks further down take single conditions away
  // again to show that each one blocks it.
  in.SourceExists = true;
  in.ProgramReady = true;
  in.MeasuringAllowed = true;
  TFolderSizeRow row = FolderSizeRow(in);
  EXPECT_TRUE(row.StartMeasuring) << "nothing cached";
  EXPECT_TRUE(row.Text.isEmpty());
  EXPECT_TRUE(row.DefaultText.endsWith("(last calculated: Never)"))
      << row.DefaultText.toStdString();

  in.CachedSize = 2048;
  // Ages are fractions of a day. At 600 seconds the cached size still counts; at 602 it is too old
  // and is measured again.
  in.LastCalculated = in.Now - 600.0 / 86400;
  row = FolderSizeRow(in);
  EXPECT_FALSE(row.StartMeasuring) << "cached for 601 seconds";
  EXPECT_TRUE(row.Text.startsWith(FormatByteSize(2048, 2, true)));
  in.LastCalculated = in.Now - 602.0 / 86400;
  EXPECT_TRUE(FolderSizeRow(in).StartMeasuring);
  in.MeasuringRunning = true;
  EXPECT_FALSE(FolderSizeRow(in).StartMeasuring) << "one measuring at a time";
  // Each flag is put back before the next one changes. The cached size is still 602 seconds old,
  // so the changed flag alone decides.
  in.MeasuringRunning = false;
  in.ProgramReady = false;
  EXPECT_FALSE(FolderSizeRow(in).StartMeasuring);
  in.ProgramReady = true;
  in.MeasuringAllowed = false;
  // Where measuring is not allowed the row still has a text to show, although the cached size is
  // out of date.
  EXPECT_FALSE(FolderSizeRow(in).Text.isEmpty());
}

} // namespace
