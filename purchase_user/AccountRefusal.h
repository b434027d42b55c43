// Why the commitment (or ledger account) typed into a request's editor is
// refused; shared by the user's and the direct request editors.
#pragma once

#include <string>

namespace keldo {

class TDataSet;

// `allowed` is the allowed-accounts query reopened without the typed
// commitment, with its column "mensagem": empty when the account does not
// exist, "1" in its rows when the account is the company's but not one the
// material's group allows.
std::string AccountRefusalMessage(TDataSet& allowed, const std::string& material, const std::string& group);

}  // namespace keldo
