// A picture a report draws: decoded once from BMP or PNG bytes into 32-bit
// pixels (premultiplied ARGB, native byte order, as cairo keeps them).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Variant.h"

namespace keldo {

class ReportPicture {
 public:
  // EConvertError-like Exception when the bytes are neither BMP nor PNG or
  // are cut short.
  static std::shared_ptr<const ReportPicture> FromBytes(const Bytes& data);
  static std::shared_ptr<const ReportPicture> FromFile(const std::string& path);
  ReportPicture(int width, int height, std::vector<uint32_t> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<uint32_t>& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

// What a printable holds: empty, or one shared decoded picture. Assigning
// copies the picture (the bytes are decoded; the caller keeps its own).
class TQRPicture {
 public:
  void Assign(const Bytes& bmp_or_png) { picture_ = bmp_or_png.empty() ? nullptr : ReportPicture::FromBytes(bmp_or_png); }
  void Assign(std::shared_ptr<const ReportPicture> picture) { picture_ = std::move(picture); }
  void LoadFromFile(const std::string& path) { picture_ = ReportPicture::FromFile(path); }
  void Clear() { picture_.reset(); }
  bool Empty() const { return picture_ == nullptr; }
  int Width() const { return picture_ ? picture_->Width() : 0; }
  int Height() const { return picture_ ? picture_->Height() : 0; }
  const std::shared_ptr<const ReportPicture>& Get() const { return picture_; }

 private:
  std::shared_ptr<const ReportPicture> picture_;
};

}  // namespace keldo
