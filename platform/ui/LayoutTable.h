// A window's controls as data, the way a designer file holds them: a table
// of rows (control, kind, parent, field, bounds, caption and the few
// properties only some rows set), read by one routine that makes them.
//
// The rows are made in their order, which is also the tab order of the
// controls within each parent: a table lists them as the user tabs
// through them. Events stay in code, next to their handlers.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"

namespace keldo {

class TDataSource;
struct LayoutRow;

// A table that cannot be built (an unknown parent, an option its kind does
// not have, a member of another class): std::logic_error naming the control.
[[noreturn]] void LayoutFault(const std::string& name, const char* why);

// What the rows are made for: the owner of every control, the control a row
// without a parent sits on, and the data source of a row with a field and
// no source of its own.
struct LayoutContext {
  TComponent* owner = nullptr;
  TWinControl* root = nullptr;
  TDataSource* source = nullptr;
};

// Makes a row's control on its parent and sets what belongs to its kind;
// BuildLayout sets the rest. Kind<T> serves each control class; a window
// writes its own for a control made by a routine of its own.
using LayoutKind = TControl* (*)(const LayoutContext& context, const LayoutRow& row, TWinControl* parent);

// The window's member a made control goes into. Its class is checked when
// the control is stored: a row of another kind is a fault of the table.
class LayoutSlot {
 public:
  LayoutSlot() = default;
  template <class T>
  LayoutSlot(T*& target) : target_(&target), store_(&Store<T>) {}  // NOLINT: a row names the member itself
  void Fill(TControl* control, const char* name) const {
    if (store_) store_(target_, control, name);
  }

 private:
  template <class T>
  static void Store(void* target, TControl* control, const char* name) {
    T* typed = dynamic_cast<T*>(control);
    if (!typed) LayoutFault(name, "its member is of another class than its kind");
    *static_cast<T**>(target) = typed;
  }
  void* target_ = nullptr;
  void (*store_)(void*, TControl*, const char*) = nullptr;
};

// No bounds (all 0) and no alignment keep the kind's own: a tab sheet fills
// its page control.
struct LayoutBounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// What only some rows set; what is left unset (empty, 0) keeps the
// control's own.
struct LayoutOptions {
  // alTop and alBottom take the height of the bounds, alLeft and alRight
  // the width, alClient none of them.
  TAlign align = alNone;
  const char* hint = "";
  std::optional<bool> enabled{};
  std::optional<bool> visible{};
  std::optional<bool> read_only{};
  std::optional<bool> checked{};
  const char* edit_mask = "";
  int max_length = 0;
  std::optional<TAlignment> alignment{};
  TDataSource* source = nullptr;  // instead of the context's
};

struct LayoutRow {
  LayoutKind kind = nullptr;
  const char* name = "";
  // The component name of a control made by an earlier row or one the
  // owner already has; nullptr for the context's root.
  const char* parent = nullptr;
  const char* field = "";  // the data field, for data-aware kinds
  LayoutBounds bounds{};
  const char* caption = "";  // the caption, or an edit's text; "" keeps the kind's own
  LayoutSlot into{};
  LayoutOptions options{};
};

// Makes the rows' controls in order and sets their properties.
void BuildLayout(const LayoutContext& context, std::span<const LayoutRow> rows);

// Where a form's lines stand: each line's caption from caption_left,
// caption_width wide, its first control from field_left. A looked-up text
// is text_height tall unless its part says otherwise.
struct LayoutColumns {
  int caption_left = 0, caption_width = 0, field_left = 0;
  int text_height = 13;
};

// A control of a line: its width, and its height where it is not the
// line's own (an edit's 21, or the columns' text height).
struct LayoutPart {
  LayoutKind kind = nullptr;
  const char* name = "";
  const char* field = "";
  int width = 0;
  const char* caption = "";
  LayoutSlot into{};
  LayoutOptions options{};
  int height = 0;
};

// One line of a form: a caption, then left to right its fields (4 pixels
// apart), the look-up button close beside the last and the looked-up text.
// The texts stand at the line's top; the edits and the button, 21 pixels
// tall, 3 higher, so that what they show lines up with the caption. The
// rows come out in that order, which is the tab order.
class LayoutLine {
 public:
  LayoutLine(const char* parent, const LayoutColumns& columns, int top, const char* caption_name,
             const char* caption, LayoutSlot caption_into = {});
  // An edit, a memo, a list: a box 3 above the line.
  LayoutLine& Field(const LayoutPart& part);
  // The "..." button that looks the code up.
  LayoutLine& LookUp(const char* name, LayoutSlot into, LayoutOptions options = {});
  // A label or data text at the line's top: the looked-up name, a figure.
  LayoutLine& Text(const LayoutPart& part);

