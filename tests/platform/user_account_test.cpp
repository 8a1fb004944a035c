// The user's name comes from the user database, not from a USER variable
// that may be stale or missing.
#include "platform/user_account.h"

#include <QProcess>

#include <gtest/gtest.h>

TEST(UserAccount, NameComesFromTheUserDatabase) {
  QProcess id;
  id.start("/usr/bin/id", {"-un"});
  ASSERT_TRUE(id.waitForFinished(10000));
  const QString expected = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
  ASSERT_FALSE(expected.isEmpty());

  const QByteArray saved = qEnvironmentVariableIsSet("USER") ? qgetenv("USER") : QByteArray();
  qputenv("USER", "kv-stale-user");
  const QString name = platform::CurrentUserName();
  if (saved.isNull())
    qunsetenv("USER");
  else
    qputenv("USER", saved);
  EXPECT_EQ(expected, name);
}
