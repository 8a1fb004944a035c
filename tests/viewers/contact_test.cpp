// The contact form: its question from a scripted random source, the send
// condition and the message as sent as tables, the fields' limits, its
// captions and request kinds in French, the question before a typed message
// is discarded, and the exact request a loopback update service receives,
// with what the user is told when it takes the message and when it does not.
#include "viewers/contact_form.h"
#include "viewers/contact_rules.h"

#include "language/general_strings.h"
#include "language/viewer_strings.h"
#include "shared/http_object.h"
#include "support/dialogue_test_support.h"
#include "support/update_service.h"
#include "support/window_waits.h"
#include "viewer_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

#include <deque>

namespace {

// Answers the draws in order.
TRandomSource Scripted(std::deque<int> Values) {
  auto values = std::make_shared<std::deque<int>>(std::move(Values));
  return [values](int Low, int High) {
    EXPECT_EQ(Low, 1);
    EXPECT_EQ(High, 10);
    const int value = values->front();
    values->pop_front();
    return value;
  };
}

} // namespace

TEST(ContactRules, TheQuestionFromTheDrawnOperands) {
  const struct {
    std::deque<int> Draws;
    const char *Text;
    int Result;
  } cases[] = {{{7, 4}, "7 - 4 = ?", 3},
               {{6, 4}, "6 + 4 = ?", 10},
               {{3, 5, 9, 2}, "3 - 2 = ?", 1}, // drawn again until b <= a
               {{10, 10}, "10 + 10 = ?", 20},
               {{1, 1}, "1 + 1 = ?", 2}};
  for (const auto &c : cases) {
    TQuest quest;
    EXPECT_EQ(NewQuestion(quest, Scripted(c.Draws)), c.Text);
    EXPECT_EQ(QuestionResult(quest), c.Result) << c.Text;
  }
  // The default source never asks a question below zero.
  for (int i = 0; i < 200; ++i) {
    TQuest quest;
    NewQuestion(quest, DefaultRandomSource());
    EXPECT_GE(quest.iQ1, 1);
    EXPECT_LE(quest.iQ1, 10);
    EXPECT_LE(quest.iQ2, quest.iQ1);
    EXPECT_GE(QuestionResult(quest), 0);
  }
}

TEST(ContactRules, TheSendCondition) {
  TQuest quest;
  NewQuestion(quest, Scripted({7, 4}));
  const struct {
    const char *Answer;
    bool Reason;
    const char *Message;
    const char *Email;
    bool Valid;
  } cases[] = {{"3", true, "Hello", "", true},
               {" 3 ", true, "Hello", "  ", true},
               {"11", true, "Hello", "", false},
               {"3", false, "Hello", "", false},
               {"3", true, "  \n ", "", false},
               {"", true, "Hello", "", false},
               {"x", true, "Hello", "", false},
               {"03", true, "Hello", "", true},
               {"3", true, "Hello", " jane@example.org ", true},
               {"3", true, "Hello", "not-an-email", false},
               {"3", true, "Hello", "jane@", false}};
  for (const auto &c : cases)
    EXPECT_EQ(IsInputValid(quest, c.Answer, c.Reason, c.Message, c.Email), c.Valid)
        << c.Answer << "|" << c.Reason << "|" << c.Message << "|" << c.Email;
}

// Complete tags never reach the service; everything else the user typed
// does: a "<" of a comparison and what follows it, a "<" no ">" closes, a
// ">" alone. Only the blanks around the message go, and a message beyond
// its 1,500 characters is cut.
TEST(ContactRules, TheMessageLosesItsTagsAndKeepsEverythingElse) {
  const struct {
    QString In;
    QString Out;
  } cases[] = {{"a <b>bold</b> word", "a bold word"},
               {"  <i>t</i>  ", "t"},
               {"the log <path> is big", "the log  is big"},
               {"Backup fails when size < 5 MB; after that sign comes the important part",
                "Backup fails when size < 5 MB; after that sign comes the important part"},
               {"unclosed <b at the end stays", "unclosed <b at the end stays"},
               {"a < b <i>c</i>", "a < b c"},
               {"1 > 0 <p>", "1 > 0"},
               {"<!-- note --> x <?php ?>", "x"},
               {"\n x<y>z \t", "xz"},
               {"<1> and <> stay", "<1> and <> stay"},
               {QString(2000, 'm'), QString(1500, 'm')},
               {QString(1499, 'm') + "<>", QString(1499, 'm') + "<"}};
  for (const auto &c : cases)
    EXPECT_EQ(ContactMessageText(c.In), c.Out) << c.In.left(40).toStdString();
}

TEST(ContactRules, TheRequestsEncodedValues) {
  TContactValues values;
  values.Name = "  Jane & Joe %1 ";
  values.Reason = "Report a problem ";
  values.Message = "Grüße, <b>bold</b> a=b&c";
  values.Email = " jane@example.org ";
  values.Version = "2026.12.1";
  EXPECT_EQ(ContactRequestType(values),
            "contact-data&uname=Jane%20%26%20Joe%20%251&ureason=Report%20a%20problem"
            "&umsg=Gr%C3%BC%C3%9Fe%2C%20bold%20a%3Db%26c&uemail=jane%40example.org"
            "&version=2026.12.1");
}

