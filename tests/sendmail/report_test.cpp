// The report mail: its body and subject, which report files it may touch,
// report mode end to end against the test server (attachments, counts,
// clean-up after a sent mail, reports kept after a failed one) and the time
// limit against a silent server.
#include "language/sendmail_strings.h"
#include "platform/raw_names.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_message.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "sendmail/test_seams.h"
#include "shared/clock.h"
#include "shared/scrambler.h"
#include "shared/startup_scope.h"
#include "shared/test_seams.h"
#include "store/option_records.h"
#include "support/smtp_test_server.h"
#include "support/temp_tree.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True only when the file opened and took every byte. An existing file is overwritten, but a
// missing folder is not created, so callers make it first. The file is closed on return, before
// the caller goes on.
bool WriteFile(const QString &Name, const QByteArray &Bytes) {
  QFile file(Name);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Bytes) == Bytes.size();
}

// Report mode as the mail sender runs it, its loop standing in for the
// program's: true when no mail was due or it was sent.
bool SendReportAndWait() {
  // Empty means no answer yet, which a plain bool could not tell from a failed mail. It is
  // declared before the job, so it outlives the job whose callback writes to it.
  std::optional<bool> sent;
  const std::unique_ptr<TMailSendJob> job =
      SendReportFromSettings([&sent](bool Sent) { sent = Sent; });
  // No job means that no mail was due, so no callback will come and waiting for one would only run
  // into the time limit.
  if (!job)
    return true;
  EXPECT_TRUE(testsupport::WaitUntil([&sent] { return sent.has_value(); }));
  // When the wait ends without an answer, the result is false, the same as for a failed mail.
  return sent.value_or(false);
}

// Restores English texts after a test switched the mail sender's language.
struct EnglishAfterwards {
  // Being a destructor, this also runs when a failed ASSERT leaves the test early.
  ~EnglishAfterwards() { ApplyMailSenderLanguage(1); }
};

