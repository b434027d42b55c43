// The trip risk-monitoring client: contracts of the monitoring requests and replies, and ISMP.
// Generated from the contract tables, now maintained here.
#include "services/partners/ApisulLog.h"

namespace keldo::ApisulLog {

// Defines the runtime side of the trip-monitoring contracts and of the ISMP interface. Each
// contract pairs a type class ending in 2 with a plain-named alias whose TypeInfo derives from it
// and lists no properties; the class's property table fixes the index order IsStored uses to
// report a property's _Specified flag, and its destructor releases members holding arrays, nested
// contracts, dateTimes or decimals. Factories and FreeObject overloads create and delete each
// type, while kTypeRows, the ISMP method table and the operation and parameter rows are handed out
// as spans that callers walk in table order.
bool SMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  // The subtracted number is how many properties the parent numbers ahead of this class;
  // BaseModeloIntegracao2 lists none, so it is 0 and index i is entry i of
  // kSMPModeloIntegracao2Properties, e.g. 11 gives Motoristas and 19 Veiculos. Classes with
  // inherited properties instead test against the parent's count and delegate below it.
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FCNPJEmbarcador_Specified;
    case 2: return FCNPJTransportadora_Specified;
    case 3: return FDataInicioViagem_Specified;
    case 4: return FDocumentoControle_Specified;
    case 5: return FIdEmitenteEmbarcador_Specified;
    case 6: return FIdEmitenteTransportadora_Specified;
    case 7: return FIdRota_Specified;
    case 8: return FIdSMP_Specified;
    case 9: return FIdTipoOperacao_Specified;
    case 10: return FManifesto_Specified;
    case 11: return FMotoristas_Specified;
    case 12: return FNomeRota_Specified;
    case 13: return FNomeSolicitante_Specified;
    case 14: return FNumeroSMP_Specified;
    case 15: return FObservacao_Specified;
    case 16: return FPontos_Specified;
    case 17: return FRastreadores_Specified;
    case 18: return FStatus_Specified;
    case 19: return FVeiculos_Specified;
    // Any index past the 20 listed properties reports not stored.
    default: return false;
  }
}

// Releases the four array members with FreeOwnedItems and the dateTime DataInicioViagem with
// FreeOwned; the remaining members are strings and integers that need no call.
SMPModeloIntegracao2::~SMPModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FPontos);
  ::keldo::FreeOwnedItems(FRastreadores);
  ::keldo::FreeOwnedItems(FVeiculos);
  ::keldo::FreeOwned(FDataInicioViagem);
}

// Four flags in table order; index 3, Pontos, is the one array in this file typed with
// SMPPontoReprogramacaoModeloIntegracao items, which add StatusPonto to each point.
bool ReprogramaSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNomeRota_Specified;
    case 2: return FNumeroSMP_Specified;
    case 3: return FPontos_Specified;
    default: return false;
  }
}

// Only the Pontos array needs releasing; AnoSMP and NumeroSMP are plain values and NomeRota a
// string.
ReprogramaSMPModeloIntegracao2::~ReprogramaSMPModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FPontos);
}

// Seven flags for one row of a summary list; the parent is the remotable root rather than
// BaseModeloIntegracao2, and the offset of 0 holds because nothing is numbered ahead of these
// seven.
bool SMPResumidaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCNPJTransportadora_Specified;
    case 1: return FDataInicioViagem_Specified;
    case 2: return FDocumentoControle_Specified;
    case 3: return FFrota_Specified;
    case 4: return FNumeroSMP_Specified;
    case 5: return FPlaca_Specified;
    case 6: return FStatus_Specified;
    default: return false;
  }
}

// DataInicioViagem is the only member released; the summary holds no arrays or nested contracts.
SMPResumidaModeloIntegracao2::~SMPResumidaModeloIntegracao2() {
  ::keldo::FreeOwned(FDataInicioViagem);
}

// Index 0 is the int IdTipoCarga and 1 the string TipoCarga. The class is both the item of
// ArrayOfTipoCargaModeloIntegracao and the single nested TipoCarga of RetornoBuscaTipoCarga2, so
// one layout serves both replies.
bool TipoCargaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FIdTipoCarga_Specified;
    case 1: return FTipoCarga_Specified;
    default: return false;
  }
}

// Five string flags, Cidade through UF; every member is a string, so nothing in this class needs
// releasing.
bool SMPPlanoViagemPontoInteresseModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCidade_Specified;
    case 1: return FEndereco_Specified;
    case 2: return FIdentificador_Specified;
    case 3: return FTipo_Specified;
    case 4: return FUF_Specified;
    default: return false;
  }
}

// Nine flags with DataInicioCarregamento at index 3 where the other SMP requests have
// DataInicioViagem. Its Pontos and Veiculos use the full SMPPonto and Veiculo item types, not the
// PreSMP ones that PreSMPModeloIntegracao2 uses.
bool PreSMPCarregamentoModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FCNPJEmbarcador_Specified;
    case 2: return FCNPJTransportadora_Specified;
    case 3: return FDataInicioCarregamento_Specified;
    case 4: return FDocumentoControle_Specified;
    case 5: return FIdTipoOperacao_Specified;
    case 6: return FNumeroSMP_Specified;
    case 7: return FPontos_Specified;
    case 8: return FVeiculos_Specified;
    default: return false;
  }
}

// Releases Pontos, Veiculos and the dateTime DataInicioCarregamento, the three members whose types
// are not plain values or strings.
PreSMPCarregamentoModeloIntegracao2::~PreSMPCarregamentoModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FPontos);
  ::keldo::FreeOwnedItems(FVeiculos);
  ::keldo::FreeOwned(FDataInicioCarregamento);
}

// Seventeen flags; PontosInteresse at index 11 is the only array whose items are
// SMPPlanoViagemPontoInteresseModeloIntegracao2, and PrevisaoChegada and PrevisaoInicio at 12 and
// 13 are dateTimes.
bool SMPPlanoViagemModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FDescricaoRota_Specified;
    case 2: return FDocumentoControle_Specified;
    case 3: return FEmbarcador_Specified;
    case 4: return FLocalizacaoDestino_Specified;
    case 5: return FLocalizacaoOrigem_Specified;
    case 6: return FMotoristas_Specified;
    case 7: return FNumeroSMP_Specified;
    case 8: return FObservacaoSMP_Specified;
    case 9: return FOrientacoesGerais_Specified;
    case 10: return FPontos_Specified;
    case 11: return FPontosInteresse_Specified;
    case 12: return FPrevisaoChegada_Specified;
    case 13: return FPrevisaoInicio_Specified;
    case 14: return FTipoOperacao_Specified;
    case 15: return FTransportador_Specified;
    case 16: return FVeiculos_Specified;
    default: return false;
  }
}

// Releases the four arrays and the two dateTimes; the strings and the AnoSMP and NumeroSMP values
// need nothing.
SMPPlanoViagemModeloIntegracao2::~SMPPlanoViagemModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FPontos);
  ::keldo::FreeOwnedItems(FPontosInteresse);
  ::keldo::FreeOwnedItems(FVeiculos);
  ::keldo::FreeOwned(FPrevisaoChegada);
  ::keldo::FreeOwned(FPrevisaoInicio);
}

// Eleven flags; unlike SMPModeloIntegracao2 there is no AnoSMP, IdSMP or NumeroSMP, and the four
// arrays use the PreSMP item types, e.g. index 8, Pontos, holds PreSMPPontoModeloIntegracao2
// items.
bool PreSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCNPJEmbarcador_Specified;
    case 1: return FCNPJTransportadora_Specified;
    case 2: return FDataInicioViagem_Specified;
    case 3: return FDocumentoControle_Specified;
    case 4: return FIdTipoOperacao_Specified;
    case 5: return FMotoristas_Specified;
    case 6: return FNomeRota_Specified;
    case 7: return FObservacao_Specified;
    case 8: return FPontos_Specified;
    case 9: return FRastreadores_Specified;
    case 10: return FVeiculos_Specified;
    default: return false;
  }
}

// Same release list as the SMPModeloIntegracao2 destructor, though these arrays hold the PreSMP
// item types.
PreSMPModeloIntegracao2::~PreSMPModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FPontos);
  ::keldo::FreeOwnedItems(FRastreadores);
  ::keldo::FreeOwnedItems(FVeiculos);
  ::keldo::FreeOwned(FDataInicioViagem);
}

// Five flags. Against MotoristaModeloIntegracao2 this driver lacks Ativo, DataInclusao,
// IdMotorista and IdPais, so a shared name sits at another index: Nome is 2 here and 6 there.
bool PreSMPMotoristaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FIdTipoDocumento_Specified;
    case 1: return FIdTipoMotorista_Specified;
    case 2: return FNome_Specified;
    case 3: return FNumeroDocumento_Specified;
    case 4: return FSobrenome_Specified;
    default: return false;
  }
}

// Four flags; ValorCarga is index 3 here but 7 in SMPPontoCargaModeloIntegracao2, which lists four
// id fields that this one lacks.
bool PreSMPPontoCargaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCNPJRemetente_Specified;
    case 1: return FProjeto_Specified;
    case 2: return FTipoCarga_Specified;
    case 3: return FValorCarga_Specified;
    default: return false;
  }
}

// ValorCarga, typed with the XS decimal info, is the only member released.
PreSMPPontoCargaModeloIntegracao2::~PreSMPPontoCargaModeloIntegracao2() {
  ::keldo::FreeOwned(FValorCarga);
}

// Eight flags: CNPJRemetente, then four ids with the long IdSMPPonto among them, then Projeto,
// TipoCarga and ValorCarga.
bool SMPPontoCargaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCNPJRemetente_Specified;
    case 1: return FIdEmitente_Specified;
    case 2: return FIdProjeto_Specified;
    case 3: return FIdSMPPonto_Specified;
    case 4: return FIdTipoCarga_Specified;
    case 5: return FProjeto_Specified;
    case 6: return FTipoCarga_Specified;
    case 7: return FValorCarga_Specified;
    default: return false;
  }
}

// As for the PreSMP cargo line, the decimal ValorCarga is the only member released.
SMPPontoCargaModeloIntegracao2::~SMPPontoCargaModeloIntegracao2() {
  ::keldo::FreeOwned(FValorCarga);
}

// Latitude and Longitude are doubles and the class derives from the remotable root, so indexes 0
// and 1 are its own; the same class is the item of ArrayOfCoordenada in both point contracts.
bool Coordenada2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FLatitude_Specified;
    case 1: return FLongitude_Specified;
    default: return false;
  }
}

// Nine flags; among the non-string members only DataInclusao at 1 and IdPais at 3 are marked
// nillable in the property table.
bool MotoristaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAtivo_Specified;
    case 1: return FDataInclusao_Specified;
    case 2: return FIdMotorista_Specified;
    case 3: return FIdPais_Specified;
    case 4: return FIdTipoDocumento_Specified;
    case 5: return FIdTipoMotorista_Specified;
    case 6: return FNome_Specified;
    case 7: return FNumeroDocumento_Specified;
    case 8: return FSobrenome_Specified;
    default: return false;
  }
}

// DataInclusao is the only member released.
MotoristaModeloIntegracao2::~MotoristaModeloIntegracao2() {
  ::keldo::FreeOwned(FDataInclusao);
}

// Six flags; IdRastreador at 3 is what PreSMPRastreadorModeloIntegracao2 lacks, which moves
// IdTipoComunicacao from 4 here to 3 there.
bool RastreadorModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FEmitenteCNPJ_Specified;
    case 1: return FEquipamentoMovel_Specified;
    case 2: return FIdFabricante_Specified;
    case 3: return FIdRastreador_Specified;
    case 4: return FIdTipoComunicacao_Specified;
    case 5: return FNumero_Specified;
    default: return false;
  }
}

// Twenty-six flags following the property table, which is sorted byte-wise so ANTT comes before
// Altura. A property inserted into the table shifts every later case and the count 26 in the
// TypeInfo, so all three must change together.
bool VeiculoModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FANTT_Specified;
    case 1: return FAltura_Specified;
    case 2: return FAnoFabricacao_Specified;
    case 3: return FAnoModelo_Specified;
    case 4: return FAutonomo_Specified;
    case 5: return FCapacidade_Specified;
    case 6: return FChassi_Specified;
    case 7: return FEmblemado_Specified;
    case 8: return FEmitenteCNPJ_Specified;
    case 9: return FFrota_Specified;
    case 10: return FIdCor_Specified;
    case 11: return FIdPerfil_Specified;
    case 12: return FIdTipoClassificacao_Specified;
    case 13: return FIdTipoCombustivel_Specified;
    case 14: return FIdTipoFaturamento_Specified;
    case 15: return FIdVeiculo_Specified;
    case 16: return FLargura_Specified;
    case 17: return FMarca_Specified;
    case 18: return FModelo_Specified;
    case 19: return FObservacao_Specified;
    case 20: return FPlaca_Specified;
    case 21: return FProfundidade_Specified;
    case 22: return FRastreadores_Specified;
    case 23: return FRenavam_Specified;
    case 24: return FTipoVeiculo_Specified;
    case 25: return FVelocidadeMedia_Specified;
    default: return false;
  }
}

// Rastreadores is the only array and the only member released.
VeiculoModeloIntegracao2::~VeiculoModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FRastreadores);
}

// Twenty-three flags: the Veiculo list without IdVeiculo, Rastreadores and VelocidadeMedia, so the
// cases diverge from index 15, where this class has Largura and VeiculoModeloIntegracao2 has
// IdVeiculo.
bool PreSMPVeiculoModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FANTT_Specified;
    case 1: return FAltura_Specified;
    case 2: return FAnoFabricacao_Specified;
    case 3: return FAnoModelo_Specified;
    case 4: return FAutonomo_Specified;
    case 5: return FCapacidade_Specified;
    case 6: return FChassi_Specified;
    case 7: return FEmblemado_Specified;
    case 8: return FEmitenteCNPJ_Specified;
    case 9: return FFrota_Specified;
    case 10: return FIdCor_Specified;
    case 11: return FIdPerfil_Specified;
    case 12: return FIdTipoClassificacao_Specified;
    case 13: return FIdTipoCombustivel_Specified;
    case 14: return FIdTipoFaturamento_Specified;
    case 15: return FLargura_Specified;
    case 16: return FMarca_Specified;
    case 17: return FModelo_Specified;
    case 18: return FObservacao_Specified;
    case 19: return FPlaca_Specified;
    case 20: return FProfundidade_Specified;
    case 21: return FRenavam_Specified;
    case 22: return FTipoVeiculo_Specified;
    default: return false;
  }
}

// Five flags, the Rastreador list without IdRastreador; no member needs releasing.
bool PreSMPRastreadorModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FEmitenteCNPJ_Specified;
    case 1: return FEquipamentoMovel_Specified;
    case 2: return FIdFabricante_Specified;
    case 3: return FIdTipoComunicacao_Specified;
    case 4: return FNumero_Specified;
    default: return false;
  }
}

// Four flags; ListDocumentoSMP at index 2 is an array of this same class, so documents can nest
// within documents.
bool SMPPontoDocumentoSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FDocumento_Specified;
    case 1: return FIdTipoDocumentoSMP_Specified;
    case 2: return FListDocumentoSMP_Specified;
    case 3: return FValor_Specified;
    default: return false;
  }
}

// Releases the nested document list and the decimal Valor.
SMPPontoDocumentoSMPModeloIntegracao2::~SMPPontoDocumentoSMPModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FListDocumentoSMP);
  ::keldo::FreeOwned(FValor);
}

// Twenty-three flags, sorted byte-wise so CNPJ at 3 precedes Cargas at 4 and IdTipoPontoSMP at 13
// precedes Identificador at 14. The count of 23 also fixes where
// SMPPontoReprogramacaoModeloIntegracao2 starts numbering its own property.
bool SMPPontoModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FApelido_Specified;
    case 1: return FApelidoRota_Specified;
    case 2: return FCEP_Specified;
    case 3: return FCNPJ_Specified;
    case 4: return FCargas_Specified;
    case 5: return FCidade_Specified;
    case 6: return FCodigoIBGECidade_Specified;
    case 7: return FCoordenadas_Specified;
    case 8: return FDocumentos_Specified;
    case 9: return FEndereco_Specified;
    case 10: return FEstado_Specified;
    case 11: return FIdPontoGeografico_Specified;
    case 12: return FIdSMPPonto_Specified;
    case 13: return FIdTipoPontoSMP_Specified;
    case 14: return FIdentificador_Specified;
    case 15: return FJanelaFinal_Specified;
    case 16: return FJanelaInicial_Specified;
    case 17: return FNomeRota_Specified;
    case 18: return FPais_Specified;
    case 19: return FPrevisaoChegada_Specified;
    case 20: return FRaio_Specified;
    case 21: return FTelefone_Specified;
    case 22: return FTempoPermanencia_Specified;
    default: return false;
  }
}

// Releases the arrays Cargas, Coordenadas and Documentos and the dateTimes JanelaFinal,
// JanelaInicial and PrevisaoChegada.
SMPPontoModeloIntegracao2::~SMPPontoModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FCargas);
  ::keldo::FreeOwnedItems(FCoordenadas);
  ::keldo::FreeOwnedItems(FDocumentos);
  ::keldo::FreeOwned(FJanelaFinal);
  ::keldo::FreeOwned(FJanelaInicial);
  ::keldo::FreeOwned(FPrevisaoChegada);
}

// Indexes 0 to 22 are the parent's and go to SMPPontoModeloIntegracao2::IsStored; 23 becomes case
// 0, StatusPonto, and 24 or more is false. Testing before subtracting also keeps the unsigned
// subtraction from wrapping for indexes below 23.
bool SMPPontoReprogramacaoModeloIntegracao2::IsStored(std::size_t property_index) const {
  if (property_index < 23) return SMPPontoModeloIntegracao2::IsStored(property_index);
  switch (property_index - 23) {
    case 0: return FStatusPonto_Specified;
    default: return false;
  }
}

// Twenty flags: the SMPPonto list without Documentos, IdPontoGeografico and IdSMPPonto, so
// Endereco moves from 9 to 8 and TempoPermanencia from 22 to 19.
bool PreSMPPontoModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FApelido_Specified;
    case 1: return FApelidoRota_Specified;
    case 2: return FCEP_Specified;
    case 3: return FCNPJ_Specified;
    case 4: return FCargas_Specified;
    case 5: return FCidade_Specified;
    case 6: return FCodigoIBGECidade_Specified;
    case 7: return FCoordenadas_Specified;
    case 8: return FEndereco_Specified;
    case 9: return FEstado_Specified;
    case 10: return FIdTipoPontoSMP_Specified;
    case 11: return FIdentificador_Specified;
    case 12: return FJanelaFinal_Specified;
    case 13: return FJanelaInicial_Specified;
    case 14: return FNomeRota_Specified;
    case 15: return FPais_Specified;
    case 16: return FPrevisaoChegada_Specified;
    case 17: return FRaio_Specified;
    case 18: return FTelefone_Specified;
    case 19: return FTempoPermanencia_Specified;
    default: return false;
  }
}

// Same release list as the SMPPontoModeloIntegracao2 destructor minus Documentos, which this point
// does not have.
PreSMPPontoModeloIntegracao2::~PreSMPPontoModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FCargas);
  ::keldo::FreeOwnedItems(FCoordenadas);
  ::keldo::FreeOwned(FJanelaFinal);
  ::keldo::FreeOwned(FJanelaInicial);
  ::keldo::FreeOwned(FPrevisaoChegada);
}

// A single flag; every index other than 0 reports not stored.
bool BuscaTiposCargaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FTipoCarga_Specified;
    default: return false;
  }
}

// AnoSMP then NumeroSMP, the same pair in the same order as CancelaSMPModeloIntegracao2 and
// FiltroBuscaSMPPlanoViagem2.
bool FinalizaSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Same single TipoCarga flag as BuscaTiposCargaModeloIntegracao2; the two remain distinct types
// with their own TypeInfo and registration rows.
bool BuscaTipoCargaModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FTipoCarga_Specified;
    default: return false;
  }
}

// AnoSMP at 0 and NumeroSMP at 1, as in the finalize request.
bool CancelaSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNumeroSMP_Specified;
    default: return false;
  }
}

// One flag, for an array of FiltroBuscaSMPPlanoViagem2 filters, each naming a plan by AnoSMP and
// NumeroSMP.
bool BuscaSMPPlanoViagemModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FBuscaSMPPlanoViagem_Specified;
    default: return false;
  }
}

// Releases the filter array.
BuscaSMPPlanoViagemModeloIntegracao2::~BuscaSMPPlanoViagemModeloIntegracao2() {
  ::keldo::FreeOwnedItems(FBuscaSMPPlanoViagem);
}

// Two flags with the same layout as FinalizaSMPModeloIntegracao2.
bool FiltroBuscaSMPPlanoViagem2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Three flags: AnoSMP, the long IdSMP and NumeroSMP.
bool BuscaSMPModeloIntegracao2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FAnoSMP_Specified;
    case 1: return FIdSMP_Specified;
    case 2: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Codigo and Mensagem of one message; the class is the item type of all three message arrays in
// the reply bases.
bool RetornoMensagem2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCodigo_Specified;
    case 1: return FMensagem_Specified;
    default: return false;
  }
}

// Root of every ISMP result type: MensagensErro and TransacaoOk take indexes 0 and 1 in each
// derived reply, which is why those replies test against 2 or 4 before reaching their own cases.
bool RetornoModelo2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FMensagensErro_Specified;
    case 1: return FTransacaoOk_Specified;
    default: return false;
  }
}

// Releases MensagensErro; derived replies leave that array to this destructor, which runs after
// theirs.
RetornoModelo2::~RetornoModelo2() {
  ::keldo::FreeOwnedItems(FMensagensErro);
}

// Indexes 0 and 1 go to RetornoModelo2; 2 is MensagensAviso and 3 MensagensSucesso, so replies
// deriving from this class start their own numbering at 4.
bool RetornoMensagemModelo2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FMensagensAviso_Specified;
    case 1: return FMensagensSucesso_Specified;
    default: return false;
  }
}

// Releases only the two arrays declared here; MensagensErro is left to the RetornoModelo2
// destructor, which runs after this one.
RetornoMensagemModelo2::~RetornoMensagemModelo2() {
  ::keldo::FreeOwnedItems(FMensagensAviso);
  ::keldo::FreeOwnedItems(FMensagensSucesso);
}

// Worked numbering: 0 MensagensErro and 1 TransacaoOk through RetornoModelo2, 2 MensagensAviso and
// 3 MensagensSucesso through RetornoMensagemModelo2, then 4 AnoSMP, 5 NumeroSMP, and 6 or more
// false.
bool RetornoInserePreSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 4) return RetornoMensagemModelo2::IsStored(property_index);
  switch (property_index - 4) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Threshold 4 as for the other message replies; IdSMP sits between AnoSMP and NumeroSMP, so
// NumeroSMP is index 6 here but 5 in RetornoInserePreSMP2.
bool RetornoReprogramaSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 4) return RetornoMensagemModelo2::IsStored(property_index);
  switch (property_index - 4) {
    case 0: return FAnoSMP_Specified;
    case 1: return FIdSMP_Specified;
    case 2: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Same layout as RetornoInserePreSMP2: AnoSMP at 4 and NumeroSMP at 5 after the four inherited
// flags.
bool RetornoAtualizaPreSMPCarregamento2::IsStored(std::size_t property_index) const {
  if (property_index < 4) return RetornoMensagemModelo2::IsStored(property_index);
  switch (property_index - 4) {
    case 0: return FAnoSMP_Specified;
    case 1: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Derives from RetornoModelo2 directly, so the threshold is 2: index 2 is SMPFinalizada, and the
// warning and success lists are not part of this reply.
bool RetornoFinalizaSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FSMPFinalizada_Specified;
    default: return false;
  }
}

// Threshold 2; index 2 is the TiposCarga array.
bool RetornoBuscaTiposCarga2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FTiposCarga_Specified;
    default: return false;
  }
}

// Releases TiposCarga; MensagensErro goes with the base destructor.
RetornoBuscaTiposCarga2::~RetornoBuscaTiposCarga2() {
  ::keldo::FreeOwnedItems(FTiposCarga);
}

// Threshold 2; index 2 is ListaSMPPlanoViagem, a list of full plan contracts.
bool RetornoBuscaSMPPlanoViagem2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FListaSMPPlanoViagem_Specified;
    default: return false;
  }
}

// Releases the plan list.
RetornoBuscaSMPPlanoViagem2::~RetornoBuscaSMPPlanoViagem2() {
  ::keldo::FreeOwnedItems(FListaSMPPlanoViagem);
}

// Threshold 2; index 2 is one nested TipoCargaModeloIntegracao2 rather than an array, which is why
// the destructor uses FreeOwned instead of FreeOwnedItems.
bool RetornoBuscaTipoCarga2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FTipoCarga_Specified;
    default: return false;
  }
}

// Releases the single nested cargo type.
RetornoBuscaTipoCarga2::~RetornoBuscaTipoCarga2() {
  ::keldo::FreeOwned(FTipoCarga);
}

// Threshold 2; index 2 is the SMPCancelada boolean.
bool RetornoCancelaSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FSMPCancelada_Specified;
    default: return false;
  }
}

// Threshold 4; the same three flags as RetornoReprogramaSMP2, AnoSMP, IdSMP and NumeroSMP, at 4, 5
// and 6.
bool RetornoInsereSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 4) return RetornoMensagemModelo2::IsStored(property_index);
  switch (property_index - 4) {
    case 0: return FAnoSMP_Specified;
    case 1: return FIdSMP_Specified;
    case 2: return FNumeroSMP_Specified;
    default: return false;
  }
}

// Threshold 2; index 2 is ListaResumidaSMPs, an array of summary rows.
bool RetornoBuscaListaSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FListaResumidaSMPs_Specified;
    default: return false;
  }
}

// Releases the summary list.
RetornoBuscaListaSMP2::~RetornoBuscaListaSMP2() {
  ::keldo::FreeOwnedItems(FListaResumidaSMPs);
}

// Threshold 2; index 2 is SMP, one full SMPModeloIntegracao2 contract.
bool RetornoBuscaSMP2::IsStored(std::size_t property_index) const {
  if (property_index < 2) return RetornoModelo2::IsStored(property_index);
  switch (property_index - 2) {
    case 0: return FSMP_Specified;
    default: return false;
  }
}

// Releases the nested SMP contract with FreeOwned, as the other single non-array members are
// released.
RetornoBuscaSMP2::~RetornoBuscaSMP2() {
  ::keldo::FreeOwned(FSMP);
}

