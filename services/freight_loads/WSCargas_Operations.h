// The parameters of ICargas that carry parameter information, as data: the
// start-up registers them after each operation's method information.
#pragma once

#include <cstdint>
#include <span>

#include "platform/soap/TypeInfo.h"
#include "services/freight_loads/WSCargas_Registration.h"

namespace keldo::WSCargas {

struct OperationParamRegistration {
  std::uint8_t slot;
  const char* name;
  std::uint8_t ns;   // a namespace reference of WSCargas_Registration.h
  const char* item;  // array item name, or empty
  ElementOptions options;
};

std::span<const OperationParamRegistration> ICargasParamRegistrations();

}  // namespace keldo::WSCargas
