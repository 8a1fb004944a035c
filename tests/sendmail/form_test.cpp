// The settings window under the offscreen platform: what it shows, when the
// test button may be pressed, when it saves, and the test mail with its
// status line against the test server.
#include "language/sendmail_strings.h"
#include "sendmail/gui/send_mail_main_form.h"
#include "sendmail/mail_language.h"
#include "sendmail/mail_report.h"
#include "sendmail/mail_settings.h"
#include "sendmail/test_seams.h"
#include "shared/ini_file.h"
#include "shared/scrambler.h"
#include "shared/startup_scope.h"
#include "store/option_records.h"
#include "support/smtp_test_server.h"
#include "support/text_contrast.h"
#include "ui/colour_contrast.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QValidator>

#include <cstdlib>
#include <utility>

namespace {

class SendMailFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    scope_ = std::make_unique<StartUpScope>(dir_.path(), dir_.filePath("program"));
  }
  void TearDown() override {
    form_.reset();
    OptionRecords = DefaultOptionRecords();
    ApplyMailSenderLanguage(1);
    SetMailSendTimeLimitMs(15000);
  }

  QString File() const { return dir_.filePath("settings.dat"); }
  QByteArray Read() const {
    QFile file(File());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // settings.dat with every box filled (port as given) and the window on it.
  void Open(int Port = 25, const QByteArray &Extra = "notauthtype=0\r\nnotssltype=0\r\n",
            int Language = 1) {
    const auto s = [](const QString &Text) {
      return ScrambleText(Text, ScramblerKey(), 0, 5).toLatin1();
    };
    const QByteArray text =
        "[settings]\r\nlanguage=" + QByteArray::number(Language) +
        "\r\n[mail]\r\nnotenabled=1\r\nnotonlyonerrors=0\r\nnotemail=" + s("admin@kovra.test") +
        "\r\nnotsmtp=" + s("127.0.0.1") + "\r\nnotport=" + s(QString::number(Port)) +
        "\r\nnotusername=" + s("mailer") + "\r\nnotpassword=" + s("Pa55-secret") +
        "\r\nnotsenderemail=" + s("backup@kovra.test") + "\r\nnotsendername=" + s("Backup Box") +
        "\r\n" + Extra + "emailreportfilepath=/r\r\n[update]\r\nLI=x\r\n";
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    LoadMailSettings();
    form_ = std::make_unique<TSendMailMainForm>();
    form_->setAttribute(Qt::WA_QuitOnClose, false);
    form_->show();
  }
  template <class T> T *Child(const char *Name) const {
    T *child = form_->findChild<T *>(QLatin1String(Name));
    EXPECT_NE(child, nullptr) << Name;
    return child;
  }
  QLineEdit *Edit(int Number) const {
    return form_->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(Number));
  }
  QPushButton *Button() const { return Child<QPushButton>("Button5"); }

  // Clicks the test button and waits for the mail's end.
  bool SendTestMail() {
    QEventLoop loop;
    bool sent = false;
    const auto connection =
        QObject::connect(form_.get(), &TSendMailMainForm::TestMailFinished, &loop, [&](bool Sent) {
          sent = Sent;
          loop.quit();
        });
    Button()->click();
    if (form_->TestMailRunning())
      loop.exec();
    QObject::disconnect(connection);
    return sent;
  }

  QTemporaryDir dir_;
  std::unique_ptr<StartUpScope> scope_;
  std::unique_ptr<TSendMailMainForm> form_;
};

// The widget lies inside the window and is as big as its text asks (a
// label with word wrap: as high as its wrapped text).
bool FullyShown(const QWidget *Window, const QWidget *Widget) {
  QCoreApplication::sendPostedEvents();
  const QRect inWindow(Widget->mapTo(Window, QPoint(0, 0)), Widget->size());
  if (!Window->rect().contains(inWindow))
    return false;
  if (const auto *label = qobject_cast<const QLabel *>(Widget); label && label->wordWrap())
    return label->height() >= label->heightForWidth(label->width());
  return Widget->width() >= Widget->sizeHint().width();
}

