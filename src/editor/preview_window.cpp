// The preview window of a run (see the header).
#include "editor/preview_window.h"

#include "controls/color_value.h"
#include "controls/keyboard_access.h"
#include "controls/kv_html_label.h"
#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "language/accessible_strings.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/preview_form_strings.h"
#include "shared/copy_mode_facts.h"
#include "shared/date_format.h"
#include "shared/desktop_services.h"
#include "shared/logs.h"
#include "shared/paths_utils.h"
#include "shared/strings_utils.h"
#include "shared/volume_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "ui/form_placement.h"
#include "ui/themes.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The row colours of the window and its legend; the action marks take the
// theme's colours.
const QColor DeleteRowColor(255, 159, 128);
const QColor NewerDataRowColor(255, 223, 128);
const QColor UncheckedRowColor(128, 128, 128);

// The order is shared: ColumnPercent, the header texts set in ApplyTexts and the column switches
// of the model all follow it. A new column goes before colCount, which serves as the column count,
// and needs an entry in each of them.
enum TPreviewColumn {
  colSource,
  colSize,
  colLastChange,
  colAction,
  colDestination,
  colSizeDest,
  colLastChangeDest,
  colCount
};

// Each column's share of the tree's width, in percent.
constexpr int ColumnPercent[colCount] = {18, 9, 16, 11, 18, 9, 16};

QString ActionMark(TPreviewEntryActions Action) {
  switch (Action) {
  case peaSourceToDest:
    return QStringLiteral("=>");
  case peaDestToSource:
    return QStringLiteral("<=");
  case peaDelete:
    return QStringLiteral("X");
  case peaNone:
    break;
  }
  // peaNone gets no mark; InitRow still pads it, so the action cell of such a row holds two
  // spaces.
  return QString();
}

// The legend's marks, top to bottom.
constexpr TPreviewEntryActions kLegendMarks[] = {peaDelete, peaSourceToDest, peaDestToSource};

// The theme colours are read on each call, so the rows take a changed theme at their next paint.
// The legend stores its colours in palettes and has to be set again through ColourLegendMarks.
QColor ActionColor(TPreviewEntryActions Action) {
  switch (Action) {
  case peaSourceToDest:
    return ColorToQColor(ThemePreviewToDestinationColor);
  case peaDestToSource:
    return ColorToQColor(ThemePreviewToSourceColor);
  case peaDelete:
    return ColorToQColor(ThemePreviewDeleteColor);
  case peaNone:
    break;
  }
  return QColor();
}

// Zero or a negative value stands for an unknown date and gives "-".
QString DateText(TDateTime Value) {
  return Value > 0 ? DateTimeToStr(Value) : QStringLiteral("-");
}

// The key a row's planned entry is found by: the item the copy thread reads.
// A copy back from the destination reads the destination's item.
QString EntryKey(const TTreeData &Row) {
  // The result has to match an entry's sSourceDirItem() exactly, because LoadRows keys
  // FEntryBySource by that text. When the two differ, EntryOf finds nothing and unticking the row
  // does not exclude anything from the run.
  return Row.aPreviewEntryAction == peaDestToSource ? Row.sDestSourceItemUNC : Row.sSourceItemUNC;
}

} // namespace

// The rows of the tree: one per preview line, its texts computed when first
// shown and cached in the line.
class TPreviewRowsModel : public QAbstractTableModel {
public:
  // The form is the parent and also the source of the run's state: the model asks it for DryRun,
  // ArchiveRun, the font and the icons instead of keeping copies.
  explicit TPreviewRowsModel(TFormProfilePreview *Form) : QAbstractTableModel(Form), FForm(Form) {}

  // Only pointers to the lines are kept, so the list must live until the next SetRows or Clear. A
  // null list gives an empty model, and null lines are left out, so a row number need not equal
  // the position in the list.
  void SetRows(TPreviewTreeDataList *Rows) {
    beginResetModel();
    FRows.clear();
    if (Rows) {
      FRows.reserve(Rows->size());
      for (const std::unique_ptr<TTreeData> &line : *Rows)
        if (line)
          FRows.push_back({line.get()});
    }
    // InitRow asks the form for ArchiveRun and may show its warning about newer data, so the form
    // must have its run flags set and the warning hidden before SetRows is called.
    for (TRowState &row : FRows)
      InitRow(row);
    endResetModel();
  }

  // Lets go of the lines before their owner may free them; ClearRows calls it once the dialogue
  // has ended.
  void Clear() {
    beginResetModel();
    FRows.clear();
    endResetModel();
  }

  // Texts come in the order of TPreviewColumn. headerData looks them up with value(), so a column
  // without a text shows an empty heading.
  void SetHeaderTexts(const QStringList &Texts) {
    FHeader = Texts;
    emit headerDataChanged(Qt::Horizontal, 0, colCount - 1);
  }

  // An index out of range gives null, so the -1 that FocusedRow returns without a current row can
  // be passed straight in.
  TTreeData *Row(int Index) const {
    return Index >= 0 && Index < int(FRows.size()) ? FRows[Index].Data : nullptr;
  }
  // Unlike Row, this needs a valid index: at() throws for one out of range.
  bool Checked(int Index) const { return FRows.at(Index).Checked; }

  // Unticks or ticks a row as the user's click does; false when it already
  // had that state or the run is a dry run.
  bool SetChecked(int Index, bool Checked) {
    if (FForm->DryRun() || Index < 0 || Index >= int(FRows.size()))
      return false;
    TRowState &row = FRows[Index];
    if (row.Checked == Checked)
      return false;
    // This point is reached for a real change only, and the form relies on that: RowCheckChanged
    // moves its count of ticked rows by one per call, so reporting an unchanged state would make
    // the count drift.
    row.Checked = Checked;
    FForm->RowCheckChanged(*row.Data, Checked);
    // The whole row is announced, not just the check box, because a tick also changes the
    // background, the font and the colour of the action mark.
    emit dataChanged(index(Index, 0), index(Index, colCount - 1));
    return true;
  }

