// The direct purchase-request window: its layout, the filters and their
// checks, the consumption query, and the request list with its actions.
//
// Codes typed into the filter fields are converted to numbers and bound as
// parameters, in the searches too; the only text the window puts into a
// statement is its own period condition and the list of request numbers of
// the summary, which are integers read from its own list.
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/C_PesquisaGlobal2.h"
#include "framework/CompanyLogo.h"
#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/GuardedWrite.h"
#include "framework/ListWalk.h"
#include "framework/ReportPageParts.h"
#include "framework/StoredRow.h"
#include "framework/StoredTable.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LayoutKinds.h"
#include "purchase_direct/GlobalRoutines.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta_Observacao.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/RequestTable.h"
#include "framework/GridViews.h"

namespace keldo {

// The open window, if any. The destructor clears it only when it points to the window being
// destroyed.
TF_Solicitacao_Compra_Direta* F_Solicitacao_Compra_Direta = nullptr;

namespace {

// The period condition put at "/*FILTRO*/". Movements carry a time, and
// the period's dates are bare days: a movement counts by its day, or the
// end day's movements would fall outside.
const char* const kPeriodCondition =
    " AND EXISTS (SELECT 1 FROM KELDO_MAT.CONTA_CORRENTE_ESTOQUE WHERE CONTA_CORRENTE_ESTOQUE.CODIGO_MATERIAL = "
    "M.CODIGO_MATERIAL AND TRUNC(CONTA_CORRENTE_ESTOQUE.DATA_SALDO) BETWEEN :DATA_INICIAL AND :DATA_FINAL) ";

// The stockroom of a row. With the filter at 0 it is the stock record's stockroom or, without one,
// the material's; otherwise it is the typed stockroom. Filter 0, no stock record and material
// stockroom 3 read 3.
const char* const kWarehouse =
    "DECODE(:CODIGO_ALMOXARIFADO, 0, NVL(E.CODIGO_ALMOXARIFADO,M.CODIGO_ALMOXARIFADO), :CODIGO_ALMOXARIFADO)";
// Stock left after resupply: stock plus pending orders, less consumption over the lead time, with
// nulls as 0. Stock 10, pending 5, average 2 and lead time 4 give 10 + 5 - 8 = 7.
const char* const kAvailable =
    "(NVL(SUM(ESTOQUE_ATUAL),0) + NVL(OC_PENDENTE,0) - (NVL(MEDIA_CONSUMO,0) * NVL(LEAD_TIME,0)))";
// Display mask of the numeric columns of both lists: grouped thousands and two decimals.
const char* const kDisplayFormat = "###,##0.00";

void Place(ReportPrintable& printable, double left, double top, double width, double height) {
  printable.Left = left;
  printable.Top = top;
  printable.Width = width;
  printable.Height = height;
}

// The statement names the request list's columns and their types. Opened, it returns one
// placeholder row from DUAL, which Limpa_Dados deletes.
TStringList RequestListTemplate() {
  return TStringList({"SELECT /*PRG# 2075*/ 0 ANO_SOLICITACAO, 0 NUMERO_SOLICITACAO, 0 CODIGO_EMPENHO,",
                      "0 CODIGO_OBJETO_CUSTO, 0 CODIGO_OBJETO_CUSTO_ORCAMENTO, 0 ANO_PROCESSO_COMPRA,",
                      "0 NUMERO_PROCESSO, SYSDATE PREVISAO_ENTREGA, SYSDATE DATA, 0 CODIGO_EMPRESA,",
                      "' ' OBSERVACAO, ' ' CODIGO_UNIDADE_MEDIDA, 0 CODIGO_FUNCIONARIO, 0 CODIGO_MATERIAL,",
                      "' ' NOME, 0 ESTOQUE_ATUAL, 0 MEDIA_CONSUMO, 0 SUGESTAO_COMPRA, 0 QUANTIDADE,",
                      "' ' APROVADO, ' ' AUTORIZANTE, ' ' MARCA, 0 CODIGO_USUARIO, 0 TIPO, 0 FORMA,",
                      "0 CODIGO_ANTIGO, ' ' USO_INTERNO, 0 PRIORIDADE, 0 CODIGO_ALMOXARIFADO,",
                      "0 SEQUENCIAL_ORDEM_SERVICO, ' ' DESCRICAO_ORDEM_SERVICO", "FROM DUAL"});
}

}  // namespace

TStringList MaterialQueryStatement() {
  // w goes into every call that reads a stockroom, so stock, consumption and pending requests all
  // follow the same stockroom choice.
  const std::string w = kWarehouse;
  // The suggestion is the maximum less the available stock when the available stock is under the
  // minimum, else 0. Available 7, minimum 10 and maximum 30 suggest 23.
  return TStringList({
      "SELECT /*PRG# 2075*/ /*+RULE*/",
      "CODIGO_MATERIAL, NOME, XYZ, CODIGO_UNIDADE_MEDIDA,",
      "SUM(ESTOQUE_ATUAL) ESTOQUE_ATUAL, ESTOQUE_MINIMO, ESTOQUE_MAXIMO, CODIGO_ALMOXARIFADO,",
      "CODIGO_FAMILIA, FAMILIA, CODIGO_GRUPO, GRUPO, APLICACAO_DIRETA, CONSUMO_MEDIO,",
      "SUM(CONSUMO_MES_ATUAL) CONSUMO_MES_ATUAL, SUM(CONSUMO_MES_ANTERIOR) CONSUMO_MES_ANTERIOR,",
      "ENTRADA_MES, QUANTIDADE_PENDENTE, QUANTIDADE_SOLICITACAO, CUSTO_MEDIO, POSICAO, MEDIA_CONSUMO,",
      "CONSUMO_PERIODO, LEAD_TIME, OC_PENDENTE,",
      "NVL(MEDIA_CONSUMO,0) * NVL(LEAD_TIME,0) CONSUMO_RESSUPRIMENTOS,",
      "NVL(SUM(ESTOQUE_ATUAL),0) + NVL(OC_PENDENTE,0) - (NVL(MEDIA_CONSUMO,0) * NVL(LEAD_TIME,0)) DISPONIVEL,",
      std::string("CASE WHEN ") + kAvailable + " < ESTOQUE_MINIMO THEN ESTOQUE_MAXIMO - " + kAvailable +
          " ELSE 0 END SUGESTAO_COMPRA",
      "FROM (",
      "SELECT DISTINCT M.CODIGO_MATERIAL, M.NOME, M.XYZ, M.CODIGO_UNIDADE_MEDIDA,",
      "KELDO_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(M.CODIGO_MATERIAL, " + w + ", :PARAMETRO_DATA) ESTOQUE_ATUAL,",
      "E.ESTOQUE_MINIMO, E.ESTOQUE_MAXIMO, A.CODIGO_ALMOXARIFADO,",
      "M.CODIGO_FAMILIA, F.NOME FAMILIA, M.CODIGO_GRUPO, G.NOME GRUPO, M.APLICACAO_DIRETA,",
      "KELDO_MAT.CONSUMO_MEDIO(M.CODIGO_MATERIAL, :PARAMETRO_DATA) CONSUMO_MEDIO,",
      "KELDO_MAT.CONSUMO_ACUMULADO(" + w + ", M.CODIGO_MATERIAL, :PARAMETRO_DATA, 'AT') CONSUMO_MES_ATUAL,",
      "KELDO_MAT.CONSUMO_ACUMULADO(" + w + ", M.CODIGO_MATERIAL, :PARAMETRO_DATA, 'AN') CONSUMO_MES_ANTERIOR,",
      "KELDO_MAT.Entradas(M.CODIGO_MATERIAL, :PARAMETRO_ENT_DATA, LAST_DAY(:PARAMETRO_ENT_DATA), A.CODIGO_EMPRESA) "
      "ENTRADA_MES,",
      "KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(M.CODIGO_MATERIAL) QUANTIDADE_PENDENTE,",
      "KELDO_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO(M.CODIGO_MATERIAL, " + w +
          ", :CODIGO_EMPRESA, :PARAMETRO_DATA, :ANO_SOLICITACAO, :NUMERO_SOLICITACAO) QUANTIDADE_SOLICITACAO,",
      "KELDO_MAT.CUSTO_MEDIO(M.CODIGO_MATERIAL, :PARAMETRO_DATA, A.CODIGO_EMPRESA) CUSTO_MEDIO,",
      "(KELDO_MAT.ESTOQUE_ATUAL(M.CODIGO_MATERIAL, :PARAMETRO_DATA, A.CODIGO_EMPRESA)) - E.ESTOQUE_MINIMO POSICAO,",
      "KELDO_MAT.Consumo_Medio_Periodo_Mes(M.CODIGO_MATERIAL,:primeira_data,LAST_DAY(:terceira_data),3) "
      "MEDIA_CONSUMO,",
      "KELDO_MAT.CONSUMO_MEDIO_PERIODO(M.CODIGO_MATERIAL, :DATA_INICIAL, :DATA_FINAL, A.CODIGO_EMPRESA) "
      "CONSUMO_PERIODO,",
      "M.LEAD_TIME,",
      "KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(M.CODIGO_MATERIAL, :CODIGO_EMPRESA) OC_PENDENTE",
      "FROM KELDO_MAT.ESTOQUE E, KELDO_MAT.MATERIAL M, KELDO_MAT.FAMILIA F, KELDO_MAT.GRUPO G,",
      "KELDO_MAT.ALMOXARIFADO A",
      "WHERE M.CODIGO_MATERIAL = E.CODIGO_MATERIAL(+)",
      "AND M.CODIGO_FAMILIA = F.CODIGO_FAMILIA",
      "AND M.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
      "AND M.CODIGO_GRUPO = G.CODIGO_GRUPO",
      "AND F.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
      "AND G.ATIVO = 1",
      "AND A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO",
      "AND M.CODIGO_MATERIAL = DECODE(:CODIGO_MATERIAL, 0, M.CODIGO_MATERIAL, :CODIGO_MATERIAL)",
      "AND M.CODIGO_IDENTIFICACAO = DECODE(:CODIGO_IDENTIFICACAO, 0, M.CODIGO_IDENTIFICACAO, :CODIGO_IDENTIFICACAO)",
      "AND M.CODIGO_FAMILIA = DECODE(:CODIGO_FAMILIA, 0, M.CODIGO_FAMILIA, :CODIGO_FAMILIA)",
      "AND M.CODIGO_GRUPO = DECODE(:CODIGO_GRUPO, 0, M.CODIGO_GRUPO, :CODIGO_GRUPO)",
      "AND NVL(E.CODIGO_ALMOXARIFADO,M.CODIGO_ALMOXARIFADO) = DECODE(:CODIGO_ALMOXARIFADO, 0, "
      "M.CODIGO_ALMOXARIFADO, :CODIGO_ALMOXARIFADO)",
      "AND M.XYZ IN (:X, :Y, :Z)",
      "AND E.ATIVO = 1",
      "/*FILTRO*/",
      ")",
      "HAVING (((:ESTOQUE = 1) AND SUM(ESTOQUE_ATUAL) <= ESTOQUE_MINIMO ) OR (:ESTOQUE = 0))",
      "AND (((:ESTOQUE = 1) AND ESTOQUE_MAXIMO > 0 ) OR (:ESTOQUE = 0))",
      "GROUP BY CODIGO_MATERIAL, NOME, XYZ, CODIGO_UNIDADE_MEDIDA, ESTOQUE_MINIMO, ESTOQUE_MAXIMO,",
      "CODIGO_ALMOXARIFADO, CODIGO_FAMILIA, FAMILIA, CODIGO_GRUPO, GRUPO, APLICACAO_DIRETA, CONSUMO_MEDIO,",
      "ENTRADA_MES, QUANTIDADE_PENDENTE, QUANTIDADE_SOLICITACAO, CUSTO_MEDIO, POSICAO, MEDIA_CONSUMO,",
      "CONSUMO_PERIODO, LEAD_TIME, OC_PENDENTE",
      "ORDER BY NOME",
  });
}

const char* MaterialPeriodCondition() { return kPeriodCondition; }

namespace {

// The filters: the fields stand in one column, labels left of them; the
// criteria to their right. The materials' grid below them.
std::vector<LayoutRow> FilterLayout(TF_Solicitacao_Compra_Direta& w) {
  using namespace layout;
  constexpr LayoutColumns kFilters{8, 84, 96};
  // The code rows stand 23 apart, at tops 9, 32, 55, 78, 101 and 124. Each has a code field
  // starting at "0", its search button and the label naming the chosen code.
  return LayoutTable({
      // clang-format off
      {Panel, "Panel_Filtro", nullptr, "", {0, 0, 0, 150}, "", w.Panel_Filtro, {.align = alTop}},
      LayoutLine("Panel_Filtro", kFilters, 9, "Label_Empresa", "Empresa", w.Label_Empresa).Field({DBLookup, "DBLookupComboBox1", "", 310, "", w.DBLookupComboBox1}),
      LayoutLine("Panel_Filtro", kFilters, 32, "Label_Edit1", "Material").Field({Edit, "Edit1", "", 62, "0", w.Edit1}).LookUp("b_material", w.b_material).Text({Label, "Label5", "", 220, "-", w.Label5}),
      LayoutLine("Panel_Filtro", kFilters, 55, "Label_Edit5", "Identificação").Field({Edit, "Edit5", "", 62, "0", w.Edit5}).LookUp("b_identificacao", w.b_identificacao).Text({Label, "Label18", "", 220, "-", w.Label18}),
      LayoutLine("Panel_Filtro", kFilters, 78, "Label_Edit2", "Família").Field({Edit, "Edit2", "", 62, "0", w.Edit2}).LookUp("b_familia", w.b_familia).Text({Label, "Label6", "", 220, "-", w.Label6}),
      LayoutLine("Panel_Filtro", kFilters, 101, "Label_Edit3", "Grupo").Field({Edit, "Edit3", "", 62, "0", w.Edit3}).LookUp("b_grupo", w.b_grupo).Text({Label, "Label7", "", 220, "-", w.Label7}),
      LayoutLine("Panel_Filtro", kFilters, 124, "Label_Edit4", "Almoxarifado").Field({Edit, "Edit4", "", 62, "0", w.Edit4}).LookUp("b_almoxarifado", w.b_almoxarifado).Text({Label, "Label8", "", 220, "-", w.Label8}),
      {Group, "GroupBox_Criterios", "Panel_Filtro", "", {440, 4, 300, 76}, "Critérios de Seleção: ", w.GroupBox_Criterios},
      {Check, "CheckBox2", "GroupBox_Criterios", "", {10, 22, 70, 17}, "Período", w.CheckBox2},
      {DateEdit, "DateEdit1", "GroupBox_Criterios", "", {84, 20, 100, 21}, "", w.DateEdit1},
      {DateEdit, "DateEdit2", "GroupBox_Criterios", "", {190, 20, 100, 21}, "", w.DateEdit2},
      {Check, "CheckBox1", "GroupBox_Criterios", "", {10, 50, 280, 17}, "Materiais que atingiram estoque mínimo", w.CheckBox1},
      {Group, "GroupBox_XYZ", "Panel_Filtro", "", {440, 86, 180, 48}, " Classificação XYZ ", w.GroupBox_XYZ},
      {Check, "Check_X", "GroupBox_XYZ", "", {12, 22, 40, 17}, "X", w.Check_X, {.checked = true}},
      {Check, "Check_Y", "GroupBox_XYZ", "", {68, 22, 40, 17}, "Y", w.Check_Y, {.checked = true}},
      {Check, "Check_Z", "GroupBox_XYZ", "", {124, 22, 40, 17}, "Z", w.Check_Z, {.checked = true}},
      {Group, "GroupBox_DataBase", "Panel_Filtro", "", {760, 4, 130, 48}, "Data Base", w.GroupBox_DataBase},
      {DateEdit, "DateEdit3", "GroupBox_DataBase", "", {12, 20, 106, 21}, "", w.DateEdit3},
      {Button, "b_executa", "Panel_Filtro", "", {760, 86, 130, 48}, "", w.b_executa, {.hint = "Executa a consulta"}},
      {Grid, "cxGrid1", nullptr, "", {0, 0, 0, 220}, "", w.cxGrid1, {.align = alTop}},
      // clang-format on
  });
}

// The material's details: three columns of three texts, the observation at
// the right; the first column's texts are names (a family or group name as
// long as "EQUIPAMENTOS DE PROTEÇÃO" fits), the others figures. Then the
// buttons and the request list's title, which share a strip above the list.
std::vector<LayoutRow> DetailLayout(TF_Solicitacao_Compra_Direta& w) {
  using namespace layout;
  constexpr LayoutColumns kNames{8, 118, 130, 15}, kOrders{344, 132, 480, 15}, kStock{572, 92, 668, 15};
  // The detail rows are 26 apart (20, 46, 72) in each of the three columns. The memo reads
  // DS_Observacao_Material rather than the material list, and is read-only.
  return LayoutTable({
      // clang-format off
      {Group, "GroupBox_Detalhes", nullptr, "", {0, 0, 0, 110}, "Detalhes do Material:", w.GroupBox_Detalhes, {.align = alTop}},
      LayoutLine("GroupBox_Detalhes", kNames, 20, "Label_Familia", "Família").Text({DBText, "DBText_Familia", "FAMILIA", 204, "", w.DBText_Familia}),
      LayoutLine("GroupBox_Detalhes", kNames, 46, "Label_Grupo", "Grupo").Text({DBText, "DBText_Grupo", "GRUPO", 204, "", w.DBText_Grupo}),
      LayoutLine("GroupBox_Detalhes", kNames, 72, "Label_ConsumoMesAnterior", "Consumo Mês Anterior").Text({DBText, "DBText_ConsumoMesAnterior", "CONSUMO_MES_ANTERIOR", 204, "", w.DBText_ConsumoMesAnterior}),
      LayoutLine("GroupBox_Detalhes", kOrders, 20, "Label_CustoMedio", "Custo Médio").Text({DBText, "DBText_CustoMedio", "CUSTO_MEDIO", 82, "", w.DBText_CustoMedio}),
      LayoutLine("GroupBox_Detalhes", kOrders, 46, "Label_QuantidadePendente", "Ordem Compra Pendente").Text({DBText, "DBText_QuantidadePendente", "QUANTIDADE_PENDENTE", 82, "", w.DBText_QuantidadePendente}),
      LayoutLine("GroupBox_Detalhes", kOrders, 72, "Label_QuantidadeSolicitacao", "Solicitação Pendente").Text({DBText, "DBText_QuantidadeSolicitacao", "QUANTIDADE_SOLICITACAO", 82, "", w.DBText_QuantidadeSolicitacao}),
      LayoutLine("GroupBox_Detalhes", kStock, 20, "Label_EstoqueMaximo", "Estoque Máximo").Text({DBText, "DBText_EstoqueMaximo", "ESTOQUE_MAXIMO", 76, "", w.DBText_EstoqueMaximo}),
      LayoutLine("GroupBox_Detalhes", kStock, 46, "Label_EntradaMes", "Entradas no Mês").Text({DBText, "DBText_EntradaMes", "ENTRADA_MES", 76, "", w.DBText_EntradaMes}),
      LayoutLine("GroupBox_Detalhes", kStock, 72, "Label_Cobertura", "Cobetura").Text({DBText, "DBText_Cobertura", "Cobertura", 76, "", w.DBText_Cobertura}),
      {Label, "Label_Observacao", "GroupBox_Detalhes", "", {756, 16, 100, 13}, "Observação"},
      {DBMemo, "DBMemo_Observacao", "GroupBox_Detalhes", "OBSERVACAO", {756, 32, 240, 70}, "", w.DBMemo_Observacao, {.read_only = true, .source = &w.DS_Observacao_Material}},
      {Panel, "Panel_Botoes", nullptr, "", {0, 0, 0, 32}, "", w.Panel_Botoes, {.align = alTop}},
      {Button, "b_seleciona", "Panel_Botoes", "", {8, 4, 100, 24}, "S&elecionar tudo", w.b_seleciona},
      {Button, "b_adiciona", "Panel_Botoes", "", {112, 4, 100, 24}, "&Adiciona", w.b_adiciona},
      {Button, "b_remove", "Panel_Botoes", "", {216, 4, 100, 24}, "Re&move", w.b_remove},
      {Button, "B_Altera", "Panel_Botoes", "", {320, 4, 100, 24}, "A&ltera", w.B_Altera, {.hint = "Altera o registro corrente"}},
      {Button, "SpeedButton1", "Panel_Botoes", "", {424, 4, 100, 24}, "&Todas OBS", w.SpeedButton1},
      {Label, "Label_Solicitacao", "Panel_Botoes", "", {544, 10, 160, 13}, "S&olicitação de Compra"},
      {DBGrid, "DBGrid2", nullptr, "", {}, "", w.DBGrid2, {.align = alClient}},
      // clang-format on
  });
}

}  // namespace

// Each data source is bound to its own query here, before any layout refers to it.
TF_Solicitacao_Compra_Direta::TF_Solicitacao_Compra_Direta(TComponent* owner)
    : TF_Single_Form(owner),
      DS_Material(&Q_Material),
      DS_Solicitacao_Compra(&Q_Solicitacao_Compra),
      DS_Empresa(&Q_Empresa),
      DS_Observacao_Material(&Q_Observacao_Material) {
  using W = TF_Solicitacao_Compra_Direta;
  SetName("F_Solicitacao_Compra_Direta");
  SetCaption("Solicitação de Compra por Consumo e Período");
  SetBounds(0, 0, 1010, 700);

  // The consumption query and its declared fields.
  LayoutQuery(Q_BacMateriais, "Q_BacMateriais", MaterialQueryStatement());
  // Only Q_BacMateriais's text is used: each run copies it into Q_Material, so the period
  // condition put into Q_Material never piles up over runs.
  LayoutQuery(Q_Material, "Q_Material", MaterialQueryStatement());
  for (const char* name :
       {"CODIGO_MATERIAL", "ESTOQUE_ATUAL", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "CONSUMO_MES_ATUAL",
        "CONSUMO_MES_ANTERIOR", "ENTRADA_MES", "QUANTIDADE_PENDENTE", "CUSTO_MEDIO", "POSICAO", "MEDIA_CONSUMO",
        "CONSUMO_PERIODO", "SUGESTAO_COMPRA", "CODIGO_FAMILIA", "CODIGO_GRUPO", "APLICACAO_DIRETA", "CONSUMO_MEDIO",
        "QUANTIDADE_SOLICITACAO", "CODIGO_ALMOXARIFADO", "LEAD_TIME", "OC_PENDENTE", "CONSUMO_RESSUPRIMENTOS",
        "DISPONIVEL"}) {
    // The numeric columns are declared as float fields; the text columns follow with their sizes.
    Q_Material.AddField<TFloatField>(name);
  }
  Q_Material.AddField<TStringField>("NOME", 250);
  Q_Material.AddField<TStringField>("CODIGO_UNIDADE_MEDIDA", 3);
  Q_Material.AddField<TStringField>("FAMILIA", 40);
  Q_Material.AddField<TStringField>("GRUPO", 40);
  Q_Material.AddField<TStringField>("XYZ", 1);
  // Cobertura is no column of the query. Q_MaterialCalcFields fills it for each row, in at most 10
  // characters.
  Q_Material.AddCalculatedField<TStringField>("Cobertura", 10);
  Q_Material.AfterOpen = [this](TDataSet& d) { Q_MaterialAfterOpen(d); };
  Q_Material.AfterScroll = [this](TDataSet& d) { Q_MaterialAfterScroll(d); };
  // After opening, the numeric fields get their display mask. After each move the memo follows the
  // current material, and each row's coverage is computed.
  Q_Material.OnCalcFields = [this](TDataSet& d) { Q_MaterialCalcFields(d); };
  // A save refreshes its material's row in place (ReadMaterialFiguresAgain).
  Q_Material.SetCachedUpdates(true);
  DS_Material.SetName("DS_Material");

  // The request list.
  LayoutQuery(Q_Solicitacao_Compra, "Q_Solicitacao_Compra", RequestListTemplate());
  // text_size picks the field type: positive means a text of that size, 0 a float, -1 a date and
  // time.
  struct ListColumn {
    const char* name;
    int text_size;  // 0: a number; -1: a date and time
  };
  // Each text holds what its table column holds (OBSERVACAO 1024, MARCA 60,
  // USO_INTERNO 400, the material's NOME 120, ...): a shorter field cut what
  // the dialog stores, or what another program stored, at the next save.
  const ListColumn list_columns[] = {
      {"ANO_SOLICITACAO", 0},  {"NUMERO_SOLICITACAO", 0}, {"CODIGO_EMPENHO", 0},
      {"CODIGO_OBJETO_CUSTO", 0}, {"CODIGO_OBJETO_CUSTO_ORCAMENTO", 0}, {"ANO_PROCESSO_COMPRA", 0},
      {"NUMERO_PROCESSO", 0},  {"PREVISAO_ENTREGA", -1},   {"DATA", -1},
      {"CODIGO_EMPRESA", 0},   {"OBSERVACAO", 1024},       {"CODIGO_UNIDADE_MEDIDA", 3},
      {"CODIGO_FUNCIONARIO", 0}, {"CODIGO_MATERIAL", 0},   {"NOME", 120},
      {"ESTOQUE_ATUAL", 0},    {"MEDIA_CONSUMO", 0},       {"SUGESTAO_COMPRA", 0},
      {"QUANTIDADE", 0},       {"APROVADO", 1},            {"AUTORIZANTE", 30},
      {"MARCA", 60},           {"CODIGO_USUARIO", 0},      {"TIPO", 0},
      {"FORMA", 0},            {"CODIGO_ANTIGO", 0},       {"USO_INTERNO", 400},
      {"PRIORIDADE", 0},       {"CODIGO_ALMOXARIFADO", 0}, {"SEQUENCIAL_ORDEM_SERVICO", 0},
      {"DESCRICAO_ORDEM_SERVICO", 200},
  };
  for (const ListColumn& c : list_columns) {
    if (c.text_size > 0) {
      Q_Solicitacao_Compra.AddField<TStringField>(c.name, c.text_size);
    } else if (c.text_size < 0) {
      Q_Solicitacao_Compra.AddField<TDateTimeField>(c.name);
    } else {
      Q_Solicitacao_Compra.AddField<TFloatField>(c.name);
    }
  }
  // With cached updates the list's inserts, edits and deletes stay in the dataset; b_cancelaClick
  // drops them with CancelUpdates.
  Q_Solicitacao_Compra.SetCachedUpdates(true);
  Q_Solicitacao_Compra.AfterOpen = [this](TDataSet& d) { Q_Solicitacao_CompraAfterOpen(d); };
  // A new row gets the user's cost object and employee code as soon as it is inserted, before
  // b_adicionaClick fills the rest.
  Q_Solicitacao_Compra.AfterInsert = [this](TDataSet& d) { Q_Solicitacao_CompraAfterInsert(d); };
  DS_Solicitacao_Compra.SetName("DS_Solicitacao_Compra");

  // The companies the user may see, plus a row 0 "<Todas>", all ordered by the built name.
  LayoutQuery(Q_Empresa, "Q_Empresa",
              {"select /*PRG# 2075*/ * from(", "select codigo_empresa,",
               "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social", "from keldo_fis.empresa",
               "where keldo.permissao_empresa(empresa.codigo_empresa) = 1", "union all",
               "select 0, '<Todas>' from dual", ")order by razao_social"});
  DS_Empresa.SetName("DS_Empresa");
  // With :todas 'S' it returns every observation of the material; otherwise only the one with the
  // highest id. A null material matches none, and rows come ordered by id.
  LayoutQuery(Q_Observacao_Material, "Q_Observacao_Material",
              {"SELECT /*PRG# 2075*/ * FROM(", "SELECT om.codigo_material, m.nome, om.observacao",
               "FROM keldo_mat.observacao_material om, keldo_mat.material m",
               "WHERE om.codigo_material = m.codigo_material",
               "AND ((om.codigo_material = :codigo_material AND :todas = 'S')",
               "OR om.id_observacao_material = (SELECT MAX(o2.id_observacao_material)",
               "FROM keldo_mat.observacao_material o2 WHERE o2.codigo_material = :codigo_material))",
               "ORDER BY om.id_observacao_material)"});
  DS_Observacao_Material.SetName("DS_Observacao_Material");
  // Q_Parametros is reopened on each show, but FormShow reads the same flag through a query of its
  // own.
  LayoutQuery(Q_Parametros, "Q_Parametros", {"select /*PRG# 2073*/ utiliza_baixa_solicit_compra from keldo.config_keldo"});
  // PARAMETRO_MATERIAIS decides in b_adicionaClick whether a new request's quantity starts at the
  // suggestion.
  LayoutQuery(Q_ParametroMateriais, "Q_ParametroMateriais", {"SELECT /*PRG# 2075*/ * FROM KELDO_MAT.PARAMETRO_MATERIAIS"});
  // Each opening takes the next number of the request sequence.
  LayoutQuery(Q_Numero_Solicitacao, "Q_Numero_Solicitacao",
              {"SELECT /*PRG# 2075*/ KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL \"NUMERO\" FROM DUAL"});
  LayoutQuery(Q_Verifica_Solicitacao, "Q_Verifica_Solicitacao",
              {"DELETE /*PRG# 2075*/ FROM KELDO_MAT.Solicitacao_Compra",
               " WHERE Numero_Solicitacao = :numero_solicitacao", "   AND Ano_Solicitacao = :ano_solicitacao"});

  // Tool bar.
  B_Sair->SetHint("Sair da tela");
  b_imprime_solicitacao = MakeToolBarButton(this, ToolBar1, "b_imprime_solicitacao", "&Relatório",
                                            "Exibe filtro para relatório", 80, blGlyphTop);
  b_imprime = MakeToolBarButton(this, ToolBar1, "b_imprime", "&Imprime Resumo", "Imprime Resumo", 100, blGlyphTop);
  b_cancela = MakeToolBarButton(this, ToolBar1, "b_cancela", "Ca&ncela", "Cancela", 70, blGlyphTop);

  // The filter panel comes first, aligned at the top. DetailLayout later adds the detail group,
  // the buttons and the list below the materials grid.
  BuildLayout({this, this, &DS_Material}, FilterLayout(*this));
  // The company box lists Q_Empresa's rows by name and keeps the code, which b_executaClick binds
  // to :CODIGO_EMPRESA.
  DBLookupComboBox1->SetListSource(&DS_Empresa);
  DBLookupComboBox1->SetKeyField("CODIGO_EMPRESA");
  DBLookupComboBox1->SetListField("RAZAO_SOCIAL");
  // Each code field's handlers: leaving the field checks and names the code, a key may open the
  // search, and the button opens the search.
  struct CodeField {
    TEdit* edit;
    TSpeedButton* button;
    void (W::*exit)(TObject*);
    void (W::*key)(TObject*, Word&, TShiftState);
    void (W::*click)(TObject*);
  };
  const CodeField code_fields[] = {
      {Edit1, b_material, &W::Edit1Exit, &W::Edit1KeyDown, &W::b_materialClick},
      {Edit5, b_identificacao, &W::Edit5Exit, &W::Edit5KeyDown, &W::b_identificacaoClick},
      {Edit2, b_familia, &W::Edit2Exit, &W::Edit2KeyDown, &W::b_familiaClick},
      {Edit3, b_grupo, &W::Edit3Exit, &W::Edit3KeyDown, &W::b_grupoClick},
      {Edit4, b_almoxarifado, &W::Edit4Exit, &W::Edit4KeyDown, &W::b_almoxarifadoClick},
  };
  for (const CodeField& f : code_fields) {
    f.edit->OnExit = Bind(this, f.exit);
    f.edit->OnKeyDown = Bind(this, f.key);
    f.button->OnClick = Bind(this, f.click);
  }
  CheckBox2->OnClick = Bind(this, &W::CheckBox2Click);
  b_executa->OnClick = Bind(this, &W::b_executaClick);

  // Materials: a read-only banded view, the material's figures in the
  // first band and what the suggestion is made of in "Sugestão". Each
  // column is as wide as its title with the sorting mark beside it, and as
  // its typical value at the desktop's font; the horizontal scroll bar
  // reaches the columns past the window's width.
  TcxGridDBBandedTableView* view = cxGrid1->CreateView<TcxGridDBBandedTableView>("cxGrid1DBBandedTableView1");
  cxGrid1DBBandedTableView1 = view;
  SetUpGridView(*view, DS_Material, false);
  // Band 0, untitled, holds the material's figures; band 1, "Sugestão", holds the parts of the
  // suggestion.
  view->Bands().Add();
  view->Bands().Add()->SetCaption("Sugestão");
  struct MaterialColumn {
    const char *field, *caption;
    int band, width;
  };
  const MaterialColumn material_columns[] = {
      {"CODIGO_MATERIAL", "Código", 0, 56},
      {"NOME", "Material", 0, 220},
      {"CODIGO_UNIDADE_MEDIDA", "Unid", 0, 42},
      {"CONSUMO_MES_ATUAL", "Mês Atual", 0, 68},
      {"POSICAO", "Posição", 0, 66},
      {"XYZ", "XYZ", 0, 40},
      {"ESTOQUE_MINIMO", "Mínimo", 0, 66},
      {"ESTOQUE_MAXIMO", "Máximo", 0, 66},
      {"LEAD_TIME", "Lead Time", 0, 70},
      {"MEDIA_CONSUMO", "Média Trimestre", 0, 98},
      {"ESTOQUE_ATUAL", "Saldo", 0, 66},
      {"OC_PENDENTE", "Ordem Compra Pendente", 1, 146},
      {"CONSUMO_RESSUPRIMENTOS", "Consumo Ressuprimentos", 1, 150},
      {"DISPONIVEL", "Disponível", 1, 70},
      {"SUGESTAO_COMPRA", "Sugestão", 1, 70},
  };
  for (const MaterialColumn& c : material_columns) {
    TcxGridDBBandedColumn* column = view->CreateColumn(std::string("cxGrid1DBBandedTableView1") + c.field);
    column->SetFieldName(c.field);
    column->SetCaption(c.caption);
    column->SetWidth(c.width);
    column->Options.Editing = false;
    // Columns go to their band by index and keep table order within it.
    column->Position().BandIndex = c.band;
  }

  BuildLayout({this, this, &DS_Material}, DetailLayout(*this));
  DBGrid2->SetDataSource(&DS_Solicitacao_Compra);
  DBGrid2->SetReadOnly(true);
  // Editing is off, with whole-row and multiple selection. The selected rows are what
  // b_imprimeClick prints and what b_selecionaClick marks.
  DBGrid2->SetOptions((DBGrid2->Options() & ~unsigned(dgEditing)) | dgRowSelect | dgMultiSelect);
  // A column sized by its field would take the name's characters and push
  // the columns after it out of sight: each column has its own width.
  struct GridColumn {
    const char *field, *caption;
    int width;
  };
  const GridColumn request_columns[] = {
      {"CODIGO_EMPRESA", "Empresa", 55}, {"ANO_SOLICITACAO", "Ano", 40}, {"NUMERO_SOLICITACAO", "Solicitação", 70},
      {"CODIGO_MATERIAL", "Material", 60}, {"NOME", "Nome", 280}, {"QUANTIDADE", "Quantidade", 80},
      {"ESTOQUE_ATUAL", "Estoque Atual", 90}, {"MEDIA_CONSUMO", "Consumo Trimestral", 110},
      {"SUGESTAO_COMPRA", "Sugestão Compra", 100}};
  for (const GridColumn& c : request_columns) {
    TColumn* column = DBGrid2->Columns().Add();
    column->SetFieldName(c.field);
    column->Title().Caption = c.caption;
    column->SetWidth(c.width);
  }

  // The timer starts disabled. FormActivate sets its interval to 1 and enables it when the
  // connected company is 0.
  Timer1 = new TTimer(this);
  Timer1->SetName("Timer1");
  Timer1->SetEnabled(false);

  // The observation report.
  ppDBPipeline1.Name = "ppDBPipeline1";
  ppReport1.Name = "ppReport1";
  // Names the printed file.
  ppReport1.ReportTitle = "Observação de Material";
  // The observation report prints DS_Observacao_Material's rows: one detail line per observation
  // of the material the query was last opened for.
  ppDBPipeline1.DataSource = DataBinding(&DS_Observacao_Material);
  ppReport1.DataPipeline = &ppDBPipeline1;
  ppReport1.DeviceType = "Screen";
  ppReport1.Page.PaperName = "A4";
  ppReport1.Page.LeftMargin = ppReport1.Page.RightMargin = 6.35;
  ppReport1.Page.TopMargin = ppReport1.Page.BottomMargin = 6.35;
  {
    // The header holds the logo and title, the material under "Código" and
    // "Detalhe", and the title of the observations the detail rows print:
    // it is as tall as its items, so that none reaches into the rows.
    TppHeaderBand* header = ppReport1.HeaderBand();
    // 132 holds the lowest header item, "Observação", which starts at top 112 and is 17 high, so
    // it ends at 129.
    header->Height = 132;
    ppImage1 = header->Add<TppImage>("ppImage1");
    Place(*ppImage1, 0, 0, 120, 60);
    auto* title = header->Add<TppLabel>("ppLabel1");
    title->Caption = "Observação de Material";
    title->Font.Name = "Arial";
    title->Font.Size = 20;
    title->Font.Bold = true;
    Place(*title, 200, 14, 500, 32);
    auto heading = [&](const char* name, const char* caption, double left, double top) {
      auto* label = header->Add<TppLabel>(name);
      label->Caption = caption;
      label->Font.Bold = true;
      Place(*label, left, top, 100, 17);
    };
    heading("ppLabel2", "Código", 0, 70);
    heading("ppLabel3", "Detalhe", 110, 70);
    auto* code = header->Add<TppDBText>("ppDBText1");
    code->DataPipeline = &ppDBPipeline1;
    code->DataField = "CODIGO_MATERIAL";
    Place(*code, 0, 88, 100, 17);
    auto* name = header->Add<TppDBText>("ppDBText2");
    name->DataPipeline = &ppDBPipeline1;
    name->DataField = "NOME";
    Place(*name, 110, 88, 600, 17);
    // A long name goes on over more lines, the heading below moving down.
    PrintWhole(*name);
    heading("ppLabel4", "Observação", 0, 112);
    // One memo per observation row, 700 wide in a band 20 high.
    auto* memo = ppReport1.DetailBand()->Add<TppDBMemo>("ppDBMemo1");
    memo->DataPipeline = &ppDBPipeline1;
    memo->DataField = "OBSERVACAO";
    Place(*memo, 0, 0, 700, 17);
    ppReport1.DetailBand()->Height = 20;
    TppFooterBand* footer = ppReport1.FooterBand();
    footer->Height = 20;
    auto* company = footer->Add<TppLabel>("ppLabel5");
    company->Caption = "KELDO - Sistemas Coporativos";
    Place(*company, 0, 2, 300, 17);
    auto* printed = footer->Add<TppSystemVariable>("ppSystemVariable1");
    // The footer holds the system name, the date and time of printing, and the page description.
    printed->VarType = vtPrintDateTime;
    Place(*printed, 320, 2, 160, 17);
    auto* page = footer->Add<TppSystemVariable>("ppSystemVariable2");
    page->VarType = vtPageSetDesc;
    Place(*page, 560, 2, 140, 17);
  }
  ppReport1.BeforePrint = [this](TppReport* report) { ppReport1BeforePrint(nullptr); };

  OnActivate = Bind(this, &W::FormActivate);
  const std::pair<TSpeedButton*, void (W::*)(TObject*)> clicks[] = {
      {b_seleciona, &W::b_selecionaClick}, {b_adiciona, &W::b_adicionaClick},
      {b_remove, &W::b_removeClick},       {B_Altera, &W::B_AlteraClick},
      {SpeedButton1, &W::SpeedButton1Click}, {b_cancela, &W::b_cancelaClick},
      {b_imprime, &W::b_imprimeClick},     {b_imprime_solicitacao, &W::b_imprime_solicitacaoClick},
  };
  // Every list button, and the print and cancel buttons of the tool bar, get their click handlers
  // here.
  for (const auto& [button, click] : clicks) button->OnClick = Bind(this, click);
}

TF_Solicitacao_Compra_Direta::~TF_Solicitacao_Compra_Direta() {
  // The handlers are cleared first, so nothing that fires while the queries and the report are
  // torn down calls back into this window.
  for (TDataSet* d : std::initializer_list<TDataSet*>{&Q_Material, &Q_Solicitacao_Compra}) {
    d->AfterOpen = nullptr;
    d->AfterScroll = nullptr;
    d->AfterInsert = nullptr;
    d->OnCalcFields = nullptr;
  }
  ppReport1.BeforePrint = nullptr;
  if (F_Solicitacao_Compra_Direta == this) F_Solicitacao_Compra_Direta = nullptr;
}

// --- Creation, showing, activation ------------------------------------------

void TF_Solicitacao_Compra_Direta::FormCreate(TObject* Sender) {
  TF_Single_Form::FormCreate(Sender);
  // The detail dialog is owned by this window and published in F_Detalhe_Solicitacao_Direta;
  // FormDestroy releases it.
  detalhe_ = new TF_Detalhe_Solicitacao_Direta(this);
  F_Detalhe_Solicitacao_Direta = detalhe_;
}

// Each show resets the filter captions to "all", the base date to today and the company to the
// connected one. It also reopens the parameter and company queries.
void TF_Solicitacao_Compra_Direta::FormShow(TObject* Sender) {
  TF_Single_Form::FormShow(Sender);
  Q_Parametros.Close();
  Q_Parametros.Open();
  Label5->SetCaption("<Todos>");
  Label7->SetCaption("<Todos>");
  Label8->SetCaption("<Todos>");
  Label6->SetCaption("<Todas>");
  Label18->SetCaption("<Todas>");
  DateEdit3->SetDate(Date());
  Q_ParametroMateriais.Close();
  Q_ParametroMateriais.Open();
  Q_Empresa.Close();
  Q_Empresa.Open();
  DBLookupComboBox1->SetKeyValue(CurrentCompany());
  auto config = NewLibraryQuery({"SELECT /*PRG# 2075*/ * FROM KELDO.CONFIG_KELDO"});
  config->Open();
  // The company box shows only when the config row exists and its flag is 1. An empty table or a
  // null flag hides it.
  const bool write_off = !config->IsEmpty() && VariantOrZero(config->FieldByName("Utiliza_Baixa_Solicit_Compra").Value()) == 1;
  DBLookupComboBox1->SetVisible(write_off);
  Label_Empresa->SetVisible(write_off);
}

// Runs on every activation and disables these controls each time. ListButtonsFollowRows,
// b_adicionaClick and Edit2Exit enable them again.
void TF_Solicitacao_Compra_Direta::FormActivate(TObject*) {
  if (VariantOrZero(CurrentCompany()) == 0) {
    MessageDlg("ATENÇÃO: A empresa conectada é ZERO, mude a conexão para \r\nacessar os dados !", mtError, {mbOK});
    Timer1->SetInterval(1);
    Timer1->SetEnabled(true);
  }
  for (TControl* c : std::initializer_list<TControl*>{B_Altera, b_adiciona, b_remove, b_cancela, b_imprime, b_grupo,
                                                      Edit3}) {
    c->SetEnabled(false);
  }
  // The period dates stay disabled unless the period box is ticked; CheckBox2Click keeps them in
  // step afterwards.
  if (!CheckBox2->Checked()) {
    DateEdit1->SetEnabled(false);
    DateEdit2->SetEnabled(false);
  }
}

void TF_Solicitacao_Compra_Direta::FormDestroy(TObject* Sender) {
  TF_Single_Form::FormDestroy(Sender);
  if (detalhe_) detalhe_->Release();
}

// --- Code fields ------------------------------------------------------------

void TF_Solicitacao_Compra_Direta::RefuseExit(TEdit* field, const std::string& message) {
  MessageDlg(message, mtError, {mbOK});
  FocusField(field);
  Abort();
}

// Opens the search with `sql`. A null choice leaves the field as it was. Otherwise the chosen code
// is written and the field's exit handler runs at once, checking and naming it.
void TF_Solicitacao_Compra_Direta::CodeFieldSearch(TEdit* field, const std::string& sql,
                                                   void (TF_Solicitacao_Compra_Direta::*exit)(TObject*)) {
  FocusField(field);
  const Variant chosen = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (chosen.IsNull()) return;
  field->SetText(chosen.AsString());
  (this->*exit)(field);
}

// Lists materials of active groups the database user may request from, by name.
void TF_Solicitacao_Compra_Direta::b_materialClick(TObject*) {
  CodeFieldSearch(Edit1,
                  " SELECT /*PRG# 2075*/ M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" FROM KELDO_MAT.MATERIAL M "
                  "WHERE EXISTS (SELECT 1 FROM KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U WHERE G.CODIGO_FAMILIA = "
                  "M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO AND G.ATIVO = 1 AND U.CODIGO_FAMILIA = "
                  "G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO AND U.USUARIO = TRIM(USER) AND "
                  "U.SOLICITA_COMPRA = 1) ORDER BY M.NOME",
                  &TF_Solicitacao_Compra_Direta::Edit1Exit);
}

void TF_Solicitacao_Compra_Direta::b_identificacaoClick(TObject*) {
  CodeFieldSearch(Edit5,
                  "SELECT /*PRG# 2075*/ codigo_identificacao \"Código\", Descricao \"Descrição\" FROM "
                  "Keldo_mat.identificacao ORDER BY descricao",
                  &TF_Solicitacao_Compra_Direta::Edit5Exit);
}

void TF_Solicitacao_Compra_Direta::b_familiaClick(TObject*) {
  CodeFieldSearch(Edit2,
                  "SELECT /*PRG# 2075*/ codigo_familia \"Código\", nome \"Nome\" FROM KELDO_MAT.FAMILIA ORDER BY nome",
                  &TF_Solicitacao_Compra_Direta::Edit2Exit);
}

// Lists the groups the user may request from. A family code narrows them to that family, and 0
// lists every family's groups; family 12 appends " AND G.CODIGO_FAMILIA = 12".
void TF_Solicitacao_Compra_Direta::b_grupoClick(TObject*) {
  // The family is a number of the program's own making, never the typed text;
  // one no code can be is a conversion error like text that is no number.
  int64_t familia = 0;
  if (!TryWholeCode(TextAsNumber(Edit2), familia)) {
    throw EConvertError("'" + Trim(Edit2->Text()) + "' is not a valid integer value");
  }
  std::string sql =
      "SELECT DISTINCT /*PRG# 2075*/ G.CODIGO_GRUPO \"Código\", G.NOME \"Nome\" FROM KELDO_MAT.Grupo G, "
      "keldo_mat.grupo_usuario U WHERE U.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO AND "
      "U.USUARIO = TRIM(USER) AND U.SOLICITA_COMPRA = 1 AND G.ATIVO = 1";
  if (familia != 0) sql += " AND G.CODIGO_FAMILIA = " + IntToStr(familia);
  sql += " ORDER BY G.NOME";
  CodeFieldSearch(Edit3, sql, &TF_Solicitacao_Compra_Direta::Edit3Exit);
}

void TF_Solicitacao_Compra_Direta::b_almoxarifadoClick(TObject*) {
  CodeFieldSearch(Edit4,
                  "SELECT /*PRG# 2075*/ codigo_almoxarifado \"Código\", nome \"Almoxarifado\" FROM "
                  "KELDO_MAT.V_ALMOXARIFADO ORDER BY codigo_almoxarifado",
                  &TF_Solicitacao_Compra_Direta::Edit4Exit);
}

void TF_Solicitacao_Compra_Direta::Edit1Exit(TObject*) {
  // A code of 0 means every material and names none.
  const double code = TextAsNumber(Edit1);
  if (code == 0) {
    Label5->SetCaption("<Todos>");
    return;
  }
  auto q = NewLibraryQuery({"SELECT /*PRG# 2075*/ M.NOME FROM KELDO_MAT.MATERIAL M, KELDO_MAT.GRUPO G",
                  "WHERE M.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND M.CODIGO_GRUPO = G.CODIGO_GRUPO",
                  "AND G.ATIVO = 1 AND M.CODIGO_MATERIAL = :codigo_material"});
  q->ParamByName("codigo_material").SetAsFloat(code);
  q->Open();
  // RefuseExit raises, so the permission check runs only for a material that exists. The name is
  // shown only for a material the user may request.
  if (q->IsEmpty()) RefuseExit(Edit1, "Material inexistente!");
  if (!UserMayRequestMaterial(code)) RefuseExit(Edit1, kNoRequestPermission);
  Label5->SetCaption(q->FieldByName("NOME").AsString());
}

void TF_Solicitacao_Compra_Direta::Edit5Exit(TObject*) {
  const double code = TextAsNumber(Edit5);
  if (code == 0) {
    Label18->SetCaption("<Todas>");
    return;
  }
  // Unlike the material, an identification code is only named here, never refused.
  Label18->SetCaption(
      VarToStr(LookupValue("KELDO_MAT.IDENTIFICACAO", "Descricao", "codigo_identificacao", "", Variant(code))));
}

void TF_Solicitacao_Compra_Direta::Edit2Exit(TObject*) {
  const double code = TextAsNumber(Edit2);
  if (code == 0) {
    Label6->SetCaption("<Todas>");
    return;
  }
  Label6->SetCaption(VarToStr(LookupValue("KELDO_MAT.FAMILIA", "Nome", "codigo_familia", "", Variant(code))));
  // Choosing a family enables the group field and its search; a family of 0 leaves them as they
  // are.
  Edit3->SetEnabled(true);
  b_grupo->SetEnabled(true);
  // The focus change is the exit's own: it follows once the exit is over.
  FocusFieldLater(Edit3);
}

void TF_Solicitacao_Compra_Direta::Edit3Exit(TObject*) {
  const double code = TextAsNumber(Edit3);
  if (code == 0) {
    Label7->SetCaption("<Todos>");
    return;
  }
  auto q = NewLibraryQuery({"SELECT /*PRG# 2075*/ G.NOME, U.SOLICITA_COMPRA FROM KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U",
                  "WHERE U.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO",
                  "AND U.USUARIO = TRIM(USER) AND G.ATIVO = 1",
                  "AND G.CODIGO_FAMILIA = :codigo_familia AND G.CODIGO_GRUPO = :codigo_grupo"});
  // Both codes are bound as the trimmed text of their fields.
  q->ParamByName("codigo_familia").SetAsString(Trim(Edit2->Text()));
  q->ParamByName("codigo_grupo").SetAsString(Trim(Edit3->Text()));
  q->Open();
  if (q->IsEmpty()) RefuseExit(Edit3, "Grupo inexistente !");
  // A null SOLICITA_COMPRA counts as 0, so it is refused too.
  if (VariantOrZero(q->FieldByName("SOLICITA_COMPRA").Value()) != 1) {
    RefuseExit(Edit3, "Usuário conectado não tem permissão para solicitar compra deste grupo de família!");
  }
  Label7->SetCaption(q->FieldByName("NOME").AsString());
}

void TF_Solicitacao_Compra_Direta::Edit4Exit(TObject*) {
  const double code = TextAsNumber(Edit4);
  if (code == 0) {
    Label8->SetCaption("<Todos>");
    return;
  }
  // The stockroom must have a name in V_ALMOXARIFADO; a null name refuses it.
  const Variant name = LookupValue("KELDO_MAT.V_ALMOXARIFADO", "Nome", "Codigo_almoxarifado", "", Variant(code));
  if (name.IsNull()) {
    MessageDlg("Almoxarifado não cadastrado ou inativo no Sistema!", mtError, {mbOK});
    // The refused code goes; the field then reads as "all" again, so that
    // the next exit and the query read a number.
    Edit4->SetText("0");
    Label8->SetCaption("<Todos>");
    Abort();
  }
  Label8->SetCaption(name.AsString());
}

// Each code field's key handler passes the key to ClickOnF3 with that field's own search button.
void TF_Solicitacao_Compra_Direta::Edit1KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_material, Key); }
void TF_Solicitacao_Compra_Direta::Edit2KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_familia, Key); }
void TF_Solicitacao_Compra_Direta::Edit3KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_grupo, Key); }
void TF_Solicitacao_Compra_Direta::Edit4KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_almoxarifado, Key); }
void TF_Solicitacao_Compra_Direta::Edit5KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_identificacao, Key); }

void TF_Solicitacao_Compra_Direta::CheckBox2Click(TObject*) {
  const bool period = CheckBox2->Checked();
  DateEdit1->SetEnabled(period);
  DateEdit2->SetEnabled(period);
  // Unticking empties both dates, so no old period stays in them.
  if (!period) {
    DateEdit1->Clear();
    DateEdit2->Clear();
  }
}

// --- The consumption query --------------------------------------------------

TDateTime TF_Solicitacao_Compra_Direta::FirstAverageDate(int month, int year) {
  // Goes back two months, across the year if needed: month 1 of year Y gives month 11 of Y - 1,
  // and month 5 gives month 3. The result is the first day of that month.
  for (int step = 0; step < 2; ++step) {
    if (--month == 0) {
      month = 12;
      --year;
    }
  }
  return EncodeDate(year, month, 1);
}

std::string TF_Solicitacao_Compra_Direta::CoverageText(double estoque_atual, double consumo_medio) {
  // A zero average gives "0 Semanas" without dividing. Otherwise the result is stock over average
  // followed by "Semanas", cut to 10 characters. 10 / 4 gives "2.5Semanas" where the decimal
  // separator is a point; 10 / 3 keeps only "3.33333333".
  if (consumo_medio == 0) return "0 Semanas";
  return (FloatToStr(estoque_atual / consumo_medio) + "Semanas").substr(0, 10);
}

// Checks the period, rebuilds Q_Material from Q_BacMateriais, binds every parameter and opens it.
// Then empties the request list.
void TF_Solicitacao_Compra_Direta::b_executaClick(TObject*) {
  int year = 0, month = 0, day = 0;
  DecodeDate(Date(), year, month, day);
  const TDateTime first_date = FirstAverageDate(month, year);

  const bool period = CheckBox2->Checked();
  if (period) {
    // With the period ticked, both dates are required.
    if (DateEdit1->EditValue().IsNull() || DateEdit2->EditValue().IsNull()) {
      MessageDlg("Período incorreto! ", mtError, {mbOK});
      FocusField(DateEdit1);
      Abort();
    }
    // Compares whole days, so a one-day period passes; only an end before the start is refused.
    if (DateEdit1->Date().Days() > DateEdit2->Date().Days()) {
      MessageDlg("A Data Final deve ser maior que a Inicial !", mtError, {mbOK});
      FocusField(DateEdit2);
      Abort();
    }
  }

  Q_Material.Close();
  Q_Material.SQL().Clear();
  // Restarts from the stored statement, dropping the previous run's period condition.
  Q_Material.SQL() = Q_BacMateriais.SQL().Lines();
  if (period) {
    ReplaceInQuerySql(Q_Material, "/*FILTRO*/", kPeriodCondition);
    Q_Material.ParamByName("data_inicial").SetAsDateTime(DateEdit1->Date());
    Q_Material.ParamByName("data_final").SetAsDateTime(DateEdit2->Date());
  } else {
    // CONSUMO_PERIODO reads these dates too, so without a period it covers today only.
    Q_Material.ParamByName("data_inicial").SetAsDateTime(Date());
    Q_Material.ParamByName("data_final").SetAsDateTime(Date());
  }
  // 1 keeps only materials at or below their minimum with a maximum above 0, through the HAVING
  // clause.
  Q_Material.ParamByName("estoque").SetAsInteger(CheckBox1->Checked() ? 1 : 0);
  Q_Material.ParamByName("codigo_material").SetAsFloat(TextAsNumber(Edit1));
  // The company box's key is bound; the "<Todas>" row carries 0.
  Q_Material.ParamByName("codigo_empresa").SetValue(DBLookupComboBox1->KeyValue());
  Q_Material.ParamByName("codigo_identificacao").SetAsFloat(TextAsNumber(Edit5));
  Q_Material.ParamByName("codigo_familia").SetAsFloat(TextAsNumber(Edit2));
  Q_Material.ParamByName("codigo_grupo").SetAsFloat(TextAsNumber(Edit3));
  Q_Material.ParamByName("codigo_almoxarifado").SetAsFloat(TextAsNumber(Edit4));
  // The three-month average runs from primeira_data to the last day of TERCEIRA_DATA's month. In
  // month 5 that is the first of month 3 to the end of month 5.
  Q_Material.ParamByName("primeira_data").SetAsDateTime(first_date);
  Q_Material.ParamByName("TERCEIRA_DATA").SetAsDateTime(EncodeDate(year, month, 1));
  Q_Material.ParamByName("PARAMETRO_DATA").SetAsDateTime(DateEdit3->Date());
  // Year and number 0 make the pending-request quantity leave out no request.
  Q_Material.ParamByName("ANO_SOLICITACAO").SetAsInteger(0);
  Q_Material.ParamByName("NUMERO_SOLICITACAO").SetAsInteger(0);
  // An empty text is null for Oracle: an unticked class matches nothing.
  Q_Material.ParamByName("X").SetAsString(Check_X->Checked() ? "X" : "");
  Q_Material.ParamByName("Y").SetAsString(Check_Y->Checked() ? "Y" : "");
  Q_Material.ParamByName("Z").SetAsString(Check_Z->Checked() ? "Z" : "");
  int base_year = 0, base_month = 0, base_day = 0;
  DecodeDate(DateEdit3->Date(), base_year, base_month, base_day);
  // The month's entries count from the first to the last day of the base date's month.
  Q_Material.ParamByName("PARAMETRO_ENT_DATA").SetAsDateTime(EncodeDate(base_year, base_month, 1));
  Q_Material.Open();
  // Each run empties the request list; the deletes stay in the cached list.
  Limpa_Dados(this);
  FocusField(cxGrid1);
}

