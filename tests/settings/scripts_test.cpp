// The scripts that the settings program writes.
#include "settings/scripts.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

TEST(SettingsScripts, DefaultsAreWrittenByteForByteOverAnEarlierFile)
{
    ScratchFolder folder;
    // Longer than the new script, so any part of the old file left behind would show.
    folder.write("allow.cfg", std::string(1000, 'x'));

    // The result is an error code, so false means that the file was written.
    EXPECT_FALSE(write_script(folder.path / "allow.cfg", allow_script(DEFAULT_WEAPONS, DEFAULT_ABILITIES)));
    EXPECT_FALSE(write_script(folder.path / "botdetect.cfg", botdetect_script(DEFAULT_BOT_ACTIONS)));

    EXPECT_EQ(folder.read("allow.cfg"), "set cor_allow 16777215\r\n"
                                        "set cor_allow2 524286\r\n"
                                        "\r\n"
                                        "//Created with CORVANE SETTINGS v1.3\r\n"
                                        "//Load it in the console with: exec allow.cfg\r\n"
                                        "\r\n");
    EXPECT_EQ(folder.read("botdetect.cfg"), "set botdetect 15\r\n");
    EXPECT_FALSE(folder.has("allow.cfg.tmp"));
}

TEST(SettingsScripts, AFullDiskLeavesTheEarlierFileWhole)
{
    ScratchFolder folder;
    folder.write("allow.cfg", "earlier");
    // Writes to /dev/full fail as on a full disk. This relies on the script being written first to
    // its own name with .tmp added.
    std::filesystem::create_symlink("/dev/full", folder.path / "allow.cfg.tmp");

    EXPECT_EQ(write_script(folder.path / "allow.cfg", allow_script({}, {})), std::errc::no_space_on_device);
    EXPECT_EQ(folder.read("allow.cfg"), "earlier");
    // The temporary file is cleared away after a failure too; here that is the link itself.
    EXPECT_FALSE(folder.has("allow.cfg.tmp"));
}

} // namespace
