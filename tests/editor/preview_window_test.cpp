// The preview window over real plans of real folders, offscreen: the rows'
// texts and colours, ticking and the menu's exclusions on the planned
// entries and the byte total, OK and Cancel, the dry run, the disk-space
// note, "Open", and a whole run in which an item excluded in the preview is
// not copied.
#include "editor/preview_window.h"

#include "controls/color_value.h"
#include "controls/kv_html_label.h"
#include "engine/copy_process_vars.h"
#include "engine/file_listing.h"
#include "engine/gen_functions.h"
#include "engine/run_log.h"
#include "engine/run_planning.h"
#include "engine/run_profile.h"
#include "platform/test_seams.h"
#include "platform/volumes.h"
#include "shared/desktop_services.h"
#include "shared/hook_record.h"
#include "shared/ini_file.h"
#include "shared/main_flags.h"
#include "shared/startup_state.h"
#include "shared/strings_utils.h"
#include "store/option_records.h"
#include "store/profile_data.h"
#include "store/profile_list.h"
#include "store/program_settings.h"
#include "support/run_queue_driver.h"
#include "support/temp_tree.h"
#include "support/text_contrast.h"
#include "support/trash_home.h"
#include "support/user_profile.h"
#include "ui/colour_contrast.h"
#include "ui/form_placement.h"
#include "ui/themes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>

