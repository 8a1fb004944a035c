// The export window. Its state lives in its widgets and in two transient
// flags on the profiles (ExportPreparation, ExportMetaData), set between
// the save command and the write and cleared whenever the window closes.
#include "store/gui/export_wizard.h"

#include "language/general_strings.h"
#include "language/main_window_strings.h"
#include "language/profiles_transfer_texts.h"
#include "language/text_format.h"
#include "shared/diff_variables.h"
#include "store/profile_list.h"
#include "store/profile_tree_tray.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString ExportFilter() {
  return FormatText(ProfilesTransferTexts()->ExportFilter,
                    {QString(DiffVariables::ProfileExportExtension)});
}

QString BatchFilter() {
  return ProfilesTransferTexts()->ScriptFilter;
}

} // namespace

TFormProfilesExport::TFormProfilesExport(QWidget *Parent)
    : TProfilesTransferWizard(StripHotKey(MainFormStrings()->ExportProfiles1),
                              ProfilesTransferTexts()->ExportInfo, Parent) {
  const auto texts = ProfilesTransferTexts();
  GroupBox2 = FInfoBox;
  StaticText1 = FStepLine;

  TabSheet1 = new QWidget;
  auto *l1 = new QVBoxLayout(TabSheet1);
  RadioButton3 = new QRadioButton(texts->ExportAsBackup);
  RadioButton4 = new QRadioButton(texts->ExportAsScript);
  GroupBox3 = new QGroupBox(texts->ScriptOptions);
  auto *g3 = new QVBoxLayout(GroupBox3);
  CheckBox2 = new QCheckBox(texts->ScriptNoPreview);
  CheckBox3 = new QCheckBox(texts->ScriptSilentMode);
  CheckBox4 = new QCheckBox(texts->ScriptCloseProgram);
  CheckBox5 = new QCheckBox(texts->ScriptRelativePath);
  for (QCheckBox *c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
    g3->addWidget(c);
  l1->addWidget(RadioButton3);
  l1->addWidget(RadioButton4);
  l1->addWidget(GroupBox3);
  l1->addStretch();
  // The order of the addWidget calls fixes the page numbers: 0 the kind of export, 1 the rows, 2
  // the file name. UpdateButtons tests for page 1 by number, so a page put in before the rows
  // would break it.
  PageControl1->addWidget(TabSheet1);

  QVBoxLayout *l2 = nullptr;
  TabSheet2 = AddRowsPage(lkExport, texts->ExportListCaption, l2);
  // AddRowsPage creates the view and the check-all box CheckBox1, so FRowsView can be taken over
  // only after that call.
  VSTExport = FRowsView;

  Finish = new QWidget;
  auto *l3 = new QVBoxLayout(Finish);
  Label7 = new QLabel(texts->ExportAlmostDone);
  Label6 = new QLabel(texts->ExportSaveHint);
  Label6->setWordWrap(true);
  RadioButton1 = new QRadioButton(texts->FileNameFromDate);
  RadioButton2 = new QRadioButton(texts->FileNameFromProfiles);
  auto *note = new QLabel(texts->PasswordNote);
  note->setWordWrap(true);
  l3->addWidget(Label7);
  l3->addWidget(Label6);
  l3->addWidget(RadioButton1);
  l3->addWidget(RadioButton2);
  l3->addWidget(note);
  l3->addStretch();
  PageControl1->addWidget(Finish);

  // The signal is clicked, which a setChecked from code does not raise. FormShow therefore calls
  // RadioButton3Click itself after setting the buttons.
  connect(RadioButton3, &QRadioButton::clicked, this, [this] { RadioButton3Click(RadioButton3); });
  connect(RadioButton4, &QRadioButton::clicked, this, [this] { RadioButton3Click(RadioButton4); });
  connect(RadioButton1, &QRadioButton::clicked, this, &TFormProfilesExport::UpdateButtons);
  connect(RadioButton2, &QRadioButton::clicked, this, &TFormProfilesExport::UpdateButtons);
  connect(CheckBox3, &QCheckBox::clicked, this, &TFormProfilesExport::CheckBox3Click);
  // CheckBox3 is left out because its own slot clears FSaved as well as adjusting CheckBox2.
  for (QCheckBox *c : {CheckBox2, CheckBox4, CheckBox5})
    connect(c, &QCheckBox::clicked, this, [this] { FSaved = false; });
  PutButtonsLastInTabOrder();

  ChooseSaveFile = [this](const QString &Proposed, const QString &Filter,
                          const QString &DefaultSuffix) {
    // The proposed name in the user's home folder, never in whatever folder
    // the program was started from.
    QFileDialog dialog(this, windowTitle(), QDir::home().filePath(Proposed), Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(DefaultSuffix);
    // Qt separates the entries of a filter by two semicolons. With two or more entries the second
    // is preselected; with a single one the dialogue keeps its own choice.
    const QStringList filters = Filter.split(QStringLiteral(";;"));
    if (filters.size() > 1)
      dialog.selectNameFilter(filters[1]);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
  };
}

void TFormProfilesExport::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Resetting then would throw away the user's choices, so only a show made by the
  // program starts the wizard afresh.
  if (!Event->spontaneous())
    FormShow();
}

// Brings a reused window back to its first page and default choices. FSaved is set last because
// RadioButton3Click clears it on the way; set earlier, an untouched window would ask before
// closing.
void TFormProfilesExport::FormShow() {
  PageControl1->setCurrentIndex(0);
  RadioButton3->setChecked(true);
  RadioButton4->setChecked(false);
  Button3->setText(GeneralStrings()->Next);
  CheckBox1->setChecked(true);
  for (QCheckBox *c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
    c->setChecked(false);
  CheckBox2->setEnabled(true);
  Uncheck({RadioButton1, RadioButton2});
  RadioButton3Click(RadioButton3);
  LoadProfiles();
  UpdateStepText();
  UpdateButtons();
  FSaved = true;
}

// The view keeps a pointer to FRows and writes the check marks into it as ExcludeItem. The vector
// must therefore stay in place and keep its rows while they are shown.
void TFormProfilesExport::LoadProfiles() {
  FRows = TProfileExport::LoadExportRows();
  VSTExport->SetRows(&FRows);
}

void TFormProfilesExport::RadioButton3Click(QRadioButton *Sender) {
  FSaved = false;
  const bool batch = RadioButton4->isChecked();
  GroupBox3->setEnabled(batch);
  for (QCheckBox *c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5})
    c->setEnabled(batch);
  // The loop above has just enabled all four boxes, so the rule that CheckBox3 rules out CheckBox2
  // has to be applied again.
  if (batch)
    CheckBox2->setEnabled(!CheckBox3->isChecked());
  // Sender decides only the filter; everything else follows the radio buttons' state. The filter
  // is kept until Save hands it to the file dialogue.
  FFilter = Sender == RadioButton3 ? ExportFilter() : BatchFilter();
  UpdateButtons();
}

// CheckBox3 excludes CheckBox2: checking it unchecks and locks CheckBox2, and unchecking it
// unlocks CheckBox2 without restoring the earlier mark.
void TFormProfilesExport::CheckBox3Click() {
  FSaved = false;
  if (CheckBox3->isChecked())
    CheckBox2->setChecked(false);
  CheckBox2->setEnabled(!CheckBox3->isChecked());
}

void TFormProfilesExport::UpdateButtons() {
  const int page = PageControl1->currentIndex();
  const int last = PageControl1->count() - 1;
  FNodesChecked = page == 1 && VSTExport->RowCount() > 0 && VSTExport->AnyChecked();
  // The last page only chooses the file name, nothing is saved yet: the user
  // may still go back to the list or the kind of export.
  Button2->setEnabled(page > 0);
  // Each page has its own condition for going on. Page 0 also needs rows, so with no profiles the
  // wizard stays there; page 1 needs a checked row; the last page needs a choice of file name.
  const bool enabled =
      (page == 0 && (RadioButton3->isChecked() || RadioButton4->isChecked()) && !FRows.empty()) ||
      FNodesChecked || (page == last && (RadioButton1->isChecked() || RadioButton2->isChecked()));
  Button3->setEnabled(enabled);
  RadioButton1->setVisible(page == last);
  RadioButton2->setVisible(page == last);
}

void TFormProfilesExport::Button2Click(QPushButton *Sender) {
  // The button's text serves as the state: it reads Save only on the last page. Any other step
  // first sets it back to Next, which covers going back from the last page.
  if (Sender == Button3 && Button3->text() == GeneralStrings()->Save) {
    Save();
    return;
  }
  Button3->setText(GeneralStrings()->Next);
  StepPage(Sender);
  if (PageControl1->currentWidget() == Finish)
    Button3->setText(GeneralStrings()->Save);
  UpdateStepText();
  UpdateButtons();
}

void TFormProfilesExport::ClearPreparation() {
  // Closing the window also comes through here, and the profile list need not exist at that point.
  if (!ProfileListExists())
    return;
  TProfileList &list = ProfileList();
  for (int i = 0; i < list.Count(); ++i) {
    list.Items(i)->ExportPreparation = false;
    list.Items(i)->ExportMetaData = false;
  }
}

void TFormProfilesExport::Save() {
  FSaved = false;
  if (!ProfileListExists())
    return;
  // Flags left from a cancelled save dialogue must not export rows that
  // were unchecked since.
  ClearPreparation();
  TProfileList &list = ProfileList();
  for (const TProfileImportExportData &row : FRows) {
    if (row.ExcludeItem)
      continue;
    // Rows are matched to profiles by name, and a row whose profile is no longer in the list is
    // passed over.
    if (TProfileData *p = list.FindProfile(row.ProfileName)) {
      p->ExportPreparation = true;
      // One non-empty list is enough to set the flag: the four include and exclude lists and the
      // programs run before or after must all be empty for it to stay false.
      p->ExportMetaData = !(p->IncludeListEmptySource() && p->ExcludeListEmptySource() &&
                            p->IncludeListEmptyDestination() && p->ExcludeListEmptyDestination() &&
                            p->RunAppBeforeAfterListEmpty());
    }
  }
  // Collected in the list's own order, not that of the rows. Both lists are filled in the same
  // step, so prepared[i] and names[i] belong to the same profile.
  QList<TProfileData *> prepared;
  QStringList names;
  list.ForEachProfile([&](TProfileData *P) {
    if (P->ExportPreparation) {
      prepared.append(P);
      names.append(P->ProfileName());
    }
    return true;
  });
  const bool batch = RadioButton4->isChecked();
  // The suffix is needed without its dot, which is added separately when the proposed name is put
  // together; mid(1) drops the first character of the extension.
  const QString suffix =
      batch ? QStringLiteral("sh") : QString(DiffVariables::ProfileExportExtension).mid(1);
  const QString proposed = TProfileExport::ProposedFileName(RadioButton2->isChecked(), names) +
                           QLatin1Char('.') + suffix;
  const QString file = ChooseSaveFile ? ChooseSaveFile(proposed, FFilter, suffix) : QString();
  // After a cancel the window stays open with FSaved false, so closing it asks. The flags on the
  // profiles stay set until the next Save or done clears them.
  if (file.isEmpty())
    return;
  bool ok = false;
  if (batch) {
    TBatchOptions options;
    options.NoPreview = CheckBox2->isChecked();
    options.Silent = CheckBox3->isChecked();
    options.Exit = CheckBox4->isChecked();
    options.RelativeProgramPath = CheckBox5->isChecked();
    ok = TProfileExport::WriteBatchFile(names, options, file);
  } else {
    ok = TProfileExport::WriteExportFile(prepared, file);
  }
  // Cleared before the result is looked at, so a failed write leaves no flags behind either. The
  // window then stays open for another try.
  ClearPreparation();
  if (!ok) {
    if (ShowError)
      ShowError(FormatText(ProfilesTransferTexts()->FileNotWritten, {file}));
    return;
  }
  FSaved = true;
  accept();
}

// Cancel and Escape arrive here, and a refused question keeps the window open. A successful save
// closes through accept and is not asked about.
void TFormProfilesExport::reject() {
  if (!FSaved && ConfirmClose && !ConfirmClose())
    return;
  QDialog::reject();
}

// Both accept and reject end here, which makes it the one place for cleaning up. The view lets go
// of the rows before the vector is emptied, as it holds a pointer to it.
void TFormProfilesExport::done(int Result) {
  ClearPreparation();
  VSTExport->ClearRows();
  FRows.clear();
  QDialog::done(Result);
}
