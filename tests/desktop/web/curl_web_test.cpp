/*
 * Drives the web client against local services that play scripted replies, then checks the reply,
 * the saved file and what the server saw. Most tests go through the fixture's client on a virtual
 * clock, where a fetched request has to end within one frame. Two tests build a client of their
 * own: one to let outside hosts through to a proxy, one to run on real time.
 */
#include <cstdlib>
#include <memory>
#include <vector>

#include "desktop/web/web_test.hpp"

namespace desktop {
namespace {

using engine::WebReply;
using engine::WebRequest;
using testing::ElementsAre;
using testing::IsEmpty;

using Requests = WebTest;

const engine::FileRef song = engine::inDocuments("songs/1.mp3");

ScriptedReply redirectTo(const std::string& address, int status = 302) {
    return {.status = status, .body = "", .headers = {{"Location", address}}};
}

TEST_F(Requests, CarryTheirMethodHeadersAndBody) {
    services.script("/echo", {.status = 201, .body = "made"});
    // The length is spelled out because the text holds a zero byte; without it the string would
    // end after "a".
    const std::string body("a\0b", 3);

    const WebReply reply = fetch({.url = local("/echo?to=a%26b"),
                                  .method = WebRequest::Method::Post,
                                  .headers = {{"X-Key", "k"}},
                                  .body = body});

    EXPECT_FALSE(reply.isError);
    EXPECT_EQ(reply.status, 201);
    EXPECT_EQ(reply.body, "made");
    const ServiceRequest seen = services.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.query("to"), "a&b");
    EXPECT_EQ(seen.header("x-key"), "k");
    // Curl by itself labels a posted body as a form, so an empty value here means that label was
    // held back.
    EXPECT_EQ(seen.header("content-type"), "");
    EXPECT_EQ(seen.body, body);

    // The line break would turn one header into two, so the whole request has to fail.
    EXPECT_TRUE(fetch({.url = local("/echo"), .headers = {{"X-Key", "k\r\nX-Other: 1"}}}).isError);
}

TEST_F(Requests, ACompleteDownloadReplacesTheFileAndReportsProgress) {
    files.write(song, "earlier");
    engine::WebProgress progress;

    const WebReply reply =
        fetch({.url = local("/speed-tests/500ko.jpg"), .saveTo = song, .onProgress = [&](const auto& latest) {
                   progress = latest;
               }});

    EXPECT_FALSE(reply.isError);
    // The bytes went into the file, so the body stays empty. A failed download, as in the next
    // test, brings its text in the body instead.
    EXPECT_EQ(reply.body, "");
    EXPECT_EQ(reply.bytesTransferred, 512000);
    EXPECT_EQ(files.size(song), 512000u);
    EXPECT_EQ(progress.bytesTransferred, 512000);
    EXPECT_EQ(progress.bytesExpected, 512000);
}

TEST_F(Requests, AnyOtherDownloadIsAnErrorAndLeavesTheEarlierFile) {
    // Each case is a script, then the status and body expected. A 302 without a Location is a
    // final answer, not a hop. The cut-short reply keeps its status 200 and the four of eight
    // characters that arrived, yet is still an error; the failing one never gets a status, hence
    // 0.
    const struct {
        ScriptedReply script;
        int status;
        std::string body;
    } cases[] = {
        {{.status = 404, .body = "no such song"}, 404, "no such song"},
        {{.status = 500, .body = "sorry"}, 500, "sorry"},
        {{.status = 302, .body = "to nowhere"}, 302, "to nowhere"},
        {{.body = "12345678", .cutShort = true}, 200, "1234"},
        {{.fail = true}, 0, ""},
    };
    files.write(song, "earlier");
    for (const auto& [script, status, body] : cases) {
        SCOPED_TRACE(status);
        services.script("/", script);
        const WebReply reply = fetch({.url = local("/song"), .saveTo = song});
        EXPECT_TRUE(reply.isError);
        EXPECT_FALSE(reply.timedOut);
        EXPECT_EQ(reply.status, status);
        EXPECT_EQ(reply.body, body);
        EXPECT_EQ(files.read(song), "earlier");
    }
}

TEST_F(Requests, AReplyThatCannotBeSavedOrIsTooLargeIsAnError) {
    // Documents live in a folder directly below the temporary one, so this path would land beside
    // them, exactly where the next check looks.
    EXPECT_TRUE(fetch({.url = local("/probe/"), .saveTo = engine::inDocuments("../outside")}).isError);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "outside"));

    // One byte over the limit, which holds even when the reply is meant for a file.
    services.script("/huge", {.body = std::string(CurlWeb::maxReplyBytes + 1, 'x')});
    EXPECT_TRUE(fetch({.url = local("/huge"), .saveTo = song}).isError);
    EXPECT_FALSE(files.exists(song));

    files.failWrites();
    EXPECT_TRUE(fetch({.url = local("/probe/"), .saveTo = song}).isError);
}