// Hands the settings window to Act once it is shown; Act runs from the
// event loop that shows it.
class TOnSettingsWindowShown : public QObject {
public:
  explicit TOnSettingsWindowShown(std::function<void(TSendMailMainForm &)> Act)
      : FAct(std::move(Act)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TOnSettingsWindowShown() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    auto *form = qobject_cast<TSendMailMainForm *>(Watched);
    if (form && Event->type() == QEvent::Show && FAct) {
      const QPointer<TSendMailMainForm> shown(form);
      QTimer::singleShot(0, this, [this, shown] {
        if (shown && FAct)
          std::exchange(FAct, nullptr)(*shown);
      });
    }
    return false;
  }

private:
  std::function<void(TSendMailMainForm &)> FAct;
};

// The program's window follows the theme the main program stores: its own
// dark panel with light text under the dark theme, the designed white under
// the light one.
TEST_F(SendMailFormTest, TheWindowFollowsTheStoredTheme) {
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    QFile file(File());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray("[settings]\r\nlanguage=1\r\ndarktheme=") + (dark ? "1" : "0") +
               "\r\n[mail]\r\nnotenabled=1\r\n");
    file.close();
    LoadMailSettings();
    testsupport::TSampledColours sampled;
    TOnSettingsWindowShown onShown([&sampled](TSendMailMainForm &Form) {
      sampled = testsupport::SampleTextColours(&Form);
      Form.close();
    });
    EXPECT_EQ(RunSendMailMainForm(), 0);
    EXPECT_EQ(sampled.Background.lightness() < 128, dark)
        << sampled.Background.name().toStdString();
    EXPECT_GE(sampled.Contrast, ReadableContrast)
        << sampled.Text.name().toStdString() << " on " << sampled.Background.name().toStdString();
  }
}

// The window opens centred in the work area of the screen the user works
// on, with the size its texts gave it (not the size it had when made).
TEST_F(SendMailFormTest, TheWindowOpensCentredOnTheScreen) {
  Open();
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
  const QRect frame = form_->frameGeometry();
  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1)
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1)
      << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
}

TEST_F(SendMailFormTest, ShowsTheSettingsInTheFixedWindow) {
  Open(587, "notauthtype=2\r\nnotssltype=2\r\n");
  // The design's size is the smallest; a language may need more.
  EXPECT_GE(form_->width(), 577);
  EXPECT_GE(form_->height(), 291);
  EXPECT_EQ(form_->windowTitle(), "Kovra Rizero - SMTP");
  EXPECT_EQ(Edit(2)->text(), "admin@kovra.test");
  EXPECT_EQ(Edit(3)->text(), "127.0.0.1");
  EXPECT_EQ(Edit(4)->text(), "587");
  EXPECT_EQ(Edit(6)->text(), "Pa55-secret");
  EXPECT_EQ(Edit(6)->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Edit(7)->text(), "Backup Box");
  EXPECT_EQ(Child<QComboBox>("AuthComboBox")->count(), 9);
  EXPECT_EQ(Child<QComboBox>("AuthComboBox")->currentText(), "Login");
  EXPECT_EQ(Child<QComboBox>("SmtpSslModeCombobox")->currentText(), "Explicit (STARTTLS)");
  EXPECT_TRUE(Child<QCheckBox>("CheckBox18")->isChecked());
  EXPECT_TRUE(Button()->isEnabled());
  EXPECT_FALSE(form_->SettingsChanged());
  // The port box takes digits only.
  int pos = 0;
  QString text = "25a";
  EXPECT_EQ(Edit(4)->validator()->validate(text, pos), QValidator::Invalid);
  text = "-1";
  EXPECT_EQ(Edit(4)->validator()->validate(text, pos), QValidator::Invalid);
}

// A fresh account has no stored choice: the lists show the first entries,
// which are what a mail goes out with then.
TEST_F(SendMailFormTest, MissingChoicesStartAtTheFirstEntriesAndItalianCaptions) {
  Open(25, "", 3);
  EXPECT_EQ(Child<QComboBox>("AuthComboBox")->currentIndex(), 0);
  EXPECT_EQ(Child<QComboBox>("SmtpSslModeCombobox")->currentIndex(), 0);
  EXPECT_FALSE(form_->SettingsChanged());
  EXPECT_EQ(Child<QLabel>("Label9")->text(), "SMTP server:");
  EXPECT_TRUE(Button()->text().endsWith(':'));
  EXPECT_EQ(Child<QComboBox>("AuthComboBox")->itemText(0), "Nessuna autenticazione");
  EXPECT_EQ(MailLanguageCode(), "it");
}

