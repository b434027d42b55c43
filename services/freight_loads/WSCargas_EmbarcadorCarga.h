// Data contracts of Embarcador.Carga, Carga.MontagemCarga and Embarcador.Pedido.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// AgrupamentoCarga of Dominio.ObjetosDeValor.Embarcador.Carga.
class AgrupamentoCarga2 : public ::keldo::TRemotable {
 public:
  // Default construction leaves both flags false and the array empty, so a fresh object reports
  // neither element as specified and ProtocoloCargaAgrupadora() reads 0 until a setter runs.
  AgrupamentoCarga2() = default;
  // ClassInfo is static and not virtual, so it answers for the class it is named through.
  // AgrupamentoCarga2::ClassInfo() gives info::AgrupamentoCarga2 even when the object at hand is
  // an AgrupamentoCarga; ask ClassType for the runtime type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::AgrupamentoCarga2; }
  // ClassType is the virtual counterpart of ClassInfo. Through a TRemotable or AgrupamentoCarga2
  // reference it yields info::AgrupamentoCarga2 only when the object really is this class, because
  // the alias below overrides it.
  const ::keldo::TypeInfo& ClassType() const override { return info::AgrupamentoCarga2; }
  // Declared here and defined out of line. The alias inherits it unchanged because it adds no
  // properties, so both classes give the same answer for the same index.
  bool IsStored(std::size_t property_index) const override;

  // The getter reads the stored int whether or not it was ever set, so check
  // ProtocoloCargaAgrupadora_Specified() to tell a real 0 from the default 0.
  int ProtocoloCargaAgrupadora() const { return FProtocoloCargaAgrupadora; }
  // The flag goes true even when the value equals the default. SetProtocoloCargaAgrupadora(0)
  // leaves the getter returning 0 as before, yet ProtocoloCargaAgrupadora_Specified() now returns
  // true; only the flag separates an explicit 0 from an untouched field.
  void SetProtocoloCargaAgrupadora(int value) { FProtocoloCargaAgrupadora = value; FProtocoloCargaAgrupadora_Specified = true; }
  bool ProtocoloCargaAgrupadora_Specified() const { return FProtocoloCargaAgrupadora_Specified; }
  // Returns a reference to the member itself, so it reflects a later SetProtocoloCargasAgrupadas
  // and must not be kept past the object's lifetime.
  const ::keldo::WSCargas::ArrayOfint& ProtocoloCargasAgrupadas() const { return FProtocoloCargasAgrupadas; }
  // The parameter is taken by value and moved into the member. The flag becomes true whatever the
  // array holds, including when it holds no items. No destructor is declared for this class, since
  // its only array holds plain ints.
  void SetProtocoloCargasAgrupadas(::keldo::WSCargas::ArrayOfint value) { FProtocoloCargasAgrupadas = std::move(value); FProtocoloCargasAgrupadas_Specified = true; }
  bool ProtocoloCargasAgrupadas_Specified() const { return FProtocoloCargasAgrupadas_Specified; }

 private:
  // Each value field is followed by its own flag; the flag, not the value, records whether the
  // matching setter has run.
  int FProtocoloCargaAgrupadora = 0;
  bool FProtocoloCargaAgrupadora_Specified = false;
  ::keldo::WSCargas::ArrayOfint FProtocoloCargasAgrupadas;
  bool FProtocoloCargasAgrupadas_Specified = false;
};

// Element alias of AgrupamentoCarga2. It changes only the two type-info accessors, so it can be
// passed wherever the base is expected, while ClassType reports info::AgrupamentoCarga.
class AgrupamentoCarga : public AgrupamentoCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::AgrupamentoCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::AgrupamentoCarga; }
};

// Anexo of Dominio.ObjetosDeValor.Embarcador.Carga.
class Anexo2 : public ::keldo::TRemotable {
 public:
  // All three strings start empty and all three flags start false. With no pointer or object-array
  // members, this class declares no destructor of its own.
  Anexo2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Anexo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Anexo2; }
  bool IsStored(std::size_t property_index) const override;

  // The returned reference points at the member, so it shows the text of any later SetArquivo and
  // dangles once the object is destroyed; copy the string if it must outlive either.
  const std::string& Arquivo() const { return FArquivo; }
  // The text is copied into the member and the flag is set in the same statement, so no state
  // exists where Arquivo holds new text while Arquivo_Specified() still reads false.
  void SetArquivo(const std::string& value) { FArquivo = value; FArquivo_Specified = true; }
  bool Arquivo_Specified() const { return FArquivo_Specified; }
  const std::string& Extensao() const { return FExtensao; }
  // Extensao and Nome are stored apart from Arquivo and nothing in this class derives one from
  // another. A caller that replaces Arquivo must update the other two itself if they should match.
  void SetExtensao(const std::string& value) { FExtensao = value; FExtensao_Specified = true; }
  bool Extensao_Specified() const { return FExtensao_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  // The three string fields follow the wire order of the properties, each directly followed by its
  // flag.
  std::string FArquivo;
  bool FArquivo_Specified = false;
  std::string FExtensao;
  bool FExtensao_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// Element alias of Anexo2 with no members of its own. Only ClassInfo and ClassType differ, both
// returning info::Anexo.
class Anexo : public Anexo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Anexo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Anexo; }
};

// Averbacao of Dominio.ObjetosDeValor.Embarcador.Carga.
class Averbacao2 : public ::keldo::TRemotable {
 public:
  // Five strings, all starting empty with their flags false. Like the other string-only types
  // here, it needs no destructor.
  Averbacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Averbacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Averbacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJResponsavel() const { return FCNPJResponsavel; }
  // Both CNPJ fields are plain strings, and the setters store them exactly as given with no format
  // or digit check. Formatting characters stay in the value, so "12.345.678/0001-90" and
  // "12345678000190" are kept as two different values.
  void SetCNPJResponsavel(const std::string& value) { FCNPJResponsavel = value; FCNPJResponsavel_Specified = true; }
  bool CNPJResponsavel_Specified() const { return FCNPJResponsavel_Specified; }
  const std::string& CNPJSeguradora() const { return FCNPJSeguradora; }
  // CNPJSeguradora and NomeSeguradora are independent fields; setting one does not fill in or
  // check the other.
  void SetCNPJSeguradora(const std::string& value) { FCNPJSeguradora = value; FCNPJSeguradora_Specified = true; }
  bool CNPJSeguradora_Specified() const { return FCNPJSeguradora_Specified; }
  const std::string& NomeSeguradora() const { return FNomeSeguradora; }
  void SetNomeSeguradora(const std::string& value) { FNomeSeguradora = value; FNomeSeguradora_Specified = true; }
  bool NomeSeguradora_Specified() const { return FNomeSeguradora_Specified; }
  const std::string& NumeroApolice() const { return FNumeroApolice; }
  // NumeroApolice is text, not a number, so leading zeros survive: "000123" is stored and returned
  // as "000123", where an int field would hold 123.
  void SetNumeroApolice(const std::string& value) { FNumeroApolice = value; FNumeroApolice_Specified = true; }
  bool NumeroApolice_Specified() const { return FNumeroApolice_Specified; }
  const std::string& NumeroAverbacao() const { return FNumeroAverbacao; }
  // NumeroAverbacao is likewise kept as text, so its length and characters are not limited by any
  // numeric range.
  void SetNumeroAverbacao(const std::string& value) { FNumeroAverbacao = value; FNumeroAverbacao_Specified = true; }
  bool NumeroAverbacao_Specified() const { return FNumeroAverbacao_Specified; }

 private:
  // The five string fields, each paired with its flag, in the same order as the accessors above.
  std::string FCNPJResponsavel;
  bool FCNPJResponsavel_Specified = false;
  std::string FCNPJSeguradora;
  bool FCNPJSeguradora_Specified = false;
  std::string FNomeSeguradora;
  bool FNomeSeguradora_Specified = false;
  std::string FNumeroApolice;
  bool FNumeroApolice_Specified = false;
  std::string FNumeroAverbacao;
  bool FNumeroAverbacao_Specified = false;
};

// Element alias of Averbacao2 with no members of its own; a caller that needs the alias's type
// info must create this class, not the base.
class Averbacao : public Averbacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Averbacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Averbacao; }
};

// BlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga.
class BlocoCarregamento4 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged at first. This type belongs to the Carga group and
  // carries CodigoIntegracao and Descricao, unlike BlocoCarregamento3 further down, which carries
  // Bloco and an int Codigo.
  BlocoCarregamento4() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocoCarregamento4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocoCarregamento4; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // SetCodigoIntegracao marks the element specified even when the new text equals the old, so
  // repeated calls are harmless but never return it to unspecified.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is set independently of CodigoIntegracao, so either can be specified without the
  // other.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // Both fields and their flags, in wire order.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// The alias here is named BlocoCarregamento2 and derives from BlocoCarregamento4, not from
// BlocoCarregamento3. Code that mixes the two families must match each name to its base by these
// declarations, not by the suffix.
class BlocoCarregamento2 : public BlocoCarregamento4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocoCarregamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocoCarregamento2; }
};

// CargaPedidoProduto of Dominio.ObjetosDeValor.Embarcador.Carga.
class CargaPedidoProduto2 : public ::keldo::TRemotable {
 public:
  // Construction leaves every TXSDecimal pointer null and every flag false, so reading a decimal
  // before its setter yields nullptr.
  CargaPedidoProduto2() = default;
  // The destructor is declared because the class holds TXSDecimal pointers. Since it frees what
  // the setters stored, each pointer handed in belongs to this object from then on and must not be
  // freed or shared by the caller.
  ~CargaPedidoProduto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPedidoProduto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPedidoProduto2; }
  bool IsStored(std::size_t property_index) const override;

  // Returns the lot number as stored text, with no trimming or parsing.
  const std::string& NumeroLotePedidoProdutoLote() const { return FNumeroLotePedidoProdutoLote; }
  // Only the string member and its flag change; the decimal fields are untouched.
  void SetNumeroLotePedidoProdutoLote(const std::string& value) { FNumeroLotePedidoProdutoLote = value; FNumeroLotePedidoProdutoLote_Specified = true; }
  bool NumeroLotePedidoProdutoLote_Specified() const { return FNumeroLotePedidoProdutoLote_Specified; }
  ::keldo::TXSDecimal* PesoTotalEmbalagem() const { return FPesoTotalEmbalagem; }
  // Stores the pointer itself, not a copy of the decimal. Passing nullptr still sets the flag,
  // leaving PesoTotalEmbalagem_Specified() true while the getter returns nullptr, so readers
  // should test the pointer as well as the flag.
  void SetPesoTotalEmbalagem(::keldo::TXSDecimal* value) { FPesoTotalEmbalagem = value; FPesoTotalEmbalagem_Specified = true; }
  bool PesoTotalEmbalagem_Specified() const { return FPesoTotalEmbalagem_Specified; }
  ::keldo::TXSDecimal* PesoUnitario() const { return FPesoUnitario; }
  // PesoUnitario and PesoTotalEmbalagem are kept apart; nothing here multiplies one by a quantity
  // to derive the other, so a caller must set both when both are wanted.
  void SetPesoUnitario(::keldo::TXSDecimal* value) { FPesoUnitario = value; FPesoUnitario_Specified = true; }
  bool PesoUnitario_Specified() const { return FPesoUnitario_Specified; }
  const std::string& Produto() const { return FProduto; }
  // Produto is held as text here, not as a nested product object.
  void SetProduto(const std::string& value) { FProduto = value; FProduto_Specified = true; }
  bool Produto_Specified() const { return FProduto_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  // The getter is const but returns a non-const TXSDecimal*, so a caller can change the quantity
  // through it without calling the setter and without touching the flag.
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }
  ::keldo::TXSDecimal* QuantidadePlanejada() const { return FQuantidadePlanejada; }
  // QuantidadePlanejada is independent of Quantidade. Setting a planned 10 and an actual 8 keeps
  // both values as given; no difference is computed or checked.
  void SetQuantidadePlanejada(::keldo::TXSDecimal* value) { FQuantidadePlanejada = value; FQuantidadePlanejada_Specified = true; }
  bool QuantidadePlanejada_Specified() const { return FQuantidadePlanejada_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // Valor is not computed from ValorUnitario and Quantidade. With ValorUnitario 2.5 and Quantidade
  // 4, Valor stays whatever was set, or null if never set, rather than becoming 10.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }
  ::keldo::TXSDecimal* ValorUnitario() const { return FValorUnitario; }
  // Same pointer and flag rules as the other decimal setters of this class.
  void SetValorUnitario(::keldo::TXSDecimal* value) { FValorUnitario = value; FValorUnitario_Specified = true; }
  bool ValorUnitario_Specified() const { return FValorUnitario_Specified; }

 private:
  // Fields in wire order, each followed by its flag; the decimal pointers start null.
  std::string FNumeroLotePedidoProdutoLote;
  bool FNumeroLotePedidoProdutoLote_Specified = false;
  ::keldo::TXSDecimal* FPesoTotalEmbalagem = nullptr;
  bool FPesoTotalEmbalagem_Specified = false;
  ::keldo::TXSDecimal* FPesoUnitario = nullptr;
  bool FPesoUnitario_Specified = false;
  std::string FProduto;
  bool FProduto_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  bool FQuantidade_Specified = false;
  ::keldo::TXSDecimal* FQuantidadePlanejada = nullptr;
  bool FQuantidadePlanejada_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
  ::keldo::TXSDecimal* FValorUnitario = nullptr;
  bool FValorUnitario_Specified = false;
};

// Element alias of CargaPedidoProduto2. It inherits the destructor, so an alias object frees the
// same owned decimals.
class CargaPedidoProduto : public CargaPedidoProduto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPedidoProduto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPedidoProduto; }
};

