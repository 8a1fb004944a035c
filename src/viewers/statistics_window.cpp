// Each chart is a stacked bar series of one set per bar: set i has its value
// in category i and nothing elsewhere, so every bar has a colour of its own
// and the full width of its category. The category axis carries the labels;
// the value axis, legend and title stay hidden.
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
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStackedBarSeries>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QColor kBarColours[] = {QColor(0xE0, 0x4B, 0x4B), QColor(0x4B, 0x8B, 0xE0),
                              QColor(0x4B, 0xB8, 0x6E), QColor(0xE0, 0xA8, 0x3C),
                              QColor(0x8E, 0x5B, 0xC8), QColor(0x3C, 0xB8, 0xC0)};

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
    chart->addAxis(categories, Qt::AlignBottom);
    FSeries[i]->attachAxis(categories);
    auto *values = new QValueAxis(chart);
    values->setVisible(false);
    chart->addAxis(values, Qt::AlignLeft);
    FSeries[i]->attachAxis(values);
    FCharts[i] = new QChartView(chart, page);
    FCharts[i]->setObjectName(QStringLiteral("Chart%1").arg(i + 1));
    FCharts[i]->setRenderHint(QPainter::Antialiasing);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(FCharts[i]);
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
}

void TFormStatistics::ApplyTexts() {
  const auto texts = FormStatisticsStrings();
  setWindowTitle(texts->Caption);
  const QString tabs[] = {texts->TabSheet1, texts->TabSheet2, texts->TabSheet3, texts->TabSheet4};
  for (int i = 0; i < 4; ++i)
    PageControl1->setTabText(i, tabs[i]);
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
    const QList<QAbstractAxis *> axes = FSeries[tab]->attachedAxes();
    for (QAbstractAxis *axis : axes) {
      if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis))
        categories->setCategories(labels);
      else if (auto *values = qobject_cast<QValueAxis *>(axis))
        values->setRange(0, highest > 0 ? static_cast<qreal>(highest) * 1.05 : 1.0);
    }
  }
  Button1->setEnabled(true);
  emit ChartsLoaded();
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
  // Centred on the screen it opens on.
  if (QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  Button3->setEnabled(!StartUpState().ReadOnlyMode);
  PageControl1->setCurrentIndex(0);
  LoadStatisticsCharts();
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
