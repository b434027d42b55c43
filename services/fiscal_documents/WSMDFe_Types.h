// The cargo-manifest client's own types as its headers refer to them: forward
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
#include "services/fiscal_documents/WSCTe_Types.h"

namespace keldo::WSMDFe {

class CIOT2;
class MDFe2;
class MDFeManual2;
class ProtocoloMDFeManual2;
class MDFeAquaviario2;
class PaginacaoOfMDFeUBGeyIFJ2;
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
class RetornoOfMDFeUBGeyIFJ2;
class RetornoOfProtocoloMDFeManualUBGeyIFJ2;
class RetornoOfStatusMDFeCgwIm_SdB2;

// TipoModalMDFe of Dominio.ObjetosDeValor.Embarcador.Enumeradores.
enum class TipoModalMDFe : std::uint8_t { Todos, Rodoviario, Aquaviario };

using ArrayOfCIOT = std::vector<::keldo::WSMDFe::CIOT2*>;  // of Dominio.ObjetosDeValor.MDFe
using ArrayOfValePedagio = std::vector<::keldo::WSNFe::ValePedagio2*>;  // of Dominio.ObjetosDeValor.MDFe
using ArrayOfMDFe = std::vector<::keldo::WSMDFe::MDFe2*>;  // of Dominio.ObjetosDeValor.WebService.MDFe
using ArrayOfTerminalPorto = std::vector<::keldo::WSCargas::TerminalPorto2*>;  // of Dominio.ObjetosDeValor.Embarcador.Carga

// Frees a contract that another contract owns (see FreeOwned).
void FreeObject(CIOT2* object);
void FreeObject(MDFe2* object);
void FreeObject(MDFeManual2* object);
void FreeObject(ProtocoloMDFeManual2* object);
void FreeObject(MDFeAquaviario2* object);
void FreeObject(PaginacaoOfMDFeUBGeyIFJ2* object);
void FreeObject(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* object);
void FreeObject(RetornoOfMDFeUBGeyIFJ2* object);
void FreeObject(RetornoOfProtocoloMDFeManualUBGeyIFJ2* object);
void FreeObject(RetornoOfStatusMDFeCgwIm_SdB2* object);

namespace info {
extern const ::keldo::TypeInfo CIOT2;
extern const ::keldo::TypeInfo CIOT;
extern const ::keldo::TypeInfo MDFe2;
extern const ::keldo::TypeInfo MDFe;
extern const ::keldo::TypeInfo MDFeManual2;
extern const ::keldo::TypeInfo MDFeManual;
extern const ::keldo::TypeInfo ProtocoloMDFeManual2;
extern const ::keldo::TypeInfo ProtocoloMDFeManual;
extern const ::keldo::TypeInfo MDFeAquaviario2;
extern const ::keldo::TypeInfo MDFeAquaviario;
extern const ::keldo::TypeInfo PaginacaoOfMDFeUBGeyIFJ2;
extern const ::keldo::TypeInfo PaginacaoOfMDFeUBGeyIFJ;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2;
extern const ::keldo::TypeInfo RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU;
extern const ::keldo::TypeInfo RetornoOfMDFeUBGeyIFJ2;
extern const ::keldo::TypeInfo RetornoOfMDFeUBGeyIFJ;
extern const ::keldo::TypeInfo RetornoOfProtocoloMDFeManualUBGeyIFJ2;
extern const ::keldo::TypeInfo RetornoOfProtocoloMDFeManualUBGeyIFJ;
extern const ::keldo::TypeInfo RetornoOfStatusMDFeCgwIm_SdB2;
extern const ::keldo::TypeInfo RetornoOfStatusMDFeCgwIm_SdB;
extern const ::keldo::TypeInfo ArrayOfCIOT;
extern const ::keldo::TypeInfo ArrayOfValePedagio;
extern const ::keldo::TypeInfo ArrayOfMDFe;
extern const ::keldo::TypeInfo ArrayOfTerminalPorto;
extern const ::keldo::TypeInfo TipoModalMDFe;
}  // namespace info

}  // namespace keldo::WSMDFe
