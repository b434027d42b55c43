// The remotable base of every data contract, and the XML scalar classes that
// contracts hold as owned objects (decimal, date-time). A contract class
// reports its type information through ClassType(), so that the registries
// can be asked about an object without knowing its C++ class.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/DateTime.h"
#include "platform/soap/TypeInfo.h"

namespace keldo {

// The type information of the base and of the scalar classes, as objects so
// that constant tables of other units can point at them.
extern const TypeInfo kRemotableTypeInfo;
extern const TypeInfo kXSDecimalTypeInfo;
extern const TypeInfo kXSDateTimeTypeInfo;

class TRemotable {
 public:
  TRemotable() = default;
  TRemotable(const TRemotable&) = delete;
  TRemotable& operator=(const TRemotable&) = delete;
  virtual ~TRemotable() = default;

  static const TypeInfo& ClassInfo() { return kRemotableTypeInfo; }
  virtual const TypeInfo& ClassType() const { return ClassInfo(); }
  // The stored test of the property at that index of ClassType(): what a
  // writer asks before writing the element. Required elements always answer
  // true; an index past the properties answers false.
  virtual bool IsStored(std::size_t property_index) const { return false; }
};

// xs:decimal, kept as its canonical text so that no digit is lost.
class TXSDecimal : public TRemotable {
 public:
  TXSDecimal() = default;
  explicit TXSDecimal(std::string text) : DecimalString(std::move(text)) {}
  static const TypeInfo& ClassInfo() { return kXSDecimalTypeInfo; }
  const TypeInfo& ClassType() const override { return ClassInfo(); }

  std::string DecimalString = "0";
};

// xs:dateTime.
class TXSDateTime : public TRemotable {
 public:
  TXSDateTime() = default;
  explicit TXSDateTime(TDateTime value) : AsDateTime(value) {}
  static const TypeInfo& ClassInfo() { return kXSDateTimeTypeInfo; }
  const TypeInfo& ClassType() const override { return ClassInfo(); }

  TDateTime AsDateTime;
};

// The ownership rule of contracts: an owned object is taken out of its field
// (or slot) before it is freed, so that nothing reachable points at a freed
// object while its destructor runs; null fields and slots are passed over.
// The object is freed through FreeObject, found by argument-dependent
// look-up, so that a contract's destructor needs no complete type of what it
// owns: each contract library declares FreeObject for its classes.
inline void FreeObject(TXSDecimal* object) { delete object; }
inline void FreeObject(TXSDateTime* object) { delete object; }

template <class T>
void FreeOwned(T*& field) {
  T* object = field;
  field = nullptr;
  if (object) FreeObject(object);
}

template <class T>
void FreeOwnedItems(std::vector<T*>& items) {
  for (T*& slot : items) FreeOwned(slot);
  items.clear();
}

}  // namespace keldo
