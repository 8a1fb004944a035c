// The stand-in pictures are drawn once per name and size and kept.
#include "app/gui/profile_list_look.h"

#include "controls/color_value.h"
#include "store/option_records.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

// Supplies the row colours and the column 0 pictures of the profile list. ProfileListImage asks
// the installed provider first and otherwise falls back to DrawnImage, which picks a switch, a
// star or a state dot by name; those drawings stay in a hash until the program ends.
// ProfileStateImage turns a state into its name and takes the same path, so DrawnImage has to turn
// the name back into a state. The row colours come from one table, filled anew at each call for
// the theme then in force.
QColor C(TColor Value) {
  return ColorToQColor(Value);
}

QPixmap Canvas(int Pixels) {
  QPixmap pixmap(Pixels, Pixels);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

QIcon Switch(bool On, int Pixels) {
  QPixmap pixmap = Canvas(Pixels);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // At 20 pixels the track is 12 high, from y 4 to 16, and the knob is 9 wide with 1.5 of track
  // beside it. Its left edge is then at 9 when on (19.5 - 9 - 1.5) and at 2 when off.
  const qreal h = Pixels * 0.6;
  const QRectF track(0.5, (Pixels - h) / 2, Pixels - 1.0, h);
  p.setPen(Qt::NoPen);
  p.setBrush(On ? QColor(52, 168, 83) : QColor(170, 170, 170));
  p.drawRoundedRect(track, h / 2, h / 2);
  p.setBrush(Qt::white);
  const qreal d = h - 3;
  p.drawEllipse(QRectF(On ? track.right() - d - 1.5 : track.left() + 1.5, track.top() + 1.5, d, d));
  return QIcon(pixmap);
}

QIcon Star(bool On, int Pixels) {
  QPixmap pixmap = Canvas(Pixels);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath star;
  const QPointF centre(Pixels / 2.0, Pixels / 2.0 + 0.5);
  const qreal outer = Pixels / 2.0 - 0.5, inner = outer * 0.45;
  for (int i = 0; i < 10; ++i) {
    // Point 0 is the top tip, since y grows downwards and -90 degrees points up. Each step turns
    // 36 degrees; even points lie on the outer radius and odd ones on the inner, which gives five
    // tips.
    const qreal angle = -M_PI / 2 + i * M_PI / 5;
    const qreal r = i % 2 == 0 ? outer : inner;
    const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
    if (i == 0)
      star.moveTo(point);
    else
      star.lineTo(point);
  }
  star.closeSubpath();
  p.setPen(QPen(On ? QColor(214, 160, 0) : QColor(150, 150, 150), 1));
  p.setBrush(On ? QColor(255, 196, 0) : Qt::transparent);
  p.drawPath(star);
  return QIcon(pixmap);
}

QColor StateColour(TProfileNodeState State) {
  switch (State) {
  case psActive:
    return QColor(52, 168, 83);
  case psError:
    return QColor(217, 48, 37);
  case psInactive:
    return QColor(150, 150, 150);
  case psPathInvalid:
    return QColor(242, 133, 0);
  case psPaused:
    return QColor(66, 133, 244);
  case psPreparing:
    return QColor(251, 188, 4);
  case psRunning:
    return QColor(15, 157, 88);
  case psScheduled:
    return QColor(100, 149, 237);
  case psStopped:
    return QColor(165, 14, 14);
  case psWaiting:
    return QColor(120, 190, 230);
  default:
    return QColor();
  }
}

QIcon StateDot(TProfileNodeState State, int Pixels) {
  const QColor colour = StateColour(State);
  // A state without a colour of its own has no dot: the null icon paints nothing.
  if (!colour.isValid())
    return QIcon();
  QPixmap pixmap = Canvas(Pixels);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(130), 1));
  p.setBrush(colour);
  const qreal m = Pixels * 0.15;
  p.drawEllipse(QRectF(m, m, Pixels - 2 * m, Pixels - 2 * m));
  return QIcon(pixmap);
}

QIcon DrawnImage(const QString &Name, int Pixels) {
  if (Name == QLatin1String("ptsActivated") || Name == QLatin1String("ptsDeactivated"))
    return Switch(Name == QLatin1String("ptsActivated"), Pixels);
  if (Name == QLatin1String("pfsFavoriteActive") || Name == QLatin1String("pfsFavoriteInactive"))
    return Star(Name == QLatin1String("pfsFavoriteActive"), Pixels);
  // Any other name is read as a state; one that names no state becomes psUnknown, which ends as a
  // null icon.
  return StateDot(NameToEnum<TProfileNodeState>(Name, psUnknown), Pixels);
}

} // namespace

TProfileListColours ProfileListThemeColours(bool Dark) {
  TProfileListColours c;
  c.Running = C(0xCEFFCE);
  c.Error = C(0xCECEFF);
  c.Waiting = C(0xCEFFFF);
  c.Queued = C(0xFFCECE);
  // Dark decides only this colour and AlternateRow; the others are the same in both themes.
  c.Inactive = C(Dark ? 0x868686 : 0xE2E2E2);
  c.InactiveText = C(0x000000);
  c.SubTitleActive = C(0x808080);
  c.SubTitleInactive = C(0x484848);
  c.AlternateRow = C(Dark ? 0x343434 : 0xE1F3FF);
  c.ProgressOutline = QColor(226, 194, 95);
  c.ProgressFill = QColor(246, 224, 123);
  return c;
}

TProfileListColours ProfileListColours() {
  return ProfileListThemeColours(ThemeOptions.FDarkTheme);
}

TProfileListImageProvider &ProfileListImageProvider() {
  static TProfileListImageProvider provider;
  return provider;
}

QIcon ProfileListImage(const QString &Name, int Pixels) {
  if (const TProfileListImageProvider &provider = ProfileListImageProvider()) {
    // A provider may answer with a null icon for a name it lacks. Its icons are not kept here, so
    // a newly installed provider counts from the next call.
    const QIcon icon = provider(Name, Pixels);
    if (!icon.isNull())
      return icon;
  }
  static QHash<QString, QIcon> drawn;
  // The size belongs to the key ("ptsActivated@16"), as each size is drawn for itself.
  const QString key = Name + QLatin1Char('@') + QString::number(Pixels);
  auto it = drawn.find(key);
  if (it == drawn.end())
    it = drawn.insert(key, DrawnImage(Name, Pixels));
  return it.value();
}

QIcon ProfileStateImage(TProfileNodeState State, int Pixels) {
  return ProfileListImage(EnumToName(State), Pixels);
}
