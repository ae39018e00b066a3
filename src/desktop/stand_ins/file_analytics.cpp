/*
 * Keeps analytics events in a local file of limited size, along with a user id that lasts between
 * runs. Every event goes through `record`, which drops it unless `start` has switched recording
 * on, adds it to `unsaved_` as a line of JSON and then emits `recorded`. `flush` moves the waiting
 * lines to the file, from a delayed task or from the destructor.
 */
#include "desktop/stand_ins/file_analytics.hpp"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "engine/core/scheduler.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/files.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using Kind = AnalyticsEvent::Kind;

constexpr auto userIdFile = "analytics_user";
constexpr std::size_t userIdLength = 32;

/// Events come in bursts, which then cost one save.
constexpr engine::Millis flushDelay = 5s;

std::string storedOrNewUserId(engine::Files& files) {
    std::string id = files.read(engine::inDocuments(userIdFile)).value_or("");
    // An id that is missing, cut short or not a plain name is replaced, and the player counts as a
    // new user from then on.
    if (id.size() == userIdLength && engine::isPlainName(id)) return id;

    std::random_device random;
    // Four values padded to 8 digits each make the 32 characters that the check above expects;
    // unpadded, a small value would get the id rejected at the next start.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
    files.write(engine::inDocuments(userIdFile), id);
    return id;
}

const char* nameOf(Kind kind) {
    if (kind == Kind::Start) return "start";
    return kind == Kind::Design ? "design" : "user";
}

void dropOldestLines(std::string& lines, std::size_t maxSize) {
    if (lines.size() <= maxSize) return;
    // Starting one character before the cut spares a line that begins right at it. With 15
    // characters in three lines of 5 and a limit of 10, the search starts at 4, finds the line end
    // there and drops just the first line. Where no line end is found, everything goes.
    const std::size_t lineEnd = lines.find('\n', lines.size() - maxSize - 1);
    lines.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
}

}  // namespace

FileAnalytics::FileAnalytics(engine::Scheduler& scheduler, engine::Files& files,
                             const engine::DeviceInfo& device)
    : Owner(scheduler), files_(files), simulator_(device.simulator), userId_(storedOrNewUserId(files)) {}

FileAnalytics::~FileAnalytics() {
    flush();
}

void FileAnalytics::start(const engine::AnalyticsSetup& setup) {
    // Set before the start event, which `record` would otherwise drop.
    running_ = !simulator_ || setup.runInSimulator;
    record({.kind = Kind::Start, .fields = Json::object({{"build", setup.buildName}, {"user", userId_}})});
}

void FileAnalytics::designEvent(const std::string& id, std::optional<double> amount, const Json& fields) {
    record({Kind::Design, id, amount, fields});
}

void FileAnalytics::userEvent(const Json& fields) {
    record({.kind = Kind::User, .fields = fields});
}

void FileAnalytics::record(const AnalyticsEvent& event) {
    if (!running_) return;
    const Json line = Json::object({{"time", scheduler().wallTime().time_since_epoch().count()},
                                    {"kind", nameOf(event.kind)},
                                    {"id", event.id.empty() ? Json() : Json(event.id)},
                                    {"amount", event.amount},
                                    {"fields", event.fields}});
    unsaved_ += line.dump() + '\n';
    // Later events join the save already pending without putting it off, so a steady stream cannot
    // postpone it for ever.
    if (!flushing_.pending()) flushing_ = after(flushDelay, [this] { flush(); });
    recorded.emit(event);
}

void FileAnalytics::flush() {
    if (unsaved_.empty()) return;
    const engine::FileRef file = engine::inDocuments(eventsFile);
    std::string lines = files_.read(file).value_or("") + std::exchange(unsaved_, {});
    dropOldestLines(lines, maxFileSize);
    files_.write(file, lines);
}

}  // namespace desktop
