// Type information, stored tests and destructors of the contracts of
// Embarcador.Carga, Carga.MontagemCarga and Embarcador.Pedido. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_EmbarcadorCarga.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewAgrupamentoCarga2() { return new AgrupamentoCarga2; }
::keldo::TRemotable* NewAgrupamentoCarga() { return new AgrupamentoCarga; }
// AgrupamentoCarga2's property table. Each entry pairs a wire name with the address of its type
// descriptor and a third number. The entry's position is the index that
// AgrupamentoCarga2::IsStored switches on: ProtocoloCargaAgrupadora is 0 and
// ProtocoloCargasAgrupadas is 1. info::AgrupamentoCarga2 declares a count of 2 to match. The two
// factories just above return a new instance as a TRemotable pointer. Each factory is stored in
// exactly one descriptor in info, so a descriptor can build its object without naming the class.
const ::keldo::PropertyInfo kAgrupamentoCarga2Properties[] = {
    {"ProtocoloCargaAgrupadora", &::keldo::builtin::kInt, 1},
    {"ProtocoloCargasAgrupadas", &info::ArrayOfint, 5},
};
::keldo::TRemotable* NewAnexo2() { return new Anexo2; }
::keldo::TRemotable* NewAnexo() { return new Anexo; }
// Anexo2 holds three string properties, at IsStored indices 0 to 2 in this order. None of them is
// passed to FreeOwned, so Anexo2 needs no destructor body. Inserting an entry anywhere but the end
// shifts every later index. The switch in Anexo2::IsStored and the count of 3 in info::Anexo2 must
// then be updated with it.
const ::keldo::PropertyInfo kAnexo2Properties[] = {
    {"Arquivo", &::keldo::builtin::kString, 5},
    {"Extensao", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewAverbacao2() { return new Averbacao2; }
::keldo::TRemotable* NewAverbacao() { return new Averbacao; }
// Averbacao2 has five properties, all strings. That includes the two CNPJ fields, so any leading
// zeros in them are kept exactly as written. The count of 5 in info::Averbacao2 and the five cases
// in Averbacao2::IsStored follow this order.
const ::keldo::PropertyInfo kAverbacao2Properties[] = {
    {"CNPJResponsavel", &::keldo::builtin::kString, 5},
    {"CNPJSeguradora", &::keldo::builtin::kString, 5},
    {"NomeSeguradora", &::keldo::builtin::kString, 5},
    {"NumeroApolice", &::keldo::builtin::kString, 5},
    {"NumeroAverbacao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewBlocoCarregamento4() { return new BlocoCarregamento4; }
::keldo::TRemotable* NewBlocoCarregamento2() { return new BlocoCarregamento2; }
// BlocoCarregamento4 is the parent descriptor of BlocoCarregamento2, not of BlocoCarregamento3.
// Further down, BlocoCarregamento3 is the parent of BlocoCarregamento. The suffix numbers
// therefore do not pair a derived type with the base of the next number. Check the parent in info
// before assuming two types share a table.
const ::keldo::PropertyInfo kBlocoCarregamento4Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCargaPedidoProduto2() { return new CargaPedidoProduto2; }
::keldo::TRemotable* NewCargaPedidoProduto() { return new CargaPedidoProduto; }
// CargaPedidoProduto2's eight properties. The six entries typed with kXSDecimalTypeInfo are
// exactly the six fields that ~CargaPedidoProduto2 passes to FreeOwned. The two strings,
// NumeroLotePedidoProdutoLote and Produto, are not passed. Quantidade sits at index 4, and
// IsStored case 4 reads FQuantidade_Specified to match.
const ::keldo::PropertyInfo kCargaPedidoProduto2Properties[] = {
    {"NumeroLotePedidoProdutoLote", &::keldo::builtin::kString, 5},
    {"PesoTotalEmbalagem", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoUnitario", &::keldo::kXSDecimalTypeInfo, 1},
    {"Produto", &::keldo::builtin::kString, 5},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadePlanejada", &::keldo::kXSDecimalTypeInfo, 1},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorUnitario", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewCarregamento3() { return new Carregamento3; }
::keldo::TRemotable* NewCarregamento2() { return new Carregamento2; }
// Carregamento3's fourteen properties. They mix nested objects (Motorista6, and Veiculo4 used for
// both Reboque1 and Veiculo), an array of BlocosPedidosCarregamento, an int array and scalars.
// Entries store only descriptor addresses, so info::Motorista6 can be named here although it is
// defined further down in the file. Names are in byte order, so ProtocoloPreCarga ('P') precedes
// ProtocolosPedidos ('s').
const ::keldo::PropertyInfo kCarregamento3Properties[] = {
    {"BlocosPedidosCarregamento", &info::ArrayOfBlocosPedidosCarregamento, 5},
    {"CodigoIntegracaoFilial", &::keldo::builtin::kString, 5},
    {"CodigoIntegracaoTipoCarga", &::keldo::builtin::kString, 5},
    {"CodigoIntegracaoTipoOperacao", &::keldo::builtin::kString, 5},
    {"CodigoModeloVeicular", &::keldo::builtin::kString, 5},
    {"Motorista", &info::Motorista6, 5},
    {"NumeroCarregamento", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"ProtocoloCarregamento", &::keldo::builtin::kInt, 1},
    {"ProtocoloIntegracaoCarga", &::keldo::builtin::kInt, 1},
    {"ProtocoloPreCarga", &::keldo::builtin::kString, 5},
    {"ProtocolosPedidos", &info::ArrayOfint, 5},
    {"Reboque1", &info::Veiculo4, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewCarregamentoPreCarga2() { return new CarregamentoPreCarga2; }
::keldo::TRemotable* NewCarregamentoPreCarga() { return new CarregamentoPreCarga; }
// CarregamentoPreCarga2 lists four properties. Motoristas uses the ArrayOfMotorista2 descriptor,
// not either Motorista type defined in this file. Transportador and Veiculo are single nested
// objects. ~CarregamentoPreCarga2 passes the array to FreeOwnedItems and both objects to
// FreeOwned. NumeroPreCarga, the only scalar, is left alone.
const ::keldo::PropertyInfo kCarregamentoPreCarga2Properties[] = {
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"NumeroPreCarga", &::keldo::builtin::kString, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewCentroCusto2() { return new CentroCusto2; }
::keldo::TRemotable* NewCentroCusto() { return new CentroCusto; }
// CentroCusto2 has two string properties, CodigoIntegracao at 0 and Descricao at 1.
// EmpresaResponsavel2, FaixaTemperatura2, TipoDetalhe2, Deposito2, MarcaProduto2 and
// TipoEmbalagem2 have the same shape. Each still has its own table, descriptor and IsStored, so
// changing one leaves the others as they are.
const ::keldo::PropertyInfo kCentroCusto2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewContainer2() { return new Container2; }
::keldo::TRemotable* NewContainer() { return new Container; }
// Container2 has fifteen properties. Codigo, CodigoIntegracao and Tara are ints, while
// DencidadeProduto, PesoLiquido and Volume are decimals. TipoContainer is a nested TipoContainer2
// object. TipoPropriedade uses its own info descriptor with third number 1. ~Container2 releases
// the three decimals and TipoContainer, but not TipoPropriedade.
const ::keldo::PropertyInfo kContainer2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"DencidadeProduto", &::keldo::kXSDecimalTypeInfo, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"Lacre1", &::keldo::builtin::kString, 5},
    {"Lacre2", &::keldo::builtin::kString, 5},
    {"Lacre3", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"Tara", &::keldo::builtin::kInt, 1},
    {"TipoContainer", &info::TipoContainer2, 5},
    {"TipoPropriedade", &info::TipoPropriedadeContainer, 1},
    {"Volume", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewDistribuicao2() { return new Distribuicao2; }
::keldo::TRemotable* NewDistribuicao() { return new Distribuicao; }
// Distribuicao2 has three properties, each a nested object: TipoOperacao2, Empresa3 and Veiculo4.
// All three are handed to FreeOwned by ~Distribuicao2. TipoOperacao2 is described in this file;
// Empresa3 and Veiculo4 descriptors are only referenced by address.
const ::keldo::PropertyInfo kDistribuicao2Properties[] = {
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"TransportadorDistribuidor", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewDivisaoCapacidadeModeloVeicular2() { return new DivisaoCapacidadeModeloVeicular2; }
::keldo::TRemotable* NewDivisaoCapacidadeModeloVeicular() { return new DivisaoCapacidadeModeloVeicular; }
// DivisaoCapacidadeModeloVeicular2's six properties. Coluna and Piso are ints carrying 5 in the
// third slot, while Codigo, also an int, carries 1. The third value is therefore not fixed by the
// type descriptor. Copy it per property, not per type, when adding entries. Capacidade (decimal)
// and UnidadeDeMedida (object) are the two fields its destructor releases.
const ::keldo::PropertyInfo kDivisaoCapacidadeModeloVeicular2Properties[] = {
    {"Capacidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Coluna", &::keldo::builtin::kInt, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Piso", &::keldo::builtin::kInt, 5},
    {"UnidadeDeMedida", &info::UnidadeDeMedida2, 5},
};
::keldo::TRemotable* NewDoca2() { return new Doca2; }
::keldo::TRemotable* NewDoca() { return new Doca; }
// Doca2 has a single property, so info::Doca2 declares a count of 1. Doca2::IsStored answers only
// index 0; every other index falls to its default of false.
const ::keldo::PropertyInfo kDoca2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEDINotfis2() { return new EDINotfis2; }
::keldo::TRemotable* NewEDINotfis() { return new EDINotfis; }
// EDINotfis2 has three properties. DataCriacaoEDI and EDI are typed as strings, so the date
// arrives as text and nothing in this file parses it. ProtocoloCarga is an int at index 2.
const ::keldo::PropertyInfo kEDINotfis2Properties[] = {
    {"DataCriacaoEDI", &::keldo::builtin::kString, 5},
    {"EDI", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewEmpresaResponsavel2() { return new EmpresaResponsavel2; }
::keldo::TRemotable* NewEmpresaResponsavel() { return new EmpresaResponsavel; }
// EmpresaResponsavel2 has two string properties. Neither is passed to FreeOwned, so the type needs
// no destructor.
const ::keldo::PropertyInfo kEmpresaResponsavel2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFaixaTemperatura2() { return new FaixaTemperatura2; }
::keldo::TRemotable* NewFaixaTemperatura() { return new FaixaTemperatura; }
// FaixaTemperatura2 has the same two-string shape, CodigoIntegracao then Descricao, at indices 0
// and 1.
const ::keldo::PropertyInfo kFaixaTemperatura2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFreteNegociado2() { return new FreteNegociado2; }
::keldo::TRemotable* NewFreteNegociado() { return new FreteNegociado; }
// FreteNegociado2's three properties. Aprovadores is an array whose descriptor is
// ArrayOfFreteNegociadoAprovador; ~FreteNegociado2 passes it to FreeOwnedItems. The operator's CPF
// and name are plain strings and are not released.
const ::keldo::PropertyInfo kFreteNegociado2Properties[] = {
    {"Aprovadores", &info::ArrayOfFreteNegociadoAprovador, 5},
    {"CPFOperador", &::keldo::builtin::kString, 5},
    {"NomeOperador", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFreteNegociadoAprovador2() { return new FreteNegociadoAprovador2; }
::keldo::TRemotable* NewFreteNegociadoAprovador() { return new FreteNegociadoAprovador; }
// FreteNegociadoAprovador2 has two string properties, CPF and Nome, at indices 0 and 1.
const ::keldo::PropertyInfo kFreteNegociadoAprovador2Properties[] = {
    {"CPF", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFuncionario2() { return new Funcionario2; }
::keldo::TRemotable* NewFuncionario() { return new Funcionario; }
// Funcionario2 has ten properties. PerfilAcesso is a nested PerfilAcesso2 object and the only
// field its destructor passes to FreeOwned. TipoComercial, the last entry at index 9, has third
// number 1 and is not released.
const ::keldo::PropertyInfo kFuncionario2Properties[] = {
    {"CNPJ", &::keldo::builtin::kString, 5},
    {"CPF", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Email", &::keldo::builtin::kString, 5},
    {"Login", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
    {"PerfilAcesso", &info::PerfilAcesso2, 5},
    {"RG", &::keldo::builtin::kString, 5},
    {"Telefone", &::keldo::builtin::kString, 5},
    {"TipoComercial", &info::TipoComercial, 1},
};
::keldo::TRemotable* NewModeloVeicular2() { return new ModeloVeicular2; }
::keldo::TRemotable* NewModeloVeicular() { return new ModeloVeicular; }
// ModeloVeicular2's seven properties. DivisaoCapacidade is an array released by FreeOwnedItems,
// and QuantidadeExtraExcedenteTolerado is a decimal released by FreeOwned. TipoModeloVeicular uses
// info::TipoModeloVeicularCarga with third number 1 and is not released. CodigoInterno is an int,
// while CodigoIntegracao is a string.
const ::keldo::PropertyInfo kModeloVeicular2Properties[] = {
    {"CodigoAgrupamentoCarga", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoInterno", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"DivisaoCapacidade", &info::ArrayOfDivisaoCapacidadeModeloVeicular, 5},
    {"QuantidadeExtraExcedenteTolerado", &::keldo::kXSDecimalTypeInfo, 1},
    {"TipoModeloVeicular", &info::TipoModeloVeicularCarga, 1},
};
::keldo::TRemotable* NewMotorista6() { return new Motorista6; }
::keldo::TRemotable* NewMotorista3() { return new Motorista3; }
// Motorista6's thirty properties, the second largest table here after Produto3. Every date is
// typed as a string. Ativo is a boolean carrying 5, where the other booleans in this file carry 1.
// tipoMotorista begins in lower case, so in byte order it sorts after Transportador and takes the
// last index, 29. Escolaridade, EstadoCivil and OrgaoEmissorRG use info descriptors but are not
// passed to FreeOwned.
const ::keldo::PropertyInfo kMotorista6Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, 5},
    {"CPF", &::keldo::builtin::kString, 5},
    {"CategoriaCNH", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"DadosBancarios", &info::DadosBancarios2, 5},
    {"DataAdmissao", &::keldo::builtin::kString, 5},
    {"DataEmissaoRG", &::keldo::builtin::kString, 5},
    {"DataHabilitacao", &::keldo::builtin::kString, 5},
    {"DataNascimento", &::keldo::builtin::kString, 5},
    {"DataSuspensaoFim", &::keldo::builtin::kString, 5},
    {"DataSuspensaoInicio", &::keldo::builtin::kString, 5},
    {"DataValidadeGR", &::keldo::builtin::kString, 5},
    {"DataVencimentoHabilitacao", &::keldo::builtin::kString, 5},
    {"Email", &::keldo::builtin::kString, 5},
    {"Endereco", &info::Endereco2, 5},
    {"Escolaridade", &info::Escolaridade, 5},
    {"EstadoCivil", &info::EstadoCivil, 5},
    {"EstadoRG", &::keldo::builtin::kString, 5},
    {"ListaContatos", &info::ArrayOfMotoristaContato, 5},
    {"ListaDadosBancarios", &info::ArrayOfDadosBancarios, 5},
    {"MotivoBloqueio", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
    {"NumeroCartao", &::keldo::builtin::kString, 5},
    {"NumeroHabilitacao", &::keldo::builtin::kString, 5},
    {"NumeroPISPASEP", &::keldo::builtin::kString, 5},
    {"OrgaoEmissorRG", &info::OrgaoEmissorRG, 5},
    {"RG", &::keldo::builtin::kString, 5},
    {"Transportador", &info::Empresa3, 5},
    {"tipoMotorista", &info::TipoMotorista, 1},
};
::keldo::TRemotable* NewMotoristaContato2() { return new MotoristaContato2; }
::keldo::TRemotable* NewMotoristaContato() { return new MotoristaContato; }
// MotoristaContato2 has six properties: five strings, then TipoParentesco with third number 1 at
// index 5. The type has no destructor, since none of its fields is passed to FreeOwned.
const ::keldo::PropertyInfo kMotoristaContato2Properties[] = {
    {"CPF", &::keldo::builtin::kString, 5},
    {"DataNascimento", &::keldo::builtin::kString, 5},
    {"Email", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
    {"Telefone", &::keldo::builtin::kString, 5},
    {"TipoParentesco", &info::TipoParentesco, 1},
};
::keldo::TRemotable* NewNavio2() { return new Navio2; }
::keldo::TRemotable* NewNavio() { return new Navio; }
// Navio2's ten properties. CodigoIntegracao is an int here, though it is a string in tables such
// as CentroCusto2, so check the table before assigning. TipoEmbarcacao has third number 1 and is
// not released.
const ::keldo::PropertyInfo kNavio2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoEmbarcacao", &::keldo::builtin::kString, 5},
    {"CodigoIMO", &::keldo::builtin::kString, 5},
    {"CodigoIRIN", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"TipoEmbarcacao", &info::TipoEmbarcacao, 1},
};
::keldo::TRemotable* NewPorto2() { return new Porto2; }
::keldo::TRemotable* NewPorto() { return new Porto; }
// Porto2's thirteen properties. DiasAntesDoPodParaEnvioDaDocumentacao is an int carrying 5, while
// QuantidadeHorasFaturamentoAutomatico is an int carrying 1. Empresa (Empresa3) and Localidade
// (Endereco2) are the two fields ~Porto2 releases. Porto2 is referenced by Schedule2,
// TerminalPorto2, Transbordo2 and Viagem2.
const ::keldo::PropertyInfo kPorto2Properties[] = {
    {"AtivarDespachanteComoConsignatario", &::keldo::builtin::kBoolean, 1},
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoIATA", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"CodigoMercante", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"DiasAntesDoPodParaEnvioDaDocumentacao", &::keldo::builtin::kInt, 5},
    {"Empresa", &info::Empresa3, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"Localidade", &info::Endereco2, 5},
    {"QuantidadeHorasFaturamentoAutomatico", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPropostaComercial2() { return new PropostaComercial2; }
::keldo::TRemotable* NewPropostaComercial() { return new PropostaComercial; }
// PropostaComercial2 has two properties. Its CodigoIntegracao is an int, unlike the string
// CodigoIntegracao of CentroCusto2 and the other two-entry types.
const ::keldo::PropertyInfo kPropostaComercial2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewSchedule2() { return new Schedule2; }
::keldo::TRemotable* NewSchedule() { return new Schedule; }
// Schedule2's nine properties. The three dates are strings, and ETAConfirmado and ETSConfirmado
// are booleans. PortoAtracacao and TerminalAtracacao are nested objects, both released by
// ~Schedule2. Viagem2 holds a list of these through its Schedules property.
const ::keldo::PropertyInfo kSchedule2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"DataDeadLine", &::keldo::builtin::kString, 5},
    {"DataPrevisaoChegadaNavio", &::keldo::builtin::kString, 5},
    {"DataPrevisaoSaidaNavio", &::keldo::builtin::kString, 5},
    {"ETAConfirmado", &::keldo::builtin::kBoolean, 1},
    {"ETSConfirmado", &::keldo::builtin::kBoolean, 1},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"PortoAtracacao", &info::Porto2, 5},
    {"TerminalAtracacao", &info::TerminalPorto2, 5},
};
::keldo::TRemotable* NewTerminalPorto2() { return new TerminalPorto2; }
::keldo::TRemotable* NewTerminalPorto() { return new TerminalPorto; }
// TerminalPorto2's twelve properties. Porto nests a Porto2 and Terminal nests a Pessoa2;
// ~TerminalPorto2 releases both. A TerminalPorto2 reached through Schedule2 or Viagem2 can
// therefore carry its own Porto2, separate from the one in PortoAtracacao.
const ::keldo::PropertyInfo kTerminalPorto2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"CodigoMercante", &::keldo::builtin::kString, 5},
    {"CodigoObservacaoContribuinte", &::keldo::builtin::kString, 5},
    {"CodigoTerminal", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"Porto", &info::Porto2, 5},
    {"QuantidadeDiasEnvioDocumentacao", &::keldo::builtin::kInt, 1},
    {"Terminal", &info::Pessoa2, 5},
};
::keldo::TRemotable* NewTipoCargaEmbarcador2() { return new TipoCargaEmbarcador2; }
::keldo::TRemotable* NewTipoCargaEmbarcador() { return new TipoCargaEmbarcador; }
// TipoCargaEmbarcador2 has seven properties. CNPJsDoTipoCargaNoEmbarcador is a string array.
// Neither it nor any other field here is passed to FreeOwned or FreeOwnedItems, so the type needs
// no destructor.
const ::keldo::PropertyInfo kTipoCargaEmbarcador2Properties[] = {
    {"CNPJsDoTipoCargaNoEmbarcador", &info::ArrayOfstring, 5},
    {"ClasseONU", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"CodigoPSNONU", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"ObservacaoONU", &::keldo::builtin::kString, 5},
    {"SequenciaONU", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTipoContainer2() { return new TipoContainer2; }
::keldo::TRemotable* NewTipoContainer() { return new TipoContainer; }
// TipoContainer2's thirteen properties. Here Tara is a decimal, while in Container2 it is an int.
// FFE and TEU are strings. The five decimals (MetrosCubicos, PesoLiquido, PesoMaximo, Tara, Valor)
// are exactly the fields ~TipoContainer2 releases.
const ::keldo::PropertyInfo kTipoContainer2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumento", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"FFE", &::keldo::builtin::kString, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"MetrosCubicos", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoMaximo", &::keldo::kXSDecimalTypeInfo, 1},
    {"TEU", &::keldo::builtin::kString, 5},
    {"Tara", &::keldo::kXSDecimalTypeInfo, 1},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewTipoDetalhe2() { return new TipoDetalhe2; }
::keldo::TRemotable* NewTipoDetalhe() { return new TipoDetalhe; }
// TipoDetalhe2 has the common two-string shape at indices 0 and 1.
const ::keldo::PropertyInfo kTipoDetalhe2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTipoOperacao2() { return new TipoOperacao2; }
::keldo::TRemotable* NewTipoOperacao() { return new TipoOperacao; }
// TipoOperacao2's eleven properties. CNPJsDaOperacao and CNPJsDestinatariosNaoAutorizados are
// string arrays. The four multimodal entries use info descriptors with third number 1. Nothing
// here is passed to FreeOwned, so the type needs no destructor.
const ::keldo::PropertyInfo kTipoOperacao2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"BloquearEmissaoDeEntidadeSemCadastro", &::keldo::builtin::kBoolean, 1},
    {"BloquearEmissaoDosDestinatario", &::keldo::builtin::kBoolean, 1},
    {"CNPJsDaOperacao", &info::ArrayOfstring, 5},
    {"CNPJsDestinatariosNaoAutorizados", &info::ArrayOfstring, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"ModalPropostaMultimodal", &info::ModalPropostaMultimodal, 1},
    {"TipoCobrancaMultimodal", &info::TipoCobrancaMultimodal, 1},
    {"TipoPropostaMultimodal", &info::TipoPropostaMultimodal, 1},
    {"TipoServicoMultimodal", &info::TipoServicoMultimodal, 1},
};
::keldo::TRemotable* NewTransbordo2() { return new Transbordo2; }
::keldo::TRemotable* NewTransbordo() { return new Transbordo; }
// Transbordo2 has six properties. Navio, Porto, Terminal and Viagem are nested objects, and
// ~Transbordo2 hands all four to FreeOwned. Viagem2 itself owns a Navio2, a Porto2, a
// TerminalPorto2 and a Schedules list. Freeing a Transbordo2 therefore reaches those through
// ~Viagem2 as well. Sequencia and CodigoIntegracao are ints.
const ::keldo::PropertyInfo kTransbordo2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"Navio", &info::Navio2, 5},
    {"Porto", &info::Porto2, 5},
    {"Sequencia", &::keldo::builtin::kInt, 1},
    {"Terminal", &info::TerminalPorto2, 5},
    {"Viagem", &info::Viagem2, 5},
};
::keldo::TRemotable* NewUnidadeDeMedida2() { return new UnidadeDeMedida2; }
::keldo::TRemotable* NewUnidadeDeMedida() { return new UnidadeDeMedida; }
// UnidadeDeMedida2 has three properties. Its UnidadeMedida property uses the descriptor
// info::UnidadeMedida2, which differs from this type's own info::UnidadeDeMedida2. That property
// has third number 1 and is not released.
const ::keldo::PropertyInfo kUnidadeDeMedida2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"UnidadeMedida", &info::UnidadeMedida2, 1},
};
::keldo::TRemotable* NewViagem2() { return new Viagem2; }
::keldo::TRemotable* NewViagem() { return new Viagem; }
// Viagem2's sixteen properties. NumeroViagem and CodigoIntegracao are ints. Direcao uses a
// descriptor with third number 1. Navio, PortoAtracacao and TerminalAtracacao are nested objects,
// and Schedules is an array. ~Viagem2 releases those four; scalars and strings are left alone.
const ::keldo::PropertyInfo kViagem2Properties[] = {
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"DataDeadLine", &::keldo::builtin::kString, 5},
    {"DataPrevisaoChegadaNavio", &::keldo::builtin::kString, 5},
    {"DataPrevisaoSaidaNavio", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Direcao", &info::DirecaoViagemMultimodal, 1},
    {"ETAConfirmado", &::keldo::builtin::kBoolean, 1},
    {"ETSConfirmado", &::keldo::builtin::kBoolean, 1},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"Navio", &info::Navio2, 5},
    {"NumeroViagem", &::keldo::builtin::kInt, 1},
    {"PortoAtracacao", &info::Porto2, 5},
    {"Schedules", &info::ArrayOfSchedule, 5},
    {"TerminalAtracacao", &info::TerminalPorto2, 5},
};
::keldo::TRemotable* NewBlocoCarregamento3() { return new BlocoCarregamento3; }
::keldo::TRemotable* NewBlocoCarregamento() { return new BlocoCarregamento; }
// BlocoCarregamento3 has two properties: Bloco (string) and Codigo (int). This is a different
// shape from BlocoCarregamento4, which holds CodigoIntegracao and Descricao, although the names
// differ only by suffix.
const ::keldo::PropertyInfo kBlocoCarregamento3Properties[] = {
    {"Bloco", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewBlocosPedidosCarregamento2() { return new BlocosPedidosCarregamento2; }
::keldo::TRemotable* NewBlocosPedidosCarregamento() { return new BlocosPedidosCarregamento; }
// BlocosPedidosCarregamento2 pairs a BlocosCarregamento array with an int ProtocoloPedido. Its
// destructor passes only the array to FreeOwnedItems. Carregamento3 holds a list of these through
// its BlocosPedidosCarregamento property, so ownership runs through two levels of arrays.
const ::keldo::PropertyInfo kBlocosPedidosCarregamento2Properties[] = {
    {"BlocosCarregamento", &info::ArrayOfBlocoCarregamento, 5},
    {"ProtocoloPedido", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewCanalEntrega2() { return new CanalEntrega2; }
::keldo::TRemotable* NewCanalEntrega() { return new CanalEntrega; }
// CanalEntrega2 has three properties. Filial nests a Filial4 object, which ~CanalEntrega2
// releases; the two strings are not.
const ::keldo::PropertyInfo kCanalEntrega2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial4, 5},
};
::keldo::TRemotable* NewCanalVenda2() { return new CanalVenda2; }
::keldo::TRemotable* NewCanalVenda() { return new CanalVenda; }
// CanalVenda2 has the same three properties as CanalEntrega2. It keeps a separate table,
// descriptor, IsStored and destructor.
const ::keldo::PropertyInfo kCanalVenda2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial4, 5},
};
::keldo::TRemotable* NewDeposito2() { return new Deposito2; }
::keldo::TRemotable* NewDeposito() { return new Deposito; }
// Deposito2 has two string properties at indices 0 and 1, and needs no destructor.
const ::keldo::PropertyInfo kDeposito2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFinalidadeProduto2() { return new FinalidadeProduto2; }
::keldo::TRemotable* NewFinalidadeProduto() { return new FinalidadeProduto; }
// FinalidadeProduto2 has four properties. PlanoContaCredito and PlanoContaDebito both nest a
// PlanoDeConta2 object and are both released by ~FinalidadeProduto2. Assign each its own object
// rather than one shared instance.
const ::keldo::PropertyInfo kFinalidadeProduto2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"PlanoContaCredito", &info::PlanoDeConta2, 5},
    {"PlanoContaDebito", &info::PlanoDeConta2, 5},
};
::keldo::TRemotable* NewLinhaSeparacao2() { return new LinhaSeparacao2; }
::keldo::TRemotable* NewLinhaSeparacao() { return new LinhaSeparacao; }
// LinhaSeparacao2 has five properties. Filial nests a Filial4 object and is the only one released.
// NivelPrioridade is an int and Roteiriza a boolean.
const ::keldo::PropertyInfo kLinhaSeparacao2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial4, 5},
    {"NivelPrioridade", &::keldo::builtin::kInt, 1},
    {"Roteiriza", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewMarcaProduto2() { return new MarcaProduto2; }
::keldo::TRemotable* NewMarcaProduto() { return new MarcaProduto; }
// MarcaProduto2 has two string properties, CodigoIntegracao and Descricao.
const ::keldo::PropertyInfo kMarcaProduto2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewProduto3() { return new Produto3; }
::keldo::TRemotable* NewProduto() { return new Produto; }
// Produto3's sixty-three properties, the largest table here; info::Produto3 declares 63 and
// Produto3::IsStored has cases 0 to 62. Byte order puts CSTICMS before Camada and CodigocEAN after
// CodigoProduto. Imuno is an int carrying 5. The box counts (QuantidadeCaixa and related) are
// ints, while the other quantities and dimensions are decimals. Filiais, Organizacao,
// ProdutoDivisoesCapacidade and ProdutoLotes are arrays.
const ::keldo::PropertyInfo kProduto3Properties[] = {
    {"Altura", &::keldo::kXSDecimalTypeInfo, 1},
    {"AlturaCM", &::keldo::kXSDecimalTypeInfo, 1},
    {"Atualizar", &::keldo::builtin::kBoolean, 1},
    {"CSTICMS", &::keldo::builtin::kString, 5},
    {"Camada", &::keldo::kXSDecimalTypeInfo, 1},
    {"Canal", &::keldo::builtin::kString, 5},
    {"CanalDistribuicao", &::keldo::builtin::kString, 5},
    {"ClasseLogistica", &::keldo::builtin::kString, 5},
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoDocumentacao", &::keldo::builtin::kString, 5},
    {"CodigoEAN", &::keldo::builtin::kString, 5},
    {"CodigoGrupoProduto", &::keldo::builtin::kString, 5},
    {"CodigoNCM", &::keldo::builtin::kString, 5},
    {"CodigoNFCI", &::keldo::builtin::kString, 5},
    {"CodigoOrganizacao", &::keldo::builtin::kString, 5},
    {"CodigoProduto", &::keldo::builtin::kString, 5},
    {"CodigocEAN", &::keldo::builtin::kString, 5},
    {"Comprimento", &::keldo::kXSDecimalTypeInfo, 1},
    {"ComprimentoCM", &::keldo::kXSDecimalTypeInfo, 1},
    {"DescricaoGrupoProduto", &::keldo::builtin::kString, 5},
    {"DescricaoProduto", &::keldo::builtin::kString, 5},
    {"EnderecoProduto", &info::EnderecoProduto2, 5},
    {"Filiais", &info::ArrayOfFiliais, 5},
    {"FinalidadeProduto", &info::FinalidadeProduto2, 5},
    {"IdDemanda", &::keldo::builtin::kString, 5},
    {"Imuno", &::keldo::builtin::kInt, 5},
    {"InativarCadastro", &::keldo::builtin::kBoolean, 1},
    {"Largura", &::keldo::kXSDecimalTypeInfo, 1},
    {"LarguraCM", &::keldo::kXSDecimalTypeInfo, 1},
    {"Lastro", &::keldo::kXSDecimalTypeInfo, 1},
    {"LinhaSeparacao", &info::LinhaSeparacao2, 5},
    {"MarcaProduto", &info::MarcaProduto2, 5},
    {"MetroCubito", &::keldo::kXSDecimalTypeInfo, 1},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"ObservacaoCarga", &::keldo::builtin::kString, 5},
    {"Organizacao", &info::ArrayOfOrganizacao, 5},
    {"OrigemMercadoria", &::keldo::builtin::kString, 5},
    {"PalletFechado", &::keldo::builtin::kBoolean, 1},
    {"PesoLiquidoUnitario", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoTotalEmbalagem", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoUnitario", &::keldo::kXSDecimalTypeInfo, 1},
    {"ProdutoDivisoesCapacidade", &info::ArrayOfProdutoDivisaoCapacidade, 5},
    {"ProdutoLotes", &info::ArrayOfLote, 5},
    {"QtdPalet", &::keldo::kXSDecimalTypeInfo, 1},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadeCaixa", &::keldo::builtin::kInt, 1},
    {"QuantidadeCaixaPorPallet", &::keldo::builtin::kInt, 1},
    {"QuantidadeCaixasVazias", &::keldo::builtin::kInt, 1},
    {"QuantidadeCaixasVaziasPlanejadas", &::keldo::builtin::kInt, 1},
    {"QuantidadeEmbalagem", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadePallet", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadePlanejada", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadePorCaixa", &::keldo::builtin::kInt, 1},
    {"Setor", &::keldo::builtin::kString, 5},
    {"SetorLogistica", &::keldo::builtin::kString, 5},
    {"SiglaModalidade", &::keldo::builtin::kString, 5},
    {"SiglaUnidade", &::keldo::builtin::kString, 5},
    {"TemperaturaTransporte", &::keldo::builtin::kString, 5},
    {"TipoEmbalagem", &info::TipoEmbalagem2, 5},
    {"UnidadeMedida", &::keldo::builtin::kString, 5},
    {"ValorDesconto", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorUnitario", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewProdutoDivisaoCapacidade2() { return new ProdutoDivisaoCapacidade2; }
::keldo::TRemotable* NewProdutoDivisaoCapacidade() { return new ProdutoDivisaoCapacidade; }
// ProdutoDivisaoCapacidade2 has seven properties, similar to DivisaoCapacidadeModeloVeicular2. It
// has no Codigo, but adds the decimals Quantidade and QuantidadePlanejada. Coluna and Piso again
// carry 5. Its destructor releases the three decimals and UnidadeDeMedida.
const ::keldo::PropertyInfo kProdutoDivisaoCapacidade2Properties[] = {
    {"Capacidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"Coluna", &::keldo::builtin::kInt, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Piso", &::keldo::builtin::kInt, 5},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 1},
    {"QuantidadePlanejada", &::keldo::kXSDecimalTypeInfo, 1},
    {"UnidadeDeMedida", &info::UnidadeDeMedida2, 5},
};
::keldo::TRemotable* NewRateioFreteProduto2() { return new RateioFreteProduto2; }
::keldo::TRemotable* NewRateioFreteProduto() { return new RateioFreteProduto; }
// RateioFreteProduto2 has ten properties. The four ValorRateado decimals are released by its
// destructor, as is the ListaRateioComponentes array. ChaveNFe, NumeroCarga and NumeroPedido are
// strings, so numeric identifiers travel as text here.
const ::keldo::PropertyInfo kRateioFreteProduto2Properties[] = {
    {"ChaveNFe", &::keldo::builtin::kString, 5},
    {"CodigoProduto", &::keldo::builtin::kString, 5},
    {"DescricaoProduto", &::keldo::builtin::kString, 5},
    {"ListaRateioComponentes", &info::ArrayOfRateioFreteProdutoComponentes, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"ValorRateado", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorRateadoFreteLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorRateadoICMS", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorRateadoValePedagio", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewRateioFreteProdutoComponentes2() { return new RateioFreteProdutoComponentes2; }
::keldo::TRemotable* NewRateioFreteProdutoComponentes() { return new RateioFreteProdutoComponentes; }
// RateioFreteProdutoComponentes2 has three properties. ValorRateadoComponete, spelled as it is on
// the wire, is the single decimal and the only field its destructor releases.
const ::keldo::PropertyInfo kRateioFreteProdutoComponentes2Properties[] = {
    {"CodigoIntegracaoComponente", &::keldo::builtin::kString, 5},
    {"DescricaoComponente", &::keldo::builtin::kString, 5},
    {"ValorRateadoComponete", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewTipoEmbalagem2() { return new TipoEmbalagem2; }
::keldo::TRemotable* NewTipoEmbalagem() { return new TipoEmbalagem; }
// TipoEmbalagem2 has two string properties. Produto3 refers to this type through its TipoEmbalagem
// property and releases it.
const ::keldo::PropertyInfo kTipoEmbalagem2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
}  // namespace

namespace info {
// Each descriptor takes a wire name, a kind, a parent descriptor, a factory, and optionally a
// property table with its count. Types with their own table have kRemotableTypeInfo as parent. The
// count must equal the table's length: 2 here, for two entries. A larger count would send readers
// of the table past its end.
const ::keldo::TypeInfo AgrupamentoCarga2{"AgrupamentoCarga2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAgrupamentoCarga2, kAgrupamentoCarga2Properties, 2};
// AgrupamentoCarga's descriptor names AgrupamentoCarga2's descriptor as its parent and passes no
// table or count, so it declares no properties of its own. Its factory builds an AgrupamentoCarga
// instead of the parent type.
const ::keldo::TypeInfo AgrupamentoCarga{"AgrupamentoCarga", ::keldo::TypeKind::Class, &AgrupamentoCarga2, &NewAgrupamentoCarga};
// Anexo2's count is 3, matching the Arquivo, Extensao and Nome entries.
const ::keldo::TypeInfo Anexo2{"Anexo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAnexo2, kAnexo2Properties, 3};
const ::keldo::TypeInfo Anexo{"Anexo", ::keldo::TypeKind::Class, &Anexo2, &NewAnexo};
const ::keldo::TypeInfo Averbacao2{"Averbacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAverbacao2, kAverbacao2Properties, 5};
const ::keldo::TypeInfo Averbacao{"Averbacao", ::keldo::TypeKind::Class, &Averbacao2, &NewAverbacao};
const ::keldo::TypeInfo BlocoCarregamento4{"BlocoCarregamento4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBlocoCarregamento4, kBlocoCarregamento4Properties, 2};
// BlocoCarregamento2's parent is BlocoCarregamento4, whose table holds CodigoIntegracao and
// Descricao. It is not BlocoCarregamento3.
const ::keldo::TypeInfo BlocoCarregamento2{"BlocoCarregamento2", ::keldo::TypeKind::Class, &BlocoCarregamento4, &NewBlocoCarregamento2};
const ::keldo::TypeInfo CargaPedidoProduto2{"CargaPedidoProduto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaPedidoProduto2, kCargaPedidoProduto2Properties, 8};
const ::keldo::TypeInfo CargaPedidoProduto{"CargaPedidoProduto", ::keldo::TypeKind::Class, &CargaPedidoProduto2, &NewCargaPedidoProduto};
// Carregamento3 declares 14, matching both its table and the fourteen cases in
// Carregamento3::IsStored. Carregamento2 on the next line inherits this table through its parent
// pointer.
const ::keldo::TypeInfo Carregamento3{"Carregamento3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCarregamento3, kCarregamento3Properties, 14};
const ::keldo::TypeInfo Carregamento2{"Carregamento2", ::keldo::TypeKind::Class, &Carregamento3, &NewCarregamento2};
const ::keldo::TypeInfo CarregamentoPreCarga2{"CarregamentoPreCarga2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCarregamentoPreCarga2, kCarregamentoPreCarga2Properties, 4};
const ::keldo::TypeInfo CarregamentoPreCarga{"CarregamentoPreCarga", ::keldo::TypeKind::Class, &CarregamentoPreCarga2, &NewCarregamentoPreCarga};
const ::keldo::TypeInfo CentroCusto2{"CentroCusto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCentroCusto2, kCentroCusto2Properties, 2};
const ::keldo::TypeInfo CentroCusto{"CentroCusto", ::keldo::TypeKind::Class, &CentroCusto2, &NewCentroCusto};
// Container2 declares 15, matching fifteen table entries and IsStored cases 0 to 14.
const ::keldo::TypeInfo Container2{"Container2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewContainer2, kContainer2Properties, 15};
const ::keldo::TypeInfo Container{"Container", ::keldo::TypeKind::Class, &Container2, &NewContainer};
const ::keldo::TypeInfo Distribuicao2{"Distribuicao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDistribuicao2, kDistribuicao2Properties, 3};
const ::keldo::TypeInfo Distribuicao{"Distribuicao", ::keldo::TypeKind::Class, &Distribuicao2, &NewDistribuicao};
const ::keldo::TypeInfo DivisaoCapacidadeModeloVeicular2{"DivisaoCapacidadeModeloVeicular2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDivisaoCapacidadeModeloVeicular2, kDivisaoCapacidadeModeloVeicular2Properties, 6};
const ::keldo::TypeInfo DivisaoCapacidadeModeloVeicular{"DivisaoCapacidadeModeloVeicular", ::keldo::TypeKind::Class, &DivisaoCapacidadeModeloVeicular2, &NewDivisaoCapacidadeModeloVeicular};
// Doca2 declares 1, the shortest count in this file.
const ::keldo::TypeInfo Doca2{"Doca2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDoca2, kDoca2Properties, 1};
const ::keldo::TypeInfo Doca{"Doca", ::keldo::TypeKind::Class, &Doca2, &NewDoca};
const ::keldo::TypeInfo EDINotfis2{"EDINotfis2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEDINotfis2, kEDINotfis2Properties, 3};
const ::keldo::TypeInfo EDINotfis{"EDINotfis", ::keldo::TypeKind::Class, &EDINotfis2, &NewEDINotfis};
const ::keldo::TypeInfo EmpresaResponsavel2{"EmpresaResponsavel2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEmpresaResponsavel2, kEmpresaResponsavel2Properties, 2};
const ::keldo::TypeInfo EmpresaResponsavel{"EmpresaResponsavel", ::keldo::TypeKind::Class, &EmpresaResponsavel2, &NewEmpresaResponsavel};
const ::keldo::TypeInfo FaixaTemperatura2{"FaixaTemperatura2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFaixaTemperatura2, kFaixaTemperatura2Properties, 2};
const ::keldo::TypeInfo FaixaTemperatura{"FaixaTemperatura", ::keldo::TypeKind::Class, &FaixaTemperatura2, &NewFaixaTemperatura};
const ::keldo::TypeInfo FreteNegociado2{"FreteNegociado2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFreteNegociado2, kFreteNegociado2Properties, 3};
const ::keldo::TypeInfo FreteNegociado{"FreteNegociado", ::keldo::TypeKind::Class, &FreteNegociado2, &NewFreteNegociado};
const ::keldo::TypeInfo FreteNegociadoAprovador2{"FreteNegociadoAprovador2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFreteNegociadoAprovador2, kFreteNegociadoAprovador2Properties, 2};
const ::keldo::TypeInfo FreteNegociadoAprovador{"FreteNegociadoAprovador", ::keldo::TypeKind::Class, &FreteNegociadoAprovador2, &NewFreteNegociadoAprovador};
const ::keldo::TypeInfo Funcionario2{"Funcionario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFuncionario2, kFuncionario2Properties, 10};
const ::keldo::TypeInfo Funcionario{"Funcionario", ::keldo::TypeKind::Class, &Funcionario2, &NewFuncionario};
const ::keldo::TypeInfo ModeloVeicular2{"ModeloVeicular2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewModeloVeicular2, kModeloVeicular2Properties, 7};
const ::keldo::TypeInfo ModeloVeicular{"ModeloVeicular", ::keldo::TypeKind::Class, &ModeloVeicular2, &NewModeloVeicular};
// Motorista6 declares 30. Motorista3 just below takes Motorista6 as its parent, so the two
// suffixes differ by more than one.
const ::keldo::TypeInfo Motorista6{"Motorista6", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMotorista6, kMotorista6Properties, 30};
// Motorista3 has no table; its properties come from Motorista6 through the parent pointer.
const ::keldo::TypeInfo Motorista3{"Motorista3", ::keldo::TypeKind::Class, &Motorista6, &NewMotorista3};
const ::keldo::TypeInfo MotoristaContato2{"MotoristaContato2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMotoristaContato2, kMotoristaContato2Properties, 6};
const ::keldo::TypeInfo MotoristaContato{"MotoristaContato", ::keldo::TypeKind::Class, &MotoristaContato2, &NewMotoristaContato};
const ::keldo::TypeInfo Navio2{"Navio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNavio2, kNavio2Properties, 10};
const ::keldo::TypeInfo Navio{"Navio", ::keldo::TypeKind::Class, &Navio2, &NewNavio};
// Porto2 declares 13, matching its table and the IsStored cases 0 to 12.
const ::keldo::TypeInfo Porto2{"Porto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPorto2, kPorto2Properties, 13};
const ::keldo::TypeInfo Porto{"Porto", ::keldo::TypeKind::Class, &Porto2, &NewPorto};
const ::keldo::TypeInfo PropostaComercial2{"PropostaComercial2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPropostaComercial2, kPropostaComercial2Properties, 2};
const ::keldo::TypeInfo PropostaComercial{"PropostaComercial", ::keldo::TypeKind::Class, &PropostaComercial2, &NewPropostaComercial};
const ::keldo::TypeInfo Schedule2{"Schedule2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewSchedule2, kSchedule2Properties, 9};
const ::keldo::TypeInfo Schedule{"Schedule", ::keldo::TypeKind::Class, &Schedule2, &NewSchedule};
// TerminalPorto2 declares 12. Its table refers back to Porto2's descriptor through the Porto
// property.
const ::keldo::TypeInfo TerminalPorto2{"TerminalPorto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTerminalPorto2, kTerminalPorto2Properties, 12};
const ::keldo::TypeInfo TerminalPorto{"TerminalPorto", ::keldo::TypeKind::Class, &TerminalPorto2, &NewTerminalPorto};
const ::keldo::TypeInfo TipoCargaEmbarcador2{"TipoCargaEmbarcador2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoCargaEmbarcador2, kTipoCargaEmbarcador2Properties, 7};
const ::keldo::TypeInfo TipoCargaEmbarcador{"TipoCargaEmbarcador", ::keldo::TypeKind::Class, &TipoCargaEmbarcador2, &NewTipoCargaEmbarcador};
// TipoContainer2 declares 13, matching its table. Container2's TipoContainer property points at
// this descriptor.
const ::keldo::TypeInfo TipoContainer2{"TipoContainer2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoContainer2, kTipoContainer2Properties, 13};
const ::keldo::TypeInfo TipoContainer{"TipoContainer", ::keldo::TypeKind::Class, &TipoContainer2, &NewTipoContainer};
const ::keldo::TypeInfo TipoDetalhe2{"TipoDetalhe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoDetalhe2, kTipoDetalhe2Properties, 2};
const ::keldo::TypeInfo TipoDetalhe{"TipoDetalhe", ::keldo::TypeKind::Class, &TipoDetalhe2, &NewTipoDetalhe};
const ::keldo::TypeInfo TipoOperacao2{"TipoOperacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoOperacao2, kTipoOperacao2Properties, 11};
const ::keldo::TypeInfo TipoOperacao{"TipoOperacao", ::keldo::TypeKind::Class, &TipoOperacao2, &NewTipoOperacao};
const ::keldo::TypeInfo Transbordo2{"Transbordo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTransbordo2, kTransbordo2Properties, 6};
const ::keldo::TypeInfo Transbordo{"Transbordo", ::keldo::TypeKind::Class, &Transbordo2, &NewTransbordo};
const ::keldo::TypeInfo UnidadeDeMedida2{"UnidadeDeMedida2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewUnidadeDeMedida2, kUnidadeDeMedida2Properties, 3};
const ::keldo::TypeInfo UnidadeDeMedida{"UnidadeDeMedida", ::keldo::TypeKind::Class, &UnidadeDeMedida2, &NewUnidadeDeMedida};
// Viagem2 declares 16, matching its table and the sixteen IsStored cases.
const ::keldo::TypeInfo Viagem2{"Viagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewViagem2, kViagem2Properties, 16};
const ::keldo::TypeInfo Viagem{"Viagem", ::keldo::TypeKind::Class, &Viagem2, &NewViagem};
const ::keldo::TypeInfo BlocoCarregamento3{"BlocoCarregamento3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBlocoCarregamento3, kBlocoCarregamento3Properties, 2};
// BlocoCarregamento takes BlocoCarregamento3 as its parent, so it gets the Bloco and Codigo
// properties, not those of BlocoCarregamento4.
const ::keldo::TypeInfo BlocoCarregamento{"BlocoCarregamento", ::keldo::TypeKind::Class, &BlocoCarregamento3, &NewBlocoCarregamento};
const ::keldo::TypeInfo BlocosPedidosCarregamento2{"BlocosPedidosCarregamento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBlocosPedidosCarregamento2, kBlocosPedidosCarregamento2Properties, 2};
const ::keldo::TypeInfo BlocosPedidosCarregamento{"BlocosPedidosCarregamento", ::keldo::TypeKind::Class, &BlocosPedidosCarregamento2, &NewBlocosPedidosCarregamento};
const ::keldo::TypeInfo CanalEntrega2{"CanalEntrega2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCanalEntrega2, kCanalEntrega2Properties, 3};
const ::keldo::TypeInfo CanalEntrega{"CanalEntrega", ::keldo::TypeKind::Class, &CanalEntrega2, &NewCanalEntrega};
const ::keldo::TypeInfo CanalVenda2{"CanalVenda2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCanalVenda2, kCanalVenda2Properties, 3};
const ::keldo::TypeInfo CanalVenda{"CanalVenda", ::keldo::TypeKind::Class, &CanalVenda2, &NewCanalVenda};
const ::keldo::TypeInfo Deposito2{"Deposito2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDeposito2, kDeposito2Properties, 2};
const ::keldo::TypeInfo Deposito{"Deposito", ::keldo::TypeKind::Class, &Deposito2, &NewDeposito};
const ::keldo::TypeInfo FinalidadeProduto2{"FinalidadeProduto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFinalidadeProduto2, kFinalidadeProduto2Properties, 4};
const ::keldo::TypeInfo FinalidadeProduto{"FinalidadeProduto", ::keldo::TypeKind::Class, &FinalidadeProduto2, &NewFinalidadeProduto};
const ::keldo::TypeInfo LinhaSeparacao2{"LinhaSeparacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewLinhaSeparacao2, kLinhaSeparacao2Properties, 5};
const ::keldo::TypeInfo LinhaSeparacao{"LinhaSeparacao", ::keldo::TypeKind::Class, &LinhaSeparacao2, &NewLinhaSeparacao};
const ::keldo::TypeInfo MarcaProduto2{"MarcaProduto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMarcaProduto2, kMarcaProduto2Properties, 2};
const ::keldo::TypeInfo MarcaProduto{"MarcaProduto", ::keldo::TypeKind::Class, &MarcaProduto2, &NewMarcaProduto};
// Produto3 declares 63. Any property added to its table has to raise this number and add an
// IsStored case with the same index.
const ::keldo::TypeInfo Produto3{"Produto3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProduto3, kProduto3Properties, 63};
// Produto has no table; its parent is Produto3.
const ::keldo::TypeInfo Produto{"Produto", ::keldo::TypeKind::Class, &Produto3, &NewProduto};
const ::keldo::TypeInfo ProdutoDivisaoCapacidade2{"ProdutoDivisaoCapacidade2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProdutoDivisaoCapacidade2, kProdutoDivisaoCapacidade2Properties, 7};
const ::keldo::TypeInfo ProdutoDivisaoCapacidade{"ProdutoDivisaoCapacidade", ::keldo::TypeKind::Class, &ProdutoDivisaoCapacidade2, &NewProdutoDivisaoCapacidade};
const ::keldo::TypeInfo RateioFreteProduto2{"RateioFreteProduto2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRateioFreteProduto2, kRateioFreteProduto2Properties, 10};
const ::keldo::TypeInfo RateioFreteProduto{"RateioFreteProduto", ::keldo::TypeKind::Class, &RateioFreteProduto2, &NewRateioFreteProduto};
const ::keldo::TypeInfo RateioFreteProdutoComponentes2{"RateioFreteProdutoComponentes2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRateioFreteProdutoComponentes2, kRateioFreteProdutoComponentes2Properties, 3};
const ::keldo::TypeInfo RateioFreteProdutoComponentes{"RateioFreteProdutoComponentes", ::keldo::TypeKind::Class, &RateioFreteProdutoComponentes2, &NewRateioFreteProdutoComponentes};
const ::keldo::TypeInfo TipoEmbalagem2{"TipoEmbalagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoEmbalagem2, kTipoEmbalagem2Properties, 2};
// TipoEmbalagem is the last derived descriptor. Like every other derived descriptor, it supplies a
// factory but no table.
const ::keldo::TypeInfo TipoEmbalagem{"TipoEmbalagem", ::keldo::TypeKind::Class, &TipoEmbalagem2, &NewTipoEmbalagem};
}  // namespace info

// The FreeObject overloads take the exact type and delete it. Passing null is a no-op, as for any
// delete. Only the types that own a property table get an overload here. Deleting runs that type's
// destructor, which for the types below passes nested fields on in turn.
void FreeObject(AgrupamentoCarga2* object) { delete object; }
void FreeObject(Anexo2* object) { delete object; }
void FreeObject(Averbacao2* object) { delete object; }
void FreeObject(BlocoCarregamento4* object) { delete object; }
void FreeObject(CargaPedidoProduto2* object) { delete object; }
// Deleting a Carregamento3 runs ~Carregamento3, which passes its block list, driver and two
// vehicles on for release.
void FreeObject(Carregamento3* object) { delete object; }
void FreeObject(CarregamentoPreCarga2* object) { delete object; }
void FreeObject(CentroCusto2* object) { delete object; }
void FreeObject(Container2* object) { delete object; }
void FreeObject(Distribuicao2* object) { delete object; }
void FreeObject(DivisaoCapacidadeModeloVeicular2* object) { delete object; }
void FreeObject(Doca2* object) { delete object; }
void FreeObject(EDINotfis2* object) { delete object; }
void FreeObject(EmpresaResponsavel2* object) { delete object; }
void FreeObject(FaixaTemperatura2* object) { delete object; }
void FreeObject(FreteNegociado2* object) { delete object; }
void FreeObject(FreteNegociadoAprovador2* object) { delete object; }
void FreeObject(Funcionario2* object) { delete object; }
void FreeObject(ModeloVeicular2* object) { delete object; }
// Deleting a Motorista6 passes its two lists and three nested objects on through ~Motorista6.
void FreeObject(Motorista6* object) { delete object; }
void FreeObject(MotoristaContato2* object) { delete object; }
void FreeObject(Navio2* object) { delete object; }
void FreeObject(Porto2* object) { delete object; }
void FreeObject(PropostaComercial2* object) { delete object; }
void FreeObject(Schedule2* object) { delete object; }
void FreeObject(TerminalPorto2* object) { delete object; }
void FreeObject(TipoCargaEmbarcador2* object) { delete object; }
void FreeObject(TipoContainer2* object) { delete object; }
void FreeObject(TipoDetalhe2* object) { delete object; }
void FreeObject(TipoOperacao2* object) { delete object; }
void FreeObject(Transbordo2* object) { delete object; }
void FreeObject(UnidadeDeMedida2* object) { delete object; }
void FreeObject(Viagem2* object) { delete object; }
void FreeObject(BlocoCarregamento3* object) { delete object; }
void FreeObject(BlocosPedidosCarregamento2* object) { delete object; }
void FreeObject(CanalEntrega2* object) { delete object; }
void FreeObject(CanalVenda2* object) { delete object; }
void FreeObject(Deposito2* object) { delete object; }
void FreeObject(FinalidadeProduto2* object) { delete object; }
void FreeObject(LinhaSeparacao2* object) { delete object; }
void FreeObject(MarcaProduto2* object) { delete object; }
// Deleting a Produto3 reaches ~Produto3, which has the longest release list in this file: four
// arrays and twenty-five single fields.
void FreeObject(Produto3* object) { delete object; }
void FreeObject(ProdutoDivisaoCapacidade2* object) { delete object; }
void FreeObject(RateioFreteProduto2* object) { delete object; }
void FreeObject(RateioFreteProdutoComponentes2* object) { delete object; }
// TipoEmbalagem2 has no user-written destructor here, so this delete frees only the object itself.
void FreeObject(TipoEmbalagem2* object) { delete object; }

// Maps a property index, taken from the entry's position in kAgrupamentoCarga2Properties, to that
// field's _Specified flag. The flag is returned as is; nothing checks the value itself. A field
// holding data with its flag false therefore reads as not stored.
bool AgrupamentoCarga2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FProtocoloCargaAgrupadora_Specified;
    case 1: return FProtocoloCargasAgrupadas_Specified;
    // Any index past the table, such as 2 here, reads as not stored instead of failing.
    default: return false;
  }
}

// Cases 0 to 2 follow the Arquivo, Extensao, Nome order of Anexo2's table. Reordering the table
// without reordering these cases would report another field's flag.
bool Anexo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FArquivo_Specified;
    case 1: return FExtensao_Specified;
    case 2: return FNome_Specified;
    default: return false;
  }
}

// Five cases, one per entry in kAverbacao2Properties, in the same order.
bool Averbacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJResponsavel_Specified;
    case 1: return FCNPJSeguradora_Specified;
    case 2: return FNomeSeguradora_Specified;
    case 3: return FNumeroApolice_Specified;
    case 4: return FNumeroAverbacao_Specified;
    default: return false;
  }
}

// Index 0 is CodigoIntegracao and 1 is Descricao, as in BlocoCarregamento4's table.
bool BlocoCarregamento4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Case 4 returns FQuantidade_Specified because Quantidade is the fifth entry of
// CargaPedidoProduto2's table.
bool CargaPedidoProduto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FNumeroLotePedidoProdutoLote_Specified;
    case 1: return FPesoTotalEmbalagem_Specified;
    case 2: return FPesoUnitario_Specified;
    case 3: return FProduto_Specified;
    case 4: return FQuantidade_Specified;
    case 5: return FQuantidadePlanejada_Specified;
    case 6: return FValor_Specified;
    case 7: return FValorUnitario_Specified;
    default: return false;
  }
}

// Passes the six decimal fields to FreeOwned. The string fields are not passed and are left to
// their own destructors.
CargaPedidoProduto2::~CargaPedidoProduto2() {
  ::keldo::FreeOwned(FPesoTotalEmbalagem);
  ::keldo::FreeOwned(FPesoUnitario);
  ::keldo::FreeOwned(FQuantidade);
  ::keldo::FreeOwned(FQuantidadePlanejada);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FValorUnitario);
}

// Case 5 returns FMotorista_Specified, matching the sixth table entry, Motorista. Indices 12 and
// 13 are the two Veiculo4-typed fields.
bool Carregamento3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBlocosPedidosCarregamento_Specified;
    case 1: return FCodigoIntegracaoFilial_Specified;
    case 2: return FCodigoIntegracaoTipoCarga_Specified;
    case 3: return FCodigoIntegracaoTipoOperacao_Specified;
    case 4: return FCodigoModeloVeicular_Specified;
    case 5: return FMotorista_Specified;
    case 6: return FNumeroCarregamento_Specified;
    case 7: return FObservacao_Specified;
    case 8: return FProtocoloCarregamento_Specified;
    case 9: return FProtocoloIntegracaoCarga_Specified;
    case 10: return FProtocoloPreCarga_Specified;
    case 11: return FProtocolosPedidos_Specified;
    case 12: return FReboque1_Specified;
    case 13: return FVeiculo_Specified;
    default: return false;
  }
}

// Releases the array of BlocosPedidosCarregamento items with FreeOwnedItems, then the three nested
// objects with FreeOwned. ProtocolosPedidos, an int array, is not passed to either function.
Carregamento3::~Carregamento3() {
  ::keldo::FreeOwnedItems(FBlocosPedidosCarregamento);
  ::keldo::FreeOwned(FMotorista);
  ::keldo::FreeOwned(FReboque1);
  ::keldo::FreeOwned(FVeiculo);
}

// Four cases, ordered as in kCarregamentoPreCarga2Properties.
bool CarregamentoPreCarga2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMotoristas_Specified;
    case 1: return FNumeroPreCarga_Specified;
    case 2: return FTransportador_Specified;
    case 3: return FVeiculo_Specified;
    default: return false;
  }
}

// Motoristas goes to FreeOwnedItems because it is a list. Transportador and Veiculo go to
// FreeOwned as single objects.
CarregamentoPreCarga2::~CarregamentoPreCarga2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FVeiculo);
}

bool CentroCusto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Fifteen cases in table order. For example, index 12 returns FTipoContainer_Specified and 13
// returns FTipoPropriedade_Specified.
bool Container2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoIntegracao_Specified;
    case 3: return FDencidadeProduto_Specified;
    case 4: return FDescricao_Specified;
    case 5: return FInativarCadastro_Specified;
    case 6: return FLacre1_Specified;
    case 7: return FLacre2_Specified;
    case 8: return FLacre3_Specified;
    case 9: return FNumero_Specified;
    case 10: return FPesoLiquido_Specified;
    case 11: return FTara_Specified;
    case 12: return FTipoContainer_Specified;
    case 13: return FTipoPropriedade_Specified;
    case 14: return FVolume_Specified;
    default: return false;
  }
}

// Releases the three decimals and the nested TipoContainer. The int Tara and TipoPropriedade are
// not passed to FreeOwned.
Container2::~Container2() {
  ::keldo::FreeOwned(FDencidadeProduto);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FTipoContainer);
  ::keldo::FreeOwned(FVolume);
}

// Cases 0 to 2 follow TipoOperacao, TransportadorDistribuidor, Veiculo.
bool Distribuicao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FTipoOperacao_Specified;
    case 1: return FTransportadorDistribuidor_Specified;
    case 2: return FVeiculo_Specified;
    default: return false;
  }
}

// Releases all three properties, since each is a nested object.
Distribuicao2::~Distribuicao2() {
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTransportadorDistribuidor);
  ::keldo::FreeOwned(FVeiculo);
}

// Six cases, ordered as in kDivisaoCapacidadeModeloVeicular2Properties.
bool DivisaoCapacidadeModeloVeicular2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCapacidade_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FColuna_Specified;
    case 3: return FDescricao_Specified;
    case 4: return FPiso_Specified;
    case 5: return FUnidadeDeMedida_Specified;
    default: return false;
  }
}

// Releases only Capacidade (decimal) and UnidadeDeMedida (object). The ints and the string stay.
DivisaoCapacidadeModeloVeicular2::~DivisaoCapacidadeModeloVeicular2() {
  ::keldo::FreeOwned(FCapacidade);
  ::keldo::FreeOwned(FUnidadeDeMedida);
}

// Doca2 has one property, so only case 0 returns a flag.
bool Doca2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    default: return false;
  }
}

// Index 2 is ProtocoloCarga, the single int field.
bool EDINotfis2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCriacaoEDI_Specified;
    case 1: return FEDI_Specified;
    case 2: return FProtocoloCarga_Specified;
    default: return false;
  }
}

bool EmpresaResponsavel2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

bool FaixaTemperatura2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Index 0 is the Aprovadores list, and indices 1 and 2 are the operator's strings.
bool FreteNegociado2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAprovadores_Specified;
    case 1: return FCPFOperador_Specified;
    case 2: return FNomeOperador_Specified;
    default: return false;
  }
}

// Only the Aprovadores list is released. Each of its items is a FreteNegociadoAprovador, whose two
// string fields need no release.
FreteNegociado2::~FreteNegociado2() {
  ::keldo::FreeOwnedItems(FAprovadores);
}

bool FreteNegociadoAprovador2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCPF_Specified;
    case 1: return FNome_Specified;
    default: return false;
  }
}

// Ten cases. Index 6 is PerfilAcesso and 9 is TipoComercial.
bool Funcionario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJ_Specified;
    case 1: return FCPF_Specified;
    case 2: return FCodigoIntegracao_Specified;
    case 3: return FEmail_Specified;
    case 4: return FLogin_Specified;
    case 5: return FNome_Specified;
    case 6: return FPerfilAcesso_Specified;
    case 7: return FRG_Specified;
    case 8: return FTelefone_Specified;
    case 9: return FTipoComercial_Specified;
    default: return false;
  }
}

// PerfilAcesso is the only field of Funcionario2 passed to FreeOwned.
Funcionario2::~Funcionario2() {
  ::keldo::FreeOwned(FPerfilAcesso);
}

// Seven cases. Index 4 is the DivisaoCapacidade list.
bool ModeloVeicular2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoAgrupamentoCarga_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FCodigoInterno_Specified;
    case 3: return FDescricao_Specified;
    case 4: return FDivisaoCapacidade_Specified;
    case 5: return FQuantidadeExtraExcedenteTolerado_Specified;
    case 6: return FTipoModeloVeicular_Specified;
    default: return false;
  }
}

// The list is released with FreeOwnedItems and the decimal with FreeOwned.
ModeloVeicular2::~ModeloVeicular2() {
  ::keldo::FreeOwnedItems(FDivisaoCapacidade);
  ::keldo::FreeOwned(FQuantidadeExtraExcedenteTolerado);
}

// Thirty cases in table order. Index 29 returns FtipoMotorista_Specified, matching the lower-case
// tipoMotorista entry sorted last.
bool Motorista6::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivo_Specified;
    case 1: return FCPF_Specified;
    case 2: return FCategoriaCNH_Specified;
    case 3: return FCodigo_Specified;
    case 4: return FCodigoIntegracao_Specified;
    case 5: return FDadosBancarios_Specified;
    case 6: return FDataAdmissao_Specified;
    case 7: return FDataEmissaoRG_Specified;
    case 8: return FDataHabilitacao_Specified;
    case 9: return FDataNascimento_Specified;
    case 10: return FDataSuspensaoFim_Specified;
    case 11: return FDataSuspensaoInicio_Specified;
    case 12: return FDataValidadeGR_Specified;
    case 13: return FDataVencimentoHabilitacao_Specified;
    case 14: return FEmail_Specified;
    case 15: return FEndereco_Specified;
    case 16: return FEscolaridade_Specified;
    case 17: return FEstadoCivil_Specified;
    case 18: return FEstadoRG_Specified;
    case 19: return FListaContatos_Specified;
    case 20: return FListaDadosBancarios_Specified;
    case 21: return FMotivoBloqueio_Specified;
    case 22: return FNome_Specified;
    case 23: return FNumeroCartao_Specified;
    case 24: return FNumeroHabilitacao_Specified;
    case 25: return FNumeroPISPASEP_Specified;
    case 26: return FOrgaoEmissorRG_Specified;
    case 27: return FRG_Specified;
    case 28: return FTransportador_Specified;
    case 29: return FtipoMotorista_Specified;
    default: return false;
  }
}

// Releases both lists first, then the three nested objects. The enum-like descriptor fields and
// all strings are not passed on.
Motorista6::~Motorista6() {
  ::keldo::FreeOwnedItems(FListaContatos);
  ::keldo::FreeOwnedItems(FListaDadosBancarios);
  ::keldo::FreeOwned(FDadosBancarios);
  ::keldo::FreeOwned(FEndereco);
  ::keldo::FreeOwned(FTransportador);
}

bool MotoristaContato2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCPF_Specified;
    case 1: return FDataNascimento_Specified;
    case 2: return FEmail_Specified;
    case 3: return FNome_Specified;
    case 4: return FTelefone_Specified;
    case 5: return FTipoParentesco_Specified;
    default: return false;
  }
}

// Ten cases for Navio2. Index 6 is the int CodigoIntegracao.
bool Navio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoDocumento_Specified;
    case 3: return FCodigoEmbarcacao_Specified;
    case 4: return FCodigoIMO_Specified;
    case 5: return FCodigoIRIN_Specified;
    case 6: return FCodigoIntegracao_Specified;
    case 7: return FDescricao_Specified;
    case 8: return FInativarCadastro_Specified;
    case 9: return FTipoEmbarcacao_Specified;
    default: return false;
  }
}

// Thirteen cases. Index 8 is DiasAntesDoPodParaEnvioDaDocumentacao and 12 is
// QuantidadeHorasFaturamentoAutomatico.
bool Porto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtivarDespachanteComoConsignatario_Specified;
    case 1: return FAtualizar_Specified;
    case 2: return FCodigo_Specified;
    case 3: return FCodigoDocumento_Specified;
    case 4: return FCodigoIATA_Specified;
    case 5: return FCodigoIntegracao_Specified;
    case 6: return FCodigoMercante_Specified;
    case 7: return FDescricao_Specified;
    case 8: return FDiasAntesDoPodParaEnvioDaDocumentacao_Specified;
    case 9: return FEmpresa_Specified;
    case 10: return FInativarCadastro_Specified;
    case 11: return FLocalidade_Specified;
    case 12: return FQuantidadeHorasFaturamentoAutomatico_Specified;
    default: return false;
  }
}

// Empresa and Localidade are the only nested objects in Porto2, and both are released.
Porto2::~Porto2() {
  ::keldo::FreeOwned(FEmpresa);
  ::keldo::FreeOwned(FLocalidade);
}

bool PropostaComercial2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Nine cases. Index 7 is PortoAtracacao and 8 is TerminalAtracacao.
bool Schedule2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FDataDeadLine_Specified;
    case 2: return FDataPrevisaoChegadaNavio_Specified;
    case 3: return FDataPrevisaoSaidaNavio_Specified;
    case 4: return FETAConfirmado_Specified;
    case 5: return FETSConfirmado_Specified;
    case 6: return FInativarCadastro_Specified;
    case 7: return FPortoAtracacao_Specified;
    case 8: return FTerminalAtracacao_Specified;
    default: return false;
  }
}

// Releases the port and terminal objects of the schedule.
Schedule2::~Schedule2() {
  ::keldo::FreeOwned(FPortoAtracacao);
  ::keldo::FreeOwned(FTerminalAtracacao);
}

// Twelve cases. Index 9 is Porto and 11 is Terminal, the two nested fields.
bool TerminalPorto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoDocumento_Specified;
    case 3: return FCodigoIntegracao_Specified;
    case 4: return FCodigoMercante_Specified;
    case 5: return FCodigoObservacaoContribuinte_Specified;
    case 6: return FCodigoTerminal_Specified;
    case 7: return FDescricao_Specified;
    case 8: return FInativarCadastro_Specified;
    case 9: return FPorto_Specified;
    case 10: return FQuantidadeDiasEnvioDocumentacao_Specified;
    case 11: return FTerminal_Specified;
    default: return false;
  }
}

// Releases Porto and Terminal. Because Porto is a Porto2, its own destructor reaches that port's
// Empresa and Localidade.
TerminalPorto2::~TerminalPorto2() {
  ::keldo::FreeOwned(FPorto);
  ::keldo::FreeOwned(FTerminal);
}

bool TipoCargaEmbarcador2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJsDoTipoCargaNoEmbarcador_Specified;
    case 1: return FClasseONU_Specified;
    case 2: return FCodigoIntegracao_Specified;
    case 3: return FCodigoPSNONU_Specified;
    case 4: return FDescricao_Specified;
    case 5: return FObservacaoONU_Specified;
    case 6: return FSequenciaONU_Specified;
    default: return false;
  }
}

// Thirteen cases. Index 11 is Tara, which is a decimal in this type.
bool TipoContainer2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoDocumento_Specified;
    case 3: return FCodigoIntegracao_Specified;
    case 4: return FDescricao_Specified;
    case 5: return FFFE_Specified;
    case 6: return FInativarCadastro_Specified;
    case 7: return FMetrosCubicos_Specified;
    case 8: return FPesoLiquido_Specified;
    case 9: return FPesoMaximo_Specified;
    case 10: return FTEU_Specified;
    case 11: return FTara_Specified;
    case 12: return FValor_Specified;
    default: return false;
  }
}

// Passes all five decimals to FreeOwned. The strings FFE, TEU and the others are not passed.
TipoContainer2::~TipoContainer2() {
  ::keldo::FreeOwned(FMetrosCubicos);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FPesoMaximo);
  ::keldo::FreeOwned(FTara);
  ::keldo::FreeOwned(FValor);
}

bool TipoDetalhe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Eleven cases. Indices 7 to 10 are the four multimodal fields.
bool TipoOperacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FBloquearEmissaoDeEntidadeSemCadastro_Specified;
    case 2: return FBloquearEmissaoDosDestinatario_Specified;
    case 3: return FCNPJsDaOperacao_Specified;
    case 4: return FCNPJsDestinatariosNaoAutorizados_Specified;
    case 5: return FCodigoIntegracao_Specified;
    case 6: return FDescricao_Specified;
    case 7: return FModalPropostaMultimodal_Specified;
    case 8: return FTipoCobrancaMultimodal_Specified;
    case 9: return FTipoPropostaMultimodal_Specified;
    case 10: return FTipoServicoMultimodal_Specified;
    default: return false;
  }
}

// Six cases. Index 3 is the int Sequencia; the others are CodigoIntegracao and four nested
// objects.
bool Transbordo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FNavio_Specified;
    case 2: return FPorto_Specified;
    case 3: return FSequencia_Specified;
    case 4: return FTerminal_Specified;
    case 5: return FViagem_Specified;
    default: return false;
  }
}

// Releases the four nested objects. Freeing Viagem in turn runs ~Viagem2 and its own releases.
Transbordo2::~Transbordo2() {
  ::keldo::FreeOwned(FNavio);
  ::keldo::FreeOwned(FPorto);
  ::keldo::FreeOwned(FTerminal);
  ::keldo::FreeOwned(FViagem);
}

// Three cases. Index 2 reads FUnidadeMedida_Specified for the field typed with
// info::UnidadeMedida2.
bool UnidadeDeMedida2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FUnidadeMedida_Specified;
    default: return false;
  }
}

