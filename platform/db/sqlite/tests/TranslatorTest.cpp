// The translator on its own, against a small catalog: each rewrite with the
// SQLite text it must give, and the constructs it must refuse.
#include "platform/db/sqlite/Translator.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/db/sqlite/Grammar.h"
#include "platform/db/sqlite/Tokenizer.h"
#include "platform/rtl/Exceptions.h"

namespace keldo::sqlite_dialect {
namespace {

// Answers the translator's catalog questions from fixed data, so each expected text below depends
// only on what is listed here. Tables and functions are looked up by their joined names, with a
// double underscore between schema, package and object, as the translated statements show them,
// e.g. KELDO_MAT.MATERIAL as KELDO_MAT__MATERIAL. The one sequence is matched in its dotted form
// instead. Names such as T or U appear in many cases without being listed here.
class StubCatalog : public Catalog {
 public:
  // Both lookups copy the view into a std::string to search the set, and the match is exact and
  // case-sensitive, so only the upper-case joined name finds an entry; "keldo_mat__material" would
  // get false.
  bool HasTable(std::string_view name) override { return tables_.count(std::string(name)) != 0; }
  bool HasFunction(std::string_view name) override { return functions_.count(std::string(name)) != 0; }
  // Only these four qualifiers are schemas; any other, such as M in "m.nome" or S in "s.aprovado",
  // gets false.
  bool IsSchema(std::string_view name) override {
    return name == "KELDO" || name == "KELDO_MAT" || name == "KELDO_FIS" || name == "KELDO_GER";
  }
  // Any other sequence gets false; the refusal test expects KELDO_MAT.SQ_NAO_EXISTE.NEXTVAL to end
  // in "ORA-02289: sequence does not exist".
  bool HasSequence(std::string_view name) override { return name == "KELDO_MAT.SQ_SOLICITACAO_COMPRA"; }
  // Built from ColumnTypes in the same order, so the two answers always agree; a table without
  // declared columns gives an empty list.
  std::vector<std::string> Columns(std::string_view table) override {
    std::vector<std::string> names;
    for (const auto& [name, type] : ColumnTypes(table)) names.push_back(name);
    return names;
  }
  // Only three tables have columns, and every other name gets an empty list, including ones listed
  // in tables_. The declared sizes are what the expected stores check: SALDO's NUMBER(15,4)
  // appears as ORA_FIT_NUMBER(?1,15,4,...) and NOME's VARCHAR2(120) as ORA_FIT_TEXT(?1,120,...).
  // DATE on DATA_ABERTURA is what makes the date arithmetic and comparison cases fail with
  // ORA-00932 or ORA-00975.
  std::vector<std::pair<std::string, std::string>> ColumnTypes(std::string_view table) override {
    if (table == "KELDO_MAT__ESTOQUE") {
      return {{"CODIGO_MATERIAL", "NUMBER(8)"}, {"CODIGO_ALMOXARIFADO", "NUMBER(4)"}, {"ATIVO", "NUMBER(1)"},
              {"SALDO", "NUMBER(15,4)"}};
    }
    if (table == "KELDO_MAT__ORDEM") return {{"NUMERO", "NUMBER(8)"}, {"DATA_ABERTURA", "DATE"}};
    if (table == "KELDO_MAT__MATERIAL") {
      return {{"CODIGO_MATERIAL", "NUMBER(8)"}, {"NOME", "VARCHAR2(120)"}, {"SITUACAO", "VARCHAR2(1)"}};
    }
    return {};
  }
  // CODIGO_MATERIAL is the only NOT NULL column, in two tables. The ORDER BY test expects it
  // sorted as written, without a NULLS clause, while NOME and SITUACAO always get one.
  std::vector<std::string> NotNullColumns(std::string_view table) override {
    if (table == "KELDO_MAT__MATERIAL" || table == "KELDO_MAT__ESTOQUE") return {"CODIGO_MATERIAL"};
    return {};
  }

