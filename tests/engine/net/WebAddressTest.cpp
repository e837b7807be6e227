/*
 * Feeds WebAddress::IsHttp a table of addresses: http and https pass in any letter case when a
 * host follows, while other schemes, missing hosts, spaces and control characters do not.
 */
#include "engine/net/WebAddress.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WebAddressTest, AcceptsOnlyWebPagesWithAHost) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // The last address states its length, 21, because a plain literal would end at the zero byte
    // and become acceptable.
    const Case cases[] = {
        {"http://example.org", true},
        {"https://example.org/store/apps/details?id=com.herofold.game", true},
        {"HTTPS://Example.org/", true},
        {"http://127.0.0.1:8080/page", true},
        {"file:///etc/passwd", false},
        {"ftp://example.org/", false},
        {"javascript:alert(1)", false},
        {"market://details?id=com.herofold.game", false},
        {"httpx://example.org", false},
        {"http:/example.org", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"", false},
        {" http://example.org", false},
        {"http://example.org/a b", false},
        {"http://example.org/\n--help", false},
        {std::string("http://example.org/\0x", 21), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(engine::WebAddress::IsHttp(c.url), c.accepted);
    }
}

}  // namespace
