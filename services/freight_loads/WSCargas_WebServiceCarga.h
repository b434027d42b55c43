// Data contracts of WebService.Carga with Agrupamento and Resumo.
// Each XML type is a type class (its elements as properties in wire order,
// each optional element with its specified flag, set by the setter and
// never cleared) and an element alias that adds nothing. A setter frees
// nothing; the destructor frees the owned objects and the items of owned
// arrays. Generated from the contract tables, now maintained here.
#pragma once

#include "services/freight_loads/WSCargas_Types.h"

namespace keldo::WSCargas {

// AjusteDatasPedido of Dominio.ObjetosDeValor.WebService.Carga.
class AjusteDatasPedido2 : public ::keldo::TRemotable {
 public:
  // The defaulted constructor relies on the in-class initializers: both date strings start empty,
  // FProtocoloPedido starts at 0 and all three _Specified flags start false. A new object
  // therefore reports no element as given until a setter runs.
  AjusteDatasPedido2() = default;
  // This method is static and not virtual, so the name used at compile time decides the result.
  // AjusteDatasPedido2::ClassInfo() yields info::AjusteDatasPedido2 even when the object is really
  // an AjusteDatasPedido. Use ClassType() to learn the runtime type.
  static const ::keldo::TypeInfo& ClassInfo() { return info::AjusteDatasPedido2; }
  // This virtual override of TRemotable::ClassType reports the dynamic type. An AjusteDatasPedido
  // reached through an AjusteDatasPedido2 reference returns info::AjusteDatasPedido, because the
  // alias overrides this method again. ClassInfo() on the same reference still returns
  // info::AjusteDatasPedido2.
  const ::keldo::TypeInfo& ClassType() const override { return info::AjusteDatasPedido2; }
  // A const override of TRemotable's per-property query, taking an unsigned position. Being const,
  // it can read the fields and flags below but cannot raise or lower any of them.
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // Copies the text and raises the flag in one step, whatever the text is.
  // SetDataPrevisaoEntrega("") leaves DataPrevisaoEntrega() empty, just as on a new object, but
  // DataPrevisaoEntrega_Specified() becomes true.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  // This is the only way to tell "never set" from "set to an empty string". The getter above
  // returns the same empty string in both cases.
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  const std::string& DataValidade() const { return FDataValidade; }
  // The date travels as plain text. No parsing or format check happens on the way in, so a
  // malformed date is stored verbatim and surfaces only where the text is later read.
  void SetDataValidade(const std::string& value) { FDataValidade = value; FDataValidade_Specified = true; }
  bool DataValidade_Specified() const { return FDataValidade_Specified; }
  // Returns 0 both on a new object and after SetProtocoloPedido(0). ProtocoloPedido_Specified() is
  // what tells those two cases apart.
  int ProtocoloPedido() const { return FProtocoloPedido; }
  // Any int is accepted, negatives included. For example, SetProtocoloPedido(-1) stores -1 and
  // raises the flag; nothing here rejects it.
  void SetProtocoloPedido(int value) { FProtocoloPedido = value; FProtocoloPedido_Specified = true; }
  bool ProtocoloPedido_Specified() const { return FProtocoloPedido_Specified; }

 private:
  std::string FDataPrevisaoEntrega;
  // Paired with FDataPrevisaoEntrega. Only SetDataPrevisaoEntrega writes it (to true), and nothing
  // in the class resets it, so once raised it stays raised for the object's lifetime.
  bool FDataPrevisaoEntrega_Specified = false;
  std::string FDataValidade;
  bool FDataValidade_Specified = false;
  // The default 0 cannot be told from a real protocol number 0 without FProtocoloPedido_Specified
  // beside it.
  int FProtocoloPedido = 0;
  bool FProtocoloPedido_Specified = false;
};

// A public subclass with no data of its own. It reuses every accessor and field of
// AjusteDatasPedido2 and differs only in the TypeInfo it reports, so an AjusteDatasPedido*
// converts implicitly to AjusteDatasPedido2*.
class AjusteDatasPedido : public AjusteDatasPedido2 {
 public:
  // Hides the base's static ClassInfo under the same name. A call spelled
  // AjusteDatasPedido::ClassInfo() gets info::AjusteDatasPedido, while the base spelling still
  // gets the base's TypeInfo.
  static const ::keldo::TypeInfo& ClassInfo() { return info::AjusteDatasPedido; }
  // This is the last override in the chain, so ClassType() on an AjusteDatasPedido object returns
  // info::AjusteDatasPedido whichever reference or pointer type the caller holds.
  const ::keldo::TypeInfo& ClassType() const override { return info::AjusteDatasPedido; }
};

// Booking of Dominio.ObjetosDeValor.WebService.Carga.
class Booking2 : public ::keldo::TRemotable {
 public:
  // The defaulted constructor leaves the three strings empty, both ints at 0 and the three child
  // pointers null. Status(), Portage() and Container() must be checked for nullptr before they are
  // dereferenced.
  Booking2() = default;
  // The destructor is user-declared. An implicit one would leave the objects behind FStatus,
  // FPortage and FContainer untouched, because destroying a raw pointer does nothing to its
  // target.
  ~Booking2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Booking2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Booking2; }
  // Booking2 has no _Specified flags, so this const per-property query has no such flags of its
  // own to consult.
  bool IsStored(std::size_t property_index) const override;

  const std::string& ProtocolReferenceIntegration() const { return FProtocolReferenceIntegration; }
  // The setter copies the text and records nothing else. Without a _Specified flag, an empty
  // string here cannot be told apart from a value that was never set, unlike the Carga types
  // further down.
  void SetProtocolReferenceIntegration(const std::string& value) { FProtocolReferenceIntegration = value; }
  const std::string& ClientReference() const { return FClientReference; }
  // Like the other Booking2 string setters, this one does not check for emptiness, length or
  // uniqueness. The value is copied as passed.
  void SetClientReference(const std::string& value) { FClientReference = value; }
  const std::string& Reference() const { return FReference; }
  void SetReference(const std::string& value) { FReference = value; }
  int ModeOfTransport() const { return FModeOfTransport; }
  // A plain int with no enum behind it in this class. Any value, including negatives, is stored as
  // passed, and 0 also serves as the "unset" value.
  void SetModeOfTransport(int value) { FModeOfTransport = value; }
  int TypeOfTransport() const { return FTypeOfTransport; }
  // Independent of ModeOfTransport: setting one leaves the other untouched, and nothing here
  // checks that the two values form a consistent pair.
  void SetTypeOfTransport(int value) { FTypeOfTransport = value; }
  ::keldo::WSCargas::BookingStatus2* Status() const { return FStatus; }
  // Stores the pointer as given, without copying the BookingStatus2. The previous FStatus is
  // overwritten without any call on it, and passing nullptr empties the slot so Status() returns
  // null again.
  void SetStatus(::keldo::WSCargas::BookingStatus2* value) { FStatus = value; }
  ::keldo::WSCargas::BookingPortage2* Portage() const { return FPortage; }
  // Follows the same rule as SetStatus: the Booking2 keeps the caller's pointer itself, so changes
  // made later through that pointer show up in Portage().
  void SetPortage(::keldo::WSCargas::BookingPortage2* value) { FPortage = value; }
  ::keldo::WSCargas::BookingContainer2* Container() const { return FContainer; }
  // Container() is a const getter yet returns a non-const pointer. A caller holding a const
  // Booking2 can therefore still modify the BookingContainer2 it points to.
  void SetContainer(::keldo::WSCargas::BookingContainer2* value) { FContainer = value; }

 private:
  // The first of three reference strings. They are stored independently, so ClientReference and
  // Reference may repeat this value or differ from it.
  std::string FProtocolReferenceIntegration;
  std::string FClientReference;
  std::string FReference;
  // Defaults to 0, as FTypeOfTransport does. With no flag beside either one, 0 doubles as "unset".
  int FModeOfTransport = 0;
  int FTypeOfTransport = 0;
  ::keldo::WSCargas::BookingStatus2* FStatus = nullptr;
  ::keldo::WSCargas::BookingPortage2* FPortage = nullptr;
  ::keldo::WSCargas::BookingContainer2* FContainer = nullptr;
};

// An alias of Booking2 under its own TypeInfo. It adds no members, so every accessor and the
// destructor come from Booking2.
class Booking : public Booking2 {
 public:
  // Static, so it is resolved by the spelled class name: Booking::ClassInfo() gives info::Booking
  // while Booking2::ClassInfo() gives info::Booking2.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Booking; }
  // Overrides Booking2::ClassType, so a Booking handled as Booking2& still reports info::Booking
  // at runtime.
  const ::keldo::TypeInfo& ClassType() const override { return info::Booking; }
};

// BookingContainer of Dominio.ObjetosDeValor.WebService.Carga.
class BookingContainer2 : public ::keldo::TRemotable {
 public:
  // FContainerDetails starts null, so ContainerDetails() returns nullptr until SetContainerDetails
  // is called with a real pointer.
  BookingContainer2() = default;
  // Declared because the class holds a raw BookingContainerDetails2 pointer, which an implicit
  // destructor would not release.
  ~BookingContainer2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingContainer2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingContainer2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::BookingContainerDetails2* ContainerDetails() const { return FContainerDetails; }
  // Overwrites the pointer without any call on the old one and without a _Specified flag. Setting
  // nullptr makes ContainerDetails() return null again.
  void SetContainerDetails(::keldo::WSCargas::BookingContainerDetails2* value) { FContainerDetails = value; }

 private:
  ::keldo::WSCargas::BookingContainerDetails2* FContainerDetails = nullptr;
};

// Adds nothing to BookingContainer2 except the TypeInfo returned by ClassInfo and ClassType.
class BookingContainer : public BookingContainer2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingContainer; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingContainer; }
};

// BookingContainerDetails of Dominio.ObjetosDeValor.WebService.Carga.
class BookingContainerDetails2 : public ::keldo::TRemotable {
 public:
  // Three of the six members start null (EmptyGate, ContainerAtCY and EmptyGateInDestination are
  // TXSDateTime pointers), and the other three start as empty strings.
  BookingContainerDetails2() = default;
  // Declared for the three TXSDateTime pointers, which a compiler-generated destructor would leave
  // pointing at live objects.
  ~BookingContainerDetails2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingContainerDetails2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingContainerDetails2; }
  // A const per-property query. This class keeps no _Specified flags, so it can look only at the
  // values themselves.
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* EmptyGate() const { return FEmptyGate; }
  // Takes a TXSDateTime pointer rather than a value, so the date object is not duplicated. nullptr
  // is accepted and leaves EmptyGate() returning null.
  void SetEmptyGate(::keldo::TXSDateTime* value) { FEmptyGate = value; }
  const std::string& TerminalName() const { return FTerminalName; }
  // TerminalName is stored by copy, unlike the neighbouring date members, which are stored by
  // pointer.
  void SetTerminalName(const std::string& value) { FTerminalName = value; }
  ::keldo::TXSDateTime* ContainerAtCY() const { return FContainerAtCY; }
  // Follows the same pointer rule as SetEmptyGate: nothing is copied. Passing the same TXSDateTime
  // to SetContainerAtCY and SetEmptyGate makes both getters return one shared object, so an edit
  // through one shows through the other.
  void SetContainerAtCY(::keldo::TXSDateTime* value) { FContainerAtCY = value; }
  const std::string& ContainerNumber() const { return FContainerNumber; }
  // The container number is stored as passed. No length, format or check-digit validation happens
  // here.
  void SetContainerNumber(const std::string& value) { FContainerNumber = value; }
  const std::string& SealNumber() const { return FSealNumber; }
  // A plain string copy with no flag, so an empty seal number reads the same as one that was never
  // set.
  void SetSealNumber(const std::string& value) { FSealNumber = value; }
  ::keldo::TXSDateTime* EmptyGateInDestination() const { return FEmptyGateInDestination; }
  // The last of the three date pointers. Overwriting it replaces the stored pointer without
  // touching the object it pointed to.
  void SetEmptyGateInDestination(::keldo::TXSDateTime* value) { FEmptyGateInDestination = value; }

 private:
  ::keldo::TXSDateTime* FEmptyGate = nullptr;
  std::string FTerminalName;
  ::keldo::TXSDateTime* FContainerAtCY = nullptr;
  std::string FContainerNumber;
  std::string FSealNumber;
  ::keldo::TXSDateTime* FEmptyGateInDestination = nullptr;
};

class BookingContainerDetails : public BookingContainerDetails2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingContainerDetails; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingContainerDetails; }
};

// BookingPortage of Dominio.ObjetosDeValor.WebService.Carga.
class BookingPortage2 : public ::keldo::TRemotable {
 public:
  // All three children start null, so a BookingPortage2 that is built but never filled has no
  // freight, routing or cargo details to return.
  BookingPortage2() = default;
  // Declared because FFreight, FRoutingInformation and FCargoDetails are raw pointers that the
  // implicit destructor would leave alone.
  ~BookingPortage2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortage2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortage2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::BookingPortageFreight2* Freight() const { return FFreight; }
  // Stores the caller's BookingPortageFreight2 pointer directly. The freight object is then
  // reachable both from the caller and from this instance; it is not a copy.
  void SetFreight(::keldo::WSCargas::BookingPortageFreight2* value) { FFreight = value; }
  ::keldo::WSCargas::BookingPortageRoutingInformation2* RoutingInformation() const { return FRoutingInformation; }
  // Same pointer handling as SetFreight. No _Specified flag is raised, since this class has none.
  void SetRoutingInformation(::keldo::WSCargas::BookingPortageRoutingInformation2* value) { FRoutingInformation = value; }
  ::keldo::WSCargas::BookingPortageCargoDetails2* CargoDetails() const { return FCargoDetails; }
  // Points to a BookingPortageCargoDetails2, whose only member is an int package count.
  void SetCargoDetails(::keldo::WSCargas::BookingPortageCargoDetails2* value) { FCargoDetails = value; }

 private:
  ::keldo::WSCargas::BookingPortageFreight2* FFreight = nullptr;
  ::keldo::WSCargas::BookingPortageRoutingInformation2* FRoutingInformation = nullptr;
  ::keldo::WSCargas::BookingPortageCargoDetails2* FCargoDetails = nullptr;
};

class BookingPortage : public BookingPortage2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortage; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortage; }
};

// BookingPortageCargoDetails of Dominio.ObjetosDeValor.WebService.Carga.
class BookingPortageCargoDetails2 : public ::keldo::TRemotable {
 public:
  // The only member is an int, so no destructor is declared; the implicit one covers it.
  BookingPortageCargoDetails2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageCargoDetails2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageCargoDetails2; }
  bool IsStored(std::size_t property_index) const override;

  int TotalNumberOfPackages() const { return FTotalNumberOfPackages; }
  // Any int is accepted, including 0 and negatives. With no flag, 0 is both the default and a
  // possible real count.
  void SetTotalNumberOfPackages(int value) { FTotalNumberOfPackages = value; }

 private:
  int FTotalNumberOfPackages = 0;
};

// An alias of BookingPortageCargoDetails2 that changes only the reported TypeInfo.
class BookingPortageCargoDetails : public BookingPortageCargoDetails2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageCargoDetails; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageCargoDetails; }
};

// BookingPortageFreight of Dominio.ObjetosDeValor.WebService.Carga.
class BookingPortageFreight2 : public ::keldo::TRemotable {
 public:
  // Ten of the eighteen members are TXSDateTime pointers, all null after construction. The rest
  // are six strings, which start empty, and two ints, which start at 0.
  BookingPortageFreight2() = default;
  // Declared for the ten date pointers, which a compiler-generated destructor would not release.
  ~BookingPortageFreight2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageFreight2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageFreight2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDateTime* BookingDate() const { return FBookingDate; }
  // Booking dates are TXSDateTime objects here, whereas the Carga types in this header carry their
  // dates as plain strings. Converting between the two is up to the caller.
  void SetBookingDate(::keldo::TXSDateTime* value) { FBookingDate = value; }
  int BookingNumber() const { return FBookingNumber; }
  // BookingNumber is an int, while CargaIntegracao2 and Pedido7 keep NumeroBooking as a string. A
  // booking number beyond the int range, or with letters, cannot be stored here.
  void SetBookingNumber(int value) { FBookingNumber = value; }
  const std::string& Despachante() const { return FDespachante; }
  // Despachante here is plain text, whereas CargaIntegracao2::Despachante() returns a Despachante2
  // object pointer. The two are separate members that share a name.
  void SetDespachante(const std::string& value) { FDespachante = value; }
  const std::string& PortOfLoading() const { return FPortOfLoading; }
  // PortOfLoading here is a location string, and PortOfLoadingETS below is the matching date
  // pointer. In BookingPortageRoutingInformation2, by contrast, PortOfLoading is a date pointer.
  void SetPortOfLoading(const std::string& value) { FPortOfLoading = value; }
  ::keldo::TXSDateTime* PortOfLoadingETS() const { return FPortOfLoadingETS; }
  // A departure estimate for the loading port. It is independent of PortOfDischargeETA, and
  // nothing checks that it falls before the arrival estimate.
  void SetPortOfLoadingETS(::keldo::TXSDateTime* value) { FPortOfLoadingETS = value; }
  ::keldo::TXSDateTime* PortOfDischargeETA() const { return FPortOfDischargeETA; }
  // No ordering is enforced against PortOfLoadingETS, so a discharge estimate earlier than the
  // departure estimate is stored unchanged.
  void SetPortOfDischargeETA(::keldo::TXSDateTime* value) { FPortOfDischargeETA = value; }
  ::keldo::TXSDateTime* RevisionOfDeparture() const { return FRevisionOfDeparture; }
  // RevisionOfDeparture and Departure are independent pointers. Nothing here keeps them in order
  // or requires one to be set before the other.
  void SetRevisionOfDeparture(::keldo::TXSDateTime* value) { FRevisionOfDeparture = value; }
  ::keldo::TXSDateTime* Departure() const { return FDeparture; }
  // Assigning this pointer leaves RevisionOfDeparture as it was. The class never derives one date
  // from another.
  void SetDeparture(::keldo::TXSDateTime* value) { FDeparture = value; }
  ::keldo::TXSDateTime* RevisionArrival() const { return FRevisionArrival; }
  // RevisionArrival and FinalArrival are set separately. A revised arrival later than the final
  // arrival is accepted without comment.
  void SetRevisionArrival(::keldo::TXSDateTime* value) { FRevisionArrival = value; }
  ::keldo::TXSDateTime* FinalArrival() const { return FFinalArrival; }
  // Stores the pointer as given. Passing nullptr after an earlier set clears only this slot and
  // leaves the other nine dates untouched.
  void SetFinalArrival(::keldo::TXSDateTime* value) { FFinalArrival = value; }
  ::keldo::TXSDateTime* GateOutDestination() const { return FGateOutDestination; }
  // The last event date before the two deadline pointers. Like the others, it is not copied and is
  // not checked against the other dates.
  void SetGateOutDestination(::keldo::TXSDateTime* value) { FGateOutDestination = value; }
  const std::string& ShippingLineSCACCode() const { return FShippingLineSCACCode; }
  // Stored as passed. No SCAC code length or character-set rule is enforced here.
  void SetShippingLineSCACCode(const std::string& value) { FShippingLineSCACCode = value; }
  const std::string& OceanBLNo() const { return FOceanBLNo; }
  // Free text with no flag, so an empty bill-of-lading number reads the same as one never set.
  void SetOceanBLNo(const std::string& value) { FOceanBLNo = value; }
  const std::string& VoyageNo() const { return FVoyageNo; }
  // VoyageNo is a string in this class but an int in BookingPortageRoutingInformation2. Copying
  // between them needs a conversion that can fail for non-numeric text such as "V12A".
  void SetVoyageNo(const std::string& value) { FVoyageNo = value; }
  const std::string& VesselName() const { return FVesselName; }
  // A vessel name copied verbatim. BookingPortageRoutingInformation2 has its own VesselName, and
  // the two are not linked.
  void SetVesselName(const std::string& value) { FVesselName = value; }
  int ShipmentMovement() const { return FShipmentMovement; }
  // A plain int. This class attaches no meaning to particular values and does not limit the range.
  void SetShipmentMovement(int value) { FShipmentMovement = value; }
  ::keldo::TXSDateTime* CargoDeadline() const { return FCargoDeadline; }
  // CargoDeadline and DraftDeadline follow the same pointer rule: they are not copied, and they
  // are not deleted when overwritten.
  void SetCargoDeadline(::keldo::TXSDateTime* value) { FCargoDeadline = value; }
  ::keldo::TXSDateTime* DraftDeadline() const { return FDraftDeadline; }
  // Independent of CargoDeadline. Nothing requires the draft deadline to fall before or after the
  // cargo deadline.
  void SetDraftDeadline(::keldo::TXSDateTime* value) { FDraftDeadline = value; }

 private:
  ::keldo::TXSDateTime* FBookingDate = nullptr;
  // Starts at 0, which without a flag also serves as "no booking number".
  int FBookingNumber = 0;
  std::string FDespachante;
  std::string FPortOfLoading;
  ::keldo::TXSDateTime* FPortOfLoadingETS = nullptr;
  ::keldo::TXSDateTime* FPortOfDischargeETA = nullptr;
  ::keldo::TXSDateTime* FRevisionOfDeparture = nullptr;
  ::keldo::TXSDateTime* FDeparture = nullptr;
  ::keldo::TXSDateTime* FRevisionArrival = nullptr;
  ::keldo::TXSDateTime* FFinalArrival = nullptr;
  ::keldo::TXSDateTime* FGateOutDestination = nullptr;
  std::string FShippingLineSCACCode;
  std::string FOceanBLNo;
  std::string FVoyageNo;
  std::string FVesselName;
  int FShipmentMovement = 0;
  ::keldo::TXSDateTime* FCargoDeadline = nullptr;
  ::keldo::TXSDateTime* FDraftDeadline = nullptr;
};

// An alias of BookingPortageFreight2 that differs only in ClassInfo and ClassType.
class BookingPortageFreight : public BookingPortageFreight2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageFreight; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageFreight; }
};

// BookingPortageRoutingInformation of Dominio.ObjetosDeValor.WebService.Carga.
class BookingPortageRoutingInformation2 : public ::keldo::TRemotable {
 public:
  // Both codes start at 0, both location strings start empty and both date pointers start null.
  BookingPortageRoutingInformation2() = default;
  // Declared because of the two TXSDateTime pointers, FPortOfLoading and FPortOfDischarge.
  ~BookingPortageRoutingInformation2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageRoutingInformation2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageRoutingInformation2; }
  bool IsStored(std::size_t property_index) const override;

  int RoutingCode() const { return FRoutingCode; }
  // RoutingCode is an int with no flag, so 0 means both "unset" and "routing code 0".
  void SetRoutingCode(int value) { FRoutingCode = value; }
  int VoyageNo() const { return FVoyageNo; }
  // An int here, unlike the string VoyageNo of BookingPortageFreight2. A voyage code such as "012"
  // loses its leading zero once held as 12.
  void SetVoyageNo(int value) { FVoyageNo = value; }
  const std::string& VesselName() const { return FVesselName; }
  // Copied verbatim and independent of BookingPortageFreight2::VesselName.
  void SetVesselName(const std::string& value) { FVesselName = value; }
  const std::string& PortOfoadingLocation() const { return FPortOfoadingLocation; }
  // Location text for loading. The matching date is the separate PortOfLoading pointer, so setting
  // one does not touch the other.
  void SetPortOfoadingLocation(const std::string& value) { FPortOfoadingLocation = value; }
  ::keldo::TXSDateTime* PortOfLoading() const { return FPortOfLoading; }
  // Here PortOfLoading is a TXSDateTime pointer, not the location string it is in
  // BookingPortageFreight2. Code that moves data between the two types must map that string to
  // PortOfoadingLocation instead.
  void SetPortOfLoading(::keldo::TXSDateTime* value) { FPortOfLoading = value; }
  const std::string& PortOfDischargLocation() const { return FPortOfDischargLocation; }
  // Location text for discharge, paired by position with the PortOfDischarge date below but not
  // linked to it in code.
  void SetPortOfDischargLocation(const std::string& value) { FPortOfDischargLocation = value; }
  ::keldo::TXSDateTime* PortOfDischarge() const { return FPortOfDischarge; }
  // Same pointer rule as the other dates: the object is stored, not copied, and nullptr empties
  // the slot.
  void SetPortOfDischarge(::keldo::TXSDateTime* value) { FPortOfDischarge = value; }

 private:
  int FRoutingCode = 0;
  int FVoyageNo = 0;
  std::string FVesselName;
  std::string FPortOfoadingLocation;
  ::keldo::TXSDateTime* FPortOfLoading = nullptr;
  std::string FPortOfDischargLocation;
  ::keldo::TXSDateTime* FPortOfDischarge = nullptr;
};

class BookingPortageRoutingInformation : public BookingPortageRoutingInformation2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingPortageRoutingInformation; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingPortageRoutingInformation; }
};

// BookingStatus of Dominio.ObjetosDeValor.WebService.Carga.
class BookingStatus2 : public ::keldo::TRemotable {
 public:
  // ShipmentStatus starts at 0 and both the maritime and air children start null, so a fresh
  // status has neither branch filled.
  BookingStatus2() = default;
  // Declared for FStatusMaritme and FStatusAir, the two raw child pointers.
  ~BookingStatus2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatus2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatus2; }
  bool IsStored(std::size_t property_index) const override;

  int ShipmentStatus() const { return FShipmentStatus; }
  // A plain int. Nothing in this class ties its value to which of StatusMaritme or StatusAir is
  // filled.
  void SetShipmentStatus(int value) { FShipmentStatus = value; }
  ::keldo::WSCargas::BookingStatusMaritme2* StatusMaritme() const { return FStatusMaritme; }
  // StatusMaritme and StatusAir may both be set at once; the class does not make them exclusive.
  void SetStatusMaritme(::keldo::WSCargas::BookingStatusMaritme2* value) { FStatusMaritme = value; }
  ::keldo::WSCargas::BookingStatusAir2* StatusAir() const { return FStatusAir; }
  // Setting the air branch leaves StatusMaritme as it was. A caller switching branches must clear
  // the other slot itself, for example by passing nullptr.
  void SetStatusAir(::keldo::WSCargas::BookingStatusAir2* value) { FStatusAir = value; }

 private:
  int FShipmentStatus = 0;
  ::keldo::WSCargas::BookingStatusMaritme2* FStatusMaritme = nullptr;
  ::keldo::WSCargas::BookingStatusAir2* FStatusAir = nullptr;
};

class BookingStatus : public BookingStatus2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatus; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatus; }
};

// BookingStatusAir of Dominio.ObjetosDeValor.WebService.Carga.
class BookingStatusAir2 : public ::keldo::TRemotable {
 public:
  // The three strings start empty and StatusDateTime starts null.
  BookingStatusAir2() = default;
  // Declared for the single TXSDateTime pointer, FStatusDateTime.
  ~BookingStatusAir2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatusAir2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatusAir2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& StatusCode() const { return FStatusCode; }
  // The status code is copied verbatim. No list of allowed codes is checked here.
  void SetStatusCode(const std::string& value) { FStatusCode = value; }
  ::keldo::TXSDateTime* StatusDateTime() const { return FStatusDateTime; }
  // The date is stored by pointer. The UTC offset travels separately as text in UTCTimeDifference
  // and is not applied to this date here.
  void SetStatusDateTime(::keldo::TXSDateTime* value) { FStatusDateTime = value; }
  const std::string& UTCTimeDifference() const { return FUTCTimeDifference; }
  // The offset is kept as a string, so "-03:00" and "-3" are both accepted unchanged; no parsing
  // happens in this class.
  void SetUTCTimeDifference(const std::string& value) { FUTCTimeDifference = value; }
  const std::string& StatusLocation() const { return FStatusLocation; }
  // A free-text location, stored as passed.
  void SetStatusLocation(const std::string& value) { FStatusLocation = value; }

 private:
  std::string FStatusCode;
  ::keldo::TXSDateTime* FStatusDateTime = nullptr;
  std::string FUTCTimeDifference;
  std::string FStatusLocation;
};

// An alias of BookingStatusAir2 with its own TypeInfo and no other change.
class BookingStatusAir : public BookingStatusAir2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatusAir; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatusAir; }
};

// BookingStatusMaritme of Dominio.ObjetosDeValor.WebService.Carga.
class BookingStatusMaritme2 : public ::keldo::TRemotable {
 public:
  // Has the same first four members as BookingStatusAir2 plus StatusRemarks. The two classes are
  // unrelated types, so one cannot be passed where the other is expected.
  BookingStatusMaritme2() = default;
  // Declared for the one TXSDateTime pointer, FStatusDateTime.
  ~BookingStatusMaritme2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatusMaritme2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatusMaritme2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& StatusCode() const { return FStatusCode; }
  void SetStatusCode(const std::string& value) { FStatusCode = value; }
  ::keldo::TXSDateTime* StatusDateTime() const { return FStatusDateTime; }
  // Stores the caller's TXSDateTime pointer without copying it, so the same object must not be
  // expected to stay independent of the caller's later edits.
  void SetStatusDateTime(::keldo::TXSDateTime* value) { FStatusDateTime = value; }
  const std::string& UTCTimeDifference() const { return FUTCTimeDifference; }
  // Text only. Combining it with StatusDateTime to get an absolute time is left to the reader of
  // this object.
  void SetUTCTimeDifference(const std::string& value) { FUTCTimeDifference = value; }
  const std::string& StatusLocation() const { return FStatusLocation; }
  void SetStatusLocation(const std::string& value) { FStatusLocation = value; }
  const std::string& StatusRemarks() const { return FStatusRemarks; }
  // The only member this class has beyond BookingStatusAir2. It is free text, copied as passed.
  void SetStatusRemarks(const std::string& value) { FStatusRemarks = value; }

 private:
  std::string FStatusCode;
  ::keldo::TXSDateTime* FStatusDateTime = nullptr;
  std::string FUTCTimeDifference;
  std::string FStatusLocation;
  std::string FStatusRemarks;
};

// An alias of BookingStatusMaritme2 that differs only in the TypeInfo it reports.
class BookingStatusMaritme : public BookingStatusMaritme2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::BookingStatusMaritme; }
  const ::keldo::TypeInfo& ClassType() const override { return info::BookingStatusMaritme; }
};