void TF_Solicitacao_Compra_Direta::Q_MaterialAfterOpen(TDataSet& DataSet) {
  // Fields missing from the result are skipped.
  for (const char* name : {"ESTOQUE_ATUAL", "Estoque_Minimo", "Estoque_Maximo", "Posicao", "MEDIA_CONSUMO",
                           "Consumo_Periodo", "SUGESTAO_COMPRA", "Consumo_mes_Atual", "Consumo_mes_Anterior",
                           "Entrada_mes", "Quantidade_pendente", "Quantidade_solicitacao", "Custo_medio", "LEAD_TIME",
                           "OC_PENDENTE", "CONSUMO_RESSUPRIMENTOS", "DISPONIVEL"}) {
    if (auto* field = dynamic_cast<TNumericField*>(DataSet.FindField(name))) field->SetDisplayFormat(kDisplayFormat);
  }
  // Adding needs a current material row.
  b_adiciona->SetEnabled(!DataSet.IsEmpty());
}

void TF_Solicitacao_Compra_Direta::Q_MaterialCalcFields(TDataSet& DataSet) {
  // Nulls count as 0, so a material with no average shows "0 Semanas".
  DataSet.FieldByName("Cobertura")
      .SetAsString(CoverageText(VariantOrZero(DataSet.FieldByName("ESTOQUE_ATUAL").Value()),
                                VariantOrZero(DataSet.FieldByName("CONSUMO_MEDIO").Value())));
}

