// The freight-load client's types as the contract headers refer to them:
// forward declarations of every type class, the array types, the
// enumerations (values in their order; the wire name of a value is its
// name) and the type information objects that the registrations use.
// Generated from the contract tables, now maintained here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"
#include "platform/soap/Remotable.h"

namespace keldo::WSCargas {

// Every class from here down to RetornoOfstring2 is only declared, so each is an incomplete type
// at this point. Code that sees nothing more can declare, copy and compare pointers to it and keep
// them in the array aliases below. It cannot create one, take its sizeof or reach a member. The
// trailing digit is part of the C++ name: Motorista4, Motorista5 and Motorista6 are three distinct
// types. While they are incomplete, a pointer to one does not convert implicitly to a pointer to
// another.
class Cliente2;
class Empresa4;
class Filial3;
class Localidade2;
// Motorista5 is the item type of ArrayOfMotorista3, and its info pair is info::Motorista5 with
// info::Motorista2. Motorista6 fills ArrayOfMotorista2 and is paired with info::Motorista3. The
// digits of a class, of its array alias and of its second info object follow separate counts, so
// find a class's partners from the using line or the info pair, not by matching suffixes.
class Motorista5;
class Observacao4;
// CTe3 is the item type of ArrayOfCTe, and CTe4 is that of ArrayOfCTe2. With both incomplete here,
// no conversion between CTe3* and CTe4* is available. Putting a CTe4* into an ArrayOfCTe, or
// handing it to the CTe3 overload of FreeObject, therefore fails to compile.
class CTe3;
class CTeAnulacao2;
class CTeComplementar2;
class CTeSubstituicao2;
class DocumentoAnterior2;
class DocumentoAnteriorPapel2;
class Duplicata2;
class InformacaoCarga2;
class InformacaoModal2;
class ModalAereo2;
class ModalAereoManuseio2;
class ModalAquaviario2;
class ModalAquaviarioBalsa2;
class ModalAquaviarioContainer2;
class ModalAquaviarioContainerDocumento2;
class ModalDutoviario2;
class ModalFerroviario2;
class ModalFerroviarioFerrovia2;
class ModalMultimodal2;
class ModalMultimodalContainer2;
class ModalMultimodalContainerDocumento2;
class ModalRodoviario2;
class NFe2;
// Three note classes sit side by side. NotaFiscal6 is held by ArrayOfNotaFiscal3, NotaFiscal5 by
// ArrayOfNotaFiscal2 and NotaFiscal4 by ArrayOfNotaFiscal. Their second info objects are
// info::NotaFiscal3, info::NotaFiscal2 and info::NotaFiscal. In this family the alias suffix and
// the second info name agree, while the class suffix runs the other way.
class NotaFiscal6;
class Observacao3;
class OutroDocumento2;
class ProdutoPerigoso2;
class QuantidadeCarga2;
class Seguro2;
class UnidadeMedida3;
class AgrupamentoCarga2;
class Anexo2;
class Averbacao2;
// BlocoCarregamento4 is the item type of ArrayOfBlocoCarregamento2. BlocoCarregamento3, further
// down, is the item type of ArrayOfBlocoCarregamento. Their second info objects are
// info::BlocoCarregamento2 and info::BlocoCarregamento, which match the alias names rather than
// the class names.
class BlocoCarregamento4;
class CargaPedidoProduto2;
class Carregamento3;
class CarregamentoPreCarga2;
class CentroCusto2;
class Container2;
class Distribuicao2;
class DivisaoCapacidadeModeloVeicular2;
class Doca2;
class EDINotfis2;
class EmpresaResponsavel2;
class FaixaTemperatura2;
class FreteNegociado2;
class FreteNegociadoAprovador2;
class Funcionario2;
class ModeloVeicular2;
class Motorista6;
class MotoristaContato2;
class Navio2;
class Porto2;
class PropostaComercial2;
class Schedule2;
class TerminalPorto2;
class TipoCargaEmbarcador2;
class TipoContainer2;
class TipoDetalhe2;
class TipoOperacao2;
class Transbordo2;
class UnidadeDeMedida2;
class Viagem2;
class BlocoCarregamento3;
class CentroResultado4;
class ContaContabil2;
class Documentacao2;
class Protocolos3;
// Filial4 pairs with info::Filial2 and Filial3 pairs with info::Filial. No array alias here holds
// either class.
class Filial4;
class CentroResultado3;
class Justificativa2;
class PlanoDeConta2;
class Componente2;
class ComponenteAdicional2;
class FreteRota2;
class FreteValor2;
class Equipamento2;
class Marca2;
class Modelo2;
class Proprietario2;
class SegmentoVeiculo2;
class TecnologiaRastreador2;
class TipoComunicacaoRastreador2;
class Veiculo4;
class ICMS2;
class ISS2;
class Endereco2;
class EnderecoDadosComplementares2;
class Pais2;
class Regiao2;
class Fronteira2;
class SubareaCliente2;
class Canhoto2;
class Lote2;
class NotaFiscal5;
class NotaFiscalContabilizacao2;
class Volume2;
class BlocosPedidosCarregamento2;
class CanalEntrega2;
class CanalVenda2;
class Deposito2;
class FinalidadeProduto2;
class LinhaSeparacao2;
class MarcaProduto2;
class Produto3;
class ProdutoDivisaoCapacidade2;
class RateioFreteProduto2;
class RateioFreteProdutoComponentes2;
class TipoEmbalagem2;
class Banco2;
class Certificado2;
class DadosBancarios2;
// Empresa3 and Empresa4 are separate types. Empresa3 pairs with info::Empresa and Empresa4 with
// info::Empresa2. Neither is the item type of any array alias here.
class Empresa3;
class GrupoPessoa2;
class Pessoa2;
class EnderecoProduto2;
class PerfilAcesso2;
class InformacoesAdicionais2;
class MesoRegiao2;
class TipoDT2;
class TipoPercurso2;
class UnidadeNegocio2;
class CTe4;
class CTeAnterior2;
class CTeAnteriorNota2;
class DocumentosCTe2;
class AjusteDatasPedido2;
class Booking2;
class BookingContainer2;
class BookingContainerDetails2;
class BookingPortage2;
class BookingPortageCargoDetails2;
class BookingPortageFreight2;
class BookingPortageRoutingInformation2;
class BookingStatus2;
class BookingStatusAir2;
class BookingStatusMaritme2;
// Carga4 is the item type of ArrayOfCarga. Carga3, declared further down, is held by no alias
// here, so no container type in this list can carry a Carga3*.
class Carga4;
class CargaAgrupadaAguardandoIntegracao2;
class CargaAtualizacaoRolagem2;
class CargaCancelamento4;
class CargaDocumentos2;
class CargaFilhaAguardandoIntegracao2;
class CargaIntegracao2;
class CargaIntegracaoCompleta2;
class CargaPreCalculoFrete2;
class CargaPreCalculoFreteDadosPedido2;
class CargaRotaFrete2;
class CargaSituacao2;
class CodigosIntegracao2;
class DadosTransporte2;
class DadosTransporteMaritimo2;
class Despachante2;
class EmbarqueContainer2;
class Especie2;
class InLand2;
class NavioViagem2;
class NotaFiscal4;
// Four order classes are declared. Pedido7 fills ArrayOfPedido, Pedido5 ArrayOfPedido2, Pedido6
// ArrayOfPedido3 and Pedido8 ArrayOfPedido4. In that alias order, their second info objects are
// info::Pedido3, info::Pedido, info::Pedido2 and info::Pedido4. Neither the class digit nor the
// alias digit predicts the info name.
class Pedido7;
class PortoViagem2;
class PostagemCorreios2;
class PracaValePedagio2;
class Protocolos4;
class RetornoBooking2;
class ValePedagio2;
class ViaTransporte2;
class Agrupador2;
class PedidoAgrupamento2;
class Roteirizacao2;
class Carga3;
class Documento2;
class Pedido6;
class CargaCancelamento3;
class EnvioCancelamentoAverbacaoCTe2;
class EnvioCancelamentoCTe2;
class EnvioCancelamentoCarga2;
class JustificativaCancelamento2;
class Carregamento4;
class Pedido8;
class Produto4;
class AtualizacaoStatusEtapa2;
class AlteracaoPedido2;
class Filiais2;
class Organizacao2;
class RetornoAlteracaoPedido2;
class DocumentoTransporte2;
class Motorista4;
// Veiculo3 is the item type of ArrayOfVeiculo and pairs with info::Veiculo. Veiculo4 is the item
// type of ArrayOfVeiculo2 and pairs with info::Veiculo2.
class Veiculo3;
class Pedido5;
class Stage2;
// The letter groups inside the Paginacao and Retorno names are part of the identifiers.
// PaginacaoOfProtocolosVQbIXuKl2 and PaginacaoOfProtocolosoGuvdyq52 differ only there. They are
// two separate types, each with its own FreeObject overload and info objects, so copy such a name
// whole rather than retyping it from its readable part.
class PaginacaoOfCarregamentoYCIsJlsP2;
class PaginacaoOfModeloVeicularYCIsJlsP2;
class PaginacaoOfProtocolosVQbIXuKl2;
class PaginacaoOfProtocolosoGuvdyq52;
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2;
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2;
class PaginacaoOfTipoOperacaoYCIsJlsP2;
class PaginacaoOfValePedagioVQbIXuKl2;
// Despite the int in its name, PaginacaoOfint2 is a class declared like the others, not an integer
// container. The std::vector<int> alias is ArrayOfint, which stores plain values and has no
// FreeObject overload.
class PaginacaoOfint2;
// A RetornoOf name that contains ArrayOf, such as RetornoOfArrayOfCargaVQbIXuKl2, still names a
// single class, not one of the vector aliases. It is released through its own FreeObject overload
// in one call.
class RetornoOfAgrupamentoCargaYCIsJlsP2;
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2;
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2;
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl2;
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2;
class RetornoOfArrayOfCargaVQbIXuKl2;
class RetornoOfArrayOfDocumentacaooGuvdyq52;
class RetornoOfArrayOfEDINotfisYCIsJlsP2;
class RetornoOfArrayOfProtocolosVQbIXuKl2;
class RetornoOfArrayOfRateioFreteProdutoknUzgH842;
class RetornoOfArrayOfstringuHEDJ7Dj2;
class RetornoOfCargaCancelamentoVQbIXuKl2;
class RetornoOfCargaVQbIXuKl2;
class RetornoOfCargapqvO6z3K2;
class RetornoOfCarregamentoPreCargaYCIsJlsP2;
// These names join the RetornoOf and PaginacaoOf patterns and end in a second letter group before
// the final digit. Each is still one class with one overload and one info pair.
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2;
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2;
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2;
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2;
class RetornoOfPaginacaoOfint51p1vPsU2;
class RetornoOfProtocolosVQbIXuKl2;
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
// RetornoOfboolean2, RetornoOfint2 and RetornoOfstring2 close the list and are classes too. The
// FreeObject overloads below follow this list one for one, in the same order, and end with the
// same class.
class RetornoOfboolean2;
class RetornoOfint2;
class RetornoOfstring2;

// Enumerations, by CLR namespace.
// OrgaoEmissorRG of Dominio.ObjetosDeValor.Enumerador.
enum class OrgaoEmissorRG : std::uint8_t { Nenhum, SSP, CNH, MMA, DIC, POF, IFP, POM, IPF, SES, MAE, MEX, SJS,
    // Values count from zero in declaration order. With Nenhum at 0, SJ (the first entry on this
    // line) is 13 and SEJUSP is 16. Close names remain distinct values and distinct wire names:
    // SJS is 12 and SJ is 13, IFP is 6 and IPF is 8.
    SJ, SPTC, SECC, SEJUSP };
// TipoServico of Dominio.Enumeradores.
enum class TipoServico : std::uint8_t { Normal, SubContratacao, Redespacho, RedIntermediario,
    // Counting from Normal at 0, ServVinculadoMultimodal is 4 and ExcessoDeBagagem is 7.
    // Redespacho is 2 in this enum, 3 in TipoServicoCarga and 6 in TipoServicoMultimodal. A
    // static_cast between these types through the integer therefore lands on a different name; map
    // them by enumerator name instead.
    ServVinculadoMultimodal, TransporteDePessoas, TransporteDeValores, ExcessoDeBagagem };
// TipoCTE of Dominio.Enumeradores.
enum class TipoCTE : std::uint8_t { Todos, Normal, Complemento, Anulacao, Substituto };
// StatusMDFe of Dominio.Enumeradores.
enum class StatusMDFe : std::uint8_t { Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento,
    Encerrado, EmCancelamento, Cancelado, Rejeicao, EmitidoContingencia, AguardandoCompraValePedagio,
    // EventoInclusaoMotoristaEnviado is 12, the thirteenth value. Appending after it keeps every
    // earlier number. Inserting above it shifts each later value's integer by one, while their
    // wire names stay the same.
    EventoInclusaoMotoristaEnviado };
// TipoDocumentoCTe of Dominio.Enumeradores.
enum class TipoDocumentoCTe : std::uint8_t { NFe, NF, Outros };
// TipoDocumentoAnulacao of Dominio.Enumeradores.
enum class TipoDocumentoAnulacao : std::uint8_t { NFe, CTe, CTouNF };
// OpcaoSimNao of Dominio.Enumeradores.
enum class OpcaoSimNao : std::uint8_t { Nao, Sim, Todos };
// TipoAverbacaoCTe of Dominio.Enumeradores.
enum class TipoAverbacaoCTe : std::uint8_t { Autorizacao, Cancelamento };
// TipoPagamento of Dominio.Enumeradores.
enum class TipoPagamento : std::uint8_t { Pago, A_Pagar, Outros };
// TipoDocumentoAverbacao of Dominio.Enumeradores.
enum class TipoDocumentoAverbacao : std::uint8_t { Conhecimento, OrdemServico };
// FormaAverbacaoCTE of Dominio.Enumeradores.
enum class FormaAverbacaoCTE : std::uint8_t { Definitiva, Provisoria };
// StatusAverbacaoCTe of Dominio.Enumeradores.
enum class StatusAverbacaoCTe : std::uint8_t { Pendente, Sucesso, Cancelado, Enviado, AgEmissao,
    AgCancelamento, Rejeicao, Todos };
// TipoTomador of Dominio.Enumeradores.
enum class TipoTomador : std::uint8_t { NaoInformado, Remetente, Expedidor, Recebedor, Destinatario,
    // Intermediario is 5 and Outros is 6, with NaoInformado at 0. TipoSeguro lists Remetente,
    // Expedidor, Recebedor and Destinatario in the same order but starts them at 0, so each shared
    // name is one lower there; for example, Recebedor is 3 here and 2 in TipoSeguro.
    Intermediario, Outros };
// TipoPropostaFeeder of Dominio.Enumeradores.
enum class TipoPropostaFeeder : std::uint8_t { Mercosul, Alianca, HSBR, Outros };
// TipoSeguro of Dominio.Enumeradores.
enum class TipoSeguro : std::uint8_t { Remetente, Expedidor, Recebedor, Destinatario, Emitente_CTE,
    // Emitente_CTE is 4 and Tomador_Servico is 5. The underscores and capitals belong to the
    // enumerator names, and since a value's wire name is its name, they are part of what is
    // written and read.
    Tomador_Servico };
// TipoRateioProdutos of Dominio.Enumeradores.
enum class TipoRateioProdutos : std::uint8_t { Nenhum, Peso, Valor };
// TipoImpressao of Dominio.Enumeradores.
enum class TipoImpressao : std::uint8_t { Retrato, Paisagem };
// TipoAmbiente of Dominio.Enumeradores.
enum class TipoAmbiente : std::uint8_t { Nenhum, Producao, Homologacao };
// TipoProprietarioVeiculo of Dominio.Enumeradores.
enum class TipoProprietarioVeiculo : std::uint8_t { TACAgregado, TACIndependente, Outros };
// TipoTipoSubareaCliente of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoTipoSubareaCliente : std::uint8_t { Portaria, Patio, Estacionamento, Balanca, Carregamento,
    // Descarregamento is 5, after Carregamento at 4. As scoped enumerators they are written
    // TipoTipoSubareaCliente::Carregamento and so on. They do not collide with the Carregamento3
    // and Carregamento4 classes or with info::Carregamento.
    Descarregamento };
// TipoIntegracao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoIntegracao : std::uint8_t { NaoInformada, NaoPossuiIntegracao, Integradora002, Integradora003,
    // After the first two entries, the number in each name equals its value. NaoInformada is 0,
    // NaoPossuiIntegracao is 1, Integradora002 is 2, and this line opens with Integradora004 at 4.
    // This match lasts only while nothing is inserted or removed above, because values come from
    // position, not from names.
    Integradora004, Integradora005, Integradora006, Integradora007, Integradora008, Integradora009,
    Integradora010, Integradora011, Integradora012, Integradora013, Integradora014, Integradora015,
    Integradora016, Integradora017, Integradora018, Integradora019, Integradora020, Integradora021,
    Integradora022, Integradora023, Integradora024, Integradora025, Integradora026, Integradora027,
    Integradora028, Integradora029, Integradora030, Integradora031, Integradora032, Integradora033,
    Integradora034, Integradora035, Integradora036, Integradora037, Integradora038, Integradora039,
    Integradora040, Integradora041, Integradora042, Integradora043, Integradora044, Integradora045,
    Integradora046, Integradora047, Integradora048, Integradora049, Integradora050, Integradora051,
    Integradora052, Integradora053, Integradora054, Integradora055, Integradora056, Integradora057,
    Integradora058, Integradora059, Integradora060, Integradora061, Integradora062, Integradora063,
    Integradora064, Integradora065, Integradora066, Integradora067, Integradora068, Integradora069,
    Integradora070, Integradora071, Integradora072, Integradora073, Integradora074, Integradora075,
    Integradora076, Integradora077, Integradora078, Integradora079, Integradora080, Integradora081,
    Integradora082, Integradora083, Integradora084, Integradora085, Integradora086, Integradora087,
    Integradora088, Integradora089, Integradora090, Integradora091, Integradora092, Integradora093,
    Integradora094, Integradora095, Integradora096, Integradora097, Integradora098, Integradora099,
    Integradora100, Integradora101, Integradora102, Integradora103, Integradora104, Integradora105,
    Integradora106, Integradora107, Integradora108, Integradora109, Integradora110, Integradora111,
    // Integradora116 is 116, so the enumeration has 117 values. The fixed underlying type
    // std::uint8_t holds 0 to 255, and an enumerator whose value does not fit makes the program
    // ill-formed. At most 139 more entries can therefore be appended.
    Integradora112, Integradora113, Integradora114, Integradora115, Integradora116 };
// TipoUltimoPontoRoteirizacao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoUltimoPontoRoteirizacao : std::uint8_t { Todos, Retornando, AteOrigem, PontoMaisDistante };
// Vazio of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class Vazio : std::uint8_t { Todos, Ida, Volta };
// TipoModal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoModal : std::uint8_t { Todos, Rodoviario, Aereo, Aquaviario, Ferroviario, Dutoviario,
    Multimodal };
// TipoArea of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoArea : std::uint8_t { Raio, Poligono, Ponto };
// ModoCompraValePedagioTarget of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ModoCompraValePedagioTarget : std::uint8_t { CartaoTarget, PedagioTagViaFacil, PedagioTagVeloe,
    // The four values run from 0 to 3, and none is a neutral entry. A value-initialized variable
    // of this type, such as one written with empty braces, holds 0, the first enumerator, which is
    // a real choice rather than an unset marker.
    PedagioTagMoveMais };
// TipoVeiculo of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoVeiculo : std::uint8_t { Tracao, Reboque };
// TipoMotorista of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoMotorista : std::uint8_t { Todos, Proprio, Terceiro };
// TipoParentesco of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoParentesco : std::uint8_t { Nenhum, Outro, Pai, Mae, Filhos, Irmao, Avo, Neto, Tio, Sobrinho,
    // Bisavo, the first name on this line, is 10 and Esposo is 17. That gives 18 values, starting
    // from Nenhum at 0 and Outro at 1.
    Bisavo, Bisneto, Primo, Trisavo, Trineto, TioAvo, SobrinhoNeto, Esposo };
// TipoRodado of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoRodado : std::uint8_t { NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros };
// TipoPropriedadeVeiculo of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoPropriedadeVeiculo : std::uint8_t { Proprio, Terceiros };
// TipoCarroceria of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoCarroceria : std::uint8_t { NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer,
    Utilitario, Sider, Todos };
// TipoPropriedadeContainer of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoPropriedadeContainer : std::uint8_t { Nenhum, Proprio, Soc };
// SituacaoCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoCarga : std::uint8_t { NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe,
    // This line runs from PendeciaDocumentos at 5 to Encerrada at 10. Built-in relational
    // operators on this type compare these integers, so comparing against
    // SituacaoCarga::EmTransporte (8) follows declaration order and nothing else.
    PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada,
    // Cancelada is 11, Anulada is 14 and Todas is 15. PermiteCTeManual follows Todas as 16, so
    // Todas is neither the first nor the last value, and the enumeration has 17 values.
    Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual };
// SituacaoCancelamentoCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoCancelamentoCarga : std::uint8_t { AgConfirmacao, EmCancelamento, Cancelada,
    // Counting from AgConfirmacao at 0, RejeicaoCancelamento is 3 and Anulada is 4. Cancelada is 2
    // here, 11 in SituacaoCarga and 0 in RetornoSolicitacaoCancelamento. A stored integer means
    // nothing without knowing which of the three types it came from.
    RejeicaoCancelamento, Anulada, Reprovada, AgCancelamentoMDFe, AgCancelamentoAverbacaoMDFe,
    // AgCancelamentoCTe is 8 and FinalizandoCancelamento is 11. AgIntegracao is 10 here but 12 in
    // SituacaoCarga.
    AgCancelamentoCTe, AgCancelamentoAverbacaoCTe, AgIntegracao, FinalizandoCancelamento,
    // AgAprovacaoSolicitacao (12) and SolicitacaoReprovada (13) end the list at 14 values.
    // Reprovada at 5 and SolicitacaoReprovada at 13 are separate values with separate wire names.
    AgAprovacaoSolicitacao, SolicitacaoReprovada };
// TipoComponenteFrete of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoComponenteFrete : std::uint8_t { TODOS, ICMS, PEDAGIO, DESCARGA, FRETE, ADVALOREM, ISS, OUTROS,
    // ValorKM is 8 and INCONSISTENTE is 12. Upper-case and mixed-case names share one list, and
    // the wire name is the name as written, so OUTROS here and Outros elsewhere are different
    // names. TipoComponenteFrete::ICMS and TipoComponenteFrete::ISS do not clash with info::ICMS
    // or info::ISS, because the enumerators are scoped.
    ValorKM, ValorKMExcedente, CLIENTE, PISCONFIS, INCONSISTENTE };
// AcondicionamentoCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class AcondicionamentoCarga : std::uint8_t { NaoDefinido, Paletizado, Estivado, Pendurado, Granel,
    // Outros is 5, the last of six values that begin with NaoDefinido at 0.
    Outros };
// SituacaoCTeSefaz of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoCTeSefaz : std::uint8_t { Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada,
    // Inutilizada is 6 and AguardandoAssinatura is 11. The first three values (Autorizada 0,
    // Cancelada 1, Denegada 2) have the same names and numbers as SituacaoNFeSefaz, which ends
    // there.
    Inutilizada, EmDigitacao, EmCancelamento, EmInutilizacao, Anulado, AguardandoAssinatura,
    // AguardandoAssinaturaCancelamento is 12, AguardandoAssinaturaInutilizacao is 13 and
    // AguardandoEmissaoEmail is 14. The first two extend the name of AguardandoAssinatura at 11
    // but are separate values.
    AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao, AguardandoEmissaoEmail,
    // AguardandoNFSe is 15, ContingenciaFSDA is 16 and AnuladoGerencialmente is 17, the eighteenth
    // and last value. Anulado at 10 is a separate value.
    AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente };
// TipoCancelamentoCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoCancelamentoCarga : std::uint8_t { Cancelamento, Anulacao };
// DirecaoViagemMultimodal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class DirecaoViagemMultimodal : std::uint8_t { Todos, Norte, Sul, Leste, Oeste };
// UsoMaterial of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class UsoMaterial : std::uint8_t { Revenda, ContinuacaoProcessamento, Consumo, Imobilizado };
// SituacaoFilial of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoFilial : std::uint8_t { SemSitaucao, RecibidoDeMRDR, RequisitoDeCompra,
    // PrecoPadraoEstimado is 3 and Descontinuado is 7, after SemSitaucao 0, RecibidoDeMRDR 1 and
    // RequisitoDeCompra 2. These names are used exactly as spelled; because the wire name is the
    // name, renaming any of them changes what is written and read.
    PrecoPadraoEstimado, ProntoTodosUsuarios, IntencaoDescontinuar, EmDescontinuacao, Descontinuado,
    // DesativadoCriadoComErro is 8, the ninth value.
    DesativadoCriadoComErro };
// TipoInclusaoPedagioBaseCalculoICMS of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoInclusaoPedagioBaseCalculoICMS : std::uint8_t { UsarPadrao, SempreIncluir, NuncaIncluir };
// TipoEmbarcacao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoEmbarcacao : std::uint8_t { Nenhum, Alvarenga, Barcaca, BarcacaPropulsada, Cargueiro,
    // CatamaraMisto is 5 and Empurrador is 11, counting from Nenhum at 0. In a list this long, a
    // value's number can only be found by counting its position, and an entry added anywhere but
    // the end renumbers everything after it.
    CatamaraMisto, CatamaraPassageiros, ChataCargueira, ChataGraneleira, ChataMista, ChataTanque, Empurrador,
    Estimulacao, FerryBoat, Flotel, Flutuante, CabreaGuindaste, LanchaMista, LanchaPassageiros, LanchaPratico,
    // ManuseioDeEspias is 20 and Glp is 27, while TanqueGlp is 47. A name contained inside another
    // is still a separate value.
    ManuseioDeEspias, Pesquisa, Rebocador, Suprimento, Transbordador, CargaPesada, Frigorifico, Glp,
    Graneleiro, MineroPetroleiro, MultiProposito, NavioCisterna, Passageiros, Petroleiro, PortaConteiner,
    // Outros is 38 and sits mid-list rather than at the end, with Balsa 39 through TanqueGlp 47
    // after it. Ut4000 is 44 and Ut750 is 45, so the digits in a name are not its value.
    TanqueQuimico, RoRo, Draga, Outros, Balsa, Dsv, Swath, Rov, Ahts, Ut4000, Ut750, Rsv, TanqueGlp,
    // PatrolVessel (48) through Psv (55) bring the total to 56 values. LançamentoDeLinhas, at 50,
    // has a non-ASCII letter in its identifier. The source must reach the compiler in an encoding
    // it reads as that letter, and since the wire name is the name, the letter is part of the
    // serialized name too.
    PatrolVessel, TanqueGnl, LançamentoDeLinhas, BarcoAMotor, BalsaMotorizada, Mpsv, Pesqueiro, Psv };
// TipoServicoCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoServicoCarga : std::uint8_t { Normal, SubContratada, NormalESubContratada, Redespacho,
    // RedespachoIntermediario is 4 and NaoInformado is 8. NaoInformado ends this list, but it is 0
    // in TipoTomador, TipoEmissaoCTeDocumentos, RegimeTributario and IndicativoColetaEntrega. A
    // zero of this type is Normal, not NaoInformado.
    RedespachoIntermediario, SVMProprio, SVMTerceiro, Feeder, NaoInformado };
// TipoOperacaoNotaFiscal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoOperacaoNotaFiscal : std::uint8_t { Entrada, Saida };
// EstadoCivil of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class EstadoCivil : std::uint8_t { Outros, Solteiro, Casado, Divorciado, Desquitado, Viuvo };
// DiaSemana of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class DiaSemana : std::uint8_t { Domingo, Segunda, Terca, Quarta, Quinta, Sexta, Sabado };
// TipoFilial of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoFilial : std::uint8_t { Filial, Matriz, Agencia };
// TipoFavorecidoCIOT of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoFavorecidoCIOT : std::uint8_t { Transportador, Motorista };
// TipoEmissaoCTeDocumentos of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoEmissaoCTeDocumentos : std::uint8_t { NaoInformado, EmitePorPedidoAgrupado,
    // EmitePorNotaFiscalAgrupada is 2, EmitePorNotaFiscalIndividual is 3 and
    // EmitePorPedidoIndividual is 4, after NaoInformado 0 and EmitePorPedidoAgrupado 1.
    EmitePorNotaFiscalAgrupada, EmitePorNotaFiscalIndividual, EmitePorPedidoIndividual,
    // EmitePorNotaFiscalAgrupadaEntrePedidos is 5. Its name extends EmitePorNotaFiscalAgrupada at
    // 2, but it is a separate value.
    EmitePorNotaFiscalAgrupadaEntrePedidos };
