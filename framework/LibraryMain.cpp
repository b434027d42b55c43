// The library's main block, the bodies of its exports, the show routine and
// the start-up and shut-down order.
#include "framework/LibraryMain.h"

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/DxUnitLoader.h"
#include "framework/LibraryQueries.h"
#include "framework/LibraryTexts.h"
#include "framework/PluginSettings.h"
#include "framework/U_Datamodule_Library.h"
#include "framework/U_Erro.h"
#include "framework/U_Relatorio_Default5.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/HostConnection.h"
#include "platform/db/Query.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/SessionTexts.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Classes.h"
#include "platform/ui/Dialogs.h"

namespace keldo {

namespace {

// The start-up runs before the static initializers of the layers' archives
// (the library's constructor function comes first in link order), so its
// state is built on first use, as every unit's state must be.
// How to word the start-up's failure; empty when it ran. Never destroyed,
// as the shut-down routine empties it after the static destructors ran.
std::function<std::string()>& StartUpFailure() {
  static NoDestructor<std::function<std::string()>> failure;
  return failure.get();
}

// The units whose initialization ran, in order.
std::vector<LibraryUnit>& StartedUnits() {
  static NoDestructor<std::vector<LibraryUnit>> units;
  return units.get();
}

// Inside a library the application object does not know the host's program
// file: the process's executable is it.
void SetHostProgramFile() {
  if (!Application().ExeName().empty()) return;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) Application().SetExeName(exe.string());
}

void ReportUnloadProblem(const std::string& message) {
  // The application object may be gone already: the message goes where the
  // host's own messages go.
  std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

std::vector<LibraryUnit> FrameworkUnits() {
  return {
      // The dataset layer comes first, so that it finalizes last: once the
      // windows and their datasets are gone, the row memory it keeps for
      // reuse goes too (an unloaded library's blocks would be lost).
      {"DB", nullptr, [] { ReleasePooledRowMemory(); }},
      // The class names and the report's faces are asked for until the last
      // window is freed, so they go after the window library.
      {"Classes", nullptr, [] { ReleaseClassNames(); }},
      // cairo stays loaded for good (platform/report/ReportOutput.h); the
      // faces the library made go at unload.
      {"Report", [] { KeepLoadedForGood(DrawingLibrarySymbol()); }, [] { ReleaseReportCaches(); }},
      // The window library: its finalization frees the application object
      // with every window it still owns.
      {"Forms", [] { SetHostProgramFile(); }, [] { DestroyApplication(); }},
      // The grid suite: unloading it while initialized is reported.
      {"dxUnitLoader", nullptr,
       [] {
         const std::string problem = dxUnloadCheck();
         if (!problem.empty()) ReportUnloadProblem(problem);
       }},
      {"PluginSettings", [] { LoadPluginSettings(); }, nullptr},
  };
}

void LibraryMain() {
  dxInitialize();
  F_PesquisaGlobal = Create<TF_PesquisaGlobal>(&Application());
  F_PesquisaGlobal2 = Create<TF_PesquisaGlobal2>(&Application());
  F_PesquisaGlobal5 = Create<TF_PesquisaGlobal5>(&Application());
  // Freed by the application object at unload, not by LibExit.
  F_PesquisaGlobal5Report = Create<TF_PesquisaGlobal5Report>(&Application());
  F_Erro = Create<TF_Erro>(&Application());
  DataModule_Library = Create<TDataModule_Library>(&Application());
  FormatSettings().ShortDateFormat = "dd/mm/yyyy";
  UsePrintedFileMessage();
}

void CheckStartUp() {
  const std::function<std::string()> failure = StartUpFailure();
  if (!failure) return;
  throw ELibraryError([failure] {
    return SessionText("A biblioteca não pôde iniciar: %s", "La biblioteca no pudo iniciarse: %s",
                       "The library could not start: %s", {failure()});
  });
}

namespace {

// After LibExit the global objects are gone. A library that stayed loaded
// (a statement of the host's kept its functions on the host's connection)
// is that same library when the host loads it again: its start-up does not
// run again.
void CheckNotExited(bool dbsync) {
  if (DataModule_Library && F_Erro) return;
  const auto export_name = [dbsync] {
    return dbsync ? std::string("DBSync")
                  : SessionText("A exportação da janela", "La exportación de la ventana", "The window export");
  };
  if (FunctionsLeftBehind()) {
    throw ELibraryError([export_name] {
      return SessionText(
          "%s: a biblioteca ficou carregada depois do LibExit, pois um comando do host em andamento manteve as "
          "funções dela na conexão do host, e não pode iniciar de novo neste processo",
          "%s: la biblioteca quedó cargada después de LibExit, pues una sentencia del host en curso mantuvo sus "
          "funciones en la conexión del host, y no puede iniciarse de nuevo en este proceso",
          "%s: the library stayed loaded after LibExit, since a statement of the host's in progress kept its "
          "functions on the host's connection, and cannot start again in this process",
          {export_name()});
    });
  }
  throw ELibraryError([export_name] {
    return SessionText("%s: os objetos globais da biblioteca não existem mais (LibExit foi chamado)",
                       "%s: los objetos globales de la biblioteca ya no existen (se llamó a LibExit)",
                       "%s: the library's global objects are gone (LibExit was called)", {export_name()});
  });
}

}  // namespace

void BeginExport() {
  CheckStartUp();
  CheckNotExited(false);
  ShowKeptFailures();
}

namespace {

// The language of the host's session, as its parameter rows give it (1
// when they give none): DBSync of a library that could not start words its
// failure in it. The rows are only read; nothing else of the hand-over runs.
// The parameter is found as the hand-over names the rows (BdeSessionParams):
// the rows named "*BDE*...", every "*BDE*" taken out of the name, the first
// of a name in their order winning.
void LearnHostLanguage(sqlite3* connection) {
  try {
    TDatabase host;
    host.SetDatabaseName("KELDO_HOST_SESSION");
    // Nothing lent: the rows are read even while a statement of the host's
    // runs, and the refusal leaves nothing on the connection (so no LIKE,
    // which is a function of the driver's).
    host.SetHandle(connection, false);
    TQuery q;
    q.SetDatabaseName("KELDO_HOST_SESSION");
    q.SQL() = {"select name, c_value from keldo.keldo_session order by n_value"};
    q.Open();
    TStringList params;
    params.SetText(BdeParamLines(q));
    q.Close();
    int64_t language = 1;
    // As DBSync reads it: a number no int holds is no language.
    if (!TryStrToInt(params.Values("LANGUAGE"), language) || language < INT_MIN || language > INT_MAX) {
      language = 1;
    }
    SetSessionLanguage(static_cast<int>(language));
    SetHostSessionLanguageKnown(true);
  } catch (const std::exception&) {
    // The failure is then worded as before any session.
  }
}

}  // namespace

void DBSyncBody(sqlite3* connection) {
  if ((StartUpFailure() || !DataModule_Library || !F_Erro) && connection) LearnHostLanguage(connection);
  CheckStartUp();
  if (!connection) {
    throw ELibraryError([] {
      return SessionText("DBSync: o handle do banco de dados não tem conexão aberta",
                         "DBSync: el handle de la base de datos no tiene conexión abierta",
                         "DBSync: the database handle holds no open connection");
    });
  }
  CheckNotExited(true);
  Application().CreateHandle();
  Application().OnException = Bind(F_Erro, &TF_Erro::Translate);

  TDatabase& database = DataModule_Library->Database1;
  const auto in_use = [connection] {
    LearnHostLanguage(connection);
    return ELibraryError([] {
      return SessionText(
          "DBSync: a conexão do host tem um comando em andamento; a biblioteca não pode registrar as suas funções "
          "nela até que ele termine",
          "DBSync: la conexión del host tiene una sentencia en curso; la biblioteca no puede registrar sus funciones "
          "en ella hasta que termine",
          "DBSync: the host's connection has a statement in progress; the library cannot register its functions on "
          "it until the statement ends");
    });
  };
  database.CloseDataSets();
  // A second DBSync takes the connection again: the functions an earlier
  // one lent cannot be taken back while the host reads, and left there they
  // would keep the library loaded for good. The earlier hand-over stays.
  if (WouldLeaveFunctionsBehind(database)) throw in_use();
  database.Close();
  if (!AdoptHostHandle(database, connection)) throw in_use();
  // Its own statements' failures (a file the host opened read-only) are
  // worded in the host session's language too.
  LearnHostLanguage(connection);
  const std::string params = BdeSessionParams();
  database.SetHandle(nullptr);
  database.Params().SetText(params);
  database.SetHandle(connection);

  int64_t language = 1;
  // A language no int holds is no language, as text that is no number.
  if (!TryStrToInt(database.Params().Values("LANGUAGE"), language) || language < INT_MIN || language > INT_MAX) {
    language = 1;
  }
  DataModule_Library->siLangDispatcher_Main->SetActiveLanguage(static_cast<int>(language));
  SetHostSessionLanguageKnown(true);
  // What the load met (the translation file) is shown now, in the
  // session's language.
  ShowKeptFailures();
}

void LibExitBody() {
  FreeAndNil(F_PesquisaGlobal);
  FreeAndNil(F_PesquisaGlobal2);
  FreeAndNil(F_PesquisaGlobal5);
  if (F_Erro) Application().OnException = nullptr;
  FreeAndNil(F_Erro);
  FreeAndNil(DataModule_Library);
  dxFinalize();
  // No session from here on.
  SetHostSessionLanguageKnown(false);
  ForgetKeptFailures();
}

void ShowPluginForm(TCustomForm* form, bool modal) {
  const TDateTime server = ServerDate();
  const TDateTime local = Now();
  if (!modal) {
    form->Show();
    return;
  }
  TOwnedPtr<TCustomForm> destroyed_afterwards(form);
  if (server - kClockTolerance > local || server + kClockTolerance < local) {
    MessageDlg(kClockWarning, mtWarning, {mbOK}, 0);
    return;
  }
  form->ShowModal();
}

void LibraryStartUp(const std::vector<LibraryUnit>& units) {
  std::function<std::string()>& failure = StartUpFailure();
  std::vector<LibraryUnit>& started = StartedUnits();
  failure = nullptr;
  started.clear();
  SetHostSessionLanguageKnown(false);
  ForgetKeptFailures();
  try {
    for (const LibraryUnit& unit : units) {
      if (unit.initialization) unit.initialization();
      started.push_back(unit);
    }
    LibraryMain();
  } catch (const ELibraryError& e) {
    failure = e.Words();
  } catch (const std::exception& e) {
    failure = [text = std::string(e.what())] { return text; };
  } catch (...) {
    failure = [] { return SessionText("um erro desconhecido", "un error desconocido", "an unknown error"); };
  }
}

void LibraryShutDown() {
  // The main block's objects that LibExit did not free go with the
  // application object.
  F_PesquisaGlobal = nullptr;
  F_PesquisaGlobal2 = nullptr;
  F_PesquisaGlobal5 = nullptr;
  F_PesquisaGlobal5Report = nullptr;
  F_Erro = nullptr;
  DataModule_Library = nullptr;
  std::vector<LibraryUnit>& started = StartedUnits();
  while (!started.empty()) {
    LibraryUnit unit = std::move(started.back());
    started.pop_back();
    try {
      if (unit.finalization) unit.finalization();
    } catch (const std::exception& e) {
      // Unloading cannot fail: what a finalization raises is only reported.
      ReportUnloadProblem(std::string(unit.name) + ": " + e.what());
    }
  }
  std::vector<LibraryUnit>().swap(started);
  StartUpFailure() = nullptr;
  ForgetKeptFailures();
}

std::string StartUpError() {
  const std::function<std::string()>& failure = StartUpFailure();
  return failure ? LibraryWording(failure) : std::string();
}

void KeepLoadedForGood(const void* symbol) {
  Dl_info info{};
  if (dladdr(symbol, &info) == 0 || !info.dli_fname) return;
  // Only marks the loaded library; the handle is never closed.
  dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void RunExport(const char* export_name, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception&) {
    throw;
  } catch (...) {
    throw std::runtime_error(LibraryText("%s falhou com um erro de tipo desconhecido", "%s falló con un error de tipo desconocido",
                                         "%s failed with an error of unknown kind", {export_name}));
  }
}

}  // namespace keldo