TEST_F(Requests, OnlyWebAddressesAreFetchedOrFollowed) {
    // The file really exists, so a client that did read file addresses would return its text and
    // fail the check for an empty body.
    files.write(engine::inDocuments("secret"), "secret");
    const std::string path = files.pathOf(engine::inDocuments("secret")).value();
    const std::string server = "127.0.0.1:" + std::to_string(services.port());

    // The gopher address carries a whole HTTP request in its path, with %0d%0a as the line break.
    // A client that followed it would reach /probe/ on the local server, which the last check of
    // this test would notice.
    for (const std::string& address : {"file://" + path, "file://localhost" + path,
                                       "gopher://" + server + "/_GET%20/probe/%20HTTP/1.0%0d%0a"}) {
        SCOPED_TRACE(address);
        services.script("/hop", redirectTo(address));
        // Each address is tried directly and then as the target of a redirect, since the two could
        // be checked in different places.
        for (const WebReply& reply : {fetch({.url = address}), get("/hop")}) {
            EXPECT_TRUE(reply.isError);
            EXPECT_EQ(reply.body, "");
        }
    }
    // Empty, without a host, and without a scheme. The last one would succeed if the client
    // guessed http.
    for (const std::string& address : {std::string(), std::string("http://"), server + "/probe/"}) {
        EXPECT_TRUE(fetch({.url = address}).isError) << address;
    }
    EXPECT_THAT(services.targets("/probe"), IsEmpty());
}

TEST_F(Requests, RedirectsEndAndKeepHeadersFromOtherServers) {
    const WebRequest post{
        .url = local("/a"), .method = WebRequest::Method::Post, .headers = {{"X-Key", "k"}}, .body = "b"};
    services.script("/a", redirectTo("/b", 307));
    services.script("/b", redirectTo("http://127.0.0.1:" + std::to_string(services.port()) + "/probe/"));

    EXPECT_EQ(fetch(post).body, "online\n");

    const auto seen = services.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].body, "b");
    EXPECT_EQ(seen[1].header("x-key"), "k");
    EXPECT_EQ(seen[2].method, "GET");
    EXPECT_EQ(seen[2].header("x-key"), "");

    services.script("/loop", redirectTo("/loop"));
    EXPECT_TRUE(get("/loop").isError);
}

TEST_F(Requests, AProxyServesOutsideHostsOnlyAndTheSwitchRefusesThose) {
    const LocalServices proxy(files);
    setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(proxy.port())).c_str(), 1);
    // Names an unrelated host, so this variable cannot be what keeps local requests away from the
    // proxy.
    setenv("no_proxy", "nothing.example", 1);
    services.script("/hop", redirectTo("http://outside.example/hop"));

    EXPECT_FALSE(get("/probe/").isError);
    EXPECT_TRUE(get("/hop").isError);
    EXPECT_TRUE(fetch({.url = "http://outside.example/"}).isError);
    EXPECT_THAT(proxy.targets(), IsEmpty());

    // A fresh client has not been told to refuse outside hosts. A proxy is asked for the full
    // address, which is why the target is more than a path.
    CurlWeb(scheduler, files, services.port()).requestBlocking({.url = "http://outside.example/"});
    EXPECT_THAT(proxy.targets(), ElementsAre("http://outside.example/"));
    unsetenv("http_proxy");
}

