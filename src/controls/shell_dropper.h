// Lets chosen widgets take files, folders and links dragged from the file
// manager, a browser or any other program: it works out which registered
// widget is under the mouse (a drop on a child goes to its nearest
// registered ancestor), reads the dropped data into one record and hands it
// to the owner's handlers.
//
// Files and folders come from the URL list of the drag (local files only);
// a drag that carries no local file but a web link is a link drop. Virtual
// files (contents a program offers without a file, such as a mail
// attachment) have no common form on Linux desktops and are not supported:
// such drags carry no URL list and are not accepted.
#pragma once

#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <set>
#include <vector>

class QWidget;
class QDropEvent;

enum TDropSource { dsShell, dsURL };
enum TDragCursor { dgCopy, dgMove, dgLink };
enum TFileType { ftFile, ftDirectory, ftVolume, ftTemporary };
using TFileTypeSet = std::set<TFileType>;
using TFileTypes = std::vector<TFileTypeSet>;

struct TDropRec {
  TDropSource DropSource = dsShell;
  // In client coordinates of the target widget.
  QPoint Pt;
  Qt::MouseButton Button = Qt::LeftButton;
  Qt::KeyboardModifiers Shift;
  QString URL;
  QStringList Files;
  TFileTypes FileTypes;
};

class TShellDropper : public QObject {
  Q_OBJECT
public:
  explicit TShellDropper(QObject *Owner = nullptr);
  ~TShellDropper() override;

  // Registers a widget as a drop target for the dropper's lifetime; a
  // destroyed widget leaves the list by itself.
  void AddControl(QWidget *Control);
  bool IsControlEnabled(const QWidget *Control) const;
  // The registered widget that takes a drop on Widget: the widget itself or
  // its nearest registered ancestor; null when there is none or it is
  // disabled.
  QWidget *TargetFor(QWidget *Widget) const;

  TDragCursor DragCursor = dgCopy;

  // In every handler the sender is the target widget.
  std::function<void(QWidget *Sender, const TDropRec &DropRec, bool &Accept)> OnDragEnter;
  std::function<void(QWidget *Sender, const TDropRec &DropRec, bool &Accept)> OnDragOver;
  std::function<void(QWidget *Sender)> OnDragLeave;
  // The drag ended (Escape) while the mouse was still over the target.
  std::function<void(QWidget *Sender)> OnCancelDrag;
  std::function<void(QWidget *Sender, const TDropRec &DropRec)> OnDrop;

  // Reads what a drag offers: local files and folders, else one link. False
  // when it offers neither.
  static bool ReadDropData(const QMimeData *Data, TDropSource &Source, QStringList &Files,
                           QString &URL);
  // The types of one dropped path: ftDirectory, ftFile (regular files
  // only), ftVolume for a mount point; none when it cannot be read.
  static TFileTypeSet FileTypesOf(const QString &Path);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  struct TDropControl {
    QPointer<QWidget> Control;
    bool HadAcceptDrops = false;
  };

  const TDropControl *Find(const QWidget *Control) const;
  void FillRecord(QWidget *Receiver, const QDropEvent *Event);
  Qt::DropAction Effect() const;
  void ApplyEffect(QDropEvent *Event) const;
  void ClearData();
  void ResolveLeave();

  std::vector<TDropControl> FControls;
  QPointer<QWidget> FControl;
  bool FAccepted = false;
  bool FDropped = false;
  bool FPendingLeave = false;
  TDropRec FDropRec;
};
