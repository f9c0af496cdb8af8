// Builds messages and holds them to the size of a packet.
#include "host/message.h"

#include "host/fatal_error.h"

namespace host {
namespace {

// Adds up the bytes that typed values would take in a packet, so that a draft refuses to store a
// value that takes it past MAX_MESSAGE_BYTES, and gives a message's values back only to a caller
// who names the right index and type.
std::size_t bytes_in_packet(const MessageValue& value)
{
    switch (value.type) {
    case ValueType::STRING:
        return value.text.size() + 1;
    case ValueType::POSITION:
        return sizeof(PackedVec3);
    case ValueType::LONG:
    case ValueType::FLOAT:
        return sizeof(std::int32_t);
    case ValueType::SHORT:
        return sizeof(std::int16_t);
    default:
        // CHAR, BYTE, ANGLE and DIRECTION take one byte each, so a byte, a short and the text "hi"
        // come to 1 + 2 + 3 = 6.
        return 1;
    }
}

} // namespace

const MessageValue& Message::value(int index, ValueType type) const
{
    if (index < 0 || index >= std::ssize(values) || values[index].type != type) {
        throw std::out_of_range("Value " + std::to_string(index) + " of a message of kind " +
                                std::to_string(kind()) + " is missing or of another type");
    }
    return values[index];
}

void MessageDraft::write(MessageValue value)
{
    bytes_ += bytes_in_packet(value);
    if (bytes_ > MAX_MESSAGE_BYTES)
        throw FatalError("A message of " + std::to_string(bytes_) + " bytes overflows the packet");
    values_.push_back(std::move(value));
}

void MessageDraft::clear()
{
    values_.clear();
    bytes_ = 0;
}

} // namespace host
