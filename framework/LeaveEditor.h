// Leaving an editor (its Sair, Esc, the close box, Alt+F4): the one question
// both windows ask, whatever the fields hold.
#pragma once

#include <functional>

namespace keldo {

class TWinControl;

enum class TLeaving {
  Unchanged,  // nothing to save: the editor closes without a word
  Save,       // "Sim"
  Drop,       // "Não": every pending change goes
  Stay,       // "Cancelar"
};

// Text typed into `focused` (when given) is written into its field first;
// a text its field cannot take (a date half typed) is a pending change like
// any other, and what its field says of it waits for a save. Then, when
// `changed` answers true or the text could not be written, asks "Dados
// alterados. Deseja gravar o registro?".
TLeaving AskLeavingEditor(TWinControl* focused, const std::function<bool()>& changed);

}  // namespace keldo