// Carga of Dominio.ObjetosDeValor.WebService.Carga.
class Carga4 : public ::keldo::TRemotable {
 public:
  // Every member starts unset: the strings empty, Protocolo 0, the two arrays default-constructed,
  // the three pointers null and all twelve _Specified flags false.
  Carga4() = default;
  // Declared because the class holds raw pointers (TipoCarga, Transportador and Veiculo) that the
  // implicit destructor would not release, along with the two array members.
  ~Carga4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carga4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carga4; }
  // A const per-property query. This class keeps a _Specified flag for each of its twelve
  // elements, and a const method can read them but not change them.
  bool IsStored(std::size_t property_index) const override;

  // CargaDePreCarga() reads false both when unset and when set to false.
  // CargaDePreCarga_Specified() separates the two.
  bool CargaDePreCarga() const { return FCargaDePreCarga; }
  // SetCargaDePreCarga(false) still raises the flag, so an explicit false differs from one that
  // was never touched.
  void SetCargaDePreCarga(bool value) { FCargaDePreCarga = value; FCargaDePreCarga_Specified = true; }
  bool CargaDePreCarga_Specified() const { return FCargaDePreCarga_Specified; }
  const std::string& DataCriacaoCarga() const { return FDataCriacaoCarga; }
  // The creation date is kept as text with no format check. The flag goes up even for an empty
  // string.
  void SetDataCriacaoCarga(const std::string& value) { FDataCriacaoCarga = value; FDataCriacaoCarga_Specified = true; }
  bool DataCriacaoCarga_Specified() const { return FDataCriacaoCarga_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // Kept as text, like the creation date above. The two dates are not compared, so a forecast
  // earlier than the creation date is stored as is.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  const std::string& Destino() const { return FDestino; }
  // Destino here is a string, whereas in CargaIntegracao2 and Pedido7 it is an Endereco2 pointer.
  // The classes are not interchangeable on this member.
  void SetDestino(const std::string& value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  const std::string& FilialOrigem() const { return FFilialOrigem; }
  // Branch text copied verbatim. CargaIntegracao2 carries its branch as a Filial4 pointer instead.
  void SetFilialOrigem(const std::string& value) { FFilialOrigem = value; FFilialOrigem_Specified = true; }
  bool FilialOrigem_Specified() const { return FFilialOrigem_Specified; }
  // Returns a const reference into this object. The reference is valid only while the Carga4
  // lives, and it sees whatever SetMotoristas stores afterwards.
  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  // Takes the array by value and move-assigns it. A caller that passes std::move(arr) hands its
  // contents over; passing an lvalue copies it into the parameter first.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // A string, so leading zeros and letters survive. Compare Protocolo, which is a numeric int.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& Origem() const { return FOrigem; }
  // Origin as text, the counterpart of Destino above. The same string-versus-Endereco2 difference
  // from CargaIntegracao2 applies.
  void SetOrigem(const std::string& value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  // A const view of the order list. Changing it goes through SetPedidos, which replaces the whole
  // array.
  const ::keldo::WSCargas::ArrayOfPedido& Pedidos() const { return FPedidos; }
  // Raises FPedidos_Specified even when the moved-in array is empty, so an explicitly empty order
  // list differs from one never set.
  void SetPedidos(::keldo::WSCargas::ArrayOfPedido value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }
  int Protocolo() const { return FProtocolo; }
  // Protocolo is an int. A value of 0 with a false flag means unset; 0 with a true flag means
  // protocol 0 was supplied.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCarga() const { return FTipoCarga; }
  // Stores the TipoCargaEmbarcador2 pointer and raises the flag even for nullptr.
  // SetTipoCarga(nullptr) gives TipoCarga() == nullptr with TipoCarga_Specified() true.
  void SetTipoCarga(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCarga = value; FTipoCarga_Specified = true; }
  bool TipoCarga_Specified() const { return FTipoCarga_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  // Transportador is typed Empresa3, the same type used by
  // CargaIntegracao2::TransportadoraEmitente and DadosTransporte2::Transportador.
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // The Veiculo4 pointer is kept, not copied. A vehicle object shared with another Carga4 is seen
  // as one object through both.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  bool FCargaDePreCarga = false;
  // Written only by SetCargaDePreCarga and never lowered, so copying another object's false value
  // in still marks it as given.
  bool FCargaDePreCarga_Specified = false;
  std::string FDataCriacaoCarga;
  bool FDataCriacaoCarga_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  std::string FDestino;
  bool FDestino_Specified = false;
  std::string FFilialOrigem;
  bool FFilialOrigem_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  // Set only by SetMotoristas. Motoristas() returns the array whatever this flag says, so an empty
  // array with the flag false means "not sent".
  bool FMotoristas_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FOrigem;
  bool FOrigem_Specified = false;
  ::keldo::WSCargas::ArrayOfPedido FPedidos;
  bool FPedidos_Specified = false;
  int FProtocolo = 0;
  // Together with FProtocolo, this distinguishes "protocol 0 sent" from "no protocol".
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCarga = nullptr;
  bool FTipoCarga_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// Derives from Carga4 without adding members; only ClassInfo and ClassType differ. The Carga4
// destructor and accessors are inherited unchanged.
class Carga2 : public Carga4 {
 public:
  // Static and not virtual: Carga2::ClassInfo() gives info::Carga2, while Carga4::ClassInfo() on
  // the same object gives info::Carga4.
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carga2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carga2; }
};

// CargaAgrupadaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga.
class CargaAgrupadaAguardandoIntegracao2 : public ::keldo::TRemotable {
 public:
  // The child list starts empty, ProtocoloCarga starts at 0, and both flags start false.
  CargaAgrupadaAguardandoIntegracao2() = default;
  // Declared even though the class has no raw pointer member. Its members are one array, one int
  // and two flags.
  ~CargaAgrupadaAguardandoIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaAgrupadaAguardandoIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaAgrupadaAguardandoIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  // A const reference to the grouped child loads. It stays valid while this object lives and
  // reflects the array stored by the last SetCargasFilhas call.
  const ::keldo::WSCargas::ArrayOfCargaFilhaAguardandoIntegracao& CargasFilhas() const { return FCargasFilhas; }
  // The by-value parameter is move-assigned into place. The flag is raised even for an empty
  // array, marking "no children" as an explicit answer.
  void SetCargasFilhas(::keldo::WSCargas::ArrayOfCargaFilhaAguardandoIntegracao value) { FCargasFilhas = std::move(value); FCargasFilhas_Specified = true; }
  bool CargasFilhas_Specified() const { return FCargasFilhas_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The protocol of the grouped load itself, separate from the ProtocoloCarga inside each
  // CargaFilhaAguardandoIntegracao2 in the array.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCargaFilhaAguardandoIntegracao FCargasFilhas;
  // False until SetCargasFilhas runs, even though FCargasFilhas is already a valid empty array.
  bool FCargasFilhas_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// An alias of CargaAgrupadaAguardandoIntegracao2 reporting its own TypeInfo.
class CargaAgrupadaAguardandoIntegracao : public CargaAgrupadaAguardandoIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaAgrupadaAguardandoIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaAgrupadaAguardandoIntegracao; }
};

// CargaAtualizacaoRolagem of Dominio.ObjetosDeValor.WebService.Carga.
class CargaAtualizacaoRolagem2 : public ::keldo::TRemotable {
 public:
  // Starts with six pointers null, four strings empty, one int at 0, one empty array and all
  // twelve flags false.
  CargaAtualizacaoRolagem2() = default;
  // Declared for the six raw pointers: Container, the two Porto2, the two TerminalPorto2 and
  // Viagem.
  ~CargaAtualizacaoRolagem2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaAtualizacaoRolagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaAtualizacaoRolagem2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Container2* Container() const { return FContainer; }
  // The Container2 pointer is stored without a copy. The flag rises even for nullptr.
  void SetContainer(::keldo::WSCargas::Container2* value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  const std::string& Lacre1() const { return FLacre1; }
  // Lacre1, Lacre2 and Lacre3 are three separate strings, not an array, so a fourth seal has no
  // slot here. CargaIntegracao2 offers the Lacres array for that.
  void SetLacre1(const std::string& value) { FLacre1 = value; FLacre1_Specified = true; }
  bool Lacre1_Specified() const { return FLacre1_Specified; }
  const std::string& Lacre2() const { return FLacre2; }
  // Independent of Lacre1 and Lacre3. Setting Lacre2 alone leaves the other two empty with their
  // flags false.
  void SetLacre2(const std::string& value) { FLacre2 = value; FLacre2_Specified = true; }
  bool Lacre2_Specified() const { return FLacre2_Specified; }
  const std::string& Lacre3() const { return FLacre3; }
  // The third fixed seal slot. Nothing checks for duplicates across the three seal values.
  void SetLacre3(const std::string& value) { FLacre3 = value; FLacre3_Specified = true; }
  bool Lacre3_Specified() const { return FLacre3_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // The load number as text, which may sit alongside ProtocoloCarga; the two are not
  // cross-checked.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  ::keldo::WSCargas::Porto2* PortoDestino() const { return FPortoDestino; }
  // PortoDestino and PortoOrigem share the type Porto2. Nothing stops the same Porto2 pointer from
  // being set into both, in which case both getters return one object.
  void SetPortoDestino(::keldo::WSCargas::Porto2* value) { FPortoDestino = value; FPortoDestino_Specified = true; }
  bool PortoDestino_Specified() const { return FPortoDestino_Specified; }
  ::keldo::WSCargas::Porto2* PortoOrigem() const { return FPortoOrigem; }
  // The origin port pointer. It is stored as given and compared with nothing.
  void SetPortoOrigem(::keldo::WSCargas::Porto2* value) { FPortoOrigem = value; FPortoOrigem_Specified = true; }
  bool PortoOrigem_Specified() const { return FPortoOrigem_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // An int protocol. 0 plus a false flag means it was never set.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoDestino() const { return FTerminalPortoDestino; }
  // The destination terminal. It is not checked to belong to PortoDestino; the two pointers are
  // independent.
  void SetTerminalPortoDestino(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoDestino = value; FTerminalPortoDestino_Specified = true; }
  bool TerminalPortoDestino_Specified() const { return FTerminalPortoDestino_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoOrigem() const { return FTerminalPortoOrigem; }
  // The origin terminal, stored by pointer like the destination one.
  void SetTerminalPortoOrigem(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoOrigem = value; FTerminalPortoOrigem_Specified = true; }
  bool TerminalPortoOrigem_Specified() const { return FTerminalPortoOrigem_Specified; }
  const ::keldo::WSCargas::ArrayOfTransbordo& Transbordo() const { return FTransbordo; }
  // The transshipment list, moved in whole. An earlier list is replaced, not appended to.
  void SetTransbordo(::keldo::WSCargas::ArrayOfTransbordo value) { FTransbordo = std::move(value); FTransbordo_Specified = true; }
  bool Transbordo_Specified() const { return FTransbordo_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // The Viagem2 pointer is kept as given. The flag rises even if it is null.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }

 private:
  ::keldo::WSCargas::Container2* FContainer = nullptr;
  // Raised by SetContainer and never lowered, even if a later call passes nullptr.
  bool FContainer_Specified = false;
  std::string FLacre1;
  bool FLacre1_Specified = false;
  std::string FLacre2;
  bool FLacre2_Specified = false;
  std::string FLacre3;
  bool FLacre3_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoDestino = nullptr;
  bool FPortoDestino_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoOrigem = nullptr;
  bool FPortoOrigem_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoDestino = nullptr;
  bool FTerminalPortoDestino_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoOrigem = nullptr;
  bool FTerminalPortoOrigem_Specified = false;
  ::keldo::WSCargas::ArrayOfTransbordo FTransbordo;
  bool FTransbordo_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  // The last of the twelve flags. The private block keeps the same order as the accessors above.
  bool FViagem_Specified = false;
};

// An alias of CargaAtualizacaoRolagem2 with only a different TypeInfo.
class CargaAtualizacaoRolagem : public CargaAtualizacaoRolagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaAtualizacaoRolagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaAtualizacaoRolagem; }
};

// CargaCancelamento of Dominio.ObjetosDeValor.WebService.Carga.
class CargaCancelamento4 : public ::keldo::TRemotable {
 public:
  // No destructor is declared: every member is a string, an enum or a bool, which the implicit
  // destructor handles.
  CargaCancelamento4() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaCancelamento4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaCancelamento4; }
  // A const per-property query over six elements, each with its own _Specified flag.
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataCancelamento() const { return FDataCancelamento; }
  // The cancellation date as text, unparsed. The flag rises even for an empty string.
  void SetDataCancelamento(const std::string& value) { FDataCancelamento = value; FDataCancelamento_Specified = true; }
  bool DataCancelamento_Specified() const { return FDataCancelamento_Specified; }
  const std::string& MotivoCancelamento() const { return FMotivoCancelamento; }
  // Free-text reason, copied verbatim.
  void SetMotivoCancelamento(const std::string& value) { FMotivoCancelamento = value; FMotivoCancelamento_Specified = true; }
  bool MotivoCancelamento_Specified() const { return FMotivoCancelamento_Specified; }
  const std::string& MotivoRejeicaoCancelamento() const { return FMotivoRejeicaoCancelamento; }
  // A separate field from MotivoCancelamento. Setting one leaves the other and its flag untouched.
  void SetMotivoRejeicaoCancelamento(const std::string& value) { FMotivoRejeicaoCancelamento = value; FMotivoRejeicaoCancelamento_Specified = true; }
  bool MotivoRejeicaoCancelamento_Specified() const { return FMotivoRejeicaoCancelamento_Specified; }
  ::keldo::WSCargas::RetornoSolicitacaoCancelamento SituacaoCancelamento() const { return FSituacaoCancelamento; }
  // The enum is passed by value. Any value of its underlying type can be stored, including one
  // with no named enumerator, and the flag is set regardless.
  void SetSituacaoCancelamento(::keldo::WSCargas::RetornoSolicitacaoCancelamento value) { FSituacaoCancelamento = value; FSituacaoCancelamento_Specified = true; }
  bool SituacaoCancelamento_Specified() const { return FSituacaoCancelamento_Specified; }
  const std::string& UsuarioERP() const { return FUsuarioERP; }
  // A user identifier as text, independent of the second user string below.
  void SetUsuarioERP(const std::string& value) { FUsuarioERP = value; FUsuarioERP_Specified = true; }
  bool UsuarioERP_Specified() const { return FUsuarioERP_Specified; }
  const std::string& UsuarioMultisoftware() const { return FUsuarioMultisoftware; }
  // The second user string. Both user fields may be set, either one, or neither.
  void SetUsuarioMultisoftware(const std::string& value) { FUsuarioMultisoftware = value; FUsuarioMultisoftware_Specified = true; }
  bool UsuarioMultisoftware_Specified() const { return FUsuarioMultisoftware_Specified; }

 private:
  std::string FDataCancelamento;
  bool FDataCancelamento_Specified = false;
  std::string FMotivoCancelamento;
  bool FMotivoCancelamento_Specified = false;
  std::string FMotivoRejeicaoCancelamento;
  bool FMotivoRejeicaoCancelamento_Specified = false;
  ::keldo::WSCargas::RetornoSolicitacaoCancelamento FSituacaoCancelamento{};
  // Until it is set, FSituacaoCancelamento holds the value-initialized enum, that is zero, which
  // may or may not match a named enumerator. This flag is what tells that default from a real
  // zero.
  bool FSituacaoCancelamento_Specified = false;
  std::string FUsuarioERP;
  bool FUsuarioERP_Specified = false;
  std::string FUsuarioMultisoftware;
  bool FUsuarioMultisoftware_Specified = false;
};

// Derives from CargaCancelamento4 unchanged except for the reported TypeInfo.
class CargaCancelamento2 : public CargaCancelamento4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaCancelamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaCancelamento2; }
};

// CargaDocumentos of Dominio.ObjetosDeValor.WebService.Carga.
class CargaDocumentos2 : public ::keldo::TRemotable {
 public:
  // The array starts empty, ProtocoloCarga starts at 0, the seven TXSDecimal pointers start null
  // and the nine flags start false.
  CargaDocumentos2() = default;
  // Declared for the seven TXSDecimal pointers: PesoBruto, PesoLiquido and the five value fields.
  ~CargaDocumentos2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaDocumentos2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaDocumentos2; }
  bool IsStored(std::size_t property_index) const override;

  // The element type here is ArrayOfCTe2, while CargaIntegracao2::CTes uses ArrayOfCTe. The two
  // arrays are different types and cannot be assigned to each other directly.
  const ::keldo::WSCargas::ArrayOfCTe2& Conhecimentos() const { return FConhecimentos; }
  // Moved in whole. Reading Conhecimentos() afterwards returns the new array by const reference.
  void SetConhecimentos(::keldo::WSCargas::ArrayOfCTe2 value) { FConhecimentos = std::move(value); FConhecimentos_Specified = true; }
  bool Conhecimentos_Specified() const { return FConhecimentos_Specified; }
  ::keldo::TXSDecimal* PesoBruto() const { return FPesoBruto; }
  // Weights and money amounts here are TXSDecimal pointers, not doubles, so null is a possible
  // value alongside the flag. SetPesoBruto(nullptr) gives a null pointer with
  // PesoBruto_Specified() true.
  void SetPesoBruto(::keldo::TXSDecimal* value) { FPesoBruto = value; FPesoBruto_Specified = true; }
  bool PesoBruto_Specified() const { return FPesoBruto_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  // Not compared with PesoBruto, so a net weight above the gross weight is stored as given.
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load's protocol number as an int, which identifies which load these documents belong to.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  ::keldo::TXSDecimal* ValorFrete() const { return FValorFrete; }
  // ValorFrete, ValorFreteAPagar, ValorFreteEmbarcador and ValorFreteLiquido are four independent
  // pointers. The class computes none of them from the others.
  void SetValorFrete(::keldo::TXSDecimal* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  ::keldo::TXSDecimal* ValorFreteAPagar() const { return FValorFreteAPagar; }
  // Stored by pointer and not derived from ValorFrete. The caller supplies each amount separately.
  void SetValorFreteAPagar(::keldo::TXSDecimal* value) { FValorFreteAPagar = value; FValorFreteAPagar_Specified = true; }
  bool ValorFreteAPagar_Specified() const { return FValorFreteAPagar_Specified; }
  ::keldo::TXSDecimal* ValorFreteEmbarcador() const { return FValorFreteEmbarcador; }
  // Another freight amount with the same pointer rules. It is not reconciled with the others.
  void SetValorFreteEmbarcador(::keldo::TXSDecimal* value) { FValorFreteEmbarcador = value; FValorFreteEmbarcador_Specified = true; }
  bool ValorFreteEmbarcador_Specified() const { return FValorFreteEmbarcador_Specified; }
  ::keldo::TXSDecimal* ValorFreteLiquido() const { return FValorFreteLiquido; }
  // Not computed as ValorFrete minus ValorICMS or any other formula here. Whatever pointer is
  // passed is kept.
  void SetValorFreteLiquido(::keldo::TXSDecimal* value) { FValorFreteLiquido = value; FValorFreteLiquido_Specified = true; }
  bool ValorFreteLiquido_Specified() const { return FValorFreteLiquido_Specified; }
  ::keldo::TXSDecimal* ValorICMS() const { return FValorICMS; }
  // The tax amount pointer. Passing the same TXSDecimal that was given to ValorFrete makes both
  // getters return one object.
  void SetValorICMS(::keldo::TXSDecimal* value) { FValorICMS = value; FValorICMS_Specified = true; }
  bool ValorICMS_Specified() const { return FValorICMS_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCTe2 FConhecimentos;
  // Distinguishes an empty array that was sent from no array at all.
  bool FConhecimentos_Specified = false;
  ::keldo::TXSDecimal* FPesoBruto = nullptr;
  bool FPesoBruto_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::TXSDecimal* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  ::keldo::TXSDecimal* FValorFreteAPagar = nullptr;
  bool FValorFreteAPagar_Specified = false;
  ::keldo::TXSDecimal* FValorFreteEmbarcador = nullptr;
  bool FValorFreteEmbarcador_Specified = false;
  ::keldo::TXSDecimal* FValorFreteLiquido = nullptr;
  bool FValorFreteLiquido_Specified = false;
  ::keldo::TXSDecimal* FValorICMS = nullptr;
  bool FValorICMS_Specified = false;
};

// An alias of CargaDocumentos2 that changes only ClassInfo and ClassType.
class CargaDocumentos : public CargaDocumentos2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaDocumentos; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaDocumentos; }
};

// CargaFilhaAguardandoIntegracao of Dominio.ObjetosDeValor.WebService.Carga.
class CargaFilhaAguardandoIntegracao2 : public ::keldo::TRemotable {
 public:
  // Holds just one int and its flag. No destructor is declared because nothing needs releasing.
  CargaFilhaAguardandoIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaFilhaAguardandoIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaFilhaAguardandoIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  int ProtocoloCarga() const { return FProtocoloCarga; }
  // Raising the flag with 0 is allowed, so "child protocol 0" is representable and distinct from
  // unset.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }

 private:
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
};

// An alias of CargaFilhaAguardandoIntegracao2. These objects are the items that
// CargaAgrupadaAguardandoIntegracao2 holds in its array.
class CargaFilhaAguardandoIntegracao : public CargaFilhaAguardandoIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaFilhaAguardandoIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaFilhaAguardandoIntegracao; }
};

// CargaIntegracao of Dominio.ObjetosDeValor.WebService.Carga.
class CargaIntegracao2 : public ::keldo::TRemotable {
 public:
  // The defaulted constructor sets every string empty, every int and bool to 0/false, every
  // pointer to null, every enum to its zero value and every _Specified flag false.
  CargaIntegracao2() = default;
  // Declared because the class holds many raw pointers (Pessoa2, Porto2, TXSDecimal, Viagem2 and
  // others) that an implicit destructor would not release.
  ~CargaIntegracao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaIntegracao2; }
  // A const per-property query over a large set of elements, each paired with its own _Specified
  // flag in the private block below.
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::AcondicionamentoCarga AcondicionamentoCarga() const { return FAcondicionamentoCarga; }
  // The enum is stored by value. Before any set, the field holds the value-initialized zero of
  // AcondicionamentoCarga.
  void SetAcondicionamentoCarga(::keldo::WSCargas::AcondicionamentoCarga value) { FAcondicionamentoCarga = value; FAcondicionamentoCarga_Specified = true; }
  bool AcondicionamentoCarga_Specified() const { return FAcondicionamentoCarga_Specified; }
  const std::string& Adicional1() const { return FAdicional1; }
  // Adicional1 through Adicional7 are seven separate strings, each with its own flag. Setting
  // Adicional3 alone leaves the other six empty and unflagged.
  void SetAdicional1(const std::string& value) { FAdicional1 = value; FAdicional1_Specified = true; }
  bool Adicional1_Specified() const { return FAdicional1_Specified; }
  const std::string& Adicional2() const { return FAdicional2; }
  // Independent of the other Adicional slots; nothing shifts values between them.
  void SetAdicional2(const std::string& value) { FAdicional2 = value; FAdicional2_Specified = true; }
  bool Adicional2_Specified() const { return FAdicional2_Specified; }
  const std::string& Adicional3() const { return FAdicional3; }
  void SetAdicional3(const std::string& value) { FAdicional3 = value; FAdicional3_Specified = true; }
  bool Adicional3_Specified() const { return FAdicional3_Specified; }
  const std::string& Adicional4() const { return FAdicional4; }
  void SetAdicional4(const std::string& value) { FAdicional4 = value; FAdicional4_Specified = true; }
  bool Adicional4_Specified() const { return FAdicional4_Specified; }
  const std::string& Adicional5() const { return FAdicional5; }
  void SetAdicional5(const std::string& value) { FAdicional5 = value; FAdicional5_Specified = true; }
  bool Adicional5_Specified() const { return FAdicional5_Specified; }
  const std::string& Adicional6() const { return FAdicional6; }
  void SetAdicional6(const std::string& value) { FAdicional6 = value; FAdicional6_Specified = true; }
  bool Adicional6_Specified() const { return FAdicional6_Specified; }
  const std::string& Adicional7() const { return FAdicional7; }
  void SetAdicional7(const std::string& value) { FAdicional7 = value; FAdicional7_Specified = true; }
  bool Adicional7_Specified() const { return FAdicional7_Specified; }
  bool AntecipacaoICMS() const { return FAntecipacaoICMS; }
  // An explicit false raises the flag, so false-sent and never-sent stay distinguishable.
  void SetAntecipacaoICMS(bool value) { FAntecipacaoICMS = value; FAntecipacaoICMS_Specified = true; }
  bool AntecipacaoICMS_Specified() const { return FAntecipacaoICMS_Specified; }
  ::keldo::WSCargas::Averbacao2* Averbacao() const { return FAverbacao; }
  // The Averbacao2 pointer is stored, not copied. nullptr is accepted and still raises the flag.
  void SetAverbacao(::keldo::WSCargas::Averbacao2* value) { FAverbacao = value; FAverbacao_Specified = true; }
  bool Averbacao_Specified() const { return FAverbacao_Specified; }
  const ::keldo::WSCargas::ArrayOfBlocoCarregamento2& BlocosCarregamento() const { return FBlocosCarregamento; }
  // The loading blocks are an ArrayOfBlocoCarregamento2, moved in and replacing any earlier array.
  void SetBlocosCarregamento(::keldo::WSCargas::ArrayOfBlocoCarregamento2 value) { FBlocosCarregamento = std::move(value); FBlocosCarregamento_Specified = true; }
  bool BlocosCarregamento_Specified() const { return FBlocosCarregamento_Specified; }
  int CFOP() const { return FCFOP; }
  // CFOP is held as an int, so a code typed with leading zeros loses them. Negative or
  // out-of-range codes are not rejected.
  void SetCFOP(int value) { FCFOP = value; FCFOP_Specified = true; }
  bool CFOP_Specified() const { return FCFOP_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& CNPJsDestinatariosNaoAutorizados() const { return FCNPJsDestinatariosNaoAutorizados; }
  // A string array moved in whole. Nothing checks the entries for format or duplicates.
  void SetCNPJsDestinatariosNaoAutorizados(::keldo::WSCargas::ArrayOfstring value) { FCNPJsDestinatariosNaoAutorizados = std::move(value); FCNPJsDestinatariosNaoAutorizados_Specified = true; }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return FCNPJsDestinatariosNaoAutorizados_Specified; }
  const ::keldo::WSCargas::ArrayOfCTe& CTes() const { return FCTes; }
  // CTes here is ArrayOfCTe, whereas CargaDocumentos2::Conhecimentos is ArrayOfCTe2. The two
  // cannot be swapped without conversion.
  void SetCTes(::keldo::WSCargas::ArrayOfCTe value) { FCTes = std::move(value); FCTes_Specified = true; }
  bool CTes_Specified() const { return FCTes_Specified; }
  ::keldo::WSCargas::CanalEntrega2* CanalEntrega() const { return FCanalEntrega; }
  // A pointer to a CanalEntrega2, kept as passed.
  void SetCanalEntrega(::keldo::WSCargas::CanalEntrega2* value) { FCanalEntrega = value; FCanalEntrega_Specified = true; }
  bool CanalEntrega_Specified() const { return FCanalEntrega_Specified; }
  ::keldo::WSCargas::CanalVenda2* CanalVenda() const { return FCanalVenda; }
  // The sales channel pointer, independent of CanalEntrega. The two may point to different objects
  // or both be null.
  void SetCanalVenda(::keldo::WSCargas::CanalVenda2* value) { FCanalVenda = value; FCanalVenda_Specified = true; }
  bool CanalVenda_Specified() const { return FCanalVenda_Specified; }
  bool CargaDePreCarga() const { return FCargaDePreCarga; }
  // The same member name and rule as in Carga4: false and unset read alike, and only the flag
  // tells them apart.
  void SetCargaDePreCarga(bool value) { FCargaDePreCarga = value; FCargaDePreCarga_Specified = true; }
  bool CargaDePreCarga_Specified() const { return FCargaDePreCarga_Specified; }
  bool CargaPaletizada() const { return FCargaPaletizada; }
  // A plain bool with a flag. Nothing here links it to NumeroPaletes or PedidoPallet.
  void SetCargaPaletizada(bool value) { FCargaPaletizada = value; FCargaPaletizada_Specified = true; }
  bool CargaPaletizada_Specified() const { return FCargaPaletizada_Specified; }
  bool CargaRefrigeradaPrecisaEnergia() const { return FCargaRefrigeradaPrecisaEnergia; }
  // Not checked against ContemCargaRefrigerada. Either flag can be true without the other.
  void SetCargaRefrigeradaPrecisaEnergia(bool value) { FCargaRefrigeradaPrecisaEnergia = value; FCargaRefrigeradaPrecisaEnergia_Specified = true; }
  bool CargaRefrigeradaPrecisaEnergia_Specified() const { return FCargaRefrigeradaPrecisaEnergia_Specified; }
  ::keldo::WSCargas::CentroCusto2* CentroCusto() const { return FCentroCusto; }
  // The CentroCusto2 pointer is stored as given. A null pointer with the flag raised is possible.
  void SetCentroCusto(::keldo::WSCargas::CentroCusto2* value) { FCentroCusto = value; FCentroCusto_Specified = true; }
  bool CentroCusto_Specified() const { return FCentroCusto_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& ChavesCTes() const { return FChavesCTes; }
  // The CT-e keys as a string array. Its length does not have to match CTes; the two are
  // independent.
  void SetChavesCTes(::keldo::WSCargas::ArrayOfstring value) { FChavesCTes = std::move(value); FChavesCTes_Specified = true; }
  bool ChavesCTes_Specified() const { return FChavesCTes_Specified; }
  ::keldo::WSCargas::Pessoa2* ClienteAdicional() const { return FClienteAdicional; }
  // One of many Pessoa2 roles in this class (ClienteAdicional, ClienteDonoContainer,
  // ClientePropostaComercial, Destinatario, Embarcador, Expedidor, PontoPartida, ProvedorOS,
  // Recebedor, Remetente, Tomador). Each is a separate pointer slot.
  void SetClienteAdicional(::keldo::WSCargas::Pessoa2* value) { FClienteAdicional = value; FClienteAdicional_Specified = true; }
  bool ClienteAdicional_Specified() const { return FClienteAdicional_Specified; }
  ::keldo::WSCargas::Pessoa2* ClienteDonoContainer() const { return FClienteDonoContainer; }
  // Because setters do not copy, passing one Pessoa2 here and to SetRemetente makes both getters
  // return the same object, so an edit through one shows through the other.
  void SetClienteDonoContainer(::keldo::WSCargas::Pessoa2* value) { FClienteDonoContainer = value; FClienteDonoContainer_Specified = true; }
  bool ClienteDonoContainer_Specified() const { return FClienteDonoContainer_Specified; }
  ::keldo::WSCargas::Pessoa2* ClientePropostaComercial() const { return FClientePropostaComercial; }
  // Independent of PropostaComercial below. Setting the client does not set the proposal.
  void SetClientePropostaComercial(::keldo::WSCargas::Pessoa2* value) { FClientePropostaComercial = value; FClientePropostaComercial_Specified = true; }
  bool ClientePropostaComercial_Specified() const { return FClientePropostaComercial_Specified; }
  const std::string& ClusterRota() const { return FClusterRota; }
  // Free text, copied verbatim.
  void SetClusterRota(const std::string& value) { FClusterRota = value; FClusterRota_Specified = true; }
  bool ClusterRota_Specified() const { return FClusterRota_Specified; }
  const std::string& CodigoAgrupamento() const { return FCodigoAgrupamento; }
  // CodigoAgrupamento and CodigoAgrupamentoCarregamento are separate strings. Setting one does not
  // fill the other.
  void SetCodigoAgrupamento(const std::string& value) { FCodigoAgrupamento = value; FCodigoAgrupamento_Specified = true; }
  bool CodigoAgrupamento_Specified() const { return FCodigoAgrupamento_Specified; }
  const std::string& CodigoAgrupamentoCarregamento() const { return FCodigoAgrupamentoCarregamento; }
  // The second grouping code. It has its own flag and its own value.
  void SetCodigoAgrupamentoCarregamento(const std::string& value) { FCodigoAgrupamentoCarregamento = value; FCodigoAgrupamentoCarregamento_Specified = true; }
  bool CodigoAgrupamentoCarregamento_Specified() const { return FCodigoAgrupamentoCarregamento_Specified; }
  int CodigoBooking() const { return FCodigoBooking; }
  // CodigoBooking is an int, whereas NumeroBooking further down is a string. Both may be set, and
  // nothing cross-checks them.
  void SetCodigoBooking(int value) { FCodigoBooking = value; FCodigoBooking_Specified = true; }
  bool CodigoBooking_Specified() const { return FCodigoBooking_Specified; }
  const std::string& CodigoIntegracaoRota() const { return FCodigoIntegracaoRota; }
  // Route integration code as text, independent of DescricaoRota and RotaEmbarcador.
  void SetCodigoIntegracaoRota(const std::string& value) { FCodigoIntegracaoRota = value; FCodigoIntegracaoRota_Specified = true; }
  bool CodigoIntegracaoRota_Specified() const { return FCodigoIntegracaoRota_Specified; }
  int CodigoOrdemServico() const { return FCodigoOrdemServico; }
  // CodigoOrdemServico is an int; NumeroOrdemServico below is a separate string for the same
  // concept in text form.
  void SetCodigoOrdemServico(int value) { FCodigoOrdemServico = value; FCodigoOrdemServico_Specified = true; }
  bool CodigoOrdemServico_Specified() const { return FCodigoOrdemServico_Specified; }
  const std::string& CodigoPedidoCliente() const { return FCodigoPedidoCliente; }
  // The client order code as text. CodigoPedidoCliente and NumeroPedidoCliente are separate
  // fields.
  void SetCodigoPedidoCliente(const std::string& value) { FCodigoPedidoCliente = value; FCodigoPedidoCliente_Specified = true; }
  bool CodigoPedidoCliente_Specified() const { return FCodigoPedidoCliente_Specified; }
  const std::string& Companhia() const { return FCompanhia; }
  // Free text, copied as passed.
  void SetCompanhia(const std::string& value) { FCompanhia = value; FCompanhia_Specified = true; }
  bool Companhia_Specified() const { return FCompanhia_Specified; }
  const std::string& CondicaoExpedicao() const { return FCondicaoExpedicao; }
  // Free text with its own flag.
  void SetCondicaoExpedicao(const std::string& value) { FCondicaoExpedicao = value; FCondicaoExpedicao_Specified = true; }
  bool CondicaoExpedicao_Specified() const { return FCondicaoExpedicao_Specified; }
  ::keldo::WSCargas::Container2* Container() const { return FContainer; }
  // The Container2 pointer, kept without copying. It is separate from ContainerADefinir, which is
  // a bool.
  void SetContainer(::keldo::WSCargas::Container2* value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  bool ContainerADefinir() const { return FContainerADefinir; }
  // A bool that can be true while Container() also holds a pointer; the class does not make them
  // exclusive.
  void SetContainerADefinir(bool value) { FContainerADefinir = value; FContainerADefinir_Specified = true; }
  bool ContainerADefinir_Specified() const { return FContainerADefinir_Specified; }
  bool ContemCargaPerigosa() const { return FContemCargaPerigosa; }
  // False and unset read alike. ContemCargaPerigosa_Specified() tells them apart.
  void SetContemCargaPerigosa(bool value) { FContemCargaPerigosa = value; FContemCargaPerigosa_Specified = true; }
  bool ContemCargaPerigosa_Specified() const { return FContemCargaPerigosa_Specified; }
  bool ContemCargaRefrigerada() const { return FContemCargaRefrigerada; }
  // Independent of FaixaTemperatura and Temperatura. Setting this does not require either of them.
  void SetContemCargaRefrigerada(bool value) { FContemCargaRefrigerada = value; FContemCargaRefrigerada_Specified = true; }
  bool ContemCargaRefrigerada_Specified() const { return FContemCargaRefrigerada_Specified; }
  ::keldo::TXSDecimal* CubagemTotal() const { return FCubagemTotal; }
  // A TXSDecimal pointer. No range check, so a zero or negative volume object is kept as passed.
  void SetCubagemTotal(::keldo::TXSDecimal* value) { FCubagemTotal = value; FCubagemTotal_Specified = true; }
  bool CubagemTotal_Specified() const { return FCubagemTotal_Specified; }
  ::keldo::WSCargas::DadosTransporteMaritimo2* DadosTransporteMaritimo() const { return FDadosTransporteMaritimo; }
  // Points to a DadosTransporteMaritimo2, which holds only strings and one enum. The pointer is
  // stored, not copied.
  void SetDadosTransporteMaritimo(::keldo::WSCargas::DadosTransporteMaritimo2* value) { FDadosTransporteMaritimo = value; FDadosTransporteMaritimo_Specified = true; }
  bool DadosTransporteMaritimo_Specified() const { return FDadosTransporteMaritimo_Specified; }
  const std::string& DataAgendamento() const { return FDataAgendamento; }
  // The scheduling date as unparsed text.
  void SetDataAgendamento(const std::string& value) { FDataAgendamento = value; FDataAgendamento_Specified = true; }
  bool DataAgendamento_Specified() const { return FDataAgendamento_Specified; }
  const std::string& DataAnulacaoCarga() const { return FDataAnulacaoCarga; }
  // DataAnulacaoCarga and DataCancelamentoCarga are separate strings with separate flags.
  void SetDataAnulacaoCarga(const std::string& value) { FDataAnulacaoCarga = value; FDataAnulacaoCarga_Specified = true; }
  bool DataAnulacaoCarga_Specified() const { return FDataAnulacaoCarga_Specified; }
  const std::string& DataCancelamentoCarga() const { return FDataCancelamentoCarga; }
  // Independent of DataAnulacaoCarga. Either, both or neither may be given.
  void SetDataCancelamentoCarga(const std::string& value) { FDataCancelamentoCarga = value; FDataCancelamentoCarga_Specified = true; }
  bool DataCancelamentoCarga_Specified() const { return FDataCancelamentoCarga_Specified; }
  const std::string& DataColeta() const { return FDataColeta; }
  // The pickup date as text. It is not compared to DataAgendamento or any other date.
  void SetDataColeta(const std::string& value) { FDataColeta = value; FDataColeta_Specified = true; }
  bool DataColeta_Specified() const { return FDataColeta_Specified; }
  const std::string& DataCriacaoCarga() const { return FDataCriacaoCarga; }
  // The load creation date as text. The same member name exists in Carga4 and
  // CargaIntegracaoCompleta2 with the same handling.
  void SetDataCriacaoCarga(const std::string& value) { FDataCriacaoCarga = value; FDataCriacaoCarga_Specified = true; }
  bool DataCriacaoCarga_Specified() const { return FDataCriacaoCarga_Specified; }
  const std::string& DataCriacaoRemessa() const { return FDataCriacaoRemessa; }
  // The shipment creation date. It has no ordering rule relative to DataCriacaoCarga.
  void SetDataCriacaoRemessa(const std::string& value) { FDataCriacaoRemessa = value; FDataCriacaoRemessa_Specified = true; }
  bool DataCriacaoRemessa_Specified() const { return FDataCriacaoRemessa_Specified; }
  const std::string& DataCriacaoVenda() const { return FDataCriacaoVenda; }
  // The sale creation date, independent of the other creation dates.
  void SetDataCriacaoVenda(const std::string& value) { FDataCriacaoVenda = value; FDataCriacaoVenda_Specified = true; }
  bool DataCriacaoVenda_Specified() const { return FDataCriacaoVenda_Specified; }
  const std::string& DataEstufagem() const { return FDataEstufagem; }
  // Free-text date, copied verbatim.
  void SetDataEstufagem(const std::string& value) { FDataEstufagem = value; FDataEstufagem_Specified = true; }
  bool DataEstufagem_Specified() const { return FDataEstufagem_Specified; }
  const std::string& DataFinalAcerto() const { return FDataFinalAcerto; }
  // DataInicialAcerto and DataFinalAcerto are not compared, so a final date earlier than the
  // initial one is stored as given.
  void SetDataFinalAcerto(const std::string& value) { FDataFinalAcerto = value; FDataFinalAcerto_Specified = true; }
  bool DataFinalAcerto_Specified() const { return FDataFinalAcerto_Specified; }
  const std::string& DataFinalCarregamento() const { return FDataFinalCarregamento; }
  // Not compared to DataInicioCarregamento. A loading end before its start is accepted.
  void SetDataFinalCarregamento(const std::string& value) { FDataFinalCarregamento = value; FDataFinalCarregamento_Specified = true; }
  bool DataFinalCarregamento_Specified() const { return FDataFinalCarregamento_Specified; }
  const std::string& DataInclusaoBooking() const { return FDataInclusaoBooking; }
  // A booking inclusion date as text, separate from the booking code and number fields.
  void SetDataInclusaoBooking(const std::string& value) { FDataInclusaoBooking = value; FDataInclusaoBooking_Specified = true; }
  bool DataInclusaoBooking_Specified() const { return FDataInclusaoBooking_Specified; }
  const std::string& DataInclusaoPCP() const { return FDataInclusaoPCP; }
  // Free-text date with its own flag.
  void SetDataInclusaoPCP(const std::string& value) { FDataInclusaoPCP = value; FDataInclusaoPCP_Specified = true; }
  bool DataInclusaoPCP_Specified() const { return FDataInclusaoPCP_Specified; }
  const std::string& DataInicialAcerto() const { return FDataInicialAcerto; }
  // Pairs by name with DataFinalAcerto but is set independently.
  void SetDataInicialAcerto(const std::string& value) { FDataInicialAcerto = value; FDataInicialAcerto_Specified = true; }
  bool DataInicialAcerto_Specified() const { return FDataInicialAcerto_Specified; }
  const std::string& DataInicioCarregamento() const { return FDataInicioCarregamento; }
  // The loading start date, independent of DataFinalCarregamento and DataTerminoCarregamento.
  void SetDataInicioCarregamento(const std::string& value) { FDataInicioCarregamento = value; FDataInicioCarregamento_Specified = true; }
  bool DataInicioCarregamento_Specified() const { return FDataInicioCarregamento_Specified; }
  const std::string& DataInicioViagem() const { return FDataInicioViagem; }
  // The actual trip start, separate from DataPrevisaoInicioViagem, the forecast.
  void SetDataInicioViagem(const std::string& value) { FDataInicioViagem = value; FDataInicioViagem_Specified = true; }
  bool DataInicioViagem_Specified() const { return FDataInicioViagem_Specified; }
  const std::string& DataPrevisaoChegadaDestinatario() const { return FDataPrevisaoChegadaDestinatario; }
  // A forecast date as text. Nothing derives it from DiasItinerario or DataInicioViagem.
  void SetDataPrevisaoChegadaDestinatario(const std::string& value) { FDataPrevisaoChegadaDestinatario = value; FDataPrevisaoChegadaDestinatario_Specified = true; }
  bool DataPrevisaoChegadaDestinatario_Specified() const { return FDataPrevisaoChegadaDestinatario_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // The delivery forecast date. The separate HoraPrevisaoEntrega holds the time of day as its own
  // string.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  const std::string& DataPrevisaoInicioViagem() const { return FDataPrevisaoInicioViagem; }
  // A forecast trip start as text, independent of DataInicioViagem.
  void SetDataPrevisaoInicioViagem(const std::string& value) { FDataPrevisaoInicioViagem = value; FDataPrevisaoInicioViagem_Specified = true; }
  bool DataPrevisaoInicioViagem_Specified() const { return FDataPrevisaoInicioViagem_Specified; }
  const std::string& DataSeparacaoMercadoria() const { return FDataSeparacaoMercadoria; }
  // Free-text date, copied verbatim.
  void SetDataSeparacaoMercadoria(const std::string& value) { FDataSeparacaoMercadoria = value; FDataSeparacaoMercadoria_Specified = true; }
  bool DataSeparacaoMercadoria_Specified() const { return FDataSeparacaoMercadoria_Specified; }
  const std::string& DataTerminoCarregamento() const { return FDataTerminoCarregamento; }
  // DataTerminoCarregamento and DataFinalCarregamento are two separate fields with no link between
  // them.
  void SetDataTerminoCarregamento(const std::string& value) { FDataTerminoCarregamento = value; FDataTerminoCarregamento_Specified = true; }
  bool DataTerminoCarregamento_Specified() const { return FDataTerminoCarregamento_Specified; }
  const std::string& DataUltimaLiberacao() const { return FDataUltimaLiberacao; }
  // Free-text date with its own flag.
  void SetDataUltimaLiberacao(const std::string& value) { FDataUltimaLiberacao = value; FDataUltimaLiberacao_Specified = true; }
  bool DataUltimaLiberacao_Specified() const { return FDataUltimaLiberacao_Specified; }
  const std::string& DataValidade() const { return FDataValidade; }
  // A validity date as text. It has the same member name as in AjusteDatasPedido2 but belongs to a
  // different class.
  void SetDataValidade(const std::string& value) { FDataValidade = value; FDataValidade_Specified = true; }
  bool DataValidade_Specified() const { return FDataValidade_Specified; }
  const std::string& DeliveryTerm() const { return FDeliveryTerm; }
  // Free text; no list of allowed terms is checked.
  void SetDeliveryTerm(const std::string& value) { FDeliveryTerm = value; FDeliveryTerm_Specified = true; }
  bool DeliveryTerm_Specified() const { return FDeliveryTerm_Specified; }
  ::keldo::WSCargas::Deposito2* Deposito() const { return FDeposito; }
  // The Deposito2 pointer, stored as given.
  void SetDeposito(::keldo::WSCargas::Deposito2* value) { FDeposito = value; FDeposito_Specified = true; }
  bool Deposito_Specified() const { return FDeposito_Specified; }
  const std::string& DescricaoCarrierNavioViagem() const { return FDescricaoCarrierNavioViagem; }
  // Free text, copied verbatim.
  void SetDescricaoCarrierNavioViagem(const std::string& value) { FDescricaoCarrierNavioViagem = value; FDescricaoCarrierNavioViagem_Specified = true; }
  bool DescricaoCarrierNavioViagem_Specified() const { return FDescricaoCarrierNavioViagem_Specified; }
  const std::string& DescricaoRota() const { return FDescricaoRota; }
  // The route description, independent of CodigoIntegracaoRota.
  void SetDescricaoRota(const std::string& value) { FDescricaoRota = value; FDescricaoRota_Specified = true; }
  bool DescricaoRota_Specified() const { return FDescricaoRota_Specified; }
  const std::string& DescricaoTipoPropostaFeeder() const { return FDescricaoTipoPropostaFeeder; }
  // A text description, separate from the TipoPropostaFeeder enum further down. The two are not
  // kept in agreement.
  void SetDescricaoTipoPropostaFeeder(const std::string& value) { FDescricaoTipoPropostaFeeder = value; FDescricaoTipoPropostaFeeder_Specified = true; }
  bool DescricaoTipoPropostaFeeder_Specified() const { return FDescricaoTipoPropostaFeeder_Specified; }
  ::keldo::WSCargas::Despachante2* Despachante() const { return FDespachante; }
  // A Despachante2 pointer here, whereas BookingPortageFreight2::Despachante is a plain string.
  void SetDespachante(::keldo::WSCargas::Despachante2* value) { FDespachante = value; FDespachante_Specified = true; }
  bool Despachante_Specified() const { return FDespachante_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // A Pessoa2 pointer for the recipient, kept without copying.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  ::keldo::WSCargas::Endereco2* Destino() const { return FDestino; }
  // Destino is an Endereco2 pointer in this class, unlike the string Destino of Carga4.
  void SetDestino(::keldo::WSCargas::Endereco2* value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  ::keldo::WSCargas::TipoDetalhe2* DetalheEntrega() const { return FDetalheEntrega; }
  // DetalheEntrega, HorarioEntrega, PeriodoEntrega, ProcessamentoEspecial and ZonaTransporte all
  // use TipoDetalhe2 but are separate pointer slots.
  void SetDetalheEntrega(::keldo::WSCargas::TipoDetalhe2* value) { FDetalheEntrega = value; FDetalheEntrega_Specified = true; }
  bool DetalheEntrega_Specified() const { return FDetalheEntrega_Specified; }
  int DiasItinerario() const { return FDiasItinerario; }
  // A plain int count with no range check.
  void SetDiasItinerario(int value) { FDiasItinerario = value; FDiasItinerario_Specified = true; }
  bool DiasItinerario_Specified() const { return FDiasItinerario_Specified; }
  const ::keldo::WSCargas::ArrayOfDiaSemana& DiasRestricaoEntrega() const { return FDiasRestricaoEntrega; }
  // The restriction days are an ArrayOfDiaSemana, moved in whole. Duplicates are not filtered
  // here.
  void SetDiasRestricaoEntrega(::keldo::WSCargas::ArrayOfDiaSemana value) { FDiasRestricaoEntrega = std::move(value); FDiasRestricaoEntrega_Specified = true; }
  bool DiasRestricaoEntrega_Specified() const { return FDiasRestricaoEntrega_Specified; }
  int DiasUteisPrazoTransportador() const { return FDiasUteisPrazoTransportador; }
  // A plain int. Negative values are stored as passed.
  void SetDiasUteisPrazoTransportador(int value) { FDiasUteisPrazoTransportador = value; FDiasUteisPrazoTransportador_Specified = true; }
  bool DiasUteisPrazoTransportador_Specified() const { return FDiasUteisPrazoTransportador_Specified; }
  ::keldo::TXSDecimal* Distancia() const { return FDistancia; }
  // A TXSDecimal pointer. Not compared with KMAsfaltoAteDestino or KMChaoAteDestino.
  void SetDistancia(::keldo::TXSDecimal* value) { FDistancia = value; FDistancia_Specified = true; }
  bool Distancia_Specified() const { return FDistancia_Specified; }
  const ::keldo::WSCargas::ArrayOfDistribuicao& Distribuicoes() const { return FDistribuicoes; }
  // The distributions array, replaced in full on each call.
  void SetDistribuicoes(::keldo::WSCargas::ArrayOfDistribuicao value) { FDistribuicoes = std::move(value); FDistribuicoes_Specified = true; }
  bool Distribuicoes_Specified() const { return FDistribuicoes_Specified; }
  ::keldo::WSCargas::Doca2* Doca() const { return FDoca; }
  // The Doca2 pointer, kept as passed.
  void SetDoca(::keldo::WSCargas::Doca2* value) { FDoca = value; FDoca_Specified = true; }
  bool Doca_Specified() const { return FDoca_Specified; }
  const std::string& ETA() const { return FETA; }
  // ETA and ETS are unparsed strings, while BookingPortageFreight2 keeps its estimates as
  // TXSDateTime pointers.
  void SetETA(const std::string& value) { FETA = value; FETA_Specified = true; }
  bool ETA_Specified() const { return FETA_Specified; }
  const std::string& ETS() const { return FETS; }
  // Not compared with ETA, so a departure estimate after the arrival estimate is accepted.
  void SetETS(const std::string& value) { FETS = value; FETS_Specified = true; }
  bool ETS_Specified() const { return FETS_Specified; }
  ::keldo::WSCargas::Pessoa2* Embarcador() const { return FEmbarcador; }
  // The shipper as a Pessoa2 pointer. It may be the same object as Remetente or Expedidor, since
  // nothing is copied.
  void SetEmbarcador(::keldo::WSCargas::Pessoa2* value) { FEmbarcador = value; FEmbarcador_Specified = true; }
  bool Embarcador_Specified() const { return FEmbarcador_Specified; }
  const std::string& Embarque() const { return FEmbarque; }
  // Free text, copied verbatim.
  void SetEmbarque(const std::string& value) { FEmbarque = value; FEmbarque_Specified = true; }
  bool Embarque_Specified() const { return FEmbarque_Specified; }
  ::keldo::WSCargas::EmpresaResponsavel2* EmpresaResponsavel() const { return FEmpresaResponsavel; }
  // The type here is EmpresaResponsavel2, while Pedido7::EmpresaResponsavel is an Empresa4. The
  // two members are not interchangeable.
  void SetEmpresaResponsavel(::keldo::WSCargas::EmpresaResponsavel2* value) { FEmpresaResponsavel = value; FEmpresaResponsavel_Specified = true; }
  bool EmpresaResponsavel_Specified() const { return FEmpresaResponsavel_Specified; }
  bool EntregaAgendada() const { return FEntregaAgendada; }
  // False and unset read alike. Only the flag separates them.
  void SetEntregaAgendada(bool value) { FEntregaAgendada = value; FEntregaAgendada_Specified = true; }
  bool EntregaAgendada_Specified() const { return FEntregaAgendada_Specified; }
  ::keldo::WSCargas::Especie2* Especie() const { return FEspecie; }
  // The Especie2 pointer; Especie2 itself holds two strings.
  void SetEspecie(::keldo::WSCargas::Especie2* value) { FEspecie = value; FEspecie_Specified = true; }
  bool Especie_Specified() const { return FEspecie_Specified; }
  bool ExecaoCab() const { return FExecaoCab; }
  // A plain bool with a flag. Pedido7 has its own similar bool, ExecaoCap, which is a separate
  // member.
  void SetExecaoCab(bool value) { FExecaoCab = value; FExecaoCab_Specified = true; }
  bool ExecaoCab_Specified() const { return FExecaoCab_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  // A Pessoa2 pointer. Setting it leaves Remetente and the other Pessoa2 roles unchanged.
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  ::keldo::WSCargas::FaixaTemperatura2* FaixaTemperatura() const { return FFaixaTemperatura; }
  // A FaixaTemperatura2 pointer. The separate Temperatura and TemperaturaObservacao strings are
  // not derived from it.
  void SetFaixaTemperatura(::keldo::WSCargas::FaixaTemperatura2* value) { FFaixaTemperatura = value; FFaixaTemperatura_Specified = true; }
  bool FaixaTemperatura_Specified() const { return FFaixaTemperatura_Specified; }
  bool FecharCargaAutomaticamente() const { return FFecharCargaAutomaticamente; }
  // This bool with its flag also appears in CargaIntegracaoCompleta2, which is a separate class.
  void SetFecharCargaAutomaticamente(bool value) { FFecharCargaAutomaticamente = value; FFecharCargaAutomaticamente_Specified = true; }
  bool FecharCargaAutomaticamente_Specified() const { return FFecharCargaAutomaticamente_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // Filial and FilialVenda are both Filial4 pointers and may point to the same object.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }
  ::keldo::WSCargas::Filial4* FilialVenda() const { return FFilialVenda; }
  // The sales branch, set independently of Filial.
  void SetFilialVenda(::keldo::WSCargas::Filial4* value) { FFilialVenda = value; FFilialVenda_Specified = true; }
  bool FilialVenda_Specified() const { return FFilialVenda_Specified; }
  ::keldo::WSCargas::FormaAverbacaoCTE FormaAverbacaoCTE() const { return FFormaAverbacaoCTE; }
  // The enum is stored by value. Before any set it holds its zero value with the flag false.
  void SetFormaAverbacaoCTE(::keldo::WSCargas::FormaAverbacaoCTE value) { FFormaAverbacaoCTE = value; FFormaAverbacaoCTE_Specified = true; }
  bool FormaAverbacaoCTE_Specified() const { return FFormaAverbacaoCTE_Specified; }
  int FreeDeten() const { return FFreeDeten; }
  // A plain int with no unit conversion; for example, 14 is stored as 14.
  void SetFreeDeten(int value) { FFreeDeten = value; FFreeDeten_Specified = true; }
  bool FreeDeten_Specified() const { return FFreeDeten_Specified; }
  ::keldo::WSCargas::FreteNegociado2* FreteNegociado() const { return FFreteNegociado; }
  // The FreteNegociado2 pointer, kept without copying.
  void SetFreteNegociado(::keldo::WSCargas::FreteNegociado2* value) { FFreteNegociado = value; FFreteNegociado_Specified = true; }
  bool FreteNegociado_Specified() const { return FFreteNegociado_Specified; }
  ::keldo::WSCargas::FreteRota2* FreteRota() const { return FFreteRota; }
  // A FreteRota2 pointer, independent of FreteNegociado.
  void SetFreteRota(::keldo::WSCargas::FreteRota2* value) { FFreteRota = value; FFreteRota_Specified = true; }
  bool FreteRota_Specified() const { return FFreteRota_Specified; }
  ::keldo::WSCargas::Fronteira2* Fronteira() const { return FFronteira; }
  // The Fronteira2 pointer, stored as given.
  void SetFronteira(::keldo::WSCargas::Fronteira2* value) { FFronteira = value; FFronteira_Specified = true; }
  bool Fronteira_Specified() const { return FFronteira_Specified; }
  ::keldo::WSCargas::Funcionario2* FuncionarioGerente() const { return FFuncionarioGerente; }
  // FuncionarioGerente, FuncionarioSupervisor and FuncionarioVendedor are three Funcionario2 slots
  // that may share one object.
  void SetFuncionarioGerente(::keldo::WSCargas::Funcionario2* value) { FFuncionarioGerente = value; FFuncionarioGerente_Specified = true; }
  bool FuncionarioGerente_Specified() const { return FFuncionarioGerente_Specified; }
  ::keldo::WSCargas::Funcionario2* FuncionarioSupervisor() const { return FFuncionarioSupervisor; }
  // Set independently of the manager and seller slots.
  void SetFuncionarioSupervisor(::keldo::WSCargas::Funcionario2* value) { FFuncionarioSupervisor = value; FFuncionarioSupervisor_Specified = true; }
  bool FuncionarioSupervisor_Specified() const { return FFuncionarioSupervisor_Specified; }
  ::keldo::WSCargas::Funcionario2* FuncionarioVendedor() const { return FFuncionarioVendedor; }
  // A Funcionario2 pointer; the plain-text Vendedor field further down is a separate member.
  void SetFuncionarioVendedor(::keldo::WSCargas::Funcionario2* value) { FFuncionarioVendedor = value; FFuncionarioVendedor_Specified = true; }
  bool FuncionarioVendedor_Specified() const { return FFuncionarioVendedor_Specified; }
  const std::string& GrupoFreteMaterial() const { return FGrupoFreteMaterial; }
  // Free text, copied verbatim.
  void SetGrupoFreteMaterial(const std::string& value) { FGrupoFreteMaterial = value; FGrupoFreteMaterial_Specified = true; }
  bool GrupoFreteMaterial_Specified() const { return FGrupoFreteMaterial_Specified; }
  const std::string& HoraPrevisaoEntrega() const { return FHoraPrevisaoEntrega; }
  // The time of day as its own string, not merged into DataPrevisaoEntrega.
  void SetHoraPrevisaoEntrega(const std::string& value) { FHoraPrevisaoEntrega = value; FHoraPrevisaoEntrega_Specified = true; }
  bool HoraPrevisaoEntrega_Specified() const { return FHoraPrevisaoEntrega_Specified; }
  ::keldo::WSCargas::TipoDetalhe2* HorarioEntrega() const { return FHorarioEntrega; }
  // One of the TipoDetalhe2 slots, set independently.
  void SetHorarioEntrega(::keldo::WSCargas::TipoDetalhe2* value) { FHorarioEntrega = value; FHorarioEntrega_Specified = true; }
  bool HorarioEntrega_Specified() const { return FHorarioEntrega_Specified; }
  int IDLoteTrizy() const { return FIDLoteTrizy; }
  // A plain int identifier, where 0 with a false flag means unset.
  void SetIDLoteTrizy(int value) { FIDLoteTrizy = value; FIDLoteTrizy_Specified = true; }
  bool IDLoteTrizy_Specified() const { return FIDLoteTrizy_Specified; }
  int IDPropostaTrizy() const { return FIDPropostaTrizy; }
  // A separate int identifier with its own flag.
  void SetIDPropostaTrizy(int value) { FIDPropostaTrizy = value; FIDPropostaTrizy_Specified = true; }
  bool IDPropostaTrizy_Specified() const { return FIDPropostaTrizy_Specified; }
  const std::string& IMOClasse() const { return FIMOClasse; }
  // IMOClasse, IMOSequencia and IMOUnidade are three independent strings. Nothing ties them to
  // ContemCargaPerigosa.
  void SetIMOClasse(const std::string& value) { FIMOClasse = value; FIMOClasse_Specified = true; }
  bool IMOClasse_Specified() const { return FIMOClasse_Specified; }
  const std::string& IMOSequencia() const { return FIMOSequencia; }
  // Free text, copied as passed.
  void SetIMOSequencia(const std::string& value) { FIMOSequencia = value; FIMOSequencia_Specified = true; }
  bool IMOSequencia_Specified() const { return FIMOSequencia_Specified; }
  const std::string& IMOUnidade() const { return FIMOUnidade; }
  // Free text with its own flag.
  void SetIMOUnidade(const std::string& value) { FIMOUnidade = value; FIMOUnidade_Specified = true; }
  bool IMOUnidade_Specified() const { return FIMOUnidade_Specified; }
  const std::string& IdAutorizacao() const { return FIdAutorizacao; }
  // An identifier string, copied verbatim.
  void SetIdAutorizacao(const std::string& value) { FIdAutorizacao = value; FIdAutorizacao_Specified = true; }
  bool IdAutorizacao_Specified() const { return FIdAutorizacao_Specified; }
  const std::string& IdentificacaoAdicional() const { return FIdentificacaoAdicional; }
  // Free text with its own flag.
  void SetIdentificacaoAdicional(const std::string& value) { FIdentificacaoAdicional = value; FIdentificacaoAdicional_Specified = true; }
  bool IdentificacaoAdicional_Specified() const { return FIdentificacaoAdicional_Specified; }
  const std::string& ImpressoraNumero() const { return FImpressoraNumero; }
  // Text, not int, so a value such as "007" keeps its zeros.
  void SetImpressoraNumero(const std::string& value) { FImpressoraNumero = value; FImpressoraNumero_Specified = true; }
  bool ImpressoraNumero_Specified() const { return FImpressoraNumero_Specified; }
  ::keldo::WSCargas::InLand2* InLand() const { return FInLand; }
  // The InLand2 pointer; InLand2 holds a code and a description.
  void SetInLand(::keldo::WSCargas::InLand2* value) { FInLand = value; FInLand_Specified = true; }
  bool InLand_Specified() const { return FInLand_Specified; }
  const std::string& IndicadorPOF() const { return FIndicadorPOF; }
  // Free text, copied verbatim.
  void SetIndicadorPOF(const std::string& value) { FIndicadorPOF = value; FIndicadorPOF_Specified = true; }
  bool IndicadorPOF_Specified() const { return FIndicadorPOF_Specified; }
  ::keldo::WSCargas::IndicativoColetaEntrega IndicativoColetaEntrega() const { return FIndicativoColetaEntrega; }
  // The enum is stored by value, with zero as the pre-set value.
  void SetIndicativoColetaEntrega(::keldo::WSCargas::IndicativoColetaEntrega value) { FIndicativoColetaEntrega = value; FIndicativoColetaEntrega_Specified = true; }
  bool IndicativoColetaEntrega_Specified() const { return FIndicativoColetaEntrega_Specified; }
  ::keldo::TXSDecimal* KMAsfaltoAteDestino() const { return FKMAsfaltoAteDestino; }
  // KMAsfaltoAteDestino and KMChaoAteDestino are separate decimals and are not summed into
  // Distancia.
  void SetKMAsfaltoAteDestino(::keldo::TXSDecimal* value) { FKMAsfaltoAteDestino = value; FKMAsfaltoAteDestino_Specified = true; }
  bool KMAsfaltoAteDestino_Specified() const { return FKMAsfaltoAteDestino_Specified; }
  ::keldo::TXSDecimal* KMChaoAteDestino() const { return FKMChaoAteDestino; }
  // A TXSDecimal pointer, independent of the paved-distance field.
  void SetKMChaoAteDestino(::keldo::TXSDecimal* value) { FKMChaoAteDestino = value; FKMChaoAteDestino_Specified = true; }
  bool KMChaoAteDestino_Specified() const { return FKMChaoAteDestino_Specified; }
  const ::keldo::WSCargas::ArrayOfstring& Lacres() const { return FLacres; }
  // Lacres is an array of strings, while NumeroLacre1, NumeroLacre2 and NumeroLacre3 further down
  // are three fixed strings. Both sets may be filled, and the class does not reconcile them.
  void SetLacres(::keldo::WSCargas::ArrayOfstring value) { FLacres = std::move(value); FLacres_Specified = true; }
  bool Lacres_Specified() const { return FLacres_Specified; }
  const std::string& MasterBL() const { return FMasterBL; }
  // MasterBL and NumeroBL are separate strings with separate flags.
  void SetMasterBL(const std::string& value) { FMasterBL = value; FMasterBL_Specified = true; }
  bool MasterBL_Specified() const { return FMasterBL_Specified; }
  ::keldo::WSCargas::ModeloVeicular2* ModeloVeicular() const { return FModeloVeicular; }
  // The ModeloVeicular2 pointer, kept as given.
  void SetModeloVeicular(::keldo::WSCargas::ModeloVeicular2* value) { FModeloVeicular = value; FModeloVeicular_Specified = true; }
  bool ModeloVeicular_Specified() const { return FModeloVeicular_Specified; }
  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  // The drivers array, which has the same element type as Carga4 and DadosTransporte2. It is
  // replaced whole on each call.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  bool NaoAtualizarDadosDoPedido() const { return FNaoAtualizarDadosDoPedido; }
  // A plain bool with a flag. Storing true here does not itself change any other member.
  void SetNaoAtualizarDadosDoPedido(bool value) { FNaoAtualizarDadosDoPedido = value; FNaoAtualizarDadosDoPedido_Specified = true; }
  bool NaoAtualizarDadosDoPedido_Specified() const { return FNaoAtualizarDadosDoPedido_Specified; }
  bool NaoGlobalizarPedido() const { return FNaoGlobalizarPedido; }
  // Independent of NaoAtualizarDadosDoPedido.
  void SetNaoGlobalizarPedido(bool value) { FNaoGlobalizarPedido = value; FNaoGlobalizarPedido_Specified = true; }
  bool NaoGlobalizarPedido_Specified() const { return FNaoGlobalizarPedido_Specified; }
  const std::string& Navio() const { return FNavio; }
  // Navio is a plain string, while NavioViagem below is a NavioViagem2 pointer. They are set
  // separately.
  void SetNavio(const std::string& value) { FNavio = value; FNavio_Specified = true; }
  bool Navio_Specified() const { return FNavio_Specified; }
  ::keldo::WSCargas::NavioViagem2* NavioViagem() const { return FNavioViagem; }
  // The NavioViagem2 pointer, which carries its own name and deadline strings.
  void SetNavioViagem(::keldo::WSCargas::NavioViagem2* value) { FNavioViagem = value; FNavioViagem_Specified = true; }
  bool NavioViagem_Specified() const { return FNavioViagem_Specified; }
  bool NecessarioAjudante() const { return FNecessarioAjudante; }
  // False and unset read alike without the flag.
  void SetNecessarioAjudante(bool value) { FNecessarioAjudante = value; FNecessarioAjudante_Specified = true; }
  bool NecessarioAjudante_Specified() const { return FNecessarioAjudante_Specified; }
  bool NecessitaAverbacao() const { return FNecessitaAverbacao; }
  // Not linked to Averbacao or FormaAverbacaoCTE. Each has its own setter and flag.
  void SetNecessitaAverbacao(bool value) { FNecessitaAverbacao = value; FNecessitaAverbacao_Specified = true; }
  bool NecessitaAverbacao_Specified() const { return FNecessitaAverbacao_Specified; }
  const ::keldo::WSCargas::ArrayOfNotaFiscal2& NotasFiscais() const { return FNotasFiscais; }
  // The type here is ArrayOfNotaFiscal2, whereas Pedido7::NotasFiscais is ArrayOfNotaFiscal. The
  // two arrays are different types.
  void SetNotasFiscais(::keldo::WSCargas::ArrayOfNotaFiscal2 value) { FNotasFiscais = std::move(value); FNotasFiscais_Specified = true; }
  bool NotasFiscais_Specified() const { return FNotasFiscais_Specified; }
  int NumeroAcerto() const { return FNumeroAcerto; }
  // A plain int with no range check.
  void SetNumeroAcerto(int value) { FNumeroAcerto = value; FNumeroAcerto_Specified = true; }
  bool NumeroAcerto_Specified() const { return FNumeroAcerto_Specified; }
  const std::string& NumeroAutorizacaoColetaEntrega() const { return FNumeroAutorizacaoColetaEntrega; }
  // Free text, copied verbatim.
  void SetNumeroAutorizacaoColetaEntrega(const std::string& value) { FNumeroAutorizacaoColetaEntrega = value; FNumeroAutorizacaoColetaEntrega_Specified = true; }
  bool NumeroAutorizacaoColetaEntrega_Specified() const { return FNumeroAutorizacaoColetaEntrega_Specified; }
  const std::string& NumeroBL() const { return FNumeroBL; }
  // The bill-of-lading number as text. DadosTransporteMaritimo2 has its own NumeroBL that is not
  // linked to this one.
  void SetNumeroBL(const std::string& value) { FNumeroBL = value; FNumeroBL_Specified = true; }
  bool NumeroBL_Specified() const { return FNumeroBL_Specified; }
  const std::string& NumeroBooking() const { return FNumeroBooking; }
  // The booking number as text, alongside the int CodigoBooking above.
  void SetNumeroBooking(const std::string& value) { FNumeroBooking = value; FNumeroBooking_Specified = true; }
  bool NumeroBooking_Specified() const { return FNumeroBooking_Specified; }
  const std::string& NumeroCE() const { return FNumeroCE; }
  // Free text with its own flag.
  void SetNumeroCE(const std::string& value) { FNumeroCE = value; FNumeroCE_Specified = true; }
  bool NumeroCE_Specified() const { return FNumeroCE_Specified; }
  const std::string& NumeroCIOT() const { return FNumeroCIOT; }
  // Free text, copied verbatim.
  void SetNumeroCIOT(const std::string& value) { FNumeroCIOT = value; FNumeroCIOT_Specified = true; }
  bool NumeroCIOT_Specified() const { return FNumeroCIOT_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // The load number as text, independent of ProtocoloCarga.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  ::keldo::TXSDecimal* NumeroCombis() const { return FNumeroCombis; }
  // A TXSDecimal pointer, separate from NumeroCombisPagas.
  void SetNumeroCombis(::keldo::TXSDecimal* value) { FNumeroCombis = value; FNumeroCombis_Specified = true; }
  bool NumeroCombis_Specified() const { return FNumeroCombis_Specified; }
  ::keldo::TXSDecimal* NumeroCombisPagas() const { return FNumeroCombisPagas; }
  // Not derived from NumeroCombis; both are supplied by the caller.
  void SetNumeroCombisPagas(::keldo::TXSDecimal* value) { FNumeroCombisPagas = value; FNumeroCombisPagas_Specified = true; }
  bool NumeroCombisPagas_Specified() const { return FNumeroCombisPagas_Specified; }
  const std::string& NumeroControlePedido() const { return FNumeroControlePedido; }
  // Free text, copied as passed.
  void SetNumeroControlePedido(const std::string& value) { FNumeroControlePedido = value; FNumeroControlePedido_Specified = true; }
  bool NumeroControlePedido_Specified() const { return FNumeroControlePedido_Specified; }
  const std::string& NumeroDIEmbarque() const { return FNumeroDIEmbarque; }
  // Free text with its own flag.
  void SetNumeroDIEmbarque(const std::string& value) { FNumeroDIEmbarque = value; FNumeroDIEmbarque_Specified = true; }
  bool NumeroDIEmbarque_Specified() const { return FNumeroDIEmbarque_Specified; }
  const std::string& NumeroEXP() const { return FNumeroEXP; }
  // Free text; the StatusEXP enum further down is a separate member.
  void SetNumeroEXP(const std::string& value) { FNumeroEXP = value; FNumeroEXP_Specified = true; }
  bool NumeroEXP_Specified() const { return FNumeroEXP_Specified; }
  int NumeroEntregasFinais() const { return FNumeroEntregasFinais; }
  // A plain int. Not compared with the number of entries in Distribuicoes or any other array.
  void SetNumeroEntregasFinais(int value) { FNumeroEntregasFinais = value; FNumeroEntregasFinais_Specified = true; }
  bool NumeroEntregasFinais_Specified() const { return FNumeroEntregasFinais_Specified; }
  const std::string& NumeroLacre1() const { return FNumeroLacre1; }
  // The first of three fixed seal strings, independent of the Lacres array.
  void SetNumeroLacre1(const std::string& value) { FNumeroLacre1 = value; FNumeroLacre1_Specified = true; }
  bool NumeroLacre1_Specified() const { return FNumeroLacre1_Specified; }
  const std::string& NumeroLacre2() const { return FNumeroLacre2; }
  // The second fixed seal string, with its own flag.
  void SetNumeroLacre2(const std::string& value) { FNumeroLacre2 = value; FNumeroLacre2_Specified = true; }
  bool NumeroLacre2_Specified() const { return FNumeroLacre2_Specified; }
  const std::string& NumeroLacre3() const { return FNumeroLacre3; }
  // The third fixed seal string. A fourth seal can only go into Lacres.
  void SetNumeroLacre3(const std::string& value) { FNumeroLacre3 = value; FNumeroLacre3_Specified = true; }
  bool NumeroLacre3_Specified() const { return FNumeroLacre3_Specified; }
  const std::string& NumeroOSMae() const { return FNumeroOSMae; }
  // Free text, copied verbatim.
  void SetNumeroOSMae(const std::string& value) { FNumeroOSMae = value; FNumeroOSMae_Specified = true; }
  bool NumeroOSMae_Specified() const { return FNumeroOSMae_Specified; }
  const std::string& NumeroOrdem() const { return FNumeroOrdem; }
  // NumeroOrdem and Ordem are separate strings with separate flags.
  void SetNumeroOrdem(const std::string& value) { FNumeroOrdem = value; FNumeroOrdem_Specified = true; }
  bool NumeroOrdem_Specified() const { return FNumeroOrdem_Specified; }
  const std::string& NumeroOrdemServico() const { return FNumeroOrdemServico; }
  // The text counterpart of the int CodigoOrdemServico. Both can be set.
  void SetNumeroOrdemServico(const std::string& value) { FNumeroOrdemServico = value; FNumeroOrdemServico_Specified = true; }
  bool NumeroOrdemServico_Specified() const { return FNumeroOrdemServico_Specified; }
  const std::string& NumeroPager() const { return FNumeroPager; }
  // Free text with its own flag.
  void SetNumeroPager(const std::string& value) { FNumeroPager = value; FNumeroPager_Specified = true; }
  bool NumeroPager_Specified() const { return FNumeroPager_Specified; }
  int NumeroPaletes() const { return FNumeroPaletes; }
  // NumeroPaletes is an int, while NumeroPaletesFracionado and NumeroPaletesPagos are decimal
  // pointers, so a fractional pallet count fits only in those.
  void SetNumeroPaletes(int value) { FNumeroPaletes = value; FNumeroPaletes_Specified = true; }
  bool NumeroPaletes_Specified() const { return FNumeroPaletes_Specified; }
  ::keldo::TXSDecimal* NumeroPaletesFracionado() const { return FNumeroPaletesFracionado; }
  // A TXSDecimal pointer. Not derived from NumeroPaletes.
  void SetNumeroPaletesFracionado(::keldo::TXSDecimal* value) { FNumeroPaletesFracionado = value; FNumeroPaletesFracionado_Specified = true; }
  bool NumeroPaletesFracionado_Specified() const { return FNumeroPaletesFracionado_Specified; }
  ::keldo::TXSDecimal* NumeroPaletesPagos() const { return FNumeroPaletesPagos; }
  // Set independently of NumeroPaletes and NumeroPaletesFracionado.
  void SetNumeroPaletesPagos(::keldo::TXSDecimal* value) { FNumeroPaletesPagos = value; FNumeroPaletesPagos_Specified = true; }
  bool NumeroPaletesPagos_Specified() const { return FNumeroPaletesPagos_Specified; }
  const std::string& NumeroPedidoCliente() const { return FNumeroPedidoCliente; }
  // Free text, separate from CodigoPedidoCliente.
  void SetNumeroPedidoCliente(const std::string& value) { FNumeroPedidoCliente = value; FNumeroPedidoCliente_Specified = true; }
  bool NumeroPedidoCliente_Specified() const { return FNumeroPedidoCliente_Specified; }
  const std::string& NumeroPedidoDevolucao() const { return FNumeroPedidoDevolucao; }
  // Free text. Not tied to the PedidoDeDevolucao bool.
  void SetNumeroPedidoDevolucao(const std::string& value) { FNumeroPedidoDevolucao = value; FNumeroPedidoDevolucao_Specified = true; }
  bool NumeroPedidoDevolucao_Specified() const { return FNumeroPedidoDevolucao_Specified; }
  const std::string& NumeroPedidoEmbarcador() const { return FNumeroPedidoEmbarcador; }
  // Free text with its own flag.
  void SetNumeroPedidoEmbarcador(const std::string& value) { FNumeroPedidoEmbarcador = value; FNumeroPedidoEmbarcador_Specified = true; }
  bool NumeroPedidoEmbarcador_Specified() const { return FNumeroPedidoEmbarcador_Specified; }
  const std::string& NumeroPedidoICT() const { return FNumeroPedidoICT; }
  // Free text, copied verbatim.
  void SetNumeroPedidoICT(const std::string& value) { FNumeroPedidoICT = value; FNumeroPedidoICT_Specified = true; }
  bool NumeroPedidoICT_Specified() const { return FNumeroPedidoICT_Specified; }
  const std::string& NumeroPedidoProvisorio() const { return FNumeroPedidoProvisorio; }
  // Free text with its own flag.
  void SetNumeroPedidoProvisorio(const std::string& value) { FNumeroPedidoProvisorio = value; FNumeroPedidoProvisorio_Specified = true; }
  bool NumeroPedidoProvisorio_Specified() const { return FNumeroPedidoProvisorio_Specified; }
  const std::string& NumeroPedidoTrocaNota() const { return FNumeroPedidoTrocaNota; }
  // Free text, independent of the PedidoTrocaNota bool.
  void SetNumeroPedidoTrocaNota(const std::string& value) { FNumeroPedidoTrocaNota = value; FNumeroPedidoTrocaNota_Specified = true; }
  bool NumeroPedidoTrocaNota_Specified() const { return FNumeroPedidoTrocaNota_Specified; }
  const std::string& NumeroPreCarga() const { return FNumeroPreCarga; }
  // Free text. The same member name appears in CargaIntegracaoCompleta2, which is a separate
  // class.
  void SetNumeroPreCarga(const std::string& value) { FNumeroPreCarga = value; FNumeroPreCarga_Specified = true; }
  bool NumeroPreCarga_Specified() const { return FNumeroPreCarga_Specified; }
  const std::string& NumeroRastreioCorreios() const { return FNumeroRastreioCorreios; }
  // Free text, copied as passed.
  void SetNumeroRastreioCorreios(const std::string& value) { FNumeroRastreioCorreios = value; FNumeroRastreioCorreios_Specified = true; }
  bool NumeroRastreioCorreios_Specified() const { return FNumeroRastreioCorreios_Specified; }
  ::keldo::TXSDecimal* NumeroSemiPaletes() const { return FNumeroSemiPaletes; }
  // A TXSDecimal pointer, separate from NumeroSemiPaletesPagos.
  void SetNumeroSemiPaletes(::keldo::TXSDecimal* value) { FNumeroSemiPaletes = value; FNumeroSemiPaletes_Specified = true; }
  bool NumeroSemiPaletes_Specified() const { return FNumeroSemiPaletes_Specified; }
  ::keldo::TXSDecimal* NumeroSemiPaletesPagos() const { return FNumeroSemiPaletesPagos; }
  // Supplied separately; not computed from NumeroSemiPaletes.
  void SetNumeroSemiPaletesPagos(::keldo::TXSDecimal* value) { FNumeroSemiPaletesPagos = value; FNumeroSemiPaletesPagos_Specified = true; }
  bool NumeroSemiPaletesPagos_Specified() const { return FNumeroSemiPaletesPagos_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  // Observacao, ObservacaoCTe, ObservacaoInterna, ObservacaoLocalEntrega, ObservacaoProposta and
  // ObservacaoTransportador are six independent strings.
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& ObservacaoCTe() const { return FObservacaoCTe; }
  // Free text with its own flag.
  void SetObservacaoCTe(const std::string& value) { FObservacaoCTe = value; FObservacaoCTe_Specified = true; }
  bool ObservacaoCTe_Specified() const { return FObservacaoCTe_Specified; }
  const std::string& ObservacaoInterna() const { return FObservacaoInterna; }
  // Free text, independent of the other notes.
  void SetObservacaoInterna(const std::string& value) { FObservacaoInterna = value; FObservacaoInterna_Specified = true; }
  bool ObservacaoInterna_Specified() const { return FObservacaoInterna_Specified; }
  const std::string& ObservacaoLocalEntrega() const { return FObservacaoLocalEntrega; }
  // Free text with its own flag.
  void SetObservacaoLocalEntrega(const std::string& value) { FObservacaoLocalEntrega = value; FObservacaoLocalEntrega_Specified = true; }
  bool ObservacaoLocalEntrega_Specified() const { return FObservacaoLocalEntrega_Specified; }
  const std::string& ObservacaoProposta() const { return FObservacaoProposta; }
  // Free text, copied verbatim.
  void SetObservacaoProposta(const std::string& value) { FObservacaoProposta = value; FObservacaoProposta_Specified = true; }
  bool ObservacaoProposta_Specified() const { return FObservacaoProposta_Specified; }
  const std::string& ObservacaoTransportador() const { return FObservacaoTransportador; }
  // Free text with its own flag.
  void SetObservacaoTransportador(const std::string& value) { FObservacaoTransportador = value; FObservacaoTransportador_Specified = true; }
  bool ObservacaoTransportador_Specified() const { return FObservacaoTransportador_Specified; }
  const std::string& Onda() const { return FOnda; }
  // Free text, copied verbatim.
  void SetOnda(const std::string& value) { FOnda = value; FOnda_Specified = true; }
  bool Onda_Specified() const { return FOnda_Specified; }
  const std::string& OperadorCargaCPF() const { return FOperadorCargaCPF; }
  // Text, not an int, so leading zeros survive, unlike the int CFOP. No format check is made.
  void SetOperadorCargaCPF(const std::string& value) { FOperadorCargaCPF = value; FOperadorCargaCPF_Specified = true; }
  bool OperadorCargaCPF_Specified() const { return FOperadorCargaCPF_Specified; }
  const std::string& OperadorCargaEmail() const { return FOperadorCargaEmail; }
  // Free text. No address validation happens here.
  void SetOperadorCargaEmail(const std::string& value) { FOperadorCargaEmail = value; FOperadorCargaEmail_Specified = true; }
  bool OperadorCargaEmail_Specified() const { return FOperadorCargaEmail_Specified; }
  const std::string& OperadorCargaNome() const { return FOperadorCargaNome; }
  // Free text with its own flag.
  void SetOperadorCargaNome(const std::string& value) { FOperadorCargaNome = value; FOperadorCargaNome_Specified = true; }
  bool OperadorCargaNome_Specified() const { return FOperadorCargaNome_Specified; }
  const std::string& Ordem() const { return FOrdem; }
  // Separate from NumeroOrdem.
  void SetOrdem(const std::string& value) { FOrdem = value; FOrdem_Specified = true; }
  bool Ordem_Specified() const { return FOrdem_Specified; }
  int OrdemColeta() const { return FOrdemColeta; }
  // OrdemColeta, OrdemColetaProgramada and OrdemEntrega are three ints that are not checked
  // against one another.
  void SetOrdemColeta(int value) { FOrdemColeta = value; FOrdemColeta_Specified = true; }
  bool OrdemColeta_Specified() const { return FOrdemColeta_Specified; }
  int OrdemColetaProgramada() const { return FOrdemColetaProgramada; }
  // A plain int with its own flag.
  void SetOrdemColetaProgramada(int value) { FOrdemColetaProgramada = value; FOrdemColetaProgramada_Specified = true; }
  bool OrdemColetaProgramada_Specified() const { return FOrdemColetaProgramada_Specified; }
  int OrdemEntrega() const { return FOrdemEntrega; }
  // A plain int. Duplicates across loads are not detected here.
  void SetOrdemEntrega(int value) { FOrdemEntrega = value; FOrdemEntrega_Specified = true; }
  bool OrdemEntrega_Specified() const { return FOrdemEntrega_Specified; }
  ::keldo::WSCargas::Endereco2* Origem() const { return FOrigem; }
  // An Endereco2 pointer, the counterpart of Destino.
  void SetOrigem(::keldo::WSCargas::Endereco2* value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  ::keldo::WSCargas::PagamentoMaritimo PagamentoMaritimo() const { return FPagamentoMaritimo; }
  // The enum is stored by value, with zero as its default before any set.
  void SetPagamentoMaritimo(::keldo::WSCargas::PagamentoMaritimo value) { FPagamentoMaritimo = value; FPagamentoMaritimo_Specified = true; }
  bool PagamentoMaritimo_Specified() const { return FPagamentoMaritimo_Specified; }
  const std::string& ParametroIdentificacaoCliente() const { return FParametroIdentificacaoCliente; }
  // Free text with its own flag. Protocolos4 has a same-named field of its own.
  void SetParametroIdentificacaoCliente(const std::string& value) { FParametroIdentificacaoCliente = value; FParametroIdentificacaoCliente_Specified = true; }
  bool ParametroIdentificacaoCliente_Specified() const { return FParametroIdentificacaoCliente_Specified; }
  bool PedidoDeDevolucao() const { return FPedidoDeDevolucao; }
  // Not tied to NumeroPedidoDevolucao. Both are set separately.
  void SetPedidoDeDevolucao(bool value) { FPedidoDeDevolucao = value; FPedidoDeDevolucao_Specified = true; }
  bool PedidoDeDevolucao_Specified() const { return FPedidoDeDevolucao_Specified; }
  bool PedidoDeSVMTerceiro() const { return FPedidoDeSVMTerceiro; }
  // A plain bool with a flag.
  void SetPedidoDeSVMTerceiro(bool value) { FPedidoDeSVMTerceiro = value; FPedidoDeSVMTerceiro_Specified = true; }
  bool PedidoDeSVMTerceiro_Specified() const { return FPedidoDeSVMTerceiro_Specified; }
  bool PedidoPallet() const { return FPedidoPallet; }
  // Independent of CargaPaletizada and NumeroPaletes.
  void SetPedidoPallet(bool value) { FPedidoPallet = value; FPedidoPallet_Specified = true; }
  bool PedidoPallet_Specified() const { return FPedidoPallet_Specified; }
  bool PedidoTrocaNota() const { return FPedidoTrocaNota; }
  // Separate from NumeroPedidoTrocaNota.
  void SetPedidoTrocaNota(bool value) { FPedidoTrocaNota = value; FPedidoTrocaNota_Specified = true; }
  bool PedidoTrocaNota_Specified() const { return FPedidoTrocaNota_Specified; }
  ::keldo::TXSDecimal* PercentualADValorem() const { return FPercentualADValorem; }
  // A TXSDecimal pointer stored as given. No 0-to-100 range check is made.
  void SetPercentualADValorem(::keldo::TXSDecimal* value) { FPercentualADValorem = value; FPercentualADValorem_Specified = true; }
  bool PercentualADValorem_Specified() const { return FPercentualADValorem_Specified; }
  ::keldo::WSCargas::TipoDetalhe2* PeriodoEntrega() const { return FPeriodoEntrega; }
  // One of the TipoDetalhe2 slots, set independently.
  void SetPeriodoEntrega(::keldo::WSCargas::TipoDetalhe2* value) { FPeriodoEntrega = value; FPeriodoEntrega_Specified = true; }
  bool PeriodoEntrega_Specified() const { return FPeriodoEntrega_Specified; }
  bool PermiteQuebraPedidoMultiplosCarregamentos() const { return FPermiteQuebraPedidoMultiplosCarregamentos; }
  // False and unset read alike without the flag.
  void SetPermiteQuebraPedidoMultiplosCarregamentos(bool value) { FPermiteQuebraPedidoMultiplosCarregamentos = value; FPermiteQuebraPedidoMultiplosCarregamentos_Specified = true; }
  bool PermiteQuebraPedidoMultiplosCarregamentos_Specified() const { return FPermiteQuebraPedidoMultiplosCarregamentos_Specified; }
  ::keldo::TXSDecimal* PesoBruto() const { return FPesoBruto; }
  // PesoBruto and PesoLiquido are not compared, so a net weight above the gross weight is
  // accepted.
  void SetPesoBruto(::keldo::TXSDecimal* value) { FPesoBruto = value; FPesoBruto_Specified = true; }
  bool PesoBruto_Specified() const { return FPesoBruto_Specified; }
  ::keldo::TXSDecimal* PesoLiquido() const { return FPesoLiquido; }
  // A TXSDecimal pointer, independent of PesoBruto.
  void SetPesoLiquido(::keldo::TXSDecimal* value) { FPesoLiquido = value; FPesoLiquido_Specified = true; }
  bool PesoLiquido_Specified() const { return FPesoLiquido_Specified; }
  ::keldo::TXSDecimal* PesoTotalPaletes() const { return FPesoTotalPaletes; }
  // Not derived from NumeroPaletes; the caller supplies it.
  void SetPesoTotalPaletes(::keldo::TXSDecimal* value) { FPesoTotalPaletes = value; FPesoTotalPaletes_Specified = true; }
  bool PesoTotalPaletes_Specified() const { return FPesoTotalPaletes_Specified; }
  ::keldo::WSCargas::Pessoa2* PontoPartida() const { return FPontoPartida; }
  // Another Pessoa2 role slot, stored by pointer.
  void SetPontoPartida(::keldo::WSCargas::Pessoa2* value) { FPontoPartida = value; FPontoPartida_Specified = true; }
  bool PontoPartida_Specified() const { return FPontoPartida_Specified; }
  const std::string& PortoChegada() const { return FPortoChegada; }
  // PortoChegada is text, while PortoDestino is a Porto2 pointer and PortoViagemDestino a
  // PortoViagem2 pointer. The three are unrelated slots.
  void SetPortoChegada(const std::string& value) { FPortoChegada = value; FPortoChegada_Specified = true; }
  bool PortoChegada_Specified() const { return FPortoChegada_Specified; }
  ::keldo::WSCargas::Porto2* PortoDestino() const { return FPortoDestino; }
  // The Porto2 pointer for the destination, independent of PortoChegada.
  void SetPortoDestino(::keldo::WSCargas::Porto2* value) { FPortoDestino = value; FPortoDestino_Specified = true; }
  bool PortoDestino_Specified() const { return FPortoDestino_Specified; }
  ::keldo::WSCargas::Porto2* PortoOrigem() const { return FPortoOrigem; }
  // The origin port pointer, independent of PortoSaida.
  void SetPortoOrigem(::keldo::WSCargas::Porto2* value) { FPortoOrigem = value; FPortoOrigem_Specified = true; }
  bool PortoOrigem_Specified() const { return FPortoOrigem_Specified; }
  const std::string& PortoSaida() const { return FPortoSaida; }
  // Text, the string counterpart of PortoOrigem. The two are not kept in agreement.
  void SetPortoSaida(const std::string& value) { FPortoSaida = value; FPortoSaida_Specified = true; }
  bool PortoSaida_Specified() const { return FPortoSaida_Specified; }
  ::keldo::WSCargas::PortoViagem2* PortoViagemDestino() const { return FPortoViagemDestino; }
  // A PortoViagem2 pointer, a type with its own code, description and country strings.
  void SetPortoViagemDestino(::keldo::WSCargas::PortoViagem2* value) { FPortoViagemDestino = value; FPortoViagemDestino_Specified = true; }
  bool PortoViagemDestino_Specified() const { return FPortoViagemDestino_Specified; }
  ::keldo::WSCargas::PortoViagem2* PortoViagemOrigem() const { return FPortoViagemOrigem; }
  // The origin counterpart of PortoViagemDestino, set independently.
  void SetPortoViagemOrigem(::keldo::WSCargas::PortoViagem2* value) { FPortoViagemOrigem = value; FPortoViagemOrigem_Specified = true; }
  bool PortoViagemOrigem_Specified() const { return FPortoViagemOrigem_Specified; }
  bool PossuiGenset() const { return FPossuiGenset; }
  // A plain bool with a flag.
  void SetPossuiGenset(bool value) { FPossuiGenset = value; FPossuiGenset_Specified = true; }
  bool PossuiGenset_Specified() const { return FPossuiGenset_Specified; }
  bool PossuiPendenciaRoteirizacao() const { return FPossuiPendenciaRoteirizacao; }
  // A plain bool; nothing here acts on its value.
  void SetPossuiPendenciaRoteirizacao(bool value) { FPossuiPendenciaRoteirizacao = value; FPossuiPendenciaRoteirizacao_Specified = true; }
  bool PossuiPendenciaRoteirizacao_Specified() const { return FPossuiPendenciaRoteirizacao_Specified; }
  const std::string& PrevisaoEntregaTransportador() const { return FPrevisaoEntregaTransportador; }
  // Free text, separate from DataPrevisaoEntrega.
  void SetPrevisaoEntregaTransportador(const std::string& value) { FPrevisaoEntregaTransportador = value; FPrevisaoEntregaTransportador_Specified = true; }
  bool PrevisaoEntregaTransportador_Specified() const { return FPrevisaoEntregaTransportador_Specified; }
  ::keldo::WSCargas::TipoDetalhe2* ProcessamentoEspecial() const { return FProcessamentoEspecial; }
  // One of the TipoDetalhe2 slots.
  void SetProcessamentoEspecial(::keldo::WSCargas::TipoDetalhe2* value) { FProcessamentoEspecial = value; FProcessamentoEspecial_Specified = true; }
  bool ProcessamentoEspecial_Specified() const { return FProcessamentoEspecial_Specified; }
  ::keldo::WSCargas::Produto3* ProdutoPredominante() const { return FProdutoPredominante; }
  // A single Produto3 pointer. It is not checked to appear in the Produtos array.
  void SetProdutoPredominante(::keldo::WSCargas::Produto3* value) { FProdutoPredominante = value; FProdutoPredominante_Specified = true; }
  bool ProdutoPredominante_Specified() const { return FProdutoPredominante_Specified; }
  bool ProdutoVolumoso() const { return FProdutoVolumoso; }
  // False and unset read alike without the flag.
  void SetProdutoVolumoso(bool value) { FProdutoVolumoso = value; FProdutoVolumoso_Specified = true; }
  bool ProdutoVolumoso_Specified() const { return FProdutoVolumoso_Specified; }
  const ::keldo::WSCargas::ArrayOfProduto& Produtos() const { return FProdutos; }
  // An ArrayOfProduto moved in whole, replacing any earlier list.
  void SetProdutos(::keldo::WSCargas::ArrayOfProduto value) { FProdutos = std::move(value); FProdutos_Specified = true; }
  bool Produtos_Specified() const { return FProdutos_Specified; }
  ::keldo::WSCargas::PropostaComercial2* PropostaComercial() const { return FPropostaComercial; }
  // The PropostaComercial2 pointer, independent of ClientePropostaComercial.
  void SetPropostaComercial(::keldo::WSCargas::PropostaComercial2* value) { FPropostaComercial = value; FPropostaComercial_Specified = true; }
  bool PropostaComercial_Specified() const { return FPropostaComercial_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int. 0 plus a false flag means unset.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  std::int64_t ProtocoloCotacao() const { return FProtocoloCotacao; }
  // The only 64-bit number in this class. A value such as 3000000000 fits here but would overflow
  // the int protocol fields.
  void SetProtocoloCotacao(std::int64_t value) { FProtocoloCotacao = value; FProtocoloCotacao_Specified = true; }
  bool ProtocoloCotacao_Specified() const { return FProtocoloCotacao_Specified; }
  int ProtocoloPedido() const { return FProtocoloPedido; }
  // The order protocol as an int, separate from ProtocoloCarga.
  void SetProtocoloPedido(int value) { FProtocoloPedido = value; FProtocoloPedido_Specified = true; }
  bool ProtocoloPedido_Specified() const { return FProtocoloPedido_Specified; }
  ::keldo::WSCargas::Pessoa2* ProvedorOS() const { return FProvedorOS; }
  // A Pessoa2 pointer, kept as passed.
  void SetProvedorOS(::keldo::WSCargas::Pessoa2* value) { FProvedorOS = value; FProvedorOS_Specified = true; }
  bool ProvedorOS_Specified() const { return FProvedorOS_Specified; }
  int QuantidadeConhecimentosTaxaDocumentacao() const { return FQuantidadeConhecimentosTaxaDocumentacao; }
  // A plain int. Not tied to RealizarCobrancaTaxaDocumentacao.
  void SetQuantidadeConhecimentosTaxaDocumentacao(int value) { FQuantidadeConhecimentosTaxaDocumentacao = value; FQuantidadeConhecimentosTaxaDocumentacao_Specified = true; }
  bool QuantidadeConhecimentosTaxaDocumentacao_Specified() const { return FQuantidadeConhecimentosTaxaDocumentacao_Specified; }
  int QuantidadeContainerBooking() const { return FQuantidadeContainerBooking; }
  // A plain int with no range check.
  void SetQuantidadeContainerBooking(int value) { FQuantidadeContainerBooking = value; FQuantidadeContainerBooking_Specified = true; }
  bool QuantidadeContainerBooking_Specified() const { return FQuantidadeContainerBooking_Specified; }
  int QuantidadeTipoContainerReserva() const { return FQuantidadeTipoContainerReserva; }
  // A count paired by name with TipoContainerReserva, but the two are set separately.
  void SetQuantidadeTipoContainerReserva(int value) { FQuantidadeTipoContainerReserva = value; FQuantidadeTipoContainerReserva_Specified = true; }
  bool QuantidadeTipoContainerReserva_Specified() const { return FQuantidadeTipoContainerReserva_Specified; }
  int QuantidadeVolumes() const { return FQuantidadeVolumes; }
  // A plain int. Negative values are stored as given.
  void SetQuantidadeVolumes(int value) { FQuantidadeVolumes = value; FQuantidadeVolumes_Specified = true; }
  bool QuantidadeVolumes_Specified() const { return FQuantidadeVolumes_Specified; }
  bool RealizarCobrancaTaxaDocumentacao() const { return FRealizarCobrancaTaxaDocumentacao; }
  // False and unset read alike without the flag.
  void SetRealizarCobrancaTaxaDocumentacao(bool value) { FRealizarCobrancaTaxaDocumentacao = value; FRealizarCobrancaTaxaDocumentacao_Specified = true; }
  bool RealizarCobrancaTaxaDocumentacao_Specified() const { return FRealizarCobrancaTaxaDocumentacao_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  // A Pessoa2 pointer for the receiver.
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  const std::string& RefEXPTransferencia() const { return FRefEXPTransferencia; }
  // Free text, copied verbatim.
  void SetRefEXPTransferencia(const std::string& value) { FRefEXPTransferencia = value; FRefEXPTransferencia_Specified = true; }
  bool RefEXPTransferencia_Specified() const { return FRefEXPTransferencia_Specified; }
  ::keldo::WSCargas::Regiao2* RegiaoDestino() const { return FRegiaoDestino; }
  // The Regiao2 pointer, stored as given.
  void SetRegiaoDestino(::keldo::WSCargas::Regiao2* value) { FRegiaoDestino = value; FRegiaoDestino_Specified = true; }
  bool RegiaoDestino_Specified() const { return FRegiaoDestino_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  // The sender as a Pessoa2 pointer. It may share its object with Expedidor or Embarcador.
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  const std::string& Reserva() const { return FReserva; }
  // Free text with its own flag.
  void SetReserva(const std::string& value) { FReserva = value; FReserva_Specified = true; }
  bool Reserva_Specified() const { return FReserva_Specified; }
  const std::string& RestricaoEntrega() const { return FRestricaoEntrega; }
  // Free text, separate from the DiasRestricaoEntrega array.
  void SetRestricaoEntrega(const std::string& value) { FRestricaoEntrega = value; FRestricaoEntrega_Specified = true; }
  bool RestricaoEntrega_Specified() const { return FRestricaoEntrega_Specified; }
  const std::string& Resumo() const { return FResumo; }
  // A plain string member. It has no link to the Carga3 type further down.
  void SetResumo(const std::string& value) { FResumo = value; FResumo_Specified = true; }
  bool Resumo_Specified() const { return FResumo_Specified; }
  const std::string& RotaEmbarcador() const { return FRotaEmbarcador; }
  // Free text with its own flag.
  void SetRotaEmbarcador(const std::string& value) { FRotaEmbarcador = value; FRotaEmbarcador_Specified = true; }
  bool RotaEmbarcador_Specified() const { return FRotaEmbarcador_Specified; }
  const std::string& SenhaAgendamentoEntrega() const { return FSenhaAgendamentoEntrega; }
  // Copied verbatim like any other string. The class does nothing further with it.
  void SetSenhaAgendamentoEntrega(const std::string& value) { FSenhaAgendamentoEntrega = value; FSenhaAgendamentoEntrega_Specified = true; }
  bool SenhaAgendamentoEntrega_Specified() const { return FSenhaAgendamentoEntrega_Specified; }
  ::keldo::WSCargas::SituacaoCarga SituacaoCarga() const { return FSituacaoCarga; }
  // The same enum is used by CargaSituacao2::SituacaoCarga. It is stored by value and defaults to
  // zero.
  void SetSituacaoCarga(::keldo::WSCargas::SituacaoCarga value) { FSituacaoCarga = value; FSituacaoCarga_Specified = true; }
  bool SituacaoCarga_Specified() const { return FSituacaoCarga_Specified; }
  ::keldo::WSCargas::StatusEXP StatusEXP() const { return FStatusEXP; }
  // The enum is stored by value, with zero before any set.
  void SetStatusEXP(::keldo::WSCargas::StatusEXP value) { FStatusEXP = value; FStatusEXP_Specified = true; }
  bool StatusEXP_Specified() const { return FStatusEXP_Specified; }
  ::keldo::WSCargas::StatusPedidoEmbarcador StatusPedidoEmbarcador() const { return FStatusPedidoEmbarcador; }
  // The enum default is zero until set, and the flag tells that default from a real zero.
  void SetStatusPedidoEmbarcador(::keldo::WSCargas::StatusPedidoEmbarcador value) { FStatusPedidoEmbarcador = value; FStatusPedidoEmbarcador_Specified = true; }
  bool StatusPedidoEmbarcador_Specified() const { return FStatusPedidoEmbarcador_Specified; }
  int TaraContainer() const { return FTaraContainer; }
  // An int, so fractional tare values cannot be stored here.
  void SetTaraContainer(int value) { FTaraContainer = value; FTaraContainer_Specified = true; }
  bool TaraContainer_Specified() const { return FTaraContainer_Specified; }
  const std::string& Temperatura() const { return FTemperatura; }
  // Text, separate from the FaixaTemperatura2 pointer.
  void SetTemperatura(const std::string& value) { FTemperatura = value; FTemperatura_Specified = true; }
  bool Temperatura_Specified() const { return FTemperatura_Specified; }
  const std::string& TemperaturaObservacao() const { return FTemperaturaObservacao; }
  // Free text with its own flag.
  void SetTemperaturaObservacao(const std::string& value) { FTemperaturaObservacao = value; FTemperaturaObservacao_Specified = true; }
  bool TemperaturaObservacao_Specified() const { return FTemperaturaObservacao_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoDestino() const { return FTerminalPortoDestino; }
  // A TerminalPorto2 pointer. Not checked to match PortoDestino.
  void SetTerminalPortoDestino(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoDestino = value; FTerminalPortoDestino_Specified = true; }
  bool TerminalPortoDestino_Specified() const { return FTerminalPortoDestino_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoOrigem() const { return FTerminalPortoOrigem; }
  // The origin terminal pointer, set independently.
  void SetTerminalPortoOrigem(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoOrigem = value; FTerminalPortoOrigem_Specified = true; }
  bool TerminalPortoOrigem_Specified() const { return FTerminalPortoOrigem_Specified; }
  ::keldo::WSCargas::TipoCalculoCargaFracionada TipoCalculoCargaFracionada() const { return FTipoCalculoCargaFracionada; }
  // The enum is stored by value, defaulting to zero.
  void SetTipoCalculoCargaFracionada(::keldo::WSCargas::TipoCalculoCargaFracionada value) { FTipoCalculoCargaFracionada = value; FTipoCalculoCargaFracionada_Specified = true; }
  bool TipoCalculoCargaFracionada_Specified() const { return FTipoCalculoCargaFracionada_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCargaEmbarcador() const { return FTipoCargaEmbarcador; }
  // Has the same type as Carga4::TipoCarga. A single TipoCargaEmbarcador2 object can be shared
  // through the pointer.
  void SetTipoCargaEmbarcador(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCargaEmbarcador = value; FTipoCargaEmbarcador_Specified = true; }
  bool TipoCargaEmbarcador_Specified() const { return FTipoCargaEmbarcador_Specified; }
  ::keldo::WSCargas::TipoContainer2* TipoContainerReserva() const { return FTipoContainerReserva; }
  // The TipoContainer2 pointer, set separately from QuantidadeTipoContainerReserva.
  void SetTipoContainerReserva(::keldo::WSCargas::TipoContainer2* value) { FTipoContainerReserva = value; FTipoContainerReserva_Specified = true; }
  bool TipoContainerReserva_Specified() const { return FTipoContainerReserva_Specified; }
  ::keldo::WSCargas::TipoDocumentoAverbacao TipoDocumentoAverbacao() const { return FTipoDocumentoAverbacao; }
  // The enum is stored by value with its own flag.
  void SetTipoDocumentoAverbacao(::keldo::WSCargas::TipoDocumentoAverbacao value) { FTipoDocumentoAverbacao = value; FTipoDocumentoAverbacao_Specified = true; }
  bool TipoDocumentoAverbacao_Specified() const { return FTipoDocumentoAverbacao_Specified; }
  const std::string& TipoEmbarque() const { return FTipoEmbarque; }
  // Free text, copied verbatim.
  void SetTipoEmbarque(const std::string& value) { FTipoEmbarque = value; FTipoEmbarque_Specified = true; }
  bool TipoEmbarque_Specified() const { return FTipoEmbarque_Specified; }
  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  // The TipoOperacao2 pointer, stored as passed.
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::TipoPagamento TipoPagamento() const { return FTipoPagamento; }
  // The enum value, defaulting to zero.
  void SetTipoPagamento(::keldo::WSCargas::TipoPagamento value) { FTipoPagamento = value; FTipoPagamento_Specified = true; }
  bool TipoPagamento_Specified() const { return FTipoPagamento_Specified; }
  ::keldo::WSCargas::TipoPedido TipoPedido() const { return FTipoPedido; }
  // The enum value with its own flag.
  void SetTipoPedido(::keldo::WSCargas::TipoPedido value) { FTipoPedido = value; FTipoPedido_Specified = true; }
  bool TipoPedido_Specified() const { return FTipoPedido_Specified; }
  ::keldo::WSCargas::TipoProbe TipoProbe() const { return FTipoProbe; }
  // The enum value, defaulting to zero.
  void SetTipoProbe(::keldo::WSCargas::TipoProbe value) { FTipoProbe = value; FTipoProbe_Specified = true; }
  bool TipoProbe_Specified() const { return FTipoProbe_Specified; }
  ::keldo::WSCargas::TipoPropostaFeeder TipoPropostaFeeder() const { return FTipoPropostaFeeder; }
  // Not synchronized with the DescricaoTipoPropostaFeeder text.
  void SetTipoPropostaFeeder(::keldo::WSCargas::TipoPropostaFeeder value) { FTipoPropostaFeeder = value; FTipoPropostaFeeder_Specified = true; }
  bool TipoPropostaFeeder_Specified() const { return FTipoPropostaFeeder_Specified; }
  ::keldo::WSCargas::TipoRateioProdutos TipoRateioProdutos() const { return FTipoRateioProdutos; }
  // Has a different enum type from Pedido7::TipoRateio, which uses TipoEmissaoCTeDocumentos.
  void SetTipoRateioProdutos(::keldo::WSCargas::TipoRateioProdutos value) { FTipoRateioProdutos = value; FTipoRateioProdutos_Specified = true; }
  bool TipoRateioProdutos_Specified() const { return FTipoRateioProdutos_Specified; }
  const std::string& TipoSeguro() const { return FTipoSeguro; }
  // Free text with its own flag.
  void SetTipoSeguro(const std::string& value) { FTipoSeguro = value; FTipoSeguro_Specified = true; }
  bool TipoSeguro_Specified() const { return FTipoSeguro_Specified; }
  const std::string& TipoServico() const { return FTipoServico; }
  // Text, separate from the TipoServicoCarga enum below.
  void SetTipoServico(const std::string& value) { FTipoServico = value; FTipoServico_Specified = true; }
  bool TipoServico_Specified() const { return FTipoServico_Specified; }
  ::keldo::WSCargas::TipoServicoCarga TipoServicoCarga() const { return FTipoServicoCarga; }
  // The enum value. Not derived from the TipoServico string.
  void SetTipoServicoCarga(::keldo::WSCargas::TipoServicoCarga value) { FTipoServicoCarga = value; FTipoServicoCarga_Specified = true; }
  bool TipoServicoCarga_Specified() const { return FTipoServicoCarga_Specified; }
  ::keldo::WSCargas::TipoTomador TipoTomador() const { return FTipoTomador; }
  // TipoTomador, Tomador and UtilizarTipoTomadorInformado are three independent members. Setting
  // one leaves the other two as they were.
  void SetTipoTomador(::keldo::WSCargas::TipoTomador value) { FTipoTomador = value; FTipoTomador_Specified = true; }
  bool TipoTomador_Specified() const { return FTipoTomador_Specified; }
  ::keldo::WSCargas::Pessoa2* Tomador() const { return FTomador; }
  // The Pessoa2 pointer for the payer, unrelated in code to the TipoTomador enum.
  void SetTomador(::keldo::WSCargas::Pessoa2* value) { FTomador = value; FTomador_Specified = true; }
  bool Tomador_Specified() const { return FTomador_Specified; }
  const ::keldo::WSCargas::ArrayOfTransbordo& Transbordo() const { return FTransbordo; }
  // The ArrayOfTransbordo, moved in whole.
  void SetTransbordo(::keldo::WSCargas::ArrayOfTransbordo value) { FTransbordo = std::move(value); FTransbordo_Specified = true; }
  bool Transbordo_Specified() const { return FTransbordo_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  // An Empresa3 here, whereas Pedido7::TransportadoraEmitente is an Empresa4.
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa3* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  bool UsarOutroEnderecoDestino() const { return FUsarOutroEnderecoDestino; }
  // A plain bool with a flag. It does not change Destino.
  void SetUsarOutroEnderecoDestino(bool value) { FUsarOutroEnderecoDestino = value; FUsarOutroEnderecoDestino_Specified = true; }
  bool UsarOutroEnderecoDestino_Specified() const { return FUsarOutroEnderecoDestino_Specified; }
  bool UsarOutroEnderecoOrigem() const { return FUsarOutroEnderecoOrigem; }
  // A plain bool. It does not change Origem.
  void SetUsarOutroEnderecoOrigem(bool value) { FUsarOutroEnderecoOrigem = value; FUsarOutroEnderecoOrigem_Specified = true; }
  bool UsarOutroEnderecoOrigem_Specified() const { return FUsarOutroEnderecoOrigem_Specified; }
  const std::string& UsuarioCriacaoRemessa() const { return FUsuarioCriacaoRemessa; }
  // Free text, copied verbatim.
  void SetUsuarioCriacaoRemessa(const std::string& value) { FUsuarioCriacaoRemessa = value; FUsuarioCriacaoRemessa_Specified = true; }
  bool UsuarioCriacaoRemessa_Specified() const { return FUsuarioCriacaoRemessa_Specified; }
  bool UtilizarTipoTomadorInformado() const { return FUtilizarTipoTomadorInformado; }
  // Its value does not alter TipoTomador or Tomador.
  void SetUtilizarTipoTomadorInformado(bool value) { FUtilizarTipoTomadorInformado = value; FUtilizarTipoTomadorInformado_Specified = true; }
  bool UtilizarTipoTomadorInformado_Specified() const { return FUtilizarTipoTomadorInformado_Specified; }
  bool ValidarNumeroContainer() const { return FValidarNumeroContainer; }
  // A plain bool. The class does no container-number validation itself.
  void SetValidarNumeroContainer(bool value) { FValidarNumeroContainer = value; FValidarNumeroContainer_Specified = true; }
  bool ValidarNumeroContainer_Specified() const { return FValidarNumeroContainer_Specified; }
  ::keldo::TXSDecimal* ValorCusteioSVM() const { return FValorCusteioSVM; }
  // A TXSDecimal pointer, stored as given.
  void SetValorCusteioSVM(::keldo::TXSDecimal* value) { FValorCusteioSVM = value; FValorCusteioSVM_Specified = true; }
  bool ValorCusteioSVM_Specified() const { return FValorCusteioSVM_Specified; }
  ::keldo::TXSDecimal* ValorCustoFrete() const { return FValorCustoFrete; }
  // A TXSDecimal pointer, independent of ValorFrete.
  void SetValorCustoFrete(::keldo::TXSDecimal* value) { FValorCustoFrete = value; FValorCustoFrete_Specified = true; }
  bool ValorCustoFrete_Specified() const { return FValorCustoFrete_Specified; }
  ::keldo::TXSDecimal* ValorDescarga() const { return FValorDescarga; }
  // A TXSDecimal pointer with its own flag.
  void SetValorDescarga(::keldo::TXSDecimal* value) { FValorDescarga = value; FValorDescarga_Specified = true; }
  bool ValorDescarga_Specified() const { return FValorDescarga_Specified; }
  ::keldo::WSCargas::FreteValor2* ValorFrete() const { return FValorFrete; }
  // ValorFrete is a FreteValor2 pointer here, whereas CargaDocumentos2::ValorFrete is a TXSDecimal
  // pointer.
  void SetValorFrete(::keldo::WSCargas::FreteValor2* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  bool ValorFreteCalculado() const { return FValorFreteCalculado; }
  // Only records what the caller says; setting true computes nothing.
  void SetValorFreteCalculado(bool value) { FValorFreteCalculado = value; FValorFreteCalculado_Specified = true; }
  bool ValorFreteCalculado_Specified() const { return FValorFreteCalculado_Specified; }
  ::keldo::TXSDecimal* ValorFreteCobradoCliente() const { return FValorFreteCobradoCliente; }
  // A TXSDecimal pointer, separate from the FreteValor2 values.
  void SetValorFreteCobradoCliente(::keldo::TXSDecimal* value) { FValorFreteCobradoCliente = value; FValorFreteCobradoCliente_Specified = true; }
  bool ValorFreteCobradoCliente_Specified() const { return FValorFreteCobradoCliente_Specified; }
  ::keldo::WSCargas::FreteValor2* ValorFreteFilialEmissora() const { return FValorFreteFilialEmissora; }
  // A second FreteValor2 slot. It may point to the same object as ValorFrete.
  void SetValorFreteFilialEmissora(::keldo::WSCargas::FreteValor2* value) { FValorFreteFilialEmissora = value; FValorFreteFilialEmissora_Specified = true; }
  bool ValorFreteFilialEmissora_Specified() const { return FValorFreteFilialEmissora_Specified; }
  ::keldo::TXSDecimal* ValorFreteInformativo() const { return FValorFreteInformativo; }
  // A TXSDecimal pointer, stored as passed.
  void SetValorFreteInformativo(::keldo::TXSDecimal* value) { FValorFreteInformativo = value; FValorFreteInformativo_Specified = true; }
  bool ValorFreteInformativo_Specified() const { return FValorFreteInformativo_Specified; }
  ::keldo::TXSDecimal* ValorPedagio() const { return FValorPedagio; }
  // A TXSDecimal pointer. ValePedagio2 totals are not read into it.
  void SetValorPedagio(::keldo::TXSDecimal* value) { FValorPedagio = value; FValorPedagio_Specified = true; }
  bool ValorPedagio_Specified() const { return FValorPedagio_Specified; }
  ::keldo::TXSDecimal* ValorTaxaDocumento() const { return FValorTaxaDocumento; }
  // Not tied to RealizarCobrancaTaxaDocumentacao.
  void SetValorTaxaDocumento(::keldo::TXSDecimal* value) { FValorTaxaDocumento = value; FValorTaxaDocumento_Specified = true; }
  bool ValorTaxaDocumento_Specified() const { return FValorTaxaDocumento_Specified; }
  ::keldo::TXSDecimal* ValorTaxaFeeder() const { return FValorTaxaFeeder; }
  // A TXSDecimal pointer with its own flag.
  void SetValorTaxaFeeder(::keldo::TXSDecimal* value) { FValorTaxaFeeder = value; FValorTaxaFeeder_Specified = true; }
  bool ValorTaxaFeeder_Specified() const { return FValorTaxaFeeder_Specified; }
  ::keldo::TXSDecimal* ValorTotalPaletes() const { return FValorTotalPaletes; }
  // Not derived from NumeroPaletes or PesoTotalPaletes.
  void SetValorTotalPaletes(::keldo::TXSDecimal* value) { FValorTotalPaletes = value; FValorTotalPaletes_Specified = true; }
  bool ValorTotalPaletes_Specified() const { return FValorTotalPaletes_Specified; }
  ::keldo::TXSDecimal* ValorTotalPedido() const { return FValorTotalPedido; }
  // Not summed from Produtos or NotasFiscais; the caller supplies it.
  void SetValorTotalPedido(::keldo::TXSDecimal* value) { FValorTotalPedido = value; FValorTotalPedido_Specified = true; }
  bool ValorTotalPedido_Specified() const { return FValorTotalPedido_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // Veiculo and VeiculoDaNota are both Veiculo4 pointers and may share one object.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }
  ::keldo::WSCargas::Veiculo4* VeiculoDaNota() const { return FVeiculoDaNota; }
  // Set independently of Veiculo.
  void SetVeiculoDaNota(::keldo::WSCargas::Veiculo4* value) { FVeiculoDaNota = value; FVeiculoDaNota_Specified = true; }
  bool VeiculoDaNota_Specified() const { return FVeiculoDaNota_Specified; }
  const std::string& Vendedor() const { return FVendedor; }
  // Plain text, separate from the FuncionarioVendedor pointer.
  void SetVendedor(const std::string& value) { FVendedor = value; FVendedor_Specified = true; }
  bool Vendedor_Specified() const { return FVendedor_Specified; }
  ::keldo::WSCargas::ViaTransporte2* ViaTransporte() const { return FViaTransporte; }
  // The ViaTransporte2 pointer, stored as given.
  void SetViaTransporte(::keldo::WSCargas::ViaTransporte2* value) { FViaTransporte = value; FViaTransporte_Specified = true; }
  bool ViaTransporte_Specified() const { return FViaTransporte_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Viagem and ViagemLongoCurso are both Viagem2 pointers, kept independently.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }
  bool ViagemJaFoiFinalizada() const { return FViagemJaFoiFinalizada; }
  // Not derived from Viagem or DataInicioViagem.
  void SetViagemJaFoiFinalizada(bool value) { FViagemJaFoiFinalizada = value; FViagemJaFoiFinalizada_Specified = true; }
  bool ViagemJaFoiFinalizada_Specified() const { return FViagemJaFoiFinalizada_Specified; }
  ::keldo::WSCargas::Viagem2* ViagemLongoCurso() const { return FViagemLongoCurso; }
  // The second Viagem2 slot, with its own flag.
  void SetViagemLongoCurso(::keldo::WSCargas::Viagem2* value) { FViagemLongoCurso = value; FViagemLongoCurso_Specified = true; }
  bool ViagemLongoCurso_Specified() const { return FViagemLongoCurso_Specified; }
  ::keldo::WSCargas::TipoDetalhe2* ZonaTransporte() const { return FZonaTransporte; }
  // The last TipoDetalhe2 slot.
  void SetZonaTransporte(::keldo::WSCargas::TipoDetalhe2* value) { FZonaTransporte = value; FZonaTransporte_Specified = true; }
  bool ZonaTransporte_Specified() const { return FZonaTransporte_Specified; }

 private:
  ::keldo::WSCargas::AcondicionamentoCarga FAcondicionamentoCarga{};
  // The private block repeats the accessor order above, with each value directly followed by its
  // _Specified flag.
  bool FAcondicionamentoCarga_Specified = false;
  std::string FAdicional1;
  bool FAdicional1_Specified = false;
  std::string FAdicional2;
  bool FAdicional2_Specified = false;
  std::string FAdicional3;
  bool FAdicional3_Specified = false;
  std::string FAdicional4;
  bool FAdicional4_Specified = false;
  std::string FAdicional5;
  bool FAdicional5_Specified = false;
  std::string FAdicional6;
  bool FAdicional6_Specified = false;
  std::string FAdicional7;
  bool FAdicional7_Specified = false;
  bool FAntecipacaoICMS = false;
  bool FAntecipacaoICMS_Specified = false;
  ::keldo::WSCargas::Averbacao2* FAverbacao = nullptr;
  bool FAverbacao_Specified = false;
  ::keldo::WSCargas::ArrayOfBlocoCarregamento2 FBlocosCarregamento;
  bool FBlocosCarregamento_Specified = false;
  // Starts at 0, so an unset CFOP and CFOP 0 differ only by FCFOP_Specified.
  int FCFOP = 0;
  bool FCFOP_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FCNPJsDestinatariosNaoAutorizados;
  bool FCNPJsDestinatariosNaoAutorizados_Specified = false;
  ::keldo::WSCargas::ArrayOfCTe FCTes;
  bool FCTes_Specified = false;
  ::keldo::WSCargas::CanalEntrega2* FCanalEntrega = nullptr;
  bool FCanalEntrega_Specified = false;
  ::keldo::WSCargas::CanalVenda2* FCanalVenda = nullptr;
  bool FCanalVenda_Specified = false;
  bool FCargaDePreCarga = false;
  bool FCargaDePreCarga_Specified = false;
  bool FCargaPaletizada = false;
  bool FCargaPaletizada_Specified = false;
  bool FCargaRefrigeradaPrecisaEnergia = false;
  bool FCargaRefrigeradaPrecisaEnergia_Specified = false;
  ::keldo::WSCargas::CentroCusto2* FCentroCusto = nullptr;
  bool FCentroCusto_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FChavesCTes;
  bool FChavesCTes_Specified = false;
  ::keldo::WSCargas::Pessoa2* FClienteAdicional = nullptr;
  bool FClienteAdicional_Specified = false;
  ::keldo::WSCargas::Pessoa2* FClienteDonoContainer = nullptr;
  bool FClienteDonoContainer_Specified = false;
  ::keldo::WSCargas::Pessoa2* FClientePropostaComercial = nullptr;
  bool FClientePropostaComercial_Specified = false;
  std::string FClusterRota;
  bool FClusterRota_Specified = false;
  std::string FCodigoAgrupamento;
  bool FCodigoAgrupamento_Specified = false;
  std::string FCodigoAgrupamentoCarregamento;
  bool FCodigoAgrupamentoCarregamento_Specified = false;
  int FCodigoBooking = 0;
  bool FCodigoBooking_Specified = false;
  std::string FCodigoIntegracaoRota;
  bool FCodigoIntegracaoRota_Specified = false;
  int FCodigoOrdemServico = 0;
  bool FCodigoOrdemServico_Specified = false;
  std::string FCodigoPedidoCliente;
  bool FCodigoPedidoCliente_Specified = false;
  std::string FCompanhia;
  bool FCompanhia_Specified = false;
  std::string FCondicaoExpedicao;
  bool FCondicaoExpedicao_Specified = false;
  ::keldo::WSCargas::Container2* FContainer = nullptr;
  bool FContainer_Specified = false;
  bool FContainerADefinir = false;
  bool FContainerADefinir_Specified = false;
  bool FContemCargaPerigosa = false;
  bool FContemCargaPerigosa_Specified = false;
  bool FContemCargaRefrigerada = false;
  bool FContemCargaRefrigerada_Specified = false;
  ::keldo::TXSDecimal* FCubagemTotal = nullptr;
  bool FCubagemTotal_Specified = false;
  ::keldo::WSCargas::DadosTransporteMaritimo2* FDadosTransporteMaritimo = nullptr;
  bool FDadosTransporteMaritimo_Specified = false;
  std::string FDataAgendamento;
  bool FDataAgendamento_Specified = false;
  std::string FDataAnulacaoCarga;
  bool FDataAnulacaoCarga_Specified = false;
  std::string FDataCancelamentoCarga;
  bool FDataCancelamentoCarga_Specified = false;
  std::string FDataColeta;
  bool FDataColeta_Specified = false;
  std::string FDataCriacaoCarga;
  bool FDataCriacaoCarga_Specified = false;
  std::string FDataCriacaoRemessa;
  bool FDataCriacaoRemessa_Specified = false;
  std::string FDataCriacaoVenda;
  bool FDataCriacaoVenda_Specified = false;
  std::string FDataEstufagem;
  bool FDataEstufagem_Specified = false;
  std::string FDataFinalAcerto;
  bool FDataFinalAcerto_Specified = false;
  std::string FDataFinalCarregamento;
  bool FDataFinalCarregamento_Specified = false;
  std::string FDataInclusaoBooking;
  bool FDataInclusaoBooking_Specified = false;
  std::string FDataInclusaoPCP;
  bool FDataInclusaoPCP_Specified = false;
  std::string FDataInicialAcerto;
  bool FDataInicialAcerto_Specified = false;
  std::string FDataInicioCarregamento;
  bool FDataInicioCarregamento_Specified = false;
  std::string FDataInicioViagem;
  bool FDataInicioViagem_Specified = false;
  std::string FDataPrevisaoChegadaDestinatario;
  bool FDataPrevisaoChegadaDestinatario_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  std::string FDataPrevisaoInicioViagem;
  bool FDataPrevisaoInicioViagem_Specified = false;
  std::string FDataSeparacaoMercadoria;
  bool FDataSeparacaoMercadoria_Specified = false;
  std::string FDataTerminoCarregamento;
  bool FDataTerminoCarregamento_Specified = false;
  std::string FDataUltimaLiberacao;
  bool FDataUltimaLiberacao_Specified = false;
  std::string FDataValidade;
  bool FDataValidade_Specified = false;
  std::string FDeliveryTerm;
  bool FDeliveryTerm_Specified = false;
  ::keldo::WSCargas::Deposito2* FDeposito = nullptr;
  bool FDeposito_Specified = false;
  std::string FDescricaoCarrierNavioViagem;
  bool FDescricaoCarrierNavioViagem_Specified = false;
  std::string FDescricaoRota;
  bool FDescricaoRota_Specified = false;
  std::string FDescricaoTipoPropostaFeeder;
  bool FDescricaoTipoPropostaFeeder_Specified = false;
  ::keldo::WSCargas::Despachante2* FDespachante = nullptr;
  bool FDespachante_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  ::keldo::WSCargas::Endereco2* FDestino = nullptr;
  bool FDestino_Specified = false;
  ::keldo::WSCargas::TipoDetalhe2* FDetalheEntrega = nullptr;
  bool FDetalheEntrega_Specified = false;
  int FDiasItinerario = 0;
  bool FDiasItinerario_Specified = false;
  ::keldo::WSCargas::ArrayOfDiaSemana FDiasRestricaoEntrega;
  bool FDiasRestricaoEntrega_Specified = false;
  int FDiasUteisPrazoTransportador = 0;
  bool FDiasUteisPrazoTransportador_Specified = false;
  ::keldo::TXSDecimal* FDistancia = nullptr;
  bool FDistancia_Specified = false;
  ::keldo::WSCargas::ArrayOfDistribuicao FDistribuicoes;
  bool FDistribuicoes_Specified = false;
  ::keldo::WSCargas::Doca2* FDoca = nullptr;
  bool FDoca_Specified = false;
  std::string FETA;
  bool FETA_Specified = false;
  std::string FETS;
  bool FETS_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmbarcador = nullptr;
  bool FEmbarcador_Specified = false;
  std::string FEmbarque;
  bool FEmbarque_Specified = false;
  ::keldo::WSCargas::EmpresaResponsavel2* FEmpresaResponsavel = nullptr;
  bool FEmpresaResponsavel_Specified = false;
  bool FEntregaAgendada = false;
  bool FEntregaAgendada_Specified = false;
  ::keldo::WSCargas::Especie2* FEspecie = nullptr;
  bool FEspecie_Specified = false;
  bool FExecaoCab = false;
  bool FExecaoCab_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  ::keldo::WSCargas::FaixaTemperatura2* FFaixaTemperatura = nullptr;
  bool FFaixaTemperatura_Specified = false;
  bool FFecharCargaAutomaticamente = false;
  bool FFecharCargaAutomaticamente_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
  ::keldo::WSCargas::Filial4* FFilialVenda = nullptr;
  bool FFilialVenda_Specified = false;
  ::keldo::WSCargas::FormaAverbacaoCTE FFormaAverbacaoCTE{};
  bool FFormaAverbacaoCTE_Specified = false;
  int FFreeDeten = 0;
  bool FFreeDeten_Specified = false;
  ::keldo::WSCargas::FreteNegociado2* FFreteNegociado = nullptr;
  bool FFreteNegociado_Specified = false;
  ::keldo::WSCargas::FreteRota2* FFreteRota = nullptr;
  bool FFreteRota_Specified = false;
  ::keldo::WSCargas::Fronteira2* FFronteira = nullptr;
  bool FFronteira_Specified = false;
  ::keldo::WSCargas::Funcionario2* FFuncionarioGerente = nullptr;
  bool FFuncionarioGerente_Specified = false;
  ::keldo::WSCargas::Funcionario2* FFuncionarioSupervisor = nullptr;
  bool FFuncionarioSupervisor_Specified = false;
  ::keldo::WSCargas::Funcionario2* FFuncionarioVendedor = nullptr;
  bool FFuncionarioVendedor_Specified = false;
  std::string FGrupoFreteMaterial;
  bool FGrupoFreteMaterial_Specified = false;
  std::string FHoraPrevisaoEntrega;
  bool FHoraPrevisaoEntrega_Specified = false;
  ::keldo::WSCargas::TipoDetalhe2* FHorarioEntrega = nullptr;
  bool FHorarioEntrega_Specified = false;
  int FIDLoteTrizy = 0;
  bool FIDLoteTrizy_Specified = false;
  int FIDPropostaTrizy = 0;
  bool FIDPropostaTrizy_Specified = false;
  std::string FIMOClasse;
  bool FIMOClasse_Specified = false;
  std::string FIMOSequencia;
  bool FIMOSequencia_Specified = false;
  std::string FIMOUnidade;
  bool FIMOUnidade_Specified = false;
  std::string FIdAutorizacao;
  bool FIdAutorizacao_Specified = false;
  std::string FIdentificacaoAdicional;
  bool FIdentificacaoAdicional_Specified = false;
  std::string FImpressoraNumero;
  bool FImpressoraNumero_Specified = false;
  ::keldo::WSCargas::InLand2* FInLand = nullptr;
  bool FInLand_Specified = false;
  std::string FIndicadorPOF;
  bool FIndicadorPOF_Specified = false;
  ::keldo::WSCargas::IndicativoColetaEntrega FIndicativoColetaEntrega{};
  bool FIndicativoColetaEntrega_Specified = false;
  ::keldo::TXSDecimal* FKMAsfaltoAteDestino = nullptr;
  bool FKMAsfaltoAteDestino_Specified = false;
  ::keldo::TXSDecimal* FKMChaoAteDestino = nullptr;
  bool FKMChaoAteDestino_Specified = false;
  ::keldo::WSCargas::ArrayOfstring FLacres;
  bool FLacres_Specified = false;
  std::string FMasterBL;
  bool FMasterBL_Specified = false;
  ::keldo::WSCargas::ModeloVeicular2* FModeloVeicular = nullptr;
  bool FModeloVeicular_Specified = false;
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  bool FMotoristas_Specified = false;
  bool FNaoAtualizarDadosDoPedido = false;
  bool FNaoAtualizarDadosDoPedido_Specified = false;
  bool FNaoGlobalizarPedido = false;
  bool FNaoGlobalizarPedido_Specified = false;
  std::string FNavio;
  bool FNavio_Specified = false;
  ::keldo::WSCargas::NavioViagem2* FNavioViagem = nullptr;
  bool FNavioViagem_Specified = false;
  bool FNecessarioAjudante = false;
  bool FNecessarioAjudante_Specified = false;
  bool FNecessitaAverbacao = false;
  bool FNecessitaAverbacao_Specified = false;
  ::keldo::WSCargas::ArrayOfNotaFiscal2 FNotasFiscais;
  bool FNotasFiscais_Specified = false;
  int FNumeroAcerto = 0;
  bool FNumeroAcerto_Specified = false;
  std::string FNumeroAutorizacaoColetaEntrega;
  bool FNumeroAutorizacaoColetaEntrega_Specified = false;
  std::string FNumeroBL;
  bool FNumeroBL_Specified = false;
  std::string FNumeroBooking;
  bool FNumeroBooking_Specified = false;
  std::string FNumeroCE;
  bool FNumeroCE_Specified = false;
  std::string FNumeroCIOT;
  bool FNumeroCIOT_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  ::keldo::TXSDecimal* FNumeroCombis = nullptr;
  bool FNumeroCombis_Specified = false;
  ::keldo::TXSDecimal* FNumeroCombisPagas = nullptr;
  bool FNumeroCombisPagas_Specified = false;
  std::string FNumeroControlePedido;
  bool FNumeroControlePedido_Specified = false;
  std::string FNumeroDIEmbarque;
  bool FNumeroDIEmbarque_Specified = false;
  std::string FNumeroEXP;
  bool FNumeroEXP_Specified = false;
  int FNumeroEntregasFinais = 0;
  bool FNumeroEntregasFinais_Specified = false;
  std::string FNumeroLacre1;
  bool FNumeroLacre1_Specified = false;
  std::string FNumeroLacre2;
  bool FNumeroLacre2_Specified = false;
  std::string FNumeroLacre3;
  bool FNumeroLacre3_Specified = false;
  std::string FNumeroOSMae;
  bool FNumeroOSMae_Specified = false;
  std::string FNumeroOrdem;
  bool FNumeroOrdem_Specified = false;
  std::string FNumeroOrdemServico;
  bool FNumeroOrdemServico_Specified = false;
  std::string FNumeroPager;
  bool FNumeroPager_Specified = false;
  int FNumeroPaletes = 0;
  bool FNumeroPaletes_Specified = false;
  ::keldo::TXSDecimal* FNumeroPaletesFracionado = nullptr;
  bool FNumeroPaletesFracionado_Specified = false;
  ::keldo::TXSDecimal* FNumeroPaletesPagos = nullptr;
  bool FNumeroPaletesPagos_Specified = false;
  std::string FNumeroPedidoCliente;
  bool FNumeroPedidoCliente_Specified = false;
  std::string FNumeroPedidoDevolucao;
  bool FNumeroPedidoDevolucao_Specified = false;
  std::string FNumeroPedidoEmbarcador;
  bool FNumeroPedidoEmbarcador_Specified = false;
  std::string FNumeroPedidoICT;
  bool FNumeroPedidoICT_Specified = false;
  std::string FNumeroPedidoProvisorio;
  bool FNumeroPedidoProvisorio_Specified = false;
  std::string FNumeroPedidoTrocaNota;
  bool FNumeroPedidoTrocaNota_Specified = false;
  std::string FNumeroPreCarga;
  bool FNumeroPreCarga_Specified = false;
  std::string FNumeroRastreioCorreios;
  bool FNumeroRastreioCorreios_Specified = false;
  ::keldo::TXSDecimal* FNumeroSemiPaletes = nullptr;
  bool FNumeroSemiPaletes_Specified = false;
  ::keldo::TXSDecimal* FNumeroSemiPaletesPagos = nullptr;
  bool FNumeroSemiPaletesPagos_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FObservacaoCTe;
  bool FObservacaoCTe_Specified = false;
  std::string FObservacaoInterna;
  bool FObservacaoInterna_Specified = false;
  std::string FObservacaoLocalEntrega;
  bool FObservacaoLocalEntrega_Specified = false;
  std::string FObservacaoProposta;
  bool FObservacaoProposta_Specified = false;
  std::string FObservacaoTransportador;
  bool FObservacaoTransportador_Specified = false;
  std::string FOnda;
  bool FOnda_Specified = false;
  std::string FOperadorCargaCPF;
  bool FOperadorCargaCPF_Specified = false;
  std::string FOperadorCargaEmail;
  bool FOperadorCargaEmail_Specified = false;
  std::string FOperadorCargaNome;
  bool FOperadorCargaNome_Specified = false;
  std::string FOrdem;
  bool FOrdem_Specified = false;
  int FOrdemColeta = 0;
  bool FOrdemColeta_Specified = false;
  int FOrdemColetaProgramada = 0;
  bool FOrdemColetaProgramada_Specified = false;
  int FOrdemEntrega = 0;
  bool FOrdemEntrega_Specified = false;
  ::keldo::WSCargas::Endereco2* FOrigem = nullptr;
  bool FOrigem_Specified = false;
  ::keldo::WSCargas::PagamentoMaritimo FPagamentoMaritimo{};
  bool FPagamentoMaritimo_Specified = false;
  std::string FParametroIdentificacaoCliente;
  bool FParametroIdentificacaoCliente_Specified = false;
  bool FPedidoDeDevolucao = false;
  bool FPedidoDeDevolucao_Specified = false;
  bool FPedidoDeSVMTerceiro = false;
  bool FPedidoDeSVMTerceiro_Specified = false;
  bool FPedidoPallet = false;
  bool FPedidoPallet_Specified = false;
  bool FPedidoTrocaNota = false;
  bool FPedidoTrocaNota_Specified = false;
  ::keldo::TXSDecimal* FPercentualADValorem = nullptr;
  bool FPercentualADValorem_Specified = false;
  ::keldo::WSCargas::TipoDetalhe2* FPeriodoEntrega = nullptr;
  bool FPeriodoEntrega_Specified = false;
  bool FPermiteQuebraPedidoMultiplosCarregamentos = false;
  bool FPermiteQuebraPedidoMultiplosCarregamentos_Specified = false;
  ::keldo::TXSDecimal* FPesoBruto = nullptr;
  bool FPesoBruto_Specified = false;
  ::keldo::TXSDecimal* FPesoLiquido = nullptr;
  bool FPesoLiquido_Specified = false;
  ::keldo::TXSDecimal* FPesoTotalPaletes = nullptr;
  bool FPesoTotalPaletes_Specified = false;
  ::keldo::WSCargas::Pessoa2* FPontoPartida = nullptr;
  bool FPontoPartida_Specified = false;
  std::string FPortoChegada;
  bool FPortoChegada_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoDestino = nullptr;
  bool FPortoDestino_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoOrigem = nullptr;
  bool FPortoOrigem_Specified = false;
  std::string FPortoSaida;
  bool FPortoSaida_Specified = false;
  ::keldo::WSCargas::PortoViagem2* FPortoViagemDestino = nullptr;
  bool FPortoViagemDestino_Specified = false;
  ::keldo::WSCargas::PortoViagem2* FPortoViagemOrigem = nullptr;
  bool FPortoViagemOrigem_Specified = false;
  bool FPossuiGenset = false;
  bool FPossuiGenset_Specified = false;
  bool FPossuiPendenciaRoteirizacao = false;
  bool FPossuiPendenciaRoteirizacao_Specified = false;
  std::string FPrevisaoEntregaTransportador;
  bool FPrevisaoEntregaTransportador_Specified = false;
  ::keldo::WSCargas::TipoDetalhe2* FProcessamentoEspecial = nullptr;
  bool FProcessamentoEspecial_Specified = false;
  ::keldo::WSCargas::Produto3* FProdutoPredominante = nullptr;
  bool FProdutoPredominante_Specified = false;
  bool FProdutoVolumoso = false;
  bool FProdutoVolumoso_Specified = false;
  ::keldo::WSCargas::ArrayOfProduto FProdutos;
  bool FProdutos_Specified = false;
  ::keldo::WSCargas::PropostaComercial2* FPropostaComercial = nullptr;
  bool FPropostaComercial_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  // Zero-initialized like the int protocols, but 64 bits wide.
  std::int64_t FProtocoloCotacao = 0;
  bool FProtocoloCotacao_Specified = false;
  int FProtocoloPedido = 0;
  bool FProtocoloPedido_Specified = false;
  ::keldo::WSCargas::Pessoa2* FProvedorOS = nullptr;
  bool FProvedorOS_Specified = false;
  int FQuantidadeConhecimentosTaxaDocumentacao = 0;
  bool FQuantidadeConhecimentosTaxaDocumentacao_Specified = false;
  int FQuantidadeContainerBooking = 0;
  bool FQuantidadeContainerBooking_Specified = false;
  int FQuantidadeTipoContainerReserva = 0;
  bool FQuantidadeTipoContainerReserva_Specified = false;
  int FQuantidadeVolumes = 0;
  bool FQuantidadeVolumes_Specified = false;
  bool FRealizarCobrancaTaxaDocumentacao = false;
  bool FRealizarCobrancaTaxaDocumentacao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  std::string FRefEXPTransferencia;
  bool FRefEXPTransferencia_Specified = false;
  ::keldo::WSCargas::Regiao2* FRegiaoDestino = nullptr;
  bool FRegiaoDestino_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  std::string FReserva;
  bool FReserva_Specified = false;
  std::string FRestricaoEntrega;
  bool FRestricaoEntrega_Specified = false;
  std::string FResumo;
  bool FResumo_Specified = false;
  std::string FRotaEmbarcador;
  bool FRotaEmbarcador_Specified = false;
  std::string FSenhaAgendamentoEntrega;
  bool FSenhaAgendamentoEntrega_Specified = false;
  ::keldo::WSCargas::SituacaoCarga FSituacaoCarga{};
  bool FSituacaoCarga_Specified = false;
  ::keldo::WSCargas::StatusEXP FStatusEXP{};
  bool FStatusEXP_Specified = false;
  ::keldo::WSCargas::StatusPedidoEmbarcador FStatusPedidoEmbarcador{};
  bool FStatusPedidoEmbarcador_Specified = false;
  int FTaraContainer = 0;
  bool FTaraContainer_Specified = false;
  std::string FTemperatura;
  bool FTemperatura_Specified = false;
  std::string FTemperaturaObservacao;
  bool FTemperaturaObservacao_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoDestino = nullptr;
  bool FTerminalPortoDestino_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoOrigem = nullptr;
  bool FTerminalPortoOrigem_Specified = false;
  ::keldo::WSCargas::TipoCalculoCargaFracionada FTipoCalculoCargaFracionada{};
  bool FTipoCalculoCargaFracionada_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCargaEmbarcador = nullptr;
  bool FTipoCargaEmbarcador_Specified = false;
  ::keldo::WSCargas::TipoContainer2* FTipoContainerReserva = nullptr;
  bool FTipoContainerReserva_Specified = false;
  ::keldo::WSCargas::TipoDocumentoAverbacao FTipoDocumentoAverbacao{};
  bool FTipoDocumentoAverbacao_Specified = false;
  std::string FTipoEmbarque;
  bool FTipoEmbarque_Specified = false;
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::TipoPagamento FTipoPagamento{};
  bool FTipoPagamento_Specified = false;
  ::keldo::WSCargas::TipoPedido FTipoPedido{};
  bool FTipoPedido_Specified = false;
  ::keldo::WSCargas::TipoProbe FTipoProbe{};
  bool FTipoProbe_Specified = false;
  ::keldo::WSCargas::TipoPropostaFeeder FTipoPropostaFeeder{};
  bool FTipoPropostaFeeder_Specified = false;
  ::keldo::WSCargas::TipoRateioProdutos FTipoRateioProdutos{};
  bool FTipoRateioProdutos_Specified = false;
  std::string FTipoSeguro;
  bool FTipoSeguro_Specified = false;
  std::string FTipoServico;
  bool FTipoServico_Specified = false;
  ::keldo::WSCargas::TipoServicoCarga FTipoServicoCarga{};
  bool FTipoServicoCarga_Specified = false;
  ::keldo::WSCargas::TipoTomador FTipoTomador{};
  bool FTipoTomador_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTomador = nullptr;
  bool FTomador_Specified = false;
  ::keldo::WSCargas::ArrayOfTransbordo FTransbordo;
  bool FTransbordo_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  bool FUsarOutroEnderecoDestino = false;
  bool FUsarOutroEnderecoDestino_Specified = false;
  bool FUsarOutroEnderecoOrigem = false;
  bool FUsarOutroEnderecoOrigem_Specified = false;
  std::string FUsuarioCriacaoRemessa;
  bool FUsuarioCriacaoRemessa_Specified = false;
  bool FUtilizarTipoTomadorInformado = false;
  bool FUtilizarTipoTomadorInformado_Specified = false;
  bool FValidarNumeroContainer = false;
  bool FValidarNumeroContainer_Specified = false;
  ::keldo::TXSDecimal* FValorCusteioSVM = nullptr;
  bool FValorCusteioSVM_Specified = false;
  ::keldo::TXSDecimal* FValorCustoFrete = nullptr;
  bool FValorCustoFrete_Specified = false;
  ::keldo::TXSDecimal* FValorDescarga = nullptr;
  bool FValorDescarga_Specified = false;
  ::keldo::WSCargas::FreteValor2* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  bool FValorFreteCalculado = false;
  bool FValorFreteCalculado_Specified = false;
  ::keldo::TXSDecimal* FValorFreteCobradoCliente = nullptr;
  bool FValorFreteCobradoCliente_Specified = false;
  ::keldo::WSCargas::FreteValor2* FValorFreteFilialEmissora = nullptr;
  bool FValorFreteFilialEmissora_Specified = false;
  ::keldo::TXSDecimal* FValorFreteInformativo = nullptr;
  bool FValorFreteInformativo_Specified = false;
  ::keldo::TXSDecimal* FValorPedagio = nullptr;
  bool FValorPedagio_Specified = false;
  ::keldo::TXSDecimal* FValorTaxaDocumento = nullptr;
  bool FValorTaxaDocumento_Specified = false;
  ::keldo::TXSDecimal* FValorTaxaFeeder = nullptr;
  bool FValorTaxaFeeder_Specified = false;
  ::keldo::TXSDecimal* FValorTotalPaletes = nullptr;
  bool FValorTotalPaletes_Specified = false;
  ::keldo::TXSDecimal* FValorTotalPedido = nullptr;
  bool FValorTotalPedido_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculoDaNota = nullptr;
  bool FVeiculoDaNota_Specified = false;
  std::string FVendedor;
  bool FVendedor_Specified = false;
  ::keldo::WSCargas::ViaTransporte2* FViaTransporte = nullptr;
  bool FViaTransporte_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
  bool FViagemJaFoiFinalizada = false;
  bool FViagemJaFoiFinalizada_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagemLongoCurso = nullptr;
  bool FViagemLongoCurso_Specified = false;
  ::keldo::WSCargas::TipoDetalhe2* FZonaTransporte = nullptr;
  // The last of the flags. Only its setter raises it, and nothing lowers it.
  bool FZonaTransporte_Specified = false;
};

// An alias of CargaIntegracao2 with no extra state.
class CargaIntegracao : public CargaIntegracao2 {
 public:
  // Static: CargaIntegracao::ClassInfo() gives info::CargaIntegracao regardless of any object.
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaIntegracao; }
  // The virtual override that makes a CargaIntegracao seen as CargaIntegracao2& report
  // info::CargaIntegracao.
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaIntegracao; }
};

// CargaIntegracaoCompleta of Dominio.ObjetosDeValor.WebService.Carga.
class CargaIntegracaoCompleta2 : public ::keldo::TRemotable {
 public:
  // Six members, all unset on construction with their flags false.
  CargaIntegracaoCompleta2() = default;
  // Declared for the Filial4 pointer, FFilial.
  ~CargaIntegracaoCompleta2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaIntegracaoCompleta2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaIntegracaoCompleta2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataCriacaoCarga() const { return FDataCriacaoCarga; }
  // The creation date as text with its own flag.
  void SetDataCriacaoCarga(const std::string& value) { FDataCriacaoCarga = value; FDataCriacaoCarga_Specified = true; }
  bool DataCriacaoCarga_Specified() const { return FDataCriacaoCarga_Specified; }
  bool FecharCargaAutomaticamente() const { return FFecharCargaAutomaticamente; }
  // Has the same name and handling as in CargaIntegracao2, but is a separate member of a separate
  // class.
  void SetFecharCargaAutomaticamente(bool value) { FFecharCargaAutomaticamente = value; FFecharCargaAutomaticamente_Specified = true; }
  bool FecharCargaAutomaticamente_Specified() const { return FFecharCargaAutomaticamente_Specified; }
  ::keldo::WSCargas::Filial4* Filial() const { return FFilial; }
  // The Filial4 pointer is stored as passed. The flag rises even for nullptr.
  void SetFilial(::keldo::WSCargas::Filial4* value) { FFilial = value; FFilial_Specified = true; }
  bool Filial_Specified() const { return FFilial_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // Free text with its own flag.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroPreCarga() const { return FNumeroPreCarga; }
  // Free text, copied verbatim.
  void SetNumeroPreCarga(const std::string& value) { FNumeroPreCarga = value; FNumeroPreCarga_Specified = true; }
  bool NumeroPreCarga_Specified() const { return FNumeroPreCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfPedido& Pedidos() const { return FPedidos; }
  // Uses ArrayOfPedido, the same element type as Carga4::Pedidos, and is moved in whole.
  void SetPedidos(::keldo::WSCargas::ArrayOfPedido value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }

 private:
  std::string FDataCriacaoCarga;
  bool FDataCriacaoCarga_Specified = false;
  bool FFecharCargaAutomaticamente = false;
  bool FFecharCargaAutomaticamente_Specified = false;
  ::keldo::WSCargas::Filial4* FFilial = nullptr;
  bool FFilial_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroPreCarga;
  bool FNumeroPreCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfPedido FPedidos;
  bool FPedidos_Specified = false;
};

// An alias of CargaIntegracaoCompleta2 with its own TypeInfo.
class CargaIntegracaoCompleta : public CargaIntegracaoCompleta2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaIntegracaoCompleta; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaIntegracaoCompleta; }
};

// CargaPreCalculoFrete of Dominio.ObjetosDeValor.WebService.Carga.
class CargaPreCalculoFrete2 : public ::keldo::TRemotable {
 public:
  // The array starts empty, the int starts at 0, the string starts empty and the flags start
  // false.
  CargaPreCalculoFrete2() = default;
  // Declared though the members are only an array, an int and a string.
  ~CargaPreCalculoFrete2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPreCalculoFrete2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPreCalculoFrete2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfCargaPreCalculoFreteDadosPedido& DadosPedidos() const { return FDadosPedidos; }
  // The per-order data array is moved in and replaces any earlier array.
  void SetDadosPedidos(::keldo::WSCargas::ArrayOfCargaPreCalculoFreteDadosPedido value) { FDadosPedidos = std::move(value); FDadosPedidos_Specified = true; }
  bool DadosPedidos_Specified() const { return FDadosPedidos_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  const std::string& ProtocoloTipoOperacao() const { return FProtocoloTipoOperacao; }
  // Text, not an int like ProtocoloCarga, so no numeric conversion or range check happens.
  void SetProtocoloTipoOperacao(const std::string& value) { FProtocoloTipoOperacao = value; FProtocoloTipoOperacao_Specified = true; }
  bool ProtocoloTipoOperacao_Specified() const { return FProtocoloTipoOperacao_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfCargaPreCalculoFreteDadosPedido FDadosPedidos;
  bool FDadosPedidos_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  std::string FProtocoloTipoOperacao;
  bool FProtocoloTipoOperacao_Specified = false;
};

// An alias of CargaPreCalculoFrete2 differing only in TypeInfo.
class CargaPreCalculoFrete : public CargaPreCalculoFrete2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPreCalculoFrete; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPreCalculoFrete; }
};

// CargaPreCalculoFreteDadosPedido of Dominio.ObjetosDeValor.WebService.Carga.
class CargaPreCalculoFreteDadosPedido2 : public ::keldo::TRemotable {
 public:
  // The weight pointer starts null and the order protocol starts at 0.
  CargaPreCalculoFreteDadosPedido2() = default;
  // Declared for the TXSDecimal pointer FPesoCargaPedido.
  ~CargaPreCalculoFreteDadosPedido2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPreCalculoFreteDadosPedido2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPreCalculoFreteDadosPedido2; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::TXSDecimal* PesoCargaPedido() const { return FPesoCargaPedido; }
  // The weight is a TXSDecimal pointer. nullptr with the flag raised is a valid state.
  void SetPesoCargaPedido(::keldo::TXSDecimal* value) { FPesoCargaPedido = value; FPesoCargaPedido_Specified = true; }
  bool PesoCargaPedido_Specified() const { return FPesoCargaPedido_Specified; }
  int ProtocoloPedido() const { return FProtocoloPedido; }
  // The order protocol as an int, identifying which order this weight belongs to.
  void SetProtocoloPedido(int value) { FProtocoloPedido = value; FProtocoloPedido_Specified = true; }
  bool ProtocoloPedido_Specified() const { return FProtocoloPedido_Specified; }

 private:
  ::keldo::TXSDecimal* FPesoCargaPedido = nullptr;
  bool FPesoCargaPedido_Specified = false;
  int FProtocoloPedido = 0;
  bool FProtocoloPedido_Specified = false;
};

// An alias of CargaPreCalculoFreteDadosPedido2. Objects of this kind fill CargaPreCalculoFrete2's
// DadosPedidos array.
class CargaPreCalculoFreteDadosPedido : public CargaPreCalculoFreteDadosPedido2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaPreCalculoFreteDadosPedido; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaPreCalculoFreteDadosPedido; }
};

// CargaRotaFrete of Dominio.ObjetosDeValor.WebService.Carga.
class CargaRotaFrete2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared: the members are a string, two ints, an enum and flags.
  CargaRotaFrete2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaRotaFrete2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaRotaFrete2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Polilinha() const { return FPolilinha; }
  // The polyline is kept as one opaque string; nothing here decodes or checks it.
  void SetPolilinha(const std::string& value) { FPolilinha = value; FPolilinha_Specified = true; }
  bool Polilinha_Specified() const { return FPolilinha_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  int TempoViagemMinutos() const { return FTempoViagemMinutos; }
  // Any int is accepted; no unit conversion happens, so 150 stays 150.
  void SetTempoViagemMinutos(int value) { FTempoViagemMinutos = value; FTempoViagemMinutos_Specified = true; }
  bool TempoViagemMinutos_Specified() const { return FTempoViagemMinutos_Specified; }
  ::keldo::WSCargas::TipoUltimoPontoRoteirizacao TipoUltimoPontoRoteirizacao() const { return FTipoUltimoPontoRoteirizacao; }
  // The enum is stored by value, defaulting to zero before any set.
  void SetTipoUltimoPontoRoteirizacao(::keldo::WSCargas::TipoUltimoPontoRoteirizacao value) { FTipoUltimoPontoRoteirizacao = value; FTipoUltimoPontoRoteirizacao_Specified = true; }
  bool TipoUltimoPontoRoteirizacao_Specified() const { return FTipoUltimoPontoRoteirizacao_Specified; }

 private:
  std::string FPolilinha;
  bool FPolilinha_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  int FTempoViagemMinutos = 0;
  bool FTempoViagemMinutos_Specified = false;
  ::keldo::WSCargas::TipoUltimoPontoRoteirizacao FTipoUltimoPontoRoteirizacao{};
  bool FTipoUltimoPontoRoteirizacao_Specified = false;
};

// An alias of CargaRotaFrete2.
class CargaRotaFrete : public CargaRotaFrete2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaRotaFrete; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaRotaFrete; }
};

// CargaSituacao of Dominio.ObjetosDeValor.WebService.Carga.
class CargaSituacao2 : public ::keldo::TRemotable {
 public:
  // No destructor is declared: only strings, an int, an enum and flags.
  CargaSituacao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaSituacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaSituacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Mensagem() const { return FMensagem; }
  // Free-text message with its own flag.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // The load number as text.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int. Unset and 0 differ only by the flag.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  ::keldo::WSCargas::SituacaoCarga SituacaoCarga() const { return FSituacaoCarga; }
  // Uses the same SituacaoCarga enum as CargaIntegracao2. It is stored by value.
  void SetSituacaoCarga(::keldo::WSCargas::SituacaoCarga value) { FSituacaoCarga = value; FSituacaoCarga_Specified = true; }
  bool SituacaoCarga_Specified() const { return FSituacaoCarga_Specified; }

 private:
  std::string FMensagem;
  bool FMensagem_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::WSCargas::SituacaoCarga FSituacaoCarga{};
  bool FSituacaoCarga_Specified = false;
};

// An alias of CargaSituacao2.
class CargaSituacao : public CargaSituacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CargaSituacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CargaSituacao; }
};

// CodigosIntegracao of Dominio.ObjetosDeValor.WebService.Carga.
class CodigosIntegracao2 : public ::keldo::TRemotable {
 public:
  // Three strings and three flags, so the implicit destructor suffices.
  CodigosIntegracao2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::CodigosIntegracao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CodigosIntegracao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracaoFilial() const { return FCodigoIntegracaoFilial; }
  // Free text, copied verbatim.
  void SetCodigoIntegracaoFilial(const std::string& value) { FCodigoIntegracaoFilial = value; FCodigoIntegracaoFilial_Specified = true; }
  bool CodigoIntegracaoFilial_Specified() const { return FCodigoIntegracaoFilial_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // Free text with its own flag.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroPedidoEmbarcador() const { return FNumeroPedidoEmbarcador; }
  // Free text, independent of the load number above.
  void SetNumeroPedidoEmbarcador(const std::string& value) { FNumeroPedidoEmbarcador = value; FNumeroPedidoEmbarcador_Specified = true; }
  bool NumeroPedidoEmbarcador_Specified() const { return FNumeroPedidoEmbarcador_Specified; }

 private:
  std::string FCodigoIntegracaoFilial;
  bool FCodigoIntegracaoFilial_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroPedidoEmbarcador;
  bool FNumeroPedidoEmbarcador_Specified = false;
};

// An alias of CodigosIntegracao2.
class CodigosIntegracao : public CodigosIntegracao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::CodigosIntegracao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::CodigosIntegracao; }
};

// DadosTransporte of Dominio.ObjetosDeValor.WebService.Carga.
class DadosTransporte2 : public ::keldo::TRemotable {
 public:
  // The array starts empty, the string empty, the int 0 and the four pointers null.
  DadosTransporte2() = default;
  // Declared for the four raw pointers: Reboque1, Reboque2, Transportador and Veiculo.
  ~DadosTransporte2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosTransporte2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosTransporte2; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfMotorista2& Motoristas() const { return FMotoristas; }
  // The drivers array, moved in whole.
  void SetMotoristas(::keldo::WSCargas::ArrayOfMotorista2 value) { FMotoristas = std::move(value); FMotoristas_Specified = true; }
  bool Motoristas_Specified() const { return FMotoristas_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // The load number as text.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  ::keldo::WSCargas::Veiculo4* Reboque1() const { return FReboque1; }
  // Reboque1 and Reboque2 are two fixed trailer slots. A third trailer has nowhere to go in this
  // class.
  void SetReboque1(::keldo::WSCargas::Veiculo4* value) { FReboque1 = value; FReboque1_Specified = true; }
  bool Reboque1_Specified() const { return FReboque1_Specified; }
  ::keldo::WSCargas::Veiculo4* Reboque2() const { return FReboque2; }
  // The second trailer slot. It may point to the same Veiculo4 as Reboque1, since nothing is
  // copied.
  void SetReboque2(::keldo::WSCargas::Veiculo4* value) { FReboque2 = value; FReboque2_Specified = true; }
  bool Reboque2_Specified() const { return FReboque2_Specified; }
  ::keldo::WSCargas::Empresa3* Transportador() const { return FTransportador; }
  // An Empresa3 pointer, the same type as Carga4::Transportador.
  void SetTransportador(::keldo::WSCargas::Empresa3* value) { FTransportador = value; FTransportador_Specified = true; }
  bool Transportador_Specified() const { return FTransportador_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // The tractor or main vehicle pointer, independent of the trailer slots.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfMotorista2 FMotoristas;
  bool FMotoristas_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  ::keldo::WSCargas::Veiculo4* FReboque1 = nullptr;
  bool FReboque1_Specified = false;
  ::keldo::WSCargas::Veiculo4* FReboque2 = nullptr;
  bool FReboque2_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportador = nullptr;
  bool FTransportador_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// An alias of DadosTransporte2.
class DadosTransporte : public DadosTransporte2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosTransporte; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosTransporte; }
};

// DadosTransporteMaritimo of Dominio.ObjetosDeValor.WebService.Carga.
class DadosTransporteMaritimo2 : public ::keldo::TRemotable {
 public:
  // Holds thirty-one strings and one enum and no pointers, so no destructor is declared.
  DadosTransporteMaritimo2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosTransporteMaritimo2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosTransporteMaritimo2; }
  // A const per-property query over thirty-two flagged elements.
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoContratoFOB() const { return FCodigoContratoFOB; }
  // Free text with its own flag.
  void SetCodigoContratoFOB(const std::string& value) { FCodigoContratoFOB = value; FCodigoContratoFOB_Specified = true; }
  bool CodigoContratoFOB_Specified() const { return FCodigoContratoFOB_Specified; }
  const std::string& CodigoIdentificacaoCarga() const { return FCodigoIdentificacaoCarga; }
  // The code half of a code/description pair. DescricaoIdentificacaoCarga is set separately.
  void SetCodigoIdentificacaoCarga(const std::string& value) { FCodigoIdentificacaoCarga = value; FCodigoIdentificacaoCarga_Specified = true; }
  bool CodigoIdentificacaoCarga_Specified() const { return FCodigoIdentificacaoCarga_Specified; }
  const std::string& CodigoNCM() const { return FCodigoNCM; }
  // Kept as text, so a code with leading zeros keeps them.
  void SetCodigoNCM(const std::string& value) { FCodigoNCM = value; FCodigoNCM_Specified = true; }
  bool CodigoNCM_Specified() const { return FCodigoNCM_Specified; }
  const std::string& CodigoPortoCarregamentoTransbordo() const { return FCodigoPortoCarregamentoTransbordo; }
  // The code and description of the transshipment loading port are two independent strings.
  void SetCodigoPortoCarregamentoTransbordo(const std::string& value) { FCodigoPortoCarregamentoTransbordo = value; FCodigoPortoCarregamentoTransbordo_Specified = true; }
  bool CodigoPortoCarregamentoTransbordo_Specified() const { return FCodigoPortoCarregamentoTransbordo_Specified; }
  const std::string& CodigoPortoDestinoTransbordo() const { return FCodigoPortoDestinoTransbordo; }
  // Independent of DescricaoPortoDestinoTransbordo.
  void SetCodigoPortoDestinoTransbordo(const std::string& value) { FCodigoPortoDestinoTransbordo = value; FCodigoPortoDestinoTransbordo_Specified = true; }
  bool CodigoPortoDestinoTransbordo_Specified() const { return FCodigoPortoDestinoTransbordo_Specified; }
  const std::string& CodigoRota() const { return FCodigoRota; }
  // Free text, copied verbatim.
  void SetCodigoRota(const std::string& value) { FCodigoRota = value; FCodigoRota_Specified = true; }
  bool CodigoRota_Specified() const { return FCodigoRota_Specified; }
  const std::string& CodigoViagem() const { return FCodigoViagem; }
  // Free text, separate from NumeroViagem.
  void SetCodigoViagem(const std::string& value) { FCodigoViagem = value; FCodigoViagem_Specified = true; }
  bool CodigoViagem_Specified() const { return FCodigoViagem_Specified; }
  const std::string& DataBooking() const { return FDataBooking; }
  // Text here, whereas BookingPortageFreight2::BookingDate is a TXSDateTime pointer.
  void SetDataBooking(const std::string& value) { FDataBooking = value; FDataBooking_Specified = true; }
  bool DataBooking_Specified() const { return FDataBooking_Specified; }
  const std::string& DataDepositoContainer() const { return FDataDepositoContainer; }
  // Free-text date.
  void SetDataDepositoContainer(const std::string& value) { FDataDepositoContainer = value; FDataDepositoContainer_Specified = true; }
  bool DataDepositoContainer_Specified() const { return FDataDepositoContainer_Specified; }
  const std::string& DataETADestino() const { return FDataETADestino; }
  // DataETADestino and DataETADestinoFinal are separate strings and are not compared.
  void SetDataETADestino(const std::string& value) { FDataETADestino = value; FDataETADestino_Specified = true; }
  bool DataETADestino_Specified() const { return FDataETADestino_Specified; }
  const std::string& DataETADestinoFinal() const { return FDataETADestinoFinal; }
  // Independent of DataETADestino.
  void SetDataETADestinoFinal(const std::string& value) { FDataETADestinoFinal = value; FDataETADestinoFinal_Specified = true; }
  bool DataETADestinoFinal_Specified() const { return FDataETADestinoFinal_Specified; }
  const std::string& DataETASegundaOrigem() const { return FDataETASegundaOrigem; }
  // Free-text date with its own flag.
  void SetDataETASegundaOrigem(const std::string& value) { FDataETASegundaOrigem = value; FDataETASegundaOrigem_Specified = true; }
  bool DataETASegundaOrigem_Specified() const { return FDataETASegundaOrigem_Specified; }
  const std::string& DataETASegundoDestino() const { return FDataETASegundoDestino; }
  // Free-text date, copied verbatim.
  void SetDataETASegundoDestino(const std::string& value) { FDataETASegundoDestino = value; FDataETASegundoDestino_Specified = true; }
  bool DataETASegundoDestino_Specified() const { return FDataETASegundoDestino_Specified; }
  const std::string& DataETATransbordo() const { return FDataETATransbordo; }
  // DataETATransbordo and DataETSTransbordo are not ordered against each other.
  void SetDataETATransbordo(const std::string& value) { FDataETATransbordo = value; FDataETATransbordo_Specified = true; }
  bool DataETATransbordo_Specified() const { return FDataETATransbordo_Specified; }
  const std::string& DataETSTransbordo() const { return FDataETSTransbordo; }
  // Free-text date with its own flag.
  void SetDataETSTransbordo(const std::string& value) { FDataETSTransbordo = value; FDataETSTransbordo_Specified = true; }
  bool DataETSTransbordo_Specified() const { return FDataETSTransbordo_Specified; }
  const std::string& DataRetiradaContainerDestino() const { return FDataRetiradaContainerDestino; }
  // Free-text date, copied verbatim.
  void SetDataRetiradaContainerDestino(const std::string& value) { FDataRetiradaContainerDestino = value; FDataRetiradaContainerDestino_Specified = true; }
  bool DataRetiradaContainerDestino_Specified() const { return FDataRetiradaContainerDestino_Specified; }
  const std::string& DescricaoIdentificacaoCarga() const { return FDescricaoIdentificacaoCarga; }
  // The description half of the pair begun by CodigoIdentificacaoCarga.
  void SetDescricaoIdentificacaoCarga(const std::string& value) { FDescricaoIdentificacaoCarga = value; FDescricaoIdentificacaoCarga_Specified = true; }
  bool DescricaoIdentificacaoCarga_Specified() const { return FDescricaoIdentificacaoCarga_Specified; }
  const std::string& DescricaoPortoCarregamentoTransbordo() const { return FDescricaoPortoCarregamentoTransbordo; }
  // Free text with its own flag.
  void SetDescricaoPortoCarregamentoTransbordo(const std::string& value) { FDescricaoPortoCarregamentoTransbordo = value; FDescricaoPortoCarregamentoTransbordo_Specified = true; }
  bool DescricaoPortoCarregamentoTransbordo_Specified() const { return FDescricaoPortoCarregamentoTransbordo_Specified; }
  const std::string& DescricaoPortoDestinoTransbordo() const { return FDescricaoPortoDestinoTransbordo; }
  // Free text with its own flag.
  void SetDescricaoPortoDestinoTransbordo(const std::string& value) { FDescricaoPortoDestinoTransbordo = value; FDescricaoPortoDestinoTransbordo_Specified = true; }
  bool DescricaoPortoDestinoTransbordo_Specified() const { return FDescricaoPortoDestinoTransbordo_Specified; }
  ::keldo::WSCargas::FretePrepaid FretePrepaid() const { return FFretePrepaid; }
  // The only enum in this class. It defaults to zero with its flag false.
  void SetFretePrepaid(::keldo::WSCargas::FretePrepaid value) { FFretePrepaid = value; FFretePrepaid_Specified = true; }
  bool FretePrepaid_Specified() const { return FFretePrepaid_Specified; }
  const std::string& Halal() const { return FHalal; }
  // A string, not a bool, so any text is accepted.
  void SetHalal(const std::string& value) { FHalal = value; FHalal_Specified = true; }
  bool Halal_Specified() const { return FHalal_Specified; }
  const std::string& Incoterm() const { return FIncoterm; }
  // Free text. No list of allowed terms is checked.
  void SetIncoterm(const std::string& value) { FIncoterm = value; FIncoterm_Specified = true; }
  bool Incoterm_Specified() const { return FIncoterm_Specified; }
  const std::string& MensagemTransbordo() const { return FMensagemTransbordo; }
  // Free text with its own flag.
  void SetMensagemTransbordo(const std::string& value) { FMensagemTransbordo = value; FMensagemTransbordo_Specified = true; }
  bool MensagemTransbordo_Specified() const { return FMensagemTransbordo_Specified; }
  const std::string& MetragemCarga() const { return FMetragemCarga; }
  // A measurement kept as text, so "12,5" and "12.5" are both stored exactly as typed.
  void SetMetragemCarga(const std::string& value) { FMetragemCarga = value; FMetragemCarga_Specified = true; }
  bool MetragemCarga_Specified() const { return FMetragemCarga_Specified; }
  const std::string& NomeNavioTransbordo() const { return FNomeNavioTransbordo; }
  // Free text, copied verbatim.
  void SetNomeNavioTransbordo(const std::string& value) { FNomeNavioTransbordo = value; FNomeNavioTransbordo_Specified = true; }
  bool NomeNavioTransbordo_Specified() const { return FNomeNavioTransbordo_Specified; }
  const std::string& NumeroBL() const { return FNumeroBL; }
  // Independent of CargaIntegracao2's own NumeroBL.
  void SetNumeroBL(const std::string& value) { FNumeroBL = value; FNumeroBL_Specified = true; }
  bool NumeroBL_Specified() const { return FNumeroBL_Specified; }
  const std::string& NumeroViagem() const { return FNumeroViagem; }
  // Text, whereas BookingPortageRoutingInformation2::VoyageNo is an int.
  void SetNumeroViagem(const std::string& value) { FNumeroViagem = value; FNumeroViagem_Specified = true; }
  bool NumeroViagem_Specified() const { return FNumeroViagem_Specified; }
  const std::string& NumeroViagemTransbordo() const { return FNumeroViagemTransbordo; }
  // Free text with its own flag.
  void SetNumeroViagemTransbordo(const std::string& value) { FNumeroViagemTransbordo = value; FNumeroViagemTransbordo_Specified = true; }
  bool NumeroViagemTransbordo_Specified() const { return FNumeroViagemTransbordo_Specified; }
  const std::string& SegundaDataDeadLineCarga() const { return FSegundaDataDeadLineCarga; }
  // Free-text deadline, independent of the NavioViagem2 deadlines.
  void SetSegundaDataDeadLineCarga(const std::string& value) { FSegundaDataDeadLineCarga = value; FSegundaDataDeadLineCarga_Specified = true; }
  bool SegundaDataDeadLineCarga_Specified() const { return FSegundaDataDeadLineCarga_Specified; }
  const std::string& SegundaDataDeadLineDraf() const { return FSegundaDataDeadLineDraf; }
  // Free-text deadline with its own flag.
  void SetSegundaDataDeadLineDraf(const std::string& value) { FSegundaDataDeadLineDraf = value; FSegundaDataDeadLineDraf_Specified = true; }
  bool SegundaDataDeadLineDraf_Specified() const { return FSegundaDataDeadLineDraf_Specified; }
  const std::string& TipoEnvio() const { return FTipoEnvio; }
  // Free text, copied verbatim.
  void SetTipoEnvio(const std::string& value) { FTipoEnvio = value; FTipoEnvio_Specified = true; }
  bool TipoEnvio_Specified() const { return FTipoEnvio_Specified; }
  const std::string& Transbordo() const { return FTransbordo; }
  // A single string here, while other classes hold Transbordo as an ArrayOfTransbordo.
  void SetTransbordo(const std::string& value) { FTransbordo = value; FTransbordo_Specified = true; }
  bool Transbordo_Specified() const { return FTransbordo_Specified; }

 private:
  std::string FCodigoContratoFOB;
  bool FCodigoContratoFOB_Specified = false;
  std::string FCodigoIdentificacaoCarga;
  bool FCodigoIdentificacaoCarga_Specified = false;
  std::string FCodigoNCM;
  bool FCodigoNCM_Specified = false;
  std::string FCodigoPortoCarregamentoTransbordo;
  bool FCodigoPortoCarregamentoTransbordo_Specified = false;
  std::string FCodigoPortoDestinoTransbordo;
  bool FCodigoPortoDestinoTransbordo_Specified = false;
  std::string FCodigoRota;
  bool FCodigoRota_Specified = false;
  std::string FCodigoViagem;
  bool FCodigoViagem_Specified = false;
  std::string FDataBooking;
  bool FDataBooking_Specified = false;
  std::string FDataDepositoContainer;
  bool FDataDepositoContainer_Specified = false;
  std::string FDataETADestino;
  bool FDataETADestino_Specified = false;
  std::string FDataETADestinoFinal;
  bool FDataETADestinoFinal_Specified = false;
  std::string FDataETASegundaOrigem;
  bool FDataETASegundaOrigem_Specified = false;
  std::string FDataETASegundoDestino;
  bool FDataETASegundoDestino_Specified = false;
  std::string FDataETATransbordo;
  bool FDataETATransbordo_Specified = false;
  std::string FDataETSTransbordo;
  bool FDataETSTransbordo_Specified = false;
  std::string FDataRetiradaContainerDestino;
  bool FDataRetiradaContainerDestino_Specified = false;
  std::string FDescricaoIdentificacaoCarga;
  bool FDescricaoIdentificacaoCarga_Specified = false;
  std::string FDescricaoPortoCarregamentoTransbordo;
  bool FDescricaoPortoCarregamentoTransbordo_Specified = false;
  std::string FDescricaoPortoDestinoTransbordo;
  bool FDescricaoPortoDestinoTransbordo_Specified = false;
  ::keldo::WSCargas::FretePrepaid FFretePrepaid{};
  bool FFretePrepaid_Specified = false;
  std::string FHalal;
  bool FHalal_Specified = false;
  std::string FIncoterm;
  bool FIncoterm_Specified = false;
  std::string FMensagemTransbordo;
  bool FMensagemTransbordo_Specified = false;
  std::string FMetragemCarga;
  bool FMetragemCarga_Specified = false;
  std::string FNomeNavioTransbordo;
  bool FNomeNavioTransbordo_Specified = false;
  std::string FNumeroBL;
  bool FNumeroBL_Specified = false;
  std::string FNumeroViagem;
  bool FNumeroViagem_Specified = false;
  std::string FNumeroViagemTransbordo;
  bool FNumeroViagemTransbordo_Specified = false;
  std::string FSegundaDataDeadLineCarga;
  bool FSegundaDataDeadLineCarga_Specified = false;
  std::string FSegundaDataDeadLineDraf;
  bool FSegundaDataDeadLineDraf_Specified = false;
  std::string FTipoEnvio;
  bool FTipoEnvio_Specified = false;
  std::string FTransbordo;
  bool FTransbordo_Specified = false;
};

// An alias of DadosTransporteMaritimo2. CargaIntegracao2 points to the base type.
class DadosTransporteMaritimo : public DadosTransporteMaritimo2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::DadosTransporteMaritimo; }
  const ::keldo::TypeInfo& ClassType() const override { return info::DadosTransporteMaritimo; }
};

// Despachante of Dominio.ObjetosDeValor.WebService.Carga.
class Despachante2 : public ::keldo::TRemotable {
 public:
  // Two strings and two flags, so no destructor is declared.
  Despachante2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Despachante2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Despachante2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag. Despachante2, Especie2, InLand2 and ViaTransporte2 share this
  // code/description shape but are distinct types.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// An alias of Despachante2.
class Despachante : public Despachante2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Despachante; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Despachante; }
};

// EmbarqueContainer of Dominio.ObjetosDeValor.WebService.Carga.
class EmbarqueContainer2 : public ::keldo::TRemotable {
 public:
  // Three strings and three flags; the implicit destructor suffices.
  EmbarqueContainer2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::EmbarqueContainer2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EmbarqueContainer2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoIntegracaoContainer() const { return FCodigoIntegracaoContainer; }
  // Free text with its own flag.
  void SetCodigoIntegracaoContainer(const std::string& value) { FCodigoIntegracaoContainer = value; FCodigoIntegracaoContainer_Specified = true; }
  bool CodigoIntegracaoContainer_Specified() const { return FCodigoIntegracaoContainer_Specified; }
  const std::string& DataEmbarque() const { return FDataEmbarque; }
  // The shipment date as unparsed text.
  void SetDataEmbarque(const std::string& value) { FDataEmbarque = value; FDataEmbarque_Specified = true; }
  bool DataEmbarque_Specified() const { return FDataEmbarque_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigoIntegracaoContainer;
  bool FCodigoIntegracaoContainer_Specified = false;
  std::string FDataEmbarque;
  bool FDataEmbarque_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// An alias of EmbarqueContainer2.
class EmbarqueContainer : public EmbarqueContainer2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::EmbarqueContainer; }
  const ::keldo::TypeInfo& ClassType() const override { return info::EmbarqueContainer; }
};

// Especie of Dominio.ObjetosDeValor.WebService.Carga.
class Especie2 : public ::keldo::TRemotable {
 public:
  // Two strings and two flags, with no destructor declared.
  Especie2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Especie2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Especie2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// An alias of Especie2.
class Especie : public Especie2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Especie; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Especie; }
};

// InLand of Dominio.ObjetosDeValor.WebService.Carga.
class InLand2 : public ::keldo::TRemotable {
 public:
  // Two strings and two flags, with no destructor needed.
  InLand2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::InLand2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InLand2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// An alias of InLand2.
class InLand : public InLand2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::InLand; }
  const ::keldo::TypeInfo& ClassType() const override { return info::InLand; }
};

// NavioViagem of Dominio.ObjetosDeValor.WebService.Carga.
class NavioViagem2 : public ::keldo::TRemotable {
 public:
  // Four strings and four flags; the implicit destructor suffices.
  NavioViagem2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NavioViagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NavioViagem2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& DataDeadLCarga() const { return FDataDeadLCarga; }
  // DataDeadLCarga and DataDeadLine are separate strings. Setting one leaves the other untouched.
  void SetDataDeadLCarga(const std::string& value) { FDataDeadLCarga = value; FDataDeadLCarga_Specified = true; }
  bool DataDeadLCarga_Specified() const { return FDataDeadLCarga_Specified; }
  const std::string& DataDeadLine() const { return FDataDeadLine; }
  // Independent of DataDeadLCarga, and not compared with it.
  void SetDataDeadLine(const std::string& value) { FDataDeadLine = value; FDataDeadLine_Specified = true; }
  bool DataDeadLine_Specified() const { return FDataDeadLine_Specified; }
  const std::string& Nome() const { return FNome; }
  // Free text, separate from CargaIntegracao2::Navio.
  void SetNome(const std::string& value) { FNome = value; FNome_Specified = true; }
  bool Nome_Specified() const { return FNome_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDataDeadLCarga;
  bool FDataDeadLCarga_Specified = false;
  std::string FDataDeadLine;
  bool FDataDeadLine_Specified = false;
  std::string FNome;
  bool FNome_Specified = false;
};

// An alias of NavioViagem2.
class NavioViagem : public NavioViagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NavioViagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NavioViagem; }
};

// NotaFiscal of Dominio.ObjetosDeValor.WebService.Carga.
class NotaFiscal4 : public ::keldo::TRemotable {
 public:
  // Six pointers start null, the strings empty, the ints 0, the bools false and the array empty.
  NotaFiscal4() = default;
  // Declared for the six raw pointers: DataEmissao, Destinatario, Emitente, Peso, Valor and
  // ValorFrete.
  ~NotaFiscal4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal4; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Chave() const { return FChave; }
  // The key as text, copied verbatim.
  void SetChave(const std::string& value) { FChave = value; FChave_Specified = true; }
  bool Chave_Specified() const { return FChave_Specified; }
  ::keldo::TXSDateTime* DataEmissao() const { return FDataEmissao; }
  // A TXSDateTime pointer here, unlike the text dates of the Carga classes.
  void SetDataEmissao(::keldo::TXSDateTime* value) { FDataEmissao = value; FDataEmissao_Specified = true; }
  bool DataEmissao_Specified() const { return FDataEmissao_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // Destinatario and Emitente are both Pessoa2 pointers and may share one object.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  ::keldo::WSCargas::Pessoa2* Emitente() const { return FEmitente; }
  // Set independently of Destinatario.
  void SetEmitente(::keldo::WSCargas::Pessoa2* value) { FEmitente = value; FEmitente_Specified = true; }
  bool Emitente_Specified() const { return FEmitente_Specified; }
  int Numero() const { return FNumero; }
  // Numero is an int, while Serie is a string. The two are stored separately.
  void SetNumero(int value) { FNumero = value; FNumero_Specified = true; }
  bool Numero_Specified() const { return FNumero_Specified; }
  ::keldo::TXSDecimal* Peso() const { return FPeso; }
  // A TXSDecimal pointer with its own flag.
  void SetPeso(::keldo::TXSDecimal* value) { FPeso = value; FPeso_Specified = true; }
  bool Peso_Specified() const { return FPeso_Specified; }
  bool PossuiCTe() const { return FPossuiCTe; }
  // PossuiCTe, PossuiNFS and PossuiNFSManual are three independent bools that are not checked for
  // consistency.
  void SetPossuiCTe(bool value) { FPossuiCTe = value; FPossuiCTe_Specified = true; }
  bool PossuiCTe_Specified() const { return FPossuiCTe_Specified; }
  bool PossuiNFS() const { return FPossuiNFS; }
  // Independent of PossuiCTe and PossuiNFSManual.
  void SetPossuiNFS(bool value) { FPossuiNFS = value; FPossuiNFS_Specified = true; }
  bool PossuiNFS_Specified() const { return FPossuiNFS_Specified; }
  bool PossuiNFSManual() const { return FPossuiNFSManual; }
  // A plain bool with its own flag.
  void SetPossuiNFSManual(bool value) { FPossuiNFSManual = value; FPossuiNFSManual_Specified = true; }
  bool PossuiNFSManual_Specified() const { return FPossuiNFSManual_Specified; }
  const ::keldo::WSCargas::ArrayOfProduto& Produtos() const { return FProdutos; }
  // An ArrayOfProduto, moved in whole.
  void SetProdutos(::keldo::WSCargas::ArrayOfProduto value) { FProdutos = std::move(value); FProdutos_Specified = true; }
  bool Produtos_Specified() const { return FProdutos_Specified; }
  const std::string& Serie() const { return FSerie; }
  // Text, so "001" keeps its zeros.
  void SetSerie(const std::string& value) { FSerie = value; FSerie_Specified = true; }
  bool Serie_Specified() const { return FSerie_Specified; }
  ::keldo::WSCargas::TipoOperacaoNotaFiscal TipoOperacaoNotaFiscal() const { return FTipoOperacaoNotaFiscal; }
  // The enum is stored by value, defaulting to zero.
  void SetTipoOperacaoNotaFiscal(::keldo::WSCargas::TipoOperacaoNotaFiscal value) { FTipoOperacaoNotaFiscal = value; FTipoOperacaoNotaFiscal_Specified = true; }
  bool TipoOperacaoNotaFiscal_Specified() const { return FTipoOperacaoNotaFiscal_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // Not compared with ValorFrete.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }
  ::keldo::TXSDecimal* ValorFrete() const { return FValorFrete; }
  // A TXSDecimal pointer, independent of Valor.
  void SetValorFrete(::keldo::TXSDecimal* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  int Volumes() const { return FVolumes; }
  // A plain int. Negative values are stored as given.
  void SetVolumes(int value) { FVolumes = value; FVolumes_Specified = true; }
  bool Volumes_Specified() const { return FVolumes_Specified; }

 private:
  std::string FChave;
  bool FChave_Specified = false;
  ::keldo::TXSDateTime* FDataEmissao = nullptr;
  bool FDataEmissao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmitente = nullptr;
  bool FEmitente_Specified = false;
  int FNumero = 0;
  bool FNumero_Specified = false;
  ::keldo::TXSDecimal* FPeso = nullptr;
  bool FPeso_Specified = false;
  bool FPossuiCTe = false;
  bool FPossuiCTe_Specified = false;
  bool FPossuiNFS = false;
  bool FPossuiNFS_Specified = false;
  bool FPossuiNFSManual = false;
  bool FPossuiNFSManual_Specified = false;
  ::keldo::WSCargas::ArrayOfProduto FProdutos;
  bool FProdutos_Specified = false;
  std::string FSerie;
  bool FSerie_Specified = false;
  ::keldo::WSCargas::TipoOperacaoNotaFiscal FTipoOperacaoNotaFiscal{};
  bool FTipoOperacaoNotaFiscal_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
  ::keldo::TXSDecimal* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  int FVolumes = 0;
  bool FVolumes_Specified = false;
};

// An alias of NotaFiscal4.
class NotaFiscal : public NotaFiscal4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::NotaFiscal; }
  const ::keldo::TypeInfo& ClassType() const override { return info::NotaFiscal; }
};

// Pedido of Dominio.ObjetosDeValor.WebService.Carga.
class Pedido7 : public ::keldo::TRemotable {
 public:
  // Every member starts unset, with every _Specified flag false.
  Pedido7() = default;
  // Declared because the class holds many raw pointers (Pessoa2, Porto2, TXSDecimal, Viagem2,
  // Empresa3, Empresa4 and others).
  ~Pedido7() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido7; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido7; }
  // A const per-property query over this class's flagged elements.
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfstring& CNPJsDestinatariosNaoAutorizados() const { return FCNPJsDestinatariosNaoAutorizados; }
  // A string array, moved in whole.
  void SetCNPJsDestinatariosNaoAutorizados(::keldo::WSCargas::ArrayOfstring value) { FCNPJsDestinatariosNaoAutorizados = std::move(value); FCNPJsDestinatariosNaoAutorizados_Specified = true; }
  bool CNPJsDestinatariosNaoAutorizados_Specified() const { return FCNPJsDestinatariosNaoAutorizados_Specified; }
  bool CargaRefrigeradaPrecisaEnergia() const { return FCargaRefrigeradaPrecisaEnergia; }
  // False and unset read alike without the flag.
  void SetCargaRefrigeradaPrecisaEnergia(bool value) { FCargaRefrigeradaPrecisaEnergia = value; FCargaRefrigeradaPrecisaEnergia_Specified = true; }
  bool CargaRefrigeradaPrecisaEnergia_Specified() const { return FCargaRefrigeradaPrecisaEnergia_Specified; }
  ::keldo::WSCargas::CentroCusto2* CentroCusto() const { return FCentroCusto; }
  // The CentroCusto2 pointer, stored as given.
  void SetCentroCusto(::keldo::WSCargas::CentroCusto2* value) { FCentroCusto = value; FCentroCusto_Specified = true; }
  bool CentroCusto_Specified() const { return FCentroCusto_Specified; }
  int CodigoBooking() const { return FCodigoBooking; }
  // The int booking code. No string NumeroBooking is derived from it.
  void SetCodigoBooking(int value) { FCodigoBooking = value; FCodigoBooking_Specified = true; }
  bool CodigoBooking_Specified() const { return FCodigoBooking_Specified; }
  int CodigoOrdemServico() const { return FCodigoOrdemServico; }
  // The int service-order code, separate from NumeroOrdemServico.
  void SetCodigoOrdemServico(int value) { FCodigoOrdemServico = value; FCodigoOrdemServico_Specified = true; }
  bool CodigoOrdemServico_Specified() const { return FCodigoOrdemServico_Specified; }
  ::keldo::WSCargas::Container2* Container() const { return FContainer; }
  // The Container2 pointer. Not exclusive with ContainerADefinir.
  void SetContainer(::keldo::WSCargas::Container2* value) { FContainer = value; FContainer_Specified = true; }
  bool Container_Specified() const { return FContainer_Specified; }
  bool ContainerADefinir() const { return FContainerADefinir; }
  // A plain bool with its own flag.
  void SetContainerADefinir(bool value) { FContainerADefinir = value; FContainerADefinir_Specified = true; }
  bool ContainerADefinir_Specified() const { return FContainerADefinir_Specified; }
  bool ContemCargaPerigosa() const { return FContemCargaPerigosa; }
  // False and unset read alike without the flag.
  void SetContemCargaPerigosa(bool value) { FContemCargaPerigosa = value; FContemCargaPerigosa_Specified = true; }
  bool ContemCargaPerigosa_Specified() const { return FContemCargaPerigosa_Specified; }
  bool ContemCargaRefrigerada() const { return FContemCargaRefrigerada; }
  // A plain bool with its own flag.
  void SetContemCargaRefrigerada(bool value) { FContemCargaRefrigerada = value; FContemCargaRefrigerada_Specified = true; }
  bool ContemCargaRefrigerada_Specified() const { return FContemCargaRefrigerada_Specified; }
  ::keldo::TXSDecimal* CubagemTotal() const { return FCubagemTotal; }
  // A TXSDecimal pointer with no range check.
  void SetCubagemTotal(::keldo::TXSDecimal* value) { FCubagemTotal = value; FCubagemTotal_Specified = true; }
  bool CubagemTotal_Specified() const { return FCubagemTotal_Specified; }
  const std::string& DataFinalCarregamento() const { return FDataFinalCarregamento; }
  // Not compared with DataInicioCarregamento.
  void SetDataFinalCarregamento(const std::string& value) { FDataFinalCarregamento = value; FDataFinalCarregamento_Specified = true; }
  bool DataFinalCarregamento_Specified() const { return FDataFinalCarregamento_Specified; }
  const std::string& DataInicioCarregamento() const { return FDataInicioCarregamento; }
  // Free-text date with its own flag.
  void SetDataInicioCarregamento(const std::string& value) { FDataInicioCarregamento = value; FDataInicioCarregamento_Specified = true; }
  bool DataInicioCarregamento_Specified() const { return FDataInicioCarregamento_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // Free-text date, copied verbatim.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  const std::string& DescricaoCarrierNavioViagem() const { return FDescricaoCarrierNavioViagem; }
  // Free text with its own flag.
  void SetDescricaoCarrierNavioViagem(const std::string& value) { FDescricaoCarrierNavioViagem = value; FDescricaoCarrierNavioViagem_Specified = true; }
  bool DescricaoCarrierNavioViagem_Specified() const { return FDescricaoCarrierNavioViagem_Specified; }
  const std::string& DescricaoTipoPropostaFeeder() const { return FDescricaoTipoPropostaFeeder; }
  // Not kept in agreement with the TipoPropostaFeeder enum.
  void SetDescricaoTipoPropostaFeeder(const std::string& value) { FDescricaoTipoPropostaFeeder = value; FDescricaoTipoPropostaFeeder_Specified = true; }
  bool DescricaoTipoPropostaFeeder_Specified() const { return FDescricaoTipoPropostaFeeder_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // A Pessoa2 pointer, kept without copying.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  ::keldo::WSCargas::Endereco2* Destino() const { return FDestino; }
  // An Endereco2 pointer, as in CargaIntegracao2 and unlike Carga4's string.
  void SetDestino(::keldo::WSCargas::Endereco2* value) { FDestino = value; FDestino_Specified = true; }
  bool Destino_Specified() const { return FDestino_Specified; }
  ::keldo::WSCargas::Pessoa2* Embarcador() const { return FEmbarcador; }
  // A Pessoa2 pointer with its own flag.
  void SetEmbarcador(::keldo::WSCargas::Pessoa2* value) { FEmbarcador = value; FEmbarcador_Specified = true; }
  bool Embarcador_Specified() const { return FEmbarcador_Specified; }
  ::keldo::WSCargas::Empresa4* EmpresaResponsavel() const { return FEmpresaResponsavel; }
  // An Empresa4 here, whereas CargaIntegracao2::EmpresaResponsavel is an EmpresaResponsavel2.
  void SetEmpresaResponsavel(::keldo::WSCargas::Empresa4* value) { FEmpresaResponsavel = value; FEmpresaResponsavel_Specified = true; }
  bool EmpresaResponsavel_Specified() const { return FEmpresaResponsavel_Specified; }
  bool ExecaoCap() const { return FExecaoCap; }
  // A plain bool, separate from CargaIntegracao2's own ExecaoCab member.
  void SetExecaoCap(bool value) { FExecaoCap = value; FExecaoCap_Specified = true; }
  bool ExecaoCap_Specified() const { return FExecaoCap_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  // A Pessoa2 pointer with its own flag.
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  ::keldo::WSCargas::FormaAverbacaoCTE FormaAverbacaoCTE() const { return FFormaAverbacaoCTE; }
  // The enum is stored by value, defaulting to zero.
  void SetFormaAverbacaoCTE(::keldo::WSCargas::FormaAverbacaoCTE value) { FFormaAverbacaoCTE = value; FFormaAverbacaoCTE_Specified = true; }
  bool FormaAverbacaoCTE_Specified() const { return FFormaAverbacaoCTE_Specified; }
  bool NecessitaAverbacao() const { return FNecessitaAverbacao; }
  // A plain bool with its own flag.
  void SetNecessitaAverbacao(bool value) { FNecessitaAverbacao = value; FNecessitaAverbacao_Specified = true; }
  bool NecessitaAverbacao_Specified() const { return FNecessitaAverbacao_Specified; }
  const ::keldo::WSCargas::ArrayOfNotaFiscal& NotasFiscais() const { return FNotasFiscais; }
  // Uses ArrayOfNotaFiscal, while CargaIntegracao2::NotasFiscais uses ArrayOfNotaFiscal2.
  void SetNotasFiscais(::keldo::WSCargas::ArrayOfNotaFiscal value) { FNotasFiscais = std::move(value); FNotasFiscais_Specified = true; }
  bool NotasFiscais_Specified() const { return FNotasFiscais_Specified; }
  const std::string& NumeroBL() const { return FNumeroBL; }
  // Free text with its own flag.
  void SetNumeroBL(const std::string& value) { FNumeroBL = value; FNumeroBL_Specified = true; }
  bool NumeroBL_Specified() const { return FNumeroBL_Specified; }
  const std::string& NumeroBooking() const { return FNumeroBooking; }
  // Free text, separate from CodigoBooking.
  void SetNumeroBooking(const std::string& value) { FNumeroBooking = value; FNumeroBooking_Specified = true; }
  bool NumeroBooking_Specified() const { return FNumeroBooking_Specified; }
  const std::string& NumeroLacre1() const { return FNumeroLacre1; }
  // The first of three fixed seal strings. No Lacres array exists in this class.
  void SetNumeroLacre1(const std::string& value) { FNumeroLacre1 = value; FNumeroLacre1_Specified = true; }
  bool NumeroLacre1_Specified() const { return FNumeroLacre1_Specified; }
  const std::string& NumeroLacre2() const { return FNumeroLacre2; }
  // The second seal slot, with its own flag.
  void SetNumeroLacre2(const std::string& value) { FNumeroLacre2 = value; FNumeroLacre2_Specified = true; }
  bool NumeroLacre2_Specified() const { return FNumeroLacre2_Specified; }
  const std::string& NumeroLacre3() const { return FNumeroLacre3; }
  // The third seal slot. There is no room for a fourth.
  void SetNumeroLacre3(const std::string& value) { FNumeroLacre3 = value; FNumeroLacre3_Specified = true; }
  bool NumeroLacre3_Specified() const { return FNumeroLacre3_Specified; }
  const std::string& NumeroOrdemServico() const { return FNumeroOrdemServico; }
  // Text, separate from the int CodigoOrdemServico.
  void SetNumeroOrdemServico(const std::string& value) { FNumeroOrdemServico = value; FNumeroOrdemServico_Specified = true; }
  bool NumeroOrdemServico_Specified() const { return FNumeroOrdemServico_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  // NumeroPedido and NumeroPedidoEmbarcador are two independent strings.
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  const std::string& NumeroPedidoEmbarcador() const { return FNumeroPedidoEmbarcador; }
  // Free text, independent of NumeroPedido.
  void SetNumeroPedidoEmbarcador(const std::string& value) { FNumeroPedidoEmbarcador = value; FNumeroPedidoEmbarcador_Specified = true; }
  bool NumeroPedidoEmbarcador_Specified() const { return FNumeroPedidoEmbarcador_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  // Free text with its own flag.
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const std::string& ObservacaoLocalEntrega() const { return FObservacaoLocalEntrega; }
  // Free text, copied verbatim.
  void SetObservacaoLocalEntrega(const std::string& value) { FObservacaoLocalEntrega = value; FObservacaoLocalEntrega_Specified = true; }
  bool ObservacaoLocalEntrega_Specified() const { return FObservacaoLocalEntrega_Specified; }
  const std::string& ObservacaoProposta() const { return FObservacaoProposta; }
  // Free text with its own flag.
  void SetObservacaoProposta(const std::string& value) { FObservacaoProposta = value; FObservacaoProposta_Specified = true; }
  bool ObservacaoProposta_Specified() const { return FObservacaoProposta_Specified; }
  const std::string& Ordem() const { return FOrdem; }
  // Free text, copied verbatim.
  void SetOrdem(const std::string& value) { FOrdem = value; FOrdem_Specified = true; }
  bool Ordem_Specified() const { return FOrdem_Specified; }
  ::keldo::WSCargas::Endereco2* Origem() const { return FOrigem; }
  // An Endereco2 pointer with its own flag.
  void SetOrigem(::keldo::WSCargas::Endereco2* value) { FOrigem = value; FOrigem_Specified = true; }
  bool Origem_Specified() const { return FOrigem_Specified; }
  const std::string& PalletAgrupamento() const { return FPalletAgrupamento; }
  // Text, not a number.
  void SetPalletAgrupamento(const std::string& value) { FPalletAgrupamento = value; FPalletAgrupamento_Specified = true; }
  bool PalletAgrupamento_Specified() const { return FPalletAgrupamento_Specified; }
  bool PedidoCancelado() const { return FPedidoCancelado; }
  // Only records the value; setting true here removes or changes nothing else.
  void SetPedidoCancelado(bool value) { FPedidoCancelado = value; FPedidoCancelado_Specified = true; }
  bool PedidoCancelado_Specified() const { return FPedidoCancelado_Specified; }
  ::keldo::TXSDecimal* PercentualADValorem() const { return FPercentualADValorem; }
  // A TXSDecimal pointer stored as given.
  void SetPercentualADValorem(::keldo::TXSDecimal* value) { FPercentualADValorem = value; FPercentualADValorem_Specified = true; }
  bool PercentualADValorem_Specified() const { return FPercentualADValorem_Specified; }
  ::keldo::TXSDecimal* PesoBruto() const { return FPesoBruto; }
  // A TXSDecimal pointer. There is no PesoLiquido in this class.
  void SetPesoBruto(::keldo::TXSDecimal* value) { FPesoBruto = value; FPesoBruto_Specified = true; }
  bool PesoBruto_Specified() const { return FPesoBruto_Specified; }
  ::keldo::WSCargas::Porto2* PortoDestino() const { return FPortoDestino; }
  // The Porto2 pointer for the destination.
  void SetPortoDestino(::keldo::WSCargas::Porto2* value) { FPortoDestino = value; FPortoDestino_Specified = true; }
  bool PortoDestino_Specified() const { return FPortoDestino_Specified; }
  ::keldo::WSCargas::Porto2* PortoOrigem() const { return FPortoOrigem; }
  // The Porto2 pointer for the origin, set independently.
  void SetPortoOrigem(::keldo::WSCargas::Porto2* value) { FPortoOrigem = value; FPortoOrigem_Specified = true; }
  bool PortoOrigem_Specified() const { return FPortoOrigem_Specified; }
  bool PossuiCTe() const { return FPossuiCTe; }
  // A plain bool, independent of PossuiNFS.
  void SetPossuiCTe(bool value) { FPossuiCTe = value; FPossuiCTe_Specified = true; }
  bool PossuiCTe_Specified() const { return FPossuiCTe_Specified; }
  bool PossuiNFS() const { return FPossuiNFS; }
  // A plain bool with its own flag.
  void SetPossuiNFS(bool value) { FPossuiNFS = value; FPossuiNFS_Specified = true; }
  bool PossuiNFS_Specified() const { return FPossuiNFS_Specified; }
  bool PossuiNFSManual() const { return FPossuiNFSManual; }
  // A plain bool with its own flag.
  void SetPossuiNFSManual(bool value) { FPossuiNFSManual = value; FPossuiNFSManual_Specified = true; }
  bool PossuiNFSManual_Specified() const { return FPossuiNFSManual_Specified; }
  const ::keldo::WSCargas::ArrayOfCargaPedidoProduto& Produtos() const { return FProdutos; }
  // Produtos is an ArrayOfCargaPedidoProduto, while ProdutosPedido below is an ArrayOfProduto.
  // They are two separate lists.
  void SetProdutos(::keldo::WSCargas::ArrayOfCargaPedidoProduto value) { FProdutos = std::move(value); FProdutos_Specified = true; }
  bool Produtos_Specified() const { return FProdutos_Specified; }
  const ::keldo::WSCargas::ArrayOfProduto& ProdutosPedido() const { return FProdutosPedido; }
  // Independent of Produtos, with its own flag and element type.
  void SetProdutosPedido(::keldo::WSCargas::ArrayOfProduto value) { FProdutosPedido = std::move(value); FProdutosPedido_Specified = true; }
  bool ProdutosPedido_Specified() const { return FProdutosPedido_Specified; }
  ::keldo::WSCargas::PropostaComercial2* PropostaComercial() const { return FPropostaComercial; }
  // The PropostaComercial2 pointer, stored as given.
  void SetPropostaComercial(::keldo::WSCargas::PropostaComercial2* value) { FPropostaComercial = value; FPropostaComercial_Specified = true; }
  bool PropostaComercial_Specified() const { return FPropostaComercial_Specified; }
  int Protocolo() const { return FProtocolo; }
  // The order protocol as an int.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  ::keldo::WSCargas::Pessoa2* ProvedorOS() const { return FProvedorOS; }
  // A Pessoa2 pointer with its own flag.
  void SetProvedorOS(::keldo::WSCargas::Pessoa2* value) { FProvedorOS = value; FProvedorOS_Specified = true; }
  bool ProvedorOS_Specified() const { return FProvedorOS_Specified; }
  int QuantidadeConhecimentosTaxaDocumentacao() const { return FQuantidadeConhecimentosTaxaDocumentacao; }
  // A plain int with its own flag.
  void SetQuantidadeConhecimentosTaxaDocumentacao(int value) { FQuantidadeConhecimentosTaxaDocumentacao = value; FQuantidadeConhecimentosTaxaDocumentacao_Specified = true; }
  bool QuantidadeConhecimentosTaxaDocumentacao_Specified() const { return FQuantidadeConhecimentosTaxaDocumentacao_Specified; }
  int QuantidadeContainerBooking() const { return FQuantidadeContainerBooking; }
  // A plain int with no range check.
  void SetQuantidadeContainerBooking(int value) { FQuantidadeContainerBooking = value; FQuantidadeContainerBooking_Specified = true; }
  bool QuantidadeContainerBooking_Specified() const { return FQuantidadeContainerBooking_Specified; }
  int QuantidadeTipoContainerReserva() const { return FQuantidadeTipoContainerReserva; }
  // Set independently of TipoContainerReserva.
  void SetQuantidadeTipoContainerReserva(int value) { FQuantidadeTipoContainerReserva = value; FQuantidadeTipoContainerReserva_Specified = true; }
  bool QuantidadeTipoContainerReserva_Specified() const { return FQuantidadeTipoContainerReserva_Specified; }
  int QuantidadeVolumes() const { return FQuantidadeVolumes; }
  // A plain int. Negative values are stored as passed.
  void SetQuantidadeVolumes(int value) { FQuantidadeVolumes = value; FQuantidadeVolumes_Specified = true; }
  bool QuantidadeVolumes_Specified() const { return FQuantidadeVolumes_Specified; }
  bool RealizarCobrancaTaxaDocumentacao() const { return FRealizarCobrancaTaxaDocumentacao; }
  // False and unset read alike without the flag.
  void SetRealizarCobrancaTaxaDocumentacao(bool value) { FRealizarCobrancaTaxaDocumentacao = value; FRealizarCobrancaTaxaDocumentacao_Specified = true; }
  bool RealizarCobrancaTaxaDocumentacao_Specified() const { return FRealizarCobrancaTaxaDocumentacao_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  // A Pessoa2 pointer for the receiver.
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  // A Pessoa2 pointer for the sender. It may share its object with Expedidor.
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  int TaraContainer() const { return FTaraContainer; }
  // An int, so a fractional tare cannot be stored here.
  void SetTaraContainer(int value) { FTaraContainer = value; FTaraContainer_Specified = true; }
  bool TaraContainer_Specified() const { return FTaraContainer_Specified; }
  const std::string& Temperatura() const { return FTemperatura; }
  // Free text with its own flag.
  void SetTemperatura(const std::string& value) { FTemperatura = value; FTemperatura_Specified = true; }
  bool Temperatura_Specified() const { return FTemperatura_Specified; }
  const std::string& TemperaturaObservacao() const { return FTemperaturaObservacao; }
  // Free text, copied verbatim.
  void SetTemperaturaObservacao(const std::string& value) { FTemperaturaObservacao = value; FTemperaturaObservacao_Specified = true; }
  bool TemperaturaObservacao_Specified() const { return FTemperaturaObservacao_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoDestino() const { return FTerminalPortoDestino; }
  // A TerminalPorto2 pointer, not checked against PortoDestino.
  void SetTerminalPortoDestino(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoDestino = value; FTerminalPortoDestino_Specified = true; }
  bool TerminalPortoDestino_Specified() const { return FTerminalPortoDestino_Specified; }
  ::keldo::WSCargas::TerminalPorto2* TerminalPortoOrigem() const { return FTerminalPortoOrigem; }
  // A TerminalPorto2 pointer, set independently.
  void SetTerminalPortoOrigem(::keldo::WSCargas::TerminalPorto2* value) { FTerminalPortoOrigem = value; FTerminalPortoOrigem_Specified = true; }
  bool TerminalPortoOrigem_Specified() const { return FTerminalPortoOrigem_Specified; }
  ::keldo::WSCargas::TipoCargaEmbarcador2* TipoCargaEmbarcador() const { return FTipoCargaEmbarcador; }
  // The TipoCargaEmbarcador2 pointer, stored as given.
  void SetTipoCargaEmbarcador(::keldo::WSCargas::TipoCargaEmbarcador2* value) { FTipoCargaEmbarcador = value; FTipoCargaEmbarcador_Specified = true; }
  bool TipoCargaEmbarcador_Specified() const { return FTipoCargaEmbarcador_Specified; }
  ::keldo::WSCargas::TipoContainer2* TipoContainerReserva() const { return FTipoContainerReserva; }
  // Set independently of QuantidadeTipoContainerReserva.
  void SetTipoContainerReserva(::keldo::WSCargas::TipoContainer2* value) { FTipoContainerReserva = value; FTipoContainerReserva_Specified = true; }
  bool TipoContainerReserva_Specified() const { return FTipoContainerReserva_Specified; }
  ::keldo::WSCargas::TipoDocumentoAverbacao TipoDocumentoAverbacao() const { return FTipoDocumentoAverbacao; }
  // The enum is stored by value, defaulting to zero.
  void SetTipoDocumentoAverbacao(::keldo::WSCargas::TipoDocumentoAverbacao value) { FTipoDocumentoAverbacao = value; FTipoDocumentoAverbacao_Specified = true; }
  bool TipoDocumentoAverbacao_Specified() const { return FTipoDocumentoAverbacao_Specified; }
  ::keldo::WSCargas::TipoOperacao2* TipoOperacao() const { return FTipoOperacao; }
  // The TipoOperacao2 pointer with its own flag.
  void SetTipoOperacao(::keldo::WSCargas::TipoOperacao2* value) { FTipoOperacao = value; FTipoOperacao_Specified = true; }
  bool TipoOperacao_Specified() const { return FTipoOperacao_Specified; }
  ::keldo::WSCargas::TipoPagamento TipoPagamento() const { return FTipoPagamento; }
  // The enum value with its own flag.
  void SetTipoPagamento(::keldo::WSCargas::TipoPagamento value) { FTipoPagamento = value; FTipoPagamento_Specified = true; }
  bool TipoPagamento_Specified() const { return FTipoPagamento_Specified; }
  ::keldo::WSCargas::TipoPropostaFeeder TipoPropostaFeeder() const { return FTipoPropostaFeeder; }
  // Not synchronized with DescricaoTipoPropostaFeeder.
  void SetTipoPropostaFeeder(::keldo::WSCargas::TipoPropostaFeeder value) { FTipoPropostaFeeder = value; FTipoPropostaFeeder_Specified = true; }
  bool TipoPropostaFeeder_Specified() const { return FTipoPropostaFeeder_Specified; }
  ::keldo::WSCargas::TipoEmissaoCTeDocumentos TipoRateio() const { return FTipoRateio; }
  // TipoRateio is typed TipoEmissaoCTeDocumentos here, unlike
  // CargaIntegracao2::TipoRateioProdutos.
  void SetTipoRateio(::keldo::WSCargas::TipoEmissaoCTeDocumentos value) { FTipoRateio = value; FTipoRateio_Specified = true; }
  bool TipoRateio_Specified() const { return FTipoRateio_Specified; }
  ::keldo::WSCargas::TipoServicoCarga TipoServicoCarga() const { return FTipoServicoCarga; }
  // The enum value, defaulting to zero.
  void SetTipoServicoCarga(::keldo::WSCargas::TipoServicoCarga value) { FTipoServicoCarga = value; FTipoServicoCarga_Specified = true; }
  bool TipoServicoCarga_Specified() const { return FTipoServicoCarga_Specified; }
  ::keldo::WSCargas::TipoTomador TipoTomador() const { return FTipoTomador; }
  // Independent of Tomador; setting one leaves the other.
  void SetTipoTomador(::keldo::WSCargas::TipoTomador value) { FTipoTomador = value; FTipoTomador_Specified = true; }
  bool TipoTomador_Specified() const { return FTipoTomador_Specified; }
  ::keldo::WSCargas::Pessoa2* Tomador() const { return FTomador; }
  // The Pessoa2 pointer for the payer.
  void SetTomador(::keldo::WSCargas::Pessoa2* value) { FTomador = value; FTomador_Specified = true; }
  bool Tomador_Specified() const { return FTomador_Specified; }
  const ::keldo::WSCargas::ArrayOfTransbordo& Transbordo() const { return FTransbordo; }
  // An ArrayOfTransbordo, moved in whole.
  void SetTransbordo(::keldo::WSCargas::ArrayOfTransbordo value) { FTransbordo = std::move(value); FTransbordo_Specified = true; }
  bool Transbordo_Specified() const { return FTransbordo_Specified; }
  ::keldo::WSCargas::Empresa4* TransportadoraEmitente() const { return FTransportadoraEmitente; }
  // An Empresa4, unlike CargaIntegracao2's Empresa3 of the same name.
  void SetTransportadoraEmitente(::keldo::WSCargas::Empresa4* value) { FTransportadoraEmitente = value; FTransportadoraEmitente_Specified = true; }
  bool TransportadoraEmitente_Specified() const { return FTransportadoraEmitente_Specified; }
  ::keldo::WSCargas::Empresa3* TransportadoraEmitentePedido() const { return FTransportadoraEmitentePedido; }
  // A second carrier slot typed Empresa3, separate from the Empresa4 above.
  void SetTransportadoraEmitentePedido(::keldo::WSCargas::Empresa3* value) { FTransportadoraEmitentePedido = value; FTransportadoraEmitentePedido_Specified = true; }
  bool TransportadoraEmitentePedido_Specified() const { return FTransportadoraEmitentePedido_Specified; }
  bool UsarOutroEnderecoDestino() const { return FUsarOutroEnderecoDestino; }
  // Does not change Destino.
  void SetUsarOutroEnderecoDestino(bool value) { FUsarOutroEnderecoDestino = value; FUsarOutroEnderecoDestino_Specified = true; }
  bool UsarOutroEnderecoDestino_Specified() const { return FUsarOutroEnderecoDestino_Specified; }
  bool UsarOutroEnderecoOrigem() const { return FUsarOutroEnderecoOrigem; }
  // Does not change Origem.
  void SetUsarOutroEnderecoOrigem(bool value) { FUsarOutroEnderecoOrigem = value; FUsarOutroEnderecoOrigem_Specified = true; }
  bool UsarOutroEnderecoOrigem_Specified() const { return FUsarOutroEnderecoOrigem_Specified; }
  bool ValidarNumeroContainer() const { return FValidarNumeroContainer; }
  // A plain bool with its own flag.
  void SetValidarNumeroContainer(bool value) { FValidarNumeroContainer = value; FValidarNumeroContainer_Specified = true; }
  bool ValidarNumeroContainer_Specified() const { return FValidarNumeroContainer_Specified; }
  ::keldo::TXSDecimal* ValorDescarga() const { return FValorDescarga; }
  // A TXSDecimal pointer with its own flag.
  void SetValorDescarga(::keldo::TXSDecimal* value) { FValorDescarga = value; FValorDescarga_Specified = true; }
  bool ValorDescarga_Specified() const { return FValorDescarga_Specified; }
  ::keldo::WSCargas::FreteValor2* ValorFrete() const { return FValorFrete; }
  // A FreteValor2 pointer, as in CargaIntegracao2.
  void SetValorFrete(::keldo::WSCargas::FreteValor2* value) { FValorFrete = value; FValorFrete_Specified = true; }
  bool ValorFrete_Specified() const { return FValorFrete_Specified; }
  bool ValorFreteCalculado() const { return FValorFreteCalculado; }
  // Only records the value; no freight is computed here.
  void SetValorFreteCalculado(bool value) { FValorFreteCalculado = value; FValorFreteCalculado_Specified = true; }
  bool ValorFreteCalculado_Specified() const { return FValorFreteCalculado_Specified; }
  ::keldo::TXSDecimal* ValorPedagio() const { return FValorPedagio; }
  // A TXSDecimal pointer with its own flag.
  void SetValorPedagio(::keldo::TXSDecimal* value) { FValorPedagio = value; FValorPedagio_Specified = true; }
  bool ValorPedagio_Specified() const { return FValorPedagio_Specified; }
  ::keldo::TXSDecimal* ValorTaxaDocumento() const { return FValorTaxaDocumento; }
  // A TXSDecimal pointer, separate from RealizarCobrancaTaxaDocumentacao.
  void SetValorTaxaDocumento(::keldo::TXSDecimal* value) { FValorTaxaDocumento = value; FValorTaxaDocumento_Specified = true; }
  bool ValorTaxaDocumento_Specified() const { return FValorTaxaDocumento_Specified; }
  ::keldo::TXSDecimal* ValorTotalPaletes() const { return FValorTotalPaletes; }
  // A TXSDecimal pointer, not derived from other fields.
  void SetValorTotalPaletes(::keldo::TXSDecimal* value) { FValorTotalPaletes = value; FValorTotalPaletes_Specified = true; }
  bool ValorTotalPaletes_Specified() const { return FValorTotalPaletes_Specified; }
  ::keldo::WSCargas::Viagem2* Viagem() const { return FViagem; }
  // Viagem and ViagemLongoCurso are separate Viagem2 slots.
  void SetViagem(::keldo::WSCargas::Viagem2* value) { FViagem = value; FViagem_Specified = true; }
  bool Viagem_Specified() const { return FViagem_Specified; }
  bool ViagemJaFoiFinalizada() const { return FViagemJaFoiFinalizada; }
  // Not derived from Viagem.
  void SetViagemJaFoiFinalizada(bool value) { FViagemJaFoiFinalizada = value; FViagemJaFoiFinalizada_Specified = true; }
  bool ViagemJaFoiFinalizada_Specified() const { return FViagemJaFoiFinalizada_Specified; }
  ::keldo::WSCargas::Viagem2* ViagemLongoCurso() const { return FViagemLongoCurso; }
  // The second Viagem2 slot, with its own flag.
  void SetViagemLongoCurso(::keldo::WSCargas::Viagem2* value) { FViagemLongoCurso = value; FViagemLongoCurso_Specified = true; }
  bool ViagemLongoCurso_Specified() const { return FViagemLongoCurso_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfstring FCNPJsDestinatariosNaoAutorizados;
  bool FCNPJsDestinatariosNaoAutorizados_Specified = false;
  bool FCargaRefrigeradaPrecisaEnergia = false;
  bool FCargaRefrigeradaPrecisaEnergia_Specified = false;
  ::keldo::WSCargas::CentroCusto2* FCentroCusto = nullptr;
  bool FCentroCusto_Specified = false;
  int FCodigoBooking = 0;
  bool FCodigoBooking_Specified = false;
  int FCodigoOrdemServico = 0;
  bool FCodigoOrdemServico_Specified = false;
  ::keldo::WSCargas::Container2* FContainer = nullptr;
  bool FContainer_Specified = false;
  bool FContainerADefinir = false;
  bool FContainerADefinir_Specified = false;
  bool FContemCargaPerigosa = false;
  bool FContemCargaPerigosa_Specified = false;
  bool FContemCargaRefrigerada = false;
  bool FContemCargaRefrigerada_Specified = false;
  ::keldo::TXSDecimal* FCubagemTotal = nullptr;
  bool FCubagemTotal_Specified = false;
  std::string FDataFinalCarregamento;
  bool FDataFinalCarregamento_Specified = false;
  std::string FDataInicioCarregamento;
  bool FDataInicioCarregamento_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  std::string FDescricaoCarrierNavioViagem;
  bool FDescricaoCarrierNavioViagem_Specified = false;
  std::string FDescricaoTipoPropostaFeeder;
  bool FDescricaoTipoPropostaFeeder_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  ::keldo::WSCargas::Endereco2* FDestino = nullptr;
  bool FDestino_Specified = false;
  ::keldo::WSCargas::Pessoa2* FEmbarcador = nullptr;
  bool FEmbarcador_Specified = false;
  ::keldo::WSCargas::Empresa4* FEmpresaResponsavel = nullptr;
  bool FEmpresaResponsavel_Specified = false;
  bool FExecaoCap = false;
  bool FExecaoCap_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  ::keldo::WSCargas::FormaAverbacaoCTE FFormaAverbacaoCTE{};
  bool FFormaAverbacaoCTE_Specified = false;
  bool FNecessitaAverbacao = false;
  bool FNecessitaAverbacao_Specified = false;
  ::keldo::WSCargas::ArrayOfNotaFiscal FNotasFiscais;
  bool FNotasFiscais_Specified = false;
  std::string FNumeroBL;
  bool FNumeroBL_Specified = false;
  std::string FNumeroBooking;
  bool FNumeroBooking_Specified = false;
  std::string FNumeroLacre1;
  bool FNumeroLacre1_Specified = false;
  std::string FNumeroLacre2;
  bool FNumeroLacre2_Specified = false;
  std::string FNumeroLacre3;
  bool FNumeroLacre3_Specified = false;
  std::string FNumeroOrdemServico;
  bool FNumeroOrdemServico_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  std::string FNumeroPedidoEmbarcador;
  bool FNumeroPedidoEmbarcador_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  std::string FObservacaoLocalEntrega;
  bool FObservacaoLocalEntrega_Specified = false;
  std::string FObservacaoProposta;
  bool FObservacaoProposta_Specified = false;
  std::string FOrdem;
  bool FOrdem_Specified = false;
  ::keldo::WSCargas::Endereco2* FOrigem = nullptr;
  bool FOrigem_Specified = false;
  std::string FPalletAgrupamento;
  bool FPalletAgrupamento_Specified = false;
  bool FPedidoCancelado = false;
  bool FPedidoCancelado_Specified = false;
  ::keldo::TXSDecimal* FPercentualADValorem = nullptr;
  bool FPercentualADValorem_Specified = false;
  ::keldo::TXSDecimal* FPesoBruto = nullptr;
  bool FPesoBruto_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoDestino = nullptr;
  bool FPortoDestino_Specified = false;
  ::keldo::WSCargas::Porto2* FPortoOrigem = nullptr;
  bool FPortoOrigem_Specified = false;
  bool FPossuiCTe = false;
  bool FPossuiCTe_Specified = false;
  bool FPossuiNFS = false;
  bool FPossuiNFS_Specified = false;
  bool FPossuiNFSManual = false;
  bool FPossuiNFSManual_Specified = false;
  ::keldo::WSCargas::ArrayOfCargaPedidoProduto FProdutos;
  bool FProdutos_Specified = false;
  ::keldo::WSCargas::ArrayOfProduto FProdutosPedido;
  bool FProdutosPedido_Specified = false;
  ::keldo::WSCargas::PropostaComercial2* FPropostaComercial = nullptr;
  bool FPropostaComercial_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  ::keldo::WSCargas::Pessoa2* FProvedorOS = nullptr;
  bool FProvedorOS_Specified = false;
  int FQuantidadeConhecimentosTaxaDocumentacao = 0;
  bool FQuantidadeConhecimentosTaxaDocumentacao_Specified = false;
  int FQuantidadeContainerBooking = 0;
  bool FQuantidadeContainerBooking_Specified = false;
  int FQuantidadeTipoContainerReserva = 0;
  bool FQuantidadeTipoContainerReserva_Specified = false;
  int FQuantidadeVolumes = 0;
  bool FQuantidadeVolumes_Specified = false;
  bool FRealizarCobrancaTaxaDocumentacao = false;
  bool FRealizarCobrancaTaxaDocumentacao_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  int FTaraContainer = 0;
  bool FTaraContainer_Specified = false;
  std::string FTemperatura;
  bool FTemperatura_Specified = false;
  std::string FTemperaturaObservacao;
  bool FTemperaturaObservacao_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoDestino = nullptr;
  bool FTerminalPortoDestino_Specified = false;
  ::keldo::WSCargas::TerminalPorto2* FTerminalPortoOrigem = nullptr;
  bool FTerminalPortoOrigem_Specified = false;
  ::keldo::WSCargas::TipoCargaEmbarcador2* FTipoCargaEmbarcador = nullptr;
  bool FTipoCargaEmbarcador_Specified = false;
  ::keldo::WSCargas::TipoContainer2* FTipoContainerReserva = nullptr;
  bool FTipoContainerReserva_Specified = false;
  ::keldo::WSCargas::TipoDocumentoAverbacao FTipoDocumentoAverbacao{};
  bool FTipoDocumentoAverbacao_Specified = false;
  ::keldo::WSCargas::TipoOperacao2* FTipoOperacao = nullptr;
  bool FTipoOperacao_Specified = false;
  ::keldo::WSCargas::TipoPagamento FTipoPagamento{};
  bool FTipoPagamento_Specified = false;
  ::keldo::WSCargas::TipoPropostaFeeder FTipoPropostaFeeder{};
  bool FTipoPropostaFeeder_Specified = false;
  ::keldo::WSCargas::TipoEmissaoCTeDocumentos FTipoRateio{};
  bool FTipoRateio_Specified = false;
  ::keldo::WSCargas::TipoServicoCarga FTipoServicoCarga{};
  bool FTipoServicoCarga_Specified = false;
  ::keldo::WSCargas::TipoTomador FTipoTomador{};
  bool FTipoTomador_Specified = false;
  ::keldo::WSCargas::Pessoa2* FTomador = nullptr;
  bool FTomador_Specified = false;
  ::keldo::WSCargas::ArrayOfTransbordo FTransbordo;
  bool FTransbordo_Specified = false;
  ::keldo::WSCargas::Empresa4* FTransportadoraEmitente = nullptr;
  bool FTransportadoraEmitente_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadoraEmitentePedido = nullptr;
  bool FTransportadoraEmitentePedido_Specified = false;
  bool FUsarOutroEnderecoDestino = false;
  bool FUsarOutroEnderecoDestino_Specified = false;
  bool FUsarOutroEnderecoOrigem = false;
  bool FUsarOutroEnderecoOrigem_Specified = false;
  bool FValidarNumeroContainer = false;
  bool FValidarNumeroContainer_Specified = false;
  ::keldo::TXSDecimal* FValorDescarga = nullptr;
  bool FValorDescarga_Specified = false;
  ::keldo::WSCargas::FreteValor2* FValorFrete = nullptr;
  bool FValorFrete_Specified = false;
  bool FValorFreteCalculado = false;
  bool FValorFreteCalculado_Specified = false;
  ::keldo::TXSDecimal* FValorPedagio = nullptr;
  bool FValorPedagio_Specified = false;
  ::keldo::TXSDecimal* FValorTaxaDocumento = nullptr;
  bool FValorTaxaDocumento_Specified = false;
  ::keldo::TXSDecimal* FValorTotalPaletes = nullptr;
  bool FValorTotalPaletes_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagem = nullptr;
  bool FViagem_Specified = false;
  bool FViagemJaFoiFinalizada = false;
  bool FViagemJaFoiFinalizada_Specified = false;
  ::keldo::WSCargas::Viagem2* FViagemLongoCurso = nullptr;
  bool FViagemLongoCurso_Specified = false;
};

// An alias of Pedido7 under the Pedido3 TypeInfo.
class Pedido3 : public Pedido7 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido3; }
};

// PortoViagem of Dominio.ObjetosDeValor.WebService.Carga.
class PortoViagem2 : public ::keldo::TRemotable {
 public:
  // Four strings and four flags, with no destructor declared.
  PortoViagem2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PortoViagem2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PortoViagem2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }
  const std::string& Pais() const { return FPais; }
  // Pais and SiglaPais are set separately and not checked against each other.
  void SetPais(const std::string& value) { FPais = value; FPais_Specified = true; }
  bool Pais_Specified() const { return FPais_Specified; }
  const std::string& SiglaPais() const { return FSiglaPais; }
  // Independent of Pais.
  void SetSiglaPais(const std::string& value) { FSiglaPais = value; FSiglaPais_Specified = true; }
  bool SiglaPais_Specified() const { return FSiglaPais_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
  std::string FPais;
  bool FPais_Specified = false;
  std::string FSiglaPais;
  bool FSiglaPais_Specified = false;
};

// An alias of PortoViagem2.
class PortoViagem : public PortoViagem2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PortoViagem; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PortoViagem; }
};

// PostagemCorreios of Dominio.ObjetosDeValor.WebService.Carga.
class PostagemCorreios2 : public ::keldo::TRemotable {
 public:
  // Three strings and three flags; the implicit destructor suffices.
  PostagemCorreios2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PostagemCorreios2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PostagemCorreios2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& NumeroEtiqueta() const { return FNumeroEtiqueta; }
  // Text, copied verbatim.
  void SetNumeroEtiqueta(const std::string& value) { FNumeroEtiqueta = value; FNumeroEtiqueta_Specified = true; }
  bool NumeroEtiqueta_Specified() const { return FNumeroEtiqueta_Specified; }
  const std::string& NumeroPedidoEmbarcador() const { return FNumeroPedidoEmbarcador; }
  // Free text with its own flag.
  void SetNumeroPedidoEmbarcador(const std::string& value) { FNumeroPedidoEmbarcador = value; FNumeroPedidoEmbarcador_Specified = true; }
  bool NumeroPedidoEmbarcador_Specified() const { return FNumeroPedidoEmbarcador_Specified; }
  const std::string& PLP() const { return FPLP; }
  // Free text with its own flag.
  void SetPLP(const std::string& value) { FPLP = value; FPLP_Specified = true; }
  bool PLP_Specified() const { return FPLP_Specified; }

 private:
  std::string FNumeroEtiqueta;
  bool FNumeroEtiqueta_Specified = false;
  std::string FNumeroPedidoEmbarcador;
  bool FNumeroPedidoEmbarcador_Specified = false;
  std::string FPLP;
  bool FPLP_Specified = false;
};

// An alias of PostagemCorreios2.
class PostagemCorreios : public PostagemCorreios2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PostagemCorreios; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PostagemCorreios; }
};

// PracaValePedagio of Dominio.ObjetosDeValor.WebService.Carga.
class PracaValePedagio2 : public ::keldo::TRemotable {
 public:
  // Two ints at 0, three strings empty and the Valor pointer null.
  PracaValePedagio2() = default;
  // Declared for the TXSDecimal pointer FValor.
  ~PracaValePedagio2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PracaValePedagio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PracaValePedagio2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoPraca() const { return FCodigoPraca; }
  // A plain int with its own flag.
  void SetCodigoPraca(int value) { FCodigoPraca = value; FCodigoPraca_Specified = true; }
  bool CodigoPraca_Specified() const { return FCodigoPraca_Specified; }
  int ConcessionariaCodigo() const { return FConcessionariaCodigo; }
  // ConcessionariaCodigo is an int and ConcessionariaNome a string, set independently.
  void SetConcessionariaCodigo(int value) { FConcessionariaCodigo = value; FConcessionariaCodigo_Specified = true; }
  bool ConcessionariaCodigo_Specified() const { return FConcessionariaCodigo_Specified; }
  const std::string& ConcessionariaNome() const { return FConcessionariaNome; }
  // Free text with its own flag.
  void SetConcessionariaNome(const std::string& value) { FConcessionariaNome = value; FConcessionariaNome_Specified = true; }
  bool ConcessionariaNome_Specified() const { return FConcessionariaNome_Specified; }
  const std::string& NomePraca() const { return FNomePraca; }
  // Free text, copied verbatim.
  void SetNomePraca(const std::string& value) { FNomePraca = value; FNomePraca_Specified = true; }
  bool NomePraca_Specified() const { return FNomePraca_Specified; }
  const std::string& NomeRodovia() const { return FNomeRodovia; }
  // Free text with its own flag.
  void SetNomeRodovia(const std::string& value) { FNomeRodovia = value; FNomeRodovia_Specified = true; }
  bool NomeRodovia_Specified() const { return FNomeRodovia_Specified; }
  ::keldo::TXSDecimal* Valor() const { return FValor; }
  // A TXSDecimal pointer. Not summed into ValePedagio2's total.
  void SetValor(::keldo::TXSDecimal* value) { FValor = value; FValor_Specified = true; }
  bool Valor_Specified() const { return FValor_Specified; }

 private:
  int FCodigoPraca = 0;
  bool FCodigoPraca_Specified = false;
  int FConcessionariaCodigo = 0;
  bool FConcessionariaCodigo_Specified = false;
  std::string FConcessionariaNome;
  bool FConcessionariaNome_Specified = false;
  std::string FNomePraca;
  bool FNomePraca_Specified = false;
  std::string FNomeRodovia;
  bool FNomeRodovia_Specified = false;
  ::keldo::TXSDecimal* FValor = nullptr;
  bool FValor_Specified = false;
};

// An alias of PracaValePedagio2. Objects of this kind fill ValePedagio2's PracasValePedagio array.
class PracaValePedagio : public PracaValePedagio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PracaValePedagio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PracaValePedagio; }
};

// Protocolos of Dominio.ObjetosDeValor.WebService.Carga.
class Protocolos4 : public ::keldo::TRemotable {
 public:
  // Two Pessoa2 pointers start null, two strings empty and two ints at 0.
  Protocolos4() = default;
  // Declared for the two Pessoa2 pointers, FDestinatario and FRemetente.
  ~Protocolos4() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Protocolos4; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Protocolos4; }
  bool IsStored(std::size_t property_index) const override;

  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // A Pessoa2 pointer, kept without copying.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  const std::string& ParametroIdentificacaoCliente() const { return FParametroIdentificacaoCliente; }
  // Free text with its own flag.
  void SetParametroIdentificacaoCliente(const std::string& value) { FParametroIdentificacaoCliente = value; FParametroIdentificacaoCliente_Specified = true; }
  bool ParametroIdentificacaoCliente_Specified() const { return FParametroIdentificacaoCliente_Specified; }
  const std::string& RastreamentoPedido() const { return FRastreamentoPedido; }
  // Free text, copied verbatim.
  void SetRastreamentoPedido(const std::string& value) { FRastreamentoPedido = value; FRastreamentoPedido_Specified = true; }
  bool RastreamentoPedido_Specified() const { return FRastreamentoPedido_Specified; }
  ::keldo::WSCargas::Pessoa2* Remetente() const { return FRemetente; }
  // May point to the same Pessoa2 as Destinatario, since nothing is copied.
  void SetRemetente(::keldo::WSCargas::Pessoa2* value) { FRemetente = value; FRemetente_Specified = true; }
  bool Remetente_Specified() const { return FRemetente_Specified; }
  int protocoloIntegracaoCarga() const { return FprotocoloIntegracaoCarga; }
  // The accessors keep the lowercase spelling: SetprotocoloIntegracaoCarga, not
  // SetProtocoloIntegracaoCarga.
  void SetprotocoloIntegracaoCarga(int value) { FprotocoloIntegracaoCarga = value; FprotocoloIntegracaoCarga_Specified = true; }
  bool protocoloIntegracaoCarga_Specified() const { return FprotocoloIntegracaoCarga_Specified; }
  int protocoloIntegracaoPedido() const { return FprotocoloIntegracaoPedido; }
  // The order protocol as an int, with the same lowercase-spelled accessors.
  void SetprotocoloIntegracaoPedido(int value) { FprotocoloIntegracaoPedido = value; FprotocoloIntegracaoPedido_Specified = true; }
  bool protocoloIntegracaoPedido_Specified() const { return FprotocoloIntegracaoPedido_Specified; }

 private:
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  std::string FParametroIdentificacaoCliente;
  bool FParametroIdentificacaoCliente_Specified = false;
  std::string FRastreamentoPedido;
  bool FRastreamentoPedido_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRemetente = nullptr;
  bool FRemetente_Specified = false;
  int FprotocoloIntegracaoCarga = 0;
  bool FprotocoloIntegracaoCarga_Specified = false;
  int FprotocoloIntegracaoPedido = 0;
  bool FprotocoloIntegracaoPedido_Specified = false;
};

// Derives from Protocolos4 and changes only the TypeInfo.
class Protocolos2 : public Protocolos4 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Protocolos2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Protocolos2; }
};

// RetornoBooking of Dominio.ObjetosDeValor.WebService.Carga.
class RetornoBooking2 : public ::keldo::TRemotable {
 public:
  // Two ints, two strings and flags, with no destructor declared.
  RetornoBooking2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBooking2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBooking2; }
  bool IsStored(std::size_t property_index) const override;

  int CodigoMensagem() const { return FCodigoMensagem; }
  // An int here, while Documento2::CodigoMensagem is a string.
  void SetCodigoMensagem(int value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  // Free text with its own flag.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  const std::string& ProtocoloReferencia() const { return FProtocoloReferencia; }
  // Text, copied verbatim.
  void SetProtocoloReferencia(const std::string& value) { FProtocoloReferencia = value; FProtocoloReferencia_Specified = true; }
  bool ProtocoloReferencia_Specified() const { return FProtocoloReferencia_Specified; }
  bool Status() const { return FStatus; }
  // A bool here, whereas Documento2::Status is a string and Booking2::Status a pointer.
  void SetStatus(bool value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  int FCodigoMensagem = 0;
  bool FCodigoMensagem_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  std::string FProtocoloReferencia;
  bool FProtocoloReferencia_Specified = false;
  bool FStatus = false;
  bool FStatus_Specified = false;
};

// An alias of RetornoBooking2.
class RetornoBooking : public RetornoBooking2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::RetornoBooking; }
  const ::keldo::TypeInfo& ClassType() const override { return info::RetornoBooking; }
};

