/*
 * Implements the registry interfaces on HKEY_LOCAL_MACHINE. MachineRegistry::open hands out an
 * OpenKey, which owns the system handle and closes it when destroyed.
 */
#include "settings/windows_registry.h"

#include <windows.h>

namespace {

class OpenKey final : public RegistryKey {
public:
    explicit OpenKey(HKEY opened) : key(opened) {}
    // A copy would close the same handle a second time.
    OpenKey(const OpenKey&) = delete;
    ~OpenKey() override { RegCloseKey(key); }

    std::optional<int> read_integer(const std::string& name) const override
    {
        int value;
        DWORD type;
        DWORD size = sizeof value;
        const LSTATUS status =
            RegQueryValueEx(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
        // A text value fails on its type, and a value too long for the buffer on the status; both
        // count as missing.
        if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value)
            return std::nullopt;
        return value;
    }

    void write_integer(const std::string& name, int value) override
    {
        write(name, REG_DWORD, &value, sizeof value);
    }

    void write_string(const std::string& name, const std::string& value) override
    {
        // The stored size includes the terminating null: "Form1" takes 6 bytes.
        write(name, REG_SZ, value.c_str(), value.size() + 1);
    }

private:
    void write(const std::string& name, DWORD type, const void* data, std::size_t size)
    {
        RegSetValueEx(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
    }

    HKEY key;
};

} // namespace

std::unique_ptr<RegistryKey> MachineRegistry::open(const std::string& path)
{
    // The system wants the path without the backslash that stands for the root.
    const std::string below_root = path.substr(path.starts_with('\\') ? 1 : 0);
    HKEY key;
    // Opens the key or creates it, so a first run finds an empty one. Writing below this root
    // usually needs administrator rights; without them the result is null, and Restore and Store
    // return at once.
    if (RegCreateKeyEx(HKEY_LOCAL_MACHINE, below_root.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                       KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return std::make_unique<OpenKey>(key);
}
