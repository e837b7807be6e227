/*
 * Checks that a web result survives being packed into one string of bytes and read back. Encode
 * feeds Decode in the round trips, while damaged and hand-written records go to Decode alone and
 * must give an empty optional.
 */
#include "engine/net/WebResultRecord.h"

#include <gtest/gtest.h>

namespace {

using engine::WebResult;
using engine::WebResultRecord;

TEST(WebResultRecordTest, ResultsComeBackAsTheyWent) {
    // The length 14 keeps the zero byte: built from the literal alone, the string would end after
    // "line\n".
    const WebResult results[] = {
        {true, 200, std::string("line\n\0binary \xff", 14), ""},
        {false, 404, "not found", "HTTP status 404"},
        {false, 0, "", "Could not resolve host: example.invalid"},
        {true, 204, "", ""},
    };
    for (const WebResult& sent : results) {
        SCOPED_TRACE(sent.error);
        const std::optional<WebResult> received = WebResultRecord::Decode(WebResultRecord::Encode(sent));
        ASSERT_TRUE(received.has_value());
        EXPECT_EQ(received->ok, sent.ok);
        EXPECT_EQ(received->status, sent.status);
        EXPECT_EQ(received->body, sent.body);
        EXPECT_EQ(received->error, sent.error);
    }
}

TEST(WebResultRecordTest, AnythingButOneWholeRecordIsRefused) {
    const std::string whole = WebResultRecord::Encode({true, 200, "hello", ""});
    // Shows that the record decodes before it is cut or extended, so one byte less or more is what
    // gets it refused.
    ASSERT_TRUE(WebResultRecord::Decode(whole).has_value());
    for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1), whole + "x",
                                    std::string("1 200 0"), std::string("2 200 0 0\n"), std::string("1 200 0 -1\n"),
                                    std::string("1 200 0 18446744073709551615\nhello"),
                                    std::string("1 200 2000 0\n") + std::string(2000, 'e'), std::string("one 200 0 0\n")}) {
        // Forty bytes name the case without printing the 2000 byte one whole.
        SCOPED_TRACE(bytes.substr(0, 40));
        EXPECT_FALSE(WebResultRecord::Decode(bytes).has_value());
    }
}

TEST(WebResultRecordTest, LongErrorsAreCut) {
    const std::optional<WebResult> received =
        WebResultRecord::Decode(WebResultRecord::Encode({false, 0, "", std::string(5000, 'e')}));
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->error, std::string(WebResultRecord::MAX_ERROR_BYTES, 'e'));
}

}  // namespace