// Carregamento of Dominio.ObjetosDeValor.Embarcador.Carga.
class Carregamento3 : public ::keldo::TRemotable {
 public:
  // Pointers start null, both arrays empty, ints 0 and every flag false.
  Carregamento3() = default;
  // Declared because the class holds a Motorista6, two Veiculo4 pointers and an array of
  // BlocosPedidosCarregamento objects. Whatever is handed to those setters is freed with this
  // object, including the objects those own in turn.
  ~Carregamento3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carregamento3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carregamento3; }
  bool IsStored(std::size_t property_index) const override;

  // Returns the array by const reference, so reading it neither copies nor moves the items.
  const ::keldo::WSCargas::ArrayOfBlocosPedidosCarregamento& BlocosPedidosCarregamento() const { return FBlocosPedidosCarregamento; }
  // The whole array is replaced in one move. The flag becomes true even for an array with no
  // items, so an empty list counts as given, not absent.
  void SetBlocosPedidosCarregamento(::keldo::WSCargas::ArrayOfBlocosPedidosCarregamento value) { FBlocosPedidosCarregamento = std::move(value); FBlocosPedidosCarregamento_Specified = true; }
  bool BlocosPedidosCarregamento_Specified() const { return FBlocosPedidosCarregamento_Specified; }
  const std::string& CodigoIntegracaoFilial() const { return FCodigoIntegracaoFilial; }
  // The three CodigoIntegracao fields are separate strings; setting the filial code does not imply
  // or fill in the carga type or operation type codes.
  void SetCodigoIntegracaoFilial(const std::string& value) { FCodigoIntegracaoFilial = value; FCodigoIntegracaoFilial_Specified = true; }
  bool CodigoIntegracaoFilial_Specified() const { return FCodigoIntegracaoFilial_Specified; }
  const std::string& CodigoIntegracaoTipoCarga() const { return FCodigoIntegracaoTipoCarga; }
  void SetCodigoIntegracaoTipoCarga(const std::string& value) { FCodigoIntegracaoTipoCarga = value; FCodigoIntegracaoTipoCarga_Specified = true; }
  bool CodigoIntegracaoTipoCarga_Specified() const { return FCodigoIntegracaoTipoCarga_Specified; }
  const std::string& CodigoIntegracaoTipoOperacao() const { return FCodigoIntegracaoTipoOperacao; }
  void SetCodigoIntegracaoTipoOperacao(const std::string& value) { FCodigoIntegracaoTipoOperacao = value; FCodigoIntegracaoTipoOperacao_Specified = true; }
  bool CodigoIntegracaoTipoOperacao_Specified() const { return FCodigoIntegracaoTipoOperacao_Specified; }
  const std::string& CodigoModeloVeicular() const { return FCodigoModeloVeicular; }
  // CodigoModeloVeicular is a string code here, not a ModeloVeicular2 object, so nothing links it
  // to that type's fields.
  void SetCodigoModeloVeicular(const std::string& value) { FCodigoModeloVeicular = value; FCodigoModeloVeicular_Specified = true; }
  bool CodigoModeloVeicular_Specified() const { return FCodigoModeloVeicular_Specified; }
  ::keldo::WSCargas::Motorista6* Motorista() const { return FMotorista; }
  // Handing in a Motorista6 gives this object the whole driver subtree, since the driver owns its
  // own address, bank data and carrier objects. Passing nullptr sets the flag and leaves the
  // pointer null.
  void SetMotorista(::keldo::WSCargas::Motorista6* value) { FMotorista = value; FMotorista_Specified = true; }
  bool Motorista_Specified() const { return FMotorista_Specified; }
  const std::string& NumeroCarregamento() const { return FNumeroCarregamento; }
  // NumeroCarregamento is text, so codes with letters or leading zeros are kept as given.
  void SetNumeroCarregamento(const std::string& value) { FNumeroCarregamento = value; FNumeroCarregamento_Specified = true; }
  bool NumeroCarregamento_Specified() const { return FNumeroCarregamento_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  // Observacao is free text with no length limit imposed here.
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  int ProtocoloCarregamento() const { return FProtocoloCarregamento; }
  // ProtocoloCarregamento and ProtocoloIntegracaoCarga are ints, so each holds values only up to
  // the int maximum (2147483647 on the usual 32-bit int); larger protocol numbers cannot be
  // stored.
  void SetProtocoloCarregamento(int value) { FProtocoloCarregamento = value; FProtocoloCarregamento_Specified = true; }
  bool ProtocoloCarregamento_Specified() const { return FProtocoloCarregamento_Specified; }
  int ProtocoloIntegracaoCarga() const { return FProtocoloIntegracaoCarga; }
  // Setting 0 here still marks the protocol specified, which the default 0 does not.
  void SetProtocoloIntegracaoCarga(int value) { FProtocoloIntegracaoCarga = value; FProtocoloIntegracaoCarga_Specified = true; }
  bool ProtocoloIntegracaoCarga_Specified() const { return FProtocoloIntegracaoCarga_Specified; }
  const std::string& ProtocoloPreCarga() const { return FProtocoloPreCarga; }
  // Unlike the two int protocols, ProtocoloPreCarga is a string, so it keeps the caller's text
  // without range limits.
  void SetProtocoloPreCarga(const std::string& value) { FProtocoloPreCarga = value; FProtocoloPreCarga_Specified = true; }
  bool ProtocoloPreCarga_Specified() const { return FProtocoloPreCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfint& ProtocolosPedidos() const { return FProtocolosPedidos; }
  // The array of order protocols holds plain ints; duplicates are not removed, so {5, 5, 7} is
  // stored as three items.
  void SetProtocolosPedidos(::keldo::WSCargas::ArrayOfint value) { FProtocolosPedidos = std::move(value); FProtocolosPedidos_Specified = true; }
  bool ProtocolosPedidos_Specified() const { return FProtocolosPedidos_Specified; }
  ::keldo::WSCargas::Veiculo4* Reboque1() const { return FReboque1; }
  // Reboque1 and Veiculo are separate owned pointers. Because each is freed with this object, they
  // must point to two different Veiculo4 objects, never to the same one.
  void SetReboque1(::keldo::WSCargas::Veiculo4* value) { FReboque1 = value; FReboque1_Specified = true; }
  bool Reboque1_Specified() const { return FReboque1_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Same pointer, null and flag rules as SetReboque1.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfBlocosPedidosCarregamento FBlocosPedidosCarregamento;
  // Fields in the order of the accessors, each followed by its flag.
  bool FBlocosPedidosCarregamento_Specified = false;
  std::string FCodigoIntegracaoFilial;
  bool FCodigoIntegracaoFilial_Specified = false;
  std::string FCodigoIntegracaoTipoCarga;
  bool FCodigoIntegracaoTipoCarga_Specified = false;
  std::string FCodigoIntegracaoTipoOperacao;
  bool FCodigoIntegracaoTipoOperacao_Specified = false;
  std::string FCodigoModeloVeicular;
  bool FCodigoModeloVeicular_Specified = false;
  ::keldo::WSCargas::Motorista6* FMotorista = nullptr;
  bool FMotorista_Specified = false;
  std::string FNumeroCarregamento;
  bool FNumeroCarregamento_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  int FProtocoloCarregamento = 0;
  bool FProtocoloCarregamento_Specified = false;
  int FProtocoloIntegracaoCarga = 0;
  bool FProtocoloIntegracaoCarga_Specified = false;
  std::string FProtocoloPreCarga;
  bool FProtocoloPreCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfint FProtocolosPedidos;
  bool FProtocolosPedidos_Specified = false;
  ::keldo::WSCargas::Veiculo4* FReboque1 = nullptr;
  bool FReboque1_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Element alias of Carregamento3; it inherits the destructor, so the same ownership of driver,
// vehicles and blocks applies to it.
class Carregamento2 : public Carregamento3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carregamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carregamento2; }
};

// CarregamentoPreCarga of Dominio.ObjetosDeValor.Embarcador.Carga.
class CarregamentoPreCarga2 : public ::keldo::TRemotable {
 public:
  // Array empty, pointers null, string empty and all flags false after construction.
  CarregamentoPreCarga2() = default;
  // Needed for the Empresa3 and Veiculo4 pointers and for the items of the Motorista2 array, all
  // of which this object frees when it goes away.
  ~CarregamentoPreCarga2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CarregamentoPreCarga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CarregamentoPreCarga2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  // Replaces the driver list with the moved-in array. Because the items are owned by this object,
  // a driver placed in the list must not also be handed to another parent.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NumeroPreCarga() const { return FNumeroPreCarga; }
  // NumeroPreCarga is held as text, as given.
  void SetNumeroPreCarga(const std::string& value) { FNumeroPreCarga = value; FNumeroPreCarga_Specified = true; }
  bool NumeroPreCarga_Specified() const { return FNumeroPreCarga_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  // The carrier object becomes owned by this pre-load; passing nullptr still sets the flag.
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Same ownership rule as SetTransportador, for the vehicle.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  // Fields with their flags, in wire order.
  bool FMotoristas_Specified = false;
  std::string FNumeroPreCarga;
  bool FNumeroPreCarga_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Element alias of CarregamentoPreCarga2, identical apart from its type info.
class CarregamentoPreCarga : public CarregamentoPreCarga2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CarregamentoPreCarga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CarregamentoPreCarga; }
};

// CentroCusto of Dominio.ObjetosDeValor.Embarcador.Carga.
class CentroCusto2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no owned objects, so no destructor is declared.
  CentroCusto2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroCusto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroCusto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is a string in this class, unlike the int CodigoIntegracao of Container2 or
  // Navio2.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Setting Descricao does not need CodigoIntegracao to be set first; the two are independent.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields and their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of CentroCusto2 with no extra members.
class CentroCusto : public CentroCusto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CentroCusto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CentroCusto; }
};

// Container of Dominio.ObjetosDeValor.Embarcador.Carga.
class Container2 : public ::keldo::TRemotable {
 public:
  // Bools start false, ints 0, pointers null and the enum value-initialized; every flag starts
  // false.
  Container2() = default;
  // Declared because the class owns four TXSDecimal pointers and a TipoContainer2. All of them are
  // freed with the container, so none may be shared with another object.
  ~Container2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Container2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Container2; }
  bool IsStored(std::size_t property_index) const override;

  // The getter returns false both when nothing was set and when false was set; only
  // Atualizar_Specified() tells the two apart.
  bool Atualizar() const { return FAtualizar; }
  // SetAtualizar(false) writes the same value the field already had by default, yet turns the flag
  // on.
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo and CodigoIntegracao are both ints here, so neither can carry letters or leading zeros;
  // a code such as "0042" would be stored as 42.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // Setting CodigoIntegracao leaves Codigo untouched; the two are never synchronised.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::TXSDecimal* DencidadeProduto() const { return FDencidadeProduto; }
  // Same pointer-ownership and null rules as the other decimal setters; the name is spelled
  // DencidadeProduto on both the accessor and the field.
  void SetDencidadeProduto(::keldo::TXSDecimal* value) { FDencidadeProduto = value; FDencidadeProduto_Specified = true; }
  bool DencidadeProduto_Specified() const { return FDencidadeProduto_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is free text stored as given.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  // InativarCadastro is a bool like Atualizar, with the same rule that false set explicitly
  // differs from false by default only through the flag.
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  const std::string& Lacre1() const { return FLacre1; }
  // The three seal fields are independent strings. Lacre2 may be set without Lacre1, and nothing
  // checks them for duplicates.
  void SetLacre1(const std::string& value) { FLacre1 = value; FLacre1_Specified = true; }
  bool Lacre1_Specified() const { return FLacre1_Specified; }
  const std::string& Lacre2() const { return FLacre2; }
  void SetLacre2(const std::string& value) { FLacre2 = value; FLacre2_Specified = true; }
  bool Lacre2_Specified() const { return FLacre2_Specified; }
  const std::string& Lacre3() const { return FLacre3; }
  // Lacre3 follows the same rules as the other two seal fields.
  void SetLacre3(const std::string& value) { FLacre3 = value; FLacre3_Specified = true; }
  bool Lacre3_Specified() const { return FLacre3_Specified; }
  const std::string& Numero() const { return FNumero; }
  // Numero is text, so a container number keeps its letters and digits exactly as given.
  void SetNumero(const std::string& value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  // PesoLiquido is an owned decimal, freed with the container.
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  int Tara() const { return FTara; }
  // Tara is an int in this class but a TXSDecimal* in TipoContainer2, so a fractional tare such as
  // 2200.5 cannot be held here and must be rounded by the caller first.
  void SetTara(int value) { FTara = value; FTara_Specified = true; }
  bool Tara_Specified() const { return FTara_Specified; }
  ::keldo::WSCargas::TipoContainer2* TipoContainer() const { return FTipoContainer; }
  // The TipoContainer2 handed in becomes owned here together with its own decimals; passing
  // nullptr still sets the flag.
  void SetTipoContainer(::keldo::WSCargas::TipoContainer2* value) { FTipoContainer = value; FTipoContainer_Specified = true; }
  bool TipoContainer_Specified() const { return FTipoContainer_Specified; }
  ::keldo::WSCargas::TipoPropriedadeContainer TipoPropriedade() const { return FTipoPropriedade; }
  // Enums are stored by value, so unlike the pointer setters nothing here takes ownership.
  void SetTipoPropriedade(::keldo::WSCargas::TipoPropriedadeContainer value) { FTipoPropriedade = value; FTipoPropriedade_Specified = true; }
  bool TipoPropriedade_Specified() const { return FTipoPropriedade_Specified; }
  ::keldo::TXSDecimal* Volume() const { return FVolume; }
  // Volume is an owned decimal like PesoLiquido; the two are not related by any computation here.
  void SetVolume(::keldo::TXSDecimal* value) { FVolume = value; FVolume_Specified = true; }
  bool Volume_Specified() const { return FVolume_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::TXSDecimal* FDencidadeProduto = nullptr;
  bool FDencidadeProduto_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  std::string FLacre1;
  bool FLacre1_Specified = false;
  std::string FLacre2;
  bool FLacre2_Specified = false;
  std::string FLacre3;
  bool FLacre3_Specified = false;
  std::string FNumero;
  bool FNumero_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  int FTara = 0;
  bool FTara_Specified = false;
  ::keldo::WSCargas::TipoContainer2* FTipoContainer = nullptr;
  bool FTipoContainer_Specified = false;
  ::keldo::WSCargas::TipoPropriedadeContainer FTipoPropriedade{};
  bool FTipoPropriedade_Specified = false;
  ::keldo::TXSDecimal* FVolume = nullptr;
  bool FVolume_Specified = false;
};

// Element alias of Container2; it inherits the destructor and all ownership rules.
class Container : public Container2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Container; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Container; }
};

// Distribuicao of Dominio.ObjetosDeValor.Embarcador.Carga.
class Distribuicao2 : public ::keldo::TRemotable {
 public:
  // All three pointers start null and all flags false.
  Distribuicao2() = default;
  // Declared because the class owns a TipoOperacao2, an Empresa3 and a Veiculo4, each freed with
  // this object.
  ~Distribuicao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Distribuicao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Distribuicao2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  // The TipoOperacao2 given here becomes owned by this object and may not be attached elsewhere as
  // well.
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadorDistribuidor() const { return FTransportadorDistribuidor; }
  // The distributor carrier is an Empresa3 owned by this object; passing nullptr still sets the
  // flag.
  void SetTransportadorDistribuidor(::keldo::WSCargas::Empresa3* value) { FTransportadorDistribuidor = value; FTransportadorDistribuidor_Specified = true; }
  bool TransportadorDistribuidor_Specified() const { return FTransportadorDistribuidor_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Same ownership rule for the vehicle; it must be a different Veiculo4 from any held by another
  // parent.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  // Pointer fields with their flags, in wire order.
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadorDistribuidor = nullptr;
  bool FTransportadorDistribuidor_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Element alias of Distribuicao2, differing only in type info.
class Distribuicao : public Distribuicao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Distribuicao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Distribuicao; }
};

// DivisaoCapacidadeModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga.
class DivisaoCapacidadeModeloVeicular2 : public ::keldo::TRemotable {
 public:
  // Decimal and unit pointers start null, ints 0, string empty and all flags false.
  DivisaoCapacidadeModeloVeicular2() = default;
  // Declared because the class owns a TXSDecimal and a UnidadeDeMedida2. Items of
  // ModeloVeicular2's DivisaoCapacidade array are of this kind, so freeing a ModeloVeicular2 also
  // reaches these.
  ~DivisaoCapacidadeModeloVeicular2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DivisaoCapacidadeModeloVeicular2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DivisaoCapacidadeModeloVeicular2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Capacidade() const { return FCapacidade; }
  // Capacidade is an owned decimal; its unit is not part of the number and lives separately in
  // UnidadeDeMedida.
  void SetCapacidade(::keldo::TXSDecimal* value) { FCapacidade = value; FCapacidade_Specified = true; }
  bool Capacidade_Specified() const { return FCapacidade_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo is an int and independent of Descricao; no lookup ties them.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  int Coluna() const { return FColuna; }
  // Coluna and Piso are plain ints with no range check, so negative values are stored as given.
  void SetColuna(int value) { FColuna = value; FColuna_Specified = true; }
  bool Coluna_Specified() const { return FColuna_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is free text stored as given.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  int Piso() const { return FPiso; }
  // Piso follows the same rules as Coluna.
  void SetPiso(int value) { FPiso = value; FPiso_Specified = true; }
  bool Piso_Specified() const { return FPiso_Specified; }
  ::keldo::WSCargas::UnidadeDeMedida2* UnidadeDeMedida() const { return FUnidadeDeMedida; }
  // The unit object becomes owned here, and it does not rescale Capacidade: a capacity of 30 stays
  // 30 whatever unit is attached.
  void SetUnidadeDeMedida(::keldo::WSCargas::UnidadeDeMedida2* value) { FUnidadeDeMedida = value; FUnidadeDeMedida_Specified = true; }
  bool UnidadeDeMedida_Specified() const { return FUnidadeDeMedida_Specified; }

 private:
  ::keldo::TXSDecimal* FCapacidade = nullptr;
  // Fields in wire order, each followed by its flag.
  bool FCapacidade_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  int FColuna = 0;
  bool FColuna_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  int FPiso = 0;
  bool FPiso_Specified = false;
  ::keldo::WSCargas::UnidadeDeMedida2* FUnidadeDeMedida = nullptr;
  bool FUnidadeDeMedida_Specified = false;
};

// Element alias of DivisaoCapacidadeModeloVeicular2 with no extra members.
class DivisaoCapacidadeModeloVeicular : public DivisaoCapacidadeModeloVeicular2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DivisaoCapacidadeModeloVeicular; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DivisaoCapacidadeModeloVeicular; }
};

// Doca of Dominio.ObjetosDeValor.Embarcador.Carga.
class Doca2 : public ::keldo::TRemotable {
 public:
  // A single string and its flag, both at their defaults after construction.
  Doca2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Doca2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Doca2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // SetCodigoIntegracao is the only setter, so Doca2 counts as specified in any element only after
  // this call.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }

 private:
  // The only field and its flag.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
};

// Element alias of Doca2 with no extra members.
class Doca : public Doca2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Doca; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Doca; }
};

// EDINotfis of Dominio.ObjetosDeValor.Embarcador.Carga.
class EDINotfis2 : public ::keldo::TRemotable {
 public:
  // Two strings empty, ProtocoloCarga 0 and all flags false.
  EDINotfis2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EDINotfis2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EDINotfis2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataCriacaoEDI() const { return FDataCriacaoEDI; }
  // The creation date is kept as the caller's text and is never parsed, so an invalid date is
  // stored as readily as a valid one.
  void SetDataCriacaoEDI(const std::string& value) { FDataCriacaoEDI = value; FDataCriacaoEDI_Specified = true; }
  bool DataCriacaoEDI_Specified() const { return FDataCriacaoEDI_Specified; }
  const std::string& EDI() const { return FEDI; }
  // The EDI content is held in one string, copied in full on every SetEDI call, so large contents
  // cost a full copy each time.
  void SetEDI(const std::string& value) { FEDI = value; FEDI_Specified = true; }
  bool EDI_Specified() const { return FEDI_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // ProtocoloCarga is an int, so its range is that of int and an explicit 0 differs from the
  // default only by the flag.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FDataCriacaoEDI;
  bool FDataCriacaoEDI_Specified = false;
  std::string FEDI;
  bool FEDI_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// Element alias of EDINotfis2 with no extra members.
class EDINotfis : public EDINotfis2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EDINotfis; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EDINotfis; }
};

// EmpresaResponsavel of Dominio.ObjetosDeValor.Embarcador.Carga.
class EmpresaResponsavel2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no destructor is needed.
  EmpresaResponsavel2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EmpresaResponsavel2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EmpresaResponsavel2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent; either may be specified alone.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of EmpresaResponsavel2.
class EmpresaResponsavel : public EmpresaResponsavel2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EmpresaResponsavel; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EmpresaResponsavel; }
};

// FaixaTemperatura of Dominio.ObjetosDeValor.Embarcador.Carga.
class FaixaTemperatura2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged at first.
  FaixaTemperatura2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FaixaTemperatura2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FaixaTemperatura2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // The temperature range is described only by a code and a text; no numeric limits are held or
  // checked here.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of FaixaTemperatura2.
class FaixaTemperatura : public FaixaTemperatura2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FaixaTemperatura; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FaixaTemperatura; }
};

// FreteNegociado of Dominio.ObjetosDeValor.Embarcador.Carga.
class FreteNegociado2 : public ::keldo::TRemotable {
 public:
  // Array empty, strings empty and flags false after construction.
  FreteNegociado2() = default;
  // No pointer members, yet a destructor is declared: the Aprovadores array holds approver
  // objects, and those items are freed with this object.
  ~FreteNegociado2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteNegociado2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteNegociado2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfFreteNegociadoAprovador& Aprovadores() const { return FAprovadores; }
  // Replaces the approver list by move; the flag turns on even when the list has no items.
  void SetAprovadores(::keldo::WSCargas::ArrayOfFreteNegociadoAprovador value) { FAprovadores = std::move(value); FAprovadores_Specified = true; }
  bool Aprovadores_Specified() const { return FAprovadores_Specified; }
  const std::string& CPFOperador() const { return FCPFOperador; }
  // CPFOperador is stored as text with no digit or checksum test, so formatted and unformatted
  // CPFs are two different values.
  void SetCPFOperador(const std::string& value) { FCPFOperador = value; FCPFOperador_Specified = true; }
  bool CPFOperador_Specified() const { return FCPFOperador_Specified; }
  const std::string& NomeOperador() const { return FNomeOperador; }
  // NomeOperador is independent of CPFOperador; nothing here checks that they describe the same
  // person.
  void SetNomeOperador(const std::string& value) { FNomeOperador = value; FNomeOperador_Specified = true; }
  bool NomeOperador_Specified() const { return FNomeOperador_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfFreteNegociadoAprovador FAprovadores;
  // Fields in wire order, each followed by its flag.
  bool FAprovadores_Specified = false;
  std::string FCPFOperador;
  bool FCPFOperador_Specified = false;
  std::string FNomeOperador;
  bool FNomeOperador_Specified = false;
};

// Element alias of FreteNegociado2, inheriting its destructor.
class FreteNegociado : public FreteNegociado2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteNegociado; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteNegociado; }
};

// FreteNegociadoAprovador of Dominio.ObjetosDeValor.Embarcador.Carga.
class FreteNegociadoAprovador2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; the items of FreteNegociado2's approver array are of
  // this kind.
  FreteNegociadoAprovador2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteNegociadoAprovador2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteNegociadoAprovador2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CPF() const { return FCPF; }
  // Same text-only rule as the operator CPF of FreteNegociado2.
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  // The two fields with their flags.
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// Element alias of FreteNegociadoAprovador2.
class FreteNegociadoAprovador : public FreteNegociadoAprovador2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FreteNegociadoAprovador; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FreteNegociadoAprovador; }
};

// Funcionario of Dominio.ObjetosDeValor.Embarcador.Carga.
class Funcionario2 : public ::keldo::TRemotable {
 public:
  // Strings empty, the PerfilAcesso2 pointer null, the enum value-initialized and all flags false.
  Funcionario2() = default;
  // Declared because the class owns a PerfilAcesso2, freed with this object.
  ~Funcionario2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Funcionario2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Funcionario2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CNPJ() const { return FCNPJ; }
  // Both CNPJ and CPF fields exist and neither excludes the other; the class does not check that
  // only one is set.
  void SetCNPJ(const std::string& value) { FCNPJ = value; FCNPJ_Specified = true; }
  bool CNPJ_Specified() const { return FCNPJ_Specified; }
  const std::string& CPF() const { return FCPF; }
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Email() const { return FEmail; }
  // Email and Login are separate strings; setting one does not fill in the other.
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& Login() const { return FLogin; }
  void SetLogin(const std::string& value) { FLogin = value; FLogin_Specified = true; }
  bool Login_Specified() const { return FLogin_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  ::keldo::WSCargas::PerfilAcesso2* PerfilAcesso() const { return FPerfilAcesso; }
  // The access profile handed in becomes owned here; passing nullptr still sets the flag.
  void SetPerfilAcesso(::keldo::WSCargas::PerfilAcesso2* value) { FPerfilAcesso = value; FPerfilAcesso_Specified = true; }
  bool PerfilAcesso_Specified() const { return FPerfilAcesso_Specified; }
  const std::string& RG() const { return FRG; }
  void SetRG(const std::string& value) { FRG = value; FRG_Specified = true; }
  // RG is text, so its punctuation and leading zeros are kept as given.
  bool RG_Specified() const { return FRG_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  ::keldo::WSCargas::TipoComercial TipoComercial() const { return FTipoComercial; }
  // The enum is stored by value; before any set it reads as the enum's zero value.
  void SetTipoComercial(::keldo::WSCargas::TipoComercial value) { FTipoComercial = value; FTipoComercial_Specified = true; }
  bool TipoComercial_Specified() const { return FTipoComercial_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCNPJ;
  bool FCNPJ_Specified = false;
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FLogin;
  bool FLogin_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  ::keldo::WSCargas::PerfilAcesso2* FPerfilAcesso = nullptr;
  bool FPerfilAcesso_Specified = false;
  std::string FRG;
  bool FRG_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  ::keldo::WSCargas::TipoComercial FTipoComercial{};
  bool FTipoComercial_Specified = false;
};

// Element alias of Funcionario2, inheriting its destructor.
class Funcionario : public Funcionario2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Funcionario; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Funcionario; }
};

// ModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga.
class ModeloVeicular2 : public ::keldo::TRemotable {
 public:
  // Strings empty, ints 0, the decimal pointer null, the array empty and all flags false.
  ModeloVeicular2() = default;
  // Declared because the class owns a TXSDecimal and the items of its DivisaoCapacidade array,
  // each item with its own owned decimal and unit.
  ~ModeloVeicular2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModeloVeicular2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModeloVeicular2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoAgrupamentoCarga() const { return FCodigoAgrupamentoCarga; }
  // CodigoAgrupamentoCarga is a string code with no link to the AgrupamentoCarga2 type.
  void SetCodigoAgrupamentoCarga(const std::string& value) { FCodigoAgrupamentoCarga = value; FCodigoAgrupamentoCarga_Specified = true; }
  bool CodigoAgrupamentoCarga_Specified() const { return FCodigoAgrupamentoCarga_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is a string here while CodigoInterno below is an int; they are two different
  // fields that are never kept in step.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  int CodigoInterno() const { return FCodigoInterno; }
  // An explicit CodigoInterno of 0 differs from the default only through the flag.
  void SetCodigoInterno(int value) { FCodigoInterno = value; FCodigoInterno_Specified = true; }
  bool CodigoInterno_Specified() const { return FCodigoInterno_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const ::keldo::WSCargas::ArrayOfDivisaoCapacidadeModeloVeicular& DivisaoCapacidade() const { return FDivisaoCapacidade; }
  // Replaces the list of capacity divisions by move. Nothing checks that Coluna and Piso pairs are
  // unique across items, so two items for the same place are both kept.
  void SetDivisaoCapacidade(::keldo::WSCargas::ArrayOfDivisaoCapacidadeModeloVeicular value) { FDivisaoCapacidade = std::move(value); FDivisaoCapacidade_Specified = true; }
  bool DivisaoCapacidade_Specified() const { return FDivisaoCapacidade_Specified; }
  ::keldo::TXSDecimal* QuantidadeExtraExcedenteTolerado() const { return FQuantidadeExtraExcedenteTolerado; }
  // The tolerated-excess quantity is an owned decimal; nothing here compares it with the
  // capacities in DivisaoCapacidade.
  void SetQuantidadeExtraExcedenteTolerado(::keldo::TXSDecimal* value) { FQuantidadeExtraExcedenteTolerado = value; FQuantidadeExtraExcedenteTolerado_Specified = true; }
  bool QuantidadeExtraExcedenteTolerado_Specified() const { return FQuantidadeExtraExcedenteTolerado_Specified; }
  ::keldo::WSCargas::TipoModeloVeicularCarga TipoModeloVeicular() const { return FTipoModeloVeicular; }
  // The vehicle model type is an enum stored by value, zero until set.
  void SetTipoModeloVeicular(::keldo::WSCargas::TipoModeloVeicularCarga value) { FTipoModeloVeicular = value; FTipoModeloVeicular_Specified = true; }
  bool TipoModeloVeicular_Specified() const { return FTipoModeloVeicular_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoAgrupamentoCarga;
  bool FCodigoAgrupamentoCarga_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  int FCodigoInterno = 0;
  bool FCodigoInterno_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::ArrayOfDivisaoCapacidadeModeloVeicular FDivisaoCapacidade;
  bool FDivisaoCapacidade_Specified = false;
  ::keldo::TXSDecimal* FQuantidadeExtraExcedenteTolerado = nullptr;
  bool FQuantidadeExtraExcedenteTolerado_Specified = false;
  ::keldo::WSCargas::TipoModeloVeicularCarga FTipoModeloVeicular{};
  bool FTipoModeloVeicular_Specified = false;
};

// Element alias of ModeloVeicular2.
class ModeloVeicular : public ModeloVeicular2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ModeloVeicular; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ModeloVeicular; }
};

// Motorista of Dominio.ObjetosDeValor.Embarcador.Carga.
class Motorista6 : public ::keldo::TRemotable {
 public:
  // Every field starts at its default: bools false, ints 0, pointers null, strings and arrays
  // empty, enums value-initialized, flags false.
  Motorista6() = default;
  // Declared because the driver owns a DadosBancarios2, an Endereco2, an Empresa3 and the items of
  // two object arrays, all freed with the driver.
  ~Motorista6() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista6; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista6; }
  bool IsStored(std::size_t property_index) const override;

  bool Ativo() const { return FAtivo; }
  // Ativo reads false both by default and after SetAtivo(false); only Ativo_Specified() tells them
  // apart.
  void SetAtivo(bool value) { FAtivo = value; FAtivo_Specified = true; }
  bool Ativo_Specified() const { return FAtivo_Specified; }
  const std::string& CPF() const { return FCPF; }
  // CPF is text stored as given, with no digit or checksum test.
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& CategoriaCNH() const { return FCategoriaCNH; }
  // CategoriaCNH is free text, so category strings of any length or case are stored unchanged.
  void SetCategoriaCNH(const std::string& value) { FCategoriaCNH = value; FCategoriaCNH_Specified = true; }
  bool CategoriaCNH_Specified() const { return FCategoriaCNH_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo is an int, while CodigoIntegracao below is a string; the two are independent.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::WSCargas::DadosBancarios2* DadosBancarios() const { return FDadosBancarios; }
  // DadosBancarios is a single owned object and ListaDadosBancarios below is a separate array.
  // Setting one does not fill in the other, and the same bank-data object must not be placed in
  // both, since both are freed.
  void SetDadosBancarios(::keldo::WSCargas::DadosBancarios2* value) { FDadosBancarios = value; FDadosBancarios_Specified = true; }
  bool DadosBancarios_Specified() const { return FDadosBancarios_Specified; }
  const std::string& DataAdmissao() const { return FDataAdmissao; }
  // Every date of this class is held as text and never parsed, so any format the caller uses is
  // kept as is.
  void SetDataAdmissao(const std::string& value) { FDataAdmissao = value; FDataAdmissao_Specified = true; }
  bool DataAdmissao_Specified() const { return FDataAdmissao_Specified; }
  const std::string& DataEmissaoRG() const { return FDataEmissaoRG; }
  void SetDataEmissaoRG(const std::string& value) { FDataEmissaoRG = value; FDataEmissaoRG_Specified = true; }
  bool DataEmissaoRG_Specified() const { return FDataEmissaoRG_Specified; }
  const std::string& DataHabilitacao() const { return FDataHabilitacao; }
  void SetDataHabilitacao(const std::string& value) { FDataHabilitacao = value; FDataHabilitacao_Specified = true; }
  bool DataHabilitacao_Specified() const { return FDataHabilitacao_Specified; }
  const std::string& DataNascimento() const { return FDataNascimento; }
  void SetDataNascimento(const std::string& value) { FDataNascimento = value; FDataNascimento_Specified = true; }
  bool DataNascimento_Specified() const { return FDataNascimento_Specified; }
  const std::string& DataSuspensaoFim() const { return FDataSuspensaoFim; }
  // The suspension end and start dates are set independently, and nothing checks that the end
  // comes after the start.
  void SetDataSuspensaoFim(const std::string& value) { FDataSuspensaoFim = value; FDataSuspensaoFim_Specified = true; }
  bool DataSuspensaoFim_Specified() const { return FDataSuspensaoFim_Specified; }
  const std::string& DataSuspensaoInicio() const { return FDataSuspensaoInicio; }
  // As for DataSuspensaoFim, this is unparsed text.
  void SetDataSuspensaoInicio(const std::string& value) { FDataSuspensaoInicio = value; FDataSuspensaoInicio_Specified = true; }
  bool DataSuspensaoInicio_Specified() const { return FDataSuspensaoInicio_Specified; }
  const std::string& DataValidadeGR() const { return FDataValidadeGR; }
  // DataValidadeGR is text like the other dates; no expiry test happens here.
  void SetDataValidadeGR(const std::string& value) { FDataValidadeGR = value; FDataValidadeGR_Specified = true; }
  bool DataValidadeGR_Specified() const { return FDataValidadeGR_Specified; }
  const std::string& DataVencimentoHabilitacao() const { return FDataVencimentoHabilitacao; }
  // The licence expiry date is not compared with DataHabilitacao or with any current date.
  void SetDataVencimentoHabilitacao(const std::string& value) { FDataVencimentoHabilitacao = value; FDataVencimentoHabilitacao_Specified = true; }
  bool DataVencimentoHabilitacao_Specified() const { return FDataVencimentoHabilitacao_Specified; }
  const std::string& Email() const { return FEmail; }
  // Email is stored as given, without any format check.
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  ::keldo::WSCargas::Endereco2* Endereco() const { return FEndereco; }
  // The address handed in becomes owned by the driver; passing nullptr still sets the flag.
  void SetEndereco(::keldo::WSCargas::Endereco2* value) { FEndereco = value; FEndereco_Specified = true; }
  bool Endereco_Specified() const { return FEndereco_Specified; }
  ::keldo::WSCargas::Escolaridade Escolaridade() const { return FEscolaridade; }
  // Escolaridade and EstadoCivil are enums stored by value, each reading as the enum's zero value
  // until set.
  void SetEscolaridade(::keldo::WSCargas::Escolaridade value) { FEscolaridade = value; FEscolaridade_Specified = true; }
  bool Escolaridade_Specified() const { return FEscolaridade_Specified; }
  ::keldo::WSCargas::EstadoCivil EstadoCivil() const { return FEstadoCivil; }
  void SetEstadoCivil(::keldo::WSCargas::EstadoCivil value) { FEstadoCivil = value; FEstadoCivil_Specified = true; }
  bool EstadoCivil_Specified() const { return FEstadoCivil_Specified; }
  const std::string& EstadoRG() const { return FEstadoRG; }
  // EstadoRG is text, while OrgaoEmissorRG below is an enum; the two RG issuer fields are not
  // cross-checked.
  void SetEstadoRG(const std::string& value) { FEstadoRG = value; FEstadoRG_Specified = true; }
  bool EstadoRG_Specified() const { return FEstadoRG_Specified; }
  const ::keldo::WSCargas::ArrayOfMotoristaContato& ListaContatos() const { return FListaContatos; }
  // Replaces the contact list by move; its MotoristaContato items are owned by the driver.
  void SetListaContatos(::keldo::WSCargas::ArrayOfMotoristaContato value) { FListaContatos = std::move(value); FListaContatos_Specified = true; }
  bool ListaContatos_Specified() const { return FListaContatos_Specified; }
  const ::keldo::WSCargas::ArrayOfDadosBancarios& ListaDadosBancarios() const { return FListaDadosBancarios; }
  // Replaces the bank-data list by move; nothing checks it against the single DadosBancarios
  // field.
  void SetListaDadosBancarios(::keldo::WSCargas::ArrayOfDadosBancarios value) { FListaDadosBancarios = std::move(value); FListaDadosBancarios_Specified = true; }
  bool ListaDadosBancarios_Specified() const { return FListaDadosBancarios_Specified; }
  const std::string& MotivoBloqueio() const { return FMotivoBloqueio; }
  // MotivoBloqueio is free text and is not tied to Ativo; a reason may be set while Ativo is true.
  void SetMotivoBloqueio(const std::string& value) { FMotivoBloqueio = value; FMotivoBloqueio_Specified = true; }
  bool MotivoBloqueio_Specified() const { return FMotivoBloqueio_Specified; }
  const std::string& Nome() const { return FNome; }
  // Nome is stored as given, with no trimming.
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& NumeroCartao() const { return FNumeroCartao; }
  // NumeroCartao is text, so leading zeros are kept.
  void SetNumeroCartao(const std::string& value) { FNumeroCartao = value; FNumeroCartao_Specified = true; }
  bool NumeroCartao_Specified() const { return FNumeroCartao_Specified; }
  const std::string& NumeroHabilitacao() const { return FNumeroHabilitacao; }
  // NumeroHabilitacao is text, kept as given.
  void SetNumeroHabilitacao(const std::string& value) { FNumeroHabilitacao = value; FNumeroHabilitacao_Specified = true; }
  bool NumeroHabilitacao_Specified() const { return FNumeroHabilitacao_Specified; }
  const std::string& NumeroPISPASEP() const { return FNumeroPISPASEP; }
  // NumeroPISPASEP is text, so punctuation and leading zeros survive.
  void SetNumeroPISPASEP(const std::string& value) { FNumeroPISPASEP = value; FNumeroPISPASEP_Specified = true; }
  bool NumeroPISPASEP_Specified() const { return FNumeroPISPASEP_Specified; }
  ::keldo::WSCargas::OrgaoEmissorRG OrgaoEmissorRG() const { return FOrgaoEmissorRG; }
  // The issuer enum is stored by value and reads as its zero value until set.
  void SetOrgaoEmissorRG(::keldo::WSCargas::OrgaoEmissorRG value) { FOrgaoEmissorRG = value; FOrgaoEmissorRG_Specified = true; }
  bool OrgaoEmissorRG_Specified() const { return FOrgaoEmissorRG_Specified; }
  const std::string& RG() const { return FRG; }
  // RG is text, independent of the issuer fields.
  void SetRG(const std::string& value) { FRG = value; FRG_Specified = true; }
  bool RG_Specified() const { return FRG_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  // The carrier object becomes owned by the driver, so a driver held by a Carregamento3 brings its
  // carrier into that owner's destruction chain.
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::WSCargas::TipoMotorista tipoMotorista() const { return FtipoMotorista; }
  // The accessor, setter and flag keep the lower-case tipoMotorista spelling, so callers must use
  // that exact name.
  void SettipoMotorista(::keldo::WSCargas::TipoMotorista value) { FtipoMotorista = value; FtipoMotorista_Specified = true; }
  bool tipoMotorista_Specified() const { return FtipoMotorista_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtivo = false;
  bool FAtivo_Specified = false;
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FCategoriaCNH;
  bool FCategoriaCNH_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::WSCargas::DadosBancarios2* FDadosBancarios = nullptr;
  bool FDadosBancarios_Specified = false;
  std::string FDataAdmissao;
  bool FDataAdmissao_Specified = false;
  std::string FDataEmissaoRG;
  bool FDataEmissaoRG_Specified = false;
  std::string FDataHabilitacao;
  bool FDataHabilitacao_Specified = false;
  std::string FDataNascimento;
  bool FDataNascimento_Specified = false;
  std::string FDataSuspensaoFim;
  bool FDataSuspensaoFim_Specified = false;
  std::string FDataSuspensaoInicio;
  bool FDataSuspensaoInicio_Specified = false;
  std::string FDataValidadeGR;
  bool FDataValidadeGR_Specified = false;
  std::string FDataVencimentoHabilitacao;
  bool FDataVencimentoHabilitacao_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  ::keldo::WSCargas::Endereco2* FEndereco = nullptr;
  bool FEndereco_Specified = false;
  ::keldo::WSCargas::Escolaridade FEscolaridade{};
  bool FEscolaridade_Specified = false;
  ::keldo::WSCargas::EstadoCivil FEstadoCivil{};
  bool FEstadoCivil_Specified = false;
  std::string FEstadoRG;
  bool FEstadoRG_Specified = false;
  ::keldo::WSCargas::ArrayOfMotoristaContato FListaContatos;
  bool FListaContatos_Specified = false;
  ::keldo::WSCargas::ArrayOfDadosBancarios FListaDadosBancarios;
  bool FListaDadosBancarios_Specified = false;
  std::string FMotivoBloqueio;
  bool FMotivoBloqueio_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FNumeroCartao;
  bool FNumeroCartao_Specified = false;
  std::string FNumeroHabilitacao;
  bool FNumeroHabilitacao_Specified = false;
  std::string FNumeroPISPASEP;
  bool FNumeroPISPASEP_Specified = false;
  ::keldo::WSCargas::OrgaoEmissorRG FOrgaoEmissorRG{};
  bool FOrgaoEmissorRG_Specified = false;
  std::string FRG;
  bool FRG_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::WSCargas::TipoMotorista FtipoMotorista{};
  bool FtipoMotorista_Specified = false;
};

// The alias of Motorista6 is named Motorista3; it adds no members and inherits the destructor.
class Motorista3 : public Motorista6 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Motorista3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Motorista3; }
};

// MotoristaContato of Dominio.ObjetosDeValor.Embarcador.Carga.
class MotoristaContato2 : public ::keldo::TRemotable {
 public:
  // Strings empty, the enum value-initialized and all flags false after construction.
  MotoristaContato2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MotoristaContato2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MotoristaContato2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CPF() const { return FCPF; }
  // CPF is stored as given, with no check.
  void SetCPF(const std::string& value) { FCPF = value; FCPF_Specified = true; }
  bool CPF_Specified() const { return FCPF_Specified; }
  const std::string& DataNascimento() const { return FDataNascimento; }
  // DataNascimento is unparsed text like the driver's dates.
  void SetDataNascimento(const std::string& value) { FDataNascimento = value; FDataNascimento_Specified = true; }
  bool DataNascimento_Specified() const { return FDataNascimento_Specified; }
  const std::string& Email() const { return FEmail; }
  void SetEmail(const std::string& value) { FEmail = value; FEmail_Specified = true; }
  bool Email_Specified() const { return FEmail_Specified; }
  const std::string& Nome() const { return FNome; }
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }
  const std::string& Telefone() const { return FTelefone; }
  void SetTelefone(const std::string& value) { FTelefone = value; FTelefone_Specified = true; }
  bool Telefone_Specified() const { return FTelefone_Specified; }
  ::keldo::WSCargas::TipoParentesco TipoParentesco() const { return FTipoParentesco; }
  // TipoParentesco is an enum stored by value, zero until set.
  void SetTipoParentesco(::keldo::WSCargas::TipoParentesco value) { FTipoParentesco = value; FTipoParentesco_Specified = true; }
  bool TipoParentesco_Specified() const { return FTipoParentesco_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCPF;
  bool FCPF_Specified = false;
  std::string FDataNascimento;
  bool FDataNascimento_Specified = false;
  std::string FEmail;
  bool FEmail_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
  std::string FTelefone;
  bool FTelefone_Specified = false;
  ::keldo::WSCargas::TipoParentesco FTipoParentesco{};
  bool FTipoParentesco_Specified = false;
};

// Element alias of MotoristaContato2.
class MotoristaContato : public MotoristaContato2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MotoristaContato; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MotoristaContato; }
};

