// The messages that the game builds with the Write services, kept as typed values instead of bytes.
#pragma once

#include "game/engine/tables.h"

#include <string>
#include <vector>

namespace host {

// The most that one packet carries.
constexpr std::size_t MAX_MESSAGE_BYTES = 1400;

enum class ValueType { CHAR, BYTE, SHORT, LONG, FLOAT, ANGLE, STRING, POSITION, DIRECTION };

struct MessageValue {
    ValueType type;
    int number = 0;   // CHAR to LONG, cut to its width
    float real = 0;   // FLOAT and ANGLE
    Vec3 vector;      // POSITION and DIRECTION
    std::string text; // STRING
};

struct Message {
    std::vector<MessageValue> values; // never empty; the first is the kind byte
    int player = 0;                   // the slot that it was unicast to; 0 for a multicast
    bool reliable = false;
    Multicast to = MULTICAST_EVERYBODY;
    Vec3 origin; // of a multicast

    int kind() const { return values.front().number; }

    // The value at an index, the kind byte being 0. These throw when it is missing or of another type.
    int byte(int index) const { return value(index, ValueType::BYTE).number; }
    int int16(int index) const { return value(index, ValueType::SHORT).number; }
    Vec3 position(int index) const { return value(index, ValueType::POSITION).vector; }
    Vec3 direction(int index) const { return value(index, ValueType::DIRECTION).vector; }
    std::string text(int index) const { return value(index, ValueType::STRING).text; }
    const MessageValue& value(int index, ValueType type) const;
};

// The message that is being written.
class MessageDraft {
public:
    void write(MessageValue value);
    void clear();

    bool empty() const { return values_.empty(); }
    const std::vector<MessageValue>& values() const { return values_; }

private:
    std::vector<MessageValue> values_;
    std::size_t bytes_ = 0;
};

} // namespace host