  // The table is flat: a valid parent has no rows, otherwise the tree view would look for children
  // below each line.
  int rowCount(const QModelIndex &Parent = QModelIndex()) const override {
    return Parent.isValid() ? 0 : int(FRows.size());
  }
  int columnCount(const QModelIndex &Parent = QModelIndex()) const override {
    return Parent.isValid() ? 0 : colCount;
  }

  QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override {
    if (Orientation != Qt::Horizontal || Section < 0 || Section >= colCount)
      return QVariant();
    if (Role == Qt::DisplayRole)
      return FHeader.value(Section);
    if (Role == Qt::TextAlignmentRole && Section == colAction)
      return int(Qt::AlignCenter);
    return QVariant();
  }

  Qt::ItemFlags flags(const QModelIndex &Index) const override {
    if (!Index.isValid())
      return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Index.column() == colSource && !FForm->DryRun())
      result |= Qt::ItemIsUserCheckable;
    return result;
  }

  // Texts are filled in on the first request for display or hint, so the disk is asked about a
  // destination file only when its row is shown, not for the whole plan at loading.
  QVariant data(const QModelIndex &Index, int Role) const override {
    if (!Index.isValid() || Index.row() >= int(FRows.size()))
      return QVariant();
    TRowState &row = FRows[Index.row()];
    TTreeData &line = *row.Data;
    const int column = Index.column();
    // A dry run has no check boxes, so none of its rows ever counts as unticked.
    const bool unticked = !FForm->DryRun() && !row.Checked;
    switch (Role) {
    case Qt::DisplayRole:
      EnsureTexts(row);
      return ColumnText(line, column);
    case Qt::ToolTipRole:
      EnsureTexts(row);
      return ColumnHint(line, column);
    // An empty value, unlike Unchecked, makes the view draw no check box at all; that is how the
    // other columns and a dry run stay without one.
    case Qt::CheckStateRole:
      if (column == colSource && !FForm->DryRun())
        return row.Checked ? Qt::Checked : Qt::Unchecked;
      return QVariant();
    case Qt::DecorationRole:
      if (column == colSource && line.bSrcHasIcon)
        return FForm->RowIcon(line, false);
      if (column == colDestination && line.bDestHasIcon)
        return FForm->RowIcon(line, true);
      return QVariant();
    // The first match wins: an unticked row is grey even if it is a deletion, and a deletion comes
    // before the newer data colour. Ticking the row again brings its former colour back.
    case Qt::BackgroundRole:
      if (unticked)
        return UncheckedRowColor;
      if (line.aFileAction == pfaDelete)
        return DeleteRowColor;
      if (row.NewerReplaced)
        return NewerDataRowColor;
      return QVariant();
    // An unticked row gives up the action colour, so its mark is drawn like the rest of the grey
    // row.
    case Qt::ForegroundRole:
      if (column == colAction && !unticked)
        return ActionColor(line.aPreviewEntryAction);
      return QVariant();
    case Qt::FontRole:
      if (unticked) {
        QFont font = FForm->font();
        font.setBold(true);
        font.setItalic(true);
        return font;
      }
      return QVariant();
    case Qt::TextAlignmentRole:
      if (column == colAction)
        return int(Qt::AlignCenter);
      return QVariant();
    default:
      return QVariant();
    }
  }

  bool setData(const QModelIndex &Index, const QVariant &Value, int Role) override {
    if (!Index.isValid() || Role != Qt::CheckStateRole || Index.column() != colSource)
      return false;
    // Anything but Qt::Checked unticks. The view gets false when nothing changed, as SetChecked
    // reports it.
    return SetChecked(Index.row(), Value.toInt() == Qt::Checked);
  }

  // Whether a row shows the colour of newer data replaced by older.
  bool NewerReplaced(int Index) const { return FRows.at(Index).NewerReplaced; }

