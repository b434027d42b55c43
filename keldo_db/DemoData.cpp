// The demo data generator. Everything comes from one splitmix64 stream in a
// fixed order, with integer arithmetic for the choices, so that a seed gives
// the same rows on every machine. Rows go in through prepared statements in
// one transaction, which is what makes a million requests take seconds.
#include "keldo_db/DemoData.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/KeldoDatabase.h"

namespace keldo {
namespace {

// Each Next adds a fixed step to the state and mixes the result, so a seed fixes the whole
// sequence and any extra draw shifts every later row.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // high must be at least low; the range size is taken modulo, so Between(420, 1080) returns a
  // minute count from 7:00 to 18:00.
  int Between(int low, int high) {  // inclusive
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low + 1));
  }
  // A chance in per mille, so that no floating point decides a row.
  bool PerMille(int chance) { return static_cast<int>(Next() % 1000) < chance; }
  // items must not be empty, as the index is taken modulo its size.
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[Next() % items.size()];
  }

 private:
  uint64_t state_;
};

using Value = std::variant<std::nullptr_t, int64_t, double, std::string, std::vector<unsigned char>>;

// One prepared INSERT, run once per row.
class Inserter {
 public:
  // Table and column names are pasted into the SQL text and only the values are bound; for columns
  // {a, b} the statement reads INSERT INTO T (a, b) VALUES (?, ?).
  Inserter(sqlite3* db, const std::string& table, const std::vector<const char*>& columns) : db_(db) {
    std::string sql = "INSERT INTO " + table + " (";
    std::string values;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      sql += (i ? ", " : "") + std::string(columns[i]);
      values += (i ? ", ?" : "?");
    }
    sql += ") VALUES (" + values + ")";
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error("demo data: " + sql + ": " + sqlite3_errmsg(db));
    // Kept only to name the table in step errors.
    table_ = table;
  }
  ~Inserter() { sqlite3_finalize(stmt_); }
  // Copies are forbidden because each copy would finalize the same statement.
  Inserter(const Inserter&) = delete;
  Inserter& operator=(const Inserter&) = delete;

  // The values outlive the step, so SQLite may read them in place.
  void Row(std::initializer_list<Value> values) {
    // SQLite parameters are numbered from 1, so the counter is incremented before the first bind.
    int index = 0;
    for (const Value& v : values) {
      ++index;
      // Any alternative not matched by the branches, which is only nullptr, falls through to bind
      // NULL.
      if (const auto* n = std::get_if<int64_t>(&v))
        sqlite3_bind_int64(stmt_, index, *n);
      else if (const auto* d = std::get_if<double>(&v))
        sqlite3_bind_double(stmt_, index, *d);
      else if (const auto* s = std::get_if<std::string>(&v))
        sqlite3_bind_text(stmt_, index, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
      else if (const auto* b = std::get_if<std::vector<unsigned char>>(&v))
        sqlite3_bind_blob(stmt_, index, b->data(), static_cast<int>(b->size()), SQLITE_STATIC);
      else
        sqlite3_bind_null(stmt_, index);
    }
    // Any result other than SQLITE_DONE, such as a constraint violation, throws with SQLite's
    // message.
    if (sqlite3_step(stmt_) != SQLITE_DONE)
      throw std::runtime_error("demo data: insert into " + table_ + ": " + sqlite3_errmsg(db_));
    // Reset lets the statement run again but keeps the bindings, so every Row must supply one
    // value per column or earlier values are reused.
    sqlite3_reset(stmt_);
    // Counts only rows that were stepped successfully; the summary totals are taken from these
    // counts.
    ++count_;
  }
  int64_t Count() const { return count_; }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  std::string table_;
  int64_t count_ = 0;
};

// These helpers pin the variant alternative, so Int(1) binds as an integer and never as a double.
Value Int(int64_t v) { return v; }
Value Real(double v) { return v; }
Value Str(std::string v) { return v; }
const Value kNull = nullptr;

// Rounds to two decimals: 3.14159 becomes 314.159, is rounded to 314, and gives 3.14.
double Cents(double v) { return std::round(v * 100.0) / 100.0; }
// A time of day in working hours, to the minute.
double WorkingTime(Random& r) { return (r.Between(7 * 60, 18 * 60)) / 1440.0; }

struct Company {
  int code;
  const char* name;
  const char* fantasy;
  const char* city;
};

// Company codes must stay between 1 and 4: stockroom codes are built as code*10+k and
// stockrooms_of has five slots.
const Company kCompanies[] = {
    {1, "KELDO ALIMENTOS S.A.", "KELDO ALIMENTOS", "CHAPECÓ"},
    {2, "KELDO ALIMENTOS S.A. - FILIAL CASCAVEL", "KELDO CASCAVEL", "CASCAVEL"},
    {3, "KELDO LOGÍSTICA E TRANSPORTES LTDA", "KELDO LOG", "JOINVILLE"},
    {4, "AGROPECUÁRIA VALE VERDE LTDA", "VALE VERDE", "XANXERÊ"},
};

// Indexed by k-1 for the three stockrooms of each company.
const char* const kStockroomNames[] = {"ALMOXARIFADO CENTRAL", "ALMOXARIFADO MANUTENÇÃO", "ALMOXARIFADO EMBALAGENS"};

// Materials draw their group from 1 to 5, so every family needs at least five groups; each one
// below has exactly five.
struct Family {
  const char* name;
  std::vector<const char*> groups;
  std::vector<const char*> nouns;
};

