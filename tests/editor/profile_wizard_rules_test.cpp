// The profile wizard's rules without a window, as tables: the typed paths
// on the Linux path model and the pair as the engine's check sees it, the
// identical-path marking, the normalising of a path edit, the volume-name
// rewrite both ways, the number corrections, the page navigation and Save,
// the forced-run split, the start state of each mode, the name note, the
// removable-media texts and the program lists' node texts.
#include "editor/profile_settings_contract.h"
#include "editor/profile_wizard_rules.h"
#include "platform/raw_names.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/mounts.h"
#include "support/privileged.h"
#include "support/temp_tree.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace ProfileWizard;

namespace {

std::string S(const QString &Text) {
  return Text.toStdString();
}

class WizardRules : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().ProgramFolder = dir_.path() + QStringLiteral("/program/");
    StartUpState().SettingsFolder = dir_.path() + QStringLiteral("/settings/");
    QDir().mkpath(dir_.path() + QStringLiteral("/src/sub"));
    QDir().mkpath(dir_.path() + QStringLiteral("/dst"));
    qputenv("KV_WIZARD_TEST_DIR", dir_.path().toUtf8());
  }
  QString Path(const QString &Sub) const { return dir_.path() + QLatin1Char('/') + Sub; }

  QTemporaryDir dir_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

} // namespace

TEST_F(WizardRules, TypedPathsFollowTheLinuxPathModel) {
  const struct {
    const char *Text;
    TPathIssue Issue;
  } cases[] = {
      {"", piEmpty},
      {"   ", piEmpty},
      {"Data", piNotAbsolute},
      {"Data/Sub", piNotAbsolute},
      {"C:\\Data", piNotAbsolute},
      {"%KV_NO_SUCH_VARIABLE_AT_ALL%/x", piNotAbsolute},
      {"[]/Data", piNotAbsolute},
      {"/", piRoot},
      {"//", piRoot},
      {"\\", piRoot},
      {"/home/user/Data", piNone},
      {"/home/user/Data/", piNone},
      {"./backup", piNone},
      {"~/Documents", piNone},
      {"%KV_WIZARD_TEST_DIR%/src", piNone},
      {"[Rizero USB]/Data", piNone},
      {"[Rizero USB]:\\Data", piNone},
      {"{profilename}/Data", piNone},
      {"/backup/{yyyy}-{mm}", piNone},
  };
  for (const auto &c : cases)
    EXPECT_EQ(CheckTypedPath(QString::fromUtf8(c.Text)), c.Issue) << c.Text;
}

TEST_F(WizardRules, SourceAndDestinationAsTheEngineJudgesThem) {
  const QString src = Path("src");
  const QString dst = Path("dst");
  const struct {
    QString Source, Destination;
    TCopyModes Mode;
    bool Transfer;
    TPathIssue Issue;
  } cases[] = {
      {src, dst, TCopyModes::_SimpleCopy, false, piNone},
      {src, src, TCopyModes::_SimpleCopy, false, piSameFolder},
      {src, src + "/", TCopyModes::_SimpleCopy, false, piSameFolder},
      {src, src + "//", TCopyModes::_Mirroring, false, piSameFolder},
      {src, src + "/sub", TCopyModes::_SimpleCopy, false, piDestinationInsideSource},
      {src, src + "/new/deeper", TCopyModes::_SimpleCopy, false, piDestinationInsideSource},
      // A folder that holds the source is refused in every mode, as the run
      // refuses it (a mode that cleans the destination would delete the
      // source).
      {src + "/sub", src, TCopyModes::_SimpleCopy, false, piSourceInsideDestination},
      {src + "/sub", src, TCopyModes::_ExactCopy, false, piSourceInsideDestination},
      {src + "/sub", src, TCopyModes::_Mirroring, false, piSourceInsideDestination},
      // Letter case names another folder on Linux.
      {src, Path("SRC"), TCopyModes::_SimpleCopy, false, piNone},
      // The transferred source structure lands below the destination.
      {src, dst, TCopyModes::_SimpleCopy, true, piNone},
      // A label of a volume that is not connected cannot be judged yet.
      {QStringLiteral("[KV NO SUCH LABEL]/x"), dst, TCopyModes::_SimpleCopy, false, piNone},
      {src, QStringLiteral("[KV NO SUCH LABEL]/x"), TCopyModes::_Mirroring, false, piNone},
      // Tokens are expanded as the run would.
      {src, src + "/{profilename}", TCopyModes::_SimpleCopy, false, piDestinationInsideSource},
      {src, dst + "/{yyyy}", TCopyModes::_SimpleCopy, false, piNone},
  };
  for (const auto &c : cases) {
    TSourceDestinationInputs in;
    in.Source = c.Source;
    in.Destination = c.Destination;
    in.CopyMode = c.Mode;
    in.TransferSourceStructure = c.Transfer;
    in.ProfileName = QStringLiteral("Docs");
    EXPECT_EQ(CheckSourceDestination(in), c.Issue) << S(c.Source) << " -> " << S(c.Destination);
  }
  // The pair's issue is the destination's; a path's own issue comes first.
  TSourceDestinationInputs in;
  in.Source = QStringLiteral("relative");
  in.Destination = src;
  EXPECT_EQ(CheckPaths(in).Source, piNotAbsolute);
  EXPECT_EQ(CheckPaths(in).Destination, piNone);
  in.Source = src;
  in.Destination = src + "/sub";
  EXPECT_EQ(CheckPaths(in).Source, piNone);
  EXPECT_EQ(CheckPaths(in).Destination, piDestinationInsideSource);
}

