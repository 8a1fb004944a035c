// The build's picture renderer run on edited copies of the picture table: a
// picture without a line, a line given twice, an unknown name or a missing
// source stops it with a message naming the picture, so such a table never
// becomes a build with blank pictures.
#include "support/temp_tree.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the picture renderer as a separate process on a table written into a temporary tree, then
// judges it by exit code, error text and the files it leaves. The unchanged table has to succeed
// first; after that each of five edited copies has to fail in a fresh tree, so no output of an
// earlier run can hide a fault.
struct TRender {
  int Code;
  QString Errors;
};

// Code is -1 when the process did not start, ran past two minutes or crashed, which keeps those
// cases apart from the 0 and 1 that the tests expect.
TRender Render(TempTree &Tree, const QByteArray &Table) {
  const QString table = Tree.file("pictures.txt", Table);
  QProcess process;
  process.setProgram(KOVRA_RENDER_PICTURES);
  process.setArguments({"--table", table, "--own", KOVRA_SOURCE_DIR "/resources/pictures/own",
                        "--breeze", KOVRA_BREEZE_ICONS, "--material-font",
                        KOVRA_MATERIAL_ICONS_FONT, "--material-codes", KOVRA_MATERIAL_ICONS_CODES,
                        "--out", Tree.path("out")});
  process.start();
  if (!process.waitForFinished(120000))
    return {-1, QString()};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardError())};
}

QByteArray RealTable() {
  QFile file(KOVRA_SOURCE_DIR "/resources/pictures/pictures.txt");
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RenderPicturesTest, TheTableRendersAndEveryFaultStopsIt) {
  const QByteArray table = RealTable();
  // An unreadable table comes back empty and stops here. The edits below also need this line: a
  // replace that finds nothing would leave the table without its fault.
  ASSERT_TRUE(table.contains("\nmain trash "));
  {
    TempTree tree;
    const TRender render = Render(tree, table);
    EXPECT_EQ(render.Code, 0) << render.Errors.toStdString();
    EXPECT_TRUE(tree.exists("out/VanuRed/main/trash.png"));
    EXPECT_TRUE(tree.exists("out/MaterialFilled/tray/pin_in_circle.png"));
    EXPECT_TRUE(tree.exists("out/ImageList9/de.png"));
    EXPECT_TRUE(tree.read("out/pictures.qrc").contains("<file>Color/wizard/source.png</file>"));
  }
  QByteArray missing = table;
  // The leading line break ties the match to the start of a line.
  missing.replace("\nmain trash ", "\n# main trash ");
  QByteArray twice = table + "\nmain trash breeze:actions/16/edit-delete #da4453 delete\n";
  QByteArray unknown = table + "\nmain rubbish breeze:actions/16/edit-delete #da4453 delete\n";
  QByteArray noSource = table;
  noSource.replace("breeze:actions/16/edit-delete #da4453 delete",
                   "breeze:actions/16/no-such-picture #da4453 delete");
  QByteArray noGlyph = table;
  noGlyph.replace("#da4453 delete\n", "#da4453 no_such_glyph\n");
  const struct {
    const char *Case;
    QByteArray Table;
    const char *Named;
  } faults[] = {{"missing", missing, "trash"},
                {"twice", twice, "trash"},
                {"unknown", unknown, "rubbish"},
                {"no source", noSource, "no-such-picture"},
                {"no glyph", noGlyph, "no_such_glyph"}};
  for (const auto &fault : faults) {
    SCOPED_TRACE(fault.Case);
    TempTree tree;
    const TRender render = Render(tree, fault.Table);
    EXPECT_EQ(render.Code, 1);
    EXPECT_TRUE(render.Errors.contains(fault.Named)) << render.Errors.toStdString();
    // A failed run must not leave the resource list behind, or a build could pick it up.
    EXPECT_FALSE(tree.exists("out/pictures.qrc"));
  }
}

} // namespace
