// The tables both purchase libraries write, declared once beside the
// requests, and what a request the buyers already work on refuses.
#pragma once

#include <string>

#include "framework/StoredTable.h"

namespace keldo {

struct TStoredRow;

inline constexpr TStoredTable kRequestTable{"KELDO_MAT.SOLICITACAO_COMPRA", "ANO_SOLICITACAO;NUMERO_SOLICITACAO"};
inline constexpr TStoredTable kAttachmentTable{"KELDO_MAT.SOLICITACAO_COMPRA_ANEXOS", "ID_SOLICITACAO_COMPRA_ANEXOS"};

// Why a stored request may not be deleted, in the user's words: the
// purchasing department's own records refer to one taken into a purchase
// process, ordered or written off, and deleting it would lose that link.
// Empty when it may (waiting, approved, refused; or no longer stored).
std::string RequestDeleteRefusal(const TStoredRow& now);

}  // namespace keldo
