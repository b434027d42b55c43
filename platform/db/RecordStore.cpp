// Packed rows and their arena.
#include "platform/db/RecordStore.h"

#include "platform/rtl/Exceptions.h"

namespace keldo::db_detail {

namespace {
constexpr size_t kChunk = 256 * 1024;
}

unsigned char* RowArena::Allocate(size_t size) {
  size = (size + 7) & ~size_t{7};
  if (size > left_) {
    const size_t chunk = size > kChunk / 4 ? size : kChunk;
    chunks_.push_back(std::make_unique<unsigned char[]>(chunk));
    next_ = chunks_.back().get();
    left_ = chunk;
    held_ += chunk;
  }
  unsigned char* block = next_;
  next_ += size;
  left_ -= size;
  return block;
}

void RowArena::Clear() {
  chunks_.clear();
  next_ = nullptr;
  left_ = 0;
  held_ = 0;
}

void RowBuilder::Start(int columns) {
  columns_ = columns;
  buffer_.assign(SlotsOffset(columns) + static_cast<size_t>(columns) * 8, 0);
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

void RowBuilder::SetVariable(int column, CellKind kind, const void* data, size_t size) {
  if (buffer_.size() + size > UINT32_MAX) throw EDatabaseError("Row too large to be held in memory");
  const auto offset = static_cast<uint32_t>(buffer_.size());
  const auto length = static_cast<uint32_t>(size);
  buffer_[static_cast<size_t>(column)] = static_cast<unsigned char>(kind);
  unsigned char* slot = buffer_.data() + SlotsOffset(columns_) + static_cast<size_t>(column) * 8;
  std::memcpy(slot, &offset, 4);
  std::memcpy(slot + 4, &length, 4);
  if (size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    buffer_.insert(buffer_.end(), bytes, bytes + size);
  }
}

const unsigned char* RowBuilder::Finish(RowArena& arena) const {
  unsigned char* block = arena.Allocate(buffer_.size());
  std::memcpy(block, buffer_.data(), buffer_.size());
  return block;
}

}  // namespace keldo::db_detail
