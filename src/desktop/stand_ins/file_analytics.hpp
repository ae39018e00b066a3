/// Stands in for the analytics service: the latest events are kept in a local file, a JSON object to a line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/device/analytics.hpp"

namespace engine {
class Files;
struct DeviceInfo;
}  // namespace engine

namespace desktop {

struct AnalyticsEvent {
    enum class Kind { Start, Design, User };

    Kind kind = Kind::Design;
    std::string id;  ///< Design events only.
    std::optional<double> amount;
    engine::Json fields;
};

class FileAnalytics : public engine::Analytics, private engine::Owner {
public:
    /// In the documents directory.
    static constexpr auto eventsFile = "analytics.jsonl";
    static constexpr std::size_t maxFileSize = 64 * 1024;

    FileAnalytics(engine::Scheduler& scheduler, engine::Files& files, const engine::DeviceInfo& device);
    ~FileAnalytics() override;

    void start(const engine::AnalyticsSetup& setup) override;
    std::string userId() const override { return userId_; }
    void designEvent(const std::string& id, std::optional<double> amount = {},
                     const engine::Json& fields = {}) override;
    void userEvent(const engine::Json& fields) override;

    /// Tells of each event at once; the file follows a moment later.
    engine::Signal<const AnalyticsEvent&> recorded;

private:
    void record(const AnalyticsEvent& event);
    void flush();

    engine::Files& files_;
    bool simulator_;
    std::string userId_;
    bool running_ = false;
    std::string unsaved_;
    engine::Task flushing_;
};

}  // namespace desktop
