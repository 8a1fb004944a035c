// The icon packs (see the header).
#include "ui/icon_packs.h"

#include "controls/grey_images.h"
#include "language/icon_pack_strings.h"
#include "shared/startup_state.h"
#include "shared/text_encoding.h"
#include "ui/form_placement.h"
#include "ui/image_lists.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>

TImageListIconPackInfo ImageListIconPackInfo;
bool CustomIconPackActive = false;

namespace {

using namespace PictureNames;

QString Str(std::string_view Text) {
  return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

// The one selection the whole program shares. The Select routines write it directly; readers go
// through IconPackSelection, which fills it first when Main is still null.
TIconPackSelection &Selection() {
  static TIconPackSelection selection;
  return selection;
}

// Guards each index made from a pack number, such as Packs[Pack - 1] and the rows of FCollections.
bool ValidPack(int Pack) {
  return Pack >= FirstPack && Pack <= LastPack;
}

// The collection names: "Images" (main), "ImagesTray", "ImagesProgramOptions"
// and "ImagesProfileSettings", each followed by the pack's part.
QString CollectionName(int Pack, TPackUse Use) {
  // Indexed by TPackUse, so the prefixes must stay in the order of its values.
  static constexpr std::string_view prefixes[] = {"Images", "ImagesTray", "ImagesProgramOptions",
                                                  "ImagesProfileSettings"};
  return Str(prefixes[Use]) + Str(Packs[Pack - 1].Part);
}

// The authors of the pictures each pack is made from.
struct TPackAuthor {
  const char *Creator;
  const char *URL;
};
TPackAuthor PackAuthor(int Pack) {
  if (Pack == MaterialFilledPack)
    return {"Google (Material Icons)", "https://fonts.google.com/icons"};
  return {"KDE Visual Design Group (Breeze icons)",
          "https://invent.kde.org/frameworks/breeze-icons"};
}

// Collection adds the grey copies under this name and ApplyCustomIcon replaces them by it, so both
// must build it here.
QString DisabledName(const QString &Name) {
  return Name + QStringLiteral("_Disabled");
}

QPixmap DisabledPicture(const QPixmap &Picture) {
  return GreyDisabledPixmap(Picture, 225);
}

// A file's lines as a list of text lines: a final line break ends the last
// line rather than starting another.
QStringList TextLines(const QString &Path) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QByteArray bytes = file.readAll();
  TEncoding encoding = DetectBytesEncoding(bytes, TEncoding::UTF8);
  QString text =
      encoding == TEncoding::UTF8 ? DecodeTextOrAnsi(bytes, encoding) : DecodeText(bytes, encoding);
  // The pairs go first: replacing single carriage returns before them would turn each "\r\n" into
  // two breaks, and the line count that LoadIconPackInfo tests would be wrong.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Only one final break is dropped, so "a\n\n" still gives two lines, "a" and an empty one.
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  // Splitting an empty text would give a list of one empty line, not an empty list.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// Accepts whatever FindControl returns. A label cannot hold an icon, so it gets a fixed 16 x 16
// picture; an object of another kind is left alone.
void SetPicture(QObject *Target, const QIcon &Icon) {
  if (auto *action = qobject_cast<QAction *>(Target))
    action->setIcon(Icon);
  else if (auto *button = qobject_cast<QAbstractButton *>(Target))
    button->setIcon(Icon);
  else if (auto *label = qobject_cast<QLabel *>(Target))
    label->setPixmap(Icon.pixmap(16, 16));
}

// Actions need a search of their own because a QAction is not a QWidget. When an action and a
// widget share a name, the action wins.
QObject *FindControl(QWidget *Window, std::string_view Name) {
  const QString name = Str(Name);
  if (QAction *action = Window->findChild<QAction *>(name))
    return action;
  return Window->findChild<QWidget *>(name);
}

// Can be called whichever pack is chosen: ApplyCustomIcon does nothing unless the custom pack is
// active.
void ApplyCustomIcons(TImageCollection *Collection, TPackUse Use,
                      std::span<const std::string_view> Names) {
  if (!Collection)
    return;
  for (std::string_view name : Names)
    ApplyCustomIcon(*Collection, Str(PackUses[Use].CustomFolder), Str(name));
}

// Each row is a picture name and up to five object names; unused places stay empty and are skipped
// when the icons are set. The "trash" row, for example, reaches DeleteProfile1, DeleteProfile4 and
// Image2. A control listed in two rows would end with the later row's picture.
constexpr TMainWindowPicture kMainWindowPictures[] = {
    {"search", {"FindProfile1"}},
    {"console", {"ShowConsole1"}},
    {"refresh", {"ReloadProfiles1"}},
    {"select_all", {"SelectAllProfiles1", "ToolButton10", "Image7"}},
    {"settings", {"Options1"}},
    {"sum", {"NewProfile1", "Image1"}},
    {"next", {"StartCopy1", "StartCopyDropDown", "Image8"}},
    {"close_window", {"CancelProfile1"}},
    {"copy", {"DuplicateProfile1"}},
    {"trash", {"DeleteProfile1", "DeleteProfile4", "Image2"}},
    {"pause_squared", {"PauseResumeProfile1", "ToolButton2", "Image10"}},
    {"preview_pane", {"ShowPreview2", "Image4"}},
    {"pencil_drawing", {"Properties1", "Image3"}},
    {"import", {"ImportProfiles1"}},
    {"export", {"ExportProfiles1"}},
    {"toggle_sidebar", {"IconSize3", "Image6"}},
    {"zoom_in", {"ZoomBigger"}},
    {"zoom_out", {"ZoomSmaller"}},
    {"zoom_to_actual_size", {"ZoomDefault"}},
    {"document", {"ViewLog1", "Image9"}},
    {"futures", {"Statistic1"}},
    {"online_support", {"Contact1"}},
    {"internet", {"Website1"}},
    {"restart", {"CheckForUpdates1"}},
    {"about", {"About2"}},
    {"ask_question", {"HelpOpen"}},
    {"stop_squared", {"ToolButton5", "Image11"}},
    {"stop_multiple_squared", {"ToolButton6", "Image12"}},
};

} // namespace

QStringList CustomIconPackFolders() {
  const TStartUpState &state = StartUpState();
  QStringList folders;
  // The order decides which file wins in FirstCustomFile. The bases are joined without a
  // separator, so they must end in a slash. An empty base is skipped, since it would give a
  // relative path, and equal settings and program folders give one entry.
  for (const QString &base : {state.SettingsFolder, state.ProgramFolder}) {
    const QString folder = base + QStringLiteral("custom-icons/");
    if (!base.isEmpty() && !folders.contains(folder))
      folders.append(folder);
  }
  return folders;
}

namespace {

// The first of the pack's folders that holds Relative as a file; empty for
// none.
QString FirstCustomFile(const QString &Relative) {
  for (const QString &folder : CustomIconPackFolders())
    if (QFileInfo(folder + Relative).isFile())
      return folder + Relative;
  return QString();
}

} // namespace

std::span<const TMainWindowPicture> MainWindowPictures() {
  return kMainWindowPictures;
}

// The object is never deleted, so the raw collection pointers held in the selection stay valid for
// the whole run.
TDataModulIconPacks &TDataModulIconPacks::Instance() {
  // Lives to the end of the process, like the image lists.
  static TDataModulIconPacks *packs = new TDataModulIconPacks;
  return *packs;
}

TImageCollection *TDataModulIconPacks::Collection(int Pack, TPackUse Use) {
  if (!ValidPack(Pack))
    return nullptr;
  // A reference to the table's place, so the assignment below also stores the collection for later
  // calls. Packs count from 1 and index the table directly, which is why it has LastPack + 1 rows.
  TImageCollection *&slot = FCollections[Pack][Use];
  if (!slot) {
    // The image lists register the rendered pictures first.
    TDataModulImageLists::Instance();
    const TPackUseInfo &use = PackUses[Use];
    slot = new TImageCollection(CollectionName(Pack, Use), QSize(use.Size, use.Size));
    for (std::string_view name : UseNames(Use)) {
      // Names the pack lacks are left out, so the same picture can have different indexes in two
      // packs. The pack's own name for a picture both finds its file and names its entry.
      if (!PackHasPicture(Pack, Use, name))
        continue;
      const std::string_view own = PackPictureName(Pack, Use, name);
      slot->Add(Str(own),
                QPixmap(QString::fromStdString(PackPicturePath(Packs[Pack - 1].Folder, Use, own))));
    }
    // Windows that show a control as disabled by its picture ask for the
    // picture's name with "_Disabled": its grey, faded copy, after every
    // picture so the pictures keep their indexes.
    const int count = slot->Count();
    // The count is taken before the loop because each Add lengthens the collection; reading it
    // anew would make grey copies of grey copies without end. With 3 pictures at 0 to 2, the
    // copies follow at 3 to 5.
    for (int i = 0; i < count; ++i)
      slot->Add(DisabledName(slot->NameAt(i)), DisabledPicture(slot->Picture(i)));
  }
  return slot;
}

const TIconPackSelection &IconPackSelection() {
  TIconPackSelection &selection = Selection();
  // Main doubles as the mark that nothing is chosen yet. The Select routines use Selection()
  // rather than this function, so the call does not recurse. This default sets neither
  // CustomIconPackActive nor ImageListIconPackInfo.
  if (!selection.Main) {
    TImageCollectionUtils::SelectMainIconCollection(1);
    TImageCollectionUtils::SelectOptionsIconCollection(1);
    TImageCollectionUtils::SelectProfileSettingsIconCollection(1);
  }
  return selection;
}

void SetIconPack(int APack) {
  if (!ValidPack(APack))
    return;
  // The flag and the selection must both be set before ApplyMainWindowIcons, which reads the flag
  // through ApplyCustomIcon and takes its icons from the selected main collection. The custom
  // files of the options, wizard and tray collections are applied by their own routines.
  CustomIconPackActive = APack == CustomPack;
  LoadIconPackInfo(APack);
  TImageCollectionUtils::SelectMainIconCollection(APack);
  TImageCollectionUtils::SelectOptionsIconCollection(APack);
  TImageCollectionUtils::SelectProfileSettingsIconCollection(APack);
  TImageCollectionUtils::ApplyMainWindowIcons();
}

void LoadIconPackInfo(int APack) {
  if (!ValidPack(APack))
    return;
  TImageListIconPackInfo &info = ImageListIconPackInfo;
  if (APack == CustomPack) {
    // Cleared first, so the text of the pack chosen before does not remain when the file is absent
    // or has another number of lines.
    info = TImageListIconPackInfo();
    // With no such file the path is empty, the open in TextLines fails and the list is empty, so
    // the test below is not met.
    const QStringList lines = TextLines(FirstCustomFile(QStringLiteral("iconpack-info.txt")));
    if (lines.size() == 5) {
      info.Title = lines[0];
      info.Description = lines[1];
      info.Creator = lines[2];
      info.URL = lines[3];
      info.Updated = lines[4];
      info.Copyright = QStringLiteral("Copyright ") + lines[2];
    }
    return;
  }
  const auto titles = IconPackTitles();
  const auto descriptions = IconPackDescriptions();
  // Both tables list the fields in the order of the pack numbers: pack 3 takes entry 2,
  // tiltVanuBlue. They have six entries, enough because pack 7 has returned above; a new built-in
  // pack needs an entry in each.
  const QString TIconPackTitles::*const titleFields[] = {
      &TIconPackTitles::tiltColor,    &TIconPackTitles::tiltMaterialFilled,
      &TIconPackTitles::tiltVanuBlue, &TIconPackTitles::tiltVanuGrey,
      &TIconPackTitles::tiltVanuRed,  &TIconPackTitles::tiltVanuWhite};
  const QString TIconPackDescriptions::*const descriptionFields[] = {
      &TIconPackDescriptions::tiltColor,    &TIconPackDescriptions::tiltMaterialFilled,
      &TIconPackDescriptions::tiltVanuBlue, &TIconPackDescriptions::tiltVanuGrey,
      &TIconPackDescriptions::tiltVanuRed,  &TIconPackDescriptions::tiltVanuWhite};
  info.Title = (*titles).*titleFields[APack - 1];
  info.Description = (*descriptions).*descriptionFields[APack - 1];
  const TPackAuthor author = PackAuthor(APack);
  info.Creator = QString::fromUtf8(author.Creator);
  info.URL = QString::fromUtf8(author.URL);
  info.Copyright = QStringLiteral("Copyright ") + info.Creator;
  info.Updated = APack <= 2 ? QStringLiteral("2020-06") : QStringLiteral("2021-02");
}

bool ApplyCustomIcon(TImageCollection &Collection, const QString &Folder, const QString &Name) {
  // An unknown name is turned down before the folders are searched.
  if (!CustomIconPackActive || Collection.IndexOf(Name) < 0)
    return false;
  const QString path = FirstCustomFile(Folder + QLatin1Char('/') + Name + QStringLiteral(".png"));
  if (path.isEmpty())
    return false;
  const QPixmap picture(path);
  // When the collection refuses the picture, the grey copy is left alone too, so the two stay a
  // pair.
  if (!Collection.ReplacePicture(Name, picture))
    return false;
  // Without this a disabled control would still show the grey form of the built-in picture.
  Collection.ReplacePicture(DisabledName(Name), DisabledPicture(picture));
  return true;
}

// Sets the tray collection as well, which has no Select routine of its own.
void TImageCollectionUtils::SelectMainIconCollection(int APack) {
  if (!ValidPack(APack))
    return;
  Selection().Main = TDataModulIconPacks::Instance().Collection(APack, puMain);
  Selection().Tray = TDataModulIconPacks::Instance().Collection(APack, puTray);
}

void TImageCollectionUtils::SelectOptionsIconCollection(int APack) {
  if (ValidPack(APack))
    Selection().Options = TDataModulIconPacks::Instance().Collection(APack, puOptions);
}

void TImageCollectionUtils::SelectProfileSettingsIconCollection(int APack) {
  if (ValidPack(APack))
    Selection().Wizard = TDataModulIconPacks::Instance().Collection(APack, puWizard);
}

void TImageCollectionUtils::ApplyMainWindowIcons() {
  // This call comes first because it fills an empty selection; the next line reads
  // Selection().Main directly. The custom files are put in before the window is looked for, so the
  // collection is up to date even with no window, and before the loop, so its icons already show
  // them.
  const TImageCollection *main = IconPackSelection().Main;
  ApplyCustomIcons(Selection().Main, puMain, UseNames(puMain));
  QWidget *window = ProgramMainWindow();
  if (!window)
    return;
  for (const TMainWindowPicture &row : MainWindowPictures()) {
    const QIcon icon = main->Icon(Str(row.Picture));
    for (std::string_view control : row.Controls)
      if (!control.empty())
        if (QObject *target = FindControl(window, control))
          SetPicture(target, icon);
  }
}

// Changes only the pictures in the collection and touches no window; controls that took an icon
// earlier are not set again here.
void TImageCollectionUtils::ApplyOptionsPageIcons() {
  ApplyCustomIcons(IconPackSelection().Options, puOptions, UseNames(puOptions));
}

void TImageCollectionUtils::ApplyProfileSettingsPageIcons() {
  // Every wizard page but the snapshot page takes a custom file.
  static constexpr std::string_view pages[] = {"setup-type",  "source",          "destination",
                                               "select_data", "file_comparison", "interval",
                                               "mode",        "other_options",   "finalisation"};
  ApplyCustomIcons(IconPackSelection().Wizard, puWizard, pages);
}

void TImageCollectionUtils::ApplyUpdateAvailableIcons(QWidget *Window) {
  if (!Window)
    return;
  // IconPackSelection must run before Selection().Tray is read, or the tray collection could still
  // be null and its custom files would be passed over.
  const TImageCollection *tray = IconPackSelection().Tray;
  ApplyCustomIcons(Selection().Tray, puTray, UseNames(puTray));
  for (const auto &[control, picture] :
       {std::pair{"Image2", "settings"}, std::pair{"InfoWindowCloseImage", "close_window"}})
    if (QObject *target = FindControl(Window, control))
      SetPicture(target, LoadImageByName(tray, QLatin1String(picture)));
}

// The closing image comes from the tray collection, the two buttons from the main one. Only the
// tray's custom files are applied here; those of the main collection are put in by
// ApplyMainWindowIcons.
void TImageCollectionUtils::ApplyProgressTrayIcons(QWidget *Window) {
  if (!Window)
    return;
  const TIconPackSelection &selection = IconPackSelection();
  ApplyCustomIcons(Selection().Tray, puTray, UseNames(puTray));
  if (QObject *close = FindControl(Window, "InfoWindowCloseImage"))
    SetPicture(close, LoadImageByName(selection.Tray, QStringLiteral("close_window")));
  for (const auto &[control, picture] :
       {std::pair{"ToolButton2", "pause_squared"}, std::pair{"ToolButton5", "stop_squared"}})
    if (QObject *target = FindControl(Window, control))
      SetPicture(target, LoadImageByName(selection.Main, QLatin1String(picture)));
}

// A null collection gives a null icon, so callers need no check of their own.
QIcon TImageCollectionUtils::LoadImageByName(const TImageCollection *Collection,
                                             const QString &Name) {
  return Collection ? Collection->Icon(Name) : QIcon();
}
