// The package routines and session functions of the stand-in database.
//
// Figures are computed from the stock ledger KELDO_MAT.CONTA_CORRENTE_ESTOQUE,
// the purchase orders and the requests, always by whole days: a date argument
// stands for its whole day, a range [from, to] covers both days entirely.
// A company or stockroom of 0 or null means all of them; a null material or
// date gives a null result. docs/keldo-db.md lists every formula.
//
// Figures are Oracle's NUMBER, decimal: sums exact, quotients to 34 digits,
// which travel with the result to the statement that computes on with them
// (CUSTO_MEDIO(...) * QUANTIDADE). Without the driver's built-ins they are
// doubles.
//
// Errors go back with Oracle's text, so that the error dialog words them.
#include "keldo_db/Routines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "keldo_db/DayNumber.h"
#include "keldo_db/KeldoDatabase.h"

#ifdef KELDO_DB_WITH_DRIVER
#include "platform/db/sqlite/Conversions.h"
#include "platform/db/sqlite/Errors.h"
#include "platform/db/sqlite/OracleNumber.h"
#include "platform/rtl/SessionTexts.h"
#endif

namespace keldo {
namespace {

// A failure inside a routine, reported to SQLite with its text and the code
// of its cause, so that the statement calling the routine fails as the
// cause would have made it fail on its own.
struct RoutineError : std::runtime_error {
  explicit RoutineError(const std::string& text, int code = SQLITE_ERROR) : std::runtime_error(text), code(code) {}
  int code;
};

// An SQLite call of a routine failed (`rc`, the handle's message): the
// routine fails with the cause's Oracle wording (a busy file is ORA-00054,
// a read-only one ORA-16000, as everywhere else) and its code.
[[noreturn]] void FailWithCause(sqlite3* db, int rc, const char* sql) {
  int code = sqlite3_extended_errcode(db);
  if ((code & 0xff) == SQLITE_OK) code = rc;
#ifdef KELDO_DB_WITH_DRIVER
  throw RoutineError(sqlite_dialect::OracleErrorText(db, code, sql), code);
#else
  throw RoutineError(sqlite3_errmsg(db), code);
#endif
}
#ifdef KELDO_DB_WITH_DRIVER
using Figure = OracleNumber;
Figure FigureOf(double value) {
  if (!std::isfinite(value)) throw RoutineError("ORA-01426: numeric overflow");
  return OracleNumber::Real(value);
}
Figure FigureOfValue(sqlite3_value* value) { return OracleNumberOfValue(value); }
bool IsZero(const Figure& value) { return value.IsZero(); }
// Whole numbers go back as integers, so that "= 1" and DECODE compare alike.
void ResultFigure(sqlite3_context* ctx, const Figure& value) {
  if (!value.FitsDouble()) throw RoutineError("ORA-01426: numeric overflow");
  ResultOracleNumber(ctx, value.IsZero() ? OracleNumber() : value, true);
}
#else
using Figure = double;
Figure FigureOf(double value) { return value; }
Figure FigureOfValue(sqlite3_value* value) { return sqlite3_value_double(value); }
bool IsZero(Figure value) { return value == 0; }
void ResultFigure(sqlite3_context* ctx, Figure value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
    sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(value));
  else
    sqlite3_result_double(ctx, value);
}
#endif

RoutineContext& ContextOf(sqlite3_context* ctx) {
  return *static_cast<RoutineContext*>(sqlite3_user_data(ctx));
}

// Borrows a cached statement for one use and hands it back reset.
class Lease {
 public:
  Lease(RoutineContext& context, const char* sql) : db_(context.Db()), sql_(sql) {
    stmt_ = context.Acquire(sql, temporary_);
  }
  ~Lease() {
    if (temporary_) {
      sqlite3_finalize(stmt_);
    } else {
      sqlite3_reset(stmt_);
      sqlite3_clear_bindings(stmt_);
    }
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  Lease& Bind(int index, double value) {
    sqlite3_bind_double(stmt_, index, value);
    return *this;
  }
  Lease& Bind(int index, const std::string& value) {
    sqlite3_bind_text(stmt_, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Lease& Bind(int index, const DbValue& value) {
    BindValue(stmt_, index, value);
    return *this;
  }
  Lease& BindNull(int index) {
    sqlite3_bind_null(stmt_, index);
    return *this;
  }
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    FailWithCause(db_, rc, sql_);
  }
  bool IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
  double Number(int column) const { return sqlite3_column_double(stmt_, column); }
  Figure FigureAt(int column) const { return FigureOfValue(sqlite3_column_value(stmt_, column)); }
  std::string Text(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
  }

 private:
  sqlite3* db_;
  const char* sql_;
  sqlite3_stmt* stmt_ = nullptr;
  bool temporary_ = false;
};

// ---------------------------------------------------------------- arguments

std::optional<double> Number(sqlite3_context* ctx, sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
      return std::nullopt;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    default:
      break;
  }
  // A text argument is read as Oracle converts it, by the session's NLS
  // numeric characters; an empty text is null.
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (!text || !*text) return std::nullopt;
  return ContextOf(ctx).TextToNumber(text);
}

double CodeOrAll(sqlite3_context* ctx, sqlite3_value* value) { return Number(ctx, value).value_or(0.0); }

// A date argument: a day number within Oracle's dates (4712 BC to 9999).
std::optional<double> DateArg(sqlite3_context* ctx, sqlite3_value* value) {
  static const double first = daynum::FromCivil(-4712, 1, 1);
  static const double end = daynum::FromCivil(10000, 1, 1);
  const auto days = Number(ctx, value);
  if (days && !(*days >= first && *days < end)) {
    throw RoutineError("ORA-01841: (full) year must be between -4713 and +9999, and not be 0");
  }
  return days;
}

std::optional<std::string> Text(sqlite3_value* value) {
  if (sqlite3_value_type(value) == SQLITE_NULL) return std::nullopt;
  const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (!text || !*text) return std::nullopt;
  return std::string(text);
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// ---------------------------------------------------------------- results

void ResultNumber(sqlite3_context* ctx, double value) { ResultFigure(ctx, FigureOf(value)); }

void ResultNumber(sqlite3_context* ctx, std::optional<double> value) {
  if (value)
    ResultNumber(ctx, *value);
  else
    sqlite3_result_null(ctx);
}

void ResultText(sqlite3_context* ctx, const std::string& text) {
  sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);

template <Body F>
void Guarded(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  try {
    F(ctx, argc, argv);
  } catch (const RoutineError& e) {
    sqlite3_result_error(ctx, e.what(), -1);
    sqlite3_result_error_code(ctx, e.code);
  } catch (const std::exception& e) {
    sqlite3_result_error(ctx, e.what(), -1);
  }
}

// ---------------------------------------------------------------- the ledger

// Balance (entries less exits) of a material before a day number.
const char* const kBalance =
    "SELECT IFNULL(SUM(CASE WHEN TIPO_MOVIMENTO = 'E' THEN QUANTIDADE ELSE -QUANTIDADE END), 0)"
    "  FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"
    " WHERE CODIGO_MATERIAL = ?1 AND DATA_SALDO < ?2"
    "   AND (?3 = 0 OR CODIGO_ALMOXARIFADO = ?3) AND (?4 = 0 OR CODIGO_EMPRESA = ?4)";

// Quantity and value of the movements of one kind in [from, to).
const char* const kMovements =
    "SELECT IFNULL(SUM(QUANTIDADE), 0), IFNULL(SUM(VALOR), 0)"
    "  FROM KELDO_MAT__CONTA_CORRENTE_ESTOQUE"
    " WHERE CODIGO_MATERIAL = ?1 AND TIPO_MOVIMENTO = ?2 AND DATA_SALDO >= ?3 AND DATA_SALDO < ?4"
    "   AND (?5 = 0 OR CODIGO_ALMOXARIFADO = ?5) AND (?6 = 0 OR CODIGO_EMPRESA = ?6)";

constexpr double kBeginningOfTime = -1.0e9;

Figure Balance(RoutineContext& context, double material, double before, double stockroom, double company) {
  Lease q(context, kBalance);
  q.Bind(1, material).Bind(2, before).Bind(3, stockroom).Bind(4, company);
  q.Step();
  return q.FigureAt(0);
}

struct Totals {
  Figure quantity;
  Figure value;
};

Totals Movements(RoutineContext& context, double material, const char* kind, double from, double to,
                 double stockroom, double company) {
  Lease q(context, kMovements);
  q.Bind(1, material).Bind(2, std::string(kind)).Bind(3, from).Bind(4, to).Bind(5, stockroom).Bind(6, company);
  q.Step();
  return {q.FigureAt(0), q.FigureAt(1)};
}

double DayAfter(double date) { return daynum::Trunc(date) + 1; }

// Exits in the whole days from..to.
Figure Exits(RoutineContext& context, double material, double from, double to, double stockroom, double company) {
  return Movements(context, material, "S", daynum::Trunc(from), DayAfter(to), stockroom, company).quantity;
}

// KELDO_MAT.ESTOQUE_ATUAL_ALMOXARIFADO(material, stockroom, date): balance at the end of the day.
void EstoqueAtualAlmoxarifado(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[2]);
  if (!material || !date) return sqlite3_result_null(ctx);
  ResultFigure(ctx, Balance(ContextOf(ctx), *material, DayAfter(*date), CodeOrAll(ctx, argv[1]), 0));
}

// KELDO_MAT.ESTOQUE_ATUAL(material, date, company): balance of the company's stockrooms.
void EstoqueAtual(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[1]);
  if (!material || !date) return sqlite3_result_null(ctx);
  ResultFigure(ctx, Balance(ContextOf(ctx), *material, DayAfter(*date), 0, CodeOrAll(ctx, argv[2])));
}

void MovementsInRange(sqlite3_context* ctx, sqlite3_value** argv, const char* kind) {
  const auto material = Number(ctx, argv[0]);
  const auto from = DateArg(ctx, argv[1]);
  const auto to = DateArg(ctx, argv[2]);
  if (!material || !from || !to) return sqlite3_result_null(ctx);
  ResultFigure(ctx, Movements(ContextOf(ctx), *material, kind, daynum::Trunc(*from), DayAfter(*to), 0,
                              CodeOrAll(ctx, argv[3]))
                        .quantity);
}

// KELDO_MAT.SAIDAS / ENTRADAS(material, from, to, company).
void Saidas(sqlite3_context* ctx, int, sqlite3_value** argv) { MovementsInRange(ctx, argv, "S"); }
void Entradas(sqlite3_context* ctx, int, sqlite3_value** argv) { MovementsInRange(ctx, argv, "E"); }

// KELDO_MAT.CONSUMO_MEDIO(material, date): weekly average of the exits of
// every company in the 12 weeks (84 days) that end with the date's day.
void ConsumoMedio(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[1]);
  if (!material || !date) return sqlite3_result_null(ctx);
  const double last = daynum::Trunc(*date);
  ResultFigure(ctx, Exits(ContextOf(ctx), *material, last - 83, last, 0, 0) / FigureOf(12));
}

