/*
 * Builds the runtime type records of the invoice-lookup client and registers them: the invoice
 * struct with its fourteen properties, its array type, and the interface's method table. The table
 * starts with the shared app-server methods and adds XmlArmazenado and ConsultaNotasDestinadas.
 * RegisterWS_MDE registers the binding and both types into the global registries only when the
 * start-up counter's Enter allows it, and FinalizeWS_MDE pairs with it through Leave.
 * RegisterWS_MDEInto takes any registry pair, which is how the tests check it in isolation.
 */
#include "services/partners/WS_MDE.h"

#include <iterator>

#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::WS_MDE {

namespace {
constexpr const char* kNamespace = "urn:U_SDM";

TRemotable* NewNFeStruct() { return new NFeStruct; }
// Every option is 0, so none is optional, nillable or unqualified. The order matters, because
// IsStored and the type record both address properties by position.
const PropertyInfo kNFeStructProperties[] = {
    {"chave", &builtin::kString, 0},           {"situacao", &builtin::kString, 0},
    {"serie", &builtin::kString, 0},           {"dtautorizacao", &builtin::kString, 0},
    {"dtemissao", &builtin::kString, 0},       {"dtcancelamento", &builtin::kString, 0},
    {"docdestinatario", &builtin::kString, 0}, {"nomedestinatario", &builtin::kString, 0},
    {"cnpj", &builtin::kString, 0},            {"nnf", &builtin::kInt, 0},
    {"codnf", &builtin::kInt, 0},              {"xmldestinatario", &builtin::kString, 0},
    {"eventos", &builtin::kInt, 0},            {"email", &builtin::kString, 0},
};

const ParamTypeInfo kXmlArmazenadoParams[] = {{"grupo", &builtin::kString}, {"chave", &builtin::kString}};
const ParamTypeInfo kConsultaNotasDestinadasParams[] = {
    {"grupo", &builtin::kString},     {"cnpj", &builtin::kString}, {"datainicial", &builtin::kString},
    {"datafinal", &builtin::kString}, {"limit", &builtin::kInt},   {"customwhere", &builtin::kString}};
// The shared rows come first, so the two operations of this unit land in slots 7 and 8; the tests
// expect nine slots.
const MethodTypeInfo kMethods[] = {
    KELDO_APP_SERVER_METHODS,
    {"XmlArmazenado", kXmlArmazenadoParams, std::size(kXmlArmazenadoParams), &builtin::kByte},
    {"ConsultaNotasDestinadas", kConsultaNotasDestinadasParams, std::size(kConsultaNotasDestinadasParams),
     &info::NFeStructArray},
};

StartUpCounter counter;
}  // namespace

namespace info {
const TypeInfo NFeStruct{"NFeStruct", TypeKind::Class, &kRemotableTypeInfo, &NewNFeStruct,
                         kNFeStructProperties, std::size(kNFeStructProperties)};
// An array type whose item type is NFeStruct; the array itself has no factory and no properties.
const TypeInfo NFeStructArray{"NFeStructArray", TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &NFeStruct};
}  // namespace info

const InterfaceTypeInfo ISDMInfo{"ISDM", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", kMethods, std::size(kMethods)};

void FreeObject(NFeStruct* object) { delete object; }

// Any index inside the table counts as written: index 13 gives true, 14 gives false.
bool NFeStruct::IsStored(std::size_t property_index) const { return property_index < std::size(kNFeStructProperties); }

void RegisterWS_MDEInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  RegisterBinding(ISDMInfo, {"urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false}, interfaces);
  types.RegisterXSClass(info::NFeStruct, kNamespace, "NFeStruct");
  types.RegisterXSInfo(info::NFeStructArray, kNamespace, "NFeStructArray");
}

void RegisterWS_MDE() {
  // A second start in the same load does not register anything again, as the start-up test checks.
  if (counter.Enter()) RegisterWS_MDEInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeWS_MDE() { counter.Leave(); }
int WS_MDEInitCounter() { return counter.Value(); }

}  // namespace keldo::WS_MDE
