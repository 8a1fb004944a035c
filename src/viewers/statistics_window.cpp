// Each chart is a stacked bar series of one set per bar: set i has its value
// in category i and nothing elsewhere, so every bar has a colour of its own
// and the full width of its category. The labels are a row of word-wrapping
// labels under the chart, one per category and exactly as wide as it: the
// axis would cut a label to a part of its category's width. The axes,
// legend and title stay hidden.
#include "viewers/statistics_window.h"

#include "engine/gen_functions.h"
#include "language/general_strings.h"
#include "language/gui/translate_form.h"
#include "language/message_dialogs.h"
#include "language/viewer_strings.h"
#include "shared/startup_state.h"
#include "store/option_records.h"
#include "ui/message_dialogue.h"
#include "viewers/statistics_values.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtMath>

#include <cstdlib>

namespace {

const QColor kBarColours[] = {QColor(0xE0, 0x4B, 0x4B), QColor(0x4B, 0x8B, 0xE0),
                              QColor(0x4B, 0xB8, 0x6E), QColor(0xE0, 0xA8, 0x3C),
                              QColor(0x8E, 0x5B, 0xC8), QColor(0x3C, 0xB8, 0xC0)};

// Room between the longest lines of two labels, and the chart's frame
// around its plot before the first layout.
constexpr int kLabelGap = 12;
constexpr int kPlotFrame = 60;

// A label: the caption, on two lines when it has several words (broken at
// the blank nearest its middle), over the value on a line of its own.
QString LabelText(const QString &Label) {
  const QStringList lines = Label.split(QStringLiteral("\r\n"));
  QString caption = lines.first();
  int best = -1;
  for (int i = 0; i < caption.size(); ++i)
    if (caption[i] == QLatin1Char(' ') &&
        (best < 0 || std::abs(caption.size() - 2 * i) < std::abs(caption.size() - 2 * best)))
      best = i;
  if (best >= 0)
    caption[best] = QLatin1Char('\n');
  return (QStringList{caption} + lines.mid(1)).join(QLatin1Char('\n'));
}

QPointer<TFormStatistics> &StatisticsFormInstance() {
  static QPointer<TFormStatistics> form;
  return form;
}

} // namespace

TFormStatistics::TFormStatistics(QWidget *Parent) : QWidget(Parent, Qt::Window) {
  setObjectName(QStringLiteral("FormStatistics"));
  static const bool registered =
      RegisterCaptionProcedure(QStringLiteral("TFormStatistics"), [](int, QWidget *Window) {
        if (auto *form = qobject_cast<TFormStatistics *>(Window))
          form->ApplyTexts();
      });
  Q_UNUSED(registered);
  setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  for (int i = 0; i < 4; ++i) {
    auto *page = new QWidget(PageControl1);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    FSeries[i] = new QStackedBarSeries(chart);
    FSeries[i]->setObjectName(QStringLiteral("Series%1").arg(i + 1));
    chart->addSeries(FSeries[i]);
    auto *categories = new QBarCategoryAxis(chart);
    categories->setLineVisible(false);
    categories->setGridLineVisible(false);
    categories->setLabelsVisible(false);
    chart->addAxis(categories, Qt::AlignBottom);
    FSeries[i]->attachAxis(categories);
    auto *values = new QValueAxis(chart);
    values->setVisible(false);
    chart->addAxis(values, Qt::AlignLeft);
    FSeries[i]->attachAxis(values);
    FCharts[i] = new QChartView(chart, page);
    FCharts[i]->setObjectName(QStringLiteral("Chart%1").arg(i + 1));
    FCharts[i]->setRenderHint(QPainter::Antialiasing);
    FLabelRows[i] = new QWidget(page);
    FLabelRows[i]->setObjectName(QStringLiteral("Labels%1").arg(i + 1));
    (new QHBoxLayout(FLabelRows[i]))->setContentsMargins(0, 0, 0, 0);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSpacing(0);
    pageLayout->addWidget(FCharts[i], 1);
    pageLayout->addWidget(FLabelRows[i]);
    connect(chart, &QChart::plotAreaChanged, this, [this, i] { AlignLabels(i); });
    PageControl1->addTab(page, QString());
  }

  Button3 = new QPushButton(this);
  Button3->setObjectName(QStringLiteral("Button3"));
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(Button3);
  buttons->addStretch(1);
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(PageControl1, 1);
  layout->addLayout(buttons);

  connect(Button1, &QPushButton::clicked, this, &TFormStatistics::LoadStatisticsCharts);
  connect(Button3, &QPushButton::clicked, this, &TFormStatistics::ResetStatistics);
  connect(Button2, &QPushButton::clicked, this, &QWidget::close);
  resize(700, 450);
  ApplyTexts();
  FollowPalette();
}

