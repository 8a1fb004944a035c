// The pieces the options window's page files build with: wrapping texts and
// single words, link labels, number edits, lists, rows, group boxes and
// pages, and the texts several pages write (the advice and error marks, the
// unit captions). Shared by the options window's files only.
#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;
class TKvHTMLLabel;

namespace OptionsParts {

QLabel *Text(QWidget *Parent, const char *Name);
QLabel *Word(QWidget *Parent, const char *Name);
TKvHTMLLabel *Html(QWidget *Parent, const char *Name);
// An edit for a whole number of at most MaxLength digits.
QLineEdit *NumberEdit(QWidget *Parent, const char *Name, int MaxLength);
QComboBox *List(QWidget *Parent, const char *Name);
// A row of widgets from the left, the rest of the row empty. A row may be a
// sentence around a field ("Wait [5] minute(s) before ..."): a label right
// before a field is the field's buddy, and NameSentenceFields names each
// field by the words around it. A row of several fields, each after its
// caption ("Hours: [ ] Minutes: [ ]"), names each field by its caption.
QHBoxLayout *Row(std::initializer_list<QWidget *> Widgets);
// Gives every field of a sentence row under Window the words before and
// after it as its accessible name, in the language in force.
void NameSentenceFields(QWidget *Window);
// A group box with a vertical layout.
QGroupBox *Group(QWidget *Parent, const char *Name);
QVBoxLayout *Box(QWidget *Widget);
// A page with a vertical layout.
QWidget *Page(const char *Name);
// "<b><fc:COLOUR>WORD</fc></b> TEXT": the advice and error labels.
QString MarkedText(const QString &Colour, const QString &Word, const QString &Text);
// The colour of the advice word.
QString AdviceColour();
// A time unit's word as a caption: "Days:".
QString UnitLabel(int Word);
void FillItems(QComboBox *Combo, const QStringList &Items);

} // namespace OptionsParts
