#include "services/fiscal_documents/WSNFe.h"

#include "services/fiscal_documents/WSNFe_Interface.h"

namespace keldo::WSNFe {

namespace {
int init_counter = 0;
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
  if (init_counter-- != 0) return;
  fiscal::RegisterServiceInterface(INFeInfo, "INFe/", INFeParamRegistrations());
  RegisterWSNFeTypes();
}

void FinalizeWSNFe() { ++init_counter; }

int WSNFeInitCounter() { return init_counter; }

}  // namespace keldo::WSNFe
