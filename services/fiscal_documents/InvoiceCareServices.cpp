/*
 * Holds the type information of the invoice-lookup interface and its start-up. The interface has
 * two methods, each with a parameter table and a scalar result type. A start-up counter lets the
 * registration run only on the first entry. Finalization and the counter query only touch that
 * counter.
 */
#include "services/fiscal_documents/InvoiceCareServices.h"

#include <iterator>

#include "platform/soap/Namespaces.h"
#include "platform/soap/RegistrationRows.h"
#include "platform/soap/StartUpCounter.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo::InvoiceCareServices {

namespace info {
const ::keldo::TypeInfo ObterDadosNFeResult{"ObterDadosNFeResult", ::keldo::TypeKind::Scalar};
const ::keldo::TypeInfo ObterListagemNFeResult{"ObterListagemNFeResult", ::keldo::TypeKind::Scalar};
}  // namespace info

namespace {

// Shared by the register, finalize and counter-query functions below.
StartUpCounter init_counter;

const ::keldo::ParamTypeInfo kObterDadosNFeParams[] = {
    {"userName", &::keldo::builtin::kString},
    {"Password", &::keldo::builtin::kString},
    {"chaveNFe", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kObterListagemNFeParams[] = {
    {"userName", &::keldo::builtin::kString},
    {"Password", &::keldo::builtin::kString},
    {"tipoNfe", &::keldo::builtin::kInt},
    {"PeriodoMesAno", &::keldo::builtin::kString},
};
const ::keldo::MethodTypeInfo kMethods[] = {
    {"ObterDadosNFe", kObterDadosNFeParams, std::size(kObterDadosNFeParams), &info::ObterDadosNFeResult},
    {"ObterListagemNFe", kObterListagemNFeParams, std::size(kObterListagemNFeParams), &info::ObterListagemNFeResult},
};

}  // namespace

// Two entries in kMethods. The count comes from std::size, so adding a method to the table keeps
// the count in step.
const ::keldo::InterfaceTypeInfo InvoiceCareServicesSoapInfo{
    "InvoiceCareServicesSoap", "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", kMethods, std::size(kMethods)};

void RegisterInvoiceCareServices1() {
  // Enter returning false means the registration already ran in this load, so later calls leave
  // both registries as they are.
  if (!init_counter.Enter()) return;
  TInvokableClassRegistry& registry = InvRegistry();
  const std::string service_ns = ServiceNamespaceSettings().service;
  // No interface name between the namespace and the operation.
  RegisterBinding(InvoiceCareServicesSoapInfo, {service_ns, "utf-8", service_ns + "%operationName%", true}, registry);
  // Each result type is registered under its own name in the service namespace, with an empty
  // external name. The binding call above passes no parameter information.
  RemTypeRegistry().RegisterXSInfo(info::ObterDadosNFeResult, service_ns, "ObterDadosNFeResult", "");
  RemTypeRegistry().RegisterXSInfo(info::ObterListagemNFeResult, service_ns, "ObterListagemNFeResult", "");
}

void FinalizeInvoiceCareServices1() { init_counter.Leave(); }

int InvoiceCareServices1InitCounter() { return init_counter.Value(); }

}  // namespace keldo::InvoiceCareServices
