// The columns share the list's width in fixed proportions, as the window
// has always divided it. They follow the list's own width: the files page
// is hidden when the window opens, and a share of its unlaid width would
// leave each column a letter wide.
#include "update/gui/update_details_form.h"

#include "controls/keyboard_access.h"
#include "controls/kv_html_label.h"
#include "language/accessible_strings.h"
#include "language/gui/translate_form.h"
#include "language/update_window_strings.h"
#include "store/option_records.h"
#include "ui/image_lists.h"
#include "update/update_client.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lets the user pick the kinds of updates to take, on a stack of two pages: the choice and the
// list of files. Execute fills the widgets through Load, runs the dialog and reads the check boxes
// back into the same model. Each file row carries a group number, and UpdateRowStyles compares it
// with the two kind boxes whenever one is toggled. The window can be used again and again, so Load
// resets whatever the last use left behind. Captions are set apart from the data, by ApplyTexts.
const QString kClassName = QStringLiteral("TFormUpdateDetails");

} // namespace

TFormUpdateDetails::TFormUpdateDetails(QWidget *Parent) : TDialogue(Parent) {
  setObjectName(TranslatedWindowName(kClassName));
  setProperty(HandCursorButtonsProperty, true);
  // The static makes the registration run once, at the first construction, however many windows
  // follow. The procedure captures no window; it gets one passed in and ignores it if the cast
  // fails.
  static const bool registered = RegisterCaptionProcedure(kClassName, [](int, QWidget *Window) {
    if (auto *form = qobject_cast<TFormUpdateDetails *>(Window))
      form->ApplyTexts();
  });
  Q_UNUSED(registered);
  setModal(true);
  setWindowIcon(TDataModulImageLists::Instance().ProgramIcon(false));
  auto *layout = new QVBoxLayout(this);
  PageControl1 = new QStackedWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1);

  TabSheet1 = new QWidget(PageControl1);
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  auto *choice = new QGridLayout(TabSheet1);
  Label1 = new QLabel(TabSheet1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  choice->addWidget(Label1, 0, 0, 1, 2);
  CheckBox1 = new QCheckBox(TabSheet1);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  Label2 = new QLabel(TabSheet1);
  Label2->setObjectName(QStringLiteral("Label2"));
  CheckBox2 = new QCheckBox(TabSheet1);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  Label3 = new QLabel(TabSheet1);
  Label3->setObjectName(QStringLiteral("Label3"));
  choice->addWidget(CheckBox1, 1, 0);
  choice->addWidget(Label2, 1, 1);
  choice->addWidget(CheckBox2, 2, 0);
  choice->addWidget(Label3, 2, 1);
  auto *versions = new QHBoxLayout;
  KvHTMLLabel1 = new TKvHTMLLabel(TabSheet1);
  KvHTMLLabel1->setObjectName(QStringLiteral("KvHTMLLabel1"));
  Image1 = new QLabel(TabSheet1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  versions->addWidget(KvHTMLLabel1);
  versions->addWidget(Image1);
  versions->addStretch(1);
  choice->addLayout(versions, 3, 0, 1, 2);
  KvHTMLLabel2 = new TKvHTMLLabel(TabSheet1);
  KvHTMLLabel2->setObjectName(QStringLiteral("KvHTMLLabel2"));
  choice->addWidget(KvHTMLLabel2, 4, 0, 1, 2);
  Button1 = new QPushButton(TabSheet1);
  Button1->setObjectName(QStringLiteral("Button1"));
  choice->addWidget(Button1, 5, 0, Qt::AlignLeft);
  Label4 = new QLabel(TabSheet1);
  Label4->setObjectName(QStringLiteral("Label4"));
  Label4->setWordWrap(true);
  Label4->setVisible(false);
  choice->addWidget(Label4, 6, 0, 1, 2);
  // The empty row 7 takes the spare height, so the rows above stay together at the top; column 1
  // takes the spare width.
  choice->setRowStretch(7, 1);
  choice->setColumnStretch(1, 1);
  PageControl1->addWidget(TabSheet1);

  TabSheet2 = new QWidget(PageControl1);
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  auto *files = new QVBoxLayout(TabSheet2);
  ListView1 = new QTreeWidget(TabSheet2);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setColumnCount(4);
  ShowKeyboardFocusWhenEmpty(*ListView1);
  ListView1->setRootIsDecorated(false);
  ListView1->setAlternatingRowColors(true);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  // Otherwise Qt would widen the fourth column to fill the list and override its share.
  ListView1->header()->setStretchLastSection(false);
  // Resize events go to the viewport itself, so the form sees them only through this filter.
  ListView1->viewport()->installEventFilter(this);
  files->addWidget(ListView1);
  auto *fileButtons = new QHBoxLayout;
  Button4 = new QPushButton(TabSheet2);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button5 = new QPushButton(TabSheet2);
  Button5->setObjectName(QStringLiteral("Button5"));
  fileButtons->addWidget(Button4);
  fileButtons->addStretch(1);
  fileButtons->addWidget(Button5);
  files->addLayout(fileButtons);
  PageControl1->addWidget(TabSheet2);

  auto *bottom = new QHBoxLayout;
  CheckBox3 = new QCheckBox(this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  bottom->addWidget(CheckBox3);
  bottom->addStretch(1);
  Button3 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button3->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  bottom->addWidget(Button3);
  bottom->addWidget(Button2);
  layout->addLayout(bottom);

  connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  connect(Button1, &QPushButton::clicked, this, [this] {
    ListView1->clearSelection();
    PageControl1->setCurrentWidget(TabSheet2);
  });
  connect(Button4, &QPushButton::clicked, this,
          [this] { PageControl1->setCurrentWidget(TabSheet1); });
  connect(Button5, &QPushButton::clicked, this, [] { OpenChangelog(); });
  // These also fire when Load changes a box in code, not just on a click.
  connect(CheckBox1, &QCheckBox::toggled, this, &TFormUpdateDetails::UpdateRowStyles);
  connect(CheckBox2, &QCheckBox::toggled, this, &TFormUpdateDetails::UpdateRowStyles);
  resize(520, 320);
  // Comes last because it writes to widgets of both pages and of the bottom row.
  ApplyTexts();
}

void TFormUpdateDetails::ApplyTexts() {
  const auto texts = FormUpdateDetailsStrings();
  setWindowTitle(texts->Caption);
  Label1->setText(texts->Label1);
  CheckBox1->setText(texts->CheckBox1);
  CheckBox2->setText(texts->CheckBox2);
  Button1->setText(texts->Button1);
  CheckBox3->setText(texts->CheckBox3);
  // The order must match the strings of a row in Load: caption, type, update size, local size.
  ListView1->setHeaderLabels(
      {texts->ListView1[0], texts->ListView1[1], texts->ListView1[2], texts->ListView1[3]});
  ListView1->setAccessibleName(AccessibleStrings()->UpdateFiles);
  Button4->setText(texts->Button4);
  Button5->setText(texts->Button5);
  Button3->setText(texts->Button3);
  Button2->setText(texts->Button2);
}

void TFormUpdateDetails::Load(const TUpdateDetailsModel &Model) {
  CheckBox1->setChecked(Model.ProgramUpdates);
  // Checked and enabled are independent: a box can be checked yet locked, and Execute still
  // reports it as chosen.
  CheckBox1->setEnabled(Model.ProgramUpdatesEnabled);
  CheckBox2->setChecked(Model.AdditionalUpdates);
  CheckBox2->setEnabled(Model.AdditionalUpdatesEnabled);
  Label2->setText(Model.ProgramUpdateSize);
  Label3->setText(Model.AdditionalUpdateSize);
  KvHTMLLabel1->SetCaption(Model.KvHTMLLabel1);
  KvHTMLLabel2->SetCaption(Model.KvHTMLLabel2);
  Image1->setVisible(Model.ReleaseOlder);
  CheckBox3->setChecked(Model.SwitchToSilent);
  // Nothing can be downloaded into a folder this user cannot write: the
  // window still shows what is new and says who updates the program.
  Label4->setText(Model.Label4);
  Label4->setVisible(!Model.DownloadAllowed);
  Button3->setEnabled(Model.DownloadAllowed);
  CheckBox3->setEnabled(Model.DownloadAllowed);
  // Removes and deletes the rows of an earlier use, which would otherwise be listed again.
  ListView1->clear();
  for (const TUpdateDetailsRow &row : Model.Rows) {
    // Passing the list as parent appends the row and hands its ownership to the list.
    auto *item =
        new QTreeWidgetItem(ListView1, {row.Caption, row.Type, row.UpdateSize, row.LocalSize});
    // Kept out of sight in column 0, where UpdateRowStyles reads it back.
    item->setData(0, Qt::UserRole, row.Group);
  }
  // The toggled signals are not enough: they fire only when a box changes, and during this method
  // that happens before the new rows exist.
  UpdateRowStyles();
  // The window may have been closed on the file page last time.
  PageControl1->setCurrentWidget(TabSheet1);
}

void TFormUpdateDetails::UpdateRowStyles() {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    const int group = item->data(0, Qt::UserRole).toInt();
    // Group 0 follows CheckBox1 and group 1 follows CheckBox2. With CheckBox1 off and CheckBox2
    // on, rows of group 0 are marked and those of group 1 are not; a row of another group is never
    // marked.
    const bool left =
        (group == 0 && !CheckBox1->isChecked()) || (group == 1 && !CheckBox2->isChecked());
    for (int column = 0; column < ListView1->columnCount(); ++column) {
      QFont font = ListView1->font();
      font.setBold(left);
      font.setItalic(left);
      item->setFont(column, font);
      // The empty brush clears the grey of an earlier pass, so the row returns to the list's
      // normal text colour.
      item->setForeground(column, left ? QBrush(Qt::gray) : QBrush());
    }
  }
}

// Blocks until the dialog ends. The three boxes are written to Model after a cancel as well, so a
// caller must go by the return value to know whether the user agreed.
bool TFormUpdateDetails::Execute(TUpdateDetailsModel &Model) {
  Load(Model);
  const bool ok = exec() == QDialog::Accepted;
  Model.ProgramUpdates = CheckBox1->isChecked();
  Model.AdditionalUpdates = CheckBox2->isChecked();
  Model.SwitchToSilent = CheckBox3->isChecked();
  return ok;
}

void TFormUpdateDetails::showEvent(QShowEvent *Event) {
  // Done at each showing, so a window kept since an earlier language appears in the current one.
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  QDialog::showEvent(Event);
}

// Multiplies before dividing, since 29 / 100 alone would be 0 in integers. A width of 520 gives
// 150, 182, 88 and 88, together 508: the shares add up to 98 percent and round down, so the
// columns stay within the list and need no horizontal scrolling.
QList<int> UpdateDetailsColumnWidths(int ListWidth) {
  return {ListWidth * 29 / 100, ListWidth * 35 / 100, ListWidth * 17 / 100, ListWidth * 17 / 100};
}

// Sets the column widths anew whenever the viewport changes size, including its first layout when
// the file page appears. The event is passed on, so the list still handles its own resize.
bool TFormUpdateDetails::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == ListView1->viewport() && Event->type() == QEvent::Resize) {
    const QList<int> widths = UpdateDetailsColumnWidths(ListView1->viewport()->width());
    for (int column = 0; column < widths.size(); ++column)
      ListView1->setColumnWidth(column, widths[column]);
  }
  return QDialog::eventFilter(Watched, Event);
}
