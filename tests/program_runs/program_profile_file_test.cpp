// The built main program's profile file, out of process: the sections past
// the ones it lists are carried unread from start to close and written back
// as the very bytes they were read from, hand edits and all; the backup copy
// made at the load holds the file as it was found. A start that changes
// nothing leaves a file in the program's form as it is, also where a
// scheduled time passed meanwhile; another program that rewrites the file
// while the program starts, runs or closes (in place and stalling, or by a
// new file renamed over it) loses nothing of what it wrote, and the program
// loses no profile.
#include "program_run.h"

#include "platform/atomic_file.h"
#include "platform/test_seams.h"
#include "shared/ini_file.h"
#include "support/ini_sections.h"
#include "support/wait_for.h"

#include <QMap>

#include <functional>

#include <sys/file.h>

namespace {

using namespace programrun;

using TKeys = testsupport::TIniKeys;

// The details of the file a name shows now.
struct stat StatOf(const QString &File) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(File).constData(), &st), 0);
  return st;
}

class ProgramProfileFileTest : public ProgramRunTest {
protected:
  QString ProfilesFile() const { return Settings() + "profiles.dat"; }
  QString SystemLogFile() const { return Settings() + "logs/system/system.log"; }
  qint64 SystemLogSize() const { return QFileInfo(SystemLogFile()).size(); }
  // Waits for a line of the system log written after From bytes.
  bool WaitForLine(qint64 From, const QByteArray &Text) const {
    // The folder is watched for the log to appear.
    QDir().mkpath(QFileInfo(SystemLogFile()).path());
    return testsupport::WaitForFileContent(
        SystemLogFile(), [&](const QByteArray &Log) { return Log.mid(From).contains(Text); });
  }
  // Starts the program without a command line and waits for its profiles'
  // load.
  bool StartAndLoad(QProcess &Program) {
    const qint64 from = SystemLogSize();
    Prepare(Program, {});
    Program.start();
    return WaitForLine(from, "Profiles loaded in");
  }
  static QMap<QString, TKeys> SectionsOf(const QString &File) {
    return testsupport::IniSections(File);
  }
  static QMap<QString, TKeys> SectionsOf(const QByteArray &Bytes, const QString &Scratch) {
    EXPECT_TRUE(WriteBytes(Scratch, Bytes));
    return SectionsOf(Scratch);
  }
  // What saves cut short took out of the file's name and left beside it.
  QStringList SwapLeftovers() const {
    return QDir(Settings()).entryList({".profiles.dat.kvswap-*"}, QDir::Files | QDir::Hidden);
  }
  // A save of Mine over the file as it is now, in the test's process, whose
  // process ends right after its swap (killed in that moment: the platform's
  // own replace stops there); Landing, when given, is another program's
  // save that lands in the moment before the swap.
  void SaveCutShortAfterItsSwap(const QByteArray &Mine,
                                const std::function<void(const QString &)> &Landing = {}) {
    struct THookReset {
      ~THookReset() {
        platform::SetAtomicReplaceHook({});
        platform::SetAtomicSwapHook({});
      }
    } reset;
    const platform::TExpectedFile expected{
        StatOf(ProfilesFile()), platform::FileContentDigest(testsupport::ReadFile(ProfilesFile()))};
    if (Landing)
      platform::SetAtomicReplaceHook(Landing);
    platform::SetAtomicSwapHook([](const QString &) { return true; });
    EXPECT_EQ(platform::AtomicReplaceFile(ProfilesFile(), Mine,
                                          platform::TFileAccess::KeepOrOwnerOnly, expected),
              platform::TReplaceResult::Failed);
  }
  // Makes P1 a profile that both programs changed while the program runs:
  // the program switches it off (a handed-over command), then the other
  // program saves Theirs(State), which changes P1's state as well, and the
  // program's next look at the file finds P1 changed on both sides. The
  // program carries a command out from its loop after it acknowledged it:
  // the other program saves once the program's system log tells that P1 is
  // off, so no look at the file can take the other program's state for the
  // file's own before the program changed it. Waits for the look that finds
  // both changes; answers the other program's save.
  QByteArray BothChangeP1(const std::function<QByteArray(const char *State)> &Theirs) const {
    const qint64 before = SystemLogSize();
    EXPECT_EQ(Run({"-disableprofiles", "P1"}), 0);
    if (!WaitForLine(before, "Profile \"P1\" deactivated"))
      ADD_FAILURE() << "the program never switched P1 off";
    const qint64 from = SystemLogSize();
    const QByteArray theirs = Theirs("psError");
    if (!WriteBytes(ProfilesFile(), theirs) ||
        !WaitForLine(from, "The profile file was changed by another program"))
      ADD_FAILURE() << "the program's look at the file never came";
    else if (!testsupport::ReadFile(SystemLogFile())
                  .mid(from)
                  .contains("1 kept as this program holds them"))
      ADD_FAILURE() << "the program's look did not find P1 changed on both sides";
    return theirs;
  }
};

// Section "P<I>": a GUID of its own, the state given, and a description of
// the version with some text behind it, so the file takes a while to write.
QByteArray Section(int I, const char *Version, const char *State = "psActive") {
  return QStringLiteral("[P%1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\nstate=%3\r\n"
                        "description=%4 %5\r\n\r\n")
      .arg(I)
      .arg(I, 12, 10, QChar('0'))
      .arg(QLatin1String(State), QLatin1String(Version), QString(200, QChar('x')))
      .toUtf8();
}

// 2,000 sections, every tenth of them scheduled with a time that passed
// while the program was not running.
QByteArray ManySections(const char *Version, int Count = 2000) {
  QByteArray all;
  for (int i = 0; i < Count; ++i) {
    QByteArray section = Section(i, Version);
    if (i % 10 == 0)
      section.replace("state=", "intervalmode=imEveryHours\r\ninterval=5\r\n"
                                "nextrun=2020-01-01T00:00:00.000Z\r\nstate=");
    all += section;
  }
  return all;
}

TEST_F(ProgramProfileFileTest, SectionsPastTheListComeBackAsTheirBytes) {
  QByteArray listed("\xEF\xBB\xBF");
  for (int i = 0; i < 250; ++i)
    listed += QStringLiteral("[Profile %1]\r\nguid={0A1B2C3D-4E5F-6071-8293-%2}\r\n\r\n")
                  .arg(i)
                  .arg(i, 12, 10, QChar('0'))
                  .toUtf8();
  // LF and lone CR line ends, a note, a key given twice, a line that begins
  // with a byte-order mark, letters beyond ASCII, a blank-padded section
  // line and a last line without its end.
  const QByteArray carried =
      "[Profile 250]\nguid={0A1B2C3D-4E5F-6071-8293-000000000250}\n"
      "; a note \xC3\xA4\ngroup=one\nGROUP=two\n\n"
      "[Caf\xC3\xA9 \xF0\x9F\x98\x80]\r\xEF\xBB\xBFmark=x\rdescription=\xE2\x82\xAC\r"
      "  [ Profile 252 ]  \r\nguid=y";
  ASSERT_TRUE(WriteBytes(Settings() + "profiles.dat", listed + carried));
  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  const QByteArray saved = testsupport::ReadFile(Settings() + "profiles.dat");
  EXPECT_TRUE(saved.startsWith("\xEF\xBB\xBF[Profile 0]\r\n"));
  EXPECT_TRUE(saved.endsWith("\r\n\r\n" + carried + "\r\n")) << saved.right(400).toStdString();
  // The backup copy made at the load holds the file as the program found it.
  EXPECT_EQ(testsupport::ReadFile(Settings() + "profiles.dat.rizero"), listed + carried);

  // The next start changes nothing, and the file is left as it is.
  struct stat written {};
  ASSERT_EQ(::stat(QFile::encodeName(ProfilesFile()).constData(), &written), 0);
  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  struct stat now {};
  ASSERT_EQ(::stat(QFile::encodeName(ProfilesFile()).constData(), &now), 0);
  EXPECT_EQ(now.st_ino, written.st_ino);
  EXPECT_EQ(testsupport::ReadFile(ProfilesFile()), saved);
  EXPECT_TRUE(SystemLog().contains("Profiles not saved: unchanged")) << SystemLog().toStdString();
}

// Another program (an editor that truncates and writes, a sync tool, a slow
// network folder) rewrites the file in place while the program starts: the
// first part of the new file is written at a moment of the start (before
// it, at its first line, while the profiles load, once they are loaded), the
// rest once the profiles are loaded. Whatever part the program read, every
// section the other program wrote is on disk after "-exit", the section it
// removed does not come back, and a profile the program changed meanwhile
// keeps that change too.
TEST_F(ProgramProfileFileTest, AFileRewrittenWhileTheProgramStartsKeepsWhatItsWriterWrote) {
  QByteArray before, after;
  for (int i = 0; i < 600; ++i)
    before += Section(i, "v1", i == 7 ? "psInactive" : "psActive");
  // The new file: every description new, P300 removed, P600 appended.
  for (int i = 0; i <= 600; ++i)
    if (i != 300)
      after += Section(i, "v2", i == 7 ? "psInactive" : "psActive");
  const QMap<QString, TKeys> written = SectionsOf(after, Path("after.dat"));
  const struct {
    const char *Moment; // the line the first part waits for; none: before the start
    double Part;        // the first part's share of the new file
    bool Change;        // the program switches P7 on before it ends
  } cases[] = {
      {nullptr, 0.2, false},
      {nullptr, 0.2, true}, // the read ends in a listed section
      {nullptr, 0.7, false},
      {nullptr, 0.7, true}, // the read ends past the list
      {"Kovra Rizero starting", 0.5, false},
      {"Kovra Rizero starting", 0.5, true},
      {"Profile data loading for profile \"P100\"", 0.5, false},
      {"Profile data loading for profile \"P100\"", 0.5, true},
      {"Profiles loaded in", 0.5, false},
      {"Profiles loaded in", 0.5, true},
  };
  int changesChecked = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Moment ? c.Moment : "before the start") + " " +
                 std::to_string(c.Part) + (c.Change ? " with a change" : ""));
    ASSERT_TRUE(WriteBytes(ProfilesFile(), before));
    const qint64 from = SystemLogSize();
    const qsizetype first = qsizetype(after.size() * c.Part);
    int writer = -1;
    const auto startWriting = [&] {
      writer = ::open(QFile::encodeName(ProfilesFile()).constData(), O_WRONLY | O_TRUNC);
      ASSERT_GE(writer, 0);
      ASSERT_EQ(::write(writer, after.constData(), size_t(first)), ssize_t(first));
    };
    if (!c.Moment)
      startWriting();
    QProcess program;
    const testsupport::TEndsInOrder ends{program};
    Prepare(program, {});
    program.start();
    if (c.Moment) {
      ASSERT_TRUE(WaitForLine(from, c.Moment));
      startWriting();
    }
    ASSERT_TRUE(WaitForLine(from, "Profiles loaded in"));
    // The rest in four pieces.
    const qsizetype rest = after.size() - first;
    for (int piece = 0; piece < 4; ++piece) {
      const qsizetype at = first + rest * piece / 4;
      const qsizetype end = first + rest * (piece + 1) / 4;
      ASSERT_EQ(::write(writer, after.constData() + at, size_t(end - at)), ssize_t(end - at));
    }
    ::close(writer);
    if (c.Change) {
      EXPECT_EQ(Run({"-enableprofiles", "P7"}), 0);
    }
    EXPECT_EQ(Run({"-exit"}), 0);
    ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
    EXPECT_EQ(program.exitCode(), 0);

    QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
    // The program can change only a profile it read. A read made between
    // the writer's truncation and its first bytes finds an empty file, as
    // it then is: no profile to change (now and then under load).
    const bool readP7 = testsupport::ReadFile(SystemLogFile())
                            .mid(from)
                            .contains("Profile data loading for profile \"P7\"");
    if (c.Change && readP7) {
      ++changesChecked;
      EXPECT_EQ(saved["P7"].take("state"), "psActive");
      saved["P7"]["state"] = "psInactive";
    }
    EXPECT_FALSE(saved.contains("P300"));
    int lost = 0;
    for (auto it = written.cbegin(); it != written.cend(); ++it)
      for (auto key = it.value().cbegin(); key != it.value().cend(); ++key)
        if (saved.value(it.key()).value(key.key()) != key.value() && lost++ < 3)
          ADD_FAILURE() << it.key().toStdString() << " " << key.key().toStdString() << ": "
                        << saved.value(it.key()).value(key.key()).left(20).toStdString();
    EXPECT_EQ(lost, 0) << ExceptionsLog().toStdString();
    EXPECT_EQ(saved.size(), written.size());
  }
  EXPECT_GT(changesChecked, 0);
}

