// The form translation. Windows whose caption tables are not written yet are
// still listed in their place: a window translates once its module registers
// its procedure, and the common caption steps act on whatever controls of
// theirs exist.
#include "language/gui/translate_form.h"

#include "language/general_records.h"
#include "language/general_strings.h"
#include "language/general_tables.h"
#include "language/gui/shortcut_text.h"
#include "language/icon_pack_strings.h"
#include "language/language_state.h"
#include "shared/diff_variables.h"
#include "shared/logs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>

#include <vector>

namespace {

const QString kMainWindowClass = QStringLiteral("TKovraMainForm");

QMap<QString, TCaptionProcedure> &Procedures() {
  static QMap<QString, TCaptionProcedure> procedures;
  return procedures;
}

TTranslateFormHooks &Hooks() {
  static TTranslateFormHooks hooks;
  return hooks;
}

std::vector<QPointer<QWidget>> &TranslatedForms() {
  static std::vector<QPointer<QWidget>> forms;
  return forms;
}

bool IsLanguage(int Language) {
  return !LanguageCode(Language).isEmpty();
}

// The tab widget whose page Page is, with the page's index.
QTabWidget *PageOwner(const QWidget *Page, int &Index) {
  for (QWidget *p = Page ? Page->parentWidget() : nullptr; p; p = p->parentWidget())
    if (auto *tabs = qobject_cast<QTabWidget *>(p)) {
      Index = tabs->indexOf(const_cast<QWidget *>(Page));
      if (Index >= 0)
        return tabs;
    }
  return nullptr;
}

void FillList(QObject *Control, const QStringList &Items, int Selected = -1) {
  if (auto *combo = qobject_cast<QComboBox *>(Control)) {
    combo->clear();
    combo->addItems(Items);
    if (Selected >= 0 && Selected < Items.size())
      combo->setCurrentIndex(Selected);
  } else if (auto *list = qobject_cast<QListWidget *>(Control)) {
    list->clear();
    list->addItems(Items);
    if (Selected >= 0 && Selected < Items.size())
      list->setCurrentRow(Selected);
  }
}

template <std::size_t N> QStringList ToList(const std::array<QString, N> &Texts, int Count = N) {
  return QStringList(Texts.begin(), Texts.begin() + Count);
}

QString ShowHideText() {
  const auto tables = GeneralTables();
  const bool hidden = Hooks().HiddenInTray && Hooks().HiddenInTray();
  return hidden ? tables->sShow : tables->sHide;
}

void SetShowHideCaption() {
  if (QWidget *main = FindTranslatedWindow(kMainWindowClass))
    SetControlCaption(FindControl(main, QStringLiteral("ShowHide")), ShowHideText());
}

void CopyHint(QWidget *Window, const char *Target, const char *SourceCaption) {
  SetControlHint(FindControl(Window, QLatin1String(Target)),
                 ControlCaption(FindControl(Window, QLatin1String(SourceCaption))));
}

void ApplyMainWindowCommonCaptions(QWidget *Main) {
  const auto groups = ProfileGroupStrings();
  if (QObject *tabs = FindControl(Main, QStringLiteral("KvTabs1"))) {
    const QString captions[] = {groups->AllProfiles, groups->Favourites,
                                groups->ScheduledForDeletion};
    for (int i = 0; i < 3; ++i) {
      if (auto *bar = qobject_cast<QTabBar *>(tabs)) {
        if (i < bar->count())
          bar->setTabText(i, captions[i]);
      } else if (tabs->metaObject()->indexOfMethod("SetTabCaption(int,QString)") >= 0) {
        // The program's own tab bar sits above this library; it offers this.
        QMetaObject::invokeMethod(tabs, "SetTabCaption", Q_ARG(int, i),
                                  Q_ARG(QString, captions[i]));
      }
    }
  }
  if (auto *view = qobject_cast<QAbstractItemView *>(FindControl(Main, QStringLiteral("VST")))) {
    const auto columns = ProfileColumnStrings();
    const QString headers[] = {
        columns->ProfileName, columns->LastRun,         columns->NextRun,
        columns->CopyMode,    columns->SourceDirectory, columns->DestinationDirectory,
        columns->Group};
    if (QAbstractItemModel *model = view->model())
      for (int column = 1; column <= 7 && column < model->columnCount(); ++column)
        model->setHeaderData(column, Qt::Horizontal, headers[column - 1]);
  }
  CopyHint(Main, "ToolButton3", "IconSize3");
  CopyHint(Main, "ToolButton10", "SelectAllProfiles1");
  CopyHint(Main, "ViewLog2", "ViewLog1");
  CopyHint(Main, "Image6", "IconSize3");
  CopyHint(Main, "Image7", "SelectAllProfiles1");
  CopyHint(Main, "Image9", "ViewLog1");
  SetControlCaption(FindControl(Main, QStringLiteral("ShowHide")), ShowHideText());
  const auto general = GeneralStrings();
  if (auto *edit = qobject_cast<QLineEdit *>(FindControl(Main, QStringLiteral("Edit2"))))
    edit->setPlaceholderText(general->FindProfile);
  const QString runHints[] = {general->PauseHint, general->CancelHint, general->CancelAllHint};
  const char *buttons[] = {"ToolButton2", "ToolButton5", "ToolButton6"};
  const char *images[] = {"Image10", "Image11", "Image12"};
  for (int i = 0; i < 3; ++i) {
    SetControlHint(FindControl(Main, QLatin1String(buttons[i])), runHints[i]);
    SetControlHint(FindControl(Main, QLatin1String(images[i])), runHints[i]);
  }
}

void ApplyOptionsCommonCaptions(QWidget *Options) {
  const auto general = GeneralStrings();
  SetControlCaption(FindControl(Options, QStringLiteral("Button6")), general->Help);
  SetControlCaption(FindControl(Options, QStringLiteral("HelpOpen")), general->OpenHelp);
  const char *helpItems[][2] = {
      {"HelpOpenGeneral", "TabSheet1"},     {"HelpOpenProgramOptions", "TabSheet3"},
      {"HelpOpenPerformance", "TabSheet2"}, {"HelpOpenFileProcessing", "TabSheet4"},
      {"HelpDateTime", "TabSheet8"},        {"HelpOpenUpdate", "TabSheet6"},
      {"HelpResetDialogues", "TabSheet9"}};
  for (const auto &item : helpItems) {
    QObject *entry = FindControl(Options, QLatin1String(item[0]));
    if (!entry)
      continue;
    const QString page = ControlCaption(FindControl(Options, QLatin1String(item[1])));
    SetControlCaption(entry, general->Help + QStringLiteral(" \"") + page + QLatin1Char('"'));
  }
  const auto tables = GeneralTables();
  FillList(FindControl(Options, QStringLiteral("ComboBox2")), ToList(tables->LanguageNames),
           CurrentLanguage());
  FillList(FindControl(Options, QStringLiteral("ComboBox4")), ToList(general->LogTypes));
  if (auto *pages =
          qobject_cast<QTabWidget *>(FindControl(Options, QStringLiteral("PageControl1")))) {
    QStringList captions;
    for (int i = 0; i < pages->count(); ++i)
      captions << pages->tabText(i);
    FillList(FindControl(Options, QStringLiteral("ListBox1")), captions);
  }
  const auto titles = IconPackTitles();
  FillList(FindControl(Options, QStringLiteral("ComboBox12")),
           {titles->tiltColor, titles->tiltMaterialFilled, titles->tiltVanuBlue,
            titles->tiltVanuGrey, titles->tiltVanuRed, titles->tiltVanuWhite,
            general->CustomIconPack});
}

void ApplyQuickCopyCommonCaptions(QWidget *QuickCopy) {
  FillList(FindControl(QuickCopy, QStringLiteral("ComboBox1")),
           ToList(GeneralTables()->CopyModeNames));
}

void ApplyProgressTrayCommonCaptions(QWidget *Tray) {
  QWidget *main = FindTranslatedWindow(kMainWindowClass);
  // The main window's run buttons may be tool-bar actions or buttons: both
  // carry their hint as "toolTip".
  for (const char *name : {"ToolButton2", "ToolButton5"}) {
    const QObject *source = main ? FindControl(main, QLatin1String(name)) : nullptr;
    if (source)
      SetControlHint(FindControl(Tray, QLatin1String(name)),
                     source->property("toolTip").toString());
  }
}

void ApplyContactCommonCaptions(QWidget *Contact) {
  // The fourth request kind is not offered.
  FillList(FindControl(Contact, QStringLiteral("ComboBox1")),
           ToList(GeneralStrings()->ContactTypes, 3));
}

using TCommonStep = void (*)(QWidget *);

TCommonStep CommonStep(const QString &ClassName) {
  static const QMap<QString, TCommonStep> steps = {
      {kMainWindowClass, ApplyMainWindowCommonCaptions},
      {QStringLiteral("TFormOptions"), ApplyOptionsCommonCaptions},
      {QStringLiteral("TFormQuickCopy"), ApplyQuickCopyCommonCaptions},
      {QStringLiteral("TFormProgressTray"), ApplyProgressTrayCommonCaptions},
      {QStringLiteral("TFormContact"), ApplyContactCommonCaptions}};
  return steps.value(ClassName, nullptr);
}

// Runs every caption procedure of the table on Form or, with none, on every
// existing window; each acts only on its own window's instance.
void TranslateForms(int Language, QWidget *Form) {
  for (const QString &className : TranslatedWindowClasses()) {
    // A window given by the caller is translated even where another instance
    // of its class exists (the program keeps one; tests make their own).
    QWidget *window = Form && Form->objectName() == TranslatedWindowName(className)
                          ? Form
                          : FindTranslatedWindow(className);
    if (!window || (Form && Form != window))
      continue;
    if (const TCaptionProcedure procedure = Procedures().value(className))
      procedure(Language, window);
    if (const TCommonStep step = CommonStep(className))
      step(window);
  }
}

// Numbered check boxes and radio buttons get the hand cursor. Their width
// follows their caption through the window's layout, so the fitting step only
// reports a numbered control of another kind, as the caption tables rely on
// the numbering.
void AdjustWindow(QWidget *Window) {
  const int count = Window->findChildren<QObject *>().size();
  for (int n = 1; n < count; ++n) {
    for (const char *prefix : {"CheckBox", "RadioButton"}) {
      QObject *control = FindControl(Window, QLatin1String(prefix) + QString::number(n));
      if (!control)
        continue;
      auto *button = qobject_cast<QAbstractButton *>(control);
      if (!qobject_cast<QCheckBox *>(control) && !qobject_cast<QRadioButton *>(control)) {
        TLogsExceptions::WriteExceptionLog(
            QStringLiteral("[RadioButton CheckBox modifier] ") + control->objectName() +
                QStringLiteral(" is not a check box or radio button"),
            true);
        continue;
      }
      button->setCursor(Qt::PointingHandCursor);
    }
  }
}

void AdjustCheckBoxesAndRadioButtons(QWidget *Form) {
  if (Form) {
    AdjustWindow(Form);
    return;
  }
  for (QWidget *window : QApplication::topLevelWidgets())
    AdjustWindow(window);
}

} // namespace

const QStringList &TranslatedWindowClasses() {
  static const QStringList classes = {QStringLiteral("TFormCleanUp"),
                                      QStringLiteral("TFormContact"),
                                      QStringLiteral("TFormGroupAddEdit"),
                                      QStringLiteral("TFormIntro"),
                                      QStringLiteral("TFormLog"),
                                      kMainWindowClass,
                                      QStringLiteral("TFormMemoryLow"),
                                      QStringLiteral("TFormNewDriveInfo"),
                                      QStringLiteral("TFormOptions"),
                                      QStringLiteral("TFormProfilePreview"),
                                      QStringLiteral("TFormProfileSettings"),
                                      QStringLiteral("TFormProfileSettingsAdvanced"),
                                      QStringLiteral("TFormProfileSettingsArchiveOptions"),
                                      QStringLiteral("TFormProfileSettingsIncludeExclude"),
                                      QStringLiteral("TFormProfilesImport"),
                                      QStringLiteral("TFormProfilesExport"),
                                      QStringLiteral("TFormProgressTray"),
                                      QStringLiteral("TFormQuickCopy"),
                                      QStringLiteral("TFormStatistics"),
                                      QStringLiteral("TFormUpdateAbout"),
                                      QStringLiteral("TFormUpdateAvailable"),
                                      QStringLiteral("TFormUpdateDetails")};
  return classes;
}

QString TranslatedWindowName(const QString &ClassName) {
  return ClassName.mid(1);
}

bool RegisterCaptionProcedure(const QString &ClassName, TCaptionProcedure Procedure) {
  if (!TranslatedWindowClasses().contains(ClassName))
    return false;
  Procedures().insert(ClassName, std::move(Procedure));
  return true;
}

void SetTranslateFormHooks(TTranslateFormHooks Hooks_) {
  Hooks() = std::move(Hooks_);
}

void TranslateForm(int Language, QWidget *Form, bool OnlyOnce) {
  Q_ASSERT(QThread::currentThread() == qApp->thread());
  SetCurrentLanguage(Language);
  if (OnlyOnce && IsTranslatedForm(Form))
    return;
  // The records, the key names and the general tables; the menus then show
  // the new key names. Nothing changes for an index that is no language.
  InstallShortCutTextKeeper();
  if (IsLanguage(Language) && LoadLanguageStrings(Language)) {
    RefreshMenuItems();
    TranslateForms(Language, Form);
  }
  AdjustCheckBoxesAndRadioButtons(Form);
  SetShowHideCaption();
  if (Hooks().SetProgramCaptions)
    Hooks().SetProgramCaptions();
  if (OnlyOnce && Form)
    TranslatedForms().emplace_back(Form);
}

bool IsTranslatedForm(const QWidget *Form) {
  if (!Form)
    return false;
  for (const QPointer<QWidget> &form : TranslatedForms())
    if (form == Form)
      return true;
  return false;
}

void ClearTranslatedForms() {
  TranslatedForms().clear();
}

void SetMenuCaptions(int SelectedCount) {
  QWidget *main = FindTranslatedWindow(kMainWindowClass);
  if (!main)
    return;
  const auto g = GeneralStrings();
  const bool one = SelectedCount <= 1;
  const QString run = one ? g->RunProfile : g->RunProfiles;
  auto control = [main](const char *Name) { return FindControl(main, QLatin1String(Name)); };
  SetControlCaption(control("StartCopy1"), run);
  SetControlCaption(control("CancelProfile1"), one ? g->CancelProfile : g->CancelProfiles);
  SetControlCaption(control("DeleteProfile1"), one ? g->DeleteProfile : g->DeleteProfiles);
  SetControlCaption(control("ActivateDeactivateProfile1"),
                    one ? g->ActivateDeactivateProfile : g->ActivateDeactivateProfiles);
  SetControlCaption(control("RestoreProfiles1"), one ? g->RestoreProfile : g->RestoreProfiles);
  SetControlHint(control("StartCopyDropDown"), run);
  SetControlHint(control("Image8"), run);
  const auto copy = [&](const char *Target, const char *Source) {
    SetControlCaption(control(Target), ControlCaption(control(Source)));
  };
  copy("StartCopy2", "StartCopy1");
  copy("StartCopy3", "StartCopy1");
  copy("CancelProfile2", "CancelProfile1");
  copy("DeleteProfile2", "DeleteProfile1");
  copy("DeleteProfile4", "DeleteProfile1");
  SetControlHint(control("DeleteProfile3"), ControlCaption(control("DeleteProfile1")));
  SetControlHint(control("Image2"), ControlCaption(control("DeleteProfile1")));
  copy("ActivateDeactivateProfile2", "ActivateDeactivateProfile1");
}

QString ControlCaption(const QObject *Control) {
  if (!Control)
    return QString();
  if (auto *action = qobject_cast<const QAction *>(Control))
    return ActionCaption(action);
  if (auto *button = qobject_cast<const QAbstractButton *>(Control))
    return button->text();
  if (auto *label = qobject_cast<const QLabel *>(Control))
    return label->text();
  if (auto *group = qobject_cast<const QGroupBox *>(Control))
    return group->title();
  if (auto *menu = qobject_cast<const QMenu *>(Control))
    return menu->title();
  if (auto *widget = qobject_cast<const QWidget *>(Control)) {
    int index = -1;
    if (QTabWidget *tabs = PageOwner(widget, index))
      return tabs->tabText(index);
    return widget->windowTitle();
  }
  return QString();
}

void SetControlCaption(QObject *Control, const QString &Caption) {
  if (!Control)
    return;
  if (auto *action = qobject_cast<QAction *>(Control))
    SetActionCaption(action, Caption);
  else if (auto *button = qobject_cast<QAbstractButton *>(Control))
    button->setText(Caption);
  else if (auto *label = qobject_cast<QLabel *>(Control))
    label->setText(Caption);
  else if (auto *group = qobject_cast<QGroupBox *>(Control))
    group->setTitle(Caption);
  else if (auto *menu = qobject_cast<QMenu *>(Control))
    menu->setTitle(Caption);
  else if (auto *widget = qobject_cast<QWidget *>(Control)) {
    int index = -1;
    if (QTabWidget *tabs = PageOwner(widget, index))
      tabs->setTabText(index, Caption);
    else
      widget->setWindowTitle(Caption);
  }
}

void SetControlHint(QObject *Control, const QString &Hint) {
  if (auto *action = qobject_cast<QAction *>(Control))
    action->setToolTip(Hint);
  else if (auto *widget = qobject_cast<QWidget *>(Control))
    widget->setToolTip(Hint);
}

QObject *FindControl(const QWidget *Window, const QString &Name) {
  if (!Window || Name.isEmpty())
    return nullptr;
  return Window->findChild<QObject *>(Name);
}

QWidget *FindTranslatedWindow(const QString &ClassName) {
  const QString name = TranslatedWindowName(ClassName);
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == name)
      return window;
  return nullptr;
}
