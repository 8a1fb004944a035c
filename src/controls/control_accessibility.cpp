// The links of a label and the tabs of the tab bar are painted, not
// widgets, so they get interfaces of their own (a combo box gets one of its
// own for its name): children of the control's
// interface, made when first asked for and dropped when the control's
// content changes (a new caption, fewer tabs), as Qt does for the cells of
// its views.
#include "controls/control_accessibility.h"

#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "controls/kv_tabs.h"
#include "controls/text_fader.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <functional>
#include <vector>

namespace {

// Describes the program's own controls and its combo boxes to screen readers through Qt's
// accessibility framework. InstallControlAccessibility registers ControlInterface, which picks an
// interface by class name when Qt asks for one, and the interfaces read their control anew on each
// call. Links and tabs are not widgets, so the interfaces of the label and the tab bar make
// children on demand and keep them in a TPartInterfaces; such a child knows just its control and
// its index. Changes go out through NotifyAccessible, first to the observer and then to Qt.
bool &Installed() {
  static bool installed = false;
  return installed;
}

// The interfaces of a control's painted parts, by index. Registered with Qt,
// which hands out their ids; deleted with the control's interface.
class TPartInterfaces {
public:
  TPartInterfaces() = default;
  // Two copies would hold the same ids, and the second Clear would delete interfaces that are
  // already gone.
  TPartInterfaces(const TPartInterfaces &) = delete;
  TPartInterfaces &operator=(const TPartInterfaces &) = delete;
  ~TPartInterfaces() { Clear(); }

  // The id 0 marks a part nobody has asked for yet, so there is nothing to delete for it.
  void Clear() {
    for (const QAccessible::Id id : FIds)
      if (id != 0)
        QAccessible::deleteAccessibleInterface(id);
    FIds.clear();
  }
  // Drops the parts from Count on.
  void Trim(int Count) {
    // Parts go from the end, so those that stay keep their index: with five slots and a Count of
    // 3, slots 4 and 3 are dropped.
    while (int(FIds.size()) > Count) {
      if (FIds.back() != 0)
        QAccessible::deleteAccessibleInterface(FIds.back());
      FIds.pop_back();
    }
  }
  // Returns the part at Index, made by Make at the first request and the same object on later
  // ones. Count is the control's present number of parts: surplus slots are dropped even when
  // Index is out of range. On an empty list, Index 1 of Count 3 makes three slots and fills just
  // the middle one; Index 3 gives null.
  QAccessibleInterface *Get(int Index, int Count,
                            const std::function<QAccessibleInterface *()> &Make) {
    Trim(Count);
    if (Index < 0 || Index >= Count)
      return nullptr;
    if (int(FIds.size()) < Count)
      FIds.resize(std::size_t(Count), 0);
    QAccessible::Id &id = FIds[std::size_t(Index)];
    // Registering hands the new interface to Qt, which owns it from then on; it must be removed by
    // its id, not with delete.
    if (id == 0)
      id = QAccessible::registerAccessibleInterface(Make());
    return QAccessible::accessibleInterface(id);
  }
  // Finds a part by its pointer among those made so far; a part that was not asked for yet, or was
  // dropped, gives -1.
  int IndexOf(const QAccessibleInterface *Part) const {
    for (std::size_t i = 0; i < FIds.size(); ++i)
      if (FIds[i] != 0 && QAccessible::accessibleInterface(FIds[i]) == Part)
        return int(i);
    return -1;
  }

private:
  // One slot for each part index, 0 while that part has no interface.
  std::vector<QAccessible::Id> FIds;
};

// A painted part of a control: no object of its own, reached through its
// control's interface.
class TPartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  TPartAccessible(QWidget *Owner, int Index) : FOwner(Owner), FIndex(Index) {}

  // Without an object Qt cannot find this interface by itself, which is why parts are registered
  // by id in TPartInterfaces.
  QObject *object() const override { return nullptr; }
  QWindow *window() const override {
    const QAccessibleInterface *owner = parent();
    return owner ? owner->window() : nullptr;
  }
  // Asked of Qt on each call instead of being stored, so a destroyed control gives null and not a
  // dangling pointer.
  QAccessibleInterface *parent() const override {
    return FOwner ? QAccessible::queryAccessibleInterface(FOwner) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString &) override {}
  QRect rect() const override {
    // LocalRect reads the control without a check of its own, so validity has to be settled before
    // it is called.
    if (!isValid())
      return QRect();
    const QRect local = LocalRect();
    return QRect(FOwner->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    // isValid is the derived class's test, so a part whose index no longer exists counts as
    // invisible too.
    if (!isValid() || !FOwner->isVisible())
      state.invisible = true;
    if (!FOwner || !FOwner->isEnabled())
      state.disabled = true;
    return state;
  }
  // Qt reaches doAction through this cast. The static_cast matters: the action interface is the
  // second base, and a plain "this" turned into void* would point at the first.
  void *interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::ActionInterface)
      return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

protected:
  // The part's place in its control's coordinates.
  virtual QRect LocalRect() const = 0;

