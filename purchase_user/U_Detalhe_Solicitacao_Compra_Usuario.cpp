// The request editor: its layout, its showing, the request type, the check
// that runs on leaving each code field, the look-ups and the ledger-account
// state of the cost object. The figures and the attachments live in
// U_Detalhe_Solicitacao_Compra_Usuario_Anexos.cpp.
//
// A failed check shows its message, puts the focus back into its field and
// aborts silently, which also stops whoever called it (a look-up, the
// showing, the save validation). Codes and texts typed by the user are
// always bound as parameters, in the look-ups too.
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LayoutKinds.h"
#include "purchase_rules/AccountRefusal.h"
#include "framework/GridViews.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/SaveRules.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo {

// The shared editor instance. The destructor resets it only while it still points at the window
// being destroyed.
TF_Detalhe_Solicitacao_Compra_Usuario* F_Detalhe_Solicitacao_Compra_Usuario = nullptr;

namespace {

// Into another field than the one being left: the refused focus change
// keeps the focus where it was, so the move comes after it.
void FocusAfterRefusal(TWinControl* field) {
  FocusField(field);
  FocusFieldLater(field);
}

// The allowed accounts, the group's own looked up for the request's company.
TStringList UserAccountLines(bool with_message) {
  // The company is bound as the :CODIGO_EMPRESA parameter rather than written into the text. The
  // check query Q_Verifica_conta_contabil takes the lines with the message, and the commitment
  // look-up takes the lines without it.
  return AllowedAccountLines("/*PRG #1598*/", with_message, ":CODIGO_EMPRESA");
}

// Opens the shared search dialog on the statement with its parameters
// bound: the dialog's query keeps a parameter's value while its name stays
// in the statement, and Open keeps the caller's statement inside its own.
Variant SearchLookup(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params,
                     int default_field = 2) {
  // The dialog's own query receives the statement and its bound values before Open gets the same
  // text. The work-order look-up passes 3 as default_field, the position of its description
  // column; all other look-ups keep 2.
  TQuery& query = *F_PesquisaGlobal5->Query;
  query.Close();
  query.SQL() = {sql};
  for (const auto& [name, value] : params) query.ParamByName(name).SetValue(value);
  return F_PesquisaGlobal5->Open(sql, 1, default_field, 3, pgWordSearch, "");
}

// Date only, typed into the short date's mask.
TControl* DateOnly(const LayoutContext& context, const LayoutRow& row, TWinControl* parent) {
  auto* control = MakeControl<TcxDBDateEdit>(context.owner, parent, row.name);
  control->Properties.MaskedInput = true;
  ApplyKindOptions(*control, context, row);
  return control;
}

// The editor's controls. Labels sit left of their fields, 3 pixels lower
// than the 21-pixel edits so that the texts line up; a code field has its
// look-up button and the looked-up text to its right.
std::vector<LayoutRow> EditorLayout(TF_Detalhe_Solicitacao_Compra_Usuario& w) {
  using namespace layout;
  // Lines that share a LayoutColumns value share their placement, which keeps their labels and
  // fields aligned. kFigures has only three values and is used only by the display labels of the
  // figure groups.
  constexpr LayoutColumns kFields{8, 80, 92, 15}, kRight{260, 60, 324, 15}, kTop{8, 84, 96, 15};
  constexpr LayoutColumns kGroup{276, 34, 314, 15}, kDelivery{294, 84, 384, 15}, kFigures{8, 140, 150};
  constexpr LayoutOptions kFigure{.alignment = taRightJustify};
  // Each row names its parent by a name that an earlier row created, for example TabGeral before
  // its fields and GroupBox1 before its two lines.
  return LayoutTable({
      // clang-format off
      {Panel, "Panel1", nullptr, "", {0, 0, 0, 90}, "", w.Panel1, {.align = alTop}},
      {MadeBy<&MakeRequestTypeGroup>, "AdrockDBRadioGroup1", "Panel1", "", {8, 4, 240, 44}, "", w.AdrockDBRadioGroup1},
      LayoutLine("Panel1", kRight, 23, "LabelEmpresa", "Empresa").Field({DBEdit, "DBEdit1", "CODIGO_EMPRESA", 56, "", w.DBEdit1}).LookUp("b_Empresa", w.b_Empresa).Text({DBText, "DBTxtEmpresa", "RAZAO_SOCIAL", 360, "", w.DBTxtEmpresa}),
      LayoutLine("Panel1", kTop, 61, "LabelSolicitacao", "Solicitação").Field({DBEdit, "DBEdit8", "ANO_SOLICITACAO", 44, "", w.DBEdit8}).Field({DBEdit, "DBEdit7", "NUMERO_SOLICITACAO", 80, "", w.DBEdit7}),
      LayoutLine("Panel1", kRight, 61, "LabelData", "Data").Field({DateOnly, "AdrockDBDateTimeEdit1", "DATA", 100, "", w.AdrockDBDateTimeEdit1}),
      {Pages, "PageControl1", nullptr, "", {}, "", w.PageControl1, {.align = alClient}},
      {Sheet, "TabGeral", "PageControl1", "", {}, "Geral", w.TabGeral},
      {Sheet, "TabAnexos", "PageControl1", "", {}, "Anexos", w.TabAnexos},
      // Page "Geral": the fields on the left, the figures in a column on the
      // right, the consumption group along the bottom (the window loses its
      // height when the group is hidden).
      LayoutLine("TabGeral", kFields, 11, "LabelAlmoxarifado", "Almoxarifado").Field({DBEdit, "DBEdit13", "CODIGO_ALMOXARIFADO", 62, "", w.DBEdit13}).LookUp("B_Almoxarifado", w.B_Almoxarifado).Text({DBText, "DBTxtAlmoxarifado", "NOME_ALMOXARIFADO", 302, "", w.DBTxtAlmoxarifado}),
      LayoutLine("TabGeral", kFields, 37, "LabelMaterial", "Material").Field({DBEdit, "DBEdit2", "CODIGO_MATERIAL", 62, "", w.DBEdit2}).LookUp("SpeedButton6", w.SpeedButton6).Text({DBText, "DBTxtMaterial", "MATERIAL", 302, "", w.DBTxtMaterial}),
      // Room for a name as long as "EQUIPAMENTOS DE PROTEÇÃO" at the desktop's
      // fonts, as the direct dialog gives it; the group's up to the figures.
      LayoutLine("TabGeral", kFields, 60, "LabelFamilia", "Família").Text({DBText, "DBText2", "FAMILIA", 178, "", w.DBText2}),
      LayoutLine("TabGeral", kGroup, 60, "LabelGrupo", "Grupo").Text({DBText, "DBText3", "GRUPO", 170, "", w.DBText3}),
      LayoutLine("TabGeral", kFields, 85, "LabelObservacao", "Observação").Field({DBMemo, "DBMemo1", "OBSERVACAO", 392, "", w.DBMemo1, {.max_length = 1024}, 100}),
      LayoutLine("TabGeral", kFields, 191, "LabelMarca", "Marca").Field({DBEdit, "DBEdit5", "MARCA", 392, "", w.DBEdit5}),
      LayoutLine("TabGeral", kFields, 217, "LabelQtde", "Qtde").Field({DBEdit, "DBEdit3", "QUANTIDADE", 80, "", w.DBEdit3}).Text({DBText, "DBTxtQuantidade", "UNIDADE_MEDIDA", 110, "", w.DBTxtQuantidade}),
      LayoutLine("TabGeral", kDelivery, 217, "LabelPrevEntrega", "Prev. Entrega").Field({DateOnly, "AdrockDBDateTimeEdit2", "PREVISAO_ENTREGA", 100, "", w.AdrockDBDateTimeEdit2}),
      LayoutLine("TabGeral", kFields, 243, "LabelSolicitante", "Solicitante").Field({DBEdit, "DBEdit11", "CODIGO_FUNCIONARIO", 62, "", w.DBEdit11}).LookUp("b_usuario", w.b_usuario).Text({DBText, "DBTxtSolicitante", "NOME_FUNCIONARIO", 302, "", w.DBTxtSolicitante}),
      LayoutLine("TabGeral", kFields, 269, "LabelOrdemServico", "Ordem Serviço").Field({DBEdit, "edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO", 62, "", w.edtOrdemServico}).LookUp("btnOrdemServico", w.btnOrdemServico).Text({Label, "txtOrdemServico", "", 302, "", w.txtOrdemServico}),
      LayoutLine("TabGeral", kFields, 295, "LabelUsoInterno", "Uso Interno").Field({DBMemo, "DBMemo2", "USO_INTERNO", 392, "", w.DBMemo2, {.max_length = 250}, 72}),
      {MadeBy<&MakePriorityBox>, "DBCheckBox1", "TabGeral", "", {92, 370, 160, 17}, "Prioridade Compra?", w.DBCheckBox1},
      {Group, "GroupBox1", "TabGeral", "", {0, 0, 0, 72}, "Classificação Consumo", w.GroupBox1, {.align = alBottom}},
      LayoutLine("GroupBox1", kFields, 21, "Label15", "Empenho", w.Label15).Field({DBEdit, "DBEdit14", "CODIGO_EMPENHO", 62, "", w.DBEdit14}).LookUp("SpeedButton5", w.SpeedButton5).Text({DBText, "DBText1", "DESCRICAO_EMPENHO", 580, "", w.DBText1}),
      LayoutLine("GroupBox1", kFields, 47, "LabelObjetoCusto", "Objeto Custo").Field({DBEdit, "DBEdit12", "CODIGO_OBJETO_CUSTO_ORCAMENTO", 62, "", w.DBEdit12}).LookUp("SpeedButton4", w.SpeedButton4).Text({DBText, "DBText4", "DESC_OBJETO_CUSTO_ORCAMENTO", 580, "", w.DBText4}),
      // The figures: display only.
      {Group, "GrupoEstoque", "TabGeral", "", {496, 4, 272, 77}, "Estoque", w.GrupoEstoque, {.enabled = false}},
      LayoutLine("GrupoEstoque", kFigures, 20, "LabelAtual", "Atual").Text({Label, "stEstoqueInicial", "", 90, "0,00", w.stEstoqueInicial, kFigure}),
      LayoutLine("GrupoEstoque", kFigures, 39, "LabelMinimo", "Mínimo").Text({Label, "stEstoqueMinimo", "", 90, "0,00", w.stEstoqueMinimo, kFigure}),
      LayoutLine("GrupoEstoque", kFigures, 58, "LabelMaximo", "Máximo").Text({Label, "stEstoqueMaximo", "", 90, "0,00", w.stEstoqueMaximo, kFigure}),
      {Group, "GrupoConsumo", "TabGeral", "", {496, 87, 272, 77}, "Consumo", w.GrupoConsumo, {.enabled = false}},
      LayoutLine("GrupoConsumo", kFigures, 20, "LabelMesAtual", "Mês atual").Text({Label, "stConsumoAtual", "", 90, "0,00", w.stConsumoAtual, kFigure}),
      LayoutLine("GrupoConsumo", kFigures, 39, "LabelMesAnterior", "Mês anterior").Text({Label, "stConsumoAnterior", "", 90, "0,00", w.stConsumoAnterior, kFigure}),
      LayoutLine("GrupoConsumo", kFigures, 58, "LabelConsumoMedio", "Consumo Médio").Text({Label, "stConsumoTrimestral", "", 90, "0,00", w.stConsumoTrimestral, kFigure}),
      {Group, "GroupBox2", "TabGeral", "", {496, 170, 272, 77}, "", w.GroupBox2},
      LayoutLine("GroupBox2", kFigures, 20, "LabelSolicitacoesPendentes", "Solicitações Pendentes").Text({Label, "stSolicitacoesPendentes", "", 90, "0,00", w.stSolicitacoesPendentes, kFigure}),
      LayoutLine("GroupBox2", kFigures, 39, "LabelOrdensPendentes", "Ordens Pendentes").Text({Label, "stOrdensPendentes", "", 90, "0,00", w.stOrdensPendentes, kFigure}),
      LayoutLine("GroupBox2", kFigures, 58, "LabelPrecoUltimaCompra", "Preço da última compra").Text({Label, "stPrecoUltimaCompra", "", 90, "0,00", w.stPrecoUltimaCompra, kFigure}),
      {Button, "B_SolicitacoesPendentes", "GroupBox2", "", {244, 17, 21, 19}, "...", w.B_SolicitacoesPendentes, {.visible = false}},
      // Page "Anexos". No glyphs in this build: the buttons carry the words of
      // the grid's menu.
      {Panel, "pnlCteCad", "TabAnexos", "", {0, 0, 0, 30}, "", w.pnlCteCad, {.align = alTop}},
      {Button, "B_AdicionaAnexo", "pnlCteCad", "", {4, 3, 80, 24}, "Adiciona", w.B_AdicionaAnexo, {.hint = "Adiciona Anexo"}},
      {Button, "B_ExcluiAnexo", "pnlCteCad", "", {88, 3, 80, 24}, "Exclui", w.B_ExcluiAnexo, {.hint = "Exclui Anexo"}},
      {Button, "B_VisualizaAnexo", "pnlCteCad", "", {172, 3, 80, 24}, "Visualiza", w.B_VisualizaAnexo, {.hint = "Visualizar Anexo"}},
      {Grid, "cxGrid5", "TabAnexos", "", {}, "", w.cxGrid5, {.align = alClient}},
      // clang-format on
  });
}

}  // namespace