// RegimeTributario of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class RegimeTributario : std::uint8_t { NaoInformado, SimplesNacional, LucroReal, LucroPresumido };
// Escolaridade of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class Escolaridade : std::uint8_t { SemInstrucaoFormal, EnsinoFundamental, EnsinoMedio, EnsinoSuperior,
    // PosGraduacao is 4, Mestrado is 5 and Doutorado is 6, after SemInstrucaoFormal 0 through
    // EnsinoSuperior 3. Built-in relational operators compare these integers, so EnsinoMedio <
    // Mestrado is true because 2 < 5. Nothing here gives that order any other meaning.
    PosGraduacao, Mestrado, Doutorado };
// TipoContaBanco of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoContaBanco : std::uint8_t { Nenhum, Corrente, Poupança, Salario };
// TipoPagamentoCIOT of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoPagamentoCIOT : std::uint8_t { SemPgto, Cartao, Deposito, Transferencia };
// ParametroRateioFormula of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ParametroRateioFormula : std::uint8_t { todos, peso, distancia, porNotaFiscal, ValorMercadoria,
    porCTe, porValorCTe, MetroCubico, porFracionadaTonelada, porFracionadaMetroCubico, PesoLiquido, Volume };
// TipoCobrancaMultimodal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoCobrancaMultimodal : std::uint8_t { Nenhum, BLLongoCurso, NotaFiscalServico, CTeRodoviario,
    // CTeMultimodal is 4 and CTEAquaviario is 5. The two spell their prefix with different case,
    // and since the wire name is the name, each must be written exactly as it stands.
    CTeMultimodal, CTEAquaviario };
// ModalPropostaMultimodal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ModalPropostaMultimodal : std::uint8_t { Nenhum, PortoPorta, PortaPorto, PortaPorta, PortoPorto };
// TipoModeloVeicularCarga of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoModeloVeicularCarga : std::uint8_t { SemModeloVeicular, Todos, Geral, Reboque, Tracao };
// IndicadorIE of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class IndicadorIE : std::uint8_t { ContribuinteICMS, ContribuinteIsento, NaoContribuinte };
// TipoServicoMultimodal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoServicoMultimodal : std::uint8_t { Nenhum, Normal, Subcontratacao, RedespachoIntermediario,
    // VinculadoMultimodalTerceiro is 4, VinculadoMultimodalProprio is 5 and Redespacho is 6.
    // RedespachoIntermediario is 3 here but 4 in TipoServicoCarga, another case where the same
    // name carries a different number.
    VinculadoMultimodalTerceiro, VinculadoMultimodalProprio, Redespacho };
// TipoPropostaMultimodal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoPropostaMultimodal : std::uint8_t { Nenhum, CargaFechada, CargaFracionada, Feeder, VAS,
    // TakePayFeeder is 5, TAkePayCabotagem is 6, NoShowCabotagem is 7 and FaturamentoContabilidade
    // is 8, each spelled as written. Feeder is 3 here, 7 in TipoServicoCarga and 2 in
    // TipoTrackingDocumentacao.
    TakePayFeeder, TAkePayCabotagem, NoShowCabotagem, FaturamentoContabilidade };
// TipoPessoa of Dominio.Enumeradores.
enum class TipoPessoa : std::uint8_t { Fisica, Juridica };
// UnidadeMedida of Dominio.Enumeradores.
enum class UnidadeMedida2 : std::uint8_t { M3, KG, TON, UN, LT, MMBTU, M3_ST };
// IndicativoColetaEntrega of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class IndicativoColetaEntrega : std::uint8_t { NaoInformado, Coleta, Entrega };
// TipoComercial of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoComercial : std::uint8_t { NaoComercial, Vendedor, Gerente, Supervisor, GerenteNacional,
    // GerenteRede is 5, GerenteArea is 6, Promotor is 7 and SupervisorEmbarcador is 8. Supervisor
    // at 3 and SupervisorEmbarcador at 8 are separate values with separate wire names.
    GerenteRede, GerenteArea, Promotor, SupervisorEmbarcador };
// SituacaoRetornoFreteRota of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoRetornoFreteRota : std::uint8_t { Todos, FreteValido, TabelaNaoEncontrada,
    NaoEncontrouTipoCarga, NaoEncontrouModeloVeicularCarga, MaisQueUmaTabelaParaRota };
// TipoCanhoto of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoCanhoto : std::uint8_t { Todos, NFe, Avulso, CTeSubcontratacao, CTe };
// SituacaoDigitalizacaoCanhoto of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoDigitalizacaoCanhoto : std::uint8_t { Todas, PendenteDigitalizacao, AgAprovocao,
    // Digitalizado is 3, DigitalizacaoRejeitada is 4 and Cancelada is 5. Todas at 0 is the value
    // that a zero-initialized field of this type holds.
    Digitalizado, DigitalizacaoRejeitada, Cancelada };
// SituacaoCanhoto of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoCanhoto : std::uint8_t { Todas, Pendente, Justificado, RecebidoFisicamente, Extraviado,
    // EntregueMotorista is 5 and Cancelado is 8. The feminine Cancelada ends
    // SituacaoDigitalizacaoCanhoto at 5, while the masculine Cancelado ends this enum at 8, so the
    // two differ in wire name as well as in number.
    EntregueMotorista, EnviadoCliente, RecebidoCliente, Cancelado };
// FretePrepaid of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class FretePrepaid : std::uint8_t { Collect, Prepaid, PrepaidAbroad };
// TipoTrafego of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoTrafego : std::uint8_t { Proprio, Mutuo, Rodoferroviario, Rodoviario };
// FerroviaResponsavel of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class FerroviaResponsavel : std::uint8_t { FerroviaOrigem, FerroviaDestino };
// InformacaoManuseio of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class InformacaoManuseio : std::uint8_t { Im01, Im02, Im03, Im04, Im05, Im06, Im07, Im08, Im09, Im10,
    // Im11 is 10 and Im99 is 15. The digits in these names are not their values: Im01 sits at 0,
    // and Im99 directly follows Im15 (14) with nothing in between.
    Im11, Im12, Im13, Im14, Im15, Im99 };
// UnidadeDeMedidaCTeAereo of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class UnidadeDeMedidaCTeAereo : std::uint8_t { Quilograma, QuilogramaBruto, Litros, TI, Unidades };
// TipoOutroDocumento of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoOutroDocumento : std::uint8_t { Declaracao, Dutoviario, Outros };
// ModeloNotaFiscal of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ModeloNotaFiscal : std::uint8_t { NFModelo01Avulsa, Produtor };
// ClassificacaoNFe of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ClassificacaoNFe : std::uint8_t { Todos, SemClassificacao, Revenda, NaoRevenda, NFEletronicos,
    // GrandesVolumes is 5, MateriaPrima is 6, Retira is 7 and VM is 8. Revenda is 2 here but 0 in
    // UsoMaterial, so reading one type's integer as the other changes the name.
    GrandesVolumes, MateriaPrima, Retira, VM };
// TipoIMO of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoIMO : std::uint8_t { Todos, ApenasIMO, TodosDocumentos };
// SituacaoTrackingDocumentacao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoTrackingDocumentacao : std::uint8_t { Todos, SemRegistros, TodosRegistros };
// TipoProbe of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoProbe : std::uint8_t { NaoDefinido, Probe, Termografo };
// SituacaoAlteracaoPedido of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoAlteracaoPedido : std::uint8_t { AguardandoAprovacao, AguardandoAprovacaoTransportador,
    // Aprovada is 2 and Reprovada is 3. AguardandoAprovacao is 0 here but 3 in
    // RetornoSolicitacaoCancelamento.
    Aprovada, Reprovada };
// RetornoSolicitacaoCancelamento of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class RetornoSolicitacaoCancelamento : std::uint8_t { Cancelada, EmCancelamento, CancelamentoRejeitado,
    // AguardandoAprovacao is 3, the last of four values starting with Cancelada at 0.
    // EmCancelamento is 1 here and also 1 in SituacaoCancelamentoCarga; that agreement comes from
    // position alone.
    AguardandoAprovacao };
// TipoTrackingDocumentacao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoTrackingDocumentacao : std::uint8_t { Todos, Cabotagem, Feeder };
// TipoPedido of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoPedido : std::uint8_t { Entrega, Coleta, Reentrega };
// PagamentoMaritimo of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class PagamentoMaritimo : std::uint8_t { NaoDefinido, Collect, Prepaid, PrepaidAbroad };
// SituacaoNFeSefaz of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoNFeSefaz : std::uint8_t { Autorizada, Cancelada, Denegada };
// ModalidadePagamentoFrete of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ModalidadePagamentoFrete : std::uint8_t { Pago, A_Pagar, Outros, NaoDefinido };
// TipoCalculoCargaFracionada of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoCalculoCargaFracionada : std::uint8_t { Nenhum, Tonelada, MetroCubito };
// StatusPedidoEmbarcador of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class StatusPedidoEmbarcador : std::uint8_t { Todos, NaoDefinido, Aberto, BloqueadoPorRegra,
    BloqueadoPorVerba, AguardandoSalesForce, Liberado, Encerrado };
// StatusEXP of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class StatusEXP : std::uint8_t { NaoDefinido, AguardandoDistrib, PEGerado, EXPCancelada, PEParcialGerado,
    // EXPEXPParcialDistrib is 5, Distrib is 6 and PVGerado is 7, after NaoDefinido 0,
    // AguardandoDistrib 1, PEGerado 2, EXPCancelada 3 and PEParcialGerado 4.
    EXPEXPParcialDistrib, Distrib, PVGerado };

