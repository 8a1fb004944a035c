// The tour's arrow window.
#include "app/gui/intro_arrows.h"

#include "controls/kv_tabs.h"
#include "ui/image_lists.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

namespace {

using enum TAnimationDirection;

constexpr int kArrowSize = 40;
// The arrow's swing: 10 + 8 + 6 + 4 + 2 pixels.
constexpr int kSwing = 30;
// Between the window and the control it points at.
constexpr int kGap = 2;
constexpr int kBandTop = 44;

// The pixels moved at each step index; index 6 lies beyond and moves nothing.
constexpr int kAmounts[] = {1, 2, 4, 6, 8, 10};

int Amount(int Index) {
  return (Index >= 0 && Index < 6) ? kAmounts[Index] : 0;
}

// An arrow pointing left or right, drawn in the band's orange.
QPixmap ArrowPicture(bool PointsLeft) {
  QPixmap pixmap(40, 40);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  if (PointsLeft) {
    path.moveTo(4, 20);
    path.lineTo(22, 4);
    path.lineTo(22, 14);
    path.lineTo(36, 14);
    path.lineTo(36, 26);
    path.lineTo(22, 26);
    path.lineTo(22, 36);
  } else {
    path.moveTo(36, 20);
    path.lineTo(18, 4);
    path.lineTo(18, 14);
    path.lineTo(4, 14);
    path.lineTo(4, 26);
    path.lineTo(18, 26);
    path.lineTo(18, 36);
  }
  path.closeSubpath();
  painter.fillPath(path, QColor(255, 188, 26));
  return pixmap;
}

// The pixels of a picture that are drawn.
QRegion ArrowShape(const QPixmap &Picture) {
  return QRegion(QBitmap::fromImage(Picture.toImage().createAlphaMask()));
}

} // namespace

TIntroArrowPlacement IntroArrowPlacement(const QRect &Control, const QSize &Window,
                                         TAnimationDirection Direction, const QRect &Available,
                                         const QList<QRect> &Neighbours) {
  const int lowestTop = std::max(Available.top(), Available.bottom() + 1 - Window.height());
  const int rightmostLeft = std::max(Available.left(), Available.right() + 1 - Window.width());
  const auto beside = [&](TAnimationDirection Side) {
    const int x =
        Side == adLeftToRight ? Control.left() - kGap - Window.width() : Control.right() + 1 + kGap;
    const int y = std::clamp(Control.center().y() - kArrowSize / 2, Available.top(), lowestTop);
    return QRect(QPoint(x, y), Window);
  };
  const TAnimationDirection other = Direction == adLeftToRight ? adRightToLeft : adLeftToRight;
  const int x = std::clamp(Control.left(), Available.left(), rightmostLeft);
  // The places in the order they are preferred; a place off the screen is
  // no place.
  QList<TIntroArrowPlacement> places;
  for (const TAnimationDirection side : {Direction, other}) {
    const QRect r = beside(side);
    if (r.left() >= Available.left() && r.right() <= Available.right())
      places.append({r, side});
  }
  const QRect below(QPoint(x, Control.bottom() + 1 + kGap), Window);
  if (below.bottom() <= Available.bottom())
    places.append({below, Direction});
  const QRect above(QPoint(x, Control.top() - kGap - Window.height()), Window);
  if (above.top() >= Available.top() || places.isEmpty())
    places.append({above, Direction});
  // The first place that leaves the neighbours free, else the one that
  // covers the least of them.
  const auto covered = [&Neighbours](const QRect &Place) {
    qint64 area = 0;
    for (const QRect &n : Neighbours) {
      const QRect common = Place.intersected(n);
      area += qint64(common.width()) * common.height();
    }
    return area;
  };
  const TIntroArrowPlacement *best = nullptr;
  qint64 least = 0;
  for (const TIntroArrowPlacement &place : places) {
    const qint64 area = covered(place.Window);
    if (!best || area < least) {
      best = &place;
      least = area;
    }
    if (area == 0)
      break;
  }
  return *best;
}

int TArrowMotion::Tick() {
  int move = 0;
  if (!MovingBack) {
    move = -Amount(StepIndex);
    --StepIndex;
  } else {
    move = Amount(5 - StepIndex);
    ++StepIndex;
  }
  if (StepIndex == 0)
    MovingBack = true;
  else if (StepIndex == 5)
    MovingBack = false;
  return move;
}

