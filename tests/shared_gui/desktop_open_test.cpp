// Web addresses, documents and folders go to the desktop through Qt's
// desktop services; registered URL handlers record them, so nothing opens.
#include "shared/desktop_services.h"
#include "shared/gui/desktop_url_opener.h"
#include "shared/hook_record.h"
#include "shared/process_utils.h"
#include "support/temp_tree.h"

#include <QDesktopServices>
#include <QFile>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

class UrlRecorder : public QObject {
  Q_OBJECT
public:
  QList<QUrl> Urls;
public slots:
  void Handle(const QUrl &Url) { Urls.append(Url); }
};

namespace {

class DesktopOpenTest : public ::testing::Test {
protected:
  void SetUp() override {
    InstallDesktopUrlOpener();
    for (const char *scheme : {"http", "https", "file"})
      QDesktopServices::setUrlHandler(scheme, &recorder, "Handle");
  }
  void TearDown() override {
    for (const char *scheme : {"http", "https", "file"})
      QDesktopServices::unsetUrlHandler(scheme);
  }

  UrlRecorder recorder;
  TempTree tree;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener_;
};

} // namespace

TEST_F(DesktopOpenTest, WebAddressOpensAndReturnsAtOnceEvenWithWait) {
  for (const QString &address :
       {QStringLiteral("https://example.org/a?b=1 2"), QStringLiteral("http://127.0.0.1/x")}) {
    recorder.Urls.clear();
    // Nothing is waited for: no event runs during the call, as it would in
    // a wait.
    QObject context;
    bool eventRan = false;
    QTimer::singleShot(0, &context, [&eventRan] { eventRan = true; });
    EXPECT_TRUE(ShellExecuteAndWait(0, "open", address, "ignored", QString(), ShowCommandNormal,
                                    true, true, true));
    EXPECT_FALSE(eventRan);
    ASSERT_EQ(1, recorder.Urls.size());
    EXPECT_EQ(QUrl(address), recorder.Urls.first());
  }
  // Only the exact lower-case prefix marks an address; otherwise it is a
  // file name that does not exist.
  recorder.Urls.clear();
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "HTTPS://example.org", "", QString(),
                                   ShowCommandNormal, false, false, false));
  EXPECT_TRUE(recorder.Urls.isEmpty());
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
  ASSERT_EQ(3, recorder.Urls.size());
  EXPECT_EQ(QUrl::fromLocalFile(document), recorder.Urls[0]);
  EXPECT_EQ(QUrl::fromLocalFile(folder), recorder.Urls[1]);
  EXPECT_EQ(QUrl::fromLocalFile(flagged), recorder.Urls[2]);
}

TEST_F(DesktopOpenTest, WithoutAnInstalledOpenerNothingOpens) {
  SetDesktopUrlOpener({});
  EXPECT_FALSE(ShellExecuteAndWait(0, "open", "https://example.org", "", QString(),
                                   ShowCommandNormal, false, false, false));
  EXPECT_TRUE(recorder.Urls.isEmpty());
}

#include "desktop_open_test.moc"
