// Window placement from "settings.dat" (see the header).
#include "ui/form_placement.h"

#include "language/message_dialogs.h"
#include "platform/atomic_file.h"
#include "shared/ini_file.h"
#include "shared/logs.h"
#include "shared/startup_state.h"
#include "store/form_placement_keys.h"
#include "store/program_settings.h"
#include "ui/message_dialogue.h"

#include <QEvent>
#include <QWidget>

#include <memory>
#include <optional>

namespace {

// The forms placed in this program run (a destroyed form drops out by itself).
QList<QPointer<QWidget>> &FormsDone() {
  static QList<QPointer<QWidget>> forms;
  return forms;
}

// The size and position each placed form was meant to have (stored, or
// the defaults; no position: centred) before its screen made it smaller.
struct TMeantPlacement {
  QPointer<QWidget> Form;
  QSize Size;
  std::optional<int> Left;
  std::optional<int> Top;
};
QList<TMeantPlacement> &MeantPlacements() {
  static QList<TMeantPlacement> placements;
  return placements;
}

const TMeantPlacement *MeantPlacement(const QWidget *Form) {
  for (const TMeantPlacement &meant : MeantPlacements())
    if (meant.Form && meant.Form.data() == Form)
      return &meant;
  return nullptr;
}

// What to store for Form: its own size and position, except where its
// screen's work area forced it smaller than it was meant to be (it fills
// that area's width or height): a session on a small screen does not shrink
// the window for every larger screen after it, nor leave it at the place
// the small screen gave it (a centred window stays centred). A size the
// user chose stays as chosen.
struct TPlacementToStore {
  QSize Size;
  std::optional<int> Left;
  std::optional<int> Top;
};
TPlacementToStore PlacementToStore(const QWidget *Form) {
  TPlacementToStore placement{Form->size(), Form->pos().x(), Form->pos().y()};
  const TMeantPlacement *meant = MeantPlacement(Form);
  if (!meant)
    return placement;
  const QRect frame = Form->frameGeometry();
  const int screen = PlacementRules::NearestScreen(ScreenGeometries(), frame);
  const QList<QRect> areas = WorkAreas();
  if (screen < 0 || screen >= areas.size())
    return placement;
  const QRect area = areas[screen];
  if (meant->Size.width() > placement.Size.width() && frame.width() >= area.width()) {
    placement.Size.setWidth(meant->Size.width());
    placement.Left = meant->Left;
  }
  if (meant->Size.height() > placement.Size.height() && frame.height() >= area.height()) {
    placement.Size.setHeight(meant->Size.height());
    placement.Top = meant->Top;
  }
  return placement;
}

struct TRemembered {
  QPointer<QWidget> Form;
  TIniSections Section;
  std::function<bool()> Save;
};
QList<TRemembered> &Remembered() {
  static QList<TRemembered> windows;
  return windows;
}

// Remembers the frame's place when the window hides and gives it back at
// the next show, before a dialogue would centre itself again.
class TPlaceKeeper : public QObject {
public:
  static constexpr const char *Name = "KeepPlaceBetweenOpenings";
  explicit TPlaceKeeper(QWidget *Window) : QObject(Window) { setObjectName(QLatin1String(Name)); }
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    auto *window = static_cast<QWidget *>(Watched);
    if (Event->type() == QEvent::Hide && !Event->spontaneous())
      FPlace = window->frameGeometry().topLeft();
    else if (Event->type() == QEvent::Show && !Event->spontaneous() && FPlace)
      MoveFrameTo(window, *FPlace);
    return false;
  }

private:
  std::optional<QPoint> FPlace;
};

} // namespace

void TFormsUtils::CenterFormIfOffScreen(QWidget *Form) {
  if (!Form)
    return;
  const QRect frame = Form->frameGeometry();
  const QPoint target = PlacementRules::CenterIfOffScreen(ScreenGeometries(), frame);
  if (target != frame.topLeft())
    MoveFrameTo(Form, target);
}

void TFormsUtils::SaveFormPosition(const QWidget *Form, TIniSections Section, TMemIniFile *IniF,
                                   bool Save) {
  if (!Form || !Save)
    return;
  // Position of the frame (what "posx" and "posy" are read back into),
  // size of the window itself (what a restore resizes).
  const TPlacementToStore placement = PlacementToStore(Form);
  if (IniF) {
    WriteFormPlacement(*IniF, Section, placement.Size, placement.Left, placement.Top);
    return;
  }
  if (StartUpState().ReadOnlyMode)
    return;
  try {
    const platform::TFolderLock lock = LockSettingsFile();
    TMemIniFile file(SettingsFilePath());
    WriteFormPlacement(file, Section, placement.Size, placement.Left, placement.Top);
    file.UpdateFile();
  } catch (const std::exception &E) {
    TLogsExceptions::LogException(E);
  }
}

bool TFormsUtils::FormInList(const QList<QPointer<QWidget>> &Forms, const QWidget *Form) {
  for (const QPointer<QWidget> &form : Forms)
    if (form && form.data() == Form)
      return true;
  return false;
}

bool TFormsUtils::ConfirmCloseDialogueWithState(bool &Show) {
  // ButtonIfNotShown Yes: a question the user switched off closes.
  return ShowMessageDialogue(MessageDialogs()->ConfirmCloseDialog, mtConfirmation,
                             MsgDlgButton(mbYes) | MsgDlgButton(mbCancel), mbCancel, mbYes,
                             MessageOptionDontShowAgain, Show) == mrYes;
}

void RestoreFormSizeAndPosition(QWidget *Form, TIniSections Section) {
  if (!Form || TFormsUtils::FormInList(FormsDone(), Form))
    return;
  std::unique_ptr<TMemIniFile> file;
  try {
    file = std::make_unique<TMemIniFile>(SettingsFilePath(), StartUpState().ReadOnlyMode);
  } catch (const std::exception &E) {
    // An unreadable file places the window as if nothing were stored.
    TLogsExceptions::LogException(E);
    file = std::make_unique<TMemIniFile>(QString(), true);
  }
  const TStoredFormPlacement stored = ReadFormPlacement(*file, Section);
  // Centred when no screen shows it, fitted to its screen, then placed: the
  // fit takes the screen the window opens on, not the one it happens to
  // lie on before it is placed.
  const QSize frameMargins = Form->frameGeometry().size() - Form->size();
  const QSize meant(stored.Width.value_or(DefaultFormWidth),
                    stored.Height.value_or(DefaultFormHeight));
  const QRect frame = PlacementRules::PlaceRestoredWindow(
      ScreenGeometries(), MainWindowFrameOf(Form), meant + frameMargins, stored.HasPosition,
      stored.Left, stored.Top);
  Form->resize(frame.size() - frameMargins);
  MeantPlacements().removeIf([](const TMeantPlacement &Entry) { return !Entry.Form; });
  MeantPlacements().append({Form, meant, stored.HasPosition ? stored.Left : std::nullopt,
                            stored.HasPosition ? stored.Top : std::nullopt});
  MoveFrameTo(Form, frame.topLeft());
  FormsDone().append(Form);
}

void KeepPlaceBetweenOpenings(QWidget *Window) {
  if (Window &&
      !Window->findChild<QObject *>(QLatin1String(TPlaceKeeper::Name), Qt::FindDirectChildrenOnly))
    Window->installEventFilter(new TPlaceKeeper(Window));
}

void RememberFormPlacement(QWidget *Form, TIniSections Section, std::function<bool()> Save) {
  QList<TRemembered> &windows = Remembered();
  windows.removeIf([&](const TRemembered &R) { return !R.Form || R.Section == Section; });
  windows.append({Form, Section, std::move(Save)});
}

void SaveRememberedFormPlacements(TMemIniFile &IniF) {
  for (const TRemembered &window : Remembered())
    if (window.Form)
      TFormsUtils::SaveFormPosition(window.Form, window.Section, &IniF,
                                    !window.Save || window.Save());
}