TFormIntroArrows::TFormIntroArrows(QWidget *Parent)
    : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("FormIntroArrows"));
  // Smooth edges where a compositor blends; the mask keeps everything else
  // out where none does.
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedWidth(ClientWidth);
  resize(ClientWidth, ClientHeight);
  FImage1 = new QLabel(this);
  FImage1->setObjectName(QStringLiteral("Image1"));
  FImage1->setGeometry(ClientWidth - kArrowSize, 0, kArrowSize, kArrowSize);
  FImage1->setPixmap(ArrowPicture(false));
  FShape1 = ArrowShape(FImage1->pixmap());
  FImage2 = new QLabel(this);
  FImage2->setObjectName(QStringLiteral("Image2"));
  FImage2->setGeometry(kSwing, 0, kArrowSize, kArrowSize);
  FImage2->setPixmap(ArrowPicture(true));
  FShape2 = ArrowShape(FImage2->pixmap());
  FBand = new QWidget(this);
  FBand->setObjectName(QStringLiteral("Panel2"));
  FBand->setAutoFillBackground(true);
  QPalette orange = FBand->palette();
  // 1752319 as stored: RGB(255, 188, 26).
  orange.setColor(QPalette::Window, QColor(255, 188, 26));
  orange.setColor(QPalette::WindowText, Qt::black);
  FBand->setPalette(orange);
  FBand->setGeometry(0, kBandTop, ClientWidth, 23);
  FLabel1 = new QLabel(FBand);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  QFont bold = FLabel1->font();
  bold.setBold(true);
  FLabel1->setFont(bold);
  FLabel1->setAlignment(Qt::AlignCenter);
  FLabel1->setWordWrap(true);
  FLabel1->setGeometry(0, 0, ClientWidth, 23);
  for (QWidget *part : {static_cast<QWidget *>(FImage1), static_cast<QWidget *>(FImage2), FBand,
                        static_cast<QWidget *>(FLabel1)}) {
    part->installEventFilter(this);
    part->setCursor(Qt::PointingHandCursor);
  }
  FImage1->hide();
  FImage2->hide();
  FTimer.setInterval(TickMs);
  connect(&FTimer, &QTimer::timeout, this, &TFormIntroArrows::TickAnimation);
}

QRect TFormIntroArrows::TargetRect() const {
  if (!FControl)
    return {};
  return QRect(FControl->mapToGlobal(FArea.topLeft()), FArea.size());
}

void TFormIntroArrows::StartAnimation(QWidget *Control, const QString &Hint,
                                      TAnimationDirection Direction, const QRect &Area) {
  FControl = Control;
  FArea = Area.isEmpty() && Control ? Control->rect() : Area;
  FDirection = Direction;
  FLabel1->setText(Hint);
  // The band grows with the text's wrapped height.
  const int textHeight =
      QFontMetrics(FLabel1->font())
          .boundingRect(QRect(0, 0, ClientWidth, 1000), Qt::TextWordWrap | Qt::AlignCenter, Hint)
          .height();
  const int bandHeight = std::max(23, textHeight + 4);
  FBand->setGeometry(0, kBandTop, ClientWidth, bandHeight);
  FLabel1->setGeometry(0, 0, ClientWidth, bandHeight);
  setFixedHeight(FDefaultHeight - 23 + bandHeight);
  ShowArrow(Direction);
  if (!isVisible()) {
    // A tool window of the control's window: above that window, below the
    // dialogues and menus opened over it.
    QWidget *owner = Control ? Control->window() : nullptr;
    if (owner && owner != this) {
      owner->winId();
      winId();
      if (windowHandle())
        windowHandle()->setTransientParent(owner->windowHandle());
    }
    Reposition(true);
    show();
  }
  FTimer.start();
}

void TFormIntroArrows::ShowArrow(TAnimationDirection Direction) {
  FShownDirection = Direction;
  FArrow = Direction == adLeftToRight ? FImage1 : FImage2;
  FImage1->move(ClientWidth - kArrowSize, 0);
  FImage2->move(kSwing, 0);
  FImage1->setVisible(FArrow == FImage1);
  FImage2->setVisible(FArrow == FImage2);
  FMotion = TArrowMotion();
  FOffset = 0;
  UpdateMask();
}

void TFormIntroArrows::UpdateMask() {
  QRegion shown(FBand->geometry());
  if (FArrow)
    shown += (FArrow == FImage1 ? FShape1 : FShape2).translated(FArrow->pos());
  setMask(shown);
}

