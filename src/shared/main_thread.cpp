/*
 * Compares the calling thread with the application object's thread, and lets that answer choose
 * between a direct call and a queued one.
 */
#include "shared/main_thread.h"

#include <QCoreApplication>
#include <QThread>

bool IsMainThread() {
  const QCoreApplication *app = QCoreApplication::instance();
  return app != nullptr && QThread::currentThread() == app->thread();
}

void RunOnMainThread(std::function<void()> Work) {
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || IsMainThread())
    Work();
  else
    QMetaObject::invokeMethod(app, std::move(Work), Qt::QueuedConnection);
}