// ValePedagio of Dominio.ObjetosDeValor.WebService.Carga.
class ValePedagio2 : public ::keldo::TRemotable {
 public:
  // One pointer starts null, the array empty, and the rest of the members zero or empty.
  ValePedagio2() = default;
  // Declared for the TXSDecimal pointer FValorTotalValePedagio.
  ~ValePedagio2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ValePedagio2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ValePedagio2; }
  bool IsStored(std::size_t property_index) const override;

  bool CompraComEixosSuspensos() const { return FCompraComEixosSuspensos; }
  // False and unset read alike without the flag.
  void SetCompraComEixosSuspensos(bool value) { FCompraComEixosSuspensos = value; FCompraComEixosSuspensos_Specified = true; }
  bool CompraComEixosSuspensos_Specified() const { return FCompraComEixosSuspensos_Specified; }
  const std::string& NumeroValePedagio() const { return FNumeroValePedagio; }
  // Free text with its own flag.
  void SetNumeroValePedagio(const std::string& value) { FNumeroValePedagio = value; FNumeroValePedagio_Specified = true; }
  bool NumeroValePedagio_Specified() const { return FNumeroValePedagio_Specified; }
  const std::string& Observacao() const { return FObservacao; }
  // Free text, copied verbatim.
  void SetObservacao(const std::string& value) { FObservacao = value; FObservacao_Specified = true; }
  bool Observacao_Specified() const { return FObservacao_Specified; }
  const ::keldo::WSCargas::ArrayOfPracaValePedagio& PracasValePedagio() const { return FPracasValePedagio; }
  // An array of PracaValePedagio, moved in whole.
  void SetPracasValePedagio(::keldo::WSCargas::ArrayOfPracaValePedagio value) { FPracasValePedagio = std::move(value); FPracasValePedagio_Specified = true; }
  bool PracasValePedagio_Specified() const { return FPracasValePedagio_Specified; }
  int ProtocoloCarga() const { return FProtocoloCarga; }
  // The load protocol as an int.
  void SetProtocoloCarga(int value) { FProtocoloCarga = value; FProtocoloCarga_Specified = true; }
  bool ProtocoloCarga_Specified() const { return FProtocoloCarga_Specified; }
  int QuantidadeEixos() const { return FQuantidadeEixos; }
  // A plain int, not tied to CompraComEixosSuspensos.
  void SetQuantidadeEixos(int value) { FQuantidadeEixos = value; FQuantidadeEixos_Specified = true; }
  bool QuantidadeEixos_Specified() const { return FQuantidadeEixos_Specified; }
  ::keldo::WSCargas::TipoIntegracao TipoIntegradora() const { return FTipoIntegradora; }
  // The enum value, defaulting to zero.
  void SetTipoIntegradora(::keldo::WSCargas::TipoIntegracao value) { FTipoIntegradora = value; FTipoIntegradora_Specified = true; }
  bool TipoIntegradora_Specified() const { return FTipoIntegradora_Specified; }
  ::keldo::TXSDecimal* ValorTotalValePedagio() const { return FValorTotalValePedagio; }
  // Not summed from PracasValePedagio; the caller supplies it.
  void SetValorTotalValePedagio(::keldo::TXSDecimal* value) { FValorTotalValePedagio = value; FValorTotalValePedagio_Specified = true; }
  bool ValorTotalValePedagio_Specified() const { return FValorTotalValePedagio_Specified; }

 private:
  bool FCompraComEixosSuspensos = false;
  bool FCompraComEixosSuspensos_Specified = false;
  std::string FNumeroValePedagio;
  bool FNumeroValePedagio_Specified = false;
  std::string FObservacao;
  bool FObservacao_Specified = false;
  ::keldo::WSCargas::ArrayOfPracaValePedagio FPracasValePedagio;
  bool FPracasValePedagio_Specified = false;
  int FProtocoloCarga = 0;
  bool FProtocoloCarga_Specified = false;
  int FQuantidadeEixos = 0;
  bool FQuantidadeEixos_Specified = false;
  ::keldo::WSCargas::TipoIntegracao FTipoIntegradora{};
  bool FTipoIntegradora_Specified = false;
  ::keldo::TXSDecimal* FValorTotalValePedagio = nullptr;
  bool FValorTotalValePedagio_Specified = false;
};

