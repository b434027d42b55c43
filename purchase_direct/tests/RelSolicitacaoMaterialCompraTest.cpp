// The material purchase report window as a user fills it in: the date
// checks, the three kinds of listing over stored requests, the code fields'
// checks and searches, and preview or print of the report.
#include <gmock/gmock.h>

#include <algorithm>

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/DBGrids.h"
#include "platform/rtl/SysUtils.h"
#include "purchase_direct/U_Rel_Solicitacao_Material_Compra.h"
#include "purchase_direct/tests/support/ReportsFixture.h"

namespace keldo {
namespace {

using namespace reports_fixture;
using ::testing::ElementsAre;
using Form = TF_Rel_Solicitacao_Material_Compra;

class RelSolicitacaoMaterialCompraTest : public ReportsTest {
 protected:
  RelSolicitacaoMaterialCompraTest() {
    // NO_PRINT 0 for this window's program name enables the report buttons for every test.
    db->Insert("KELDO.PERMISSAO_PROGRAMA", {{"USUARIO", std::string("JOANA")},
                                            {"PROGRAMA", std::string("F_Rel_Solicitacao_Material_Compra")},
                                            {"NO_PRINT", int64_t{0}}});
    // Family 99 gets a group with the same code kGrupo. The later tests rely on one group code
    // naming different groups in different families.
    db->Insert("KELDO_MAT.FAMILIA", {{"CODIGO_FAMILIA", int64_t{99}}, {"NOME", std::string("Noventa e nove")}});
    db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{99}}, {"CODIGO_GRUPO", int64_t{kGrupo}},
                                   {"NOME", std::string("Outro grupo")}});
    // Employee 0 exists, so request 6 has a requester row, yet the purchase-process listing still
    // leaves it out.
    AddEmployee(0, "Ninguém");
    AddEmployee(7, "Ana");
    AddEmployee(8, "Bruno");
    AddMaterial(100, "Pano");
    AddMaterial(101, "Balde");
    // Material 102 is the only one placed in family 99, so filtering by that family keeps only its
    // requests.
    AddMaterial(102, "Vassoura", 99, kGrupo);
    // The value column is the average cost times the quantity. Request 2: 2 × 10 = 20,00. Request
    // 1: 4 × 2.5 = 10,00. Request 3: 1 × 2.5 = 2,50.
    SetAverageCost(100, 2.5);
    SetAverageCost(101, 10);
    SetAverageCost(102, 1);
    // Each request is excluded by one trait. Requests 1-3 are in process. Request 4 is not in
    // process. Request 5 is closed. Request 6 has requester 0. Request 7 belongs to another
    // company. Request 8 is dated in May. Request 9 is in family 99 and not in process.
    AddRequest({.numero = 1, .material = 100, .funcionario = 7, .quantidade = 4, .em_processo = true});
    AddRequest({.numero = 2, .material = 101, .funcionario = 7, .quantidade = 2, .em_processo = true});
    AddRequest({.numero = 3, .material = 100, .funcionario = 8, .quantidade = 1, .em_processo = true});
    AddRequest({.numero = 4, .material = 101, .funcionario = 8, .quantidade = 1});
    AddRequest({.numero = 5, .material = 100, .funcionario = 8, .quantidade = 1, .baixada = true});
    AddRequest({.numero = 6, .material = 100, .funcionario = 0, .quantidade = 1, .em_processo = true});
    AddRequest({.numero = 7, .material = 100, .funcionario = 7, .empresa = kEmpresaAlheia, .em_processo = true});
    AddRequest({.numero = 8, .material = 100, .funcionario = 7, .data = EncodeDate(2026, 5, 1), .em_processo = true});
    AddRequest({.numero = 9, .material = 102, .funcionario = 7, .quantidade = 3});

