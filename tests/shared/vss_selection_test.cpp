// Writer records and component selection against scripted writers: the
// seven steps, their log lines and the verification of named writers and
// components.
#include "shared/vss_requester.h"
#include "support/temp_tree.h"
#include "vss_scripted_components.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the component selection of TVolumeShadowCopy against writers held in memory and checks what
// it adds, records and logs. A test fills service_ through AddWriter, sometimes edits the stored
// writers, then calls Select, which gathers them through the service's factory and selects.
// Writers must be in place before Select, because the metadata is gathered inside it. Results come
// back in three ways: AddedNames reads what reached the service, Writer reads the requester's
// records, and Log reads the file written into the temporary tree.
ScriptedComponent Component(const QString &logicalPath, const QString &name, bool selectable,
                            const QString &path = QStringLiteral("/")) {
  ScriptedComponent c;
  c.LogicalPath = logicalPath;
  c.Name = name;
  c.Selectable = selectable;
  // An empty path leaves the component without a file entry, so it asks for no volume at all.
  if (!path.isEmpty())
    c.Files.append({path, QStringLiteral("*"), {}, true});
  return c;
}

class SelectionTest : public ::testing::Test {
protected:
  void SetUp() override { service_ = std::make_shared<ScriptedComponents>(); }

  // The reference points into the Writers vector, so a further AddWriter may move the storage and
  // leave it dangling; use it before the next call.
  ScriptedWriter &AddWriter(const QString &name, QVector<ScriptedComponent> components) {
    ScriptedWriter w;
    w.Name = name;
    w.Components = std::move(components);
    service_->Writers.append(w);
    return service_->Writers.last();
  }

  // Runs the selection; answers the exception's code, 0 without one.
  vss::HRESULT Select(const QStringList *excluded = nullptr, const QStringList *included = nullptr,
                      const QStringList &volumes = {QStringLiteral("/")}) {
    requester_ = std::make_unique<TVolumeShadowCopy>(service_->Factory());
    requester_->SetLogFileName(tree_.path("VssUtils.log"));
    requester_->SetWriteLog(true);
    requester_->Initialize(0, QString(), false);
    requester_->GatherWriterMetadata();
    // Only the selection is guarded: an exception from Initialize or GatherWriterMetadata leaves
    // Select and fails the test, so a returned code is known to come from the selection.
    try {
      requester_->SelectComponentsForRizero(volumes, excluded, included);
    } catch (const EOleSysError &e) {
      EXPECT_EQ(QStringLiteral("The parameter is incorrect."), e.Message());
      return e.ErrorCode();
    }
    return 0;
  }

  // Splits at CRLF, so contains() on the result matches a whole line, leading blanks included, and
  // not a part of one.
  QStringList Log() const {
    return QString::fromUtf8(tree_.read("VssUtils.log")).split(QStringLiteral("\r\n"));
  }
  // Keeps the order of adding; a component without a logical path reads as "|A", one below X as
  // "X|Y".
  QStringList AddedNames() const {
    QStringList names;
    for (const AddedComponent &a : service_->Added)
      names.append(a.LogicalPath + "|" + a.Name);
    return names;
  }
  // Usable only after Select, and only until the next Select replaces the requester that owns the
  // record.
  const TVssWriter &Writer(int i) const { return *requester_->Writers().at(i); }

  // Declared first and so destroyed last: the requester, whose log lies in this folder, goes
  // before it.
  TempTree tree_;
  std::shared_ptr<ScriptedComponents> service_;
  std::unique_ptr<TVolumeShadowCopy> requester_;
};

} // namespace

TEST_F(SelectionTest, RecordsCarryFullPathsVolumesAndTopLevelMarks) {
  ScriptedComponent db = Component("Store", "Db", true, QString());
  db.Databases.append({QStringLiteral("/var/db"), {}, {}, false});
  // The same folder as above, now with a closing slash: both entries stay as descriptors, but they
  // give a single affected path.
  db.Databases.append({QStringLiteral("/var/db/"), {}, {}, false});
  db.Logs.append({QStringLiteral("%KV_TEST_LOGS%/x"), {}, {}, false});
  AddWriter("W", {Component({}, "Store", false), db});
  service_->Writers[0].Restore = VSS_WRE_NEVER;
  // Has to be set before Select, where the record is built: %KV_TEST_LOGS%/x then becomes
  // /logs/x/.
  qputenv("KV_TEST_LOGS", "/logs");
  ASSERT_EQ(0, Select());
  const TVssWriter &w = Writer(0);
  EXPECT_FALSE(w.supportsRestore);
  EXPECT_EQ(service_->Writers[0].Writer.toString(QUuid::WithBraces).toUpper(), w.WriterId);
  ASSERT_EQ(2u, w.Components.size());
  EXPECT_EQ(QStringLiteral("\\Store"), w.Components[0]->FullPath);
  EXPECT_TRUE(w.Components[0]->IsTopLevel);
  EXPECT_EQ(QStringLiteral("\\Store\\Db"), w.Components[1]->FullPath);
  EXPECT_FALSE(w.Components[1]->IsTopLevel);
  // The paths are sorted and free of duplicates, while the descriptors keep databases before logs,
  // which puts the log at index 2.
  EXPECT_EQ(QStringList({"/logs/x/", "/var/db/"}), w.Components[1]->AffectedPaths);
  EXPECT_EQ(3u, w.Components[1]->Descriptors.size());
  EXPECT_EQ(VSS_FDT_DATABASE_LOG, w.Components[1]->Descriptors[2]->fdType);
}

TEST_F(SelectionTest, AncestorsCompareWholePathPartsWithoutCase) {
  TVssComponent a, ab, a_b, lower;
  a.FullPath = "\\A";
  ab.FullPath = "\\AB";
  a_b.FullPath = "\\A\\B";
  lower.FullPath = "\\a";
  EXPECT_TRUE(a.IsAncestorOf(a_b));
  EXPECT_TRUE(lower.IsAncestorOf(a_b));
  // "\AB" starts with the text "\A", but no separator follows it, so a plain prefix test would be
  // wrong here.
  EXPECT_FALSE(a.IsAncestorOf(ab));
  EXPECT_FALSE(a.IsAncestorOf(a));
  EXPECT_FALSE(a_b.IsAncestorOf(a));
}

TEST_F(SelectionTest, WithoutListsTopLevelOrSelectableComponentsWithoutIncludableAncestorAreAdded) {
  AddWriter("W", {Component({}, "A", false), Component("A", "B", true), Component("A", "D", false),
                  Component({}, "C", true), Component("X", "Y", true)});
  AddWriter("Empty", {});
  ASSERT_EQ(0, Select());
  // A is added for being top-level although it is not selectable, and it covers B and D below it.
  // Y is added itself, since no component X exists to cover it.
  EXPECT_EQ(QStringList({"|A", "|C", "X|Y"}), AddedNames());
  EXPECT_TRUE(Writer(1).IsExcluded);
  const QStringList log = Log();
  EXPECT_TRUE(log.contains(
      "- Excluding writer \"Empty\" since it has no selected components for restore."));
  EXPECT_TRUE(log.contains(" * Writer \"W\":"));
  EXPECT_TRUE(log.contains("  - Add component \\A"));
  EXPECT_TRUE(log.contains("Verifying explicitly specified writers/components ..."));
}

TEST_F(SelectionTest, ComponentsOutsideTheShadowSetAreExcludedButPathlessOnesStay) {
  // On Linux /proc is a file system of its own, so a path there needs the volume "/proc/", while
  // Select passes only "/".
  AddWriter("W", {Component("P", "Elsewhere", true, "/proc/"), Component({}, "Pathless", true, {}),
                  Component({}, "Here", true, "/")});
  ASSERT_EQ(0, Select());
  EXPECT_EQ(QStringList({"|Pathless", "|Here"}), AddedNames());
  const QStringList log = Log();
  EXPECT_TRUE(log.contains("    Component \"\\P\\Elsewhere\" from writer \"W\" is excluded from "
                           "backup (it requires \"/proc/\" in the shadow set)"));
  EXPECT_TRUE(log.contains(" * Writer: \"W\":"));
  EXPECT_TRUE(log.contains("  * Component: \"\\Pathless\":"));
}

TEST_F(SelectionTest, NamedExclusionsSpreadToAncestorsAndWriters) {
  AddWriter("W", {Component({}, "A", true), Component("A", "B", true), Component({}, "C", true)});
  AddWriter("V", {Component({}, "Top", false), Component("Top", "Sub", true),
                  Component({}, "Other", true)});
  // The lower-case "w" still finds writer W.
  const QStringList excluded = {"w:\\A\\B", "V:\\Top\\Sub"};
  ASSERT_EQ(0, Select(&excluded));
  // Adding A would bring its excluded child B along, so A drops out as well and only C is left. In
  // V the excluded Sub takes Top with it, and as Top is top-level and not selectable the whole
  // writer goes, Other included.
  EXPECT_EQ(QStringList({"|C"}), AddedNames());
  EXPECT_TRUE(Writer(1).IsExcluded);
  const QStringList log = Log();
  EXPECT_TRUE(
      log.contains("- Component \"\\A\\B\" from writer \"W\" is explicitly excluded from backup"));
  EXPECT_TRUE(log.contains("- Component \"\\A\" from writer \"W\" is excluded from backup (it has "
                           "an excluded descendent: B)"));
  EXPECT_TRUE(log.contains("- The writer \"V\" is now entirely excluded from the backup:"));
  EXPECT_TRUE(log.contains(
      "  (the top-level non-selectable component \"\\Top\" is an excluded component)"));
}

