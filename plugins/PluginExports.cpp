// DBSync and LibExit of a plug-in library, and its start-up and shut-down.
#include "plugins/PluginExports.h"

#include <string>

#include "framework/LibraryTexts.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"
#ifdef KELDO_WITH_QT
#include <QApplication>

#include "platform/ui/qt/QtHost.h"
#include "platform/ui/qt/QtReportPreview.h"
#endif

namespace keldo {

sqlite3* HostConnection(void* db_handle) {
  if (!db_handle) {
    throw Exception(LibraryText("DBSync: nenhum handle de banco de dados foi passado (espera-se um keldo_db_handle)",
                                "DBSync: no se pasó ningún handle de base de datos (se espera un keldo_db_handle)",
                                "DBSync: no database handle was given (a keldo_db_handle is expected)"));
  }
  const auto* handle = static_cast<const keldo_db_handle*>(db_handle);
  if (handle->magic != KELDO_DB_HANDLE_MAGIC) {
    throw Exception(LibraryText("DBSync: o argumento não é um handle de banco de dados KELDO (número mágico errado)",
                                "DBSync: el argumento no es un handle de base de datos KELDO (número mágico erróneo)",
                                "DBSync: the argument is not a KELDO database handle (wrong magic number)"));
  }
  if (handle->version != KELDO_DB_HANDLE_VERSION) {
    throw Exception(LibraryText("DBSync: o handle do banco de dados é da versão %s; esta biblioteca aceita a versão %s",
                                "DBSync: el handle de la base de datos es de la versión %s; esta biblioteca acepta la versión %s",
                                "DBSync: the database handle is of version %s; this library takes version %s",
                                {IntToStr(handle->version), IntToStr(KELDO_DB_HANDLE_VERSION)}));
  }
  if (!handle->connection) {
    throw Exception(LibraryText("DBSync: o handle do banco de dados não tem conexão aberta",
                                "DBSync: el handle de la base de datos no tiene conexión abierta",
                                "DBSync: the database handle holds no open connection"));
  }
  return handle->connection;
}

void PluginStartUp(const std::vector<LibraryUnit>& own_units) {
#ifdef KELDO_WITH_QT
  // Qt cannot unload once used (its thread and exit routines stay
  // registered): a host without Qt of its own keeps the one we bring.
  KeepLoadedForGood(reinterpret_cast<const void*>(&QApplication::topLevelWidgets));
  // The host made the process's Qt application before loading us: our own
  // window model then shows real windows; without one it stays headless.
  // Previews then show in a window too.
  if (UseQtIfPresent(Application())) UseQtReportPreview();
#endif
  std::vector<LibraryUnit> units = FrameworkUnits();
  units.insert(units.end(), own_units.begin(), own_units.end());
  LibraryStartUp(units);
}

void PluginShutDown() { LibraryShutDown(); }

}  // namespace keldo

extern "C" {

void DBSync(void* unused1, void* db_handle, void* unused3) {
  keldo::RunExport("DBSync", [&] { keldo::DBSyncBody(keldo::HostConnection(db_handle)); });
}

void LibExit(void) {
  keldo::RunExport("LibExit", [] { keldo::LibExitBody(); });
}

}  // extern "C"
