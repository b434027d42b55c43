/*
 * Builds the first family's single window, with the leave button's glyph on the left.
 */
#include "framework/C_Form.h"

namespace keldo {

TF_Single_Form::TF_Single_Form(TComponent* owner) : TSingleFormOf(owner) {
  BuildSingleForm({"Cerra la pantalla", "&Salir", 80, blGlyphLeft, 2});
}

}  // namespace keldo
