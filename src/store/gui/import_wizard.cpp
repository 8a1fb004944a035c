// The import window. The logic sits in TProfileImport; the window only
// pages, shows the rows and reports the result. A drop is taken only when
// it carries exactly one local file that is not a folder.
#include "store/gui/import_wizard.h"

#include "language/general_strings.h"
#include "language/main_window_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/text_format.h"
#include "shared/diff_variables.h"
#include "shared/gui/focus_frame_button.h"
#include "store/profile_tree_tray.h"

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormProfilesImport::TFormProfilesImport(QWidget *Parent)
    : TProfilesTransferWizard(StripHotKey(MainFormStrings()->ImportProfiles1),
                              ProfilesTransferTexts()->ImportInfo, Parent) {
  const auto texts = ProfilesTransferTexts();
  GroupBox1 = FInfoBox;
  StaticText2 = FStepLine;

  ChoseFile = new QWidget;
  auto *l0 = new QVBoxLayout(ChoseFile);
  // The drop zone: a click chooses the file, a drop hands it over; its
  // text lies on it and lets clicks and drops through. Flat, it shows the
  // keyboard focus only by its frame.
  StaticText1 = new TFocusFrameButton;
  StaticText1->setFlat(true);
  StaticText1->setMinimumHeight(120);
  StaticText1->setAcceptDrops(true);
  // The filter sees the button's drag and drop events before the button does; eventFilter answers
  // them for the window.
  StaticText1->installEventFilter(this);
  Label4 = new QLabel(texts->ImportDropZone);
  // The words on the zone are its name.
  Label4->setBuddy(StaticText1);
  StaticText1->setAccessibleName(texts->ImportDropZone);
  Label4->setAlignment(Qt::AlignCenter);
  Label4->setWordWrap(true);
  Label4->setAttribute(Qt::WA_TransparentForMouseEvents);
  (new QVBoxLayout(StaticText1))->addWidget(Label4);
  l0->addWidget(StaticText1, 1);
  // This is page 0; the rows, ImportType and Finish follow as 1, 2 and 3. UpdateButtons and reject
  // take the last index for the result page, so Finish must be added last.
  PageControl1->addWidget(ChoseFile);

  // The source's kind above the rows, the list's message below them.
  QVBoxLayout *l1 = nullptr;
  ProfileList = AddRowsPage(lkImport, texts->ImportListCaption, l1);
  VSTImport = FRowsView;
  KvHTMLLabel1 = new QLabel;
  // BuildList fills this label with HTML.
  KvHTMLLabel1->setTextFormat(Qt::RichText);
  ListMessage = new QLabel;
  ListMessage->setWordWrap(true);
  // The layout holds the caption at 0, the rows at 1 and the check-all box at 2. The first
  // insertion moves the rows to 2, so the position is asked for again and the message goes in at
  // 3, between the rows and the box.
  l1->insertWidget(l1->indexOf(VSTImport), KvHTMLLabel1);
  l1->insertWidget(l1->indexOf(VSTImport) + 1, ListMessage);

  ImportType = new QWidget;
  auto *l2 = new QVBoxLayout(ImportType);
  Label6 = new QLabel(texts->ImportTypeText);
  Label6->setWordWrap(true);
  Label5 = new QLabel(texts->ImportWarning);
  Label5->setWordWrap(true);
  RadioButton1 = new QRadioButton(texts->ImportReplace);
  RadioButton2 = new QRadioButton(texts->ImportAdd);
  ReplaceHint = new QLabel;
  ReplaceHint->setWordWrap(true);
  l2->addWidget(Label6);
  l2->addWidget(Label5);
  l2->addWidget(RadioButton1);
  l2->addWidget(RadioButton2);
  l2->addWidget(ReplaceHint);
  l2->addStretch();
  PageControl1->addWidget(ImportType);

  Finish = new QWidget;
  auto *l3 = new QVBoxLayout(Finish);
  Label7 = new QLabel(texts->ImportDone);
  Label8 = new QLabel(texts->ImportAdded);
  Label8->setWordWrap(true);
  Label9 = new QLabel(texts->ImportCloseNow);
  ResultText = new QLabel;
  ResultText->setWordWrap(true);
  l3->addWidget(Label7);
  l3->addWidget(Label8);
  l3->addWidget(ResultText);
  l3->addWidget(Label9);
  l3->addStretch();
  PageControl1->addWidget(Finish);

  connect(StaticText1, &QPushButton::clicked, this, &TFormProfilesImport::StaticText1Click);
  connect(RadioButton1, &QRadioButton::clicked, this, &TFormProfilesImport::UpdateButtons);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFormProfilesImport::UpdateButtons);
  PutButtonsLastInTabOrder();

  ChooseOpenFile = [this] {
    return QFileDialog::getOpenFileName(this, ProfilesTransferTexts()->ImportOpenTitle,
                                        QDir::homePath(),
                                        FormatText(ProfilesTransferTexts()->ImportFilter,
                                                   {QString(DiffVariables::ProfileExportExtension),
                                                    QString(DiffVariables::OtherProductName)}));
  };
}

