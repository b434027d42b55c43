// Packed rows and their arena.
#include "platform/db/RecordStore.h"

#include <malloc.h>
#include <sys/mman.h>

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

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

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
    next_ = chunks_.back().get();
    left_ = kChunk;
    held_ += kChunk;
  }
  unsigned char* block = next_;
  next_ += size;
  left_ -= size;
  return block;
}

void RowArena::Clear() {
  if (!chunks_.empty()) {
    std::lock_guard lock(g_pool_mutex);
    if (!g_pool) g_pool = new Chunks();
    for (auto& chunk : chunks_) {
      if (g_pool->size() >= kPooledChunks) break;
      g_pool->push_back(std::move(chunk));
    }
  }
  chunks_.clear();
  large_.clear();
  next_ = nullptr;
  left_ = 0;
  held_ = 0;
}

void HashedEntries::Add(uint64_t hash) {
  if (heads_.empty()) heads_.push_back(0);
  const uint32_t folded = Fold(hash);
  uint32_t& head = heads_[Bucket(folded)];
  links_.push_back(Link{head, folded});
  head = static_cast<uint32_t>(links_.size());
  // About one entry a bucket.
  if (links_.size() > heads_.size()) Split();
}

// The entries of bucket split_ part between it and the new bucket
// split_ + round_ by the next bit of their hash.
void HashedEntries::Split() {
  heads_.push_back(0);
  uint32_t& stays = heads_[split_];
  uint32_t& moves = heads_[split_ + round_];
  uint32_t entry = std::exchange(stays, 0);
  while (entry != 0) {
    Link& link = links_[entry - 1];
    const uint32_t next = link.next;
    uint32_t& to = (link.hash & round_) != 0 ? moves : stays;
    link.next = to;
    to = entry;
    entry = next;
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

size_t IntegerSize(int64_t value) {
  if (value >= INT8_MIN && value <= INT8_MAX) return 1;
  if (value >= INT16_MIN && value <= INT16_MAX) return 2;
  if (value >= INT32_MIN && value <= INT32_MAX) return 4;
  return 8;
}

size_t CellSize(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null:
      return 0;
    case CellKind::Integer:
      return IntegerSize(cell.integer);
    case CellKind::Real:
      return 8;
    case CellKind::Text:
    case CellKind::Blob:
      return cell.bytes.size();
  }
  return 0;
}

void WriteInteger(unsigned char* out, int64_t value, size_t size) {
  switch (size) {
    case 1: {
      const auto v = static_cast<int8_t>(value);
      std::memcpy(out, &v, 1);
      break;
    }
    case 2: {
      const auto v = static_cast<int16_t>(value);
      std::memcpy(out, &v, 2);
      break;
    }
    case 4: {
      const auto v = static_cast<int32_t>(value);
      std::memcpy(out, &v, 4);
      break;
    }
    default:
      std::memcpy(out, &value, 8);
      break;
  }
}

}  // namespace

const unsigned char* PackRow(std::span<const Cell> cells, RowArena& arena) {
  const size_t columns = cells.size();
  // The sizes, worked out once: rows of up to 64 columns need no allocation.
  constexpr size_t kOnStack = 64;
  size_t on_stack[kOnStack];
  std::vector<size_t> on_heap;
  size_t* sizes = on_stack;
  if (columns > kOnStack) {
    on_heap.resize(columns);
    sizes = on_heap.data();
  }
  size_t data_size = 0;
  for (size_t c = 0; c < columns; ++c) {
    sizes[c] = CellSize(cells[c]);
    data_size += sizes[c];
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
      offset += static_cast<uint32_t>(sizes[c]);
    }
    std::memcpy(offsets + columns * 4, &offset, 4);
  } else {
    uint16_t offset = 0;
    for (size_t c = 0; c < columns; ++c) {
      std::memcpy(offsets + c * 2, &offset, 2);
      offset = static_cast<uint16_t>(offset + sizes[c]);
    }
    std::memcpy(offsets + columns * 2, &offset, 2);
  }
  for (size_t c = 0; c < columns; ++c) {
    const Cell& cell = cells[c];
    switch (cell.kind) {
      case CellKind::Null:
        break;
      case CellKind::Integer:
        WriteInteger(out, cell.integer, sizes[c]);
        break;
      case CellKind::Real:
        std::memcpy(out, &cell.real, 8);
        break;
      case CellKind::Text:
      case CellKind::Blob:
        if (sizes[c]) std::memcpy(out, cell.bytes.data(), sizes[c]);
        break;
    }
    out += sizes[c];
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
}

}  // namespace keldo
