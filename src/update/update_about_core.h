// The rules of the about and update window without its widgets: which
// status text, button, links and information labels it shows in each state
// of an update run, the rows and choices of the update selection window, the
// checker's requests, installing and discarding a staged update. The window
// renders Display() whenever Changed() is emitted; what needs a window of
// its own (the selection window, a message, the update notice) goes through
// the hooks the program installs.
#pragma once

#include "shared/date_time_value.h"
#include "update/update_thread.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// What the window shows.
struct TUpdateAboutDisplay {
  QString Label4; // the status line
  bool Label4Visible = true;
  QString Button2; // "Check for updates" or "Restart for applying the update"
  bool Button2Visible = true;
  bool KvLabel4Visible = false; // retry link
  bool KvLabel3Visible = false; // discard link
  bool InfoLabelsVisible = true;
  QString Label6;  // last check
  QString Label18; // last installation
  QString Label20; // architecture and channel
};

// One row of the selection window's file list.
struct TUpdateDetailsRow {
  QString Caption; // the local name
  int Group = 0;   // the kind as a number
  QString Type;
  QString UpdateSize;
  QString LocalSize;
};

// What the selection window shows and what the user chose.
struct TUpdateDetailsModel {
  QList<TUpdateDetailsRow> Rows;
  QString ProgramUpdateSize;    // Label2
  QString AdditionalUpdateSize; // Label3
  bool ProgramUpdates = false;  // CheckBox1 ticked (enabled when there are any)
  bool ProgramUpdatesEnabled = false;
  bool AdditionalUpdates = false; // CheckBox2
  bool AdditionalUpdatesEnabled = false;
  QString KvHTMLLabel1;        // the release's version, red when older
  QString KvHTMLLabel2;        // the user's version
  bool ReleaseOlder = false;   // Image1 shown
  bool SwitchToSilent = false; // CheckBox3
  // The program folder can be written; else Label4 says why nothing can be
  // installed (a system package, or a folder this user cannot write) and
  // there is nothing to confirm.
  bool DownloadAllowed = true;
  QString Label4;
};

enum class TUpdateDialogueKind { Information, Error, Confirmation };

struct TUpdateAboutHooks {
  // The selection window, modal; true for OK, with the choices in Model.
  std::function<bool(TUpdateDetailsModel &Model)> ShowDetails;
  // A message; a question answers true for Yes.
  std::function<void(const QString &Text, TUpdateDialogueKind Kind)> ShowMessage;
  std::function<bool(const QString &Text)> AskYesNo;
  // The periodic checker stops (and its notice hides) before a run works.
  std::function<void()> StopUpdateChecker;
  // The update notice: hidden, then shown for State 0 (updates available)
  // or 1 (downloaded) unless it is shown already; and hidden.
  std::function<void(int State)> ShowNotice;
  std::function<void()> HideNotice;
  std::function<bool()> SilentMode;
  std::function<bool()> ProgramExiting;
};

class TUpdateAboutCore : public QObject, public TUpdateRunView {
  Q_OBJECT
public:
  explicit TUpdateAboutCore(QObject *Parent = nullptr);
  ~TUpdateAboutCore() override;

  TUpdateAboutHooks Hooks;
  const TUpdateAboutDisplay &Display() const { return FDisplay; }
  const TUpdateDetailsModel &Details() const { return FDetails; }

  // Prepares the display; with CheckUpdateFilesExist a staged update is
  // looked for (the install button and the discard link, no request).
  void FormShowCode(bool CheckUpdateFilesExist);
  // The check-or-install button; WindowVisible: the window is on screen.
  void Button2Click(bool WindowVisible);
  // The discard link: the staged update and its key go.
  void DiscardClick();
  // The periodic checker found an update: Tag 0 downloads silently, 1 shows
  // the notice, 2 starts the update as the button does.
  void CheckerRequest(int Tag, bool WindowVisible);
  // The texts of the display in the language applied last.
  void Retranslate();

  // TUpdateRunView (main thread, called by the run).
  void ShowLookingForUpdates() override;
  void SetFinish(bool UpdateInfoLabelsVisible, TUpdateCheckResponse Response) override;
  void ShowIsCurrent() override;
  void AddDetailsRow(const TUpdateFileEntry &Entry, qint64 LocalSize) override;
  void PrepareDetails(qint64 ProgramUpdateSize, qint64 AdditionalUpdateSize) override;
  TUpdateConfirmation ConfirmUpdates(const TUpdateOffer &Offer) override;
  void ShowDownloading() override;
  void ClearStatus() override;
  void ShowInstallState(bool ShowFinish) override;
  void ShowLastCheckAndInstallation() override;
  void ShowMessage(TUpdateMessage Message) override;
  void ShowUpdateDiscarded() override;
  void StopUpdateChecker() override;
  void RunFinished() override;

  // "-" for no date or one after now; "Today at 14:03:00", "Yesterday at
  // ...", or the date and "at" and the time.
  static QString LastDateText(TDateTime Value);
  // The type column of a file: the kind's text and, in parentheses, the
  // file's state or importance; "-" for an unknown kind.
  static QString DetailsTypeText(const TUpdateFileEntry &Entry);
  // What the user is told of an update the updater refused (Refusal: the
  // stored name of its reason).
  static QString UpdateRefusalText(const QString &Refusal, const QString &Cause = QString());
  // What a check the user asked for answers when it has no update to
  // announce: the program is up to date, or why no update could be found:
  // the file list was refused (ListRefused), the service is closed, or it
  // could not be used. Empty for an available update, which the notice
  // announces.
  static QString CheckAnswerText(TUpdateCheckResponse Response, bool ListRefused);

signals:
  void Changed();
  // A run has ended and been freed; a new one may start.
  void RunFreed();

private:
  void ShowUpdateInfoLabels(bool Visible);
  void GetArchitecture();
  void Emit();

  TUpdateAboutDisplay FDisplay;
  TUpdateDetailsModel FDetails;
  bool FButtonInstalls = false;
  QTimer FFreeTimer;
};
