/*
 * Simulates a device whose time moves only when a test says so, and records what the program on it
 * does. The machine is built on first use and dropped by switchOff, while the state around it,
 * such as the disk, the local services, the calendar and the records, stays for the next run.
 * Every frame goes through step, which moves the calendar, the services and the machine by the
 * same amount. Setup has to be changed before the first call that needs the part it describes.
 */
#include "support/harness.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/devices.hpp"
#include "desktop/web/curl_web.hpp"
#include "engine/core/url.hpp"
#include "support/harness_state.hpp"

namespace support {

using engine::Millis;

namespace {

/// Whole milliseconds add up exactly, and these make 60 frames a second.
constexpr std::array<Millis, 3> frameLengths{17ms, 17ms, 16ms};
constexpr std::string_view mailScheme = "mailto:";

engine::WallTime firstNoon() {
    // tm_mon counts from 0 and tm_year from 1900. The -1 leaves it to mktime whether summer time
    // applies, so it is noon by the local clock in any time zone.
    std::tm noon{.tm_hour = 12, .tm_mday = 15, .tm_mon = 5, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return engine::WallTime(std::chrono::seconds(std::mktime(&noon)));
}

engine::Mail mailOf(const std::string& address) {
    const desktop::ServiceRequest form{.target = address};
    // Expects an address that begins with the scheme. "mailto:someone?subject=Hi" is cut at the
    // question mark and then loses its first 7 characters, which leaves "someone". Decoding comes
    // last, so an encoded question mark does not end the recipient early.
    const std::string to = address.substr(0, address.find('?')).substr(mailScheme.size());
    return {.to = engine::percentDecode(to), .subject = form.query("subject"), .body = form.query("body")};
}

}  // namespace

void Harness::State::print(std::string_view line) {
    consoleLines.emplace_back(line);
    // These whole lines share a list with the bare file names that switchOn records for failed
    // images.
    if (line.find("Missing asset") != std::string_view::npos) missingAssets.emplace_back(line);
    if (std::getenv("PELLORA_CONSOLE") != nullptr) std::cout << line << '\n';
}

desktop::Handover Harness::State::open(const std::string& address) {
    // A test's own opener takes over entirely: nothing is recorded, and the focus is left to it.
    if (opener) return opener(address);
    if (!browserWorks) return desktop::Handover::settled(address, false);
    if (address.starts_with(mailScheme)) {
        mails.push_back(mailOf(address));
    } else {
        openedUrls.push_back(address);
    }
    // Only a successful opening takes the focus away, as when a browser or mail program comes to
    // the front.
    machine->setFocused(false);
    return desktop::Handover::settled(address, true);
}

Harness::Harness() : state_(std::make_unique<State>()) {
    setCalendar(firstNoon());
}

Harness::~Harness() = default;

DeviceSetup& Harness::setup() {
    return state_->setup;
}

engine::DisplayConfig Harness::displayConfig(const engine::DeviceInfo& /*device*/) {
    return {.content = setup().content, .variants = {{.suffix = "@2x", .density = 2, .fromScale = 1.2}}};
}

void Harness::switchOn() {
    State& state = *state_;
    auto device = desktop::describeDevice(setup().device, setup().locale, setup().simulator);
    // The adjustment comes before displayConfig and the machine, so both see the changed device.
    if (setup().adjust) setup().adjust(device);

    // Each run draws other numbers, so that what was not saved does not come back by chance.
    const desktop::MachineSetup parts{.device = device,
                                      .display = displayConfig(device),
                                      .pixelScale = setup().pixelScale,
                                      .seed = setup().seed + (state.runs++ << 32U),
                                      .calendar = [this] { return calendar(); },
                                      .servicesPort = services().port(),
                                      .open = [&state](const auto& address) { return state.open(address); }};
    desktop::Machine& machine = state.machine.emplace(parts, disk(), state);
    machine.web().refuseOutsideHosts();
    // The callback can rely on the services being there, because asking for their port above has
    // created them.
    machine.web().runInLockstep([&state](const std::string& id) { return state.services->holds(id); });

    state.owner.emplace(scheduler());
    // The harness's own connections hang on a second owner, apart from the one that owner() gives
    // to tests.
    const engine::Owner& recorder = state.recorder.emplace(scheduler());
    machine.analytics().recorded.connect(
        recorder, [&state](const auto& event) { state.analyticsEvents.push_back(event); });
    display().imageFailed().connect(recorder, [&state](const engine::FileRef& file) {
        // A failed image from any other directory is not an asset of the build, so it does not
        // count as missing.
        if (file.dir == engine::Directory::Resources) state.missingAssets.push_back(file.name);
    });
}

void Harness::switchOff() {
    // Both owners were made from the machine's scheduler and may hold connections to its signals,
    // so they go first.
    state_->owner.reset();
    state_->recorder.reset();
    state_->machine.reset();
}

desktop::Machine& Harness::machine() {
    if (!state_->machine) switchOn();
    return *state_->machine;
}

const engine::Platform& Harness::platform() {
    return machine().platform();
}

engine::Owner& Harness::owner() {
    // Called for its effect: switching on is what fills the owner.
    machine();
    return *state_->owner;
}

desktop::LocalServices& Harness::services() {
    if (!state_->services) state_->services.emplace(disk());
    return *state_->services;
}

desktop::DiskFiles& Harness::disk() {
    if (!state_->disk) {
        // The resources folder is read from the setup only here. The disk outlives switchOff, so a
        // later change of that folder has no effect.
        state_->disk.emplace(setup().resources.value_or(PELLORA_BUILD_FOLDER "/resources"), state_->documents,
                             state_->temporary);
    }
    return *state_->disk;
}

Millis Harness::step(Millis limit) {
    // The lengths repeat every 50ms, and a limit cuts the last frame short: 40ms from a fresh
    // start run as 17, 17 and 6.
    const Millis elapsed = std::min(limit, frameLengths.at(state_->frames++ % frameLengths.size()));
    desktop::Machine& device = machine();
    state_->sinceEpoch += elapsed;
    // The calendar and the services move first, so the machine's frame already meets the new time
    // and whatever the services have ready.
    services().advance(elapsed);
    device.step(elapsed);
    return elapsed;
}

void Harness::nextFrame() {
    step(Millis::max());
}

void Harness::advance(Millis time) {
    // The condition never holds, so the whole time is used up. A time of zero runs no frame.
    advanceUntil([] { return false; }, time);
}

bool Harness::advanceUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time, and one met by the final frame still counts. A limit of 20ms gives
    // frames of 17 and 3 at most.
    for (Millis left = limit; !condition();) {
        if (left <= 0ms) return false;
        left -= step(left);
    }
    return true;
}

void Harness::skipAhead(std::chrono::seconds time) {
    // Only the calendar jumps. No frame runs, and neither the machine nor the services notice time
    // passing.
    state_->sinceEpoch += time;
}

void Harness::setCalendar(engine::WallTime moment) {
    state_->sinceEpoch = moment.time_since_epoch();
}

engine::WallTime Harness::calendar() const {
    // Milliseconds are kept in the sum and dropped only here, so that short frames still add up to
    // seconds: 1999ms reads as 1 second.
    return engine::WallTime(std::chrono::floor<std::chrono::seconds>(state_->sinceEpoch));
}

const std::vector<std::string>& Harness::consoleLines() const {
    return state_->consoleLines;
}

bool Harness::printed(std::string_view partOfLine) const {
    return std::ranges::any_of(consoleLines(),
                               [&](const auto& line) { return line.find(partOfLine) != std::string::npos; });
}

const std::vector<desktop::AnalyticsEvent>& Harness::analyticsEvents() const {
    return state_->analyticsEvents;
}

std::vector<std::string> Harness::analyticsIds() const {
    std::vector<std::string> ids;
    for (const auto& event : analyticsEvents()) {
        // Other kinds of event are left out; analyticsEvents() has them all, in the order they
        // were recorded.
        if (event.kind == desktop::AnalyticsEvent::Kind::Design) ids.push_back(event.id);
    }
    return ids;
}

const std::vector<std::string>& Harness::openedUrls() const {
    return state_->openedUrls;
}

const std::vector<engine::Mail>& Harness::mails() const {
    return state_->mails;
}

void Harness::forgetRecords() {
    // Opened addresses, mails and missing assets are kept.
    std::exchange(state_->consoleLines, {});
    std::exchange(state_->analyticsEvents, {});
    services().forgetRequests();
}

std::vector<std::string>& Harness::missingAssets() {
    return state_->missingAssets;
}

void Harness::setBrowserWorks(bool works) {
    state_->browserWorks = works;
}

void Harness::setOpener(desktop::Opener opener) {
    state_->opener = std::move(opener);
}

bool Harness::exitRequested() {
    return machine().exitRequested();
}

const std::filesystem::path& Harness::documentsFolder() const {
    return state_->documents;
}

bool Harness::hasDocument(const std::string& name) const {
    // The document methods go through testFiles and not disk(), so they work while the device is
    // off and do not switch it on.
    return state_->testFiles.exists(engine::inDocuments(name));
}

std::optional<std::string> Harness::readDocument(const std::string& name) const {
    return state_->testFiles.read(engine::inDocuments(name));
}

engine::Json Harness::readJson(const std::string& name) const {
    return state_->testFiles.readJson(engine::inDocuments(name));
}

void Harness::writeDocument(const std::string& name, std::string_view content) {
    if (!state_->testFiles.write(engine::inDocuments(name), content)) {
        // Throwing here stops a test from going on without the file it set up.
        throw std::runtime_error("Cannot write the document " + name);
    }
}

void Harness::writeJson(const std::string& name, const engine::Json& json) {
    writeDocument(name, json.dump());
}

void Harness::removeDocument(const std::string& name) {
    state_->testFiles.remove(engine::inDocuments(name));
}

desktop::Pixels Harness::pixels() {
    // Draws anew without a step, so the picture shows the current state and no time passes.
    display().draw();
    return machine().renderer().readPixels();
}

engine::Color Harness::colorAt(engine::Point content) {
    const desktop::Pixels frame = pixels();
    // Content units become pixels by the ratio of the widths. With 800 pixels for a width of 400
    // the scale is 2, and x = 10.4 gives 20.8, cut to pixel 20.
    const double scale = frame.width / display().width();
    return frame.at(static_cast<int>(content.x * scale), static_cast<int>(content.y * scale));
}

std::optional<engine::Bounds> Harness::painted(const engine::Bounds& area,
                                               const std::function<bool(engine::Color)>& finds) {
    const desktop::Pixels frame = pixels();
    const double scale = frame.width / display().width();
    std::optional<engine::Bounds> found;
    // Pixels that the area covers only in part are searched too. At scale 2, an area from 1.2 to
    // 2.2 takes in pixels 2, 3 and 4, so the result can reach slightly beyond the area.
    for (int y = static_cast<int>(area.top * scale); y < area.bottom * scale; ++y) {
        for (int x = static_cast<int>(area.left * scale); x < area.right * scale; ++x) {
            if (!finds(frame.at(x, y))) continue;
            // A pixel has an extent of its own: pixel 4 at scale 2 spans 2 to 2.5. The result
            // grows to enclose each match, and stays empty if there is none.
            const engine::Bounds pixel{x / scale, y / scale, (x + 1) / scale, (y + 1) / scale};
            found = !found ? pixel
                           : engine::Bounds{
                                 std::min(found->left, pixel.left), std::min(found->top, pixel.top),
                                 std::max(found->right, pixel.right), std::max(found->bottom, pixel.bottom)};
        }
    }
    return found;
}

std::filesystem::path Harness::screenshot(const std::string& name) {
    const char* chosen = std::getenv("PELLORA_SCREENSHOTS");
    const std::filesystem::path folder = chosen != nullptr ? chosen : PELLORA_BUILD_FOLDER "/screenshots";
    std::filesystem::path file = folder / (name + ".png");
    // The name may hold folders: "menu/start" becomes start.png in a folder menu, created if need
    // be.
    std::filesystem::create_directories(file.parent_path());
    if (!pixels().savePng(file)) throw std::runtime_error("Cannot write " + file.string());
    return file;
}

}  // namespace support
