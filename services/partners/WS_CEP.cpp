/*
 * Declares the postal-code lookup interface and its result type to the SOAP runtime. CepStruct's
 * six string properties form info::CepStruct, and CepStructArray wraps it as the return type of
 * both lookups. The method table starts with the shared app-server methods and forms ISDMCepInfo.
 * RegisterWS_CEPInto binds that interface with a SOAPAction of the service namespace plus '#' and
 * the operation name, then maps both types into the type namespace.
 */
#include "services/partners/WS_CEP.h"

#include <iterator>

#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::WS_CEP {

namespace {
// Types are registered under this namespace, which differs from the service's own.
constexpr const char* kTypeNamespace = "urn:ActionWebService";
constexpr const char* kServiceNamespace = "urn:U_SDM-ISDMCep";

// Factory stored in info::CepStruct so the runtime can create instances; FreeObject is the
// matching delete.
TRemotable* NewCepStruct() { return new CepStruct; }
const PropertyInfo kCepStructProperties[] = {
    {"cod_munic", &builtin::kString, 0}, {"cep", &builtin::kString, 0},        {"endereco", &builtin::kString, 0},
    {"uf", &builtin::kString, 0},        {"nome_munic", &builtin::kString, 0}, {"bairro", &builtin::kString, 0},
};

const ParamTypeInfo kConsultaCepParams[] = {
    {"pHashAut", &builtin::kString}, {"cep", &builtin::kString}, {"pInfo", &builtin::kString}};
const ParamTypeInfo kConsultaEnderecoParams[] = {
    {"pHashAut", &builtin::kString}, {"endereco", &builtin::kString}, {"bairro", &builtin::kString},
    {"nome_munic", &builtin::kString}, {"uf", &builtin::kString},     {"limit", &builtin::kInt},
    {"pInfo", &builtin::kString}};
const MethodTypeInfo kMethods[] = {
    KELDO_APP_SERVER_METHODS,
    {"ConsultaCep", kConsultaCepParams, std::size(kConsultaCepParams), &info::CepStructArray},
    {"ConsultaEndereco", kConsultaEnderecoParams, std::size(kConsultaEnderecoParams), &info::CepStructArray},
};

StartUpCounter counter;
}  // namespace

namespace info {
const TypeInfo CepStruct{"CepStruct", TypeKind::Class, &kRemotableTypeInfo, &NewCepStruct,
                         kCepStructProperties, std::size(kCepStructProperties)};
// Array descriptor whose element type is CepStruct; it has no factory or properties of its own.
const TypeInfo CepStructArray{"CepStructArray", TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &CepStruct};
}  // namespace info

const InterfaceTypeInfo ISDMCepInfo{"ISDMCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}", kMethods, std::size(kMethods)};

void FreeObject(CepStruct* object) { delete object; }

// Every declared property index counts as stored; any index past the six properties does not.
bool CepStruct::IsStored(std::size_t property_index) const { return property_index < std::size(kCepStructProperties); }

void RegisterWS_CEPInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  RegisterBinding(ISDMCepInfo, {kServiceNamespace, "utf-8", "urn:U_SDM-ISDMCep#%operationName%", false}, interfaces);
  types.RegisterXSClass(info::CepStruct, kTypeNamespace, "CepStruct");
  types.RegisterXSInfo(info::CepStructArray, kTypeNamespace, "CepStructArray");
}

void RegisterWS_CEP() {
  if (counter.Enter()) RegisterWS_CEPInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeWS_CEP() { counter.Leave(); }
int WS_CEPInitCounter() { return counter.Value(); }

}  // namespace keldo::WS_CEP
