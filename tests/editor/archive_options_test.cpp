// The archive options: the rules per archive type and copy mode as a table,
// the values to and from the staging record (stored keys), and the window
// offscreen: its controls by name, a wrong confirmation and a non-ASCII ZIP
// password blocking OK, Escape keeping and Cancel discarding the edits, and
// the cover when the archive library is missing, the name-format link
// opening the editor's token pop-up and the page list's themed drawing.
#include "editor/archive_options_form.h"
#include "language/text_records.h"

#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "store/gui/token_popup.h"
#include "store/profile_keys.h"
#include "store/profile_save_staging.h"
#include "support/user_profile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using M = TCopyModes;

// Checks the archive options on three levels that share one record of control values. The rules
// turn such a record, the copy mode and the presence of the archive library into enabled and
// visible states. The conversions carry the record to and from the staging record of the profile
// editor, and from there the stored keys. The window is then driven through widgets found by
// object name, to show that it applies the same rules and keeps or discards edits depending on how
// it is closed. A form gets its context before it is shown.
TEST(ArchiveOptionsRulesTest, EnabledStatesPerTypeAndMode) {
  struct Case {
    const char *Name;
    std::function<void(TArchiveOptionsControls &)> Edit;
    M Mode;
    std::function<void(const TArchiveOptionsStates &)> Check;
  } cases[] = {
      {"zip defaults", [](auto &) {}, M::_Compress,
       [](const auto &s) {
         EXPECT_TRUE(s.ZipMethodVisible && !s.SevenZipMethodVisible && s.EncryptionEnabled &&
                     s.MethodsEnabled && s.OkEnabled && s.KeepCountEnabled);
         EXPECT_FALSE(s.VersioningEnabled) << "an empty keep count deletes nothing";
       }},
      {"7z", [](auto &c) { ChooseArchiveFormat(c, true); }, M::_Compress,
       [](const auto &s) { EXPECT_TRUE(s.SevenZipMethodVisible && !s.EncryptionEnabled); }},
      {"store level", [](auto &c) { c.LevelItem = 0; }, M::_Compress,
       [](const auto &s) { EXPECT_FALSE(s.MethodsEnabled); }},
      {"individual", [](auto &c) { c.Individual = true; }, M::_Compress,
       [](const auto &s) {
         EXPECT_TRUE(!s.ArchiveNameEnabled && !s.VolumeEnabled && s.IndividualHintVisible);
       }},
      {"exact compress", [](auto &c) { c.KeepCountText = "3"; }, M::_ExactCompress,
       [](const auto &s) { EXPECT_TRUE(!s.KeepCountEnabled && !s.VersioningEnabled); }},
      {"keep zero", [](auto &c) { c.KeepCountText = "0"; }, M::_Compress,
       [](const auto &s) { EXPECT_TRUE(s.VersioningEnabled); }},
      {"one char, empty repetition", [](auto &c) { c.Password = "x"; }, M::_Compress,
       [](const auto &s) { EXPECT_TRUE(s.PasswordsDifferVisible && !s.OkEnabled); }},
      {"both empty", [](auto &c) { c.Password = c.Repetition = ""; }, M::_Compress,
       [](const auto &s) { EXPECT_TRUE(!s.PasswordsDifferVisible && s.OkEnabled); }},
      {"zip non-ASCII", [](auto &c) { c.Password = c.Repetition = QStringLiteral("p\u00E4ss"); },
       M::_Compress,
       [](const auto &s) { EXPECT_TRUE(s.ZipPasswordNotAsciiVisible && !s.OkEnabled); }},
      {"7z non-ASCII",
       [](auto &c) {
         // Goes through the function that switches the format, because the switch also adjusts the
         // encryption. Setting the flag alone would skip that.
         ChooseArchiveFormat(c, true);
         c.Password = c.Repetition = QStringLiteral("p\u00E4ss");
       },
       M::_Compress,
       [](const auto &s) { EXPECT_TRUE(!s.ZipPasswordNotAsciiVisible && s.OkEnabled); }},
      {"custom name", [](auto &c) { c.NameType = 2; }, M::_Compress,
       [](const auto &s) { EXPECT_TRUE(s.FormatEditEnabled); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from new defaults, so an edit in one row cannot reach the next.
    TArchiveOptionsControls controls = ArchiveOptionsDefaults(4);
    c.Edit(controls);
    c.Check(ArchiveOptionsStates(controls, c.Mode, true));
  }
  // The same defaults with the last argument false, which stands for an archive library that could
  // not be found.
  const auto missing = ArchiveOptionsStates(ArchiveOptionsDefaults(4), M::_Compress, false);
  EXPECT_TRUE(!missing.PagesEnabled && missing.LibraryMissingVisible);
}

TEST(ArchiveOptionsRulesTest, SevenZipForcesAes256AndZipKeepsIt) {
  TArchiveOptionsControls c = ArchiveOptionsDefaults(2);
  // The default is already AES-256, so another method is set first. Otherwise the forced change
  // could not be seen.
  c.Encryption = emAes128;
  ChooseArchiveFormat(c, true);
  EXPECT_EQ(c.Encryption, int(emAes256));
  // Going back to ZIP does not bring the earlier AES-128 back. The forced value stays until the
  // user chooses another.
  ChooseArchiveFormat(c, false);
  EXPECT_EQ(c.Encryption, int(emAes256));
}

TEST(ArchiveOptionsValuesTest, StagedValuesRoundTripAndFallBack) {
  TProfileSettingsStaging s;
  s.CompressArchiveType = "7z";
  s.CompressFileMode = cfmIndividial;
  s.CompressThreadCount = 3;
  s.CompressLevel = 6;
  s.CompressSplitSize = 100;
  s.CompressSplitSizeMultiplicator = 2;
  s.CompressAvoidHighCPUUsage = true;
  s.CompressMethod7z = m7Ppmd;
  s.CompressMethodZip = mzBZip2;
  s.CompressEncryption = emAes256;
  s.CompressPassword = TScrambledPassword::FromPlain("secret");
  s.CompressKeepArchives = 5;
  // One bit for each day, with Monday as bit 0 and Sunday as bit 6: 1 + 64 = 65, which is 0x41.
  s.CompressKeepArchivesOfDayOfWeekSet = 0x41; // Monday and Sunday
  s.CompressKeepArchivesLastDayMonth = true;
  s.CompressOnlyFilterArchivesContainingName = "daily";
  s.CompressFileNameType = 2;
  s.CompressFileNameMask = "{yyyy}";
  const TArchiveOptionsControls c = ArchiveOptionsFromStaging(s, 8);
  EXPECT_TRUE(c.Format7z && c.Individual && c.AvoidHighCpu && c.LastDayMonth);
  // The thread list starts at one thread, so a count of 3 is item 2, and writing it back adds the
  // one again.
  EXPECT_EQ(c.ThreadItem, 2);
  EXPECT_EQ(c.LevelItem, 4); // 6 shows as "7 - Maximum"
  EXPECT_EQ(c.VolumeSizeText, "100");
  EXPECT_EQ(c.Password, "secret");
  EXPECT_EQ(c.Repetition, "secret");
  EXPECT_EQ(c.KeepCountText, "5");
  TProfileSettingsStaging back;
  ArchiveOptionsToStaging(c, back);
  EXPECT_EQ(back.CompressArchiveType, "7z");
  EXPECT_EQ(back.CompressThreadCount, 3);
  // The one value that does not come back as it was: the list has no entry for level 6, so it is
  // shown as item 4 and stored as that item's level, 7.
  EXPECT_EQ(back.CompressLevel, 7);
  EXPECT_EQ(back.CompressSplitSize, 100);
  EXPECT_EQ(back.CompressSplitSizeMultiplicator, 2);
  EXPECT_EQ(back.CompressMethod7z, m7Ppmd);
  EXPECT_EQ(back.CompressMethodZip, mzBZip2);
  // The staging record written to is new and empty, so the original scrambled text has to travel
  // inside the control values for the two to be equal.
  EXPECT_EQ(back.CompressPassword, s.CompressPassword) << "an unchanged password keeps its text";
  EXPECT_EQ(back.CompressKeepArchives, 5);
  EXPECT_EQ(back.CompressKeepArchivesOfDayOfWeekSet, 0x41);
  EXPECT_EQ(back.CompressOnlyFilterArchivesContainingName, "daily");
  EXPECT_EQ(back.CompressFileNameType, 2);
  EXPECT_EQ(back.CompressFileNameMask, "{yyyy}");

  // Texts that are no numbers fall back; a new password is scrambled.
  TArchiveOptionsControls edited = c;
  // "12a" is rejected as a whole and not read as 12. The split size then falls back to 0 and the
  // empty keep count to -1, which differs from a typed "0".
  edited.VolumeSizeText = "12a";
  edited.KeepCountText = "";
  edited.Password = edited.Repetition = "other";
  ArchiveOptionsToStaging(edited, back);
  EXPECT_EQ(back.CompressSplitSize, 0);
  EXPECT_EQ(back.CompressKeepArchives, -1);
  // The "-" stands in for a password that cannot be unscrambled, so a failure is not mistaken for
  // an empty one.
  EXPECT_EQ(UnscramblePassword(back.CompressPassword).value_or("-"), "other");
  // Any negative entry is brought to the single value -1 that means no count, while 0 stays a
  // count of its own.
  EXPECT_EQ(ArchiveKeepCount("-4"), -1);
  EXPECT_EQ(ArchiveKeepCount("0"), 0);

  // The format is loaded only for the custom name type.
  s.CompressFileNameType = 1;
  // The format "{yyyy}" is still in the staging record at this point. It is ignored because name
  // type 1 has no format of its own.
  EXPECT_TRUE(ArchiveOptionsFromStaging(s, 8).NameMask.isEmpty());
}

TEST(ArchiveOptionsValuesTest, DefaultsOfANewProfile) {
  const TArchiveOptionsControls c = ArchiveOptionsDefaults(6);
  TProfileSettingsStaging s;
  ArchiveOptionsToStaging(c, s);
  EXPECT_EQ(s.CompressArchiveType, "zip");
  // The thread count is the figure handed to the defaults, so 6 in gives 6 out.
  EXPECT_EQ(s.CompressThreadCount, 6);
  EXPECT_EQ(s.CompressLevel, 9);
  EXPECT_EQ(s.CompressSplitSizeMultiplicator, 1);
  EXPECT_EQ(s.CompressMethod7z, m7Lzma);
  EXPECT_EQ(s.CompressMethodZip, mzLzma);
  EXPECT_EQ(s.CompressEncryption, int(emAes256));
  EXPECT_EQ(s.CompressKeepArchives, -1);
  EXPECT_TRUE(s.CompressPassword.IsEmpty());
}

// One archive type for a profile nobody chose one for: the key table's
// default (what a section without the key reads) is what a profile object,
// the editor's staging, the archive dialogue's reset and a profile written
// and read again all give.
TEST(ArchiveOptionsValuesTest, EveryFreshStartBuildsTheKeyTablesArchiveType) {
  QTemporaryDir dir;
  const QString file = dir.path() + QStringLiteral("/profiles.dat");
  const QString section = QStringLiteral("P");
  // Opens the file anew on every call, so it sees what was written to disk and not what another
  // object still holds in memory.
  const auto read = [&](TProfileData &Profile) {
    TMemIniFile ini(file, true);
    LoadProfileKeys(TProfileSectionReader(ini, section), Profile, 0, ProfileLoadStep::End);
  };
  {
    TMemIniFile ini(file);
    // The section needs some key in order to exist. This one leaves the archive type out, so
    // reading it has to use the key table's default.
    ini.WriteString(section, QStringLiteral("sourcedir"), dir.path());
    // The values stay in memory until this call, so without it the next reader would find no
    // section.
    ini.UpdateFile();
  }
  TProfileData fromTable;
  read(fromTable);
  const QString tableDefault = fromTable.CompressArchiveType();
  EXPECT_EQ(tableDefault, "zip");

  const testsupport::TUserProfile fresh;
  EXPECT_EQ(fresh.CompressArchiveType(), tableDefault);
  EXPECT_EQ(TProfileSettingsStaging().CompressArchiveType, tableDefault);
  TProfileSettingsStaging reset;
  ArchiveOptionsToStaging(ArchiveOptionsDefaults(4), reset);
  EXPECT_EQ(reset.CompressArchiveType, tableDefault);
  TProfileSettingsStaging staged;
  StageArchiveValuesFromProfile(staged, fresh);
  // The staging record is turned into control values here, so the default is also shown to select
  // ZIP in the dialogue.
  EXPECT_FALSE(ArchiveOptionsFromStaging(staged, 4).Format7z);

  // Written and read again, a profile nobody gave a type keeps the default.
  {
    // Writes over the same section as before, this time with the keys of a whole profile, so the
    // second read meets a stored type or its default.
    TMemIniFile ini(file);
    TProfileSectionWriter writer(ini, section);
    WriteProfileKeys(writer, fresh);
    ini.UpdateFile();
  }
  TProfileData reread;
  read(reread);
  EXPECT_EQ(reread.CompressArchiveType(), tableDefault);
}

class ArchiveOptionsFormTest : public ::testing::Test {
protected:
  // Reports a missing widget by its object name. EXPECT is used because the function returns a
  // value, which a fatal assertion does not allow. The names are those of the form's controls, so
  // renaming one there has to be followed here.
  template <typename T> T *C(const char *Name) {
    T *widget = form.findChild<T *>(QLatin1String(Name));
    EXPECT_NE(widget, nullptr) << Name;
    return widget;
  }
  TFormProfileSettingsArchiveOptions form;
};

TEST_F(ArchiveOptionsFormTest, ControlsFollowTheRules) {
  form.SetContext(M::_Compress, nullptr, QStringLiteral("Docs"));
  form.show();
  EXPECT_EQ(C<QListWidget>("ListBox2")->count(), 4);
  EXPECT_EQ(C<QComboBox>("ComboBox3")->count(), 4);
  EXPECT_EQ(C<QComboBox>("ComboBox4")->itemText(0), QStringLiteral("m7Copy"));
  EXPECT_EQ(C<QComboBox>("ComboBox1")->itemText(5), QStringLiteral("mzPpmd"));
  EXPECT_EQ(C<QComboBox>("ComboBox6")->currentText(), QStringLiteral("9 - Ultra"));
  EXPECT_EQ(C<QCheckBox>("CheckBox9")->text(), QStringLiteral("Mon"));
  EXPECT_EQ(C<QCheckBox>("CheckBox15")->text(), QStringLiteral("Sun"));

  C<QRadioButton>("RadioButton2")->click();
  EXPECT_FALSE(C<QComboBox>("ComboBox3")->isEnabled());
  // The list is disabled but must still show AES-256, since that is what a 7z archive will use.
  EXPECT_EQ(C<QComboBox>("ComboBox3")->currentIndex(), int(emAes256));
  // English writes its decimal point, German its comma.
  EXPECT_TRUE(C<QLabel>("Label6")->text().endsWith("found in 2^254.4 steps."))
      << C<QLabel>("Label6")->text().toStdString();
  // The text is expected in the new language after a click to ZIP and back to 7z. Both clicks are
  // needed, because clicking a radio button that is already checked changes nothing.
  SwitchTextLanguage(int(TLanguageList::DE));
  C<QRadioButton>("RadioButton1")->click();
  C<QRadioButton>("RadioButton2")->click();
  EXPECT_TRUE(C<QLabel>("Label6")->text().contains("in 2^254,4 Schritten"))
      << C<QLabel>("Label6")->text().toStdString();
  // The language is set for the whole process and not for this form, so it is put back before the
  // remaining checks and the tests after them.
  SwitchTextLanguage(int(TLanguageList::EN));
  C<QRadioButton>("RadioButton1")->click();
  EXPECT_TRUE(C<QComboBox>("ComboBox3")->isEnabled());

  // Item 0 stores without compressing, so there is no method to choose. Item 3 afterwards restores
  // a level that compresses.
  C<QComboBox>("ComboBox6")->setCurrentIndex(0);
  EXPECT_FALSE(C<QComboBox>("ComboBox1")->isEnabled());
  C<QComboBox>("ComboBox6")->setCurrentIndex(3);

  auto *ok = C<QPushButton>("Button2");
  C<QLineEdit>("Edit5")->setText("x");
  EXPECT_FALSE(ok->isEnabled());
  C<QLineEdit>("Edit6")->setText("x");
  EXPECT_TRUE(ok->isEnabled());
  // While only one field is changed the two differ, so both are set. They then agree, and OK stays
  // off only because ZIP is selected and the password is not plain ASCII.
  C<QLineEdit>("Edit5")->setText(QStringLiteral("\u00E4"));
  C<QLineEdit>("Edit6")->setText(QStringLiteral("\u00E4"));
  EXPECT_FALSE(ok->isEnabled());
  // Asks for the label's own flag and not for isVisible, which would also be false when the label
  // lies on a page that is not in front.
  EXPECT_FALSE(C<QLabel>("Label43")->isHidden());

  // A count of "0" is a real count and switches the dependent option on, while an empty field
  // means no count and switches it off.
  C<QLineEdit>("Edit3")->setText("0");
  EXPECT_TRUE(C<QCheckBox>("CheckBox23")->isEnabled());
  C<QLineEdit>("Edit3")->setText("");
  EXPECT_FALSE(C<QCheckBox>("CheckBox23")->isEnabled());
  C<QCheckBox>("CheckBox1")->click();
  EXPECT_FALSE(C<QLineEdit>("Edit1")->isEnabled());
  form.close();
}

TEST_F(ArchiveOptionsFormTest, ExactCompressDisablesTheKeepCount) {
  form.SetContext(M::_ExactCompress, nullptr, {});
  form.show();
  EXPECT_FALSE(C<QLineEdit>("Edit3")->isEnabled());
  form.close();
}

TEST_F(ArchiveOptionsFormTest, EscapeKeepsAndCancelOrCloseBoxDiscard) {
  form.SetContext(M::_Compress, nullptr, {});
  form.show();
  C<QLineEdit>("Edit1")->setText("700");
  QTest::keyClick(&form, Qt::Key_Escape);
  // QDialog rejects on Escape by default. This form accepts instead, so the edit must survive.
  EXPECT_EQ(form.result(), int(QDialog::Accepted));
  EXPECT_EQ(form.Controls().VolumeSizeText, "700");

  form.show();
  C<QLineEdit>("Edit1")->setText("800");
  C<QPushButton>("Button1")->click();
  // The value returns to 700, the last one accepted, and not to the empty default. Each round
  // shows the same form again, so the kept values last from one opening to the next.
  EXPECT_EQ(form.Controls().VolumeSizeText, "700");

  form.show();
  C<QLineEdit>("Edit1")->setText("900");
  form.close();
  EXPECT_EQ(form.Controls().VolumeSizeText, "700");
}

TEST_F(ArchiveOptionsFormTest, AMissingLibraryCoversThePages) {
  // The check is replaced before the context is set, so the result does not depend on whether the
  // machine running the test has the library.
  form.SetLibraryCheck([] { return false; });
  form.SetContext(M::_Compress, nullptr, {});
  form.show();
  EXPECT_FALSE(C<QWidget>("PageControl1")->isEnabled());
  EXPECT_TRUE(C<QLabel>("Label17")->isVisible());
  EXPECT_TRUE(C<QLabel>("Label17")->text().contains(QStringLiteral("7z.so")));
  // OK stays usable although the pages are disabled, so the user can still leave the dialogue by
  // it.
  EXPECT_TRUE(C<QPushButton>("Button2")->isEnabled());
  form.close();
}

TEST_F(ArchiveOptionsFormTest, ResetStartsFromTheDefaults) {
  TArchiveOptionsControls c = ArchiveOptionsDefaults(2);
  c.Format7z = true;
  c.VolumeSizeText = "5";
  // Loaded without showing the window, so both the reset and reading the values back must work on
  // a hidden form.
  form.LoadControls(c);
  form.ResetToDefaults();
  EXPECT_FALSE(form.Controls().Format7z);
  EXPECT_TRUE(form.Controls().VolumeSizeText.isEmpty());
}

TEST_F(ArchiveOptionsFormTest, TheTokenLinkOpensTheEditorsPopUpIntoTheNameFormat) {
  form.SetContext(M::_Compress, nullptr, {});
  form.show();
  auto *link = C<QLabel>("KvLabel2");
  auto *format = C<QLineEdit>("Edit7");
  // Without a custom format the link is off and opens nothing.
  QTest::mouseClick(link, Qt::LeftButton);
  EXPECT_EQ(form.findChild<TTokenPopup *>(), nullptr);

  // Item 2 is the custom name type, the only one for which the format field and its link are
  // enabled.
  C<QComboBox>("ComboBox8")->setCurrentIndex(2);
  format->setText(QStringLiteral("backup-"));
  // The token goes in at the cursor, so its place is fixed at the end to make the expected
  // "backup-{yyyy}" certain.
  format->setCursorPosition(format->text().size());
  QTest::mouseClick(link, Qt::LeftButton);
  // A guarded pointer, because the pop-up may be deleted once a token has been clicked. It then
  // turns null, and the check before closing it holds.
  QPointer<TTokenPopup> popup = form.findChild<TTokenPopup *>();
  ASSERT_NE(popup, nullptr) << "the pop-up belongs to the dialogue, above the wizard";
  // The wizard's links list the date and time and the extra tokens only.
  EXPECT_NE(popup->findChild<QLabel *>(QStringLiteral("lblToken_yyyy")), nullptr);
  EXPECT_NE(popup->findChild<QLabel *>(QStringLiteral("lblToken_profilename")), nullptr);
  EXPECT_EQ(popup->findChild<QLabel *>(QStringLiteral("lblToken_filelist")), nullptr);
  EXPECT_EQ(popup->findChild<QLabel *>(QStringLiteral("lblToken_sourcepath")), nullptr);
  auto *token = popup->findChild<QLabel *>(QStringLiteral("lblToken_yyyy"));
  ASSERT_NE(token, nullptr);
  QTest::mouseClick(token, Qt::LeftButton);
  EXPECT_EQ(format->text(), QStringLiteral("backup-{yyyy}"));
  if (popup)
    popup->close();
  form.close();
}

} // namespace
