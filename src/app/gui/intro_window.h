// The introduction window: seven pages that show a first-time user how the
// program works (profiles, their management, views, search, updates), with
// three pictures taken from the live main window. Closing it with its close
// button on the last page, the quick-start box ticked, starts the animated
// tour; Escape and the window's close box never do.
#pragma once

#include "shared/gui/dialogue.h"

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The updates page: its text marks the one setting it names that the
// options change, so the footnote that explains the mark shows there.
constexpr int IntroUpdatesPage = 5;

// The enabled and visible states of the window's controls on a page.
struct TIntroPageState {
  bool BackEnabled = false;
  bool ForwardEnabled = true;
  bool FootnoteVisible = false;
  // The quick-start box (only while no profile runs and the queue is empty).
  bool QuickStartEnabled = true;
};
TIntroPageState IntroPageState(int Page, int PageCount, bool RunIdle);

// What the window needs of the main window.
struct TIntroHooks {
  std::function<QWidget *()> MainWindow;
  // No profile runs and the run queue is empty.
  std::function<bool()> RunIdle;
  // The profile search bar: shown now, and shown or hidden at once.
  std::function<bool()> SearchBarShown;
  std::function<void(bool Show)> ShowSearchBar;
  // Starts the animated tour of creating a profile.
  std::function<void()> StartTour;
};

class TFormIntro : public TDialogue {
  Q_OBJECT
public:
  static constexpr int PageCount = 7;

  explicit TFormIntro(TIntroHooks Hooks, QWidget *Parent = nullptr);

  // Opened from the main window's menu (the pictures are taken again).
  bool bSenderIsMainForm = false;
  bool bIsFirstStart = false;

  void ApplyTexts();
  QTabWidget *Pages() const { return FPages; }
  // The pictures were taken from the main window.
  bool ImagesDrawn() const { return FImagesDrawn; }

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;

private:
  void PageChanged();
  void Step(int Direction);
  // The close button: on the last page its check box's tour follows.
  void CloseAsAsked();
  void CapturePictures();

  TIntroHooks FHooks;
  QTabWidget *FPages = nullptr;
  // Each page's picture (none on pages without one), headline and text.
  struct TPageLabels {
    QLabel *Image = nullptr;
    QLabel *Headline = nullptr;
    QLabel *Body = nullptr;
  };
  std::array<TPageLabels, PageCount> FPageLabels{};
  QCheckBox *FQuickStart = nullptr;
  QLabel *FFootnote = nullptr;
  QPushButton *FBack = nullptr;
  QPushButton *FForward = nullptr;
  QPushButton *FClose = nullptr;
  bool FImagesDrawn = false;
  bool FApplyLastPage = false;
  bool FTranslated = false;
};
