// The root of the window model: TObject with the original's class names, and
// TComponent, which owns other components and frees them with itself.
//
// Ownership: an owner frees what it owns, last created first; a component
// freed before its owner leaves the owner's list. Everyone else holds raw
// pointers that only observe; to learn that a component went away, ask for a
// free notification (Notification with opRemove) or hold a TWeak.
//
// Freeing: Free() runs BeforeDestruction (a form's OnDestroy) while the whole
// object still exists, then deletes it. Owners and Release() free through it.
// A plain `delete` works too but skips BeforeDestruction.
//
// Two-phase creation: a constructor builds the layout only; Create<T>(owner)
// then runs AfterConstruction (a form's Loaded and OnCreate), so that a
// descendant's handler runs with the whole object built.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/rtl/Exceptions.h"

namespace keldo {

// A setter's common step: stores the value and says whether it differed, so
// that the owner tells its peer or its listeners only of a real change.
template <class T, class V>
bool StoreChanged(T& field, V&& value) {
  if (field == value) return false;
  field = std::forward<V>(value);
  return true;
}

// One entry per declared class: the original's class name and its parent, so
// that business code can test classes by name ("TCustomEdit", "TDBGrid").
struct TClassInfo {
  const char* name;
  const TClassInfo* parent;
};

// Declares a class's place in the name hierarchy. Put it first in the class
// body; it leaves the access public.
#define KELDO_CLASS(Class, Parent)                                             \
 public:                                                                       \
  static const ::keldo::TClassInfo* StaticClassInfo() {                        \
    static const ::keldo::TClassInfo info{#Class, Parent::StaticClassInfo()};  \
    return &info;                                                              \
  }                                                                            \
  const ::keldo::TClassInfo* ClassInfo() const override { return StaticClassInfo(); }

class TObject {
 public:
  virtual ~TObject() = default;

  static const TClassInfo* StaticClassInfo() {
    static const TClassInfo info{"TObject", nullptr};
    return &info;
  }
  virtual const TClassInfo* ClassInfo() const { return StaticClassInfo(); }

  // The name of the most derived class, without namespaces ("TF_Erro"),
  // whether or not that class declared itself with KELDO_CLASS.
  std::string ClassName() const;
  // Class names compare ignoring a-z case, as the original's.
  bool ClassNameIs(const std::string& name) const;
  // True for the own class and every declared ancestor.
  bool InheritsFrom(const std::string& name) const;
};

// Frees the table behind ClassName. A plug-in library's shut-down calls it
// once its last component is gone, since an unloaded library's blocks are
// lost to the host; a later ClassName builds the table again.
void ReleaseClassNames();

class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// The check of an indexed property (Components, Controls, Items): an index
// outside 0 to count - 1 raises EComponentError naming the list ("Menu
// index out of bounds (5)"), a fault of the code itself.
void CheckListIndex(int index, int count, const char* list);

// Raised where the original raises EInvalidOperation (focusing a hidden
// control, showing a visible window modally).
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

enum TOperation { opInsert, opRemove };

using TNotifyEvent = std::function<void(TObject* Sender)>;

class TComponent : public TObject {
  KELDO_CLASS(TComponent, TObject)
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  void Free();
  // Frees once the messages already waiting in the application's queue have
  // been handled; nothing happens when the component is gone by then.
  void Release();
  bool Destroying() const { return destroying_; }

  const std::string& Name() const { return name_; }
  // EComponentError when another component of the same owner has the name;
  // windows and data modules take the name with "_1", "_2", ... instead, as
  // a second instance of the same window does in the original.
  void SetName(const std::string& name);
  TComponent* Owner() const { return owner_; }
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t tag) { tag_ = tag; }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;  // EComponentError out of range
  int ComponentIndex() const;               // position in the owner's list, -1 without owner
  // By name, ignoring a-z case; nullptr when absent.
  TComponent* FindComponent(const std::string& name) const;
  template <class T>
  T* Find(const std::string& name) const {
    return dynamic_cast<T*>(FindComponent(name));
  }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  // After this, observer->Notification(this, opRemove) runs when this
  // component is freed. Mutual: a freed observer is forgotten.
  void FreeNotification(TComponent* observer);
  void RemoveFreeNotification(TComponent* observer);

  // Two-phase creation and freeing; see the head of this file.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
  // Runs on each owned component once a form or data module is built.
  virtual void Loaded() {}
  virtual bool UniqueNameOnClash() const { return false; }

  // Text properties by name ("Caption", "Hint", "Text"), for the
  // translation components. False when the class has no such property.
  virtual bool SetTextProperty(const std::string& property, const std::string& value);
  virtual std::optional<std::string> TextProperty(const std::string& property) const;

  // Token shared with TWeak; its value becomes nullptr when this is freed.
  const std::shared_ptr<TComponent*>& LifeToken() const { return life_; }

 protected:
  // Sent to the owner when a component is inserted or removed, and to free
  // notification observers when a component is freed.
  virtual void Notification(TComponent* component, TOperation operation) {}
  // Points a reference at another component (or none), watched for its
  // freeing in place of the one referred to before.
  template <class T>
  void Refer(T*& field, T* component) {
    if (field) field->RemoveFreeNotification(this);
    field = component;
    if (field) field->FreeNotification(this);
  }

 private:
  void NotifyFreeObservers();
  TComponent* owner_ = nullptr;
  std::string name_;
  intptr_t tag_ = 0;
  bool destroying_ = false;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> free_notifies_;
  std::shared_ptr<TComponent*> life_;
};

// Observes a component without owning it; yields nullptr once it is freed.
template <class T>
class TWeak {
 public:
  TWeak() = default;
  TWeak(T* component) { Reset(component); }
  void Reset(T* component = nullptr) {
    ptr_ = component;
    life_ = component ? component->LifeToken() : nullptr;
  }
  T* Get() const { return (life_ && *life_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<TComponent*> life_;
};

// unique_ptr for a component created without owner: frees through Free().
struct TFreeDeleter {
  void operator()(TComponent* component) const {
    if (component) component->Free();
  }
};
template <class T>
using TOwnedPtr = std::unique_ptr<T, TFreeDeleter>;

// Constructs, then runs the create handling (AfterConstruction). A failure of
// the create handling frees the half-made component and is raised on.
template <class T, class... Args>
T* Create(Args&&... args) {
  static_assert(std::is_base_of_v<TComponent, T>);
  T* component = new T(std::forward<Args>(args)...);
  try {
    component->AfterConstruction();
  } catch (...) {
    delete component;
    throw;
  }
  return component;
}

template <class T>
void FreeAndNil(T*& component) {
  T* doomed = component;
  component = nullptr;
  if (doomed) doomed->Free();
}

// Binds a member function as an event handler: B_Sair->OnClick =
// Bind(this, &TF_X::B_SairClick). Virtual handlers dispatch to overrides.
template <class O, class C, class R, class... A>
std::function<R(A...)> Bind(O* object, R (C::*method)(A...)) {
  static_assert(std::is_base_of_v<C, O>);
  return [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); };
}

}  // namespace keldo