// Navio of Dominio.ObjetosDeValor.Embarcador.Carga.
class Navio2 : public ::keldo::TRemotable {
 public:
  // Bools false, ints 0, strings empty, the enum value-initialized and flags false; no pointers,
  // so no destructor is declared.
  Navio2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Navio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Navio2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  // As in the other types with Atualizar, an explicit false is set apart from the default only by
  // the flag.
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo and CodigoIntegracao are ints in this class, so codes holding letters must go into the
  // string fields instead.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  // The four identification codes of the ship are separate strings; none is derived from another.
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  const std::string& CodigoEmbarcacao() const { return FCodigoEmbarcacao; }
  void SetCodigoEmbarcacao(const std::string& value) { FCodigoEmbarcacao = value; FCodigoEmbarcacao_Specified = true; }
  bool CodigoEmbarcacao_Specified() const { return FCodigoEmbarcacao_Specified; }
  const std::string& CodigoIMO() const { return FCodigoIMO; }
  // CodigoIMO is text and is not validated.
  void SetCodigoIMO(const std::string& value) { FCodigoIMO = value; FCodigoIMO_Specified = true; }
  bool CodigoIMO_Specified() const { return FCodigoIMO_Specified; }
  const std::string& CodigoIRIN() const { return FCodigoIRIN; }
  void SetCodigoIRIN(const std::string& value) { FCodigoIRIN = value; FCodigoIRIN_Specified = true; }
  bool CodigoIRIN_Specified() const { return FCodigoIRIN_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is an int here, unlike the string code of many other types in this file.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  // InativarCadastro is a plain bool with the same specified-flag rule as Atualizar.
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::WSCargas::TipoEmbarcacao TipoEmbarcacao() const { return FTipoEmbarcacao; }
  // The vessel type enum is stored by value, zero until set.
  void SetTipoEmbarcacao(::keldo::WSCargas::TipoEmbarcacao value) { FTipoEmbarcacao = value; FTipoEmbarcacao_Specified = true; }
  bool TipoEmbarcacao_Specified() const { return FTipoEmbarcacao_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  std::string FCodigoEmbarcacao;
  bool FCodigoEmbarcacao_Specified = false;
  std::string FCodigoIMO;
  bool FCodigoIMO_Specified = false;
  std::string FCodigoIRIN;
  bool FCodigoIRIN_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::WSCargas::TipoEmbarcacao FTipoEmbarcacao{};
  bool FTipoEmbarcacao_Specified = false;
};

// Element alias of Navio2.
class Navio : public Navio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Navio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Navio; }
};

// Porto of Dominio.ObjetosDeValor.Embarcador.Carga.
class Porto2 : public ::keldo::TRemotable {
 public:
  // Bools false, ints 0, strings empty, pointers null and all flags false.
  Porto2() = default;
  // Declared because the port owns an Empresa3 and an Endereco2, both freed with it.
  ~Porto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Porto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Porto2; }
  bool IsStored(std::size_t property_index) const override;

  bool AtivarDespachanteComoConsignatario() const { return FAtivarDespachanteComoConsignatario; }
  // A plain bool; false set explicitly differs from false by default only through the flag.
  void SetAtivarDespachanteComoConsignatario(bool value) { FAtivarDespachanteComoConsignatario = value; FAtivarDespachanteComoConsignatario_Specified = true; }
  bool AtivarDespachanteComoConsignatario_Specified() const { return FAtivarDespachanteComoConsignatario_Specified; }
  bool Atualizar() const { return FAtualizar; }
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo and CodigoIntegracao are ints, while CodigoDocumento, CodigoIATA and CodigoMercante are
  // strings.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  const std::string& CodigoIATA() const { return FCodigoIATA; }
  // CodigoIATA is text, stored without any length or case check.
  void SetCodigoIATA(const std::string& value) { FCodigoIATA = value; FCodigoIATA_Specified = true; }
  bool CodigoIATA_Specified() const { return FCodigoIATA_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoMercante() const { return FCodigoMercante; }
  // CodigoMercante is text, stored as given.
  void SetCodigoMercante(const std::string& value) { FCodigoMercante = value; FCodigoMercante_Specified = true; }
  bool CodigoMercante_Specified() const { return FCodigoMercante_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  int DiasAntesDoPodParaEnvioDaDocumentacao() const { return FDiasAntesDoPodParaEnvioDaDocumentacao; }
  // A day count held as int; negative values are not rejected.
  void SetDiasAntesDoPodParaEnvioDaDocumentacao(int value) { FDiasAntesDoPodParaEnvioDaDocumentacao = value; FDiasAntesDoPodParaEnvioDaDocumentacao_Specified = true; }
  bool DiasAntesDoPodParaEnvioDaDocumentacao_Specified() const { return FDiasAntesDoPodParaEnvioDaDocumentacao_Specified; }
  ::keldo::WSCargas::Empresa3* Empresa() const { return FEmpresa; }
  // The company object becomes owned by the port; passing nullptr still sets the flag.
  void SetEmpresa(::keldo::WSCargas::Empresa3* value) { FEmpresa = value; FEmpresa_Specified = true; }
  bool Empresa_Specified() const { return FEmpresa_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::WSCargas::Endereco2* Localidade() const { return FLocalidade; }
  // Localidade is an Endereco2 owned by the port, so it must not be the same object as a driver's
  // Endereco.
  void SetLocalidade(::keldo::WSCargas::Endereco2* value) { FLocalidade = value; FLocalidade_Specified = true; }
  bool Localidade_Specified() const { return FLocalidade_Specified; }
  int QuantidadeHorasFaturamentoAutomatico() const { return FQuantidadeHorasFaturamentoAutomatico; }
  // An hour count held as int with no range check.
  void SetQuantidadeHorasFaturamentoAutomatico(int value) { FQuantidadeHorasFaturamentoAutomatico = value; FQuantidadeHorasFaturamentoAutomatico_Specified = true; }
  bool QuantidadeHorasFaturamentoAutomatico_Specified() const { return FQuantidadeHorasFaturamentoAutomatico_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtivarDespachanteComoConsignatario = false;
  bool FAtivarDespachanteComoConsignatario_Specified = false;
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  std::string FCodigoIATA;
  bool FCodigoIATA_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoMercante;
  bool FCodigoMercante_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  int FDiasAntesDoPodParaEnvioDaDocumentacao = 0;
  bool FDiasAntesDoPodParaEnvioDaDocumentacao_Specified = false;
  ::keldo::WSCargas::Empresa3* FEmpresa = nullptr;
  bool FEmpresa_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::WSCargas::Endereco2* FLocalidade = nullptr;
  bool FLocalidade_Specified = false;
  int FQuantidadeHorasFaturamentoAutomatico = 0;
  bool FQuantidadeHorasFaturamentoAutomatico_Specified = false;
};

// Element alias of Porto2, inheriting its destructor.
class Porto : public Porto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Porto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Porto; }
};

// PropostaComercial of Dominio.ObjetosDeValor.Embarcador.Carga.
class PropostaComercial2 : public ::keldo::TRemotable {
 public:
  // An int 0, an empty string and two false flags; no destructor is needed.
  PropostaComercial2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PropostaComercial2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PropostaComercial2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is an int here, so an explicit 0 counts as specified while the default 0 does
  // not.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of PropostaComercial2.
class PropostaComercial : public PropostaComercial2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PropostaComercial; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PropostaComercial; }
};

