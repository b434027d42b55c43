// The list window's printing: a listing built from the grid it shows.
//
// Apart from C_EntryGrid5.cpp because the report face and the window model
// both name a window state wsNormal and wsMaximized; this unit sees only
// the grid and the listing.
#include <string>

#include "framework/LayoutProgress.h"
#include "framework/ListagemColumns.h"
#include "framework/U_Listagem5.h"
#include "platform/rtl/SysUtils.h"

namespace keldo {

namespace {

// The pages of a long list's preview are many small blocks: once they are
// freed the allocator gives their memory back to the system, or the
// process would keep the preview's peak for its whole life.
struct TrimAfter {
  TrimAfter() = default;
  TrimAfter(const TrimAfter&) = delete;
  TrimAfter& operator=(const TrimAfter&) = delete;
  ~TrimAfter() { GiveBackFreedMemory(); }
};

}  // namespace

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title);

void PreviewGridListing(TDBGrid* grid, TcxGridDBTableView* table_view, TcxGridDBBandedTableView* banded_view,
                        const std::string& title) {
  TListagemSource source;
  if (grid) {
    source = ListagemSourceOf(grid);
  } else if (table_view) {
    source = ListagemSourceOf(table_view);
  } else if (banded_view) {
    source = ListagemSourceOf(banded_view);
  } else {
    return;
  }
  // Trims once the listing below is gone.
  TrimAfter trim;
  // Freed when the preview ends, also when it fails.
  TF_Listagem5 listing;
  listing.CriaRelatorio(source);
  listing.QRLabel1->Caption = title;
  // A listing of thousands of pages shows its progress and can be
  // cancelled: then no preview comes, and the list goes back to its row.
  TLayoutProgress progress;
  listing.Preview();
}

}  // namespace keldo