// Built once on first use and returned by reference, so the vector's elements keep their
// addresses.
const std::vector<Family>& Families() {
  static const std::vector<Family> families = {
      {"MATERIAIS ELÉTRICOS",
       {"CABOS E FIOS", "DISJUNTORES", "LÂMPADAS", "MOTORES ELÉTRICOS", "TOMADAS E INTERRUPTORES"},
       {"CABO FLEXÍVEL", "DISJUNTOR", "LÂMPADA LED", "CONTATOR", "RELÉ", "TOMADA", "FITA ISOLANTE", "MOTOR"}},
      {"MATERIAIS HIDRÁULICOS",
       {"TUBOS", "CONEXÕES", "VÁLVULAS", "REGISTROS", "VEDAÇÕES"},
       {"TUBO PVC", "JOELHO", "VÁLVULA ESFERA", "REGISTRO GAVETA", "LUVA", "ANEL O-RING", "ABRAÇADEIRA"}},
      {"FERRAMENTAS",
       {"FERRAMENTAS MANUAIS", "FERRAMENTAS ELÉTRICAS", "MEDIÇÃO", "CORTE", "FERRAMENTAS ANTIGAS"},
       {"CHAVE COMBINADA", "ALICATE", "MARTELO", "FURADEIRA", "PAQUÍMETRO", "SERRA", "DISCO DE CORTE"}},
      {"EQUIPAMENTOS DE PROTEÇÃO",
       {"LUVAS", "CALÇADOS", "PROTEÇÃO AUDITIVA", "PROTEÇÃO VISUAL", "UNIFORMES"},
       {"LUVA NITRÍLICA", "BOTA DE SEGURANÇA", "PROTETOR AURICULAR", "ÓCULOS DE PROTEÇÃO", "AVENTAL", "TOUCA"}},
      {"EMBALAGENS",
       {"CAIXAS", "FILMES", "ETIQUETAS", "SACOS", "PALETES"},
       {"CAIXA DE PAPELÃO", "FILME STRETCH", "ETIQUETA ADESIVA", "SACO PLÁSTICO", "PALETE", "FITA ADESIVA"}},
      {"MATERIAL DE ESCRITÓRIO",
       {"PAPELARIA", "INFORMÁTICA", "MÓVEIS", "LIMPEZA", "COPA"},
       {"PAPEL A4", "CANETA", "TONER", "PASTA", "DETERGENTE", "COPO DESCARTÁVEL", "CAFÉ"}},
      {"PEÇAS DE REPOSIÇÃO",
       {"ROLAMENTOS", "CORREIAS", "ENGRENAGENS", "FILTROS", "PEÇAS OBSOLETAS"},
       {"ROLAMENTO", "CORREIA EM V", "ENGRENAGEM", "FILTRO DE AR", "FILTRO DE ÓLEO", "RETENTOR", "BUCHA"}},
      {"LUBRIFICANTES E QUÍMICOS",
       {"ÓLEOS", "GRAXAS", "SOLVENTES", "PRODUTOS DE LIMPEZA", "GASES"},
       {"ÓLEO HIDRÁULICO", "GRAXA", "SOLVENTE", "DESENGRAXANTE", "ÁLCOOL", "GÁS NITROGÊNIO"}},
  };
  return families;
}

const std::vector<const char*> kSpecs = {"1/4", "3/8", "1/2", "3/4", "1\"", "2,5MM", "4MM", "6MM", "10MM", "20MM",
                                         "25MM", "50MM", "100MM", "P", "M", "G", "GG", "5L", "20L", "1KG"};
const std::vector<const char*> kQualities = {"INOX", "ZINCADO", "AZUL", "PRETO", "BRANCO", "REFORÇADO", "INDUSTRIAL",
                                             "PREMIUM", "STANDARD", "ALTA TEMPERATURA", "ANTIDERRAPANTE", "ECONÔMICO"};

struct Unit {
  const char* code;
  const char* description;
};
// The code goes into the material rows; "CX" is tested later to skip a box conversion for
// materials already counted in boxes.
const Unit kUnits[] = {{"UN", "UNIDADE"}, {"KG", "QUILOGRAMA"}, {"LT", "LITRO"},  {"MT", "METRO"},
                       {"CX", "CAIXA"},   {"PC", "PEÇA"},       {"PAR", "PAR"},   {"RL", "ROLO"},
                       {"GL", "GALÃO"},   {"M2", "METRO QUADRADO"}};

const char* const kFirstNames[] = {"ANA",    "BRUNO",  "CARLA",  "DIEGO",   "EDUARDA", "FÁBIO",  "GABRIELA", "HEITOR",
                                   "ISABEL", "JOÃO",   "KARINA", "LUCAS",   "MARIANA", "NELSON", "OTÁVIO",   "PAULA",
                                   "RAFAEL", "SANDRA", "TIAGO",  "VANESSA", "WAGNER",  "ZÉLIA"};
const char* const kLastNames[] = {"SILVA",  "SOUZA", "OLIVEIRA", "PEREIRA", "COSTA",    "RODRIGUES", "ALMEIDA",
                                  "LIMA",   "GOMES", "RIBEIRO",  "CARVALHO", "MARTINS", "ROCHA",     "BECKER",
                                  "SCHMIDT", "FERREIRA"};

// Fourteen names; the generator repeats them three times, which makes 42 cost objects with codes
// 101 to 142.
const char* const kCostObjects[] = {"PRODUÇÃO ABATE",     "PRODUÇÃO INDUSTRIALIZADOS", "MANUTENÇÃO MECÂNICA",
                                    "MANUTENÇÃO ELÉTRICA", "ADMINISTRAÇÃO",            "LOGÍSTICA",
                                    "QUALIDADE",           "FROTA",                    "TECNOLOGIA DA INFORMAÇÃO",
                                    "RECURSOS HUMANOS",    "EXPEDIÇÃO",                "CALDEIRA",
                                    "FRIGORÍFICO",         "ETE - TRATAMENTO DE EFLUENTES"};

const char* const kExpenses[] = {"MATERIAL DE CONSUMO", "MANUTENÇÃO DE MÁQUINAS", "MANUTENÇÃO PREDIAL",
                                 "MATERIAL DE SEGURANÇA", "MATERIAL DE EXPEDIENTE", "COMBUSTÍVEIS E LUBRIFICANTES",
                                 "FERRAMENTAS", "EMBALAGENS", "SERVIÇOS DE TERCEIROS", "LIMPEZA E CONSERVAÇÃO"};

// A material's drawn attributes, kept in memory so that the movement and request loops need not
// read the rows back.
struct MaterialInfo {
  int code;
  int family, group;
  int stockroom;  // default stockroom
  int company;    // of the default stockroom
  int second_stockroom = 0;
  bool blocked = false;
  bool requestable = true;  // active, released and buyable
  bool direct = false;
  std::string unit;
  int lead_time = 0;
  double price = 0;
};

// Calendar year of a day number, used as the year part of request and order keys.
int Year(double day) { return daynum::ToCivil(day).year; }

}  // namespace

// Builds a 24-bit uncompressed BMP: a 14-byte file header and a 40-byte info header, followed by
// the pixel rows.
std::vector<unsigned char> DemoLogoBitmap(int width, int height) {
  // Each pixel row is padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16, while
  // width 48 needs exactly 144.
  const int row = (width * 3 + 3) / 4 * 4;
  const int image = row * height;
  std::vector<unsigned char> bmp(54 + static_cast<std::size_t>(image), 0);
  // Writes v in little-endian order, as the BMP format requires.
  auto put32 = [&](int at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bmp[static_cast<std::size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, static_cast<uint32_t>(bmp.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<uint32_t>(width));
  put32(22, static_cast<uint32_t>(height));
  bmp[26] = 1;   // planes
  bmp[28] = 24;  // bits per pixel
  put32(34, static_cast<uint32_t>(image));
  // A green band with a white "K" on the left, rows bottom up.
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // top counts rows from the top, so the letter is drawn upright although the rows are stored
      // bottom up.
      const int top = height - 1 - y;
      // With width 48 the stem covers x from 6 to 9.
      const bool stem = x >= width / 8 && x < width / 8 + width / 16 + 1;
      // The offset grows with the distance from the middle row, which gives the two arms of the K:
      // for height 24, row 12 starts at x 10 and row 4 at x 18.
      const int arm = std::abs(top - height / 2) + width / 8 + width / 16 + 1;
      const bool diagonal = x >= arm && x < arm + width / 16 + 2 && x < width / 2;
      // Leaves a margin of height/8 rows above and below the letter.
      const bool white = (stem || diagonal) && top > height / 8 && top < height - height / 8;
      unsigned char* p = &bmp[54 + static_cast<std::size_t>(y * row + x * 3)];
      // Bytes are stored blue, green, red; the blue component rises across the band, from 40
      // toward 100.
      p[0] = white ? 255 : static_cast<unsigned char>(40 + x * 60 / std::max(width, 1));  // blue
      p[1] = white ? 255 : 120;                                                            // green
      p[2] = white ? 255 : 20;                                                             // red
    }
  }
  return bmp;
}

