// The help viewer's window. A page is shown on several roads (the argument,
// a node that gets the focus, a click, a cross-link, the search); all of
// them end in ShowHelpPage, which keeps the identifier, the fragment and the
// assembled page of the page last shown. Making a node current shows its
// page again; that second, identical load keeps every road the same.
#include "help/gui/help_form.h"

#include "help/help_html.h"
#include "help/help_program.h"
#include "shared/desktop_services.h"
#include "shared/diff_variables.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// Off by default; QT_LOGGING_RULES="kovra.help.debug=true" traces which page
// the window shows (tests of the built program read it).
Q_LOGGING_CATEGORY(lcHelpViewer, "kovra.help", QtInfoMsg)

namespace {

constexpr int kWindowWidth = 980;
constexpr int kWindowHeight = 611;
// Small enough for any screen, large enough that the tree, the search box
// and a page stay readable.
constexpr int kMinimumWidth = 560;
constexpr int kMinimumHeight = 360;
constexpr int kTreeWidth = 257;
constexpr int kSearchPanelHeight = 35;
constexpr int kNodeHeight = 20;
constexpr int kTitleLength = 64;
// The focused selection colour of the tree.
const QColor kSelectionColor(119, 255, 109);

enum { ImageGroupClosed, ImageGroupOpen, ImagePage, ImageNoPage };

// Every node is one fixed height.
class TNodeHeightDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem &Option, const QModelIndex &Index) const override {
    QSize size = QStyledItemDelegate::sizeHint(Option, Index);
    size.setHeight(qMax(kNodeHeight, Option.fontMetrics.height()));
    return size;
  }
};

const THelpTreeItem *Item(const QTreeWidgetItem *Node) {
  return static_cast<const THelpTreeItem *>(Node);
}

bool ContainsText(const QString &Text, const QString &Term) {
  return Text.contains(Term, Qt::CaseInsensitive);
}

} // namespace

// ---------------------------------------------------------------------------
// Page view.

THelpPageView::THelpPageView(QWidget *Parent) : QTextBrowser(Parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // A caret of its own: the page shows where the keyboard is once Tab has
  // reached it, the keys move through the text and select in it (and a
  // screen reader follows the line it is on), as the mouse does. Tab still
  // goes from link to link and then on to the next control.
  setTextInteractionFlags(textInteractionFlags() | Qt::TextSelectableByKeyboard);
}

void THelpPageView::ShowPage(const QString &Page) {
  // The pages are read with CR LF line ends. Qt's rich text takes a CR LF
  // after "<hr />" into the next paragraph, which then carries the rule at
  // its bottom: the footer's rule would stand under the footer's text. Plain
  // line feeds are the same white space to HTML.
  QString page = Page;
  page.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setHtml(page);
}

