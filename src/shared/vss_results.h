// Result codes of the shadow-copy requester turned into texts and
// exceptions: every failed call is logged in three lines and raised with a
// message naming the call, so a caller's log says which step broke and why.
#pragma once

#include "shared/vss_backup_components.h"

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

// The line logger and status callback of the requester and its records.
using TOutputString = std::function<void(const QString &)>;

// The base of the requester's exceptions: a message kept as text.
class EVssException : public std::exception {
public:
  explicit EVssException(const QString &message) : message_(message), utf8_(message.toUtf8()) {}
  const char *what() const noexcept override { return utf8_.constData(); }
  QString Message() const { return message_; }

private:
  QString message_;
  QByteArray utf8_;
};

// The shadow-copy facility is missing.
class EVssError : public EVssException {
public:
  using EVssException::EVssException;
};

// A failed service call, carrying its result code. Without a message of its
// own the message is the system text of the code.
class EOleSysError : public EVssException {
public:
  EOleSysError(const QString &message, vss::HRESULT errorCode);
  vss::HRESULT ErrorCode() const { return errorCode_; }

private:
  vss::HRESULT errorCode_;
};

// An internal rule of the requester was broken.
class EAssertionFailed : public EVssException {
public:
  using EVssException::EVssException;
};

// Writing the diagnostic log failed.
class EInOutError : public EVssException {
public:
  EInOutError(const QString &message, int errorCode)
      : EVssException(message), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

private:
  int errorCode_;
};

// The fixed text of a result code; facility 7 codes outside the table give
// the system message of their low 16 bits; else "<Unknown error code>".
QString VssErrorText(vss::HRESULT code);
// The message of a Win32 error number, from a small table of those that the
// shadow-copy calls can give, else "Win32 error N".
QString Win32ErrorText(int code);
// The text of a writer state number.
QString WriterStateText(int state);
// Braced upper-case registry form of a GUID (38 characters).
QString GuidToString(const QUuid &guid);
// "$%.8x" of a result code: eight lower-case hex digits.
QString HResultHex(vss::HRESULT code);

// Passes codes with the sign bit clear; otherwise logs three lines through
// the logger (when given) and raises EOleSysError.
void CheckVssResult(vss::HRESULT code, const QString &context, const TOutputString &logger);
