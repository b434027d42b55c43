// A program that saves as the windows do, beside the test on one database
// file: each round writes, draws a sequence value inside its transaction and
// prints it, then commits, or rolls back every third round. With "die" it
// ends after its first value without ending the transaction, as a program
// that is killed does.
//
//   keldo_db_sequence_drawer DBFILE ROUNDS [die]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DBFILE ROUNDS [die]\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[2]);
  const bool die = argc > 3 && std::string(argv[3]) == "die";
  try {
    auto db = keldo::KeldoDatabase::Open(argv[1]);
    auto connection = keldo::SqliteConnection::Adopt(db->Handle());
    for (int round = 0; round < rounds; ++round) {
      connection->StartTransaction();
      connection->Prepare("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME")->Step();
      auto draw = connection->Prepare("SELECT KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL FROM DUAL");
      if (!draw->Step()) return 1;
      std::printf("%lld\n", static_cast<long long>(draw->ColumnInteger(0)));
      std::fflush(stdout);
      draw.reset();
      if (die) _exit(0);
      if (round % 3 == 2) {
        connection->Rollback();
      } else {
        connection->Commit();
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  return 0;
}
