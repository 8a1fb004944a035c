// The profile list's widgets: the tree view "VST" over the list model's
// proxy, its delegate (row colours by state, the switch, star and state
// icons of column 0, the description line, the running profile's bar) and
// its header. The view turns keys, clicks, drags and drops into signals;
// what they do is decided by the list rules and the main window's actions.
#pragma once

#include "app/profile_list_rules.h"
#include "store/profile_tree_columns.h"

#include <QStyledItemDelegate>
#include <QTreeView>

class TProfileData;
class TProfileListModel;
class TProfileListProxy;

class TProfileListDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit TProfileListDelegate(QObject *Parent = nullptr);

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option,
             const QModelIndex &Index) const override;
  QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override;

  // The running profile's progress (-1: none known).
  int Percent = -1;
  // Paint calls since the last reset (the benchmark counts repainted rows).
  mutable int PaintedCells = 0;
  // Above 0 while the view asks for its rows' heights alone (it lays out or
  // paints them): a row with a height of its own then gets no text measured.
  int HeightsOnly = 0;

  // Column 0's layout of a row.
  static TColumn0Layout LayoutFor(const QRect &Cell, int RowHeight);
};

class TProfileListView : public QTreeView, public IProfileListHeader {
  Q_OBJECT
public:
  TProfileListView(TProfileListModel &Model, QWidget *Parent = nullptr);
  ~TProfileListView() override;

  TProfileListModel &ListModel() const { return FModel; }
  TProfileListProxy &Proxy() const { return *FProxy; }
  TProfileListDelegate &Delegate() const { return *FDelegate; }

  // The profile of a view index (any column); null without one.
  TProfileData *ProfileAt(const QModelIndex &Index) const;
  QModelIndex IndexOf(const TProfileData *Profile) const;
  // Selected profiles in view order, at most 250.
  QList<TProfileData *> SelectedProfiles() const;
  // The profile of the current (focused) row.
  TProfileData *FocusedProfile() const;
  int SelectedCount() const;
  int VisibleCount() const;
  bool AnyVisible() const { return VisibleCount() > 0; }
  void SelectProfiles(const QList<TProfileData *> &Profiles);

  // Sorting by column and direction, stored in the GUI options unless
  // told otherwise.
  void SortBy(int Column, TSortDirection Direction, bool Store = true);
  // The rows' default height (18..64), repainting every row.
  void SetRowHeight(int Height);
  // lvListWithDetails shows columns 0 and 1 (and the details panel),
  // lvDetails all columns.
  void ShowAllColumns(bool All);

  // Closing: keys act only while this answers false.
  std::function<bool()> Closing;
  // The width beside the list that the view with every column would give
  // the list too (the details sidebar's): the stored column widths are
  // parts of that whole width in either view.
  std::function<int()> WidthBeside;

  // IProfileListHeader (the store's column layout functions use it).
  int ColumnCount() const override;
  int ColumnWidth(int Column) const override;
  void SetColumnWidth(int Column, int Width) override;
  int ColumnPosition(int Column) const override;
  void SetColumnPosition(int Column, int Position) override;
  bool ColumnVisible(int Column) const override;
  void SetColumnVisible(int Column, bool Visible) override;
  void SetAutoSizeIndex(int Column) override;
  int ClientWidth() const override;

  // A column's width for its contents (a double click on the header's
  // divider): the cells' texts are measured.
  int sizeHintForColumn(int Column) const override;

signals:
  void RunRequested();
  void DeleteRequested();
  void RenameRequested();
  void SelectAllRequested();
  // A click on a row in a column but 0; on the empty list.
  void ProfileClicked(TProfileData *Profile);
  void EmptyClicked();
  void SwitchClicked(TProfileData *Profile);
  void StarClicked(TProfileData *Profile);
  void ContextMenuRequested(TProfileData *Profile, const QPoint &GlobalPos);
  // Local files and folders dropped on the list.
  void FilesDropped(const QStringList &Paths);

protected:
  void dataChanged(const QModelIndex &TopLeft, const QModelIndex &BottomRight,
                   const QList<int> &Roles = QList<int>()) override;
  // Both ask the delegate for the rows' heights and for nothing else.
  void paintEvent(QPaintEvent *Event) override;
  void updateGeometries() override;
  void currentChanged(const QModelIndex &Current, const QModelIndex &Previous) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  void mouseDoubleClickEvent(QMouseEvent *Event) override;
  void contextMenuEvent(QContextMenuEvent *Event) override;
  void startDrag(Qt::DropActions Actions) override;
  void dragEnterEvent(QDragEnterEvent *Event) override;
  void dragMoveEvent(QDragMoveEvent *Event) override;
  void dropEvent(QDropEvent *Event) override;

private:
  // A column the user resized takes the nearest width the settings file
  // can hold (whole percent of ClientWidth), so the next start shows it as
  // it is now. The header's stretched last column and the fixed first one
  // are left alone.
  void KeepStorableWidth(int Column, int Width);

  TProfileListModel &FModel;
  TProfileListProxy *FProxy;
  TProfileListDelegate *FDelegate;
  bool FPressOnIcon = false;
  bool FSettingWidth = false;
};
