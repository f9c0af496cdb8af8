// Works a Windows program from outside, as a user would: with real mouse and keyboard input.
// Input is handled some time after it is sent, so a test waits for its effect and never for a fixed time.
// What a test cannot go on without throws when it does not come.
#pragma once

#include "tests/support/scratch_folder.h"

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <windows.h>

// False when the condition does not come to hold in the time that even a busy machine needs.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

#define EXPECT_SOON(actual, expected)                                                                        \
    do {                                                                                                     \
        if (!eventually([&] { return (actual) == (expected); })) {                                           \
            EXPECT_EQ(actual, expected);                                                                     \
        }                                                                                                    \
    } while (false)

// Copies a program from the build directory into the folder.
void install(const char* built, const ScratchFolder& folder, const std::string& name);

// A running program. It is ended, with all that it started, when this goes out of scope.
class Program {
public:
    Program(const std::filesystem::path& file, const std::filesystem::path& directory,
            const std::string& tail = "");
    Program(const Program&) = delete;
    ~Program();

    // Waits for a visible top-level window; a message box or dialog is told from its namesake by its class.
    HWND window(const std::string& title, const std::string& window_class = "#32770") const;
    // Waits for the program's end.
    DWORD exit_code() const;
    // The program and those it started, as far as they still run.
    DWORD processes() const;
    DWORD id() const { return process.dwProcessId; }

private:
    HANDLE job;
    PROCESS_INFORMATION process;
};

std::string text_of(HWND window);
RECT frame_of(HWND window);
HWND focus_in(HWND window);
// The control that holds the mouse while the button that went down over it stays down.
HWND capture_in(HWND window);

// These wait for a visible control.
HWND control(HWND window, const std::string& text);
HWND control_of_class(HWND window, const std::string& window_class, int skipped = 0);

void point_at(HWND control);
void click(HWND control);
// Presses the left button over a control; moves to a control and lets go of the button there.
void press_over(HWND control);
void release_over(HWND control);
void drag(HWND from, HWND to);
// Clicks a check box or an option button, and waits until that has changed it.
void toggle(HWND window, const std::string& text);
void press(BYTE key, BYTE modifier = 0);
void set_text(HWND control, const std::string& text);

// Checks a message box's text and closes it.
void acknowledge(HWND message_box, const testing::Matcher<std::string>& text);

bool shows_colour(HWND window, COLORREF colour);
// The same once the painting has settled.
bool shows_colour_when_painted(HWND window, COLORREF colour);
// Into screenshots/ in the build directory; docs/screenshots/ holds copies.
void save_screenshot(HWND window, const std::string& name);

// Takes the place of the system beep in a running program, as a debugger can: a breakpoint at the beep
// service notes each call and returns from it at once, without a sound. The program carries on as before
// once this is gone, and must outlive it.
class BeepListener {
public:
    using Note = std::pair<int, int>; // hertz, milliseconds

    explicit BeepListener(const Program& program);
    BeepListener(const BeepListener&) = delete;
    ~BeepListener();

    // In the order in which they were asked for.
    std::vector<Note> notes() const;

private:
    void listen(std::promise<std::string> attached);
    void answer_beep(HANDLE process, DWORD thread_id);

    const DWORD process_id;
    mutable std::mutex guard;
    std::vector<Note> heard;
    std::atomic<bool> ending = false;
    std::thread listener;
};
