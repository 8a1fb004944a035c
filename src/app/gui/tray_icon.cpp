// The tray icon's picture, balloons and profile submenus.
#include "app/gui/tray_icon.h"

#include "app/profile_watch.h"
#include "engine/taskbar_utils.h"
#include "language/general_strings.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/profile_tree_tray.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>

namespace {

// Draws the tray icon's picture, hint and balloons, and keeps one submenu per profile in the tray
// menu. TTrayIconUtils works on the installed ITrayIcon and keeps the state shown and the hint
// texts in file-level variables. TProfileUtilsSystemTrayAdd::Profiles builds the submenus through
// a TTrayMenuAdapter, which is also published as TrayProfileMenu() for the profile removals. A
// click does not run its handler directly; Later queues it on the adapter's command object. The
// shared variables have no lock, so all this belongs on the GUI thread.
std::unique_ptr<ITrayIcon> &InstalledIcon() {
  static std::unique_ptr<ITrayIcon> icon;
  return icon;
}

TProfileNodeState gShownState = psActive;
// Set while Profiles runs, so a nested call returns instead of working on a half-built menu.
bool gRebuilding = false;
bool gVisible = true;
QString gHintTitle;
QString gNextRunLabel;

void ApplyHint() {
  if (ITrayIcon *icon = TTrayIconUtils::Installed())
    icon->SetToolTip(TTrayIconUtils::Hint());
}

QSystemTrayIcon::MessageIcon MessageIcon(TBalloonFlags Flags) {
  switch (Flags) {
  case TBalloonFlags::bfInfo:
    return QSystemTrayIcon::Information;
  case TBalloonFlags::bfWarning:
    return QSystemTrayIcon::Warning;
  case TBalloonFlags::bfError:
    return QSystemTrayIcon::Critical;
  // Leaves the switch instead of returning, so a value outside the enumeration also ends at
  // NoIcon.
  case TBalloonFlags::bfNone:
    break;
  }
  return QSystemTrayIcon::NoIcon;
}

// Gives 0 when no profile list exists, which OverlayChoice turns into the plain icon.
int NonQuickCopyProfiles() {
  if (!ProfileListExists())
    return 0;
  int count = 0;
  ProfileList().ForEachProfile([&](TProfileData *Profile) {
    if (!Profile->IsQuickCopyProfile)
      ++count;
    return true;
  });
  return count;
}

QIcon PlainIcon() {
  return TDataModulImageLists::Instance().ProgramIcon(StartUpState().Silent);
}

// The tray menu's profile entries as the store's removal sees them. The
// menu belongs to a window: when it goes, so does the adapter, and the
// removals find no menu instead of a freed one.
class TTrayMenuAdapter : public ITrayProfileMenu {
public:
  // The end of the menu calls Release, which destroys this adapter while the lambda is still
  // running. The lambda therefore captures the menu pointer alone and touches nothing of the
  // adapter. Release just compares that pointer, so it does no harm that the menu is already being
  // destroyed.
  explicit TTrayMenuAdapter(QMenu *Menu)
      : FMenu(Menu), FMenuGone(QObject::connect(Menu, &QObject::destroyed, [Menu] {
          TProfileUtilsSystemTrayAdd::Release(Menu);
        })) {}
  ~TTrayMenuAdapter() override { QObject::disconnect(FMenuGone); }
  TTrayMenuAdapter(const TTrayMenuAdapter &) = delete;
  TTrayMenuAdapter &operator=(const TTrayMenuAdapter &) = delete;
  // Reads the menu itself, not FEntries, so a submenu that did not come through Add is listed too.
  // Plain commands have no submenu and are left out.
  QList<TTrayMenuEntry> ProfileEntries() const override {
    QList<TTrayMenuEntry> entries;
    for (QAction *action : FMenu->actions())
      if (action->menu())
        entries.append({action->menu()->objectName(), action->menu()->title()});
    return entries;
  }
  // take() drops the name before the delete, so the destroyed handler set in Add finds nothing
  // left to remove. An unknown name gives a null pointer and nothing happens.
  void FreeItem(const QString &ObjectName) override {
    if (QMenu *sub = FEntries.take(ObjectName))
      delete sub;
  }
  QMenu *Menu() const { return FMenu; }
  // The entries are found by their names here, not by a search through the
  // menu's objects: a search per entry made a rebuild of many entries
  // quadratic. An entry the menu frees by itself takes its name with it.
  bool Holds(const QString &ObjectName) const { return FEntries.contains(ObjectName); }
  void Add(const QString &ObjectName, QMenu *Sub) {
    FEntries.insert(ObjectName, Sub);
    QObject::connect(Sub, &QObject::destroyed, &FCommands, [this, ObjectName, Sub] {
      // A new submenu may already be stored under the same name when the old one ends. Comparing
      // the pointers keeps the old one from removing its successor.
      if (FEntries.value(ObjectName) == Sub)
        FEntries.remove(ObjectName);
    });
  }
  // What the entries' commands wait on: those still waiting go with the
  // adapter.
  QObject *Commands() { return &FCommands; }

private:
  QMenu *FMenu;
  QMetaObject::Connection FMenuGone;
  QHash<QString, QMenu *> FEntries;
  // Declared last, so it is destroyed first. That cuts the connections made in Add before
  // FEntries, which their handlers change, is gone.
  QObject FCommands;
};

std::unique_ptr<TTrayMenuAdapter> &MenuAdapter() {
  static std::unique_ptr<TTrayMenuAdapter> adapter;
  return adapter;
}

// Runs an entry's command for the profile named Name once the event loop is
// back: the menu is done with the click by then. "Properties" opens the
// editor, whose save rebuilds the entries; the submenu clicked is freed by
// that rebuild, and Qt goes on using it until the click has been handled.
void Later(const QPointer<QObject> &Commands, const std::function<void(const QString &)> &Command,
           const QString &Name) {
  // Nothing is queued when the adapter is gone or no handler was given. The command and the name
  // are copied into the lambda, since the submenu they came from may be freed before it runs.
  if (Commands && Command)
    QMetaObject::invokeMethod(
        Commands.data(), [Command, Name] { Command(Name); }, Qt::QueuedConnection);
}

// A menu shows "&" as a mnemonic marker: a name's own "&" is doubled.
QString MenuCaption(const QString &Name) {
  // "R&D" becomes "R&&D", which the menu shows with a single "&". The click handler in Profiles
  // goes the other way, from title to name, with StripHotKey.
  QString caption = Name;
  return caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

void TQtTrayIcon::SetIcon(const QIcon &Icon) {
  FTray->setIcon(Icon);
}

void TQtTrayIcon::SetToolTip(const QString &Text) {
  FTray->setToolTip(Text);
}

void TQtTrayIcon::SetVisible(bool Visible) {
  FTray->setVisible(Visible);
}

bool TQtTrayIcon::Available() const {
  return QSystemTrayIcon::isSystemTrayAvailable();
}

void TQtTrayIcon::ShowMessage(const QString &Title, const QString &Text, TBalloonFlags Flags,
                              int TimeoutMs) {
  // A time of 0 or less becomes 10000 ms. ShowBalloon's 20 * 1000 = 20000 passes through as it is.
  FTray->showMessage(Title, Text, MessageIcon(Flags), TimeoutMs > 0 ? TimeoutMs : 10000);
}

TTrayIconUtils::TIconChoice TTrayIconUtils::OverlayChoice(TProfileNodeState State,
                                                          TProfileNodeStateSet Unchanged,
                                                          int NonQuickCopyProfiles) {
  // Tested first, so the plain icon wins even when State is also in Unchanged.
  if (NonQuickCopyProfiles == 0 || State == psActive)
    return TIconChoice::Plain;
  // A state with ordinal 3 is looked up as bit 1 << 3 = 8. Ordinals above 15 have no bit in the
  // mask, so such a state goes on to the overlay.
  if (static_cast<int>(State) <= 15 && (Unchanged & StateSet({State})))
    return TIconChoice::Unchanged;
  return TIconChoice::Overlay;
}

// Gives a new icon its hint but no picture; that waits for the next SetOverlay or ResetIcon. The
// icon is taken to be visible on arrival, as SetVisible is not called on it. The hint texts
// outlive a change from one icon to another and are cleared when the icon is removed.
void TTrayIconUtils::Install(std::unique_ptr<ITrayIcon> Icon) {
  InstalledIcon() = std::move(Icon);
  gShownState = psActive;
  gVisible = true;
  if (!Installed()) {
    gHintTitle.clear();
    gNextRunLabel.clear();
    return;
  }
  ApplyHint();
}

void TTrayIconUtils::SetVisible(bool Visible) {
  gVisible = Visible;
  if (ITrayIcon *icon = Installed())
    icon->SetVisible(Visible);
}

bool TTrayIconUtils::Visible() {
  return Installed() && gVisible && Installed()->Available();
}

// The title is stored even when no icon is installed, so one set before Install appears as soon as
// the icon arrives.
void TTrayIconUtils::SetHintTitle(const QString &Title) {
  gHintTitle = Title;
  ApplyHint();
}

void TTrayIconUtils::ShowNextRun(const QString &Label) {
  gNextRunLabel = Label;
  ApplyHint();
}

QString TTrayIconUtils::Hint() {
  return NextRunTrayHint(gNextRunLabel, gHintTitle);
}

ITrayIcon *TTrayIconUtils::Installed() {
  return InstalledIcon().get();
}

TProfileNodeState TTrayIconUtils::ShownState() {
  return gShownState;
}

QIcon TTrayIconUtils::MergeOverlayIcon(const QIcon &Plain, const QPixmap &Overlay) {
  if (Plain.isNull() || Overlay.isNull())
    return {};
  QIcon merged;
  // Each size is drawn on its own, so the desktop can pick a close one instead of scaling a single
  // picture. One size that cannot be made gives up the whole icon, and SetOverlay then falls back
  // to the plain one.
  for (const int size : {16, 22, 24, 32, 48, 64}) {
    QPixmap pixmap = Plain.pixmap(size, size);
    if (pixmap.isNull())
      return {};
    // The offset grows with the icon, as it would with a larger small-icon
    // size.
    const int offset = OverlayOffset * size / 16;
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The overlay is drawn as large as the icon itself, so the negative offset cuts off its left
    // and top edges. At 16 pixels that is three columns and three rows.
    painter.drawPixmap(QRect(offset, offset, size, size), Overlay);
    // Painting has to end before the pixmap is handed on; a pixmap must not be copied while a
    // painter is active on it.
    painter.end();
    merged.addPixmap(pixmap);
  }
  return merged;
}

void TTrayIconUtils::SetOverlay(TProfileNodeState State, TProfileNodeStateSet Unchanged) {
  ITrayIcon *icon = Installed();
  if (!icon)
    return;
  // The option keeps the icon plain whatever the profiles do.
  if (ProgramOptions.FHideTrayStatusOverlayIcon) {
    ResetIcon();
    return;
  }
  switch (OverlayChoice(State, Unchanged, NonQuickCopyProfiles())) {
  case TIconChoice::Unchanged:
    // Both the picture and gShownState stay as the last call left them.
    return;
  case TIconChoice::Plain:
    ResetIcon();
    return;
  case TIconChoice::Overlay:
    break;
  }
  const QIcon merged = MergeOverlayIcon(
      PlainIcon(), TDataModulImageLists::StatePicture(
                       TDataModulImageLists::Instance().ProfileNodeIconsTrayOverlay(), State));
  // Without a picture for this state the plain icon is shown, so the overlay of an earlier state
  // does not linger.
  if (merged.isNull()) {
    ResetIcon();
    return;
  }
  icon->SetIcon(merged);
  gShownState = State;
}

// For psUnknown the present picture stays. The exceptions are tested earlier: the option that
// hides overlays, and a list without ordinary profiles, both of which give the plain icon.
void TTrayIconUtils::SetOverlayForState(TProfileNodeState State) {
  SetOverlay(State, StateSet({psUnknown}));
}

void TTrayIconUtils::UpdateOverlay() {
  SetOverlay(TProfileUtilsState::GetProfileStateForSystemTrayOverlay(), StateSet({psUnknown}));
}

void TTrayIconUtils::ResetIcon() {
  if (ITrayIcon *icon = Installed()) {
    icon->SetIcon(PlainIcon());
    gShownState = psActive;
  }
}

void TTrayIconUtils::ShowBalloon(const QString &Title, const QString &Text, TBalloonFlags Flags) {
  if (ITrayIcon *icon = Installed())
    icon->ShowMessage(Title, Text, Flags, BalloonTimeoutSeconds * 1000);
}

QList<TTrayProfileEntry> TProfileUtilsSystemTrayAdd::Entries(const TProfileList &List) {
  QList<TTrayProfileEntry> entries;
  for (int n = 0; n < List.Count(); ++n) {
    const TProfileData *profile = List.Items(n);
    if (!profile || profile->RecycleBin() || profile->IsQuickCopyProfile)
      continue;
    // The index is the position in the whole list, not a running count: with a quick-copy profile
    // between two ordinary ones, the entries get 0 and 2.
    entries.append({n, profile->ProfileName().trimmed()});
  }
  return entries;
}

void TProfileUtilsSystemTrayAdd::Release(const QMenu *Menu) {
  std::unique_ptr<TTrayMenuAdapter> &adapter = MenuAdapter();
  if (!adapter || adapter->Menu() != Menu)
    return;
  // TrayProfileMenu() is a plain pointer and must be cleared before the adapter is destroyed. If
  // it points to something else by now, it is left alone.
  if (TrayProfileMenu() == adapter.get())
    TrayProfileMenu() = nullptr;
  adapter.reset();
}

void TProfileUtilsSystemTrayAdd::Profiles(QMenu *Menu, const THandlers &Handlers) {
  if (!Menu || gRebuilding || ProgramExiting)
    return;
  gRebuilding = true;
  if (Handlers.Rebuilding)
    Handlers.Rebuilding(true);
  if (!MenuAdapter() || MenuAdapter()->Menu() != Menu) {
    // Replacing the adapter destroys the one for the former menu, along with any of its commands
    // still waiting. The published pointer has to follow at once.
    MenuAdapter() = std::make_unique<TTrayMenuAdapter>(Menu);
    TrayProfileMenu() = MenuAdapter().get();
  }
  TTrayMenuAdapter &adapter = *MenuAdapter();
  const QPointer<QObject> commands = adapter.Commands();
  // The removals reach the menu through TrayProfileMenu(), so the adapter must be published before
  // this call.
  TProfileUtilsSystemTrayDelete::ByIndex(-1);
  const QList<TTrayProfileEntry> entries =
      ProfileListExists() ? Entries(ProfileList()) : QList<TTrayProfileEntry>();
  const auto texts = GeneralStrings();
  const bool readOnly = Handlers.ReadOnly && Handlers.ReadOnly();
  for (const TTrayProfileEntry &entry : entries) {
    const QString name = TrayProfileItemName(entry.Index);
    // A submenu still held under this name is kept, not added a second time.
    if (adapter.Holds(name))
      continue;
    auto *sub = new QMenu(MenuCaption(entry.Caption), Menu);
    sub->setObjectName(name);
    sub->menuAction()->setObjectName(name);
    sub->menuAction()->setData(entry.Index);
    QAction *run = sub->addAction(texts->RunProfile);
    run->setObjectName(name + "run");
    run->setData(entry.Index);
    QAction *settings = sub->addAction(texts->Properties);
    settings->setObjectName(name + "settings");
    settings->setData(entry.Index);
    settings->setEnabled(!readOnly);
    // The commands name the profile by the entry's caption when it is
    // clicked.
    const auto connectCommand =
        [sub, commands](QAction *Action, const std::function<void(const QString &)> &Command) {
          QObject::connect(Action, &QAction::triggered, sub, [sub, commands, Action, Command] {
            // The index is read at the click, not when the connection is made, so an entry whose
            // data has become negative in the meantime does nothing.
            if (Action->data().toInt() >= 0)
              Later(commands, Command, StripHotKey(sub->title()).trimmed());
          });
        };
    connectCommand(run, Handlers.Run);
    connectCommand(settings, Handlers.Settings);
    Menu->addMenu(sub);
    adapter.Add(name, sub);
  }
  // Ends the bracket opened above. A return added between the two would leave gRebuilding set, and
  // every later rebuild would be skipped.
  if (Handlers.Rebuilding)
    Handlers.Rebuilding(false);
  gRebuilding = false;
}