  std::span<const LayoutRow> Rows() const { return rows_; }

 private:
  LayoutLine& Add(const LayoutPart& part, int gap, int top, int height);
  LayoutColumns columns_;
  int top_;
  std::vector<LayoutRow> rows_;
  int right_ = 0;  // of the last control after the caption
  bool placed_ = false, after_button_ = false;
};

// An entry of a window's table: a row written as LayoutRow is, or a line's
// rows. LayoutTable lists them for BuildLayout in the order written.
class LayoutEntry {
 public:
  LayoutEntry(LayoutKind kind, const char* name, const char* parent = nullptr, const char* field = "",
              LayoutBounds bounds = {}, const char* caption = "", LayoutSlot into = {}, LayoutOptions options = {})
      : rows_{LayoutRow{kind, name, parent, field, bounds, caption, into, options}} {}
  LayoutEntry(const LayoutLine& line) : rows_(line.Rows().begin(), line.Rows().end()) {}  // NOLINT: a table lists lines as rows
  std::span<const LayoutRow> Rows() const { return rows_; }

 private:
  std::vector<LayoutRow> rows_;
};

std::vector<LayoutRow> LayoutTable(std::initializer_list<LayoutEntry> entries);

// A tab sheet goes into its parent, the page control, as its page.
TControl* MakeTabSheet(const LayoutContext& context, const LayoutRow& row, TWinControl* parent);

// What a row sets that only some classes have; a row that sets one its
// control lacks is refused. Kinds of a window's own call it too.
template <class T>
void ApplyKindOptions(T& control, const LayoutContext& context, const LayoutRow& row) {
  const LayoutOptions& o = row.options;
  if (*row.field) {
    if constexpr (requires { control.SetDataField(std::string()); }) {
      control.SetDataSource(o.source ? o.source : context.source);
      control.SetDataField(row.field);
    } else {
      LayoutFault(row.name, "a field for a kind that shows none");
    }
  }
  if (o.read_only) {
    if constexpr (requires { control.SetReadOnly(true); }) {
      control.SetReadOnly(*o.read_only);
    } else {
      LayoutFault(row.name, "read-only for a kind without it");
    }
  }
  if (o.checked) {
    if constexpr (requires { control.SetChecked(true); }) {
      control.SetChecked(*o.checked);
    } else {
      LayoutFault(row.name, "a check for a kind without it");
    }
  }
  if (*o.edit_mask) {
    if constexpr (requires { control.SetEditMask(std::string()); }) {
      control.SetEditMask(o.edit_mask);
    } else {
      LayoutFault(row.name, "an edit mask for a kind without one");
    }
  }
  if (o.max_length) {
    if constexpr (requires { control.SetMaxLength(1); }) {
      control.SetMaxLength(o.max_length);
    } else {
      LayoutFault(row.name, "a length for a kind without one");
    }
  }
  if (o.alignment) {
    if constexpr (requires { control.SetAlignment(*o.alignment); }) {
      control.SetAlignment(*o.alignment);
    } else {
      LayoutFault(row.name, "an alignment for a kind without one");
    }
  }
}

template <class T>
TControl* MakeLayoutControl(const LayoutContext& context, const LayoutRow& row, TWinControl* parent) {
  T* control = MakeControl<T>(context.owner, parent, row.name);
  ApplyKindOptions(*control, context, row);
  return control;
}

template <class T>
inline constexpr LayoutKind Kind = &MakeLayoutControl<T>;

// A kind made by a routine of the window's own library, which binds the
// control itself: Make(form, parent, source), or Make(form, parent, source,
// name, caption).
template <auto Make>
TControl* MadeBy(const LayoutContext& context, const LayoutRow& row, TWinControl* parent) {
  auto* form = dynamic_cast<TForm*>(context.owner);
  if constexpr (requires { Make(form, parent, context.source, row.name, row.caption); }) {
    return Make(form, parent, context.source, row.name, row.caption);
  } else {
    return Make(form, parent, context.source);
  }
}

}  // namespace keldo