private:
  // The view state of one line. Rows start ticked, and LoadRows counts on that when it sets the
  // number of ticked rows to the number of rows. Data belongs to the list given to SetRows.
  struct TRowState {
    TTreeData *Data = nullptr;
    bool Checked = true;
    bool TextsReady = false;
    bool NewerReplaced = false;
  };

  void InitRow(TRowState &Row) {
    TTreeData &line = *Row.Data;
    line.sAction = QLatin1Char(' ') + ActionMark(line.aPreviewEntryAction) + QLatin1Char(' ');
    // Both dates must be known, and equal dates do not count. Example: a copy to the destination
    // with source date 100.0 and destination date 100.5 is marked, while with 100.5 on both sides
    // it is not. An archive run marks nothing.
    Row.NewerReplaced = !FForm->ArchiveRun() && line.aFileDateSource > 0 &&
                        line.aFileDateDest > 0 &&
                        (line.aPreviewEntryAction == peaSourceToDest ||
                         line.aPreviewEntryAction == peaDestToSource) &&
                        line.aFileDateDest > line.aFileDateSource;
    if (Row.NewerReplaced)
      FForm->NoteNewerDataReplaced();
  }

  // The destination side of a row as it lies on the disk: its size and last
  // change; "-" for a folder or a missing file.
  static void DiskTexts(TTreeData &Line) {
    // isFile() is false for a folder as well as for a missing path, so both end up with "-". The
    // date comes from the line, not from the disk.
    const QFileInfo info(Line.sDestDestItemUNC);
    Line.sFileSizeDest_Str =
        info.isFile() ? FormatByteSize(info.size(), 2, true) : QStringLiteral("-");
    Line.sLastChangeDest_DateTimeStr = DateText(Line.aFileDateDest);
  }

  void EnsureTexts(TRowState &Row) const {
    if (Row.TextsReady)
      return;
    // The flag belongs to the row state, not to the line, so loading the rows again computes the
    // texts anew. Until then, later changes on the disk do not show.
    Row.TextsReady = true;
    TTreeData &line = *Row.Data;
    const bool deletion = line.aFileAction == pfaDelete;
    // A deletion copies nothing, so its source side shows dashes; its size and date appear on the
    // destination side below.
    if (deletion) {
      line.sFileSize_Str = QStringLiteral("-");
      line.sLastChange_DateTimeStr = QStringLiteral("-");
    } else {
      line.sFileSize_Str =
          line.bIsFile ? FormatByteSize(line.iFileSize, 2, true) : QStringLiteral("-");
      line.sLastChange_DateTimeStr = DateText(line.aFileDateSource);
    }
    // The cell shows sFileSize_Str and the hint reads sSize, so both have to be filled here; the
    // destination pair is handled the same way at the end.
    line.sSize = line.sFileSize_Str;
    // Three cases for the destination side: a plain run or a deletion reads the file on the disk,
    // a copy into an archive shows dashes, and an archive line without a destination stays blank.
    if (!FForm->ArchiveRun() || deletion) {
      DiskTexts(line);
      // The planning keeps the listed date of a file to delete on the
      // source side of its line; it is the destination file's date.
      if (deletion && line.aFileDateDest <= 0)
        line.sLastChangeDest_DateTimeStr = DateText(line.aFileDateSource);
    } else if (!line.sDestination.isEmpty()) {
      line.sFileSizeDest_Str = QStringLiteral("-");
      line.sLastChangeDest_DateTimeStr = QStringLiteral("-");
    } else {
      line.sFileSizeDest_Str.clear();
      line.sLastChangeDest_DateTimeStr.clear();
    }
    line.sSizeDest = line.sFileSizeDest_Str;
  }

  // A copy in an archive run ends in the archive, so the archive's name stands in for the item's
  // destination. Deletions keep their own path even then, and an empty destination stays empty.
  QString DestinationText(const TTreeData &Line) const {
    if (!FForm->ArchiveRun() || Line.aFileAction == pfaDelete)
      return Line.sDestination;
    return Line.sDestination.isEmpty() ? QString() : Line.sArchiveFileNameOnly;
  }

  QString ColumnText(const TTreeData &Line, int Column) const {
    switch (Column) {
    case colSource:
      return Line.sSource;
    case colSize:
      return Line.sFileSize_Str;
    case colLastChange:
      return Line.sLastChange_DateTimeStr;
    case colAction:
      return Line.sAction;
    case colDestination:
      return DestinationText(Line);
    case colSizeDest:
      return Line.sFileSizeDest_Str;
    case colLastChangeDest:
      return Line.sLastChangeDest_DateTimeStr;
    default:
      return QString();
    }
  }

  // The hints differ from the cells in two places: the action column has none, and the destination
  // is chosen by whether the line has an archive file, not by the kind of run. Size and date texts
  // must have been prepared by EnsureTexts.
  QString ColumnHint(const TTreeData &Line, int Column) const {
    switch (Column) {
    case colSource:
      return Line.sSource;
    case colSize:
      return Line.sSize;
    case colLastChange:
      return Line.sLastChange_DateTimeStr;
    case colDestination:
      return Line.sArchiveFile.isEmpty() ? Line.sDestination : Line.sArchiveFileNameOnly;
    case colSizeDest:
      return Line.sSizeDest;
    case colLastChangeDest:
      return Line.sLastChangeDest_DateTimeStr;
    default:
      return QString();
    }
  }

  TFormProfilePreview *FForm;
  // Mutable because data() is const and yet fills in the texts on demand.
  mutable std::vector<TRowState> FRows;
  QStringList FHeader;
};

// ---------------------------------------------------------------------------

TPreviewTexts PreviewTextsFor(const TProfileData &Profile, bool DryRun,
                              const TPreviewPlanCounts &Counts) {
  TPreviewTexts texts;
  // The note that nothing is copied belongs to a dry run only: after this
  // preview's OK the run copies.
  if (DryRun) {
    texts.Caption = PreviewCaption(Profile.ProfileName());
  } else {
    texts.Caption = GeneralStrings()->PreviewOf + QStringLiteral(" \"") + Profile.ProfileName() +
                    QLatin1Char('"');
  }
  texts.SourcePath = TStringsUtils::ShortenPathMiddle(Profile.SourceDirectory(), 100);
  texts.SourceSummary = SourceSummaryText(Counts.Source);
  texts.DestinationPath = TStringsUtils::ShortenPathMiddle(Profile.DestinationDirectory(), 100);
  texts.DestinationSummary = DestinationSummaryText(Counts.Destination);
  return texts;
}

// The quotes enclose the name and the root together: with the name Data and the root /mnt/data the
// text ends in "Data (/mnt/data)".
QString PreviewDiskName(const QString &DestinationFolder) {
  const QString root = WithoutTrailingSlash(TVolumeUtils::GetDriveRoot(DestinationFolder));
  return GeneralStrings()->DestinationDisk + QStringLiteral(" \"") +
         DriveNameShown(DestinationFolder) + QStringLiteral(" (") + root + QStringLiteral(")\"");
}

