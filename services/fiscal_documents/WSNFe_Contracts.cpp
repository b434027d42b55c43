// Type information, stored tests and destructors of the invoice client's
// own contracts, and the type information of its arrays and enumerations.
// Generated from the contract tables, now maintained here.
#include "services/fiscal_documents/WSNFe_Contracts.h"

namespace keldo::WSNFe {

namespace {
::keldo::TRemotable* NewDadosNotaFiscal2() { return new DadosNotaFiscal2; }
::keldo::TRemotable* NewDadosNotaFiscal() { return new DadosNotaFiscal; }
// Property table of DadosNotaFiscal2. Each entry gives the XML name, the type information and a
// number. An entry's position is the index IsStored receives: entry 0, Chave, is answered by
// FChave_Specified. The table must therefore stay in step with that switch and with the count 6
// given to its type information.
const ::keldo::PropertyInfo kDadosNotaFiscal2Properties[] = {
    {"Chave", &::keldo::builtin::kString, 5},
    {"CodigoIntegracaoDestinatario", &::keldo::builtin::kString, 5},
    {"CodigoIntegracaoEmitente", &::keldo::builtin::kString, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"NumeroCarga", &::keldo::builtin::kString, 5},
    {"Serie", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCanhotoNotaFiscal2() { return new CanhotoNotaFiscal2; }
::keldo::TRemotable* NewCanhotoNotaFiscal() { return new CanhotoNotaFiscal; }
// Its two entries map to indexes 0 and 1 of CanhotoNotaFiscal2::IsStored. Both are strings, so
// nothing here is handed on for release.
const ::keldo::PropertyInfo kCanhotoNotaFiscal2Properties[] = {
    {"Arquivo", &::keldo::builtin::kString, 5},
    {"Extensao", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewCanhotoAvulso2() { return new CanhotoAvulso2; }
::keldo::TRemotable* NewCanhotoAvulso() { return new CanhotoAvulso; }
// Destinatario uses a contract type of the freight-load client, and SituacaoCanhoto uses one of
// that client's enumerations. Of the five entries, only Destinatario is released by
// ~CanhotoAvulso2.
const ::keldo::PropertyInfo kCanhotoAvulso2Properties[] = {
    {"DataEmissao", &::keldo::builtin::kString, 5},
    {"Destinatario", &::keldo::WSCargas::info::Pessoa2, 5},
    {"Numero", &::keldo::builtin::kInt, 1},
    {"PDF", &::keldo::builtin::kString, 5},
    {"SituacaoCanhoto", &::keldo::WSCargas::info::SituacaoCanhoto, 1},
};
::keldo::TRemotable* NewTokenNF2() { return new TokenNF2; }
::keldo::TRemotable* NewTokenNF() { return new TokenNF; }
// AverbacaoNF is a nested contract of the freight-load client and is released by ~TokenNF2. The
// other two entries, an enumeration of this client and a string, are not.
const ::keldo::PropertyInfo kTokenNF2Properties[] = {
    {"AverbacaoNF", &::keldo::WSCargas::info::Averbacao2, 5},
    {"TipoNotaFiscalIntegrada", &::keldo::WSNFe::info::TipoNotaFiscalIntegrada, 1},
    {"Token", &::keldo::builtin::kString, 5},
};
::keldo::TRemotable* NewNotaFiscalChave2() { return new NotaFiscalChave2; }
::keldo::TRemotable* NewNotaFiscalChave() { return new NotaFiscalChave; }
// StatusNfe and TipoNotaFiscalIntegrada are described by the enumeration type informations further
// down, whose name tables list the values each can take.
const ::keldo::PropertyInfo kNotaFiscalChave2Properties[] = {
    {"ChaveNFe", &::keldo::builtin::kString, 5},
    {"NumeroFatura", &::keldo::builtin::kString, 5},
    {"Status", &::keldo::WSNFe::info::StatusNfe, 1},
    {"TipoNotaFiscalIntegrada", &::keldo::WSNFe::info::TipoNotaFiscalIntegrada, 1},
};
::keldo::TRemotable* NewValePedagio2() { return new ValePedagio2; }
::keldo::TRemotable* NewValePedagio() { return new ValePedagio; }
// Seven entries. ValorValePedagio uses the decimal type information and is the one member
// ~ValePedagio2 releases; the int QuantidadeEixos needs no release.
const ::keldo::PropertyInfo kValePedagio2Properties[] = {
    {"CNPJFornecedor", &::keldo::builtin::kString, 5},
    {"CNPJResponsavel", &::keldo::builtin::kString, 5},
    {"CodigoAgendamentoPorto", &::keldo::builtin::kString, 5},
    {"NumeroComprovante", &::keldo::builtin::kString, 5},
    {"QuantidadeEixos", &::keldo::builtin::kInt, 1},
    {"TipoCompra", &::keldo::WSNFe::info::TipoCompraValePedagio, 5},
    {"ValorValePedagio", &::keldo::kXSDecimalTypeInfo, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2() { return new RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU() { return new RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU; }
// Reply envelope layout shared by all five reply types in this file: CodigoMensagem, DataRetorno,
// Mensagem, Objeto and Status, in that order. Objeto is therefore always index 3 in IsStored, and
// only the type of Objeto differs between the five.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSNFe::info::PaginacaoOfNotaFiscal6G1AQy_Sx2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2() { return new RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU() { return new RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU; }
// Here Objeto is the PaginacaoOfCanhoto6G1AQy_Sx2 page, whose Itens use ArrayOfCanhoto.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSNFe::info::PaginacaoOfCanhoto6G1AQy_Sx2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2() { return new RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU() { return new RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU; }
// Same envelope; Objeto is the CanhotoAvulso page type.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSNFe::info::PaginacaoOfCanhotoAvulso6G1AQy_Sx2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2() { return new RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2; }
::keldo::TRemotable* NewRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU() { return new RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU; }
// Same envelope; Objeto is the DadosNotaFiscal page type, whose items are this file's
// DadosNotaFiscal2.
const ::keldo::PropertyInfo kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSNFe::info::PaginacaoOfDadosNotaFiscalgj5B5PAD2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewRetornoOfCanhotoNotaFiscal6G1AQy_Sx2() { return new RetornoOfCanhotoNotaFiscal6G1AQy_Sx2; }
::keldo::TRemotable* NewRetornoOfCanhotoNotaFiscal6G1AQy_Sx() { return new RetornoOfCanhotoNotaFiscal6G1AQy_Sx; }
// Unlike the four paged replies above, this envelope carries a single CanhotoNotaFiscal2 as Objeto
// rather than a page.
const ::keldo::PropertyInfo kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Properties[] = {
    {"CodigoMensagem", &::keldo::builtin::kInt, 1},
    {"DataRetorno", &::keldo::builtin::kString, 5},
    {"Mensagem", &::keldo::builtin::kString, 5},
    {"Objeto", &::keldo::WSNFe::info::CanhotoNotaFiscal2, 5},
    {"Status", &::keldo::builtin::kBoolean, 1},
};
::keldo::TRemotable* NewPaginacaoOfNotaFiscal6G1AQy_Sx2() { return new PaginacaoOfNotaFiscal6G1AQy_Sx2; }
::keldo::TRemotable* NewPaginacaoOfNotaFiscal6G1AQy_Sx() { return new PaginacaoOfNotaFiscal6G1AQy_Sx; }
// Page layout shared by the four page types: Itens at index 0 and NumeroTotalDeRegistro at index
// 1. Here Itens uses the freight-load client's ArrayOfNotaFiscal2 rather than an array type of
// this file.
const ::keldo::PropertyInfo kPaginacaoOfNotaFiscal6G1AQy_Sx2Properties[] = {
    {"Itens", &::keldo::WSCargas::info::ArrayOfNotaFiscal2, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfCanhoto6G1AQy_Sx2() { return new PaginacaoOfCanhoto6G1AQy_Sx2; }
::keldo::TRemotable* NewPaginacaoOfCanhoto6G1AQy_Sx() { return new PaginacaoOfCanhoto6G1AQy_Sx; }
// ArrayOfCanhoto, defined below, has the freight-load client's Canhoto2 as its element type.
const ::keldo::PropertyInfo kPaginacaoOfCanhoto6G1AQy_Sx2Properties[] = {
    {"Itens", &::keldo::WSNFe::info::ArrayOfCanhoto, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfCanhotoAvulso6G1AQy_Sx2() { return new PaginacaoOfCanhotoAvulso6G1AQy_Sx2; }
::keldo::TRemotable* NewPaginacaoOfCanhotoAvulso6G1AQy_Sx() { return new PaginacaoOfCanhotoAvulso6G1AQy_Sx; }
// ArrayOfCanhotoAvulso has this file's CanhotoAvulso2 as its element type.
const ::keldo::PropertyInfo kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Properties[] = {
    {"Itens", &::keldo::WSNFe::info::ArrayOfCanhotoAvulso, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
::keldo::TRemotable* NewPaginacaoOfDadosNotaFiscalgj5B5PAD2() { return new PaginacaoOfDadosNotaFiscalgj5B5PAD2; }
::keldo::TRemotable* NewPaginacaoOfDadosNotaFiscalgj5B5PAD() { return new PaginacaoOfDadosNotaFiscalgj5B5PAD; }
// ArrayOfDadosNotaFiscal has this file's DadosNotaFiscal2 as its element type.
const ::keldo::PropertyInfo kPaginacaoOfDadosNotaFiscalgj5B5PAD2Properties[] = {
    {"Itens", &::keldo::WSNFe::info::ArrayOfDadosNotaFiscal, 5},
    {"NumeroTotalDeRegistro", &::keldo::builtin::kInt, 1},
};
// Name tables of the three enumerations. Each enumeration type information below takes its table
// together with a length (2, 2 and 4). Adding a name therefore means raising that count too.
const char* const kStatusNfeNames[] = {"Autorizado", "Cancelado"};
const char* const kTipoNotaFiscalIntegradaNames[] = {"Faturamento", "RemessaPallet"};
const char* const kTipoCompraValePedagioNames[] = {"Nenhum", "Cartao", "Tag", "Cupom"};
}  // namespace

namespace info {
// Each contract has two type informations. The 2-suffixed one is built on kRemotableTypeInfo and
// carries the factory, the property table and the table's length. The unsuffixed one refers to the
// 2-suffixed one and has its own factory but no property table.
const ::keldo::TypeInfo DadosNotaFiscal2{"DadosNotaFiscal2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewDadosNotaFiscal2, kDadosNotaFiscal2Properties, 6};
// DadosNotaFiscal lists no properties itself; it names DadosNotaFiscal2 and NewDadosNotaFiscal,
// and that factory creates a DadosNotaFiscal.
const ::keldo::TypeInfo DadosNotaFiscal{"DadosNotaFiscal", ::keldo::TypeKind::Class, &DadosNotaFiscal2, &NewDadosNotaFiscal};
const ::keldo::TypeInfo CanhotoNotaFiscal2{"CanhotoNotaFiscal2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCanhotoNotaFiscal2, kCanhotoNotaFiscal2Properties, 2};
const ::keldo::TypeInfo CanhotoNotaFiscal{"CanhotoNotaFiscal", ::keldo::TypeKind::Class, &CanhotoNotaFiscal2, &NewCanhotoNotaFiscal};
const ::keldo::TypeInfo CanhotoAvulso2{"CanhotoAvulso2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewCanhotoAvulso2, kCanhotoAvulso2Properties, 5};
const ::keldo::TypeInfo CanhotoAvulso{"CanhotoAvulso", ::keldo::TypeKind::Class, &CanhotoAvulso2, &NewCanhotoAvulso};
const ::keldo::TypeInfo TokenNF2{"TokenNF2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewTokenNF2, kTokenNF2Properties, 3};
const ::keldo::TypeInfo TokenNF{"TokenNF", ::keldo::TypeKind::Class, &TokenNF2, &NewTokenNF};
const ::keldo::TypeInfo NotaFiscalChave2{"NotaFiscalChave2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewNotaFiscalChave2, kNotaFiscalChave2Properties, 4};
const ::keldo::TypeInfo NotaFiscalChave{"NotaFiscalChave", ::keldo::TypeKind::Class, &NotaFiscalChave2, &NewNotaFiscalChave};
// The count 7 matches the seven entries of kValePedagio2Properties.
const ::keldo::TypeInfo ValePedagio2{"ValePedagio2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewValePedagio2, kValePedagio2Properties, 7};
const ::keldo::TypeInfo ValePedagio{"ValePedagio", ::keldo::TypeKind::Class, &ValePedagio2, &NewValePedagio};
// Every reply type takes the count 5, one for each envelope entry.
const ::keldo::TypeInfo RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2{"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, kRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU{"RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2, &NewRetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2{"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, kRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU{"RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2, &NewRetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2{"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, kRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU{"RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2, &NewRetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU};
const ::keldo::TypeInfo RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2{"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, kRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2Properties, 5};
const ::keldo::TypeInfo RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU{"RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU", ::keldo::TypeKind::Class, &RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2, &NewRetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU};
// The single-object reply uses the same five-entry count as the paged replies.
const ::keldo::TypeInfo RetornoOfCanhotoNotaFiscal6G1AQy_Sx2{"RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewRetornoOfCanhotoNotaFiscal6G1AQy_Sx2, kRetornoOfCanhotoNotaFiscal6G1AQy_Sx2Properties, 5};
const ::keldo::TypeInfo RetornoOfCanhotoNotaFiscal6G1AQy_Sx{"RetornoOfCanhotoNotaFiscal6G1AQy_Sx", ::keldo::TypeKind::Class, &RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, &NewRetornoOfCanhotoNotaFiscal6G1AQy_Sx};
// Every page type takes the count 2: Itens and NumeroTotalDeRegistro.
const ::keldo::TypeInfo PaginacaoOfNotaFiscal6G1AQy_Sx2{"PaginacaoOfNotaFiscal6G1AQy_Sx2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfNotaFiscal6G1AQy_Sx2, kPaginacaoOfNotaFiscal6G1AQy_Sx2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfNotaFiscal6G1AQy_Sx{"PaginacaoOfNotaFiscal6G1AQy_Sx", ::keldo::TypeKind::Class, &PaginacaoOfNotaFiscal6G1AQy_Sx2, &NewPaginacaoOfNotaFiscal6G1AQy_Sx};
const ::keldo::TypeInfo PaginacaoOfCanhoto6G1AQy_Sx2{"PaginacaoOfCanhoto6G1AQy_Sx2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCanhoto6G1AQy_Sx2, kPaginacaoOfCanhoto6G1AQy_Sx2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfCanhoto6G1AQy_Sx{"PaginacaoOfCanhoto6G1AQy_Sx", ::keldo::TypeKind::Class, &PaginacaoOfCanhoto6G1AQy_Sx2, &NewPaginacaoOfCanhoto6G1AQy_Sx};
const ::keldo::TypeInfo PaginacaoOfCanhotoAvulso6G1AQy_Sx2{"PaginacaoOfCanhotoAvulso6G1AQy_Sx2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfCanhotoAvulso6G1AQy_Sx2, kPaginacaoOfCanhotoAvulso6G1AQy_Sx2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfCanhotoAvulso6G1AQy_Sx{"PaginacaoOfCanhotoAvulso6G1AQy_Sx", ::keldo::TypeKind::Class, &PaginacaoOfCanhotoAvulso6G1AQy_Sx2, &NewPaginacaoOfCanhotoAvulso6G1AQy_Sx};
const ::keldo::TypeInfo PaginacaoOfDadosNotaFiscalgj5B5PAD2{"PaginacaoOfDadosNotaFiscalgj5B5PAD2", ::keldo::TypeKind::Class, &::keldo::kRemotableTypeInfo,
                           &NewPaginacaoOfDadosNotaFiscalgj5B5PAD2, kPaginacaoOfDadosNotaFiscalgj5B5PAD2Properties, 2};
const ::keldo::TypeInfo PaginacaoOfDadosNotaFiscalgj5B5PAD{"PaginacaoOfDadosNotaFiscalgj5B5PAD", ::keldo::TypeKind::Class, &PaginacaoOfDadosNotaFiscalgj5B5PAD2, &NewPaginacaoOfDadosNotaFiscalgj5B5PAD};
// Enumerations have no parent, factory or properties. Their last two arguments are the name table
// and its length.
const ::keldo::TypeInfo StatusNfe{"StatusNfe", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kStatusNfeNames, 2};
const ::keldo::TypeInfo TipoNotaFiscalIntegrada{"TipoNotaFiscalIntegrada", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoNotaFiscalIntegradaNames, 2};
const ::keldo::TypeInfo TipoCompraValePedagio{"TipoCompraValePedagio", ::keldo::TypeKind::Enumeration, nullptr, nullptr, nullptr, 0,
                           kTipoCompraValePedagioNames, 4};
// StreamBody is an array whose element type is the byte builtin. The cargo-manifest client uses it
// for the arquivo parameter of EnviarArquivoXMLMDFe.
const ::keldo::TypeInfo StreamBody{"StreamBody", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::builtin::kByte};
// Array type informations pass their element type as the last argument. ArrayOfCanhoto takes its
// element type from the freight-load client; the other arrays below use this file's 2-suffixed
// contracts.
const ::keldo::TypeInfo ArrayOfCanhoto{"ArrayOfCanhoto", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSCargas::info::Canhoto2};
const ::keldo::TypeInfo ArrayOfCanhotoAvulso{"ArrayOfCanhotoAvulso", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSNFe::info::CanhotoAvulso2};
const ::keldo::TypeInfo ArrayOfNotaFiscalChave{"ArrayOfNotaFiscalChave", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSNFe::info::NotaFiscalChave2};
const ::keldo::TypeInfo ArrayOfTokenNF{"ArrayOfTokenNF", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSNFe::info::TokenNF2};
const ::keldo::TypeInfo ArrayOfDadosNotaFiscal{"ArrayOfDadosNotaFiscal", ::keldo::TypeKind::Array, nullptr, nullptr, nullptr, 0,
                           nullptr, 0, &::keldo::WSNFe::info::DadosNotaFiscal2};
}  // namespace info

// Each FreeObject is a plain delete of a 2-suffixed type. The destructor runs and passes on
// whatever members it hands to FreeOwned or FreeOwnedItems. Passing null is a no-op under delete.
void FreeObject(DadosNotaFiscal2* object) { delete object; }
void FreeObject(CanhotoNotaFiscal2* object) { delete object; }
void FreeObject(CanhotoAvulso2* object) { delete object; }
void FreeObject(TokenNF2* object) { delete object; }
void FreeObject(NotaFiscalChave2* object) { delete object; }
void FreeObject(ValePedagio2* object) { delete object; }
// Deleting a paged reply runs its destructor, which hands FObjeto to FreeOwned. If that page is
// destroyed, its own destructor in turn hands FItens to FreeOwnedItems.
void FreeObject(RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2* object) { delete object; }
void FreeObject(RetornoOfCanhotoNotaFiscal6G1AQy_Sx2* object) { delete object; }
void FreeObject(PaginacaoOfNotaFiscal6G1AQy_Sx2* object) { delete object; }
void FreeObject(PaginacaoOfCanhoto6G1AQy_Sx2* object) { delete object; }
void FreeObject(PaginacaoOfCanhotoAvulso6G1AQy_Sx2* object) { delete object; }
void FreeObject(PaginacaoOfDadosNotaFiscalgj5B5PAD2* object) { delete object; }

// Answers whether the property at property_index, counted in kDadosNotaFiscal2Properties order,
// has its _Specified flag set. An index past the table, such as 6, falls to default and reports
// false.
bool DadosNotaFiscal2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChave_Specified;
    case 1: return FCodigoIntegracaoDestinatario_Specified;
    case 2: return FCodigoIntegracaoEmitente_Specified;
    case 3: return FNumero_Specified;
    case 4: return FNumeroCarga_Specified;
    case 5: return FSerie_Specified;
    default: return false;
  }
}

// Only indexes 0 and 1 are valid; any other index reports false.
bool CanhotoNotaFiscal2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FArquivo_Specified;
    case 1: return FExtensao_Specified;
    default: return false;
  }
}

// Index 1 is Destinatario, the one member the destructor below releases.
bool CanhotoAvulso2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FDataEmissao_Specified;
    case 1: return FDestinatario_Specified;
    case 2: return FNumero_Specified;
    case 3: return FPDF_Specified;
    case 4: return FSituacaoCanhoto_Specified;
    default: return false;
  }
}

// Only Destinatario, a nested Pessoa2 contract, is handed on for release. The strings, the int and
// the enumeration are not.
CanhotoAvulso2::~CanhotoAvulso2() {
  ::keldo::FreeOwned(FDestinatario);
}

// Index 0 is AverbacaoNF, the nested contract released by ~TokenNF2.
bool TokenNF2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FAverbacaoNF_Specified;
    case 1: return FTipoNotaFiscalIntegrada_Specified;
    case 2: return FToken_Specified;
    default: return false;
  }
}

// The enumeration TipoNotaFiscalIntegrada and the Token string are not handed on; only AverbacaoNF
// is.
TokenNF2::~TokenNF2() {
  ::keldo::FreeOwned(FAverbacaoNF);
}

// Four indexes, 0 to 3, in kNotaFiscalChave2Properties order. The two enumerations sit at indexes
// 2 and 3.
bool NotaFiscalChave2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FChaveNFe_Specified;
    case 1: return FNumeroFatura_Specified;
    case 2: return FStatus_Specified;
    case 3: return FTipoNotaFiscalIntegrada_Specified;
    default: return false;
  }
}

// Index 6, ValorValePedagio, is the last valid one; indexes 7 and up report false.
bool ValePedagio2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCNPJFornecedor_Specified;
    case 1: return FCNPJResponsavel_Specified;
    case 2: return FCodigoAgendamentoPorto_Specified;
    case 3: return FNumeroComprovante_Specified;
    case 4: return FQuantidadeEixos_Specified;
    case 5: return FTipoCompra_Specified;
    case 6: return FValorValePedagio_Specified;
    default: return false;
  }
}

// The decimal value is held as a separate object, so it is handed to FreeOwned here. The int and
// string members are not.
ValePedagio2::~ValePedagio2() {
  ::keldo::FreeOwned(FValorValePedagio);
}

// Every reply type uses the same five indexes: 3 is Objeto and 4 is Status.
bool RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Only Objeto is handed on. The message strings, the code int and the Status boolean are not.
RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2::~RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same indexes as the other replies.
bool RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Releases the canhoto page held in Objeto.
RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2::~RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same indexes as the other replies.
bool RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Releases the CanhotoAvulso page held in Objeto.
RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2::~RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// Same indexes as the other replies.
bool RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// Releases the DadosNotaFiscal page held in Objeto.
RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2::~RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2() {
  ::keldo::FreeOwned(FObjeto);
}

// The same indexes apply even though Objeto here is a single CanhotoNotaFiscal2.
bool RetornoOfCanhotoNotaFiscal6G1AQy_Sx2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FCodigoMensagem_Specified;
    case 1: return FDataRetorno_Specified;
    case 2: return FMensagem_Specified;
    case 3: return FObjeto_Specified;
    case 4: return FStatus_Specified;
    default: return false;
  }
}

// FreeOwned receives the single CanhotoNotaFiscal2 rather than a page.
RetornoOfCanhotoNotaFiscal6G1AQy_Sx2::~RetornoOfCanhotoNotaFiscal6G1AQy_Sx2() {
  ::keldo::FreeOwned(FObjeto);
}

// Index 0 is Itens and index 1 is NumeroTotalDeRegistro in every page type.
bool PaginacaoOfNotaFiscal6G1AQy_Sx2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// FreeOwnedItems receives the whole Itens array rather than one object. The NumeroTotalDeRegistro
// int needs no release.
PaginacaoOfNotaFiscal6G1AQy_Sx2::~PaginacaoOfNotaFiscal6G1AQy_Sx2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same two indexes as the other pages.
bool PaginacaoOfCanhoto6G1AQy_Sx2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Hands the ArrayOfCanhoto items to FreeOwnedItems.
PaginacaoOfCanhoto6G1AQy_Sx2::~PaginacaoOfCanhoto6G1AQy_Sx2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same two indexes as the other pages.
bool PaginacaoOfCanhotoAvulso6G1AQy_Sx2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Hands the CanhotoAvulso2 items to FreeOwnedItems.
PaginacaoOfCanhotoAvulso6G1AQy_Sx2::~PaginacaoOfCanhotoAvulso6G1AQy_Sx2() {
  ::keldo::FreeOwnedItems(FItens);
}

// Same two indexes as the other pages.
bool PaginacaoOfDadosNotaFiscalgj5B5PAD2::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return FItens_Specified;
    case 1: return FNumeroTotalDeRegistro_Specified;
    default: return false;
  }
}

// Hands the DadosNotaFiscal2 items to FreeOwnedItems, ending the release chain that starts at the
// matching reply's destructor.
PaginacaoOfDadosNotaFiscalgj5B5PAD2::~PaginacaoOfDadosNotaFiscalgj5B5PAD2() {
  ::keldo::FreeOwnedItems(FItens);
}

}  // namespace keldo::WSNFe