TEST_F(Requests, DelaysAndTimeOutsRunOnTheVirtualClock) {
    services.script("/slow", {.body = "late", .delay = 3s});
    services.script("/stuck", {.body = "never", .hang = true});
    std::vector<WebReply> replies;
    const auto keep = [&](const WebReply& reply) { replies.push_back(reply); };
    web.request(owner, {.url = local("/stuck"), .timeout = 5s, .saveTo = song}, keep);
    web.request(owner, {.url = local("/slow"), .timeout = 5s}, keep);

    // The frames add up to 0, 2999, 3000, 4999 and 5000 ms, so the delay of 3 s and the time-out
    // of 5 s are each checked one millisecond early and then on the dot.
    frame(0ms);
    frame(2999ms);
    EXPECT_THAT(replies, IsEmpty());
    frame(1ms);
    EXPECT_EQ(replies.at(0).body, "late");
    frame(1999ms);
    EXPECT_EQ(replies.size(), 1u);
    frame(1ms);
    EXPECT_TRUE(replies.at(1).isError && replies.at(1).timedOut);

    // Letting the stuck reply go after its time-out must neither call back a second time nor write
    // the file.
    services.release();
    frame();
    EXPECT_EQ(replies.size(), 2u);
    EXPECT_FALSE(files.exists(song));
    EXPECT_TRUE(web.requestBlocking({.url = local("/stuck")}).timedOut);
}

TEST_F(Requests, RepliesComeInOrderAndNeverAfterACancelOrTheOwnersEnd) {
    auto passing = std::make_unique<engine::Owner>(scheduler);
    std::vector<std::string> order;
    // Assigned only after the first request is made. That is early enough, because callbacks run
    // in a later poll and not inside the call.
    engine::Task cancelled;
    web.request(owner, {.url = local("/speed-tests/500ko.jpg")}, [&](const auto&) {
        order.emplace_back("large");
        cancelled.cancel();
        passing.reset();
        web.request(owner, {.url = local("/probe/")}, [&](const auto&) { order.emplace_back("next"); });
    });
    const WebRequest download{.url = local("/probe/"), .saveTo = song};
    cancelled = web.request(owner, download, [&](const auto&) { order.emplace_back("cancelled"); });
    web.request(*passing, download, [&](const auto&) { order.emplace_back("orphan"); });
    web.request(owner, {.url = local("/probe/")}, [&](const auto&) { order.emplace_back("small"); });

    frame();
    // The request made inside the callback waits for the next frame, while "small", already under
    // way, still arrives in this one.
    EXPECT_THAT(order, ElementsAre("large", "small"));
    frame();
    EXPECT_THAT(order, ElementsAre("large", "small", "next"));
    EXPECT_FALSE(files.exists(song));
    EXPECT_EQ(web.pendingCount(), 0u);
}

TEST_F(Requests, OnARealClockManyRunSideBySideAndNoneHoldsUpTheLoop) {
    // This client is not put in lockstep, so real time passes and the loop below has to keep
    // polling it.
    CurlWeb free(scheduler, files, services.port());
    services.script("/stuck", {.hang = true});
    services.script("/hop", redirectTo("/probe/"));
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
        free.request(owner, {.url = local("/stuck")});
        free.request(owner, {.url = local("/hop")}, [&](const auto& reply) {
            EXPECT_EQ(reply.body, "online\n");
            ++answered;
        });
    }

    while (answered < 20) free.poll();

    // The twenty stuck requests are still open, so they held up none of the redirected ones.
    EXPECT_EQ(free.pendingCount(), 20u);
    EXPECT_EQ(free.requestBlocking({.url = local("/hop")}).body, "online\n");
    EXPECT_TRUE(free.requestBlocking({.url = local("/stuck"), .timeout = 5ms}).timedOut);
}

}  // namespace
}  // namespace desktop
