// The allowed-accounts check of a request's editor and why the commitment
// (or ledger account) typed into it is refused, the cost object that comes
// with the commitment, and the work-order fields that follow the request's
// type; shared by the user's and the direct request editors.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace keldo {

class TDataSet;
class TDBEdit;
class TDBRadioGroup;
class TField;
class TLabel;
class TQuery;
class TSpeedButton;
class TStringList;
class Variant;

// The allowed-accounts query's statement: the editor's own account lines
// inside "SELECT * FROM (...)", then an empty last line where
// OpenAllowedAccounts puts the typed-account filter.
TStringList AllowedAccountsStatement(const TStringList& parts);
// Reopens `allowed` (laid out by AllowedAccountsStatement) for the company,
// group and family; with `filtered` only the typed account.
void OpenAllowedAccounts(TQuery& allowed, const Variant& empresa, const Variant& grupo, const Variant& familia,
                         const Variant& empenho, bool filtered);

// Where a typed commitment stands among a material's allowed accounts.
enum class TAccountFit { Allowed, NoAccount, NotOfCompany, NotOfGroup };
// `allowed` is the allowed-accounts query reopened without the typed
// commitment, with its column "mensagem": empty when the account does not
// exist, "1" in its rows when the account is the company's but not one the
// material's group allows.
TAccountFit AccountFitOf(TDataSet& allowed);
// The refusal's words for an account that does not fit (none for one that
// does), naming the material and its group.
std::string AccountRefusalWords(TAccountFit fit, const std::string& material, const std::string& group);
std::string AccountRefusalMessage(TDataSet& allowed, const std::string& material, const std::string& group);

// The group's own commitment bindings (KELDO_MAT.GRUPO_OBJETO_EMPENHO) of
// :familia and :grupo: how many (CONTADOR, the editor's Q_Checagem), and
// the one of :empenho with its cost object (the editor's Q_Checagem3).
// `tag` is the program's mark in the statement.
TStringList GroupBindingCountStatement(const std::string& tag);
TStringList GroupBindingStatement(const std::string& tag);
// The group's default account goes on a request of the family and group
// when the group binds no commitment of its own, or on a stock request.
// `count` is laid out by GroupBindingCountStatement.
bool GroupDefaultAccountApplies(TQuery& count, const Variant& familia, const Variant& grupo, bool stock_request);

// The cost object that `binding` (the editor's Q_Checagem3) gives for the
// family and group of `material` and the commitment `empenho`; Null when it
// gives none.
Variant CommitmentCostObject(TQuery& binding, TDataSet& material, int64_t empenho);

// A request of type 0 (stock) takes no work order: its fields are disabled
// and, on a row being changed (`changed_work_order` answers its field, or
// nullptr when the row is not being changed), the order is cleared. Type 1
// enables them.
void ApplyWorkOrderByType(const TDBRadioGroup& type, TDBEdit& work_order, TSpeedButton& lookup, TLabel& shown,
                          const std::function<TField*()>& changed_work_order);

}  // namespace keldo
