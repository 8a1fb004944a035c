// The build step that makes the program's pictures: it reads the picture
// table, checks that every fixed picture name (src/ui/picture_names.h) has
// exactly one source, renders each picture with Qt Svg (or, for the filled
// pack, from the Material Icons font) at the sizes its lists need, makes the
// single-colour packs by tinting, and writes the PNG files with a resource
// file listing them. Any fault stops the build with a message naming the
// line or picture: a missing picture must never reach a user as a blank.
// It reads installed Debian packages only and fetches nothing.
#include "ui/picture_names.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

using namespace PictureNames;

// The colour Breeze gives its text class; the colour pack replaces it.
const QString kBreezeTextColour = QStringLiteral("#232629");

// One picture line of the table. Number travels with it so that a fault met while rendering can
// still name the line; Colour and Glyph are empty when the table gives none.
struct TLine {
  int Number = 0;
  QString Group;
  QString Name;
  QString Source;
  QString Colour;
  QString Glyph;
};

// Filled from a "pack" line by position. A recolour pack leaves Colour invalid, because it takes
// the colour of each picture's own line.
struct TPackMethod {
  QString How; // recolour, glyph or tint
  QColor Colour;
  // A rim around every shape, for a pack whose colour would vanish on the
  // light theme's backgrounds; invalid for none.
  QColor Outline;
};

// Main fills this by position, so the order of the members must match the order of the values
// there.
struct TPaths {
  QString Table, Own, Breeze, MaterialFont, MaterialCodes, Out;
};

// Being noreturn, it lets callers go on as if the checked condition held. Pictures written before
// the fault stay on disk, but the resource file, written last, is not renewed.
[[noreturn]] void Fail(const QString &Text) {
  std::fprintf(stderr, "render_pictures: %s\n", qPrintable(Text));
  std::exit(1);
}

