// Archive runs of the built program against links in the way, out of
// process: a destination holding links (and a folder) under the names the
// archive and its volumes get, and a source holding links to files and
// folders outside it. Nothing outside the two folders changes, no archive
// holds a byte from outside, and a link in the source is kept as a link.
// Names that are not UTF-8 come back from 7-Zip's extraction as the bytes
// they were.
#include "program_run.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/seven_zip_tool.h"

#include <QRandomGenerator>

#include <algorithm>
#include <dirent.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace programrun;
using testsupport::SevenZip;

// The "Key = Value" lines of the entry Path in "7z l -slt".
QMap<QString, QString> EntryOf(const QString &Archive, const QString &Path) {
  QByteArray text;
  SevenZip({"l", "-slt", Archive}, &text);
  QMap<QString, QString> entry;
  bool inside = false;
  for (const QString &line : QString::fromUtf8(text).split('\n')) {
    if (line.startsWith("Path = "))
      inside = line.mid(7).trimmed() == Path;
    const int eq = line.indexOf(" = ");
    if (inside && eq > 0)
      entry.insert(line.left(eq), line.mid(eq + 3).trimmed());
  }
  return entry;
}

QByteArray RandomBytes(int Size) {
  QByteArray bytes(Size, Qt::Uninitialized);
  for (char &c : bytes)
    c = static_cast<char>(QRandomGenerator::global()->bounded(256));
  return bytes;
}

QString LinkTarget(const QByteArray &Path) {
  char target[4096];
  const ssize_t n = ::readlink(Path.constData(), target, sizeof(target));
  return n < 0 ? QString() : QString::fromUtf8(target, int(n));
}

// Every entry below Root by its raw relative name, in byte order: "name/"
// for a folder, "name = content" for a file.
std::vector<QByteArray> RawEntries(const QByteArray &Root, const QByteArray &Relative = {}) {
  std::vector<QByteArray> entries;
  DIR *dir = ::opendir((Relative.isEmpty() ? Root : Root + '/' + Relative).constData());
  if (!dir)
    return entries;
  std::vector<QByteArray> names;
  while (const dirent *entry = ::readdir(dir))
    if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
      names.emplace_back(entry->d_name);
  ::closedir(dir);
  std::sort(names.begin(), names.end());
  for (const QByteArray &name : names) {
    const QByteArray relative = Relative.isEmpty() ? name : Relative + '/' + name;
    struct stat st {};
    ::lstat((Root + '/' + relative).constData(), &st);
    if (S_ISDIR(st.st_mode)) {
      entries.push_back(relative + '/');
      const std::vector<QByteArray> below = RawEntries(Root, relative);
      entries.insert(entries.end(), below.begin(), below.end());
    } else {
      char content[256];
      const int fd = ::open((Root + '/' + relative).constData(), O_RDONLY | O_CLOEXEC);
      const ssize_t n = fd < 0 ? -1 : ::read(fd, content, sizeof(content));
      if (fd >= 0)
        ::close(fd);
      entries.push_back(relative + " = " + (n < 0 ? QByteArray("?") : QByteArray(content, n)));
    }
  }
  return entries;
}

// The entries with every byte outside printable ASCII as %XX, one a line.
std::string Printable(const std::vector<QByteArray> &Entries) {
  std::string text;
  for (const QByteArray &entry : Entries)
    text += entry.toPercentEncoding("/ =").toStdString() + '\n';
  return text;
}

class RunArchivesTest : public ProgramRunTest {};

// A tree whose names are not UTF-8 (bytes that start no character, cut-off,
// overlong and too large sequences, encoded surrogates, a character of the
// range 7-Zip marks such bytes with, folders among them, an empty one too)
// archived as 7z and as zip by the program, in the user's locale and in the
// plain C locale: 7-Zip's own extraction gives back every name byte for
// byte, with its content, and the run has neither error nor note.
TEST_F(RunArchivesTest, NamesThatAreNotUtf8ComeBackFromSevenZipByteForByte) {
  const QByteArray files[] = {
      "caf\xe9.txt",                       // a Latin-1 letter
      "\xff",                              // nothing but a byte that starts no character
      "\x80start",                         // a continuation byte first
      "end\xc3",                           // a sequence cut off at the end
      "mid\xe2\x82x.txt",                  // ... and in the middle
      "\xed\xa0\x80surrogate",             // an encoded surrogate
      "\xc0\xafoverlong",                  // an overlong form
      "beyond\xf4\x90\x80\x80",            // beyond U+10FFFF
      "five\xf8\x88\x80\x80\x80",          // a five-byte form
      "\xee\xbe\x80mark\xef\xbf\xbf",      // valid: U+EF80 (7-Zip's marks) and U+FFFF
      "mixed\xe9\xc3\xa9\xe9",             // valid UTF-8 between bad bytes
      "smile\xf0\x9f\x98\x80\xff",         // a four-byte character, then a bad byte
      "\xfe\xfe",                          // two bad bytes
      "blank \xa0",                        // a bad byte after a blank
      "back\\slash\xe9",                   // a backslash beside one
      "dir\xfe/in\xfd.txt",                // a folder and its file
      "\xc3\x28/sub\x99/deep\xe0\x80\xaf", // nested folders, an overlong three-byte form
      "ok\xc3\xa9/plain.txt",              // valid UTF-8, for comparison
  };
  int number = 0;
  for (const QByteArray &name : files)
    WriteRaw(Raw("src/") + name, "file " + QByteArray::number(number++));
  ASSERT_EQ(::mkdir((Raw("src/") + "empty\xf5").constData(), 0755), 0);
  const std::vector<QByteArray> source = RawEntries(Raw("src"));
  ASSERT_EQ(source.size(), 23u) << Printable(source);

  // Both archive types are profiles of one start in each locale.
  for (const QString locale : {"", "C"}) {
    SCOPED_TRACE("locale " + locale.toStdString());
    const auto roundOf = [&](const QString &Type) {
      return Type + (locale.isEmpty() ? "" : "-" + locale);
    };
    ClearTable();
    for (const QString type : {"7z", "zip"})
      AddRow("Names " + type, Path("src"), Path("dst-" + roundOf(type)), "_Compress", 0,
             {"archivetype=" + type});
    QDir(Settings() + "logs").removeRecursively();
    QProcessEnvironment environment = Environment();
    if (!locale.isEmpty())
      environment.insert("LC_ALL", locale);
    ASSERT_TRUE(RunTable(environment)) << Problems(RunLog());

    const QString log = RunLog();
    for (const QString type : {"7z", "zip"}) {
      SCOPED_TRACE(type.toStdString());
      const QString block = BlockOf(log, "Names " + type);
      ASSERT_FALSE(block.isEmpty()) << Problems(log);
      const TSummary summary = LastSummary(block);
      EXPECT_EQ(summary.Errors, 0) << Problems(block);
      EXPECT_EQ(summary.Notes, 0) << Problems(block);
      const QString out = Path("out-" + roundOf(type));
      ASSERT_EQ(SevenZip({"x", "-o" + out, Path("dst-" + roundOf(type) + "/src." + type)}), 0);
      EXPECT_EQ(Printable(RawEntries(QFile::encodeName(out))), Printable(source));
    }
  }
}

