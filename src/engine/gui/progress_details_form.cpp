// The progress details window. Its two forms differ only in the expanded
// area; the change between them animates the window's height and pauses the
// run for the length of the animation, restoring the pause state the user
// had chosen afterwards.
#include "engine/gui/progress_details_form.h"
#include "engine/gui/progress_bar_message.h"

#include "engine/copy_process_vars.h"
#include "engine/gen_functions.h"
#include "engine/progress_texts.h"
#include "engine/run_session.h"
#include "language/detailed_progress_strings.h"
#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/text_format.h"
#include "shared/desktop_services.h"
#include "shared/gui/accessible_names.h"
#include "shared/gui/animate_control.h"
#include "shared/gui/screen_placement.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/strings_utils.h"
#include "store/form_placement_keys.h"
#include "store/option_records.h"
#include "store/program_settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shows one run in a window with a collapsed and an expanded form. PrepareRun() resets the window,
// fills in the run's texts, places it and shows it; ProgressText(), ProgressBar() and StatusText()
// then update it, and ResetRun() resets and closes it. The form in force, the animation flag and
// the current file name live in the shared FormProgressDetails_() record, while PauseRequested is
// shared with the run. Since the time left sits in a different label in each form, a change of
// form carries the text across.
constexpr int AnimationMs = 300;
// The easing curve of the window's height change.
constexpr int AnimationEasing = 3;
// A profile line longer than this is cut to one character less and " ...".
constexpr int ProfileLineMax = 47;

// The format is set explicitly so that Qt does not guess it from the content: a plain label shows
// a name with angle brackets literally, while text for a rich label must be escaped by the caller.
QLabel *NewLabel(QWidget *Parent, const QString &Name, bool Rich) {
  auto *label = new QLabel(Parent);
  label->setObjectName(Name);
  label->setTextFormat(Rich ? Qt::RichText : Qt::PlainText);
  return label;
}

QToolButton *NewButton(QWidget *Parent, const QString &Name) {
  auto *button = new QToolButton(Parent);
  button->setObjectName(Name);
  button->setAutoRaise(true);
  NameByHint(button);
  return button;
}

} // namespace

