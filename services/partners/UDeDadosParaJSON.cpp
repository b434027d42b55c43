#include "services/partners/UDeDadosParaJSON.h"

#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/UDeDadosParaJSON_Rows.h"

namespace keldo::UDeDadosParaJSON {

TFieldMapList* ListaCamposTitulo = nullptr;
TFieldMapList* ListaCamposImpressao = nullptr;
TFieldMapList* ListaCamposCedente = nullptr;
TFieldMapList* ListaCamposConta = nullptr;
TFieldMapList* ListaCamposConvenio = nullptr;

int TFieldMapList::IndexOf(const std::string& key) const {
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (items_[i].first == key) return static_cast<int>(i);
  return -1;
}

namespace {
StartUpCounter counter;

TFieldMapList* Build(const FieldMapRow* rows, std::size_t count, bool keyed_by_column) {
  auto* list = new TFieldMapList;
  for (std::size_t i = 0; i < count; ++i) {
    const FieldMapRow& row = rows[i];
    list->AddObject(row.key, keyed_by_column ? new TDeDadosParaJSON(row.key, row.api, row.type)
                                             : new TDeDadosParaJSON("", "", row.type));
  }
  return list;
}

void Free(TFieldMapList*& list) {
  if (!list) return;
  const int count = list->Count();
  for (int i = 0; i < count; ++i) {
    TDeDadosParaJSON* entry = list->Objects(i);
    try {
      if (entry) entry->BeforeDestruction();
      delete entry;
    } catch (...) {
      // One entry that cannot be freed must not keep the others alive.
    }
  }
  TFieldMapList* doomed = list;
  list = nullptr;
  delete doomed;
}
}  // namespace

void BuildJsonFieldMaps() {
  if (!counter.Enter()) return;
  ListaCamposTitulo = Build(kTituloRows, kTituloRowCount, true);
  ListaCamposImpressao = Build(kImpressaoRows, kImpressaoRowCount, true);
  ListaCamposCedente = Build(kCedenteRows, kCedenteRowCount, false);
  ListaCamposConta = Build(kContaRows, kContaRowCount, false);
  ListaCamposConvenio = Build(kConvenioRows, kConvenioRowCount, false);
}

void FinalizeJsonFieldMaps() {
  counter.Leave();
  // Free passes over the lists a start-up that never ran left null.
  if (counter.Value() != 0) return;
  Free(ListaCamposTitulo);
  Free(ListaCamposImpressao);
  Free(ListaCamposCedente);
  Free(ListaCamposConta);
  Free(ListaCamposConvenio);
}

int UDeDadosParaJSONInitCounter() { return counter.Value(); }

}  // namespace keldo::UDeDadosParaJSON
