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

// The desktop's controls; the containers; the data-aware ones.
inline constexpr LayoutKind Label = Kind<TLabel>, Edit = Kind<TEdit>, Button = Kind<TSpeedButton>,
                            Check = Kind<TCheckBox>, DateEdit = Kind<TcxDateEdit>, Grid = Kind<TcxGrid>;
inline constexpr LayoutKind Panel = Kind<TPanel>, Group = Kind<TGroupBox>, Pages = Kind<TPageControl>,
                            Sheet = &MakeTabSheet;
inline constexpr LayoutKind DBEdit = Kind<TDBEdit>, DBText = Kind<TDBText>, DBMemo = Kind<TDBMemo>,
                            DBLookup = Kind<TDBLookupComboBox>, DBGrid = Kind<TDBGrid>;

}  // namespace keldo::layout
