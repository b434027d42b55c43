// A program that saves as the windows do, beside the test on one database
// file: each round writes, draws a sequence value inside its transaction and
// prints it, then commits, or rolls back every third round. With "die" it
// ends after its first value without ending the transaction, as a program
// that is killed does. With "mixed SEED" each round ends one of the ways a
// transaction can end after a draw, chosen by the seed: a commit, a
// rollback, a statement failing after the draw, a draw in a statement that
// fails, a rollback to a savepoint before the draw; then the transaction
// commits (or rolls back). It prints every value it drew, and with
// "sequence NAME" draws from that sequence.
//
//   keldo_db_sequence_drawer DBFILE ROUNDS [die | mixed SEED] [sequence NAME]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>

#include "keldo_db/KeldoDatabase.h"
#include "platform/db/sqlite/Connection.h"
#include "platform/rtl/Exceptions.h"

namespace {

enum class Ending { Commit, Rollback, FailingAfter, FailingDraw, RollbackToSavepoint, Count };

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DBFILE ROUNDS [die | mixed SEED] [sequence NAME]\n", argv[0]);
    return 2;
  }
  const int rounds = std::atoi(argv[2]);
  bool die = false;
  bool mixed = false;
  std::mt19937 random(1);
  std::string sequence = "KELDO_MAT.SQ_SOLICITACAO_COMPRA";
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "die") die = true;
    if (word == "mixed" && i + 1 < argc) {
      mixed = true;
      random.seed(static_cast<unsigned>(std::atoi(argv[++i])));
    }
    if (word == "sequence" && i + 1 < argc) sequence = argv[++i];
  }
  try {
    auto db = keldo::KeldoDatabase::Open(argv[1]);
    auto connection = keldo::SqliteConnection::Adopt(db->Handle());
    auto print = [&](const std::string& what) {
      auto statement = connection->Prepare("SELECT " + sequence + "." + what + " FROM DUAL");
      if (!statement->Step()) std::exit(1);
      std::printf("%lld\n", static_cast<long long>(statement->ColumnInteger(0)));
      std::fflush(stdout);
    };
    for (int round = 0; round < rounds; ++round) {
      const Ending ending = mixed ? static_cast<Ending>(random() % static_cast<unsigned>(Ending::Count))
                                  : round % 3 == 2 ? Ending::Rollback
                                                   : Ending::Commit;
      connection->StartTransaction();
      connection->Execute("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = UTILIZA_LEAD_TIME");
      if (ending == Ending::RollbackToSavepoint) connection->Execute("SAVEPOINT A");
      if (ending == Ending::FailingDraw) {
        try {
          connection->Execute("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = " + sequence + ".NEXTVAL / 0");
          return 1;
        } catch (const keldo::EDatabaseError&) {
        }
        print("CURRVAL");
      } else {
        print("NEXTVAL");
      }
      if (die) _exit(0);
      if (ending == Ending::FailingAfter) {
        try {
          connection->Execute("UPDATE KELDO.CONFIG_KELDO SET UTILIZA_LEAD_TIME = 1 / 0");
          return 1;
        } catch (const keldo::EDatabaseError&) {
        }
      }
      if (ending == Ending::RollbackToSavepoint) connection->Execute("ROLLBACK TO A");
      if (ending == Ending::Rollback) {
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