QVariant THelpPageView::loadResource(int Type, const QUrl &Name) {
  // An empty value, not an invalid one: the document would otherwise look
  // for a file of that name itself.
  if (Type != QTextDocument::ImageResource || Name.scheme() != QLatin1String("data"))
    return QByteArray();
  const QByteArray encoded = Name.toEncoded();
  const qsizetype comma = encoded.indexOf(',');
  if (comma < 0)
    return QByteArray();
  const QByteArray header = encoded.mid(5, comma - 5);
  const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
  return header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// ---------------------------------------------------------------------------
// Window.

TForm1::TForm1(const QString &ProgramFolder, const QString &Argument, THelpTextLoader Load,
               QWidget *Parent)
    : QWidget(Parent), FProgramFolder(ProgramFolder), FArgument(Argument), FLoad(std::move(Load)) {
  setObjectName(QStringLiteral("Form1"));
  // FormCreate.
  FsCurrentPageId.clear();

  auto *panel1 = new QWidget(this);
  panel1->setObjectName(QStringLiteral("Panel1"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(panel1);

  auto *splitter = new QSplitter(Qt::Horizontal, panel1);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  splitter->setOpaqueResize(true);
  splitter->setChildrenCollapsible(false);
  auto *panel1Layout = new QVBoxLayout(panel1);
  panel1Layout->setContentsMargins(0, 0, 0, 0);
  panel1Layout->addWidget(splitter);

  auto *panel2 = new QWidget(splitter);
  panel2->setObjectName(QStringLiteral("Panel2"));
  auto *panel2Layout = new QVBoxLayout(panel2);
  panel2Layout->setContentsMargins(0, 0, 0, 0);
  panel2Layout->setSpacing(0);

  VST = new QTreeWidget(panel2);
  VST->setObjectName(QStringLiteral("VST"));
  VST->setAccessibleName(QString(HelpTexts::PageTreeName));
  VST->setColumnCount(1);
  VST->header()->setVisible(false);
  VST->header()->setStretchLastSection(true);
  VST->setItemDelegate(new TNodeHeightDelegate(VST));
  VST->setSelectionMode(QAbstractItemView::SingleSelection);
  VST->setMouseTracking(true);
  VST->viewport()->installEventFilter(this);
  QPalette treePalette = VST->palette();
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    treePalette.setColor(group, QPalette::Highlight, kSelectionColor);
    treePalette.setColor(group, QPalette::HighlightedText, Qt::black);
  }
  VST->setPalette(treePalette);
  panel2Layout->addWidget(VST, 1);
  Label1 = new QLabel(panel2);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Label1->setContentsMargins(8, 8, 8, 8);
  Label1->hide();
  panel2Layout->addWidget(Label1, 1);

  auto *panel4 = new QWidget(panel2);
  panel4->setObjectName(QStringLiteral("Panel4"));
  panel4->setFixedHeight(kSearchPanelHeight);
  panel4->setAutoFillBackground(true);
  QPalette white = panel4->palette();
  white.setColor(QPalette::Window, Qt::white);
  panel4->setPalette(white);
  auto *panel4Layout = new QHBoxLayout(panel4);
  panel4Layout->setContentsMargins(8, 6, 16, 8);
  Edit1 = new QLineEdit(panel4);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setPlaceholderText(QString(HelpTexts::SearchHint));
  Edit1->setAccessibleName(QString(HelpTexts::SearchHint));
  panel4Layout->addWidget(Edit1);
  panel2Layout->addWidget(panel4);

  auto *panel3 = new QWidget(splitter);
  panel3->setObjectName(QStringLiteral("Panel3"));
  auto *panel3Layout = new QVBoxLayout(panel3);
  panel3Layout->setContentsMargins(0, 0, 0, 0);
  HtmlViewer1 = new THelpPageView(panel3);
  HtmlViewer1->setObjectName(QStringLiteral("HtmlViewer1"));
  HtmlViewer1->setAccessibleName(QString(HelpTexts::PageName));
  panel3Layout->addWidget(HtmlViewer1);

  splitter->addWidget(panel2);
  splitter->addWidget(panel3);
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({kTreeWidth, kWindowWidth - kTreeWidth});

  const QStyle *style = this->style();
  const QIcon page = style->standardIcon(QStyle::SP_FileIcon);
  const int size = style->pixelMetric(QStyle::PM_SmallIconSize);
  ImageList1 = {style->standardIcon(QStyle::SP_DirClosedIcon),
                style->standardIcon(QStyle::SP_DirOpenIcon), page,
                QIcon(page.pixmap(size, QIcon::Disabled))};

  connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
  connect(HtmlViewer1, &QTextBrowser::anchorClicked, this,
          [this](const QUrl &Url) { HtmlViewer1UrlClick(Url); });
  connect(VST, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem *Current) { VSTFocusChanged(Current); });
  connect(VST, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem *Node) { VSTFocusChanged(Node); });
  connect(VST, &QTreeWidget::itemExpanded, this,
          [this](QTreeWidgetItem *Node) { UpdateGroupImage(Node); });
  connect(VST, &QTreeWidget::itemCollapsed, this,
          [this](QTreeWidgetItem *Node) { UpdateGroupImage(Node); });

  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kWindowWidth, kWindowHeight);
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm1::showEvent(QShowEvent *Event) {
  QWidget::showEvent(Event);
  if (!FShown) {
    FShown = true;
    FormShow();
  }
}