namespace {
::keldo::TRemotable* NewBaseModeloIntegracao2() { return new BaseModeloIntegracao2; }
::keldo::TRemotable* NewBaseModeloIntegracao() { return new BaseModeloIntegracao; }
::keldo::TRemotable* NewSMPModeloIntegracao2() { return new SMPModeloIntegracao2; }
::keldo::TRemotable* NewSMPModeloIntegracao() { return new SMPModeloIntegracao; }
::keldo::TRemotable* NewReprogramaSMPModeloIntegracao2() { return new ReprogramaSMPModeloIntegracao2; }
::keldo::TRemotable* NewReprogramaSMPModeloIntegracao() { return new ReprogramaSMPModeloIntegracao; }
::keldo::TRemotable* NewSMPResumidaModeloIntegracao2() { return new SMPResumidaModeloIntegracao2; }
::keldo::TRemotable* NewSMPResumidaModeloIntegracao() { return new SMPResumidaModeloIntegracao; }
::keldo::TRemotable* NewTipoCargaModeloIntegracao2() { return new TipoCargaModeloIntegracao2; }
::keldo::TRemotable* NewTipoCargaModeloIntegracao() { return new TipoCargaModeloIntegracao; }
::keldo::TRemotable* NewSMPPlanoViagemPontoInteresseModeloIntegracao2() { return new SMPPlanoViagemPontoInteresseModeloIntegracao2; }
::keldo::TRemotable* NewSMPPlanoViagemPontoInteresseModeloIntegracao() { return new SMPPlanoViagemPontoInteresseModeloIntegracao; }
::keldo::TRemotable* NewPreSMPCarregamentoModeloIntegracao2() { return new PreSMPCarregamentoModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPCarregamentoModeloIntegracao() { return new PreSMPCarregamentoModeloIntegracao; }
::keldo::TRemotable* NewSMPPlanoViagemModeloIntegracao2() { return new SMPPlanoViagemModeloIntegracao2; }
::keldo::TRemotable* NewSMPPlanoViagemModeloIntegracao() { return new SMPPlanoViagemModeloIntegracao; }
::keldo::TRemotable* NewPreSMPModeloIntegracao2() { return new PreSMPModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPModeloIntegracao() { return new PreSMPModeloIntegracao; }
::keldo::TRemotable* NewPreSMPMotoristaModeloIntegracao2() { return new PreSMPMotoristaModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPMotoristaModeloIntegracao() { return new PreSMPMotoristaModeloIntegracao; }
::keldo::TRemotable* NewPreSMPPontoCargaModeloIntegracao2() { return new PreSMPPontoCargaModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPPontoCargaModeloIntegracao() { return new PreSMPPontoCargaModeloIntegracao; }
::keldo::TRemotable* NewSMPPontoCargaModeloIntegracao2() { return new SMPPontoCargaModeloIntegracao2; }
::keldo::TRemotable* NewSMPPontoCargaModeloIntegracao() { return new SMPPontoCargaModeloIntegracao; }
::keldo::TRemotable* NewCoordenada2() { return new Coordenada2; }
::keldo::TRemotable* NewCoordenada() { return new Coordenada; }
::keldo::TRemotable* NewMotoristaModeloIntegracao2() { return new MotoristaModeloIntegracao2; }
::keldo::TRemotable* NewMotoristaModeloIntegracao() { return new MotoristaModeloIntegracao; }
::keldo::TRemotable* NewRastreadorModeloIntegracao2() { return new RastreadorModeloIntegracao2; }
::keldo::TRemotable* NewRastreadorModeloIntegracao() { return new RastreadorModeloIntegracao; }
::keldo::TRemotable* NewVeiculoModeloIntegracao2() { return new VeiculoModeloIntegracao2; }
::keldo::TRemotable* NewVeiculoModeloIntegracao() { return new VeiculoModeloIntegracao; }
::keldo::TRemotable* NewPreSMPVeiculoModeloIntegracao2() { return new PreSMPVeiculoModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPVeiculoModeloIntegracao() { return new PreSMPVeiculoModeloIntegracao; }
::keldo::TRemotable* NewPreSMPRastreadorModeloIntegracao2() { return new PreSMPRastreadorModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPRastreadorModeloIntegracao() { return new PreSMPRastreadorModeloIntegracao; }
::keldo::TRemotable* NewSMPPontoDocumentoSMPModeloIntegracao2() { return new SMPPontoDocumentoSMPModeloIntegracao2; }
::keldo::TRemotable* NewSMPPontoDocumentoSMPModeloIntegracao() { return new SMPPontoDocumentoSMPModeloIntegracao; }
::keldo::TRemotable* NewSMPPontoModeloIntegracao2() { return new SMPPontoModeloIntegracao2; }
::keldo::TRemotable* NewSMPPontoModeloIntegracao() { return new SMPPontoModeloIntegracao; }
::keldo::TRemotable* NewSMPPontoReprogramacaoModeloIntegracao2() { return new SMPPontoReprogramacaoModeloIntegracao2; }
::keldo::TRemotable* NewSMPPontoReprogramacaoModeloIntegracao() { return new SMPPontoReprogramacaoModeloIntegracao; }
::keldo::TRemotable* NewPreSMPPontoModeloIntegracao2() { return new PreSMPPontoModeloIntegracao2; }
::keldo::TRemotable* NewPreSMPPontoModeloIntegracao() { return new PreSMPPontoModeloIntegracao; }
::keldo::TRemotable* NewBuscaTiposCargaModeloIntegracao2() { return new BuscaTiposCargaModeloIntegracao2; }
::keldo::TRemotable* NewBuscaTiposCargaModeloIntegracao() { return new BuscaTiposCargaModeloIntegracao; }
::keldo::TRemotable* NewFinalizaSMPModeloIntegracao2() { return new FinalizaSMPModeloIntegracao2; }
::keldo::TRemotable* NewFinalizaSMPModeloIntegracao() { return new FinalizaSMPModeloIntegracao; }
::keldo::TRemotable* NewBuscaTipoCargaModeloIntegracao2() { return new BuscaTipoCargaModeloIntegracao2; }
::keldo::TRemotable* NewBuscaTipoCargaModeloIntegracao() { return new BuscaTipoCargaModeloIntegracao; }
::keldo::TRemotable* NewCancelaSMPModeloIntegracao2() { return new CancelaSMPModeloIntegracao2; }
::keldo::TRemotable* NewCancelaSMPModeloIntegracao() { return new CancelaSMPModeloIntegracao; }
::keldo::TRemotable* NewBuscaSMPPlanoViagemModeloIntegracao2() { return new BuscaSMPPlanoViagemModeloIntegracao2; }
::keldo::TRemotable* NewBuscaSMPPlanoViagemModeloIntegracao() { return new BuscaSMPPlanoViagemModeloIntegracao; }
::keldo::TRemotable* NewFiltroBuscaSMPPlanoViagem2() { return new FiltroBuscaSMPPlanoViagem2; }
::keldo::TRemotable* NewFiltroBuscaSMPPlanoViagem() { return new FiltroBuscaSMPPlanoViagem; }
::keldo::TRemotable* NewBuscaSMPModeloIntegracao2() { return new BuscaSMPModeloIntegracao2; }
::keldo::TRemotable* NewBuscaSMPModeloIntegracao() { return new BuscaSMPModeloIntegracao; }
::keldo::TRemotable* NewRetornoMensagem2() { return new RetornoMensagem2; }
::keldo::TRemotable* NewRetornoMensagem() { return new RetornoMensagem; }
::keldo::TRemotable* NewRetornoModelo2() { return new RetornoModelo2; }
::keldo::TRemotable* NewRetornoModelo() { return new RetornoModelo; }
::keldo::TRemotable* NewRetornoMensagemModelo2() { return new RetornoMensagemModelo2; }
::keldo::TRemotable* NewRetornoMensagemModelo() { return new RetornoMensagemModelo; }
::keldo::TRemotable* NewRetornoInserePreSMP2() { return new RetornoInserePreSMP2; }
::keldo::TRemotable* NewRetornoInserePreSMP() { return new RetornoInserePreSMP; }
::keldo::TRemotable* NewRetornoReprogramaSMP2() { return new RetornoReprogramaSMP2; }
::keldo::TRemotable* NewRetornoReprogramaSMP() { return new RetornoReprogramaSMP; }
::keldo::TRemotable* NewRetornoAtualizaPreSMPCarregamento2() { return new RetornoAtualizaPreSMPCarregamento2; }
::keldo::TRemotable* NewRetornoAtualizaPreSMPCarregamento() { return new RetornoAtualizaPreSMPCarregamento; }
::keldo::TRemotable* NewRetornoFinalizaSMP2() { return new RetornoFinalizaSMP2; }
::keldo::TRemotable* NewRetornoFinalizaSMP() { return new RetornoFinalizaSMP; }
::keldo::TRemotable* NewRetornoInserePontoSMP2() { return new RetornoInserePontoSMP2; }
::keldo::TRemotable* NewRetornoInserePontoSMP() { return new RetornoInserePontoSMP; }
::keldo::TRemotable* NewRetornoBuscaTiposCarga2() { return new RetornoBuscaTiposCarga2; }
::keldo::TRemotable* NewRetornoBuscaTiposCarga() { return new RetornoBuscaTiposCarga; }
::keldo::TRemotable* NewRetornoBuscaSMPPlanoViagem2() { return new RetornoBuscaSMPPlanoViagem2; }
::keldo::TRemotable* NewRetornoBuscaSMPPlanoViagem() { return new RetornoBuscaSMPPlanoViagem; }
::keldo::TRemotable* NewRetornoBuscaTipoCarga2() { return new RetornoBuscaTipoCarga2; }
::keldo::TRemotable* NewRetornoBuscaTipoCarga() { return new RetornoBuscaTipoCarga; }
::keldo::TRemotable* NewRetornoCancelaSMP2() { return new RetornoCancelaSMP2; }
::keldo::TRemotable* NewRetornoCancelaSMP() { return new RetornoCancelaSMP; }
::keldo::TRemotable* NewRetornoInsereSMP2() { return new RetornoInsereSMP2; }
::keldo::TRemotable* NewRetornoInsereSMP() { return new RetornoInsereSMP; }
::keldo::TRemotable* NewRetornoBuscaListaSMP2() { return new RetornoBuscaListaSMP2; }
::keldo::TRemotable* NewRetornoBuscaListaSMP() { return new RetornoBuscaListaSMP; }
::keldo::TRemotable* NewRetornoBuscaSMP2() { return new RetornoBuscaSMP2; }
::keldo::TRemotable* NewRetornoBuscaSMP() { return new RetornoBuscaSMP; }
// Entry i is property index i for IsStored, and the count 20 in the TypeInfo must equal this
// length. Across these tables every string, array and nested contract is eoOptional | eoNillable;
// here the value members carry eoOptional alone except the int IdRota, which is also nillable.
const ::keldo::PropertyInfo kSMPModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"CNPJEmbarcador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CNPJTransportadora", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"DataInicioViagem", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"DocumentoControle", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdEmitenteEmbarcador", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdEmitenteTransportadora", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdRota", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdSMP", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"IdTipoOperacao", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"Manifesto", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Motoristas", &info::ArrayOfMotoristaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NomeRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NomeSolicitante", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Pontos", &info::ArrayOfSMPPontoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Rastreadores", &info::ArrayOfRastreadorModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Status", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Veiculos", &info::ArrayOfVeiculoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Pontos names the reprogramming array type, whose items add StatusPonto to the point fields.
const ::keldo::PropertyInfo kReprogramaSMPModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NomeRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Pontos", &info::ArrayOfSMPPontoReprogramacaoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Seven entries; only DataInicioViagem and NumeroSMP are value-typed, and both are optional but
// not nillable.
const ::keldo::PropertyInfo kSMPResumidaModeloIntegracao2Properties[] = {
    {"CNPJTransportadora", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"DataInicioViagem", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"DocumentoControle", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Frota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Status", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Two entries matching IsStored cases 0 and 1.
const ::keldo::PropertyInfo kTipoCargaModeloIntegracao2Properties[] = {
    {"IdTipoCarga", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"TipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Five string entries, all optional and nillable.
const ::keldo::PropertyInfo kSMPPlanoViagemPontoInteresseModeloIntegracao2Properties[] = {
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Tipo", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"UF", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Nine entries; the dateTime DataInicioCarregamento is optional but not nillable, like
// DataInicioViagem in the other SMP requests.
const ::keldo::PropertyInfo kPreSMPCarregamentoModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"CNPJEmbarcador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CNPJTransportadora", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"DataInicioCarregamento", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"DocumentoControle", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoOperacao", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Pontos", &info::ArrayOfSMPPontoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Veiculos", &info::ArrayOfVeiculoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Seventeen entries; PrevisaoChegada here is optional only, while the field of the same name in
// the point tables is also nillable.
const ::keldo::PropertyInfo kSMPPlanoViagemModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"DescricaoRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"DocumentoControle", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Embarcador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"LocalizacaoDestino", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"LocalizacaoOrigem", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Motoristas", &info::ArrayOfMotoristaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"ObservacaoSMP", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"OrientacoesGerais", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Pontos", &info::ArrayOfSMPPontoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"PontosInteresse", &info::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"PrevisaoChegada", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"PrevisaoInicio", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"TipoOperacao", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Transportador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Veiculos", &info::ArrayOfVeiculoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Eleven entries whose four arrays all point at PreSMP array infos.
const ::keldo::PropertyInfo kPreSMPModeloIntegracao2Properties[] = {
    {"CNPJEmbarcador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CNPJTransportadora", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"DataInicioViagem", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional},
    {"DocumentoControle", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoOperacao", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"Motoristas", &info::ArrayOfPreSMPMotoristaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NomeRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Pontos", &info::ArrayOfPreSMPPontoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Rastreadores", &info::ArrayOfPreSMPRastreadorModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Veiculos", &info::ArrayOfPreSMPVeiculoModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Five entries; IdTipoDocumento and IdTipoMotorista are shorts, optional but not nillable.
const ::keldo::PropertyInfo kPreSMPMotoristaModeloIntegracao2Properties[] = {
    {"IdTipoDocumento", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdTipoMotorista", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroDocumento", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Sobrenome", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Four entries; the decimal ValorCarga is optional but not nillable.
const ::keldo::PropertyInfo kPreSMPPontoCargaModeloIntegracao2Properties[] = {
    {"CNPJRemetente", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Projeto", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"ValorCarga", &::keldo::kXSDecimalTypeInfo, ::keldo::eoOptional},
};
// Eight entries; the four ids IdEmitente, IdProjeto, IdSMPPonto and IdTipoCarga are value types
// without eoNillable.
const ::keldo::PropertyInfo kSMPPontoCargaModeloIntegracao2Properties[] = {
    {"CNPJRemetente", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdEmitente", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdProjeto", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdSMPPonto", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"IdTipoCarga", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Projeto", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"ValorCarga", &::keldo::kXSDecimalTypeInfo, ::keldo::eoOptional},
};
// Both coordinates are doubles, optional but not nillable.
const ::keldo::PropertyInfo kCoordenada2Properties[] = {
    {"Latitude", &::keldo::builtin::kDouble, ::keldo::eoOptional},
    {"Longitude", &::keldo::builtin::kDouble, ::keldo::eoOptional},
};
// Nine entries; DataInclusao and IdPais add eoNillable to value types, while the other value
// members are optional only.
const ::keldo::PropertyInfo kMotoristaModeloIntegracao2Properties[] = {
    {"Ativo", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
    {"DataInclusao", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdMotorista", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdPais", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoDocumento", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdTipoMotorista", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NumeroDocumento", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Sobrenome", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Six entries; EquipamentoMovel is a boolean and IdTipoComunicacao uses the byte builtin, neither
// nillable.
const ::keldo::PropertyInfo kRastreadorModeloIntegracao2Properties[] = {
    {"EmitenteCNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"EquipamentoMovel", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
    {"IdFabricante", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdRastreador", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdTipoComunicacao", &::keldo::builtin::kByte, ::keldo::eoOptional},
    {"Numero", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Twenty-six entries; Autonomo, Emblemado, IdTipoClassificacao and IdVeiculo are the value members
// without eoNillable, while the other sizes, years and ids are nillable.
const ::keldo::PropertyInfo kVeiculoModeloIntegracao2Properties[] = {
    {"ANTT", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Altura", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"AnoFabricacao", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"AnoModelo", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Autonomo", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
    {"Capacidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Chassi", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Emblemado", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
    {"EmitenteCNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Frota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdCor", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdPerfil", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoClassificacao", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdTipoCombustivel", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoFaturamento", &::keldo::builtin::kByte, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdVeiculo", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Largura", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Marca", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Modelo", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Profundidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Rastreadores", &info::ArrayOfRastreadorModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Renavam", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TipoVeiculo", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"VelocidadeMedia", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Twenty-three entries, every one of them optional and nillable, booleans included; in
// VeiculoModeloIntegracao2 Autonomo, Emblemado and IdTipoClassificacao are not nillable.
const ::keldo::PropertyInfo kPreSMPVeiculoModeloIntegracao2Properties[] = {
    {"ANTT", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Altura", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"AnoFabricacao", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"AnoModelo", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Autonomo", &::keldo::builtin::kBoolean, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Capacidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Chassi", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Emblemado", &::keldo::builtin::kBoolean, ::keldo::eoOptional | ::keldo::eoNillable},
    {"EmitenteCNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Frota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdCor", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdPerfil", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoClassificacao", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoCombustivel", &::keldo::builtin::kShort, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoFaturamento", &::keldo::builtin::kByte, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Largura", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Marca", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Modelo", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Profundidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Renavam", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TipoVeiculo", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Five entries, the Rastreador table without IdRastreador and with the same options.
const ::keldo::PropertyInfo kPreSMPRastreadorModeloIntegracao2Properties[] = {
    {"EmitenteCNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"EquipamentoMovel", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
    {"IdFabricante", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"IdTipoComunicacao", &::keldo::builtin::kByte, ::keldo::eoOptional},
    {"Numero", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Four entries; ListDocumentoSMP refers back to the array of this same contract.
const ::keldo::PropertyInfo kSMPPontoDocumentoSMPModeloIntegracao2Properties[] = {
    {"Documento", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoDocumentoSMP", &::keldo::builtin::kByte, ::keldo::eoOptional},
    {"ListDocumentoSMP", &info::ArrayOfSMPPontoDocumentoSMPModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Valor", &::keldo::kXSDecimalTypeInfo, ::keldo::eoOptional},
};
// Twenty-three entries; JanelaFinal, JanelaInicial and PrevisaoChegada are dateTimes marked
// nillable, while IdSMPPonto and IdTipoPontoSMP are the value members left optional only.
const ::keldo::PropertyInfo kSMPPontoModeloIntegracao2Properties[] = {
    {"Apelido", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"ApelidoRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CEP", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Cargas", &info::ArrayOfSMPPontoCargaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CodigoIBGECidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Coordenadas", &info::ArrayOfCoordenada, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Documentos", &info::ArrayOfSMPPontoDocumentoSMPModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Estado", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdPontoGeografico", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdSMPPonto", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"IdTipoPontoSMP", &::keldo::builtin::kByte, ::keldo::eoOptional},
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"JanelaFinal", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"JanelaInicial", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NomeRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Pais", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"PrevisaoChegada", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Raio", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Telefone", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TempoPermanencia", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Only StatusPonto is listed; the 23 parent entries come through the parent TypeInfo, and the
// count passed for this class is 1.
const ::keldo::PropertyInfo kSMPPontoReprogramacaoModeloIntegracao2Properties[] = {
    {"StatusPonto", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// Twenty entries; Cargas points at the PreSMP cargo array while Coordenadas shares
// ArrayOfCoordenada with the full point.
const ::keldo::PropertyInfo kPreSMPPontoModeloIntegracao2Properties[] = {
    {"Apelido", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"ApelidoRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CEP", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CNPJ", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Cargas", &info::ArrayOfPreSMPPontoCargaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"CodigoIBGECidade", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Coordenadas", &info::ArrayOfCoordenada, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Estado", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"IdTipoPontoSMP", &::keldo::builtin::kByte, ::keldo::eoOptional},
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"JanelaFinal", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"JanelaInicial", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"NomeRota", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Pais", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"PrevisaoChegada", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Raio", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
    {"Telefone", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TempoPermanencia", &::keldo::builtin::kInt, ::keldo::eoOptional | ::keldo::eoNillable},
};
// A single string entry, identical to the table of BuscaTipoCargaModeloIntegracao2 but kept
// separate.
const ::keldo::PropertyInfo kBuscaTiposCargaModeloIntegracao2Properties[] = {
    {"TipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// AnoSMP as a short and NumeroSMP as an int, both optional only.
const ::keldo::PropertyInfo kFinalizaSMPModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
const ::keldo::PropertyInfo kBuscaTipoCargaModeloIntegracao2Properties[] = {
    {"TipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Same two entries as the finalize and filter tables.
const ::keldo::PropertyInfo kCancelaSMPModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// One array of filters, optional and nillable.
const ::keldo::PropertyInfo kBuscaSMPPlanoViagemModeloIntegracao2Properties[] = {
    {"BuscaSMPPlanoViagem", &info::ArrayOfFiltroBuscaSMPPlanoViagem, ::keldo::eoOptional | ::keldo::eoNillable},
};
const ::keldo::PropertyInfo kFiltroBuscaSMPPlanoViagem2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// IdSMP is a long, as in every other table that carries it.
const ::keldo::PropertyInfo kBuscaSMPModeloIntegracao2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdSMP", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// Codigo is an int, optional only; Mensagem a nillable string.
const ::keldo::PropertyInfo kRetornoMensagem2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, ::keldo::eoOptional},
    {"Mensagem", &::keldo::builtin::kString, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Inherited as indexes 0 and 1 by every reply table below, which list only their own additions.
const ::keldo::PropertyInfo kRetornoModelo2Properties[] = {
    {"MensagensErro", &info::ArrayOfRetornoMensagem, ::keldo::eoOptional | ::keldo::eoNillable},
    {"TransacaoOk", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
};
// Two more message arrays, numbered 2 and 3 by derived replies.
const ::keldo::PropertyInfo kRetornoMensagemModelo2Properties[] = {
    {"MensagensAviso", &info::ArrayOfRetornoMensagem, ::keldo::eoOptional | ::keldo::eoNillable},
    {"MensagensSucesso", &info::ArrayOfRetornoMensagem, ::keldo::eoOptional | ::keldo::eoNillable},
};
// Reached from index 4 in IsStored, after the four inherited entries.
const ::keldo::PropertyInfo kRetornoInserePreSMP2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// Reached from index 4, with IdSMP between the year and the number.
const ::keldo::PropertyInfo kRetornoReprogramaSMP2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdSMP", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// Same two entries as RetornoInserePreSMP2, also reached from index 4.
const ::keldo::PropertyInfo kRetornoAtualizaPreSMPCarregamento2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// SMPFinalizada is a boolean, optional only, reached at index 2.
const ::keldo::PropertyInfo kRetornoFinalizaSMP2Properties[] = {
    {"SMPFinalizada", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
};
const ::keldo::PropertyInfo kRetornoBuscaTiposCarga2Properties[] = {
    {"TiposCarga", &info::ArrayOfTipoCargaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// A list of full plan contracts, reached at index 2.
const ::keldo::PropertyInfo kRetornoBuscaSMPPlanoViagem2Properties[] = {
    {"ListaSMPPlanoViagem", &info::ArrayOfSMPPlanoViagemModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// A nested contract rather than an array, pointing at the type class TipoCargaModeloIntegracao2.
const ::keldo::PropertyInfo kRetornoBuscaTipoCarga2Properties[] = {
    {"TipoCarga", &info::TipoCargaModeloIntegracao2, ::keldo::eoOptional | ::keldo::eoNillable},
};
const ::keldo::PropertyInfo kRetornoCancelaSMP2Properties[] = {
    {"SMPCancelada", &::keldo::builtin::kBoolean, ::keldo::eoOptional},
};
// Reached from index 4; same three entries as the reprogramming reply.
const ::keldo::PropertyInfo kRetornoInsereSMP2Properties[] = {
    {"AnoSMP", &::keldo::builtin::kShort, ::keldo::eoOptional},
    {"IdSMP", &::keldo::builtin::kLong, ::keldo::eoOptional},
    {"NumeroSMP", &::keldo::builtin::kInt, ::keldo::eoOptional},
};
// A list of summary rows, reached at index 2.
const ::keldo::PropertyInfo kRetornoBuscaListaSMP2Properties[] = {
    {"ListaResumidaSMPs", &info::ArrayOfSMPResumidaModeloIntegracao, ::keldo::eoOptional | ::keldo::eoNillable},
};
// SMP refers to the full request contract SMPModeloIntegracao2, so a lookup reply carries the same
// layout that InsereSMP sends.
const ::keldo::PropertyInfo kRetornoBuscaSMP2Properties[] = {
    {"SMP", &info::SMPModeloIntegracao2, ::keldo::eoOptional | ::keldo::eoNillable},
};
}  // namespace

namespace info {
// Root of the request and entity contracts, with no property table; since it numbers nothing,
// every class below it numbers its own properties from 0.
const ::keldo::TypeInfo BaseModeloIntegracao2{"BaseModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewBaseModeloIntegracao2, nullptr, 0};
// Alias pattern used for every contract here: plain name, the type class as parent, its own
// factory and no property table, so it carries nothing beyond what its parent lists.
const ::keldo::TypeInfo BaseModeloIntegracao{"BaseModeloIntegracao", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewBaseModeloIntegracao};
// Type class fields in order: name, kind, parent, factory, property table and its length; the
// length must equal the table size and the number of IsStored cases.
const ::keldo::TypeInfo SMPModeloIntegracao2{"SMPModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewSMPModeloIntegracao2, kSMPModeloIntegracao2Properties, 20};
const ::keldo::TypeInfo SMPModeloIntegracao{"SMPModeloIntegracao", ::keldo::TypeKind::Class, &SMPModeloIntegracao2, &NewSMPModeloIntegracao};
// Derives from BaseModeloIntegracao2 with four properties, matching the four IsStored cases.
const ::keldo::TypeInfo ReprogramaSMPModeloIntegracao2{"ReprogramaSMPModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewReprogramaSMPModeloIntegracao2, kReprogramaSMPModeloIntegracao2Properties, 4};
const ::keldo::TypeInfo ReprogramaSMPModeloIntegracao{"ReprogramaSMPModeloIntegracao", ::keldo::TypeKind::Class, &ReprogramaSMPModeloIntegracao2, &NewReprogramaSMPModeloIntegracao};
// Parent is the remotable root rather than BaseModeloIntegracao2; the plan, point-of-interest,
// coordinate, cargo-type, finalize, cancel, search, filter and message types do the same.
const ::keldo::TypeInfo SMPResumidaModeloIntegracao2{"SMPResumidaModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewSMPResumidaModeloIntegracao2, kSMPResumidaModeloIntegracao2Properties, 7};
const ::keldo::TypeInfo SMPResumidaModeloIntegracao{"SMPResumidaModeloIntegracao", ::keldo::TypeKind::Class, &SMPResumidaModeloIntegracao2, &NewSMPResumidaModeloIntegracao};
const ::keldo::TypeInfo TipoCargaModeloIntegracao2{"TipoCargaModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewTipoCargaModeloIntegracao2, kTipoCargaModeloIntegracao2Properties, 2};
const ::keldo::TypeInfo TipoCargaModeloIntegracao{"TipoCargaModeloIntegracao", ::keldo::TypeKind::Class, &TipoCargaModeloIntegracao2, &NewTipoCargaModeloIntegracao};
const ::keldo::TypeInfo SMPPlanoViagemPontoInteresseModeloIntegracao2{"SMPPlanoViagemPontoInteresseModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewSMPPlanoViagemPontoInteresseModeloIntegracao2, kSMPPlanoViagemPontoInteresseModeloIntegracao2Properties, 5};
const ::keldo::TypeInfo SMPPlanoViagemPontoInteresseModeloIntegracao{"SMPPlanoViagemPontoInteresseModeloIntegracao", ::keldo::TypeKind::Class, &SMPPlanoViagemPontoInteresseModeloIntegracao2, &NewSMPPlanoViagemPontoInteresseModeloIntegracao};
const ::keldo::TypeInfo PreSMPCarregamentoModeloIntegracao2{"PreSMPCarregamentoModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPCarregamentoModeloIntegracao2, kPreSMPCarregamentoModeloIntegracao2Properties, 9};
const ::keldo::TypeInfo PreSMPCarregamentoModeloIntegracao{"PreSMPCarregamentoModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPCarregamentoModeloIntegracao2, &NewPreSMPCarregamentoModeloIntegracao};
// Seventeen properties directly under the remotable root.
const ::keldo::TypeInfo SMPPlanoViagemModeloIntegracao2{"SMPPlanoViagemModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewSMPPlanoViagemModeloIntegracao2, kSMPPlanoViagemModeloIntegracao2Properties, 17};
const ::keldo::TypeInfo SMPPlanoViagemModeloIntegracao{"SMPPlanoViagemModeloIntegracao", ::keldo::TypeKind::Class, &SMPPlanoViagemModeloIntegracao2, &NewSMPPlanoViagemModeloIntegracao};
const ::keldo::TypeInfo PreSMPModeloIntegracao2{"PreSMPModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPModeloIntegracao2, kPreSMPModeloIntegracao2Properties, 11};
const ::keldo::TypeInfo PreSMPModeloIntegracao{"PreSMPModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPModeloIntegracao2, &NewPreSMPModeloIntegracao};
const ::keldo::TypeInfo PreSMPMotoristaModeloIntegracao2{"PreSMPMotoristaModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPMotoristaModeloIntegracao2, kPreSMPMotoristaModeloIntegracao2Properties, 5};
const ::keldo::TypeInfo PreSMPMotoristaModeloIntegracao{"PreSMPMotoristaModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPMotoristaModeloIntegracao2, &NewPreSMPMotoristaModeloIntegracao};
const ::keldo::TypeInfo PreSMPPontoCargaModeloIntegracao2{"PreSMPPontoCargaModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPPontoCargaModeloIntegracao2, kPreSMPPontoCargaModeloIntegracao2Properties, 4};
const ::keldo::TypeInfo PreSMPPontoCargaModeloIntegracao{"PreSMPPontoCargaModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPPontoCargaModeloIntegracao2, &NewPreSMPPontoCargaModeloIntegracao};
const ::keldo::TypeInfo SMPPontoCargaModeloIntegracao2{"SMPPontoCargaModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewSMPPontoCargaModeloIntegracao2, kSMPPontoCargaModeloIntegracao2Properties, 8};
const ::keldo::TypeInfo SMPPontoCargaModeloIntegracao{"SMPPontoCargaModeloIntegracao", ::keldo::TypeKind::Class, &SMPPontoCargaModeloIntegracao2, &NewSMPPontoCargaModeloIntegracao};
const ::keldo::TypeInfo Coordenada2{"Coordenada2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewCoordenada2, kCoordenada2Properties, 2};
const ::keldo::TypeInfo Coordenada{"Coordenada", ::keldo::TypeKind::Class, &Coordenada2, &NewCoordenada};
const ::keldo::TypeInfo MotoristaModeloIntegracao2{"MotoristaModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewMotoristaModeloIntegracao2, kMotoristaModeloIntegracao2Properties, 9};
const ::keldo::TypeInfo MotoristaModeloIntegracao{"MotoristaModeloIntegracao", ::keldo::TypeKind::Class, &MotoristaModeloIntegracao2, &NewMotoristaModeloIntegracao};
const ::keldo::TypeInfo RastreadorModeloIntegracao2{"RastreadorModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewRastreadorModeloIntegracao2, kRastreadorModeloIntegracao2Properties, 6};
const ::keldo::TypeInfo RastreadorModeloIntegracao{"RastreadorModeloIntegracao", ::keldo::TypeKind::Class, &RastreadorModeloIntegracao2, &NewRastreadorModeloIntegracao};
// The count 26 must move with the property table and the IsStored cases.
const ::keldo::TypeInfo VeiculoModeloIntegracao2{"VeiculoModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewVeiculoModeloIntegracao2, kVeiculoModeloIntegracao2Properties, 26};
const ::keldo::TypeInfo VeiculoModeloIntegracao{"VeiculoModeloIntegracao", ::keldo::TypeKind::Class, &VeiculoModeloIntegracao2, &NewVeiculoModeloIntegracao};
const ::keldo::TypeInfo PreSMPVeiculoModeloIntegracao2{"PreSMPVeiculoModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPVeiculoModeloIntegracao2, kPreSMPVeiculoModeloIntegracao2Properties, 23};
const ::keldo::TypeInfo PreSMPVeiculoModeloIntegracao{"PreSMPVeiculoModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPVeiculoModeloIntegracao2, &NewPreSMPVeiculoModeloIntegracao};
const ::keldo::TypeInfo PreSMPRastreadorModeloIntegracao2{"PreSMPRastreadorModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPRastreadorModeloIntegracao2, kPreSMPRastreadorModeloIntegracao2Properties, 5};
const ::keldo::TypeInfo PreSMPRastreadorModeloIntegracao{"PreSMPRastreadorModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPRastreadorModeloIntegracao2, &NewPreSMPRastreadorModeloIntegracao};
const ::keldo::TypeInfo SMPPontoDocumentoSMPModeloIntegracao2{"SMPPontoDocumentoSMPModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewSMPPontoDocumentoSMPModeloIntegracao2, kSMPPontoDocumentoSMPModeloIntegracao2Properties, 4};
const ::keldo::TypeInfo SMPPontoDocumentoSMPModeloIntegracao{"SMPPontoDocumentoSMPModeloIntegracao", ::keldo::TypeKind::Class, &SMPPontoDocumentoSMPModeloIntegracao2, &NewSMPPontoDocumentoSMPModeloIntegracao};
// Its 23 properties are the threshold used by SMPPontoReprogramacaoModeloIntegracao2::IsStored.
const ::keldo::TypeInfo SMPPontoModeloIntegracao2{"SMPPontoModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewSMPPontoModeloIntegracao2, kSMPPontoModeloIntegracao2Properties, 23};
const ::keldo::TypeInfo SMPPontoModeloIntegracao{"SMPPontoModeloIntegracao", ::keldo::TypeKind::Class, &SMPPontoModeloIntegracao2, &NewSMPPontoModeloIntegracao};
// Parent is SMPPontoModeloIntegracao2 itself, not BaseModeloIntegracao2, so the one listed
// property follows the 23 inherited ones.
const ::keldo::TypeInfo SMPPontoReprogramacaoModeloIntegracao2{"SMPPontoReprogramacaoModeloIntegracao2", ::keldo::TypeKind::Class, &SMPPontoModeloIntegracao2, &NewSMPPontoReprogramacaoModeloIntegracao2, kSMPPontoReprogramacaoModeloIntegracao2Properties, 1};
const ::keldo::TypeInfo SMPPontoReprogramacaoModeloIntegracao{"SMPPontoReprogramacaoModeloIntegracao", ::keldo::TypeKind::Class, &SMPPontoReprogramacaoModeloIntegracao2, &NewSMPPontoReprogramacaoModeloIntegracao};
const ::keldo::TypeInfo PreSMPPontoModeloIntegracao2{"PreSMPPontoModeloIntegracao2", ::keldo::TypeKind::Class, &BaseModeloIntegracao2, &NewPreSMPPontoModeloIntegracao2, kPreSMPPontoModeloIntegracao2Properties, 20};
const ::keldo::TypeInfo PreSMPPontoModeloIntegracao{"PreSMPPontoModeloIntegracao", ::keldo::TypeKind::Class, &PreSMPPontoModeloIntegracao2, &NewPreSMPPontoModeloIntegracao};
const ::keldo::TypeInfo BuscaTiposCargaModeloIntegracao2{"BuscaTiposCargaModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewBuscaTiposCargaModeloIntegracao2, kBuscaTiposCargaModeloIntegracao2Properties, 1};
const ::keldo::TypeInfo BuscaTiposCargaModeloIntegracao{"BuscaTiposCargaModeloIntegracao", ::keldo::TypeKind::Class, &BuscaTiposCargaModeloIntegracao2, &NewBuscaTiposCargaModeloIntegracao};
const ::keldo::TypeInfo FinalizaSMPModeloIntegracao2{"FinalizaSMPModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewFinalizaSMPModeloIntegracao2, kFinalizaSMPModeloIntegracao2Properties, 2};
const ::keldo::TypeInfo FinalizaSMPModeloIntegracao{"FinalizaSMPModeloIntegracao", ::keldo::TypeKind::Class, &FinalizaSMPModeloIntegracao2, &NewFinalizaSMPModeloIntegracao};
const ::keldo::TypeInfo BuscaTipoCargaModeloIntegracao2{"BuscaTipoCargaModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewBuscaTipoCargaModeloIntegracao2, kBuscaTipoCargaModeloIntegracao2Properties, 1};
const ::keldo::TypeInfo BuscaTipoCargaModeloIntegracao{"BuscaTipoCargaModeloIntegracao", ::keldo::TypeKind::Class, &BuscaTipoCargaModeloIntegracao2, &NewBuscaTipoCargaModeloIntegracao};
const ::keldo::TypeInfo CancelaSMPModeloIntegracao2{"CancelaSMPModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewCancelaSMPModeloIntegracao2, kCancelaSMPModeloIntegracao2Properties, 2};
const ::keldo::TypeInfo CancelaSMPModeloIntegracao{"CancelaSMPModeloIntegracao", ::keldo::TypeKind::Class, &CancelaSMPModeloIntegracao2, &NewCancelaSMPModeloIntegracao};
const ::keldo::TypeInfo BuscaSMPPlanoViagemModeloIntegracao2{"BuscaSMPPlanoViagemModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewBuscaSMPPlanoViagemModeloIntegracao2, kBuscaSMPPlanoViagemModeloIntegracao2Properties, 1};
const ::keldo::TypeInfo BuscaSMPPlanoViagemModeloIntegracao{"BuscaSMPPlanoViagemModeloIntegracao", ::keldo::TypeKind::Class, &BuscaSMPPlanoViagemModeloIntegracao2, &NewBuscaSMPPlanoViagemModeloIntegracao};
const ::keldo::TypeInfo FiltroBuscaSMPPlanoViagem2{"FiltroBuscaSMPPlanoViagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewFiltroBuscaSMPPlanoViagem2, kFiltroBuscaSMPPlanoViagem2Properties, 2};
const ::keldo::TypeInfo FiltroBuscaSMPPlanoViagem{"FiltroBuscaSMPPlanoViagem", ::keldo::TypeKind::Class, &FiltroBuscaSMPPlanoViagem2, &NewFiltroBuscaSMPPlanoViagem};
const ::keldo::TypeInfo BuscaSMPModeloIntegracao2{"BuscaSMPModeloIntegracao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewBuscaSMPModeloIntegracao2, kBuscaSMPModeloIntegracao2Properties, 3};
const ::keldo::TypeInfo BuscaSMPModeloIntegracao{"BuscaSMPModeloIntegracao", ::keldo::TypeKind::Class, &BuscaSMPModeloIntegracao2, &NewBuscaSMPModeloIntegracao};
const ::keldo::TypeInfo RetornoMensagem2{"RetornoMensagem2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewRetornoMensagem2, kRetornoMensagem2Properties, 2};
const ::keldo::TypeInfo RetornoMensagem{"RetornoMensagem", ::keldo::TypeKind::Class, &RetornoMensagem2, &NewRetornoMensagem};
// Root of the reply chain, deriving from the remotable root with two properties.
const ::keldo::TypeInfo RetornoModelo2{"RetornoModelo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewRetornoModelo2, kRetornoModelo2Properties, 2};
const ::keldo::TypeInfo RetornoModelo{"RetornoModelo", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoModelo};
// Second level of the reply chain, bringing the inherited count to four.
const ::keldo::TypeInfo RetornoMensagemModelo2{"RetornoMensagemModelo2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoMensagemModelo2, kRetornoMensagemModelo2Properties, 2};
const ::keldo::TypeInfo RetornoMensagemModelo{"RetornoMensagemModelo", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoMensagemModelo};
// Third level: derives from RetornoMensagemModelo2, so its two properties are numbered 4 and 5.
const ::keldo::TypeInfo RetornoInserePreSMP2{"RetornoInserePreSMP2", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoInserePreSMP2, kRetornoInserePreSMP2Properties, 2};
const ::keldo::TypeInfo RetornoInserePreSMP{"RetornoInserePreSMP", ::keldo::TypeKind::Class, &RetornoInserePreSMP2, &NewRetornoInserePreSMP};
const ::keldo::TypeInfo RetornoReprogramaSMP2{"RetornoReprogramaSMP2", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoReprogramaSMP2, kRetornoReprogramaSMP2Properties, 3};
const ::keldo::TypeInfo RetornoReprogramaSMP{"RetornoReprogramaSMP", ::keldo::TypeKind::Class, &RetornoReprogramaSMP2, &NewRetornoReprogramaSMP};
const ::keldo::TypeInfo RetornoAtualizaPreSMPCarregamento2{"RetornoAtualizaPreSMPCarregamento2", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoAtualizaPreSMPCarregamento2, kRetornoAtualizaPreSMPCarregamento2Properties, 2};
const ::keldo::TypeInfo RetornoAtualizaPreSMPCarregamento{"RetornoAtualizaPreSMPCarregamento", ::keldo::TypeKind::Class, &RetornoAtualizaPreSMPCarregamento2, &NewRetornoAtualizaPreSMPCarregamento};
// Derives from RetornoModelo2, one level above the message replies, so its one property is index
// 2.
const ::keldo::TypeInfo RetornoFinalizaSMP2{"RetornoFinalizaSMP2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoFinalizaSMP2, kRetornoFinalizaSMP2Properties, 1};
const ::keldo::TypeInfo RetornoFinalizaSMP{"RetornoFinalizaSMP", ::keldo::TypeKind::Class, &RetornoFinalizaSMP2, &NewRetornoFinalizaSMP};
// No property table: its content is the four properties inherited from RetornoMensagemModelo2.
const ::keldo::TypeInfo RetornoInserePontoSMP2{"RetornoInserePontoSMP2", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoInserePontoSMP2, nullptr, 0};
const ::keldo::TypeInfo RetornoInserePontoSMP{"RetornoInserePontoSMP", ::keldo::TypeKind::Class, &RetornoInserePontoSMP2, &NewRetornoInserePontoSMP};
const ::keldo::TypeInfo RetornoBuscaTiposCarga2{"RetornoBuscaTiposCarga2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoBuscaTiposCarga2, kRetornoBuscaTiposCarga2Properties, 1};
const ::keldo::TypeInfo RetornoBuscaTiposCarga{"RetornoBuscaTiposCarga", ::keldo::TypeKind::Class, &RetornoBuscaTiposCarga2, &NewRetornoBuscaTiposCarga};
const ::keldo::TypeInfo RetornoBuscaSMPPlanoViagem2{"RetornoBuscaSMPPlanoViagem2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoBuscaSMPPlanoViagem2, kRetornoBuscaSMPPlanoViagem2Properties, 1};
const ::keldo::TypeInfo RetornoBuscaSMPPlanoViagem{"RetornoBuscaSMPPlanoViagem", ::keldo::TypeKind::Class, &RetornoBuscaSMPPlanoViagem2, &NewRetornoBuscaSMPPlanoViagem};
const ::keldo::TypeInfo RetornoBuscaTipoCarga2{"RetornoBuscaTipoCarga2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoBuscaTipoCarga2, kRetornoBuscaTipoCarga2Properties, 1};
const ::keldo::TypeInfo RetornoBuscaTipoCarga{"RetornoBuscaTipoCarga", ::keldo::TypeKind::Class, &RetornoBuscaTipoCarga2, &NewRetornoBuscaTipoCarga};
const ::keldo::TypeInfo RetornoCancelaSMP2{"RetornoCancelaSMP2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoCancelaSMP2, kRetornoCancelaSMP2Properties, 1};
const ::keldo::TypeInfo RetornoCancelaSMP{"RetornoCancelaSMP", ::keldo::TypeKind::Class, &RetornoCancelaSMP2, &NewRetornoCancelaSMP};
const ::keldo::TypeInfo RetornoInsereSMP2{"RetornoInsereSMP2", ::keldo::TypeKind::Class, &RetornoMensagemModelo2, &NewRetornoInsereSMP2, kRetornoInsereSMP2Properties, 3};
const ::keldo::TypeInfo RetornoInsereSMP{"RetornoInsereSMP", ::keldo::TypeKind::Class, &RetornoInsereSMP2, &NewRetornoInsereSMP};
const ::keldo::TypeInfo RetornoBuscaListaSMP2{"RetornoBuscaListaSMP2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoBuscaListaSMP2, kRetornoBuscaListaSMP2Properties, 1};
const ::keldo::TypeInfo RetornoBuscaListaSMP{"RetornoBuscaListaSMP", ::keldo::TypeKind::Class, &RetornoBuscaListaSMP2, &NewRetornoBuscaListaSMP};
// Nested SMP reply, deriving from RetornoModelo2 with one property.
const ::keldo::TypeInfo RetornoBuscaSMP2{"RetornoBuscaSMP2", ::keldo::TypeKind::Class, &RetornoModelo2, &NewRetornoBuscaSMP2, kRetornoBuscaSMP2Properties, 1};
const ::keldo::TypeInfo RetornoBuscaSMP{"RetornoBuscaSMP", ::keldo::TypeKind::Class, &RetornoBuscaSMP2, &NewRetornoBuscaSMP};
// Array infos have no parent, factory or property table, and the last argument is the item type.
// For each of the nineteen arrays it is the type class ending in 2, never the alias, while the
// array's own name uses the plain form.
const ::keldo::TypeInfo ArrayOfPreSMPPontoModeloIntegracao{"ArrayOfPreSMPPontoModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &PreSMPPontoModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfPreSMPVeiculoModeloIntegracao{"ArrayOfPreSMPVeiculoModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &PreSMPVeiculoModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfPreSMPRastreadorModeloIntegracao{"ArrayOfPreSMPRastreadorModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &PreSMPRastreadorModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfPreSMPMotoristaModeloIntegracao{"ArrayOfPreSMPMotoristaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &PreSMPMotoristaModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfPreSMPPontoCargaModeloIntegracao{"ArrayOfPreSMPPontoCargaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &PreSMPPontoCargaModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfSMPPlanoViagemModeloIntegracao{"ArrayOfSMPPlanoViagemModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPlanoViagemModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao{"ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPlanoViagemPontoInteresseModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfSMPResumidaModeloIntegracao{"ArrayOfSMPResumidaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPResumidaModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfTipoCargaModeloIntegracao{"ArrayOfTipoCargaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &TipoCargaModeloIntegracao2};
// Used only by the Pontos property of the reprogramming request.
const ::keldo::TypeInfo ArrayOfSMPPontoReprogramacaoModeloIntegracao{"ArrayOfSMPPontoReprogramacaoModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPontoReprogramacaoModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfMotoristaModeloIntegracao{"ArrayOfMotoristaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &MotoristaModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfSMPPontoModeloIntegracao{"ArrayOfSMPPontoModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPontoModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfVeiculoModeloIntegracao{"ArrayOfVeiculoModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &VeiculoModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfRastreadorModeloIntegracao{"ArrayOfRastreadorModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &RastreadorModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfSMPPontoCargaModeloIntegracao{"ArrayOfSMPPontoCargaModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPontoCargaModeloIntegracao2};
// Item type is SMPPontoDocumentoSMPModeloIntegracao2, whose ListDocumentoSMP refers back to this
// array.
const ::keldo::TypeInfo ArrayOfSMPPontoDocumentoSMPModeloIntegracao{"ArrayOfSMPPontoDocumentoSMPModeloIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &SMPPontoDocumentoSMPModeloIntegracao2};
const ::keldo::TypeInfo ArrayOfCoordenada{"ArrayOfCoordenada", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Coordenada2};
const ::keldo::TypeInfo ArrayOfFiltroBuscaSMPPlanoViagem{"ArrayOfFiltroBuscaSMPPlanoViagem", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &FiltroBuscaSMPPlanoViagem2};
// Item type of MensagensErro, MensagensAviso and MensagensSucesso.
const ::keldo::TypeInfo ArrayOfRetornoMensagem{"ArrayOfRetornoMensagem", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &RetornoMensagem2};
}  // namespace info

// One overload per C++ type, chosen by the argument's static type; each deletes the object, which
// runs that class's destructor.
void FreeObject(BaseModeloIntegracao2* object) { delete object; }
void FreeObject(BaseModeloIntegracao* object) { delete object; }
// Deleting SMPModeloIntegracao2 releases its four arrays and DataInicioViagem through its
// destructor.
void FreeObject(SMPModeloIntegracao2* object) { delete object; }
void FreeObject(SMPModeloIntegracao* object) { delete object; }
void FreeObject(ReprogramaSMPModeloIntegracao2* object) { delete object; }
void FreeObject(ReprogramaSMPModeloIntegracao* object) { delete object; }
void FreeObject(SMPResumidaModeloIntegracao2* object) { delete object; }
void FreeObject(SMPResumidaModeloIntegracao* object) { delete object; }
void FreeObject(TipoCargaModeloIntegracao2* object) { delete object; }
void FreeObject(TipoCargaModeloIntegracao* object) { delete object; }
void FreeObject(SMPPlanoViagemPontoInteresseModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPlanoViagemPontoInteresseModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPCarregamentoModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPCarregamentoModeloIntegracao* object) { delete object; }
void FreeObject(SMPPlanoViagemModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPlanoViagemModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPMotoristaModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPMotoristaModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPPontoCargaModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPPontoCargaModeloIntegracao* object) { delete object; }
void FreeObject(SMPPontoCargaModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPontoCargaModeloIntegracao* object) { delete object; }
void FreeObject(Coordenada2* object) { delete object; }
void FreeObject(Coordenada* object) { delete object; }
void FreeObject(MotoristaModeloIntegracao2* object) { delete object; }
void FreeObject(MotoristaModeloIntegracao* object) { delete object; }
void FreeObject(RastreadorModeloIntegracao2* object) { delete object; }
void FreeObject(RastreadorModeloIntegracao* object) { delete object; }
void FreeObject(VeiculoModeloIntegracao2* object) { delete object; }
void FreeObject(VeiculoModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPVeiculoModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPVeiculoModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPRastreadorModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPRastreadorModeloIntegracao* object) { delete object; }
void FreeObject(SMPPontoDocumentoSMPModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPontoDocumentoSMPModeloIntegracao* object) { delete object; }
void FreeObject(SMPPontoModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPontoModeloIntegracao* object) { delete object; }
// For a reprogramming point the SMPPontoModeloIntegracao2 destructor runs after this class's own
// teardown and releases the inherited arrays and dateTimes.
void FreeObject(SMPPontoReprogramacaoModeloIntegracao2* object) { delete object; }
void FreeObject(SMPPontoReprogramacaoModeloIntegracao* object) { delete object; }
void FreeObject(PreSMPPontoModeloIntegracao2* object) { delete object; }
void FreeObject(PreSMPPontoModeloIntegracao* object) { delete object; }
void FreeObject(BuscaTiposCargaModeloIntegracao2* object) { delete object; }
void FreeObject(BuscaTiposCargaModeloIntegracao* object) { delete object; }
void FreeObject(FinalizaSMPModeloIntegracao2* object) { delete object; }
void FreeObject(FinalizaSMPModeloIntegracao* object) { delete object; }
void FreeObject(BuscaTipoCargaModeloIntegracao2* object) { delete object; }
void FreeObject(BuscaTipoCargaModeloIntegracao* object) { delete object; }
void FreeObject(CancelaSMPModeloIntegracao2* object) { delete object; }
void FreeObject(CancelaSMPModeloIntegracao* object) { delete object; }
void FreeObject(BuscaSMPPlanoViagemModeloIntegracao2* object) { delete object; }
void FreeObject(BuscaSMPPlanoViagemModeloIntegracao* object) { delete object; }
void FreeObject(FiltroBuscaSMPPlanoViagem2* object) { delete object; }
void FreeObject(FiltroBuscaSMPPlanoViagem* object) { delete object; }
void FreeObject(BuscaSMPModeloIntegracao2* object) { delete object; }
void FreeObject(BuscaSMPModeloIntegracao* object) { delete object; }
void FreeObject(RetornoMensagem2* object) { delete object; }
void FreeObject(RetornoMensagem* object) { delete object; }
// Deleting a RetornoModelo2 releases MensagensErro; a derived reply's own members are released
// before this base part.
void FreeObject(RetornoModelo2* object) { delete object; }
void FreeObject(RetornoModelo* object) { delete object; }
void FreeObject(RetornoMensagemModelo2* object) { delete object; }
void FreeObject(RetornoMensagemModelo* object) { delete object; }
void FreeObject(RetornoInserePreSMP2* object) { delete object; }
void FreeObject(RetornoInserePreSMP* object) { delete object; }
void FreeObject(RetornoReprogramaSMP2* object) { delete object; }
void FreeObject(RetornoReprogramaSMP* object) { delete object; }
void FreeObject(RetornoAtualizaPreSMPCarregamento2* object) { delete object; }
void FreeObject(RetornoAtualizaPreSMPCarregamento* object) { delete object; }
void FreeObject(RetornoFinalizaSMP2* object) { delete object; }
void FreeObject(RetornoFinalizaSMP* object) { delete object; }
void FreeObject(RetornoInserePontoSMP2* object) { delete object; }
void FreeObject(RetornoInserePontoSMP* object) { delete object; }
void FreeObject(RetornoBuscaTiposCarga2* object) { delete object; }
void FreeObject(RetornoBuscaTiposCarga* object) { delete object; }
void FreeObject(RetornoBuscaSMPPlanoViagem2* object) { delete object; }
void FreeObject(RetornoBuscaSMPPlanoViagem* object) { delete object; }
void FreeObject(RetornoBuscaTipoCarga2* object) { delete object; }
void FreeObject(RetornoBuscaTipoCarga* object) { delete object; }
void FreeObject(RetornoCancelaSMP2* object) { delete object; }
void FreeObject(RetornoCancelaSMP* object) { delete object; }
void FreeObject(RetornoInsereSMP2* object) { delete object; }
void FreeObject(RetornoInsereSMP* object) { delete object; }
void FreeObject(RetornoBuscaListaSMP2* object) { delete object; }
void FreeObject(RetornoBuscaListaSMP* object) { delete object; }
// The nested SMP goes with its holder through the RetornoBuscaSMP2 destructor.
void FreeObject(RetornoBuscaSMP2* object) { delete object; }
void FreeObject(RetornoBuscaSMP* object) { delete object; }

namespace {
using K = ::keldo::partners::TypeRow::Kind;
// Table of registration rows kept in order: Class rows give a type class its wire name in the last
// column and give aliases an empty one, Info rows name the array types, and ItemName rows give the
// item element name for one array property of the class row above. Each array's Info row comes
// before the first class row whose properties use it, and there is one ItemName row for each of
// the 29 array-typed properties in the tables above.
const ::keldo::partners::TypeRow kTypeRows[] = {
    {K::Class, &info::BaseModeloIntegracao2, 0, "BaseModeloIntegracao2", "BaseModeloIntegracao"},
    {K::Class, &info::BaseModeloIntegracao, 0, "BaseModeloIntegracao", ""},
    {K::Info, &info::ArrayOfMotoristaModeloIntegracao, 0, "ArrayOfMotoristaModeloIntegracao", ""},
    {K::Info, &info::ArrayOfSMPPontoModeloIntegracao, 0, "ArrayOfSMPPontoModeloIntegracao", ""},
    {K::Info, &info::ArrayOfRastreadorModeloIntegracao, 0, "ArrayOfRastreadorModeloIntegracao", ""},
    {K::Info, &info::ArrayOfVeiculoModeloIntegracao, 0, "ArrayOfVeiculoModeloIntegracao", ""},
    {K::Class, &info::SMPModeloIntegracao2, 0, "SMPModeloIntegracao2", "SMPModeloIntegracao"},
    {K::ItemName, &info::SMPModeloIntegracao2, 0, "Motoristas", "MotoristaModeloIntegracao"},
    {K::ItemName, &info::SMPModeloIntegracao2, 0, "Pontos", "SMPPontoModeloIntegracao"},
    {K::ItemName, &info::SMPModeloIntegracao2, 0, "Rastreadores", "RastreadorModeloIntegracao"},
    {K::ItemName, &info::SMPModeloIntegracao2, 0, "Veiculos", "VeiculoModeloIntegracao"},
    {K::Class, &info::SMPModeloIntegracao, 0, "SMPModeloIntegracao", ""},
    {K::Info, &info::ArrayOfSMPPontoReprogramacaoModeloIntegracao, 0, "ArrayOfSMPPontoReprogramacaoModeloIntegracao", ""},
    {K::Class, &info::ReprogramaSMPModeloIntegracao2, 0, "ReprogramaSMPModeloIntegracao2", "ReprogramaSMPModeloIntegracao"},
    {K::ItemName, &info::ReprogramaSMPModeloIntegracao2, 0, "Pontos", "SMPPontoReprogramacaoModeloIntegracao"},
    {K::Class, &info::ReprogramaSMPModeloIntegracao, 0, "ReprogramaSMPModeloIntegracao", ""},
    {K::Class, &info::SMPResumidaModeloIntegracao2, 0, "SMPResumidaModeloIntegracao2", "SMPResumidaModeloIntegracao"},
    {K::Class, &info::SMPResumidaModeloIntegracao, 0, "SMPResumidaModeloIntegracao", ""},
    {K::Class, &info::TipoCargaModeloIntegracao2, 0, "TipoCargaModeloIntegracao2", "TipoCargaModeloIntegracao"},
    {K::Class, &info::TipoCargaModeloIntegracao, 0, "TipoCargaModeloIntegracao", ""},
    {K::Class, &info::SMPPlanoViagemPontoInteresseModeloIntegracao2, 0, "SMPPlanoViagemPontoInteresseModeloIntegracao2", "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {K::Class, &info::SMPPlanoViagemPontoInteresseModeloIntegracao, 0, "SMPPlanoViagemPontoInteresseModeloIntegracao", ""},
    {K::Class, &info::PreSMPCarregamentoModeloIntegracao2, 0, "PreSMPCarregamentoModeloIntegracao2", "PreSMPCarregamentoModeloIntegracao"},
    {K::ItemName, &info::PreSMPCarregamentoModeloIntegracao2, 0, "Pontos", "SMPPontoModeloIntegracao"},
    {K::ItemName, &info::PreSMPCarregamentoModeloIntegracao2, 0, "Veiculos", "VeiculoModeloIntegracao"},
    {K::Class, &info::PreSMPCarregamentoModeloIntegracao, 0, "PreSMPCarregamentoModeloIntegracao", ""},
    {K::Info, &info::ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao, 0, "ArrayOfSMPPlanoViagemPontoInteresseModeloIntegracao", ""},
    {K::Class, &info::SMPPlanoViagemModeloIntegracao2, 0, "SMPPlanoViagemModeloIntegracao2", "SMPPlanoViagemModeloIntegracao"},
    {K::ItemName, &info::SMPPlanoViagemModeloIntegracao2, 0, "Motoristas", "MotoristaModeloIntegracao"},
    {K::ItemName, &info::SMPPlanoViagemModeloIntegracao2, 0, "Pontos", "SMPPontoModeloIntegracao"},
    {K::ItemName, &info::SMPPlanoViagemModeloIntegracao2, 0, "PontosInteresse", "SMPPlanoViagemPontoInteresseModeloIntegracao"},
    {K::ItemName, &info::SMPPlanoViagemModeloIntegracao2, 0, "Veiculos", "VeiculoModeloIntegracao"},
    {K::Class, &info::SMPPlanoViagemModeloIntegracao, 0, "SMPPlanoViagemModeloIntegracao", ""},
    {K::Info, &info::ArrayOfPreSMPMotoristaModeloIntegracao, 1, "ArrayOfPreSMPMotoristaModeloIntegracao", ""},
    {K::Info, &info::ArrayOfPreSMPPontoModeloIntegracao, 1, "ArrayOfPreSMPPontoModeloIntegracao", ""},
    {K::Info, &info::ArrayOfPreSMPRastreadorModeloIntegracao, 1, "ArrayOfPreSMPRastreadorModeloIntegracao", ""},
    {K::Info, &info::ArrayOfPreSMPVeiculoModeloIntegracao, 1, "ArrayOfPreSMPVeiculoModeloIntegracao", ""},
    {K::Class, &info::PreSMPModeloIntegracao2, 1, "PreSMPModeloIntegracao2", "PreSMPModeloIntegracao"},
    {K::ItemName, &info::PreSMPModeloIntegracao2, 1, "Motoristas", "PreSMPMotoristaModeloIntegracao"},
    {K::ItemName, &info::PreSMPModeloIntegracao2, 1, "Pontos", "PreSMPPontoModeloIntegracao"},
    {K::ItemName, &info::PreSMPModeloIntegracao2, 1, "Rastreadores", "PreSMPRastreadorModeloIntegracao"},
    {K::ItemName, &info::PreSMPModeloIntegracao2, 1, "Veiculos", "PreSMPVeiculoModeloIntegracao"},
    {K::Class, &info::PreSMPModeloIntegracao, 1, "PreSMPModeloIntegracao", ""},
    {K::Class, &info::PreSMPMotoristaModeloIntegracao2, 1, "PreSMPMotoristaModeloIntegracao2", "PreSMPMotoristaModeloIntegracao"},
    {K::Class, &info::PreSMPMotoristaModeloIntegracao, 1, "PreSMPMotoristaModeloIntegracao", ""},
    {K::Class, &info::PreSMPPontoCargaModeloIntegracao2, 1, "PreSMPPontoCargaModeloIntegracao2", "PreSMPPontoCargaModeloIntegracao"},
    {K::Class, &info::PreSMPPontoCargaModeloIntegracao, 1, "PreSMPPontoCargaModeloIntegracao", ""},
    {K::Class, &info::SMPPontoCargaModeloIntegracao2, 0, "SMPPontoCargaModeloIntegracao2", "SMPPontoCargaModeloIntegracao"},
    {K::Class, &info::SMPPontoCargaModeloIntegracao, 0, "SMPPontoCargaModeloIntegracao", ""},
    {K::Class, &info::Coordenada2, 0, "Coordenada2", "Coordenada"},
    {K::Class, &info::Coordenada, 0, "Coordenada", ""},
    {K::Class, &info::MotoristaModeloIntegracao2, 0, "MotoristaModeloIntegracao2", "MotoristaModeloIntegracao"},
    {K::Class, &info::MotoristaModeloIntegracao, 0, "MotoristaModeloIntegracao", ""},
    {K::Class, &info::RastreadorModeloIntegracao2, 0, "RastreadorModeloIntegracao2", "RastreadorModeloIntegracao"},
    {K::Class, &info::RastreadorModeloIntegracao, 0, "RastreadorModeloIntegracao", ""},
    {K::Class, &info::VeiculoModeloIntegracao2, 0, "VeiculoModeloIntegracao2", "VeiculoModeloIntegracao"},
    {K::ItemName, &info::VeiculoModeloIntegracao2, 0, "Rastreadores", "RastreadorModeloIntegracao"},
    {K::Class, &info::VeiculoModeloIntegracao, 0, "VeiculoModeloIntegracao", ""},
    {K::Class, &info::PreSMPVeiculoModeloIntegracao2, 1, "PreSMPVeiculoModeloIntegracao2", "PreSMPVeiculoModeloIntegracao"},
    {K::Class, &info::PreSMPVeiculoModeloIntegracao, 1, "PreSMPVeiculoModeloIntegracao", ""},
    {K::Class, &info::PreSMPRastreadorModeloIntegracao2, 1, "PreSMPRastreadorModeloIntegracao2", "PreSMPRastreadorModeloIntegracao"},
    {K::Class, &info::PreSMPRastreadorModeloIntegracao, 1, "PreSMPRastreadorModeloIntegracao", ""},
    {K::Info, &info::ArrayOfSMPPontoDocumentoSMPModeloIntegracao, 0, "ArrayOfSMPPontoDocumentoSMPModeloIntegracao", ""},
    {K::Class, &info::SMPPontoDocumentoSMPModeloIntegracao2, 0, "SMPPontoDocumentoSMPModeloIntegracao2", "SMPPontoDocumentoSMPModeloIntegracao"},
    {K::ItemName, &info::SMPPontoDocumentoSMPModeloIntegracao2, 0, "ListDocumentoSMP", "SMPPontoDocumentoSMPModeloIntegracao"},
    {K::Class, &info::SMPPontoDocumentoSMPModeloIntegracao, 0, "SMPPontoDocumentoSMPModeloIntegracao", ""},
    {K::Info, &info::ArrayOfSMPPontoCargaModeloIntegracao, 0, "ArrayOfSMPPontoCargaModeloIntegracao", ""},
    {K::Info, &info::ArrayOfCoordenada, 0, "ArrayOfCoordenada", ""},
    {K::Class, &info::SMPPontoModeloIntegracao2, 0, "SMPPontoModeloIntegracao2", "SMPPontoModeloIntegracao"},
    {K::ItemName, &info::SMPPontoModeloIntegracao2, 0, "Cargas", "SMPPontoCargaModeloIntegracao"},
    {K::ItemName, &info::SMPPontoModeloIntegracao2, 0, "Coordenadas", "Coordenada"},
    {K::ItemName, &info::SMPPontoModeloIntegracao2, 0, "Documentos", "SMPPontoDocumentoSMPModeloIntegracao"},
    {K::Class, &info::SMPPontoModeloIntegracao, 0, "SMPPontoModeloIntegracao", ""},
    {K::Class, &info::SMPPontoReprogramacaoModeloIntegracao2, 0, "SMPPontoReprogramacaoModeloIntegracao2", "SMPPontoReprogramacaoModeloIntegracao"},
    {K::Class, &info::SMPPontoReprogramacaoModeloIntegracao, 0, "SMPPontoReprogramacaoModeloIntegracao", ""},
    {K::Info, &info::ArrayOfPreSMPPontoCargaModeloIntegracao, 1, "ArrayOfPreSMPPontoCargaModeloIntegracao", ""},
    {K::Class, &info::PreSMPPontoModeloIntegracao2, 1, "PreSMPPontoModeloIntegracao2", "PreSMPPontoModeloIntegracao"},
    {K::ItemName, &info::PreSMPPontoModeloIntegracao2, 1, "Cargas", "PreSMPPontoCargaModeloIntegracao"},
    {K::ItemName, &info::PreSMPPontoModeloIntegracao2, 1, "Coordenadas", "Coordenada"},
    {K::Class, &info::PreSMPPontoModeloIntegracao, 1, "PreSMPPontoModeloIntegracao", ""},
    {K::Class, &info::BuscaTiposCargaModeloIntegracao2, 2, "BuscaTiposCargaModeloIntegracao2", "BuscaTiposCargaModeloIntegracao"},
    {K::Class, &info::BuscaTiposCargaModeloIntegracao, 2, "BuscaTiposCargaModeloIntegracao", ""},
    {K::Class, &info::FinalizaSMPModeloIntegracao2, 2, "FinalizaSMPModeloIntegracao2", "FinalizaSMPModeloIntegracao"},
    {K::Class, &info::FinalizaSMPModeloIntegracao, 2, "FinalizaSMPModeloIntegracao", ""},
    {K::Class, &info::BuscaTipoCargaModeloIntegracao2, 2, "BuscaTipoCargaModeloIntegracao2", "BuscaTipoCargaModeloIntegracao"},
    {K::Class, &info::BuscaTipoCargaModeloIntegracao, 2, "BuscaTipoCargaModeloIntegracao", ""},
    {K::Class, &info::CancelaSMPModeloIntegracao2, 2, "CancelaSMPModeloIntegracao2", "CancelaSMPModeloIntegracao"},
    {K::Class, &info::CancelaSMPModeloIntegracao, 2, "CancelaSMPModeloIntegracao", ""},
    {K::Info, &info::ArrayOfFiltroBuscaSMPPlanoViagem, 3, "ArrayOfFiltroBuscaSMPPlanoViagem", ""},
    {K::Class, &info::BuscaSMPPlanoViagemModeloIntegracao2, 2, "BuscaSMPPlanoViagemModeloIntegracao2", "BuscaSMPPlanoViagemModeloIntegracao"},
    {K::ItemName, &info::BuscaSMPPlanoViagemModeloIntegracao2, 2, "BuscaSMPPlanoViagem", "FiltroBuscaSMPPlanoViagem"},
    {K::Class, &info::BuscaSMPPlanoViagemModeloIntegracao, 2, "BuscaSMPPlanoViagemModeloIntegracao", ""},
    {K::Class, &info::FiltroBuscaSMPPlanoViagem2, 3, "FiltroBuscaSMPPlanoViagem2", "FiltroBuscaSMPPlanoViagem"},
    {K::Class, &info::FiltroBuscaSMPPlanoViagem, 3, "FiltroBuscaSMPPlanoViagem", ""},
    {K::Class, &info::BuscaSMPModeloIntegracao2, 2, "BuscaSMPModeloIntegracao2", "BuscaSMPModeloIntegracao"},
    {K::Class, &info::BuscaSMPModeloIntegracao, 2, "BuscaSMPModeloIntegracao", ""},
    {K::Class, &info::RetornoMensagem2, 4, "RetornoMensagem2", "RetornoMensagem"},
    {K::Class, &info::RetornoMensagem, 4, "RetornoMensagem", ""},
    {K::Info, &info::ArrayOfRetornoMensagem, 4, "ArrayOfRetornoMensagem", ""},
    {K::Class, &info::RetornoModelo2, 4, "RetornoModelo2", "RetornoModelo"},
    {K::ItemName, &info::RetornoModelo2, 4, "MensagensErro", "RetornoMensagem"},
    {K::Class, &info::RetornoModelo, 4, "RetornoModelo", ""},
    {K::Class, &info::RetornoMensagemModelo2, 4, "RetornoMensagemModelo2", "RetornoMensagemModelo"},
    {K::ItemName, &info::RetornoMensagemModelo2, 4, "MensagensAviso", "RetornoMensagem"},
    {K::ItemName, &info::RetornoMensagemModelo2, 4, "MensagensSucesso", "RetornoMensagem"},
    {K::Class, &info::RetornoMensagemModelo, 4, "RetornoMensagemModelo", ""},
    {K::Class, &info::RetornoInserePreSMP2, 5, "RetornoInserePreSMP2", "RetornoInserePreSMP"},
    {K::Class, &info::RetornoInserePreSMP, 5, "RetornoInserePreSMP", ""},
    {K::Class, &info::RetornoReprogramaSMP2, 6, "RetornoReprogramaSMP2", "RetornoReprogramaSMP"},
    {K::Class, &info::RetornoReprogramaSMP, 6, "RetornoReprogramaSMP", ""},
    {K::Class, &info::RetornoAtualizaPreSMPCarregamento2, 6, "RetornoAtualizaPreSMPCarregamento2", "RetornoAtualizaPreSMPCarregamento"},
    {K::Class, &info::RetornoAtualizaPreSMPCarregamento, 6, "RetornoAtualizaPreSMPCarregamento", ""},
    {K::Class, &info::RetornoFinalizaSMP2, 6, "RetornoFinalizaSMP2", "RetornoFinalizaSMP"},
    {K::Class, &info::RetornoFinalizaSMP, 6, "RetornoFinalizaSMP", ""},
    {K::Class, &info::RetornoInserePontoSMP2, 6, "RetornoInserePontoSMP2", "RetornoInserePontoSMP"},
    {K::Class, &info::RetornoInserePontoSMP, 6, "RetornoInserePontoSMP", ""},
    {K::Info, &info::ArrayOfTipoCargaModeloIntegracao, 0, "ArrayOfTipoCargaModeloIntegracao", ""},
    {K::Class, &info::RetornoBuscaTiposCarga2, 6, "RetornoBuscaTiposCarga2", "RetornoBuscaTiposCarga"},
    {K::ItemName, &info::RetornoBuscaTiposCarga2, 6, "TiposCarga", "TipoCargaModeloIntegracao"},
    {K::Class, &info::RetornoBuscaTiposCarga, 6, "RetornoBuscaTiposCarga", ""},
    {K::Info, &info::ArrayOfSMPPlanoViagemModeloIntegracao, 0, "ArrayOfSMPPlanoViagemModeloIntegracao", ""},
    {K::Class, &info::RetornoBuscaSMPPlanoViagem2, 6, "RetornoBuscaSMPPlanoViagem2", "RetornoBuscaSMPPlanoViagem"},
    {K::ItemName, &info::RetornoBuscaSMPPlanoViagem2, 6, "ListaSMPPlanoViagem", "SMPPlanoViagemModeloIntegracao"},
    {K::Class, &info::RetornoBuscaSMPPlanoViagem, 6, "RetornoBuscaSMPPlanoViagem", ""},
    {K::Class, &info::RetornoBuscaTipoCarga2, 6, "RetornoBuscaTipoCarga2", "RetornoBuscaTipoCarga"},
    {K::Class, &info::RetornoBuscaTipoCarga, 6, "RetornoBuscaTipoCarga", ""},
    {K::Class, &info::RetornoCancelaSMP2, 6, "RetornoCancelaSMP2", "RetornoCancelaSMP"},
    {K::Class, &info::RetornoCancelaSMP, 6, "RetornoCancelaSMP", ""},
    {K::Class, &info::RetornoInsereSMP2, 6, "RetornoInsereSMP2", "RetornoInsereSMP"},
    {K::Class, &info::RetornoInsereSMP, 6, "RetornoInsereSMP", ""},
    {K::Info, &info::ArrayOfSMPResumidaModeloIntegracao, 0, "ArrayOfSMPResumidaModeloIntegracao", ""},
    {K::Class, &info::RetornoBuscaListaSMP2, 6, "RetornoBuscaListaSMP2", "RetornoBuscaListaSMP"},
    {K::ItemName, &info::RetornoBuscaListaSMP2, 6, "ListaResumidaSMPs", "SMPResumidaModeloIntegracao"},
    {K::Class, &info::RetornoBuscaListaSMP, 6, "RetornoBuscaListaSMP", ""},
    {K::Class, &info::RetornoBuscaSMP2, 6, "RetornoBuscaSMP2", "RetornoBuscaSMP"},
    {K::Class, &info::RetornoBuscaSMP, 6, "RetornoBuscaSMP", ""},
};
}  // namespace

// Returns the whole table as a span. The third column holds 0 to 6; a contract group shares one
// value, e.g. every PreSMP request type carries 1, and an array row follows its item class, so
// ArrayOfFiltroBuscaSMPPlanoViagem has 3 like its item while its owner
// BuscaSMPPlanoViagemModeloIntegracao2 has 2.
std::span<const ::keldo::partners::TypeRow> ApisulLogTypeRows() { return kTypeRows; }

namespace {
// Every ISMP parameter table starts with the int token; InsereSMP follows it with the full SMP
// contract.
const ::keldo::ParamTypeInfo kISMP_InsereSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"smp", &info::SMPModeloIntegracao2},
};
// Lookup request holding AnoSMP, IdSMP and NumeroSMP in one contract.
const ::keldo::ParamTypeInfo kISMP_BuscaSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"buscaSMPModeloIntegracao", &info::BuscaSMPModeloIntegracao2},
};
// The only method taking the token alone.
const ::keldo::ParamTypeInfo kISMP_BuscaListaSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
};
// Cancellation request holding AnoSMP and NumeroSMP.
const ::keldo::ParamTypeInfo kISMP_CancelaSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"cancelaSMPModeloIntegracao", &info::CancelaSMPModeloIntegracao2},
};
// The only three-parameter method: the token, an array of points and the long idSMP.
const ::keldo::ParamTypeInfo kISMP_InserePontoSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"listPontoSMP", &info::ArrayOfSMPPontoModeloIntegracao},
    {"idSMP", &::keldo::builtin::kLong},
};
// Finalize request with the same two fields as the cancel request.
const ::keldo::ParamTypeInfo kISMP_FinalizaSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"finalizaSMPModeloIntegracao", &info::FinalizaSMPModeloIntegracao2},
};
// Plural cargo-type search with a single TipoCarga string.
const ::keldo::ParamTypeInfo kISMP_BuscaTiposCargaParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"buscaTiposCargaModeloIntegracao", &info::BuscaTiposCargaModeloIntegracao2},
};
// Singular cargo-type search; its reply nests one cargo type instead of a list.
const ::keldo::ParamTypeInfo kISMP_BuscaTipoCargaParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"buscaTipoCargaModeloIntegracao", &info::BuscaTipoCargaModeloIntegracao2},
};
// Plan search carrying an array of filters.
const ::keldo::ParamTypeInfo kISMP_BuscaSMPPlanoViagemParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"buscaSMPPlanoViagem", &info::BuscaSMPPlanoViagemModeloIntegracao2},
};
// Typed with PreSMPCarregamentoModeloIntegracao2, whose Pontos and Veiculos use the full point and
// vehicle items.
const ::keldo::ParamTypeInfo kISMP_AtualizaPreSMPCarregamentoParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"preSMPModeloIntegracao", &info::PreSMPCarregamentoModeloIntegracao2},
};
// Typed with the reprogramming contract, whose points carry StatusPonto.
const ::keldo::ParamTypeInfo kISMP_ReprogramaSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"reprogramacaoModeloIntegracao", &info::ReprogramaSMPModeloIntegracao2},
};
// Typed with PreSMPModeloIntegracao2, the contract whose arrays use the PreSMP item types.
const ::keldo::ParamTypeInfo kISMP_InserePreSMPParams[] = {
    {"token", &::keldo::builtin::kInt},
    {"preSMP", &info::PreSMPModeloIntegracao2},
};
// Method table in slot order; each entry gives its parameter array, the parameter count, which
// must equal that array's length, and the result type class. All twelve results derive from
// RetornoModelo2.
const ::keldo::MethodTypeInfo kISMPMethods[] = {
    {"InsereSMP", kISMP_InsereSMPParams, 2, &info::RetornoInsereSMP2},
    {"BuscaSMP", kISMP_BuscaSMPParams, 2, &info::RetornoBuscaSMP2},
    {"BuscaListaSMP", kISMP_BuscaListaSMPParams, 1, &info::RetornoBuscaListaSMP2},
    {"CancelaSMP", kISMP_CancelaSMPParams, 2, &info::RetornoCancelaSMP2},
    {"InserePontoSMP", kISMP_InserePontoSMPParams, 3, &info::RetornoInserePontoSMP2},
    {"FinalizaSMP", kISMP_FinalizaSMPParams, 2, &info::RetornoFinalizaSMP2},
    {"BuscaTiposCarga", kISMP_BuscaTiposCargaParams, 2, &info::RetornoBuscaTiposCarga2},
    {"BuscaTipoCarga", kISMP_BuscaTipoCargaParams, 2, &info::RetornoBuscaTipoCarga2},
    {"BuscaSMPPlanoViagem", kISMP_BuscaSMPPlanoViagemParams, 2, &info::RetornoBuscaSMPPlanoViagem2},
    {"AtualizaPreSMPCarregamento", kISMP_AtualizaPreSMPCarregamentoParams, 2, &info::RetornoAtualizaPreSMPCarregamento2},
    {"ReprogramaSMP", kISMP_ReprogramaSMPParams, 2, &info::RetornoReprogramaSMP2},
    {"InserePreSMP", kISMP_InserePreSMPParams, 2, &info::RetornoInserePreSMP2},
};
}  // namespace

// Interface info holding the method table and its length 12; the count is written out, so adding a
// method means changing both.
const ::keldo::InterfaceTypeInfo ISMPInfo{"ISMP", "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}", kISMPMethods, 12};

namespace {
// One row per ISMP method, in the same order as kISMPMethods, naming the return element as the
// operation name plus Result and marking it optional and nillable.
const ::keldo::partners::OperationRow kISMPOperations[] = {
    {"InsereSMP", "InsereSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"BuscaSMP", "BuscaSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"BuscaListaSMP", "BuscaListaSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"CancelaSMP", "CancelaSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"InserePontoSMP", "InserePontoSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"FinalizaSMP", "FinalizaSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"BuscaTiposCarga", "BuscaTiposCargaResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"BuscaTipoCarga", "BuscaTipoCargaResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"BuscaSMPPlanoViagem", "BuscaSMPPlanoViagemResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"AtualizaPreSMPCarregamento", "AtualizaPreSMPCarregamentoResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"ReprogramaSMP", "ReprogramaSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
    {"InserePreSMP", "InserePreSMPResult", ::keldo::eoOptional | ::keldo::eoNillable},
};
// Rows exist only for parameters of contract or array type plus each result: the int token and the
// long idSMP have none, giving 11 inputs and 12 results, 23 rows. The third column of each row
// equals that of its type's row in kTypeRows, e.g. preSMP carries 1 like PreSMPModeloIntegracao2
// and InserePreSMPResult 5 like RetornoInserePreSMP2; listPontoSMP alone names an item element,
// SMPPontoModeloIntegracao.
const ::keldo::partners::ParamRow kISMPParams[] = {
    {"InsereSMP", "smp", 0, "", ::keldo::eoNillable},
    {"InsereSMP", "InsereSMPResult", 6, "", ::keldo::eoNillable},
    {"BuscaSMP", "buscaSMPModeloIntegracao", 2, "", ::keldo::eoNillable},
    {"BuscaSMP", "BuscaSMPResult", 6, "", ::keldo::eoNillable},
    {"BuscaListaSMP", "BuscaListaSMPResult", 6, "", ::keldo::eoNillable},
    {"CancelaSMP", "cancelaSMPModeloIntegracao", 2, "", ::keldo::eoNillable},
    {"CancelaSMP", "CancelaSMPResult", 6, "", ::keldo::eoNillable},
    {"InserePontoSMP", "listPontoSMP", 0, "SMPPontoModeloIntegracao", ::keldo::eoNillable},
    {"InserePontoSMP", "InserePontoSMPResult", 6, "", ::keldo::eoNillable},
    {"FinalizaSMP", "finalizaSMPModeloIntegracao", 2, "", ::keldo::eoNillable},
    {"FinalizaSMP", "FinalizaSMPResult", 6, "", ::keldo::eoNillable},
    {"BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", 2, "", ::keldo::eoNillable},
    {"BuscaTiposCarga", "BuscaTiposCargaResult", 6, "", ::keldo::eoNillable},
    {"BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", 2, "", ::keldo::eoNillable},
    {"BuscaTipoCarga", "BuscaTipoCargaResult", 6, "", ::keldo::eoNillable},
    {"BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", 2, "", ::keldo::eoNillable},
    {"BuscaSMPPlanoViagem", "BuscaSMPPlanoViagemResult", 6, "", ::keldo::eoNillable},
    {"AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", 0, "", ::keldo::eoNillable},
    {"AtualizaPreSMPCarregamento", "AtualizaPreSMPCarregamentoResult", 6, "", ::keldo::eoNillable},
    {"ReprogramaSMP", "reprogramacaoModeloIntegracao", 0, "", ::keldo::eoNillable},
    {"ReprogramaSMP", "ReprogramaSMPResult", 6, "", ::keldo::eoNillable},
    {"InserePreSMP", "preSMP", 1, "", ::keldo::eoNillable},
    {"InserePreSMP", "InserePreSMPResult", 5, "", ::keldo::eoNillable},
};
}  // namespace

// Seven CLR namespaces, so valid positions run 0 to 6, the same range the third columns of the row
// tables take.
const char* const kApisulLogClrNamespaces[] = {
    "ApisulLog.Integracao.Modelo",
    "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP",
    "ApisulLog.Integracao.Modelo.Chamada",
    "ApisulLog.Modelo.Filtro.SMPPlanoViagem",
    "ApisulLog.Modelo.Retorno",
    "ApisulLog.Negocio.Integracao.Modelo.Retorno",
    "ApisulLog.Integracao.Modelo.Retorno",
};
// Written out rather than computed from the array, so it must change whenever the list does.
const std::size_t kApisulLogClrNamespaceCount = 7;

// Both accessors return spans over namespace-scope arrays with static storage duration, so the
// views stay valid for the life of the program.
std::span<const ::keldo::partners::OperationRow> ISMPOperationRows() { return kISMPOperations; }
// Parameter rows in the same operation grouping as the method table, each operation's inputs
// before its result.
std::span<const ::keldo::partners::ParamRow> ISMPParamRows() { return kISMPParams; }

}  // namespace keldo::ApisulLog