TEST(ReportBody, SeventyLinesInTheirFixedForm) {
  const QStringList lines =
      BuildReportBody("Daily , <Weekly>", "Report & more", 12, 3).split("\r\n");
  ASSERT_EQ(lines.size(), 70);
  EXPECT_EQ(lines[0], "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">");
  EXPECT_EQ(lines[1], "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">");
  EXPECT_EQ(lines[9], " <title>Report &amp; more</title>");
  EXPECT_TRUE(lines[13].endsWith("src=\"data:image/png;base64,"));
  QByteArray logo;
  // The logo's base64 text spans 42 lines: 41 of 76 characters and a last one of 56, whose closing
  // quote is cut off first. That makes 3172 characters, or 793 groups of four, which decode to 793
  // * 3 = 2379 bytes.
  for (int i = 14; i <= 55; ++i) {
    const QString line = i == 55 ? lines[i].chopped(1) : lines[i];
    EXPECT_EQ(line.size(), i == 55 ? 56 : 76) << i;
    logo += line.toLatin1();
  }
  EXPECT_TRUE(lines[55].endsWith('"'));
  const QByteArray png = QByteArray::fromBase64(logo);
  EXPECT_EQ(png.size(), 2379);
  EXPECT_TRUE(png.startsWith("\x89PNG"));
  EXPECT_EQ(lines[56], "alt=\"Kovra Rizero\" width=\"48\" height=\"48\" style=\"float:left;\">");
  EXPECT_EQ(lines[57], "  <h1 style=\"float:left;font-size:160%;\">&nbsp;&nbsp;<b><i>Report &amp; "
                       "more</i></b></h1>");
  EXPECT_EQ(lines[59], "  <h4>Summary</h4>");
  EXPECT_EQ(lines[60], "  Processed data: <b>12</b><br />");
  EXPECT_EQ(lines[61], "  Errors: <b>3</b><br />");
  // Profile names are text: a name that looks like markup stays text.
  EXPECT_EQ(lines[64], " <h5>Profile log for <i>Daily, &lt;Weekly&gt;</i></h5>");
  EXPECT_EQ(lines[65], " ");
  EXPECT_EQ(lines[69], "</html>");
}

TEST(ReportBody, LanguageDecidesWordsCodeAndSubject) {
  EnglishAfterwards restore;
  // The subject carries the current time, so the clock is held still; otherwise a minute that
  // passes between the two calls would break the comparison.
  const Clock::ScopedFixedTime now(QDateTime(QDate(2026, 12, 13), QTime(22, 38)));
  // The date follows the system's locale and not the mail's language, so the same text is expected
  // in the English and in the French subject.
  const QString date = QLocale::system().toString(QDateTime(QDate(2026, 12, 13), QTime(22, 38)),
                                                  QLocale::ShortFormat);
  EXPECT_EQ(ReportSubject(false), "Kovra Rizero - Report of " + date);
  EXPECT_EQ(ReportSubject(true), "Test E-Mail from Kovra Rizero");

  ApplyMailSenderLanguage(2);
  EXPECT_EQ(MailLanguageCode(), "fr");
  EXPECT_EQ(ReportSubject(false), "Kovra Rizero - Rapport du " + date);
  const QStringList lines = BuildReportBody("A,B", "T", 1, 0).split("\r\n");
  EXPECT_TRUE(lines[1].contains("xml:lang=\"fr\" lang=\"fr\""));
  EXPECT_EQ(lines[59], QString::fromUtf8("  <h4>Résumé</h4>"));
  EXPECT_EQ(lines[61], "  Errors : <b>0</b><br />");
  // This heading keeps its English words in a French mail, while the summary above it is
  // translated. The list "A,B" gets a blank after its comma.
  EXPECT_EQ(lines[64], " <h5>Profile log for <i>A, B</i></h5>");

  ApplyMailSenderLanguage(0);
  EXPECT_EQ(MailLanguageCode(), "de");
  EXPECT_EQ(ReportSubject(true), "Test-E-Mail von Kovra Rizero");
  // An index that is no language changes nothing.
  ApplyMailSenderLanguage(7);
  // Still the German set by index 0 just before: index 7 neither fails nor falls back to English.
  EXPECT_EQ(MailLanguageCode(), "de");
}

TEST(ReportFiles, OnlyReportsByNameDirectlyInTheSettingsFolder) {
  QTemporaryDir dir;
  const QString settings = dir.filePath("Kovra");
  const QString s = settings + "/";
  const QString b = s + "Profile log for B.html";
  const QString c = s + "Profile log for C.html";
  const QString german = s + QString::fromUtf8("Profilprotokoll für Büro.html");
  // The name part may be missing altogether: this file still counts as a report.
  const QString unnamed = s + "Profile log for.html";
  for (const QString &file :
       {b, c, german, unnamed, s + "profiles.dat", s + "decoy.txt",
        s + "logs/Profile log for D.html", dir.filePath("Profile log for O.html")})
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()) && WriteFile(file, "x"));
  // Both links and the folder below have perfect report names, so only a look at the file itself
  // can refuse them: one is a symbolic link, one a second name of profiles.dat and one no regular
  // file.
  ASSERT_TRUE(QFile::link(dir.filePath("Profile log for O.html"), s + "Profile log for Link.html"));
  ASSERT_EQ(::link(QFile::encodeName(s + "profiles.dat").constData(),
                   QFile::encodeName(s + "Profile log for Hard.html").constData()),
            0);
  ASSERT_TRUE(QDir().mkpath(s + "Profile log for Dir.html"));
  const struct {
    QString List;
    QStringList Expected;
    // How many entries are reported back as refused. Entries that are merely skipped, such as
    // empty ones, repeated ones or missing reports, do not count.
    int Refused;
  } cases[] = {
      // The missing first report and the empty entry are skipped.
      {s + "Profile log for A.html,," + b, {b}, 0},
      {b + "," + c + "," + b, {b, c}, 0},
      {german + "," + unnamed, {german, unnamed}, 0},
      {s + "profiles.dat," + s + "decoy.txt," + s + "settings.dat", {}, 3},
      {s + "Profile log for B.htm", {}, 1},
      {s + "logs/Profile log for D.html", {}, 1},
      {dir.filePath("Profile log for O.html"), {}, 1},
      {s + "../Profile log for O.html", {}, 1},
      {s + "./Profile log for C.html", {}, 1},
      {s + "Profile log for Link.html", {}, 1},
      {s + "Profile log for Hard.html", {}, 1},
      {s + "Profile log for Dir.html", {}, 1},
      {"Profile log for B.html", {}, 1},
      {" " + b, {}, 1},
      {"   ", {}, 0},
  };
  // For "B,C,B" the second B is dropped without being refused, which gives {B, C} and 0. The
  // settings.dat entry is refused although no such file exists here, since its name alone rules it
  // out, whereas the missing report A is passed over silently. The path must also be spelled
  // exactly as the settings folder plus the name: "./", "../", a bare name or a leading blank is
  // refused even where it would lead to a real report.
  for (const auto &c : cases) {
    QStringList refused;
    EXPECT_EQ(ReportAttachmentFiles(c.List, s, &refused), c.Expected) << c.List.toStdString();
    EXPECT_EQ(refused.size(), c.Refused) << c.List.toStdString();
  }
}

