// The library's one non-visual container: the database component through
// which every query of the system reaches the database ("Data_Base"), the
// localisation dispatcher that every translated window follows, and the
// localiser of the grid suite's own texts.
//
// Database1 starts closed. DBSync gives it the host's connection; a query
// opened before that makes it open a connection of its own with the
// design-time parameters (SERVER NAME, USER NAME and PASSWORD from the
// plug-in settings), after which Database1AfterConnect sets the role, the
// national-language settings and the current company. The own connection
// opens only a database that is there (RefuseAMissingServer): the library
// creates no file by a server name.
//
// A translation file that cannot be read is kept (KeepUntilShown) and shown
// once the language of the host's session is known.
#pragma once

#include <string>

#include "framework/CxLocalizer.h"
#include "platform/db/Database.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SiLang.h"

namespace keldo {

class TDataModule_Library : public TDataModule {
  KELDO_CLASS(TDataModule_Library, TDataModule)
  explicit TDataModule_Library(TComponent* owner);
  ~TDataModule_Library() override;

  TDatabase Database1;
  TsiLangDispatcher* siLangDispatcher_Main;
  TcxLocalizer* cxLocalizer;

  virtual void DataModuleCreate(TObject* Sender);
  virtual void Database1AfterConnect(TObject* Sender);
  // Makes the company the current company of the database session.
  void SetEmpresa(double codigo_empresa);

  // The translation file's path: "traducaodevexpress.ini" in the folder of
  // the host's program file.
  static std::string TranslationFilePath();
  // Before an own connection opens: a SERVER NAME that names no database
  // file is refused (ORA-12154) rather than created.
  static void RefuseAMissingServer(TDatabase& database);
};

// The design-time parameters of Database1, in order, with the log-in and
// server taken from the plug-in settings.
TStringList DesignTimeDatabaseParams();

inline constexpr const char* kTranslationFileName = "traducaodevexpress.ini";

extern TDataModule_Library* DataModule_Library;

}  // namespace keldo
