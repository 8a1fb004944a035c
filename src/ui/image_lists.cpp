// The program's image lists, filled from the rendered pictures among the
// resources (see picture_names.h and the picture table).
#include "ui/image_lists.h"

#include "ui/picture_names.h"

// The rendered pictures live in this library's resources; a static library
// needs them registered by hand.
static void InitPictureResources() {
  Q_INIT_RESOURCE(kovra_pictures);
}

namespace {

QString Str(std::string_view Text) {
  return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

} // namespace

TDataModulImageLists &TDataModulImageLists::Instance() {
  // Lives to the end of the process: a static destructor would free the
  // pictures after the application object is gone.
  static TDataModulImageLists *lists = new TDataModulImageLists;
  return *lists;
}

TDataModulImageLists::TDataModulImageLists() {
  InitPictureResources();
  for (const PictureNames::TPictureList &list : PictureNames::Lists) {
    auto collection =
        std::make_unique<TImageCollection>(Str(list.Store), QSize(list.Width, list.Height));
    for (std::string_view name : list.Names)
      collection->Add(Str(name), QPixmap(QString::fromStdString(
                                     PictureNames::ListPicturePath(list.Store, name))));
    FLists.emplace(list.Store, std::move(collection));
  }
}

TImageCollection *TDataModulImageLists::List(std::string_view Store) {
  const auto found = FLists.find(Store);
  return found == FLists.end() ? nullptr : found->second.get();
}

void TDataModulImageLists::LoadIcon(const QString &AName, TIconSize IconSize, QIcon &Icon) {
  static constexpr std::string_view stores[] = {"Icons16", "Icons32",  "Icons48", "Icons64",
                                                "Icons96", "Icons128", "Icons256"};
  if (IconSize < is16 || IconSize > is256)
    return;
  Icon = QIcon(List(stores[IconSize])->Picture(AName));
}

QIcon TDataModulImageLists::ProgramIcon(bool SilentMode) {
  const QString name = SilentMode ? QStringLiteral("icon_silentmode") : QStringLiteral("icon");
  QIcon icon;
  for (const TIconSize size : {is16, is32, is48, is64, is96, is128, is256}) {
    QIcon one;
    LoadIcon(name, size, one);
    for (const QSize available : one.availableSizes())
      icon.addPixmap(one.pixmap(available));
  }
  return icon;
}

QPixmap TDataModulImageLists::StatePicture(TImageCollection &List, TProfileNodeState State) {
  return List.Picture(EnumToName(State));
}
