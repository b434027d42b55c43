/*
 * Registers the IMDFe interface and its type sequence once per load, guarded by a start-up counter
 * that finalization releases and that WSMDFeInitCounter reports.
 */
#include "services/fiscal_documents/WSMDFe.h"

#include "services/fiscal_documents/WSMDFe_Interface.h"
#include "platform/soap/StartUpCounter.h"

namespace keldo::WSMDFe {

namespace {
StartUpCounter init_counter;
}  // namespace

void RegisterWSMDFe() {
  if (!init_counter.Enter()) return;
  fiscal::RegisterServiceInterface(IMDFeInfo, "IMDFe/", IMDFeParamRegistrations());
  fiscal::RunTypeRegistrations(WSMDFeTypeSequence());
}

void FinalizeWSMDFe() { init_counter.Leave(); }

int WSMDFeInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSMDFe
