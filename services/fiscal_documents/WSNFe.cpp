#include "services/fiscal_documents/WSNFe.h"

#include "services/fiscal_documents/WSNFe_Interface.h"
#include "platform/soap/StartUpCounter.h"

namespace keldo::WSNFe {

namespace {
StartUpCounter init_counter;
}  // namespace

void RegisterWSNFeTypes1() { fiscal::RunTypeRegistrations(WSNFeTypeStep(1)); }
void RegisterWSNFeTypes2() { fiscal::RunTypeRegistrations(WSNFeTypeStep(2)); }
void RegisterWSNFeTypes3() { fiscal::RunTypeRegistrations(WSNFeTypeStep(3)); }

void RegisterWSNFeTypes() {
  RegisterWSNFeTypes1();
  RegisterWSNFeTypes2();
  RegisterWSNFeTypes3();
}

void RegisterWSNFe() {
  if (!init_counter.Enter()) return;
  fiscal::RegisterServiceInterface(INFeInfo, "INFe/", INFeParamRegistrations());
  RegisterWSNFeTypes();
}

void FinalizeWSNFe() { init_counter.Leave(); }

int WSNFeInitCounter() { return init_counter.Value(); }

}  // namespace keldo::WSNFe
