// The help viewer's window: the page tree with the search box under it on
// the left, the page on the right. The tree is built from the page index
// when the window is first shown; the page named by the program's argument
// opens then (the overview when it names none).
#pragma once

#include "help/help_content.h"
#include "help/help_index.h"

#include <QStringList>
#include <QTextBrowser>
#include <QTreeWidgetItem>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTreeWidget;

// A tree node with the record of its help entry.
class THelpTreeItem : public QTreeWidgetItem {
public:
  explicit THelpTreeItem(const TTreeData &Data) : FData(Data) {}
  const TTreeData &Data() const { return FData; }

private:
  TTreeData FData;
};

// The page view. Pages are complete documents with their images embedded
// as "data:" addresses; anything else a page might point to (a file, a
// remote image) is never loaded, so the viewer reads no file.
class THelpPageView : public QTextBrowser {
  Q_OBJECT
public:
  explicit THelpPageView(QWidget *Parent = nullptr);
  // Shows an assembled page.
  void ShowPage(const QString &Page);

protected:
  QVariant loadResource(int Type, const QUrl &Name) override;
};

class TForm1 : public QWidget {
  Q_OBJECT
public:
  // ProgramFolder (ending in "/") holds the main program whose version the
  // caption shows; Argument is the program's first parameter (empty when
  // there is none); Load reads the help's resources.
  TForm1(const QString &ProgramFolder, const QString &Argument,
         THelpTextLoader Load = LoadResourceText, QWidget *Parent = nullptr);

  // "#loadHelpPage=" + identifier opens that page of the index; anything
  // else, an empty identifier or one the index lacks included, the overview.
  void OpenPageFromArgument(const QString &Text);
  // Shows the first page of the tree with exactly this identifier, its hits
  // of the search box's text highlighted, or Highlighted when given, and
  // selects its node. An unknown or blank identifier changes nothing.
  void ShowHelpPage(const QString &PageId, const QString &Language,
                    const QString &Highlighted = QString());
  // Selects the first node whose tags contain Tag (without regard to case)
  // and shows the page whose identifier is Tag.
  void ShowPageByTag(const QString &Tag, const QString &Language);
  // Fragment (or, when null, the current page's fragment) with the hits of
  // Term in its text highlighted; unchanged for a blank Term.
  QString HighlightSearchTerm(const QString &Term, const QString &Fragment = QString()) const;
  // The current page again with the hits of Term highlighted.
  void ShowCurrentPageHighlighted(const QString &Term);
  // Focuses the tree, opens the node's group and makes the node current.
  void SelectHelpNode(QTreeWidgetItem *Node);

  // What the window shows (the last page shown, without highlighting).
  QString CurrentPageId() const { return FsCurrentPageId; }
  QString CurrentContent() const { return FsCurrentContent; }
  QString CurrentPage() const { return FsCurrentPage; }

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void FormShow();
  void BuildTree(const QList<THelpNode> &Nodes, QTreeWidgetItem *Parent);
  void Edit1Change();
  void HtmlViewer1UrlClick(const QUrl &Url);
  void VSTFocusChanged(QTreeWidgetItem *Node);
  void UpdateGroupImage(QTreeWidgetItem *Node);
  bool NodeMatches(const THelpTreeItem &Node, const QString &Term) const;
  THelpTreeItem *FindPage(const QString &PageId) const;

  QString FProgramFolder;
  QString FArgument;
  THelpTextLoader FLoad;
  bool FShown = false;

  QString FsLanguage;
  QString FsCurrentPageId;
  QString FsCurrentContent;
  QString FsCurrentPage;
  // The texts of the current page's "#copy=" links, by number.
  QStringList FCopyTexts;

  QTreeWidget *VST = nullptr;
  // Says that a search found no page, in the empty tree's place.
  QLabel *Label1 = nullptr;
  QLineEdit *Edit1 = nullptr;
  THelpPageView *HtmlViewer1 = nullptr;
  // Closed group, open group, page, entry without page.
  QList<QIcon> ImageList1;
};

// Creates the window for this process (program folder and first argument)
// and runs the event loop until it is closed.
int RunHelpWindow();
