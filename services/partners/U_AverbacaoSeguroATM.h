// The cargo-insurance endorsement client (rpc): every operation takes the
// user, password and endorsement code first, all values as strings.
#pragma once

#include <string>

#include "platform/soap/InvokeRegistry.h"

namespace keldo::U_AverbacaoSeguroATM {

// The abstract interface that the registry binds calls to. Every method takes const string
// references and returns one string, with usuario, senha and codatm first. The slot numbers give
// each method's position, and kMethods in the .cpp lists the methods in that same order. A method
// added, removed or moved here needs the same change in that table and its parameter list.
// averbaCTe20 and averbaNFe20 take exactly the arguments of averbaCTe and averbaNFe and share
// their parameter tables.
class ATMWebSvrPortType : public IInvokable {
 public:
  // slot 0
  virtual std::string averbaCTe(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& xmlCTe) = 0;
  // slot 1
  virtual std::string averbaCTe20(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& xmlCTe) = 0;
  // slot 2
  virtual std::string averbaNFe(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& xmlNFe) = 0;
  // slot 3
  virtual std::string averbaNFe20(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& xmlNFe) = 0;
  // slot 4
  virtual std::string averbaATM(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& Serie, const std::string& Numero, const std::string& UFOrigem, const std::string& UFDestino, const std::string& Urbano, const std::string& TipoMercadoria, const std::string& ValorMercadoria, const std::string& Placa, const std::string& CodigoLiberacao, const std::string& CPFMotorista, const std::string& CNPJEmissor, const std::string& OCD, const std::string& IC, const std::string& RI, const std::string& TranspProprio, const std::string& DataEmissao, const std::string& TipoDocto, const std::string& TipoTransporte, const std::string& TipoMovimento, const std::string& TaxaRCFDC, const std::string& PercursoComplementar, const std::string& PercursoComplementarTransporte, const std::string& PercursoComplementarUFOrigem, const std::string& PercursoComplementarUFDestino, const std::string& RGMotorista, const std::string& Ramo, const std::string& Filial, const std::string& Rastreado, const std::string& Escolta, const std::string& Observacoes, const std::string& ValorContainner, const std::string& ValorAcessorios, const std::string& MeiosProprios, const std::string& DataEmbarque, const std::string& ValorFrete, const std::string& ValorDespesas, const std::string& ValorImpostos, const std::string& ValorLucrosEsperados, const std::string& ValorAvarias, const std::string& CodigoDaMercadoria, const std::string& HoraEmbarque, const std::string& CEPOrigem, const std::string& CEPDestino, const std::string& CNPJDDR, const std::string& MercadoriaNova, const std::string& TipoDeViagem) = 0;
  // slot 5
  virtual std::string listaErros(const std::string& usuario, const std::string& senha, const std::string& codatm) = 0;
  // slot 6
  virtual std::string AddBackMail(const std::string& usuario, const std::string& senha, const std::string& codatm, const std::string& aplicacao, const std::string& assunto, const std::string& remetentes, const std::string& destinatarios, const std::string& corpo, const std::string& chave, const std::string& chaveresp) = 0;
};
// Defined in the .cpp from the interface name, its identifier string and kMethods. RegisterBinding
// hands this descriptor to the registry, so its method table and this class's slots describe the
// same seven operations.
extern const InterfaceTypeInfo ATMWebSvrPortTypeInfo;

}  // namespace keldo::U_AverbacaoSeguroATM
