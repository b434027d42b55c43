/*
 * Builds the second family's single window: black text and the leave glyph on top.
 */
#include "framework/C_Form5.h"

namespace keldo {

TF_Single_Form5::TF_Single_Form5(TComponent* owner) : TSingleFormOf(owner) {
  Font().SetColor(clBlack);
  BuildSingleForm({"Fechar a tela", "&Sair", 65, blGlyphTop, 1});
}

}  // namespace keldo