// KELDO_MAT.CONSUMO_ACUMULADO(stockroom, material, date, 'AT' | 'AN'): exits
// in the stockroom from the first of the date's month to the date ('AT'), or
// in the whole month before ('AN').
void ConsumoAcumulado(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[1]);
  const auto date = DateArg(ctx, argv[2]);
  const auto which = Text(argv[3]);
  if (!material || !date || !which) return sqlite3_result_null(ctx);
  const double first = daynum::FirstOfMonth(*date);
  const std::string mode = Upper(Trim(*which));
  auto& context = ContextOf(ctx);
  if (mode == "AT") return ResultFigure(ctx, Exits(context, *material, first, *date, CodeOrAll(ctx, argv[0]), 0));
  if (mode == "AN")
    return ResultFigure(ctx, Exits(context, *material, daynum::AddMonths(first, -1), first - 1, CodeOrAll(ctx, argv[0]), 0));
  throw RoutineError("ORA-20002: CONSUMO_ACUMULADO: tipo de período inválido (use 'AT' ou 'AN'): " + *which);
}

// KELDO_MAT.CONSUMO_MEDIO_PERIODO_MES(material, from, to, months): the exits
// of every company in the days from..to divided by the number of months.
void ConsumoMedioPeriodoMes(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto from = DateArg(ctx, argv[1]);
  const auto to = DateArg(ctx, argv[2]);
  const auto months = Number(ctx, argv[3]);
  if (!material || !from || !to || !months || *months <= 0) return sqlite3_result_null(ctx);
  ResultFigure(ctx, Exits(ContextOf(ctx), *material, *from, *to, 0, 0) / FigureOf(*months));
}

