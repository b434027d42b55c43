// The freight-payment card client. Its elements are unqualified, and the
// namespace is the service's host alone, without a path.
#include "services/partners/WS_PamCard.h"

#include <iterator>

#include "platform/soap/Annotation.h"
#include "platform/soap/Namespaces.h"
#include "platform/soap/StartUpCounter.h"
#include "services/partners/PartnerRegistration.h"
#include "services/partners/PartnerUnits.h"

namespace keldo::WS_PamCard {

namespace {
TRemotable* NewrequestTO() { return new requestTO; }
TRemotable* NewfieldTO() { return new fieldTO; }

// Both are optional and unqualified, and fields is also unbounded and nillable. fields is typed
// with the responseTO list, so a request's fields and a reply share one list type.
// requestTO::IsStored switches on this order.
const PropertyInfo krequestTOProperties[] = {
    {"context", &builtin::kString, eoOptional | eoUnqualified},
    {"fields", &info::responseTO, eoOptional | eoUnbounded | eoNillable | eoUnqualified},
};
const PropertyInfo kfieldTOProperties[] = {
    {"key", &builtin::kString, eoOptional | eoUnqualified},
    {"value", &builtin::kString, eoOptional | eoUnqualified},
};

// The only operation takes one request, named arg0, and answers with the fieldTO list.
const ParamTypeInfo kExecuteParams[] = {{"arg0", &info::requestTO}};
const MethodTypeInfo kMethods[] = {{"execute", kExecuteParams, std::size(kExecuteParams), &info::responseTO}};

StartUpCounter counter;
}  // namespace

namespace info {
const TypeInfo requestTO{"requestTO", TypeKind::Class, &kRemotableTypeInfo, &NewrequestTO,
                         krequestTOProperties, std::size(krequestTOProperties)};
const TypeInfo fieldTO{"fieldTO", TypeKind::Class, &kRemotableTypeInfo, &NewfieldTO,
                       kfieldTOProperties, std::size(kfieldTOProperties)};
// The list registered as responseTO; its items are fieldTO objects.
const TypeInfo responseTO{"responseTO", TypeKind::Array, nullptr, nullptr, nullptr, 0, nullptr, 0, &fieldTO};
}  // namespace info

const InterfaceTypeInfo WSTransacionalInfo{"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}", kMethods,
                                           std::size(kMethods)};

void FreeObject(fieldTO* object) { delete object; }

// Each index answers with its setter's flag, not with whether the value is empty, so Setvalue("")
// still makes value written. Indexes past the table give false.
bool fieldTO::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return Fkey_Specified;
    case 1: return Fvalue_Specified;
    default: return false;
  }
}

bool requestTO::IsStored(std::size_t property_index) const {
  switch (property_index) {
    case 0: return Fcontext_Specified;
    case 1: return Ffields_Specified;
    default: return false;
  }
}

// The request owns its field objects and hands them to FreeOwnedItems. The contract test deletes
// only the request and relies on this to release the items.
requestTO::~requestTO() { FreeOwnedItems(Ffields); }

void RegisterWS_PamCardInto(TInvokableClassRegistry& interfaces, TRemotableTypeRegistry& types) {
  // The namespace is read from the settings at registration time, and it serves both the binding
  // and the XML names of all three types.
  const std::string ns = ServiceNamespaceSettings().freight_payment;
  // Empty encoding and SOAP action; the binding test expects ioDocument invoke options for this
  // interface.
  RegisterBinding(WSTransacionalInfo, {ns, "", "", true}, interfaces);
  // Names the result element return and marks it optional and unqualified; the tests read this
  // name back through ReturnName.
  interfaces.RegisterMethodInfo(WSTransacionalInfo, "execute", "", MakeAnnotation("ReturnName", "return"),
                                eoOptional | eoUnqualified);
  interfaces.RegisterParamInfo(WSTransacionalInfo, "execute", "arg0", "", "", eoUnqualified);
  // The return record carries the item name fields, so reply items travel as repeated fields
  // elements, the same as the request's.
  interfaces.RegisterParamInfo(WSTransacionalInfo, "execute", "return", "", MakeAnnotation("ArrayItemName", "fields"),
                               eoUnqualified);
  types.RegisterXSInfo(info::responseTO, ns, "responseTO");
  types.RegisterXSClass(info::requestTO, ns, "requestTO");
  // The item-name test expects fields for requestTO.fields through this registration.
  types.RegisterExternalPropName(info::requestTO, "fields", MakeAnnotation("ArrayItemName", "fields"));
  types.RegisterXSClass(info::fieldTO, ns, "fieldTO");
}

void RegisterWS_PamCard() {
  // Only the first Enter registers; later starts in the same load leave both registries as they
  // are.
  if (counter.Enter()) RegisterWS_PamCardInto(InvRegistry(), RemTypeRegistry());
}
void FinalizeWS_PamCard() { counter.Leave(); }
int WS_PamCardInitCounter() { return counter.Value(); }

}  // namespace keldo::WS_PamCard
