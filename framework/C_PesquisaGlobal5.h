// TF_PesquisaGlobal5: the search dialog of the second window family, over a
// caller's SELECT statement with an optional first sort. One matching row
// confirms the search at once; a ROWID column is hidden from the column
// list. One instance per library (F_PesquisaGlobal5).
#pragma once

#include "framework/WordSearchDialog.h"

namespace keldo {

class TF_PesquisaGlobal5 : public TWordSearchDialog {
  KELDO_CLASS(TF_PesquisaGlobal5, TWordSearchDialog)
 public:
  explicit TF_PesquisaGlobal5(TComponent* owner);

  TSpeedButton* B_Localiza;

  Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
               const std::string& OrderField);

  void B_LocalizaClick(TObject* Sender);
  void Word_SearchChange(TObject* Sender);
  void QueryAfterOpen(TDataSet& DataSet);
  void FormShow(TObject* Sender);

  // Columns the grid hides (the ROWID columns of the last opening).
  const std::vector<std::string>& HiddenColumns() const { return hidden_columns_; }

 protected:
  TSpeedButton* SearchButton() const override { return B_Localiza; }
  void ColumnListFilled() override;
  void StyleApplied(pgStyle style) override;
  void SearchDone() override;

 private:
  std::vector<std::string> hidden_columns_;
};

extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace keldo
