// Drops on registered widgets: files, folders and a link read from the
// drag's data, the target found from a child, widgets that take nothing,
// and leave versus cancel.
#include "controls/shell_dropper.h"
#include "support/qstring_print.h"
#include "support/temp_tree.h"

#include <QApplication>
#include <QCursor>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Plays whole drags against a dropper by sending Qt drag events to widgets and logging which
// handlers run. The window holds a registered panel with a line edit inside it, and a second
// widget that is not registered. Handlers append to the event and sender lists and keep the last
// drop record, which the tests compare with what was dragged. Each test gets a new dropper and
// empty lists.
class ShellDropperTest : public ::testing::Test {
protected:
  void SetUp() override {
    window.resize(300, 200);
    panel = new QWidget(&window);
    panel->setGeometry(10, 10, 200, 100);
    child = new QLineEdit(panel);
    // The offset matters: a drop at (5, 6) in the child must be reported as (25, 36) in the panel.
    child->setGeometry(20, 30, 100, 25);
    other = new QWidget(&window);
    other->setGeometry(10, 120, 200, 60);
    dropper.AddControl(panel);
    // Leaves the accept flag as the dropper passed it, so a drag is refused here only by the
    // dropper's own rules.
    dropper.OnDragEnter = [this](QWidget *Sender, const TDropRec &, bool &) {
      events << "enter";
      senders << Sender;
    };
    dropper.OnDrop = [this](QWidget *Sender, const TDropRec &Rec) {
      events << "drop";
      senders << Sender;
      dropped = Rec;
    };
    dropper.OnDragLeave = [this](QWidget *) { events << "leave"; };
    dropper.OnCancelDrag = [this](QWidget *) { events << "cancel"; };
    window.show();
  }