    // The form is created and shown in the constructor, so every test starts from its opening
    // state.
    form = Create<Form>(&Application());
    form->Show();
  }

  // Types the text into the field, replacing what it held; "" empties it.
  void Enter(TCustomEdit* field, const std::string& text) {
    driver->Focus(field);
    // Selecting all first makes typed text, or a single backspace, replace the whole content.
    field->SelectAll();
    if (text.empty()) {
      driver->PressKey(VK_BACK);
    } else {
      driver->TypeText(text);
    }
  }

  void Period(const std::string& from, const std::string& to) {
    // Entering the second date moves the focus out of DateEdit1, which runs its exit handling.
    Enter(form->DateEdit1, from);
    Enter(form->DateEdit2, to);
  }

  // Previews and returns the request numbers listed, in report order.
  std::vector<std::string> Listed() {
    // The count is compared before and after the click. A click that ends in a message or in
    // nothing then yields "<no preview>" instead of the previous listing.
    const size_t before = Previews().size();
    driver->Click(form->B_Visualiza);
    if (Previews().size() != before + 1) return {"<no preview>"};
    // QRDBText3 holds the request numbers of the last preview, in printed order.
    return TextsNamed(*Previews().back(), "QRDBText3");
  }

  Form* form = nullptr;
};

TEST_F(RelSolicitacaoMaterialCompraTest, DatesMustBeGivenAndInOrder) {
  struct Case {
    const char* from;
    const char* to;
    const char* message;  // nullptr: the report runs
  } cases[] = {
      {"", "31/03/2026", "Data(s) Inválidas !"},
      {"01/03/2026", "", "Data(s) Inválidas !"},
      {"31/03/2026", "01/03/2026", "Data Inicial não pode ser maior que Data Final !"},
      {"10/03/2026", "10/03/2026", nullptr},
  };
  // All cases share one form; only the two dates change between them.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " - " + c.to);
    Period(c.from, c.to);
    const size_t dialogs = driver->Dialogs().size();
    const size_t previews = Previews().size();
    driver->Click(form->B_Visualiza);
    // A refusal shows exactly one dialog, returns the focus to DateEdit1 and produces no preview.
    if (c.message) {
      ASSERT_EQ(driver->Dialogs().size(), dialogs + 1);
      EXPECT_EQ(driver->LastMessage(), c.message);
      EXPECT_EQ(form->ActiveControl(), form->DateEdit1);
      EXPECT_EQ(Previews().size(), previews);
    } else {
      EXPECT_EQ(driver->Dialogs().size(), dialogs);
      EXPECT_EQ(Previews().size(), previews + 1);
    }
  }
}

TEST_F(RelSolicitacaoMaterialCompraTest, ARequestWithATimeCountsOnItsDay) {
  // The date carries 15:30. The period ending on 10/03 must still include it, so it is listed with
  // Bruno's request 3 after Ana's.
  AddRequest({.numero = 10, .material = 100, .funcionario = 8, .data = EncodeDateTime(2026, 3, 10, 15, 30, 0, 0),
              .em_processo = true});
  Period("10/03/2026", "10/03/2026");
  EXPECT_THAT(Listed(), ElementsAre("2", "1", "3", "10"));
}

