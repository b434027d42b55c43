// The company's logo on the reports.
#include "framework/CompanyLogo.h"

#include "framework/LibraryQueries.h"
#include "platform/db/Query.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/PictureHeaders.h"

namespace keldo {

namespace {

// The bitmap class reads whole Windows bitmaps only.
bool IsBitmap(const TPicture& picture) { return ReadBitmapLayout(picture.Data()).has_value(); }

}  // namespace

std::unique_ptr<TPicture> CompanyLogo() {
  try {
    auto q = NewLibraryQuery();
    q->SQL() = {"SELECT LOGOTIPO FROM KELDO_FIS.EMPRESA", " WHERE CODIGO_EMPRESA = KELDO.PKG_KELDO.GET_EMPRESA"};
    q->Open();
    if (q->IsEmpty()) return nullptr;
    TField& logo = q->FieldByName("LOGOTIPO");
    if (logo.IsNull()) return nullptr;
    auto picture = std::make_unique<TPicture>();
    picture->SetData(logo.AsBytes());
    if (!IsBitmap(*picture)) return nullptr;
    return picture;
  } catch (const Exception&) {
    // A report without a logo still prints: every failure answers "no logo".
    return nullptr;
  }
}

void LoadCompanyLogoOnce(ReportImage& image, bool ReportPrintable::*shown) {
  if (!(image.*shown) || image.Tag != 0) return;
  image.Tag = 1;
  try {
    std::unique_ptr<TPicture> logo = CompanyLogo();
    if (logo) image.Picture.Assign(logo->Data());
  } catch (const std::exception&) {
    // A logo that cannot be read leaves the report without one; it prints
    // all the same.
    image.Picture.Clear();
  }
}

}  // namespace keldo
