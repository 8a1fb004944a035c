// Shortcut texts from the translated key names. Qt's own order of modifiers
// is Ctrl, Shift; ours is Shift, Ctrl, Alt, so the text is composed here and
// never taken from QKeySequence::toString.
#include "language/gui/shortcut_text.h"

#include "language/shortcut_key_names.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QSet>
#include <QWidget>

namespace {

// Composes shortcut texts and keeps them as the column after the tab in an action's text. A key
// combination passes through KeyName and ShortCutText; SetActionCaption joins the result to the
// caption and ActionCaption cuts it off again, so a text can be rewritten repeatedly without
// growing. The keys come from ShownShortcut, for which SetShownShortcut stores a fallback on the
// action itself. RefreshMenuItems rewrites the existing actions, while the event filter corrects
// those added or changed later; it can be installed only once the application object exists.
QString KeyName(const TTranslateShortCutText &Names, Qt::Key Key) {
  switch (Key) {
  case Qt::Key_Backspace:
    return Names.Key_Backspace;
  case Qt::Key_Tab:
  case Qt::Key_Backtab:
    return Names.Key_Tabulator;
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return Names.Key_Return;
  case Qt::Key_Escape:
    return Names.Key_Escape;
  case Qt::Key_Space:
    return Names.Key_Space;
  case Qt::Key_PageUp:
    return Names.Key_Prior;
  case Qt::Key_PageDown:
    return Names.Key_Next;
  case Qt::Key_End:
    return Names.Key_End;
  case Qt::Key_Home:
    return Names.Key_Home;
  case Qt::Key_Left:
    return Names.Key_Left;
  case Qt::Key_Up:
    return Names.Key_Up;
  case Qt::Key_Right:
    return Names.Key_Right;
  case Qt::Key_Down:
    return Names.Key_Down;
  case Qt::Key_Insert:
    return Names.Key_Insert;
  case Qt::Key_Delete:
    return Names.Key_Delete;
  default:
    break;
  }
  // Keypad digits arrive as the same key codes with the keypad modifier.
  if ((Key >= Qt::Key_0 && Key <= Qt::Key_9) || (Key >= Qt::Key_A && Key <= Qt::Key_Z))
    return QString(QChar(int(Key)));
  // The function key codes are consecutive: Key_F5 lies 4 above Key_F1, and adding 1 gives "F5".
  if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
    return QStringLiteral("F%1").arg(int(Key) - int(Qt::Key_F1) + 1);
  if (Key == Qt::Key_unknown || Key == 0)
    return QString();
  return QKeySequence(Key).toString(QKeySequence::NativeText);
}

} // namespace

QString ShortCutText(QKeyCombination Key) {
  const auto names = TranslateShortCutText();
  const QString name = KeyName(*names, Key.key());
  if (name.isEmpty())
    return QString();
  const Qt::KeyboardModifiers modifiers = Key.keyboardModifiers();
  QString text;
  // The parts are joined without a separator, so each modifier name has to bring its own plus
  // sign. The keypad modifier adds nothing.
  if (modifiers & Qt::ShiftModifier)
    text += names->Key_Shift;
  if (modifiers & Qt::ControlModifier)
    text += names->Key_Ctrl;
  if (modifiers & Qt::AltModifier)
    text += names->Key_Alt;
  return text + name;
}

QString ShortCutText(const QKeySequence &Sequence) {
  if (Sequence.isEmpty())
    return QString();
  return ShortCutText(Sequence[0]);
}

namespace {

const char *const kShownShortcut = "kvShownShortcut";

} // namespace

QKeySequence ShownShortcut(const QAction *Action) {
  if (!Action)
    return QKeySequence();
  const QKeySequence own = Action->shortcut();
  // Without the property the QVariant is invalid and converts to an empty sequence, which callers
  // take as no keys to show.
  return own.isEmpty() ? Action->property(kShownShortcut).value<QKeySequence>() : own;
}

void SetShownShortcut(QAction *Action, const QKeySequence &Keys) {
  if (!Action)
    return;
  // Stored first, because SetActionCaption reads the keys back through ShownShortcut. Setting a
  // dynamic property sends no ActionChanged, so the text has to be rewritten explicitly.
  Action->setProperty(kShownShortcut, QVariant::fromValue(Keys));
  SetActionCaption(Action, ActionCaption(Action));
}

QString ActionCaption(const QAction *Action) {
  return Action ? Action->text().section(QLatin1Char('\t'), 0, 0) : QString();
}

void SetActionCaption(QAction *Action, const QString &Caption) {
  if (!Action)
    return;
  // Without our text after a tab, QMenu draws the action's own shortcut.
  const QString shortcut = ShortCutText(ShownShortcut(Action));
  Action->setText(shortcut.isEmpty() ? Caption : Caption + QLatin1Char('\t') + shortcut);
  // Tool buttons show the icon text, which Qt would otherwise derive from the
  // text including the shortcut column.
  QString iconText = Caption;
  // A doubled ampersand stands for a literal one and is parked as character 1 while the mnemonic
  // marks are removed: "&Save && Close" becomes "Save & Close".
  iconText.replace(QLatin1String("&&"), QString(QChar(1)));
  iconText.remove(QLatin1Char('&'));
  iconText.replace(QChar(1), QLatin1Char('&'));
  Action->setIconText(iconText);
}

void RefreshMenuItems() {
  // An action can be a child of the window and also sit in several widgets; the set has it
  // rewritten once.
  QSet<QAction *> actions;
  for (QWidget *window : QApplication::topLevelWidgets()) {
    for (QAction *action : window->findChildren<QAction *>())
      actions.insert(action);
    for (QWidget *widget : window->findChildren<QWidget *>())
      for (QAction *action : widget->actions())
        actions.insert(action);
    for (QAction *action : window->actions())
      actions.insert(action);
  }
  for (QAction *action : actions)
    if (!ShownShortcut(action).isEmpty())
      SetActionCaption(action, ActionCaption(action));
}

namespace {

// The text an action with a shortcut should carry.
QString WantedText(const QAction *Action) {
  // Has to compose the text exactly as SetActionCaption does, or the filter would see a mismatch
  // at every change and rewrite each time.
  const QString caption = ActionCaption(Action);
  const QString shortcut = ShortCutText(ShownShortcut(Action));
  return shortcut.isEmpty() ? caption : caption + QLatin1Char('\t') + shortcut;
}

class TShortCutTextKeeper : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    const QEvent::Type type = Event->type();
    if (type == QEvent::ActionAdded || type == QEvent::ActionChanged) {
      QAction *action = static_cast<QActionEvent *>(Event)->action();
      // Setting the text sends the change again; the text is then right.
      if (action && !FBusy && !ShownShortcut(action).isEmpty() &&
          action->text() != WantedText(action)) {
        // setText delivers ActionChanged synchronously and so re-enters this filter; the flag
        // stops a nested rewrite.
        FBusy = true;
        SetActionCaption(action, ActionCaption(action));
        FBusy = false;
      }
    }
    // The base class returns false, so the widget still receives the event and can update its
    // layout.
    return QObject::eventFilter(Watched, Event);
  }

private:
  bool FBusy = false;
};

} // namespace

void InstallShortCutTextKeeper() {
  static TShortCutTextKeeper *keeper = nullptr;
  // A call before the application exists leaves keeper null, so a later call can still install it.
  if (keeper || !qApp)
    return;
  keeper = new TShortCutTextKeeper(qApp);
  qApp->installEventFilter(keeper);
}
