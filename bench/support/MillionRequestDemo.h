// The million-request demo database the window benchmarks run on, made in
// `file` the first time (10,000 materials, as keldo-sql --size 1000000
// makes it) and opened for the demo user on company 1 afterwards.
#pragma once

#include <filesystem>
#include <memory>

#include "keldo_db/DemoData.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {

inline std::unique_ptr<KeldoDatabase> OpenMillionRequestDemo(const char* file) {
  const bool exists = std::filesystem::exists(file);
  auto d = KeldoDatabase::Open(file);
  if (!exists) {
    DemoOptions options;
    options.requests = 1000000;
    CreateDemoData(*d, options);
  }
  d->SetUser("demo");
  d->SetCompany(1);
  return d;
}

}  // namespace keldo
