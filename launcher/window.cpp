// The launcher's one window. A click on one of its two picture buttons shows the pressed picture for
// half a second; then the engine is started, if that was asked for, and the program ends.
#include "launcher/class_setters.h"
#include "launcher/command_line.h"

#define UNICODE
#include <windows.h>
#include <windowsx.h>

namespace fs = std::filesystem;

namespace {

// The game types and the skills must each stay consecutive, because the code adds to the first of
// a group and counts from it: Skill0 is 106, so skill 2 is control 108.
enum Control {
    Caption = -1,  // any text that is only shown
    Option1 = 101, // the game types, in the order of GameType
    Option2,
    Option3,
    Option4,
    Frame1,
    Skill0,
    Skill1,
    Skill2,
    Skill3,
    Combo1,   // class setter
    Text1,    // starting map
    Text2,    // other options
    Picture1, // launch
    Picture2, // quit
    Picture3, // decoration
};

constexpr UINT_PTR Timer1 = 1;
constexpr UINT CLICK_DELAY_MS = 500;

constexpr int WIDTH = 560; // pixels, like the background picture
constexpr int HEIGHT = 355;
constexpr COLORREF TEXT_COLOUR = RGB(240, 222, 196);

struct ControlKind {
    const wchar_t* window_class;
    DWORD style;
    DWORD extended_style;
};

// WS_GROUP on frames and labels is what bounds the radio groups. The second frame ends the game
// types and the label after the skills ends those, so a choice in one group doesn't clear the
// other.
constexpr ControlKind LABEL{L"STATIC", SS_LEFT | WS_GROUP};
constexpr ControlKind FRAME{L"BUTTON", BS_GROUPBOX | WS_GROUP};
constexpr ControlKind OPTION{L"BUTTON", BS_AUTORADIOBUTTON};
constexpr ControlKind LIST{L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP};
constexpr ControlKind TEXT_BOX{L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
// An owner-drawn button paints nothing itself; the dialog gets WM_DRAWITEM and draw_button does
// the work.
constexpr ControlKind PICTURE_BUTTON{L"BUTTON", BS_OWNERDRAW | WS_TABSTOP | WS_GROUP};
constexpr ControlKind PICTURE{L"STATIC", SS_BITMAP}; // its text names the resource

struct ControlPlan {
    Control id;
    ControlKind kind;
    const wchar_t* text;
    int x, y, width, height;
};

// In the order that the Tab key takes.
constexpr ControlPlan CONTROLS[] = {
    {Caption, FRAME, L"Game Type:", 184, 96, 172, 72},
    {Option1, OPTION, L"SP", 198, 116, 70, 18},
    {Option2, OPTION, L"COOP", 276, 116, 70, 18},
    {Option3, OPTION, L"DM", 198, 140, 70, 18},
    {Option4, OPTION, L"CTF", 276, 140, 70, 18},
    {Frame1, FRAME, L"Skill:", 366, 96, 172, 72},
    {Skill0, OPTION, L"Easy", 380, 116, 70, 18},
    {Skill1, OPTION, L"Normal", 458, 116, 70, 18},
    {Skill2, OPTION, L"Hard", 380, 140, 70, 18},
    {Skill3, OPTION, L"HELL", 458, 140, 70, 18},
    {Caption, LABEL, L"Class Setter:", 184, 180, 172, 15},
    {Combo1, LIST, L"", 184, 197, 172, 140}, // the height of the open list
    {Caption, LABEL, L"Starting Map:", 366, 180, 172, 15},
    {Text1, TEXT_BOX, L"", 366, 197, 172, 21},
    {Caption, LABEL, L"Other Options:", 184, 230, 354, 15},
    {Text2, TEXT_BOX, L"", 184, 247, 354, 21},
    {Picture1, PICTURE_BUTTON, L"Launch", 184, 290, 172, 42},
    {Picture2, PICTURE_BUTTON, L"Quit", 366, 290, 172, 42},
    {Picture3, PICTURE, L"Picture3", 22, 102, 140, 230},
};

fs::path own_folder()
{
    std::wstring file(32768, L'\0'); // the longest path there is
    // The call returns the length without the closing null, so the resize cuts off the unused rest
    // of the buffer.
    file.resize(GetModuleFileName(nullptr, file.data(), static_cast<DWORD>(file.size())));
    return fs::path(file).parent_path();
}

// The program is named by its full path, so no other folder is searched for one of the same name.
bool start_engine(const fs::path& folder, std::wstring command_line)
{
    STARTUPINFO startup{.cb = sizeof startup, .dwFlags = STARTF_USESHOWWINDOW, .wShowWindow = SW_SHOWNORMAL};
    PROCESS_INFORMATION engine;
    // CreateProcess may write into the command line, so it is handed the function's own modifiable
    // copy. The engine's folder also becomes its current directory.
    if (!CreateProcess((folder / L"quake2.exe").c_str(), command_line.data(), nullptr, nullptr, FALSE, 0,
                       nullptr, folder.c_str(), &startup, &engine))
        return false;
    // Closing the handles doesn't end the engine; it runs on by itself after the launcher has
    // gone.
    CloseHandle(engine.hThread);
    CloseHandle(engine.hProcess);
    return true;
}

// Runs the dialog from start to end. The first message makes load fill the form, a picture button
// makes click start the timer, and the timer makes finish start the engine if asked and close the
// form. The dialog keeps a bare pointer to this object, which show keeps valid by not returning
// until the dialog has ended.
class LauncherWindow {
public:
    explicit LauncherWindow(HINSTANCE instance) : program(instance) {}

    bool show()
    {
        // -1 means that the dialog couldn't be run; the EndDialog calls here pass 0.
        return DialogBoxParam(program, L"Form1", nullptr, procedure, reinterpret_cast<LPARAM>(this)) != -1;
    }

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    INT_PTR handle(UINT message, WPARAM wparam, LPARAM lparam);

    void load();
    void create_controls();
    void click(int control);
    void finish();

    LaunchChoices choices() const;
    int checked_among(Control first, Control last) const;
    std::wstring text_of(Control control) const;

    HBRUSH see_through(HDC canvas, HWND control) const;
    void draw_button(const DRAWITEMSTRUCT& button) const;

    static bool is_picture_button(int control) { return control == Picture1 || control == Picture2; }
    HWND item(int control) const { return GetDlgItem(Form1, control); }

    HINSTANCE program;
    fs::path folder = own_folder();
    // This uses program, so it must be declared after it: members are initialised in the order of
    // their declaration.
    HBRUSH background = CreatePatternBrush(LoadBitmap(program, L"Background"));
    HWND Form1 = nullptr;
    int pressed = 0; // the picture button that was clicked; the timer runs from then on
};

INT_PTR CALLBACK LauncherWindow::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The pointer that show passed arrives with this message and is kept in the dialog's user
    // slot. Messages that come earlier find null there and are left to the default handling.
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(window, DWLP_USER, lparam);
        reinterpret_cast<LauncherWindow*>(lparam)->Form1 = window;
    }
    auto* self = reinterpret_cast<LauncherWindow*>(GetWindowLongPtr(window, DWLP_USER));
    return self ? self->handle(message, wparam, lparam) : FALSE;
}

