// What the update notice shows inside its frame (the tray pop-up frame
// hosts it): the program icon and headline, the options and close images,
// the link that downloads or installs the update, the link to the change
// log, and the architecture and update channel. State 0 announces
// available updates, 1 downloaded ones.
#pragma once

#include <QWidget>

class QLabel;
class TKvHTMLLabel;

class TUpdateAvailableContent : public QWidget {
  Q_OBJECT
public:
  explicit TUpdateAvailableContent(QWidget *Parent = nullptr);

  // Fills the texts of State in the language applied last.
  void Load(int State);
  int State() const { return FState; }
  // The two hover texts of the head images.
  void ApplyTexts();

signals:
  void OptionsRequested();
  void CloseRequested();
  // The first link: install the staged update, or download it.
  void UpdateRequested();

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QLabel *Image1;
  QLabel *Label1;
  QLabel *Image2;
  QLabel *InfoWindowCloseImage;
  TKvHTMLLabel *KvLabel1;
  TKvHTMLLabel *KvLabel2;
  TKvHTMLLabel *Label2;
  int FState = 0;
};
