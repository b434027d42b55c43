// What TF_PesquisaGlobal2 and TF_PesquisaGlobal5 share: the layout of a
// search dialog over a caller's statement (tool bar, search panel with the
// column and operator lists, the word and the case mode), the wrapped
// statement, the word search, the sort by a clicked column and the menus.
// Each dialog sets the differences (operator list, search button, what one
// matching row does, the ROWID column) in its own constructor and overrides.
//
// The result grid DBGrid1 is a read-only data grid over DataSource1 and
// Query; a click on a title sorts by that column.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/FormFrame.h"
#include "framework/SearchPredicate.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The hourglass while a statement runs, the previous cursor back afterwards
// (also when the statement fails).
class THourGlass {
 public:
  THourGlass();
  ~THourGlass();
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

 private:
  TCursor previous_;
};

// The tool bar and search panel (Panel_ToolBar, B_OK, B_Cancela, Panel1)
// come from SearchDialogTop, the result part (Query, DataSource1, DBGrid1,
// PopupMenu1 and its items) from SearchResults, built as every search dialog
// builds them.
class TWordSearchDialog : public TForm, public SearchDialogTop, public SearchResults {
  KELDO_CLASS(TWordSearchDialog, TForm)
 public:
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TEdit* Word_Search;
  TRadioButton* RadioMaiuscula;
  TRadioButton* RadioMinuscula;
  TRadioButton* RadioIdentico;
  TPopupMenu* PopupMenu2;
  TMenuItem* Localizar1;

  // The comparison that follows the column in the condition line; the word
  // itself is bound (see SearchPredicate.h), so `valor` only shapes the
  // bound value.
  std::string Predicado(const std::string& operador, const std::string& valor);

  void B_OKClick(TObject* Sender);
  void B_CancelaClick(TObject* Sender);
  void DBGrid1DblClick(TObject* Sender);
  void DBGrid1TitleClick(TColumn* Column);
  // The same sort by a column's field name.
  void DBGrid1TitleClick(const std::string& FieldName);
  void Pesquisar1Click(TObject* Sender);
  void OK1Click(TObject* Sender);
  void Cancela1Click(TObject* Sender);
  void Localizar1Click(TObject* Sender);
  void Word_SearchKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

  // The case mode the radio buttons choose.
  TSearchCase CaseMode() const;
  // The columns the last Open listed, ROWID included: what a column name is
  // checked against before it goes into statement text.
  const std::vector<std::string>& QueryColumns() const { return query_columns_; }

 protected:
  TWordSearchDialog(TComponent* owner, const std::string& name, const std::vector<std::string>& operators);

  // Open's steps shared by both dialogs.
  Variant OpenWrapped(const std::string& sql, int result_field, int default_field, int default_operator,
                      pgStyle style, const std::string& order_field);
  // The word search (B_PesquisaClick / B_LocalizaClick).
  void RunWordSearch();
  // After the column list is filled in word-search mode.
  virtual void ColumnListFilled() {}
  virtual void StyleApplied(pgStyle style) {}
  // After a search opened the query.
  virtual void SearchDone() {}
  // The dialog's search button.
  virtual TSpeedButton* SearchButton() const = 0;

 private:
  std::vector<std::string> query_columns_;
};

}  // namespace keldo
