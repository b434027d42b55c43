// Rows of a dataset held in memory in a packed form, so that a large result
// costs little more than its values. Internal to the dataset layer.
//
// A packed row of N columns is one block: a byte telling the width of the
// offsets (2 or 4 bytes), N kind bytes, N + 1 offsets into the data, and the
// data: integers in the fewest of 1, 2, 4 or 8 bytes, reals in 8, text and
// bytes as they are, Null in none. Blocks come from an arena that lives until
// the dataset closes; a changed row is a new block, the old one stays valid
// for as long as the cache may need it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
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

// A chunk of rows is mapped from the system on its own and unmapped when it
// goes, so that a large result's memory goes back whatever the heap keeps.
struct ChunkUnmap {
  void operator()(unsigned char* chunk) const;
};
using ChunkPtr = std::unique_ptr<unsigned char[], ChunkUnmap>;

class RowArena {
 public:
  RowArena() = default;
  RowArena(const RowArena&) = delete;
  RowArena& operator=(const RowArena&) = delete;
  ~RowArena();
  unsigned char* Allocate(size_t size);
  void Clear();
  size_t BytesHeld() const { return held_; }

 private:
  std::vector<ChunkPtr> chunks_;
  std::vector<std::unique_ptr<unsigned char[]>> large_;
  unsigned char* next_ = nullptr;
  size_t left_ = 0;
  size_t held_ = 0;
};

inline uint32_t ReadOffset(const unsigned char* offsets, bool wide, int index) {
  if (wide) {
    uint32_t value;
    std::memcpy(&value, offsets + static_cast<size_t>(index) * 4, 4);
    return value;
  }
  uint16_t value;
  std::memcpy(&value, offsets + static_cast<size_t>(index) * 2, 2);
  return value;
}

inline Cell ReadCell(const unsigned char* row, int columns, int column) {
  Cell cell;
  const bool wide = row[0] != 0;
  cell.kind = static_cast<CellKind>(row[1 + column]);
  if (cell.kind == CellKind::Null) return cell;
  const unsigned char* offsets = row + 1 + columns;
  const unsigned char* data = offsets + static_cast<size_t>(columns + 1) * (wide ? 4 : 2);
  const uint32_t start = ReadOffset(offsets, wide, column);
  const uint32_t length = ReadOffset(offsets, wide, column + 1) - start;
  const unsigned char* value = data + start;
  switch (cell.kind) {
    case CellKind::Integer:
      if (length == 1) {
        cell.integer = static_cast<int8_t>(value[0]);
      } else if (length == 2) {
        int16_t v;
        std::memcpy(&v, value, 2);
        cell.integer = v;
      } else if (length == 4) {
        int32_t v;
        std::memcpy(&v, value, 4);
        cell.integer = v;
      } else {
        std::memcpy(&cell.integer, value, 8);
      }
      break;
    case CellKind::Real:
      std::memcpy(&cell.real, value, 8);
      break;
    default:
      cell.bytes = std::string_view(reinterpret_cast<const char*>(value), length);
      break;
  }
  return cell;
}

// A list of small plain records in blocks from an arena: it grows without
// moving what it holds.
template <typename T>
class BlockList {
  static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) & (sizeof(T) - 1)) == 0 && sizeof(T) >= 8);
  static constexpr size_t kPerBlock = 65536 / sizeof(T);  // a power of two

 public:
  size_t size() const { return size_; }
  T& operator[](size_t index) { return blocks_[index / kPerBlock][index % kPerBlock]; }
  const T& operator[](size_t index) const { return blocks_[index / kPerBlock][index % kPerBlock]; }
  void push_back(const T& value) {
    if (size_ % kPerBlock == 0) {
      blocks_.push_back(reinterpret_cast<T*>(arena_.Allocate(kPerBlock * sizeof(T))));
    }
    blocks_.back()[size_ % kPerBlock] = value;
    ++size_;
  }
  void clear() {
    blocks_.clear();
    arena_.Clear();
    size_ = 0;
  }
  size_t BytesHeld() const { return arena_.BytesHeld() + blocks_.capacity() * sizeof(T*); }

 private:
  RowArena arena_;
  std::vector<T*> blocks_;
  size_t size_ = 0;
};

// Hands the heap's free pages back to the system (after a large result).
void GiveBackFreedMemory();

// Packs a whole row into the arena in one go: its size is known before a
// byte is written, so nothing is copied twice.
const unsigned char* PackRow(std::span<const Cell> cells, RowArena& arena);

}  // namespace keldo::db_detail
