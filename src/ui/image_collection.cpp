// Named picture collections (see the header).
#include "ui/image_collection.h"

#include "controls/grey_images.h"

namespace {

// The disabled pictures of the image lists are grey and a little faded.
constexpr int DisabledOpacity = 225;

} // namespace

TImageCollection::TImageCollection(const QString &Name, QSize Size, QObject *Parent)
    : QObject(Parent), FName(Name), FSize(Size) {}

// Scales to fit inside the list's size without distortion, so a 32 x 16 picture in a 16 x 16 list
// becomes 16 x 8. A null picture gives a null icon.
QIcon TImageCollection::MakeIcon(const QPixmap &Picture) const {
  if (Picture.isNull())
    return QIcon();
  const QPixmap sized = Picture.size() == FSize
                            ? Picture
                            : Picture.scaled(FSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QIcon icon(sized);
  icon.addPixmap(GreyDisabledPixmap(sized, DisabledOpacity), QIcon::Disabled);
  return icon;
}

// A name already present is not refused: IndexOf finds the first entry, so the later one is
// reached by index alone. A null picture still takes an index.
void TImageCollection::Add(const QString &Name, const QPixmap &Picture) {
  FItems.push_back({Name, Picture, MakeIcon(Picture)});
}

int TImageCollection::IndexOf(const QString &Name) const {
  for (std::size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Name.compare(Name, Qt::CaseInsensitive) == 0)
      return static_cast<int>(i);
  return -1;
}

QString TImageCollection::NameAt(int Index) const {
  return Index >= 0 && Index < Count() ? FItems[Index].Name : QString();
}

QPixmap TImageCollection::Picture(int Index) const {
  return Index >= 0 && Index < Count() ? FItems[Index].Picture : QPixmap();
}

QPixmap TImageCollection::Picture(const QString &Name) const {
  // An unknown name arrives as -1, which the range check turns into a null picture.
  return Picture(IndexOf(Name));
}

QIcon TImageCollection::Icon(int Index) const {
  return Index >= 0 && Index < Count() ? FItems[Index].Icon : QIcon();
}

QIcon TImageCollection::Icon(const QString &Name) const {
  return Icon(IndexOf(Name));
}

bool TImageCollection::ReplacePicture(const QString &Name, const QPixmap &Picture) {
  const int index = IndexOf(Name);
  if (index < 0 || Picture.isNull())
    return false;
  FItems[index].Picture = Picture;
  // The icon is made anew before Changed goes out, so a slot that asks for it gets the new
  // picture.
  FItems[index].Icon = MakeIcon(Picture);
  emit Changed();
  return true;
}
