// Keeps a form's place, size and state in the registry from one run to the next.
#pragma once

#include <memory>
#include <optional>
#include <string>

// The numbers are stored.
enum class WindowState { normal = 0, minimized = 1, maximized = 2 };

struct Placement {
    int left, top, width, height; // pixels
    WindowState state;

    bool operator==(const Placement&) const = default;
};

class PlacedForm {
public:
    virtual ~PlacedForm() = default;
    virtual std::string name() const = 0;
    virtual std::string caption() const = 0;
    virtual Placement placement() const = 0;
    virtual void place(const Placement& placement) = 0;
};

class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    // A value of another type counts as missing.
    virtual std::optional<int> read_integer(const std::string& name) const = 0;
    virtual void write_integer(const std::string& name, int value) = 0;
    virtual void write_string(const std::string& name, const std::string& value) = 0;
};

class Registry {
public:
    virtual ~Registry() = default;
    // Creates the key when it is missing. Null when that is not allowed.
    virtual std::unique_ptr<RegistryKey> open(const std::string& path) = 0;
};

enum TSaveMode { smPositionOnly, smSizeOnly, smAll };

class TFormSizeSave {
public:
    TFormSizeSave(PlacedForm& form, Registry& storage) : owner(form), registry(storage) {}

    // Both do nothing when the key cannot be opened.
    void Restore();
    void Store();

    // The key's path below \SOFTWARE; blank parts are left out.
    std::string Company;
    std::string ProductName;
    std::string SubKey;
    TSaveMode SaveMode = smPositionOnly;

private:
    std::string key_path() const;

    PlacedForm& owner;
    Registry& registry;
};
