// The profile list's view and delegate. Everything a row shows is painted
// from the profile at paint time, so a changed profile needs only its row
// repainted.
#include "app/gui/profile_list_view.h"

#include "app/gui/profile_list_look.h"
#include "app/profile_list_model.h"
#include "controls/keyboard_access.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {

// Shows the profiles as a sorted list and turns mouse, keys and drops into signals, without
// running or changing a profile itself. The view sits on a proxy over the list model; the delegate
// fetches the profile through the index and paints background, icons, name, description and
// progress from it. Painting and mouse handling both take the icon places from LayoutFor, so a
// click hits what is drawn. The delegate's HeightsOnly count is shared state: the view raises it
// while it lays out or paints and sets it to 0 to measure a column. Column widths, positions and
// sorting go through the header, with the sort kept in GUIOptions.
TProfileData *ProfileOf(const QModelIndex &Index) {
  return static_cast<TProfileData *>(
      Index.data(TProfileTreeModel::ProfileDataRole).value<void *>());
}

// An invalid colour means that the row has no background of its own; paint then leaves what the
// view has drawn.
QColor BackgroundColour(TRowBackground Kind, const TProfileListColours &C) {
  switch (Kind) {
  case TRowBackground::Running:
    return C.Running;
  case TRowBackground::Error:
    return C.Error;
  case TRowBackground::Waiting:
    return C.Waiting;
  case TRowBackground::Queued:
    return C.Queued;
  case TRowBackground::Inactive:
    return C.Inactive;
  case TRowBackground::Alternate:
    return C.AlternateRow;
  default:
    return QColor();
  }
}

// Links that are not local files are left out, so a drop of web links alone gives an empty list,
// which the drag handlers take as "no files".
QStringList LocalPaths(const QMimeData *Data) {
  QStringList paths;
  if (!Data || !Data->hasUrls())
    return paths;
  for (const QUrl &url : Data->urls())
    if (url.isLocalFile())
      paths << url.toLocalFile();
  return paths;
}

} // namespace

// ---------------------------------------------------------------- delegate

TProfileListDelegate::TProfileListDelegate(QObject *Parent) : QStyledItemDelegate(Parent) {}

// Callers pass the list's default row height, not the height of the row at hand. Paint and the
// mouse handlers must pass the same one, or the clickable places drift away from the pictures.
TColumn0Layout TProfileListDelegate::LayoutFor(const QRect &Cell, int RowHeight) {
  return Column0Layout(Cell, StateIconPixels(StateIconSizeFor(RowHeight)),
                       ProfileListOptions.FShowToggleProfileSwitch,
                       ProfileListOptions.FFavouritesEnabled);
}

