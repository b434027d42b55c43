// The stand-in database of the dialog and listing tests: a small table of
// people (KELDO.PESSOA_TESTE) reached by queries on "Data_Base". Needs no
// window model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/LibraryQueries.h"
#include "keldo_db/KeldoDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace keldo::testing {

class PeopleDatabase {
 public:
  PeopleDatabase() {
    kdb_ = KeldoDatabase::OpenMemory();
    kdb_->Exec(
        "CREATE TABLE KELDO__PESSOA_TESTE (CODIGO NUMBER(6), NOME VARCHAR2(40), CIDADE VARCHAR2(30), "
        "NASCIMENTO DATE, ATIVO NUMBER(1));");
    Add(1, "Ana Souza", "Curitiba", 32874, 1);       // 01/01/1990
    Add(2, "Bruno D'Avila", "Londrina", 33239, 1);   // 01/01/1991
    Add(3, "Carla 50% Lima", "Curitiba", 33604, 0);  // 01/01/1992
    Add(4, "DANIEL ROCHA", "Maringá", 33970, 1);     // 01/01/1993
    Add(5, "joão prado", "Cascavel", 34335, 0);      // 01/01/1994
    database_ = std::make_unique<TDatabase>();
    database_->SetName("Database1");
    database_->SetDatabaseName(kDatabaseName);
    database_->SetHandle(kdb_->Handle());
  }
  ~PeopleDatabase() {
    database_.reset();
    kdb_.reset();
  }

  void Add(int64_t code, const std::string& name, const std::string& city, double born, int64_t active) {
    kdb_->Insert("KELDO.PESSOA_TESTE",
                 {{"CODIGO", code}, {"NOME", name}, {"CIDADE", city}, {"NASCIMENTO", born}, {"ATIVO", active}});
  }
  KeldoDatabase& Db() { return *kdb_; }

  static constexpr const char* kPeople = "SELECT CODIGO, NOME, CIDADE FROM KELDO.PESSOA_TESTE";

 private:
  std::unique_ptr<KeldoDatabase> kdb_;
  std::unique_ptr<TDatabase> database_;
};

// The values of one column of an open dataset, in row order.
inline std::vector<std::string> ColumnTexts(TDataSet& ds, const std::string& field) {
  std::vector<std::string> out;
  if (!ds.Active()) return out;
  for (ds.First(); !ds.Eof(); ds.Next()) out.push_back(ds.FieldByName(field).AsString());
  ds.First();
  return out;
}

}  // namespace keldo::testing
