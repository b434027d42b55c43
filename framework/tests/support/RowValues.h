// Values of a fixture's seed rows for KeldoDatabase::Insert, written short:
// I(7) an integer, S("UN") a text.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/KeldoDatabase.h"

namespace keldo::testing {

using Row = std::vector<std::pair<std::string, DbValue>>;

inline int64_t I(int64_t v) { return v; }
inline std::string S(const std::string& v) { return v; }

}  // namespace keldo::testing