void TProfileListDelegate::paint(QPainter *Painter, const QStyleOptionViewItem &Option,
                                 const QModelIndex &Index) const {
  // Counts every call, also one for an index without a profile.
  ++PaintedCells;
  const TProfileData *p = ProfileOf(Index);
  if (!p)
    return;
  const TProfileListColours colours = ProfileListColours();
  const TProfileNodeState state = p->ProfileState();
  const QRect cell = Option.rect;
  Painter->save();
  // The row number is that of the sorted list, so the stripes alternate as the user sees the rows,
  // whatever their order in the model.
  const QColor background = BackgroundColour(RowBackground(state, Index.row() % 2 == 1), colours);
  if (background.isValid())
    Painter->fillRect(cell, background);
  const bool selected = Option.state & QStyle::State_Selected;
  // Painted over the state's background, so a selected row shows the highlight instead of its
  // state colour.
  if (selected)
    Painter->fillRect(cell, Option.palette.color(QPalette::Highlight));

  // The index belongs to the proxy; the default height is known only to the list model behind it.
  // With another kind of model the constant DefaultRowHeight is used.
  const auto *model = qobject_cast<const QAbstractProxyModel *>(Index.model());
  const auto *list =
      model ? dynamic_cast<const TProfileListModel *>(model->sourceModel()) : nullptr;
  const int defaultHeight = list ? list->DefaultRowHeight() : DefaultRowHeight;
  const int column = Index.column();

  if (column == plcFavourite) {
    const TStateIconSize size = StateIconSizeFor(defaultHeight);
    // With rows too low for icons the cell keeps only its background.
    if (size != TStateIconSize::None) {
      const TColumn0Layout layout = LayoutFor(cell, defaultHeight);
      if (!layout.Switch.isNull())
        ProfileListImage(p->IsActive() ? QStringLiteral("ptsActivated")
                                       : QStringLiteral("ptsDeactivated"),
                         IconSize)
            .paint(Painter, layout.Switch);
      if (!layout.Star.isNull())
        ProfileListImage(p->Favorite ? QStringLiteral("pfsFavoriteActive")
                                     : QStringLiteral("pfsFavoriteInactive"),
                         IconSize)
            .paint(Painter, layout.Star);
      // StateIconShown both decides whether there is an icon and fills in which one, so "shown"
      // may be read only after it has answered true.
      if (TProfileNodeState shown; !layout.State.isNull() && StateIconShown(*p, shown))
        ProfileStateImage(shown, layout.State.width()).paint(Painter, layout.State);
    }
    // This branch leaves early and needs its own restore to match the save above.
    Painter->restore();
    return;
  }

  const bool described = !p->Description.trimmed().isEmpty();
  QColor text = Option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  // A selected row keeps the highlight's text colour in every state, as the state's text colour is
  // chosen for a background that the highlight covers.
  if (!selected) {
    if (RowTextColour(state) == TRowText::Black)
      text = Qt::black;
    else if (RowTextColour(state) == TRowText::Inactive)
      text = colours.InactiveText;
  }
  // The text is centred vertically, so raising the top moves it up. In a described cell 60 pixels
  // high and starting at 0, the top becomes -20; the middle of -20 to 60 is 20, a third of the way
  // down.
  QRect textRect = cell.adjusted(4, 0, -4, 0);
  // A row with a description has its text in the upper part.
  if (described)
    textRect.setTop(cell.top() - cell.height() / 3);
  Painter->setPen(text);
  Painter->setFont(Option.font);
  // The name column does not show the model's display text: its text also depends on the list's
  // context and the progress.
  const QString value = column == plcProfileName
                            ? PaintedNameText(*p, CurrentProfileListContext(), Percent)
                            : Index.data(Qt::DisplayRole).toString();
  Painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    Option.fontMetrics.elidedText(value, Qt::ElideRight, textRect.width()));

  if (column == plcProfileName) {
    if (described) {
      QFont italic = Option.font;
      italic.setItalic(true);
      Painter->setFont(italic);
      Painter->setPen(p->IsActive() ? colours.SubTitleActive : colours.SubTitleInactive);
      QRect note = cell;
      // In the same 60 pixel cell the description starts at 38 (40 - 2), below the name centred at
      // 20.
      note.setTop(cell.top() + cell.height() * 2 / 3 - 2);
      note.setLeft(cell.left() + 8);
      Painter->drawText(note, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        p->Description.trimmed());
    }
    const TProfileListContext context = CurrentProfileListContext();
    // The bar comes last and covers the name painted above, which is why the name is written once
    // more on top of it, in black.
    if (ShowsListProgress(*p, context, Percent)) {
      const QRect outline = ListProgressOutline(cell, Percent);
      Painter->setPen(colours.ProgressOutline);
      Painter->setBrush(Qt::NoBrush);
      // drawRect with a one pixel pen reaches one pixel further right and down than its rectangle,
      // so the rectangle is made smaller by that. The fill, two pixels inside, leaves a gap of one
      // pixel to the outline.
      Painter->drawRect(outline.adjusted(0, 0, -1, -1));
      Painter->fillRect(outline.adjusted(2, 2, -2, -2), colours.ProgressFill);
      Painter->setPen(Qt::black);
      Painter->setFont(Option.font);
      // In a described row the bar's text is centred in the upper half only, clear of the
      // description.
      QRect bar = cell.adjusted(10, 0, 0, 0);
      if (described)
        bar.setBottom(cell.center().y());
      Painter->drawText(bar, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                        ListProgressText(p->ProfileName(), Percent));
    }
  }
  Painter->restore();
}

