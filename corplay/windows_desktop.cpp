// The music launcher on Windows: its task-bar window, its two child processes and Winamp's messages.
// Text stays in the system's code page throughout, because that is what Winamp 2 takes paths in.
#include "corplay/music_launcher.h"

#include <fstream>
#include <memory>
#include <sstream>

#include <windows.h>

namespace {

constexpr char TITLE[] = "CorPlay";
constexpr int ICON_RESOURCE = 710;
constexpr int WINDOW_SIZE = 112;

constexpr LPARAM WINAMP_CLEAR_PLAYLIST = 101; // with WM_USER
constexpr ULONG_PTR WINAMP_ADD_FILE = 100;    // with WM_COPYDATA

using Process = std::unique_ptr<void, decltype([](HANDLE process) { CloseHandle(process); })>;

// Returns the process handle, which the caller then owns, or null if nothing was started. The
// command line is taken by value because CreateProcess wants a buffer it may write to. A null
// directory lets the child inherit the launcher's own.
Process start_process(std::string command_line, const char* directory, WORD show_state)
{
    // wShowWindow is ignored unless STARTF_USESHOWWINDOW is set.
    STARTUPINFO startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = show_state};
    PROCESS_INFORMATION started;
    if (!CreateProcess(nullptr, command_line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                       directory, &startup, &started))
        return nullptr;
    // Closing this handle does not stop the thread; keeping it open would leak one handle for each
    // start.
    CloseHandle(started.hThread);
    return Process(started.hProcess);
}

// False once the launcher's window has been closed.
bool service_window()
{
    // PeekMessage does not block, so this handles what is queued and returns. The WM_QUIT comes
    // from window_procedure by way of PostQuitMessage.
    for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);) {
        if (message.message == WM_QUIT)
            return false;
        DispatchMessage(&message);
    }
    return true;
}

class WindowsDesktop final : public Desktop {
public:
    std::string current_directory() override
    {
        // Without a buffer the call gives the size with the terminator, the second call the length
        // without it. For C:\cor that is 7 and then 6, and the resize drops the spare byte.
        const DWORD size = GetCurrentDirectory(0, nullptr);
        std::string directory(size, '\0');
        directory.resize(GetCurrentDirectory(size, directory.data()));
        return directory;
    }

    bool can_read(const std::string& file) override { return std::ifstream(file).is_open(); }

    std::optional<std::string> read_text(const std::string& file) override
    {
        std::ifstream stream(file);
        if (!stream)
            return std::nullopt;
        std::ostringstream text;
        // An empty file inserts nothing and puts the string stream in a failed state, but str()
        // still returns "", which keeps an empty file distinct from a missing one.
        text << stream.rdbuf();
        return text.str();
    }

    bool write_text(const std::string& file, const std::string& text) override
    {
        std::ofstream stream(file);
        // Flushed before the state is tested, since a failed write may not show until the buffer
        // goes out.
        return (stream << text << std::flush).good();
    }

    void delete_file(const std::string& file) override { DeleteFile(file.c_str()); }

    std::optional<std::string> ask_for_player() override
    {
        // Holds the suggested name on the way in and the chosen path on the way out.
        char path[TEXT_BUFFER_SIZE] = "winamp.exe";
        // The filter is a list of label and pattern pairs that ends in two zeros, the second being
        // the literal's own terminator. OFN_NOCHANGEDIR asks for the current directory to be left
        // alone, because the CORPLAY files and the engine's ".." are relative to it.
        OPENFILENAME dialog{
            .lStructSize = sizeof dialog,
            .lpstrFilter = "Winamp (winamp.exe)\0winamp.exe\0",
            .lpstrFile = path,
            .nMaxFile = sizeof path,
            .lpstrInitialDir = "c:\\program files\\winamp",
            .lpstrTitle = "Please locate your Winamp EXE file...",
            .Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
            .lpstrDefExt = "exe",
        };
        // Zero stands for an error, such as a path too long for the buffer, as well as for a
        // cancelled dialog.
        if (!GetOpenFileName(&dialog))
            return std::nullopt;
        return path;
    }

    void show_error(const std::string& text) override
    {
        MessageBox(nullptr, text.c_str(), TITLE, MB_OK | MB_ICONERROR);
    }

    // Beep returns only when the tone has ended, so no commands are relayed meanwhile.
    void beep(int hertz, int milliseconds) override { Beep(hertz, milliseconds); }

    bool start_player(const std::string& command_line) override
    {
        // Minimized and without taking the focus from the window the user is in.
        player = start_process(command_line, nullptr, SW_SHOWMINNOACTIVE);
        return player != nullptr;
    }

