// Data contracts of ZOV.WebService: reply envelopes and pages.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// PaginacaoOfCarregamentoYCIsJlsP of ZOV.WebService.
class PaginacaoOfCarregamentoYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted, so every member takes the initializer written below it. A new page therefore has a
  // default-constructed FItens, a NumeroTotalDeRegistro of 0 and both specified flags false. It
  // reads as empty until one of the setters runs.
  PaginacaoOfCarregamentoYCIsJlsP2() = default;
  // Marked override, so the TRemotable destructor is virtual. Deleting this page through a
  // TRemotable pointer runs this destructor, and so does deleting the
  // PaginacaoOfCarregamentoYCIsJlsP alias through a pointer to this type. That matters because
  // RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 holds pages as pointers to this type.
  ~PaginacaoOfCarregamentoYCIsJlsP2() override;
  // Static lookup bound to the compile-time type, usable without an instance. The alias below
  // declares its own ClassInfo, which hides this one rather than overriding it. So calling
  // ClassInfo through a pointer of this type always names this type's info, whatever object the
  // pointer holds.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCarregamentoYCIsJlsP2; }
  // Virtual counterpart of ClassInfo that reports the dynamic type. Suppose a
  // PaginacaoOfCarregamentoYCIsJlsP2 pointer holds an alias object. Then this call returns
  // info::PaginacaoOfCarregamentoYCIsJlsP, while PaginacaoOfCarregamentoYCIsJlsP2::ClassInfo()
  // still returns info::PaginacaoOfCarregamentoYCIsJlsP2.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCarregamentoYCIsJlsP2; }
  // Overrides the TRemotable hook that is asked, one property index at a time, whether that
  // property is stored. This class keeps no presence state besides the two *_Specified flags. The
  // method is const, so asking the question cannot change them.
  bool IsStored(std::size_t property_index) const override;

  // Returns a reference into this object. It stays valid until the next SetItens or until the page
  // is destroyed. Before any SetItens it refers to the default-constructed array, so use
  // Itens_Specified to tell an element that never arrived from one that arrived empty.
  const ::keldo::WSCargas::ArrayOfCarregamento& Itens() const { return FItens; }
  // Takes the array by value and then move-assigns it. Passing an lvalue copies the caller's array
  // into the parameter first. Passing std::move(array) hands it over without that copy and leaves
  // the caller's variable moved-from. Whatever FItens held before is replaced by the move
  // assignment.
  void SetItens(::keldo::WSCargas::ArrayOfCarregamento value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Returns 0 both for a reply that carried 0 and for one that lacked the element. For example, a
  // fresh page and a page given SetNumeroTotalDeRegistro(0) read identically here. They differ
  // only in NumeroTotalDeRegistro_Specified.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // Stores the argument with no range check, so a negative total is kept as given. It raises the
  // flag even when the value equals the default 0.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCarregamento FItens;
  // Starts false, which lets an unset FItens be told apart from an array that was set but holds
  // nothing.
  bool FItens_Specified = false;
  // The total record count as the reply states it. It is independent of how many items FItens
  // holds on this page, and nothing in the class ties the two numbers together.
  int FNumeroTotalDeRegistro = 0;
  // Starts false and becomes true only through SetNumeroTotalDeRegistro. The constructor and
  // IsStored never touch it.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the page type. All fields, accessors and the destructor come from
// PaginacaoOfCarregamentoYCIsJlsP2. An alias object can therefore be passed wherever a pointer to
// that type is expected, for example to
// RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2::SetObjeto.
class PaginacaoOfCarregamentoYCIsJlsP : public PaginacaoOfCarregamentoYCIsJlsP2 {
 public:
  // Hides the base ClassInfo, so PaginacaoOfCarregamentoYCIsJlsP::ClassInfo() gives the alias info
  // while the base's static call still gives the base info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfCarregamentoYCIsJlsP; }
  // This override is the only way code holding a base pointer can learn that it was given the
  // alias rather than the plain type.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfCarregamentoYCIsJlsP; }
};

// PaginacaoOfModeloVeicularYCIsJlsP of ZOV.WebService.
class PaginacaoOfModeloVeicularYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted. FItens is default-constructed, the total is 0 and both flags are false, so the page
  // reads as empty until one of the setters runs.
  PaginacaoOfModeloVeicularYCIsJlsP2() = default;
  // Virtual through the TRemotable base. Deleting the PaginacaoOfModeloVeicularYCIsJlsP alias
  // through a pointer to this type still runs it, which
  // RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 depends on because it stores pages as
  // pointers to this type.
  ~PaginacaoOfModeloVeicularYCIsJlsP2() override;
  // Static and hidden by the alias's own ClassInfo. The result depends on the type named in the
  // call, not on the object held.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfModeloVeicularYCIsJlsP2; }
  // Reports the dynamic type. A base pointer to an alias object yields
  // info::PaginacaoOfModeloVeicularYCIsJlsP here.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfModeloVeicularYCIsJlsP2; }
  // Per-index storage query from TRemotable. The two specified flags are the presence state this
  // class keeps, and the const method leaves them as they are.
  bool IsStored(std::size_t property_index) const override;

  // Reference into this page, invalidated by SetItens or destruction. Before SetItens it refers to
  // a default-constructed ArrayOfModeloVeicular.
  const ::keldo::WSCargas::ArrayOfModeloVeicular& Itens() const { return FItens; }
  // Parameter by value, then move-assigned. Pass std::move(array) to avoid copying the caller's
  // array into the parameter. The earlier FItens contents are replaced.
  void SetItens(::keldo::WSCargas::ArrayOfModeloVeicular value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Returns 0 until set, the same as a reply that sent 0. Only NumeroTotalDeRegistro_Specified
  // separates the two cases.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // No validation, and the flag is raised even for 0. A total smaller than the number of items on
  // the page is accepted as given.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfModeloVeicular FItens;
  // False after construction, so an array that was never set differs from one set to an empty
  // array.
  bool FItens_Specified = false;
  // Separate from the item count of FItens; nothing here keeps them consistent.
  int FNumeroTotalDeRegistro = 0;
  // Set only by SetNumeroTotalDeRegistro.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the ModeloVeicular page. It inherits all storage and accessors, and a pointer
// to it converts to PaginacaoOfModeloVeicularYCIsJlsP2* for the matching reply envelope.
class PaginacaoOfModeloVeicularYCIsJlsP : public PaginacaoOfModeloVeicularYCIsJlsP2 {
 public:
  // Hides the base static, giving the alias info when named through this class.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfModeloVeicularYCIsJlsP; }
  // Lets a holder of a base pointer detect that the object is the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfModeloVeicularYCIsJlsP; }
};

// PaginacaoOfProtocolosVQbIXuKl of ZOV.WebService.
class PaginacaoOfProtocolosVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. The ArrayOfProtocolos2 starts default-constructed, the total starts at 0 and both
  // flags start false.
  PaginacaoOfProtocolosVQbIXuKl2() = default;
  // Virtual through TRemotable, so deleting the PaginacaoOfProtocolosVQbIXuKl alias through a
  // pointer to this type runs it. RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 stores pages as
  // such pointers.
  ~PaginacaoOfProtocolosVQbIXuKl2() override;
  // Static, bound to the named type, and hidden by the alias below.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfProtocolosVQbIXuKl2; }
  // Dynamic type report. A pointer of this type holding the alias returns
  // info::PaginacaoOfProtocolosVQbIXuKl.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfProtocolosVQbIXuKl2; }
  // Per-property storage query. It is const and cannot alter the flags it may consult.
  bool IsStored(std::size_t property_index) const override;

  // Items are ArrayOfProtocolos2, the same array type that RetornoOfArrayOfProtocolosVQbIXuKl2
  // carries. It is not the ArrayOfProtocolos held by PaginacaoOfProtocolosoGuvdyq52, so the two
  // protocol pages do not share an item type. The reference is invalidated by SetItens.
  const ::keldo::WSCargas::ArrayOfProtocolos2& Itens() const { return FItens; }
  // By-value parameter moved into FItens. An lvalue argument is copied first; std::move hands it
  // over directly.
  void SetItens(::keldo::WSCargas::ArrayOfProtocolos2 value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // 0 when never set and 0 when set to 0; check the flag to tell them apart.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // Accepts any int unchanged and raises the flag.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfProtocolos2 FItens;
  // Starts false; distinguishes an unset array from one that was set empty.
  bool FItens_Specified = false;
  // A reported total, not derived from FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by the setter above.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the VQbIXuKl protocol page, usable anywhere a PaginacaoOfProtocolosVQbIXuKl2
// pointer is taken.
class PaginacaoOfProtocolosVQbIXuKl : public PaginacaoOfProtocolosVQbIXuKl2 {
 public:
  // Hides the base static and returns the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfProtocolosVQbIXuKl; }
  // Lets a holder of a base pointer tell the alias apart from the plain type.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfProtocolosVQbIXuKl; }
};

// PaginacaoOfProtocolosoGuvdyq5 of ZOV.WebService.
class PaginacaoOfProtocolosoGuvdyq52 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfProtocolos starts default-constructed, the total starts at 0 and the flags
  // start false.
  PaginacaoOfProtocolosoGuvdyq52() = default;
  // Virtual through TRemotable. RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 holds pages as
  // pointers to this type, so deleting through such a pointer reaches this destructor even for the
  // alias.
  ~PaginacaoOfProtocolosoGuvdyq52() override;
  // Static and hidden by the alias's ClassInfo; the result follows the type named in the call.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfProtocolosoGuvdyq52; }
  // Reports the dynamic type, so an alias held through this type answers
  // info::PaginacaoOfProtocolosoGuvdyq5.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfProtocolosoGuvdyq52; }
  // Per-index storage query over this page's properties; const, so it leaves the flags unchanged.
  bool IsStored(std::size_t property_index) const override;

  // Items are ArrayOfProtocolos without the 2 suffix, unlike PaginacaoOfProtocolosVQbIXuKl2. Code
  // that moves items between the two pages has to convert between the two array types. The
  // reference is invalidated by SetItens.
  const ::keldo::WSCargas::ArrayOfProtocolos& Itens() const { return FItens; }
  // Move-assigns the by-value parameter. Pass std::move(array) to skip copying the caller's array.
  void SetItens(::keldo::WSCargas::ArrayOfProtocolos value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // 0 both before the setter and after SetNumeroTotalDeRegistro(0).
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // No range check, and the flag goes up for any value, 0 included.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfProtocolos FItens;
  // False until SetItens, separating an absent array from an empty one.
  bool FItens_Specified = false;
  // Independent of the size of FItens.
  int FNumeroTotalDeRegistro = 0;
  // Changed only by SetNumeroTotalDeRegistro.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the oGuvdyq5 protocol page. It inherits everything, and a pointer to it
// converts to the base pointer taken by the matching reply envelope.
class PaginacaoOfProtocolosoGuvdyq5 : public PaginacaoOfProtocolosoGuvdyq52 {
 public:
  // Hides the base static and yields the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfProtocolosoGuvdyq5; }
  // Virtual answer that identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfProtocolosoGuvdyq5; }
};

// PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H of ZOV.WebService.
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfRetornoAlteracaoPedido starts default-constructed, the total at 0 and the
  // flags false.
  PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2() = default;
  // Virtual through TRemotable. RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 holds
  // pages as pointers to this type, and deleting the alias through such a pointer runs this
  // destructor.
  ~PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2() override;
  // Static, bound to the named type and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2; }
  // Dynamic type report; a base pointer holding the alias returns the alias info.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2; }
  // Const per-property storage query; asking does not touch the flags.
  bool IsStored(std::size_t property_index) const override;

  // Reference valid until SetItens or destruction. Check Itens_Specified before treating an empty
  // result as a reply that sent no items.
  const ::keldo::WSCargas::ArrayOfRetornoAlteracaoPedido& Itens() const { return FItens; }
  // The by-value parameter is moved in, replacing the previous array. An lvalue argument costs one
  // copy into the parameter.
  void SetItens(::keldo::WSCargas::ArrayOfRetornoAlteracaoPedido value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Default 0 is indistinguishable from a sent 0 without the flag.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // Stores any int as given and marks it present.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfRetornoAlteracaoPedido FItens;
  // Starts false; an array set empty still raises it.
  bool FItens_Specified = false;
  // Reported total, unrelated in code to the item count of FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by SetNumeroTotalDeRegistro.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the RetornoAlteracaoPedido page; a pointer to it converts to the base pointer
// that the paged reply envelope stores.
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H : public PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2 {
 public:
  // Hides the base static and returns the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H; }
};

// PaginacaoOfTipoCargaEmbarcadorYCIsJlsP of ZOV.WebService.
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfTipoCargaEmbarcador starts default-constructed, the total at 0 and the flags
  // false.
  PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2() = default;
  // Virtual through TRemotable. RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 keeps
  // pages as pointers to this type, so deletion through it reaches this destructor for the alias
  // too.
  ~PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2() override;
  // Static lookup by named type, hidden by the alias's own ClassInfo.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2; }
  // Reports the dynamic type, so an alias object answers
  // info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2; }
  // Per-index storage query; const, so it changes no flag.
  bool IsStored(std::size_t property_index) const override;

  // Reference invalidated by SetItens. Before SetItens it refers to the default array, and
  // Itens_Specified is false.
  const ::keldo::WSCargas::ArrayOfTipoCargaEmbarcador& Itens() const { return FItens; }
  // Move-assigns the by-value parameter over the old array. Use std::move to avoid the copy into
  // the parameter.
  void SetItens(::keldo::WSCargas::ArrayOfTipoCargaEmbarcador value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Returns 0 until set; only the flag tells that from a sent 0.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // Stores the value unchecked and raises the flag.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfTipoCargaEmbarcador FItens;
  // False until SetItens, even if the array stays empty.
  bool FItens_Specified = false;
  // Reported total, kept separately from FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by the setter.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the TipoCargaEmbarcador page, accepted wherever its base pointer is taken.
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP : public PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP; }
  // Virtual override that identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP; }
};

// PaginacaoOfTipoOperacaoYCIsJlsP of ZOV.WebService.
class PaginacaoOfTipoOperacaoYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfTipoOperacao starts default-constructed, the total at 0 and the flags false.
  PaginacaoOfTipoOperacaoYCIsJlsP2() = default;
  // Virtual through TRemotable. RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 holds pages as
  // pointers to this type, so deleting the alias through one runs this destructor.
  ~PaginacaoOfTipoOperacaoYCIsJlsP2() override;
  // Static, bound to the type named at the call, and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTipoOperacaoYCIsJlsP2; }
  // Dynamic type report; an alias object held through this type answers with the alias info.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTipoOperacaoYCIsJlsP2; }
  // Const per-property storage query over the items and the total.
  bool IsStored(std::size_t property_index) const override;

  // Reference into the page, valid until SetItens or destruction.
  const ::keldo::WSCargas::ArrayOfTipoOperacao& Itens() const { return FItens; }
  // Moves the by-value parameter in and replaces the earlier array. Pass std::move(array) to skip
  // the copy.
  void SetItens(::keldo::WSCargas::ArrayOfTipoOperacao value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Returns 0 until set; a sent 0 reads the same.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // No check on the value; the flag is raised for every call.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfTipoOperacao FItens;
  // False until SetItens, which separates absent from empty.
  bool FItens_Specified = false;
  // Not computed from FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by SetNumeroTotalDeRegistro.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the TipoOperacao page; it converts to the base pointer stored by the paged
// envelope.
class PaginacaoOfTipoOperacaoYCIsJlsP : public PaginacaoOfTipoOperacaoYCIsJlsP2 {
 public:
  // Hides the base static and yields the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfTipoOperacaoYCIsJlsP; }
  // Tells the alias apart through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfTipoOperacaoYCIsJlsP; }
};

// PaginacaoOfValePedagioVQbIXuKl of ZOV.WebService.
class PaginacaoOfValePedagioVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfValePedagio starts default-constructed, the total at 0 and the flags false.
  PaginacaoOfValePedagioVQbIXuKl2() = default;
  // Virtual through TRemotable. RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 stores pages as
  // pointers to this type, so deleting the alias through such a pointer runs this destructor.
  ~PaginacaoOfValePedagioVQbIXuKl2() override;
  // Static and hidden by the alias; the answer follows the named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfValePedagioVQbIXuKl2; }
  // Reports the dynamic type, returning the alias info for an alias object.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfValePedagioVQbIXuKl2; }
  // Per-index storage query; const, so it leaves the flags as they are.
  bool IsStored(std::size_t property_index) const override;

  // Reference valid until SetItens or destruction. It refers to a default array while
  // Itens_Specified is false.
  const ::keldo::WSCargas::ArrayOfValePedagio& Itens() const { return FItens; }
  // Move-assigns the by-value parameter. An lvalue argument is copied once into the parameter.
  void SetItens(::keldo::WSCargas::ArrayOfValePedagio value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // 0 both before the setter and after SetNumeroTotalDeRegistro(0).
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // Accepts any int and raises the flag.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfValePedagio FItens;
  // Starts false; an array set empty still raises it.
  bool FItens_Specified = false;
  // Reported total, independent of FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by the setter.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the ValePedagio page; usable wherever a PaginacaoOfValePedagioVQbIXuKl2 pointer
// is expected.
class PaginacaoOfValePedagioVQbIXuKl : public PaginacaoOfValePedagioVQbIXuKl2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfValePedagioVQbIXuKl; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfValePedagioVQbIXuKl; }
};

// PaginacaoOfint of ZOV.WebService.
class PaginacaoOfint2 : public ::keldo::TRemotable {
 public:
  // Defaulted like the other pages. Unlike them, no destructor is declared, so the implicit one
  // applies. It is still virtual because the TRemotable destructor is, and it only runs the
  // destructors of FItens and the scalar members.
  PaginacaoOfint2() = default;
  // Static lookup by named type, hidden by the PaginacaoOfint alias's own ClassInfo.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfint2; }
  // Dynamic type report. RetornoOfPaginacaoOfint51p1vPsU2 stores pages as pointers to this type,
  // so this is how it can tell it was given the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfint2; }
  // Per-property storage query; const, so it cannot alter the flags.
  bool IsStored(std::size_t property_index) const override;

  // Reference into the page holding an ArrayOfint, invalidated by SetItens or destruction.
  const ::keldo::WSCargas::ArrayOfint& Itens() const { return FItens; }
  // Moves the by-value parameter in over the old array. Pass std::move(array) to avoid copying it.
  void SetItens(::keldo::WSCargas::ArrayOfint value) { FItens = std::move(value); FItens_Specified = true; }
  bool Itens_Specified() const { return FItens_Specified; }
  // Returns 0 until set, the same as a reply that sent 0.
  int NumeroTotalDeRegistro() const { return FNumeroTotalDeRegistro; }
  // No validation; the flag is raised even for 0.
  void SetNumeroTotalDeRegistro(int value) { FNumeroTotalDeRegistro = value; FNumeroTotalDeRegistro_Specified = true; }
  bool NumeroTotalDeRegistro_Specified() const { return FNumeroTotalDeRegistro_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfint FItens;
  // False until SetItens, so an absent array differs from an empty one.
  bool FItens_Specified = false;
  // Reported total, kept apart from the length of FItens.
  int FNumeroTotalDeRegistro = 0;
  // Raised only by SetNumeroTotalDeRegistro.
  bool FNumeroTotalDeRegistro_Specified = false;
};

// Element alias of the int page. With no destructor of its own it relies on the implicit virtual
// destructor chain through PaginacaoOfint2.
class PaginacaoOfint : public PaginacaoOfint2 {
 public:
  // Hides the base static and yields the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::PaginacaoOfint; }
  // Virtual override that tells the alias apart through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::PaginacaoOfint; }
};

// RetornoOfAgrupamentoCargaYCIsJlsP of ZOV.WebService.
class RetornoOfAgrupamentoCargaYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted, so the envelope starts with CodigoMensagem 0, empty DataRetorno and Mensagem, a
  // null FObjeto, Status false and all five flags false. Reading Objeto() before SetObjeto
  // therefore gives nullptr.
  RetornoOfAgrupamentoCargaYCIsJlsP2() = default;
  // Marked override, so it is reached when the envelope or its RetornoOfAgrupamentoCargaYCIsJlsP
  // alias is deleted through a TRemotable pointer.
  ~RetornoOfAgrupamentoCargaYCIsJlsP2() override;
  // Static lookup by the named type, hidden by the alias's own ClassInfo.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfAgrupamentoCargaYCIsJlsP2; }
  // Reports the dynamic type of the envelope, so an alias object returns
  // info::RetornoOfAgrupamentoCargaYCIsJlsP.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfAgrupamentoCargaYCIsJlsP2; }
  // Overrides the TRemotable per-index storage query over the five properties. The envelope's
  // presence state is the five *_Specified flags, and this const method cannot change them.
  bool IsStored(std::size_t property_index) const override;

  // Returns 0 when unset, so a reply that sent code 0 and one that sent no code both read 0. Check
  // CodigoMensagem_Specified to separate them.
  int CodigoMensagem() const { return FCodigoMensagem; }
  // Stores any int as given; nothing here links the code to Status or Mensagem.
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  // DataRetorno is kept as text with no parsing or format check. The reference stays valid until
  // SetDataRetorno or destruction.
  const std::string& DataRetorno() const { return FDataRetorno; }
  // Copy-assigns from the argument, so the caller's string is left unchanged; an empty string
  // still raises the flag.
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  // Reference into the envelope; a later SetMensagem invalidates any reference taken earlier.
  const std::string& Mensagem() const { return FMensagem; }
  // Copies the argument. SetMensagem(Mensagem()) is harmless because std::string copy-assignment
  // handles self-assignment.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::AgrupamentoCarga2* Objeto() const { return FObjeto; }
  // Stores the pointer as given without copying the AgrupamentoCarga2 it points at, and overwrites
  // any pointer held before. SetObjeto(nullptr) leaves Objeto() null with Objeto_Specified true,
  // so test the pointer itself before dereferencing.
  void SetObjeto(::keldo::WSCargas::AgrupamentoCarga2* value) { FObjeto = value; FObjeto_Specified = true; }
  // Objeto() returns a non-const pointer from a const method. Code holding only a const envelope
  // can therefore still modify the AgrupamentoCarga2 it points at.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  // Defaults to false, so an unset Status reads like a reply that reported false. Only
  // Status_Specified tells them apart.
  bool Status() const { return FStatus; }
  // Independent of CodigoMensagem and Mensagem; setting one does not touch the others.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  // Fields follow the accessor order: code, return date, message, payload, status. Each value is
  // followed by its flag.
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::AgrupamentoCarga2* FObjeto = nullptr;
  // False until SetObjeto. It can be true while FObjeto is null.
  bool FObjeto_Specified = false;
  // Plain bool whose default false overlaps with a real false value.
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the AgrupamentoCarga envelope. It inherits all fields and accessors, and
// deleting it through the base runs the base destructor virtually.
class RetornoOfAgrupamentoCargaYCIsJlsP : public RetornoOfAgrupamentoCargaYCIsJlsP2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfAgrupamentoCargaYCIsJlsP; }
  // Identifies the alias when only a base or TRemotable pointer is at hand.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfAgrupamentoCargaYCIsJlsP; }
};

// RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl of ZOV.WebService.
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. The scalars are 0 or empty, FObjeto is a default-constructed
  // ArrayOfCargaAgrupadaAguardandoIntegracao and every flag is false.
  RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2() = default;
  // Virtual through TRemotable, so deleting the alias through a base pointer reaches it.
  ~RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2() override;
  // Static by named type, hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2; }
  // Dynamic type report; the alias answers with its own info.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2; }
  // Per-property storage query; const, so it leaves all five flags unchanged.
  bool IsStored(std::size_t property_index) const override;

  // 0 when unset, matching a sent 0 unless CodigoMensagem_Specified is checked.
  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  // Copies the text; no date validation takes place here.
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  // Copy-assigns; the earlier Mensagem reference becomes invalid.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Here the payload is an array held by value, not a pointer. Objeto() returns a reference that
  // stays valid until SetObjeto or destruction, and it is never null.
  const ::keldo::WSCargas::ArrayOfCargaAgrupadaAguardandoIntegracao& Objeto() const { return FObjeto; }
  // Takes the array by value and moves it in, replacing the old contents. Pass std::move(array) to
  // skip copying the caller's array into the parameter.
  void SetObjeto(::keldo::WSCargas::ArrayOfCargaAgrupadaAguardandoIntegracao value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto, so an absent payload differs from one set to an empty array.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Independent of the payload; Status false with a filled Objeto is accepted.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfCargaAgrupadaAguardandoIntegracao FObjeto;
  // Starts false; there is no null state for this payload, so the flag alone marks absence.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of this envelope, inheriting the by-value array payload and the virtual
// destructor.
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl : public RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2 {
 public:
  // Hides the base static and yields the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl; }
  // Lets code holding a base pointer detect the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl; }
};

// RetornoOfArrayOfCargaCancelamentog6I2ue_Sm of ZOV.WebService.
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 : public ::keldo::TRemotable {
 public:
  // Defaulted. FObjeto is a default-constructed ArrayOfCargaCancelamento, the scalars are 0 or
  // empty and the flags are false.
  RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2() = default;
  // Virtual through TRemotable; deleting the alias through the base runs it.
  ~RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2() override;
  // Static and hidden by the alias's ClassInfo.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2; }
  // Dynamic type report for this envelope or its alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2; }
  // Const per-index storage query over code, date, message, payload and status.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the by-value ArrayOfCargaCancelamento payload, invalidated by SetObjeto. It is
  // not the CargaCancelamento4 pointer carried by RetornoOfCargaCancelamentoVQbIXuKl2.
  const ::keldo::WSCargas::ArrayOfCargaCancelamento& Objeto() const { return FObjeto; }
  // Moves the by-value array in. An lvalue argument is copied once into the parameter first.
  void SetObjeto(::keldo::WSCargas::ArrayOfCargaCancelamento value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // The flag, not the array's contents, tells whether a payload was set.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag even for false.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfCargaCancelamento FObjeto;
  // Starts false and is raised even by SetObjeto with an empty array.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the CargaCancelamento array envelope; it shares the base's storage and
// destructor.
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm : public RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm; }
};

// RetornoOfArrayOfCargaIntegracaoVQbIXuKl of ZOV.WebService.
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A default ArrayOfCargaIntegracao payload, zero and empty scalars, and all flags
  // false.
  RetornoOfArrayOfCargaIntegracaoVQbIXuKl2() = default;
  // Virtual through TRemotable; deleting the alias via a base pointer reaches it.
  ~RetornoOfArrayOfCargaIntegracaoVQbIXuKl2() override;
  // Static lookup by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2; }
  // Virtual; reports the alias info for an alias object.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the array payload, valid until SetObjeto or destruction and never null.
  const ::keldo::WSCargas::ArrayOfCargaIntegracao& Objeto() const { return FObjeto; }
  // Move-assigns the by-value parameter over the old array.
  void SetObjeto(::keldo::WSCargas::ArrayOfCargaIntegracao value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto; an empty array that was set still counts as specified.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Status is stored without regard to CodigoMensagem; the envelope keeps no rule tying them
  // together.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfCargaIntegracao FObjeto;
  // Starts false; the only marker of an absent array payload.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the CargaIntegracao array envelope.
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl : public RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl; }
  // Returns the alias info through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaIntegracaoVQbIXuKl; }
};

// RetornoOfArrayOfCargaSituacaoVQbIXuKl of ZOV.WebService.
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfCargaSituacao starts default-constructed, the rest starts zero or empty and
  // every flag starts false.
  RetornoOfArrayOfCargaSituacaoVQbIXuKl2() = default;
  // Virtual through TRemotable.
  ~RetornoOfArrayOfCargaSituacaoVQbIXuKl2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaSituacaoVQbIXuKl2; }
  // Dynamic type report for this envelope or its alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaSituacaoVQbIXuKl2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the situation array, invalidated by SetObjeto.
  const ::keldo::WSCargas::ArrayOfCargaSituacao& Objeto() const { return FObjeto; }
  // Moves the by-value array in; pass std::move(array) to avoid a copy.
  void SetObjeto(::keldo::WSCargas::ArrayOfCargaSituacao value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // Separates an unset payload from an empty one.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  // Default false overlaps with a reported false; read this flag to know which.
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfCargaSituacao FObjeto;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the CargaSituacao array envelope.
class RetornoOfArrayOfCargaSituacaoVQbIXuKl : public RetornoOfArrayOfCargaSituacaoVQbIXuKl2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaSituacaoVQbIXuKl; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaSituacaoVQbIXuKl; }
};

// RetornoOfArrayOfCargaVQbIXuKl of ZOV.WebService.
class RetornoOfArrayOfCargaVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. FObjeto is a default ArrayOfCarga and the scalars and flags are zero, empty or
  // false.
  RetornoOfArrayOfCargaVQbIXuKl2() = default;
  // Virtual through TRemotable, reached when the alias is deleted through a base pointer.
  ~RetornoOfArrayOfCargaVQbIXuKl2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaVQbIXuKl2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaVQbIXuKl2; }
  // Per-property storage query; const, so it changes nothing.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the ArrayOfCarga payload, valid until SetObjeto or destruction.
  const ::keldo::WSCargas::ArrayOfCarga& Objeto() const { return FObjeto; }
  // By-value parameter moved in over the previous array.
  void SetObjeto(::keldo::WSCargas::ArrayOfCarga value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto even when the array would be empty.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfCarga FObjeto;
  // Starts false; the array member itself has no absent state.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the Carga array envelope.
class RetornoOfArrayOfCargaVQbIXuKl : public RetornoOfArrayOfCargaVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfCargaVQbIXuKl; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfCargaVQbIXuKl; }
};

