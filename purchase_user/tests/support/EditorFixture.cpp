/*
 * Gives each editor test an in-memory database with a fixed clock and the fixture company, seeded
 * with companies, user links, cost objects, commitments, an employee, service orders, stockrooms
 * and five materials that differ in situation, purchase identification, direct application and
 * stock row. The seeding runs before LibraryMain and DBSyncBody, so the library starts on the
 * filled handle. The helpers open the request list once, run the editor as a modal through the
 * list's New or Change button with a script that must close it, and leave it by declining the
 * unsaved-changes question. Small readers return one value of a query as a number or as text.
 */
#include "purchase_user/tests/support/EditorFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/C_PesquisaGlobal5.h"
#include "framework/LibraryQueries.h"
#include "framework/LibraryMain.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Keys.h"

namespace keldo::editor_fixture {

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

EditorTest::EditorTest() : db(KeldoDatabase::OpenMemory()) {
  // Every database call of the test sees the time at which the fixture was built.
  db->SetFixedClock(Now().Days());
  db->SetCompany(kEmpresa);
  Seed();
  driver = std::make_unique<UiTestDriver>();
  driver->AutoConfirmMessages();
  // The backend's temporary files go into the scratch directory, which is created first so that
  // writes there succeed.
  std::filesystem::create_directories(scratch.Path() + "/tmp");
  driver->Backend().SetTempDir(scratch.Path() + "/tmp/");
  LibraryMain();
  DBSyncBody(db->Handle());
  // A main block that does not create the search dialog yet gets it here.
  if (!F_PesquisaGlobal5) {
    // own_search_dialog_ records that this fixture made the dialog, so the destructor frees only
    // the dialog it made itself.
    F_PesquisaGlobal5 = Create<TF_PesquisaGlobal5>(&Application());
    own_search_dialog_ = true;
  }
  // A database error fails the test with its technical text.
  testing::FailOnErrorDialog(*driver);
}

EditorTest::~EditorTest() {
  // The list form is freed and its global cleared before LibExitBody, so the next test's List
  // creates a new one.
  delete F_Solicitacao_Compra_Usuario;
  F_Solicitacao_Compra_Usuario = nullptr;
  LibExitBody();
  if (own_search_dialog_) {
    delete F_PesquisaGlobal5;
    F_PesquisaGlobal5 = nullptr;
  }
  driver.reset();
}

void EditorTest::Seed() {
  db->Insert("KELDO_FIS.EMPRESA", {{"CODIGO_EMPRESA", int64_t{kEmpresa}}, {"RAZAO_SOCIAL", std::string("EMPRESA UM")}});
  db->Insert("KELDO_FIS.EMPRESA",
             {{"CODIGO_EMPRESA", int64_t{kEmpresaAlheia}}, {"RAZAO_SOCIAL", std::string("EMPRESA DOIS")}});
  db->Exec(
      "INSERT INTO KELDO__USUARIO_EMPRESA VALUES ('DEMO', 1);"
      "INSERT INTO KELDO_GER__OBJETO_CUSTO VALUES (20, 'OBRA', 1), (21, 'PARADO', 0);"
      "INSERT INTO KELDO_GER__EMPENHO VALUES (30, 'MANUTENCAO', 1, 1), (31, 'ANTIGO', 0, 1);"
      "INSERT INTO KELDO_RH__FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CODIGO_OBJETO_CUSTO,"
      " ALTERAR_EMPENHO_SOLICIT_COMPRA) VALUES (7, 'JOAO DA SILVA', 'DEMO', 20, 1);"
      "INSERT INTO KELDO_MAN__ORDEM_SERVICO (SEQUENCIAL_ORDEM_SERVICO, DESCRICAO_ORDEM_SERVICO, CODIGO_EMPRESA,"
      " DATA_ABERTURA, DATA_ENCERRAMENTO) VALUES (40, 'TROCA DE BOMBA', 1, 46000, NULL),"
      " (41, 'PINTURA', 1, 45900, 45950);"
      "INSERT INTO KELDO_MAT__FAMILIA VALUES (1, 'HIDRAULICA');"
      "INSERT INTO KELDO_MAT__GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME, ATIVO, CONTA_CONTABIL) VALUES (1, 1, 'BOMBAS', 1, 30);"
      "INSERT INTO KELDO_MAT__GRUPO_USUARIO VALUES (1, 1, 'DEMO', 1);"
      "INSERT INTO KELDO_MAT__UNIDADE_MEDIDA VALUES ('UN', 'UNIDADE');"
      "INSERT INTO KELDO_MAT__IDENTIFICACAO VALUES (1, 'COMPRA', 1, 0), (2, 'SEM COMPRA', 0, 0);"
      "INSERT INTO KELDO_MAT__ALMOXARIFADO VALUES (10, 'CENTRAL', 1, 20, 1), (11, 'FILIAL', 2, NULL, 1);");
  // One row per material case. identification picks the KELDO_MAT__IDENTIFICACAO row, situation
  // goes to SITUACAO, direct to APLICACAO_DIRETA, and stocked decides whether an ESTOQUE row
  // exists.
  struct Material {
    int code;
    const char* name;
    int identification;
    const char* situation;
    int direct;
    bool stocked;
  };
  const Material materials[] = {
      {kMaterial, "BOMBA 1CV", 1, "A", 0, true},          {kMaterialBloqueado, "BOMBA VELHA", 1, "B", 0, true},
      {kMaterialAplicacao, "BOMBA SOB MEDIDA", 1, "A", 1, true}, {kMaterialSemEstoque, "BOMBA RARA", 1, "A", 0, false},
      {kMaterialSemCompra, "BOMBA DOADA", 2, "A", 0, true},
  };
  for (const auto& m : materials) {
    // The material row carries minimum 1 and maximum 9 and the stock row 5 and 50, so a test can
    // tell which source the editor shows.
    db->Insert("KELDO_MAT.MATERIAL", {{"CODIGO_MATERIAL", int64_t{m.code}},
                                      {"NOME", std::string(m.name)},
                                      {"CODIGO_FAMILIA", int64_t{1}},
                                      {"CODIGO_GRUPO", int64_t{1}},
                                      {"CODIGO_UNIDADE_MEDIDA", std::string("UN")},
                                      {"CODIGO_IDENTIFICACAO", int64_t{m.identification}},
                                      {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}},
                                      {"ESTOQUE_MINIMO", 1.0},
                                      {"ESTOQUE_MAXIMO", 9.0},
                                      {"APLICACAO_DIRETA", int64_t{m.direct}},
                                      {"SITUACAO", std::string(m.situation)},
                                      {"DATA_VISTO", 46000.0}});
    db->Insert("KELDO_MAT.CONVERSAO_UNIDADE", {{"CODIGO_MATERIAL", int64_t{m.code}},
                                               {"UNIDADE_MEDIDA_CONVERSAO", std::string("UN")},
                                               {"UNIDADE_DEFAULT", int64_t{1}}});
    // kMaterialSemEstoque gets no stock row at the default stockroom, although it still gets its
    // unit conversion.
    if (!m.stocked) continue;
    db->Insert("KELDO_MAT.ESTOQUE", {{"CODIGO_MATERIAL", int64_t{m.code}},
                                     {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}},
                                     {"ESTOQUE_MINIMO", 5.0},
                                     {"ESTOQUE_MAXIMO", 50.0},
                                     {"ATIVO", int64_t{1}}});
  }
}

