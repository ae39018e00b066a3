#include "surroundings.hpp"

#include <fmt/format.h>

#include <array>

#include "careful_player.hpp"
#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/stand_in_ads.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "engine/device/files.hpp"

namespace random_play {
namespace {

using namespace std::chrono_literals;
using desktop::ScriptedReply;
using engine::Json;
using State = engine::Transaction::State;

constexpr std::array routes{"/", "/catalogue/", "/catalogue/api/get_songs", "/catalogue/files/", "/maker/"};
constexpr std::array otherAnswers{"Ode", "La La La", "Greensleeves", "Three Blind Mice"};
constexpr std::array outcomes{State::Purchased, State::Cancelled, State::Failed, State::Revoked,
                              State::Restored};

}  // namespace

// One call in three clears the troubles. Of the others, one in five takes the whole network down,
// and the rest put one trouble on one route.
std::string Surroundings::changeNetwork() {
    desktop::LocalServices& services = harness_.services();
    if (oneIn(3)) {
        calmDown();
        return "all is well again";
    }
    if (oneIn(5)) {
        services.setDown(true);
        return "the network goes down";
    }
    const std::vector<std::pair<const char*, ScriptedReply>> troubles{
        {"fails", {.fail = true}},          {"is out of order", {.status = 503}}, {"hangs", {.hang = true}},
        {"breaks off", {.cutShort = true}}, {"lags", {.delay = 300ms}},           {"crawls", {.delay = 4s}}};
    // A copy, so setting `times` leaves the list of troubles alone.
    auto [what, reply] = random_.pick(troubles);
    reply.times = oneIn(2) ? random_.between(1, 6) : 0;
    const char* route = random_.pick(routes);
    services.script(route, reply);
    return fmt::format("{} {} (times: {})", route, what, reply.times);
}

// Starts from the shipped lists each time, so gaps and prices do not pile up over several calls.
// The rising version marks each playlist as changed.
std::string Surroundings::changeCatalogue() {
    ++version_;
    const Json usual = shipped("categories");
    Json playlists = Json::array();
    for (Json playlist : usual["categories"].items()) {
        const std::string id = playlist["id"].text().value();
        // The shipped playlist is never left out, since the offline player has no other to win in.
        if (id != shippedPlaylist && oneIn(8)) continue;
        playlist.set("version", version_);
        if (oneIn(3)) playlist.set("price", random_.between(0, 40));
        changeSongs(id);
        playlists.push(std::move(playlist));
    }
    harness_.services().script("/catalogue/api/get_categories",
                               {.body = Json::object({{"categories", playlists}}).dump(),
                                .delay = engine::Millis(oneIn(2) ? 0 : random_.between(0, 5000))});
    return fmt::format("the catalogue becomes version {}", version_);
}

// Drops about a quarter of the songs and gives a third of the rest another answer under the same
// entry. Songs that the player has already solved can thus vanish or change.
void Surroundings::changeSongs(const std::string& playlistId) {
    const Json usual = shipped("songs/" + playlistId);
    Json songs = Json::array();
    for (Json song : usual["elements"].items()) {
        if (oneIn(4)) continue;
        if (oneIn(3)) song.set("answer", random_.pick(otherAnswers));
        songs.push(std::move(song));
    }
    harness_.services().script("/catalogue/api/get_songs/" + playlistId,
                               {.body = Json::object({{"elements", songs}}).dump()});
}

Json Surroundings::shipped(const std::string& name) {
    return harness_.files().readJson("stand_ins/catalogue/" + name + ".json");
}

std::string Surroundings::changeStoreAndAds() {
    desktop::Machine& machine = harness_.machine();
    // The assignment replaces the whole script, so an answer from an earlier call is gone unless a
    // new one is drawn. `store` and `ads` refer to the scripts themselves, so the lines after each
    // assignment still take effect.
    auto& store = machine.store().script() = {.purchasesAllowed = !oneIn(5), .silent = oneIn(5)};
    if (oneIn(2)) store.answer = random_.pick(outcomes);
    auto& ads = machine.ads().script() = {.videosInStock = !oneIn(4), .interstitialsInStock = !oneIn(4)};
    if (oneIn(4)) ads.showError = "No fill";
    machine.socialNetwork().script().error = oneIn(4) ? std::optional("Offline") : std::nullopt;
    harness_.setBrowserWorks(!oneIn(4));
    return fmt::format("the store changes (allowed: {}, silent: {}, answer: {}), and the ads (failing: {})",
                       store.purchasesAllowed, store.silent,
                       store.answer ? static_cast<int>(*store.answer) : -1, ads.showError.has_value());
}

// Brings back the network, the usual catalogue and the store, and lets go of requests that were
// left hanging. The ads, the social network and the browser stay as they are, so
// `proveNotStranded` demands a win even while those fail.
void Surroundings::calmDown() {
    desktop::LocalServices& services = harness_.services();
    services.setDown(false);
    services.clearScripts();
    services.release();
    harness_.machine().store().script() = {};
}

}  // namespace random_play
