/*
 * Runs the invoice client's start-up. The first RegisterWSNFe to pass the counter registers INFe
 * under "INFe/" with its parameter table and then each type step in order. Finalization and
 * WSNFeInitCounter only touch the counter.
 */
#include "services/fiscal_documents/WSNFe.h"

#include "platform/soap/StartUpCounter.h"
#include "services/fiscal_documents/WSNFe_Interface.h"

namespace keldo::WSNFe {

namespace {
StartUpCounter init_counter;
}  // namespace

void RegisterWSNFeTypes() {
  for (int step = 1; step <= kWSNFeTypeSteps; ++step) fiscal::RunTypeRegistrations(WSNFeTypeStep(step));
}

void RegisterWSNFe() {
  if (!init_counter.Enter()) return;
  fiscal::RegisterServiceInterface(INFeInfo, "INFe/", INFeParamRegistrations());
  RegisterWSNFeTypes();
}

void FinalizeWSNFe() { init_counter.Leave(); }

int WSNFeInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSNFe
