// The invokable-interface registry.
#include "platform/soap/InvokeRegistry.h"

#include "platform/soap/Annotation.h"

namespace keldo {

// Linear search by internal name where the first match wins, so a name registered twice resolves
// to its first entry.
const ParamInfoEntry* MethodInfoEntry::FindParam(std::string_view internal) const {
  for (const ParamInfoEntry& param : params)
    if (param.internal_name == internal) return &param;
  return nullptr;
}

const MethodInfoEntry* InterfaceEntry::FindMethod(std::string_view internal) const {
  for (const MethodInfoEntry& method : methods)
    if (method.internal_name == internal) return &method;
  return nullptr;
}

// An unregistered method uses its own name as the wire name. Each search resumes after the
// inserted name, so a wire name that contains the placeholder is not replaced again. With the
// pattern "urn:x#%operationName%" and wire name Get, the action is urn:x#Get. An empty pattern
// gives the empty text.
std::string InterfaceEntry::SOAPAction(std::string_view method) const {
  static constexpr std::string_view kPlaceholder = "%operationName%";
  const MethodInfoEntry* entry = FindMethod(method);
  std::string wire = entry ? entry->WireName() : std::string(method);
  std::string action = default_soap_action;
  for (std::size_t at = action.find(kPlaceholder); at != std::string::npos;
       at = action.find(kPlaceholder, at + wire.size()))
    action.replace(at, kPlaceholder.size(), wire);
  return action;
}

std::string InterfaceEntry::ReturnName(std::string_view method) const {
  const MethodInfoEntry* entry = FindMethod(method);
  if (entry) {
    std::string name = AnnotationValue(entry->annotation, "ReturnName");
    if (!name.empty()) return name;
  }
  return "return";
}

// An unlocked lookup by the address of the type info, not by name. Every caller holds mutex_, and
// the returned pointer is good only until interfaces_ next grows.
InterfaceEntry* TInvokableClassRegistry::Find(const InterfaceTypeInfo& info) {
  for (InterfaceEntry& entry : interfaces_)
    if (entry.info == &info) return &entry;
  return nullptr;
}

void TInvokableClassRegistry::RegisterInterface(const InterfaceTypeInfo& info, std::string_view ns,
                                                std::string_view wsdl_encoding, std::string_view doc,
                                                std::string_view external_name) {
  std::lock_guard lock(mutex_);
  // A repeated registration leaves the first entry and its settings as they are.
  if (Find(info)) return;
  InterfaceEntry entry;
  entry.info = &info;
  entry.ns = ns;
  entry.wsdl_encoding = wsdl_encoding;
  entry.documentation = doc;
  entry.external_name = external_name;
  interfaces_.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const InterfaceTypeInfo& info,
                                                        std::string_view action) {
  std::lock_guard lock(mutex_);
  if (InterfaceEntry* entry = Find(info)) entry->default_soap_action = action;
}

void TInvokableClassRegistry::RegisterInvokeOptions(const InterfaceTypeInfo& info,
                                                    TIntfInvokeOption option) {
  std::lock_guard lock(mutex_);
  // Options accumulate as bits: ioDocument and then ioSOAP12 leave 5.
  if (InterfaceEntry* entry = Find(info)) entry->invoke_options |= option;
}

void TInvokableClassRegistry::RegisterMethodInfo(const InterfaceTypeInfo& info,
                                                 std::string_view internal_name,
                                                 std::string_view external_name,
                                                 std::string_view return_name,
                                                 ElementOptions xml_options) {
  std::lock_guard lock(mutex_);
  InterfaceEntry* entry = Find(info);
  if (!entry) return;
  MethodInfoEntry method;
  method.internal_name = internal_name;
  method.external_name = external_name;
  // The return_name text is stored as the annotation, so ReturnName finds a name only when the
  // text has the form [ReturnName="..."].
  method.annotation = return_name;
  method.options = xml_options;
  // Registering the same internal name again appends a second entry that FindMethod never reaches.
  entry->methods.push_back(std::move(method));
}

void TInvokableClassRegistry::RegisterParamInfo(const InterfaceTypeInfo& info,
                                                std::string_view method_name,
                                                std::string_view internal_param,
                                                std::string_view external_param,
                                                std::string_view ns, ElementOptions xml_options) {
  std::lock_guard lock(mutex_);
  InterfaceEntry* entry = Find(info);
  if (!entry) return;
  for (MethodInfoEntry& method : entry->methods) {
    if (method.internal_name != method_name) continue;
    // The parameter goes to the first method with that internal name, and ns fills the annotation
    // member by aggregate order. When no such method is registered, nothing is stored.
    method.params.push_back({std::string(method_name), std::string(internal_param),
                             std::string(external_param), std::string(ns), xml_options});
    return;
  }
}

// Returns a copy made under the lock, so the caller reads it without holding mutex_, untouched by
// later registrations.
std::optional<InterfaceEntry> TInvokableClassRegistry::FindInterface(const InterfaceTypeInfo& info) const {
  std::lock_guard lock(mutex_);
  for (const InterfaceEntry& entry : interfaces_)
    if (entry.info == &info) return entry;
  return std::nullopt;
}

std::optional<InterfaceEntry> TInvokableClassRegistry::FindInterface(std::string_view name) const {
  std::lock_guard lock(mutex_);
  // Matches the name in the interface's type info exactly, case included.
  for (const InterfaceEntry& entry : interfaces_)
    if (name == entry.info->name) return entry;
  return std::nullopt;
}

std::size_t TInvokableClassRegistry::InterfaceCount() const {
  std::lock_guard lock(mutex_);
  return interfaces_.size();
}

TInvokableClassRegistry& InvRegistry() {
  // A function-local static, built once on first use, and safely across threads.
  static TInvokableClassRegistry registry;
  return registry;
}

}  // namespace keldo
