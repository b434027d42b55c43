// The DDL of the KELDO schemas, in SQLite's dialect (see Schema.cpp).
#pragma once

namespace keldo::schema {

extern const char* const kCreateSchema;
// From user_version 1 to 2: request keys from a sequence.
extern const char* const kUpgradeToVersion2;
// The user look-up of a file made with an index of ORA_UPPER(USERNAME).
extern const char* const kKeepTheUserLookUpPlain;
// The file's identity, where a file made before it has none.
extern const char* const kGiveTheFileAnIdentity;

}  // namespace keldo::schema
