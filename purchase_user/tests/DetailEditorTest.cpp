// The request editor's showing states, the request type and the ledger
// accounts of a unified chart.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "framework/tests/support/LayoutCheck.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Keys.h"
#include "purchase_user/tests/support/EditorFixture.h"

namespace keldo::editor_fixture {
namespace {

using Ed = TF_Detalhe_Solicitacao_Compra_Usuario;
using keldo::testing::ExpectLaidOut;

class DetailEditorTest : public EditorTest {
 protected:
  // The unified chart, with account 32 beside the fixture's.
  void UnifiedChartWithAccount32() {
    db->Exec(
        "UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1;"
        "INSERT INTO KELDO_GER__EMPENHO VALUES (32, 'OUTRA', 1, 1);");
  }
};

TEST_F(DetailEditorTest, AChangedRequestShowsAsItsStateAllows) {
  struct Case {
    const char* what;
    std::string aprovado;
    bool in_process;
    bool can_save, material_enabled;
  };
  const Case cases[] = {
      {"waiting", "P", false, true, true},
      {"in a purchase process", "P", true, true, false},
      {"approved", "S", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__SOLICITACAO_COMPRA");
    AddStoredRequest(900, 2, c.aprovado, DateOf(Now()).Days() + 0.1);
    if (c.in_process) db->Exec("UPDATE KELDO_MAT__SOLICITACAO_COMPRA SET ANO_PROCESSO = 2026, NUMERO_PROCESSO = 5");
    List().B_LocalizaClick(nullptr);
    ChangeRequest([&](Ed& ed) {
      // Approved: the date edit is disabled with the rest, so it takes no focus.
      EXPECT_EQ(ed.AdrockDBDateTimeEdit1->Enabled(), c.can_save);
      if (c.can_save) {
        EXPECT_EQ(ed.ActiveControl(), ed.AdrockDBDateTimeEdit1);
      }
      EXPECT_FALSE(ed.AdrockDBRadioGroup1->Enabled());
      EXPECT_TRUE(ed.DBEdit8->ReadOnly());
      EXPECT_TRUE(ed.DBEdit7->ReadOnly());
      EXPECT_EQ(ed.B_Grava->Enabled(), c.can_save);
      EXPECT_EQ(ed.DBEdit2->Enabled(), c.material_enabled);
      EXPECT_EQ(ed.DBEdit3->Enabled(), c.material_enabled);
      EXPECT_EQ(ed.SpeedButton6->Enabled(), c.material_enabled && c.can_save);
      if (!c.can_save) {
        EXPECT_TRUE(ed.DBEdit13->ReadOnly());  // approved: view only
      }
      Leave(ed);
    });
  }
}

TEST_F(DetailEditorTest, SwitchingToStockWithADirectApplicationMaterialIsRefused) {
  NewRequest([&](Ed& ed) {
    driver->Select(ed.AdrockDBRadioGroup1, 1);
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterialAplicacao));
    driver->Select(ed.AdrockDBRadioGroup1, 0);
    EXPECT_EQ(driver->LastMessage(), "Para o material informado, o tipo de Aplicação deve ser Direta.");
    EXPECT_EQ(ed.MainTable->FieldByName("TIPO").AsString(), "2");
    Leave(ed);
  });
}

TEST_F(DetailEditorTest, AUnifiedChartHidesTheConsumptionGroupOfAStockRequest) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = 1");
  NewRequest([&](Ed& ed) {
    EXPECT_FALSE(ed.GroupBox1->Visible());
    EXPECT_EQ(ed.Height(), 660 - ed.GroupBox1->Height());
    EXPECT_EQ(ed.Label15->Caption(), "Conta Contábil");
    driver->Select(ed.AdrockDBRadioGroup1, 1);
    EXPECT_TRUE(ed.GroupBox1->Visible());
    EXPECT_EQ(ed.Height(), 660);
    Leave(ed);
  });
}

TEST_F(DetailEditorTest, EveryControlHasItsPlaceWithAndWithoutTheConsumptionGroup) {
  for (const bool unified : {false, true}) {
    SCOPED_TRACE(unified ? "unified chart, stock request: group hidden" : "group shown");
    db->Exec(std::string("UPDATE KELDO__CONFIG_KELDO SET PLANO_CONTAS_UNIFICADO = ") + (unified ? "1" : "0"));
    NewRequest([&](Ed& ed) {
      ASSERT_EQ(ed.GroupBox1->Visible(), !unified);
      ed.B_SolicitacoesPendentes->SetVisible(true);  // shown while pending requests exist
      ExpectLaidOut(*ed.Panel1);
      EXPECT_EQ(ed.PageControl1->PageCount(), 2);
      for (int i = 0; i < ed.PageControl1->PageCount(); ++i) ExpectLaidOut(*ed.PageControl1->Pages(i));
      Leave(ed);
    });
  }
}

