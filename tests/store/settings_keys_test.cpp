// The settings key table: every key round trip through the real
// "settings.dat" and the programs' own saves, and the reset rules of the
// options dialogue.
#include "settings_fixture.h"

#include "shared/date_time_value.h"
#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "store/settings_keys.h"

#include <QSet>
#include <cmath>

namespace {

// A main window after its first paint whose list layout is the records'.
class UnchangedLayout : public TMainWindowLayoutSource {
public:
  bool FirstPaintDone() const override { return true; }
  void SaveFormPositions(TMemIniFile &) override {}
  void CaptureProfileListLayout(TGUIOptions &) override {}
};

QString RowName(const TSettingKey &Row) {
  return IniSectionName(Row.Section) + QLatin1Char('/') + Row.Key + QLatin1String(" (") +
         Row.Member + QLatin1Char(')');
}

// A value the row's setter keeps and that differs from what its default
// gives, so the round trip cannot pass by reading a default back.
QVariant NonDefaultValue(const TSettingKey &Row) {
  TOptionRecords probe;
  Row.Set(probe, Row.Default());
  const QVariant byDefault = Row.Get(probe);
  const auto keeps = [&](const QVariant &Value) {
    TOptionRecords records;
    Row.Set(records, Value);
    return Row.Get(records) == Value && Value != byDefault;
  };
  switch (Row.Kind) {
  case TSettingKind::Boolean:
    return !byDefault.toBool();
  case TSettingKind::Integer: {
    const int d = byDefault.toInt();
    for (const int value : {d + 1, d - 1, 0, 1, 2, 3})
      if (keeps(value))
        return value;
    break;
  }
  case TSettingKind::Member:
    for (int ordinal = 0; ordinal < 32; ++ordinal)
      if (keeps(ordinal))
        return ordinal;
    break;
  case TSettingKind::Date:
    return DateTimeValue::EncodeDateTime(2030, 1, 2, 3, 4, 5);
  case TSettingKind::Text:
    return QStringLiteral("value of ") + Row.Key;
  case TSettingKind::TextList:
    return QStringList({"Alpha", "Beta"});
  case TSettingKind::IntegerList:
    return QVariant::fromValue(QList<int>({4, 1}));
  case TSettingKind::TextMap:
    return QVariant::fromValue(QMap<QString, QString>({{"Alpha", "first"}, {"Beta", "second"}}));
  }
  ADD_FAILURE() << "no value other than the default for " << RowName(Row).toStdString();
  return {};
}

bool SameValue(const TSettingKey &Row, const QVariant &A, const QVariant &B) {
  if (Row.Kind == TSettingKind::Date)
    return std::abs(A.toDouble() - B.toDouble()) < 1.0 / 86400000;
  return A == B;
}

} // namespace

TEST_F(SettingsTest, EveryKeyIsDeclaredOnce) {
  QSet<QString> keys;
  QSet<QString> members;
  for (const TSettingKey &row : SettingKeys()) {
    const QString key = IniSectionName(row.Section) + QLatin1Char('/') + row.Key;
    EXPECT_FALSE(keys.contains(key)) << key.toStdString();
    keys.insert(key);
    if (!row.Member.isEmpty()) {
      EXPECT_FALSE(members.contains(row.Member)) << row.Member.toStdString();
      members.insert(row.Member);
      EXPECT_TRUE(row.Get && row.Set) << key.toStdString();
    }
    EXPECT_TRUE(row.Default) << key.toStdString();
    EXPECT_EQ(FindSettingKey(row.Section, row.Key), &row);
  }
  EXPECT_EQ(FindSettingKey(TIniSections::settings, "startminimized"), nullptr);
}

