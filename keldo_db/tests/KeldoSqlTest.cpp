// keldo-sql as a user runs it: create a demo file, query it, translate,
// fail, and a file the user may read but not write.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/db/sqlite/tests/ScratchFolder.h"

extern char** environ;

namespace {

struct Result {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs keldo-sql without a shell, each argument as it is.
Result KeldoSql(const std::vector<std::string>& args) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("keldo_sql_out_" + std::to_string(::getpid()));
  const auto err = dir / ("keldo_sql_err_" + std::to_string(::getpid()));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> all = {KELDO_SQL_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  Result r;
  if (posix_spawn(&pid, KELDO_SQL_PATH, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  r.out = Slurp(out);
  r.err = Slurp(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

// Runs keldo-sql as a user who may not write what root may: root's own run
// switches to the user nobody. Status 127: the program could not be run so.
Result KeldoSqlWithoutWriteRights(const std::vector<std::string>& args) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto out = dir / ("keldo_sql_ro_out_" + std::to_string(::getpid()));
  const auto err = dir / ("keldo_sql_ro_err_" + std::to_string(::getpid()));
  std::vector<std::string> all = {KELDO_SQL_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  Result r;
  const pid_t pid = fork();
  if (pid == 0) {
    const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out_fd < 0 || err_fd < 0 || dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) _exit(127);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(127);
    execv(KELDO_SQL_PATH, argv.data());
    _exit(127);
  }
  if (pid > 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  r.out = Slurp(out);
  r.err = Slurp(err);
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return r;
}

// A database file the user may read and not write: in a folder he may
// write it reads, and every write (a sequence's too) is Oracle's read-only
// refusal; in a read-only folder, where the WAL's files cannot be made, it
// says so rather than that it cannot read the file.
TEST(KeldoSql, AFileTheUserMayOnlyReadIsReadAndRefusesWrites) {
  namespace fs = std::filesystem;
  const keldo::testing::ScratchFolder dir("keldo-sql-readonly");
  const fs::path db = dir / "keldo.db";
  ASSERT_EQ(KeldoSql({db.string(), "--create", "--size", "10", "--materials", "10"}).status, 0);
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(db.string() + suffix);
  fs::permissions(db, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const struct {
    const char* name;
    fs::perms folder;
    const char* statement;
    int status;
    const char* printed;  // the start of what it prints on standard output, or else on standard error
  } cases[] = {
      {"reading", fs::perms::all, "select count(*) n from keldo_mat.solicitacao_compra", 0, "N\n10\n"},
      {"writing", fs::perms::all, "update keldo_mat.solicitacao_compra set quantidade = 1", 1,
       "ORA-16000: banco de dados aberto para acesso somente leitura\n"},
      {"a sequence", fs::perms::all, "select keldo_mat.sq_solicitacao_compra.nextval from dual", 1,
       "ORA-16000: banco de dados aberto para acesso somente leitura\n"},
      {"a read-only folder", fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
       "select count(*) n from keldo_mat.solicitacao_compra", 1,
       "the database's folder is read-only: a database in WAL mode is read through its -wal and -shm "
       "files beside it, which cannot be made there"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir.Path(), c.folder);
    const Result run = KeldoSqlWithoutWriteRights({db.string(), c.statement});
    fs::permissions(dir.Path(), fs::perms::all);
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(db.string() + suffix);
    if (run.status == 127) GTEST_SKIP() << "keldo-sql cannot run as a user without the right to write: " << run.err;
    EXPECT_EQ(run.status, c.status) << run.err;
    const std::string& printed = c.status == 0 ? run.out : run.err;
    EXPECT_EQ(printed.rfind(c.printed, 0), 0u) << printed;
  }
}

TEST(KeldoSql, CreatesQueriesTranslatesAndFails) {
  const auto db = std::filesystem::temp_directory_path() / ("keldo_sql_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(db);
  const Result created = KeldoSql({db.string(), "--create", "--size", "40", "--materials", "30"});
  ASSERT_EQ(created.status, 0) << created.err;
  EXPECT_NE(created.out.find("requests\t40"), std::string::npos) << created.out;

  const Result rows = KeldoSql({db.string(), "--user", "demo", "select user \"USER\", count(*) n from keldo_mat.solicitacao_compra"});
  EXPECT_EQ(rows.status, 0) << rows.err;
  EXPECT_EQ(rows.out, "USER\tN\nDEMO\t40\n");

  const Result bound = KeldoSql({db.string(), "-p", "e=1", "select razao_social from keldo_fis.empresa where codigo_empresa = :e"});
  EXPECT_EQ(bound.out, "RAZAO_SOCIAL\nKELDO ALIMENTOS S.A.\n") << bound.err;

  const Result translated = KeldoSql({db.string(), "--translate", "select keldo.pkg_keldo.get_empresa from dual"});
  EXPECT_EQ(translated.status, 0);
  EXPECT_NE(translated.out.find("KELDO__PKG_KELDO__GET_EMPRESA()"), std::string::npos) << translated.out;

  const Result failed = KeldoSql({db.string(), "select nada from keldo_fis.empresa"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("ORA-00904"), std::string::npos) << failed.err;

  // A second --create refuses to fill a database that has data.
  EXPECT_NE(KeldoSql({db.string(), "--create"}).status, 0);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

// An option in the file's place is refused, and no database is made of it.
TEST(KeldoSql, RefusesAnOptionWhereTheFileBelongsAndCreatesNone) {
  const auto dir = std::filesystem::temp_directory_path() / ("keldo_sql_wrong_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto here = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"--translate", "select 1 from dual"}, "comes first, before --translate"},
      {{"-p", "e=1", "select 1 from dual"}, "comes first, before -p"},
      {{"--create", "x.db"}, "comes first, before --create"},
  };
  for (const auto& c : cases) {
    const Result run = KeldoSql(c.args);
    EXPECT_EQ(run.status, 2) << c.args[0];
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
  std::filesystem::current_path(here);
  std::filesystem::remove_all(dir);
}

// A rename of the request table, which Oracle lets a DBA do, leaves a file
// keldo-sql still opens: the rename can be undone with it, and the file
// holds its requests again.
TEST(KeldoSql, AFileWhoseRequestTableWasRenamedStillOpensSoThatTheRenameCanBeUndone) {
  const auto db = std::filesystem::temp_directory_path() / ("keldo_sql_rename_" + std::to_string(::getpid()) + ".db");
  for (const char* suffix : {"", "-wal", "-shm", "-sequences"}) std::filesystem::remove(db.string() + suffix);
  ASSERT_EQ(KeldoSql({db.string(), "--create", "--size", "3", "--materials", "5"}).status, 0);
  const Result renamed =
      KeldoSql({db.string(), "ALTER TABLE KELDO_MAT.SOLICITACAO_COMPRA RENAME TO SOLICITACAO_COMPRA_X"});
  ASSERT_EQ(renamed.status, 0) << renamed.err;
  const Result after = KeldoSql({db.string(), "SELECT COUNT(*) N FROM KELDO_MAT.SOLICITACAO_COMPRA_X"});
  EXPECT_EQ(after.status, 0) << after.err;
  EXPECT_EQ(after.out, "N\n3\n");
  const Result undone =
      KeldoSql({db.string(), "ALTER TABLE KELDO_MAT.SOLICITACAO_COMPRA_X RENAME TO SOLICITACAO_COMPRA"});
  EXPECT_EQ(undone.status, 0) << undone.err;
  EXPECT_EQ(KeldoSql({db.string(), "SELECT COUNT(*) N FROM KELDO_MAT.SOLICITACAO_COMPRA"}).out, "N\n3\n");
  for (const char* suffix : {"", "-wal", "-shm", "-sequences"}) std::filesystem::remove(db.string() + suffix);
}

// What the database holds, as an Oracle console in the Brazilian session
// shows it: every digit, the decimal comma, dates as dates.
TEST(KeldoSql, PrintsNumbersInFullAndDatesAsDates) {
  const auto db = std::filesystem::temp_directory_path() / ("keldo_sql_values_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(db);
  const struct {
    const char* statement;
    const char* printed;
  } cases[] = {
      {"select 1234567.89 x from dual", "X\n1234567,89\n"},
      {"select 220700.45 x from dual", "X\n220700,45\n"},
      {"select 7 / 2 x, 6 / 3 y, 1 / 3 z from dual", "X\tY\tZ\n3,5\t2\t,333333333333333\n"},
      {"select to_date('14/06/2024 15:30', 'DD/MM/YYYY HH24:MI') d, trunc(to_date('14/06/2024', 'DD/MM/YYYY'), "
       "'MONTH') m from dual",
       "D\tM\n14/06/2024 15:30:00\t01/06/2024\n"},
      {"select to_char(2.5) t from dual", "T\n2,5\n"},
  };
  for (const auto& c : cases) {
    const Result printed = KeldoSql({db.string(), c.statement});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, c.printed) << c.statement;
  }
  // SYSDATE is a date too, not its day number (45000 and more).
  const Result today = KeldoSql({db.string(), "select sysdate d from dual"});
  EXPECT_EQ(today.out.rfind("D\n", 0), 0u) << today.out;
  EXPECT_EQ(today.out.find('/'), 4u) << today.out;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

// A value that no column of its type holds is refused, and the windows'
// statements read the file as before.
TEST(KeldoSql, RefusesWhatAColumnCannotHoldAndTheListStillReads) {
  const auto db = std::filesystem::temp_directory_path() / ("keldo_sql_store_" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(db);
  ASSERT_EQ(KeldoSql({db.string(), "--create", "--size", "12", "--materials", "10"}).status, 0);
  const std::string request = " where ano_solicitacao = (select min(ano_solicitacao) from keldo_mat.solicitacao_compra)"
                              " and numero_solicitacao = (select min(numero_solicitacao) from keldo_mat.solicitacao_compra)";
  const struct {
    std::string statement;
    const char* error;
  } refused[] = {
      {"update keldo_mat.solicitacao_compra set data_baixa = sysdate + 1e200 * 1e200" + request,
       "ORA-01426: numeric overflow"},
      {"update keldo_mat.solicitacao_compra set data_aprovacao = sysdate + 1e7" + request, "ORA-01841"},
      {"update keldo_mat.solicitacao_compra set (marca, tipo) = (select rpad('m', 100, 'm'), 1 from dual)" + request,
       "ORA-12899: value too large for column \"KELDO_MAT\".\"SOLICITACAO_COMPRA\".\"MARCA\" (actual: 100, maximum: 60)"},
      {"update keldo_sequences set last_value = 1e200 * 1e200", "ORA-01426: numeric overflow"},
  };
  for (const auto& c : refused) {
    const Result result = KeldoSql({db.string(), c.statement});
    EXPECT_EQ(result.status, 1) << c.statement << "\n" << result.out;
    EXPECT_NE(result.err.find(c.error), std::string::npos) << c.statement << "\n" << result.err;
  }
  const Result list = KeldoSql({db.string(), "select count(*) n, count(data_baixa) b from keldo_mat.v_solicitacao_compra_usuario"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_EQ(list.out.rfind("N\tB\n", 0), 0u) << list.out;
  const Result next = KeldoSql({db.string(), "select keldo_mat.sq_solicitacao_compra.nextval n from dual"});
  EXPECT_EQ(next.status, 0) << next.err;

  // A date stored into a text column is written as the session writes dates.
  const Result stored = KeldoSql({db.string(), "update keldo_mat.solicitacao_compra set autorizante = "
                                               "to_date('05/03/2024', 'DD/MM/YYYY'), marca = 2.5" + request});
  EXPECT_EQ(stored.status, 0) << stored.err;
  const Result read = KeldoSql({db.string(), "select autorizante, marca from keldo_mat.solicitacao_compra" + request});
  EXPECT_EQ(read.out, "AUTORIZANTE\tMARCA\n05/03/2024\t2,5\n") << read.err;
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

}  // namespace

namespace {

// A small demo file of its own, made anew.
std::filesystem::path NewDemoFile(const std::string& name) {
  const auto db = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(db);
  EXPECT_EQ(KeldoSql({db.string(), "--create", "--size", "12", "--materials", "10"}).status, 0);
  return db;
}

// The first request of the file, and a change of its brand.
const std::string request = " where ano_solicitacao = (select min(ano_solicitacao) from keldo_mat.solicitacao_compra)"
                            " and numero_solicitacao = (select min(numero_solicitacao) from keldo_mat.solicitacao_compra)";
std::string mark(const std::string& value) {
  return "update keldo_mat.solicitacao_compra set marca = '" + value + "'" + request;
}

}  // namespace

// What keldo-sql reports done is stored: a transaction the statements left
// open (a SAVEPOINT begins one) is committed at the end, also after a
// failing statement, whose own work alone is undone.
TEST(KeldoSql, StoresWhatItReportsDoneInsideATransaction) {
  const auto db = NewDemoFile("keldo_sql_tx_");
  const std::string too_long = "update keldo_mat.solicitacao_compra set marca = rpad('m', 100, 'm')" + request;
  const struct {
    const char* name;
    std::vector<std::string> statements;
    int status;
    const char* stored;
    const char* error;  // on standard error, when the run fails
  } cases[] = {
      {"a savepoint", {"SAVEPOINT A", mark("sp")}, 0, "sp", ""},
      {"a rollback to a savepoint",
       {"SAVEPOINT A", mark("a"), "SAVEPOINT B", mark("b"), "ROLLBACK TO B"}, 0, "a", ""},
      {"a block inside the transaction", {"SAVEPOINT A", "BEGIN " + mark("block") + "; END;"}, 0, "block", ""},
      {"a block that commits and goes on",
       {"SAVEPOINT A", mark("before"), "BEGIN COMMIT; " + mark("after") + "; END;"}, 0, "after", ""},
      {"a rollback", {"SAVEPOINT A", mark("dropped"), "ROLLBACK"}, 0, "old", ""},
      {"a failing statement", {"SAVEPOINT A", mark("kept"), "select nada from keldo_fis.empresa"}, 1, "kept",
       "ORA-00904"},
      {"a failing block", {"SAVEPOINT A", mark("kept"), "BEGIN " + mark("undone") + "; " + too_long + "; END;"}, 1,
       "kept", "ORA-12899"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(KeldoSql({db.string(), mark("old")}).status, 0);
    std::vector<std::string> args = {db.string()};
    args.insert(args.end(), c.statements.begin(), c.statements.end());
    const Result run = KeldoSql(args);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    const Result read = KeldoSql({db.string(), "select marca from keldo_mat.solicitacao_compra" + request});
    EXPECT_EQ(read.out, std::string("MARCA\n") + c.stored + "\n") << read.err;
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}

// Oracle commits before and after each statement of DDL, and a sequence
// value stays used up whatever becomes of the transaction that drew it: a
// ROLLBACK after them, in a later run, undoes neither.
TEST(KeldoSql, KeepsWhatDdlCommittedAndTheValuesARolledBackTransactionDrew) {
  const auto db = NewDemoFile("keldo_sql_ddl_");
  ASSERT_EQ(KeldoSql({db.string(), mark("old")}).status, 0);
  // The DDL ends the transaction: what follows it is a new one.
  const Result ddl = KeldoSql({db.string(), "SAVEPOINT A", mark("before"), "CREATE TABLE KELDO_MAT.TX (A NUMBER)",
                               "SAVEPOINT B", mark("after"), "ROLLBACK"});
  EXPECT_EQ(ddl.status, 0) << ddl.err;
  EXPECT_EQ(KeldoSql({db.string(), "select marca from keldo_mat.solicitacao_compra" + request}).out, "MARCA\nbefore\n");
  const Result table = KeldoSql({db.string(), "select count(*) n from keldo_mat.tx"});
  EXPECT_EQ(table.out, "N\n0\n") << table.err;

  const std::string next = "select keldo_mat.sq_solicitacao_compra.nextval n from dual";
  const auto drawn = [](const Result& run) {
    const size_t header = run.out.find("N\n");
    return header == std::string::npos ? -1 : std::atol(run.out.c_str() + header + 2);
  };
  const long first = drawn(KeldoSql({db.string(), next}));
  ASSERT_GT(first, 0);
  const Result rolled_back = KeldoSql({db.string(), "SAVEPOINT A", next, "ROLLBACK"});
  EXPECT_EQ(drawn(rolled_back), first + 1) << rolled_back.err;
  // Inside a transaction that wrote, under its write lock, too.
  const Result after_write = KeldoSql({db.string(), "SAVEPOINT A", mark("x"), next, "ROLLBACK"});
  EXPECT_EQ(drawn(after_write), first + 2) << after_write.err;
  EXPECT_EQ(drawn(KeldoSql({db.string(), next})), first + 3);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(db.string() + suffix);
}
