// Packed rows and their arena.
#include "platform/db/RecordStore.h"

#include <sys/mman.h>
#include <unistd.h>

#include <bit>
#include <mutex>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/rtl/Exceptions.h"

namespace keldo::db_detail {

namespace {

constexpr size_t kChunk = 256 * 1024;
// Chunks of closed datasets wait here for the next one, so that reopening a
// large query does not ask the system for fresh pages again. Bounded.
constexpr size_t kPooledChunks = 256;  // 64 MB

using Chunks = std::vector<ChunkPtr>;

// Constant-initialised and never destroyed by a static destructor: datasets
// of windows freed late in the process's exit may still hand chunks back.
// ReleasePooledRowMemory frees the pool at a library's shut-down.
static_assert(std::is_trivially_destructible_v<std::mutex>);
constinit std::mutex g_pool_mutex;
constinit Chunks* g_pool = nullptr;
// The arenas that hold chunks, under g_pool_mutex.
constinit RowArena* g_holding = nullptr;

ChunkPtr NewChunk() {
  {
    std::lock_guard lock(g_pool_mutex);
    if (g_pool && !g_pool->empty()) {
      auto chunk = std::move(g_pool->back());
      g_pool->pop_back();
      return chunk;
    }
  }
  void* chunk = mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (chunk == MAP_FAILED) throw std::bad_alloc();
  return ChunkPtr(static_cast<unsigned char*>(chunk));
}

}  // namespace

void ChunkUnmap::operator()(unsigned char* chunk) const { munmap(chunk, kChunk); }

RowArena::~RowArena() { Clear(); }

unsigned char* RowArena::Allocate(size_t size) {
  if (size > left_) {
    if (size > kChunk / 4) {
      // A large row gets a block of its own, never pooled.
      large_.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
      held_ += size;
      return large_.back().get();
    }
    chunks_.push_back(NewChunk());
    if (!holding_) Hold();
    next_ = chunks_.back().get();
    left_ = kChunk;
    held_ += kChunk;
  }
  unsigned char* block = next_;
  next_ += size;
  left_ -= size;
  return block;
}

void RowArena::Hold() {
  std::lock_guard lock(g_pool_mutex);
  next_holding_ = g_holding;
  if (g_holding) g_holding->prev_holding_ = this;
  g_holding = this;
  holding_ = true;
}

// Under g_pool_mutex.
void RowArena::Unhold() {
  if (!holding_) return;
  (prev_holding_ ? prev_holding_->next_holding_ : g_holding) = next_holding_;
  if (next_holding_) next_holding_->prev_holding_ = prev_holding_;
  prev_holding_ = next_holding_ = nullptr;
  holding_ = false;
}

void RowArena::GiveBackUnusedPages() {
  if (chunks_.empty() || left_ == 0) return;
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t from = (reinterpret_cast<uintptr_t>(next_) + page - 1) & ~(page - 1);
  const uintptr_t end = reinterpret_cast<uintptr_t>(chunks_.back().get()) + kChunk;
  if (from < end) madvise(reinterpret_cast<void*>(from), end - from, MADV_DONTNEED);
}

void RowArena::ForEachHolding(void (*each)(RowArena&)) {
  std::lock_guard lock(g_pool_mutex);
  for (RowArena* arena = g_holding; arena; arena = arena->next_holding_) each(*arena);
}

void RowArena::Clear() {
  {
    std::lock_guard lock(g_pool_mutex);
    Unhold();
    if (!chunks_.empty()) {
      if (!g_pool) g_pool = new Chunks();
      for (auto& chunk : chunks_) {
        if (g_pool->size() >= kPooledChunks) break;
        g_pool->push_back(std::move(chunk));
      }
    }
  }
  chunks_.clear();
  large_.clear();
  next_ = nullptr;
  left_ = 0;
  held_ = 0;
}

void HashedEntries::Add(uint64_t hash) {
  if (links_.size() >= kMore - 1) throw EDatabaseError("Too many rows to be held in memory");
  if (heads_.empty()) heads_.push_back(Head{0, 0});
  const uint32_t folded = Fold(hash);
  Head& head = heads_[Bucket(folded)];
  const uint32_t after = head.first & ~kMore;
  links_.push_back(Link{after, folded});
  head = Head{static_cast<uint32_t>(links_.size()) | (after != 0 ? kMore : 0), folded};
  // About one entry a bucket.
  if (links_.size() > heads_.size()) Split();
}

// The entries of bucket split_ part between it and the new bucket
// split_ + round_ by the next bit of their hash. A bucket of one entry is
// split without reading its entry's link, which ends the chain already.
void HashedEntries::Split() {
  heads_.push_back(Head{0, 0});
  Head& stays = heads_[split_];
  Head& moves = heads_[split_ + round_];
  const Head old = std::exchange(stays, Head{0, 0});
  uint32_t entry = old.first & ~kMore;
  uint32_t hash = old.hash;
  uint32_t next = (old.first & kMore) != 0 ? links_[entry - 1].next : 0;
  while (entry != 0) {
    Head& to = (hash & round_) != 0 ? moves : stays;
    const uint32_t after = to.first & ~kMore;
    if (next != after) links_[entry - 1].next = after;
    to = Head{entry | (after != 0 ? kMore : 0), hash};
    entry = next;
    if (entry != 0) {
      const Link& link = links_[entry - 1];
      hash = link.hash;
      next = link.next;
    }
  }
  if (++split_ == round_) {
    round_ *= 2;
    split_ = 0;
  }
}

void HashedEntries::clear() {
  links_.clear();
  heads_.clear();
  round_ = 1;
  split_ = 0;
}

namespace {

// The fewest of 1, 2, 4 or 8 bytes that hold the value, without a branch:
// the sizes of a row's integers change from row to row.
size_t IntegerSize(int64_t value) {
  return size_t{1} << ((value != static_cast<int8_t>(value)) + (value != static_cast<int16_t>(value)) +
                       (value != static_cast<int32_t>(value)));
}

// A cell's bytes in the packed row, chosen by its kind through a table
// rather than a switch: the kinds of a row's cells (a value or Null) follow
// no pattern a branch could learn. An integer's are its low bytes, which
// ReadCell widens again with their sign.
static_assert(std::endian::native == std::endian::little);
struct CellBytes {
  const void* data;
  size_t size;
};
CellBytes BytesOf(const Cell& cell) {
  const size_t text = cell.bytes.size();
  const size_t sizes[] = {0, IntegerSize(cell.integer), sizeof cell.real, text, text};
  const void* const data[] = {&cell.integer, &cell.integer, &cell.real, cell.bytes.data(), cell.bytes.data()};
  const auto kind = static_cast<size_t>(cell.kind);
  return {data[kind], sizes[kind]};
}

}  // namespace

const unsigned char* PackRow(std::span<const Cell> cells, RowArena& arena) {
  const size_t columns = cells.size();
  // The bytes of each cell, worked out once: rows of up to 64 columns need
  // no allocation.
  constexpr size_t kOnStack = 64;
  CellBytes on_stack[kOnStack];
  std::vector<CellBytes> on_heap;
  CellBytes* bytes = on_stack;
  if (columns > kOnStack) {
    on_heap.resize(columns);
    bytes = on_heap.data();
  }
  size_t data_size = 0;
  for (size_t c = 0; c < columns; ++c) {
    bytes[c] = BytesOf(cells[c]);
    data_size += bytes[c].size;
  }
  if (data_size > UINT32_MAX) throw EDatabaseError("Row too large to be held in memory");
  const bool wide = data_size > UINT16_MAX;
  const size_t header = 1 + columns + (columns + 1) * (wide ? 4 : 2);
  unsigned char* block = arena.Allocate(header + data_size);
  block[0] = wide ? 1 : 0;
  unsigned char* kinds = block + 1;
  unsigned char* offsets = kinds + columns;
  unsigned char* out = block + header;
  for (size_t c = 0; c < columns; ++c) kinds[c] = static_cast<unsigned char>(cells[c].kind);
  if (wide) {
    uint32_t offset = 0;
    for (size_t c = 0; c < columns; ++c) {
      std::memcpy(offsets + c * 4, &offset, 4);
      offset += static_cast<uint32_t>(bytes[c].size);
    }
    std::memcpy(offsets + columns * 4, &offset, 4);
  } else {
    uint16_t offset = 0;
    for (size_t c = 0; c < columns; ++c) {
      std::memcpy(offsets + c * 2, &offset, 2);
      offset = static_cast<uint16_t>(offset + bytes[c].size);
    }
    std::memcpy(offsets + columns * 2, &offset, 2);
  }
  for (size_t c = 0; c < columns; ++c) {
    if (bytes[c].size) std::memcpy(out, bytes[c].data, bytes[c].size);
    out += bytes[c].size;
  }
  return block;
}

}  // namespace keldo::db_detail

namespace keldo {

size_t PooledRowMemory() {
  std::lock_guard lock(db_detail::g_pool_mutex);
  return db_detail::g_pool ? db_detail::g_pool->size() * db_detail::kChunk : 0;
}

void ReleasePooledRowMemory() {
  std::unique_ptr<db_detail::Chunks> pool;
  {
    std::lock_guard lock(db_detail::g_pool_mutex);
    pool.reset(std::exchange(db_detail::g_pool, nullptr));
  }
  // Datasets that took a pooled chunk since hold it written to its end.
  db_detail::RowArena::ForEachHolding([](db_detail::RowArena& arena) { arena.GiveBackUnusedPages(); });
}

}  // namespace keldo