QString Str(std::string_view Text) {
  return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

// The blank keeps group and name apart without ambiguity: table fields are split at white space,
// so neither can contain one.
QString Key(const QString &Group, const QString &Name) {
  return Group + QLatin1Char(' ') + Name;
}

// The pictures each table group must name.
QHash<QString, QStringList> RequiredNames() {
  QHash<QString, QStringList> required;
  for (const TPackUseInfo &use : PackUses)
    for (std::string_view name : UseNames(use.Use))
      required[Str(use.Group)] << Str(name);
  // Several lists may share a group and show the same picture at different sizes. A name is
  // therefore added once, and a single table line serves them all.
  for (const TPictureList &list : Lists) {
    QStringList &names = required[Str(list.Group)];
    for (std::string_view name : list.Names)
      if (!names.contains(Str(name)))
        names << Str(name);
  }
  return required;
}

bool IsPackGroup(const QString &Group) {
  for (const TPackUseInfo &use : PackUses)
    if (Str(use.Group) == Group)
      return true;
  return false;
}

// Checks each line as it is read and completeness at the end. On return, Lines holds one entry for
// every required picture and Methods one for every pack folder, which main relies on when it looks
// them up without testing.
void ReadTable(const QString &Path, QHash<QString, TLine> &Lines,
               QHash<QString, TPackMethod> &Methods) {
  QFile file(Path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    Fail(QStringLiteral("cannot read the picture table %1").arg(Path));
  const QHash<QString, QStringList> required = RequiredNames();
  QTextStream in(&file);
  int number = 0;
  while (!in.atEnd()) {
    // Blank and comment lines are counted too, so the number in a message is the one an editor
    // shows.
    ++number;
    const QString text = in.readLine().trimmed();
    // Only a "#" at the start makes a comment; further on it begins a colour such as "#232629".
    if (text.isEmpty() || text.startsWith(QLatin1Char('#')))
      continue;
    const QStringList fields = text.split(QRegularExpression(QStringLiteral("\\s+")));
    const QString where = QStringLiteral("%1:%2").arg(Path).arg(number);
    if (fields.first() == QLatin1String("pack")) {
      if (fields.size() < 3)
        Fail(where + QStringLiteral(": a pack line needs a folder and a method"));
      TPackMethod method{fields[2], QColor(), QColor()};
      if (method.How != QLatin1String("recolour")) {
        if (fields.size() < 4 || !QColor::isValidColorName(fields[3]))
          Fail(where + QStringLiteral(": the method %1 needs a colour").arg(method.How));
        method.Colour = QColor::fromString(fields[3]);
      }
      // The outline is found by position alone. A recolour pack that wants one must still put
      // something in the fourth field, though that field is not read for it.
      if (fields.size() >= 5) {
        if (!QColor::isValidColorName(fields[4]))
          Fail(where + QStringLiteral(": %1 is no outline colour").arg(fields[4]));
        method.Outline = QColor::fromString(fields[4]);
      }
      if (method.How != QLatin1String("recolour") && method.How != QLatin1String("glyph") &&
          method.How != QLatin1String("tint"))
        Fail(where + QStringLiteral(": unknown method %1").arg(method.How));
      Methods.insert(fields[1], method);
      continue;
    }
    if (fields.size() < 3)
      Fail(where + QStringLiteral(": a picture line needs a group, a name and a source"));
    TLine line{number, fields[0], fields[1], fields[2], fields.value(3), fields.value(4)};
    // "-" holds the place of the colour so that a glyph can follow. It must be cleared before the
    // checks below: it would pass the pack check as a given colour and then fail as an invalid
    // one.
    if (line.Colour == QLatin1String("-"))
      line.Colour.clear();
    // Refuses misspelt or outdated names. With the duplicate check below and the pass after the
    // loop, this gives exactly one line per required picture.
    if (!required.contains(line.Group) || !required[line.Group].contains(line.Name))
      Fail(where +
           QStringLiteral(": no picture \"%1\" in the group %2").arg(line.Name, line.Group));
    if (Lines.contains(Key(line.Group, line.Name)))
      Fail(where + QStringLiteral(": \"%1\" of %2 is given twice").arg(line.Name, line.Group));
    // One line serves all packs, whatever their method: recolour needs the colour, glyph needs the
    // glyph name.
    if (IsPackGroup(line.Group) && (line.Colour.isEmpty() || line.Glyph.isEmpty()))
      Fail(where + QStringLiteral(": a pack picture needs a colour and a glyph"));
    if (!line.Colour.isEmpty() && !QColor::isValidColorName(line.Colour))
      Fail(where + QStringLiteral(": %1 is no colour").arg(line.Colour));
    Lines.insert(Key(line.Group, line.Name), line);
  }
  // The order of a QHash is unspecified, so with several pictures missing, which one is reported
  // first may differ between runs.
  for (auto it = required.cbegin(); it != required.cend(); ++it)
    for (const QString &name : it.value())
      if (!Lines.contains(Key(it.key(), name)))
        Fail(QStringLiteral("%1: the picture \"%2\" of %3 has no line").arg(Path, name, it.key()));
  for (const TPackPictures &pack : Packs)
    if (!Methods.contains(Str(pack.Folder)))
      Fail(QStringLiteral("%1: no pack line for %2").arg(Path, Str(pack.Folder)));
}

// Turns table lines into images. Svg and Glyph draw a picture from its source; Tint and Outlined
// work on a finished image and need no state, hence static.
class TRenderer {
public:
  explicit TRenderer(const TPaths &Paths) : FPaths(Paths) {
    QFile codes(Paths.MaterialCodes);
    if (!codes.open(QIODevice::ReadOnly | QIODevice::Text))
      Fail(QStringLiteral("cannot read the glyph list %1").arg(Paths.MaterialCodes));
    // Lines of the form: "name": e872,
    const QRegularExpression entry(QStringLiteral("\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]+)"));
    for (const QString &text : QString::fromUtf8(codes.readAll()).split(QLatin1Char('\n'))) {
      // Takes at most one entry from each text line. The sample above stores the key "name" with
      // the hexadecimal value e872, which is 59506.
      const QRegularExpressionMatch match = entry.match(text);
      if (match.hasMatch())
        FCodes.insert(match.captured(1), match.captured(2).toUInt(nullptr, 16));
    }
    if (FCodes.isEmpty())
      Fail(QStringLiteral("no glyphs in %1").arg(Paths.MaterialCodes));
  }

  // Size is the whole image, Target the part that is drawn on; the rest stays transparent. An
  // empty Colour leaves the drawing's own colours.
  QImage Svg(const TLine &Line, const QString &Colour, QSize Size, const QRect &Target) {
    QString path;
    // The prefix is cut off by its length, 7 or 4 characters: "own:a/b" becomes the file a/b.svg
    // below the own folder.
    if (Line.Source.startsWith(QLatin1String("breeze:")))
      path = FPaths.Breeze + QLatin1Char('/') + Line.Source.mid(7) + QStringLiteral(".svg");
    else if (Line.Source.startsWith(QLatin1String("own:")))
      path = FPaths.Own + QLatin1Char('/') + Line.Source.mid(4) + QStringLiteral(".svg");
    else
      Fail(QStringLiteral("line %1: unknown source %2").arg(Line.Number).arg(Line.Source));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
      Fail(QStringLiteral("line %1: %2 is missing (is its package installed?)")
               .arg(Line.Number)
               .arg(path));
    QString svg = QString::fromUtf8(file.readAll());
    // A plain text replacement, so it must come before the SVG is parsed. It changes every place
    // where the text colour is written as this hex value; other colours stay.
    if (!Colour.isEmpty())
      svg.replace(kBreezeTextColour, Colour, Qt::CaseInsensitive);
    QSvgRenderer renderer(svg.toUtf8());
    if (!renderer.isValid())
      Fail(QStringLiteral("line %1: %2 is no SVG Qt can render").arg(Line.Number).arg(path));
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image = Blank(Size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(Target));
    // The return value is built before the local painter is destroyed, so painting has to be ended
    // explicitly first.
    painter.end();
    return image;
  }

  // Uses the line's glyph name only; its source and colour play no part, as the pack's colour is
  // passed in.
  QImage Glyph(const TLine &Line, const QColor &Colour, int Size) {
    const auto code = FCodes.constFind(Line.Glyph);
    if (code == FCodes.cend())
      Fail(QStringLiteral("line %1: no glyph \"%2\" in the Material Icons font")
               .arg(Line.Number)
               .arg(Line.Glyph));
    const QRawFont font(FPaths.MaterialFont, Size);
    if (!font.isValid())
      Fail(QStringLiteral("cannot load the font %1").arg(FPaths.MaterialFont));
    // Kept as a 32-bit character because a code above FFFF would not fit a single QChar.
    const char32_t character = code.value();
    const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUcs4(&character, 1));
    if (glyphs.isEmpty() || glyphs.first() == 0)
      Fail(QStringLiteral("line %1: the font has no glyph for \"%2\"")
               .arg(Line.Number)
               .arg(Line.Glyph));
    // The path lies around a baseline at y = 0, with the shape mostly above it at negative y, so
    // it must be moved down. With size 24, ascent 22 and descent 4, the shift is (24 - 26) / 2 +
    // 22 = 21, which shares the excess of 2 equally between top and bottom.
    QPainterPath path = font.pathForGlyph(glyphs.first());
    // The glyphs are drawn on an em square as wide as the font's size.
    path.translate(0, (Size - font.ascent() - font.descent()) / 2 + font.ascent());
    QImage image = Blank(QSize(Size, Size));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, Colour);
    painter.end();
    return image;
  }

  // Replaces the colour of each pixel and keeps its alpha, so soft edges survive. The conversion
  // matters: in a premultiplied format the colour parts would have to be scaled by alpha first.
  static QImage Tint(const QImage &Image, const QColor &Colour) {
    QImage tinted = Image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tinted.height(); ++y) {
      auto *line = reinterpret_cast<QRgb *>(tinted.scanLine(y));
      for (int x = 0; x < tinted.width(); ++x)
        line[x] = qRgba(Colour.red(), Colour.green(), Colour.blue(), qAlpha(line[x]));
    }
    return tinted;
  }

  // The picture over a rim in Colour: every pixel takes the strongest cover
  // of its neighbours, and the picture is drawn over that.
  static QImage Outlined(const QImage &Image, const QColor &Colour) {
    // Read from this copy and write to another image: in place, a pixel just covered would count
    // as a neighbour of the next and the rim would spread.
    const QImage source = Image.convertToFormat(QImage::Format_ARGB32);
    QImage rim(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) {
        // Example: a transparent pixel with neighbours of alpha 40 and 255 gets 255. The rim is
        // one pixel wide at every size, and a shape touching the image's edge has none on that
        // side.
        int cover = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (source.valid(x + dx, y + dy))
              cover = std::max(cover, qAlpha(source.pixel(x + dx, y + dy)));
        rim.setPixel(x, y, qRgba(Colour.red(), Colour.green(), Colour.blue(), cover));
      }
    QPainter painter(&rim);
    painter.drawImage(0, 0, source);
    painter.end();
    return rim;
  }

  // A new QImage has undefined contents, so the fill is needed before anything is drawn over it.
  static QImage Blank(QSize Size) {
    QImage image(Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
  }

private:
  TPaths FPaths;
  QHash<QString, uint> FCodes;
};