// An alias of ValePedagio2.
class ValePedagio : public ValePedagio2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ValePedagio; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ValePedagio; }
};

// ViaTransporte of Dominio.ObjetosDeValor.WebService.Carga.
class ViaTransporte2 : public ::keldo::TRemotable {
 public:
  // Two strings and two flags, so no destructor is declared.
  ViaTransporte2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::ViaTransporte2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ViaTransporte2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& Codigo() const { return FCodigo; }
  // Free text with its own flag.
  void SetCodigo(const std::string& value) { FCodigo = value; FCodigo_Specified = true; }
  bool Codigo_Specified() const { return FCodigo_Specified; }
  const std::string& Descricao() const { return FDescricao; }
  // Free text, copied verbatim.
  void SetDescricao(const std::string& value) { FDescricao = value; FDescricao_Specified = true; }
  bool Descricao_Specified() const { return FDescricao_Specified; }

 private:
  std::string FCodigo;
  bool FCodigo_Specified = false;
  std::string FDescricao;
  bool FDescricao_Specified = false;
};

// An alias of ViaTransporte2.
class ViaTransporte : public ViaTransporte2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::ViaTransporte; }
  const ::keldo::TypeInfo& ClassType() const override { return info::ViaTransporte; }
};

// Agrupador of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.
class Agrupador2 : public ::keldo::TRemotable {
 public:
  // Two pointers start null, the two arrays empty and the strings empty.
  Agrupador2() = default;
  // Declared for FTransportadora and FVeiculo.
  ~Agrupador2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Agrupador2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Agrupador2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& CodigoAgrupador() const { return FCodigoAgrupador; }
  // Free text with its own flag.
  void SetCodigoAgrupador(const std::string& value) { FCodigoAgrupador = value; FCodigoAgrupador_Specified = true; }
  bool CodigoAgrupador_Specified() const { return FCodigoAgrupador_Specified; }
  const std::string& DataPrevisaoInicioViagem() const { return FDataPrevisaoInicioViagem; }
  // Free-text date, copied verbatim.
  void SetDataPrevisaoInicioViagem(const std::string& value) { FDataPrevisaoInicioViagem = value; FDataPrevisaoInicioViagem_Specified = true; }
  bool DataPrevisaoInicioViagem_Specified() const { return FDataPrevisaoInicioViagem_Specified; }
  const ::keldo::WSCargas::ArrayOfPedidoAgrupamento& Pedidos() const { return FPedidos; }
  // An ArrayOfPedidoAgrupamento, moved in whole.
  void SetPedidos(::keldo::WSCargas::ArrayOfPedidoAgrupamento value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }
  const ::keldo::WSCargas::ArrayOfRoteirizacao& Roteirizacao() const { return FRoteirizacao; }
  // An ArrayOfRoteirizacao, moved in whole and independent of Pedidos.
  void SetRoteirizacao(::keldo::WSCargas::ArrayOfRoteirizacao value) { FRoteirizacao = std::move(value); FRoteirizacao_Specified = true; }
  bool Roteirizacao_Specified() const { return FRoteirizacao_Specified; }
  const std::string& TipoViagem() const { return FTipoViagem; }
  // Free text with its own flag.
  void SetTipoViagem(const std::string& value) { FTipoViagem = value; FTipoViagem_Specified = true; }
  bool TipoViagem_Specified() const { return FTipoViagem_Specified; }
  ::keldo::WSCargas::Empresa3* Transportadora() const { return FTransportadora; }
  // An Empresa3 pointer, stored as given.
  void SetTransportadora(::keldo::WSCargas::Empresa3* value) { FTransportadora = value; FTransportadora_Specified = true; }
  bool Transportadora_Specified() const { return FTransportadora_Specified; }
  ::keldo::WSCargas::Veiculo4* Veiculo() const { return FVeiculo; }
  // A Veiculo4 pointer, stored as given.
  void SetVeiculo(::keldo::WSCargas::Veiculo4* value) { FVeiculo = value; FVeiculo_Specified = true; }
  bool Veiculo_Specified() const { return FVeiculo_Specified; }

