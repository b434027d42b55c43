// Type information, stored tests and destructors of the contracts of
// the other WebService namespaces and the customer REST namespace.
// Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_WebService.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewInformacoesAdicionais2() { return new InformacoesAdicionais2; }
::keldo::TRemotable* NewInformacoesAdicionais() { return new InformacoesAdicionais; }
// Each row of these property tables gives an element name, the address of the type information
// used for it, and a third value that is 1 or 5 in this file. A row's position is the index that
// the owning class's IsStored switch tests. Here GlobalStatus is row 0, so
// InformacoesAdicionais2::IsStored(0) returns FGlobalStatus_Specified.
const ::keldo::PropertyInfo kInformacoesAdicionais2Properties[] = {
    {"GlobalStatus", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewMesoRegiao2() { return new MesoRegiao2; }
::keldo::TRemotable* NewMesoRegiao() { return new MesoRegiao; }
// Two rows, so info::MesoRegiao2 passes a count of 2. CodigoIntegracao is index 0 and Descricao is
// index 1 in MesoRegiao2::IsStored, and both are string rows carrying 5.
const ::keldo::PropertyInfo kMesoRegiao2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTipoDT2() { return new TipoDT2; }
::keldo::TRemotable* NewTipoDT() { return new TipoDT; }
// The rows match kMesoRegiao2Properties, but this is a separate array. Editing it changes only
// TipoDT2, its count in info::TipoDT2 and TipoDT2::IsStored.
const ::keldo::PropertyInfo kTipoDT2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewTipoPercurso2() { return new TipoPercurso2; }
::keldo::TRemotable* NewTipoPercurso() { return new TipoPercurso; }
// Codigo is an int row and carries 1, while the string row carries 5. Throughout this file, kInt,
// kBoolean and kXSDecimalTypeInfo rows carry 1, and kString, kXSDateTimeTypeInfo, array and class
// rows carry 5. When adding a row, copy the third value from a row of the same type.
const ::keldo::PropertyInfo kTipoPercurso2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewUnidadeNegocio2() { return new UnidadeNegocio2; }
::keldo::TRemotable* NewUnidadeNegocio() { return new UnidadeNegocio; }
// The UnidadeNegocio row of kDocumentoTransporte2Properties points at info::UnidadeNegocio2.
// DocumentoTransporte2's destructor passes that member to FreeOwned.
const ::keldo::PropertyInfo kUnidadeNegocio2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTe4() { return new CTe4; }
::keldo::TRemotable* NewCTe() { return new CTe; }
// There are 127 rows, at indices 0 to 126, matched one for one by the cases of CTe4::IsStored and
// by the count 127 in info::CTe4. The names are in ASCII order, so CTeFaturadoExclusivamente
// (index 8) comes before CentroResultado (index 9), because 'T' sorts before 'e'. Inserting a row
// shifts every later index, so this table, the switch and the count must change together.
const ::keldo::PropertyInfo kCTe4Properties[] = {
    {"Afretamento", &::keldo::builtin::kBoolean, 1},
    {"AliquotaCofins", &::keldo::kXSDecimalTypeInfo, 1},
    {"AliquotaISS", &::keldo::kXSDecimalTypeInfo, 1},
    {"AliquotaIcmsDestinatario", &::keldo::kXSDecimalTypeInfo, 1},
    {"AliquotaIcmsPobreza", &::keldo::kXSDecimalTypeInfo, 1},
    {"AliquotaIcmsRemetente", &::keldo::kXSDecimalTypeInfo, 1},
    {"AliquotaPis", &::keldo::kXSDecimalTypeInfo, 1},
    {"CFOP", &::keldo::builtin::kInt, 1},
    {"CTeFaturadoExclusivamente", &::keldo::builtin::kBoolean, 1},
    {"CentroResultado", &info::CentroResultado4, 5},
    {"CentroResultadoDestinatario", &info::CentroResultado4, 5},
    {"CentroResultadoEscrituracao", &info::CentroResultado4, 5},
    {"Chave", &::keldo::builtin::kString, 5},
    {"ChaveCTeVinculado", &::keldo::builtin::kString, 5},
    {"Containeres", &info::ArrayOfContainer, 5},
    {"ContasContabeis", &info::ArrayOfContaContabil, 5},
    {"DataAnulacao", &::keldo::builtin::kString, 5},
    {"DataAutorizacao", &::keldo::builtin::kString, 5},
    {"DataCancelamento", &::keldo::builtin::kString, 5},
    {"DataColeta", &::keldo::builtin::kString, 5},
    {"DataETA", &::keldo::builtin::kString, 5},
    {"DataEmbarque", &::keldo::builtin::kString, 5},
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"DataEmissaoBoleto", &::keldo::builtin::kString, 5},
    {"DataEmissaoFatura", &::keldo::builtin::kString, 5},
    {"DataEmissaoMDFeVinculado", &::keldo::builtin::kString, 5},
    {"DataEntrega", &::keldo::builtin::kString, 5},
    {"DataPreviaVencimento", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"DocumentoGlobalizado", &::keldo::builtin::kBoolean, 1},
    {"Documentos", &info::ArrayOfDocumentosCTe, 5},
    {"DocumentosAnterior", &info::ArrayOfCTeAnterior, 5},
    {"Expedidor", &info::Pessoa2, 5},
    {"FlagDebitoIcms", &::keldo::builtin::kBoolean, 1},
    {"FlagDebitoPisCofins", &::keldo::builtin::kBoolean, 1},
    {"FlagIsendoContribuicoes", &::keldo::builtin::kBoolean, 1},
    {"FlagIsentoIcms", &::keldo::builtin::kBoolean, 1},
    {"FlagIsentoPisCofins", &::keldo::builtin::kBoolean, 1},
    {"InticativoRetencaoIss", &::keldo::builtin::kBoolean, 1},
    {"ItemServico", &::keldo::builtin::kString, 5},
    {"LocalidadeFimPrestacao", &info::Localidade2, 5},
    {"LocalidadeInicioPrestacao", &info::Localidade2, 5},
    {"Lotacao", &::keldo::builtin::kBoolean, 1},
    {"MensagemRetornoSefaz", &::keldo::builtin::kString, 5},
    {"Modelo", &::keldo::builtin::kString, 5},
    {"MotivoCancelamento", &::keldo::builtin::kString, 5},
    {"Motoristas", &info::ArrayOfMotorista2, 5},
    {"MunicipioColeta", &::keldo::builtin::kString, 5},
    {"MunicipioEntrega", &::keldo::builtin::kString, 5},
    {"MunicipioRemetente", &::keldo::builtin::kString, 5},
    {"NaturezaOperacao", &::keldo::builtin::kString, 5},
    {"NaturezaServico", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroBoleto", &::keldo::builtin::kString, 5},
    {"NumeroCEFEEDER", &::keldo::builtin::kString, 5},
    {"NumeroCEMercante", &::keldo::builtin::kString, 5},
    {"NumeroCTeAnulacao", &::keldo::builtin::kString, 5},
    {"NumeroCTeComplementar", &::keldo::builtin::kString, 5},
    {"NumeroCTeDuplicado", &::keldo::builtin::kString, 5},
    {"NumeroCTeOriginal", &::keldo::builtin::kString, 5},
    {"NumeroCTeSubstituto", &::keldo::builtin::kString, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"NumeroControle", &::keldo::builtin::kString, 5},
    {"NumeroControleCTeAnulacao", &::keldo::builtin::kString, 5},
    {"NumeroControleCTeComplementar", &::keldo::builtin::kString, 5},
    {"NumeroControleCTeDuplicado", &::keldo::builtin::kString, 5},
    {"NumeroControleCTeOriginal", &::keldo::builtin::kString, 5},
    {"NumeroControleCTeSubstituto", &::keldo::builtin::kString, 5},
    {"NumeroMDFeVinculado", &::keldo::builtin::kString, 5},
    {"NumeroManifesto", &::keldo::builtin::kString, 5},
    {"NumeroManifestoFEEDER", &::keldo::builtin::kString, 5},
    {"NumeroManifestoTransbordo", &::keldo::builtin::kString, 5},
    {"NumeroNFSePrefeitura", &::keldo::builtin::kString, 5},
    {"NumeroProtocoloANTAQ", &::keldo::builtin::kString, 5},
    {"NumeroTitulo", &::keldo::builtin::kInt, 1},
    {"ObservacoesContribuinte", &info::ArrayOfObservacao2, 5},
    {"OcorreuSinistroAvaria", &::keldo::builtin::kBoolean, 1},
    {"PDF", &::keldo::builtin::kString, 5},
    {"PDFBoleto", &::keldo::builtin::kString, 5},
    {"PercentualIcmsDestinatario", &::keldo::kXSDecimalTypeInfo, 1},
    {"PercentualIcmsRemetente", &::keldo::kXSDecimalTypeInfo, 1},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoCubado", &::keldo::kXSDecimalTypeInfo, 1},
    {"PesoFaturado", &::keldo::kXSDecimalTypeInfo, 1},
    {"PossuiCTeComplementar", &::keldo::builtin::kBoolean, 1},
    {"PrazoPgtoCliente", &::keldo::builtin::kString, 5},
    {"PrazoPgtoSacado", &::keldo::builtin::kString, 5},
    {"ProdutoPredominante", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"ProtocoloAutorizacao", &::keldo::builtin::kString, 5},
    {"ProtocoloCancelamentoInutilizacao", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"ProtocolosDePedidos", &info::ArrayOfint, 5},
    {"Recebedor", &info::Pessoa2, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"SFCSacado", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kInt, 1},
    {"SituacaoCTeSefaz", &info::SituacaoCTeSefaz, 1},
    {"StatusMDFeVinculado", &info::StatusMDFe, 1},
    {"TipoCTE", &info::TipoCTE, 1},
    {"TipoDocumentoFiscal", &::keldo::builtin::kString, 5},
    {"TipoIcms", &::keldo::builtin::kString, 5},
    {"TipoModal", &info::TipoModal, 1},
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"TipoServico", &info::TipoServico, 1},
    {"TipoTomador", &info::TipoTomador, 1},
    {"Tomador", &info::Pessoa2, 5},
    {"TransportadoraEmitente", &info::Empresa3, 5},
    {"ValorBaseIcms", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorBaseIcmsDestinatario", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorBaseIcmsPobreza", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorBaseIcmsRemetente", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorFrete", &info::FreteValor2, 5},
    {"ValorIcmsDestinatario", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIcmsPobreza", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIcmsReduzido", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIcmsRemetente", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorIss", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorReducao", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTaxaFeeder", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotalMercadoria", &::keldo::kXSDecimalTypeInfo, 1},
    {"Veiculo", &info::Veiculo4, 5},
    {"VersaoCTE", &::keldo::builtin::kString, 5},
    {"XML", &::keldo::builtin::kString, 5},
    {"XMLAutorizacao", &::keldo::builtin::kString, 5},
    {"XMLCancelamento", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCTeAnterior2() { return new CTeAnterior2; }
::keldo::TRemotable* NewCTeAnterior() { return new CTeAnterior; }
// Notas is the only array row, and PesoTotal, ValorMercadoria and ValorTotal are the three decimal
// rows. Those four are exactly the members CTeAnterior2's destructor releases. The string rows and
// the Numero int row get no call.
const ::keldo::PropertyInfo kCTeAnterior2Properties[] = {
    {"CNPJCPF", &::keldo::builtin::kString, 5},
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"DataHoraEmissao", &::keldo::builtin::kString, 5},
    {"IERG", &::keldo::builtin::kString, 5},
    {"Notas", &info::ArrayOfCTeAnteriorNota, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"PesoTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"Serie", &::keldo::builtin::kString, 5},
    {"TipoDocumento", &::keldo::builtin::kString, 5},
    {"ValorMercadoria", &::keldo::kXSDecimalTypeInfo, 1},
    {"ValorTotal", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewCTeAnteriorNota2() { return new CTeAnteriorNota2; }
::keldo::TRemotable* NewCTeAnteriorNota() { return new CTeAnteriorNota; }
// Seven string rows and nothing else; Numero and Serie are strings here, while
// kCTeAnterior2Properties has Numero as an int row. No member needs releasing, so no destructor is
// defined for CTeAnteriorNota2 here.
const ::keldo::PropertyInfo kCTeAnteriorNota2Properties[] = {
    {"ChaveNFe", &::keldo::builtin::kString, 5},
    {"CodigoProduto", &::keldo::builtin::kString, 5},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"ReferenciaEDI", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewDocumentosCTe2() { return new DocumentosCTe2; }
::keldo::TRemotable* NewDocumentosCTe() { return new DocumentosCTe; }
// Eleven string rows, matching the count 11 in info::DocumentosCTe2. XML holds a whole document
// but is still a string row, so it gets no FreeOwned call.
const ::keldo::PropertyInfo kDocumentosCTe2Properties[] = {
    {"ChaveNFe", &::keldo::builtin::kString, 5},
    {"CodigoProduto", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
    {"NCMPredominante", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
    {"NumeroCanhoto", &::keldo::builtin::kString, 5},
    {"NumeroControleCliente", &::keldo::builtin::kString, 5},
    {"NumeroReferenciaEDI", &::keldo::builtin::kString, 5},
    {"PINSuframa", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
    {"XML", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCargaCancelamento3() { return new CargaCancelamento3; }
::keldo::TRemotable* NewCargaCancelamento() { return new CargaCancelamento; }
// DataCancelamento is a date-time row here, unlike the string Data rows of kCTe4Properties. That
// is why CargaCancelamento3's destructor frees FDataCancelamento, while CTe4's destructor frees
// none of its Data members.
const ::keldo::PropertyInfo kCargaCancelamento3Properties[] = {
    {"DataCancelamento", &::keldo::kXSDateTimeTypeInfo, 5},
    {"MotivoCancelamento", &::keldo::builtin::kString, 5},
    {"PossuiDocumentoCancelado", &::keldo::builtin::kBoolean, 1},
    {"ProtocoloCancelamento", &::keldo::builtin::kInt, 1},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewEnvioCancelamentoAverbacaoCTe2() { return new EnvioCancelamentoAverbacaoCTe2; }
::keldo::TRemotable* NewEnvioCancelamentoAverbacaoCTe() { return new EnvioCancelamentoAverbacaoCTe; }
// CodigoIntegracao is an int row here but a string row in kMesoRegiao2Properties. Protocolo is a
// string here but an int in kCTe4Properties. A member's type comes from its own class's table,
// never from its name.
const ::keldo::PropertyInfo kEnvioCancelamentoAverbacaoCTe2Properties[] = {
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"CodigoRetorno", &::keldo::builtin::kString, 5},
    {"DataRetorno", &::keldo::kXSDateTimeTypeInfo, 5},
    {"MensagemRetorno", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kString, 5},
    {"Status", &info::StatusAverbacaoCTe, 1},
    {"Tipo", &info::TipoAverbacaoCTe, 1},
};
::keldo::TRemotable* NewEnvioCancelamentoCTe2() { return new EnvioCancelamentoCTe2; }
::keldo::TRemotable* NewEnvioCancelamentoCTe() { return new EnvioCancelamentoCTe; }
// DataAnulacao, DataCancelamento and DataRetornoSefaz are the only date-time rows, at indices 2, 3
// and 4. They are the same three members EnvioCancelamentoCTe2's destructor frees. Cancelado and
// Status are plain strings.
const ::keldo::PropertyInfo kEnvioCancelamentoCTe2Properties[] = {
    {"Cancelado", &::keldo::builtin::kString, 5},
    {"ChaveCTe", &::keldo::builtin::kString, 5},
    {"DataAnulacao", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataCancelamento", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DataRetornoSefaz", &::keldo::kXSDateTimeTypeInfo, 5},
    {"MensagemRetornoSefaz", &::keldo::builtin::kString, 5},
    {"ObservacaoCancelamento", &::keldo::builtin::kString, 5},
    {"ProtocoloCancelamentoInutilizacao", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewEnvioCancelamentoCarga2() { return new EnvioCancelamentoCarga2; }
::keldo::TRemotable* NewEnvioCancelamentoCarga() { return new EnvioCancelamentoCarga; }
// Sixteen rows. The destructor releases AverbacaoCTes and CTes item by item, and DataCancelamento,
// Justificativa and JustificativaCancelamento one object each. Situacao,
// SituacaoCargaNoCancelamento and Tipo carry 1 and are not released.
const ::keldo::PropertyInfo kEnvioCancelamentoCarga2Properties[] = {
    {"AverbacaoCTes", &info::ArrayOfEnvioCancelamentoAverbacaoCTe, 5},
    {"CTes", &info::ArrayOfEnvioCancelamentoCTe, 5},
    {"CancelarDocumentosEmitidosNoEmbarcador", &::keldo::builtin::kBoolean, 1},
    {"DataCancelamento", &::keldo::kXSDateTimeTypeInfo, 5},
    {"DuplicarCarga", &::keldo::builtin::kBoolean, 1},
    {"EnviouAverbacoesCTesParaCancelamento", &::keldo::builtin::kBoolean, 1},
    {"Justificativa", &info::Justificativa2, 5},
    {"JustificativaCancelamento", &info::JustificativaCancelamento2, 5},
    {"LiberarPedidosParaMontagemCarga", &::keldo::builtin::kBoolean, 1},
    {"MotivoCancelamento", &::keldo::builtin::kString, 5},
    {"OperadorResponsavel", &::keldo::builtin::kString, 5},
    {"ProtocoloCarga", &::keldo::builtin::kInt, 1},
    {"Situacao", &info::SituacaoCancelamentoCarga, 1},
    {"SituacaoCargaNoCancelamento", &info::SituacaoCarga, 1},
    {"Tipo", &info::TipoCancelamentoCarga, 1},
    {"Usuario", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewJustificativaCancelamento2() { return new JustificativaCancelamento2; }
::keldo::TRemotable* NewJustificativaCancelamento() { return new JustificativaCancelamento; }
// One int row and two string rows, with no array, class, decimal or date-time row.
// JustificativaCancelamento2 therefore owns nothing and has no destructor here.
const ::keldo::PropertyInfo kJustificativaCancelamento2Properties[] = {
    {"Codigo", &::keldo::builtin::kInt, 1},
    {"CodigoIntegradao", &::keldo::builtin::kString, 5},
    {"Descricao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCarregamento4() { return new Carregamento4; }
::keldo::TRemotable* NewCarregamento() { return new Carregamento; }
// Nine rows: one string (DataHoraEncaixe), one array (Pedidos) and seven class rows. The
// destructor matches this exactly, with FreeOwnedItems for FPedidos and FreeOwned for the seven
// class members.
const ::keldo::PropertyInfo kCarregamento4Properties[] = {
    {"DataHoraEncaixe", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial4, 5},
    {"ModeloVeicular", &info::ModeloVeicular2, 5},
    {"Motorista", &info::Motorista6, 5},
    {"Pedidos", &info::ArrayOfPedido4, 5},
    {"TipoCarga", &info::TipoCargaEmbarcador2, 5},
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"Transportador", &info::Empresa3, 5},
    {"Veiculo", &info::Veiculo4, 5},
};
::keldo::TRemotable* NewPedido8() { return new Pedido8; }
::keldo::TRemotable* NewPedido4() { return new Pedido4; }
// Three int rows and the Produtos array. info::Pedido4 names info::Pedido8 as its parent, so the
// digit in a name does not show which type is the parent. Only FProdutos is released by Pedido8's
// destructor.
const ::keldo::PropertyInfo kPedido8Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kInt, 1},
    {"IdLote", &::keldo::builtin::kInt, 1},
    {"IdProposta", &::keldo::builtin::kInt, 1},
    {"Produtos", &info::ArrayOfProduto2, 5},
};
::keldo::TRemotable* NewProduto4() { return new Produto4; }
::keldo::TRemotable* NewProduto2() { return new Produto2; }
// Peso and Quantidade are decimal rows and are the two members Produto4's destructor frees.
// CodigoIntegracao is a string.
const ::keldo::PropertyInfo kProduto4Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"Peso", &::keldo::kXSDecimalTypeInfo, 1},
    {"Quantidade", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewAtualizacaoStatusEtapa2() { return new AtualizacaoStatusEtapa2; }
::keldo::TRemotable* NewAtualizacaoStatusEtapa() { return new AtualizacaoStatusEtapa; }
// Data and Hora are separate string rows, not one date-time row, so AtualizacaoStatusEtapa2 owns
// nothing and has no destructor here.
const ::keldo::PropertyInfo kAtualizacaoStatusEtapa2Properties[] = {
    {"Data", &::keldo::builtin::kString, 5},
    {"Hora", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewAlteracaoPedido2() { return new AlteracaoPedido2; }
::keldo::TRemotable* NewAlteracaoPedido() { return new AlteracaoPedido; }
// Seventeen rows, of which four are owned objects: the Pessoa2 rows Destinatario, Recebedor and
// Remetente, and the decimal PesoBrutoTotal. Those are the four members the destructor frees.
// ProtocoloIntegracaoPedido is index 9 here and index 1 in kRetornoAlteracaoPedido2Properties.
const ::keldo::PropertyInfo kAlteracaoPedido2Properties[] = {
    {"Companhia", &::keldo::builtin::kString, 5},
    {"DataPrevisaoEntrega", &::keldo::builtin::kString, 5},
    {"Destinatario", &info::Pessoa2, 5},
    {"ETA", &::keldo::builtin::kString, 5},
    {"Navio", &::keldo::builtin::kString, 5},
    {"Ordem", &::keldo::builtin::kString, 5},
    {"PesoBrutoTotal", &::keldo::kXSDecimalTypeInfo, 1},
    {"PortoChegada", &::keldo::builtin::kString, 5},
    {"PortoSaida", &::keldo::builtin::kString, 5},
    {"ProtocoloIntegracaoPedido", &::keldo::builtin::kInt, 1},
    {"Recebedor", &info::Pessoa2, 5},
    {"Remetente", &info::Pessoa2, 5},
    {"Reserva", &::keldo::builtin::kString, 5},
    {"Resumo", &::keldo::builtin::kString, 5},
    {"Temperatura", &::keldo::builtin::kString, 5},
    {"TipoEmbarque", &::keldo::builtin::kString, 5},
    {"Vendedor", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewFiliais2() { return new Filiais2; }
::keldo::TRemotable* NewFiliais() { return new Filiais; }
// Situacao and UsoMaterial point at info::SituacaoFilial and info::UsoMaterial and carry 1, like
// the int rows. No row here needs releasing, so Filiais2 has no destructor.
const ::keldo::PropertyInfo kFiliais2Properties[] = {
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"NCM", &::keldo::builtin::kString, 5},
    {"Situacao", &info::SituacaoFilial, 1},
    {"UsoMaterial", &info::UsoMaterial, 1},
};
::keldo::TRemotable* NewOrganizacao2() { return new Organizacao2; }
::keldo::TRemotable* NewOrganizacao() { return new Organizacao; }
// Six string rows in name order. Organizacao2::IsStored maps indices 0 to 5 onto them and returns
// false for 6 and above.
const ::keldo::PropertyInfo kOrganizacao2Properties[] = {
    {"Canal", &::keldo::builtin::kString, 5},
    {"CodigoIntegracao", &::keldo::builtin::kString, 5},
    {"DescricaoHierarquia", &::keldo::builtin::kString, 5},
    {"Hierarquia", &::keldo::builtin::kString, 5},
    {"Nivel", &::keldo::builtin::kString, 5},
    {"Setor", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewRetornoAlteracaoPedido2() { return new RetornoAlteracaoPedido2; }
::keldo::TRemotable* NewRetornoAlteracaoPedido() { return new RetornoAlteracaoPedido; }
// The int and the string rows need no release, and Situacao carries 1 like other non-owned rows,
// so RetornoAlteracaoPedido2 defines no destructor.
const ::keldo::PropertyInfo kRetornoAlteracaoPedido2Properties[] = {
    {"MotivoRejeicao", &::keldo::builtin::kString, 5},
    {"ProtocoloIntegracaoPedido", &::keldo::builtin::kInt, 1},
    {"Situacao", &info::SituacaoAlteracaoPedido, 1},
};
::keldo::TRemotable* NewDocumentoTransporte2() { return new DocumentoTransporte2; }
::keldo::TRemotable* NewDocumentoTransporte() { return new DocumentoTransporte; }
// Eighteen rows. Motoristas and Pedido are array rows that the destructor passes to
// FreeOwnedItems; Lacres, an ArrayOfstring row, gets no call. Filial and Veiculo point at Filial3
// and Veiculo3 here, while kCarregamento4Properties uses Filial4 and Veiculo4.
const ::keldo::PropertyInfo kDocumentoTransporte2Properties[] = {
    {"DataCriacaoCarga", &::keldo::builtin::kString, 5},
    {"DataInicioCarregamento", &::keldo::builtin::kString, 5},
    {"DataTerminoCarregamento", &::keldo::builtin::kString, 5},
    {"DocumentoGlobalizado", &::keldo::builtin::kBoolean, 1},
    {"ExternalID1", &::keldo::builtin::kString, 5},
    {"ExternalID2", &::keldo::builtin::kString, 5},
    {"Filial", &info::Filial3, 5},
    {"InformacoesAdicionais", &info::InformacoesAdicionais2, 5},
    {"Lacres", &info::ArrayOfstring, 5},
    {"Motoristas", &info::ArrayOfMotorista, 5},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"Pedido", &info::ArrayOfPedido2, 5},
    {"TipoCargaEmbarcador", &info::TipoCargaEmbarcador2, 5},
    {"TipoDT", &info::TipoDT2, 5},
    {"TipoOperacao", &info::TipoOperacao2, 5},
    {"TransportadoraEmitente", &info::Empresa3, 5},
    {"UnidadeNegocio", &info::UnidadeNegocio2, 5},
    {"Veiculo", &info::Veiculo3, 5},
};
::keldo::TRemotable* NewMotorista4() { return new Motorista4; }
::keldo::TRemotable* NewMotorista() { return new Motorista; }
// Two string rows, CPF and Nome. info::Motorista names Motorista4 as its parent.
const ::keldo::PropertyInfo kMotorista4Properties[] = {
    {"CPF", &::keldo::builtin::kString, 5},
    {"Nome", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewVeiculo3() { return new Veiculo3; }
::keldo::TRemotable* NewVeiculo() { return new Veiculo; }
// Reboques is an array row pointing at info::ArrayOfVeiculo, and Veiculo3's destructor releases it
// item by item. info::Veiculo names Veiculo3 as its parent.
const ::keldo::PropertyInfo kVeiculo3Properties[] = {
    {"Placa", &::keldo::builtin::kString, 5},
    {"Reboques", &info::ArrayOfVeiculo, 5},
};
::keldo::TRemotable* NewPedido5() { return new Pedido5; }
::keldo::TRemotable* NewPedido() { return new Pedido; }
// ProtocoloPedido is a string row here, although protocol rows in other tables are ints. Stage (an
// array) and TipoPercurso (a class) are the two members Pedido5's destructor frees.
const ::keldo::PropertyInfo kPedido5Properties[] = {
    {"ProtocoloPedido", &::keldo::builtin::kString, 5},
    {"Stage", &info::ArrayOfStage, 5},
    {"TipoPercurso", &info::TipoPercurso2, 5},
};
::keldo::TRemotable* NewStage2() { return new Stage2; }
::keldo::TRemotable* NewStage() { return new Stage; }
// Fourteen rows. TipoPercurso points at info::Vazio and carries 1, not at info::TipoPercurso2 as
// in kPedido5Properties, so Stage2's destructor never touches FTipoPercurso. The six members it
// does free are the class rows plus the decimal Distancia.
const ::keldo::PropertyInfo kStage2Properties[] = {
    {"Agrupamento", &::keldo::builtin::kString, 5},
    {"CanalEntrega", &info::CanalEntrega2, 5},
    {"CanalVenda", &info::CanalVenda2, 5},
    {"Distancia", &::keldo::kXSDecimalTypeInfo, 1},
    {"Expedidor", &info::Cliente2, 5},
    {"ModeloVeicular", &info::ModeloVeicular2, 5},
    {"NaoPossuiValePedagio", &::keldo::builtin::kBoolean, 1},
    {"NumeroStage", &::keldo::builtin::kString, 5},
    {"NumeroVeiculo", &::keldo::builtin::kInt, 1},
    {"OrdemEntrega", &::keldo::builtin::kInt, 1},
    {"Recebedor", &info::Cliente2, 5},
    {"RelevanciaCusto", &::keldo::builtin::kBoolean, 1},
    {"TipoModal", &info::TipoModal, 1},
    {"TipoPercurso", &info::Vazio, 1},
};
}  // namespace

namespace info {
// Each numbered-suffix TypeInfo gives a name, kind Class, kRemotableTypeInfo as parent, its
// factory, its property table and that table's length. The length is passed apart from the array,
// so it must equal the row count by hand, here 1.
const ::keldo::TypeInfo InformacoesAdicionais2{"InformacoesAdicionais2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewInformacoesAdicionais2, kInformacoesAdicionais2Properties, 1};
// The partner entry takes only four arguments, with no property table and no count. It names
// InformacoesAdicionais2 as parent and uses its own factory, which creates an
// InformacoesAdicionais object.
const ::keldo::TypeInfo InformacoesAdicionais{"InformacoesAdicionais", ::keldo::TypeKind::Class, &InformacoesAdicionais2, &NewInformacoesAdicionais};
// Count 2 matches the two rows of kMesoRegiao2Properties and the two cases of
// MesoRegiao2::IsStored.
const ::keldo::TypeInfo MesoRegiao2{"MesoRegiao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMesoRegiao2, kMesoRegiao2Properties, 2};
const ::keldo::TypeInfo MesoRegiao{"MesoRegiao", ::keldo::TypeKind::Class, &MesoRegiao2, &NewMesoRegiao};
const ::keldo::TypeInfo TipoDT2{"TipoDT2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoDT2, kTipoDT2Properties, 2};
const ::keldo::TypeInfo TipoDT{"TipoDT", ::keldo::TypeKind::Class, &TipoDT2, &NewTipoDT};
// Count 2 again; the Codigo int row makes TipoPercurso2's table differ from TipoDT2's, so the two
// are kept as separate entries.
const ::keldo::TypeInfo TipoPercurso2{"TipoPercurso2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTipoPercurso2, kTipoPercurso2Properties, 2};
const ::keldo::TypeInfo TipoPercurso{"TipoPercurso", ::keldo::TypeKind::Class, &TipoPercurso2, &NewTipoPercurso};
const ::keldo::TypeInfo UnidadeNegocio2{"UnidadeNegocio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewUnidadeNegocio2, kUnidadeNegocio2Properties, 2};
const ::keldo::TypeInfo UnidadeNegocio{"UnidadeNegocio", ::keldo::TypeKind::Class, &UnidadeNegocio2, &NewUnidadeNegocio};
// 127 equals the number of rows in kCTe4Properties, and also the highest IsStored case (126) plus
// one.
const ::keldo::TypeInfo CTe4{"CTe4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTe4, kCTe4Properties, 127};
// CTe points at CTe4 as its parent and lists no rows of its own, so every CTe property row lives
// in kCTe4Properties.
const ::keldo::TypeInfo CTe{"CTe", ::keldo::TypeKind::Class, &CTe4, &NewCTe};
const ::keldo::TypeInfo CTeAnterior2{"CTeAnterior2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeAnterior2, kCTeAnterior2Properties, 11};
const ::keldo::TypeInfo CTeAnterior{"CTeAnterior", ::keldo::TypeKind::Class, &CTeAnterior2, &NewCTeAnterior};
const ::keldo::TypeInfo CTeAnteriorNota2{"CTeAnteriorNota2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCTeAnteriorNota2, kCTeAnteriorNota2Properties, 7};
const ::keldo::TypeInfo CTeAnteriorNota{"CTeAnteriorNota", ::keldo::TypeKind::Class, &CTeAnteriorNota2, &NewCTeAnteriorNota};
const ::keldo::TypeInfo DocumentosCTe2{"DocumentosCTe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumentosCTe2, kDocumentosCTe2Properties, 11};
const ::keldo::TypeInfo DocumentosCTe{"DocumentosCTe", ::keldo::TypeKind::Class, &DocumentosCTe2, &NewDocumentosCTe};
// The suffix here is 3, not 2. What ties CargaCancelamento to this entry is the parent pointer,
// not the digit.
const ::keldo::TypeInfo CargaCancelamento3{"CargaCancelamento3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCargaCancelamento3, kCargaCancelamento3Properties, 5};
const ::keldo::TypeInfo CargaCancelamento{"CargaCancelamento", ::keldo::TypeKind::Class, &CargaCancelamento3, &NewCargaCancelamento};
const ::keldo::TypeInfo EnvioCancelamentoAverbacaoCTe2{"EnvioCancelamentoAverbacaoCTe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEnvioCancelamentoAverbacaoCTe2, kEnvioCancelamentoAverbacaoCTe2Properties, 8};
const ::keldo::TypeInfo EnvioCancelamentoAverbacaoCTe{"EnvioCancelamentoAverbacaoCTe", ::keldo::TypeKind::Class, &EnvioCancelamentoAverbacaoCTe2, &NewEnvioCancelamentoAverbacaoCTe};
const ::keldo::TypeInfo EnvioCancelamentoCTe2{"EnvioCancelamentoCTe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEnvioCancelamentoCTe2, kEnvioCancelamentoCTe2Properties, 9};
const ::keldo::TypeInfo EnvioCancelamentoCTe{"EnvioCancelamentoCTe", ::keldo::TypeKind::Class, &EnvioCancelamentoCTe2, &NewEnvioCancelamentoCTe};
// 16 must track kEnvioCancelamentoCarga2Properties, the largest cancellation table in this file.
const ::keldo::TypeInfo EnvioCancelamentoCarga2{"EnvioCancelamentoCarga2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewEnvioCancelamentoCarga2, kEnvioCancelamentoCarga2Properties, 16};
const ::keldo::TypeInfo EnvioCancelamentoCarga{"EnvioCancelamentoCarga", ::keldo::TypeKind::Class, &EnvioCancelamentoCarga2, &NewEnvioCancelamentoCarga};
const ::keldo::TypeInfo JustificativaCancelamento2{"JustificativaCancelamento2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewJustificativaCancelamento2, kJustificativaCancelamento2Properties, 3};
const ::keldo::TypeInfo JustificativaCancelamento{"JustificativaCancelamento", ::keldo::TypeKind::Class, &JustificativaCancelamento2, &NewJustificativaCancelamento};
const ::keldo::TypeInfo Carregamento4{"Carregamento4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCarregamento4, kCarregamento4Properties, 9};
const ::keldo::TypeInfo Carregamento{"Carregamento", ::keldo::TypeKind::Class, &Carregamento4, &NewCarregamento};
// Count 4: three int rows and the Produtos array.
const ::keldo::TypeInfo Pedido8{"Pedido8", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedido8, kPedido8Properties, 4};
// This is the reverse of the usual pairing: the entry named with 4 is the child and Pedido8 is its
// parent.
const ::keldo::TypeInfo Pedido4{"Pedido4", ::keldo::TypeKind::Class, &Pedido8, &NewPedido4};
const ::keldo::TypeInfo Produto4{"Produto4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProduto4, kProduto4Properties, 3};
// Produto2 likewise descends from Produto4, the entry that holds the three rows.
const ::keldo::TypeInfo Produto2{"Produto2", ::keldo::TypeKind::Class, &Produto4, &NewProduto2};
const ::keldo::TypeInfo AtualizacaoStatusEtapa2{"AtualizacaoStatusEtapa2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAtualizacaoStatusEtapa2, kAtualizacaoStatusEtapa2Properties, 3};
const ::keldo::TypeInfo AtualizacaoStatusEtapa{"AtualizacaoStatusEtapa", ::keldo::TypeKind::Class, &AtualizacaoStatusEtapa2, &NewAtualizacaoStatusEtapa};
// 17 matches kAlteracaoPedido2Properties and the cases 0 to 16 of AlteracaoPedido2::IsStored.
const ::keldo::TypeInfo AlteracaoPedido2{"AlteracaoPedido2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewAlteracaoPedido2, kAlteracaoPedido2Properties, 17};
const ::keldo::TypeInfo AlteracaoPedido{"AlteracaoPedido", ::keldo::TypeKind::Class, &AlteracaoPedido2, &NewAlteracaoPedido};
const ::keldo::TypeInfo Filiais2{"Filiais2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewFiliais2, kFiliais2Properties, 4};
const ::keldo::TypeInfo Filiais{"Filiais", ::keldo::TypeKind::Class, &Filiais2, &NewFiliais};
const ::keldo::TypeInfo Organizacao2{"Organizacao2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewOrganizacao2, kOrganizacao2Properties, 6};
const ::keldo::TypeInfo Organizacao{"Organizacao", ::keldo::TypeKind::Class, &Organizacao2, &NewOrganizacao};
const ::keldo::TypeInfo RetornoAlteracaoPedido2{"RetornoAlteracaoPedido2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoAlteracaoPedido2, kRetornoAlteracaoPedido2Properties, 3};
const ::keldo::TypeInfo RetornoAlteracaoPedido{"RetornoAlteracaoPedido", ::keldo::TypeKind::Class, &RetornoAlteracaoPedido2, &NewRetornoAlteracaoPedido};
// 18 rows, the largest count after CTe4 in this file.
const ::keldo::TypeInfo DocumentoTransporte2{"DocumentoTransporte2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDocumentoTransporte2, kDocumentoTransporte2Properties, 18};
const ::keldo::TypeInfo DocumentoTransporte{"DocumentoTransporte", ::keldo::TypeKind::Class, &DocumentoTransporte2, &NewDocumentoTransporte};
const ::keldo::TypeInfo Motorista4{"Motorista4", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMotorista4, kMotorista4Properties, 2};
const ::keldo::TypeInfo Motorista{"Motorista", ::keldo::TypeKind::Class, &Motorista4, &NewMotorista};
const ::keldo::TypeInfo Veiculo3{"Veiculo3", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewVeiculo3, kVeiculo3Properties, 2};
// Veiculo descends from Veiculo3. Places that point at Veiculo4 instead reach a different entry.
const ::keldo::TypeInfo Veiculo{"Veiculo", ::keldo::TypeKind::Class, &Veiculo3, &NewVeiculo};
const ::keldo::TypeInfo Pedido5{"Pedido5", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPedido5, kPedido5Properties, 3};
// Pedido descends from Pedido5, a separate chain from Pedido4 and Pedido8 above.
const ::keldo::TypeInfo Pedido{"Pedido", ::keldo::TypeKind::Class, &Pedido5, &NewPedido};
const ::keldo::TypeInfo Stage2{"Stage2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewStage2, kStage2Properties, 14};
// Stage descends from Stage2, so its 14 rows are the ones in kStage2Properties.
const ::keldo::TypeInfo Stage{"Stage", ::keldo::TypeKind::Class, &Stage2, &NewStage};
}  // namespace info

// Each overload deletes through the exact numbered-suffix type. Passing null does nothing because
// delete of a null pointer is a no-op, and after a non-null call the caller's pointer dangles.
void FreeObject(InformacoesAdicionais2* object) { delete object; }
void FreeObject(MesoRegiao2* object) { delete object; }
void FreeObject(TipoDT2* object) { delete object; }
void FreeObject(TipoPercurso2* object) { delete object; }
void FreeObject(UnidadeNegocio2* object) { delete object; }
// Deleting a CTe4 runs CTe4::~CTe4 below, which first hands its owned arrays and objects to
// FreeOwnedItems and FreeOwned.
void FreeObject(CTe4* object) { delete object; }
void FreeObject(CTeAnterior2* object) { delete object; }
void FreeObject(CTeAnteriorNota2* object) { delete object; }
void FreeObject(DocumentosCTe2* object) { delete object; }
void FreeObject(CargaCancelamento3* object) { delete object; }
void FreeObject(EnvioCancelamentoAverbacaoCTe2* object) { delete object; }
void FreeObject(EnvioCancelamentoCTe2* object) { delete object; }
void FreeObject(EnvioCancelamentoCarga2* object) { delete object; }
void FreeObject(JustificativaCancelamento2* object) { delete object; }
void FreeObject(Carregamento4* object) { delete object; }
// Pedido8 is the parent of Pedido4 in the type information, so this is the overload a Pedido8
// pointer resolves to.
void FreeObject(Pedido8* object) { delete object; }
void FreeObject(Produto4* object) { delete object; }
void FreeObject(AtualizacaoStatusEtapa2* object) { delete object; }
void FreeObject(AlteracaoPedido2* object) { delete object; }
void FreeObject(Filiais2* object) { delete object; }
void FreeObject(Organizacao2* object) { delete object; }
void FreeObject(RetornoAlteracaoPedido2* object) { delete object; }
void FreeObject(DocumentoTransporte2* object) { delete object; }
void FreeObject(Motorista4* object) { delete object; }
void FreeObject(Veiculo3* object) { delete object; }
void FreeObject(Pedido5* object) { delete object; }
// Stage2::~Stage2 runs here and releases its six owned members.
void FreeObject(Stage2* object) { delete object; }

// IsStored looks up the flag for one property index. The index is a row position in the class's
// property table. There is only one row here, so IsStored(1) or any higher index goes to default
// and returns false.
bool InformacoesAdicionais2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FGlobalStatus_Specified;
    default: return false;
  }
}

// Index 0 is CodigoIntegracao and index 1 is Descricao, in the order of kMesoRegiao2Properties.
bool MesoRegiao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

bool TipoDT2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// Index 0 reads FCodigo_Specified even though Codigo is an int, so the flag is kept per member
// whatever the row's type.
bool TipoPercurso2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

bool UnidadeNegocio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FDescricao_Specified;
    default: return false;
  }
}

// The cases follow kCTe4Properties exactly: 0 is Afretamento, 9 is CentroResultado, 93 is
// ProtocolosDePedidos and 126 is XMLCancelamento.
bool CTe4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAfretamento_Specified;
    case 1: return FAliquotaCofins_Specified;
    case 2: return FAliquotaISS_Specified;
    case 3: return FAliquotaIcmsDestinatario_Specified;
    case 4: return FAliquotaIcmsPobreza_Specified;
    case 5: return FAliquotaIcmsRemetente_Specified;
    case 6: return FAliquotaPis_Specified;
    case 7: return FCFOP_Specified;
    case 8: return FCTeFaturadoExclusivamente_Specified;
    case 9: return FCentroResultado_Specified;
    case 10: return FCentroResultadoDestinatario_Specified;
    case 11: return FCentroResultadoEscrituracao_Specified;
    case 12: return FChave_Specified;
    case 13: return FChaveCTeVinculado_Specified;
    case 14: return FContaineres_Specified;
    case 15: return FContasContabeis_Specified;
    case 16: return FDataAnulacao_Specified;
    case 17: return FDataAutorizacao_Specified;
    case 18: return FDataCancelamento_Specified;
    case 19: return FDataColeta_Specified;
    case 20: return FDataETA_Specified;
    case 21: return FDataEmbarque_Specified;
    case 22: return FDataEmissao_Specified;
    case 23: return FDataEmissaoBoleto_Specified;
    case 24: return FDataEmissaoFatura_Specified;
    case 25: return FDataEmissaoMDFeVinculado_Specified;
    case 26: return FDataEntrega_Specified;
    case 27: return FDataPreviaVencimento_Specified;
    case 28: return FDataPrevisaoEntrega_Specified;
    case 29: return FDestinatario_Specified;
    case 30: return FDocumentoGlobalizado_Specified;
    case 31: return FDocumentos_Specified;
    case 32: return FDocumentosAnterior_Specified;
    case 33: return FExpedidor_Specified;
    case 34: return FFlagDebitoIcms_Specified;
    case 35: return FFlagDebitoPisCofins_Specified;
    case 36: return FFlagIsendoContribuicoes_Specified;
    case 37: return FFlagIsentoIcms_Specified;
    case 38: return FFlagIsentoPisCofins_Specified;
    case 39: return FInticativoRetencaoIss_Specified;
    case 40: return FItemServico_Specified;
    case 41: return FLocalidadeFimPrestacao_Specified;
    case 42: return FLocalidadeInicioPrestacao_Specified;
    case 43: return FLotacao_Specified;
    case 44: return FMensagemRetornoSefaz_Specified;
    case 45: return FModelo_Specified;
    case 46: return FMotivoCancelamento_Specified;
    case 47: return FMotoristas_Specified;
    case 48: return FMunicipioColeta_Specified;
    case 49: return FMunicipioEntrega_Specified;
    case 50: return FMunicipioRemetente_Specified;
    case 51: return FNaturezaOperacao_Specified;
    case 52: return FNaturezaServico_Specified;
    case 53: return FNumero_Specified;
    case 54: return FNumeroBoleto_Specified;
    case 55: return FNumeroCEFEEDER_Specified;
    case 56: return FNumeroCEMercante_Specified;
    case 57: return FNumeroCTeAnulacao_Specified;
    case 58: return FNumeroCTeComplementar_Specified;
    case 59: return FNumeroCTeDuplicado_Specified;
    case 60: return FNumeroCTeOriginal_Specified;
    case 61: return FNumeroCTeSubstituto_Specified;
    case 62: return FNumeroCarga_Specified;
    case 63: return FNumeroControle_Specified;
    case 64: return FNumeroControleCTeAnulacao_Specified;
    case 65: return FNumeroControleCTeComplementar_Specified;
    case 66: return FNumeroControleCTeDuplicado_Specified;
    case 67: return FNumeroControleCTeOriginal_Specified;
    case 68: return FNumeroControleCTeSubstituto_Specified;
    case 69: return FNumeroMDFeVinculado_Specified;
    case 70: return FNumeroManifesto_Specified;
    case 71: return FNumeroManifestoFEEDER_Specified;
    case 72: return FNumeroManifestoTransbordo_Specified;
    case 73: return FNumeroNFSePrefeitura_Specified;
    case 74: return FNumeroProtocoloANTAQ_Specified;
    case 75: return FNumeroTitulo_Specified;
    case 76: return FObservacoesContribuinte_Specified;
    case 77: return FOcorreuSinistroAvaria_Specified;
    case 78: return FPDF_Specified;
    case 79: return FPDFBoleto_Specified;
    case 80: return FPercentualIcmsDestinatario_Specified;
    case 81: return FPercentualIcmsRemetente_Specified;
    case 82: return FPeso_Specified;
    case 83: return FPesoCubado_Specified;
    case 84: return FPesoFaturado_Specified;
    case 85: return FPossuiCTeComplementar_Specified;
    case 86: return FPrazoPgtoCliente_Specified;
    case 87: return FPrazoPgtoSacado_Specified;
    case 88: return FProdutoPredominante_Specified;
    case 89: return FProtocolo_Specified;
    case 90: return FProtocoloAutorizacao_Specified;
    case 91: return FProtocoloCancelamentoInutilizacao_Specified;
    case 92: return FProtocoloCarga_Specified;
    case 93: return FProtocolosDePedidos_Specified;
    case 94: return FRecebedor_Specified;
    case 95: return FRemetente_Specified;
    case 96: return FSFCSacado_Specified;
    case 97: return FSerie_Specified;
    case 98: return FSituacaoCTeSefaz_Specified;
    case 99: return FStatusMDFeVinculado_Specified;
    case 100: return FTipoCTE_Specified;
    case 101: return FTipoDocumentoFiscal_Specified;
    case 102: return FTipoIcms_Specified;
    case 103: return FTipoModal_Specified;
    case 104: return FTipoOperacao_Specified;
    case 105: return FTipoServico_Specified;
    case 106: return FTipoTomador_Specified;
    case 107: return FTomador_Specified;
    case 108: return FTransportadoraEmitente_Specified;
    case 109: return FValorBaseIcms_Specified;
    case 110: return FValorBaseIcmsDestinatario_Specified;
    case 111: return FValorBaseIcmsPobreza_Specified;
    case 112: return FValorBaseIcmsRemetente_Specified;
    case 113: return FValorFrete_Specified;
    case 114: return FValorIcmsDestinatario_Specified;
    case 115: return FValorIcmsPobreza_Specified;
    case 116: return FValorIcmsReduzido_Specified;
    case 117: return FValorIcmsRemetente_Specified;
    case 118: return FValorIss_Specified;
    case 119: return FValorReducao_Specified;
    case 120: return FValorTaxaFeeder_Specified;
    case 121: return FValorTotalMercadoria_Specified;
    case 122: return FVeiculo_Specified;
    case 123: return FVersaoCTE_Specified;
    case 124: return FXML_Specified;
    case 125: return FXMLAutorizacao_Specified;
    case 126: return FXMLCancelamento_Specified;
    // Reached for any index of 127 or more, so a caller that walks past the table gets false, not
    // an out-of-range read.
    default: return false;
  }
}

// The destructor releases the six arrays of objects first, then the decimal and class members one
// by one, in name order. Strings (including every Data field), ints, booleans, the rows carrying 1
// such as SituacaoCTeSefaz and TipoModal, and FProtocolosDePedidos get no call.
CTe4::~CTe4() {
  ::keldo::FreeOwnedItems(FContaineres);
  ::keldo::FreeOwnedItems(FContasContabeis);
  ::keldo::FreeOwnedItems(FDocumentos);
  ::keldo::FreeOwnedItems(FDocumentosAnterior);
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FObservacoesContribuinte);
  ::keldo::FreeOwned(FAliquotaCofins);
  ::keldo::FreeOwned(FAliquotaISS);
  ::keldo::FreeOwned(FAliquotaIcmsDestinatario);
  ::keldo::FreeOwned(FAliquotaIcmsPobreza);
  ::keldo::FreeOwned(FAliquotaIcmsRemetente);
  ::keldo::FreeOwned(FAliquotaPis);
  ::keldo::FreeOwned(FCentroResultado);
  ::keldo::FreeOwned(FCentroResultadoDestinatario);
  ::keldo::FreeOwned(FCentroResultadoEscrituracao);
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FLocalidadeFimPrestacao);
  ::keldo::FreeOwned(FLocalidadeInicioPrestacao);
  ::keldo::FreeOwned(FPercentualIcmsDestinatario);
  ::keldo::FreeOwned(FPercentualIcmsRemetente);
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FPesoCubado);
  ::keldo::FreeOwned(FPesoFaturado);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FRemetente);
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTomador);
  ::keldo::FreeOwned(FTransportadoraEmitente);
  ::keldo::FreeOwned(FValorBaseIcms);
  ::keldo::FreeOwned(FValorBaseIcmsDestinatario);
  ::keldo::FreeOwned(FValorBaseIcmsPobreza);
  ::keldo::FreeOwned(FValorBaseIcmsRemetente);
  ::keldo::FreeOwned(FValorFrete);
  ::keldo::FreeOwned(FValorIcmsDestinatario);
  ::keldo::FreeOwned(FValorIcmsPobreza);
  ::keldo::FreeOwned(FValorIcmsReduzido);
  ::keldo::FreeOwned(FValorIcmsRemetente);
  ::keldo::FreeOwned(FValorIss);
  ::keldo::FreeOwned(FValorReducao);
  ::keldo::FreeOwned(FValorTaxaFeeder);
  ::keldo::FreeOwned(FValorTotalMercadoria);
  ::keldo::FreeOwned(FVeiculo);
}

// Cases 0 to 10 follow the eleven rows of kCTeAnterior2Properties, and index 4 is the Notas array.
bool CTeAnterior2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJCPF_Specified;
    case 1: return FChaveCTe_Specified;
    case 2: return FDataHoraEmissao_Specified;
    case 3: return FIERG_Specified;
    case 4: return FNotas_Specified;
    case 5: return FNumero_Specified;
    case 6: return FPesoTotal_Specified;
    case 7: return FSerie_Specified;
    case 8: return FTipoDocumento_Specified;
    case 9: return FValorMercadoria_Specified;
    case 10: return FValorTotal_Specified;
    default: return false;
  }
}

// Four calls: FNotas item by item, then the three decimal members. These match the four
// non-string, non-int rows of the table.
CTeAnterior2::~CTeAnterior2() {
  ::keldo::FreeOwnedItems(FNotas);
  ::keldo::FreeOwned(FPesoTotal);
  ::keldo::FreeOwned(FValorMercadoria);
  ::keldo::FreeOwned(FValorTotal);
}

// Seven cases for seven string rows; there is no destructor to go with them.
bool CTeAnteriorNota2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveNFe_Specified;
    case 1: return FCodigoProduto_Specified;
    case 2: return FNCMPredominante_Specified;
    case 3: return FNumero_Specified;
    case 4: return FPINSuframa_Specified;
    case 5: return FReferenciaEDI_Specified;
    case 6: return FSerie_Specified;
    default: return false;
  }
}

// Index 10 is XML, the last row. Index 11 and above return false.
bool DocumentosCTe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveNFe_Specified;
    case 1: return FCodigoProduto_Specified;
    case 2: return FDescricao_Specified;
    case 3: return FNCMPredominante_Specified;
    case 4: return FNumero_Specified;
    case 5: return FNumeroCanhoto_Specified;
    case 6: return FNumeroControleCliente_Specified;
    case 7: return FNumeroReferenciaEDI_Specified;
    case 8: return FPINSuframa_Specified;
    case 9: return FSerie_Specified;
    case 10: return FXML_Specified;
    default: return false;
  }
}

// Index 0 is the date-time DataCancelamento, the only member of this class that its destructor
// frees.
bool CargaCancelamento3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCancelamento_Specified;
    case 1: return FMotivoCancelamento_Specified;
    case 2: return FPossuiDocumentoCancelado_Specified;
    case 3: return FProtocoloCancelamento_Specified;
    case 4: return FProtocoloCarga_Specified;
    default: return false;
  }
}

// FDataCancelamento is the only owned member. The other four rows are a string, a boolean and two
// ints.
CargaCancelamento3::~CargaCancelamento3() {
  ::keldo::FreeOwned(FDataCancelamento);
}

// Cases 6 and 7 read the flags of Status and Tipo, which carry 1 in the table and are not freed.
bool EnvioCancelamentoAverbacaoCTe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveCTe_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FCodigoRetorno_Specified;
    case 3: return FDataRetorno_Specified;
    case 4: return FMensagemRetorno_Specified;
    case 5: return FProtocolo_Specified;
    case 6: return FStatus_Specified;
    case 7: return FTipo_Specified;
    default: return false;
  }
}

// FDataRetorno is the only date-time row, so it is the only call.
EnvioCancelamentoAverbacaoCTe2::~EnvioCancelamentoAverbacaoCTe2() {
  ::keldo::FreeOwned(FDataRetorno);
}

// Indices 2 to 4 are the three date-time rows that the destructor below releases.
bool EnvioCancelamentoCTe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCancelado_Specified;
    case 1: return FChaveCTe_Specified;
    case 2: return FDataAnulacao_Specified;
    case 3: return FDataCancelamento_Specified;
    case 4: return FDataRetornoSefaz_Specified;
    case 5: return FMensagemRetornoSefaz_Specified;
    case 6: return FObservacaoCancelamento_Specified;
    case 7: return FProtocoloCancelamentoInutilizacao_Specified;
    case 8: return FStatus_Specified;
    default: return false;
  }
}

// The three calls cover exactly the date-time rows, in table order.
EnvioCancelamentoCTe2::~EnvioCancelamentoCTe2() {
  ::keldo::FreeOwned(FDataAnulacao);
  ::keldo::FreeOwned(FDataCancelamento);
  ::keldo::FreeOwned(FDataRetornoSefaz);
}

// Indices 0 and 1 are the two arrays, and 6 and 7 are the two Justificativa class rows.
bool EnvioCancelamentoCarga2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAverbacaoCTes_Specified;
    case 1: return FCTes_Specified;
    case 2: return FCancelarDocumentosEmitidosNoEmbarcador_Specified;
    case 3: return FDataCancelamento_Specified;
    case 4: return FDuplicarCarga_Specified;
    case 5: return FEnviouAverbacoesCTesParaCancelamento_Specified;
    case 6: return FJustificativa_Specified;
    case 7: return FJustificativaCancelamento_Specified;
    case 8: return FLiberarPedidosParaMontagemCarga_Specified;
    case 9: return FMotivoCancelamento_Specified;
    case 10: return FOperadorResponsavel_Specified;
    case 11: return FProtocoloCarga_Specified;
    case 12: return FSituacao_Specified;
    case 13: return FSituacaoCargaNoCancelamento_Specified;
    case 14: return FTipo_Specified;
    case 15: return FUsuario_Specified;
    default: return false;
  }
}

// Arrays go first, then the date-time member and the two justification objects. Situacao,
// SituacaoCargaNoCancelamento, Tipo and the booleans get no call.
EnvioCancelamentoCarga2::~EnvioCancelamentoCarga2() {
  ::keldo::FreeOwnedItems(FAverbacaoCTes);
  ::keldo::FreeOwnedItems(FCTes);
  ::keldo::FreeOwned(FDataCancelamento);
  ::keldo::FreeOwned(FJustificativa);
  ::keldo::FreeOwned(FJustificativaCancelamento);
}

// Three cases for the three rows of kJustificativaCancelamento2Properties.
bool JustificativaCancelamento2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigo_Specified;
    case 1: return FCodigoIntegradao_Specified;
    case 2: return FDescricao_Specified;
    default: return false;
  }
}

// Index 4 is the Pedidos array; the other non-string indices are class members freed by the
// destructor.
bool Carregamento4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataHoraEncaixe_Specified;
    case 1: return FFilial_Specified;
    case 2: return FModeloVeicular_Specified;
    case 3: return FMotorista_Specified;
    case 4: return FPedidos_Specified;
    case 5: return FTipoCarga_Specified;
    case 6: return FTipoOperacao_Specified;
    case 7: return FTransportador_Specified;
    case 8: return FVeiculo_Specified;
    default: return false;
  }
}

// One array and seven class members, all nine rows except the string DataHoraEncaixe.
Carregamento4::~Carregamento4() {
  ::keldo::FreeOwnedItems(FPedidos);
  ::keldo::FreeOwned(FFilial);
  ::keldo::FreeOwned(FModeloVeicular);
  ::keldo::FreeOwned(FMotorista);
  ::keldo::FreeOwned(FTipoCarga);
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTransportador);
  ::keldo::FreeOwned(FVeiculo);
}

// Index 3, Produtos, is the only flag here that belongs to an owned member.
bool Pedido8::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FIdLote_Specified;
    case 2: return FIdProposta_Specified;
    case 3: return FProdutos_Specified;
    default: return false;
  }
}

// Only the array is released; the three int members need nothing.
Pedido8::~Pedido8() {
  ::keldo::FreeOwnedItems(FProdutos);
}

// Indices 1 and 2 are the two decimal members that the destructor frees.
bool Produto4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FPeso_Specified;
    case 2: return FQuantidade_Specified;
    default: return false;
  }
}

Produto4::~Produto4() {
  ::keldo::FreeOwned(FPeso);
  ::keldo::FreeOwned(FQuantidade);
}

// Three string flags; an index above 2 returns false.
bool AtualizacaoStatusEtapa2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FData_Specified;
    case 1: return FHora_Specified;
    case 2: return FStatus_Specified;
    default: return false;
  }
}

// Seventeen cases, 0 to 16, for AlteracaoPedido2's rows; index 6 is the decimal PesoBrutoTotal.
bool AlteracaoPedido2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCompanhia_Specified;
    case 1: return FDataPrevisaoEntrega_Specified;
    case 2: return FDestinatario_Specified;
    case 3: return FETA_Specified;
    case 4: return FNavio_Specified;
    case 5: return FOrdem_Specified;
    case 6: return FPesoBrutoTotal_Specified;
    case 7: return FPortoChegada_Specified;
    case 8: return FPortoSaida_Specified;
    case 9: return FProtocoloIntegracaoPedido_Specified;
    case 10: return FRecebedor_Specified;
    case 11: return FRemetente_Specified;
    case 12: return FReserva_Specified;
    case 13: return FResumo_Specified;
    case 14: return FTemperatura_Specified;
    case 15: return FTipoEmbarque_Specified;
    case 16: return FVendedor_Specified;
    default: return false;
  }
}

// The three Pessoa2 members and the decimal, exactly the four owned rows of the table.
AlteracaoPedido2::~AlteracaoPedido2() {
  ::keldo::FreeOwned(FDestinatario);
  ::keldo::FreeOwned(FPesoBrutoTotal);
  ::keldo::FreeOwned(FRecebedor);
  ::keldo::FreeOwned(FRemetente);
}

// Indices 2 and 3 read the flags of the two rows that carry 1.
bool Filiais2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoIntegracao_Specified;
    case 1: return FNCM_Specified;
    case 2: return FSituacao_Specified;
    case 3: return FUsoMaterial_Specified;
    default: return false;
  }
}

// Indices follow kOrganizacao2Properties, from Canal at 0 to Setor at 5.
bool Organizacao2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCanal_Specified;
    case 1: return FCodigoIntegracao_Specified;
    case 2: return FDescricaoHierarquia_Specified;
    case 3: return FHierarquia_Specified;
    case 4: return FNivel_Specified;
    case 5: return FSetor_Specified;
    default: return false;
  }
}

// Index 2 is Situacao, which carries 1 in the table.
bool RetornoAlteracaoPedido2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FMotivoRejeicao_Specified;
    case 1: return FProtocoloIntegracaoPedido_Specified;
    case 2: return FSituacao_Specified;
    default: return false;
  }
}

