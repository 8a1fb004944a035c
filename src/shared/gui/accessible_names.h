// Names that assistive technology reads for fields introduced by words of
// another control, and for buttons that show only a picture. Qt names a field by a label whose
// buddy it is, and else by the title of the group box around it, which is a heading, not the
// field's label; its lists, trees and text boxes do not read a buddy at
// all. So a field is named here by the words that introduce it, set on the
// field itself: call these again whenever the words change (a language).
#pragma once

class QString;
class QWidget;

// The words a label, check box or radio button shows, without the hot-key
// marker and markup.
QString CaptionWords(const QWidget *Caption);
// Names Field by the words of Caption, a label (which also becomes the
// field's buddy, so the pair is known) or a check box or radio button that
// introduces the field.
void NameByCaption(QWidget *Field, QWidget *Caption);
// Names Field briefly (Name) where the words that introduce it are a whole
// explanation: Caption, a label, becomes its buddy and its words the field's
// description, read after the name.
void NameBriefly(QWidget *Field, const QString &Name, QWidget *Caption);
// Names Field by the sentence it stands in: "Wait" [5] "minute(s) before
// running profiles".
void NameBySentence(QWidget *Field, const QWidget *Before, const QWidget *After);
// Keeps Button's name equal to its hint (tool tip), now and whenever the
// hint changes, whoever sets it: a button that shows only a picture is read
// out by what its hint says.
void NameByHint(QWidget *Button);