TEST_F(SettingsTest, EveryKeySurvivesTheSavesAndAReloadRowByRow) {
  // Keys no save writes come from the file.
  const QString digest(64, QLatin1Char('d'));
  WriteSettings("[settings]\r\naccepted7zdigests=" + digest.toLatin1() +
                "\r\nscramblerkey=ZYXWVUTSRQPONMLKJIH\r\n[update]\r\nupdatefilespath=/staging\r\n"
                "updateurl=http://127.0.0.1:9/svc/\r\n");
  LoadAllSettings();

  // Every member a save writes gets a value other than its default.
  for (const TSettingKey &row : SettingKeys()) {
    if (!row.Set)
      continue;
    if (row.Saves != 0)
      row.Set(OptionRecords, NonDefaultValue(row));
    TOptionRecords defaults;
    row.Set(defaults, row.Default());
    EXPECT_NE(row.Get(OptionRecords), row.Get(defaults)) << RowName(row).toStdString();
  }
  const TOptionRecords before = OptionRecords;

  // The main program's two saves, its hand-over of a report and the mail
  // sender's save.
  UnchangedLayout layout;
  SettingsHooks().Layout = &layout;
  ASSERT_TRUE(SaveMailReportKeys());
  ASSERT_TRUE(SaveProgramSettings());
  ASSERT_TRUE(TSettingsSave::GUISettings());
  {
    TMemIniFile mail(SettingsFilePath());
    WriteSettingKeys(mail, OptionRecords, TSettingSave::MailSender);
    ASSERT_TRUE(mail.UpdateFile());
  }

  // Fixed values are written whatever the member holds.
  {
    TMemIniFile saved(SettingsFilePath(), true);
    EXPECT_EQ(saved.ReadString("settings", "correctshutdown", ""), "1");
    for (const char *key :
         {"archivcompressetmpfile", "archivecompresstmpdir", "archivcompresslastfilename"})
      EXPECT_EQ(saved.ReadString("settings", key, "?"), "") << key;
  }

  // The main program's load and the mail sender's read each row back.
  OptionRecords = DefaultOptionRecords();
  SetScramblerKey(QString());
  LoadAllSettings();
  TOptionRecords mailSender = DefaultOptionRecords();
  {
    TMemIniFile file(SettingsFilePath(), true);
    LoadSettingKeys(file, mailSender, TSettingReader::MailSender);
  }
  int compared = 0;
  for (const TSettingKey &row : SettingKeys()) {
    if (!row.Get)
      continue;
    if (row.FixedWrite) {
      EXPECT_TRUE(row.Key == "correctshutdown" || row.Key == "archivcompresslastfilename")
          << RowName(row).toStdString();
      continue;
    }
    const TOptionRecords &reloaded =
        row.ReadBy(TSettingReader::MainProgram) ? OptionRecords : mailSender;
    EXPECT_TRUE(SameValue(row, row.Get(reloaded), row.Get(before)))
        << RowName(row).toStdString() << ": " << row.Get(reloaded).toString().toStdString()
        << " instead of " << row.Get(before).toString().toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 90);
  EXPECT_EQ(ScramblerKey(), "ZYXWVUTSRQPONMLKJIH");
  EXPECT_EQ(UpdateOptions.FUpdateUrl, "http://127.0.0.1:9/svc/");
  EXPECT_EQ(DifferentOptions.FExtra7zLibraryDigests, QStringList({digest}));
  EXPECT_EQ(ProgramOptions.FWaitAfterStartCopy, ProgramOptions.FWaitAfterStart);
  EXPECT_EQ(UpdateOptions.FAppArchitecture, "x86");
  SetScramblerKey(QString());
}