// KELDO_MAT.CONSUMO_MEDIO_PERIODO(material, from, to, company): daily average
// of the company's exits over the days from..to.
void ConsumoMedioPeriodo(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto from = DateArg(ctx, argv[1]);
  const auto to = DateArg(ctx, argv[2]);
  if (!material || !from || !to) return sqlite3_result_null(ctx);
  const double days = daynum::Trunc(*to) - daynum::Trunc(*from) + 1;
  if (days <= 0) return sqlite3_result_null(ctx);
  ResultFigure(ctx, Exits(ContextOf(ctx), *material, *from, *to, 0, CodeOrAll(ctx, argv[3])) / FigureOf(days));
}

// KELDO_MAT.CUSTO_MEDIO(material, date, company): value over quantity of
// every entry up to the date's day; null without entries.
void CustoMedio(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[1]);
  if (!material || !date) return sqlite3_result_null(ctx);
  const Totals t = Movements(ContextOf(ctx), *material, "E", kBeginningOfTime, DayAfter(*date), 0, CodeOrAll(ctx, argv[2]));
  if (IsZero(t.quantity)) return sqlite3_result_null(ctx);
  ResultFigure(ctx, t.value / t.quantity);
}

// KELDO_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE(material, date,
// company): the company's exits in the three whole months before the date's
// month, divided by 3.
void ConsumoMedioTrimestre(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[1]);
  if (!material || !date) return sqlite3_result_null(ctx);
  const double first = daynum::FirstOfMonth(*date);
  ResultFigure(ctx, Exits(ContextOf(ctx), *material, daynum::AddMonths(first, -3), first - 1, 0, CodeOrAll(ctx, argv[2])) / FigureOf(3));
}

// ---------------------------------------------------------------- requests and orders

// Open requests: approved or waiting, not taken into a purchase item, not
// written off, dated up to the date's day, without a purchase order for their
// process, other than the request (year, number) being edited.
const char* const kOpenRequests =
    "SELECT IFNULL(SUM(S.QUANTIDADE), 0) FROM KELDO_MAT__SOLICITACAO_COMPRA S"
    " WHERE S.CODIGO_MATERIAL = ?1 AND (?2 = 0 OR S.CODIGO_ALMOXARIFADO = ?2)"
    "   AND (?3 = 0 OR S.CODIGO_EMPRESA = ?3) AND S.APROVADO IN ('S', 'P')"
    "   AND S.ID_ITEM_COMPRA IS NULL AND S.DATA_BAIXA IS NULL AND S.DATA < ?4"
    "   AND NOT (S.ANO_SOLICITACAO = ?5 AND S.NUMERO_SOLICITACAO = ?6)"
    "   AND NOT EXISTS (SELECT 1 FROM KELDO_MAT__ORDEM_COMPRA O"
    "                    WHERE O.ANO_ORDEM_COMPRA = S.ANO_PROCESSO AND O.NUMERO_ORDEM_COMPRA = S.NUMERO_PROCESSO)";

// KELDO_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO(material, stockroom, company, date, year, number).
void QuantidadeSolicitacao(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[3]);
  if (!material || !date) return sqlite3_result_null(ctx);
  Lease q(ContextOf(ctx), kOpenRequests);
  q.Bind(1, *material).Bind(2, CodeOrAll(ctx, argv[1])).Bind(3, CodeOrAll(ctx, argv[2])).Bind(4, DayAfter(*date));
  q.Bind(5, CodeOrAll(ctx, argv[4])).Bind(6, CodeOrAll(ctx, argv[5]));
  q.Step();
  ResultFigure(ctx, q.FigureAt(0));
}

// The unit price of the latest order not cancelled, dated up to the date's day.
const char* const kLastPrice =
    "SELECT VALOR_UNITARIO FROM KELDO_MAT__ORDEM_COMPRA"
    " WHERE CODIGO_MATERIAL = ?1 AND DATA < ?2 AND (?3 = 0 OR CODIGO_EMPRESA = ?3) AND SITUACAO <> 'C'"
    " ORDER BY DATA DESC, ANO_ORDEM_COMPRA DESC, NUMERO_ORDEM_COMPRA DESC LIMIT 1";

// KELDO_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA(material, date, company).
void ValorUltimaCompra(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  const auto date = DateArg(ctx, argv[1]);
  if (!material || !date) return sqlite3_result_null(ctx);
  Lease q(ContextOf(ctx), kLastPrice);
  q.Bind(1, *material).Bind(2, DayAfter(*date)).Bind(3, CodeOrAll(ctx, argv[2]));
  if (!q.Step() || q.IsNull(0)) return sqlite3_result_null(ctx);
  ResultFigure(ctx, q.FigureAt(0));
}

// What open orders still have to deliver: the differences are taken here,
// in the figures' arithmetic (SQLite's would be a double's).
const char* const kPending =
    "SELECT QUANTIDADE, IFNULL(QUANTIDADE_RECEBIDA, 0) FROM KELDO_MAT__ORDEM_COMPRA"
    " WHERE CODIGO_MATERIAL = ?1 AND SITUACAO = 'A' AND (?2 = 0 OR CODIGO_EMPRESA = ?2) AND QUANTIDADE IS NOT NULL";

// KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE(material [, company]).
void QuantidadePendente(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const auto material = Number(ctx, argv[0]);
  if (!material) return sqlite3_result_null(ctx);
  Lease q(ContextOf(ctx), kPending);
  q.Bind(1, *material).Bind(2, argc > 1 ? CodeOrAll(ctx, argv[1]) : 0.0);
  Figure pending = FigureOf(0);
  while (q.Step()) {
    const Figure open = q.FigureAt(0) - q.FigureAt(1);
    if (open > FigureOf(0)) pending = pending + open;
  }
  ResultFigure(ctx, pending);
}

// ---------------------------------------------------------------- KELDO

void GetEmpresa(sqlite3_context* ctx, int, sqlite3_value**) { ResultNumber(ctx, ContextOf(ctx).Session().company); }

void SetEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  ContextOf(ctx).Session().company = Number(ctx, argv[0]);
  sqlite3_result_null(ctx);
}

const char* const kPermission =
    "SELECT NO_INSERT, NO_UPDATE, NO_DELETE FROM KELDO__PERMISSAO_PROGRAMA"
    " WHERE USUARIO = ?1 AND (PROGRAMA = ?2 OR PROGRAMA IS NULL) ORDER BY IFNULL(PROGRAMA, '') DESC LIMIT 1";

void Permission(sqlite3_context* ctx, int column) {
  auto& context = ContextOf(ctx);
  const KeldoSession& session = context.Session();
  const std::optional<int>& override_value =
      column == 0 ? session.no_insert : column == 1 ? session.no_update : session.no_delete;
  if (override_value) return sqlite3_result_int(ctx, *override_value);
  Lease q(context, kPermission);
  q.Bind(1, session.user).Bind(2, session.program);
  if (!q.Step() || q.IsNull(column)) return sqlite3_result_null(ctx);
  ResultNumber(ctx, q.Number(column));
}

void GetNoInsert(sqlite3_context* ctx, int, sqlite3_value**) { Permission(ctx, 0); }
void GetNoUpdate(sqlite3_context* ctx, int, sqlite3_value**) { Permission(ctx, 1); }
void GetNoDelete(sqlite3_context* ctx, int, sqlite3_value**) { Permission(ctx, 2); }

// The session of a Brazilian installation: decimal comma, group point,
// dates DD/MM/YYYY, Portuguese names.
void SetNlsParameters(sqlite3_context* ctx, int, sqlite3_value**) {
  ContextOf(ctx).SetSessionNls();
  sqlite3_result_null(ctx);
}

const char* const kCompanyPermission =
    "SELECT EXISTS (SELECT 1 FROM KELDO__USUARIO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2)"
    "    OR EXISTS (SELECT 1 FROM KELDO__USUARIO_EMPRESA WHERE USUARIO = ?1 AND CODIGO_EMPRESA = 0)";

// KELDO.PERMISSAO_EMPRESA(company): 1 when the user may see the company.
void PermissaoEmpresa(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto company = Number(ctx, argv[0]);
  if (!company) return sqlite3_result_int(ctx, 0);
  auto& context = ContextOf(ctx);
  Lease q(context, kCompanyPermission);
  q.Bind(1, context.Session().user).Bind(2, *company);
  sqlite3_result_int(ctx, q.Step() && q.Number(0) != 0 ? 1 : 0);
}

const char* const kWording = "SELECT MENSAGEM FROM KELDO__MENSAGEM_ERRO WHERE CODIGO_ERRO = ?1";

// KELDO.PKG_ERRO.MENSAGEM_ERRO(message): the wording of the message's first
// ORA code; an application error (ORA-20000 to ORA-20999) without a wording
// of its own is its own text; anything else comes back as it is.
void MensagemErro(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto message = Text(argv[0]);
  if (!message) return sqlite3_result_null(ctx);
  const std::string& m = *message;
  std::size_t at = 0;
  while ((at = m.find("ORA-", at)) != std::string::npos) {
    if (at + 9 <= m.size() &&
        std::all_of(m.begin() + static_cast<long>(at) + 4, m.begin() + static_cast<long>(at) + 9,
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
      break;
    at += 4;
  }
  if (at == std::string::npos) return ResultText(ctx, m);
  const std::string code = m.substr(at, 9);
  Lease q(ContextOf(ctx), kWording);
  q.Bind(1, code);
  if (q.Step()) return ResultText(ctx, q.Text(0));
  const int number = std::stoi(code.substr(4));
  if (number >= 20000 && number <= 20999) {
    std::size_t start = at + 9;
    if (start < m.size() && m[start] == ':') ++start;
    std::size_t end = m.find('\n', start);
    const std::size_t next_code = m.find("ORA-", start);
    if (next_code != std::string::npos && (end == std::string::npos || next_code < end)) end = next_code;
    const std::string text = Trim(m.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (!text.empty()) return ResultText(ctx, text);
  }
  ResultText(ctx, m);
}

// ---------------------------------------------------------------- KELDO_FIS

const char* const kHasChildren =
    "SELECT EXISTS (SELECT 1 FROM KELDO_FIS__CONTA_CONTABIL WHERE CODIGO_CONTA_CONTABIL_PAI = ?1)";

void PossuiFilhos(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const auto account = Number(ctx, argv[0]);
  if (!account) return sqlite3_result_int(ctx, 0);
  Lease q(ContextOf(ctx), kHasChildren);
  q.Bind(1, *account);
  q.Step();
  sqlite3_result_int(ctx, q.Number(0) != 0 ? 1 : 0);
}

// An argument as it was given.
DbValue ValueOf(sqlite3_value* value) {
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      return static_cast<int64_t>(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
      return sqlite3_value_double(value);
    case SQLITE_TEXT:
      return std::string(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                         static_cast<size_t>(sqlite3_value_bytes(value)));
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_value_blob(value));
      return std::vector<unsigned char>(bytes, bytes + sqlite3_value_bytes(value));
    }
    default:
      return nullptr;
  }
}

// ADICIONA_INCONSISTENCIA(company, date, key, kind, document, description):
// what a failing accounting routine leaves in the package state.
void AdicionaInconsistencia(sqlite3_context* ctx, int, sqlite3_value** argv) {
  ContextOf(ctx).Session().pending_inconsistencies.push_back(
      {ValueOf(argv[0]), ValueOf(argv[1]), ValueOf(argv[2]), ValueOf(argv[3]), ValueOf(argv[4]), ValueOf(argv[5])});
  sqlite3_result_null(ctx);
}

// An INSERT of bound values (?1, ?2, ...) into the columns of a table. With
// the driver each value is stored as a translated write stores it, by the
// column's declared type: rounded, converted, refused when the column cannot
// hold it (ORA-01438, ORA-12899, ...), so that the routines' own rows hold
// only what Oracle's columns would.
std::string InsertStatement(sqlite3* db, const std::string& table, const std::vector<std::string>& columns) {
  std::map<std::string, std::string> declared;
#ifdef KELDO_DB_WITH_DRIVER
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT upper(name), type FROM pragma_table_info(?1)", -1, &stmt, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(stmt, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      const auto* type = sqlite3_column_text(stmt, 1);
      declared[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          type ? reinterpret_cast<const char*>(type) : "";
    }
  }
  sqlite3_finalize(stmt);
#else
  (void)db;
#endif
  std::string names;
  std::string values;
  for (size_t k = 0; k < columns.size(); ++k) {
    const std::string separator = k ? ", " : "";
    const std::string parameter = "?" + std::to_string(k + 1);
    names += separator + columns[k];
    values += separator;
#ifdef KELDO_DB_WITH_DRIVER
    values += sqlite_dialect::StoredParameterSql(parameter, table, columns[k], declared[columns[k]]);
#else
    values += parameter;
#endif
  }
  return "INSERT INTO " + table + " (" + names + ") VALUES (" + values + ")";
}

