// Packed rows and their arena.
#include "platform/db/RecordStore.h"

#include <mutex>
#include <type_traits>
#include <utility>

#include "platform/rtl/Exceptions.h"

namespace keldo::db_detail {

namespace {

constexpr size_t kChunk = 256 * 1024;
// Chunks of closed datasets wait here for the next one, so that reopening a
// large query does not ask the system for fresh pages again. Bounded.
constexpr size_t kPooledChunks = 256;  // 64 MB

using Chunks = std::vector<std::unique_ptr<unsigned char[]>>;

// Constant-initialised and never destroyed by a static destructor: datasets
// of windows freed late in the process's exit may still hand chunks back.
// ReleasePooledRowMemory frees the pool at a library's shut-down.
static_assert(std::is_trivially_destructible_v<std::mutex>);
constinit std::mutex g_pool_mutex;
constinit Chunks* g_pool = nullptr;

std::unique_ptr<unsigned char[]> NewChunk() {
  {
    std::lock_guard lock(g_pool_mutex);
    if (g_pool && !g_pool->empty()) {
      auto chunk = std::move(g_pool->back());
      g_pool->pop_back();
      return chunk;
    }
  }
  return std::make_unique_for_overwrite<unsigned char[]>(kChunk);
}

}  // namespace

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

void RowBuilder::Start(int columns) {
  columns_ = columns;
  next_ = 0;
  kinds_.resize(static_cast<size_t>(columns));
  offsets_.resize(static_cast<size_t>(columns) + 1);
  data_.clear();
}

void RowBuilder::OutOfOrder(int column) const {
  throw EDatabaseError("Row column " + std::to_string(column) + " set out of order");
}

void RowBuilder::SetInteger(int column, int64_t value) {
  Next(column, CellKind::Integer);
  if (value >= INT8_MIN && value <= INT8_MAX) {
    const auto v = static_cast<int8_t>(value);
    Append(&v, 1);
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    const auto v = static_cast<int16_t>(value);
    Append(&v, 2);
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    const auto v = static_cast<int32_t>(value);
    Append(&v, 4);
  } else {
    Append(&value, 8);
  }
}

void RowBuilder::Set(int column, const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null:
      SetNull(column);
      break;
    case CellKind::Integer:
      SetInteger(column, cell.integer);
      break;
    case CellKind::Real:
      SetReal(column, cell.real);
      break;
    case CellKind::Text:
      SetText(column, cell.bytes);
      break;
    case CellKind::Blob:
      SetBlob(column, std::span(reinterpret_cast<const unsigned char*>(cell.bytes.data()), cell.bytes.size()));
      break;
  }
}

const unsigned char* RowBuilder::Finish(RowArena& arena) {
  if (next_ != columns_) throw EDatabaseError("Row finished with columns missing");
  if (data_.size() > UINT32_MAX) throw EDatabaseError("Row too large to be held in memory");
  offsets_[static_cast<size_t>(columns_)] = static_cast<uint32_t>(data_.size());
  const bool wide = data_.size() > UINT16_MAX;
  const size_t header = 1 + kinds_.size() + offsets_.size() * (wide ? 4 : 2);
  unsigned char* block = arena.Allocate(header + data_.size());
  unsigned char* out = block;
  *out++ = wide ? 1 : 0;
  std::memcpy(out, kinds_.data(), kinds_.size());
  out += kinds_.size();
  for (uint32_t offset : offsets_) {
    if (wide) {
      std::memcpy(out, &offset, 4);
      out += 4;
    } else {
      const auto narrow = static_cast<uint16_t>(offset);
      std::memcpy(out, &narrow, 2);
      out += 2;
    }
  }
  if (!data_.empty()) std::memcpy(out, data_.data(), data_.size());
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
