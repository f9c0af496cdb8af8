/*
 * Runs a Windows program and handles it from outside, as a user at the screen would. A Program
 * keeps its process and that process's children in one job; windows and controls are found by
 * asking again and again until they appear, then worked with real mouse and keyboard input or read
 * through messages and screen pictures. That input and those pictures depend on what is in front
 * on the one shared desktop, so a window is fetched through Program::window first. A BeepListener
 * attaches to a running Program as its debugger and notes its beeps from a thread of its own.
 * Waits that fail throw, except in eventually(), which returns false.
 */
#include "tests/windows/driver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <utility>

#include <gdiplus.h>
#include <windowsx.h>

namespace fs = std::filesystem;

namespace {

// The limit of each single wait, not of a whole test.
constexpr ULONGLONG PATIENCE_MS = 60'000;
// One byte long on x86, so placing it overwrites just the first byte of the service and removing
// it restores just that one.
constexpr BYTE BREAKPOINT_INSTRUCTION = 0xCC;
constexpr CLSID PNG_ENCODER{0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};

// Throws when the time runs out, so code after a call can rely on the condition having been met.
void await(const std::string& what, const std::function<bool()>& condition)
{
    if (!eventually(condition))
        throw std::runtime_error("Waited in vain for " + what);
}

fs::path build_directory()
{
    char program[MAX_PATH];
    GetModuleFileName(nullptr, program, sizeof program);
    return fs::path(program).parent_path();
}

std::string class_of(HWND window)
{
    char name[256] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

// Among the descendants of parent, or among the top-level windows when there is none.
HWND await_window(HWND parent, const std::string& what, const std::function<bool(HWND)>& fits,
                  int skipped = 0)
{
    // Filled anew at each attempt, since windows come and go between them. With skipped = 1 the
    // wait lasts until two windows fit, and the second in the order of enumeration is returned.
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM into) {
        reinterpret_cast<std::vector<HWND>*>(into)->push_back(window);
        return TRUE;
    };
    await(what, [&] {
        windows.clear();
        const auto list = reinterpret_cast<LPARAM>(&windows);
        parent ? EnumChildWindows(parent, collect, list) : EnumWindows(collect, list);
        // Hidden windows are dropped before fits is asked about them.
        std::erase_if(windows, [&](HWND window) { return !IsWindowVisible(window) || !fits(window); });
        return std::ssize(windows) > skipped;
    });
    return windows[skipped];
}

// Each event also moves the pointer to the middle of the control, so an event of 0 is a mere move.
// On a screen 1024 wide, a control from 100 to 300 has its middle at 200, which becomes 200 *
// 65536 / 1024 = 12800.
void mouse_input(HWND control, std::initializer_list<DWORD> events)
{
    const RECT frame = frame_of(control);
    // Absolute positions count in 65536ths of the screen.
    const LONG x = MulDiv((frame.left + frame.right) / 2, 65536, GetSystemMetrics(SM_CXSCREEN));
    const LONG y = MulDiv((frame.top + frame.bottom) / 2, 65536, GetSystemMetrics(SM_CYSCREEN));
    for (DWORD event : events)
        mouse_event(event | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y, 0, 0);
}

struct Picture {
    int width, height;
    std::vector<DWORD> pixels; // 0x00RRGGBB, from the top row down

    bool operator==(const Picture&) const = default;
};

// Copies from the screen and not from the window, so anything that covers the window is in the
// picture too.
Picture photograph(HWND window)
{
    const RECT frame = frame_of(window);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // The negative height puts the top row first. At 32 bits a pixel the rows have no padding, so
    // the pixels are one block of width * height values.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};

    HDC screen = GetDC(nullptr);
    HDC film = CreateCompatibleDC(screen);
    void* bits;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectBitmap(film, bitmap);
    BitBlt(film, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
    // GDI may hold drawing calls back in a batch; the bits must not be read directly before it is
    // carried out.
    GdiFlush();
    // The bits belong to the bitmap, so they are copied before it is deleted. The device context
    // goes first, because a bitmap still selected into one cannot be deleted.
    Picture picture{width, height, {static_cast<DWORD*>(bits), static_cast<DWORD*>(bits) + width * height}};
    DeleteDC(film);
    DeleteBitmap(bitmap);
    ReleaseDC(nullptr, screen);
    return picture;
}

bool shows(const Picture& picture, COLORREF colour)
{
    // A COLORREF has red in its lowest byte, a pixel has blue there. RGB(255, 128, 0) is 0x0080FF
    // as a COLORREF and is looked for as 0xFF8000. The pixel's top byte carries no colour and is
    // masked off.
    const DWORD wanted = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
    return std::ranges::any_of(picture.pixels, [&](DWORD pixel) { return (pixel & 0xFFFFFF) == wanted; });
}

Picture steady_photograph(HWND window)
{
    // Nothing tells when another process has finished painting, except that its picture stays the same.
    Picture picture{};
    // Counts equal pictures in a row, and any difference sets it back to 0. The first picture is
    // compared with an empty one, so at least eleven are taken, with a pause of 10 ms between
    // them.
    int unchanged = 0;
    await("a steady picture", [&] {
        const Picture earlier = std::exchange(picture, photograph(window));
        unchanged = picture == earlier ? unchanged + 1 : 0;
        return unchanged == 10;
    });
    return picture;
}

} // namespace

// Asks at least once, and looks at the clock only after a refusal. A condition that blocks is not
// interrupted.
bool eventually(const std::function<bool()>& condition)
{
    const ULONGLONG start = GetTickCount64();
    while (!condition()) {
        if (GetTickCount64() - start > PATIENCE_MS)
            return false;
        Sleep(10);
    }
    return true;
}

void install(const char* built, const ScratchFolder& folder, const std::string& name)
{
    fs::create_directories((folder.path / name).parent_path());
    // Throws if the name is already there, so a folder takes each name once.
    fs::copy_file(build_directory() / built, folder.path / name);
}

Program::Program(const fs::path& file, const fs::path& directory, const std::string& tail)
    : job(CreateJobObject(nullptr, nullptr))
{
    GetDesktopWindow(); // or the program would start Wine's desktop, which would then count as its child
    std::string command_line = '"' + fs::path(file).make_preferred().string() + '"' + tail;
    STARTUPINFO startup{.cb = sizeof startup};
    // Started suspended, so that it is in the job before its first instruction; children started
    // earlier would escape the count and the clean-up. With no separate file name given, Windows
    // takes the program from the command line, hence the quotes.
    if (!CreateProcess(nullptr, command_line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                       directory.string().c_str(), &startup, &process))
        throw std::runtime_error("Cannot start " + command_line);
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
}

Program::~Program()
{
    // Ends the children along with the program. Termination is not immediate, so the count is
    // awaited before the handles it needs are closed, and files of the programs are no longer in
    // use afterwards.
    TerminateJobObject(job, 1);
    EXPECT_SOON(processes(), 0u);
    for (HANDLE handle : {process.hThread, process.hProcess, job})
        CloseHandle(handle);
}

HWND Program::window(const std::string& title, const std::string& window_class) const
{
    HWND found = await_window(nullptr, "the window " + title, [&](HWND window) {
        // Only windows of the program's first thread count, so one with the same title from
        // elsewhere is not mistaken for it.
        return GetWindowThreadProcessId(window, nullptr) == process.dwThreadId &&
               class_of(window) == window_class && text_of(window) == title;
    });
    // A minimized window is returned as it is. Any other must be in front and have the focus on
    // one of its controls, or input meant for it would go astray.
    if (!IsIconic(found))
        await(title + " to come to the front", [&] { return SetForegroundWindow(found) && focus_in(found); });
    return found;
}

DWORD Program::exit_code() const
{
    // The code is asked for only after the end; before it, Windows would report STILL_ACTIVE.
    await("the program's end", [&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; });
    DWORD code;
    GetExitCodeProcess(process.hProcess, &code);
    return code;
}

DWORD Program::processes() const
{
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION account{};
    QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &account, sizeof account, nullptr);
    return account.ActiveProcesses;
}