// Sixteen cases. Index 14 is the Schedules list and 11 is Navio.
bool Viagem2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAtualizar_Specified;
    case 1: return FCodigo_Specified;
    case 2: return FCodigoIntegracao_Specified;
    case 3: return FDataDeadLine_Specified;
    case 4: return FDataPrevisaoChegadaNavio_Specified;
    case 5: return FDataPrevisaoSaidaNavio_Specified;
    case 6: return FDescricao_Specified;
    case 7: return FDirecao_Specified;
    case 8: return FETAConfirmado_Specified;
    case 9: return FETSConfirmado_Specified;
    case 10: return FInativarCadastro_Specified;
    case 11: return FNavio_Specified;
    case 12: return FNumeroViagem_Specified;
    case 13: return FPortoAtracacao_Specified;
    case 14: return FSchedules_Specified;
    case 15: return FTerminalAtracacao_Specified;
    default: return false;
  }
}

// The Schedules list goes to FreeOwnedItems. Navio, PortoAtracacao and TerminalAtracacao go to
// FreeOwned.
Viagem2::~Viagem2() {
  ::keldo::FreeOwnedItems(FSchedules);
  ::keldo::FreeOwned(FNavio);
  ::keldo::FreeOwned(FPortoAtracacao);
  ::keldo::FreeOwned(FTerminalAtracacao);
}

