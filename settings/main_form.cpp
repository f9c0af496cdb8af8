/*
 * Builds the main window, turns its check boxes into scripts and saves them. The constructor
 * creates the dialog, and during that call WM_INITDIALOG adds the controls and restores the last
 * placement; the window is shown afterwards. Clicks from the form and from both pages meet in
 * click(). A Make button stores its script in a member, shows the commands and enables Save, which
 * writes that member. On closing, the placement is stored while the window still exists.
 */
#include "settings/main_form.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr char APPLICATION_TITLE[] = "Cor Settings";

// The pages pass their commands on to the form, so all these ids share one range. The columns lie
// 100 apart: 24 weapons take 200 to 223, 19 abilities 300 to 318 and four bot actions 400 to 403.
// A longer column must not run into the next.
enum Control {
    TabbedNotebook1 = 101,
    Image1,  // banner
    Image2,  // plays the tune
    Memo1,   // shows the two masks
    Edit1,   // shows the bot value; never read
    BitBtn1, // Make cor_allow
    BitBtn2, // Save to 'allow.cfg'
    BitBtn3, // Close
    BitBtn4, // About
    BitBtn5, // Make 'botdetect'
    BitBtn6, // Save to 'botdetect.cfg'

    // The first of each column of check boxes; the others follow in the order of their bits.
    WeaponBoxes = 200,
    AbilityBoxes = 300,
    BotActionBoxes = 400,
};

// first: the bounds of the top box. The others follow below it without a gap.
template <std::size_t COUNT>
void add_check_boxes(HWND page, Control column, const std::array<const char*, COUNT>& captions,
                     std::bitset<COUNT> checked, Bounds first)
{
    for (int bit = 0; bit < std::ssize(captions); ++bit) {
        // In a column that starts at y = 2 with boxes 17 high, bit 3 lies at 2 + 3 * 17 = 53. Its
        // id is column + 3, from which read_check_boxes finds the bit again.
        const Bounds bounds{first.x, first.y + bit * first.height, first.width, first.height};
        HWND box =
            add_control(page, WC_BUTTON, captions[bit], BS_AUTOCHECKBOX | WS_TABSTOP, bounds, column + bit);
        Button_SetCheck(box, checked[bit] ? BST_CHECKED : BST_UNCHECKED);
    }
}

// The mask's width sets how many boxes are read, so Mask must match the column. With boxes 400 and
// 402 checked, bits 0 and 2 are set and the value is 5.
template <typename Mask>
Mask read_check_boxes(HWND page, Control column)
{
    Mask mask;
    for (int bit = 0; bit < std::ssize(mask); ++bit)
        mask[bit] = IsDlgButtonChecked(page, column + bit) == BST_CHECKED;
    return mask;
}

int show_command(WindowState state)
{
    return state == WindowState::minimized   ? SW_SHOWMINIMIZED
           : state == WindowState::maximized ? SW_SHOWMAXIMIZED
                                             : SW_SHOWNORMAL;
}

} // namespace

TForm1::TForm1(TAboutBox& about_box) : AboutBox(about_box)
{
    // Must precede create(), which sends WM_INITDIALOG before it returns and so already runs
    // load().
    FormSizeSave1.SaveMode = smPositionOnly;
    Beeper.DefaultSound = psDaze;
    create("Form1");
    // opening_state was set by place() during create(), if the registry held a placement;
    // otherwise it is still normal.
    ShowWindow(window(), show_command(opening_state));
    SetFocus(GetDlgItem(window(), TabbedNotebook1));
}

INT_PTR TForm1::handle(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        // Centring comes before load(), so a stored position overrides it and a first run stays
        // centred. It also gives the window its size, which smPositionOnly does not restore.
        centre(474, 513);
        add_controls();
        load();
        return FALSE; // the focus is set once the window is shown
    case WM_COMMAND:
        if (HIWORD(wparam) == BN_CLICKED) // which is also a picture's STN_CLICKED
            click(LOWORD(wparam));
        return TRUE;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lparam)->code == TCN_SELCHANGE)
            show_chosen_page();
        return FALSE;
    case WM_CLOSE:
        // Saving comes first because the placement and the caption are read from the live window.
        save();
        DestroyWindow(window());
        return TRUE;
    case WM_DESTROY:
        // Ends the message loop in WinMain.
        PostQuitMessage(0);
        return TRUE;
    default:
        return FALSE;
    }
}

// Ids without a case do nothing here: the check boxes, the banner, and the IDCANCEL that the
// dialog keyboard handling sends for Escape.
void TForm1::click(int control)
{
    switch (control) {
    case BitBtn1:
        return BitBtn1Click();
    case BitBtn2:
        return BitBtn2Click();
    case BitBtn3:
        // Posted, so that the button finishes handling its click before the window and the button
        // with it are destroyed. The close then takes the same path as the window's own close box.
        PostMessage(window(), WM_CLOSE, 0, 0);
        return;
    case BitBtn4:
        return BitBtn4Click();
    case BitBtn5:
        return BitBtn5Click();
    case BitBtn6:
        return BitBtn6Click();
    case Image2:
        return rsg();
    }
}

