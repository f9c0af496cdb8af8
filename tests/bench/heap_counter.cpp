// Counts the heap allocations that the game's own code makes. The benchmark replaces malloc and the global
// operator new, forwards them to the C library's allocator, and counts the blocks taken while game code
// runs outside every service (host/service_clock.h): the engine's own allocations are not the module's.
#include "tests/bench/heap_counter.h"

#include "host/service_clock.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <new>

// The C library's own names for its allocator, which it keeps for programs that replace malloc.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

std::uint64_t allocations = 0;
std::uint64_t bytes = 0;

void* noted(void* block)
{
    if (block && host::in_game_code()) {
        ++allocations;
        bytes += malloc_usable_size(block);
    }
    return block;
}

void* allocate_or_throw(std::size_t size)
{
    void* const block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

std::uint64_t game_heap_allocations()
{
    return allocations;
}

std::uint64_t game_heap_bytes()
{
    return bytes;
}

extern "C" {

void* malloc(std::size_t size)
{
    return noted(__libc_malloc(size));
}

void* calloc(std::size_t count, std::size_t size)
{
    return noted(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size)
{
    return noted(__libc_realloc(block, size));
}

void free(void* block)
{
    __libc_free(block);
}

} // extern "C"

void* operator new(std::size_t size)
{
    return allocate_or_throw(size);
}

void* operator new[](std::size_t size)
{
    return allocate_or_throw(size);
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size == 0 ? 1 : size);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return std::malloc(size == 0 ? 1 : size);
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete[](void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept
{
    std::free(block);
}