class ContactFormTest : public ViewerTest {
protected:
  template <class T> static T *Child(TFormContact &Form, const char *Name) {
    return Form.findChild<T *>(QLatin1String(Name));
  }
};

TEST_F(ContactFormTest, FieldLimitsAndTheSendButton) {
  TFormContact form;
  form.Random = Scripted({7, 4, 6, 4});
  form.show();
  EXPECT_EQ(Child<QLabel>(form, "Label6")->text(), "7 - 4 = ?");
  auto *send = Child<QPushButton>(form, "Button1");
  EXPECT_FALSE(send->isEnabled());

  auto *name = Child<QLineEdit>(form, "Edit1");
  QTest::keyClicks(name, QString(33, 'n'));
  EXPECT_EQ(name->text(), QString(32, 'n')) << "the 33rd character cannot be typed";
  QTest::keyClicks(Child<QLineEdit>(form, "Edit2"), "3x4");
  EXPECT_EQ(Child<QLineEdit>(form, "Edit2")->text(), "34") << "digits only, two at most";
  Child<QLineEdit>(form, "Edit2")->setText("3");
  auto *memo = Child<QPlainTextEdit>(form, "Memo1");
  memo->setPlainText("Hello");
  EXPECT_EQ(Child<QLabel>(form, "Label8")->text(), "1495 chars left");
  EXPECT_FALSE(send->isEnabled()) << "no reason chosen";
  auto *reason = Child<QComboBox>(form, "ComboBox1");
  EXPECT_EQ(reason->currentIndex(), -1);
  ASSERT_EQ(reason->count(), 3);
  reason->setCurrentIndex(0);
  EXPECT_TRUE(send->isEnabled());
  memo->setPlainText(QString(1600, 'z'));
  EXPECT_EQ(memo->toPlainText().size(), 1500);
  EXPECT_EQ(Child<QLabel>(form, "Label8")->text(), "0 chars left");

  // The address is optional; an invalid one turns red and bold, and Send
  // waits until it is valid or empty again.
  auto *email = Child<QLineEdit>(form, "Edit3");
  QTest::keyClicks(email, "jane@");
  EXPECT_TRUE(email->font().bold());
  EXPECT_EQ(email->palette().color(QPalette::Text), QColor(Qt::red));
  EXPECT_FALSE(send->isEnabled());
  QTest::keyClicks(email, "example.org");
  EXPECT_FALSE(email->font().bold());
  EXPECT_TRUE(send->isEnabled());
  email->setText("not-an-email");
  EXPECT_FALSE(send->isEnabled());
  QTest::keyClick(send, Qt::Key_Space);
  EXPECT_TRUE(form.isVisible()) << "a grey Send sends nothing";
  email->clear();
  EXPECT_TRUE(send->isEnabled());
  QTest::keyClicks(email, "jane@example.org");
  EXPECT_TRUE(send->isEnabled());
  EXPECT_EQ(email->maxLength(), 50);

  // Cancel asks before the typed message goes: No keeps it, Yes closes
  // without sending, and the next show starts empty.
  TDialogueAnswerer answer;
  QString asked;
  answer.Next([&](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    EXPECT_EQ(Dialogue.DefaultButton(), Dialogue.Button(mbNo));
    Dialogue.Button(mbNo)->click();
  });
  Child<QPushButton>(form, "Button2")->click();
  EXPECT_EQ(asked, FormContactStrings()->DiscardMessage);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(memo->toPlainText().size(), 1500);
  answer.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_EQ(answer.Seen, 2);
  EXPECT_FALSE(form.isVisible());
  form.show();
  EXPECT_EQ(Child<QLabel>(form, "Label6")->text(), "6 + 4 = ?");
  EXPECT_TRUE(name->text().isEmpty());
  EXPECT_FALSE(send->isEnabled());

  // A form without a message closes without a question.
  answer.NoneExpected();
  Child<QLineEdit>(form, "Edit1")->setText("Jane");
  Child<QPushButton>(form, "Button2")->click();
  EXPECT_FALSE(form.isVisible());
}

// Tab visits the fields in the order they are shown, from the name down to
// the answer and on to the buttons; in the message it moves on too, instead
// of typing a tab character that keeps the keyboard in the message.
TEST_F(ContactFormTest, TabVisitsTheFieldsInTheOrderTheyAreShown) {
  TFormContact form;
  form.Random = Scripted({7, 4, 6, 4});
  form.show();
  form.activateWindow();
  ASSERT_TRUE(testsupport::WaitForActive(form));
  Child<QLineEdit>(form, "Edit1")->setFocus(Qt::TabFocusReason);
  QStringList visited{"Edit1"};
  for (int press = 0; press < 6; ++press) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << QApplication::focusWidget()->objectName();
  }
  // Send is disabled while the form is empty.
  EXPECT_EQ(visited.join(", ").toStdString(),
            "Edit1, ComboBox1, Memo1, Edit3, Edit2, Button2, Edit1");
  EXPECT_TRUE(Child<QPlainTextEdit>(form, "Memo1")->toPlainText().isEmpty());
}

