// The profile list the main window shows: one node per profile (also those in
// the recycle bin), each holding a reference to its TProfileData. The model
// keeps its own node order and filter flags, as the list control does, so
// walks and finders see the tree order and visibility the user sees; the
// view, its header and the search filter are attached by the main window.
#pragma once

#include "store/profile_data.h"
#include "store/profile_tree_columns.h"

#include <QAbstractItemModel>
#include <QList>

class TProfileTreeModel : public QAbstractItemModel {
public:
  enum TRole : int {
    // The node's TProfileData pointer (as a void pointer).
    ProfileDataRole = Qt::UserRole + 1,
    // False while the node is filtered out.
    NodeVisibleRole,
  };

  explicit TProfileTreeModel(QObject *Parent = nullptr);

  QModelIndex index(int Row, int Column, const QModelIndex &Parent = {}) const override;
  QModelIndex parent(const QModelIndex &Child) const override;
  int rowCount(const QModelIndex &Parent = {}) const override;
  int columnCount(const QModelIndex &Parent = {}) const override;
  // A cell's text and hint, and the header's captions, come from the
  // column table.
  QVariant data(const QModelIndex &Index, int Role = Qt::DisplayRole) const override;
  QVariant headerData(int Section, Qt::Orientation Orientation,
                      int Role = Qt::DisplayRole) const override;
  // The language changed: the header shows the captions again.
  void CaptionsChanged();

  // Rebuilds the nodes from the profile list: one per profile, list order,
  // none filtered. Whoever adds or frees profiles calls this or the two
  // node operations below, so no node outlives its profile.
  void Refresh();
  // Appends a node for each profile of the list past the first NodeCount()
  // (whose nodes the caller has checked), in one insertion: the views take
  // the rows of a whole file's load in at once.
  void AddListTailNodes();
  // Removes the profile's node; false when it has none.
  bool RemoveProfileNode(const TProfileData *Profile);

  TProfileData *NodeData(const QModelIndex &Node) const;
  // The node (column 0) of the profile; invalid when it has none.
  QModelIndex NodeOf(const TProfileData *Profile) const;
  // The node of a row (column 0); invalid outside the rows.
  QModelIndex Node(int Row) const { return index(Row, 0); }
  int NodeCount() const { return static_cast<int>(FNodes.size()); }

  // Filtering: a filtered node is not visible.
  void SetNodeFiltered(const QModelIndex &Node, bool Filtered);
  bool IsNodeVisible(const QModelIndex &Node) const;

  // Tells the views that every node may have changed, so they repaint.
  void Repaint();

protected:
  // What the cells depend on besides their profile; the model alone knows
  // of no running profile.
  virtual TProfileListContext CellContext() const { return {}; }

private:
  struct TNode {
    TProfileData *Data = nullptr;
    bool Filtered = false;
  };
  QList<TNode> FNodes;
};
