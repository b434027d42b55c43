// The freight-load service client: the interface ICargas, the data contracts
// of the service's domain model (one header per CLR namespace group, all in
// keldo::WSCargas) and the unit's start-up that registers them with the SOAP
// runtime (WSCargas_Unit.h). This header brings them all.
#pragma once

#include "services/freight_loads/WSCargas_Dominio.h"
#include "services/freight_loads/WSCargas_Embarcador.h"
#include "services/freight_loads/WSCargas_EmbarcadorCTe.h"
#include "services/freight_loads/WSCargas_EmbarcadorCarga.h"
#include "services/freight_loads/WSCargas_Interface.h"
#include "services/freight_loads/WSCargas_Registration.h"
#include "services/freight_loads/WSCargas_Retorno.h"
#include "services/freight_loads/WSCargas_Unit.h"
#include "services/freight_loads/WSCargas_WebService.h"
#include "services/freight_loads/WSCargas_WebServiceCarga.h"