TEST_F(SelectionTest, WriterWithoutIncludableComponentsIsExcluded) {
  AddWriter("W", {Component("L", "Inner", false)});
  service_->Writers[0].Components[0].LogicalPath = "L";
  // Names the writer's only component, so nothing is left to add and the log gives the same reason
  // as for a writer without components.
  const QStringList excluded = {"W:\\L\\Inner"};
  ASSERT_EQ(0, Select(&excluded));
  EXPECT_TRUE(Writer(0).IsExcluded);
  EXPECT_TRUE(
      Log().contains("- Excluding writer \"W\" since it has no selected components for restore."));
}

TEST_F(SelectionTest, NamedWriterWithAnExcludedComponentAborts) {
  AddWriter("W", {Component({}, "A", true), Component({}, "C", true)});
  const QStringList excluded = {"W:\\C"};
  const QStringList included = {"W"};
  EXPECT_EQ(vss::E_INVALIDARG, Select(&excluded, &included));
  // The check of named writers comes before the adding, so an abort leaves the service untouched.
  EXPECT_TRUE(service_->Added.isEmpty());
  const QStringList log = Log();
  const qsizetype at =
      log.indexOf("- Verifing that all components of writer \"W\" are included in backup ...");
  // Without this stop a missing line would give -1, and mid(0, 4) below would compare the start of
  // the log instead.
  ASSERT_GE(at, 0);
  EXPECT_EQ(QStringList({"ERROR : The writer \"W\" has components not included in the backup! "
                         "Aborting backup ...",
                         "- The component \"\\C\" was not included in the backup.",
                         "- Please reveiw the component/subcomponent definitions",
                         "- Also, please verify list of volumes to be shadow copied."}),
            log.mid(at + 1, 4));
}

TEST_F(SelectionTest, NamedComponentsAreVerified) {
  AddWriter("W", {Component({}, "A", true), Component("A", "B", true)});
  // B is not added by itself; it counts as selected because its ancestor A is.
  const QStringList included = {"W:\\A\\B", "W"};
  ASSERT_EQ(0, Select(nullptr, &included));
  QStringList log = Log();
  EXPECT_TRUE(log.contains("- Verifing component \"W:\\A\\B\" ..."));
  EXPECT_TRUE(log.contains(" - The component \"W:\\A\\B\" is selected"));
  EXPECT_TRUE(log.contains("  - All components from writer \"W\" are selected"));

  // Removes the first run's lines, so that the checks below can only match what the next run
  // wrote.
  QFile::remove(tree_.path("VssUtils.log"));
  const QStringList missing = {"W:\\Z"};
  EXPECT_EQ(vss::E_INVALIDARG, Select(nullptr, &missing));
  log = Log();
  EXPECT_TRUE(log.contains("ERROR : The component \"W:\\Z\" was not found in the writer components "
                           "list! Aborting backup ..."));
  EXPECT_TRUE(log.contains("- Please check the syntax of the component name."));

  QFile::remove(tree_.path("VssUtils.log"));
  const QStringList unknownWriter = {"Nobody"};
  EXPECT_EQ(vss::E_INVALIDARG, Select(nullptr, &unknownWriter));
  EXPECT_TRUE(Log().contains("ERROR : The writer \"Nobody\" was not found! Aborting backup ..."));
}

TEST_F(SelectionTest, AComponentOutsideTheSetNamedAsRequiredAborts) {
  AddWriter("W", {Component({}, "A", true, "/proc/"), Component({}, "C", true)});
  // The writer does list A, but A has already been excluded for its volume, so the check reports
  // it as not found.
  const QStringList included = {"W:\\A"};
  EXPECT_EQ(vss::E_INVALIDARG, Select(nullptr, &included));
  EXPECT_TRUE(Log().contains("ERROR : The component \"W:\\A\" was not found in the writer "
                             "components list! Aborting backup ..."));
}
