// A profile whose folders have names that are not UTF-8 (profiles.dat holds
// their bytes), run by the built program: the run finds those folders and
// copies, and the program's close writes each name back as the bytes it
// read, in a file that is otherwise ASCII as in one with UTF-8 text.
#include "program_run.h"

#include <QUuid>

namespace {

using namespace programrun;

class RunRootNamesTest : public ProgramRunTest {};

TEST_F(RunRootNamesTest, FoldersWhoseNamesAreNotUtf8RunAndKeepTheirBytes) {
  const struct {
    const char *Name;
    QByteArray Profile;
    QByteArray Lines; // more lines of the section
  } cases[] = {
      {"a file otherwise ASCII", "Raw", ""},
      {"a file with UTF-8 text", "Caf\xC3\xA9", "description=Caf\xC3\xA9 notes\r\n"},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray root = Raw(QStringLiteral("round-%1").arg(round++));
    const QByteArray source = root + "/caf\xE9";
    const QByteArray destination = root + "/M\xFCller";
    WriteRaw(source + "/a.txt", "a");
    WriteRaw(source + "/sub\xFF/b.txt", "b");
    const QByteArray section =
        "[" + c.Profile +
        "]\r\nguid=" + QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toLatin1() +
        "\r\n" + c.Lines + "sourcedir=" + source + "\r\ndestinationdir=" + destination +
        "\r\ncopymode=_SimpleCopy\r\n";
    ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", section));
    QDir(Settings() + "logs").removeRecursively();

    EXPECT_EQ(RunProfiles({QString::fromUtf8(c.Profile)}), 0) << Problems(RunLog());
    EXPECT_EQ(ReadRaw(destination + "/a.txt"), "a");
    EXPECT_EQ(ReadRaw(destination + "/sub\xFF/b.txt"), "b");
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());

    // The close saved the profiles: the names are the bytes they were (a
    // folder's name gets its trailing "/").
    const QByteArray saved = ReadRaw(QFile::encodeName(Settings() + "profiles.dat"));
    EXPECT_TRUE(saved.contains("[" + c.Profile + "]\r\n"))
        << saved.toPercentEncoding("/=\r\n[]").constData();
    EXPECT_TRUE(saved.contains("\r\nsourcedir=" + source + "/\r\n"))
        << saved.toPercentEncoding("/=\r\n[]").constData();
    EXPECT_TRUE(saved.contains("\r\ndestinationdir=" + destination + "/\r\n"))
        << saved.toPercentEncoding("/=\r\n[]").constData();
    if (!c.Lines.isEmpty()) {
      EXPECT_TRUE(saved.contains("\r\n" + c.Lines))
          << saved.toPercentEncoding("/=\r\n[]").constData();
    }
  }
}

} // namespace
