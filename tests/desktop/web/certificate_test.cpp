/*
 * Starts an HTTPS server on a loopback port with a certificate signed by its own key, then asks it
 * for the same page twice. A client with verification switched off shows that the server really
 * answers, and the web client under test must come back with an error and an empty body.
 */
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "desktop/web/web_test.hpp"

namespace desktop {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

/// Right in every way, except that nobody vouches for it.
Certificate selfSigned(const Key& key) {
    Certificate certificate(X509_new(), X509_free);
    // Valid from an hour ago until an hour ahead, so the dates are no reason for a refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing comes last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return certificate;
}

using Certificates = WebTest;

TEST_F(Certificates, AServerThatNobodyVouchesForIsRefused) {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const Certificate certificate = selfSigned(key);
    httplib::SSLServer server(certificate.get(), key.get());
    server.Get("/", [](const auto&, auto& response) { response.set_content("forged", "text/plain"); });
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });

    // Without this control, a server that never came up would also make the fetch fail and the
    // test pass.
    httplib::SSLClient trusting("127.0.0.1", port);
    trusting.enable_server_certificate_verification(false);
    const auto control = trusting.Get("/");
    const engine::WebReply reply = fetch({.url = "https://localhost:" + std::to_string(port) + "/"});
    // The listener thread joins when it is destroyed, which would wait forever if the server still
    // listened.
    server.stop();

    EXPECT_TRUE(control && control->body == "forged");
    EXPECT_TRUE(reply.isError);
    EXPECT_EQ(reply.body, "");
}

}  // namespace
}  // namespace desktop