// The program and another one both change a profile while the program
// runs: the file holds the program's version of what both changed and the
// other program's of the rest, the file as the other program left it is
// kept beside it, named in the exceptions log, and the next start tells
// the user.
TEST_F(ProgramProfileFileTest, AProfileBothChangedIsKeptInBothVersions) {
  ASSERT_TRUE(WriteBytes(ProfilesFile(), Section(0, "v1") + Section(1, "v1") + Section(2, "v1")));
  QProcess program;
  const testsupport::TEndsInOrder ends{program};
  Prepare(program, {});
  const qint64 from = SystemLogSize();
  program.start();
  ASSERT_TRUE(WaitForLine(from, "Profiles loaded in"));
  const QByteArray theirs = BothChangeP1([](const char *State) {
    return Section(0, "v1") + Section(1, "v2", State) + Section(2, "v2");
  });
  EXPECT_EQ(Run({"-exit"}), 0);
  ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
  EXPECT_EQ(program.exitCode(), 0);

  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved["P1"]["state"], "psInactive");
  EXPECT_TRUE(saved["P1"]["description"].startsWith("v2"));
  EXPECT_TRUE(saved["P2"]["description"].startsWith("v2"));
  const QStringList kept = QDir(Settings()).entryList({"profiles.dat.other-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1) << ExceptionsLog().toStdString();
  EXPECT_EQ(testsupport::ReadFile(Settings() + kept[0]), theirs);
  EXPECT_TRUE(ExceptionsLog().contains(Settings() + kept[0])) << ExceptionsLog().toStdString();

  // The settings name it for the next start, whose first paint tells of it
  // (the window's notice) and forgets it.
  const QString settings = Settings() + "settings.dat";
  EXPECT_TRUE(ReadText(settings).contains("profilesfileversionskept=" + kept[0]));
  QProcess next;
  const testsupport::TEndsInOrder nextEnds{next};
  Prepare(next, {});
  next.start();
  EXPECT_TRUE(testsupport::WaitForFileContent(settings, [](const QByteArray &Text) {
    return !Text.isEmpty() && !Text.contains("profilesfileversionskept");
  }));
  EXPECT_EQ(Run({"-exit"}), 0);
  ASSERT_TRUE(next.waitForFinished(RunWaitMs()));
  EXPECT_EQ(next.exitCode(), 0);
}

// A profile's name keeps every character at its ends but blanks and tabs:
// a no-break space, U+0085, U+2028, an ideographic space and the other
// spaces of Unicode there are part of the name. The program loads every
// such profile, a run of another one keeps all of them in the file with
// their folders, and each runs by its very name.
TEST_F(ProgramProfileFileTest, NamesEndingInOtherSpacesAreProfilesOfTheirOwn) {
  const char16_t spaces[] = {0x00A0, 0x0085, 0x2028, 0x3000, 0x2009, 0x205F, 0x1680};
  QStringList names;
  for (const char16_t space : spaces) {
    names << QStringLiteral("Photos") + QChar(space);
    names << QChar(space) + QStringLiteral("Music");
  }
  names << QStringLiteral("Other");
  ASSERT_EQ(names.size(), 15);
  for (int i = 0; i < names.size(); ++i) {
    File(QStringLiteral("src-%1/f%1.txt").arg(i), "data");
    AddProfile(names[i], Path(QStringLiteral("src-%1/").arg(i)),
               Path(QStringLiteral("dst-%1/").arg(i)), "_SimpleCopy");
  }
  WriteProfiles();
  ASSERT_EQ(RunProfiles({"Other"}), 0);
  EXPECT_TRUE(QFile::exists(Path("dst-14/f14.txt")));
  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.size(), 15) << testsupport::ReadFile(ProfilesFile()).toStdString();
  for (int i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i].toUtf8().toPercentEncoding().toStdString());
    ASSERT_TRUE(saved.contains(names[i]));
    EXPECT_EQ(saved[names[i]]["sourcedir"], Path(QStringLiteral("src-%1/").arg(i)));
    EXPECT_EQ(saved[names[i]]["destinationdir"], Path(QStringLiteral("dst-%1/").arg(i)));
  }
  EXPECT_FALSE(ExceptionsLog().contains("could not be loaded")) << ExceptionsLog().toStdString();

  ASSERT_EQ(RunProfiles({names[0]}), 0) << ExceptionsLog().toStdString();
  EXPECT_TRUE(QFile::exists(Path("dst-0/f0.txt")));
  EXPECT_EQ(SectionsOf(ProfilesFile()).size(), 15);
}

// A legacy file (Windows-1252, without the UTF-8 mark) names a profile
// "Sauvegarde" and a no-break space (0xA0, as French typing gives it) and
// its folder "B\xFCcher": the profile is loaded and runs by that name, and
// the file the program writes in UTF-8 keeps it with its folder.
TEST_F(ProgramProfileFileTest, ALegacyNameEndingInANoBreakSpaceStaysItsProfile) {
  File("B\xC3\xBC"
       "cher/livre.txt",
       "data");
  File("autre/a.txt", "data");
  const QByteArray legacy =
      "[Sauvegarde\xA0]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8A0}\r\nsourcedir=" +
      QFile::encodeName(Path("")) +
      "B\xFC"
      "cher/\r\ndestinationdir=" +
      QFile::encodeName(Path("dst-livres/")) +
      "\r\ncopymode=_SimpleCopy\r\n\r\n"
      "[Autre]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8A1}\r\nsourcedir=" +
      QFile::encodeName(Path("autre/")) +
      "\r\ndestinationdir=" + QFile::encodeName(Path("dst-autre/")) +
      "\r\ncopymode=_SimpleCopy\r\n";
  ASSERT_TRUE(WriteBytes(ProfilesFile(), legacy));
  ASSERT_EQ(RunProfiles({"Autre"}), 0) << ExceptionsLog().toStdString();
  const QString name = QString::fromUtf8("Sauvegarde\u00a0");
  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  ASSERT_TRUE(saved.contains(name)) << testsupport::ReadFile(ProfilesFile()).toStdString();
  EXPECT_EQ(saved[name]["sourcedir"], Path(QString::fromUtf8("B\u00fccher/")));
  EXPECT_EQ(saved.size(), 2);

  ASSERT_EQ(RunProfiles({name}), 0) << ExceptionsLog().toStdString();
  EXPECT_TRUE(QFile::exists(Path("dst-livres/livre.txt")));
}

// A second section of a profile's name (another case of it, a hand edit or
// a merge by another tool) is another record: the program runs the first
// and says so, and its saves keep the second as it stands, never as keys
// of the first.
TEST_F(ProgramProfileFileTest, ASecondSectionOfAProfilesNameStaysAsItStands) {
  File("a/a.txt", "A");
  File("b/b.txt", "B");
  const QByteArray twin = "[case test]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8B1}\r\n"
                          "sourcedir=" +
                          QFile::encodeName(Path("b/")) +
                          "\r\ndestinationdir=" + QFile::encodeName(Path("dst/")) +
                          "\r\ncopymode=_SimpleCopy\r\n";
  ASSERT_TRUE(
      WriteBytes(ProfilesFile(), "[Case Test]\r\nguid={0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8B0}\r\n"
                                 "sourcedir=" +
                                     QFile::encodeName(Path("a/")) +
                                     "\r\ndestinationdir=" + QFile::encodeName(Path("dst/")) +
                                     "\r\ncopymode=_SimpleCopy\r\n\r\n" + twin));
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_EQ(RunProfiles({"Case Test"}), 0) << ExceptionsLog().toStdString();
    EXPECT_EQ(QDir(Path("dst")).entryList(QDir::Files), QStringList{"a.txt"});
    const QByteArray file = testsupport::ReadFile(ProfilesFile());
    EXPECT_TRUE(file.endsWith(twin)) << file.toStdString();
    EXPECT_EQ(file.count("\nsourcedir="), 2) << file.toStdString();
    EXPECT_EQ(file.count("\nguid="), 2) << file.toStdString();
  }
  EXPECT_TRUE(ExceptionsLog().contains("a second profile section named \"case test\""))
      << ExceptionsLog().toStdString();
}

// A start and "-exit" with nothing changed leave the file alone, its bytes
// and its inode, also when a scheduled profile's time passed while the
// program was not running: the next run it computes again from the same
// schedule is no reason to replace the file.
TEST_F(ProgramProfileFileTest, AStartThatChangesNothingLeavesTheFileAlone) {
  ASSERT_TRUE(WriteBytes(ProfilesFile(), Section(0, "v1") +
                                             "[Hourly]\r\nguid={0A1B2C3D-4E5F-6071-8293-"
                                             "AAAAAAAAAAAA}\r\nintervalmode=imEveryHours\r\n"
                                             "interval=5\r\n\r\n" +
                                             Section(1, "v1")));
  // The file in the program's own form, with a next run in the past.
  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  QByteArray file = testsupport::ReadFile(ProfilesFile());
  const qsizetype hourly = file.indexOf("[Hourly]");
  const qsizetype next = file.indexOf("nextrun=", hourly) + 8;
  ASSERT_GT(hourly, 0);
  file.replace(next, 24, "2020-01-01T00:00:00.000Z");
  ASSERT_TRUE(WriteBytes(ProfilesFile(), file));
  const struct stat before = StatOf(ProfilesFile());
  const qint64 from = SystemLogSize();

  ASSERT_EQ(Run({"-exit"}), 0) << ExceptionsLog().toStdString();
  EXPECT_EQ(StatOf(ProfilesFile()).st_ino, before.st_ino);
  EXPECT_EQ(testsupport::ReadFile(ProfilesFile()), file);
  EXPECT_TRUE(testsupport::ReadFile(SystemLogFile()).mid(from).contains("Profiles not saved"));
}

