// The Oracle grammar the translator accepts: a recursive-descent recogniser
// of the statements, clauses, operators (with Oracle's precedence) and
// operand types of the Oracle SQL subset this system speaks. Whatever it
// does not know is refused with the code Oracle gives for it, so that no
// statement of SQLite's own grammar reaches SQLite. It runs on the tokens as
// written, before any pass, and leaves marks on them for the passes:
// identifiers SQLite would read as its keywords become quoted names, Oracle
// forms SQLite lacks are written in SQLite's terms (a DATE literal,
// CURRENT_DATE, an UPDATE's qualified SET column, INSERT ... (SELECT ...)).
// Internal to the translator.
#pragma once

#include <vector>

#include "platform/db/sqlite/Tokenizer.h"

namespace keldo::sqlite_dialect {

class Catalog;

enum class StatementKind {
  Statement,  // to translate and run
  None,       // runs as no statement: SET ROLE, a block's NULL
  Call,       // a procedure call of a PL/SQL block
};

// One statement outside a block (no ';' inside). Raises EDatabaseError with
// Oracle's code for what the grammar does not hold.
StatementKind CheckStatement(std::vector<Token>& tokens, Catalog& catalog);

// One statement of a PL/SQL block, between its ';'s.
StatementKind CheckBlockStatement(std::vector<Token>& tokens, Catalog& catalog);

}  // namespace keldo::sqlite_dialect
