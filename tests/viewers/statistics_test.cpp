// The statistics window's value texts as a table per number-format preset,
// and the window over a fixture "statistics.dat": its bars, labels, a
// missing file, and the reset question answered both ways.
#include "viewers/statistics_values.h"
#include "viewers/statistics_window.h"

#include "engine/statistics.h"
#include "language/general_strings.h"
#include "language/message_dialogs.h"
#include "language/viewer_strings.h"
#include "shared/format_presets.h"
#include "shared/strings_utils.h"
#include "support/dialogue_test_support.h"
#include "support/text_contrast.h"
#include "support/window_waits.h"
#include "ui/colour_contrast.h"
#include "ui/themes.h"
#include "viewer_test_support.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// One count with its expected texts. Iso serves the EU preset as well, since both use the same
// separators.
struct CountCase {
  qint64 Value;
  const char *Iso;
  const char *Us;
};

} // namespace

// The rows pin where the notation changes: 12345678, with eight digits, is still grouped, while
// 100000000, with nine, turns scientific. The scientific form keeps at most eight significant
// digits and drops trailing zeros, so the largest qint64 rounds to 9.2233720 and is written
// 9.223372E18. For 123456785 the ninth digit is a lone 5 after an 8: rounding to even would leave
// 1.2345678, half up gives 1.2345679. For 999999995 the carry runs through all the nines, and the
// exponent must grow with it: 1E9, not 10E8.
TEST(StatisticCountText, ATablePerNumberFormatPreset) {
  // ISO and EU write "," for decimals and "." between thousands; US the
  // other way round.
  const CountCase cases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1234567, "1.234.567", "1,234,567"},
      {12345678, "12.345.678", "12,345,678"},
      {123456789, "1,2345679E8", "1.2345679E8"},
      {123456785, "1,2345679E8", "1.2345679E8"}, // half up, never to even
      {100000000, "1E8", "1E8"},
      {120000000, "1,2E8", "1.2E8"},
      {999999995, "1E9", "1E9"},
      {9223372036854775807LL, "9,223372E18", "9.223372E18"},
      {-123456789, "-1,2345679E8", "-1.2345679E8"},
      {-1234, "-1.234", "-1,234"},
  };
  const TFormatSettings iso = PresetFormatSettings(dtfISO);
  const TFormatSettings eu = PresetFormatSettings(dtfEU);
  const TFormatSettings us = PresetFormatSettings(dtfUS);
  // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed value
  // tells which row it was.
  for (const CountCase &c : cases) {
    EXPECT_EQ(StatisticCountText(c.Value, iso), c.Iso) << c.Value;
    EXPECT_EQ(StatisticCountText(c.Value, eu), c.Iso) << c.Value;
    EXPECT_EQ(StatisticCountText(c.Value, us), c.Us) << c.Value;
  }
  // The system's own preset uses its separators the same way.
  const TFormatSettings system = PresetFormatSettings(dtfWindows);
  // The separators of this preset depend on the machine, so the expected text is put together from
  // the settings themselves instead of being written out.
  EXPECT_EQ(StatisticCountText(123456789, system),
            QString("1") + system.DecimalSeparator + "2345679E8");
  EXPECT_EQ(StatisticCountText(1234, system), QString("1") + system.ThousandSeparator + "234");
}

// The same number, 1536, goes through both kinds: as a size it must equal what FormatByteSize
// gives with two as its second argument, as a count it is grouped to 1.536. The label's line break
// is "\r\n", which the layout test below relies on when it splits a label into caption and value.
TEST(StatisticValueText, SizesAreByteSizesAndLabelsCarryTheValue) {
  const TFormatSettings iso = PresetFormatSettings(dtfISO);
  EXPECT_EQ(StatisticValueText(1536, TStatisticValueKind::ByteSize, iso),
            FormatByteSize(1536, 2, true, iso));
  EXPECT_EQ(StatisticValueText(1536, TStatisticValueKind::Count, iso), "1.536");
  EXPECT_EQ(StatisticBarLabel("Copied", "1.536"), "Copied\r\n(1.536)");
}