// Schedule of Dominio.ObjetosDeValor.Embarcador.Carga.
class Schedule2 : public ::keldo::TRemotable {
 public:
  // Bools false, strings empty, both pointers null and all flags false.
  Schedule2() = default;
  // Declared because a schedule owns a Porto2 and a TerminalPorto2, each freed with it.
  ~Schedule2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Schedule2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Schedule2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  const std::string& DataDeadLine() const { return FDataDeadLine; }
  // The three schedule dates are unparsed text, and nothing checks that the deadline comes before
  // departure or arrival.
  void SetDataDeadLine(const std::string& value) { FDataDeadLine = value; FDataDeadLine_Specified = true; }
  bool DataDeadLine_Specified() const { return FDataDeadLine_Specified; }
  const std::string& DataPrevisaoChegadaNavio() const { return FDataPrevisaoChegadaNavio; }
  void SetDataPrevisaoChegadaNavio(const std::string& value) { FDataPrevisaoChegadaNavio = value; FDataPrevisaoChegadaNavio_Specified = true; }
  bool DataPrevisaoChegadaNavio_Specified() const { return FDataPrevisaoChegadaNavio_Specified; }
  const std::string& DataPrevisaoSaidaNavio() const { return FDataPrevisaoSaidaNavio; }
  void SetDataPrevisaoSaidaNavio(const std::string& value) { FDataPrevisaoSaidaNavio = value; FDataPrevisaoSaidaNavio_Specified = true; }
  bool DataPrevisaoSaidaNavio_Specified() const { return FDataPrevisaoSaidaNavio_Specified; }
  bool ETAConfirmado() const { return FETAConfirmado; }
  // ETAConfirmado and ETSConfirmado are independent bools, neither tied to the dates above.
  void SetETAConfirmado(bool value) { FETAConfirmado = value; FETAConfirmado_Specified = true; }
  bool ETAConfirmado_Specified() const { return FETAConfirmado_Specified; }
  bool ETSConfirmado() const { return FETSConfirmado; }
  void SetETSConfirmado(bool value) { FETSConfirmado = value; FETSConfirmado_Specified = true; }
  bool ETSConfirmado_Specified() const { return FETSConfirmado_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::WSCargas::Porto2* PortoAtracacao() const { return FPortoAtracacao; }
  // The port becomes owned by this schedule. Schedules sit in a Viagem2 array, and the trip also
  // holds a PortoAtracacao pointer, so each must get its own Porto2 object.
  void SetPortoAtracacao(::keldo::WSCargas::Porto2* value) { FPortoAtracacao = value; FPortoAtracacao_Specified = true; }
  bool PortoAtracacao_Specified() const { return FPortoAtracacao_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalAtracacao() const { return FTerminalAtracacao; }
  // TerminalPorto2 is defined further down; a pointer member needs only the type declared, and
  // that declaration can only come from the included header since nothing earlier in this file
  // declares it.
  void SetTerminalAtracacao(::keldo::WSCargas::TerminalPorto2* value) { FTerminalAtracacao = value; FTerminalAtracacao_Specified = true; }
  bool TerminalAtracacao_Specified() const { return FTerminalAtracacao_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  std::string FDataDeadLine;
  bool FDataDeadLine_Specified = false;
  std::string FDataPrevisaoChegadaNavio;
  bool FDataPrevisaoChegadaNavio_Specified = false;
  std::string FDataPrevisaoSaidaNavio;
  bool FDataPrevisaoSaidaNavio_Specified = false;
  bool FETAConfirmado = false;
  bool FETAConfirmado_Specified = false;
  bool FETSConfirmado = false;
  bool FETSConfirmado_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoAtracacao = nullptr;
  bool FPortoAtracacao_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalAtracacao = nullptr;
  bool FTerminalAtracacao_Specified = false;
};

// Element alias of Schedule2.
class Schedule : public Schedule2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Schedule; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Schedule; }
};

// TerminalPorto of Dominio.ObjetosDeValor.Embarcador.Carga.
class TerminalPorto2 : public ::keldo::TRemotable {
 public:
  // Bools false, ints 0, strings empty, pointers null and all flags false.
  TerminalPorto2() = default;
  // Declared because the terminal owns a Porto2 and a Pessoa2, each freed with it.
  ~TerminalPorto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TerminalPorto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TerminalPorto2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoMercante() const { return FCodigoMercante; }
  void SetCodigoMercante(const std::string& value) { FCodigoMercante = value; FCodigoMercante_Specified = true; }
  bool CodigoMercante_Specified() const { return FCodigoMercante_Specified; }
  const std::string& CodigoObservacaoContribuinte() const { return FCodigoObservacaoContribuinte; }
  // CodigoObservacaoContribuinte is text stored as given.
  void SetCodigoObservacaoContribuinte(const std::string& value) { FCodigoObservacaoContribuinte = value; FCodigoObservacaoContribuinte_Specified = true; }
  bool CodigoObservacaoContribuinte_Specified() const { return FCodigoObservacaoContribuinte_Specified; }
  const std::string& CodigoTerminal() const { return FCodigoTerminal; }
  // CodigoTerminal is a string, separate from the int Codigo and CodigoIntegracao.
  void SetCodigoTerminal(const std::string& value) { FCodigoTerminal = value; FCodigoTerminal_Specified = true; }
  bool CodigoTerminal_Specified() const { return FCodigoTerminal_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::WSCargas::Porto2* Porto() const { return FPorto; }
  // The terminal owns its own Porto2, so a terminal attached to a Schedule2 must hold a different
  // Porto2 object than the schedule's PortoAtracacao.
  void SetPorto(::keldo::WSCargas::Porto2* value) { FPorto = value; FPorto_Specified = true; }
  bool Porto_Specified() const { return FPorto_Specified; }
  int QuantidadeDiasEnvioDocumentacao() const { return FQuantidadeDiasEnvioDocumentacao; }
  // A day count held as int with no range check.
  void SetQuantidadeDiasEnvioDocumentacao(int value) { FQuantidadeDiasEnvioDocumentacao = value; FQuantidadeDiasEnvioDocumentacao_Specified = true; }
  bool QuantidadeDiasEnvioDocumentacao_Specified() const { return FQuantidadeDiasEnvioDocumentacao_Specified; }
  ::keldo::WSCargas::Pessoa2* Terminal() const { return FTerminal; }
  // The Pessoa2 handed in becomes owned by the terminal; passing nullptr still sets the flag.
  void SetTerminal(::keldo::WSCargas::Pessoa2* value) { FTerminal = value; FTerminal_Specified = true; }
  bool Terminal_Specified() const { return FTerminal_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoMercante;
  bool FCodigoMercante_Specified = false;
  std::string FCodigoObservacaoContribuinte;
  bool FCodigoObservacaoContribuinte_Specified = false;
  std::string FCodigoTerminal;
  bool FCodigoTerminal_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::WSCargas::Porto2* FPorto = nullptr;
  bool FPorto_Specified = false;
  int FQuantidadeDiasEnvioDocumentacao = 0;
  bool FQuantidadeDiasEnvioDocumentacao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTerminal = nullptr;
  bool FTerminal_Specified = false;
};

// Element alias of TerminalPorto2.
class TerminalPorto : public TerminalPorto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TerminalPorto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TerminalPorto; }
};

// TipoCargaEmbarcador of Dominio.ObjetosDeValor.Embarcador.Carga.
class TipoCargaEmbarcador2 : public ::keldo::TRemotable {
 public:
  // The array of strings starts empty and all strings empty and unflagged; a string array holds no
  // objects, so no destructor is declared.
  TipoCargaEmbarcador2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoCargaEmbarcador2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoCargaEmbarcador2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfstring& CNPJsDoTipoCargaNoEmbarcador() const { return FCNPJsDoTipoCargaNoEmbarcador; }
  // Replaces the CNPJ list by move; duplicates and formats are not checked.
  void SetCNPJsDoTipoCargaNoEmbarcador(::keldo::WSCargas::ArrayOfstring value) { FCNPJsDoTipoCargaNoEmbarcador = std::move(value); FCNPJsDoTipoCargaNoEmbarcador_Specified = true; }
  bool CNPJsDoTipoCargaNoEmbarcador_Specified() const { return FCNPJsDoTipoCargaNoEmbarcador_Specified; }
  const std::string& ClasseONU() const { return FClasseONU; }
  // The ONU class, PSN code, note and sequence are four independent strings; none is derived from
  // another.
  void SetClasseONU(const std::string& value) { FClasseONU = value; FClasseONU_Specified = true; }
  bool ClasseONU_Specified() const { return FClasseONU_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& CodigoPSNONU() const { return FCodigoPSNONU; }
  // CodigoPSNONU is text, kept as given.
  void SetCodigoPSNONU(const std::string& value) { FCodigoPSNONU = value; FCodigoPSNONU_Specified = true; }
  bool CodigoPSNONU_Specified() const { return FCodigoPSNONU_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& ObservacaoONU() const { return FObservacaoONU; }
  // ObservacaoONU is free text.
  void SetObservacaoONU(const std::string& value) { FObservacaoONU = value; FObservacaoONU_Specified = true; }
  bool ObservacaoONU_Specified() const { return FObservacaoONU_Specified; }
  const std::string& SequenciaONU() const { return FSequenciaONU; }
  // SequenciaONU is text, so a sequence such as "01" keeps its leading zero.
  void SetSequenciaONU(const std::string& value) { FSequenciaONU = value; FSequenciaONU_Specified = true; }
  bool SequenciaONU_Specified() const { return FSequenciaONU_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfstring FCNPJsDoTipoCargaNoEmbarcador;
  // Fields in wire order, each followed by its flag.
  bool FCNPJsDoTipoCargaNoEmbarcador_Specified = false;
  std::string FClasseONU;
  bool FClasseONU_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FCodigoPSNONU;
  bool FCodigoPSNONU_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FObservacaoONU;
  bool FObservacaoONU_Specified = false;
  std::string FSequenciaONU;
  bool FSequenciaONU_Specified = false;
};

// Element alias of TipoCargaEmbarcador2.
class TipoCargaEmbarcador : public TipoCargaEmbarcador2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoCargaEmbarcador; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoCargaEmbarcador; }
};

// TipoContainer of Dominio.ObjetosDeValor.Embarcador.Carga.
class TipoContainer2 : public ::keldo::TRemotable {
 public:
  // Bools false, ints 0, strings empty, decimal pointers null and all flags false.
  TipoContainer2() = default;
  // Declared because the container type owns six TXSDecimal pointers, each freed with it.
  ~TipoContainer2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoContainer2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoContainer2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  // A plain bool; an explicit false is set apart from the default only by the flag.
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumento() const { return FCodigoDocumento; }
  void SetCodigoDocumento(const std::string& value) { FCodigoDocumento = value; FCodigoDocumento_Specified = true; }
  bool CodigoDocumento_Specified() const { return FCodigoDocumento_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is an int here, as in Container2.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& FFE() const { return FFFE; }
  // The accessor is FFE while the field is FFFE, because fields carry an F prefix; the two refer
  // to the same value.
  void SetFFE(const std::string& value) { FFFE = value; FFFE_Specified = true; }
  bool FFE_Specified() const { return FFFE_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::TXSDecimal* MetrosCubicos() const { return FMetrosCubicos; }
  // MetrosCubicos is an owned decimal with no relation computed to any weight field.
  void SetMetrosCubicos(::keldo::TXSDecimal* value) { FMetrosCubicos = value; FMetrosCubicos_Specified = true; }
  bool MetrosCubicos_Specified() const { return FMetrosCubicos_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  // PesoLiquido and PesoMaximo are separate decimals; nothing checks that the net weight stays
  // below the maximum.
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  ::keldo::TXSDecimal* PesoMaximo() const { return FPesoMaximo; }
  // Same pointer and flag rules as PesoLiquido.
  void SetPesoMaximo(::keldo::TXSDecimal* value) { FPesoMaximo = value; FPesoMaximo_Specified = true; }
  bool PesoMaximo_Specified() const { return FPesoMaximo_Specified; }
  const std::string& TEU() const { return FTEU; }
  // TEU is held as text, not as a number.
  void SetTEU(const std::string& value) { FTEU = value; FTEU_Specified = true; }
  bool TEU_Specified() const { return FTEU_Specified; }
  ::keldo::TXSDecimal* Tara() const { return FTara; }
  // Tara is a decimal here, unlike the int Tara of Container2, so fractional tare values can be
  // held.
  void SetTara(::keldo::TXSDecimal* value) { FTara = value; FTara_Specified = true; }
  bool Tara_Specified() const { return FTara_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // Valor is an owned decimal not derived from any other field.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumento;
  bool FCodigoDocumento_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FFFE;
  bool FFFE_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::TXSDecimal* FMetrosCubicos = nullptr;
  bool FMetrosCubicos_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  ::keldo::TXSDecimal* FPesoMaximo = nullptr;
  bool FPesoMaximo_Specified = false;
  std::string FTEU;
  bool FTEU_Specified = false;
  ::keldo::TXSDecimal* FTara = nullptr;
  bool FTara_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

// Element alias of TipoContainer2, inheriting its destructor.
class TipoContainer : public TipoContainer2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoContainer; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoContainer; }
};

// TipoDetalhe of Dominio.ObjetosDeValor.Embarcador.Carga.
class TipoDetalhe2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no destructor is needed.
  TipoDetalhe2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoDetalhe2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoDetalhe2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TipoDetalhe2.
class TipoDetalhe : public TipoDetalhe2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoDetalhe; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoDetalhe; }
};

// TipoOperacao of Dominio.ObjetosDeValor.Embarcador.Carga.
class TipoOperacao2 : public ::keldo::TRemotable {
 public:
  // Bools false, string arrays and strings empty, enums value-initialized and flags false; no
  // owned objects, so no destructor is declared.
  TipoOperacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoOperacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoOperacao2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  bool BloquearEmissaoDeEntidadeSemCadastro() const { return FBloquearEmissaoDeEntidadeSemCadastro; }
  // The two blocking switches are independent bools; setting one does not imply the other.
  void SetBloquearEmissaoDeEntidadeSemCadastro(bool value) { FBloquearEmissaoDeEntidadeSemCadastro = value; FBloquearEmissaoDeEntidadeSemCadastro_Specified = true; }
  bool BloquearEmissaoDeEntidadeSemCadastro_Specified() const { return FBloquearEmissaoDeEntidadeSemCadastro_Specified; }
  bool BloquearEmissaoDosDestinatario() const { return FBloquearEmissaoDosDestinatario; }
  // An explicit false here differs from the default only through the flag.
  void SetBloquearEmissaoDosDestinatario(bool value) { FBloquearEmissaoDosDestinatario = value; FBloquearEmissaoDosDestinatario_Specified = true; }
  bool BloquearEmissaoDosDestinatario_Specified() const { return FBloquearEmissaoDosDestinatario_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& CNPJsDaOperacao() const { return FCNPJsDaOperacao; }
  // Replaces the operation's CNPJ list by move; duplicates are kept.
  void SetCNPJsDaOperacao(::keldo::WSCargas::ArrayOfstring value) { FCNPJsDaOperacao = std::move(value); FCNPJsDaOperacao_Specified = true; }
  bool CNPJsDaOperacao_Specified() const { return FCNPJsDaOperacao_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& CNPJsDestinatariosNaoAutorizados() const { return FCNPJsDestinatariosNaoAutorizados; }
  // The list of unauthorized recipient CNPJs is separate from CNPJsDaOperacao, and nothing checks
  // overlap between the two.
  void SetCNPJsDestinatariosNaoAutorizados(::keldo::WSCargas::ArrayOfstring value) { FCNPJsDestinatariosNaoAutorizados = std::move(value); FCNPJsDestinatariosNaoAutorizados_Specified = true; }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return FCNPJsDestinatariosNaoAutorizados_Specified; }
  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  // CodigoIntegracao is a string in this class.
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::ModalPropostaMultimodal ModalPropostaMultimodal() const { return FModalPropostaMultimodal; }
  // The four multimodal enums are stored by value, each zero until set, and are independent of one
  // another.
  void SetModalPropostaMultimodal(::keldo::WSCargas::ModalPropostaMultimodal value) { FModalPropostaMultimodal = value; FModalPropostaMultimodal_Specified = true; }
  bool ModalPropostaMultimodal_Specified() const { return FModalPropostaMultimodal_Specified; }
  ::keldo::WSCargas::TipoCobrancaMultimodal TipoCobrancaMultimodal() const { return FTipoCobrancaMultimodal; }
  // Same enum rules as ModalPropostaMultimodal.
  void SetTipoCobrancaMultimodal(::keldo::WSCargas::TipoCobrancaMultimodal value) { FTipoCobrancaMultimodal = value; FTipoCobrancaMultimodal_Specified = true; }
  bool TipoCobrancaMultimodal_Specified() const { return FTipoCobrancaMultimodal_Specified; }
  ::keldo::WSCargas::TipoPropostaMultimodal TipoPropostaMultimodal() const { return FTipoPropostaMultimodal; }
  // Same enum rules as ModalPropostaMultimodal.
  void SetTipoPropostaMultimodal(::keldo::WSCargas::TipoPropostaMultimodal value) { FTipoPropostaMultimodal = value; FTipoPropostaMultimodal_Specified = true; }
  bool TipoPropostaMultimodal_Specified() const { return FTipoPropostaMultimodal_Specified; }
  ::keldo::WSCargas::TipoServicoMultimodal TipoServicoMultimodal() const { return FTipoServicoMultimodal; }
  // Same enum rules as ModalPropostaMultimodal.
  void SetTipoServicoMultimodal(::keldo::WSCargas::TipoServicoMultimodal value) { FTipoServicoMultimodal = value; FTipoServicoMultimodal_Specified = true; }
  bool TipoServicoMultimodal_Specified() const { return FTipoServicoMultimodal_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  bool FBloquearEmissaoDeEntidadeSemCadastro = false;
  bool FBloquearEmissaoDeEntidadeSemCadastro_Specified = false;
  bool FBloquearEmissaoDosDestinatario = false;
  bool FBloquearEmissaoDosDestinatario_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FCNPJsDaOperacao;
  bool FCNPJsDaOperacao_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FCNPJsDestinatariosNaoAutorizados;
  bool FCNPJsDestinatariosNaoAutorizados_Specified = false;
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::ModalPropostaMultimodal FModalPropostaMultimodal{};
  bool FModalPropostaMultimodal_Specified = false;
  ::keldo::WSCargas::TipoCobrancaMultimodal FTipoCobrancaMultimodal{};
  bool FTipoCobrancaMultimodal_Specified = false;
  ::keldo::WSCargas::TipoPropostaMultimodal FTipoPropostaMultimodal{};
  bool FTipoPropostaMultimodal_Specified = false;
  ::keldo::WSCargas::TipoServicoMultimodal FTipoServicoMultimodal{};
  bool FTipoServicoMultimodal_Specified = false;
};

// Element alias of TipoOperacao2.
class TipoOperacao : public TipoOperacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoOperacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoOperacao; }
};

// Transbordo of Dominio.ObjetosDeValor.Embarcador.Carga.
class Transbordo2 : public ::keldo::TRemotable {
 public:
  // Ints 0, pointers null and all flags false.
  Transbordo2() = default;
  // Declared because a transshipment owns a Navio2, a Porto2, a TerminalPorto2 and a Viagem2, each
  // freed with it.
  ~Transbordo2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Transbordo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Transbordo2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao is an int here.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  ::keldo::WSCargas::Navio2* Navio() const { return FNavio; }
  // The ship becomes owned by this transshipment and must not also be the Navio of its own
  // Viagem2.
  void SetNavio(::keldo::WSCargas::Navio2* value) { FNavio = value; FNavio_Specified = true; }
  bool Navio_Specified() const { return FNavio_Specified; }
  ::keldo::WSCargas::Porto2* Porto() const { return FPorto; }
  // The port is owned here and must differ from the Porto2 held by the terminal or the trip.
  void SetPorto(::keldo::WSCargas::Porto2* value) { FPorto = value; FPorto_Specified = true; }
  bool Porto_Specified() const { return FPorto_Specified; }
  int Sequencia() const { return FSequencia; }
  // Sequencia is a plain int; nothing checks that sequences of several transshipments are unique
  // or in order.
  void SetSequencia(int value) { FSequencia = value; FSequencia_Specified = true; }
  bool Sequencia_Specified() const { return FSequencia_Specified; }
  ::keldo::WSCargas::TerminalPorto2* Terminal() const { return FTerminal; }
  // The terminal is owned here, together with the Porto2 and Pessoa2 it owns in turn.
  void SetTerminal(::keldo::WSCargas::TerminalPorto2* value) { FTerminal = value; FTerminal_Specified = true; }
  bool Terminal_Specified() const { return FTerminal_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Viagem2 is defined further down, so only its declaration from the included header is needed
  // here. The trip brings along its own ship, port, terminal and schedules.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  ::keldo::WSCargas::Navio2* FNavio = nullptr;
  bool FNavio_Specified = false;
  ::keldo::WSCargas::Porto2* FPorto = nullptr;
  bool FPorto_Specified = false;
  int FSequencia = 0;
  bool FSequencia_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminal = nullptr;
  bool FTerminal_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
};

// Element alias of Transbordo2.
class Transbordo : public Transbordo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Transbordo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Transbordo; }
};

// UnidadeDeMedida of Dominio.ObjetosDeValor.Embarcador.Carga.
class UnidadeDeMedida2 : public ::keldo::TRemotable {
 public:
  // An int 0, an empty string, a value-initialized enum and three false flags; nothing owned, so
  // no destructor is declared.
  UnidadeDeMedida2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeDeMedida2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeDeMedida2; }
  bool IsStored(std::size_t property_index) const override;

  int Codigo() const { return FCodigo; }
  // Codigo is an int independent of Descricao.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::UnidadeMedida2 UnidadeMedida() const { return FUnidadeMedida; }
  // The unit is an enum of type UnidadeMedida2, a different type from this class UnidadeDeMedida2;
  // it is stored by value and reads as zero until set.
  void SetUnidadeMedida(::keldo::WSCargas::UnidadeMedida2 value) { FUnidadeMedida = value; FUnidadeMedida_Specified = true; }
  bool UnidadeMedida_Specified() const { return FUnidadeMedida_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::UnidadeMedida2 FUnidadeMedida{};
  bool FUnidadeMedida_Specified = false;
};

// Element alias of UnidadeDeMedida2.
class UnidadeDeMedida : public UnidadeDeMedida2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::UnidadeDeMedida; }
  const ::keldo::TypeInfo& ClassType() const override { return info::UnidadeDeMedida; }
};

