// The packed form of a page's items (ReportTypes.h). Per item: a head byte
// (kind, flags, which colours follow), two bytes of position codes (two bits
// for each of Left, Top, Width, Height, Baseline, PenWidth, and for the
// first four a bit saying that a repeated one repeats an item further back,
// whose distance follows among the positions), the name's and
// the font's index, the colours that are not the default, the positions
// that the codes say follow, the text (its length first) and the picture's
// index. Counts and indexes are base-128 varints.
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <unordered_map>

#include "platform/report/ReportTypes.h"

namespace keldo {

namespace {

// Head-byte flags; the two low bits hold the DrawnKind, which the reader takes back with head & 3.
enum : uint8_t {
  kFilled = 1 << 2,
  kEllipse = 1 << 3,
  kStretch = 1 << 4,
  kColor = 1 << 5,      // Color is not black
  kFillColor = 1 << 6,  // FillColor is not white
};

// Position codes.
enum : unsigned { kZero = 0, kSame = 1, kFloat = 2, kDouble = 3 };
// Left, Top, Width, Height, Baseline and PenWidth in the order Positions maps them; their six
// two-bit codes take the low 12 bits of the code word.
constexpr int kPositions = 6;
// Left, Top, Width and Height may repeat an item a few back: a listing's
// cell repeats the one a row above, its column's.
constexpr int kBackPositions = 4;
// One back bit per back position at bits 12 to 15, so codes and back bits fit the uint16_t written
// for each item.
constexpr unsigned kBackBit = 1u << (2 * kPositions);

// Any index past 4 yields PenWidth.
double* Positions(DrawnItem& item, int i) {
  switch (i) {
    case 0: return &item.Left;
    case 1: return &item.Top;
    case 2: return &item.Width;
    case 3: return &item.Height;
    case 4: return &item.Baseline;
    default: return &item.PenWidth;
  }
}

// Seven bits per byte, low group first, high bit set on every byte but the last: 300 is written as
// 0xAC 0x02.
void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

uint64_t GetVarint(const uint8_t* bytes, size_t& at) {
  uint64_t v = 0;
  for (int shift = 0;; shift += 7) {
    const uint8_t b = bytes[at++];
    v |= static_cast<uint64_t>(b & 0x7F) << shift;
    if (!(b & 0x80)) return v;
  }
}

// Copies the value's bytes in host order through memcpy, so the buffer needs no alignment.
template <typename T>
void PutRaw(std::vector<uint8_t>& out, T v) {
  uint8_t raw[sizeof(T)];
  std::memcpy(raw, &v, sizeof(T));
  out.insert(out.end(), raw, raw + sizeof(T));
}

template <typename T>
T GetRaw(const uint8_t* bytes, size_t& at) {
  T v;
  std::memcpy(&v, bytes + at, sizeof(T));
  at += sizeof(T);
  return v;
}

// Linear search; a missing value is appended, so equal values share one index.
template <typename T>
uint32_t IndexIn(std::vector<T>& table, const T& value) {
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i] == value) return static_cast<uint32_t>(i);
  table.push_back(value);
  return static_cast<uint32_t>(table.size() - 1);
}

}  // namespace

// Packing twice does nothing. Each item is encoded against the ones before it, so the reader must
// decode from the first item on, in the same order.
void PageItems::Pack() {
  if (packed_) return;
  std::unordered_map<std::string, uint32_t> names;
  double last[kPositions] = {};
  constexpr size_t kRecent = Reader::kRecent;
  std::array<std::array<double, kBackPositions>, kRecent> recent{};
  // The distance that found the last repeat of each position: a listing's
  // row is as many items long row after row.
  size_t stride[kBackPositions] = {};
  size_t back[kBackPositions] = {};
  size_t index = 0;
  // The nearest item at most kRecent - 1 back whose position i holds these
  // bits, or 0.
  auto repeated = [&](int i, uint64_t bits) -> size_t {
    auto holds = [&](size_t d) {
      // d <= index keeps to ring slots already written, d < kRecent to slots not yet overwritten.
      return d >= 2 && d < kRecent && d <= index &&
             std::bit_cast<uint64_t>(recent[(index - d) % kRecent][i]) == bits;
    };
    // The stride that matched last time is tried first, as a listing's rows repeat at one
    // distance. Distance 1 is never tried, since the check against last covers it.
    if (holds(stride[i])) return stride[i];
    // Otherwise the nearest matching distance is searched for and kept as the new stride.
    for (size_t d = 2; d < kRecent && d <= index; ++d) {
      if (holds(d)) return stride[i] = d;
    }
    return 0;
  };
  for (DrawnItem& item : items_) {
    uint8_t head = static_cast<uint8_t>(item.Kind);
    if (item.Filled) head |= kFilled;
    if (item.Ellipse) head |= kEllipse;
    if (item.Stretch) head |= kStretch;
    if (item.Color != report_color::Black) head |= kColor;
    if (item.FillColor != report_color::White) head |= kFillColor;
    bytes_.push_back(head);
    unsigned codes = 0;
    for (int i = 0; i < kPositions; ++i) {
      const double v = *Positions(item, i);
      const uint64_t bits = std::bit_cast<uint64_t>(v);
      unsigned code = kDouble;
      // Only +0.0 has all bits clear; every comparison goes by bits, so -0.0 is kept exactly.
      if (bits == 0) {
        code = kZero;
      } else if (bits == std::bit_cast<uint64_t>(last[i])) {
        code = kSame;
      } else if (i < kBackPositions && (back[i] = repeated(i, bits)) != 0) {
        code = kSame;
        codes |= kBackBit << i;
      } else if (std::bit_cast<uint64_t>(static_cast<double>(static_cast<float>(v))) == bits) {
        code = kFloat;
      }
      codes |= code << (2 * i);
    }
    PutRaw<uint16_t>(bytes_, static_cast<uint16_t>(codes));
    // Names are numbered in the order first seen, and names_ holds the strings by that number.
    auto [name, added] = names.try_emplace(item.Name, static_cast<uint32_t>(names_.size()));
    if (added) names_.push_back(item.Name);
    PutVarint(bytes_, name->second);
    // Font and picture indexes are shifted by one so that 0 stands for none.
    PutVarint(bytes_, item.Font ? IndexIn(fonts_, item.Font) + 1 : 0);
    if (head & kColor) PutRaw<uint32_t>(bytes_, item.Color);
    if (head & kFillColor) PutRaw<uint32_t>(bytes_, item.FillColor);
    for (int i = 0; i < kPositions; ++i) {
      const double v = *Positions(item, i);
      switch ((codes >> (2 * i)) & 3) {
        case kSame:
          // One raw byte carries the back distance, which stays below kRecent.
          if (codes & (kBackBit << i)) bytes_.push_back(static_cast<uint8_t>(back[i]));
          break;
        case kFloat: PutRaw<float>(bytes_, static_cast<float>(v)); break;
        case kDouble: PutRaw<double>(bytes_, v); break;
        default: break;
      }
      // Both histories take every position whatever its code, exactly as the reader does, so
      // encoder and decoder stay in step.
      last[i] = v;
      if (i < kBackPositions) recent[index % kRecent][i] = v;
    }
    ++index;
    PutVarint(bytes_, item.Text.size());
    bytes_.insert(bytes_.end(), item.Text.begin(), item.Text.end());
    PutVarint(bytes_, item.Picture ? IndexIn(pictures_, item.Picture) + 1 : 0);
  }
  count_ = static_cast<uint32_t>(items_.size());
  bytes_.shrink_to_fit();
  names_.shrink_to_fit();
  // Swapping with an empty vector releases the storage, which clear would keep.
  std::vector<DrawnItem>().swap(items_);
  std::vector<DrawnItem>().swap(read_);
  // The cache held items from before packing; the next Read rebuilds it from the bytes.
  read_valid_ = false;
  packed_ = true;
}

// Decodes one item at at_ and moves past it, reading fields in the order Pack wrote them; returns
// false once count_ items are read.
bool PageItems::Reader::Next(DrawnItem& item) {
  if (index_ >= page_.count_) return false;
  const uint8_t* bytes = page_.bytes_.data();
  const uint8_t head = bytes[at_++];
  item.Kind = static_cast<DrawnKind>(head & 3);
  item.Filled = head & kFilled;
  item.Ellipse = head & kEllipse;
  item.Stretch = head & kStretch;
  const unsigned codes = GetRaw<uint16_t>(bytes, at_);
  item.Name.assign(page_.names_[GetVarint(bytes, at_)]);
  const uint64_t font = GetVarint(bytes, at_);
  item.Font = font ? page_.fonts_[font - 1] : nullptr;
  item.Color = head & kColor ? GetRaw<uint32_t>(bytes, at_) : report_color::Black;
  item.FillColor = head & kFillColor ? GetRaw<uint32_t>(bytes, at_) : report_color::White;
  for (int i = 0; i < kPositions; ++i) {
    double* v = Positions(item, i);
    switch ((codes >> (2 * i)) & 3) {
      case kZero: *v = 0; break;
      case kSame:
        *v = codes & (kBackBit << i) ? recent_[(index_ - bytes[at_++]) % kRecent][i] : last_[i];
        break;
      case kFloat: *v = GetRaw<float>(bytes, at_); break;
      case kDouble: *v = GetRaw<double>(bytes, at_); break;
    }
    last_[i] = *v;
    if (i < kBackPositions) recent_[index_ % kRecent][i] = *v;
  }
  const size_t length = GetVarint(bytes, at_);
  item.Text.assign(reinterpret_cast<const char*>(bytes + at_), length);
  at_ += length;
  const uint64_t picture = GetVarint(bytes, at_);
  if (picture) {
    item.Picture = page_.pictures_[picture - 1];
  } else {
    item.Picture.reset();
  }
  // The override replaces the item only after last_ and recent_ took the packed values, so later
  // repeats still resolve against what was packed. Overrides are sorted by index, so one cursor
  // suffices.
  if (override_ < page_.overrides_.size() && page_.overrides_[override_].first == index_) {
    item = page_.overrides_[override_].second;
    ++override_;
  }
  ++index_;
  return true;
}

// Decodes the whole page once into read_ and serves that until Pack or Replace drops it.
const std::vector<DrawnItem>& PageItems::Read() const {
  if (!packed_) return items_;
  if (!read_valid_) {
    read_.clear();
    read_.reserve(count_);
    ForEach([&](const DrawnItem& item) { read_.push_back(item); });
    read_valid_ = true;
  }
  return read_;
}

// The copy must be taken before the reset, which destroys read_ that Read returns; afterwards the
// object holds only plain items, with bytes, tables and overrides gone.
std::vector<DrawnItem>& PageItems::Edit() {
  if (!packed_) return items_;
  std::vector<DrawnItem> items = Read();
  *this = PageItems();
  items_ = std::move(items);
  return items_;
}

// Without a cache the packed form has no random access: items are decoded from the first up to i,
// since each depends on those before it.
DrawnItem PageItems::At(size_t i) const {
  if (!packed_ || read_valid_) return Read().at(i);
  if (i >= count_) throw std::out_of_range("PageItems::At");
  Reader reader(*this);
  DrawnItem item;
  for (size_t k = 0; k <= i; ++k) reader.Next(item);
  return item;
}

// While packed, the change is kept as an override applied on decoding; the cache is dropped
// because it holds the old item.
void PageItems::Replace(size_t i, DrawnItem item) {
  if (!packed_) {
    items_.at(i) = std::move(item);
    return;
  }
  read_valid_ = false;
  std::vector<DrawnItem>().swap(read_);
  auto at = overrides_.begin();
  while (at != overrides_.end() && at->first < i) ++at;
  if (at != overrides_.end() && at->first == i) {
    at->second = std::move(item);
  } else {
    overrides_.insert(at, {static_cast<uint32_t>(i), std::move(item)});
  }
}

size_t PageItems::HeldBytes() const {
  // Strings of capacity up to 15 count as held inside the string object, longer ones as a heap
  // block with its terminator.
  auto text = [](const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; };
  auto items = [&](const std::vector<DrawnItem>& v) {
    size_t n = v.capacity() * sizeof(DrawnItem);
    for (const DrawnItem& item : v) n += text(item.Text) + text(item.Name);
    return n;
  };
  // An estimate from capacities, not sizes, over both item vectors, the packed bytes and every
  // table.
  size_t n = items(items_) + items(read_) + bytes_.capacity() + fonts_.capacity() * sizeof(const ReportFont*) +
             pictures_.capacity() * sizeof(pictures_[0]) + overrides_.capacity() * sizeof(overrides_[0]);
  for (const std::string& name : names_) n += sizeof(std::string) + text(name);
  for (const auto& [index, item] : overrides_) n += text(item.Text) + text(item.Name);
  return n;
}

}  // namespace keldo
