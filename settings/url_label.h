// A label that changes its font under the mouse and opens a web address when it is clicked.
#pragma once

#include "settings/controls.h"

struct LinkFont {
    COLORREF colour;
    bool underlined;
};

constexpr COLORREF NAVY = RGB(0, 0, 128);
constexpr COLORREF BLUE = RGB(0, 0, 255);

// It must outlive its window.
class TURLLabel {
public:
    void create(HWND form, const char* caption, Bounds bounds, LinkFont normal_font);
    void set_HiFont(LinkFont highlight);

    std::string URL;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                      DWORD_PTR self);
    void mouse_enter();
    void mouse_leave();
    void click();
    void paint();

    HWND label = nullptr;
    LinkFont font{};
    LinkFont HiFont{NAVY, true};
    LinkFont kept_font{}; // the normal one, while the mouse is over the label
    bool under_mouse = false;
};