// Viagem of Dominio.ObjetosDeValor.Embarcador.Carga.
class Viagem2 : public ::keldo::TRemotable {
 public:
  // Bools false, ints 0, strings empty, pointers null, the schedule array empty and all flags
  // false.
  Viagem2() = default;
  // Declared because a trip owns a Navio2, a Porto2, a TerminalPorto2 and the Schedule2 items of
  // its array, each freed with it.
  ~Viagem2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Viagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Viagem2; }
  bool IsStored(std::size_t property_index) const override;

  bool Atualizar() const { return FAtualizar; }
  // A plain bool; an explicit false is set apart from the default only by the flag.
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  int Codigo() const { return FCodigo; }
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  int CodigoIntegracao() const { return FCodigoIntegracao; }
  // Codigo and CodigoIntegracao are ints here, independent of NumeroViagem.
  void SetCodigoIntegracao(int value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& DataDeadLine() const { return FDataDeadLine; }
  // The trip dates are unparsed text, separate from the dates in each Schedule2 item; nothing
  // keeps the two sets in step.
  void SetDataDeadLine(const std::string& value) { FDataDeadLine = value; FDataDeadLine_Specified = true; }
  bool DataDeadLine_Specified() const { return FDataDeadLine_Specified; }
  const std::string& DataPrevisaoChegadaNavio() const { return FDataPrevisaoChegadaNavio; }
  void SetDataPrevisaoChegadaNavio(const std::string& value) { FDataPrevisaoChegadaNavio = value; FDataPrevisaoChegadaNavio_Specified = true; }
  bool DataPrevisaoChegadaNavio_Specified() const { return FDataPrevisaoChegadaNavio_Specified; }
  const std::string& DataPrevisaoSaidaNavio() const { return FDataPrevisaoSaidaNavio; }
  void SetDataPrevisaoSaidaNavio(const std::string& value) { FDataPrevisaoSaidaNavio = value; FDataPrevisaoSaidaNavio_Specified = true; }
  bool DataPrevisaoSaidaNavio_Specified() const { return FDataPrevisaoSaidaNavio_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::DirecaoViagemMultimodal Direcao() const { return FDirecao; }
  // The direction enum is stored by value and reads as zero until set.
  void SetDirecao(::keldo::WSCargas::DirecaoViagemMultimodal value) { FDirecao = value; FDirecao_Specified = true; }
  bool Direcao_Specified() const { return FDirecao_Specified; }
  bool ETAConfirmado() const { return FETAConfirmado; }
  // The confirmation flags are plain bools, not tied to the date strings.
  void SetETAConfirmado(bool value) { FETAConfirmado = value; FETAConfirmado_Specified = true; }
  bool ETAConfirmado_Specified() const { return FETAConfirmado_Specified; }
  bool ETSConfirmado() const { return FETSConfirmado; }
  void SetETSConfirmado(bool value) { FETSConfirmado = value; FETSConfirmado_Specified = true; }
  bool ETSConfirmado_Specified() const { return FETSConfirmado_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::WSCargas::Navio2* Navio() const { return FNavio; }
  // The ship becomes owned by this trip, so the same Navio2 must not also be set on a Transbordo2.
  void SetNavio(::keldo::WSCargas::Navio2* value) { FNavio = value; FNavio_Specified = true; }
  bool Navio_Specified() const { return FNavio_Specified; }
  int NumeroViagem() const { return FNumeroViagem; }
  // NumeroViagem is an int, so trip numbers with letters or leading zeros cannot be held here.
  void SetNumeroViagem(int value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  ::keldo::WSCargas::Porto2* PortoAtracacao() const { return FPortoAtracacao; }
  // The docking port is owned by the trip and must be a different object from the ports of its
  // schedules.
  void SetPortoAtracacao(::keldo::WSCargas::Porto2* value) { FPortoAtracacao = value; FPortoAtracacao_Specified = true; }
  bool PortoAtracacao_Specified() const { return FPortoAtracacao_Specified; }
  const ::keldo::WSCargas::ArrayOfSchedule& Schedules() const { return FSchedules; }
  // Replaces the schedule list by move. Its items are owned by the trip, and each item owns its
  // own port and terminal.
  void SetSchedules(::keldo::WSCargas::ArrayOfSchedule value) { FSchedules = std::move(value); FSchedules_Specified = true; }
  bool Schedules_Specified() const { return FSchedules_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalAtracacao() const { return FTerminalAtracacao; }
  // The docking terminal is owned by the trip; passing nullptr still sets the flag.
  void SetTerminalAtracacao(::keldo::WSCargas::TerminalPorto2* value) { FTerminalAtracacao = value; FTerminalAtracacao_Specified = true; }
  bool TerminalAtracacao_Specified() const { return FTerminalAtracacao_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  int FCodigoIntegracao = 0;
  bool FCodigoIntegracao_Specified = false;
  std::string FDataDeadLine;
  bool FDataDeadLine_Specified = false;
  std::string FDataPrevisaoChegadaNavio;
  bool FDataPrevisaoChegadaNavio_Specified = false;
  std::string FDataPrevisaoSaidaNavio;
  bool FDataPrevisaoSaidaNavio_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::DirecaoViagemMultimodal FDirecao{};
  bool FDirecao_Specified = false;
  bool FETAConfirmado = false;
  bool FETAConfirmado_Specified = false;
  bool FETSConfirmado = false;
  bool FETSConfirmado_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::WSCargas::Navio2* FNavio = nullptr;
  bool FNavio_Specified = false;
  int FNumeroViagem = 0;
  bool FNumeroViagem_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoAtracacao = nullptr;
  bool FPortoAtracacao_Specified = false;
  ::keldo::WSCargas::ArrayOfSchedule FSchedules;
  bool FSchedules_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalAtracacao = nullptr;
  bool FTerminalAtracacao_Specified = false;
};

// Element alias of Viagem2, inheriting its destructor.
class Viagem : public Viagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Viagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Viagem; }
};

// BlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga.
class BlocoCarregamento3 : public ::keldo::TRemotable {
 public:
  // A string empty, an int 0 and both flags false. This type belongs to the MontagemCarga group
  // and differs in fields from BlocoCarregamento4 above.
  BlocoCarregamento3() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocoCarregamento3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocoCarregamento3; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Bloco() const { return FBloco; }
  // Bloco is held as text.
  void SetBloco(const std::string& value) { FBloco = value; FBloco_Specified = true; }
  bool Bloco_Specified() const { return FBloco_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo is an int, so an explicit 0 counts as specified while the default 0 does not.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }

 private:
  // The two fields with their flags.
  std::string FBloco;
  bool FBloco_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
};

// This alias is named BlocoCarregamento and derives from BlocoCarregamento3, so the unsuffixed
// name belongs to the MontagemCarga block.
class BlocoCarregamento : public BlocoCarregamento3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocoCarregamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocoCarregamento; }
};

// BlocosPedidosCarregamento of Dominio.ObjetosDeValor.Embarcador.Pedido.
class BlocosPedidosCarregamento2 : public ::keldo::TRemotable {
 public:
  // The array starts empty, ProtocoloPedido 0 and both flags false.
  BlocosPedidosCarregamento2() = default;
  // No pointer members, yet a destructor is declared: the block array holds objects, and those
  // items are freed with this object.
  ~BlocosPedidosCarregamento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocosPedidosCarregamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocosPedidosCarregamento2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfBlocoCarregamento& BlocosCarregamento() const { return FBlocosCarregamento; }
  // Replaces the block list by move. Items of a Carregamento3's BlocosPedidosCarregamento array
  // are of this kind, so the whole tree is freed from there.
  void SetBlocosCarregamento(::keldo::WSCargas::ArrayOfBlocoCarregamento value) { FBlocosCarregamento = std::move(value); FBlocosCarregamento_Specified = true; }
  bool BlocosCarregamento_Specified() const { return FBlocosCarregamento_Specified; }
  int ProtocoloPedido() const { return FProtocoloPedido; }
  // ProtocoloPedido is an int; nothing checks it against the ProtocolosPedidos list of the owning
  // Carregamento3.
  void SetProtocoloPedido(int value) { FProtocoloPedido = value; FProtocoloPedido_Specified = true; }
  bool ProtocoloPedido_Specified() const { return FProtocoloPedido_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfBlocoCarregamento FBlocosCarregamento;
  // Fields in wire order, each followed by its flag.
  bool FBlocosCarregamento_Specified = false;
  int FProtocoloPedido = 0;
  bool FProtocoloPedido_Specified = false;
};

// Element alias of BlocosPedidosCarregamento2.
class BlocosPedidosCarregamento : public BlocosPedidosCarregamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BlocosPedidosCarregamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BlocosPedidosCarregamento; }
};

// CanalEntrega of Dominio.ObjetosDeValor.Embarcador.Pedido.
class CanalEntrega2 : public ::keldo::TRemotable {
 public:
  // Strings empty, the filial pointer null and all flags false.
  CanalEntrega2() = default;
  // Declared because the channel owns a Filial4, freed with it.
  ~CanalEntrega2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanalEntrega2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanalEntrega2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent strings.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // The filial object becomes owned by this channel and must not be shared with a CanalVenda2 or
  // LinhaSeparacao2.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
};

// Element alias of CanalEntrega2.
class CanalEntrega : public CanalEntrega2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanalEntrega; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanalEntrega; }
};

// CanalVenda of Dominio.ObjetosDeValor.Embarcador.Pedido.
class CanalVenda2 : public ::keldo::TRemotable {
 public:
  // Strings empty, the filial pointer null and all flags false; the layout matches CanalEntrega2.
  CanalVenda2() = default;
  // Declared because the channel owns a Filial4, freed with it.
  ~CanalVenda2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanalVenda2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanalVenda2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent strings.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // Same ownership rule for the filial as in CanalEntrega2.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
};

// Element alias of CanalVenda2.
class CanalVenda : public CanalVenda2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CanalVenda; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CanalVenda; }
};

// Deposito of Dominio.ObjetosDeValor.Embarcador.Pedido.
class Deposito2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no destructor is needed.
  Deposito2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Deposito2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Deposito2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of Deposito2.
class Deposito : public Deposito2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Deposito; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Deposito; }
};

// FinalidadeProduto of Dominio.ObjetosDeValor.Embarcador.Pedido.
class FinalidadeProduto2 : public ::keldo::TRemotable {
 public:
  // Strings empty, both account pointers null and all flags false.
  FinalidadeProduto2() = default;
  // Declared because the class owns two PlanoDeConta2 objects, both freed with it.
  ~FinalidadeProduto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::FinalidadeProduto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FinalidadeProduto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent strings.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::PlanoDeConta2* PlanoContaCredito() const { return FPlanoContaCredito; }
  // The credit and debit accounts are separate owned pointers, so they must be two distinct
  // objects even when they describe the same account.
  void SetPlanoContaCredito(::keldo::WSCargas::PlanoDeConta2* value) { FPlanoContaCredito = value; FPlanoContaCredito_Specified = true; }
  bool PlanoContaCredito_Specified() const { return FPlanoContaCredito_Specified; }
  ::keldo::WSCargas::PlanoDeConta2* PlanoContaDebito() const { return FPlanoContaDebito; }
  // Same ownership rule as SetPlanoContaCredito.
  void SetPlanoContaDebito(::keldo::WSCargas::PlanoDeConta2* value) { FPlanoContaDebito = value; FPlanoContaDebito_Specified = true; }
  bool PlanoContaDebito_Specified() const { return FPlanoContaDebito_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::PlanoDeConta2* FPlanoContaCredito = nullptr;
  bool FPlanoContaCredito_Specified = false;
  ::keldo::WSCargas::PlanoDeConta2* FPlanoContaDebito = nullptr;
  bool FPlanoContaDebito_Specified = false;
};

// Element alias of FinalidadeProduto2.
class FinalidadeProduto : public FinalidadeProduto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::FinalidadeProduto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::FinalidadeProduto; }
};

// LinhaSeparacao of Dominio.ObjetosDeValor.Embarcador.Pedido.
class LinhaSeparacao2 : public ::keldo::TRemotable {
 public:
  // Strings empty, the filial pointer null, ints 0, bools false and all flags false.
  LinhaSeparacao2() = default;
  // Declared because the line owns a Filial4, freed with it.
  ~LinhaSeparacao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::LinhaSeparacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::LinhaSeparacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent strings.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // The filial is owned by this line and must not be shared with another parent.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }
  int NivelPrioridade() const { return FNivelPrioridade; }
  // NivelPrioridade is a plain int with no range check, so negative priorities are stored as
  // given.
  void SetNivelPrioridade(int value) { FNivelPrioridade = value; FNivelPrioridade_Specified = true; }
  bool NivelPrioridade_Specified() const { return FNivelPrioridade_Specified; }
  bool Roteiriza() const { return FRoteiriza; }
  // Roteiriza reads false both by default and after SetRoteiriza(false); only the flag tells them
  // apart.
  void SetRoteiriza(bool value) { FRoteiriza = value; FRoteiriza_Specified = true; }
  bool Roteiriza_Specified() const { return FRoteiriza_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
  int FNivelPrioridade = 0;
  bool FNivelPrioridade_Specified = false;
  bool FRoteiriza = false;
  bool FRoteiriza_Specified = false;
};

// Element alias of LinhaSeparacao2.
class LinhaSeparacao : public LinhaSeparacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::LinhaSeparacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::LinhaSeparacao; }
};

// MarcaProduto of Dominio.ObjetosDeValor.Embarcador.Pedido.
class MarcaProduto2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no destructor is needed.
  MarcaProduto2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::MarcaProduto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MarcaProduto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of MarcaProduto2.
class MarcaProduto : public MarcaProduto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::MarcaProduto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::MarcaProduto; }
};

