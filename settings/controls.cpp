/*
 * Wraps Win32 dialogs and controls in a few functions and a base class. A Form passes its own
 * address as the dialog's creation parameter; the static procedure stores it with the window and
 * then routes messages to handle. The add_ functions build on add_control, which borrows the
 * parent's font, so the parent must have its font first. Clicks travel upwards as WM_COMMAND: from
 * a control to its parent, and from a notebook page on to the form.
 */
#include "settings/controls.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

namespace {

constexpr int GLYPH_SIZE = 16;

HINSTANCE program()
{
    return GetModuleHandle(nullptr);
}

// The page's parent is the form, so a click on a page's control reaches the form as if the control
// stood there directly. The form sees just the id, so ids must differ across pages as well.
INT_PTR CALLBACK page_procedure(HWND page, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message != WM_COMMAND)
        return FALSE;
    SendMessage(GetParent(page), message, wparam, lparam);
    return TRUE;
}

// Left to itself, an edit box of several lines keeps the Tab key within its page and closes it on Escape.
LRESULT CALLBACK memo_procedure(HWND memo, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR)
{
    // The control answers first and one bit is then cleared: a reply of 0x8D becomes 0x89, which
    // still asks for arrows and characters.
    const LRESULT answer = DefSubclassProc(memo, message, wparam, lparam);
    return message == WM_GETDLGCODE ? answer & ~DLGC_WANTALLKEYS : answer;
}

// A static control notifies on the press; the picture waits for the release over it, as a button does.
LRESULT CALLBACK picture_procedure(HWND picture, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                   DWORD_PTR)
{
    // Both messages are withheld from the static control. If it saw the press, it would send its
    // own STN_CLICKED on top of the one sent here.
    if (message != WM_LBUTTONDOWN && message != WM_LBUTTONUP)
        return DefSubclassProc(picture, message, wparam, lparam);
    if (completes_click(picture, message, lparam))
        notify_click(picture);
    return 0;
}

} // namespace

void Form::create(const char* resource)
{
    // When no dialog can be created, the member dialog stays null, and the caller learns of it
    // through window().
    CreateDialogParam(program(), resource, nullptr, procedure, reinterpret_cast<LPARAM>(this));
}

void Form::run_modally(const char* resource, HWND owner)
{
    DialogBoxParam(program(), resource, owner, procedure, reinterpret_cast<LPARAM>(this));
}

void Form::centre(int client_width, int client_height)
{
    // The rectangle grows outwards from the client area, so left and top turn negative and the
    // size is a difference. With borders of 3 and a caption of 26, 474 x 513 becomes {-3, -26,
    // 477, 516}, that is 480 x 542; on a 1920 x 1080 screen it starts at 720, 269.
    RECT frame{0, 0, client_width, client_height};
    AdjustWindowRectEx(&frame, GetWindowStyle(dialog), FALSE, GetWindowExStyle(dialog));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    MoveWindow(dialog, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, FALSE);
}

INT_PTR CALLBACK Form::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Messages such as WM_SETFONT come before WM_INITDIALOG; they find a null pointer below and
    // get FALSE, the default handling. The handle is stored before handle() runs, so that window()
    // already works while the form adds its controls.
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(window, DWLP_USER, lparam);
        reinterpret_cast<Form*>(lparam)->dialog = window;
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtr(window, DWLP_USER));
    return form ? form->handle(message, wparam, lparam) : FALSE;
}

HWND add_control(HWND parent, const char* window_class, const char* text, DWORD style, Bounds bounds, int id,
                 DWORD extended_style)
{
    // For a child window the menu argument carries the control's id.
    HWND control = CreateWindowEx(extended_style, window_class, text, WS_CHILD | WS_VISIBLE | style, bounds.x,
                                  bounds.y, bounds.width, bounds.height, parent,
                                  reinterpret_cast<HMENU>(INT_PTR{id}), program(), nullptr);
    // A new control would otherwise draw in the system font.
    SetWindowFont(control, GetWindowFont(parent), FALSE);
    return control;
}

HWND add_label(HWND parent, const char* text, Bounds bounds, DWORD style)
{
    return add_control(parent, WC_STATIC, text, SS_NOPREFIX | style, bounds);
}