TFormProfilePreview::TFormProfilePreview(QWidget *Parent) : TDialogue(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormProfilePreview"));
  setProperty(HandCursorButtonsProperty, true);
  // The settings save keeps the window's place once it has been shown.
  RememberFormPlacement(this, TIniSections::previewform, [this] { return bWindowPositionSet; });
  // The static makes the registration happen once per process, however many windows are built. The
  // procedure therefore captures no window and works on the one it is handed.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormProfilePreview"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormProfilePreview *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  setModal(true);
  setSizeGripEnabled(true);

  const auto label = [this](const char *Name) {
    auto *result = new QLabel(this);
    result->setObjectName(QLatin1String(Name));
    return result;
  };
  FLabel1 = label("Label1");
  FLabel2 = label("Label2");
  FLabel3 = label("Label3");
  FLabel4 = label("Label4");
  FLabel5 = label("Label5");
  FLabel6 = label("Label6");
  for (QLabel *path : {FLabel2, FLabel5}) {
    QFont bold = path->font();
    bold.setBold(true);
    path->setFont(bold);
  }

  FModel = new TPreviewRowsModel(this);
  FTree = new QTreeView(this);
  FTree->setObjectName(QStringLiteral("VST"));
  FTree->setModel(FModel);
  FTree->setRootIsDecorated(false);
  FTree->setUniformRowHeights(true);
  FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
  FTree->setContextMenuPolicy(Qt::CustomContextMenu);
  ShowKeyboardFocusWhenEmpty(*FTree);
  // Without tracking, mouse moves arrive only while a button is held, and the eventFilter could
  // not switch the cursor over the rows.
  FTree->viewport()->setMouseTracking(true);
  FTree->header()->setStretchLastSection(false);
  FTree->header()->setSectionsMovable(false);
  FTree->header()->setSectionsClickable(true);
  // The user may drag the column borders, but the widths last only until the viewport is resized:
  // the eventFilter then hands out the percentages again.
  FTree->header()->setSectionResizeMode(QHeaderView::Interactive);
  FTree->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The filter sits on the viewport because the mouse moves and the size that matters for the
  // columns belong to it, not to the tree around it.
  FTree->viewport()->installEventFilter(this);

  FMenu = new QMenu(this);
  FMenu->setObjectName(QStringLiteral("PopupMenu1"));
  FExcludeItem1 = FMenu->addAction(QString(), this, &TFormProfilePreview::ExcludeItem);
  FExcludeItem1->setObjectName(QStringLiteral("ExcludeItem1"));
  FExcludeSelectedItems1 =
      FMenu->addAction(QString(), this, &TFormProfilePreview::ExcludeSelectedItems);
  FExcludeSelectedItems1->setObjectName(QStringLiteral("ExcludeSelectedItems1"));
  FExcludeAllItemsOfThisType1 =
      FMenu->addAction(QString(), this, &TFormProfilePreview::ExcludeAllItemsOfThisType);
  FExcludeAllItemsOfThisType1->setObjectName(QStringLiteral("ExcludeAllItemsOfThisType1"));
  FMenu->addSeparator();
  FOpen1 = FMenu->addAction(QString(), this, &TFormProfilePreview::OpenItem);
  FOpen1->setObjectName(QStringLiteral("Open1"));
  // The position is in viewport coordinates, hence the mapping through the viewport. Over empty
  // space no menu opens. The single-item entries act on the current row, not on this position.
  connect(FTree, &QWidget::customContextMenuRequested, this, [this](const QPoint &Pos) {
    if (FTree->indexAt(Pos).isValid())
      FMenu->popup(FTree->viewport()->mapToGlobal(Pos));
  });
  connect(FTree, &QAbstractItemView::doubleClicked, this, [this] { OpenItem(); });

  // The legend: the three row colours on the left, the three action marks
  // on the right.
  FGroupBox1 = new QGroupBox(this);
  FGroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto *legend = new QGridLayout(FGroupBox1);
  // The order has to match the first three legend texts in ApplyTexts, which are assigned by
  // position.
  const QColor shapes[] = {DeleteRowColor, NewerDataRowColor, UncheckedRowColor};
  for (int i = 0; i < 3; ++i) {
    auto *shape = new QFrame(FGroupBox1);
    shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
    shape->setFixedSize(32, 12);
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, shapes[i]);
    shape->setPalette(palette);
    shape->setFrameShape(QFrame::Box);
    auto *text = new QLabel(FGroupBox1);
    text->setObjectName(QStringLiteral("Label%1").arg(12 + i));
    legend->addWidget(shape, i, 0);
    legend->addWidget(text, i, 1);
    FLegendTexts.append(text);
  }
  // Column 2 stays empty and takes the spare width, which pushes the marks in columns 3 and 4 to
  // the right.
  legend->setColumnStretch(2, 1);
  const char *markTexts[] = {"Label16", "Label17", "Label19"};
  for (int i = 0; i < 3; ++i) {
    auto *mark = new QLabel(ActionMark(kLegendMarks[i]), FGroupBox1);
    mark->setObjectName(QStringLiteral("Panel%1").arg(2 + i));
    mark->setAlignment(Qt::AlignCenter);
    QFont bold = mark->font();
    bold.setBold(true);
    mark->setFont(bold);
    auto *text = new QLabel(FGroupBox1);
    text->setObjectName(QLatin1String(markTexts[i]));
    legend->addWidget(mark, i, 3);
    legend->addWidget(text, i, 4);
    FLegendMarks.append(mark);
    // These texts follow the three of the colours, so the list holds the colours at 0 to 2 and the
    // marks at 3 to 5.
    FLegendTexts.append(text);
  }
  ColourLegendMarks();

  FKvHTMLLabel1 = new TKvHTMLLabel(this);
  FKvHTMLLabel1->setObjectName(QStringLiteral("KvHTMLLabel1"));
  FKvHTMLLabel1->SetAutoSizeWidth(true);
  FKvHTMLLabel1->hide();
  FCheckBox1 = new QCheckBox(this);
  FCheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  FButton1 = new QPushButton(this);
  FButton1->setObjectName(QStringLiteral("Button1"));
  FButton2 = new QPushButton(this);
  FButton2->setObjectName(QStringLiteral("Button2"));
  connect(FButton1, &QPushButton::clicked, this, &TFormProfilePreview::OkClicked);
  // Cancel uses the overridden reject, the same way out as the Escape key.
  connect(FButton2, &QPushButton::clicked, this, &TFormProfilePreview::reject);

  auto *paths = new QGridLayout;
  paths->addWidget(FLabel1, 0, 0);
  paths->addWidget(FLabel2, 0, 1);
  paths->addWidget(FLabel3, 1, 1);
  paths->addWidget(FLabel4, 2, 0);
  paths->addWidget(FLabel5, 2, 1);
  paths->addWidget(FLabel6, 3, 1);
  paths->setColumnStretch(1, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(FCheckBox1);
  buttons->addStretch(1);
  buttons->addWidget(FKvHTMLLabel1);
  buttons->addSpacing(15);
  buttons->addWidget(FButton1);
  buttons->addWidget(FButton2);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(paths);
  layout->addWidget(FTree, 1);
  layout->addWidget(FGroupBox1);
  layout->addLayout(buttons);

  // The note about too little free space: a red frame over the middle of
  // the window, outside the layout.
  FPanel1 = new QFrame(this);
  FPanel1->setObjectName(QStringLiteral("Panel1"));
  // The selector names the object because QLabel is a QFrame too: without "#Panel1" each label in
  // the note would get the red border. The object name and the selector must change together.
  FPanel1->setStyleSheet(QStringLiteral("QFrame#Panel1 { border: 5px solid rgb(255, 0, 0); "
                                        "background: palette(window); }"));
  FLabel7 = new QLabel(FPanel1);
  FLabel7->setObjectName(QStringLiteral("Label7"));
  FLabel7->setWordWrap(true);
  QFont bold = FLabel7->font();
  bold.setBold(true);
  FLabel7->setFont(bold);
  FLabel8 = new QLabel(FPanel1);
  FLabel8->setObjectName(QStringLiteral("Label8"));
  FLabel9 = new QLabel(FPanel1);
  FLabel9->setObjectName(QStringLiteral("Label9"));
  FLabel10 = new QLabel(FPanel1);
  FLabel10->setObjectName(QStringLiteral("Label10"));
  FLabel11 = new QLabel(FPanel1);
  FLabel11->setObjectName(QStringLiteral("Label11"));
  FProgressBar1 = new QProgressBar(FPanel1);
  FProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  FProgressBar2 = new QProgressBar(FPanel1);
  FProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
  for (QProgressBar *bar : {FProgressBar1, FProgressBar2}) {
    bar->setRange(0, 100);
    bar->setTextVisible(false);
  }
  FButton3 = new QPushButton(FPanel1);
  FButton3->setObjectName(QStringLiteral("Button3"));
  connect(FButton3, &QPushButton::clicked, this, &TFormProfilePreview::CloseDiskSpaceNote);
  auto *note = new QVBoxLayout(FPanel1);
  note->setContentsMargins(15, 15, 15, 15);
  note->addWidget(FLabel7);
  note->addWidget(FLabel8);
  note->addWidget(FProgressBar1);
  note->addWidget(FLabel9);
  note->addWidget(FLabel10);
  note->addWidget(FProgressBar2);
  note->addWidget(FLabel11);
  note->addWidget(FButton3, 0, Qt::AlignRight);
  FPanel1->hide();

  // Comes last because it writes to nearly every widget built above; the menu entries and buttons
  // have had no text up to here.
  ApplyTexts();
}