TEST_F(SendMailFormTest, OpenAndCloseWithoutAChangeWritesNothing) {
  Open();
  const QByteArray before = Read();
  const QDateTime modified = QFileInfo(File()).lastModified();
  form_->close();
  EXPECT_EQ(Read(), before);
  EXPECT_EQ(QFileInfo(File()).lastModified(), modified);
}

TEST_F(SendMailFormTest, TypingAndDeletingStillSavesOnlyTheNotificationKeys) {
  Open(25, "notauthtype=1\r\nnotssltype=0\r\n");
  const QByteArray before = Read();
  Edit(3)->insert("x");
  Edit(3)->backspace();
  EXPECT_TRUE(form_->SettingsChanged());
  form_->close();
  const QByteArray after = Read();
  EXPECT_NE(after, before);
  TMemIniFile ini(File(), true);
  EXPECT_EQ(UnscrambleMailSetting(ini.ReadString("mail", "notsmtp", "")), "127.0.0.1");
  EXPECT_EQ(UnscrambleMailSetting(ini.ReadString("mail", "notpassword", "")), "Pa55-secret");
  EXPECT_EQ(ini.ReadString("mail", "notauthtype", ""), "1");
  EXPECT_EQ(ini.ReadString("mail", "emailreportfilepath", ""), "/r");
  EXPECT_EQ(ini.ReadString("update", "LI", ""), "x");
  EXPECT_EQ(ini.ReadString("settings", "language", ""), "1");
  EXPECT_FALSE(ini.ValueExists("mail", "emailreportcopycount"));
  EXPECT_FALSE(after.contains("Pa55-secret"));
}

// Every caption goes grey with its box (and is drawn so: a disabled label
// takes the palette's disabled text colour).
TEST_F(SendMailFormTest, UncheckedNotificationsDisableEverything) {
  Open();
  Child<QCheckBox>("CheckBox18")->setChecked(false);
  for (const char *name :
       {"CheckBox10", "Label1", "Label2", "Label3", "Label4", "Label8", "Label9", "Label10",
        "Label11", "Label12", "AuthComboBox", "SmtpSslModeCombobox", "Button5"})
    EXPECT_FALSE(Child<QWidget>(name)->isEnabled()) << name;
  for (int i = 1; i <= 7; ++i)
    EXPECT_FALSE(Edit(i)->isEnabled()) << i;
  const auto *sender = Child<QLabel>("Label3");
  EXPECT_EQ(sender->palette().currentColorGroup(), QPalette::Disabled);
  EXPECT_NE(sender->palette().color(QPalette::Disabled, QPalette::WindowText),
            sender->palette().color(QPalette::Active, QPalette::WindowText));
  // Empty boxes are not told while the notifications are off.
  Edit(3)->clear();
  EXPECT_FALSE(Child<QLabel>("MissingLabel")->isVisible());
  Child<QCheckBox>("CheckBox18")->setChecked(true);
  Edit(3)->setText("127.0.0.1");
  for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Label8"})
    EXPECT_TRUE(Child<QWidget>(name)->isEnabled()) << name;
  EXPECT_TRUE(Edit(2)->isEnabled());
  EXPECT_TRUE(Button()->isEnabled());
}

