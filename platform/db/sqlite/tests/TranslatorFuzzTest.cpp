// The system's statements and the grammar's other forms, mutated token by
// token with a fixed seed: the translator and the connection must translate
// or refuse with EDatabaseError, never crash, hang or throw anything else,
// and what the grammar lets through SQLite must be able to parse (a syntax
// error from SQLite is a hole in the grammar). And the built-ins, called
// with seeded picks of extreme arguments and run, also joined by the
// arithmetic operators and || and given to CAST: an answer or an Oracle
// error, never a crash or undefined behaviour (the sanitizer build aborts on
// either).
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <random>
#include <set>

#include "platform/db/sqlite/Connection.h"
#include "platform/db/sqlite/OracleBuiltins.h"
#include "platform/db/sqlite/tests/SystemStatements.h"
#include "platform/db/sqlite/Tokenizer.h"
#include "platform/db/sqlite/Translator.h"
#include "platform/rtl/Exceptions.h"

#ifndef FUZZ_SEED
// FUZZ_SEED and FUZZ_ROUNDS get defaults only together. A build that defines FUZZ_SEED must also
// define FUZZ_ROUNDS.
#define FUZZ_SEED 20240305
// The mutation test's thresholds of 400 each need at least 802 rounds to be reachable. The
// builtins test runs a fifth of these rounds, 800 by default.
#define FUZZ_ROUNDS 4000
#endif

