// The registry below HKEY_LOCAL_MACHINE.
#pragma once

#include "settings/form_size_save.h"

class MachineRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> open(const std::string& path) override;
};