namespace {

// 2025-01-01 12:00:00 UTC.
constexpr qint64 kBase = 1735732800;

// Runs Step once the modal window's loop runs; a window still open after it
// is closed, so a failed check never leaves the loop waiting.
void WhileShown(TFormProfilePreview &Form, std::function<void()> Step) {
  QTimer::singleShot(0, &Form, [&Form, Step] {
    Step();
    if (Form.isVisible())
      Form.done(-1);
  });
}

class PreviewTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The action marks take the light theme's colours.
    ApplyLightTheme(true);
    StartUpState().SettingsFolder = tree_.folder("settings") + "/";
    StartUpState().ReadOnlyMode = false;
    GeneralOptions.FLanguage = TLanguageList::EN;
    profile_.SetProfileName("Docs");
    profile_.SetSourceDirectory(tree_.folder("src"));
    profile_.SetDestinationDirectory(tree_.folder("dst"));
  }
  void File(const QString &Relative, const QByteArray &Content, qint64 Seconds) {
    tree_.file(Relative, Content);
    tree_.setModified(Relative, QDateTime::fromSecsSinceEpoch(Seconds));
  }

  // Copies of new files of three kinds, a file whose destination copy is
  // newer, a file in a folder, an empty folder and a destination extra.
  void BuildFixture() {
    File("src/a.txt", "alpha", kBase);
    File("src/b.txt", "beta", kBase);
    File("src/c.TXT", "gamma", kBase);
    File("src/older.txt", "old", kBase);
    File("dst/older.txt", "newer!", kBase + 100);
    File("src/sub/d.txt", "delta", kBase);
    tree_.folder("src/empty");
    File("dst/extra.txt", "extra!!", kBase);
  }

  void Plan(TCopyModes Mode, bool PreviewOnly = false) {
    profile_.CopyMode = Mode;
    TFileListing source;
    TFileListing destination;
    ListSourceAndDestination(profile_.SourceDirectory(), SourceListingOptions(profile_), source,
                             profile_.DestinationDirectory(),
                             DestinationListingOptions(profile_, false, ".zip"), destination, true);
    TPlanOptions options;
    options.ShowPreview = true;
    options.PreviewOnly = PreviewOnly;
    options.ArchiveFile = archiveFile_;
    TRunPlanResult plan = PlanProfileRun(profile_, source, destination, options);
    ASSERT_EQ(plan.Error, ppeNone);
    figures_.iBytesToCopy.store(plan.GrossBytesToCopy);
    planned_ = std::move(plan.FileList);
    preview_ = std::move(plan.PreviewLines);
  }

  void Load(TFormProfilePreview &Form, bool DryRun = false) {
    Form.Figures = &figures_;
    Form.LoadRows(preview_.get(), DryRun ? nullptr : planned_.get(), DryRun, false);
  }

  // The row of a preview line by its shown source item (rows keep the
  // order of the preparation's lines).
  int Row(const QString &Source) {
    for (std::size_t i = 0; i < preview_->size(); ++i)
      if ((*preview_)[i]->sSource == Source)
        return int(i);
    ADD_FAILURE() << "no row " << Source.toStdString();
    return -1;
  }
  QVariant Data(TFormProfilePreview &Form, const QString &Source, int Column,
                int Role = Qt::DisplayRole) {
    const QAbstractItemModel *model = Form.Tree()->model();
    return model->data(model->index(Row(Source), Column), Role);
  }
  bool Checked(TFormProfilePreview &Form, const QString &Source) {
    return Data(Form, Source, 0, Qt::CheckStateRole).toInt() == Qt::Checked;
  }
  bool SetChecked(TFormProfilePreview &Form, const QString &Source, bool Checked) {
    QAbstractItemModel *model = Form.Tree()->model();
    return model->setData(model->index(Row(Source), 0), Checked ? Qt::Checked : Qt::Unchecked,
                          Qt::CheckStateRole);
  }
  void Focus(TFormProfilePreview &Form, const QString &Source) {
    Form.Tree()->setCurrentIndex(Form.Tree()->model()->index(Row(Source), 0));
  }
  static void Trigger(TFormProfilePreview &Form, const char *Action) {
    auto *action = Form.findChild<QAction *>(Action);
    ASSERT_NE(action, nullptr) << Action;
    action->trigger();
  }

  // The planned entry of an item: the copy reading it, or the deletion of it.
  TFileEntry_CopyProcess *Entry(const QString &Relative) const {
    for (const auto &entry : *planned_) {
      const QString &item =
          entry->aFileAction == pfaDelete ? entry->sDestDirItem() : entry->sSourceDirItem();
      if (item.endsWith('/' + Relative))
        return entry.get();
    }
    ADD_FAILURE() << "no planned entry " << Relative.toStdString();
    return nullptr;
  }
  bool Excluded(const QString &Relative) const {
    const TFileEntry_CopyProcess *entry = Entry(Relative);
    return entry && entry->bExcludeItem;
  }

  TempTree tree_;
  testsupport::TUserProfile profile_;
  // The last plan and its preview lines.
  std::unique_ptr<TProcessFileList> planned_;
  // The figures of the run the preview shows.
  TCopyProcessVars figures_;
  std::unique_ptr<TPreviewTreeDataList> preview_;
  // The compress run's whole archive, as planning names it.
  QString archiveFile_;
  const TRestoreScope<TStartUpState> saved_{StartUpState()};
  const TRestoreScope<TLanguageList> savedLanguage_{GeneralOptions.FLanguage};
};

TEST_F(PreviewTest, RowsShowTheirActionsSizesAndColours) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  ASSERT_EQ(form.Tree()->model()->rowCount(), 7);
  EXPECT_EQ(form.iNodesCheckedCnt, 7);
  const QString headers[] = {"Source",      "Size", "Last change", "Action",
                             "Destination", "Size", "Last change"};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(form.Tree()->model()->headerData(i, Qt::Horizontal).toString(), headers[i]);

  // A deletion: salmon, "X", nothing on the source side, the file on disk.
  EXPECT_EQ(Row("extra.txt"), 0);
  EXPECT_EQ(Data(form, "extra.txt", 3).toString(), " X ");
  EXPECT_EQ(Data(form, "extra.txt", 1).toString(), "-");
  EXPECT_EQ(Data(form, "extra.txt", 2).toString(), "-");
  EXPECT_EQ(Data(form, "extra.txt", 5).toString(), FormatByteSize(7, 2, true));
  EXPECT_NE(Data(form, "extra.txt", 6).toString(), "-");
  EXPECT_EQ(Data(form, "extra.txt", 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 159, 128));

  // A new file: no colour, its size, nothing at the destination yet.
  EXPECT_EQ(Data(form, "a.txt", 3).toString(), " => ");
  EXPECT_EQ(Data(form, "a.txt", 1).toString(), FormatByteSize(5, 2, true));
  EXPECT_NE(Data(form, "a.txt", 2).toString(), "-");
  EXPECT_EQ(Data(form, "a.txt", 4).toString(), "a.txt");
  EXPECT_EQ(Data(form, "a.txt", 5).toString(), "-");
  EXPECT_FALSE(Data(form, "a.txt", 0, Qt::BackgroundRole).isValid());
  EXPECT_EQ(Data(form, "a.txt", 3, Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
  EXPECT_EQ(Data(form, "a.txt", 3, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
  EXPECT_EQ(Data(form, "a.txt", 0, Qt::ToolTipRole).toString(), "a.txt");
  EXPECT_TRUE(Checked(form, "a.txt"));

  // A folder has no size; a destination copy newer than its source is
  // yellow and shows the warning line.
  EXPECT_EQ(Data(form, "empty/", 1).toString(), "-");
  EXPECT_EQ(Data(form, "older.txt", 0, Qt::BackgroundRole).value<QColor>(), QColor(255, 223, 128));
  EXPECT_EQ(Data(form, "older.txt", 5).toString(), FormatByteSize(6, 2, true));
  EXPECT_FALSE(form.findChild<TKvHTMLLabel *>("KvHTMLLabel1")->isHidden());

  // An unticked row: grey, bold italic, the action no longer coloured.
  ASSERT_TRUE(SetChecked(form, "older.txt", false));
  EXPECT_EQ(Data(form, "older.txt", 4, Qt::BackgroundRole).value<QColor>(), QColor(128, 128, 128));
  const QFont font = Data(form, "older.txt", 4, Qt::FontRole).value<QFont>();
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_FALSE(Data(form, "older.txt", 3, Qt::ForegroundRole).isValid());
  EXPECT_FALSE(Data(form, "a.txt", 4, Qt::FontRole).isValid());
}

// The window is kept between runs: a theme chosen while it is hidden
// reaches the legend's action marks, each in the theme's colour and
// readable on the window.
TEST_F(PreviewTest, TheLegendMarksTakeAThemeChosenWhileTheWindowIsHidden) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  const struct {
    const char *Name;
    const TColor *Colour;
  } marks[] = {{"Panel2", &ThemePreviewDeleteColor},
               {"Panel3", &ThemePreviewToDestinationColor},
               {"Panel4", &ThemePreviewToSourceColor}};
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    WhileShown(form, [&] {
      for (const auto &mark : marks) {
        auto *label = form.findChild<QLabel *>(mark.Name);
        ASSERT_NE(label, nullptr) << mark.Name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ColorToQColor(*mark.Colour))
            << mark.Name;
        const testsupport::TSampledColours sampled = testsupport::SampleTextColours(label);
        EXPECT_GE(sampled.Contrast, ReadableContrast)
            << mark.Name << ": " << sampled.Text.name().toStdString() << " on "
            << sampled.Background.name().toStdString();
      }
    });
    form.ShowModal();
  }
}

TEST_F(PreviewTest, NoWarningLineWithoutNewerDestinationData) {
  File("src/a.txt", "alpha", kBase + 100);
  File("dst/a.txt", "old", kBase);
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  EXPECT_FALSE(Data(form, "a.txt", 0, Qt::BackgroundRole).isValid());
  EXPECT_TRUE(form.findChild<TKvHTMLLabel *>("KvHTMLLabel1")->isHidden());
}