// The family text holds a name as long as "EQUIPAMENTOS DE PROTEÇÃO" (material
// 1482's family) before the "Grupo" label begins: 178 pixels hold it at the
// desktop's fonts, as the direct dialog's family text, measured there, does.
TEST_F(DetailEditorTest, TheFamilyTextHoldsALongNameBeforeTheGroupLabel) {
  NewRequest([&](Ed& ed) {
    EXPECT_GE(ed.DBText2->Width(), 178);
    const auto* group_label = dynamic_cast<const TControl*>(ed.FindComponent("LabelGrupo"));
    ASSERT_NE(group_label, nullptr);
    EXPECT_LE(ed.DBText2->Left() + ed.DBText2->Width(), group_label->Left());
    EXPECT_LE(group_label->Left() + group_label->Width(), ed.DBText3->Left());
    Leave(ed);
  });
}

TEST_F(DetailEditorTest, AnAccountOutsideTheAllowedListIsRefusedWithTheReason) {
  UnifiedChartWithAccount32();
  struct Case {
    const char* what;
    const char* setup;  // SQLite text
    std::string message;
  };
  const Case cases[] = {
      {"no allowed account at all", "", "Código conta contábil informado não existe"},
      {"the group has no configured account",
       "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (500, 1, 30);",
       "Conta contábil inválida para esta empresa"},
      {"the group has configured accounts",
       "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA) VALUES (500, 1, 30);"
       "INSERT INTO KELDO_MAT__GRUPO_OBJETO_EMPENHO (CODIGO_FAMILIA, CODIGO_GRUPO, CODIGO_EMPENHO) VALUES (1, 1, 30);",
       "Conta contábil inválida para o material informado (Material: BOMBA 1CV).\rSó serão permitidas o uso das "
       "contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: BOMBAS)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_MAT__GRUPO_OBJETO_EMPENHO; DELETE FROM KELDO_FIS__CONTA_CONTABIL;");
    if (*c.setup) db->Exec(c.setup);
    NewRequest([&](Ed& ed) {
      driver->Select(ed.AdrockDBRadioGroup1, 1);
      TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      TypeAndLeave(ed.DBEdit14, "32");
      EXPECT_EQ(driver->LastMessage(), c.message);
      EXPECT_EQ(ed.ActiveControl(), ed.DBEdit14);
      EXPECT_EQ(ed.DBText1->Caption(), "");
      Leave(ed);
    });
  }
}

// Leaving the account field runs the account's own check, outside a save
// too: an account with one linked cost object puts that one over the one
// the request had, one that takes none empties it; either way the cost
// object's field is then locked.
TEST_F(DetailEditorTest, LeavingAnAccountGivesTheCostObjectWhatTheAccountAsks) {
  UnifiedChartWithAccount32();
  struct Case {
    const char* what;
    const char* setup;  // SQLite text
    std::optional<int64_t> cost_object;
  };
  const Case cases[] = {
      {"one linked cost object",
       "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO) "
       "VALUES (500, 1, 32, 1);"
       "INSERT INTO KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (500, 20);",
       kObjetoCusto},
      {"an account that takes none",
       "INSERT INTO KELDO_FIS__CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, POSSUI_CENTRO_CUSTO) "
       "VALUES (500, 1, 32, 0);",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db->Exec("DELETE FROM KELDO_FIS__CONTA_CONTABIL_OBJETO_CUSTO; DELETE FROM KELDO_FIS__CONTA_CONTABIL;");
    db->Exec(c.setup);
    NewRequest([&](Ed& ed) {
      driver->Select(ed.AdrockDBRadioGroup1, 1);
      TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      TField& cost_object = ed.MainTable->FieldByName("CODIGO_OBJETO_CUSTO_ORCAMENTO");
      cost_object.SetAsInteger(kObjetoCustoInativo);
      TypeAndLeave(ed.DBEdit14, "32");
      if (c.cost_object) {
        EXPECT_EQ(cost_object.AsInteger(), *c.cost_object);
      } else {
        EXPECT_TRUE(cost_object.IsNull()) << cost_object.AsString();
      }
      EXPECT_TRUE(ed.DBEdit12->ReadOnly());
      Leave(ed);
    });
  }
}

// Under the lead time the delivery is the request date plus the material's
// lead time in whole days, and a date changed after the material takes the
// delivery with it, later or earlier.
TEST_F(DetailEditorTest, TheMaterialOfANewRequestSetsOrEmptiesTheExpectedDelivery) {
  db->Exec("UPDATE KELDO_MAT__MATERIAL SET LEAD_TIME = 7 WHERE CODIGO_MATERIAL = 100");
  for (int lead_times : {1, 0}) {
    SCOPED_TRACE(lead_times);
    db->Exec("UPDATE KELDO__CONFIG_KELDO SET UTILIZA_LEAD_TIME = " + std::to_string(lead_times));
    NewRequest([&](Ed& ed) {
      TField& previsao = ed.MainTable->FieldByName("PREVISAO_ENTREGA");
      previsao.SetAsDateTime(DateOf(Now()) + 30);  // typed before the material
      TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
      TField& data = ed.MainTable->FieldByName("DATA");
      if (lead_times == 1) {
        EXPECT_DOUBLE_EQ(previsao.AsDateTime().Days(), DateOf(data.AsDateTime()).Days() + 7);
        EXPECT_FALSE(ed.AdrockDBDateTimeEdit2->Enabled());
        for (const double days : {20.0, -3.0}) {
          SCOPED_TRACE(days);
          data.SetAsDateTime(TDateTime(DateOf(Now()).Days() + days));
          EXPECT_DOUBLE_EQ(previsao.AsDateTime().Days(), DateOf(Now()).Days() + days + 7);
        }
      } else {
        EXPECT_TRUE(previsao.IsNull());
        EXPECT_TRUE(ed.AdrockDBDateTimeEdit2->Enabled());
      }
      Leave(ed);
    });
  }
}

// A user who may change requests but not enter them: in the editor of a
// stored request neither "Novo", its menu item nor the Insert key leads to a
// new request, and no number is drawn for one.
TEST_F(DetailEditorTest, WithoutTheInsertRightTheEditorEntersNoNewRequest) {
  AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.1);
  db->SetPermissions(1, 0, 0);
  const std::string sequence = "SELECT LAST_VALUE FROM KELDO_SEQUENCES WHERE NAME = 'KELDO_MAT.SQ_SOLICITACAO_COMPRA'";
  const int64_t drawn = Count(sequence);
  List().B_LocalizaClick(nullptr);
  ChangeRequest([&](Ed& ed) {
    EXPECT_FALSE(ed.B_Novo->Enabled());
    EXPECT_FALSE(ed.Novo1->Enabled());
    driver->Focus(ed.DBEdit5);
    driver->PressKey(VK_INSERT);
    EXPECT_EQ(ed.MainTable->State(), dsEdit);
    EXPECT_EQ(ed.DBEdit7->Text(), "900");
    Leave(ed);
  });
  EXPECT_EQ(Count(sequence), drawn);
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), 1);
}

