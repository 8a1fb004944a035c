// Crash safety of a save: a child process saves a large store over and over
// and is killed with SIGKILL at random moments; after each kill the file must
// parse completely and hold one whole generation of the content.
#include "shared/ini_file.h"
#include "shared/startup_scope.h"
#include "support/temp_tree.h"

#include <QElapsedTimer>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kSections = 60;
constexpr int kKeys = 100;

void FillGeneration(TMemIniFile &ini, int generation) {
  const QString value = QStringLiteral("generation %1 ").arg(generation) + QString(40, 'x');
  for (int s = 0; s < kSections; ++s)
    for (int k = 0; k < kKeys; ++k)
      ini.WriteString(QStringLiteral("Section %1").arg(s), QStringLiteral("key%1").arg(k), value);
  ini.WriteInteger("Meta", "generation", generation);
}

// The generation the whole file holds, or -1 when it is incomplete or mixed.
int GenerationOf(const QString &path) {
  TMemIniFile ini(path, true);
  const int generation = ini.ReadInteger("Meta", "generation", -1);
  const QString value = QStringLiteral("generation %1 ").arg(generation) + QString(40, 'x');
  if (ini.ReadSections().size() != kSections + 1)
    return -1;
  for (int s = 0; s < kSections; ++s) {
    const QStringList lines = ini.ReadSectionValues(QStringLiteral("Section %1").arg(s));
    if (lines.size() != kKeys)
      return -1;
    for (int k = 0; k < kKeys; ++k)
      if (lines[k] != QStringLiteral("key%1=").arg(k) + value)
        return -1;
  }
  return generation;
}

} // namespace

TEST(IniFileCrash, KilledSaveLeavesOldOrNewFile) {
  TempTree tree;
  StartUpScope scope(tree.path("settings"), tree.path("program"));
  const QString path = tree.path("store/profiles.dat");
  {
    TMemIniFile ini(path);
    FillGeneration(ini, 0);
  }
  ASSERT_EQ(0, GenerationOf(path));

  std::mt19937 random(20261213);
  QElapsedTimer elapsed;
  elapsed.start();
  int lastSeen = 0;
  int kills = 0;
  int changes = 0;
  int nextGeneration = 1;
  while (kills < 100 && elapsed.elapsed() < 20000) {
    const int first = nextGeneration;
    nextGeneration += 1000000;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TMemIniFile ini(path);
      for (int generation = first;; ++generation) {
        FillGeneration(ini, generation);
        ini.UpdateFile();
      }
    }
    usleep(std::uniform_int_distribution<int>(0, 40000)(random));
    ASSERT_EQ(0, kill(child, SIGKILL));
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status));
    ++kills;
    const int generation = GenerationOf(path);
    ASSERT_NE(-1, generation) << "after kill " << kills;
    // Either the file before this child (nothing saved yet) or one it saved.
    EXPECT_TRUE(generation == lastSeen || (generation >= first && generation < nextGeneration))
        << generation;
    if (generation != lastSeen)
      ++changes;
    lastSeen = generation;
  }
  EXPECT_GT(changes, 0) << "no save completed between kills";
  RecordProperty("kills", kills);
  RecordProperty("changes", changes);
}
