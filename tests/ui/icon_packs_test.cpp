// The image lists and the seven icon packs: every fixed picture exists at
// its size in every pack, switching packs changes the pictures of the main
// window's named controls, the custom folder replaces exactly the named
// picture and only in the custom pack, the pack descriptions (the custom
// pack's "iconpack-info.txt" among them), and grey disabled pictures.
#include "ui/icon_packs.h"

#include "language/icon_pack_strings.h"
#include "shared/hook_record.h"
#include "shared/startup_state.h"
#include "support/temp_tree.h"
#include "ui/colour_contrast.h"
#include "ui/form_placement.h"
#include "ui/image_lists.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace PictureNames;

// The length goes along because a string_view need not end in a null byte.
QString Str(std::string_view Text) {
  return QString::fromUtf8(Text.data(), qsizetype(Text.size()));
}

// Brings each picture to one size and one pixel format, since QImage's comparison takes images of
// different formats as unequal even where they look the same. ARGB32 also keeps colour and alpha
// apart, so a test can read a half-transparent pixel's colour as it was meant.
QImage Image(const QIcon &Icon, QIcon::Mode Mode = QIcon::Normal) {
  return Icon.pixmap(16, 16, Mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A stand-in for the main window with some of its named controls.
class FakeMainWindow : public QWidget {
public:
  // The controls are found by object name alone, so the names here are what ties them to the
  // packs' pictures. As children of the window they are reachable through findChild and are
  // deleted with it.
  FakeMainWindow() {
    for (const char *name : {"DeleteProfile1", "DeleteProfile4", "NewProfile1", "ShowConsole1"}) {
      auto *action = new QAction(this);
      action->setObjectName(QLatin1String(name));
    }
    for (const char *name : {"Image2", "Image1"}) {
      auto *button = new QToolButton(this);
      button->setObjectName(QLatin1String(name));
    }
    // Comes last, so the window is made known only once its controls exist under their names.
    SetProgramMainWindow(this);
  }
  // Takes the pointer back before QWidget's destructor deletes the controls. The fixture's
  // TearDown switches packs after a test's local window is gone, and must not find a dead window
  // there.
  ~FakeMainWindow() override { SetProgramMainWindow(nullptr); }
  // Looks among the actions first and then among the buttons. Name must be one the constructor
  // handed out: the button lookup is used without a null check.
  QImage Of(const char *Name) const {
    if (auto *action = findChild<QAction *>(QLatin1String(Name)))
      return Image(action->icon());
    return Image(findChild<QToolButton *>(QLatin1String(Name))->icon());
  }
};

// Gives each test its own folder tree as program folder, with the settings folder inside it, so
// custom pictures written by one test are not there for the next.
class IconPacksTest : public ::testing::Test {
protected:
  void SetUp() override {
    StartUpState().ProgramFolder = tree_.root() + "/";
    StartUpState().SettingsFolder = tree_.root() + "/settings/";
  }
  // The pack in force has nothing to read it back by: the test leaves the
  // first one, the program's default, behind.
  void TearDown() override { SetIconPack(1); }
  // A picture of the pack in the program folder, or with Base "settings/"
  // in the settings folder.
  void CustomFile(const QString &Relative, QColor Colour, QSize Size = QSize(16, 16),
                  const QString &Base = QString()) {
    QImage image(Size, QImage::Format_ARGB32);
    image.fill(Colour);
    // Saving an image creates no folders, so the folder has to be there first. The section drops
    // the last part of the path: "Main/trash.png" with Base "settings/" gives
    // "settings/custom-icons/Main".
    tree_.folder(Base + "custom-icons/" + Relative.section('/', 0, -2));
    // A failed assertion leaves only this helper; the calling test is marked as failed but runs
    // on.
    ASSERT_TRUE(image.save(tree_.path(Base + "custom-icons/" + Relative), "PNG"));
  }

  TempTree tree_;
  // Takes its copy while the fixture is constructed, before SetUp changes the folders. Declared
  // after the tree, it is destroyed before it.
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
};

TEST_F(IconPacksTest, EveryPackHoldsEveryPictureAtItsSize) {
  for (int pack = FirstPack; pack <= LastPack; ++pack)
    for (const TPackUseInfo &use : PackUses) {
      TImageCollection *collection = TDataModulIconPacks::Instance().Collection(pack, use.Use);
      ASSERT_NE(collection, nullptr);
      // Counts only the pictures this pack has, and so is also the index the next one must have: a
      // picture the pack lacks leaves no gap.
      int count = 0;
      for (std::string_view name : UseNames(use.Use)) {
        if (!PackHasPicture(pack, use.Use, name)) {
          EXPECT_EQ(collection->IndexOf(Str(name)), -1);
          continue;
        }
        // A pack can keep a picture under a name of its own, as pack 2's tray collection below
        // holds "pin_in_circle" and no "pin".
        const QString own = Str(PackPictureName(pack, use.Use, name));
        const QPixmap picture = collection->Picture(own);
        EXPECT_FALSE(picture.isNull()) << pack << " " << own.toStdString();
        EXPECT_EQ(picture.size(), QSize(use.Size, use.Size)) << own.toStdString();
        EXPECT_EQ(collection->IndexOf(own), count) << "the pictures keep their order";
        EXPECT_FALSE(collection->Picture(own + "_Disabled").isNull()) << own.toStdString();
        ++count;
      }
      // Each picture has one disabled copy. With the normal ones at 0 to count - 1, the copies
      // fill the rest: three pictures take 0 to 2, their copies 3 to 5.
      EXPECT_EQ(collection->Count(), 2 * count);
    }
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(2, puTray)->IndexOf("pin_in_circle"), 1);
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(2, puTray)->IndexOf("pin"), -1);
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(7, puWizard)->Count(), 2 * 9);
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(3, puMain)->Name(), "ImagesVanuBlue");
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(1, puOptions)->Name(),
            "ImagesProgramOptions");
  // 0 and 8 lie just outside the packs 1 to 7; the answer is a null pointer, which callers have to
  // expect.
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(0, puMain), nullptr);
  EXPECT_EQ(TDataModulIconPacks::Instance().Collection(8, puMain), nullptr);
}

