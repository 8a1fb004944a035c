// The quick copy window (see quick_copy_form.h).
#include "editor/quick_copy_form.h"

#include "controls/kv_html_label.h"
#include "controls/shell_dropper.h"
#include "editor/archive_options_form.h"
#include "editor/editor_controls.h"
#include "language/accessible_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "language/quick_copy_strings.h"
#include "shared/copy_mode_facts.h"
#include "shared/folder_browser.h"
#include "shared/gui/accessible_names.h"
#include "shared/logs.h"
#include "store/cleanup_path.h"
#include "store/profile_save_settings.h"
#include "store/profile_save_staging.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// Runs a one-off copy from two folders and a copy mode. The window collects the choices, and
// Accept passes them to BuildQuickCopyProfile, which stages them, saves a profile and returns its
// name for StartRun. The window is reused: typed folders and archive options last until
// ClearChoices, while the mode returns to the first row at each showing. Edits and list changes
// all lead to UpdateStates, which decides whether OK is enabled and the archive button visible.
QString BuildQuickCopyProfile(const QString &Source, const QString &Destination, TCopyModes Mode,
                              const TArchiveOptionsControls &Archive) {
  try {
    // The save call below is given neither folders nor mode, so they have to be staged before it.
    TProfileSettingsStaging &s = ProfileSettingsStaging();
    s.SourceDirectory = Source;
    s.DestinationDirectory = Destination;
    s.CopyMode = Mode;
    if (IsCompressMode(Mode))
      ArchiveOptionsToStaging(Archive, s);
    // A null result falls through to the log line and the empty name, the same answer a caught
    // exception gives, so the caller has one failure case to test.
    if (const TProfileData *profile = SaveProfileSettings(false, QString(), true))
      return profile->ProfileName();
    TLogsExceptions::WriteExceptionLog(QStringLiteral("[QUICKCOPY] No profile was built."));
  } catch (const std::exception &e) {
    TLogsExceptions::WriteExceptionLog(QStringLiteral("[QUICKCOPY] Could not build the profile: %1")
                                           .arg(QString::fromUtf8(e.what())));
  }
  return QString();
}

