// The process-wide format settings that every conversion between text and
// numbers or dates uses unless it is handed settings of its own.
#pragma once

#include <string>

namespace keldo {

struct TFormatSettings {
  char DecimalSeparator = ',';
  char ThousandSeparator = '.';
  char DateSeparator = '/';
  char TimeSeparator = ':';
  std::string ShortDateFormat = "dd/mm/yyyy";
  std::string LongTimeFormat = "hh:nn:ss";
  std::string ShortTimeFormat = "hh:nn";
};

// The one instance the whole process shares.
TFormatSettings& FormatSettings();

}  // namespace keldo
