// The tab bar widget: its construction, its size and layout, what it tells
// accessibility tools, and dragging tabs within the bar or into another bar.
// Painting, the mouse and the scrolling with its animations have files of
// their own. Widgets are double-buffered already, so the bar paints straight
// onto its own surface; animations run from a timer, never from a local event
// loop.
#include "controls/kv_tabs.h"

#include "controls/color_value.h"
#include "controls/control_accessibility.h"
#include "controls/font_style.h"
#include "controls/kv_tabs_tab_paint.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QSet>

const QString TKvTabs::TabDragMimeType = QStringLiteral("application/x-kovra-tab-bar");

namespace {

// The live bars of this process: a dragged tab names its bar by address,
// which is trusted only when it is one of these.
QSet<const TKvTabs *> &LiveBars() {
  static QSet<const TKvTabs *> bars;
  return bars;
}

class TWidgetTextMetrics : public TKvTabsTextMetrics {
public:
  explicit TWidgetTextMetrics(const QWidget *AWidget) : FWidget(AWidget) {}
  int TextWidth(const QString &AText, TKvFontStyles AStyle) const override {
    return QFontMetrics(WithFontStyles(FWidget->font(), AStyle)).horizontalAdvance(AText);
  }
  int LineHeight(TKvFontStyles AStyle) const override {
    return QFontMetrics(WithFontStyles(FWidget->font(), AStyle)).height();
  }

private:
  const QWidget *FWidget;
};

} // namespace

TKvTabs::TKvTabs(QWidget *AParent)
    : QWidget(AParent), FFontMetrics(std::make_unique<TWidgetTextMetrics>(this)) {
  SetMetrics(FFontMetrics.get());
  LiveBars().insert(this);
  setMouseTracking(true);
  setAcceptDrops(true);
  setFocusPolicy(Qt::NoFocus);
  // Every paint fills the whole client area.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(400, 35);
  SetClientSize(400, 35);
  connect(&FAnimationTimer, &QTimer::timeout, this, &TKvTabs::AnimationStep);
}

TKvTabs::~TKvTabs() {
  LiveBars().remove(this);
}

QSize TKvTabs::sizeHint() const {
  return QSize(400, 35);
}

QColor TKvTabs::ToColor(TKvColor AColor) const {
  return ColorToQColor(AColor, palette());
}

void TKvTabs::SyncLayout() {
  SetClientSize(width(), height());
  Relayout();
}

void TKvTabs::MakeVisible(int AIndex) {
  SetClientSize(width(), height());
  TKvTabsLayout::MakeVisible(AIndex);
}

void TKvTabs::ClampScrollPos() {
  SetClientSize(width(), height());
  TKvTabsLayout::ClampScrollPos();
}

void TKvTabs::Repaint() {
  update();
  NotifyAccessibleChanges();
}

QRect TKvTabs::TabBounds(int AIndex) {
  if (AIndex < 0 || AIndex >= TabCount())
    return QRect();
  SyncLayout();
  const TKvRect r = GetTabRect(AIndex, true, false);
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

void TKvTabs::NotifyAccessibleChanges() {
  if (!AccessibleNotificationsWanted())
    return;
  QStringList captions;
  for (int i = 0; i < TabCount(); ++i)
    captions << TabCaptionText(i) + (FTabs[i].TabVisible ? QString() : QStringLiteral("\n"));
  if (captions.size() != FAccessibleCaptions.size()) {
    NotifyAccessible(this, QAccessible::ObjectReorder);
  } else {
    for (int i = 0; i < captions.size(); ++i)
      if (captions[i] != FAccessibleCaptions[i])
        NotifyAccessible(this, QAccessible::NameChanged, i);
  }
  FAccessibleCaptions = captions;
  if (FTabIndex != FAccessibleIndex && FTabIndex >= 0 && FTabIndex < TabCount()) {
    FAccessibleIndex = FTabIndex;
    NotifyAccessible(this, QAccessible::Selection, FTabIndex);
  }
}

void TKvTabs::SetControlHeight(int AHeight) {
  if (AHeight == height())
    return;
  // Not from inside a paint: the new height is applied once the paint is over.
  QPointer<TKvTabs> self(this);
  QTimer::singleShot(0, this, [self, AHeight] {
    if (self)
      self->resize(self->width(), AHeight);
  });
}

void TKvTabs::resizeEvent(QResizeEvent *AEvent) {
  QWidget::resizeEvent(AEvent);
  SetClientSize(width(), height());
  update();
}

// ---- Dragging ----

QMimeData *TKvTabs::CreateDragData() const {
  auto *data = new QMimeData;
  data->setData(TabDragMimeType, QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
                                     QByteArray::number(quintptr(this)));
  return data;
}

void TKvTabs::StartTabDrag() {
  auto *drag = new QDrag(this);
  drag->setMimeData(CreateDragData());
  FDragActive = true;
  // The drag starts only past the threshold, so the tab drag is in progress.
  FMouseDragBegins = true;
  update();
  QPointer<TKvTabs> self(this);
  drag->exec(Qt::MoveAction);
  if (!self)
    return;
  // The release ended the drag and never reaches the bar.
  FDragActive = false;
  FMouseDragBegins = false;
  FDragPointerInside = false;
  FMouseDown = false;
  FMouseDownMiddleButton = false;
  FMouseDownRightBtn = false;
  FMouseDownDbl = false;
  unsetCursor();
  update();
}

void TKvTabs::EndDragWithoutDrop() {
  if (FDragActive)
    QDrag::cancel();
}

TKvTabs *TKvTabs::DragSource(const QMimeData *AData) const {
  if (AData == nullptr || !AData->hasFormat(TabDragMimeType))
    return nullptr;
  const QList<QByteArray> parts = AData->data(TabDragMimeType).split(' ');
  if (parts.size() != 2 || parts[0].toLongLong() != QCoreApplication::applicationPid())
    return nullptr;
  bool ok = false;
  const quintptr address = parts[1].toULongLong(&ok);
  if (!ok)
    return nullptr;
  for (const TKvTabs *bar : LiveBars())
    if (quintptr(bar) == address)
      return const_cast<TKvTabs *>(bar);
  return nullptr;
}

bool TKvTabs::AcceptsTabDrop() const {
  return OptMouseDragEnabled() && OptMouseDragOutEnabled;
}

void TKvTabs::dragEnterEvent(QDragEnterEvent *AEvent) {
  if (DragSource(AEvent->mimeData()) != nullptr && AcceptsTabDrop()) {
    FDragPointerInside = true;
    AEvent->acceptProposedAction();
  } else {
    AEvent->ignore();
  }
}

void TKvTabs::dragMoveEvent(QDragMoveEvent *AEvent) {
  const QPoint pos = AEvent->position().toPoint();
  if (!FMouseDragBegins && FDragActive) {
    const QPoint d = pos - FMouseDownPnt;
    const int threshold = QApplication::startDragDistance();
    FMouseDragBegins = std::abs(d.x()) >= threshold || std::abs(d.y()) >= threshold;
  }
  TKvTabs *source = DragSource(AEvent->mimeData());
  if (source == nullptr || !AcceptsTabDrop()) {
    AEvent->ignore();
    return;
  }
  FDragPointerInside = true;
  SyncLayout();
  FMousePos = pos;
  FTabIndexDrop = GetTabAt(pos.x(), pos.y());
  update();
  // Fixed tabs neither move nor take a moved tab: the cursor says so.
  bool allowed = true;
  if (source == this && OptTabFirstXFixed > 0) {
    const int to = FTabIndexDrop >= 0 ? FTabIndexDrop : int(FTabs.size()) - 1;
    allowed = to >= OptTabFirstXFixed && FTabIndex >= OptTabFirstXFixed;
  } else if (source != this) {
    allowed = source->TabIndex() >= source->OptTabFirstXFixed;
  }
  if (allowed)
    AEvent->acceptProposedAction();
  else
    AEvent->ignore();
}

void TKvTabs::dragLeaveEvent(QDragLeaveEvent *AEvent) {
  QWidget::dragLeaveEvent(AEvent);
  FDragPointerInside = false;
  update();
}

void TKvTabs::dropEvent(QDropEvent *AEvent) {
  TKvTabs *source = DragSource(AEvent->mimeData());
  FDragPointerInside = false;
  if (source == nullptr || !AcceptsTabDrop()) {
    AEvent->ignore();
    return;
  }
  const QPoint pos = AEvent->position().toPoint();
  SyncLayout();
  FTabIndexDrop = GetTabAt(pos.x(), pos.y());
  AEvent->acceptProposedAction();
  if (source == this)
    MoveTabWithin();
  else
    MoveTabFrom(source, pos);
  FMouseDragBegins = false;
  update();
}

void TKvTabs::MoveTabWithin() {
  // A drop on empty room or on the plus tab moves the tab to the last place.
  int to = FTabIndexDrop;
  if (to < 0 || to >= FTabs.size())
    to = int(FTabs.size()) - 1;
  if (to < OptTabFirstXFixed)
    return;
  const int from = FTabIndex;
  if (from < OptTabFirstXFixed || from >= FTabs.size() || from == to)
    return;
  MoveTab(from, to, true);
}

void TKvTabs::MoveTabFrom(TKvTabs *ASource, const QPoint &APos) {
  if (!OptMouseDragEnabled())
    return;
  const int from = ASource->TabIndex();
  const TKvTabData *tab = ASource->GetTabData(from);
  // A fixed tab stays where it is, in its own bar.
  if (tab == nullptr || from < ASource->OptTabFirstXFixed)
    return;
  const TKvTabData copy = *tab;
  int i = GetTabAt(APos.x(), APos.y());
  i = AddTab(i, copy.TabCaption, copy.TabSubTitle, true, copy.TabType, copy.TabImageIndex,
             copy.TabColor, copy.TabVisible, copy.TabPopupMenu, copy.TabFontStyle, copy.TabHint,
             copy.TabObject);
  if (auto *widget = qobject_cast<QWidget *>(copy.TabObject);
      widget != nullptr && widget->parentWidget() == ASource->parentWidget() &&
      parentWidget() != nullptr) {
    const bool shown = !widget->isHidden();
    widget->setParent(parentWidget());
    widget->setVisible(shown);
  }
  ASource->DeleteTab(from, false, false, aocDefault);
  SetTabIndex(i);
}
