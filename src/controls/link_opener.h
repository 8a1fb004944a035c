// What a click on a label's link may open: web pages, mail addresses and
// existing local folders and files, always through the desktop opener,
// never by running anything. A program or launcher file opens the folder
// that holds it instead.
#pragma once

#include <QString>
#include <QUrl>

// The address the desktop is asked to open for a link target, or an empty
// URL when the target is not allowed (unknown scheme, relative or missing
// path).
QUrl SafeLinkUrl(const QString &Target);
// Opens SafeLinkUrl(Target) on the desktop; false when nothing was opened.
bool OpenLinkTarget(const QString &Target);