TF_Solicitacao_Compra_Usuario& EditorTest::List() {
  if (!F_Solicitacao_Compra_Usuario) Application().CreateForm(F_Solicitacao_Compra_Usuario);
  // Only the first call per test sets the period from a year back to tomorrow and runs the search;
  // later calls return the same form without searching again.
  if (!list_shown_) {
    // The list's own query as its search runs it, on the first company of
    // the user's list and a period around today.
    TF_Solicitacao_Compra_Usuario& list = *F_Solicitacao_Compra_Usuario;
    list.utiliza_baixa = ConfigValue("Utiliza_Baixa_Solicit_Compra");
    list.SetPeriodo(DateOf(Now()) - 365, DateOf(Now()) + 1);
    list.Q_Empresa.Open();
    list.B_LocalizaClick(nullptr);
    list_shown_ = true;
  }
  return *F_Solicitacao_Compra_Usuario;
}

void EditorTest::NewRequest(const std::function<void(TF_Detalhe_Solicitacao_Compra_Usuario&)>& script) {
  TF_Solicitacao_Compra_Usuario& list = List();
  // The modal handler must be registered before the button click, because the editor opens modally
  // inside it and the script runs while that modal is shown.
  driver->ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario",
                      [&](TCustomForm& form) { script(static_cast<TF_Detalhe_Solicitacao_Compra_Usuario&>(form)); });
  list.B_NovoClick(list.B_Novo);
}

