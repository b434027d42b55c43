// The client of the lookup of invoices addressed to the company (rpc). Its
// contract has no flags; dates travel as strings.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/partners/AppServerOperations.h"

namespace keldo::WS_MDE {

class NFeStruct;
using NFeStructArray = std::vector<NFeStruct*>;

namespace info {
extern const TypeInfo NFeStruct;
extern const TypeInfo NFeStructArray;
}  // namespace info

void FreeObject(NFeStruct* object);

class NFeStruct : public TRemotable {
 public:
  static const TypeInfo& ClassInfo() { return info::NFeStruct; }
  const TypeInfo& ClassType() const override { return info::NFeStruct; }
  bool IsStored(std::size_t property_index) const override;

  std::string chave;
  std::string situacao;
  std::string serie;
  std::string dtautorizacao;
  std::string dtemissao;
  std::string dtcancelamento;
  std::string docdestinatario;
  std::string nomedestinatario;
  std::string cnpj;
  int nnf = 0;
  int codnf = 0;
  std::string xmldestinatario;
  int eventos = 0;
  std::string email;
};

class ISDM : public partners::IAppServer {
 public:
  // slot 7: one 8-bit value, as the service declares it.
  virtual std::uint8_t XmlArmazenado(const std::string& grupo, const std::string& chave) = 0;
  // slot 8
  virtual NFeStructArray ConsultaNotasDestinadas(const std::string& grupo, const std::string& cnpj,
                                                 const std::string& datainicial, const std::string& datafinal,
                                                 int limit, const std::string& customwhere) = 0;
};
extern const InterfaceTypeInfo ISDMInfo;

}  // namespace keldo::WS_MDE
