#pragma once
// The mouse's item buffer: a fixed number of items, oldest first; when it is full, new items are dropped
// and the oldest kept, so a read always starts with the movement that came first.

#include <cstdint>
#include <deque>

#include "platform/input/DirectInput.h"

namespace input {

class MouseItemBuffer {
public:
    // Sets how many items the buffer holds; items beyond the new size are dropped, newest first.
    void SetCapacity(uint32_t items);
    uint32_t Capacity() const { return capacity_; }
    // Adds an item with the next sequence number; false when the buffer is full and the item was dropped.
    bool Push(uint32_t offset, int32_t value, uint32_t timeStamp);
    // Takes up to maxItems items out of the buffer, oldest first; returns how many.
    uint32_t Take(DeviceObjectData* items, uint32_t maxItems);
    uint32_t Size() const { return static_cast<uint32_t>(items_.size()); }

private:
    uint32_t capacity_ = 0;
    uint32_t nextSequence_ = 1;
    std::deque<DeviceObjectData> items_;
};

}  // namespace input
