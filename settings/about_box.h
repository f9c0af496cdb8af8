// The box that names the program and links to Corvane's website.
#pragma once

#include "settings/controls.h"
#include "settings/url_label.h"

class TAboutBox final : public Form {
public:
    TAboutBox();
    ~TAboutBox() override;

    void show_modally(HWND owner) { run_modally("AboutBox", owner); }

private:
    INT_PTR handle(UINT message, WPARAM wparam, LPARAM lparam) override;
    void add_controls();

    HICON icon;
    HFONT title_font;
    TURLLabel URLLabel1;
};
