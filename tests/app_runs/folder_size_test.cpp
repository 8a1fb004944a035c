// The folder size on real trees: sizes and counts (hidden entries included,
// folders 0 bytes), the cache in the profile, and a stop that gives the row
// its old text back, or none while the program closes.
#include "app/folder_size.h"

#include "runs_test_support.h"
#include "shared/strings_utils.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Runs real measurements over files under a profile's source folder and checks the texts sent to
// the row, the stored flag, and the size and time kept in the profile. Write fills the folder
// "src-P", so a test that uses it must name its profile "P". Measure connects to both signals
// before it starts the walk, then runs an event loop until Finished. The stop tests drive the
// object by hand, because they must act between Start and the event loop.
class FolderSizeTest : public RunsTestBase {
protected:
  void Write(const QString &Rel, int Size) {
    const QString path = Dir.filePath("src-P/" + Rel);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(Size, 'x'));
  }
  // Measures until the end and returns the row texts.
  QStringList Measure(TProfileData *P, bool *Stored) {
    TFolderSize size(P, "old text");
    QStringList texts;
    QEventLoop loop;
    QObject::connect(&size, &TFolderSize::SetNodeText, [&](const QString &T) { texts << T; });
    QObject::connect(&size, &TFolderSize::Finished, &loop, [&](bool S) {
      *Stored = S;
      loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // a broken walk only
    size.Start();
    loop.exec();
    EXPECT_TRUE(FolderSizeAllowed);
    return texts;
  }
};

TEST_F(FolderSizeTest, ATreeIsSummedAndCached) {
  TProfileData *p = AddProfile("P");
  Write("a.bin", 1000);
  Write(".hidden", 24);
  Write("sub/deep/b.bin", 3000);
  bool stored = false;
  const QStringList texts = Measure(p, &stored);
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], "Calculating ...");
  // 1000 + 24 + 3000 = 4024 bytes; the two folders are "sub" and "sub/deep".
  EXPECT_EQ(texts[1], FormatByteSize(4024, 2, true) + " (3 file(s) and 2 directory(ies))");
  EXPECT_TRUE(stored);
  EXPECT_EQ(p->SourceDirSize, 4024);
  EXPECT_EQ(p->SourceDirLastCalculated, Now());
}

TEST_F(FolderSizeTest, AnEmptyFolderStoresNothingAndOnlyFoldersStoreZero) {
  TProfileData *p = AddProfile("P");
  // Starts as true so that the false below can only have come from the Finished signal.
  bool stored = true;
  QStringList texts = Measure(p, &stored);
  EXPECT_EQ(texts.last(), FormatByteSize(0, 2, true) + " (0 file(s) and 0 directory(ies))");
  EXPECT_FALSE(stored);
  EXPECT_EQ(p->SourceDirLastCalculated, 0);

  ASSERT_TRUE(QDir().mkpath(Dir.filePath("src-P/x/y")));
  ASSERT_TRUE(QDir().mkpath(Dir.filePath("src-P/z")));
  // A wrong size put in first, so the 0 read afterwards proves that measuring folders alone
  // overwrites it. The three folders are x, x/y and z.
  p->SourceDirSize = 77;
  texts = Measure(p, &stored);
  EXPECT_EQ(texts.last(), FormatByteSize(0, 2, true) + " (0 file(s) and 3 directory(ies))");
  EXPECT_TRUE(stored);
  EXPECT_EQ(p->SourceDirSize, 0);
}

TEST_F(FolderSizeTest, AStopRestoresTheOldTextAndStoresNothing) {
  TProfileData *p = AddProfile("P");
  Write("a.bin", 10);
  QStringList texts;
  {
    TFolderSize size(p, "old text");
    QObject::connect(&size, &TFolderSize::SetNodeText, [&](const QString &T) { texts << T; });
    size.Start();
    size.Stop(); // before the result reached the main thread
    // Lets a late result arrive while the object still lives; the pass after the block does the
    // same once it is destroyed.
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(texts, (QStringList{"Calculating ...", "old text"}));
  EXPECT_EQ(p->SourceDirLastCalculated, 0);
  EXPECT_TRUE(FolderSizeAllowed);
}

TEST_F(FolderSizeTest, AStopWhileClosingRestoresNothing) {
  TProfileData *p = AddProfile("P");
  QStringList texts;
  TFolderSize size(p, "old text");
  QObject::connect(&size, &TFolderSize::SetNodeText, [&](const QString &T) { texts << T; });
  size.Start();
  // Set before Stop and held until the events are processed, so the whole stop sees a closing
  // program. The flag is global and must be cleared for later tests.
  ProgramExiting = true;
  size.Stop();
  QCoreApplication::processEvents();
  ProgramExiting = false;
  EXPECT_EQ(texts, QStringList{"Calculating ..."});
  EXPECT_EQ(p->SourceDirLastCalculated, 0);
}

} // namespace
