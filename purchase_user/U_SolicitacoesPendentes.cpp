/*
 * Builds and shows the open purchase requests of one material as a grid with a summed quantity
 * footer. PendingRequestsStatement assembles one SQL text from two parts that a configuration flag
 * chooses between. When write-offs are used, it nets each request's quantity against its
 * write-offs. When they are not, it lists requests with no purchase order for their process. The
 * form receives that text once, at construction, and each atualiza_Grid call closes the query,
 * binds six parameters and opens it again, after which the open handler formats the quantity.
 */
#include "purchase_user/U_SolicitacoesPendentes.h"

#include "framework/LibraryQueries.h"
#include "platform/rtl/SysUtils.h"
#include "framework/GridViews.h"

namespace keldo {

// Null until assigned; the destructor resets it only when it still points at the form being
// destroyed.
TF_SolicitacoesPendentes* F_SolicitacoesPendentes = nullptr;

namespace {

// Appends the lines in the order given, so each part's text reads top to bottom as listed.
void Add(TStringList& sql, std::initializer_list<std::string> lines) {
  for (const std::string& line : lines) sql.Add(line);
}

// What every part of the statement asks of a request: the material's, of
// the company and the stockroom (0: any), approved or waiting, and not yet
// an item of a purchase.
void AddRequestConditions(TStringList& sql, const std::string& indent) {
  for (const char* condition : {
           "AND s.codigo_material = :p_codigo_material",
           "AND s.codigo_empresa = DECODE(:p_codigo_empresa,0,s.codigo_empresa,:p_codigo_empresa)",
           "AND s.codigo_almoxarifado = DECODE(:p_codigo_almoxarifado,0,s.codigo_almoxarifado,:p_codigo_almoxarifado)",
           "AND s.aprovado in ('S','P')",
           "AND s.id_item_compra is null",
       }) {
    // The indent only aligns the text with the part it joins; each condition starts with AND
    // because it follows a WHERE clause already written.
    sql.Add(indent + condition);
  }
}

// A half of the sum where requests are written off: the requests of the
// material with the quantity counted as not written off, or as written off.
void AddWrittenOffHalf(TStringList& sql, const std::string& quantities) {
  Add(sql, {
               "      SELECT DISTINCT s.codigo_empresa, s.numero_solicitacao, s.ano_solicitacao, s.data,",
               "             " + quantities,
               "        FROM keldo_mat.solicitacao_compra s, keldo_mat.estoque e, keldo_mat.material m, keldo.config_keldo c",
               "       WHERE c.utiliza_baixa_solicit_compra = 1",
               "         AND e.codigo_material = m.codigo_material(+)",
               "         AND m.codigo_material = s.codigo_material",
           });
  // The caller appends that half's own date test right after these conditions, so it must be added
  // before the next UNION ALL.
  AddRequestConditions(sql, "         ");
}

}  // namespace

// When write-offs are used, the two halves are netted per request. A request of 10 dated before
// the base date and written off before it gives 10 - 10 = 0, and its row still appears with 0. If
// it was written off after the base date, it gives 10 - 0 = 10.
TStringList PendingRequestsStatement() {
  TStringList sql;
  Add(sql, {
               "SELECT codigo_empresa, numero_solicitacao, ano_solicitacao, data,",
               "       sum(nvl(quantidade_sem_baixar,0)) - sum(nvl(quantidade_baixada,0)) quantidade",
               "FROM (",
           });
  AddWrittenOffHalf(sql, "s.quantidade quantidade_sem_baixar, 0 quantidade_baixada");
  // Written right after the first half, so only the not-written-off half is limited by the
  // request's own date.
  Add(sql, {"         AND trunc(s.data) <= :p_data_base", "      UNION ALL"});
  AddWrittenOffHalf(sql, "0 quantidade_sem_baixar, s.quantidade quantidade_baixada");
  Add(sql, {
               "         AND s.data_baixa IS NOT NULL",
               "         AND trunc(s.data_baixa) <= :p_data_base) x",
               "GROUP BY codigo_empresa, numero_solicitacao, ano_solicitacao, data",
               "UNION",
               "SELECT DISTINCT s.codigo_empresa, s.numero_solicitacao, s.ano_solicitacao, s.data, s.quantidade",
               "  FROM keldo_mat.solicitacao_compra s, keldo.config_keldo c",
               " WHERE c.utiliza_baixa_solicit_compra = 0",
           });
  // In this part the request being edited, named by year and number, is left out.
  AddRequestConditions(sql, "   ");
  Add(sql, {
               "   AND trunc(s.data) <= :p_data_base",
               "   AND NOT EXISTS (SELECT 1 FROM keldo_mat.ordem_compra o",
               "                    WHERE o.ano_ordem_compra    = s.ano_processo",
               "                      AND o.numero_ordem_compra = s.numero_processo)",
               "   AND NOT (s.ano_solicitacao = :p_ano_solicitacao AND s.numero_solicitacao = :p_numero_solicitacao)",
               "ORDER BY codigo_empresa,",
               "         data, numero_solicitacao, ano_solicitacao",
           });
  return sql;
}

TF_SolicitacoesPendentes::TF_SolicitacoesPendentes(TComponent* owner) : TF_Consult_Form5(owner) {
  SetName("F_SolicitacoesPendentes");
  SetCaption("Solicitações Pendentes");
  SetWidth(690);
  SetHeight(402);
  B_Localiza->SetVisible(false);
  b_detalhe->SetVisible(false);
  b_imprime->SetVisible(false);
  Q_SolicitacoesPendentes.SetName("Q_SolicitacoesPendentes");
  Q_SolicitacoesPendentes.SetDatabaseName(kDatabaseName);
  // The statement is fixed here, and atualiza_Grid only rebinds its parameters.
  Q_SolicitacoesPendentes.SQL() = PendingRequestsStatement();
  // The lambda captures this, so the destructor clears it.
  Q_SolicitacoesPendentes.AfterOpen = [this](TDataSet& ds) { Q_SolicitacoesPendentesAfterOpen(ds); };
  DS_SolicitacoesPendentes.SetName("DS_SolicitacoesPendentes");
  DS_SolicitacoesPendentes.SetDataSet(&Q_SolicitacoesPendentes);
  cxGrid1 = MakeControl<TcxGrid>(this, this, "cxGrid1");
  cxGrid1->SetAlign(alClient);
  cxGrid1DBTableView1 = MakeGridView(*cxGrid1, "cxGrid1DBTableView1", DS_SolicitacoesPendentes, false);
  cxGrid1DBTableView1->OptionsView.Footer = true;
  // Wide enough for whole titles, dates with their seconds and the total.
  AddGridColumns(*cxGrid1DBTableView1, {{"CODIGO_EMPRESA", "Empresa", 60},
                                        {"DATA", "Data", 126},
                                        {"ANO_SOLICITACAO", "Ano", 40},
                                        {"NUMERO_SOLICITACAO", "Número", 70},
                                        {"QUANTIDADE", "Quantidade", 90}});
  // Totals the QUANTIDADE column in the grid footer.
  cxGrid1DBTableView1->DataController().Summary().FooterSummaryItems().Add(
      cxGrid1DBTableView1->GetColumnByFieldName("QUANTIDADE"), skSum, " ,0.00;- ,0.00");
}

TF_SolicitacoesPendentes::~TF_SolicitacoesPendentes() {
  // Drops the handler that captures this before the query member is torn down.
  Q_SolicitacoesPendentes.AfterOpen = nullptr;
  if (F_SolicitacoesPendentes == this) F_SolicitacoesPendentes = nullptr;
}

void TF_SolicitacoesPendentes::atualiza_Grid(double p_codigo_material, double p_codigo_empresa,
                                             double p_codigo_almoxarifado, TDateTime p_data_base,
                                             double p_ano_solicitacao, double p_numero_solicitacao) {
  TQuery& q = Q_SolicitacoesPendentes;
  // Closed first, so the new parameter values take effect on the following Open.
  q.Close();
  q.ParamByName("p_codigo_material").SetAsFloat(p_codigo_material);
  q.ParamByName("p_codigo_empresa").SetAsFloat(p_codigo_empresa);
  q.ParamByName("p_codigo_almoxarifado").SetAsFloat(p_codigo_almoxarifado);
  // The time of day is dropped to match trunc() in the SQL. A base date of 10:30 on a day still
  // includes requests dated later that same day.
  q.ParamByName("p_data_base").SetAsDateTime(DateOf(p_data_base));
  q.ParamByName("p_ano_solicitacao").SetAsFloat(p_ano_solicitacao);
  q.ParamByName("p_numero_solicitacao").SetAsFloat(p_numero_solicitacao);
  q.Open();
}

void TF_SolicitacoesPendentes::Q_SolicitacoesPendentesAfterOpen(TDataSet& DataSet) {
  // FindField is used rather than FieldByName, so a result without this column is left unformatted
  // instead of failing.
  if (auto* quantidade = dynamic_cast<TNumericField*>(DataSet.FindField("quantidade"))) {
    quantidade->SetDisplayFormat("###,##0.00");
  }
}

}  // namespace keldo