class StatisticsWindowTest : public ViewerTest {
protected:
  // Puts the fixture where the window looks for it: SetUp of the base class makes "settings" in
  // the same tree the settings folder. Call it before the window is shown, or before a reload,
  // since the file is read at those moments.
  QString Stats(const QByteArray &Text) { return tree_.file("settings/meta/statistics.dat", Text); }
  // The labels and heights of a chart's bars.
  static QList<QPair<QString, qreal>> Bars(const TFormStatistics &Form, int Chart) {
    // A chart is read along its diagonal: set 0 at category 0, set 1 at category 1 and so on. The
    // bars come back in the order of the sets, so comparing the lists checks the order as well.
    QList<QPair<QString, qreal>> bars;
    const QList<QBarSet *> sets = Form.Series(Chart)->barSets();
    for (int i = 0; i < sets.size(); ++i) {
      // Each set holds its value in its own category and nothing elsewhere.
      for (int slot = 0; slot < sets[i]->count(); ++slot)
        if (slot != i) {
          // This has to be an EXPECT: the ASSERT macros return without a value, which a function
          // returning a list can't do.
          EXPECT_EQ(sets[i]->at(slot), 0.0);
        }
      bars << qMakePair(sets[i]->label(), sets[i]->at(i));
    }
    return bars;
  }
  // Caption is an index into StatisticArray, not the place of the bar in its chart: the first bar
  // of the second chart has caption 2. The text is taken in the language in force at the time of
  // the call.
  static QString L(int Caption, const QString &Value) {
    return StatisticBarLabel(GeneralStrings()->StatisticArray[static_cast<size_t>(Caption)], Value);
  }
  TDialogueAnswerer answer_;
};

TEST_F(StatisticsWindowTest, TheFourChartsShowTheTotalsOfTheFile) {
  // The expected counts below are written with ISO separators, so the settings are fixed before
  // the window formats anything. The base class holds a restore scope over them.
  FormatSettings() = PresetFormatSettings(dtfISO);
  // "moved=abc" is no number on purpose: its bar must come out as 0 and leave the others alone.
  Stats("[stats]\r\nerrors=2\r\ndeleted=1234567\r\ncopied=123456789\r\nmoved=abc\r\n"
        "archived=4\r\ndirscopied=5\r\ndirscreated=6\r\ndirsdeleted=7\r\ndirsmoved=8\r\n"
        "copiedsize=1536\r\ndeletedsize=0\r\nmovedsize=1048576\r\narchivedsize=3\r\n"
        "backupedsize=10\r\nwpr=11\r\nemailssent=12\r\nfilesbackuped=13\r\n");
  TFormStatistics form;
  // The spy has to be in place before show(), which emits ChartsLoaded before it returns; the
  // count is therefore checked without waiting.
  QSignalSpy loaded(&form, &TFormStatistics::ChartsLoaded);
  form.show();
  ASSERT_EQ(loaded.count(), 1);
  EXPECT_EQ(form.windowTitle(), QString(DiffVariables::ProductTitle) + " - Statistics");
  EXPECT_EQ(form.findChild<QTabWidget *>("PageControl1")->currentIndex(), 0);
  using Bar = QPair<QString, qreal>;
  // The height stays the exact number even where the label is rounded: copied is labelled
  // 1,2345679E8 but stands 123456789 high.
  EXPECT_EQ(Bars(form, 0), (QList<Bar>{{L(0, "2"), 2},
                                       {L(1, "1.234.567"), 1234567},
                                       {L(2, "1,2345679E8"), 123456789},
                                       {L(3, "0"), 0},
                                       {L(4, "4"), 4}}));
  // The folder counts share the captions 2, 1 and 3 with the file counts; 5 is the one for created
  // folders. The order is copied, created, deleted, moved, unlike the first chart, where deleted
  // comes before copied.
  EXPECT_EQ(Bars(form, 1),
            (QList<Bar>{{L(2, "5"), 5}, {L(5, "6"), 6}, {L(1, "7"), 7}, {L(3, "8"), 8}}));
  const auto size = [](qint64 v) { return FormatByteSize(v, 2, true); };
  EXPECT_EQ(Bars(form, 2), (QList<Bar>{{L(2, size(1536)), 1536},
                                       {L(1, size(0)), 0},
                                       {L(3, size(1048576)), 1048576},
                                       {L(4, size(3)), 3},
                                       {L(6, size(10)), 10}}));
  EXPECT_EQ(Bars(form, 3), (QList<Bar>{{L(7, "11"), 11}, {L(8, "12"), 12}, {L(9, "13"), 13}}));
  // The amount kept in backup folders is called what it is.
  EXPECT_TRUE(Bars(form, 2).back().first.startsWith("Backed up"))
      << Bars(form, 2).back().first.toStdString();

  // The window writes nothing; closing clears the charts.
  form.close();
  EXPECT_TRUE(form.Series(0)->barSets().isEmpty());
}

