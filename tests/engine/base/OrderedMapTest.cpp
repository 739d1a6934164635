/*
 * Exercises a map that iterates in insertion order and keeps its values at fixed addresses, and
 * whose copies share nothing with their source.
 */
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

namespace {

using Map = OrderedMap<std::string, int>;

std::string Keys(const Map& map) {
    std::string keys;
    for (const auto& [key, value] : map) keys += key;
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderAndAddresses) {
    Map map{{"c", 1}, {"a", 2}, {"b", 3}};
    const int* last = map.Find("b");
    EXPECT_FALSE(map.Add("c", 9));
    EXPECT_TRUE(map.Remove("a"));
    // A removed key that returns counts as new and goes to the end, hence cba and not cab.
    map["a"] = 4;
    EXPECT_EQ(Keys(map), "cba");
    EXPECT_EQ(map.Get("c"), 1);

    // So many additions would make a plain array move its elements; the pointer taken earlier must
    // still lead to b.
    for (int i = 0; i < 1000; ++i) map[std::to_string(i)] = i;
    EXPECT_EQ(map.Find("b"), last);
    EXPECT_EQ(map.Get("999"), 999);
}

TEST(OrderedMap, ACopyIsIndependentOfItsSource) {
    Map source{{"x", 1}, {"y", 2}};
    Map copy;
    copy = source;
    source["x"] = 5;
    source.Clear();
    EXPECT_EQ(copy.Get("x"), 1);
    EXPECT_EQ(Keys(copy), "xy");
}

}  // namespace