TEST_F(IconPacksTest, SwitchingPacksChangesThePicturesOfTheNamedControls) {
  FakeMainWindow window;
  // The controls are new and still without icons, so this call has to fill them even when pack 1
  // is already in force from an earlier test's TearDown.
  SetIconPack(1);
  const QImage colour = window.Of("DeleteProfile1");
  // Two null images compare equal; without this check the comparisons below could pass with no
  // picture at all.
  ASSERT_FALSE(colour.isNull());
  EXPECT_EQ(colour, Image(TDataModulIconPacks::Instance().Collection(1, puMain)->Icon("trash")));
  EXPECT_EQ(window.Of("DeleteProfile4"), colour);
  EXPECT_EQ(window.Of("Image2"), colour) << "the side bar shows the same picture";
  EXPECT_NE(window.Of("NewProfile1"), colour);

  SetIconPack(3);
  const QImage blue = window.Of("DeleteProfile1");
  EXPECT_NE(blue, colour);
  EXPECT_EQ(blue, Image(TDataModulIconPacks::Instance().Collection(3, puMain)->Icon("trash")));
  // The selection holds one collection for each use, and all four must move to the new pack
  // together.
  EXPECT_EQ(IconPackSelection().Main->Name(), "ImagesVanuBlue");
  EXPECT_EQ(IconPackSelection().Options->Name(), "ImagesProgramOptionsVanuBlue");
  EXPECT_EQ(IconPackSelection().Wizard->Name(), "ImagesProfileSettingsVanuBlue");
  EXPECT_EQ(IconPackSelection().Tray->Name(), "ImagesTrayVanuBlue");

  // Out of range: nothing changes.
  for (const int pack : {0, 8, -1}) {
    // Pack 3 is in force here, not the default, so a silent fall-back to pack 1 would show up as a
    // change.
    SetIconPack(pack);
    EXPECT_EQ(IconPackSelection().Main->Name(), "ImagesVanuBlue");
    EXPECT_EQ(window.Of("DeleteProfile1"), blue);
  }
  SetIconPack(6);
  EXPECT_NE(window.Of("ShowConsole1"), blue);
}

