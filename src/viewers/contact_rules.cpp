// The contact request shares the update service's address and its request
// builder; only its own request type and values are built here.
#include "viewers/contact_rules.h"

#include "shared/diff_variables.h"
#include "shared/http_object.h"
#include "shared/strings_utils.h"
#include "update/update_client.h"

#include <QRandomGenerator>
#include <QUrl>

namespace {

QString Encoded(const QString &Value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(Value));
}

} // namespace

TRandomSource DefaultRandomSource() {
  return [](int Low, int High) { return QRandomGenerator::global()->bounded(Low, High + 1); };
}

QString NewQuestion(TQuest &Quest, const TRandomSource &Random) {
  Quest.iQ1 = static_cast<quint8>(Random(1, 10));
  do
    Quest.iQ2 = static_cast<quint8>(Random(1, 10));
  while (Quest.iQ2 > Quest.iQ1);
  Quest.aOp = (Quest.iQ1 + Quest.iQ2) % 2 == 1 ? QLatin1Char('-') : QLatin1Char('+');
  return QStringLiteral("%1 %2 %3 = ?").arg(int(Quest.iQ1)).arg(Quest.aOp).arg(int(Quest.iQ2));
}

int QuestionResult(const TQuest &Quest) {
  return Quest.aOp == QLatin1Char('-') ? Quest.iQ1 - Quest.iQ2 : Quest.iQ1 + Quest.iQ2;
}

bool IsInputValid(const TQuest &Quest, const QString &Answer, bool ReasonChosen,
                  const QString &Message, const QString &Email) {
  const QString answer = Answer.trimmed();
  bool number = false;
  const int value = answer.toInt(&number);
  const QString email = Email.trimmed();
  return !answer.isEmpty() && number && value == QuestionResult(Quest) && ReasonChosen &&
         !Message.trimmed().isEmpty() && (email.isEmpty() || IsValidEmailAddress(email));
}

QString ContactMessageText(const QString &Message) {
  // Markup never reaches the service: a tag goes whole. A tag opens with
  // "<" and a letter, "/", "!" or "?" and ends at the next ">" before any
  // other "<"; every other "<" is the user's text ("size < 5 MB"), and so
  // is everything after a "<" that no ">" closes.
  QString text;
  text.reserve(Message.size());
  const qsizetype size = Message.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = Message[i];
    if (c == QLatin1Char('<') && i + 1 < size) {
      const QChar next = Message[i + 1];
      if (next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!') ||
          next == QLatin1Char('?')) {
        const qsizetype close = Message.indexOf(QLatin1Char('>'), i + 1);
        const qsizetype inner = Message.indexOf(QLatin1Char('<'), i + 1);
        if (close > 0 && (inner < 0 || inner > close)) {
          i = close;
          continue;
        }
      }
    }
    text += c;
  }
  return text.trimmed().left(ContactMessageMaxLength);
}

QString ContactRequestType(const TContactValues &Values) {
  return QString(DiffVariables::UpdateRequestContactData) + QStringLiteral("&uname=") +
         Encoded(Values.Name.trimmed()) + QStringLiteral("&ureason=") +
         Encoded(Values.Reason.trimmed()) + QStringLiteral("&umsg=") +
         Encoded(ContactMessageText(Values.Message)) + QStringLiteral("&uemail=") +
         Encoded(Values.Email.trimmed()) + QStringLiteral("&version=") + Encoded(Values.Version);
}

void SendContactRequest(const TContactValues &Values, const TUpdateClient &Client,
                        THTTPObject &HTTP) {
  Client.Send(HTTP, Client.GetRequestURL(ContactRequestType(Values)));
}
