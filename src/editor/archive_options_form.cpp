// The archive options dialogue's widgets (see archive_options_form.h).
#include "editor/archive_options_form.h"

#include "controls/kv_html_label.h"
#include "controls/kv_label.h"
#include "editor/editor_controls.h"
#include "engine/gen_functions.h"
#include "language/accessible_strings.h"
#include "language/archive_options_strings.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/translate_form.h"
#include "shared/gui/accessible_names.h"
#include "shared/help_launcher.h"
#include "shared/help_pages.h"
#include "store/compress_utils.h"
#include "store/machine_info.h"
#include "store/tokens.h"
#include "ui/themed_items.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The position of a name in the list is the number that Controls() returns and the staging record
// casts to T7zCompressionMethod. The order must therefore follow that enum.
const char *const k7zMethodNames[] = {"m7Copy", "m7Lzma",    "m7BZip2",
                                      "m7Ppmd", "m7Deflate", "m7Deflate64"};
// Same rule for TZipCompressionMethod. The two orders differ: LZMA is item 4 here but item 1 for
// 7z, so an index of one list must not be used in the other.
const char *const kZipMethodNames[] = {"mzCopy",  "mzDeflate", "mzDeflate64",
                                       "mzBZip2", "mzLzma",    "mzPpmd"};

// A click on a plain label (the token-list link).
class TClickFilter : public QObject {
public:
  // The parent owns the filter. Giving it the watched label as parent makes both end together.
  TClickFilter(QObject *Parent, std::function<void()> OnClick)
      : QObject(Parent), FOnClick(std::move(OnClick)) {}
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    // Reacts to the release of any mouse button. The event is then passed on, since
    // QObject::eventFilter returns false, and the label still handles it as usual.
    if (Event->type() == QEvent::MouseButtonRelease)
      FOnClick();
    return QObject::eventFilter(Watched, Event);
  }

private:
  std::function<void()> FOnClick;
};

// The pattern also matches an empty text, which both users of this edit need: it stands for no
// volume size or no keep count. The validator checks typing but not setText, and it sets no upper
// limit, so the readers of the text must still cope with a number that is too large.
QLineEdit *DigitsEdit(QWidget *Parent, const char *Name) {
  auto *edit = Named<QLineEdit>(Parent, Name);
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  return edit;
}

// The width at which a hint wraps: about sixty characters.
int HintWidth(const QWidget *Hint) {
  return Hint->fontMetrics().averageCharWidth() * 60;
}

// Replaces the texts of a list, for instance after a change of language, and keeps the selected
// position. On the first call the box is empty and the index -1, so nothing is selected until
// LoadControls chooses an item.
void SetItems(QComboBox *Box, const QStringList &Items) {
  const int index = Box->currentIndex();
  // Clearing and refilling would report index changes, and each would reach Changed() as if the
  // user had edited something.
  const QSignalBlocker block(Box);
  Box->clear();
  Box->addItems(Items);
  Box->setCurrentIndex(index);
}

} // namespace