  // Becomes null when the control is destroyed; a reader may still hold the part at that moment.
  QPointer<QWidget> FOwner;
  int FIndex;
};

// ---------------------------------------------------------------- HTML label

class TLabelLinkAccessible : public TPartAccessible {
public:
  using TPartAccessible::TPartAccessible;

  // False once the control is gone or a new caption has fewer links. The other methods test this
  // before they use the index.
  bool isValid() const override { return Label() && FIndex < Label()->LinkCount(); }
  QAccessible::Role role() const override { return QAccessible::Link; }
  QString text(QAccessible::Text Type) const override {
    if (!isValid())
      return QString();
    if (Type == QAccessible::Name)
      return Label()->LinkText(FIndex);
    if (Type == QAccessible::Value)
      return Label()->LinkTarget(FIndex);
    return QString();
  }
  // The label widget holds the keyboard focus and remembers which link has it, so the link's focus
  // is read from the label's index.
  QAccessible::State state() const override {
    QAccessible::State state = TPartAccessible::state();
    state.linked = true;
    if (isValid()) {
      state.focusable = Label()->isEnabled();
      state.focused = Label()->FocusedLink() == FIndex;
    }
    return state;
  }
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::pressAction(),
            QAccessibleActionInterface::setFocusAction()};
  }
  void doAction(const QString &Name) override {
    if (!isValid() || !Label()->isEnabled())
      return;
    if (Name == QAccessibleActionInterface::pressAction()) {
      Label()->ActivateLink(FIndex);
    } else if (Name == QAccessibleActionInterface::setFocusAction()) {
      // A link cannot take the keyboard itself: the label gets the focus, and the link is then
      // marked within it.
      Label()->setFocus(Qt::OtherFocusReason);
      Label()->SetFocusedLink(FIndex);
    }
  }

protected:
  // The box around all lines of a wrapped link. Lines at (80,0) sized 40x16 and (0,16) sized 30x16
  // give (0,0) sized 120x32, which also covers words outside the link; childAt of the label
  // therefore tests the single lines.
  QRect LocalRect() const override {
    QRect box;
    for (const QRect &line : Label()->LinkBounds(FIndex))
      box |= line;
    return box;
  }

private:
  TKvHTMLLabel *Label() const { return static_cast<TKvHTMLLabel *>(FOwner.data()); }
};

// A label is read out by its own words. Qt would name a widget without an
// accessible name after a label whose buddy it is, or else after the title
// of the group box it lies in: the box's title is not the label's text.
QString OwnName(const QWidget &Widget, const QString &Text) {
  return Widget.accessibleName().isEmpty() ? Text : Widget.accessibleName();
}

class THtmlLabelAccessible : public QAccessibleWidget {
public:
  explicit THtmlLabelAccessible(TKvHTMLLabel *Label)
      : QAccessibleWidget(Label, QAccessible::StaticText) {}