TFormProfilesImport::~TFormProfilesImport() = default;

TImportFileType TFormProfilesImport::ImportFileType() const {
  // The import object is made when the window is first shown; until then the type is unknown.
  return FImport ? FImport->ImportFileType() : iftUnknown;
}

void TFormProfilesImport::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  // Only a show made by the program starts over. Restoring a minimised window must keep the opened
  // file and the choices.
  if (!Event->spontaneous())
    FormShow();
}

// Makes a new import object for each showing, so nothing of the previous file is carried over.
// UpdateButtons then leaves Forward disabled, because page 0 has no condition that enables it: the
// way on is to hand over a file.
void TFormProfilesImport::FormShow() {
  FImport = std::make_unique<TProfileImport>();
  FImportedFilePath.clear();
  FLoadProfiles = false;
  FResult = TImportResult();
  Button3->setText(GeneralStrings()->Next);
  PageControl1->setCurrentIndex(0);
  Button2->setEnabled(false);
  Uncheck({RadioButton1, RadioButton2});
  CheckBox1->setChecked(true);
  ResultText->clear();
  Label7->setVisible(false);
  Label8->setVisible(false);
  FImport->WorkFolder();
  UpdateStepText();
  UpdateButtons();
}

// Takes the file and goes forward by itself, as if Forward had been clicked. It expects page 0:
// from the rows page the step would lead to ImportType without opening the file. The window must
// be shown first, as FormShow clears the path. An empty path or one that does not exist leaves the
// page as it is, with Forward disabled.
void TFormProfilesImport::SetImportedFilePath(const QString &Path) {
  FImportedFilePath = Path.trimmed();
  FLoadProfiles = !FImportedFilePath.isEmpty() && QFileInfo::exists(FImportedFilePath);
  Button3->setEnabled(FLoadProfiles);
  if (FLoadProfiles)
    Button2Click(Button3);
}

void TFormProfilesImport::StaticText1Click() {
  const QString file = ChooseOpenFile ? ChooseOpenFile() : QString();
  // A cancelled choice changes nothing, so a path taken earlier stays.
  if (!file.isEmpty())
    SetImportedFilePath(file);
}

// Answers an empty text for no data, for two or more files, for an address that is not local, and
// for a folder or a missing file. Callers need only test for empty.
QString TFormProfilesImport::DroppedFile(const QMimeData *Data) {
  if (!Data || !Data->hasUrls() || Data->urls().size() != 1 || !Data->urls().first().isLocalFile())
    return {};
  const QString file = Data->urls().first().toLocalFile();
  return QFileInfo(file).isFile() ? file : QString();
}

