// The commitment field's check as a table of cases, with no window and no
// database: the reads answer what each case gives and note that they were
// asked. The values the check could confuse differ: the commitment's
// description, the group's cost object (713), the material's and the
// group's names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "purchase_rules/SaveRules.h"

namespace keldo {
namespace {

using TEmptied = TCommitmentCheck::TEmptied;

// Drives CommitmentFieldCheck through a table of cases, using a fake TCommitmentReads whose
// answers each case sets and which records one letter for each read the check makes. Each case
// starts from Typed() and a fresh fake, and bends one or both through its change function. It then
// compares the reads in the order they ran, the refusal, what the check empties and what it sets.
// A case with an empty asked string is decided before any read.
const char* const kDescription = "MANUTENCAO PREDIAL";
constexpr int64_t kGroupCostObject = 713;

// The defaults answer as an existing, active commitment, an existing material, a group bound to
// kGroupCostObject and an allowed account, so each case changes only what it tests.
struct Reads : TCommitmentReads {
  bool found = true, active = true, material = true;
  Variant cost_object = Variant(kGroupCostObject);
  TAccountFit fit = TAccountFit::Allowed;
  // Letters are appended in call order, so the expected strings check both which reads ran and
  // their sequence: "CMO" means commitment, then material, then the group's cost object.
  std::string asked;  // C commitment, M material, O cost object, A allowed accounts