// Another program rewrites the file in place around "-exit" and stalls
// there (an editor's save, a copy over the file, a sync tool, a slow network
// folder): it has truncated the file and written nothing or a third of its
// new version when the program closes. No profile is lost and the close
// reports success: a program that changed nothing leaves the file to its
// writer; one that changed a profile writes what the file holds whole, its
// change, and every other profile as it holds it (the 1,750 past its list
// too). What the writer writes after that goes to the file it holds open,
// which is no longer the profile file.
TEST_F(ProgramProfileFileTest, AWriterThatTruncatesAndStallsAroundExitLosesNoProfile) {
  const QByteArray before = ManySections("v1");
  const QByteArray after = ManySections("v2");
  const struct {
    double Part; // of the new version written when the program closes
    bool Change; // the program switches P7 off before
  } cases[] = {{0.0, false}, {0.3, false}, {0.0, true}, {0.3, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.Part) + (c.Change ? " with a change" : ""));
    ASSERT_TRUE(WriteBytes(ProfilesFile(), before));
    QProcess program;
    const testsupport::TEndsInOrder ends{program};
    ASSERT_TRUE(StartAndLoad(program));
    if (c.Change) {
      EXPECT_EQ(Run({"-disableprofiles", "P7"}), 0);
    }
    // Cut inside a line, as a write in blocks leaves a file.
    qsizetype first = qsizetype(after.size() * c.Part);
    while (first > 0 && (after[first - 1] == '\n' || after[first - 1] == '\r'))
      ++first;
    const int writer = ::open(QFile::encodeName(ProfilesFile()).constData(), O_WRONLY | O_TRUNC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, after.constData(), size_t(first)), ssize_t(first));

    EXPECT_EQ(Run({"-exit"}), 0);
    ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
    EXPECT_EQ(program.exitCode(), 0) << ExceptionsLog().toStdString();
    // The writer ends its write.
    const qsizetype rest = after.size() - first;
    EXPECT_EQ(::write(writer, after.constData() + first, size_t(rest)), ssize_t(rest));
    ::close(writer);

    if (!c.Change) {
      EXPECT_EQ(testsupport::ReadFile(ProfilesFile()), after);
    } else {
      // The sections the writer had written whole are its own; the others,
      // the one it was writing included, as the program held them.
      const QStringList whole = [&] {
        EXPECT_TRUE(WriteBytes(Path("cut.dat"), after.left(first)));
        QStringList names = TMemIniFile(Path("cut.dat"), true).ReadSections();
        if (!names.isEmpty())
          names.removeLast();
        return names;
      }();
      const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
      EXPECT_EQ(saved.size(), 2000);
      int lost = 0;
      for (int i = 0; i < 2000; ++i) {
        const QString name = QStringLiteral("P%1").arg(i);
        const TKeys keys = saved.value(name);
        const QString guid =
            QStringLiteral("{0A1B2C3D-4E5F-6071-8293-%1}").arg(i, 12, 10, QChar('0'));
        const char *version = whole.contains(name) ? "v2" : "v1";
        if ((keys.value("guid") != guid || !keys.value("description").startsWith(version)) &&
            lost++ < 3)
          ADD_FAILURE() << name.toStdString() << ": " << keys.value("guid").toStdString() << " "
                        << keys.value("description").left(5).toStdString();
      }
      EXPECT_EQ(lost, 0) << ExceptionsLog().toStdString();
      EXPECT_EQ(saved["P7"]["state"], "psInactive");
    }
    EXPECT_TRUE(QDir(Settings()).entryList({"profiles.dat.other-*"}, QDir::Files).isEmpty());
  }
}

// A next run the program only computed again is no change of its own: a
// plain start and "-exit" write no profile's next run, though the close
// writes the file (it is not in the program's form) while another program
// appends sections to it in place. The scheduled profiles keep the time
// that passed while the program was not running, the manual ones keep
// having none; every section the other program appended is kept.
TEST_F(ProgramProfileFileTest, TheCloseWritesNoNextRunItOnlyComputedAgain) {
  const QByteArray before = ManySections("v1");
  for (const bool storm : {false, true}) {
    SCOPED_TRACE(storm ? "another program appends during the close" : "alone");
    ASSERT_TRUE(WriteBytes(ProfilesFile(), before));
    QProcess program;
    const testsupport::TEndsInOrder ends{program};
    ASSERT_TRUE(StartAndLoad(program));
    QProcess exit;
    Prepare(exit, {"-exit"});
    exit.start();
    ASSERT_TRUE(exit.waitForStarted());
    // Appended in place, one section at a time, as long as the program runs.
    int appended = 0;
    while (storm && program.state() != QProcess::NotRunning && appended < 400) {
      const int fd = ::open(QFile::encodeName(ProfilesFile()).constData(), O_WRONLY | O_APPEND);
      ASSERT_GE(fd, 0);
      const QByteArray section = Section(5000 + appended++, "storm");
      EXPECT_EQ(::write(fd, section.constData(), size_t(section.size())), section.size());
      ::close(fd);
    }
    ASSERT_TRUE(exit.waitForFinished(RunWaitMs()));
    EXPECT_EQ(exit.exitCode(), 0);
    ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
    EXPECT_EQ(program.exitCode(), 0) << ExceptionsLog().toStdString();

    const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
    int changed = 0;
    for (int i = 0; i < 2000; ++i) {
      const QString name = QStringLiteral("P%1").arg(i);
      ASSERT_TRUE(saved.contains(name)) << name.toStdString();
      const TKeys keys = saved.value(name);
      const bool same = i % 10 == 0 ? keys.value("nextrun") == "2020-01-01T00:00:00.000Z"
                                    : !keys.contains("nextrun");
      if (!same && changed++ < 3)
        ADD_FAILURE() << name.toStdString() << ": nextrun=" << keys.value("nextrun").toStdString();
    }
    EXPECT_EQ(changed, 0);
    // What the other program appended is in the file or in a copy kept
    // beside it, named in the exceptions log.
    for (int i = 0; i < appended; ++i) {
      const QString name = QStringLiteral("P%1").arg(5000 + i);
      bool kept = saved.contains(name);
      for (const QString &other : QDir(Settings()).entryList({"profiles.dat.other-*"}))
        kept = kept || SectionsOf(Settings() + other).contains(name);
      EXPECT_TRUE(kept) << name.toStdString();
    }
  }
}