// Runs in this order: the window and stored-table settings, the queries, the layout, the
// attachments and the handlers. The handler table reads control pointers that the layout rows
// name, so it comes after BuildLayout.
TF_Detalhe_Solicitacao_Compra_Usuario::TF_Detalhe_Solicitacao_Compra_Usuario(TComponent* owner)
    : TF_DetailGrid2(owner), DS_Anexos(&Q_Anexos) {
  SetName("F_Detalhe_Solicitacao_Compra_Usuario");
  SetCaption("Detalhe Solicitação de Compra");
  // The window starts at full_height_. ShowConsumptionGroup takes the group's height off when it
  // hides the group and gives it back when it shows it.
  SetBounds(0, 0, 780, full_height_);
  KeyFields = kRequestTable.key;
  StoredTable = &kRequestTable;
  // An approval is refused in its own words also when it was committed
  // while the save waited for the write lock.
  StoredRowRefusal = [this](const TStoredRow& now) -> std::string {
    const Variant read = Row("APROVADO").OldValue();
    return StoredApprovalOf(now).ApprovedSince(read.IsNull() ? std::string() : read.AsString()) ? kApprovedElsewhere
                                                                                                : "";
  };

  // Each open takes the sequence's next value, so every open uses up one request number.
  LayoutQuery(Q_Numero_Solicitacao, "Q_Numero_Solicitacao",
              {"SELECT /*PRG #1598*/ KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL NUMERO", "FROM DUAL"});
  LayoutQuery(Q_Checagem, "Q_Checagem", GroupBindingCountStatement("/*PRG #1598*/"));
  // COUNT(1) OVER() puts the number of matching groups on every row, so a single row gives both
  // the commitment and how many groups matched.
  LayoutQuery(Q_Checagem2, "Q_Checagem2",
              {"SELECT /*PRG #1598*/ CODIGO_EMPENHO, COUNT(1) OVER() CONTADOR", "FROM KELDO_MAT.GRUPO",
               "WHERE CODIGO_FAMILIA=:familia", "AND   CODIGO_GRUPO=:grupo"});
  LayoutQuery(Q_Checagem3, "Q_Checagem3", GroupBindingStatement("/*PRG #1598*/"));
  // Inner joins with family, group, unit and identification: a material missing any of these
  // yields no row. DBEdit2Exit then empties the descriptions, and ShowDescriptionOf copies this
  // same statement.
  LayoutQuery(Q_Pesquisa_Material, "Q_Pesquisa_Material",
              {"SELECT /*PRG #1598*/ MATERIAL.CODIGO_MATERIAL,", "MATERIAL.NOME MATERIAL,",
               "MATERIAL.CODIGO_FAMILIA,", "MATERIAL.CODIGO_GRUPO,", "MATERIAL.CODIGO_UNIDADE_MEDIDA,",
               "FAMILIA.NOME FAMILIA,", "GRUPO.NOME GRUPO,", "GRUPO.ATIVO GRUPO_ATIVO,",
               "UNIDADE_MEDIDA.DESCRICAO UNIDADE_MEDIDA,", "IDENTIFICACAO.COMPRA EFETUA_COMPRA",
               "FROM KELDO_MAT.MATERIAL,", "KELDO_MAT.FAMILIA,", "KELDO_MAT.GRUPO,", "KELDO_MAT.UNIDADE_MEDIDA,",
               "KELDO_MAT.IDENTIFICACAO", "WHERE (MATERIAL.CODIGO_FAMILIA = FAMILIA.CODIGO_FAMILIA)",
               "AND   (MATERIAL.CODIGO_FAMILIA = GRUPO.CODIGO_FAMILIA)",
               "AND   (MATERIAL.CODIGO_GRUPO = GRUPO.CODIGO_GRUPO)",
               "AND   (MATERIAL.CODIGO_UNIDADE_MEDIDA = UNIDADE_MEDIDA.CODIGO_UNIDADE_MEDIDA)",
               "AND   (MATERIAL.CODIGO_IDENTIFICACAO = IDENTIFICACAO.CODIGO_IDENTIFICACAO)",
               "AND   (MATERIAL.CODIGO_MATERIAL=:material)"});
  LayoutQuery(Q_Lead_Time, "Q_Lead_Time", LeadTimeStatement("/*PRG #1598*/"));
  LayoutQuery(Q_ContaContabil, "Q_ContaContabil", AccountStateStatement("/*PRG #1598*/"));
  // Set up by hand with the account lines that carry the message. OpenAllowedAccounts reopens it
  // both with and without the typed commitment.
  Q_Verifica_conta_contabil.SetName("Q_Verifica_conta_contabil");
  Q_Verifica_conta_contabil.SetDatabaseName(kDatabaseName);
  Q_Verifica_conta_contabil.SQL() = AllowedAccountsStatement(UserAccountLines(true));

  // Null when the list window does not exist. The figures link and the layout are then bound to no
  // data source.
  TDataSource* source = F_Solicitacao_Compra_Usuario ? &F_Solicitacao_Compra_Usuario->DS_MainTable : nullptr;
  // A code shown beside its description, whatever path changed it; the
  // delivery follows the date.
  figures_link_ = std::make_unique<TRequestFiguresLink>(
      [this] { return Visible(); }, [this] { ShowStockFigures(VariantOrZero(Row("CODIGO_MATERIAL").Value())); },
      [this](const TField& field) {
        ShowDescriptionOf(field);
        // Only DATA moves the delivery date. DeliveryFollowsDate still returns unless the lead
        // time applies to a new row.
        if (SameText(field.FieldName(), "DATA")) DeliveryFollowsDate();
      });
  figures_link_->SetDataSource(source);
  BuildLayout({this, this, source}, EditorLayout(*this));

  // The attachments of page "Anexos".
  LayoutQuery(Q_Anexos, "Q_Anexos",
              {"SELECT a.id_solicitacao_compra_anexos,", "a.ano_solicitacao,", "a.numero_solicitacao,",
               "a.nome_arquivo,", "a.observacao,", "a.anexo,", "a.enviar_fornecedor,", "a.usuario,", "a.data",
               "FROM keldo_mat.solicitacao_compra_anexos a", "WHERE a.ano_solicitacao    = :ano_solicitacao",
               "AND a.numero_solicitacao = :numero_solicitacao"});
  UPD_Anexos.SetName("UPD_Anexos");
  // Only the description and the supplier flag are updated, keyed by the old id; these are the two
  // grid columns marked as editable.
  UPD_Anexos.ModifySQL() = TStringList(
      {"update keldo_mat.solicitacao_compra_anexos", "set", "OBSERVACAO = :OBSERVACAO,",
       "ENVIAR_FORNECEDOR = :ENVIAR_FORNECEDOR", "where", "ID_SOLICITACAO_COMPRA_ANEXOS =",
       ":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"});
  UPD_Anexos.DeleteSQL() = TStringList({"delete from keldo_mat.solicitacao_compra_anexos", "where",
                                        "ID_SOLICITACAO_COMPRA_ANEXOS =", ":OLD_ID_SOLICITACAO_COMPRA_ANEXOS"});
  UPD_Anexos.InsertSQL() = TStringList(
      {"insert into keldo_mat.solicitacao_compra_anexos",
       "(ID_SOLICITACAO_COMPRA_ANEXOS, ANO_SOLICITACAO, NUMERO_SOLICITACAO, NOME_ARQUIVO, OBSERVACAO, ANEXO,",
       "ENVIAR_FORNECEDOR, USUARIO, DATA)", "values",
       "(:ID_SOLICITACAO_COMPRA_ANEXOS, :ANO_SOLICITACAO, :NUMERO_SOLICITACAO, :NOME_ARQUIVO, :OBSERVACAO, :ANEXO,",
       ":ENVIAR_FORNECEDOR, :USUARIO, :DATA)"});
  // With cached updates, posts and deletes go through UPD_Anexos's statements, and the AfterPost
  // and AfterDelete handlers bound below follow each one.
  Q_Anexos.SetCachedUpdates(true);
  Q_Anexos.SetUpdateObject(&UPD_Anexos);
  Q_Anexos.AfterPost = [this](TDataSet& d) { Q_AnexosAfterPost(d); };
  Q_Anexos.AfterDelete = [this](TDataSet& d) { Q_AnexosAfterDelete(d); };
  DS_Anexos.SetName("DS_Anexos");

  // The description is typed and the flag ticked in the grid; both are
  // written at once (Q_AnexosAfterPost). Rows come and go only through the
  // buttons and the menu.
  cxGrid5DBTableView1 = MakeGridView(*cxGrid5, "cxGrid5DBTableView1", DS_Anexos, true);
  cxGrid5DBTableView1->OptionsBehavior.FocusCellOnTab = true;
  cxGrid5DBTableView1->OptionsBehavior.GoToNextCellOnEnter = true;
  // The fifth value marks the editable columns: description and supplier flag. The file name, user
  // and date are shown only.
  AddGridColumns(*cxGrid5DBTableView1, {{"OBSERVACAO", "Descrição", 280, true, true},
                                        {"NOME_ARQUIVO", "Nome Arquivo", 200},
                                        {"ENVIAR_FORNECEDOR", "Envia p/ Fornecedor", 110, true, true},
                                        {"USUARIO", "Usuário", 80},
                                        {"DATA", "Data", 70}});
  // A ticked box stores "1" and an unticked box stores "0". ImmediatePost posts the row when the
  // box is clicked, so a tick reaches AfterPost without leaving the row.
  TcxGridColumn* enviar = cxGrid5DBTableView1->GetColumnByFieldName("ENVIAR_FORNECEDOR");
  enviar->SetPropertiesClassName("TcxCheckBoxProperties");
  enviar->Properties.ValueChecked = "1";
  enviar->Properties.ValueUnchecked = "0";
  enviar->Properties.ImmediatePost = true;
  cxGrid5->SetPopupMenu(PopupMenu2);
  // The grid edits its cells in place, so the inherited Modifica entry is hidden. A Visualiza
  // entry is added to the same menu.
  Modifica1->SetVisible(false);
  Visualiza1 = MakeMenuItem(this, PopupMenu2->Items(), "Visualiza1", "Visualiza Anexo");
  OD_Anexos = new TOpenDialog(this);
  OD_Anexos->SetName("OD_Anexos");

  // Handlers.
  AdrockDBRadioGroup1->OnClick = Bind(this, &TF_Detalhe_Solicitacao_Compra_Usuario::AdrockDBRadioGroup1Click);
  // One entry per code field: the edit, its look-up button, its exit check and the button's
  // handler. The loop wires all seven the same way.
  struct CodeField {
    TDBEdit* edit;
    TSpeedButton* lookup;
    void (TF_Detalhe_Solicitacao_Compra_Usuario::*exit)(TObject*);
    void (TF_Detalhe_Solicitacao_Compra_Usuario::*click)(TObject*);
  };
  using E = TF_Detalhe_Solicitacao_Compra_Usuario;
  const CodeField code_fields[] = {
      {DBEdit1, b_Empresa, &E::DBEdit1Exit, &E::b_EmpresaClick},
      {DBEdit13, B_Almoxarifado, &E::DBEdit13Exit, &E::B_AlmoxarifadoClick},
      {DBEdit2, SpeedButton6, &E::DBEdit2Exit, &E::SpeedButton6Click},
      {DBEdit11, b_usuario, &E::DBEdit11Exit, &E::b_usuarioClick},
      {DBEdit14, SpeedButton5, &E::DBEdit14Exit, &E::SpeedButton5Click},
      {DBEdit12, SpeedButton4, &E::DBEdit12Exit, &E::SpeedButton4Click},
      {edtOrdemServico, btnOrdemServico, &E::edtOrdemServicoExit, &E::btnOrdemServicoClick},
  };
  for (const auto& f : code_fields) {
    // A field only shown (an approved request's) is passed through: its
    // check would set the codes and names it decides over the stored ones.
    f.edit->OnExit = [this, f](TObject* sender) {
      if (!f.edit->ReadOnly()) (this->*f.exit)(sender);
    };
    LookUpOnF3(*f.edit, f.lookup);
    f.lookup->OnClick = Bind(this, f.click);
  }
  B_SolicitacoesPendentes->OnClick = Bind(this, &E::B_SolicitacoesPendentesClick);
  B_AdicionaAnexo->OnClick = Bind(this, &E::B_AdicionaAnexoClick);
  B_ExcluiAnexo->OnClick = Bind(this, &E::B_ExcluiAnexoClick);
  B_VisualizaAnexo->OnClick = Bind(this, &E::B_VisualizaAnexoClick);
  Adiciona1->OnClick = Bind(this, &E::B_AdicionaAnexoClick);
  Exclui1->OnClick = Bind(this, &E::B_ExcluiAnexoClick);
  Visualiza1->OnClick = Bind(this, &E::B_VisualizaAnexoClick);
}

