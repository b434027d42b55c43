// The trip-programming and delivery-tracking client: its contracts and three interfaces.
// Generated from the contract tables, now maintained here.
#include "services/partners/WSIntegracaoRavex.h"

namespace keldo::WSIntegracaoRavex {

// Tells whether the property at position property_index of
// ksgrRetornaReservasClienteResult2Properties is written out. The subtracted 0 is the first index
// this class owns, so case n is row n. Every IsStored in this file follows one rule: a row flagged
// eoOptional answers with its _Specified flag, and a row flagged 0, eoNillable or eoReference
// answers true. Any index past the table gives false. The single row here is optional, so an unset
// nested result is left out.
bool sgrRetornaReservasClienteResult2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FsgrRetornaReservasCliente_Specified;
    default: return false;
  }
}

// The nested sgrRetornaReservasCliente belongs to this result and goes with it. Every destructor
// here passes each date, decimal and nested-object member to FreeOwned and each array member to
// FreeOwnedItems. Members typed string, integer or boolean get no call. A new property of one of
// the first kinds needs its own line in its class's destructor.
sgrRetornaReservasClienteResult2::~sgrRetornaReservasClienteResult2() {
  ::keldo::FreeOwned(FsgrRetornaReservasCliente);
}

// schema is the only row and is flagged eoReference, so it is reported as stored whether or not it
// was set.
bool ReturnDataset::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    default: return false;
  }
}

// The schema is held through a member released with reset() rather than FreeOwned, and is let go
// here.
ReturnDataset::~ReturnDataset() {
  Fschema.reset();
}

// Gives the same single answer as ReturnDataset, because both types describe their one row with
// kReturnDatasetProperties.
bool ReturnDataset2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    default: return false;
  }
}

// Releases the schema the same way as ~ReturnDataset, since the two share one property table.
ReturnDataset2::~ReturnDataset2() {
  Fschema.reset();
}

// Table is the only row and is optional: unless FTable_Specified is set, no Table element is
// written.
bool sgrRetornaReservasCliente::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FTable_Specified;
    default: return false;
  }
}

// Table is an array property, so it goes to FreeOwnedItems rather than FreeOwned.
sgrRetornaReservasCliente::~sgrRetornaReservasCliente() {
  ::keldo::FreeOwnedItems(FTable);
}

// ReturnID (case 0) carries flag 0 and is always written; ReturnDescription and ReturnDataset
// depend on their flags. For example, a result with only ReturnID filled answers true, false,
// false for cases 0 to 2.
bool sgrAdicionarProgramacaoResult::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FReturnDescription_Specified;
    case 2: return FReturnDataset_Specified;
    default: return false;
  }
}

// ReturnDataset is a nested object that this result owns.
sgrAdicionarProgramacaoResult::~sgrAdicionarProgramacaoResult() {
  ::keldo::FreeOwned(FReturnDataset);
}

// Id is always written, while Mensagem and Identificador only when their flags are set. The
// Retorno descriptor names Retorno2 as its base and lists no rows of its own.
bool Retorno2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FMensagem_Specified;
    case 2: return FIdentificador_Specified;
    default: return false;
  }
}

// Cases follow kTable1Properties. Cases 0 to 16, 18, 19 and 23 are optional strings. Cases 17
// (DTINCL) and 20 to 22 (DTPREVORIG, DTPREVCHEGADA, DTULTPOS) are dateTime rows with flag 0 and
// always answer true. So IsStored(17) is true even on an untouched record, and IsStored(24) is
// false.
bool Table1::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCDMONIT_Specified;
    case 1: return FCDPROGRAMACAO_Specified;
    case 2: return FNRPLACA_Specified;
    case 3: return FCARRETA1_Specified;
    case 4: return FNRCPFMOT_Specified;
    case 5: return FDSMOT_Specified;
    case 6: return FFLSITUACAO_Specified;
    case 7: return FDSFLSITUACAO_Specified;
    case 8: return FCDCIDORIG_Specified;
    case 9: return FDSNOMECIDORIG_Specified;
    case 10: return FCDCIDDEST_Specified;
    case 11: return FDSNOMECIDDEST_Specified;
    case 12: return FNRCONTROLEPROGRAMACAO1_Specified;
    case 13: return FNRCONTROLEPROGRAMACAO2_Specified;
    case 14: return FNRCONTROLEPROGRAMACAO3_Specified;
    case 15: return FNRCONTROLEPROGRAMACAO4_Specified;
    case 16: return FNRCONTROLEPROGRAMACAO6_Specified;
    case 17: return true;
    case 18: return FCARACTERISTICAVEICULO_Specified;
    case 19: return FDSNOMEDESTINATARIO_Specified;
    case 20: return true;
    case 21: return true;
    case 22: return true;
    case 23: return FPROGRAMADORINCLUSAO_Specified;
    default: return false;
  }
}

// The four dateTime members are the only ones owned; the string columns need no release.
Table1::~Table1() {
  ::keldo::FreeOwned(FDTINCL);
  ::keldo::FreeOwned(FDTPREVORIG);
  ::keldo::FreeOwned(FDTPREVCHEGADA);
  ::keldo::FreeOwned(FDTULTPOS);
}

// Codigo, an integer with flag 0, is always written; Mensagem only when set.
bool sgrCancelaProgramacaoResult2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FMensagem_Specified;
    default: return false;
  }
}

// Same three answers as sgrAdicionarProgramacaoResult; only the type behind the ReturnDataset row
// differs (ReturnDataset2).
bool sgrEditarProgramacaoResult::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FReturnDescription_Specified;
    case 2: return FReturnDataset_Specified;
    default: return false;
  }
}

// Releases the owned ReturnDataset member, here a ReturnDataset2 by its property row.
sgrEditarProgramacaoResult::~sgrEditarProgramacaoResult() {
  ::keldo::FreeOwned(FReturnDataset);
}

// Case 2 (vlPeso, a nillable decimal) and cases 5 to 7 (the three dates) are always true. The five
// strings and the destinatarios array at case 8 depend on their flags.
bool programacao::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FnrProgramacao_Specified;
    case 1: return FcdProduto_Specified;
    case 2: return true;
    case 3: return FcdTipoCarga_Specified;
    case 4: return FnrCGCCPFLocalCarregamento_Specified;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return Fdestinatarios_Specified;
    default: return false;
  }
}

// destinatarios is the only array; vlPeso and the three dates are single owned values.
programacao::~programacao() {
  ::keldo::FreeOwnedItems(Fdestinatarios);
  ::keldo::FreeOwned(FvlPeso);
  ::keldo::FreeOwned(FdtPrevIniCarreg);
  ::keldo::FreeOwned(FdtPrevFimCarreg);
  ::keldo::FreeOwned(FdtConfirmacao);
}

// Cases 3 (dtPrevChegada) and 5 (vlProdutoDestinatario) are always true; the other seven rows are
// optional strings.
bool DestinatarioProgramacao::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FnrCGCCPFLocalDescarga_Specified;
    case 1: return FdsCliDestino_Specified;
    case 2: return FcdCidDestino_Specified;
    case 3: return true;
    case 4: return FcdProdutoDestinatario_Specified;
    case 5: return true;
    case 6: return FnrControleProgramacao1_Specified;
    case 7: return FObservacao_Specified;
    case 8: return FflTrocaNota_Specified;
    default: return false;
  }
}

// The arrival date and the product value are this class's only owned members.
DestinatarioProgramacao::~DestinatarioProgramacao() {
  ::keldo::FreeOwned(FdtPrevChegada);
  ::keldo::FreeOwned(FvlProdutoDestinatario);
}

// Of the 32 rows, cases 1 to 5, 7, 8, 13, 14, 21 to 24 and 27 to 31 are flagged 0 or eoNillable
// and always answer true. The remaining cases are optional strings, plus the Entregas array at
// case 25, and each answers with its flag.
bool Viagem::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FIdentificador_Specified;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return FCNPJUnidade_Specified;
    case 7: return true;
    case 8: return true;
    case 9: return FCodigoOrigem_Specified;
    case 10: return FOrigem_Specified;
    case 11: return FCodigoDestino_Specified;
    case 12: return FDestino_Specified;
    case 13: return true;
    case 14: return true;
    case 15: return FProduto_Specified;
    case 16: return FObservacoes_Specified;
    case 17: return FMotorista_Specified;
    case 18: return FPlaca_Specified;
    case 19: return FFoneMotorista_Specified;
    case 20: return FTipo_Specified;
    case 21: return true;
    case 22: return true;
    case 23: return true;
    case 24: return true;
    case 25: return FEntregas_Specified;
    case 26: return FNumeroOrdemCarregamento_Specified;
    case 27: return true;
    case 28: return true;
    case 29: return true;
    case 30: return true;
    case 31: return true;
    default: return false;
  }
}

// Entregas is the one array. The other eight calls cover the two estimates, the weight, value and
// volume decimals, and the three loading and pre-cooling times.
Viagem::~Viagem() {
  ::keldo::FreeOwnedItems(FEntregas);
  ::keldo::FreeOwned(FEstimativaInicio);
  ::keldo::FreeOwned(FEstimativaFim);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FValor);
  ::keldo::FreeOwned(FCubagem);
  ::keldo::FreeOwned(FInicioCarregamento);
  ::keldo::FreeOwned(FFimCarregamento);
  ::keldo::FreeOwned(FInicioPreFrio);
}

// The integer and boolean rows at cases 0, 4, 6, 9, 10, 18 and 19 are always true. The strings and
// the ItensDevolvidos array at case 20 follow their flags.
bool Anomalia::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FSenhaControle_Specified;
    case 2: return FCodigoMotivo_Specified;
    case 3: return FMotivo_Specified;
    case 4: return true;
    case 5: return FSetor_Specified;
    case 6: return true;
    case 7: return FArea_Specified;
    case 8: return FObservacao_Specified;
    case 9: return true;
    case 10: return true;
    case 11: return FLoginUsuario_Specified;
    case 12: return FOperador_Specified;
    case 13: return FNumeroViagem_Specified;
    case 14: return FCNPJUnidade_Specified;
    case 15: return FNumeroNF_Specified;
    case 16: return FSerieNF_Specified;
    case 17: return FPlaca_Specified;
    case 18: return true;
    case 19: return true;
    case 20: return FItensDevolvidos_Specified;
    default: return false;
  }
}

