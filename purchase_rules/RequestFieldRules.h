// The field rules both request editors run, each where a value of the
// request is set (typed and left, a look-up, the showing, a re-read, the
// save): what a typed code names (a company's stockroom, a commitment, a
// cost object, an open work order), the description shown beside a code,
// whether a stockroom keeps the material, the cost object a ledger account
// gives, the figures read for a request, and the allowed accounts' lines.
// The editors differ in how they show a refusal (their own fields and
// labels), not in what they refuse.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Variant.h"

namespace keldo {

class TDataSet;
class TDBEdit;
class TQuery;
class TSpeedButton;
class TStringList;

// --- The allowed accounts ---------------------------------------------------

// A leaf ledger account numbered `number` (an expression of the statement)
// of `company` or of a company of which `company` is a branch.
std::string LeafAccountOfCompany(const std::string& number, const std::string& company);
// The group's own commitments (its bindings and the one on the group row)
// that are leaf accounts of `company`; `message` is appended to each select
// list (", '1' mensagem" or nothing).
std::vector<std::string> GroupAccountLines(const std::string& message, const std::string& company);
// The allowed commitments of a material: the company's active financial leaf
// accounts when the group has none of its own, and the group's own. The
// group's are looked up for `group_company`: the user editor's request
// company (":CODIGO_EMPRESA"), the direct dialog's company 1.
TStringList AllowedAccountLines(const std::string& tag, bool with_message, const std::string& group_company);

// --- What a code names ------------------------------------------------------

// The description shown beside the code field `field_name` (company,
// stockroom, employee, commitment, cost object, work order) for `code`: Null
// for none or a code that names nothing; nullopt for a field that is no
// described code.
std::optional<Variant> DescriptionOfCode(const std::string& field_name, const Variant& code);

struct TNamedCode {
  bool found = false;
  bool active = false;
  Variant description;
};
// A commitment (or ledger account) and a cost object as stored; Null finds
// nothing.
TNamedCode ReadCommitment(const Variant& code);
TNamedCode ReadCostObject(const Variant& code);
inline const char* CommitmentMissing(bool unified) {
  return unified ? "Conta contábil inexistente !" : "Empenho Inexistente !";
}
inline constexpr const char* kCommitmentInactive = "Empenho Desativado!!";
inline constexpr const char* kCostObjectMissing = "Objeto de Custo Inexistente !";
inline constexpr const char* kCostObjectInactive = "Objeto de Custo não esta Ativo!!";

// The connected user may ask to buy `material`: its group is active and
// the user's row of the group has "Solicitar Compra".
bool UserMayRequestMaterial(double material);
inline constexpr const char* kNoRequestPermission =
    "Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão "
    "\"Solicitar Compra\" no cadastro de grupos de Família!";

// The description of an open work order (neither closing date set); Null
// for none.
Variant OpenWorkOrderDescription(const Variant& code);
inline constexpr const char* kWorkOrderMissing = "Ordem de Serviço Inexistente ou Encerrada!";

// The name of the company's stockroom `almoxarifado`; nullopt when the
// company has no such stockroom (or, `holding_stock`, none that holds any
// stock).
std::optional<Variant> CompanyStockroomName(const Variant& empresa, const Variant& almoxarifado, bool holding_stock);
// The material has an active stock row in the stockroom: a request for it
// there is one the stockroom can receive, and one its figures and the
// pending question count.
bool StockroomKeepsMaterial(const Variant& almoxarifado, const Variant& material);
inline constexpr const char* kMaterialNotInStockroom =
    "Material não cadastrado para o almoxarifado informado ou não Existente !";

// --- The ledger account's cost object ---------------------------------------

// What a unified chart's account asks of the cost object, read into
// `account` (the editor's Q_ContaContabil) for the commitment and company:
// its one linked cost object fixed; one the user picks; or none.
enum class TAccountCostObject { Fixed, Chosen, None };
// The statement `account` is laid out with (:codigo_empenho,
// :codigo_empresa); `tag` is the program's mark in it.
TStringList AccountStateStatement(const std::string& tag);
// Reads it for the commitment and the company of `row`, and applies it to
// the row (put into edit mode first) and its cost object's field: fixed or
// none, the field read-only and its search off (the fixed one written, none
// cleared); chosen, both open while `editable`.
TAccountCostObject FollowAccountCostObject(TQuery& account, double empenho, TDataSet& row, TDBEdit& field,
                                           TSpeedButton& search, bool editable);
// The account read into `account` links more than one cost object: the
// cost-object search lists only those.
bool AccountListsItsCostObjects(TQuery& account);
// Whether the account read allows `cost_object`: one that links cost
// objects allows only those, and only active ones; one that links none, or
// no account read, any.
bool AccountAllowsCostObject(TQuery& account, const Variant& cost_object);
inline constexpr const char* kCostObjectNotOfAccount =
    "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ";
// The account read takes no cost object: a request's is cleared.
bool AccountTakesNoCostObject(TQuery& account);
// `empenho` is an active financial commitment that is a leaf ledger
// account of `empresa` or of a company of which `empresa` is a branch.
bool FinancialLeafAccount(const Variant& empresa, const Variant& empenho);

// --- The figures ------------------------------------------------------------

// Stock now, minimum, maximum, consumption this month, last month and the
// quarter's average, pending requests (this one left out) and orders, and
// the last purchase price, of the material in the stockroom (0: the stock
// row's, else the material's) for the company on the request's day.
struct TRequestFigures {
  std::array<double, 9> values{};
  double estoque_atual() const { return values[0]; }
  double estoque_minimo() const { return values[1]; }
};
TRequestFigures ReadRequestFigures(double material, double almoxarifado, double empresa, TDateTime day, double ano,
                                   double numero);
// The purchase suggestion for the figures of `material`: once the stock
// available over the material's lead time (stock now and pending orders,
// less the average consumption `media_consumo` over the lead time) falls
// below the minimum, what brings it up to the maximum; else 0. The window's
// material list computes it so for the stockroom it lists.
double PurchaseSuggestion(const TRequestFigures& figures, double material, double media_consumo);

// What a request of the direct window shows in its list and prints in its
// summary: the stock now and the minimum of the request's own stockroom
// (ReadRequestFigures), and the purchase suggestion from them with the
// material's three-month average `media_consumo` (the list's, which counts
// every stockroom).
struct TRequestStockFigures {
  double estoque_atual = 0;
  double estoque_minimo = 0;
  double sugestao_compra = 0;
};
TRequestStockFigures ReadRequestStockFigures(double material, double almoxarifado, double empresa, TDateTime day,
                                             double ano, double numero, double media_consumo);

}  // namespace keldo
