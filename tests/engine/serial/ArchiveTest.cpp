/*
 * Checks that records survive the trip to JSON and back, and that input which does not fit is
 * refused with a message. Sample and Part list their fields in one Serialize method that serves
 * both writing and reading, so the two directions cannot drift apart. The tests compare exact
 * text, since key order, number digits and error wording are all part of what is promised.
 */
#include "engine/serial/Archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

enum class Mood { Calm = 0, Cross = -3 };

// The default of 7 differs from zero, so a Part made by default can be told from one whose size
// was cleared.
struct Part {
    int size = 7;

    void Serialize(Archive& archive) { archive.Field("size", size); }
};

struct Sample {
    bool flag = false;
    int64_t ticks = 0;
    uint64_t medals = 0;
    float rate = 0;
    Mood mood = Mood::Calm;
    std::string name;
    std::shared_ptr<Part> part;
    std::vector<std::shared_ptr<Part>> parts;
    std::vector<bool> results;
    std::array<int, 2> pair{1, 2};

    // The order of these calls is the order of the keys in the JSON.
    void Serialize(Archive& archive) {
        archive.Field("flag", flag);
        archive.Field("ticks", ticks);
        archive.Field("medals", medals);
        archive.Field("rate", rate);
        archive.Field("mood", mood);
        archive.Field("name", name);
        archive.Field("part", part);
        archive.Field("parts", parts);
        archive.Field("results", results);
        archive.Field("pair", pair);
    }
};

Sample RoundTrip(const Sample& sample) {
    Sample read;
    EXPECT_TRUE(Archive::FromJson(Archive::ToJson(sample), read));
    return read;
}

TEST(ArchiveTest, WritesCompactJsonInFieldOrderAndReadsItBackExactly) {
    const Sample sample{true,         INT64_MIN + 1, UINT64_MAX, 0.1f,
                        Mood::Cross,  "a\"{\n한",    nullptr,    {std::make_shared<Part>(Part{1}), nullptr},
                        {true, false}};
    const std::string json = R"({"flag":true,"ticks":-9223372036854775807,"medals":18446744073709551615,"rate":0.1,)"
                             R"("mood":-3,"name":"a\"{\n한","part":{"size":7},"parts":[{"size":1},{"size":7}],)"
                             R"("results":[true,false],"pair":[1,2]})";
    EXPECT_EQ(Archive::ToJson(sample), json);
    // Null pointers were written as default parts, {"size":7}, and come back as real objects. The
    // text is therefore compared, not the pointers.
    EXPECT_EQ(Archive::ToJson(RoundTrip(sample)), json);
}

TEST(ArchiveTest, WhateverIsWrittenCanBeRead) {
    // JSON has no number for NaN or infinity, so these come back as 0 and as the lowest float. A
    // byte that is not UTF-8 becomes the replacement character.
    EXPECT_EQ(RoundTrip({.rate = NAN}).rate, 0);
    EXPECT_EQ(RoundTrip({.rate = -INFINITY}).rate, std::numeric_limits<float>::lowest());
    EXPECT_EQ(RoundTrip({.name = "a\xff"}).name, "a\uFFFD");
}

TEST(ArchiveTest, IgnoresUnknownKeysAndKeepsAbsentFields) {
    Sample sample{.ticks = 5};
    // Absence is handled at each depth: the empty part keeps its size of 7, and the one-element
    // list leaves the second of the pair at 2.
    ASSERT_TRUE(Archive::FromJson(R"({"later":[{}],"parts":[{}],"pair":[9]})", sample));
    EXPECT_EQ(sample.ticks, 5);
    EXPECT_EQ(sample.parts.at(0)->size, 7);
    EXPECT_THAT(sample.pair, testing::ElementsAre(9, 2));
}

TEST(ArchiveTest, RefusesWhatDoesNotFitAndNamesTheField) {
    // The numbers sit just past a limit where they can: one above INT64_MAX and one below the
    // smallest int. In the nested case the message names the inner field, without "part".
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {R"({"flag":true)", "not JSON"},
        {"[]", "not a record"},
        {R"({"flag":1})", "flag: not a flag"},
        {R"({"ticks":9223372036854775808})", "ticks: out of range"},
        {R"({"ticks":1.5})", "ticks: not an integer"},
        {R"({"medals":-1})", "medals: not a count"},
        {R"({"rate":1e39})", "rate: out of range"},
        {R"({"name":null})", "name: not a text"},
        {R"({"parts":{}})", "parts: not a list"},
        {R"({"part":{"size":-2147483649}})", "size: out of range"},
    };
    for (const auto& [json, expected] : cases) {
        Sample sample;
        std::string error;
        EXPECT_FALSE(Archive::FromJson(json, sample, &error)) << json;
        EXPECT_EQ(error, expected);
    }
}

TEST(ArchiveTest, FindsTheValueAtAPointer) {
    constexpr auto kJson = R"({"a":[{"z":1,"b":18446744073709551615}]})";
    // The value keeps its key order and all digits of the largest uint64_t, which a double could
    // not hold.
    EXPECT_EQ(Archive::ValueAt(kJson, "/a/0"), R"({"z":1,"b":18446744073709551615})");
    EXPECT_EQ(Archive::ValueAt(kJson, "/a/1"), std::nullopt);
    EXPECT_EQ(Archive::ValueAt(kJson, "a"), std::nullopt);
}

}  // namespace
