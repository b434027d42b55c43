// Type information, stored tests and destructors of the contracts of
// ZOV.WebService: reply envelopes and pages. Generated from the contract tables, now maintained here.
#include "services/freight_loads/WSCargas_Retorno.h"

namespace keldo::WSCargas {

namespace {
::keldo::TRemotable* NewPaginacaoOfCarregamentoYCIsJlsP2() { return new PaginacaoOfCarregamentoYCIsJlsP2; }
::keldo::TRemotable* NewPaginacaoOfCarregamentoYCIsJlsP() { return new PaginacaoOfCarregamentoYCIsJlsP; }
// Rows of the Carregamento page, in the order IsStored numbers them: index 0 is Itens, an array of
// Carregamento entries, and index 1 is NumeroTotalDeRegistro, a builtin int. In these tables the
// third field is 5 on string and array rows and on most class rows, and 1 on int and boolean rows.
// The TypeInfo for this page passes 2 as the row count. Adding or removing a row therefore means
// changing that count and the IsStored switch in the same edit.
const ::keldo::PropertyInfo kPaginacaoOfCarregamentoYCIsJlsP2Properties[] = {
    {"Itens", &info::ArrayOfCarregamento, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfModeloVeicularYCIsJlsP2() { return new PaginacaoOfModeloVeicularYCIsJlsP2; }
::keldo::TRemotable* NewPaginacaoOfModeloVeicularYCIsJlsP() { return new PaginacaoOfModeloVeicularYCIsJlsP; }
// The ModeloVeicular page keeps the same two rows in the same order as the Carregamento page. Only
// the array type behind Itens changes. Its IsStored and destructor follow the same pattern, with
// Itens at index 0 and the total at index 1.
const ::keldo::PropertyInfo kPaginacaoOfModeloVeicularYCIsJlsP2Properties[] = {
    {"Itens", &info::ArrayOfModeloVeicular, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfProtocolosVQbIXuKl2() { return new PaginacaoOfProtocolosVQbIXuKl2; }
::keldo::TRemotable* NewPaginacaoOfProtocolosVQbIXuKl() { return new PaginacaoOfProtocolosVQbIXuKl; }
// Itens here refers to ArrayOfProtocolos2, while the oGuvdyq5 page just below refers to
// ArrayOfProtocolos. The two Protocolos pages differ only in that array, and only the suffix of
// each type name tells them apart. An edit to one page must not be copied blindly to the other.
const ::keldo::PropertyInfo kPaginacaoOfProtocolosVQbIXuKl2Properties[] = {
    {"Itens", &info::ArrayOfProtocolos2, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfProtocolosoGuvdyq52() { return new PaginacaoOfProtocolosoGuvdyq52; }
::keldo::TRemotable* NewPaginacaoOfProtocolosoGuvdyq5() { return new PaginacaoOfProtocolosoGuvdyq5; }
// The second Protocolos page, bound to ArrayOfProtocolos. Its envelope is
// RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, whose Objeto row points at this page's
// TypeInfo. The VQbIXuKl page is wrapped by a separate envelope. The pairing of page and envelope
// therefore rests on these addresses, not on the shared Protocolos part of the names.
const ::keldo::PropertyInfo kPaginacaoOfProtocolosoGuvdyq52Properties[] = {
    {"Itens", &info::ArrayOfProtocolos, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2() { return new PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2; }
::keldo::TRemotable* NewPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H() { return new PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H; }
// Page of RetornoAlteracaoPedido entries. The class destructor passes Itens to FreeOwnedItems, so
// entries placed in a page are handed over to that call when the page is destroyed.
const ::keldo::PropertyInfo kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2Properties[] = {
    {"Itens", &info::ArrayOfRetornoAlteracaoPedido, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2() { return new PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2; }
::keldo::TRemotable* NewPaginacaoOfTipoCargaEmbarcadorYCIsJlsP() { return new PaginacaoOfTipoCargaEmbarcadorYCIsJlsP; }
// Page of TipoCargaEmbarcador entries. The row names are the only text in a table that identifies
// a property. Every page table here uses exactly Itens and NumeroTotalDeRegistro, so renaming a
// row in one page would make it the only page that differs.
const ::keldo::PropertyInfo kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2Properties[] = {
    {"Itens", &info::ArrayOfTipoCargaEmbarcador, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfTipoOperacaoYCIsJlsP2() { return new PaginacaoOfTipoOperacaoYCIsJlsP2; }
::keldo::TRemotable* NewPaginacaoOfTipoOperacaoYCIsJlsP() { return new PaginacaoOfTipoOperacaoYCIsJlsP; }
// TipoOperacao page. NumeroTotalDeRegistro is a separate int row with its own Specified flag, and
// nothing here ties its value to the number of entries in Itens. For example, a page holding 10
// entries can carry a total of 250.
const ::keldo::PropertyInfo kPaginacaoOfTipoOperacaoYCIsJlsP2Properties[] = {
    {"Itens", &info::ArrayOfTipoOperacao, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfValePedagioVQbIXuKl2() { return new PaginacaoOfValePedagioVQbIXuKl2; }
::keldo::TRemotable* NewPaginacaoOfValePedagioVQbIXuKl() { return new PaginacaoOfValePedagioVQbIXuKl; }
// ValePedagio page, shaped like the other pages. Its envelope,
// RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, refers to this page's TypeInfo by address.
const ::keldo::PropertyInfo kPaginacaoOfValePedagioVQbIXuKl2Properties[] = {
    {"Itens", &info::ArrayOfValePedagio, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfint2() { return new PaginacaoOfint2; }
::keldo::TRemotable* NewPaginacaoOfint() { return new PaginacaoOfint; }
// Page of ints: Itens refers to ArrayOfint, an array of scalars. Unlike the pages of class
// entries, PaginacaoOfint2 gets no destructor here, so no code here passes its Itens to
// FreeOwnedItems.
const ::keldo::PropertyInfo kPaginacaoOfint2Properties[] = {
    {"Itens", &info::ArrayOfint, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfAgrupamentoCargaYCIsJlsP2() { return new RetornoOfAgrupamentoCargaYCIsJlsP2; }
::keldo::TRemotable* NewRetornoOfAgrupamentoCargaYCIsJlsP() { return new RetornoOfAgrupamentoCargaYCIsJlsP; }
// Envelope rows, in alphabetical order, which is also the order IsStored numbers them: 0
// CodigoMensagem, 1 DataRetorno, 2 Mensagem, 3 Objeto, 4 Status. DataRetorno is a builtin string,
// not a date type, and nothing here converts it. Objeto here is one AgrupamentoCarga2 object,
// which the destructor passes to FreeOwned. The TypeInfo gives 5 as the row count.
const ::keldo::PropertyInfo kRetornoOfAgrupamentoCargaYCIsJlsP2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::AgrupamentoCarga2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2() { return new RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl() { return new RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl; }
// Objeto is an array of CargaAgrupadaAguardandoIntegracao entries. Because it holds a list of
// class entries rather than one object, the destructor for this envelope calls FreeOwnedItems,
// where the single-object envelopes call FreeOwned.
const ::keldo::PropertyInfo kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfCargaAgrupadaAguardandoIntegracao, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2() { return new RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2; }
::keldo::TRemotable* NewRetornoOfArrayOfCargaCancelamentog6I2ue_Sm() { return new RetornoOfArrayOfCargaCancelamentog6I2ue_Sm; }
// Apart from Objeto, which here is an array of CargaCancelamento, this table matches every other
// envelope table row for row. A new envelope type follows the same five rows, the count 5, a
// five-case IsStored, and a destructor chosen by what kind of value Objeto holds.
const ::keldo::PropertyInfo kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfCargaCancelamento, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfCargaIntegracaoVQbIXuKl2() { return new RetornoOfArrayOfCargaIntegracaoVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfArrayOfCargaIntegracaoVQbIXuKl() { return new RetornoOfArrayOfCargaIntegracaoVQbIXuKl; }
// Array of CargaIntegracao entries. The destructor releases them through FreeOwnedItems, like the
// other envelopes whose Objeto is an array of classes.
const ::keldo::PropertyInfo kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfCargaIntegracao, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfCargaSituacaoVQbIXuKl2() { return new RetornoOfArrayOfCargaSituacaoVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfArrayOfCargaSituacaoVQbIXuKl() { return new RetornoOfArrayOfCargaSituacaoVQbIXuKl; }
// Array of CargaSituacao entries, owned the same way as in the CargaIntegracao envelope: the
// destructor hands the whole array to FreeOwnedItems.
const ::keldo::PropertyInfo kRetornoOfArrayOfCargaSituacaoVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfCargaSituacao, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfCargaVQbIXuKl2() { return new RetornoOfArrayOfCargaVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfArrayOfCargaVQbIXuKl() { return new RetornoOfArrayOfCargaVQbIXuKl; }
// Objeto is ArrayOfCarga, a list of Carga entries. RetornoOfCargaVQbIXuKl2 instead carries a
// single Carga4, and RetornoOfCargapqvO6z3K2 a single Carga3. The three envelopes share the Carga
// part of their names but not their Objeto types.
const ::keldo::PropertyInfo kRetornoOfArrayOfCargaVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfCarga, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfDocumentacaooGuvdyq52() { return new RetornoOfArrayOfDocumentacaooGuvdyq52; }
::keldo::TRemotable* NewRetornoOfArrayOfDocumentacaooGuvdyq5() { return new RetornoOfArrayOfDocumentacaooGuvdyq5; }
// Array of Documentacao entries. The envelope's destructor passes them to FreeOwnedItems.
const ::keldo::PropertyInfo kRetornoOfArrayOfDocumentacaooGuvdyq52Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfDocumentacao, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfEDINotfisYCIsJlsP2() { return new RetornoOfArrayOfEDINotfisYCIsJlsP2; }
::keldo::TRemotable* NewRetornoOfArrayOfEDINotfisYCIsJlsP() { return new RetornoOfArrayOfEDINotfisYCIsJlsP; }
// Array of EDINotfis entries, with the same layout and the same release path as the other array
// envelopes.
const ::keldo::PropertyInfo kRetornoOfArrayOfEDINotfisYCIsJlsP2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfEDINotfis, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfProtocolosVQbIXuKl2() { return new RetornoOfArrayOfProtocolosVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfArrayOfProtocolosVQbIXuKl() { return new RetornoOfArrayOfProtocolosVQbIXuKl; }
// Objeto is ArrayOfProtocolos2, the same array type as Itens in PaginacaoOfProtocolosVQbIXuKl2;
// both type names carry the VQbIXuKl suffix. RetornoOfProtocolosVQbIXuKl2 instead carries a single
// Protocolos4.
const ::keldo::PropertyInfo kRetornoOfArrayOfProtocolosVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfProtocolos2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfRateioFreteProdutoknUzgH842() { return new RetornoOfArrayOfRateioFreteProdutoknUzgH842; }
::keldo::TRemotable* NewRetornoOfArrayOfRateioFreteProdutoknUzgH84() { return new RetornoOfArrayOfRateioFreteProdutoknUzgH84; }
// Array of RateioFreteProduto entries, released through FreeOwnedItems when the envelope is
// destroyed.
const ::keldo::PropertyInfo kRetornoOfArrayOfRateioFreteProdutoknUzgH842Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfRateioFreteProduto, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfArrayOfstringuHEDJ7Dj2() { return new RetornoOfArrayOfstringuHEDJ7Dj2; }
::keldo::TRemotable* NewRetornoOfArrayOfstringuHEDJ7Dj() { return new RetornoOfArrayOfstringuHEDJ7Dj; }
// Objeto is ArrayOfstring, an array of scalars. RetornoOfArrayOfstringuHEDJ7Dj2 gets no destructor
// here, unlike the envelopes whose arrays hold class entries.
const ::keldo::PropertyInfo kRetornoOfArrayOfstringuHEDJ7Dj2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::ArrayOfstring, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCargaCancelamentoVQbIXuKl2() { return new RetornoOfCargaCancelamentoVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfCargaCancelamentoVQbIXuKl() { return new RetornoOfCargaCancelamentoVQbIXuKl; }
// A single CargaCancelamento4 object, where the g6I2ue_Sm envelope carries an array of
// CargaCancelamento. The destructor for this one uses FreeOwned, not FreeOwnedItems.
const ::keldo::PropertyInfo kRetornoOfCargaCancelamentoVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::CargaCancelamento4, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCargaVQbIXuKl2() { return new RetornoOfCargaVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfCargaVQbIXuKl() { return new RetornoOfCargaVQbIXuKl; }
// A single Carga4 object. Its sibling RetornoOfCargapqvO6z3K2 refers to Carga3 instead, so the two
// envelopes point at different Carga types even though all their row names agree.
const ::keldo::PropertyInfo kRetornoOfCargaVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::Carga4, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCargapqvO6z3K2() { return new RetornoOfCargapqvO6z3K2; }
::keldo::TRemotable* NewRetornoOfCargapqvO6z3K() { return new RetornoOfCargapqvO6z3K; }
// A single Carga3 object, passed to FreeOwned by this envelope's destructor.
const ::keldo::PropertyInfo kRetornoOfCargapqvO6z3K2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::Carga3, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCarregamentoPreCargaYCIsJlsP2() { return new RetornoOfCarregamentoPreCargaYCIsJlsP2; }
::keldo::TRemotable* NewRetornoOfCarregamentoPreCargaYCIsJlsP() { return new RetornoOfCarregamentoPreCargaYCIsJlsP; }
// A single CarregamentoPreCarga2 object, passed to FreeOwned by this envelope's destructor.
const ::keldo::PropertyInfo kRetornoOfCarregamentoPreCargaYCIsJlsP2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::CarregamentoPreCarga2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2() { return new RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU() { return new RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU; }
// Objeto is the page type info::PaginacaoOfCarregamentoYCIsJlsP2 defined here, so the reply nests
// three levels: envelope, then page, then the Itens array. For example, a reply with 3 loads out
// of 40 has Objeto set to a page whose Itens holds 3 entries and whose NumeroTotalDeRegistro is
// 40. The envelope's destructor passes the page to FreeOwned, and the page's own destructor passes
// Itens to FreeOwnedItems.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfCarregamentoYCIsJlsP2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2() { return new RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU() { return new RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU; }
// Envelope of the ModeloVeicular page. The envelope's destructor touches only FObjeto; the entries
// are left to the page class's own destructor.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfModeloVeicularYCIsJlsP2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2() { return new RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU() { return new RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU; }
// Envelope of PaginacaoOfProtocolosVQbIXuKl2, the page over ArrayOfProtocolos2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfProtocolosVQbIXuKl2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2() { return new RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU() { return new RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU; }
// Envelope of PaginacaoOfProtocolosoGuvdyq52, the page over ArrayOfProtocolos. Keep it apart from
// the VQbIXuKl envelope just above, whose page holds ArrayOfProtocolos2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfProtocolosoGuvdyq52, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2() { return new RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU() { return new RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU; }
// Envelope of the RetornoAlteracaoPedido page. Its Objeto row takes the address of
// info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2() { return new RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU() { return new RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU; }
// Envelope of the TipoCargaEmbarcador page, with the same rows, count and release path as the
// other page envelopes.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2() { return new RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU() { return new RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU; }
// Envelope of the TipoOperacao page. Only the Objeto row's target differs from its neighbours.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfTipoOperacaoYCIsJlsP2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2() { return new RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU() { return new RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU; }
// Envelope of the ValePedagio page, pointing at info::PaginacaoOfValePedagioVQbIXuKl2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfValePedagioVQbIXuKl2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfint51p1vPsU2() { return new RetornoOfPaginacaoOfint51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfint51p1vPsU() { return new RetornoOfPaginacaoOfint51p1vPsU; }
// Envelope of the int page. Its destructor passes the page to FreeOwned, while the page itself,
// PaginacaoOfint2, has no destructor here for its scalar Itens array.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfint51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::PaginacaoOfint2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfProtocolosVQbIXuKl2() { return new RetornoOfProtocolosVQbIXuKl2; }
::keldo::TRemotable* NewRetornoOfProtocolosVQbIXuKl() { return new RetornoOfProtocolosVQbIXuKl; }
// A single Protocolos4 object. This is a different Protocolos type from both arrays used by the
// pages and by the array envelope.
const ::keldo::PropertyInfo kRetornoOfProtocolosVQbIXuKl2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::Protocolos4, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2() { return new RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2; }
::keldo::TRemotable* NewRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX() { return new RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX; }
// Objeto refers to info::RetornoSolicitacaoCancelamento with 1 in the third field, the value the
// int and boolean rows use. The class for this envelope gets no destructor here.
const ::keldo::PropertyInfo kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &info::RetornoSolicitacaoCancelamento, 1},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfboolean2() { return new RetornoOfboolean2; }
::keldo::TRemotable* NewRetornoOfboolean() { return new RetornoOfboolean; }
// Objeto is a builtin boolean, so the envelope carries two booleans, Objeto at index 3 and Status
// at index 4, each with its own Specified flag. Swapping their rows would swap which flag IsStored
// reports for each index.
const ::keldo::PropertyInfo kRetornoOfboolean2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::builtin::kBoolean, 1},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfint2() { return new RetornoOfint2; }
::keldo::TRemotable* NewRetornoOfint() { return new RetornoOfint; }
// Objeto is a builtin int, sitting beside the int CodigoMensagem. A scalar Objeto leaves nothing
// to release, and no destructor is defined for this class here.
const ::keldo::PropertyInfo kRetornoOfint2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::builtin::kInt, 1},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfstring2() { return new RetornoOfstring2; }
::keldo::TRemotable* NewRetornoOfstring() { return new RetornoOfstring; }
// Objeto is a builtin string and carries 5, like DataRetorno and Mensagem. RetornoOfboolean2,
// RetornoOfint2 and RetornoOfstring2 are the only envelopes whose Objeto is a builtin type.
const ::keldo::PropertyInfo kRetornoOfstring2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
}  // namespace

namespace info {
// Each 2-suffixed TypeInfo takes, in order: its name string, TypeKind::Class, kRemotableTypeInfo
// as its base, the factory from the anonymous namespace, its property table, and that table's row
// count. Here the 2 must equal the two rows of kPaginacaoOfCarregamentoYCIsJlsP2Properties. Other
// tables refer to this object by address, such as the Objeto row of the Carregamento page
// envelope.
const ::keldo::TypeInfo PaginacaoOfCarregamentoYCIsJlsP2{"PaginacaoOfCarregamentoYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCarregamentoYCIsJlsP2, kPaginacaoOfCarregamentoYCIsJlsP2Properties, 2};
// The unsuffixed type names the 2-suffixed TypeInfo as its base and gives only a name and a
// factory, with no property table or count. Its rows are reachable only through that base pointer,
// so changing the page's fields means editing the 2-suffixed table alone.
const ::keldo::TypeInfo PaginacaoOfCarregamentoYCIsJlsP{"PaginacaoOfCarregamentoYCIsJlsP", ::keldo::TypeKind::Class, &PaginacaoOfCarregamentoYCIsJlsP2, &NewPaginacaoOfCarregamentoYCIsJlsP};
// The ModeloVeicular page's TypeInfo. Like every page TypeInfo here, it passes the count 2 for its
// two rows.
const ::keldo::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP2{"PaginacaoOfModeloVeicularYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfModeloVeicularYCIsJlsP2, kPaginacaoOfModeloVeicularYCIsJlsP2Properties, 2};
// NewPaginacaoOfModeloVeicularYCIsJlsP builds the unsuffixed class, not the 2-suffixed one. Each
// member of the pair therefore creates its own C++ type through its own factory.
const ::keldo::TypeInfo PaginacaoOfModeloVeicularYCIsJlsP{"PaginacaoOfModeloVeicularYCIsJlsP", ::keldo::TypeKind::Class, &PaginacaoOfModeloVeicularYCIsJlsP2, &NewPaginacaoOfModeloVeicularYCIsJlsP};
// TypeInfo for the Protocolos page over ArrayOfProtocolos2.
// RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 takes this object's address in its Objeto row.
const ::keldo::TypeInfo PaginacaoOfProtocolosVQbIXuKl2{"PaginacaoOfProtocolosVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfProtocolosVQbIXuKl2, kPaginacaoOfProtocolosVQbIXuKl2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfProtocolosVQbIXuKl{"PaginacaoOfProtocolosVQbIXuKl", ::keldo::TypeKind::Class, &PaginacaoOfProtocolosVQbIXuKl2, &NewPaginacaoOfProtocolosVQbIXuKl};
// TypeInfo for the Protocolos page over ArrayOfProtocolos.
// RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 takes this object's address in its Objeto row.
const ::keldo::TypeInfo PaginacaoOfProtocolosoGuvdyq52{"PaginacaoOfProtocolosoGuvdyq52", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfProtocolosoGuvdyq52, kPaginacaoOfProtocolosoGuvdyq52Properties, 2};
const ::keldo::TypeInfo PaginacaoOfProtocolosoGuvdyq5{"PaginacaoOfProtocolosoGuvdyq5", ::keldo::TypeKind::Class, &PaginacaoOfProtocolosoGuvdyq52, &NewPaginacaoOfProtocolosoGuvdyq5};
// TypeInfo for the RetornoAlteracaoPedido page. Its factory and table are the ones defined with
// the same name in the anonymous namespace.
const ::keldo::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2{"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H{"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", ::keldo::TypeKind::Class, &PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2, &NewPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H};
// TypeInfo for the TipoCargaEmbarcador page, the target of the Objeto row in its page envelope.
const ::keldo::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2{"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, kPaginacaoOfTipoCargaEmbarcadorYCIsJlsP2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfTipoCargaEmbarcadorYCIsJlsP{"PaginacaoOfTipoCargaEmbarcadorYCIsJlsP", ::keldo::TypeKind::Class, &PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2, &NewPaginacaoOfTipoCargaEmbarcadorYCIsJlsP};
// TypeInfo for the TipoOperacao page; the pattern is the same as the other pages, with count 2.
const ::keldo::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP2{"PaginacaoOfTipoOperacaoYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfTipoOperacaoYCIsJlsP2, kPaginacaoOfTipoOperacaoYCIsJlsP2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfTipoOperacaoYCIsJlsP{"PaginacaoOfTipoOperacaoYCIsJlsP", ::keldo::TypeKind::Class, &PaginacaoOfTipoOperacaoYCIsJlsP2, &NewPaginacaoOfTipoOperacaoYCIsJlsP};
// TypeInfo for the ValePedagio page, with base kRemotableTypeInfo and count 2.
const ::keldo::TypeInfo PaginacaoOfValePedagioVQbIXuKl2{"PaginacaoOfValePedagioVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfValePedagioVQbIXuKl2, kPaginacaoOfValePedagioVQbIXuKl2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfValePedagioVQbIXuKl{"PaginacaoOfValePedagioVQbIXuKl", ::keldo::TypeKind::Class, &PaginacaoOfValePedagioVQbIXuKl2, &NewPaginacaoOfValePedagioVQbIXuKl};
// PaginacaoOfint2's table refers to ArrayOfint. The envelope RetornoOfPaginacaoOfint51p1vPsU2
// points at this object.
const ::keldo::TypeInfo PaginacaoOfint2{"PaginacaoOfint2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfint2, kPaginacaoOfint2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfint{"PaginacaoOfint", ::keldo::TypeKind::Class, &PaginacaoOfint2, &NewPaginacaoOfint};
// First envelope TypeInfo. Its count 5 must equal both the five rows of
// kRetornoOfAgrupamentoCargaYCIsJlsP2Properties and the five cases of its IsStored, so a sixth row
// means changing all three.
const ::keldo::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP2{"RetornoOfAgrupamentoCargaYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfAgrupamentoCargaYCIsJlsP2, kRetornoOfAgrupamentoCargaYCIsJlsP2Properties, 5};
// The unsuffixed AgrupamentoCarga envelope gives no table of its own; it sees the five envelope
// rows only through RetornoOfAgrupamentoCargaYCIsJlsP2 as its base.
const ::keldo::TypeInfo RetornoOfAgrupamentoCargaYCIsJlsP{"RetornoOfAgrupamentoCargaYCIsJlsP", ::keldo::TypeKind::Class, &RetornoOfAgrupamentoCargaYCIsJlsP2, &NewRetornoOfAgrupamentoCargaYCIsJlsP};
// Envelope over an array of CargaAgrupadaAguardandoIntegracao. Its table is listed in the
// anonymous namespace under the same name.
const ::keldo::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2{"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl{"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2, &NewRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl};
const ::keldo::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2{"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfCargaCancelamentog6I2ue_Sm{"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", ::keldo::TypeKind::Class, &RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2, &NewRetornoOfArrayOfCargaCancelamentog6I2ue_Sm};
// Envelope TypeInfo over ArrayOfCargaIntegracao, built the same way as the other array envelopes.
const ::keldo::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl2{"RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfCargaIntegracaoVQbIXuKl2, kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfCargaIntegracaoVQbIXuKl{"RetornoOfArrayOfCargaIntegracaoVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfArrayOfCargaIntegracaoVQbIXuKl2, &NewRetornoOfArrayOfCargaIntegracaoVQbIXuKl};
const ::keldo::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl2{"RetornoOfArrayOfCargaSituacaoVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfCargaSituacaoVQbIXuKl2, kRetornoOfArrayOfCargaSituacaoVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfCargaSituacaoVQbIXuKl{"RetornoOfArrayOfCargaSituacaoVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfArrayOfCargaSituacaoVQbIXuKl2, &NewRetornoOfArrayOfCargaSituacaoVQbIXuKl};
// Envelope over ArrayOfCarga. Not to be confused with RetornoOfCargaVQbIXuKl2, which shares the
// VQbIXuKl suffix but carries a single Carga4.
const ::keldo::TypeInfo RetornoOfArrayOfCargaVQbIXuKl2{"RetornoOfArrayOfCargaVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfCargaVQbIXuKl2, kRetornoOfArrayOfCargaVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfCargaVQbIXuKl{"RetornoOfArrayOfCargaVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfArrayOfCargaVQbIXuKl2, &NewRetornoOfArrayOfCargaVQbIXuKl};
const ::keldo::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq52{"RetornoOfArrayOfDocumentacaooGuvdyq52", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfDocumentacaooGuvdyq52, kRetornoOfArrayOfDocumentacaooGuvdyq52Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfDocumentacaooGuvdyq5{"RetornoOfArrayOfDocumentacaooGuvdyq5", ::keldo::TypeKind::Class, &RetornoOfArrayOfDocumentacaooGuvdyq52, &NewRetornoOfArrayOfDocumentacaooGuvdyq5};
const ::keldo::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP2{"RetornoOfArrayOfEDINotfisYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfEDINotfisYCIsJlsP2, kRetornoOfArrayOfEDINotfisYCIsJlsP2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfEDINotfisYCIsJlsP{"RetornoOfArrayOfEDINotfisYCIsJlsP", ::keldo::TypeKind::Class, &RetornoOfArrayOfEDINotfisYCIsJlsP2, &NewRetornoOfArrayOfEDINotfisYCIsJlsP};
// Envelope over ArrayOfProtocolos2, the same array type the VQbIXuKl page uses for Itens.
const ::keldo::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl2{"RetornoOfArrayOfProtocolosVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfProtocolosVQbIXuKl2, kRetornoOfArrayOfProtocolosVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfProtocolosVQbIXuKl{"RetornoOfArrayOfProtocolosVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfArrayOfProtocolosVQbIXuKl2, &NewRetornoOfArrayOfProtocolosVQbIXuKl};
const ::keldo::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH842{"RetornoOfArrayOfRateioFreteProdutoknUzgH842", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfRateioFreteProdutoknUzgH842, kRetornoOfArrayOfRateioFreteProdutoknUzgH842Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfRateioFreteProdutoknUzgH84{"RetornoOfArrayOfRateioFreteProdutoknUzgH84", ::keldo::TypeKind::Class, &RetornoOfArrayOfRateioFreteProdutoknUzgH842, &NewRetornoOfArrayOfRateioFreteProdutoknUzgH84};
// Envelope over ArrayOfstring. The class has no destructor here, so its TypeInfo is the only place
// it differs from a class-array envelope apart from the table.
const ::keldo::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj2{"RetornoOfArrayOfstringuHEDJ7Dj2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfArrayOfstringuHEDJ7Dj2, kRetornoOfArrayOfstringuHEDJ7Dj2Properties, 5};
const ::keldo::TypeInfo RetornoOfArrayOfstringuHEDJ7Dj{"RetornoOfArrayOfstringuHEDJ7Dj", ::keldo::TypeKind::Class, &RetornoOfArrayOfstringuHEDJ7Dj2, &NewRetornoOfArrayOfstringuHEDJ7Dj};
// Single-object envelope for CargaCancelamento4. The array form for CargaCancelamento is the
// g6I2ue_Sm envelope above.
const ::keldo::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl2{"RetornoOfCargaCancelamentoVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCargaCancelamentoVQbIXuKl2, kRetornoOfCargaCancelamentoVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfCargaCancelamentoVQbIXuKl{"RetornoOfCargaCancelamentoVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfCargaCancelamentoVQbIXuKl2, &NewRetornoOfCargaCancelamentoVQbIXuKl};
// The envelope whose Objeto row points at Carga4.
const ::keldo::TypeInfo RetornoOfCargaVQbIXuKl2{"RetornoOfCargaVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCargaVQbIXuKl2, kRetornoOfCargaVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfCargaVQbIXuKl{"RetornoOfCargaVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfCargaVQbIXuKl2, &NewRetornoOfCargaVQbIXuKl};
// The envelope whose Objeto row points at Carga3.
const ::keldo::TypeInfo RetornoOfCargapqvO6z3K2{"RetornoOfCargapqvO6z3K2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCargapqvO6z3K2, kRetornoOfCargapqvO6z3K2Properties, 5};
const ::keldo::TypeInfo RetornoOfCargapqvO6z3K{"RetornoOfCargapqvO6z3K", ::keldo::TypeKind::Class, &RetornoOfCargapqvO6z3K2, &NewRetornoOfCargapqvO6z3K};
const ::keldo::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP2{"RetornoOfCarregamentoPreCargaYCIsJlsP2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCarregamentoPreCargaYCIsJlsP2, kRetornoOfCarregamentoPreCargaYCIsJlsP2Properties, 5};
const ::keldo::TypeInfo RetornoOfCarregamentoPreCargaYCIsJlsP{"RetornoOfCarregamentoPreCargaYCIsJlsP", ::keldo::TypeKind::Class, &RetornoOfCarregamentoPreCargaYCIsJlsP2, &NewRetornoOfCarregamentoPreCargaYCIsJlsP};
// First of the page envelopes. Its table's Objeto row points at
// info::PaginacaoOfCarregamentoYCIsJlsP2 defined above, so the page TypeInfo must exist for the
// lifetime of this one.
const ::keldo::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2{"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU{"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2, &NewRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2{"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU{"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2, &NewRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2{"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU{"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2, &NewRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2{"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU{"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2, &NewRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2{"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU{"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2, &NewRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2{"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU{"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2, &NewRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2{"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU{"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2, &NewRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2{"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU{"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2, &NewRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU};
// The envelope of the int page, whose Objeto row refers to info::PaginacaoOfint2.
const ::keldo::TypeInfo RetornoOfPaginacaoOfint51p1vPsU2{"RetornoOfPaginacaoOfint51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfint51p1vPsU2, kRetornoOfPaginacaoOfint51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfint51p1vPsU{"RetornoOfPaginacaoOfint51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfint51p1vPsU2, &NewRetornoOfPaginacaoOfint51p1vPsU};
// Single-object envelope for Protocolos4.
const ::keldo::TypeInfo RetornoOfProtocolosVQbIXuKl2{"RetornoOfProtocolosVQbIXuKl2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfProtocolosVQbIXuKl2, kRetornoOfProtocolosVQbIXuKl2Properties, 5};
const ::keldo::TypeInfo RetornoOfProtocolosVQbIXuKl{"RetornoOfProtocolosVQbIXuKl", ::keldo::TypeKind::Class, &RetornoOfProtocolosVQbIXuKl2, &NewRetornoOfProtocolosVQbIXuKl};
// Envelope for RetornoSolicitacaoCancelamento, with count 5 like every envelope.
const ::keldo::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2{"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, kRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2Properties, 5};
const ::keldo::TypeInfo RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX{"RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX", ::keldo::TypeKind::Class, &RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2, &NewRetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX};
// Scalar envelope over a boolean Objeto; its factory builds RetornoOfboolean2.
const ::keldo::TypeInfo RetornoOfboolean2{"RetornoOfboolean2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfboolean2, kRetornoOfboolean2Properties, 5};
const ::keldo::TypeInfo RetornoOfboolean{"RetornoOfboolean", ::keldo::TypeKind::Class, &RetornoOfboolean2, &NewRetornoOfboolean};
// Scalar envelope over an int Objeto.
const ::keldo::TypeInfo RetornoOfint2{"RetornoOfint2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfint2, kRetornoOfint2Properties, 5};
const ::keldo::TypeInfo RetornoOfint{"RetornoOfint", ::keldo::TypeKind::Class, &RetornoOfint2, &NewRetornoOfint};
// Scalar envelope over a string Objeto. It is the last 2-suffixed TypeInfo, and its unsuffixed
// partner follows.
const ::keldo::TypeInfo RetornoOfstring2{"RetornoOfstring2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfstring2, kRetornoOfstring2Properties, 5};
const ::keldo::TypeInfo RetornoOfstring{"RetornoOfstring", ::keldo::TypeKind::Class, &RetornoOfstring2, &NewRetornoOfstring};
}  // namespace info

// Each FreeObject overload deletes through the exact 2-suffixed pointer type. That runs the
// class's destructor defined further down, which passes owned members to FreeOwned or
// FreeOwnedItems. A null pointer is accepted, since delete of null does nothing. Only 2-suffixed
// types get an overload here.
void FreeObject(PaginacaoOfCarregamentoYCIsJlsP2* object) { delete object; }
void FreeObject(PaginacaoOfModeloVeicularYCIsJlsP2* object) { delete object; }
void FreeObject(PaginacaoOfProtocolosVQbIXuKl2* object) { delete object; }
void FreeObject(PaginacaoOfProtocolosoGuvdyq52* object) { delete object; }
void FreeObject(PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2* object) { delete object; }
void FreeObject(PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2* object) { delete object; }
void FreeObject(PaginacaoOfTipoOperacaoYCIsJlsP2* object) { delete object; }
void FreeObject(PaginacaoOfValePedagioVQbIXuKl2* object) { delete object; }
// PaginacaoOfint2 has no destructor defined here, so this delete runs only what the class itself
// declares, and no FreeOwnedItems call is made for its ints.
void FreeObject(PaginacaoOfint2* object) { delete object; }
// For single-object envelopes, deleting runs the destructor that hands FObjeto to FreeOwned.
void FreeObject(RetornoOfAgrupamentoCargaYCIsJlsP2* object) { delete object; }
// For array envelopes like this one, deleting runs the destructor that hands FObjeto to
// FreeOwnedItems.
void FreeObject(RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2* object) { delete object; }
void FreeObject(RetornoOfArrayOfCargaIntegracaoVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfArrayOfCargaSituacaoVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfArrayOfCargaVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfArrayOfDocumentacaooGuvdyq52* object) { delete object; }
void FreeObject(RetornoOfArrayOfEDINotfisYCIsJlsP2* object) { delete object; }
void FreeObject(RetornoOfArrayOfProtocolosVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfArrayOfRateioFreteProdutoknUzgH842* object) { delete object; }
// RetornoOfArrayOfstringuHEDJ7Dj2 has no destructor defined here either, so its string array gets
// no FreeOwnedItems call from this delete.
void FreeObject(RetornoOfArrayOfstringuHEDJ7Dj2* object) { delete object; }
void FreeObject(RetornoOfCargaCancelamentoVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfCargaVQbIXuKl2* object) { delete object; }
void FreeObject(RetornoOfCargapqvO6z3K2* object) { delete object; }
void FreeObject(RetornoOfCarregamentoPreCargaYCIsJlsP2* object) { delete object; }
// For page envelopes, one FreeObject call starts a chain: the envelope's destructor passes the
// page to FreeOwned, and the page's destructor passes Itens to FreeOwnedItems.
void FreeObject(RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfint51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfProtocolosVQbIXuKl2* object) { delete object; }
// RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 has no destructor here, so this delete does not
// pass Objeto to FreeOwned.
void FreeObject(RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2* object) { delete object; }
// RetornoOfboolean2, RetornoOfint2 and RetornoOfstring2 hold only scalar fields, and none of them
// has a destructor here.
void FreeObject(RetornoOfboolean2* object) { delete object; }
void FreeObject(RetornoOfint2* object) { delete object; }
void FreeObject(RetornoOfstring2* object) { delete object; }

// IsStored maps a property index, the row's position in the class's table, to the matching
// Specified flag. Any index past the rows returns false. For this page, index 0 reads
// FItens_Specified, index 1 reads FNumeroTotalDeRegistro_Specified, and any index of 2 or more
// returns false.
bool PaginacaoOfCarregamentoYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// The page passes Itens to FreeOwnedItems on destruction whatever the state of FItens_Specified.
// The flag decides only what IsStored reports, not what is released.
PaginacaoOfCarregamentoYCIsJlsP2::~PaginacaoOfCarregamentoYCIsJlsP2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same two-case mapping for the ModeloVeicular page. Any reordering of its table rows has to be
// mirrored in this switch.
bool PaginacaoOfModeloVeicularYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the ModeloVeicular entries through FreeOwnedItems.
PaginacaoOfModeloVeicularYCIsJlsP2::~PaginacaoOfModeloVeicularYCIsJlsP2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the Protocolos page over ArrayOfProtocolos2.
bool PaginacaoOfProtocolosVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the ArrayOfProtocolos2 entries held in Itens.
PaginacaoOfProtocolosVQbIXuKl2::~PaginacaoOfProtocolosVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the Protocolos page over ArrayOfProtocolos. The index order matches its
// table exactly as for the VQbIXuKl page.
bool PaginacaoOfProtocolosoGuvdyq52::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the ArrayOfProtocolos entries held in Itens.
PaginacaoOfProtocolosoGuvdyq52::~PaginacaoOfProtocolosoGuvdyq52() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the RetornoAlteracaoPedido page.
bool PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the RetornoAlteracaoPedido entries through FreeOwnedItems.
PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2::~PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the TipoCargaEmbarcador page.
bool PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the TipoCargaEmbarcador entries.
PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2::~PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the TipoOperacao page.
bool PaginacaoOfTipoOperacaoYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the TipoOperacao entries.
PaginacaoOfTipoOperacaoYCIsJlsP2::~PaginacaoOfTipoOperacaoYCIsJlsP2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Two-case mapping for the ValePedagio page.
bool PaginacaoOfValePedagioVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Releases the ValePedagio entries. This is the last page destructor, since the int page that
// follows defines none.
PaginacaoOfValePedagioVQbIXuKl2::~PaginacaoOfValePedagioVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FItens);
}

// The int page's IsStored matches its two rows. The class has no destructor here, so the next
// definition is the first envelope's.
bool PaginacaoOfint2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Envelope IsStored: cases 0 to 4 follow the alphabetical rows of the table, and any index from 5
// up returns false. Reading index 3 reports FObjeto_Specified whether or not FObjeto itself holds
// an object.
bool RetornoOfAgrupamentoCargaYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// A single-object envelope passes FObjeto to FreeOwned. The array envelopes below use
// FreeOwnedItems instead, and the choice has to follow the type of the Objeto row.
RetornoOfAgrupamentoCargaYCIsJlsP2::~RetornoOfAgrupamentoCargaYCIsJlsP2() {
  ::keldo::FreeOwned(FObjeto);
}

// Five-case mapping, identical to every other envelope's. Only the class name changes from one
// envelope to the next.
bool RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// FObjeto is an array of class entries here, so it goes to FreeOwnedItems.
RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2::~RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Array envelope over CargaCancelamento entries, released through FreeOwnedItems.
RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2::~RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfCargaIntegracaoVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfArrayOfCargaIntegracaoVQbIXuKl2::~RetornoOfArrayOfCargaIntegracaoVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfCargaSituacaoVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfArrayOfCargaSituacaoVQbIXuKl2::~RetornoOfArrayOfCargaSituacaoVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfCargaVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Releases the ArrayOfCarga entries held in FObjeto.
RetornoOfArrayOfCargaVQbIXuKl2::~RetornoOfArrayOfCargaVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfDocumentacaooGuvdyq52::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfArrayOfDocumentacaooGuvdyq52::~RetornoOfArrayOfDocumentacaooGuvdyq52() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfEDINotfisYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfArrayOfEDINotfisYCIsJlsP2::~RetornoOfArrayOfEDINotfisYCIsJlsP2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfProtocolosVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Releases the ArrayOfProtocolos2 entries held in FObjeto.
RetornoOfArrayOfProtocolosVQbIXuKl2::~RetornoOfArrayOfProtocolosVQbIXuKl2() {
  ::keldo::FreeOwnedItems(FObjeto);
}

bool RetornoOfArrayOfRateioFreteProdutoknUzgH842::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfArrayOfRateioFreteProdutoknUzgH842::~RetornoOfArrayOfRateioFreteProdutoknUzgH842() {
  ::keldo::FreeOwnedItems(FObjeto);
}

// Five-case mapping for the string-array envelope. No destructor follows, because FObjeto holds
// strings rather than class entries.
bool RetornoOfArrayOfstringuHEDJ7Dj2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

bool RetornoOfCargaCancelamentoVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Single CargaCancelamento4 object, passed to FreeOwned.
RetornoOfCargaCancelamentoVQbIXuKl2::~RetornoOfCargaCancelamentoVQbIXuKl2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfCargaVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Single Carga4 object, passed to FreeOwned.
RetornoOfCargaVQbIXuKl2::~RetornoOfCargaVQbIXuKl2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfCargapqvO6z3K2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Single Carga3 object, passed to FreeOwned.
RetornoOfCargapqvO6z3K2::~RetornoOfCargapqvO6z3K2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfCarregamentoPreCargaYCIsJlsP2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfCarregamentoPreCargaYCIsJlsP2::~RetornoOfCarregamentoPreCargaYCIsJlsP2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// FObjeto is a page, so FreeOwned receives the page object. Its Itens are left to the page's own
// destructor rather than freed here.
RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2::~RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2::~RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2::~RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Passes the ArrayOfProtocolos page to FreeOwned.
RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2::~RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2::~RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2::~RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2::~RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2::~RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfPaginacaoOfint51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Passes the int page to FreeOwned. That page defines no destructor of its own here.
RetornoOfPaginacaoOfint51p1vPsU2::~RetornoOfPaginacaoOfint51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfProtocolosVQbIXuKl2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Single Protocolos4 object, passed to FreeOwned.
RetornoOfProtocolosVQbIXuKl2::~RetornoOfProtocolosVQbIXuKl2() {
  ::keldo::FreeOwned(FObjeto);
}

// Five-case mapping for the RetornoSolicitacaoCancelamento envelope. No destructor follows it.
bool RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Five-case mapping where index 3 and index 4 both report boolean fields, FObjeto_Specified and
// FStatus_Specified respectively.
bool RetornoOfboolean2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Five-case mapping for the int envelope. Index 0 and index 3 both name int rows.
bool RetornoOfint2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Last IsStored: the string envelope, whose Objeto at index 3 is a builtin string.
bool RetornoOfstring2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSCargas
