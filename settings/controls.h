// The little that the tool needs of a form toolkit. A form is an empty dialog from resources.rc, which
// brings the font and the keyboard handling; its controls are added here, measured in pixels.
#pragma once

#include <windows.h>

#include <string>

struct Bounds {
    int x, y, width, height;
};

class Form {
public:
    Form(const Form&) = delete;
    virtual ~Form() = default;

    HWND window() const { return dialog; }

protected:
    Form() = default;

    // Both send WM_INITDIALOG, in which the form adds its controls.
    void create(const char* resource);
    void run_modally(const char* resource, HWND owner);

    // Sizes the window around a client area and centres it on the screen.
    void centre(int client_width, int client_height);

    // Answers as a dialog procedure does.
    virtual INT_PTR handle(UINT message, WPARAM wparam, LPARAM lparam) = 0;

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    HWND dialog = nullptr;
};

// The Tab key visits a parent's controls in the order in which they were added.
HWND add_control(HWND parent, const char* window_class, const char* text, DWORD style, Bounds bounds,
                 int id = -1, DWORD extended_style = 0);
HWND add_label(HWND parent, const char* text, Bounds bounds, DWORD style = SS_LEFT);
HWND add_button(HWND parent, const char* caption, const char* glyph, Bounds bounds, int id);
HWND add_edit(HWND parent, DWORD style, Bounds bounds, int id);
HWND add_memo(HWND parent, const char* text, Bounds bounds, int id);
// The picture tells its parent of a click as a static control does (STN_CLICKED), but as a push button
// does, once the button has gone down and come up over it.
HWND add_picture(HWND parent, const char* bitmap, int x, int y, int id);

// A static control that notifies tells of a click as soon as the button goes down. For one that must wait
// for the whole click, this is given the control's left-button presses and releases, which must then not
// reach the control itself: a press takes hold of the mouse, and the release lets go of it. True when the
// release comes over the control that the button went down on.
bool completes_click(HWND control, UINT message, LPARAM lparam);
// Whether the pointer of a mouse message lies over the control. While a control holds the mouse, it hears
// of moves away from it as well.
bool is_over(HWND control, LPARAM lparam);
// The notice of a click that a static control sends to its parent.
void notify_click(HWND control);

// Adds a tab to the notebook, and returns its hidden page, which passes its commands on to the form.
HWND add_page(HWND notebook, const char* title);

HICON load_icon(const char* resource, int size);
LOGFONT font_of(HWND window);
std::string text_of(HWND window);