// ItensDevolvidos is the only owned member; the other twenty rows are strings, integers or a
// boolean.
Anomalia::~Anomalia() {
  ::keldo::FreeOwnedItems(FItensDevolvidos);
}

// All three rows carry flag 0 (two decimals and the integer Orderm), so every index from 0 to 2
// answers true.
bool CoordenadaRoteiro::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    default: return false;
  }
}

// Latitude and Longitude are owned decimals.
CoordenadaRoteiro::~CoordenadaRoteiro() {
  ::keldo::FreeOwned(FLatitude);
  ::keldo::FreeOwned(FLongitude);
}

// TripId and the six decimal indicators (cases 0 to 6) are always written; Motivo is the only
// optional row.
bool Indicadores::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return FMotivo_Specified;
    default: return false;
  }
}

// Frees the six decimal indicators; TripId and Motivo need no release.
Indicadores::~Indicadores() {
  ::keldo::FreeOwned(FEfetividadeNF);
  ::keldo::FreeOwned(FDevolucao);
  ::keldo::FreeOwned(FReentrega);
  ::keldo::FreeOwned(FViagensAprovadasFrio);
  ::keldo::FreeOwned(FHomologacao);
  ::keldo::FreeOwned(FLargada);
}

// Every row is optional, so an object with no flag set answers false for all four cases and writes
// no element.
bool RoteiroViagem::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FIdentificador_Specified;
    case 1: return FPlaca_Specified;
    case 2: return FCoordenadas_Specified;
    case 3: return FObservacoes_Specified;
    default: return false;
  }
}

// Coordenadas is the owned array of route points.
RoteiroViagem::~RoteiroViagem() {
  ::keldo::FreeOwnedItems(FCoordenadas);
}

// Only cases 1, 4, 13 and 19 to 23 depend on flags. The id, the dates, the totals, the counts, the
// status and the nillable party ids always answer true.
bool ViagemPlanejada::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FIdentificador_Specified;
    case 2: return true;
    case 3: return true;
    case 4: return FCodigoRota_Specified;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return true;
    case 11: return true;
    case 12: return true;
    case 13: return FObservacoes_Specified;
    case 14: return true;
    case 15: return true;
    case 16: return true;
    case 17: return true;
    case 18: return true;
    case 19: return FPlaca_Specified;
    case 20: return FCNPJUnidade_Specified;
    case 21: return FOrdemEmbarque_Specified;
    case 22: return FDoca_Specified;
    case 23: return FEntregas_Specified;
    default: return false;
  }
}

// Entregas, plus the two dates, the four decimal totals and the nillable DataConfirmacao.
ViagemPlanejada::~ViagemPlanejada() {
  ::keldo::FreeOwnedItems(FEntregas);
  ::keldo::FreeOwned(FDataCriacao);
  ::keldo::FreeOwned(FDataEstimada);
  ::keldo::FreeOwned(FPesoTotal);
  ::keldo::FreeOwned(FPesoLiquidoTotal);
  ::keldo::FreeOwned(FCubagemTotal);
  ::keldo::FreeOwned(FValorTotal);
  ::keldo::FreeOwned(FDataConfirmacao);
}

// Only CodigoCliente (case 2) and Observacoes (case 10) can be left out; the twelve other rows are
// always written.
bool EntregaPlanejada::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return true;
    case 2: return FCodigoCliente_Specified;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return FObservacoes_Specified;
    case 11: return true;
    case 12: return true;
    case 13: return true;
    default: return false;
  }
}

// Seven owned values: DataCriacao, the four totals and the two estimates.
EntregaPlanejada::~EntregaPlanejada() {
  ::keldo::FreeOwned(FDataCriacao);
  ::keldo::FreeOwned(FPesoTotal);
  ::keldo::FreeOwned(FPesoLiquidoTotal);
  ::keldo::FreeOwned(FCubagemTotal);
  ::keldo::FreeOwned(FValorTotal);
  ::keldo::FreeOwned(FEstimativaInicio);
  ::keldo::FreeOwned(FEstimativaFim);
}

// CodigoStatus (case 2) is an integer with flag 0; Placa and Status are optional strings.
bool StatusVeiculo2::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FPlaca_Specified;
    case 1: return FStatus_Specified;
    case 2: return true;
    default: return false;
  }
}

// Cases 1 to 3 (the nillable quantities and weights) and cases 8 and 10 (IdSetor, IdArea) are
// always true; the strings follow their flags.
bool ItemAnomalia::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCodigo_Specified;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return FNFDevolucao_Specified;
    case 5: return FSerieNFDevolucao_Specified;
    case 6: return FCodigoMotivo_Specified;
    case 7: return FMotivo_Specified;
    case 8: return true;
    case 9: return FSetor_Specified;
    case 10: return true;
    case 11: return FArea_Specified;
    default: return false;
  }
}

// The returned quantity and the two returned weights, all decimals.
ItemAnomalia::~ItemAnomalia() {
  ::keldo::FreeOwned(FQtdeDevolvida);
  ::keldo::FreeOwned(FPesoBrutoDevolvido);
  ::keldo::FreeOwned(FPesoLiquidoDevolvido);
}

// IdViagem (case 1) and cases 4 to 8 (Serie, the two delivery times, EntregaManual, IdOperador)
// are always written.
bool NotaEntregue::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FIdentificador_Specified;
    case 1: return true;
    case 2: return FPlaca_Specified;
    case 3: return FNotaFiscal_Specified;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return FOperador_Specified;
    default: return false;
  }
}

// The start and end of delivery are owned dateTime values.
NotaEntregue::~NotaEntregue() {
  ::keldo::FreeOwned(FInicioEntrega);
  ::keldo::FreeOwned(FConclusaoEntrega);
}

// All six rows are optional strings. Pessoa holds no date, decimal or array member, so nothing of
// it needs a FreeOwned call.
bool Pessoa::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCargo_Specified;
    case 1: return FCelular_Specified;
    case 2: return FCodigo_Specified;
    case 3: return FEmail_Specified;
    case 4: return FFone_Specified;
    case 5: return FNome_Specified;
    default: return false;
  }
}

// Cases 14 to 18, 21 and 22 (the dates, Ativo, TempoServico, DataValidadeCNH) are always true. The
// 17 string rows answer with their flags.
bool Motorista::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FApelido_Specified;
    case 1: return FNome_Specified;
    case 2: return FEndereco_Specified;
    case 3: return FComplemento_Specified;
    case 4: return FCep_Specified;
    case 5: return FCidade_Specified;
    case 6: return FEstado_Specified;
    case 7: return FRG_Specified;
    case 8: return FCPF_Specified;
    case 9: return FCNH_Specified;
    case 10: return FCategoria_Specified;
    case 11: return FTelefoneCasa_Specified;
    case 12: return FCelular_Specified;
    case 13: return FEmail_Specified;
    case 14: return true;
    case 15: return true;
    case 16: return true;
    case 17: return true;
    case 18: return true;
    case 19: return FNomePai_Specified;
    case 20: return FNomeMae_Specified;
    case 21: return true;
    case 22: return true;
    case 23: return FTelefoneTrabalho_Specified;
    default: return false;
  }
}

// The five dateTime rows of kMotoristaProperties, all nillable.
Motorista::~Motorista() {
  ::keldo::FreeOwned(FDataAdmissao);
  ::keldo::FreeOwned(FDataDemissao);
  ::keldo::FreeOwned(FLicencaMotoristaVencimento);
  ::keldo::FreeOwned(FDataLicenca);
  ::keldo::FreeOwned(FDataValidadeCNH);
}

// Sequencia (a byte), the seven decimals, ValidoAte, FabricadoEm and DiasValidade are always
// written. Codigo, Descricao, Unidade and Lote follow their flags.
bool Item::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FCodigo_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FUnidade_Specified;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return true;
    case 11: return FLote_Specified;
    case 12: return true;
    case 13: return true;
    case 14: return true;
    default: return false;
  }
}

// Nine owned values: the seven decimals, then ValidoAte and FabricadoEm.
Item::~Item() {
  ::keldo::FreeOwned(FQuantidade);
  ::keldo::FreeOwned(FValorUnitario);
  ::keldo::FreeOwned(FPesoUnitario);
  ::keldo::FreeOwned(FPesoTotalBruto);
  ::keldo::FreeOwned(FPesoTotalLiquido);
  ::keldo::FreeOwned(FPesoLiquidoUnitario);
  ::keldo::FreeOwned(FCubagemUnitaria);
  ::keldo::FreeOwned(FValidoAte);
  ::keldo::FreeOwned(FFabricadoEm);
}

// Cases 0, 3 to 9, 15 and 16 are always true. NotasFiscais (case 14), the address strings and the
// four receiving-window strings (cases 17 to 20) follow their flags.
bool Entrega::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FCodigo_Specified;
    case 2: return FReferencia_Specified;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return FEndereco_Specified;
    case 11: return FBairro_Specified;
    case 12: return FCidade_Specified;
    case 13: return FTipoCliente_Specified;
    case 14: return FNotasFiscais_Specified;
    case 15: return true;
    case 16: return true;
    case 17: return FIniRecebManha_Specified;
    case 18: return FFimRecebManha_Specified;
    case 19: return FIniRecebTarde_Specified;
    case 20: return FFimRecebTarde_Specified;
    default: return false;
  }
}

// NotasFiscais first, then the coordinates, the two estimates and the three amounts.
Entrega::~Entrega() {
  ::keldo::FreeOwnedItems(FNotasFiscais);
  ::keldo::FreeOwned(FLatitude);
  ::keldo::FreeOwned(FLongitude);
  ::keldo::FreeOwned(FEstimativaInicio);
  ::keldo::FreeOwned(FEstimativaFim);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FCubagem);
  ::keldo::FreeOwned(FValor);
}

// The largest table here, with 37 rows: 24 optional strings, the Itens array at case 31, and
// twelve always-stored rows (0, 2, 5 to 10, 32, 34 to 36). For example, IsStored(32) is true for
// DivisaoEmpresarial even when it was never set.
bool NotaFiscal::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FNumero_Specified;
    case 2: return true;
    case 3: return FTipoOperacao_Specified;
    case 4: return FReferencia_Specified;
    case 5: return true;
    case 6: return true;
    case 7: return true;
    case 8: return true;
    case 9: return true;
    case 10: return true;
    case 11: return FObservacoes_Specified;
    case 12: return FCodigoVendedor_Specified;
    case 13: return FCodigoPromotor_Specified;
    case 14: return FCodigoSupervisor_Specified;
    case 15: return FCodigoGerente_Specified;
    case 16: return FIdVendedor_Specified;
    case 17: return FNomeVendedor_Specified;
    case 18: return FFoneVendedor_Specified;
    case 19: return FEmailVendedor_Specified;
    case 20: return FNomeSupervisor_Specified;
    case 21: return FFoneSupervisor_Specified;
    case 22: return FEmailSupervisor_Specified;
    case 23: return FIdPromotor_Specified;
    case 24: return FNomePromotor_Specified;
    case 25: return FFonePromotor_Specified;
    case 26: return FEmailPromotor_Specified;
    case 27: return FIdGerente_Specified;
    case 28: return FNomeGerente_Specified;
    case 29: return FFoneGerente_Specified;
    case 30: return FEmailGerente_Specified;
    case 31: return FItens_Specified;
    case 32: return true;
    case 33: return FNumeroOrdem_Specified;
    case 34: return true;
    case 35: return true;
    case 36: return true;
    default: return false;
  }
}

// Itens, the two estimates and the four amounts.
NotaFiscal::~NotaFiscal() {
  ::keldo::FreeOwnedItems(FItens);
  ::keldo::FreeOwned(FEstimativaInicio);
  ::keldo::FreeOwned(FEstimativaFim);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FPesoLiquido);
  ::keldo::FreeOwned(FCubagem);
  ::keldo::FreeOwned(FValor);
}

// TipoRetorno (case 0) and IdViagem (case 8) are always written; the strings and ItensDevolvidos
// follow their flags.
bool RetornoDevolucao::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return FSenhaControle_Specified;
    case 2: return FCodigoMotivo_Specified;
    case 3: return FMotivo_Specified;
    case 4: return FNumeroViagem_Specified;
    case 5: return FCNPJUnidade_Specified;
    case 6: return FNumeroNF_Specified;
    case 7: return FPlaca_Specified;
    case 8: return true;
    case 9: return FItensDevolvidos_Specified;
    default: return false;
  }
}

// ItensDevolvidos is the only owned member.
RetornoDevolucao::~RetornoDevolucao() {
  ::keldo::FreeOwnedItems(FItensDevolvidos);
}

// The five nillable decimals (cases 1 to 5) are always true; Codigo and the two return-invoice
// strings are optional.
bool ItemDevolucao::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCodigo_Specified;
    case 1: return true;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return true;
    case 6: return FNFDevolucao_Specified;
    case 7: return FSerieNFDevolucao_Specified;
    default: return false;
  }
}

// Five owned decimals, one for each quantity, value, weight and volume row.
ItemDevolucao::~ItemDevolucao() {
  ::keldo::FreeOwned(FQtdeDevolvida);
  ::keldo::FreeOwned(FValorDevolvido);
  ::keldo::FreeOwned(FPesoBrutoDevolvido);
  ::keldo::FreeOwned(FPesoLiquidoDevolvido);
  ::keldo::FreeOwned(FCubagemDevolida);
}

// Latitude and Longitude (cases 0 and 1) are decimals with flag 0; the eight strings after them
// are optional.
bool Cliente::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return true;
    case 1: return true;
    case 2: return FNome_Specified;
    case 3: return FCidade_Specified;
    case 4: return FCodigo_Specified;
    case 5: return FEndereco_Specified;
    case 6: return FEmail_Specified;
    case 7: return FTelefone_Specified;
    case 8: return FCep_Specified;
    case 9: return FBairro_Specified;
    default: return false;
  }
}

// The two coordinates are owned decimals.
Cliente::~Cliente() {
  ::keldo::FreeOwned(FLatitude);
  ::keldo::FreeOwned(FLongitude);
}

// Cases 0 to 17 are optional strings. Only the booleans Unidade and Cooperativa (cases 18 and 19)
// are always written.
bool Transportadora::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FNome_Specified;
    case 1: return FNomeFantasia_Specified;
    case 2: return FCNPJ_Specified;
    case 3: return FEndereco_Specified;
    case 4: return FComplemento_Specified;
    case 5: return FCEP_Specified;
    case 6: return FCidade_Specified;
    case 7: return FEstado_Specified;
    case 8: return FFone_Specified;
    case 9: return FFax_Specified;
    case 10: return FCelular_Specified;
    case 11: return FFone2_Specified;
    case 12: return FEmail_Specified;
    case 13: return FSkype_Specified;
    case 14: return FEmail2_Specified;
    case 15: return FEmailsPanico_Specified;
    case 16: return FObservacoes_Specified;
    case 17: return FWebsite_Specified;
    case 18: return true;
    case 19: return true;
    default: return false;
  }
}

// Peso, Cubagem, Valor and Status (cases 2, 3, 4 and 6) are always written.
bool Produto::IsStored(std::size_t property_index) const {
  switch (property_index - 0) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    case 2: return true;
    case 3: return true;
    case 4: return true;
    case 5: return FUnidade_Specified;
    case 6: return true;
    default: return false;
  }
}

// The three nillable decimals; Status and the strings need no release.
Produto::~Produto() {
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FCubagem);
  ::keldo::FreeOwned(FValor);
}

