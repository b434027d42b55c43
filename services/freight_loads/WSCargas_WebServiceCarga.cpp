// Type information, stored tests and destructors of the contracts of
// WebService.Carga with Agrupamento and Resumo. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_WebServiceCarga.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewAjusteDatasPedido2() { return new AjusteDatasPedido2; }
::keldo::TRemotable* NewAjusteDatasPedido() { return new AjusteDatasPedido; }
// Property table for AjusteDatasPedido2. Like every table and factory above the info namespace, it
// sits in an unnamed namespace, so it has internal linkage and other files reach it only through
// the info::AjusteDatasPedido2 descriptor that points at it. Each entry pairs a property name with
// the TypeInfo that describes its value, plus a third flag value that is passed to the library
// unchanged. An entry's position is the index that AjusteDatasPedido2::IsStored switches on. For
// example, entry 2, ProtocoloPedido, counts as stored exactly when FProtocoloPedido_Specified is
// set.
const ::keldo::PropertyInfo kAjusteDatasPedido2Properties[] = {
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"DataValidade", &::keldo::builtin::kString, 5},
    {"ProtocoloPedido", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewBooking2() { return new Booking2; }
::keldo::TRemotable* NewBooking() { return new Booking; }
// Booking2 table, with eight entries. Status, Portage and Container point at TypeInfo objects
// defined further down in the info namespace. Only their addresses are stored here, so it does not
// matter that they are defined later in the file. Those three nested objects are the fields
// ~Booking2 hands to FreeOwned; the three strings and two ints need no such call. Unlike the Carga
// tables, these entries are not sorted by name, so IsStored index 3 is ModeOfTransport rather than
// an alphabetical position.
const ::keldo::PropertyInfo kBooking2Properties[] = {
    {"ProtocolReferenceIntegration", &::keldo::builtin::kString, 4},
    {"ClientReference", &::keldo::builtin::kString, 4},
    {"Reference", &::keldo::builtin::kString, 4},
    {"ModeOfTransport", &::keldo::builtin::kInt, 0},
    {"TypeOfTransport", &::keldo::builtin::kInt, 0},
    {"Status", &info::BookingStatus2, 4},
    {"Portage", &info::BookingPortage2, 4},
    {"Container", &info::BookingContainer2, 4},
};
::keldo::TRemotable* NewBookingContainer2() { return new BookingContainer2; }
::keldo::TRemotable* NewBookingContainer() { return new BookingContainer; }
// Single-entry table. Index 0, ContainerDetails, is the only index for which
// BookingContainer2::IsStored can answer true, and it is the only field the destructor frees.
// Adding a second entry here also means raising the count of 1 given to info::BookingContainer2
// and adding a case to IsStored.
const ::keldo::PropertyInfo kBookingContainer2Properties[] = {
    {"ContainerDetails", &info::BookingContainerDetails2, 4},
};
::keldo::TRemotable* NewBookingContainerDetails2() { return new BookingContainerDetails2; }
::keldo::TRemotable* NewBookingContainerDetails() { return new BookingContainerDetails; }
// Six entries that mix date-time and string values. The three kXSDateTimeTypeInfo entries, at
// indices 0, 2 and 5 (EmptyGate, ContainerAtCY, EmptyGateInDestination), are exactly the fields
// the destructor passes to FreeOwned. The strings at indices 1, 3 and 4 are left to their own
// member cleanup. A new date-time entry therefore also needs a matching FreeOwned line in
// ~BookingContainerDetails2.
const ::keldo::PropertyInfo kBookingContainerDetails2Properties[] = {
    {"EmptyGate", &::keldo::kXSDateTimeTypeInfo, 0},
    {"TerminalName", &::keldo::builtin::kString, 4},
    {"ContainerAtCY", &::keldo::kXSDateTimeTypeInfo, 0},
    {"ContainerNumber", &::keldo::builtin::kString, 4},
    {"SealNumber", &::keldo::builtin::kString, 4},
    {"EmptyGateInDestination", &::keldo::kXSDateTimeTypeInfo, 0},
};
::keldo::TRemotable* NewBookingPortage2() { return new BookingPortage2; }
::keldo::TRemotable* NewBookingPortage() { return new BookingPortage; }
// BookingPortage2 nests three further class types, which gives the tree Booking2 → Portage →
// Freight, RoutingInformation and CargoDetails. Its destructor frees the three in this same table
// order.
const ::keldo::PropertyInfo kBookingPortage2Properties[] = {
    {"Freight", &info::BookingPortageFreight2, 4},
    {"RoutingInformation", &info::BookingPortageRoutingInformation2, 4},
    {"CargoDetails", &info::BookingPortageCargoDetails2, 4},
};
::keldo::TRemotable* NewBookingPortageCargoDetails2() { return new BookingPortageCargoDetails2; }
::keldo::TRemotable* NewBookingPortageCargoDetails() { return new BookingPortageCargoDetails; }
// One int entry, TotalNumberOfPackages, at index 0. With no nested object or date-time value, this
// type holds nothing that has to be handed to FreeOwned.
const ::keldo::PropertyInfo kBookingPortageCargoDetails2Properties[] = {
    {"TotalNumberOfPackages", &::keldo::builtin::kInt, 0},
};
::keldo::TRemotable* NewBookingPortageFreight2() { return new BookingPortageFreight2; }
::keldo::TRemotable* NewBookingPortageFreight() { return new BookingPortageFreight; }
// Eighteen entries: ten kXSDateTimeTypeInfo values, six strings and two ints (10 + 6 + 2 = 18, the
// count given to info::BookingPortageFreight2). The ten date-time entries are the ten fields
// ~BookingPortageFreight2 frees, listed there in this table's order. Adding or removing a
// date-time entry here therefore changes three places: this table, that count and the destructor.
const ::keldo::PropertyInfo kBookingPortageFreight2Properties[] = {
    {"BookingDate", &::keldo::kXSDateTimeTypeInfo, 0},
    {"BookingNumber", &::keldo::builtin::kInt, 0},
    {"Despachante", &::keldo::builtin::kString, 4},
    {"PortOfLoading", &::keldo::builtin::kString, 4},
    {"PortOfLoadingETS", &::keldo::kXSDateTimeTypeInfo, 0},
    {"PortOfDischargeETA", &::keldo::kXSDateTimeTypeInfo, 0},
    {"RevisionOfDeparture", &::keldo::kXSDateTimeTypeInfo, 0},
    {"Departure", &::keldo::kXSDateTimeTypeInfo, 0},
    {"RevisionArrival", &::keldo::kXSDateTimeTypeInfo, 0},
    {"FinalArrival", &::keldo::kXSDateTimeTypeInfo, 0},
    {"GateOutDestination", &::keldo::kXSDateTimeTypeInfo, 0},
    {"ShippingLineSCACCode", &::keldo::builtin::kString, 4},
    {"OceanBLNo", &::keldo::builtin::kString, 4},
    {"VoyageNo", &::keldo::builtin::kString, 4},
    {"VesselName", &::keldo::builtin::kString, 4},
    {"ShipmentMovement", &::keldo::builtin::kInt, 0},
    {"CargoDeadline", &::keldo::kXSDateTimeTypeInfo, 0},
    {"DraftDeadline", &::keldo::kXSDateTimeTypeInfo, 0},
};
::keldo::TRemotable* NewBookingPortageRoutingInformation2() { return new BookingPortageRoutingInformation2; }
::keldo::TRemotable* NewBookingPortageRoutingInformation() { return new BookingPortageRoutingInformation; }
// Seven entries. Names reused from the Freight table do not keep their types. VoyageNo is an int
// here but a string in kBookingPortageFreight2Properties, and PortOfLoading is a date-time here
// but a string there, so values moved between the two types need a conversion. Only the two
// date-time entries, PortOfLoading at index 4 and PortOfDischarge at index 6, are freed by the
// destructor.
const ::keldo::PropertyInfo kBookingPortageRoutingInformation2Properties[] = {
    {"RoutingCode", &::keldo::builtin::kInt, 0},
    {"VoyageNo", &::keldo::builtin::kInt, 0},
    {"VesselName", &::keldo::builtin::kString, 4},
    {"PortOfoadingLocation", &::keldo::builtin::kString, 4},
    {"PortOfLoading", &::keldo::kXSDateTimeTypeInfo, 0},
    {"PortOfDischargLocation", &::keldo::builtin::kString, 4},
    {"PortOfDischarge", &::keldo::kXSDateTimeTypeInfo, 0},
};
::keldo::TRemotable* NewBookingStatus2() { return new BookingStatus2; }
::keldo::TRemotable* NewBookingStatus() { return new BookingStatus; }
// ShipmentStatus at index 0 is a plain int. StatusMaritme and StatusAir at indices 1 and 2 are
// nested objects, and they are the two fields the destructor frees.
const ::keldo::PropertyInfo kBookingStatus2Properties[] = {
    {"ShipmentStatus", &::keldo::builtin::kInt, 0},
    {"StatusMaritme", &info::BookingStatusMaritme2, 4},
    {"StatusAir", &info::BookingStatusAir2, 4},
};
::keldo::TRemotable* NewBookingStatusAir2() { return new BookingStatusAir2; }
::keldo::TRemotable* NewBookingStatusAir() { return new BookingStatusAir; }
// Four entries. StatusDateTime at index 1 is the only non-builtin value and the only field
// ~BookingStatusAir2 frees. Indices 0 to 3 line up with the first four entries of the Maritme
// table, which adds StatusRemarks as index 4.
const ::keldo::PropertyInfo kBookingStatusAir2Properties[] = {
    {"StatusCode", &::keldo::builtin::kString, 4},
    {"StatusDateTime", &::keldo::kXSDateTimeTypeInfo, 0},
    {"UTCTimeDifference", &::keldo::builtin::kString, 4},
    {"StatusLocation", &::keldo::builtin::kString, 4},
};
::keldo::TRemotable* NewBookingStatusMaritme2() { return new BookingStatusMaritme2; }
::keldo::TRemotable* NewBookingStatusMaritme() { return new BookingStatusMaritme; }
// Same first four entries as the air status table, plus StatusRemarks at index 4. Code that reads
// either status type by index can therefore share indices 0 to 3, while only this type's IsStored
// accepts index 4.
const ::keldo::PropertyInfo kBookingStatusMaritme2Properties[] = {
    {"StatusCode", &::keldo::builtin::kString, 4},
    {"StatusDateTime", &::keldo::kXSDateTimeTypeInfo, 0},
    {"UTCTimeDifference", &::keldo::builtin::kString, 4},
    {"StatusLocation", &::keldo::builtin::kString, 4},
    {"StatusRemarks", &::keldo::builtin::kString, 4},
};
::keldo::TRemotable* NewCarga4() { return new Carga4; }
::keldo::TRemotable* NewCarga2() { return new Carga2; }
// Carga4 table, with thirteen entries in ascending name order; IsStored follows that order case by
// case, so index 9 is Protocolo and is checked through FProtocolo_Specified. Destino and Origem
// are strings here, whereas the CargaIntegracao2 table describes the same names with
// info::Endereco2. Motoristas and Pedidos are arrays, and TipoCarga, Transportador and Veiculo are
// nested objects. Those five are the fields ~Carga4 frees.
const ::keldo::PropertyInfo kCarga4Properties[] = {
    {"CargaDePreCarga", &::keldo::builtin::kBoolean, 1},
    {"DataCriacaoCarga", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"Destino", &::keldo::builtin::kString, 5},
    {"FilialOrigem", &::keldo::builtin::kString, 5},
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"Origem", &::keldo::builtin::kString, 5},
    {"Pedidos", &info::ArrayOfPedido, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"TipoCarga", &info::TipoCargaEmbarcador2, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewCargaAgrupadaAguardandoIntegracao2() { return new CargaAgrupadaAguardandoIntegracao2; }
::keldo::TRemotable* NewCargaAgrupadaAguardandoIntegracao() { return new CargaAgrupadaAguardandoIntegracao; }
// Two entries: the CargasFilhas array at index 0 and this object's own ProtocoloCarga at index 1.
// The array's descriptor is named after CargaFilhaAguardandoIntegracao, and that type's table
// below holds a single ProtocoloCarga. The array is the only field the destructor frees.
const ::keldo::PropertyInfo kCargaAgrupadaAguardandoIntegracao2Properties[] = {
    {"CargasFilhas", &info::ArrayOfCargaFilhaAguardandoIntegracao, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewCargaAtualizacaoRolagem2() { return new CargaAtualizacaoRolagem2; }
::keldo::TRemotable* NewCargaAtualizacaoRolagem() { return new CargaAtualizacaoRolagem; }
// Twelve entries. PortoDestino and PortoOrigem share info::Porto2, and the two terminal entries
// share info::TerminalPorto2. One TypeInfo can describe several fields, but each field holds its
// own value, and the destructor frees each one separately. Lacre1 to Lacre3 and NumeroCarga are
// strings and ProtocoloCarga is an int, so none of those five appears in the destructor.
const ::keldo::PropertyInfo kCargaAtualizacaoRolagem2Properties[] = {
    {"Container", &info::Container2, 5},
    {"Lacre1", &::keldo::builtin::kString, 5},
    {"Lacre2", &::keldo::builtin::kString, 5},
    {"Lacre3", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"PortoDestino", &info::Porto2, 5},
    {"PortoOrigem", &info::Porto2, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"TerminalPortoDestino", &info::TerminalPorto2, 5},
    {"TerminalPortoOrigem", &info::TerminalPorto2, 5},
    {"Transbordo", &info::ArrayOfTransbordo, 5},
    {"Viagem", &info::Viagem2, 5},
};
::keldo::TRemotable* NewCargaCancelamento4() { return new CargaCancelamento4; }
::keldo::TRemotable* NewCargaCancelamento2() { return new CargaCancelamento2; }
// Six entries: five strings plus SituacaoCancelamento at index 3, described by
// info::RetornoSolicitacaoCancelamento. DataCancelamento is a string here, not a
// kXSDateTimeTypeInfo value as the dates in the Booking tables are.
const ::keldo::PropertyInfo kCargaCancelamento4Properties[] = {
    {"DataCancelamento", &::keldo::builtin::kString, 5},
    {"MotivoCancelamento", &::keldo::builtin::kString, 5},
    {"MotivoRejeicaoCancelamento", &::keldo::builtin::kString, 5},
    {"SituacaoCancelamento", &info::RetornoSolicitacaoCancelamento, 1},
    {"UsuarioERP", &::keldo::builtin::kString, 5},
    {"UsuarioMultisoftware", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCargaDocumentos2() { return new CargaDocumentos2; }
::keldo::TRemotable* NewCargaDocumentos() { return new CargaDocumentos; }
// Nine entries: one array, seven kXSDecimalTypeInfo values and the int ProtocoloCarga. The
// decimals are held as owned values, which is why ~CargaDocumentos2 frees all seven of them plus
// the array, eight calls in total, while the int needs none.
const ::keldo::PropertyInfo kCargaDocumentos2Properties[] = {
    {"Conhecimentos", &info::ArrayOfCTe2, 5},
    {"PesoBruto", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"ValorFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteAPagar", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteEmbarcador", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorICMS", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewCargaFilhaAguardandoIntegracao2() { return new CargaFilhaAguardandoIntegracao2; }
::keldo::TRemotable* NewCargaFilhaAguardandoIntegracao() { return new CargaFilhaAguardandoIntegracao; }
// A single int entry. CargaFilhaAguardandoIntegracao2 carries only ProtocoloCarga, and IsStored
// reports it through FProtocoloCarga_Specified at index 0.
const ::keldo::PropertyInfo kCargaFilhaAguardandoIntegracao2Properties[] = {
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewCargaIntegracao2() { return new CargaIntegracao2; }
::keldo::TRemotable* NewCargaIntegracao() { return new CargaIntegracao; }
// CargaIntegracao2 table with 269 entries. That is the count passed to info::CargaIntegracao2 and
// the number of IsStored cases, 0 to 268. Entries are ordered by character code, so upper-case
// runs sort first: CFOP, CNPJsDestinatariosNaoAutorizados and CTes come before CanalEntrega, and
// IDLoteTrizy comes before IdAutorizacao. IsStored hard-codes these positions, so inserting a
// property means renumbering every later case. For example, Resumo at index 214 maps to
// FResumo_Specified. Many person fields, such as Destinatario, Embarcador, Expedidor and Tomador,
// share info::Pessoa2.
const ::keldo::PropertyInfo kCargaIntegracao2Properties[] = {
    {"AcondicionamentoCarga", &info::AcondicionamentoCarga, 5},
    {"Adicional1", &::keldo::builtin::kString, 5},
    {"Adicional2", &::keldo::builtin::kString, 5},
    {"Adicional3", &::keldo::builtin::kString, 5},
    {"Adicional4", &::keldo::builtin::kString, 5},
    {"Adicional5", &::keldo::builtin::kString, 5},
    {"Adicional6", &::keldo::builtin::kString, 5},
    {"Adicional7", &::keldo::builtin::kString, 5},
    {"AntecipacaoICMS", &::keldo::builtin::kBoolean, 1},
    {"Averbacao", &info::Averbacao2, 5},
    {"BlocosCarregamento", &info::ArrayOfBlocoCarregamento2, 5},
    {"CFOP", &::keldo::builtin::kInt, 1},
    {"CNPJsDestinatariosNaoAutorizados", &info::ArrayOfstring, 5},
    {"CTes", &info::ArrayOfCTe, 5},
    {"CanalEntrega", &info::CanalEntrega2, 5},
    {"CanalVenda", &info::CanalVenda2, 5},
    {"CargaDePreCarga", &::keldo::builtin::kBoolean, 1},
    {"CargaPaletizada", &::keldo::builtin::kBoolean, 1},
    {"CargaRefrigeradaPrecisaEnergia", &::keldo::builtin::kBoolean, 1},
    {"CentroCusto", &info::CentroCusto2, 5},
    {"ChavesCTes", &info::ArrayOfstring, 5},
    {"ClienteAdicional", &info::Pessoa2, 5},
    {"ClienteDonoContainer", &info::Pessoa2, 5},
    {"ClientePropostaComercial", &info::Pessoa2, 5},
    {"ClusterRota", &::keldo::builtin::kString, 5},
    {"CodigoAgrupamento", &::keldo::builtin::kString, 5},
    {"CodigoAgrupamentoCarregamento", &::keldo::builtin::kString, 5},
    {"CodigoBooking", &::keldo::builtin::kInt, 1},
    {"CodigoIntegracaoRota", &::keldo::builtin::kString, 5},
    {"CodigoOrdemServico", &::keldo::builtin::kInt, 1},
    {"CodigoPedidoCliente", &::keldo::builtin::kString, 5},
    {"Companhia", &::keldo::builtin::kString, 5},
    {"CondicaoExpedicao", &::keldo::builtin::kString, 5},
    {"Container", &info::Container2, 5},
    {"ContainerADefinir", &::keldo::builtin::kBoolean, 1},
    {"ContemCargaPerigosa", &::keldo::builtin::kBoolean, 1},
    {"ContemCargaRefrigerada", &::keldo::builtin::kBoolean, 1},
    {"CubagemTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"DadosTransporteMaritimo", &info::DadosTransporteMaritimo2, 5},
    {"DataAgendamento", &::keldo::builtin::kString, 5},
    {"DataAnulacaoCarga", &::keldo::builtin::kString, 5},
    {"DataCancelamentoCarga", &::keldo::builtin::kString, 5},
    {"DataColeta", &::keldo::builtin::kString, 5},
    {"DataCriacaoCarga", &::keldo::builtin::kString, 5},
    {"DataCriacaoRemessa", &::keldo::builtin::kString, 5},
    {"DataCriacaoVenda", &::keldo::builtin::kString, 5},
    {"DataEstufagem", &::keldo::builtin::kString, 5},
    {"DataFinalAcerto", &::keldo::builtin::kString, 5},
    {"DataFinalCarregamento", &::keldo::builtin::kString, 5},
    {"DataInclusaoBooking", &::keldo::builtin::kString, 5},
    {"DataInclusaoPCP", &::keldo::builtin::kString, 5},
    {"DataInicialAcerto", &::keldo::builtin::kString, 5},
    {"DataInicioCarregamento", &::keldo::builtin::kString, 5},
    {"DataInicioViagem", &::keldo::builtin::kString, 5},
    {"DataPrevisaoChegadaDestinatario", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"DataPrevisaoInicioViagem", &::keldo::builtin::kString, 5},
    {"DataSeparacaoMercadoria", &::keldo::builtin::kString, 5},
    {"DataTerminoCarregamento", &::keldo::builtin::kString, 5},
    {"DataUltimaLiberacao", &::keldo::builtin::kString, 5},
    {"DataValidade", &::keldo::builtin::kString, 5},
    {"DeliveryTerm", &::keldo::builtin::kString, 5},
    {"Deposito", &info::Deposito2, 5},
    {"DescricaoCarrierNavioViagem", &::keldo::builtin::kString, 5},
    {"DescricaoRota", &::keldo::builtin::kString, 5},
    {"DescricaoTipoPropostaFeeder", &::keldo::builtin::kString, 5},
    {"Despachante", &info::Despachante2, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"Destino", &info::Endereco2, 5},
    {"DetalheEntrega", &info::TipoDetalhe2, 5},
    {"DiasItinerario", &::keldo::builtin::kInt, 1},
    {"DiasRestricaoEntrega", &info::ArrayOfDiaSemana, 5},
    {"DiasUteisPrazoTransportador", &::keldo::builtin::kInt, 1},
    {"Distancia", &::keldo::kXSDecimalTypeInfo, 1},
    {"Distribuicoes", &info::ArrayOfDistribuicao, 5},
    {"Doca", &info::Doca2, 5},
    {"ETA", &::keldo::builtin::kString, 5},
    {"ETS", &::keldo::builtin::kString, 5},
    {"Embarcador", &info::Pessoa2, 5},
    {"Embarque", &::keldo::builtin::kString, 5},
    {"EmpresaResponsavel", &info::EmpresaResponsavel2, 5},
    {"EntregaAgendada", &::keldo::builtin::kBoolean, 1},
    {"Especie", &info::Especie2, 5},
    {"ExecaoCab", &::keldo::builtin::kBoolean, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"FaixaTemperatura", &info::FaixaTemperatura2, 5},
    {"FecharCargaAutomaticamente", &::keldo::builtin::kBoolean, 1},
    {"Filial", &info::Filial4, 5},
    {"FilialVenda", &info::Filial4, 5},
    {"FormaAverbacaoCTE", &info::FormaAverbacaoCTE, 5},
    {"FreeDeten", &::keldo::builtin::kInt, 1},
    {"FreteNegociado", &info::FreteNegociado2, 5},
    {"FreteRota", &info::FreteRota2, 5},
    {"Fronteira", &info::Fronteira2, 5},
    {"FuncionarioGerente", &info::Funcionario2, 5},
    {"FuncionarioSupervisor", &info::Funcionario2, 5},
    {"FuncionarioVendedor", &info::Funcionario2, 5},
    {"GrupoFreteMaterial", &::keldo::builtin::kString, 5},
    {"HoraPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"HorarioEntrega", &info::TipoDetalhe2, 5},
    {"IDLoteTrizy", &::keldo::builtin::kInt, 1},
    {"IDPropostaTrizy", &::keldo::builtin::kInt, 1},
    {"IMOClasse", &::keldo::builtin::kString, 5},
    {"IMOSequencia", &::keldo::builtin::kString, 5},
    {"IMOUnidade", &::keldo::builtin::kString, 5},
    {"IdAutorizacao", &::keldo::builtin::kString, 5},
    {"IdentificacaoAdicional", &::keldo::builtin::kString, 5},
    {"ImpressoraNumero", &::keldo::builtin::kString, 5},
    {"InLand", &info::InLand2, 5},
    {"IndicadorPOF", &::keldo::builtin::kString, 5},
    {"IndicativoColetaEntrega", &info::IndicativoColetaEntrega, 1},
    {"KMAsfaltoAteDestino", &::keldo::kXSDecimalTypeInfo, 1},
    {"KMChaoAteDestino", &::keldo::kXSDecimalTypeInfo, 1},
    {"Lacres", &info::ArrayOfstring, 5},
    {"MasterBL", &::keldo::builtin::kString, 5},
    {"ModeloVeicular", &info::ModeloVeicular2, 5},
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"NaoAtualizarDadosDoPedido", &::keldo::builtin::kBoolean, 1},
    {"NaoGlobalizarPedido", &::keldo::builtin::kBoolean, 1},
    {"Navio", &::keldo::builtin::kString, 5},
    {"NavioViagem", &info::NavioViagem2, 5},
    {"NecessarioAjudante", &::keldo::builtin::kBoolean, 1},
    {"NecessitaAverbacao", &::keldo::builtin::kBoolean, 1},
    {"NotasFiscais", &info::ArrayOfNotaFiscal2, 5},
    {"NumeroAcerto", &::keldo::builtin::kInt, 1},
    {"NumeroAutorizacaoColetaEntrega", &::keldo::builtin::kString, 5},
    {"NumeroBL", &::keldo::builtin::kString, 5},
    {"NumeroBooking", &::keldo::builtin::kString, 5},
    {"NumeroCE", &::keldo::builtin::kString, 5},
    {"NumeroCIOT", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroCombis", &::keldo::kXSDecimalTypeInfo, 1},
    {"NumeroCombisPagas", &::keldo::kXSDecimalTypeInfo, 1},
    {"NumeroControlePedido", &::keldo::builtin::kString, 5},
    {"NumeroDIEmbarque", &::keldo::builtin::kString, 5},
    {"NumeroEXP", &::keldo::builtin::kString, 5},
    {"NumeroEntregasFinais", &::keldo::builtin::kInt, 1},
    {"NumeroLacre1", &::keldo::builtin::kString, 5},
    {"NumeroLacre2", &::keldo::builtin::kString, 5},
    {"NumeroLacre3", &::keldo::builtin::kString, 5},
    {"NumeroOSMae", &::keldo::builtin::kString, 5},
    {"NumeroOrdem", &::keldo::builtin::kString, 5},
    {"NumeroOrdemServico", &::keldo::builtin::kString, 5},
    {"NumeroPager", &::keldo::builtin::kString, 5},
    {"NumeroPaletes", &::keldo::builtin::kInt, 1},
    {"NumeroPaletesFracionado", &::keldo::kXSDecimalTypeInfo, 1},
    {"NumeroPaletesPagos", &::keldo::kXSDecimalTypeInfo, 1},
    {"NumeroPedidoCliente", &::keldo::builtin::kString, 5},
    {"NumeroPedidoDevolucao", &::keldo::builtin::kString, 5},
    {"NumeroPedidoEmbarcador", &::keldo::builtin::kString, 5},
    {"NumeroPedidoICT", &::keldo::builtin::kString, 5},
    {"NumeroPedidoProvisorio", &::keldo::builtin::kString, 5},
    {"NumeroPedidoTrocaNota", &::keldo::builtin::kString, 5},
    {"NumeroPreCarga", &::keldo::builtin::kString, 5},
    {"NumeroRastreioCorreios", &::keldo::builtin::kString, 5},
    {"NumeroSemiPaletes", &::keldo::kXSDecimalTypeInfo, 1},
    {"NumeroSemiPaletesPagos", &::keldo::kXSDecimalTypeInfo, 1},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"ObservacaoCTe", &::keldo::builtin::kString, 5},
    {"ObservacaoInterna", &::keldo::builtin::kString, 5},
    {"ObservacaoLocalEntrega", &::keldo::builtin::kString, 5},
    {"ObservacaoProposta", &::keldo::builtin::kString, 5},
    {"ObservacaoTransportador", &::keldo::builtin::kString, 5},
    {"Onda", &::keldo::builtin::kString, 5},
    {"OperadorCargaCPF", &::keldo::builtin::kString, 5},
    {"OperadorCargaEmail", &::keldo::builtin::kString, 5},
    {"OperadorCargaNome", &::keldo::builtin::kString, 5},
    {"Ordem", &::keldo::builtin::kString, 5},
    {"OrdemColeta", &::keldo::builtin::kInt, 1},
    {"OrdemColetaProgramada", &::keldo::builtin::kInt, 1},
    {"OrdemEntrega", &::keldo::builtin::kInt, 1},
    {"Origem", &info::Endereco2, 5},
    {"PagamentoMaritimo", &info::PagamentoMaritimo, 5},
    {"ParametroIdentificacaoCliente", &::keldo::builtin::kString, 5},
    {"PedidoDeDevolucao", &::keldo::builtin::kBoolean, 1},
    {"PedidoDeSVMTerceiro", &::keldo::builtin::kBoolean, 1},
    {"PedidoPallet", &::keldo::builtin::kBoolean, 1},
    {"PedidoTrocaNota", &::keldo::builtin::kBoolean, 1},
    {"PercentualADValorem", &::keldo::kXSDecimalTypeInfo, 1},
    {"PeriodoEntrega", &info::TipoDetalhe2, 5},
    {"PermiteQuebraPedidoMultiplosCarregamentos", &::keldo::builtin::kBoolean, 1},
    {"PesoBruto", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoTotalPaletes", &::keldo::kXSDecimalTypeInfo, 1},
    {"PontoPartida", &info::Pessoa2, 5},
    {"PortoChegada", &::keldo::builtin::kString, 5},
    {"PortoDestino", &info::Porto2, 5},
    {"PortoOrigem", &info::Porto2, 5},
    {"PortoSaida", &::keldo::builtin::kString, 5},
    {"PortoViagemDestino", &info::PortoViagem2, 5},
    {"PortoViagemOrigem", &info::PortoViagem2, 5},
    {"PossuiGenset", &::keldo::builtin::kBoolean, 1},
    {"PossuiPendenciaRoteirizacao", &::keldo::builtin::kBoolean, 1},
    {"PrevisaoEntregaTransportador", &::keldo::builtin::kString, 5},
    {"ProcessamentoEspecial", &info::TipoDetalhe2, 5},
    {"ProdutoPredominante", &info::Produto3, 5},
    {"ProdutoVolumoso", &::keldo::builtin::kBoolean, 1},
    {"Produtos", &info::ArrayOfProduto, 5},
    {"PropostaComercial", &info::PropostaComercial2, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"ProtocoloCotacao", &::keldo::builtin::kLong, 1},
    {"ProtocoloPedido", &::keldo::builtin::kInt, 1},
    {"ProvedorOS", &info::Pessoa2, 5},
    {"QuantidadeConhecimentosTaxaDocumentacao", &::keldo::builtin::kInt, 1},
    {"QuantidadeContainerBooking", &::keldo::builtin::kInt, 1},
    {"QuantidadeTipoContainerReserva", &::keldo::builtin::kInt, 1},
    {"QuantidadeVolumes", &::keldo::builtin::kInt, 1},
    {"RealizarCobrancaTaxaDocumentacao", &::keldo::builtin::kBoolean, 1},
    {"Recebedor", &info::Pessoa2, 5},
    {"RefEXPTransferencia", &::keldo::builtin::kString, 5},
    {"RegiaoDestino", &info::Regiao2, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"Reserva", &::keldo::builtin::kString, 5},
    {"RestricaoEntrega", &::keldo::builtin::kString, 5},
    {"Resumo", &::keldo::builtin::kString, 5},
    {"RotaEmbarcador", &::keldo::builtin::kString, 5},
    {"SenhaAgendamentoEntrega", &::keldo::builtin::kString, 5},
    {"SituacaoCarga", &info::SituacaoCarga, 1},
    {"StatusEXP", &info::StatusEXP, 5},
    {"StatusPedidoEmbarcador", &info::StatusPedidoEmbarcador, 5},
    {"TaraContainer", &::keldo::builtin::kInt, 1},
    {"Temperatura", &::keldo::builtin::kString, 5},
    {"TemperaturaObservacao", &::keldo::builtin::kString, 5},
    {"TerminalPortoDestino", &info::TerminalPorto2, 5},
    {"TerminalPortoOrigem", &info::TerminalPorto2, 5},
    {"TipoCalculoCargaFracionada", &info::TipoCalculoCargaFracionada, 5},
    {"TipoCargaEmbarcador", &info::TipoCargaEmbarcador2, 5},
    {"TipoContainerReserva", &info::TipoContainer2, 5},
    {"TipoDocumentoAverbacao", &info::TipoDocumentoAverbacao, 5},
    {"TipoEmbarque", &::keldo::builtin::kString, 5},
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"TipoPagamento", &info::TipoPagamento, 1},
    {"TipoPedido", &info::TipoPedido, 5},
    {"TipoProbe", &info::TipoProbe, 5},
    {"TipoPropostaFeeder", &info::TipoPropostaFeeder, 5},
    {"TipoRateioProdutos", &info::TipoRateioProdutos, 1},
    {"TipoSeguro", &::keldo::builtin::kString, 5},
    {"TipoServico", &::keldo::builtin::kString, 5},
    {"TipoServicoCarga", &info::TipoServicoCarga, 5},
    {"TipoTomador", &info::TipoTomador, 1},
    {"Tomador", &info::Pessoa2, 5},
    {"Transbordo", &info::ArrayOfTransbordo, 5},
    {"TransportadoraEmitente", &info::Empresa3, 5},
    {"UsarOutroEnderecoDestino", &::keldo::builtin::kBoolean, 1},
    {"UsarOutroEnderecoOrigem", &::keldo::builtin::kBoolean, 1},
    {"UsuarioCriacaoRemessa", &::keldo::builtin::kString, 5},
    {"UtilizarTipoTomadorInformado", &::keldo::builtin::kBoolean, 1},
    {"ValidarNumeroContainer", &::keldo::builtin::kBoolean, 1},
    {"ValorCusteioSVM", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorCustoFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorDescarga", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFrete", &info::FreteValor2, 5},
    {"ValorFreteCalculado", &::keldo::builtin::kBoolean, 1},
    {"ValorFreteCobradoCliente", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFreteFilialEmissora", &info::FreteValor2, 5},
    {"ValorFreteInformativo", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorPedagio", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTaxaDocumento", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTaxaFeeder", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalPaletes", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalPedido", &::keldo::kXSDecimalTypeInfo, 1},
    {"Veiculo", &info::Veiculo4, 5},
    {"VeiculoDaNota", &info::Veiculo4, 5},
    {"Vendedor", &::keldo::builtin::kString, 5},
    {"ViaTransporte", &info::ViaTransporte2, 5},
    {"Viagem", &info::Viagem2, 5},
    {"ViagemJaFoiFinalizada", &::keldo::builtin::kBoolean, 1},
    {"ViagemLongoCurso", &info::Viagem2, 5},
    {"ZonaTransporte", &info::TipoDetalhe2, 5},
};
::keldo::TRemotable* NewCargaIntegracaoCompleta2() { return new CargaIntegracaoCompleta2; }
::keldo::TRemotable* NewCargaIntegracaoCompleta() { return new CargaIntegracaoCompleta; }
// Six entries: three strings, the boolean FecharCargaAutomaticamente, the Filial object
// (info::Filial4) and the Pedidos array (info::ArrayOfPedido). Filial and Pedidos are the only two
// fields the destructor frees.
const ::keldo::PropertyInfo kCargaIntegracaoCompleta2Properties[] = {
    {"DataCriacaoCarga", &::keldo::builtin::kString, 5},
    {"FecharCargaAutomaticamente", &::keldo::builtin::kBoolean, 5},
    {"Filial", &info::Filial4, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroPreCarga", &::keldo::builtin::kString, 5},
    {"Pedidos", &info::ArrayOfPedido, 5},
};
::keldo::TRemotable* NewCargaPreCalculoFrete2() { return new CargaPreCalculoFrete2; }
::keldo::TRemotable* NewCargaPreCalculoFrete() { return new CargaPreCalculoFrete; }
// Three entries. ProtocoloTipoOperacao is a string, while ProtocoloCarga beside it is an int, so
// the two protocol values are not interchangeable. DadosPedidos is the only array and the only
// field freed.
const ::keldo::PropertyInfo kCargaPreCalculoFrete2Properties[] = {
    {"DadosPedidos", &info::ArrayOfCargaPreCalculoFreteDadosPedido, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"ProtocoloTipoOperacao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCargaPreCalculoFreteDadosPedido2() { return new CargaPreCalculoFreteDadosPedido2; }
::keldo::TRemotable* NewCargaPreCalculoFreteDadosPedido() { return new CargaPreCalculoFreteDadosPedido; }
// Two entries: PesoCargaPedido is a decimal and is freed by the destructor, while ProtocoloPedido
// is an int and is not.
const ::keldo::PropertyInfo kCargaPreCalculoFreteDadosPedido2Properties[] = {
    {"PesoCargaPedido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ProtocoloPedido", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewCargaRotaFrete2() { return new CargaRotaFrete2; }
::keldo::TRemotable* NewCargaRotaFrete() { return new CargaRotaFrete; }
// Four entries: Polilinha is a string, ProtocoloCarga and TempoViagemMinutos are ints, and
// TipoUltimoPontoRoteirizacao is described by its own info descriptor. IsStored reports each of
// them through its own _Specified flag, in this order.
const ::keldo::PropertyInfo kCargaRotaFrete2Properties[] = {
    {"Polilinha", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"TempoViagemMinutos", &::keldo::builtin::kInt, 1},
    {"TipoUltimoPontoRoteirizacao", &info::TipoUltimoPontoRoteirizacao, 5},
};
::keldo::TRemotable* NewCargaSituacao2() { return new CargaSituacao2; }
::keldo::TRemotable* NewCargaSituacao() { return new CargaSituacao; }
// Four entries. SituacaoCarga reuses the same info::SituacaoCarga descriptor as index 217 of the
// CargaIntegracao2 table, so both types carry the same kind of value for that name.
const ::keldo::PropertyInfo kCargaSituacao2Properties[] = {
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"SituacaoCarga", &info::SituacaoCarga, 1},
};
::keldo::TRemotable* NewCodigosIntegracao2() { return new CodigosIntegracao2; }
::keldo::TRemotable* NewCodigosIntegracao() { return new CodigosIntegracao; }
// Three string entries. With no nested object or decimal, nothing in this type is passed to
// FreeOwned.
const ::keldo::PropertyInfo kCodigosIntegracao2Properties[] = {
    {"CodigoIntegracaoFilial", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroPedidoEmbarcador", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDadosTransporte2() { return new DadosTransporte2; }
::keldo::TRemotable* NewDadosTransporte() { return new DadosTransporte; }
// Seven entries. Reboque1, Reboque2 and Veiculo all use info::Veiculo4, and Transportador uses
// info::Empresa3, the same descriptors as the matching fields of Carga4. The destructor frees the
// Motoristas array and these four objects.
const ::keldo::PropertyInfo kDadosTransporte2Properties[] = {
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"Reboque1", &info::Veiculo4, 5},
    {"Reboque2", &info::Veiculo4, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewDadosTransporteMaritimo2() { return new DadosTransporteMaritimo2; }
::keldo::TRemotable* NewDadosTransporteMaritimo() { return new DadosTransporteMaritimo; }
// Thirty-two entries, all strings except FretePrepaid at index 19. Date fields such as DataBooking
// and DataETADestino are declared as kString rather than kXSDateTimeTypeInfo, so they carry text.
// There is no array, decimal or nested object among them that would have to be freed.
const ::keldo::PropertyInfo kDadosTransporteMaritimo2Properties[] = {
    {"CodigoContratoFOB", &::keldo::builtin::kString, 5},
    {"CodigoIdentificacaoCarga", &::keldo::builtin::kString, 5},
    {"CodigoNCM", &::keldo::builtin::kString, 5},
    {"CodigoPortoCarregamentoTransbordo", &::keldo::builtin::kString, 5},
    {"CodigoPortoDestinoTransbordo", &::keldo::builtin::kString, 5},
    {"CodigoRota", &::keldo::builtin::kString, 5},
    {"CodigoViagem", &::keldo::builtin::kString, 5},
    {"DataBooking", &::keldo::builtin::kString, 5},
    {"DataDepositoContainer", &::keldo::builtin::kString, 5},
    {"DataETADestino", &::keldo::builtin::kString, 5},
    {"DataETADestinoFinal", &::keldo::builtin::kString, 5},
    {"DataETASegundaOrigem", &::keldo::builtin::kString, 5},
    {"DataETASegundoDestino", &::keldo::builtin::kString, 5},
    {"DataETATransbordo", &::keldo::builtin::kString, 5},
    {"DataETSTransbordo", &::keldo::builtin::kString, 5},
    {"DataRetiradaContainerDestino", &::keldo::builtin::kString, 5},
    {"DescricaoIdentificacaoCarga", &::keldo::builtin::kString, 5},
    {"DescricaoPortoCarregamentoTransbordo", &::keldo::builtin::kString, 5},
    {"DescricaoPortoDestinoTransbordo", &::keldo::builtin::kString, 5},
    {"FretePrepaid", &info::FretePrepaid, 1},
    {"Halal", &::keldo::builtin::kString, 5},
    {"Incoterm", &::keldo::builtin::kString, 5},
    {"MensagemTransbordo", &::keldo::builtin::kString, 5},
    {"MetragemCarga", &::keldo::builtin::kString, 5},
    {"NomeNavioTransbordo", &::keldo::builtin::kString, 5},
    {"NumeroBL", &::keldo::builtin::kString, 5},
    {"NumeroViagem", &::keldo::builtin::kString, 5},
    {"NumeroViagemTransbordo", &::keldo::builtin::kString, 5},
    {"SegundaDataDeadLineCarga", &::keldo::builtin::kString, 5},
    {"SegundaDataDeadLineDraf", &::keldo::builtin::kString, 5},
    {"TipoEnvio", &::keldo::builtin::kString, 5},
    {"Transbordo", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDespachante2() { return new Despachante2; }
::keldo::TRemotable* NewDespachante() { return new Despachante; }
// The two-entry Codigo and Descricao layout. Especie2, InLand2 and ViaTransporte2 use the same
// pair in the same order, so their IsStored bodies are identical to this type's.
const ::keldo::PropertyInfo kDespachante2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEmbarqueContainer2() { return new EmbarqueContainer2; }
::keldo::TRemotable* NewEmbarqueContainer() { return new EmbarqueContainer; }
// Three string entries. DataEmbarque at index 1 is text, not a date-time value.
const ::keldo::PropertyInfo kEmbarqueContainer2Properties[] = {
    {"CodigoIntegracaoContainer", &::keldo::builtin::kString, 5},
    {"DataEmbarque", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEspecie2() { return new Especie2; }
::keldo::TRemotable* NewEspecie() { return new Especie; }
// The same Codigo and Descricao pair as kDespachante2Properties, with each index reporting its own
// _Specified flag.
const ::keldo::PropertyInfo kEspecie2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewInLand2() { return new InLand2; }
::keldo::TRemotable* NewInLand() { return new InLand; }
// Another copy of the Codigo and Descricao pair: index 0 is Codigo and index 1 is Descricao.
const ::keldo::PropertyInfo kInLand2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewNavioViagem2() { return new NavioViagem2; }
::keldo::TRemotable* NewNavioViagem() { return new NavioViagem; }
// Four string entries, two of them dates kept as text: DataDeadLCarga at index 1 and DataDeadLine
// at index 2.
const ::keldo::PropertyInfo kNavioViagem2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"DataDeadLCarga", &::keldo::builtin::kString, 5},
    {"DataDeadLine", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewNotaFiscal4() { return new NotaFiscal4; }
::keldo::TRemotable* NewNotaFiscal() { return new NotaFiscal; }
// Fifteen entries. DataEmissao is a date-time value, Destinatario and Emitente are info::Pessoa2
// objects, and Peso, Valor and ValorFrete are decimals. Together with the Produtos array, those
// are the seven fields ~NotaFiscal4 frees. Numero and Volumes are ints, and Chave and Serie are
// strings.
const ::keldo::PropertyInfo kNotaFiscal4Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"Destinatario", &info::Pessoa2, 5},
    {"Emitente", &info::Pessoa2, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"PossuiCTe", &::keldo::builtin::kBoolean, 1},
    {"PossuiNFS", &::keldo::builtin::kBoolean, 1},
    {"PossuiNFSManual", &::keldo::builtin::kBoolean, 1},
    {"Produtos", &info::ArrayOfProduto, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"TipoOperacaoNotaFiscal", &info::TipoOperacaoNotaFiscal, 1},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFrete", &::keldo::kXSDecimalTypeInfo, 1},
    {"Volumes", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPedido7() { return new Pedido7; }
::keldo::TRemotable* NewPedido3() { return new Pedido3; }
// Pedido7 table with 88 entries, in the same character-code order as the CargaIntegracao2 table
// and sharing many of its names, though not always their types. EmpresaResponsavel is
// info::Empresa4 here but info::EmpresaResponsavel2 there. NotasFiscais uses
// info::ArrayOfNotaFiscal rather than ArrayOfNotaFiscal2. Produtos holds
// info::ArrayOfCargaPedidoProduto, while info::ArrayOfProduto moves to ProdutosPedido. Values
// cannot be copied between the two types by matching names alone.
const ::keldo::PropertyInfo kPedido7Properties[] = {
    {"CNPJsDestinatariosNaoAutorizados", &info::ArrayOfstring, 5},
    {"CargaRefrigeradaPrecisaEnergia", &::keldo::builtin::kBoolean, 1},
    {"CentroCusto", &info::CentroCusto2, 5},
    {"CodigoBooking", &::keldo::builtin::kInt, 1},
    {"CodigoOrdemServico", &::keldo::builtin::kInt, 1},
    {"Container", &info::Container2, 5},
    {"ContainerADefinir", &::keldo::builtin::kBoolean, 1},
    {"ContemCargaPerigosa", &::keldo::builtin::kBoolean, 1},
    {"ContemCargaRefrigerada", &::keldo::builtin::kBoolean, 1},
    {"CubagemTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"DataFinalCarregamento", &::keldo::builtin::kString, 5},
    {"DataInicioCarregamento", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"DescricaoCarrierNavioViagem", &::keldo::builtin::kString, 5},
    {"DescricaoTipoPropostaFeeder", &::keldo::builtin::kString, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"Destino", &info::Endereco2, 5},
    {"Embarcador", &info::Pessoa2, 5},
    {"EmpresaResponsavel", &info::Empresa4, 5},
    {"ExecaoCap", &::keldo::builtin::kBoolean, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"FormaAverbacaoCTE", &info::FormaAverbacaoCTE, 1},
    {"NecessitaAverbacao", &::keldo::builtin::kBoolean, 1},
    {"NotasFiscais", &info::ArrayOfNotaFiscal, 5},
    {"NumeroBL", &::keldo::builtin::kString, 5},
    {"NumeroBooking", &::keldo::builtin::kString, 5},
    {"NumeroLacre1", &::keldo::builtin::kString, 5},
    {"NumeroLacre2", &::keldo::builtin::kString, 5},
    {"NumeroLacre3", &::keldo::builtin::kString, 5},
    {"NumeroOrdemServico", &::keldo::builtin::kString, 5},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"NumeroPedidoEmbarcador", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"ObservacaoLocalEntrega", &::keldo::builtin::kString, 5},
    {"ObservacaoProposta", &::keldo::builtin::kString, 5},
    {"Ordem", &::keldo::builtin::kString, 5},
    {"Origem", &info::Endereco2, 5},
    {"PalletAgrupamento", &::keldo::builtin::kString, 5},
    {"PedidoCancelado", &::keldo::builtin::kBoolean, 1},
    {"PercentualADValorem", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoBruto", &::keldo::kXSDecimalTypeInfo, 1},
    {"PortoDestino", &info::Porto2, 5},
    {"PortoOrigem", &info::Porto2, 5},
    {"PossuiCTe", &::keldo::builtin::kBoolean, 1},
    {"PossuiNFS", &::keldo::builtin::kBoolean, 1},
    {"PossuiNFSManual", &::keldo::builtin::kBoolean, 1},
    {"Produtos", &info::ArrayOfCargaPedidoProduto, 5},
    {"ProdutosPedido", &info::ArrayOfProduto, 5},
    {"PropostaComercial", &info::PropostaComercial2, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"ProvedorOS", &info::Pessoa2, 5},
    {"QuantidadeConhecimentosTaxaDocumentacao", &::keldo::builtin::kInt, 1},
    {"QuantidadeContainerBooking", &::keldo::builtin::kInt, 1},
    {"QuantidadeTipoContainerReserva", &::keldo::builtin::kInt, 1},
    {"QuantidadeVolumes", &::keldo::builtin::kInt, 1},
    {"RealizarCobrancaTaxaDocumentacao", &::keldo::builtin::kBoolean, 1},
    {"Recebedor", &info::Pessoa2, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"TaraContainer", &::keldo::builtin::kInt, 1},
    {"Temperatura", &::keldo::builtin::kString, 5},
    {"TemperaturaObservacao", &::keldo::builtin::kString, 5},
    {"TerminalPortoDestino", &info::TerminalPorto2, 5},
    {"TerminalPortoOrigem", &info::TerminalPorto2, 5},
    {"TipoCargaEmbarcador", &info::TipoCargaEmbarcador2, 5},
    {"TipoContainerReserva", &info::TipoContainer2, 5},
    {"TipoDocumentoAverbacao", &info::TipoDocumentoAverbacao, 1},
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"TipoPagamento", &info::TipoPagamento, 1},
    {"TipoPropostaFeeder", &info::TipoPropostaFeeder, 1},
    {"TipoRateio", &info::TipoEmissaoCTeDocumentos, 1},
    {"TipoServicoCarga", &info::TipoServicoCarga, 5},
    {"TipoTomador", &info::TipoTomador, 1},
    {"Tomador", &info::Pessoa2, 5},
    {"Transbordo", &info::ArrayOfTransbordo, 5},
    {"TransportadoraEmitente", &info::Empresa4, 5},
    {"TransportadoraEmitentePedido", &info::Empresa3, 5},
    {"UsarOutroEnderecoDestino", &::keldo::builtin::kBoolean, 1},
    {"UsarOutroEnderecoOrigem", &::keldo::builtin::kBoolean, 1},
    {"ValidarNumeroContainer", &::keldo::builtin::kBoolean, 1},
    {"ValorDescarga", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFrete", &info::FreteValor2, 5},
    {"ValorFreteCalculado", &::keldo::builtin::kBoolean, 1},
    {"ValorPedagio", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTaxaDocumento", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalPaletes", &::keldo::kXSDecimalTypeInfo, 1},
    {"Viagem", &info::Viagem2, 5},
    {"ViagemJaFoiFinalizada", &::keldo::builtin::kBoolean, 1},
    {"ViagemLongoCurso", &info::Viagem2, 5},
};
::keldo::TRemotable* NewPortoViagem2() { return new PortoViagem2; }
::keldo::TRemotable* NewPortoViagem() { return new PortoViagem; }
// Four string entries, Codigo, Descricao, Pais and SiglaPais, at indices 0 to 3. None of them
// needs freeing.
const ::keldo::PropertyInfo kPortoViagem2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"Pais", &::keldo::builtin::kString, 5},
    {"SiglaPais", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewPostagemCorreios2() { return new PostagemCorreios2; }
::keldo::TRemotable* NewPostagemCorreios() { return new PostagemCorreios; }
// Three string entries. The IsStored index order is NumeroEtiqueta, NumeroPedidoEmbarcador, PLP.
const ::keldo::PropertyInfo kPostagemCorreios2Properties[] = {
    {"NumeroEtiqueta", &::keldo::builtin::kString, 5},
    {"NumeroPedidoEmbarcador", &::keldo::builtin::kString, 5},
    {"PLP", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewPracaValePedagio2() { return new PracaValePedagio2; }
::keldo::TRemotable* NewPracaValePedagio() { return new PracaValePedagio; }
// Six entries: two ints, three strings and the decimal Valor at index 5, which is the only field
// the destructor frees.
const ::keldo::PropertyInfo kPracaValePedagio2Properties[] = {
    {"CodigoPraca", &::keldo::builtin::kInt, 1},
    {"ConcessionariaCodigo", &::keldo::builtin::kInt, 1},
    {"ConcessionariaNome", &::keldo::builtin::kString, 5},
    {"NomePraca", &::keldo::builtin::kString, 5},
    {"NomeRodovia", &::keldo::builtin::kString, 5},
    {"Valor", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewProtocolos4() { return new Protocolos4; }
::keldo::TRemotable* NewProtocolos2() { return new Protocolos2; }
// Six entries. The two lower-case names sort after Remetente by character code, so they sit at
// indices 4 and 5, and their flags FprotocoloIntegracaoCarga_Specified and
// FprotocoloIntegracaoPedido_Specified keep the lower-case spelling. Only the two Pessoa2 objects
// are freed.
const ::keldo::PropertyInfo kProtocolos4Properties[] = {
    {"Destinatario", &info::Pessoa2, 5},
    {"ParametroIdentificacaoCliente", &::keldo::builtin::kString, 5},
    {"RastreamentoPedido", &::keldo::builtin::kString, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"protocoloIntegracaoCarga", &::keldo::builtin::kInt, 1},
    {"protocoloIntegracaoPedido", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoBooking2() { return new RetornoBooking2; }
::keldo::TRemotable* NewRetornoBooking() { return new RetornoBooking; }
// Four entries. CodigoMensagem is an int here, whereas Documento2 describes a field of the same
// name as a string. Status is a boolean here but a string in Documento2.
const ::keldo::PropertyInfo kRetornoBooking2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"ProtocoloReferencia", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewValePedagio2() { return new ValePedagio2; }
::keldo::TRemotable* NewValePedagio() { return new ValePedagio; }
// Eight entries. PracasValePedagio is the info::ArrayOfPracaValePedagio array; it and the decimal
// ValorTotalValePedagio are the two fields freed. QuantidadeEixos is a plain int, and
// TipoIntegradora uses info::TipoIntegracao.
const ::keldo::PropertyInfo kValePedagio2Properties[] = {
    {"CompraComEixosSuspensos", &::keldo::builtin::kBoolean, 1},
    {"NumeroValePedagio", &::keldo::builtin::kString, 5},
    {"Observacao", &::keldo::builtin::kString, 5},
    {"PracasValePedagio", &info::ArrayOfPracaValePedagio, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"QuantidadeEixos", &::keldo::builtin::kInt, 1},
    {"TipoIntegradora", &info::TipoIntegracao, 1},
    {"ValorTotalValePedagio", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewViaTransporte2() { return new ViaTransporte2; }
::keldo::TRemotable* NewViaTransporte() { return new ViaTransporte; }
// Codigo and Descricao again, at indices 0 and 1.
const ::keldo::PropertyInfo kViaTransporte2Properties[] = {
    {"Codigo", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewAgrupador2() { return new Agrupador2; }
::keldo::TRemotable* NewAgrupador() { return new Agrupador; }
// Seven entries. Pedidos uses info::ArrayOfPedidoAgrupamento and Roteirizacao uses
// info::ArrayOfRoteirizacao. Together with Transportadora and Veiculo, they make up the four
// fields ~Agrupador2 frees. CodigoAgrupador, DataPrevisaoInicioViagem and TipoViagem are strings.
const ::keldo::PropertyInfo kAgrupador2Properties[] = {
    {"CodigoAgrupador", &::keldo::builtin::kString, 5},
    {"DataPrevisaoInicioViagem", &::keldo::builtin::kString, 5},
    {"Pedidos", &info::ArrayOfPedidoAgrupamento, 5},
    {"Roteirizacao", &info::ArrayOfRoteirizacao, 5},
    {"TipoViagem", &::keldo::builtin::kString, 5},
    {"Transportadora", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewPedidoAgrupamento2() { return new PedidoAgrupamento2; }
::keldo::TRemotable* NewPedidoAgrupamento() { return new PedidoAgrupamento; }
// Ten entries. NotasFiscal uses info::ArrayOfNotaFiscal2, the same array descriptor as the
// NotasFiscais entry of CargaIntegracao2. The booleans PedidoDeEncaixe and Reentrega and the int
// IDIntegracao need no freeing.
const ::keldo::PropertyInfo kPedidoAgrupamento2Properties[] = {
    {"DataCarregamento", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"IDIntegracao", &::keldo::builtin::kInt, 1},
    {"NotasFiscal", &info::ArrayOfNotaFiscal2, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroPedido", &::keldo::builtin::kString, 5},
    {"PedidoDeEncaixe", &::keldo::builtin::kBoolean, 1},
    {"Recebedor", &info::Pessoa2, 5},
    {"Reentrega", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRoteirizacao2() { return new Roteirizacao2; }
::keldo::TRemotable* NewRoteirizacao() { return new Roteirizacao; }
// Seven entries. Sequencia and TempoDescarregamentoMinutos are ints and the dates are strings, so
// Destinatario is the only object the destructor frees.
const ::keldo::PropertyInfo kRoteirizacao2Properties[] = {
    {"DataInicioDescarregamento", &::keldo::builtin::kString, 5},
    {"DataPrevisaoChegada", &::keldo::builtin::kString, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"IdEntrega", &::keldo::builtin::kString, 5},
    {"JanelaDeRecebimento", &::keldo::builtin::kString, 5},
    {"Sequencia", &::keldo::builtin::kInt, 1},
    {"TempoDescarregamentoMinutos", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewCarga3() { return new Carga3; }
::keldo::TRemotable* NewCarga() { return new Carga; }
// Four entries. Situacao is a string here, not info::SituacaoCarga as in
// kCargaSituacao2Properties. Pedidos uses info::ArrayOfPedido3 and is the only field ~Carga3
// frees.
const ::keldo::PropertyInfo kCarga3Properties[] = {
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"Pedidos", &info::ArrayOfPedido3, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"Situacao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDocumento2() { return new Documento2; }
::keldo::TRemotable* NewDocumento() { return new Documento; }
// Four string entries: ChaveCTe at index 0, followed by CodigoMensagem, Mensagem and Status, all
// text.
const ::keldo::PropertyInfo kDocumento2Properties[] = {
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"CodigoMensagem", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewPedido6() { return new Pedido6; }
::keldo::TRemotable* NewPedido2() { return new Pedido2; }
// Four entries. CTe and NFSe both use info::ArrayOfDocumento and are the two arrays ~Pedido6
// frees. NumeroPedidoEmbarcador is a string and Protocolo is an int.
const ::keldo::PropertyInfo kPedido6Properties[] = {
    {"CTe", &info::ArrayOfDocumento, 5},
    {"NFSe", &info::ArrayOfDocumento, 5},
    {"NumeroPedidoEmbarcador", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
};
}  // namespace

namespace info {
// A numbered descriptor takes its name string, TypeKind::Class, ::keldo::kRemotableTypeInfo as
// parent, its factory, its property table and the entry count. The count is passed separately from
// the table, so it has to be kept equal to the table's length, 3 here, and to the number of
// IsStored cases.
const ::keldo::TypeInfo AjusteDatasPedido2{"AjusteDatasPedido2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAjusteDatasPedido2, kAjusteDatasPedido2Properties, 3};
// The unsuffixed descriptors use the shorter form: a name, TypeKind::Class, the numbered
// descriptor as parent and their own factory, with no property table. NewAjusteDatasPedido creates
// an AjusteDatasPedido, not an AjusteDatasPedido2, so each of the two descriptors builds its own
// type.
const ::keldo::TypeInfo AjusteDatasPedido{"AjusteDatasPedido", ::keldo::TypeKind::Class, &AjusteDatasPedido2, &NewAjusteDatasPedido};
// Count 8, matching kBooking2Properties and the eight cases, 0 to 7, in Booking2::IsStored.
const ::keldo::TypeInfo Booking2{"Booking2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBooking2, kBooking2Properties, 8};
const ::keldo::TypeInfo Booking{"Booking", ::keldo::TypeKind::Class, &Booking2, &NewBooking};
// Count 1. This descriptor is also the type of the Container entry in kBooking2Properties.
const ::keldo::TypeInfo BookingContainer2{"BookingContainer2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingContainer2, kBookingContainer2Properties, 1};
const ::keldo::TypeInfo BookingContainer{"BookingContainer", ::keldo::TypeKind::Class, &BookingContainer2, &NewBookingContainer};
// Count 6: three date-time entries and three string entries.
const ::keldo::TypeInfo BookingContainerDetails2{"BookingContainerDetails2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingContainerDetails2, kBookingContainerDetails2Properties, 6};
const ::keldo::TypeInfo BookingContainerDetails{"BookingContainerDetails", ::keldo::TypeKind::Class, &BookingContainerDetails2, &NewBookingContainerDetails};
// Count 3, one for each nested part: Freight, RoutingInformation and CargoDetails.
const ::keldo::TypeInfo BookingPortage2{"BookingPortage2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingPortage2, kBookingPortage2Properties, 3};
const ::keldo::TypeInfo BookingPortage{"BookingPortage", ::keldo::TypeKind::Class, &BookingPortage2, &NewBookingPortage};
// Count 1. Like every factory here, NewBookingPortageCargoDetails2 returns a freshly allocated
// object as a ::keldo::TRemotable pointer, which the receiver then has to free.
const ::keldo::TypeInfo BookingPortageCargoDetails2{"BookingPortageCargoDetails2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingPortageCargoDetails2, kBookingPortageCargoDetails2Properties, 1};
const ::keldo::TypeInfo BookingPortageCargoDetails{"BookingPortageCargoDetails", ::keldo::TypeKind::Class, &BookingPortageCargoDetails2, &NewBookingPortageCargoDetails};
// Count 18 = 10 date-time entries + 6 strings + 2 ints.
const ::keldo::TypeInfo BookingPortageFreight2{"BookingPortageFreight2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingPortageFreight2, kBookingPortageFreight2Properties, 18};
const ::keldo::TypeInfo BookingPortageFreight{"BookingPortageFreight", ::keldo::TypeKind::Class, &BookingPortageFreight2, &NewBookingPortageFreight};
// Count 7, matching cases 0 to 6 of BookingPortageRoutingInformation2::IsStored.
const ::keldo::TypeInfo BookingPortageRoutingInformation2{"BookingPortageRoutingInformation2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingPortageRoutingInformation2, kBookingPortageRoutingInformation2Properties, 7};
const ::keldo::TypeInfo BookingPortageRoutingInformation{"BookingPortageRoutingInformation", ::keldo::TypeKind::Class, &BookingPortageRoutingInformation2, &NewBookingPortageRoutingInformation};
// Count 3. This descriptor is the type of the Status entry in Booking2's table.
const ::keldo::TypeInfo BookingStatus2{"BookingStatus2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingStatus2, kBookingStatus2Properties, 3};
const ::keldo::TypeInfo BookingStatus{"BookingStatus", ::keldo::TypeKind::Class, &BookingStatus2, &NewBookingStatus};
// Count 4, one fewer than the Maritme descriptor because StatusRemarks is absent.
const ::keldo::TypeInfo BookingStatusAir2{"BookingStatusAir2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingStatusAir2, kBookingStatusAir2Properties, 4};
const ::keldo::TypeInfo BookingStatusAir{"BookingStatusAir", ::keldo::TypeKind::Class, &BookingStatusAir2, &NewBookingStatusAir};
// Count 5: the four air status entries plus StatusRemarks.
const ::keldo::TypeInfo BookingStatusMaritme2{"BookingStatusMaritme2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewBookingStatusMaritme2, kBookingStatusMaritme2Properties, 5};
const ::keldo::TypeInfo BookingStatusMaritme{"BookingStatusMaritme", ::keldo::TypeKind::Class, &BookingStatusMaritme2, &NewBookingStatusMaritme};
// Carga4 is the descriptor that holds the 13 properties. The lower-numbered Carga2 below is its
// child, so the suffix digits do not rank the types.
const ::keldo::TypeInfo Carga4{"Carga4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCarga4, kCarga4Properties, 13};
// Carga2 names Carga4 as parent, just as CargaCancelamento2 names CargaCancelamento4, Pedido3
// names Pedido7 and Pedido2 names Pedido6. Look the parent up here instead of inferring it from
// the digit.
const ::keldo::TypeInfo Carga2{"Carga2", ::keldo::TypeKind::Class, &Carga4, &NewCarga2};
// Count 2: the CargasFilhas array and ProtocoloCarga.
const ::keldo::TypeInfo CargaAgrupadaAguardandoIntegracao2{"CargaAgrupadaAguardandoIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaAgrupadaAguardandoIntegracao2, kCargaAgrupadaAguardandoIntegracao2Properties, 2};
const ::keldo::TypeInfo CargaAgrupadaAguardandoIntegracao{"CargaAgrupadaAguardandoIntegracao", ::keldo::TypeKind::Class, &CargaAgrupadaAguardandoIntegracao2, &NewCargaAgrupadaAguardandoIntegracao};
// Count 12, matching cases 0 to 11 of CargaAtualizacaoRolagem2::IsStored.
const ::keldo::TypeInfo CargaAtualizacaoRolagem2{"CargaAtualizacaoRolagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaAtualizacaoRolagem2, kCargaAtualizacaoRolagem2Properties, 12};
const ::keldo::TypeInfo CargaAtualizacaoRolagem{"CargaAtualizacaoRolagem", ::keldo::TypeKind::Class, &CargaAtualizacaoRolagem2, &NewCargaAtualizacaoRolagem};
// Count 6, matching the six _Specified flags checked by CargaCancelamento4::IsStored.
const ::keldo::TypeInfo CargaCancelamento4{"CargaCancelamento4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaCancelamento4, kCargaCancelamento4Properties, 6};
// CargaCancelamento2's parent is CargaCancelamento4, not a type with suffix 3.
const ::keldo::TypeInfo CargaCancelamento2{"CargaCancelamento2", ::keldo::TypeKind::Class, &CargaCancelamento4, &NewCargaCancelamento2};
// Count 9: one array, seven decimals and one int.
const ::keldo::TypeInfo CargaDocumentos2{"CargaDocumentos2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaDocumentos2, kCargaDocumentos2Properties, 9};
const ::keldo::TypeInfo CargaDocumentos{"CargaDocumentos", ::keldo::TypeKind::Class, &CargaDocumentos2, &NewCargaDocumentos};
// Count 1, the lone ProtocoloCarga entry.
const ::keldo::TypeInfo CargaFilhaAguardandoIntegracao2{"CargaFilhaAguardandoIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaFilhaAguardandoIntegracao2, kCargaFilhaAguardandoIntegracao2Properties, 1};
const ::keldo::TypeInfo CargaFilhaAguardandoIntegracao{"CargaFilhaAguardandoIntegracao", ::keldo::TypeKind::Class, &CargaFilhaAguardandoIntegracao2, &NewCargaFilhaAguardandoIntegracao};
// Count 269, the largest in the file. It must equal both the number of entries in
// kCargaIntegracao2Properties and one more than the last IsStored case, 268.
const ::keldo::TypeInfo CargaIntegracao2{"CargaIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaIntegracao2, kCargaIntegracao2Properties, 269};
const ::keldo::TypeInfo CargaIntegracao{"CargaIntegracao", ::keldo::TypeKind::Class, &CargaIntegracao2, &NewCargaIntegracao};
// Count 6. Pedidos in this type uses the same info::ArrayOfPedido descriptor as the Pedidos entry
// of Carga4.
const ::keldo::TypeInfo CargaIntegracaoCompleta2{"CargaIntegracaoCompleta2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaIntegracaoCompleta2, kCargaIntegracaoCompleta2Properties, 6};
const ::keldo::TypeInfo CargaIntegracaoCompleta{"CargaIntegracaoCompleta", ::keldo::TypeKind::Class, &CargaIntegracaoCompleta2, &NewCargaIntegracaoCompleta};
// Count 3, matching cases 0 to 2 of CargaPreCalculoFrete2::IsStored.
const ::keldo::TypeInfo CargaPreCalculoFrete2{"CargaPreCalculoFrete2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaPreCalculoFrete2, kCargaPreCalculoFrete2Properties, 3};
const ::keldo::TypeInfo CargaPreCalculoFrete{"CargaPreCalculoFrete", ::keldo::TypeKind::Class, &CargaPreCalculoFrete2, &NewCargaPreCalculoFrete};
// Count 2: the decimal weight and the int order protocol.
const ::keldo::TypeInfo CargaPreCalculoFreteDadosPedido2{"CargaPreCalculoFreteDadosPedido2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaPreCalculoFreteDadosPedido2, kCargaPreCalculoFreteDadosPedido2Properties, 2};
const ::keldo::TypeInfo CargaPreCalculoFreteDadosPedido{"CargaPreCalculoFreteDadosPedido", ::keldo::TypeKind::Class, &CargaPreCalculoFreteDadosPedido2, &NewCargaPreCalculoFreteDadosPedido};
// Count 4, matching cases 0 to 3 of CargaRotaFrete2::IsStored.
const ::keldo::TypeInfo CargaRotaFrete2{"CargaRotaFrete2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaRotaFrete2, kCargaRotaFrete2Properties, 4};
const ::keldo::TypeInfo CargaRotaFrete{"CargaRotaFrete", ::keldo::TypeKind::Class, &CargaRotaFrete2, &NewCargaRotaFrete};
// Count 4: two strings, an int and info::SituacaoCarga.
const ::keldo::TypeInfo CargaSituacao2{"CargaSituacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaSituacao2, kCargaSituacao2Properties, 4};
const ::keldo::TypeInfo CargaSituacao{"CargaSituacao", ::keldo::TypeKind::Class, &CargaSituacao2, &NewCargaSituacao};
// Count 3, all string entries.
const ::keldo::TypeInfo CodigosIntegracao2{"CodigosIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCodigosIntegracao2, kCodigosIntegracao2Properties, 3};
const ::keldo::TypeInfo CodigosIntegracao{"CodigosIntegracao", ::keldo::TypeKind::Class, &CodigosIntegracao2, &NewCodigosIntegracao};
// Count 7: the Motoristas array, two scalars and four nested objects.
const ::keldo::TypeInfo DadosTransporte2{"DadosTransporte2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosTransporte2, kDadosTransporte2Properties, 7};
const ::keldo::TypeInfo DadosTransporte{"DadosTransporte", ::keldo::TypeKind::Class, &DadosTransporte2, &NewDadosTransporte};
// Count 32, matching the 32 cases, 0 to 31, of DadosTransporteMaritimo2::IsStored.
const ::keldo::TypeInfo DadosTransporteMaritimo2{"DadosTransporteMaritimo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosTransporteMaritimo2, kDadosTransporteMaritimo2Properties, 32};
const ::keldo::TypeInfo DadosTransporteMaritimo{"DadosTransporteMaritimo", ::keldo::TypeKind::Class, &DadosTransporteMaritimo2, &NewDadosTransporteMaritimo};
// Count 2, the Codigo and Descricao pair.
const ::keldo::TypeInfo Despachante2{"Despachante2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDespachante2, kDespachante2Properties, 2};
const ::keldo::TypeInfo Despachante{"Despachante", ::keldo::TypeKind::Class, &Despachante2, &NewDespachante};
// Count 3, all string entries.
const ::keldo::TypeInfo EmbarqueContainer2{"EmbarqueContainer2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEmbarqueContainer2, kEmbarqueContainer2Properties, 3};
const ::keldo::TypeInfo EmbarqueContainer{"EmbarqueContainer", ::keldo::TypeKind::Class, &EmbarqueContainer2, &NewEmbarqueContainer};
// Count 2, the same Codigo and Descricao pair as Despachante2.
const ::keldo::TypeInfo Especie2{"Especie2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEspecie2, kEspecie2Properties, 2};
const ::keldo::TypeInfo Especie{"Especie", ::keldo::TypeKind::Class, &Especie2, &NewEspecie};
// Count 2, the same pair again.
const ::keldo::TypeInfo InLand2{"InLand2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewInLand2, kInLand2Properties, 2};
const ::keldo::TypeInfo InLand{"InLand", ::keldo::TypeKind::Class, &InLand2, &NewInLand};
// Count 4, all string entries.
const ::keldo::TypeInfo NavioViagem2{"NavioViagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNavioViagem2, kNavioViagem2Properties, 4};
const ::keldo::TypeInfo NavioViagem{"NavioViagem", ::keldo::TypeKind::Class, &NavioViagem2, &NewNavioViagem};
// Count 15, matching cases 0 to 14 of NotaFiscal4::IsStored.
const ::keldo::TypeInfo NotaFiscal4{"NotaFiscal4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNotaFiscal4, kNotaFiscal4Properties, 15};
// NotaFiscal, without a suffix, takes NotaFiscal4 as its parent.
const ::keldo::TypeInfo NotaFiscal{"NotaFiscal", ::keldo::TypeKind::Class, &NotaFiscal4, &NewNotaFiscal};
// Count 88, matching cases 0 to 87 of Pedido7::IsStored.
const ::keldo::TypeInfo Pedido7{"Pedido7", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedido7, kPedido7Properties, 88};
// Pedido3's parent is Pedido7. Pedido2 further down has a different parent, Pedido6, so the two
// unsuffixed-looking order types are not linked to each other here.
const ::keldo::TypeInfo Pedido3{"Pedido3", ::keldo::TypeKind::Class, &Pedido7, &NewPedido3};
// Count 4, all string entries.
const ::keldo::TypeInfo PortoViagem2{"PortoViagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPortoViagem2, kPortoViagem2Properties, 4};
const ::keldo::TypeInfo PortoViagem{"PortoViagem", ::keldo::TypeKind::Class, &PortoViagem2, &NewPortoViagem};
// Count 3, all string entries.
const ::keldo::TypeInfo PostagemCorreios2{"PostagemCorreios2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPostagemCorreios2, kPostagemCorreios2Properties, 3};
const ::keldo::TypeInfo PostagemCorreios{"PostagemCorreios", ::keldo::TypeKind::Class, &PostagemCorreios2, &NewPostagemCorreios};
// Count 6, with Valor as the single decimal.
const ::keldo::TypeInfo PracaValePedagio2{"PracaValePedagio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPracaValePedagio2, kPracaValePedagio2Properties, 6};
const ::keldo::TypeInfo PracaValePedagio{"PracaValePedagio", ::keldo::TypeKind::Class, &PracaValePedagio2, &NewPracaValePedagio};
// Count 6. The lower-case names at indices 4 and 5 are included in this count.
const ::keldo::TypeInfo Protocolos4{"Protocolos4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProtocolos4, kProtocolos4Properties, 6};
// Protocolos2's parent is Protocolos4.
const ::keldo::TypeInfo Protocolos2{"Protocolos2", ::keldo::TypeKind::Class, &Protocolos4, &NewProtocolos2};
// Count 4: an int, two strings and a boolean.
const ::keldo::TypeInfo RetornoBooking2{"RetornoBooking2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoBooking2, kRetornoBooking2Properties, 4};
const ::keldo::TypeInfo RetornoBooking{"RetornoBooking", ::keldo::TypeKind::Class, &RetornoBooking2, &NewRetornoBooking};
// Count 8, matching cases 0 to 7 of ValePedagio2::IsStored.
const ::keldo::TypeInfo ValePedagio2{"ValePedagio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewValePedagio2, kValePedagio2Properties, 8};
const ::keldo::TypeInfo ValePedagio{"ValePedagio", ::keldo::TypeKind::Class, &ValePedagio2, &NewValePedagio};
// Count 2, the Codigo and Descricao pair.
const ::keldo::TypeInfo ViaTransporte2{"ViaTransporte2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewViaTransporte2, kViaTransporte2Properties, 2};
const ::keldo::TypeInfo ViaTransporte{"ViaTransporte", ::keldo::TypeKind::Class, &ViaTransporte2, &NewViaTransporte};
// Count 7: two arrays, two nested objects and three strings.
const ::keldo::TypeInfo Agrupador2{"Agrupador2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAgrupador2, kAgrupador2Properties, 7};
const ::keldo::TypeInfo Agrupador{"Agrupador", ::keldo::TypeKind::Class, &Agrupador2, &NewAgrupador};
// Count 10, matching cases 0 to 9 of PedidoAgrupamento2::IsStored.
const ::keldo::TypeInfo PedidoAgrupamento2{"PedidoAgrupamento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedidoAgrupamento2, kPedidoAgrupamento2Properties, 10};
const ::keldo::TypeInfo PedidoAgrupamento{"PedidoAgrupamento", ::keldo::TypeKind::Class, &PedidoAgrupamento2, &NewPedidoAgrupamento};
// Count 7, matching cases 0 to 6 of Roteirizacao2::IsStored.
const ::keldo::TypeInfo Roteirizacao2{"Roteirizacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRoteirizacao2, kRoteirizacao2Properties, 7};
const ::keldo::TypeInfo Roteirizacao{"Roteirizacao", ::keldo::TypeKind::Class, &Roteirizacao2, &NewRoteirizacao};
// Count 4. Carga3 is the parent of the unsuffixed Carga descriptor below, not of Carga2.
const ::keldo::TypeInfo Carga3{"Carga3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCarga3, kCarga3Properties, 4};
// Carga, with no suffix, takes Carga3 as its parent; Carga2 above takes Carga4.
const ::keldo::TypeInfo Carga{"Carga", ::keldo::TypeKind::Class, &Carga3, &NewCarga};
// Count 4, all string entries.
const ::keldo::TypeInfo Documento2{"Documento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumento2, kDocumento2Properties, 4};
const ::keldo::TypeInfo Documento{"Documento", ::keldo::TypeKind::Class, &Documento2, &NewDocumento};
// Count 4: two arrays, a string and an int.
const ::keldo::TypeInfo Pedido6{"Pedido6", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedido6, kPedido6Properties, 4};
// Pedido2 takes Pedido6 as its parent.
const ::keldo::TypeInfo Pedido2{"Pedido2", ::keldo::TypeKind::Class, &Pedido6, &NewPedido2};
}  // namespace info

// FreeObject overloads exist only for the numbered types. Each one deletes the object it is given,
// and deleting a null pointer does nothing in C++, so an empty field can be passed safely. The
// pointer is taken by value, so the caller's copy still holds the old address afterwards and must
// not be used again.
void FreeObject(AjusteDatasPedido2* object) { delete object; }
// Deleting a Booking2 runs ~Booking2, which hands Status, Portage and Container to FreeOwned.
// Those nested types have destructors of their own below that pass their own nested fields on in
// turn.
void FreeObject(Booking2* object) { delete object; }
void FreeObject(BookingContainer2* object) { delete object; }
void FreeObject(BookingContainerDetails2* object) { delete object; }
void FreeObject(BookingPortage2* object) { delete object; }
void FreeObject(BookingPortageCargoDetails2* object) { delete object; }
void FreeObject(BookingPortageFreight2* object) { delete object; }
void FreeObject(BookingPortageRoutingInformation2* object) { delete object; }
void FreeObject(BookingStatus2* object) { delete object; }
void FreeObject(BookingStatusAir2* object) { delete object; }
void FreeObject(BookingStatusMaritme2* object) { delete object; }
// Deleting a Carga4 runs ~Carga4, which releases the Motoristas and Pedidos arrays and three
// nested objects.
void FreeObject(Carga4* object) { delete object; }
void FreeObject(CargaAgrupadaAguardandoIntegracao2* object) { delete object; }
void FreeObject(CargaAtualizacaoRolagem2* object) { delete object; }
void FreeObject(CargaCancelamento4* object) { delete object; }
void FreeObject(CargaDocumentos2* object) { delete object; }
void FreeObject(CargaFilhaAguardandoIntegracao2* object) { delete object; }
// Deleting a CargaIntegracao2 runs the largest destructor in the file: seven array calls and 85
// single-field calls.
void FreeObject(CargaIntegracao2* object) { delete object; }
void FreeObject(CargaIntegracaoCompleta2* object) { delete object; }
void FreeObject(CargaPreCalculoFrete2* object) { delete object; }
void FreeObject(CargaPreCalculoFreteDadosPedido2* object) { delete object; }
void FreeObject(CargaRotaFrete2* object) { delete object; }
void FreeObject(CargaSituacao2* object) { delete object; }
void FreeObject(CodigosIntegracao2* object) { delete object; }
void FreeObject(DadosTransporte2* object) { delete object; }
void FreeObject(DadosTransporteMaritimo2* object) { delete object; }
void FreeObject(Despachante2* object) { delete object; }
void FreeObject(EmbarqueContainer2* object) { delete object; }
void FreeObject(Especie2* object) { delete object; }
void FreeObject(InLand2* object) { delete object; }
void FreeObject(NavioViagem2* object) { delete object; }
void FreeObject(NotaFiscal4* object) { delete object; }
// Deleting a Pedido7 runs ~Pedido7: four array calls followed by 32 single-field calls.
void FreeObject(Pedido7* object) { delete object; }
void FreeObject(PortoViagem2* object) { delete object; }
void FreeObject(PostagemCorreios2* object) { delete object; }
void FreeObject(PracaValePedagio2* object) { delete object; }
void FreeObject(Protocolos4* object) { delete object; }
void FreeObject(RetornoBooking2* object) { delete object; }
void FreeObject(ValePedagio2* object) { delete object; }
void FreeObject(ViaTransporte2* object) { delete object; }
void FreeObject(Agrupador2* object) { delete object; }
void FreeObject(PedidoAgrupamento2* object) { delete object; }
void FreeObject(Roteirizacao2* object) { delete object; }
void FreeObject(Carga3* object) { delete object; }
void FreeObject(Documento2* object) { delete object; }
// The last overload. Its destructor releases the CTe and NFSe arrays.
void FreeObject(Pedido6* object) { delete object; }

// Maps a property index, counted in the order of kAjusteDatasPedido2Properties, to the _Specified
// flag of the matching field. Because the index is a std::size_t it cannot be negative, and any
// value of 3 or more falls to default and reports false. For example, IsStored(1) returns
// FDataValidade_Specified.
bool AjusteDatasPedido2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataPrevisaoEntrega_Specified;
    case 1: return FDataValidade_Specified;
    case 2: return FProtocoloPedido_Specified;
    default: return false;
  }
}

// The Booking family has no _Specified flags. This method reports each of the eight valid indices,
// 0 to 7, as stored whatever the field holds, and index 8 or higher as not stored.
bool Booking2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    // An index past the table end, such as 8, is not a Booking2 property, so it reports false.
    default: return false;
  }
}

// Hands the three nested objects, Status, Portage and Container, to FreeOwned. The strings and
// ints in this type are not passed, because their types are not owned pointers.
Booking2::~Booking2() {
  ::keldo::FreeOwned(FStatus);
  ::keldo::FreeOwned(FPortage);
  ::keldo::FreeOwned(FContainer);
}

// Index 0 is the only valid property and always reports true; every other index reports false.
bool BookingContainer2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    default: return false;
  }
}

// ContainerDetails is the single nested object of this type.
BookingContainer2::~BookingContainer2() {
  ::keldo::FreeOwned(FContainerDetails);
}

// Indices 0 to 5 all report true, whether or not the date-time pointers are set.
bool BookingContainerDetails2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    default: return false;
  }
}

// Frees only the three date-time fields. TerminalName, ContainerNumber and SealNumber are strings
// and are not passed.
BookingContainerDetails2::~BookingContainerDetails2() {
  ::keldo::FreeOwned(FEmptyGate);
  ::keldo::FreeOwned(FContainerAtCY);
  ::keldo::FreeOwned(FEmptyGateInDestination);
}

// Each of the three nested parts, indices 0 to 2, reports true.
bool BookingPortage2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    default: return false;
  }
}

// Frees Freight, RoutingInformation and CargoDetails in table order. Each of those types runs its
// own destructor for any deeper fields it has.
BookingPortage2::~BookingPortage2() {
  ::keldo::FreeOwned(FFreight);
  ::keldo::FreeOwned(FRoutingInformation);
  ::keldo::FreeOwned(FCargoDetails);
}

// TotalNumberOfPackages at index 0 reports true; any other index reports false.
bool BookingPortageCargoDetails2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    default: return false;
  }
}

// All 18 indices report true, so a caller that walks 0 to 17 gets every property, including
// date-time fields whose pointers may be empty.
bool BookingPortageFreight2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return true;
    case 11: return true;
    case 12: return true;
    case 13: return true;
    case 14: return true;
    case 15: return true;
    case 16: return true;
    case 17: return true;
    default: return false;
  }
}

// Frees the ten date-time fields in table order, from BookingDate at index 0 through DraftDeadline
// at index 17.
BookingPortageFreight2::~BookingPortageFreight2() {
  ::keldo::FreeOwned(FBookingDate);
  ::keldo::FreeOwned(FPortOfLoadingETS);
  ::keldo::FreeOwned(FPortOfDischargeETA);
  ::keldo::FreeOwned(FRevisionOfDeparture);
  ::keldo::FreeOwned(FDeparture);
  ::keldo::FreeOwned(FRevisionArrival);
  ::keldo::FreeOwned(FFinalArrival);
  ::keldo::FreeOwned(FGateOutDestination);
  ::keldo::FreeOwned(FCargoDeadline);
  ::keldo::FreeOwned(FDraftDeadline);
}

// Indices 0 to 6 report true and index 7 or higher reports false.
bool BookingPortageRoutingInformation2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    default: return false;
  }
}

// Frees only PortOfLoading and PortOfDischarge, the two date-time entries, at indices 4 and 6.
BookingPortageRoutingInformation2::~BookingPortageRoutingInformation2() {
  ::keldo::FreeOwned(FPortOfLoading);
  ::keldo::FreeOwned(FPortOfDischarge);
}

// Indices 0 to 2 report true: ShipmentStatus and the two nested status objects.
bool BookingStatus2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    default: return false;
  }
}

// Frees the maritime and air status objects. ShipmentStatus is an int and needs nothing.
BookingStatus2::~BookingStatus2() {
  ::keldo::FreeOwned(FStatusMaritme);
  ::keldo::FreeOwned(FStatusAir);
}

// Indices 0 to 3 report true.
bool BookingStatusAir2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    default: return false;
  }
}

// StatusDateTime is the only owned field in the air status.
BookingStatusAir2::~BookingStatusAir2() {
  ::keldo::FreeOwned(FStatusDateTime);
}

// Indices 0 to 4 report true, one more than the air status accepts.
bool BookingStatusMaritme2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    default: return false;
  }
}

// As in the air status, only StatusDateTime is freed. StatusRemarks is a string.
BookingStatusMaritme2::~BookingStatusMaritme2() {
  ::keldo::FreeOwned(FStatusDateTime);
}

// Reads the _Specified flag for each of the 13 entries. A field that was never assigned through a
// path that sets its flag therefore reports false, even if its value is non-empty.
bool Carga4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCargaDePreCarga_Specified;
    case 1: return FDataCriacaoCarga_Specified;
    case 2: return FDataPrevisaoEntrega_Specified;
    case 3: return FDestino_Specified;
    case 4: return FFilialOrigem_Specified;
    case 5: return FMotoristas_Specified;
    case 6: return FNumeroCarga_Specified;
    case 7: return FOrigem_Specified;
    case 8: return FPedidos_Specified;
    // Index 9 maps to Protocolo, matching entry 9 of kCarga4Properties.
    case 9: return FProtocolo_Specified;
    case 10: return FTipoCarga_Specified;
    case 11: return FTransportador_Specified;
    case 12: return FVeiculo_Specified;
    // Any index of 13 or more reports false.
    default: return false;
  }
}

// Arrays go to FreeOwnedItems before the single objects go to FreeOwned. Every destructor in the
// file that has both kinds keeps that order.
Carga4::~Carga4() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FPedidos);
  ::keldo::FreeOwned(FTipoCarga);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FVeiculo);
}

// Index 0 is the child array and index 1 the parent's protocol.
bool CargaAgrupadaAguardandoIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCargasFilhas_Specified;
    case 1: return FProtocoloCarga_Specified;
    default: return false;
  }
}

// Frees the CargasFilhas array; ProtocoloCarga is an int.
CargaAgrupadaAguardandoIntegracao2::~CargaAgrupadaAguardandoIntegracao2() {
  ::keldo::FreeOwnedItems(FCargasFilhas);
}

// Index 7 is ProtocoloCarga, after the two port entries at 5 and 6, following the name order of
// the table.
bool CargaAtualizacaoRolagem2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FContainer_Specified;
    case 1: return FLacre1_Specified;
    case 2: return FLacre2_Specified;
    case 3: return FLacre3_Specified;
    case 4: return FNumeroCarga_Specified;
    case 5: return FPortoDestino_Specified;
    case 6: return FPortoOrigem_Specified;
    case 7: return FProtocoloCarga_Specified;
    case 8: return FTerminalPortoDestino_Specified;
    case 9: return FTerminalPortoOrigem_Specified;
    case 10: return FTransbordo_Specified;
    case 11: return FViagem_Specified;
    default: return false;
  }
}

// Transbordo is the only array and goes first. The six nested objects follow; the four strings and
// the int need no call.
CargaAtualizacaoRolagem2::~CargaAtualizacaoRolagem2() {
  ::keldo::FreeOwnedItems(FTransbordo);
  ::keldo::FreeOwned(FContainer);
  ::keldo::FreeOwned(FPortoDestino);
  ::keldo::FreeOwned(FPortoOrigem);
  ::keldo::FreeOwned(FTerminalPortoDestino);
  ::keldo::FreeOwned(FTerminalPortoOrigem);
  ::keldo::FreeOwned(FViagem);
}

// Each index 0 to 5 reports its field's _Specified flag, and index 3 checks SituacaoCancelamento.
bool CargaCancelamento4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCancelamento_Specified;
    case 1: return FMotivoCancelamento_Specified;
    case 2: return FMotivoRejeicaoCancelamento_Specified;
    case 3: return FSituacaoCancelamento_Specified;
    case 4: return FUsuarioERP_Specified;
    case 5: return FUsuarioMultisoftware_Specified;
    default: return false;
  }
}

// Index 0 is the Conhecimentos array, 3 is the int ProtocoloCarga and the other seven indices are
// decimals.
bool CargaDocumentos2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FConhecimentos_Specified;
    case 1: return FPesoBruto_Specified;
    case 2: return FPesoLiquido_Specified;
    case 3: return FProtocoloCarga_Specified;
    case 4: return FValorFrete_Specified;
    case 5: return FValorFreteAPagar_Specified;
    case 6: return FValorFreteEmbarcador_Specified;
    case 7: return FValorFreteLiquido_Specified;
    case 8: return FValorICMS_Specified;
    default: return false;
  }
}

// Frees the array and then the seven decimals, so eight calls in total. ProtocoloCarga is the only
// field left out.
CargaDocumentos2::~CargaDocumentos2() {
  ::keldo::FreeOwnedItems(FConhecimentos);
  ::keldo::FreeOwned(FPesoBruto);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorFreteAPagar);
  ::keldo::FreeOwned(FValorFreteEmbarcador);
  ::keldo::FreeOwned(FValorFreteLiquido);
  ::keldo::FreeOwned(FValorICMS);
}

// A single valid index, 0, reports FProtocoloCarga_Specified.
bool CargaFilhaAguardandoIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FProtocoloCarga_Specified;
    default: return false;
  }
}

// Each of the 269 cases returns the _Specified flag of the entry at the same position in
// kCargaIntegracao2Properties. Adding a property means inserting a case here and shifting the
// numbers of all later cases.
bool CargaIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAcondicionamentoCarga_Specified;
    case 1: return FAdicional1_Specified;
    case 2: return FAdicional2_Specified;
    case 3: return FAdicional3_Specified;
    case 4: return FAdicional4_Specified;
    case 5: return FAdicional5_Specified;
    case 6: return FAdicional6_Specified;
    case 7: return FAdicional7_Specified;
    case 8: return FAntecipacaoICMS_Specified;
    case 9: return FAverbacao_Specified;
    case 10: return FBlocosCarregamento_Specified;
    case 11: return FCFOP_Specified;
    case 12: return FCNPJsDestinatariosNaoAutorizados_Specified;
    // Index 13 is CTes, which sorts before CanalEntrega at 14 because upper-case T has a lower
    // character code than lower-case a.
    case 13: return FCTes_Specified;
    case 14: return FCanalEntrega_Specified;
    case 15: return FCanalVenda_Specified;
    case 16: return FCargaDePreCarga_Specified;
    case 17: return FCargaPaletizada_Specified;
    case 18: return FCargaRefrigeradaPrecisaEnergia_Specified;
    case 19: return FCentroCusto_Specified;
    case 20: return FChavesCTes_Specified;
    case 21: return FClienteAdicional_Specified;
    case 22: return FClienteDonoContainer_Specified;
    case 23: return FClientePropostaComercial_Specified;
    case 24: return FClusterRota_Specified;
    case 25: return FCodigoAgrupamento_Specified;
    case 26: return FCodigoAgrupamentoCarregamento_Specified;
    case 27: return FCodigoBooking_Specified;
    case 28: return FCodigoIntegracaoRota_Specified;
    case 29: return FCodigoOrdemServico_Specified;
    case 30: return FCodigoPedidoCliente_Specified;
    case 31: return FCompanhia_Specified;
    case 32: return FCondicaoExpedicao_Specified;
    case 33: return FContainer_Specified;
    case 34: return FContainerADefinir_Specified;
    case 35: return FContemCargaPerigosa_Specified;
    case 36: return FContemCargaRefrigerada_Specified;
    case 37: return FCubagemTotal_Specified;
    case 38: return FDadosTransporteMaritimo_Specified;
    case 39: return FDataAgendamento_Specified;
    case 40: return FDataAnulacaoCarga_Specified;
    case 41: return FDataCancelamentoCarga_Specified;
    case 42: return FDataColeta_Specified;
    case 43: return FDataCriacaoCarga_Specified;
    case 44: return FDataCriacaoRemessa_Specified;
    case 45: return FDataCriacaoVenda_Specified;
    case 46: return FDataEstufagem_Specified;
    case 47: return FDataFinalAcerto_Specified;
    case 48: return FDataFinalCarregamento_Specified;
    case 49: return FDataInclusaoBooking_Specified;
    case 50: return FDataInclusaoPCP_Specified;
    case 51: return FDataInicialAcerto_Specified;
    case 52: return FDataInicioCarregamento_Specified;
    case 53: return FDataInicioViagem_Specified;
    case 54: return FDataPrevisaoChegadaDestinatario_Specified;
    case 55: return FDataPrevisaoEntrega_Specified;
    case 56: return FDataPrevisaoInicioViagem_Specified;
    case 57: return FDataSeparacaoMercadoria_Specified;
    case 58: return FDataTerminoCarregamento_Specified;
    case 59: return FDataUltimaLiberacao_Specified;
    case 60: return FDataValidade_Specified;
    case 61: return FDeliveryTerm_Specified;
    case 62: return FDeposito_Specified;
    case 63: return FDescricaoCarrierNavioViagem_Specified;
    case 64: return FDescricaoRota_Specified;
    case 65: return FDescricaoTipoPropostaFeeder_Specified;
    case 66: return FDespachante_Specified;
    case 67: return FDestinatario_Specified;
    case 68: return FDestino_Specified;
    case 69: return FDetalheEntrega_Specified;
    case 70: return FDiasItinerario_Specified;
    case 71: return FDiasRestricaoEntrega_Specified;
    case 72: return FDiasUteisPrazoTransportador_Specified;
    case 73: return FDistancia_Specified;
    case 74: return FDistribuicoes_Specified;
    case 75: return FDoca_Specified;
    case 76: return FETA_Specified;
    case 77: return FETS_Specified;
    case 78: return FEmbarcador_Specified;
    case 79: return FEmbarque_Specified;
    case 80: return FEmpresaResponsavel_Specified;
    case 81: return FEntregaAgendada_Specified;
    case 82: return FEspecie_Specified;
    case 83: return FExecaoCab_Specified;
    case 84: return FExpedidor_Specified;
    case 85: return FFaixaTemperatura_Specified;
    case 86: return FFecharCargaAutomaticamente_Specified;
    case 87: return FFilial_Specified;
    case 88: return FFilialVenda_Specified;
    case 89: return FFormaAverbacaoCTE_Specified;
    case 90: return FFreeDeten_Specified;
    case 91: return FFreteNegociado_Specified;
    case 92: return FFreteRota_Specified;
    case 93: return FFronteira_Specified;
    case 94: return FFuncionarioGerente_Specified;
    case 95: return FFuncionarioSupervisor_Specified;
    case 96: return FFuncionarioVendedor_Specified;
    case 97: return FGrupoFreteMaterial_Specified;
    case 98: return FHoraPrevisaoEntrega_Specified;
    case 99: return FHorarioEntrega_Specified;
    // Indices 100 and 101 are the IDLoteTrizy and IDPropostaTrizy ints, placed ahead of IMOClasse
    // and IdAutorizacao by character-code order.
    case 100: return FIDLoteTrizy_Specified;
    case 101: return FIDPropostaTrizy_Specified;
    case 102: return FIMOClasse_Specified;
    case 103: return FIMOSequencia_Specified;
    case 104: return FIMOUnidade_Specified;
    case 105: return FIdAutorizacao_Specified;
    case 106: return FIdentificacaoAdicional_Specified;
    case 107: return FImpressoraNumero_Specified;
    case 108: return FInLand_Specified;
    case 109: return FIndicadorPOF_Specified;
    case 110: return FIndicativoColetaEntrega_Specified;
    case 111: return FKMAsfaltoAteDestino_Specified;
    case 112: return FKMChaoAteDestino_Specified;
    case 113: return FLacres_Specified;
    case 114: return FMasterBL_Specified;
    case 115: return FModeloVeicular_Specified;
    case 116: return FMotoristas_Specified;
    case 117: return FNaoAtualizarDadosDoPedido_Specified;
    case 118: return FNaoGlobalizarPedido_Specified;
    case 119: return FNavio_Specified;
    case 120: return FNavioViagem_Specified;
    case 121: return FNecessarioAjudante_Specified;
    case 122: return FNecessitaAverbacao_Specified;
    case 123: return FNotasFiscais_Specified;
    case 124: return FNumeroAcerto_Specified;
    case 125: return FNumeroAutorizacaoColetaEntrega_Specified;
    case 126: return FNumeroBL_Specified;
    case 127: return FNumeroBooking_Specified;
    case 128: return FNumeroCE_Specified;
    case 129: return FNumeroCIOT_Specified;
    case 130: return FNumeroCarga_Specified;
    case 131: return FNumeroCombis_Specified;
    case 132: return FNumeroCombisPagas_Specified;
    case 133: return FNumeroControlePedido_Specified;
    case 134: return FNumeroDIEmbarque_Specified;
    case 135: return FNumeroEXP_Specified;
    case 136: return FNumeroEntregasFinais_Specified;
    case 137: return FNumeroLacre1_Specified;
    case 138: return FNumeroLacre2_Specified;
    case 139: return FNumeroLacre3_Specified;
    case 140: return FNumeroOSMae_Specified;
    case 141: return FNumeroOrdem_Specified;
    case 142: return FNumeroOrdemServico_Specified;
    case 143: return FNumeroPager_Specified;
    case 144: return FNumeroPaletes_Specified;
    case 145: return FNumeroPaletesFracionado_Specified;
    case 146: return FNumeroPaletesPagos_Specified;
    case 147: return FNumeroPedidoCliente_Specified;
    case 148: return FNumeroPedidoDevolucao_Specified;
    case 149: return FNumeroPedidoEmbarcador_Specified;
    case 150: return FNumeroPedidoICT_Specified;
    case 151: return FNumeroPedidoProvisorio_Specified;
    case 152: return FNumeroPedidoTrocaNota_Specified;
    case 153: return FNumeroPreCarga_Specified;
    case 154: return FNumeroRastreioCorreios_Specified;
    case 155: return FNumeroSemiPaletes_Specified;
    case 156: return FNumeroSemiPaletesPagos_Specified;
    case 157: return FObservacao_Specified;
    case 158: return FObservacaoCTe_Specified;
    case 159: return FObservacaoInterna_Specified;
    case 160: return FObservacaoLocalEntrega_Specified;
    case 161: return FObservacaoProposta_Specified;
    case 162: return FObservacaoTransportador_Specified;
    case 163: return FOnda_Specified;
    case 164: return FOperadorCargaCPF_Specified;
    case 165: return FOperadorCargaEmail_Specified;
    case 166: return FOperadorCargaNome_Specified;
    case 167: return FOrdem_Specified;
    case 168: return FOrdemColeta_Specified;
    case 169: return FOrdemColetaProgramada_Specified;
    case 170: return FOrdemEntrega_Specified;
    case 171: return FOrigem_Specified;
    case 172: return FPagamentoMaritimo_Specified;
    case 173: return FParametroIdentificacaoCliente_Specified;
    case 174: return FPedidoDeDevolucao_Specified;
    case 175: return FPedidoDeSVMTerceiro_Specified;
    case 176: return FPedidoPallet_Specified;
    case 177: return FPedidoTrocaNota_Specified;
    case 178: return FPercentualADValorem_Specified;
    case 179: return FPeriodoEntrega_Specified;
    case 180: return FPermiteQuebraPedidoMultiplosCarregamentos_Specified;
    case 181: return FPesoBruto_Specified;
    case 182: return FPesoLiquido_Specified;
    case 183: return FPesoTotalPaletes_Specified;
    case 184: return FPontoPartida_Specified;
    case 185: return FPortoChegada_Specified;
    case 186: return FPortoDestino_Specified;
    case 187: return FPortoOrigem_Specified;
    case 188: return FPortoSaida_Specified;
    case 189: return FPortoViagemDestino_Specified;
    case 190: return FPortoViagemOrigem_Specified;
    case 191: return FPossuiGenset_Specified;
    case 192: return FPossuiPendenciaRoteirizacao_Specified;
    case 193: return FPrevisaoEntregaTransportador_Specified;
    case 194: return FProcessamentoEspecial_Specified;
    case 195: return FProdutoPredominante_Specified;
    case 196: return FProdutoVolumoso_Specified;
    case 197: return FProdutos_Specified;
    case 198: return FPropostaComercial_Specified;
    // Index 199 is ProtocoloCarga, an int. Index 200, ProtocoloCotacao, is the table's only long
    // value.
    case 199: return FProtocoloCarga_Specified;
    case 200: return FProtocoloCotacao_Specified;
    case 201: return FProtocoloPedido_Specified;
    case 202: return FProvedorOS_Specified;
    case 203: return FQuantidadeConhecimentosTaxaDocumentacao_Specified;
    case 204: return FQuantidadeContainerBooking_Specified;
    case 205: return FQuantidadeTipoContainerReserva_Specified;
    case 206: return FQuantidadeVolumes_Specified;
    case 207: return FRealizarCobrancaTaxaDocumentacao_Specified;
    case 208: return FRecebedor_Specified;
    case 209: return FRefEXPTransferencia_Specified;
    case 210: return FRegiaoDestino_Specified;
    case 211: return FRemetente_Specified;
    case 212: return FReserva_Specified;
    case 213: return FRestricaoEntrega_Specified;
    case 214: return FResumo_Specified;
    case 215: return FRotaEmbarcador_Specified;
    case 216: return FSenhaAgendamentoEntrega_Specified;
    case 217: return FSituacaoCarga_Specified;
    case 218: return FStatusEXP_Specified;
    case 219: return FStatusPedidoEmbarcador_Specified;
    case 220: return FTaraContainer_Specified;
    case 221: return FTemperatura_Specified;
    // Index 214, Resumo, is the worked example at the table.
    case 222: return FTemperaturaObservacao_Specified;
    case 223: return FTerminalPortoDestino_Specified;
    case 224: return FTerminalPortoOrigem_Specified;
    case 225: return FTipoCalculoCargaFracionada_Specified;
    case 226: return FTipoCargaEmbarcador_Specified;
    case 227: return FTipoContainerReserva_Specified;
    case 228: return FTipoDocumentoAverbacao_Specified;
    case 229: return FTipoEmbarque_Specified;
    case 230: return FTipoOperacao_Specified;
    case 231: return FTipoPagamento_Specified;
    case 232: return FTipoPedido_Specified;
    case 233: return FTipoProbe_Specified;
    case 234: return FTipoPropostaFeeder_Specified;
    case 235: return FTipoRateioProdutos_Specified;
    case 236: return FTipoSeguro_Specified;
    case 237: return FTipoServico_Specified;
    case 238: return FTipoServicoCarga_Specified;
    case 239: return FTipoTomador_Specified;
    case 240: return FTomador_Specified;
    case 241: return FTransbordo_Specified;
    case 242: return FTransportadoraEmitente_Specified;
    case 243: return FUsarOutroEnderecoDestino_Specified;
    case 244: return FUsarOutroEnderecoOrigem_Specified;
    case 245: return FUsuarioCriacaoRemessa_Specified;
    case 246: return FUtilizarTipoTomadorInformado_Specified;
    case 247: return FValidarNumeroContainer_Specified;
    case 248: return FValorCusteioSVM_Specified;
    case 249: return FValorCustoFrete_Specified;
    case 250: return FValorDescarga_Specified;
    case 251: return FValorFrete_Specified;
    case 252: return FValorFreteCalculado_Specified;
    case 253: return FValorFreteCobradoCliente_Specified;
    case 254: return FValorFreteFilialEmissora_Specified;
    case 255: return FValorFreteInformativo_Specified;
    case 256: return FValorPedagio_Specified;
    case 257: return FValorTaxaDocumento_Specified;
    case 258: return FValorTaxaFeeder_Specified;
    case 259: return FValorTotalPaletes_Specified;
    case 260: return FValorTotalPedido_Specified;
    case 261: return FVeiculo_Specified;
    case 262: return FVeiculoDaNota_Specified;
    case 263: return FVendedor_Specified;
    case 264: return FViaTransporte_Specified;
    case 265: return FViagem_Specified;
    case 266: return FViagemJaFoiFinalizada_Specified;
    case 267: return FViagemLongoCurso_Specified;
    // Index 268, ZonaTransporte, is the last case, one less than the count of 269.
    case 268: return FZonaTransporte_Specified;
    default: return false;
  }
}

// Frees seven arrays and then 85 single fields, the nested objects and decimals, in table order.
// The three info::ArrayOfstring fields, CNPJsDestinatariosNaoAutorizados, ChavesCTes and Lacres,
// are not among the arrays passed. The plain string, int and boolean fields are not passed either.
CargaIntegracao2::~CargaIntegracao2() {
  ::keldo::FreeOwnedItems(FBlocosCarregamento);
  ::keldo::FreeOwnedItems(FCTes);
  ::keldo::FreeOwnedItems(FDistribuicoes);
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FNotasFiscais);
  ::keldo::FreeOwnedItems(FProdutos);
  ::keldo::FreeOwnedItems(FTransbordo);
  ::keldo::FreeOwned(FAverbacao);
  ::keldo::FreeOwned(FCanalEntrega);
  ::keldo::FreeOwned(FCanalVenda);
  ::keldo::FreeOwned(FCentroCusto);
  ::keldo::FreeOwned(FClienteAdicional);
  ::keldo::FreeOwned(FClienteDonoContainer);
  ::keldo::FreeOwned(FClientePropostaComercial);
  ::keldo::FreeOwned(FContainer);
  ::keldo::FreeOwned(FCubagemTotal);
  ::keldo::FreeOwned(FDadosTransporteMaritimo);
  ::keldo::FreeOwned(FDeposito);
  ::keldo::FreeOwned(FDespachante);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FDestino);
  ::keldo::FreeOwned(FDetalheEntrega);
  ::keldo::FreeOwned(FDistancia);
  ::keldo::FreeOwned(FDoca);
  ::keldo::FreeOwned(FEmbarcador);
  ::keldo::FreeOwned(FEmpresaResponsavel);
  ::keldo::FreeOwned(FEspecie);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FFaixaTemperatura);
  ::keldo::FreeOwned(FFilial);
  ::keldo::FreeOwned(FFilialVenda);
  ::keldo::FreeOwned(FFreteNegociado);
  ::keldo::FreeOwned(FFreteRota);
  ::keldo::FreeOwned(FFronteira);
  ::keldo::FreeOwned(FFuncionarioGerente);
  ::keldo::FreeOwned(FFuncionarioSupervisor);
  ::keldo::FreeOwned(FFuncionarioVendedor);
  ::keldo::FreeOwned(FHorarioEntrega);
  ::keldo::FreeOwned(FInLand);
  ::keldo::FreeOwned(FKMAsfaltoAteDestino);
  ::keldo::FreeOwned(FKMChaoAteDestino);
  ::keldo::FreeOwned(FModeloVeicular);
  ::keldo::FreeOwned(FNavioViagem);
  ::keldo::FreeOwned(FNumeroCombis);
  ::keldo::FreeOwned(FNumeroCombisPagas);
  ::keldo::FreeOwned(FNumeroPaletesFracionado);
  ::keldo::FreeOwned(FNumeroPaletesPagos);
  ::keldo::FreeOwned(FNumeroSemiPaletes);
  ::keldo::FreeOwned(FNumeroSemiPaletesPagos);
  ::keldo::FreeOwned(FOrigem);
  ::keldo::FreeOwned(FPercentualADValorem);
  ::keldo::FreeOwned(FPeriodoEntrega);
  ::keldo::FreeOwned(FPesoBruto);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FPesoTotalPaletes);
  ::keldo::FreeOwned(FPontoPartida);
  ::keldo::FreeOwned(FPortoDestino);
  ::keldo::FreeOwned(FPortoOrigem);
  ::keldo::FreeOwned(FPortoViagemDestino);
  ::keldo::FreeOwned(FPortoViagemOrigem);
  ::keldo::FreeOwned(FProcessamentoEspecial);
  ::keldo::FreeOwned(FProdutoPredominante);
  ::keldo::FreeOwned(FPropostaComercial);
  ::keldo::FreeOwned(FProvedorOS);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FRegiaoDestino);
  ::keldo::FreeOwned(FRemetente);
  ::keldo::FreeOwned(FTerminalPortoDestino);
  ::keldo::FreeOwned(FTerminalPortoOrigem);
  ::keldo::FreeOwned(FTipoCargaEmbarcador);
  ::keldo::FreeOwned(FTipoContainerReserva);
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTomador);
  ::keldo::FreeOwned(FTransportadoraEmitente);
  ::keldo::FreeOwned(FValorCusteioSVM);
  ::keldo::FreeOwned(FValorCustoFrete);
  ::keldo::FreeOwned(FValorDescarga);
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorFreteCobradoCliente);
  ::keldo::FreeOwned(FValorFreteFilialEmissora);
  ::keldo::FreeOwned(FValorFreteInformativo);
  ::keldo::FreeOwned(FValorPedagio);
  ::keldo::FreeOwned(FValorTaxaDocumento);
  ::keldo::FreeOwned(FValorTaxaFeeder);
  ::keldo::FreeOwned(FValorTotalPaletes);
  ::keldo::FreeOwned(FValorTotalPedido);
  ::keldo::FreeOwned(FVeiculo);
  ::keldo::FreeOwned(FVeiculoDaNota);
  ::keldo::FreeOwned(FViaTransporte);
  ::keldo::FreeOwned(FViagem);
  ::keldo::FreeOwned(FViagemLongoCurso);
  ::keldo::FreeOwned(FZonaTransporte);
}

// Index 1 is FecharCargaAutomaticamente and index 5 the Pedidos array.
bool CargaIntegracaoCompleta2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCriacaoCarga_Specified;
    case 1: return FFecharCargaAutomaticamente_Specified;
    case 2: return FFilial_Specified;
    case 3: return FNumeroCarga_Specified;
    case 4: return FNumeroPreCarga_Specified;
    case 5: return FPedidos_Specified;
    default: return false;
  }
}

// Frees the Pedidos array and then the Filial object.
CargaIntegracaoCompleta2::~CargaIntegracaoCompleta2() {
  ::keldo::FreeOwnedItems(FPedidos);
  ::keldo::FreeOwned(FFilial);
}

// Index 2 is the string ProtocoloTipoOperacao, not an int.
bool CargaPreCalculoFrete2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDadosPedidos_Specified;
    case 1: return FProtocoloCarga_Specified;
    case 2: return FProtocoloTipoOperacao_Specified;
    default: return false;
  }
}

// DadosPedidos is the only owned field.
CargaPreCalculoFrete2::~CargaPreCalculoFrete2() {
  ::keldo::FreeOwnedItems(FDadosPedidos);
}

// Index 0 is the decimal weight and index 1 the int order protocol.
bool CargaPreCalculoFreteDadosPedido2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FPesoCargaPedido_Specified;
    case 1: return FProtocoloPedido_Specified;
    default: return false;
  }
}

// Only the decimal PesoCargaPedido is freed.
CargaPreCalculoFreteDadosPedido2::~CargaPreCalculoFreteDadosPedido2() {
  ::keldo::FreeOwned(FPesoCargaPedido);
}

// Indices 0 to 3 report Polilinha, ProtocoloCarga, TempoViagemMinutos and
// TipoUltimoPontoRoteirizacao, in that order.
bool CargaRotaFrete2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FPolilinha_Specified;
    case 1: return FProtocoloCarga_Specified;
    case 2: return FTempoViagemMinutos_Specified;
    case 3: return FTipoUltimoPontoRoteirizacao_Specified;
    default: return false;
  }
}

// Index 3 reports FSituacaoCarga_Specified for the info::SituacaoCarga value.
bool CargaSituacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMensagem_Specified;
    case 1: return FNumeroCarga_Specified;
    case 2: return FProtocoloCarga_Specified;
    case 3: return FSituacaoCarga_Specified;
    default: return false;
  }
}

// Three string flags at indices 0 to 2.
bool CodigosIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracaoFilial_Specified;
    case 1: return FNumeroCarga_Specified;
    case 2: return FNumeroPedidoEmbarcador_Specified;
    default: return false;
  }
}

// Indices 3, 4 and 6 are the three info::Veiculo4 fields, and 5 is the transport company.
bool DadosTransporte2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMotoristas_Specified;
    case 1: return FNumeroCarga_Specified;
    case 2: return FProtocoloCarga_Specified;
    case 3: return FReboque1_Specified;
    case 4: return FReboque2_Specified;
    case 5: return FTransportador_Specified;
    case 6: return FVeiculo_Specified;
    default: return false;
  }
}

// Frees the Motoristas array, then Reboque1, Reboque2, Transportador and Veiculo.
DadosTransporte2::~DadosTransporte2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwned(FReboque1);
  ::keldo::FreeOwned(FReboque2);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FVeiculo);
}

// All 32 indices map to _Specified flags, and index 19 is the only non-string, FretePrepaid.
bool DadosTransporteMaritimo2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoContratoFOB_Specified;
    case 1: return FCodigoIdentificacaoCarga_Specified;
    case 2: return FCodigoNCM_Specified;
    case 3: return FCodigoPortoCarregamentoTransbordo_Specified;
    case 4: return FCodigoPortoDestinoTransbordo_Specified;
    case 5: return FCodigoRota_Specified;
    case 6: return FCodigoViagem_Specified;
    case 7: return FDataBooking_Specified;
    case 8: return FDataDepositoContainer_Specified;
    case 9: return FDataETADestino_Specified;
    case 10: return FDataETADestinoFinal_Specified;
    case 11: return FDataETASegundaOrigem_Specified;
    case 12: return FDataETASegundoDestino_Specified;
    case 13: return FDataETATransbordo_Specified;
    case 14: return FDataETSTransbordo_Specified;
    case 15: return FDataRetiradaContainerDestino_Specified;
    case 16: return FDescricaoIdentificacaoCarga_Specified;
    case 17: return FDescricaoPortoCarregamentoTransbordo_Specified;
    case 18: return FDescricaoPortoDestinoTransbordo_Specified;
    case 19: return FFretePrepaid_Specified;
    case 20: return FHalal_Specified;
    case 21: return FIncoterm_Specified;
    case 22: return FMensagemTransbordo_Specified;
    case 23: return FMetragemCarga_Specified;
    case 24: return FNomeNavioTransbordo_Specified;
    case 25: return FNumeroBL_Specified;
    case 26: return FNumeroViagem_Specified;
    case 27: return FNumeroViagemTransbordo_Specified;
    case 28: return FSegundaDataDeadLineCarga_Specified;
    case 29: return FSegundaDataDeadLineDraf_Specified;
    case 30: return FTipoEnvio_Specified;
    case 31: return FTransbordo_Specified;
    default: return false;
  }
}

// Index 0 is Codigo and index 1 is Descricao, the same as in Especie2, InLand2 and ViaTransporte2.
bool Despachante2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Three string flags, in table order.
bool EmbarqueContainer2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracaoContainer_Specified;
    case 1: return FDataEmbarque_Specified;
    case 2: return FDescricao_Specified;
    default: return false;
  }
}

// Same two cases as Despachante2::IsStored.
bool Especie2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Same two cases again.
bool InLand2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Index 1 is DataDeadLCarga and index 2 is DataDeadLine.
bool NavioViagem2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDataDeadLCarga_Specified;
    case 2: return FDataDeadLine_Specified;
    case 3: return FNome_Specified;
    default: return false;
  }
}

// Index 1, DataEmissao, is the only date-time value; index 9 is the Produtos array.
bool NotaFiscal4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FDataEmissao_Specified;
    case 2: return FDestinatario_Specified;
    case 3: return FEmitente_Specified;
    case 4: return FNumero_Specified;
    case 5: return FPeso_Specified;
    case 6: return FPossuiCTe_Specified;
    case 7: return FPossuiNFS_Specified;
    case 8: return FPossuiNFSManual_Specified;
    case 9: return FProdutos_Specified;
    case 10: return FSerie_Specified;
    case 11: return FTipoOperacaoNotaFiscal_Specified;
    case 12: return FValor_Specified;
    case 13: return FValorFrete_Specified;
    case 14: return FVolumes_Specified;
    default: return false;
  }
}

// Frees the Produtos array, then DataEmissao, the two Pessoa2 objects and the three decimals,
// seven calls in all.
NotaFiscal4::~NotaFiscal4() {
  ::keldo::FreeOwnedItems(FProdutos);
  ::keldo::FreeOwned(FDataEmissao);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FEmitente);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FValorFrete);
}

// Index 19 is ExecaoCap and index 47 is ProdutosPedido, which comes after Produtos at 46 in the
// name order.
bool Pedido7::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJsDestinatariosNaoAutorizados_Specified;
    case 1: return FCargaRefrigeradaPrecisaEnergia_Specified;
    case 2: return FCentroCusto_Specified;
    case 3: return FCodigoBooking_Specified;
    case 4: return FCodigoOrdemServico_Specified;
    case 5: return FContainer_Specified;
    case 6: return FContainerADefinir_Specified;
    case 7: return FContemCargaPerigosa_Specified;
    case 8: return FContemCargaRefrigerada_Specified;
    case 9: return FCubagemTotal_Specified;
    case 10: return FDataFinalCarregamento_Specified;
    case 11: return FDataInicioCarregamento_Specified;
    case 12: return FDataPrevisaoEntrega_Specified;
    case 13: return FDescricaoCarrierNavioViagem_Specified;
    case 14: return FDescricaoTipoPropostaFeeder_Specified;
    case 15: return FDestinatario_Specified;
    case 16: return FDestino_Specified;
    case 17: return FEmbarcador_Specified;
    case 18: return FEmpresaResponsavel_Specified;
    case 19: return FExecaoCap_Specified;
    case 20: return FExpedidor_Specified;
    case 21: return FFormaAverbacaoCTE_Specified;
    case 22: return FNecessitaAverbacao_Specified;
    case 23: return FNotasFiscais_Specified;
    case 24: return FNumeroBL_Specified;
    case 25: return FNumeroBooking_Specified;
    case 26: return FNumeroLacre1_Specified;
    case 27: return FNumeroLacre2_Specified;
    case 28: return FNumeroLacre3_Specified;
    case 29: return FNumeroOrdemServico_Specified;
    case 30: return FNumeroPedido_Specified;
    case 31: return FNumeroPedidoEmbarcador_Specified;
    case 32: return FObservacao_Specified;
    case 33: return FObservacaoLocalEntrega_Specified;
    case 34: return FObservacaoProposta_Specified;
    case 35: return FOrdem_Specified;
    case 36: return FOrigem_Specified;
    case 37: return FPalletAgrupamento_Specified;
    case 38: return FPedidoCancelado_Specified;
    case 39: return FPercentualADValorem_Specified;
    case 40: return FPesoBruto_Specified;
    case 41: return FPortoDestino_Specified;
    case 42: return FPortoOrigem_Specified;
    case 43: return FPossuiCTe_Specified;
    case 44: return FPossuiNFS_Specified;
    case 45: return FPossuiNFSManual_Specified;
    case 46: return FProdutos_Specified;
    case 47: return FProdutosPedido_Specified;
    case 48: return FPropostaComercial_Specified;
    case 49: return FProtocolo_Specified;
    case 50: return FProvedorOS_Specified;
    case 51: return FQuantidadeConhecimentosTaxaDocumentacao_Specified;
    case 52: return FQuantidadeContainerBooking_Specified;
    case 53: return FQuantidadeTipoContainerReserva_Specified;
    case 54: return FQuantidadeVolumes_Specified;
    case 55: return FRealizarCobrancaTaxaDocumentacao_Specified;
    case 56: return FRecebedor_Specified;
    case 57: return FRemetente_Specified;
    case 58: return FTaraContainer_Specified;
    case 59: return FTemperatura_Specified;
    case 60: return FTemperaturaObservacao_Specified;
    case 61: return FTerminalPortoDestino_Specified;
    case 62: return FTerminalPortoOrigem_Specified;
    case 63: return FTipoCargaEmbarcador_Specified;
    case 64: return FTipoContainerReserva_Specified;
    case 65: return FTipoDocumentoAverbacao_Specified;
    case 66: return FTipoOperacao_Specified;
    case 67: return FTipoPagamento_Specified;
    case 68: return FTipoPropostaFeeder_Specified;
    case 69: return FTipoRateio_Specified;
    case 70: return FTipoServicoCarga_Specified;
    case 71: return FTipoTomador_Specified;
    case 72: return FTomador_Specified;
    case 73: return FTransbordo_Specified;
    case 74: return FTransportadoraEmitente_Specified;
    case 75: return FTransportadoraEmitentePedido_Specified;
    case 76: return FUsarOutroEnderecoDestino_Specified;
    case 77: return FUsarOutroEnderecoOrigem_Specified;
    case 78: return FValidarNumeroContainer_Specified;
    case 79: return FValorDescarga_Specified;
    case 80: return FValorFrete_Specified;
    case 81: return FValorFreteCalculado_Specified;
    case 82: return FValorPedagio_Specified;
    case 83: return FValorTaxaDocumento_Specified;
    case 84: return FValorTotalPaletes_Specified;
    case 85: return FViagem_Specified;
    case 86: return FViagemJaFoiFinalizada_Specified;
    case 87: return FViagemLongoCurso_Specified;
    default: return false;
  }
}

// Frees the four arrays, NotasFiscais, Produtos, ProdutosPedido and Transbordo, and then 32 single
// fields. These include both TransportadoraEmitente and TransportadoraEmitentePedido, whose types
// differ.
Pedido7::~Pedido7() {
  ::keldo::FreeOwnedItems(FNotasFiscais);
  ::keldo::FreeOwnedItems(FProdutos);
  ::keldo::FreeOwnedItems(FProdutosPedido);
  ::keldo::FreeOwnedItems(FTransbordo);
  ::keldo::FreeOwned(FCentroCusto);
  ::keldo::FreeOwned(FContainer);
  ::keldo::FreeOwned(FCubagemTotal);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FDestino);
  ::keldo::FreeOwned(FEmbarcador);
  ::keldo::FreeOwned(FEmpresaResponsavel);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FOrigem);
  ::keldo::FreeOwned(FPercentualADValorem);
  ::keldo::FreeOwned(FPesoBruto);
  ::keldo::FreeOwned(FPortoDestino);
  ::keldo::FreeOwned(FPortoOrigem);
  ::keldo::FreeOwned(FPropostaComercial);
  ::keldo::FreeOwned(FProvedorOS);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FRemetente);
  ::keldo::FreeOwned(FTerminalPortoDestino);
  ::keldo::FreeOwned(FTerminalPortoOrigem);
  ::keldo::FreeOwned(FTipoCargaEmbarcador);
  ::keldo::FreeOwned(FTipoContainerReserva);
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTomador);
  ::keldo::FreeOwned(FTransportadoraEmitente);
  ::keldo::FreeOwned(FTransportadoraEmitentePedido);
  ::keldo::FreeOwned(FValorDescarga);
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorPedagio);
  ::keldo::FreeOwned(FValorTaxaDocumento);
  ::keldo::FreeOwned(FValorTotalPaletes);
  ::keldo::FreeOwned(FViagem);
  ::keldo::FreeOwned(FViagemLongoCurso);
}

// Indices 0 to 3 report Codigo, Descricao, Pais and SiglaPais.
bool PortoViagem2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    case 2: return FPais_Specified;
    case 3: return FSiglaPais_Specified;
    default: return false;
  }
}

// Index 2 is PLP, the last entry by name order.
bool PostagemCorreios2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FNumeroEtiqueta_Specified;
    case 1: return FNumeroPedidoEmbarcador_Specified;
    case 2: return FPLP_Specified;
    default: return false;
  }
}

// Index 5 is the decimal Valor; the others are ints and strings.
bool PracaValePedagio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoPraca_Specified;
    case 1: return FConcessionariaCodigo_Specified;
    case 2: return FConcessionariaNome_Specified;
    case 3: return FNomePraca_Specified;
    case 4: return FNomeRodovia_Specified;
    case 5: return FValor_Specified;
    default: return false;
  }
}

// Valor is the only owned field.
PracaValePedagio2::~PracaValePedagio2() {
  ::keldo::FreeOwned(FValor);
}

// Indices 4 and 5 check the lower-case protocol flags.
bool Protocolos4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDestinatario_Specified;
    case 1: return FParametroIdentificacaoCliente_Specified;
    case 2: return FRastreamentoPedido_Specified;
    case 3: return FRemetente_Specified;
    case 4: return FprotocoloIntegracaoCarga_Specified;
    case 5: return FprotocoloIntegracaoPedido_Specified;
    default: return false;
  }
}

// Frees the two Pessoa2 objects. The strings and the two protocol ints need nothing.
Protocolos4::~Protocolos4() {
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FRemetente);
}

// Index 0 is the int CodigoMensagem and index 3 the boolean Status.
bool RetornoBooking2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FMensagem_Specified;
    case 2: return FProtocoloReferencia_Specified;
    case 3: return FStatus_Specified;
    default: return false;
  }
}

// Index 3 is the PracasValePedagio array and index 7 the decimal total.
bool ValePedagio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCompraComEixosSuspensos_Specified;
    case 1: return FNumeroValePedagio_Specified;
    case 2: return FObservacao_Specified;
    case 3: return FPracasValePedagio_Specified;
    case 4: return FProtocoloCarga_Specified;
    case 5: return FQuantidadeEixos_Specified;
    case 6: return FTipoIntegradora_Specified;
    case 7: return FValorTotalValePedagio_Specified;
    default: return false;
  }
}

// Frees the array of toll plazas and then the decimal total.
ValePedagio2::~ValePedagio2() {
  ::keldo::FreeOwnedItems(FPracasValePedagio);
  ::keldo::FreeOwned(FValorTotalValePedagio);
}

// Codigo and Descricao at indices 0 and 1.
bool ViaTransporte2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Index 2 is the Pedidos array and index 3 the Roteirizacao array.
bool Agrupador2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoAgrupador_Specified;
    case 1: return FDataPrevisaoInicioViagem_Specified;
    case 2: return FPedidos_Specified;
    case 3: return FRoteirizacao_Specified;
    case 4: return FTipoViagem_Specified;
    case 5: return FTransportadora_Specified;
    case 6: return FVeiculo_Specified;
    default: return false;
  }
}

// Frees both arrays first, then Transportadora and Veiculo.
Agrupador2::~Agrupador2() {
  ::keldo::FreeOwnedItems(FPedidos);
  ::keldo::FreeOwnedItems(FRoteirizacao);
  ::keldo::FreeOwned(FTransportadora);
  ::keldo::FreeOwned(FVeiculo);
}

// Index 4 is the NotasFiscal array; indices 7 and 9 are the two booleans.
bool PedidoAgrupamento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCarregamento_Specified;
    case 1: return FDataPrevisaoEntrega_Specified;
    case 2: return FExpedidor_Specified;
    case 3: return FIDIntegracao_Specified;
    case 4: return FNotasFiscal_Specified;
    case 5: return FNumeroCarga_Specified;
    case 6: return FNumeroPedido_Specified;
    case 7: return FPedidoDeEncaixe_Specified;
    case 8: return FRecebedor_Specified;
    case 9: return FReentrega_Specified;
    default: return false;
  }
}

// Frees the NotasFiscal array and then the Expedidor and Recebedor objects.
PedidoAgrupamento2::~PedidoAgrupamento2() {
  ::keldo::FreeOwnedItems(FNotasFiscal);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FRecebedor);
}

// Index 2, Destinatario, is the only object; indices 5 and 6 are ints.
bool Roteirizacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataInicioDescarregamento_Specified;
    case 1: return FDataPrevisaoChegada_Specified;
    case 2: return FDestinatario_Specified;
    case 3: return FIdEntrega_Specified;
    case 4: return FJanelaDeRecebimento_Specified;
    case 5: return FSequencia_Specified;
    case 6: return FTempoDescarregamentoMinutos_Specified;
    default: return false;
  }
}