// Write collects the path of each saved picture, and WriteResourceFile lists what has been
// collected, so it must be called after the last Write.
class TOutput {
public:
  explicit TOutput(const QString &Folder) : FFolder(Folder) {}
  // The 11 characters cut off are ":/pictures/". The rest serves both as the place on disk and as
  // the entry in the resource file, whose prefix puts "/pictures" back in front.
  void Write(const std::string &ResourcePath, const QImage &Image) {
    // ":/pictures/<rest>" lies at <out>/<rest>.
    const QString rest = QString::fromStdString(ResourcePath).mid(11);
    const QString file = FFolder + QLatin1Char('/') + rest;
    if (!QDir().mkpath(QFileInfo(file).absolutePath()) || !Image.save(file, "PNG"))
      Fail(QStringLiteral("cannot write %1").arg(file));
    FFiles << rest;
  }
  void WriteResourceFile() {
    // Sorting makes the resource file independent of the order in which the pictures were
    // rendered.
    FFiles.sort();
    // Lies in the output folder itself, because the entries of a resource file are relative to its
    // own place.
    QFile qrc(FFolder + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      Fail(QStringLiteral("cannot write %1").arg(qrc.fileName()));
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (const QString &file : FFiles)
      out << "    <file>" << file << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
  }

private:
  QString FFolder;
  QStringList FFiles;
};

} // namespace