INT_PTR LauncherWindow::handle(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        load();
        // TRUE would let the system move the focus to the first control, undoing what load did.
        return FALSE; // the focus is set
    // Escape arrives as IDCANCEL, which click ignores because it is no picture button.
    case WM_COMMAND:
        // The Enter key arrives as IDOK, wherever the focus is.
        if (HIWORD(wparam) == BN_CLICKED)
            click(LOWORD(wparam) == IDOK ? GetDlgCtrlID(GetFocus()) : LOWORD(wparam));
        return TRUE;
    case WM_TIMER:
        finish();
        return TRUE;
    // Closing the window this way starts no engine, even in the half second after a click on the
    // launch button.
    case WM_CLOSE:
        EndDialog(Form1, 0);
        return TRUE;
    // For these messages the brush itself is the return value. Radio buttons and frames ask
    // through WM_CTLCOLORSTATIC too, not just the labels.
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<INT_PTR>(
            see_through(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)));
    case WM_DRAWITEM:
        draw_button(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
    case WM_SETCURSOR:
        if (!is_picture_button(GetDlgCtrlID(reinterpret_cast<HWND>(wparam))))
            return FALSE;
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        // A dialog procedure can't simply return this result; it must be stored with the dialog.
        // TRUE stops further handling, which would put the arrow back.
        return SetDlgMsgResult(Form1, message, TRUE);
    default:
        return FALSE;
    }
}

void LauncherWindow::load()
{
    // The window is centred on the primary screen: at 1920 by 1080 its corner is at 680, 362.
    MoveWindow(Form1, (GetSystemMetrics(SM_CXSCREEN) - WIDTH) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - HEIGHT) / 2, WIDTH, HEIGHT, FALSE);
    SetWindowText(Form1, L"Velkor Launcher"); // a caption in the resource would bring a title bar
    SendMessage(Form1, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIcon(program, MAKEINTRESOURCE(1))));
    create_controls();

    const LaunchChoices defaults;
    // The enum's value is the offset from the first button, so single_player, which is 0, selects
    // Option1.
    const int game_type = Option1 + static_cast<int>(defaults.game_type);
    CheckRadioButton(Form1, Option1, Option4, game_type);
    CheckRadioButton(Form1, Skill0, Skill3, Skill0 + defaults.skill);
    SetWindowText(item(Text1), defaults.map.c_str());

    const std::vector<std::wstring> setters = find_class_setters(folder);
    for (const std::wstring& name : setters)
        ComboBox_AddString(item(Combo1), name.c_str());
    // Nothing in the list is selected beforehand, so until the player picks a name the class
    // setter is empty and no +exec is added.
    EnableWindow(item(Combo1), !setters.empty());
    SetFocus(item(game_type));
}

