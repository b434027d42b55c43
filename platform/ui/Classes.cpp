// TObject's class names and TComponent's ownership.
#include "platform/ui/Classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/Forms.h"

namespace keldo {

namespace {

// "keldo::(anonymous namespace)::TF_X" -> "TF_X"; template arguments kept.
std::string ShortName(const std::string& full) {
  // Depth counts open angle brackets and parentheses, so a scope separator inside template
  // arguments never moves the start. Example: in "a::B<c::D>" the "::" at index 1 is at depth 0,
  // so start becomes 3; the "::" inside the brackets is at depth 1 and is skipped, giving
  // "B<c::D>".
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == '<' || c == '(') ++depth;
    if (c == '>' || c == ')') --depth;
    if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      start = i + 2;
      // Steps over the second colon, so it is not read as the first colon of another separator.
      ++i;
    }
  }
  return full.substr(start);
}

// A function-local static, so the mutex exists on first use whatever order static objects are
// initialised in.
std::mutex& NamesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Built on first use and freed only by ReleaseClassNames: class names are
// asked for while the application object frees its windows at unload, after
// the process's static destructors have run.
std::map<std::type_index, std::string>*& Names() {
  static std::map<std::type_index, std::string>* names = nullptr;
  return names;
}

std::string Demangled(const std::type_info& type) {
  // The lock covers the lookup, the demangling and the insert, so a type is demangled and stored
  // once even when several threads ask for it.
  std::lock_guard<std::mutex> lock(NamesMutex());
  auto*& names = Names();
  // Builds the table again after ReleaseClassNames has reset the pointer to nullptr.
  if (!names) names = new std::map<std::type_index, std::string>();
  auto found = names->find(type);
  if (found != names->end()) return found->second;
  int status = 0;
  // __cxa_demangle returns a malloc'd string and sets status to 0 on success; on failure the raw
  // name from type.name() is shortened instead.
  char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = ShortName(status == 0 && text ? text : type.name());
  // When demangling failed, text is nullptr and std::free does nothing.
  std::free(text);
  names->emplace(type, name);
  return name;
}

}  // namespace

void ReleaseClassNames() {
  std::lock_guard<std::mutex> lock(NamesMutex());
  // std::exchange leaves the pointer null before the delete, so a later Demangled call builds a
  // fresh table instead of reading the freed one.
  delete std::exchange(Names(), nullptr);
}

// typeid on the dereferenced object yields the dynamic type, so a descendant's name comes back
// even through a TObject pointer.
std::string TObject::ClassName() const { return Demangled(typeid(*this)); }

bool TObject::ClassNameIs(const std::string& name) const { return SameText(ClassName(), name); }

// Checks the dynamic class name first, which covers classes without KELDO_CLASS. It then walks the
// declared chain from the nearest KELDO_CLASS entry up to TObject, whose parent is nullptr.
bool TObject::InheritsFrom(const std::string& name) const {
  if (ClassNameIs(name)) return true;
  for (const TClassInfo* info = ClassInfo(); info; info = info->parent) {
    if (SameText(info->name, name)) return true;
  }
  return false;
}

// The life token is a shared cell holding this pointer; each TWeak shares it and sees the
// component as gone once NotifyFreeObservers stores nullptr. The owner's InsertComponent runs
// while only the TComponent part exists, so the owner's Notification sees a component whose
// derived parts are not yet built.
TComponent::TComponent(TComponent* owner) : life_(std::make_shared<TComponent*>(this)) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Set first, so a Free reached during teardown returns at once and RemoveComponent on this
  // object sends no Notification.
  destroying_ = true;
  // When Free already ran, the observer list is empty and the token is null, so this call has
  // nothing left to do.
  NotifyFreeObservers();
  DestroyComponents();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::NotifyFreeObservers() {
  *life_ = nullptr;
  std::vector<TComponent*> observers;
  // The list is moved into a local vector before any callback, so the loop is unaffected by
  // changes an observer's Notification makes to free_notifies_.
  observers.swap(free_notifies_);
  for (TComponent* observer : observers) {
    auto& back = observer->free_notifies_;
    // The link is kept on both sides, so this is also taken off the observer's list; the observer
    // then holds no pointer to the freed component.
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    observer->Notification(this, opRemove);
  }
}

void TComponent::Free() {
  // A Free reached while this is already being freed returns here, so delete runs only once.
  if (destroying_) return;
  destroying_ = true;
  BeforeDestruction();
  // Observers learn of the free while the whole object still exists.
  NotifyFreeObservers();
  delete this;
}

void TComponent::Release() {
  // The posted message holds a TWeak, not the raw pointer, so if the component is freed first, Get
  // yields nullptr and nothing is freed twice.
  TWeak<TComponent> self(this);
  Application().PostMessage([self] {
    if (TComponent* component = self.Get()) component->Free();
  });
}

void TComponent::SetName(const std::string& name) {
  // A name equal to the current one ignoring case is stored as given, so only its letter case
  // changes and it never clashes with itself.
  if (SameText(name, name_)) {
    name_ = name;
    return;
  }
  // An empty name never clashes. Example: with "Edit" and "Edit_1" taken, a class whose
  // UniqueNameOnClash returns true gets "Edit_2".
  if (owner_ && !name.empty() && owner_->FindComponent(name)) {
    if (!UniqueNameOnClash()) throw EComponentError("A component named " + name + " already exists.");
    for (int n = 1;; ++n) {
      std::string candidate = name + "_" + std::to_string(n);
      if (!owner_->FindComponent(candidate)) {
        name_ = candidate;
        return;
      }
    }
  }
  name_ = name;
}

void CheckListIndex(int index, int count, const char* list) {
  if (index < 0 || index >= count) {
    throw EComponentError(std::string(list) + " index out of bounds (" + std::to_string(index) + ")");
  }
}

TComponent* TComponent::Components(int index) const {
  CheckListIndex(index, ComponentCount(), "List");
  // The index was checked against ComponentCount first, so the cast to size_t never sees a
  // negative value.
  return components_[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Returns nullptr for an empty name at once, so unnamed components never match each other.
  if (name.empty()) return nullptr;
  for (TComponent* component : components_) {
    if (SameText(component->name_, name)) return component;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Inserting a component into its current owner does nothing.
  if (!component || component->owner_ == this) return;
  // The clash check runs before the component leaves its old owner, so a throw leaves it where it
  // was.
  if (!component->name_.empty() && FindComponent(component->name_)) {
    throw EComponentError("A component named " + component->name_ + " already exists.");
  }
  if (component->owner_) component->owner_->RemoveComponent(component);
  components_.push_back(component);
  component->owner_ = this;
  // The links are set first, so the owner's Notification sees component->Owner() as this.
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto found = std::find(components_.begin(), components_.end(), component);
  if (found == components_.end()) return;
  components_.erase(found);
  component->owner_ = nullptr;
  // An owner being destroyed gets no Notification, since its derived parts may already be gone.
  if (!destroying_) Notification(component, opRemove);
}

void TComponent::DestroyComponents() {
  // Last created first, as the original; each one leaves the list itself.
  while (!components_.empty()) {
    TComponent* last = components_.back();
    components_.pop_back();
    // owner_ is cleared before Free, so the child's destructor does not call RemoveComponent on
    // this owner; pop_back already took it off the list.
    last->owner_ = nullptr;
    last->Free();
  }
}

void TComponent::FreeNotification(TComponent* observer) {
  // Null and self are ignored; a pair added twice is stored once on each side.
  if (!observer || observer == this) return;
  if (std::find(free_notifies_.begin(), free_notifies_.end(), observer) == free_notifies_.end()) {
    free_notifies_.push_back(observer);
  }
  auto& back = observer->free_notifies_;
  if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* observer) {
  // Removes the link on both sides; FreeNotification never stores null, so a null observer changes
  // nothing.
  free_notifies_.erase(std::remove(free_notifies_.begin(), free_notifies_.end(), observer),
                       free_notifies_.end());
  if (observer) {
    auto& back = observer->free_notifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
  }
}

bool TComponent::SetTextProperty(const std::string& property, const std::string& value) {
  // The base class has no text properties; descendants override both methods and fall back to
  // these for unknown names.
  return false;
}

std::optional<std::string> TComponent::TextProperty(const std::string& property) const {
  return std::nullopt;
}

}  // namespace keldo