// GRAVA_INCONSISTENCIA: moves the package state into the table.
void GravaInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
  auto& context = ContextOf(ctx);
  auto& pending = context.Session().pending_inconsistencies;
  const std::string insert =
      InsertStatement(context.Db(), "KELDO_FIS__INCONSISTENCIA_CONTABILIZACAO",
                      {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"});
  for (const auto& i : pending) {
    Lease q(context, insert.c_str());
    q.Bind(1, i.codigo_empresa).Bind(2, i.data).Bind(3, i.chave);
    q.Bind(4, i.especie).Bind(5, i.documento).Bind(6, i.descricao_erro);
    q.Step();
  }
  pending.clear();
  sqlite3_result_null(ctx);
}

// ZERA_INCONSISTENCIA: resets the package state.
void ZeraInconsistencia(sqlite3_context* ctx, int, sqlite3_value**) {
  ContextOf(ctx).Session().pending_inconsistencies.clear();
  sqlite3_result_null(ctx);
}

// ---------------------------------------------------------------- session functions

void OraSysdate(sqlite3_context* ctx, int, sqlite3_value**) {
  // One-second resolution, as Oracle's DATE.
  sqlite3_result_double(ctx, std::round(ContextOf(ctx).ServerNow() * 86400.0) / 86400.0);
}

void OraUser(sqlite3_context* ctx, int, sqlite3_value**) {
  const std::string& user = ContextOf(ctx).Session().user;
  if (user.empty()) return sqlite3_result_null(ctx);
  ResultText(ctx, user);
}

// The next value is past both the stored one and the last one handed out here.
const char* const kNextValue =
    "UPDATE KELDO_SEQUENCES SET LAST_VALUE = MAX(LAST_VALUE, IFNULL(?2, LAST_VALUE)) + INCREMENT_BY WHERE NAME = ?1 RETURNING LAST_VALUE";

constexpr const char* kLedgerIdentity = "FILE";

// A ledger that cannot keep a value: the value is not drawn.
RoutineError LedgerError(const std::string& path, int error) {
#ifdef KELDO_DB_WITH_DRIVER
  // Worded whole in the session's language, as the code's own text is.
  return RoutineError(
      sqlite_dialect::OracleErrorText(nullptr, SQLITE_CANTOPEN, "") + " (" +
          SessionText("o registro das sequências %s: %s; não se obtém valor de sequência que ele não possa guardar",
                      "el registro de las secuencias %s: %s; no se obtiene ningún valor de secuencia que no pueda "
                      "guardar",
                      "the sequences' ledger %s: %s; no sequence value is drawn that it cannot keep",
                      {path, SystemErrorText(error)}) +
          ")",
      SQLITE_CANTOPEN);
#else
  return RoutineError("ORA-01115: IO error reading or writing the database file (the sequences' ledger " + path +
                          ": " + std::strerror(error) + "; no sequence value is drawn that it cannot keep)",
                      SQLITE_CANTOPEN);
#endif
}

}  // namespace

// The highest value drawn of each sequence of one database file, in a file
// beside it (`FILE-sequences`) that no end of a transaction takes back:
// lines "NAME VALUE", after a line "FILE IDENTITY" naming the database it
// belongs to (KELDO_FILE_IDENTITY). A value only ever goes up, and goes up
// before the value is handed out; read and written only under the file's
// write lock. A ledger of another file (a database deleted and made again at
// the path) is left out; one without the line is of this file.
class SequenceLedger {
 public:
  SequenceLedger(int fd, std::string path, std::string identity)
      : fd_(fd), path_(std::move(path)), identity_(std::move(identity)) {}
  ~SequenceLedger() { ::close(fd_); }
  SequenceLedger(const SequenceLedger&) = delete;
  SequenceLedger& operator=(const SequenceLedger&) = delete;

  std::optional<double> Highest(const std::string& key) const {
    const auto values = Read();
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional<double>(found->second);
  }
  // Throws when the ledger cannot keep it: the value must then not be handed out.
  void Raise(const std::string& key, double value) {
    auto values = Read();
    const auto found = values.find(key);
    if (found != values.end() && found->second >= value) return;
    values[key] = value;
    Write(values);
  }
  const std::string& Path() const { return path_; }

 private:
  std::map<std::string, double> Read() const {
    std::map<std::string, double> values;
    std::string text;
    char buffer[4096];
    for (off_t at = 0;;) {
      const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
      if (got <= 0) break;
      text.append(buffer, static_cast<size_t>(got));
      at += got;
    }
    // A line torn by a crash is left out; a name twice (a shorter text
    // written over a longer one by a program ended before it cut the rest)
    // keeps its higher value.
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) break;
      const std::string line = text.substr(start, end - start);
      start = end + 1;
      const size_t blank = line.rfind(' ');
      if (blank == std::string::npos || blank == 0) continue;
      const std::string name = line.substr(0, blank);
      if (name == kLedgerIdentity) {
        if (line.substr(blank + 1) != identity_) return {};
        continue;
      }
      char* parsed = nullptr;
      const double value = std::strtod(line.c_str() + blank + 1, &parsed);
      if (!parsed || *parsed != '\0' || !std::isfinite(value)) continue;
      const auto [at, added] = values.emplace(name, value);
      if (!added) at->second = std::max(at->second, value);
    }
    return values;
  }
  void Write(const std::map<std::string, double>& values) {
    std::string text;
    if (!identity_.empty()) text = std::string(kLedgerIdentity) + " " + identity_ + "\n";
    char number[40];
    for (const auto& [key, value] : values) {
      std::snprintf(number, sizeof number, " %.17g\n", value);
      text += key + number;
    }
    if (::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
      throw LedgerError(path_, errno ? errno : ENOSPC);
    }
    (void)::ftruncate(fd_, static_cast<off_t>(text.size()));
  }

  int fd_;
  std::string path_;
  std::string identity_;
};