 private:
  std::string FCodigoAgrupador;
  bool FCodigoAgrupador_Specified = false;
  std::string FDataPrevisaoInicioViagem;
  bool FDataPrevisaoInicioViagem_Specified = false;
  ::keldo::WSCargas::ArrayOfPedidoAgrupamento FPedidos;
  bool FPedidos_Specified = false;
  ::keldo::WSCargas::ArrayOfRoteirizacao FRoteirizacao;
  bool FRoteirizacao_Specified = false;
  std::string FTipoViagem;
  bool FTipoViagem_Specified = false;
  ::keldo::WSCargas::Empresa3* FTransportadora = nullptr;
  bool FTransportadora_Specified = false;
  ::keldo::WSCargas::Veiculo4* FVeiculo = nullptr;
  bool FVeiculo_Specified = false;
};

// An alias of Agrupador2.
class Agrupador : public Agrupador2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Agrupador; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Agrupador; }
};

// PedidoAgrupamento of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.
class PedidoAgrupamento2 : public ::keldo::TRemotable {
 public:
  // Two Pessoa2 pointers start null, the array empty and the rest of the members zero or empty.
  PedidoAgrupamento2() = default;
  // Declared for FExpedidor and FRecebedor.
  ~PedidoAgrupamento2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::PedidoAgrupamento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PedidoAgrupamento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataCarregamento() const { return FDataCarregamento; }
  // Free-text date with its own flag.
  void SetDataCarregamento(const std::string& value) { FDataCarregamento = value; FDataCarregamento_Specified = true; }
  bool DataCarregamento_Specified() const { return FDataCarregamento_Specified; }
  const std::string& DataPrevisaoEntrega() const { return FDataPrevisaoEntrega; }
  // Free-text date, copied verbatim.
  void SetDataPrevisaoEntrega(const std::string& value) { FDataPrevisaoEntrega = value; FDataPrevisaoEntrega_Specified = true; }
  bool DataPrevisaoEntrega_Specified() const { return FDataPrevisaoEntrega_Specified; }
  ::keldo::WSCargas::Pessoa2* Expedidor() const { return FExpedidor; }
  // A Pessoa2 pointer with its own flag.
  void SetExpedidor(::keldo::WSCargas::Pessoa2* value) { FExpedidor = value; FExpedidor_Specified = true; }
  bool Expedidor_Specified() const { return FExpedidor_Specified; }
  int IDIntegracao() const { return FIDIntegracao; }
  // A plain int with its own flag.
  void SetIDIntegracao(int value) { FIDIntegracao = value; FIDIntegracao_Specified = true; }
  bool IDIntegracao_Specified() const { return FIDIntegracao_Specified; }
  const ::keldo::WSCargas::ArrayOfNotaFiscal2& NotasFiscal() const { return FNotasFiscal; }
  // An ArrayOfNotaFiscal2, moved in whole.
  void SetNotasFiscal(::keldo::WSCargas::ArrayOfNotaFiscal2 value) { FNotasFiscal = std::move(value); FNotasFiscal_Specified = true; }
  bool NotasFiscal_Specified() const { return FNotasFiscal_Specified; }
  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // Free text with its own flag.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const std::string& NumeroPedido() const { return FNumeroPedido; }
  // Free text, copied verbatim.
  void SetNumeroPedido(const std::string& value) { FNumeroPedido = value; FNumeroPedido_Specified = true; }
  bool NumeroPedido_Specified() const { return FNumeroPedido_Specified; }
  bool PedidoDeEncaixe() const { return FPedidoDeEncaixe; }
  // A plain bool with its own flag.
  void SetPedidoDeEncaixe(bool value) { FPedidoDeEncaixe = value; FPedidoDeEncaixe_Specified = true; }
  bool PedidoDeEncaixe_Specified() const { return FPedidoDeEncaixe_Specified; }
  ::keldo::WSCargas::Pessoa2* Recebedor() const { return FRecebedor; }
  // A Pessoa2 pointer, set independently of Expedidor.
  void SetRecebedor(::keldo::WSCargas::Pessoa2* value) { FRecebedor = value; FRecebedor_Specified = true; }
  bool Recebedor_Specified() const { return FRecebedor_Specified; }
  bool Reentrega() const { return FReentrega; }
  // A plain bool with its own flag.
  void SetReentrega(bool value) { FReentrega = value; FReentrega_Specified = true; }
  bool Reentrega_Specified() const { return FReentrega_Specified; }

 private:
  std::string FDataCarregamento;
  bool FDataCarregamento_Specified = false;
  std::string FDataPrevisaoEntrega;
  bool FDataPrevisaoEntrega_Specified = false;
  ::keldo::WSCargas::Pessoa2* FExpedidor = nullptr;
  bool FExpedidor_Specified = false;
  int FIDIntegracao = 0;
  bool FIDIntegracao_Specified = false;
  ::keldo::WSCargas::ArrayOfNotaFiscal2 FNotasFiscal;
  bool FNotasFiscal_Specified = false;
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  std::string FNumeroPedido;
  bool FNumeroPedido_Specified = false;
  bool FPedidoDeEncaixe = false;
  bool FPedidoDeEncaixe_Specified = false;
  ::keldo::WSCargas::Pessoa2* FRecebedor = nullptr;
  bool FRecebedor_Specified = false;
  bool FReentrega = false;
  bool FReentrega_Specified = false;
};

// An alias of PedidoAgrupamento2.
class PedidoAgrupamento : public PedidoAgrupamento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::PedidoAgrupamento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::PedidoAgrupamento; }
};

// Roteirizacao of Dominio.ObjetosDeValor.WebService.Carga.Agrupamento.
class Roteirizacao2 : public ::keldo::TRemotable {
 public:
  // One Pessoa2 pointer starts null, the strings empty and the ints 0.
  Roteirizacao2() = default;
  // Declared for FDestinatario.
  ~Roteirizacao2() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Roteirizacao2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Roteirizacao2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& DataInicioDescarregamento() const { return FDataInicioDescarregamento; }
  // Free-text date with its own flag.
  void SetDataInicioDescarregamento(const std::string& value) { FDataInicioDescarregamento = value; FDataInicioDescarregamento_Specified = true; }
  bool DataInicioDescarregamento_Specified() const { return FDataInicioDescarregamento_Specified; }
  const std::string& DataPrevisaoChegada() const { return FDataPrevisaoChegada; }
  // Free-text date, copied verbatim.
  void SetDataPrevisaoChegada(const std::string& value) { FDataPrevisaoChegada = value; FDataPrevisaoChegada_Specified = true; }
  bool DataPrevisaoChegada_Specified() const { return FDataPrevisaoChegada_Specified; }
  ::keldo::WSCargas::Pessoa2* Destinatario() const { return FDestinatario; }
  // A Pessoa2 pointer with its own flag.
  void SetDestinatario(::keldo::WSCargas::Pessoa2* value) { FDestinatario = value; FDestinatario_Specified = true; }
  bool Destinatario_Specified() const { return FDestinatario_Specified; }
  const std::string& IdEntrega() const { return FIdEntrega; }
  // Text, copied verbatim.
  void SetIdEntrega(const std::string& value) { FIdEntrega = value; FIdEntrega_Specified = true; }
  bool IdEntrega_Specified() const { return FIdEntrega_Specified; }
  const std::string& JanelaDeRecebimento() const { return FJanelaDeRecebimento; }
  // Free text with its own flag.
  void SetJanelaDeRecebimento(const std::string& value) { FJanelaDeRecebimento = value; FJanelaDeRecebimento_Specified = true; }
  bool JanelaDeRecebimento_Specified() const { return FJanelaDeRecebimento_Specified; }
  int Sequencia() const { return FSequencia; }
  // A plain int. Not checked for gaps or duplicates across the ArrayOfRoteirizacao.
  void SetSequencia(int value) { FSequencia = value; FSequencia_Specified = true; }
  bool Sequencia_Specified() const { return FSequencia_Specified; }
  int TempoDescarregamentoMinutos() const { return FTempoDescarregamentoMinutos; }
  // A plain int with no range check.
  void SetTempoDescarregamentoMinutos(int value) { FTempoDescarregamentoMinutos = value; FTempoDescarregamentoMinutos_Specified = true; }
  bool TempoDescarregamentoMinutos_Specified() const { return FTempoDescarregamentoMinutos_Specified; }