// Holds the lock of a folder (as the program's saves of the settings take
// it) until it is let go or the holder ends.
class TFolderLockHeld {
public:
  explicit TFolderLockHeld(const QString &Folder)
      : FFd(::open(QFile::encodeName(Folder).constData(), O_RDONLY | O_DIRECTORY)) {
    Held = FFd >= 0 && ::flock(FFd, LOCK_EX) == 0;
  }
  ~TFolderLockHeld() { Release(); }
  void Release() {
    if (FFd >= 0)
      ::close(FFd);
    FFd = -1;
  }
  bool Held = false;

private:
  int FFd;
};

// Another program saves the file atomically (a new file renamed over it)
// while the program's close merges a change into the file: the program
// replaces only the file it merged into, and merges again into the new one.
// The other program's new profiles stay, the ones it removed stay removed,
// the program's change is written, and each version of the file the program
// merged into is kept beside it, for both changed the same profile. The
// close is held between its merge and its replace by the settings folder's
// lock, which the note of the kept version waits for.
TEST_F(ProgramProfileFileTest, AnAtomicSaveThatLandsDuringTheCloseIsMergedInto) {
  const QByteArray before = ManySections("v1");
  ASSERT_TRUE(WriteBytes(ProfilesFile(), before));
  const qint64 from = SystemLogSize();
  QProcess program;
  const testsupport::TEndsInOrder ends{program};
  Prepare(program, {});
  program.start();
  ASSERT_TRUE(WaitForLine(from, "Profiles loaded in"));
  const char *theirState = nullptr;
  const QByteArray theirs = BothChangeP1([&](const char *State) {
    theirState = State;
    return QByteArray(before).replace(Section(1, "v1"), Section(1, "v1", State));
  });

  TFolderLockHeld lock(Settings());
  ASSERT_TRUE(lock.Held);
  QProcess exit;
  Prepare(exit, {"-exit"});
  exit.start();
  const auto kept = [this] {
    return QDir(Settings()).entryList({"profiles.dat.other-*"}, QDir::Files, QDir::Name);
  };
  ASSERT_TRUE(testsupport::WaitForFileContent(
      ProfilesFile(), [&](const QByteArray &) { return !kept().isEmpty(); }));
  // The other program's save: 100 profiles removed, 10 new ones.
  QByteArray newer;
  for (int i = 0; i < 2010; ++i)
    if (i < 100 || i >= 200)
      newer += i == 1 ? Section(1, "v1", theirState) : Section(i, i < 2000 ? "v1" : "new");
  ASSERT_TRUE(WriteBytes(Path("newer.dat"), newer));
  ASSERT_EQ(::rename(QFile::encodeName(Path("newer.dat")).constData(),
                     QFile::encodeName(ProfilesFile()).constData()),
            0);
  lock.Release();
  ASSERT_TRUE(exit.waitForFinished(RunWaitMs()));
  EXPECT_EQ(exit.exitCode(), 0);
  ASSERT_TRUE(program.waitForFinished(RunWaitMs()));
  EXPECT_EQ(program.exitCode(), 0) << ExceptionsLog().toStdString();

  const QMap<QString, TKeys> saved = SectionsOf(ProfilesFile());
  EXPECT_EQ(saved.size(), 1910);
  for (int i = 2000; i < 2010; ++i)
    EXPECT_TRUE(saved.value(QStringLiteral("P%1").arg(i)).value("description").startsWith("new"))
        << i;
  for (int i = 100; i < 200; ++i)
    EXPECT_FALSE(saved.contains(QStringLiteral("P%1").arg(i))) << i;
  EXPECT_EQ(saved["P1"]["state"], "psInactive");
  QList<QByteArray> versions;
  for (const QString &name : kept())
    versions << testsupport::ReadFile(Settings() + name);
  EXPECT_EQ(versions.size(), 2) << ExceptionsLog().toStdString();
  EXPECT_TRUE(versions.contains(theirs));
  EXPECT_TRUE(versions.contains(newer));
}

