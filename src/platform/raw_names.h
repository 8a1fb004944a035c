// File names travel through the programs as the bytes the kernel stores, and
// this is the one conversion between a path's text and those bytes. Where a
// name must become a QString (planned actions, logs, the preview) it is
// decoded without loss: valid UTF-8 decodes as usual, and every byte of an
// invalid sequence becomes the lone surrogate U+DC80..U+DCFF, which no valid
// UTF-8 name can contain. Turning such a text back into a path gives the
// original bytes, so a name that is not UTF-8 is copied, compared and deleted
// under its own name instead of a lossy "?" form (which QFile::encodeName
// would make of it).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of a raw name (lossless, see above).
QString RawNameToString(QByteArrayView Bytes);
// Whether the raw name is valid UTF-8 throughout: its text's UTF-8 is then
// the name's own bytes.
bool IsValidUtf8Name(QByteArrayView Bytes);
// The raw name of a text made by RawNameToString (or of any other text,
// which is encoded as UTF-8).
QByteArray StringToRawName(const QString &Name);
