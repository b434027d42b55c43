// Takes the place of the report preview for the length of a scope: counts
// the previews and keeps every text drawn on their pages, and a copy of the
// pages, so that a test sees what the user would have been shown. The
// handler before it comes back at the end of the scope.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/report/ReportSettings.h"
#include "platform/report/ReportTypes.h"

namespace keldo {

class PreviewCapture {
 public:
  PreviewCapture() : saved_(GlobalReportSettings().PreviewHandler) {
    GlobalReportSettings().PreviewHandler = [this](const ReportPreviewRequest& request) {
      ++previews;
      for (const ReportPage& page : request.Pages->Pages) {
        for (const DrawnItem& item : page.Items) texts.push_back(item.Text);
      }
      // The request's pages go with the report; the copy's fonts point into
      // its own pool.
      auto copy = std::make_unique<PreparedReport>();
      copy->Title = request.Pages->Title;
      for (const ReportPage& page : request.Pages->Pages) {
        ReportPage kept = page;
        for (DrawnItem& item : kept.Items) item.Font = item.Font ? copy->Font(*item.Font) : nullptr;
        copy->Pages.push_back(std::move(kept));
      }
      pages.push_back(std::move(copy));
    };
  }
  ~PreviewCapture() { GlobalReportSettings().PreviewHandler = saved_; }
  PreviewCapture(const PreviewCapture&) = delete;
  PreviewCapture& operator=(const PreviewCapture&) = delete;

  bool Shows(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
  int previews = 0;
  std::vector<std::string> texts;
  std::vector<std::unique_ptr<PreparedReport>> pages;  // one per preview

 private:
  std::function<void(const ReportPreviewRequest&)> saved_;
};

}  // namespace keldo