// RetornoOfArrayOfDocumentacaooGuvdyq5 of ZOV.WebService.
class RetornoOfArrayOfDocumentacaooGuvdyq52 : public ::keldo::TRemotable {
 public:
  // Defaulted. A default ArrayOfDocumentacao payload, zero and empty scalars, and every flag
  // false.
  RetornoOfArrayOfDocumentacaooGuvdyq52() = default;
  // Virtual through TRemotable.
  ~RetornoOfArrayOfDocumentacaooGuvdyq52() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfDocumentacaooGuvdyq52; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfDocumentacaooGuvdyq52; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the documentation array, invalidated by SetObjeto.
  const ::keldo::WSCargas::ArrayOfDocumentacao& Objeto() const { return FObjeto; }
  // Moves the by-value array in; an lvalue argument costs one copy.
  void SetObjeto(::keldo::WSCargas::ArrayOfDocumentacao value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // Tells an absent payload from one that was set.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Independent of Objeto; a false Status with a filled array is stored as given.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfDocumentacao FObjeto;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the Documentacao array envelope.
class RetornoOfArrayOfDocumentacaooGuvdyq5 : public RetornoOfArrayOfDocumentacaooGuvdyq52 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfDocumentacaooGuvdyq5; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfDocumentacaooGuvdyq5; }
};

// RetornoOfArrayOfEDINotfisYCIsJlsP of ZOV.WebService.
class RetornoOfArrayOfEDINotfisYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfEDINotfis starts default-constructed, and the scalars and flags start zero,
  // empty or false.
  RetornoOfArrayOfEDINotfisYCIsJlsP2() = default;
  // Virtual through TRemotable.
  ~RetornoOfArrayOfEDINotfisYCIsJlsP2() override;
  // Static lookup by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfEDINotfisYCIsJlsP2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfEDINotfisYCIsJlsP2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the EDINotfis array, valid until SetObjeto or destruction.
  const ::keldo::WSCargas::ArrayOfEDINotfis& Objeto() const { return FObjeto; }
  // Move-assigns the by-value parameter over the earlier array.
  void SetObjeto(::keldo::WSCargas::ArrayOfEDINotfis value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool unchanged and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfEDINotfis FObjeto;
  // Starts false; the only sign that no payload was set.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the EDINotfis array envelope.
class RetornoOfArrayOfEDINotfisYCIsJlsP : public RetornoOfArrayOfEDINotfisYCIsJlsP2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfEDINotfisYCIsJlsP; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfEDINotfisYCIsJlsP; }
};

// RetornoOfArrayOfProtocolosVQbIXuKl of ZOV.WebService.
class RetornoOfArrayOfProtocolosVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. The payload is a default ArrayOfProtocolos2, the same array type as the items of
  // PaginacaoOfProtocolosVQbIXuKl2, and every flag starts false.
  RetornoOfArrayOfProtocolosVQbIXuKl2() = default;
  // Virtual through TRemotable.
  ~RetornoOfArrayOfProtocolosVQbIXuKl2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfProtocolosVQbIXuKl2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfProtocolosVQbIXuKl2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the ArrayOfProtocolos2 payload, invalidated by SetObjeto.
  const ::keldo::WSCargas::ArrayOfProtocolos2& Objeto() const { return FObjeto; }
  // Moves the by-value array in. Because the item type matches PaginacaoOfProtocolosVQbIXuKl2, an
  // array from that page's Itens() can be passed here, which copies it into the parameter.
  void SetObjeto(::keldo::WSCargas::ArrayOfProtocolos2 value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfProtocolos2 FObjeto;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the protocol array envelope.
class RetornoOfArrayOfProtocolosVQbIXuKl : public RetornoOfArrayOfProtocolosVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfProtocolosVQbIXuKl; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfProtocolosVQbIXuKl; }
};