namespace {

// The next value (`next` draws past the value it is given, under the write
// lock it takes or holds): past the table's, the last one handed out here
// and the ledger's highest, and in the ledger before anyone has it. Nothing
// that ends the transaction (a commit that fails or never comes, a rollback
// to a savepoint, a statement failing after the draw) takes it off.
template <class Next>
double DrawUnderTheWriteLock(RoutineContext& context, sqlite3* on, const std::string& key,
                             const std::optional<double>& last, Next next) {
  double value = next(last);
  if (SequenceLedger* ledger = context.Ledger(on)) {
    if (const std::optional<double> highest = ledger->Highest(key); highest && *highest >= value) value = next(highest);
    ledger->Raise(key, value);
  }
  return value;
}

// Draws on a connection that is in no transaction: one of its own, which
// waits for another program's write lock as long as the busy timeout.
double DrawInOwnTransaction(RoutineContext& context, sqlite3* db, const std::string& key, std::optional<double> last) {
  auto fail = [db](int rc, const char* sql) -> double {
    // The cause is read before the rollback replaces it.
    try {
      FailWithCause(db, rc, sql);
    } catch (...) {
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  };
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "BEGIN IMMEDIATE");
  double value;
  try {
    value = DrawUnderTheWriteLock(context, db, key, last, [db, &key](const std::optional<double>& past) {
      sqlite3_stmt* stmt = nullptr;
      int rc = sqlite3_prepare_v2(db, kNextValue, -1, &stmt, nullptr);
      if (rc == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (past) sqlite3_bind_double(stmt, 2, *past);
        rc = sqlite3_step(stmt);
      }
      const bool found = rc == SQLITE_ROW;
      const double drawn = found ? sqlite3_column_double(stmt, 0) : 0;
      while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
      sqlite3_finalize(stmt);
      if (rc != SQLITE_DONE) FailWithCause(db, rc, kNextValue);
      if (!found) throw RoutineError("ORA-02289: sequence does not exist: " + key);
      return drawn;
    });
  } catch (...) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return fail(rc, "COMMIT");
  return value;
}

// Under the statement's or the transaction's write lock, which the draw
// takes if the transaction had none.
double DrawOnConnection(RoutineContext& context, const std::string& key, const std::optional<double>& last) {
  return DrawUnderTheWriteLock(context, context.Db(), key, last, [&context, &key](const std::optional<double>& past) {
    Lease q(context, kNextValue);
    q.Bind(1, key);
    if (past)
      q.Bind(2, *past);
    else
      q.BindNull(2);
    if (!q.Step()) throw RoutineError("ORA-02289: sequence does not exist: " + key);
    const double value = q.Number(0);
    while (q.Step()) {
    }
    return value;
  });
}

// Oracle's sequences stand outside transactions. Outside a transaction the
// statements running on the connection only read: the one asking, and any
// other left between rows. Each holds the snapshot of the file it began
// with, which SQLite lets no statement write on from once another program
// committed after it (nor, for as long as it runs, while another program
// writes); and a write made there would keep the file's write lock until
// the last of them ends. So the value is drawn in a transaction of its own
// on the sequences' own connection to the file, which waits for another
// program's write lock as a save does; the readers read on unharmed. A
// writing statement (the request key's trigger) draws under its own write
// lock; a transaction draws inside itself, unless it has only read and can
// no longer become a writer, when it draws apart too (whatever it writes
// later would fail the same). A memory database has no other program.
double DrawNextValue(RoutineContext& context, const std::string& key) {
  auto& issued = context.IssuedSequenceValues();
  const auto found = issued.find(key);
  const std::optional<double> last = found != issued.end() ? std::optional<double>(found->second) : std::nullopt;
  sqlite3* db = context.Db();
  const bool writing = sqlite3_txn_state(db, "main") == SQLITE_TXN_WRITE;
  sqlite3* apart = writing ? nullptr : context.SequenceConnection();
  double value;
  if (apart && sqlite3_get_autocommit(db)) {
    value = DrawInOwnTransaction(context, apart, key, last);
  } else {
    try {
      value = DrawOnConnection(context, key, last);
      if (!sqlite3_get_autocommit(db)) context.NoteDrawnInTransaction(key, value);
    } catch (const RoutineError& e) {
      if (!apart || (e.code & 0xff) != SQLITE_BUSY || sqlite3_txn_state(db, "main") != SQLITE_TXN_READ) throw;
      value = DrawInOwnTransaction(context, apart, key, last);
    }
  }
  issued[key] = value;
  return value;
}

std::string SequenceKey(sqlite3_value* name) {
  const auto text = Text(name);
  if (!text) throw RoutineError("ORA-02289: sequence does not exist");
  return Upper(Trim(*text));
}

// ORA_NEXTVAL('SCHEMA.SEQ') draws a value; ORA_NEXTVAL('SCHEMA.SEQ',
// statement, mention), as the translator writes it, gives every mention in
// one row of a statement the same value, as Oracle does: a new value is
// drawn when a mention comes again (the next row) or another statement asks.
void OraNextval(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  const std::string key = SequenceKey(argv[0]);
  auto& context = ContextOf(ctx);
  if (argc < 3) return ResultNumber(ctx, DrawNextValue(context, key));
  const int64_t statement = sqlite3_value_int64(argv[1]);
  const int64_t mention = sqlite3_value_int64(argv[2]);
  RoutineContext::SequenceRow& row = context.SequenceRows()[key];
  const bool same_row = row.statement == statement &&
                        std::find(row.mentions.begin(), row.mentions.end(), mention) == row.mentions.end();
  if (!same_row) {
    // Drawn first: a failure leaves the row as it was.
    const double value = DrawNextValue(context, key);
    row.statement = statement;
    row.mentions.clear();
    row.value = value;
  }
  row.mentions.push_back(mention);
  ResultNumber(ctx, row.value);
}

// The value this session drew last; Oracle's error before the first.
void OraCurrval(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const std::string key = SequenceKey(argv[0]);
  auto& issued = ContextOf(ctx).IssuedSequenceValues();
  const auto last = issued.find(key);
  if (last == issued.end()) throw RoutineError("ORA-08002: sequence " + key + ".CURRVAL is not yet defined in this session");
  ResultNumber(ctx, last->second);
}

// ---------------------------------------------------------------- the table

struct Definition {
  const char* oracle_name;  // empty for the session functions
  const char* sqlite_name;
  int arguments;
  Body body;
  // SYSDATE and USER hold still during one run of a statement, as on Oracle;
  // SQLite then computes them once per run instead of once per row.
  bool once_per_run = false;
};

const Definition kDefinitions[] = {
    {"KELDO.PKG_KELDO.GET_EMPRESA", "KELDO__PKG_KELDO__GET_EMPRESA", 0, Guarded<GetEmpresa>},
    {"KELDO.PKG_KELDO.SET_EMPRESA", "KELDO__PKG_KELDO__SET_EMPRESA", 1, Guarded<SetEmpresa>},
    {"KELDO.PKG_KELDO.GET_NO_INSERT", "KELDO__PKG_KELDO__GET_NO_INSERT", 0, Guarded<GetNoInsert>},
    {"KELDO.PKG_KELDO.GET_NO_UPDATE", "KELDO__PKG_KELDO__GET_NO_UPDATE", 0, Guarded<GetNoUpdate>},
    {"KELDO.PKG_KELDO.GET_NO_DELETE", "KELDO__PKG_KELDO__GET_NO_DELETE", 0, Guarded<GetNoDelete>},
    {"KELDO.SET_NLS_PARAMETERS", "KELDO__SET_NLS_PARAMETERS", 0, Guarded<SetNlsParameters>},
    {"KELDO.PERMISSAO_EMPRESA", "KELDO__PERMISSAO_EMPRESA", 1, Guarded<PermissaoEmpresa>},
    {"KELDO.PKG_ERRO.MENSAGEM_ERRO", "KELDO__PKG_ERRO__MENSAGEM_ERRO", 1, Guarded<MensagemErro>},
    {"KELDO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", "KELDO_FIS__PKG_CONTA_CONTABIL__POSSUI_FILHOS", 1,
     Guarded<PossuiFilhos>},
    {"KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA",
     "KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA", 0, Guarded<GravaInconsistencia>},
    {"KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA",
     "KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA", 0, Guarded<ZeraInconsistencia>},
    {"KELDO_FIS.PKG_INCONSISTENCIA_CONTABIL.ADICIONA_INCONSISTENCIA",
     "KELDO_FIS__PKG_INCONSISTENCIA_CONTABIL__ADICIONA_INCONSISTENCIA", 6, Guarded<AdicionaInconsistencia>},
    {"KELDO_MAT.ESTOQUE_ATUAL_ALMOXARIFADO", "KELDO_MAT__ESTOQUE_ATUAL_ALMOXARIFADO", 3,
     Guarded<EstoqueAtualAlmoxarifado>},
    {"KELDO_MAT.ESTOQUE_ATUAL", "KELDO_MAT__ESTOQUE_ATUAL", 3, Guarded<EstoqueAtual>},
    {"KELDO_MAT.SAIDAS", "KELDO_MAT__SAIDAS", 4, Guarded<Saidas>},
    {"KELDO_MAT.ENTRADAS", "KELDO_MAT__ENTRADAS", 4, Guarded<Entradas>},
    {"KELDO_MAT.CONSUMO_MEDIO", "KELDO_MAT__CONSUMO_MEDIO", 2, Guarded<ConsumoMedio>},
    {"KELDO_MAT.CONSUMO_ACUMULADO", "KELDO_MAT__CONSUMO_ACUMULADO", 4, Guarded<ConsumoAcumulado>},
    {"KELDO_MAT.CONSUMO_MEDIO_PERIODO_MES", "KELDO_MAT__CONSUMO_MEDIO_PERIODO_MES", 4,
     Guarded<ConsumoMedioPeriodoMes>},
    {"KELDO_MAT.CONSUMO_MEDIO_PERIODO", "KELDO_MAT__CONSUMO_MEDIO_PERIODO", 4, Guarded<ConsumoMedioPeriodo>},
    {"KELDO_MAT.CUSTO_MEDIO", "KELDO_MAT__CUSTO_MEDIO", 3, Guarded<CustoMedio>},
    {"KELDO_MAT.PKG_SOLICITACAO_COMPRA.CONSUMO_MEDIO_TRIMESTRE",
     "KELDO_MAT__PKG_SOLICITACAO_COMPRA__CONSUMO_MEDIO_TRIMESTRE", 3, Guarded<ConsumoMedioTrimestre>},
    {"KELDO_MAT.PKG_SOLICITACAO_COMPRA.QUANTIDADE_SOLICITACAO",
     "KELDO_MAT__PKG_SOLICITACAO_COMPRA__QUANTIDADE_SOLICITACAO", 6, Guarded<QuantidadeSolicitacao>},
    {"KELDO_MAT.PKG_SOLICITACAO_COMPRA.VALOR_ULTIMA_COMPRA",
     "KELDO_MAT__PKG_SOLICITACAO_COMPRA__VALOR_ULTIMA_COMPRA", 3, Guarded<ValorUltimaCompra>},
    {"KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE", "KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE", 1,
     Guarded<QuantidadePendente>},
    {"KELDO_MAT.PKG_ORDEM_COMPRA.QUANTIDADE_PENDENTE", "KELDO_MAT__PKG_ORDEM_COMPRA__QUANTIDADE_PENDENTE", 2,
     Guarded<QuantidadePendente>},
    {"", "ORA_SYSDATE", 0, Guarded<OraSysdate>, true},
    {"", "ORA_USER", 0, Guarded<OraUser>, true},
    {"", "ORA_NEXTVAL", 1, Guarded<OraNextval>},
    {"", "ORA_NEXTVAL", 3, Guarded<OraNextval>},
    {"", "ORA_CURRVAL", 1, Guarded<OraCurrval>},
};

}  // namespace

