/*
 * Draws a static control as a link by taking over its painting, cursor and mouse messages.
 * Entering swaps font for HiFont and leaving puts the kept one back, each followed by a repaint. A
 * full click opens URL and then notifies the parent as well.
 */
#include "settings/url_label.h"

#include <commctrl.h>
#include <windowsx.h>

void TURLLabel::create(HWND form, const char* caption, Bounds bounds, LinkFont normal_font)
{
    font = normal_font;
    under_mouse = false;
    label = add_label(form, caption, bounds, SS_NOTIFY);
    // The window keeps this pointer, so the object must also stay at its address.
    SetWindowSubclass(label, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
}

void TURLLabel::set_HiFont(LinkFont highlight)
{
    HiFont = highlight;
    if (label)
        InvalidateRect(label, nullptr, FALSE);
}

LRESULT CALLBACK TURLLabel::procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR self)
{
    auto& link = *reinterpret_cast<TURLLabel*>(self);
    switch (message) {
    case WM_PAINT:
        link.paint();
        return 0;
    case WM_SETCURSOR:
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        // TRUE ends the handling, otherwise the default would set the arrow again.
        return TRUE;
    case WM_MOUSEMOVE:
        if (!link.under_mouse && is_over(window, lparam)) // held for a click, it hears of moves elsewhere
            link.mouse_enter();
        break;
    case WM_MOUSELEAVE:
        if (link.under_mouse)
            link.mouse_leave();
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (completes_click(window, message, lparam)) {
            link.click();
            notify_click(window); // the label's ordinary click
        }
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(window, procedure, 0);
        // The window is going away; with a null label, set_HiFont leaves the dead handle alone.
        link.label = nullptr;
        break;
    }
    return DefSubclassProc(window, message, wparam, lparam);
}

void TURLLabel::mouse_enter()
{
    under_mouse = true;
    // The normal font must be kept before it is overwritten. The under_mouse flag stops a second
    // entry, which would keep the highlight as the normal font.
    kept_font = font;
    font = HiFont;
    InvalidateRect(label, nullptr, FALSE);

    // A request holds for one WM_MOUSELEAVE, so each entry asks anew.
    TRACKMOUSEEVENT request{.cbSize = sizeof request, .dwFlags = TME_LEAVE, .hwndTrack = label};
    TrackMouseEvent(&request);
}

void TURLLabel::mouse_leave()
{
    under_mouse = false;
    font = kept_font;
    InvalidateRect(label, nullptr, FALSE);
}

void TURLLabel::click()
{
    ShellExecute(GetParent(label), "open", URL.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TURLLabel::paint()
{
    LOGFONT face = font_of(label);
    face.lfUnderline = font.underlined;
    RECT area;
    GetClientRect(label, &area);

    PAINTSTRUCT painting;
    HDC canvas = BeginPaint(label, &painting);
    // The repaints are requested without erasing, so the old text has to be covered here.
    FillRect(canvas, &area, GetSysColorBrush(COLOR_BTNFACE));
    HFONT earlier = SelectFont(canvas, CreateFontIndirect(&face));
    SetTextColor(canvas, font.colour);
    SetBkMode(canvas, TRANSPARENT);
    DrawText(canvas, text_of(label).c_str(), -1, &area, DT_SINGLELINE | DT_NOPREFIX);
    // The earlier font goes back first, because a font must not be deleted while it is selected;
    // SelectFont returns the one created above.
    DeleteFont(SelectFont(canvas, earlier));
    EndPaint(label, &painting);
}