// RetornoOfArrayOfRateioFreteProdutoknUzgH84 of ZOV.WebService.
class RetornoOfArrayOfRateioFreteProdutoknUzgH842 : public ::keldo::TRemotable {
 public:
  // Defaulted. ArrayOfRateioFreteProduto starts default-constructed, the scalars start 0 or empty
  // and the flags start false.
  RetornoOfArrayOfRateioFreteProdutoknUzgH842() = default;
  // Virtual through TRemotable.
  ~RetornoOfArrayOfRateioFreteProdutoknUzgH842() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfRateioFreteProdutoknUzgH842; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfRateioFreteProdutoknUzgH842; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the RateioFreteProduto array, valid until SetObjeto or destruction.
  const ::keldo::WSCargas::ArrayOfRateioFreteProduto& Objeto() const { return FObjeto; }
  // Move-assigns the by-value parameter; pass std::move(array) to skip the copy.
  void SetObjeto(::keldo::WSCargas::ArrayOfRateioFreteProduto value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // Separates an unset payload from an empty array that was set.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Independent of the payload and the code.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfRateioFreteProduto FObjeto;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the RateioFreteProduto array envelope.
class RetornoOfArrayOfRateioFreteProdutoknUzgH84 : public RetornoOfArrayOfRateioFreteProdutoknUzgH842 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfRateioFreteProdutoknUzgH84; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfRateioFreteProdutoknUzgH84; }
};