 private:
  std::string FDataInicioDescarregamento;
  bool FDataInicioDescarregamento_Specified = false;
  std::string FDataPrevisaoChegada;
  bool FDataPrevisaoChegada_Specified = false;
  ::keldo::WSCargas::Pessoa2* FDestinatario = nullptr;
  bool FDestinatario_Specified = false;
  std::string FIdEntrega;
  bool FIdEntrega_Specified = false;
  std::string FJanelaDeRecebimento;
  bool FJanelaDeRecebimento_Specified = false;
  int FSequencia = 0;
  bool FSequencia_Specified = false;
  int FTempoDescarregamentoMinutos = 0;
  bool FTempoDescarregamentoMinutos_Specified = false;
};

// An alias of Roteirizacao2.
class Roteirizacao : public Roteirizacao2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Roteirizacao; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Roteirizacao; }
};

// Carga of Dominio.ObjetosDeValor.WebService.Carga.Resumo.
class Carga3 : public ::keldo::TRemotable {
 public:
  // The string starts empty, the array empty, the int 0 and the flags false.
  Carga3() = default;
  // Declared though no raw pointer member exists.
  ~Carga3() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carga3; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carga3; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& NumeroCarga() const { return FNumeroCarga; }
  // Free text with its own flag.
  void SetNumeroCarga(const std::string& value) { FNumeroCarga = value; FNumeroCarga_Specified = true; }
  bool NumeroCarga_Specified() const { return FNumeroCarga_Specified; }
  const ::keldo::WSCargas::ArrayOfPedido3& Pedidos() const { return FPedidos; }
  // An ArrayOfPedido3, not Carga4's ArrayOfPedido.
  void SetPedidos(::keldo::WSCargas::ArrayOfPedido3 value) { FPedidos = std::move(value); FPedidos_Specified = true; }
  bool Pedidos_Specified() const { return FPedidos_Specified; }
  int Protocolo() const { return FProtocolo; }
  // The load protocol as an int.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }
  const std::string& Situacao() const { return FSituacao; }
  // A string, whereas CargaSituacao2::SituacaoCarga is an enum.
  void SetSituacao(const std::string& value) { FSituacao = value; FSituacao_Specified = true; }
  bool Situacao_Specified() const { return FSituacao_Specified; }