// The query's handlers capture this window, so they are dropped before it goes. The global pointer
// is reset only while it names this window, so a newer editor keeps its own pointer.
TF_Detalhe_Solicitacao_Compra_Usuario::~TF_Detalhe_Solicitacao_Compra_Usuario() {
  Q_Anexos.AfterPost = nullptr;
  Q_Anexos.AfterDelete = nullptr;
  if (F_Detalhe_Solicitacao_Compra_Usuario == this) F_Detalhe_Solicitacao_Compra_Usuario = nullptr;
}

// Every field access passes through here: the editor's own MainTable first, otherwise the list
// window's. With neither, it throws, so a check run without a request stops at its first field.
TField& TF_Detalhe_Solicitacao_Compra_Usuario::Row(const std::string& name) const {
  TQuery* table = MainTable;
  if (!table && F_Solicitacao_Compra_Usuario) table = &F_Solicitacao_Compra_Usuario->MainTable;
  if (!table) throw Exception("O editor não tem solicitação.");
  return table->FieldByName(name);
}

// Reads the state of the dataset behind the fields. A row that is only browsed, or a closed
// dataset, counts as not being changed.
bool TF_Detalhe_Solicitacao_Compra_Usuario::RowBeingChanged() const {
  const TDataSetState state = Row("ANO_SOLICITACAO").DataSet()->State();
  return state == dsInsert || state == dsEdit;
}

