// A named collection of pictures, the program's form of an image collection
// bound to an image list: pictures are found by name (without regard to
// case) or by index, and given to controls as icons at the list's size,
// with their disabled form in grey at an opacity of 225 of 255. A picture
// can be replaced (the custom pack's files); the collection then says so,
// and whoever shows its pictures sets them again.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

class TImageCollection : public QObject {
  Q_OBJECT
public:
  TImageCollection(const QString &Name, QSize Size, QObject *Parent = nullptr);

  const QString &Name() const { return FName; }
  QSize Size() const { return FSize; }
  int Count() const { return static_cast<int>(FItems.size()); }

  void Add(const QString &Name, const QPixmap &Picture);
  // The index of the first picture of that name, -1 when there is none.
  int IndexOf(const QString &Name) const;
  QString NameAt(int Index) const;
  // The source picture (null outside the collection).
  QPixmap Picture(int Index) const;
  QPixmap Picture(const QString &Name) const;
  // The picture at the list's size, with its grey disabled form (a null
  // icon outside the collection).
  QIcon Icon(int Index) const;
  QIcon Icon(const QString &Name) const;

  // Replaces the source picture of that name; false (and nothing changes)
  // when the collection has no such picture or the new one is null.
  bool ReplacePicture(const QString &Name, const QPixmap &Picture);

signals:
  void Changed();

private:
  struct TItem {
    QString Name;
    QPixmap Picture;
    QIcon Icon;
  };
  QIcon MakeIcon(const QPixmap &Picture) const;

  QString FName;
  QSize FSize;
  std::vector<TItem> FItems;
};
