// TF_PesquisaGlobal2: the search dialog over a caller's SELECT statement
// with the operators "Contendo" first; one instance per library
// (F_PesquisaGlobal2), created by the library's main block.
//
//   Variant code = F_PesquisaGlobal2->Open(
//       "SELECT CODIGO \"Código\", NOME \"Nome\" FROM ...", 1, 2, 1, pgWordSearch);
#pragma once

#include "framework/WordSearchDialog.h"

namespace keldo {

class TF_PesquisaGlobal2 : public TWordSearchDialog {
  KELDO_CLASS(TF_PesquisaGlobal2, TWordSearchDialog)
 public:
  explicit TF_PesquisaGlobal2(TComponent* owner);

  TSpeedButton* B_Pesquisa;

  // The value of column ResultField (1-based) of the row current when the
  // user confirms; Null when the user cancels. An error of the first opening
  // reaches the caller.
  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

  void B_PesquisaClick(TObject* Sender);
  void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  void FormShow(TObject* Sender);

 protected:
  TSpeedButton* SearchButton() const override { return B_Pesquisa; }
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace keldo