  TNamedCode Commitment() override {
    asked += 'C';
    // found and active follow the flags, but the description is always kDescription, so any case
    // that expects a description compares it with that constant.
    return {found, active, Variant(std::string(kDescription))};
  }
  bool MaterialFound() override {
    asked += 'M';
    return material;
  }
  Variant GroupCostObject() override {
    asked += 'O';
    return cost_object;
  }
  TAccountFit AllowedAccount() override {
    asked += 'A';
    return fit;
  }
};

// A direct-application request under the commitments' chart, the group
// shown, both fields typed.
TCommitmentEntry Typed() {
  // Type index 1 under chart 0 with the group shown is the full commitments path: the unchanged
  // case expects the reads "CMO" and both values set.
  TCommitmentEntry entry;
  entry.typed = true;
  entry.material_typed = true;
  entry.type_index = 1;
  entry.accounts_plan = 0;
  entry.budget_shown = true;
  // Both names are quoted in the not-of-group refusal, so not_of_group below must change with
  // them.
  entry.material = "BOMBA 1CV";
  entry.group = "HIDRAULICA";
  return entry;
}

TEST(CommitmentFieldCheckTest, WhatTheCheckRefusesReadsAndSets) {
  struct Case {
    const char* what;
    // A plain function pointer, so each case's lambda must capture nothing; it edits the fresh
    // entry and fake the loop builds.
    void (*change)(TCommitmentEntry&, Reads&);
    const char* asked;
    const char* refused;  // nullptr: none
    // Compared only when refused is set; the cases without a refusal give mtError only to complete
    // the initializer.
    TMsgDlgType kind;
    TRequestField field;
    TEmptied emptied;
    bool described;      // the commitment's description set
    bool account_check;  // the ledger account's own check runs
    bool cost_object;    // the group's cost object set
  };
  constexpr auto kNone = TRequestField::None;
  constexpr auto kMaterial = TRequestField::Material;
  constexpr auto kCommitment = TRequestField::Commitment;
  // The case below keeps this string's c_str(), which stays valid because the string outlives the
  // loop.
  const std::string not_of_group =
      "Conta contábil inválida para o material informado (Material: BOMBA 1CV).\rSó serão permitidas o uso das "
      "contas contábeis configuradas na aba \"Consumo\" do cadastro do grupo deste material(Grupo: HIDRAULICA).";
  const Case cases[] = {
      {"nothing typed", [](TCommitmentEntry& e, Reads&) { e.typed = false; }, "", nullptr, mtError, kNone,
       TEmptied::Nothing, false, false, false},
      {"a stock request", [](TCommitmentEntry& e, Reads&) { e.type_index = 0; }, "", nullptr, mtError, kNone,
       TEmptied::Nothing, false, false, false},
      {"no material, commitments", [](TCommitmentEntry& e, Reads& r) { e.material_typed = false; r.found = false; },
       "", "Material deve ser informado antes de selecionar o empenho !", mtWarning, kMaterial, TEmptied::Commitment,
       false, false, false},
      {"no material, ledger accounts",
       [](TCommitmentEntry& e, Reads&) {
         // Chart 1 only rewords the missing-material refusal toward the ledger account; reads,
         // field and emptied value match the commitments case above, whose found flag is never
         // read.
         e.material_typed = false;
         e.accounts_plan = 1;
       },
       "", "Material deve ser informado antes de selecionar  a Conta contábil !", mtWarning, kMaterial,
       TEmptied::Commitment, false, false, false},
      {"no such commitment", [](TCommitmentEntry&, Reads& r) { r.found = false; }, "C", "Empenho Inexistente !",
       mtError, kCommitment, TEmptied::Description, false, false, false},
      {"no such ledger account",
       [](TCommitmentEntry& e, Reads& r) {
         e.accounts_plan = 1;
         r.found = false;
       },
       "C", "Conta contábil inexistente !", mtError, kCommitment, TEmptied::Description, false, false, false},
      {"an inactive commitment", [](TCommitmentEntry&, Reads& r) { r.active = false; }, "C", "Empenho Desativado!!",
       mtWarning, kCommitment, TEmptied::Nothing, false, false, false},
      {"commitments, group shown: the group's cost object", [](TCommitmentEntry&, Reads&) {}, "CMO", nullptr,
       mtError, kNone, TEmptied::Nothing, true, false, true},
      {"commitments, group shown, the group binds none",
       [](TCommitmentEntry&, Reads& r) { r.cost_object = Variant(); }, "CMO", nullptr, mtError, kNone,
       TEmptied::Nothing, true, false, false},
      {"commitments, group shown, no such material, a stock box unset",
       [](TCommitmentEntry& e, Reads& r) {
         // With both changes the check reads the material, skips the group's cost object and
         // refuses nothing, so no cost object is set.
         r.material = false;
         e.type_index = -1;
       },
       "CM", nullptr, mtError, kNone, TEmptied::Nothing, true, false, false},
      {"commitments, group hidden: the allowed accounts",
       [](TCommitmentEntry& e, Reads& r) {
         // Hiding the group turns the third read from the group's cost object (O) into the allowed
         // accounts (A); a NotOfCompany answer refuses there, yet the description stays set.
         e.budget_shown = false;
         r.fit = TAccountFit::NotOfCompany;
       },
       "CMA", "Conta contábil inválida para esta empresa", mtWarning, kCommitment, TEmptied::Description, true,
       false, false},
      {"commitments, group hidden, no type", [](TCommitmentEntry& e, Reads&) {
         // Type index -1 stops the check right after the commitment read, leaving the description
         // set and no refusal.
         e.budget_shown = false;
         e.type_index = -1;
       },
       "C", nullptr, mtError, kNone, TEmptied::Nothing, true, false, false},
      {"ledger accounts, an allowed one", [](TCommitmentEntry& e, Reads&) { e.accounts_plan = 1; }, "CMA", nullptr,
       mtError, kNone, TEmptied::Nothing, true, true, false},
      {"ledger accounts, no such material",
       [](TCommitmentEntry& e, Reads& r) {
         // Under chart 1 a missing material is refused at the Material field after the "CM" reads,
         // and the account's own check is still flagged to run.
         e.accounts_plan = 1;
         r.material = false;
       },
       "CM", "Material não Existente !", mtError, kMaterial, TEmptied::Nothing, true, true, false},
      {"ledger accounts, no account allowed at all",
       [](TCommitmentEntry& e, Reads& r) {
         e.accounts_plan = 1;
         r.fit = TAccountFit::NoAccount;
       },
       "CMA", "Código conta contábil informado não existe", mtWarning, kCommitment, TEmptied::Description, true, true,
       false},
      {"ledger accounts, one the material's group does not allow",
       [](TCommitmentEntry& e, Reads& r) {
         e.accounts_plan = 1;
         r.fit = TAccountFit::NotOfGroup;
       },
       "CMA", not_of_group.c_str(), mtWarning, kCommitment, TEmptied::Description, true, true, false},
      {"ledger accounts, no type", [](TCommitmentEntry& e, Reads&) {
         e.accounts_plan = 1;
         e.type_index = -1;
       },
       "C", nullptr, mtError, kNone, TEmptied::Nothing, true, true, false},
      {"another chart setting: worded as accounts, no account's check",
       [](TCommitmentEntry& e, Reads& r) {
         // Chart 2 words the refusal as chart 1 does but leaves account_check false; among these
         // cases only chart 1 sets it.
         e.accounts_plan = 2;
         r.fit = TAccountFit::NoAccount;
       },
       "CMA", "Código conta contábil informado não existe", mtWarning, kCommitment, TEmptied::Description, true,
       false, false},
  };
  // Every case gets a new entry and fake, so no change or recorded read carries over into the next
  // case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TCommitmentEntry entry = Typed();
    Reads reads;
    c.change(entry, reads);
    const TCommitmentCheck check = CommitmentFieldCheck(entry, reads);
    EXPECT_EQ(reads.asked, c.asked);
    if (c.refused) {
      EXPECT_EQ(check.refusal.message, c.refused);
      EXPECT_EQ(check.refusal.kind, c.kind);
    } else {
      EXPECT_FALSE(check.refusal) << check.refusal.message;
    }
    // Field and emptied value are compared for every case, so a case without a refusal must also
    // leave the field None and empty nothing.
    EXPECT_EQ(check.refusal.field, c.field);
    EXPECT_EQ(check.emptied, c.emptied);
    // An ASSERT failure ends the whole test, skipping later cases, but keeps the dereference below
    // from reaching an empty optional.
    ASSERT_EQ(check.descricao.has_value(), c.described);
    if (c.described) {
      EXPECT_EQ(check.descricao->AsString(), kDescription);
    }
    EXPECT_EQ(check.account_check, c.account_check);
    ASSERT_EQ(check.objeto_custo.has_value(), c.cost_object);
    if (c.cost_object) {
      EXPECT_EQ(check.objeto_custo->AsInteger(), kGroupCostObject);
    }
  }
}

}  // namespace
}  // namespace keldo
