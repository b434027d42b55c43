// Type information, stored tests and destructors of the contracts of
// the other Embarcador namespaces. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_Embarcador.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewCentroResultado4() { return new CentroResultado4; }
::keldo::TRemotable* NewCentroResultado2() { return new CentroResultado2; }
// Property table for CentroResultado4. Each entry holds a property name, the type info for its
// value, and a numeric third field that this file only passes along. An entry's position is its
// property index: Valor sits at index 1, and CentroResultado4::IsStored answers case 1 with
// FValor_Specified. The CentroResultado4 TypeInfo below passes a count of 2, and that count must
// match the number of entries here.
const ::keldo::PropertyInfo kCentroResultado4Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewContaContabil2() { return new ContaContabil2; }
::keldo::TRemotable* NewContaContabil() { return new ContaContabil; }
// Single-entry table for ContaContabil2. CodigoIntegracao is index 0, which is the only case
// ContaContabil2::IsStored handles. If an entry is added, three things must change together: this
// table, the count of 1 in the ContaContabil2 TypeInfo, and the switch.
const ::keldo::PropertyInfo kContaContabil2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDocumentacao2() { return new Documentacao2; }
::keldo::TRemotable* NewDocumentacao() { return new Documentacao; }
// Thirteen entries for Documentacao2, sorted byte-wise by name. Upper case sorts before lower
// case, so CPFOperadorCarga (index 0) comes before CargaIMO (index 1). Protocolo is typed kLong
// here, while Canhoto2, NotaFiscal5 and PerfilAcesso2 type Protocolo as kInt. PortoDestino,
// PortoOrigem and Viagem are object-typed entries, and they are the three fields that
// ~Documentacao2 hands to FreeOwned.
const ::keldo::PropertyInfo kDocumentacao2Properties[] = {
    {"CPFOperadorCarga", &::keldo::builtin::kString, 5},
    {"CargaIMO", &::keldo::builtin::kBoolean, 1},
    {"DataGeracao", &::keldo::builtin::kString, 5},
    {"EmailOperadorCarga", &::keldo::builtin::kString, 5},
    {"EmailOperadorTrakingDocumentacao", &::keldo::builtin::kString, 5},
    {"NomeOperadorCarga", &::keldo::builtin::kString, 5},
    {"PortoDestino", &info::Porto2, 5},
    {"PortoOrigem", &info::Porto2, 5},
    {"Protocolo", &::keldo::builtin::kLong, 1},
    {"SituacaoTrackingDocumentacao", &info::SituacaoTrackingDocumentacao, 1},
    {"TipoIMO", &info::TipoIMO, 1},
    {"TipoTrackingDocumentacao", &info::TipoTrackingDocumentacao, 1},
    {"Viagem", &info::Viagem2, 5},
};
::keldo::TRemotable* NewProtocolos3() { return new Protocolos3; }
::keldo::TRemotable* NewProtocolos() { return new Protocolos; }
// Protocolos3 has one property, Protocolo, typed kLong like the one in Documentacao2. Its TypeInfo
// passes 1, and Protocolos3::IsStored answers only index 0.
const ::keldo::PropertyInfo kProtocolos3Properties[] = {
    {"Protocolo", &::keldo::builtin::kLong, 1},
};
::keldo::TRemotable* NewFilial4() { return new Filial4; }
::keldo::TRemotable* NewFilial2() { return new Filial2; }
// Filial4 has seven entries. Endereco points at the Endereco2 info, so a branch carries a full
// address object, and that address is the only field ~Filial4 releases. TipoFilial uses its own
// info object rather than a builtin type.
const ::keldo::PropertyInfo kFilial4Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CNPJ", &::keldo::builtin::kString, 5},
    {"CodigoAtividade", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Endereco", &info::Endereco2, 5},
    {"TipoFilial", &info::TipoFilial, 1},
};
::keldo::TRemotable* NewCentroResultado3() { return new CentroResultado3; }
::keldo::TRemotable* NewCentroResultado() { return new CentroResultado; }
// CentroResultado3 is a two-property record with Codigo as kInt and Descricao as a string. Both
// the Equipamento2 and Veiculo4 tables use this info for their CentroResultado entry, so any
// change here affects both.
const ::keldo::PropertyInfo kCentroResultado3Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewJustificativa2() { return new Justificativa2; }
::keldo::TRemotable* NewJustificativa() { return new Justificativa; }
// Justificativa2 has three entries. The name CodigoIntegradao is used exactly as written. IsStored
// case 1 reports FCodigoIntegradao_Specified for it, so the string and the field must stay paired
// at index 1.
const ::keldo::PropertyInfo kJustificativa2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegradao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewPlanoDeConta2() { return new PlanoDeConta2; }
::keldo::TRemotable* NewPlanoDeConta() { return new PlanoDeConta; }
// PlanoDeConta2 has four entries in byte-wise order: Codigo, CodigoIntegracao, Descricao, Plano.
// IsStored cases 0 to 3 follow this same order.
const ::keldo::PropertyInfo kPlanoDeConta2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Plano", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewComponente2() { return new Componente2; }
::keldo::TRemotable* NewComponente() { return new Componente; }
// Componente2 has three entries. TipoComponenteFrete uses a dedicated info rather than a builtin
// type. ComponenteAdicional2 nests this type through its Componente entry.
const ::keldo::PropertyInfo kComponente2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"TipoComponenteFrete", &info::TipoComponenteFrete, 1},
};
::keldo::TRemotable* NewComponenteAdicional2() { return new ComponenteAdicional2; }
::keldo::TRemotable* NewComponenteAdicional() { return new ComponenteAdicional; }
// ComponenteAdicional2 has four entries. Componente nests a Componente2 object and ValorComponente
// holds a decimal object. These two are the fields ~ComponenteAdicional2 frees; the two boolean
// entries own nothing.
const ::keldo::PropertyInfo kComponenteAdicional2Properties[] = {
    {"Componente", &info::Componente2, 5},
    {"DescontarValorTotalAReceber", &::keldo::builtin::kBoolean, 1},
    {"IncluirBaseCalculoICMS", &::keldo::builtin::kBoolean, 1},
    {"ValorComponente", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewFreteRota2() { return new FreteRota2; }
::keldo::TRemotable* NewFreteRota() { return new FreteRota; }
// FreteRota2 has sixteen entries. Because the order is byte-wise, the three lower-case names come
// last: rotaSemFrete at 13, situacao at 14 and tabelas at 15. IsStored reads
// FrotaSemFrete_Specified, Fsituacao_Specified and Ftabelas_Specified at those indexes.
// rotaSemFrete and tabelas are typed kVariant. The six decimal entries are the ones ~FreteRota2
// releases.
const ::keldo::PropertyInfo kFreteRota2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"DescricaoDestinos", &::keldo::builtin::kString, 5},
    {"Destino", &::keldo::builtin::kString, 5},
    {"ModeloVeicularCarga", &::keldo::builtin::kString, 5},
    {"Origem", &::keldo::builtin::kString, 5},
    {"Tabela", &::keldo::builtin::kString, 5},
    {"TipoCarga", &::keldo::builtin::kString, 5},
    {"ValorFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteAPagar", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteLeilao", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteOperador", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteTabelaFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorPedagio", &::keldo::kXSDecimalTypeInfo, 1},
    {"rotaSemFrete", &::keldo::builtin::kVariant, 5},
    {"situacao", &info::SituacaoRetornoFreteRota, 1},
    {"tabelas", &::keldo::builtin::kVariant, 5},
};
::keldo::TRemotable* NewFreteValor2() { return new FreteValor2; }
::keldo::TRemotable* NewFreteValor() { return new FreteValor; }
// FreteValor2 has eight entries. ComponentesAdicionais is an array info and is freed with
// FreeOwnedItems in ~FreteValor2. ICMS and ISS point at the ICMS2 and ISS2 infos defined further
// down. Only addresses are stored here, so those objects do not need to be constructed before this
// table.
const ::keldo::PropertyInfo kFreteValor2Properties[] = {
    {"ComponentesAdicionais", &info::ArrayOfComponenteAdicional, 5},
    {"FreteFilialEmissora", &::keldo::kXSDecimalTypeInfo, 1},
    {"FreteProprio", &::keldo::kXSDecimalTypeInfo, 1},
    {"ICMS", &info::ICMS2, 5},
    {"ISS", &info::ISS2, 5},
    {"ValorAReceberSemImpostoIncluso", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorPrestacaoServico", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalAReceber", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewEquipamento2() { return new Equipamento2; }
::keldo::TRemotable* NewEquipamento() { return new Equipamento; }
// Equipamento2 has seventeen entries. The years are kInt, DataAquisicao is a plain string rather
// than a date type, and CentroResultado nests the CentroResultado3 info. CapacidadeTanque,
// CentroResultado, Hodometro and Horimetro are the four fields ~Equipamento2 frees.
const ::keldo::PropertyInfo kEquipamento2Properties[] = {
    {"AnoFabricacao", &::keldo::builtin::kInt, 1},
    {"AnoModelo", &::keldo::builtin::kInt, 1},
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CapacidadeTanque", &::keldo::kXSDecimalTypeInfo, 1},
    {"CentroResultado", &info::CentroResultado3, 5},
    {"Chassi", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Cor", &::keldo::builtin::kString, 5},
    {"DataAquisicao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Hodometro", &::keldo::kXSDecimalTypeInfo, 1},
    {"Horimetro", &::keldo::kXSDecimalTypeInfo, 1},
    {"Marca", &::keldo::builtin::kString, 5},
    {"Modelo", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Renavan", &::keldo::builtin::kString, 5},
    {"Segmento", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewMarca2() { return new Marca2; }
::keldo::TRemotable* NewMarca() { return new Marca; }
// Marca2 has four entries. TipoVeiculo shares its info object with the TipoVeiculo entry of
// Veiculo4.
const ::keldo::PropertyInfo kMarca2Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"TipoVeiculo", &info::TipoVeiculo, 1},
};
::keldo::TRemotable* NewModelo2() { return new Modelo2; }
::keldo::TRemotable* NewModelo() { return new Modelo; }
// Modelo2 has seven entries. Marca nests a Marca2, so a model carries its brand object, and
// ~Modelo2 releases that object. CodigoFIPE is a string and NumeroEixos is kInt.
const ::keldo::PropertyInfo kModelo2Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CodigoFIPE", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Marca", &info::Marca2, 5},
    {"NumeroEixos", &::keldo::builtin::kInt, 1},
    {"PossuiArla32", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewProprietario2() { return new Proprietario2; }
::keldo::TRemotable* NewProprietario() { return new Proprietario; }
// Proprietario2 has seven entries. FornecedorValePedagio and ResponsavelValePedagio both nest
// Pessoa2, and TransportadorTerceiro nests Empresa3. TipoTACVeiculo takes its info from
// TipoProprietarioVeiculo, so the property name and the info name differ.
const ::keldo::PropertyInfo kProprietario2Properties[] = {
    {"CIOT", &::keldo::builtin::kString, 5},
    {"FornecedorValePedagio", &info::Pessoa2, 5},
    {"NumeroCompraValePedagio", &::keldo::builtin::kString, 5},
    {"ResponsavelValePedagio", &info::Pessoa2, 5},
    {"TipoTACVeiculo", &info::TipoProprietarioVeiculo, 1},
    {"TransportadorTerceiro", &info::Empresa3, 5},
    {"ValorValePedagio", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewSegmentoVeiculo2() { return new SegmentoVeiculo2; }
::keldo::TRemotable* NewSegmentoVeiculo() { return new SegmentoVeiculo; }
// SegmentoVeiculo2 has two entries, Codigo as kInt and Descricao as a string. Veiculo4 nests it
// through its SegmentoVeiculo entry.
const ::keldo::PropertyInfo kSegmentoVeiculo2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTecnologiaRastreador2() { return new TecnologiaRastreador2; }
::keldo::TRemotable* NewTecnologiaRastreador() { return new TecnologiaRastreador; }
// TecnologiaRastreador2 has three entries. CodigoInterno is the only integer; the other two are
// strings. Veiculo4 nests it as TecnologiaRastreador.
const ::keldo::PropertyInfo kTecnologiaRastreador2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoInterno", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTipoComunicacaoRastreador2() { return new TipoComunicacaoRastreador2; }
::keldo::TRemotable* NewTipoComunicacaoRastreador() { return new TipoComunicacaoRastreador; }
// TipoComunicacaoRastreador2 has two string entries. Veiculo4 nests it as
// TipoComunicacaoRastreador, right after TipoCarroceria in that table's byte-wise order.
const ::keldo::PropertyInfo kTipoComunicacaoRastreador2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewVeiculo4() { return new Veiculo4; }
::keldo::TRemotable* NewVeiculo2() { return new Veiculo2; }
// Veiculo4 is a fifty-four entry table, and its TypeInfo passes 54. Reboques uses ArrayOfVeiculo2,
// and the Veiculo2 info names Veiculo4 as its parent, so a vehicle can carry a list of further
// vehicles. Anexos, Equipamentos, Motoristas and Reboques are arrays, and ~Veiculo4 hands them to
// FreeOwnedItems. Example: index 32 is Placa, matching IsStored case 32.
const ::keldo::PropertyInfo kVeiculo4Properties[] = {
    {"Anexos", &info::ArrayOfAnexo, 5},
    {"AnoFabricacao", &::keldo::builtin::kInt, 1},
    {"AnoModelo", &::keldo::builtin::kInt, 1},
    {"Ativo", &::keldo::builtin::kBoolean, 1},
    {"CapacidadeKG", &::keldo::builtin::kInt, 1},
    {"CapacidadeM3", &::keldo::builtin::kInt, 1},
    {"CapacidadeMaximaTanque", &::keldo::kXSDecimalTypeInfo, 1},
    {"CentroResultado", &info::CentroResultado3, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Cor", &::keldo::builtin::kString, 5},
    {"DataAquisicao", &::keldo::builtin::kString, 5},
    {"DataRetiradaCtrn", &::keldo::builtin::kString, 5},
    {"DataSuspensaoFim", &::keldo::builtin::kString, 5},
    {"DataSuspensaoInicio", &::keldo::builtin::kString, 5},
    {"DataValidadeGR", &::keldo::builtin::kString, 5},
    {"DescricaoMarcaVeiculo", &::keldo::builtin::kString, 5},
    {"DescricaoModeloVeiculo", &::keldo::builtin::kString, 5},
    {"Equipamentos", &info::ArrayOfEquipamento, 5},
    {"GrupoPessoaSegmento", &info::GrupoPessoa2, 5},
    {"KilometragemAtual", &::keldo::builtin::kInt, 1},
    {"MaxGross", &::keldo::builtin::kInt, 1},
    {"Modelo", &info::Modelo2, 5},
    {"ModeloVeicular", &info::ModeloVeicular2, 5},
    {"MotivoBloqueio", &::keldo::builtin::kString, 5},
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"NumeroCartaoValePedagio", &::keldo::builtin::kString, 5},
    {"NumeroChassi", &::keldo::builtin::kString, 5},
    {"NumeroContainer", &::keldo::builtin::kString, 5},
    {"NumeroEquipamentoRastreador", &::keldo::builtin::kString, 5},
    {"NumeroFrota", &::keldo::builtin::kString, 5},
    {"NumeroMotor", &::keldo::builtin::kString, 5},
    {"OrdemReboque", &::keldo::builtin::kInt, 1},
    {"Placa", &::keldo::builtin::kString, 5},
    {"PossuiRastreador", &::keldo::builtin::kBoolean, 1},
    {"PossuiTagValePedagio", &::keldo::builtin::kBoolean, 5},
    {"Proprietario", &info::Proprietario2, 5},
    {"RNTC", &::keldo::builtin::kString, 5},
    {"Reboques", &info::ArrayOfVeiculo2, 5},
    {"Renavam", &::keldo::builtin::kString, 5},
    {"SegmentoVeiculo", &info::SegmentoVeiculo2, 5},
    {"Tara", &::keldo::builtin::kInt, 1},
    {"TaraContainer", &::keldo::builtin::kInt, 1},
    {"TecnologiaRastreador", &info::TecnologiaRastreador2, 5},
    {"TipoCarroceria", &info::TipoCarroceria, 1},
    {"TipoComunicacaoRastreador", &info::TipoComunicacaoRastreador2, 5},
    {"TipoPropriedadeVeiculo", &info::TipoPropriedadeVeiculo, 1},
    {"TipoRodado", &info::TipoRodado, 1},
    {"TipoTagValePedagio", &info::ModoCompraValePedagioTarget, 5},
    {"TipoVeiculo", &info::TipoVeiculo, 1},
    {"Transportador", &info::Empresa3, 5},
    {"UF", &::keldo::builtin::kString, 5},
    {"ValorContainerAverbacao", &::keldo::kXSDecimalTypeInfo, 1},
    {"XCampo", &::keldo::builtin::kString, 5},
    {"XTexto", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewICMS2() { return new ICMS2; }
::keldo::TRemotable* NewICMS() { return new ICMS; }
// ICMS2 has twelve entries. The rates, percentages and amounts are decimal objects, while CST and
// ObservacaoCTe are strings. The seven decimal entries are exactly the fields ~ICMS2 releases, and
// the three booleans are not touched.
const ::keldo::PropertyInfo kICMS2Properties[] = {
    {"Aliquota", &::keldo::kXSDecimalTypeInfo, 1},
    {"CST", &::keldo::builtin::kString, 5},
    {"ExibirNaDacte", &::keldo::builtin::kBoolean, 1},
    {"IncluirICMSBC", &::keldo::builtin::kBoolean, 1},
    {"ObservacaoCTe", &::keldo::builtin::kString, 5},
    {"PercentualInclusaoBC", &::keldo::kXSDecimalTypeInfo, 1},
    {"PercentualReducaoBC", &::keldo::kXSDecimalTypeInfo, 1},
    {"SimplesNacional", &::keldo::builtin::kBoolean, 1},
    {"ValorBaseCalculoICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorCreditoPresumido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalTributos", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewISS2() { return new ISS2; }
::keldo::TRemotable* NewISS() { return new ISS; }
// ISS2 has six entries, five decimals and one boolean. ~ISS2 frees the five decimals. FreteValor2
// reaches this info through its ISS entry.
const ::keldo::PropertyInfo kISS2Properties[] = {
    {"Aliquota", &::keldo::kXSDecimalTypeInfo, 1},
    {"IncluirISSBaseCalculo", &::keldo::builtin::kBoolean, 1},
    {"PercentualRetencao", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorBaseCalculoISS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorISS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorRetencaoISS", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewEndereco2() { return new Endereco2; }
::keldo::TRemotable* NewEndereco() { return new Endereco; }
// Endereco2 has eighteen entries. Cidade nests Localidade2, and DadosComplementares nests
// EnderecoDadosComplementares2. Latitude and Longitude travel as strings, not numbers. Telefone2
// follows Telefone because a shorter prefix sorts first.
const ::keldo::PropertyInfo kEndereco2Properties[] = {
    {"Bairro", &::keldo::builtin::kString, 5},
    {"CEP", &::keldo::builtin::kString, 5},
    {"CEPSemFormato", &::keldo::builtin::kString, 5},
    {"Cidade", &info::Localidade2, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoTelefonicoPais", &::keldo::builtin::kString, 5},
    {"Complemento", &::keldo::builtin::kString, 5},
    {"DDDTelefone", &::keldo::builtin::kString, 5},
    {"DadosComplementares", &info::EnderecoDadosComplementares2, 5},
    {"EnderecoConcatenado", &::keldo::builtin::kString, 5},
    {"InscricaoEstadual", &::keldo::builtin::kString, 5},
    {"Latitude", &::keldo::builtin::kString, 5},
    {"Logradouro", &::keldo::builtin::kString, 5},
    {"Longitude", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"Telefone", &::keldo::builtin::kString, 5},
    {"Telefone2", &::keldo::builtin::kString, 5},
    {"UF", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEnderecoDadosComplementares2() { return new EnderecoDadosComplementares2; }
::keldo::TRemotable* NewEnderecoDadosComplementares() { return new EnderecoDadosComplementares; }
// EnderecoDadosComplementares2 has four string entries. Since none is an object or decimal, the
// type has nothing handed to FreeOwned. It is reached through Endereco2's DadosComplementares
// entry.
const ::keldo::PropertyInfo kEnderecoDadosComplementares2Properties[] = {
    {"Bairro", &::keldo::builtin::kString, 5},
    {"Complemento", &::keldo::builtin::kString, 5},
    {"Endereco", &::keldo::builtin::kString, 5},
    {"NumeroLote", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewPais2() { return new Pais2; }
::keldo::TRemotable* NewPais() { return new Pais; }
// Pais2 has three entries, with CodigoPais as kInt and NomePais and SiglaPais as strings. IsStored
// cases 0 to 2 follow this order.
const ::keldo::PropertyInfo kPais2Properties[] = {
    {"CodigoPais", &::keldo::builtin::kInt, 1},
    {"NomePais", &::keldo::builtin::kString, 5},
    {"SiglaPais", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewRegiao2() { return new Regiao2; }
::keldo::TRemotable* NewRegiao() { return new Regiao; }
// Regiao2 has four entries. IBGELocalidadePolo is an integer, while CodigoIntegracaoLocalidadePolo
// is a string, so the two ways of naming the pole locality use different types.
const ::keldo::PropertyInfo kRegiao2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoIntegracaoLocalidadePolo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"IBGELocalidadePolo", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewFronteira2() { return new Fronteira2; }
::keldo::TRemotable* NewFronteira() { return new Fronteira; }
// Fronteira2 has five entries. FronteiraOutroLado points at the Fronteira2 info itself, so a
// border can nest another border object. ~Fronteira2 passes that nested object to FreeOwned
// together with Localidade.
const ::keldo::PropertyInfo kFronteira2Properties[] = {
    {"CodigoFronteiraEmbarcador", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"FronteiraOutroLado", &info::Fronteira2, 5},
    {"Localidade", &info::Localidade2, 5},
};
::keldo::TRemotable* NewSubareaCliente2() { return new SubareaCliente2; }
::keldo::TRemotable* NewSubareaCliente() { return new SubareaCliente; }
// SubareaCliente2 has five entries. CodigoCliente is typed kDouble, unlike the kInt Codigo at
// index 1. TipoSubarea takes its info from TipoTipoSubareaCliente, named as it stands.
const ::keldo::PropertyInfo kSubareaCliente2Properties[] = {
    {"Area", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoCliente", &::keldo::builtin::kDouble, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"TipoSubarea", &info::TipoTipoSubareaCliente, 1},
};
::keldo::TRemotable* NewCanhoto2() { return new Canhoto2; }
::keldo::TRemotable* NewCanhoto() { return new Canhoto; }
// Canhoto2 has twelve entries. The image travels as a base64 string in ImagemCanhotoBase64, and
// Protocolo is kInt here. The three situation and type fields use dedicated infos, and none of the
// entries is freed by a destructor in this file.
const ::keldo::PropertyInfo kCanhoto2Properties[] = {
    {"ChaveAcesso", &::keldo::builtin::kString, 5},
    {"DataEntregaNota", &::keldo::builtin::kString, 5},
    {"DataEnvioCanhoto", &::keldo::builtin::kString, 5},
    {"ImagemCanhotoBase64", &::keldo::builtin::kString, 5},
    {"Latitude", &::keldo::builtin::kString, 5},
    {"Longitude", &::keldo::builtin::kString, 5},
    {"NomeImagemCanhoto", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"SituacaoCanhoto", &info::SituacaoCanhoto, 1},
    {"SituacaoDigitalizacaoCanhoto", &info::SituacaoDigitalizacaoCanhoto, 1},
    {"TipoCanhoto", &info::TipoCanhoto, 1},
};
::keldo::TRemotable* NewLote2() { return new Lote2; }
::keldo::TRemotable* NewLote() { return new Lote; }
// Lote2 is one of the few tables with kXSDateTimeTypeInfo. DataFabricacao and DataValidade are
// date objects rather than strings, and ~Lote2 frees them together with the decimal
// QuantidadeLote.
const ::keldo::PropertyInfo kLote2Properties[] = {
    {"DataFabricacao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"DataValidade", &::keldo::kXSDateTimeTypeInfo, 1},
    {"NumeroLote", &::keldo::builtin::kString, 5},
    {"QuantidadeLote", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewNotaFiscal5() { return new NotaFiscal5; }
::keldo::TRemotable* NewNotaFiscal2() { return new NotaFiscal2; }
// NotaFiscal5 has ninety entries and its TypeInfo passes 90. Parties such as Destinatario,
// Emitente, Expedidor, Recebedor and Tomador all nest Pessoa2, Transportador nests Empresa3 and
// Veiculo nests Veiculo4. Example: index 87 is Veiculo and index 89 is VolumesTotal, and IsStored
// uses the same positions.
const ::keldo::PropertyInfo kNotaFiscal5Properties[] = {
    {"AliquotaICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"BaseCalculoICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"BaseCalculoST", &::keldo::kXSDecimalTypeInfo, 1},
    {"CFOPPredominante", &::keldo::builtin::kString, 5},
    {"Canhoto", &info::Canhoto2, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"ClassificacaoNFe", &info::ClassificacaoNFe, 5},
    {"CodigoIntegracaoCliente", &::keldo::builtin::kString, 5},
    {"CodigoProduto", &::keldo::builtin::kString, 5},
    {"Contabilizacao", &info::NotaFiscalContabilizacao2, 5},
    {"Containeres", &info::ArrayOfContainer, 5},
    {"Cubagem", &::keldo::kXSDecimalTypeInfo, 1},
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"DataEmissaoDT", &::keldo::builtin::kString, 5},
    {"DataHoraCriacaoEmbrcador", &::keldo::builtin::kString, 5},
    {"DataPrevisao", &::keldo::builtin::kString, 5},
    {"DescricaoMercadoria", &::keldo::builtin::kString, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"DocumentoRecebidoViaNOTFIS", &::keldo::builtin::kBoolean, 1},
    {"Emitente", &info::Pessoa2, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"GrauRisco", &::keldo::builtin::kString, 5},
    {"IBGEInicioPrestacao", &::keldo::builtin::kString, 5},
    {"InformacoesComplementares", &::keldo::builtin::kString, 5},
    {"KMRota", &::keldo::kXSDecimalTypeInfo, 1},
    {"MasterBL", &::keldo::builtin::kString, 5},
    {"MetroCubico", &::keldo::kXSDecimalTypeInfo, 1},
    {"ModalidadeFrete", &info::ModalidadePagamentoFrete, 1},
    {"Modelo", &::keldo::builtin::kString, 5},
    {"ModeloVeicular", &::keldo::builtin::kString, 5},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"NaturezaOP", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroCanhoto", &::keldo::builtin::kString, 5},
    {"NumeroCarregamento", &::keldo::builtin::kString, 5},
    {"NumeroControleCliente", &::keldo::builtin::kString, 5},
    {"NumeroDT", &::keldo::builtin::kString, 5},
    {"NumeroDocumentoEmbarcador", &::keldo::builtin::kString, 5},
    {"NumeroOutroDocumento", &::keldo::builtin::kString, 5},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"NumeroReferenciaEDI", &::keldo::builtin::kString, 5},
    {"NumeroRomaneio", &::keldo::builtin::kString, 5},
    {"NumeroSolicitacao", &::keldo::builtin::kString, 5},
    {"NumeroTransporte", &::keldo::builtin::kString, 5},
    {"ObsPlaca", &::keldo::builtin::kString, 5},
    {"ObsTransporte", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"PesoAferido", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoBruto", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoMiligrama", &::keldo::builtin::kString, 5},
    {"Produtos", &info::ArrayOfProduto, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"QuantidadePallets", &::keldo::kXSDecimalTypeInfo, 1},
    {"Recebedor", &info::Pessoa2, 5},
    {"Rota", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"SituacaoNFeSefaz", &info::SituacaoNFeSefaz, 1},
    {"SubRota", &::keldo::builtin::kString, 5},
    {"TipoCarga", &info::TipoCargaEmbarcador2, 5},
    {"TipoDeCarga", &::keldo::builtin::kString, 5},
    {"TipoDocumento", &::keldo::builtin::kString, 5},
    {"TipoOperacao", &::keldo::builtin::kString, 5},
    {"TipoOperacaoNotaFiscal", &info::TipoOperacaoNotaFiscal, 1},
    {"Tomador", &info::Pessoa2, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Ultimos7DigitosNumeroPedido", &::keldo::builtin::kString, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorCOFINS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorComponenteAdValorem", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorComponenteAdicionalEntrega", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorComponenteDescarga", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorComponenteFreteCrossDocking", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorComponentePedagio", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorDesconto", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIPI", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorImpostoImportacao", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorOutros", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorPIS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorST", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorSeguro", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalProdutos", &::keldo::kXSDecimalTypeInfo, 1},
    {"Veiculo", &info::Veiculo4, 5},
    {"Volumes", &info::ArrayOfVolume, 5},
    {"VolumesTotal", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewNotaFiscalContabilizacao2() { return new NotaFiscalContabilizacao2; }
::keldo::TRemotable* NewNotaFiscalContabilizacao() { return new NotaFiscalContabilizacao; }
// NotaFiscalContabilizacao2 has eighteen entries, all strings, integers or booleans. Dates such as
// DataContabilizacao are strings here. Because nothing is an object type, NotaFiscal5 nests this
// record through Contabilizacao and releases it, but the record itself owns nothing freed here.
const ::keldo::PropertyInfo kNotaFiscalContabilizacao2Properties[] = {
    {"CFOPEntrada", &::keldo::builtin::kString, 5},
    {"CalcularPisCofins", &::keldo::builtin::kBoolean, 1},
    {"CodigoEmpresa", &::keldo::builtin::kInt, 1},
    {"CodigoTransacaoRecebimento", &::keldo::builtin::kString, 5},
    {"CodigoUnicoNF", &::keldo::builtin::kString, 5},
    {"ContaTransacao", &::keldo::builtin::kString, 5},
    {"DataContabilizacao", &::keldo::builtin::kString, 5},
    {"DataOrdemVenda", &::keldo::builtin::kString, 5},
    {"DataRecebimentoFisico", &::keldo::builtin::kString, 5},
    {"Especie", &::keldo::builtin::kString, 5},
    {"EstruturaVenda", &::keldo::builtin::kString, 5},
    {"ItemFrete", &::keldo::builtin::kString, 5},
    {"NomeEmpresa", &::keldo::builtin::kString, 5},
    {"NumeroRecebimento", &::keldo::builtin::kInt, 1},
    {"OrdemVenda", &::keldo::builtin::kString, 5},
    {"ReversaoRecebimento", &::keldo::builtin::kBoolean, 1},
    {"TransacaoRecebimento", &::keldo::builtin::kString, 5},
    {"UC", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewVolume2() { return new Volume2; }
::keldo::TRemotable* NewVolume() { return new Volume; }
// Volume2 has seven entries. PesoBruto and PesoLiquido are decimal objects, and ~Volume2 frees
// those two. Quantidade is kInt.
const ::keldo::PropertyInfo kVolume2Properties[] = {
    {"Especie", &::keldo::builtin::kString, 5},
    {"MarcaVolume", &::keldo::builtin::kString, 5},
    {"Numeracao", &::keldo::builtin::kString, 5},
    {"NumeroLacre", &::keldo::builtin::kString, 5},
    {"PesoBruto", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"Quantidade", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewBanco2() { return new Banco2; }
::keldo::TRemotable* NewBanco() { return new Banco; }
// Banco2 has two string entries. CodigoBanco is a string rather than a number, so any leading
// zeros in the text pass through unchanged.
const ::keldo::PropertyInfo kBanco2Properties[] = {
    {"CodigoBanco", &::keldo::builtin::kString, 5},
    {"NomeBanco", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCertificado2() { return new Certificado2; }
::keldo::TRemotable* NewCertificado() { return new Certificado; }
// Certificado2 has three entries. DataFim and DataInicio use kXSDateTimeTypeInfo, and
// ~Certificado2 frees both; CertificadoAtivo is a boolean.
const ::keldo::PropertyInfo kCertificado2Properties[] = {
    {"CertificadoAtivo", &::keldo::builtin::kBoolean, 1},
    {"DataFim", &::keldo::kXSDateTimeTypeInfo, 1},
    {"DataInicio", &::keldo::kXSDateTimeTypeInfo, 1},
};
::keldo::TRemotable* NewDadosBancarios2() { return new DadosBancarios2; }
::keldo::TRemotable* NewDadosBancarios() { return new DadosBancarios; }
// DadosBancarios2 has six entries. Banco nests Banco2 and PortadorConta nests Pessoa2, and both
// are freed by ~DadosBancarios2. Pessoa2 also nests DadosBancarios2, so the two types can contain
// each other.
const ::keldo::PropertyInfo kDadosBancarios2Properties[] = {
    {"Agencia", &::keldo::builtin::kString, 5},
    {"Banco", &info::Banco2, 5},
    {"DigitoAgencia", &::keldo::builtin::kString, 5},
    {"NumeroConta", &::keldo::builtin::kString, 5},
    {"PortadorConta", &info::Pessoa2, 5},
    {"TipoContaBanco", &info::TipoContaBanco, 1},
};
::keldo::TRemotable* NewEmpresa3() { return new Empresa3; }
::keldo::TRemotable* NewEmpresa() { return new Empresa; }
// Empresa3 has nineteen entries. Certificado, DadosBancarios and Endereco nest objects and are
// released by ~Empresa3. Emails is a single string entry, not an array. Proprietario2, Veiculo4
// and NotaFiscal5 all point at this info.
const ::keldo::PropertyInfo kEmpresa3Properties[] = {
    {"Atividade", &::keldo::builtin::kInt, 1},
    {"Ativo", &::keldo::builtin::kBoolean, 5},
    {"CNPJ", &::keldo::builtin::kString, 5},
    {"Certificado", &info::Certificado2, 5},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"DadosBancarios", &info::DadosBancarios2, 5},
    {"Emails", &::keldo::builtin::kString, 5},
    {"EmissaoDocumentosForaDoSistema", &::keldo::builtin::kBoolean, 1},
    {"Endereco", &info::Endereco2, 5},
    {"IE", &::keldo::builtin::kString, 5},
    {"InscricaoMunicipal", &::keldo::builtin::kString, 5},
    {"InscricaoST", &::keldo::builtin::kString, 5},
    {"LiberacaoParaPagamentoAutomatico", &::keldo::builtin::kBoolean, 1},
    {"NomeFantasia", &::keldo::builtin::kString, 5},
    {"RNTRC", &::keldo::builtin::kString, 5},
    {"RazaoSocial", &::keldo::builtin::kString, 5},
    {"RegimeTributario", &info::RegimeTributario, 1},
    {"SimplesNacional", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewGrupoPessoa2() { return new GrupoPessoa2; }
::keldo::TRemotable* NewGrupoPessoa() { return new GrupoPessoa; }
// GrupoPessoa2 has four entries. ModelosVeiculares and TiposOperacaoes are array infos and are
// passed to FreeOwnedItems in ~GrupoPessoa2. TiposOperacaoes is used exactly as spelled.
const ::keldo::PropertyInfo kGrupoPessoa2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"ModelosVeiculares", &info::ArrayOfModeloVeicular, 5},
    {"TiposOperacaoes", &info::ArrayOfTipoOperacao, 5},
};
::keldo::TRemotable* NewPessoa2() { return new Pessoa2; }
::keldo::TRemotable* NewPessoa() { return new Pessoa; }
// Pessoa2 has forty-three entries, and its TypeInfo passes 43. DadosBancarios, Endereco,
// GrupoPessoa and MesoRegiao nest objects and are the four fields ~Pessoa2 frees. Example: index 0
// is AdicionarComoOutroEndereco and index 42 is TipoPessoa, and IsStored returns false from 43
// onward.
const ::keldo::PropertyInfo kPessoa2Properties[] = {
    {"AdicionarComoOutroEndereco", &::keldo::builtin::kBoolean, 1},
    {"AtualizarEnderecoPessoa", &::keldo::builtin::kBoolean, 1},
    {"CNAE", &::keldo::builtin::kString, 5},
    {"CPFCNPJ", &::keldo::builtin::kString, 5},
    {"Cliente", &::keldo::builtin::kBoolean, 1},
    {"ClienteExterior", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kString, 5},
    {"CodigoAtividade", &::keldo::builtin::kInt, 1},
    {"CodigoCategoria", &::keldo::builtin::kString, 5},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoDocumentoFornecedor", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"DadosBancarios", &info::DadosBancarios2, 5},
    {"Email", &::keldo::builtin::kString, 5},
    {"EmailFatura", &::keldo::builtin::kString, 5},
    {"Endereco", &info::Endereco2, 5},
    {"ExigeAgendamento", &::keldo::builtin::kBoolean, 5},
    {"ExigirNumeroControleCliente", &::keldo::builtin::kBoolean, 1},
    {"ExigirNumeroNumeroReferenciaCliente", &::keldo::builtin::kBoolean, 1},
    {"Fornecedor", &::keldo::builtin::kBoolean, 1},
    {"GerarCIOT", &::keldo::builtin::kBoolean, 5},
    {"GrupoPessoa", &info::GrupoPessoa2, 5},
    {"IM", &::keldo::builtin::kString, 5},
    {"InativarCliente", &::keldo::builtin::kBoolean, 1},
    {"IndicadorIE", &info::IndicadorIE, 5},
    {"MesoRegiao", &info::MesoRegiao2, 5},
    {"NaoEObrigatorioInformarNfeNaColeta", &::keldo::builtin::kBoolean, 5},
    {"NaoEnviarParaDocsys", &::keldo::builtin::kBoolean, 1},
    {"NaoExigePreenchimentoDeChecklistEntrega", &::keldo::builtin::kBoolean, 5},
    {"NomeFantasia", &::keldo::builtin::kString, 5},
    {"NumeroCUITRUIT", &::keldo::builtin::kString, 5},
    {"NumeroCartaoCIOT", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"ParametroRateioFormulaExclusivo", &info::ParametroRateioFormula, 1},
    {"RGIE", &::keldo::builtin::kString, 5},
    {"RNTRC", &::keldo::builtin::kString, 5},
    {"RaioEmMetros", &::keldo::builtin::kInt, 1},
    {"RazaoSocial", &::keldo::builtin::kString, 5},
    {"RegimeTributario", &info::RegimeTributario, 1},
    {"TipoEmissaoCTeDocumentosExclusivo", &info::TipoEmissaoCTeDocumentos, 1},
    {"TipoFavorecidoCIOT", &info::TipoFavorecidoCIOT, 5},
    {"TipoPagamentoCIOT", &info::TipoPagamentoCIOT, 5},
    {"TipoPessoa", &info::TipoPessoa, 1},
};
::keldo::TRemotable* NewEnderecoProduto2() { return new EnderecoProduto2; }
::keldo::TRemotable* NewEnderecoProduto() { return new EnderecoProduto; }
// EnderecoProduto2 has four entries. Filial nests Filial4, which in turn nests Endereco2, and
// ~EnderecoProduto2 frees the Filial object.
const ::keldo::PropertyInfo kEnderecoProduto2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial4, 5},
    {"NivelPrioridade", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPerfilAcesso2() { return new PerfilAcesso2; }
::keldo::TRemotable* NewPerfilAcesso() { return new PerfilAcesso; }
// PerfilAcesso2 has six entries. The access hours travel as strings, and Situacao is a string
// rather than a dedicated info. Protocolo is kInt, and the type is not nested by any table in this
// file.
const ::keldo::PropertyInfo kPerfilAcesso2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"HorarioFinalAcesso", &::keldo::builtin::kString, 5},
    {"HorarioInicioAcesso", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"Situacao", &::keldo::builtin::kString, 5},
};
}  // namespace

namespace info {
// Registers CentroResultado4 as a class on top of the remotable base info. Its factory is
// NewCentroResultado4, paired with its property table. The trailing 2 is given as a literal, so it
// must be updated by hand whenever kCentroResultado4Properties changes length.
const ::keldo::TypeInfo CentroResultado4{"CentroResultado4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCentroResultado4, kCentroResultado4Properties, 2};
// CentroResultado2 names the CentroResultado4 info as its parent and passes no property table or
// count, so it declares no properties of its own here. Its factory builds a CentroResultado2. Each
// unsuffixed or lower-numbered info in this block follows the same pattern with its paired type.
const ::keldo::TypeInfo CentroResultado2{"CentroResultado2", ::keldo::TypeKind::Class, &CentroResultado4, &NewCentroResultado2};
const ::keldo::TypeInfo ContaContabil2{"ContaContabil2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewContaContabil2, kContaContabil2Properties, 1};
const ::keldo::TypeInfo ContaContabil{"ContaContabil", ::keldo::TypeKind::Class, &ContaContabil2, &NewContaContabil};
// Passes 13 for Documentacao2, matching the thirteen entries of its table and cases 0 to 12 of
// Documentacao2::IsStored.
const ::keldo::TypeInfo Documentacao2{"Documentacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumentacao2, kDocumentacao2Properties, 13};
const ::keldo::TypeInfo Documentacao{"Documentacao", ::keldo::TypeKind::Class, &Documentacao2, &NewDocumentacao};
const ::keldo::TypeInfo Protocolos3{"Protocolos3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProtocolos3, kProtocolos3Properties, 1};
const ::keldo::TypeInfo Protocolos{"Protocolos", ::keldo::TypeKind::Class, &Protocolos3, &NewProtocolos};
const ::keldo::TypeInfo Filial4{"Filial4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFilial4, kFilial4Properties, 7};
const ::keldo::TypeInfo Filial2{"Filial2", ::keldo::TypeKind::Class, &Filial4, &NewFilial2};
const ::keldo::TypeInfo CentroResultado3{"CentroResultado3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCentroResultado3, kCentroResultado3Properties, 2};
const ::keldo::TypeInfo CentroResultado{"CentroResultado", ::keldo::TypeKind::Class, &CentroResultado3, &NewCentroResultado};
const ::keldo::TypeInfo Justificativa2{"Justificativa2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewJustificativa2, kJustificativa2Properties, 3};
const ::keldo::TypeInfo Justificativa{"Justificativa", ::keldo::TypeKind::Class, &Justificativa2, &NewJustificativa};
const ::keldo::TypeInfo PlanoDeConta2{"PlanoDeConta2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPlanoDeConta2, kPlanoDeConta2Properties, 4};
const ::keldo::TypeInfo PlanoDeConta{"PlanoDeConta", ::keldo::TypeKind::Class, &PlanoDeConta2, &NewPlanoDeConta};
const ::keldo::TypeInfo Componente2{"Componente2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewComponente2, kComponente2Properties, 3};
const ::keldo::TypeInfo Componente{"Componente", ::keldo::TypeKind::Class, &Componente2, &NewComponente};
const ::keldo::TypeInfo ComponenteAdicional2{"ComponenteAdicional2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewComponenteAdicional2, kComponenteAdicional2Properties, 4};
const ::keldo::TypeInfo ComponenteAdicional{"ComponenteAdicional", ::keldo::TypeKind::Class, &ComponenteAdicional2, &NewComponenteAdicional};
// The 16 here covers the table's lower-case entries at 13 to 15. Dropping them from the count
// would cut off rotaSemFrete, situacao and tabelas.
const ::keldo::TypeInfo FreteRota2{"FreteRota2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFreteRota2, kFreteRota2Properties, 16};
const ::keldo::TypeInfo FreteRota{"FreteRota", ::keldo::TypeKind::Class, &FreteRota2, &NewFreteRota};
const ::keldo::TypeInfo FreteValor2{"FreteValor2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFreteValor2, kFreteValor2Properties, 8};
const ::keldo::TypeInfo FreteValor{"FreteValor", ::keldo::TypeKind::Class, &FreteValor2, &NewFreteValor};
// The 17 here matches Equipamento2's table and the last IsStored case, 16 for Segmento.
const ::keldo::TypeInfo Equipamento2{"Equipamento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEquipamento2, kEquipamento2Properties, 17};
const ::keldo::TypeInfo Equipamento{"Equipamento", ::keldo::TypeKind::Class, &Equipamento2, &NewEquipamento};
const ::keldo::TypeInfo Marca2{"Marca2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMarca2, kMarca2Properties, 4};
const ::keldo::TypeInfo Marca{"Marca", ::keldo::TypeKind::Class, &Marca2, &NewMarca};
const ::keldo::TypeInfo Modelo2{"Modelo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModelo2, kModelo2Properties, 7};
const ::keldo::TypeInfo Modelo{"Modelo", ::keldo::TypeKind::Class, &Modelo2, &NewModelo};
const ::keldo::TypeInfo Proprietario2{"Proprietario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProprietario2, kProprietario2Properties, 7};
const ::keldo::TypeInfo Proprietario{"Proprietario", ::keldo::TypeKind::Class, &Proprietario2, &NewProprietario};
const ::keldo::TypeInfo SegmentoVeiculo2{"SegmentoVeiculo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSegmentoVeiculo2, kSegmentoVeiculo2Properties, 2};
const ::keldo::TypeInfo SegmentoVeiculo{"SegmentoVeiculo", ::keldo::TypeKind::Class, &SegmentoVeiculo2, &NewSegmentoVeiculo};
const ::keldo::TypeInfo TecnologiaRastreador2{"TecnologiaRastreador2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTecnologiaRastreador2, kTecnologiaRastreador2Properties, 3};
const ::keldo::TypeInfo TecnologiaRastreador{"TecnologiaRastreador", ::keldo::TypeKind::Class, &TecnologiaRastreador2, &NewTecnologiaRastreador};
const ::keldo::TypeInfo TipoComunicacaoRastreador2{"TipoComunicacaoRastreador2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoComunicacaoRastreador2, kTipoComunicacaoRastreador2Properties, 2};
const ::keldo::TypeInfo TipoComunicacaoRastreador{"TipoComunicacaoRastreador", ::keldo::TypeKind::Class, &TipoComunicacaoRastreador2, &NewTipoComunicacaoRastreador};
// The 54 here must track kVeiculo4Properties. For example, inserting a name such as Carroceria
// would shift every later index by one, so this count and every later case in Veiculo4::IsStored
// would have to change together.
const ::keldo::TypeInfo Veiculo4{"Veiculo4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewVeiculo4, kVeiculo4Properties, 54};
// Veiculo2 takes Veiculo4 as its parent. This is the element type of the Reboques array, which
// makes the vehicle structure recursive.
const ::keldo::TypeInfo Veiculo2{"Veiculo2", ::keldo::TypeKind::Class, &Veiculo4, &NewVeiculo2};
const ::keldo::TypeInfo ICMS2{"ICMS2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewICMS2, kICMS2Properties, 12};
const ::keldo::TypeInfo ICMS{"ICMS", ::keldo::TypeKind::Class, &ICMS2, &NewICMS};
const ::keldo::TypeInfo ISS2{"ISS2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewISS2, kISS2Properties, 6};
const ::keldo::TypeInfo ISS{"ISS", ::keldo::TypeKind::Class, &ISS2, &NewISS};
const ::keldo::TypeInfo Endereco2{"Endereco2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEndereco2, kEndereco2Properties, 18};
const ::keldo::TypeInfo Endereco{"Endereco", ::keldo::TypeKind::Class, &Endereco2, &NewEndereco};
const ::keldo::TypeInfo EnderecoDadosComplementares2{"EnderecoDadosComplementares2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEnderecoDadosComplementares2, kEnderecoDadosComplementares2Properties, 4};
const ::keldo::TypeInfo EnderecoDadosComplementares{"EnderecoDadosComplementares", ::keldo::TypeKind::Class, &EnderecoDadosComplementares2, &NewEnderecoDadosComplementares};
const ::keldo::TypeInfo Pais2{"Pais2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPais2, kPais2Properties, 3};
const ::keldo::TypeInfo Pais{"Pais", ::keldo::TypeKind::Class, &Pais2, &NewPais};
const ::keldo::TypeInfo Regiao2{"Regiao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRegiao2, kRegiao2Properties, 4};
const ::keldo::TypeInfo Regiao{"Regiao", ::keldo::TypeKind::Class, &Regiao2, &NewRegiao};
const ::keldo::TypeInfo Fronteira2{"Fronteira2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFronteira2, kFronteira2Properties, 5};
const ::keldo::TypeInfo Fronteira{"Fronteira", ::keldo::TypeKind::Class, &Fronteira2, &NewFronteira};
const ::keldo::TypeInfo SubareaCliente2{"SubareaCliente2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSubareaCliente2, kSubareaCliente2Properties, 5};
const ::keldo::TypeInfo SubareaCliente{"SubareaCliente", ::keldo::TypeKind::Class, &SubareaCliente2, &NewSubareaCliente};
const ::keldo::TypeInfo Canhoto2{"Canhoto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCanhoto2, kCanhoto2Properties, 12};
const ::keldo::TypeInfo Canhoto{"Canhoto", ::keldo::TypeKind::Class, &Canhoto2, &NewCanhoto};
const ::keldo::TypeInfo Lote2{"Lote2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewLote2, kLote2Properties, 4};
const ::keldo::TypeInfo Lote{"Lote", ::keldo::TypeKind::Class, &Lote2, &NewLote};
// The 90 here covers kNotaFiscal5Properties, and NotaFiscal5::IsStored handles indexes 0 to 89.
const ::keldo::TypeInfo NotaFiscal5{"NotaFiscal5", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNotaFiscal5, kNotaFiscal5Properties, 90};
// NotaFiscal2 inherits from NotaFiscal5's info and adds nothing. A NotaFiscal2 is built by
// NewNotaFiscal2.
const ::keldo::TypeInfo NotaFiscal2{"NotaFiscal2", ::keldo::TypeKind::Class, &NotaFiscal5, &NewNotaFiscal2};
const ::keldo::TypeInfo NotaFiscalContabilizacao2{"NotaFiscalContabilizacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNotaFiscalContabilizacao2, kNotaFiscalContabilizacao2Properties, 18};
const ::keldo::TypeInfo NotaFiscalContabilizacao{"NotaFiscalContabilizacao", ::keldo::TypeKind::Class, &NotaFiscalContabilizacao2, &NewNotaFiscalContabilizacao};
const ::keldo::TypeInfo Volume2{"Volume2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewVolume2, kVolume2Properties, 7};
const ::keldo::TypeInfo Volume{"Volume", ::keldo::TypeKind::Class, &Volume2, &NewVolume};
const ::keldo::TypeInfo Banco2{"Banco2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBanco2, kBanco2Properties, 2};
const ::keldo::TypeInfo Banco{"Banco", ::keldo::TypeKind::Class, &Banco2, &NewBanco};
const ::keldo::TypeInfo Certificado2{"Certificado2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCertificado2, kCertificado2Properties, 3};
const ::keldo::TypeInfo Certificado{"Certificado", ::keldo::TypeKind::Class, &Certificado2, &NewCertificado};
const ::keldo::TypeInfo DadosBancarios2{"DadosBancarios2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosBancarios2, kDadosBancarios2Properties, 6};
const ::keldo::TypeInfo DadosBancarios{"DadosBancarios", ::keldo::TypeKind::Class, &DadosBancarios2, &NewDadosBancarios};
// The 19 here covers Empresa3's table, which runs from Atividade at 0 to SimplesNacional at 18.
const ::keldo::TypeInfo Empresa3{"Empresa3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEmpresa3, kEmpresa3Properties, 19};
const ::keldo::TypeInfo Empresa{"Empresa", ::keldo::TypeKind::Class, &Empresa3, &NewEmpresa};
const ::keldo::TypeInfo GrupoPessoa2{"GrupoPessoa2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewGrupoPessoa2, kGrupoPessoa2Properties, 4};
const ::keldo::TypeInfo GrupoPessoa{"GrupoPessoa", ::keldo::TypeKind::Class, &GrupoPessoa2, &NewGrupoPessoa};
// The 43 here covers Pessoa2's table. IsStored's last case is 42, TipoPessoa.
const ::keldo::TypeInfo Pessoa2{"Pessoa2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPessoa2, kPessoa2Properties, 43};
const ::keldo::TypeInfo Pessoa{"Pessoa", ::keldo::TypeKind::Class, &Pessoa2, &NewPessoa};
const ::keldo::TypeInfo EnderecoProduto2{"EnderecoProduto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEnderecoProduto2, kEnderecoProduto2Properties, 4};
const ::keldo::TypeInfo EnderecoProduto{"EnderecoProduto", ::keldo::TypeKind::Class, &EnderecoProduto2, &NewEnderecoProduto};
const ::keldo::TypeInfo PerfilAcesso2{"PerfilAcesso2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPerfilAcesso2, kPerfilAcesso2Properties, 6};
const ::keldo::TypeInfo PerfilAcesso{"PerfilAcesso", ::keldo::TypeKind::Class, &PerfilAcesso2, &NewPerfilAcesso};
}  // namespace info

// Chosen by the static pointer type. Deleting a null pointer does nothing. Otherwise delete runs
// ~CentroResultado4, which passes FValor to FreeOwned before the object's storage is released.
void FreeObject(CentroResultado4* object) { delete object; }
void FreeObject(ContaContabil2* object) { delete object; }
// Deleting a Documentacao2 runs its destructor, which releases the PortoDestino, PortoOrigem and
// Viagem objects.
void FreeObject(Documentacao2* object) { delete object; }
void FreeObject(Protocolos3* object) { delete object; }
void FreeObject(Filial4* object) { delete object; }
void FreeObject(CentroResultado3* object) { delete object; }
void FreeObject(Justificativa2* object) { delete object; }
void FreeObject(PlanoDeConta2* object) { delete object; }
void FreeObject(Componente2* object) { delete object; }
void FreeObject(ComponenteAdicional2* object) { delete object; }
// Deleting a FreteRota2 runs a destructor that frees the six decimal values, including
// ValorPedagio.
void FreeObject(FreteRota2* object) { delete object; }
// Deleting a FreteValor2 also passes its ComponentesAdicionais array to FreeOwnedItems and its
// ICMS and ISS objects to FreeOwned.
void FreeObject(FreteValor2* object) { delete object; }
void FreeObject(Equipamento2* object) { delete object; }
void FreeObject(Marca2* object) { delete object; }
void FreeObject(Modelo2* object) { delete object; }
void FreeObject(Proprietario2* object) { delete object; }
void FreeObject(SegmentoVeiculo2* object) { delete object; }
void FreeObject(TecnologiaRastreador2* object) { delete object; }
void FreeObject(TipoComunicacaoRastreador2* object) { delete object; }
// Deleting a Veiculo4 passes its Anexos, Equipamentos, Motoristas and Reboques arrays to
// FreeOwnedItems, plus its nested objects and decimals to FreeOwned. This covers the Reboques list
// of Veiculo2 items.
void FreeObject(Veiculo4* object) { delete object; }
void FreeObject(ICMS2* object) { delete object; }
void FreeObject(ISS2* object) { delete object; }
void FreeObject(Endereco2* object) { delete object; }
void FreeObject(EnderecoDadosComplementares2* object) { delete object; }
void FreeObject(Pais2* object) { delete object; }
void FreeObject(Regiao2* object) { delete object; }
// Deleting a Fronteira2 passes its FronteiraOutroLado border, itself a Fronteira2, to FreeOwned
// along with Localidade.
void FreeObject(Fronteira2* object) { delete object; }
void FreeObject(SubareaCliente2* object) { delete object; }
void FreeObject(Canhoto2* object) { delete object; }
void FreeObject(Lote2* object) { delete object; }
// Deleting a NotaFiscal5 passes its Containeres, Produtos and Volumes arrays to FreeOwnedItems,
// and every decimal and nested party, vehicle and receipt object to FreeOwned.
void FreeObject(NotaFiscal5* object) { delete object; }
void FreeObject(NotaFiscalContabilizacao2* object) { delete object; }
void FreeObject(Volume2* object) { delete object; }
void FreeObject(Banco2* object) { delete object; }
void FreeObject(Certificado2* object) { delete object; }
void FreeObject(DadosBancarios2* object) { delete object; }
// Deleting an Empresa3 runs ~Empresa3, which releases Certificado, DadosBancarios and Endereco.
void FreeObject(Empresa3* object) { delete object; }
void FreeObject(GrupoPessoa2* object) { delete object; }
// Deleting a Pessoa2 runs ~Pessoa2, which releases DadosBancarios, Endereco, GrupoPessoa and
// MesoRegiao.
void FreeObject(Pessoa2* object) { delete object; }
void FreeObject(EnderecoProduto2* object) { delete object; }
void FreeObject(PerfilAcesso2* object) { delete object; }

// Returns whether the field for a given property index was marked as specified. The index is the
// entry's position in kCentroResultado4Properties, so 0 means CodigoIntegracao and 1 means Valor.
// Any other index, such as 2, reaches the default case and returns false without reading a field.
bool CentroResultado4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FValor_Specified;
    default: return false;
  }
}

// Releases the Valor decimal. CodigoIntegracao is a string entry and gets no FreeOwned call.
CentroResultado4::~CentroResultado4() {
  ::keldo::FreeOwned(FValor);
}

// Only index 0, CodigoIntegracao, can be reported as stored. Every other index returns false.
bool ContaContabil2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    default: return false;
  }
}

// Maps indexes 0 to 12 onto the thirteen _Specified flags, in the same byte-wise order as
// kDocumentacao2Properties.
bool Documentacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    // Index 0 is CPFOperadorCarga and not CargaIMO, because upper-case P sorts before lower-case a
    // in the table.
    case 0: return FCPFOperadorCarga_Specified;
    case 1: return FCargaIMO_Specified;
    case 2: return FDataGeracao_Specified;
    case 3: return FEmailOperadorCarga_Specified;
    case 4: return FEmailOperadorTrakingDocumentacao_Specified;
    case 5: return FNomeOperadorCarga_Specified;
    case 6: return FPortoDestino_Specified;
    case 7: return FPortoOrigem_Specified;
    case 8: return FProtocolo_Specified;
    case 9: return FSituacaoTrackingDocumentacao_Specified;
    case 10: return FTipoIMO_Specified;
    case 11: return FTipoTrackingDocumentacao_Specified;
    case 12: return FViagem_Specified;
    default: return false;
  }
}

// Frees the three object-typed members in table order. The string, integer, boolean and situation
// fields are left to normal member destruction.
Documentacao2::~Documentacao2() {
  ::keldo::FreeOwned(FPortoDestino);
  ::keldo::FreeOwned(FPortoOrigem);
  ::keldo::FreeOwned(FViagem);
}

// Answers only index 0, for Protocolo. For example, IsStored(1) returns false.
bool Protocolos3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FProtocolo_Specified;
    default: return false;
  }
}

// Seven cases follow kFilial4Properties. Case 5, Endereco, is the only nested object.
bool Filial4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivo_Specified;
    case 1: return FCNPJ_Specified;
    case 2: return FCodigoAtividade_Specified;
    case 3: return FCodigoIntegracao_Specified;
    case 4: return FDescricao_Specified;
    case 5: return FEndereco_Specified;
    case 6: return FTipoFilial_Specified;
    default: return false;
  }
}

// Endereco is the only field Filial4 passes to FreeOwned.
Filial4::~Filial4() {
  ::keldo::FreeOwned(FEndereco);
}

// Two cases, matching the two entries referenced by the CentroResultado3 info.
bool CentroResultado3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Three cases. Index 1 uses the field spelled FCodigoIntegradao_Specified, in line with the table
// entry.
bool Justificativa2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    // Must stay at index 1 so it pairs with CodigoIntegradao in kJustificativa2Properties.
    case 1: return FCodigoIntegradao_Specified;
    case 2: return FDescricao_Specified;
    default: return false;
  }
}

// Four cases, in the same order as PlanoDeConta2's table: Codigo, CodigoIntegracao, Descricao,
// Plano.
bool PlanoDeConta2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FPlano_Specified;
    default: return false;
  }
}

// Three cases. Index 2 reports whether TipoComponenteFrete was set.
bool Componente2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FTipoComponenteFrete_Specified;
    default: return false;
  }
}

// Four cases. Index 0 covers the nested Componente and index 3 covers the decimal ValorComponente.
bool ComponenteAdicional2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FComponente_Specified;
    case 1: return FDescontarValorTotalAReceber_Specified;
    case 2: return FIncluirBaseCalculoICMS_Specified;
    case 3: return FValorComponente_Specified;
    default: return false;
  }
}

// Releases the nested Componente and the ValorComponente decimal, which are the only non-scalar
// members in the table.
ComponenteAdicional2::~ComponenteAdicional2() {
  ::keldo::FreeOwned(FComponente);
  ::keldo::FreeOwned(FValorComponente);
}

// Sixteen cases. The last three use field names formed by adding F in front of the lower-case
// property names.
bool FreteRota2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricaoDestinos_Specified;
    case 2: return FDestino_Specified;
    case 3: return FModeloVeicularCarga_Specified;
    case 4: return FOrigem_Specified;
    case 5: return FTabela_Specified;
    case 6: return FTipoCarga_Specified;
    case 7: return FValorFrete_Specified;
    case 8: return FValorFreteAPagar_Specified;
    case 9: return FValorFreteLeilao_Specified;
    case 10: return FValorFreteOperador_Specified;
    case 11: return FValorFreteTabelaFrete_Specified;
    case 12: return FValorPedagio_Specified;
    // Pairs with rotaSemFrete at index 13. The flag name keeps the property's lower-case first
    // letter after the F prefix.
    case 13: return FrotaSemFrete_Specified;
    case 14: return Fsituacao_Specified;
    case 15: return Ftabelas_Specified;
    default: return false;
  }
}

// Frees the six decimal members. Codigo, the route strings, the two kVariant entries and situacao
// are not passed to FreeOwned.
FreteRota2::~FreteRota2() {
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorFreteAPagar);
  ::keldo::FreeOwned(FValorFreteLeilao);
  ::keldo::FreeOwned(FValorFreteOperador);
  ::keldo::FreeOwned(FValorFreteTabelaFrete);
  ::keldo::FreeOwned(FValorPedagio);
}

// Eight cases in table order. Index 0 covers the ComponentesAdicionais array and indexes 3 and 4
// cover the nested ICMS and ISS objects.
bool FreteValor2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FComponentesAdicionais_Specified;
    case 1: return FFreteFilialEmissora_Specified;
    case 2: return FFreteProprio_Specified;
    case 3: return FICMS_Specified;
    case 4: return FISS_Specified;
    case 5: return FValorAReceberSemImpostoIncluso_Specified;
    case 6: return FValorPrestacaoServico_Specified;
    case 7: return FValorTotalAReceber_Specified;
    default: return false;
  }
}

// Passes the array member to FreeOwnedItems first, then hands each decimal and the ICMS and ISS
// objects to FreeOwned.
FreteValor2::~FreteValor2() {
  ::keldo::FreeOwnedItems(FComponentesAdicionais);
  ::keldo::FreeOwned(FFreteFilialEmissora);
  ::keldo::FreeOwned(FFreteProprio);
  ::keldo::FreeOwned(FICMS);
  ::keldo::FreeOwned(FISS);
  ::keldo::FreeOwned(FValorAReceberSemImpostoIncluso);
  ::keldo::FreeOwned(FValorPrestacaoServico);
  ::keldo::FreeOwned(FValorTotalAReceber);
}

// Seventeen cases, from AnoFabricacao at 0 to Segmento at 16. Any other index returns false.
bool Equipamento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAnoFabricacao_Specified;
    case 1: return FAnoModelo_Specified;
    case 2: return FAtivo_Specified;
    case 3: return FCapacidadeTanque_Specified;
    case 4: return FCentroResultado_Specified;
    case 5: return FChassi_Specified;
    case 6: return FCodigo_Specified;
    case 7: return FCor_Specified;
    case 8: return FDataAquisicao_Specified;
    case 9: return FDescricao_Specified;
    case 10: return FHodometro_Specified;
    case 11: return FHorimetro_Specified;
    case 12: return FMarca_Specified;
    case 13: return FModelo_Specified;
    case 14: return FNumero_Specified;
    case 15: return FRenavan_Specified;
    case 16: return FSegmento_Specified;
    default: return false;
  }
}

// Releases the three decimal members and the nested CentroResultado.
Equipamento2::~Equipamento2() {
  ::keldo::FreeOwned(FCapacidadeTanque);
  ::keldo::FreeOwned(FCentroResultado);
  ::keldo::FreeOwned(FHodometro);
  ::keldo::FreeOwned(FHorimetro);
}

// Four cases, with TipoVeiculo last at index 3.
bool Marca2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivo_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FTipoVeiculo_Specified;
    default: return false;
  }
}

// Seven cases. Index 4 covers the nested Marca and index 6 covers PossuiArla32.
bool Modelo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivo_Specified;
    case 1: return FCodigoFIPE_Specified;
    case 2: return FCodigoIntegracao_Specified;
    case 3: return FDescricao_Specified;
    case 4: return FMarca_Specified;
    case 5: return FNumeroEixos_Specified;
    case 6: return FPossuiArla32_Specified;
    default: return false;
  }
}

// Marca is the only member Modelo2 passes to FreeOwned.
Modelo2::~Modelo2() {
  ::keldo::FreeOwned(FMarca);
}

// Seven cases in table order, including the two Pessoa2 members at 1 and 3.
bool Proprietario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCIOT_Specified;
    case 1: return FFornecedorValePedagio_Specified;
    case 2: return FNumeroCompraValePedagio_Specified;
    case 3: return FResponsavelValePedagio_Specified;
    case 4: return FTipoTACVeiculo_Specified;
    case 5: return FTransportadorTerceiro_Specified;
    case 6: return FValorValePedagio_Specified;
    default: return false;
  }
}

// Releases the supplier, responsible party, third-party carrier and the ValorValePedagio decimal.
// CIOT and NumeroCompraValePedagio are strings and are left alone.
Proprietario2::~Proprietario2() {
  ::keldo::FreeOwned(FFornecedorValePedagio);
  ::keldo::FreeOwned(FResponsavelValePedagio);
  ::keldo::FreeOwned(FTransportadorTerceiro);
  ::keldo::FreeOwned(FValorValePedagio);
}

// Two cases. Index 0 is the integer Codigo.
bool SegmentoVeiculo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Three cases. Index 1 is CodigoInterno, the only integer in the type.
bool TecnologiaRastreador2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FCodigoInterno_Specified;
    case 2: return FDescricao_Specified;
    default: return false;
  }
}

// Two cases, CodigoIntegracao then Descricao.
bool TipoComunicacaoRastreador2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Fifty-four cases, one per entry in kVeiculo4Properties. Example: IsStored(37) returns
// FReboques_Specified, IsStored(53) returns FXTexto_Specified, and IsStored(54) returns false.
bool Veiculo4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAnexos_Specified;
    case 1: return FAnoFabricacao_Specified;
    case 2: return FAnoModelo_Specified;
    case 3: return FAtivo_Specified;
    case 4: return FCapacidadeKG_Specified;
    case 5: return FCapacidadeM3_Specified;
    case 6: return FCapacidadeMaximaTanque_Specified;
    case 7: return FCentroResultado_Specified;
    case 8: return FCodigo_Specified;
    case 9: return FCor_Specified;
    case 10: return FDataAquisicao_Specified;
    case 11: return FDataRetiradaCtrn_Specified;
    case 12: return FDataSuspensaoFim_Specified;
    case 13: return FDataSuspensaoInicio_Specified;
    case 14: return FDataValidadeGR_Specified;
    case 15: return FDescricaoMarcaVeiculo_Specified;
    case 16: return FDescricaoModeloVeiculo_Specified;
    case 17: return FEquipamentos_Specified;
    case 18: return FGrupoPessoaSegmento_Specified;
    case 19: return FKilometragemAtual_Specified;
    case 20: return FMaxGross_Specified;
    case 21: return FModelo_Specified;
    case 22: return FModeloVeicular_Specified;
    case 23: return FMotivoBloqueio_Specified;
    case 24: return FMotoristas_Specified;
    case 25: return FNumeroCartaoValePedagio_Specified;
    case 26: return FNumeroChassi_Specified;
    case 27: return FNumeroContainer_Specified;
    case 28: return FNumeroEquipamentoRastreador_Specified;
    case 29: return FNumeroFrota_Specified;
    case 30: return FNumeroMotor_Specified;
    case 31: return FOrdemReboque_Specified;
    case 32: return FPlaca_Specified;
    case 33: return FPossuiRastreador_Specified;
    case 34: return FPossuiTagValePedagio_Specified;
    case 35: return FProprietario_Specified;
    case 36: return FRNTC_Specified;
    // Index 37 pairs with Reboques, the ArrayOfVeiculo2 entry.
    case 37: return FReboques_Specified;
    case 38: return FRenavam_Specified;
    case 39: return FSegmentoVeiculo_Specified;
    case 40: return FTara_Specified;
    case 41: return FTaraContainer_Specified;
    case 42: return FTecnologiaRastreador_Specified;
    case 43: return FTipoCarroceria_Specified;
    case 44: return FTipoComunicacaoRastreador_Specified;
    case 45: return FTipoPropriedadeVeiculo_Specified;
    case 46: return FTipoRodado_Specified;
    case 47: return FTipoTagValePedagio_Specified;
    case 48: return FTipoVeiculo_Specified;
    case 49: return FTransportador_Specified;
    case 50: return FUF_Specified;
    case 51: return FValorContainerAverbacao_Specified;
    case 52: return FXCampo_Specified;
    case 53: return FXTexto_Specified;
    default: return false;
  }
}

// Passes the four array members to FreeOwnedItems before handing the nested objects and decimals
// to FreeOwned. Strings, integers, booleans and the dedicated-info members get no call.
Veiculo4::~Veiculo4() {
  ::keldo::FreeOwnedItems(FAnexos);
  ::keldo::FreeOwnedItems(FEquipamentos);
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FReboques);
  ::keldo::FreeOwned(FCapacidadeMaximaTanque);
  ::keldo::FreeOwned(FCentroResultado);
  ::keldo::FreeOwned(FGrupoPessoaSegmento);
  ::keldo::FreeOwned(FModelo);
  ::keldo::FreeOwned(FModeloVeicular);
  ::keldo::FreeOwned(FProprietario);
  ::keldo::FreeOwned(FSegmentoVeiculo);
  ::keldo::FreeOwned(FTecnologiaRastreador);
  ::keldo::FreeOwned(FTipoComunicacaoRastreador);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FValorContainerAverbacao);
}

// Twelve cases in table order. Index 4 is ObservacaoCTe and index 7 is SimplesNacional.
bool ICMS2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAliquota_Specified;
    case 1: return FCST_Specified;
    case 2: return FExibirNaDacte_Specified;
    case 3: return FIncluirICMSBC_Specified;
    case 4: return FObservacaoCTe_Specified;
    case 5: return FPercentualInclusaoBC_Specified;
    case 6: return FPercentualReducaoBC_Specified;
    case 7: return FSimplesNacional_Specified;
    case 8: return FValorBaseCalculoICMS_Specified;
    case 9: return FValorCreditoPresumido_Specified;
    case 10: return FValorICMS_Specified;
    case 11: return FValorTotalTributos_Specified;
    default: return false;
  }
}

// Frees the seven decimal members, from Aliquota to ValorTotalTributos. CST, ObservacaoCTe and the
// booleans are not passed.
ICMS2::~ICMS2() {
  ::keldo::FreeOwned(FAliquota);
  ::keldo::FreeOwned(FPercentualInclusaoBC);
  ::keldo::FreeOwned(FPercentualReducaoBC);
  ::keldo::FreeOwned(FValorBaseCalculoICMS);
  ::keldo::FreeOwned(FValorCreditoPresumido);
  ::keldo::FreeOwned(FValorICMS);
  ::keldo::FreeOwned(FValorTotalTributos);
}

// Six cases. Index 1 is the IncluirISSBaseCalculo boolean and the rest are decimals.
bool ISS2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAliquota_Specified;
    case 1: return FIncluirISSBaseCalculo_Specified;
    case 2: return FPercentualRetencao_Specified;
    case 3: return FValorBaseCalculoISS_Specified;
    case 4: return FValorISS_Specified;
    case 5: return FValorRetencaoISS_Specified;
    default: return false;
  }
}

// Frees the five decimal members. The boolean at index 1 needs no call.
ISS2::~ISS2() {
  ::keldo::FreeOwned(FAliquota);
  ::keldo::FreeOwned(FPercentualRetencao);
  ::keldo::FreeOwned(FValorBaseCalculoISS);
  ::keldo::FreeOwned(FValorISS);
  ::keldo::FreeOwned(FValorRetencaoISS);
}

// Eighteen cases. Index 3 is the nested Cidade and index 8 is DadosComplementares, the two object
// members.
bool Endereco2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBairro_Specified;
    case 1: return FCEP_Specified;
    case 2: return FCEPSemFormato_Specified;
    case 3: return FCidade_Specified;
    case 4: return FCodigoIntegracao_Specified;
    case 5: return FCodigoTelefonicoPais_Specified;
    case 6: return FComplemento_Specified;
    case 7: return FDDDTelefone_Specified;
    case 8: return FDadosComplementares_Specified;
    case 9: return FEnderecoConcatenado_Specified;
    case 10: return FInscricaoEstadual_Specified;
    case 11: return FLatitude_Specified;
    case 12: return FLogradouro_Specified;
    case 13: return FLongitude_Specified;
    case 14: return FNumero_Specified;
    case 15: return FTelefone_Specified;
    // Telefone2 follows Telefone at index 16, just as it does in kEndereco2Properties.
    case 16: return FTelefone2_Specified;
    case 17: return FUF_Specified;
    default: return false;
  }
}

// Releases only the Cidade and DadosComplementares objects. Every other address field is a string.
Endereco2::~Endereco2() {
  ::keldo::FreeOwned(FCidade);
  ::keldo::FreeOwned(FDadosComplementares);
}

// Four cases, all string entries, in table order.
bool EnderecoDadosComplementares2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBairro_Specified;
    case 1: return FComplemento_Specified;
    case 2: return FEndereco_Specified;
    case 3: return FNumeroLote_Specified;
    default: return false;
  }
}

// Three cases, CodigoPais through SiglaPais.
bool Pais2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoPais_Specified;
    case 1: return FNomePais_Specified;
    case 2: return FSiglaPais_Specified;
    default: return false;
  }
}

// Four cases. Index 3 is the integer IBGELocalidadePolo.
bool Regiao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FCodigoIntegracaoLocalidadePolo_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FIBGELocalidadePolo_Specified;
    default: return false;
  }
}

// Five cases. Index 3 reports the nested FronteiraOutroLado border.
bool Fronteira2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoFronteiraEmbarcador_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FFronteiraOutroLado_Specified;
    case 4: return FLocalidade_Specified;
    default: return false;
  }
}

// Passes the nested border and the Localidade object to FreeOwned. The nested border is itself a
// Fronteira2.
Fronteira2::~Fronteira2() {
  ::keldo::FreeOwned(FFronteiraOutroLado);
  ::keldo::FreeOwned(FLocalidade);
}

// Five cases. Index 2 is the kDouble CodigoCliente.
bool SubareaCliente2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FArea_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoCliente_Specified;
    case 3: return FDescricao_Specified;
    case 4: return FTipoSubarea_Specified;
    default: return false;
  }
}

// Twelve cases. Index 3 is the base64 image text and indexes 9 to 11 are the three situation and
// type fields.
bool Canhoto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveAcesso_Specified;
    case 1: return FDataEntregaNota_Specified;
    case 2: return FDataEnvioCanhoto_Specified;
    case 3: return FImagemCanhotoBase64_Specified;
    case 4: return FLatitude_Specified;
    case 5: return FLongitude_Specified;
    case 6: return FNomeImagemCanhoto_Specified;
    case 7: return FObservacao_Specified;
    case 8: return FProtocolo_Specified;
    case 9: return FSituacaoCanhoto_Specified;
    case 10: return FSituacaoDigitalizacaoCanhoto_Specified;
    case 11: return FTipoCanhoto_Specified;
    default: return false;
  }
}

// Four cases. Indexes 0 and 1 are the two date-time members.
bool Lote2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataFabricacao_Specified;
    case 1: return FDataValidade_Specified;
    case 2: return FNumeroLote_Specified;
    case 3: return FQuantidadeLote_Specified;
    default: return false;
  }
}

// Releases the two dates and the decimal quantity. NumeroLote is a string and is left alone.
Lote2::~Lote2() {
  ::keldo::FreeOwned(FDataFabricacao);
  ::keldo::FreeOwned(FDataValidade);
  ::keldo::FreeOwned(FQuantidadeLote);
}

// Ninety cases in table order. Example: IsStored(61) returns FTipoCarga_Specified for the nested
// TipoCargaEmbarcador2 member, while IsStored(62) covers the TipoDeCarga string.
bool NotaFiscal5::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAliquotaICMS_Specified;
    case 1: return FBaseCalculoICMS_Specified;
    case 2: return FBaseCalculoST_Specified;
    case 3: return FCFOPPredominante_Specified;
    case 4: return FCanhoto_Specified;
    case 5: return FChave_Specified;
    case 6: return FChaveCTe_Specified;
    case 7: return FClassificacaoNFe_Specified;
    case 8: return FCodigoIntegracaoCliente_Specified;
    case 9: return FCodigoProduto_Specified;
    case 10: return FContabilizacao_Specified;
    case 11: return FContaineres_Specified;
    case 12: return FCubagem_Specified;
    case 13: return FDataEmissao_Specified;
    case 14: return FDataEmissaoDT_Specified;
    case 15: return FDataHoraCriacaoEmbrcador_Specified;
    case 16: return FDataPrevisao_Specified;
    case 17: return FDescricaoMercadoria_Specified;
    case 18: return FDestinatario_Specified;
    case 19: return FDocumentoRecebidoViaNOTFIS_Specified;
    case 20: return FEmitente_Specified;
    case 21: return FExpedidor_Specified;
    case 22: return FGrauRisco_Specified;
    case 23: return FIBGEInicioPrestacao_Specified;
    case 24: return FInformacoesComplementares_Specified;
    case 25: return FKMRota_Specified;
    case 26: return FMasterBL_Specified;
    case 27: return FMetroCubico_Specified;
    case 28: return FModalidadeFrete_Specified;
    case 29: return FModelo_Specified;
    case 30: return FModeloVeicular_Specified;
    case 31: return FNCMPredominante_Specified;
    case 32: return FNaturezaOP_Specified;
    case 33: return FNumero_Specified;
    case 34: return FNumeroCanhoto_Specified;
    case 35: return FNumeroCarregamento_Specified;
    case 36: return FNumeroControleCliente_Specified;
    case 37: return FNumeroDT_Specified;
    case 38: return FNumeroDocumentoEmbarcador_Specified;
    case 39: return FNumeroOutroDocumento_Specified;
    case 40: return FNumeroPedido_Specified;
    case 41: return FNumeroReferenciaEDI_Specified;
    case 42: return FNumeroRomaneio_Specified;
    case 43: return FNumeroSolicitacao_Specified;
    case 44: return FNumeroTransporte_Specified;
    case 45: return FObsPlaca_Specified;
    case 46: return FObsTransporte_Specified;
    case 47: return FObservacao_Specified;
    case 48: return FPINSuframa_Specified;
    case 49: return FPesoAferido_Specified;
    case 50: return FPesoBruto_Specified;
    case 51: return FPesoLiquido_Specified;
    case 52: return FPesoMiligrama_Specified;
    case 53: return FProdutos_Specified;
    case 54: return FProtocolo_Specified;
    case 55: return FQuantidadePallets_Specified;
    case 56: return FRecebedor_Specified;
    case 57: return FRota_Specified;
    case 58: return FSerie_Specified;
    case 59: return FSituacaoNFeSefaz_Specified;
    case 60: return FSubRota_Specified;
    case 61: return FTipoCarga_Specified;
    case 62: return FTipoDeCarga_Specified;
    case 63: return FTipoDocumento_Specified;
    case 64: return FTipoOperacao_Specified;
    case 65: return FTipoOperacaoNotaFiscal_Specified;
    case 66: return FTomador_Specified;
    case 67: return FTransportador_Specified;
    case 68: return FUltimos7DigitosNumeroPedido_Specified;
    case 69: return FValor_Specified;
    case 70: return FValorCOFINS_Specified;
    case 71: return FValorComponenteAdValorem_Specified;
    case 72: return FValorComponenteAdicionalEntrega_Specified;
    case 73: return FValorComponenteDescarga_Specified;
    case 74: return FValorComponenteFreteCrossDocking_Specified;
    case 75: return FValorComponentePedagio_Specified;
    case 76: return FValorDesconto_Specified;
    case 77: return FValorFrete_Specified;
    case 78: return FValorFreteLiquido_Specified;
    case 79: return FValorICMS_Specified;
    case 80: return FValorIPI_Specified;
    case 81: return FValorImpostoImportacao_Specified;
    case 82: return FValorOutros_Specified;
    case 83: return FValorPIS_Specified;
    case 84: return FValorST_Specified;
    case 85: return FValorSeguro_Specified;
    case 86: return FValorTotalProdutos_Specified;
    // Index 87 pairs with Veiculo, the nested Veiculo4.
    case 87: return FVeiculo_Specified;
    case 88: return FVolumes_Specified;
    case 89: return FVolumesTotal_Specified;
    default: return false;
  }
}

// Passes Containeres, Produtos and Volumes to FreeOwnedItems first, then each nested and decimal
// member to FreeOwned. String members such as Chave and NumeroPedido are not passed.
NotaFiscal5::~NotaFiscal5() {
  ::keldo::FreeOwnedItems(FContaineres);
  ::keldo::FreeOwnedItems(FProdutos);
  ::keldo::FreeOwnedItems(FVolumes);
  ::keldo::FreeOwned(FAliquotaICMS);
  ::keldo::FreeOwned(FBaseCalculoICMS);
  ::keldo::FreeOwned(FBaseCalculoST);
  ::keldo::FreeOwned(FCanhoto);
  ::keldo::FreeOwned(FContabilizacao);
  ::keldo::FreeOwned(FCubagem);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FEmitente);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FKMRota);
  ::keldo::FreeOwned(FMetroCubico);
  ::keldo::FreeOwned(FPesoAferido);
  ::keldo::FreeOwned(FPesoBruto);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FQuantidadePallets);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FTipoCarga);
  ::keldo::FreeOwned(FTomador);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FValorCOFINS);
  ::keldo::FreeOwned(FValorComponenteAdValorem);
  ::keldo::FreeOwned(FValorComponenteAdicionalEntrega);
  ::keldo::FreeOwned(FValorComponenteDescarga);
  ::keldo::FreeOwned(FValorComponenteFreteCrossDocking);
  ::keldo::FreeOwned(FValorComponentePedagio);
  ::keldo::FreeOwned(FValorDesconto);
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorFreteLiquido);
  ::keldo::FreeOwned(FValorICMS);
  ::keldo::FreeOwned(FValorIPI);
  ::keldo::FreeOwned(FValorImpostoImportacao);
  ::keldo::FreeOwned(FValorOutros);
  ::keldo::FreeOwned(FValorPIS);
  ::keldo::FreeOwned(FValorST);
  ::keldo::FreeOwned(FValorSeguro);
  ::keldo::FreeOwned(FValorTotalProdutos);
  ::keldo::FreeOwned(FVeiculo);
  ::keldo::FreeOwned(FVolumesTotal);
}

// Eighteen cases covering only scalar entries, which is why the type has nothing passed to
// FreeOwned.
bool NotaFiscalContabilizacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCFOPEntrada_Specified;
    case 1: return FCalcularPisCofins_Specified;
    case 2: return FCodigoEmpresa_Specified;
    case 3: return FCodigoTransacaoRecebimento_Specified;
    case 4: return FCodigoUnicoNF_Specified;
    case 5: return FContaTransacao_Specified;
    case 6: return FDataContabilizacao_Specified;
    case 7: return FDataOrdemVenda_Specified;
    case 8: return FDataRecebimentoFisico_Specified;
    case 9: return FEspecie_Specified;
    case 10: return FEstruturaVenda_Specified;
    case 11: return FItemFrete_Specified;
    case 12: return FNomeEmpresa_Specified;
    case 13: return FNumeroRecebimento_Specified;
    case 14: return FOrdemVenda_Specified;
    case 15: return FReversaoRecebimento_Specified;
    case 16: return FTransacaoRecebimento_Specified;
    case 17: return FUC_Specified;
    default: return false;
  }
}