RoutineContext::RoutineContext(sqlite3* db, KeldoSession* session) : db_(db), session_(session) {}

RoutineContext::~RoutineContext() {
  for (auto& [sql, stmt] : cache_) sqlite3_finalize(stmt);
  sqlite3_close_v2(sequences_);
}

sqlite3* RoutineContext::SequenceConnection() {
  if (sequences_ || sequences_tried_) return sequences_;
  sequences_tried_ = true;
  const char* file = sqlite3_db_filename(db_, "main");
  if (!file || !*file) return nullptr;
  // A connection that may not write the file draws no value apart either.
  const int mode = sqlite3_db_readonly(db_, "main") == 1 ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  if (sqlite3_open_v2(file, &sequences_, mode | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    sqlite3_close_v2(sequences_);
    sequences_ = nullptr;
    return nullptr;
  }
  sqlite3_busy_timeout(sequences_, 5000);
  return sequences_;
}

SequenceLedger* RoutineContext::Ledger(sqlite3* on) {
  if (ledger_) return ledger_.get();
  const char* file = sqlite3_db_filename(db_, "main");
  if (!file || !*file) return nullptr;
  const std::string path = std::string(file) + "-sequences";
  // Made as SQLite makes the files beside the database: with the database
  // file's mode, and its owner when made by the superuser, so that every
  // account that may write the database may write it.
  struct stat database;
  if (::stat(file, &database) != 0) throw LedgerError(path, errno);
  const mode_t mode = database.st_mode & 0777;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd >= 0) {
    (void)::fchmod(fd, mode);
    if (::geteuid() == 0) (void)::fchown(fd, database.st_uid, database.st_gid);
  } else if (errno == EEXIST) {
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  }
  if (fd < 0) throw LedgerError(path, errno);
  std::string identity;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(on, "SELECT ID FROM KELDO_FILE_IDENTITY", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0)) {
    identity = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  ledger_ = std::make_unique<SequenceLedger>(fd, path, identity);
  return ledger_.get();
}

