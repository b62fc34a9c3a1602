/*
 * Fetches from a real loopback server that answers whole, with an error status, cut short or not
 * at all, and checks which replies count as whole and which status they carry. A second table
 * checks which host settings yield an update address and which yield an empty one.
 */
#include <gtest/gtest.h>

#include "platform/HttpFetch.h"
#include "tests/app/WindowTestSupport.h"
#include "tests/platform/TestHttpServer.h"

namespace rv5 {
namespace {

using testing::Answer;

struct FetchCase {
    const char* covers;
    Answer answer;
    qint64 maxBytes;
    bool whole;
    // Stays 0 when the connection ends before any status line arrives; a truncated or overlong
    // reply still carries its 200, so status alone does not prove success.
    int status;
};

TEST(HttpFetchTest, SaysWhetherTheReplyArrivedWhole) {
    testing::EnsureApplication();
    const FetchCase cases[] = {
        {"whole reply", testing::Ok("12345"), 100, true, 200},
        {"not found", testing::Status(404, "x"), 100, false, 404},
        {"cut short of its announced length", testing::CutShort("12345"), 100, false, 200},
        {"connection dropped", testing::Drop(), 100, false, 0},
        {"longer than we hold", testing::Ok(std::string(5000, 'x')), 1000, false, 200},
    };
    for (const FetchCase& c : cases) {
        testing::TestUpdateServer server;
        // The key must equal the path requested below, since the server answers 404 to a path it
        // does not know.
        server.answers["/f"] = c.answer;
        HttpFetch fetch;
        const HttpReply reply = fetch.Get(UpdateHostUrl(server.host(), QStringLiteral("/f")), 10000, c.maxBytes);
        EXPECT_EQ(reply.ArrivedWhole(), c.whole) << c.covers;
        EXPECT_EQ(reply.status, c.status) << c.covers;
        EXPECT_FALSE(fetch.busy()) << c.covers;
    }
}

struct HostCase {
    const char* covers;
    const char* setting;
    const char* url;
};

TEST(HttpFetchTest, BuildsTheUpdateAddressFromTheHostSetting) {
    const HostCase cases[] = {
        {"bare host", "updates.example", "http://updates.example/podatci/DBdatumi.txt"},
        {"host and port", "127.0.0.1:8080", "http://127.0.0.1:8080/podatci/DBdatumi.txt"},
        {"https with a base path", "https://h.example/base/", "https://h.example/base/podatci/DBdatumi.txt"},
        {"no host set", "", ""},
        {"another scheme", "file:///etc", ""},
        {"a query", "http://h.example/?x=1", ""},
    };
    for (const HostCase& c : cases) {
        // A rejected setting shows up as an empty address, which prints as an empty string.
        EXPECT_EQ(UpdateHostUrl(QString::fromLatin1(c.setting), QStringLiteral("/podatci/DBdatumi.txt")).toString(),
                  QString::fromLatin1(c.url))
            << c.covers;
    }
}

}  // namespace
}  // namespace rv5