// The test button waits for the boxes the chosen authentication needs (a
// box of blanks is empty), and while it is grey a line names them in the
// order of the boxes; "No authentication" needs no user name or password.
TEST_F(SendMailFormTest, TestButtonWaitsForWhatTheAuthenticationNeeds) {
  Open(25, "notauthtype=1\r\nnotssltype=0\r\n");
  auto *missing = Child<QLabel>("MissingLabel");
  auto *authentication = Child<QComboBox>("AuthComboBox");
  EXPECT_FALSE(missing->isVisible());
  struct Case {
    int Auth;
    QList<int> Emptied; // the boxes' numbers
    const char *Told;   // empty: the button is enabled
  };
  const Case cases[] = {
      {1, {}, ""},
      {1, {5}, "A test e-mail needs: user name"},
      {1, {6, 2, 4}, "A test e-mail needs: recipient, port, password"},
      {8, {5, 6}, "A test e-mail needs: user name, password"},
      {0, {5, 6}, ""},
      {0, {1, 7, 5, 6, 3}, "A test e-mail needs: SMTP server, sender e-mail, sender name"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Told);
    QMap<int, QString> kept;
    authentication->setCurrentIndex(c.Auth);
    for (const int box : c.Emptied) {
      kept[box] = Edit(box)->text();
      Edit(box)->setText("   ");
    }
    EXPECT_EQ(Button()->isEnabled(), *c.Told == 0);
    EXPECT_EQ(form_->TestMailFieldsFilled(), *c.Told == 0);
    EXPECT_EQ(missing->isVisible(), *c.Told != 0);
    if (*c.Told != 0) {
      EXPECT_EQ(missing->text(), QLatin1String(c.Told));
      EXPECT_TRUE(FullyShown(form_.get(), missing));
    }
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
      Edit(it.key())->setText(it.value());
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_FALSE(missing->isVisible());
  }
}

// Without authentication the test mail goes out with the user name and
// password boxes empty, and the line is in the window's language.
TEST_F(SendMailFormTest, ATestMailWithoutAuthenticationNeedsNoLogin) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  Open(server.Port(), "notauthtype=0\r\nnotssltype=0\r\n", 0);
  Edit(5)->clear();
  Edit(6)->clear();
  ASSERT_TRUE(Button()->isEnabled());
  EXPECT_TRUE(SendTestMail());
  EXPECT_EQ(server.Messages().size(), 1);
  Edit(3)->clear();
  EXPECT_EQ(Child<QLabel>("MissingLabel")->text(), "Eine Test-E-Mail braucht: SMTP-Server");
}

TEST_F(SendMailFormTest, TestMailIsSentAndTheStatusSaysSo) {
  SmtpTestServer server;
  ASSERT_TRUE(server.Start({}));
  Open(server.Port());
  ASSERT_TRUE(Button()->isEnabled());
  EXPECT_TRUE(SendTestMail());
  EXPECT_EQ(Child<QLabel>("StatusLabel")->text(),
            MailSenderGeneralStrings()->EMailSentSuccessfully);
  EXPECT_TRUE(Button()->isEnabled());
  const QList<QJsonObject> messages = server.Messages();
  ASSERT_EQ(messages.size(), 1);
  const QJsonObject mail = messages[0].value("message").toObject();
  EXPECT_EQ(mail.value("subject").toString(), "Test E-Mail from Kovra Rizero");
  EXPECT_TRUE(mail.value("html").toString().startsWith(
      "<b><i>This is a test E-Mail from Kovra Rizero!</i></b>"));
  EXPECT_TRUE(mail.value("attachments").toArray().isEmpty());
  // A test mail never counts as a change.
  EXPECT_FALSE(form_->SettingsChanged());
}

TEST_F(SendMailFormTest, FailedTestMailIsReported) {
  Open(ClosedPort());
  EXPECT_FALSE(SendTestMail());
  const QString status = Child<QLabel>("StatusLabel")->text();
  EXPECT_TRUE(status.startsWith("Sending the e-mail failed: ")) << status.toStdString();
  EXPECT_GT(status.size(), QString("Sending the e-mail failed: ").size());
  EXPECT_FALSE(status.contains("Pa55-secret"));
  EXPECT_TRUE(Button()->isEnabled());
  // The whole error shows, however long.
  EXPECT_TRUE(FullyShown(form_.get(), Child<QLabel>("StatusLabel")));
}

// Why a mail did not go out is told in the window's language too.
TEST_F(SendMailFormTest, TheFailureIsToldInTheWindowsLanguage) {
  struct Case {
    int Language;
    const char *Status;
  };
  for (const Case &c : {Case{0, "Das Senden der E-Mail ist fehlgeschlagen: Ungültiger Port 0"},
                        Case{4, "Trimiterea e-mailului a eșuat: Port nevalid 0"},
                        Case{1, "Sending the e-mail failed: Invalid port 0"}}) {
    Open(0, "notauthtype=0\r\nnotssltype=0\r\n", c.Language);
    EXPECT_FALSE(SendTestMail());
    EXPECT_EQ(Child<QLabel>("StatusLabel")->text(), QString::fromUtf8(c.Status));
    form_.reset();
  }
}

// The status line grows below the controls: a status of several lines
// moves nothing above it, the Send button least of all.
TEST_F(SendMailFormTest, ALongStatusLeavesTheButtonsWhereTheyAre) {
  Open(ClosedPort());
  QCoreApplication::sendPostedEvents();
  const auto placeOf = [this](const QWidget *Widget) {
    QCoreApplication::sendPostedEvents();
    return QRect(Widget->mapTo(form_.get(), QPoint(0, 0)), Widget->size());
  };
  const QRect button = placeOf(Button());
  const QRect list = placeOf(Child<QComboBox>("AuthComboBox"));
  const QRect edit = placeOf(Edit(2));
  EXPECT_FALSE(SendTestMail());
  QCoreApplication::sendPostedEvents();
  auto *status = Child<QLabel>("StatusLabel");
  ASSERT_GE(status->height(), 2 * status->fontMetrics().height()) << status->text().toStdString();
  EXPECT_EQ(placeOf(Button()), button);
  EXPECT_EQ(placeOf(Child<QComboBox>("AuthComboBox")), list);
  EXPECT_EQ(placeOf(Edit(2)), edit);
  EXPECT_TRUE(FullyShown(form_.get(), status));
}

TEST_F(SendMailFormTest, TheListsShowTheirLongestEntryInEveryLanguage) {
  for (int language = 0; language <= 4; ++language) {
    SCOPED_TRACE(language);
    Open(25, "notauthtype=0\r\nnotssltype=2\r\n", language);
    for (const char *name : {"AuthComboBox", "SmtpSslModeCombobox"}) {
      const auto *list = Child<QComboBox>(name);
      EXPECT_TRUE(FullyShown(form_.get(), list)) << name;
      for (int i = 0; i < list->count(); ++i)
        EXPECT_LT(list->fontMetrics().horizontalAdvance(list->itemText(i)), list->width())
            << name << " " << list->itemText(i).toStdString();
    }
    for (const QLabel *label : form_->findChildren<QLabel *>())
      EXPECT_TRUE(FullyShown(form_.get(), label)) << label->objectName().toStdString();
    form_.reset();
  }
}

TEST_F(SendMailFormTest, SecondTestMailIsRefusedWhileOneRuns) {
  SilentSocket silent;
  ASSERT_GT(silent.Port(), 0);
  SetMailSendTimeLimitMs(300);
  Open(silent.Port());
  QEventLoop loop;
  int ended = 0;
  QObject::connect(form_.get(), &TSendMailMainForm::TestMailFinished, &loop, [&] {
    ++ended;
    loop.quit();
  });
  Button()->click();
  ASSERT_TRUE(form_->TestMailRunning());
  EXPECT_FALSE(Button()->isEnabled());
  EXPECT_EQ(Child<QLabel>("StatusLabel")->text(), MailSenderGeneralStrings()->aEMailSending);
  // Typing keeps the button disabled while the mail is in flight.
  Edit(7)->insert("!");
  EXPECT_FALSE(Button()->isEnabled());
  Button()->click();
  loop.exec();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(form_->TestMailRunning());
  EXPECT_TRUE(Button()->isEnabled());
}

// The test mail's bold italic first line closes its tags in the order it
// opened them, in every language.
TEST(SendMailTexts, TheTestMailBodyNestsItsTags) {
  for (int language = 0; language <= 4; ++language) {
    ApplyMailSenderLanguage(language);
    const QString body = MailSenderGeneralStrings()->TestEMailBody;
    EXPECT_TRUE(body.startsWith("<b><i>")) << language;
    EXPECT_EQ(body.count("</i></b>"), 1) << body.toStdString();
    EXPECT_FALSE(body.contains("</b></i>")) << body.toStdString();
  }
  ApplyMailSenderLanguage(1);
}

} // namespace
