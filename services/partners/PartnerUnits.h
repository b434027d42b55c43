// The start-up and shut-down routines of the partner client units, for the
// library's unit list. Each start-up registers its unit once per loaded
// library (its counter must be 0); each shut-down only gives the counter
// back: nothing is unregistered. The ...Into forms register into the given
// registries and ignore the counter, so that a caller can see exactly what
// one unit registers.
#pragma once

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace keldo {

#define KELDO_PARTNER_UNIT(Unit)                                                         \
  namespace Unit {                                                                       \
  void Register##Unit();                                                                 \
  void Finalize##Unit();                                                                 \
  int Unit##InitCounter();                                                               \
  void Register##Unit##Into(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types); \
  }

KELDO_PARTNER_UNIT(ApisulLog)
KELDO_PARTNER_UNIT(WSIntegracaoRavex)
KELDO_PARTNER_UNIT(WS_PamCard)
KELDO_PARTNER_UNIT(WS_CEP)
KELDO_PARTNER_UNIT(WS_MDE)
KELDO_PARTNER_UNIT(WSIntegracaoSafeTrace)
KELDO_PARTNER_UNIT(U_RoterizacaoVisilogWS)
KELDO_PARTNER_UNIT(U_AverbacaoSeguroATM)

#undef KELDO_PARTNER_UNIT

}  // namespace keldo
