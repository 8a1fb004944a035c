// The form translation. Windows whose caption tables are not written yet are
// still listed in their place: a window translates once its module registers
// its procedure. Each window's captions, its lists of texts among them, are
// its own procedure's; this layer fills the records and runs the procedures.
#include "language/gui/translate_form.h"

#include "language/gui/shortcut_text.h"
#include "language/gui/test_seams.h"
#include "language/language_state.h"
#include "language/text_records.h"
#include "shared/hook_record.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>

#include <vector>

namespace {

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
  }
}

// The check boxes and radio buttons of a window that asks for it get the
// hand cursor: their width follows their caption through the window's
// layout, so that is all a translation adjusts in them. Looked for at each
// translation, so controls a window adds later get it too.
void AdjustWindow(QWidget *Window) {
  if (!Window->property(HandCursorButtonsProperty).toBool())
    return;
  for (QAbstractButton *button : Window->findChildren<QAbstractButton *>())
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
      button->setCursor(Qt::PointingHandCursor);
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
                                      QStringLiteral("TKovraMainForm"),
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

TTranslateFormHooks TranslateFormHooks() {
  return Hooks();
}
KV_REGISTER_HOOK_SLOT(TranslateFormHooks, Hooks().SetProgramCaptions)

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

QWidget *FindTranslatedWindow(const QString &ClassName) {
  const QString name = TranslatedWindowName(ClassName);
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->objectName() == name)
      return window;
  return nullptr;
}
