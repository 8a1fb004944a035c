// The profile list's model: a flat tree of profile nodes in the order the
// list control keeps, with a filter flag per node. It reads the profiles it
// refers to and never owns them.
#include "store/profile_tree_model.h"

#include "store/profile_list.h"
#include "store/profile_tree_utils.h"

TProfileTreeModel::TProfileTreeModel(QObject *Parent) : QAbstractItemModel(Parent) {}

// The tree is flat, so a valid parent has no children and gets an invalid index. The index carries
// only row and column, no pointer: one kept across an insertion, removal or reset may name another
// profile or none.
QModelIndex TProfileTreeModel::index(int Row, int Column, const QModelIndex &Parent) const {
  if (Parent.isValid() || Row < 0 || Row >= NodeCount() || Column < 0 ||
      Column >= ProfileListColumnCount)
    return {};
  return createIndex(Row, Column);
}

QModelIndex TProfileTreeModel::parent(const QModelIndex &) const {
  return {};
}

int TProfileTreeModel::rowCount(const QModelIndex &Parent) const {
  return Parent.isValid() ? 0 : NodeCount();
}

int TProfileTreeModel::columnCount(const QModelIndex &Parent) const {
  return Parent.isValid() ? 0 : ProfileListColumnCount;
}

QVariant TProfileTreeModel::data(const QModelIndex &Index, int Role) const {
  const TProfileData *p = NodeData(Index);
  if (!p)
    return {};
  switch (Role) {
  case ProfileDataRole:
    // A QVariant of void pointer needs the const cast away; a reader of this role must cast back
    // to exactly TProfileData.
    return QVariant::fromValue(static_cast<void *>(const_cast<TProfileData *>(p)));
  case NodeVisibleRole:
    return IsNodeVisible(Index);
  case Qt::DisplayRole:
    return ProfileCellText(*p, Index.column(), CellContext());
  case Qt::ToolTipRole: {
    const QString hint = ProfileCellHint(*p, Index.column());
    // An invalid variant, not an empty string, tells the view that the cell has no tooltip.
    return hint.isEmpty() ? QVariant() : QVariant(hint);
  }
  default:
    return {};
  }
}

QVariant TProfileTreeModel::headerData(int Section, Qt::Orientation Orientation, int Role) const {
  if (Orientation != Qt::Horizontal || Section < 0 || Section >= ProfileListColumnCount ||
      Role != Qt::DisplayRole)
    return {};
  return ProfileColumnCaption(Section);
}

void TProfileTreeModel::CaptionsChanged() {
  emit headerDataChanged(Qt::Horizontal, 0, ProfileListColumnCount - 1);
}

// The reset invalidates the views' indexes, persistent ones included, and drops the filter flags,
// so a filter has to be applied again afterwards.
void TProfileTreeModel::Refresh() {
  beginResetModel();
  FNodes.clear();
  if (ProfileListExists())
    for (int i = 0; i < ProfileList().Count(); ++i)
      FNodes.append({ProfileList().Items(i), false});
  endResetModel();
}

void TProfileTreeModel::AddListTailNodes() {
  const int first = NodeCount();
  // Without this return an empty tail would announce a range whose last row lies before its first.
  if (!ProfileListExists() || ProfileList().Count() <= first)
    return;
  // Both ends are inclusive: with 3 nodes and 5 profiles, rows 3 to 4 are announced and exactly
  // two nodes must follow.
  beginInsertRows({}, first, ProfileList().Count() - 1);
  for (int i = first; i < ProfileList().Count(); ++i)
    FNodes.append({ProfileList().Items(i), false});
  endInsertRows();
}

bool TProfileTreeModel::RemoveProfileNode(const TProfileData *Profile) {
  const QModelIndex node = NodeOf(Profile);
  if (!node.isValid())
    return false;
  // Announced before the node goes, because views and persistent indexes adjust while the old rows
  // still stand.
  beginRemoveRows({}, node.row(), node.row());
  FNodes.removeAt(node.row());
  endRemoveRows();
  return true;
}

TProfileData *TProfileTreeModel::NodeData(const QModelIndex &Node) const {
  if (!Node.isValid() || Node.model() != this || Node.row() >= NodeCount())
    return nullptr;
  return FNodes[Node.row()].Data;
}

// Compares addresses only and never reads the profile.
QModelIndex TProfileTreeModel::NodeOf(const TProfileData *Profile) const {
  if (!Profile)
    return {};
  for (int row = 0; row < NodeCount(); ++row)
    if (FNodes[row].Data == Profile)
      return Node(row);
  return {};
}

void TProfileTreeModel::SetNodeFiltered(const QModelIndex &Node, bool Filtered) {
  // NodeData comes first because it proves the row is in range; an unchanged flag sends no signal.
  if (!NodeData(Node) || FNodes[Node.row()].Filtered == Filtered)
    return;
  FNodes[Node.row()].Filtered = Filtered;
  emit dataChanged(index(Node.row(), 0), index(Node.row(), ProfileListColumnCount - 1),
                   {NodeVisibleRole});
}

bool TProfileTreeModel::IsNodeVisible(const QModelIndex &Node) const {
  return NodeData(Node) && !FNodes[Node.row()].Filtered;
}

void TProfileTreeModel::Repaint() {
  // An empty model has no valid corner indexes to report. Naming no roles means that all of them
  // may have changed.
  if (NodeCount() > 0)
    emit dataChanged(index(0, 0), index(NodeCount() - 1, ProfileListColumnCount - 1));
}
