// A profile whose folders have names that are not UTF-8 (the program's own
// profiles.dat, UTF-8 after its mark, holds their bytes), run by the built
// program: the run finds those folders and copies, and the program's close
// writes each name back as the bytes it read, in a file that is otherwise
// ASCII as in one with UTF-8 text. A legacy profiles.dat (no mark, not
// UTF-8) is Windows-1252 throughout: its "B\xFCcher" is the folder
// "B\u00fccher", which the run finds and the close writes in UTF-8.
#include "program_run.h"

#include <QUuid>

namespace {

using namespace programrun;

class RunRootNamesTest : public ProgramRunTest {};

TEST_F(RunRootNamesTest, FoldersOfTheProgramsOwnFileKeepTheirBytesAndALegacyFilesAreItsText) {
  const QByteArray mark = "\xEF\xBB\xBF";
  const struct {
    const char *Name;
    QByteArray Head;
    QByteArray Profile;
    QByteArray Lines;          // more lines of the section, as written
    QByteArray SavedLines;     // those lines as the close writes them
    QByteArray Source, Target; // the folders' names in the file
    QByteArray OnDisk[2];      // the folders' names on disk, and as saved
  } cases[] = {
      // clang-format off
      {"the program's own file, otherwise ASCII", mark, "Raw", "", "",
       "/caf\xE9", "/M\xFCller", {"/caf\xE9", "/M\xFCller"}},
      {"the program's own file with UTF-8 text", mark, "Caf\xC3\xA9",
       "description=Caf\xC3\xA9 notes\r\n", "description=Caf\xC3\xA9 notes\r\n",
       "/caf\xE9", "/M\xFCller", {"/caf\xE9", "/M\xFCller"}},
      {"a legacy file with letters of the code page only in its folders", "", "Legacy", "", "",
       "/B\xFC" "cher", "/M\xFCller", {"/B\xC3\xBC" "cher", "/M\xC3\xBCller"}},
      {"a legacy file with letters of the code page in its text", "", "B\xFC",
       "description=B\xFC" "cher notes\r\n", "description=B\xC3\xBC" "cher notes\r\n",
       "/B\xFC" "cher", "/M\xFCller", {"/B\xC3\xBC" "cher", "/M\xC3\xBCller"}},
      // clang-format on
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray root = Raw(QStringLiteral("round-%1").arg(round++));
    const QByteArray source = root + c.OnDisk[0];
    const QByteArray destination = root + c.OnDisk[1];
    WriteRaw(source + "/a.txt", "a");
    WriteRaw(source + "/sub\xFF/b.txt", "b");
    const QByteArray section =
        c.Head + "[" + c.Profile +
        "]\r\nguid=" + QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toLatin1() +
        "\r\n" + c.Lines + "sourcedir=" + root + c.Source + "\r\ndestinationdir=" + root +
        c.Target + "\r\ncopymode=_SimpleCopy\r\n";
    ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", section));
    QDir(Settings() + "logs").removeRecursively();

    const QString name =
        c.Head.isEmpty() ? QString::fromLatin1(c.Profile) : QString::fromUtf8(c.Profile);
    EXPECT_EQ(RunProfiles({name}), 0) << Problems(RunLog());
    EXPECT_EQ(ReadRaw(destination + "/a.txt"), "a");
    EXPECT_EQ(ReadRaw(destination + "/sub\xFF/b.txt"), "b");
    EXPECT_EQ(LastSummary(RunLog()).Errors, 0) << Problems(RunLog());

    // The close saved the profiles in UTF-8 after its mark: the names are
    // the bytes of the folders (a folder's name gets its trailing "/").
    const QByteArray saved = ReadRaw(QFile::encodeName(Settings() + "profiles.dat"));
    const auto shown = [&saved] { return saved.toPercentEncoding("/=\r\n[]").toStdString(); };
    EXPECT_TRUE(saved.startsWith(mark)) << shown();
    EXPECT_TRUE(saved.contains("[" + name.toUtf8() + "]\r\n")) << shown();
    EXPECT_TRUE(saved.contains("\r\nsourcedir=" + source + "/\r\n")) << shown();
    EXPECT_TRUE(saved.contains("\r\ndestinationdir=" + destination + "/\r\n")) << shown();
    if (!c.SavedLines.isEmpty()) {
      EXPECT_TRUE(saved.contains("\r\n" + c.SavedLines)) << shown();
    }
  }
}

} // namespace