bool TFormProfilesImport::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == StaticText1) {
    if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove) {
      // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
      auto *drag = static_cast<QDragMoveEvent *>(Event);
      if (!DroppedFile(drag->mimeData()).isEmpty())
        drag->acceptProposedAction();
      else
        drag->ignore();
      return true;
    }
    if (Event->type() == QEvent::Drop) {
      auto *drop = static_cast<QDropEvent *>(Event);
      // The file is looked up again at the drop, since it may have gone since the drag entered. An
      // unusable drop is swallowed here and does not reach the button.
      const QString file = DroppedFile(drop->mimeData());
      if (file.isEmpty())
        return true;
      drop->acceptProposedAction();
      SetImportedFilePath(file);
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

// On the last page the button reads Close and ends the window. Elsewhere the page is changed
// first, and the work depends on where that led: reaching the rows builds the list, reaching
// Finish runs the import. Going back from ImportType therefore also rebuilds the list, with every
// row checked again.
void TFormProfilesImport::Button2Click(QPushButton *Sender) {
  if (Sender == Button3 && Button3->text() == GeneralStrings()->Close) {
    close();
    return;
  }
  Button3->setText(GeneralStrings()->Next);
  StepPage(Sender);
  if (PageControl1->currentWidget() == ProfileList) {
    BuildList();
  } else if (PageControl1->currentWidget() == Finish) {
    RunImport();
    Button3->setText(GeneralStrings()->Close);
  }
  UpdateStepText();
  UpdateButtons();
}

void TFormProfilesImport::BuildList() {
  if (!FImport)
    return;
  // The view points at the rows inside FImport, so it lets go of them before they are read again.
  VSTImport->ClearRows();
  bool ok = false;
  if (FLoadProfiles) {
    // The flag is used up here: a newly chosen file is opened once, and a later return to this
    // page reads the rows again without opening it.
    FLoadProfiles = false;
    ok = FImport->Open(ImportedFilePath());
  } else {
    ok = FImport->ReadRows();
  }
  // The label shows HTML, so the kind's text is escaped; otherwise a "<" or "&" in it would be
  // taken as markup.
  KvHTMLLabel1->setText(
      QStringLiteral("<b>%1: <span style=\"color:green\">%2</span></b>")
          .arg(ProfilesTransferTexts()->SourceLabel, FImport->KindText().toHtmlEscaped()));
  ListMessage->setText(ok ? QString() : FImport->LastError());
  if (ok && !FImport->AllProfilesOffered())
    ListMessage->setText(FormatText(ProfilesTransferTexts()->PartlyOffered,
                                    {FImport->ProfileSectionCount(), FImport->Rows().size()}));
  // After a failure the view is empty, and with no checked row UpdateButtons keeps Forward
  // disabled, so the user can only go back or cancel.
  VSTImport->SetRows(ok ? &FImport->Rows() : nullptr);
  CheckBox1->setChecked(true);
  // Replacing would drop the stored profiles for only a part of the file.
  const bool replaceAllowed = ok && FImport->AllProfilesOffered();
  RadioButton1->setEnabled(replaceAllowed);
  // Disabling a radio button does not uncheck it. A choice of Replace made for an earlier list
  // would stay checked, and RunImport goes by the check mark alone.
  if (!replaceAllowed)
    Uncheck({RadioButton1});
  ReplaceHint->setText(replaceAllowed ? QString() : ProfilesTransferTexts()->ReplaceNotAllowed);
}

// Which profiles are taken is already in the rows: the view has written each ExcludeItem into the
// vector that belongs to FImport. With no import object or no mode chosen it leaves an empty
// result.
void TFormProfilesImport::RunImport() {
  FResult = TImportResult();
  if (!FImport || (!RadioButton1->isChecked() && !RadioButton2->isChecked()))
    return;
  FResult = FImport->Import(RadioButton1->isChecked() ? TImportMode::Replace : TImportMode::Add);
  ResultText->setText(FResult.Message);
  // A failed import never reads as a success.
  Label7->setVisible(FResult.Done);
  Label8->setVisible(FResult.Done);
}

void TFormProfilesImport::UpdateButtons() {
  const int page = PageControl1->currentIndex();
  const int last = PageControl1->count() - 1;
  FNodesChecked = PageControl1->currentWidget() == ProfileList && VSTImport->RowCount() > 0 &&
                  VSTImport->AnyChecked();
  // Of the four pages, Back works on 1 and 2. On the last page the import has run, so Back and
  // Cancel are both off and Close is what remains.
  Button2->setEnabled(page > 0 && page < last);
  Button4->setEnabled(page != last);
  Button3->setEnabled(FNodesChecked ||
                      (PageControl1->currentWidget() == ImportType &&
                       (RadioButton1->isChecked() || RadioButton2->isChecked())) ||
                      page == last);
}

void TFormProfilesImport::reject() {
  // There is something to lose only between handing over a file and reaching the last page, so
  // closing from the result page goes through without a question.
  const bool unfinished =
      !FImportedFilePath.isEmpty() && PageControl1->currentIndex() != PageControl1->count() - 1;
  if (unfinished && ConfirmClose && !ConfirmClose())
    return;
  QDialog::reject();
}

// The view gives up the rows before the work folder is closed. FImport itself is kept until the
// next FormShow, so ImportFileType still answers after the window has closed.
void TFormProfilesImport::done(int Result) {
  VSTImport->ClearRows();
  if (FImport)
    FImport->CloseWorkFolder();
  QDialog::done(Result);
}