// RetornoOfArrayOfstringuHEDJ7Dj of ZOV.WebService.
class RetornoOfArrayOfstringuHEDJ7Dj2 : public ::keldo::TRemotable {
 public:
  // Defaulted, with no destructor declared. The implicit destructor is still virtual through
  // TRemotable and only runs the member destructors, ArrayOfstring's included.
  RetornoOfArrayOfstringuHEDJ7Dj2() = default;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfstringuHEDJ7Dj2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfstringuHEDJ7Dj2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the ArrayOfstring payload, invalidated by SetObjeto.
  const ::keldo::WSCargas::ArrayOfstring& Objeto() const { return FObjeto; }
  // Moves the by-value array in over the old contents.
  void SetObjeto(::keldo::WSCargas::ArrayOfstring value) { FObjeto = std::move(value); FObjeto_Specified = true; }
  // False until SetObjeto, even for an array that stays empty.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FObjeto;
  // Starts false; the array has no null state of its own.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the string array envelope. With no destructor of its own it relies on the
// implicit virtual chain through the base.
class RetornoOfArrayOfstringuHEDJ7Dj : public RetornoOfArrayOfstringuHEDJ7Dj2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfArrayOfstringuHEDJ7Dj; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfArrayOfstringuHEDJ7Dj; }
};

// RetornoOfCargaCancelamentoVQbIXuKl of ZOV.WebService.
class RetornoOfCargaCancelamentoVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. FObjeto starts as nullptr, the scalars start 0 or empty and all flags start false.
  RetornoOfCargaCancelamentoVQbIXuKl2() = default;
  // Virtual through TRemotable; reached when the alias is deleted through a base pointer.
  ~RetornoOfCargaCancelamentoVQbIXuKl2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargaCancelamentoVQbIXuKl2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargaCancelamentoVQbIXuKl2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::CargaCancelamento4* Objeto() const { return FObjeto; }
  // Stores the CargaCancelamento4 pointer as given, without copying the object, and overwrites the
  // previous pointer. SetObjeto(nullptr) leaves Objeto_Specified true with a null payload.
  void SetObjeto(::keldo::WSCargas::CargaCancelamento4* value) { FObjeto = value; FObjeto_Specified = true; }
  // A true flag does not promise a non-null Objeto(); test the pointer before dereferencing.
  // Objeto() hands out a non-const pointer even from a const envelope.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool unchanged and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::CargaCancelamento4* FObjeto = nullptr;
  // False until SetObjeto; independent of whether FObjeto is null.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the single-CargaCancelamento envelope.
class RetornoOfCargaCancelamentoVQbIXuKl : public RetornoOfCargaCancelamentoVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargaCancelamentoVQbIXuKl; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargaCancelamentoVQbIXuKl; }
};

// RetornoOfCargaVQbIXuKl of ZOV.WebService.
class RetornoOfCargaVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null FObjeto, zero and empty scalars, and every flag false.
  RetornoOfCargaVQbIXuKl2() = default;
  // Virtual through TRemotable.
  ~RetornoOfCargaVQbIXuKl2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargaVQbIXuKl2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargaVQbIXuKl2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::Carga4* Objeto() const { return FObjeto; }
  // Stores the Carga4 pointer without copying the object and replaces the earlier pointer. The
  // pointer type is Carga4, not the Carga3 used by RetornoOfCargapqvO6z3K2.
  void SetObjeto(::keldo::WSCargas::Carga4* value) { FObjeto = value; FObjeto_Specified = true; }
  // Can be true with a null pointer after SetObjeto(nullptr).
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::Carga4* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the Carga4 envelope.
class RetornoOfCargaVQbIXuKl : public RetornoOfCargaVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargaVQbIXuKl; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargaVQbIXuKl; }
};

// RetornoOfCargapqvO6z3K of ZOV.WebService.
class RetornoOfCargapqvO6z3K2 : public ::keldo::TRemotable {
 public:
  // Defaulted. FObjeto is nullptr and the flags are false until the setters run.
  RetornoOfCargapqvO6z3K2() = default;
  // Virtual through TRemotable.
  ~RetornoOfCargapqvO6z3K2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargapqvO6z3K2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargapqvO6z3K2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::Carga3* Objeto() const { return FObjeto; }
  // Stores the Carga3 pointer as given; a Carga4 from RetornoOfCargaVQbIXuKl2 does not fit here.
  void SetObjeto(::keldo::WSCargas::Carga3* value) { FObjeto = value; FObjeto_Specified = true; }
  // Check Objeto() for null even when this is true.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Independent of the payload pointer.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::Carga3* FObjeto = nullptr;
  // Starts false and is raised by SetObjeto with any pointer, null included.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the Carga3 envelope.
class RetornoOfCargapqvO6z3K : public RetornoOfCargapqvO6z3K2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCargapqvO6z3K; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCargapqvO6z3K; }
};

// RetornoOfCarregamentoPreCargaYCIsJlsP of ZOV.WebService.
class RetornoOfCarregamentoPreCargaYCIsJlsP2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null CarregamentoPreCarga2 pointer, zero and empty scalars, and all flags false.
  RetornoOfCarregamentoPreCargaYCIsJlsP2() = default;
  // Virtual through TRemotable.
  ~RetornoOfCarregamentoPreCargaYCIsJlsP2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCarregamentoPreCargaYCIsJlsP2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCarregamentoPreCargaYCIsJlsP2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::CarregamentoPreCarga2* Objeto() const { return FObjeto; }
  // Stores the pointer without copying the CarregamentoPreCarga2 and replaces whatever pointer was
  // held before.
  void SetObjeto(::keldo::WSCargas::CarregamentoPreCarga2* value) { FObjeto = value; FObjeto_Specified = true; }
  // True after any SetObjeto, including one with nullptr.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::CarregamentoPreCarga2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the CarregamentoPreCarga envelope.
class RetornoOfCarregamentoPreCargaYCIsJlsP : public RetornoOfCarregamentoPreCargaYCIsJlsP2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfCarregamentoPreCargaYCIsJlsP; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfCarregamentoPreCargaYCIsJlsP; }
};

// RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. The page pointer starts as nullptr and every flag starts false.
  RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfCarregamentoYCIsJlsP2* Objeto() const { return FObjeto; }
  // Takes a pointer to the page base type, so either PaginacaoOfCarregamentoYCIsJlsP2 or its alias
  // fits. Reaching the items takes two checks: Objeto() not null, then
  // Objeto()->Itens_Specified().
  void SetObjeto(::keldo::WSCargas::PaginacaoOfCarregamentoYCIsJlsP2* value) { FObjeto = value; FObjeto_Specified = true; }
  // Can be true with a null page after SetObjeto(nullptr).
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Status is stored independently of the page; a page with items and Status false is accepted.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfCarregamentoYCIsJlsP2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the Carregamento paged envelope.
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU; }
};

// RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer, zero and empty scalars, and every flag false.
  RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfModeloVeicularYCIsJlsP2* Objeto() const { return FObjeto; }
  // Stores a pointer to the ModeloVeicular page base type, so the alias page fits too. The page is
  // not copied, and the old pointer is replaced.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfModeloVeicularYCIsJlsP2* value) { FObjeto = value; FObjeto_Specified = true; }
  // A true flag does not rule out a null page; check Objeto() before calling Itens() on it.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfModeloVeicularYCIsJlsP2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the ModeloVeicular paged envelope.
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU; }
};

// RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer and all flags false.
  RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfProtocolosVQbIXuKl2* Objeto() const { return FObjeto; }
  // Points at a PaginacaoOfProtocolosVQbIXuKl2, whose items are ArrayOfProtocolos2. The page is
  // not copied; the earlier pointer is overwritten.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfProtocolosVQbIXuKl2* value) { FObjeto = value; FObjeto_Specified = true; }
  // True after any SetObjeto call, null argument included.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfProtocolosVQbIXuKl2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the VQbIXuKl protocol paged envelope.
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU : public RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU; }
};

// RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer, zero and empty scalars, and every flag false.
  RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfProtocolosoGuvdyq52* Objeto() const { return FObjeto; }
  // Points at a PaginacaoOfProtocolosoGuvdyq52, whose items are ArrayOfProtocolos rather than
  // ArrayOfProtocolos2. The pointer is stored as given and replaces the previous one.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfProtocolosoGuvdyq52* value) { FObjeto = value; FObjeto_Specified = true; }
  // Check Objeto() for null even when this flag is true.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfProtocolosoGuvdyq52* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the oGuvdyq5 protocol paged envelope.
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU : public RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU; }
};

// RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer and all flags false.
  RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2* Objeto() const { return FObjeto; }
  // Stores a pointer to the RetornoAlteracaoPedido page base, so the alias page fits as well. No
  // copy is made.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2* value) { FObjeto = value; FObjeto_Specified = true; }
  // Can be true with a null page.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool unchanged and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the RetornoAlteracaoPedido paged envelope.
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU : public RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU; }
};

// RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer, zero and empty scalars, and every flag false.
  RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2* Objeto() const { return FObjeto; }
  // Stores a pointer to the TipoCargaEmbarcador page base type and overwrites the earlier pointer
  // without touching the old page.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2* value) { FObjeto = value; FObjeto_Specified = true; }
  // True after SetObjeto even with nullptr.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the TipoCargaEmbarcador paged envelope.
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU; }
};

// RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer and every flag false.
  RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfTipoOperacaoYCIsJlsP2* Objeto() const { return FObjeto; }
  // Stores a pointer to the TipoOperacao page base type as given; either the page or its alias may
  // be passed.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfTipoOperacaoYCIsJlsP2* value) { FObjeto = value; FObjeto_Specified = true; }
  // Check Objeto() before dereferencing, whatever this returns.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfTipoOperacaoYCIsJlsP2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the TipoOperacao paged envelope.
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU; }
};

// RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null page pointer, zero and empty scalars, and every flag false.
  RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfValePedagioVQbIXuKl2* Objeto() const { return FObjeto; }
  // Stores a pointer to the ValePedagio page base type, without copying, and replaces the previous
  // pointer.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfValePedagioVQbIXuKl2* value) { FObjeto = value; FObjeto_Specified = true; }
  // Can be true while Objeto() is null.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfValePedagioVQbIXuKl2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the ValePedagio paged envelope.
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU : public RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU; }
};

// RetornoOfPaginacaoOfint51p1vPsU of ZOV.WebService.
class RetornoOfPaginacaoOfint51p1vPsU2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null PaginacaoOfint2 pointer and all flags false. This envelope declares a
  // destructor even though the int page it points at declares none.
  RetornoOfPaginacaoOfint51p1vPsU2() = default;
  // Virtual through TRemotable.
  ~RetornoOfPaginacaoOfint51p1vPsU2() override;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfint51p1vPsU2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfint51p1vPsU2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::PaginacaoOfint2* Objeto() const { return FObjeto; }
  // Stores a pointer to the int page base type as given; the alias PaginacaoOfint fits too.
  void SetObjeto(::keldo::WSCargas::PaginacaoOfint2* value) { FObjeto = value; FObjeto_Specified = true; }
  // True after SetObjeto(nullptr) as well, so test the pointer.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::PaginacaoOfint2* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the int paged envelope.
