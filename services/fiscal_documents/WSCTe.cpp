#include "services/fiscal_documents/WSCTe.h"

#include "services/fiscal_documents/WSCTe_Interface.h"
#include "platform/soap/StartUpCounter.h"

namespace keldo::WSCTe {

namespace {
StartUpCounter init_counter;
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
  if (!init_counter.Enter()) return;
  fiscal::RegisterServiceInterface(ICTeInfo, "ICTe/", ICTeParamRegistrations());
  RegisterWSCTeTypes();
}

void FinalizeWSCTe() { init_counter.Leave(); }

int WSCTeInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSCTe
