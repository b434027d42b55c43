// A demo data set for the stand-in database: companies and branches,
// stockrooms, families and groups, materials with two years of stock
// movements, employees, cost objects, commitments and ledger accounts, work
// orders, purchase orders, and purchase requests in every state. Generated
// from a fixed seed, so that the same options give the same rows; the dates
// end on `today`.
#pragma once

#include <cstdint>
#include <vector>

namespace keldo {

class KeldoDatabase;

struct DemoOptions {
  int64_t requests = 5000;  // purchase requests; up to millions for benchmarks
  int materials = 0;        // 0: 3000, or requests / 100 when that is more
  uint64_t seed = 20240501;
  double today = 0;         // the last day of the data (day number); 0: the local date
};

struct DemoSummary {
  int companies = 0;
  int stockrooms = 0;
  int materials = 0;
  int64_t stock_rows = 0;
  int64_t movements = 0;
  int64_t purchase_orders = 0;
  int64_t requests = 0;
  int64_t attachments = 0;
  double today = 0;
  double seconds = 0;
};

// Fills a database that has the schema and no demo rows yet (one
// transaction); throws std::runtime_error when it already holds companies.
DemoSummary CreateDemoData(KeldoDatabase& db, const DemoOptions& options = {});

// A 24-bit Windows bitmap of the given size, for EMPRESA.LOGOTIPO.
std::vector<unsigned char> DemoLogoBitmap(int width, int height);

}  // namespace keldo