TEST_F(PreviewTest, AnArchiveRunShowsTheArchiveAsTheDestination) {
  File("src/a.txt", "alpha", kBase);
  profile_.SetCompressArchiveType("zip");
  archiveFile_ = tree_.path("dst/Docs 2025.zip");
  Plan(TCopyModes::_Compress);
  TTreeData &line = *(*preview_)[Row("a.txt")];
  line.aFileDateDest = line.aFileDateSource + 1;
  TFormProfilePreview form;
  form.LoadRows(preview_.get(), planned_.get(), false, true);
  EXPECT_EQ(Data(form, "a.txt", 4).toString(), "Docs 2025.zip");
  EXPECT_EQ(Data(form, "a.txt", 4, Qt::ToolTipRole).toString(), "Docs 2025.zip");
  EXPECT_EQ(Data(form, "a.txt", 5).toString(), "-");
  EXPECT_EQ(Data(form, "a.txt", 6).toString(), "-");
  // A later date at the destination is no newer copy of the file there.
  EXPECT_FALSE(Data(form, "a.txt", 0, Qt::BackgroundRole).isValid());
  EXPECT_TRUE(form.findChild<TKvHTMLLabel *>("KvHTMLLabel1")->isHidden());
}

TEST_F(PreviewTest, TickingExcludesTheEntryAndKeepsOkAndTheByteTotalRight) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  auto *ok = form.findChild<QPushButton *>("Button1");
  ASSERT_TRUE(ok);
  const qint64 bytes = figures_.iBytesToCopy.load();
  ASSERT_GT(bytes, 0);

  ASSERT_TRUE(SetChecked(form, "a.txt", false));
  EXPECT_TRUE(Excluded("a.txt"));
  EXPECT_FALSE(Excluded("b.txt"));
  EXPECT_EQ(figures_.iBytesToCopy.load(), bytes - 5);
  EXPECT_EQ(form.iNodesCheckedCnt, 6);
  EXPECT_FALSE(SetChecked(form, "a.txt", false)); // no change, no second count
  EXPECT_EQ(form.iNodesCheckedCnt, 6);
  ASSERT_TRUE(SetChecked(form, "a.txt", true));
  EXPECT_FALSE(Excluded("a.txt"));
  EXPECT_EQ(figures_.iBytesToCopy.load(), bytes);

  // A deletion is left out too; the bytes to copy never held it.
  ASSERT_TRUE(SetChecked(form, "extra.txt", false));
  EXPECT_TRUE(Excluded("extra.txt"));
  EXPECT_EQ(figures_.iBytesToCopy.load(), bytes);

  for (const char *source : {"a.txt", "b.txt", "c.TXT", "empty/", "older.txt", "sub/d.txt"})
    SetChecked(form, source, false);
  EXPECT_EQ(form.iNodesCheckedCnt, 0);
  EXPECT_FALSE(ok->isEnabled());
  SetChecked(form, "c.TXT", true);
  EXPECT_EQ(form.iNodesCheckedCnt, 1);
  EXPECT_TRUE(ok->isEnabled());
}

TEST_F(PreviewTest, MenuExclusionsUntickTheRightRows) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);

  // Nothing focused or selected: nothing happens.
  Trigger(form, "ExcludeItem1");
  Trigger(form, "ExcludeSelectedItems1");
  Trigger(form, "ExcludeAllItemsOfThisType1");
  EXPECT_EQ(form.iNodesCheckedCnt, 7);

  // The type of a folder: nothing.
  Focus(form, "empty/");
  Trigger(form, "ExcludeAllItemsOfThisType1");
  EXPECT_EQ(form.iNodesCheckedCnt, 7);

  // ".txt": every ".txt" file, the deletion too, not ".TXT" and no folder; a
  // row already unticked stays so and is not counted twice.
  SetChecked(form, "b.txt", false);
  Focus(form, "a.txt");
  Trigger(form, "ExcludeAllItemsOfThisType1");
  for (const char *source : {"a.txt", "b.txt", "older.txt", "sub/d.txt", "extra.txt"}) {
    EXPECT_FALSE(Checked(form, source)) << source;
    EXPECT_TRUE(Excluded(source)) << source;
  }
  EXPECT_TRUE(Checked(form, "c.TXT"));
  EXPECT_TRUE(Checked(form, "empty/"));
  EXPECT_FALSE(Excluded("c.TXT"));
  EXPECT_EQ(form.iNodesCheckedCnt, 2);

  // The focused row alone.
  Focus(form, "c.TXT");
  Trigger(form, "ExcludeItem1");
  EXPECT_FALSE(Checked(form, "c.TXT"));
  EXPECT_TRUE(Excluded("c.TXT"));
  EXPECT_EQ(form.iNodesCheckedCnt, 1);
}

