// The material purchase report window. Every filter value reaches the
// statements as a bound parameter; the only number written into statement
// text, the family of the group search, is the numeric edit's own integer.
#include "purchase_direct/U_Rel_Solicitacao_Material_Compra.h"

#include <cmath>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "purchase_direct/GlobalRoutines.h"
#include "purchase_direct/U_Relatorio_Solicitacao_Material_Compra.h"

namespace keldo {

TF_Rel_Solicitacao_Material_Compra* F_Rel_Solicitacao_Material_Compra = nullptr;

namespace {

// The text a masked date edit shows when no digit has been typed, so a blank date can still report
// a non-null value and is caught by comparing its text with this.
constexpr const char* kEmptyDateMask = "  /  /    ";

// The columns and joins the three templates share.
const char* const kSelect[] = {
    "SELECT DISTINCT /*PRG# 2075*/ SOLICITACAO_COMPRA.DATA, SOLICITACAO_COMPRA.NUMERO_SOLICITACAO,",
    "       SOLICITACAO_COMPRA.CODIGO_MATERIAL, SOLICITACAO_COMPRA.QUANTIDADE,",
    "       SOLICITACAO_COMPRA.PREVISAO_ENTREGA PRAZO_ENTREGA, FUNCIONARIO.NOME SOLICITANTE,",
    "       MATERIAL.NOME MATERIAL, SOLICITACAO_COMPRA.CODIGO_EMPRESA,",
    "       (KELDO_MAT.CUSTO_MEDIO(SOLICITACAO_COMPRA.CODIGO_MATERIAL, SYSDATE, SOLICITACAO_COMPRA.CODIGO_EMPRESA) * "
    "SOLICITACAO_COMPRA.QUANTIDADE) VALOR_UNITARIO",
    "  FROM KELDO_MAT.SOLICITACAO_COMPRA, KELDO_RH.FUNCIONARIO, KELDO_MAT.MATERIAL, KELDO_MAT.ESTOQUE",
    " WHERE SOLICITACAO_COMPRA.CODIGO_FUNCIONARIO = FUNCIONARIO.CODIGO_FUNCIONARIO",
    "   AND SOLICITACAO_COMPRA.CODIGO_MATERIAL = MATERIAL.CODIGO_MATERIAL",
    "   AND MATERIAL.CODIGO_MATERIAL = ESTOQUE.CODIGO_MATERIAL (+)",
    "   AND KELDO.PERMISSAO_EMPRESA(SOLICITACAO_COMPRA.CODIGO_EMPRESA) = 1",
    // A request's date may carry a time: the whole end day counts.
    "   AND TRUNC(SOLICITACAO_COMPRA.DATA) BETWEEN :data_inicial AND :data_final",
    "   AND NVL(ESTOQUE.CODIGO_ALMOXARIFADO, MATERIAL.CODIGO_ALMOXARIFADO) = "
    "DECODE(:ALMOXARIFADO, 0, NVL(ESTOQUE.CODIGO_ALMOXARIFADO, MATERIAL.CODIGO_ALMOXARIFADO), :ALMOXARIFADO)",
    "   AND MATERIAL.CODIGO_FAMILIA = DECODE(:codigo_familia, 0, MATERIAL.CODIGO_FAMILIA, :codigo_familia)",
    "   AND MATERIAL.CODIGO_GRUPO = DECODE(:codigo_grupo, 0, MATERIAL.CODIGO_GRUPO, :codigo_grupo)",
};

// Requester, material and company of the purchase-process templates: the
// chosen code, or with none chosen any non-zero code.
const char* const kProcessCodes[] = {
    "   AND ((:funcionario <> 0 AND SOLICITACAO_COMPRA.CODIGO_FUNCIONARIO = :funcionario)",
    "        OR (:funcionario = 0 AND SOLICITACAO_COMPRA.CODIGO_FUNCIONARIO <> 0))",
    "   AND ((:material <> 0 AND SOLICITACAO_COMPRA.CODIGO_MATERIAL = :material)",
    "        OR (:material = 0 AND SOLICITACAO_COMPRA.CODIGO_MATERIAL <> 0))",
    "   AND ((:codigo_empresa <> 0 AND SOLICITACAO_COMPRA.CODIGO_EMPRESA = :codigo_empresa)",
    "        OR (:codigo_empresa = 0 AND SOLICITACAO_COMPRA.CODIGO_EMPRESA <> 0))",
};

// Positions refer to the select list of kSelect: column 6 is SOLICITANTE, 7 is MATERIAL, 1 is
// DATA, so rows sort by requester name, then material name, then date; adding or moving select
// columns shifts what these numbers mean.
constexpr const char* kOrderBy = " ORDER BY 6, 7, 1";

// Appends in order: the optional head lines, the shared columns and joins, the template's own
// conditions, optionally the requester, material and company block, and the ORDER BY last. Because
// it only appends, it expects a query with no SQL yet; the constructor calls it once per template.
void Template(TQuery& query, const char* name, std::initializer_list<const char*> head,
              std::initializer_list<const char*> conditions, bool process_codes) {
  query.SetName(name);
  query.SetDatabaseName(kDatabaseName);
  for (const char* line : head) query.SQL().Add(line);
  for (const char* line : kSelect) query.SQL().Add(line);
  for (const char* line : conditions) query.SQL().Add(line);
  if (process_codes) {
    for (const char* line : kProcessCodes) query.SQL().Add(line);
  }
  query.SQL().Add(kOrderBy);
}

// The four controls of one code filter row: caption, numeric edit, search button and the label
// that shows the name found for the code.
struct CodeField {
  TLabel* caption;
  TNumEdit* edit;
  TSpeedButton* button;
  TLabel* name;
};

// Lays out one filter row at vertical position top, with labels 3 pixels lower to line up with the
// edit text. The edit has no decimals or separators, so it holds whole codes. Note the argument
// order: caption text, edit name, button name, name-label name, then caption-label name.
CodeField MakeCodeField(TForm* form, const std::string& caption, const std::string& edit, const std::string& button,
                        const std::string& label, const std::string& caption_name, int top) {
  CodeField f{};
  f.caption = MakeControl<TLabel>(form, form, caption_name);
  f.caption->SetCaption(caption);
  f.caption->SetBounds(8, top + 3, 70, 13);
  f.edit = MakeControl<TNumEdit>(form, form, edit);
  f.edit->SetBounds(90, top, 70, 21);
  f.edit->SetDecimals(0);
  f.edit->SetShowSeparator(false);
  f.edit->SetAlignment(taRightJustify);
  f.button = MakeControl<TSpeedButton>(form, form, button);
  f.button->SetBounds(162, top, 23, 22);
  f.name = MakeControl<TLabel>(form, form, label);
  f.name->SetBounds(190, top + 3, 270, 13);
  return f;
}

// A modal error box with only an OK button.
void ShowError(const std::string& text) { MessageDlg(text, mtError, {mbOK}); }

// Puts the focus back where a warning sent it, when the field can take it.
void FocusBack(TWinControl* control) {
  // A field that cannot take the focus, such as the group edit while it is disabled, is skipped
  // instead of being given it.
  if (control->CanFocus()) control->SetFocus();
}

// A code field's value as the numeric edit itself reads its text (an empty
// field and a lone "-" are 0); false for a number no code can be, which the
// field's own message then refuses.
bool WholeValue(const TNumEdit* edit, int64_t& code) { return TryWholeCode(edit->Value(), code); }

// The code comes back through the out parameter. On failure the field's message is shown and the
// focus returns to it, and the caller must stop.
bool WholeValueOrRefuse(TNumEdit* edit, const std::string& refusal, int64_t& code) {
  if (WholeValue(edit, code)) return true;
  ShowError(refusal);
  FocusBack(edit);
  return false;
}

// The filter messages of the code fields.
constexpr const char* kRequesterRefusal = "Solicitante Inválido !";
constexpr const char* kMaterialRefusal = "Material Inválido !";
constexpr const char* kCompanyRefusal = "Empresa Inválida !";
constexpr const char* kWarehouseRefusal = "Almoxarifado Inválido !";
constexpr const char* kFamilyRefusal = "Família Inválida !";
constexpr const char* kGroupRefusal = "Grupo Inválido !";

}  // namespace

// Builds every control in code rather than from a form resource. The print button is rebound to
// the same handler as preview, and the handler branches on Sender.
TF_Rel_Solicitacao_Material_Compra::TF_Rel_Solicitacao_Material_Compra(TComponent* owner) : TF_Print_Form(owner) {
  SetName("F_Rel_Solicitacao_Material_Compra");
  SetCaption("Solicitação de Materiais de Compra");
  SetClientWidth(470);
  SetClientHeight(330);
  B_Imprime->OnClick = Bind(this, &TF_Rel_Solicitacao_Material_Compra::B_VisualizaClick);

  Label1 = MakeControl<TLabel>(this, this, "Label1");
  Label1->SetCaption("Período");
  Label1->SetBounds(8, 47, 70, 13);
  DateEdit1 = MakeControl<TcxDateEdit>(this, this, "DateEdit1");
  // With masked input a blank edit shows the mask text, which B_VisualizaClick treats as empty.
  DateEdit1->Properties.MaskedInput = true;
  DateEdit1->SetBounds(90, 44, 90, 21);
  Label2 = MakeControl<TLabel>(this, this, "Label2");
  Label2->SetCaption("a");
  Label2->SetBounds(186, 47, 8, 13);
  DateEdit2 = MakeControl<TcxDateEdit>(this, this, "DateEdit2");
  DateEdit2->Properties.MaskedInput = true;
  DateEdit2->SetBounds(200, 44, 90, 21);

  // Created in tab order: requester, material, family, group, warehouse, company.
  CodeField requester = MakeCodeField(this, "Solicitante", "Edit1", "b_solicitante", "Label5", "Label3", 70);
  CodeField material = MakeCodeField(this, "Material", "Edit2", "b_material", "Label6", "Label4", 94);
  CodeField family = MakeCodeField(this, "Família", "Edit5", "b_familia", "Label13", "Label11", 118);
  CodeField group = MakeCodeField(this, "Grupo", "Edit6", "b_grupo", "Label14", "Label12", 142);
  CodeField warehouse = MakeCodeField(this, "Almoxarifado", "Edit4", "b_almoxarifado", "Label10", "Label9", 166);
  CodeField company = MakeCodeField(this, "Empresa", "Edit3", "b_empresa", "Label8", "Label7", 190);
  // The rows' controls are copied into the named fields that the handlers and the search helpers
  // use.
  Label3 = requester.caption, Edit1 = requester.edit, b_solicitante = requester.button, Label5 = requester.name;
  Label4 = material.caption, Edit2 = material.edit, b_material = material.button, Label6 = material.name;
  Label11 = family.caption, Edit5 = family.edit, b_familia = family.button, Label13 = family.name;
  Label12 = group.caption, Edit6 = group.edit, b_grupo = group.button, Label14 = group.name;
  Label9 = warehouse.caption, Edit4 = warehouse.edit, b_almoxarifado = warehouse.button, Label10 = warehouse.name;
  Label7 = company.caption, Edit3 = company.edit, b_empresa = company.button, Label8 = company.name;
  // Each name label starts as the "all" text that CheckCode restores when a field is emptied. The
  // family label uses the feminine form, which Edit5Exit also restores.
  for (TLabel* label : {Label5, Label6, Label14, Label10, Label8}) label->SetCaption("<TODOS>");
  Label13->SetCaption("<TODAS>");

  // RadioGroup1 picks the template: index 0 is the purchase-process listing and index 1 is the
  // situation listing.
  RadioGroup1 = MakeControl<TRadioGroup>(this, this, "RadioGroup1");
  RadioGroup1->SetCaption("Solicitações");
  RadioGroup1->SetBounds(8, 216, 150, 60);
  RadioGroup1->Items().Add("Processo de Compra");
  RadioGroup1->Items().Add("Situação");
  RadioGroup1->SetItemIndex(0);
  // RadioGroup2 (attended or not attended) applies only to the process listing and starts on
  // attended, matching RadioGroup1's initial index 0.
  RadioGroup2 = MakeControl<TRadioGroup>(this, this, "RadioGroup2");
  RadioGroup2->SetBounds(162, 216, 150, 60);
  RadioGroup2->Items().Add("Atendidos");
  RadioGroup2->Items().Add("Não Atendidos");
  RadioGroup2->SetItemIndex(0);
  // RadioGroup3 (settled or not settled) applies only to the situation listing, so it starts
  // disabled with nothing chosen. RadioGroup1Click keeps RadioGroup2 and RadioGroup3 in step.
  RadioGroup3 = MakeControl<TRadioGroup>(this, this, "RadioGroup3");
  RadioGroup3->SetBounds(316, 216, 150, 60);
  RadioGroup3->Items().Add("Baixadas");
  RadioGroup3->Items().Add("Não Baixadas");
  RadioGroup3->SetItemIndex(-1);
  RadioGroup3->SetEnabled(false);

  // Gets no SQL here. Each report run copies one of the three templates into it.
  Q_Solicitacao.SetName("Q_Solicitacao");
  Q_Solicitacao.SetDatabaseName(kDatabaseName);
  // Attended requests are those with both a process year and a process number; the template below
  // keeps those where both are null.
  Template(Q_Atendidas, "Q_Atendidas", {},
           {"   AND SOLICITACAO_COMPRA.ANO_PROCESSO is not null", "   AND SOLICITACAO_COMPRA.NUMERO_PROCESSO is not null"},
           true);
  Template(Q_Nao_Atendidas, "Q_Nao_Atendidas", {},
           {"   AND SOLICITACAO_COMPRA.ANO_PROCESSO is null", "   AND SOLICITACAO_COMPRA.NUMERO_PROCESSO is null"}, true);
  // The head line is an SQL comment placed before SELECT, so the statement runs unchanged. Its
  // DECODE filters differ from kProcessCodes: a 0 here also matches rows whose code is 0, while in
  // the process templates a 0 matches only non-zero codes. BAIXADA 'S' keeps rows with a
  // settlement date and 'N' keeps rows without one.
  Template(Q_Virtual, "Q_Virtual", {"--virtual"},
           {"   AND SOLICITACAO_COMPRA.CODIGO_FUNCIONARIO = "
            "DECODE(:CODIGO_FUNCIONARIO, 0, SOLICITACAO_COMPRA.CODIGO_FUNCIONARIO, :CODIGO_FUNCIONARIO)",
            "   AND SOLICITACAO_COMPRA.CODIGO_MATERIAL = "
            "DECODE(:CODIGO_MATERIAL, 0, SOLICITACAO_COMPRA.CODIGO_MATERIAL, :CODIGO_MATERIAL)",
            "   AND SOLICITACAO_COMPRA.CODIGO_EMPRESA = "
            "DECODE(:codigo_empresa, 0, SOLICITACAO_COMPRA.CODIGO_EMPRESA, :codigo_empresa)",
            "   AND ((:BAIXADA = 'S' AND (DATA_BAIXA IS NOT NULL)) OR (:BAIXADA = 'N' AND (DATA_BAIXA IS NULL)))"},
           false);

  using Self = TF_Rel_Solicitacao_Material_Compra;
  OnActivate = Bind(this, &Self::FormActivate);
  RadioGroup1->OnClick = Bind(this, &Self::RadioGroup1Click);
  b_solicitante->OnClick = Bind(this, &Self::b_solicitanteClick);
  b_material->OnClick = Bind(this, &Self::b_materialClick);
  b_familia->OnClick = Bind(this, &Self::b_familiaClick);
  b_grupo->OnClick = Bind(this, &Self::b_grupoClick);
  b_almoxarifado->OnClick = Bind(this, &Self::b_almoxarifadoClick);
  b_empresa->OnClick = Bind(this, &Self::b_empresaClick);
  // Leaving a code field validates it and fills its name label. The search helpers fire the same
  // handler after filling a field.
  Edit1->OnExit = Bind(this, &Self::Edit1Exit);
  Edit2->OnExit = Bind(this, &Self::Edit2Exit);
  Edit3->OnExit = Bind(this, &Self::Edit3Exit);
  Edit4->OnExit = Bind(this, &Self::Edit4Exit);
  Edit5->OnExit = Bind(this, &Self::Edit5Exit);
  Edit6->OnExit = Bind(this, &Self::Edit6Exit);
  Edit1->OnKeyDown = Bind(this, &Self::Edit1KeyDown);
  Edit2->OnKeyDown = Bind(this, &Self::Edit2KeyDown);
  Edit3->OnKeyDown = Bind(this, &Self::Edit3KeyDown);
  Edit4->OnKeyDown = Bind(this, &Self::Edit4KeyDown);
  Edit5->OnKeyDown = Bind(this, &Self::Edit5KeyDown);
  Edit6->OnKeyDown = Bind(this, &Self::Edit6KeyDown);
  // A change to the family text re-checks a chosen group against the new family.
  Edit5->OnChange = Bind(this, &Self::Edit5Change);
}

// The base handler runs first. Then the dates are checked, the code fields are read, a template is
// chosen and bound, the query is opened and the report is built. Any refusal returns before the
// query is touched.
void TF_Rel_Solicitacao_Material_Compra::B_VisualizaClick(TObject* Sender) {
  TF_Print_Form::B_VisualizaClick(Sender);
  auto empty = [](const TcxDateEdit* edit) { return edit->EditValue().IsNull() || edit->Text() == kEmptyDateMask; };
  if (empty(DateEdit1) || empty(DateEdit2)) {
    ShowError("Data(s) Inválidas !");
    DateEdit1->SetFocus();
    return;
  }
  // Equal dates pass and give a one-day period, since the statement truncates each request's date;
  // only an end date before the start date is refused.
  if (DateEdit2->Date() < DateEdit1->Date()) {
    ShowError("Data Inicial não pode ser maior que Data Final !");
    DateEdit1->SetFocus();
    return;
  }

  // A field the window disabled (the group while the family is 0) filters
  // nothing; a number no code can be is refused with the field's message.
  struct Filter {
    TNumEdit* edit;
    const char* refusal;
    int64_t code = 0;
  };
  // Fields are read in this order and the first refusal stops the run. So with both the requester
  // and the group invalid, only the requester's message appears.
  Filter filters[] = {{Edit1, kRequesterRefusal}, {Edit2, kMaterialRefusal}, {Edit3, kCompanyRefusal},
                      {Edit4, kWarehouseRefusal}, {Edit5, kFamilyRefusal},   {Edit6, kGroupRefusal}};
  for (Filter& f : filters) {
    // A disabled field keeps code 0, which means no filter. For example, the group while the
    // family is 0 leaves grupo at 0, so every group matches.
    if (f.edit->Enabled() && !WholeValueOrRefuse(f.edit, f.refusal, f.code)) return;
  }
  const int64_t funcionario = filters[0].code, material = filters[1].code, empresa = filters[2].code,
                almoxarifado = filters[3].code, familia = filters[4].code, grupo = filters[5].code;

  // With the situation listing chosen, RadioGroup2 sits at -1, so the attended and not-attended
  // choice is read only for the process listing.
  const bool situacao = RadioGroup1->ItemIndex() == 1;
  TQuery& source = situacao ? Q_Virtual : (RadioGroup2->ItemIndex() == 1 ? Q_Nao_Atendidas : Q_Atendidas);
  // Closed before the SQL is replaced, so the next Open runs the new text and not the one left
  // from the previous run.
  Q_Solicitacao.Close();
  // Copies the lines, so the template itself never receives this run's parameters.
  Q_Solicitacao.SQL() = source.SQL().Lines();

  Q_Solicitacao.ParamByName("data_inicial").SetAsDateTime(DateEdit1->Date());
  Q_Solicitacao.ParamByName("data_final").SetAsDateTime(DateEdit2->Date());
  // The two template kinds name their requester and material parameters differently (:funcionario
  // as against :CODIGO_FUNCIONARIO). Each branch binds the names its own text uses, plus the
  // shared date, warehouse, family and group parameters from kSelect.
  if (!situacao) {
    Q_Solicitacao.ParamByName("funcionario").SetAsInteger(funcionario);
    Q_Solicitacao.ParamByName("material").SetAsInteger(material);
    Q_Solicitacao.ParamByName("codigo_empresa").SetAsInteger(empresa);
    Q_Solicitacao.ParamByName("almoxarifado").SetAsInteger(almoxarifado);
    // A negative family or group is raised to 0, which the DECODE treats as all. For example, -5
    // becomes 0 and every family matches. This happens only in the process branch.
    Q_Solicitacao.ParamByName("codigo_familia").SetAsInteger(std::max<int64_t>(familia, 0));
    Q_Solicitacao.ParamByName("codigo_grupo").SetAsInteger(std::max<int64_t>(grupo, 0));
  } else {
    Q_Solicitacao.ParamByName("codigo_funcionario").SetAsInteger(funcionario);
    Q_Solicitacao.ParamByName("codigo_material").SetAsInteger(material);
    Q_Solicitacao.ParamByName("codigo_empresa").SetAsInteger(empresa);
    Q_Solicitacao.ParamByName("almoxarifado").SetAsInteger(almoxarifado);
    Q_Solicitacao.ParamByName("codigo_familia").SetAsInteger(familia);
    Q_Solicitacao.ParamByName("codigo_grupo").SetAsInteger(grupo);
    // Index 0 ("Baixadas") binds 'S'; any other index, 1 included, binds 'N'.
    Q_Solicitacao.ParamByName("baixada").SetAsString(RadioGroup3->ItemIndex() == 0 ? "S" : "N");
  }
  Q_Solicitacao.Open();
  // An empty listing lays out no page, and the report then neither previews
  // nor prints.
  auto report = std::make_unique<TF_Relatorio_Solicitacao_Material_Compra>(&Q_Solicitacao);
  // Only the preview button previews; any other sender, in practice the print button rebound in
  // the constructor, prints.
  if (Sender == B_Visualiza) {
    report->Preview();
  } else {
    report->Print();
  }
}

// The group name depends on the family as well as the group code, so it is looked up again each
// time the window activates with both set above 0.
void TF_Rel_Solicitacao_Material_Compra::FormActivate(TObject*) {
  if (Edit5->Value() > 0 && Edit6->Value() > 0) RefreshGroupName();
}

// Keeps exactly one of RadioGroup2 and RadioGroup3 enabled with item 0 chosen, and clears the
// other to -1.
void TF_Rel_Solicitacao_Material_Compra::RadioGroup1Click(TObject*) {
  const bool situacao = RadioGroup1->ItemIndex() == 1;
  RadioGroup2->SetItemIndex(situacao ? -1 : 0);
  RadioGroup2->SetEnabled(!situacao);
  RadioGroup3->SetEnabled(situacao);
  RadioGroup3->SetItemIndex(situacao ? 0 : -1);
}

// Builds a three-line name search in which the typed word is bound as :WordSearch. ResultField 2
// returns the second column, which both callers make the code. A null result means the search was
// cancelled, and the field is left as it was. Otherwise the code is written and the field's exit
// handler runs, as if the user had typed it and left.
void TF_Rel_Solicitacao_Material_Compra::SearchWord(TNumEdit* field, const std::string& select,
                                                      const std::string& table) {
  F_PesquisaGlobal->Query->Close();
  F_PesquisaGlobal->Query->SQL() = {select, "  from " + table, "Where nome like :WordSearch"};
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const Variant result = F_PesquisaGlobal->Open();
  if (result.IsNull()) return;
  field->SetText(VarToStr(result));
  if (field->OnExit) field->OnExit(field);
}

// The field takes the focus first, then the list search runs. Its result is taken as the code and
// written to the field, and the field's exit handler runs, as in SearchWord.
void TF_Rel_Solicitacao_Material_Compra::SearchList(TNumEdit* field, const std::string& sql) {
  field->SetFocus();
  const Variant result = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (result.IsNull()) return;
  field->SetText(VarToStr(result));
  if (field->OnExit) field->OnExit(field);
}

void TF_Rel_Solicitacao_Material_Compra::b_solicitanteClick(TObject*) {
  SearchWord(Edit1, "select nome \"Funcionário\", codigo_funcionario \"Código\"", "Keldo_RH.Funcionario");
}

void TF_Rel_Solicitacao_Material_Compra::b_materialClick(TObject*) {
  SearchWord(Edit2, "select nome \"Material\", codigo_material \"Código\"", "Keldo_MAT.Material");
}

void TF_Rel_Solicitacao_Material_Compra::b_empresaClick(TObject*) {
  SearchList(Edit3,
             "select codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from keldo_fis.empresa"
             " where keldo.permissao_empresa(empresa.codigo_empresa) = 1");
}

void TF_Rel_Solicitacao_Material_Compra::b_familiaClick(TObject*) {
  SearchList(Edit5, "select codigo_familia \"Código\", nome \"Nome\" from KELDO_MAT.FAMILIA order by nome");
}

// The family code is read first, so an invalid family refuses the search. The integer is written
// into the statement text, and a family of 0 lists the groups of every family. For example, family
// 7 gives "decode(7, 0, codigo_familia, 7)", which keeps only family 7's groups.
void TF_Rel_Solicitacao_Material_Compra::b_grupoClick(TObject*) {
  Edit6->SetFocus();
  int64_t family_code = 0;
  if (!WholeValueOrRefuse(Edit5, kFamilyRefusal, family_code)) return;
  const std::string family = IntToStr(family_code);
  const Variant result = F_PesquisaGlobal2->Open(
      "select distinct codigo_grupo \"Código\", nome \"Nome\" from KELDO_MAT.Grupo"
      " where codigo_familia = decode(" + family + ", 0, codigo_familia, " + family + ") order by nome",
      1, 2, 1, pgWordSearch);
  if (result.IsNull()) return;
  // The chosen code is set as a number and validated by calling Edit6Exit directly.
  Edit6->SetValue(result.AsFloat());
  Edit6Exit(Edit6);
}

// The search can return several chosen rows; only the first string of the list is used. A null or
// empty list is treated as a cancel.
void TF_Rel_Solicitacao_Material_Compra::b_almoxarifadoClick(TObject*) {
  Edit4->SetFocus();
  F_PesquisaGlobal5Report->parametrosPesquisa.Sql =
      "select codigo_almoxarifado \"Código\", nome \"Almoxarifado\", ativo from KELDO_MAT.ALMOXARIFADO order by nome";
  std::unique_ptr<TStringList> chosen = F_PesquisaGlobal5Report->Open();
  if (!chosen || chosen->Count() == 0) return;
  Edit4->SetText((*chosen)[0]);
  Edit4Exit(Edit4);
}

// An empty field shows the "all" text with no lookup. Otherwise the code's name is looked up by
// key. An unreadable number or a code with no row leaves the label empty, which triggers the
// message.
void TF_Rel_Solicitacao_Material_Compra::CheckCode(TNumEdit* field, TLabel* label, const std::string& table,
                                                   const std::string& column, const std::string& key,
                                                   const std::string& refusal) {
  if (field->Text().empty()) {
    label->SetCaption("<TODOS>");
    return;
  }
  int64_t code = 0;
  label->SetCaption(WholeValue(field, code) ? VarToStr(LookupValue(table, column, key, "", Variant(code))) : "");
  if (!label->Caption().empty()) return;
  ShowError(refusal);
  // Only a warning: the focus goes back, the exit itself is not refused.
  FocusBack(field);
}

void TF_Rel_Solicitacao_Material_Compra::Edit1Exit(TObject*) {
  CheckCode(Edit1, Label5, "KELDO_RH.Funcionario", "nome", "codigo_funcionario", kRequesterRefusal);
}

void TF_Rel_Solicitacao_Material_Compra::Edit2Exit(TObject*) {
  CheckCode(Edit2, Label6, "KELDO_MAT.Material", "nome", "codigo_material", kMaterialRefusal);
}

void TF_Rel_Solicitacao_Material_Compra::Edit3Exit(TObject*) {
  CheckCode(Edit3, Label8, "KELDO_FIS.Empresa", "Razao_Social", "codigo_empresa", kCompanyRefusal);
}

void TF_Rel_Solicitacao_Material_Compra::Edit4Exit(TObject*) {
  CheckCode(Edit4, Label10, "KELDO_MAT.ALMOXARIFADO", "Nome", "Codigo_almoxarifado", kWarehouseRefusal);
}

// Only families 1 to 99 are accepted; a value such as 5.7 is truncated to 5 before the lookup. A
// family enables the group row and moves the focus there. A family of 0 disables that row and
// moves the focus on to the warehouse. Anything else is refused.
void TF_Rel_Solicitacao_Material_Compra::Edit5Exit(TObject*) {
  const double family = Edit5->Value();
  if (family > 0 && family < 100) {
    const int64_t code = static_cast<int64_t>(std::trunc(family));
    Label13->SetCaption(VarToStr(LookupValue("KELDO_MAT.FAMILIA", "Nome", "codigo_familia", "", Variant(code))));
    Edit6->SetEnabled(true);
    b_grupo->SetEnabled(true);
    Label14->SetEnabled(true);
    FocusBack(Edit6);
  } else if (family == 0) {
    Label13->SetCaption("<TODAS>");
    Edit6->SetEnabled(false);
    b_grupo->SetEnabled(false);
    Label14->SetEnabled(false);
    FocusBack(Edit4);
  } else {
    ShowError(kFamilyRefusal);
    FocusBack(Edit5);
  }
}

// The group is looked up within the chosen family: family 3 with group 12 searches code 12 under
// "codigo_familia = 3". An unreadable family or group clears the label instead.
void TF_Rel_Solicitacao_Material_Compra::RefreshGroupName() {
  int64_t family = 0, group = 0;
  if (!WholeValue(Edit5, family) || !WholeValue(Edit6, group)) {
    Label14->SetCaption("");
    return;
  }
  const std::string family_condition = "codigo_familia = " + IntToStr(family);
  Label14->SetCaption(VarToStr(LookupValue("KELDO_MAT.GRUPO", "Nome", "codigo_grupo", family_condition, Variant(group))));
}

// Same range as the family: 1 to 99 gets a name lookup, 0 means all groups, and any other value is
// refused.
void TF_Rel_Solicitacao_Material_Compra::Edit6Exit(TObject*) {
  const double group = Edit6->Value();
  if (group > 0 && group < 100) {
    RefreshGroupName();
  } else if (group == 0) {
    Label14->SetCaption("<TODOS>");
  } else {
    ShowError(kGroupRefusal);
    FocusBack(Edit6);
  }
}

// Only a group already chosen (above 0) is re-checked when the family text changes.
void TF_Rel_Solicitacao_Material_Compra::Edit5Change(TObject*) {
  if (Edit6->Value() > 0) Edit6Exit(Edit6);
}

// F3 in a code field clicks its search button.
void TF_Rel_Solicitacao_Material_Compra::Edit1KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_solicitante, Key); }
void TF_Rel_Solicitacao_Material_Compra::Edit2KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_material, Key); }
void TF_Rel_Solicitacao_Material_Compra::Edit3KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_empresa, Key); }
void TF_Rel_Solicitacao_Material_Compra::Edit4KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_almoxarifado, Key); }
void TF_Rel_Solicitacao_Material_Compra::Edit5KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_familia, Key); }
void TF_Rel_Solicitacao_Material_Compra::Edit6KeyDown(TObject*, Word& Key, TShiftState) { ClickOnF3(b_grupo, Key); }

}  // namespace keldo