void LauncherWindow::create_controls()
{
    for (const auto& [id, kind, text, x, y, width, height] : CONTROLS) {
        // For a child window the menu parameter carries its id, by which item finds it later.
        HWND control = CreateWindowEx(kind.extended_style, kind.window_class, text,
                                      WS_CHILD | WS_VISIBLE | kind.style, x, y, width, height, Form1,
                                      reinterpret_cast<HMENU>(INT_PTR{id}), program, nullptr);
        // Controls created in code start with the old system font, so they are given the dialog's.
        SetWindowFont(control, GetWindowFont(Form1), FALSE);
    }
}

void LauncherWindow::click(int control)
{
    // The first click counts. Later ones neither restart the timer nor change launch into quit,
    // and clicks on the radio buttons end here as well.
    if (pressed || !is_picture_button(control))
        return;
    // Set before the repaint is asked for, since draw_button picks the picture by it.
    pressed = control;
    SetTimer(Form1, Timer1, CLICK_DELAY_MS, nullptr);
    InvalidateRect(item(control), nullptr, FALSE);
}

void LauncherWindow::finish()
{
    KillTimer(Form1, Timer1); // or it would fire again behind the message box
    // The engine is looked for one folder above the launcher's own. The choices are read now and
    // not at the click, so an edit during the delay still counts.
    if (pressed == Picture1 && !start_engine(folder.parent_path(), engine_command_line(choices()))) {
        MessageBox(Form1, L"Quake2.exe hasn't been found! Did you installed Velkor into the right directory?",
                   L"Error!", MB_OK);
    }
    EndDialog(Form1, 0);
}

LaunchChoices LauncherWindow::choices() const
{
    return {
        .game_type = static_cast<GameType>(checked_among(Option1, Option4)),
        .skill = checked_among(Skill0, Skill3),
        .class_setter = text_of(Combo1),
        .other_options = text_of(Text2),
        .map = text_of(Text1),
    };
}

// Counted from the first of the group.
int LauncherWindow::checked_among(Control first, Control last) const
{
    // When no button is checked the loop stops at the last one, so the result stays within the
    // group.
    int control = first;
    while (control < last && !IsDlgButtonChecked(Form1, control))
        ++control;
    return control - first;
}

std::wstring LauncherWindow::text_of(Control control) const
{
    // One more for the closing null, which the resize then drops again.
    const int size = GetWindowTextLength(item(control)) + 1;
    std::wstring text(size, L'\0');
    text.resize(GetWindowText(item(control), text.data(), size));
    return text;
}

// A control that paints its back with the piece of the picture that it covers seems to have none.
HBRUSH LauncherWindow::see_through(HDC canvas, HWND control) const
{
    // This is the form's corner as the control sees it: for a control at 198, 116 it is -198,
    // -116. With the brush starting there, the picture lines up with the form behind.
    POINT corner{};
    MapWindowPoints(Form1, control, &corner, 1);
    SetBrushOrgEx(canvas, corner.x, corner.y, nullptr);
    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, TEXT_COLOUR);
    // The same brush serves every call and stays the window's; the system doesn't delete it.
    return background;
}

void LauncherWindow::draw_button(const DRAWITEMSTRUCT& button) const
{
    const bool launch = button.CtlID == Picture1;
    const wchar_t* at_rest = launch ? L"Picture1" : L"Picture2";
    const wchar_t* held_down = launch ? L"Picture4" : L"Picture5";
    // The picture is loaded for each painting and must be deleted after it, or every repaint would
    // leak a bitmap. Once clicked, a button stays held down until the program ends.
    HBITMAP picture = LoadBitmap(program, static_cast<int>(button.CtlID) == pressed ? held_down : at_rest);
    // With width and height 0 the bitmap is drawn in its own size.
    DrawState(button.hDC, nullptr, nullptr, reinterpret_cast<LPARAM>(picture), 0, 0, 0, 0, 0, DST_BITMAP);
    DeleteObject(picture);

    if (button.itemState & ODS_FOCUS) {
        // Drawn last, or the picture would cover it. The inset of 4 puts it at 4, 4 to 168, 38 on
        // a button of 172 by 42.
        RECT inside = button.rcItem;
        InflateRect(&inside, -4, -4);
        DrawFocusRect(button.hDC, &inside);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    return LauncherWindow(instance).show() ? 0 : 1;
}
