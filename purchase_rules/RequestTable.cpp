// What a stored request the buyers work on refuses.
#include "purchase_rules/RequestTable.h"

#include "framework/StoredRow.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// Null and zero both count as no link, so an ORDEM_COMPRA of 0 is read as not ordered.
bool Positive(const Variant& value) { return !value.IsNull() && value.AsFloat() > 0; }

}  // namespace

std::string RequestDeleteRefusal(const TStoredRow& now) {
  // A row no longer stored refuses nothing.
  if (!now.found) return {};
  // The request is named as year/number; for example, year 24 and number 15 give "24/15".
  const std::string number = VarToStr(now.Column("ANO_SOLICITACAO")) + "/" + VarToStr(now.Column("NUMERO_SOLICITACAO"));
  // The checks run in order and the first match wins, so a request that is both ordered and
  // written off is reported as ordered.
  if (Positive(now.Column("ORDEM_COMPRA"))) {
    return "A solicitação " + number + " já está na ordem de compra " + VarToStr(now.Column("ORDEM_COMPRA")) +
           "! O registro não foi excluído.";
  }
  // A purchase item with no positive process number still refuses, and the message then names no
  // process.
  if (Positive(now.Column("NUMERO_PROCESSO")) || !now.Column("ID_ITEM_COMPRA").IsNull()) {
    const Variant process = now.Column("NUMERO_PROCESSO");
    return "A solicitação " + number + " já está no processo de compra" +
           (Positive(process) ? " " + VarToStr(process) : std::string()) + "! O registro não foi excluído.";
  }
  // Any write-off date refuses, and it is shown as day/month/year.
  if (!now.Column("DATA_BAIXA").IsNull()) {
    return "A solicitação " + number + " foi baixada em " +
           FormatDateTime("dd/mm/yyyy", now.Column("DATA_BAIXA").AsDateTime()) + "! O registro não foi excluído.";
  }
  return {};
}

}  // namespace keldo