TFormProgressDetails::TFormProgressDetails(QWidget *Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormProgressDetails"));
  // Defaults that act on the global run flags. The two button handlers are tested for being empty
  // before they are called, but closeEvent() calls RunActive untested, so that one must stay set.
  OnPauseResume = [] { PauseRequested = !PauseRequested.load(); };
  OnStop = [] { TGenFunctions::RequestStop(); };
  RunActive = [] { return QueueRunning.load(); };

  KvHTMLLabel1 = NewLabel(this, QStringLiteral("KvHTMLLabel1"), true);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  KvHTMLLabel2 = NewLabel(Panel1, QStringLiteral("KvHTMLLabel2"), true);
  Label3 = NewLabel(Panel1, QStringLiteral("Label3"), false);
  KvHTMLLabel3 = NewLabel(Panel1, QStringLiteral("KvHTMLLabel3"), true);
  Label4 = NewLabel(Panel1, QStringLiteral("Label4"), false);
  KvHTMLLabel4 = NewLabel(Panel1, QStringLiteral("KvHTMLLabel4"), true);
  Label16 = NewLabel(Panel1, QStringLiteral("Label16"), false);
  Label15 = NewLabel(Panel1, QStringLiteral("Label15"), false);
  Label5 = NewLabel(Panel1, QStringLiteral("Label5"), false);
  Label9 = NewLabel(Panel1, QStringLiteral("Label9"), false);
  Label10 = NewLabel(Panel1, QStringLiteral("Label10"), false);
  Label11 = NewLabel(Panel1, QStringLiteral("Label11"), false);
  auto *grid = new QGridLayout(Panel1);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(KvHTMLLabel2, 0, 0, 1, 2);
  const QList<QPair<QLabel *, QLabel *>> rows = {{Label3, KvHTMLLabel3},
                                                 {Label4, KvHTMLLabel4},
                                                 {Label16, Label15},
                                                 {Label5, Label9},
                                                 {Label10, Label11}};
  // Row 0 is taken by the current file, which spans both columns, so pair i goes to row i + 1: the
  // source pair to row 1, the speed pair to row 5.
  for (int i = 0; i < rows.size(); ++i) {
    grid->addWidget(rows[i].first, i + 1, 0);
    grid->addWidget(rows[i].second, i + 1, 1);
  }
  grid->setColumnStretch(1, 1);

  KvHTMLLabel5 = NewLabel(this, QStringLiteral("KvHTMLLabel5"), true);
  Label13 = NewLabel(this, QStringLiteral("Label13"), false);
  auto *timeRow = new QHBoxLayout;
  timeRow->addWidget(KvHTMLLabel5);
  timeRow->addWidget(Label13, 1);

  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  ProgressBar1 = new QProgressBar(Panel2);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  ToolButton1 = NewButton(Panel2, QStringLiteral("ToolButton1"));
  ToolButton2 = NewButton(Panel2, QStringLiteral("ToolButton2"));
  ToolButton5 = NewButton(Panel2, QStringLiteral("ToolButton5"));
  auto *barRow = new QHBoxLayout(Panel2);
  barRow->setContentsMargins(0, 0, 0, 0);
  barRow->addWidget(ProgressBar1, 1);
  barRow->addWidget(ToolButton2);
  barRow->addWidget(ToolButton5);
  barRow->addWidget(ToolButton1);

  Panel3 = NewLabel(this, QStringLiteral("Panel3"), false);

  auto *layout = new QVBoxLayout(this);
  // Keeps the layout from imposing its own minimum size on the window; the height is set by
  // FixHeight() and the animation alone.
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(KvHTMLLabel1);
  layout->addWidget(Panel1);
  layout->addLayout(timeRow);
  layout->addWidget(Panel2);
  layout->addWidget(Panel3);
  layout->addStretch(1);

  for (QLabel *label : {KvHTMLLabel1, KvHTMLLabel2, KvHTMLLabel3, KvHTMLLabel4, KvHTMLLabel5})
    connect(label, &QLabel::linkActivated, this,
            [](const QString &Link) { OpenUrlOnDesktop(QUrl(Link)); });
  connect(ToolButton1, &QToolButton::clicked, this, &TFormProgressDetails::ToolButton1Click);
  connect(ToolButton2, &QToolButton::clicked, this, &TFormProgressDetails::ToolButton2Click);
  connect(ToolButton5, &QToolButton::clicked, this, &TFormProgressDetails::ToolButton5Click);

  // The two heights: the collapsed form without the expanded area, the
  // expanded form with it.
  Panel1->hide();
  Label13->hide();
  // Fills the labels before anything is measured, because the size hints below depend on their
  // texts.
  resetForm();
  FCollapsedHeight = sizeHint().height();
  // Panel1 is hidden and so left out of the collapsed hint; its height and one layout gap are
  // added here. With a collapsed height of 150, a panel of 120 and a spacing of 6, the expanded
  // height is 276.
  FExpandedHeight = FCollapsedHeight + Panel1->sizeHint().height() + layout->spacing();
  FixHeight(FCollapsedHeight);
}

void TFormProgressDetails::PlaceOnce() {
  // Placed before the first show rather than when made: the window is made
  // with the main window, whose own place is not yet given then, and a
  // window placed before it exists on screen opens with its frame where the
  // frame was saved.
  if (FPlaced)
    return;
  FPlaced = true;
  const QString settings = SettingsFilePath();
  const TMemIniFile ini(QFileInfo(settings).isFile() ? settings : QString(), true);
  RestoreFormPosition(ini);
}

// Takes the window out of the handler's views, so that no later progress call reaches a destroyed
// object.
TFormProgressDetails::~TFormProgressDetails() {
  ProgressHandler().RemoveView(this);
}

// Turns each opening link tag of the label markup into an HTML anchor and copies the text between
// the matches unchanged. Closing tags therefore pass through as they are, and file names or other
// plain text must be escaped before they get here.
QString TFormProgressDetails::RichText(const QString &LabelMarkup) {
  // Targets are percent-encoded by the handler; "&" may remain and must be
  // an entity inside the attribute.
  static const QRegularExpression link(QStringLiteral("<a:([^>]*)>"));
  QString result;
  qsizetype last = 0;
  for (auto it = link.globalMatch(LabelMarkup); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    result += LabelMarkup.mid(last, m.capturedStart() - last);
    result += QStringLiteral("<a href=\"%1\">").arg(m.captured(1).trimmed().toHtmlEscaped());
    last = m.capturedEnd();
  }
  return result + LabelMarkup.mid(last);
}

// Keeps the markup as given beside the converted text. FinishExpandCollapse() reads it back from
// KvHTMLLabel5, so the time text of that label has to be set through this method and not with
// setText().
void TFormProgressDetails::SetHTML(QLabel *Label, const QString &Markup) {
  Label->setProperty("markup", Markup);
  Label->setText(RichText(Markup));
}

void TFormProgressDetails::SetImage(QToolButton *Button, const QString &Image) {
  // The image's name is kept for the program's image list; until the icon
  // set is installed the buttons show the style's standard pictures.
  Button->setProperty("imageName", Image);
  if (Images) {
    Button->setArrowType(Qt::NoArrow);
    Button->setIcon(Images(Image));
    return;
  }
  // The arrow follows the start of the name, so up_squared and up_squared_Disabled both give an up
  // arrow and the drop_down names a down arrow.
  if (Button == ToolButton1)
    Button->setArrowType(Image.startsWith(QLatin1String("up")) ? Qt::UpArrow : Qt::DownArrow);
  else if (Button == ToolButton2)
    Button->setIcon(style()->standardIcon(QStyle::SP_MediaPause));
  else
    Button->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
}

// Equal minimum and maximum pin the height while the user can still change the width.
// expandCollapseWindow() lifts both limits for an animation, and the call at its end pins the new
// height.
void TFormProgressDetails::FixHeight(int Height) {
  setMinimumHeight(Height);
  setMaximumHeight(Height);
  resize(width(), Height);
}

// The picture is chosen from the shared Expanded flag at the time of the call: expanded and
// disabled gives up_squared_Disabled. After a change of form, call this once the flag has its new
// value, or the arrow points the wrong way.
void TFormProgressDetails::enableDisableDetailsBtn(bool bState) {
  ToolButton1->setEnabled(bState);
  QString image =
      FormProgressDetails_().Expanded ? QStringLiteral("up_squared") : QStringLiteral("drop_down");
  if (!bState)
    image += QStringLiteral("_Disabled");
  SetImage(ToolButton1, image);
}

void TFormProgressDetails::SetPauseButtonState(bool Enabled) {
  ToolButton2->setEnabled(Enabled);
  SetImage(ToolButton2,
           Enabled ? QStringLiteral("pause_squared") : QStringLiteral("pause_squared_Disabled"));
}

void TFormProgressDetails::SetStopButtonState(bool Enabled) {
  ToolButton5->setEnabled(Enabled);
  SetImage(ToolButton5,
           Enabled ? QStringLiteral("stop_squared") : QStringLiteral("stop_squared_Disabled"));
}

// Changes the look only: the bar's colour, the picture and the hint. PauseRequested is left alone,
// so the caller must have set the pause itself.
void TFormProgressDetails::ShowCopyPaused(bool Paused) {
  const auto general = GeneralStrings();
  SetProgressBarState(*ProgressBar1,
                      Paused ? TProgressBarState::Paused : TProgressBarState::Normal);
  SetImage(ToolButton2, Paused ? QStringLiteral("start") : QStringLiteral("pause_squared"));
  ToolButton2->setToolTip(Paused ? general->ResumeHint : general->PauseHint);
}

// Collapses without animation, so the change of form is complete when the call returns. That
// matters because FinishExpandCollapse() rewrites KvHTMLLabel1 and the details button gets its
// former state back; the cancelling text and the disabled button have to come after both.
void TFormProgressDetails::ShowCancelling() {
  SetProgressBarState(*ProgressBar1, TProgressBarState::Error);
  if (FormProgressDetails_().Expanded)
    expandCollapseWindow(false);
  const QString text = GeneralStrings()->Cancelling;
  SetHTML(KvHTMLLabel1, text.toHtmlEscaped());
  setWindowTitle(text);
  enableDisableDetailsBtn(false);
}

