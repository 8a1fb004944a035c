// The list model and its proxy.
#include "app/profile_list_model.h"

#include "app/profile_list_rules.h"
#include "store/profile_list.h"

#include <QMimeData>
#include <QSet>

// Presents the stored profiles to Qt's item views. Row heights and the spoken text of the first
// column are answered here, other roles by the tree model. Drags carry GUIDs, not pointers:
// mimeData writes them and DraggedProfiles looks them up again at the drop. SyncWithProfileList
// brings the nodes in line with the store, ProfileChanged announces a change within one row, and
// the proxy filters and sorts on top of those nodes.
const QString TProfileListModel::ProfileDragMimeType =
    QStringLiteral("application/x-kovra-profile-guids");

TProfileListModel::TProfileListModel(QObject *Parent) : TProfileTreeModel(Parent) {}

QVariant TProfileListModel::data(const QModelIndex &Index, int Role) const {
  if (Role == RowHeightRole) {
    const TProfileData *p = NodeData(Index);
    return p ? QVariant(RowHeightFor(*p, FDefaultRowHeight)) : QVariant();
  }
  // The pictures of the first column are read out by what they mean; the
  // state is told also where no state icon is painted (the row's colour
  // shows it then).
  if (Index.column() == plcFavourite &&
      (Role == Qt::AccessibleTextRole || Role == Qt::AccessibleDescriptionRole)) {
    const TProfileData *p = NodeData(Index);
    if (!p)
      return {};
    return Role == Qt::AccessibleTextRole ? Column0AccessibleText(*p, FDefaultRowHeight)
                                          : ProfileStateName(p->ProfileState());
  }
  return TProfileTreeModel::data(Index, Role);
}

TProfileListContext TProfileListModel::CellContext() const {
  return CurrentProfileListContext();
}

Qt::ItemFlags TProfileListModel::flags(const QModelIndex &Index) const {
  if (!NodeData(Index))
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TProfileListModel::mimeTypes() const {
  return {ProfileDragMimeType};
}

// A selected row can arrive as several indexes, one per column, so each row counts once, in the
// order of its first index. The caller takes ownership of the returned object.
QMimeData *TProfileListModel::mimeData(const QModelIndexList &Indexes) const {
  QStringList guids;
  QSet<int> rows;
  for (const QModelIndex &index : Indexes) {
    const TProfileData *p = NodeData(index);
    if (p && !rows.contains(index.row())) {
      rows.insert(index.row());
      guids << p->GUID;
    }
  }
  auto *data = new QMimeData;
  data->setData(ProfileDragMimeType, guids.join(QLatin1Char('\n')).toUtf8());
  return data;
}

// A GUID that no longer resolves, such as that of a profile deleted during the drag, is dropped,
// and a repeated one yields its profile once. Null data, another format or a missing list gives an
// empty result.
QList<TProfileData *> TProfileListModel::DraggedProfiles(const QMimeData *Data) {
  QList<TProfileData *> profiles;
  if (!Data || !Data->hasFormat(ProfileDragMimeType) || !ProfileListExists())
    return profiles;
  const QStringList guids = QString::fromUtf8(Data->data(ProfileDragMimeType)).split('\n');
  for (const QString &guid : guids)
    if (TProfileData *p = ProfileList().ProfileDataByGUID(guid); p && !profiles.contains(p))
      profiles << p;
  return profiles;
}

void TProfileListModel::SetDefaultRowHeight(int Height) {
  if (Height == FDefaultRowHeight)
    return;
  FDefaultRowHeight = Height;
  Repaint();
}

// The signal spans every column because one state change can alter several cells. A profile
// without a node emits nothing.
void TProfileListModel::ProfileChanged(const TProfileData *Profile) {
  const QModelIndex node = NodeOf(Profile);
  if (node.isValid())
    emit dataChanged(index(node.row(), 0), index(node.row(), ProfileListColumnCount - 1));
}

void TProfileListModel::SyncWithProfileList() {
  if (!ProfileListExists()) {
    if (NodeCount() > 0)
      Refresh();
    return;
  }
  const TProfileList &list = ProfileList();
  // Nodes are compared with the list by pointer and position. Nodes A, B against list A, B, C only
  // append C; against A, C or a shorter list they are rebuilt, since a tail append could not
  // repair the order.
  bool prefix = list.Count() >= NodeCount();
  for (int row = 0; prefix && row < NodeCount(); ++row)
    prefix = NodeData(Node(row)) == list.Items(row);
  if (!prefix) {
    Refresh();
    return;
  }
  AddListTailNodes();
}

TProfileListProxy::TProfileListProxy(QObject *Parent) : QSortFilterProxyModel(Parent) {
  // Makes the proxy filter and sort a row again when the source emits dataChanged, so
  // ProfileChanged can also move a row.
  setDynamicSortFilter(true);
}

bool TProfileListProxy::filterAcceptsRow(int SourceRow, const QModelIndex &SourceParent) const {
  const auto *model = dynamic_cast<const TProfileTreeModel *>(sourceModel());
  if (!model || SourceParent.isValid())
    return false;
  return model->IsNodeVisible(model->Node(SourceRow));
}

// Both indexes belong to the source model, so NodeData takes them unmapped; their column is the
// one sorted by.
bool TProfileListProxy::lessThan(const QModelIndex &Left, const QModelIndex &Right) const {
  const auto *model = dynamic_cast<const TProfileTreeModel *>(sourceModel());
  const TProfileData *a = model ? model->NodeData(Left) : nullptr;
  const TProfileData *b = model ? model->NodeData(Right) : nullptr;
  if (!a || !b)
    return false;
  return CompareProfiles(*a, *b, Left.column()) < 0;
}
