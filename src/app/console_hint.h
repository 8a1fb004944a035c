// The command console's proposal: the rest of the switch or value word being
// typed, computed from the edit's text alone so the rules are tested without
// a window. Proposals compare with regard to case, as the words are stored.
#pragma once

#include <QString>

// The text with every doubled blank folded to one; Caret (a position in
// Text) is moved to the same place in the result.
QString CollapseDoubleBlanks(const QString &Text, int &Caret);

// The proposal for Text (already folded): empty when there is none; else a
// text that begins with Text (or, for the first word, with "-" and a switch
// word) whose part beyond Text is shown grey after the typed characters.
QString ProposeConsoleHint(const QString &Text);