TEST_F(PreviewTest, ExcludingTheSelectionLeavesTheOtherRows) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  QItemSelectionModel *selection = form.Tree()->selectionModel();
  const QAbstractItemModel *model = form.Tree()->model();
  for (const char *source : {"a.txt", "c.TXT"})
    selection->select(model->index(Row(source), 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
  Trigger(form, "ExcludeSelectedItems1");
  EXPECT_FALSE(Checked(form, "a.txt"));
  EXPECT_FALSE(Checked(form, "c.TXT"));
  EXPECT_TRUE(Checked(form, "b.txt"));
  EXPECT_TRUE(Excluded("c.TXT"));
  EXPECT_FALSE(Excluded("b.txt"));
  EXPECT_EQ(form.iNodesCheckedCnt, 5);
}

TEST_F(PreviewTest, ACopyBackRowExcludesTheEntryThatReadsTheDestination) {
  File("src/a.txt", "alpha", kBase);
  File("dst/back.txt", "from the destination", kBase);
  Plan(TCopyModes::_Synchronise);
  TFormProfilePreview form;
  Load(form);
  EXPECT_EQ(Data(form, "back.txt", 3).toString(), " <= ");
  EXPECT_EQ(Data(form, "back.txt", 3, Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
  ASSERT_TRUE(SetChecked(form, "back.txt", false));
  int excluded = 0;
  for (const auto &entry : *planned_) {
    if (entry->bExcludeItem) {
      ++excluded;
      EXPECT_TRUE(entry->sSourceDirItem().endsWith("/dst/back.txt"))
          << entry->sSourceDirItem().toStdString();
    }
  }
  EXPECT_EQ(excluded, 1);
}

TEST_F(PreviewTest, OkDropsTheExcludedEntriesAndCancelKeepsThePlan) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  const int planned = planned_->Count();
  TFormProfilePreview form;

  Load(form);
  WhileShown(form, [&] {
    SetChecked(form, "a.txt", false);
    SetChecked(form, "extra.txt", false);
    form.findChild<QPushButton *>("Button1")->click();
  });
  EXPECT_EQ(form.ShowModal(), PreviewResultOK);
  EXPECT_FALSE(form.DontShowAgain());
  EXPECT_EQ(planned_->Count(), planned - 2);
  for (const auto &entry : *planned_) {
    EXPECT_FALSE(entry->sSourceDirItem().endsWith("/a.txt"));
    EXPECT_FALSE(entry->sDestDirItem().endsWith("/extra.txt"));
  }
  // The window forgets the rows when it closes.
  EXPECT_EQ(form.Tree()->model()->rowCount(), 0);

  const int left = planned_->Count();
  Load(form);
  WhileShown(form, [&] {
    SetChecked(form, "b.txt", false);
    form.findChild<QPushButton *>("Button2")->click();
  });
  EXPECT_EQ(form.ShowModal(), PreviewResultCancel);
  EXPECT_EQ(planned_->Count(), left);

  // Escape cancels; the box against showing the window again starts
  // unticked at every show and counts only when ticked.
  Load(form);
  bool boxWasClear = false;
  WhileShown(form, [&] {
    auto *box = form.findChild<QCheckBox *>("CheckBox1");
    boxWasClear = !box->isChecked() && !box->isHidden();
    box->setChecked(true);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &escape);
  });
  EXPECT_EQ(form.ShowModal(), PreviewResultCancel);
  EXPECT_TRUE(boxWasClear);

  Load(form);
  boxWasClear = false;
  WhileShown(form, [&] {
    auto *box = form.findChild<QCheckBox *>("CheckBox1");
    boxWasClear = !box->isChecked();
    box->setChecked(true);
    form.findChild<QPushButton *>("Button1")->click();
  });
  EXPECT_EQ(form.ShowModal(), PreviewResultOK);
  EXPECT_TRUE(boxWasClear);
  EXPECT_TRUE(form.DontShowAgain());
  EXPECT_TRUE(form.bWindowPositionSet);
}

TEST_F(PreviewTest, ADryRunShowsNoBoxesAndOkOnlyCloses) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring, true);
  ASSERT_TRUE(planned_->IsEmpty());
  TFormProfilePreview form;
  Load(form, true);
  const QAbstractItemModel *model = form.Tree()->model();
  ASSERT_EQ(model->rowCount(), 7);
  EXPECT_FALSE(Data(form, "a.txt", 0, Qt::CheckStateRole).isValid());
  EXPECT_FALSE(model->flags(model->index(Row("a.txt"), 0)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(SetChecked(form, "a.txt", false));
  Focus(form, "a.txt");
  Trigger(form, "ExcludeAllItemsOfThisType1");
  EXPECT_EQ(form.iNodesCheckedCnt, 7);
  EXPECT_FALSE(Data(form, "a.txt", 0, Qt::BackgroundRole).isValid());

  bool boxHidden = false;
  bool okEnabled = false;
  WhileShown(form, [&] {
    boxHidden = form.findChild<QCheckBox *>("CheckBox1")->isHidden();
    auto *ok = form.findChild<QPushButton *>("Button1");
    okEnabled = ok->isEnabled();
    ok->click();
  });
  EXPECT_EQ(form.ShowModal(), PreviewResultOK);
  EXPECT_TRUE(boxHidden);
  EXPECT_TRUE(okEnabled);
  EXPECT_FALSE(form.DontShowAgain());
}

TEST_F(PreviewTest, TheDiskSpaceNoteBlocksTheRunUntilItIsClosed) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  auto *panel = form.findChild<QWidget *>("Panel1");
  auto *ok = form.findChild<QPushButton *>("Button1");
  auto *cancel = form.findChild<QPushButton *>("Button2");
  auto *before = form.findChild<QProgressBar *>("ProgressBar1");
  auto *after = form.findChild<QProgressBar *>("ProgressBar2");
  ASSERT_TRUE(panel && ok && cancel && before && after);

  const QString disk = "Destination disk \"backup (/mnt/backup)\"";
  form.SetDiskSpaceNote(DiskSpacePanelFor(1000, 200, 300), disk);
  EXPECT_FALSE(panel->isHidden());
  EXPECT_FALSE(form.Tree()->isEnabled());
  EXPECT_FALSE(ok->isEnabled());
  EXPECT_FALSE(cancel->isEnabled());
  EXPECT_EQ(form.findChild<QLabel *>("Label8")->text(), disk + " before:");
  EXPECT_EQ(form.findChild<QLabel *>("Label10")->text(), disk + " after:");
  EXPECT_TRUE(form.findChild<QLabel *>("Label7")->text().startsWith("The disk you are using"));
  EXPECT_EQ(before->value(), 80);
  EXPECT_EQ(after->value(), 100);
  EXPECT_TRUE(before->property("errorState").toBool());

  form.findChild<QPushButton *>("Button3")->click();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(form.Tree()->isEnabled());
  EXPECT_TRUE(ok->isEnabled());
  EXPECT_TRUE(cancel->isEnabled());

  form.SetDiskSpaceNote(DiskSpacePanelFor(1000, 500, 300), disk);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(ok->isEnabled());
}