TFormQuickCopy::TFormQuickCopy(QWidget *Parent) : TDialogue(Parent) {
  setObjectName(QStringLiteral("FormQuickCopy"));
  setProperty(HandCursorButtonsProperty, true);
  setModal(false);
  // The static initialiser runs once per process, so constructing a second window does not
  // register the procedure again. The cast inside finds the window to retext and skips any other
  // type.
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormQuickCopy"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormQuickCopy *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  // Returns the widget it was given as a plain QWidget, which is why the callers cast back to the
  // type they have just created.
  auto named = [this](QWidget *Widget, const char *Name) {
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
  };
  FHeadline = static_cast<QLabel *>(named(new QLabel(this), "Label3"));
  QFont bold = FHeadline->font();
  bold.setBold(true);
  FHeadline->setFont(bold);
  FDropHint = static_cast<QLabel *>(named(new QLabel(this), "Label4"));
  FSourceLabel = static_cast<QLabel *>(named(new QLabel(this), "Label1"));
  FSource = static_cast<QLineEdit *>(named(new QLineEdit(this), "Edit1"));
  FSourceBrowse =
      static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("..."), this), "Button3"));
  FDestinationLabel = static_cast<QLabel *>(named(new QLabel(this), "Label2"));
  FDestination = static_cast<QLineEdit *>(named(new QLineEdit(this), "Edit2"));
  FDestinationBrowse =
      static_cast<QPushButton *>(named(new QPushButton(QStringLiteral("..."), this), "Button5"));
  FModeLabel = static_cast<QLabel *>(named(new QLabel(this), "Label5"));
  FModes = static_cast<QListWidget *>(named(new QListWidget(this), "ComboBox1"));
  FModes->setAlternatingRowColors(true);
  FArchiveButton = static_cast<QPushButton *>(named(new QPushButton(this), "Button12"));
  FTip = static_cast<TKvHTMLLabel *>(named(new TKvHTMLLabel(this), "KvHTMLLabel1"));
  FOk = static_cast<QPushButton *>(named(new QPushButton(this), "Button1"));
  FCancel = static_cast<QPushButton *>(named(new QPushButton(this), "Button2"));
  FOk->setDefault(true);
  // One dialogue is kept for the life of the window, as its child, because its controls hold the
  // archive choices between openings and Accept reads them from there.
  FArchive = new TFormProfileSettingsArchiveOptions(this);

  auto *grid = new QGridLayout;
  grid->addWidget(FSourceLabel, 0, 0);
  grid->addWidget(FSource, 0, 1);
  grid->addWidget(FSourceBrowse, 0, 2);
  grid->addWidget(FDestinationLabel, 1, 0);
  grid->addWidget(FDestination, 1, 1);
  grid->addWidget(FDestinationBrowse, 1, 2);
  grid->addWidget(FModeLabel, 2, 0, Qt::AlignTop);
  grid->addWidget(FModes, 2, 1, 1, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(FArchiveButton);
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(FHeadline);
  layout->addWidget(FDropHint);
  // The stretch of 1 gives spare height to the grid, and so to the mode list, rather than to the
  // labels or buttons.
  layout->addLayout(grid, 1);
  layout->addWidget(FTip);
  layout->addLayout(buttons);
  resize(560, 520);

  FDropper = new TShellDropper(this);
  FDropper->AddControl(FSource);
  FDropper->AddControl(FDestination);
  // Takes the first dropped file, or the URL when there are no files, and ignores it unless it is
  // an existing folder. Dropping three folders on one edit therefore uses the first.
  FDropper->OnDrop = [](QWidget *Sender, const TDropRec &Drop) {
    const QString text = (Drop.Files.isEmpty() ? Drop.URL : Drop.Files.first()).trimmed();
    if (auto *edit = qobject_cast<QLineEdit *>(Sender); edit && QFileInfo(text).isDir())
      edit->setText(text);
  };

  for (QWidget *widget : std::initializer_list<QWidget *>{FSource, FDestination, FModes})
    widget->installEventFilter(this);
  // textChanged also fires for setText and clear, so drops, browsing and ClearChoices refresh the
  // OK button without calling UpdateStates themselves.
  connect(FSource, &QLineEdit::textChanged, this, [this] { UpdateStates(); });
  connect(FDestination, &QLineEdit::textChanged, this, [this] { UpdateStates(); });
  connect(FModes, &QListWidget::currentRowChanged, this, [this] { UpdateStates(); });
  connect(FSourceBrowse, &QPushButton::clicked, this, [this] { Browse(FSource); });
  connect(FDestinationBrowse, &QPushButton::clicked, this, [this] { Browse(FDestination); });
  connect(FArchiveButton, &QPushButton::clicked, this, [this] {
    // The options open with what was chosen for this copy (the defaults of
    // a new profile until then), and their Cancel keeps that: a format or a
    // password chosen before is never dropped by a second look.
    FArchive->SetContext(Mode(), nullptr, QString());
    // The result of exec is not needed here, since Accept later reads the dialogue's controls
    // directly.
    FArchive->exec();
  });
  connect(FOk, &QPushButton::clicked, this, [this] { Accept(); });
  connect(FCancel, &QPushButton::clicked, this, [this] { CancelAndClear(); });
  // The mode list is empty until ApplyTexts fills it, so selecting a row has to follow.
  ApplyTexts();
  FModes->setCurrentRow(0);
  UpdateStates();
}

// Runs in the constructor, at each showing and from the registered caption procedure, so it must
// be repeatable: it rebuilds the mode list but keeps the chosen row.
void TFormQuickCopy::ApplyTexts() {
  const auto t = QuickCopyFormStrings();
  const auto tables = GeneralTables();
  setWindowTitle(t->Caption);
  FHeadline->setText(t->Headline);
  FDropHint->setText(t->DropHint);
  FSourceLabel->setText(t->SourceDirectory);
  FDestinationLabel->setText(t->DestinationDirectory);
  FModeLabel->setText(t->Mode);
  // The edits and the list are read out by their captions, the "..."
  // buttons by what they choose.
  NameByCaption(FSource, FSourceLabel);
  NameByCaption(FDestination, FDestinationLabel);
  NameByCaption(FModes, FModeLabel);
  const auto names = AccessibleStrings();
  FSourceBrowse->setAccessibleName(names->BrowseSource);
  FDestinationBrowse->setAccessibleName(names->BrowseDestination);
  FArchiveButton->setText(t->ShowArchiveOptions);
  FTip->SetCaption(t->Tip);
  FOk->setText(t->OK);
  FCancel->setText(t->Cancel);
  // The copy modes in their order: the name and its one-line description.
  const int row = FModes->currentRow();
  // Clearing loses the current row and can signal UpdateStates while the list is empty, which is
  // why the row is saved first and Mode() must cope with -1.
  FModes->clear();
  // Items are added in ordinal order, so a row number equals its mode's ordinal. Mode() depends on
  // this; sorting or filtering the list would make it return the wrong mode.
  for (int i = 0; i < EnumCount<TCopyModes>(); ++i) {
    const auto mode = static_cast<TCopyModes>(i);
    auto *item = new QListWidgetItem(CopyModeDisplayName(mode) + '\n' +
                                     EnumListEntry(tables->CopyModeSubs, mode));
    item->setData(Qt::UserRole, i);
    FModes->addItem(item);
  }
  // On the first filling no row was selected, so -1 becomes 0; on a later one, row 3 is selected
  // again as row 3.
  FModes->setCurrentRow(row < 0 ? 0 : row);
  // Every mode's name and description whole, without a horizontal scroll.
  FitWidthToItems(FModes, false);
}

TCopyModes TFormQuickCopy::Mode() const {
  // The clamp turns -1, reported when nothing is selected, into mode 0, and caps the row at 7.
  return static_cast<TCopyModes>(std::clamp(FModes->currentRow(), 0, 7));
}

// A rejected list leaves both edits untouched. With a single folder the destination keeps whatever
// text it had.
bool TFormQuickCopy::SetDroppedFolders(const QStringList &Folders) {
  if (Folders.isEmpty() || Folders.size() > 2)
    return false;
  FSource->setText(Folders[0]);
  if (Folders.size() == 2)
    FDestination->setText(Folders[1]);
  return true;
}

// Resets the mode but not the folders, so texts set by SetDroppedFolders before the window is
// shown survive. Row 0 is set after ApplyTexts because that restores the previous row.
void TFormQuickCopy::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  ApplyTexts();
  FModes->setCurrentRow(0);
  UpdateStates();
  const bool source = !FSource->text().isEmpty();
  const bool destination = !FDestination->text().isEmpty();
  // With both folders filled the focus goes to the destination; otherwise it goes to the source,
  // even when the source is filled and the destination is empty.
  QLineEdit *focus = source && destination ? FDestination : FSource;
  focus->setFocus();
  // end(false) puts the cursor behind the text without selecting it, so typing adds to the path
  // instead of replacing it.
  if (source)
    focus->end(false);
}

bool TFormQuickCopy::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Enter walks source, destination, mode list, OK.
      if (Watched == FSource)
        FDestination->setFocus();
      else if (Watched == FDestination)
        FModes->setFocus();
      else if (Watched == FModes)
        FOk->setFocus();
      // Consuming the key keeps it from reaching the dialogue, where Enter would press the default
      // OK button while the user is still filling in the fields.
      return true;
    }
  }
  return QDialog::eventFilter(Watched, Event);
}

// Text made of blanks counts as empty. Hiding the archive button does not reset its options, so
// switching to another mode and back keeps them.
void TFormQuickCopy::UpdateStates() {
  FOk->setEnabled(!FSource->text().trimmed().isEmpty() &&
                  !FDestination->text().trimmed().isEmpty());
  FArchiveButton->setVisible(IsCompressMode(Mode()));
}

// A typed path is cleaned up before it serves as the start folder, and a blank edit passes an
// empty start. An empty answer leaves the edit as it was.
void TFormQuickCopy::Browse(QLineEdit *Edit) {
  const QString start = Edit->text().trimmed().isEmpty()
                            ? QString()
                            : TCleanupPathFunctions::CleanupPath(Edit->text(), PathKindAutomatic);
  const QString chosen = BrowseForFolder(QuickCopyFormStrings()->BrowseTitle, start, this, true);
  if (!chosen.trimmed().isEmpty())
    Edit->setText(chosen);
}

void TFormQuickCopy::Accept() {
  // The window closes before the profile is built; its edits, mode row and archive controls are
  // still read afterwards, so it must not be destroyed on closing.
  close();
  if (!FSource->text().trimmed().isEmpty() && !FDestination->text().trimmed().isEmpty()) {
    const TCopyModes mode = Mode();
    const QString name =
        BuildQuickCopyProfile(FSource->text(), FDestination->text(), mode, FArchive->Controls());
    // The checks run from left to right: an empty name means the build failed and was already
    // logged, and an unset StartRun must not be called, because an empty std::function throws.
    if (!name.isEmpty() && StartRun && !StartRun({name}))
      TLogsExceptions::WriteExceptionLog(
          QStringLiteral("[QUICKCOPY] The run queue did not take \"%1\".").arg(name));
  }
  // Comes last, since clearing earlier would wipe the folders and archive values that the build
  // reads. It also runs when the build or the queue failed, so the next copy starts empty either
  // way.
  ClearChoices();
}

void TFormQuickCopy::CancelAndClear() {
  ClearChoices();
  close();
}

// Leaves the mode row alone, as showEvent resets it. Emptying the edits disables OK through their
// textChanged signals.
void TFormQuickCopy::ClearChoices() {
  // The next copy starts anew, its archive options from the defaults of a
  // new profile.
  FSource->clear();
  FDestination->clear();
  FArchive->ResetToDefaults();
}