TFormProfilePreview::~TFormProfilePreview() = default;

// Can be run repeatedly: it replaces texts and touches neither rows nor ticks, so the registered
// caption procedure may call it on an existing window.
void TFormProfilePreview::ApplyTexts() {
  const auto texts = PreviewFormStrings();
  FExcludeItem1->setText(texts->ExcludeItem);
  FExcludeSelectedItems1->setText(texts->ExcludeSelectedItems);
  FExcludeAllItemsOfThisType1->setText(texts->ExcludeAllItemsOfThisType);
  FOpen1->setText(texts->Open);
  FLabel1->setText(texts->SourceLabel);
  FLabel4->setText(texts->DestinationLabel);
  FModel->SetHeaderTexts({texts->ColumnSource, texts->ColumnSize, texts->ColumnLastChange,
                          texts->ColumnAction, texts->ColumnDestination, texts->ColumnSize,
                          texts->ColumnLastChange});
  FButton3->setText(texts->CloseAdvice);
  FGroupBox1->setTitle(texts->Legend);
  // Six texts in the order in which FLegendTexts was filled: three colours, then the marks "X",
  // "=>" and "<=". LegendDeleted appears twice because a deletion has both a row colour and a
  // mark.
  const QString legend[] = {texts->LegendDeleted,       texts->LegendDestinationNewer,
                            texts->LegendIgnored,       texts->LegendDeleted,
                            texts->LegendToDestination, texts->LegendToSource};
  for (int i = 0; i < FLegendTexts.size(); ++i)
    FLegendTexts[i]->setText(legend[i]);
  FKvHTMLLabel1->SetCaption(texts->NewerDataWarning);
  FCheckBox1->setText(texts->DontShowAgain);
  FButton1->setText(texts->OK);
  FButton2->setText(texts->Cancel);
  FTree->setAccessibleName(AccessibleStrings()->PlannedActions);
}

void TFormProfilePreview::SetTexts(const TPreviewTexts &Texts) {
  setWindowTitle(Texts.Caption);
  FLabel2->setText(Texts.SourcePath);
  FLabel3->setText(Texts.SourceSummary);
  FLabel5->setText(Texts.DestinationPath);
  FLabel6->setText(Texts.DestinationSummary);
}

