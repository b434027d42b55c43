// The current company's logo, as the reports of both libraries print it.
#pragma once

#include <memory>

#include "platform/report/BandReport.h"
#include "platform/ui/Graphics.h"

namespace keldo {

// The current company's logo as a bitmap, or nullptr: no row, a null logo, a
// blob that is no bitmap and any database failure all answer nullptr.
std::unique_ptr<TPicture> CompanyLogo();
// Puts CompanyLogo into a report's image once per image (Tag 0 marks it not
// yet tried, 1 tried), when the image is shown by `shown` (Enabled on the
// quick reports, Visible on the pipeline ones); an unreadable logo leaves
// the image empty.
void LoadCompanyLogoOnce(ReportImage& image, bool ReportPrintable::*shown = &ReportPrintable::Enabled);

}  // namespace keldo