  // Drags the data onto the widget at the point and drops it there; the
  // answer is the action the drop was given (IgnoreAction when refused).
  Qt::DropAction DragAndDrop(QWidget *Target, const QList<QUrl> &Urls, QPoint At = {5, 5},
                             Qt::DropActions Actions = Qt::CopyAction | Qt::MoveAction |
                                                       Qt::LinkAction) {
    // One data object serves all three events, which only point to it, so it must outlive them.
    QMimeData data;
    data.setUrls(Urls);
    QDragEnterEvent enter(At, Actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Target, &enter);
    // Qt sends no move or drop to a target that refused the enter, so the sequence stops here as
    // well.
    if (!enter.isAccepted())
      return Qt::IgnoreAction;
    QDragMoveEvent move(At, Actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Target, &move);
    QDropEvent drop(At, Actions, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
  }

  // Members are destroyed in reverse order: the dropper goes before the window, while the
  // registered panel still exists.
  TempTree tree;
  QWidget window;
  QWidget *panel = nullptr;
  QLineEdit *child = nullptr;
  QWidget *other = nullptr;
  TShellDropper dropper;
  QStringList events;
  QList<QWidget *> senders;
  std::optional<TDropRec> dropped;
};

TEST_F(ShellDropperTest, FilesAndAFolderDroppedOnAChildGoToThePanel) {
  const QString first = tree.file("a.txt", "a");
  const QString second = tree.file("b c.txt", "b");
  const QString folder = tree.folder("folder");
  const Qt::DropAction action =
      DragAndDrop(child,
                  {QUrl::fromLocalFile(first), QUrl::fromLocalFile(second),
                   QUrl::fromLocalFile(folder), QUrl("https://example.org/page")},
                  QPoint(5, 6));
  EXPECT_EQ(Qt::CopyAction, action);
  EXPECT_EQ((QStringList{"enter", "drop"}), events);
  // The child received the events, but the handlers are given the registered ancestor.
  EXPECT_EQ((QList<QWidget *>{panel, panel}), senders);
  ASSERT_TRUE(dropped.has_value());
  EXPECT_EQ(dsShell, dropped->DropSource);
  // Local files win over the link, as a file manager's drop would.
  EXPECT_EQ((QStringList{first, second, folder}), dropped->Files);
  // One set of types per file, in the same order as the file list.
  EXPECT_EQ((TFileTypes{{ftFile}, {ftFile}, {ftDirectory}}), dropped->FileTypes);
  EXPECT_EQ("", dropped->URL);
  EXPECT_EQ(QPoint(25, 36), dropped->Pt);
  EXPECT_EQ(Qt::LeftButton, dropped->Button);
  EXPECT_EQ(Qt::ShiftModifier, dropped->Shift);
  // A line edit takes drops itself and would insert the text; this shows that the drop did not get
  // through to it.
  EXPECT_FALSE(child->text().contains("a.txt"));
}

TEST_F(ShellDropperTest, ALinkIsALinkDrop) {
  // Applies to files only: the link below is still dropped as a link, while the file after it is
  // moved.
  dropper.DragCursor = dgMove;
  EXPECT_EQ(Qt::LinkAction, DragAndDrop(panel, {QUrl("https://example.org/x?y=1")}));
  ASSERT_TRUE(dropped.has_value());
  EXPECT_EQ(dsURL, dropped->DropSource);
  EXPECT_TRUE(dropped->Files.isEmpty());
  EXPECT_EQ("https://example.org/x?y=1", dropped->URL);

  // Files follow the drag cursor.
  dropped.reset();
  EXPECT_EQ(Qt::MoveAction, DragAndDrop(panel, {QUrl::fromLocalFile(tree.file("f"))}));
  ASSERT_TRUE(dropped.has_value());
  EXPECT_EQ(dsShell, dropped->DropSource);
}

TEST_F(ShellDropperTest, UnregisteredDisabledOrEmptyTakeNothing) {
  const QList<QUrl> file{QUrl::fromLocalFile(tree.file("f"))};
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(other, file));
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(panel, {}));

  // Disabling the panel disables its child too, and the drag on the child must not find another
  // taker.
  panel->setEnabled(false);
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(child, file));
  // None of the refusals so far reached a handler.
  EXPECT_TRUE(events.isEmpty());

  // A handler may refuse the drag.
  panel->setEnabled(true);
  // Replaces the fixture's handler, so this enter is not logged; the missing drop record is the
  // evidence.
  dropper.OnDragEnter = [](QWidget *, const TDropRec &, bool &Accept) { Accept = false; };
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(panel, file));
  EXPECT_FALSE(dropped.has_value());
}

