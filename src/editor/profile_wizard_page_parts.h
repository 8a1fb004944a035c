// The pieces the wizard's page files build with: the page's main group box,
// rows, browse buttons, token links, the volume-name row, the red notes and
// marks, and the refill of a list that keeps its choice. Shared by the
// wizard's files only.
#pragma once

#include <QBoxLayout>
#include <QColor>
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TCaseImage;
class TKvLabel;

namespace ProfileWizardParts {

inline constexpr int MaxNameLength = 64;
inline constexpr int MaxVolumeNameLength = 32;
// The red of the notes and of paths that name one folder (0x000000DF).
inline const QColor NoteColour{0xDF, 0, 0};

// Adds Widget to the end of Layout and gives it back.
template <typename T> T *Add(QBoxLayout *Layout, T *Widget) {
  Layout->addWidget(Widget);
  return Widget;
}

// A page's one group box, filling the page; Layout receives its layout.
QGroupBox *MainGroup(QWidget *Page, const char *Name, QVBoxLayout *&Layout);
QHBoxLayout *Row(QVBoxLayout *Layout);
QPushButton *BrowseButton(QWidget *Parent, const char *Name);
// A link that opens the token list.
TKvLabel *Link(QWidget *Parent, const char *Name);
// A red note under an edit, hidden until it has something to say.
QLabel *NoteLabel(const QString &Name, QWidget *Parent);
// The volume-name row of a path: the panel with the check, the name edit
// and the case image.
struct TVolumeRow {
  QWidget *Panel = nullptr;
  QCheckBox *Check = nullptr;
  QLineEdit *Edit = nullptr;
  TCaseImage *Image = nullptr;
};
TVolumeRow VolumeRow(QWidget *Parent, const char *Panel, const char *Check, const char *Edit,
                     const char *Image);
// Marks an edit's text bold and red (a path that names the other path's
// folder, a name in use), or back to the plain look.
void SetBoldRed(QLineEdit *Edit, bool On);
// Fills a list anew; its choice survives (a language switch while the
// wizard is open), and no change is signalled.
void RefillKeepingChoice(QComboBox *Combo, const QStringList &Items);

} // namespace ProfileWizardParts
