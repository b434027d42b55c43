// The meat-traceability client: one document/literal operation that takes
// an XML text and answers with one.
#pragma once

#include <string>

#include "platform/soap/InvokeRegistry.h"

namespace keldo::WSIntegracaoSafeTrace {

class LeitorCarnesWS : public IInvokable {
 public:
  // slot 0; the company code and password are settings of the caller.
  virtual std::string xml(const std::string& xml, const std::string& codigoEmpresa, const std::string& senha) = 0;
};
extern const InterfaceTypeInfo LeitorCarnesWSInfo;

}  // namespace keldo::WSIntegracaoSafeTrace