// Eighteen cases. Index 8 is Lacres, the one array row that the destructor does not pass to
// FreeOwnedItems.
bool DocumentoTransporte2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataCriacaoCarga_Specified;
    case 1: return FDataInicioCarregamento_Specified;
    case 2: return FDataTerminoCarregamento_Specified;
    case 3: return FDocumentoGlobalizado_Specified;
    case 4: return FExternalID1_Specified;
    case 5: return FExternalID2_Specified;
    case 6: return FFilial_Specified;
    case 7: return FInformacoesAdicionais_Specified;
    case 8: return FLacres_Specified;
    case 9: return FMotoristas_Specified;
    case 10: return FNumeroCarga_Specified;
    case 11: return FPedido_Specified;
    case 12: return FTipoCargaEmbarcador_Specified;
    case 13: return FTipoDT_Specified;
    case 14: return FTipoOperacao_Specified;
    case 15: return FTransportadoraEmitente_Specified;
    case 16: return FUnidadeNegocio_Specified;
    case 17: return FVeiculo_Specified;
    default: return false;
  }
}

// Motoristas and Pedido are released item by item, then the eight class members. FLacres and the
// string, boolean and date fields held as strings get no call.
DocumentoTransporte2::~DocumentoTransporte2() {
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwnedItems(FPedido);
  ::keldo::FreeOwned(FFilial);
  ::keldo::FreeOwned(FInformacoesAdicionais);
  ::keldo::FreeOwned(FTipoCargaEmbarcador);
  ::keldo::FreeOwned(FTipoDT);
  ::keldo::FreeOwned(FTipoOperacao);
  ::keldo::FreeOwned(FTransportadoraEmitente);
  ::keldo::FreeOwned(FUnidadeNegocio);
  ::keldo::FreeOwned(FVeiculo);
}

// Two string flags, CPF at 0 and Nome at 1.
bool Motorista4::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCPF_Specified;
    case 1: return FNome_Specified;
    default: return false;
  }
}

// Index 1 is Reboques, the only member that Veiculo3's destructor releases.
bool Veiculo3::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FPlaca_Specified;
    case 1: return FReboques_Specified;
    default: return false;
  }
}

// Only FReboques is released; Placa is a string.
Veiculo3::~Veiculo3() {
  ::keldo::FreeOwnedItems(FReboques);
}

// Index 1 is the Stage array and index 2 the TipoPercurso class member, both released by the
// destructor.
bool Pedido5::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FProtocoloPedido_Specified;
    case 1: return FStage_Specified;
    case 2: return FTipoPercurso_Specified;
    default: return false;
  }
}

// The array is released before the single TipoPercurso object, the same arrays-first order used by
// the other destructors here.
Pedido5::~Pedido5() {
  ::keldo::FreeOwnedItems(FStage);
  ::keldo::FreeOwned(FTipoPercurso);
}

// Fourteen cases. Index 13, TipoPercurso, points at info::Vazio and is not released.
bool Stage2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAgrupamento_Specified;
    case 1: return FCanalEntrega_Specified;
    case 2: return FCanalVenda_Specified;
    case 3: return FDistancia_Specified;
    case 4: return FExpedidor_Specified;
    case 5: return FModeloVeicular_Specified;
    case 6: return FNaoPossuiValePedagio_Specified;
    case 7: return FNumeroStage_Specified;
    case 8: return FNumeroVeiculo_Specified;
    case 9: return FOrdemEntrega_Specified;
    case 10: return FRecebedor_Specified;
    case 11: return FRelevanciaCusto_Specified;
    case 12: return FTipoModal_Specified;
    case 13: return FTipoPercurso_Specified;
    default: return false;
  }
}

// The six calls are CanalEntrega, CanalVenda, Distancia, Expedidor, ModeloVeicular and Recebedor,
// every Stage2 row carrying 5 except the string rows.
Stage2::~Stage2() {
  ::keldo::FreeOwned(FCanalEntrega);
  ::keldo::FreeOwned(FCanalVenda);
  ::keldo::FreeOwned(FDistancia);
  ::keldo::FreeOwned(FExpedidor);
  ::keldo::FreeOwned(FModeloVeicular);
  ::keldo::FreeOwned(FRecebedor);
}

}  // namespace keldo::WSCargas
