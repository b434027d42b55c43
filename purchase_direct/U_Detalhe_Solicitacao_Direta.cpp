// The direct request detail dialog: its layout, its showing, the field
// checks and searches, the ledger-account state and the material's figures.
// Saving and leaving live in U_Detalhe_Solicitacao_Direta_Grava.cpp.
//
// A failed check shows its message, puts the focus back into its field and
// aborts silently, which also stops its caller (the save); the showing goes
// on past a refusal and gives the refused field the focus at its end.
// Codes typed by the user are bound as parameters, in the searches too.
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormFrame.h"
#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"
#include "platform/ui/LayoutKinds.h"
#include "purchase_direct/GlobalRoutines.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_rules/AccountRefusal.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_user/U_SolicitacoesPendentes.h"

namespace keldo {

// The dialog instance that other code reaches. The destructor clears it only while it still points
// at this object, so a newer dialog stays registered.
TF_Detalhe_Solicitacao_Direta* F_Detalhe_Solicitacao_Direta = nullptr;

namespace {

// A null value stays null, so an empty company binds as no value rather than 0. Any other value is
// bound in its integer form.
Variant AsInteger(const Variant& v) { return v.IsNull() ? Variant() : Variant(v.AsInteger()); }

// The typed code; false for a number no code can be (the field's check then
// refuses it as a code that does not exist). A fraction is none either: the
// check would find the code below it while the store rounds it to another.
bool TypedCode(const TCustomEdit* edit, int64_t& code) { return TryExactCode(TextAsNumber(edit), code); }

// The allowed commitments of a material, the group's own looked up for
// company 1.
TStringList DirectAccountLines(bool with_message) {
  // The checking query asks for the message variant (true) and the commitment search for the plain
  // one (false). Both use the same marker and company "1".
  return AllowedAccountLines("/*PRG# 1599*/", with_message, "1");
}

}  // namespace

namespace {

// The dialog's controls: fields in one column, labels left of them, the
// figures to their right.
std::vector<LayoutRow> DialogLayout(TF_Detalhe_Solicitacao_Direta& w) {
  using namespace layout;
  // By use: kFields is the main field column, kRight the one beside it on the header panel,
  // kDelivery the one beside the quantity, and kFigures the one inside the figure boxes.
  constexpr LayoutColumns kFields{8, 84, 96}, kRight{320, 60, 384}, kDelivery{256, 100, 362}, kFigures{8, 130, 140};
  constexpr LayoutColumns kFamily{8, 84, 96, 15}, kGroup{280, 32, 314, 15};
  // Figure labels are right-justified so their digits line up down each box.
  constexpr LayoutOptions kFigure{.alignment = taRightJustify};
  constexpr const char* kDate = "!99/99/9999;1;_";
  // Every entry names its parent by name, and each panel, page or group appears in the list before
  // the controls placed in it.
  return LayoutTable({
      // clang-format off
      {Panel, "Panel1", nullptr, "", {0, 0, 0, 90}, "", w.Panel1, {.align = alTop}},
      {MadeBy<&MakeRequestTypeGroup>, "AdrockDBRadioGroup1", "Panel1", "", {8, 4, 300, 44}, "", w.AdrockDBRadioGroup1},
      LayoutLine("Panel1", kRight, 9, "Label_Empresa", "Empresa").Field({DBEdit, "DBEdit1", "CODIGO_EMPRESA", 56, "", w.DBEdit1}).LookUp("b_Empresa", w.b_Empresa).Text({Label, "Label8", "", 290, "", w.Label8}),
      LayoutLine("Panel1", kFields, 61, "Label_Solicitacao", "Solicitação").Field({DBEdit, "DBEdit8", "ANO_SOLICITACAO", 44, "", w.DBEdit8, {.enabled = false}}).Field({DBEdit, "DBEdit7", "NUMERO_SOLICITACAO", 80, "", w.DBEdit7, {.enabled = false}}).LookUp("SpeedButton2", w.SpeedButton2, {.enabled = false}),
      LayoutLine("Panel1", kRight, 61, "Label_Data", "Data").Field({DBEdit, "AdrockDBDateTimeEdit1", "DATA", 100, "", w.AdrockDBDateTimeEdit1, {.edit_mask = kDate}}),
      {Panel, "Panel_ToolBar", nullptr, "", {0, 0, 0, 40}, "", w.Panel_ToolBar, {.align = alBottom}},
      {Button, "B_Sair", "Panel_ToolBar", "", {102, 6, 90, 28}, "&Sair", w.B_Sair, {.hint = "Fechar esta tela"}},
      {Button, "b_grava", "Panel_ToolBar", "", {8, 6, 90, 28}, "&Grava", w.b_grava},
      {Pages, "PageControl1", nullptr, "", {}, "", w.PageControl1, {.align = alClient}},
      {Sheet, "TabGeral", "PageControl1", "", {}, "Geral", w.TabGeral},
      LayoutLine("TabGeral", kFields, 11, "Label_Almoxarifado", "Almoxarifado", w.Label_Almoxarifado).Field({DBEdit, "DBEdit13", "CODIGO_ALMOXARIFADO", 62, "", w.DBEdit13}).LookUp("B_Almoxarifado", w.B_Almoxarifado).Text({Label, "Label29", "", 276, "", w.Label29}),
      {Panel, "Panel2", "TabGeral", "", {0, 0, 0, w.kPanel2Height}, "", w.Panel2, {.align = alBottom}},
      LayoutLine("Panel2", kFields, 9, "Label_Material", "Material").Field({DBEdit, "DBEdit2", "CODIGO_MATERIAL", 62, "", w.DBEdit2, {.enabled = false}}).Field({DBEdit, "DBEdit4", "NOME", 300, "", w.DBEdit4, {.read_only = true}}),
      // Room for a name as long as "EQUIPAMENTOS DE PROTEÇÃO" each, the group's
      // up to the figure boxes.
      LayoutLine("Panel2", kFamily, 34, "Label_Familia", "Familia").Text({DBText, "DBText_Familia", "FAMILIA", 178, "", w.DBText_Familia, {.source = &w.DS_Pesquisa_Material}}),
      LayoutLine("Panel2", kGroup, 34, "Label_Grupo", "Grupo").Text({DBText, "DBText_Grupo", "GRUPO", 162, "", w.DBText_Grupo, {.source = &w.DS_Pesquisa_Material}}),
      LayoutLine("Panel2", kFields, 56, "Label_Observacao", "Observação").Field({DBMemo, "DBMemo1", "OBSERVACAO", 366, "", w.DBMemo1, {.max_length = 1024}, 60}),
      LayoutLine("Panel2", kFields, 121, "Label_Marca", "Marca").Field({DBEdit, "DBEdit5", "MARCA", 366, "", w.DBEdit5}),
      LayoutLine("Panel2", kFields, 146, "Label_Qtde", "Qtde").Field({DBEdit, "DBEdit3", "QUANTIDADE", 80, "", w.DBEdit3}).Field({DBEdit, "DBEdit10", "CODIGO_UNIDADE_MEDIDA", 40, "", w.DBEdit10, {.read_only = true}}),
      LayoutLine("Panel2", kDelivery, 146, "Label_PrevEntrega", "Prev. Entrega").Field({DBEdit, "AdrockDBDateTimeEdit2", "PREVISAO_ENTREGA", 100, "", w.AdrockDBDateTimeEdit2, {.edit_mask = kDate}}),
      LayoutLine("Panel2", kFields, 171, "Label_Solicitante", "Solicitante").Field({DBEdit, "DBEdit11", "CODIGO_FUNCIONARIO", 62, "", w.DBEdit11, {.enabled = false}}).Text({Label, "Label21", "", 300, "", w.Label21}),
      LayoutLine("Panel2", kFields, 196, "Label_OrdemServico", "Ordem Serviço").Field({DBEdit, "edtOrdemServico", "SEQUENCIAL_ORDEM_SERVICO", 62, "", w.edtOrdemServico}).LookUp("btnOrdemServico", w.btnOrdemServico).Text({Label, "txtOrdemServico", "", 276, "", w.txtOrdemServico}),
      LayoutLine("Panel2", kFields, 221, "Label_UsoInterno", "Uso Interno").Field({DBMemo, "DBMemo2", "USO_INTERNO", 366, "", w.DBMemo2, {.max_length = 200}, 48}),
      {MadeBy<&MakePriorityBox>, "cb_Prioridade", "Panel2", "", {96, 272, 160, 17}, "Prioridade de Compra?", w.cb_Prioridade},
      {Group, "GroupBox_Estoque", "Panel2", "", {480, 4, 270, 88}, "Estoque", {}, {.enabled = false}},
      LayoutLine("GroupBox_Estoque", kFigures, 20, "Label_Atual", "Atual").Text({Label, "stEstoqueInicial", "", 90, "0.00", w.stEstoqueInicial, kFigure}),
      LayoutLine("GroupBox_Estoque", kFigures, 42, "Label_Minimo", "Mínimo").Text({Label, "stEstoqueMinimo", "", 90, "0.00", w.stEstoqueMinimo, kFigure}),
      LayoutLine("GroupBox_Estoque", kFigures, 64, "Label_Maximo", "Máximo").Text({Label, "stEstoqueMaximo", "", 90, "0.00", w.stEstoqueMaximo, kFigure}),
      {Group, "GroupBox_Consumo", "Panel2", "", {480, 96, 270, 88}, "Consumo", {}, {.enabled = false}},
      LayoutLine("GroupBox_Consumo", kFigures, 20, "Label_MesAtual", "Mês atual").Text({Label, "stConsumoAtual", "", 90, "0.00", w.stConsumoAtual, kFigure}),
      LayoutLine("GroupBox_Consumo", kFigures, 42, "Label_MesAnterior", "Mês anterior").Text({Label, "stConsumoAnterior", "", 90, "0.00", w.stConsumoAnterior, kFigure}),
      LayoutLine("GroupBox_Consumo", kFigures, 64, "Label_ConsumoMedio", "Consumo Médio").Text({Label, "stConsumoTrimestral", "", 90, "0.00", w.stConsumoTrimestral, kFigure}),
      {Group, "GroupBox_Pendentes", "Panel2", "", {480, 188, 270, 88}},
      LayoutLine("GroupBox_Pendentes", kFigures, 20, "Label_SolicitacoesPendentes", "Solicitações Pendentes").Text({Label, "stSolicitacoesPendentes", "", 90, "0.00", w.stSolicitacoesPendentes, kFigure}),
      {Button, "B_SolicitacoesPendentes", "GroupBox_Pendentes", "", {236, 17, 21, 19}, "...", w.B_SolicitacoesPendentes},
      LayoutLine("GroupBox_Pendentes", kFigures, 42, "Label_OrdensPendentes", "Ordens Pendentes").Text({Label, "stOrdensPendentes", "", 90, "0.00", w.stOrdensPendentes, kFigure}),
      LayoutLine("GroupBox_Pendentes", kFigures, 64, "Label_PrecoUltimaCompra", "Preço da última compra").Text({Label, "stPrecoUltimaCompra", "", 90, "0.00", w.stPrecoUltimaCompra, kFigure}),
      {Group, "GroupBox1", "Panel2", "", {0, 0, 0, 70}, "Verba Orçamentária", w.GroupBox1, {.align = alBottom}},
      LayoutLine("GroupBox1", kFields, 21, "Label15", "Empenho", w.Label15).Field({DBEdit, "DBEdit14", "CODIGO_EMPENHO", 62, "", w.DBEdit14}).LookUp("SpeedButton5", w.SpeedButton5).Text({Label, "Label18", "", 400, "", w.Label18}),
      LayoutLine("GroupBox1", kFields, 46, "Label_ObjetoCusto", "Objeto Custo").Field({DBEdit, "DBEdit12", "CODIGO_OBJETO_CUSTO_ORCAMENTO", 62, "", w.DBEdit12}).LookUp("SpeedButton4", w.SpeedButton4).Text({Label, "Label17", "", 400, "", w.Label17}),
      // clang-format on
  });
}

}  // namespace

// DS_Pesquisa_Material is tied to Q_Pesquisa_Material here. The family and group texts therefore
// show whatever OpenRequestMaterial last loaded.
TF_Detalhe_Solicitacao_Direta::TF_Detalhe_Solicitacao_Direta(TComponent* owner)
    : TForm(owner), DS_Pesquisa_Material(&Q_Pesquisa_Material) {
  using D = TF_Detalhe_Solicitacao_Direta;
  SetName("F_Detalhe_Solicitacao_Direta");
  SetCaption("Detalhe Solicitacao Compra");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  // kFullHeight is the height with the budget group shown. ApplyBudgetGroup takes the group's
  // height off when it hides it.
  SetBounds(0, 0, 780, kFullHeight);

  LayoutQuery(Q_Checagem, "Q_Checagem", GroupBindingCountStatement("/*PRG# 1599*/"));
  LayoutQuery(Q_Checagem3, "Q_Checagem3", GroupBindingStatement("/*PRG #1599*/"));
  LayoutQuery(Q_Pesquisa_Material, "Q_Pesquisa_Material",
              {"SELECT /*PRG# 1599*/ MATERIAL.CODIGO_MATERIAL, MATERIAL.NOME MATERIAL, MATERIAL.CODIGO_FAMILIA,",
               "MATERIAL.CODIGO_GRUPO, MATERIAL.CODIGO_UNIDADE_MEDIDA, FAMILIA.NOME FAMILIA, GRUPO.NOME GRUPO,",
               "IDENTIFICACAO.COMPRA EFETUA_COMPRA, MATERIAL.APLICACAO_DIRETA",
               "FROM KELDO_MAT.MATERIAL, KELDO_MAT.FAMILIA, KELDO_MAT.GRUPO, KELDO_MAT.IDENTIFICACAO",
               "WHERE (MATERIAL.CODIGO_FAMILIA = FAMILIA.CODIGO_FAMILIA)",
               "AND   (MATERIAL.CODIGO_FAMILIA = GRUPO.CODIGO_FAMILIA)",
               "AND   (MATERIAL.CODIGO_GRUPO = GRUPO.CODIGO_GRUPO)",
               "AND   (MATERIAL.CODIGO_IDENTIFICACAO = IDENTIFICACAO.CODIGO_IDENTIFICACAO)",
               "AND   (MATERIAL.CODIGO_MATERIAL = :material)"});
  LayoutQuery(Q_Lead_Time, "Q_Lead_Time", LeadTimeStatement("/*PRG# 1599*/"));
  LayoutQuery(Q_Parametro, "Q_Parametro", {"SELECT /*PRG# 1599*/ * FROM KELDO.CONFIG_KELDO"});
  LayoutQuery(Q_ContaContabil, "Q_ContaContabil", AccountStateStatement("/*PRG# 1599*/ "));
  // This statement is built once. OpenAllowedAccounts binds and reopens it for the default
  // account, the account check and the refusal message.
  LayoutQuery(Q_Verifica_conta_contabil, "Q_Verifica_conta_contabil",
              AllowedAccountsStatement(DirectAccountLines(true)));

  // If the owner is not the request window, the data-aware fields get no source here. Window()
  // still falls back to the global request window.
  TF_Solicitacao_Compra_Direta* window = dynamic_cast<TF_Solicitacao_Compra_Direta*>(owner);
  TDataSource* source = window ? &window->DS_Solicitacao_Compra : nullptr;
  // A code shown beside its description, whatever path changed it.
  figures_link_ = std::make_unique<TRequestFiguresLink>([this] { return Visible(); }, [this] { ShowRowFigures(); },
                                                        [this](const TField& field) { ShowDescriptionOf(field); });
  // The link receives the visibility test, the figure refresh and the description refresh as
  // callbacks, and follows the request list's data source.
  figures_link_->SetDataSource(source);
  // The handler bindings below use the control pointers that BuildLayout fills in, so they must
  // come after it.
  BuildLayout({this, this, source}, DialogLayout(*this));

  OnShow = Bind(this, &D::FormShow);
  OnCloseQuery = Bind(this, &D::FormCloseQuery);
  OnKeyPress = Bind(this, &D::FormKeyPress);
  AdrockDBRadioGroup1->OnClick = Bind(this, &D::AdrockDBRadioGroup1Click);
  b_Empresa->OnClick = Bind(this, &D::b_EmpresaClick);
  DBEdit1->OnExit = Bind(this, &D::DBEdit1Exit);
  B_Almoxarifado->OnClick = Bind(this, &D::B_AlmoxarifadoClick);
  DBEdit13->OnExit = Bind(this, &D::DBEdit13Exit);
  LookUpOnF3(*DBEdit13, B_Almoxarifado);
  AdrockDBDateTimeEdit1->OnExit = Bind(this, &D::AdrockDBDateTimeEdit1Exit);
  DBEdit3->OnExit = Bind(this, &D::DBEdit3Exit);
  SpeedButton5->OnClick = Bind(this, &D::SpeedButton5Click);
  DBEdit14->OnExit = Bind(this, &D::DBEdit14Exit);
  LookUpOnF3(*DBEdit14, SpeedButton5);
  SpeedButton4->OnClick = Bind(this, &D::SpeedButton4Click);
  DBEdit12->OnExit = Bind(this, &D::DBEdit12Exit);
  LookUpOnF3(*DBEdit12, SpeedButton4);
  btnOrdemServico->OnClick = Bind(this, &D::btnOrdemServicoClick);
  edtOrdemServico->OnExit = Bind(this, &D::edtOrdemServicoExit);
  LookUpOnF3(*edtOrdemServico, btnOrdemServico);
  B_SolicitacoesPendentes->OnClick = Bind(this, &D::B_SolicitacoesPendentesClick);
  b_grava->OnClick = Bind(this, &D::b_gravaClick);
  B_Sair->OnClick = Bind(this, &D::B_SairClick);
}

// Only the registered instance is cleared. Destroying another dialog leaves the global pointer
// alone.
TF_Detalhe_Solicitacao_Direta::~TF_Detalhe_Solicitacao_Direta() {
  if (F_Detalhe_Solicitacao_Direta == this) F_Detalhe_Solicitacao_Direta = nullptr;
}

// The owner comes first, then the global window. With neither, every access to List() or Row()
// raises this exception.
TF_Solicitacao_Compra_Direta& TF_Detalhe_Solicitacao_Direta::Window() const {
  auto* window = dynamic_cast<TF_Solicitacao_Compra_Direta*>(Owner());
  if (!window) window = F_Solicitacao_Compra_Direta;
  if (!window) throw Exception("O detalhe não tem janela de solicitações.");
  return *window;
}

// The dialog keeps no data of its own. Every field it reads or writes is a column of the current
// row of the request window's list.
TDataSet& TF_Detalhe_Solicitacao_Direta::List() const { return Window().Q_Solicitacao_Compra; }

TField& TF_Detalhe_Solicitacao_Direta::Row(const std::string& name) const { return List().FieldByName(name); }

// Edit and insert are the states in which the row can take a write. ShowingSteps puts the list
// into edit if it is in neither.
bool TF_Detalhe_Solicitacao_Direta::RowBeingChanged() const {
  const TDataSetState state = List().State();
  return state == dsInsert || state == dsEdit;
}

// The query is closed first so that the new material parameter is used on reopening. A null or
// unknown material returns false.
bool TF_Detalhe_Solicitacao_Direta::OpenRequestMaterial() {
  Q_Pesquisa_Material.Close();
  Q_Pesquisa_Material.ParamByName("material").SetValue(Row("CODIGO_MATERIAL").Value());
  Q_Pesquisa_Material.Open();
  return !Q_Pesquisa_Material.IsEmpty();
}

void TF_Detalhe_Solicitacao_Direta::ApplyBudgetGroup() {
  // The group is hidden only under the unified plan (flag 1) when the type is not direct
  // application (index 1). Example: flag 1 with index 0 hides it, and flag 0 shows it whatever the
  // type.
  const bool shown = plano_contas_unificado != 1 || AdrockDBRadioGroup1->ItemIndex() == 1;
  GroupBox1->SetVisible(shown);
  // The panel shrinks with the dialog, or it would cover the warehouse row.
  Panel2->SetHeight(shown ? kPanel2Height : kPanel2Height - GroupBox1->Height());
  // With GroupBox1 at its laid-out height of 70, the hidden case makes the dialog kFullHeight -
  // 70.
  SetHeight(shown ? kFullHeight : kFullHeight - GroupBox1->Height());
}

void TF_Detalhe_Solicitacao_Direta::ApplyWorkOrderByType() {
  // The lambda hands over the service-order field only while the row is in edit or insert.
  // Otherwise the shared routine gets no field to write.
  keldo::ApplyWorkOrderByType(*AdrockDBRadioGroup1, *edtOrdemServico, *btnOrdemServico, *txtOrdemServico,
                              [this] { return RowBeingChanged() ? &Row("SEQUENCIAL_ORDEM_SERVICO") : nullptr; });
}

// --- Showing ------------------------------------------------------------------

void TF_Detalhe_Solicitacao_Direta::FormShow(TObject*) {
  // While showing_ is set, FocusBack only records the refused field. It is reset on a raise too,
  // so later exit checks move the focus again.
  showing_ = true;
  // Both focus targets start empty on each showing, so nothing carries over from the previous
  // request.
  refused_while_showing_ = focus_when_shown_ = nullptr;
  try {
    ShowingSteps();
  } catch (...) {
    showing_ = false;
    throw;
  }
  showing_ = false;
  // A later step may have disabled the refused field (no right to change
  // the commitment): the focus then goes where the showing put it.
  TWinControl* refused = refused_while_showing_;
  FocusField(refused && refused->CanFocus() ? refused : focus_when_shown_);
}

// The check runs with its field as sender. Only EAbort is caught: any other exception leaves
// ShowingSteps and so ends the showing.
void TF_Detalhe_Solicitacao_Direta::CheckWhileShowing(void (TF_Detalhe_Solicitacao_Direta::*check)(TObject*),
                                                      TWinControl* field) {
  try {
    (this->*check)(field);
  } catch (const EAbort&) {
    // The refusal was shown and its field noted; the showing goes on.
  }
}

// Abort raises EAbort, so nothing after a Refuse call in the check runs. The caller of that check
// (such as the save) stops as well.
void TF_Detalhe_Solicitacao_Direta::Refuse(TWinControl* field) {
  FocusBack(field);
  Abort();
}

// Outside the showing, the focus moves at once. During it, only the first refused field is kept,
// and later refusals do not replace it.
void TF_Detalhe_Solicitacao_Direta::FocusBack(TWinControl* field) {
  if (!showing_) {
    FocusField(field);
  } else if (!refused_while_showing_) {
    refused_while_showing_ = field;
  }
}

// Each later call replaces the earlier target, so the last focusable field in showing order wins.
// Example: the radio group from step 5, then the stockroom in step 6, then the company in step 9.
void TF_Detalhe_Solicitacao_Direta::FocusWhenShown(TWinControl* field) {
  // Moving the focus now would run the exit checks of the field left.
  if (field->CanFocus()) focus_when_shown_ = field;
}

void TF_Detalhe_Solicitacao_Direta::ShowingSteps() {
  using D = TF_Detalhe_Solicitacao_Direta;
  TF_Solicitacao_Compra_Direta& window = Window();
  TDataSet& list = List();
  // 1.
  if (list.State() != dsEdit && list.State() != dsInsert) list.Edit();
  // A stored request ("A&ltera") is shown as stored: no default the showing
  // derives is written over what it holds.
  const bool new_request = window.situacao != "A";
  // Reset on each showing and filled only for a stored request. DeliveryFollowsDate compares the
  // current date against these stored values.
  stored_dates_.reset();
  // The date and delivery are taken before any later step can change them.
  if (!new_request) stored_dates_.emplace(Row("DATA").Value(), Row("PREVISAO_ENTREGA").Value());

  // 2, 3. The family and group are the request's material's.
  const bool has_material = OpenRequestMaterial();
  // Without a material row, family and group are null. The default-account rule and the account
  // list then get null for both.
  const Variant familia = has_material ? Q_Pesquisa_Material.FieldByName("CODIGO_FAMILIA").Value() : Variant();
  const Variant grupo = has_material ? Q_Pesquisa_Material.FieldByName("CODIGO_GRUPO").Value() : Variant();
  // Index 0 is the stock type and index 1 direct application, as the message in DBEdit2Exit lists
  // them.
  const bool stock_request = AdrockDBRadioGroup1->ItemIndex() == 0;
  if (new_request && GroupDefaultAccountApplies(Q_Checagem, familia, grupo, stock_request)) {
    // The company comes from the request window's company query when it is open and has a row;
    // otherwise it is null.
    const Variant empresa =
        window.Q_Empresa.Active() && !window.Q_Empresa.IsEmpty() ? window.Q_Empresa.FieldByName("codigo_empresa").Value()
                                                                 : Variant();
    // The list is opened without a specific account code, so it holds every allowed account for
    // this company, group and family.
    OpenAllowedAccounts(Q_Verifica_conta_contabil, empresa, grupo, familia, Variant(), false);
    // The default is written when exactly one account is allowed, or for any stock request.
    // Example: a direct request with two allowed accounts gets no default, and a stock request
    // with none gets 0.
    if (Q_Verifica_conta_contabil.RecordCount() == 1 || stock_request) {
      Q_Verifica_conta_contabil.First();
      Row("CODIGO_EMPENHO")
          .SetValue(Q_Verifica_conta_contabil.IsEmpty() ? Variant(int64_t{0})
                                                        : Q_Verifica_conta_contabil.FieldByName("CÓDIGO").Value());
      // The written default goes through the commitment check straight away. A refusal is noted,
      // and the refused field takes the focus when the showing ends.
      CheckWhileShowing(&D::DBEdit14Exit, DBEdit14);
    }
  }

  // 4.
  for (const char* code : {"CODIGO_EMPRESA", "CODIGO_FUNCIONARIO"}) ShowDescriptionOf(Row(code));
  ShowBudgetNames();
  // The service order is checked only when set. A code of 0 or null just clears its description.
  if (VariantOrZero(Row("SEQUENCIAL_ORDEM_SERVICO").Value()) != 0) {
    CheckWhileShowing(&D::edtOrdemServicoExit, edtOrdemServico);
  } else {
    txtOrdemServico->SetCaption("");
  }

  // 5.
  AdrockDBRadioGroup1->SetEnabled(true);
  SpeedButton2->SetEnabled(false);
  // The figures are computed from the row as it stands after the default account was written.
  ShowRowFigures();
  FocusWhenShown(AdrockDBRadioGroup1);
  // Only a stored 1 checks the box; null or any other value leaves it unchecked.
  cb_Prioridade->SetChecked(VariantOrZero(Row("PRIORIDADE").Value()) == 1);

  // 6.
  Q_Parametro.Close();
  // The settings query is reopened on every showing, so a change to the configuration takes effect
  // the next time the dialog opens.
  Q_Parametro.Open();
  // An empty configuration table counts as no stock write-off (0).
  utiliza_baixa_ = Q_Parametro.IsEmpty() ? 0 : SettingFlag(Q_Parametro.FieldByName("Utiliza_Baixa_Solicit_Compra").Value());
  if (utiliza_baixa_ != 1) {
    DBEdit13->SetVisible(false);
    DBEdit13->SetEnabled(false);
    B_Almoxarifado->SetVisible(false);
    B_Almoxarifado->SetEnabled(false);
    // The panel moves up over the warehouse row: its labels go too.
    Label_Almoxarifado->SetVisible(false);
    Label29->SetVisible(false);
    // With the stockroom row hidden, Panel2 moves to the top of the tab and covers the space the
    // row would take.
    Panel2->SetAlign(alTop);
  } else {
    DBEdit13->SetVisible(true);
    DBEdit13->SetEnabled(true);
    B_Almoxarifado->SetVisible(true);
    B_Almoxarifado->SetEnabled(true);
    Label_Almoxarifado->SetVisible(true);
    Label29->SetVisible(true);
    // The request's own stockroom: a new one took the window's filter when
    // it was added, a stored one keeps the one it was stored for.
    if (VariantOrZero(Row("CODIGO_ALMOXARIFADO").Value()) != 0) {
      // The stored stockroom goes through the same check as on exit (not required), which also
      // fills its description.
      CheckWhileShowing(&D::DBEdit13Exit, DBEdit13);
    } else {
      Label29->SetCaption("");
    }
    Panel2->SetAlign(alBottom);
    // When the stockroom row is shown, the showing's focus default moves from the type group to
    // the stockroom.
    FocusWhenShown(DBEdit13);
  }

  // 7.
  {
    auto lead = NewLibraryQuery({"SELECT /*PRG# 1599*/ UTILIZA_LEAD_TIME FROM KELDO.CONFIG_KELDO"});
    lead->Open();
    // Only a stored 1 turns lead time on; no configuration row or a null value leaves it off.
    delivery_from_lead_time_ =
        !lead->IsEmpty() && VariantOrZero(lead->FieldByName("UTILIZA_LEAD_TIME").Value()) == 1;
    // The delivery date is derived before the field is disabled, so a lead-time delivery is
    // already filled in when the user can no longer type it.
    DeliveryFollowsDate();
    AdrockDBDateTimeEdit2->SetEnabled(!delivery_from_lead_time_);
  }

  // 8.
  {
    // The right to change the commitment is read from the employee row matching the connected
    // user, compared without regard to case.
    auto q = NewLibraryQuery({"SELECT /*PRG# 1599*/ f.alterar_empenho_solicit_compra Altera_Empenho",
                    "FROM keldo_rh.funcionario f", "WHERE UPPER(f.Username) = UPPER(:username) "});
    q->ParamByName("username").SetAsString(DatabaseUser());
    q->Open();
    // No employee row, a null flag or any value other than 1 means no right. The commitment field,
    // its search and its label are then disabled.
    const bool allowed = !q->IsEmpty() && VariantOrZero(q->FieldByName("Altera_Empenho").Value()) == 1;
    DBEdit14->SetEnabled(allowed);
    SpeedButton5->SetEnabled(allowed);
    Label15->SetEnabled(allowed);
  }

  // 9.
  const bool replicated = VariantOrZero(ConfigValue("utiliza_replicacao_dados")) == 1;
  // The company can be changed unless data replication is on and the request is a stored one
  // ("A").
  const bool company_editable = !replicated || window.situacao != "A";
  DBEdit1->SetEnabled(company_editable);
  b_Empresa->SetEnabled(company_editable);
  DBEdit1->SetColor(company_editable ? clWindow : clMenu);
  // On a new request under replication, the company becomes the field that takes the focus.
  if (replicated && window.situacao != "A") FocusWhenShown(DBEdit1);

  // 10, 11.
  plano_contas_unificado = SettingFlag(ConfigValue("plano_contas_unificado"));
  // Under the unified plan the cost object follows the commitment's account, so it is brought up
  // to date before the group's visibility is set.
  if (plano_contas_unificado == 1) verifica_conta_contabil(VariantOrZero(Row("CODIGO_EMPENHO").Value()));
  Label15->SetCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // This must come after plano_contas_unificado is read, since ApplyBudgetGroup decides from that
  // value.
  ApplyBudgetGroup();

  // 12.
  ApplyWorkOrderByType();
}

void TF_Detalhe_Solicitacao_Direta::ShowBudgetNames() {
  ShowDescriptionOf(Row("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
  ShowDescriptionOf(Row("CODIGO_EMPENHO"));
}

void TF_Detalhe_Solicitacao_Direta::ShowDescriptionOf(const TField& code) {
  // Field names are matched without regard to case. A field that is not in this table changes no
  // label.
  const std::pair<const char*, TLabel*> kShown[] = {
      {"CODIGO_EMPRESA", Label8},  {"CODIGO_ALMOXARIFADO", Label29},           {"CODIGO_FUNCIONARIO", Label21},
      {"CODIGO_EMPENHO", Label18}, {"CODIGO_OBJETO_CUSTO_ORCAMENTO", Label17}, {"SEQUENCIAL_ORDEM_SERVICO", txtOrdemServico},
  };
  for (const auto& [name, label] : kShown) {
    if (!SameText(code.FieldName(), name)) continue;
    // A code of 0 is none: the dialog stores it as no reference.
    const Variant value = VariantOrZero(code.Value()) != 0 ? code.Value() : Variant();
    // A code without a description leaves its label empty.
    label->SetCaption(VarToStr(DescriptionOfCode(name, value).value_or(Variant())));
    return;
  }
}

void TF_Detalhe_Solicitacao_Direta::DeliveryFollowsDate() {
  if (!delivery_from_lead_time_) return;
  TField& data = Row("DATA");
  TField& delivery = Row("PREVISAO_ENTREGA");
  // A stored request keeps its stored delivery while its date is as stored,
  // whatever lead time the material has now.
  if (stored_dates_ && data.Value() == stored_dates_->first) {
    // The stored delivery is written back only when it differs, so an unchanged row is not
    // touched.
    if (delivery.Value() != stored_dates_->second) delivery.SetValue(stored_dates_->second);
    return;
  }
  // In any other case (a new request, or a stored date changed) the delivery is recomputed from
  // the material's lead time and the row's date.
  delivery.SetValue(LeadTimeDelivery(Q_Lead_Time, Row("CODIGO_MATERIAL").Value(), data.Value()));
}

void TF_Detalhe_Solicitacao_Direta::ShowRowFigures() {
  // Null codes are passed as 0 and an empty date as today.
  ShowMaterialFigures(VariantOrZero(Row("CODIGO_MATERIAL").Value()), VariantOrZero(Row("CODIGO_EMPRESA").Value()),
                      Row("DATA").IsNull() ? Date() : Row("DATA").AsDateTime(),
                      VariantOrZero(Row("CODIGO_ALMOXARIFADO").Value()), VariantOrZero(Row("ANO_SOLICITACAO").Value()),
                      VariantOrZero(Row("NUMERO_SOLICITACAO").Value()));
}

void TF_Detalhe_Solicitacao_Direta::ShowMaterialFigures(double material, double empresa, TDateTime data,
                                                        double almoxarifado, double ano, double numero) {
  TLabel* const texts[] = {stEstoqueInicial,  stEstoqueMinimo,         stEstoqueMaximo,
                           stConsumoAtual,    stConsumoAnterior,       stConsumoTrimestral,
                           stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
  // A material of 0 or below (none chosen) shows every figure as 0 without querying.
  if (material <= 0) {
    for (TLabel* text : texts) text->SetCaption(FigureText(0));
  } else {
    const TRequestFigures figures = ReadRequestFigures(material, almoxarifado, empresa, data, ano, numero);
    // figures.values is read in the same order as texts. Value i goes to label i, from the current
    // stock through to the last purchase price.
    for (size_t i = 0; i < std::size(texts); ++i) texts[i]->SetCaption(FigureText(figures.values[i]));
  }
  // The pending-requests button appears only when that figure is not zero.
  B_SolicitacoesPendentes->SetVisible(!IsZeroFigure(stSolicitacoesPendentes->Caption()));
}

void TF_Detalhe_Solicitacao_Direta::FormKeyPress(TObject*, Char& Key) {
  // Esc leaves as Sair does, asking first when the row is in edit.
  if (Key == 27) {
    // Setting Key to 0 stops the key here, so the Enter handling below never sees Esc.
    Key = 0;
    Leave();
    return;
  }
  SingleFormEnterKey(*this, Key, true);
}

// A type change can both hide or show the budget group and change how the service order field
// behaves.
void TF_Detalhe_Solicitacao_Direta::AdrockDBRadioGroup1Click(TObject*) {
  ApplyBudgetGroup();
  ApplyWorkOrderByType();
}

// --- Field checks -------------------------------------------------------------

void TF_Detalhe_Solicitacao_Direta::DBEdit1Exit(TObject*) {
  // As the user window's company check: a company the user may not see
  // (the search lists none such) is warned of here and refused by the save.
  if (!EditEmpty(DBEdit1) && !CompanyPermitted(Row("CODIGO_EMPRESA").Value())) {
    // The company is only warned about: the focus goes back, but nothing is aborted, so the exit
    // completes and the save does the refusing.
    MessageDlg(kCompanyNotPermitted, mtWarning, {mbOK});
    Label8->SetCaption("");
    FocusBack(DBEdit1);
    return;
  }
  ShowDescriptionOf(Row("CODIGO_EMPRESA"));
}

void TF_Detalhe_Solicitacao_Direta::DBEdit13Exit(TObject*) { CheckStockroom(false); }

void TF_Detalhe_Solicitacao_Direta::CheckStockroom(bool required) {
  const char* const kNotOfCompany = "Almoxarifado não pertence a empresa selecionada!";
  // An empty stockroom clears its name. On plain exit that is accepted; only a required check
  // (from the save) refuses it.
  if (EditEmpty(DBEdit13)) {
    Label29->SetCaption("");
    if (!required) return;
    // No stockroom is none of the company's, as stockroom 0 is none.
    MessageDlg(kNotOfCompany, mtCustom, {mbOK});
    // Refuse raises, so an empty required field never reaches the lookup below.
    Refuse(DBEdit13);
  }
  const Variant typed(TextAsNumber(DBEdit13));
  // The typed stockroom must belong to the row's company. A code of another company finds no name
  // and is refused.
  const std::optional<Variant> name = CompanyStockroomName(Row("CODIGO_EMPRESA").Value(), typed, false);
  if (!name) {
    MessageDlg(kNotOfCompany, mtCustom, {mbOK});
    Refuse(DBEdit13);
  }
  // The typed code is written back only when it differs, so an exit that changed nothing does not
  // alter the row.
  if (Row("CODIGO_ALMOXARIFADO").Value() != typed) Row("CODIGO_ALMOXARIFADO").SetValue(typed);
  Label29->SetCaption(VarToStr(*name));
  // The material is fixed: a stockroom without an active stock row of it is
  // refused, as the user editor refuses the pair, whatever other stockroom
  // keeps it; its figures and the pending question would count nothing.
  TRequestValues request = RequestValuesOf(List());
  request.almoxarifado = typed;
  if (const TRuleRefusal refusal = StockroomKeepsRefusal(request)) RefuseBy(refusal);
}

void TF_Detalhe_Solicitacao_Direta::RefuseBy(const TRuleRefusal& refusal) {
  TWinControl* field = nullptr;
  switch (refusal.field) {
    case TRequestField::Company: field = DBEdit1; break;
    case TRequestField::Stockroom: field = DBEdit13; break;
    case TRequestField::Material: field = DBEdit2; break;
    case TRequestField::Date: field = AdrockDBDateTimeEdit1; break;
    case TRequestField::Delivery:
      // When the delivery date is computed from lead time its field is disabled, so a delivery
      // refusal sends the focus to the request date.
      field = AdrockDBDateTimeEdit2->Enabled() ? AdrockDBDateTimeEdit2 : AdrockDBDateTimeEdit1;
      break;
    case TRequestField::Quantity: field = DBEdit3; break;
    case TRequestField::Commitment: field = DBEdit14; break;
    case TRequestField::Requester: field = DBEdit11; break;
    case TRequestField::CostObject: field = DBEdit12; break;
    case TRequestField::None: break;
  }
  MessageDlg(refusal.message, refusal.kind, {mbOK});
  if (field) Refuse(field);
  // Reached only for TRequestField::None. The message has been shown, and the caller still stops.
  Abort();
}

void TF_Detalhe_Solicitacao_Direta::DBEdit2Exit(TObject*) {
  const bool found = OpenRequestMaterial();
  if (found) {
    // A null flag reads as 0, that is, not a direct-application material.
    const double direta = VariantOrZero(Q_Pesquisa_Material.FieldByName("APLICACAO_DIRETA").Value());
    const int type = AdrockDBRadioGroup1->ItemIndex();
    // A mismatch between the type and the material only warns; nothing is refused here. Example: a
    // stock request (0) with a direct material (1).
    if ((type == 0 && direta == 1) || (type == 1 && direta == 0)) {
      MessageDlg("Material imcompatível com o tipo de solicitação\rPara o tipo de soliticação:\r1) ESTOQUE: "
                 "somente serão aceitos materiais de estoque\r2) APLICAÇÃO DIRETA: somente materiais \"marcados\" "
                 "no cadastro como aplicação direta",
                 mtError, {mbOK});
    }
  }
  // A material whose identification does not allow purchasing is refused. An unknown material
  // skips both checks.
  if (found && VariantOrZero(Q_Pesquisa_Material.FieldByName("EFETUA_COMPRA").Value()) == 0) {
    MessageDlg("ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
               mtError, {mbOK});
    Refuse(DBEdit2);
  }
}

void TF_Detalhe_Solicitacao_Direta::AdrockDBDateTimeEdit1Exit(TObject* Sender) {
  // A new date can change the lead-time delivery, and the material is checked again against it.
  DeliveryFollowsDate();
  DBEdit2Exit(Sender);
}

void TF_Detalhe_Solicitacao_Direta::DBEdit3Exit(TObject*) {
  // A quantity below kSmallestQuantity in size, such as 0 or null, is reported. The focus goes
  // back without aborting, so the exit completes.
  if (std::abs(VariantOrZero(Row("QUANTIDADE").Value())) >= kSmallestQuantity) return;
  MessageDlg("É necessario digitar a quantidade !", mtInformation, {mbOK});
  FocusBack(DBEdit3);
}

void TF_Detalhe_Solicitacao_Direta::verifica_conta_contabil(double codigo_empenho) {
  // The cost object is set from the commitment's account and its description refreshed. Code 0 is
  // passed to clear it.
  FollowAccountCostObject(Q_ContaContabil, codigo_empenho, List(), *DBEdit12, *SpeedButton4, true);
  ShowDescriptionOf(Row("CODIGO_OBJETO_CUSTO_ORCAMENTO"));
}

void TF_Detalhe_Solicitacao_Direta::DBEdit14Exit(TObject*) {
  // An empty commitment is accepted as none.
  if (EditEmpty(DBEdit14)) return;
  const bool unified = plano_contas_unificado != 0;
  int64_t code = 0;
  // A text that is no whole code (too large, or with a fraction) is refused before any lookup.
  if (!TypedCode(DBEdit14, code)) {
    MessageDlg(CommitmentMissing(unified), mtError, {mbOK});
    Label18->SetCaption("");
    Refuse(DBEdit14);
  }
  // 1, 2. Whichever field was left last: a code that names nothing is
  // never stored. A code of 0 is no commitment (stored as none), and a
  // stock request's is the rules' own (the group's stock account, which
  // the save puts on it), as the user editor leaves it unchecked.
  const bool stock_request = AdrockDBRadioGroup1->ItemIndex() == 0;
  if (code != 0) {
    const TNamedCode commitment = ReadCommitment(Variant(code));
    // A commitment that names nothing is refused only for a direct request; on a stock request the
    // code passes to the steps below.
    if (!commitment.found && !stock_request) {
      MessageDlg(CommitmentMissing(unified), mtError, {mbOK});
      Label18->SetCaption("");
      Refuse(DBEdit14);
    }
    Label18->SetCaption(VarToStr(commitment.description));
    // Under the unified plan the cost object follows the account before the active check, so an
    // inactive commitment has already changed it when refused.
    if (plano_contas_unificado == 1) verifica_conta_contabil(static_cast<double>(code));
    // A commitment that exists but is inactive is refused after its description is shown.
    if (commitment.found && !commitment.active) {
      MessageDlg(kCommitmentInactive, mtWarning, {mbOK});
      Refuse(DBEdit14);
    }
  } else if (plano_contas_unificado == 1) {
    verifica_conta_contabil(0);
  }
  // Material family and group, opened only on the paths below that use them.
  auto material = NewLibraryQuery({"SELECT /*PRG #1597*/ codigo_familia, codigo_grupo FROM KELDO_MAT.Material",
                         "WHERE codigo_material = :cod_material"});
  material->ParamByName("cod_material").SetValue(Row("CODIGO_MATERIAL").Value());
  // 3.
  if (!unified) {
    material->Open();
    if (material->IsEmpty()) return;
    const Variant cost_object = CommitmentCostObject(Q_Checagem3, *material, code);
    // A cost object bound to the group for this commitment replaces the row's one and is checked
    // as if typed.
    if (!cost_object.IsNull()) {
      Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(cost_object);
      DBEdit12Exit(DBEdit12);
    }
    return;
  }
  // 4.
  if (AdrockDBRadioGroup1->ItemIndex() != 1) return;
  material->Open();
  if (material->IsEmpty()) return;
  TF_Solicitacao_Compra_Direta& window = Window();
  // The company is taken from the request window's company selector, not from the row.
  const Variant empresa = window.DBLookupComboBox1->KeyValue();
  const Variant grupo = material->FieldByName("codigo_grupo").Value();
  const Variant familia = material->FieldByName("codigo_familia").Value();
  // Opened with the code, the list has rows only when that account is allowed. A non-empty result
  // accepts the commitment.
  OpenAllowedAccounts(Q_Verifica_conta_contabil, empresa, grupo, familia, Variant(code), true);
  if (!Q_Verifica_conta_contabil.IsEmpty()) return;
  // Reopened without the code, the list holds all allowed accounts, which the refusal message
  // shows.
  OpenAllowedAccounts(Q_Verifica_conta_contabil, empresa, grupo, familia, Variant(), false);
  const bool has_row = OpenRequestMaterial();
  // Without a material row the material and group names in the message are empty.
  auto shown = [&](const char* name) { return has_row ? Q_Pesquisa_Material.FieldByName(name).AsString() : std::string(); };
  MessageDlg(AccountRefusalMessage(Q_Verifica_conta_contabil, shown("MATERIAL"), shown("GRUPO")), mtWarning, {mbOK});
  Label18->SetCaption("");
  Refuse(DBEdit14);
}

void TF_Detalhe_Solicitacao_Direta::DBEdit12Exit(TObject*) {
  if (EditEmpty(DBEdit12)) return;
  int64_t code = 0;
  // A text that is no code names nothing; the database would only refuse it
  // as a number ("101,6").
  const TNamedCode cost_object = TypedCode(DBEdit12, code) ? ReadCostObject(Variant(code)) : TNamedCode();
  Label17->SetCaption(VarToStr(cost_object.description));
  // One that does not exist is not active either: both are said.
  if (!cost_object.found) MessageDlg(kCostObjectMissing, mtError, {mbOK});
  if (!cost_object.active) {
    MessageDlg(kCostObjectInactive, mtWarning, {mbOK});
    Refuse(DBEdit12);
  }
}

void TF_Detalhe_Solicitacao_Direta::edtOrdemServicoExit(TObject*) {
  // An empty service order is accepted as none and clears its description.
  if (EditEmpty(edtOrdemServico)) {
    txtOrdemServico->SetCaption("");
    return;
  }
  int64_t code = 0;
  const Variant description =
      TypedCode(edtOrdemServico, code) ? OpenWorkOrderDescription(Variant(code)) : Variant();
  txtOrdemServico->SetCaption(VarToStr(description));
  if (!description.IsNull()) return;
  MessageDlg(kWorkOrderMissing, mtError, {mbOK});
  // An unknown service order is reported and the focus goes back, but the exit is not aborted.
  FocusBack(edtOrdemServico);
}

// --- Searches -----------------------------------------------------------------

void TF_Detalhe_Solicitacao_Direta::b_EmpresaClick(TObject*) {
  // The list shows only companies for which keldo.permissao_empresa returns 1. A null result means
  // the search was closed without a choice.
  const Variant chosen = F_PesquisaGlobal2->Open(
      "select /*PRG# 1599*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from keldo_fis.empresa "
      "where keldo.permissao_empresa(empresa.codigo_empresa) = 1",
      1, 2, 1, pgWordSearch);
  if (chosen.IsNull()) return;
  Row("CODIGO_EMPRESA").SetValue(chosen);
  // The chosen company goes through the same check as a typed one.
  DBEdit1Exit(DBEdit1);
}

void TF_Detalhe_Solicitacao_Direta::B_AlmoxarifadoClick(TObject*) {
  // A company no integer holds, or with a fraction, is one that does not
  // exist: it has no stockroom to list.
  int64_t empresa = 0;
  // The company code goes into the text as a whole number. Example: 3 gives "= 3", while 2.5 or an
  // overflowing value gives "= NULL", which matches no stockroom.
  const bool whole = TryExactCode(VariantOrZero(Row("CODIGO_EMPRESA").Value()), empresa);
  const Variant chosen = F_PesquisaGlobal2->Open(
      "SELECT /*PRG# 1599*/ CODIGO_ALMOXARIFADO \"Código\", NOME \"Descrição\" FROM KELDO_MAT.V_ALMOXARIFADO WHERE "
      "CODIGO_EMPRESA = " + (whole ? IntToStr(empresa) : std::string("NULL")),
      1, 2, 1, pgWordSearch);
  if (chosen.IsNull()) return;
  Row("CODIGO_ALMOXARIFADO").SetValue(chosen);
  DBEdit13Exit(DBEdit13);
}

void TF_Detalhe_Solicitacao_Direta::SpeedButton5Click(TObject*) {
  FocusField(DBEdit14);
  auto material = NewLibraryQuery({"SELECT /*PRG #1597*/ codigo_familia, codigo_grupo FROM KELDO_MAT.Material",
                         "WHERE codigo_material = :cod_material"});
  material->ParamByName("cod_material").SetValue(Row("CODIGO_MATERIAL").Value());
  material->Open();
  // The global search's query is shared, so it is closed before its statement and parameters are
  // replaced.
  TQuery& query = *F_PesquisaGlobal->Query;
  query.Close();
  if (plano_contas_unificado == 1) {
    // The word filters the company's accounts; the group's own are listed
    // whatever word is typed.
    TStringList lines;
    // The allowed-account lines are wrapped in an outer SELECT so that the word filter and the
    // group's own accounts can be applied to their columns.
    lines.Add("SELECT * FROM (");
    const TStringList parts = DirectAccountLines(false);
    for (int i = 0; i < parts.Count(); ++i) lines.Add(parts[i]);
    lines.Add(") WHERE (\"DESCRIÇÃO\" LIKE :WORDSEARCH OR \"CÓDIGO\" IN (SELECT CODIGO_EMPENHO FROM "
              "KELDO_MAT.GRUPO_OBJETO_EMPENHO WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = "
              ":CODIGO_GRUPO UNION SELECT CODIGO_EMPENHO FROM KELDO_MAT.GRUPO WHERE CODIGO_FAMILIA = "
              ":CODIGO_FAMILIA AND CODIGO_GRUPO = :CODIGO_GRUPO))");
    query.SQL() = {JoinLines(lines)};
    // The company is bound in integer form; a null company stays null.
    query.ParamByName("CODIGO_EMPRESA").SetValue(AsInteger(Row("CODIGO_EMPRESA").Value()));
    query.ParamByName("CODIGO_FAMILIA")
        .SetValue(material->IsEmpty() ? Variant() : material->FieldByName("codigo_familia").Value());
    query.ParamByName("CODIGO_GRUPO")
        .SetValue(material->IsEmpty() ? Variant() : material->FieldByName("codigo_grupo").Value());
  } else {
    // Outside the unified plan the search lists active financial commitments (type 1) only.
    query.SQL() = {"SELECT /*PRG# 1599*/ DESCRICAO \"DESCRIÇÃO\", CODIGO_EMPENHO \"CÓDIGO\" FROM KELDO_GER.EMPENHO",
                   " WHERE DESCRICAO LIKE :WORDSEARCH AND ATIVO = 1 AND TIPO_EMPENHO_FINANCEIRO = 1 "};
  }
  // Column 2 is "CÓDIGO" in both statements, so the chosen row gives the commitment code.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant chosen = F_PesquisaGlobal->Open();
  if (chosen.IsNull()) return;
  Row("CODIGO_EMPENHO").SetValue(chosen);
  DBEdit14Exit(DBEdit14);
}

void TF_Detalhe_Solicitacao_Direta::SpeedButton4Click(TObject*) {
  FocusField(DBEdit12);
  if (plano_contas_unificado == 1) verifica_conta_contabil(VariantOrZero(Row("CODIGO_EMPENHO").Value()));
  // The list is narrowed to the account's cost objects only under the unified plan when the
  // account has cost objects of its own.
  const bool by_account = plano_contas_unificado == 1 && AccountListsItsCostObjects(Q_ContaContabil);
  TQuery& query = *F_PesquisaGlobal->Query;
  query.Close();
  // The cost objects offered are the active ones linked to the user's employee record, joined to
  // the employee's own cost object. DISTINCT drops codes that appear in both.
  TStringList lines(
      {"SELECT /*PRG# 1599*/ DISTINCT \"Descrição\", \"Objeto de Custo\" FROM (",
       "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Objeto de Custo\"",
       "FROM KELDO_GER.Objeto_Custo O, KELDO_GER.Objeto_Custo_Funcionario OCF, KELDO_RH.Funcionario F",
       "WHERE O.Codigo_Objeto_Custo = OCF.Codigo_Objeto_Custo AND OCF.Codigo_Funcionario = F.Codigo_Funcionario",
       "AND O.Ativo = 1 AND O.Descricao LIKE :WORDSEARCH", " AND F.UserName = :username ", "UNION",
       "SELECT O.Descricao, O.Codigo_Objeto_Custo FROM KELDO_GER.Objeto_Custo O, KELDO_RH.Funcionario F",
       "WHERE O.Codigo_Objeto_Custo = F.Codigo_Objeto_Custo AND O.Ativo = 1 AND O.Descricao LIKE :WORDSEARCH",
       " AND F.UserName = :username ", " ) T"});
  if (by_account) {
    lines.Add("   where exists (select 1 from keldo_fis.conta_contabil_objeto_custo co ");
    lines.Add("where co.codigo_objeto_custo = T.\"Objeto de Custo\" and co.codigo_conta_contabil = "
              ":codigo_conta_contabil)");
  }
  query.SQL() = lines;
  query.ParamByName("username").SetAsString(DatabaseUser());
  if (by_account) {
    // The account code comes from Q_ContaContabil, which verifica_conta_contabil reopened above.
    query.ParamByName("codigo_conta_contabil").SetValue(Q_ContaContabil.FieldByName("codigo_conta_contabil").Value());
  }
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant chosen = F_PesquisaGlobal->Open();
  if (chosen.IsNull()) return;
  Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").SetValue(chosen);
  DBEdit12Exit(DBEdit12);
}

void TF_Detalhe_Solicitacao_Direta::btnOrdemServicoClick(TObject*) {
  FocusField(edtOrdemServico);
  // Only open service orders are listed (neither pre-closed nor closed), newest opening first.
  const Variant chosen = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1597*/ sequencial_ordem_servico \"Código\", data_abertura \"Data Abertura\", "
      "descricao_ordem_servico \"Descrição\" from keldo_man.ordem_servico WHERE data_pre_encerramento IS NULL AND "
      "data_encerramento IS NULL order by data_abertura desc",
      1, 3, 3, pgWordSearch);
  if (chosen.IsNull()) return;
  Row("SEQUENCIAL_ORDEM_SERVICO").SetValue(chosen);
  edtOrdemServicoExit(edtOrdemServico);
}

void TF_Detalhe_Solicitacao_Direta::B_SolicitacoesPendentesClick(TObject*) {
  // The pending list window is owned by this dialog. The weak guard releases it on both paths only
  // if it still exists after ShowModal or a raise.
  auto* pending = new TF_SolicitacoesPendentes(this);
  TWeak<TCustomForm> guard(pending);
  try {
    // The window gets the same codes as the figures, with null read as 0 and an empty date as
    // today.
    pending->atualiza_Grid(VariantOrZero(Row("CODIGO_MATERIAL").Value()), VariantOrZero(Row("CODIGO_EMPRESA").Value()),
                           VariantOrZero(Row("CODIGO_ALMOXARIFADO").Value()),
                           Row("DATA").IsNull() ? Date() : Row("DATA").AsDateTime(),
                           VariantOrZero(Row("ANO_SOLICITACAO").Value()), VariantOrZero(Row("NUMERO_SOLICITACAO").Value()));
    pending->ShowModal();
  } catch (...) {
    if (guard) guard->Release();
    throw;
  }
  if (guard) guard->Release();
}

}  // namespace keldo
