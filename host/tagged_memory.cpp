// Hands out and takes back tagged blocks.
#include "host/tagged_memory.h"

#include "host/fatal_error.h"

#include <algorithm>
#include <string>

namespace host {

void* TaggedMemory::allocate(int size, int tag)
{
    // A negative size skips the allocation and a failed nothrow new yields null, so both end in
    // the FatalError. Size 0 still gets an address of its own, which can be released like any
    // other.
    std::unique_ptr<std::byte[]> bytes(size < 0 ? nullptr : new (std::nothrow) std::byte[size]());
    void* const address = bytes.get();
    if (!address)
        throw FatalError("TagMalloc: can't allocate " + std::to_string(size) + " bytes");
    blocks_[address] = {std::move(bytes), size, tag};
    return address;
}

void TaggedMemory::release(void* block)
{
    // Erasing the entry destroys its unique_ptr, and that frees the bytes. Null or a block
    // released before has no entry, so it ends in the error.
    if (blocks_.erase(block) == 0)
        throw FatalError("TagFree: not a block of TagMalloc");
}

void TaggedMemory::release_tag(int tag)
{
    std::erase_if(blocks_, [tag](const auto& entry) { return entry.second.tag == tag; });
}

std::size_t TaggedMemory::block_count(int tag) const
{
    return static_cast<std::size_t>(
        std::ranges::count_if(blocks_, [tag](const auto& entry) { return entry.second.tag == tag; }));
}

std::size_t TaggedMemory::byte_count() const
{
    std::size_t total = 0;
    for (const auto& [address, block] : blocks_)
        total += block.size;
    return total;
}

} // namespace host
