// Rows of a dataset held in memory in a packed form, so that a large result
// costs little more than its values. Internal to the dataset layer.
//
// A packed row of N columns is one block: N kind bytes, padding to 8, N slots
// of 8 bytes (an integer, a real, or the offset and length of text or bytes
// stored after the slots). Blocks come from an arena that lives until the
// dataset closes; a changed row is a new block, the old one stays valid for as
// long as the cache may need it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace keldo::db_detail {

enum class CellKind : uint8_t { Null, Integer, Real, Text, Blob };

// One value as read from a row or an edit buffer; text and bytes are views
// into storage that outlives the call.
struct Cell {
  CellKind kind = CellKind::Null;
  int64_t integer = 0;
  double real = 0;
  std::string_view bytes;
};

class RowArena {
 public:
  unsigned char* Allocate(size_t size);
  void Clear();
  size_t BytesHeld() const { return held_; }

 private:
  std::vector<std::unique_ptr<unsigned char[]>> chunks_;
  unsigned char* next_ = nullptr;
  size_t left_ = 0;
  size_t held_ = 0;
};

inline size_t SlotsOffset(int columns) { return (static_cast<size_t>(columns) + 7) & ~size_t{7}; }

inline Cell ReadCell(const unsigned char* row, int columns, int column) {
  Cell cell;
  cell.kind = static_cast<CellKind>(row[column]);
  const unsigned char* slot = row + SlotsOffset(columns) + static_cast<size_t>(column) * 8;
  switch (cell.kind) {
    case CellKind::Null:
      break;
    case CellKind::Integer:
      std::memcpy(&cell.integer, slot, 8);
      break;
    case CellKind::Real:
      std::memcpy(&cell.real, slot, 8);
      break;
    case CellKind::Text:
    case CellKind::Blob: {
      uint32_t offset, length;
      std::memcpy(&offset, slot, 4);
      std::memcpy(&length, slot + 4, 4);
      cell.bytes = std::string_view(reinterpret_cast<const char*>(row) + offset, length);
      break;
    }
  }
  return cell;
}

// Builds one packed row at a time in a scratch buffer, then copies it into
// the arena.
class RowBuilder {
 public:
  void Start(int columns);
  void SetNull(int column) { buffer_[static_cast<size_t>(column)] = static_cast<unsigned char>(CellKind::Null); }
  void SetInteger(int column, int64_t value) { SetFixed(column, CellKind::Integer, &value); }
  void SetReal(int column, double value) { SetFixed(column, CellKind::Real, &value); }
  void SetText(int column, std::string_view text) { SetVariable(column, CellKind::Text, text.data(), text.size()); }
  void SetBlob(int column, std::span<const unsigned char> bytes) {
    SetVariable(column, CellKind::Blob, bytes.data(), bytes.size());
  }
  void Set(int column, const Cell& cell);
  const unsigned char* Finish(RowArena& arena) const;

 private:
  void SetFixed(int column, CellKind kind, const void* value) {
    buffer_[static_cast<size_t>(column)] = static_cast<unsigned char>(kind);
    std::memcpy(buffer_.data() + SlotsOffset(columns_) + static_cast<size_t>(column) * 8, value, 8);
  }
  void SetVariable(int column, CellKind kind, const void* data, size_t size);

  int columns_ = 0;
  std::vector<unsigned char> buffer_;
};

}  // namespace keldo::db_detail
