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

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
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
  // The pages of the chunk being filled that no row reached yet go back to
  // the system (a chunk taken from the pool was written to its end once).
  void GiveBackUnusedPages();
  // Every arena holding chunks, for ReleasePooledRowMemory.
  static void ForEachHolding(void (*each)(RowArena&));

 private:
  void Hold();
  void Unhold();
  RowArena* prev_holding_ = nullptr;
  RowArena* next_holding_ = nullptr;
  bool holding_ = false;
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
// moving what it holds, and the system gives it pages only as they are
// written, so no push_back pays for the list's growth.
template <typename T>
class BlockList {
  static_assert(std::is_trivially_copyable_v<T> && (sizeof(T) & (sizeof(T) - 1)) == 0 && sizeof(T) >= 4);
  static constexpr size_t kPerBlock = 65536 / sizeof(T);  // a power of two

 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t index) { return blocks_[index / kPerBlock][index % kPerBlock]; }
  const T& operator[](size_t index) const { return blocks_[index / kPerBlock][index % kPerBlock]; }
  const T& back() const { return (*this)[size_ - 1]; }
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

// An array of plain values for lists that also change in the middle. It
// doubles without a pause: the values move to the larger buffer a few at
// each push_back (twice as many as it adds, so all have moved before the
// buffer fills), and the system gives the buffer pages only as they are
// written. An insert or erase in the middle moves the rest over at once.
template <typename T>
class GrowingArray {
  static_assert(std::is_trivially_copyable_v<T>);
  static constexpr size_t kMovedPerPush = 2;

