#include "services/fiscal_documents/WSCTe.h"

#include "services/fiscal_documents/WSCTe_Interface.h"

namespace keldo::WSCTe {

namespace {
int init_counter = 0;
}  // namespace

void RegisterWSCTeTypes1() { fiscal::RunTypeRegistrations(WSCTeTypeStep(1)); }
void RegisterWSCTeTypes2() { fiscal::RunTypeRegistrations(WSCTeTypeStep(2)); }
void RegisterWSCTeTypes3() { fiscal::RunTypeRegistrations(WSCTeTypeStep(3)); }
void RegisterWSCTeTypes4() { fiscal::RunTypeRegistrations(WSCTeTypeStep(4)); }

void RegisterWSCTeTypes() {
  RegisterWSCTeTypes1();
  RegisterWSCTeTypes2();
  RegisterWSCTeTypes3();
  RegisterWSCTeTypes4();
}

void RegisterWSCTe() {
  if (init_counter-- != 0) return;
  fiscal::RegisterServiceInterface(ICTeInfo, "ICTe/", ICTeParamRegistrations());
  RegisterWSCTeTypes();
}

void FinalizeWSCTe() { ++init_counter; }

int WSCTeInitCounter() { return init_counter; }

}  // namespace keldo::WSCTe
