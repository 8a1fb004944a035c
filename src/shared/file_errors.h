// The exceptions raised where a file the caller relies on cannot be opened or
// read (loading a data file, computing a file's digest). Callers that load
// stored files catch them and log the message.
#pragma once

#include <QString>
#include <stdexcept>

class EFileError : public std::runtime_error {
public:
  explicit EFileError(const QString &Message) : std::runtime_error(Message.toStdString()) {}
};

class EFOpenError : public EFileError {
public:
  using EFileError::EFileError;
};

class EReadError : public EFileError {
public:
  using EFileError::EFileError;
};

// A text that cannot be converted between encodings. Such failures are
// expected with foreign files and are not worth an exceptions.log line.
class EEncodingError : public std::runtime_error {
public:
  explicit EEncodingError(const QString &Message) : std::runtime_error(Message.toStdString()) {}
};