// Destinatario is the only owned field.
Roteirizacao2::~Roteirizacao2() {
  ::keldo::FreeOwned(FDestinatario);
}

// Index 1 is the Pedidos array and index 3 the string Situacao.
bool Carga3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FNumeroCarga_Specified;
    case 1: return FPedidos_Specified;
    case 2: return FProtocolo_Specified;
    case 3: return FSituacao_Specified;
    default: return false;
  }
}

// Pedidos is the only owned field.
Carga3::~Carga3() {
  ::keldo::FreeOwnedItems(FPedidos);
}

// Four string flags, from ChaveCTe at index 0 to Status at index 3.
bool Documento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTe_Specified;
    case 1: return FCodigoMensagem_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FStatus_Specified;
    default: return false;
  }
}

// Indices 0 and 1 are the CTe and NFSe arrays.
bool Pedido6::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCTe_Specified;
    case 1: return FNFSe_Specified;
    case 2: return FNumeroPedidoEmbarcador_Specified;
    case 3: return FProtocolo_Specified;
    default: return false;
  }
}

// Frees CTe and then NFSe. The string and the int need no call.
Pedido6::~Pedido6() {
  ::keldo::FreeOwnedItems(FCTe);
  ::keldo::FreeOwnedItems(FNFSe);
}

}  // namespace keldo::WSCargas
