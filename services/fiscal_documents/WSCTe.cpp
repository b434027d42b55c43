/*
 * Registers the transport-document client once per load through a start-up counter: first the
 * interface, then the four type steps.
 */
#include "services/fiscal_documents/WSCTe.h"

#include "platform/soap/StartUpCounter.h"
#include "services/fiscal_documents/WSCTe_Interface.h"

namespace keldo::WSCTe {

namespace {
StartUpCounter init_counter;
}  // namespace

void RegisterWSCTeTypes() {
  // Steps 1 to kWSCTeTypeSteps, in ascending order.
  for (int step = 1; step <= kWSCTeTypeSteps; ++step) fiscal::RunTypeRegistrations(WSCTeTypeStep(step));
}

void RegisterWSCTe() {
  if (!init_counter.Enter()) return;
  fiscal::RegisterServiceInterface(ICTeInfo, "ICTe/", ICTeParamRegistrations());
  RegisterWSCTeTypes();
}

void FinalizeWSCTe() { init_counter.Leave(); }

int WSCTeInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSCTe
