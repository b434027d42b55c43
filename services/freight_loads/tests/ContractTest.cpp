// The rules every data contract follows: flags set by setters and never
// cleared, required elements without flags, and what a contract frees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/freight_loads/WSCargas.h"

namespace keldo::WSCargas {
namespace {

// Every class of the client, created through its type information as the
// runtime would for a reply.
TEST(Contract, NewContractsHaveNothingSpecified) {
  // Each class row found in the type sequence adds one to this count, and the total is checked
  // against a fixed figure at the end.
  std::size_t classes = 0;
  for (const TypeRegistration& row : WSCargasTypeSequence()) {
    if (row.kind != TypeRegistration::Kind::Class) continue;
    SCOPED_TRACE(row.name);
    std::unique_ptr<TRemotable> object(row.type->create());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(&object->ClassType(), row.type);
    // A type that declares no properties of its own is checked through its parent's list, because
    // the stored flags it reports are the inherited ones.
    const TypeInfo& cls = row.type->property_count ? *row.type : *row.type->parent;
    // rfind with position 0 is a prefix test, so only classes whose checked name begins with
    // "Booking" count as all-required.
    const bool required = std::string(cls.name).rfind("Booking", 0) == 0;
    for (std::size_t i = 0; i < cls.property_count; ++i) EXPECT_EQ(object->IsStored(i), required) << i;
    // An index one past the last property must report not stored rather than reading beyond the
    // flag set.
    EXPECT_FALSE(object->IsStored(cls.property_count));
    ++classes;
  }
  EXPECT_EQ(classes, 468u);
}

TEST(Contract, AssigningSpecifiesEvenDefaultsAndNothingClearsIt) {
  Carregamento3 loading;
  EXPECT_FALSE(loading.ProtocoloCarregamento_Specified());
  // Each of these passes a default or empty value, yet each call still sets its flag, so a writer
  // would emit the element.
  loading.SetProtocoloCarregamento(0);
  loading.SetCodigoIntegracaoFilial("");
  loading.SetMotorista(nullptr);
  loading.SetProtocolosPedidos({});
  EXPECT_TRUE(loading.ProtocoloCarregamento_Specified());
  EXPECT_TRUE(loading.CodigoIntegracaoFilial_Specified());
  EXPECT_TRUE(loading.Motorista_Specified());
  EXPECT_TRUE(loading.ProtocolosPedidos_Specified());
  EXPECT_FALSE(loading.Veiculo_Specified());
  // The stored test is what a writer asks, in wire order.
  const TypeInfo& cls = Carregamento3::ClassInfo();
  // Property indexes follow the order of cls.properties, so only the four names set above may
  // report stored.
  for (std::size_t i = 0; i < cls.property_count; ++i) {
    const std::string name = cls.properties[i].name;
    const bool set = name == "ProtocoloCarregamento" || name == "CodigoIntegracaoFilial" || name == "Motorista" ||
                     name == "ProtocolosPedidos";
    EXPECT_EQ(loading.IsStored(i), set) << name;
  }
  // A second assignment changes the value, and the flag set earlier stays on.
  loading.SetProtocoloCarregamento(7);
  EXPECT_EQ(loading.ProtocoloCarregamento(), 7);
  EXPECT_TRUE(loading.ProtocoloCarregamento_Specified());
}

TEST(Contract, EnumerationElementsStartAtTheFirstValueUnspecified) {
  Veiculo4 vehicle;
  // An unset enumeration element reads as its first value, NaoAplicavel, while its flag stays off.
  EXPECT_EQ(vehicle.TipoCarroceria(), TipoCarroceria::NaoAplicavel);
  EXPECT_FALSE(vehicle.TipoCarroceria_Specified());
  vehicle.SetTipoCarroceria(TipoCarroceria::Sider);
  EXPECT_TRUE(vehicle.TipoCarroceria_Specified());
  DadosBancarios2 account;
  account.SetTipoContaBanco(TipoContaBanco::Poupança);
  EXPECT_EQ(account.TipoContaBanco(), TipoContaBanco::Poupança);
}

TEST(Contract, RequiredElementsAreAlwaysStored) {
  Booking2 booking;
  EXPECT_EQ(booking.ModeOfTransport(), 0);
  // Booking2 reports every property stored from construction, even while ModeOfTransport still
  // holds 0.
  for (std::size_t i = 0; i < Booking2::ClassInfo().property_count; ++i) EXPECT_TRUE(booking.IsStored(i));
  booking.SetModeOfTransport(3);
  EXPECT_EQ(booking.ModeOfTransport(), 3);
}

// A contract whose destructor records how it was freed.
std::vector<std::string>* free_log = nullptr;

// Probe derives from a contract class so the owner deletes it through the base pointer; when given
// a slot, it also records whether that slot was nulled before deletion.
template <class Base>
struct Probe : Base {
  Probe(std::string n, std::vector<Base*>* a = nullptr, std::size_t i = 0) : name(std::move(n)), array(a), index(i) {}
  ~Probe() override {
    // The owner clears the slot before it frees the item.
    std::string entry = name;
    // The slot is read while the destructor runs, so null here means the owner cleared it before
    // freeing the item.
    if (array) entry += (*array)[index] == nullptr ? " cleared" : " still in its slot";
    free_log->push_back(entry);
  }
  std::string name;
  std::vector<Base*>* array;
  std::size_t index;
};

TEST(Contract, DestructionFreesArraysItemByItemThenObjectsInElementOrder) {
  std::vector<std::string> log;
  // The destructor writes through this global pointer, so it must point at a live log for as long
  // as any Probe can be deleted.
  free_log = &log;
  {
    auto* vehicle = new Veiculo4;
    vehicle->SetAnexos({nullptr});
    vehicle->SetReboques({nullptr, nullptr, nullptr});
    // The probes look at the contract's own arrays, which are what it frees.
    auto& anexos = const_cast<ArrayOfAnexo&>(vehicle->Anexos());
    auto& reboques = const_cast<ArrayOfVeiculo2&>(vehicle->Reboques());
    anexos[0] = new Probe<Anexo2>("anexo", &anexos, 0);
    reboques[0] = new Probe<Veiculo4>("reboque 1", &reboques, 0);
    // The owner must skip null slot 1; only two reboque entries reach the log.
    reboques[2] = new Probe<Veiculo4>("reboque 2", &reboques, 2);  // slot 1 stays null
    vehicle->SetModelo(new Probe<Modelo2>("modelo"));
    vehicle->SetCentroResultado(new Probe<CentroResultado3>("centro"));
    vehicle->SetCapacidadeMaximaTanque(new TXSDecimal("120.5"));
    delete vehicle;
  }
  free_log = nullptr;
  // Array items come first, with Anexos before Reboques, and then the single objects, with centro
  // before modelo; the decimal is no Probe and leaves no entry.
  const std::vector<std::string> expected = {"anexo cleared", "reboque 1 cleared", "reboque 2 cleared", "centro",
                                             "modelo"};
  EXPECT_EQ(log, expected);
}

TEST(Contract, ASetterFreesNothingItReplaces) {
  // The contract does not free first when second replaces it, so the test keeps ownership and
  // deletes it itself.
  auto* first = new Modelo2;
  auto* second = new Modelo2;
  {
    Veiculo4 vehicle;
    vehicle.SetModelo(first);
    vehicle.SetModelo(second);
    EXPECT_EQ(vehicle.Modelo(), second);
    // A replaced array is released, its items are not.
    auto* kept = new Anexo2;
    vehicle.SetAnexos({kept});
    // Swapping in an empty array releases the old array but not kept, which the test then deletes
    // by hand.
    vehicle.SetAnexos({});
    delete kept;
  }
  // The contract freed only `second`; `first` is still the caller's.
  first->SetDescricao("still alive");
  EXPECT_EQ(first->Descricao(), "still alive");
  delete first;
}

TEST(Contract, AReplyEnvelopeFreesItsPageAndEverythingInIt) {
  // Deleting the reply must free the page, its items and everything they hold, including nested
  // trailers, while skipping the null item.
  auto* reply = new RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2;
  auto* page = new PaginacaoOfCarregamentoYCIsJlsP2;
  auto* loading = new Carregamento3;
  loading->SetMotorista(new Motorista6);
  auto* vehicle = new Veiculo4;
  vehicle->SetReboques({new Veiculo4, nullptr});
  loading->SetVeiculo(vehicle);
  // lot is never attached to the reply, so deleting it exercises only its own freeing of the date
  // and the decimal.
  auto* lot = new Lote2;
  lot->SetDataValidade(new TXSDateTime(TDateTime(45000.5)));
  lot->SetQuantidadeLote(new TXSDecimal("3"));
  delete lot;
  loading->SetProtocolosPedidos({1, 2, 3});
  page->SetItens({loading, nullptr, new Carregamento3});
  page->SetNumeroTotalDeRegistro(2);
  reply->SetObjeto(page);
  reply->SetStatus(true);
  delete reply;  // a leak or a double free fails under the sanitizers
}

TEST(Contract, ScalarArraysAndVariantsAreHeldByValue) {
  TipoOperacao2 operation;
  // Scalar strings are held by value, and the empty string still counts as an item.
  operation.SetCNPJsDaOperacao({"00000000000191", ""});
  EXPECT_EQ(operation.CNPJsDaOperacao().size(), 2u);
  Cliente2 customer;
  // A Variant keeps either an integer or a string, and each item reads back in the form it was
  // stored in.
  customer.SetCidades({Variant(int64_t{3550308}), Variant(std::string("Santos"))});
  EXPECT_EQ(customer.Cidades()[1].AsString(), "Santos");
  RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 reply;
  // Setting a plain enumeration reply value sets its flag just as an object setter does.
  reply.SetObjeto(RetornoSolicitacaoCancelamento::EmCancelamento);
  EXPECT_TRUE(reply.Objeto_Specified());
}

}  // namespace
}  // namespace keldo::WSCargas
