// The routing of dropped files and folders, on real folders.
#include "app/shell_drop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which action a drop leads to, without a window. The profile list is tested on real
// folders, as DropFilesOnProfileList takes nothing but the paths, whereas HandleShellDrop is
// handed its folder check and so runs on made-up paths. Both return a TDropAction whose Kind names
// the action and whose other fields carry the paths for it.
TEST(ShellDropTest, ProfileListOpensQuickCopyWithOneOrTwoFolders) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString a = dir.filePath("a"), b = dir.filePath("b"), c = dir.filePath("c");
  const QString file = dir.filePath("f.txt");
  for (const QString &folder : {a, b, c})
    ASSERT_TRUE(QDir().mkpath(folder));
  // Creates an empty file; the temporary QFile closes it at the end of the statement.
  QFile(file).open(QIODevice::WriteOnly);

  TDropAction one = DropFilesOnProfileList({a});
  EXPECT_EQ(one.Kind, TDropAction::OpenQuickCopy);
  EXPECT_EQ(one.Source, a);
  EXPECT_EQ(one.Destination, "");
  TDropAction two = DropFilesOnProfileList({a, b});
  EXPECT_EQ(two.Kind, TDropAction::OpenQuickCopy);
  EXPECT_EQ(two.Destination, b);
  // Three folders are one too many, and a single file among the paths rejects the whole drop
  // instead of being left out.
  EXPECT_EQ(DropFilesOnProfileList({a, b, c}).Kind, TDropAction::None);
  EXPECT_EQ(DropFilesOnProfileList({a, file}).Kind, TDropAction::None);
  EXPECT_EQ(DropFilesOnProfileList({file}).Kind, TDropAction::None);
  EXPECT_EQ(DropFilesOnProfileList({}).Kind, TDropAction::None);
  EXPECT_EQ(DropFilesOnProfileList({dir.filePath("missing")}).Kind, TDropAction::None);
}

TEST(ShellDropTest, OtherWindows) {
  // Only these paths are folders; two joined by a line break are none.
  const auto isFolder = [](const QString &P) {
    // Compares whole strings, so "/file" or a path with extra blanks is no folder.
    return QStringList({"/dir1", "/dir2", "/dir3", "/dir9"}).contains(P);
  };
  using F = TDropForm;
  using C = TDropControl;
  // An edit field takes exactly one folder, a memo also takes files, and the import text takes a
  // file but no folder. The same control can differ by window: an edit accepts "/dir1" in the
  // wizard but not in the main window.
  struct Case {
    F Form;
    C Control;
    QStringList Files;
    TDropAction::TKind Kind;
  } cases[] = {
      {F::ProfileWizard, C::Edit, {"/dir1"}, TDropAction::SetEditFolder},
      {F::ProfileWizard, C::Edit, {"/dir1", "/dir2"}, TDropAction::None},
      {F::ProfileWizard, C::Memo, {"/dir1", "/file"}, TDropAction::SetMemoLines},
      {F::ProfileWizard, C::Other, {"/dir1"}, TDropAction::None},
      {F::ProfilesImport, C::StaticText, {"/dir1"}, TDropAction::None},
      {F::ProfilesImport, C::StaticText, {"/file.kvp-export"}, TDropAction::SetImportFile},
      {F::ProfilesImport, C::Edit, {"/file"}, TDropAction::None},
      {F::QuickCopy, C::Edit, {"/dir9"}, TDropAction::SetEditFolder},
      {F::QuickCopy, C::Edit, {"/file"}, TDropAction::None},
      {F::MainWindow, C::Edit, {"/dir1"}, TDropAction::None},
      {F::Other, C::Edit, {"/dir1"}, TDropAction::None},
  };
  for (const Case &c : cases)
    EXPECT_EQ(HandleShellDrop(c.Form, c.Control, c.Files, isFolder).Kind, c.Kind)
        << int(c.Form) << " " << int(c.Control) << " " << c.Files.join(',').toStdString();
  // Kind alone would not show whether the paths were kept apart; each must arrive as a line of its
  // own.
  const TDropAction memo = HandleShellDrop(F::ProfileWizard, C::Memo, {"/dir1", "/dir2"}, isFolder);
  EXPECT_EQ(memo.Lines, QStringList({"/dir1", "/dir2"})) << "two lines";
  // The blanks around the path are gone from the text handed on, and isFolder knows the path just
  // in that bare form.
  EXPECT_EQ(HandleShellDrop(F::QuickCopy, C::Edit, {" /dir3 "}, isFolder).Text, "/dir3");
}

} // namespace
