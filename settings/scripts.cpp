/*
 * Turns the masks into decimal console commands and writes scripts by way of a draft file that is
 * renamed over the target.
 */
#include "settings/scripts.h"

#include <cerrno>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::error_code write_lines(const fs::path& file, const Script& script)
{
    // Cleared so that an older error is not reported for this file; if the stream fails without
    // setting it, EIO stands in.
    errno = 0;
    // Binary, as text mode would turn each "\r\n" into "\r\r\n".
    std::ofstream stream(file, std::ios::binary);
    for (const std::string& line : script)
        stream << line << "\r\n";
    // Closing flushes the buffer, so a full disk may show up just here, before the check.
    stream.close();
    if (stream)
        return {};
    return {errno ? errno : EIO, std::generic_category()};
}

} // namespace

Script allow_script(Weapons cor_allow, Abilities cor_allow2)
{
    return {
        "set cor_allow " + std::to_string(cor_allow.to_ulong()),
        "set cor_allow2 " + std::to_string(cor_allow2.to_ulong()),
        "",
        "//Created with CORVANE SETTINGS v1.3",
        "//Load it in the console with: exec allow.cfg",
        "",
    };
}

Script botdetect_script(BotActions botdetect)
{
    return {"set botdetect " + std::to_string(botdetect.to_ulong())};
}

std::error_code write_script(const fs::path& file, const Script& script)
{
    // The script takes the earlier one's place only when all of it is written.
    const fs::path draft = fs::path(file) += ".tmp";
    std::error_code error = write_lines(draft, script);
    if (!error)
        fs::rename(draft, file, error);
    if (error) {
        // A separate code keeps a failed clean-up from replacing the error to be returned.
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
    return error;
}
