// The routines of plugcompra_2 beside the framework's global routines.
#include "purchase_direct/GlobalRoutines.h"

#include <array>
#include <cmath>
#include <string_view>

#include "framework/LibraryQueries.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

struct OperationColumn {
  std::string_view operation;
  const char* column;
};

// The column names come from this table only, never from the caller.
constexpr std::array<OperationColumn, 4> kOperationColumns{{
    {"print", "NO_PRINT"},
    {"insert", "NO_INSERT"},
    {"update", "NO_UPDATE"},
    {"delete", "NO_DELETE"},
}};

const char* ForbiddingColumn(const std::string& operation) {
  for (const OperationColumn& entry : kOperationColumns) {
    if (entry.operation == operation) return entry.column;
  }
  return nullptr;
}

}  // namespace

bool CheckAccess(const std::string& operation, const std::string& window_name) {
  const char* column = ForbiddingColumn(operation);
  if (column == nullptr) return false;
  auto q = NewLibraryQuery();
  // The window's own row wins over the row that serves every program.
  q->SQL() = {std::string("SELECT NVL(") + column + ", 0) FORBIDDEN FROM KELDO.PERMISSAO_PROGRAMA",
              " WHERE UPPER(USUARIO) = UPPER(:usuario)",
              "   AND (UPPER(PROGRAMA) = UPPER(:programa) OR PROGRAMA IS NULL)",
              " ORDER BY CASE WHEN PROGRAMA IS NULL THEN 1 ELSE 0 END"};
  q->ParamByName("usuario").SetAsString(DatabaseUser());
  q->ParamByName("programa").SetAsString(window_name);
  q->Open();
  if (q->IsEmpty()) return false;
  return q->FieldByName("FORBIDDEN").AsInteger() == 0;
}

void ReplaceInQuerySql(TQuery& query, const std::string& marker, const std::string& replacement) {
  TSQLStrings& sql = query.SQL();
  // One change for the query: it closes and re-reads its parameters once.
  sql.BeginUpdate();
  for (int i = 0; i < sql.Count(); ++i) sql.Set(i, ReplaceAll(sql[i], marker, replacement));
  sql.EndUpdate();
}

}  // namespace keldo
