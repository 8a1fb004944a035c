// The main window's profile list as a model: the store's profile tree (node
// order, filter flags, the walks every subsystem uses, the cells and header
// of the column table) with the running profile's state in its cells, the
// row heights, the drag data of profiles, and a proxy that hides
// filtered nodes and sorts by the list's rules. A state change of one
// profile changes one row, so the view repaints that row and nothing else.
#pragma once

#include "store/profile_tree_model.h"

#include <QSortFilterProxyModel>

class TProfileListModel : public TProfileTreeModel {
  Q_OBJECT
public:
  // The MIME type of profiles dragged out of the list (GUIDs, one a line).
  static const QString ProfileDragMimeType;
  enum TListRole : int {
    // The row's height for the delegate (description or default).
    RowHeightRole = NodeVisibleRole + 1,
  };

  explicit TProfileListModel(QObject *Parent = nullptr);

  QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &Index) const override;
  QStringList mimeTypes() const override;
  QMimeData *mimeData(const QModelIndexList &Indexes) const override;
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

  // The profiles of dragged data that are still in the list.
  static QList<TProfileData *> DraggedProfiles(const QMimeData *Data);

  // The default row height (profiles without a description).
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int Height);

  // One profile's row changed (state, texts): only its row is repainted.
  void ProfileChanged(const TProfileData *Profile);
  // The nodes follow the profile list: new profiles at its end are
  // appended, anything else rebuilds the nodes.
  void SyncWithProfileList();

protected:
  // The running profile and its progress display, at this moment.
  TProfileListContext CellContext() const override;

private:
  int FDefaultRowHeight = 24;
};

// Hides filtered nodes and sorts by the list's comparison of profiles.
class TProfileListProxy : public QSortFilterProxyModel {
  Q_OBJECT
public:
  explicit TProfileListProxy(QObject *Parent = nullptr);

protected:
  bool filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const override;
  bool lessThan(const QModelIndex &Left, const QModelIndex &Right) const override;
};