void TF_Solicitacao_Compra_Direta::ReopenObservations(const std::string& todas) {
  Q_Observacao_Material.Close();
  // Without a current material the parameter is null, and no observation matches.
  Q_Observacao_Material.ParamByName("codigo_material")
      .SetValue(Q_Material.Active() && !Q_Material.IsEmpty() ? Q_Material.FieldByName("CODIGO_MATERIAL").Value()
                                                             : Variant());
  Q_Observacao_Material.ParamByName("todas").SetAsString(todas);
  Q_Observacao_Material.Open();
}

void TF_Solicitacao_Compra_Direta::Q_MaterialAfterScroll(TDataSet&) { ReopenObservations("N"); }

// --- The request list -------------------------------------------------------

void TF_Solicitacao_Compra_Direta::Q_Solicitacao_CompraAfterOpen(TDataSet& DataSet) {
  // The list's figures get the same display mask as the materials'.
  for (const char* name : {"Estoque_Atual", "Media_Consumo", "SUGESTAO_compra", "Quantidade"}) {
    if (auto* field = dynamic_cast<TNumericField*>(DataSet.FindField(name))) field->SetDisplayFormat(kDisplayFormat);
  }
}

void TF_Solicitacao_Compra_Direta::Q_Solicitacao_CompraAfterInsert(TDataSet& DataSet) {
  // The employee is the one whose username matches the database user, ignoring case. Without one,
  // both codes are 0.
  auto q = NewLibraryQuery({"SELECT /*PRG# 2075*/ codigo_objeto_custo, codigo_funcionario FROM KELDO_RH.Funcionario",
                  " WHERE UPPER(username) = UPPER(:username) "});
  q->ParamByName("username").SetAsString(DatabaseUser());
  q->Open();
  const bool found = !q->IsEmpty();
  DataSet.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO")
      .SetValue(found ? q->FieldByName("codigo_objeto_custo").Value() : Variant(int64_t{0}));
  DataSet.FieldByName("CODIGO_FUNCIONARIO")
      .SetValue(found ? q->FieldByName("codigo_funcionario").Value() : Variant(int64_t{0}));
}