std::string text_of(HWND window)
{
    char text[1024] = "";
    // Sent as a message because GetWindowText does not fetch the text of a control in another
    // process. Text beyond 1023 characters is cut off.
    SendMessage(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

RECT frame_of(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

// GetFocus knows only the calling thread, so the thread that owns the window is asked about. Null
// when the focus is elsewhere or on the window itself, as IsChild accepts only descendants.
HWND focus_in(HWND window)
{
    GUITHREADINFO thread{.cbSize = sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    return IsChild(window, thread.hwndFocus) ? thread.hwndFocus : nullptr;
}

HWND capture_in(HWND window)
{
    GUITHREADINFO thread{.cbSize = sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    return IsChild(window, thread.hwndCapture) ? thread.hwndCapture : nullptr;
}

// The text has to match exactly, including any "&" that marks a shortcut letter.
HWND control(HWND window, const std::string& text)
{
    return await_window(window, "the control " + text, [&](HWND child) { return text_of(child) == text; });
}

HWND control_of_class(HWND window, const std::string& window_class, int skipped)
{
    return await_window(
        window, "a control of class " + window_class,
        [&](HWND child) { return class_of(child) == window_class; }, skipped);
}

void point_at(HWND control)
{
    mouse_input(control, {0});
}

void click(HWND control)
{
    mouse_input(control, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void press_over(HWND control)
{
    mouse_input(control, {MOUSEEVENTF_LEFTDOWN});
}

void release_over(HWND control)
{
    // The move comes first, so the target sees the pointer arrive with the button still down, as
    // at the end of a drag.
    mouse_input(control, {0, MOUSEEVENTF_LEFTUP});
}

void drag(HWND from, HWND to)
{
    press_over(from);
    release_over(to);
}

void toggle(HWND window, const std::string& text)
{
    HWND box = control(window, text);
    const int before = Button_GetCheck(box);
    click(box);
    // The click is only queued as input. Waiting for the new state lets the next step build on it.
    await(text + " to change", [&] { return Button_GetCheck(box) != before; });
}

// Goes to whatever has the focus. A modifier of 0 means none; otherwise it is held around the key.
void press(BYTE key, BYTE modifier)
{
    if (modifier)
        keybd_event(modifier, 0, 0, 0);
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
    if (modifier)
        keybd_event(modifier, 0, KEYEVENTF_KEYUP, 0);
}

void set_text(HWND control, const std::string& text)
{
    SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void acknowledge(HWND message_box, const testing::Matcher<std::string>& text)
{
    // The icon of a message box is a Static control too, so it is passed over to reach the text.
    HWND label = await_window(message_box, "the message", [](HWND child) {
        return class_of(child) == "Static" && (GetWindowStyle(child) & SS_TYPEMASK) != SS_ICON;
    });
    EXPECT_THAT(text_of(label), text);
    click(control_of_class(message_box, "Button"));
    await("the message box to close", [&] { return !IsWindow(message_box); });
}

bool shows_colour(HWND window, COLORREF colour)
{
    return shows(photograph(window), colour);
}

bool shows_colour_when_painted(HWND window, COLORREF colour)
{
    return shows(steady_photograph(window), colour);
}

void save_screenshot(HWND window, const std::string& name)
{
    Picture picture = steady_photograph(window);

    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    const fs::path file = build_directory() / "screenshots" / (name + ".png");
    fs::create_directories(file.parent_path());
    // The Bitmap uses the picture's pixels in place, so the picture must outlive it. As a
    // temporary it is gone at the end of this statement, before GDI+ is shut down.
    EXPECT_EQ(Gdiplus::Bitmap(picture.width, picture.height, picture.width * 4, PixelFormat32bppRGB,
                              reinterpret_cast<BYTE*>(picture.pixels.data()))
                  .Save(file.c_str(), &PNG_ENCODER, nullptr),
              Gdiplus::Ok);
    Gdiplus::GdiplusShutdown(token);
}

BeepListener::BeepListener(const Program& program) : process_id(program.id())
{
    std::promise<std::string> attached;
    std::future<std::string> failure = attached.get_future();
    listener = std::thread(&BeepListener::listen, this, std::move(attached));
    const bool answered =
        failure.wait_for(std::chrono::milliseconds(PATIENCE_MS)) == std::future_status::ready;
    const std::string reason = answered ? failure.get() : "the program did not stop for the debugger";
    // The thread answers with an empty text for success or with the reason. It must be joined
    // before the throw: the destructor does not run for an object whose constructor failed, and
    // destroying a running std::thread ends the test program.
    if (!reason.empty()) {
        ending = true;
        listener.join();
        throw std::runtime_error("Cannot listen for beeps: " + reason);
    }
}

BeepListener::~BeepListener()
{
    ending = true;
    listener.join();
}

std::vector<BeepListener::Note> BeepListener::notes() const
{
    const std::lock_guard lock(guard);
    return heard;
}

// A debugger must wait for its events on the thread that attached it.
void BeepListener::listen(std::promise<std::string> attached)
{
    // System libraries lie at the same address in every process; the first bytes of the service confirm it.
    auto* const beep = reinterpret_cast<BYTE*>(GetProcAddress(GetModuleHandle("kernel32.dll"), "Beep"));
    std::array<BYTE, 16> prologue{};
    if (!DebugActiveProcess(process_id)) {
        attached.set_value("no debugger can attach");
        return;
    }
    // Otherwise the program would be killed when the thread that debugs it ends.
    DebugSetProcessKillOnExit(FALSE);

    HANDLE process = nullptr;
    bool placed = false;
    while (!ending) {
        DEBUG_EVENT event;
        // The short wait lets the loop notice within about 20 ms that the listener is to end.
        if (!WaitForDebugEvent(&event, 20))
            continue;
        DWORD answer = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
        case CREATE_PROCESS_DEBUG_EVENT:
            process = event.u.CreateProcessInfo.hProcess;
            CloseHandle(event.u.CreateProcessInfo.hFile);
            break;
        case LOAD_DLL_DEBUG_EVENT:
            CloseHandle(event.u.LoadDll.hFile);
            break;
        case EXCEPTION_DEBUG_EVENT: {
            const EXCEPTION_RECORD& exception = event.u.Exception.ExceptionRecord;
            // Other exceptions are handed back to the program's own handlers.
            if (exception.ExceptionCode != EXCEPTION_BREAKPOINT) {
                answer = DBG_EXCEPTION_NOT_HANDLED;
            } else if (!placed) { // the break into the program that attaching brings
                // The steps run in order and stop at the first failure, so nothing is written
                // unless all 16 bytes match those in this process.
                placed = ReadProcessMemory(process, beep, prologue.data(), prologue.size(), nullptr) &&
                         std::equal(prologue.begin(), prologue.end(), beep) &&
                         WriteProcessMemory(process, beep, &BREAKPOINT_INSTRUCTION, 1, nullptr) &&
                         FlushInstructionCache(process, beep, 1);
                attached.set_value(placed ? "" : "the beep service is not where it is here");
                if (!placed)
                    ending = true;
            } else if (exception.ExceptionAddress == beep) {
                answer_beep(process, event.dwThreadId);
            }
            break;
        }
        case EXIT_PROCESS_DEBUG_EVENT:
            // A promise takes one value only. Once the breakpoint is placed it has been given, so
            // this speaks up only for an end before that.
            if (!placed)
                attached.set_value("the program ended");
            // The memory is gone with the process, so the clean-up after the loop must not touch
            // it.
            placed = false;
            ending = true;
            break;
        }
        // The program stands still from the event up to this call, so its memory and registers can
        // be changed in between.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, answer);
    }
    // A breakpoint left behind would crash the program at its next beep, with no debugger there to
    // answer it.
    if (placed) {
        WriteProcessMemory(process, beep, prologue.data(), 1, nullptr);
        FlushInstructionCache(process, beep, 1);
    }
    DebugActiveProcessStop(process_id);
}

// Beep(frequency, duration) takes its arguments in RCX and RDX; it is left as from its first instruction,
// with TRUE.
void BeepListener::answer_beep(HANDLE process, DWORD thread_id)
{
    HANDLE thread = OpenThread(THREAD_GET_CONTEXT | THREAD_SET_CONTEXT, FALSE, thread_id);
    CONTEXT context{};
    context.ContextFlags = CONTEXT_CONTROL | CONTEXT_INTEGER;
    DWORD64 return_address = 0;
    if (GetThreadContext(thread, &context) &&
        ReadProcessMemory(process, reinterpret_cast<void*>(context.Rsp), &return_address,
                          sizeof return_address, nullptr)) {
        {
            const std::lock_guard lock(guard);
            heard.emplace_back(static_cast<int>(context.Rcx), static_cast<int>(context.Rdx));
        }
        // Does what a return instruction would: goes on at the address on top of the stack and
        // takes those 8 bytes off. The service's own code is not run, so there is no sound and no
        // delay, and the breakpoint can stay in place for the next call.
        context.Rip = return_address;
        context.Rsp += sizeof return_address;
        context.Rax = TRUE;
        SetThreadContext(thread, &context);
    }
    CloseHandle(thread);
}
