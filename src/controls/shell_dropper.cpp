// Qt hands a drag to the deepest widget under the mouse that accepts drops;
// an application-wide event filter lets the dropper claim drags on any child
// of a registered widget (a line edit in a registered panel, for example),
// as the panel is the target the user sees.
#include "controls/shell_dropper.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>
#include <QWidget>

TShellDropper::TShellDropper(QObject *Owner) : QObject(Owner) {
  if (qApp != nullptr)
    qApp->installEventFilter(this);
}

TShellDropper::~TShellDropper() {
  // The widgets outlive a dropper that goes first: they get back what they
  // took before.
  for (TDropControl &item : FControls)
    if (item.Control)
      item.Control->setAcceptDrops(item.HadAcceptDrops);
}

const TShellDropper::TDropControl *TShellDropper::Find(const QWidget *Control) const {
  for (const TDropControl &item : FControls)
    if (item.Control == Control)
      return &item;
  return nullptr;
}

void TShellDropper::AddControl(QWidget *Control) {
  if (Control == nullptr || Find(Control) != nullptr)
    return;
  FControls.push_back({Control, Control->acceptDrops()});
  Control->setAcceptDrops(true);
  connect(Control, &QObject::destroyed, this, [this, Control] {
    std::erase_if(FControls, [](const TDropControl &item) { return item.Control.isNull(); });
    if (FControl == Control)
      FControl = nullptr;
  });
}

bool TShellDropper::IsControlEnabled(const QWidget *Control) const {
  return Find(Control) != nullptr;
}

QWidget *TShellDropper::TargetFor(QWidget *Widget) const {
  for (QWidget *w = Widget; w != nullptr; w = w->parentWidget()) {
    if (IsControlEnabled(w))
      return w->isEnabled() ? w : nullptr;
    if (w->isWindow())
      break;
  }
  return nullptr;
}

bool TShellDropper::ReadDropData(const QMimeData *Data, TDropSource &Source, QStringList &Files,
                                 QString &URL) {
  Files.clear();
  URL.clear();
  if (Data == nullptr)
    return false;
  QString link;
  for (const QUrl &url : Data->urls()) {
    if (url.isLocalFile()) {
      QString path = QDir::cleanPath(url.toLocalFile());
      if (!path.isEmpty())
        Files.append(path);
    } else if (link.isEmpty() && url.isValid() && !url.scheme().isEmpty()) {
      link = url.toString();
    }
  }
  // Browsers also offer their link as UTF-16 "address\ntitle".
  static const QString mozUrl = QStringLiteral("text/x-moz-url");
  if (link.isEmpty() && Data->hasFormat(mozUrl)) {
    const QByteArray raw = Data->data(mozUrl);
    const QString text =
        QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    link = text.section(u'\n', 0, 0).trimmed();
  }
  if (!Files.isEmpty()) {
    Source = dsShell;
    return true;
  }
  if (!link.isEmpty()) {
    Source = dsURL;
    URL = link;
    return true;
  }
  return false;
}

TFileTypeSet TShellDropper::FileTypesOf(const QString &Path) {
  TFileTypeSet types;
  const QFileInfo info(Path);
  if (!info.exists())
    return types;
  if (info.isDir()) {
    types.insert(ftDirectory);
    const QString clean = QDir::cleanPath(info.absoluteFilePath());
    const QStorageInfo storage(clean);
    if (storage.isValid() && QDir::cleanPath(storage.rootPath()) == clean)
      types.insert(ftVolume);
  } else if (info.isFile()) {
    types.insert(ftFile);
  }
  return types;
}

