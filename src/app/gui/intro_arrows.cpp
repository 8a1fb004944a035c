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
#include <QListWidget>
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

// An arrow pointing the way of Direction, drawn in the band's orange: the
// one pointing right, turned.
QPixmap ArrowPicture(TAnimationDirection Direction) {
  QPixmap pixmap(kArrowSize, kArrowSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal turn = Direction == adRightToLeft   ? 180
                     : Direction == adBottomToTop ? 270
                     : Direction == adTopToBottom ? 90
                                                  : 0;
  painter.translate(kArrowSize / 2.0, kArrowSize / 2.0);
  painter.rotate(turn);
  painter.translate(-kArrowSize / 2.0, -kArrowSize / 2.0);
  QPainterPath path;
  path.moveTo(36, 20);
  path.lineTo(18, 4);
  path.lineTo(18, 14);
  path.lineTo(4, 14);
  path.lineTo(4, 26);
  path.lineTo(18, 26);
  path.lineTo(18, 36);
  path.closeSubpath();
  painter.fillPath(path, QColor(255, 188, 26));
  return pixmap;
}

bool Vertical(TAnimationDirection Direction) {
  return Direction == adBottomToTop || Direction == adTopToBottom;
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
  const auto beside = [&](TAnimationDirection Side) {
    const int x =
        Side == adLeftToRight ? Control.left() - kGap - Window.width() : Control.right() + 1 + kGap;
    const int y = std::clamp(Control.center().y() - kArrowSize / 2, Available.top(), lowestTop);
    return QRect(QPoint(x, y), Window);
  };
  const TAnimationDirection other = Direction == adLeftToRight ? adRightToLeft : adLeftToRight;
  // The places in the order they are preferred; a place off the screen is
  // no place.
  QList<TIntroArrowPlacement> places;
  for (const TAnimationDirection side : {Direction, other}) {
    const QRect r = beside(side);
    if (r.left() >= Available.left() && r.right() <= Available.right())
      places.append({r, side});
  }
  // Below and above, the arrow points up or down at the control's middle
  // from the middle of the window (nearer the screen's edge, the arrow
  // moves across the window instead).
  const QSize tall(Window.width(), Window.height() + kSwing);
  const int rightmostTall = std::max(Available.left(), Available.right() + 1 - tall.width());
  const int x =
      std::clamp(Control.center().x() - tall.width() / 2, Available.left(), rightmostTall);
  const QRect below(QPoint(x, Control.bottom() + 1 + kGap), tall);
  if (below.bottom() <= Available.bottom())
    places.append({below, adBottomToTop});
  const QRect above(QPoint(x, Control.top() - kGap - tall.height()), tall);
  if (above.top() >= Available.top() || places.isEmpty())
    places.append({above, adTopToBottom});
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
  const char *names[] = {"Image1", "Image2", "Image3", "Image4"};
  for (int i = 0; i < 4; ++i) {
    FImages[i] = new QLabel(this);
    FImages[i]->setObjectName(QLatin1String(names[i]));
    FImages[i]->resize(kArrowSize, kArrowSize);
    FImages[i]->setPixmap(ArrowPicture(static_cast<TAnimationDirection>(i)));
    FShapes[i] = ArrowShape(FImages[i]->pixmap());
  }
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
  QList<QWidget *> parts{FBand, FLabel1};
  for (QLabel *image : FImages)
    parts << image;
  for (QWidget *part : parts) {
    part->installEventFilter(this);
    part->setCursor(Qt::PointingHandCursor);
  }
  for (QLabel *image : FImages)
    image->hide();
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
  FBandHeight = std::max(23, textHeight + 4);
  FBand->setGeometry(0, kBandTop, ClientWidth, FBandHeight);
  FLabel1->setGeometry(0, 0, ClientWidth, FBandHeight);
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

QSize TFormIntroArrows::SideSize() const {
  return {ClientWidth, FDefaultHeight - 23 + FBandHeight};
}

void TFormIntroArrows::ShowArrow(TAnimationDirection Direction) {
  FShownDirection = Direction;
  const int height = SideSize().height() + (Vertical(Direction) ? kSwing : 0);
  setFixedHeight(height);
  // Beside the control the arrow stands at the top, the band below it; an
  // arrow below the control likewise, with room to swing above it; an arrow
  // above the control stands at the bottom, the band at the top.
  FBand->move(0, Direction == adTopToBottom   ? 0
                 : Direction == adBottomToTop ? kSwing + kBandTop
                                              : kBandTop);
  FImages[int(adLeftToRight)]->move(ClientWidth - kArrowSize, 0);
  FImages[int(adRightToLeft)]->move(kSwing, 0);
  FImages[int(adBottomToTop)]->move(FArrowX, kSwing);
  FImages[int(adTopToBottom)]->move(FArrowX, height - kArrowSize);
  FArrow = FImages[int(Direction)];
  for (QLabel *image : FImages)
    image->setVisible(image == FArrow);
  FMotion = TArrowMotion();
  FOffset = 0;
  UpdateMask();
}

void TFormIntroArrows::UpdateMask() {
  QRegion shown(FBand->geometry());
  for (int i = 0; i < 4; ++i)
    if (FArrow == FImages[i])
      shown += FShapes[i].translated(FArrow->pos());
  setMask(shown);
}

QPoint TFormIntroArrows::TipAtRest() const {
  if (!FArrow)
    return {};
  // The tip lies 4 pixels inside the picture's edge, in the middle.
  const int in = 4;
  const int half = kArrowSize / 2;
  QPoint rest = FArrow->pos();
  QPoint tip;
  switch (FShownDirection) {
  case adLeftToRight:
    rest.rx() -= FOffset;
    tip = rest + QPoint(kArrowSize - in, half);
    break;
  case adRightToLeft:
    rest.rx() -= FOffset;
    tip = rest + QPoint(in, half);
    break;
  case adBottomToTop:
    rest.ry() -= FOffset;
    tip = rest + QPoint(half, in);
    break;
  case adTopToBottom:
    rest.ry() -= FOffset;
    tip = rest + QPoint(half, kArrowSize - in);
    break;
  }
  return mapToGlobal(tip);
}

void TFormIntroArrows::StopAnimation() {
  FTimer.stop();
  if (bAnimating)
    close();
}

// The buttons, fields and tabs around the pointed control, the entries of
// its window's menu bar and of its short lists, the window's title bar and
// a menu open over the window, in global coordinates: the arrow keeps them
// free where it can. Trees and other large views may be covered in part.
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
    // The entries of a short list (a window's page list) are read as
    // buttons are: their names stay in view.
    if (auto *list = qobject_cast<QListWidget *>(child)) {
      const QRect shown = list->viewport()->rect();
      for (int i = 0; i < list->count(); ++i) {
        const QRect item = list->visualItemRect(list->item(i)).intersected(shown);
        if (!item.isEmpty() && !list->item(i)->isHidden())
          rects.append(global(list->viewport(), item));
      }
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
  // Along the arrow: away from the control and back beside it, across
  // towards it and back below it.
  if (Vertical(FShownDirection))
    FArrow->move(FArrow->x(), FArrow->y() + move);
  else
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
      IntroArrowPlacement(target, SideSize(), FDirection, available, NeighbourRects());
  move(placement.Window.topLeft());
  // Below or above, the arrow stands under or over the control's middle.
  const int arrowX = std::clamp(target.center().x() - placement.Window.x() - kArrowSize / 2, 0,
                                ClientWidth - kArrowSize);
  const bool across = Vertical(placement.Direction) && arrowX != FArrowX;
  FArrowX = arrowX;
  if (placement.Direction != FShownDirection || across)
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
  for (QLabel *image : FImages)
    image->hide();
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