// While the note is up, the tree, OK and Cancel are disabled until its own button closes it. The
// window is reused, so the case without a warning has to undo what an earlier run may have left
// disabled.
void TFormProfilePreview::SetDiskSpaceNote(const TDiskSpacePanel &Panel, const QString &DiskName) {
  if (!Panel.ShowWarning) {
    FPanel1->hide();
    FTree->setEnabled(true);
    FButton2->setEnabled(true);
    UpdateOkState();
    return;
  }
  const auto general = GeneralStrings();
  FLabel7->setText(general->DiskFullBefore);
  FLabel8->setText(DiskName + QLatin1Char(' ') + general->Before);
  FLabel10->setText(DiskName + QLatin1Char(' ') + general->After);
  FLabel9->setText(Panel.FreeBeforeText);
  FLabel11->setText(Panel.FreeAfterText);
  const auto setBar = [](QProgressBar *Bar, int Value, bool Error) {
    // A value outside the bar's range is clamped, so 130 shows as a full bar and -5 as an empty
    // one; QProgressBar would ignore a value out of range.
    Bar->setValue(qBound(0, Value, 100));
    Bar->setProperty("errorState", Error);
    // The empty sheet is needed as well: it takes the red off a bar that an earlier run had
    // marked.
    Bar->setStyleSheet(Error ? QStringLiteral("QProgressBar::chunk { background: rgb(255, 0, 0); }")
                             : QString());
  };
  setBar(FProgressBar1, Panel.BeforePercent, Panel.BeforeErrorState);
  setBar(FProgressBar2, Panel.AfterPercent, Panel.AfterErrorState);
  // Must come before CenterDiskSpaceNote and UpdateOkState, as both look at whether the panel is
  // hidden.
  FPanel1->show();
  FPanel1->raise();
  CenterDiskSpaceNote();
  FTree->setEnabled(false);
  FButton2->setEnabled(false);
  UpdateOkState();
}

void TFormProfilePreview::CloseDiskSpaceNote() {
  // The panel is hidden first; UpdateOkState keeps OK disabled as long as it is not.
  FPanel1->hide();
  FTree->setEnabled(true);
  FButton2->setEnabled(true);
  UpdateOkState();
}

void TFormProfilePreview::CenterDiskSpaceNote() {
  // isHidden() and not isVisible(): the note is set up before the window itself is shown, when
  // isVisible() would still be false and the note would not be placed.
  if (FPanel1->isHidden())
    return;
  // The note is at least 520 wide, or the window's width less 20 if that is smaller: a window of
  // 800 gives 520, one of 400 gives 380. A wider size hint wins, and the next line cuts the result
  // to the window.
  const QSize size = FPanel1->sizeHint().expandedTo(QSize(qMin(width() - 20, 520), 0));
  FPanel1->resize(qMin(size.width(), width()), qMin(size.height(), height()));
  FPanel1->move((width() - FPanel1->width()) / 2, (height() - FPanel1->height()) / 2);
}

void TFormProfilePreview::LoadRows(TPreviewTreeDataList *Rows, TProcessFileList *Entries,
                                   bool DryRun, bool ArchiveRun) {
  // Both flags are set before SetRows, which reads them through the form while it prepares the
  // rows.
  FDryRun = DryRun;
  FArchiveRun = ArchiveRun;
  FEntries = Entries;
  FEntryBySource.clear();
  if (Entries) {
    FEntryBySource.reserve(Entries->Count());
    // When several entries share a source item, the first one is kept. The map only borrows the
    // entries; the list still owns them.
    for (const TProcessFileList::Entry &entry : *Entries)
      if (entry && !FEntryBySource.contains(entry->sSourceDirItem()))
        FEntryBySource.insert(entry->sSourceDirItem(), entry.get());
  }
  // Hidden before the rows are set, not after: SetRows shows the warning again as soon as one row
  // replaces newer data.
  FKvHTMLLabel1->hide();
  FModel->SetRows(Rows);
  // Each row starts ticked, so the number of rows is the number of ticked ones.
  iNodesCheckedCnt = FModel->rowCount();
  FNodesLoaded = true;
  UpdateOkState();
}

void TFormProfilePreview::NoteNewerDataReplaced() {
  FKvHTMLLabel1->show();
}

TFileEntry_CopyProcess *TFormProfilePreview::EntryOf(const TTreeData &Row) const {
  // Null when no entry matches the row, and for each row of a dry run, where ShowProfilePreview
  // passes no entries.
  return FEntryBySource.value(EntryKey(Row), nullptr);
}

// Icons are cached twice: the line remembers its index into FSmallImages, and FIconDictionary maps
// an extension to such an index. The provider is asked once per extension, so a thousand ".txt"
// rows cost one request.
QIcon TFormProfilePreview::RowIcon(TTreeData &Row, bool Destination) {
  int &cached = Destination ? Row.iIconIndex_Dest : Row.iIconIndex_Source;
  // A negative index, or one beyond the list, means there is no usable cached icon and leads to
  // the lookup below, which then stores the index in the line through this reference.
  if (cached >= 0 && cached < FSmallImages.size())
    return FSmallImages.at(cached);
  try {
    // In an archive run the destination of a copy is the archive.
    const bool archive = Destination && FArchiveRun && Row.aFileAction != pfaDelete;
    const QString name = archive ? Row.sArchiveFile : Row.sFileName;
    const bool folder = !archive && !Row.bIsFile;
    // "/" cannot clash with a file's key, because ItemExtension never returns text containing a
    // slash. Files without an extension share the empty key.
    const QString key = folder ? QStringLiteral("/") : ItemExtension(name);
    auto found = FIconDictionary.constFind(key);
    if (found == FIconDictionary.constEnd()) {
      const QIcon icon = folder ? FIconProvider.icon(QFileIconProvider::Folder)
                                : FIconProvider.icon(QFileInfo(name));
      FSmallImages.append(icon);
      // The index of the icon just appended: the first icon gets 0. List and dictionary must be
      // cleared together, or the indexes would point to other icons.
      found = FIconDictionary.insert(key, int(FSmallImages.size()) - 1);
    }
    cached = found.value();
    return FSmallImages.at(cached);
  } catch (const std::exception &E) {
    // The icons are fetched while the view paints, so a failure is logged and the row goes without
    // an icon instead of letting the exception escape into the paint code.
    TLogsExceptions::WriteExceptionLog(
        QStringLiteral("[Profile list image index] ") + QString::fromUtf8(E.what()), true);
  }
  return QIcon();
}