void TFormStatistics::changeEvent(QEvent *Event) {
  QWidget::changeEvent(Event);
  // A theme change reaches the window also while it is hidden.
  if (Event->type() == QEvent::PaletteChange)
    FollowPalette();
}

void TFormStatistics::FollowPalette() {
  // A chart paints its own light theme's white; it lies on the window's
  // colour instead, so the dark theme shows no white block.
  const QColor background = palette().color(QPalette::Window);
  for (QChartView *view : FCharts) {
    view->chart()->setBackgroundBrush(background);
    view->chart()->setBackgroundPen(Qt::NoPen);
    view->setBackgroundBrush(background);
  }
}

void TFormStatistics::ApplyTexts() {
  const auto texts = FormStatisticsStrings();
  setWindowTitle(texts->Caption);
  const QString tabs[] = {texts->TabSheet1, texts->TabSheet2, texts->TabSheet3, texts->TabSheet4};
  // Each chart is read out by its tab.
  for (int i = 0; i < 4; ++i) {
    PageControl1->setTabText(i, tabs[i]);
    FCharts[i]->setAccessibleName(tabs[i]);
  }
  Button1->setText(texts->Button1);
  Button3->setText(texts->Button3);
  Button2->setText(texts->Button2);
}

QAbstractBarSeries *TFormStatistics::Series(int Chart) const {
  return Chart >= 0 && Chart < 4 ? FSeries[Chart] : nullptr;
}

void TFormStatistics::ClearSeries() {
  for (QAbstractBarSeries *series : FSeries)
    series->clear();
}

void TFormStatistics::LoadStatisticsCharts() {
  Button1->setEnabled(false);
  ClearSeries();
  const auto totals = ReadStatisticTotals();
  const auto captions = GeneralStrings()->StatisticArray;
  for (int tab = 0; tab < 4; ++tab) {
    const TStatisticTab &table = StatisticTabs()[static_cast<size_t>(tab)];
    QStringList labels;
    qint64 highest = 0;
    for (int bar = 0; bar < table.Bars.size(); ++bar) {
      const qint64 value = totals[static_cast<size_t>(table.Bars[bar].Key)];
      const QString label =
          StatisticBarLabel(captions[static_cast<size_t>(table.Bars[bar].Caption)],
                            StatisticValueText(value, table.Kind));
      auto *set = new QBarSet(label);
      set->setColor(kBarColours[bar % std::size(kBarColours)]);
      for (int slot = 0; slot < table.Bars.size(); ++slot)
        set->append(slot == bar ? static_cast<qreal>(value) : 0.0);
      FSeries[tab]->append(set);
      labels << label;
      highest = std::max(highest, value);
    }
    ShowLabels(tab, labels);
    // The bars are pictures: a screen reader on the chart reads their labels.
    FCharts[tab]->setAccessibleDescription(labels.join(QLatin1Char('\n')));
    const QList<QAbstractAxis *> axes = FSeries[tab]->attachedAxes();
    for (QAbstractAxis *axis : axes) {
      if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
        categories->setCategories(labels);
      else if (auto *values = qobject_cast<QValueAxis *>(axis))
        values->setRange(0, highest > 0 ? static_cast<qreal>(highest) * 1.05 : 1.0);
    }
  }
  FitLabels();
  Button1->setEnabled(true);
  emit ChartsLoaded();
}

