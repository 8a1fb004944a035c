// The toolkit's X11 source of the main loop reads the connection's events
// from its reader thread and ends the process when it finds the connection
// broken. Its dispatch is taken over: before each one, the connection's
// socket is asked whether the server has closed its side (POLLRDHUP, and
// the hang-up and error the system always reports), and the toolkit whether
// it found the connection broken. The socket says so as soon as the server
// has gone, before the toolkit's reader can have read that end, so the
// toolkit's source leaves the loop without ever running again once the
// server is gone; while the server is there, the toolkit's own dispatch runs
// as before.
//
// The toolkit's X11 source is the one source of the main context whose
// functions lie inside the event dispatcher object itself (the toolkit's
// own sources use functions of the library); sources are looked up by
// their numbers, which the main context gives out in turn.
#include "platform/display_connection.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <glib.h>
#include <poll.h>

namespace platform {

namespace {

// The highest source number looked at for the toolkit's source, which is
// made with the application object, among the first sources of the loop.
constexpr guint kSourceNumbersLooked = 4096;
// The dispatcher object is small; its table of source functions lies near
// its start.
constexpr quintptr kDispatcherBytes = 512;

GSource *FindToolkitDisplaySource(GMainContext *Context) {
  QAbstractEventDispatcher *dispatcher = QCoreApplication::eventDispatcher();
  if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib"))
    return nullptr;
  const auto first = reinterpret_cast<quintptr>(dispatcher);
  for (guint id = 1; id <= kSourceNumbersLooked; ++id) {
    GSource *source = g_main_context_find_source_by_id(Context, id);
    if (!source || !source->source_funcs)
      continue;
    const auto funcs = reinterpret_cast<quintptr>(source->source_funcs);
    if (funcs >= first && funcs < first + kDispatcherBytes)
      return source;
  }
  return nullptr;
}

// Whether the server has closed its side of the connection Fd.
bool ServerGone(int Fd) {
  pollfd p{Fd, POLLRDHUP, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL));
}

} // namespace

struct TDisplayConnectionWatch::TState {
  GSource *Toolkit = nullptr;
  gboolean (*ToolkitDispatch)(GSource *, GSourceFunc, gpointer) = nullptr;
  int Fd = -1;
  std::function<bool()> Broken;
  std::function<void()> Lost;

  // The one watch of the process (the main thread's loop has one toolkit
  // source).
  static TState *&Current() {
    static TState *current = nullptr;
    return current;
  }

  static gboolean Dispatch(GSource *Source, GSourceFunc Callback, gpointer Data) {
    TState *state = Current();
    if (!state || Source != state->Toolkit)
      return G_SOURCE_REMOVE;
    if (!ServerGone(state->Fd) && !(state->Broken && state->Broken()))
      return state->ToolkitDispatch(Source, Callback, Data);
    // The toolkit never looks at the connection again.
    state->Toolkit = nullptr;
    g_source_destroy(Source);
    g_source_unref(Source);
    if (const std::function<void()> lost = std::move(state->Lost))
      lost();
    return G_SOURCE_REMOVE;
  }
};

TDisplayConnectionWatch::TDisplayConnectionWatch(int Fd, std::function<bool()> Broken,
                                                 std::function<void()> Lost)
    : FState(std::make_unique<TState>()) {
  const QCoreApplication *app = QCoreApplication::instance();
  if (Fd < 0 || !app || QThread::currentThread() != app->thread() || TState::Current())
    return;
  GSource *toolkit = FindToolkitDisplaySource(g_main_context_default());
  if (!toolkit || !toolkit->source_funcs->dispatch)
    return;
  FState->Toolkit = g_source_ref(toolkit);
  FState->Fd = Fd;
  FState->Broken = std::move(Broken);
  FState->Lost = std::move(Lost);
  FState->ToolkitDispatch = toolkit->source_funcs->dispatch;
  // The table is the dispatcher's own (not constant) object.
  const_cast<GSourceFuncs *>(toolkit->source_funcs)->dispatch = &TState::Dispatch;
  TState::Current() = FState.get();
}

TDisplayConnectionWatch::~TDisplayConnectionWatch() {
  if (TState::Current() == FState.get())
    TState::Current() = nullptr;
  if (FState->Toolkit) {
    const_cast<GSourceFuncs *>(FState->Toolkit->source_funcs)->dispatch = FState->ToolkitDispatch;
    g_source_unref(FState->Toolkit);
  }
}

bool TDisplayConnectionWatch::Watching() const {
  return FState->Toolkit != nullptr;
}

} // namespace platform
