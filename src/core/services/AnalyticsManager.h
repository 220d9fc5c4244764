#pragma once

namespace Korvane {

/// The moments that analytics would report. The game sends nothing anywhere.
class AnalyticsManager {
public:
    static void ReportLevelComplete() {}
    static void ReportNetError() {}
};

}  // namespace Korvane