QSize TProfileListDelegate::sizeHint(const QStyleOptionViewItem &Option,
                                     const QModelIndex &Index) const {
  const QVariant height = Index.data(TProfileListModel::RowHeightRole);
  // The view's layout and paint take only the height, which the row has of
  // its own: measuring the cell's text for its width would be wasted on
  // every row of the list.
  if (height.isValid() && HeightsOnly > 0)
    return QSize(0, height.toInt());
  // Reached with HeightsOnly at 0, when the width counts. The height of the measured text still
  // gives way to the row's own.
  QSize size = QStyledItemDelegate::sizeHint(Option, Index);
  if (height.isValid())
    size.setHeight(height.toInt());
  return size;
}

// ---------------------------------------------------------------- view

TProfileListView::TProfileListView(TProfileListModel &Model, QWidget *Parent)
    : QTreeView(Parent), FModel(Model), FProxy(new TProfileListProxy(this)),
      FDelegate(new TProfileListDelegate(this)) {
  // The proxy and the delegate are children of the view and go with it; the model is only referred
  // to and must outlive the view.
  FProxy->setSourceModel(&FModel);
  // Has to come before the header is set up below: the header takes its sections from the model,
  // and the calls for plcFavourite need that section to exist.
  setModel(FProxy);
  setItemDelegate(FDelegate);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setIndentation(0);
  // Rows differ in height. With uniform heights the tree view would give every row the height of
  // the first.
  setUniformRowHeights(false);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setAllColumnsShowFocus(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setMouseTracking(true);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  // Dropped files are reported for the list as a whole, without a row, so no place between rows is
  // marked.
  setDropIndicatorShown(false);
  setFrameShape(QFrame::NoFrame);
  viewport()->setCursor(Qt::PointingHandCursor);
  // On a first start the list has no row to show the focus on.
  ShowKeyboardFocusWhenEmpty(*this);

  QHeaderView *head = header();
  head->setMinimumSectionSize(20);
  head->setSectionsClickable(true);
  head->setSectionsMovable(true);
  head->setSortIndicatorShown(true);
  head->setStretchLastSection(true);
  head->setFixedHeight(HeaderHeight);
  head->setSectionResizeMode(plcFavourite, QHeaderView::Fixed);
  head->resizeSection(plcFavourite, MinColumn0Width);
  // The direction depends on the column and direction stored last. SortBy stores the new ones, so
  // the next click on the same header starts from them.
  connect(head, &QHeaderView::sectionClicked, this, [this](int Column) {
    const TGUIOptions &gui = GUIOptions;
    SortBy(Column, HeaderClickDirection(Column, gui.ProfileListSortedColumn,
                                        gui.ProfileListSortedColumnDirection));
  });
  connect(head, &QHeaderView::sectionResized, this,
          [this](int Column, int, int Width) { KeepStorableWidth(Column, Width); });
  // The stored sort applies with the window's layout settings.
  SortBy(plcProfileName, sdAscending, false);
  // Publishes this view as the list's header for code that works on columns without knowing the
  // view. A view created later takes the place over.
  ProfileListHeader() = this;
}

// Widths are stored as a percentage of the client width, so not every pixel width survives
// storing. After a resize this moves the column to the width that would come back, so that it does
// not jump when the layout is loaded again.
void TProfileListView::KeepStorableWidth(int Column, int Width) {
  const QHeaderView *head = header();
  const TProfileListColumnFacts *facts = ProfileListColumnFactsOf(Column);
  // Left alone are widths set by SetColumnWidth, a width of 0 as a hidden column reports, and
  // columns whose width is not stored.
  if (FSettingWidth || Width <= 0 || !facts || !facts->HasStoredWidth())
    return;
  // Looks from the right for the last column shown. The header stretches that one to fill the
  // view, so its width is not the user's and must not be rounded.
  for (int position = head->count() - 1; position >= 0; --position) {
    const int last = head->logicalIndex(position);
    if (!head->isSectionHidden(last)) {
      if (last == Column)
        return;
      break;
    }
  }
  const int client = ClientWidth();
  const int storable = ColumnWidthToPixels(client, ColumnWidthToPercent(client, Width));
  // Setting the width raises sectionResized again; FSettingWidth ends that second call at once, so
  // this does not recurse.
  if (storable > 0 && storable != Width)
    SetColumnWidth(Column, storable);
}

TProfileListView::~TProfileListView() {
  // Only the view still published clears the pointer; one replaced by a later view must not remove
  // its successor.
  if (ProfileListHeader() == this)
    ProfileListHeader() = nullptr;
}

namespace {

// The delegate answers heights alone while one lives (or a column's width
// with the count at 0).
class TDelegateHeightsOnly {
public:
  // The former count is saved, not assumed to be 0, so that scopes can nest: within a paint at 1,
  // measuring a column sets 0 and its end brings back 1.
  TDelegateHeightsOnly(TProfileListDelegate &Delegate, int Count)
      : FDelegate(Delegate), FSaved(Delegate.HeightsOnly) {
    FDelegate.HeightsOnly = Count;
  }
  ~TDelegateHeightsOnly() { FDelegate.HeightsOnly = FSaved; }
  // A copy would restore the saved count a second time, at the wrong moment.
  TDelegateHeightsOnly(const TDelegateHeightsOnly &) = delete;
  TDelegateHeightsOnly &operator=(const TDelegateHeightsOnly &) = delete;

private:
  TProfileListDelegate &FDelegate;
  int FSaved;
};

} // namespace

void TProfileListView::paintEvent(QPaintEvent *Event) {
  // Must live until the base class has returned, as that is where the delegate is asked for sizes.
  const TDelegateHeightsOnly heights(*FDelegate, FDelegate->HeightsOnly + 1);
  QTreeView::paintEvent(Event);
}

void TProfileListView::updateGeometries() {
  const TDelegateHeightsOnly heights(*FDelegate, FDelegate->HeightsOnly + 1);
  QTreeView::updateGeometries();
}

int TProfileListView::sizeHintForColumn(int Column) const {
  // The count is forced to 0 even inside a paint or a layout; otherwise the delegate would answer
  // a width of 0 for each cell.
  const TDelegateHeightsOnly widths(*FDelegate, 0);
  return QTreeView::sizeHintForColumn(Column);
}

TProfileData *TProfileListView::ProfileAt(const QModelIndex &Index) const {
  return Index.isValid() ? ProfileOf(Index) : nullptr;
}

QModelIndex TProfileListView::IndexOf(const TProfileData *Profile) const {
  // The result can be invalid, so callers check it before use.
  return FProxy->mapFromSource(FModel.NodeOf(Profile));
}

QList<TProfileData *> TProfileListView::SelectedProfiles() const {
  QList<TProfileData *> profiles;
  if (!selectionModel())
    return profiles;
  QModelIndexList rows = selectionModel()->selectedRows();
  // The selection model gives the rows in no promised order; sorting makes the profiles come in
  // the order shown.
  std::sort(rows.begin(), rows.end(),
            [](const QModelIndex &A, const QModelIndex &B) { return A.row() < B.row(); });
  for (const QModelIndex &row : rows) {
    if (profiles.size() == MaxProfileCount)
      break;
    if (TProfileData *p = ProfileAt(row))
      profiles << p;
  }
  return profiles;
}

TProfileData *TProfileListView::FocusedProfile() const {
  return ProfileAt(currentIndex());
}

int TProfileListView::SelectedCount() const {
  // Counts selected rows without the limit of MaxProfileCount, so it can exceed the length of
  // SelectedProfiles.
  return selectionModel() ? int(selectionModel()->selectedRows().size()) : 0;
}

int TProfileListView::VisibleCount() const {
  return FProxy->rowCount();
}

void TProfileListView::SelectProfiles(const QList<TProfileData *> &Profiles) {
  // The ranges are gathered first and applied in one step, so the selection changes once rather
  // than per profile. An empty list clears the selection and leaves the current row.
  QItemSelection selection;
  for (const TProfileData *p : Profiles) {
    const QModelIndex index = IndexOf(p);
    if (index.isValid())
      selection.select(index, index);
  }
  selectionModel()->select(selection,
                           QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (!selection.isEmpty())
    selectionModel()->setCurrentIndex(selection.indexes().front(), QItemSelectionModel::NoUpdate);
}

void TProfileListView::SortBy(int Column, TSortDirection Direction, bool Store) {
  // A column out of range, as a stored setting may hold, falls back to the name.
  if (Column < 0 || Column >= ProfileListColumnCount)
    Column = plcProfileName;
  const Qt::SortOrder order = Direction == sdDescending ? Qt::DescendingOrder : Qt::AscendingOrder;
  if (Store) {
    GUIOptions.ProfileListSortedColumn = static_cast<qint16>(Column);
    GUIOptions.ProfileListSortedColumnDirection = Direction;
  }
  // This only draws the arrow. The view's own sorting is not switched on, so the proxy has to be
  // sorted by the next call.
  header()->setSortIndicator(Column, order);
  FProxy->sort(Column, order);
}

void TProfileListView::SetRowHeight(int Height) {
  FModel.SetDefaultRowHeight(Height);
  // The model's repaint changes no size; the view measures again.
  scheduleDelayedItemsLayout();
}

void TProfileListView::ShowAllColumns(bool All) {
  if (All)
    TProfileUtilsColumns::ShowAllColumns();
  else
    TProfileUtilsColumns::HideAllColumns();
}

int TProfileListView::ColumnCount() const {
  return header()->count();
}

int TProfileListView::ColumnWidth(int Column) const {
  return header()->sectionSize(Column);
}

void TProfileListView::SetColumnWidth(int Column, int Width) {
  // The icon column keeps the fixed width set in the constructor.
  if (Column == plcFavourite || Width <= 0)
    return;
  // Tells KeepStorableWidth, which the header calls during resizeSection, that this width does not
  // come from the user's dragging.
  FSettingWidth = true;
  header()->resizeSection(Column, Width);
  FSettingWidth = false;
}

int TProfileListView::ColumnPosition(int Column) const {
  return header()->visualIndex(Column);
}

void TProfileListView::SetColumnPosition(int Column, int Position) {
  const int from = header()->visualIndex(Column);
  // Positions are places on screen while Column is the model's number. An unknown column has the
  // place -1 and is ignored.
  if (from >= 0 && Position >= 0 && Position < header()->count() && from != Position)
    header()->moveSection(from, Position);
}

bool TProfileListView::ColumnVisible(int Column) const {
  return !isColumnHidden(Column);
}

void TProfileListView::SetColumnVisible(int Column, bool Visible) {
  setColumnHidden(Column, !Visible);
}

void TProfileListView::SetAutoSizeIndex(int) {
  // The header stretches its last shown section, which is the auto-size
  // column the layout rules name.
}

int TProfileListView::ClientWidth() const {
  // The base for the percentages of column widths. WidthBeside, when set, adds width outside the
  // viewport.
  return viewport()->width() + (WidthBeside ? WidthBeside() : 0);
}

void TProfileListView::dataChanged(const QModelIndex &TopLeft, const QModelIndex &BottomRight,
                                   const QList<int> &Roles) {
  // One row whose height stays (a state, a text) needs only its cells
  // painted. The tree view would measure the row again and, for the list's
  // first row, take it as a new default height and repaint every row.
  if (TopLeft.isValid() && BottomRight.isValid() && TopLeft.row() == BottomRight.row() &&
      TopLeft.parent() == BottomRight.parent()) {
    const int height = rowHeight(TopLeft);
    // The lambda limits the heights-only scope to the measuring; the base class calls below run
    // with the count as it was.
    const bool same = [&] {
      const TDelegateHeightsOnly heights(*FDelegate, FDelegate->HeightsOnly + 1);
      return height > 0 && height == indexRowSizeHint(TopLeft);
    }();
    if (same) {
      // Calls the grandparent on purpose, passing by the tree view's own handling and its new
      // layout.
      QAbstractItemView::dataChanged(TopLeft, BottomRight, Roles);
      return;
    }
  }
  QTreeView::dataChanged(TopLeft, BottomRight, Roles);
}

void TProfileListView::currentChanged(const QModelIndex &Current, const QModelIndex &Previous) {
  // A row is a profile: its current cell stays in the name column, so a
  // screen reader that reads the focused cell names the profile, not its
  // star ("Not a favourite") or another column's value.
  if (Current.isValid() && Current.column() != plcProfileName && !isColumnHidden(plcProfileName)) {
    const QModelIndex name = Current.siblingAtColumn(plcProfileName);
    if (name.isValid()) {
      // This calls currentChanged again, now for the name column, and that call reaches the base
      // class; hence the return. NoUpdate leaves the selection as it is.
      selectionModel()->setCurrentIndex(name, QItemSelectionModel::NoUpdate);
      return;
    }
  }
  QTreeView::currentChanged(Current, Previous);
}

void TProfileListView::keyPressEvent(QKeyEvent *Event) {
  // Keys of the number pad carry a modifier of their own. Without removing it, Enter there would
  // count as pressed with another modifier and not act like Return.
  const Qt::KeyboardModifiers mods = Event->modifiers() & ~Qt::KeypadModifier;
  const bool control = mods & Qt::ControlModifier;
  const bool other = mods & ~Qt::ControlModifier;
  const TListKeyAction action =
      ListKeyAction(Event->key(), control, other, Closing && Closing(), SelectedCount());
  switch (action) {
  case TListKeyAction::SelectAll:
    emit SelectAllRequested();
    break;
  case TListKeyAction::Run:
    emit RunRequested();
    break;
  case TListKeyAction::Delete:
    emit DeleteRequested();
    break;
  case TListKeyAction::Rename:
    emit RenameRequested();
    break;
  case TListKeyAction::None:
    // The list's own keys do nothing else here (no editing, no activation).
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter ||
        Event->key() == Qt::Key_Delete || Event->key() == Qt::Key_F2)
      break;
    // Arrows, paging and the rest go to the tree view, which accepts or ignores the event itself;
    // so this path returns before the accept below.
    QTreeView::keyPressEvent(Event);
    return;
  }
  Event->accept();
}

void TProfileListView::mousePressEvent(QMouseEvent *Event) {
  // Each press starts afresh, so a press on an icon that never came to a click does not count for
  // a later release.
  FPressOnIcon = false;
  const QModelIndex index = indexAt(Event->position().toPoint());
  if (index.isValid() && index.column() == plcFavourite && Event->button() == Qt::LeftButton) {
    const TColumn0Layout layout =
        TProfileListDelegate::LayoutFor(visualRect(index), FModel.DefaultRowHeight());
    FPressOnIcon = Column0HitTest(layout, Event->position().toPoint()) != TColumn0Hit::None;
  }
  QTreeView::mousePressEvent(Event);
}

void TProfileListView::mouseReleaseEvent(QMouseEvent *Event) {
  // The base class goes first, so the selection is settled before the signals below are sent and
  // before SelectedCount is asked.
  QTreeView::mouseReleaseEvent(Event);
  if (Event->button() != Qt::LeftButton)
    return;
  const QPoint pos = Event->position().toPoint();
  const QModelIndex index = indexAt(pos);
  TProfileData *profile = ProfileAt(index);
  if (!profile) {
    if (SelectedCount() == 0)
      emit EmptyClicked();
    return;
  }
  if (index.column() != plcFavourite) {
    emit ProfileClicked(profile);
    return;
  }
  const TColumn0Layout layout =
      TProfileListDelegate::LayoutFor(visualRect(index), FModel.DefaultRowHeight());
  const TColumn0Hit hit = Column0HitTest(layout, pos);
  // An icon is clicked only if the press was on an icon too; a press elsewhere that ends on the
  // star does nothing.
  if (!FPressOnIcon || hit == TColumn0Hit::None)
    return;
  FPressOnIcon = false;
  if (hit == TColumn0Hit::Switch)
    emit SwitchClicked(profile);
  else
    emit StarClicked(profile);
}

void TProfileListView::mouseDoubleClickEvent(QMouseEvent *Event) {
  const QModelIndex index = indexAt(Event->position().toPoint());
  if (Event->button() == Qt::LeftButton && ProfileAt(index)) {
    // A double click on the switch or the star is two clicks on it.
    if (index.column() == plcFavourite) {
      const TColumn0Layout layout =
          TProfileListDelegate::LayoutFor(visualRect(index), FModel.DefaultRowHeight());
      if (Column0HitTest(layout, Event->position().toPoint()) != TColumn0Hit::None) {
        // A double click arrives in place of the second press. Handling it as a press sets
        // FPressOnIcon, so the release that follows gives the second click.
        mousePressEvent(Event);
        return;
      }
    }
    // The base class is not called, so the tree view does nothing of its own with the double
    // click.
    emit RunRequested();
    Event->accept();
    return;
  }
  QTreeView::mouseDoubleClickEvent(Event);
}

void TProfileListView::contextMenuEvent(QContextMenuEvent *Event) {
  const QModelIndex index = indexAt(Event->pos());
  TProfileData *profile = ProfileAt(index);
  // A right click selects the row under the mouse.
  if (profile && !selectionModel()->isRowSelected(index.row(), index.parent()))
    SelectProfiles({profile});
  // Over the empty part of the list the profile is null, and the menu is asked for all the same.
  emit ContextMenuRequested(profile, Event->globalPos());
  Event->accept();
}

void TProfileListView::startDrag(Qt::DropActions Actions) {
  // The base class returns only when the drag has ended, so the flag is set for exactly as long as
  // a drag from this list lasts.
  ProfileDragActive = true;
  QTreeView::startDrag(Actions);
  ProfileDragActive = false;
}

void TProfileListView::dragEnterEvent(QDragEnterEvent *Event) {
  // Taken are local files and profiles dragged from a list. The base class is not asked, as it
  // would go by the model's own rules for drops.
  if (!LocalPaths(Event->mimeData()).isEmpty() ||
      Event->mimeData()->hasFormat(TProfileListModel::ProfileDragMimeType))
    Event->acceptProposedAction();
  else
    Event->ignore();
}

void TProfileListView::dragMoveEvent(QDragMoveEvent *Event) {
  // The answer does not depend on the place, so a drop is possible over rows and empty space
  // alike.
  if (!LocalPaths(Event->mimeData()).isEmpty() ||
      Event->mimeData()->hasFormat(TProfileListModel::ProfileDragMimeType))
    Event->acceptProposedAction();
  else
    Event->ignore();
}

void TProfileListView::dropEvent(QDropEvent *Event) {
  const QStringList paths = LocalPaths(Event->mimeData());
  Event->acceptProposedAction();
  // Only files are reported. A dropped profile is accepted but sends no signal, and as the base
  // class is not called, the model gets no drop to handle.
  if (!paths.isEmpty())
    emit FilesDropped(paths);
}
