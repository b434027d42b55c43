// The word search of the search dialogs on a date column: the date is
// searched as the session writes it (DD/MM/YYYY), so "Contendo" "12/2026"
// lists what was opened in December 2026.
#include "framework/C_PesquisaGlobal5.h"

#include "framework/tests/support/DialogTestFixture.h"

namespace keldo::testing {
namespace {

// Fixture with five orders in KELDO__ORDEM_TESTE and a TF_PesquisaGlobal5 dialog created under the
// application. The searches below read the orders back through the name KELDO.ORDEM_TESTE.
class SearchDateColumnTest : public DialogTestFixture {
 protected:
  void SetUp() override {
    DialogTestFixture::SetUp();
    Db().Exec("CREATE TABLE KELDO__ORDEM_TESTE (NUMERO NUMBER(6), DESCRICAO VARCHAR2(40), DATA_ABERTURA DATE)");
    const struct {
      int64_t number;
      const char* description;
      // The date is given as a day number whose fraction is the time of day, as the row of order
      // 14 shows.
      double opened;
    } orders[] = {
        {10, "Troca de rolamento", 46357},  // 01/12/2026
        {11, "Pintura", 46338},             // 12/11/2026: the day is 12, the month is not
        {12, "Solda do chassi", 46371},     // 15/12/2026
        {13, "Revisão", 46001},             // 10/12/2025
        {14, "Lubrificação", 46387.75},     // 31/12/2026 18:00
    };
    for (const auto& order : orders) {
      Db().Insert("KELDO.ORDEM_TESTE", {{"NUMERO", order.number},
                                        {"DESCRICAO", std::string(order.description)},
                                        {"DATA_ABERTURA", order.opened}});
    }
    dialog_ = Create<TF_PesquisaGlobal5>(&Application());
  }
  TF_PesquisaGlobal5* dialog_ = nullptr;
};

TEST_F(SearchDateColumnTest, ContainingAMonthListsTheOrdersOpenedInIt) {
  Codes contained, started;
  Driver().ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm&) {
    // Each search picks the comparison and types the word into Word_Search. F3 then runs it, and
    // the NUMERO texts of the rows the query holds afterwards are returned.
    auto search = [&](const char* comparison, const char* word) {
      Driver().Select(dialog_->ComboBox2, comparison);
      Driver().Focus(dialog_->Word_Search);
      // Clearing first keeps the second word from being appended to the first one's "12/2026".
      dialog_->Word_Search->SetText("");
      Driver().TypeText(word);
      Driver().PressKey(VK_F3);
      return ColumnTexts(*dialog_->Query, "NUMERO");
    };
    Driver().Select(dialog_->ComboBox1, "Data Abertura");
    // Only orders 10, 12 and 14 have "12/2026" in their DD/MM/YYYY text. Order 11 reads 12/11/2026
    // and order 13 is in 2025.
    contained = search("Contendo", "12/2026");
    // "Iniciado" compares the start of the text: 11 (12/11), 12 (15/12) and 13 (10/12) begin with
    // "1", while 10 (01/12) and 14 (31/12) do not.
    started = search("Iniciado", "1");
    // Escape closes the dialog, so that Open below returns.
    Driver().PressKey(VK_ESCAPE);
  });
  dialog_->Open("SELECT NUMERO, DESCRICAO, DATA_ABERTURA \"Data Abertura\" FROM KELDO.ORDEM_TESTE ORDER BY NUMERO", 1,
                2, 3, pgWordSearch, "");
  EXPECT_EQ(contained, (Codes{"10", "12", "14"}));
  EXPECT_EQ(started, (Codes{"11", "12", "13"}));
  EXPECT_TRUE(Driver().Dialogs().empty());
}

}  // namespace
}  // namespace keldo::testing
