#include "platform/input/MouseItemBuffer.h"

namespace input {

void MouseItemBuffer::SetCapacity(uint32_t items) {
    capacity_ = items;
    while (items_.size() > capacity_) items_.pop_back();
}

bool MouseItemBuffer::Push(uint32_t offset, int32_t value, uint32_t timeStamp) {
    if (items_.size() >= capacity_) return false;
    items_.push_back({offset, value, timeStamp, nextSequence_++});
    return true;
}

uint32_t MouseItemBuffer::Take(DeviceObjectData* items, uint32_t maxItems) {
    uint32_t count = 0;
    while (count < maxItems && !items_.empty()) {
        items[count++] = items_.front();
        items_.pop_front();
    }
    return count;
}

}  // namespace input
