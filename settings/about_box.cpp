/*
 * Builds the about box in code when the dialog starts, and closes it on OK or Cancel. The
 * constructor makes the icon and the title font before any control exists, and the destructor
 * frees them.
 */
#include "settings/about_box.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr char WEBSITE[] = "https://corvane.example.org/";
constexpr int ICON_SIZE = 64;

HFONT create_title_font()
{
    // A negative height asks for characters 16 units high, not counting the internal leading.
    const LOGFONT font{.lfHeight = -16, .lfWeight = FW_BOLD, .lfFaceName = "MS Sans Serif"};
    return CreateFontIndirect(&font);
}

} // namespace

TAboutBox::TAboutBox() : icon(load_icon("Application", ICON_SIZE)), title_font(create_title_font())
{
    URLLabel1.URL = WEBSITE;
    URLLabel1.set_HiFont({BLUE, true});
}

TAboutBox::~TAboutBox()
{
    // The controls only borrow the font and the icon, so both must outlast the box on screen.
    DeleteFont(title_font);
    DestroyIcon(icon);
}

INT_PTR TAboutBox::handle(UINT message, WPARAM wparam, LPARAM)
{
    if (message == WM_INITDIALOG) {
        centre(291, 154);
        add_controls();
    } else if (message == WM_COMMAND && (LOWORD(wparam) == IDOK || LOWORD(wparam) == IDCANCEL)) {
        EndDialog(window(), 0);
        return TRUE;
    }
    // This is also the answer to WM_INITDIALOG, where FALSE keeps the focus that add_controls gave
    // to the OK button.
    return FALSE;
}

void TAboutBox::add_controls()
{
    HWND box = window();
    add_label(box, "", {8, 8, 275, 108}, SS_ETCHEDFRAME);
    HWND frame =
        add_control(box, WC_STATIC, "", SS_ICON | SS_CENTERIMAGE, {17, 25, 74, 74}, -1, WS_EX_DLGMODALFRAME);
    Static_SetIcon(frame, icon);

    HWND ProductName = add_label(box, "Corvane Settings", {102, 16, 174, 21});
    SetWindowFont(ProductName, title_font, FALSE);
    add_label(box, "Version  1.33", {102, 39, 174, 14});
    add_label(box, "Server scripts for Corvane", {102, 54, 174, 14});
    add_label(box, "Corvane website:", {102, 78, 174, 14});
    URLLabel1.create(box, WEBSITE, {102, 93, 174, 15}, {NAVY, true});

    HWND ok = add_button(box, "OK", "GlyphMake", {108, 123, 75, 25}, IDOK);
    Button_SetStyle(ok, BS_DEFPUSHBUTTON, FALSE);
    SetFocus(ok);
}
