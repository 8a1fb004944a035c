// The check-state rules as tables over a real temporary folder: ticking a
// folder, unticking one child, mixed ancestors, a folder loaded later taking
// its parent's state, the checked names (a checked top-level item keeps its
// check), tickability by case, and names that are not UTF-8.
#include "editor/check_tree.h"

#include "platform/raw_names.h"
#include "support/temp_tree.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

// Counts the folders the tree asks for, so laziness is visible.
class TCountingChildren : public TFileSystemChildren {
public:
  QStringList Asked;
  std::vector<TCheckTreeChild> Children(const QString &Folder) override {
    Asked.append(Folder);
    return TFileSystemChildren::Children(Folder);
  }
};

class CheckTreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    tree.file("a/a1.txt");
    tree.file("a/a2.txt");
    tree.file("a/sub/s1.txt");
    tree.file("a/sub/deep/d1.txt");
    tree.file("b/b1.txt");
    tree.file("c.zip");
    tree.file("top.txt");
    root = tree.root();
    checks.SetRoot(root);
  }
  QString P(const QString &Relative) const { return root + '/' + Relative; }
  TCheckState S(const QString &Relative) const { return checks.State(P(Relative)); }
  QStringList Relative(const QStringList &Names) const {
    QStringList result;
    for (const QString &name : Names)
      result.append(name == root ? QStringLiteral(".") : name.mid(root.size() + 1));
    result.sort();
    return result;
  }

  TempTree tree;
  QString root;
  TCountingChildren provider;
  TCheckTree checks{provider};
};

constexpr TCheckState U = TCheckState::Unchecked;
constexpr TCheckState C = TCheckState::Checked;
constexpr TCheckState M = TCheckState::Mixed;

TEST_F(CheckTreeTest, TickingAFolderChecksItsSubtreeAndMakesItsParentMixed) {
  ASSERT_TRUE(checks.Load(P("a")));
  ASSERT_TRUE(checks.SetState(P("a/sub"), C));
  struct Row {
    const char *Path;
    TCheckState State;
  } rows[] = {{"a/sub", C}, {"a/sub/s1.txt", C}, {"a/sub/deep", C}, {"a/sub/deep/d1.txt", C},
              {"a", M},     {"a/a1.txt", U},     {"b", U},          {"top.txt", U}};
  for (const Row &row : rows)
    EXPECT_EQ(S(row.Path), row.State) << row.Path;
  EXPECT_EQ(checks.State(root), M);
  // The subfolder was never shown: it was not listed to be checked.
  EXPECT_FALSE(checks.IsLoaded(P("a/sub/deep")));
}

TEST_F(CheckTreeTest, UntickingOneFileMakesItsFolderAndEveryAncestorMixed) {
  ASSERT_TRUE(checks.SetState(root, C));
  ASSERT_TRUE(checks.Load(P("a/sub/deep")));
  EXPECT_EQ(S("a/sub/deep/d1.txt"), C);
  ASSERT_TRUE(checks.SetState(P("a/sub/s1.txt"), U));
  for (const char *path : {"a/sub", "a"})
    EXPECT_EQ(S(path), M) << path;
  EXPECT_EQ(checks.State(root), M);
  EXPECT_EQ(S("a/sub/deep"), C);
  EXPECT_EQ(S("a/a1.txt"), C);
  EXPECT_EQ(S("b"), C);
  // Unticking the only file of a folder unticks the folder; its ancestors
  // stay mixed.
  ASSERT_TRUE(checks.SetState(P("a/sub/deep/d1.txt"), U));
  EXPECT_EQ(S("a/sub/deep"), U);
  EXPECT_EQ(S("a/sub"), U);
  EXPECT_EQ(S("a"), M);
  // Ticking both again makes the whole chain checked.
  ASSERT_TRUE(checks.SetState(P("a/sub/deep/d1.txt"), C));
  ASSERT_TRUE(checks.SetState(P("a/sub/s1.txt"), C));
  for (const char *path : {"a/sub/deep", "a/sub", "a"})
    EXPECT_EQ(S(path), C) << path;
  EXPECT_EQ(checks.State(root), C);
  // A mixed item makes every ancestor mixed on the way up.
  ASSERT_TRUE(checks.SetState(P("a/sub/deep"), M));
  for (const char *path : {"a/sub", "a"})
    EXPECT_EQ(S(path), M) << path;
}

TEST_F(CheckTreeTest, AFolderLoadedLaterInheritsItsParentsPlainState) {
  ASSERT_TRUE(checks.SetState(P("b"), C));
  EXPECT_FALSE(checks.IsLoaded(P("b")));
  EXPECT_EQ(S("b/b1.txt"), C); // read through the parent before loading
  ASSERT_TRUE(checks.Load(P("b")));
  EXPECT_EQ(S("b/b1.txt"), C);
  // A mixed folder's children loaded later start unchecked.
  ASSERT_TRUE(checks.SetState(P("a/a1.txt"), C));
  EXPECT_EQ(S("a"), M);
  EXPECT_EQ(S("a/sub/s1.txt"), U);
}

TEST_F(CheckTreeTest, ListOfAMixedFolderShowsEachItemsOwnState) {
  ASSERT_TRUE(checks.SetState(P("a/a2.txt"), C));
  ASSERT_TRUE(checks.IsLoaded(P("a")));
  std::map<QString, TCheckState> shown;
  for (const char *name : {"a1.txt", "a2.txt", "sub"})
    shown[name] = S(QStringLiteral("a/") + name);
  const std::map<QString, TCheckState> expected{{"a1.txt", U}, {"a2.txt", C}, {"sub", U}};
  EXPECT_EQ(shown, expected);
}

TEST_F(CheckTreeTest, FilesAndZipsAreListedAndAFilesOnlyFolderHasNoSubfolders) {
  EXPECT_TRUE(checks.HasNoSubfolders(P("b")));
  EXPECT_FALSE(checks.HasNoSubfolders(P("a")));
  // The archive is an item of its own that can be ticked, never a folder.
  EXPECT_TRUE(checks.SetState(P("c.zip"), C));
  EXPECT_FALSE(checks.Load(P("c.zip")));
}

TEST_F(CheckTreeTest, CheckedNamesKeepACheckedTopLevelItem) {
  // Only the root is ticked and nothing below it was ever shown: its name
  // survives instead of every check being cleared.
  TCountingChildren lazy;
  TCheckTree only(lazy);
  only.SetRoot(tree.path("b"));
  ASSERT_TRUE(only.SetState(tree.path("b"), C));
  EXPECT_EQ(only.CheckedFileNames(false), (QStringList{tree.path("b"), tree.path("b/b1.txt")}));
}

TEST_F(CheckTreeTest, CheckedNamesTable) {
  struct Case {
    const char *Name;
    std::vector<std::pair<const char *, TCheckState>> Ticks;
    QStringList Expected;
  } cases[] = {
      // A never expanded folder under a partly ticked parent yields the folder.
      {"folder under mixed parent", {{"a/sub", C}}, {"a/sub"}},
      // Under a fully ticked parent the whole subtree is loaded and named.
      {"whole root",
       {{".", C}},
       {".", "a", "a/a1.txt", "a/a2.txt", "a/sub", "a/sub/deep", "a/sub/deep/d1.txt",
        "a/sub/s1.txt", "b", "b/b1.txt", "c.zip", "top.txt"}},
      {"one file", {{"top.txt", C}}, {"top.txt"}},
      {"ticked then unticked", {{"b", C}, {"b", U}}, {}},
  };
  for (const Case &c : cases) {
    TCountingChildren fresh;
    TCheckTree names(fresh);
    names.SetRoot(root);
    for (const auto &[path, state] : c.Ticks) {
      const QString full = QString::fromUtf8(path) == "." ? root : P(QString::fromUtf8(path));
      if (QString::fromUtf8(path).contains('/'))
        names.Load(ParentCheckPath(full));
      ASSERT_TRUE(names.SetState(full, state)) << c.Name;
    }
    QStringList expected = c.Expected;
    expected.sort();
    EXPECT_EQ(Relative(names.CheckedFileNames(true)), expected) << c.Name;
  }
}

TEST_F(CheckTreeTest, ARootListedLaterTakesTheTickGivenBeforeItsListing) {
  TCountingChildren fresh;
  TCheckTree lazy(fresh);
  lazy.SetRoot(root, false);
  EXPECT_TRUE(fresh.Asked.isEmpty()) << "nothing is listed before it is needed";
  EXPECT_EQ(lazy.State(P("top.txt")), U);
  ASSERT_TRUE(lazy.SetState(root, C));
  EXPECT_EQ(lazy.State(P("a/sub")), C) << "an unlisted child shows its folder's state";
  EXPECT_TRUE(fresh.Asked.isEmpty()) << "the tick walks nothing";
  ASSERT_TRUE(lazy.Load(root));
  EXPECT_EQ(fresh.Asked, QStringList{root});
  EXPECT_EQ(lazy.State(P("top.txt")), C);
  EXPECT_EQ(Relative(lazy.CheckedFileNames(true)).size(), 12);
}