// Index 0 is the string Bloco and 1 the int Codigo.
bool BlocoCarregamento3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBloco_Specified;
    case 1: return FCodigo_Specified;
    default: return false;
  }
}

// Index 0 is the BlocosCarregamento list and 1 is ProtocoloPedido.
bool BlocosPedidosCarregamento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FBlocosCarregamento_Specified;
    case 1: return FProtocoloPedido_Specified;
    default: return false;
  }
}

// Releases the list of blocks; ProtocoloPedido is an int and needs nothing.
BlocosPedidosCarregamento2::~BlocosPedidosCarregamento2() {
  ::keldo::FreeOwnedItems(FBlocosCarregamento);
}

bool CanalEntrega2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FFilial_Specified;
    default: return false;
  }
}

// Filial is the only nested object in CanalEntrega2.
CanalEntrega2::~CanalEntrega2() {
  ::keldo::FreeOwned(FFilial);
}

bool CanalVenda2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FFilial_Specified;
    default: return false;
  }
}

// Same release as ~CanalEntrega2: only the Filial object.
CanalVenda2::~CanalVenda2() {
  ::keldo::FreeOwned(FFilial);
}

bool Deposito2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

bool FinalidadeProduto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FPlanoContaCredito_Specified;
    case 3: return FPlanoContaDebito_Specified;
    default: return false;
  }
}

// Releases both PlanoDeConta2 objects; the two strings remain.
FinalidadeProduto2::~FinalidadeProduto2() {
  ::keldo::FreeOwned(FPlanoContaCredito);
  ::keldo::FreeOwned(FPlanoContaDebito);
}

bool LinhaSeparacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FFilial_Specified;
    case 3: return FNivelPrioridade_Specified;
    case 4: return FRoteiriza_Specified;
    default: return false;
  }
}

// Filial is released; NivelPrioridade and Roteiriza are scalars.
LinhaSeparacao2::~LinhaSeparacao2() {
  ::keldo::FreeOwned(FFilial);
}

bool MarcaProduto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Sixty-three cases, matching the 63 entries of kProduto3Properties. For example, index 16 is
// CodigocEAN, placed after CodigoProduto by byte order, and index 25 is the int Imuno.
bool Produto3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAltura_Specified;
    case 1: return FAlturaCM_Specified;
    case 2: return FAtualizar_Specified;
    case 3: return FCSTICMS_Specified;
    case 4: return FCamada_Specified;
    case 5: return FCanal_Specified;
    case 6: return FCanalDistribuicao_Specified;
    case 7: return FClasseLogistica_Specified;
    case 8: return FCodigo_Specified;
    case 9: return FCodigoDocumentacao_Specified;
    case 10: return FCodigoEAN_Specified;
    case 11: return FCodigoGrupoProduto_Specified;
    case 12: return FCodigoNCM_Specified;
    case 13: return FCodigoNFCI_Specified;
    case 14: return FCodigoOrganizacao_Specified;
    case 15: return FCodigoProduto_Specified;
    case 16: return FCodigocEAN_Specified;
    case 17: return FComprimento_Specified;
    case 18: return FComprimentoCM_Specified;
    case 19: return FDescricaoGrupoProduto_Specified;
    case 20: return FDescricaoProduto_Specified;
    case 21: return FEnderecoProduto_Specified;
    case 22: return FFiliais_Specified;
    case 23: return FFinalidadeProduto_Specified;
    case 24: return FIdDemanda_Specified;
    case 25: return FImuno_Specified;
    case 26: return FInativarCadastro_Specified;
    case 27: return FLargura_Specified;
    case 28: return FLarguraCM_Specified;
    case 29: return FLastro_Specified;
    case 30: return FLinhaSeparacao_Specified;
    case 31: return FMarcaProduto_Specified;
    case 32: return FMetroCubito_Specified;
    case 33: return FObservacao_Specified;
    case 34: return FObservacaoCarga_Specified;
    case 35: return FOrganizacao_Specified;
    case 36: return FOrigemMercadoria_Specified;
    case 37: return FPalletFechado_Specified;
    case 38: return FPesoLiquidoUnitario_Specified;
    case 39: return FPesoTotalEmbalagem_Specified;
    case 40: return FPesoUnitario_Specified;
    case 41: return FProdutoDivisoesCapacidade_Specified;
    case 42: return FProdutoLotes_Specified;
    case 43: return FQtdPalet_Specified;
    case 44: return FQuantidade_Specified;
    case 45: return FQuantidadeCaixa_Specified;
    case 46: return FQuantidadeCaixaPorPallet_Specified;
    case 47: return FQuantidadeCaixasVazias_Specified;
    case 48: return FQuantidadeCaixasVaziasPlanejadas_Specified;
    case 49: return FQuantidadeEmbalagem_Specified;
    case 50: return FQuantidadePallet_Specified;
    case 51: return FQuantidadePlanejada_Specified;
    case 52: return FQuantidadePorCaixa_Specified;
    case 53: return FSetor_Specified;
    case 54: return FSetorLogistica_Specified;
    case 55: return FSiglaModalidade_Specified;
    case 56: return FSiglaUnidade_Specified;
    case 57: return FTemperaturaTransporte_Specified;
    case 58: return FTipoEmbalagem_Specified;
    case 59: return FUnidadeMedida_Specified;
    case 60: return FValorDesconto_Specified;
    case 61: return FValorTotal_Specified;
    case 62: return FValorUnitario_Specified;
    default: return false;
  }
}

// The four arrays go to FreeOwnedItems first. Then every decimal and the four nested objects
// (EnderecoProduto, FinalidadeProduto, LinhaSeparacao, MarcaProduto, TipoEmbalagem) go to
// FreeOwned. The ints, booleans and strings are not passed to either function.
Produto3::~Produto3() {
  ::keldo::FreeOwnedItems(FFiliais);
  ::keldo::FreeOwnedItems(FOrganizacao);
  ::keldo::FreeOwnedItems(FProdutoDivisoesCapacidade);
  ::keldo::FreeOwnedItems(FProdutoLotes);
  ::keldo::FreeOwned(FAltura);
  ::keldo::FreeOwned(FAlturaCM);
  ::keldo::FreeOwned(FCamada);
  ::keldo::FreeOwned(FComprimento);
  ::keldo::FreeOwned(FComprimentoCM);
  ::keldo::FreeOwned(FEnderecoProduto);
  ::keldo::FreeOwned(FFinalidadeProduto);
  ::keldo::FreeOwned(FLargura);
  ::keldo::FreeOwned(FLarguraCM);
  ::keldo::FreeOwned(FLastro);
  ::keldo::FreeOwned(FLinhaSeparacao);
  ::keldo::FreeOwned(FMarcaProduto);
  ::keldo::FreeOwned(FMetroCubito);
  ::keldo::FreeOwned(FPesoLiquidoUnitario);
  ::keldo::FreeOwned(FPesoTotalEmbalagem);
  ::keldo::FreeOwned(FPesoUnitario);
  ::keldo::FreeOwned(FQtdPalet);
  ::keldo::FreeOwned(FQuantidade);
  ::keldo::FreeOwned(FQuantidadeEmbalagem);
  ::keldo::FreeOwned(FQuantidadePallet);
  ::keldo::FreeOwned(FQuantidadePlanejada);
  ::keldo::FreeOwned(FTipoEmbalagem);
  ::keldo::FreeOwned(FValorDesconto);
  ::keldo::FreeOwned(FValorTotal);
  ::keldo::FreeOwned(FValorUnitario);
}

