// Crash safety of a save: a child process saves a large store over and over
// and is killed with SIGKILL while saving; after each kill the file must
// parse completely and hold one whole generation of the content.
#include "shared/ini_file.h"
#include "shared/startup_scope.h"
#include "support/temp_tree.h"

#include <cerrno>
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

// Reads one generation number the child reported; false at the end of the pipe.
bool ReadReport(int fd, int &generation) {
  char *at = reinterpret_cast<char *>(&generation);
  size_t got = 0;
  while (got < sizeof generation) {
    const ssize_t n = read(fd, at + got, sizeof generation - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

} // namespace

// The child reports every completed save through a pipe; the parent waits
// for a random number of reports, so each kill follows at least one finished
// save however slow the disk is, and lands at a random point of a later one.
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
  for (int kill_ = 1; kill_ <= 100; ++kill_) {
    const int first = kill_ * 1000000;
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      TMemIniFile ini(path);
      for (int generation = first;; ++generation) {
        FillGeneration(ini, generation);
        if (ini.UpdateFile() && write(fds[1], &generation, sizeof generation) < 0)
          _exit(1);
      }
    }
    close(fds[1]);
    // Wait for one to three completed saves; the kill then lands wherever the
    // child is in the next one: no check depends on how far it got.
    const int wanted = std::uniform_int_distribution<int>(1, 3)(random);
    int reported = -1;
    bool alive = true;
    for (int i = 0; i < wanted && alive; ++i)
      alive = ReadReport(fds[0], reported);
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    // Reports still in the pipe were written before the kill.
    for (int more = 0; ReadReport(fds[0], more);)
      reported = more;
    close(fds[0]);
    ASSERT_TRUE(alive) << "the saving child ended on its own";
    ASSERT_TRUE(WIFSIGNALED(status));
    const int generation = GenerationOf(path);
    ASSERT_NE(-1, generation) << "after kill " << kill_;
    // The last reported save, or the one after it when the kill came between
    // its rename and its report.
    EXPECT_TRUE(generation == reported || generation == reported + 1)
        << generation << " after report " << reported;
  }
}
