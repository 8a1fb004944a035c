// The token pop-up. Labels are placed by hand rather than by a layout: rows
// hold at most six tokens and break before 80 % of the width, so the list
// reads the same whatever the field's width, and the pop-up's height follows
// from the last row.
#include "store/gui/token_popup.h"

#include "language/general_strings.h"
#include "shared/diff_enums_types.h"
#include "shared/gui/hover_utils.h"
#include "store/tokens.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QVBoxLayout>

#include <functional>

namespace {

// Shows a list of token labels in a frameless pop-up and puts the clicked one into an edit field.
// The constructor does all the layout: it collects names by class bits, places one label per
// distinct name, then derives the heights of panel, bar and window from the last row. A click runs
// the label's OnClick, which reaches the field through InsertToken and leaves the pop-up open.
// ShowTokenList creates, places and shows it; closing deletes it, so the returned pointer is good
// only until then.
constexpr int kLeft = 13;
constexpr int kGap = 5;
constexpr int kRowGap = 3;
constexpr int kTokensPerRow = 6;
constexpr int kBarTop = 5;
constexpr int kBarWidth = 4;
constexpr int kBarHeight = 29;
// $FFF3D8 in blue-green-red order.
const QColor kBackground(0xD8, 0xF3, 0xFF);
const QColor kBar(0x2E, 0xA0, 0x43);

class TClickLabel : public QLabel {
public:
  using QLabel::QLabel;
  // Empty for a label that must not react, which is how a list that is not clickable is made.
  std::function<void()> OnClick;

protected:
  void mouseReleaseEvent(QMouseEvent *Event) override {
    QLabel::mouseReleaseEvent(Event);
    // A release outside the label does nothing, so a press can be cancelled by dragging away. The
    // callback may close the pop-up: delete-on-close goes through deleteLater, so this label still
    // exists when the handler returns.
    if (OnClick && Event->button() == Qt::LeftButton &&
        rect().contains(Event->position().toPoint()))
      OnClick();
  }
};

// Keeps the close label at the panel's bottom left.
class TTokenPanel : public QWidget {
public:
  using QWidget::QWidget;
  QLabel *CloseLabel = nullptr;

protected:
  void resizeEvent(QResizeEvent *Event) override {
    QWidget::resizeEvent(Event);
    // Null until the constructor has built the label; a resize before that has nothing to place.
    if (CloseLabel)
      CloseLabel->move(kLeft, height() - kGap - CloseLabel->height());
  }
};

// Appends, so several classes gather in one list. The enum's ordinals must run from 0 without
// gaps, since the loop casts each number below the count.
template <typename T> void AppendTokens(QStringList &Names) {
  for (int i = 0; i < EnumCount<T>(); ++i)
    Names.append(TokenName(static_cast<T>(i)));
}

} // namespace

