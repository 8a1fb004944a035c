// Text encodings of the suite's files: detection from a file's bytes, the
// byte-order marks, and the codecs. "ANSI" is Windows-1252 through a table of
// our own, so legacy files decode the same on every machine and round-trip
// byte for byte (the five bytes that code page leaves undefined map to the
// control characters of the same number).
#pragma once

#include <QByteArray>
#include <QString>

enum class TEncoding { ANSI, UTF7, UTF8, UTF16LE, UTF16BE };

// The same decision on bytes already in memory (Default for no bytes).
TEncoding DetectBytesEncoding(const QByteArray &Bytes, TEncoding Default);

// The byte-order mark written in front of a whole file (none for ANSI and UTF-7).
QByteArray EncodingPreamble(TEncoding Encoding);
// Decodes bytes; a leading byte-order mark of the encoding is skipped.
QString DecodeText(const QByteArray &Bytes, TEncoding Encoding);
// DecodeText for whole files: UTF-8 bytes that do not decode cleanly (the
// detection lets a sequence cut off at the end pass, as a legacy file ending
// in an accented letter does) are read as ANSI instead, and Encoding says so;
// a UTF-8 byte-order mark in front is skipped either way.
QString DecodeTextOrAnsi(const QByteArray &Bytes, TEncoding &Encoding);
// Encodes text without a byte-order mark. UTF-7 is written as UTF-8: no file
// of the suite is ever produced in UTF-7.
QByteArray EncodeText(const QString &Text, TEncoding Encoding);

// Windows-1252: characters outside the code page become "?".
QByteArray StringToAnsi(const QString &Text);
QString AnsiToString(const QByteArray &Bytes);
// Whether every character of the text exists in Windows-1252.
bool IsAnsiRepresentable(const QString &Text);
