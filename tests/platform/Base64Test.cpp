// Base64 text: the RFC 4648 vectors, binary bytes, and malformed input.
#include "platform/serialization/Base64.h"

#include <gtest/gtest.h>

#include "platform/serialization/SerializationError.h"

namespace {

using Engine::Base64;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    // The lengths run through all three paddings: two signs, one and none. The last entry needs
    // its length given because it starts with a zero byte; 00 FF FE splits into 0, 15, 63 and 62,
    // which reaches both / and +.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // Line breaks and spaces are skipped when decoding.
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy "), "foobar");
}

TEST(Base64Test, RefusesMalformedText) {
    // In order: a length that is no multiple of four, a foreign character, data after padding, too
    // much padding, padding inside a group, and padding alone.
    for (const char* text : {"Zm9", "Zm9v!A==", "Zg==Zm9v", "Z===", "Zm=v", "===="}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(Base64::Decode(text), Engine::SerializationError);
    }
}

}  // namespace