// Runs for each changed field through the figures link. The material fills four descriptions, each
// listed code fills its one description, and any other field changes nothing.
void TF_Detalhe_Solicitacao_Compra_Usuario::ShowDescriptionOf(const TField& code) {
  // The row's description field of each described code.
  static const std::pair<const char*, const char*> kShownIn[] = {
      {"CODIGO_EMPRESA", "RAZAO_SOCIAL"},         {"CODIGO_ALMOXARIFADO", "NOME_ALMOXARIFADO"},
      {"CODIGO_FUNCIONARIO", "NOME_FUNCIONARIO"}, {"CODIGO_EMPENHO", "DESCRICAO_EMPENHO"},
      {"CODIGO_OBJETO_CUSTO_ORCAMENTO", "DESC_OBJETO_CUSTO_ORCAMENTO"},
      {"SEQUENCIAL_ORDEM_SERVICO", "DESCRICAO_ORDEM_SERVICO"},
  };
  TDataSet& row = *code.DataSet();
  if (SameText(code.FieldName(), "CODIGO_MATERIAL")) {
    // The material's name, family, group and unit, as its check reads them.
    auto q = NewLibraryQuery();
    // A fresh query with a copy of the statement, which leaves Q_Pesquisa_Material as DBEdit2Exit
    // last opened it. A null code is never opened, so Active stays false and all four descriptions
    // are emptied.
    q->SQL() = Q_Pesquisa_Material.SQL().Lines();
    q->ParamByName("material").SetValue(code.Value());
    if (!code.IsNull()) q->Open();
    for (const char* name : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"}) {
      TField* shown = row.FindField(name);
      // Missing or read-only description fields are skipped, so a shown-only row keeps its stored
      // names.
      if (shown && !shown->ReadOnly()) shown->SetValue(q->Active() && !q->IsEmpty() ? q->FieldByName(name).Value() : Variant());
    }
    return;
  }
  for (const auto& [code_name, description] : kShownIn) {
    if (!SameText(code.FieldName(), code_name)) continue;
    TField* shown = row.FindField(description);
    // The first matching code ends the loop. A missing or read-only description field leaves the
    // row unchanged.
    if (!shown || shown->ReadOnly()) return;
    // An unknown code (nullopt) empties the description instead of keeping the previous one.
    shown->SetValue(DescriptionOfCode(code_name, code.Value()).value_or(Variant()));
    // The work order's description appears in a plain label, not a data control, so it is copied
    // by hand.
    if (SameText(code_name, "SEQUENCIAL_ORDEM_SERVICO")) txtOrdemServico->SetCaption(shown->AsString());
    return;
  }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DeliveryFollowsDate() {
  // Acts only on a new row, and only after DBEdit2Exit has found the lead time in use, so an
  // edited request's stored delivery date is never recomputed here.
  if (!delivery_from_lead_time_ || Row("ANO_SOLICITACAO").DataSet()->State() != dsInsert) return;
  Row("PREVISAO_ENTREGA").SetValue(LeadTimeDelivery(Q_Lead_Time, Row("CODIGO_MATERIAL").Value(), Row("DATA").Value()));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ShowConsumptionGroup(bool shown) {
  // The early return keeps the group's height from being taken off twice when the group is hidden
  // twice in a row.
  if (GroupBox1->Visible() == shown) return;
  GroupBox1->SetVisible(shown);
  // Hidden, the window is the group's height shorter: with the layout's 72-pixel group,
  // full_height_ less 72.
  SetHeight(shown ? full_height_ : full_height_ - GroupBox1->Height());
}

// The shared rule receives the work-order field only while the row is being inserted or edited;
// otherwise it receives nullptr and has no field to write.
void TF_Detalhe_Solicitacao_Compra_Usuario::ApplyWorkOrderByType() {
  keldo::ApplyWorkOrderByType(*AdrockDBRadioGroup1, *edtOrdemServico, *btnOrdemServico, *txtOrdemServico,
                              [this] { return RowBeingChanged() ? &Row("SEQUENCIAL_ORDEM_SERVICO") : nullptr; });
}

// Enables every control again first, so that locks from an earlier showing do not carry over. It
// then narrows by the row's state and by settings read fresh on each showing, and ends with the
// attachments and the base class's showing.
void TF_Detalhe_Solicitacao_Compra_Usuario::FormShow(TObject* Sender) {
  PageControl1->SetActivePage(TabGeral);
  // Stays off until DBEdit2Exit reads the setting, so a change of DATA before the material is
  // checked does not move the delivery date.
  delivery_from_lead_time_ = false;
  plano_contas_unificado = SettingFlag(ConfigValue("plano_contas_unificado"));
  Utiliza_Baixa_Solicit_Compra = SettingFlag(ConfigValue("Utiliza_Baixa_Solicit_Compra"));

  SetControlsEnabled(Panel1, true);
  SetControlsEnabled(PageControl1, true);
  B_Grava->SetEnabled(true);
  for (TDBEdit* e : {DBEdit2, DBEdit3, DBEdit1}) {
    e->SetEnabled(true);
    e->SetColor(clWindow);
  }
  SpeedButton6->SetEnabled(true);
  b_Empresa->SetEnabled(true);
  ShowConsumptionGroup(true);

  ApplyCommitmentPermission();
  const Variant material = Row("CODIGO_MATERIAL").Value();
  ShowStockFigures(VariantOrZero(material));
  // A zero or null work order shows no text in the label.
  txtOrdemServico->SetCaption(VariantOrZero(Row("SEQUENCIAL_ORDEM_SERVICO").Value()) != 0
                                  ? Row("DESCRICAO_ORDEM_SERVICO").AsString()
                                  : std::string());

  const TDataSetState state = Row("ANO_SOLICITACAO").DataSet()->State();
  if (state == dsInsert) {
    // A new row checks its company and requester at once, which fills their names. An empty field
    // passes. A requester that no longer exists aborts the showing, as any failed check does.
    FirstTabField = AdrockDBRadioGroup1;
    DBEdit1Exit(DBEdit1);
    DBEdit11Exit(DBEdit11);
  } else {
    // An existing row applies again the cost-object rule of the account stored as its commitment.
    if (plano_contas_unificado == 1) verifica_conta_contabil(VariantOrZero(Row("CODIGO_EMPENHO").Value()));
    AdrockDBRadioGroup1->SetEnabled(false);
    FirstTabField = AdrockDBDateTimeEdit1;
    if (state == dsEdit) {
      DBEdit8->SetReadOnly(true);
      DBEdit7->SetReadOnly(true);
      // A request already in a purchase process (a non-zero NUMERO_PROCESSO) keeps its material,
      // its quantity and the material look-up locked.
      if (VariantOrZero(Row("NUMERO_PROCESSO").Value()) != 0) {
        for (TDBEdit* e : {DBEdit2, DBEdit3}) {
          e->SetEnabled(false);
          e->SetColor(clMenu);
        }
        SpeedButton6->SetEnabled(false);
      }
      // When data replication is on, the company of a stored request cannot be changed.
      if (VariantOrZero(ConfigValue("utiliza_replicacao_dados")) == 1) {
        DBEdit1->SetEnabled(false);
        DBEdit1->SetColor(clMenu);
        b_Empresa->SetEnabled(false);
      }
      // An approved request is shown only: both panels and the save button are disabled.
      if (Row("APROVADO").AsString() == "S") {
        SetControlsEnabled(Panel1, false);
        SetControlsEnabled(PageControl1, false);
        B_Grava->SetEnabled(false);
      }
    }
  }

  // A zero or missing DATA_SOLICITACAO_COMPRA setting fixes the request date: the field becomes
  // read-only and greyed.
  const bool date_fixed = VariantOrZero(ConfigValue("DATA_SOLICITACAO_COMPRA")) == 0;
  AdrockDBDateTimeEdit1->SetReadOnly(date_fixed);
  AdrockDBDateTimeEdit1->SetColor(date_fixed ? clSilver : clWindow);

  if (plano_contas_unificado == 1) {
    Label15->SetCaption("Conta Contábil");
    // Under the unified chart, a stock request (item 0) has no consumption group. Any other item,
    // including no selection (-1), shows it.
    ShowConsumptionGroup(AdrockDBRadioGroup1->ItemIndex() != 0);
  } else {
    Label15->SetCaption("Empenho");
    ShowConsumptionGroup(true);
  }
  ApplyWorkOrderByType();
  // Attachments are written at once: they change only beside a request
  // that may be saved (adding a file to a new one saves it first), never
  // beside one that is only shown (approved, or locked for a user who may
  // not change it, whose lock covers no grid-suite grid).
  const bool attachments_change = RowMayBeSaved();
  cxGrid5DBTableView1->OptionsData.Editing = attachments_change;
  // These buttons are only disabled here. When attachments may change, they keep the state that
  // the earlier enabling of the pages gave them.
  for (TSpeedButton* button : {B_AdicionaAnexo, B_ExcluiAnexo}) {
    if (!attachments_change) button->SetEnabled(false);
  }
  Adiciona1->SetEnabled(attachments_change);
  Exclui1->SetEnabled(attachments_change);
  ReopenAttachments();

  // The base class's showing comes last, after FirstTabField, the enabled states and the
  // attachments are set.
  TF_DetailGrid2::FormShow(Sender);
}

// A type change reruns the checks that depend on the type: the direct-application material, the
// commitment when the group is shown, and the material, whose stock query filters by type. A
// refusal in any of them aborts the rest.
void TF_Detalhe_Solicitacao_Compra_Usuario::AdrockDBRadioGroup1Click(TObject*) {
  CheckDirectApplicationMaterial();
  // Example: with plano_contas_unificado 1 and item 0 the group is hidden; with any other chart
  // setting it is always shown.
  const bool shown = !(plano_contas_unificado == 1 && AdrockDBRadioGroup1->ItemIndex() == 0);
  ShowConsumptionGroup(shown);
  if (shown) DBEdit14Exit(DBEdit14);
  DBEdit2Exit(DBEdit2);
  // A shown group left without a commitment keeps no cost object either.
  if (Row("CODIGO_EMPENHO").IsNull() && shown) Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").Clear();
  ApplyWorkOrderByType();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::CheckDirectApplicationMaterial() {
  auto q =
      NewLibraryQuery({"SELECT /*PRG #1598*/ nvl(APLICACAO_DIRETA,0)APLICACAO_DIRETA, TIPO_MATERIAL FROM "
                       "KELDO_MAT.Material  WHERE codigo_material = :cod_material"});
  q->ParamByName("cod_material").SetValue(Row("CODIGO_MATERIAL").Value());
  q->Open();
  // An unknown material passes here; the material's own check refuses it.
  if (q->IsEmpty()) return;
  // A material flagged for direct application, whose TIPO_MATERIAL is not "S", cannot be a stock
  // request. TIPO is set to "2" before the warning and the abort, so the row already holds the
  // type it needs.
  if (q->FieldByName("TIPO_MATERIAL").AsString() != "S" && q->FieldByName("APLICACAO_DIRETA").AsInteger() == 1 &&
      AdrockDBRadioGroup1->Value() == "1") {
    Row("TIPO").SetAsString("2");
    MessageDlg("Para o material informado, o tipo de Aplicação deve ser Direta.", mtWarning, {mbOK});
    FocusAndAbort(AdrockDBRadioGroup1);
  }
}

// Both sides are upper-cased, so the user name matches regardless of case. A user not found among
// the employees may not change the commitment, and Label15 is then left as it was.
void TF_Detalhe_Solicitacao_Compra_Usuario::ApplyCommitmentPermission() {
  auto q = NewLibraryQuery({"SELECT /*PRG #1598*/ f.alterar_empenho_solicit_compra Empenho",
                            "FROM keldo_rh.funcionario f", "WHERE UPPER(f.Username) = UPPER(:username)"});
  q->ParamByName("username").SetAsString(DatabaseUser());
  q->Open();
  if (q->IsEmpty()) {
    DBEdit14->SetEnabled(false);
    SpeedButton5->SetEnabled(false);
    return;
  }
  const Variant value = q->FieldByName("Empenho").Value();
  // A null flag, or any value other than 1, forbids changing the commitment.
  const bool allowed = !value.IsNull() && value.AsFloat() == 1;
  DBEdit14->SetEnabled(allowed);
  SpeedButton5->SetEnabled(allowed);
  Label15->SetEnabled(allowed);
}

// --- Field checks -------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit1Exit(TObject*) {
  // An empty field passes. A permitted company fills its name; any other company gets a warning,
  // an empty name and the focus back, with no abort, so callers go on.
  if (EditEmpty(DBEdit1)) return;
  if (CompanyPermitted(Row("CODIGO_EMPRESA").Value())) {
    Row("RAZAO_SOCIAL").SetAsString(
        LookupValue("KELDO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", "", Row("CODIGO_EMPRESA").Value())
            .AsString());
    return;
  }
  // Only a warning: the save refuses such a company itself.
  MessageDlg(kCompanyNotPermitted, mtWarning, {mbOK});
  Row("RAZAO_SOCIAL").SetAsString("");
  FocusField(DBEdit1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit13Exit(TObject*) {
  // An empty stockroom clears its name and passes. The material check then does not filter by
  // stockroom.
  if (EditEmpty(DBEdit13)) {
    Row("NOME_ALMOXARIFADO").Clear();
    return;
  }
  const std::optional<Variant> name =
      CompanyStockroomName(Row("CODIGO_EMPRESA").Value(), Variant(TextAsNumber(DBEdit13)), true);
  if (!name) {
    MessageDlg("Almoxarifado inexistente ou não pertence a empresa selecionada!", mtWarning, {mbOK});
    FocusAndAbort(DBEdit13);
  }
  Row("NOME_ALMOXARIFADO").SetValue(*name);
}

// Refusals show an error, put the focus back into the material field and abort, so each step sees
// only a material that passed the steps before it. Along the way it sets the commitment, the cost
// object, the descriptions, the figures and, for a new row, the delivery date.
void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit2Exit(TObject*) {
  if (EditEmpty(DBEdit2)) {
    Row("MATERIAL").Clear();
    // Clearing the material of a new row also drops the lead-time delivery date; a stored row
    // keeps its delivery date.
    if (Row("ANO_SOLICITACAO").DataSet()->State() == dsInsert) {
      delivery_from_lead_time_ = false;
      Row("PREVISAO_ENTREGA").Clear();
    }
    return;
  }
  auto refuse = [this](const std::string& message) {
    MessageDlg(message, mtError, {mbOK});
    FocusAndAbort(DBEdit2);
  };
  // The block test runs only while the list window exists.
  if (F_Solicitacao_Compra_Usuario && F_Solicitacao_Compra_Usuario->Material_Bloqueado(Row("CODIGO_MATERIAL").Value())) {
    refuse("Não é possível realizar esta operação com um material bloqueado !");
  }

  // 2. Stocked in a stockroom, of a group the user may request.
  auto stocked = NewLibraryQuery();
  {
    TStringList lines({" SELECT /*PRG #1598*/ DISTINCT M.codigo_familia,", "M.codigo_grupo,", "M.codigo_material,",
                       "A.codigo_almoxarifado,", "nvl(M.aplicacao_direta,0)aplicacao_direta,", "M.tipo_material,",
                       "M.NOME", "FROM KELDO_MAT.ESTOQUE E,", "KELDO_MAT.ALMOXARIFADO A,",
                       "KELDO_MAT.ENDERECO_ALMOXARIFADO EA,", "KELDO_MAT.GRUPO G,", "KELDO_MAT.GRUPO_USUARIO U,",
                       "KELDO_MAT.MATERIAL M", "WHERE E.CODIGO_MATERIAL = M.CODIGO_MATERIAL",
                       "AND E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO",
                       "AND E.CODIGO_ENDERECO = EA.CODIGO_ENDERECO(+)", "AND M.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                       "AND M.CODIGO_GRUPO = G.CODIGO_GRUPO", "AND U.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                       "AND U.CODIGO_GRUPO = G.CODIGO_GRUPO", "AND G.ATIVO = 1", "AND U.USUARIO = TRIM(USER)",
                       "AND U.SOLICITA_COMPRA = 1", "AND M.CODIGO_MATERIAL = :COD_MATERIAL"});
    // A stock request (value "1") admits only materials not flagged for direct application.
    if (AdrockDBRadioGroup1->Value() == "1") lines.Add(" AND nvl(M.APLICACAO_DIRETA,0) = 0");
    // The stockroom narrows the search only when one is typed. Otherwise any stockroom holding the
    // material passes.
    const bool by_stockroom = !EditEmpty(DBEdit13);
    if (by_stockroom) lines.Add(" AND E.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO");
    lines.Add(" ORDER BY M.NOME ");
    stocked->SQL() = lines;
    // Bound from the typed texts as numbers, not from the row's fields.
    stocked->ParamByName("COD_MATERIAL").SetAsFloat(TextAsNumber(DBEdit2));
    if (by_stockroom) stocked->ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(TextAsNumber(DBEdit13));
  }
  stocked->Open();
  if (stocked->IsEmpty()) {
    // With Utiliza_Baixa_Solicit_Compra set, the message also names the stockroom as a possible
    // cause.
    refuse(Utiliza_Baixa_Solicit_Compra == 1
               ? "Material não cadastrado para o almoxarifado informado ou não Existente !"
               : "Material não Existente !");
  }

  // 3. The user may request this material's group.
  if (!UserMayRequestMaterial(TextAsNumber(DBEdit2))) refuse(kNoRequestPermission);

  // 4. A default stockroom.
  if (stocked->FieldByName("codigo_almoxarifado").IsNull()) {
    refuse("ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !");
  }

  // 5. The default account.
  const Variant familia = stocked->FieldByName("codigo_familia").Value();
  const Variant grupo = stocked->FieldByName("codigo_grupo").Value();
  const bool stock_request = AdrockDBRadioGroup1->ItemIndex() == 0;
  // When the group's default account applies, the allowed accounts are listed without a typed
  // commitment.
  if (GroupDefaultAccountApplies(Q_Checagem, familia, grupo, stock_request)) {
    OpenAllowedAccounts(Q_Verifica_conta_contabil,
                        WholeCodeOrNull(VariantOrZero(Row("CODIGO_EMPRESA").Value())), grupo, familia,
                        Variant(), false);
    const int count = Q_Verifica_conta_contabil.RecordCount();
    // Example: one allowed account sets the commitment from that row. A stock request with none
    // sets 0. A direct request with three accounts leaves the commitment for the user to choose.
    if (count == 1 || stock_request) {
      Q_Verifica_conta_contabil.First();
      // A stored request left with its own material and type keeps its
      // stored commitment: passing through the field changes nothing.
      auto as_stored = [this](const char* name) {
        const TField& field = Row(name);
        return field.DataSet()->State() == dsEdit && field.Value() == field.OldValue();
      };
      TField& empenho = Row("CODIGO_EMPENHO");
      if (as_stored("CODIGO_MATERIAL") && as_stored("TIPO")) {
        // Writing OldValue back undoes any default set by an earlier pass through the field.
        empenho.SetValue(empenho.OldValue());
      } else {
        empenho.SetValue(count == 0 ? Variant(int64_t{0}) : Q_Verifica_conta_contabil.FieldByName("CÓDIGO").Value());
      }
      // The commitment's own check follows, and its refusal aborts the material check as well.
      DBEdit14Exit(DBEdit14);
    }
  }

  // 6.
  DBEdit12Exit(DBEdit12);

  // 7. The material's descriptions.
  Q_Pesquisa_Material.Close();
  // Every description in the row is overwritten, and all are emptied when the joins find no row.
  Q_Pesquisa_Material.ParamByName("material").SetValue(Row("CODIGO_MATERIAL").Value());
  Q_Pesquisa_Material.Open();
  for (const char* name : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"}) {
    Row(name).SetValue(Q_Pesquisa_Material.IsEmpty() ? Variant() : Q_Pesquisa_Material.FieldByName(name).Value());
  }
  if (!Q_Pesquisa_Material.IsEmpty()) {
    // 8, 9.
    if (VariantOrZero(Q_Pesquisa_Material.FieldByName("EFETUA_COMPRA").Value()) == 0) {
      refuse("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ");
    }
    if (VariantOrZero(Q_Pesquisa_Material.FieldByName("GRUPO_ATIVO").Value()) == 0) {
      // The save's active-group rule gives the same words.
      refuse(GroupMessage({Q_Pesquisa_Material.FieldByName("CODIGO_FAMILIA").Value(),
                           Q_Pesquisa_Material.FieldByName("FAMILIA").Value(),
                           Q_Pesquisa_Material.FieldByName("CODIGO_GRUPO").Value(),
                           Q_Pesquisa_Material.FieldByName("GRUPO").Value()}));
    }
  }

  // 10.
  ShowStockFigures(VariantOrZero(Row("CODIGO_MATERIAL").Value()));

  // 11. Lead time of a new request.
  if (Row("ANO_SOLICITACAO").DataSet()->State() != dsInsert) return;
  // Read on every check of a new row. While the lead time decides the delivery date, that date's
  // edit is disabled; otherwise the edit is enabled and the date cleared.
  auto lead = NewLibraryQuery({"SELECT /*PRG #1598*/ UTILIZA_LEAD_TIME FROM KELDO.CONFIG_KELDO"});
  lead->Open();
  delivery_from_lead_time_ = !lead->IsEmpty() && VariantOrZero(lead->FieldByName("UTILIZA_LEAD_TIME").Value()) == 1;
  if (delivery_from_lead_time_) {
    DeliveryFollowsDate();
    AdrockDBDateTimeEdit2->SetEnabled(false);
  } else {
    AdrockDBDateTimeEdit2->SetEnabled(true);
    Row("PREVISAO_ENTREGA").Clear();
  }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit11Exit(TObject*) {
  // An empty requester clears its name and passes.
  if (EditEmpty(DBEdit11)) {
    Row("NOME_FUNCIONARIO").Clear();
    return;
  }
  auto q = NewLibraryQuery(
      {"SELECT /*PRG #1598*/ Codigo_Funcionario FROM KELDO_RH.Funcionario", "WHERE Codigo_Funcionario = :funcionario"});
  // The typed text goes through WholeCodeOrNull before binding. A missing employee gets an empty
  // name and aborts; a found one has its name read by the row's code.
  q->ParamByName("funcionario").SetValue(WholeCodeOrNull(TextAsNumber(DBEdit11)));
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Funcionário Inexistente !", mtError, {mbOK});
    Row("NOME_FUNCIONARIO").SetAsString("");
    FocusAndAbort(DBEdit11);
  }
  Row("NOME_FUNCIONARIO").SetValue(
      LookupValue("KELDO_RH.FUNCIONARIO", "nome", "codigo_funcionario", "", Row("CODIGO_FUNCIONARIO").Value()));
}

// The rule decides from a snapshot of the editor and from reads made only when it needs them.
// ApplyCommitmentCheck then writes its decision into the row and the controls.
void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit14Exit(TObject*) {
  ApplyCommitmentCheck(CommitmentFieldCheck(CommitmentEntry(), *CommitmentReads()));
}

// Only values already on screen or in the row; no query runs here.
TCommitmentEntry TF_Detalhe_Solicitacao_Compra_Usuario::CommitmentEntry() const {
  TCommitmentEntry entry;
  entry.typed = !EditEmpty(DBEdit14);
  entry.material_typed = !EditEmpty(DBEdit2);
  entry.type_index = AdrockDBRadioGroup1->ItemIndex();
  entry.accounts_plan = plano_contas_unificado;
  entry.budget_shown = GroupBox1->Visible();
  entry.material = Row("MATERIAL").AsString();
  entry.group = Row("GRUPO").AsString();
  return entry;
}

namespace {

// The fields' texts as codes, each taken when the rule first asks for
// what needs it.
class EditorCommitmentReads : public TCommitmentReads {
 public:
  // The company is taken once, when the reads are created, so every read of one check uses the
  // same company.
  EditorCommitmentReads(TF_Detalhe_Solicitacao_Compra_Usuario& ed, Variant empresa)
      : ed_(ed), empresa_(std::move(empresa)) {}

  // Keeps the typed commitment, so the later cost-object and account reads use the same code.
  TNamedCode Commitment() override {
    typed_ = WholeCodeOrNull(TextAsNumber(ed_.DBEdit14));
    return ReadCommitment(typed_);
  }
  // Only this call sets material_, and GroupCostObject and AllowedAccount both read it, so it must
  // run before either of them.
  bool MaterialFound() override {
    material_ = NewLibraryQuery({"SELECT /*PRG #1598*/ codigo_familia, codigo_grupo FROM KELDO_MAT.Material",
                                 "WHERE codigo_material = :cod_material"});
    material_->ParamByName("cod_material").SetValue(WholeCodeOrNull(TextAsNumber(ed_.DBEdit2)));
    material_->Open();
    return !material_->IsEmpty();
  }
  // typed_ is set by Commitment, which must therefore run first.
  Variant GroupCostObject() override { return CommitmentCostObject(ed_.Q_Checagem3, *material_, typed_.AsInteger()); }
  // First reopens with the typed commitment: any row means the account is allowed. Otherwise it
  // reopens without the commitment, so that AccountFitOf can tell from the message column whether
  // the account exists at all or only not for this group.
  TAccountFit AllowedAccount() override {
    const Variant empresa = WholeCodeOrNull(VariantOrZero(empresa_));
    const Variant grupo = material_->FieldByName("codigo_grupo").Value();
    const Variant familia = material_->FieldByName("codigo_familia").Value();
    TQuery& allowed = ed_.Q_Verifica_conta_contabil;
    OpenAllowedAccounts(allowed, empresa, grupo, familia, typed_, true);
    if (!allowed.IsEmpty()) return TAccountFit::Allowed;
    OpenAllowedAccounts(allowed, empresa, grupo, familia, Variant(), false);
    return AccountFitOf(allowed);
  }

 private:
  TF_Detalhe_Solicitacao_Compra_Usuario& ed_;
  const Variant empresa_;
  Variant typed_;
  std::unique_ptr<TQuery> material_;
};

}  // namespace

// A new set of reads for each check, so no query or typed code carries over from the last one.
std::unique_ptr<TCommitmentReads> TF_Detalhe_Solicitacao_Compra_Usuario::CommitmentReads() {
  return std::make_unique<EditorCommitmentReads>(*this, Row("CODIGO_EMPRESA").Value());
}

// Steps in order: description, account rule, refusal, cost object. Abort ends the method at a
// refusal, so a refused check never sets the cost object.
void TF_Detalhe_Solicitacao_Compra_Usuario::ApplyCommitmentCheck(const TCommitmentCheck& check) {
  using TEmptied = TCommitmentCheck::TEmptied;
  if (check.descricao) Row("DESCRICAO_EMPENHO").SetValue(*check.descricao);
  if (check.account_check) verifica_conta_contabil(VariantOrZero(Row("CODIGO_EMPENHO").Value()));
  if (const TRuleRefusal& refusal = check.refusal) {
    MessageDlg(refusal.message, refusal.kind, {mbOK});
    if (check.emptied == TEmptied::Description) Row("DESCRICAO_EMPENHO").SetAsString("");
    // A refusal about the material moves the focus there through FocusAfterRefusal, because the
    // field being left is the commitment field.
    if (refusal.field == TRequestField::Commitment) {
      FocusField(DBEdit14);
    } else {
      FocusAfterRefusal(DBEdit2);
    }
    // Both the row's field and the edit's text are emptied, so the next exit finds no commitment.
    if (check.emptied == TEmptied::Commitment) {
      Row("CODIGO_EMPENHO").Clear();
      DBEdit14->SetText("");
    }
    Abort();
  }
  // A cost object set by the rule is checked at once, and that check may abort too.
  if (check.objeto_custo) {
    Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(*check.objeto_custo);
    DBEdit12Exit(DBEdit12);
  }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::DBEdit12Exit(TObject*) {
  // Passes unchecked when the field is empty or the consumption group is hidden.
  if (EditEmpty(DBEdit12) || !GroupBox1->Visible()) return;
  const TNamedCode cost_object = ReadCostObject(WholeCodeOrNull(TextAsNumber(DBEdit12)));
  if (!cost_object.found) {
    MessageDlg(kCostObjectMissing, mtError, {mbOK});
    Row("DESC_OBJETO_CUSTO_ORCAMENTO").SetAsString("");
    FocusAndAbort(DBEdit12);
  }
  // An inactive cost object keeps its description, unlike a missing one; both abort.
  if (!cost_object.active) {
    MessageDlg(kCostObjectInactive, mtWarning, {mbOK});
    FocusAndAbort(DBEdit12);
  }
  Row("DESC_OBJETO_CUSTO_ORCAMENTO").SetValue(cost_object.description);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::edtOrdemServicoExit(TObject*) {
  if (EditEmpty(edtOrdemServico)) {
    txtOrdemServico->SetCaption("");
    return;
  }
  const Variant description = OpenWorkOrderDescription(WholeCodeOrNull(TextAsNumber(edtOrdemServico)));
  // A null description shows as an empty label.
  txtOrdemServico->SetCaption(VarToStr(description));
  if (!description.IsNull()) return;
  // Only a warning: a closed work order does not stop a save.
  MessageDlg(kWorkOrderMissing, mtError, {mbOK});
  FocusField(edtOrdemServico);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::verifica_conta_contabil(double codigo_empenho) {
  // Decides from Q_ContaContabil whether the account fixes the cost object, needs none, or leaves
  // it open. The last argument is false for an approved request.
  const TAccountCostObject rule = FollowAccountCostObject(Q_ContaContabil, codigo_empenho, *Row("CODIGO_EMPRESA").DataSet(),
                                                         *DBEdit12, *SpeedButton4, Row("APROVADO").AsString() != "S");
  // Fixed copies the description from the same query and None clears it; any other outcome leaves
  // the row unchanged.
  if (rule == TAccountCostObject::Fixed) {
    Row("DESC_OBJETO_CUSTO_ORCAMENTO").SetValue(Q_ContaContabil.FieldByName("descricao").Value());
  } else if (rule == TAccountCostObject::None) {
    Row("DESC_OBJETO_CUSTO_ORCAMENTO").Clear();
  }
}

// --- Look-ups --------------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra_Usuario::b_EmpresaClick(TObject*) {
  FocusField(DBEdit1);
  // Lists only the companies keldo.permissao_empresa allows. A cancelled search (null) leaves the
  // row unchanged; a chosen company is checked like a typed one.
  const Variant chosen = SearchLookup(
      "select /*PRG #1598*/ codigo_empresa \"Código\", razao_social \"Razão Social\" from keldo_fis.empresa  where "
      "keldo.permissao_empresa(empresa.codigo_empresa) = 1",
      {});
  if (chosen.IsNull()) return;
  Row("CODIGO_EMPRESA").SetValue(chosen);
  DBEdit1Exit(DBEdit1);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_AlmoxarifadoClick(TObject*) {
  // Without a company the list is empty: the company is bound, and null
  // matches no stockroom.
  const Variant chosen = SearchLookup(
      "SELECT /*PRG #1598*/ A.CODIGO_ALMOXARIFADO \"Código\", A.NOME \"Descrição\" FROM KELDO_MAT.V_ALMOXARIFADO A "
      "WHERE A.CODIGO_EMPRESA = :codigo_empresa AND EXISTS (SELECT 1 FROM KELDO_MAT.ESTOQUE E WHERE "
      "E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO )",
      {{"codigo_empresa", Row("CODIGO_EMPRESA").Value()}});
  if (chosen.IsNull()) return;
  // The chosen stockroom is checked against the company like a typed code.
  Row("CODIGO_ALMOXARIFADO").SetValue(chosen);
  DBEdit13Exit(DBEdit13);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton6Click(TObject*) {
  FocusField(DBEdit2);
  // Uses the same filters as the material check: the user's active groups that may request, and
  // materials whose latest block record is not 'B' (no record counts as 'D').
  std::string sql =
      "SELECT /*PRG #1598*/ M.CODIGO_MATERIAL \"Código\", M.NOME \"Descrição\" FROM KELDO_MAT.MATERIAL M, "
      "KELDO_MAT.GRUPO G, KELDO_MAT.GRUPO_USUARIO U";
  std::vector<std::pair<std::string, Variant>> params;
  if (Utiliza_Baixa_Solicit_Compra == 1) sql += ", KELDO_MAT.ESTOQUE E";
  sql +=
      " WHERE M.CODIGO_FAMILIA = G.CODIGO_FAMILIA AND M.CODIGO_GRUPO = G.CODIGO_GRUPO AND U.CODIGO_FAMILIA = "
      "G.CODIGO_FAMILIA AND U.CODIGO_GRUPO = G.CODIGO_GRUPO AND G.ATIVO = 1 AND U.USUARIO = TRIM(USER) AND "
      "U.SOLICITA_COMPRA = 1 AND 'B' <>  NVL(( select h1.tipo from keldo_mat.historico_bloqueio_material h1 where "
      "h1.codigo_material = m.codigo_material and h1.data = (select max(h2.data) from "
      "keldo_mat.historico_bloqueio_material h2 where h2.codigo_material = m.codigo_material)),'D')";
  // The stockroom filter applies only with Utiliza_Baixa_Solicit_Compra set.
  if (Utiliza_Baixa_Solicit_Compra == 1) {
    // The stockroom field's text, bound: an empty field binds null and lists
    // nothing.
    sql += " AND E.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND E.CODIGO_ALMOXARIFADO = :codigo_almoxarifado";
    const std::string text = Trim(DBEdit13->Text());
    params.push_back({"codigo_almoxarifado", text.empty() ? Variant() : Variant(text)});
  }
  // A stock request lists no direct-application material, as in the material check.
  if (AdrockDBRadioGroup1->Value() == "1") sql += " AND nvl(M.APLICACAO_DIRETA,0) = 0";
  sql += " ORDER BY M.NOME ";
  const Variant chosen = SearchLookup(sql, params);
  if (chosen.IsNull()) return;
  Row("CODIGO_MATERIAL").SetValue(chosen);
  DBEdit2Exit(DBEdit2);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::b_usuarioClick(TObject*) {
  FocusField(DBEdit11);
  const Variant chosen = SearchLookup(
      "select /*PRG #1598*/ codigo_funcionario \"Código\", nome \"Nome\" from keldo_rh.funcionario", {});
  if (chosen.IsNull()) return;
  Row("codigo_funcionario").SetValue(chosen);
  DBEdit11Exit(DBEdit11);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton5Click(TObject*) {
  FocusField(DBEdit14);
  // A material is needed first: without one the focus moves to the material field and the method
  // aborts.
  if (EditEmpty(DBEdit2)) {
    MessageDlg("Material deve ser informado antes de selecionar o empenho!", mtWarning, {mbOK});
    FocusAfterRefusal(DBEdit2);
    Abort();
  }
  auto material =
      NewLibraryQuery({"SELECT /*PRG #1598*/ codigo_familia, codigo_grupo, codigo_material, codigo_almoxarifado, "
                       "nvl(aplicacao_direta,0)aplicacao_direta, tipo_material FROM KELDO_MAT.Material",
                       "WHERE codigo_material = :cod_material"});
  material->ParamByName("cod_material").SetAsFloat(TextAsNumber(DBEdit2));
  material->Open();
  Variant chosen;
  // The unified chart lists the group's allowed accounts for the company, with null group and
  // family when the material is unknown. Otherwise it lists active financial commitments.
  if (plano_contas_unificado == 1) {
    chosen = SearchLookup(JoinLines(UserAccountLines(false)),
                          {{"CODIGO_EMPRESA", WholeCodeOrNull(VariantOrZero(Row("CODIGO_EMPRESA").Value()))},
                           {"CODIGO_GRUPO", material->IsEmpty() ? Variant() : material->FieldByName("codigo_grupo").Value()},
                           {"CODIGO_FAMILIA",
                            material->IsEmpty() ? Variant() : material->FieldByName("codigo_familia").Value()}});
  } else {
    chosen = SearchLookup(
        "SELECT /*PRG #1598*/ CODIGO_EMPENHO \"Código\", DESCRICAO \"Descrição\" FROM KELDO_GER.EMPENHO WHERE "
        "ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1",
        {});
  }
  if (chosen.IsNull()) return;
  Row("codigo_empenho").SetValue(chosen);
  DBEdit14Exit(DBEdit14);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::SpeedButton4Click(TObject*) {
  FocusField(DBEdit12);
  // Refreshes the account rule first, so Q_ContaContabil is open on the current commitment before
  // it is asked about cost objects.
  if (plano_contas_unificado == 1) verifica_conta_contabil(VariantOrZero(Row("CODIGO_EMPENHO").Value()));
  const bool by_account = plano_contas_unificado == 1 && AccountListsItsCostObjects(Q_ContaContabil);
  // When the account lists its cost objects, both halves of the union are narrowed to them.
  const std::string account_filter =
      by_account ? " AND O.Codigo_Objeto_Custo IN (SELECT co.codigo_objeto_custo FROM "
                   "keldo_fis.conta_contabil_objeto_custo co WHERE co.codigo_conta_contabil = :codigo_conta_contabil)"
                 : "";
  // The user name is compared as it is, without upper-casing.
  const std::string sql =
      "SELECT /*PRG #1598*/ O.Codigo_Objeto_Custo \"Código\", O.Descricao \"Descrição\" FROM KELDO_GER.Objeto_Custo "
      "O, KELDO_GER.Objeto_Custo_Funcionario OCF, KELDO_RH.Funcionario F WHERE O.Codigo_Objeto_Custo = "
      "OCF.Codigo_Objeto_Custo AND OCF.Codigo_Funcionario = F.Codigo_Funcionario AND F.UserName = :username And "
      "O.Ativo = 1" +
      account_filter +
      " UNION SELECT O.Codigo_Objeto_Custo \"Código\", O.Descricao \"Descrição\" FROM KELDO_GER.Objeto_Custo O, "
      "KELDO_RH.Funcionario F WHERE O.Codigo_Objeto_Custo = F.Codigo_Objeto_Custo AND F.UserName = :username" +
      account_filter;
  // :username occurs in both halves and is bound once.
  std::vector<std::pair<std::string, Variant>> params = {{"username", Variant(DatabaseUser())}};
  if (by_account) params.push_back({"codigo_conta_contabil", Q_ContaContabil.FieldByName("codigo_conta_contabil").Value()});
  const Variant chosen = SearchLookup(sql, params);
  if (chosen.IsNull()) return;
  Row("codigo_objeto_custo_orcamento").SetValue(chosen);
  DBEdit12Exit(DBEdit12);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::btnOrdemServicoClick(TObject*) {
  FocusField(edtOrdemServico);
  // Lists only open orders, newest first. 3 is the default field, where the description column
  // sits.
  const Variant chosen = SearchLookup(
      "SELECT /*PRG #1598*/ os.sequencial_ordem_servico \"Código\", os.data_abertura \"Data Abertura\", "
      "os.descricao_ordem_servico \"Descrição\" from keldo_man.ordem_servico os WHERE os.data_pre_encerramento IS "
      "NULL AND os.data_encerramento IS NULL order by os.data_abertura desc",
      {}, 3);
  if (chosen.IsNull()) return;
  Row("SEQUENCIAL_ORDEM_SERVICO").SetValue(chosen);
  edtOrdemServicoExit(edtOrdemServico);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_NovoClick(TObject* Sender) {
  // After the base class starts the new row, page "Geral" is brought to the front.
  TF_DetailGrid2::B_NovoClick(Sender);
  PageControl1->SetActivePage(TabGeral);
}

}  // namespace keldo