void TFormProfilePreview::RowCheckChanged(TTreeData &Row, bool Checked) {
  // Counted before the entry is looked up, because OK depends on the ticked rows even where a row
  // has no entry.
  iNodesCheckedCnt = qMax(0, iNodesCheckedCnt + (Checked ? 1 : -1));
  UpdateOkState();
  TFileEntry_CopyProcess *entry = EntryOf(Row);
  if (!entry)
    return;
  const bool excluded = !Checked;
  // An entry already in the wanted state is left alone, otherwise its size would be added or
  // subtracted a second time.
  if (entry->bExcludeItem == excluded)
    return;
  // The entry is only marked here and stays in the list until OK, so the user can tick it again.
  // For a copy of 500 bytes, unticking adds -500 to the total and ticking adds 500 back.
  entry->bExcludeItem = excluded;
  // The byte total counts what the run copies: a deletion is not in it.
  if (entry->aFileAction != pfaDelete && Figures)
    Figures->iBytesToCopy.fetch_add(excluded ? -entry->iFileSize : entry->iFileSize);
}

void TFormProfilePreview::UpdateOkState() {
  // OK needs at least one ticked row and no open disk space note. An empty plan therefore cannot
  // be confirmed, in a dry run either.
  FButton1->setEnabled(iNodesCheckedCnt >= 1 && FPanel1->isHidden());
}

int TFormProfilePreview::FocusedRow() const {
  const QModelIndex current = FTree->currentIndex();
  return current.isValid() ? current.row() : -1;
}

// Goes through SetChecked, so rows already unticked are passed over, and in a dry run nothing
// changes.
void TFormProfilePreview::ExcludeRows(const std::vector<int> &Rows) {
  for (const int row : Rows)
    FModel->SetChecked(row, false);
  FTree->viewport()->update();
}

void TFormProfilePreview::ExcludeItem() {
  const int row = FocusedRow();
  if (row >= 0)
    ExcludeRows({row});
}

void TFormProfilePreview::ExcludeSelectedItems() {
  std::vector<int> rows;
  for (const QModelIndex &index : FTree->selectionModel()->selectedRows())
    rows.push_back(index.row());
  // The selection lists its rows in the order it was built, not from top to bottom. The collected
  // numbers stay valid during the loop, since unticking removes no row.
  std::sort(rows.begin(), rows.end());
  ExcludeRows(rows);
}

// The extension includes its dot and counts only after the last slash: "a/x.tar.gz" gives ".gz",
// "a.b/readme" gives an empty text, and ".bashrc" gives itself. With neither dot nor slash both
// positions are -1 and the result is empty.
QString TFormProfilePreview::ItemExtension(const QString &Name) {
  const int slash = Name.lastIndexOf(QLatin1Char('/'));
  const int dot = Name.lastIndexOf(QLatin1Char('.'));
  return dot > slash ? Name.mid(dot) : QString();
}

// Works from the current row and does nothing without one or on a folder. The comparison is exact,
// so ".JPG" and ".jpg" are different types, while files without an extension form a type of their
// own.
void TFormProfilePreview::ExcludeAllItemsOfThisType() {
  const TTreeData *focused = FModel->Row(FocusedRow());
  if (!focused || !focused->bIsFile)
    return;
  // A line with no source name, as a deletion at the destination can have, is judged by its
  // destination name.
  const auto extensionOf = [](const TTreeData &Row) {
    return ItemExtension(Row.sSource.isEmpty() ? Row.sDestination : Row.sSource);
  };
  const QString extension = extensionOf(*focused);
  std::vector<int> rows;
  for (int i = 0; i < FModel->rowCount(); ++i) {
    const TTreeData *row = FModel->Row(i);
    if (row->bIsFile && extensionOf(*row) == extension)
      rows.push_back(i);
  }
  ExcludeRows(rows);
}

// A copy opens the side it reads from. For a deletion both conditions can hold, and then the
// destination wins because it is assigned last. peaNone gives an empty path, which OpenItem
// ignores.
QString TFormProfilePreview::OpenPath(const TTreeData &Row) {
  const TPreviewEntryActions action = Row.aPreviewEntryAction;
  QString path;
  if ((action == peaSourceToDest || action == peaDelete) && !Row.sSource.isEmpty())
    path = WithTrailingSlash(Row.sSourceDir) + Row.sSource;
  if ((action == peaDestToSource || action == peaDelete) && !Row.sDestination.isEmpty())
    path = WithTrailingSlash(Row.sDestinationDir) + Row.sDestination;
  return path;
}