void TF_Solicitacao_Compra_Direta::Limpa_Dados(TObject*) {
  // Opening a closed list brings the placeholder row, which is removed with the rest.
  if (!Q_Solicitacao_Compra.Active()) Q_Solicitacao_Compra.Open();
  Q_Solicitacao_Compra.First();
  // Each Delete leaves the cursor on the next row, so deleting RecordCount times from the first
  // row removes them all.
  for (int rows = Q_Solicitacao_Compra.RecordCount(); rows > 0; --rows) Q_Solicitacao_Compra.Delete();
  ListButtonsFollowRows();
}

void TF_Solicitacao_Compra_Direta::ListButtonsFollowRows() {
  // The buttons that act on a row are enabled only while the list has one.
  const bool rows = Q_Solicitacao_Compra.Active() && !Q_Solicitacao_Compra.IsEmpty();
  for (TControl* c : std::initializer_list<TControl*>{B_Altera, b_remove, b_imprime}) c->SetEnabled(rows);
}

void TF_Solicitacao_Compra_Direta::ShowDetailDialog() {
  // stale_materials_ starts empty for each dialog run. Whatever it holds when the dialog ends has
  // its figures read again.
  stale_materials_.clear();
  auto end = [this] {
    ListButtonsFollowRows();
    ReadMaterialFiguresAgain();
  };
  // The buttons and figures are brought up to date whether the dialog ends normally or by an
  // exception, which then goes on.
  try {
    detalhe_->ShowModal();
  } catch (...) {
    end();
    throw;
  }
  end();
}