 private:
  // DUAL is listed like any other table, so FROM DUAL resolves through the same lookup as the
  // schema tables.
  std::set<std::string> tables_ = {"KELDO_MAT__MATERIAL", "KELDO_MAT__ESTOQUE",     "KELDO_MAT__ALMOXARIFADO",
                                   "KELDO_FIS__EMPRESA",  "KELDO_GER__OBJETO_CUSTO", "KELDO_MAT__SOLICITACAO_COMPRA",
                                   "KELDO_MAT__GRUPO",    "KELDO_MAT__ORDEM",       "DUAL"};
  // KELDO.PKG_KELDO.GET_EMPRESA is found here as KELDO__PKG_KELDO__GET_EMPRESA. Routines that are
  // not listed, such as KELDO__SET_NLS_PARAMETERS, still appear translated in the cases.
  std::set<std::string> functions_ = {"KELDO__PKG_KELDO__GET_EMPRESA", "KELDO__PERMISSAO_EMPRESA"};
};

// Blanks do not matter to SQLite: runs become one blank, none inside parentheses.
std::string Normalized(const std::string& text) {
  // Both the translator's output and the expected texts pass through here, so expectations may be
  // written with any spacing and still compare equal.
  std::string out;
  bool blank = false;
  // A run of any mix of the four blank characters is only remembered, and at most one blank is
  // written, just before the next non-blank character; so trailing blanks never reach out.
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
      blank = true;
      continue;
    }
    // The blank is dropped at the start, after '(' and before ')'. For example, "FROM( SELECT 0
    // )ORDER" becomes "FROM(SELECT 0)ORDER", while "a ,\n b" becomes "a , b", because a blank
    // before a comma is kept.
    if (blank && !out.empty() && out.back() != '(' && c != ')') out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// The statement's token in a sequence value is a hash of its text: '#' here.
std::string WithoutStatementToken(std::string text) {
  // Each search resumes one past the last match, so every ORA_NEXTVAL( in the text is visited
  // once. The replacement only touches text after the match, so the next search still finds the
  // later calls.
  for (size_t at = text.find("ORA_NEXTVAL("); at != std::string::npos; at = text.find("ORA_NEXTVAL(", at + 1)) {
    // The first comma ends the sequence-name argument. If no comma comes before the first ')', the
    // call has fewer than two arguments and is left as it is.
    const size_t comma = text.find(',', at);
    const size_t close = text.find(')', at);
    if (comma == std::string::npos || comma > close) continue;
    const size_t end = text.find(',', comma + 1);
    // Only the text between the first and second comma is replaced. For example,
    // "ORA_NEXTVAL('S',<token>,1)" becomes "ORA_NEXTVAL('S',#,1)". Without a second comma before
    // ')', nothing changes.
    if (end != std::string::npos && end < close) text.replace(comma + 1, end - comma - 1, "#");
  }
  return text;
}

// A fresh catalog is made on each call, so no state carries from one case to the next. Any
// EDatabaseError from TranslateStatement reaches the caller, where the refusal tests catch it.
// Blanks are collapsed before the token is replaced, so the comma search sees the call with no
// blanks inside it.
std::vector<std::string> Translate(const std::string& oracle, std::vector<std::string>* parameters = nullptr) {
  StubCatalog catalog;
  Translation translation = TranslateStatement(oracle, catalog);
  // When a vector is given it is overwritten with the translation's parameter names, not appended
  // to. The parameter test depends on this when it reuses one vector for two calls.
  if (parameters) *parameters = translation.parameter_names;
  std::vector<std::string> statements;
  for (const std::string& statement : translation.statements) {
    statements.push_back(WithoutStatementToken(Normalized(statement)));
  }
  return statements;
}

// One rewrite to check. construct is printed when the case fails. sqlite holds the expected
// statements in order, one entry each, and is empty when nothing should be run.
struct Case {
  const char* construct;
  const char* oracle;
  std::vector<std::string> sqlite;
};

// One input that must be refused, and a piece of text the error message must contain.
struct Refusal {
  const char* oracle;
  // A bare code such as "ORA-00932" accepts any message of that code, while a longer text such as
  // "ORA-00932: inconsistent datatypes: expected DATE got NUMBER" also pins down the wording.
  const char* message;  // a part of the error's text
};

// Taking the array by reference with N deduced lets each test pass its fixed list without a count.
template <size_t N>
void ExpectRefused(const Refusal (&cases)[N]) {
  // A case passes only if Translate throws EDatabaseError with the expected text. If nothing is
  // thrown, a failure is recorded and the loop goes on to the next case. Any other exception type
  // is not caught and ends the whole test.
  for (const Refusal& c : cases) {
    try {
      Translate(c.oracle);
      ADD_FAILURE() << "translated: " << c.oracle;
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.oracle << " -> " << error.what();
    }
  }
}

// The expectations here share these rules: each bind becomes ?n, numbered by first appearance;
// Oracle built-ins and operators become ORA_ functions; and an unqualified table gets its bare
// name as alias.
TEST(TranslatorTest, RewritesEachOracleConstruct) {
  // Worked precedence example: in "a + 1 || b * 2 - 3 || - c", the operators ||, + and - rank
  // equal and group from the left, after * and unary minus. So the text reads ((a + 1) || (b * 2))
  // - 3, then || -c, which gives
  // ORA_CONCAT(ORA_SUB(ORA_CONCAT(ORA_ADD(A,1),ORA_MUL(B,2)),3),ORA_NEG(C)).
  const Case cases[] = {
      {"schema-qualified table gets its bare name as alias",
       "SELECT MATERIAL.CODIGO_MATERIAL, KELDO_MAT.MATERIAL.NOME FROM KELDO_MAT.MATERIAL WHERE MATERIAL.NOME = :n",
       {"SELECT MATERIAL.CODIGO_MATERIAL, MATERIAL.NOME FROM KELDO_MAT__MATERIAL MATERIAL WHERE MATERIAL.NOME = ?1"}},
      {"an alias is kept", "select m.nome from keldo_mat.material m",
       {"SELECT M.NOME FROM KELDO_MAT__MATERIAL M"}},
      {"package routine without parentheses", "select KELDO.PKG_KELDO.Get_Empresa EMPRESA from dual",
       {"SELECT KELDO__PKG_KELDO__GET_EMPRESA() EMPRESA FROM DUAL"}},
      {"package routine with parentheses, schema function",
       "SELECT keldo_mat.pkg_solicitacao_compra.consumo_medio_trimestre(m.codigo_material) T FROM keldo_fis.empresa, "
       "keldo_mat.material m WHERE keldo.permissao_empresa(empresa.codigo_empresa) = 1",
       {"SELECT KELDO_MAT__PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE(M.CODIGO_MATERIAL) T FROM "
        "KELDO_FIS__EMPRESA EMPRESA, KELDO_MAT__MATERIAL M WHERE ORA_NUM(KELDO__PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)) = 1"}},
      {"routine without parentheses inside NVL",
       "SELECT NVL(keldo.pkg_keldo.get_NO_INSERT,0) NO_INSERT from DUAL",
       {"SELECT ORA_NVL(KELDO__PKG_KELDO__GET_NO_INSERT(),0) NO_INSERT FROM DUAL"}},
      {"SYSDATE and USER", "SELECT SYSDATE \"Data\", TRIM(USER) U FROM DUAL",
       {"SELECT ORA_SYSDATE() \"Data\", ORA_TRIM(ORA_USER()) U FROM DUAL"}},
      {"sequence", "SELECT /*PRG# 2075*/ KELDO_MAT.SQ_SOLICITACAO_COMPRA.NEXTVAL \"NUMERO\" FROM DUAL",
       {"SELECT /*PRG# 2075*/ ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA',#,1) \"NUMERO\" FROM DUAL"}},
      {"block of calls and a DELETE without FROM, no line breaks",
       "BEGIN KELDO.PKG_KELDO.SET_EMPRESA(:empresa);KELDO.SET_NLS_PARAMETERS;DELETE keldo_fis.empresa WHERE x = "
       ":EMPRESA;END;",
       {"SELECT KELDO__PKG_KELDO__SET_EMPRESA(?1)", "SELECT KELDO__SET_NLS_PARAMETERS()",
        "DELETE FROM KELDO_FIS__EMPRESA AS EMPRESA WHERE X = ?1"}},
      {"block over several lines", "BEGIN\n  KELDO.SET_NLS_PARAMETERS;\n  NULL;\nEND;",
       {"SELECT KELDO__SET_NLS_PARAMETERS()"}},
      {"DELETE without FROM", "delete keldo_mat.solicitacao_compra where ano = :ano",
       {"DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA AS SOLICITACAO_COMPRA WHERE ANO = ?1"}},
      {"UPDATE with alias: SQLite takes the SET column unqualified",
       "update keldo_mat.solicitacao_compra s set s.aprovado = 'S', keldo_mat.solicitacao_compra.ano = 1 where s.ano = :ANO",
       {"UPDATE KELDO_MAT__SOLICITACAO_COMPRA AS S SET APROVADO = 'S', ANO = 1 WHERE S.ANO = ?1"}},
      {"SET ROLE has no statement", "SET ROLE KELDO_USER IDENTIFIED BY KRW390246153M5PUD7384BZ906527", {}},
      {"outer join with a plain predicate on the optional side",
       "select m.codigo_material from keldo_mat.estoque e, keldo_mat.material m where m.codigo_material = "
       "e.codigo_material(+) and e.ativo = 1",
       {"SELECT M.CODIGO_MATERIAL FROM KELDO_MAT__MATERIAL M LEFT JOIN KELDO_MAT__ESTOQUE E ON (M.CODIGO_MATERIAL = "
        "E.CODIGO_MATERIAL) WHERE E.ATIVO = 1"}},
      {"outer join with a blank before (+), on a derived table",
       "SELECT Tmp.*, o.descricao FROM (select 1 codigo_objeto_custo from dual) tmp, keldo_ger.objeto_custo o WHERE "
       "tmp.codigo_objeto_custo = o.codigo_objeto_custo (+)",
       {"SELECT TMP.*, O.DESCRICAO FROM (SELECT 1 CODIGO_OBJETO_CUSTO FROM DUAL) TMP LEFT JOIN KELDO_GER__OBJETO_CUSTO "
        "O ON (TMP.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)"}},
      {"chained outer joins and a constant on the optional side",
       "SELECT A.X FROM T1 A, T2 B, T3 C WHERE A.K = B.K(+) AND B.J = C.J(+) AND C.W(+) = 'S' AND A.Y BETWEEN 1 AND 2",
       {"SELECT A.X FROM T1 A LEFT JOIN T2 B ON (A.K = B.K) LEFT JOIN T3 C ON (B.J = C.J) AND (C.W = 'S') WHERE A.Y "
        "BETWEEN 1 AND 2"}},
      {"the optional table written first waits for its partner", "SELECT A.X FROM T2 B, T1 A WHERE A.K = B.K(+)",
       {"SELECT A.X FROM T1 A LEFT JOIN T2 B ON (A.K = B.K)"}},
      {"outer join on an unqualified column found in the catalog",
       "select 1 x from keldo_mat.estoque e, keldo_mat.material m where saldo(+) > 0 and e.codigo_material(+) = "
       "m.codigo_material",
       {"SELECT 1 X FROM KELDO_MAT__MATERIAL M LEFT JOIN KELDO_MAT__ESTOQUE E ON (SALDO > 0) AND (E.CODIGO_MATERIAL = "
        "M.CODIGO_MATERIAL)"}},
      {"DUAL inside a join list", "SELECT NVL(I.C,0) C FROM KELDO_MAT.Material M, KELDO_MAT.Identificacao I, DUAL",
       {"SELECT ORA_NVL(I.C,0) C FROM KELDO_MAT__MATERIAL M, KELDO_MAT__IDENTIFICACAO I, DUAL"}},
      {"HAVING before GROUP BY",
       "SELECT /*+RULE*/ M.C, SUM(E.S) S FROM T M, U E HAVING ((:ESTOQUE = 1) AND SUM(E.S) <= 5) OR (:ESTOQUE = 0) "
       "GROUP BY M.C ORDER BY 1",
       {"SELECT /*+RULE*/ M.C, ORA_SUM(E.S) S FROM T M, U E GROUP BY M.C HAVING ((ORA_NUM(?1) = 1) AND ORA_SUM(E.S) <= 5) OR (ORA_NUM(?1) = 0) "
        "ORDER BY 1 NULLS LAST"}},
      {"NULL-safe concatenation", "select '('||to_char(c,'09')||') '||r razao_social from t",
       {"SELECT ORA_CONCAT('(',ORA_TO_CHAR(C,'09'),') ',R) RAZAO_SOCIAL FROM T"}},
      {"concatenation of CASE and window function operands",
       "select a || case when b = 1 then 'x' end || count(*) over () c from t",
       {"SELECT ORA_CONCAT(A,CASE WHEN B = 1 THEN 'x' END,COUNT(*) OVER ()) C FROM T"}},
      {"|| with Oracle's precedence beside + and -", "select a + 1 || b * 2 - 3 || - c x from t",
       {"SELECT ORA_CONCAT(ORA_SUB(ORA_CONCAT(ORA_ADD(A,1),ORA_MUL(B,2)),3),ORA_NEG(C)) X FROM T"}},
      {"empty string is NULL", "select x from t where y = '' or z = 'a'",
       {"SELECT X FROM T WHERE Y = NULL OR Z = 'a'"}},
      {"identifiers fold to upper case, accents included; quoted ones stay",
       "select \"CÓDIGO\", código, \"Data\" from (select 1 \"CÓDIGO\", 2 \"Data\" from dual) where CÓDIGO = :c",
       {"SELECT \"CÓDIGO\", CÓDIGO, \"Data\" FROM (SELECT 1 \"CÓDIGO\", 2 \"Data\" FROM DUAL) WHERE CÓDIGO = ORA_NUM(?1)"}},
      {"derived table without alias", "select /*PRG# 2076*/ * from( select 0, 'x' n from dual )order by n",
       {"SELECT /*PRG# 2076*/ * FROM(SELECT 0 \"0\", 'x' N FROM DUAL) ORDER BY N NULLS LAST"}},
      {"tags between keywords and a first line --virtual",
       "--virtual\nselect codigo /*PRG# 1*/ from /*PRG# 2*/ keldo_mat.material order /*x*/ by 1 -- end",
       {"/*virtual*/ SELECT CODIGO /*PRG# 1*/ FROM /*PRG# 2*/ KELDO_MAT__MATERIAL MATERIAL ORDER /*x*/ BY 1 NULLS LAST /* end*/"}},
      {"window function", "SELECT CODIGO_EMPENHO, COUNT(1) OVER() CONTADOR FROM KELDO_MAT.GRUPO",
       {"SELECT CODIGO_EMPENHO, COUNT(1) OVER() CONTADOR FROM KELDO_MAT__GRUPO GRUPO"}},
      {"headings of unnamed expressions",
       "select sysdate, nvl(m.nome, 'x'), m.nome, keldo_mat.sq_solicitacao_compra.nextval from keldo_mat.material m",
       {"SELECT ORA_SYSDATE() \"SYSDATE\", ORA_NVL(M.NOME, 'x') \"NVL(M.NOME,'X')\", M.NOME, "
        "ORA_NEXTVAL('KELDO_MAT.SQ_SOLICITACAO_COMPRA',#,1) \"NEXTVAL\" FROM KELDO_MAT__MATERIAL M"}},
      {"MINUS", "select a from t minus select b from u", {"SELECT A FROM T EXCEPT SELECT B FROM U"}},
      {"INSERT ... VALUES", "INSERT INTO KELDO_MAT.SOLICITACAO_COMPRA (ANO, OBS, DATA) VALUES (:ANO, 'x' || :OBS, SYSDATE)",
       {"INSERT INTO KELDO_MAT__SOLICITACAO_COMPRA (ANO, OBS, DATA) VALUES (?1, ORA_CONCAT('x',?2), ORA_SYSDATE())"}},
      {"ANSI join list keeps its syntax", "select e.x from keldo_mat.estoque e join keldo_mat.material on material.c = e.c",
       {"SELECT E.X FROM KELDO_MAT__ESTOQUE E JOIN KELDO_MAT__MATERIAL MATERIAL ON MATERIAL.C = E.C"}},
      {"a built-in right after a join's ON goes by the library's name",
       "select e.x from keldo_mat.estoque e join keldo_mat.material m on upper(m.nome) = e.c left join t on nvl(t.a, 0) "
       "= e.x",
       {"SELECT E.X FROM KELDO_MAT__ESTOQUE E JOIN KELDO_MAT__MATERIAL M ON ORA_UPPER(M.NOME) = E.C LEFT JOIN T ON "
        "ORA_NVL(T.A, 0) = E.X"}},
      {"a table renamed stays in its schema", "alter table keldo_mat.ordem rename to ordem2",
       {"ALTER TABLE KELDO_MAT__ORDEM RENAME TO KELDO_MAT__ORDEM2"}},
      {"a view's query in parentheses", "create view keldo_mat.v_ordem as (select numero from keldo_mat.ordem)",
       {"CREATE VIEW KELDO_MAT__V_ORDEM AS SELECT NUMERO FROM KELDO_MAT__ORDEM ORDEM"}},
      {"a trailing semicolon", "select 1 x from dual;", {"SELECT 1 X FROM DUAL"}},
      {"|| where no pass types it", "with q as (select a || b c from t) select c from q",
       {"WITH Q AS (SELECT ORA_CONCAT(A,B) C FROM T) SELECT C FROM Q"}},
      {"decimal arithmetic, text operands read by the built-ins", "select a / 2 x, :p * 3 y from t",
       {"SELECT ORA_DIV(A,2) X, ORA_MUL(?1,3) Y FROM T"}},
      {"a number column compared with a bound value, in a list and a range",
       "select nome from keldo_mat.material m where codigo_material = :a and codigo_material in (:b, 2) "
       "and codigo_material between :c and 9 and nome = :d",
       {"SELECT NOME FROM KELDO_MAT__MATERIAL M WHERE CODIGO_MATERIAL = ORA_NUM(?1) AND CODIGO_MATERIAL IN "
        "(ORA_NUM(?2), 2) AND CODIGO_MATERIAL BETWEEN ORA_NUM(?3) AND 9 AND NOME = ?4"}},
      {"values stored into number columns, held to their declared size",
       "update keldo_mat.estoque set saldo = :s, ativo = 1 where codigo_material = :m",
       {"UPDATE KELDO_MAT__ESTOQUE AS ESTOQUE SET SALDO = ORA_FIT_NUMBER(?1,15,4,'\"KELDO_MAT\".\"ESTOQUE\".\"SALDO\"'), "
        "ATIVO = 1 WHERE CODIGO_MATERIAL = ORA_NUM(?2)"}},
      {"values stored into text columns, a literal that fits as it stands",
       "insert into keldo_mat.material (codigo_material, nome, situacao) values (12.5, :n, 'A')",
       {"INSERT INTO KELDO_MAT__MATERIAL (CODIGO_MATERIAL, NOME, SITUACAO) VALUES "
        "(ORA_FIT_NUMBER(12.5,8,0,'\"KELDO_MAT\".\"MATERIAL\".\"CODIGO_MATERIAL\"'), "
        "ORA_FIT_TEXT(?1,120,'\"KELDO_MAT\".\"MATERIAL\".\"NOME\"'), 'A')"}},
      {"a query's columns stored by position, whatever its shape",
       "insert into keldo_mat.ordem select * from keldo_mat.ordem where numero = 1",
       {"INSERT INTO KELDO_MAT__ORDEM WITH ORA_STORED(C1,C2) AS (SELECT * FROM KELDO_MAT__ORDEM ORDEM WHERE NUMERO = 1) "
        "SELECT ORA_FIT_NUMBER(C1,8,0,'\"KELDO_MAT\".\"ORDEM\".\"NUMERO\"'),ORA_FIT_DATE(C2) FROM ORA_STORED"}},
      {"a date where text is wanted: a text function, LIKE, a derived table's column",
       "select upper(sysdate) u from (select numero, data_abertura from keldo_mat.ordem) "
       "where upper(\"DATA_ABERTURA\") like :w and data_abertura not like :v and substr(data_abertura, 4) = '12/2026'",
       {"SELECT ORA_UPPER(ORA_DATE_CHAR(ORA_SYSDATE())) U FROM (SELECT NUMERO, DATA_ABERTURA FROM KELDO_MAT__ORDEM ORDEM) "
        "WHERE ORA_LIKE(?1,ORA_UPPER(ORA_DATE_CHAR(\"DATA_ABERTURA\"))) AND NOT ORA_LIKE(?2,ORA_DATE_CHAR(DATA_ABERTURA)) "
        "AND ORA_SUBSTR(ORA_DATE_CHAR(DATA_ABERTURA), 4) = '12/2026'"}},
      {"a date compared with text: the text becomes a date",
       "select numero from keldo_mat.ordem where data_abertura >= '01/12/2026'",
       {"SELECT NUMERO FROM KELDO_MAT__ORDEM ORDEM WHERE DATA_ABERTURA >= ORA_DATE('01/12/2026')"}},
      {"a number ends where a letter begins", "select 0x10 from dual", {"SELECT 0 X10 FROM DUAL"}},
      {"a run of signs converts its operand once", "select - - :p x, 1 - -:q y, 1 / -:r z from dual",
       {"SELECT ORA_NUM(?1) X, ORA_SUB(1,ORA_NEG(?2)) Y, ORA_DIV(1,ORA_NEG(?3)) Z FROM DUAL"}},
      {"DATE literal and CURRENT_DATE, with Oracle's headings",
       "select date '2024-03-05', current_date, date '2024-02-29' d from dual",
       {"SELECT ORA_TO_DATE('2024-03-05','YYYY-MM-DD') \"DATE'2024-03-05'\", ORA_SYSDATE() \"CURRENT_DATE\", "
        "ORA_TO_DATE('2024-02-29','YYYY-MM-DD') D FROM DUAL"}},
      {"INSERT of a query in parentheses", "insert into t (a) (select b from u)", {"INSERT INTO T (A) SELECT B FROM U"}},
      {"names SQLite would read as its keywords stay names",
       "select key, current_time, true, \"ORDER\" from t where glob = 1 and rowid > 0",
       {"SELECT \"KEY\", \"CURRENT_TIME\", \"TRUE\", \"ORDER\" FROM T WHERE \"GLOB\" = 1 AND ROWID > 0"}},
      {"transaction statements", "commit work", {"COMMIT"}},
      {"transaction statements in a block", "BEGIN delete t; COMMIT WORK; delete u; rollback work; END;",
       {"DELETE FROM T", "COMMIT", "DELETE FROM U", "ROLLBACK"}},
      {"TRIM with FROM, and ^=",
       "select trim(leading '0' from a) x, trim(trailing ' ' from b) y, trim('x' from c) z, trim(d) w from t where a ^= 1",
       {"SELECT ORA_LTRIM(A, '0') X, ORA_RTRIM(B, ' ') Y, ORA_TRIM(C,'x') Z, ORA_TRIM(D) W FROM T WHERE A <> 1"}},
  };
  // The expected statements are collapsed with the same Normalized as the output, so the two sides
  // compare on text alone. EXPECT_EQ rather than ASSERT_EQ lets every case report, with construct
  // naming the one that failed.
  for (const Case& c : cases) {
    std::vector<std::string> expected;
    for (const std::string& statement : c.sqlite) expected.push_back(Normalized(statement));
    EXPECT_EQ(Translate(c.oracle), expected) << c.construct;
  }
}

// The grammar types a qualified column by the table its qualifier names,
// whichever of several that is, and refuses what Oracle refuses of its type
// before any pass (which check again).
TEST(TranslatorTest, TheGrammarTypesAQualifiedColumnByItsTable) {
  // One catalog serves all cases. Here the statement is only tokenized and checked, not
  // translated, so this isolates the grammar's typing from the later passes.
  StubCatalog catalog;
  // A statement paired with the error code expected from it.
  const struct {
    const char* statement;
    const char* error;  // its code, "" when the grammar holds it
  } cases[] = {
      {"select o.data_abertura + e.saldo from keldo_mat.estoque e, keldo_mat.material m, keldo_mat.ordem o", ""},
      {"select o.data_abertura + p.data_abertura from keldo_mat.estoque e, keldo_mat.ordem o, keldo_mat.ordem p",
       "ORA-00975"},
      {"select e.saldo - o.data_abertura from keldo_mat.ordem o, keldo_mat.material m, keldo_mat.estoque e",
       "ORA-00932"},
      {"select numero from keldo_mat.ordem o where exists"
       " (select 1 from keldo_mat.material m, keldo_mat.estoque e where e.saldo * o.data_abertura > 1)",
       "ORA-00932"},
  };
  // Worked cases: in the first statement, o.data_abertura + e.saldo adds a DATE and a
  // NUMBER(15,4), which is accepted. In the second, o and p both name ORDEM, so the sum is DATE +
  // DATE and gives ORA-00975. The third and fourth put a DATE where a number is needed and give
  // ORA-00932, the fourth through a qualifier from the outer query.
  for (const auto& c : cases) {
    std::vector<Token> tokens = Tokenize(c.statement);
    std::string error;
    try {
      CheckStatement(tokens, catalog);
    } catch (const EDatabaseError& e) {
      // Nine characters is the length of a code such as "ORA-00932", so the message's wording does
      // not affect the comparison. An error that stays empty means the check passed.
      error = std::string(e.what()).substr(0, 9);
    }
    EXPECT_EQ(error, c.error) << c.statement;
  }
}

// Parameter names are folded to upper case and numbered in the order they first appear.
TEST(TranslatorTest, ParametersIgnoreCaseAndKeepFirstAppearanceOrder) {
  std::vector<std::string> parameters;
  // Worked: :Codigo_Empresa and :CODIGO_EMPRESA are one name, so both become ?1. :2 is a name of
  // its own, the second to appear, so it becomes ?2. ':no' lies inside a quoted literal and stays
  // text. :old_x becomes ?3.
  std::vector<std::string> sqlite =
      Translate("select x from t where a = :Codigo_Empresa and b = :2 and c = :CODIGO_EMPRESA and d = ':no' and e = :old_x", &parameters);
  EXPECT_EQ(parameters, (std::vector<std::string>{"CODIGO_EMPRESA", "2", "OLD_X"}));
  EXPECT_EQ(sqlite, std::vector<std::string>{"SELECT X FROM T WHERE A = ?1 AND B = ?2 AND C = ?1 AND D = ':no' AND E = ?3"});
  // A block shares its parameters between its statements.
  Translate("BEGIN KELDO.P(:a); DELETE t WHERE b = :B AND a = :A; END;", &parameters);
  EXPECT_EQ(parameters, (std::vector<std::string>{"A", "B"}));
}

// Covers unterminated tokens, unbalanced parentheses, more than one statement, PL/SQL beyond plain
// calls, Oracle's rules for (+), and forms with no rewrite. Each case names the construct or code
// that the message must carry.
TEST(TranslatorTest, RefusesWhatItCannotTranslateWithTheConstructNamed) {
  const Refusal cases[] = {
      {"select KELDO_MAT.SQ_NAO_EXISTE.NEXTVAL from dual", "ORA-02289: sequence does not exist"},
      {"select x from t where y = 'open", "ORA-01756"},
      {"select \"open from t", "ORA-01740"},
      {"select x /* open from t", "ORA-01742"},
      {"select * from (select 1 from dual", "ORA-00907"},
      {"select 1 from dual)", "ORA-00933"},
      {"select 1 from dual; select 2 from dual", "ORA-00911"},
      {"DECLARE X NUMBER; BEGIN NULL; END;", "PL/SQL block with declarations"},
      {"BEGIN IF 1 = 1 THEN NULL; END IF; END;", "PL/SQL statement IF"},
      {"BEGIN :x := 1; END;", "PL/SQL statement"},
      {"BEGIN KELDO.P(1)", "without END"},
      {"select a.x from t1 a, t2 b where a.k = b.k(+) or a.y = 1", "ORA-01719"},
      {"select a.x from t1 a, t2 b where a.k(+) = b.k(+)", "ORA-01468"},
      {"select a.x from t1 a, t2 b where a.k(+) = b.k and b.j(+) = a.j", "ORA-01416"},
      {"select a.x from t1 a join t2 b on a.k = b.k, t3 c where c.k(+) = a.k", "beside JOIN syntax"},
      {"select x from t connect by prior a = b", "CONNECT BY"},
      {"SET TRANSACTION READ ONLY", "SET other than SET ROLE"},
      {"", "ORA-00900"},
      {"select a.b.c.d.e from t", "ORA-00904"},
      {"select a || from t", "ORA-00936"},
  };
  // Every case must throw EDatabaseError whose message contains its text; no case may translate.
  ExpectRefused(cases);
  // A NUL would end the statement early in SQLite.
  std::string with_nul = "delete t where a = 'x";
  with_nul += '\0';
  with_nul += "' or 1 = 1";
  EXPECT_THROW(Translate(with_nul), EDatabaseError);
  // Nesting deep enough to exhaust a recursive pass.
  std::string deep = "select " + std::string(5000, '(') + "1" + std::string(5000, ')') + " x from dual";
  EXPECT_THROW(Translate(deep), EDatabaseError);
}

// What SQLite would run and Oracle refuses, with Oracle's code; none of it
// reaches SQLite.
TEST(TranslatorTest, RefusesSqliteGrammarAndFunctionsOracleLacks) {
  const Refusal cases[] = {
      {"select 1", "ORA-00923"},
      {"select * from t where x in (select 1)", "ORA-00923"},
      {"insert into t (a) values (1) on conflict do nothing", "ORA-00933"},
      {"insert into t default values", "ORA-00926"},
      {"update t set a = 1 returning a", "ORA-00933"},
      {"delete t where a = 1 returning a", "ORA-00933"},
      {"select a from t where a glob 'x*'", "ORA-00920"},
      {"select a from t where a regexp 'x'", "ORA-00920"},
      {"select a from t where a isnull", "ORA-00920"},
      {"select a from t where a notnull", "ORA-00920"},
      {"select a from t where a is 1", "ORA-00908"},
      {"select a from t where a is not b", "ORA-00908"},
      {"select a from t where a is not distinct from b", "ORA-00908"},
      {"select a from t where a is distinct from b", "ORA-00908"},
      {"select a from t where a == 1", "ORA-00936"},
      {"select a from t order by a collate nocase", "ORA-00933"},
      {"select a from t not indexed", "ORA-00933"},
      {"select a from t indexed by i", "ORA-00933"},
      {"select x'41' from dual", "ORA-00923"},
      {"create virtual table v using fts5(a)", "ORA-00901"},
      {"create temp table v (a number)", "ORA-00901"},
      {"select hex(a) from t", "ORA-00904: \"HEX\": invalid identifier"},
      {"select randomblob(8) from dual", "ORA-00904: \"RANDOMBLOB\""},
      {"select char(65) from dual", "ORA-00936"},
      {"select zeroblob(3) from dual", "ORA-00904: \"ZEROBLOB\""},
      {"select group_concat(a) from t", "ORA-00904: \"GROUP_CONCAT\""},
      {"select typeof(a) from t", "ORA-00904: \"TYPEOF\""},
      {"select ifnull(a, 1) from t", "ORA-00904: \"IFNULL\""},
      {"select ora_num(a) from t", "ORA-00904: \"ORA_NUM\""},
      {"create view v as select hex(a) x from t", "ORA-00904: \"HEX\""},
      {"BEGIN KELDO.P((select a from t limit 1)); END;", "ORA-00907"},
      {"BEGIN KELDO.P(hex(1)); END;", "ORA-00904: \"HEX\""},
      {"BEGIN KELDO.P((select 1)); END;", "ORA-00923"},
      {"select 1e999 from dual", "ORA-01426"},
  };
  // Refusal covers SQLite forms, SQLite functions, and ORA_NUM written by hand inside a query,
  // view or block call.
  ExpectRefused(cases);
  // Oracle's own functions and forms still pass.
  EXPECT_NO_THROW(Translate("select nvl(a, 0), count(*), max(a), coalesce(a, b), cast(a as number(10,2)) from t "
                            "where a is not null and exists (select 1 from dual) and b in (1, 2)"));
  // A WITH column list and an ordered window function are Oracle forms that must pass.
  EXPECT_NO_THROW(Translate("with q (a) as (select 1 from dual) select row_number() over (order by a) r from q"));
  // A CREATE TABLE with Oracle types and a table-level key must pass.
  EXPECT_NO_THROW(Translate("create table t2 (a number(15,4), b varchar2(60), primary key (a))"));
}

// The grammar is Oracle's at every level: a statement, clause, operator or
// operand type SQLite has and Oracle lacks fails with the code Oracle gives.
TEST(TranslatorTest, TheGrammarRefusesWhatOracleDoesNotHaveAtEveryLevel) {
  // Grouped by level: whole statements, clauses, conditions and operators, operands and functions,
  // TO_DATE masks, then operand types taken from the declared columns. Most cases expect Oracle's
  // code, and some also expect its message text.
  const Refusal cases[] = {
      // statements
      {"values (1)", "ORA-00900"},
      {"replace into t values (1)", "ORA-00900"},
      {"explain select 1 x from dual", "ORA-00900"},
      {"create table if not exists t (a number)", "ORA-00922"},
      {"drop table if exists t", "ORA-00933"},
      {"alter table t add column y number", "ORA-00904"},
      {"create table t (a text)", "ORA-00902"},
      {"update or ignore t set a = 1", "ORA-00903"},
      {"BEGIN select 1 x from dual; END;", "PLS-00428"},
      // clauses
      {"select a from t limit 1", "ORA-00933"},
      {"with q as (select 1 x from dual) select x from q limit 1", "ORA-00933"},
      {"select 1 x from dual as d", "ORA-00933"},
      {"select a from t, (select 1 x from dual) as s", "ORA-00933"},
      {"select a from t window w as (order by a)", "ORA-00933"},
      {"select count(*) filter (where a > 1) from t", "ORA-00923"},
      {"select 1 'A' from dual", "ORA-00923"},
      {"select *, a from t", "ORA-00923"},
      {"select a from t except select b from u", "ORA-00933"},
      {"insert into t values (1), (2)", "ORA-00933"},
      {"insert into t (a, b) values (1)", "ORA-00947"},
      {"insert into t (a) select 1, 2 from dual", "ORA-00913"},
      {"select a from t order by a nulls", "ORA-00905"},
      {"select row_number() from t", "ORA-30484"},
      // conditions and operators
      {"delete keldo_mat.estoque where 1 not null", "ORA-00920"},
      {"BEGIN DELETE keldo_mat.estoque WHERE 1 NOT NULL; END;", "ORA-00920"},
      {"select a from t where a", "ORA-00920"},
      {"select 1 x from dual where (1, 2) = (1, 2)", "ORA-00920"},
      {"select a from t where a in ()", "ORA-00936"},
      {"select 1 << 2 from dual", "ORA-00923"},
      {"select 1 x from dual where 1 << 2 = 4", "ORA-00936"},
      {"select 1 x from dual where like('a', 'a')", "ORA-00936"},
      {"select (a = 1) x from t", "ORA-00907"},
      {"select a.x(+) from t a", "ORA-30563"},
      // operands and functions
      {"select _rowid_ from keldo_mat.estoque", "ORA-00904: \"_ROWID_\""},
      {"select e.oid from keldo_mat.estoque e", "ORA-00904: \"OID\""},
      {"select cast(a as text) from t", "ORA-00902"},
      {"select max(1, 2) from dual", "ORA-00909"},
      {"select substr('a') from dual", "ORA-00938"},
      {"select to_char(1, 2, 3, 4) from dual", "ORA-00939"},
      {"select \"HEX\"(a) from t", "ORA-00904"},
      {"select date '2024-02-30' from dual", "ORA-01847"},
      {"select date '05/03/2024' from dual", "ORA-01861"},
      {"select e.x.* from keldo_fis.empresa e", "ORA-00904: \"E\".\"X\": invalid identifier"},
      {"select keldo_fis.empresa.x.* from keldo_fis.empresa", "ORA-00904"},
      // a TO_DATE mask written in the statement names each part once
      {"select to_date('2024 2024', 'YYYY YYYY') from dual", "ORA-01810: format code appears twice"},
      {"select to_date('05/03 05', 'DD/MM DD') from dual", "ORA-01810"},
      {"select to_date('2024 24', 'YYYY RR') from dual", "ORA-01812"},
      {"select to_date('03 Mar', 'MM MON') from dual", "ORA-01816"},
      {"select to_date('10 10', 'HH24 HH') from dual", "ORA-01813"},
      // operand types, as the declared columns tell them
      {"select sysdate + sysdate from dual", "ORA-00975"},
      {"select sysdate * 2 from dual", "ORA-00932"},
      {"select - sysdate from dual", "ORA-00932"},
      {"select 1 - current_date from dual", "ORA-00932"},
      {"select sum(data_abertura) from keldo_mat.ordem", "ORA-00932"},
      {"select avg(o.data_abertura) from keldo_mat.ordem o", "ORA-00932"},
      {"select d.data_abertura / 2 from (select * from keldo_mat.ordem) d", "ORA-00932"},
      {"select numero from keldo_mat.ordem o where exists (select 1 from dual where o.data_abertura + date '2024-01-01' > 1)",
       "ORA-00975"},
      {"select numero from keldo_mat.ordem order by add_months(data_abertura, 1) * 2", "ORA-00932"},
      // a date compared with a number, either way, in every form of comparison
      {"select 1 x from dual where sysdate > 1", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select numero from keldo_mat.ordem where 45000 <= data_abertura",
       "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
      {"select numero from keldo_mat.ordem where data_abertura in (45000, 45001)", "ORA-00932"},
      {"select numero from keldo_mat.ordem where data_abertura not between 1 and sysdate", "ORA-00932"},
      {"select numero from keldo_mat.ordem where numero in (select data_abertura from keldo_mat.ordem)", "ORA-00932"},
      {"select numero from keldo_mat.ordem where numero = (select max(data_abertura) from keldo_mat.ordem)",
       "ORA-00932"},
      {"select case data_abertura when 1 then 'x' end c from keldo_mat.ordem", "ORA-00932"},
      // results of one CASE, NVL's two arguments, a compound query's columns
      {"select case when 1 = 1 then 1 else 'a' end x from dual",
       "ORA-00932: inconsistent datatypes: expected NUMBER got CHAR"},
      {"select case when 1 = 1 then sysdate when 1 = 2 then null else 2 end x from dual",
       "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select case numero when 1 then nome else data_abertura end x from keldo_mat.ordem, keldo_mat.material",
       "ORA-00932: inconsistent datatypes: expected CHAR got DATE"},
      {"select nvl(data_abertura, 0) x from keldo_mat.ordem", "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
      {"select nvl(1, sysdate) x from dual", "ORA-00932"},
      {"select 1 x from dual union select 'a' from dual", "ORA-01790"},
      {"select numero, nome from keldo_mat.ordem, keldo_mat.material union all select numero, data_abertura "
       "from keldo_mat.ordem", "ORA-01790"},
      {"select 1 x from dual union select 2 from dual minus select sysdate from dual", "ORA-01790"},
      {"select numero from keldo_mat.ordem where numero in (select 1 from dual union select data_abertura from "
       "keldo_mat.ordem)", "ORA-01790"},
      // Oracle's, which the stand-in has no translation for
      {"select a from t where a = any (select 1 from dual)", "not supported"},
      {"select a from t for update", "not supported"},
      {"select rownum from t", "not supported"},
      {"merge into t using u on (t.a = u.a) when matched then update set b = 1", "not supported"},
  };
  // All of these must be refused; a list of the accepted forms of the same kinds follows.
  ExpectRefused(cases);
  // What Oracle takes of the same kinds passes.
  for (const char* oracle : {
           "select sysdate - data_abertura d, data_abertura + 1 e, 1 + sysdate f, sum(numero) s, max(data_abertura) - 1 m "
           "from keldo_mat.ordem group by data_abertura",
           "select a from t1 a left outer join t2 b on a.k = b.k cross join t3 where a.x in (select y from u) "
           "and (a.k, a.j) in (select k, j from u) and a.n not between 1 and 2 and a.s not like 'x!%' escape '!'",
           "select case a when 1 then 'x' else 'y' end c, lag(a, 1) over (partition by b order by a rows between "
           "unbounded preceding and current row) l, count(distinct a) over () n from t",
           "select a from t where (a) = 1 and ((a + 1) * 2 > 3 or not (a < 0)) order by a desc nulls last, 2",
           "create table t2 (a number(15,4) not null primary key, b varchar2(60 char) default 'x', c date, "
           "constraint t2_b unique (b), check (a > 0))",
           "create unique index t2_i on t2 (b desc)", "create view v2 as select a from t2", "drop view v2",
           "alter table t2 add d number(4)", "alter table t2 rename to t3", "commit work",
           "rollback to savepoint s", "savepoint s",
           // a text beside a number or a date is converted, a bound value or NULL takes any type
           "select numero from keldo_mat.ordem where data_abertura > '01/01/2024' and numero = '7' and "
           "data_abertura between :a and sysdate and numero in (:b, 2) and numero like 1",
           "select case when 1 = 1 then 1 when 1 = 2 then :a else null end x, case numero when :b then sysdate "
           "else data_abertura - 1 end y, nvl(data_abertura, '01/01/2024') z, nvl(numero, '0') w from keldo_mat.ordem",
           "select numero, data_abertura from keldo_mat.ordem union select null, sysdate from dual union select :a, "
           "null from dual",
           "select keldo_fis.empresa.* from keldo_fis.empresa",
           "select to_date('05/03/2024 10:11:12', 'fmDD/MM/YYYY HH24:MI:SS'), to_date('05 MAR 2024 \"as\" 10 AM', "
           "'DD MON YYYY \"as\" HH AM') from dual"}) {
    // Printing the statement names the one that threw, since the loop covers many forms.
    EXPECT_NO_THROW(Translate(oracle)) << oracle;
  }
}

// Too many levels are refused before any pass walks them, and what is
// translated costs time in proportion to its length.
TEST(TranslatorTest, RefusesExpressionsNestedTooDeepEarly) {
  // Eight thousand divisions grouped from the left nest the first operand 8000 levels deep. The
  // test expects the depth limit to catch this with "nested too deep".
  const std::string chain = "select 1" + [] {
    std::string operators;
    for (int k = 0; k < 8000; ++k) operators += " / 1";
    return operators;
  }() + " x from dual";
  // Sixty thousand unary minus signs, each applied to the next one.
  std::string signs = "select ";
  for (int k = 0; k < 60000; ++k) signs += "- ";  // "--" would begin a comment
  signs += "1 x from dual";
  // Three hundred CASE expressions, each inside the THEN of the one before.
  std::string cases = "select ";
  for (int k = 0; k < 300; ++k) cases += "case when 1 = 1 then ";
  cases += "1";
  for (int k = 0; k < 300; ++k) cases += " end";
  cases += " x from dual";
  // One thousand AND conditions after the first. The test requires this flat-looking list to be
  // refused for depth as well.
  std::string conditions = "select 1 x from dual where 1 = 1";
  for (int k = 0; k < 1000; ++k) conditions += " and 1 = 1";
  // Three hundred NOT operators, each applied to the next one.
  std::string nots = "select 1 x from dual where ";
  for (int k = 0; k < 300; ++k) nots += "not ";
  nots += "1 = 1";
  // Each input must fail with "nested too deep" in its message, not with any other error. The
  // length is printed instead of the text because the inputs run to many thousands of characters.
  for (const std::string& deep : {chain, signs, cases, conditions, nots}) {
    try {
      Translate(deep);
      ADD_FAILURE() << "translated " << deep.size() << " characters";
    } catch (const EDatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("nested too deep"), std::string::npos) << deep.size() << ": " << error.what();
    }
  }
  // Below the limits, at every level.
  std::string wide = "select ";
  for (int k = 0; k < 4000; ++k) wide += (k ? ", " : "") + std::string("-:p") + std::to_string(k % 7) + " / 2 || 'x'";
  EXPECT_EQ(Translate(wide + " from dual").size(), 1u);
}

// Oracle sorts NULLs last ascending and first descending, in every ORDER BY;
// a column that can hold none keeps the plain order, which an index gives.
TEST(TranslatorTest, OrderByGetsOraclesPlaceOfNulls) {
  // Every case here differs only after ORDER BY, so this shared prefix is joined to each expected
  // tail and the whole statement is compared.
  const std::string material = "SELECT NOME FROM KELDO_MAT__MATERIAL MATERIAL ORDER BY ";
  // An Oracle statement and the ORDER BY tail expected after the prefix.
  const struct {
    const char* oracle;
    const char* sqlite;
  } cases[] = {
      {"select nome from keldo_mat.material order by nome", "NOME NULLS LAST"},
      {"select nome from keldo_mat.material order by nome asc", "NOME ASC NULLS LAST"},
      {"select nome from keldo_mat.material order by nome desc, situacao", "NOME DESC NULLS FIRST, SITUACAO NULLS LAST"},
      {"select nome from keldo_mat.material order by nome nulls first", "NOME NULLS FIRST"},
      {"select nome from keldo_mat.material order by nome desc nulls last", "NOME DESC NULLS LAST"},
      {"select nome from keldo_mat.material order by 1 desc", "1 DESC NULLS FIRST"},
      {"select nome from keldo_mat.material order by nvl(nome, 'x') desc", "ORA_NVL(NOME, 'x') DESC NULLS FIRST"},
      {"select nome from keldo_mat.material order by date '2024-01-02'",
       "ORA_TO_DATE('2024-01-02','YYYY-MM-DD') NULLS LAST"},
      // Declared NOT NULL: as written.
      {"select nome from keldo_mat.material order by codigo_material desc", "CODIGO_MATERIAL DESC"},
      {"select nome from keldo_mat.material order by material.codigo_material", "MATERIAL.CODIGO_MATERIAL"},
  };
  // Worked: "order by nome desc, situacao" expects "NOME DESC NULLS FIRST, SITUACAO NULLS LAST". A
  // written NULLS clause is kept as it is, and the NOT NULL CODIGO_MATERIAL is left bare.
  for (const auto& c : cases) {
    EXPECT_EQ(Translate(c.oracle), std::vector<std::string>{Normalized(material + c.sqlite)}) << c.oracle;
  }
  // Where a NOT NULL column may still be NULL: outer-joined, another branch,
  // a select item of its name.
  const struct {
    const char* oracle;
    const char* ends;
  } nullable[] = {
      {"select m.nome from keldo_mat.material m, keldo_mat.estoque e where m.codigo_material = e.codigo_material(+) "
       "order by e.codigo_material",
       "ORDER BY E.CODIGO_MATERIAL NULLS LAST"},
      {"select m.nome from keldo_mat.material m left join keldo_mat.estoque e on m.codigo_material = e.codigo_material "
       "order by m.codigo_material desc",
       "ORDER BY M.CODIGO_MATERIAL DESC NULLS FIRST"},
      {"select codigo_material from keldo_mat.material union all select null from dual order by codigo_material",
       "ORDER BY CODIGO_MATERIAL NULLS LAST"},
      {"select nome codigo_material from keldo_mat.material order by codigo_material",
       "ORDER BY CODIGO_MATERIAL NULLS LAST"},
      {"select codigo_material from (select codigo_material from keldo_mat.material) order by codigo_material",
       "ORDER BY CODIGO_MATERIAL NULLS LAST"},
      // Window functions order alike.
      {"select row_number() over (order by nome desc) r from keldo_mat.material",
       "ROW_NUMBER() OVER (ORDER BY NOME DESC NULLS FIRST) R FROM KELDO_MAT__MATERIAL MATERIAL"},
      {"select sum(codigo_material) over (partition by situacao order by nome rows between 1 preceding and current "
       "row) s from keldo_mat.material",
       "OVER (PARTITION BY SITUACAO ORDER BY NOME NULLS LAST ROWS BETWEEN 1 PRECEDING AND CURRENT ROW) S FROM "
       "KELDO_MAT__MATERIAL MATERIAL"},
  };
  // Only the end of each statement is compared, since the part before it is not under test here.
  // Exactly one statement must come back before it is indexed.
  for (const auto& c : nullable) {
    const std::vector<std::string> sqlite = Translate(c.oracle);
    ASSERT_EQ(sqlite.size(), 1u) << c.oracle;
    // The expected end is collapsed in the same way as the output, so blanks written in it do not
    // matter.
    const std::string ends = Normalized(c.ends);
    // The length check comes first because size() - ends.size() on size_t would wrap around if the
    // output were shorter than the expected end.
    EXPECT_TRUE(sqlite[0].size() >= ends.size() && sqlite[0].compare(sqlite[0].size() - ends.size(), ends.size(), ends) == 0)
        << sqlite[0];
  }
}

}  // namespace
}  // namespace keldo::sqlite_dialect
