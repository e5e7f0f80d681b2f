/*
 * Makes real requests to a local TLS server and checks which of them the client accepts. The
 * server writes its port to a shared folder together with the certificate, and SetUp waits for
 * that port. Each fetch then creates a client with its own options and runs frames until the
 * answer arrives.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include <thread>

#include "desktop/local/CurlHttpsClient.h"
#include "support/TemporaryFolder.h"
#include "support/TestApp.h"

namespace wk {
namespace {

using namespace std::chrono_literals;

/// Talks to tests/tools/tls_server.py on the loopback address, which ends when its input is closed.
struct CurlHttpsClientTest : TestApp, testing::Test {
    TemporaryFolder folder;
    // Declared after the folder and so destroyed before it: pclose ends the server's input and
    // waits for it to exit while its files still exist.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> server{
        popen(("python3 '" WOBBLEKIN_SOURCE_DIR "/tests/tools/tls_server.py' '" + folder.Path().string() + "'").c_str(),
              "w"),
        pclose};
    std::string port;

    void SetUp() override {
        // Polls for up to 20 seconds, as the server needs time to start and choose its port.
        for (int tries = 0; tries < 2000 && port.empty(); ++tries) {
            std::this_thread::sleep_for(10ms);
            std::ifstream(folder.Path() / "port") >> port;
        }
        ASSERT_FALSE(port.empty());
    }

    bool Fetch(const std::string& url, CurlHttpsClient::Options options) {
        CurlHttpsClient client(std::move(options));
        std::optional<bool> answer;
        client.Get(url, [&answer](bool isSuccess) { answer = isSuccess; });
        // Get must return first and answer from a later frame, so callers need not expect their
        // callback to run inside the call.
        EXPECT_FALSE(answer) << "answered inside the call";
        // The loop has no limit of its own and relies on the client answering failures and
        // timeouts as well.
        for (; !answer; std::this_thread::sleep_for(2ms)) Frames();
        return *answer;
    }
};

TEST_F(CurlHttpsClientTest, SucceedsOnlyForATrustedServerThatAnswersInTime) {
    const std::string site = "https://127.0.0.1:" + port;
    const CurlHttpsClient::Options trusting{.authorities = folder.Path() / "certificate.pem"};

    EXPECT_TRUE(Fetch(site + "/", trusting));
    EXPECT_FALSE(Fetch(site + "/", {})) << "an unknown certificate";
    // The same server and the same accepted authority, but the certificate does not name this
    // host.
    EXPECT_FALSE(Fetch("https://localhost:" + port + "/", trusting)) << "another host's certificate";
    EXPECT_FALSE(Fetch(site + "/missing", trusting));
    EXPECT_FALSE(Fetch("file:///dev/null", trusting));

    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Fetch(site + "/silent", {.timeout = 300ms, .authorities = trusting.authorities}));
    // The limit is far above the 300 ms timeout to leave room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

}  // namespace

}  // namespace wk