TEST_F(RelSolicitacaoMaterialCompraTest, TheKindOfListingChoosesTheRequests) {
  Period("01/03/2026", "31/03/2026");
  // Purchase process, served: only visible companies, the period, and never
  // a request stored without requester.
  // By requester, then material name.
  EXPECT_THAT(Listed(), ElementsAre("2", "1", "3"));
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRDBText_SOLICITANTE"), ElementsAre("Ana", "Bruno"));
  // QRExpr1 is the per-requester sum: Ana 20 + 10 = 30,00 and Bruno 2,50. QRExpr2 adds them to
  // 32,50.
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRExpr1"), ElementsAre("30,00", "2,50"));
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRExpr2"), ElementsAre("32,50"));
  // The value is today's average cost times the quantity; dates print as dates.
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRDBText7"), ElementsAre("20,00", "10,00", "2,50"));
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRDBText2"), ElementsAre("10/03/2026", "10/03/2026", "10/03/2026"));
  EXPECT_THAT(TextsNamed(*Previews().back(), "QRDBText8"), ElementsAre("09/04/2026", "09/04/2026", "09/04/2026"));

  driver->Select(form->RadioGroup2, 1);  // "Não Atendidos"
  // Only requests not in process remain: Ana's 9, then Bruno's 4 (Balde) and 5 (Pano). Request 5
  // appears even though it is closed.
  EXPECT_THAT(Listed(), ElementsAre("9", "4", "5"));

  driver->Select(form->RadioGroup1, 1);  // "Situação", "Baixadas"
  // Only request 5 is closed within the period and the visible company.
  EXPECT_THAT(Listed(), ElementsAre("5"));
  driver->Select(form->RadioGroup3, 1);  // "Não Baixadas": requester 0 too
  // Everything but 5, 7 and 8. Requester 0 ("Ninguém") now appears and sorts after Ana and Bruno.
  EXPECT_THAT(Listed(), ElementsAre("2", "1", "9", "4", "3", "6"));
}

TEST_F(RelSolicitacaoMaterialCompraTest, TheCodeFieldsFilterTheListing) {
  Period("01/03/2026", "31/03/2026");
  struct Case {
    // A member pointer picks which code field each case fills.
    TNumEdit* Form::*field;
    const char* code;
    std::vector<std::string> listed;
  } cases[] = {
      {&Form::Edit1, "8", {"3"}},              // requester
      {&Form::Edit2, "101", {"2"}},            // material
      {&Form::Edit4, "10", {"2", "1", "3"}},  // warehouse
      {&Form::Edit3, "1", {"2", "1", "3"}},   // company
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Enter(form->*c.field, c.code);
    EXPECT_EQ(Listed(), c.listed);
    // Emptying the field after each case keeps a single filter active at a time.
    Enter(form->*c.field, "");
  }
  driver->Select(form->RadioGroup2, 1);
  // Under "Não Atendidos", family 99 keeps only request 9, whose material 102 is the only one in
  // that family.
  Enter(form->Edit5, "99");
  EXPECT_THAT(Listed(), ElementsAre("9"));
}

// The numeric edit reads a lone "-" as 0, and so does the report: it runs
// over every code.
TEST_F(RelSolicitacaoMaterialCompraTest, ALoneMinusInACodeFieldReadsAsAll) {
  Period("01/03/2026", "31/03/2026");
  // Kind 0 expects the in-process listing 2, 1, 3. Kind 1 starts on "Baixadas" and expects only 5.
  for (int kind : {0, 1}) {
    driver->Select(form->RadioGroup1, kind);
    for (TNumEdit* field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
      SCOPED_TRACE(field->Name() + (kind ? " Situação" : " Processo de Compra"));
      Enter(field, "-");
      // The field keeps "-" as typed, yet the report treats it like an empty field.
      EXPECT_EQ(field->Text(), "-");
      const std::vector<std::string> all = kind ? std::vector<std::string>{"5"} : std::vector<std::string>{"2", "1", "3"};
      EXPECT_EQ(Listed(), all);
      Enter(field, "");
    }
  }
}

TEST_F(RelSolicitacaoMaterialCompraTest, PrintingWritesAPdfAndShowsNoPreview) {
  Period("01/03/2026", "31/03/2026");
  // The print button writes a file instead of opening a preview, and exactly one file is expected.
  driver->Click(form->B_Imprime);
  EXPECT_TRUE(Previews().empty());
  ASSERT_EQ(PrintedFiles().size(), 1u);
  EXPECT_THAT(PrintedFiles()[0], ::testing::EndsWith(".pdf"));
  // The user is told where the file went.
  EXPECT_EQ(driver->LastMessage(), "Relatório gravado no arquivo:\r" + PrintedFiles()[0]);
}

