// The demo data of its default size in memory, dated `today`, its clock held
// at noon of that day.
#pragma once

#include <memory>

#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {

inline std::unique_ptr<KeldoDatabase> OpenDefaultDemo(double today) {
  auto db = KeldoDatabase::OpenMemory();
  DemoOptions options;
  options.today = today;
  CreateDemoData(*db, options);
  db->SetFixedClock(today + 0.5);
  return db;
}

}  // namespace keldo
