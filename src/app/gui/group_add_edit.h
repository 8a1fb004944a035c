// The dialogue that adds or renames a profile group: the group's name and
// its additional information. OK is enabled only after a change and with a
// name; a name the settings file cannot hold ("|", "=", a line break, a
// leading ";" or "[") is refused with a message and the dialogue stays open.
#pragma once

#include "shared/gui/dialogue.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TFormGroupAddEdit : public TDialogue {
  Q_OBJECT
public:
  explicit TFormGroupAddEdit(QWidget *Parent = nullptr);

  // The one instance, created on first use and kept.
  static TFormGroupAddEdit &Instance(QWidget *Parent);
  // Shows the dialogue modally with the two texts; true on OK with the
  // edited texts written back.
  bool Edit(QString &Name, QString &SubTitle);

  // The captions in the language in force.
  void ApplyCaptions();

  bool SettingsChanged = false;
  QLineEdit *Edit1;
  QLineEdit *Edit2;
  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QPushButton *Button1;
  QPushButton *Button2;

  void accept() override;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  void Changed();
};