DemoSummary CreateDemoData(KeldoDatabase& db, const DemoOptions& options) {
  const auto started = std::chrono::steady_clock::now();
  sqlite3* h = db.Handle();
  // Proceeds only when the probe yields a null value, so demo rows never mix with existing
  // companies.
  if (!std::holds_alternative<std::nullptr_t>(db.QueryValue("SELECT 1 FROM KELDO_FIS__EMPRESA LIMIT 1")))
    throw std::runtime_error("demo data: the database already holds companies");

  DemoSummary summary;
  // Truncated so that every date below is offset from midnight of today.
  const double today = daynum::Trunc(options.today > 0 ? options.today : daynum::LocalNow());
  summary.today = today;
  const double first_day = today - 730;
  // Example: 1,000,000 requests give 10,000 materials, while 50,000 requests give the floor of
  // 3000.
  const int material_count =
      options.materials > 0 ? options.materials : static_cast<int>(std::max<int64_t>(3000, options.requests / 100));
  // One stream for the whole run; all draws happen in statement order, so changing the order of
  // any two draws changes every later row.
  Random r(options.seed);

  // A million requests land in four indexes in random key order: with
  // SQLite's small default page cache every insert would evict and rewrite
  // pages of a file, so the cache holds the whole new data until the commit.
  const DbValue cache = db.QueryValue("PRAGMA cache_size");
  const int64_t saved_cache = std::holds_alternative<int64_t>(cache) ? std::get<int64_t>(cache) : -2000;
  db.Exec("PRAGMA cache_size = -1048576");
  // The destructor restores the setting on return and on exceptions alike; it goes through
  // sqlite3_exec and ignores the result, so it cannot throw during unwinding.
  struct RestoreCache {
    KeldoDatabase& db;
    int64_t pages;
    ~RestoreCache() {
      sqlite3_exec(db.Handle(), ("PRAGMA cache_size = " + std::to_string(pages)).c_str(), nullptr, nullptr, nullptr);
    }
  } restore{db, saved_cache};
  // Every insert below runs in this one transaction; the catch block rolls all of it back.
  db.Exec("BEGIN");
  try {
    // The big tables take their secondary indexes after the rows: one sort
    // per index instead of a million random inserts into each.
    std::vector<std::pair<std::string, std::string>> deferred;  // name, CREATE INDEX text
    {
      sqlite3_stmt* list = nullptr;
      // Indexes that SQLite creates for constraints have no sql text and are excluded; if the
      // prepare fails, list stays null and nothing is deferred.
      sqlite3_prepare_v2(h,
                         "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND tbl_name IN"
                         " ('KELDO_MAT__SOLICITACAO_COMPRA', 'KELDO_MAT__CONTA_CORRENTE_ESTOQUE', 'KELDO_MAT__ORDEM_COMPRA')",
                         -1, &list, nullptr);
      while (list && sqlite3_step(list) == SQLITE_ROW)
        deferred.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)),
                              reinterpret_cast<const char*>(sqlite3_column_text(list, 1)));
      sqlite3_finalize(list);
      // Dropped inside the transaction, so a rollback brings the indexes back along with
      // everything else.
      for (const auto& [name, sql] : deferred) db.Exec("DROP INDEX " + name);
    }
    // ------------------------------------------------------------ companies
    {
      Inserter companies(h, "KELDO_FIS__EMPRESA",
                         {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "NOME_FANTASIA", "CNPJ", "CIDADE", "UF", "LOGOTIPO", "ATIVO"});
      for (const auto& c : kCompanies) {
        // Example: code 1 gives "81.412.553/0001-17".
        const std::string cnpj = "8" + std::to_string(c.code) + ".412.553/000" + std::to_string(c.code) + "-" +
                                 std::to_string(10 + c.code * 7);
        // Company 2 gets PR and the others SC; only company 1 gets the 48x24 logo.
        companies.Row({Int(c.code), Str(c.name), Str(c.fantasy), Str(cnpj), Str(c.city), Str(c.code == 3 ? "SC" : c.code == 2 ? "PR" : "SC"),
                       c.code == 1 ? Value(DemoLogoBitmap(48, 24)) : kNull, Int(1)});
      }
      summary.companies = static_cast<int>(companies.Count());
      // The only branch row: company 2 under company 1.
      Inserter branches(h, "KELDO_FIS__FILIAL", {"CODIGO_EMPRESA", "CODIGO_EMPRESA_FILIAL"});
      branches.Row({Int(1), Int(2)});
    }

    // ------------------------------------------------------------ cost objects, commitments
    const int cost_objects = static_cast<int>(std::size(kCostObjects)) * 3;
    {
      Inserter ins(h, "KELDO_GER__OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO"});
      for (int i = 0; i < cost_objects; ++i) {
        // The first 14 names are plain, and the repeats get " - UNIDADE 2" or " - UNIDADE 3";
        // codes 109, 118, 127 and 136 (i%9==8) are inactive.
        const std::string name = std::string(kCostObjects[i % std::size(kCostObjects)]) +
                                 (i >= static_cast<int>(std::size(kCostObjects)) ? " - UNIDADE " + std::to_string(i / std::size(kCostObjects) + 1) : "");
        ins.Row({Int(101 + i), Str(name), Int(i % 9 == 8 ? 0 : 1)});
      }
    }
    // Commitment codes run from 5001 to 5060, and later code keeps them in range with %
    // commitments.
    const int commitments = 60;
    {
      Inserter ins(h, "KELDO_GER__EMPENHO", {"CODIGO_EMPENHO", "DESCRICAO", "ATIVO", "TIPO_EMPENHO_FINANCEIRO"});
      // Example: i=12 gives "MANUTENÇÃO PREDIAL 2", active, with TIPO_EMPENHO_FINANCEIRO 0 because
      // 12%13==12.
      for (int i = 0; i < commitments; ++i)
        ins.Row({Int(5001 + i),
                 Str(std::string(kExpenses[i % std::size(kExpenses)]) + " " + std::to_string(i / std::size(kExpenses) + 1)),
                 Int(i % 11 == 10 ? 0 : 1), Int(i % 13 == 12 ? 0 : 1)});
    }

    // ------------------------------------------------------------ ledger accounts
    // Head companies 1, 3 and 4 keep charts; company 2 is a branch of 1.
    std::vector<int> stock_accounts;  // CODIGO_CONTA_CONTABIL of the stock leaf per family, company 1
    {
      Inserter acc(h, "KELDO_FIS__CONTA_CONTABIL",
                   {"CODIGO_CONTA_CONTABIL", "CODIGO_EMPRESA", "CONTA", "DESCRICAO_CONTA", "CODIGO_CONTA_CONTABIL_PAI",
                    "POSSUI_CENTRO_CUSTO"});
      Inserter links(h, "KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO", {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "PERCENTUAL"});
      for (int company : {1, 3, 4}) {
        // The company code times 100000 keeps every company's account codes apart: company 3 uses
        // 300001 and up.
        const int base = company * 100000;
        // Two roots, DESPESAS and ATIVO, each with one child; commitment accounts hang under
        // base+2 and stock accounts under base+4.
        acc.Row({Int(base + 1), Int(company), Int(4), Str("DESPESAS"), kNull, Int(0)});
        acc.Row({Int(base + 2), Int(company), Int(41), Str("DESPESAS OPERACIONAIS"), Int(base + 1), Int(0)});
        acc.Row({Int(base + 3), Int(company), Int(1), Str("ATIVO"), kNull, Int(0)});
        acc.Row({Int(base + 4), Int(company), Int(113), Str("ESTOQUES"), Int(base + 3), Int(0)});
        // Company 4 sees only half of the commitments as accounts.
        for (int i = 0; i < commitments; ++i) {
          if (company == 4 && i % 2) continue;
          // Each expense account's CONTA is the commitment code itself, 5001+i.
          const int code = base + 1000 + i;
          // Every third account takes a cost centre; even ones link one cost object at 100%, odd
          // ones three at 40/30/30. For i=3 those are 104, 109 and 114.
          const int centre = i % 3 == 0 ? 1 : 0;
          acc.Row({Int(code), Int(company), Int(5001 + i), Str(kExpenses[i % std::size(kExpenses)]), Int(base + 2),
                   Int(centre)});
          if (centre && i % 2 == 0) {
            links.Row({Int(code), Int(101 + i % cost_objects), Real(100)});
          } else if (centre) {
            for (int k = 0; k < 3; ++k) links.Row({Int(code), Int(101 + (i + k * 5) % cost_objects), Real(k == 0 ? 40 : 30)});
          }
        }
        for (std::size_t f = 0; f < Families().size(); ++f) {
          // One stock account per family, codes base+500+f with CONTA 11301 to 11308; only company
          // 1's codes are kept, indexed by family.
          const int code = base + 500 + static_cast<int>(f);
          acc.Row({Int(code), Int(company), Int(11300 + static_cast<int>(f) + 1),
                   Str(std::string("ESTOQUE DE ") + Families()[f].name), Int(base + 4), Int(0)});
          if (company == 1) stock_accounts.push_back(code);
        }
      }
    }

    // ------------------------------------------------------------ stockrooms
    std::vector<std::vector<int>> stockrooms_of(5);  // active stockrooms per company
    {
      Inserter ins(h, "KELDO_MAT__ALMOXARIFADO", {"CODIGO_ALMOXARIFADO", "NOME", "CODIGO_EMPRESA", "CODIGO_OBJETO_CUSTO", "ATIVO"});
      Inserter addr(h, "KELDO_MAT__ENDERECO_ALMOXARIFADO", {"CODIGO_ENDERECO", "CODIGO_ALMOXARIFADO", "DESCRICAO"});
      for (const auto& c : kCompanies) {
        for (int k = 1; k <= 3; ++k) {
          // Example: company 3, k=2 gives stockroom 32, whose addresses are 3201 to 3203.
          const int code = c.code * 10 + k;
          // Company 4's third stockroom is inactive, which leaves each company at least two active
          // stockrooms to draw from.
          const bool active = !(c.code == 4 && k == 3);
          ins.Row({Int(code), Str(std::string(kStockroomNames[k - 1]) + " - " + c.fantasy), Int(c.code),
                   k == 2 ? kNull : Int(101 + (code % cost_objects)), Int(active ? 1 : 0)});
          for (int a = 1; a <= 3; ++a)
            addr.Row({Int(code * 100 + a), Int(code), Str("RUA " + std::to_string(a) + " - PRATELEIRA " + std::to_string(k))});
          if (active) stockrooms_of[static_cast<std::size_t>(c.code)].push_back(code);
          // Counts inactive stockrooms too, so the summary reports 12.
          ++summary.stockrooms;
        }
      }
    }

    // ------------------------------------------------------------ families and groups
    const auto& families = Families();
    {
      Inserter fam(h, "KELDO_MAT__FAMILIA", {"CODIGO_FAMILIA", "NOME"});
      Inserter grp(h, "KELDO_MAT__GRUPO", {"CODIGO_FAMILIA", "CODIGO_GRUPO", "NOME", "ATIVO", "CODIGO_EMPENHO", "CONTA_CONTABIL"});
      Inserter goe(h, "KELDO_MAT__GRUPO_OBJETO_EMPENHO", {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO"});
      Inserter gcc(h, "KELDO_MAT__GRUPO_CONTA_CONTABIL", {"CODIGO_EMPRESA", "CODIGO_FAMILIA", "CODIGO_GRUPO", "CONTA_ESTOQUE"});
      for (std::size_t f = 0; f < families.size(); ++f) {
        const int fc = static_cast<int>(f) + 1;
        fam.Row({Int(fc), Str(families[f].name)});
        for (std::size_t g = 0; g < families[f].groups.size(); ++g) {
          const int gc = static_cast<int>(g) + 1;
          // The fifth group of every other family is deactivated.
          const bool active = !(gc == 5 && fc % 2 == 1);
          // Only odd groups carry their own commitment; even groups store NULL.
          const int own = 5001 + (fc * 7 + gc) % commitments;
          grp.Row({Int(fc), Int(gc), Str(families[f].groups[g]), Int(active ? 1 : 0),
                   gc % 2 ? Int(own) : kNull, Int(11300 + fc)});
          // Group 1 gets one commitment link and group 2 gets two, the second of them without a
          // cost object.
          if (gc <= 2) {
            for (int k = 0; k < gc; ++k)
              goe.Row({Int(fc), Int(gc), Int(5001 + (fc * 5 + gc * 3 + k) % commitments),
                       k == 0 ? Int(101 + (fc + gc) % cost_objects) : kNull});
          }
          // Group 4 gets no stock account for company 1, so the rows include a group that lacks
          // one.
          if (gc != 4) gcc.Row({Int(1), Int(fc), Int(gc), Int(stock_accounts[f])});
        }
      }
    }

    // ------------------------------------------------------------ units, identifications
    {
      Inserter ins(h, "KELDO_MAT__UNIDADE_MEDIDA", {"CODIGO_UNIDADE_MEDIDA", "DESCRICAO"});
      for (const auto& u : kUnits) ins.Row({Str(u.code), Str(u.description)});
      Inserter idf(h, "KELDO_MAT__IDENTIFICACAO", {"CODIGO_IDENTIFICACAO", "DESCRICAO", "COMPRA", "CONFIRMA"});
      // Only identifications 1 and 2 allow purchase (COMPRA 1); materials with either of them can
      // be requestable.
      idf.Row({Int(1), Str("LIVRE PARA COMPRA"), Int(1), Int(0)});
      idf.Row({Int(2), Str("COMPRA COM APROVAÇÃO"), Int(1), Int(1)});
      idf.Row({Int(3), Str("NÃO COMPRAR"), Int(0), Int(0)});
      idf.Row({Int(4), Str("SOMENTE SOB AUTORIZAÇÃO"), Int(0), Int(1)});
    }

    // ------------------------------------------------------------ employees and users
    struct Employee {
      int code;
      std::string user;
      int cost_object;
    };
    std::vector<Employee> employees;
    {
      Inserter ins(h, "KELDO_RH__FUNCIONARIO",
                   {"CODIGO_FUNCIONARIO", "NOME", "USERNAME", "CODIGO_OBJETO_CUSTO",
                    "ALTERAR_EMPENHO_SOLICIT_COMPRA", "ATIVO"});
      // CONSULTA is not added to employees, so it never appears as the author of a request; DEMO
      // is employees[0], which the request loop relies on.
      ins.Row({Int(1), Str("USUÁRIO DEMONSTRAÇÃO"), Str("DEMO"), Int(101), Int(1), Int(1)});
      ins.Row({Int(2), Str("ADMINISTRADOR DO SISTEMA"), Str("ADMIN"), Int(105), Int(1), Int(1)});
      ins.Row({Int(3), Str("USUÁRIO CONSULTA"), Str("CONSULTA"), kNull, Int(0), Int(1)});
      employees.push_back({1, "DEMO", 101});
      employees.push_back({2, "ADMIN", 105});
      // Two draws for the name, then one for the cost object, in separate statements so that their
      // order is fixed; every fifth employee (i%5==0) has no user name.
      for (int i = 4; i <= 40; ++i) {
        std::string name = kFirstNames[r.Next() % std::size(kFirstNames)];
        name += " ";
        name += kLastNames[r.Next() % std::size(kLastNames)];
        const bool has_user = i % 5 != 0;
        const int co = 101 + r.Between(0, cost_objects - 1);
        char user[16];
        std::snprintf(user, sizeof user, "USER%02d", i);
        ins.Row({Int(i), Str(name), has_user ? Str(user) : kNull, Int(co), Int(i % 3 == 0 ? 1 : 0), Int(1)});
        // An employee without a user gets an empty string, which the loops below test to skip it.
        employees.push_back({i, has_user ? user : "", co});
      }
      Inserter links(h, "KELDO_GER__OBJETO_CUSTO_FUNCIONARIO", {"CODIGO_OBJETO_CUSTO", "CODIGO_FUNCIONARIO"});
      // DEMO gets five cost objects in addition to its own, 101.
      for (int co : {102, 103, 104, 107, 110}) links.Row({Int(co), Int(1)});
      // Employees 4, 7, ..., 40 each get one extra cost object, (i*7)%42 past 101.
      for (int i = 4; i <= 40; i += 3) links.Row({Int(101 + (i * 7) % cost_objects), Int(i)});

      Inserter seen(h, "KELDO__USUARIO_EMPRESA", {"USUARIO", "CODIGO_EMPRESA"});
      for (int c : {1, 2, 3}) seen.Row({Str("DEMO"), Int(c)});
      seen.Row({Str("ADMIN"), Int(0)});
      seen.Row({Str("CONSULTA"), Int(1)});
      // Each user with a name sees one company, 1+code%4: code 4 sees company 1 and code 6 company
      // 3.
      for (const auto& e : employees)
        if (e.code > 3 && !e.user.empty()) seen.Row({Str(e.user), Int(1 + e.code % 4)});

      Inserter perm(h, "KELDO__PERMISSAO_PROGRAMA", {"USUARIO", "PROGRAMA", "NO_INSERT", "NO_UPDATE", "NO_DELETE", "NO_PRINT"});
      perm.Row({Str("DEMO"), kNull, Int(0), Int(0), Int(0), Int(0)});
      perm.Row({Str("ADMIN"), kNull, Int(0), Int(0), Int(0), Int(0)});
      perm.Row({Str("CONSULTA"), kNull, Int(1), Int(1), Int(1), Int(1)});

      // DEMO may request every group but one; family 8 group 3 is not even listed.
      Inserter gu(h, "KELDO_MAT__GRUPO_USUARIO", {"CODIGO_FAMILIA", "CODIGO_GRUPO", "USUARIO", "SOLICITA_COMPRA"});
      for (std::size_t f = 0; f < families.size(); ++f) {
        for (std::size_t g = 0; g < families[f].groups.size(); ++g) {
          const int fc = static_cast<int>(f) + 1, gc = static_cast<int>(g) + 1;
          // Other users get a group when (code+fc+gc)%3 is 0.
          if (!(fc == 8 && gc == 3)) gu.Row({Int(fc), Int(gc), Str("DEMO"), Int(fc == 6 && gc == 4 ? 0 : 1)});
          gu.Row({Int(fc), Int(gc), Str("ADMIN"), Int(1)});
          for (const auto& e : employees)
            if (e.code > 3 && !e.user.empty() && (e.code + fc + gc) % 3 == 0) gu.Row({Int(fc), Int(gc), Str(e.user), Int(1)});
        }
      }
    }

    // ------------------------------------------------------------ materials
    std::vector<MaterialInfo> materials;
    // Materials get codes from 1 in order, so materials[code-1] finds a material by code.
    materials.reserve(static_cast<std::size_t>(material_count));
    {
      Inserter ins(h, "KELDO_MAT__MATERIAL",
                   {"CODIGO_MATERIAL", "NOME", "CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_UNIDADE_MEDIDA",
                    "CODIGO_IDENTIFICACAO", "CODIGO_ALMOXARIFADO", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "LEAD_TIME",
                    "APLICACAO_DIRETA", "TIPO_MATERIAL", "SITUACAO", "DATA_VISTO", "XYZ", "ICMS_ENTRADA", "IPI_ENTRADA",
                    "ICMS_SAIDA", "IPI_SAIDA"});
      Inserter stock(h, "KELDO_MAT__ESTOQUE",
                     {"CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "CODIGO_ENDERECO", "ESTOQUE_MINIMO", "ESTOQUE_MAXIMO", "ATIVO"});
      Inserter conv(h, "KELDO_MAT__CONVERSAO_UNIDADE", {"CODIGO_MATERIAL", "UNIDADE_MEDIDA_CONVERSAO", "FATOR_CONVERSAO", "UNIDADE_DEFAULT"});
      Inserter block(h, "KELDO_MAT__HISTORICO_BLOQUEIO_MATERIAL", {"ID_HISTORICO_BLOQUEIO_MATERIAL", "CODIGO_MATERIAL", "DATA", "TIPO", "MOTIVO", "USUARIO"});
      Inserter obs(h, "KELDO_MAT__OBSERVACAO_MATERIAL", {"ID_OBSERVACAO_MATERIAL", "CODIGO_MATERIAL", "DATA", "OBSERVACAO", "USUARIO"});
      int block_id = 0, obs_id = 0;
      // Company 1 gets three of every seven materials, company 2 two, companies 3 and 4 one each.
      const std::vector<int> weighted_companies = {1, 1, 1, 2, 2, 3, 4};
      for (int i = 1; i <= material_count; ++i) {
        MaterialInfo m;
        m.code = i;
        m.family = r.Between(1, static_cast<int>(families.size()));
        m.group = r.Between(1, 5);
        const Family& fam = families[static_cast<std::size_t>(m.family - 1)];
        // One draw per statement: the order of operands of + is unspecified.
        std::string name = r.Pick(fam.nouns);
        name += " ";
        name += r.Pick(kSpecs);
        name += " ";
        name += r.Pick(kQualities);
        m.unit = kUnits[r.Next() % std::size(kUnits)].code;
        const int id_roll = r.Between(0, 99);
        // Rolls 0-69 give 1, 70-91 give 2, 92-96 give 3 and 97-99 give 4.
        const int identification = id_roll < 70 ? 1 : id_roll < 92 ? 2 : id_roll < 97 ? 3 : 4;
        m.company = r.Pick(weighted_companies);
        // Picks from the company's active stockrooms, which are never empty.
        m.stockroom = r.Pick(stockrooms_of[static_cast<std::size_t>(m.company)]);
        const int minimum = r.Between(0, 50);
        const int maximum = minimum + r.Between(10, 200);
        m.lead_time = r.Between(0, 30);
        m.direct = r.PerMille(100);
        const bool service = r.PerMille(50);
        m.blocked = r.PerMille(20);
        const bool released = !r.PerMille(20);
        // Drawn for every material but stored only when released, so the number of draws per
        // material stays fixed.
        const double seen_on = today - r.Between(30, 1500);
        const char xyz = "XYZ"[r.Between(0, 2)];
        // Prices run from 1.00 to 500.00.
        m.price = Cents(1.0 + static_cast<double>(r.Between(0, 49900)) / 100.0);
        // Repeats the group deactivation rule used when the groups were written.
        const bool active_group = !(m.group == 5 && m.family % 2 == 1);
        m.requestable = !m.blocked && released && identification <= 2 && active_group;
        // Elements of a braced list are evaluated in order, so the draws inside this list happen
        // in a fixed sequence.
        ins.Row({Int(i), Str(name), Int(m.family), Int(m.group), Str(m.unit), Int(identification), Int(m.stockroom),
                 Int(minimum), Int(maximum), Int(m.lead_time), Int(m.direct ? 1 : 0), Str(service ? "S" : "N"),
                 Str(m.blocked ? "B" : "A"), released ? Real(seen_on) : kNull, Str(std::string(1, xyz)),
                 Real(r.PerMille(500) ? 12.0 : 17.0), Real(r.PerMille(300) ? 5.0 : 0.0), Real(17.0), Real(0.0)});
        // The address is one of the three rows written for the stockroom, stockroom*100 plus 1 to
        // 3.
        stock.Row({Int(i), Int(m.stockroom), Int(m.stockroom * 100 + r.Between(1, 3)), Int(minimum), Int(maximum),
                   Int(r.PerMille(20) ? 0 : 1)});
        const auto& rooms = stockrooms_of[static_cast<std::size_t>(m.company)];
        // The redraw loop ends because the size check guarantees a second room; that room gets no
        // address and half the limits.
        if (rooms.size() > 1 && r.PerMille(250)) {
          do {
            m.second_stockroom = r.Pick(rooms);
          } while (m.second_stockroom == m.stockroom);
          stock.Row({Int(i), Int(m.second_stockroom), kNull, Int(minimum / 2), Int(maximum / 2), Int(1)});
        }
        // 2% of materials get no conversion row for their own unit; 20% of the rest (those not
        // counted in boxes) also convert to boxes of 6 to 50.
        if (!r.PerMille(20)) conv.Row({Int(i), Str(m.unit), Real(1), Int(1)});
        if (m.unit != "CX" && r.PerMille(200)) conv.Row({Int(i), Str("CX"), Real(r.Between(6, 50)), Int(0)});
        // Blocked materials get one open block entry; 3% of the others get a block and an unblock
        // ("D") 5 to 50 days later.
        if (m.blocked) {
          block.Row({Int(++block_id), Int(i), Real(today - r.Between(1, 300)), Str("B"), Str("MATERIAL EM REVISÃO DE CADASTRO"), Str("ADMIN")});
        } else if (r.PerMille(30)) {
          const double when = today - r.Between(60, 600);
          block.Row({Int(++block_id), Int(i), Real(when), Str("B"), Str("FORNECEDOR DESCONTINUADO"), Str("ADMIN")});
          block.Row({Int(++block_id), Int(i), Real(when + r.Between(5, 50)), Str("D"), Str("NOVO FORNECEDOR HOMOLOGADO"), Str("ADMIN")});
        }
        if (r.PerMille(100)) {
          const int n = r.Between(1, 3);
          for (int k = 0; k < n; ++k)
            obs.Row({Int(++obs_id), Int(i), Real(today - r.Between(1, 700)),
                     Str("Comprar somente de fornecedor homologado. Observação " + std::to_string(k + 1) + "."), Str("ADMIN")});
        }
        materials.push_back(m);
      }
      // Company 1's buyers ask for two materials another company keeps (13,
      // 19): they are kept in company 1's stockrooms 11 and 12 too, as a
      // stockroom receives only a material it keeps. Outside the draws, so
      // that every other row stays as drawn.
      for (const auto& [code, room] : {std::pair{13, 11}, std::pair{19, 12}}) {
        // Skipped when fewer materials exist than the code.
        if (code > material_count) continue;
        const MaterialInfo& m = materials[static_cast<std::size_t>(code - 1)];
        // Adds the row only when the material is not already kept in that room, which would
        // duplicate a stock row.
        if (m.stockroom != room && m.second_stockroom != room) stock.Row({Int(code), Int(room), kNull, kNull, kNull, Int(1)});
      }
      summary.materials = material_count;
      summary.stock_rows = stock.Count();
      // Each sequence is set to the last ID handed out, so IDs issued later continue from it.
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(block_id) +
              " WHERE NAME = 'KELDO_MAT.SQ_HISTORICO_BLOQUEIO_MATERIAL'");
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(obs_id) +
              " WHERE NAME = 'KELDO_MAT.SQ_OBSERVACAO_MATERIAL'");
    }

    // ------------------------------------------------------------ stock movements
    {
      Inserter mov(h, "KELDO_MAT__CONTA_CORRENTE_ESTOQUE",
                   {"ID_CONTA_CORRENTE_ESTOQUE", "CODIGO_EMPRESA", "CODIGO_ALMOXARIFADO", "CODIGO_MATERIAL", "DATA_SALDO",
                    "TIPO_MOVIMENTO", "QUANTIDADE", "VALOR", "HISTORICO"});
      int64_t id = 0;
      for (const auto& m : materials) {
        for (int room : {m.stockroom, m.second_stockroom}) {
          if (!room) continue;
          // The initial balance is ten typical exits, for example scale 7 gives 70 units, entered
          // at 8:00 on the first day.
          const int scale = r.Between(2, 40);  // typical exit
          double balance = scale * 10.0;
          mov.Row({Int(++id), Int(m.company), Int(room), Int(m.code), Real(first_day + 8.0 / 24), Str("E"), Real(balance),
                   Real(Cents(balance * m.price)), Str("SALDO INICIAL")});
          // Each room is visited every 3 to 14 days until today.
          for (double day = first_day + r.Between(1, 10); day <= today; day += r.Between(3, 14)) {
            const double when = day + WorkingTime(r);
            // Restocks when fewer than three typical exits remain, or on an 8% chance, with 5 to
            // 12 exits' worth at 90% to 110% of the price.
            if (balance < scale * 3 || r.PerMille(80)) {
              const double qty = scale * r.Between(5, 12);
              const double price = Cents(m.price * (0.9 + r.Between(0, 20) / 100.0));
              mov.Row({Int(++id), Int(m.company), Int(room), Int(m.code), Real(when), Str("E"), Real(qty),
                       Real(Cents(qty * price)), Str("ENTRADA NOTA FISCAL")});
              balance += qty;
            } else {
              // Capped at the balance, so the balance never goes below zero.
              const double qty = std::min(balance, static_cast<double>(r.Between(1, scale * 2)));
              if (qty <= 0) continue;
              mov.Row({Int(++id), Int(m.company), Int(room), Int(m.code), Real(when), Str("S"), Real(qty),
                       Real(Cents(qty * m.price)), Str("REQUISIÇÃO DE CONSUMO")});
              balance -= qty;
            }
          }
        }
      }
      summary.movements = mov.Count();
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(id) +
              " WHERE NAME = 'KELDO_MAT.SQ_CONTA_CORRENTE_ESTOQUE'");
    }

    // ------------------------------------------------------------ work orders
    const int work_orders = 300;
    std::vector<int> open_work_orders;
    {
      Inserter ins(h, "KELDO_MAN__ORDEM_SERVICO",
                   {"SEQUENCIAL_ORDEM_SERVICO", "DESCRICAO_ORDEM_SERVICO", "CODIGO_EMPRESA", "DATA_ABERTURA",
                    "DATA_PRE_ENCERRAMENTO", "DATA_ENCERRAMENTO"});
      const char* const jobs[] = {"TROCA DE ROLAMENTO DA ESTEIRA", "MANUTENÇÃO PREVENTIVA DA CALDEIRA",
                                  "REPARO NO QUADRO ELÉTRICO", "REVISÃO DO COMPRESSOR", "VAZAMENTO NA LINHA DE VAPOR",
                                  "AJUSTE DA EMBALADORA", "PINTURA DA CÂMARA FRIA", "TROCA DE FILTROS DA ETE"};
      for (int i = 1; i <= work_orders; ++i) {
        // Opened on one of the last 721 days, at a working time.
        double opened = today - r.Between(0, 720);
        opened += WorkingTime(r);
        const int state = r.Between(0, 9);  // 0-3 open, 4-5 pre-closed, 6-9 closed
        // Closed 1 to 30 days after the day of opening, but never after today.
        const double closed = std::min(today, daynum::Trunc(opened) + r.Between(1, 30));
        // Companies cycle 2, 3, 4, 1 with the order number.
        ins.Row({Int(i), Str(std::string(jobs[i % std::size(jobs)]) + " - OS " + std::to_string(i)), Int(1 + i % 4),
                 Real(opened), state >= 4 ? Real(closed) : kNull, state >= 6 ? Real(closed) : kNull});
        // Only open orders are collected, for type 2 requests to reference.
        if (state < 4) open_work_orders.push_back(i);
      }
    }

    // ------------------------------------------------------------ requests and orders
    {
      Inserter req(h, "KELDO_MAT__SOLICITACAO_COMPRA",
                   {"ANO_SOLICITACAO", "NUMERO_SOLICITACAO", "ID_SOLICITACAO_COMPRA", "CODIGO_EMPRESA", "CODIGO_MATERIAL",
                    "CODIGO_ALMOXARIFADO", "CODIGO_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO_ORCAMENTO", "CODIGO_EMPENHO",
                    "CODIGO_FUNCIONARIO", "CODIGO_USUARIO", "CODIGO_UNIDADE_MEDIDA", "ANO_PROCESSO", "NUMERO_PROCESSO",
                    "ORDEM_COMPRA", "ID_ITEM_COMPRA", "DATA", "QUANTIDADE", "PREVISAO_ENTREGA", "APROVADO",
                    "DATA_APROVACAO", "AUTORIZANTE", "MARCA", "TIPO", "FORMA", "OBSERVACAO", "USO_INTERNO", "PRIORIDADE",
                    "SEQUENCIAL_ORDEM_SERVICO", "DATA_BAIXA"});
      Inserter order(h, "KELDO_MAT__ORDEM_COMPRA",
                     {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPRESA", "CODIGO_MATERIAL", "DATA", "QUANTIDADE",
                      "QUANTIDADE_RECEBIDA", "VALOR_UNITARIO", "SITUACAO"});
      Inserter att(h, "KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS",
                   {"ID_SOLICITACAO_COMPRA_ANEXOS", "ANO_SOLICITACAO", "NUMERO_SOLICITACAO", "NOME_ARQUIVO", "OBSERVACAO",
                    "ANEXO", "ENVIAR_FORNECEDOR", "USUARIO", "DATA"});
      // Points into materials, which does not change size from here on, so the pointers stay
      // valid.
      std::vector<const MaterialInfo*> requestable;
      for (const auto& m : materials)
        if (m.requestable) requestable.push_back(&m);
      // If no material is requestable the first one is used anyway; materials always has at least
      // one entry.
      if (requestable.empty()) requestable.push_back(&materials.front());
      // Three empty entries out of ten, so 30% of requests store no brand.
      const char* const brands[] = {"", "", "", "TRAMONTINA", "3M", "WEG", "SKF", "GEDORE", "TIGRE", "PHILIPS"};
      int64_t order_number = 0, process_number = 500000, item = 0, attachments = 0;
      // Numbers follow the dates, as a sequence hands them out; the last
      // twelve requests cover every state and both types in the last weeks,
      // in a company the demo user sees.
      const int64_t showcase_from = std::max<int64_t>(1, options.requests - 11);
      std::vector<double> dates;
      dates.reserve(static_cast<std::size_t>(options.requests));
      for (int64_t n = 1; n < showcase_from; ++n) {
        double date = daynum::Trunc(today - r.Between(0, 729));
        date += WorkingTime(r);
        dates.push_back(date);
      }
      // Sorted so that request numbers rise with their dates.
      std::sort(dates.begin(), dates.end());
      for (int64_t n = showcase_from; n <= options.requests; ++n) {
        // Three days apart, ending today: the first of the twelve falls 33 days back.
        double date = daynum::Trunc(today - static_cast<double>(options.requests - n) * 3);
        date += WorkingTime(r);
        dates.push_back(date);
      }
      for (int64_t n = 1; n <= options.requests; ++n) {
        const MaterialInfo& m = *r.Pick(requestable);
        const bool showcase = n >= showcase_from;
        const int64_t s = n - showcase_from;
        // Showcase requests go to company 1 and its first active stockroom, 11.
        const int company = showcase ? 1 : m.company;
        const int room = showcase ? stockrooms_of[1][0] : m.stockroom;
        const double date = dates[static_cast<std::size_t>(n - 1)];
        // Showcase requests cycle through the states 0 to 5. Random ones are 15% pending, 20%
        // approved, 10% rejected, 15% in purchase, 25% bought and 15% written off.
        const int state = showcase ? static_cast<int>(s % 6) : [&] {
          const int roll = r.Between(0, 99);
          return roll < 15 ? 0 : roll < 35 ? 1 : roll < 45 ? 2 : roll < 60 ? 3 : roll < 85 ? 4 : 5;
        }();
        // Showcase requests take type 1 for their first six and type 2 for the next six; direct
        // materials always take type 2, others 15% of the time.
        const int type = showcase ? static_cast<int>(s / 6 % 2 + 1) : m.direct ? 2 : (r.PerMille(150) ? 2 : 1);
        // DEMO writes at least a quarter of the requests; Pick draws only when the first draw
        // fails.
        const Employee& e = r.PerMille(250) ? employees[0] : r.Pick(employees);
        const int commitment = 5001 + (m.family * 5 + m.group * 3) % commitments;
        const double quantity = r.Between(1, 50);
        const int year = Year(date);
        // Approval falls 0 to 3 days after the request, but never after today.
        const double approval = std::min(today, daynum::Trunc(date) + r.Between(0, 3));
        Value process_year = kNull, process = kNull, item_id = kNull, write_off = kNull;
        int64_t bought = 0;
        std::string approved = "S";
        if (state == 0) approved = "P";
        if (state == 2) approved = "N";
        if (state == 3) {  // in purchase: a process without an order
          process_year = Int(year);
          process = Int(++process_number);
          item_id = Int(++item);
        } else if (state == 4) {  // bought: the process is the order
          double ordered = std::min(today, daynum::Trunc(date) + r.Between(1, 20));
          ordered += WorkingTime(r);
          const int order_year = Year(ordered);
          bought = ++order_number;
          // 70% of orders are received in full (SITUACAO E); the rest are open, having received
          // half (rounded down) or nothing, with even odds.
          const bool received = r.PerMille(700);
          order.Row({Int(order_year), Int(bought), Int(company), Int(m.code), Real(ordered), Real(quantity),
                     Real(received ? quantity : (r.PerMille(500) ? std::floor(quantity / 2) : 0.0)),
                     Real(Cents(m.price * (0.95 + r.Between(0, 10) / 100.0))), Str(received ? "E" : "A")});
          process_year = Int(order_year);
          process = Int(bought);
          item_id = Int(++item);
        } else if (state == 5) {  // written off
          write_off = Real(std::min(today, daynum::Trunc(date) + r.Between(5, 60)));
        }
        // Approval date and approver are stored for approved and rejected requests, not for
        // pending ones.
        const bool approved_state = approved != "P";
        const std::string brand = brands[r.Next() % std::size(brands)];
        const bool urgent = r.PerMille(100);
        const Value work_order = type == 2 && !open_work_orders.empty() && r.PerMille(500)
                                     ? Int(open_work_orders[r.Next() % open_work_orders.size()])
                                     : kNull;
        // Year, number and ID all use n; ORDEM_COMPRA is 0 unless an order was made. Delivery is
        // expected after the lead time plus 0 to 10 days.
        req.Row({Int(year), Int(n), Int(n), Int(company), Int(m.code), Int(room), Int(e.cost_object), Int(e.cost_object),
                 Int(commitment), Int(e.code), Int(e.code), Str(m.unit), process_year, process, Int(bought), item_id,
                 Real(date), Real(quantity), Real(daynum::Trunc(date) + m.lead_time + r.Between(0, 10)), Str(approved),
                 approved_state ? Real(approval) : kNull, approved_state ? Str("ADMIN") : kNull,
                 brand.empty() ? kNull : Str(brand), Int(type), Int(showcase ? 1 : (r.PerMille(800) ? 1 : r.Between(2, 3))),
                 r.PerMille(300) ? Str("Material para reposição do setor.") : kNull,
                 r.PerMille(100) ? Str("Uso interno: conferir com o almoxarife.") : kNull, Int(urgent ? 1 : 0),
                 work_order, write_off});
        // The first 20 requests by DEMO get a small text attachment.
        if (e.code == 1 && attachments < 20) {
          const std::string content = "Orçamento da solicitação " + std::to_string(n) + "\r\n";
          att.Row({Int(++attachments), Int(year), Int(n), Str("orcamento_" + std::to_string(n) + ".txt"),
                   Str("Orçamento do fornecedor"), Value(std::vector<unsigned char>(content.begin(), content.end())),
                   Int(1), Str("DEMO"), Real(daynum::Trunc(date))});
        }
      }
      // Open orders that no request led to, so that pending quantities show.
      for (const auto& m : materials) {
        // About 5% of materials get an open order dated in the last 90 days; 30% of those have a
        // third received.
        if (!r.PerMille(50)) continue;
        double ordered = today - r.Between(1, 90);
        ordered += WorkingTime(r);
        const double qty = r.Between(5, 100);
        order.Row({Int(Year(ordered)), Int(++order_number), Int(m.company), Int(m.code), Real(ordered), Real(qty),
                   Real(r.PerMille(300) ? std::floor(qty / 3) : 0.0), Real(m.price), Str("A")});
      }
      summary.requests = req.Count();
      summary.purchase_orders = order.Count();
      summary.attachments = att.Count();
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(options.requests) +
              " WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'");
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(attachments) +
              " WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS'");
      // The keys were given as the numbers: the sequence goes on from them.
      db.Exec("UPDATE KELDO_SEQUENCES SET LAST_VALUE = " + std::to_string(options.requests) +
              " WHERE NAME = 'KELDO_MAT.SQ_ID_SOLICITACAO_COMPRA'");
    }

    // Recreated after all rows are in and before the commit, so each index is built once from
    // sorted data.
    for (const auto& [name, sql] : deferred) db.Exec(sql);

    // Write-off, dated requests and lead times in use; commitments, not a unified chart.
    db.Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1, PLANO_CONTAS_UNIFICADO = 0,"
            " UTILIZA_REPLICACAO_DADOS = 0, DATA_SOLICITACAO_COMPRA = 1, UTILIZA_LEAD_TIME = 1, UTILIZA_GRUPO_CONTAS = 0");
    db.Exec("COMMIT");
  } catch (...) {
    // Rolls back everything, including the dropped indexes, and rethrows; RestoreCache then resets
    // the cache size.
    sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  // The elapsed time covers the whole run, including index building and commit.
  summary.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return summary;
}

}  // namespace keldo