TEST(WizardPaths, IdenticalPathMarkingAndNormalising) {
  EXPECT_TRUE(PathsLookIdentical("/data", "/data/"));
  EXPECT_TRUE(PathsLookIdentical(" /data ", "/data//"));
  EXPECT_FALSE(PathsLookIdentical("/data", "/Data/"));
  EXPECT_FALSE(PathsLookIdentical("/data", ""));
  EXPECT_FALSE(PathsLookIdentical("", ""));

  const struct {
    const char *Text, *Normal;
  } cases[] = {
      {"", ""},
      {"[USB]/Data", "[USB]/Data"},
      {"{yyyy}/x", "{yyyy}/x"},
      {"./backup", "./backup"},
      {"../backup", "../backup"},
      {"/home//user\\Data", "/home/user/Data/"},
      {"  /home/user  ", "/home/user/"},
      {"/", "/"},
      {"%HOME%/Data", "%HOME%/Data/"},
      {"Data", "Data/"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(S(NormalisePathText(QString::fromUtf8(c.Text))), c.Normal) << c.Text;
}

TEST(WizardPaths, VolumeNameRewriteBothWays) {
  TVolumeRewriteSources sources;
  sources.MountRootOf = [](const QString &Path) {
    return Path.startsWith(QStringLiteral("/media/usb")) ? QStringLiteral("/media/usb")
                                                         : QStringLiteral("/");
  };
  sources.LabelMount = [](const QString &Label) {
    return Label == QLatin1String("Old") ? QStringLiteral("/mnt/old") : QString();
  };
  QString root;
  // The mount point gives way to the label, and comes back when it is emptied.
  const QString labelled = RewriteVolumeNamePath("/media/usb/Data", "Rizero USB", root, sources);
  EXPECT_EQ(S(labelled), "[Rizero USB]/Data");
  EXPECT_EQ(S(root), "/media/usb");
  EXPECT_EQ(S(RewriteVolumeNamePath(labelled, "Other", root, sources)), "[Other]/Data");
  EXPECT_EQ(S(RewriteVolumeNamePath(labelled, "", root, sources)), "/media/usb/Data");
  // On the root filesystem the whole path follows the label.
  QString rootFs;
  EXPECT_EQ(S(RewriteVolumeNamePath("/home/a/Data", "Disk", rootFs, sources)),
            "[Disk]/home/a/Data");
  EXPECT_EQ(S(RewriteVolumeNamePath("[Disk]/home/a/Data", "", rootFs, sources)), "/home/a/Data");
  // A loaded label path without a remembered mount point: the label's mount,
  // else the root.
  QString none;
  EXPECT_EQ(S(RewriteVolumeNamePath("[Old]:\\Data", "", none, sources)), "/mnt/old/Data");
  QString none2;
  EXPECT_EQ(S(RewriteVolumeNamePath("[Gone]/Data", "", none2, sources)), "/Data");
  // Network, relative and token paths stay.
  QString unused;
  for (const char *path : {"//server/share/x", "relative/x", "{yyyy}/x"})
    EXPECT_EQ(S(RewriteVolumeNamePath(path, "N", unused, sources)), path);
}

// The system's mount root of a path below a mount point whose name is not
// UTF-8 (held as text, each odd byte a lone surrogate) is that mount point,
// byte for byte, not the root file system. Needs root for the tmpfs.
TEST(WizardPaths, TheMountRootOfAFolderWhoseNameIsNotUtf8) {
  const TempTree tree;
  const QByteArray point = StringToRawName(tree.root()) + "/caf\xE9 \xFF";
  ASSERT_EQ(::mkdir(point.constData(), 0700), 0);
  testsupport::ScopedMount tmpfs;
  QString why;
  if (!tmpfs.Mount("kovra-test", point, "tmpfs", 0, "size=64k", &why))
    KV_SKIP_OR_FAIL(why);
  ASSERT_EQ(::mkdir((point + "/Data").constData(), 0700), 0);
  const QString root = SystemVolumeRewriteSources().MountRootOf(RawNameToString(point + "/Data"));
  EXPECT_EQ(StringToRawName(root), point);
}

TEST(WizardNumbers, CorrectionsOfTheNumberEdits) {
  const struct {
    QString (*Fix)(const QString &);
    const char *In, *Out;
  } cases[] = {
      {FixMinimalChangesText, "abc", "10"},
      {FixMinimalChangesText, "", "10"},
      {FixMinimalChangesText, "-3", "10"},
      {FixMinimalChangesText, "70000", "65535"},
      {FixMinimalChangesText, "65535", "65535"},
      {FixMinimalChangesText, "0", "0"},
      {FixVersionCountText, "300", "255"},
      {FixVersionCountText, "256", "255"},
      {FixVersionCountText, "255", "255"},
      {FixVersionCountText, "x", "0"},
      {FixIntervalText, "0", "1"},
      {FixIntervalText, "", ""},
      {FixIntervalText, "5", "5"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(S(c.Fix(QString::fromUtf8(c.In))), c.Out) << c.In;
  EXPECT_TRUE(AllDaysExcluded(0x7F));
  EXPECT_FALSE(AllDaysExcluded(0x3F));
  EXPECT_EQ(DefaultIntervalForMode(imEveryMinutes), 10);
  EXPECT_EQ(DefaultIntervalForMode(imEveryHours), 2);
  EXPECT_EQ(DefaultIntervalForMode(imOnceDay), 1);
  EXPECT_EQ(DefaultIntervalForMode(imEveryDays), 7);
  EXPECT_EQ(DefaultIntervalForMode(imFilesChange), 0);
}

TEST(WizardNavigation, ExpressSkipsTheCustomPages) {
  // Express: Destination -> Interval, Mode -> Completion, and back.
  EXPECT_EQ(NextAllowedPageIndex(pgDestination, true, true), pgInterval);
  EXPECT_EQ(NextAllowedPageIndex(pgMode, true, true), pgCompletion);
  EXPECT_EQ(NextAllowedPageIndex(pgCompletion, false, true), pgMode);
  EXPECT_EQ(NextAllowedPageIndex(pgInterval, false, true), pgDestination);
  EXPECT_EQ(NextAllowedPageIndex(pgCompletion, true, true), pgCompletion);
  EXPECT_EQ(NextAllowedPageIndex(pgWelcome, false, true), pgWelcome);
  // Custom: every page in turn.
  for (int page = 0; page < PageCount - 1; ++page)
    EXPECT_EQ(NextAllowedPageIndex(page, true, false), page + 1);
  EXPECT_EQ(NextAllowedPageIndex(PageCount - 1, true, false), PageCount - 1);
  for (int page : {pgSelectData, pgComparison, pgOtherOptions, pgShadowCopies}) {
    EXPECT_FALSE(PageEnabled(page, true));
    EXPECT_TRUE(PageEnabled(page, false));
  }
}

TEST(WizardNavigation, SaveNeedsEveryChoiceAndUsablePaths) {
  TNavigationInputs in;
  in.Page = pgCompletion;
  in.SetupChosen = true;
  in.Source = QStringLiteral("/a");
  in.Destination = QStringLiteral("/b");
  in.Interval = 0;
  in.CopyMode = 0;
  in.Name = QStringLiteral("Docs");
  EXPECT_TRUE(NavigationState(in).Save);
  EXPECT_TRUE(NavigationState(in).Back);
  EXPECT_FALSE(NavigationState(in).Forward);
  const std::function<void(TNavigationInputs &)> breaks[] = {
      [](TNavigationInputs &I) { I.SetupChosen = false; },
      [](TNavigationInputs &I) { I.Source = QStringLiteral("  "); },
      [](TNavigationInputs &I) { I.Destination.clear(); },
      [](TNavigationInputs &I) { I.Destination = I.Source; },
      [](TNavigationInputs &I) { I.Interval = -1; },
      [](TNavigationInputs &I) { I.CopyMode = -1; },
      [](TNavigationInputs &I) { I.Name = QStringLiteral(" "); },
      [](TNavigationInputs &I) { I.PathsUsable = false; },
      // Names a command line cannot carry.
      [](TNavigationInputs &I) { I.Name = QStringLiteral("-x"); },
      [](TNavigationInputs &I) { I.Name = QStringLiteral("\u2013x"); },
      [](TNavigationInputs &I) { I.Name = QStringLiteral("Docs "); },
      [](TNavigationInputs &I) { I.Name = QStringLiteral("\tDocs"); },
      [](TNavigationInputs &I) { I.Name = QStringLiteral("Do\tcs"); },
  };
  for (const auto &b : breaks) {
    TNavigationInputs broken = in;
    b(broken);
    EXPECT_FALSE(NavigationState(broken).Save);
  }
  // A name that cannot be changed here (in the recycle bin) is saved as it
  // is.
  in.Name = QStringLiteral("-x");
  in.NameFixed = true;
  EXPECT_TRUE(NavigationState(in).Save);
  in.Page = pgWelcome;
  EXPECT_FALSE(NavigationState(in).Back);
  EXPECT_TRUE(NavigationState(in).Forward);
}

TEST(WizardForceRun, WholeDaysHoursMinutesSeconds) {
  const struct {
    qint64 Seconds;
    const char *D, *H, *M, *S;
  } cases[] = {
      {90061, "1", "1", "1", "1"},
      {86400, "1", "", "", ""},
      {0, "", "", "", ""},
      {59, "", "", "", "59"},
      {45 * 86400, "45", "", "", ""},
      {30 * 86400 + 3600, "30", "1", "", ""},
  };
  for (const auto &c : cases) {
    const TForceRunParts p = SplitForceRunSeconds(c.Seconds);
    EXPECT_EQ(S(ForceRunItemText(p.Days)), c.D) << c.Seconds;
    EXPECT_EQ(S(ForceRunItemText(p.Hours)), c.H) << c.Seconds;
    EXPECT_EQ(S(ForceRunItemText(p.Minutes)), c.M) << c.Seconds;
    EXPECT_EQ(S(ForceRunItemText(p.Seconds)), c.S) << c.Seconds;
    EXPECT_EQ(JoinForceRunTexts(c.D, c.H, c.M, c.S), c.Seconds);
  }
  EXPECT_EQ(JoinForceRunTexts("x", "-1", "", "5"), 5);
}

TEST(WizardModes, StartStateOfEachMode) {
  const struct {
    quint8 Mode;
    bool Found;
    bool Existing, Duplicate, Rename, Preset, Changed, ListFocus;
    int Page;
  } cases[] = {
      {0, true, false, false, false, false, false, true, pgWelcome},
      {1, true, true, false, false, false, false, false, pgWelcome},
      {2, true, true, true, false, false, true, true, pgWelcome},
      {3, true, true, false, true, false, false, true, pgCompletion},
      {4, true, true, false, false, true, true, true, pgWelcome},
      // Not found: a new profile.
      {1, false, false, false, false, false, false, true, pgWelcome},
      {9, true, false, false, false, false, false, true, pgWelcome},
  };
  for (const auto &c : cases) {
    const TWizardStartState s = WizardStartState(c.Mode, c.Found);
    EXPECT_EQ(s.EditExisting, c.Existing) << int(c.Mode);
    EXPECT_EQ(s.Duplicate, c.Duplicate) << int(c.Mode);
    EXPECT_EQ(s.Rename, c.Rename) << int(c.Mode);
    EXPECT_EQ(s.Preset, c.Preset) << int(c.Mode);
    EXPECT_EQ(s.ChangedFromStart, c.Changed) << int(c.Mode);
    EXPECT_EQ(s.FocusPageList, c.ListFocus) << int(c.Mode);
    EXPECT_EQ(s.StartPage, c.Page) << int(c.Mode);
  }
}

TEST(WizardNames, NoteForANameInUse) {
  const auto inUse = [](const QString &Name) {
    return Name.compare("Docs", Qt::CaseInsensitive) == 0;
  };
  const auto unique = [](const QString &Name) { return Name + QStringLiteral(" (copy 1)"); };
  EXPECT_TRUE(ProfileNameNote("Other", "", false, inUse, unique).isEmpty());
  EXPECT_TRUE(ProfileNameNote("", "", false, inUse, unique).isEmpty());
  // The edited profile's own name, in any letter case.
  EXPECT_TRUE(ProfileNameNote("docs", "Docs", false, inUse, unique).isEmpty());
  const QString note = ProfileNameNote("Docs", "", false, inUse, unique);
  EXPECT_EQ(S(note), "- The profile name you typed in is already in use.\nThe following profile "
                     "name will be taken after saving: » Docs (copy 1)");
  // A duplicate always needs a name of its own.
  EXPECT_FALSE(ProfileNameNote("Docs", "Docs", true, inUse, unique).isEmpty());
  // A name a command line cannot carry says why before anything else.
  EXPECT_EQ(S(ProfileNameNote("-Docs", "", false, inUse, unique)),
            "- A profile name cannot begin with \"-\": a command line (a script, a shortcut, the "
            "launcher's list) would take the name for a switch.");
  EXPECT_EQ(S(ProfileNameNote("Docs ", "Docs", false, inUse, unique)),
            "- A profile name cannot begin or end with a blank: the profile is saved without it, "
            "and a command line that names it with the blank would not find it.");
  EXPECT_EQ(S(ProfileNameNote("A\tB", "", false, inUse, unique)),
            "- A profile name cannot hold a tab: a command line would take the name for two.");
}

TEST(WizardRemovableMedia, CaptionsFromThePaths) {
  const auto root = [](const QString &) { return QStringLiteral("/media/usb/"); };
  TRemovableMediaTexts t = RemovableMediaTexts("[Rizero USB]/Data", "/backup", root);
  EXPECT_EQ(S(t.SourceCaption), "Drive label of the removable disk is Rizero USB");
  EXPECT_EQ(S(t.DestinationCaption), "Mount point of the removable disk is /media/usb/");
  EXPECT_TRUE(t.SourceExample.contains("<b>Rizero USB</b>"));
  EXPECT_TRUE(t.SourceExample.contains("<b>/media/usb/</b>"));
  EXPECT_FALSE(t.SourceExample.contains("%s"));
  EXPECT_FALSE(t.Covered);
  EXPECT_TRUE(RemovableMediaTexts("", "/backup", root).Covered);
  EXPECT_TRUE(RemovableMediaTexts("/a", " ", root).Covered);
}

TEST(WizardProgramLists, LinesAndNodeTextsBothWays) {
  const QStringList before = {QString(), "/usr/bin/rsync,-a --delete,500,-1,2,0",
                              "/bin/true,,0,0,0,-1"};
  const QStringList nodes = RunListLinesToNodeTexts(before, false);
  ASSERT_EQ(nodes.size(), 12);
  EXPECT_EQ(S(nodes.mid(0, 6).join('|')), "/usr/bin/rsync|-a --delete|500|True|maximised|False");
  EXPECT_EQ(RunListNodeTextsToLines(nodes, false), before);
  const QStringList after = {QString(), "/opt/x.sh,{profilename},10,-1,0,1,-1"};
  const QStringList afterNodes = RunListLinesToNodeTexts(after, true);
  EXPECT_EQ(S(afterNodes.join('|')), "/opt/x.sh|{profilename}|10|True|False|minimised|True");
  EXPECT_EQ(RunListNodeTextsToLines(afterNodes, true), after);
  // A line of the other list's length is no program of this list.
  EXPECT_TRUE(RunListLinesToNodeTexts(after, false).isEmpty());
  EXPECT_EQ(RunListChildCount(false), 5);
  EXPECT_EQ(RunListChildCount(true), 6);
}