void EditorTest::ChangeRequest(const std::function<void(TF_Detalhe_Solicitacao_Compra_Usuario&)>& script) {
  TF_Solicitacao_Compra_Usuario& list = List();
  driver->ExpectModal("TF_Detalhe_Solicitacao_Compra_Usuario",
                      [&](TCustomForm& form) { script(static_cast<TF_Detalhe_Solicitacao_Compra_Usuario&>(form)); });
  list.B_AlteraClick(list.B_Altera);
}

void EditorTest::Leave(TF_Detalhe_Solicitacao_Compra_Usuario& editor) {
  // The "Dados alterados" answer is expected only when the editor can save and has pending or
  // changed data; otherwise B_Sair closes it with no question.
  if (editor.MainTable && !editor.NO_Update &&
      (editor.MainTable->UpdatesPending() || QueryHasChanges(editor.MainTable))) {
    driver->AnswerDialog(mrNo, "Dados alterados");
  }
  driver->Click(editor.B_Sair);
}

void EditorTest::TypeAndLeave(TWinControl* field, const std::string& text) {
  driver->Type(field, text);
  // Enter leaves the field, so its exit handling runs before the script reads anything.
  driver->PressKey(VK_RETURN);
}

int64_t EditorTest::AddStoredRequest(int64_t numero, double quantidade, const std::string& aprovado, double data) {
  int year = 0, month = 0, day = 0;
  // ANO_SOLICITACAO is the year of the date, so a request dated in January belongs to that new
  // year. Delivery is expected ten days after the request date.
  DecodeDate(TDateTime(data), year, month, day);
  db->Insert("KELDO_MAT.SOLICITACAO_COMPRA", {{"ANO_SOLICITACAO", int64_t{year}},
                                              {"NUMERO_SOLICITACAO", numero},
                                              {"CODIGO_EMPRESA", int64_t{kEmpresa}},
                                              {"CODIGO_MATERIAL", int64_t{kMaterial}},
                                              {"CODIGO_ALMOXARIFADO", int64_t{kAlmoxarifado}},
                                              {"CODIGO_FUNCIONARIO", int64_t{kFuncionario}},
                                              {"CODIGO_OBJETO_CUSTO_ORCAMENTO", int64_t{kObjetoCusto}},
                                              {"CODIGO_EMPENHO", int64_t{0}},
                                              {"CODIGO_UNIDADE_MEDIDA", std::string("UN")},
                                              {"DATA", data},
                                              {"PREVISAO_ENTREGA", data + 10},
                                              {"QUANTIDADE", quantidade},
                                              {"APROVADO", aprovado},
                                              {"TIPO", int64_t{1}},
                                              {"FORMA", int64_t{1}},
                                              {"PRIORIDADE", int64_t{0}}});
  return numero;
}

// An integer comes back as is and a real is truncated toward zero; null, text or blob give 0.
int64_t EditorTest::Count(const std::string& sqlite_sql) {
  const DbValue value = db->QueryValue(sqlite_sql);
  if (const auto* i = std::get_if<int64_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) return static_cast<int64_t>(*d);
  return 0;
}

// Text is returned as is, a blob as its bytes, and an integer in decimal; a real or null gives an
// empty string.
std::string EditorTest::Text(const std::string& sqlite_sql) {
  const DbValue value = db->QueryValue(sqlite_sql);
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* b = std::get_if<std::vector<unsigned char>>(&value)) return std::string(b->begin(), b->end());
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  return {};
}

}  // namespace keldo::editor_fixture