TEST_F(IconPacksTest, TheWhitePackShowsOnTheLightAndTheDarkTheme) {
  // Every picture of the white pack, laid on the light theme's white and on
  // the dark theme's label grey, has parts that stand out from it.
  for (const TPackUseInfo &use : PackUses) {
    TImageCollection *collection = TDataModulIconPacks::Instance().Collection(6, use.Use);
    ASSERT_NE(collection, nullptr);
    for (std::string_view name : UseNames(use.Use)) {
      if (!PackHasPicture(6, use.Use, name))
        continue;
      const QString own = Str(PackPictureName(6, use.Use, name));
      for (const QColor &background : {QColor(Qt::white), QColor(0x33, 0x33, 0x33)}) {
        // The target has no alpha channel: the painter blends the picture into the background, and
        // each pixel read later is the colour a user would see.
        QImage laid(use.Size, use.Size, QImage::Format_RGB32);
        laid.fill(background);
        QPainter painter(&laid);
        painter.drawPixmap(0, 0, collection->Picture(own));
        painter.end();
        // 1 is the ratio of a colour with itself, the lowest there is. A picture that is fully
        // transparent, or purely white on the white background, never gets above it.
        double strongest = 1;
        for (int y = 0; y < laid.height(); ++y)
          for (int x = 0; x < laid.width(); ++x)
            strongest =
                std::max(strongest, ContrastRatio(QColor::fromRgb(laid.pixel(x, y)), background));
        // One pixel with enough contrast satisfies this; it asks for a visible part such as an
        // outline, not for a picture readable throughout.
        EXPECT_GE(strongest, ReadableContrast)
            << own.toStdString() << " at " << use.Size << " on " << background.name().toStdString();
      }
    }
  }
}

