// The partner contracts: which elements a new contract writes, flags that
// follow the setter and not the value, inherited elements, and what a
// contract frees (the sanitizer's leak check sees what it does not).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "services/partners/ApisulLog.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/WSIntegracaoRavex.h"
#include "services/partners/WS_CEP.h"
#include "services/partners/WS_MDE.h"
#include "services/partners/WS_PamCard.h"

namespace keldo {
namespace {

// Walks AllProperties of the object's runtime type in order and keeps the names whose IsStored is
// true. For a derived class the ancestor's properties come first, so the index given to IsStored
// has to follow that combined order.
std::vector<std::string> StoredNames(const TRemotable& object) {
  std::vector<std::string> out;
  const auto properties = AllProperties(object.ClassType());
  for (std::size_t i = 0; i < properties.size(); ++i)
    if (object.IsStored(i)) out.push_back(properties[i]->name);
  return out;
}

// Every class, made through its type information as a reader would; a new
// contract writes exactly its required elements.
TEST(PartnerContract, NewContractsWriteOnlyTheirRequiredElements) {
  // classes is the number of class rows the unit is expected to hold; list rows are not counted.
  struct UnitCase {
    const char* unit;
    std::span<const partners::TypeRow> rows;
    std::size_t classes;
  };
  // These counts match the class counts that the registration test finds for the same units.
  const UnitCase cases[] = {
      {"ApisulLog", ApisulLog::ApisulLogTypeRows(), 88},
      {"Ravex", WSIntegracaoRavex::WSIntegracaoRavexTypeRows(), 35},
  };
  for (const UnitCase& c : cases) {
    std::size_t classes = 0;
    for (const partners::TypeRow& row : c.rows) {
      if (row.kind != partners::TypeRow::Kind::Class) continue;
      SCOPED_TRACE(row.type->name);
      // Built through the type's factory, as a reader would build it, rather than by constructing
      // the C++ class by name.
      std::unique_ptr<TRemotable> object(row.type->create());
      ASSERT_NE(object, nullptr);
      EXPECT_EQ(&object->ClassType(), row.type);
      const auto properties = AllProperties(*row.type);
      for (std::size_t i = 0; i < properties.size(); ++i)
        EXPECT_EQ(object->IsStored(i), (properties[i]->options & eoOptional) == 0) << properties[i]->name;
      // One past the last index must give false, which catches a switch whose default answers
      // true.
      EXPECT_FALSE(object->IsStored(properties.size()));
      ++classes;
    }
    // A mismatch means a class row was added or dropped without this count changing.
    EXPECT_EQ(classes, c.classes) << c.unit;
  }
}

TEST(PartnerContract, ElementFlagsByUnit) {
  struct FlagCase {
    const TypeInfo* type;
    const char* property;
    ElementOptions flags;
  };
  // Each set of flags must match exactly, so gaining or losing eoNillable alone fails a case. The
  // flagless postal-code and invoice contracts expect 0.
  const FlagCase cases[] = {
      {&ApisulLog::info::SMPModeloIntegracao2, "AnoSMP", eoOptional},
      {&ApisulLog::info::SMPModeloIntegracao2, "CNPJEmbarcador", eoOptional | eoNillable},
      {&ApisulLog::info::SMPModeloIntegracao2, "IdRota", eoOptional | eoNillable},
      {&ApisulLog::info::SMPModeloIntegracao2, "Pontos", eoOptional | eoNillable},
      {&ApisulLog::info::MotoristaModeloIntegracao2, "DataInclusao", eoOptional | eoNillable},
      {&ApisulLog::info::SMPPontoCargaModeloIntegracao2, "ValorCarga", eoOptional},
      {&WSIntegracaoRavex::info::Viagem, "Identificador", eoOptional},
      {&WSIntegracaoRavex::info::Viagem, "Entregas", eoOptional},
      {&WSIntegracaoRavex::info::Viagem, "ViagemPrioritaria", 0},
      {&WSIntegracaoRavex::info::Viagem, "IdCliente", eoNillable},
      {&WSIntegracaoRavex::info::Viagem, "Peso", eoNillable},
      {&WSIntegracaoRavex::info::Viagem, "EstimativaInicio", 0},
      {&WSIntegracaoRavex::info::sgrAdicionarProgramacaoResult, "ReturnDataset", eoOptional},
      {&WSIntegracaoRavex::info::ReturnDataset, "schema", eoReference},
      {&WSIntegracaoRavex::info::ReturnDataset2, "schema", eoReference},
      {&WS_PamCard::info::requestTO, "context", eoOptional | eoUnqualified},
      {&WS_PamCard::info::requestTO, "fields", eoOptional | eoUnbounded | eoNillable | eoUnqualified},
      {&WS_PamCard::info::fieldTO, "value", eoOptional | eoUnqualified},
      {&WS_CEP::info::CepStruct, "bairro", 0},
      {&WS_MDE::info::NFeStruct, "eventos", 0},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(std::string(c.type->name) + "." + c.property);
    const PropertyInfo* p = c.type->FindProperty(c.property);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->options, c.flags);
  }
  // The second dataset class types the edited-programming result.
  EXPECT_EQ(WSIntegracaoRavex::info::sgrEditarProgramacaoResult.FindProperty("ReturnDataset")->type,
            &WSIntegracaoRavex::info::ReturnDataset2);
  // The added-programming result uses the first dataset class, so the two results are typed
  // differently.
  EXPECT_EQ(WSIntegracaoRavex::info::sgrAdicionarProgramacaoResult.FindProperty("ReturnDataset")->type,
            &WSIntegracaoRavex::info::ReturnDataset);
}

TEST(PartnerContract, TheFlagFollowsTheSetterNotTheValue) {
  ApisulLog::SMPModeloIntegracao smp;  // the alias behaves as its type class
  // A new object writes nothing, so by the first test's rule all 20 of its properties are
  // optional.
  EXPECT_TRUE(StoredNames(smp).empty());
  EXPECT_EQ(AllProperties(smp.ClassType()).size(), 20u);
  // Zero, an empty string and an empty list all go through setters, so all three become stored.
  // The names come back in property order, not call order: Motoristas comes before Observacao
  // although it was set after it.
  smp.SetAnoSMP(0);
  smp.SetObservacao("");
  smp.SetMotoristas({});
  EXPECT_EQ(StoredNames(smp), (std::vector<std::string>{"AnoSMP", "Motoristas", "Observacao"}));
  // Setting again keeps the flag and only replaces the value.
  smp.SetAnoSMP(2024);
  EXPECT_EQ(smp.AnoSMP(), 2024);
}

TEST(PartnerContract, InheritedElementsComeFirstAndAreFreedByTheirDeclarer) {
  auto* reply = new ApisulLog::RetornoInsereSMP;
  const auto properties = AllProperties(reply->ClassType());
  std::vector<std::string> names;
  for (const PropertyInfo* p : properties) names.push_back(p->name);
  // The three message lists and TransacaoOk lead because they belong to the ancestor; AnoSMP,
  // IdSMP and NumeroSMP follow.
  EXPECT_EQ(names, (std::vector<std::string>{"MensagensErro", "TransacaoOk", "MensagensAviso", "MensagensSucesso",
                                             "AnoSMP", "IdSMP", "NumeroSMP"}));
  auto message = [](int code) {
    auto* m = new ApisulLog::RetornoMensagem2;
    m->SetCodigo(code);
    return m;
  };
  // A null slot is allowed in a list, and destruction has to skip it.
  reply->SetMensagensErro({message(1), nullptr});
  reply->SetMensagensAviso({message(2)});
  reply->SetMensagensSucesso({message(3), message(4)});
  reply->SetNumeroSMP(7);
  // TransacaoOk, AnoSMP and IdSMP were never set and stay unstored, so none of them is required.
  EXPECT_EQ(StoredNames(*reply),
            (std::vector<std::string>{"MensagensErro", "MensagensAviso", "MensagensSucesso", "NumeroSMP"}));
  EXPECT_TRUE(reply->ClassType().InheritsFrom(ApisulLog::info::RetornoModelo2));
  // Deleted through a TRemotable pointer; any message that survives shows up in the leak check.
  delete static_cast<TRemotable*>(reply);  // frees the three lists, passing over the null slot
}

TEST(PartnerContract, RequiredScalarsAreAlwaysWrittenInTripContracts) {
  WSIntegracaoRavex::Viagem trip;
  // On a new trip the stored names are exactly the required elements.
  const std::vector<std::string> required = StoredNames(trip);
  for (const char* name : {"ViagemPrioritaria", "QtdCaixas", "IdCliente", "PossuiOrdemEspecial", "Peso",
                           "InicioCarregamento"})
    EXPECT_NE(std::find(required.begin(), required.end(), name), required.end()) << name;
  for (const char* name : {"Identificador", "Entregas", "Placa"})
    EXPECT_EQ(std::find(required.begin(), required.end(), name), required.end()) << name;
  // Required scalars start at their zero values and are written even so.
  EXPECT_EQ(trip.IdCliente(), 0);
  EXPECT_FALSE(trip.PossuiOrdemEspecial());
  trip.SetIdCliente(5);  // a plain field: no flag to set
  EXPECT_EQ(trip.IdCliente(), 5);
}

TEST(PartnerContract, ATripFreesItsWholeTree) {
  using namespace WSIntegracaoRavex;
  // Builds a four-level tree with decimals, date-times and null list slots at two levels; deleting
  // only the root must reach every one of them.
  auto* item = new Item;
  item->SetQuantidade(new TXSDecimal("2.5"));
  item->SetValidoAte(new TXSDateTime);
  auto* invoice = new NotaFiscal;
  invoice->SetItens({item, nullptr});
  invoice->SetPeso(new TXSDecimal("10"));
  auto* delivery = new Entrega;
  delivery->SetNotasFiscais({invoice});
  delivery->SetLatitude(new TXSDecimal("-23.5"));
  auto* trip = new Viagem;
  trip->SetEntregas({delivery, nullptr});
  trip->SetEstimativaInicio(new TXSDateTime);
  trip->SetPeso(new TXSDecimal("1"));
  trip->SetInicioPreFrio(new TXSDateTime);
  delete trip;  // anything left over shows as a leak
}

TEST(PartnerContract, AReplacedObjectStaysWithTheCaller) {
  auto* first = new ApisulLog::SMPModeloIntegracao2;
  auto* second = new ApisulLog::SMPModeloIntegracao2;
  {
    ApisulLog::RetornoBuscaSMP2 reply;
    // Replacing the held object does not free the first one. When it is destroyed, the reply frees
    // only what it holds at that moment, here second.
    reply.SetSMP(first);
    reply.SetSMP(second);
    EXPECT_EQ(reply.SMP(), second);
  }
  first->SetNumeroSMP(1);  // still alive
  delete first;
  ApisulLog::RetornoBuscaSMP2 empty;
  // Setting null still raises the flag, so the element counts as specified although it is empty.
  empty.SetSMP(nullptr);
  EXPECT_TRUE(empty.SMP_Specified());
}

TEST(PartnerContract, TheDatasetSchemaIsSharedNotOwned) {
  auto document = std::make_shared<partners::XMLDocument>();
  document->xml = "<xs:schema/>";
  {
    auto* result = new WSIntegracaoRavex::sgrEditarProgramacaoResult;
    auto* dataset = new WSIntegracaoRavex::ReturnDataset2;
    dataset->Setschema(document);
    result->SetReturnDataset(dataset);
    // The dataset shares the document, so the count rises to two instead of a copy being made.
    EXPECT_EQ(document.use_count(), 2);
    delete result;
  }
  // Destroying the result drops the dataset's reference but leaves the document whole for its
  // other holder.
  EXPECT_EQ(document.use_count(), 1);
  EXPECT_EQ(document->xml, "<xs:schema/>");
}

TEST(PartnerContract, FreightPaymentRequestOwnsItsFields) {
  auto* request = new WS_PamCard::requestTO;
  // Nothing is stored until a setter runs.
  EXPECT_TRUE(StoredNames(*request).empty());
  WS_PamCard::responseTO fields;
  for (const char* key : {"viagem.id", "viagem.cartao", "viagem.valor"}) {
    auto* field = new WS_PamCard::fieldTO;
    field->Setkey(key);
    // An empty value still raises the flag, so each item stores both key and value.
    field->Setvalue("");
    fields.push_back(field);
  }
  // Setfields copies the vector of pointers; the request then owns the three items, and the local
  // vector's pointers must not be freed again.
  request->Setfields(fields);
  EXPECT_EQ(StoredNames(*request), (std::vector<std::string>{"fields"}));
  EXPECT_EQ(StoredNames(*request->fields()[2]), (std::vector<std::string>{"key", "value"}));
  delete request;
}

TEST(PartnerContract, FlaglessContractsWriteEveryElement) {
  const WS_CEP::CepStruct postcode;
  const WS_MDE::NFeStruct invoice;
  // The flagless structs store every property from the start: six for the postal code, fourteen
  // for the invoice.
  EXPECT_EQ(StoredNames(postcode).size(), 6u);
  EXPECT_EQ(StoredNames(invoice).size(), 14u);
  // The invoice table covers indexes 0 to 13, so 14 is out of range and not stored.
  EXPECT_FALSE(invoice.IsStored(14));
  // Slot 7 is XmlArmazenado, which answers with a single byte.
  EXPECT_EQ(WS_MDE::ISDMInfo.methods[7].result, &builtin::kByte);
}

}  // namespace
}  // namespace keldo
