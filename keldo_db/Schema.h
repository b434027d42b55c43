// The DDL of the KELDO schemas, in SQLite's dialect (see Schema.cpp).
#pragma once

namespace keldo::schema {

extern const char* const kCreateSchema;

}  // namespace keldo::schema