TEST_F(IconPacksTest, TheCustomFolderReplacesTheNamedPictureOnlyInTheCustomPack) {
  // The files are written before any pack is set. Pack 1 is therefore looked at with the red
  // pictures already in the folder, which shows that it ignores them.
  CustomFile("Main/trash.png", Qt::red);
  CustomFile("profile-settings/volume-shadow-copy.png", Qt::red, QSize(32, 32));
  CustomFile("profile-settings/source.png", Qt::red, QSize(32, 32));
  CustomFile("Main/no_such_picture.png", Qt::red);
  FakeMainWindow window;
  SetIconPack(1);
  const QImage colourTrash = window.Of("DeleteProfile1");
  const QImage colourNew = window.Of("NewProfile1");
  EXPECT_NE(colourTrash.pixelColor(8, 8), QColor(Qt::red));
  EXPECT_FALSE(CustomIconPackActive);

  SetIconPack(7);
  EXPECT_TRUE(CustomIconPackActive);
  // The file is one flat colour, so the pixel in the middle of the 16 by 16 picture tells whether
  // it was taken.
  EXPECT_EQ(window.Of("DeleteProfile1").pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(window.Of("Image2").pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(window.Of("NewProfile1"), colourNew) << "only the named picture is replaced";
  // The total stays at 34 pictures and their disabled copies: a file whose name the collection
  // does not know adds nothing.
  EXPECT_EQ(IconPackSelection().Main->Count(), 2 * 34);
  EXPECT_EQ(IconPackSelection().Main->Picture("trash_Disabled").toImage().pixelColor(8, 8),
            QColor(85, 85, 85, 225))
      << "the disabled copy follows the custom picture";

  // The wizard's pages take their files when the wizard applies them; the
  // custom wizard collection has no snapshot page, so its file is ignored.
  TImageCollectionUtils::ApplyProfileSettingsPageIcons();
  TImageCollection *wizard = IconPackSelection().Wizard;
  EXPECT_EQ(wizard->Picture("source").toImage().pixelColor(16, 16), QColor(Qt::red));
  EXPECT_EQ(wizard->IndexOf("volume-shadow-copy"), -1);
  // The file exists, but a custom picture can only take the place of one the collection already
  // has; otherwise the call reports false and the count below stays the same.
  EXPECT_FALSE(ApplyCustomIcon(*wizard, "profile-settings", "volume-shadow-copy"));
  EXPECT_EQ(wizard->Count(), 2 * 9);

  // Any other pack keeps its own pictures, whatever the folder holds.
  SetIconPack(1);
  EXPECT_FALSE(CustomIconPackActive);
  // The red picture went into the custom pack's own collection, so pack 1 still has its first
  // picture after the switch back.
  EXPECT_EQ(window.Of("DeleteProfile1"), colourTrash);
  // Both the file and the picture exist here, so the refusal comes from the custom pack not being
  // in force.
  EXPECT_FALSE(
      ApplyCustomIcon(*TDataModulIconPacks::Instance().Collection(1, puMain), "Main", "trash"));
}

// A user of an installed program cannot write its program folder: the
// pack's pictures and description are looked for in the settings folder
// first, then beside the program.
TEST_F(IconPacksTest, TheSettingsFolderComesBeforeTheProgramFolder) {
  EXPECT_EQ(CustomIconPackFolders(), (QStringList{tree_.root() + "/settings/custom-icons/",
                                                  tree_.root() + "/custom-icons/"}));
  // The folders are searched for each picture separately. "trash" is in both and the settings
  // folder's blue one wins; "sum" is only there, and "console" only beside the program, and both
  // are still found.
  CustomFile("Main/trash.png", Qt::red);
  CustomFile("Main/trash.png", Qt::blue, QSize(16, 16), "settings/");
  CustomFile("Main/sum.png", Qt::green, QSize(16, 16), "settings/");
  CustomFile("Main/console.png", Qt::yellow);
  tree_.file("custom-icons/iconpack-info.txt", "Shared\nAll\nAdmin\nhttps://a.example\n2024-01\n");
  FakeMainWindow window;
  SetIconPack(7);
  EXPECT_EQ(window.Of("DeleteProfile1").pixelColor(8, 8), QColor(Qt::blue));
  EXPECT_EQ(window.Of("NewProfile1").pixelColor(8, 8), QColor(Qt::green));
  EXPECT_EQ(window.Of("ShowConsole1").pixelColor(8, 8), QColor(Qt::yellow));
  // Nothing here loaded the description explicitly: setting the custom pack does that too.
  EXPECT_EQ(ImageListIconPackInfo.Title, "Shared");
  tree_.file("settings/custom-icons/iconpack-info.txt",
             "Mine\nMy pictures\nMe\nhttps://example.org\n2024-02\n");
  // The settings folder's description was written after the pack was set, so it has to be read
  // again.
  LoadIconPackInfo(7);
  EXPECT_EQ(ImageListIconPackInfo.Title, "Mine");
}

TEST_F(IconPacksTest, PackDescriptions) {
  LoadIconPackInfo(1);
  EXPECT_EQ(ImageListIconPackInfo.Title, IconPackTitles()->tiltColor);
  EXPECT_EQ(ImageListIconPackInfo.Description, IconPackDescriptions()->tiltColor);
  EXPECT_EQ(ImageListIconPackInfo.Updated, "2020-06");
  EXPECT_EQ(ImageListIconPackInfo.Copyright, "Copyright " + ImageListIconPackInfo.Creator);
  LoadIconPackInfo(6);
  EXPECT_EQ(ImageListIconPackInfo.Title, IconPackTitles()->tiltVanuWhite);
  EXPECT_EQ(ImageListIconPackInfo.Updated, "2021-02");
  LoadIconPackInfo(2);
  EXPECT_EQ(ImageListIconPackInfo.Title, IconPackTitles()->tiltMaterialFilled);
  EXPECT_EQ(ImageListIconPackInfo.Updated, "2020-06");
  // Pack 2 was loaded just before, so there is a description that must survive. An unknown pack
  // number keeps the old fields, unlike the custom pack with an unusable file, which empties them.
  LoadIconPackInfo(9);
  EXPECT_EQ(ImageListIconPackInfo.Title, IconPackTitles()->tiltMaterialFilled)
      << "another value changes nothing";

  // The description needs exactly five lines: title, description, creator, URL and date. A final
  // line break does not start a sixth line, but an empty line in between counts as one.
  const struct {
    const char *Case;
    QByteArray Text;
    bool Read;
  } files[] = {
      {"five lines", "Mine\r\nMy pictures\r\nMe\r\nhttps://example.org\r\n2024-01", true},
      {"five lines and a final line break", "Mine\nMy pictures\nMe\nhttps://example.org\n2024-01\n",
       true},
      {"six lines, one of them empty", "Mine\nMy pictures\n\nMe\nhttps://example.org\n2024-01\n",
       false},
      {"four lines", "Mine\nMy pictures\nMe\n2024-01\n", false},
  };
  for (const auto &file : files) {
    SCOPED_TRACE(file.Case);
    tree_.file("custom-icons/iconpack-info.txt", file.Text);
    LoadIconPackInfo(7);
    if (file.Read) {
      EXPECT_EQ(ImageListIconPackInfo.Title, "Mine");
      EXPECT_EQ(ImageListIconPackInfo.Description, "My pictures");
      EXPECT_EQ(ImageListIconPackInfo.Creator, "Me");
      EXPECT_EQ(ImageListIconPackInfo.URL, "https://example.org");
      EXPECT_EQ(ImageListIconPackInfo.Updated, "2024-01");
      EXPECT_EQ(ImageListIconPackInfo.Copyright, "Copyright Me");
    } else {
      // The case before the six-line one filled all these fields, so finding them empty shows that
      // a rejected file clears the old description and does not leave it standing.
      for (const QString *field :
           {&ImageListIconPackInfo.Title, &ImageListIconPackInfo.Description,
            &ImageListIconPackInfo.Creator, &ImageListIconPackInfo.URL,
            &ImageListIconPackInfo.Copyright, &ImageListIconPackInfo.Updated})
        EXPECT_TRUE(field->isEmpty());
    }
  }
  QFile::remove(tree_.path("custom-icons/iconpack-info.txt"));
  LoadIconPackInfo(7);
  EXPECT_TRUE(ImageListIconPackInfo.Title.isEmpty()) << "no file";
}

TEST_F(IconPacksTest, TheImageLists) {
  TDataModulImageLists &lists = TDataModulImageLists::Instance();
  const struct {
    TIconSize Size;
    int Pixels;
  } sizes[] = {{is16, 16}, {is32, 32},   {is48, 48},  {is64, 64},
               {is96, 96}, {is128, 128}, {is256, 256}};
  for (const auto &size : sizes) {
    QIcon icon;
    lists.LoadIcon("icon", size.Size, icon);
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(size.Pixels, size.Pixels)});
    QIcon silent;
    lists.LoadIcon("ICON_SILENTMODE", size.Size, silent);
    EXPECT_FALSE(silent.isNull()) << "names are found without regard to case";
    // Guards against a lookup that finds some picture for whatever name it is given.
    EXPECT_NE(silent.pixmap(size.Pixels).toImage(), icon.pixmap(size.Pixels).toImage());
  }
  // Starts from a valid icon so that the two failures can be told apart: an unknown size leaves it
  // alone, an unknown name empties it.
  QIcon kept = lists.ProgramIcon(false);
  lists.LoadIcon("icon", static_cast<TIconSize>(7), kept);
  EXPECT_FALSE(kept.isNull()) << "another size leaves the icon as it is";
  lists.LoadIcon("nothing", is32, kept);
  EXPECT_TRUE(kept.isNull());

  for (TImageCollection *states :
       {&lists.ProfileNodeIconsSmall(), &lists.ProfileNodeIconsMedium(),
        &lists.ProfileNodeIconsBig(), &lists.ProfileNodeIconsTrayOverlay()}) {
    // The four lists share one order of states, from "psError" at 0 to "psWaiting" at 8. A state
    // without a picture, such as psActive, gives a null pixmap.
    EXPECT_EQ(states->Count(), 9);
    EXPECT_EQ(states->NameAt(0), "psError");
    EXPECT_EQ(states->NameAt(8), "psWaiting");
    EXPECT_FALSE(TDataModulImageLists::StatePicture(*states, psRunning).isNull());
    EXPECT_TRUE(TDataModulImageLists::StatePicture(*states, psActive).isNull());
  }
  EXPECT_EQ(lists.ProfileNodeIconsSmall().Picture(0).size(), QSize(18, 18));
  EXPECT_EQ(lists.ProfileNodeIconsMedium().Picture(0).size(), QSize(24, 24));
  // The overlay lies in the lower right of its square.
  const QImage overlay = lists.ProfileNodeIconsTrayOverlay().Picture("psError").toImage();
  EXPECT_EQ(qAlpha(overlay.pixel(2, 2)), 0);
  EXPECT_GT(qAlpha(overlay.pixel(22, 22)), 0);
  EXPECT_EQ(lists.ImageList9().Size(), QSize(16, 11));
  EXPECT_EQ(lists.ImageList9().Count(), 5);
  // These pictures are picked by position, so inserting one ahead of them in the list would make
  // the constants point at the wrong picture.
  EXPECT_EQ(lists.ImageList2().NameAt(DetailsToggleCollapsed), "panel_collapsed");
  EXPECT_EQ(lists.ImageList2().NameAt(DetailsToggleExpanded), "panel_expanded");
  EXPECT_EQ(lists.ImageList2().NameAt(26), "statistics");
  EXPECT_EQ(lists.ImageListCopyModes().Count(), 8);
  // Holds the size declared in the table against the pixmaps really loaded, for every picture of
  // each list.
  for (const TPictureList &list : Lists)
    for (int i = 0; i < lists.List(list.Store)->Count(); ++i)
      EXPECT_EQ(lists.List(list.Store)->Picture(i).size(), QSize(list.Width, list.Height))
          << Str(list.Store).toStdString() << " " << i;
}

