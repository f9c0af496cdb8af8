// Stands in for Winamp: has a window of its class, and records how it was started and what it is sent.
#include "tests/windows/stand_ins/journal.h"

namespace {

using std::to_string;

// Opens one window that is never shown and writes a journal line for each command, user, data and
// close message it gets, with the numbers that came along. Other messages get the default
// handling. WinMain records the start before the window exists, so that entry comes first, and
// WM_CLOSE ends its message loop.
LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    const std::string parameters = to_string(wparam) + " " + to_string(lparam);
    switch (message) {
    case WM_COMMAND:
        record("command " + parameters);
        return 0;
    case WM_USER:
        record("user " + parameters);
        return 0;
    case WM_COPYDATA: {
        const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lparam);
        std::string text(static_cast<const char*>(data.lpData), data.cbData);
        // Makes a closing null visible in the journal: the four bytes of "abc" and its null are
        // written as "abc$". An empty text does not end with a null, so back() is not reached for
        // it.
        if (text.ends_with('\0'))
            text.back() = '$';
        record("data " + to_string(wparam) + " " + to_string(data.dwData) + " " + text);
        return TRUE;
    }
    case WM_CLOSE:
        record("close");
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProc(window, message, wparam, lparam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    record_start();
    const WNDCLASS window_class{
        .lpfnWndProc = procedure, .hInstance = instance, .lpszClassName = "Winamp v1.x"};
    RegisterClass(&window_class);
    CreateWindow(window_class.lpszClassName, "", 0, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    // GetMessage gives 0 for WM_QUIT and -1 for an error, and both end the loop.
    for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;)
        DispatchMessage(&message);
    return 0;
}