// Array types: the contract that holds an array of objects owns its items.
using ArrayOfMotorista3 = std::vector<::keldo::WSCargas::Motorista5*>;  // ArrayOfMotorista of Dominio.ObjetosDeValor
using ArrayOfObservacao2 = std::vector<::keldo::WSCargas::Observacao4*>;  // ArrayOfObservacao of Dominio.ObjetosDeValor.CTe
using ArrayOfAnexo = std::vector<::keldo::WSCargas::Anexo2*>;  // ArrayOfAnexo of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfBlocoCarregamento2 = std::vector<::keldo::WSCargas::BlocoCarregamento4*>;  // ArrayOfBlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfCargaPedidoProduto = std::vector<::keldo::WSCargas::CargaPedidoProduto2*>;  // ArrayOfCargaPedidoProduto of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfCarregamento = std::vector<::keldo::WSCargas::Carregamento3*>;  // ArrayOfCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfContainer = std::vector<::keldo::WSCargas::Container2*>;  // ArrayOfContainer of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfDistribuicao = std::vector<::keldo::WSCargas::Distribuicao2*>;  // ArrayOfDistribuicao of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfDivisaoCapacidadeModeloVeicular = std::vector<::keldo::WSCargas::DivisaoCapacidadeModeloVeicular2*>;  // ArrayOfDivisaoCapacidadeModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfEDINotfis = std::vector<::keldo::WSCargas::EDINotfis2*>;  // ArrayOfEDINotfis of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfFreteNegociadoAprovador = std::vector<::keldo::WSCargas::FreteNegociadoAprovador2*>;  // ArrayOfFreteNegociadoAprovador of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfModeloVeicular = std::vector<::keldo::WSCargas::ModeloVeicular2*>;  // ArrayOfModeloVeicular of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfMotorista2 = std::vector<::keldo::WSCargas::Motorista6*>;  // ArrayOfMotorista of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfMotoristaContato = std::vector<::keldo::WSCargas::MotoristaContato2*>;  // ArrayOfMotoristaContato of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfSchedule = std::vector<::keldo::WSCargas::Schedule2*>;  // ArrayOfSchedule of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfTipoCargaEmbarcador = std::vector<::keldo::WSCargas::TipoCargaEmbarcador2*>;  // ArrayOfTipoCargaEmbarcador of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfTipoOperacao = std::vector<::keldo::WSCargas::TipoOperacao2*>;  // ArrayOfTipoOperacao of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfTransbordo = std::vector<::keldo::WSCargas::Transbordo2*>;  // ArrayOfTransbordo of Dominio.ObjetosDeValor.Embarcador.Carga
using ArrayOfBlocoCarregamento = std::vector<::keldo::WSCargas::BlocoCarregamento3*>;  // ArrayOfBlocoCarregamento of Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
using ArrayOfContaContabil = std::vector<::keldo::WSCargas::ContaContabil2*>;  // ArrayOfContaContabil of Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
using ArrayOfCTe = std::vector<::keldo::WSCargas::CTe3*>;  // ArrayOfCTe of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfDocumentoAnterior = std::vector<::keldo::WSCargas::DocumentoAnterior2*>;  // ArrayOfDocumentoAnterior of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfDocumentoAnteriorPapel = std::vector<::keldo::WSCargas::DocumentoAnteriorPapel2*>;  // ArrayOfDocumentoAnteriorPapel of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalAereoManuseio = std::vector<::keldo::WSCargas::ModalAereoManuseio2*>;  // ArrayOfModalAereoManuseio of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalAquaviarioBalsa = std::vector<::keldo::WSCargas::ModalAquaviarioBalsa2*>;  // ArrayOfModalAquaviarioBalsa of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalAquaviarioContainer = std::vector<::keldo::WSCargas::ModalAquaviarioContainer2*>;  // ArrayOfModalAquaviarioContainer of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalAquaviarioContainerDocumento = std::vector<::keldo::WSCargas::ModalAquaviarioContainerDocumento2*>;  // ArrayOfModalAquaviarioContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalFerroviarioFerrovia = std::vector<::keldo::WSCargas::ModalFerroviarioFerrovia2*>;  // ArrayOfModalFerroviarioFerrovia of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalMultimodalContainer = std::vector<::keldo::WSCargas::ModalMultimodalContainer2*>;  // ArrayOfModalMultimodalContainer of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfModalMultimodalContainerDocumento = std::vector<::keldo::WSCargas::ModalMultimodalContainerDocumento2*>;  // ArrayOfModalMultimodalContainerDocumento of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfNFe = std::vector<::keldo::WSCargas::NFe2*>;  // ArrayOfNFe of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfNotaFiscal3 = std::vector<::keldo::WSCargas::NotaFiscal6*>;  // ArrayOfNotaFiscal of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfObservacao = std::vector<::keldo::WSCargas::Observacao3*>;  // ArrayOfObservacao of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfOutroDocumento = std::vector<::keldo::WSCargas::OutroDocumento2*>;  // ArrayOfOutroDocumento of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfProdutoPerigoso = std::vector<::keldo::WSCargas::ProdutoPerigoso2*>;  // ArrayOfProdutoPerigoso of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfQuantidadeCarga = std::vector<::keldo::WSCargas::QuantidadeCarga2*>;  // ArrayOfQuantidadeCarga of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfSeguro = std::vector<::keldo::WSCargas::Seguro2*>;  // ArrayOfSeguro of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfDocumentacao = std::vector<::keldo::WSCargas::Documentacao2*>;  // ArrayOfDocumentacao of Dominio.ObjetosDeValor.Embarcador.Documentos
using ArrayOfProtocolos = std::vector<::keldo::WSCargas::Protocolos3*>;  // ArrayOfProtocolos of Dominio.ObjetosDeValor.Embarcador.Documentos
using ArrayOfDiaSemana = std::vector<::keldo::WSCargas::DiaSemana>;  // ArrayOfDiaSemana of Dominio.ObjetosDeValor.Embarcador.Enumeradores
using ArrayOfComponenteAdicional = std::vector<::keldo::WSCargas::ComponenteAdicional2*>;  // ArrayOfComponenteAdicional of Dominio.ObjetosDeValor.Embarcador.Frete
using ArrayOfEquipamento = std::vector<::keldo::WSCargas::Equipamento2*>;  // ArrayOfEquipamento of Dominio.ObjetosDeValor.Embarcador.Frota
using ArrayOfVeiculo2 = std::vector<::keldo::WSCargas::Veiculo4*>;  // ArrayOfVeiculo of Dominio.ObjetosDeValor.Embarcador.Frota
using ArrayOfSubareaCliente = std::vector<::keldo::WSCargas::SubareaCliente2*>;  // ArrayOfSubareaCliente of Dominio.ObjetosDeValor.Embarcador.Logistica
using ArrayOfLote = std::vector<::keldo::WSCargas::Lote2*>;  // ArrayOfLote of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfNotaFiscal2 = std::vector<::keldo::WSCargas::NotaFiscal5*>;  // ArrayOfNotaFiscal of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfVolume = std::vector<::keldo::WSCargas::Volume2*>;  // ArrayOfVolume of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfBlocosPedidosCarregamento = std::vector<::keldo::WSCargas::BlocosPedidosCarregamento2*>;  // ArrayOfBlocosPedidosCarregamento of Dominio.ObjetosDeValor.Embarcador.Pedido
using ArrayOfProduto = std::vector<::keldo::WSCargas::Produto3*>;  // ArrayOfProduto of Dominio.ObjetosDeValor.Embarcador.Pedido
using ArrayOfProdutoDivisaoCapacidade = std::vector<::keldo::WSCargas::ProdutoDivisaoCapacidade2*>;  // ArrayOfProdutoDivisaoCapacidade of Dominio.ObjetosDeValor.Embarcador.Pedido
using ArrayOfRateioFreteProduto = std::vector<::keldo::WSCargas::RateioFreteProduto2*>;  // ArrayOfRateioFreteProduto of Dominio.ObjetosDeValor.Embarcador.Pedido
using ArrayOfRateioFreteProdutoComponentes = std::vector<::keldo::WSCargas::RateioFreteProdutoComponentes2*>;  // ArrayOfRateioFreteProdutoComponentes of Dominio.ObjetosDeValor.Embarcador.Pedido
using ArrayOfDadosBancarios = std::vector<::keldo::WSCargas::DadosBancarios2*>;  // ArrayOfDadosBancarios of Dominio.ObjetosDeValor.Embarcador.Pessoas
using ArrayOfCarga = std::vector<::keldo::WSCargas::Carga4*>;  // ArrayOfCarga of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfCargaAgrupadaAguardandoIntegracao = std::vector<::keldo::WSCargas::CargaAgrupadaAguardandoIntegracao2*>;  // ArrayOfCargaAgrupadaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfCargaFilhaAguardandoIntegracao = std::vector<::keldo::WSCargas::CargaFilhaAguardandoIntegracao2*>;  // ArrayOfCargaFilhaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfCargaIntegracao = std::vector<::keldo::WSCargas::CargaIntegracao2*>;  // ArrayOfCargaIntegracao of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfCargaPreCalculoFreteDadosPedido = std::vector<::keldo::WSCargas::CargaPreCalculoFreteDadosPedido2*>;  // ArrayOfCargaPreCalculoFreteDadosPedido of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfCargaSituacao = std::vector<::keldo::WSCargas::CargaSituacao2*>;  // ArrayOfCargaSituacao of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfNotaFiscal = std::vector<::keldo::WSCargas::NotaFiscal4*>;  // ArrayOfNotaFiscal of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfPedido = std::vector<::keldo::WSCargas::Pedido7*>;  // ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfPostagemCorreios = std::vector<::keldo::WSCargas::PostagemCorreios2*>;  // ArrayOfPostagemCorreios of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfPracaValePedagio = std::vector<::keldo::WSCargas::PracaValePedagio2*>;  // ArrayOfPracaValePedagio of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfProtocolos2 = std::vector<::keldo::WSCargas::Protocolos4*>;  // ArrayOfProtocolos of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfValePedagio = std::vector<::keldo::WSCargas::ValePedagio2*>;  // ArrayOfValePedagio of Dominio.ObjetosDeValor.WebService.Carga
using ArrayOfPedidoAgrupamento = std::vector<::keldo::WSCargas::PedidoAgrupamento2*>;  // ArrayOfPedidoAgrupamento of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
using ArrayOfRoteirizacao = std::vector<::keldo::WSCargas::Roteirizacao2*>;  // ArrayOfRoteirizacao of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
using ArrayOfDocumento = std::vector<::keldo::WSCargas::Documento2*>;  // ArrayOfDocumento of Dominio.ObjetosDeValor.WebService.Carga.Resumo
using ArrayOfPedido3 = std::vector<::keldo::WSCargas::Pedido6*>;  // ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carga.Resumo
using ArrayOfCargaCancelamento = std::vector<::keldo::WSCargas::CargaCancelamento3*>;  // ArrayOfCargaCancelamento of Dominio.ObjetosDeValor.WebService.CargaCancelamento
using ArrayOfEnvioCancelamentoAverbacaoCTe = std::vector<::keldo::WSCargas::EnvioCancelamentoAverbacaoCTe2*>;  // ArrayOfEnvioCancelamentoAverbacaoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento
using ArrayOfEnvioCancelamentoCTe = std::vector<::keldo::WSCargas::EnvioCancelamentoCTe2*>;  // ArrayOfEnvioCancelamentoCTe of Dominio.ObjetosDeValor.WebService.CargaCancelamento
using ArrayOfPedido4 = std::vector<::keldo::WSCargas::Pedido8*>;  // ArrayOfPedido of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
using ArrayOfProduto2 = std::vector<::keldo::WSCargas::Produto4*>;  // ArrayOfProduto of Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
using ArrayOfCTe2 = std::vector<::keldo::WSCargas::CTe4*>;  // ArrayOfCTe of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfCTeAnterior = std::vector<::keldo::WSCargas::CTeAnterior2*>;  // ArrayOfCTeAnterior of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfCTeAnteriorNota = std::vector<::keldo::WSCargas::CTeAnteriorNota2*>;  // ArrayOfCTeAnteriorNota of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfDocumentosCTe = std::vector<::keldo::WSCargas::DocumentosCTe2*>;  // ArrayOfDocumentosCTe of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfAtualizacaoStatusEtapa = std::vector<::keldo::WSCargas::AtualizacaoStatusEtapa2*>;  // ArrayOfAtualizacaoStatusEtapa of Dominio.ObjetosDeValor.WebService.GestaoPatio
using ArrayOfFiliais = std::vector<::keldo::WSCargas::Filiais2*>;  // ArrayOfFiliais of Dominio.ObjetosDeValor.WebService.Pedido
using ArrayOfOrganizacao = std::vector<::keldo::WSCargas::Organizacao2*>;  // ArrayOfOrganizacao of Dominio.ObjetosDeValor.WebService.Pedido
using ArrayOfRetornoAlteracaoPedido = std::vector<::keldo::WSCargas::RetornoAlteracaoPedido2*>;  // ArrayOfRetornoAlteracaoPedido of Dominio.ObjetosDeValor.WebService.Pedido
using ArrayOfMotorista = std::vector<::keldo::WSCargas::Motorista4*>;  // ArrayOfMotorista of Dominio.ObjetosDeValor.WebService.Rest
using ArrayOfVeiculo = std::vector<::keldo::WSCargas::Veiculo3*>;  // ArrayOfVeiculo of Dominio.ObjetosDeValor.WebService.Rest
using ArrayOfPedido2 = std::vector<::keldo::WSCargas::Pedido5*>;  // ArrayOfPedido of the customer REST namespace
using ArrayOfStage = std::vector<::keldo::WSCargas::Stage2*>;  // ArrayOfStage of the customer REST namespace
using ArrayOfanyType = std::vector<::keldo::Variant>;  // ArrayOfanyType of the serialization-arrays namespace
using ArrayOfint = std::vector<int>;  // ArrayOfint of the serialization-arrays namespace
using ArrayOfstring = std::vector<std::string>;  // ArrayOfstring of the serialization-arrays namespace