TEST_F(ShellDropperTest, LeavingAndCancellingAreTold) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(tree.file("f"))});
  for (const bool inside : {false, true}) {
    events.clear();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &enter);
    ASSERT_TRUE(enter.isAccepted());
    // The cursor's place decides the outcome: (50, 50) is within the panel, so the drag counts as
    // cancelled, while (290, 190) is in the window but beyond the panel's edges at 210 and 110, so
    // it counts as left.
    QCursor::setPos(inside ? panel->mapToGlobal(QPoint(50, 50))
                           : window.mapToGlobal(QPoint(290, 190)));
    QDragLeaveEvent leave;
    QApplication::sendEvent(panel, &leave);
    // The verdict on a leave comes only when events are processed, which gives an enter on a child
    // time to arrive first.
    QCoreApplication::processEvents();
    EXPECT_EQ((QStringList{"enter", inside ? "cancel" : "leave"}), events);
  }

  // Moving from the panel onto its child is no leave.
  events.clear();
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &enter);
  QDragLeaveEvent leave;
  QApplication::sendEvent(panel, &leave);
  QDragEnterEvent enterChild(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(child, &enterChild);
  EXPECT_TRUE(enterChild.isAccepted());
  // Gives a pending leave its chance to fire; nothing may be logged, and the enter on the child is
  // not reported a second time either.
  QCoreApplication::processEvents();
  QDropEvent drop(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(child, &drop);
  EXPECT_EQ((QStringList{"enter", "drop"}), events);
}

// A widget inside a registered one keeps drags of other data, such as a
// tab dragged within its own bar.
class OwnDragWidget : public QWidget {
public:
  using QWidget::QWidget;
  int Entered = 0;

protected:
  // Accepts only its own format and counts those drags; anything else is left unaccepted.
  void dragEnterEvent(QDragEnterEvent *Event) override {
    if (Event->mimeData()->hasFormat("application/x-kovra-test")) {
      ++Entered;
      Event->acceptProposedAction();
    }
  }
};

TEST_F(ShellDropperTest, OtherDataStaysWithTheWidgetUnderTheMouse) {
  auto *inner = new OwnDragWidget(panel);
  inner->setAcceptDrops(true);
  QMimeData data;
  data.setData("application/x-kovra-test", "tab");
  QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(inner, &enter);
  EXPECT_TRUE(enter.isAccepted());
  EXPECT_EQ(1, inner->Entered);
  // The dropper let the event pass to the inner widget without calling a handler.
  EXPECT_TRUE(events.isEmpty());

  // Files dropped on it go to the registered panel.
  EXPECT_EQ(Qt::CopyAction, DragAndDrop(inner, {QUrl::fromLocalFile(tree.file("f"))}));
  EXPECT_EQ(1, inner->Entered);
  EXPECT_EQ((QStringList{"enter", "drop"}), events);
}

TEST_F(ShellDropperTest, FileTypesOfPaths) {
  // The root is a folder and a volume at once, which is why the result is a set; a missing path
  // gives an empty one.
  EXPECT_EQ((TFileTypeSet{ftDirectory, ftVolume}), TShellDropper::FileTypesOf("/"));
  EXPECT_EQ((TFileTypeSet{ftDirectory}), TShellDropper::FileTypesOf(tree.folder("d")));
  EXPECT_EQ((TFileTypeSet{ftFile}), TShellDropper::FileTypesOf(tree.file("f")));
  EXPECT_EQ(TFileTypeSet{}, TShellDropper::FileTypesOf(tree.path("missing")));
  // A device is neither a file nor a folder.
  EXPECT_EQ(TFileTypeSet{}, TShellDropper::FileTypesOf("/dev/null"));
}

TEST_F(ShellDropperTest, BrowserLinkFormat) {
  QMimeData data;
  // The format holds the address, a line break and the title as UTF-16, hence two bytes for each
  // unit of the string. Only the first line may end up in the URL.
  const QString text = QStringLiteral("https://example.org/\nExample");
  data.setData("text/x-moz-url",
               QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
  TDropSource source = dsShell;
  QStringList files;
  QString url;
  EXPECT_TRUE(TShellDropper::ReadDropData(&data, source, files, url));
  EXPECT_EQ(dsURL, source);
  EXPECT_EQ("https://example.org/", url);
  QMimeData empty;
  EXPECT_FALSE(TShellDropper::ReadDropData(&empty, source, files, url));
}

TEST_F(ShellDropperTest, DestroyedControlsLeaveTheList) {
  auto *extra = new QWidget(&window);
  dropper.AddControl(extra);
  EXPECT_TRUE(dropper.IsControlEnabled(extra));
  // The dropper must drop its entry when the widget dies; the lookup after it then works on a list
  // without a dangling pointer.
  delete extra;
  EXPECT_EQ(nullptr, dropper.TargetFor(other));
}

TEST_F(ShellDropperTest, WidgetsOutlivingTheDropperGetTheirOwnDropSettingBack) {
  // One widget refused drops before and one took them. Registering turns dropping on for both, and
  // the end of the inner scope must give each its own setting back instead of turning both off.
  auto *taking = new QWidget(&window);
  taking->setAcceptDrops(true);
  {
    TShellDropper second;
    second.AddControl(other);
    second.AddControl(taking);
    EXPECT_TRUE(other->acceptDrops());
  }
  EXPECT_FALSE(other->acceptDrops());
  EXPECT_TRUE(taking->acceptDrops());
  // The fixture's dropper is still alive but was not told of this widget, so nothing takes the
  // file.
  EXPECT_EQ(Qt::IgnoreAction, DragAndDrop(other, {QUrl::fromLocalFile(tree.file("f"))}));
}

} // namespace