void TShellDropper::FillRecord(QWidget *Receiver, const QDropEvent *Event) {
  const QPoint local = Event->position().toPoint();
  FDropRec.Pt = (FControl && Receiver != FControl.data() && FControl->isAncestorOf(Receiver))
                    ? Receiver->mapTo(FControl.data(), local)
                    : local;
  const Qt::MouseButtons buttons = Event->buttons();
  FDropRec.Button = (buttons & Qt::RightButton)    ? Qt::RightButton
                    : (buttons & Qt::MiddleButton) ? Qt::MiddleButton
                                                   : Qt::LeftButton;
  FDropRec.Shift = Event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

Qt::DropAction TShellDropper::Effect() const {
  if (!FAccepted)
    return Qt::IgnoreAction;
  if (FDropRec.DropSource == dsURL)
    return Qt::LinkAction;
  switch (DragCursor) {
  case dgMove:
    return Qt::MoveAction;
  case dgLink:
    return Qt::LinkAction;
  case dgCopy:
    break;
  }
  return Qt::CopyAction;
}

void TShellDropper::ApplyEffect(QDropEvent *Event) const {
  const Qt::DropAction action = Effect();
  if (action == Qt::IgnoreAction) {
    Event->ignore();
    return;
  }
  if (Event->possibleActions() & action)
    Event->setDropAction(action);
  else
    Event->setDropAction(Event->proposedAction());
  Event->accept();
}

void TShellDropper::ClearData() {
  FDropRec.Files.clear();
  FDropRec.URL.clear();
  FDropRec.FileTypes.clear();
}

void TShellDropper::ResolveLeave() {
  if (!FPendingLeave)
    return;
  FPendingLeave = false;
  QWidget *target = FControl.data();
  if (target != nullptr && FAccepted && !FDropped) {
    // Qt reports Escape and leaving alike; the mouse still over the target
    // means the drag was cancelled there.
    const bool stillOver = target->rect().contains(target->mapFromGlobal(QCursor::pos()));
    if (stillOver && OnCancelDrag)
      OnCancelDrag(target);
    else if (!stillOver && OnDragLeave)
      OnDragLeave(target);
  }
  FControl = nullptr;
  ClearData();
}

bool TShellDropper::eventFilter(QObject *Watched, QEvent *Event) {
  const QEvent::Type type = Event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::DragLeave &&
      type != QEvent::Drop)
    return false;
  auto *receiver = qobject_cast<QWidget *>(Watched);
  if (receiver == nullptr)
    return false;

  if (type == QEvent::DragEnter) {
    QWidget *target = TargetFor(receiver);
    if (target == nullptr)
      return false;
    auto *enter = static_cast<QDragEnterEvent *>(Event);
    TDropSource source = dsShell;
    QStringList files;
    QString url;
    // Data of another kind (a tab dragged within its bar, text) stays the
    // business of the widget under the mouse.
    if (!ReadDropData(enter->mimeData(), source, files, url))
      return false;
    if (FPendingLeave && FControl == target) {
      // Only moved between the target and one of its children.
      FPendingLeave = false;
      ApplyEffect(enter);
      return true;
    }
    ResolveLeave();
    FDropped = false;
    FControl = target;
    FAccepted = true;
    FDropRec.DropSource = source;
    FDropRec.Files = files;
    FDropRec.URL = url;
    if (OnDragEnter) {
      FDropRec.FileTypes.clear();
      for (const QString &file : FDropRec.Files)
        FDropRec.FileTypes.push_back(FileTypesOf(file));
      FillRecord(receiver, enter);
      bool accept = FAccepted;
      OnDragEnter(target, FDropRec, accept);
      FAccepted = accept;
    }
    ApplyEffect(enter);
    return true;
  }

  if (!FControl || TargetFor(receiver) != FControl)
    return false;
  QWidget *target = FControl.data();

  if (type == QEvent::DragMove) {
    auto *move = static_cast<QDragMoveEvent *>(Event);
    if (OnDragOver) {
      FillRecord(receiver, move);
      bool accept = FAccepted;
      OnDragOver(target, FDropRec, accept);
      FAccepted = accept;
    }
    ApplyEffect(move);
    return true;
  }

  if (type == QEvent::DragLeave) {
    // Qt also reports a move from a child of the target onto the target (or
    // back) as a leave followed at once by an enter; the leave is decided
    // once the events of this move are delivered.
    FPendingLeave = true;
    QMetaObject::invokeMethod(this, &TShellDropper::ResolveLeave, Qt::QueuedConnection);
    return true;
  }

  auto *drop = static_cast<QDropEvent *>(Event);
  FDropped = true;
  if (FAccepted) {
    ReadDropData(drop->mimeData(), FDropRec.DropSource, FDropRec.Files, FDropRec.URL);
    FDropRec.FileTypes.clear();
    for (const QString &file : FDropRec.Files)
      FDropRec.FileTypes.push_back(FileTypesOf(file));
    FillRecord(receiver, drop);
    if (OnDrop)
      OnDrop(target, FDropRec);
  }
  ApplyEffect(drop);
  FControl = nullptr;
  ClearData();
  return true;
}
