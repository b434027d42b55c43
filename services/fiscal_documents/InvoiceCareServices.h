// The invoice-lookup service client: the interface InvoiceCareServicesSoap
// and its two result types. Its start-up, RegisterInvoiceCareServices1, runs
// once per load of the library, after the cargo-manifest client's, and
// registers the interface (no method or parameter information) and the two
// result types in the default service namespace; its finalization only gives
// the counter back.
#pragma once

#include <string>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeInfo.h"

namespace keldo::InvoiceCareServices {

// A string with a type identity of its own, so that the type registry can
// give it its own XML name.
class ObterDadosNFeResult {
 public:
  ObterDadosNFeResult() = default;
  explicit ObterDadosNFeResult(std::string text) : value(std::move(text)) {}
  std::string value;
};

class ObterListagemNFeResult {
 public:
  ObterListagemNFeResult() = default;
  explicit ObterListagemNFeResult(std::string text) : value(std::move(text)) {}
  std::string value;
};

class InvoiceCareServicesSoap : public ::keldo::IInvokable {
 public:
  virtual ObterDadosNFeResult ObterDadosNFe(const std::string& userName, const std::string& Password,
                                            const std::string& chaveNFe) = 0;
  virtual ObterListagemNFeResult ObterListagemNFe(const std::string& userName, const std::string& Password,
                                                  int tipoNfe, const std::string& PeriodoMesAno) = 0;
};

extern const ::keldo::InterfaceTypeInfo InvoiceCareServicesSoapInfo;

namespace info {
extern const ::keldo::TypeInfo ObterDadosNFeResult;
extern const ::keldo::TypeInfo ObterListagemNFeResult;
}  // namespace info

void RegisterInvoiceCareServices1();
void FinalizeInvoiceCareServices1();
int InvoiceCareServices1InitCounter();

}  // namespace keldo::InvoiceCareServices