  // A label that is one link as a whole plays the link's part itself and has no children;
  // otherwise it is plain text with its links below it.
  QAccessible::Role role() const override {
    return Label()->IsWholeLabelLink() ? QAccessible::Link : QAccessible::StaticText;
  }
  QString text(QAccessible::Text Type) const override {
    if (Type == QAccessible::Name)
      return OwnName(*Label(), Label()->PlainText());
    return QAccessibleWidget::text(Type);
  }
  QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
  relations(QAccessible::Relation Match) const override {
    // Qt's own relations are kept and the buddy is added to them, provided the caller's mask asks
    // for Labelled and the buddy has an interface.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related =
        QAccessibleWidget::relations(Match);
    // As a QLabel tells of its buddy.
    if ((Match & QAccessible::Labelled) && Label()->Buddy())
      if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(Label()->Buddy()))
        related.append({buddy, QAccessible::Labelled});
    return related;
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // With separate links the focus is told by the link that has it, so the label takes back the
    // focus Qt reports for the widget; otherwise two objects would seem focused.
    if (Label()->IsWholeLabelLink())
      state.linked = true;
    else
      state.focused = false;
    return state;
  }
  // A whole-label link gives 0 although the label may count a link, or the same link would be read
  // twice. child() passes this count on, so it then gives null as well.
  int childCount() const override { return Label()->IsWholeLabelLink() ? 0 : Label()->LinkCount(); }
  // Sync has to come first: without it, Get would return a link made for the former caption. The
  // lambda runs just when the slot is empty.
  QAccessibleInterface *child(int Index) const override {
    Sync();
    TKvHTMLLabel *label = Label();
    return FLinks.Get(Index, childCount(),
                      [label, Index] { return new TLabelLinkAccessible(label, Index); });
  }
  // After a caption change Sync empties the list, so a link of the old caption gives -1.
  int indexOfChild(const QAccessibleInterface *Child) const override {
    Sync();
    return FLinks.IndexOf(Child);
  }
  // Takes screen coordinates. Each line of a link is tested alone, so a point beside a wrapped
  // link does not hit it.
  QAccessibleInterface *childAt(int X, int Y) const override {
    const QPoint local = Label()->mapFromGlobal(QPoint(X, Y));
    for (int i = 0; i < childCount(); ++i)
      for (const QRect &line : Label()->LinkBounds(i))
        if (line.contains(local))
          return child(i);
    return nullptr;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    // Pressing is offered on the label just when it is a link as a whole; separate links offer it
    // themselves.
    if (Label()->IsWholeLabelLink() && Label()->isEnabled())
      names.prepend(QAccessibleActionInterface::pressAction());
    return names;
  }
  void doAction(const QString &Name) override {
    // A press on a whole-label link ends here even when the label is disabled, so it is not passed
    // on to Qt's widget actions. Such a label's link has index 0.
    if (Name == QAccessibleActionInterface::pressAction() && Label()->IsWholeLabelLink()) {
      if (Label()->isEnabled())
        Label()->ActivateLink(0);
      return;
    }
    QAccessibleWidget::doAction(Name);
  }

private:
  TKvHTMLLabel *Label() const { return static_cast<TKvHTMLLabel *>(widget()); }
  // A new caption makes new links.
  void Sync() const {
    // The generation is compared and not the number of links, since a new caption may have as many
    // links as the old one.
    if (FGeneration != Label()->LinksGeneration()) {
      FLinks.Clear();
      FGeneration = Label()->LinksGeneration();
    }
  }

  // Mutable because Qt asks for children through const methods, and these make or drop the links.
  mutable TPartInterfaces FLinks;
  mutable int FGeneration = -1;
};

// ---------------------------------------------------------------- tab bar

class TTabAccessible : public TPartAccessible {
public:
  using TPartAccessible::TPartAccessible;

  // A tab's interface may outlive its tab or the whole bar; both cases are caught here.
  bool isValid() const override { return Tabs() && FIndex < Tabs()->TabCount(); }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  QString text(QAccessible::Text Type) const override {
    if (!isValid())
      return QString();
    const TKvTabData *tab = Tabs()->GetTabData(FIndex);
    if (Type == QAccessible::Name)
      return Tabs()->TabCaptionText(FIndex).simplified();
    if (Type == QAccessible::Description) {
      // The subtitle is read out just when the bar shows subtitles; the hint follows on a line of
      // its own. With neither, the description is empty.
      QStringList parts;
      if (Tabs()->OptTabShowSubTitles && !tab->TabSubTitle.isEmpty())
        parts << tab->TabSubTitle;
      if (!tab->TabHint.isEmpty())
        parts << tab->TabHint;
      return parts.join(QLatin1Char('\n'));
    }
    return QString();
  }
  QAccessible::State state() const override {
    QAccessible::State state = TPartAccessible::state();
    if (!isValid())
      return state;
    state.selectable = true;
    state.selected = Tabs()->TabIndex() == FIndex;
    // A tab that is switched off is invisible; one that is switched on but not in view at the
    // moment is offscreen, so a reader can still offer it.
    if (!Tabs()->GetTabData(FIndex)->TabVisible)
      state.invisible = true;
    else if (!Tabs()->IsTabVisible(FIndex))
      state.offscreen = true;
    return state;
  }
  QStringList actionNames() const override { return {QAccessibleActionInterface::pressAction()}; }
  // Pressing a tab activates it, as a click on it does.
  void doAction(const QString &Name) override {
    // A disabled bar or a switched-off tab ignores the action, although actionNames still lists
    // it.
    if (Name == QAccessibleActionInterface::pressAction() && isValid() && Tabs()->isEnabled() &&
        Tabs()->GetTabData(FIndex)->TabVisible)
      Tabs()->SetTabIndex(FIndex);
  }

protected:
  QRect LocalRect() const override { return Tabs()->TabBounds(FIndex); }

private:
  TKvTabs *Tabs() const { return static_cast<TKvTabs *>(FOwner.data()); }
};