// The disk-space note names the destination's drive as windows name drives:
// by its label, else by its kind, beside its mount point.
TEST(PreviewDiskNameTest, NamesTheDriveByItsLabelElseByItsKind) {
  const QString fixture = QStringLiteral(KOVRA_FIXTURES_DIR "/volumes");
  platform::VolumeSources sources;
  sources.MountInfoPath = fixture + QStringLiteral("/mountinfo");
  sources.SysRoot = fixture + QStringLiteral("/sys");
  sources.DevRoot = fixture + QStringLiteral("/dev");
  const platform::ScopedVolumeSources scoped(sources);
  EXPECT_EQ("Destination disk \"DATA (/kvfix/data)\"", PreviewDiskName("/kvfix/data/backups"));
  EXPECT_EQ("Destination disk \"Local disk (/kvfix/backup)\"",
            PreviewDiskName("/kvfix/backup/daily/"));
  EXPECT_EQ("Destination disk \"RAM disk (/kvfix/ram)\"", PreviewDiskName("/kvfix/ram"));
}

TEST_F(PreviewTest, OpenShowsTheFolderThatHoldsTheItem) {
  BuildFixture();
  Plan(TCopyModes::_Mirroring);
  TFormProfilePreview form;
  Load(form);
  // Records the addresses "Open" hands to the desktop.
  struct {
    QList<QUrl> Urls;
  } recorder;
  const TSlotScope<DesktopUrlOpener, SetDesktopUrlOpener> opener([&recorder](const QUrl &Url) {
    recorder.Urls << Url;
    return true;
  });
  const QString src = QDir::cleanPath(profile_.SourceDirectory());
  const QString dst = QDir::cleanPath(profile_.DestinationDirectory());
  const std::vector<std::pair<QString, QString>> cases = {
      {"a.txt", src}, {"sub/d.txt", src + "/sub"}, {"empty/", src}, {"extra.txt", dst}};
  for (const auto &[source, folder] : cases) {
    recorder.Urls.clear();
    Focus(form, source);
    Trigger(form, "Open1");
    ASSERT_EQ(recorder.Urls.size(), 1) << source.toStdString();
    EXPECT_EQ(recorder.Urls[0].toString().toStdString(),
              QUrl::fromLocalFile(folder).toString().toStdString())
        << source.toStdString();
  }
  // A double click opens too.
  recorder.Urls.clear();
  Focus(form, "a.txt");
  emit form.Tree()->doubleClicked(form.Tree()->currentIndex());
  EXPECT_EQ(recorder.Urls.size(), 1);
}