TEST_F(IconPacksTest, DisabledPicturesAreGreyAndFaded) {
  TImageCollection collection("Test", QSize(16, 16));
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(QColor(255, 0, 0));
  // One clear pixel shows that greying leaves transparent parts transparent and does not paint a
  // grey square.
  red.setPixelColor(0, 0, Qt::transparent);
  collection.Add("red", QPixmap::fromImage(red));
  const QImage disabled = Image(collection.Icon("red"), QIcon::Disabled);
  // The grey is the plain mean of the channels: (255 + 0 + 0) / 3 = 85. A weighted grey such as
  // Qt's qGray would give 87. The alpha below 255 is the fading.
  EXPECT_EQ(disabled.pixelColor(8, 8), QColor(85, 85, 85, 225));
  EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 0);
  EXPECT_EQ(Image(collection.Icon("red")).pixelColor(8, 8), QColor(255, 0, 0));

  // A replaced picture is told and sized to the list.
  int changes = 0;
  QObject::connect(&collection, &TImageCollection::Changed, [&] { ++changes; });
  QImage big(48, 48, QImage::Format_ARGB32);
  big.fill(Qt::blue);
  // "RED" finds "red", as names are compared without regard to case. "green" is not in the
  // collection: the call is refused and sends no signal, which is why one change is counted, not
  // two.
  EXPECT_TRUE(collection.ReplacePicture("RED", QPixmap::fromImage(big)));
  EXPECT_FALSE(collection.ReplacePicture("green", QPixmap::fromImage(big)));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Image(collection.Icon("red")).pixelColor(8, 8), QColor(Qt::blue));
  // The 48 by 48 picture was scaled down on the way in; the icon offers no larger size beside the
  // list's own.
  EXPECT_EQ(collection.Icon(0).availableSizes(), QList<QSize>{QSize(16, 16)});
}

} // namespace
