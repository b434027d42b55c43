// TF_PesquisaGlobal: the older search dialog. The caller prepares the
// statement in the dialog's Query (for a word search with a LIKE against the
// parameter :WordSearch), sets ResultField and WordSearch and calls Open.
// One instance per library (F_PesquisaGlobal).
//
//   F_PesquisaGlobal->Query->SQL() = {"SELECT CODIGO, NOME FROM ...",
//                                     "WHERE UPPER(NOME) LIKE :WordSearch"};
//   F_PesquisaGlobal->ResultField = 1;
//   F_PesquisaGlobal->WordSearch = true;
//   Variant code = F_PesquisaGlobal->Open();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/WordSearchDialog.h"

namespace keldo {

// The tool bar and search panel (Panel_ToolBar, B_OK, B_Cancela, Panel1)
// come from SearchDialogTop, the result part (Query, DataSource1, DBGrid1,
// PopupMenu1 and its items) from SearchResults, built as every search dialog
// builds them.
class TF_PesquisaGlobal : public TForm, public SearchDialogTop, public SearchResults {
  KELDO_CLASS(TF_PesquisaGlobal, TForm)
 public:
  explicit TF_PesquisaGlobal(TComponent* owner);

  TLabel* Label1;
  TEdit* Word_Search;
  TSpeedButton* B_Pesquisa;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  TRadioButton* RadioButton3;
  TPopupMenu* PopupMenu2;
  TMenuItem* Pesquisar2;

  int ResultField = 1;
  bool WordSearch = false;

  // The value of field ResultField of the row current when the user
  // confirms; Null otherwise.
  Variant Open();
  // Column `index` (1-based) of the last confirmed row; Null out of range.
  Variant GetResults(int index) const;

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  void B_PesquisaClick(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  void DBGrid1TitleClick(const std::string& FieldName);
  void Pesquisar1Click(TObject* Sender);
  void Pesquisar2Click(TObject* Sender);
  void OK1Click(TObject* Sender);
  void Cancela1Click(TObject* Sender);
  void FormShow(TObject* Sender);

 private:
  void BindWord();
  std::vector<Variant> Results;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Re-sorts the query behind a grid on one of its columns, toggling between
// ascending and descending on repeated clicks. Stops when the grid's
// dataset is not a query; a column that is not one of the query's fields
// is refused (EDatabaseError). When the re-sorted statement fails, shows
// "Erro no filtro!", puts the previous statement back and aborts silently.
// The name is taken by value: a grid's own columns, whose names callers
// pass, are rebuilt when the query closes.
void SortGridByColumn(TDataSource* GridSource, std::string FieldName);
// The statement text SortGridByColumn makes of `text` for the column.
std::string SortedStatementText(const std::string& text, const std::string& field_name);

}  // namespace keldo