void TFormIntroArrows::StopAnimation() {
  FTimer.stop();
  if (bAnimating)
    close();
}

// The buttons, fields and tabs around the pointed control, the entries of
// its window's menu bar, the window's title bar and a menu open over the
// window, in global coordinates: the arrow keeps them free where it can.
// Lists and other large views may be covered in part.
QList<QRect> TFormIntroArrows::NeighbourRects() const {
  QList<QRect> rects;
  QWidget *window = FControl ? FControl->window() : nullptr;
  if (!window)
    return rects;
  const auto global = [](const QWidget *Widget, const QRect &Area) {
    return QRect(Widget->mapToGlobal(Area.topLeft()), Area.size());
  };
  for (QWidget *child : window->findChildren<QWidget *>()) {
    if (!child->isVisible() || child == FControl || child->isAncestorOf(FControl))
      continue;
    // The tabs one by one: a bar's free room beside them may be covered.
    if (auto *tabs = qobject_cast<TKvTabs *>(child)) {
      for (int i = 0; i < tabs->TabCount(); ++i)
        rects.append(global(tabs, tabs->TabBounds(i).intersected(tabs->rect())));
      continue;
    }
    if (auto *tabs = qobject_cast<QTabBar *>(child)) {
      for (int i = 0; i < tabs->count(); ++i)
        rects.append(global(tabs, tabs->tabRect(i).intersected(tabs->rect())));
      continue;
    }
    if (auto *bar = qobject_cast<QMenuBar *>(child)) {
      for (QAction *entry : bar->actions())
        if (entry->isVisible())
          rects.append(global(bar, bar->actionGeometry(entry)));
      continue;
    }
    const bool small = qobject_cast<QAbstractButton *>(child) || qobject_cast<QLineEdit *>(child) ||
                       qobject_cast<QComboBox *>(child) || qobject_cast<QAbstractSpinBox *>(child);
    if (small && !FControl->isAncestorOf(child))
      rects.append(global(child, child->rect()));
  }
  // The title bar the window manager draws above the window.
  const QRect frame = window->frameGeometry();
  if (frame.top() < window->geometry().top())
    rects.append(QRect(frame.topLeft(), QPoint(frame.right(), window->geometry().top() - 1)));
  if (QWidget *menu = QApplication::activePopupWidget())
    rects.append(menu->geometry());
  return rects;
}

void TFormIntroArrows::TickAnimation() {
  // The arrow waits out of sight while its control is (the user went to
  // another page of the control's window) and comes back with it.
  const bool controlShown = FControl && FControl->isVisible();
  if (!controlShown) {
    if (isVisible())
      hide();
    return;
  }
  if (!isVisible()) {
    Reposition(true);
    show();
  }
  Reposition(false);
  if (!FArrow)
    return;
  const int move = FMotion.Tick();
  FOffset += move;
  FArrow->move(FArrow->x() + move, FArrow->y());
  if (move != 0)
    UpdateMask();
}

void TFormIntroArrows::Reposition(bool Force) {
  // The control may also move inside its window (a tool bar moved, a layout
  // settling after the step began).
  const QRect target = TargetRect();
  if (!Force && !bActiveFormMoved && target == FPlacedFor)
    return;
  bActiveFormMoved = false;
  FPlacedFor = target;
  if (!FControl)
    return;
  const QScreen *screen = FControl->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const TIntroArrowPlacement placement =
      IntroArrowPlacement(target, size(), FDirection, available, NeighbourRects());
  move(placement.Window.topLeft());
  if (placement.Direction != FShownDirection)
    ShowArrow(placement.Direction);
}

void TFormIntroArrows::showEvent(QShowEvent *Event) {
  bAnimating = true;
  bActiveFormMoved = true;
  QWidget::showEvent(Event);
}

void TFormIntroArrows::closeEvent(QCloseEvent *Event) {
  FTimer.stop();
  bAnimating = false;
  bActiveFormMoved = false;
  setFixedHeight(FDefaultHeight);
  FImage1->hide();
  FImage2->hide();
  QWidget::closeEvent(Event);
}

void TFormIntroArrows::mouseReleaseEvent(QMouseEvent *Event) {
  emit Clicked();
  QWidget::mouseReleaseEvent(Event);
}

bool TFormIntroArrows::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    emit Clicked();
    return true;
  }
  return QWidget::eventFilter(Watched, Event);
}