class RetornoOfPaginacaoOfint51p1vPsU : public RetornoOfPaginacaoOfint51p1vPsU2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfPaginacaoOfint51p1vPsU; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfPaginacaoOfint51p1vPsU; }
};

// RetornoOfProtocolosVQbIXuKl of ZOV.WebService.
class RetornoOfProtocolosVQbIXuKl2 : public ::keldo::TRemotable {
 public:
  // Defaulted. A null Protocolos4 pointer, zero and empty scalars, and every flag false.
  RetornoOfProtocolosVQbIXuKl2() = default;
  // Virtual through TRemotable.
  ~RetornoOfProtocolosVQbIXuKl2() override;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfProtocolosVQbIXuKl2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfProtocolosVQbIXuKl2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::Protocolos4* Objeto() const { return FObjeto; }
  // Stores the Protocolos4 pointer without copying the object and overwrites any pointer held
  // before.
  void SetObjeto(::keldo::WSCargas::Protocolos4* value) { FObjeto = value; FObjeto_Specified = true; }
  // Can be true with a null payload after SetObjeto(nullptr).
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and raises the flag.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::Protocolos4* FObjeto = nullptr;
  // Raised only by SetObjeto.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the single Protocolos envelope.
class RetornoOfProtocolosVQbIXuKl : public RetornoOfProtocolosVQbIXuKl2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfProtocolosVQbIXuKl; }
  // Identifies the alias behind a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfProtocolosVQbIXuKl; }
};

// RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX of ZOV.WebService.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 : public ::keldo::TRemotable {
 public:
  // Defaulted, with no destructor declared. The payload is held by value, so the implicit virtual
  // destructor has no pointer member to deal with.
  RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2() = default;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  ::keldo::WSCargas::RetornoSolicitacaoCancelamento Objeto() const { return FObjeto; }
  // Takes the payload by value and copy-assigns it, and the getter also returns by value. Unlike
  // the pointer envelopes, nothing here is shared with the caller after the call.
  void SetObjeto(::keldo::WSCargas::RetornoSolicitacaoCancelamento value) { FObjeto = value; FObjeto_Specified = true; }
  // False until SetObjeto, so the value-initialized default is not mistaken for a sent value.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  ::keldo::WSCargas::RetornoSolicitacaoCancelamento FObjeto{};
  // Raised only by SetObjeto; FObjeto itself always holds some value.
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the RetornoSolicitacaoCancelamento envelope; it relies on the implicit virtual
// destructor.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX : public RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX; }
};

// RetornoOfboolean of ZOV.WebService.
class RetornoOfboolean2 : public ::keldo::TRemotable {
 public:
  // Defaulted, with no destructor declared. Every member is an int, std::string or bool, so the
  // implicit virtual destructor only destroys the two strings.
  RetornoOfboolean2() = default;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfboolean2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfboolean2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // The boolean payload, which is separate from Status even though both are bool. Before SetObjeto
  // it reads false, the same as a sent false.
  bool Objeto() const { return FObjeto; }
  // Stores the bool and raises Objeto_Specified. It leaves Status untouched, so Objeto true with
  // Status false is accepted.
  void SetObjeto(bool value) { FObjeto = value; FObjeto_Specified = true; }
  // The only way to tell an unset payload from a reported false.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks Status present, independent of Objeto.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  // Defaults to false, which overlaps with a real false result.
  bool FObjeto = false;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the boolean envelope.
class RetornoOfboolean : public RetornoOfboolean2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfboolean; }
  // Identifies the alias through a base pointer.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfboolean; }
};

// RetornoOfint of ZOV.WebService.
class RetornoOfint2 : public ::keldo::TRemotable {
 public:
  // Defaulted, with no destructor declared; the implicit virtual one destroys the two strings and
  // nothing else.
  RetornoOfint2() = default;
  // Static by named type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfint2; }
  // Dynamic type report.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfint2; }
  // Per-property storage query; const.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Int payload returned by value. It reads 0 until set, which matches a sent 0; Objeto_Specified
  // separates the two.
  int Objeto() const { return FObjeto; }
  // Stores any int unchanged and raises the flag. It is unrelated to CodigoMensagem, which is also
  // an int.
  void SetObjeto(int value) { FObjeto = value; FObjeto_Specified = true; }
  // False until SetObjeto.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  // Default 0, overlapping with a real 0 result.
  int FObjeto = 0;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the int envelope.
class RetornoOfint : public RetornoOfint2 {
 public:
  // Hides the base static.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfint; }
  // Virtual identity of the alias.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfint; }
};

// RetornoOfstring of ZOV.WebService.
class RetornoOfstring2 : public ::keldo::TRemotable {
 public:
  // Defaulted, with no destructor declared; the implicit virtual one destroys the three strings.
  RetornoOfstring2() = default;
  // Static and hidden by the alias.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfstring2; }
  // Reports the dynamic type.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfstring2; }
  // Const per-index storage query.
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& DataRetorno() const { return FDataRetorno; }
  void SetDataRetorno(const std::string& value) { FDataRetorno = value; FDataRetorno_Specified = true; }
  bool DataRetorno_Specified() const { return FDataRetorno_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  // Reference to the string payload, invalidated by SetObjeto or destruction. It is empty until
  // set, the same as a sent empty string.
  const std::string& Objeto() const { return FObjeto; }
  // Copies the argument and raises the flag even for an empty string, which is how an empty result
  // differs from a missing one.
  void SetObjeto(const std::string& value) { FObjeto = value; FObjeto_Specified = true; }
  // False until SetObjeto.
  bool Objeto_Specified() const { return FObjeto_Specified; }
  bool Status() const { return FStatus; }
  // Stores the bool and marks it present.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FDataRetorno;
  bool FDataRetorno_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  // Starts empty; only FObjeto_Specified tells whether a value was set.
  std::string FObjeto;
  bool FObjeto_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// Element alias of the string envelope, relying on the implicit virtual destructor of the base.
class RetornoOfstring : public RetornoOfstring2 {
 public:
  // Hides the base static and names the alias info.
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoOfstring; }
  // Identifies the alias when only a base or TRemotable pointer is held.
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoOfstring; }
};

}  // namespace keldo::WSCargas
