// A test build of plugcompra exports one more entry point, keldo_test_probe,
// so that a test that loads the library can see what the production
// libraries keep hidden. Never part of libplugcompra.so or libplugcompra_2.so.
#include <cstddef>
#include <cstring>
#include <string>

#include "framework/U_Datamodule_Library.h"
#include "framework/U_Erro.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"
#include "plugins/keldo_host.h"

extern "C" {

// Writes the answer to `question` into the buffer (cut to size, zero
// ended) and returns its full length:
//   "params"    Database1's parameter list (CR LF lines)
//   "language"  the dispatcher's active language
//   "globals"   "1" while the error dialog and the data module exist
//   "handler"   "1" while the application has an exception handler
//   "namespace I"  the target namespace the interface I was registered with
//   "type NS X"    the class first registered under namespace NS and XML
//                  name X
KELDO_EXPORT size_t keldo_test_probe(const char* question, char* buffer, size_t size) {
  using namespace keldo;
  std::string answer;
  const std::string q = question ? question : "";
  if (q == "params" && DataModule_Library) answer = DataModule_Library->Database1.Params().Text();
  if (q == "language" && DataModule_Library)
    answer = std::to_string(DataModule_Library->siLangDispatcher_Main->ActiveLanguage());
  if (q == "globals") answer = (F_Erro && DataModule_Library) ? "1" : "0";
  if (q == "handler") answer = Application().OnException ? "1" : "0";
  if (q.rfind("namespace ", 0) == 0) {
    if (auto entry = InvRegistry().FindInterface(q.substr(10))) answer = entry->ns;
  }
  if (q.rfind("type ", 0) == 0) {
    const size_t blank = q.rfind(' ');
    if (const TypeInfo* type = RemTypeRegistry().FindType(q.substr(5, blank - 5), q.substr(blank + 1))) {
      answer = type->name;
    }
  }
  if (buffer && size > 0) {
    const size_t n = answer.size() < size - 1 ? answer.size() : size - 1;
    std::memcpy(buffer, answer.data(), n);
    buffer[n] = '\0';
  }
  return answer.size();
}

}  // extern "C"
