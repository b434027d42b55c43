// The process-wide format settings that every conversion between text and
// numbers or dates uses unless it is handed settings of its own.
#pragma once

#include <array>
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
  std::string LongDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
  std::string TimeAMString = "AM";
  std::string TimePMString = "PM";
  // A two-digit year falls within this many years before the current year
  // and the years after it that complete the century.
  int TwoDigitYearCenturyWindow = 50;
  std::array<std::string, 12> ShortMonthNames = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                 "jul", "ago", "set", "out", "nov", "dez"};
  std::array<std::string, 12> LongMonthNames = {"janeiro", "fevereiro", "março",    "abril",
                                                "maio",    "junho",     "julho",    "agosto",
                                                "setembro", "outubro",  "novembro", "dezembro"};
  // Sunday first, as DayOfWeek counts.
  std::array<std::string, 7> ShortDayNames = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
  std::array<std::string, 7> LongDayNames = {"domingo",      "segunda-feira", "terça-feira",
                                             "quarta-feira", "quinta-feira",  "sexta-feira",
                                             "sábado"};
};

// The one instance the whole process shares.
TFormatSettings& FormatSettings();

}  // namespace keldo