namespace {
::keldo::TRemotable* NewsgrRetornaReservasClienteResult2() { return new sgrRetornaReservasClienteResult2; }
::keldo::TRemotable* NewsgrRetornaReservasClienteResult() { return new sgrRetornaReservasClienteResult; }
::keldo::TRemotable* NewReturnDataset() { return new ReturnDataset; }
::keldo::TRemotable* NewReturnDataset2() { return new ReturnDataset2; }
::keldo::TRemotable* NewsgrRetornaReservasCliente() { return new sgrRetornaReservasCliente; }
::keldo::TRemotable* NewsgrAdicionarProgramacaoResult() { return new sgrAdicionarProgramacaoResult; }
::keldo::TRemotable* NewRetorno2() { return new Retorno2; }
::keldo::TRemotable* NewRetorno() { return new Retorno; }
::keldo::TRemotable* NewTable1() { return new Table1; }
::keldo::TRemotable* NewsgrCancelaProgramacaoResult2() { return new sgrCancelaProgramacaoResult2; }
::keldo::TRemotable* NewsgrCancelaProgramacaoResult() { return new sgrCancelaProgramacaoResult; }
::keldo::TRemotable* NewsgrEditarProgramacaoResult() { return new sgrEditarProgramacaoResult; }
::keldo::TRemotable* Newprogramacao() { return new programacao; }
::keldo::TRemotable* NewDestinatarioProgramacao() { return new DestinatarioProgramacao; }
::keldo::TRemotable* NewViagem() { return new Viagem; }
::keldo::TRemotable* NewAnomalia() { return new Anomalia; }
::keldo::TRemotable* NewCoordenadaRoteiro() { return new CoordenadaRoteiro; }
::keldo::TRemotable* NewIndicadores() { return new Indicadores; }
::keldo::TRemotable* NewRoteiroViagem() { return new RoteiroViagem; }
::keldo::TRemotable* NewViagemPlanejada() { return new ViagemPlanejada; }
::keldo::TRemotable* NewEntregaPlanejada() { return new EntregaPlanejada; }
::keldo::TRemotable* NewStatusVeiculo2() { return new StatusVeiculo2; }
::keldo::TRemotable* NewStatusVeiculo() { return new StatusVeiculo; }
::keldo::TRemotable* NewItemAnomalia() { return new ItemAnomalia; }
::keldo::TRemotable* NewNotaEntregue() { return new NotaEntregue; }
::keldo::TRemotable* NewPessoa() { return new Pessoa; }
::keldo::TRemotable* NewMotorista() { return new Motorista; }
::keldo::TRemotable* NewItem() { return new Item; }
::keldo::TRemotable* NewEntrega() { return new Entrega; }
::keldo::TRemotable* NewNotaFiscal() { return new NotaFiscal; }
::keldo::TRemotable* NewRetornoDevolucao() { return new RetornoDevolucao; }
::keldo::TRemotable* NewItemDevolucao() { return new ItemDevolucao; }
::keldo::TRemotable* NewCliente() { return new Cliente; }
::keldo::TRemotable* NewTransportadora() { return new Transportadora; }
::keldo::TRemotable* NewProduto() { return new Produto; }
// Rows in the order IsStored numbers them. Each row gives the element name, its type descriptor
// and its flags (eoOptional, eoNillable, eoReference or 0). Moving a row or changing its flag
// changes which case of the class's IsStored answers for it, so the table and IsStored are edited
// together.
const ::keldo::PropertyInfo ksgrRetornaReservasClienteResult2Properties[] = {
    {"sgrRetornaReservasCliente", &info::sgrRetornaReservasCliente, ::keldo::eoOptional},
};
// Shared by ReturnDataset and ReturnDataset2. schema is typed with the partners XML-document
// descriptor and flagged eoReference.
const ::keldo::PropertyInfo kReturnDatasetProperties[] = {
    {"schema", &::keldo::partners::kXMLDocumentTypeInfo, ::keldo::eoReference},
};
// Table is typed ArrayOfTable1, whose items are Table1 records. kTypeRows also pairs this property
// with the item name Table1.
const ::keldo::PropertyInfo ksgrRetornaReservasClienteProperties[] = {
    {"Table", &info::ArrayOfTable1, ::keldo::eoOptional},
};
// ReturnID, flagged 0, is the one required row; the dataset is typed ReturnDataset.
const ::keldo::PropertyInfo ksgrAdicionarProgramacaoResultProperties[] = {
    {"ReturnID", &::keldo::builtin::kInt, 0},
    {"ReturnDescription", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"ReturnDataset", &info::ReturnDataset, ::keldo::eoOptional},
};
// Retorno's descriptor has no table and names Retorno2 as its base.
const ::keldo::PropertyInfo kRetorno2Properties[] = {
    {"Id", &::keldo::builtin::kInt, 0},
    {"Mensagem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 24 rows. Every column is an optional string except the four dateTime rows DTINCL, DTPREVORIG,
// DTPREVCHEGADA and DTULTPOS, which carry flag 0.
const ::keldo::PropertyInfo kTable1Properties[] = {
    {"CDMONIT", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CDPROGRAMACAO", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRPLACA", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CARRETA1", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCPFMOT", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DSMOT", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FLSITUACAO", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DSFLSITUACAO", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CDCIDORIG", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DSNOMECIDORIG", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CDCIDDEST", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DSNOMECIDDEST", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCONTROLEPROGRAMACAO1", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCONTROLEPROGRAMACAO2", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCONTROLEPROGRAMACAO3", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCONTROLEPROGRAMACAO4", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NRCONTROLEPROGRAMACAO6", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DTINCL", &::keldo::kXSDateTimeTypeInfo, 0},
    {"CARACTERISTICAVEICULO", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DSNOMEDESTINATARIO", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DTPREVORIG", &::keldo::kXSDateTimeTypeInfo, 0},
    {"DTPREVCHEGADA", &::keldo::kXSDateTimeTypeInfo, 0},
    {"DTULTPOS", &::keldo::kXSDateTimeTypeInfo, 0},
    {"PROGRAMADORINCLUSAO", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Codigo is an integer with flag 0; Mensagem is optional.
const ::keldo::PropertyInfo ksgrCancelaProgramacaoResult2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 0},
    {"Mensagem", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Identical to ksgrAdicionarProgramacaoResultProperties except that ReturnDataset is typed
// ReturnDataset2.
const ::keldo::PropertyInfo ksgrEditarProgramacaoResultProperties[] = {
    {"ReturnID", &::keldo::builtin::kInt, 0},
    {"ReturnDescription", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"ReturnDataset", &info::ReturnDataset2, ::keldo::eoOptional},
};
// vlPeso is the only nillable row; the three dates carry flag 0 and destinatarios holds
// DestinatarioProgramacao records.
const ::keldo::PropertyInfo kprogramacaoProperties[] = {
    {"nrProgramacao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"cdProduto", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"vlPeso", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"cdTipoCarga", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"nrCGCCPFLocalCarregamento", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"dtPrevIniCarreg", &::keldo::kXSDateTimeTypeInfo, 0},
    {"dtPrevFimCarreg", &::keldo::kXSDateTimeTypeInfo, 0},
    {"dtConfirmacao", &::keldo::kXSDateTimeTypeInfo, 0},
    {"destinatarios", &info::ArrayOfDestinatarioProgramacao, ::keldo::eoOptional},
};
// One dateTime and one nillable decimal among seven optional strings.
const ::keldo::PropertyInfo kDestinatarioProgramacaoProperties[] = {
    {"nrCGCCPFLocalDescarga", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"dsCliDestino", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"cdCidDestino", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"dtPrevChegada", &::keldo::kXSDateTimeTypeInfo, 0},
    {"cdProdutoDestinatario", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"vlProdutoDestinatario", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"nrControleProgramacao1", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"flTrocaNota", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 32 rows. The party ids and the temperatures are nillable integers, ViagemPrioritaria and
// QtdCaixas are integers with flag 0, and PossuiOrdemEspecial is a boolean. Entregas is an
// ArrayOfEntrega.
const ::keldo::PropertyInfo kViagemProperties[] = {
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EstimativaInicio", &::keldo::kXSDateTimeTypeInfo, 0},
    {"EstimativaFim", &::keldo::kXSDateTimeTypeInfo, 0},
    {"IdCliente", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdEmbarcador", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdUnidade", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"CNPJUnidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdCooperativa", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdTransportadora", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"CodigoOrigem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Origem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoDestino", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Destino", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"TemperaturaMinima", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"TemperaturaMaxima", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"Produto", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Motorista", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FoneMotorista", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Tipo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Peso", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Valor", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Cubagem", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"ViagemPrioritaria", &::keldo::builtin::kInt, 0},
    {"Entregas", &info::ArrayOfEntrega, ::keldo::eoOptional},
    {"NumeroOrdemCarregamento", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"QtdCaixas", &::keldo::builtin::kInt, 0},
    {"PossuiOrdemEspecial", &::keldo::builtin::kBoolean, 0},
    {"InicioCarregamento", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"FimCarregamento", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"InicioPreFrio", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
};
// Integer ids with flag 0 sit between the optional strings; ItensDevolvidos holds ItemAnomalia
// records and DevolucaoContabil is a boolean.
const ::keldo::PropertyInfo kAnomaliaProperties[] = {
    {"TipoRetorno", &::keldo::builtin::kInt, 0},
    {"SenhaControle", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoMotivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Motivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdSetor", &::keldo::builtin::kInt, 0},
    {"Setor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdArea", &::keldo::builtin::kInt, 0},
    {"Area", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Observacao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdUsuario", &::keldo::builtin::kInt, 0},
    {"IdOperador", &::keldo::builtin::kInt, 0},
    {"LoginUsuario", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Operador", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NumeroViagem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CNPJUnidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NumeroNF", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"SerieNF", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdViagem", &::keldo::builtin::kInt, 0},
    {"DevolucaoContabil", &::keldo::builtin::kBoolean, 0},
    {"ItensDevolvidos", &info::ArrayOfItemAnomalia, ::keldo::eoOptional},
};
// All three rows carry flag 0: two decimals and an integer position.
const ::keldo::PropertyInfo kCoordenadaRoteiroProperties[] = {
    {"Latitude", &::keldo::kXSDecimalTypeInfo, 0},
    {"Longitude", &::keldo::kXSDecimalTypeInfo, 0},
    {"Orderm", &::keldo::builtin::kInt, 0},
};
// TripId and six decimal indicators with flag 0, then an optional Motivo.
const ::keldo::PropertyInfo kIndicadoresProperties[] = {
    {"TripId", &::keldo::builtin::kInt, 0},
    {"EfetividadeNF", &::keldo::kXSDecimalTypeInfo, 0},
    {"Devolucao", &::keldo::kXSDecimalTypeInfo, 0},
    {"Reentrega", &::keldo::kXSDecimalTypeInfo, 0},
    {"ViagensAprovadasFrio", &::keldo::kXSDecimalTypeInfo, 0},
    {"Homologacao", &::keldo::kXSDecimalTypeInfo, 0},
    {"Largada", &::keldo::kXSDecimalTypeInfo, 0},
    {"Motivo", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Four optional rows; Coordenadas holds CoordenadaRoteiro records.
const ::keldo::PropertyInfo kRoteiroViagemProperties[] = {
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Coordenadas", &info::ArrayOfCoordenadaRoteiro, ::keldo::eoOptional},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 24 rows. The totals are decimals with flag 0, DataConfirmacao and four party ids are nillable,
// and Entregas holds EntregaPlanejada records.
const ::keldo::PropertyInfo kViagemPlanejadaProperties[] = {
    {"Id", &::keldo::builtin::kInt, 0},
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DataCriacao", &::keldo::kXSDateTimeTypeInfo, 0},
    {"DataEstimada", &::keldo::kXSDateTimeTypeInfo, 0},
    {"CodigoRota", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdVeiculo", &::keldo::builtin::kInt, 0},
    {"PesoTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoLiquidoTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"CubagemTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"QtdCaixas", &::keldo::builtin::kInt, 0},
    {"QtdEntregas", &::keldo::builtin::kInt, 0},
    {"DataConfirmacao", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdEmbarcador", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdUnidade", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdCooperativa", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IdTransportadora", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"Status", &::keldo::builtin::kInt, 0},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CNPJUnidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"OrdemEmbarque", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Doca", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Entregas", &info::ArrayOfEntregaPlanejada, ::keldo::eoOptional},
};
// 14 rows, two of them optional (CodigoCliente, Observacoes).
const ::keldo::PropertyInfo kEntregaPlanejadaProperties[] = {
    {"Id", &::keldo::builtin::kInt, 0},
    {"DataCriacao", &::keldo::kXSDateTimeTypeInfo, 0},
    {"CodigoCliente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdReferencia", &::keldo::builtin::kInt, 0},
    {"PesoTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoLiquidoTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"CubagemTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 0},
    {"QtdCaixas", &::keldo::builtin::kInt, 0},
    {"Sequencia", &::keldo::builtin::kInt, 0},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Status", &::keldo::builtin::kInt, 0},
    {"EstimativaInicio", &::keldo::kXSDateTimeTypeInfo, 0},
    {"EstimativaFim", &::keldo::kXSDateTimeTypeInfo, 0},
};
// CodigoStatus is an integer, while Status is a string.
const ::keldo::PropertyInfo kStatusVeiculo2Properties[] = {
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Status", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoStatus", &::keldo::builtin::kInt, 0},
};
// 12 rows. The three returned amounts are nillable decimals, and IdSetor and IdArea are integers
// with flag 0.
const ::keldo::PropertyInfo kItemAnomaliaProperties[] = {
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"QtdeDevolvida", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"PesoBrutoDevolvido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"PesoLiquidoDevolvido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"NFDevolucao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"SerieNFDevolucao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoMotivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Motivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdSetor", &::keldo::builtin::kInt, 0},
    {"Setor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdArea", &::keldo::builtin::kInt, 0},
    {"Area", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Serie is an integer with flag 0 here, while NotaFiscal's Serie is a nillable integer. The
// invoice number itself is a string.
const ::keldo::PropertyInfo kNotaEntregueProperties[] = {
    {"Identificador", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdViagem", &::keldo::builtin::kInt, 0},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NotaFiscal", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Serie", &::keldo::builtin::kInt, 0},
    {"InicioEntrega", &::keldo::kXSDateTimeTypeInfo, 0},
    {"ConclusaoEntrega", &::keldo::kXSDateTimeTypeInfo, 0},
    {"EntregaManual", &::keldo::builtin::kBoolean, 0},
    {"IdOperador", &::keldo::builtin::kInt, 0},
    {"Operador", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Six optional strings. This one type is the parameter of ImportarVendedor, ImportarGerente,
// ImportarSupervisor and ImportarPromotor.
const ::keldo::PropertyInfo kPessoaProperties[] = {
    {"Cargo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Celular", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Email", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Fone", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 24 rows. The five dates are nillable, TempoServico is an integer with flag 0, and Ativo is a
// boolean.
const ::keldo::PropertyInfo kMotoristaProperties[] = {
    {"Apelido", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Complemento", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cep", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Estado", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"RG", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CPF", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CNH", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Categoria", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"TelefoneCasa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Celular", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Email", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"DataAdmissao", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"DataDemissao", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"Ativo", &::keldo::builtin::kBoolean, 0},
    {"LicencaMotoristaVencimento", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"DataLicenca", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"NomePai", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomeMae", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"TempoServico", &::keldo::builtin::kInt, 0},
    {"DataValidadeCNH", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"TelefoneTrabalho", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Sequencia is typed kByte, unlike the kShort Sequencia of Entrega and NotaFiscal.
const ::keldo::PropertyInfo kItemProperties[] = {
    {"Sequencia", &::keldo::builtin::kByte, 0},
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Descricao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Unidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 0},
    {"ValorUnitario", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoUnitario", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoTotalBruto", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoTotalLiquido", &::keldo::kXSDecimalTypeInfo, 0},
    {"PesoLiquidoUnitario", &::keldo::kXSDecimalTypeInfo, 0},
    {"CubagemUnitaria", &::keldo::kXSDecimalTypeInfo, 0},
    {"Lote", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"ValidoAte", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"FabricadoEm", &::keldo::kXSDateTimeTypeInfo, ::keldo::eoNillable},
    {"DiasValidade", &::keldo::builtin::kInt, 0},
};
// Entrega carries its invoices as an ArrayOfNotaFiscal, and each NotaFiscal carries an
// ArrayOfItem. So a Viagem sent to ImportarViagem nests Entrega, then NotaFiscal, then Item, and
// each level's destructor frees the level below.
const ::keldo::PropertyInfo kEntregaProperties[] = {
    {"Sequencia", &::keldo::builtin::kShort, 0},
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Referencia", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Latitude", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Longitude", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"EstimativaInicio", &::keldo::kXSDateTimeTypeInfo, 0},
    {"EstimativaFim", &::keldo::kXSDateTimeTypeInfo, 0},
    {"Peso", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Cubagem", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Valor", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Bairro", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"TipoCliente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NotasFiscais", &info::ArrayOfNotaFiscal, ::keldo::eoOptional},
    {"QtdCaixas", &::keldo::builtin::kInt, 0},
    {"TempoEntrega", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"IniRecebManha", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FimRecebManha", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IniRecebTarde", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FimRecebTarde", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 37 rows. The seller, supervisor, promoter and manager ids and contacts are optional strings, and
// DivisaoEmpresarial and NumeroPedido are nillable integers.
const ::keldo::PropertyInfo kNotaFiscalProperties[] = {
    {"Sequencia", &::keldo::builtin::kShort, 0},
    {"Numero", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Serie", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"TipoOperacao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Referencia", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EstimativaInicio", &::keldo::kXSDateTimeTypeInfo, 0},
    {"EstimativaFim", &::keldo::kXSDateTimeTypeInfo, 0},
    {"Peso", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"PesoLiquido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Cubagem", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Valor", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoVendedor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoPromotor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoSupervisor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoGerente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdVendedor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomeVendedor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FoneVendedor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EmailVendedor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomeSupervisor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FoneSupervisor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EmailSupervisor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdPromotor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomePromotor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FonePromotor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EmailPromotor", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdGerente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomeGerente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"FoneGerente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EmailGerente", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Itens", &info::ArrayOfItem, ::keldo::eoOptional},
    {"DivisaoEmpresarial", &::keldo::builtin::kInt, ::keldo::eoNillable},
    {"NumeroOrdem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"QtdCaixas", &::keldo::builtin::kInt, 0},
    {"OrdemEspecial", &::keldo::builtin::kBoolean, 0},
    {"NumeroPedido", &::keldo::builtin::kInt, ::keldo::eoNillable},
};
// TipoRetorno and IdViagem are integers with flag 0; ItensDevolvidos holds ItemDevolucao records.
const ::keldo::PropertyInfo kRetornoDevolucaoProperties[] = {
    {"TipoRetorno", &::keldo::builtin::kInt, 0},
    {"SenhaControle", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CodigoMotivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Motivo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NumeroViagem", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CNPJUnidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NumeroNF", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Placa", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"IdViagem", &::keldo::builtin::kInt, 0},
    {"ItensDevolvidos", &info::ArrayOfItemDevolucao, ::keldo::eoOptional},
};
// Five nillable decimals between the code and the return-invoice strings.
const ::keldo::PropertyInfo kItemDevolucaoProperties[] = {
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"QtdeDevolvida", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"ValorDevolvido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"PesoBrutoDevolvido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"PesoLiquidoDevolvido", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"CubagemDevolida", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"NFDevolucao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"SerieNFDevolucao", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// Two decimals with flag 0, then eight optional strings.
const ::keldo::PropertyInfo kClienteProperties[] = {
    {"Latitude", &::keldo::kXSDecimalTypeInfo, 0},
    {"Longitude", &::keldo::kXSDecimalTypeInfo, 0},
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Email", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Telefone", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cep", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Bairro", &::keldo::builtin::kString, ::keldo::eoOptional},
};
// 20 rows: eighteen optional strings and the two booleans Unidade and Cooperativa.
const ::keldo::PropertyInfo kTransportadoraProperties[] = {
    {"Nome", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"NomeFantasia", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CNPJ", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Endereco", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Complemento", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"CEP", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Cidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Estado", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Fone", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Fax", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Celular", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Fone2", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Email", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Skype", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Email2", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"EmailsPanico", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Observacoes", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Website", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Unidade", &::keldo::builtin::kBoolean, 0},
    {"Cooperativa", &::keldo::builtin::kBoolean, 0},
};
// Three nillable decimals and an integer Status among optional strings.
const ::keldo::PropertyInfo kProdutoProperties[] = {
    {"Codigo", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Descricao", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Peso", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Cubagem", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Valor", &::keldo::kXSDecimalTypeInfo, ::keldo::eoNillable},
    {"Unidade", &::keldo::builtin::kString, ::keldo::eoOptional},
    {"Status", &::keldo::builtin::kInt, 0},
};
}  // namespace

namespace info {
// Each descriptor gives a name, a kind, a base descriptor, a factory, a property table and a row
// count. The count is written by hand and must equal the table's rows (1 here), since nothing
// derives it from the array.
const ::keldo::TypeInfo sgrRetornaReservasClienteResult2{"sgrRetornaReservasClienteResult2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewsgrRetornaReservasClienteResult2, ksgrRetornaReservasClienteResult2Properties, 1};
// A descriptor for a subclass. Its base is sgrRetornaReservasClienteResult2, it gives no property
// table or count, and its factory builds the derived object. The HTTP interfaces return this type
// where the SOAP interface returns the 2-suffixed one.
const ::keldo::TypeInfo sgrRetornaReservasClienteResult{"sgrRetornaReservasClienteResult", ::keldo::TypeKind::Class, &sgrRetornaReservasClienteResult2, &NewsgrRetornaReservasClienteResult};
const ::keldo::TypeInfo ReturnDataset{"ReturnDataset", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewReturnDataset, kReturnDatasetProperties, 1};
// Has its own name and factory but points at the same single-row table as ReturnDataset.
const ::keldo::TypeInfo ReturnDataset2{"ReturnDataset2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewReturnDataset2, kReturnDatasetProperties, 1};
const ::keldo::TypeInfo sgrRetornaReservasCliente{"sgrRetornaReservasCliente", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewsgrRetornaReservasCliente, ksgrRetornaReservasClienteProperties, 1};
// Three rows. SOAP's sgrImportarProgramacao and sgrAdicionarProgramacao both return this type.
const ::keldo::TypeInfo sgrAdicionarProgramacaoResult{"sgrAdicionarProgramacaoResult", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewsgrAdicionarProgramacaoResult, ksgrAdicionarProgramacaoResultProperties, 3};
// Three rows; the SOAP operations returning a plain status use this type.
const ::keldo::TypeInfo Retorno2{"Retorno2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewRetorno2, kRetorno2Properties, 3};
// Names Retorno2 as its base with no table of its own; the HTTP interfaces' Autenticar,
// CancelarViagem and CancelarViagemPlanejada return it.
const ::keldo::TypeInfo Retorno{"Retorno", ::keldo::TypeKind::Class, &Retorno2, &NewRetorno};
// 24 must match kTable1Properties.
const ::keldo::TypeInfo Table1{"Table1", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewTable1, kTable1Properties, 24};
const ::keldo::TypeInfo sgrCancelaProgramacaoResult2{"sgrCancelaProgramacaoResult2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewsgrCancelaProgramacaoResult2, ksgrCancelaProgramacaoResult2Properties, 2};
// Derived from sgrCancelaProgramacaoResult2 with no rows of its own; returned by the HTTP cancel
// operations.
const ::keldo::TypeInfo sgrCancelaProgramacaoResult{"sgrCancelaProgramacaoResult", ::keldo::TypeKind::Class, &sgrCancelaProgramacaoResult2, &NewsgrCancelaProgramacaoResult};
const ::keldo::TypeInfo sgrEditarProgramacaoResult{"sgrEditarProgramacaoResult", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewsgrEditarProgramacaoResult, ksgrEditarProgramacaoResultProperties, 3};
// Nine rows; the parameter type of sgrImportarProgramacao, sgrAdicionarProgramacao and
// sgrEditarProgramacao.
const ::keldo::TypeInfo programacao{"programacao", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &Newprogramacao, kprogramacaoProperties, 9};
const ::keldo::TypeInfo DestinatarioProgramacao{"DestinatarioProgramacao", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewDestinatarioProgramacao, kDestinatarioProgramacaoProperties, 9};
// 32 rows; the parameter type of ImportarViagem and ImportarViagemFaturada.
const ::keldo::TypeInfo Viagem{"Viagem", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewViagem, kViagemProperties, 32};
const ::keldo::TypeInfo Anomalia{"Anomalia", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewAnomalia, kAnomaliaProperties, 21};
const ::keldo::TypeInfo CoordenadaRoteiro{"CoordenadaRoteiro", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewCoordenadaRoteiro, kCoordenadaRoteiroProperties, 3};
const ::keldo::TypeInfo Indicadores{"Indicadores", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewIndicadores, kIndicadoresProperties, 8};
const ::keldo::TypeInfo RoteiroViagem{"RoteiroViagem", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewRoteiroViagem, kRoteiroViagemProperties, 4};
// 24 rows; ImportarViagemPlanejada's parameter type.
const ::keldo::TypeInfo ViagemPlanejada{"ViagemPlanejada", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewViagemPlanejada, kViagemPlanejadaProperties, 24};
const ::keldo::TypeInfo EntregaPlanejada{"EntregaPlanejada", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewEntregaPlanejada, kEntregaPlanejadaProperties, 14};
const ::keldo::TypeInfo StatusVeiculo2{"StatusVeiculo2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewStatusVeiculo2, kStatusVeiculo2Properties, 3};
// Derived from StatusVeiculo2; the HTTP status and plate queries return it.
const ::keldo::TypeInfo StatusVeiculo{"StatusVeiculo", ::keldo::TypeKind::Class, &StatusVeiculo2, &NewStatusVeiculo};
const ::keldo::TypeInfo ItemAnomalia{"ItemAnomalia", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewItemAnomalia, kItemAnomaliaProperties, 12};
const ::keldo::TypeInfo NotaEntregue{"NotaEntregue", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewNotaEntregue, kNotaEntregueProperties, 10};
// Six rows; the one record type behind the four person-import operations.
const ::keldo::TypeInfo Pessoa{"Pessoa", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewPessoa, kPessoaProperties, 6};
const ::keldo::TypeInfo Motorista{"Motorista", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewMotorista, kMotoristaProperties, 24};
const ::keldo::TypeInfo Item{"Item", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewItem, kItemProperties, 15};
const ::keldo::TypeInfo Entrega{"Entrega", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewEntrega, kEntregaProperties, 21};
// 37 must equal the rows of kNotaFiscalProperties.
const ::keldo::TypeInfo NotaFiscal{"NotaFiscal", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewNotaFiscal, kNotaFiscalProperties, 37};
const ::keldo::TypeInfo RetornoDevolucao{"RetornoDevolucao", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewRetornoDevolucao, kRetornoDevolucaoProperties, 10};
const ::keldo::TypeInfo ItemDevolucao{"ItemDevolucao", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewItemDevolucao, kItemDevolucaoProperties, 8};
const ::keldo::TypeInfo Cliente{"Cliente", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewCliente, kClienteProperties, 10};
const ::keldo::TypeInfo Transportadora{"Transportadora", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewTransportadora, kTransportadoraProperties, 20};
const ::keldo::TypeInfo Produto{"Produto", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo, &NewProduto, kProdutoProperties, 7};
// Array descriptors have kind Array, no base, no factory and no properties. The last argument is
// the item descriptor, here Entrega.
const ::keldo::TypeInfo ArrayOfEntrega{"ArrayOfEntrega", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Entrega};
const ::keldo::TypeInfo ArrayOfTable1{"ArrayOfTable1", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Table1};
const ::keldo::TypeInfo ArrayOfDestinatarioProgramacao{"ArrayOfDestinatarioProgramacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &DestinatarioProgramacao};
// ArrayOfAnomalia2 and ArrayOfAnomalia are two names over the same item type, Anomalia. SOAP's
// RetornarAnomalias returns the 2-suffixed one and the HTTP variants the plain one.
const ::keldo::TypeInfo ArrayOfAnomalia2{"ArrayOfAnomalia2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Anomalia};
const ::keldo::TypeInfo ArrayOfAnomalia{"ArrayOfAnomalia", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Anomalia};
const ::keldo::TypeInfo ArrayOfItemAnomalia{"ArrayOfItemAnomalia", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &ItemAnomalia};
const ::keldo::TypeInfo ArrayOfCoordenadaRoteiro{"ArrayOfCoordenadaRoteiro", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &CoordenadaRoteiro};
const ::keldo::TypeInfo ArrayOfEntregaPlanejada{"ArrayOfEntregaPlanejada", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &EntregaPlanejada};
// As with the anomaly arrays: the 2-suffixed name goes to SOAP's RetornarNFsEntregues, the plain
// one to the HTTP variants.
const ::keldo::TypeInfo ArrayOfNotaEntregue2{"ArrayOfNotaEntregue2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &NotaEntregue};
const ::keldo::TypeInfo ArrayOfNotaEntregue{"ArrayOfNotaEntregue", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &NotaEntregue};
// ConsultaIndicadores' result; it has one name only, as no HTTP variant returns it.
const ::keldo::TypeInfo ArrayOfIndicadores{"ArrayOfIndicadores", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Indicadores};
const ::keldo::TypeInfo ArrayOfNotaFiscal{"ArrayOfNotaFiscal", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &NotaFiscal};
const ::keldo::TypeInfo ArrayOfItem{"ArrayOfItem", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &Item};
const ::keldo::TypeInfo ArrayOfItemDevolucao{"ArrayOfItemDevolucao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &ItemDevolucao};
// ArrayOfRetornoDevolucao2 serves SOAP's RetornarViagemDevolucao and ArrayOfRetornoDevolucao the
// HTTP variants, both over RetornoDevolucao.
const ::keldo::TypeInfo ArrayOfRetornoDevolucao2{"ArrayOfRetornoDevolucao2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &RetornoDevolucao};
const ::keldo::TypeInfo ArrayOfRetornoDevolucao{"ArrayOfRetornoDevolucao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &RetornoDevolucao};
}  // namespace info

// One overload per class deletes the object through its own type, so that class's destructor frees
// the members it owns. Deleting a null pointer does nothing, so an unset result can be passed in.
void FreeObject(sgrRetornaReservasClienteResult2* object) { delete object; }
// The derived result has its own overload; exact-type overload resolution picks it over the
// base's.
void FreeObject(sgrRetornaReservasClienteResult* object) { delete object; }
void FreeObject(ReturnDataset* object) { delete object; }
void FreeObject(ReturnDataset2* object) { delete object; }
void FreeObject(sgrRetornaReservasCliente* object) { delete object; }
void FreeObject(sgrAdicionarProgramacaoResult* object) { delete object; }
void FreeObject(Retorno2* object) { delete object; }
// Retorno is deleted through its own overload, like the other derived types.
void FreeObject(Retorno* object) { delete object; }
void FreeObject(Table1* object) { delete object; }
void FreeObject(sgrCancelaProgramacaoResult2* object) { delete object; }
void FreeObject(sgrCancelaProgramacaoResult* object) { delete object; }
void FreeObject(sgrEditarProgramacaoResult* object) { delete object; }
void FreeObject(programacao* object) { delete object; }
void FreeObject(DestinatarioProgramacao* object) { delete object; }
void FreeObject(Viagem* object) { delete object; }
void FreeObject(Anomalia* object) { delete object; }
void FreeObject(CoordenadaRoteiro* object) { delete object; }
void FreeObject(Indicadores* object) { delete object; }
void FreeObject(RoteiroViagem* object) { delete object; }
void FreeObject(ViagemPlanejada* object) { delete object; }
void FreeObject(EntregaPlanejada* object) { delete object; }
void FreeObject(StatusVeiculo2* object) { delete object; }
// StatusVeiculo gets its own overload beside StatusVeiculo2's.
void FreeObject(StatusVeiculo* object) { delete object; }
void FreeObject(ItemAnomalia* object) { delete object; }
void FreeObject(NotaEntregue* object) { delete object; }
void FreeObject(Pessoa* object) { delete object; }
void FreeObject(Motorista* object) { delete object; }
void FreeObject(Item* object) { delete object; }
void FreeObject(Entrega* object) { delete object; }
void FreeObject(NotaFiscal* object) { delete object; }
void FreeObject(RetornoDevolucao* object) { delete object; }
void FreeObject(ItemDevolucao* object) { delete object; }
void FreeObject(Cliente* object) { delete object; }
void FreeObject(Transportadora* object) { delete object; }
// The last class in the file; each class listed in the factories has a matching overload.
void FreeObject(Produto* object) { delete object; }

namespace {
using K = ::keldo::partners::TypeRow::Kind;
// Registration rows, one per class, array or item-name entry: the kind, the descriptor, a field
// left 0, and a name. In each X2 class or array row the last field holds the unsuffixed name X,
// and the X row itself leaves that field empty. ItemName rows attach to a class and pair one of
// its array properties with its item type name, as sgrRetornaReservasCliente's Table with Table1.
// Six properties have such rows.
const ::keldo::partners::TypeRow kTypeRows[] = {
    {K::Class, &info::sgrRetornaReservasClienteResult2, 0, "sgrRetornaReservasClienteResult2", "sgrRetornaReservasClienteResult"},
    {K::Class, &info::sgrRetornaReservasClienteResult, 0, "sgrRetornaReservasClienteResult", ""},
    {K::Class, &info::ReturnDataset, 0, "ReturnDataset", ""},
    {K::Class, &info::ReturnDataset2, 0, "ReturnDataset2", "ReturnDataset"},
    {K::Info, &info::ArrayOfEntrega, 0, "ArrayOfEntrega", ""},
    {K::Info, &info::ArrayOfTable1, 0, "ArrayOfTable1", ""},
    {K::Class, &info::sgrRetornaReservasCliente, 0, "sgrRetornaReservasCliente", ""},
    {K::ItemName, &info::sgrRetornaReservasCliente, 0, "Table", "Table1"},
    {K::Class, &info::sgrAdicionarProgramacaoResult, 0, "sgrAdicionarProgramacaoResult", ""},
    {K::Class, &info::Retorno2, 0, "Retorno2", "Retorno"},
    {K::Class, &info::Retorno, 0, "Retorno", ""},
    {K::Class, &info::Table1, 0, "Table1", ""},
    {K::Class, &info::sgrCancelaProgramacaoResult2, 0, "sgrCancelaProgramacaoResult2", "sgrCancelaProgramacaoResult"},
    {K::Class, &info::sgrCancelaProgramacaoResult, 0, "sgrCancelaProgramacaoResult", ""},
    {K::Class, &info::sgrEditarProgramacaoResult, 0, "sgrEditarProgramacaoResult", ""},
    {K::Info, &info::ArrayOfDestinatarioProgramacao, 0, "ArrayOfDestinatarioProgramacao", ""},
    {K::Class, &info::programacao, 0, "programacao", ""},
    {K::ItemName, &info::programacao, 0, "destinatarios", "DestinatarioProgramacao"},
    {K::Class, &info::DestinatarioProgramacao, 0, "DestinatarioProgramacao", ""},
    {K::Class, &info::Viagem, 0, "Viagem", ""},
    {K::Info, &info::ArrayOfAnomalia2, 0, "ArrayOfAnomalia2", "ArrayOfAnomalia"},
    {K::Info, &info::ArrayOfAnomalia, 0, "ArrayOfAnomalia", ""},
    {K::Info, &info::ArrayOfItemAnomalia, 0, "ArrayOfItemAnomalia", ""},
    {K::Class, &info::Anomalia, 0, "Anomalia", ""},
    {K::ItemName, &info::Anomalia, 0, "ItensDevolvidos", "ItemAnomalia"},
    {K::Class, &info::CoordenadaRoteiro, 0, "CoordenadaRoteiro", ""},
    {K::Class, &info::Indicadores, 0, "Indicadores", ""},
    {K::Info, &info::ArrayOfCoordenadaRoteiro, 0, "ArrayOfCoordenadaRoteiro", ""},
    {K::Class, &info::RoteiroViagem, 0, "RoteiroViagem", ""},
    {K::ItemName, &info::RoteiroViagem, 0, "Coordenadas", "CoordenadaRoteiro"},
    {K::Info, &info::ArrayOfEntregaPlanejada, 0, "ArrayOfEntregaPlanejada", ""},
    {K::Class, &info::ViagemPlanejada, 0, "ViagemPlanejada", ""},
    {K::ItemName, &info::ViagemPlanejada, 0, "Entregas", "EntregaPlanejada"},
    {K::Class, &info::EntregaPlanejada, 0, "EntregaPlanejada", ""},
    {K::Class, &info::StatusVeiculo2, 0, "StatusVeiculo2", "StatusVeiculo"},
    {K::Class, &info::StatusVeiculo, 0, "StatusVeiculo", ""},
    {K::Class, &info::ItemAnomalia, 0, "ItemAnomalia", ""},
    {K::Class, &info::NotaEntregue, 0, "NotaEntregue", ""},
    {K::Class, &info::Pessoa, 0, "Pessoa", ""},
    {K::Class, &info::Motorista, 0, "Motorista", ""},
    {K::Class, &info::Item, 0, "Item", ""},
    {K::Info, &info::ArrayOfNotaEntregue2, 0, "ArrayOfNotaEntregue2", "ArrayOfNotaEntregue"},
    {K::Info, &info::ArrayOfNotaEntregue, 0, "ArrayOfNotaEntregue", ""},
    {K::Info, &info::ArrayOfIndicadores, 0, "ArrayOfIndicadores", ""},
    {K::Info, &info::ArrayOfNotaFiscal, 0, "ArrayOfNotaFiscal", ""},
    {K::Class, &info::Entrega, 0, "Entrega", ""},
    {K::Info, &info::ArrayOfItem, 0, "ArrayOfItem", ""},
    {K::Class, &info::NotaFiscal, 0, "NotaFiscal", ""},
    {K::Info, &info::ArrayOfItemDevolucao, 0, "ArrayOfItemDevolucao", ""},
    {K::Class, &info::RetornoDevolucao, 0, "RetornoDevolucao", ""},
    {K::ItemName, &info::RetornoDevolucao, 0, "ItensDevolvidos", "ItemDevolucao"},
    {K::Class, &info::ItemDevolucao, 0, "ItemDevolucao", ""},
    {K::Class, &info::Cliente, 0, "Cliente", ""},
    {K::Class, &info::Transportadora, 0, "Transportadora", ""},
    {K::Class, &info::Produto, 0, "Produto", ""},
    {K::Info, &info::ArrayOfRetornoDevolucao2, 0, "ArrayOfRetornoDevolucao2", "ArrayOfRetornoDevolucao"},
    {K::Info, &info::ArrayOfRetornoDevolucao, 0, "ArrayOfRetornoDevolucao", ""},
};
}  // namespace

// Returns a read-only view over the static array, valid for the whole run; nothing is copied.
std::span<const ::keldo::partners::TypeRow> WSIntegracaoRavexTypeRows() { return kTypeRows; }

namespace {
// Credentials, the unit's CNPJ and integer id, then one programacao record. Adicionar and Editar
// take the same five arguments through their own tables.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_sgrImportarProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"programacao", &info::programacao},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_sgrAdicionarProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"programacao", &info::programacao},
};
// Cancelling takes the programme code, a reason code, a free-text detail and an e-mail, all
// strings after the four unit arguments.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_sgrCancelaProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"cdProgramacao", &::keldo::builtin::kString},
    {"cdMotivoCancelaProg", &::keldo::builtin::kString},
    {"dsDetalhamentoCancela", &::keldo::builtin::kString},
    {"dsEmail", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_sgrEditarProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"programacao", &info::programacao},
};
// dtInicial and dtFinal are typed dateTime here, while the HTTP variants take both as strings.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_sgrRetornaReservasClienteParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"dtInicial", &::keldo::kXSDateTimeTypeInfo},
    {"dtFinal", &::keldo::kXSDateTimeTypeInfo},
};
// Login and password only; the SOAP form returns a Retorno2.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_AutenticarParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
};
// ImportarViagem sends a whole Viagem with its deliveries, invoices and items nested inside.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarViagemParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Viagem", &info::Viagem},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarVendedorParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Vendedor", &info::Pessoa},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarGerenteParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Gerente", &info::Pessoa},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarSupervisorParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Supervisor", &info::Pessoa},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarPromotorParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Promotor", &info::Pessoa},
};
// ImportarMotorista takes the 24-row Motorista record.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarMotoristaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Motorista", &info::Motorista},
};
// GravarLog sends a text and a file name and expects no result.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_GravarLogParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Texto", &::keldo::builtin::kString},
    {"Arquivo", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarClienteParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Cliente", &info::Cliente},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarTransportadoraParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Transportadora", &info::Transportadora},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarProdutoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Produto", &info::Produto},
};
// RetornarViagemDevolucao and RetornarAnomalias take the same six arguments: the issuer's CNPJ,
// two booleans for closed and cancelled trips, and an integer window in hours.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_RetornarViagemDevolucaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kBoolean},
    {"viagensCanceladas", &::keldo::builtin::kBoolean},
    {"periodoHoras", &::keldo::builtin::kInt},
};
// IdViagem is an integer, while Identificador, Cnpj and the cancelling reason Anomalia are
// strings.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_CancelarViagemParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kInt},
    {"Identificador", &::keldo::builtin::kString},
    {"Cnpj", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
// IdUnidade is an integer and TipoRetorno a string, and the period bounds are dateTime values.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ConsultaIndicadoresParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kInt},
    {"TipoRetorno", &::keldo::builtin::kString},
    {"CNPJTransportadora", &::keldo::builtin::kString},
    {"InicioPeriodo", &::keldo::kXSDateTimeTypeInfo},
    {"FimPeriodo", &::keldo::kXSDateTimeTypeInfo},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarRoteiroViagemParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Roteiro", &info::RoteiroViagem},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_RetornarAnomaliasParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kBoolean},
    {"viagensCanceladas", &::keldo::builtin::kBoolean},
    {"periodoHoras", &::keldo::builtin::kInt},
};
// Like RetornarAnomalias but without viagensCanceladas, so five arguments.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_RetornarNFsEntreguesParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kBoolean},
    {"periodoHoras", &::keldo::builtin::kInt},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_RetornarStatusVeiculoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
// Same three arguments as RetornarStatusVeiculo, and the same StatusVeiculo2 result.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ConsultarPlacaDisponivelParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
// Same shape as ImportarViagem: credentials and a Viagem record.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarViagemFaturadaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Viagem", &info::Viagem},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_ImportarViagemPlanejadaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"ViagemPlanejada", &info::ViagemPlanejada},
};
// Like CancelarViagem without Cnpj, so five arguments.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceSoap_CancelarViagemPlanejadaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kInt},
    {"Identificador", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
// The 27 SOAP operations. Each entry gives a name, a parameter table, a hand-written count that
// must equal that table's rows (8 for sgrCancelaProgramacao), and a result descriptor. Results use
// the 2-suffixed types, and GravarLog's nullptr means it returns nothing.
const ::keldo::MethodTypeInfo kSiviraFullWebServiceSoapMethods[] = {
    {"sgrImportarProgramacao", kSiviraFullWebServiceSoap_sgrImportarProgramacaoParams, 5, &info::sgrAdicionarProgramacaoResult},
    {"sgrAdicionarProgramacao", kSiviraFullWebServiceSoap_sgrAdicionarProgramacaoParams, 5, &info::sgrAdicionarProgramacaoResult},
    {"sgrCancelaProgramacao", kSiviraFullWebServiceSoap_sgrCancelaProgramacaoParams, 8, &info::sgrCancelaProgramacaoResult2},
    {"sgrEditarProgramacao", kSiviraFullWebServiceSoap_sgrEditarProgramacaoParams, 5, &info::sgrEditarProgramacaoResult},
    {"sgrRetornaReservasCliente", kSiviraFullWebServiceSoap_sgrRetornaReservasClienteParams, 6, &info::sgrRetornaReservasClienteResult2},
    {"Autenticar", kSiviraFullWebServiceSoap_AutenticarParams, 2, &info::Retorno2},
    {"ImportarViagem", kSiviraFullWebServiceSoap_ImportarViagemParams, 3, &info::Retorno2},
    {"ImportarVendedor", kSiviraFullWebServiceSoap_ImportarVendedorParams, 3, &info::Retorno2},
    {"ImportarGerente", kSiviraFullWebServiceSoap_ImportarGerenteParams, 3, &info::Retorno2},
    {"ImportarSupervisor", kSiviraFullWebServiceSoap_ImportarSupervisorParams, 3, &info::Retorno2},
    {"ImportarPromotor", kSiviraFullWebServiceSoap_ImportarPromotorParams, 3, &info::Retorno2},
    {"ImportarMotorista", kSiviraFullWebServiceSoap_ImportarMotoristaParams, 3, &info::Retorno2},
    {"GravarLog", kSiviraFullWebServiceSoap_GravarLogParams, 4, nullptr},
    {"ImportarCliente", kSiviraFullWebServiceSoap_ImportarClienteParams, 3, &info::Retorno2},
    {"ImportarTransportadora", kSiviraFullWebServiceSoap_ImportarTransportadoraParams, 3, &info::Retorno2},
    {"ImportarProduto", kSiviraFullWebServiceSoap_ImportarProdutoParams, 3, &info::Retorno2},
    {"RetornarViagemDevolucao", kSiviraFullWebServiceSoap_RetornarViagemDevolucaoParams, 6, &info::ArrayOfRetornoDevolucao2},
    {"CancelarViagem", kSiviraFullWebServiceSoap_CancelarViagemParams, 6, &info::Retorno2},
    {"ConsultaIndicadores", kSiviraFullWebServiceSoap_ConsultaIndicadoresParams, 7, &info::ArrayOfIndicadores},
    {"ImportarRoteiroViagem", kSiviraFullWebServiceSoap_ImportarRoteiroViagemParams, 3, &info::Retorno2},
    {"RetornarAnomalias", kSiviraFullWebServiceSoap_RetornarAnomaliasParams, 6, &info::ArrayOfAnomalia2},
    {"RetornarNFsEntregues", kSiviraFullWebServiceSoap_RetornarNFsEntreguesParams, 5, &info::ArrayOfNotaEntregue2},
    {"RetornarStatusVeiculo", kSiviraFullWebServiceSoap_RetornarStatusVeiculoParams, 3, &info::StatusVeiculo2},
    {"ConsultarPlacaDisponivel", kSiviraFullWebServiceSoap_ConsultarPlacaDisponivelParams, 3, &info::StatusVeiculo2},
    {"ImportarViagemFaturada", kSiviraFullWebServiceSoap_ImportarViagemFaturadaParams, 3, &info::Retorno2},
    {"ImportarViagemPlanejada", kSiviraFullWebServiceSoap_ImportarViagemPlanejadaParams, 3, &info::Retorno2},
    {"CancelarViagemPlanejada", kSiviraFullWebServiceSoap_CancelarViagemPlanejadaParams, 5, &info::Retorno2},
};
}  // namespace

// 27 must equal the entries of kSiviraFullWebServiceSoapMethods.
const ::keldo::InterfaceTypeInfo SiviraFullWebServiceSoapInfo{"SiviraFullWebServiceSoap", "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", kSiviraFullWebServiceSoapMethods, 27};

namespace {
// HTTP GET variant. Every argument is a string, IdUnidade included, so numbers, booleans and dates
// reach these operations as text.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_sgrCancelaProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kString},
    {"cdProgramacao", &::keldo::builtin::kString},
    {"cdMotivoCancelaProg", &::keldo::builtin::kString},
    {"dsDetalhamentoCancela", &::keldo::builtin::kString},
    {"dsEmail", &::keldo::builtin::kString},
};
// Here dtInicial and dtFinal are strings, where the SOAP table types them as dateTime.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_sgrRetornaReservasClienteParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kString},
    {"dtInicial", &::keldo::builtin::kString},
    {"dtFinal", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_AutenticarParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_GravarLogParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Texto", &::keldo::builtin::kString},
    {"Arquivo", &::keldo::builtin::kString},
};
// The two booleans and the hour window are strings here.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_RetornarViagemDevolucaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"viagensCanceladas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
// IdViagem is a string here, while SOAP types it as an integer.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_CancelarViagemParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kString},
    {"Identificador", &::keldo::builtin::kString},
    {"Cnpj", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_RetornarAnomaliasParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"viagensCanceladas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_RetornarNFsEntreguesParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_RetornarStatusVeiculoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_ConsultarPlacaDisponivelParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpGet_CancelarViagemPlanejadaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kString},
    {"Identificador", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
// Eleven operations, a subset of the SOAP ones with scalar arguments only; ConsultaIndicadores is
// not among them. Results use the unsuffixed types Retorno, StatusVeiculo and ArrayOfAnomalia and
// their like, and GravarLog again has none.
const ::keldo::MethodTypeInfo kSiviraFullWebServiceHttpGetMethods[] = {
    {"sgrCancelaProgramacao", kSiviraFullWebServiceHttpGet_sgrCancelaProgramacaoParams, 8, &info::sgrCancelaProgramacaoResult},
    {"sgrRetornaReservasCliente", kSiviraFullWebServiceHttpGet_sgrRetornaReservasClienteParams, 6, &info::sgrRetornaReservasClienteResult},
    {"Autenticar", kSiviraFullWebServiceHttpGet_AutenticarParams, 2, &info::Retorno},
    {"GravarLog", kSiviraFullWebServiceHttpGet_GravarLogParams, 4, nullptr},
    {"RetornarViagemDevolucao", kSiviraFullWebServiceHttpGet_RetornarViagemDevolucaoParams, 6, &info::ArrayOfRetornoDevolucao},
    {"CancelarViagem", kSiviraFullWebServiceHttpGet_CancelarViagemParams, 6, &info::Retorno},
    {"RetornarAnomalias", kSiviraFullWebServiceHttpGet_RetornarAnomaliasParams, 6, &info::ArrayOfAnomalia},
    {"RetornarNFsEntregues", kSiviraFullWebServiceHttpGet_RetornarNFsEntreguesParams, 5, &info::ArrayOfNotaEntregue},
    {"RetornarStatusVeiculo", kSiviraFullWebServiceHttpGet_RetornarStatusVeiculoParams, 3, &info::StatusVeiculo},
    {"ConsultarPlacaDisponivel", kSiviraFullWebServiceHttpGet_ConsultarPlacaDisponivelParams, 3, &info::StatusVeiculo},
    {"CancelarViagemPlanejada", kSiviraFullWebServiceHttpGet_CancelarViagemPlanejadaParams, 5, &info::Retorno},
};
}  // namespace

// 11 must equal the entries of kSiviraFullWebServiceHttpGetMethods.
const ::keldo::InterfaceTypeInfo SiviraFullWebServiceHttpGetInfo{"SiviraFullWebServiceHttpGet", "{B967EE7D-5068-8102-A688-E873E4CF59D9}", kSiviraFullWebServiceHttpGetMethods, 11};

namespace {
// The HTTP POST tables repeat the GET ones row for row, each kept as its own array.
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_sgrCancelaProgramacaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kString},
    {"cdProgramacao", &::keldo::builtin::kString},
    {"cdMotivoCancelaProg", &::keldo::builtin::kString},
    {"dsDetalhamentoCancela", &::keldo::builtin::kString},
    {"dsEmail", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_sgrRetornaReservasClienteParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJUnidade", &::keldo::builtin::kString},
    {"IdUnidade", &::keldo::builtin::kString},
    {"dtInicial", &::keldo::builtin::kString},
    {"dtFinal", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_AutenticarParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_GravarLogParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Texto", &::keldo::builtin::kString},
    {"Arquivo", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_RetornarViagemDevolucaoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"viagensCanceladas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_CancelarViagemParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kString},
    {"Identificador", &::keldo::builtin::kString},
    {"Cnpj", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_RetornarAnomaliasParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"viagensCanceladas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_RetornarNFsEntreguesParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"CNPJEmissor", &::keldo::builtin::kString},
    {"viagemFechadas", &::keldo::builtin::kString},
    {"periodoHoras", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_RetornarStatusVeiculoParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_ConsultarPlacaDisponivelParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"Placa", &::keldo::builtin::kString},
};
const ::keldo::ParamTypeInfo kSiviraFullWebServiceHttpPost_CancelarViagemPlanejadaParams[] = {
    {"Login", &::keldo::builtin::kString},
    {"Senha", &::keldo::builtin::kString},
    {"IdViagem", &::keldo::builtin::kString},
    {"Identificador", &::keldo::builtin::kString},
    {"Anomalia", &::keldo::builtin::kString},
};
// Same eleven operations, results and order as the GET table; a change to one table is usually
// mirrored in the other.
const ::keldo::MethodTypeInfo kSiviraFullWebServiceHttpPostMethods[] = {
    {"sgrCancelaProgramacao", kSiviraFullWebServiceHttpPost_sgrCancelaProgramacaoParams, 8, &info::sgrCancelaProgramacaoResult},
    {"sgrRetornaReservasCliente", kSiviraFullWebServiceHttpPost_sgrRetornaReservasClienteParams, 6, &info::sgrRetornaReservasClienteResult},
    {"Autenticar", kSiviraFullWebServiceHttpPost_AutenticarParams, 2, &info::Retorno},
    {"GravarLog", kSiviraFullWebServiceHttpPost_GravarLogParams, 4, nullptr},
    {"RetornarViagemDevolucao", kSiviraFullWebServiceHttpPost_RetornarViagemDevolucaoParams, 6, &info::ArrayOfRetornoDevolucao},
    {"CancelarViagem", kSiviraFullWebServiceHttpPost_CancelarViagemParams, 6, &info::Retorno},
    {"RetornarAnomalias", kSiviraFullWebServiceHttpPost_RetornarAnomaliasParams, 6, &info::ArrayOfAnomalia},
    {"RetornarNFsEntregues", kSiviraFullWebServiceHttpPost_RetornarNFsEntreguesParams, 5, &info::ArrayOfNotaEntregue},
    {"RetornarStatusVeiculo", kSiviraFullWebServiceHttpPost_RetornarStatusVeiculoParams, 3, &info::StatusVeiculo},
    {"ConsultarPlacaDisponivel", kSiviraFullWebServiceHttpPost_ConsultarPlacaDisponivelParams, 3, &info::StatusVeiculo},
    {"CancelarViagemPlanejada", kSiviraFullWebServiceHttpPost_CancelarViagemPlanejadaParams, 5, &info::Retorno},
};
}  // namespace

// 11 must equal the entries of kSiviraFullWebServiceHttpPostMethods.
const ::keldo::InterfaceTypeInfo SiviraFullWebServiceHttpPostInfo{"SiviraFullWebServiceHttpPost", "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", kSiviraFullWebServiceHttpPostMethods, 11};

}  // namespace keldo::WSIntegracaoRavex