void TForm1::FormShow() {
  FsLanguage = QString(HelpContent::Language);
  setWindowTitle(HelpWindowCaption(FProgramFolder));
  VST->clear();
  BuildTree(ReadHelpIndex(FLoad(FsLanguage + HelpContent::IndexSuffix), FsLanguage, FLoad),
            nullptr);
  // The first node is selected, but neither focused nor current.
  if (VST->topLevelItemCount() > 0)
    VST->topLevelItem(0)->setSelected(true);
  OpenPageFromArgument(FArgument);
  const QTreeWidgetItem *current = VST->currentItem();
  qCDebug(lcHelpViewer).noquote() << QStringLiteral("ready|%1|%2|%3")
                                         .arg(windowTitle(), FsCurrentPageId,
                                              current ? current->text(0) : QString());
}

void TForm1::BuildTree(const QList<THelpNode> &Nodes, QTreeWidgetItem *Parent) {
  for (const THelpNode &node : Nodes) {
    auto *item = new THelpTreeItem(node.Data);
    item->setText(0, node.Data.Title.left(kTitleLength));
    item->setToolTip(0, node.Data.Title);
    QFont font = VST->font();
    font.setBold(node.Data.ShowAsGroup);
    if (node.Children.isEmpty() && node.Data.Html.isEmpty()) {
      font.setItalic(true);
      item->setForeground(0, QBrush(Qt::gray));
    }
    item->setFont(0, font);
    if (Parent)
      Parent->addChild(item);
    else
      VST->addTopLevelItem(item);
    BuildTree(node.Children, item);
    if (node.Children.isEmpty())
      item->setIcon(0, ImageList1[node.Data.Html.isEmpty() ? ImageNoPage : ImagePage]);
    else
      UpdateGroupImage(item);
  }
}

void TForm1::UpdateGroupImage(QTreeWidgetItem *Node) {
  if (Node && Node->childCount() > 0)
    Node->setIcon(0, ImageList1[Node->isExpanded() ? ImageGroupOpen : ImageGroupClosed]);
}

bool TForm1::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == VST->viewport() && Event->type() == QEvent::MouseMove) {
    const auto *move = static_cast<QMouseEvent *>(Event);
    const Qt::CursorShape shape =
        VST->itemAt(move->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor;
    if (VST->viewport()->cursor().shape() != shape)
      VST->viewport()->setCursor(shape);
  }
  return QWidget::eventFilter(Watched, Event);
}

void TForm1::VSTFocusChanged(QTreeWidgetItem *Node) {
  if (Node)
    ShowHelpPage(Item(Node)->Data().PageId, FsLanguage);
}

THelpTreeItem *TForm1::FindPage(const QString &PageId) const {
  for (QTreeWidgetItemIterator it(VST); *it; ++it)
    if (Item(*it)->Data().PageId == PageId)
      return static_cast<THelpTreeItem *>(*it);
  return nullptr;
}

void TForm1::OpenPageFromArgument(const QString &Text) {
  // An identifier the index does not hold would leave the reader before an
  // empty page (or the page they were on): the overview opens instead.
  QString pageId;
  if (PageIdFromArgument(Text, pageId) && FindPage(pageId) != nullptr)
    ShowHelpPage(pageId, FsLanguage);
  else
    ShowPageByTag(QString(HelpOverviewTag), FsLanguage);
}

void TForm1::ShowHelpPage(const QString &PageId, const QString &Language,
                          const QString &Highlighted) {
  if (PageId.trimmed().isEmpty())
    return;
  THelpTreeItem *node = FindPage(PageId);
  if (!node)
    return;
  const TCopyLinks links = NumberCopyLinks(node->Data().Html);
  const QString content =
      Highlighted.isNull() ? HighlightSearchTerm(Edit1->text(), links.Html) : Highlighted;
  const QString page = AssembleHelpPage(content, Language, FLoad);
  const QString plainPage = AssembleHelpPage(links.Html, Language, FLoad);
  FsCurrentContent = links.Html;
  FCopyTexts = links.Texts;
  SelectHelpNode(node);
  FsCurrentPageId = PageId;
  FsCurrentPage = plainPage;
  HtmlViewer1->ShowPage(page);
  qCDebug(lcHelpViewer).noquote() << QStringLiteral("page|%1").arg(PageId);
}

