// Web addresses, documents and folders go to the desktop through the
// installed opener (a recording one here, so nothing opens); the desktop's
// own launcher, xdg-open, gets an address as its one argument and a local
// file as its path (a stand-in first on the path records what it got).
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "shared/process_utils.h"
#include "support/scoped_env.h"
#include "support/temp_tree.h"
#include "support/test_files.h"
#include "support/wait_for.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class DesktopOpenTest : public ::testing::Test {
protected:
  QList<QUrl> Urls;
  TempTree tree;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener_{[this](const QUrl &Url) {
    Urls.append(Url);
    return true;
  }};
};

} // namespace

TEST_F(DesktopOpenTest, WebAddressOpensAndReturnsAtOnceEvenWithWait) {
  for (const QString &address :
       {QStringLiteral("https://example.org/a?b=1 2"), QStringLiteral("http://127.0.0.1/x")}) {
    Urls.clear();
    // Nothing is waited for: no event runs during the call, as it would in
    // a wait.
    QObject context;
    bool eventRan = false;
    QTimer::singleShot(0, &context, [&eventRan] { eventRan = true; });
    EXPECT_TRUE(ShellExecuteAndWait(0, "open", address, "ignored", QString(), ShowCommandNormal,
                                    true, true, true));
    EXPECT_FALSE(eventRan);
    ASSERT_EQ(1, Urls.size());
    EXPECT_EQ(QUrl(address), Urls.first());
  }
  // Only the exact lower-case prefix marks an address; otherwise it is a
  // file name that does not exist.
  Urls.clear();
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "HTTPS://example.org", "", QString(),
                                   ShowCommandNormal, false, false, false));
  EXPECT_TRUE(Urls.isEmpty());
}

TEST_F(DesktopOpenTest, DocumentsAndFoldersOpenThroughTheDesktop) {
  const QString document = tree.file("report file.txt", "text");
  const QString folder = tree.folder("some folder");
  const QString flagged = tree.file("on a fat stick.pdf", "%PDF-1.4");
  QFile::setPermissions(flagged, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(ShellExecuteAndWait(0, "open", document, "", QString(), ShowCommandNormal, true, true,
                                  false));
  EXPECT_TRUE(
      ShellExecuteAndWait(0, "", folder, "", QString(), ShowCommandNormal, false, false, false));
  EXPECT_TRUE(
      ShellExecuteAndWait(0, "open", flagged, "", QString(), ShowCommandNormal, true, true, false));
  ASSERT_EQ(3, Urls.size());
  EXPECT_EQ(QUrl::fromLocalFile(document), Urls[0]);
  EXPECT_EQ(QUrl::fromLocalFile(folder), Urls[1]);
  EXPECT_EQ(QUrl::fromLocalFile(flagged), Urls[2]);
}

TEST_F(DesktopOpenTest, WithoutAnInstalledOpenerNothingOpens) {
  SetDesktopUrlOpener({});
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "https://example.org", "", QString(),
                                   ShowCommandNormal, false, false, false));
  EXPECT_TRUE(Urls.isEmpty());
}

TEST(DesktopLauncher, GetsTheAddressOrTheLocalFilesPathAsItsOneArgument) {
  TempTree tree;
  const QString record = tree.path("record");
  const QString launcher = tree.file(
      "bin/xdg-open", QStringLiteral("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '%1.part'\n"
                                     "mv '%1.part' '%1'\n")
                          .arg(record)
                          .toUtf8());
  ASSERT_TRUE(QFile::setPermissions(launcher, QFile::ReadOwner | QFile::ExeOwner));
  const QString document = tree.file("a report -n.txt", "text");
  const struct {
    QUrl Url;
    QString Given;
  } cases[] = {
      {QUrl("https://example.org/a?b=1 2"), "https://example.org/a?b=1%202"},
      {QUrl::fromLocalFile(document), document},
      {QUrl("mailto:someone@example.org"), "mailto:someone@example.org"},
  };
  {
    const ScopedEnv path("PATH", QFile::encodeName(tree.path("bin")) + ":/usr/bin:/bin");
    for (const auto &c : cases) {
      SCOPED_TRACE(c.Given.toStdString());
      QFile::remove(record);
      EXPECT_TRUE(OpenWithDesktopLauncher(c.Url));
      ASSERT_TRUE(testsupport::WaitForFile(record));
      EXPECT_EQ(QString::fromUtf8(testsupport::ReadFile(record)), "1|" + c.Given);
    }
  }
  // Where the desktop has no launcher nothing opens.
  const ScopedEnv path("PATH", QFile::encodeName(tree.path("empty")));
  EXPECT_FALSE(OpenWithDesktopLauncher(QUrl("https://example.org/")));
}