TTokenPopup::TTokenPopup(QWidget *Owner, QLineEdit *EditControl, quint8 TokenClasses,
                         bool Clickable, const QString &FormName)
    : QFrame(Owner, Qt::Popup | Qt::FramelessWindowHint), FEdit(EditControl) {
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("TokenListPopup"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kBackground);
  setPalette(pal);
  // A missing or narrow field still gets 200 pixels: a field 120 wide gives 200, one 400 wide
  // gives 400.
  const int width = qMax(EditControl ? EditControl->width() : 0, 200);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *group = new QGroupBox(GeneralStrings()->TokenHeader, this);
  group->setObjectName(QStringLiteral("lblTokenListContainer_GroupBox"));
  layout->addWidget(group);
  auto *groupLayout = new QVBoxLayout(group);
  auto *panel = new TTokenPanel(group);
  panel->setObjectName(QStringLiteral("lblTokenListContainer_Panel"));
  groupLayout->addWidget(panel);

  auto *bar = new QFrame(panel);
  bar->setObjectName(QStringLiteral("TokenListBar"));
  // A child widget paints no background by default, so the bar's palette colour would stay
  // invisible without this.
  bar->setAutoFillBackground(true);
  QPalette barPalette = bar->palette();
  barPalette.setColor(QPalette::Window, kBar);
  bar->setPalette(barPalette);
  bar->setGeometry(0, kBarTop, kBarWidth, kBarHeight);

  QStringList names;
  // Zero selects the default classes rather than an empty list.
  const quint8 classes = TokenClasses == 0 ? quint8(TokenClassesDefault) : TokenClasses;
  if (classes & TokenClassDateTime)
    AppendTokens<TTokens_DateTime>(names);
  if (classes & TokenClassExtra)
    AppendTokens<TTokens_Extra>(names);
  if (classes & TokenClassFileList)
    AppendTokens<TTokens_ExtendedPaths>(names);
  if (classes & TokenClassSourceDestData)
    AppendTokens<TTokens_SourceDestData>(names);

  const QColor hover = palette().color(QPalette::Highlight);
  const QString editName = EditControl ? EditControl->objectName() : QString();
  QSet<QString> shown;
  int left = kLeft;
  int top = kBarTop;
  int inRow = 0;
  int rowTop = top;
  for (const QString &name : names) {
    // A name that belongs to two chosen classes appears once, at the place of the earlier class.
    if (shown.contains(name))
      continue;
    shown.insert(name);
    const QString token = DiffVariables::TokenOpen + name + DiffVariables::TokenClose;
    auto *label = new TClickLabel(token, panel);
    label->setObjectName(QStringLiteral("lblToken_") + name);
    label->setProperty("editControl", editName);
    label->setProperty("helpKeyword", FormName);
    label->adjustSize();
    // At width 200 the limit is 160. With labels 60 wide, the first ends at 73, the second starts
    // at 78 and ends at 138, and the third would end at 203, so it moves down. The inRow test
    // keeps a label wider than the limit from leaving an empty row.
    if (inRow > 0 &&
        (inRow >= kTokensPerRow || left + label->width() >= static_cast<int>(width * 0.8))) {
      left = kLeft;
      top += label->height() + kRowGap;
      inRow = 0;
    }
    label->move(left, top);
    rowTop = top;
    left += label->width() + kGap;
    ++inRow;
    if (Clickable) {
      THoverUtils::InstallHover(label, hover);
      // The token is captured by value because the loop's string is gone by the time of the click.
      label->OnClick = [this, token] { InsertToken(token); };
    }
  }

  auto *close =
      new TClickLabel(QStringLiteral("[") + GeneralStrings()->Close + QStringLiteral("]"), panel);
  close->setObjectName(QStringLiteral("lblTokenListClose"));
  close->adjustSize();
  THoverUtils::InstallHover(close, hover);
  // The local variable close hides the method of that name, hence the explicit this.
  close->OnClick = [this] { this->close(); };
  panel->CloseLabel = close;

  // The list's height follows its last row; the group box's title and
  // frame come on top, so the close label never covers a token.
  const int height = rowTop + kBarTop + 50;
  // One row has rowTop 5, giving a height of 60; the bar then gets 60 - 5 - 20 = 35.
  panel->setFixedHeight(height);
  bar->resize(kBarWidth, height - kBarTop - 20);
  // The width is fixed first, so that adjustSize settles only the height.
  setFixedWidth(width);
  adjustSize();
}

void TTokenPopup::InsertToken(const QString &Token) {
  // FEdit is a QPointer and turns null when the field is destroyed, so a late click is harmless.
  if (FEdit)
    FEdit->insert(Token);
}

void TTokenPopup::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Escape) {
    Event->accept();
    close();
    return;
  }
  QFrame::keyPressEvent(Event);
}

TTokenPopup *ShowTokenList(QWidget *Form, QWidget *AnchorControl, QWidget *Owner,
                           QLineEdit *EditControl, quint8 TokenClasses, bool Clickable) {
  auto *popup = new TTokenPopup(Owner ? Owner : Form, EditControl, TokenClasses, Clickable,
                                Form ? Form->objectName() : QString());
  // Without an anchor the position is left to the window system.
  if (AnchorControl)
    popup->move(AnchorControl->mapToGlobal(QPoint(0, 0)));
  popup->show();
  return popup;
}
