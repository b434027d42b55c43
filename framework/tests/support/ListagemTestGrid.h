// A data grid on a window of its own over a dataset, for the listing tests.
// The grid headers stay in ListagemTestGrid.cpp, away from the report's.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Declares the grid classes without their headers.
#include "framework/ListagemColumns.h"

namespace keldo::testing {

class ListagemTestGrid {
 public:
  explicit ListagemTestGrid(TDataSet* dataset);
  ~ListagemTestGrid();
  ListagemTestGrid(const ListagemTestGrid&) = delete;
  ListagemTestGrid& operator=(const ListagemTestGrid&) = delete;

  void AddColumn(const std::string& field, const std::string& caption, int width, bool visible = true);
  TDBGrid* Grid() const;
  // Grid views over the same dataset; a column goes to both.
  void AddViewColumn(const std::string& field, const std::string& caption, int width, bool visible = true);
  TcxGridDBTableView* TableView() const;
  TcxGridDBBandedTableView* BandedView() const;
  // The banded view shows the field's column at this place of its band.
  void PlaceBandedColumn(const std::string& field, int col_index);
  // The table view fits its columns into a grid this wide; the widths it
  // gives them, in column order.
  std::vector<int> FitTableView(int grid_width);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace keldo::testing
