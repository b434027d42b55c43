// The transport-document service client: the interface ICTe, the client's
// own data contracts (documents, correction letters, insurance, invoices and
// bills) and the registration of the interface and of every XML type its
// operations reach. RegisterWSCTe runs once per load of the library, after
// the invoice client's; its finalization only gives the counter back.
//
// This header is the unit's start-up only; WSCTe_Contracts.h brings the
// contracts and WSCTe_Interface.h the interface.
#pragma once

#include <span>

#include "services/fiscal_documents/FiscalRegistration.h"

namespace keldo::WSCTe {

// Registers ICTe (binding, 42 method informations, 110 parameter
// informations) and then the types (RegisterWSCTeTypes). A later call in
// the same load does nothing.
void RegisterWSCTe();
void FinalizeWSCTe();
int WSCTeInitCounter();

// The type registration, run by RegisterWSCTe as its last step: the
// four steps of WSCTeTypeStep in their order.
void RegisterWSCTeTypes();

std::span<const fiscal::TypeRegistration> WSCTeTypeSequence();
inline constexpr int kWSCTeTypeSteps = 4;
// One of the steps, 1 to kWSCTeTypeSteps.
std::span<const fiscal::TypeRegistration> WSCTeTypeStep(int step);
std::span<const fiscal::ParamRegistration> ICTeParamRegistrations();

}  // namespace keldo::WSCTe
