/*
 * Flushes the focused control's pending text, then asks the save question only when that flush
 * threw or `changed` reports a change, mapping the dialog's buttons onto TLeaving.
 */
#include "framework/LeaveEditor.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

TLeaving AskLeavingEditor(TWinControl* focused, const std::function<bool()>& changed) {
  bool unreadable = false;
  if (focused) {
    try {
      focused->FlushPendingEdit();
    } catch (...) {
      unreadable = true;
    }
  }
  if (!unreadable && !changed()) return TLeaving::Unchanged;
  switch (MessageDlg("Dados alterados. Deseja gravar o registro?", mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes: return TLeaving::Save;
    case mrNo: return TLeaving::Drop;
    // Cancelar and any other dialog result keep the editor open.
    default: return TLeaving::Stay;
  }
}

}  // namespace keldo
