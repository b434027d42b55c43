// The kinds of the desktop classes a layout table names (LayoutTable.h), by
// short names for the rows: {layout::DBEdit, "DBEdit1", "Panel1", ...}. The
// data-aware ones need the dataset layer, as the windows that use them do.
#pragma once

#include "platform/ui/ComCtrls.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/LayoutTable.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/cxEdit.h"
#include "platform/ui/cxGrid.h"

namespace keldo::layout {

inline constexpr LayoutKind Label = Kind<TLabel>;
inline constexpr LayoutKind Edit = Kind<TEdit>;
inline constexpr LayoutKind Button = Kind<TSpeedButton>;
inline constexpr LayoutKind Check = Kind<TCheckBox>;
inline constexpr LayoutKind Panel = Kind<TPanel>;
inline constexpr LayoutKind Group = Kind<TGroupBox>;
inline constexpr LayoutKind Pages = Kind<TPageControl>;
inline constexpr LayoutKind Sheet = &MakeTabSheet;
inline constexpr LayoutKind DateEdit = Kind<TcxDateEdit>;
inline constexpr LayoutKind Grid = Kind<TcxGrid>;
inline constexpr LayoutKind DBEdit = Kind<TDBEdit>;
inline constexpr LayoutKind DBText = Kind<TDBText>;
inline constexpr LayoutKind DBMemo = Kind<TDBMemo>;
inline constexpr LayoutKind DBLookup = Kind<TDBLookupComboBox>;
inline constexpr LayoutKind DBGrid = Kind<TDBGrid>;

}  // namespace keldo::layout
