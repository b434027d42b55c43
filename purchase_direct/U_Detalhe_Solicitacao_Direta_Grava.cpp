// Saving and leaving a direct request. The save replaces the stored row of
// the request's year and number with one delete and one insert inside one
// transaction of the shared connection; the window's list row is posted
// only after the commit, so a failed write leaves both as they were.
#include <memory>
#include <optional>

#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/GuardedWrite.h"
#include "framework/LeaveEditor.h"
#include "framework/RowBeforeSave.h"
#include "framework/StoredRow.h"
#include "framework/U_Datamodule_Library.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "purchase_direct/U_Detalhe_Solicitacao_Direta.h"
#include "purchase_direct/U_Solicitacao_Compra_Direta.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestTable.h"

namespace keldo {

namespace {

// Null for a code of 0 or less: the column then holds no reference.
Variant PositiveOrNull(const Variant& value) { return VariantOrZero(value) > 0 ? value : Variant(); }

// What the dialog's save says for each refusal; a rule says its own words.
const TOutcomeWords kSaveWords = {{TWriteOutcome::ChangedElsewhere, {kRowChangedElsewhere}},
                                  {TWriteOutcome::DeletedElsewhere, {kRowDeletedElsewhere}}};

}  // namespace

bool TF_Detalhe_Solicitacao_Direta::Save() {
  // The checks below read the row: a control still holding the user's
  // change (the type just picked, a text being typed) hands it over first,
  // so that a direct application is not saved as a stock request.
  for (int i = 0; i < ComponentCount(); ++i) {
    if (auto* bound = dynamic_cast<TFieldBinding*>(Components(i))) bound->DataLink().UpdateRecord();
  }
  // A save that does not happen decides nothing: the codes its rules put on
  // the row (the stock account, the stockroom's cost object, a cleared cost
  // object) go again, what the user typed stays, and each code shows its
  // own description.
  const TRowBeforeSave before = TakeRowBeforeSave(List(), this);
  auto put_back = [&] {
    PutRowBack(List(), before);
    if (RowBeingChanged()) ShowBudgetNames();
    // A refused check keeps the focus in its field; a write that failed
    // gives it back where the user was, caret and all.
    if (writing_) PutFocusBack(before);
  };
  writing_ = false;
  bool saved = false;
  try {
    saved = SaveSteps();
  } catch (...) {
    put_back();
    throw;
  }
  if (!saved) put_back();
  return saved;
}

bool TF_Detalhe_Solicitacao_Direta::SaveSteps() {
  if (!SaveChecks()) return false;

  // 7. One guarded write holds the file from the look at the stored
  // request to the commit: no other program writes between them. A request
  // stored before is replaced only as this window left it, and never over
  // an approval; a new one is stored by this save.
  writing_ = true;
  stored_ = TStoredRow();
  TGuardedWrite save;
  if (Window().situacao != "N") {
    TGuardedRow request;
    request.table = &kRequestTable;
    request.key = kRequestTable.KeyOf(List());
    request.as_written = Window().RowsWritten.Find(kRequestTable.name, request.key);
    request.rule = [this](const TStoredRow& now) {
      return StoredApprovalOf(now).ApprovedSince(Row("APROVADO").AsString()) ? std::string(kApprovedElsewhere)
                                                                             : std::string();
    };
    save.rows.push_back(std::move(request));
  }
  save.write = [this](const std::vector<TStoredRow>& now) {
    if (!now.empty()) stored_ = now.front();
    KeepStoredApproval();
    WriteRequest();
  };
  save.kept_table = &kRequestTable;
  save.kept_key = [this] { return kRequestTable.KeyOf(List()); };
  TWriteResult result = GuardedWrite(DataModule_Library->Database1, save);
  if (result.outcome == TWriteOutcome::Locked) RaiseLocked(result);
  if (result.outcome != TWriteOutcome::Written) return GiveUpStoredRequest(result);

  // 8. The list's row holds the request as stored (what the save bound and
  // the database completed), and the window's next write compares with it.
  changed_elsewhere_ = false;
  if (RowBeingChanged()) List().Post();
  Window().ShowStoredRequest(result.written);
  SetModalResult(mrOk);
  return true;
}

void TF_Detalhe_Solicitacao_Direta::KeepStoredApproval() {
  // The guarded write refused what another program did (a deletion, an
  // approval, a process, an order, a write-off, a refusal, an edit); the
  // stored state stays, as the user window's save keeps it: a request
  // another program refused stays refused.
  const TStoredApproval stored = StoredApprovalOf(stored_);
  if (stored.found && stored.aprovado != Row("APROVADO").AsString()) {
    Row("APROVADO").SetValue(stored.aprovado.empty() ? Variant() : Variant(stored.aprovado));
  }
}

bool TF_Detalhe_Solicitacao_Direta::GiveUpStoredRequest(const TWriteResult& refused) {
  TellOutcome(kSaveWords, refused);
  if (refused.outcome == TWriteOutcome::ChangedElsewhere) {
    // What was typed stays in sight; saving it again is refused as long as
    // the request is stored as the other program left it.
    changed_elsewhere_ = true;
    return false;
  }
  // Deleted, or refused by a rule on the request as stored now (approved
  // meanwhile): the list shows what the refusal found.
  ShowRequestAsStored(refused.outcome == TWriteOutcome::DeletedElsewhere ? nullptr : refused.Refused());
  SetModalResult(mrOk);
  return true;
}

void TF_Detalhe_Solicitacao_Direta::ShowRequestAsStored(const TStoredRow* stored) {
  List().Cancel();
  if (stored && stored->found) {
    Window().ShowStoredRequest(*stored);
    return;
  }
  // The list holds the stored requests only.
  Window().StoredRequestsChanged(Row("CODIGO_MATERIAL").Value());
  List().Delete();
}

void TF_Detalhe_Solicitacao_Direta::WriteRequest() {
  const bool direct = VariantOrZero(Row("TIPO").Value()) == 2;
  TQuery& remove = Window().Q_Verifica_Solicitacao;
  remove.ParamByName("numero_solicitacao").SetValue(Row("NUMERO_SOLICITACAO").Value());
  remove.ParamByName("ano_solicitacao").SetValue(Row("ANO_SOLICITACAO").Value());
  auto insert = NewLibraryQuery({
      " insert into /*PRG# 1599*/ KELDO_MAT.SOLICITACAO_COMPRA ",
      "(ANO_SOLICITACAO, NUMERO_SOLICITACAO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, CODIGO_MATERIAL,",
      "CODIGO_OBJETO_CUSTO_ORCAMENTO, APROVADO, DATA, QUANTIDADE, PREVISAO_ENTREGA, OBSERVACAO,",
      "CODIGO_FUNCIONARIO, CODIGO_UNIDADE_MEDIDA, CODIGO_EMPRESA, USO_INTERNO, MARCA, TIPO, FORMA,",
      "PRIORIDADE, CODIGO_ALMOXARIFADO",
      IifVariant(Variant(direct), Variant(", SEQUENCIAL_ORDEM_SERVICO"), Variant("")).AsString(),
      ") ",
      "values (:ANO_SOLICITACAO, :NUMERO_SOLICITACAO, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_MATERIAL,",
      ":CODIGO_OBJETO_CUSTO_ORCAMENTO, :APROVADO, :DATA, :QUANTIDADE, :PREVISAO_ENTREGA, :OBSERVACAO,",
      ":CODIGO_FUNCIONARIO, :CODIGO_UNIDADE_MEDIDA, :CODIGO_EMPRESA, :USO_INTERNO, :MARCA, :TIPO, :FORMA,",
      ":PRIORIDADE, :CODIGO_ALMOXARIFADO",
      IifVariant(Variant(direct), Variant(", :SEQUENCIAL_ORDEM_SERVICO"), Variant("")).AsString(),
      ") ",
  });
  auto param = [&insert](const char* name, const Variant& value) { insert->ParamByName(name).SetValue(value); };
  for (const char* name : {"ANO_SOLICITACAO", "NUMERO_SOLICITACAO", "CODIGO_MATERIAL", "CODIGO_OBJETO_CUSTO_ORCAMENTO",
                           "APROVADO", "DATA", "QUANTIDADE", "OBSERVACAO", "CODIGO_FUNCIONARIO",
                           "CODIGO_UNIDADE_MEDIDA", "CODIGO_EMPRESA", "USO_INTERNO", "MARCA", "TIPO",
                           "CODIGO_ALMOXARIFADO"}) {
    param(name, Row(name).Value());
  }
  param("CODIGO_EMPENHO", PositiveOrNull(Row("CODIGO_EMPENHO").Value()));
  param("CODIGO_OBJETO_CUSTO", PositiveOrNull(Row("CODIGO_OBJETO_CUSTO_ORCAMENTO").Value()));
  // An empty delivery-date editor stores no date.
  TDateTime delivery;
  param("PREVISAO_ENTREGA",
        TryStrToDate(Trim(AdrockDBDateTimeEdit2->Text()), delivery) ? Variant(delivery) : Variant());
  param("FORMA", Variant(int64_t{1}));
  param("PRIORIDADE", Variant(int64_t{cb_Prioridade->Checked() ? 1 : 0}));
  if (direct) param("SEQUENCIAL_ORDEM_SERVICO", Row("SEQUENCIAL_ORDEM_SERVICO").Value());

  remove.ExecSQL();
  insert->ExecSQL();
  // The columns this window does not write (the process, the order, the
  // write-off, the approver) stay as stored.
  TStringList kept_columns;
  TColumnValues kept;
  for (const auto& [name, value] : stored_.columns) {
    if (SameText(name, "SEQUENCIAL_ORDEM_SERVICO") || insert->Params().FindParam(name)) continue;
    kept_columns.Add((kept.empty() ? "SET " : ", ") + name + " = :" + name);
    kept.emplace_back(name, value);
  }
  if (!kept.empty()) {
    auto keep = NewLibraryQuery({"UPDATE /*PRG# 1599*/ KELDO_MAT.SOLICITACAO_COMPRA"});
    for (int i = 0; i < kept_columns.Count(); ++i) keep->SQL().Add(kept_columns[i]);
    keep->SQL().Add("WHERE ANO_SOLICITACAO = :OLD_ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :OLD_NUMERO_SOLICITACAO");
    for (const auto& [name, value] : kept) keep->ParamByName(name).SetValue(value);
    keep->ParamByName("OLD_ANO_SOLICITACAO").SetValue(Row("ANO_SOLICITACAO").Value());
    keep->ParamByName("OLD_NUMERO_SOLICITACAO").SetValue(Row("NUMERO_SOLICITACAO").Value());
    keep->ExecSQL();
  }
  if (utiliza_baixa_ == 1) {
    auto update = NewLibraryQuery({"UPDATE /*PRG# 1599*/ KELDO_MAT.SOLICITACAO_COMPRA SET CODIGO_ALMOXARIFADO = "
                                   ":CODIGO_ALMOXARIFADO",
                                   "WHERE ANO_SOLICITACAO = :ANO_SOLICITACAO AND NUMERO_SOLICITACAO = :NUMERO_SOLICITACAO"});
    for (const char* name : {"CODIGO_ALMOXARIFADO", "ANO_SOLICITACAO", "NUMERO_SOLICITACAO"}) {
      update->ParamByName(name).SetValue(Row(name).Value());
    }
    update->ExecSQL();
  }
}

void TF_Detalhe_Solicitacao_Direta::b_gravaClick(TObject*) { Save(); }

bool TF_Detalhe_Solicitacao_Direta::Leave() {
  if (RowBeingChanged()) {
    // The row in edit is a change already: the question is asked whatever
    // the fields hold.
    const TLeaving answer = AskLeavingEditor(nullptr, [] { return true; });
    if (answer == TLeaving::Save) {
      if (!Save()) return false;
    } else if (answer == TLeaving::Drop) {
      if (changed_elsewhere_) {
        changed_elsewhere_ = false;
        const TStoredRow stored =
            PeekStoredRow(DataModule_Library->Database1, kRequestTable.name, kRequestTable.KeyOf(List()));
        ShowRequestAsStored(&stored);
      } else {
        List().Cancel();
        if (Window().situacao == "N") List().Delete();
      }
    } else {
      return false;  // Cancel: the dialog stays open.
    }
  }
  SetModalResult(mrOk);
  Window().ListButtonsFollowRows();
  return true;
}

void TF_Detalhe_Solicitacao_Direta::B_SairClick(TObject*) { Leave(); }

void TF_Detalhe_Solicitacao_Direta::FormCloseQuery(TObject*, bool& CanClose) {
  // "&Grava" and "&Sair" leave the row posted or cancelled; any other way
  // out (the close box, Alt+F4) still has it in edit and asks the same.
  // A refused or failed save keeps the dialog open: the modal loop handles
  // what it raises.
  if (RowBeingChanged()) CanClose = Leave();
}

}  // namespace keldo