namespace keldo::sqlite_dialect {
namespace {

// Answers from the shape of the name alone, with case-sensitive substring tests and no lookup, so
// any name written in these shapes resolves.
class FuzzCatalog : public Catalog {
 public:
  // A table is a name holding "__" and no "PKG". KELDO_MAT__MATERIAL is a table, while a name
  // holding PKG is only ever a function.
  bool HasTable(std::string_view name) override { return name.find("__") != std::string_view::npos && name.find("PKG") == std::string_view::npos; }
  bool HasFunction(std::string_view name) override { return name.find("PKG") != std::string_view::npos; }
  // rfind at position 0 is a prefix test, so KELDO, KELDO_MAT and KELDO_FIS all count as schemas.
  bool IsSchema(std::string_view name) override { return name.rfind("KELDO", 0) == 0; }
  bool HasSequence(std::string_view name) override { return name.find("SQ_") != std::string_view::npos; }
  // Every table reports these same two columns whatever its name, so expanding * always yields
  // them.
  std::vector<std::string> Columns(std::string_view) override { return {"CODIGO_MATERIAL", "SALDO"}; }
};

// Forms of the grammar the system's statements do not show.
const char* const kGrammarForms[] = {
    "select date '2024-03-05' d, current_date c, rowid r from keldo_mat.material m where m.nome like 'a!%' escape '!'",
    "update keldo_mat.estoque e set e.saldo = e.saldo + 1, (ativo) = (select 1 from dual) where e.codigo_material in (1, 2)",
    "insert into keldo_mat.estoque (codigo_material, saldo) (select codigo_material, 0 from keldo_mat.material)",
    "with q (a) as (select 1 from dual) select a, row_number() over (partition by a order by a desc nulls first) r "
    "from q left outer join keldo_mat.material m on m.codigo_material = q.a where not (a between 1 and 2) "
    "and (a, a) in (select 1, 1 from dual) intersect select 1, 2 from dual",
    "select case when saldo is not null then saldo else 0 end + nvl(saldo, 0) * -1 x, count(distinct ativo) "
    "from keldo_mat.estoque group by saldo having count(*) > 1 order by 1",
    "create table keldo_mat__outra (a number(15,4) not null primary key, b varchar2(60 char) default 'x', "
    "constraint outra_b unique (b), check (a > 0))",
    "BEGIN KELDO.PKG_KELDO.SET_EMPRESA(1); COMMIT; UPDATE keldo_mat.estoque SET saldo = 1 WHERE saldo = 0; END;",
    "update keldo_mat.estoque s set (s.saldo, ativo) = (select min(s.saldo), 1 from dual) where s.codigo_material = "
    "(select codigo_material from keldo_mat.material where nome = 'a')",
    "select keldo_mat.material.*, count(distinct nome) over (partition by codigo_almoxarifado) c, "
    "to_date('05/03/2024', 'DD/MM/YYYY') d from keldo_mat.material where (codigo_material, nome) in "
    "(select codigo_material, 'x' from keldo_mat.estoque) and (codigo_material, 1) = (select 1, saldo from dual) "
    "order by c",
    "select upper(a.nome) n, (select max((select s2.saldo from keldo_mat.estoque s2 where s2.codigo_material = "
    "a.codigo_material)) from dual) x from keldo_mat.material a join keldo_mat.estoque b on substr(upper(a.nome), 0, "
    "1) = 'S' and nvl(b.codigo_material, 0) = a.codigo_material where a.nome like 'a\\_' escape '\\' and "
    "to_char(b.saldo, 'FM9D9', 'NLS_NUMERIC_CHARACTERS = '',.''') = keldo_fis.pkg_conta_contabil.possui_filhos(1) "
    "and (a.codigo_material, a.nome) = (select 2026, 'x' from dual)",
};

const char* const kInserted[] = {"(", ")", "(+)", "||", ",", ";", "SELECT", "FROM", "WHERE", "AND", "OR", "BEGIN",
                                 "END", "HAVING", "GROUP", "BY", "JOIN", "ON", "CASE", "'", "\"", "--", "/*", ":x",
                                 ":1", ".", "NEXTVAL", "KELDO.", "DELETE", "UNION", "BETWEEN", "OVER", "*", "''",
                                 "/", "+", "=", "'2,5'", "IN", "CASE", "WHEN", "THEN", "LIMIT", "?1", "[",
                                 "NOT", "NULL", "IS", "LIKE", "ESCAPE", "EXISTS", "DATE", "'2024-03-05'",
                                 "CURRENT_DATE", "SYSDATE", "AS", "DISTINCT", "ALL", "INTERSECT", "MINUS", "ORDER",
                                 "LEFT", "OUTER", "CROSS", "USING", "PARTITION", "ROWS", "KEY", "ROWID", "INTO",
                                 "VALUES", "SET", "CAST", "NUMBER", "TEXT", "<", ">", "<>", "-", "1", "SUM", "COUNT"};

// Applies 1 to 3 random edits to the token texts and joins them as they stand. For example, tokens
// SELECT, 1, FROM, DUAL with at 2 and case 0 lose FROM.
std::string Mutate(const std::vector<Token>& tokens, std::mt19937& random) {
  std::vector<std::string> texts;
  for (const Token& token : tokens) texts.push_back(token.text);
  const int mutations = 1 + static_cast<int>(random() % 3);
  // Stops early once deletions have emptied the list, because at would otherwise be taken modulo
  // zero.
  for (int m = 0; m < mutations && !texts.empty(); ++m) {
    const size_t at = random() % texts.size();
    switch (random() % 4) {
      case 0:
        texts.erase(texts.begin() + static_cast<long>(at));
        break;
      case 1:
        // Duplicates the token at position at in place.
        texts.insert(texts.begin() + static_cast<long>(at), texts[at]);
        break;
      case 2:
        // The second position is drawn independently and may equal at, in which case the swap
        // changes nothing.
        std::swap(texts[at], texts[random() % texts.size()]);
        break;
      default:
        // Inserted pieces carry their own spaces so they never fuse with neighbouring token texts.
        texts.insert(texts.begin() + static_cast<long>(at),
                     std::string(" ") + kInserted[random() % std::size(kInserted)] + " ");
    }
  }
  std::string text;
  for (const std::string& piece : texts) text += piece;
  return text;
}

// The seeds themselves are Oracle's and translate: a grammar that came to
// refuse one would refuse a statement the windows run (and the mutations
// would start from a refusal).
TEST(TranslatorFuzzTest, TheSeedsTranslate) {
  FuzzCatalog catalog;
  // Seeds go in unmutated; any exception here fails the test, even an EDatabaseError.
  for (const char* seed : kSystemStatements) EXPECT_NO_THROW(TranslateStatement(seed, catalog)) << seed;
  for (const char* seed : kGrammarForms) EXPECT_NO_THROW(TranslateStatement(seed, catalog)) << seed;
}

TEST(TranslatorFuzzTest, MutatedStatementsTranslateOrRaiseDatabaseErrors) {
  // Oracle's built-ins are registered so that translated calls resolve when SQLite prepares them.
  auto db = SqliteConnection::Open(":memory:");
  RegisterOracleBuiltins(db->Handle());
  db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  // Table names in the schema__table shape that FuzzCatalog::HasTable accepts.
  db->Execute("CREATE TABLE KELDO_MAT__MATERIAL (CODIGO_MATERIAL NUMBER, NOME VARCHAR2(60), CODIGO_ALMOXARIFADO NUMBER)");
  db->Execute("CREATE TABLE KELDO_MAT__ESTOQUE (CODIGO_MATERIAL NUMBER, CODIGO_ALMOXARIFADO NUMBER, ATIVO NUMBER, SALDO NUMBER)");

  // A fixed seed makes every failing text reproducible from its round.
  std::mt19937 random(FUZZ_SEED);
  int translated = 0, refused = 0;
  for (int round = 0; round < FUZZ_ROUNDS; ++round) {
    // Round r uses seed r modulo the total. With N seeds, each gets about FUZZ_ROUNDS / N rounds,
    // and all of them are visited in order.
    const size_t pick = static_cast<size_t>(round) % (std::size(kSystemStatements) + std::size(kGrammarForms));
    const char* seed = pick < std::size(kSystemStatements) ? kSystemStatements[pick]
                                                           : kGrammarForms[pick - std::size(kSystemStatements)];
    const std::string text = Mutate(Tokenize(seed), random);
    FuzzCatalog catalog;
    bool accepted = false;
    try {
      // Only EDatabaseError counts as a refusal. Another std::exception is a failure, and a throw
      // outside std::exception escapes and ends the test.
      TranslateStatement(text, catalog);
      accepted = true;
      ++translated;
    } catch (const EDatabaseError&) {
      ++refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "unexpected " << error.what() << " for: " << text;
    }
    // Through the connection too, which also asks SQLite to prepare the
    // result: what the grammar took is refused, if at all, as Oracle words
    // it, never with SQLite's own message.
    if (accepted || round % 4 == 0) {
      try {
        db->Prepare(text);
      } catch (const EDatabaseError& error) {
        // SQLite's last message is taken after the failed prepare. If the driver's error carries
        // it verbatim for a text the grammar accepted, SQLite refused that text itself.
        const std::string sqlite_words = sqlite3_errmsg(db->Handle());
        if (accepted && std::string(error.what()).find(sqlite_words) != std::string::npos) {
          ADD_FAILURE() << "the grammar let through what SQLite refuses: " << text << "\n" << error.what();
        }
      } catch (const std::exception& error) {
        ADD_FAILURE() << "unexpected " << error.what() << " for: " << text;
      }
    }
  }
  // Both outcomes occur: the mutations are neither all harmless nor all fatal.
  EXPECT_GT(translated, 400);
  // Each outcome must exceed a tenth of the default 4000 rounds.
  EXPECT_GT(refused, 400);
}

TEST(TranslatorFuzzTest, BuiltinsWithExtremeArgumentsAnswerOrRaiseDatabaseErrors) {
  auto db = SqliteConnection::Open(":memory:");
  db->Execute("CREATE TABLE DUAL (DUMMY VARCHAR2(1))");
  db->Execute("INSERT INTO DUAL VALUES ('X')");
  // Narrow columns make the INSERT rounds hit the scale, precision and length limits of a write.
  db->Execute("CREATE TABLE T (N NUMBER(4,2), S VARCHAR2(3), D DATE)");
  static const char* const kFunctions[] = {
      "NVL",    "DECODE",   "TRUNC", "ROUND", "ADD_MONTHS", "LAST_DAY", "TO_CHAR", "TO_DATE", "TO_NUMBER", "SUBSTR",
      "INSTR",  "LPAD",     "RPAD",  "UPPER", "LOWER",      "TRIM",     "LTRIM",   "RTRIM",   "LENGTH",    "REPLACE",
      "CONCAT", "GREATEST", "LEAST", "MOD",   "ABS",        "CEIL",     "FLOOR",   "SIGN",    "SUM",       "COUNT",
      "AVG",    "POWER",    "SQRT",  "EXP",   "LN",         "MIN",      "MAX",     "COALESCE", "NULLIF"};
  // Mixes type boundaries, such as the extremes of a 64-bit integer, overflow to infinity and a
  // subnormal, with format masks, huge pads and the bind :p. The first 12 entries also serve as
  // bind texts and are bound verbatim, quotes included.
  static const char* const kArguments[] = {
      "NULL", "0", "-1", "1", "2.5", "9223372036854775807", "-9223372036854775807 - 1", "1e308", "-1e308",
      "1e308 * 10", "4e-324", "'abc'", "'2,5'", "' '", "'DD/MM/YYYY'", "'999G990D00'", "'FM9'", "'J'", "'31/12/9999'",
      "2958465", "-1e15", "1e15", "SYSDATE", "SYSDATE + 1e9", "'%'", "'\\'", "'ÇÃO'", ":p", "N", "S", "D",
      "0.1", "1 / 3", "600577.25 / 2450 * 21", "RPAD('é', 3000, 'é')", "LPAD('x', 1e18, 'ab')", "'12abc'", "-0.0"};
  static const char* const kOperators[] = {" + ", " - ", " * ", " / ", " || "};
  static const char* const kTypes[] = {"NUMBER",     "NUMBER(4,2)", "NUMBER(38)", "NUMBER(5,-2)", "INTEGER",
                                       "FLOAT(10)",  "VARCHAR2(3)", "VARCHAR2(4000)", "CHAR(5)",   "DATE"};
  // Offset by one so this stream differs from the one that drives the mutations.
  std::mt19937 random(FUZZ_SEED + 1);
  auto argument = [&] { return std::string(kArguments[random() % std::size(kArguments)]); };
  int answered = 0, refused = 0;
  // Half the rounds call a function, a quarter join two arguments by an
  // operator, a quarter CAST one.
  for (int round = 0; round < FUZZ_ROUNDS / 5; ++round) {
    std::string call;
    switch (round % 4) {
      case 0:
        call = argument() + kOperators[random() % std::size(kOperators)] + argument();
        break;
      case 1:
        call = "CAST(" + argument() + " AS " + kTypes[random() % std::size(kTypes)] + ")";
        break;
      default: {
        call = kFunctions[random() % std::size(kFunctions)];
        call += "(";
        // Takes 1 to 4 arguments whatever the function's arity, so a wrong count must also come
        // back as a database error.
        const int count = static_cast<int>(random() % 4) + 1;
        for (int k = 0; k < count; ++k) call += std::string(k ? ", " : "") + argument();
        call += ")";
      }
    }
    // Every third round writes the call into all three columns of T. Because 3 and 4 are coprime,
    // each kind of call appears in both the INSERT and the SELECT form, for example round 0 as
    // INSERT and round 4 as SELECT.
    const std::string text = round % 3 == 0 ? "INSERT INTO T (N, S, D) VALUES (" + call + ", " + call + ", " + call + ")"
                                            : "SELECT " + call + " X FROM DUAL";
    try {
      auto statement = db->Prepare(text);
      // Only the first parameter is bound; any others stay unbound.
      if (!statement->ParameterNames().empty()) statement->BindText(0, kArguments[random() % 12]);
      // Steps through to the end and reads column 0 as text, so conversion of the result runs as
      // well as its evaluation.
      while (statement->Step()) {
        if (statement->ColumnCount() > 0) statement->ColumnText(0);
      }
      ++answered;
    } catch (const EDatabaseError&) {
      ++refused;
    } catch (const std::exception& error) {
      ADD_FAILURE() << "unexpected " << error.what() << " for: " << text;
    }
  }
  // Each outcome must exceed a twentieth of the 800 rounds.
  EXPECT_GT(answered, 40);
  EXPECT_GT(refused, 40);
}

}  // namespace
}  // namespace keldo::sqlite_dialect
