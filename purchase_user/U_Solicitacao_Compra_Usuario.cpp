// The user purchase-request list window.
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

#include <cmath>
#include <functional>
#include <vector>

#include "framework/FormFrame.h"
#include "framework/LibraryQueries.h"
#include "framework/ListPlace.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "framework/GridViews.h"
#include "framework/StoredRow.h"
#include "framework/StoredTable.h"
#include "platform/db/Database.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/SaveRules.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_Solicitacao_Compra2_Novo_Legenda.h"

namespace keldo {

TF_Solicitacao_Compra_Usuario* F_Solicitacao_Compra_Usuario = nullptr;

namespace {

// Written-off requests show only under "Baixadas" while write-off is in use.
const char* const kNotWrittenOff = "((:UTILIZA_BAIXA = 1 AND S.DATA_BAIXA IS NULL) OR (:UTILIZA_BAIXA = 0))";

std::string StateLine(const std::string& lead, const std::string& condition) {
  return lead + "(" + condition + " AND " + kNotWrittenOff + ")";
}

}  // namespace

TStringList MainTableStatement() {
  return TStringList({
      "SELECT T.*",
      "FROM (",
      "SELECT /*PRG# 2076*/ S.*,",
      "EMP.RAZAO_SOCIAL,",
      "OC.descricao DESC_OBJETO_CUSTO_ORCAMENTO,",
      "E.DESCRICAO DESCRICAO_EMPENHO,",
      "FUNC.NOME NOME_FUNCIONARIO,",
      "ALM.NOME NOME_ALMOXARIFADO",
      "FROM KELDO_MAT.V_SOLICITACAO_COMPRA_USUARIO S,",
      "KELDO_FIS.EMPRESA EMP,",
      "KELDO_GER.OBJETO_CUSTO OC,",
      "KELDO_GER.EMPENHO E,",
      "KELDO_RH.FUNCIONARIO FUNC,",
      "KELDO_MAT.ALMOXARIFADO ALM",
      "WHERE S.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA(+)",
      "AND S.CODIGO_OBJETO_CUSTO_ORCAMENTO = OC.CODIGO_OBJETO_CUSTO(+)",
      "AND S.CODIGO_EMPENHO = E.CODIGO_EMPENHO(+)",
      "AND S.CODIGO_FUNCIONARIO = FUNC.CODIGO_FUNCIONARIO(+)",
      "AND S.CODIGO_ALMOXARIFADO = ALM.CODIGO_ALMOXARIFADO(+)",
      "AND S.CODIGO_EMPRESA = DECODE(:CODIGO_EMPRESA,0,S.CODIGO_EMPRESA,:CODIGO_EMPRESA)",
      "/* filtro situacao */",
      StateLine("AND (", ":AGUARDANDO = 'S' AND S.APROVADO = 'P'"),
      StateLine("OR ", ":APROVADA = 'S' AND S.APROVADO = 'S' AND NVL(S.NUMERO_PROCESSO,0) = 0"),
      StateLine("OR ", ":NAO_APROVADA = 'S' AND S.APROVADO = 'N'"),
      StateLine("OR ", ":EM_COMPRA = 'S' AND NVL(S.NUMERO_PROCESSO,0) <> 0 AND S.ORDEM_COMPRA = 0 AND NVL(S.APROVADO,' ') <> 'N'"),
      StateLine("OR ", ":COMPRADA = 'S' AND S.ORDEM_COMPRA > 0"),
      "OR (:UTILIZA_BAIXA = 1 AND :BAIXADA = 'S' AND S.DATA_BAIXA IS NOT NULL))",
      "AND S.DATA BETWEEN trunc(:DATA_INICIAL) AND trunc(:DATA_FINAL) + 0.99999",
      ")T",
  });
}

TStringList CompanyListStatement() {
  return TStringList({"select /*PRG# 2076*/ * from(", "select codigo_empresa,",
                      "'('||to_char(codigo_empresa,'09')||') '||razao_social razao_social", "from keldo_fis.empresa",
                      "where keldo.permissao_empresa(empresa.codigo_empresa) = 1", "union all",
                      "select 0, '<Todos>' from dual", ")order by razao_social"});
}

TF_Solicitacao_Compra_Usuario::TF_Solicitacao_Compra_Usuario(TComponent* owner) : TF_EntryGrid5(owner) {
  SetName("F_Solicitacao_Compra_Usuario");
  KeyFields = kRequestTable.key;
  SetCaption("Solicitação de Compra Usuário");
  SetWidth(1000);
  SetHeight(600);

  MainTable.SQL() = MainTableStatement();
  // What an opening before the filter was read runs with: no state and an
  // empty period, so it finds nothing.
  MainTable.ParamByName("CODIGO_EMPRESA").SetAsInteger(0);
  for (const char* flag : {"AGUARDANDO", "APROVADA", "NAO_APROVADA", "EM_COMPRA", "COMPRADA", "BAIXADA"}) {
    MainTable.ParamByName(flag).SetAsString("N");
  }
  MainTable.ParamByName("UTILIZA_BAIXA").SetAsInteger(0);
  MainTable.ParamByName("DATA_INICIAL").SetAsDateTime(TDateTime(0));
  MainTable.ParamByName("DATA_FINAL").SetAsDateTime(TDateTime(0));
  MainTable.BeforePost = [this](TDataSet& ds) { MainTableBeforePost(ds); };
  MainTable.AfterInsert = [this](TDataSet& ds) { MainTableAfterInsert(ds); };
  MainTable.BeforeDelete = [this](TDataSet& ds) { MainTableBeforeDelete(ds); };

  const TStringList columns({"ANO_SOLICITACAO", "NUMERO_SOLICITACAO", "CODIGO_OBJETO_CUSTO", "CODIGO_MATERIAL",
                             "ANO_PROCESSO", "NUMERO_PROCESSO", "DATA", "QUANTIDADE", "PREVISAO_ENTREGA", "APROVADO",
                             "AUTORIZANTE", "MARCA", "CODIGO_USUARIO", "TIPO", "FORMA",
                             "CODIGO_OBJETO_CUSTO_ORCAMENTO", "CODIGO_EMPENHO", "OBSERVACAO", "CODIGO_FUNCIONARIO",
                             "USO_INTERNO", "CODIGO_UNIDADE_MEDIDA", "CODIGO_EMPRESA", "DATA_APROVACAO", "PRIORIDADE",
                             "CODIGO_ALMOXARIFADO", "SEQUENCIAL_ORDEM_SERVICO"});
  auto value_of = [](const std::string& column) {
    // The stored cost object is the budget cost object of the row.
    return column == "CODIGO_OBJETO_CUSTO" ? std::string(":CODIGO_OBJETO_CUSTO_ORCAMENTO") : ":" + column;
  };
  TStringList& insert = UPD_MainTable.InsertSQL();
  insert.Add(std::string("insert into /*PRG# 2076*/ ") + kRequestTable.name);
  for (int i = 0; i < columns.Count(); ++i) {
    insert.Add(std::string(i == 0 ? "  (" : "   ") + columns[i] + (i + 1 < columns.Count() ? "," : ")"));
  }
  insert.Add("values");
  for (int i = 0; i < columns.Count(); ++i) {
    insert.Add(std::string(i == 0 ? "  (" : "   ") + value_of(columns[i]) + (i + 1 < columns.Count() ? "," : ")"));
  }
  TStringList& modify = UPD_MainTable.ModifySQL();
  modify.Add(std::string("update /*PRG# 2076*/ ") + kRequestTable.name);
  modify.Add("set");
  std::vector<std::string> modified;
  for (int i = 0; i < columns.Count(); ++i) {
    if (columns[i] != "DATA_APROVACAO") modified.push_back(columns[i]);
  }
  for (size_t i = 0; i < modified.size(); ++i) {
    modify.Add("  " + modified[i] + " = " + value_of(modified[i]) + (i + 1 < modified.size() ? "," : ""));
  }
  const TStringList by_key = kRequestTable.OldKeyCondition();
  modify.Add("where");
  for (const std::string& line : by_key.Lines()) modify.Add(line);
  TStringList& remove = UPD_MainTable.DeleteSQL();
  remove.Add(std::string("delete from /*PRG# 2076*/ ") + kRequestTable.name);
  remove.Add("where");
  for (const std::string& line : by_key.Lines()) remove.Add(line);

  Q_Empresa.SetName("Q_Empresa");
  Q_Empresa.SetDatabaseName(kDatabaseName);
  Q_Empresa.SQL() = CompanyListStatement();
  DS_Empresa.SetName("DS_Empresa");
  DS_Empresa.SetDataSet(&Q_Empresa);
  Q_Funcionario.SetName("Q_Funcionario");
  Q_Funcionario.SetDatabaseName(kDatabaseName);
  Q_Funcionario.SQL() = {"SELECT /*PRG# 2073*/ codigo_objeto_custo, codigo_funcionario", "FROM KELDO_RH.Funcionario",
                         "WHERE UPPER(username) = UPPER(:username)"};

  B_Pesquisa_Principal->SetEnabled(false);
  b_legenda = MakeToolBarButton(this, ToolBar1, "b_legenda", "&Legenda", "Legenda das cores", B_Print->Width(),
                                B_Print->Layout());
  // With the record actions, before the divider and "Sair", which stay last.
  for (TControl* last : {static_cast<TControl*>(ToolButton2), static_cast<TControl*>(B_Sair)}) {
    last->SetParent(nullptr);
    last->SetParent(ToolBar1);
  }
  b_legenda->OnClick = Bind(this, &TF_Solicitacao_Compra_Usuario::b_legendaClick);
  B_Novo->OnClick = Bind(this, &TF_Solicitacao_Compra_Usuario::B_NovoClick);
  ExecutarConsulta1 = MakeMenuItem(this, PopupMenu1->Items(), "ExecutarConsulta1", "Executar Consulta", ShortCut(VK_F9));
  Legenda1 = MakeMenuItem(this, PopupMenu1->Items(), "Legenda1", "Legenda", ShortCut('L', {ssCtrl}));
  Legenda1->OnClick = Bind(this, &TF_Solicitacao_Compra_Usuario::Legenda1Click);

  // The filter panel, left to right: company, period, the states in two
  // rows of three under their label.
  PnlParametros = MakeControl<TPanel>(this, this, "PnlParametros");
  PnlParametros->SetAlign(alTop);
  PnlParametros->SetHeight(64);
  PnlParametros->SetCaption("");
  lblEmpresa = MakeControl<TLabel>(this, PnlParametros, "lblEmpresa");
  lblEmpresa->SetCaption("Empresa");
  lblEmpresa->SetBounds(8, 6, 60, 13);
  DBComboBoxEmpresa = MakeControl<TDBLookupComboBox>(this, PnlParametros, "DBComboBoxEmpresa");
  DBComboBoxEmpresa->SetBounds(8, 22, 300, 21);
  DBComboBoxEmpresa->SetListSource(&DS_Empresa);
  DBComboBoxEmpresa->SetKeyField("CODIGO_EMPRESA");
  DBComboBoxEmpresa->SetListField("RAZAO_SOCIAL");
  DBComboBoxEmpresa->OnCloseUp = Bind(this, &TF_Solicitacao_Compra_Usuario::DBComboBoxEmpresaCloseUp);
  lblPeriodo = MakeControl<TLabel>(this, PnlParametros, "lblPeriodo");
  lblPeriodo->SetCaption("Período");
  lblPeriodo->SetBounds(320, 6, 60, 13);
  edtDataInicial = MakeControl<TcxDateEdit>(this, PnlParametros, "edtDataInicial");
  edtDataInicial->SetBounds(320, 22, 90, 21);
  lblA = MakeControl<TLabel>(this, PnlParametros, "lblA");
  lblA->SetCaption("à");
  lblA->SetBounds(415, 26, 8, 13);
  edtDataFinal = MakeControl<TcxDateEdit>(this, PnlParametros, "edtDataFinal");
  edtDataFinal->SetBounds(428, 22, 90, 21);
  lblSituacao = MakeControl<TLabel>(this, PnlParametros, "lblSituacao");
  lblSituacao->SetCaption("Situação");
  lblSituacao->SetBounds(536, 6, 60, 13);
  int state_index = 0;
  auto state_box = [&](const char* name, const char* caption, bool checked, TColor color) {
    auto* box = MakeControl<TCheckBox>(this, PnlParametros, name);
    box->SetCaption(caption);
    box->SetChecked(checked);
    if (color != clDefault) box->Font().SetColor(color);
    box->SetBounds(536 + (state_index % 3) * 150, 22 + (state_index / 3) * 19, 146, 17);
    ++state_index;
    return box;
  };
  ckbAguardandoAprovacao = state_box("ckbAguardandoAprovacao", "Aguardando Aprovação", true, RGB(128, 0, 128));
  ckbAprovadas = state_box("ckbAprovadas", "Aprovadas", true, RGB(0, 128, 0));
  ckbNaoAprovado = state_box("ckbNaoAprovado", "Não Aprovadas", false, RGB(255, 0, 0));
  ckbEmCompra = state_box("ckbEmCompra", "Em Compra", true, RGB(0, 0, 255));
  ckbCompradas = state_box("ckbCompradas", "Compradas", false, clDefault);
  ckbBaixadas = state_box("ckbBaixadas", "Baixadas", false, RGB(128, 128, 128));

  cxGridPrincipal = MakeControl<TcxGrid>(this, this, "cxGridPrincipal");
  cxGridPrincipal->SetAlign(alClient);
  cxGridPrincipalDBTV = MakeGridView(*cxGridPrincipal, "cxGridPrincipalDBTV", DS_MainTable, false);
  cxGridPrincipalDBTV->DataController().DataModeController.GridMode = true;
  // Widths in pixels, which the listing takes as its own: whole titles and
  // dates in its bold and plain 10 pt, and Empresa through Quantidade across
  // a landscape page (1046 pixels with the 10-pixel gaps).
  AddGridColumns(*cxGridPrincipalDBTV, {{"CODIGO_EMPRESA", "Empresa", 60},
                                        {"DESCRICAO_ORIGIEM", "Origem", 160},
                                        {"TIPO", "Tipo", 32},
                                        {"DATA", "Data", 126},
                                        {"ID_SOLICITACAO_COMPRA", "Chave", 48},
                                        {"ANO_SOLICITACAO", "Ano", 32},
                                        {"NUMERO_SOLICITACAO", "Nº Solicitação", 92},
                                        {"CODIGO_MATERIAL", "Código", 50},
                                        {"MATERIAL", "Material", 278},
                                        {"QUANTIDADE", "Quantidade", 76},
                                        {"FAMILIA", "Família", 170},
                                        {"GRUPO", "Grupo", 170},
                                        {"UNIDADE_MEDIDA", "Und.", 100},
                                        {"CODIGO_OBJETO_CUSTO_ORCAMENTO", "Obj. de Custo", 90},
                                        {"CODIGO_EMPENHO", "Conta Contábil", 100},
                                        {"DATA_APROVACAO", "Data Aprovação", 106},
                                        {"AUTORIZANTE", "Usuário Aprovação", 126},
                                        {"DATA_BAIXA", "DATA_BAIXA", 100, false},
                                        {"APROVADO", "APROVADO", 100, false},
                                        {"ORDEM_COMPRA", "ORDEM_COMPRA", 100, false},
                                        {"NUMERO_PROCESSO", "NUMERO_PROCESSO", 100, false}});
  auto column = [this](const char* field) {
    return static_cast<TcxGridDBColumn*>(cxGridPrincipalDBTV->GetColumnByFieldName(field));
  };
  column_data_baixa_ = column("DATA_BAIXA");
  column_aprovado_ = column("APROVADO");
  column_ordem_compra_ = column("ORDEM_COMPRA");
  column_numero_processo_ = column("NUMERO_PROCESSO");
  cxGridPrincipalDBTV->OnDblClick = Bind(this, &TF_Solicitacao_Compra_Usuario::cxGridPrincipalDBTVDblClick);
  cxGridPrincipalDBTV->OnCustomDrawCell = Bind(this, &TF_Solicitacao_Compra_Usuario::cxGridPrincipalDBTVCustomDrawCell);
}

TF_Solicitacao_Compra_Usuario::~TF_Solicitacao_Compra_Usuario() {
  MainTable.BeforePost = nullptr;
  MainTable.AfterInsert = nullptr;
  MainTable.BeforeDelete = nullptr;
  if (TComponent* editor = editor_.Get()) delete editor;
  if (F_Solicitacao_Compra_Usuario == this) F_Solicitacao_Compra_Usuario = nullptr;
}

void TF_Solicitacao_Compra_Usuario::FormCreate(TObject* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // The editor binds to this window's data source through the global
  // instance, which may not be set yet when the window was made directly.
  if (!F_Solicitacao_Compra_Usuario) F_Solicitacao_Compra_Usuario = this;
  Application().CreateForm(F_Detalhe_Solicitacao_Compra_Usuario);
  editor_.Reset(F_Detalhe_Solicitacao_Compra_Usuario);
  // A request the buyers work on stays, whenever it came so far.
  F_Detalhe_Solicitacao_Compra_Usuario->StoredRowDeleteRefusal = RequestDeleteRefusal;
}

// The editor goes with the destructor: the global may be another window's.
void TF_Solicitacao_Compra_Usuario::FormDestroy(TObject* Sender) { TF_EntryGrid5::FormDestroy(Sender); }

TDateTime TF_Solicitacao_Compra_Usuario::DataInicial() const { return DateOf(edtDataInicial->Date()); }
TDateTime TF_Solicitacao_Compra_Usuario::DataFinal() const { return DateOf(edtDataFinal->Date()); }

void TF_Solicitacao_Compra_Usuario::SetPeriodo(TDateTime inicial, TDateTime final_) {
  edtDataInicial->SetDate(inicial);
  edtDataFinal->SetDate(final_);
}

namespace {

// What the list's defaults come from, read at a window's first showing and
// kept while it lives (its company list stays open, and the write-off
// setting in the window): the user's company and the server's clock, kept
// as its distance from this machine's so that a window shown again past
// midnight starts the period on the server's today, and whether the
// accounts plan is unified (the commitment column's title). One window's,
// plain values: nothing for an unloaded library to leave behind.
struct ShownDefaults {
  const void* window = nullptr;
  int64_t company = 0;
  double clock_offset = 0;
  bool unified_accounts = false;
};
ShownDefaults shown_defaults;

}  // namespace

void TF_Solicitacao_Compra_Usuario::FormShow(TObject* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  cxGridPrincipalDBTV->GetColumnByFieldName("CODIGO_EMPENHO")
      ->SetCaption(shown_defaults.window == this && shown_defaults.unified_accounts ? "Conta Contábil" : "Empenho");
}

void TF_Solicitacao_Compra_Usuario::BindMainTableParameters() {
  // A window at the address of one gone has its company list closed.
  const bool first_showing = !Q_Empresa.Active() || shown_defaults.window != this;
  if (first_showing) {
    Q_Empresa.Close();
    Q_Empresa.Open();
    const Variant unified = ConfigValue("plano_contas_unificado");
    shown_defaults = {this, CurrentCompany().AsInteger(), ServerDate() - Now(),
                      !unified.IsNull() && unified.AsFloat() == 1};
    utiliza_baixa = ConfigValue("Utiliza_Baixa_Solicit_Compra");
  }
  DBComboBoxEmpresa->SetKeyValue(Variant(shown_defaults.company));
  const TDateTime today = DateOf(TDateTime(Now().Days() + shown_defaults.clock_offset));
  SetPeriodo(TDateTime(today.Days() - 365), today);
  const bool write_off = !utiliza_baixa.IsNull() && utiliza_baixa.AsFloat() == 1;
  ckbBaixadas->SetVisible(write_off);
  ckbBaixadas->SetEnabled(write_off);
  // The query as the search button runs it; the base opens it next.
  PrepareMainTable(this);
}

void TF_Solicitacao_Compra_Usuario::PrepareMainTable(TObject* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable.Close();
  BindFilterParameters();
}

int64_t TF_Solicitacao_Compra_Usuario::CompanyCode() {
  // The company box's list row is the chosen company.
  if (!Q_Empresa.Active() || Q_Empresa.IsEmpty()) return 0;
  return Q_Empresa.FieldByName("CODIGO_EMPRESA").AsInteger();
}

void TF_Solicitacao_Compra_Usuario::BindFilterParameters() {
  MainTable.ParamByName("CODIGO_EMPRESA").SetAsInteger(CompanyCode());
  auto flag = [](const TCheckBox* box) { return std::string(box->Checked() ? "S" : "N"); };
  MainTable.ParamByName("AGUARDANDO").SetAsString(flag(ckbAguardandoAprovacao));
  MainTable.ParamByName("APROVADA").SetAsString(flag(ckbAprovadas));
  MainTable.ParamByName("NAO_APROVADA").SetAsString(flag(ckbNaoAprovado));
  MainTable.ParamByName("EM_COMPRA").SetAsString(flag(ckbEmCompra));
  MainTable.ParamByName("COMPRADA").SetAsString(flag(ckbCompradas));
  MainTable.ParamByName("BAIXADA").SetAsString(ckbBaixadas->Visible() && ckbBaixadas->Checked() ? "S" : "N");
  // A missing configuration row cannot be an integer: the error dialog says so.
  if (utiliza_baixa.IsNull()) throw EDatabaseError("Utiliza_Baixa_Solicit_Compra: valor nulo");
  MainTable.ParamByName("UTILIZA_BAIXA").SetAsInteger(utiliza_baixa.AsInteger());
  MainTable.ParamByName("DATA_INICIAL").SetAsDateTime(DataInicial());
  MainTable.ParamByName("DATA_FINAL").SetAsDateTime(DataFinal());
}

void TF_Solicitacao_Compra_Usuario::B_LocalizaClick(TObject* Sender) {
  PrepareMainTable(Sender);
  MainTable.Open();
}

void TF_Solicitacao_Compra_Usuario::DBComboBoxEmpresaCloseUp(TObject* Sender) {
  MainTable.Close();
  MainTable.ParamByName("CODIGO_EMPRESA").SetAsInteger(CompanyCode());
  MainTable.Open();
}

TRequestState TF_Solicitacao_Compra_Usuario::StateOf(const Variant& data_baixa, const Variant& aprovado,
                                                     const Variant& numero_processo,
                                                     const Variant& ordem_compra) const {
  const std::string state = aprovado.IsNull() ? std::string() : aprovado.AsString();
  if (ckbBaixadas->Visible() && !data_baixa.IsNull()) return TRequestState::WrittenOff;
  if (state == "N") return TRequestState::NotApproved;
  // A process of 0 is no process, as the state filter counts it.
  if (state == "S" && (numero_processo.IsNull() || numero_processo.AsFloat() == 0)) return TRequestState::Approved;
  if (state == "P") return TRequestState::Waiting;
  if (!numero_processo.IsNull() && numero_processo.AsFloat() > 0) {
    return !ordem_compra.IsNull() && ordem_compra.AsFloat() > 0 ? TRequestState::Bought : TRequestState::InPurchase;
  }
  return TRequestState::None;
}

TRequestState TF_Solicitacao_Compra_Usuario::RowState(TDataSet& DataSet) const {
  auto value = [&](const char* name) { return DataSet.FieldByName(name).Value(); };
  return StateOf(value("DATA_BAIXA"), value("APROVADO"), value("NUMERO_PROCESSO"), value("ORDEM_COMPRA"));
}

TRequestState TF_Solicitacao_Compra_Usuario::RowState(const TcxCustomGridRecord& Record) const {
  // The record is read in place: the row being drawn is not the current one.
  auto value = [&](const TcxGridDBColumn* column) { return Record.Values(column->Index()); };
  return StateOf(value(column_data_baixa_), value(column_aprovado_), value(column_numero_processo_),
                 value(column_ordem_compra_));
}

TColor TF_Solicitacao_Compra_Usuario::StateColor(TRequestState state) const {
  switch (state) {
    case TRequestState::WrittenOff: return ckbBaixadas->Font().Color();
    case TRequestState::NotApproved: return ckbNaoAprovado->Font().Color();
    case TRequestState::Approved: return ckbAprovadas->Font().Color();
    case TRequestState::Waiting: return ckbAguardandoAprovacao->Font().Color();
    case TRequestState::Bought: return ckbCompradas->Font().Color();
    case TRequestState::InPurchase: return ckbEmCompra->Font().Color();
    case TRequestState::None: break;
  }
  return clDefault;
}

TColor TF_Solicitacao_Compra_Usuario::RowTextColor(TDataSet& DataSet) const { return StateColor(RowState(DataSet)); }

TColor TF_Solicitacao_Compra_Usuario::RowTextColor(const TcxCustomGridRecord& Record) const {
  return StateColor(RowState(Record));
}

void TF_Solicitacao_Compra_Usuario::cxGridPrincipalDBTVCustomDrawCell(TcxCustomGridTableView* Sender,
                                                                      TcxCanvas* ACanvas,
                                                                      TcxGridTableDataCellViewInfo* AViewInfo,
                                                                      bool& ADone) {
  // Only the text colour changes; the grid draws the cell itself.
  if (AViewInfo->Selected() || !AViewInfo->GridRecord()) return;
  const TColor color = RowTextColor(*AViewInfo->GridRecord());
  if (color != clDefault) ACanvas->Font().SetColor(color);
}

void TF_Solicitacao_Compra_Usuario::B_NovoClick(TObject* Sender) {
  RunEditor([this] { F_Detalhe_Solicitacao_Compra_Usuario->NovoRegistro(MainTable); });
}

void TF_Solicitacao_Compra_Usuario::RunEditor(const std::function<void()>& entry) {
  // The database completes a saved row (a new one's key, the origin's
  // text, the cost object the save bound, the defaults): the list reads
  // back every request the editing wrote, whichever way the editing began
  // and however often the editor saved (its "Novo" saves before the next
  // request, adding a file before the file), so that each holds what is
  // stored, and ends on the last one saved.
  TF_Detalhe_Solicitacao_Compra_Usuario& editor = *F_Detalhe_Solicitacao_Compra_Usuario;
  entry();
  const std::vector<TColumnValues> written = editor.KeysWritten();
  if (written.empty()) return;
  auto values = [](const TColumnValues& key) {
    std::vector<Variant> row;
    for (const auto& [name, value] : key) row.push_back(value);
    return row;
  };
  // A last save that was refused has said why itself, and left the list on
  // the row it goes on with: the list ends there, and the list's period is
  // not blamed for a request another program's change took from the list.
  const bool last_written = editor.LastSaveWritten();
  std::vector<Variant> on;
  if (!last_written && MainTable.Active() && !MainTable.IsEmpty()) on = values(kRequestTable.KeyOf(MainTable));
  for (const TColumnValues& key : written) ReadRequestAgain(values(key));
  if (!last_written && !on.empty()) RefreshOnRow(MainTable, KeyFields, on);
}

void TF_Solicitacao_Compra_Usuario::ReadRequestAgain(const std::vector<Variant>& key) {
  // The filter as last run, not as the panel may have been changed since.
  // Only the saved row is read again; the rest of the list stays as read.
  if (RefreshOnRow(MainTable, KeyFields, key) != TRowAgain::Gone) return;
  // One another program deleted since the save was told of already.
  TDatabase* database = MainTable.Database();
  if (!database || !PeekStoredRow(*database, kRequestTable.name, kRequestTable.Key(key)).found) return;
  // A request saved outside the period, the states or the filter is not
  // listed: the user learns where it went instead of seeing it vanish.
  MessageDlg("A solicitação " + VarToStr(key[0]) + "/" + VarToStr(key[1]) +
                 " foi gravada, mas não aparece na lista: está fora do período, da situação ou do filtro escolhidos.",
             mtInformation, {mbOK});
}

void TF_Solicitacao_Compra_Usuario::B_AlteraClick(TObject* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  RunEditor([this] { F_Detalhe_Solicitacao_Compra_Usuario->AlteraRegistro(MainTable); });
}

void TF_Solicitacao_Compra_Usuario::B_ExcluiClick(TObject* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  F_Detalhe_Solicitacao_Compra_Usuario->ExcluiRegistro(MainTable);
}

void TF_Solicitacao_Compra_Usuario::cxGridPrincipalDBTVDblClick(TObject* Sender) {
  if (B_Altera->Enabled()) B_Altera->Click();
}

void TF_Solicitacao_Compra_Usuario::B_PrintClick(TObject* Sender) {
  cxGridTV = cxGridPrincipalDBTV;
  TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_Solicitacao_Compra_Usuario::b_legendaClick(TObject* Sender) {
  Application().CreateForm(F_Solicitacao_Compra2_Novo_Legenda);
  TF_Solicitacao_Compra2_Novo_Legenda* legend = F_Solicitacao_Compra2_Novo_Legenda;
  try {
    legend->ShowModal();
  } catch (...) {
    delete legend;
    F_Solicitacao_Compra2_Novo_Legenda = nullptr;
    throw;
  }
  delete legend;
  F_Solicitacao_Compra2_Novo_Legenda = nullptr;
}

void TF_Solicitacao_Compra_Usuario::Legenda1Click(TObject* Sender) { b_legenda->Click(); }

void TF_Solicitacao_Compra_Usuario::MainTableAfterInsert(TDataSet& DataSet) {
  {
    auto q = NewLibraryQuery();
    q->SQL() = {"SELECT /*PRG# 2076*/ codigo_objeto_custo, codigo_funcionario FROM KELDO_RH.Funcionario",
                "WHERE UPPER(username) = UPPER(:username)"};
    q->ParamByName("username").SetAsString(DatabaseUser());
    q->Open();
    if (!q->IsEmpty()) {
      DataSet.FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(q->FieldByName("codigo_objeto_custo").Value());
      DataSet.FieldByName("CODIGO_FUNCIONARIO").SetValue(q->FieldByName("codigo_funcionario").Value());
    }
  }
  DataSet.FieldByName("PRIORIDADE").SetAsInteger(0);
  const int64_t company = CompanyCode();
  DataSet.FieldByName("CODIGO_EMPRESA").SetValue(company != 0 ? Variant(int64_t{company}) : CurrentCompany());
  DataSet.FieldByName("TIPO").SetAsInteger(1);
  TQuery& numero = F_Detalhe_Solicitacao_Compra_Usuario->Q_Numero_Solicitacao;
  numero.Close();
  numero.Open();
  DataSet.FieldByName("NUMERO_SOLICITACAO").SetAsInteger(numero.FieldByName("NUMERO").AsInteger());
  const TDateTime now = Now();
  DataSet.FieldByName("ANO_SOLICITACAO").SetAsInteger(std::stoi(FormatDateTime("dd/mm/yyyy", now).substr(6, 4)));
  DataSet.FieldByName("FORMA").SetAsInteger(1);
  DataSet.FieldByName("DATA").SetAsDateTime(TDateTime(std::floor(now.Days() * 86400.0) / 86400.0));
}

void TF_Solicitacao_Compra_Usuario::MainTableBeforeDelete(TDataSet& DataSet) {
  DeleteRequestAttachments(DataSet.FieldByName("ANO_SOLICITACAO").Value(),
                           DataSet.FieldByName("NUMERO_SOLICITACAO").Value());
}

bool TF_Solicitacao_Compra_Usuario::Material_Bloqueado(const Variant& codigo_material) {
  return MaterialBlocked(codigo_material);
}

void TF_Solicitacao_Compra_Usuario::TakeStoredApproval(const TStoredRow& stored) {
  if (MainTable.State() != dsEdit) return;
  // The approver goes with the state: the modify statement writes both back
  // as stored.
  const TStoredApproval approval = StoredApprovalOf(stored);
  if (!approval.found) return;
  MainTable.FieldByName("APROVADO").SetAsString(approval.aprovado);
  MainTable.FieldByName("AUTORIZANTE").SetValue(approval.autorizante);
}

}  // namespace keldo
