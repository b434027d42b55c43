// Type information, stored tests and destructors of the cargo-manifest client's
// own contracts, and the type information of its arrays and enumerations.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSMDFe_Contracts.h"

namespace keldo::WSMDFe {

namespace {
::keldo::TRemotable* NewCIOT2() { return new CIOT2; }
::keldo::TRemotable* NewCIOT() { return new CIOT; }
// Entries are listed in the order IsStored numbers them: entry 0 is answered by case 0 of
// CIOT2::IsStored and entry 1 by case 1. Moving, adding or removing an entry without changing the
// matching case makes a flag answer for the wrong property. The count 2 given with this table in
// info::CIOT2 must change along with it.
const ::keldo::PropertyInfo kCIOT2Properties[] = {
    {"CNPJCPFResponsavel", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewMDFe2() { return new MDFe2; }
::keldo::TRemotable* NewMDFe() { return new MDFe; }
// Sixteen entries, matching the count 16 in info::MDFe2 and cases 0 to 15 of MDFe2::IsStored;
// StatusMDFe, for example, sits at position 10 and is answered by case 10. The types come from
// builtin scalars, the XSD date-time entry, and WSCargas entries for the string and int arrays,
// the status enumeration and the issuing company.
const ::keldo::PropertyInfo kMDFe2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"ChavesDeCTe", &::keldo::WSCargas::info::ArrayOfstring, 5},
    {"DataAutorizacao", &::keldo::kXSDateTimeTypeInfo, 1},
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"PDF", &::keldo::builtin::kString, 5},
    {"Protocolo", &::keldo::builtin::kInt, 1},
    {"ProtocoloAutorizacao", &::keldo::builtin::kString, 5},
    {"ProtocolosDeCTe", &::keldo::WSCargas::info::ArrayOfint, 5},
    {"Serie", &::keldo::builtin::kInt, 1},
    {"StatusMDFe", &::keldo::WSCargas::info::StatusMDFe, 1},
    {"TransportadoraEmitente", &::keldo::WSCargas::info::Empresa3, 5},
    {"UFDestino", &::keldo::builtin::kString, 5},
    {"UFOrigem", &::keldo::builtin::kString, 5},
    {"XML", &::keldo::builtin::kString, 5},
    {"XMLAutorizacao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewMDFeManual2() { return new MDFeManual2; }
::keldo::TRemotable* NewMDFeManual() { return new MDFeManual; }
// ListaCIOT and ListaValePedagio use this client's own array entries, defined further down in
// info; Motoristas, ProtocolosDasCargas and Veiculo use WSCargas entries. Only the address of each
// type entry is stored, which is a constant, so it does not matter that the array entries appear
// later in this file.
const ::keldo::PropertyInfo kMDFeManual2Properties[] = {
    {"ListaCIOT", &::keldo::WSMDFe::info::ArrayOfCIOT, 5},
    {"ListaValePedagio", &::keldo::WSMDFe::info::ArrayOfValePedagio, 5},
    {"Motoristas", &::keldo::WSCargas::info::ArrayOfMotorista2, 5},
    {"ProtocolosDasCargas", &::keldo::WSCargas::info::ArrayOfint, 5},
    {"Veiculo", &::keldo::WSCargas::info::Veiculo4, 5},
};
::keldo::TRemotable* NewProtocoloMDFeManual2() { return new ProtocoloMDFeManual2; }
::keldo::TRemotable* NewProtocoloMDFeManual() { return new ProtocoloMDFeManual; }
// A single int property. Its name, protocoloMDFeManual, starts in lower case as it stands and
// pairs with the flag tested in case 0 of ProtocoloMDFeManual2::IsStored.
const ::keldo::PropertyInfo kProtocoloMDFeManual2Properties[] = {
    {"protocoloMDFeManual", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewMDFeAquaviario2() { return new MDFeAquaviario2; }
::keldo::TRemotable* NewMDFeAquaviario() { return new MDFeAquaviario; }
// Twelve entries for info::MDFeAquaviario2. Localidade2 serves both Origem and Destino, and Porto2
// serves both ports. MDFe nests the whole MDFe2 entry, so a value of this type carries a complete
// manifest inside it.
const ::keldo::PropertyInfo kMDFeAquaviario2Properties[] = {
    {"Destino", &::keldo::WSCargas::info::Localidade2, 5},
    {"MDFe", &::keldo::WSMDFe::info::MDFe2, 5},
    {"Origem", &::keldo::WSCargas::info::Localidade2, 5},
    {"PortoDesembarque", &::keldo::WSCargas::info::Porto2, 5},
    {"PortoEmbarque", &::keldo::WSCargas::info::Porto2, 5},
    {"TerminaisDestino", &::keldo::WSMDFe::info::ArrayOfTerminalPorto, 5},
    {"TerminaisOrigem", &::keldo::WSMDFe::info::ArrayOfTerminalPorto, 5},
    {"TipoModalMDFe", &::keldo::WSMDFe::info::TipoModalMDFe, 1},
    {"TransportadoraEmitente", &::keldo::WSCargas::info::Empresa4, 5},
    {"UsarDadosCTe", &::keldo::builtin::kBoolean, 1},
    {"UsarSeguroCTe", &::keldo::builtin::kBoolean, 1},
    {"Viagem", &::keldo::WSCargas::info::Viagem2, 5},
};
::keldo::TRemotable* NewPaginacaoOfMDFeUBGeyIFJ2() { return new PaginacaoOfMDFeUBGeyIFJ2; }
::keldo::TRemotable* NewPaginacaoOfMDFeUBGeyIFJ() { return new PaginacaoOfMDFeUBGeyIFJ; }
// Page shape: Itens holds MDFe2 elements through ArrayOfMDFe, and NumeroTotalDeRegistro is an int.
// Nothing in the shown code ties the total to the length of Itens.
const ::keldo::PropertyInfo kPaginacaoOfMDFeUBGeyIFJ2Properties[] = {
    {"Itens", &::keldo::WSMDFe::info::ArrayOfMDFe, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2() { return new RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU() { return new RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU; }
// The four RetornoOf tables share CodigoMensagem, DataRetorno, Mensagem and Status, and differ
// only in the type of Objeto at position 3. Here Objeto is a whole page of MDFe2 records.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSMDFe::info::PaginacaoOfMDFeUBGeyIFJ2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfMDFeUBGeyIFJ2() { return new RetornoOfMDFeUBGeyIFJ2; }
::keldo::TRemotable* NewRetornoOfMDFeUBGeyIFJ() { return new RetornoOfMDFeUBGeyIFJ; }
// Objeto here is a single MDFe2 through the MDFe2 entry, which its destructor below releases.
const ::keldo::PropertyInfo kRetornoOfMDFeUBGeyIFJ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSMDFe::info::MDFe2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfProtocoloMDFeManualUBGeyIFJ2() { return new RetornoOfProtocoloMDFeManualUBGeyIFJ2; }
::keldo::TRemotable* NewRetornoOfProtocoloMDFeManualUBGeyIFJ() { return new RetornoOfProtocoloMDFeManualUBGeyIFJ; }
// Objeto here is a ProtocoloMDFeManual2, whose one property is the manual-manifest protocol
// number.
const ::keldo::PropertyInfo kRetornoOfProtocoloMDFeManualUBGeyIFJ2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSMDFe::info::ProtocoloMDFeManual2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfStatusMDFeCgwIm_SdB2() { return new RetornoOfStatusMDFeCgwIm_SdB2; }
::keldo::TRemotable* NewRetornoOfStatusMDFeCgwIm_SdB() { return new RetornoOfStatusMDFeCgwIm_SdB; }
// Objeto here is the StatusMDFe enumeration from WSCargas, not a class. That is why this is the
// one return type among the four without a destructor.
const ::keldo::PropertyInfo kRetornoOfStatusMDFeCgwIm_SdB2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSCargas::info::StatusMDFe, 1},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
const char* const kTipoModalMDFeNames[] = {"Todos", "Rodoviario", "Aquaviario"};
}  // namespace

namespace info {
// Each class has two entries. The entry ending in 2 has the remotable base as parent and carries
// the factory, the property table and its length. The plain entry names the 2 entry as parent and
// gives only its own factory, which creates the plain class.
const ::keldo::TypeInfo CIOT2{"CIOT2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCIOT2, kCIOT2Properties, 2};
const ::keldo::TypeInfo CIOT{"CIOT", ::keldo::TypeKind::Class, &CIOT2, &NewCIOT};
// The 16 here is the length of kMDFe2Properties and the range of indices MDFe2::IsStored answers;
// the two must always agree.
const ::keldo::TypeInfo MDFe2{"MDFe2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMDFe2, kMDFe2Properties, 16};
const ::keldo::TypeInfo MDFe{"MDFe", ::keldo::TypeKind::Class, &MDFe2, &NewMDFe};
const ::keldo::TypeInfo MDFeManual2{"MDFeManual2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMDFeManual2, kMDFeManual2Properties, 5};
const ::keldo::TypeInfo MDFeManual{"MDFeManual", ::keldo::TypeKind::Class, &MDFeManual2, &NewMDFeManual};
const ::keldo::TypeInfo ProtocoloMDFeManual2{"ProtocoloMDFeManual2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewProtocoloMDFeManual2, kProtocoloMDFeManual2Properties, 1};
const ::keldo::TypeInfo ProtocoloMDFeManual{"ProtocoloMDFeManual", ::keldo::TypeKind::Class, &ProtocoloMDFeManual2, &NewProtocoloMDFeManual};
const ::keldo::TypeInfo MDFeAquaviario2{"MDFeAquaviario2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewMDFeAquaviario2, kMDFeAquaviario2Properties, 12};
const ::keldo::TypeInfo MDFeAquaviario{"MDFeAquaviario", ::keldo::TypeKind::Class, &MDFeAquaviario2, &NewMDFeAquaviario};
const ::keldo::TypeInfo PaginacaoOfMDFeUBGeyIFJ2{"PaginacaoOfMDFeUBGeyIFJ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfMDFeUBGeyIFJ2, kPaginacaoOfMDFeUBGeyIFJ2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfMDFeUBGeyIFJ{"PaginacaoOfMDFeUBGeyIFJ", ::keldo::TypeKind::Class, &PaginacaoOfMDFeUBGeyIFJ2, &NewPaginacaoOfMDFeUBGeyIFJ};
const ::keldo::TypeInfo RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2{"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, kRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU{"RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, &NewRetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU};
const ::keldo::TypeInfo RetornoOfMDFeUBGeyIFJ2{"RetornoOfMDFeUBGeyIFJ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfMDFeUBGeyIFJ2, kRetornoOfMDFeUBGeyIFJ2Properties, 5};
const ::keldo::TypeInfo RetornoOfMDFeUBGeyIFJ{"RetornoOfMDFeUBGeyIFJ", ::keldo::TypeKind::Class, &RetornoOfMDFeUBGeyIFJ2, &NewRetornoOfMDFeUBGeyIFJ};
const ::keldo::TypeInfo RetornoOfProtocoloMDFeManualUBGeyIFJ2{"RetornoOfProtocoloMDFeManualUBGeyIFJ2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfProtocoloMDFeManualUBGeyIFJ2, kRetornoOfProtocoloMDFeManualUBGeyIFJ2Properties, 5};
const ::keldo::TypeInfo RetornoOfProtocoloMDFeManualUBGeyIFJ{"RetornoOfProtocoloMDFeManualUBGeyIFJ", ::keldo::TypeKind::Class, &RetornoOfProtocoloMDFeManualUBGeyIFJ2, &NewRetornoOfProtocoloMDFeManualUBGeyIFJ};
const ::keldo::TypeInfo RetornoOfStatusMDFeCgwIm_SdB2{"RetornoOfStatusMDFeCgwIm_SdB2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfStatusMDFeCgwIm_SdB2, kRetornoOfStatusMDFeCgwIm_SdB2Properties, 5};
const ::keldo::TypeInfo RetornoOfStatusMDFeCgwIm_SdB{"RetornoOfStatusMDFeCgwIm_SdB", ::keldo::TypeKind::Class, &RetornoOfStatusMDFeCgwIm_SdB2, &NewRetornoOfStatusMDFeCgwIm_SdB};
// An enumeration entry has no parent, factory or properties (nullptr and 0), only the names array
// and its length 3.
const ::keldo::TypeInfo TipoModalMDFe{"TipoModalMDFe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoModalMDFeNames, 3};
// An array entry gives only its element entry, and each of the four names a class entry ending in
// 2: CIOT2 from this client, ValePedagio2 from WSNFe, MDFe2 from this client again and
// TerminalPorto2 from WSCargas.
const ::keldo::TypeInfo ArrayOfCIOT{"ArrayOfCIOT", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSMDFe::info::CIOT2};
const ::keldo::TypeInfo ArrayOfValePedagio{"ArrayOfValePedagio", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSNFe::info::ValePedagio2};
const ::keldo::TypeInfo ArrayOfMDFe{"ArrayOfMDFe", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSMDFe::info::MDFe2};
const ::keldo::TypeInfo ArrayOfTerminalPorto{"ArrayOfTerminalPorto", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCargas::info::TerminalPorto2};
}  // namespace info

// Each overload is a plain delete through the exact class pointer, so it runs that class's
// destructor below where one exists. Deleting nullptr does nothing.
void FreeObject(CIOT2* object) { delete object; }
void FreeObject(MDFe2* object) { delete object; }
void FreeObject(MDFeManual2* object) { delete object; }
void FreeObject(ProtocoloMDFeManual2* object) { delete object; }
void FreeObject(MDFeAquaviario2* object) { delete object; }
void FreeObject(PaginacaoOfMDFeUBGeyIFJ2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfMDFeUBGeyIFJ2* object) { delete object; }
void FreeObject(RetornoOfProtocoloMDFeManualUBGeyIFJ2* object) { delete object; }
void FreeObject(RetornoOfStatusMDFeCgwIm_SdB2* object) { delete object; }

// Reports whether property property_index of kCIOT2Properties holds a value by returning the
// matching _Specified flag. Any index past the table, such as 2 here, yields false.
bool CIOT2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJCPFResponsavel_Specified;
    case 1: return FNumero_Specified;
    default: return false;
  }
}

// Case numbers follow kMDFe2Properties; for example, case 11 is TransportadoraEmitente, the
// twelfth entry.
bool MDFe2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FChavesDeCTe_Specified;
    case 2: return FDataAutorizacao_Specified;
    case 3: return FDataEmissao_Specified;
    case 4: return FNumero_Specified;
    case 5: return FPDF_Specified;
    case 6: return FProtocolo_Specified;
    case 7: return FProtocoloAutorizacao_Specified;
    case 8: return FProtocolosDeCTe_Specified;
    case 9: return FSerie_Specified;
    case 10: return FStatusMDFe_Specified;
    case 11: return FTransportadoraEmitente_Specified;
    case 12: return FUFDestino_Specified;
    case 13: return FUFOrigem_Specified;
    case 14: return FXML_Specified;
    case 15: return FXMLAutorizacao_Specified;
    default: return false;
  }
}

// Only the two members held as separate objects are handed to FreeOwned: the date-time and the
// issuing company. Strings, ints, the status enumeration and the string and int arrays ChavesDeCTe
// and ProtocolosDeCTe are not passed here.
MDFe2::~MDFe2() {
  ::keldo::FreeOwned(FDataAutorizacao);
  ::keldo::FreeOwned(FTransportadoraEmitente);
}

// Five cases for the five entries of kMDFeManual2Properties, in the same order.
bool MDFeManual2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FListaCIOT_Specified;
    case 1: return FListaValePedagio_Specified;
    case 2: return FMotoristas_Specified;
    case 3: return FProtocolosDasCargas_Specified;
    case 4: return FVeiculo_Specified;
    default: return false;
  }
}

// The CIOT, toll-voucher and driver lists hold object pointers and go to FreeOwnedItems, and
// Veiculo goes to FreeOwned as one object. ProtocolosDasCargas holds ints and is left alone.
MDFeManual2::~MDFeManual2() {
  ::keldo::FreeOwnedItems(FListaCIOT);
  ::keldo::FreeOwnedItems(FListaValePedagio);
  ::keldo::FreeOwnedItems(FMotoristas);
  ::keldo::FreeOwned(FVeiculo);
}

// There is one property, so only index 0 can be true. The class holds no object member and has no
// destructor.
bool ProtocoloMDFeManual2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FprotocoloMDFeManual_Specified;
    default: return false;
  }
}

// Case 7 is TipoModalMDFe, and cases 9 and 10 are the two booleans, matching positions 7, 9 and 10
// of kMDFeAquaviario2Properties.
bool MDFeAquaviario2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDestino_Specified;
    case 1: return FMDFe_Specified;
    case 2: return FOrigem_Specified;
    case 3: return FPortoDesembarque_Specified;
    case 4: return FPortoEmbarque_Specified;
    case 5: return FTerminaisDestino_Specified;
    case 6: return FTerminaisOrigem_Specified;
    case 7: return FTipoModalMDFe_Specified;
    case 8: return FTransportadoraEmitente_Specified;
    case 9: return FUsarDadosCTe_Specified;
    case 10: return FUsarSeguroCTe_Specified;
    case 11: return FViagem_Specified;
    default: return false;
  }
}

// The two terminal lists go to FreeOwnedItems, and the seven single-object members (Destino, MDFe,
// Origem, both ports, the company and Viagem) go to FreeOwned. The enumeration and the two
// booleans need no call.
MDFeAquaviario2::~MDFeAquaviario2() {
  ::keldo::FreeOwnedItems(FTerminaisDestino);
  ::keldo::FreeOwnedItems(FTerminaisOrigem);
  ::keldo::FreeOwned(FDestino);
  ::keldo::FreeOwned(FMDFe);
  ::keldo::FreeOwned(FOrigem);
  ::keldo::FreeOwned(FPortoDesembarque);
  ::keldo::FreeOwned(FPortoEmbarque);
  ::keldo::FreeOwned(FTransportadoraEmitente);
  ::keldo::FreeOwned(FViagem);
}

// Index 0 is Itens and index 1 is the total, in table order.
bool PaginacaoOfMDFeUBGeyIFJ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Only Itens is handed over for freeing; the int total needs nothing.
PaginacaoOfMDFeUBGeyIFJ2::~PaginacaoOfMDFeUBGeyIFJ2() {
  ::keldo::FreeOwnedItems(FItens);
}

// The same five cases appear in each RetornoOf class, with Objeto always at index 3.
bool RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Only Objeto, the nested page, is handed to FreeOwned; the other four properties are ints,
// strings or a boolean.
RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2::~RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfMDFeUBGeyIFJ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto here is one MDFe2 object.
RetornoOfMDFeUBGeyIFJ2::~RetornoOfMDFeUBGeyIFJ2() {
  ::keldo::FreeOwned(FObjeto);
}

bool RetornoOfProtocoloMDFeManualUBGeyIFJ2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Objeto here is one ProtocoloMDFeManual2 object.
RetornoOfProtocoloMDFeManualUBGeyIFJ2::~RetornoOfProtocoloMDFeManualUBGeyIFJ2() {
  ::keldo::FreeOwned(FObjeto);
}

// No destructor follows this method, because Objeto is an enumeration value and nothing else is an
// object.
bool RetornoOfStatusMDFeCgwIm_SdB2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

}  // namespace keldo::WSMDFe
