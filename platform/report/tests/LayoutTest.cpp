#include <gtest/gtest.h>

#include "platform/report/QuickRep.h"

namespace keldo {
namespace {

TEST(Layout, Smoke) {
  TQuickRep rep;
  auto* b = rep.AddBand(rbPageHeader, "H");
  auto* l = b->AddPrintable<TQRLabel>("L");
  l->Caption = "Hello";
  ASSERT_TRUE(rep.Prepare());
  EXPECT_EQ(rep.PageCount(), 1);
}

}  // namespace
}  // namespace keldo
