// The data module: Database1, the dispatcher, the grid localiser.
#include "framework/U_Datamodule_Library.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "framework/LibraryQueries.h"
#include "framework/LibraryTexts.h"
#include "framework/PluginSettings.h"
#include "platform/db/Query.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

TDataModule_Library* DataModule_Library = nullptr;

TStringList DesignTimeDatabaseParams() {
  const PluginSettings& settings = CurrentPluginSettings();
  // Lines are added as they are: an empty value still keeps its place.
  TStringList params;
  for (const std::string& line : {
           "SERVER NAME=" + settings.server_name,
           std::string("NET PROTOCOL=TNS"),
           std::string("OPEN MODE=READ/WRITE"),
           std::string("SCHEMA CACHE SIZE=8"),
           std::string("LANGDRIVER=BLLT1PT0"),
           std::string("SQLQRYMODE=SERVER"),
           std::string("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
           std::string("SCHEMA CACHE TIME=-1"),
           std::string("MAX ROWS=-1"),
           std::string("BATCH COUNT=200"),
           std::string("ENABLE SCHEMA CACHE=FALSE"),
           std::string("SCHEMA CACHE DIR="),
           std::string("ENABLE BCD=FALSE"),
           std::string("ENABLE INTEGERS=FALSE"),
           std::string("LIST SYNONYMS=NONE"),
           std::string("ROWSET SIZE=20"),
           std::string("BLOBS TO CACHE=6144"),
           std::string("BLOB SIZE=8192"),
           "USER NAME=" + settings.user_name,
           "PASSWORD=" + settings.password,
           std::string("DEFAULT COMPANY=1"),
       }) {
    params.Add(line);
  }
  return params;
}

TDataModule_Library::TDataModule_Library(TComponent* owner) : TDataModule(owner) {
  SetName("DataModule_Library");
  Database1.SetName("Database1");
  Database1.SetDatabaseName(kDatabaseName);
  Database1.DriverName = "ORACLE";
  Database1.LoginPrompt = false;
  Database1.Params() = DesignTimeDatabaseParams();
  Database1.BeforeConnect = [](TDatabase& database) { RefuseAMissingServer(database); };
  Database1.AfterConnect = [this](TDatabase&) { Database1AfterConnect(nullptr); };

  siLangDispatcher_Main = new TsiLangDispatcher(this);
  siLangDispatcher_Main->SetName("siLangDispatcher_Main");
  siLangDispatcher_Main->SetLanguageNames({"Portuguese", "Spanish", "English"});
  siLangDispatcher_Main->SetActiveLanguage(1);

  cxLocalizer = new TcxLocalizer(this);
  cxLocalizer->SetName("cxLocalizer");

  OnCreate = Bind(this, &TDataModule_Library::DataModuleCreate);
}

TDataModule_Library::~TDataModule_Library() = default;

std::string TDataModule_Library::TranslationFilePath() {
  const std::filesystem::path exe(Application().ExeName());
  return (exe.parent_path() / kTranslationFileName).string();
}

void TDataModule_Library::DataModuleCreate(TObject* Sender) {
  const std::string path = TranslationFilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  try {
    cxLocalizer->LoadFromFile(path);
  } catch (const ELibraryError& e) {
    // Read while the library loads, before the host's session gives the
    // language: shown by DBSync, or a window export before it, in the
    // language then known.
    KeepUntilShown(e);
    return;
  }
  cxLocalizer->SetLanguageIndex(1);
  cxLocalizer->SetActive(true);
}

void TDataModule_Library::RefuseAMissingServer(TDatabase& database) {
  // The stand-in's server is a database file: opening one that is not there
  // would create it. The library creates no files, so a server name that
  // names no database is what an unreachable server is.
  const std::string server = database.Params().Values("SERVER NAME");
  std::error_code ec;
  if (server.empty() || std::filesystem::is_regular_file(server, ec)) return;
  throw EDatabaseError(LibraryText("ORA-12154: o servidor %s do banco de dados não foi encontrado",
                                   "ORA-12154: no se encontró el servidor %s de la base de datos",
                                   "ORA-12154: the database server %s was not found", {server}));
}

namespace {

// The role password goes into statement text: it must be the plain word of
// letters and digits that the role was created with.
bool IsPlainPassword(const std::string& password) {
  if (password.empty()) return false;
  for (unsigned char c : password) {
    if (!std::isalnum(c)) return false;
  }
  return true;
}

}  // namespace

void TDataModule_Library::Database1AfterConnect(TObject* Sender) {
  const std::string& role_password = CurrentPluginSettings().role_password;
  if (!IsPlainPassword(role_password)) {
    throw EDatabaseError(LibraryText("A configuração da senha do papel (role_password em %s) falta ou não é feita de letras e dígitos",
                                     "La configuración de la contraseña del rol (role_password en %s) falta o no está hecha de letras y dígitos",
                                     "The role password setting (role_password in %s) is missing or is not made of letters and digits",
                                     {PluginSettingsPath()}));
  }
  auto q = NewLibraryQuery();
  try {
    q->SQL() = {"SET ROLE KELDO_USER IDENTIFIED BY " + role_password};
    q->ExecSQL();
  } catch (const Exception& e) {
    // The database may quote the statement: the password never leaves here.
    throw EDatabaseError(ReplaceAll(e.Message(), role_password, "********"));
  }
  q->SQL() = {"BEGIN KELDO.SET_NLS_PARAMETERS; END;"};
  try {
    q->ExecSQL();
  } catch (const EDatabaseError& e) {
    // The stand-in's routines are the database side's code, registered on
    // the host's connection: a file opened by the library has none.
    if (e.Message().rfind("ORA-00904", 0) != 0) throw;
    throw ELibraryError([server = Database1.Params().Values("SERVER NAME")] {
      return SessionText("O banco de dados %s, aberto pela própria biblioteca (sem DBSync antes), não tem as rotinas "
                         "do banco de dados KELDO (KELDO.SET_NLS_PARAMETERS): só a conexão do host que o DBSync "
                         "entrega as tem",
                         "La base de datos %s, abierta por la propia biblioteca (sin DBSync antes), no tiene las "
                         "rutinas de la base de datos KELDO (KELDO.SET_NLS_PARAMETERS): solo la conexión del host "
                         "que entrega DBSync las tiene",
                         "The database %s, opened by the library itself (no DBSync came before), lacks the KELDO "
                         "database's routines (KELDO.SET_NLS_PARAMETERS): only the host's connection that DBSync "
                         "hands over has them",
                         {server});
    });
  }
  q->SQL() = {"BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:empresa); END;"};
  q->ParamByName("empresa").SetAsFloat(StrToFloatDef(Database1.Params().Values("DEFAULT COMPANY"), 1));
  q->ExecSQL();
}

void TDataModule_Library::SetEmpresa(double codigo_empresa) {
  auto q = NewLibraryQuery();
  q->SQL() = {"BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:empresa); END;"};
  q->ParamByName("empresa").SetAsFloat(codigo_empresa);
  q->ExecSQL();
}

}  // namespace keldo