int main(int Argc, char **Argv) {
  // Rendering needs no screen; the font engine still wants a platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(Argc, Argv);
  QCommandLineParser parser;
  const QCommandLineOption table(QStringLiteral("table"), QString(), QStringLiteral("file"));
  const QCommandLineOption own(QStringLiteral("own"), QString(), QStringLiteral("folder"));
  const QCommandLineOption breeze(QStringLiteral("breeze"), QString(), QStringLiteral("folder"));
  const QCommandLineOption font(QStringLiteral("material-font"), QString(), QStringLiteral("file"));
  const QCommandLineOption codes(QStringLiteral("material-codes"), QString(),
                                 QStringLiteral("file"));
  const QCommandLineOption out(QStringLiteral("out"), QString(), QStringLiteral("folder"));
  parser.addOptions({table, own, breeze, font, codes, out});
  parser.process(app);
  const TPaths paths{parser.value(table), parser.value(own),   parser.value(breeze),
                     parser.value(font),  parser.value(codes), parser.value(out)};

  QHash<QString, TLine> lines;
  QHash<QString, TPackMethod> methods;
  // Runs before anything is rendered, so a fault in the table stops the build with no picture
  // written.
  ReadTable(paths.Table, lines, methods);
  TRenderer renderer(paths);
  TOutput output(paths.Out);

  // The packs: each folder of pictures once (the custom pack shows the
  // colour pack's pictures).
  std::set<std::string_view> done;
  for (const TPackPictures &pack : Packs) {
    // The first pack naming a folder renders it, and later packs with the same folder are skipped.
    if (!done.insert(pack.Folder).second)
      continue;
    const TPackMethod &method = methods[Str(pack.Folder)];
    for (const TPackUseInfo &use : PackUses)
      for (std::string_view name : UseNames(use.Use)) {
        const TLine &line = lines[Key(Str(use.Group), Str(name))];
        const QSize size(use.Size, use.Size);
        QImage image;
        // Each method takes its colour from elsewhere: glyph and tint from the pack line, recolour
        // from the picture's line. Tint passes no colour to Svg, since it would be overwritten
        // anyway.
        if (method.How == QLatin1String("glyph"))
          image = renderer.Glyph(line, method.Colour, use.Size);
        else if (method.How == QLatin1String("tint"))
          image = TRenderer::Tint(renderer.Svg(line, QString(), size, QRect(QPoint(), size)),
                                  method.Colour);
        else
          image = renderer.Svg(line, line.Colour, size, QRect(QPoint(), size));
        // Comes after tinting, which would otherwise give the rim the same colour as the picture.
        if (method.Outline.isValid())
          image = TRenderer::Outlined(image, method.Outline);
        output.Write(
            PackPicturePath(pack.Folder, use.Use, PackPictureName(pack.Pack, use.Use, name)),
            image);
      }
  }

  for (const TPictureList &list : Lists)
    for (std::string_view name : list.Names) {
      const TLine &line = lines[Key(Str(list.Group), Str(name))];
      const QSize size(list.Width, list.Height);
      QRect target(QPoint(), size);
      if (list.Badge) {
        // Multiplies before dividing, as 5 / 8 alone is 0 in integers. A 16 by 16 badge gets side
        // 10 and starts at (6, 6), the lower right corner; the rest stays transparent.
        const int side = list.Width * 5 / 8;
        target = QRect(list.Width - side, list.Height - side, side, side);
      }
      output.Write(ListPicturePath(list.Store, name),
                   renderer.Svg(line, line.Colour, size, target));
    }
  // Has to stay last: only now are all pictures saved and listed.
  output.WriteResourceFile();
  return 0;
}
