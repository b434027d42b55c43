// The invokable-interface registry: for each service interface its target
// namespace, encoding, default SOAPAction pattern, invoke options, and per
// operation the method information and the parameter information that a
// caller of the runtime would rely on. An interface is described by its
// InterfaceTypeInfo (name, GUID, operations in slot order with their
// parameters and result types), which stands in for the interface's own
// type information and is the key of its entry.
//
// Registration of methods and parameters on an interface that has no entry
// is dropped; a second RegisterInterface keeps the first entry. Every
// operation runs under the registry's own lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/soap/TypeInfo.h"

namespace keldo {

// The base of every invokable (service) interface.
class IInvokable {
 public:
  virtual ~IInvokable() = default;
};

struct ParamTypeInfo {
  const char* name;
  const TypeInfo* type;
};

struct MethodTypeInfo {
  const char* name;
  const ParamTypeInfo* params;
  std::size_t param_count;
  const TypeInfo* result;
};

struct InterfaceTypeInfo {
  const char* name;
  const char* guid;
  const MethodTypeInfo* methods;  // slot order
  std::size_t method_count;
};

enum TIntfInvokeOption : std::uint8_t {
  ioDocument = 1,  // document/literal instead of rpc/encoded
  ioLiteral = 2,
  ioSOAP12 = 4,
};
using TIntfInvokeOptions = std::uint8_t;

struct ParamInfoEntry {
  std::string method;
  std::string internal_name;
  std::string external_name;
  std::string annotation;  // [Namespace="...", ArrayItemName="..."] or empty
  ElementOptions options = 0;
};

struct MethodInfoEntry {
  std::string internal_name;
  std::string external_name;
  std::string annotation;  // [ReturnName="..."]
  ElementOptions options = 0;
  std::vector<ParamInfoEntry> params;  // registration order, result last

  const std::string& WireName() const { return external_name.empty() ? internal_name : external_name; }
  const ParamInfoEntry* FindParam(std::string_view internal) const;
};

struct InterfaceEntry {
  const InterfaceTypeInfo* info = nullptr;
  std::string ns;
  std::string wsdl_encoding;
  std::string documentation;
  std::string external_name;
  std::string default_soap_action;
  TIntfInvokeOptions invoke_options = 0;
  std::vector<MethodInfoEntry> methods;  // registration order

  const MethodInfoEntry* FindMethod(std::string_view internal) const;
  // The SOAPAction of an operation: the default pattern with
  // "%operationName%" replaced by the operation's wire name.
  std::string SOAPAction(std::string_view method) const;
  // The result element's name from the ReturnName annotation, else the
  // runtime's default "return".
  std::string ReturnName(std::string_view method) const;
};

class TInvokableClassRegistry {
 public:
  void RegisterInterface(const InterfaceTypeInfo& info, std::string_view ns,
                         std::string_view wsdl_encoding, std::string_view doc = {},
                         std::string_view external_name = {});
  void RegisterDefaultSOAPAction(const InterfaceTypeInfo& info, std::string_view action);
  // Adds the option to those the interface has.
  void RegisterInvokeOptions(const InterfaceTypeInfo& info, TIntfInvokeOption option);
  void RegisterMethodInfo(const InterfaceTypeInfo& info, std::string_view internal_name,
                          std::string_view external_name, std::string_view return_name,
                          ElementOptions xml_options);
  void RegisterParamInfo(const InterfaceTypeInfo& info, std::string_view method_name,
                         std::string_view internal_param, std::string_view external_param,
                         std::string_view ns, ElementOptions xml_options);

  std::optional<InterfaceEntry> FindInterface(const InterfaceTypeInfo& info) const;
  std::optional<InterfaceEntry> FindInterface(std::string_view name) const;
  std::size_t InterfaceCount() const;

 private:
  InterfaceEntry* Find(const InterfaceTypeInfo& info);

  mutable std::mutex mutex_;
  std::vector<InterfaceEntry> interfaces_;
};

TInvokableClassRegistry& InvRegistry();

}  // namespace keldo
