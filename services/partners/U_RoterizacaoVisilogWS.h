// The routing client: three document/literal operations on strings.
#pragma once

#include <string>

#include "platform/soap/InvokeRegistry.h"

namespace keldo::U_RoterizacaoVisilogWS {

// Each method's slot matches its entry in kMethods in the .cpp: getRotas 0, deletePedidosLote 1,
// getRotasPer 2. Arguments and results are all strings, so dates and the status go over as text.
class VisiLog_Rotas_PRO_WSSoap : public IInvokable {
 public:
  // slot 0
  virtual std::string getRotas(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                               const std::string& codRota, const std::string& date) = 0;
  // slot 1
  virtual std::string deletePedidosLote(const std::string& SeacAut, const std::string& Lote,
                                        const std::string& Justificativa) = 0;
  // slot 2
  virtual std::string getRotasPer(const std::string& SeacAut, const std::string& Lote, const std::string& status,
                                  const std::string& codRota, const std::string& dateI, const std::string& dateF) = 0;
};
// Holds the interface name, its identifier and the three-entry method table used at registration.
extern const InterfaceTypeInfo VisiLog_Rotas_PRO_WSSoapInfo;

}  // namespace keldo::U_RoterizacaoVisilogWS
