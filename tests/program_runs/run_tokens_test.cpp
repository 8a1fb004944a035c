// Tokens the built program expands when it runs a profile, out of process:
// "{backupjobtype}" in a destination becomes the copy mode's name as the
// user sees it, in the language the settings choose, never the enumeration's
// member name.
#include "program_run.h"

#include "language/general_tables.h"
#include "language/text_records.h"
#include "shared/diff_variables.h"

namespace {

using namespace programrun;

class RunTokensTest : public ProgramRunTest {
protected:
  ~RunTokensTest() override { SwitchTextLanguage(int(TLanguageList::EN)); }
};

TEST_F(RunTokensTest, BackupJobTypeInTheDestinationIsTheModesNameInTheChosenLanguage) {
  struct TCase {
    TLanguageList Language;
    TCopyModes Mode;
    const char *Member;
  };
  const TCase cases[] = {
      {TLanguageList::EN, TCopyModes::_SimpleCopy, "_SimpleCopy"},
      {TLanguageList::DE, TCopyModes::_SimpleCopy, "_SimpleCopy"},
      {TLanguageList::FR, TCopyModes::_ExactCopy, "_ExactCopy"},
      {TLanguageList::IT, TCopyModes::_Mirroring, "_Mirroring"},
      {TLanguageList::RO, TCopyModes::_Synchronise, "_Synchronise"},
  };
  ASSERT_TRUE(WriteBytes(Path("source/letter.txt"), "dear sir"));
  for (const TCase &c : cases) {
    const int language = static_cast<int>(c.Language);
    SwitchTextLanguage(language);
    const QString name = CopyModeDisplayName(c.Mode);
    const QString member = QString::fromLatin1(c.Member);
    SCOPED_TRACE(name.toStdString());
    ASSERT_FALSE(name.isEmpty());
    ASSERT_NE(name, member.mid(1));
    const QString base = Path(QStringLiteral("backups-%1/").arg(language));
    profiles_.clear();
    AddProfile("Tokens", Path("source/"), base + "{backupjobtype}/", member);
    WriteProfiles();
    WriteSettings(QStringLiteral("[settings]\r\nlanguage=%1\r\n").arg(language));

    ASSERT_EQ(RunProfiles({"Tokens"}), 0) << ExceptionsLog().toStdString();
    EXPECT_EQ(ReadText(base + name + "/letter.txt"), "dear sir")
        << QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(", ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(base + member.mid(1))) << member.toStdString();
  }
}

} // namespace