void TF_Solicitacao_Compra_Direta::ReadMaterialFiguresAgain() {
  std::vector<Variant> materials;
  // Swapped out first, so the list is empty after every call, early returns included.
  materials.swap(stale_materials_);
  if (!Q_Material.Active() || Q_Material.IsEmpty() || materials.empty()) return;
  // Sorted and made unique by numeric value, so each material is read once.
  std::sort(materials.begin(), materials.end(),
            [](const Variant& a, const Variant& b) { return VariantOrZero(a) < VariantOrZero(b); });
  materials.erase(std::unique(materials.begin(), materials.end(),
                              [](const Variant& a, const Variant& b) { return VariantOrZero(a) == VariantOrZero(b); }),
                  materials.end());
  // The query as it last ran, its text and every value bound, for one
  // material (its own filter: 0 is every material).
  auto fresh = NewLibraryQuery();
  fresh->SQL() = Q_Material.SQL().Lines();
  // Every parameter is copied, period dates and filters included, so the fresh rows match what the
  // list showed.
  for (int i = 0; i < Q_Material.Params().Count(); ++i) {
    const TParam& param = Q_Material.Params()[i];
    fresh->ParamByName(param.Name()).SetValue(param.Value());
  }
  const TField& code = Q_Material.FieldByName("CODIGO_MATERIAL");
  const TField& warehouse = Q_Material.FieldByName("CODIGO_ALMOXARIFADO");
  // Only the rows read so far: a row read later is read as stored then.
  auto row_of = [&](const Variant& material, const Variant& stockroom) {
    for (int recno = 1; recno <= Q_Material.FetchedCount(); ++recno) {
      if (VariantOrZero(Q_Material.RecordValue(recno, code)) == VariantOrZero(material) &&
          VariantOrZero(Q_Material.RecordValue(recno, warehouse)) == VariantOrZero(stockroom)) {
        return recno;
      }
    }
    return 0;
  };
  const TBookmark current = Q_Material.Bookmark();
  for (const Variant& material : materials) {
    // 0 would mean every material in the query's DECODE, and a negative is no code, so both are
    // skipped.
    if (VariantOrZero(material) <= 0) continue;
    fresh->Close();
    fresh->ParamByName("CODIGO_MATERIAL").SetValue(material);
    fresh->Open();
    // One material can return several rows, one per stockroom. Each updates the list row of the
    // same material and stockroom.
    for (; !fresh->Eof(); fresh->Next()) {
      const int recno = row_of(fresh->FieldByName("CODIGO_MATERIAL").Value(),
                               fresh->FieldByName("CODIGO_ALMOXARIFADO").Value());
      if (recno == 0) continue;
      // The list's rows are never written anywhere: the change stays in it.
      Q_Material.SetRecNo(recno);
      Q_Material.Edit();
      for (int f = 0; f < Q_Material.FieldCount(); ++f) {
        TField& field = Q_Material.Fields()[f];
        // Only data fields are copied; Cobertura follows through Q_MaterialCalcFields.
        if (field.FieldKind() != fkData) continue;
        if (TField* value = fresh->FindField(field.FieldName())) field.SetValue(value->Value());
      }
      Q_Material.Post();
    }
  }
  fresh->Close();
  // The user's row is restored when its bookmark is still valid.
  if (Q_Material.BookmarkValid(current)) Q_Material.GotoBookmark(current);
}

// Checks that the material may be bought, inserts and posts a request row for it in the list, then
// opens the detail dialog on that row. situacao "N" marks an addition.
void TF_Solicitacao_Compra_Direta::b_adicionaClick(TObject*) {
  situacao = "N";
  // The next number is taken before the block and release checks, so a refused material still uses
  // up a number.
  Q_Numero_Solicitacao.Close();
  Q_Numero_Solicitacao.Open();
  const Variant material = Q_Material.FieldByName("CODIGO_MATERIAL").Value();

  {
    // The material counts as blocked when its latest history entry is a 'B'.
    auto blocked = NewLibraryQuery({"select /*PRG #1497*/ tipo from keldo_mat.historico_bloqueio_material h1",
                          "where h1.codigo_material = :codigo_material",
                          "and h1.data = (select max(h2.data) from keldo_mat.historico_bloqueio_material h2",
                          "where h2.codigo_material = h1.codigo_material)", "and h1.tipo = 'B'"});
    blocked->ParamByName("codigo_material").SetValue(material);
    blocked->Open();
    if (!blocked->IsEmpty()) {
      MessageDlg("Não é possível realizar esta operação com um material bloqueado !", mtError, {mbOK});
      Abort();
    }
  }
  int64_t confirma_compra = 0;
  {
    auto release = NewLibraryQuery({"SELECT /*PRG# 2075*/ NVL(I.CONFIRMA,0) CONFIRMA_COMPRA, NVL(I.COMPRA,0) EFETUA_COMPRA, "
                          "M.Data_visto FROM KELDO_MAT.Material M, KELDO_MAT.Identificacao I",
                          "WHERE M.CODIGO_IDENTIFICACAO = I.CODIGO_IDENTIFICACAO",
                          "AND M.CODIGO_MATERIAL = :codigo_material"});
    release->ParamByName("codigo_material").SetValue(material);
    release->Open();
    // CONFIRMA_COMPRA decides the approval state below; a missing row gives 0.
    confirma_compra = release->IsEmpty() ? 0 : release->FieldByName("CONFIRMA_COMPRA").AsInteger();
    // Release needs the material row and a Data_visto date.
    if (release->IsEmpty() || release->FieldByName("Data_visto").IsNull()) {
      MessageDlg("ATENÇÃO: Este material não está liberado para compra.\rPor favor entre em contato com o "
                 "Departamento de Compras.",
                 mtError, {mbOK});
      Abort();
    }
    // The material's identification must also allow buying: EFETUA_COMPRA must not be 0.
    if (release->FieldByName("EFETUA_COMPRA").AsInteger() == 0) {
      MessageDlg("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
                 mtError, {mbOK});
      Abort();
    }
  }

  if (!Q_Solicitacao_Compra.Active()) Q_Solicitacao_Compra.Open();
  // A new request whose defaults or post fail goes with the failure: the
  // list keeps the rows it had, with none half made.
  struct CancelOnFailure {
    TQuery& list;
    // The count taken at creation tells a destruction during a new exception from one at the
    // normal end of the function.
    const int unwinding = std::uncaught_exceptions();
    // Only an exception raised after the guard, with the row still in insert state, cancels it.
    // After Post the state is no longer dsInsert, so nothing happens.
    ~CancelOnFailure() {
      if (std::uncaught_exceptions() == unwinding || list.State() != dsInsert) return;
      try {
        list.Cancel();
      } catch (...) {
        // The first failure is the one the user is told of.
      }
    }
  } cancel_on_failure{Q_Solicitacao_Compra};
  Q_Solicitacao_Compra.Insert();
  TDataSet& row = Q_Solicitacao_Compra;
  // Only an empty APROVADO is set. CONFIRMA_COMPRA 0 gives "S", 1 gives "P", and any other value
  // leaves it empty.
  if (row.FieldByName("APROVADO").AsString().empty()) {
    if (confirma_compra == 0) row.FieldByName("APROVADO").SetAsString("S");
    if (confirma_compra == 1) row.FieldByName("APROVADO").SetAsString("P");
  }
  for (const char* name :
       {"CODIGO_MATERIAL", "NOME", "ESTOQUE_ATUAL", "MEDIA_CONSUMO", "SUGESTAO_COMPRA", "CODIGO_UNIDADE_MEDIDA"}) {
    // Copies the material's code, name, figures and unit from its current row.
    row.FieldByName(name).SetValue(Q_Material.FieldByName(name).Value());
  }
  // The company is the connection's, not the company box's; the stockroom is the filter's, 0 when
  // none was typed.
  row.FieldByName("CODIGO_EMPRESA").SetValue(CurrentCompany());
  row.FieldByName("CODIGO_ALMOXARIFADO").SetAsFloat(TextAsNumber(Edit4));
  // The number is the one taken from the sequence above, and the year is the current one.
  row.FieldByName("NUMERO_SOLICITACAO").SetValue(Q_Numero_Solicitacao.FieldByName("NUMERO").Value());
  int year = 0, month = 0, day = 0;
  DecodeDate(Date(), year, month, day);
  row.FieldByName("ANO_SOLICITACAO").SetAsInteger(year);
  row.FieldByName("CODIGO_EMPENHO").SetAsInteger(0);
  row.FieldByName("DATA").SetAsDateTime(Date());
  // The editor shows the new row, so it holds a date only when a default
  // filled it; an empty mask is no date.
  TDateTime delivery;
  if (TryStrToDate(Trim(detalhe_->AdrockDBDateTimeEdit2->Text()), delivery)) {
    row.FieldByName("PREVISAO_ENTREGA").SetAsDateTime(delivery);
  }
  row.FieldByName("TIPO").SetAsInteger(1);
  row.FieldByName("FORMA").SetAsInteger(1);
  row.FieldByName("PRIORIDADE").SetAsInteger(0);
  // The quantity starts at the suggestion unless the materials parameters exist with
  // visualiza_sugestao_compra not 0; then it starts at 0.
  const bool shows_suggestion =
      !Q_ParametroMateriais.Active() || Q_ParametroMateriais.IsEmpty() ||
      VariantOrZero(Q_ParametroMateriais.FieldByName("visualiza_sugestao_compra").Value()) == 0;
  if (shows_suggestion) {
    row.FieldByName("QUANTIDADE").SetValue(Q_Material.FieldByName("SUGESTAO_COMPRA").Value());
  } else {
    row.FieldByName("QUANTIDADE").SetAsInteger(0);
  }
  // The row's stock and suggestion are computed for its own stockroom before it is posted.
  ShowRequestFigures();
  Q_Solicitacao_Compra.Post();
  // The dialog works on the posted row.
  ShowDetailDialog();
  for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_cancela}) c->SetEnabled(true);
  // A new request left unsaved went from the list again.
  ListButtonsFollowRows();
  FocusField(cxGrid1);
}

