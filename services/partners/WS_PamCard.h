// The freight-payment card client: a request is a context text and a flat
// list of key/value pairs, the reply such a list itself.
#pragma once

#include <string>
#include <vector>

#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"

namespace keldo::WS_PamCard {

class fieldTO;
using responseTO = std::vector<fieldTO*>;

namespace info {
extern const TypeInfo requestTO;
extern const TypeInfo fieldTO;
extern const TypeInfo responseTO;
}  // namespace info

void FreeObject(fieldTO* object);

class fieldTO : public TRemotable {
 public:
  static const TypeInfo& ClassInfo() { return info::fieldTO; }
  const TypeInfo& ClassType() const override { return info::fieldTO; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& key() const { return Fkey; }
  void Setkey(const std::string& value) { Fkey = value; Fkey_Specified = true; }
  bool key_Specified() const { return Fkey_Specified; }
  const std::string& value() const { return Fvalue; }
  void Setvalue(const std::string& value) { Fvalue = value; Fvalue_Specified = true; }
  bool value_Specified() const { return Fvalue_Specified; }

 private:
  std::string Fkey;
  bool Fkey_Specified = false;
  std::string Fvalue;
  bool Fvalue_Specified = false;
};

class requestTO : public TRemotable {
 public:
  requestTO() = default;
  ~requestTO() override;
  static const TypeInfo& ClassInfo() { return info::requestTO; }
  const TypeInfo& ClassType() const override { return info::requestTO; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& context() const { return Fcontext; }
  void Setcontext(const std::string& value) { Fcontext = value; Fcontext_Specified = true; }
  bool context_Specified() const { return Fcontext_Specified; }
  // Items travel as repeated unqualified "fields" elements.
  const responseTO& fields() const { return Ffields; }
  void Setfields(responseTO value) { Ffields = std::move(value); Ffields_Specified = true; }
  bool fields_Specified() const { return Ffields_Specified; }

 private:
  std::string Fcontext;
  bool Fcontext_Specified = false;
  responseTO Ffields;
  bool Ffields_Specified = false;
};

class WSTransacional : public IInvokable {
 public:
  // slot 0; the caller owns the request and the items of the reply.
  virtual responseTO execute(requestTO* arg0) = 0;
};
extern const InterfaceTypeInfo WSTransacionalInfo;

}  // namespace keldo::WS_PamCard
