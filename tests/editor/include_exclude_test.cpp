// The include/exclude editor: the names a list keeps (innermost folders and
// files, relative, hostile names marked), the tree snapshot's round trip,
// and the window offscreen over a real folder: the tree shows folders only,
// ticks reach both views, OK hands the names over and writes the snapshot a
// later opening restores, Escape changes nothing, and a large folder is
// usable from its first entries on, before its listing is complete.
#include "editor/include_exclude_form.h"

#include "platform/raw_names.h"
#include "shared/hook_record.h"
#include "shared/placement_rules.h"
#include "shared/startup_state.h"
#include "store/list_entry.h"
#include "support/temp_tree.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

TEST(IncludeExcludeNamesTest, KeepsFilesAndInnermostFoldersRelativeToTheRoot) {
  TempTree tree;
  tree.file("a/sub/s1.txt");
  tree.file("a/a1.txt");
  tree.folder("empty");
  const QString r = tree.root();
  const QStringList checked{r + "/a",     r + "/a/a1.txt",
                            r + "/a/sub", r + "/a/sub/s1.txt",
                            r + "/empty", r + "/gone-folder-or-file"};
  EXPECT_EQ(IncludeExcludeListNames(checked, r + '/'),
            (QStringList{"a/a1.txt", "a/sub/s1.txt", "empty", "gone-folder-or-file"}));
  // Only the front of a name is the root.
  EXPECT_EQ(IncludeExcludeListNames({r + "/x" + r + "/y"}, r + '/'), QStringList{"x" + r + "/y"});
}

TEST(IncludeExcludeNamesTest, NamesAPlainLineWouldChangeComeBackMarked) {
  const QString root = QStringLiteral("/data/");
  const QByteArray raw = QByteArray("we\\ird\nname\xff");
  const QStringList names =
      IncludeExcludeListNames({root + RawNameToString(raw), root + "plain.txt"}, root);
  ASSERT_EQ(names.size(), 2);
  EXPECT_EQ(RawNameOfListEntry(names[0]).value_or("-"), raw);
  EXPECT_EQ(names[1], QStringLiteral("plain.txt"));
}

TEST(TreeSnapshotTest, RoundTripsEveryFieldAndRefusesForeignFiles) {
  TempTree tree;
  TTreeSnapshot snapshot;
  snapshot.ViewName = QStringLiteral("{0A1B2C3D-0000-0000-0000-000000000001}");
  snapshot.RootPath = QStringLiteral("/data");
  snapshot.Expanded = {"/data", "/data/a"};
  snapshot.Selected = {"/data/a"};
  snapshot.Focused = QStringLiteral("/data/a");
  snapshot.TopItem = QStringLiteral("/data");
  snapshot.Checks = {{"/data", TCheckState::Mixed},
                     {"/data/a", TCheckState::Checked},
                     {RawNameToString("/data/line\nbreak\xfe"), TCheckState::Checked}};
  const QString file = tree.path("meta/p.ifl.treedata");
  ASSERT_TRUE(SaveTreeSnapshot(file, snapshot));
  const std::optional<TTreeSnapshot> loaded = LoadTreeSnapshot(file);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->ViewName, snapshot.ViewName);
  EXPECT_EQ(loaded->RootPath, snapshot.RootPath);
  EXPECT_EQ(loaded->Expanded, snapshot.Expanded);
  EXPECT_EQ(loaded->Selected, snapshot.Selected);
  EXPECT_EQ(loaded->Focused, snapshot.Focused);
  EXPECT_EQ(loaded->TopItem, snapshot.TopItem);
  EXPECT_EQ(loaded->Checks, snapshot.Checks);

  EXPECT_FALSE(LoadTreeSnapshot(tree.file("foreign", "not a snapshot")).has_value());
  QByteArray cut = tree.read("meta/p.ifl.treedata");
  cut.chop(5);
  EXPECT_FALSE(LoadTreeSnapshot(tree.file("cut", cut)).has_value());
  EXPECT_FALSE(LoadTreeSnapshot(tree.path("missing")).has_value());
}

class IncludeExcludeFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    tree_.file("src/a/a1.txt");
    tree_.file("src/a/sub/s1.txt");
    tree_.file("src/b/b1.txt");
    tree_.file("src/c.zip");
    tree_.file("src/top.txt");
    root_ = tree_.path("src");
    request_.IsSource = true;
    request_.SourceDirectory = root_;
    request_.DestinationDirectory = tree_.folder("dst");
    request_.TreeDataFileName = tree_.path("meta/p.ifl.treedata");
    request_.ViewName = QStringLiteral("{0A1B2C3D-0000-0000-0000-000000000002}");
    request_.Target = TIncludeExcludeTarget::IncludeSource;
  }

  // Shows the window and waits until the folder and all its contents are
  // listed (the window is usable from the first entries on).
  void Open(TFormProfileSettingsIncludeExclude &Form) {
    QSignalSpy loaded(&Form, &TFormProfileSettingsIncludeExclude::RootLoaded);
    QSignalSpy listed(&Form, &TFormProfileSettingsIncludeExclude::FolderListed);
    Form.SetRequest(request_);
    Form.show();
    if (!Form.RootReady()) {
      ASSERT_TRUE(loaded.wait(120000));
    }
    while (!Form.RootComplete()) {
      ASSERT_TRUE(listed.wait(120000));
    }
    EXPECT_EQ(Form.RootFolder(), root_);
  }
  QModelIndex TreeIndex(TFormProfileSettingsIncludeExclude &Form, const QString &Relative) {
    return Form.TreeProxy()->IndexOfPath(Relative.isEmpty() ? root_ : root_ + '/' + Relative);
  }
  QModelIndex ListIndex(TFormProfileSettingsIncludeExclude &Form, const QString &Relative) {
    return Form.ListProxy()->IndexOfPath(root_ + '/' + Relative);
  }
  static Qt::CheckState CheckOf(const QModelIndex &Index) {
    return static_cast<Qt::CheckState>(Index.data(Qt::CheckStateRole).toInt());
  }
  static void Ok(TFormProfileSettingsIncludeExclude &Form) {
    auto *ok = Form.findChild<QPushButton *>(QStringLiteral("Button1"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
  }

  TempTree tree_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  QString root_;
  TIncludeExcludeRequest request_;
};

TEST_F(IncludeExcludeFormTest, TreeShowsFoldersOnlyAndTicksReachBothViews) {
  TFormProfileSettingsIncludeExclude form;
  Open(form);
  const QModelIndex top = TreeIndex(form, {});
  ASSERT_TRUE(top.isValid());
  EXPECT_EQ(top.parent(), form.TreeView()->rootIndex());
  EXPECT_EQ(form.TreeProxy()->rowCount(form.TreeView()->rootIndex()), 1);
  QStringList treeRows;
  for (int row = 0; row < form.TreeProxy()->rowCount(top); ++row)
    treeRows << top.model()->index(row, 0, top).data().toString();
  treeRows.sort();
  EXPECT_EQ(treeRows, (QStringList{"a", "b"}));
  // "b" holds files only: no expander.
  EXPECT_FALSE(form.TreeProxy()->hasChildren(TreeIndex(form, "b")));
  EXPECT_TRUE(form.TreeProxy()->hasChildren(TreeIndex(form, "a")));
  // The list shows every entry, the archive too.
  EXPECT_TRUE(ListIndex(form, "c.zip").isValid());
  EXPECT_EQ(form.ListProxy()->rowCount(form.ListView()->rootIndex()), 4);

  ASSERT_TRUE(form.TreeProxy()->setData(TreeIndex(form, "a"), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(CheckOf(ListIndex(form, "a")), Qt::Checked);
  EXPECT_EQ(CheckOf(TreeIndex(form, {})), Qt::PartiallyChecked);
  EXPECT_EQ(CheckOf(ListIndex(form, "top.txt")), Qt::Unchecked);
  // A tick in the list reaches the tree.
  ASSERT_TRUE(form.ListProxy()->setData(ListIndex(form, "b"), Qt::Checked, Qt::CheckStateRole));
  EXPECT_EQ(CheckOf(TreeIndex(form, "b")), Qt::Checked);
  // Nothing above the shown folder can be ticked.
  const QModelIndex above = form.TreeView()->rootIndex();
  EXPECT_FALSE(form.TreeProxy()->flags(above) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(form.TreeProxy()->setData(above, Qt::Checked, Qt::CheckStateRole));

  Ok(form);
  ASSERT_TRUE(form.Result().has_value());
  EXPECT_EQ(*form.Result(), (QStringList{"a", "b"}));
  EXPECT_FALSE(form.isVisible());
}

// At the window's first size on a screen that holds it, every name in the
// list shows whole (tick box, picture and text): the list has two thirds of
// the window, and its name column the room the other columns leave. The
// folder tree has the other third and shows its folders' names whole too.
TEST_F(IncludeExcludeFormTest, TheListShowsItsNamesWhole) {
  tree_.file("src/notes.txt");
  tree_.file("src/a rather longer name of a document.txt");
  tree_.file("src/Photos of the summer holidays/beach.jpg");
  TFormProfileSettingsIncludeExclude form;
  Open(form);
  form.resize(PlacementRules::DefaultFormWidth, PlacementRules::DefaultFormHeight);
  QCoreApplication::processEvents();
  QTreeView *list = form.ListView();
  QTreeView *folders = form.TreeView();
  EXPECT_GT(list->width(), folders->width()) << "the folders need less room";
  folders->expandAll();
  for (QModelIndex folder = folders->indexAt(QPoint(1, 1)); folder.isValid();
       folder = folders->indexBelow(folder))
    EXPECT_LE(folders->visualRect(folder).left() + folders->sizeHintForIndex(folder).width(),
              folders->viewport()->width())
        << folder.data().toString().toStdString();
  const QModelIndex shown = list->rootIndex();
  ASSERT_EQ(form.ListProxy()->rowCount(shown), 7);
  for (int row = 0; row < form.ListProxy()->rowCount(shown); ++row) {
    const QModelIndex name = form.ListProxy()->index(row, 0, shown);
    EXPECT_GE(list->visualRect(name).width(), list->sizeHintForIndex(name).width())
        << name.data().toString().toStdString();
  }
  form.close();
}

TEST_F(IncludeExcludeFormTest, OkWritesTheSnapshotThatTheNextOpeningRestores) {
  request_.SnapshotAllowed = true;
  {
    TFormProfileSettingsIncludeExclude form;
    Open(form);
    ASSERT_TRUE(
        form.ListProxy()->setData(ListIndex(form, "top.txt"), Qt::Checked, Qt::CheckStateRole));
    Ok(form);
    EXPECT_EQ(form.Result().value_or(QStringList{"-"}), QStringList{"top.txt"});
  }
  ASSERT_TRUE(QFile::exists(request_.TreeDataFileName));
  {
    TFormProfileSettingsIncludeExclude form;
    Open(form);
    EXPECT_EQ(form.Checks().State(root_ + "/top.txt"), TCheckState::Checked);
    EXPECT_EQ(CheckOf(ListIndex(form, "top.txt")), Qt::Checked);
    EXPECT_EQ(CheckOf(TreeIndex(form, {})), Qt::PartiallyChecked);
    // Escape leaves the lists and the snapshot as they were.
    const QByteArray before = tree_.read("meta/p.ifl.treedata");
    ASSERT_TRUE(form.ListProxy()->setData(ListIndex(form, "a"), Qt::Checked, Qt::CheckStateRole));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Result().has_value());
    EXPECT_EQ(tree_.read("meta/p.ifl.treedata"), before);
  }
  // A folder changed in the wizard: the old snapshot is not restored.
  request_.FoldersChanged = true;
  TFormProfileSettingsIncludeExclude form;
  Open(form);
  EXPECT_EQ(form.Checks().State(root_ + "/top.txt"), TCheckState::Unchecked);
}

TEST_F(IncludeExcludeFormTest, ANewProfileWritesNoSnapshotButGetsItsNames) {
  request_.SnapshotAllowed = false;
  TFormProfileSettingsIncludeExclude form;
  Open(form);
  ASSERT_TRUE(form.TreeProxy()->setData(TreeIndex(form, {}), Qt::Checked, Qt::CheckStateRole));
  Ok(form);
  EXPECT_FALSE(QFile::exists(request_.TreeDataFileName));
  // The ticked root yields every file below it.
  QStringList names = form.Result().value_or(QStringList{});
  names.sort();
  EXPECT_EQ(names, (QStringList{"a/a1.txt", "a/sub/s1.txt", "b/b1.txt", "c.zip", "top.txt"}));
}

TEST_F(IncludeExcludeFormTest, DestinationSideAndNoChosenListHandOverNothing) {
  request_.IsSource = false;
  request_.DestinationDirectory = root_;
  request_.SourceDirectory = tree_.path("dst");
  request_.Target = TIncludeExcludeTarget::None;
  TFormProfileSettingsIncludeExclude form;
  Open(form);
  ASSERT_TRUE(form.ListProxy()->setData(ListIndex(form, "b"), Qt::Checked, Qt::CheckStateRole));
  Ok(form);
  EXPECT_FALSE(form.Result().has_value());
}

TEST_F(IncludeExcludeFormTest, ALargeFolderIsReadyWithItsFirstRowsBeforeItsListingEnds) {
  const QString big = tree_.folder("big");
  for (int i = 0; i < 3000; ++i)
    tree_.file(QStringLiteral("big/f%1.dat").arg(i, 4, 10, QLatin1Char('0')));
  request_.SourceDirectory = big;
  TFormProfileSettingsIncludeExclude form;
  QSignalSpy listed(&form, &TFormProfileSettingsIncludeExclude::FolderListed);
  bool completeWhenReady = true;
  int rowsWhenReady = -1;
  QObject::connect(&form, &TFormProfileSettingsIncludeExclude::RootLoaded, &form, [&] {
    completeWhenReady = form.RootComplete();
    rowsWhenReady = form.ListProxy()->rowCount(form.ListView()->rootIndex());
  });
  QSignalSpy loaded(&form, &TFormProfileSettingsIncludeExclude::RootLoaded);
  form.SetRequest(request_);
  form.show();
  ASSERT_TRUE(loaded.count() > 0 || loaded.wait(120000));
  // The model hands the folder's entries over in batches and reports the
  // listing complete only after the last one: readiness came with a batch.
  EXPECT_FALSE(completeWhenReady);
  EXPECT_GT(rowsWhenReady, 0);
  EXPECT_TRUE(form.findChild<QPushButton *>(QStringLiteral("Button1"))->isEnabled());
  while (!form.RootComplete()) {
    ASSERT_TRUE(listed.wait(120000));
  }
  EXPECT_EQ(form.ListProxy()->rowCount(form.ListView()->rootIndex()), 3000);
  // Sorted by name once the listing is complete.
  const QModelIndex root = form.ListView()->rootIndex();
  EXPECT_EQ(form.ListProxy()->index(0, 0, root).data().toString(), QStringLiteral("f0000.dat"));
  EXPECT_EQ(form.ListProxy()->index(2999, 0, root).data().toString(), QStringLiteral("f2999.dat"));
  form.reject();
}

} // namespace