 public:
  GrowingArray() = default;
  GrowingArray(const GrowingArray& other) {
    if (other.size_ == 0) return;
    data_ = Allocate(other.size_);
    capacity_ = size_ = other.size_;
    other.CopyTo(data_);
  }
  GrowingArray(GrowingArray&& other) noexcept { Swap(other); }
  GrowingArray& operator=(const GrowingArray& other) {
    if (this != &other) {
      GrowingArray copy(other);
      Swap(copy);
    }
    return *this;
  }
  GrowingArray& operator=(GrowingArray&& other) noexcept {
    GrowingArray gone(std::move(other));
    Swap(gone);
    return *this;
  }
  ~GrowingArray() {
    std::free(data_);
    std::free(old_);
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  size_t capacity() const { return capacity_; }
  // Values from moved_ up to old_size_ are still in the outgrown buffer.
  T& operator[](size_t index) { return index < moved_ || index >= old_size_ ? data_[index] : old_[index]; }
  const T& operator[](size_t index) const {
    return index < moved_ || index >= old_size_ ? data_[index] : old_[index];
  }
  void push_back(T value) {
    if (size_ == capacity_) Grow();
    data_[size_++] = value;
    if (old_) MoveSome(kMovedPerPush);
  }
  void insert(size_t index, T value) {
    push_back(value);
    FinishMoving();
    std::memmove(data_ + index + 1, data_ + index, (size_ - 1 - index) * sizeof(T));
    data_[index] = value;
  }
  void erase(size_t index) {
    FinishMoving();
    std::memmove(data_ + index, data_ + index + 1, (size_ - 1 - index) * sizeof(T));
    --size_;
  }
  // Keeps the buffer, as a vector's clear does.
  void clear() {
    std::free(std::exchange(old_, nullptr));
    moved_ = old_size_ = size_ = 0;
  }
  // The index of the first value equal to `value`, or size().
  size_t IndexOf(const T& value) const {
    for (size_t k = 0; k < size_; ++k) {
      if ((*this)[k] == value) return k;
    }
    return size_;
  }
  size_t BytesHeld() const { return (capacity_ + old_size_) * sizeof(T); }

 private:
  static T* Allocate(size_t count) {
    void* buffer = std::malloc(count * sizeof(T));
    if (!buffer) throw std::bad_alloc();
    return static_cast<T*>(buffer);
  }
  void Swap(GrowingArray& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(old_, other.old_);
    std::swap(capacity_, other.capacity_);
    std::swap(size_, other.size_);
    std::swap(old_size_, other.old_size_);
    std::swap(moved_, other.moved_);
  }
  void CopyTo(T* out) const {
    if (old_) {
      std::memcpy(out, data_, moved_ * sizeof(T));
      std::memcpy(out + moved_, old_ + moved_, (old_size_ - moved_) * sizeof(T));
      std::memcpy(out + old_size_, data_ + old_size_, (size_ - old_size_) * sizeof(T));
    } else if (size_) {
      std::memcpy(out, data_, size_ * sizeof(T));
    }
  }
  void Grow() {
    FinishMoving();
    const size_t capacity = capacity_ ? capacity_ * 2 : 16;
    T* data = Allocate(capacity);
    capacity_ = capacity;
    old_ = std::exchange(data_, data);
    old_size_ = size_;
    moved_ = 0;
    if (old_size_ == 0) clear();
  }
  void MoveSome(size_t count) {
    const size_t end = std::min(old_size_, moved_ + count);
    std::memcpy(data_ + moved_, old_ + moved_, (end - moved_) * sizeof(T));
    moved_ = end;
    if (moved_ == old_size_) {
      std::free(std::exchange(old_, nullptr));
      moved_ = old_size_ = 0;
    }
  }
  void FinishMoving() {
    if (old_) MoveSome(old_size_);
  }

  T* data_ = nullptr;
  T* old_ = nullptr;  // the outgrown buffer while its values move over
  size_t capacity_ = 0;
  size_t size_ = 0;
  size_t old_size_ = 0;
  size_t moved_ = 0;
};

// A set of entries numbered 0, 1, 2... in the order they are added, found
// by a hash of each. It grows a bucket at a time (linear hashing): adding
// an entry splits at most one bucket, and the set's memory is written in
// order, so no addition pays for the set's growth. A bucket holds its first
// entry's hash itself: a row looked for in a large set (a list's rows given,
// looked up for every row read on) mostly costs one place in memory, not two.
class HashedEntries {
 public:
  size_t size() const { return links_.size(); }
  // Adds the entry numbered size().
  void Add(uint64_t hash);
  // Whether `match(entry)` holds for an entry added with this hash.
  template <typename Match>
  bool Find(uint64_t hash, Match&& match) const {
    if (heads_.empty()) return false;
    const uint32_t folded = Fold(hash);
    const Head head = heads_[Bucket(folded)];
    const uint32_t first = head.first & ~kMore;
    if (first == 0) return false;
    if (head.hash == folded && match(static_cast<size_t>(first - 1))) return true;
    if ((head.first & kMore) == 0) return false;
    for (uint32_t entry = links_[first - 1].next; entry != 0; entry = links_[entry - 1].next) {
      if (links_[entry - 1].hash == folded && match(static_cast<size_t>(entry - 1))) return true;
    }
    return false;
  }
  void clear();
  size_t BytesHeld() const { return links_.BytesHeld() + heads_.BytesHeld(); }

 private:
  struct Link {
    uint32_t next;  // the next entry of the bucket + 1; 0 ends it
    uint32_t hash;
  };
  struct Head {
    uint32_t first;  // the bucket's first entry + 1, 0 when empty; kMore when others follow it
    uint32_t hash;   // the first entry's
  };
  static constexpr uint32_t kMore = 0x80000000u;
  static uint32_t Fold(uint64_t hash) { return static_cast<uint32_t>(hash ^ (hash >> 32)); }
  size_t Bucket(uint32_t hash) const {
    const size_t bucket = hash & (round_ - 1);
    return bucket < split_ ? hash & (2 * round_ - 1) : bucket;
  }
  void Split();

  BlockList<Link> links_;  // one per entry
  BlockList<Head> heads_;  // one per bucket
  size_t round_ = 1;       // the buckets when this round of splits began
  size_t split_ = 0;       // the next bucket to split
};

// Packs a whole row into the arena in one go: its size is known before a
// byte is written, so nothing is copied twice.
const unsigned char* PackRow(std::span<const Cell> cells, RowArena& arena);

}  // namespace keldo::db_detail
