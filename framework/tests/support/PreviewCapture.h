// Takes the place of the report preview for the length of a scope: counts
// the previews and keeps every text drawn on their pages, so that a test
// sees what the user would have been shown. The handler before it comes
// back at the end of the scope.
#pragma once

#include <algorithm>
#include <functional>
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
    };
  }
  ~PreviewCapture() { GlobalReportSettings().PreviewHandler = saved_; }
  PreviewCapture(const PreviewCapture&) = delete;
  PreviewCapture& operator=(const PreviewCapture&) = delete;

  bool Shows(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
  int previews = 0;
  std::vector<std::string> texts;

 private:
  std::function<void(const ReportPreviewRequest&)> saved_;
};

}  // namespace keldo
