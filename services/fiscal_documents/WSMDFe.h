// The cargo-manifest service client: the interface IMDFe, the client's own
// data contracts and the registration of the interface and, in the same
// routine, of every XML type its operations reach. RegisterWSMDFe runs once
// per load of the library, after the transport-document client's; its
// finalization only gives the counter back.
//
// This header is the unit's start-up only; WSMDFe_Contracts.h brings the
// contracts and WSMDFe_Interface.h the interface.
#pragma once

#include <span>

#include "services/fiscal_documents/FiscalRegistration.h"

namespace keldo::WSMDFe {

// Registers IMDFe (binding, 11 method informations, 28 parameter
// informations) and then its 164 type registrations in one sequence. A
// later call in the same load does nothing.
void RegisterWSMDFe();
void FinalizeWSMDFe();
int WSMDFeInitCounter();

std::span<const fiscal::TypeRegistration> WSMDFeTypeSequence();
std::span<const fiscal::TypeRegistration> WSMDFeTypeStep(int step);
std::span<const fiscal::ParamRegistration> IMDFeParamRegistrations();

}  // namespace keldo::WSMDFe