HWND add_button(HWND parent, const char* caption, const char* glyph, Bounds bounds, int id)
{
    HWND button = add_control(parent, WC_BUTTON, caption, BS_PUSHBUTTON | WS_TABSTOP, bounds, id);
    // The style has neither BS_ICON nor BS_BITMAP, which lets a themed button show the icon beside
    // its caption.
    SendMessage(button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(load_icon(glyph, GLYPH_SIZE)));
    return button;
}

HWND add_edit(HWND parent, DWORD style, Bounds bounds, int id)
{
    return add_control(parent, WC_EDIT, "", ES_AUTOHSCROLL | WS_TABSTOP | style, bounds, id,
                       WS_EX_CLIENTEDGE);
}

HWND add_memo(HWND parent, const char* text, Bounds bounds, int id)
{
    HWND memo = add_edit(parent, ES_MULTILINE | ES_READONLY, bounds, id);
    SetWindowText(memo, text);
    SetWindowSubclass(memo, memo_procedure, 0, 0);
    return memo;
}

HWND add_picture(HWND parent, const char* bitmap, int x, int y, int id)
{
    // The control loads the resource that its text names, and takes its size. Without SS_NOTIFY the mouse
    // would pass through it.
    HWND picture = add_control(parent, WC_STATIC, bitmap, SS_BITMAP | SS_NOTIFY, {x, y, 0, 0}, id);
    SetWindowSubclass(picture, picture_procedure, 0, 0);
    return picture;
}

bool completes_click(HWND control, UINT message, LPARAM lparam)
{
    if (message == WM_LBUTTONDOWN) {
        // Holding the mouse brings the release here even when the pointer has left the control.
        SetCapture(control);
        return false;
    }
    // Not after a press elsewhere, nor once another window has taken the mouse.
    if (message != WM_LBUTTONUP || GetCapture() != control)
        return false;
    // The mouse is let go before the caller reports the click, whose handler may open a modal
    // window.
    ReleaseCapture();
    return is_over(control, lparam);
}

bool is_over(HWND control, LPARAM lparam)
{
    RECT area;
    GetClientRect(control, &area);
    // The position is in client coordinates and signed: a low word of 0xFFFB means -5, left of the
    // control. The right and bottom edges are outside, so a width of 100 covers 0 to 99.
    return PtInRect(&area, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
}

void notify_click(HWND control)
{
    SendMessage(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), STN_CLICKED),
                reinterpret_cast<LPARAM>(control));
}

HWND add_page(HWND notebook, const char* title)
{
    TCITEM tab{.mask = TCIF_TEXT, .pszText = const_cast<char*>(title)};
    // The present count is the index past the last tab, so pages keep the order of the calls.
    TabCtrl_InsertItem(notebook, TabCtrl_GetItemCount(notebook), &tab);

    HWND form = GetParent(notebook);
    RECT area;
    GetClientRect(notebook, &area);
    // Shrinks the notebook's client area to the part below the tabs. The page is a child of the
    // form and a sibling of the notebook, so the result must then be mapped to the form's
    // coordinates.
    TabCtrl_AdjustRect(notebook, FALSE, &area);
    MapWindowRect(notebook, form, &area);

    HWND page = CreateDialog(program(), "Page", form, page_procedure);
    EnableThemeDialogTexture(page, ETDT_ENABLETAB);
    SetWindowPos(page, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOACTIVATE);
    return page;
}

HICON load_icon(const char* resource, int size)
{
    return static_cast<HICON>(LoadImage(program(), resource, IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

LOGFONT font_of(HWND window)
{
    // Zeroed first, because GetObject writes nothing when the window has no font of its own.
    LOGFONT font{};
    GetObject(GetWindowFont(window), sizeof font, &font);
    return font;
}

std::string text_of(HWND window)
{
    std::string text(GetWindowTextLength(window), '\0');
    // The count includes the terminator: a text of 12 characters needs 13, and the last one lands
    // on the string's own closing null.
    GetWindowText(window, text.data(), static_cast<int>(text.size() + 1));
    return text;
}