TEST_F(RelSolicitacaoMaterialCompraTest, AnEmptyListingIsNeitherPreviewedNorPrinted) {
  // No request falls in January 2025. Neither button produces a preview, a file or any dialog.
  Period("01/01/2025", "31/01/2025");
  driver->Click(form->B_Visualiza);
  driver->Click(form->B_Imprime);
  EXPECT_TRUE(Previews().empty());
  EXPECT_TRUE(PrintedFiles().empty());
  EXPECT_TRUE(driver->Dialogs().empty());
}

TEST_F(RelSolicitacaoMaterialCompraTest, TheKindSwitchesTheSecondChoice) {
  // RadioGroup2 belongs to "Processo de Compra" and RadioGroup3 to "Situação", and only one is
  // enabled at a time.
  EXPECT_TRUE(form->RadioGroup2->Enabled());
  EXPECT_FALSE(form->RadioGroup3->Enabled());
  driver->Select(form->RadioGroup1, 1);
  EXPECT_FALSE(form->RadioGroup2->Enabled());
  // Disabling a group clears its selection to -1. The group enabled in its place starts at index
  // 0.
  EXPECT_EQ(form->RadioGroup2->ItemIndex(), -1);
  EXPECT_TRUE(form->RadioGroup3->Enabled());
  EXPECT_EQ(form->RadioGroup3->ItemIndex(), 0);
  driver->Select(form->RadioGroup1, 0);
  EXPECT_TRUE(form->RadioGroup2->Enabled());
  EXPECT_EQ(form->RadioGroup2->ItemIndex(), 0);
  EXPECT_FALSE(form->RadioGroup3->Enabled());
  EXPECT_EQ(form->RadioGroup3->ItemIndex(), -1);
}

TEST_F(RelSolicitacaoMaterialCompraTest, ACodeThatNamesNothingWarnsAndAnEmptiedFieldMeansAll) {
  // Code 0 is looked up like any other: there is no material 0.
  Enter(form->Edit2, "0");
  // Leaving Edit2 runs its lookup. An unknown code warns and keeps the focus in the field.
  driver->Focus(form->Edit1);
  EXPECT_EQ(driver->LastMessage(), "Material Inválido !");
  EXPECT_EQ(form->ActiveControl(), form->Edit2);
  // A refused code empties the name label rather than leaving an earlier name.
  EXPECT_EQ(form->Label6->Caption(), "");
  Enter(form->Edit2, "");

  Enter(form->Edit1, "555");
  driver->Focus(form->Edit2);
  EXPECT_EQ(driver->LastMessage(), "Solicitante Inválido !");
  EXPECT_EQ(form->ActiveControl(), form->Edit1);

  Enter(form->Edit1, "7");
  driver->Focus(form->Edit2);
  // A known code fills the label with the employee's name and lets the focus move on.
  EXPECT_EQ(form->Label5->Caption(), "Ana");
  EXPECT_EQ(form->ActiveControl(), form->Edit2);

  Enter(form->Edit1, "");
  driver->Focus(form->Edit2);
  EXPECT_EQ(form->Label5->Caption(), "<TODOS>");

  struct Case {
    TNumEdit* Form::*field;
    const char* message;
  } cases[] = {{&Form::Edit2, "Material Inválido !"}, {&Form::Edit3, "Empresa Inválida !"},
               {&Form::Edit4, "Almoxarifado Inválido !"}};
  for (const Case& c : cases) {
    // Each field is given 555, which exists for none of them, and is then emptied and left so the
    // next case starts clean.
    Enter(form->*c.field, "555");
    driver->Focus(form->Edit1);
    EXPECT_EQ(driver->LastMessage(), c.message);
    EXPECT_EQ(form->ActiveControl(), form->*c.field);
    Enter(form->*c.field, "");
    driver->Focus(form->Edit1);
  }
}

TEST_F(RelSolicitacaoMaterialCompraTest, TheFamilyRuleAndTheGroupFollowingIt) {
  struct Case {
    const char* family;
    const char* message;  // nullptr: accepted
    const char* name;
    bool group_enabled;
    TNumEdit* Form::*focus;
  } cases[] = {
      {"100", "Família Inválida !", nullptr, true, &Form::Edit5},
      {"99", nullptr, "Noventa e nove", true, &Form::Edit6},
      {"0", nullptr, "<TODAS>", false, &Form::Edit4},
      {"5", nullptr, "Limpeza", true, &Form::Edit6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    const size_t dialogs = driver->Dialogs().size();
    Enter(form->Edit5, c.family);
    // Tab leaves Edit5, which runs the family check.
    driver->PressKey(VK_TAB);
    if (c.message) {
      EXPECT_EQ(driver->LastMessage(), c.message);
    } else {
      EXPECT_EQ(driver->Dialogs().size(), dialogs);
      EXPECT_EQ(form->Label13->Caption(), c.name);
    }
    // Only family 0 disables the group field and its search button. A refused family leaves both
    // enabled.
    EXPECT_EQ(form->Edit6->Enabled(), c.group_enabled);
    EXPECT_EQ(form->b_grupo->Enabled(), c.group_enabled);
    EXPECT_EQ(form->ActiveControl(), form->*c.focus);
  }

  // Family 5 was left; group 3 of it is "Panos", of family 99 "Outro grupo".
  Enter(form->Edit6, "3");
  driver->Focus(form->Edit4);
  EXPECT_EQ(form->Label14->Caption(), "Panos");
  // The group label is looked up again against the new family for the same group code 3, without
  // leaving Edit6 through its own exit.
  Enter(form->Edit5, "99");
  EXPECT_EQ(form->Label14->Caption(), "Outro grupo");

  // No group 100 exists in family 99, so the group check warns and keeps the focus.
  Enter(form->Edit6, "100");
  driver->Focus(form->Edit4);
  EXPECT_EQ(driver->LastMessage(), "Grupo Inválido !");
  EXPECT_EQ(form->ActiveControl(), form->Edit6);
}

// Family 0 disables the group field: the group it still shows filters
// nothing, and every family's requests of every group are listed.
TEST_F(RelSolicitacaoMaterialCompraTest, AGroupTheWindowDisabledFiltersNothing) {
  // A second group under kFamilia with material 103 and request 10, to show the group filter
  // acting.
  db->Insert("KELDO_MAT.GRUPO", {{"CODIGO_FAMILIA", int64_t{kFamilia}}, {"CODIGO_GRUPO", int64_t{kGrupo + 1}},
                                 {"NOME", std::string("Rodos")}});
  AddMaterial(103, "Rodo", kFamilia, kGrupo + 1);
  AddRequest({.numero = 10, .material = 103, .funcionario = 7, .quantidade = 1, .em_processo = true});
  Period("01/03/2026", "31/03/2026");
  Enter(form->Edit5, "5");
  Enter(form->Edit6, "3");
  driver->Focus(form->Edit4);
  // Group 3 of family 5 leaves out request 10, whose material lies in the other group.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "1", "3"}));
  Enter(form->Edit5, "0");
  driver->PressKey(VK_TAB);
  ASSERT_FALSE(form->Edit6->Enabled());
  EXPECT_EQ(form->Edit6->Text(), "3");
  // With family 0 the disabled group field still reads "3" but is ignored. Request 10 (Rodo)
  // returns among Ana's requests, ordered Balde, Pano, Rodo.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"2", "1", "10", "3"}));
}

// A code no number of the database can be (past the 64-bit integers) is
// refused with the field's own message, at its exit and by the report
// buttons, and converting it is never attempted.
TEST_F(RelSolicitacaoMaterialCompraTest, AHugeCodeIsRefusedAsAnInvalidCode) {
  // The value is past the 64-bit range. The fields must refuse it by comparison rather than by
  // converting it.
  constexpr const char* kHuge = "18446744073709551617";
  Period("01/03/2026", "31/03/2026");
  struct Case {
    TNumEdit* Form::*field;
    const char* message;
  } cases[] = {{&Form::Edit1, "Solicitante Inválido !"}, {&Form::Edit2, "Material Inválido !"},
               {&Form::Edit3, "Empresa Inválida !"},     {&Form::Edit4, "Almoxarifado Inválido !"},
               {&Form::Edit6, "Grupo Inválido !"},       {&Form::Edit5, "Família Inválida !"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Enter(form->*c.field, kHuge);
    // Leaving the field for DateEdit1 runs its exit check, which shows the field's own message and
    // keeps the focus there.
    driver->Focus(form->DateEdit1);
    EXPECT_EQ(driver->LastMessage(), c.message);
    EXPECT_EQ(form->ActiveControl(), form->*c.field);
    const size_t previews = Previews().size();
    // The report button checks the fields again and stops with the same message, without producing
    // a preview.
    driver->Click(form->B_Visualiza);
    EXPECT_EQ(driver->LastMessage(), c.message);
    EXPECT_EQ(Previews().size(), previews);
    Enter(form->*c.field, "");
  }
  // The group search reads the family as a number too.
  Enter(form->Edit5, kHuge);
  // The group search button reads Edit5 as well, so the huge family is refused there too.
  driver->Click(form->b_grupo);
  EXPECT_EQ(driver->LastMessage(), "Família Inválida !");
}

TEST_F(RelSolicitacaoMaterialCompraTest, SearchesFillTheFieldAndRunItsCheck) {
  // Requester and material: the word search, returning the code column.
  struct Case {
    TSpeedButton* Form::*button;
    int code;
    TNumEdit* Form::*field;
    TLabel* Form::*label;
    const char* name;
  } cases[] = {{&Form::b_solicitante, 8, &Form::Edit1, &Form::Label5, "Bruno"},
               {&Form::b_material, 101, &Form::Edit2, &Form::Label6, "Balde"}};
  for (const Case& c : cases) {
    // The modal handler is registered before the click that opens the dialog. It locates the row
    // by its "Código" column and confirms it.
    driver->ExpectModal("TF_PesquisaGlobal", [&](TCustomForm& dialog) {
      auto& search = static_cast<TF_PesquisaGlobal&>(dialog);
      ASSERT_TRUE(search.Query->Locate("Código", Variant(int64_t{c.code})));
      driver->Click(search.B_OK);
    });
    driver->Click(form->*c.button);
    // The code appears in the field and the name in the label, showing that the field's own check
    // ran after the search.
    EXPECT_EQ((form->*c.field)->Text(), std::to_string(c.code));
    EXPECT_EQ((form->*c.label)->Caption(), c.name);
  }

  // The company search lists only the companies the user may see.
  int companies = -1;
  driver->ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm& dialog) {
    auto& search = static_cast<TF_PesquisaGlobal2&>(dialog);
    companies = search.Query->RecordCount();
    driver->Click(search.B_OK);
  });
  driver->Click(form->b_empresa);
  // Only one company is offered, the one linked to the user.
  EXPECT_EQ(companies, 1);
  EXPECT_EQ(form->Edit3->Text(), "1");
  EXPECT_EQ(form->Label8->Caption(), "Keldo Matriz");

  // The warehouse search lists one warehouse: it is chosen at once.
  driver->Focus(form->Edit4);
  // F3 in the warehouse field opens its search. With one row the choice is made without a dialog,
  // so no ExpectModal is set.
  driver->PressKey(VK_F3);
  EXPECT_EQ(form->Edit4->Text(), std::to_string(kAlmoxarifado));
  EXPECT_EQ(form->Label10->Caption(), "Central");

  driver->ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm& dialog) {
    auto& search = static_cast<TF_PesquisaGlobal2&>(dialog);
    // The row is located through the first field's name, whatever that column is called.
    ASSERT_TRUE(search.Query->Locate(search.Query->Fields()[0].FieldName(), Variant(int64_t{99})));
    driver->Click(search.B_OK);
  });
  driver->Click(form->b_familia);
  EXPECT_EQ(form->Edit5->Text(), "99");
  EXPECT_EQ(form->Label13->Caption(), "Noventa e nove");
  // Once a family is chosen the focus moves to the group field, so the next F3 opens the group
  // search.
  EXPECT_EQ(form->ActiveControl(), form->Edit6);

  // The group search lists the groups of the family only.
  int groups = -1;
  driver->ExpectModal("TF_PesquisaGlobal2", [&](TCustomForm& dialog) {
    auto& search = static_cast<TF_PesquisaGlobal2&>(dialog);
    groups = search.Query->RecordCount();
    driver->Click(search.B_OK);
  });
  driver->PressKey(VK_F3);
  // Only family 99's single group is listed, so the family chosen before limits this search.
  EXPECT_EQ(groups, 1);
  EXPECT_EQ(form->Edit6->Text(), "3");
  EXPECT_EQ(form->Label14->Caption(), "Outro grupo");
}

