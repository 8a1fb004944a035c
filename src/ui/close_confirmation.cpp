// The question of the editing windows (profile wizard, options, import and
// export) before they close with unsaved changes. A question the user
// switched off counts as Yes: the window closes and its changes are lost.
#include "language/message_dialogs.h"
#include "ui/form_placement.h"
#include "ui/message_dialogue.h"

namespace {

bool AskToClose(int Options, bool &Show) {
  return ShowMessageDialogue(MessageDialogs()->ConfirmCloseDialog, mtConfirmation,
                             MsgDlgButton(mbYes) | MsgDlgButton(mbCancel), mbCancel, mbYes, Options,
                             Show) == mrYes;
}

} // namespace

bool TFormsUtils::ConfirmCloseDialogue() {
  bool show = true;
  return AskToClose(0, show);
}

bool TFormsUtils::ConfirmCloseDialogueWithState(bool &Show) {
  return AskToClose(MessageOptionDontShowAgain, Show);
}