// The bars are pictures: the chart that Tab reaches reads its tab as its
// name and its bars' labels with their values as its description, also
// after a reload that brings new values.
TEST_F(StatisticsWindowTest, EachChartReadsItsBarsToAScreenReader) {
  Stats("[stats]\r\nerrors=2\r\ncopied=9\r\ndirscopied=5\r\nwpr=11\r\n");
  TFormStatistics form;
  QSignalSpy loaded(&form, &TFormStatistics::ChartsLoaded);
  form.show();
  ASSERT_EQ(loaded.count(), 1);
  // Charts count from 0 here, but their object names from 1, hence the + 1. Without an accessible
  // interface the result is an empty text, so the comparison fails instead of the test crashing.
  const auto read = [&form](int Chart, QAccessible::Text Kind) {
    auto *view = form.findChild<QChartView *>(QStringLiteral("Chart%1").arg(Chart + 1));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
    return iface ? iface->text(Kind) : QString();
  };
  // The description must hold the bars' labels in bar order, one after the other, joined by a line
  // feed.
  const auto labels = [&form](int Chart) {
    QStringList texts;
    for (QBarSet *set : form.Series(Chart)->barSets())
      texts << set->label();
    return texts.join(QLatin1Char('\n'));
  };
  auto *tabs = form.findChild<QTabWidget *>("PageControl1");
  for (int chart = 0; chart < 4; ++chart) {
    EXPECT_EQ(read(chart, QAccessible::Name), tabs->tabText(chart));
    EXPECT_EQ(read(chart, QAccessible::Description), labels(chart));
  }
  // The loop above compares two texts that both come from the window; this ties them to a number
  // from the file.
  EXPECT_TRUE(read(0, QAccessible::Description).contains(L(2, "9")));
  Stats("[stats]\r\ncopied=10\r\n");
  // The click reloads before it returns, so the second signal is already counted on the next line.
  form.findChild<QPushButton *>("Button1")->click();
  ASSERT_EQ(loaded.count(), 2);
  EXPECT_EQ(read(0, QAccessible::Description), labels(0));
  EXPECT_TRUE(read(0, QAccessible::Description).contains(L(2, "10")));
}

// No fixture is written here, so the window starts without its file. It must show zeros and must
// not create the file by being opened.
TEST_F(StatisticsWindowTest, AMissingFileShowsZeroBars) {
  TFormStatistics form;
  form.show();
  for (int chart = 0; chart < 4; ++chart)
    for (QBarSet *set : form.Series(chart)->barSets())
      EXPECT_EQ(set->sum(), 0.0);
  EXPECT_EQ(form.Series(0)->barSets().first()->label(), L(0, "0"));
  EXPECT_FALSE(QFile::exists(StatisticsFileName()));
}

