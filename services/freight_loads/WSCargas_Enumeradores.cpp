// Type information of the enumerations (value names as they travel) and
// of the array types. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

namespace {
// Builds read-only type descriptors for the WSCargas enumerations and array types. Each
// enumeration has a table of value names in an anonymous namespace, which gives the table internal
// linkage. A matching info:: TypeInfo records the quoted type name, the Enumeration kind, that
// table and its length. Array descriptors carry no name table and end with the address of their
// element's descriptor, which is either another info:: object or one from ::keldo::builtin. No
// table ends in a terminator, so the length written in each enumeration entry is the only record
// of how many names it holds.
const char* const kTipoServicoNames[] = {"Normal", "SubContratacao", "Redespacho", "RedIntermediario",
    "ServVinculadoMultimodal", "TransporteDePessoas", "TransporteDeValores", "ExcessoDeBagagem"};
// Five names; the TipoCTE descriptor records 5, so adding a name here also means raising that
// count.
const char* const kTipoCTENames[] = {"Todos", "Normal", "Complemento", "Anulacao", "Substituto"};
// Thirteen names spread over three source lines. The line breaks fall between strings, so no name
// is split, and the count stays at the 13 recorded in StatusMDFe.
const char* const kStatusMDFeNames[] = {"Todos", "EmDigitacao", "Pendente", "Enviado", "Autorizado",
    "EmEncerramento", "Encerrado", "EmCancelamento", "Cancelado", "Rejeicao", "EmitidoContingencia",
    "AguardandoCompraValePedagio", "EventoInclusaoMotoristaEnviado"};
// Three names. "NFe" also appears in the TipoDocumentoAnulacao and TipoCanhoto tables, but each
// table is its own array, so sharing a spelling across enumerations causes no clash.
const char* const kTipoDocumentoCTeNames[] = {"NFe", "NF", "Outros"};
// Three names, matching count 3 in TipoDocumentoAnulacao; "CTouNF" is stored exactly as written,
// mixed case included.
const char* const kTipoDocumentoAnulacaoNames[] = {"NFe", "CTe", "CTouNF"};
const char* const kOpcaoSimNaoNames[] = {"Nao", "Sim", "Todos"};
// Two names, the smallest table size used in this file, matching count 2 in TipoAverbacaoCTe.
const char* const kTipoAverbacaoCTeNames[] = {"Autorizacao", "Cancelamento"};
// "A_Pagar" keeps its underscore. kModalidadePagamentoFreteNames repeats these three names at
// indexes 0 to 2 and adds "NaoDefinido" at index 3.
const char* const kTipoPagamentoNames[] = {"Pago", "A_Pagar", "Outros"};
// Two names, matching count 2 in TipoDocumentoAverbacao.
const char* const kTipoDocumentoAverbacaoNames[] = {"Conhecimento", "OrdemServico"};
// Two names, matching count 2 in FormaAverbacaoCTE.
const char* const kFormaAverbacaoCTENames[] = {"Definitiva", "Provisoria"};
const char* const kStatusAverbacaoCTeNames[] = {"Pendente", "Sucesso", "Cancelado", "Enviado", "AgEmissao",
    "AgCancelamento", "Rejeicao", "Todos"};
// Seven names, with "NaoInformado" at index 0. This matches count 7 in TipoTomador.
const char* const kTipoTomadorNames[] = {"NaoInformado", "Remetente", "Expedidor", "Recebedor",
    "Destinatario", "Intermediario", "Outros"};
// Four names, matching count 4 in TipoPropostaFeeder.
const char* const kTipoPropostaFeederNames[] = {"Mercosul", "Alianca", "HSBR", "Outros"};
// Six names; "Emitente_CTE" and "Tomador_Servico" keep their underscores and mixed case exactly as
// stored.
const char* const kTipoSeguroNames[] = {"Remetente", "Expedidor", "Recebedor", "Destinatario", "Emitente_CTE",
    "Tomador_Servico"};
// Three names, with "Nenhum" at index 0, matching count 3 in TipoRateioProdutos.
const char* const kTipoRateioProdutosNames[] = {"Nenhum", "Peso", "Valor"};
// Two names, matching count 2 in TipoImpressao.
const char* const kTipoImpressaoNames[] = {"Retrato", "Paisagem"};
// Three names; "Nenhum" takes index 0, so "Producao" is at 1 and "Homologacao" at 2.
const char* const kTipoAmbienteNames[] = {"Nenhum", "Producao", "Homologacao"};
// Three names, matching count 3 in TipoProprietarioVeiculo.
const char* const kTipoProprietarioVeiculoNames[] = {"TACAgregado", "TACIndependente", "Outros"};
// Two names, matching count 2 in TipoPessoa.
const char* const kTipoPessoaNames[] = {"Fisica", "Juridica"};
// Seven unit names, written in upper case with "M3_ST" using an underscore. They are stored
// verbatim, so "M3" and "M3_ST" are distinct entries.
const char* const kUnidadeMedida2Names[] = {"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"};
// Seventeen names: 9 on the first source line and 8 on the second, giving the 17 recorded in
// OrgaoEmissorRG.
const char* const kOrgaoEmissorRGNames[] = {"Nenhum", "SSP", "CNH", "MMA", "DIC", "POF", "IFP", "POM", "IPF",
    "SES", "MAE", "MEX", "SJS", "SJ", "SPTC", "SECC", "SEJUSP"};
// Six names, matching count 6 in TipoTipoSubareaCliente.
const char* const kTipoTipoSubareaClienteNames[] = {"Portaria", "Patio", "Estacionamento", "Balanca",
    "Carregamento", "Descarregamento"};
// Worked count: two leading names, then Integradora002 through Integradora116, which is 116 − 2 +
// 1 = 115 entries, for 117 in all. That is the count in TipoIntegracao. The numbered run starts at
// 002, so inserting any name before the end shifts the index of every later entry.
const char* const kTipoIntegracaoNames[] = {"NaoInformada", "NaoPossuiIntegracao", "Integradora002",
    "Integradora003", "Integradora004", "Integradora005", "Integradora006", "Integradora007",
    "Integradora008", "Integradora009", "Integradora010", "Integradora011", "Integradora012",
    "Integradora013", "Integradora014", "Integradora015", "Integradora016", "Integradora017",
    "Integradora018", "Integradora019", "Integradora020", "Integradora021", "Integradora022",
    "Integradora023", "Integradora024", "Integradora025", "Integradora026", "Integradora027",
    "Integradora028", "Integradora029", "Integradora030", "Integradora031", "Integradora032",
    "Integradora033", "Integradora034", "Integradora035", "Integradora036", "Integradora037",
    "Integradora038", "Integradora039", "Integradora040", "Integradora041", "Integradora042",
    "Integradora043", "Integradora044", "Integradora045", "Integradora046", "Integradora047",
    "Integradora048", "Integradora049", "Integradora050", "Integradora051", "Integradora052",
    "Integradora053", "Integradora054", "Integradora055", "Integradora056", "Integradora057",
    "Integradora058", "Integradora059", "Integradora060", "Integradora061", "Integradora062",
    "Integradora063", "Integradora064", "Integradora065", "Integradora066", "Integradora067",
    "Integradora068", "Integradora069", "Integradora070", "Integradora071", "Integradora072",
    "Integradora073", "Integradora074", "Integradora075", "Integradora076", "Integradora077",
    "Integradora078", "Integradora079", "Integradora080", "Integradora081", "Integradora082",
    "Integradora083", "Integradora084", "Integradora085", "Integradora086", "Integradora087",
    "Integradora088", "Integradora089", "Integradora090", "Integradora091", "Integradora092",
    "Integradora093", "Integradora094", "Integradora095", "Integradora096", "Integradora097",
    "Integradora098", "Integradora099", "Integradora100", "Integradora101", "Integradora102",
    "Integradora103", "Integradora104", "Integradora105", "Integradora106", "Integradora107",
    "Integradora108", "Integradora109", "Integradora110", "Integradora111", "Integradora112",
    "Integradora113", "Integradora114", "Integradora115", "Integradora116"};
const char* const kTipoUltimoPontoRoteirizacaoNames[] = {"Todos", "Retornando", "AteOrigem",
    "PontoMaisDistante"};
// Three names, matching count 3 in Vazio.
const char* const kVazioNames[] = {"Todos", "Ida", "Volta"};
const char* const kTipoModalNames[] = {"Todos", "Rodoviario", "Aereo", "Aquaviario", "Ferroviario",
    "Dutoviario", "Multimodal"};
// Three names, matching count 3 in TipoArea.
const char* const kTipoAreaNames[] = {"Raio", "Poligono", "Ponto"};
// Four names across two source lines, matching count 4 in ModoCompraValePedagioTarget.
const char* const kModoCompraValePedagioTargetNames[] = {"CartaoTarget", "PedagioTagViaFacil",
    "PedagioTagVeloe", "PedagioTagMoveMais"};
// Two names, matching count 2 in TipoVeiculo.
const char* const kTipoVeiculoNames[] = {"Tracao", "Reboque"};
const char* const kTipoMotoristaNames[] = {"Todos", "Proprio", "Terceiro"};
// Eighteen names: 8 on the first source line, 9 on the second and 1 on the third, giving the 18 in
// TipoParentesco.
const char* const kTipoParentescoNames[] = {"Nenhum", "Outro", "Pai", "Mae", "Filhos", "Irmao", "Avo", "Neto",
    "Tio", "Sobrinho", "Bisavo", "Bisneto", "Primo", "Trisavo", "Trineto", "TioAvo", "SobrinhoNeto",
    "Esposo"};
// Seven names, with "NaoAplicavel" at index 0 and "Outros" at index 6.
const char* const kTipoRodadoNames[] = {"NaoAplicavel", "Truck", "Toco", "CavaloMecanico", "VAN",
    "Utilitario", "Outros"};
// Two names, matching count 2 in TipoPropriedadeVeiculo.
const char* const kTipoPropriedadeVeiculoNames[] = {"Proprio", "Terceiros"};
const char* const kTipoCarroceriaNames[] = {"NaoAplicavel", "Aberta", "FechadaBau", "Graneleira",
    "PortaContainer", "Utilitario", "Sider", "Todos"};
// Three names, matching count 3 in TipoPropriedadeContainer.
const char* const kTipoPropriedadeContainerNames[] = {"Nenhum", "Proprio", "Soc"};
// Seventeen names over three lines (6 + 6 + 5). "Todas" is at index 15, and "PermiteCTeManual"
// follows it at 16.
const char* const kSituacaoCargaNames[] = {"NaLogistica", "Nova", "CalculoFrete", "AgTransportador", "AgNFe",
    "PendeciaDocumentos", "AgImpressaoDocumentos", "ProntoTransporte", "EmTransporte", "LiberadoPagamento",
    "Encerrada", "Cancelada", "AgIntegracao", "EmTransbordo", "Anulada", "Todas", "PermiteCTeManual"};
// Fourteen names over four lines (4 + 4 + 4 + 2), matching count 14 in SituacaoCancelamentoCarga.
const char* const kSituacaoCancelamentoCargaNames[] = {"AgConfirmacao", "EmCancelamento", "Cancelada",
    "RejeicaoCancelamento", "Anulada", "Reprovada", "AgCancelamentoMDFe", "AgCancelamentoAverbacaoMDFe",
    "AgCancelamentoCTe", "AgCancelamentoAverbacaoCTe", "AgIntegracao", "FinalizandoCancelamento",
    "AgAprovacaoSolicitacao", "SolicitacaoReprovada"};
// Thirteen names that mix upper-case words such as "ICMS" with mixed-case ones such as "ValorKM".
// Each is stored exactly as written.
const char* const kTipoComponenteFreteNames[] = {"TODOS", "ICMS", "PEDAGIO", "DESCARGA", "FRETE", "ADVALOREM",
    "ISS", "OUTROS", "ValorKM", "ValorKMExcedente", "CLIENTE", "PISCONFIS", "INCONSISTENTE"};
// Six names, matching count 6 in AcondicionamentoCarga.
const char* const kAcondicionamentoCargaNames[] = {"NaoDefinido", "Paletizado", "Estivado", "Pendurado",
    "Granel", "Outros"};
// Eighteen names over four lines (7 + 5 + 3 + 3), matching count 18 in SituacaoCTeSefaz.
const char* const kSituacaoCTeSefazNames[] = {"Autorizada", "Cancelada", "Denegada", "Rejeitada", "Pendente",
    "Enviada", "Inutilizada", "EmDigitacao", "EmCancelamento", "EmInutilizacao", "Anulado",
    "AguardandoAssinatura", "AguardandoAssinaturaCancelamento", "AguardandoAssinaturaInutilizacao",
    "AguardandoEmissaoEmail", "AguardandoNFSe", "ContingenciaFSDA", "AnuladoGerencialmente"};
// Two names, matching count 2 in TipoCancelamentoCarga.
const char* const kTipoCancelamentoCargaNames[] = {"Cancelamento", "Anulacao"};
const char* const kDirecaoViagemMultimodalNames[] = {"Todos", "Norte", "Sul", "Leste", "Oeste"};
// Four names, matching count 4 in UsoMaterial.
const char* const kUsoMaterialNames[] = {"Revenda", "ContinuacaoProcessamento", "Consumo", "Imobilizado"};
// Nine names over three lines, each stored exactly as spelled here, matching count 9 in
// SituacaoFilial.
const char* const kSituacaoFilialNames[] = {"SemSitaucao", "RecibidoDeMRDR", "RequisitoDeCompra",
    "PrecoPadraoEstimado", "ProntoTodosUsuarios", "IntencaoDescontinuar", "EmDescontinuacao", "Descontinuado",
    "DesativadoCriadoComErro"};
// Three names, matching count 3 in TipoInclusaoPedagioBaseCalculoICMS.
const char* const kTipoInclusaoPedagioBaseCalculoICMSNames[] = {"UsarPadrao", "SempreIncluir",
    "NuncaIncluir"};
// Fifty-six names, the count in TipoEmbarcacao. "LançamentoDeLinhas" contains a non-ASCII letter,
// so the bytes stored for that entry depend on the character encoding this source file is compiled
// with.
const char* const kTipoEmbarcacaoNames[] = {"Nenhum", "Alvarenga", "Barcaca", "BarcacaPropulsada",
    "Cargueiro", "CatamaraMisto", "CatamaraPassageiros", "ChataCargueira", "ChataGraneleira", "ChataMista",
    "ChataTanque", "Empurrador", "Estimulacao", "FerryBoat", "Flotel", "Flutuante", "CabreaGuindaste",
    "LanchaMista", "LanchaPassageiros", "LanchaPratico", "ManuseioDeEspias", "Pesquisa", "Rebocador",
    "Suprimento", "Transbordador", "CargaPesada", "Frigorifico", "Glp", "Graneleiro", "MineroPetroleiro",
    "MultiProposito", "NavioCisterna", "Passageiros", "Petroleiro", "PortaConteiner", "TanqueQuimico", "RoRo",
    "Draga", "Outros", "Balsa", "Dsv", "Swath", "Rov", "Ahts", "Ut4000", "Ut750", "Rsv", "TanqueGlp",
    "PatrolVessel", "TanqueGnl", "LançamentoDeLinhas", "BarcoAMotor", "BalsaMotorizada", "Mpsv", "Pesqueiro",
    "Psv"};
// Nine names, with "NaoInformado" last at index 8, matching count 9 in TipoServicoCarga.
const char* const kTipoServicoCargaNames[] = {"Normal", "SubContratada", "NormalESubContratada", "Redespacho",
    "RedespachoIntermediario", "SVMProprio", "SVMTerceiro", "Feeder", "NaoInformado"};
// Two names, matching count 2 in TipoOperacaoNotaFiscal.
const char* const kTipoOperacaoNotaFiscalNames[] = {"Entrada", "Saida"};
// Six names, with "Outros" at index 0, matching count 6 in EstadoCivil.
const char* const kEstadoCivilNames[] = {"Outros", "Solteiro", "Casado", "Divorciado", "Desquitado", "Viuvo"};
// Seven day names starting with "Domingo" at index 0. The same table also serves the elements of
// ArrayOfDiaSemana.
const char* const kDiaSemanaNames[] = {"Domingo", "Segunda", "Terca", "Quarta", "Quinta", "Sexta", "Sabado"};
// Three names, matching count 3 in TipoFilial.
const char* const kTipoFilialNames[] = {"Filial", "Matriz", "Agencia"};
// Two names, matching count 2 in TipoFavorecidoCIOT.
const char* const kTipoFavorecidoCIOTNames[] = {"Transportador", "Motorista"};
// Six names, with "NaoInformado" at index 0, matching count 6 in TipoEmissaoCTeDocumentos.
const char* const kTipoEmissaoCTeDocumentosNames[] = {"NaoInformado", "EmitePorPedidoAgrupado",
    "EmitePorNotaFiscalAgrupada", "EmitePorNotaFiscalIndividual", "EmitePorPedidoIndividual",
    "EmitePorNotaFiscalAgrupadaEntrePedidos"};
// Four names, matching count 4 in RegimeTributario.
const char* const kRegimeTributarioNames[] = {"NaoInformado", "SimplesNacional", "LucroReal",
    "LucroPresumido"};
// Seven names, matching count 7 in Escolaridade.
const char* const kEscolaridadeNames[] = {"SemInstrucaoFormal", "EnsinoFundamental", "EnsinoMedio",
    "EnsinoSuperior", "PosGraduacao", "Mestrado", "Doutorado"};
// Four names. "Poupança" contains a non-ASCII letter, so its stored bytes depend on the encoding
// used to compile this file.
const char* const kTipoContaBancoNames[] = {"Nenhum", "Corrente", "Poupança", "Salario"};
// Four names, matching count 4 in TipoPagamentoCIOT.
const char* const kTipoPagamentoCIOTNames[] = {"SemPgto", "Cartao", "Deposito", "Transferencia"};
const char* const kParametroRateioFormulaNames[] = {"todos", "peso", "distancia", "porNotaFiscal",
    "ValorMercadoria", "porCTe", "porValorCTe", "MetroCubico", "porFracionadaTonelada",
    "porFracionadaMetroCubico", "PesoLiquido", "Volume"};
// Six names, matching count 6 in TipoCobrancaMultimodal.
const char* const kTipoCobrancaMultimodalNames[] = {"Nenhum", "BLLongoCurso", "NotaFiscalServico",
    "CTeRodoviario", "CTeMultimodal", "CTEAquaviario"};
// Five names, with "Nenhum" at index 0, matching count 5 in ModalPropostaMultimodal.
const char* const kModalPropostaMultimodalNames[] = {"Nenhum", "PortoPorta", "PortaPorto", "PortaPorta",
    "PortoPorto"};
// Five names, matching count 5 in TipoModeloVeicularCarga.
const char* const kTipoModeloVeicularCargaNames[] = {"SemModeloVeicular", "Todos", "Geral", "Reboque",
    "Tracao"};
// Three names, matching count 3 in IndicadorIE.
const char* const kIndicadorIENames[] = {"ContribuinteICMS", "ContribuinteIsento", "NaoContribuinte"};
// Seven names, with "Nenhum" at index 0 and "Redespacho" last at index 6.
const char* const kTipoServicoMultimodalNames[] = {"Nenhum", "Normal", "Subcontratacao",
    "RedespachoIntermediario", "VinculadoMultimodalTerceiro", "VinculadoMultimodalProprio", "Redespacho"};
// Nine names over two lines; "TAkePayCabotagem" is kept with its case exactly as stored.
const char* const kTipoPropostaMultimodalNames[] = {"Nenhum", "CargaFechada", "CargaFracionada", "Feeder",
    "VAS", "TakePayFeeder", "TAkePayCabotagem", "NoShowCabotagem", "FaturamentoContabilidade"};
// Three names, matching count 3 in IndicativoColetaEntrega.
const char* const kIndicativoColetaEntregaNames[] = {"NaoInformado", "Coleta", "Entrega"};
// Nine names, matching count 9 in TipoComercial.
const char* const kTipoComercialNames[] = {"NaoComercial", "Vendedor", "Gerente", "Supervisor",
    "GerenteNacional", "GerenteRede", "GerenteArea", "Promotor", "SupervisorEmbarcador"};
const char* const kSituacaoRetornoFreteRotaNames[] = {"Todos", "FreteValido", "TabelaNaoEncontrada",
    "NaoEncontrouTipoCarga", "NaoEncontrouModeloVeicularCarga", "MaisQueUmaTabelaParaRota"};
// Five names; "NFe" here is a separate string from the "NFe" entries in other tables.
const char* const kTipoCanhotoNames[] = {"Todos", "NFe", "Avulso", "CTeSubcontratacao", "CTe"};
// Six names, with "Todas" at index 0, matching count 6 in SituacaoDigitalizacaoCanhoto.
const char* const kSituacaoDigitalizacaoCanhotoNames[] = {"Todas", "PendenteDigitalizacao", "AgAprovocao",
    "Digitalizado", "DigitalizacaoRejeitada", "Cancelada"};
// Nine names, with "Todas" at index 0 and "Cancelado" at index 8.
const char* const kSituacaoCanhotoNames[] = {"Todas", "Pendente", "Justificado", "RecebidoFisicamente",
    "Extraviado", "EntregueMotorista", "EnviadoCliente", "RecebidoCliente", "Cancelado"};
// Three names. kPagamentoMaritimoNames holds the same three after a leading "NaoDefinido", so
// "Collect" is at index 0 here but at index 1 there.
const char* const kFretePrepaidNames[] = {"Collect", "Prepaid", "PrepaidAbroad"};
// Four names, matching count 4 in TipoTrafego.
const char* const kTipoTrafegoNames[] = {"Proprio", "Mutuo", "Rodoferroviario", "Rodoviario"};
// Two names, matching count 2 in FerroviaResponsavel.
const char* const kFerroviaResponsavelNames[] = {"FerroviaOrigem", "FerroviaDestino"};
// Worked count: Im01 through Im15 give 15 names, and Im99 makes 16, the count in
// InformacaoManuseio. The numbering jumps from 15 to 99, while the table positions stay
// contiguous.
const char* const kInformacaoManuseioNames[] = {"Im01", "Im02", "Im03", "Im04", "Im05", "Im06", "Im07",
    "Im08", "Im09", "Im10", "Im11", "Im12", "Im13", "Im14", "Im15", "Im99"};
// Five names, matching count 5 in UnidadeDeMedidaCTeAereo.
const char* const kUnidadeDeMedidaCTeAereoNames[] = {"Quilograma", "QuilogramaBruto", "Litros", "TI",
    "Unidades"};
// Three names, matching count 3 in TipoOutroDocumento.
const char* const kTipoOutroDocumentoNames[] = {"Declaracao", "Dutoviario", "Outros"};
// Two names, matching count 2 in ModeloNotaFiscal.
const char* const kModeloNotaFiscalNames[] = {"NFModelo01Avulsa", "Produtor"};
const char* const kClassificacaoNFeNames[] = {"Todos", "SemClassificacao", "Revenda", "NaoRevenda",
    "NFEletronicos", "GrandesVolumes", "MateriaPrima", "Retira", "VM"};
// Three names, matching count 3 in TipoIMO.
const char* const kTipoIMONames[] = {"Todos", "ApenasIMO", "TodosDocumentos"};
// Three names, matching count 3 in SituacaoTrackingDocumentacao.
const char* const kSituacaoTrackingDocumentacaoNames[] = {"Todos", "SemRegistros", "TodosRegistros"};
// Three names, matching count 3 in TipoProbe.
const char* const kTipoProbeNames[] = {"NaoDefinido", "Probe", "Termografo"};
// Four names over two lines, matching count 4 in SituacaoAlteracaoPedido.
const char* const kSituacaoAlteracaoPedidoNames[] = {"AguardandoAprovacao",
    "AguardandoAprovacaoTransportador", "Aprovada", "Reprovada"};
// Four names over two lines, matching count 4 in RetornoSolicitacaoCancelamento.
const char* const kRetornoSolicitacaoCancelamentoNames[] = {"Cancelada", "EmCancelamento",
    "CancelamentoRejeitado", "AguardandoAprovacao"};
// Three names, matching count 3 in TipoTrackingDocumentacao.
const char* const kTipoTrackingDocumentacaoNames[] = {"Todos", "Cabotagem", "Feeder"};
// Three names, matching count 3 in TipoPedido.
const char* const kTipoPedidoNames[] = {"Entrega", "Coleta", "Reentrega"};
// Four names: "NaoDefinido" followed by the three names of kFretePrepaidNames, each shifted one
// index later.
const char* const kPagamentoMaritimoNames[] = {"NaoDefinido", "Collect", "Prepaid", "PrepaidAbroad"};
// Three names, matching count 3 in SituacaoNFeSefaz.
const char* const kSituacaoNFeSefazNames[] = {"Autorizada", "Cancelada", "Denegada"};
// Four names whose first three repeat kTipoPagamentoNames in order. "NaoDefinido" is appended at
// index 3.
const char* const kModalidadePagamentoFreteNames[] = {"Pago", "A_Pagar", "Outros", "NaoDefinido"};
// Three names, matching count 3 in TipoCalculoCargaFracionada.
const char* const kTipoCalculoCargaFracionadaNames[] = {"Nenhum", "Tonelada", "MetroCubito"};
// Eight names over two lines (4 + 4), matching count 8 in StatusPedidoEmbarcador.
const char* const kStatusPedidoEmbarcadorNames[] = {"Todos", "NaoDefinido", "Aberto", "BloqueadoPorRegra",
    "BloqueadoPorVerba", "AguardandoSalesForce", "Liberado", "Encerrado"};
// Eight names over two lines (4 + 4), matching count 8 in StatusEXP, the last enumeration table.
const char* const kStatusEXPNames[] = {"NaoDefinido", "AguardandoDistrib", "PEGerado", "EXPCancelada",
    "PEParcialGerado", "EXPEXPParcialDistrib", "Distrib", "PVGerado"};
}  // namespace

namespace info {
// Argument layout for every enumeration entry below: the quoted type name, TypeKind::Enumeration,
// three null pointers and a zero, then the name table and its length. Here the length is 8, the
// size of kTipoServicoNames.
const ::keldo::TypeInfo TipoServico{"TipoServico", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoServicoNames, 8};
// Count 5 must track kTipoCTENames; a mismatch would not be caught, because only the pointer and
// the number are stored.
const ::keldo::TypeInfo TipoCTE{"TipoCTE", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCTENames, 5};
// Count 13 equals the three-line kStatusMDFeNames table.
const ::keldo::TypeInfo StatusMDFe{"StatusMDFe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusMDFeNames, 13};
const ::keldo::TypeInfo TipoDocumentoCTe{"TipoDocumentoCTe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoDocumentoCTeNames, 3};
const ::keldo::TypeInfo TipoDocumentoAnulacao{"TipoDocumentoAnulacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoDocumentoAnulacaoNames, 3};
const ::keldo::TypeInfo OpcaoSimNao{"OpcaoSimNao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kOpcaoSimNaoNames, 3};
const ::keldo::TypeInfo TipoAverbacaoCTe{"TipoAverbacaoCTe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoAverbacaoCTeNames, 2};
const ::keldo::TypeInfo TipoPagamento{"TipoPagamento", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPagamentoNames, 3};
const ::keldo::TypeInfo TipoDocumentoAverbacao{"TipoDocumentoAverbacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoDocumentoAverbacaoNames, 2};
const ::keldo::TypeInfo FormaAverbacaoCTE{"FormaAverbacaoCTE", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kFormaAverbacaoCTENames, 2};
const ::keldo::TypeInfo StatusAverbacaoCTe{"StatusAverbacaoCTe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusAverbacaoCTeNames, 8};
const ::keldo::TypeInfo TipoTomador{"TipoTomador", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoTomadorNames, 7};
const ::keldo::TypeInfo TipoPropostaFeeder{"TipoPropostaFeeder", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPropostaFeederNames, 4};
const ::keldo::TypeInfo TipoSeguro{"TipoSeguro", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoSeguroNames, 6};
const ::keldo::TypeInfo TipoRateioProdutos{"TipoRateioProdutos", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoRateioProdutosNames, 3};
const ::keldo::TypeInfo TipoImpressao{"TipoImpressao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoImpressaoNames, 2};
const ::keldo::TypeInfo TipoAmbiente{"TipoAmbiente", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoAmbienteNames, 3};
const ::keldo::TypeInfo TipoProprietarioVeiculo{"TipoProprietarioVeiculo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoProprietarioVeiculoNames, 3};
const ::keldo::TypeInfo TipoPessoa{"TipoPessoa", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPessoaNames, 2};
const ::keldo::TypeInfo UnidadeMedida2{"UnidadeMedida2", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kUnidadeMedida2Names, 7};
// Count 17 equals the 9 + 8 names of kOrgaoEmissorRGNames.
const ::keldo::TypeInfo OrgaoEmissorRG{"OrgaoEmissorRG", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kOrgaoEmissorRGNames, 17};
const ::keldo::TypeInfo TipoTipoSubareaCliente{"TipoTipoSubareaCliente", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoTipoSubareaClienteNames, 6};
// Count 117 is the worked total of 2 leading names plus Integradora002..116, the largest table in
// this file.
const ::keldo::TypeInfo TipoIntegracao{"TipoIntegracao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoIntegracaoNames, 117};
const ::keldo::TypeInfo TipoUltimoPontoRoteirizacao{"TipoUltimoPontoRoteirizacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoUltimoPontoRoteirizacaoNames, 4};
const ::keldo::TypeInfo Vazio{"Vazio", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kVazioNames, 3};
const ::keldo::TypeInfo TipoModal{"TipoModal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoModalNames, 7};
const ::keldo::TypeInfo TipoArea{"TipoArea", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoAreaNames, 3};
const ::keldo::TypeInfo ModoCompraValePedagioTarget{"ModoCompraValePedagioTarget", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kModoCompraValePedagioTargetNames, 4};
const ::keldo::TypeInfo TipoVeiculo{"TipoVeiculo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoVeiculoNames, 2};
const ::keldo::TypeInfo TipoMotorista{"TipoMotorista", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoMotoristaNames, 3};
// Count 18 equals the 8 + 9 + 1 names of kTipoParentescoNames.
const ::keldo::TypeInfo TipoParentesco{"TipoParentesco", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoParentescoNames, 18};
const ::keldo::TypeInfo TipoRodado{"TipoRodado", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoRodadoNames, 7};
const ::keldo::TypeInfo TipoPropriedadeVeiculo{"TipoPropriedadeVeiculo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPropriedadeVeiculoNames, 2};
const ::keldo::TypeInfo TipoCarroceria{"TipoCarroceria", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCarroceriaNames, 8};
const ::keldo::TypeInfo TipoPropriedadeContainer{"TipoPropriedadeContainer", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPropriedadeContainerNames, 3};
// Count 17 includes "Todas" and "PermiteCTeManual" at the end of the table.
const ::keldo::TypeInfo SituacaoCarga{"SituacaoCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoCargaNames, 17};
const ::keldo::TypeInfo SituacaoCancelamentoCarga{"SituacaoCancelamentoCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoCancelamentoCargaNames, 14};
const ::keldo::TypeInfo TipoComponenteFrete{"TipoComponenteFrete", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoComponenteFreteNames, 13};
const ::keldo::TypeInfo AcondicionamentoCarga{"AcondicionamentoCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kAcondicionamentoCargaNames, 6};
// Count 18 equals the 7 + 5 + 3 + 3 names of kSituacaoCTeSefazNames.
const ::keldo::TypeInfo SituacaoCTeSefaz{"SituacaoCTeSefaz", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoCTeSefazNames, 18};
const ::keldo::TypeInfo TipoCancelamentoCarga{"TipoCancelamentoCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCancelamentoCargaNames, 2};
const ::keldo::TypeInfo DirecaoViagemMultimodal{"DirecaoViagemMultimodal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kDirecaoViagemMultimodalNames, 5};
const ::keldo::TypeInfo UsoMaterial{"UsoMaterial", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kUsoMaterialNames, 4};
const ::keldo::TypeInfo SituacaoFilial{"SituacaoFilial", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoFilialNames, 9};
const ::keldo::TypeInfo TipoInclusaoPedagioBaseCalculoICMS{"TipoInclusaoPedagioBaseCalculoICMS", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoInclusaoPedagioBaseCalculoICMSNames, 3};
// Count 56 covers every vessel name, including the non-ASCII "LançamentoDeLinhas".
const ::keldo::TypeInfo TipoEmbarcacao{"TipoEmbarcacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoEmbarcacaoNames, 56};
const ::keldo::TypeInfo TipoServicoCarga{"TipoServicoCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoServicoCargaNames, 9};
const ::keldo::TypeInfo TipoOperacaoNotaFiscal{"TipoOperacaoNotaFiscal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoOperacaoNotaFiscalNames, 2};
const ::keldo::TypeInfo EstadoCivil{"EstadoCivil", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kEstadoCivilNames, 6};
// This descriptor is used both as an enumeration in its own right and as the element type of
// ArrayOfDiaSemana below.
const ::keldo::TypeInfo DiaSemana{"DiaSemana", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kDiaSemanaNames, 7};
const ::keldo::TypeInfo TipoFilial{"TipoFilial", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoFilialNames, 3};
const ::keldo::TypeInfo TipoFavorecidoCIOT{"TipoFavorecidoCIOT", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoFavorecidoCIOTNames, 2};
const ::keldo::TypeInfo TipoEmissaoCTeDocumentos{"TipoEmissaoCTeDocumentos", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoEmissaoCTeDocumentosNames, 6};
const ::keldo::TypeInfo RegimeTributario{"RegimeTributario", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kRegimeTributarioNames, 4};
const ::keldo::TypeInfo Escolaridade{"Escolaridade", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kEscolaridadeNames, 7};
const ::keldo::TypeInfo TipoContaBanco{"TipoContaBanco", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoContaBancoNames, 4};
const ::keldo::TypeInfo TipoPagamentoCIOT{"TipoPagamentoCIOT", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPagamentoCIOTNames, 4};
// Count 12 equals the 5 + 5 + 2 names of kParametroRateioFormulaNames.
const ::keldo::TypeInfo ParametroRateioFormula{"ParametroRateioFormula", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kParametroRateioFormulaNames, 12};
const ::keldo::TypeInfo TipoCobrancaMultimodal{"TipoCobrancaMultimodal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCobrancaMultimodalNames, 6};
const ::keldo::TypeInfo ModalPropostaMultimodal{"ModalPropostaMultimodal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kModalPropostaMultimodalNames, 5};
const ::keldo::TypeInfo TipoModeloVeicularCarga{"TipoModeloVeicularCarga", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoModeloVeicularCargaNames, 5};
const ::keldo::TypeInfo IndicadorIE{"IndicadorIE", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kIndicadorIENames, 3};
const ::keldo::TypeInfo TipoServicoMultimodal{"TipoServicoMultimodal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoServicoMultimodalNames, 7};
const ::keldo::TypeInfo TipoPropostaMultimodal{"TipoPropostaMultimodal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPropostaMultimodalNames, 9};
const ::keldo::TypeInfo IndicativoColetaEntrega{"IndicativoColetaEntrega", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kIndicativoColetaEntregaNames, 3};
const ::keldo::TypeInfo TipoComercial{"TipoComercial", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoComercialNames, 9};
const ::keldo::TypeInfo SituacaoRetornoFreteRota{"SituacaoRetornoFreteRota", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoRetornoFreteRotaNames, 6};
const ::keldo::TypeInfo TipoCanhoto{"TipoCanhoto", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCanhotoNames, 5};
const ::keldo::TypeInfo SituacaoDigitalizacaoCanhoto{"SituacaoDigitalizacaoCanhoto", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoDigitalizacaoCanhotoNames, 6};
const ::keldo::TypeInfo SituacaoCanhoto{"SituacaoCanhoto", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoCanhotoNames, 9};
const ::keldo::TypeInfo FretePrepaid{"FretePrepaid", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kFretePrepaidNames, 3};
const ::keldo::TypeInfo TipoTrafego{"TipoTrafego", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoTrafegoNames, 4};
const ::keldo::TypeInfo FerroviaResponsavel{"FerroviaResponsavel", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kFerroviaResponsavelNames, 2};
// Count 16 equals Im01..Im15 plus Im99.
const ::keldo::TypeInfo InformacaoManuseio{"InformacaoManuseio", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kInformacaoManuseioNames, 16};
const ::keldo::TypeInfo UnidadeDeMedidaCTeAereo{"UnidadeDeMedidaCTeAereo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kUnidadeDeMedidaCTeAereoNames, 5};
const ::keldo::TypeInfo TipoOutroDocumento{"TipoOutroDocumento", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoOutroDocumentoNames, 3};
const ::keldo::TypeInfo ModeloNotaFiscal{"ModeloNotaFiscal", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kModeloNotaFiscalNames, 2};
const ::keldo::TypeInfo ClassificacaoNFe{"ClassificacaoNFe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kClassificacaoNFeNames, 9};
const ::keldo::TypeInfo TipoIMO{"TipoIMO", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoIMONames, 3};
const ::keldo::TypeInfo SituacaoTrackingDocumentacao{"SituacaoTrackingDocumentacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoTrackingDocumentacaoNames, 3};
const ::keldo::TypeInfo TipoProbe{"TipoProbe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoProbeNames, 3};
const ::keldo::TypeInfo SituacaoAlteracaoPedido{"SituacaoAlteracaoPedido", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoAlteracaoPedidoNames, 4};
const ::keldo::TypeInfo RetornoSolicitacaoCancelamento{"RetornoSolicitacaoCancelamento", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kRetornoSolicitacaoCancelamentoNames, 4};
const ::keldo::TypeInfo TipoTrackingDocumentacao{"TipoTrackingDocumentacao", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoTrackingDocumentacaoNames, 3};
const ::keldo::TypeInfo TipoPedido{"TipoPedido", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoPedidoNames, 3};
const ::keldo::TypeInfo PagamentoMaritimo{"PagamentoMaritimo", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kPagamentoMaritimoNames, 4};
const ::keldo::TypeInfo SituacaoNFeSefaz{"SituacaoNFeSefaz", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kSituacaoNFeSefazNames, 3};
const ::keldo::TypeInfo ModalidadePagamentoFrete{"ModalidadePagamentoFrete", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kModalidadePagamentoFreteNames, 4};
const ::keldo::TypeInfo TipoCalculoCargaFracionada{"TipoCalculoCargaFracionada", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCalculoCargaFracionadaNames, 3};
const ::keldo::TypeInfo StatusPedidoEmbarcador{"StatusPedidoEmbarcador", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusPedidoEmbarcadorNames, 8};
// Last enumeration entry; the array descriptors that follow use a different tail of arguments.
const ::keldo::TypeInfo StatusEXP{"StatusEXP", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusEXPNames, 8};
// Argument layout for every array entry: the quoted name, TypeKind::Array, the same null pointers
// and zero, a null name table with length 0, and a final pointer to the element descriptor. The
// array's numeric suffix need not match the element's, as this entry shows: ArrayOfMotorista3
// points at Motorista5.
const ::keldo::TypeInfo ArrayOfMotorista3{"ArrayOfMotorista3", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Motorista5};
// ArrayOfObservacao2 points at Observacao4, while ArrayOfObservacao below points at Observacao3;
// edit the element pointer, not the suffix.
const ::keldo::TypeInfo ArrayOfObservacao2{"ArrayOfObservacao2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Observacao4};
const ::keldo::TypeInfo ArrayOfAnexo{"ArrayOfAnexo", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Anexo2};
// Element BlocoCarregamento4; ArrayOfBlocoCarregamento uses BlocoCarregamento3.
const ::keldo::TypeInfo ArrayOfBlocoCarregamento2{"ArrayOfBlocoCarregamento2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::BlocoCarregamento4};
const ::keldo::TypeInfo ArrayOfCargaPedidoProduto{"ArrayOfCargaPedidoProduto", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaPedidoProduto2};
const ::keldo::TypeInfo ArrayOfCarregamento{"ArrayOfCarregamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Carregamento3};
const ::keldo::TypeInfo ArrayOfContainer{"ArrayOfContainer", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Container2};
const ::keldo::TypeInfo ArrayOfDistribuicao{"ArrayOfDistribuicao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Distribuicao2};
const ::keldo::TypeInfo ArrayOfDivisaoCapacidadeModeloVeicular{"ArrayOfDivisaoCapacidadeModeloVeicular", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DivisaoCapacidadeModeloVeicular2};
const ::keldo::TypeInfo ArrayOfEDINotfis{"ArrayOfEDINotfis", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::EDINotfis2};
const ::keldo::TypeInfo ArrayOfFreteNegociadoAprovador{"ArrayOfFreteNegociadoAprovador", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::FreteNegociadoAprovador2};
const ::keldo::TypeInfo ArrayOfModeloVeicular{"ArrayOfModeloVeicular", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModeloVeicular2};
// ArrayOfMotorista2 points at Motorista6, and ArrayOfMotorista points at Motorista4, so the three
// Motorista arrays each use a different element descriptor.
const ::keldo::TypeInfo ArrayOfMotorista2{"ArrayOfMotorista2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Motorista6};
const ::keldo::TypeInfo ArrayOfMotoristaContato{"ArrayOfMotoristaContato", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::MotoristaContato2};
const ::keldo::TypeInfo ArrayOfSchedule{"ArrayOfSchedule", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Schedule2};
const ::keldo::TypeInfo ArrayOfTipoCargaEmbarcador{"ArrayOfTipoCargaEmbarcador", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::TipoCargaEmbarcador2};
const ::keldo::TypeInfo ArrayOfTipoOperacao{"ArrayOfTipoOperacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::TipoOperacao2};
const ::keldo::TypeInfo ArrayOfTransbordo{"ArrayOfTransbordo", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Transbordo2};
// Element BlocoCarregamento3, paired with ArrayOfBlocoCarregamento2's BlocoCarregamento4 above.
const ::keldo::TypeInfo ArrayOfBlocoCarregamento{"ArrayOfBlocoCarregamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::BlocoCarregamento3};
const ::keldo::TypeInfo ArrayOfContaContabil{"ArrayOfContaContabil", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ContaContabil2};
// Element CTe3; ArrayOfCTe2 below uses CTe4.
const ::keldo::TypeInfo ArrayOfCTe{"ArrayOfCTe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CTe3};
const ::keldo::TypeInfo ArrayOfDocumentoAnterior{"ArrayOfDocumentoAnterior", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DocumentoAnterior2};
const ::keldo::TypeInfo ArrayOfDocumentoAnteriorPapel{"ArrayOfDocumentoAnteriorPapel", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DocumentoAnteriorPapel2};
const ::keldo::TypeInfo ArrayOfModalAereoManuseio{"ArrayOfModalAereoManuseio", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalAereoManuseio2};
const ::keldo::TypeInfo ArrayOfModalAquaviarioBalsa{"ArrayOfModalAquaviarioBalsa", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalAquaviarioBalsa2};
const ::keldo::TypeInfo ArrayOfModalAquaviarioContainer{"ArrayOfModalAquaviarioContainer", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalAquaviarioContainer2};
const ::keldo::TypeInfo ArrayOfModalAquaviarioContainerDocumento{"ArrayOfModalAquaviarioContainerDocumento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalAquaviarioContainerDocumento2};
const ::keldo::TypeInfo ArrayOfModalFerroviarioFerrovia{"ArrayOfModalFerroviarioFerrovia", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalFerroviarioFerrovia2};
const ::keldo::TypeInfo ArrayOfModalMultimodalContainer{"ArrayOfModalMultimodalContainer", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalMultimodalContainer2};
const ::keldo::TypeInfo ArrayOfModalMultimodalContainerDocumento{"ArrayOfModalMultimodalContainerDocumento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ModalMultimodalContainerDocumento2};
const ::keldo::TypeInfo ArrayOfNFe{"ArrayOfNFe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::NFe2};
// Element NotaFiscal6. The three NotaFiscal arrays use NotaFiscal6, NotaFiscal5 and NotaFiscal4 in
// turn.
const ::keldo::TypeInfo ArrayOfNotaFiscal3{"ArrayOfNotaFiscal3", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::NotaFiscal6};
const ::keldo::TypeInfo ArrayOfObservacao{"ArrayOfObservacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Observacao3};
const ::keldo::TypeInfo ArrayOfOutroDocumento{"ArrayOfOutroDocumento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::OutroDocumento2};
const ::keldo::TypeInfo ArrayOfProdutoPerigoso{"ArrayOfProdutoPerigoso", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ProdutoPerigoso2};
const ::keldo::TypeInfo ArrayOfQuantidadeCarga{"ArrayOfQuantidadeCarga", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::QuantidadeCarga2};
const ::keldo::TypeInfo ArrayOfSeguro{"ArrayOfSeguro", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Seguro2};
const ::keldo::TypeInfo ArrayOfDocumentacao{"ArrayOfDocumentacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Documentacao2};
// Element Protocolos3; ArrayOfProtocolos2 uses Protocolos4.
const ::keldo::TypeInfo ArrayOfProtocolos{"ArrayOfProtocolos", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Protocolos3};
// The only array in this file whose element is an enumeration, reusing the DiaSemana descriptor
// defined above in this same file.
const ::keldo::TypeInfo ArrayOfDiaSemana{"ArrayOfDiaSemana", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DiaSemana};
const ::keldo::TypeInfo ArrayOfComponenteAdicional{"ArrayOfComponenteAdicional", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ComponenteAdicional2};
const ::keldo::TypeInfo ArrayOfEquipamento{"ArrayOfEquipamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Equipamento2};
// Element Veiculo4; ArrayOfVeiculo uses Veiculo3.
const ::keldo::TypeInfo ArrayOfVeiculo2{"ArrayOfVeiculo2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Veiculo4};
const ::keldo::TypeInfo ArrayOfSubareaCliente{"ArrayOfSubareaCliente", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::SubareaCliente2};
const ::keldo::TypeInfo ArrayOfLote{"ArrayOfLote", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Lote2};
const ::keldo::TypeInfo ArrayOfNotaFiscal2{"ArrayOfNotaFiscal2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::NotaFiscal5};
const ::keldo::TypeInfo ArrayOfVolume{"ArrayOfVolume", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Volume2};
const ::keldo::TypeInfo ArrayOfBlocosPedidosCarregamento{"ArrayOfBlocosPedidosCarregamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::BlocosPedidosCarregamento2};
// Element Produto3; ArrayOfProduto2 uses Produto4.
const ::keldo::TypeInfo ArrayOfProduto{"ArrayOfProduto", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Produto3};
const ::keldo::TypeInfo ArrayOfProdutoDivisaoCapacidade{"ArrayOfProdutoDivisaoCapacidade", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ProdutoDivisaoCapacidade2};
const ::keldo::TypeInfo ArrayOfRateioFreteProduto{"ArrayOfRateioFreteProduto", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::RateioFreteProduto2};
const ::keldo::TypeInfo ArrayOfRateioFreteProdutoComponentes{"ArrayOfRateioFreteProdutoComponentes", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::RateioFreteProdutoComponentes2};
const ::keldo::TypeInfo ArrayOfDadosBancarios{"ArrayOfDadosBancarios", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DadosBancarios2};
const ::keldo::TypeInfo ArrayOfCarga{"ArrayOfCarga", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Carga4};
const ::keldo::TypeInfo ArrayOfCargaAgrupadaAguardandoIntegracao{"ArrayOfCargaAgrupadaAguardandoIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaAgrupadaAguardandoIntegracao2};
const ::keldo::TypeInfo ArrayOfCargaFilhaAguardandoIntegracao{"ArrayOfCargaFilhaAguardandoIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaFilhaAguardandoIntegracao2};
const ::keldo::TypeInfo ArrayOfCargaIntegracao{"ArrayOfCargaIntegracao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaIntegracao2};
const ::keldo::TypeInfo ArrayOfCargaPreCalculoFreteDadosPedido{"ArrayOfCargaPreCalculoFreteDadosPedido", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaPreCalculoFreteDadosPedido2};
const ::keldo::TypeInfo ArrayOfCargaSituacao{"ArrayOfCargaSituacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaSituacao2};
const ::keldo::TypeInfo ArrayOfNotaFiscal{"ArrayOfNotaFiscal", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::NotaFiscal4};
// Element Pedido7. The four Pedido arrays use Pedido7, Pedido6, Pedido8 and Pedido5, so the
// suffixes do not follow one order.
const ::keldo::TypeInfo ArrayOfPedido{"ArrayOfPedido", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Pedido7};
const ::keldo::TypeInfo ArrayOfPostagemCorreios{"ArrayOfPostagemCorreios", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::PostagemCorreios2};
const ::keldo::TypeInfo ArrayOfPracaValePedagio{"ArrayOfPracaValePedagio", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::PracaValePedagio2};
// Element Protocolos4, paired with ArrayOfProtocolos's Protocolos3.
const ::keldo::TypeInfo ArrayOfProtocolos2{"ArrayOfProtocolos2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Protocolos4};
const ::keldo::TypeInfo ArrayOfValePedagio{"ArrayOfValePedagio", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::ValePedagio2};
const ::keldo::TypeInfo ArrayOfPedidoAgrupamento{"ArrayOfPedidoAgrupamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::PedidoAgrupamento2};
const ::keldo::TypeInfo ArrayOfRoteirizacao{"ArrayOfRoteirizacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Roteirizacao2};
const ::keldo::TypeInfo ArrayOfDocumento{"ArrayOfDocumento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Documento2};
// ArrayOfPedido3 points at Pedido6.
const ::keldo::TypeInfo ArrayOfPedido3{"ArrayOfPedido3", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Pedido6};
const ::keldo::TypeInfo ArrayOfCargaCancelamento{"ArrayOfCargaCancelamento", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CargaCancelamento3};
const ::keldo::TypeInfo ArrayOfEnvioCancelamentoAverbacaoCTe{"ArrayOfEnvioCancelamentoAverbacaoCTe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::EnvioCancelamentoAverbacaoCTe2};
const ::keldo::TypeInfo ArrayOfEnvioCancelamentoCTe{"ArrayOfEnvioCancelamentoCTe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::EnvioCancelamentoCTe2};
// ArrayOfPedido4 points at Pedido8.
const ::keldo::TypeInfo ArrayOfPedido4{"ArrayOfPedido4", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Pedido8};
const ::keldo::TypeInfo ArrayOfProduto2{"ArrayOfProduto2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Produto4};
// Element CTe4, paired with ArrayOfCTe's CTe3.
const ::keldo::TypeInfo ArrayOfCTe2{"ArrayOfCTe2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CTe4};
const ::keldo::TypeInfo ArrayOfCTeAnterior{"ArrayOfCTeAnterior", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CTeAnterior2};
const ::keldo::TypeInfo ArrayOfCTeAnteriorNota{"ArrayOfCTeAnteriorNota", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::CTeAnteriorNota2};
const ::keldo::TypeInfo ArrayOfDocumentosCTe{"ArrayOfDocumentosCTe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::DocumentosCTe2};
const ::keldo::TypeInfo ArrayOfAtualizacaoStatusEtapa{"ArrayOfAtualizacaoStatusEtapa", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::AtualizacaoStatusEtapa2};
const ::keldo::TypeInfo ArrayOfFiliais{"ArrayOfFiliais", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Filiais2};
const ::keldo::TypeInfo ArrayOfOrganizacao{"ArrayOfOrganizacao", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Organizacao2};
const ::keldo::TypeInfo ArrayOfRetornoAlteracaoPedido{"ArrayOfRetornoAlteracaoPedido", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::RetornoAlteracaoPedido2};
// The unsuffixed Motorista array points at Motorista4.
const ::keldo::TypeInfo ArrayOfMotorista{"ArrayOfMotorista", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Motorista4};
// Element Veiculo3, paired with ArrayOfVeiculo2's Veiculo4.
const ::keldo::TypeInfo ArrayOfVeiculo{"ArrayOfVeiculo", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Veiculo3};
// ArrayOfPedido2 points at Pedido5.
const ::keldo::TypeInfo ArrayOfPedido2{"ArrayOfPedido2", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Pedido5};
const ::keldo::TypeInfo ArrayOfStage{"ArrayOfStage", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &info::Stage2};
// The element comes from ::keldo::builtin instead of info::, here the kVariant descriptor for the
// anyType array.
const ::keldo::TypeInfo ArrayOfanyType{"ArrayOfanyType", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::builtin::kVariant};
// Element is the builtin kInt descriptor.
const ::keldo::TypeInfo ArrayOfint{"ArrayOfint", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::builtin::kInt};
// Element is the builtin kString descriptor, the last entry in info::.
const ::keldo::TypeInfo ArrayOfstring{"ArrayOfstring", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::builtin::kString};
}  // namespace info

}  // namespace keldo::WSCargas