void TFormStatistics::ShowLabels(int Tab, const QStringList &Labels) {
  QLayout *row = FLabelRows[Tab]->layout();
  while (QLayoutItem *item = row->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  for (int bar = 0; bar < Labels.size(); ++bar) {
    auto *label = new QLabel(LabelText(Labels[bar]), FLabelRows[Tab]);
    label->setObjectName(QStringLiteral("Label%1_%2").arg(Tab + 1).arg(bar + 1));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    // Every label gets its category's width, whatever its text.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    static_cast<QHBoxLayout *>(row)->addWidget(label, 1);
  }
  AlignLabels(Tab);
}

void TFormStatistics::FitLabels() {
  // Each category must be as wide as the longest line of its label. The
  // window grows where one is not (a longer language, larger values); it
  // never shrinks on its own.
  // All pages are as wide as the one shown; the hidden ones may not have
  // been laid out yet.
  const QChartView *shown = FCharts[PageControl1->currentIndex()];
  const QRectF shownPlot = shown->chart()->plotArea();
  const int plotWidth =
      shownPlot.isEmpty() ? shown->width() - kPlotFrame : qFloor(shownPlot.width());
  int grow = 0;
  for (int tab = 0; tab < 4; ++tab) {
    const QList<QLabel *> labels = FLabelRows[tab]->findChildren<QLabel *>();
    if (labels.isEmpty())
      continue;
    int widest = 0;
    for (const QLabel *label : labels)
      for (const QString &line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    grow = std::max(grow, int(labels.size()) * (widest + kLabelGap) - plotWidth);
  }
  if (grow <= 0)
    return;
  int wanted = width() + grow;
  if (const QScreen *screen = this->screen())
    wanted = std::min(wanted, screen->availableGeometry().width());
  resize(std::max(wanted, width()), height());
}

void TFormStatistics::AlignLabels(int Tab) {
  // The row spans the plot: its ends lie under the plot's ends.
  const QRectF plot = FCharts[Tab]->chart()->plotArea();
  if (plot.isEmpty())
    return;
  const int frame = FCharts[Tab]->frameWidth();
  FLabelRows[Tab]->layout()->setContentsMargins(
      frame + qRound(plot.left()), 0,
      std::max(0, FCharts[Tab]->width() - frame - qRound(plot.right())), 0);
}

void TFormStatistics::ResetStatistics() {
  if (ShowMessageDialogueWithDefault(MessageDialogs()->ResetStatistics, mtInformation,
                                     MsgDlgButton(mbYes) | MsgDlgButton(mbCancel),
                                     mbCancel) != mrYes)
    return;
  Button3->setEnabled(false);
  ClearSeries();
  TGenFunctions::ResetStatistics();
  Button3->setEnabled(!StartUpState().ReadOnlyMode);
  LoadStatisticsCharts();
}

void TFormStatistics::showEvent(QShowEvent *Event) {
  QWidget::showEvent(Event);
  if (Event->spontaneous())
    return;
  TranslateForm(static_cast<int>(GeneralOptions.FLanguage), this, true);
  Button3->setEnabled(!StartUpState().ReadOnlyMode);
  PageControl1->setCurrentIndex(0);
  LoadStatisticsCharts();
  // Centred on the screen it opens on, at the size its labels need.
  if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TFormStatistics::closeEvent(QCloseEvent *Event) {
  ClearSeries();
  QWidget::closeEvent(Event);
}

void TFormStatistics::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(Event);
}

TFormStatistics *OpenStatisticsWindow() {
  QPointer<TFormStatistics> &form = StatisticsFormInstance();
  if (!form)
    form = new TFormStatistics;
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}