// Builds the widgets first, then fills the lists, and loads the defaults last. The order matters
// because LoadControls selects items by index, which needs filled lists, and because ApplyStates
// touches widgets of all four pages as well as the cover and the OK button.
TFormProfileSettingsArchiveOptions::TFormProfileSettingsArchiveOptions(QWidget *Parent)
    : TDialogue(Parent), FLibraryCheck([] { return TGenFunctions::Is7zDllPresent(); }) {
  setObjectName(QStringLiteral("FormProfileSettingsArchiveOptions"));
  setProperty(HandCursorButtonsProperty, true);
  FPages = Named<QListWidget>(this, "ListBox2");
  UseThemedListDrawing(FPages, FPages->fontMetrics().height() * 2);
  FStack = Named<QStackedWidget>(this, "PageControl1");
  // The order of the pages is the order of the rows that ApplyTexts puts into FPages: general,
  // encryption, versioning, archive name. The row number is used directly as the page index, so
  // both must be changed together.
  const char *pageNames[] = {"TabSheet1", "TabSheet2", "TabSheet4", "TabSheet3"};
  QWidget *pages[4];
  for (int i = 0; i < 4; ++i) {
    pages[i] = Named<QWidget>(FStack, pageNames[i]);
    FStack->addWidget(pages[i]);
  }
  BuildGeneralPage(pages[0]);
  BuildEncryptionPage(pages[1]);
  BuildVersioningPage(pages[2]);
  BuildNamePage(pages[3]);

  // The cover that replaces the pages without the archive library.
  auto *cover = Named<QWidget>(this, "Panel1");
  FLibraryMissing = Named<QLabel>(cover, "Label17");
  FLibraryMissing->setAlignment(Qt::AlignCenter);
  FLibraryMissing->setWordWrap(true);
  QFont font = FLibraryMissing->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() + 2);
  FLibraryMissing->setFont(font);
  FLibraryMissing->setStyleSheet(QStringLiteral("color: red;"));
  auto *coverLayout = new QVBoxLayout(cover);
  coverLayout->addWidget(FLibraryMissing);
  auto *pageArea = new QStackedLayout;
  // With StackAll the layout leaves the visibility of its widgets alone, and ApplyStates decides
  // whether the cover or the pages show. The default mode would show the current widget by itself.
  pageArea->setStackingMode(QStackedLayout::StackAll);
  pageArea->addWidget(cover);
  pageArea->addWidget(FStack);

  FOk = Named<QPushButton>(this, "Button2");
  FOk->setDefault(true);
  FCancel = Named<QPushButton>(this, "Button1");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  auto *body = new QHBoxLayout;
  body->addWidget(FPages);
  body->addLayout(pageArea, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(body, 1);
  layout->addLayout(buttons);

  connect(FPages, &QListWidget::currentRowChanged, FStack, &QStackedWidget::setCurrentIndex);
  connect(FOk, &QPushButton::clicked, this, &QDialog::accept);
  // reject is virtual, so this connection ends in the override below, which puts the old values
  // back.
  connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

  // Numbers need no translation, so this list is filled once here and not in ApplyTexts. Its
  // signals are already connected, so adding items can run ApplyStates: all widgets have to exist
  // by now.
  FThreads->clear();
  // At least one item is added even if the processor count is reported as 0, because LoadControls
  // clamps to count - 1, which must not be negative.
  for (int i = 1; i <= std::max(GetProcessorCount(), 1); ++i)
    FThreads->addItem(QString::number(i));
  ApplyTexts();
  LoadControls(ArchiveOptionsDefaults(GetProcessorCount()));
}

void TFormProfileSettingsArchiveOptions::BuildGeneralPage(QWidget *Page) {
  FOptionsGroup = Named<QGroupBox>(Page, "GroupBox2");
  FFormatLabel = Named<QLabel>(FOptionsGroup, "Label3");
  FZip = Named<QRadioButton>(FOptionsGroup, "RadioButton1");
  F7z = Named<QRadioButton>(FOptionsGroup, "RadioButton2");
  FIndividual = Named<QCheckBox>(FOptionsGroup, "CheckBox1");
  FLevelLabel = Named<QLabel>(FOptionsGroup, "Label11");
  FLevel = Named<QComboBox>(FOptionsGroup, "ComboBox6");
  FThreadsLabel = Named<QLabel>(FOptionsGroup, "Label9");
  FThreads = Named<QComboBox>(FOptionsGroup, "ComboBox5");
  FVolumeLabel = Named<QLabel>(FOptionsGroup, "Label4");
  FVolume = DigitsEdit(FOptionsGroup, "Edit1");
  FVolumeUnit = Named<QComboBox>(FOptionsGroup, "ComboBox2");
  FAvoidCpu = Named<QCheckBox>(FOptionsGroup, "CheckBox7");
  auto *format = new QHBoxLayout;
  format->addWidget(FFormatLabel);
  format->addWidget(FZip);
  format->addWidget(F7z);
  format->addStretch();
  auto *volume = new QHBoxLayout;
  volume->addWidget(FVolume);
  volume->addWidget(FVolumeUnit);
  auto *grid = new QGridLayout(FOptionsGroup);
  grid->addLayout(format, 0, 0, 1, 2);
  grid->addWidget(FIndividual, 1, 0, 1, 2);
  grid->addWidget(FLevelLabel, 2, 0);
  grid->addWidget(FLevel, 2, 1);
  grid->addWidget(FThreadsLabel, 3, 0);
  grid->addWidget(FThreads, 3, 1);
  grid->addWidget(FVolumeLabel, 4, 0);
  grid->addLayout(volume, 4, 1);
  grid->addWidget(FAvoidCpu, 5, 0, 1, 2);

  FMethodGroup = Named<QGroupBox>(Page, "GroupBox5");
  FMethodZip = Named<QComboBox>(FMethodGroup, "ComboBox1");
  FMethod7z = Named<QComboBox>(FMethodGroup, "ComboBox4");
  // Filled before the boxes are connected further down. The first item added changes the current
  // index, and a call of Changed() at this point would read pages that are not built yet.
  for (const char *name : kZipMethodNames)
    FMethodZip->addItem(QLatin1String(name));
  for (const char *name : k7zMethodNames)
    FMethod7z->addItem(QLatin1String(name));
  FMethodText = Named<QLabel>(FMethodGroup, "Label5");
  FMethodText->setWordWrap(true);
  auto *methods = new QVBoxLayout(FMethodGroup);
  methods->addWidget(FMethodZip);
  methods->addWidget(FMethod7z);
  methods->addWidget(FMethodText);
  auto *page = new QVBoxLayout(Page);
  page->addWidget(FOptionsGroup);
  page->addWidget(FMethodGroup);
  page->addStretch();

  for (QRadioButton *button : {FZip, F7z})
    connect(button, &QRadioButton::toggled, this, [this, button](bool On) {
      // Choosing one radio button toggles both, so the handler would run twice; only the button
      // that was switched on counts. While loading, LoadControls sets the encryption itself.
      if (!On || FLoading)
        return;
      // The rule for the format lives in ChooseArchiveFormat. It is applied to a snapshot of the
      // controls, and the encryption, the one value it may alter besides the format, is copied
      // back.
      TArchiveOptionsControls c = Controls();
      ChooseArchiveFormat(c, button == F7z);
      // Without the block the encryption list would call Changed() as well, and one click would
      // emit SettingsChanged twice.
      const QSignalBlocker block(FEncryption);
      FEncryption->setCurrentIndex(c.Encryption);
      Changed();
    });
  for (QComboBox *box : {FLevel, FThreads, FVolumeUnit, FMethodZip, FMethod7z})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  for (QCheckBox *box : {FIndividual, FAvoidCpu})
    connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  connect(FVolume, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void TFormProfileSettingsArchiveOptions::BuildEncryptionPage(QWidget *Page) {
  FEncryptionGroup = Named<QGroupBox>(Page, "GroupBox4");
  // The index of this list is stored as the encryption value, so the table of names that
  // ApplyTexts loads must be in the order of the enum.
  FEncryption = Named<QComboBox>(FEncryptionGroup, "ComboBox3");
  FEncryptionText = Named<QLabel>(FEncryptionGroup, "Label6");
  FEncryptionText->setWordWrap(true);
  auto *encryption = new QVBoxLayout(FEncryptionGroup);
  encryption->addWidget(FEncryption);
  encryption->addWidget(FEncryptionText);
  FPasswordGroup = Named<QGroupBox>(Page, "GroupBox7");
  FPasswordLabel = Named<QLabel>(FPasswordGroup, "Label40");
  FPassword = Named<QLineEdit>(FPasswordGroup, "Edit5");
  FPassword->setEchoMode(QLineEdit::Password);
  FRepetitionLabel = Named<QLabel>(FPasswordGroup, "Label41");
  FRepetition = Named<QLineEdit>(FPasswordGroup, "Edit6");
  FRepetition->setEchoMode(QLineEdit::Password);
  FPasswordsDiffer = Named<TKvHTMLLabel>(FPasswordGroup, "Label42");
  FNotAscii = Named<QLabel>(FPasswordGroup, "Label43");
  FNotAscii->setWordWrap(true);
  FNotAscii->setStyleSheet(QStringLiteral("color: red;"));
  auto *password = new QVBoxLayout(FPasswordGroup);
  for (QWidget *widget : std::initializer_list<QWidget *>{
           FPasswordLabel, FPassword, FRepetitionLabel, FRepetition, FPasswordsDiffer, FNotAscii})
    password->addWidget(widget);
  auto *page = new QVBoxLayout(Page);
  page->addWidget(FEncryptionGroup);
  page->addWidget(FPasswordGroup);
  page->addStretch();
  connect(FEncryption, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  // Both edits report each change, so the note about differing passwords and the OK button follow
  // every keystroke in either of them.
  for (QLineEdit *edit : {FPassword, FRepetition})
    connect(edit, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void TFormProfileSettingsArchiveOptions::BuildVersioningPage(QWidget *Page) {
  FVersioningText = Named<QLabel>(Page, "Label2");
  FVersioningText->setWordWrap(true);
  // The sentence around the keep count: a label before and after the edit.
  FKeepBefore = Named<QLabel>(Page, "Label15");
  FKeepCount = DigitsEdit(Page, "Edit3");
  FKeepCount->setMaximumWidth(60);
  FKeepAfter = Named<QLabel>(Page, "Label15b");
  auto *keep = new QHBoxLayout;
  keep->setSpacing(0);
  keep->addWidget(FKeepBefore);
  keep->addWidget(FKeepCount);
  keep->addWidget(FKeepAfter);
  keep->addStretch();
  FDaysGroup = Named<QGroupBox>(Page, "GroupBox9");
  auto *days = new QHBoxLayout(FDaysGroup);
  for (int i = 0; i < 7; ++i) {
    // The names run from CheckBox9 for index 0, Monday, to CheckBox15 for index 6, Sunday. The
    // index is also the number of the day's bit in KeepDays.
    const QByteArray name = "CheckBox" + QByteArray::number(9 + i);
    FDays[i] = Named<QCheckBox>(FDaysGroup, name.constData());
    days->addWidget(FDays[i]);
    connect(FDays[i], &QCheckBox::toggled, this, [this] { Changed(); });
  }
  FAdditionalGroup = Named<QGroupBox>(Page, "GroupBox11");
  FFirstDayYear = Named<QCheckBox>(FAdditionalGroup, "CheckBox23");
  FLastDayYear = Named<QCheckBox>(FAdditionalGroup, "CheckBox24");
  FFirstDayMonth = Named<QCheckBox>(FAdditionalGroup, "CheckBox25");
  FLastDayMonth = Named<QCheckBox>(FAdditionalGroup, "CheckBox26");
  auto *additional = new QGridLayout(FAdditionalGroup);
  additional->addWidget(FFirstDayYear, 0, 0);
  additional->addWidget(FLastDayYear, 0, 1);
  additional->addWidget(FFirstDayMonth, 1, 0);
  additional->addWidget(FLastDayMonth, 1, 1);
  for (QCheckBox *box : {FFirstDayYear, FLastDayYear, FFirstDayMonth, FLastDayMonth})
    connect(box, &QCheckBox::toggled, this, [this] { Changed(); });
  FFilterLabel = Named<QLabel>(Page, "Label18");
  FFilterLabel->setWordWrap(true);
  FFilter = Named<QLineEdit>(Page, "Edit2");
  // The hints wrap at a reading width rather than widening the window to
  // their length (the window was once wider than a laptop's screen).
  FVersioningHint = Named<TKvHTMLLabel>(Page, "KvHTMLLabel2");
  // The width is measured in the hint's own font, so it grows with a larger font and the line
  // still holds about the same number of characters.
  FVersioningHint->SetMaxWidth(HintWidth(FVersioningHint));
  auto *page = new QVBoxLayout(Page);
  page->addWidget(FVersioningText);
  page->addLayout(keep);
  page->addWidget(FDaysGroup);
  page->addWidget(FAdditionalGroup);
  page->addWidget(FFilterLabel);
  page->addWidget(FFilter);
  page->addWidget(FVersioningHint);
  page->addStretch();
  connect(FKeepCount, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(FFilter, &QLineEdit::textChanged, this, [this] { Changed(); });
}

void TFormProfileSettingsArchiveOptions::BuildNamePage(QWidget *Page) {
  FNameGroup = Named<QGroupBox>(Page, "GroupBox8");
  FNameTypeLabel = Named<QLabel>(FNameGroup, "Label1");
  FNameType = Named<QComboBox>(FNameGroup, "ComboBox8");
  FHelpLink = Named<TKvHTMLLabel>(FNameGroup, "KvLabel1");
  FMaskLabel = Named<QLabel>(FNameGroup, "Label7");
  FMask = Named<QLineEdit>(FNameGroup, "Edit7");
  FTokenLink = Named<TKvLabel>(FNameGroup, "KvLabel2");
  FTokenLink->setCursor(Qt::PointingHandCursor);
  FSampleLabel = Named<QLabel>(FNameGroup, "Label8");
  FSample = Named<QLabel>(FNameGroup, "Label39");
  FSample->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto *mask = new QHBoxLayout;
  mask->addWidget(FMaskLabel);
  mask->addStretch();
  mask->addWidget(FTokenLink);
  auto *sample = new QHBoxLayout;
  sample->addWidget(FSampleLabel);
  sample->addWidget(FSample, 1);
  auto *group = new QVBoxLayout(FNameGroup);
  group->addWidget(FNameTypeLabel);
  group->addWidget(FNameType);
  group->addWidget(FHelpLink);
  group->addLayout(mask);
  group->addWidget(FMask);
  group->addLayout(sample);
  FIndividualHint = Named<TKvHTMLLabel>(Page, "KvHTMLLabel1");
  FIndividualHint->SetMaxWidth(HintWidth(FIndividualHint));
  auto *page = new QVBoxLayout(Page);
  page->addWidget(FNameGroup);
  page->addWidget(FIndividualHint);
  page->addStretch();
  connect(FNameType, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  connect(FMask, &QLineEdit::textChanged, this, [this] { Changed(); });
  connect(FHelpLink, &TKvHTMLLabel::Clicked, this,
          [] { StartHelpViewer(QLatin1String(HelpPages::Tokens)); });
  // The label's click is caught with a filter, which the label owns.
  FTokenLink->installEventFilter(new TClickFilter(FTokenLink, [this] {
    // The token list is given the mask edit to work on, so a click counts only while that edit is
    // enabled, which is the case for the custom name type.
    if (FMask->isEnabled())
      ShowEditorTokenPopup(FTokenLink, FMask);
  }));
}

// Runs in the constructor and again at each showing, so a language chosen in between takes effect.
// It must therefore leave the user's values alone: the lists keep their selected positions and the
// edits are not touched.
void TFormProfileSettingsArchiveOptions::ApplyTexts() {
  const auto t = ArchiveOptionsFormStrings();
  const auto tables = GeneralTables();
  const auto general = GeneralStrings();
  FLibraryMissing->setText(t->LibraryMissing);
  setWindowTitle(t->Caption);
  FFormatLabel->setText(t->ArchiveFormat);
  FZip->setText(t->FormatZip);
  F7z->setText(t->Format7z);
  FIndividual->setText(t->SeparateArchive);
  FOptionsGroup->setTitle(t->Options);
  FThreadsLabel->setText(t->Threads);
  FLevelLabel->setText(t->CompressionLevel);
  FVolumeLabel->setText(t->VolumeSize);
  FAvoidCpu->setText(t->AvoidHighCpu);
  FMethodGroup->setTitle(t->CompressionMethod);
  FEncryptionGroup->setTitle(t->EncryptionMethod);
  FPasswordGroup->setTitle(t->Password);
  FPasswordLabel->setText(t->ArchivePassword);
  FRepetitionLabel->setText(t->Confirmation);
  FPasswordsDiffer->SetCaption(t->PasswordsDiffer);
  FNotAscii->setText(general->ZipPasswordNotAscii);
  FVersioningText->setText(t->VersioningExplanation);
  FKeepBefore->setText(t->KeepBefore);
  FKeepAfter->setText(t->KeepAfter);
  FDaysGroup->setTitle(t->KeepDays);
  FAdditionalGroup->setTitle(t->KeepAdditional);
  FFirstDayYear->setText(t->FirstDayYear);
  FLastDayYear->setText(t->LastDayYear);
  FFirstDayMonth->setText(t->FirstDayMonth);
  FLastDayMonth->setText(t->LastDayMonth);
  FFilterLabel->setText(t->NameFilter);
  FVersioningHint->SetCaption(t->VersioningHint);
  FNameGroup->setTitle(t->ArchiveName);
  FNameTypeLabel->setText(FNameGroup->title());
  FHelpLink->SetCaption(t->HelpLink);
  FMaskLabel->setText(t->Format);
  FTokenLink->setText(general->TokenShowList);
  FSampleLabel->setText(general->SampleOutput + general->SpaceColon);
  FIndividualHint->SetCaption(t->IndividualHint);
  FOk->setText(t->OK);
  FCancel->setText(t->Cancel);

  QStringList levels, encryptions, kinds, units;
  for (const QString &text : tables->CompressionLevelNames)
    levels << text;
  for (const QString &text : tables->EncryptionMethodNames)
    encryptions << text;
  for (const QString &text : tables->ArchiveNameKinds)
    kinds << text;
  // The first four units are taken, bytes to GiB, because VolumeUnit goes from 0 to 3; a longer
  // table does not lengthen the list.
  for (int i = 0; i < 4; ++i)
    units << tables->SizeUnitNames[i];
  SetItems(FLevel, levels);
  SetItems(FEncryption, encryptions);
  SetItems(FNameType, kinds);
  SetItems(FVolumeUnit, units);
  // Monday first; the table starts with Sunday.
  for (int i = 0; i < 7; ++i)
    FDays[i]->setText(tables->ShortDayNames[(i + 1) % 7]);
  // The navigation list names the enabled pages.
  const int row = FPages->currentRow();
  // Clearing the list loses the current row, which is why it was read beforehand.
  FPages->clear();
  FPages->addItems({t->PageGeneral, t->PageEncryption, t->PageVersioning, t->PageArchiveName});
  // On the first run there was no row yet and -1 becomes 0, the general page. Later runs return to
  // the row that was selected.
  FPages->setCurrentRow(row < 0 ? 0 : row);
  FitWidthToItems(FPages, true);

  // Each field is read out by the words that introduce it, not by the
  // heading of its group.
  const std::pair<QWidget *, QWidget *> fields[] = {
      {FLevel, FLevelLabel},           {FThreads, FThreadsLabel},
      {FVolume, FVolumeLabel},         {FPassword, FPasswordLabel},
      {FRepetition, FRepetitionLabel}, {FFilter, FFilterLabel},
      {FNameType, FNameTypeLabel},     {FMask, FMaskLabel}};
  for (const auto &[field, caption] : fields)
    NameByCaption(field, caption);
  NameBySentence(FKeepCount, FKeepBefore, FKeepAfter);
  FVolumeUnit->setAccessibleName(AccessibleStrings()->VolumeUnit);
  // The zip and the 7z method share their group (one shows at a time): each
  // is the group's method by its title.
  FMethodZip->setAccessibleName(t->CompressionMethod);
  FMethod7z->setAccessibleName(t->CompressionMethod);
  FPages->setAccessibleName(AccessibleStrings()->OptionsPages);
}

// Sets what the states and the sample name depend on besides the controls; it loads no values and
// emits no SettingsChanged. The profile is read again whenever the sample is updated, so it must
// stay alive as long as the dialogue can change.
void TFormProfileSettingsArchiveOptions::SetContext(TCopyModes Mode, const TProfileData *Profile,
                                                    const QString &ProfileName) {
  FMode = Mode;
  FProfile = Profile;
  FProfileName = ProfileName;
  // The copy mode decides whether the keep count can be edited, and the profile and its name go
  // into the sample, so both are refreshed at once.
  ApplyStates();
}

// Puts a full set of values into the widgets and remembers it as the state to return to. Listeners
// hear nothing of it, as SettingsChanged is meant for edits by the user.
void TFormProfileSettingsArchiveOptions::LoadControls(const TArchiveOptionsControls &c) {
  // Each setter below may emit a change signal. The flag makes Changed() ignore them, so no state
  // is worked out from a half-loaded dialogue; one ApplyStates at the end does it for all.
  FLoading = true;
  (c.Format7z ? F7z : FZip)->setChecked(true);
  FIndividual->setChecked(c.Individual);
  // The values may come from a caller that did not fit them to this machine: item 15 in a list of
  // four becomes item 3.
  FThreads->setCurrentIndex(std::clamp(c.ThreadItem, 0, int(FThreads->count()) - 1));
  FLevel->setCurrentIndex(c.LevelItem);
  FVolume->setText(c.VolumeSizeText);
  FVolumeUnit->setCurrentIndex(c.VolumeUnit);
  FAvoidCpu->setChecked(c.AvoidHighCpu);
  FMethod7z->setCurrentIndex(c.Method7z);
  FMethodZip->setCurrentIndex(c.MethodZip);
  // 7z shows AES-256 even if the values carry another method, which matches what
  // ArchiveOptionsToStaging stores.
  FEncryption->setCurrentIndex(c.Format7z ? int(emAes256) : c.Encryption);
  FPassword->setText(c.Password);
  FRepetition->setText(c.Repetition);
  FKeepCount->setText(c.KeepCountText);
  // Tests one bit for each day: a value of 33, bits 0 and 5, checks Monday and Saturday.
  for (int i = 0; i < 7; ++i)
    FDays[i]->setChecked(c.KeepDays & (1u << i));
  FFirstDayYear->setChecked(c.FirstDayYear);
  FLastDayYear->setChecked(c.LastDayYear);
  FFirstDayMonth->setChecked(c.FirstDayMonth);
  FLastDayMonth->setChecked(c.LastDayMonth);
  FFilter->setText(c.NameFilter);
  FNameType->setCurrentIndex(c.NameType);
  FMask->setText(c.NameMask);
  // Has to come before ApplyStates, which calls Controls(): the loaded password and KeepNthDay
  // have no widget and are read back from here.
  FShownWith = c;
  FLoading = false;
  FOpened = true;
  ApplyStates();
}

// Collects the current values from the widgets, and from FShownWith those that no widget shows. It
// changes nothing, so it can be called at any time once the pages are built.
TArchiveOptionsControls TFormProfileSettingsArchiveOptions::Controls() const {
  TArchiveOptionsControls c;
  c.Format7z = F7z->isChecked();
  c.Individual = FIndividual->isChecked();
  // A box without a selection reports -1, as happens while the constructor is still filling the
  // lists. The first item is taken instead, so that callers can rely on a valid index.
  c.ThreadItem = std::max(FThreads->currentIndex(), 0);
  c.LevelItem = std::max(FLevel->currentIndex(), 0);
  c.VolumeSizeText = FVolume->text();
  c.VolumeUnit = std::max(FVolumeUnit->currentIndex(), 0);
  c.AvoidHighCpu = FAvoidCpu->isChecked();
  // Here the fallback is LZMA, the default method, because item 0 would mean copying without
  // compression.
  c.Method7z = FMethod7z->currentIndex() < 0 ? int(m7Lzma) : FMethod7z->currentIndex();
  c.MethodZip = FMethodZip->currentIndex() < 0 ? int(mzLzma) : FMethodZip->currentIndex();
  c.Encryption = std::max(FEncryption->currentIndex(), 0);
  c.Password = FPassword->text();
  c.Repetition = FRepetition->text();
  // Passed through unchanged so that saving can tell an edited password from an untouched one and
  // keep the stored text of the latter.
  c.LoadedPassword = FShownWith.LoadedPassword;
  c.LoadedPlain = FShownWith.LoadedPlain;
  c.KeepCountText = FKeepCount->text();
  c.KeepNthDay = FShownWith.KeepNthDay;
  // KeepDays starts at 0 and gains one bit for each checked day: Tuesday and Sunday give 2 + 64 =
  // 66.
  for (int i = 0; i < 7; ++i)
    if (FDays[i]->isChecked())
      c.KeepDays |= TDayOfWeekSet(1u << i);
  c.FirstDayYear = FFirstDayYear->isChecked();
  c.LastDayYear = FLastDayYear->isChecked();
  c.FirstDayMonth = FFirstDayMonth->isChecked();
  c.LastDayMonth = FLastDayMonth->isChecked();
  c.NameFilter = FFilter->text();
  c.NameType = std::max(FNameType->currentIndex(), 0);
  c.NameMask = FMask->text();
  return c;
}

void TFormProfileSettingsArchiveOptions::ResetToDefaults() {
  LoadControls(ArchiveOptionsDefaults(GetProcessorCount()));
}

TArchiveOptionsStates TFormProfileSettingsArchiveOptions::States() const {
  // The library is looked for at every call, so one that appears or vanishes while the program
  // runs is noticed at the next change or showing. An empty check function counts as present.
  return ArchiveOptionsStates(Controls(), FMode, FLibraryCheck ? FLibraryCheck() : true);
}

// All edits by the user end here. The states are applied before the signal goes out, so a listener
// finds the widgets already in line with the new value.
void TFormProfileSettingsArchiveOptions::Changed() {
  if (FLoading)
    return;
  ApplyStates();
  emit SettingsChanged();
}

// Carries the states worked out by ArchiveOptionsStates over to the widgets. It only enables,
// shows and relabels and does not alter a value, so it cannot trigger Changed() and call itself
// again.
void TFormProfileSettingsArchiveOptions::ApplyStates() {
  const TArchiveOptionsControls c = Controls();
  const TArchiveOptionsStates s = States();
  FStack->setEnabled(s.PagesEnabled);
  FPages->setEnabled(s.PagesEnabled);
  FStack->setVisible(s.PagesEnabled);
  // The cover panel is the label's parent; hiding the label alone would leave the empty panel over
  // the page area.
  FLibraryMissing->parentWidget()->setVisible(s.LibraryMissingVisible);
  FMethodZip->setVisible(s.ZipMethodVisible);
  FMethod7z->setVisible(s.SevenZipMethodVisible);
  FMethodZip->setEnabled(s.MethodsEnabled);
  FMethod7z->setEnabled(s.MethodsEnabled);
  FMethodText->setEnabled(s.MethodsEnabled);
  FMethodText->setText(
      c.Format7z ? TCompressUtils::Get7zMethodText(T7zCompressionMethod(c.Method7z), false)
                 : TCompressUtils::GetZipMethodText(TZipCompressionMethod(c.MethodZip), false));
  FEncryption->setEnabled(s.EncryptionEnabled);
  FEncryptionText->setText(TCompressUtils::GetEncryptionMethodText(FEncryption->currentIndex()));
  FNameGroup->setEnabled(s.ArchiveNameEnabled);
  FVolumeLabel->setEnabled(s.VolumeEnabled);
  FVolume->setEnabled(s.VolumeEnabled);
  FVolumeUnit->setEnabled(s.VolumeEnabled);
  FIndividualHint->setVisible(s.IndividualHintVisible);
  FPasswordsDiffer->setVisible(s.PasswordsDifferVisible);
  FNotAscii->setVisible(s.ZipPasswordNotAsciiVisible);
  // keyPressEvent relies on this too: Escape accepts the dialogue only while the button is
  // enabled.
  FOk->setEnabled(s.OkEnabled);
  FKeepCount->setEnabled(s.KeepCountEnabled);
  for (QWidget *widget : std::initializer_list<QWidget *>{
           FDaysGroup, FAdditionalGroup, FFilterLabel, FFilter, FKeepBefore, FKeepAfter})
    widget->setEnabled(s.VersioningEnabled);
  FMask->setEnabled(s.FormatEditEnabled);
  FMaskLabel->setEnabled(s.FormatEditEnabled);
  FHelpLink->setEnabled(s.FormatEditEnabled);
  FHelpLink->setVisible(s.FormatEditEnabled);
  FTokenLink->setEnabled(s.FormatEditEnabled);
  // Comes last here because format, name type and mask all influence the sample, and each of their
  // changes passes through this method.
  UpdateExample();
}

void TFormProfileSettingsArchiveOptions::UpdateExample() {
  const TArchiveOptionsControls c = Controls();
  const QString extension = c.Format7z ? QStringLiteral("7z") : QStringLiteral("zip");
  // A custom name without a mask, or with blanks only, has nothing to show, so the sample is
  // emptied rather than left with the previous name.
  if (c.NameType == 2 && c.NameMask.trimmed().isEmpty()) {
    FSample->clear();
    return;
  }
  // The mask is passed on for the custom type only. Text left in the disabled edit after a change
  // to another type thus has no effect on the sample.
  FSample->setText(TGenFunctions::BuildArchiveFileName(FProfile, quint8(c.NameType),
                                                       c.NameType == 2 ? c.NameMask : QString(),
                                                       extension, FProfileName));
}

// Prepares the dialogue for each showing: texts in the current language, label colours of the
// current theme, a fresh state for Cancel and the first page.
void TFormProfileSettingsArchiveOptions::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  ApplyTexts();
  ApplyThemeLabelColours(FVersioningHint);
  ApplyThemeLabelColours(FIndividualHint);
  // Cancel returns to what the widgets show now, which can differ from the values passed to
  // LoadControls, for instance by a thread count cut to this machine. Controls() takes the loaded
  // password from the old FShownWith, so it survives this assignment.
  FShownWith = Controls();
  // Overrides the row that ApplyTexts has just restored, so each opening starts on the general
  // page.
  FPages->setCurrentRow(0);
  FPages->setFocus();
  ApplyStates();
}

void TFormProfileSettingsArchiveOptions::keyPressEvent(QKeyEvent *Event) {
  // Escape keeps the edits, as OK does (when OK may be pressed).
  if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
    // With OK disabled, for instance while the passwords differ, Escape does nothing and the
    // dialogue stays open. The key is not passed on in either case, because QDialog would answer
    // it with reject() and the edits would be lost.
    if (FOk->isEnabled())
      accept();
    return;
  }
  QDialog::keyPressEvent(Event);
}

void TFormProfileSettingsArchiveOptions::reject() {
  // Cancel and the close box: the values the dialogue was shown with.
  const TArchiveOptionsControls shown = FShownWith;
  // Restored before the dialogue closes, so whoever reacts to the rejection and calls Controls()
  // gets the old values. Loading emits no SettingsChanged. A copy is passed because LoadControls
  // itself assigns to FShownWith.
  LoadControls(shown);
  QDialog::reject();
}