// Produto of Dominio.ObjetosDeValor.Embarcador.Pedido.
class Produto3 : public ::keldo::TRemotable {
 public:
  // Every decimal and object pointer starts null, strings and arrays empty, ints 0, bools false
  // and every flag false.
  Produto3() = default;
  // Declared because the product owns many TXSDecimal pointers, an EnderecoProduto2, a
  // FinalidadeProduto2, a LinhaSeparacao2, a MarcaProduto2, a TipoEmbalagem2 and the items of its
  // object arrays, all freed with it.
  ~Produto3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Produto3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Produto3; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Altura() const { return FAltura; }
  // Altura and AlturaCM are two separate decimals; setting one does not convert or fill in the
  // other, so a caller using both must set both.
  void SetAltura(::keldo::TXSDecimal* value) { FAltura = value; FAltura_Specified = true; }
  bool Altura_Specified() const { return FAltura_Specified; }
  ::keldo::TXSDecimal* AlturaCM() const { return FAlturaCM; }
  // Same independence as Altura, for the centimetre field.
  void SetAlturaCM(::keldo::TXSDecimal* value) { FAlturaCM = value; FAlturaCM_Specified = true; }
  bool AlturaCM_Specified() const { return FAlturaCM_Specified; }
  bool Atualizar() const { return FAtualizar; }
  // A plain bool; an explicit false is set apart from the default only by the flag.
  void SetAtualizar(bool value) { FAtualizar = value; FAtualizar_Specified = true; }
  bool Atualizar_Specified() const { return FAtualizar_Specified; }
  const std::string& CSTICMS() const { return FCSTICMS; }
  // CSTICMS is held as text, so codes with leading zeros such as "00" survive.
  void SetCSTICMS(const std::string& value) { FCSTICMS = value; FCSTICMS_Specified = true; }
  bool CSTICMS_Specified() const { return FCSTICMS_Specified; }
  ::keldo::TXSDecimal* Camada() const { return FCamada; }
  // Camada and Lastro are separate decimals; no pallet count is derived from them here.
  void SetCamada(::keldo::TXSDecimal* value) { FCamada = value; FCamada_Specified = true; }
  bool Camada_Specified() const { return FCamada_Specified; }
  const std::string& Canal() const { return FCanal; }
  // Canal and CanalDistribuicao are separate strings and are not linked to the CanalEntrega2 or
  // CanalVenda2 types.
  void SetCanal(const std::string& value) { FCanal = value; FCanal_Specified = true; }
  bool Canal_Specified() const { return FCanal_Specified; }
  const std::string& CanalDistribuicao() const { return FCanalDistribuicao; }
  void SetCanalDistribuicao(const std::string& value) { FCanalDistribuicao = value; FCanalDistribuicao_Specified = true; }
  bool CanalDistribuicao_Specified() const { return FCanalDistribuicao_Specified; }
  const std::string& ClasseLogistica() const { return FClasseLogistica; }
  // ClasseLogistica is free text.
  void SetClasseLogistica(const std::string& value) { FClasseLogistica = value; FClasseLogistica_Specified = true; }
  bool ClasseLogistica_Specified() const { return FClasseLogistica_Specified; }
  int Codigo() const { return FCodigo; }
  // Codigo is an int, while CodigoProduto below is a string; the two are never synchronised.
  void SetCodigo(int value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& CodigoDocumentacao() const { return FCodigoDocumentacao; }
  // CodigoDocumentacao is text stored as given.
  void SetCodigoDocumentacao(const std::string& value) { FCodigoDocumentacao = value; FCodigoDocumentacao_Specified = true; }
  bool CodigoDocumentacao_Specified() const { return FCodigoDocumentacao_Specified; }
  const std::string& CodigoEAN() const { return FCodigoEAN; }
  // CodigoEAN and CodigocEAN are two distinct fields, told apart only by the lower-case c, and are
  // set independently.
  void SetCodigoEAN(const std::string& value) { FCodigoEAN = value; FCodigoEAN_Specified = true; }
  bool CodigoEAN_Specified() const { return FCodigoEAN_Specified; }
  const std::string& CodigoGrupoProduto() const { return FCodigoGrupoProduto; }
  // The group code and DescricaoGrupoProduto are separate strings with no lookup between them.
  void SetCodigoGrupoProduto(const std::string& value) { FCodigoGrupoProduto = value; FCodigoGrupoProduto_Specified = true; }
  bool CodigoGrupoProduto_Specified() const { return FCodigoGrupoProduto_Specified; }
  const std::string& CodigoNCM() const { return FCodigoNCM; }
  // CodigoNCM is text, so its leading zeros and dots are kept as given.
  void SetCodigoNCM(const std::string& value) { FCodigoNCM = value; FCodigoNCM_Specified = true; }
  bool CodigoNCM_Specified() const { return FCodigoNCM_Specified; }
  const std::string& CodigoNFCI() const { return FCodigoNFCI; }
  // CodigoNFCI is text stored as given.
  void SetCodigoNFCI(const std::string& value) { FCodigoNFCI = value; FCodigoNFCI_Specified = true; }
  bool CodigoNFCI_Specified() const { return FCodigoNFCI_Specified; }
  const std::string& CodigoOrganizacao() const { return FCodigoOrganizacao; }
  // CodigoOrganizacao is a single string, separate from the Organizacao array below.
  void SetCodigoOrganizacao(const std::string& value) { FCodigoOrganizacao = value; FCodigoOrganizacao_Specified = true; }
  bool CodigoOrganizacao_Specified() const { return FCodigoOrganizacao_Specified; }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  // CodigoProduto is the product code as text, independent of the int Codigo.
  void SetCodigoProduto(const std::string& value) { FCodigoProduto = value; FCodigoProduto_Specified = true; }
  bool CodigoProduto_Specified() const { return FCodigoProduto_Specified; }
  const std::string& CodigocEAN() const { return FCodigocEAN; }
  // CodigocEAN follows the same text rules as CodigoEAN.
  void SetCodigocEAN(const std::string& value) { FCodigocEAN = value; FCodigocEAN_Specified = true; }
  bool CodigocEAN_Specified() const { return FCodigocEAN_Specified; }
  ::keldo::TXSDecimal* Comprimento() const { return FComprimento; }
  // Comprimento and ComprimentoCM are independent decimals, as with Altura.
  void SetComprimento(::keldo::TXSDecimal* value) { FComprimento = value; FComprimento_Specified = true; }
  bool Comprimento_Specified() const { return FComprimento_Specified; }
  ::keldo::TXSDecimal* ComprimentoCM() const { return FComprimentoCM; }
  // Same independence as Comprimento, for the centimetre field.
  void SetComprimentoCM(::keldo::TXSDecimal* value) { FComprimentoCM = value; FComprimentoCM_Specified = true; }
  bool ComprimentoCM_Specified() const { return FComprimentoCM_Specified; }
  const std::string& DescricaoGrupoProduto() const { return FDescricaoGrupoProduto; }
  // DescricaoGrupoProduto is free text.
  void SetDescricaoGrupoProduto(const std::string& value) { FDescricaoGrupoProduto = value; FDescricaoGrupoProduto_Specified = true; }
  bool DescricaoGrupoProduto_Specified() const { return FDescricaoGrupoProduto_Specified; }
  const std::string& DescricaoProduto() const { return FDescricaoProduto; }
  // DescricaoProduto is free text.
  void SetDescricaoProduto(const std::string& value) { FDescricaoProduto = value; FDescricaoProduto_Specified = true; }
  bool DescricaoProduto_Specified() const { return FDescricaoProduto_Specified; }
  ::keldo::WSCargas::EnderecoProduto2* EnderecoProduto() const { return FEnderecoProduto; }
  // The product address object becomes owned by the product; passing nullptr still sets the flag.
  void SetEnderecoProduto(::keldo::WSCargas::EnderecoProduto2* value) { FEnderecoProduto = value; FEnderecoProduto_Specified = true; }
  bool EnderecoProduto_Specified() const { return FEnderecoProduto_Specified; }
  const ::keldo::WSCargas::ArrayOfFiliais& Filiais() const { return FFiliais; }
  // Replaces the filial list by move; duplicates are kept.
  void SetFiliais(::keldo::WSCargas::ArrayOfFiliais value) { FFiliais = std::move(value); FFiliais_Specified = true; }
  bool Filiais_Specified() const { return FFiliais_Specified; }
  ::keldo::WSCargas::FinalidadeProduto2* FinalidadeProduto() const { return FFinalidadeProduto; }
  // The purpose object becomes owned here, along with the two accounts it owns.
  void SetFinalidadeProduto(::keldo::WSCargas::FinalidadeProduto2* value) { FFinalidadeProduto = value; FFinalidadeProduto_Specified = true; }
  bool FinalidadeProduto_Specified() const { return FFinalidadeProduto_Specified; }
  const std::string& IdDemanda() const { return FIdDemanda; }
  // IdDemanda is text stored as given.
  void SetIdDemanda(const std::string& value) { FIdDemanda = value; FIdDemanda_Specified = true; }
  bool IdDemanda_Specified() const { return FIdDemanda_Specified; }
  int Imuno() const { return FImuno; }
  // Imuno is an int, so an explicit 0 differs from the default only through the flag.
  void SetImuno(int value) { FImuno = value; FImuno_Specified = true; }
  bool Imuno_Specified() const { return FImuno_Specified; }
  bool InativarCadastro() const { return FInativarCadastro; }
  // InativarCadastro is a plain bool with the usual flag rule.
  void SetInativarCadastro(bool value) { FInativarCadastro = value; FInativarCadastro_Specified = true; }
  bool InativarCadastro_Specified() const { return FInativarCadastro_Specified; }
  ::keldo::TXSDecimal* Largura() const { return FLargura; }
  // Largura and LarguraCM are independent decimals, as with Altura.
  void SetLargura(::keldo::TXSDecimal* value) { FLargura = value; FLargura_Specified = true; }
  bool Largura_Specified() const { return FLargura_Specified; }
  ::keldo::TXSDecimal* LarguraCM() const { return FLarguraCM; }
  // Same independence as Largura, for the centimetre field.
  void SetLarguraCM(::keldo::TXSDecimal* value) { FLarguraCM = value; FLarguraCM_Specified = true; }
  bool LarguraCM_Specified() const { return FLarguraCM_Specified; }
  ::keldo::TXSDecimal* Lastro() const { return FLastro; }
  // Lastro is an owned decimal; see Camada.
  void SetLastro(::keldo::TXSDecimal* value) { FLastro = value; FLastro_Specified = true; }
  bool Lastro_Specified() const { return FLastro_Specified; }
  ::keldo::WSCargas::LinhaSeparacao2* LinhaSeparacao() const { return FLinhaSeparacao; }
  // The separation line becomes owned here together with its own Filial4.
  void SetLinhaSeparacao(::keldo::WSCargas::LinhaSeparacao2* value) { FLinhaSeparacao = value; FLinhaSeparacao_Specified = true; }
  bool LinhaSeparacao_Specified() const { return FLinhaSeparacao_Specified; }
  ::keldo::WSCargas::MarcaProduto2* MarcaProduto() const { return FMarcaProduto; }
  // The brand object becomes owned by the product.
  void SetMarcaProduto(::keldo::WSCargas::MarcaProduto2* value) { FMarcaProduto = value; FMarcaProduto_Specified = true; }
  bool MarcaProduto_Specified() const { return FMarcaProduto_Specified; }
  ::keldo::TXSDecimal* MetroCubito() const { return FMetroCubito; }
  // MetroCubito is an owned decimal; it is not computed from the dimensions above. With Altura 2,
  // Largura 1 and Comprimento 3 it stays whatever was set rather than becoming 6.
  void SetMetroCubito(::keldo::TXSDecimal* value) { FMetroCubito = value; FMetroCubito_Specified = true; }
  bool MetroCubito_Specified() const { return FMetroCubito_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  // Observacao and ObservacaoCarga are separate free-text fields.
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& ObservacaoCarga() const { return FObservacaoCarga; }
  // ObservacaoCarga is stored independently of Observacao.
  void SetObservacaoCarga(const std::string& value) { FObservacaoCarga = value; FObservacaoCarga_Specified = true; }
  bool ObservacaoCarga_Specified() const { return FObservacaoCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfOrganizacao& Organizacao() const { return FOrganizacao; }
  // Replaces the organization list by move, independent of CodigoOrganizacao.
  void SetOrganizacao(::keldo::WSCargas::ArrayOfOrganizacao value) { FOrganizacao = std::move(value); FOrganizacao_Specified = true; }
  bool Organizacao_Specified() const { return FOrganizacao_Specified; }
  const std::string& OrigemMercadoria() const { return FOrigemMercadoria; }
  // OrigemMercadoria is text stored as given.
  void SetOrigemMercadoria(const std::string& value) { FOrigemMercadoria = value; FOrigemMercadoria_Specified = true; }
  bool OrigemMercadoria_Specified() const { return FOrigemMercadoria_Specified; }
  bool PalletFechado() const { return FPalletFechado; }
  // PalletFechado reads false both by default and after an explicit false; only the flag tells
  // them apart.
  void SetPalletFechado(bool value) { FPalletFechado = value; FPalletFechado_Specified = true; }
  bool PalletFechado_Specified() const { return FPalletFechado_Specified; }
  ::keldo::TXSDecimal* PesoLiquidoUnitario() const { return FPesoLiquidoUnitario; }
  // The three weight decimals are independent; no total is computed from the unit weights and
  // quantities.
  void SetPesoLiquidoUnitario(::keldo::TXSDecimal* value) { FPesoLiquidoUnitario = value; FPesoLiquidoUnitario_Specified = true; }
  bool PesoLiquidoUnitario_Specified() const { return FPesoLiquidoUnitario_Specified; }
  ::keldo::TXSDecimal* PesoTotalEmbalagem() const { return FPesoTotalEmbalagem; }
  // Same rules as PesoLiquidoUnitario.
  void SetPesoTotalEmbalagem(::keldo::TXSDecimal* value) { FPesoTotalEmbalagem = value; FPesoTotalEmbalagem_Specified = true; }
  bool PesoTotalEmbalagem_Specified() const { return FPesoTotalEmbalagem_Specified; }
  ::keldo::TXSDecimal* PesoUnitario() const { return FPesoUnitario; }
  // Same rules as PesoLiquidoUnitario.
  void SetPesoUnitario(::keldo::TXSDecimal* value) { FPesoUnitario = value; FPesoUnitario_Specified = true; }
  bool PesoUnitario_Specified() const { return FPesoUnitario_Specified; }
  const ::keldo::WSCargas::ArrayOfProdutoDivisaoCapacidade& ProdutoDivisoesCapacidade() const { return FProdutoDivisoesCapacidade; }
  // Replaces the capacity-division list by move; its items are owned and each owns its own
  // decimals and unit.
  void SetProdutoDivisoesCapacidade(::keldo::WSCargas::ArrayOfProdutoDivisaoCapacidade value) { FProdutoDivisoesCapacidade = std::move(value); FProdutoDivisoesCapacidade_Specified = true; }
  bool ProdutoDivisoesCapacidade_Specified() const { return FProdutoDivisoesCapacidade_Specified; }
  const ::keldo::WSCargas::ArrayOfLote& ProdutoLotes() const { return FProdutoLotes; }
  // Replaces the lot list by move; lots with equal numbers are both kept.
  void SetProdutoLotes(::keldo::WSCargas::ArrayOfLote value) { FProdutoLotes = std::move(value); FProdutoLotes_Specified = true; }
  bool ProdutoLotes_Specified() const { return FProdutoLotes_Specified; }
  ::keldo::TXSDecimal* QtdPalet() const { return FQtdPalet; }
  // QtdPalet and QuantidadePallet are two separate decimals with similar names; setting one does
  // not affect the other.
  void SetQtdPalet(::keldo::TXSDecimal* value) { FQtdPalet = value; FQtdPalet_Specified = true; }
  bool QtdPalet_Specified() const { return FQtdPalet_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  // Quantidade is an owned decimal, independent of QuantidadePlanejada.
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }
  int QuantidadeCaixa() const { return FQuantidadeCaixa; }
  // The box counts are ints. QuantidadeCaixa is not derived from QuantidadeCaixaPorPallet and a
  // pallet count: 10 boxes per pallet and 3 pallets do not make 30 here unless set.
  void SetQuantidadeCaixa(int value) { FQuantidadeCaixa = value; FQuantidadeCaixa_Specified = true; }
  bool QuantidadeCaixa_Specified() const { return FQuantidadeCaixa_Specified; }
  int QuantidadeCaixaPorPallet() const { return FQuantidadeCaixaPorPallet; }
  // Same int rules as QuantidadeCaixa.
  void SetQuantidadeCaixaPorPallet(int value) { FQuantidadeCaixaPorPallet = value; FQuantidadeCaixaPorPallet_Specified = true; }
  bool QuantidadeCaixaPorPallet_Specified() const { return FQuantidadeCaixaPorPallet_Specified; }
  int QuantidadeCaixasVazias() const { return FQuantidadeCaixasVazias; }
  // The actual and planned empty-box counts are independent ints.
  void SetQuantidadeCaixasVazias(int value) { FQuantidadeCaixasVazias = value; FQuantidadeCaixasVazias_Specified = true; }
  bool QuantidadeCaixasVazias_Specified() const { return FQuantidadeCaixasVazias_Specified; }
  int QuantidadeCaixasVaziasPlanejadas() const { return FQuantidadeCaixasVaziasPlanejadas; }
  // Same rules as QuantidadeCaixasVazias.
  void SetQuantidadeCaixasVaziasPlanejadas(int value) { FQuantidadeCaixasVaziasPlanejadas = value; FQuantidadeCaixasVaziasPlanejadas_Specified = true; }
  bool QuantidadeCaixasVaziasPlanejadas_Specified() const { return FQuantidadeCaixasVaziasPlanejadas_Specified; }
  ::keldo::TXSDecimal* QuantidadeEmbalagem() const { return FQuantidadeEmbalagem; }
  // QuantidadeEmbalagem is an owned decimal, independent of the box counts.
  void SetQuantidadeEmbalagem(::keldo::TXSDecimal* value) { FQuantidadeEmbalagem = value; FQuantidadeEmbalagem_Specified = true; }
  bool QuantidadeEmbalagem_Specified() const { return FQuantidadeEmbalagem_Specified; }
  ::keldo::TXSDecimal* QuantidadePallet() const { return FQuantidadePallet; }
  // See QtdPalet; the two pallet fields are not kept in step.
  void SetQuantidadePallet(::keldo::TXSDecimal* value) { FQuantidadePallet = value; FQuantidadePallet_Specified = true; }
  bool QuantidadePallet_Specified() const { return FQuantidadePallet_Specified; }
  ::keldo::TXSDecimal* QuantidadePlanejada() const { return FQuantidadePlanejada; }
  // QuantidadePlanejada is independent of Quantidade, so no shortfall is computed.
  void SetQuantidadePlanejada(::keldo::TXSDecimal* value) { FQuantidadePlanejada = value; FQuantidadePlanejada_Specified = true; }
  bool QuantidadePlanejada_Specified() const { return FQuantidadePlanejada_Specified; }
  int QuantidadePorCaixa() const { return FQuantidadePorCaixa; }
  // QuantidadePorCaixa is an int, independent of QuantidadeCaixa.
  void SetQuantidadePorCaixa(int value) { FQuantidadePorCaixa = value; FQuantidadePorCaixa_Specified = true; }
  bool QuantidadePorCaixa_Specified() const { return FQuantidadePorCaixa_Specified; }
  const std::string& Setor() const { return FSetor; }
  // Setor and SetorLogistica are separate strings.
  void SetSetor(const std::string& value) { FSetor = value; FSetor_Specified = true; }
  bool Setor_Specified() const { return FSetor_Specified; }
  const std::string& SetorLogistica() const { return FSetorLogistica; }
  // SetorLogistica is stored independently of Setor.
  void SetSetorLogistica(const std::string& value) { FSetorLogistica = value; FSetorLogistica_Specified = true; }
  bool SetorLogistica_Specified() const { return FSetorLogistica_Specified; }
  const std::string& SiglaModalidade() const { return FSiglaModalidade; }
  // SiglaModalidade is text stored as given.
  void SetSiglaModalidade(const std::string& value) { FSiglaModalidade = value; FSiglaModalidade_Specified = true; }
  bool SiglaModalidade_Specified() const { return FSiglaModalidade_Specified; }
  const std::string& SiglaUnidade() const { return FSiglaUnidade; }
  // SiglaUnidade and UnidadeMedida are separate strings with no lookup between them.
  void SetSiglaUnidade(const std::string& value) { FSiglaUnidade = value; FSiglaUnidade_Specified = true; }
  bool SiglaUnidade_Specified() const { return FSiglaUnidade_Specified; }
  const std::string& TemperaturaTransporte() const { return FTemperaturaTransporte; }
  // The transport temperature is text, not a number, and is not linked to FaixaTemperatura2.
  void SetTemperaturaTransporte(const std::string& value) { FTemperaturaTransporte = value; FTemperaturaTransporte_Specified = true; }
  bool TemperaturaTransporte_Specified() const { return FTemperaturaTransporte_Specified; }
  ::keldo::WSCargas::TipoEmbalagem2* TipoEmbalagem() const { return FTipoEmbalagem; }
  // The packaging type object becomes owned by the product.
  void SetTipoEmbalagem(::keldo::WSCargas::TipoEmbalagem2* value) { FTipoEmbalagem = value; FTipoEmbalagem_Specified = true; }
  bool TipoEmbalagem_Specified() const { return FTipoEmbalagem_Specified; }
  const std::string& UnidadeMedida() const { return FUnidadeMedida; }
  // UnidadeMedida is a string in this class, unlike the UnidadeMedida2 enum held by
  // UnidadeDeMedida2.
  void SetUnidadeMedida(const std::string& value) { FUnidadeMedida = value; FUnidadeMedida_Specified = true; }
  bool UnidadeMedida_Specified() const { return FUnidadeMedida_Specified; }
  ::keldo::TXSDecimal* ValorDesconto() const { return FValorDesconto; }
  // ValorDesconto, ValorTotal and ValorUnitario are independent; ValorTotal is not computed from
  // the unit value, quantity and discount.
  void SetValorDesconto(::keldo::TXSDecimal* value) { FValorDesconto = value; FValorDesconto_Specified = true; }
  bool ValorDesconto_Specified() const { return FValorDesconto_Specified; }
  ::keldo::TXSDecimal* ValorTotal() const { return FValorTotal; }
  // Same rules as ValorDesconto.
  void SetValorTotal(::keldo::TXSDecimal* value) { FValorTotal = value; FValorTotal_Specified = true; }
  bool ValorTotal_Specified() const { return FValorTotal_Specified; }
  ::keldo::TXSDecimal* ValorUnitario() const { return FValorUnitario; }
  // Same rules as ValorDesconto.
  void SetValorUnitario(::keldo::TXSDecimal* value) { FValorUnitario = value; FValorUnitario_Specified = true; }
  bool ValorUnitario_Specified() const { return FValorUnitario_Specified; }

 private:
  ::keldo::TXSDecimal* FAltura = nullptr;
  // Fields in wire order, each followed by its flag.
  bool FAltura_Specified = false;
  ::keldo::TXSDecimal* FAlturaCM = nullptr;
  bool FAlturaCM_Specified = false;
  bool FAtualizar = false;
  bool FAtualizar_Specified = false;
  std::string FCSTICMS;
  bool FCSTICMS_Specified = false;
  ::keldo::TXSDecimal* FCamada = nullptr;
  bool FCamada_Specified = false;
  std::string FCanal;
  bool FCanal_Specified = false;
  std::string FCanalDistribuicao;
  bool FCanalDistribuicao_Specified = false;
  std::string FClasseLogistica;
  bool FClasseLogistica_Specified = false;
  int FCodigo = 0;
  bool FCodigo_Specified = false;
  std::string FCodigoDocumentacao;
  bool FCodigoDocumentacao_Specified = false;
  std::string FCodigoEAN;
  bool FCodigoEAN_Specified = false;
  std::string FCodigoGrupoProduto;
  bool FCodigoGrupoProduto_Specified = false;
  std::string FCodigoNCM;
  bool FCodigoNCM_Specified = false;
  std::string FCodigoNFCI;
  bool FCodigoNFCI_Specified = false;
  std::string FCodigoOrganizacao;
  bool FCodigoOrganizacao_Specified = false;
  std::string FCodigoProduto;
  bool FCodigoProduto_Specified = false;
  std::string FCodigocEAN;
  bool FCodigocEAN_Specified = false;
  ::keldo::TXSDecimal* FComprimento = nullptr;
  bool FComprimento_Specified = false;
  ::keldo::TXSDecimal* FComprimentoCM = nullptr;
  bool FComprimentoCM_Specified = false;
  std::string FDescricaoGrupoProduto;
  bool FDescricaoGrupoProduto_Specified = false;
  std::string FDescricaoProduto;
  bool FDescricaoProduto_Specified = false;
  ::keldo::WSCargas::EnderecoProduto2* FEnderecoProduto = nullptr;
  bool FEnderecoProduto_Specified = false;
  ::keldo::WSCargas::ArrayOfFiliais FFiliais;
  bool FFiliais_Specified = false;
  ::keldo::WSCargas::FinalidadeProduto2* FFinalidadeProduto = nullptr;
  bool FFinalidadeProduto_Specified = false;
  std::string FIdDemanda;
  bool FIdDemanda_Specified = false;
  int FImuno = 0;
  bool FImuno_Specified = false;
  bool FInativarCadastro = false;
  bool FInativarCadastro_Specified = false;
  ::keldo::TXSDecimal* FLargura = nullptr;
  bool FLargura_Specified = false;
  ::keldo::TXSDecimal* FLarguraCM = nullptr;
  bool FLarguraCM_Specified = false;
  ::keldo::TXSDecimal* FLastro = nullptr;
  bool FLastro_Specified = false;
  ::keldo::WSCargas::LinhaSeparacao2* FLinhaSeparacao = nullptr;
  bool FLinhaSeparacao_Specified = false;
  ::keldo::WSCargas::MarcaProduto2* FMarcaProduto = nullptr;
  bool FMarcaProduto_Specified = false;
  ::keldo::TXSDecimal* FMetroCubito = nullptr;
  bool FMetroCubito_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FObservacaoCarga;
  bool FObservacaoCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfOrganizacao FOrganizacao;
  bool FOrganizacao_Specified = false;
  std::string FOrigemMercadoria;
  bool FOrigemMercadoria_Specified = false;
  bool FPalletFechado = false;
  bool FPalletFechado_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquidoUnitario = nullptr;
  bool FPesoLiquidoUnitario_Specified = false;
  ::keldo::TXSDecimal* FPesoTotalEmbalagem = nullptr;
  bool FPesoTotalEmbalagem_Specified = false;
  ::keldo::TXSDecimal* FPesoUnitario = nullptr;
  bool FPesoUnitario_Specified = false;
  ::keldo::WSCargas::ArrayOfProdutoDivisaoCapacidade FProdutoDivisoesCapacidade;
  bool FProdutoDivisoesCapacidade_Specified = false;
  ::keldo::WSCargas::ArrayOfLote FProdutoLotes;
  bool FProdutoLotes_Specified = false;
  ::keldo::TXSDecimal* FQtdPalet = nullptr;
  bool FQtdPalet_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  bool FQuantidade_Specified = false;
  int FQuantidadeCaixa = 0;
  bool FQuantidadeCaixa_Specified = false;
  int FQuantidadeCaixaPorPallet = 0;
  bool FQuantidadeCaixaPorPallet_Specified = false;
  int FQuantidadeCaixasVazias = 0;
  bool FQuantidadeCaixasVazias_Specified = false;
  int FQuantidadeCaixasVaziasPlanejadas = 0;
  bool FQuantidadeCaixasVaziasPlanejadas_Specified = false;
  ::keldo::TXSDecimal* FQuantidadeEmbalagem = nullptr;
  bool FQuantidadeEmbalagem_Specified = false;
  ::keldo::TXSDecimal* FQuantidadePallet = nullptr;
  bool FQuantidadePallet_Specified = false;
  ::keldo::TXSDecimal* FQuantidadePlanejada = nullptr;
  bool FQuantidadePlanejada_Specified = false;
  int FQuantidadePorCaixa = 0;
  bool FQuantidadePorCaixa_Specified = false;
  std::string FSetor;
  bool FSetor_Specified = false;
  std::string FSetorLogistica;
  bool FSetorLogistica_Specified = false;
  std::string FSiglaModalidade;
  bool FSiglaModalidade_Specified = false;
  std::string FSiglaUnidade;
  bool FSiglaUnidade_Specified = false;
  std::string FTemperaturaTransporte;
  bool FTemperaturaTransporte_Specified = false;
  ::keldo::WSCargas::TipoEmbalagem2* FTipoEmbalagem = nullptr;
  bool FTipoEmbalagem_Specified = false;
  std::string FUnidadeMedida;
  bool FUnidadeMedida_Specified = false;
  ::keldo::TXSDecimal* FValorDesconto = nullptr;
  bool FValorDesconto_Specified = false;
  ::keldo::TXSDecimal* FValorTotal = nullptr;
  bool FValorTotal_Specified = false;
  ::keldo::TXSDecimal* FValorUnitario = nullptr;
  bool FValorUnitario_Specified = false;
};

// Element alias of Produto3, inheriting its destructor.
class Produto : public Produto3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Produto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Produto; }
};

// ProdutoDivisaoCapacidade of Dominio.ObjetosDeValor.Embarcador.Pedido.
class ProdutoDivisaoCapacidade2 : public ::keldo::TRemotable {
 public:
  // Decimal and unit pointers start null, ints 0, the string empty and all flags false.
  ProdutoDivisaoCapacidade2() = default;
  // Declared because the class owns three TXSDecimal pointers and a UnidadeDeMedida2, each freed
  // with it.
  ~ProdutoDivisaoCapacidade2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProdutoDivisaoCapacidade2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProdutoDivisaoCapacidade2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* Capacidade() const { return FCapacidade; }
  // Capacidade is an owned decimal; nothing checks Quantidade against it.
  void SetCapacidade(::keldo::TXSDecimal* value) { FCapacidade = value; FCapacidade_Specified = true; }
  bool Capacidade_Specified() const { return FCapacidade_Specified; }
  int Coluna() const { return FColuna; }
  // Coluna and Piso are plain ints with no range check.
  void SetColuna(int value) { FColuna = value; FColuna_Specified = true; }
  bool Coluna_Specified() const { return FColuna_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Descricao is free text.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  int Piso() const { return FPiso; }
  // Piso follows the same rules as Coluna.
  void SetPiso(int value) { FPiso = value; FPiso_Specified = true; }
  bool Piso_Specified() const { return FPiso_Specified; }
  ::keldo::TXSDecimal* Quantidade() const { return FQuantidade; }
  // Quantidade and QuantidadePlanejada are independent decimals.
  void SetQuantidade(::keldo::TXSDecimal* value) { FQuantidade = value; FQuantidade_Specified = true; }
  bool Quantidade_Specified() const { return FQuantidade_Specified; }
  ::keldo::TXSDecimal* QuantidadePlanejada() const { return FQuantidadePlanejada; }
  // Same rules as Quantidade.
  void SetQuantidadePlanejada(::keldo::TXSDecimal* value) { FQuantidadePlanejada = value; FQuantidadePlanejada_Specified = true; }
  bool QuantidadePlanejada_Specified() const { return FQuantidadePlanejada_Specified; }
  ::keldo::WSCargas::UnidadeDeMedida2* UnidadeDeMedida() const { return FUnidadeDeMedida; }
  // The unit object becomes owned here and does not rescale the quantities.
  void SetUnidadeDeMedida(::keldo::WSCargas::UnidadeDeMedida2* value) { FUnidadeDeMedida = value; FUnidadeDeMedida_Specified = true; }
  bool UnidadeDeMedida_Specified() const { return FUnidadeDeMedida_Specified; }

 private:
  ::keldo::TXSDecimal* FCapacidade = nullptr;
  // Fields in wire order, each followed by its flag.
  bool FCapacidade_Specified = false;
  int FColuna = 0;
  bool FColuna_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  int FPiso = 0;
  bool FPiso_Specified = false;
  ::keldo::TXSDecimal* FQuantidade = nullptr;
  bool FQuantidade_Specified = false;
  ::keldo::TXSDecimal* FQuantidadePlanejada = nullptr;
  bool FQuantidadePlanejada_Specified = false;
  ::keldo::WSCargas::UnidadeDeMedida2* FUnidadeDeMedida = nullptr;
  bool FUnidadeDeMedida_Specified = false;
};

// Element alias of ProdutoDivisaoCapacidade2.
class ProdutoDivisaoCapacidade : public ProdutoDivisaoCapacidade2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ProdutoDivisaoCapacidade; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ProdutoDivisaoCapacidade; }
};

