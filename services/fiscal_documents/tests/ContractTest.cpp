// The fiscal-document clients' own data contracts: specified flags, element
// options and order, and ownership (the sanitizer's leak and use-after-free
// checks turn a wrong destructor into a failure).
#include <gtest/gtest.h>

#include "services/fiscal_documents/WSCTe.h"
#include "services/fiscal_documents/WSCTe_Contracts.h"
#include "services/fiscal_documents/WSCTe_Interface.h"
#include "services/fiscal_documents/WSMDFe.h"
#include "services/fiscal_documents/WSMDFe_Contracts.h"
#include "services/fiscal_documents/WSMDFe_Interface.h"
#include "services/fiscal_documents/WSNFe.h"
#include "services/fiscal_documents/WSNFe_Contracts.h"
#include "services/fiscal_documents/WSNFe_Interface.h"
#include "services/freight_loads/WSCargas.h"

namespace keldo {
namespace {

// The elements a writer would write: those whose stored test answers true.
std::vector<std::string> Written(const TRemotable& contract) {
  // The names come out in the type's property order, not in the order the setters ran, because the
  // loop walks properties by index.
  std::vector<std::string> names;
  const TypeInfo& type = contract.ClassType();
  for (std::size_t i = 0; i < type.property_count; ++i)
    if (contract.IsStored(i)) names.push_back(type.properties[i].name);
  return names;
}

// The written set follows the setter call, not the value. Zero, an empty list and a null pointer
// each mark their element as written.
TEST(FiscalContracts, OnlyElementsWhoseSetterRanAreWritten) {
  WSNFe::NotaFiscalChave2 chave;
  // A default-constructed contract stores nothing, so a writer would emit an empty element.
  EXPECT_TRUE(Written(chave).empty());
  chave.SetStatus(WSNFe::StatusNfe::Autorizado);
  EXPECT_EQ(Written(chave), std::vector<std::string>{"Status"});

  WSNFe::PaginacaoOfCanhoto6G1AQy_Sx2 page;
  // Zero is still written, because the stored flag records that the setter ran.
  page.SetNumeroTotalDeRegistro(0);
  EXPECT_EQ(Written(page), std::vector<std::string>{"NumeroTotalDeRegistro"});

  WSCTe::Ocorrencia2 ocorrencia;
  EXPECT_FALSE(ocorrencia.Pedidos_Specified());
  // An empty list is enough to set the specified flag.
  ocorrencia.SetPedidos({});
  EXPECT_TRUE(ocorrencia.Pedidos_Specified());

  WSMDFe::MDFeManual2 manual;
  EXPECT_TRUE(Written(manual).empty());
  // A null pointer marks Veiculo as written too, presumably so it can travel as nil.
  manual.SetVeiculo(nullptr);
  manual.SetProtocolosDasCargas({7, 8});
  // The setters ran Veiculo first, yet ProtocolosDasCargas comes first: 'P' sorts before 'V' in
  // property order.
  EXPECT_EQ(Written(manual), (std::vector<std::string>{"ProtocolosDasCargas", "Veiculo"}));
  // An index past the property count answers false; it does not fault.
  EXPECT_FALSE(manual.IsStored(99));
}

TEST(FiscalContracts, ElementOptionsTypesAndOrder) {
  struct Case {
    const TypeInfo* type;
    const char* element;
    ElementOptions options;
    const TypeInfo* element_type;
  };
  // Nillable is a superset: it carries the optional flag as well.
  const ElementOptions optional = eoOptional, nillable = eoOptional | eoNillable;
  // The same element name can map to different types in different classes. SeguradoraAverbacao is
  // the IntegradoraAverbacao enumeration in DadosAverbacao2 but SeguradoraAverbacao in
  // ApoliceSeguro2, and CTe is CTe4 in CTeComplementar2 but CTe3 in DadosAverbacao2.
  const Case cases[] = {
      {&WSNFe::info::ValePedagio2, "TipoCompra", nillable, &WSNFe::info::TipoCompraValePedagio},
      {&WSNFe::info::ValePedagio2, "QuantidadeEixos", optional, &builtin::kInt},
      {&WSNFe::info::ValePedagio2, "ValorValePedagio", optional, &kXSDecimalTypeInfo},
      {&WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "CodigoMensagem", optional, &builtin::kInt},
      {&WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "DataRetorno", nillable, &builtin::kString},
      {&WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "Objeto", nillable, &WSNFe::info::CanhotoNotaFiscal2},
      {&WSNFe::info::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2, "Status", optional, &builtin::kBoolean},
      {&WSNFe::info::CanhotoAvulso2, "Destinatario", nillable, &WSCargas::info::Pessoa2},
      {&WSNFe::info::TokenNF2, "AverbacaoNF", nillable, &WSCargas::info::Averbacao2},
      {&WSCTe::info::CTeComplementar2, "CTe", nillable, &WSCargas::info::CTe4},
      {&WSCTe::info::DadosAverbacao2, "CTe", nillable, &WSCargas::info::CTe3},
      {&WSCTe::info::DadosAverbacao2, "SeguradoraAverbacao", optional, &WSCTe::info::IntegradoraAverbacao},
      {&WSCTe::info::ApoliceSeguro2, "SeguradoraAverbacao", optional, &WSCTe::info::SeguradoraAverbacao},
      {&WSCTe::info::ApoliceSeguro2, "FimVigencia", optional, &kXSDateTimeTypeInfo},
      {&WSCTe::info::CTeFatura2, "SituacaoFatura", nillable, &WSCTe::info::SituacaoFatura},
      {&WSCTe::info::Faturas2, "SituacaoFatura", nillable, &WSCTe::info::SituacaoFatura},
      {&WSCTe::info::CCe2, "DataEmissao", nillable, &kXSDateTimeTypeInfo},
      {&WSMDFe::info::MDFe2, "DataAutorizacao", optional, &kXSDateTimeTypeInfo},
      {&WSMDFe::info::MDFe2, "DataEmissao", nillable, &builtin::kString},
      {&WSMDFe::info::MDFe2, "TransportadoraEmitente", nillable, &WSCargas::info::Empresa3},
      {&WSMDFe::info::MDFeAquaviario2, "TransportadoraEmitente", nillable, &WSCargas::info::Empresa4},
      {&WSMDFe::info::RetornoOfStatusMDFeCgwIm_SdB2, "Objeto", optional, &WSCargas::info::StatusMDFe},
      {&WSMDFe::info::ProtocoloMDFeManual2, "protocoloMDFeManual", optional, &builtin::kInt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->name) + "." + c.element);
    const PropertyInfo* property = c.type->FindProperty(c.element);
    // An ASSERT inside the loop returns from the whole test body, so one missing element skips
    // every later case.
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->options, c.options);
    EXPECT_EQ(property->type, c.element_type);
  }
  // Ordinal order: capitals first, so the small-lettered element closes the list.
  const TypeInfo& dados = WSCTe::info::DadosAverbacao2;
  // In byte order, lowercase 't' (0x74) sorts after capital 'T' (0x54), so "tentativasIntegracao"
  // follows "Tipo".
  EXPECT_STREQ(dados.properties[dados.property_count - 1].name, "tentativasIntegracao");
  EXPECT_STREQ(dados.properties[dados.property_count - 2].name, "Tipo");
  // "CTe" precedes "ChaveCTe" because 'T' (0x54) < 'h' (0x68). A pointer difference of 1 means the
  // two are adjacent in the properties array.
  EXPECT_EQ(WSCTe::info::DadosAverbacao2.FindProperty("ChaveCTe") - WSCTe::info::DadosAverbacao2.FindProperty("CTe"), 1);
  // Looked up under the exact spelling the type table carries.
  EXPECT_NE(WSCTe::info::RetornoIntegracaoPagamento2.FindProperty("ProtolocoIntegracao"), nullptr);
  // The alias adds nothing and derives from its type class.
  EXPECT_EQ(WSNFe::info::TokenNF.parent, &WSNFe::info::TokenNF2);
  EXPECT_EQ(WSNFe::info::TokenNF.property_count, 0u);
}

// A setter takes ownership of the new value but leaves the old one to its caller. The contract
// frees only what it holds when it is destroyed.
TEST(FiscalContracts, ASetterNeverFreesWhatItReplaces) {
  auto* first = new WSCargas::Averbacao2;
  auto* second = new WSCargas::Averbacao2;
  {
    WSNFe::TokenNF2 token;
    token.SetAverbacaoNF(first);
    // From here on the token owns only second; first is again the caller's to delete.
    token.SetAverbacaoNF(second);
    EXPECT_EQ(token.AverbacaoNF(), second);
  }
  // Still alive and ours: the token freed only the second (a double free
  // or a leak fails under the sanitizer).
  delete first;

  // Same rule for a date held by pointer. The anonymous second date is freed by cce, and date
  // stays the caller's.
  auto* date = new TXSDateTime;
  {
    WSCTe::CCe2 cce;
    cce.SetDataEmissao(date);
    cce.SetDataEmissao(new TXSDateTime);
  }
  delete date;
}

TEST(FiscalContracts, DestroyingAnEnvelopeFreesTheWholeTreeAndPassesOverNulls) {
  {
    auto* avulso = new WSNFe::CanhotoAvulso2;
    avulso->SetDestinatario(new WSCargas::Pessoa2);
    auto* page = new WSNFe::PaginacaoOfCanhotoAvulso6G1AQy_Sx2;
    // Null items in an owned array are passed over, and the non-null items are freed with the
    // page.
    page->SetItens({avulso, nullptr, new WSNFe::CanhotoAvulso2});
    WSNFe::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2 envelope;
    // The envelope now owns page, which owns both CanhotoAvulso2 items, which own the Pessoa2. One
    // destructor at the closing brace frees all four.
    envelope.SetObjeto(page);
  }
  {
    WSMDFe::MDFeManual2 manual;
    manual.SetListaCIOT({new WSMDFe::CIOT2, new WSMDFe::CIOT2});
    auto* vale = new WSNFe::ValePedagio2;
    // The decimal is built from its text form and belongs to vale, which in turn belongs to
    // manual.
    vale->SetValorValePedagio(new TXSDecimal("12.50"));
    manual.SetListaValePedagio({vale});
    manual.SetMotoristas({new WSCargas::Motorista6});
    manual.SetVeiculo(new WSCargas::Veiculo4);
  }
  {
    auto* mdfe = new WSMDFe::MDFe2;
    mdfe->SetDataAutorizacao(new TXSDateTime);
    mdfe->SetTransportadoraEmitente(new WSCargas::Empresa3);
    WSMDFe::MDFeAquaviario2 aquaviario;
    // mdfe is never deleted here: aquaviario frees it together with its date and Empresa3.
    aquaviario.SetMDFe(mdfe);
    // A leading null is skipped just as a trailing one is.
    aquaviario.SetTerminaisOrigem({nullptr, new WSCargas::TerminalPorto2});
  }
  {
    WSCTe::FaturasCTe2 faturas;
    faturas.SetFaturas({new WSCTe::Faturas2, nullptr});
    faturas.SetDesconto(new TXSDecimal);
    WSCTe::RetornoOfArrayOfDadosAverbacao_S2VakUsz2 reply;
    auto* dados = new WSCTe::DadosAverbacao2;
    auto* apolice = new WSCTe::ApoliceSeguro2;
    apolice->SetSeguradora(new WSCTe::Seguradora2);
    dados->SetApoliceSeguroAverbacao(apolice);
    dados->SetIOF(new TXSDecimal);
    // Ownership nests three levels deep: reply frees dados, dados frees apolice and the IOF
    // decimal, and apolice frees the Seguradora2.
    reply.SetObjeto({dados, nullptr});
  }
}

}  // namespace
}  // namespace keldo
