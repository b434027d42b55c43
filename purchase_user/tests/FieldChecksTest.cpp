// The request editor's field checks and look-ups, driven as a user would:
// a bad value is refused with its message and the focus goes back; F3
// opens the look-up and the chosen row comes back into the field.
#include <gtest/gtest.h>

#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Keys.h"
#include "purchase_user/tests/support/EditorFixture.h"

namespace keldo::editor_fixture {
namespace {

using Ed = TF_Detalhe_Solicitacao_Compra_Usuario;

// Adds nothing to EditorTest, so every test below runs on the fixture's data and uses its
// NewRequest, TypeAndLeave, Leave and driver helpers.
class FieldChecksTest : public EditorTest {};

// A new request shows the fixture's own company and employee names and an initial stock of "0,00"
// before anything is typed, and the pending-requests button stays hidden.
TEST_F(FieldChecksTest, NewRequestTakesTheFocusInTheTypeBoxAndShowsTheDefaults) {
  NewRequest([&](Ed& ed) {
    EXPECT_EQ(ed.ActiveControl(), ed.AdrockDBRadioGroup1);
    EXPECT_EQ(ed.DBTxtEmpresa->Caption(), "EMPRESA UM");
    EXPECT_EQ(ed.DBTxtSolicitante->Caption(), "JOAO DA SILVA");
    EXPECT_EQ(ed.stEstoqueInicial->Caption(), "0,00");
    EXPECT_FALSE(ed.B_SolicitacoesPendentes->Visible());
    Leave(ed);
  });
}

TEST_F(FieldChecksTest, EachCheckRefusesABadValueWithItsMessageAndKeepsTheFocus) {
  // Twenty nines exceed the largest 64-bit integer, which has nineteen digits, so the cases using
  // this text check codes that no integer field or key can hold.
  const std::string kHuge = "99999999999999999999";
  struct Case {
    const char* what;
    bool direct;       // "Aplicação Direta" chosen first
    bool material;     // the catalogue's material typed first
    // A pointer to a member of Ed, so one table can name any of the editor's edit boxes;
    // ed.*c.field then reads that box from the editor built for the current case.
    TDBEdit* Ed::*field;
    std::string value;
    std::string message;
    // Usually the checked field itself, but a commitment typed before any material sends the focus
    // to the material box instead.
    TDBEdit* Ed::*focus;  // where the focus ends
  };
  const Case cases[] = {
      {"company not visible", false, false, &Ed::DBEdit1, "2",
       "Usuário não tem Permissão para esta Empresa! - Verifique!", &Ed::DBEdit1},
      {"stockroom of no stock", false, false, &Ed::DBEdit13, "99",
       "Almoxarifado inexistente ou não pertence a empresa selecionada!", &Ed::DBEdit13},
      {"blocked material", false, false, &Ed::DBEdit2, std::to_string(kMaterialBloqueado),
       "Não é possível realizar esta operação com um material bloqueado !", &Ed::DBEdit2},
      {"material without stock", false, false, &Ed::DBEdit2, std::to_string(kMaterialSemEstoque),
       "Material não Existente !", &Ed::DBEdit2},
      {"direct-application material in a stock request", false, false, &Ed::DBEdit2,
       std::to_string(kMaterialAplicacao), "Material não Existente !", &Ed::DBEdit2},
      {"material not to be bought", false, false, &Ed::DBEdit2, std::to_string(kMaterialSemCompra),
       "ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! ",
       &Ed::DBEdit2},
      {"unknown employee", false, false, &Ed::DBEdit11, "999", "Funcionário Inexistente !", &Ed::DBEdit11},
      {"commitment before the material", true, false, &Ed::DBEdit14, std::to_string(kEmpenho),
       "Material deve ser informado antes de selecionar o empenho !", &Ed::DBEdit2},
      {"unknown commitment", true, true, &Ed::DBEdit14, "999", "Empenho Inexistente !", &Ed::DBEdit14},
      {"inactive commitment", true, true, &Ed::DBEdit14, std::to_string(kEmpenhoInativo),
       "Empenho Desativado!!", &Ed::DBEdit14},
      {"unknown cost object", false, false, &Ed::DBEdit12, "999", "Objeto de Custo Inexistente !",
       &Ed::DBEdit12},
      {"inactive cost object", false, false, &Ed::DBEdit12, std::to_string(kObjetoCustoInativo),
       "Objeto de Custo não esta Ativo!!", &Ed::DBEdit12},
      {"closed work order", true, false, &Ed::edtOrdemServico, std::to_string(kOrdemEncerrada),
       "Ordem de Serviço Inexistente ou Encerrada!", &Ed::edtOrdemServico},
      // Codes no integer holds are codes that do not exist. (The employee's
      // field is an integer: it refuses such a text with the conversion
      // error before its check.)
      {"commitment past the integers", true, true, &Ed::DBEdit14, kHuge, "Empenho Inexistente !", &Ed::DBEdit14},
      {"cost object past the integers", false, false, &Ed::DBEdit12, kHuge, "Objeto de Custo Inexistente !",
       &Ed::DBEdit12},
      {"work order past the integers", true, false, &Ed::edtOrdemServico, kHuge,
       "Ordem de Serviço Inexistente ou Encerrada!", &Ed::edtOrdemServico},
  };
  // NewRequest runs once per case, so each case types into an editor of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRequest([&](Ed& ed) {
      // Some checks only run for a direct-application request or once a material is set, so those
      // steps come before the value under test.
      if (c.direct) driver->Select(ed.AdrockDBRadioGroup1, 1);
      if (c.material) TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      // Counting the messages first lets the assertion below prove that this field's check added a
      // message, not some earlier step.
      const size_t shown = driver->Messages().size();
      TypeAndLeave(ed.*c.field, c.value);
      // Pending messages are handled before counting, so a message queued while leaving the field
      // is seen.
      driver->ProcessMessages();
      ASSERT_GT(driver->Messages().size(), shown);
      EXPECT_EQ(driver->LastMessage(), c.message);
      EXPECT_EQ(ed.ActiveControl(), ed.*c.focus);
      // Besides moving the focus, a commitment refused for lack of a material is wiped from its
      // box.
      if (c.field == &Ed::DBEdit14 && !c.material) {
        EXPECT_EQ(ed.DBEdit14->Text(), "");
      }
      Leave(ed);
    });
  }
}

// The description beside a code is that code's own: a code emptied shows
// none, and one its check refuses shows its own, never the one of the code
// typed before.
TEST_F(FieldChecksTest, ACodeShowsItsOwnDescriptionWhateverItsCheckDecided) {
  struct Case {
    const char* what;
    TDBEdit* Ed::*field;
    TDBText* Ed::*shown;
    int first;
    const char* first_shown;
    // An empty text means the field is emptied by Delete and Return instead of being typed over.
    std::string then;  // empty: the field emptied
    const char* then_shown;
  };
  const Case cases[] = {
      {"commitment emptied", &Ed::DBEdit14, &Ed::DBText1, kEmpenho, "MANUTENCAO", "", ""},
      {"commitment refused as inactive", &Ed::DBEdit14, &Ed::DBText1, kEmpenho, "MANUTENCAO",
       std::to_string(kEmpenhoInativo), "ANTIGO"},
      {"cost object emptied", &Ed::DBEdit12, &Ed::DBText4, kObjetoCusto, "OBRA", "", ""},
      {"cost object refused as inactive", &Ed::DBEdit12, &Ed::DBText4, kObjetoCusto, "OBRA",
       std::to_string(kObjetoCustoInativo), "PARADO"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRequest([&](Ed& ed) {
      driver->Select(ed.AdrockDBRadioGroup1, 1);
      TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      TypeAndLeave(ed.*c.field, std::to_string(c.first));
      // The accepted first code shows its description, so the later check proves that description
      // is replaced and not kept.
      EXPECT_EQ((ed.*c.shown)->Caption(), c.first_shown);
      // Emptying is done with keys because typing an empty text would not clear the box the way a
      // user does.
      if (c.then.empty()) {
        driver->Focus(ed.*c.field);
        driver->PressKey(VK_DELETE);
        driver->PressKey(VK_RETURN);
      } else {
        TypeAndLeave(ed.*c.field, c.then);
      }
      // For example, after commitment "MANUTENCAO" an inactive code is refused yet shows "ANTIGO",
      // its own name; an emptied code shows "".
      EXPECT_EQ((ed.*c.shown)->Caption(), c.then_shown);
      Leave(ed);
    });
  }
}

TEST_F(FieldChecksTest, AGoodMaterialFillsItsNamesAndTheFocusMovesOn) {
  NewRequest([&](Ed& ed) {
    TypeAndLeave(ed.DBEdit13, std::to_string(kAlmoxarifado));
    EXPECT_EQ(ed.DBTxtAlmoxarifado->Caption(), "CENTRAL");
    // A good material must add no message, so the count taken here is compared after leaving the
    // field.
    const size_t shown = driver->Messages().size();
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
    EXPECT_EQ(driver->Messages().size(), shown);
    // The focus leaving the material box shows that its check passed; a refused value keeps the
    // focus there.
    EXPECT_NE(ed.ActiveControl(), ed.DBEdit2);
    EXPECT_EQ(ed.DBTxtMaterial->Caption(), "BOMBA 1CV");
    EXPECT_EQ(ed.DBText2->Caption(), "HIDRAULICA");
    EXPECT_EQ(ed.DBText3->Caption(), "BOMBAS");
    EXPECT_EQ(ed.DBTxtQuantidade->Caption(), "UNIDADE");
    Leave(ed);
  });
}

TEST_F(FieldChecksTest, F3OpensTheLookUpAndTheChosenRowComesBackIntoTheField) {
  struct Case {
    const char* what;
    bool direct;
    bool material;
    TDBEdit* Ed::*field;
    int chosen;
    // A function, not a fixed control, because each field's description lives in a different label
    // of the editor.
    std::function<std::string(Ed&)> shown;
    std::string expected;
  };
  const Case cases[] = {
      {"company", false, false, &Ed::DBEdit1, kEmpresa, [](Ed& e) { return e.DBTxtEmpresa->Caption(); },
       "EMPRESA UM"},
      {"stockroom", false, false, &Ed::DBEdit13, kAlmoxarifado,
       [](Ed& e) { return e.DBTxtAlmoxarifado->Caption(); }, "CENTRAL"},
      {"material", false, false, &Ed::DBEdit2, kMaterial, [](Ed& e) { return e.DBTxtMaterial->Caption(); },
       "BOMBA 1CV"},
      {"employee", false, false, &Ed::DBEdit11, kFuncionario,
       [](Ed& e) { return e.DBTxtSolicitante->Caption(); }, "JOAO DA SILVA"},
      {"commitment", true, true, &Ed::DBEdit14, kEmpenho, [](Ed& e) { return e.DBText1->Caption(); },
       "MANUTENCAO"},
      {"cost object", false, false, &Ed::DBEdit12, kObjetoCusto,
       [](Ed& e) { return e.DBText4->Caption(); }, "OBRA"},
      {"work order", true, false, &Ed::edtOrdemServico, kOrdemAberta,
       [](Ed& e) { return e.txtOrdemServico->Caption(); }, "TROCA DE BOMBA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewRequest([&](Ed& ed) {
      if (c.direct) driver->Select(ed.AdrockDBRadioGroup1, 1);
      if (c.material) TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      bool listed = false;
      // The handler is registered before F3 is pressed; when the look-up opens it seeks the chosen
      // code in the first column and clicks OK.
      driver->ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm& form) {
        auto& search = static_cast<TF_PesquisaGlobal5&>(form);
        // listed records whether the look-up offered the chosen code, so a missing row fails apart
        // from the field check below.
        listed = search.Query->Locate(search.Query->Fields()[0].FieldName(), Variant(int64_t{c.chosen}));
        driver->Click(search.B_OK);
      });
      driver->Focus(ed.*c.field);
      driver->PressKey(VK_F3);
      EXPECT_TRUE(listed);
      // The chosen row's code comes back into the field as text and its check then fills the
      // description read next.
      EXPECT_EQ((ed.*c.field)->Text(), std::to_string(c.chosen));
      EXPECT_EQ(c.shown(ed), c.expected);
      Leave(ed);
    });
  }
}

TEST_F(FieldChecksTest, TheMaterialLookUpBindsTheStockroomText) {
  // With write-off in use the look-up lists only materials stocked in the
  // stockroom typed; the text is a bound value, never statement text.
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_BAIXA_SOLICIT_COMPRA = 1");
  NewRequest([&](Ed& ed) {
    // Starts at -1 so that a look-up that never opens fails the check below instead of passing
    // with zero rows.
    int rows = -1;
    driver->ExpectModal("TF_PesquisaGlobal5", [&](TCustomForm& form) {
      auto& search = static_cast<TF_PesquisaGlobal5&>(form);
      rows = search.Query->RecordCount();
      driver->Click(search.B_Cancela);
    });
    // The button beside the material box opens the material look-up while no stockroom has been
    // typed.
    driver->Click(ed.SpeedButton6);
    // An empty stockroom text bound as a value matches no stockroom, so the look-up lists no
    // material at all.
    EXPECT_EQ(rows, 0);  // no stockroom yet: nothing is listed
    Leave(ed);
  });
}

}  // namespace
}  // namespace keldo::editor_fixture