void TForm1::add_controls()
{
    HWND form = window();
    SendMessage(form, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(load_icon("Application", 32)));
    SendMessage(form, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(load_icon("Application", 16)));

    add_picture(form, "Banner", 6, 451, Image1);
    add_button(form, "&Close", "GlyphClose", {380, 451, 88, 26}, BitBtn3);
    add_button(form, "&About", "GlyphAbout", {380, 481, 88, 26}, BitBtn4);

    // The notebook must lie behind its pages, so it comes last; from it Tab wraps round to the open page.
    HWND notebook =
        add_control(form, WC_TABCONTROL, "", WS_TABSTOP | WS_CLIPSIBLINGS, {6, 6, 464, 440}, TabbedNotebook1);
    // add_page measures the notebook, which must therefore have its final size by now.
    allow_page = add_page(notebook, "Allow Flags");
    bot_page = add_page(notebook, "BOT Detection");
    fill_allow_page();
    fill_bot_page();
    // Both pages are hidden up to this point.
    show_chosen_page();
}

void TForm1::fill_allow_page()
{
    add_check_boxes(allow_page, WeaponBoxes, WEAPON_CAPTIONS, DEFAULT_WEAPONS, {10, 2, 126, 17});
    add_check_boxes(allow_page, AbilityBoxes, ABILITY_CAPTIONS, DEFAULT_ABILITIES, {316, 2, 134, 17});

    add_label(allow_page, "cor_allow", {146, 40, 152, 14});
    add_label(allow_page, "<-----", {146, 55, 152, 14});
    add_label(allow_page, "----->", {146, 85, 152, 14}, SS_RIGHT);
    add_label(allow_page, "cor_allow2", {146, 100, 152, 14}, SS_RIGHT);

    add_button(allow_page, "Make cor_allow", "GlyphMake", {146, 150, 152, 28}, BitBtn1);
    add_memo(allow_page, "\r\n", {146, 188, 152, 36}, Memo1);
    // Disabled until BitBtn1Click has filled allow_lines; before that there is no script to save.
    Button_Enable(add_button(allow_page, "Save to 'allow.cfg'", "GlyphSave", {146, 234, 152, 28}, BitBtn2),
                  FALSE);
}

void TForm1::fill_bot_page()
{
    add_check_boxes(bot_page, BotActionBoxes, BOT_ACTION_CAPTIONS, DEFAULT_BOT_ACTIONS, {70, 30, 126, 26});

    add_button(bot_page, "Make 'botdetect'", "GlyphMake", {216, 32, 172, 28}, BitBtn5);
    add_edit(bot_page, 0, {216, 71, 172, 21}, Edit1);
    Button_Enable(add_button(bot_page, "Save to 'botdetect.cfg'", "GlyphSave", {216, 103, 172, 28}, BitBtn6),
                  FALSE);
    add_picture(bot_page, "Robot", 68, 166, Image2);
}

void TForm1::show_chosen_page()
{
    HWND notebook = GetDlgItem(window(), TabbedNotebook1);
    // Tab 0 is the allow page, the first one added; any other answer stands for the bot page.
    const bool first = TabCtrl_GetCurSel(notebook) == 0;
    HWND left_behind = first ? bot_page : allow_page;
    if (IsChild(left_behind, GetFocus())) // a hidden box would still take the space bar
        SetFocus(notebook);
    ShowWindow(left_behind, SW_HIDE);
    ShowWindow(first ? allow_page : bot_page, SW_SHOW);
}

void TForm1::load()
{
    FormSizeSave1.Restore();
}

void TForm1::save()
{
    FormSizeSave1.Store();
}

void TForm1::BitBtn1Click()
{
    allow_lines = allow_script(read_check_boxes<Weapons>(allow_page, WeaponBoxes),
                               read_check_boxes<Abilities>(allow_page, AbilityBoxes));
    // Relies on the first two lines being the commands. With the default boxes they read "set
    // cor_allow 16777215" (24 bits set) and "set cor_allow2 524286" (19 bits without bit 0). The
    // edit control breaks lines at CR LF.
    SetDlgItemText(allow_page, Memo1, (allow_lines[0] + "\r\n" + allow_lines[1]).c_str());
    Button_Enable(GetDlgItem(allow_page, BitBtn2), TRUE);
}

void TForm1::BitBtn2Click()
{
    // A bare file name, so the script lands in the process's current directory.
    save_script("allow.cfg", allow_lines);
}

void TForm1::BitBtn4Click()
{
    AboutBox.show_modally(window());
}

void TForm1::BitBtn5Click()
{
    botdetect_lines = botdetect_script(read_check_boxes<BotActions>(bot_page, BotActionBoxes));
    // The script is a single line; with all four boxes checked it is "set botdetect 15".
    SetDlgItemText(bot_page, Edit1, botdetect_lines[0].c_str());
    Button_Enable(GetDlgItem(bot_page, BitBtn6), TRUE);
}

void TForm1::BitBtn6Click()
{
    save_script("botdetect.cfg", botdetect_lines);
}

void TForm1::rsg()
{
    Beeper.Play();
}

void TForm1::save_script(const std::string& file, const Script& script)
{
    // A set error code counts as true. The script stays in its member after a failure, so the user
    // can try to save again.
    if (const std::error_code error = write_script(file, script)) {
        const std::string text = "Cannot create file " + file + ": " + error.message();
        MessageBox(window(), text.c_str(), APPLICATION_TITLE, MB_OK | MB_ICONERROR);
    }
}

Placement TForm1::placement() const
{
    RECT frame;
    // The whole frame in screen coordinates, which is also what MoveWindow takes for a top-level
    // window, so a stored position comes back unchanged.
    GetWindowRect(window(), &frame);
    const WindowState state = IsIconic(window())   ? WindowState::minimized
                              : IsZoomed(window()) ? WindowState::maximized
                                                   : WindowState::normal;
    return {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, state};
}

// Called while the window is still hidden; the state takes effect when it is shown.
void TForm1::place(const Placement& placement)
{
    MoveWindow(window(), placement.left, placement.top, placement.width, placement.height, FALSE);
    opening_state = placement.state;
}