TEST_F(StatisticsWindowTest, ResetAsksAndOnlyYesZeroesEveryKey) {
  // Kept as bytes, so that after Cancel the file can be compared whole: no key added, none
  // rewritten.
  const QByteArray text = "[stats]\r\ncopied=20\r\nmoved=3\r\n";
  Stats(text);
  TFormStatistics form;
  form.show();
  QString asked;
  // The answer has to be lined up before the click, because the question is asked and answered
  // within it. The checks on the buttons run while the dialogue is open; its text is copied out
  // for the check afterwards.
  answer_.Next([&](TFormMessageDialogTemplate &Dialogue) {
    asked = Dialogue.MessageText();
    EXPECT_EQ(Dialogue.DefaultButton(), Dialogue.Button(mbCancel));
    EXPECT_EQ(Dialogue.Button(mbNo), nullptr);
    Dialogue.Button(mbCancel)->click();
  });
  form.findChild<QPushButton *>("Button3")->click();
  EXPECT_EQ(asked, MessageDialogs()->ResetStatistics);
  EXPECT_EQ(tree_.read("settings/meta/statistics.dat"), text);
  // Set 2 at category 2 is the bar for copied, still at the 20 of the file.
  EXPECT_EQ(form.Series(0)->barSets()[2]->at(2), 20.0);

  answer_.Next([](TFormMessageDialogTemplate &Dialogue) { Dialogue.Button(mbYes)->click(); });
  form.findChild<QPushButton *>("Button3")->click();
  const QString stored = QString::fromUtf8(tree_.read("settings/meta/statistics.dat"));
  // The fixture held two keys, yet the reset must write a zero for each statistic of the enum,
  // including those that were absent.
  for (int i = 0; i < EnumCount<TIniStatistic>(); ++i)
    EXPECT_TRUE(stored.contains(StatisticKey(static_cast<TIniStatistic>(i)) + "=0")) << i;
  EXPECT_EQ(form.Series(0)->barSets()[2]->at(2), 0.0);
  EXPECT_TRUE(form.findChild<QPushButton *>("Button3")->isEnabled());

  // Read-only mode offers no reset.
  form.close();
  // The mode is switched between close() and show() of the same window, so the button's state has
  // to be worked out anew on showing, not once at construction.
  StartUpState().ReadOnlyMode = true;
  form.show();
  EXPECT_FALSE(form.findChild<QPushButton *>("Button3")->isEnabled());
}

TEST_F(StatisticsWindowTest, EveryLabelShowsWholeUnderItsBarAtTheDefaultSizeInEveryLanguage) {
  // Values as long as they get: the scientific counts and the sizes.
  Stats("[stats]\r\nerrors=123456789\r\ndeleted=12345678\r\ncopied=123456789\r\n"
        "moved=12345678\r\narchived=12345678\r\ndirscopied=12345678\r\n"
        "dirscreated=12345678\r\ndirsdeleted=12345678\r\ndirsmoved=12345678\r\n"
        "copiedsize=987654321098\r\ndeletedsize=987654321098\r\nmovedsize=987654321098\r\n"
        "archivedsize=987654321098\r\nbackupedsize=987654321098\r\nwpr=12345678\r\n"
        "emailssent=12345678\r\nfilesbackuped=123456789\r\n");
  for (const TLanguageList language : {TLanguageList::EN, TLanguageList::DE, TLanguageList::FR,
                                       TLanguageList::IT, TLanguageList::RO}) {
    SCOPED_TRACE(static_cast<int>(language));
    // The language is set before the window is built, and each language gets a window of its own,
    // so that a width one language needed can't carry over to the next.
    GeneralOptions.FLanguage = language;
    TFormStatistics form;
    form.show();
    ASSERT_TRUE(testsupport::WaitForExposed(form));
    // English fits the window's own size; a longer language may widen it.
    if (language == TLanguageList::EN) {
      EXPECT_EQ(form.width(), 700);
    }
    auto *tabs = form.findChild<QTabWidget *>("PageControl1");
    for (int tab = 0; tab < 4; ++tab) {
      tabs->setCurrentIndex(tab);
      // The page, the chart and the row lay themselves out once shown.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      auto *view = form.findChild<QChartView *>(QStringLiteral("Chart%1").arg(tab + 1));
      ASSERT_NE(view, nullptr);
      // Activating the chart's layout may post further layout requests, so these are delivered
      // once more before anything is measured.
      view->chart()->layout()->activate();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      const QList<QBarSet *> sets = form.Series(tab)->barSets();
      for (int bar = 0; bar < sets.size(); ++bar) {
        auto *label =
            form.findChild<QLabel *>(QStringLiteral("Label%1_%2").arg(tab + 1).arg(bar + 1));
        ASSERT_NE(label, nullptr);
        // The caption (on two lines when it is long) over the value on a
        // line of its own.
        const QStringList parts = sets[bar]->label().split("\r\n");
        // An ASSERT, since both parts are used by index below.
        ASSERT_EQ(parts.size(), 2);
        const QString text = label->text();
        // simplified() turns line breaks into single spaces, so a caption wrapped onto two lines
        // still compares equal. The next check then makes sure that the value has the last line to
        // itself.
        EXPECT_EQ(text.simplified(), parts[0] + " " + parts[1]);
        EXPECT_TRUE(text.endsWith("\n" + parts[1])) << text.toStdString();
        EXPECT_TRUE(label->isVisible());
        // Nothing is cut: each line fits the label's width and every line
        // its height.
        for (const QString &line : text.split("\n"))
          EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->contentsRect().width())
              << line.toStdString() << " in tab " << tab + 1;
        EXPECT_GE(label->height(), label->sizeHint().height()) << text.toStdString();
        // The label stands under its bar.
        const QPointF top = view->chart()->mapToPosition(QPointF(bar, 0), form.Series(tab));
        // The point at category number "bar" and height 0 is carried from chart to scene to view
        // to window. The label's centre is mapped to the window too, so the two x values can be
        // compared; 3 pixels of difference are allowed.
        const QPoint barCentre =
            view->mapTo(&form, view->mapFromScene(view->chart()->mapToScene(top)));
        const QPoint labelCentre = label->mapTo(&form, label->rect().center());
        EXPECT_NEAR(labelCentre.x(), barCentre.x(), 3) << text.toStdString();
      }
    }
    form.close();
  }
}

