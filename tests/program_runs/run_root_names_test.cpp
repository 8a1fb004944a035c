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

// A profile whose name and folders hold the control character U+0081 (the
// second half of a doubly encoded "\u00c1" in a real name): from a legacy
// file (its byte 0x81) and from the program's own, the close after a run of
// another profile writes every character as it was read, and the profile
// then runs from that file into the folder it names.
TEST_F(RunRootNamesTest, AControlCharacterInANameAndFoldersSurvivesTheSaveOfAnotherRun) {
  const QByteArray mark = "\xEF\xBB\xBF";
  const struct {
    const char *Name;
    QByteArray Head;
    QByteArray Control; // U+0081 as the file holds it
  } cases[] = {
      {"a legacy file", "", "\x81"},
      {"the program's own file", mark, "\xC2\x81"},
  };
  int round = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray root = Raw(QStringLiteral("control-%1").arg(round++));
    // On disk, and in the saved file, U+0081 is its UTF-8.
    const QByteArray control = "\xC2\x81";
    WriteRaw(root + "/other/o.txt", "o");
    WriteRaw(root + "/a" + control + "b/a.txt", "a");
    const QByteArray name = "Ctl" + control + "Name";
    const QByteArray lines = "sourcedir=" + root + "/a" + control + "b/\r\n" +
                             "destinationdir=" + root + "/t" + control + "/\r\n";
    const auto section = [&](const QByteArray &Name, const QByteArray &Folders) {
      return "[" + Name +
             "]\r\nguid=" + QUuid::createUuid().toString(QUuid::WithBraces).toUpper().toLatin1() +
             "\r\n" + Folders + "copymode=_SimpleCopy\r\n";
    };
    QByteArray file =
        c.Head + section("Other", "sourcedir=" + root + "/other/\r\ndestinationdir=" + root +
                                      "/other-copy/\r\n");
    QByteArray written = lines;
    written.replace(control, c.Control);
    file += section("Ctl" + c.Control + "Name", written);
    ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", file));

    EXPECT_EQ(RunProfiles({"Other"}), 0) << Problems(RunLog());
    EXPECT_EQ(ReadRaw(root + "/other-copy/o.txt"), "o");
    const QByteArray saved = ReadRaw(QFile::encodeName(Settings() + "profiles.dat"));
    const auto shown = [&saved] { return saved.toPercentEncoding("/=\r\n[]").toStdString(); };
    EXPECT_TRUE(saved.startsWith(mark)) << shown();
    EXPECT_TRUE(saved.contains("[" + name + "]\r\n")) << shown();
    EXPECT_TRUE(saved.contains("\r\n" + lines)) << shown();
    EXPECT_FALSE(saved.contains("[Ctl Name]")) << shown();

    // The profile runs from the saved file, into the folder it names.
    EXPECT_EQ(RunProfiles({QString::fromUtf8(name)}), 0) << Problems(RunLog());
    EXPECT_EQ(ReadRaw(root + "/t" + control + "/a.txt"), "a");
    EXPECT_EQ(ReadRaw(QFile::encodeName(Settings() + "profiles.dat")).count("[Ctl"), 1);
  }
}

} // namespace