void TF_Solicitacao_Compra_Direta::B_AlteraClick(TObject*) {
  // situacao "A" marks a change of the current row, where adding sets "N".
  situacao = "A";
  ShowDetailDialog();
}

// Writes the stored version of the request over the current list row, only data fields of the same
// name. Recomputes its figures and posts it. RowsWritten then keeps it, where b_removeClick finds
// it as the row as written.
void TF_Solicitacao_Compra_Direta::ShowStoredRequest(const TStoredRow& stored) {
  StoredRequestsChanged(Q_Solicitacao_Compra.FieldByName("CODIGO_MATERIAL").Value());
  Q_Solicitacao_Compra.Edit();
  for (const auto& [name, value] : stored.columns) {
    if (TField* field = Q_Solicitacao_Compra.FindField(name); field && field->FieldKind() == fkData) {
      field->SetValue(value);
    }
  }
  ShowRequestFigures();
  Q_Solicitacao_Compra.Post();
  RowsWritten.Keep(stored);
}

// Reads the row's stock figures with nulls as 0, and a row without a date as of today. Only the
// stock and the suggestion are kept on the row.
void TF_Solicitacao_Compra_Direta::ShowRequestFigures() {
  TDataSet& row = Q_Solicitacao_Compra;
  auto number = [&](const char* name) { return VariantOrZero(row.FieldByName(name).Value()); };
  const Variant day = row.FieldByName("DATA").Value();
  const TRequestStockFigures figures = ReadRequestStockFigures(
      number("CODIGO_MATERIAL"), number("CODIGO_ALMOXARIFADO"), number("CODIGO_EMPRESA"),
      day.IsNull() ? Date() : day.AsDateTime(), number("ANO_SOLICITACAO"), number("NUMERO_SOLICITACAO"),
      number("MEDIA_CONSUMO"));
  row.FieldByName("ESTOQUE_ATUAL").SetAsFloat(figures.estoque_atual);
  row.FieldByName("SUGESTAO_COMPRA").SetAsFloat(figures.sugestao_compra);
}

void TF_Solicitacao_Compra_Direta::b_removeClick(TObject*) {
  // An empty or closed list deletes nothing.
  if (!Q_Solicitacao_Compra.Active() || Q_Solicitacao_Compra.IsEmpty()) return;
  auto q = NewLibraryQuery({"DELETE /*PRG# 2075*/ from KELDO_MAT.Solicitacao_Compra",
                  "WHERE Numero_Solicitacao = :numero AND Ano_Solicitacao = :Ano"});
  q->ParamByName("numero").SetValue(Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").Value());
  q->ParamByName("Ano").SetValue(Q_Solicitacao_Compra.FieldByName("ANO_SOLICITACAO").Value());
  // From the look at the stored request to the delete no other program
  // writes; another program's work on the request is not deleted with it.
  TGuardedWrite remove;
  // The guarded row carries the current request's key, the version this window last wrote, and the
  // rule refusing the delete.
  TGuardedRow request;
  request.table = &kRequestTable;
  request.key = kRequestTable.KeyOf(Q_Solicitacao_Compra);
  request.as_written = RowsWritten.Find(kRequestTable.name, request.key);
  // A request the buyers work on stays, whenever it came so far.
  request.rule = RequestDeleteRefusal;
  remove.rows.push_back(std::move(request));
  // The delete runs inside GuardedWrite: attachments first, then the row by year and number.
  remove.write = [&](const std::vector<TStoredRow>&) {
    // The request goes with its files, as the user list's delete takes
    // them (the user window may have attached some).
    DeleteRequestAttachments(q->ParamByName("Ano").Value(), q->ParamByName("numero").Value());
    q->ExecSQL();
  };
  const TWriteResult result = GuardedWrite(DataModule_Library->Database1, remove);
  // Written and DeletedElsewhere both remove the row from the list below. Any other outcome shows
  // the stored version and keeps the row.
  switch (result.outcome) {
    case TWriteOutcome::Written: break;
    case TWriteOutcome::Locked: RaiseLocked(result);
    case TWriteOutcome::DeletedElsewhere:
      // Another program deleted it first: the row leaves the list all the same.
      MessageDlg(kRowDeletedAlready, mtInformation, {mbOK});
      break;
    default:
      // The list row becomes the stored request and the material figures are read again. The user
      // is then told why nothing was deleted.
      ShowStoredRequest(*result.Refused());
      ReadMaterialFiguresAgain();
      TellOutcome({{TWriteOutcome::ChangedElsewhere, {kRowChangedNotDeleted}}}, result);
      return;
  }
  StoredRequestsChanged(Q_Solicitacao_Compra.FieldByName("CODIGO_MATERIAL").Value());
  // Delete removes the row from the cached list, which then returns to its first row.
  Q_Solicitacao_Compra.Delete();
  Q_Solicitacao_Compra.First();
  ListButtonsFollowRows();
  ReadMaterialFiguresAgain();
}

void TF_Solicitacao_Compra_Direta::b_cancelaClick(TObject*) {
  // CancelUpdates drops every cached change of the list before its rows are deleted.
  if (Q_Solicitacao_Compra.Active()) Q_Solicitacao_Compra.CancelUpdates();
  Limpa_Dados(this);
  Q_Material.Close();
  // No material row is current any more: its latest observation goes too.
  ReopenObservations("N");
  MessageDlg("Operação cancelada !", mtInformation, {mbOK});
  // After a cancel, nothing can be added until the next query.
  for (TControl* c : std::initializer_list<TControl*>{B_Altera, b_adiciona, b_remove, b_imprime}) c->SetEnabled(false);
  FocusField(Edit1);
}

void TF_Solicitacao_Compra_Direta::b_selecionaClick(TObject*) {
  // Marks as selected in the grid every row the walk stops on.
  WalkList(Q_Solicitacao_Compra, kRequestTable.key, [this] {
    DBGrid2->SelectedRows().SetCurrentRowSelected(true);
    return true;
  });
}

void TF_Solicitacao_Compra_Direta::b_imprimeClick(TObject*) {
  // Printing needs at least one selected request.
  if (DBGrid2->SelectedRows().Count() == 0) {
    MessageDlg("É necessário selecionar as solicitações !", mtError, {mbOK});
    FocusField(DBGrid2);
    Abort();
  }
  struct Chosen {
    int64_t ano, numero;
  };
  std::vector<Chosen> chosen;
  std::string numbers;
  // Only the selected rows are taken. numbers holds their numbers as integers, joined by commas
  // for the IN list.
  WalkList(Q_Solicitacao_Compra, kRequestTable.key, [&] {
    if (!DBGrid2->SelectedRows().CurrentRowSelected()) return true;
    // A number no integer holds raises the conversion error.
    chosen.push_back({Q_Solicitacao_Compra.FieldByName("ANO_SOLICITACAO").AsInteger(),
                      Q_Solicitacao_Compra.FieldByName("NUMERO_SOLICITACAO").AsInteger()});
    numbers += (numbers.empty() ? "" : ",") + IntToStr(chosen.back().numero);
    return true;
  });
  // A request another program deleted is not printed, and the user is told
  // which: the summary would leave it out without a word.
  auto stored = NewLibraryQuery({"SELECT /*PRG# 2075*/ ANO_SOLICITACAO, NUMERO_SOLICITACAO",
                                 "FROM KELDO_MAT.SOLICITACAO_COMPRA", "WHERE NUMERO_SOLICITACAO IN (" + numbers + ")"});
  stored->Open();
  std::sort(chosen.begin(), chosen.end(),
            [](const Chosen& a, const Chosen& b) { return std::tie(a.ano, a.numero) < std::tie(b.ano, b.numero); });
  std::string gone, kept;
  for (const Chosen& c : chosen) {
    // The rows are read by number only and matched here on year and number. A stored request with
    // the same number in another year does not count as found.
    const bool found = stored->Locate("ANO_SOLICITACAO;NUMERO_SOLICITACAO",
                                      {Variant(c.ano), Variant(c.numero)});
    std::string& into = found ? kept : gone;
    // kept joins with "," as the summary's number list; gone joins with ", " and shows year and
    // number. Selected 1/15 and 1/7, with only 1/7 stored, give kept "7" and gone "1/15".
    into += (into.empty() ? "" : found ? "," : ", ") +
            (found ? IntToStr(c.numero) : IntToStr(c.ano) + "/" + IntToStr(c.numero));
  }
  stored->Close();
  if (!gone.empty()) {
    // One request is gone when the text holds no comma.
    const bool one = gone.find(',') == std::string::npos;
    MessageDlg(std::string(one ? "Solicitação excluída por outro usuário! Não foi impressa: "
                               : "Solicitações excluídas por outro usuário! Não foram impressas: ") +
                   gone + ".",
               mtWarning, {mbOK});
  }
  auto enable = [this] {
    for (TControl* c : std::initializer_list<TControl*>{b_adiciona, b_cancela}) c->SetEnabled(true);
    ListButtonsFollowRows();
  };
  try {
    // The summary prints only the kept numbers, inside KeepingListPlace. The buttons are
    // re-enabled whether printing succeeds or raises.
    if (!kept.empty()) KeepingListPlace(Q_Solicitacao_Compra, kRequestTable.key, [&] { PrintRequestSummary(kept); });
  } catch (...) {
    enable();
    throw;
  }
  enable();
}

void TF_Solicitacao_Compra_Direta::b_imprime_solicitacaoClick(TObject*) { ShowMaterialPurchaseReport(); }

// --- Observations -----------------------------------------------------------

void TF_Solicitacao_Compra_Direta::SpeedButton1Click(TObject*) {
  // The dialog is created by the application. At the end, Release runs only while guard still
  // refers to it.
  TF_Solicitacao_Compra_Direta_Observacao* dialog = nullptr;
  Application().CreateForm(dialog);
  TWeak<TCustomForm> guard(dialog);
  // Afterwards the memo shows the latest observation again, as moving to
  // the material shows it.
  auto end = [&] {
    if (guard) guard->Release();
    ReopenObservations("N");
  };
  try {
    dialog->SetWindow(this);
    // While the dialog is open, the memo shows every observation of the material.
    ReopenObservations("S");
    dialog->ShowModal();
  } catch (...) {
    end();
    throw;
  }
  end();
}

void TF_Solicitacao_Compra_Direta::ppReport1BeforePrint(TObject*) {
  // Loads the company logo into ppImage1 before the observation report prints.
  LoadCompanyLogoOnce(*ppImage1, &ReportPrintable::Visible);
}

}  // namespace keldo