TEST_F(ContactFormTest, SendingReachesTheServiceAndTellsTheUser) {
  UpdateServiceServer service;
  ASSERT_TRUE(service.Start());
  UpdateOptions.FUpdateUrl = service.Url();
  AppVersionInfo().sVersionClean = "2026.12.7";
  // A complete tag stays behind; everything after a "<" that is no tag
  // arrives, a ">" alone too.
  const QString message = "Backup fails when size < 5 MB; after that sign comes the <b>important"
                          "</b> part: the log is > 2 GiB & 50% done.";
  const QString request =
      "contact-data&uname=Jane%20Doe&ureason=Report%20a%20problem"
      "&umsg=Backup%20fails%20when%20size%20%3C%205%20MB%3B%20after%20that%20sign%20comes%20the"
      "%20important%20part%3A%20the%20log%20is%20%3E%202%20GiB%20%26%2050%25%20done."
      "&uemail=jane%40example.org&version=2026.12.7";

  TFormContact form;
  form.Random = Scripted({7, 4, 2, 1, 5, 5});
  const auto fill = [&form, &message] {
    Child<QLineEdit>(form, "Edit1")->setText(" Jane Doe ");
    Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(1);
    Child<QPlainTextEdit>(form, "Memo1")->setPlainText(message + "\n");
    Child<QLineEdit>(form, "Edit3")->setText("jane@example.org");
  };
  QSignalSpy sent(&form, &TFormContact::RequestSent);
  TDialogueAnswerer answer;
  QString told;
  const auto note = [&told](TFormMessageDialogTemplate &Dialogue) {
    told = Dialogue.MessageText();
    Dialogue.Button(mbOK)->click();
  };

  // The service does not take it: the user is told, and the form comes
  // back as it was typed.
  form.show();
  fill();
  Child<QLineEdit>(form, "Edit2")->setText("3");
  answer.Next(note);
  Child<QPushButton>(form, "Button1")->click();
  EXPECT_FALSE(form.isVisible());
  ASSERT_TRUE(WaitFor(sent));
  EXPECT_FALSE(sent.last().first().toBool());
  EXPECT_EQ(told, FormContactStrings()->MessageNotSent);
  EXPECT_EQ(service.Requests(), QStringList{request});
  const QUrlQuery received(service.Requests().value(0));
  EXPECT_EQ(received.queryItemValue("umsg", QUrl::FullyDecoded),
            QString(message).remove("<b>").remove("</b>"));
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(Child<QLineEdit>(form, "Edit1")->text(), " Jane Doe ");
  EXPECT_EQ(Child<QLabel>(form, "Label6")->text(), "7 - 4 = ?");
  EXPECT_TRUE(Child<QPushButton>(form, "Button1")->isEnabled());

  // It does: the user is thanked and the form is empty with a new question.
  service.Answer(request, "0");
  answer.Next(note);
  Child<QPushButton>(form, "Button1")->click();
  ASSERT_TRUE(WaitFor(sent, 2));
  EXPECT_TRUE(sent.last().first().toBool());
  EXPECT_EQ(told, FormContactStrings()->MessageSent);
  EXPECT_EQ(service.Requests(), (QStringList{request, request}));
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(Child<QLineEdit>(form, "Edit1")->text().isEmpty());
  EXPECT_EQ(Child<QLabel>(form, "Label6")->text(), "2 - 1 = ?");
  AppVersionInfo().sVersionClean.clear();
}

TEST_F(ContactFormTest, FrenchCaptionsFillTheRequestKinds) {
  TFormContact form;
  form.show();
  TranslateForm(static_cast<int>(TLanguageList::FR), &form, false);
  EXPECT_EQ(form.windowTitle(), "Contacter l'auteur");
  EXPECT_EQ(Child<QLabel>(form, "Label3")->text(), "Question de sécurité :");
  const auto kinds = GeneralStrings()->ContactTypes;
  EXPECT_EQ(QStringList(kinds.begin(), kinds.end()),
            (QStringList{"Question générale", "Rapporter un problème", "Suggérer une amélioration",
                         "Autre"}));
  auto *reason = Child<QComboBox>(form, "ComboBox1");
  ASSERT_EQ(reason->count(), 3);
  EXPECT_EQ(reason->itemText(2), "Suggérer une amélioration");
  TranslateForm(static_cast<int>(TLanguageList::IT), &form, false);
  EXPECT_EQ(Child<QLabel>(form, "Label3")->text(), "Domanda di sicurezza: *");
  TranslateForm(static_cast<int>(TLanguageList::RO), &form, false);
  EXPECT_EQ(Child<QLabel>(form, "Label5")->text(), "Mesajul dvs.: ");
}
