// The contact form's rules, without widgets: the arithmetic question drawn
// from an injected random source, the send condition, the message as sent
// and the "contact-data" request of the update service, sent once through
// the update client (HTTPS with the peer verified; plain http only to this
// computer, which is how tests serve it).
#pragma once

#include <QChar>
#include <QString>

#include <functional>

class THTTPObject;
class TUpdateClient;

inline constexpr int ContactNameMaxLength = 32;
inline constexpr int ContactMessageMaxLength = 1500;
inline constexpr int ContactEmailMaxLength = 50;
inline constexpr int ContactAnswerMaxLength = 2;

// The question "a + b = ?" or "a - b = ?".
struct TQuest {
  quint8 iQ1 = 0;
  quint8 iQ2 = 0;
  quint8 iQRes = 0;
  QChar aOp = QLatin1Char('+');
};

// A random whole number from Low to High, both included.
using TRandomSource = std::function<int(int Low, int High)>;
TRandomSource DefaultRandomSource();

// Draws the operands from 1 to 10 (the second again until it is at most
// the first), "-" for an odd sum and "+" for an even one; the text
// "a op b = ?".
QString NewQuestion(TQuest &Quest, const TRandomSource &Random);
// The answer's value: a + b or a - b.
int QuestionResult(const TQuest &Quest);
// The trimmed answer is the result, a reason is chosen, the trimmed message
// is not empty and the trimmed e-mail address is empty or valid (a reply
// could never reach an invalid one); the name is not required.
bool IsInputValid(const TQuest &Quest, const QString &Answer, bool ReasonChosen,
                  const QString &Message, const QString &Email);
// The message as typed without its complete tags ("<b>", "</b>", "<path>":
// "<" and a letter, "/", "!" or "?", up to the next ">" before any other
// "<"), trimmed and cut to 1500 characters. Every other character stays: a
// "<" that no ">" closes ("size < 5 MB") and everything after it.
QString ContactMessageText(const QString &Message);

// The form's values as typed; the request trims them.
struct TContactValues {
  QString Name;
  QString Reason;
  QString Message;
  QString Email;
  QString Version;
};

// "contact-data&uname=..&ureason=..&umsg=..&uemail=..&version=..", every
// value percent-encoded (UTF-8; only letters, digits and "-._~" stay).
QString ContactRequestType(const TContactValues &Values);
// Sends the contact request once through the update service's client (its
// request address, without the channel part); the answer is not looked at
// and HTTP failures raise nothing.
void SendContactRequest(const TContactValues &Values, const TUpdateClient &Client,
                        THTTPObject &HTTP);