// Seven cases. Indexes 4 and 5 are the decimal weights.
bool Volume2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FEspecie_Specified;
    case 1: return FMarcaVolume_Specified;
    case 2: return FNumeracao_Specified;
    case 3: return FNumeroLacre_Specified;
    case 4: return FPesoBruto_Specified;
    case 5: return FPesoLiquido_Specified;
    case 6: return FQuantidade_Specified;
    default: return false;
  }
}

// Frees the two weight decimals. The strings and the integer Quantidade need no call.
Volume2::~Volume2() {
  ::keldo::FreeOwned(FPesoBruto);
  ::keldo::FreeOwned(FPesoLiquido);
}

// Two cases, CodigoBanco then NomeBanco.
bool Banco2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoBanco_Specified;
    case 1: return FNomeBanco_Specified;
    default: return false;
  }
}

// Three cases. Indexes 1 and 2 are the date-time members.
bool Certificado2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCertificadoAtivo_Specified;
    case 1: return FDataFim_Specified;
    case 2: return FDataInicio_Specified;
    default: return false;
  }
}

// Releases the end and start dates, the two members typed kXSDateTimeTypeInfo.
Certificado2::~Certificado2() {
  ::keldo::FreeOwned(FDataFim);
  ::keldo::FreeOwned(FDataInicio);
}