 private:
  std::string FNumeroCarga;
  bool FNumeroCarga_Specified = false;
  ::keldo::WSCargas::ArrayOfPedido3 FPedidos;
  bool FPedidos_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
  std::string FSituacao;
  bool FSituacao_Specified = false;
};

// The plain name Carga aliases Carga3, not Carga4.
class Carga : public Carga3 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Carga; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Carga; }
};

// Documento of Dominio.ObjetosDeValor.WebService.Carga.Resumo.
class Documento2 : public ::keldo::TRemotable {
 public:
  // Four strings and four flags, so no destructor is declared.
  Documento2() = default;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Documento2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Documento2; }
  bool IsStored(std::size_t property_index) const override;

  const std::string& ChaveCTe() const { return FChaveCTe; }
  // Free text with its own flag.
  void SetChaveCTe(const std::string& value) { FChaveCTe = value; FChaveCTe_Specified = true; }
  bool ChaveCTe_Specified() const { return FChaveCTe_Specified; }
  const std::string& CodigoMensagem() const { return FCodigoMensagem; }
  // A string, unlike RetornoBooking2's int of the same name.
  void SetCodigoMensagem(const std::string& value) { FCodigoMensagem = value; FCodigoMensagem_Specified = true; }
  bool CodigoMensagem_Specified() const { return FCodigoMensagem_Specified; }
  const std::string& Mensagem() const { return FMensagem; }
  // Free text, copied verbatim.
  void SetMensagem(const std::string& value) { FMensagem = value; FMensagem_Specified = true; }
  bool Mensagem_Specified() const { return FMensagem_Specified; }
  const std::string& Status() const { return FStatus; }
  // A string, unlike RetornoBooking2::Status, which is a bool.
  void SetStatus(const std::string& value) { FStatus = value; FStatus_Specified = true; }
  bool Status_Specified() const { return FStatus_Specified; }

 private:
  std::string FChaveCTe;
  bool FChaveCTe_Specified = false;
  std::string FCodigoMensagem;
  bool FCodigoMensagem_Specified = false;
  std::string FMensagem;
  bool FMensagem_Specified = false;
  std::string FStatus;
  bool FStatus_Specified = false;
};

// An alias of Documento2.
class Documento : public Documento2 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Documento; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Documento; }
};

// Pedido of Dominio.ObjetosDeValor.WebService.Carga.Resumo.
class Pedido6 : public ::keldo::TRemotable {
 public:
  // The two arrays start empty, the string empty and the int 0.
  Pedido6() = default;
  // Declared though no raw pointer member exists.
  ~Pedido6() override;
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido6; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido6; }
  bool IsStored(std::size_t property_index) const override;

  const ::keldo::WSCargas::ArrayOfDocumento& CTe() const { return FCTe; }
  // CTe and NFSe are both ArrayOfDocumento but are independent lists.
  void SetCTe(::keldo::WSCargas::ArrayOfDocumento value) { FCTe = std::move(value); FCTe_Specified = true; }
  bool CTe_Specified() const { return FCTe_Specified; }
  const ::keldo::WSCargas::ArrayOfDocumento& NFSe() const { return FNFSe; }
  // Independent of CTe.
  void SetNFSe(::keldo::WSCargas::ArrayOfDocumento value) { FNFSe = std::move(value); FNFSe_Specified = true; }
  bool NFSe_Specified() const { return FNFSe_Specified; }
  const std::string& NumeroPedidoEmbarcador() const { return FNumeroPedidoEmbarcador; }
  // Free text with its own flag.
  void SetNumeroPedidoEmbarcador(const std::string& value) { FNumeroPedidoEmbarcador = value; FNumeroPedidoEmbarcador_Specified = true; }
  bool NumeroPedidoEmbarcador_Specified() const { return FNumeroPedidoEmbarcador_Specified; }
  int Protocolo() const { return FProtocolo; }
  // The order protocol as an int.
  void SetProtocolo(int value) { FProtocolo = value; FProtocolo_Specified = true; }
  bool Protocolo_Specified() const { return FProtocolo_Specified; }

 private:
  ::keldo::WSCargas::ArrayOfDocumento FCTe;
  bool FCTe_Specified = false;
  ::keldo::WSCargas::ArrayOfDocumento FNFSe;
  bool FNFSe_Specified = false;
  std::string FNumeroPedidoEmbarcador;
  bool FNumeroPedidoEmbarcador_Specified = false;
  int FProtocolo = 0;
  bool FProtocolo_Specified = false;
};

// Pedido2 aliases Pedido6, whereas Pedido3 aliases Pedido7.
class Pedido2 : public Pedido6 {
 public:
  static const ::keldo::TypeInfo& ClassInfo() { return info::Pedido2; }
  const ::keldo::TypeInfo& ClassType() const override { return info::Pedido2; }
};

}  // namespace keldo::WSCargas