void TFormProfilePreview::OpenItem() {
  const TTreeData *row = FModel->Row(FocusedRow());
  if (!row)
    return;
  // The trailing slash has to go before absolutePath() is asked: "/data/photos/" would give
  // "/data/photos" itself, while "/data/photos" gives "/data", the folder that holds it.
  const QString path = WithoutTrailingSlash(OpenPath(*row));
  if (path.isEmpty())
    return;
  // The folder that holds the item.
  OpenUrlOnDesktop(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

void TFormProfilePreview::OkClicked() {
  if (!FButton1->isEnabled())
    return;
  // A dry run has no entries to thin out. Otherwise the excluded entries leave the run's list
  // here, and the run sees the ticked ones only.
  if (!FDryRun && FEntries) {
    // Cleared before the removal, because the map holds plain pointers to entries that RemoveIf is
    // about to drop.
    FEntryBySource.clear();
    FEntries->RemoveIf([](const TFileEntry_CopyProcess &Entry) { return Entry.bExcludeItem; });
  }
  done(PreviewResultOK);
}

// Overridden so that Escape and the window's close button end with PreviewResultCancel instead of
// QDialog's own rejected code.
void TFormProfilePreview::reject() {
  done(PreviewResultCancel);
}

// The shares add up to 97, so a little room stays free on the right. A viewport of 1000 gives 180,
// 90, 160, 110, 180, 90 and 160, which is 970; fractions are cut off.
void TFormProfilePreview::SetColumnWidths() {
  const int width = FTree->viewport()->width();
  for (int i = 0; i < colCount; ++i)
    FTree->header()->resizeSection(i, width * ColumnPercent[i] / 100);
}

void TFormProfilePreview::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  // From now on the condition given to RememberFormPlacement holds; before the first showing the
  // window has no place of its own worth keeping.
  bWindowPositionSet = true;
  SetColumnWidths();
  CenterDiskSpaceNote();
}

void TFormProfilePreview::changeEvent(QEvent *Event) {
  QDialog::changeEvent(Event);
  // The window is kept between runs: a theme chosen while it is hidden
  // reaches its marks too (the theme's colours are set before its palette).
  if (Event->type() == QEvent::PaletteChange)
    ColourLegendMarks();
}

// Mark i takes the colour of kLegendMarks[i], so the labels must have been appended in that order.
// Setting a label's palette sends the change event to the label, not to the form, so changeEvent
// is not entered again.
void TFormProfilePreview::ColourLegendMarks() {
  for (int i = 0; i < FLegendMarks.size(); ++i) {
    QPalette palette = FLegendMarks[i]->palette();
    palette.setColor(QPalette::WindowText, ActionColor(kLegendMarks[i]));
    FLegendMarks[i]->setPalette(palette);
  }
}

void TFormProfilePreview::resizeEvent(QResizeEvent *Event) {
  QDialog::resizeEvent(Event);
  CenterDiskSpaceNote();
}

// The filter only watches: it hands each event on to the base class and swallows none, so the tree
// still handles its own resizing and mouse moves.
bool TFormProfilePreview::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == FTree->viewport() && Event->type() == QEvent::Resize) {
    SetColumnWidths();
  } else if (Watched == FTree->viewport() && Event->type() == QEvent::MouseMove) {
    const auto *move = static_cast<QMouseEvent *>(Event);
    const bool overRow = FTree->indexAt(move->position().toPoint()).isValid();
    FTree->viewport()->setCursor(overRow ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  return QDialog::eventFilter(Watched, Event);
}

// Expects LoadRows and SetDiskSpaceNote to have run. It blocks until the window closes and then
// drops the rows, so each showing needs them loaded anew.
int TFormProfilePreview::ShowModal() {
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  RestoreFormSizeAndPosition(this, TIniSections::previewform);
  // The window is kept between runs, so the tick of an earlier run has to be taken out. A dry run
  // hides the box, and DontShowAgain() then answers false.
  FCheckBox1->setChecked(false);
  FCheckBox1->setVisible(!FDryRun);
  iNodesCheckedCnt = FModel->rowCount();
  UpdateOkState();
  // With the disk space note open or no rows, OK is disabled and cannot take the focus.
  if (FButton1->isEnabled())
    FButton1->setFocus();
  const int result = exec();
  // Done before returning because the model and the entry map point into lists owned by the
  // caller's session. The check box is left alone, so DontShowAgain() can still be asked
  // afterwards.
  ClearRows();
  // Whatever other code the dialogue ended with counts as Cancel, so callers have two results to
  // handle.
  return result == PreviewResultOK ? PreviewResultOK : PreviewResultCancel;
}

bool TFormProfilePreview::DontShowAgain() const {
  return !FDryRun && FCheckBox1->isChecked();
}

void TFormProfilePreview::ClearRows() {
  // The dictionary holds indexes into FSmallImages, so the two are emptied together.
  FIconDictionary.clear();
  FSmallImages.clear();
  FNodesLoaded = false;
  FModel->Clear();
  FEntryBySource.clear();
  FEntries = nullptr;
  ProfileData = nullptr;
}

// ---------------------------------------------------------------------------

namespace {

// The QPointer turns null when the window is deleted, for example along with its parent; the next
// preview then builds a new one instead of using a dangling pointer.
QPointer<TFormProfilePreview> &PreviewFormSlot() {
  static QPointer<TFormProfilePreview> form;
  return form;
}

} // namespace

TFormProfilePreview *FormProfilePreview() {
  // Null until the first preview was shown, and again after the window has been destroyed.
  return PreviewFormSlot().data();
}

// Fills the shared window from the session, shows it and waits for the answer. Parent matters only
// when the window is created; later calls reuse the existing window with the parent it had.
int ShowProfilePreview(TRunSession &Session, bool DryRun, bool &DontShowAgain, QWidget *Parent) {
  QPointer<TFormProfilePreview> &form = PreviewFormSlot();
  if (!form)
    form = new TFormProfilePreview(Parent);
  TProfileData &Profile = Session.Profile();
  const TPreviewPlanCounts &counts = Session.PlanCounts;
  form->ProfileData = &Profile;
  // Unticking a row changes the session's byte total through this pointer, so it must belong to
  // the same session as the entries loaded below.
  form->Figures = &Session.Progress();
  form->SetTexts(PreviewTextsFor(Profile, DryRun, counts));
  const QString destination = Profile.DestinationDirectory();
  // What the destination grows by: the copies to it less the deletions in it.
  const qint64 growth = counts.Source.iProcessBytes - counts.Destination.iDeleteBytes;
  // With 500 MB to copy and 200 MB to delete at the destination the growth is 300 MB; it is
  // negative when more is deleted than copied.
  form->SetDiskSpaceNote(DiskSpacePanelFor(TGenFunctions::GetDiskFreeSpace(destination, 1),
                                           TGenFunctions::GetDiskFreeSpace(destination, 0), growth),
                         PreviewDiskName(destination));
  // A dry run passes no entries, so the window cannot change the session's file list.
  form->LoadRows(Session.PreviewLines.get(), DryRun ? nullptr : Session.FileList.get(), DryRun,
                 IsCompressMode(Profile.CopyMode));
  const int result = form->ShowModal();
  // Set on both ways out: Cancel gives false even if the box was ticked, so the choice takes
  // effect only together with OK.
  DontShowAgain = result == PreviewResultOK && form->DontShowAgain();
  return result;
}
