// Loads a shared object on Linux and on Windows.
#include "host/game_library.h"

#include "host/fatal_error.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

#ifdef _WIN32

// Hides the two systems' loaders behind four functions of the same names, of which the
// preprocessor picks one set. The constructor opens the module, looks up its two entry points and
// keeps the handle, whose deleter unloads the module. The entry points are therefore valid for as
// long as the GameLibrary lives.
void* open_library(const std::filesystem::path& file)
{
    return LoadLibraryW(file.c_str());
}

void close_library(void* handle)
{
    FreeLibrary(static_cast<HMODULE>(handle));
}

void* find_symbol(void* handle, const char* name)
{
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

std::string last_error()
{
    return "error " + std::to_string(GetLastError());
}

#else

void* open_library(const std::filesystem::path& file)
{
    // RTLD_NOW makes an unresolved symbol fail here instead of in the middle of play.
    return dlopen(file.c_str(), RTLD_NOW);
}

void close_library(void* handle)
{
    dlclose(handle);
}

void* find_symbol(void* handle, const char* name)
{
    return dlsym(handle, name);
}

std::string last_error()
{
    const char* reason = dlerror();
    return reason ? reason : "unknown error";
}

#endif

} // namespace

// The path is made absolute because dlopen looks up a name without a slash in the system's library
// directories.
GameLibrary::GameLibrary(const std::filesystem::path& file)
    : handle_(open_library(std::filesystem::absolute(file)), close_library)
{
    if (!handle_) {
        // Fetched first, since a later system call could replace the error.
        const std::string reason = last_error();
        throw FatalError("Couldn't load " + file.string() + ": " + reason);
    }
    set_exe_name = reinterpret_cast<decltype(set_exe_name)>(find_symbol(handle_.get(), "SetExeName"));
    get_game_api = reinterpret_cast<decltype(get_game_api)>(find_symbol(handle_.get(), "GetGameAPI"));
    if (!set_exe_name || !get_game_api)
        throw FatalError(file.string() + " is no game module");
}

} // namespace host