// A save of the file whose process ends right after its swap (killed in
// that moment, made here by the platform's own replace) leaves another
// program's save, which landed in the moment, beside the file under a name
// that no save's clean-up removes. The next start keeps it as another
// version of the file, says so in its exceptions log and tells the user
// (the window's notice takes its name off the settings).
TEST_F(ProgramProfileFileTest, AnotherProgramsSaveLeftByASaveCutShortIsKeptByTheNextStart) {
  ASSERT_TRUE(WriteBytes(ProfilesFile(), Section(0, "v1") + Section(1, "v1")));
  const QByteArray mine = Section(0, "mine") + Section(1, "v1");
  const QByteArray theirs = Section(0, "v1") + Section(1, "v2") + Section(2, "theirs");
  SaveCutShortAfterItsSwap(mine, [&](const QString &File) {
    ASSERT_TRUE(WriteBytes(Path("theirs.tmp"), theirs));
    ASSERT_EQ(::rename(QFile::encodeName(Path("theirs.tmp")).constData(),
                       QFile::encodeName(File).constData()),
              0);
  });
  ASSERT_EQ(SwapLeftovers().size(), 1);
  ASSERT_EQ(testsupport::ReadFile(ProfilesFile()), mine);

  QProcess next;
  const testsupport::TEndsInOrder ends{next};
  Prepare(next, {});
  next.start();
  const QString exceptions = Settings() + "logs/system/exceptions.log";
  ASSERT_TRUE(QDir().mkpath(QFileInfo(exceptions).path()));
  ASSERT_TRUE(testsupport::WaitForFileContent(exceptions, [](const QByteArray &Log) {
    return Log.contains("another program's save out of the file's name");
  })) << ExceptionsLog().toStdString();
  const QString settings = Settings() + "settings.dat";
  EXPECT_TRUE(testsupport::WaitForFileContent(settings, [](const QByteArray &Text) {
    return !Text.isEmpty() && !Text.contains("profilesfileversionskept");
  }));
  EXPECT_EQ(Run({"-exit"}), 0);
  ASSERT_TRUE(next.waitForFinished(RunWaitMs()));
  EXPECT_EQ(next.exitCode(), 0);

  const QStringList kept = QDir(Settings()).entryList({"profiles.dat.other-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1) << ExceptionsLog().toStdString();
  EXPECT_EQ(testsupport::ReadFile(Settings() + kept[0]), theirs);
  EXPECT_TRUE(ExceptionsLog().contains(Settings() + kept[0])) << ExceptionsLog().toStdString();
  EXPECT_TRUE(SwapLeftovers().isEmpty());
  EXPECT_TRUE(SectionsOf(ProfilesFile())["P0"]["description"].startsWith("mine"));
}

// A save of the file whose process ends right after its swap (killed in
// that moment, made here by the platform's own replace in the test's
// process) where nothing else landed: what came out of the name is the file
// that save read, and its name carries the digest of what the save read.
// The next start, another process without a seed of the test's, computes
// the same digest of those bytes: it removes the leftover, keeps no copy
// and tells of none.
TEST_F(ProgramProfileFileTest, WhatASaveCutShortHadReadIsRemovedByTheNextStart) {
  const QByteArray read = Section(0, "v1") + Section(1, "v1");
  ASSERT_TRUE(WriteBytes(ProfilesFile(), read));
  const QByteArray mine = Section(0, "mine") + Section(1, "v1");
  SaveCutShortAfterItsSwap(mine);
  ASSERT_EQ(SwapLeftovers().size(), 1);
  ASSERT_EQ(testsupport::ReadFile(Settings() + SwapLeftovers()[0]), read);
  ASSERT_EQ(testsupport::ReadFile(ProfilesFile()), mine);

  EXPECT_EQ(Run({"-exit"}), 0);
  EXPECT_TRUE(SwapLeftovers().isEmpty());
  EXPECT_TRUE(QDir(Settings()).entryList({"profiles.dat.other-*"}, QDir::Files).isEmpty())
      << ExceptionsLog().toStdString();
  EXPECT_FALSE(ExceptionsLog().contains("another program's save")) << ExceptionsLog().toStdString();
  // The file keeps the cut save's profiles (in the program's own form).
  EXPECT_TRUE(SectionsOf(ProfilesFile())["P0"]["description"].startsWith("mine"));
  EXPECT_TRUE(SectionsOf(ProfilesFile())["P1"]["description"].startsWith("v1"));
}

} // namespace