// Seven cases. Indices 4 and 5 are Quantidade and QuantidadePlanejada, which
// DivisaoCapacidadeModeloVeicular2 does not have.
bool ProdutoDivisaoCapacidade2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCapacidade_Specified;
    case 1: return FColuna_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FPiso_Specified;
    case 4: return FQuantidade_Specified;
    case 5: return FQuantidadePlanejada_Specified;
    case 6: return FUnidadeDeMedida_Specified;
    default: return false;
  }
}

// Releases the three decimals and the UnidadeDeMedida object. Coluna, Piso and Descricao remain.
ProdutoDivisaoCapacidade2::~ProdutoDivisaoCapacidade2() {
  ::keldo::FreeOwned(FCapacidade);
  ::keldo::FreeOwned(FQuantidade);
  ::keldo::FreeOwned(FQuantidadePlanejada);
  ::keldo::FreeOwned(FUnidadeDeMedida);
}

// Ten cases. Index 3 is ListaRateioComponentes and 6 to 9 are the decimal apportioned values.
bool RateioFreteProduto2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveNFe_Specified;
    case 1: return FCodigoProduto_Specified;
    case 2: return FDescricaoProduto_Specified;
    case 3: return FListaRateioComponentes_Specified;
    case 4: return FNumeroCarga_Specified;
    case 5: return FNumeroPedido_Specified;
    case 6: return FValorRateado_Specified;
    case 7: return FValorRateadoFreteLiquido_Specified;
    case 8: return FValorRateadoICMS_Specified;
    case 9: return FValorRateadoValePedagio_Specified;
    default: return false;
  }
}

// Releases the components list, then the four decimal values.
RateioFreteProduto2::~RateioFreteProduto2() {
  ::keldo::FreeOwnedItems(FListaRateioComponentes);
  ::keldo::FreeOwned(FValorRateado);
  ::keldo::FreeOwned(FValorRateadoFreteLiquido);
  ::keldo::FreeOwned(FValorRateadoICMS);
  ::keldo::FreeOwned(FValorRateadoValePedagio);
}

// Three cases. Index 2 is ValorRateadoComponete, the decimal value.
bool RateioFreteProdutoComponentes2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracaoComponente_Specified;
    case 1: return FDescricaoComponente_Specified;
    case 2: return FValorRateadoComponete_Specified;
    default: return false;
  }
}

// ValorRateadoComponete is the only field passed to FreeOwned.
RateioFreteProdutoComponentes2::~RateioFreteProdutoComponentes2() {
  ::keldo::FreeOwned(FValorRateadoComponete);
}

// The final pair of cases, CodigoIntegracao at 0 and Descricao at 1. Other indices read as not
// stored.
bool TipoEmbalagem2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSCargas
