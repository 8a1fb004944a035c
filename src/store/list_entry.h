// An include or exclude list entry that must keep a file name exactly: a
// name holding "\", a line break, blanks at either end or bytes that are not
// UTF-8 cannot survive a plain line of a list file (which is read as text,
// trimmed and has "\" turned into "/"). Such an entry is written as the
// marker "{raw}" followed by the name's bytes percent-encoded; the list
// loader keeps it unchanged and the engine's listing matches its bytes.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The entry for a relative name given as its raw bytes: the name itself
// when a plain line keeps it, else the marked form.
QString ListEntryForRawName(const QByteArray &RawName);
// The bytes of a marked entry; nothing for a plain one.
std::optional<QByteArray> RawNameOfListEntry(const QString &Entry);
bool IsRawListEntry(const QString &Entry);