// The charts lie on the window's colour in either theme (no white block
// under the dark one), also when the theme changed while the window was
// hidden.
TEST_F(StatisticsWindowTest, TheChartsTakeTheThemeInForceAlsoWhileHidden) {
  Stats("[stats]\r\ncopied=5\r\nerrors=1\r\n");
  ASSERT_TRUE(ApplyLightTheme(true));
  TFormStatistics form;
  form.show();
  ASSERT_TRUE(testsupport::WaitForExposed(form));
  form.hide();
  auto *chart = form.findChild<QChartView *>("Chart1");
  ASSERT_NE(chart, nullptr);
  // The window was first shown light, so going dark and then light again makes both rounds a real
  // change, each made while the window is hidden.
  for (const bool dark : {true, false}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ASSERT_TRUE(ApplyStoredTheme(dark, true));
    form.show();
    ASSERT_TRUE(testsupport::WaitForExposed(form));
    const QColor background = testsupport::SampleTextColours(chart).Background;
    EXPECT_EQ(background, form.palette().color(QPalette::Window))
        << background.name().toStdString();
    // Matching the window's colour isn't enough if the palette itself is off, so the text colour
    // must also stand out against the colour sampled from the chart.
    EXPECT_GE(ContrastRatio(background, form.palette().color(QPalette::WindowText)),
              ReadableContrast);
    form.hide();
  }
}

TEST_F(StatisticsWindowTest, CaptionsInFiveLanguages) {
  TFormStatistics form;
  form.show();
  // English comes last, which also tests the way back from a translation and leaves the test in
  // the language it began with.
  const struct {
    TLanguageList Language;
    const char *Title;
    const char *Tab4;
    const char *Reset;
  } rows[] = {{TLanguageList::DE, " - Statistik", "Verschiedenes", "Zurücksetzen"},
              {TLanguageList::FR, " - Statistique", "Différent", "Réinitialiser"},
              {TLanguageList::IT, " - Statistiche", "Diverso", "Azzerare"},
              {TLanguageList::RO, " - Statistici", "Diferit/e", "Resetare"},
              {TLanguageList::EN, " - Statistics", "Different", "Reset"}};
  for (const auto &row : rows) {
    // The open window is translated in place instead of being built anew, so its title, tabs and
    // buttons must all follow a switch at run time.
    TranslateForm(static_cast<int>(row.Language), &form, false);
    EXPECT_EQ(form.windowTitle(), QString(DiffVariables::ProductTitle) + row.Title);
    EXPECT_EQ(form.findChild<QTabWidget *>("PageControl1")->tabText(3), row.Tab4);
    EXPECT_EQ(form.findChild<QPushButton *>("Button3")->text(), row.Reset);
  }
}
