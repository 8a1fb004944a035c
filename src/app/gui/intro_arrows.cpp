// The tour's arrow window.
#include "app/gui/intro_arrows.h"

#include "ui/image_lists.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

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

} // namespace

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
    : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("FormIntroArrows"));
  // Only the pictures and the band are seen (compositing desktops).
  setAttribute(Qt::WA_TranslucentBackground);
  setFixedWidth(ClientWidth);
  resize(ClientWidth, ClientHeight);
  FImage1 = new QLabel(this);
  FImage1->setObjectName(QStringLiteral("Image1"));
  FImage1->setGeometry(FDefaultPos[0], 0, 40, 40);
  FImage1->setPixmap(ArrowPicture(false));
  FImage2 = new QLabel(this);
  FImage2->setObjectName(QStringLiteral("Image2"));
  FImage2->setGeometry(FDefaultPos[1], 0, 40, 40);
  FImage2->setPixmap(ArrowPicture(true));
  auto *band = new QWidget(this);
  band->setObjectName(QStringLiteral("Panel2"));
  band->setAutoFillBackground(true);
  QPalette orange = band->palette();
  // 1752319 as stored: RGB(255, 188, 26).
  orange.setColor(QPalette::Window, QColor(255, 188, 26));
  orange.setColor(QPalette::WindowText, Qt::black);
  band->setPalette(orange);
  band->setGeometry(0, 44, ClientWidth, 23);
  FLabel1 = new QLabel(band);
  FLabel1->setObjectName(QStringLiteral("Label1"));
  QFont bold = FLabel1->font();
  bold.setBold(true);
  FLabel1->setFont(bold);
  FLabel1->setAlignment(Qt::AlignCenter);
  FLabel1->setWordWrap(true);
  FLabel1->setGeometry(0, 0, ClientWidth, 23);
  for (QWidget *part : {static_cast<QWidget *>(FImage1), static_cast<QWidget *>(FImage2), band,
                        static_cast<QWidget *>(FLabel1)}) {
    part->installEventFilter(this);
    part->setCursor(Qt::PointingHandCursor);
  }
  FImage1->hide();
  FImage2->hide();
  FTimer.setInterval(TickMs);
  connect(&FTimer, &QTimer::timeout, this, &TFormIntroArrows::TickAnimation);
}

void TFormIntroArrows::StartAnimation(QWidget *Target, QPoint Point, const QString &Hint,
                                      TAnimationDirection Direction) {
  FTarget = Target;
  FPoint = Point;
  FArrow = Direction == TAnimationDirection::adLeftToRight ? FImage1 : FImage2;
  FMotion = TArrowMotion();
  FOffset = 0;
  if (!isVisible()) {
    Reposition(true);
    show();
  }
  FImage1->setVisible(FArrow == FImage1);
  FImage2->setVisible(FArrow == FImage2);
  FImage1->move(FDefaultPos[0], 0);
  FImage2->move(FDefaultPos[1], 0);
  FLabel1->setText(Hint);
  // The band grows with the text's wrapped height.
  const int textHeight =
      QFontMetrics(FLabel1->font())
          .boundingRect(QRect(0, 0, ClientWidth, 1000), Qt::TextWordWrap | Qt::AlignCenter, Hint)
          .height();
  const int bandHeight = std::max(23, textHeight + 4);
  FLabel1->parentWidget()->setGeometry(0, 44, ClientWidth, bandHeight);
  FLabel1->setGeometry(0, 0, ClientWidth, bandHeight);
  setFixedHeight(FDefaultHeight - 23 + bandHeight);
  FTimer.start();
}

void TFormIntroArrows::StopAnimation() {
  FTimer.stop();
  if (bAnimating)
    close();
}

void TFormIntroArrows::TickAnimation() {
  Reposition(false);
  if (!FArrow)
    return;
  const int move = FMotion.Tick();
  FOffset += move;
  FArrow->move(FArrow->x() + move, FArrow->y());
}

void TFormIntroArrows::Reposition(bool Force) {
  if (!Force && !bActiveFormMoved)
    return;
  if (FTarget) {
    const QPoint screen = FTarget->mapToGlobal(FPoint);
    move(screen.x() + width() / 3, screen.y() + 7);
  }
  bActiveFormMoved = false;
}

void TFormIntroArrows::showEvent(QShowEvent *Event) {
  FImage1->move(FDefaultPos[0], 0);
  FImage2->move(FDefaultPos[1], 0);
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