// Called before the commit is written: the ledger keeps the values, whether
// the commit is written or not.
void RoutineContext::TransactionCommitted() { drawn_in_transaction_.clear(); }

void RoutineContext::NoteDrawnInTransaction(const std::string& key, double value) {
  double& drawn = drawn_in_transaction_[key];
  drawn = std::max(drawn, value);
}

// Called by SQLite once the rollback is done, when the connection holds the
// write lock no more; it may run no statement of its own connection. What
// cannot be written back (another program keeps the write lock beyond the
// wait) still stays used up on this connection, by the values it issued.
void RoutineContext::TransactionRolledBack() {
  if (drawn_in_transaction_.empty()) return;
  const std::map<std::string, double> drawn = std::exchange(drawn_in_transaction_, {});
  sqlite3* apart = SequenceConnection();
  if (!apart || sqlite3_exec(apart, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return;
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(apart, "UPDATE KELDO_SEQUENCES SET LAST_VALUE = MAX(LAST_VALUE, ?2) WHERE NAME = ?1",
                               -1, &stmt, nullptr) == SQLITE_OK;
  for (auto it = drawn.begin(); ok && it != drawn.end(); ++it) {
    sqlite3_bind_text(stmt, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(stmt, 2, it->second);
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_exec(apart, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
}

double RoutineContext::TextToNumber(std::string_view text) const {
  if (text_to_number_) return text_to_number_(text);
  // Without the driver's settings: Oracle's default, a decimal point.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  while (end && *end == ' ') ++end;
  if (copy.empty() || !end || *end != '\0' || !std::isfinite(value)) throw RoutineError("ORA-01722: invalid number");
  return value;
}

double RoutineContext::ServerNow() const {
  const double local = session_->fixed_clock ? *session_->fixed_clock : daynum::LocalNow();
  return local + session_->clock_offset_days;
}

sqlite3_stmt* RoutineContext::Acquire(const char* sql, bool& temporary) {
  temporary = false;
  auto found = cache_.find(sql);
  if (found != cache_.end() && !sqlite3_stmt_busy(found->second)) return found->second;
  sqlite3_stmt* stmt = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(stmt);
    FailWithCause(db_, rc, sql);
  }
  if (found != cache_.end()) {
    temporary = true;
    return stmt;
  }
  cache_.emplace(sql, stmt);
  return stmt;
}

void BindValue(sqlite3_stmt* stmt, int index, const DbValue& value) {
  if (std::holds_alternative<std::nullptr_t>(value)) {
    sqlite3_bind_null(stmt, index);
  } else if (const auto* i = std::get_if<int64_t>(&value)) {
    sqlite3_bind_int64(stmt, index, *i);
  } else if (const auto* d = std::get_if<double>(&value)) {
    sqlite3_bind_double(stmt, index, *d);
  } else if (const auto* s = std::get_if<std::string>(&value)) {
    // Oracle stores the empty text as null.
    if (s->empty())
      sqlite3_bind_null(stmt, index);
    else
      sqlite3_bind_text(stmt, index, s->data(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
  } else {
    const auto& b = std::get<std::vector<unsigned char>>(value);
    sqlite3_bind_blob(stmt, index, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
  }
}

void RegisterRoutines(sqlite3* db, RoutineContext* context) {
#ifdef KELDO_DB_WITH_DRIVER
  const int carried = OracleNumberFunctionFlags();
#else
  const int carried = 0;
#endif
  for (const auto& d : kDefinitions) {
    const int flags = SQLITE_UTF8 | carried | (d.once_per_run ? SQLITE_DETERMINISTIC : 0);
    const int rc = sqlite3_create_function_v2(db, d.sqlite_name, d.arguments, flags, context, d.body,
                                              nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) throw std::runtime_error(std::string("cannot register ") + d.sqlite_name + ": " + sqlite3_errmsg(db));
  }
}

void WatchTransactionEnds(sqlite3* db, RoutineContext* context) {
  if (!context) {
    sqlite3_commit_hook(db, nullptr, nullptr);
    sqlite3_rollback_hook(db, nullptr, nullptr);
    return;
  }
  sqlite3_commit_hook(
      db,
      [](void* watched) {
        static_cast<RoutineContext*>(watched)->TransactionCommitted();
        return 0;
      },
      context);
  sqlite3_rollback_hook(
      db, [](void* watched) { static_cast<RoutineContext*>(watched)->TransactionRolledBack(); }, context);
}

void UnregisterRoutines(sqlite3* db) {
  for (const auto& d : kDefinitions)
    sqlite3_create_function_v2(db, d.sqlite_name, d.arguments, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

const std::vector<RoutineInfo>& KeldoRoutines() {
  static const std::vector<RoutineInfo> routines = [] {
    std::vector<RoutineInfo> list;
    for (const auto& d : kDefinitions)
      if (*d.oracle_name) list.push_back({d.oracle_name, d.sqlite_name, d.arguments});
    return list;
  }();
  return routines;
}

}  // namespace keldo
