// The start-up and finalization of the freight-load client unit, for the
// library's unit list; WSCargas.h brings the interface and the contracts.
#pragma once

#include "platform/soap/TypeInfo.h"
#include "platform/soap/TypeRegistry.h"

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
// seven steps of WSCargasTypeStep in their order.
void RegisterWSCargasTypes();

// Registers one contract of this client the way this client does (type
// class, item names, element alias), into any registry; nothing when
// `type_class` is not one of this client's type classes. The fiscal-document
// clients do not use it: their own rows carry the types they share.
void RegisterSharedContract(const TypeInfo& type_class, TRemotableTypeRegistry& registry = RemTypeRegistry());
// Likewise for an array type or an enumeration of this client.
void RegisterSharedType(const TypeInfo& array_or_enumeration, TRemotableTypeRegistry& registry = RemTypeRegistry());

}  // namespace keldo::WSCargas
