// The freight-load service client: the interface ICargas, the data contracts
// of the service's domain model and their registration with the SOAP
// runtime. The unit's start-up, RegisterWSCargas, runs once per load of the
// library (an initialization counter guards it); its finalization only gives
// the counter back. Nothing is ever unregistered: the registries' entries
// belong to the runtime.
//
// The contracts live in keldo::WSCargas, one header per CLR namespace group;
// this header brings them all.
#pragma once

#include "services/freight_loads/WSCargas_Dominio.h"
#include "services/freight_loads/WSCargas_Embarcador.h"
#include "services/freight_loads/WSCargas_EmbarcadorCTe.h"
#include "services/freight_loads/WSCargas_EmbarcadorCarga.h"
#include "services/freight_loads/WSCargas_Interface.h"
#include "services/freight_loads/WSCargas_Registration.h"
#include "services/freight_loads/WSCargas_Retorno.h"
#include "services/freight_loads/WSCargas_WebService.h"
#include "services/freight_loads/WSCargas_WebServiceCarga.h"

namespace keldo::WSCargas {

// The unit's start-up: registers ICargas (binding, 101 method informations,
// their parameter informations) and then the types (RegisterWSCargasTypes).
// A later call in the same load does nothing.
void RegisterWSCargas();
// The unit's finalization: increments the counter, unregisters nothing.
void FinalizeWSCargas();
// The counter: 0 when the library is loaded.
int WSCargasInitCounter();

// The type registrations, run by RegisterWSCargas as its last step: the
// seven routines in their order.
void RegisterWSCargasTypes();
void RegisterWSCargasTypes1();
void RegisterWSCargasTypes2();
void RegisterWSCargasTypes3();
void RegisterWSCargasTypes4();
void RegisterWSCargasTypes5();
void RegisterWSCargasTypes6();
void RegisterWSCargasTypes7();

// Registers one contract of this client the way this client does (type
// class, item names, element alias), for a client that shares it; nothing
// when `type_class` is not one of this client's type classes.
void RegisterSharedContract(const TypeInfo& type_class);
// Likewise for an array type or an enumeration of this client.
void RegisterSharedType(const TypeInfo& array_or_enumeration);

}  // namespace keldo::WSCargas