    bool find_player_window() override
    {
        // Searches by window class, whatever the title. The handle is kept for the methods that
        // send messages, so they have nothing to talk to until this has returned true.
        player_window = FindWindow("Winamp v1.x", nullptr);
        return player_window != nullptr;
    }

    void send_command(int command) override { SendMessage(player_window, WM_COMMAND, command, 0); }

    void clear_playlist() override { SendMessage(player_window, WM_USER, 0, WINAMP_CLEAR_PLAYLIST); }

    void add_to_playlist(const std::string& path) override
    {
        // The size includes the terminator, so that the receiver gets a complete C string.
        // WM_COPYDATA carries the bytes into the other process, and SendMessage returns only after
        // they have been handled, so the borrowed pointers stay valid long enough.
        const COPYDATASTRUCT data{WINAMP_ADD_FILE, static_cast<DWORD>(path.size() + 1),
                                  const_cast<char*>(path.c_str())};
        SendMessage(player_window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
    }

    void close_player() override
    {
        // Posted rather than sent, so the launcher does not wait for Winamp to finish closing.
        // With neither a window nor a process, nothing happens.
        if (player_window)
            PostMessage(player_window, WM_CLOSE, 0, 0);
        else if (player)
            TerminateProcess(player.get(), 1); // it has no window that could be asked
    }

    bool start_engine(const std::string& command_line) override
    {
        // The engine runs in the directory above the launcher's, while Winamp inherits the
        // launcher's own.
        engine = start_process(command_line, "..", SW_SHOWNORMAL);
        return engine != nullptr;
    }

    // Returns early when the engine ends or the window is closed. Other messages are dispatched,
    // and the rest of the time is then waited out.
    WaitEnd wait(int milliseconds) override
    {
        // Null until the engine has been started, as while Winamp's window is awaited; then only
        // messages and the time limit can end the wait.
        const HANDLE watched = engine.get();
        const DWORD start = GetTickCount();
        // Unsigned subtraction gives the right span even when the tick count wraps: from
        // 0xFFFFFFF0 to 0x10 is 32 ms. As waited is below the limit inside the loop, the remaining
        // time passed on cannot wrap either.
        for (DWORD waited = 0; waited < static_cast<DWORD>(milliseconds); waited = GetTickCount() - start) {
            const DWORD woken_by = MsgWaitForMultipleObjects(watched ? 1 : 0, &watched, FALSE,
                                                             milliseconds - waited, QS_ALLINPUT);
            // With no handle to watch, WAIT_OBJECT_0 means that a message has arrived, so the
            // handle must be tested too.
            if (watched && woken_by == WAIT_OBJECT_0)
                return WaitEnd::engine_ended;
            if (!service_window())
                return WaitEnd::dismissed;
        }
        return WaitEnd::timed_out;
    }

private:
    // Null until started. Destroying a Process closes the handle and leaves the program itself
    // running.
    Process player;
    Process engine;
    // Null until the window is found; close_player chooses between asking and terminating by it.
    HWND player_window = nullptr;
};

LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Closing the window reaches this in two steps: DefWindowProc answers WM_CLOSE by destroying
    // the window, and the WM_DESTROY that follows queues the WM_QUIT that service_window looks
    // for.
    if (message != WM_DESTROY)
        return DefWindowProc(window, message, wparam, lparam);
    PostQuitMessage(0);
    return 0;
}

// The window shows nothing: it marks the running launcher on the task bar.
bool create_window(HINSTANCE instance)
{
    const WNDCLASS window_class{
        .style = CS_HREDRAW | CS_VREDRAW,
        .lpfnWndProc = window_procedure,
        .hInstance = instance,
        .hIcon = LoadIcon(instance, MAKEINTRESOURCE(ICON_RESOURCE)),
        .hCursor = LoadCursor(nullptr, IDC_ARROW),
        .hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1),
        .lpszClassName = "CorPlayWndClass",
    };
    // Beside a default x, y is the state in which a visible window is first shown.
    return RegisterClass(&window_class) &&
           CreateWindow(window_class.lpszClassName, TITLE, WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_MINIMIZE,
                        CW_USEDEFAULT, SW_SHOWMINIMIZED, WINDOW_SIZE, WINDOW_SIZE, nullptr, nullptr, instance,
                        nullptr);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR command_tail, int)
{
    // The window must exist first, since closing it is how the user ends the launcher during a
    // wait. If it cannot be made, nothing is started. The exit code is 0 in either case.
    if (create_window(instance)) {
        WindowsDesktop desktop;
        CorPlayMain(desktop, command_tail);
    }
    return 0;
}