// The records hold no defaults of their own: DefaultOptionRecords() gives
// each row's default through its setter, and it is what a start without
// "settings.dat" loads and what a set-up that starts over puts back, whatever
// the records held before.
TEST_F(SettingsTest, TheDefaultRecordsAreTheTablesDefaults) {
  const TOptionRecords defaults = DefaultOptionRecords();
  const auto differences = [&](const TOptionRecords &Records) {
    QStringList rows;
    for (const TSettingKey &row : SettingKeys())
      if (row.Get && !SameValue(row, row.Get(Records), row.Get(defaults)))
        rows << RowName(row);
    return rows;
  };
  int compared = 0;
  for (const TSettingKey &row : SettingKeys()) {
    if (!row.Get)
      continue;
    TOptionRecords byRow;
    row.Set(byRow, row.Default());
    EXPECT_TRUE(SameValue(row, row.Get(defaults), row.Get(byRow)))
        << RowName(row).toStdString() << ": " << row.Get(defaults).toString().toStdString()
        << " instead of " << row.Get(byRow).toString().toStdString();
    ++compared;
  }
  EXPECT_GT(compared, 90);
  // The fields no row of their own fills.
  EXPECT_EQ(defaults.GUI.FDetailsDialogueWidth, 465);
  EXPECT_EQ(defaults.Program.FWaitAfterStartCopy, defaults.Program.FWaitAfterStart);
  EXPECT_EQ(defaults.Update.FAppArchitecture, "x64");

  const auto everyRowChanged = [] {
    for (const TSettingKey &row : SettingKeys())
      if (row.Set)
        row.Set(OptionRecords, NonDefaultValue(row));
  };
  everyRowChanged();
  ASSERT_GT(differences(OptionRecords).size(), 90);
  ASSERT_FALSE(QFile::exists(SettingsFilePath()));
  LoadAllSettings();
  EXPECT_EQ(differences(OptionRecords), QStringList());
  EXPECT_EQ(OptionRecords.GUI.FDetailsDialogueWidth, 465);
}

TEST_F(SettingsTest, ResetLinksPutEachRowsResetValue) {
  machine_->Processors = 1;
  TOptionRecords records = DefaultOptionRecords();
  records.General.FLanguage = TLanguageList::IT;
  records.General.FDrivesToIgnore = {"/media/a"};
  records.General.FLogsSaveTime = 3;
  records.General.FLogType = elLogNothing;
  records.General.FIgnoreNewDrives = false;
  records.ProfileList.FProfileGroupSpaceBetweenTabs = 20;
  records.ProfileList.FProfileGroupWidth = 200;
  records.Performance.FMaxThreadNumber = 5;
  records.FileProcessing.FShowProgress = false;
  records.FileProcessing.FProgressType = ptNoProgress;
  records.Theme.FIconSet = tiltVanuRed;
  records.GUI.MessageDialogVisibilityStates.CrashedDlg = false;
  records.GUI.MessageDialogVisibilityStates.OptionsDlg = false;
  records.Update.FAutoUpdaterNextCheck = 12345;

  // One page: the language and the ignored drives stay.
  ResetSettingKeys(records, TOptionsPage::General, false);
  EXPECT_EQ(records.General.FLanguage, TLanguageList::IT);
  EXPECT_EQ(records.General.FDrivesToIgnore, QStringList({"/media/a"}));
  EXPECT_EQ(records.General.FLogsSaveTime, 7);
  EXPECT_EQ(records.General.FLogType, elLogEverything);
  EXPECT_TRUE(records.General.FIgnoreNewDrives);
  EXPECT_EQ(records.ProfileList.FProfileGroupWidth, 200) << "another page";

  // All pages in silent mode: the progress display stays.
  ResetSettingKeys(records, std::nullopt, true);
  EXPECT_EQ(records.ProfileList.FProfileGroupSpaceBetweenTabs, 0);
  EXPECT_EQ(records.ProfileList.FProfileGroupWidth, 130);
  EXPECT_EQ(records.Performance.FMaxThreadNumber, 2) << "one processor";
  EXPECT_EQ(records.Theme.FIconSet, tiltColor);
  EXPECT_FALSE(records.FileProcessing.FShowProgress);
  EXPECT_EQ(records.FileProcessing.FProgressType, ptNoProgress);
  EXPECT_TRUE(records.GUI.MessageDialogVisibilityStates.CrashedDlg);
  EXPECT_FALSE(records.GUI.MessageDialogVisibilityStates.OptionsDlg) << "no check box";
  EXPECT_DOUBLE_EQ(records.Update.FAutoUpdaterNextCheck, 12345) << "on no page";
  EXPECT_EQ(records.Update.FAppArchitectureIndex, 1);

  ResetSettingKeys(records, TOptionsPage::FileProcessing, false);
  EXPECT_TRUE(records.FileProcessing.FShowProgress);
  EXPECT_EQ(records.FileProcessing.FProgressType, ptProgressInProfileList);

  machine_->Processors = 12;
  ResetSettingKeys(records, TOptionsPage::Performance, false);
  EXPECT_EQ(records.Performance.FMaxThreadNumber, 12);
}