// A report that became a link after the list was made (or any attachment
// given to the message) is refused where it is opened: the descriptor read
// must show a regular file with one name.
TEST(ReportFiles, AnAttachmentIsCheckedOnTheDescriptorItIsRead) {
  const TempTree dir;
  const QString report = dir.path("Profile log for A.html");
  const QString profiles = dir.path("profiles.dat");
  ASSERT_TRUE(WriteFile(report, "report") && WriteFile(profiles, "[P]\r\n"));
  const QString hard = dir.path("Profile log for Hard.html");
  ASSERT_EQ(::link(QFile::encodeName(profiles).constData(), QFile::encodeName(hard).constData()),
            0);
  const QString soft = dir.path("Profile log for Soft.html");
  ASSERT_TRUE(QFile::link(profiles, soft));
  const QString fifo = dir.path("Profile log for Fifo.html");
  // A plain open for reading waits on a FIFO until somebody writes to it. Nobody does here, so
  // this case also shows that the source comes back by itself instead of hanging.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  // A name that is not UTF-8, held as text with each odd byte a lone
  // surrogate, opens the file of its own bytes.
  const QByteArray rawName = StringToRawName(dir.root()) + "/Profile log for caf\xE9.html";
  // Made with the system call and raw bytes, because the single byte E9 is not valid UTF-8 and a
  // QString literal could not carry it to the disk unchanged.
  const int rawFd = ::open(rawName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  ASSERT_GE(rawFd, 0);
  ASSERT_EQ(::write(rawFd, "report", 6), 6);
  ::close(rawFd);
  const QString raw = RawNameToString(rawName);
  const struct {
    QString Attachment;
    bool Opens;
  } cases[] = {{report, true}, {raw, true}, {hard, false}, {soft, false}, {fifo, false}};
  // Each file gets a message and a source of its own, so an earlier result cannot leak into the
  // next. All refusals share one error text, whatever the reason.
  for (const auto &c : cases) {
    TSmtpMessage message;
    message.Attachments = {c.Attachment};
    TMailMessageSource source;
    EXPECT_EQ(source.Open(message), c.Opens) << c.Attachment.toStdString();
    if (!c.Opens) {
      EXPECT_EQ(source.ErrorText(), MailSenderGeneralStrings()->AttachmentUnreadable);
    }
  }
}

TEST(ReportFiles, ASettingsFolderWithCommasKeepsEveryReport) {
  QTemporaryDir dir;
  // The folder's own name holds two commas, the same character that separates the entries of the
  // list.
  const QString settings = dir.filePath("a,b, c/Kovra");
  ASSERT_TRUE(QDir().mkpath(settings));
  const QString s = settings + "/";
  ASSERT_TRUE(WriteFile(s + "Profile log for One.html", "1"));
  ASSERT_TRUE(WriteFile(s + "Profile log for Two.html", "2"));
  // This is what the folder's path looks like when it is cut at its first comma. As the file
  // exists, a plain split would find it in front of every report.
  ASSERT_TRUE(WriteFile(dir.filePath("a"), "a"));
  // Each entry is found across the folder's commas; a part that alone names
  // a file elsewhere is no entry of the list.
  QStringList refused;
  // The list has 5 entries, but its 10 commas would cut it into 11 pieces. The expected result is
  // both existing reports, the empty entry and the missing report skipped, and "a" refused once,
  // for the one time it really is an entry.
  EXPECT_EQ(ReportAttachmentFiles(s + "Profile log for One.html," + dir.filePath("a") + ",," + s +
                                      "Profile log for Missing.html," + s +
                                      "Profile log for Two.html",
                                  s, &refused),
            (QStringList{s + "Profile log for One.html", s + "Profile log for Two.html"}));
  EXPECT_EQ(refused, QStringList{dir.filePath("a")});
}

// Report mode in process: settings.dat as the main program leaves it, the
// report files beside it and one outside, the test server as the peer.
class ReportModeTest : public ::testing::Test {
protected:
  // The settings folder must exist before the scope is opened on it and the reports are written
  // into it. The third report has a valid name but lies one folder higher, so its place alone
  // keeps it out of the mail.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    settings_ = dir_.filePath("Kovra/");
    ASSERT_TRUE(QDir().mkpath(settings_));
    scope_ = std::make_unique<StartUpScope>(settings_, dir_.filePath("program"));
    ASSERT_TRUE(server_.Start({}));
    first_ = settings_ + "Profile log for Daily.html";
    second_ = settings_ + QString::fromUtf8("Profile log for Büro.html");
    outside_ = dir_.filePath("Profile log for Elsewhere.html");
    for (const QString &file : {first_, second_, outside_})
      ASSERT_TRUE(WriteFile(file, "<p>" + QFileInfo(file).fileName().toUtf8() + "</p>"));
  }
  // The time limit and the option records are shared by the whole process, so what a test changed
  // or loaded is undone for the next one.
  void TearDown() override {
    SetMailSendTimeLimitMs(15000);
    OptionRecords = DefaultOptionRecords();
  }

  // Writes a settings.dat with values chosen to be awkward: the report list holds an empty entry
  // and the file outside, the copy count is negative and one profile name is not ASCII. Port
  // decides which peer the mail meets, the test server, a silent one or a closed port. Extra lands
  // at the end of the section "mail".
  void WriteSettings(const QString &Extra, int Port) {
    const auto s = [](const QString &Text) { return ScrambleText(Text, ScramblerKey(), 0, 5); };
    const QString text =
        QStringLiteral("[settings]\r\nlanguage=1\r\n[mail]\r\n") +
        "notenabled=1\r\nnotonlyonerrors=0\r\nnotemail=" + s("admin@kovra.test") +
        "\r\nnotsmtp=" + s("127.0.0.1") + "\r\nnotport=" + s(QString::number(Port)) +
        "\r\nnotusername=" + s("mailer") + "\r\nnotpassword=" + s("Pa55-secret") +
        "\r\nnotsenderemail=" + s("backup@kovra.test") + "\r\nnotsendername=" + s("Backup Box") +
        "\r\nnotauthtype=0\r\nnotssltype=0\r\n" + "emailreportprofilelist=Daily,B\xc3\xbcro\r\n" +
        "emailreportfilepath=" + first_ + ",," + outside_ + "," + second_ +
        "\r\nemailreportcopycount=-5\r\nemailreportcopyingerrors=2\r\n" + Extra;
    ASSERT_TRUE(WriteFile(settings_ + "settings.dat", text.toUtf8()));
  }

  // Declared first and so destroyed last: the server and the start-up scope are gone before the
  // folder is removed.
  QTemporaryDir dir_;
  QString settings_, first_, second_, outside_;
  std::unique_ptr<StartUpScope> scope_;
  SmtpTestServer server_;
};

