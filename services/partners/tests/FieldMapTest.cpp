// The boleto field map: what the start-up builds, and a shut-down that
// frees everything even when one entry fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "services/partners/UDeDadosParaJSON.h"

namespace keldo::UDeDadosParaJSON {
namespace {

// Each test starts from built lists. TearDown shuts them down unless the test already did, and a
// null ListaCamposTitulo marks lists that are already freed.
class FieldMap : public ::testing::Test {
 protected:
  void SetUp() override { BuildJsonFieldMaps(); }
  void TearDown() override {
    // Skipping here keeps a test that shut down by itself from shutting down a second time.
    if (ListaCamposTitulo) FinalizeJsonFieldMaps();
  }
};

TEST_F(FieldMap, ListsHoldTheirEntriesInOrder) {
  ASSERT_NE(ListaCamposTitulo, nullptr);
  // Entry counts per list; the index cases below rely on these sizes.
  EXPECT_EQ(ListaCamposTitulo->Count(), 58);
  EXPECT_EQ(ListaCamposImpressao->Count(), 1);
  EXPECT_EQ(ListaCamposCedente->Count(), 11);
  EXPECT_EQ(ListaCamposConta->Count(), 10);
  EXPECT_EQ(ListaCamposConvenio->Count(), 15);

  struct EntryCase {
    TFieldMapList* const* list;
    int index;
    const char* key;
    const char* column;
    const char* api;
    TJSONTipoCampo type;
  };
  using T = TJSONTipoCampo;
  // Each case checks one index for its key, dataset column, API name and JSON type. Indexes 25 and
  // 57 have an empty key and column but still carry an API name.
  const EntryCase cases[] = {
      {&ListaCamposTitulo, 0, "LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
      {&ListaCamposTitulo, 22, "VALOR", "VALOR", "TituloValor", T::tpMoney},
      {&ListaCamposTitulo, 18, "DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", T::tpString},
      {&ListaCamposTitulo, 19, "DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
      {&ListaCamposTitulo, 26, "DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", T::tpString},
      {&ListaCamposTitulo, 25, "", "", "TituloCodDesconto", T::tpString},
      {&ListaCamposTitulo, 57, "", "", "TituloTipoCobranca", T::tpString},
      {&ListaCamposImpressao, 0, "TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao",
       T::tpInteger},
      {&ListaCamposCedente, 0, "CedenteRazaoSocial", "", "", T::tpString},
      {&ListaCamposCedente, 10, "CedenteEmail", "", "", T::tpString},
      {&ListaCamposConta, 8, "ContaValidacaoAtiva", "", "", T::tpBoolean},
      {&ListaCamposConvenio, 8, "Conta", "", "", T::tpInteger},
      {&ListaCamposConvenio, 9, "ConvenioDensidaDeRemessa", "", "", T::tpInteger},
      {&ListaCamposConvenio, 14, "ConvenioNossoNumeroBanco", "", "", T::tpBoolean},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.api);
    TFieldMapList* list = *c.list;
    ASSERT_LT(c.index, list->Count());
    EXPECT_EQ(list->Strings(c.index), c.key);
    const TDeDadosParaJSON* entry = list->Objects(c.index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->NomeColunaDataSet(), c.column);
    EXPECT_EQ(entry->NomeColunaAPI(), c.api);
    EXPECT_EQ(entry->TipoDoCampoJSON(), c.type);
  }
  // Look-ups by key find the first of duplicates; the empty key is shared.
  EXPECT_EQ(ListaCamposTitulo->IndexOf("VALOR"), 22);
  // 25 is the first empty-key entry, so IndexOf returns it even though 57 and others share that
  // key.
  EXPECT_EQ(ListaCamposTitulo->IndexOf(""), 25);
  EXPECT_EQ(ListaCamposConvenio->IndexOf("Conta"), 8);
  int empty = 0;
  for (int i = 0; i < ListaCamposTitulo->Count(); ++i) {
    // In the Titulo list the key always equals the dataset column, and 26 of its 58 entries have
    // both empty.
    EXPECT_EQ(ListaCamposTitulo->Strings(i), ListaCamposTitulo->Objects(i)->NomeColunaDataSet());
    if (ListaCamposTitulo->Strings(i).empty()) ++empty;
  }
  EXPECT_EQ(empty, 26);
}

TEST_F(FieldMap, BuildingTwiceInOneLoadKeepsTheFirstLists) {
  TFieldMapList* first = ListaCamposTitulo;
  // A second build in the same load keeps the same list objects in place.
  BuildJsonFieldMaps();
  EXPECT_EQ(ListaCamposTitulo, first);
  FinalizeJsonFieldMaps();  // the inner start-up's
  // The first shut-down only undoes the second build, so the lists survive until TearDown's
  // shut-down.
  EXPECT_EQ(ListaCamposTitulo, first);
}

TEST_F(FieldMap, ShutDownFreesEverythingAndClearsTheLists) {
  // One shut-down after one build frees all five lists, nulls each pointer and brings the start-up
  // counter back to 0.
  FinalizeJsonFieldMaps();
  EXPECT_EQ(ListaCamposTitulo, nullptr);
  EXPECT_EQ(ListaCamposImpressao, nullptr);
  EXPECT_EQ(ListaCamposCedente, nullptr);
  EXPECT_EQ(ListaCamposConta, nullptr);
  EXPECT_EQ(ListaCamposConvenio, nullptr);
  EXPECT_EQ(UDeDadosParaJSONInitCounter(), 0);
}

// An entry whose BeforeDestruction throws on the first call only; its destructor records in *freed
// when it finally runs.
class FailingEntry : public TDeDadosParaJSON {
 public:
  explicit FailingEntry(bool* freed) : TDeDadosParaJSON("X", "Y", TJSONTipoCampo::tpString), freed_(freed) {}
  ~FailingEntry() override { *freed_ = true; }
  void BeforeDestruction() override {
    if (fail_) {
      // Cleared before throwing, so the test's later delete can go through.
      fail_ = false;
      throw std::runtime_error("entry cannot be freed");
    }
  }

 private:
  bool* freed_;
  bool fail_ = true;
};

TEST_F(FieldMap, AFailingEntryDoesNotKeepTheRestAlive) {
  bool failing_freed = false;
  auto* failing = new FailingEntry(&failing_freed);
  // Added after the built entries of the Conta list, so the failure comes at the end of that list.
  ListaCamposConta->AddObject("falha", failing);
  // An entry after the failing one: left alive, the leak check reports it.
  ListaCamposConta->AddObject("depois", new TDeDadosParaJSON("", "", TJSONTipoCampo::tpString));
  FinalizeJsonFieldMaps();
  // Even though one entry threw, shut-down still clears this list's pointer.
  EXPECT_EQ(ListaCamposConta, nullptr);
  EXPECT_EQ(ListaCamposConvenio, nullptr);  // lists after the failure are freed too
  // The failing entry was never destroyed, so the test still has to delete it.
  EXPECT_FALSE(failing_freed);
  delete failing;  // it failed once; now it goes
  EXPECT_TRUE(failing_freed);
}

}  // namespace
}  // namespace keldo::UDeDadosParaJSON
