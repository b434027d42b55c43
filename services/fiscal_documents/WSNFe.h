// The invoice service client: the interface INFe, the client's own data
// contracts and the registration of the interface and of every XML type its
// operations reach. The unit's start-up, RegisterWSNFe, runs once per load
// of the library (an initialization counter guards it) after the
// freight-load client's; its finalization only gives the counter back.
// Nothing is unregistered: the registries' entries belong to the runtime.
//
// This header is the unit's start-up only; WSNFe_Contracts.h brings the
// contracts and WSNFe_Interface.h the interface.
#pragma once

#include <span>

#include "services/fiscal_documents/FiscalRegistration.h"

namespace keldo::WSNFe {

// Registers INFe (binding, 34 method informations, 82 parameter
// informations) and then the types (RegisterWSNFeTypes). A later call in
// the same load does nothing.
void RegisterWSNFe();
void FinalizeWSNFe();
int WSNFeInitCounter();

// The type registration, run by RegisterWSNFe as its last step: the
// three steps of WSNFeTypeStep in their order.
void RegisterWSNFeTypes();

std::span<const fiscal::TypeRegistration> WSNFeTypeSequence();
inline constexpr int kWSNFeTypeSteps = 3;
// One of the steps, 1 to kWSNFeTypeSteps.
std::span<const fiscal::TypeRegistration> WSNFeTypeStep(int step);
std::span<const fiscal::ParamRegistration> INFeParamRegistrations();

}  // namespace keldo::WSNFe
