// The FileManager1 call; a short time-out keeps a hanging bus from freezing
// the window that asked.
#include "platform/file_manager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>

namespace platform {

bool ShowItemInFileManager(const QString &FileUri) {
  return ShowItemInFileManager(FileUri, QDBusConnection::sessionBus());
}

bool ShowItemInFileManager(const QString &FileUri, const QDBusConnection &Bus) {
  QDBusConnection bus = Bus;
  if (!bus.isConnected())
    return false;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"),
      QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  call << QStringList{FileUri} << QString();
  const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace platform