TEST(PreviewItemTest, ExtensionsKeepTheirDotAndCase) {
  EXPECT_EQ(TFormProfilePreview::ItemExtension("a.txt"), ".txt");
  EXPECT_EQ(TFormProfilePreview::ItemExtension("sub/B.TXT"), ".TXT");
  EXPECT_EQ(TFormProfilePreview::ItemExtension("archive.tar.gz"), ".gz");
  EXPECT_EQ(TFormProfilePreview::ItemExtension("dir.d/README"), "");
  EXPECT_EQ(TFormProfilePreview::ItemExtension("Makefile"), "");
}

// A whole run through the main program's queue with the real preview
// window: the item excluded in the preview is not copied, the others are,
// and the box against showing the window again turns the profile's preview
// off.
class PreviewWindows : public IRunWindows {
public:
  void AskRunConfirmation(const QString &, bool AskAgain, QObject *,
                          std::function<void(bool, bool)> Answer) override {
    Answer(true, AskAgain);
  }
  void AskFileCount(const QString &, bool, QObject *, std::function<void(int)> Answer) override {
    Answer(3);
  }
  int ShowPreview(TRunSession &Session, bool DryRun, bool &DontShowAgain) override {
    // The window is created by the first call; the step runs once it shows.
    QTimer::singleShot(0, [this] {
      TFormProfilePreview *form = FormProfilePreview();
      if (!form)
        return;
      if (OnShown)
        OnShown(*form);
      if (form->isVisible())
        form->done(-1);
    });
    Shown = &Session;
    return ShowProfilePreview(Session, DryRun, DontShowAgain, nullptr);
  }
  void ShowBalloon(const TNotificationContent &) override {}
  void ShowFinalMessage(const QString &) override {}
  IMemoryLowWindow *MemoryLowWindow() override { return nullptr; }