// Six cases. Index 1 is the nested Banco and index 4 is PortadorConta.
bool DadosBancarios2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAgencia_Specified;
    case 1: return FBanco_Specified;
    case 2: return FDigitoAgencia_Specified;
    case 3: return FNumeroConta_Specified;
    case 4: return FPortadorConta_Specified;
    case 5: return FTipoContaBanco_Specified;
    default: return false;
  }
}

// Frees Banco and PortadorConta. Agencia, DigitoAgencia and NumeroConta are strings.
DadosBancarios2::~DadosBancarios2() {
  ::keldo::FreeOwned(FBanco);
  ::keldo::FreeOwned(FPortadorConta);
}

// Nineteen cases. Index 3 is Certificado, index 6 is DadosBancarios and index 9 is Endereco.
bool Empresa3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtividade_Specified;
    case 1: return FAtivo_Specified;
    case 2: return FCNPJ_Specified;
    case 3: return FCertificado_Specified;
    case 4: return FCodigoDocumento_Specified;
    case 5: return FCodigoIntegracao_Specified;
    case 6: return FDadosBancarios_Specified;
    case 7: return FEmails_Specified;
    case 8: return FEmissaoDocumentosForaDoSistema_Specified;
    case 9: return FEndereco_Specified;
    case 10: return FIE_Specified;
    case 11: return FInscricaoMunicipal_Specified;
    case 12: return FInscricaoST_Specified;
    case 13: return FLiberacaoParaPagamentoAutomatico_Specified;
    case 14: return FNomeFantasia_Specified;
    case 15: return FRNTRC_Specified;
    case 16: return FRazaoSocial_Specified;
    case 17: return FRegimeTributario_Specified;
    case 18: return FSimplesNacional_Specified;
    default: return false;
  }
}

