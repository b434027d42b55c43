// The dataset-provider operations of an application server, which the
// postcode and received-invoice interfaces both start with (slots 0 to 6).
// Parameters passed by reference are var or out parameters of the service.
#pragma once

#include <iterator>
#include <string>

#include "platform/rtl/Variant.h"
#include "platform/soap/InvokeRegistry.h"

namespace keldo::partners {

class IAppServer : public IInvokable {
 public:
  virtual Variant AS_ApplyUpdates(const std::string& ProviderName, const Variant& Delta, int MaxErrors,
                                  Variant& OwnerData, int& ErrorCount) = 0;
  virtual Variant AS_GetRecords(const std::string& ProviderName, int Count, int Options,
                                const std::string& CommandText, Variant& Params, Variant& OwnerData,
                                int& RecsOut) = 0;
  virtual Variant AS_DataRequest(const std::string& ProviderName, const Variant& Data) = 0;
  virtual Variant AS_GetProviderNames() = 0;
  virtual Variant AS_GetParams(const std::string& ProviderName, Variant& OwnerData) = 0;
  virtual Variant AS_RowRequest(const std::string& ProviderName, const Variant& Row, int RequestType,
                                Variant& OwnerData) = 0;
  virtual void AS_Execute(const std::string& ProviderName, const std::string& CommandText, Variant& Params,
                          Variant& OwnerData) = 0;
};

inline constexpr ParamTypeInfo kAS_ApplyUpdatesParams[] = {{"ProviderName", &builtin::kString},
                                                          {"Delta", &builtin::kVariant},
                                                          {"MaxErrors", &builtin::kInt},
                                                          {"OwnerData", &builtin::kVariant},
                                                          {"ErrorCount", &builtin::kInt}};
inline constexpr ParamTypeInfo kAS_GetRecordsParams[] = {
    {"ProviderName", &builtin::kString}, {"Count", &builtin::kInt},       {"Options", &builtin::kInt},
    {"CommandText", &builtin::kString},  {"Params", &builtin::kVariant},  {"OwnerData", &builtin::kVariant},
    {"RecsOut", &builtin::kInt}};
inline constexpr ParamTypeInfo kAS_DataRequestParams[] = {{"ProviderName", &builtin::kString},
                                                         {"Data", &builtin::kVariant}};
inline constexpr ParamTypeInfo kAS_GetParamsParams[] = {{"ProviderName", &builtin::kString},
                                                       {"OwnerData", &builtin::kVariant}};
inline constexpr ParamTypeInfo kAS_RowRequestParams[] = {{"ProviderName", &builtin::kString},
                                                        {"Row", &builtin::kVariant},
                                                        {"RequestType", &builtin::kInt},
                                                        {"OwnerData", &builtin::kVariant}};
inline constexpr ParamTypeInfo kAS_ExecuteParams[] = {{"ProviderName", &builtin::kString},
                                                     {"CommandText", &builtin::kString},
                                                     {"Params", &builtin::kVariant},
                                                     {"OwnerData", &builtin::kVariant}};

#define KELDO_APP_SERVER_METHOD(name, params, result) {name, params, std::size(params), result}
#define KELDO_APP_SERVER_METHODS                                                                                      \
  KELDO_APP_SERVER_METHOD("AS_ApplyUpdates", ::keldo::partners::kAS_ApplyUpdatesParams, &::keldo::builtin::kVariant), \
  KELDO_APP_SERVER_METHOD("AS_GetRecords", ::keldo::partners::kAS_GetRecordsParams, &::keldo::builtin::kVariant),     \
  KELDO_APP_SERVER_METHOD("AS_DataRequest", ::keldo::partners::kAS_DataRequestParams, &::keldo::builtin::kVariant),   \
  {"AS_GetProviderNames", nullptr, 0, &::keldo::builtin::kVariant},                                                   \
  KELDO_APP_SERVER_METHOD("AS_GetParams", ::keldo::partners::kAS_GetParamsParams, &::keldo::builtin::kVariant),       \
  KELDO_APP_SERVER_METHOD("AS_RowRequest", ::keldo::partners::kAS_RowRequestParams, &::keldo::builtin::kVariant),     \
  KELDO_APP_SERVER_METHOD("AS_Execute", ::keldo::partners::kAS_ExecuteParams, nullptr)

}  // namespace keldo::partners