// Frees a contract that another contract owns (see FreeOwned).
void FreeObject(Cliente2* object);
// There is one overload for each class declared above, in the same order, and the choice is made
// at compile time from the pointer's static type. A null pointer constant such as nullptr or 0
// matches all of them equally, so such a call is ambiguous and does not compile. A typed null
// pointer, such as a Carga4* set to nullptr, selects exactly one overload.
void FreeObject(Empresa4* object);
void FreeObject(Filial3* object);
void FreeObject(Localidade2* object);
// Items of ArrayOfMotorista3 are Motorista5 pointers, released through this overload. Clearing or
// destroying an ArrayOfMotorista3 runs no code on the objects it points to, because std::vector
// destroys only the pointers it stores.
void FreeObject(Motorista5* object);
void FreeObject(Observacao4* object);
void FreeObject(CTe3* object);
void FreeObject(CTeAnulacao2* object);
void FreeObject(CTeComplementar2* object);
void FreeObject(CTeSubstituicao2* object);
void FreeObject(DocumentoAnterior2* object);
void FreeObject(DocumentoAnteriorPapel2* object);
void FreeObject(Duplicata2* object);
void FreeObject(InformacaoCarga2* object);
void FreeObject(InformacaoModal2* object);
void FreeObject(ModalAereo2* object);
void FreeObject(ModalAereoManuseio2* object);
void FreeObject(ModalAquaviario2* object);
void FreeObject(ModalAquaviarioBalsa2* object);
void FreeObject(ModalAquaviarioContainer2* object);
void FreeObject(ModalAquaviarioContainerDocumento2* object);
void FreeObject(ModalDutoviario2* object);
void FreeObject(ModalFerroviario2* object);
void FreeObject(ModalFerroviarioFerrovia2* object);
void FreeObject(ModalMultimodal2* object);
void FreeObject(ModalMultimodalContainer2* object);
void FreeObject(ModalMultimodalContainerDocumento2* object);
void FreeObject(ModalRodoviario2* object);
void FreeObject(NFe2* object);
// Items of ArrayOfNotaFiscal3 are released here. NotaFiscal5 and NotaFiscal4 have their own
// overloads further down, reached from ArrayOfNotaFiscal2 and ArrayOfNotaFiscal.
void FreeObject(NotaFiscal6* object);
void FreeObject(Observacao3* object);
void FreeObject(OutroDocumento2* object);
void FreeObject(ProdutoPerigoso2* object);
void FreeObject(QuantidadeCarga2* object);
void FreeObject(Seguro2* object);
void FreeObject(UnidadeMedida3* object);
void FreeObject(AgrupamentoCarga2* object);
void FreeObject(Anexo2* object);
void FreeObject(Averbacao2* object);
// BlocoCarregamento4 pointers, the items of ArrayOfBlocoCarregamento2, are released here.
// BlocoCarregamento3, the item type of ArrayOfBlocoCarregamento, has a separate overload.
void FreeObject(BlocoCarregamento4* object);
void FreeObject(CargaPedidoProduto2* object);
void FreeObject(Carregamento3* object);
void FreeObject(CarregamentoPreCarga2* object);
void FreeObject(CentroCusto2* object);
void FreeObject(Container2* object);
void FreeObject(Distribuicao2* object);
void FreeObject(DivisaoCapacidadeModeloVeicular2* object);
void FreeObject(Doca2* object);
void FreeObject(EDINotfis2* object);
void FreeObject(EmpresaResponsavel2* object);
void FreeObject(FaixaTemperatura2* object);
void FreeObject(FreteNegociado2* object);
void FreeObject(FreteNegociadoAprovador2* object);
void FreeObject(Funcionario2* object);
void FreeObject(ModeloVeicular2* object);
void FreeObject(Motorista6* object);
void FreeObject(MotoristaContato2* object);
void FreeObject(Navio2* object);
void FreeObject(Porto2* object);
void FreeObject(PropostaComercial2* object);
void FreeObject(Schedule2* object);
void FreeObject(TerminalPorto2* object);
void FreeObject(TipoCargaEmbarcador2* object);
void FreeObject(TipoContainer2* object);
void FreeObject(TipoDetalhe2* object);
void FreeObject(TipoOperacao2* object);
void FreeObject(Transbordo2* object);
void FreeObject(UnidadeDeMedida2* object);
void FreeObject(Viagem2* object);
void FreeObject(BlocoCarregamento3* object);
void FreeObject(CentroResultado4* object);
void FreeObject(ContaContabil2* object);
void FreeObject(Documentacao2* object);
void FreeObject(Protocolos3* object);
void FreeObject(Filial4* object);
void FreeObject(CentroResultado3* object);
void FreeObject(Justificativa2* object);
void FreeObject(PlanoDeConta2* object);
void FreeObject(Componente2* object);
void FreeObject(ComponenteAdicional2* object);
void FreeObject(FreteRota2* object);
void FreeObject(FreteValor2* object);
void FreeObject(Equipamento2* object);
void FreeObject(Marca2* object);
void FreeObject(Modelo2* object);
void FreeObject(Proprietario2* object);
void FreeObject(SegmentoVeiculo2* object);
void FreeObject(TecnologiaRastreador2* object);
void FreeObject(TipoComunicacaoRastreador2* object);
void FreeObject(Veiculo4* object);
void FreeObject(ICMS2* object);
void FreeObject(ISS2* object);
void FreeObject(Endereco2* object);
void FreeObject(EnderecoDadosComplementares2* object);
void FreeObject(Pais2* object);
void FreeObject(Regiao2* object);
void FreeObject(Fronteira2* object);
void FreeObject(SubareaCliente2* object);
void FreeObject(Canhoto2* object);
void FreeObject(Lote2* object);
void FreeObject(NotaFiscal5* object);
void FreeObject(NotaFiscalContabilizacao2* object);
void FreeObject(Volume2* object);
void FreeObject(BlocosPedidosCarregamento2* object);
void FreeObject(CanalEntrega2* object);
void FreeObject(CanalVenda2* object);
void FreeObject(Deposito2* object);
void FreeObject(FinalidadeProduto2* object);
void FreeObject(LinhaSeparacao2* object);
void FreeObject(MarcaProduto2* object);
void FreeObject(Produto3* object);
void FreeObject(ProdutoDivisaoCapacidade2* object);
void FreeObject(RateioFreteProduto2* object);
void FreeObject(RateioFreteProdutoComponentes2* object);
void FreeObject(TipoEmbalagem2* object);
void FreeObject(Banco2* object);
void FreeObject(Certificado2* object);
void FreeObject(DadosBancarios2* object);
void FreeObject(Empresa3* object);
void FreeObject(GrupoPessoa2* object);
void FreeObject(Pessoa2* object);
void FreeObject(EnderecoProduto2* object);
void FreeObject(PerfilAcesso2* object);
void FreeObject(InformacoesAdicionais2* object);
void FreeObject(MesoRegiao2* object);
void FreeObject(TipoDT2* object);
void FreeObject(TipoPercurso2* object);
void FreeObject(UnidadeNegocio2* object);
void FreeObject(CTe4* object);
void FreeObject(CTeAnterior2* object);
void FreeObject(CTeAnteriorNota2* object);
void FreeObject(DocumentosCTe2* object);
void FreeObject(AjusteDatasPedido2* object);
void FreeObject(Booking2* object);
void FreeObject(BookingContainer2* object);
void FreeObject(BookingContainerDetails2* object);
void FreeObject(BookingPortage2* object);
void FreeObject(BookingPortageCargoDetails2* object);
void FreeObject(BookingPortageFreight2* object);
void FreeObject(BookingPortageRoutingInformation2* object);
void FreeObject(BookingStatus2* object);
void FreeObject(BookingStatusAir2* object);
void FreeObject(BookingStatusMaritme2* object);
// Releases one item of ArrayOfCarga. Copying an ArrayOfCarga copies the pointers, not the objects.
// After a copy, two vectors name the same Carga4 objects, and each object is passed here once,
// through only one of them.
void FreeObject(Carga4* object);
void FreeObject(CargaAgrupadaAguardandoIntegracao2* object);
void FreeObject(CargaAtualizacaoRolagem2* object);
void FreeObject(CargaCancelamento4* object);
void FreeObject(CargaDocumentos2* object);
void FreeObject(CargaFilhaAguardandoIntegracao2* object);
void FreeObject(CargaIntegracao2* object);
void FreeObject(CargaIntegracaoCompleta2* object);
void FreeObject(CargaPreCalculoFrete2* object);
void FreeObject(CargaPreCalculoFreteDadosPedido2* object);
void FreeObject(CargaRotaFrete2* object);
void FreeObject(CargaSituacao2* object);
void FreeObject(CodigosIntegracao2* object);
void FreeObject(DadosTransporte2* object);
void FreeObject(DadosTransporteMaritimo2* object);
void FreeObject(Despachante2* object);
void FreeObject(EmbarqueContainer2* object);
void FreeObject(Especie2* object);
void FreeObject(InLand2* object);
void FreeObject(NavioViagem2* object);
void FreeObject(NotaFiscal4* object);
void FreeObject(Pedido7* object);
void FreeObject(PortoViagem2* object);
void FreeObject(PostagemCorreios2* object);
void FreeObject(PracaValePedagio2* object);
void FreeObject(Protocolos4* object);
void FreeObject(RetornoBooking2* object);
void FreeObject(ValePedagio2* object);
void FreeObject(ViaTransporte2* object);
void FreeObject(Agrupador2* object);
void FreeObject(PedidoAgrupamento2* object);
void FreeObject(Roteirizacao2* object);
// Carga3 is a separate type from Carga4. With only these declarations in view, a Carga4* does not
// convert to Carga3*, so it cannot select this overload. No array alias here stores Carga3.
void FreeObject(Carga3* object);
void FreeObject(Documento2* object);
void FreeObject(Pedido6* object);
void FreeObject(CargaCancelamento3* object);
void FreeObject(EnvioCancelamentoAverbacaoCTe2* object);
void FreeObject(EnvioCancelamentoCTe2* object);
void FreeObject(EnvioCancelamentoCarga2* object);
void FreeObject(JustificativaCancelamento2* object);
void FreeObject(Carregamento4* object);
void FreeObject(Pedido8* object);
void FreeObject(Produto4* object);
void FreeObject(AtualizacaoStatusEtapa2* object);
void FreeObject(AlteracaoPedido2* object);
void FreeObject(Filiais2* object);
void FreeObject(Organizacao2* object);
void FreeObject(RetornoAlteracaoPedido2* object);
void FreeObject(DocumentoTransporte2* object);
void FreeObject(Motorista4* object);
void FreeObject(Veiculo3* object);
void FreeObject(Pedido5* object);
void FreeObject(Stage2* object);
// The Paginacao overloads follow. Their classes differ in letter groups inside the names, so the
// pointer's declared type, not a readable part of the name, decides which overload runs.
void FreeObject(PaginacaoOfCarregamentoYCIsJlsP2* object);
void FreeObject(PaginacaoOfModeloVeicularYCIsJlsP2* object);
void FreeObject(PaginacaoOfProtocolosVQbIXuKl2* object);
void FreeObject(PaginacaoOfProtocolosoGuvdyq52* object);
void FreeObject(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2* object);
void FreeObject(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2* object);
void FreeObject(PaginacaoOfTipoOperacaoYCIsJlsP2* object);
void FreeObject(PaginacaoOfValePedagioVQbIXuKl2* object);
void FreeObject(PaginacaoOfint2* object);
// The RetornoOf overloads start here. RetornoOfArrayOf classes are single objects released in one
// call; they are not vector aliases whose items must be walked.
void FreeObject(RetornoOfAgrupamentoCargaYCIsJlsP2* object);
void FreeObject(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2* object);
void FreeObject(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2* object);
void FreeObject(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* object);
void FreeObject(RetornoOfArrayOfCargaSituacaoVQbIXuKl2* object);
void FreeObject(RetornoOfArrayOfCargaVQbIXuKl2* object);
void FreeObject(RetornoOfArrayOfDocumentacaooGuvdyq52* object);
void FreeObject(RetornoOfArrayOfEDINotfisYCIsJlsP2* object);
void FreeObject(RetornoOfArrayOfProtocolosVQbIXuKl2* object);
void FreeObject(RetornoOfArrayOfRateioFreteProdutoknUzgH842* object);
void FreeObject(RetornoOfArrayOfstringuHEDJ7Dj2* object);
void FreeObject(RetornoOfCargaCancelamentoVQbIXuKl2* object);
void FreeObject(RetornoOfCargaVQbIXuKl2* object);
void FreeObject(RetornoOfCargapqvO6z3K2* object);
void FreeObject(RetornoOfCarregamentoPreCargaYCIsJlsP2* object);
void FreeObject(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfint51p1vPsU2* object);
void FreeObject(RetornoOfProtocolosVQbIXuKl2* object);
void FreeObject(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* object);
void FreeObject(RetornoOfboolean2* object);
void FreeObject(RetornoOfint2* object);
// This is the last overload and matches the last class declared. The enumerations, and the aliases
// ArrayOfDiaSemana, ArrayOfanyType, ArrayOfint and ArrayOfstring, have no overload: those vectors
// store their elements by value and destroy them with themselves.
void FreeObject(RetornoOfstring2* object);

namespace info {
// Each class has two TypeInfo objects declared one after the other. The first bears the class's
// exact name, and the second a related name with a different digit or none, as with info::Cliente2
// and info::Cliente. Inside namespace info the first object hides the class of the same name, so
// code written there must spell the class as ::keldo::WSCargas::Cliente2.
extern const ::keldo::TypeInfo Cliente2;
// The second name of each pair names no class declared here. There is no class Cliente, Empresa2,
// Motorista2, CTe2 or Pedido3, so do not infer a class from these names.
extern const ::keldo::TypeInfo Cliente;
extern const ::keldo::TypeInfo Empresa4;
extern const ::keldo::TypeInfo Empresa2;
extern const ::keldo::TypeInfo Filial3;
extern const ::keldo::TypeInfo Filial;
extern const ::keldo::TypeInfo Localidade2;
extern const ::keldo::TypeInfo Localidade;
extern const ::keldo::TypeInfo Motorista5;
// info::Motorista2 belongs with the Motorista5 class. The alias ArrayOfMotorista2 holds Motorista6
// and has its own object, info::ArrayOfMotorista2, further down. A shared suffix across these
// lists does not mean the same family member.
extern const ::keldo::TypeInfo Motorista2;
extern const ::keldo::TypeInfo Observacao4;
extern const ::keldo::TypeInfo Observacao;
extern const ::keldo::TypeInfo CTe3;
extern const ::keldo::TypeInfo CTe2;
extern const ::keldo::TypeInfo CTeAnulacao2;
extern const ::keldo::TypeInfo CTeAnulacao;
extern const ::keldo::TypeInfo CTeComplementar2;
extern const ::keldo::TypeInfo CTeComplementar;
extern const ::keldo::TypeInfo CTeSubstituicao2;
extern const ::keldo::TypeInfo CTeSubstituicao;
extern const ::keldo::TypeInfo DocumentoAnterior2;
extern const ::keldo::TypeInfo DocumentoAnterior;
extern const ::keldo::TypeInfo DocumentoAnteriorPapel2;
extern const ::keldo::TypeInfo DocumentoAnteriorPapel;
extern const ::keldo::TypeInfo Duplicata2;
extern const ::keldo::TypeInfo Duplicata;
extern const ::keldo::TypeInfo InformacaoCarga2;
extern const ::keldo::TypeInfo InformacaoCarga;
extern const ::keldo::TypeInfo InformacaoModal2;
extern const ::keldo::TypeInfo InformacaoModal;
extern const ::keldo::TypeInfo ModalAereo2;
extern const ::keldo::TypeInfo ModalAereo;
extern const ::keldo::TypeInfo ModalAereoManuseio2;
extern const ::keldo::TypeInfo ModalAereoManuseio;
extern const ::keldo::TypeInfo ModalAquaviario2;
extern const ::keldo::TypeInfo ModalAquaviario;
extern const ::keldo::TypeInfo ModalAquaviarioBalsa2;
extern const ::keldo::TypeInfo ModalAquaviarioBalsa;
extern const ::keldo::TypeInfo ModalAquaviarioContainer2;
extern const ::keldo::TypeInfo ModalAquaviarioContainer;
extern const ::keldo::TypeInfo ModalAquaviarioContainerDocumento2;
extern const ::keldo::TypeInfo ModalAquaviarioContainerDocumento;
extern const ::keldo::TypeInfo ModalDutoviario2;
extern const ::keldo::TypeInfo ModalDutoviario;
extern const ::keldo::TypeInfo ModalFerroviario2;
extern const ::keldo::TypeInfo ModalFerroviario;
extern const ::keldo::TypeInfo ModalFerroviarioFerrovia2;
extern const ::keldo::TypeInfo ModalFerroviarioFerrovia;
extern const ::keldo::TypeInfo ModalMultimodal2;
extern const ::keldo::TypeInfo ModalMultimodal;
extern const ::keldo::TypeInfo ModalMultimodalContainer2;
extern const ::keldo::TypeInfo ModalMultimodalContainer;
extern const ::keldo::TypeInfo ModalMultimodalContainerDocumento2;
extern const ::keldo::TypeInfo ModalMultimodalContainerDocumento;
extern const ::keldo::TypeInfo ModalRodoviario2;
extern const ::keldo::TypeInfo ModalRodoviario;
extern const ::keldo::TypeInfo NFe2;
extern const ::keldo::TypeInfo NFe;
extern const ::keldo::TypeInfo NotaFiscal6;
extern const ::keldo::TypeInfo NotaFiscal3;
extern const ::keldo::TypeInfo Observacao3;
extern const ::keldo::TypeInfo Observacao2;
extern const ::keldo::TypeInfo OutroDocumento2;
extern const ::keldo::TypeInfo OutroDocumento;
extern const ::keldo::TypeInfo ProdutoPerigoso2;
extern const ::keldo::TypeInfo ProdutoPerigoso;
extern const ::keldo::TypeInfo QuantidadeCarga2;
extern const ::keldo::TypeInfo QuantidadeCarga;
extern const ::keldo::TypeInfo Seguro2;
extern const ::keldo::TypeInfo Seguro;
extern const ::keldo::TypeInfo UnidadeMedida3;
// info::UnidadeMedida belongs with the class UnidadeMedida3. The enumeration listed as
// UnidadeMedida is declared in C++ as UnidadeMedida2, and its object is info::UnidadeMedida2,
// among the enumeration entries near the end.
extern const ::keldo::TypeInfo UnidadeMedida;
extern const ::keldo::TypeInfo AgrupamentoCarga2;
extern const ::keldo::TypeInfo AgrupamentoCarga;
extern const ::keldo::TypeInfo Anexo2;
extern const ::keldo::TypeInfo Anexo;
extern const ::keldo::TypeInfo Averbacao2;
extern const ::keldo::TypeInfo Averbacao;
extern const ::keldo::TypeInfo BlocoCarregamento4;
extern const ::keldo::TypeInfo BlocoCarregamento2;
extern const ::keldo::TypeInfo CargaPedidoProduto2;
extern const ::keldo::TypeInfo CargaPedidoProduto;
extern const ::keldo::TypeInfo Carregamento3;
extern const ::keldo::TypeInfo Carregamento2;
extern const ::keldo::TypeInfo CarregamentoPreCarga2;
extern const ::keldo::TypeInfo CarregamentoPreCarga;
extern const ::keldo::TypeInfo CentroCusto2;
extern const ::keldo::TypeInfo CentroCusto;
extern const ::keldo::TypeInfo Container2;
extern const ::keldo::TypeInfo Container;
extern const ::keldo::TypeInfo Distribuicao2;
extern const ::keldo::TypeInfo Distribuicao;
extern const ::keldo::TypeInfo DivisaoCapacidadeModeloVeicular2;
extern const ::keldo::TypeInfo DivisaoCapacidadeModeloVeicular;
extern const ::keldo::TypeInfo Doca2;
extern const ::keldo::TypeInfo Doca;
extern const ::keldo::TypeInfo EDINotfis2;
extern const ::keldo::TypeInfo EDINotfis;
extern const ::keldo::TypeInfo EmpresaResponsavel2;
extern const ::keldo::TypeInfo EmpresaResponsavel;
extern const ::keldo::TypeInfo FaixaTemperatura2;
extern const ::keldo::TypeInfo FaixaTemperatura;
extern const ::keldo::TypeInfo FreteNegociado2;
extern const ::keldo::TypeInfo FreteNegociado;
extern const ::keldo::TypeInfo FreteNegociadoAprovador2;
extern const ::keldo::TypeInfo FreteNegociadoAprovador;
extern const ::keldo::TypeInfo Funcionario2;
extern const ::keldo::TypeInfo Funcionario;
extern const ::keldo::TypeInfo ModeloVeicular2;
extern const ::keldo::TypeInfo ModeloVeicular;
extern const ::keldo::TypeInfo Motorista6;
extern const ::keldo::TypeInfo Motorista3;
extern const ::keldo::TypeInfo MotoristaContato2;
extern const ::keldo::TypeInfo MotoristaContato;
extern const ::keldo::TypeInfo Navio2;
extern const ::keldo::TypeInfo Navio;
extern const ::keldo::TypeInfo Porto2;
extern const ::keldo::TypeInfo Porto;
extern const ::keldo::TypeInfo PropostaComercial2;
extern const ::keldo::TypeInfo PropostaComercial;
extern const ::keldo::TypeInfo Schedule2;
extern const ::keldo::TypeInfo Schedule;
extern const ::keldo::TypeInfo TerminalPorto2;
extern const ::keldo::TypeInfo TerminalPorto;
extern const ::keldo::TypeInfo TipoCargaEmbarcador2;
extern const ::keldo::TypeInfo TipoCargaEmbarcador;
extern const ::keldo::TypeInfo TipoContainer2;
extern const ::keldo::TypeInfo TipoContainer;
extern const ::keldo::TypeInfo TipoDetalhe2;
extern const ::keldo::TypeInfo TipoDetalhe;
extern const ::keldo::TypeInfo TipoOperacao2;
extern const ::keldo::TypeInfo TipoOperacao;
extern const ::keldo::TypeInfo Transbordo2;
extern const ::keldo::TypeInfo Transbordo;
extern const ::keldo::TypeInfo UnidadeDeMedida2;
extern const ::keldo::TypeInfo UnidadeDeMedida;
extern const ::keldo::TypeInfo Viagem2;
extern const ::keldo::TypeInfo Viagem;
extern const ::keldo::TypeInfo BlocoCarregamento3;
extern const ::keldo::TypeInfo BlocoCarregamento;
extern const ::keldo::TypeInfo CentroResultado4;
extern const ::keldo::TypeInfo CentroResultado2;
extern const ::keldo::TypeInfo ContaContabil2;
extern const ::keldo::TypeInfo ContaContabil;
extern const ::keldo::TypeInfo Documentacao2;
extern const ::keldo::TypeInfo Documentacao;
extern const ::keldo::TypeInfo Protocolos3;
extern const ::keldo::TypeInfo Protocolos;
extern const ::keldo::TypeInfo Filial4;
extern const ::keldo::TypeInfo Filial2;
extern const ::keldo::TypeInfo CentroResultado3;
extern const ::keldo::TypeInfo CentroResultado;
extern const ::keldo::TypeInfo Justificativa2;
extern const ::keldo::TypeInfo Justificativa;
extern const ::keldo::TypeInfo PlanoDeConta2;
extern const ::keldo::TypeInfo PlanoDeConta;
extern const ::keldo::TypeInfo Componente2;
extern const ::keldo::TypeInfo Componente;
extern const ::keldo::TypeInfo ComponenteAdicional2;
extern const ::keldo::TypeInfo ComponenteAdicional;
extern const ::keldo::TypeInfo FreteRota2;
extern const ::keldo::TypeInfo FreteRota;
extern const ::keldo::TypeInfo FreteValor2;
extern const ::keldo::TypeInfo FreteValor;
extern const ::keldo::TypeInfo Equipamento2;
extern const ::keldo::TypeInfo Equipamento;
extern const ::keldo::TypeInfo Marca2;
extern const ::keldo::TypeInfo Marca;
extern const ::keldo::TypeInfo Modelo2;
extern const ::keldo::TypeInfo Modelo;
extern const ::keldo::TypeInfo Proprietario2;
extern const ::keldo::TypeInfo Proprietario;
extern const ::keldo::TypeInfo SegmentoVeiculo2;
extern const ::keldo::TypeInfo SegmentoVeiculo;
extern const ::keldo::TypeInfo TecnologiaRastreador2;
extern const ::keldo::TypeInfo TecnologiaRastreador;
extern const ::keldo::TypeInfo TipoComunicacaoRastreador2;
extern const ::keldo::TypeInfo TipoComunicacaoRastreador;
extern const ::keldo::TypeInfo Veiculo4;
extern const ::keldo::TypeInfo Veiculo2;
extern const ::keldo::TypeInfo ICMS2;
extern const ::keldo::TypeInfo ICMS;
extern const ::keldo::TypeInfo ISS2;
extern const ::keldo::TypeInfo ISS;
extern const ::keldo::TypeInfo Endereco2;
extern const ::keldo::TypeInfo Endereco;
extern const ::keldo::TypeInfo EnderecoDadosComplementares2;
extern const ::keldo::TypeInfo EnderecoDadosComplementares;
extern const ::keldo::TypeInfo Pais2;
extern const ::keldo::TypeInfo Pais;
extern const ::keldo::TypeInfo Regiao2;
extern const ::keldo::TypeInfo Regiao;
extern const ::keldo::TypeInfo Fronteira2;
extern const ::keldo::TypeInfo Fronteira;
extern const ::keldo::TypeInfo SubareaCliente2;
extern const ::keldo::TypeInfo SubareaCliente;
extern const ::keldo::TypeInfo Canhoto2;
extern const ::keldo::TypeInfo Canhoto;
extern const ::keldo::TypeInfo Lote2;
extern const ::keldo::TypeInfo Lote;
extern const ::keldo::TypeInfo NotaFiscal5;
extern const ::keldo::TypeInfo NotaFiscal2;
extern const ::keldo::TypeInfo NotaFiscalContabilizacao2;
extern const ::keldo::TypeInfo NotaFiscalContabilizacao;
extern const ::keldo::TypeInfo Volume2;
extern const ::keldo::TypeInfo Volume;
extern const ::keldo::TypeInfo BlocosPedidosCarregamento2;
extern const ::keldo::TypeInfo BlocosPedidosCarregamento;
extern const ::keldo::TypeInfo CanalEntrega2;
extern const ::keldo::TypeInfo CanalEntrega;
extern const ::keldo::TypeInfo CanalVenda2;
extern const ::keldo::TypeInfo CanalVenda;
extern const ::keldo::TypeInfo Deposito2;
extern const ::keldo::TypeInfo Deposito;
extern const ::keldo::TypeInfo FinalidadeProduto2;
extern const ::keldo::TypeInfo FinalidadeProduto;
extern const ::keldo::TypeInfo LinhaSeparacao2;
extern const ::keldo::TypeInfo LinhaSeparacao;
extern const ::keldo::TypeInfo MarcaProduto2;
extern const ::keldo::TypeInfo MarcaProduto;
extern const ::keldo::TypeInfo Produto3;
extern const ::keldo::TypeInfo Produto;
extern const ::keldo::TypeInfo ProdutoDivisaoCapacidade2;
extern const ::keldo::TypeInfo ProdutoDivisaoCapacidade;
extern const ::keldo::TypeInfo RateioFreteProduto2;
extern const ::keldo::TypeInfo RateioFreteProduto;
extern const ::keldo::TypeInfo RateioFreteProdutoComponentes2;
extern const ::keldo::TypeInfo RateioFreteProdutoComponentes;
extern const ::keldo::TypeInfo TipoEmbalagem2;
extern const ::keldo::TypeInfo TipoEmbalagem;
extern const ::keldo::TypeInfo Banco2;
extern const ::keldo::TypeInfo Banco;
extern const ::keldo::TypeInfo Certificado2;
extern const ::keldo::TypeInfo Certificado;
extern const ::keldo::TypeInfo DadosBancarios2;
extern const ::keldo::TypeInfo DadosBancarios;
extern const ::keldo::TypeInfo Empresa3;
extern const ::keldo::TypeInfo Empresa;
extern const ::keldo::TypeInfo GrupoPessoa2;
extern const ::keldo::TypeInfo GrupoPessoa;
extern const ::keldo::TypeInfo Pessoa2;
extern const ::keldo::TypeInfo Pessoa;
extern const ::keldo::TypeInfo EnderecoProduto2;
extern const ::keldo::TypeInfo EnderecoProduto;
extern const ::keldo::TypeInfo PerfilAcesso2;
extern const ::keldo::TypeInfo PerfilAcesso;
extern const ::keldo::TypeInfo InformacoesAdicionais2;
extern const ::keldo::TypeInfo InformacoesAdicionais;
extern const ::keldo::TypeInfo MesoRegiao2;
extern const ::keldo::TypeInfo MesoRegiao;
extern const ::keldo::TypeInfo TipoDT2;
extern const ::keldo::TypeInfo TipoDT;
extern const ::keldo::TypeInfo TipoPercurso2;
extern const ::keldo::TypeInfo TipoPercurso;
extern const ::keldo::TypeInfo UnidadeNegocio2;
extern const ::keldo::TypeInfo UnidadeNegocio;
extern const ::keldo::TypeInfo CTe4;
// info::CTe pairs with CTe4, and info::CTe2 with CTe3. The enumerators TipoDocumentoAnulacao::CTe
// and TipoCanhoto::CTe share the spelling but belong only to their own enumerations.
extern const ::keldo::TypeInfo CTe;
extern const ::keldo::TypeInfo CTeAnterior2;
extern const ::keldo::TypeInfo CTeAnterior;
extern const ::keldo::TypeInfo CTeAnteriorNota2;
extern const ::keldo::TypeInfo CTeAnteriorNota;
extern const ::keldo::TypeInfo DocumentosCTe2;
extern const ::keldo::TypeInfo DocumentosCTe;
extern const ::keldo::TypeInfo AjusteDatasPedido2;
extern const ::keldo::TypeInfo AjusteDatasPedido;
extern const ::keldo::TypeInfo Booking2;
extern const ::keldo::TypeInfo Booking;
extern const ::keldo::TypeInfo BookingContainer2;
extern const ::keldo::TypeInfo BookingContainer;
extern const ::keldo::TypeInfo BookingContainerDetails2;
extern const ::keldo::TypeInfo BookingContainerDetails;
extern const ::keldo::TypeInfo BookingPortage2;
extern const ::keldo::TypeInfo BookingPortage;
extern const ::keldo::TypeInfo BookingPortageCargoDetails2;
extern const ::keldo::TypeInfo BookingPortageCargoDetails;
extern const ::keldo::TypeInfo BookingPortageFreight2;
extern const ::keldo::TypeInfo BookingPortageFreight;
extern const ::keldo::TypeInfo BookingPortageRoutingInformation2;
extern const ::keldo::TypeInfo BookingPortageRoutingInformation;
extern const ::keldo::TypeInfo BookingStatus2;
extern const ::keldo::TypeInfo BookingStatus;
extern const ::keldo::TypeInfo BookingStatusAir2;
extern const ::keldo::TypeInfo BookingStatusAir;
extern const ::keldo::TypeInfo BookingStatusMaritme2;
extern const ::keldo::TypeInfo BookingStatusMaritme;
extern const ::keldo::TypeInfo Carga4;
extern const ::keldo::TypeInfo Carga2;
extern const ::keldo::TypeInfo CargaAgrupadaAguardandoIntegracao2;
extern const ::keldo::TypeInfo CargaAgrupadaAguardandoIntegracao;
extern const ::keldo::TypeInfo CargaAtualizacaoRolagem2;
extern const ::keldo::TypeInfo CargaAtualizacaoRolagem;
extern const ::keldo::TypeInfo CargaCancelamento4;
extern const ::keldo::TypeInfo CargaCancelamento2;
extern const ::keldo::TypeInfo CargaDocumentos2;
extern const ::keldo::TypeInfo CargaDocumentos;
extern const ::keldo::TypeInfo CargaFilhaAguardandoIntegracao2;
extern const ::keldo::TypeInfo CargaFilhaAguardandoIntegracao;
extern const ::keldo::TypeInfo CargaIntegracao2;
extern const ::keldo::TypeInfo CargaIntegracao;
extern const ::keldo::TypeInfo CargaIntegracaoCompleta2;
extern const ::keldo::TypeInfo CargaIntegracaoCompleta;
extern const ::keldo::TypeInfo CargaPreCalculoFrete2;
extern const ::keldo::TypeInfo CargaPreCalculoFrete;
extern const ::keldo::TypeInfo CargaPreCalculoFreteDadosPedido2;
extern const ::keldo::TypeInfo CargaPreCalculoFreteDadosPedido;
extern const ::keldo::TypeInfo CargaRotaFrete2;
extern const ::keldo::TypeInfo CargaRotaFrete;
extern const ::keldo::TypeInfo CargaSituacao2;
extern const ::keldo::TypeInfo CargaSituacao;
extern const ::keldo::TypeInfo CodigosIntegracao2;
extern const ::keldo::TypeInfo CodigosIntegracao;
extern const ::keldo::TypeInfo DadosTransporte2;
extern const ::keldo::TypeInfo DadosTransporte;
extern const ::keldo::TypeInfo DadosTransporteMaritimo2;
extern const ::keldo::TypeInfo DadosTransporteMaritimo;
extern const ::keldo::TypeInfo Despachante2;
extern const ::keldo::TypeInfo Despachante;
extern const ::keldo::TypeInfo EmbarqueContainer2;
extern const ::keldo::TypeInfo EmbarqueContainer;
extern const ::keldo::TypeInfo Especie2;
extern const ::keldo::TypeInfo Especie;
extern const ::keldo::TypeInfo InLand2;
extern const ::keldo::TypeInfo InLand;
extern const ::keldo::TypeInfo NavioViagem2;
extern const ::keldo::TypeInfo NavioViagem;
extern const ::keldo::TypeInfo NotaFiscal4;
extern const ::keldo::TypeInfo NotaFiscal;
extern const ::keldo::TypeInfo Pedido7;
extern const ::keldo::TypeInfo Pedido3;
extern const ::keldo::TypeInfo PortoViagem2;
extern const ::keldo::TypeInfo PortoViagem;
extern const ::keldo::TypeInfo PostagemCorreios2;
extern const ::keldo::TypeInfo PostagemCorreios;
extern const ::keldo::TypeInfo PracaValePedagio2;
extern const ::keldo::TypeInfo PracaValePedagio;
extern const ::keldo::TypeInfo Protocolos4;
extern const ::keldo::TypeInfo Protocolos2;
extern const ::keldo::TypeInfo RetornoBooking2;
extern const ::keldo::TypeInfo RetornoBooking;
extern const ::keldo::TypeInfo ValePedagio2;
extern const ::keldo::TypeInfo ValePedagio;
extern const ::keldo::TypeInfo ViaTransporte2;
extern const ::keldo::TypeInfo ViaTransporte;
extern const ::keldo::TypeInfo Agrupador2;
extern const ::keldo::TypeInfo Agrupador;
extern const ::keldo::TypeInfo PedidoAgrupamento2;
extern const ::keldo::TypeInfo PedidoAgrupamento;
extern const ::keldo::TypeInfo Roteirizacao2;
extern const ::keldo::TypeInfo Roteirizacao;
extern const ::keldo::TypeInfo Carga3;
// info::Carga pairs with Carga3, whereas info::Carga2 sits with Carga4 above.
extern const ::keldo::TypeInfo Carga;
extern const ::keldo::TypeInfo Documento2;
extern const ::keldo::TypeInfo Documento;
extern const ::keldo::TypeInfo Pedido6;
extern const ::keldo::TypeInfo Pedido2;
extern const ::keldo::TypeInfo CargaCancelamento3;
extern const ::keldo::TypeInfo CargaCancelamento;
extern const ::keldo::TypeInfo EnvioCancelamentoAverbacaoCTe2;
extern const ::keldo::TypeInfo EnvioCancelamentoAverbacaoCTe;
extern const ::keldo::TypeInfo EnvioCancelamentoCTe2;
extern const ::keldo::TypeInfo EnvioCancelamentoCTe;
extern const ::keldo::TypeInfo EnvioCancelamentoCarga2;
extern const ::keldo::TypeInfo EnvioCancelamentoCarga;
extern const ::keldo::TypeInfo JustificativaCancelamento2;
extern const ::keldo::TypeInfo JustificativaCancelamento;
extern const ::keldo::TypeInfo Carregamento4;
extern const ::keldo::TypeInfo Carregamento;
extern const ::keldo::TypeInfo Pedido8;
extern const ::keldo::TypeInfo Pedido4;
extern const ::keldo::TypeInfo Produto4;
extern const ::keldo::TypeInfo Produto2;
extern const ::keldo::TypeInfo AtualizacaoStatusEtapa2;
extern const ::keldo::TypeInfo AtualizacaoStatusEtapa;
extern const ::keldo::TypeInfo AlteracaoPedido2;
extern const ::keldo::TypeInfo AlteracaoPedido;
extern const ::keldo::TypeInfo Filiais2;
extern const ::keldo::TypeInfo Filiais;
extern const ::keldo::TypeInfo Organizacao2;
extern const ::keldo::TypeInfo Organizacao;
extern const ::keldo::TypeInfo RetornoAlteracaoPedido2;
extern const ::keldo::TypeInfo RetornoAlteracaoPedido;
extern const ::keldo::TypeInfo DocumentoTransporte2;
extern const ::keldo::TypeInfo DocumentoTransporte;
extern const ::keldo::TypeInfo Motorista4;
// info::Motorista goes with Motorista4, the item type of ArrayOfMotorista. This completes the
// three-way split with Motorista5 and Motorista6.
extern const ::keldo::TypeInfo Motorista;
extern const ::keldo::TypeInfo Veiculo3;
extern const ::keldo::TypeInfo Veiculo;
extern const ::keldo::TypeInfo Pedido5;
extern const ::keldo::TypeInfo Pedido;
extern const ::keldo::TypeInfo Stage2;
extern const ::keldo::TypeInfo Stage;
extern const ::keldo::TypeInfo PaginacaoOfCarregamentoYCIsJlsP2;
extern const ::keldo::TypeInfo PaginacaoOfCarregamentoYCIsJlsP;
extern const ::keldo::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP2;
extern const ::keldo::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP;
extern const ::keldo::TypeInfo PaginacaoOfProtocolosVQbIXuKl2;
extern const ::keldo::TypeInfo PaginacaoOfProtocolosVQbIXuKl;
extern const ::keldo::TypeInfo PaginacaoOfProtocolosoGuvdyq52;
extern const ::keldo::TypeInfo PaginacaoOfProtocolosoGuvdyq5;
extern const ::keldo::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2;
extern const ::keldo::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H;
extern const ::keldo::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2;
extern const ::keldo::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP;
extern const ::keldo::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP2;
extern const ::keldo::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP;
extern const ::keldo::TypeInfo PaginacaoOfValePedagioVQbIXuKl2;
extern const ::keldo::TypeInfo PaginacaoOfValePedagioVQbIXuKl;
extern const ::keldo::TypeInfo PaginacaoOfint2;
extern const ::keldo::TypeInfo PaginacaoOfint;
extern const ::keldo::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP2;
extern const ::keldo::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfArrayOfCargaVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq52;
extern const ::keldo::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq5;
extern const ::keldo::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP2;
extern const ::keldo::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP;
extern const ::keldo::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH842;
extern const ::keldo::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH84;
extern const ::keldo::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj2;
extern const ::keldo::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj;
extern const ::keldo::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfCargaVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfCargaVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfCargapqvO6z3K2;
extern const ::keldo::TypeInfo RetornoOfCargapqvO6z3K;
extern const ::keldo::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP2;
extern const ::keldo::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfint51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfint51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfProtocolosVQbIXuKl2;
extern const ::keldo::TypeInfo RetornoOfProtocolosVQbIXuKl;
extern const ::keldo::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2;
extern const ::keldo::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX;
extern const ::keldo::TypeInfo RetornoOfboolean2;
extern const ::keldo::TypeInfo RetornoOfboolean;
extern const ::keldo::TypeInfo RetornoOfint2;
extern const ::keldo::TypeInfo RetornoOfint;
extern const ::keldo::TypeInfo RetornoOfstring2;
// This is the last class pair: 234 classes give 468 objects, from info::Cliente2 to here.
extern const ::keldo::TypeInfo RetornoOfstring;
// The array aliases' objects start here, one per alias and named after the alias.
// ArrayOfMotorista3 is std::vector<Motorista5*>. An alias is not a new type, so two aliases of the
// same vector type could not be told apart by overloads or templates; each alias here names a
// different element type.
extern const ::keldo::TypeInfo ArrayOfMotorista3;
// ArrayOfObservacao2 holds Observacao4, and ArrayOfObservacao, further down, holds Observacao3.
extern const ::keldo::TypeInfo ArrayOfObservacao2;
extern const ::keldo::TypeInfo ArrayOfAnexo;
extern const ::keldo::TypeInfo ArrayOfBlocoCarregamento2;
extern const ::keldo::TypeInfo ArrayOfCargaPedidoProduto;
extern const ::keldo::TypeInfo ArrayOfCarregamento;
extern const ::keldo::TypeInfo ArrayOfContainer;
extern const ::keldo::TypeInfo ArrayOfDistribuicao;
extern const ::keldo::TypeInfo ArrayOfDivisaoCapacidadeModeloVeicular;
extern const ::keldo::TypeInfo ArrayOfEDINotfis;
extern const ::keldo::TypeInfo ArrayOfFreteNegociadoAprovador;
extern const ::keldo::TypeInfo ArrayOfModeloVeicular;
// ArrayOfMotorista2 holds Motorista6 pointers; no class Motorista2 is declared. Its items are
// released with FreeObject(Motorista6*).
extern const ::keldo::TypeInfo ArrayOfMotorista2;
extern const ::keldo::TypeInfo ArrayOfMotoristaContato;
extern const ::keldo::TypeInfo ArrayOfSchedule;
extern const ::keldo::TypeInfo ArrayOfTipoCargaEmbarcador;
extern const ::keldo::TypeInfo ArrayOfTipoOperacao;
extern const ::keldo::TypeInfo ArrayOfTransbordo;
extern const ::keldo::TypeInfo ArrayOfBlocoCarregamento;
extern const ::keldo::TypeInfo ArrayOfContaContabil;
extern const ::keldo::TypeInfo ArrayOfCTe;
extern const ::keldo::TypeInfo ArrayOfDocumentoAnterior;
extern const ::keldo::TypeInfo ArrayOfDocumentoAnteriorPapel;
extern const ::keldo::TypeInfo ArrayOfModalAereoManuseio;
extern const ::keldo::TypeInfo ArrayOfModalAquaviarioBalsa;
extern const ::keldo::TypeInfo ArrayOfModalAquaviarioContainer;
extern const ::keldo::TypeInfo ArrayOfModalAquaviarioContainerDocumento;
extern const ::keldo::TypeInfo ArrayOfModalFerroviarioFerrovia;
extern const ::keldo::TypeInfo ArrayOfModalMultimodalContainer;
extern const ::keldo::TypeInfo ArrayOfModalMultimodalContainerDocumento;
extern const ::keldo::TypeInfo ArrayOfNFe;
// ArrayOfNotaFiscal3 holds NotaFiscal6 pointers. Shrinking it with erase, pop_back or resize drops
// pointers without releasing their objects, so the removed items are passed to FreeObject before
// they leave the vector.
extern const ::keldo::TypeInfo ArrayOfNotaFiscal3;
extern const ::keldo::TypeInfo ArrayOfObservacao;
extern const ::keldo::TypeInfo ArrayOfOutroDocumento;
extern const ::keldo::TypeInfo ArrayOfProdutoPerigoso;
extern const ::keldo::TypeInfo ArrayOfQuantidadeCarga;
extern const ::keldo::TypeInfo ArrayOfSeguro;
extern const ::keldo::TypeInfo ArrayOfDocumentacao;
// ArrayOfProtocolos holds Protocolos3, and ArrayOfProtocolos2 holds Protocolos4. These two objects
// are distinct from the class pairs info::Protocolos3 with info::Protocolos and info::Protocolos4
// with info::Protocolos2.
extern const ::keldo::TypeInfo ArrayOfProtocolos;
// ArrayOfDiaSemana stores DiaSemana values, not pointers, so its elements need no FreeObject call
// and a copy is independent. Each element is one byte, because DiaSemana's underlying type is
// std::uint8_t. The named values run from Domingo at 0 to Sabado at 6.
extern const ::keldo::TypeInfo ArrayOfDiaSemana;
extern const ::keldo::TypeInfo ArrayOfComponenteAdicional;
extern const ::keldo::TypeInfo ArrayOfEquipamento;
// ArrayOfVeiculo2 holds Veiculo4 pointers, and ArrayOfVeiculo, further down, holds Veiculo3.
extern const ::keldo::TypeInfo ArrayOfVeiculo2;
extern const ::keldo::TypeInfo ArrayOfSubareaCliente;
extern const ::keldo::TypeInfo ArrayOfLote;
extern const ::keldo::TypeInfo ArrayOfNotaFiscal2;
extern const ::keldo::TypeInfo ArrayOfVolume;
extern const ::keldo::TypeInfo ArrayOfBlocosPedidosCarregamento;
extern const ::keldo::TypeInfo ArrayOfProduto;
extern const ::keldo::TypeInfo ArrayOfProdutoDivisaoCapacidade;
extern const ::keldo::TypeInfo ArrayOfRateioFreteProduto;
extern const ::keldo::TypeInfo ArrayOfRateioFreteProdutoComponentes;
extern const ::keldo::TypeInfo ArrayOfDadosBancarios;
extern const ::keldo::TypeInfo ArrayOfCarga;
extern const ::keldo::TypeInfo ArrayOfCargaAgrupadaAguardandoIntegracao;
extern const ::keldo::TypeInfo ArrayOfCargaFilhaAguardandoIntegracao;
extern const ::keldo::TypeInfo ArrayOfCargaIntegracao;
extern const ::keldo::TypeInfo ArrayOfCargaPreCalculoFreteDadosPedido;
extern const ::keldo::TypeInfo ArrayOfCargaSituacao;
extern const ::keldo::TypeInfo ArrayOfNotaFiscal;
// ArrayOfPedido holds Pedido7. The other order aliases are ArrayOfPedido2 (Pedido5),
// ArrayOfPedido3 (Pedido6) and ArrayOfPedido4 (Pedido8).
extern const ::keldo::TypeInfo ArrayOfPedido;
extern const ::keldo::TypeInfo ArrayOfPostagemCorreios;
extern const ::keldo::TypeInfo ArrayOfPracaValePedagio;
extern const ::keldo::TypeInfo ArrayOfProtocolos2;
extern const ::keldo::TypeInfo ArrayOfValePedagio;
extern const ::keldo::TypeInfo ArrayOfPedidoAgrupamento;
extern const ::keldo::TypeInfo ArrayOfRoteirizacao;
extern const ::keldo::TypeInfo ArrayOfDocumento;
extern const ::keldo::TypeInfo ArrayOfPedido3;
extern const ::keldo::TypeInfo ArrayOfCargaCancelamento;
extern const ::keldo::TypeInfo ArrayOfEnvioCancelamentoAverbacaoCTe;
extern const ::keldo::TypeInfo ArrayOfEnvioCancelamentoCTe;
extern const ::keldo::TypeInfo ArrayOfPedido4;
extern const ::keldo::TypeInfo ArrayOfProduto2;
// ArrayOfCTe2 holds CTe4, while ArrayOfCTe holds CTe3. Putting a pointer into the wrong one does
// not compile.
extern const ::keldo::TypeInfo ArrayOfCTe2;
extern const ::keldo::TypeInfo ArrayOfCTeAnterior;
extern const ::keldo::TypeInfo ArrayOfCTeAnteriorNota;
extern const ::keldo::TypeInfo ArrayOfDocumentosCTe;
extern const ::keldo::TypeInfo ArrayOfAtualizacaoStatusEtapa;
extern const ::keldo::TypeInfo ArrayOfFiliais;
extern const ::keldo::TypeInfo ArrayOfOrganizacao;
extern const ::keldo::TypeInfo ArrayOfRetornoAlteracaoPedido;
extern const ::keldo::TypeInfo ArrayOfMotorista;
extern const ::keldo::TypeInfo ArrayOfVeiculo;
extern const ::keldo::TypeInfo ArrayOfPedido2;
extern const ::keldo::TypeInfo ArrayOfStage;
// ArrayOfanyType holds ::keldo::Variant objects by value, so the vector owns them outright and
// destroys them along with itself. There is no per-item FreeObject step as there is for the
// pointer aliases.
extern const ::keldo::TypeInfo ArrayOfanyType;
// ArrayOfint and ArrayOfstring are plain std::vector<int> and std::vector<std::string>. Copying
// them copies their elements, and an empty vector is a valid value.
extern const ::keldo::TypeInfo ArrayOfint;
extern const ::keldo::TypeInfo ArrayOfstring;
// The enumeration objects start here, one for each enumeration above, named by its C++ name. Their
// order differs from the declarations: info::TipoPessoa, info::UnidadeMedida2 and
// info::OrgaoEmissorRG come after info::TipoProprietarioVeiculo. The order of extern declarations
// has no effect on the compiler. TipoServico runs from Normal 0 to ExcessoDeBagagem 7.
extern const ::keldo::TypeInfo TipoServico;
extern const ::keldo::TypeInfo TipoCTE;
extern const ::keldo::TypeInfo StatusMDFe;
// TipoDocumentoCTe is NFe 0, NF 1, Outros 2. TipoDocumentoAnulacao also starts with NFe at 0, but
// its 1 is CTe and its 2 is CTouNF, so the two agree only at 0.
extern const ::keldo::TypeInfo TipoDocumentoCTe;
extern const ::keldo::TypeInfo TipoDocumentoAnulacao;
extern const ::keldo::TypeInfo OpcaoSimNao;
// TipoAverbacaoCTe (Autorizacao 0, Cancelamento 1), TipoDocumentoAverbacao (Conhecimento 0,
// OrdemServico 1) and FormaAverbacaoCTE (Definitiva 0, Provisoria 1) each have two values. They
// are still distinct scoped types, so none converts implicitly to bool or to another.
extern const ::keldo::TypeInfo TipoAverbacaoCTe;
// TipoPagamento is Pago 0, A_Pagar 1, Outros 2. ModalidadePagamentoFrete repeats those three names
// at the same numbers and adds NaoDefinido at 3. Casting ModalidadePagamentoFrete::NaoDefinido to
// TipoPagamento yields 3, which is legal for an enumeration with a fixed underlying type but
// matches no TipoPagamento name.
extern const ::keldo::TypeInfo TipoPagamento;
extern const ::keldo::TypeInfo TipoDocumentoAverbacao;
extern const ::keldo::TypeInfo FormaAverbacaoCTE;
extern const ::keldo::TypeInfo StatusAverbacaoCTe;
extern const ::keldo::TypeInfo TipoTomador;
// TipoPropostaFeeder has four values, 0 to 3, with Outros last at 3.
extern const ::keldo::TypeInfo TipoPropostaFeeder;
extern const ::keldo::TypeInfo TipoSeguro;
// TipoRateioProdutos is Nenhum 0, Peso 1, Valor 2. ParametroRateioFormula spells its own entry
// peso, in lower case, also at 1, which is a different wire name.
extern const ::keldo::TypeInfo TipoRateioProdutos;
extern const ::keldo::TypeInfo TipoImpressao;
// TipoAmbiente is Nenhum 0, Producao 1, Homologacao 2, so a zero-initialized value is Nenhum
// rather than either of the other two.
extern const ::keldo::TypeInfo TipoAmbiente;
// TipoProprietarioVeiculo is TACAgregado 0, TACIndependente 1, Outros 2. TipoPropriedadeVeiculo is
// a separate type with Proprio 0 and Terceiros 1.
extern const ::keldo::TypeInfo TipoProprietarioVeiculo;
extern const ::keldo::TypeInfo TipoPessoa;
// TipoPessoa is Fisica 0, Juridica 1. info::UnidadeMedida2 describes the enumeration M3 0, KG 1,
// TON 2, UN 3, LT 4, MMBTU 5, M3_ST 6. It does not describe the class UnidadeMedida3, whose
// objects are info::UnidadeMedida3 and info::UnidadeMedida.
extern const ::keldo::TypeInfo UnidadeMedida2;
// OrgaoEmissorRG is declared first among the enumerations, but its object is listed here. Extern
// declarations can come in any order, and each object is found by its name.
extern const ::keldo::TypeInfo OrgaoEmissorRG;
extern const ::keldo::TypeInfo TipoTipoSubareaCliente;
extern const ::keldo::TypeInfo TipoIntegracao;
extern const ::keldo::TypeInfo TipoUltimoPontoRoteirizacao;
extern const ::keldo::TypeInfo Vazio;
extern const ::keldo::TypeInfo TipoModal;
// TipoArea has no neutral value: Raio 0, Poligono 1, Ponto 2. A value-initialized TipoArea is
// therefore Raio.
extern const ::keldo::TypeInfo TipoArea;
extern const ::keldo::TypeInfo ModoCompraValePedagioTarget;
extern const ::keldo::TypeInfo TipoVeiculo;
extern const ::keldo::TypeInfo TipoMotorista;
extern const ::keldo::TypeInfo TipoParentesco;
// TipoRodado is NaoAplicavel 0, Truck 1, Toco 2, CavaloMecanico 3, VAN 4, Utilitario 5, Outros 6.
extern const ::keldo::TypeInfo TipoRodado;
extern const ::keldo::TypeInfo TipoPropriedadeVeiculo;
extern const ::keldo::TypeInfo TipoCarroceria;
extern const ::keldo::TypeInfo TipoPropriedadeContainer;
extern const ::keldo::TypeInfo SituacaoCarga;
extern const ::keldo::TypeInfo SituacaoCancelamentoCarga;
extern const ::keldo::TypeInfo TipoComponenteFrete;
extern const ::keldo::TypeInfo AcondicionamentoCarga;
extern const ::keldo::TypeInfo SituacaoCTeSefaz;
// TipoCancelamentoCarga is Cancelamento 0, Anulacao 1. TipoCTE also has an Anulacao, at 3.
extern const ::keldo::TypeInfo TipoCancelamentoCarga;
extern const ::keldo::TypeInfo DirecaoViagemMultimodal;
// UsoMaterial is Revenda 0, ContinuacaoProcessamento 1, Consumo 2, Imobilizado 3. With no neutral
// first entry, a zero-initialized value is Revenda.
extern const ::keldo::TypeInfo UsoMaterial;
extern const ::keldo::TypeInfo SituacaoFilial;
// TipoInclusaoPedagioBaseCalculoICMS is UsarPadrao 0, SempreIncluir 1, NuncaIncluir 2, so a
// zero-initialized value selects UsarPadrao.
extern const ::keldo::TypeInfo TipoInclusaoPedagioBaseCalculoICMS;
extern const ::keldo::TypeInfo TipoEmbarcacao;
extern const ::keldo::TypeInfo TipoServicoCarga;
// TipoOperacaoNotaFiscal is Entrada 0, Saida 1.
extern const ::keldo::TypeInfo TipoOperacaoNotaFiscal;
// EstadoCivil opens with Outros at 0, followed by Solteiro 1 through Viuvo 5. Outros is last in
// TipoDocumentoCTe (2), TipoPagamento (2), AcondicionamentoCarga (5) and TipoRodado (6), but a
// zero of this type is Outros.
extern const ::keldo::TypeInfo EstadoCivil;
extern const ::keldo::TypeInfo DiaSemana;
// TipoFilial is Filial 0, Matriz 1, Agencia 2. Written as TipoFilial::Filial, the first value does
// not collide with info::Filial or with the Filial3 and Filial4 classes.
extern const ::keldo::TypeInfo TipoFilial;
// TipoFavorecidoCIOT is Transportador 0, Motorista 1. The enumerator Motorista is scoped and
// distinct from info::Motorista and from the Motorista classes.
extern const ::keldo::TypeInfo TipoFavorecidoCIOT;
extern const ::keldo::TypeInfo TipoEmissaoCTeDocumentos;
// RegimeTributario is NaoInformado 0, SimplesNacional 1, LucroReal 2, LucroPresumido 3.
extern const ::keldo::TypeInfo RegimeTributario;
extern const ::keldo::TypeInfo Escolaridade;
// TipoContaBanco is Nenhum 0, Corrente 1, Poupança 2, Salario 3. Like LançamentoDeLinhas, Poupança
// has a non-ASCII letter in its identifier, and that letter is part of its wire name.
extern const ::keldo::TypeInfo TipoContaBanco;
// TipoPagamentoCIOT is SemPgto 0, Cartao 1, Deposito 2, Transferencia 3. The enumerator Deposito
// is separate from the Deposito2 class.
extern const ::keldo::TypeInfo TipoPagamentoCIOT;
extern const ::keldo::TypeInfo ParametroRateioFormula;
extern const ::keldo::TypeInfo TipoCobrancaMultimodal;
// ModalPropostaMultimodal is Nenhum 0, PortoPorta 1, PortaPorto 2, PortaPorta 3, PortoPorto 4.
// These four names differ by a letter or two, so swapping one for another compiles and silently
// picks a different valid value.
extern const ::keldo::TypeInfo ModalPropostaMultimodal;
extern const ::keldo::TypeInfo TipoModeloVeicularCarga;
// IndicadorIE is ContribuinteICMS 0, ContribuinteIsento 1, NaoContribuinte 2.
extern const ::keldo::TypeInfo IndicadorIE;
extern const ::keldo::TypeInfo TipoServicoMultimodal;
extern const ::keldo::TypeInfo TipoPropostaMultimodal;
// IndicativoColetaEntrega is NaoInformado 0, Coleta 1, Entrega 2, while TipoPedido is Entrega 0,
// Coleta 1, Reentrega 2. Coleta agrees at 1, but Entrega is 2 in one and 0 in the other.
extern const ::keldo::TypeInfo IndicativoColetaEntrega;
extern const ::keldo::TypeInfo TipoComercial;
extern const ::keldo::TypeInfo SituacaoRetornoFreteRota;
extern const ::keldo::TypeInfo TipoCanhoto;
extern const ::keldo::TypeInfo SituacaoDigitalizacaoCanhoto;
extern const ::keldo::TypeInfo SituacaoCanhoto;
// FretePrepaid is Collect 0, Prepaid 1, PrepaidAbroad 2. PagamentoMaritimo inserts NaoDefinido at
// 0 and moves the same three names to 1, 2 and 3. A static_cast of FretePrepaid::Prepaid (1) to
// PagamentoMaritimo therefore gives Collect; mapping by name keeps the meaning.
extern const ::keldo::TypeInfo FretePrepaid;
// TipoTrafego is Proprio 0, Mutuo 1, Rodoferroviario 2, Rodoviario 3. TipoModal also has
// Rodoviario, at 1.
extern const ::keldo::TypeInfo TipoTrafego;
// FerroviaResponsavel is FerroviaOrigem 0, FerroviaDestino 1.
extern const ::keldo::TypeInfo FerroviaResponsavel;
extern const ::keldo::TypeInfo InformacaoManuseio;
// UnidadeDeMedidaCTeAereo is Quilograma 0, QuilogramaBruto 1, Litros 2, TI 3, Unidades 4. It is
// separate from the enumeration UnidadeMedida2 and from the UnidadeDeMedida2 class.
extern const ::keldo::TypeInfo UnidadeDeMedidaCTeAereo;
// TipoOutroDocumento is Declaracao 0, Dutoviario 1, Outros 2.
extern const ::keldo::TypeInfo TipoOutroDocumento;
// ModeloNotaFiscal is NFModelo01Avulsa 0, Produtor 1. The 01 in the first name is not its value.
extern const ::keldo::TypeInfo ModeloNotaFiscal;
extern const ::keldo::TypeInfo ClassificacaoNFe;
extern const ::keldo::TypeInfo TipoIMO;
extern const ::keldo::TypeInfo SituacaoTrackingDocumentacao;
// TipoProbe is NaoDefinido 0, Probe 1, Termografo 2.
extern const ::keldo::TypeInfo TipoProbe;
extern const ::keldo::TypeInfo SituacaoAlteracaoPedido;
extern const ::keldo::TypeInfo RetornoSolicitacaoCancelamento;
extern const ::keldo::TypeInfo TipoTrackingDocumentacao;
extern const ::keldo::TypeInfo TipoPedido;
extern const ::keldo::TypeInfo PagamentoMaritimo;
// SituacaoNFeSefaz holds only Autorizada 0, Cancelada 1 and Denegada 2, matching the first three
// values of SituacaoCTeSefaz. Casting a SituacaoCTeSefaz above 2 to this type yields a value with
// no name.
extern const ::keldo::TypeInfo SituacaoNFeSefaz;
extern const ::keldo::TypeInfo ModalidadePagamentoFrete;
// TipoCalculoCargaFracionada is Nenhum 0, Tonelada 1, MetroCubito 2. MetroCubito is spelled
// differently from ParametroRateioFormula's MetroCubico at 7, and each stays as written.
extern const ::keldo::TypeInfo TipoCalculoCargaFracionada;
extern const ::keldo::TypeInfo StatusPedidoEmbarcador;
// info::StatusEXP is the last entry, for the enumeration ending at PVGerado 7. Each name in
// namespace info is an extern const object, so every unit that includes this file refers to the
// same single object. Any object that is used must be defined exactly once in the program.
extern const ::keldo::TypeInfo StatusEXP;
}  // namespace info

}  // namespace keldo::WSCargas
