// The transport-document client's own types as its headers refer to them: forward
// declarations of the type classes, the enumerations (a value travels as
// its name), the array types and the type information objects. Generated
// from the contract tables, now maintained here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/freight_loads/WSCargas_Types.h"
#include "services/fiscal_documents/WSNFe_Types.h"

namespace keldo::WSCTe {

// Forward declarations only. They let the array aliases, the FreeObject overloads and other
// headers name pointers to these classes. Code that includes just this header cannot construct
// them, call their members or know their size. Each class declared here has exactly one FreeObject
// overload below and two entries in info: one with the trailing 2 and one without.
class CCe2;
class CamposCCe2;
class CampoCCe2;
class CTeComplementar2;
class Ocorrencia2;
class Pedido2;
class SituacaoCTe2;
class RequestAnulacaoGerencial2;
class DadosDoMercante2;
class DadosCTes2;
class TokenCte2;
class CTeAverbacao2;
class DadosAverbacao2;
class ApoliceSeguro2;
class Seguradora2;
class CTeFatura2;
class FaturasCTe2;
class Faturas2;
class Titulo2;
class RetornoIntegracaoPagamento2;
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2;
class PaginacaoOfCTepIzbOyUQ2;
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2;
class PaginacaoOfCTeComplementarpIzbOyUQ2;
// RetornoOfCTepIzbOyUQ2 and RetornoOfCTe_S2VakUsz2 are distinct classes despite the shared prefix.
// A pointer to one does not convert to the other, and each has its own FreeObject overload and its
// own pair of info entries.
class RetornoOfCTepIzbOyUQ2;
class RetornoOfCTe_S2VakUsz2;
class RetornoOfDocumentosCTepIzbOyUQ2;
class RetornoOfArrayOfSituacaoCTepIzbOyUQ2;
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2;
class PaginacaoOfCTeAverbacaopIzbOyUQ2;
class RetornoOfArrayOfDadosAverbacao_S2VakUsz2;
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2;
class PaginacaoOfCTeFaturapIzbOyUQ2;
class RetornoOfFaturasCTepIzbOyUQ2;
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2;
class PaginacaoOfTitulopIzbOyUQ2;

// StatusCCe of Dominio.Enumeradores.
enum class StatusCCe : std::uint8_t { EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao };
// TipoCampoCCe of Dominio.Enumeradores.
enum class TipoCampoCCe : std::uint8_t { Texto, Inteiro, Decimal, Selecao, Data };
// SituacaoDocumento of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoDocumento : std::uint8_t { NaoLocalizado, Aprovado, Rejeitado, Inconsistente };
// TipoDocumentoRetorno of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoDocumentoRetorno : std::uint8_t { Nenhum, PDF, XML, Todos };
// IntegradoraAverbacao of Dominio.Enumeradores.
enum class IntegradoraAverbacao : std::uint8_t { NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig };
// SeguradoraAverbacao of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SeguradoraAverbacao : std::uint8_t { NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig };
// ResponsavelSeguro of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class ResponsavelSeguro : std::uint8_t { Transportador, Embarcador };
// SituacaoAverbacaoFechamento of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoAverbacaoFechamento : std::uint8_t { Todas, EmAberto, EmFechamento, Finalizada };
// SituacaoFatura of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class SituacaoFatura : std::uint8_t { EmAntamento, Fechado, Cancelado, Liquidado, EmFechamento,
    // Ordinals run in declaration order: EmAntamento is 0, Fechado 1, EmCancelamento (which starts
    // this line) 5, and AprovacaoRejeitada 8. A value travels as its name, so inserting a name
    // changes no message text. It does shift the numeric value of every later name, so code that
    // casts to or from the integer would change meaning.
    EmCancelamento, SemRegraAprovacao, AguardandoAprovacao, AprovacaoRejeitada };
// StatusTitulo of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class StatusTitulo : std::uint8_t { Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao,
    Bloqueado };

using ArrayOfCampoCCe = std::vector<::keldo::WSCTe::CampoCCe2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfCTeComplementar = std::vector<::keldo::WSCTe::CTeComplementar2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfSituacaoCTe = std::vector<::keldo::WSCTe::SituacaoCTe2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfPedido = std::vector<::keldo::WSCTe::Pedido2*>;  // of Dominio.ObjetosDeValor.WebService.Ocorrencia
using ArrayOfTokenCte = std::vector<::keldo::WSCTe::TokenCte2*>;  // of Dominio.ObjetosDeValor.Embarcador.CTe
using ArrayOfCTeAverbacao = std::vector<::keldo::WSCTe::CTeAverbacao2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfCTeFatura = std::vector<::keldo::WSCTe::CTeFatura2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfFaturas = std::vector<::keldo::WSCTe::Faturas2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfTitulo = std::vector<::keldo::WSCTe::Titulo2*>;  // of Dominio.ObjetosDeValor.WebService.CTe
using ArrayOfDadosAverbacao = std::vector<::keldo::WSCTe::DadosAverbacao2*>;  // of Dominio.ObjetosDeValor.Embarcador.CTe

// Frees a contract that another contract owns (see FreeOwned).
void FreeObject(CCe2* object);
// An overload is chosen by the static type of the argument, so the pointer must have the exact
// class type. The classes are incomplete in this header, so a caller holding only this header
// cannot delete them itself and frees them through these functions. The overloads follow the order
// of the forward declarations, one per class.
void FreeObject(CamposCCe2* object);
void FreeObject(CampoCCe2* object);
void FreeObject(CTeComplementar2* object);
void FreeObject(Ocorrencia2* object);
void FreeObject(Pedido2* object);
void FreeObject(SituacaoCTe2* object);
void FreeObject(RequestAnulacaoGerencial2* object);
void FreeObject(DadosDoMercante2* object);
void FreeObject(DadosCTes2* object);
void FreeObject(TokenCte2* object);
void FreeObject(CTeAverbacao2* object);
void FreeObject(DadosAverbacao2* object);
void FreeObject(ApoliceSeguro2* object);
void FreeObject(Seguradora2* object);
void FreeObject(CTeFatura2* object);
void FreeObject(FaturasCTe2* object);
void FreeObject(Faturas2* object);
void FreeObject(Titulo2* object);
void FreeObject(RetornoIntegracaoPagamento2* object);
void FreeObject(RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2* object);
void FreeObject(PaginacaoOfCTepIzbOyUQ2* object);
void FreeObject(RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2* object);
void FreeObject(PaginacaoOfCTeComplementarpIzbOyUQ2* object);
void FreeObject(RetornoOfCTepIzbOyUQ2* object);
void FreeObject(RetornoOfCTe_S2VakUsz2* object);
void FreeObject(RetornoOfDocumentosCTepIzbOyUQ2* object);
void FreeObject(RetornoOfArrayOfSituacaoCTepIzbOyUQ2* object);
void FreeObject(RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2* object);
void FreeObject(PaginacaoOfCTeAverbacaopIzbOyUQ2* object);
void FreeObject(RetornoOfArrayOfDadosAverbacao_S2VakUsz2* object);
void FreeObject(RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2* object);
void FreeObject(PaginacaoOfCTeFaturapIzbOyUQ2* object);
void FreeObject(RetornoOfFaturasCTepIzbOyUQ2* object);
void FreeObject(RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2* object);
void FreeObject(PaginacaoOfTitulopIzbOyUQ2* object);

namespace info {
// Inside namespace info, an unqualified name such as CCe2 means the type information object, not
// the class of the same name. Code in this namespace must therefore write ::keldo::WSCTe::CCe2 to
// reach the class. Each forward-declared class has two entries here, the one ending in 2 and the
// plain one. extern const gives every includer one shared object.
extern const ::keldo::TypeInfo CCe2;
extern const ::keldo::TypeInfo CCe;
extern const ::keldo::TypeInfo CamposCCe2;
extern const ::keldo::TypeInfo CamposCCe;
extern const ::keldo::TypeInfo CampoCCe2;
extern const ::keldo::TypeInfo CampoCCe;
extern const ::keldo::TypeInfo CTeComplementar2;
extern const ::keldo::TypeInfo CTeComplementar;
extern const ::keldo::TypeInfo Ocorrencia2;
extern const ::keldo::TypeInfo Ocorrencia;
extern const ::keldo::TypeInfo Pedido2;
extern const ::keldo::TypeInfo Pedido;
extern const ::keldo::TypeInfo SituacaoCTe2;
extern const ::keldo::TypeInfo SituacaoCTe;
extern const ::keldo::TypeInfo RequestAnulacaoGerencial2;
extern const ::keldo::TypeInfo RequestAnulacaoGerencial;
extern const ::keldo::TypeInfo DadosDoMercante2;
extern const ::keldo::TypeInfo DadosDoMercante;
extern const ::keldo::TypeInfo DadosCTes2;
extern const ::keldo::TypeInfo DadosCTes;
extern const ::keldo::TypeInfo TokenCte2;
extern const ::keldo::TypeInfo TokenCte;
extern const ::keldo::TypeInfo CTeAverbacao2;
extern const ::keldo::TypeInfo CTeAverbacao;
extern const ::keldo::TypeInfo DadosAverbacao2;
extern const ::keldo::TypeInfo DadosAverbacao;
extern const ::keldo::TypeInfo ApoliceSeguro2;
extern const ::keldo::TypeInfo ApoliceSeguro;
extern const ::keldo::TypeInfo Seguradora2;
extern const ::keldo::TypeInfo Seguradora;
extern const ::keldo::TypeInfo CTeFatura2;
extern const ::keldo::TypeInfo CTeFatura;
extern const ::keldo::TypeInfo FaturasCTe2;
extern const ::keldo::TypeInfo FaturasCTe;
extern const ::keldo::TypeInfo Faturas2;
extern const ::keldo::TypeInfo Faturas;
extern const ::keldo::TypeInfo Titulo2;
extern const ::keldo::TypeInfo Titulo;
extern const ::keldo::TypeInfo RetornoIntegracaoPagamento2;
extern const ::keldo::TypeInfo RetornoIntegracaoPagamento;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU;
extern const ::keldo::TypeInfo PaginacaoOfCTepIzbOyUQ2;
extern const ::keldo::TypeInfo PaginacaoOfCTepIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU;
extern const ::keldo::TypeInfo PaginacaoOfCTeComplementarpIzbOyUQ2;
extern const ::keldo::TypeInfo PaginacaoOfCTeComplementarpIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfCTepIzbOyUQ2;
extern const ::keldo::TypeInfo RetornoOfCTepIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfCTe_S2VakUsz2;
extern const ::keldo::TypeInfo RetornoOfCTe_S2VakUsz;
extern const ::keldo::TypeInfo RetornoOfDocumentosCTepIzbOyUQ2;
extern const ::keldo::TypeInfo RetornoOfDocumentosCTepIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfArrayOfSituacaoCTepIzbOyUQ2;
extern const ::keldo::TypeInfo RetornoOfArrayOfSituacaoCTepIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU;
extern const ::keldo::TypeInfo PaginacaoOfCTeAverbacaopIzbOyUQ2;
extern const ::keldo::TypeInfo PaginacaoOfCTeAverbacaopIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfArrayOfDadosAverbacao_S2VakUsz2;
extern const ::keldo::TypeInfo RetornoOfArrayOfDadosAverbacao_S2VakUsz;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU;
extern const ::keldo::TypeInfo PaginacaoOfCTeFaturapIzbOyUQ2;
extern const ::keldo::TypeInfo PaginacaoOfCTeFaturapIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfFaturasCTepIzbOyUQ2;
extern const ::keldo::TypeInfo RetornoOfFaturasCTepIzbOyUQ;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU;
extern const ::keldo::TypeInfo PaginacaoOfTitulopIzbOyUQ2;
extern const ::keldo::TypeInfo PaginacaoOfTitulopIzbOyUQ;
// There is one entry per array alias above, under the same name but in a different namespace, so
// the names do not clash. Each alias is a vector of raw pointers: destroying or clearing the
// vector frees none of its elements, so each element must be released separately, for instance
// with FreeObject.
extern const ::keldo::TypeInfo ArrayOfCampoCCe;
extern const ::keldo::TypeInfo ArrayOfCTeComplementar;
extern const ::keldo::TypeInfo ArrayOfSituacaoCTe;
extern const ::keldo::TypeInfo ArrayOfPedido;
extern const ::keldo::TypeInfo ArrayOfTokenCte;
extern const ::keldo::TypeInfo ArrayOfCTeAverbacao;
extern const ::keldo::TypeInfo ArrayOfCTeFatura;
extern const ::keldo::TypeInfo ArrayOfFaturas;
extern const ::keldo::TypeInfo ArrayOfTitulo;
extern const ::keldo::TypeInfo ArrayOfDadosAverbacao;
// There is one entry per enumeration above. A value travels as its name, so an entry of this kind
// carries the enum's name list and its length, as TipoModalMDFe's entry does in the manifest
// client. That list has to follow declaration order: for StatusCCe, index 0 is EmDigitacao and
// index 4 is Rejeicao.
extern const ::keldo::TypeInfo StatusCCe;
extern const ::keldo::TypeInfo TipoCampoCCe;
extern const ::keldo::TypeInfo SituacaoDocumento;
extern const ::keldo::TypeInfo TipoDocumentoRetorno;
// IntegradoraAverbacao and SeguradoraAverbacao have separate entries and are distinct enum types
// with partly shared names. Their ordinals do not line up: ATM is 1 in both, but a static_cast of
// Quorum (2) yields Bradesco (2). Convert between them by name, not by ordinal.
extern const ::keldo::TypeInfo IntegradoraAverbacao;
extern const ::keldo::TypeInfo SeguradoraAverbacao;
extern const ::keldo::TypeInfo ResponsavelSeguro;
extern const ::keldo::TypeInfo SituacaoAverbacaoFechamento;
extern const ::keldo::TypeInfo SituacaoFatura;
extern const ::keldo::TypeInfo StatusTitulo;
}  // namespace info

}  // namespace keldo::WSCTe