TEST_F(CheckTreeTest, OnlyItemsUnderTheRootInItsOwnCaseAreTickable) {
  struct Row {
    QString Path;
    bool Tickable;
  } rows[] = {{root, true},
              {P("a/a1.txt"), true},
              {root + "x", false},
              {root.toUpper() + "/a", root.toUpper() == root},
              {ParentCheckPath(root), false}};
  for (const Row &row : rows) {
    EXPECT_EQ(checks.IsTickable(row.Path), row.Tickable) << row.Path.toStdString();
    if (!row.Tickable) {
      EXPECT_FALSE(checks.SetState(row.Path, C));
    }
  }
  // The root typed in another letter case: the real items are not under it.
  TCheckTree other(provider);
  other.SetRoot(root + "/A");
  EXPECT_FALSE(other.SetState(P("a/a1.txt"), C));
}

TEST_F(CheckTreeTest, NamesThatAreNotUtf8AreListedCheckedAndRestored) {
  const QByteArray raw = StringToRawName(P("b")) + "/bad\xff\n\\name";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  const QString name = RawNameToString(raw);
  ASSERT_TRUE(checks.Load(P("b")));
  ASSERT_TRUE(checks.SetState(P("b"), C));
  const QStringList names = checks.CheckedFileNames(true);
  EXPECT_TRUE(names.contains(name));
  EXPECT_EQ(StringToRawName(name), raw);

  // A snapshot of the states restores them on a fresh tree.
  ASSERT_TRUE(checks.SetState(P("b/b1.txt"), U));
  const auto stored = checks.Stored();
  TCheckTree again(provider);
  again.SetRoot(root);
  again.Restore(stored);
  EXPECT_EQ(again.Stored(), stored);
  EXPECT_EQ(again.State(name), C);
  EXPECT_EQ(again.State(P("b")), M);
}

// A ticked folder's whole subtree is read in one walk, sibling folders at
// once, and gives each folder the children that listing it alone gives:
// links are files, names that are not UTF-8 are kept, empty folders too.
TEST_F(CheckTreeTest, ASubtreeReadInOneWalkHoldsWhatEachFolderListsAlone) {
  for (int i = 0; i < 12; ++i)
    tree.file(QStringLiteral("wide/f%1/s/x.txt").arg(i));
  tree.folder("wide/empty");
  const QByteArray raw = StringToRawName(P("b")) + "/odd\xff\x80";
  ASSERT_EQ(0, ::mkdir(raw.constData(), 0755));
  ASSERT_EQ(0, ::symlink("../a", (StringToRawName(P("b")) + "/link").constData()));

  struct TPerFolder : ICheckTreeChildren {
    TFileSystemChildren Real;
    std::vector<TCheckTreeChild> Children(const QString &Folder) override {
      return Real.Children(Folder);
    }
  } perFolder;
  const auto flatten = [](const TCheckTreeSubtree &Subtree) {
    std::map<QString, QStringList> result;
    for (const auto &[folder, children] : Subtree)
      for (const TCheckTreeChild &child : children)
        result[folder].append(child.Name + (child.Folder ? "/" : ""));
    for (auto &[folder, names] : result)
      names.sort();
    return std::pair{Subtree.size(), result};
  };
  const auto alone = flatten(perFolder.Subtree(root));
  EXPECT_EQ(flatten(provider.Subtree(root)), alone);
  EXPECT_TRUE(alone.second.at(P("b")).contains("link"));
  EXPECT_TRUE(alone.second.at(P("b")).contains(RawNameToString(QByteArray("odd\xff\x80")) + "/"));

  // Checking the whole root and taking every name loads through that walk.
  TCheckTree whole(provider);
  whole.SetRoot(root);
  ASSERT_TRUE(whole.SetState(root, C));
  provider.Asked.clear();
  const QStringList names = whole.CheckedFileNames(true);
  EXPECT_TRUE(provider.Asked.isEmpty()) << provider.Asked.join(' ').toStdString();
  EXPECT_TRUE(names.contains(P("wide/f11/s/x.txt")));
  EXPECT_TRUE(names.contains(P("wide/empty")));
  ::rmdir(raw.constData()); // the temporary folder cannot remove such a name
}

TEST_F(CheckTreeTest, CheckingTheRootLoadsNothingBeyondItsTopLevel) {
  provider.Asked.clear();
  ASSERT_TRUE(checks.SetState(root, C));
  EXPECT_TRUE(provider.Asked.isEmpty());
}

} // namespace