// With the request date open to typing, a request whose date box was
// emptied is refused with the reason and the focus goes back to the date:
// stored without a date it would never be listed again. A date typed again
// saves it, listed.
TEST_F(DetailEditorTest, ARequestWhoseDateWasEmptiedIsRefused) {
  db->Exec("UPDATE KELDO__CONFIG_KELDO SET DATA_SOLICITACAO_COMPRA = 1;"
           "UPDATE KELDO_MAT__IDENTIFICACAO SET CONFIRMA = 1");
  int64_t numero = 0;
  NewRequest([&](Ed& ed) {
    numero = ed.MainTable->FieldByName("NUMERO_SOLICITACAO").AsInteger();
    TypeAndLeave(ed.DBEdit13, std::to_string(kAlmoxarifado));
    TypeAndLeave(ed.DBEdit2, std::to_string(kMaterial));
    TypeAndLeave(ed.DBEdit3, "3");
    ed.MainTable->FieldByName("PREVISAO_ENTREGA").SetAsDateTime(DateOf(Now()) + 5);
    driver->Type(ed.AdrockDBDateTimeEdit1, "");
    driver->PressKey(VK_DELETE);
    driver->PressKey(VK_TAB);
    ASSERT_TRUE(ed.MainTable->FieldByName("DATA").IsNull()) << ed.AdrockDBDateTimeEdit1->Text();
    driver->Click(ed.B_Grava);
    EXPECT_EQ(driver->LastMessage(), "É necessário informar a data de solicitação!");
    EXPECT_EQ(ed.ActiveControl(), ed.AdrockDBDateTimeEdit1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA"), 0);
    driver->Type(ed.AdrockDBDateTimeEdit1, FormatDateTime("dd/mm/yyyy", Now()));
    driver->PressKey(VK_TAB);
    driver->Click(ed.B_Grava);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA WHERE DATA IS NOT NULL AND NUMERO_SOLICITACAO = " +
                  std::to_string(numero)),
            1);
  EXPECT_TRUE(List().MainTable.Locate("NUMERO_SOLICITACAO", {Variant(numero)}));
}

TEST_F(DetailEditorTest, ACancelledFileOnARequestWithoutAttachmentsStoresNoRow) {
  AddStoredRequest(900, 2, "P", DateOf(Now()).Days() + 0.1);
  ChangeRequest([&](Ed& ed) {
    driver->SelectPage(ed.PageControl1, 1);
    driver->CancelOpenDialog();
    driver->Click(ed.B_AdicionaAnexo);
    EXPECT_EQ(ed.Q_Anexos.State(), dsBrowse);
    Leave(ed);
  });
  EXPECT_EQ(Count("SELECT COUNT(*) FROM KELDO_MAT__SOLICITACAO_COMPRA_ANEXOS"), 0);
  EXPECT_EQ(driver->UnusedAnswers(), 0);
}

}  // namespace
}  // namespace keldo::editor_fixture