// Writes the fixed captions in the language in force. Outside compress mode KvHTMLLabel1 ends up
// as the caption of the current item when KeepCurrentItem is true, and empty when it is false; in
// compress mode it shows the file count instead.
void TFormProgressDetails::WriteCaptionLabels(bool KeepCurrentItem) {
  const auto texts = DetailedProgressStrings();
  if (FCompressMode)
    ShowCurrentFileName(QString());
  else
    SetHTML(KvHTMLLabel1, texts->DetailsCurrentElement);
  // FinishExpandCollapse() chops the last character off this label and the next to build the
  // collapsed line, so both texts must go on ending in exactly one added character.
  Label3->setText(texts->DetailedFrom + QLatin1Char(':'));
  Label4->setText(texts->DetailedTo + QLatin1Char(':'));
  Label16->setText(texts->DetailedTimeLeft);
  Label5->setText(texts->DetailedElementsLeft);
  Label10->setText(texts->DetailedSpeed);
  SetHTML(KvHTMLLabel5, texts->DetailedTimeElapsed);
  if (!FCompressMode && !KeepCurrentItem)
    SetHTML(KvHTMLLabel1, QString());
}

// Brings the window back to the collapsed state before a run, and again after it. PrepareRun()
// must call this ahead of prepareFormTexts(), since the labels that one fills are overwritten
// here.
void TFormProgressDetails::resetForm() {
  const auto general = GeneralStrings();
  const auto texts = DetailedProgressStrings();
  ToolButton2->setEnabled(true);
  ToolButton5->setEnabled(true);
  enableDisableDetailsBtn(false);
  ToolButton1->setToolTip(texts->MoreDetails);
  ToolButton2->setToolTip(general->PauseHint);
  ToolButton5->setToolTip(general->CancelHint);

  setWindowTitle(general->PreparingFiles);
  SetHTML(KvHTMLLabel2, general->PreparingFiles);
  KvHTMLLabel2->setVisible(FileProcessingOptions.FDetailsDialogueExpanded);
  SetHTML(KvHTMLLabel3, QStringLiteral("-"));
  SetHTML(KvHTMLLabel4, QStringLiteral("-"));
  for (QLabel *label : {Label15, Label11, Label9, Label13})
    label->setText(general->IsCalculating);

  WriteCaptionLabels(false);
  // Lets closeEvent() accept a close without asking for a stop; showEvent() clears the flag again
  // when the window appears.
  bCurrentRunFinished = true;
  FormProgressDetails_().Expanded = false;
  // The constructor's first call comes before the height is measured, so there is nothing to pin
  // yet.
  if (FCollapsedHeight > 0)
    FixHeight(FCollapsedHeight);
  Panel2->show();
  Panel1->hide();
  Label13->hide();
  // Set after WriteCaptionLabels(), which leaves this label empty outside compress mode.
  SetHTML(KvHTMLLabel1, general->IsCalculating);
  KvHTMLLabel5->show();
  setWindowIcon(QApplication::windowIcon());
  SetImage(ToolButton2, QStringLiteral("pause_squared"));
  SetImage(ToolButton5, QStringLiteral("stop_squared"));
  FormProgressDetails_().CurrentProcessingFile.clear();
  ResetBar(TProgressMessage::pmDetailsBar);
}

void TFormProgressDetails::prepareFormTexts(const TProgressRunInfo &Info) {
  // Kept beyond this call because the collapsed line is rebuilt from the two links at each change
  // of form and each new file name.
  FInfo = Info;
  FCompressMode = Info.CompressMode;
  const auto general = GeneralStrings();
  const auto texts = DetailedProgressStrings();
  const QString work = FCompressMode ? QString() : CopyModeActionWord(Info.CopyMode);
  const QString count = TProgressTexts::Count(Info.PlannedCount);
  const QString size = FormatByteSize(Info.BytesToCopy, 2, true);
  setWindowTitle(DetailDialogCaption(work, Info.PlannedCount, count, size));

  SetHTML(KvHTMLLabel3, Info.SourceLink);
  SetHTML(KvHTMLLabel4, Info.DestinationLink);

  // The profile name is user text going into a rich label, so it is escaped here; Panel3 below is
  // plain and takes the same name as it is.
  const QString creating = FormatText(general->CreatingThreads, {Info.ProfileName.toHtmlEscaped()});
  SetHTML(FileProcessingOptions.FDetailsDialogueExpanded ? KvHTMLLabel2 : KvHTMLLabel1, creating);

  const QString found = FormatText(Info.PlannedCount == 1 ? texts->DetailsDialogFoundCaptionSingular
                                                          : texts->DetailsDialogFoundCaptionPlural,
                                   {count, size});
  KvHTMLLabel5->setStyleSheet(QStringLiteral("color: black;"));
  // The found line goes where the form in force shows the time left, and stays there until the
  // first time text replaces it.
  if (FormProgressDetails_().Expanded)
    Label15->setText(found);
  else
    SetHTML(KvHTMLLabel5, found.toHtmlEscaped());

  QString line = ProfileColumnStrings()->ProfileName + QStringLiteral(": ") + Info.ProfileName;
  // A line of 47 characters stays whole; one of 48 keeps its first 46 and gains the four of the
  // ending, which makes 50.
  if (line.size() > ProfileLineMax)
    line = line.left(ProfileLineMax - 1) + QStringLiteral(" ...");
  Panel3->setText(line);
}

// Switches to the other form on each call, so a caller that wants a particular form must test
// Expanded first. The flag changes at once, while the labels and the final height follow in
// FinishExpandCollapse(), after the animation if there is one. bForce has no effect.
void TFormProgressDetails::expandCollapseWindow(bool bWithEffect, bool bForce) {
  Q_UNUSED(bForce);
  TFormProgressDetails_ &state = FormProgressDetails_();
  const bool expanding = !state.Expanded;
  state.Expanded = expanding;
  state.Animating = true;
  // Sets the pause and fetches the earlier value in one atomic step. With false the run goes on at
  // the end; with true the user had paused it already and it stays paused.
  const bool wasPaused = PauseRequested.exchange(true);
  // Remembered before the button is disabled for the length of the change, so that a button that
  // was disabled beforehand does not come back enabled.
  const bool buttonEnabled = ToolButton1->isEnabled();
  ToolButton1->setEnabled(false);
  // When collapsing, the details disappear before the window shrinks; when expanding, they appear
  // only after it has grown, in FinishExpandCollapse().
  if (!expanding) {
    Panel1->hide();
    Label13->hide();
    KvHTMLLabel2->hide();
  }
  const int target = expanding ? FExpandedHeight : FCollapsedHeight;
  // Captures copies of the two locals, because with an animation this may run after the method has
  // returned. The button comes last, when the new form is complete.
  auto finish = [this, wasPaused, buttonEnabled] {
    FinishExpandCollapse(wasPaused);
    enableDisableDetailsBtn(buttonEnabled);
    emit expandCollapseFinished();
  };
  if (bWithEffect) {
    // The pinned height would stop the animation from changing anything, so both limits are opened
    // first.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    AnimateControl(this, height(), target, AnimationEasing, 1, 0, AnimationMs, finish);
  } else {
    finish();
  }
}

// Completes a change of form: moves the time left to the label of the new form, rewrites the
// captions, pins the height and lifts the pause. Expanded already holds the new form here.
void TFormProgressDetails::FinishExpandCollapse(bool WasPaused) {
  TFormProgressDetails_ &state = FormProgressDetails_();
  const auto general = GeneralStrings();
  const auto texts = DetailedProgressStrings();
  // A copy, since ShowCurrentFileName(), called further down in compress mode, clears the shared
  // name.
  const QString current = state.CurrentProcessingFile;
  if (state.Expanded) {
    if (!current.isEmpty())
      SetHTML(KvHTMLLabel2, current.toHtmlEscaped());
    ToolButton1->setToolTip(texts->LessDetails);
    // Without a current file there is no time to carry over yet. Otherwise the collapsed text
    // loses its remaining word: if that word is "left", "2 min left" becomes "2 min". A label that
    // already says a few seconds remain is kept.
    if (current.isEmpty()) {
      Label15->setText(general->IsCalculating);
    } else if (Label15->text() != texts->DetailedAFewSecondsRemaining) {
      QString left = KvHTMLLabel5->property("markup").toString();
      left.remove(texts->DetailedRemaining);
      Label15->setText(left.trimmed());
    }
    Panel1->show();
    Label13->show();
    KvHTMLLabel2->show();
    WriteCaptionLabels(true);
    FixHeight(FExpandedHeight);
  } else {
    if (FCompressMode) {
      ShowCurrentFileName(QString());
    } else {
      // Drops the colon that WriteCaptionLabels() added, so that the captions read as words in one
      // sentence with the two links.
      QString from = Label3->text();
      from.chop(1);
      QString to = Label4->text();
      to.chop(1);
      SetHTML(KvHTMLLabel1, from + QLatin1Char(' ') + FInfo.SourceLink + QLatin1Char(' ') +
                                to.toLower() + QLatin1Char(' ') + FInfo.DestinationLink);
    }
    // The reverse of the expanding branch: "2 min" gets the remaining word back and becomes "2 min
    // left" if that word is "left".
    QString left = Label15->text();
    // Neither the found line, "a few seconds" nor "calculating" reads as a
    // duration that is still to go.
    if (!left.contains(texts->Found) && left != texts->DetailedAFewSecondsRemaining &&
        left != general->IsCalculating)
      left += QLatin1Char(' ') + texts->DetailedRemaining;
    SetHTML(KvHTMLLabel5, left.toHtmlEscaped());
    ToolButton1->setToolTip(texts->MoreDetails);
    FixHeight(FCollapsedHeight);
  }
  // Lifts only the pause that expandCollapseWindow() set itself.
  if (!WasPaused)
    PauseRequested = false;
  state.Animating = false;
}

// Updates the top line for the mode and form in force, then stores the name and shows it in the
// expanded area. The name is stored in the collapsed form too, because FinishExpandCollapse()
// needs it when the user expands the window. An empty name clears both.
void TFormProgressDetails::ShowCurrentFileName(const QString &Name) {
  const auto texts = DetailedProgressStrings();
  const bool expanded = FormProgressDetails_().Expanded;
  if (!FCompressMode) {
    // In the expanded form the line is the caption of the current item.
    if (!expanded)
      SetHTML(KvHTMLLabel1, texts->DetailedFrom + QLatin1Char(' ') + FInfo.SourceLink +
                                QLatin1Char(' ') + texts->DetailedTo.toLower() + QLatin1Char(' ') +
                                FInfo.DestinationLink);
  } else {
    // The figures of the run under way (none: the window shows no count).
    const TRunSession *session = ActiveRunSession();
    const TCopyProcessVars *figures = session ? &session->Progress() : nullptr;
    const qint64 files = figures ? figures->iFilesToCopy.load() : 0;
    // The count appears only with a session, a known archive file count and at least one file; in
    // the other cases the line is empty, so no "0 files" shows while counting is still going on.
    SetHTML(KvHTMLLabel1, figures && figures->bArchiveFileCountKnown.load() && files > 0
                              ? FormatText(texts->Compressing, {files})
                              : QString());
  }
  FormProgressDetails_().CurrentProcessingFile = Name;
  SetHTML(KvHTMLLabel2, Name.toHtmlEscaped());
}

// Marks the position as set only if one was stored; otherwise the flag waits for the first
// showEvent().
void TFormProgressDetails::RestoreFormPosition(const TMemIniFile &IniF) {
  const TStoredFormPlacement stored = ReadFormPlacement(IniF, TIniSections::detailsform);
  RestoreWindowPosition(this, stored.HasPosition, stored.Left, stored.Top);
  if (stored.HasPosition)
    bWindowPositionSet = true;
}

void TFormProgressDetails::SaveFormPosition(TMemIniFile &IniF) const {
  WriteFormPlacement(IniF, TIniSections::detailsform, QRect(pos(), size()));
}

void TFormProgressDetails::showEvent(QShowEvent *Event) {
  QWidget::showEvent(Event);
  // A window that was on screen has a place worth keeping.
  bWindowPositionSet = true;
  // Only the width is restored; the height belongs to the form in force and stays pinned.
  if (GUIOptions.FDetailsDialogueWidth > 0)
    resize(GUIOptions.FDetailsDialogueWidth, height());
  // The test of Expanded is needed because the call toggles: a second show event would otherwise
  // collapse a window that is already expanded.
  if (FileProcessingOptions.FDetailsDialogueExpanded && !FormProgressDetails_().Expanded) {
    expandCollapseWindow(false);
    // Disabled after the call, since the change of form gives the button back the state it had
    // before.
    ToolButton1->setEnabled(false);
    SetImage(ToolButton1, QStringLiteral("up_squared_Disabled"));
  }
  // From here on, closing the window during a run means a request to stop it.
  bCurrentRunFinished = false;
}

// Closes the window, keeping its width for the next show, when the run is finished or none is
// active. During a run the close is refused and treated as a click on the stop button, provided
// that button is enabled; with it disabled, closing does nothing.
void TFormProgressDetails::closeEvent(QCloseEvent *Event) {
  if (bCurrentRunFinished || !RunActive()) {
    GUIOptions.SetDetailsDialogueWidth(width());
    Event->accept();
    return;
  }
  Event->ignore();
  if (ToolButton5->isEnabled())
    ToolButton5Click();
}

void TFormProgressDetails::ToolButton1Click() {
  expandCollapseWindow(true);
}

void TFormProgressDetails::ToolButton2Click() {
  if (OnPauseResume)
    OnPauseResume();
}

void TFormProgressDetails::ToolButton5Click() {
  if (OnStop)
    OnStop();
}

// Messages for other bars are ignored here and in ResetBar(), so a caller may pass on any bar
// message without sorting it first.
void TFormProgressDetails::ProgressBar(TProgressMessage Bar, int Percent, int Code) {
  if (Bar != TProgressMessage::pmDetailsBar)
    return;
  ApplyProgressBarMessage(*ProgressBar1, Percent, Code);
}

void TFormProgressDetails::ResetBar(TProgressMessage Bar) {
  if (Bar != TProgressMessage::pmDetailsBar)
    return;
  ResetProgressBar(*ProgressBar1);
}

// Puts each text into the label of its place; places this window does not show are ignored. Both
// captions share the window title, so the last one received stands.
void TFormProgressDetails::ProgressText(TProgressMessage Place, const QString &Text) {
  switch (Place) {
  case TProgressMessage::pmCurrentFileName:
    ShowCurrentFileName(Text);
    break;
  case TProgressMessage::pmTimeLeftExpanded:
    Label15->setText(Text);
    break;
  case TProgressMessage::pmCaptionExpanded:
  case TProgressMessage::pmCaptionCollapsed:
    setWindowTitle(Text);
    break;
  case TProgressMessage::pmSpeed:
    Label11->setText(Text);
    break;
  case TProgressMessage::pmRemaining:
    Label9->setText(Text);
    break;
  case TProgressMessage::pmElapsed:
    Label13->setText(Text);
    break;
  case TProgressMessage::pmTimeLeftCollapsed:
    // Goes through SetHTML() so that the stored markup stays in step with the label; expanding the
    // window reads the time from there.
    SetHTML(KvHTMLLabel5, Text.toHtmlEscaped());
    break;
  default:
    break;
  }
}

void TFormProgressDetails::StatusText(TProcessTypes Type, const QString &Text) {
  if (Type != ptProgressWithDetails)
    return;
  // Disabled before the collapse below, so expandCollapseWindow() remembers a disabled button and
  // leaves it disabled when the animation ends.
  ToolButton1->setEnabled(false);
  SetImage(ToolButton1, QStringLiteral("drop_down_Disabled"));
  if (FormProgressDetails_().Expanded)
    expandCollapseWindow(true);
  SetHTML(KvHTMLLabel1, Text.toHtmlEscaped());
  setWindowTitle(Text);
}

// The order matters: the reset clears the previous run, the texts then replace its placeholders,
// and the place is set before the window appears. show() comes last because showEvent() may expand
// the window and needs the texts in place.
void TFormProgressDetails::PrepareRun(TProcessTypes Type, const TProgressRunInfo &Info) {
  if (Type != ptProgressWithDetails)
    return;
  resetForm();
  prepareFormTexts(Info);
  PlaceOnce();
  show();
}

// Also answers to ptNoProgress, unlike PrepareRun(). The reset has to come before close(): it
// marks the run as finished, and without that closeEvent() could refuse the close and request a
// stop while RunActive() still returns true.
void TFormProgressDetails::ResetRun(TProcessTypes Type) {
  if (Type != ptProgressWithDetails && Type != ptNoProgress)
    return;
  resetForm();
  if (isVisible())
    close();
}
