#include <gtest/gtest.h>

#include <array>

#include "platform/input/MouseItemBuffer.h"

using input::DeviceObjectData;
using input::MouseItemBuffer;

TEST(MouseItemBufferTest, TakesItemsOldestFirstWithRisingSequenceNumbers) {
    MouseItemBuffer buffer;
    buffer.SetCapacity(10);
    EXPECT_TRUE(buffer.Push(0, 3, 100));
    EXPECT_TRUE(buffer.Push(4, -2, 101));
    EXPECT_TRUE(buffer.Push(8, 120, 102));
    std::array<DeviceObjectData, 2> items{};
    ASSERT_EQ(buffer.Take(items.data(), 2), 2u);
    EXPECT_EQ(items[0].dwOfs, 0u);
    EXPECT_EQ(items[0].dwData, 3);
    EXPECT_EQ(items[0].dwTimeStamp, 100u);
    EXPECT_EQ(items[1].dwOfs, 4u);
    EXPECT_EQ(items[1].dwData, -2);
    EXPECT_LT(items[0].dwSequence, items[1].dwSequence);
    ASSERT_EQ(buffer.Take(items.data(), 2), 1u);
    EXPECT_EQ(items[0].dwData, 120);
    EXPECT_EQ(buffer.Take(items.data(), 2), 0u);
}

TEST(MouseItemBufferTest, FullBufferKeepsTheOldestItems) {
    MouseItemBuffer buffer;
    buffer.SetCapacity(10);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(buffer.Push(0, i, 0));
    EXPECT_FALSE(buffer.Push(0, 10, 0));
    EXPECT_FALSE(buffer.Push(0, 11, 0));
    std::array<DeviceObjectData, 16> items{};
    ASSERT_EQ(buffer.Take(items.data(), 16), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(items[i].dwData, i);
    // Room again once read.
    EXPECT_TRUE(buffer.Push(0, 12, 0));
}

TEST(MouseItemBufferTest, BufferWithoutASizeHoldsNothingAndShrinkingDropsTheNewest) {
    MouseItemBuffer buffer;
    EXPECT_FALSE(buffer.Push(0, 1, 0));
    EXPECT_EQ(buffer.Size(), 0u);
    buffer.SetCapacity(4);
    for (int i = 0; i < 4; ++i) buffer.Push(0, i, 0);
    buffer.SetCapacity(2);
    std::array<DeviceObjectData, 4> items{};
    ASSERT_EQ(buffer.Take(items.data(), 4), 2u);
    EXPECT_EQ(items[0].dwData, 0);
    EXPECT_EQ(items[1].dwData, 1);
}