TEST_F(ReportModeTest, SendsTheReportWithItsFilesAndDeletesOnlyThose) {
  WriteSettings({}, server_.Port());
  const QDateTime when(QDate(2026, 12, 13), QTime(22, 38));
  const Clock::ScopedFixedTime now(when);
  // Has to follow WriteSettings, since the send call takes no settings of its own and works from
  // those loaded.
  LoadMailSettings();
  SendReportAndWait();

  const QList<QJsonObject> messages = server_.Messages();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject mail = messages[0].value("message").toObject();
  EXPECT_EQ(mail.value("subject").toString(),
            "Kovra Rizero - Report of " + QLocale::system().toString(when, QLocale::ShortFormat));
  EXPECT_EQ(mail.value("from").toString(), "Backup Box <backup@kovra.test>");
  const QString html = mail.value("html").toString();
  // The stored count is -5; the mail shows 0 instead of a negative number.
  EXPECT_TRUE(html.contains("  Processed data: <b>0</b><br />")) << html.toStdString();
  EXPECT_TRUE(html.contains("  Errors: <b>2</b><br />"));
  EXPECT_TRUE(html.contains(QString::fromUtf8(" <h5>Profile log for <i>Daily, Büro</i></h5>")));
  QStringList names;
  for (const QJsonValue &attachment : mail.value("attachments").toArray())
    names << attachment.toObject().value("filename").toString();
  // The attachments keep the order of the list, first_ and then second_, without the empty entry
  // and the outside file between them.
  EXPECT_EQ(names, QStringList({"Profile log for Daily.html",
                                QString::fromUtf8("Profile log for Büro.html")}));

  EXPECT_FALSE(QFile::exists(first_));
  EXPECT_FALSE(QFile::exists(second_));
  // The clean-up covers the files that were mailed and not everything the list names.
  EXPECT_TRUE(QFile::exists(outside_));
}

