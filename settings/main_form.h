// The tool's window: two pages of check boxes. On each, one button makes a script from the boxes as they
// stand, and another saves the script that was made last.
#pragma once

#include "settings/about_box.h"
#include "settings/scripts.h"
#include "settings/windows_registry.h"
#include "settings/windows_speaker.h"

class TForm1 final : public Form, private PlacedForm {
public:
    // Creates the window and shows it where it was last closed.
    explicit TForm1(TAboutBox& about_box);

private:
    INT_PTR handle(UINT message, WPARAM wparam, LPARAM lparam) override;
    void click(int control);

    void add_controls();
    void fill_allow_page();
    void fill_bot_page();
    void show_chosen_page();

    void load();         // the form is created
    void save();         // the form is closed
    void BitBtn1Click(); // Make cor_allow
    void BitBtn2Click(); // Save to 'allow.cfg'
    void BitBtn4Click(); // About
    void BitBtn5Click(); // Make 'botdetect'
    void BitBtn6Click(); // Save to 'botdetect.cfg'
    void rsg();          // the picture on the bot page
    void save_script(const std::string& file, const Script& script);

    std::string name() const override { return "Form1"; }
    std::string caption() const override { return text_of(window()); }
    Placement placement() const override;
    void place(const Placement& placement) override;

    TAboutBox& AboutBox;
    MachineRegistry registry;
    PcSpeaker speaker;
    TFormSizeSave FormSizeSave1{*this, registry};
    TKXBeeper Beeper{speaker};

    HWND allow_page = nullptr;
    HWND bot_page = nullptr;
    WindowState opening_state = WindowState::normal;
    Script allow_lines;
    Script botdetect_lines;
};
