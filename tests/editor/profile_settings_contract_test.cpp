// The control-to-property table: it covers every key of the store's key
// table that an editor window shows, once; and, through a real
// "profiles.dat" and the wizard's and advanced dialogue's real widgets,
// every control shows a non-default stored value and its save rule writes
// that value back to the same key.
#include "editor_test_support.h"

#include "editor/editor_controls.h"
#include "editor/profile_settings_advanced.h"
#include "editor/profile_settings_contract.h"
#include "editor/profile_settings_wizard.h"
#include "shared/ini_file.h"
#include "store/profile_keys.h"
#include "store/profile_test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSet>

namespace {

const QString kGUID = QStringLiteral("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
const QString kOtherGUID = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

using ContractTest = EditorTestBase;

} // namespace

TEST(Contract, EveryShownKeyHasOneRowAndEveryRowItsRules) {
  QMap<int, int> rowsPerKey;
  QSet<QString> controls[3];
  for (const TEditorContractRow &row : ProfileEditorContract()) {
    const std::string field = row.Field.toStdString();
    if (row.Key)
      ++rowsPerKey[int(*row.Key)];
    if (!row.CarriedOver) {
      EXPECT_TRUE(row.Reset && row.Load && row.Save && row.Keep) << field;
      EXPECT_FALSE(row.Controls.empty()) << field;
    }
    // A control is filled by one row only.
    for (const TEditorControl &control : row.Controls) {
      QSet<QString> &names = controls[int(row.Window) % 3];
      EXPECT_FALSE(names.contains(control.Name)) << control.Name.toStdString();
      names.insert(control.Name);
    }
    // What a row reads of other rows exists in its window.
    for (const QString &input : row.Reads) {
      bool found = false;
      for (const TEditorControl &c : EditorControls(row.Window))
        found = found || c.Name == input;
      EXPECT_TRUE(found) << field << " reads " << input.toStdString();
    }
  }
  for (const TProfileKey &key : ProfileKeys()) {
    const std::string name = ProfileSettingKey(key.Key).toStdString();
    if (key.Window == TProfileKeyWindow::None || key.Window == TProfileKeyWindow::Archive) {
      EXPECT_EQ(rowsPerKey.value(int(key.Key)), 0) << name;
      continue;
    }
    EXPECT_EQ(rowsPerKey.value(int(key.Key)), 1) << name;
    for (const TEditorContractRow &row : ProfileEditorContract())
      if (row.Key && *row.Key == key.Key) {
        EXPECT_EQ(row.Window, key.Window) << name;
      }
    EXPECT_TRUE(bool(key.CopyStaged)) << name;
  }
}

// The table finds its controls by name in their window: each name gives a
// control of the table's kind that belongs to that window itself, never one
// of another window inside it (the wizard's archive and include/exclude
// dialogues are its children, and the windows share control names).
TEST_F(ContractTest, EveryTableControlIsFoundInItsOwnWindowWithItsKind) {
  TFormProfileSettings form;
  for (const auto &[window, owner] :
       {std::pair<TProfileKeyWindow, QWidget *>{TProfileKeyWindow::Wizard, &form},
        std::pair<TProfileKeyWindow, QWidget *>{TProfileKeyWindow::Advanced,
                                                form.AdvancedForm()}}) {
    for (const TEditorControl &control : EditorControls(window)) {
      const std::string name = control.Name.toStdString();
      if (control.Kind == TEditorControlKind::Field)
        continue;
      QObject *object = owner->findChild<QObject *>(control.Name);
      // A list of lines without a program tree is a value the window keeps.
      if (control.Kind == TEditorControlKind::Lines && !qobject_cast<TRunListTree *>(object))
        continue;
      ASSERT_NE(object, nullptr) << name;
      ASSERT_TRUE(object->isWidgetType()) << name;
      EXPECT_EQ(static_cast<QWidget *>(object)->window(), owner) << name;
      bool kind = false;
      switch (control.Kind) {
      case TEditorControlKind::Check:
        kind = qobject_cast<QAbstractButton *>(object);
        break;
      case TEditorControlKind::Text:
        kind = qobject_cast<QLineEdit *>(object);
        break;
      case TEditorControlKind::Index:
      case TEditorControlKind::ItemText:
        kind = qobject_cast<QComboBox *>(object);
        break;
      case TEditorControlKind::DateTime:
      case TEditorControlKind::TimeOfDay:
        kind = qobject_cast<QDateTimeEdit *>(object);
        break;
      case TEditorControlKind::CaseImage:
        kind = qobject_cast<TCaseImage *>(object);
        break;
      case TEditorControlKind::Lines:
      case TEditorControlKind::Field:
        kind = true;
        break;
      }
      EXPECT_TRUE(kind) << name << " is no control of its kind";
    }
  }
}

TEST_F(ContractTest, EveryControlShowsAStoredValueAndSavesItBackToItsKey) {
  // Every key away from its default; the follow-up profile exists; both
  // program lists hold entries.
  QString text = AllKeysProfileText(kGUID, QString());
  text.replace(QStringLiteral("2023-01-02T03:04:05.006Z"),
               QStringLiteral("2023-01-02T03:04:05.000Z"));
  text.replace(QStringLiteral("2025-06-07T08:09:10.011Z"),
               QStringLiteral("2025-06-07T08:09:10.000Z"));
  // A start date in the past is moved to tomorrow when the profile loads.
  text.replace(QStringLiteral("2024-03-07T10:00:00.000Z"),
               QStringLiteral("2099-03-07T10:00:00.000Z"));
  text += QStringLiteral("\n[Other]\nguid=%1\n").arg(kOtherGUID);
  const QString meta = Settings() + QStringLiteral("profile-meta/") + kGUID + QLatin1Char('/');
  WriteFile(meta + QStringLiteral("2.rbp"),
            "/usr/bin/rsync,-a --delete,500,-1,2,0\r\n/bin/true,,0,0,0,-1\r\n");
  WriteFile(meta + QStringLiteral("3.rap"), "/opt/after.sh,{profilename},10,-1,0,1,-1\r\n");
  LoadProfiles(text);
  TProfileData *profile = ProfileList().FindProfile(QStringLiteral("Nightly docs"));
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(profile->RunAppBeforeAfterList.size(), 3u);
  const QByteArray original = ReadFile(ProfilesFile());

  TFormProfileSettings form;
  form.EditorMode = pemEdit;
  form.EditorProfileName = QStringLiteral("Nightly docs");
  ASSERT_TRUE(form.formShowCode());
  form.AdvancedForm()->LoadAdvancedOptionsIntoForm();
  const TEditorControlValues wizard = form.ReadControls();
  const TEditorControlValues advanced = form.AdvancedForm()->ReadControls();

  // Each row's controls show something other than a new profile's values.
  for (const TProfileKeyWindow window : {TProfileKeyWindow::Wizard, TProfileKeyWindow::Advanced}) {
    TEditorControlValues reset;
    ResetEditorControls(window, reset, form.LoadContext());
    const TEditorControlValues &loaded = window == TProfileKeyWindow::Wizard ? wizard : advanced;
    for (const TEditorContractRow &row : ProfileEditorContract()) {
      if (row.Window != window || row.CarriedOver || row.Field.startsWith("Tree") ||
          row.Field.endsWith("ListSource") || row.Field.endsWith("ListDestination"))
        continue;
      bool differs = false;
      for (const TEditorControl &control : row.Controls)
        differs = differs || loaded.value(control.Name) != reset.value(control.Name);
      EXPECT_TRUE(differs) << row.Field.toStdString() << " shows the default";
    }
  }

  // Every save rule (none kept as loaded) back into the staging record,
  // saved by the store's editor save.
  TProfileSettingsStaging staged = StageOpenedProfile(*profile);
  SaveEditorControls(TProfileKeyWindow::Wizard, wizard, staged, nullptr);
  SaveEditorControls(TProfileKeyWindow::Advanced, advanced, staged, nullptr);
  staged.EditMode = pemEdit;
  staged.OldProfileName = QStringLiteral("Nightly docs");
  form.hide();
  SetProfileEditorForms(nullptr);
  ProfileSettingsStaging() = staged;
  ASSERT_NE(SaveProfileSettings(false, QString(), false), nullptr);

  // Every key the windows show holds its stored value again.
  const QString copy = Dir.path() + QStringLiteral("/original.dat");
  WriteFile(copy, original);
  TMemIniFile before(copy, true);
  TMemIniFile after(ProfilesFile(), true);
  const QString section = QStringLiteral("Nightly docs");
  for (const TProfileKey &key : ProfileKeys()) {
    if (key.Window == TProfileKeyWindow::None)
      continue;
    const QString name = ProfileSettingKey(key.Key);
    EXPECT_EQ(after.ReadString(section, name, QStringLiteral("<missing>")).toStdString(),
              before.ReadString(section, name, QStringLiteral("<missing>")).toStdString())
        << name.toStdString();
  }
  EXPECT_EQ(ReadFile(meta + QStringLiteral("2.rbp")),
            "\xEF\xBB\xBF/usr/bin/rsync,-a --delete,500,-1,2,0\r\n/bin/true,,0,0,0,-1\r\n");
  EXPECT_EQ(ReadFile(meta + QStringLiteral("3.rap")),
            "\xEF\xBB\xBF/opt/after.sh,{profilename},10,-1,0,1,-1\r\n");
}