// Each search of the window sorts on a title click (the older dialog
// ascending, then descending; the word search ascending each time); the
// grid's columns are rebuilt by each sort, and the row then confirmed fills
// the field.
TEST_F(RelSolicitacaoMaterialCompraTest, ATitleClickInEachSearchSortsItsRows) {
  struct Case {
    TSpeedButton* Form::*button;
    const char* dialog;
    const char* title;
    TNumEdit* Form::*field;
    bool toggles;
  } cases[] = {{&Form::b_solicitante, "TF_PesquisaGlobal", "Funcionário", &Form::Edit1, true},
               {&Form::b_material, "TF_PesquisaGlobal", "Material", &Form::Edit2, true},
               {&Form::b_familia, "TF_PesquisaGlobal2", "Nome", &Form::Edit5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::vector<std::vector<std::string>> orders;
    std::string first_code;
    driver->ExpectModal(c.dialog, [&](TCustomForm& dialog) {
      // The grid is found by name, and its rows are read through the dataset behind its data
      // source.
      auto* grid = dialog.Find<TDBGrid>("DBGrid1");
      ASSERT_NE(grid, nullptr);
      TDataSet& rows = *grid->DataSource()->DataSet();
      for (int click = 0; click < 2; ++click) {
        int index = -1;
        // The column index is searched again before each click because every sort rebuilds the
        // columns. The last matching title wins.
        for (int i = 0; i < grid->Columns().Count(); ++i) {
          if (grid->Columns()[i]->TitleCaption() == c.title) index = i;
        }
        ASSERT_GE(index, 0);
        grid->UserTitleClick(index);
        std::vector<std::string> names;
        // Reads the titled field over all rows, which leaves the cursor at Eof.
        for (rows.First(); !rows.Eof(); rows.Next()) names.push_back(rows.FieldByName(c.title).AsString());
        orders.push_back(names);
      }
      // The first row after the second sort is confirmed. The form field must then hold that row's
      // code.
      rows.First();
      first_code = rows.FieldByName("Código").AsString();
      driver->Click(dialog.Find<TControl>("B_OK"));
    });
    driver->Click(form->*c.button);
    ASSERT_EQ(orders.size(), 2u);
    ASSERT_GT(orders[0].size(), 1u);
    EXPECT_TRUE(std::is_sorted(orders[0].begin(), orders[0].end()));
    // The requester and material searches reverse on the second click. The family search returns
    // the same ascending order again.
    if (c.toggles) {
      EXPECT_TRUE(std::is_sorted(orders[1].rbegin(), orders[1].rend()));
    } else {
      EXPECT_EQ(orders[1], orders[0]);
    }
    EXPECT_EQ((form->*c.field)->Text(), first_code);
  }
}

}  // namespace
}  // namespace keldo
