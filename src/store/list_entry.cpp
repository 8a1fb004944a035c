// Marked list entries (see list_entry.h).
#include "store/list_entry.h"

namespace {

const QLatin1StringView kMarker("{raw}");

// Bytes a plain list line keeps: valid UTF-8 without "\", control
// characters or blanks at its ends, and not beginning with the marker.
bool PlainLineKeeps(const QByteArray &Name) {
  if (Name.isEmpty())
    return true;
  if (Name.startsWith(QByteArray(kMarker.data(), kMarker.size())))
    return false;
  if (QChar::isSpace(uchar(Name.front())) || QChar::isSpace(uchar(Name.back())))
    return false;
  for (char c : Name)
    if (c == '\\' || uchar(c) < 0x20 || c == 0x7F)
      return false;
  return QString::fromUtf8(Name).toUtf8() == Name;
}

} // namespace

QString ListEntryForRawName(const QByteArray &RawName) {
  if (PlainLineKeeps(RawName))
    return QString::fromUtf8(RawName);
  return kMarker + QString::fromLatin1(RawName.toPercentEncoding("/"));
}

bool IsRawListEntry(const QString &Entry) {
  return Entry.startsWith(kMarker);
}

std::optional<QByteArray> RawNameOfListEntry(const QString &Entry) {
  if (!IsRawListEntry(Entry))
    return std::nullopt;
  return QByteArray::fromPercentEncoding(Entry.mid(kMarker.size()).toLatin1());
}
