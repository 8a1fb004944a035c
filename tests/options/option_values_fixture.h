// One value other than the default for every key the options pages show,
// each one the pages' controls can show: the round trips read every option
// through the controls and back.
#pragma once

#include "shared/ini_file.h"
#include "store/settings_keys.h"
#include "support/program_setting_keys.h"

#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

// A key's value as the settings file stores it, as its row's value. An
// enumeration's member name is read by the row's own load, which only reads
// it for these rows.
inline QVariant StoredSettingValue(const TSettingKey &Row, const QString &Text) {
  switch (Row.Kind) {
  case TSettingKind::Boolean:
    return Text == QLatin1String("1");
  case TSettingKind::Integer:
    return Text.toInt();
  case TSettingKind::TextList:
    return Text.split(u'|');
  case TSettingKind::Member: {
    TMemIniFile file{QString()};
    file.WriteString(IniSectionName(Row.Section), Row.Key, Text);
    TOptionRecords read = DefaultOptionRecords();
    Row.Load(file, read);
    return Row.Get(read);
  }
  default:
    return Text;
  }
}

inline TOptionRecords NonDefaultOptionRecords() {
  TOptionRecords records = DefaultOptionRecords();
  for (const testsupport::TFixtureSettingKey &key : testsupport::ProgramSettingKeys()) {
    if (key.Value.isNull())
      continue;
    const TSettingKey *row =
        FindSettingKey(NameToEnum(key.Section, TIniSections::settings), key.Name);
    if (!row) {
      ADD_FAILURE() << key.Name.toStdString() << " is no key of its section";
      continue;
    }
    row->Set(records, StoredSettingValue(*row, key.Value));
  }
  for (const TMessagesToReset state :
       {TMessagesToReset::showsilentmodedlg, TMessagesToReset::showrestartdlg,
        TMessagesToReset::showprofilesettingsdlg, TMessagesToReset::toomanyfilesdlg,
        TMessagesToReset::showcrasheddlg})
    FindSettingKey(TIniSections::messagedialogstates, MessageDialogStateKey(state))
        ->Set(records, false);
  return records;
}
