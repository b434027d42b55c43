// Puts the process-wide format settings back as they were when a test that
// changes them ends, failing or not.
#pragma once

#include "platform/rtl/FormatSettings.h"

namespace keldo {

class SettingsGuard {
 public:
  SettingsGuard() : saved_(FormatSettings()) {}
  ~SettingsGuard() { FormatSettings() = saved_; }
  SettingsGuard(const SettingsGuard&) = delete;
  SettingsGuard& operator=(const SettingsGuard&) = delete;

 private:
  TFormatSettings saved_;
};

// The settings with '.' as the decimal and ',' as the thousands separator.
inline TFormatSettings PointDecimalSettings() {
  TFormatSettings settings;
  settings.DecimalSeparator = '.';
  settings.ThousandSeparator = ',';
  return settings;
}

}  // namespace keldo
