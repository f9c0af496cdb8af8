// Lets PowerPC programs call sin, cos and their like under QEMU 7.2.
//
// The maths library reads the floating-point status register with newer variants of the instruction mffs,
// counting on an older processor to ignore their extra bits. That QEMU calls them illegal instead. Each one
// that traps is rewritten here into the plain mffs that such a processor would have run.
#include <csignal>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t OPCODE_BITS = 0xFC0007FE;
constexpr std::uint32_t MFFS = 0xFC00048E;
constexpr std::uint32_t VARIANT_BITS = 0x001FF800;

bool make_writable(const void* code)
{
    const auto page_size = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t page = reinterpret_cast<std::uintptr_t>(code) & ~(page_size - 1);
    return mprotect(reinterpret_cast<void*>(page), page_size, PROT_READ | PROT_WRITE | PROT_EXEC) == 0;
}

// On return the instruction runs again. One that is really illegal then ends the program as usual.
void on_illegal_instruction(int, siginfo_t* info, void*)
{
    auto* instruction = static_cast<std::uint32_t*>(info->si_addr);
    const bool is_variant = (*instruction & OPCODE_BITS) == MFFS && (*instruction & VARIANT_BITS);
    if (!is_variant || !make_writable(instruction)) {
        std::signal(SIGILL, SIG_DFL);
        return;
    }
    *instruction &= ~VARIANT_BITS;
    __builtin___clear_cache(instruction, instruction + 1);
}

[[gnu::constructor]] void catch_illegal_instructions()
{
    struct sigaction action = {};
    action.sa_sigaction = on_illegal_instruction;
    action.sa_flags = SA_SIGINFO;
    sigaction(SIGILL, &action, nullptr);
}

} // namespace