  std::function<void(TFormProfilePreview &)> OnShown;
  // The session whose plan the window shows.
  TRunSession *Shown = nullptr;
};

TEST_F(PreviewTest, AnItemExcludedInThePreviewIsNotCopied) {
  testsupport::IsolatedTrashHome();
  const TRestoreScope savedGeneral(GeneralOptions);
  const TRestoreScope savedProgram(ProgramOptions);
  const TRestoreScope savedSilent(StartUpState().Silent);
  ProgramOptions.FEnableLowMemoryWarning = false;
  StartUpState().Silent = false;
  StartUpState().ProgramFolder = tree_.folder("program") + "/";
  DestroyProfileLists();
  CreateProfileLists();
  ProfileList().FileState = TProfilesFileState::Loaded;
  auto owned = testsupport::NewUserProfile();
  owned->SetProfileName("Daily");
  owned->GUID = NewProfileGUID();
  owned->SetProfileState(psActive);
  owned->SetSourceDirectory(tree_.folder("run-src"));
  owned->SetDestinationDirectory(tree_.path("run-dst"));
  // A new profile shows its preview before it runs.
  ASSERT_TRUE(owned->ShowPreview);
  TProfileData *profile = ProfileList().Add(std::move(owned));
  tree_.file("run-src/keep.txt", "keep");
  tree_.file("run-src/skip.log", "skip");

  PreviewWindows windows;
  QString caption;
  QString sourceSummary;
  bool noteHidden = false;
  windows.OnShown = [&](TFormProfilePreview &Form) {
    caption = Form.windowTitle();
    sourceSummary = Form.findChild<QLabel *>("Label3")->text();
    noteHidden = Form.findChild<QWidget *>("Panel1")->isHidden();
    const TPreviewTreeDataList &lines = *windows.Shown->PreviewLines;
    for (int i = 0; i < int(lines.size()); ++i)
      if (lines[i]->sSource == "skip.log")
        Form.Tree()->setCurrentIndex(Form.Tree()->model()->index(i, 0));
    Form.findChild<QAction *>("ExcludeItem1")->trigger();
    Form.findChild<QCheckBox *>("CheckBox1")->setChecked(true);
    Form.findChild<QPushButton *>("Button1")->click();
  };
  {
    testsupport::QueueDriver driver(&windows);
    ASSERT_TRUE(driver.Run({"Daily"}, false, true));
  }
  EXPECT_EQ(caption, "Preview of \"Daily\"");
  EXPECT_TRUE(sourceSummary.startsWith("Files and directories: 2 ("))
      << sourceSummary.toStdString();
  EXPECT_TRUE(noteHidden);
  EXPECT_EQ(tree_.read("run-dst/keep.txt"), "keep");
  EXPECT_FALSE(tree_.exists("run-dst/skip.log"));
  EXPECT_FALSE(profile->ShowPreview);

  // The window was shown, so the settings save writes its placement: its
  // width and place, or the width it was meant to have where the screen's
  // work area made it narrower, and then no place across (it opened
  // centred, nothing being stored).
  TMemIniFile file(QString(), false);
  SaveRememberedFormPlacements(file);
  TFormProfilePreview *preview = FormProfilePreview();
  const bool screenNarrowed =
      preview->frameGeometry().width() >= preview->screen()->availableGeometry().width();
  EXPECT_EQ(file.ReadString("previewform", "width", ""),
            QString::number(screenNarrowed ? DefaultFormWidth : preview->width()));
  EXPECT_EQ(file.ReadString("previewform", "posx", ""),
            screenNarrowed ? QString() : QString::number(preview->x()));
  EXPECT_EQ(file.ReadString("previewform", "posy", "").isEmpty(),
            preview->frameGeometry().height() >= preview->screen()->availableGeometry().height());

  DestroyProfileLists();
}

} // namespace