// Releases Certificado, DadosBancarios and Endereco in table order.
Empresa3::~Empresa3() {
  ::keldo::FreeOwned(FCertificado);
  ::keldo::FreeOwned(FDadosBancarios);
  ::keldo::FreeOwned(FEndereco);
}

// Four cases. Indexes 2 and 3 are the two array members.
bool GrupoPessoa2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FModelosVeiculares_Specified;
    case 3: return FTiposOperacaoes_Specified;
    default: return false;
  }
}

// Both members go to FreeOwnedItems, because both are array infos in kGrupoPessoa2Properties.
GrupoPessoa2::~GrupoPessoa2() {
  ::keldo::FreeOwnedItems(FModelosVeiculares);
  ::keldo::FreeOwnedItems(FTiposOperacaoes);
}

// Forty-three cases in table order. Example: IsStored(15) returns FEndereco_Specified and
// IsStored(43) returns false.
bool Pessoa2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAdicionarComoOutroEndereco_Specified;
    case 1: return FAtualizarEnderecoPessoa_Specified;
    case 2: return FCNAE_Specified;
    case 3: return FCPFCNPJ_Specified;
    case 4: return FCliente_Specified;
    case 5: return FClienteExterior_Specified;
    case 6: return FCodigo_Specified;
    case 7: return FCodigoAtividade_Specified;
    case 8: return FCodigoCategoria_Specified;
    case 9: return FCodigoDocumento_Specified;
    case 10: return FCodigoDocumentoFornecedor_Specified;
    case 11: return FCodigoIntegracao_Specified;
    case 12: return FDadosBancarios_Specified;
    case 13: return FEmail_Specified;
    case 14: return FEmailFatura_Specified;
    case 15: return FEndereco_Specified;
    case 16: return FExigeAgendamento_Specified;
    case 17: return FExigirNumeroControleCliente_Specified;
    case 18: return FExigirNumeroNumeroReferenciaCliente_Specified;
    case 19: return FFornecedor_Specified;
    case 20: return FGerarCIOT_Specified;
    case 21: return FGrupoPessoa_Specified;
    case 22: return FIM_Specified;
    case 23: return FInativarCliente_Specified;
    case 24: return FIndicadorIE_Specified;
    case 25: return FMesoRegiao_Specified;
    case 26: return FNaoEObrigatorioInformarNfeNaColeta_Specified;
    case 27: return FNaoEnviarParaDocsys_Specified;
    case 28: return FNaoExigePreenchimentoDeChecklistEntrega_Specified;
    case 29: return FNomeFantasia_Specified;
    case 30: return FNumeroCUITRUIT_Specified;
    case 31: return FNumeroCartaoCIOT_Specified;
    case 32: return FObservacao_Specified;
    case 33: return FParametroRateioFormulaExclusivo_Specified;
    case 34: return FRGIE_Specified;
    case 35: return FRNTRC_Specified;
    case 36: return FRaioEmMetros_Specified;
    case 37: return FRazaoSocial_Specified;
    case 38: return FRegimeTributario_Specified;
    case 39: return FTipoEmissaoCTeDocumentosExclusivo_Specified;
    case 40: return FTipoFavorecidoCIOT_Specified;
    case 41: return FTipoPagamentoCIOT_Specified;
    case 42: return FTipoPessoa_Specified;
    default: return false;
  }
}

// Releases DadosBancarios, Endereco, GrupoPessoa and MesoRegiao. All other members are scalars or
// dedicated-info values.
Pessoa2::~Pessoa2() {
  ::keldo::FreeOwned(FDadosBancarios);
  ::keldo::FreeOwned(FEndereco);
  ::keldo::FreeOwned(FGrupoPessoa);
  ::keldo::FreeOwned(FMesoRegiao);
}

// Four cases. Index 2 is the nested Filial4.
bool EnderecoProduto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FFilial_Specified;
    case 3: return FNivelPrioridade_Specified;
    default: return false;
  }
}

// Filial is the only member EnderecoProduto2 passes to FreeOwned.
EnderecoProduto2::~EnderecoProduto2() {
  ::keldo::FreeOwned(FFilial);
}

// Six cases. Index 4 is the integer Protocolo and index 5 is the Situacao string.
bool PerfilAcesso2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FHorarioFinalAcesso_Specified;
    case 3: return FHorarioInicioAcesso_Specified;
    case 4: return FProtocolo_Specified;
    case 5: return FSituacao_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSCargas
