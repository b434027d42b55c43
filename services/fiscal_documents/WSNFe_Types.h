// The invoice client's own types as its headers refer to them: forward
// declarations of the type classes, the enumerations (a value travels as
// its name), the array types and the type information objects. Generated
// from the contract tables, now maintained here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/soap/Remotable.h"
#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSNFe {

// Only declared here. The array aliases below hold raw pointers to these classes, and each class
// has an info object of the same name in the info namespace.
class DadosNotaFiscal2;
class CanhotoNotaFiscal2;
class CanhotoAvulso2;
class TokenNF2;
class NotaFiscalChave2;
class ValePedagio2;
// The RetornoOf… classes are reply envelopes. The tests give one a Paginacao page as its Objeto,
// with items below the page, and destroying the envelope frees that whole tree.
class RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
class RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
class RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
// The PaginacaoOf… classes are the pages inside those envelopes: an Itens array plus
// NumeroTotalDeRegistro, which counts as written once its setter runs, even with zero.
class PaginacaoOfNotaFiscal6G1AQy_Sx2;
class PaginacaoOfCanhoto6G1AQy_Sx2;
class PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
class PaginacaoOfDadosNotaFiscalgj5B5PAD2;

// StatusNfe of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class StatusNfe : std::uint8_t { Autorizado, Cancelado };
// TipoNotaFiscalIntegrada of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoNotaFiscalIntegrada : std::uint8_t { Faturamento, RemessaPallet };
// TipoCompraValePedagio of Dominio.Enumeradores.
enum class TipoCompraValePedagio : std::uint8_t { Nenhum, Cartao, Tag, Cupom };

using StreamBody = std::vector<std::uint8_t>;  // of the message namespace
using ArrayOfCanhoto = std::vector<::keldo::WSCargas::Canhoto2*>;  // of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfCanhotoAvulso = std::vector<::keldo::WSNFe::CanhotoAvulso2*>;  // of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfNotaFiscalChave = std::vector<::keldo::WSNFe::NotaFiscalChave2*>;  // of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfTokenNF = std::vector<::keldo::WSNFe::TokenNF2*>;  // of Dominio.ObjetosDeValor.Embarcador.NFe
using ArrayOfDadosNotaFiscal = std::vector<::keldo::WSNFe::DadosNotaFiscal2*>;  // of Dominio.ObjetosDeValor.WebService.NFe

// Frees a contract that another contract owns (see FreeOwned).
void FreeObject(DadosNotaFiscal2* object);
// There is one overload per class declared above, so the static type of the pointer picks the
// matching destructor at compile time.
void FreeObject(CanhotoNotaFiscal2* object);
void FreeObject(CanhotoAvulso2* object);
void FreeObject(TokenNF2* object);
void FreeObject(NotaFiscalChave2* object);
void FreeObject(ValePedagio2* object);
void FreeObject(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2* object);
void FreeObject(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2* object);
void FreeObject(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2* object);
void FreeObject(PaginacaoOfNotaFiscal6G1AQy_Sx2* object);
void FreeObject(PaginacaoOfCanhoto6G1AQy_Sx2* object);
void FreeObject(PaginacaoOfCanhotoAvulso6G1AQy_Sx2* object);
void FreeObject(PaginacaoOfDadosNotaFiscalgj5B5PAD2* object);

namespace info {
// The info objects come in pairs. The name ending in 2 describes the type class and the plain name
// its alias. The tests show TokenNF deriving from TokenNF2 with no properties of its own, and the
// registry resolves an alias's names to its class.
extern const ::keldo::TypeInfo DadosNotaFiscal2;
extern const ::keldo::TypeInfo DadosNotaFiscal;
extern const ::keldo::TypeInfo CanhotoNotaFiscal2;
extern const ::keldo::TypeInfo CanhotoNotaFiscal;
extern const ::keldo::TypeInfo CanhotoAvulso2;
extern const ::keldo::TypeInfo CanhotoAvulso;
extern const ::keldo::TypeInfo TokenNF2;
extern const ::keldo::TypeInfo TokenNF;
extern const ::keldo::TypeInfo NotaFiscalChave2;
extern const ::keldo::TypeInfo NotaFiscalChave;
extern const ::keldo::TypeInfo ValePedagio2;
extern const ::keldo::TypeInfo ValePedagio;
// Envelope pairs follow the same class-then-alias pattern. An operation's reply is registered by
// its class, so looking up the reply's XML name yields the object ending in 2.
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfCanhotoNotaFiscal6G1AQy_Sx2;
extern const ::keldo::TypeInfo RetornoOfCanhotoNotaFiscal6G1AQy_Sx;
extern const ::keldo::TypeInfo PaginacaoOfNotaFiscal6G1AQy_Sx2;
extern const ::keldo::TypeInfo PaginacaoOfNotaFiscal6G1AQy_Sx;
extern const ::keldo::TypeInfo PaginacaoOfCanhoto6G1AQy_Sx2;
extern const ::keldo::TypeInfo PaginacaoOfCanhoto6G1AQy_Sx;
extern const ::keldo::TypeInfo PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
extern const ::keldo::TypeInfo PaginacaoOfCanhotoAvulso6G1AQy_Sx;
extern const ::keldo::TypeInfo PaginacaoOfDadosNotaFiscalgj5B5PAD2;
extern const ::keldo::TypeInfo PaginacaoOfDadosNotaFiscalgj5B5PAD;
// Describes the byte stream that carries uploaded files. Its item type is the builtin byte, and it
// is registered under the message namespace rather than a data contract namespace.
extern const ::keldo::TypeInfo StreamBody;
// ArrayOfCanhoto's items are the freight-load client's Canhoto2, so the tests register that client
// before this one.
extern const ::keldo::TypeInfo ArrayOfCanhoto;
extern const ::keldo::TypeInfo ArrayOfCanhotoAvulso;
extern const ::keldo::TypeInfo ArrayOfNotaFiscalChave;
extern const ::keldo::TypeInfo ArrayOfTokenNF;
extern const ::keldo::TypeInfo ArrayOfDadosNotaFiscal;
// An enumeration info maps a value's ordinal, which is its position in the enum above, to its name
// on the wire and back. For example, TipoCompraValePedagio::Cupom is ordinal 3 and travels as
// "Cupom".
extern const ::keldo::TypeInfo StatusNfe;
extern const ::keldo::TypeInfo TipoNotaFiscalIntegrada;
extern const ::keldo::TypeInfo TipoCompraValePedagio;
}  // namespace info

}  // namespace keldo::WSNFe