void TForm1::SelectHelpNode(QTreeWidgetItem *Node) {
  if (!Node)
    return;
  VST->setFocus();
  if (Node->parent())
    Node->parent()->setExpanded(true);
  VST->setCurrentItem(Node);
  Node->setSelected(true);
}

void TForm1::ShowPageByTag(const QString &Tag, const QString &Language) {
  for (QTreeWidgetItemIterator it(VST); *it; ++it)
    if (ContainsText(Item(*it)->Data().Tags, Tag)) {
      SelectHelpNode(*it);
      break;
    }
  ShowHelpPage(Tag, Language);
}

QString TForm1::HighlightSearchTerm(const QString &Term, const QString &Fragment) const {
  const QString text = Fragment.isNull() ? FsCurrentContent : Fragment;
  if (Term.trimmed().isEmpty())
    return text;
  return HighlightHtmlText(text, Term);
}

void TForm1::ShowCurrentPageHighlighted(const QString &Term) {
  if (!FsCurrentPageId.isEmpty())
    ShowHelpPage(FsCurrentPageId, FsLanguage, HighlightSearchTerm(Term));
}

bool TForm1::NodeMatches(const THelpTreeItem &Node, const QString &Term) const {
  const TTreeData &data = Node.Data();
  return ContainsText(Node.text(0), Term) || ContainsText(data.Title, Term) ||
         ContainsText(data.Tags, Term) || ContainsText(data.PageId, Term) ||
         HtmlTextContains(data.Html, Term);
}

void TForm1::Edit1Change() {
  const QString term = Edit1->text().trimmed();
  for (QTreeWidgetItemIterator it(VST); *it; ++it) {
    const THelpTreeItem *node = Item(*it);
    if (term.isEmpty())
      (*it)->setHidden(false);
    else if (!node->Data().IsGroup)
      (*it)->setHidden(!NodeMatches(*node, term));
  }
  for (int i = 0; i < VST->topLevelItemCount(); ++i) {
    QTreeWidgetItem *top = VST->topLevelItem(i);
    if (term.isEmpty()) {
      top->setHidden(false);
    } else if (Item(top)->Data().IsGroup) {
      bool anyVisible = false;
      for (int c = 0; c < top->childCount() && !anyVisible; ++c)
        anyVisible = !top->child(c)->isHidden();
      top->setHidden(!anyVisible);
      // A group that holds a match opens: the reader sees the pages found,
      // not only their group headers.
      if (anyVisible)
        top->setExpanded(true);
    }
  }
  VST->viewport()->update();
  // A search that finds nothing says so where the tree stood, and to a
  // screen reader in the search box that keeps the focus.
  bool found = term.isEmpty();
  for (QTreeWidgetItemIterator it(VST); *it && !found; ++it)
    found = !(*it)->isHidden();
  const QString nothing = found ? QString() : QString(HelpTexts::NoPageFound).arg(term);
  Label1->setText(nothing);
  Label1->setVisible(!found);
  VST->setVisible(found);
  Edit1->setAccessibleDescription(nothing);
  if (!term.isEmpty() && HtmlTextContains(FsCurrentContent, term))
    ShowCurrentPageHighlighted(term);
  else
    HtmlViewer1->ShowPage(FsCurrentPage);
  Edit1->setFocus();
  Edit1->end(false);
}

void TForm1::HtmlViewer1UrlClick(const QUrl &Url) {
  const QString href = Url.toString();
  static const QString copyPrefix = QStringLiteral("#copy=");
  if (href.startsWith(QLatin1String("http://")) || href.startsWith(QLatin1String("https://"))) {
    OpenUrlOnDesktop(Url);
  } else if (href.startsWith(DiffVariables::LoadHelpPageArgument)) {
    OpenPageFromArgument(href);
  } else if (href.startsWith(copyPrefix)) {
    bool ok = false;
    const int number = href.mid(copyPrefix.size()).toInt(&ok);
    if (ok && number >= 0 && number < FCopyTexts.size())
      QGuiApplication::clipboard()->setText(FCopyTexts[number]);
  }
}

int RunHelpWindow() {
  TForm1 form(QCoreApplication::applicationDirPath() + QLatin1Char('/'),
              QCoreApplication::arguments().value(1));
  form.show();
  return QApplication::exec();
}
