#include "services/fiscal_documents/WSMDFe.h"

#include "services/fiscal_documents/WSMDFe_Interface.h"

namespace keldo::WSMDFe {

namespace {
int init_counter = 0;
}  // namespace

void RegisterWSMDFe() {
  if (init_counter-- != 0) return;
  fiscal::RegisterServiceInterface(IMDFeInfo, "IMDFe/", IMDFeParamRegistrations());
  fiscal::RunTypeRegistrations(WSMDFeTypeSequence());
}

void FinalizeWSMDFe() { ++init_counter; }

int WSMDFeInitCounter() { return init_counter; }

}  // namespace keldo::WSMDFe
