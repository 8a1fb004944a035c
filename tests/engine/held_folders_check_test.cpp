// The check that src/engine works on a run's entries only through the
// folders the run holds, or says why (cmake/HeldFolders.cmake), run as the
// build runs it on a fixture of forms: every form of working by path is
// refused, whatever it is spelt like, and what works through held folders
// or says why passes.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct Verdict {
  bool Refused = false;
  std::string Output;
};

// The fixture's sources (relative to its folder) and their objects.
std::map<std::string, QString> FixtureObjects() {
  std::map<std::string, QString> objects;
  QFile list(QStringLiteral(KOVRA_HELD_FOLDERS_OBJECTS));
  if (!list.open(QIODevice::ReadOnly))
    return objects;
  for (const QByteArray &line : list.readAll().split('\n')) {
    const QString object = QString::fromUtf8(line.trimmed());
    const qsizetype at = object.indexOf(QStringLiteral("fixtures/held_folders/"));
    if (at < 0)
      continue;
    QString source = object.mid(at + 22);
    source.chop(2); // ".o"
    objects[source.toStdString()] = object;
  }
  return objects;
}

// The check on one form, by its layers ("text", "calls" or both).
Verdict Check(const std::string &Form, const QString &Object, const QString &Layers) {
  const QString source = QStringLiteral(KOVRA_SOURCE_DIR "/tests/fixtures/held_folders/") +
                         QString::fromStdString(Form);
  QProcess cmake;
  cmake.setProcessChannelMode(QProcess::MergedChannels);
  cmake.start(
      QStringLiteral(KOVRA_CMAKE),
      {QStringLiteral("-DKV_HELD_ROOT=" KOVRA_SOURCE_DIR), QStringLiteral("-DKV_HELD_NM=" KOVRA_NM),
       QStringLiteral("-DKV_HELD_SOURCE=") + source, QStringLiteral("-DKV_HELD_OBJECT=") + Object,
       QStringLiteral("-DKV_HELD_LAYERS=") + Layers, QStringLiteral("-P"),
       QStringLiteral(KOVRA_SOURCE_DIR "/cmake/HeldFolders.cmake")});
  Verdict verdict;
  if (!cmake.waitForFinished(120000)) {
    verdict.Output = "the check did not end";
    verdict.Refused = false;
    return verdict;
  }
  verdict.Output = cmake.readAll().toStdString();
  verdict.Refused =
      cmake.exitCode() != 0 &&
      verdict.Output.find("refused: tests/fixtures/held_folders/" + Form) != std::string::npos;
  return verdict;
}

} // namespace

// Every form of the fixture's "forbidden" folder is refused; and where the
// form calls something by path, the layer that reads what the object calls
// refuses it on its own, however the call is spelt (through a pointer or a
// macro, by a name without "::", behind a header).
TEST(HeldFoldersCheck, RefusesEveryFormOfWorkingByPath) {
  // Form, and whether the call layer alone refuses it (AT_FDCWD is only
  // text; a helper reached through a header without a reason is refused
  // by the includes, and its call by the call layer as well).
  const std::map<std::string, bool> forms = {
      {"forbidden/open_unqualified.cpp", true},
      {"forbidden/open_global.cpp", true},
      {"forbidden/fopen.cpp", true},
      {"forbidden/std_remove.cpp", true},
      {"forbidden/truncate.cpp", true},
      {"forbidden/new_qfile.cpp", true},
      {"forbidden/qdir_remove.cpp", true},
      {"forbidden/ofstream.cpp", true},
      {"forbidden/shared_helper.cpp", true},
      {"forbidden/shared_helper_unexplained_call.cpp", true},
      {"forbidden/statx_fdcwd.cpp", false},
      {"forbidden/lgetxattr.cpp", true},
      {"forbidden/pointer.cpp", true},
      {"forbidden/macro.cpp", true},
      {"forbidden/filesystem.cpp", true},
      {"forbidden/platform_helper.cpp", true},
      {"forbidden/header_chain.cpp", true},
      {"forbidden/opendir.cpp", true},
      {"forbidden/qsavefile.cpp", true},
      {"forbidden/explained_elsewhere.cpp", true},
      // What an entry is (owner, mode, kind, a link's target, its volume)
      // read by its path may be read from another entry than the one the
      // run then works on.
      {"forbidden/stat.cpp", true},
      {"forbidden/lstat.cpp", true},
      {"forbidden/statvfs.cpp", true},
      {"forbidden/access.cpp", true},
      {"forbidden/readlink.cpp", true},
      {"forbidden/realpath.cpp", true},
      {"forbidden/qfileinfo.cpp", true},
      {"forbidden/qfileinfo_exists.cpp", true},
  };
  const std::map<std::string, QString> objects = FixtureObjects();
  int forbidden = 0;
  for (const auto &[name, object] : objects)
    if (name.rfind("forbidden/", 0) == 0)
      ++forbidden;
  ASSERT_EQ(forbidden, static_cast<int>(forms.size()))
      << "a form of the fixture is not in the table";
  for (const auto &[form, byCalls] : forms) {
    ASSERT_TRUE(objects.count(form)) << form;
    const Verdict all = Check(form, objects.at(form), QStringLiteral("text;calls"));
    EXPECT_TRUE(all.Refused) << form << "\n" << all.Output;
    const Verdict calls = Check(form, objects.at(form), QStringLiteral("calls"));
    EXPECT_EQ(calls.Refused, byCalls) << form << "\n" << calls.Output;
  }
  // The statement that says why covers its own call only.
  const Verdict other =
      Check("forbidden/explained_elsewhere.cpp", objects.at("forbidden/explained_elsewhere.cpp"),
            QStringLiteral("text;calls"));
  EXPECT_NE(other.Output.find("unlink"), std::string::npos) << other.Output;
  EXPECT_EQ(other.Output.find(":6:"), std::string::npos) << other.Output;
}

// Calls relative to held folders, text that only looks like a path call,
// and work by path below comments that say why pass every layer.
TEST(HeldFoldersCheck, LetsHeldFolderCallsAndExplainedPathsPass) {
  const std::map<std::string, QString> objects = FixtureObjects();
  int allowed = 0;
  for (const auto &[form, object] : objects) {
    if (form.rfind("allowed/", 0) != 0)
      continue;
    ++allowed;
    const Verdict verdict = Check(form, object, QStringLiteral("text;calls"));
    EXPECT_FALSE(verdict.Refused) << form << "\n" << verdict.Output;
    EXPECT_EQ(verdict.Output.find("refused"), std::string::npos) << form << "\n" << verdict.Output;
  }
  EXPECT_EQ(allowed, 2);
}
