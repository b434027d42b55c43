// The postal-code lookup client (rpc). Its contract has no flags: every
// element is written, empty or not.
#pragma once

#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/partners/AppServerOperations.h"

namespace keldo::WS_CEP {

// The list alias holds raw pointers, so each item has to be released on its own; the forward
// declaration lets the type records and FreeObject name the struct before its body.
class CepStruct;
using CepStructArray = std::vector<CepStruct*>;

namespace info {
extern const TypeInfo CepStruct;
extern const TypeInfo CepStructArray;
}  // namespace info

void FreeObject(CepStruct* object);

class CepStruct : public TRemotable {
 public:
  static const TypeInfo& ClassInfo() { return info::CepStruct; }
  const TypeInfo& ClassType() const override { return info::CepStruct; }
  // The tests expect all six elements stored on a new struct, since this contract marks none as
  // optional.
  bool IsStored(std::size_t property_index) const override;

  std::string cod_munic;
  std::string cep;
  std::string endereco;
  std::string uf;
  std::string nome_munic;
  std::string bairro;
};

// Its own operations take slots 7 and 8, after the inherited IAppServer slots; the tests expect
// nine slots in all.
class ISDMCep : public partners::IAppServer {
 public:
  // slot 7
  virtual CepStructArray ConsultaCep(const std::string& pHashAut, const std::string& cep,
                                     const std::string& pInfo) = 0;
  // slot 8
  virtual CepStructArray ConsultaEndereco(const std::string& pHashAut, const std::string& endereco,
                                          const std::string& bairro, const std::string& nome_munic,
                                          const std::string& uf, int limit, const std::string& pInfo) = 0;
};
extern const InterfaceTypeInfo ISDMCepInfo;

}  // namespace keldo::WS_CEP
