// The field map's rows as constant data, from which the start-up builds
// the lists.
#pragma once

#include <cstddef>

#include "services/partners/UDeDadosParaJSON.h"

namespace keldo::UDeDadosParaJSON {

struct FieldMapRow {
  const char* key;  // the column (title, print type) or the field name (the keyed lists)
  const char* api;  // the JSON field; empty in the keyed lists
  TJSONTipoCampo type;
};

extern const FieldMapRow kTituloRows[];
extern const std::size_t kTituloRowCount;
extern const FieldMapRow kImpressaoRows[];
extern const std::size_t kImpressaoRowCount;
extern const FieldMapRow kCedenteRows[];
extern const std::size_t kCedenteRowCount;
extern const FieldMapRow kContaRows[];
extern const std::size_t kContaRowCount;
extern const FieldMapRow kConvenioRows[];
extern const std::size_t kConvenioRowCount;

}  // namespace keldo::UDeDadosParaJSON