// The tab children are kept by index and need no generation check as the label's links do: a child
// reads its tab's data at each call, so a new caption shows by itself. When the bar shrinks from
// five tabs to three, the next child() drops the children 3 and 4.
class TTabBarAccessible : public QAccessibleWidget {
public:
  explicit TTabBarAccessible(TKvTabs *Tabs) : QAccessibleWidget(Tabs, QAccessible::PageTabList) {}

  int childCount() const override { return Tabs()->TabCount(); }
  QAccessibleInterface *child(int Index) const override {
    TKvTabs *tabs = Tabs();
    return FTabs.Get(Index, childCount(),
                     [tabs, Index] { return new TTabAccessible(tabs, Index); });
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    return FTabs.IndexOf(Child);
  }
  QAccessibleInterface *childAt(int X, int Y) const override {
    const QPoint local = Tabs()->mapFromGlobal(QPoint(X, Y));
    // GetTabAt takes the bar's own coordinates; a negative index means that no tab lies there.
    const int index = Tabs()->GetTabAt(local.x(), local.y());
    return index >= 0 ? child(index) : nullptr;
  }

private:
  TKvTabs *Tabs() const { return static_cast<TKvTabs *>(widget()); }

  mutable TPartInterfaces FTabs;
};

// ---------------------------------------------------------------- text fader

class TTextFaderAccessible : public QAccessibleWidget {
public:
  explicit TTextFaderAccessible(TTextFader *Fader)
      : QAccessibleWidget(Fader, QAccessible::StaticText) {}

  // The name is the text current at the moment of asking, with line breaks and runs of blanks made
  // single blanks.
  QString text(QAccessible::Text Type) const override {
    if (Type == QAccessible::Name)
      return OwnName(*widget(), static_cast<TTextFader *>(widget())->CurText().simplified());
    return QAccessibleWidget::text(Type);
  }
};

// ---------------------------------------------------------------- hover label

class THoverLabelAccessible : public QAccessibleWidget {
public:
  explicit THoverLabelAccessible(TKvLabel *Label) : QAccessibleWidget(Label, QAccessible::Link) {}

  QString text(QAccessible::Text Type) const override {
    if (Type == QAccessible::Name)
      return OwnName(*Label(), Label()->text());
    return QAccessibleWidget::text(Type);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }
  // Press comes before Qt's own actions and is left out while the label is disabled.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label()->isEnabled())
      names.prepend(QAccessibleActionInterface::pressAction());
    return names;
  }
  void doAction(const QString &Name) override {
    if (Name == QAccessibleActionInterface::pressAction())
      Label()->Activate();
    else
      QAccessibleWidget::doAction(Name);
  }

private:
  TKvLabel *Label() const { return static_cast<TKvLabel *>(widget()); }
};

// ---------------------------------------------------------------- combo box

// Qt names a combo box by its current text on Linux and leaves its label to
// the relations, which screen readers do not all follow: a reader then says
// "Manually" where the field is "Processing interval". This interface names
// it as every other field is named (its own accessible name, else its
// label's words) and keeps the choice as its value; only a combo box that
// nothing names is read by its choice. Its parts and actions are Qt's.
class TComboBoxAccessible : public QAccessibleWidget {
public:
  explicit TComboBoxAccessible(QComboBox *Box) : QAccessibleWidget(Box, QAccessible::ComboBox) {}

