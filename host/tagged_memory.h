// The game's memory. Every block is an allocation of its own, so the sanitizers see overruns and stale use.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace host {

class TaggedMemory {
public:
    // Zero-filled.
    void* allocate(int size, int tag);
    void release(void* block);
    void release_tag(int tag);

    std::size_t block_count() const { return blocks_.size(); }
    std::size_t block_count(int tag) const;
    std::size_t byte_count() const;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        int size;
        int tag;
    };

    std::unordered_map<void*, Block> blocks_;
};

} // namespace host