// RateioFreteProduto of Dominio.ObjetosDeValor.Embarcador.Pedido.
class RateioFreteProduto2 : public ::keldo::TRemotable {
 public:
  // Strings empty, decimal pointers null, the component array empty and all flags false.
  RateioFreteProduto2() = default;
  // Declared because the class owns four TXSDecimal pointers and the items of its component array,
  // each freed with it.
  ~RateioFreteProduto2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RateioFreteProduto2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RateioFreteProduto2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveNFe() const { return FChaveNFe; }
  // ChaveNFe is text stored as given, with no length or digit check.
  void SetChaveNFe(const std::string& value) { FChaveNFe = value; FChaveNFe_Specified = true; }
  bool ChaveNFe_Specified() const { return FChaveNFe_Specified; }
  const std::string& CodigoProduto() const { return FCodigoProduto; }
  // CodigoProduto and DescricaoProduto are separate strings.
  void SetCodigoProduto(const std::string& value) { FCodigoProduto = value; FCodigoProduto_Specified = true; }
  bool CodigoProduto_Specified() const { return FCodigoProduto_Specified; }
  const std::string& DescricaoProduto() const { return FDescricaoProduto; }
  void SetDescricaoProduto(const std::string& value) { FDescricaoProduto = value; FDescricaoProduto_Specified = true; }
  bool DescricaoProduto_Specified() const { return FDescricaoProduto_Specified; }
  const ::keldo::WSCargas::ArrayOfRateioFreteProdutoComponentes& ListaRateioComponentes() const { return FListaRateioComponentes; }
  // Replaces the component list by move. Nothing checks that the component values add up to
  // ValorRateado.
  void SetListaRateioComponentes(::keldo::WSCargas::ArrayOfRateioFreteProdutoComponentes value) { FListaRateioComponentes = std::move(value); FListaRateioComponentes_Specified = true; }
  bool ListaRateioComponentes_Specified() const { return FListaRateioComponentes_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // NumeroCarga and NumeroPedido are text, independent of the int protocols used elsewhere.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  // Same rules as NumeroCarga.
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  ::keldo::TXSDecimal* ValorRateado() const { return FValorRateado; }
  // ValorRateado is not computed from the freight, ICMS and toll values below. With 80, 12 and 8
  // set there, ValorRateado stays whatever was set rather than becoming 100.
  void SetValorRateado(::keldo::TXSDecimal* value) { FValorRateado = value; FValorRateado_Specified = true; }
  bool ValorRateado_Specified() const { return FValorRateado_Specified; }
  ::keldo::TXSDecimal* ValorRateadoFreteLiquido() const { return FValorRateadoFreteLiquido; }
  // Same pointer, null and flag rules as ValorRateado.
  void SetValorRateadoFreteLiquido(::keldo::TXSDecimal* value) { FValorRateadoFreteLiquido = value; FValorRateadoFreteLiquido_Specified = true; }
  bool ValorRateadoFreteLiquido_Specified() const { return FValorRateadoFreteLiquido_Specified; }
  ::keldo::TXSDecimal* ValorRateadoICMS() const { return FValorRateadoICMS; }
  // Same pointer, null and flag rules as ValorRateado.
  void SetValorRateadoICMS(::keldo::TXSDecimal* value) { FValorRateadoICMS = value; FValorRateadoICMS_Specified = true; }
  bool ValorRateadoICMS_Specified() const { return FValorRateadoICMS_Specified; }
  ::keldo::TXSDecimal* ValorRateadoValePedagio() const { return FValorRateadoValePedagio; }
  // Same pointer, null and flag rules as ValorRateado.
  void SetValorRateadoValePedagio(::keldo::TXSDecimal* value) { FValorRateadoValePedagio = value; FValorRateadoValePedagio_Specified = true; }
  bool ValorRateadoValePedagio_Specified() const { return FValorRateadoValePedagio_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FChaveNFe;
  bool FChaveNFe_Specified = false;
  std::string FCodigoProduto;
  bool FCodigoProduto_Specified = false;
  std::string FDescricaoProduto;
  bool FDescricaoProduto_Specified = false;
  ::keldo::WSCargas::ArrayOfRateioFreteProdutoComponentes FListaRateioComponentes;
  bool FListaRateioComponentes_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  ::keldo::TXSDecimal* FValorRateado = nullptr;
  bool FValorRateado_Specified = false;
  ::keldo::TXSDecimal* FValorRateadoFreteLiquido = nullptr;
  bool FValorRateadoFreteLiquido_Specified = false;
  ::keldo::TXSDecimal* FValorRateadoICMS = nullptr;
  bool FValorRateadoICMS_Specified = false;
  ::keldo::TXSDecimal* FValorRateadoValePedagio = nullptr;
  bool FValorRateadoValePedagio_Specified = false;
};

// Element alias of RateioFreteProduto2.
class RateioFreteProduto : public RateioFreteProduto2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RateioFreteProduto; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RateioFreteProduto; }
};

// RateioFreteProdutoComponentes of Dominio.ObjetosDeValor.Embarcador.Pedido.
class RateioFreteProdutoComponentes2 : public ::keldo::TRemotable {
 public:
  // Two strings empty, the decimal pointer null and all flags false.
  RateioFreteProdutoComponentes2() = default;
  // Declared because the class owns one TXSDecimal, freed with it.
  ~RateioFreteProdutoComponentes2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RateioFreteProdutoComponentes2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RateioFreteProdutoComponentes2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracaoComponente() const { return FCodigoIntegracaoComponente; }
  // CodigoIntegracaoComponente and DescricaoComponente are independent strings.
  void SetCodigoIntegracaoComponente(const std::string& value) { FCodigoIntegracaoComponente = value; FCodigoIntegracaoComponente_Specified = true; }
  bool CodigoIntegracaoComponente_Specified() const { return FCodigoIntegracaoComponente_Specified; }
  const std::string& DescricaoComponente() const { return FDescricaoComponente; }
  void SetDescricaoComponente(const std::string& value) { FDescricaoComponente = value; FDescricaoComponente_Specified = true; }
  bool DescricaoComponente_Specified() const { return FDescricaoComponente_Specified; }
  ::keldo::TXSDecimal* ValorRateadoComponete() const { return FValorRateadoComponete; }
  // The accessor, setter and flag all keep the spelling ValorRateadoComponete, so callers must use
  // that exact name.
  void SetValorRateadoComponete(::keldo::TXSDecimal* value) { FValorRateadoComponete = value; FValorRateadoComponete_Specified = true; }
  bool ValorRateadoComponete_Specified() const { return FValorRateadoComponete_Specified; }

 private:
  // Fields in wire order, each followed by its flag.
  std::string FCodigoIntegracaoComponente;
  bool FCodigoIntegracaoComponente_Specified = false;
  std::string FDescricaoComponente;
  bool FDescricaoComponente_Specified = false;
  ::keldo::TXSDecimal* FValorRateadoComponete = nullptr;
  bool FValorRateadoComponete_Specified = false;
};

// Element alias of RateioFreteProdutoComponentes2.
class RateioFreteProdutoComponentes : public RateioFreteProdutoComponentes2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RateioFreteProdutoComponentes; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RateioFreteProdutoComponentes; }
};

// TipoEmbalagem of Dominio.ObjetosDeValor.Embarcador.Pedido.
class TipoEmbalagem2 : public ::keldo::TRemotable {
 public:
  // Two strings, both empty and unflagged; no destructor is needed.
  TipoEmbalagem2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoEmbalagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoEmbalagem2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracao() const { return FCodigoIntegracao; }
  // CodigoIntegracao and Descricao are independent.
  void SetCodigoIntegracao(const std::string& value) { FCodigoIntegracao = value; FCodigoIntegracao_Specified = true; }
  bool CodigoIntegracao_Specified() const { return FCodigoIntegracao_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  // The two fields with their flags.
  std::string FCodigoIntegracao;
  bool FCodigoIntegracao_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// Element alias of TipoEmbalagem2.
class TipoEmbalagem : public TipoEmbalagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::TipoEmbalagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::TipoEmbalagem; }
};

}  // namespace keldo::WSCargas