  QString text(QAccessible::Text Type) const override {
    if (Type == QAccessible::Value)
      return Choice();
    // Qt looks for an accessible name or a label first; the choice steps in just when that finds
    // nothing. Name and Value are then the same text.
    QString text = QAccessibleWidget::text(Type);
    if (Type == QAccessible::Name && text.isEmpty())
      text = Choice();
    return text;
  }
  // The list is child 0 and the edit of an editable box child 1. child() and indexOfChild() must
  // keep to the same numbering.
  int childCount() const override { return Box()->isEditable() ? 2 : 1; }
  QAccessibleInterface *child(int Index) const override {
    if (Index == 0)
      return QAccessible::queryAccessibleInterface(Box()->view());
    if (Index == 1 && Box()->isEditable())
      return QAccessible::queryAccessibleInterface(Box()->lineEdit());
    return nullptr;
  }
  int indexOfChild(const QAccessibleInterface *Child) const override {
    if (!Child)
      return -1;
    // Compared by object and not by interface pointer, as the children are widgets with interfaces
    // of their own.
    if (Child->object() == Box()->view())
      return 0;
    if (Box()->isEditable() && Child->object() == Box()->lineEdit())
      return 1;
    return -1;
  }
  // Only the edit is looked for: the list opens in a popup and is not part of the box's own area.
  QAccessibleInterface *childAt(int X, int Y) const override {
    if (Box()->isEditable() &&
        Box()->lineEdit()->rect().contains(Box()->lineEdit()->mapFromGlobal(QPoint(X, Y))))
      return child(1);
    return nullptr;
  }
  // The edit of an editable box has the keyboard while the box has the
  // focus.
  QAccessibleInterface *focusChild() const override {
    return Box()->isEditable() ? child(1) : nullptr;
  }
  QStringList actionNames() const override {
    return {QAccessibleActionInterface::showMenuAction(),
            QAccessibleActionInterface::pressAction()};
  }
  // Both actions do the same and act as a switch: an open list is closed, a closed one opened.
  void doAction(const QString &Name) override {
    if (Name != QAccessibleActionInterface::showMenuAction() &&
        Name != QAccessibleActionInterface::pressAction())
      return;
    if (Box()->view()->isVisible())
      Box()->hidePopup();
    else
      Box()->showPopup();
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
  QComboBox *Box() const { return static_cast<QComboBox *>(widget()); }
  // In an editable box the typed text counts, which need not be one of the entries.
  QString Choice() const {
    return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
  }
};

// The factory Qt calls with the object's class name and then with those of its base classes, so a
// class derived from QComboBox is served here too, and the casts hold. Null leaves the object to
// other factories. Qt owns the interface that is returned.
QAccessibleInterface *ControlInterface(const QString &ClassName, QObject *Object) {
  if (Object == nullptr || !Object->isWidgetType())
    return nullptr;
  if (ClassName == QLatin1String("QComboBox"))
    return new TComboBoxAccessible(static_cast<QComboBox *>(Object));
  if (ClassName == QLatin1String("TKvHTMLLabel"))
    return new THtmlLabelAccessible(static_cast<TKvHTMLLabel *>(Object));
  if (ClassName == QLatin1String("TKvTabs"))
    return new TTabBarAccessible(static_cast<TKvTabs *>(Object));
  if (ClassName == QLatin1String("TKvLabel"))
    return new THoverLabelAccessible(static_cast<TKvLabel *>(Object));
  if (ClassName == QLatin1String("TTextFader"))
    return new TTextFaderAccessible(static_cast<TTextFader *>(Object));
  return nullptr;
}

} // namespace

void InstallControlAccessibility() {
  if (Installed())
    return;
  QAccessible::installFactory(ControlInterface);
  Installed() = true;
}

bool ControlAccessibilityInstalled() {
  return Installed();
}

// Gives a reference, so a caller sets the observer by assigning to the result; it is empty until
// then.
TAccessibleNotificationObserver &AccessibleNotificationObserver() {
  static TAccessibleNotificationObserver observer;
  return observer;
}

// Lets a caller skip the work of preparing a notification that neither an assistive program nor an
// observer would receive.
bool AccessibleNotificationsWanted() {
  return QAccessible::isActive() || AccessibleNotificationObserver();
}

void NotifyAccessible(QObject *Object, QAccessible::Event Event, int Child) {
  if (Object == nullptr)
    return;
  // The observer is told before the test for an active assistive program, so it receives events on
  // a desktop where none runs.
  if (const TAccessibleNotificationObserver &observer = AccessibleNotificationObserver())
    observer(Object, Event, Child);
  if (!QAccessible::isActive())
    return;
  QAccessibleEvent event(Object, Event);
  // A negative Child means the control itself; otherwise the event is about the painted part of
  // that index.
  if (Child >= 0)
    event.setChild(Child);
  QAccessible::updateAccessibility(&event);
}

bool IsLinkActivationKey(const QKeyEvent &Event) {
  const bool key =
      Event.key() == Qt::Key_Return || Event.key() == Qt::Key_Enter || Event.key() == Qt::Key_Space;
  // Enter on the number pad carries the keypad modifier, so that one is masked out and the key
  // counts; Shift+Space or Ctrl+Return does not.
  return key && (Event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void PaintKeyboardFocusFrame(QWidget &Widget, QPainter &Painter, const QRect &Box) {
  QStyleOptionFocusRect option;
  // initFrom sets the rectangle and the state from the widget, so both are changed after it. The
  // box is cut to the widget, and the two focus flags are added because a style may leave out the
  // frame without them.
  option.initFrom(&Widget);
  option.rect = Box.intersected(Widget.rect());
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
  option.backgroundColor = Widget.palette().color(Widget.backgroundRole());
  Widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &Painter, &Widget);
}