TEST_F(ReportModeTest, NothingIsSentOrDeletedWithoutAReason) {
  // The first case has a valid mail but no errors to report; the second has errors but nobody to
  // send them to.
  const struct {
    const char *Name;
    const char *Extra; // later keys win over the ones written before
  } cases[] = {
      {"only on errors, no errors", "notonlyonerrors=1\r\nemailreportcopyingerrors=0\r\n"},
      {"invalid recipient", "notemail=\r\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    WriteSettings({}, server_.Port());
    QFile file(settings_ + "settings.dat");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray text = file.readAll();
    // Replace the values in place (the store keeps the first of two keys).
    for (const QByteArray &line : QByteArray(c.Extra).split('\n')) {
      // Extra ends with a line break, so the split yields an empty last part. It has no key and is
      // skipped.
      const QByteArray key = line.trimmed().split('=').value(0);
      if (key.isEmpty())
        continue;
      // The line break in front ties the match to the start of a line, so a key that merely ends
      // in the same letters is not hit.
      const qsizetype at = text.indexOf("\n" + key + "=");
      ASSERT_GE(at, 0);
      const qsizetype end = text.indexOf("\r\n", at + 1);
      // Only the text between the two line breaks is exchanged: "notemail=..." becomes "notemail="
      // and the lines around it stay as they are.
      text.replace(at + 1, end - at - 1, line.trimmed());
    }
    // The new text can be shorter than the old one, so the file is emptied first; otherwise the
    // old end would remain behind it.
    file.resize(0);
    file.seek(0);
    file.write(text);
    // Closing writes out what is still buffered, which LoadMailSettings must find on the disk.
    file.close();
    LoadMailSettings();
    SendReportAndWait();
    EXPECT_TRUE(server_.Messages().isEmpty());
    EXPECT_TRUE(QFile::exists(first_));
    EXPECT_TRUE(QFile::exists(second_));
  }
}

// The mail goes on from the caller's loop: the start returns before the
// answer, an event posted before it is handled on that loop and not inside
// the start, and the answer comes from there.
TEST_F(ReportModeTest, TheReportGoesOnFromTheCallersLoop) {
  WriteSettings({}, server_.Port());
  LoadMailSettings();
  bool posted = false;
  // Queued, so it runs only once an event loop turns. That makes it a probe for a loop hidden
  // inside the start.
  QMetaObject::invokeMethod(
      qApp, [&posted] { posted = true; }, Qt::QueuedConnection);
  std::optional<bool> sent;
  bool postedBefore = false;
  // The callback keeps a copy of posted as it is at the moment of the answer, because looking at
  // it after the wait would not show which came first.
  const std::unique_ptr<TMailSendJob> job = SendReportFromSettings([&](bool Sent) {
    sent = Sent;
    postedBefore = posted;
  });
  ASSERT_NE(job, nullptr);
  // Still false, so the start has not run the loop on its own, and the answer has not come yet
  // either.
  EXPECT_FALSE(posted);
  EXPECT_FALSE(sent.has_value());
  ASSERT_TRUE(testsupport::WaitUntil([&sent] { return sent.has_value(); }));
  EXPECT_TRUE(*sent);
  EXPECT_TRUE(postedBefore);
  EXPECT_EQ(server_.Messages().size(), 1);
  EXPECT_FALSE(QFile::exists(first_));
}

// A server that never answers: the transfer is stopped at the limit, and the
// report files stay for the next try.
TEST_F(ReportModeTest, SilentServerIsStoppedAtTheLimitAndTheFilesStay) {
  SilentSocket silent;
  ASSERT_GT(silent.Port(), 0);
  WriteSettings({}, silent.Port());
  LoadMailSettings();
  // Set before the job starts and kept short so that the test takes a fraction of a second;
  // TearDown puts 15000 back.
  SetMailSendTimeLimitMs(300);

  TEmailData data;
  data.Receiver = "admin@kovra.test";
  data.SenderMail = "backup@kovra.test";
  data.Host = "127.0.0.1";
  data.Port = silent.Port();
  TMailSendJob job;
  QEventLoop loop;
  // The result and the busy flag start with the opposite of what is expected, so the checks below
  // cannot pass unless the callback has run.
  bool sent = true;
  bool busyAtEnd = true;
  bool filesAtEnd = true;
  QString error;
  // Connected before the start so that no answer can be missed. Sender and receiver live in one
  // thread, so the lambda runs inside the signal and sees the state as it is then: the job must no
  // longer count as busy when it reports its end.
  QObject::connect(&job, &TMailSendJob::Finished, &loop, [&](bool Sent, const QString &Error) {
    sent = Sent;
    error = Error;
    busyAtEnd = MailSendBusy();
    filesAtEnd = QFile::exists(first_) || QFile::exists(second_);
    loop.quit();
  });
  job.Start(data, 1, 1, "Daily");
  EXPECT_TRUE(MailSendBusy());
  EXPECT_TRUE(QFile::exists(first_));
  // Returns only through the quit in the callback, that is, when the job has given up at the
  // limit.
  loop.exec();
  EXPECT_FALSE(sent);
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(busyAtEnd);
  EXPECT_TRUE(filesAtEnd);
  EXPECT_TRUE(QFile::exists(first_));
  EXPECT_TRUE(QFile::exists(outside_));
}

TEST_F(ReportModeTest, RefusedMailKeepsTheReportFilesAndSaysWhere) {
  // Nothing listens on this port, so the connection fails at once and no time limit is involved.
  WriteSettings({}, ClosedPort());
  LoadMailSettings();
  EXPECT_FALSE(SendReportAndWait());
  EXPECT_TRUE(QFile::exists(first_));
  EXPECT_TRUE(QFile::exists(second_));
  EXPECT_TRUE(QFile::exists(outside_));
  // The failure is recorded, without the password.
  QFile log(settings_ + "logs/system/exceptions.log");
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QByteArray text = log.readAll();
  EXPECT_TRUE(text.contains("report mail was not sent"));
  // The login's password is part of the loaded settings and must not reach the log in plain text.
  EXPECT_FALSE(text.contains("Pa55-secret"));
  QFile system(settings_ + "logs/system/system.log");
  ASSERT_TRUE(system.open(QIODevice::ReadOnly));
  // The line names the folder once and then the reports without their paths, in the order of the
  // list. The outside file is missing from it, as it was never going to be mailed.
  EXPECT_TRUE(QString::fromUtf8(system.readAll())
                  .contains("its reports stay in \"" + settings_ +
                            QString::fromUtf8(
                                "\": Profile log for Daily.html, Profile log for Büro.html")));
}

} // namespace