// The split's names (and the archive's own) held by links to files outside
// or by a folder: nothing is written through or over them, the whole
// archive is kept (or none is made for its own name), and the run names
// the entry in the way with the cause.
TEST_F(RunArchivesTest, NamesOfTheArchiveAndItsVolumesHeldByLinksAreNeverWrittenThrough) {
  const struct {
    const char *Name;
    bool Folder;
    bool ArchiveKept;
  } cases[] = {{"src.001", false, true},
               {"src.002", false, true},
               {"src.7z.bat", false, true},
               {"src.003", true, true},
               {"src.7z", false, false}};
  const QString cause = "(<b>A symbolic link or a directory already has this name and is never "
                        "replaced.</b>)";
  // Every case is a profile with trees of its own, all run in one start.
  for (int round = 0; round < int(std::size(cases)); ++round) {
    const auto &c = cases[round];
    const QString root = QStringLiteral("round-%1/").arg(round);
    ASSERT_TRUE(WriteBytes(Path(root + "src/data.bin"), RandomBytes(5000)));
    ASSERT_TRUE(WriteBytes(Path(root + "outside/kept.txt"), "outside, keep me"));
    ASSERT_TRUE(QDir().mkpath(Path(root + "dst")));
    const QString inTheWay = Path(root + "dst/" + c.Name);
    if (c.Folder)
      ASSERT_TRUE(QDir().mkpath(inTheWay));
    else
      ASSERT_EQ(::symlink(Raw(root + "outside/kept.txt").constData(),
                          QFile::encodeName(inTheWay).constData()),
                0);
    AddRow(QStringLiteral("Volumes %1").arg(c.Name), Path(root + "src"), Path(root + "dst"),
           "_Compress", 1,
           {"archivetype=7z", "archivecompresslevel=0", "archivevolumesize=1",
            "archivevolumesizemultiplicator=1"});
  }

  RunTable();

  const QString log = RunLog();
  for (int round = 0; round < int(std::size(cases)); ++round) {
    const auto &c = cases[round];
    SCOPED_TRACE(c.Name);
    const QString root = QStringLiteral("round-%1/").arg(round);
    const QString inTheWay = Path(root + "dst/" + c.Name);
    EXPECT_EQ(ReadText(Path(root + "outside/kept.txt")), "outside, keep me");
    EXPECT_EQ(QDir(Path(root + "outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"kept.txt"});
    if (!c.Folder) {
      EXPECT_EQ(LinkTarget(QFile::encodeName(inTheWay)), Path(root + "outside/kept.txt"));
    }
    const QString archive = Path(root + "dst/src.7z");
    const QString block = BlockOf(log, QStringLiteral("Volumes %1").arg(c.Name));
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    QStringList expected{c.Name};
    if (c.ArchiveKept) {
      // The whole archive stays and nothing of the split does.
      EXPECT_EQ(SevenZip({"t", archive}), 0);
      expected.append("src.7z");
      EXPECT_TRUE(block.contains("Could not split archive into parts, the whole archive was "
                                 "kept: " +
                                 archive + "  =>  " + inTheWay + " " + cause))
          << Problems(block);
    } else {
      EXPECT_TRUE(block.contains("Could not create archive: " + archive + " " + cause))
          << Problems(block);
    }
    expected.sort();
    EXPECT_EQ(QDir(Path(root + "dst"))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              expected);
    EXPECT_GE(LastSummary(block).Errors, 1) << Problems(block);
  }
}

// The destination is a small tmpfs: a first run splits a small archive into
// parts with their join file; the second run's archive fits, but its parts
// do not. The whole new archive stays, the parts written go, and so does
// the first run's join file, which named parts that are gone now.
TEST_F(RunArchivesTest, ASplitThatRunsOutOfRoomLeavesNoJoinFileNamingPartsThatAreGone) {
  if (::geteuid() != 0)
    KV_SKIP_OR_FAIL("a full destination needs a tmpfs mount (root)");
  ASSERT_TRUE(QDir().mkpath(Path("dst")));
  testsupport::ScopedMount tmpfs;
  QString why;
  if (!tmpfs.Mount("tmpfs", Raw("dst"), "tmpfs", 0, "size=6m", &why))
    KV_SKIP_OR_FAIL(why);
  AddProfile("Volumes", Path("src"), Path("dst"), "_Compress",
             {"archivetype=7z", "archivecompresslevel=0", "archivevolumesize=256",
              "archivevolumesizemultiplicator=1"});
  WriteProfiles();
  ASSERT_TRUE(WriteBytes(Path("src/data.bin"), RandomBytes(1 << 20)));
  ASSERT_EQ(RunProfiles({"Volumes"}), 0) << Problems(RunLog());
  ASSERT_TRUE(QFileInfo::exists(Path("dst/src.7z.bat")));
  ASSERT_TRUE(QFileInfo::exists(Path("dst/src.005")));

  ASSERT_TRUE(WriteBytes(Path("src/data.bin"), RandomBytes(7 << 19)));
  QDir(Settings() + "logs").removeRecursively();
  EXPECT_EQ(RunProfiles({"Volumes"}), 1);

  EXPECT_EQ(QDir(Path("dst")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"src.7z"});
  EXPECT_EQ(SevenZip({"t", Path("dst/src.7z")}), 0);
  const QString log = RunLog();
  EXPECT_TRUE(log.contains("Could not split archive into parts, the whole archive was kept: " +
                           Path("dst/src.7z")))
      << Problems(log);
}

// Links in the source, to a file and a folder outside it and to a file
// beside them: both archive types store each as a link entry holding the
// link's text, never what it points to, and the run has no error.
TEST_F(RunArchivesTest, LinksInTheSourceAreStoredAsLinksInBothArchiveTypes) {
  ASSERT_TRUE(WriteBytes(Path("src/a.txt"), "mine"));
  ASSERT_TRUE(WriteBytes(Path("elsewhere/secret.txt"), "outside secret"));
  ASSERT_TRUE(WriteBytes(Path("elsewhere/dir/inner.txt"), "outside inner"));
  const struct {
    const char *Name;
    const char *Target;
  } links[] = {{"filelink", "../elsewhere/secret.txt"},
               {"dirlink", "../elsewhere/dir"},
               {"inlink", "a.txt"}};
  for (const auto &link : links)
    ASSERT_EQ(::symlink(link.Target, Raw(QStringLiteral("src/") + link.Name).constData()), 0);
  // Both archive types are profiles of one start.
  for (const QString type : {"7z", "zip"})
    AddRow("Links " + type, Path("src"), Path("dst-" + type), "_Compress", 0,
           {"archivetype=" + type});
  ASSERT_TRUE(RunTable()) << Problems(RunLog());
  const QString log = RunLog();
  for (const QString type : {"7z", "zip"}) {
    SCOPED_TRACE(type.toStdString());
    const QString block = BlockOf(log, "Links " + type);
    ASSERT_FALSE(block.isEmpty()) << Problems(log);
    const QString archive = Path("dst-" + type + "/src." + type);
    ASSERT_EQ(SevenZip({"t", archive}), 0);
    QByteArray listing;
    SevenZip({"l", "-slt", archive}, &listing);
    EXPECT_FALSE(listing.contains("inner.txt")) << listing.toStdString();
    for (const auto &link : links) {
      SCOPED_TRACE(link.Name);
      const QMap<QString, QString> entry = EntryOf(archive, link.Name);
      // The Unix mode of a link ("A lrwxrwxrwx" in 7z, "lrwxrwxrwx" in zip).
      EXPECT_TRUE(entry.value("Attributes").section(' ', -1).startsWith("lrwx"))
          << entry.value("Attributes").toStdString();
      EXPECT_EQ(entry.value("Size"), QString::number(qstrlen(link.Target)));
      QByteArray data;
      EXPECT_EQ(SevenZip({"x", "-so", archive, link.Name}, &data, false), 0);
      EXPECT_EQ(data, QByteArray(link.Target));
    }
    // 7-Zip gives a link entry back as a link.
    const QString out = Path("out-" + type);
    ASSERT_EQ(SevenZip({"x", "-snl", "-o" + out, archive, "a.txt", "inlink"}), 0);
    EXPECT_EQ(LinkTarget(QFile::encodeName(out + "/inlink")), "a.txt");
    EXPECT_EQ(ReadText(out + "/inlink"), "mine");
    EXPECT_EQ(ReadText(Path("elsewhere/secret.txt")), "outside secret");
    EXPECT_EQ(LastSummary(block).Errors, 0) << Problems(block);
  }
}

} // namespace
