// All that the music launcher asks of the operating system. The tests put a scripted one in its place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Command lines and paths are held to this many bytes, terminator included.
constexpr std::size_t TEXT_BUFFER_SIZE = 1024;

enum class WaitEnd {
    timed_out,
    engine_ended,
    dismissed, // the user closed the launcher's own window
};

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string current_directory() = 0;
    virtual bool can_read(const std::string& file) = 0;
    virtual std::optional<std::string> read_text(const std::string& file) = 0;
    virtual bool write_text(const std::string& file, const std::string& text) = 0;
    virtual void delete_file(const std::string& file) = 0;

    // The path of Winamp's program; nothing when the user cancels.
    virtual std::optional<std::string> ask_for_player() = 0;
    virtual void show_error(const std::string& text) = 0;
    virtual void beep(int hertz, int milliseconds) = 0;

    virtual bool start_player(const std::string& command_line) = 0;
    virtual bool find_player_window() = 0;
    virtual void send_command(int command) = 0;
    virtual void clear_playlist() = 0;
    virtual void add_to_playlist(const std::string& path) = 0;
    // Does nothing when no player was started.
    virtual void close_player() = 0;

    virtual bool start_engine(const std::string& command_line) = 0;
    // Services the launcher's window meanwhile.
    virtual WaitEnd wait(int milliseconds) = 0;
};
