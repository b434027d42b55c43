// TF_FiltroGlobal2: the filter dialog of the list windows. The user builds a
// list of criteria (connector, column, operator, one or two values) in the
// cached query Q_Criterio; Filtro turns them into the WHERE part of the list
// query's statement, between the marker lines, tests the statement and
// applies it.
//
// Every value is a bound parameter of its criterion's line (:FILTRO_1,
// :FILTRO_2, ...): dates as "dd/mm/yyyy" text converted by TO_DATE in the
// statement. Column names come from the list query's own fields, operators
// and connectors from the dialog's fixed lists; a criterion outside them is
// refused like a statement the database refuses.
//
//   auto* dialog = Create<TF_FiltroGlobal2>(this);
//   ... copy the stored criteria into dialog->Q_Criterio ...
//   dialog->Filtro(*MainTable);
//   if (dialog->OK) ... keep dialog->Q_Criterio's rows ...
//   dialog->Release();
//
// The user adds and deletes criteria with the navigator DBNavigator1 and
// edits them in the rows of the control grid DBCtrlGrid1, eight at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrlGrid.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace keldo {

class TF_FiltroGlobal2 : public TForm {
  KELDO_CLASS(TF_FiltroGlobal2, TForm)
 public:
  explicit TF_FiltroGlobal2(TComponent* owner);

  TPanel* Panel_ToolBar;
  TSpeedButton* B_OK;
  TSpeedButton* B_Cancela;
  TPanel* Panel_Header;
  TLabel* Label_Titulo;
  TLabel* Label_Campo;
  TLabel* Label_Operador;
  TLabel* Label_Valor;
  TDBNavigator* DBNavigator1;
  TDBCtrlGrid* DBCtrlGrid1;
  TDBComboBox* DBComboBox3;
  TDBComboBox* DBComboBox1;
  TDBComboBox* DBComboBox2;
  TDBEdit* DBEdit1;
  TDBEdit* DBEdit2;
  // Declared before the query that uses it, so that it outlives it.
  std::unique_ptr<TUpdateSQL> Upd_Criterio;
  std::unique_ptr<TQuery> Q_Criterio;
  std::unique_ptr<TDataSource> DS_Criterio;
  std::unique_ptr<TQuery> QryTeste;

  // True when the last Filtro applied a new statement.
  bool OK = false;
  // The fields (';') that name a row of the list: a filter the database
  // refuses puts the list back on the row of that key (ReopenChanged).
  std::string KeyFields;

  // Shows the dialog for the list query and, when the user confirms and the
  // rebuilt statement passes the test, replaces its statement and reopens it.
  void Filtro(TQuery& MTable);

  void B_OK1Click(TObject* Sender);
  void B_Cancela1Click(TObject* Sender);
  void Q_CriterioAfterInsert(TDataSet& DataSet);
  void DBEdit1Click(TObject* Sender);
  void DBEdit2Click(TObject* Sender);
  void DBComboBox2Change(TObject* Sender);

 private:
  struct Built {
    TStringList lines;
    std::vector<std::pair<std::string, std::string>> values;  // parameter name, bound text
    int criteria = 0;
  };
  // The WHERE part of the criteria for MTable; EAbort after "Data Inválida!",
  // EDatabaseError for a criterion outside the dialog's lists.
  Built BuildCriteria(TQuery& MTable);
  void BindAll(TQuery& query, const std::vector<std::pair<std::string, std::string>>& values);

  std::vector<std::pair<std::string, Variant>> ParametersValues;
  std::vector<std::pair<std::string, TFieldType>> parameter_types_;
  std::string CampoDefault;
};

// The statement of a criteria query: five blank text columns from DUAL and
// no row. The dialog's Q_Criterio and the list window's stored criteria
// share it, so that their rows copy field by field.
TStringList FilterCriteriaStatement();

// The SQL operator of one of the dialog's operators ("IGUAL" "=", "ENTRE"
// "BETWEEN"...); empty for an operator outside the list.
std::string FilterSqlOperator(const std::string& operador);

}  // namespace keldo
