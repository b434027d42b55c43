// The request editor's figures of the material (stock, consumption, pending
// requests and orders, last price), its pending-requests button, its
// attachments and its pre-filled creation entry.
//
// Attachments are written at once, outside the request's own save: adding
// one to a request being entered saves the request first, so that the
// attachment always has a stored request. A viewed attachment is written
// into a folder of this editor's own under the temporary folder, under the
// file-name part of its stored name only, and opened with the desktop's
// program, never run; without such a program the user is told where the
// file lies.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "framework/ControlHelpers.h"
#include "framework/LibraryQueries.h"
#include "framework/NumberCodes.h"
#include "framework/GuardedWrite.h"
#include "framework/StoredRow.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_rules/RequestEditorRules.h"
#include "purchase_rules/RequestFieldRules.h"
#include "purchase_rules/RequestTable.h"
#include "purchase_user/U_Detalhe_Solicitacao_Compra_Usuario.h"
#include "purchase_user/U_SolicitacoesPendentes.h"
#include "purchase_user/U_Solicitacao_Compra_Usuario.h"

namespace keldo {

namespace {

// The file-name part of a stored name, whichever separator it was written
// with; never empty, never a name that climbs out of its folder.
std::string SafeFileName(const std::string& stored, const std::string& fallback) {
  std::string name = stored;
  const size_t cut = name.find_last_of("/\\");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  name = Trim(name);
  if (name.empty() || name == "." || name == "..") return fallback;
  return name;
}

}  // namespace

void TF_Detalhe_Solicitacao_Compra_Usuario::ShowStockFigures(double codigo_material) {
  TLabel* figures[] = {stEstoqueInicial,       stEstoqueMinimo,   stEstoqueMaximo,
                       stConsumoAtual,         stConsumoAnterior, stConsumoTrimestral,
                       stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
  // The figures the direct dialog and the summary show, by the one routine.
  const TRequestFigures read = ReadRequestFigures(
      codigo_material, VariantOrZero(Row("codigo_almoxarifado").Value()), VariantOrZero(Row("codigo_empresa").Value()),
      Row("data").AsDateTime(), VariantOrZero(Row("ano_solicitacao").Value()),
      VariantOrZero(Row("numero_solicitacao").Value()));
  for (size_t i = 0; i < std::size(figures); ++i) figures[i]->SetCaption(FigureText(read.values[i]));
  B_SolicitacoesPendentes->SetVisible(!IsZeroFigure(stSolicitacoesPendentes->Caption()));
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_SolicitacoesPendentesClick(TObject*) {
  F_SolicitacoesPendentes = new TF_SolicitacoesPendentes(this);
  std::unique_ptr<TF_SolicitacoesPendentes> window(F_SolicitacoesPendentes);
  auto release = [&] {
    window.reset();
    F_SolicitacoesPendentes = nullptr;
  };
  try {
    window->atualiza_Grid(VariantOrZero(Row("codigo_material").Value()), VariantOrZero(Row("codigo_empresa").Value()),
                          VariantOrZero(Row("codigo_almoxarifado").Value()), Row("data").AsDateTime(),
                          VariantOrZero(Row("ano_solicitacao").Value()),
                          VariantOrZero(Row("numero_solicitacao").Value()));
    window->ShowModal();
  } catch (...) {
    release();
    throw;
  }
  release();
}

// --- Attachments ----------------------------------------------------------

void TF_Detalhe_Solicitacao_Compra_Usuario::PostPendingAttachment() {
  if (Q_Anexos.State() == dsInsert && Q_Anexos.FieldByName("id_solicitacao_compra_anexos").IsNull()) {
    Q_Anexos.Cancel();
  } else if (Q_Anexos.State() == dsEdit) {
    // A file left open for its description but not changed writes nothing,
    // so no refusal tells a user who changed nothing that it was not saved.
    Q_Anexos.CheckBrowseMode();
  } else if (Q_Anexos.State() == dsInsert) {
    Q_Anexos.Post();
  }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::WriteRefused() {
  // Another program's change refused the save: a description typed beside
  // it would go beside a request the user did not see as it is now.
  cxGrid5DBTableView1->Controller().EditingController().HideEdit(false);
  if (Q_Anexos.State() == dsEdit || Q_Anexos.State() == dsInsert) Q_Anexos.Cancel();
  Q_Anexos.CancelUpdates();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::ReopenAttachments() {
  PostPendingAttachment();
  Q_Anexos.Close();
  Q_Anexos.ParamByName("ano_solicitacao").SetValue(Row("ano_solicitacao").Value());
  Q_Anexos.ParamByName("numero_solicitacao").SetValue(Row("numero_solicitacao").Value());
  Q_Anexos.Open();
}

namespace {

// Each refusal says what was not done: a file removed, or written; an
// approval in the approval's words.
const TOutcomeWords kFileWrittenWords = {
    {TWriteOutcome::ChangedElsewhere, {"Registro alterado por outro usuário! As alterações do arquivo não foram gravadas."}},
    {TWriteOutcome::DeletedElsewhere, {"Registro excluído por outro usuário! As alterações do arquivo não foram gravadas."}},
    {TWriteOutcome::RefusedByRule, {"Solicitação aprovada por outro usuário! As alterações do arquivo não foram gravadas."}}};
const TOutcomeWords kFileRemovedWords = {
    {TWriteOutcome::ChangedElsewhere, {kRowChangedNotDeleted}},
    {TWriteOutcome::DeletedElsewhere, {kRowDeletedAlready}},
    {TWriteOutcome::RefusedByRule, {"Solicitação aprovada por outro usuário! O registro não foi excluído."}}};
// A file refused after the same click saved the request (Adiciona on a
// changed request): the request stays saved, and the words say both.
const TOutcomeWords kFileAddedAfterSaveWords = {
    {TWriteOutcome::ChangedElsewhere,
     {"A solicitação foi gravada. Registro alterado por outro usuário! O arquivo não foi gravado."}},
    {TWriteOutcome::DeletedElsewhere,
     {"A solicitação foi gravada. Registro excluído por outro usuário! O arquivo não foi gravado."}},
    {TWriteOutcome::RefusedByRule,
     {"A solicitação foi gravada. Solicitação aprovada por outro usuário! O arquivo não foi gravado."}}};
// A description left pending when the editor closes on a request it saved:
// the refusal is the file's alone, and the request stays saved.
const TOutcomeWords kFileAfterSaveWords = {
    {TWriteOutcome::ChangedElsewhere,
     {"A solicitação foi gravada. Registro alterado por outro usuário! A descrição do arquivo não foi gravada."}},
    {TWriteOutcome::DeletedElsewhere,
     {"A solicitação foi gravada. Registro excluído por outro usuário! A descrição do arquivo não foi gravada."}},
    {TWriteOutcome::RefusedByRule,
     {"A solicitação foi gravada. Solicitação aprovada por outro usuário! A descrição do arquivo não foi gravada."}}};

}  // namespace

void TF_Detalhe_Solicitacao_Compra_Usuario::GiveUpAttachmentChange(const TWriteResult& result,
                                                                   TAttachmentWrite kind) {
  // The list is read again as stored once this change is over, and the
  // user learns that nothing was written.
  Q_Anexos.CancelUpdates();
  TWeak<TF_Detalhe_Solicitacao_Compra_Usuario> editor(this);
  Application().PostMessage([editor] {
    if (editor && editor->Showing()) editor->ReopenAttachments();
  });
  TellOutcome(kind == TAttachmentWrite::Removal          ? kFileRemovedWords
              : kind == TAttachmentWrite::AddedAfterSave ? kFileAddedAfterSaveWords
              : closing_after_save_                      ? kFileAfterSaveWords
                                                         : kFileWrittenWords,
              result);
  Abort();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::WriteBesideRequest(const std::function<void()>& write,
                                                               TAttachmentWrite kind,
                                                               std::optional<TGuardedRow> file) {
  TGuardedWrite beside;
  // Nothing is written beside a request that another program changed,
  // approved or deleted since the editor read it, nor over a file's row it
  // changed.
  if (std::optional<TGuardedRow> request = SaveGuard()) beside.rows.push_back(std::move(*request));
  if (file) beside.rows.push_back(std::move(*file));
  beside.write = [&](const std::vector<TStoredRow>&) { write(); };
  TWriteResult result;
  try {
    result = GuardedWrite(*Q_Anexos.Database(), beside);
  } catch (...) {
    // A change the database refused is given up, not left in the cache for
    // the next post to write: the list shows what is stored (a refused
    // delete brings its row back), and the error says why.
    Q_Anexos.CancelUpdates();
    throw;
  }
  if (result.outcome == TWriteOutcome::Written) return;
  if (result.outcome == TWriteOutcome::Locked) {
    Q_Anexos.CancelUpdates();
    RaiseLocked(result);
  }
  GiveUpAttachmentChange(result, kind);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::WriteAttachmentChange(TAttachmentWrite kind) {
  std::optional<TGuardedRow> file;
  if (kind == TAttachmentWrite::Removal ? !removing_key_.empty() : Q_Anexos.UpdateStatus() == usModified) {
    file.emplace();
    file->table = &kAttachmentTable;
    file->key = kind == TAttachmentWrite::Removal ? removing_key_ : kAttachmentTable.KeyOf(Q_Anexos);
    file->as_read = kind == TAttachmentWrite::Removal ? removing_as_read_ : RowAsRead(Q_Anexos);
  }
  removing_key_.clear();
  WriteBesideRequest([&] { Q_Anexos.ApplyUpdates(); }, kind, std::move(file));
  Q_Anexos.CommitUpdates();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::Q_AnexosAfterPost(TDataSet&) { WriteAttachmentChange(TAttachmentWrite::Change); }

void TF_Detalhe_Solicitacao_Compra_Usuario::Q_AnexosAfterDelete(TDataSet&) { WriteAttachmentChange(TAttachmentWrite::Removal); }

void TF_Detalhe_Solicitacao_Compra_Usuario::B_AdicionaAnexoClick(TObject*) {
  RequireSavableRow();
  // A request shown for changing is saved whether or not it was changed;
  // a refusal of the file says that the request was saved only when the
  // user had something of it to save.
  const bool saves_changes =
      RowBeingChanged() && (MainTable->UpdatesPending() || QueryHasChanges(MainTable));
  if (RowBeingChanged()) {
    Grava();
    // The request is stored now: the editor goes on in the state that
    // opening it gives (approved at once it is only shown; a user who may
    // not change requests gets it locked), on the page of the attachments.
    TTabSheet* page = PageControl1->ActivePage();
    ContinueOnSavedRow(B_AdicionaAnexo);
    PageControl1->SetActivePage(page);
  }

  Variant added;
  if (OD_Anexos->Execute()) {
    const std::string path = OD_Anexos->FileName();
    const std::string name = Trim(std::filesystem::path(path).filename().string());
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec) && !name.empty()) {
      TQuery& list_table = F_Solicitacao_Compra_Usuario ? F_Solicitacao_Compra_Usuario->MainTable : *MainTable;
      auto q = NewLibraryQuery();
      q->SQL() = {std::string("insert into ") + kAttachmentTable.name,
                  "(id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, anexo,",
                  "enviar_fornecedor, usuario, data)",
                  "values",
                  "(:id_solicitacao_compra_anexos, :ano_solicitacao, :numero_solicitacao, :nome_arquivo, :anexo,",
                  ":enviar_fornecedor, :usuario, :data)"};
      const double id = NextSequenceValue("KELDO_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS");
      q->ParamByName("id_solicitacao_compra_anexos").SetAsFloat(id);
      q->ParamByName("ano_solicitacao").SetValue(list_table.FieldByName("ano_solicitacao").Value());
      q->ParamByName("numero_solicitacao").SetValue(list_table.FieldByName("numero_solicitacao").Value());
      q->ParamByName("anexo").LoadFromFile(path, ftBlob);
      q->ParamByName("enviar_fornecedor").SetAsInteger(1);
      q->ParamByName("nome_arquivo").SetAsString(name);
      q->ParamByName("usuario").SetAsString(DatabaseUser());
      q->ParamByName("data").SetAsDateTime(DateOf(ServerDate()));
      // The request is checked again at the insert: another program may
      // have approved, changed or deleted it while the dialog was open.
      WriteBesideRequest([&] { q->ExecSQL(); }, saves_changes ? TAttachmentWrite::AddedAfterSave : TAttachmentWrite::Change);
      added = id;
    }
  }

  ReopenAttachments();
  // The file just added is the one whose description comes next, when the
  // request as it stands now lets it be described.
  if (!added.IsNull()) Q_Anexos.Locate("id_solicitacao_compra_anexos", {added});
  if (!cxGrid5DBTableView1->OptionsData.Editing || !cxGrid5->Enabled()) return;
  // An empty list has no row to describe: editing it would open a new row
  // without a key, which must never be stored.
  if (!Q_Anexos.IsEmpty()) Q_Anexos.Edit();
  FocusField(cxGrid5);
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_ExcluiAnexoClick(TObject*) {
  if (!Q_Anexos.Active() || Q_Anexos.IsEmpty()) return;
  RequireSavableRow();
  if (Q_Anexos.FieldByName("id_solicitacao_compra_anexos").IsNull()) return;
  if (MessageDlg("Deseja excluir o arquivo?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  if (Q_Anexos.State() == dsInsert || Q_Anexos.State() == dsEdit) Q_Anexos.Cancel();
  // The row leaves the dataset before its delete is written.
  removing_key_ = kAttachmentTable.KeyOf(Q_Anexos);
  removing_as_read_ = RowAsRead(Q_Anexos);
  cxGrid5DBTableView1->DataController().DeleteFocused();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_VisualizaAnexoClick(TObject*) {
  // Nothing to view in an empty list.
  if (!Q_Anexos.Active() || Q_Anexos.IsEmpty()) return;
  if (view_folder_.empty() || !std::filesystem::is_directory(view_folder_)) {
    std::string pattern = GetTempDir() + "keldo-anexos-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Exception("Não foi possível criar a pasta temporária dos anexos.");
    view_folder_ = pattern;
  }
  // One folder per attachment, so that two files of the same name never
  // overwrite each other.
  const std::string id = Q_Anexos.FieldByName("id_solicitacao_compra_anexos").AsString();
  const std::filesystem::path folder = std::filesystem::path(view_folder_) / ("anexo-" + id);
  std::filesystem::create_directories(folder);
  const std::string target =
      (folder / SafeFileName(Q_Anexos.FieldByName("nome_arquivo").AsString(), "anexo-" + id)).string();
  std::filesystem::remove(target);
  static_cast<TBlobField&>(Q_Anexos.FieldByName("anexo")).SaveToFile(target);
  last_viewed_path_ = target;
  if (!ShellOpenDocument(this, target)) {
    MessageDlg("Não há programa neste computador para abrir este tipo de arquivo.\rO anexo foi gravado em:\r" + target,
               mtInformation, {mbOK});
  }
}

void TF_Detalhe_Solicitacao_Compra_Usuario::B_GravaClick(TObject* Sender) {
  // Nothing is compared with the request as this save wrote it: the editor
  // closes, and the list's read of the saved row holds what is stored. A
  // file's description still being typed or open in its list is written
  // beside the request as the editor closes, against the request as the
  // save left it.
  const bool file_open = Q_Anexos.State() == dsEdit || Q_Anexos.State() == dsInsert ||
                         cxGrid5DBTableView1->Controller().EditingController().IsEditing();
  SaveRow(file_open);
  Close();
}

void TF_Detalhe_Solicitacao_Compra_Usuario::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  // Leaving on a saved request: a refused description is told as the
  // file's alone, and the editor closes on the request it saved.
  closing_after_save_ = Action != caNone && LastSaveWritten();
  try {
    PostPendingAttachment();
  } catch (const EAbort&) {
    const bool closes = closing_after_save_;
    closing_after_save_ = false;
    if (!closes) throw;
    return;
  }
  closing_after_save_ = false;
}

// --- Pre-filled creation ----------------------------------------------------

void TF_Detalhe_Solicitacao_Compra_Usuario::CriaSolicitacao(TQuery& MTable, double CodigoMaterial, double Quantidade,
                                                           double CodigoObjetoCusto, double CodigoSolicitante) {
  MainTable = &MTable;
  if (!MTable.Active()) MTable.Open();
  Novo();
  Row("codigo_material").SetAsFloat(CodigoMaterial);
  Row("quantidade").SetAsFloat(Quantidade);
  Row("codigo_objeto_custo_orcamento").SetAsFloat(CodigoObjetoCusto);
  Row("codigo_funcionario").SetAsFloat(CodigoSolicitante);
  Row("DESC_OBJETO_CUSTO_ORCAMENTO")
      .SetAsString(LookupValue("KELDO_GER.OBJETO_CUSTO", "descricao", "codigo_objeto_custo", "",
                               Row("codigo_objeto_custo_orcamento").Value())
                       .AsString());
  Row("NOME_FUNCIONARIO")
      .SetAsString(
          LookupValue("KELDO_RH.FUNCIONARIO", "nome", "codigo_funcionario", "", Row("codigo_funcionario").Value())
              .AsString());
  Q_Pesquisa_Material.Close();
  Q_Pesquisa_Material.ParamByName("material").SetValue(Row("codigo_material").Value());
  Q_Pesquisa_Material.Open();
  for (const char* name : {"MATERIAL", "FAMILIA", "GRUPO", "UNIDADE_MEDIDA"}) {
    Row(name).SetValue(Q_Pesquisa_Material.IsEmpty() ? Variant() : Q_Pesquisa_Material.FieldByName(name).Value());
  }
  if (!EditEmpty(DBEdit2)) {
    auto material = NewLibraryQuery();
    material->SQL() = {"SELECT /*PRG #1598*/ codigo_familia, codigo_grupo FROM KELDO_MAT.Material",
                       "WHERE codigo_material = :cod_material"};
    material->ParamByName("cod_material").SetValue(Row("codigo_material").Value());
    material->Open();
    if (!material->IsEmpty()) {
      const Variant familia = material->FieldByName("codigo_familia").Value();
      const Variant grupo = material->FieldByName("codigo_grupo").Value();
      Q_Checagem3.Close();
      Q_Checagem3.ParamByName("familia").SetValue(familia);
      Q_Checagem3.ParamByName("grupo").SetValue(grupo);
      Q_Checagem3.ParamByName("empenho").SetValue(Row("codigo_empenho").Value());
      Q_Checagem3.Open();
      Variant empenho;
      if (!Q_Checagem3.IsEmpty() && !Q_Checagem3.FieldByName("CODIGO_EMPENHO").IsNull()) {
        empenho = Q_Checagem3.FieldByName("CODIGO_EMPENHO").Value();
      } else {
        Q_Checagem2.Close();
        Q_Checagem2.ParamByName("familia").SetValue(familia);
        Q_Checagem2.ParamByName("grupo").SetValue(grupo);
        Q_Checagem2.Open();
        if (!Q_Checagem2.IsEmpty()) empenho = Q_Checagem2.FieldByName("CODIGO_EMPENHO").Value();
      }
      Row("CODIGO_EMPENHO").SetValue(empenho);
      Row("DESCRICAO_EMPENHO")
          .SetAsString(empenho.IsNull()
                           ? std::string()
                           : LookupValue("KELDO_GER.EMPENHO", "descricao", "codigo_empenho", "", empenho).AsString());
    }
  }
  ShowModal();
}

}  // namespace keldo
