// The statistics window: the running totals of "statistics.dat" as four bar
// charts, one per tab, each bar with its own colour and a label of its
// caption over its value; the totals can be reloaded and, after a question, reset.
// The window only reads the file; the reset goes through the engine.
#pragma once

#include <QWidget>

class QAbstractBarSeries;
class QChartView;
class QPushButton;
class QTabWidget;

class TFormStatistics : public QWidget {
  Q_OBJECT
public:
  explicit TFormStatistics(QWidget *Parent = nullptr);

  // Reads the file and fills the four charts.
  void LoadStatisticsCharts();
  // The reset question; on Yes the totals become 0 and the charts reload.
  void ResetStatistics();
  // The bar series of a chart (0..3).
  QAbstractBarSeries *Series(int Chart) const;

signals:
  void ChartsLoaded();

protected:
  void showEvent(QShowEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void keyPressEvent(QKeyEvent *Event) override;
  void changeEvent(QEvent *Event) override;

private:
  void ApplyTexts();
  void ClearSeries();
  // The row of labels under a chart, and its ends under the plot's.
  void ShowLabels(int Tab, const QStringList &Labels);
  void AlignLabels(int Tab);
  void FitLabels();
  // The charts in the window's colours.
  void FollowPalette();

  QTabWidget *PageControl1;
  QChartView *FCharts[4];
  QAbstractBarSeries *FSeries[4];
  QWidget *FLabelRows[4];
  QPushButton *Button1;
  QPushButton *Button2;
  QPushButton *Button3;
};

// The one statistics window: created on first use, shown, brought to the
// front.
TFormStatistics *OpenStatisticsWindow();
