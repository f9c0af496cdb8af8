// The settings program, run under Wine and worked through its window.
#include "tests/windows/driver.h"

#include <windowsx.h>

namespace {

// The tests run the settings program from tool/ with the scratch folder as its directory, work its
// tab pages and its About box, and check the scripts, registry values and sounds that come of it.
// The fixture removes the stored Form1 values before the first start, so that no test inherits a
// window's place from another. A test may call start() again for a second run, which finds what
// the first one stored. Scripts are compared through expect_saved(), which waits for a file's
// length before it opens the file.
const std::string ALLOW_COMMENTS = "\r\n"
                                   "//Created with CORVANE SETTINGS v1.3\r\n"
                                   "//Load it in the console with: exec allow.cfg\r\n"
                                   "\r\n";

// -1 when there is none.
int stored(const char* name)
{
    int value = -1;
    DWORD size = sizeof value;
    // The flag lets only a DWORD through, so text under the same name is not taken for a number.
    RegGetValue(HKEY_LOCAL_MACHINE, "SOFTWARE", name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

void set_registry_text(const char* key, const char* name, const std::string& text)
{
    // The size counts the closing null as well. A null name sets the key's default value.
    RegSetKeyValue(HKEY_LOCAL_MACHINE, key, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

// Reading a file holds it open, and while it is open the program cannot put a new script in its place. So
// the test waits for the new script's length, which it can learn without opening the file.
void expect_saved(const ScratchFolder& folder, const std::string& name, const std::string& bytes)
{
    // With an error code, file_size() does not throw for a file that is not there yet but returns
    // a huge value, and the wait goes on.
    std::error_code missing;
    EXPECT_SOON(std::filesystem::file_size(folder.path / name, missing), bytes.size());
    EXPECT_EQ(folder.read(name), bytes);
}

struct Settings : testing::Test {
    Settings()
    {
        for (const char* name : {"Form1.Left", "Form1.Top", "Form1.Caption", "Form1.State"})
            RegDeleteKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE", name);
        install("CorSettings.exe", folder, "tool/CorSettings.exe");
        start();
    }

    void start()
    {
        // emplace() first destroys an earlier Program, which ends it if it still runs.
        program.emplace(folder.path / "tool/CorSettings.exe", folder.path);
        form = program->window("Corvane Settings");
        // Keys go to the control with the focus, so a test may press them only once the tabs have
        // it. A form that comes back minimised is not waited for, as no control in it would get
        // the focus.
        if (!IsIconic(form))
            EXPECT_SOON(focus_in(form), control_of_class(form, "SysTabControl32"));
    }

    void make_allow(const std::string& memo)
    {
        click(control(form, "Make cor_allow"));
        EXPECT_SOON(text_of(control_of_class(form, "Edit")), memo);
    }

    // Declared before the program and so destroyed after it: the program has ended when its folder
    // goes.
    ScratchFolder folder;
    std::optional<Program> program;
    HWND form;
};

TEST_F(Settings, SavesTheMasksThatWereMadeLast)
{
    RECT client;
    GetClientRect(form, &client);
    EXPECT_THAT(client, testing::FieldsAre(0, 0, 474, 513));
    HWND save = control(form, "Save to 'allow.cfg'");
    EXPECT_FALSE(IsWindowEnabled(save));

    // 16777215 is 2^24 - 1, with all 24 bits set. 524286 is 2^19 - 2, so of the 19 bits in the
    // second mask only the lowest is off at first.
    make_allow("set cor_allow 16777215\r\nset cor_allow2 524286");
    save_screenshot(form, "settings-allow-flags");
    click(save);
    expect_saved(folder, "allow.cfg", "set cor_allow 16777215\r\nset cor_allow2 524286\r\n" + ALLOW_COMMENTS);

    for (const char* box :
         {"Ricochetblaster", "NUKE", "Proximity mine", "Pause", "Radar", "Regenerate cells "})
        toggle(form, box);
    // Six boxes change six bits. The first mask loses 1, 8192 and 8388608; the second gains 1 and
    // loses 4096 and 262144. The script also gets one digit shorter, which lets expect_saved()
    // tell it from the one before.
    make_allow("set cor_allow 8380414\r\nset cor_allow2 258047");
    // Changed after the masks were made and not made again, so the save must still write the
    // earlier numbers.
    toggle(form, "Shotgun");
    click(save);
    expect_saved(folder, "allow.cfg", "set cor_allow 8380414\r\nset cor_allow2 258047\r\n" + ALLOW_COMMENTS);
}

TEST_F(Settings, SavesTheBotValueAndNotWhatWasTyped)
{
    press(VK_RIGHT); // the tabs have the focus
    HWND save = control(form, "Save to 'botdetect.cfg'");
    EXPECT_FALSE(IsWindowEnabled(save));
    toggle(form, "Bot Log");
    toggle(form, "Bot Notify");
    click(control(form, "Make 'botdetect'"));
    // Finding the edit by its new text also waits until the button has worked. Untouched boxes
    // give 15, and these two take away 5.
    HWND edit = control(form, "set botdetect 10");
    save_screenshot(form, "settings-bot-detection");

    // The typed text must not reach the script: the save writes the value that was made.
    set_text(edit, "quit");
    click(save);
    expect_saved(folder, "botdetect.cfg", "set botdetect 10\r\n");
}

TEST_F(Settings, ThePictureOnTheBotPagePlaysItsTuneWhenClickedOnly)
{
    // Local to the test and so destroyed before the fixture's program, which has to outlive it.
    const BeepListener speaker(*program);
    press(VK_RIGHT); // the tabs have the focus
    HWND picture = control(form, "Robot");
    HWND banner = control(form, "Banner");
    // Each drag has only one half of a click on the picture, first the press and then the release.
    // Neither may start the tune.
    drag(picture, banner);
    drag(banner, picture);
    // The make button's effect shows that the program has handled what came before.
    click(control(form, "Make 'botdetect'"));
    control(form, "set botdetect 15");
    EXPECT_THAT(speaker.notes(), testing::IsEmpty());

    click(picture);
    const std::vector<BeepListener::Note> daze{
        {329, 100}, {311, 100}, {293, 100}, {311, 100}, //
        {329, 100}, {311, 100}, {293, 100}, {311, 100}, //
        {329, 100}, {311, 100}, {293, 100}, {311, 100}, //
    };
    EXPECT_SOON(speaker.notes(), daze);
}

TEST_F(Settings, ALockedScriptIsReportedStaysWholeAndCanBeSavedLater)
{
    folder.write("allow.cfg", "earlier");
    // The open stream keeps the program from replacing the file until lock.close().
    std::ifstream lock(folder.path / "allow.cfg");
    make_allow("set cor_allow 16777215\r\nset cor_allow2 524286");
    click(control(form, "Save to 'allow.cfg'"));
    acknowledge(program->window("Cor Settings"), testing::StartsWith("Cannot create file allow.cfg: "));
    EXPECT_EQ(folder.read("allow.cfg"), "earlier");
    // A failed save must not leave its temporary file behind.
    EXPECT_FALSE(folder.has("allow.cfg.tmp"));

    lock.close();
    click(control(form, "Save to 'allow.cfg'"));
    expect_saved(folder, "allow.cfg", "set cor_allow 16777215\r\nset cor_allow2 524286\r\n" + ALLOW_COMMENTS);
}

TEST_F(Settings, ComesBackWhereAndHowItWasClosed)
{
    // SWP_NOSIZE makes the two zeros for width and height count for nothing.
    SetWindowPos(form, nullptr, 37, 59, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    click(control(form, "&Close"));
    EXPECT_EQ(program->exit_code(), 0u);
    EXPECT_THAT((std::array{stored("Form1.Left"), stored("Form1.Top"), stored("Form1.State")}),
                testing::ElementsAre(37, 59, 0));

    start();
    EXPECT_THAT(frame_of(form), testing::FieldsAre(37, 59, testing::_, testing::_));
    SendMessage(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Posted and not sent, so the test does not wait inside the call while the program shuts down.
    PostMessage(form, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program->exit_code(), 0u);
    // State is 1 for a minimised window and 0 for a normal one.
    EXPECT_EQ(stored("Form1.State"), 1);

    set_registry_text("SOFTWARE", "Form1.Top", "abc"); // four bytes, but no number
    start();
    EXPECT_TRUE(IsIconic(form));
    SendMessage(form, WM_SYSCOMMAND, SC_RESTORE, 0);
    const RECT frame = frame_of(form);
    // The left edge is the one from before the window was minimised, so closing it as an icon has
    // not overwritten that.
    EXPECT_EQ(frame.left, 37);
    // Without a usable Top the form is centred in height: the space above equals the space below
    // on a screen 768 high. An odd remainder may make them differ by 1.
    EXPECT_NEAR(frame.top, 768 - frame.bottom, 1);
}

TEST_F(Settings, TabVisitsEveryControlOfThePageAndTheMnemonicsWork)
{
    HWND tabs = control_of_class(form, "SysTabControl32");
    std::vector<std::string> visited;
    // Each turn notes the control that the last Tab reached, the tabs themselves included, which
    // end the round. The limit of 100 stops a round that never gets back to them.
    for (HWND focus = nullptr; focus != tabs && visited.size() < 100; visited.push_back(text_of(focus))) {
        HWND before = focus_in(form);
        press(VK_ESCAPE); // must do nothing, wherever it is pressed
        press(VK_TAB);
        // The focus may be nowhere for a moment between two controls, so a null does not count as
        // a move.
        ASSERT_TRUE(eventually([&] { return (focus = focus_in(form)) && focus != before; }));
    }
    // 24 boxes for the first mask, 19 for the second, and five more stops that begin at index 43.
    ASSERT_THAT(visited, testing::SizeIs(24 + 19 + 5));
    EXPECT_EQ(visited[0], "Ricochetblaster");
    EXPECT_EQ(visited[24], "Pause");
    EXPECT_THAT(std::vector(visited.begin() + 43, visited.end()),
                testing::ElementsAre("Make cor_allow", "\r\n", "&Close", "&About", ""));

    press('A', VK_MENU);
    HWND about = program->window("About");
    // The About box is modal: the form takes no input until the box is closed.
    EXPECT_FALSE(IsWindowEnabled(form));
    press(VK_RETURN);
    EXPECT_SOON(IsWindow(about), FALSE);
    program->window("Corvane Settings");
    press('C', VK_MENU);
    EXPECT_EQ(program->exit_code(), 0u);
}

TEST_F(Settings, TheAboutBoxLinksToTheWebsite)
{
    install("stand_in_engine.exe", folder, "browser.exe");
    const std::string browser = '"' + (folder.path / "browser.exe").string() + '"';
    set_registry_text("SOFTWARE\\Classes\\https\\shell\\open\\command", nullptr, browser + " %1");
    // A ddeexec key would have the shell pass the address on by DDE, where the test needs the
    // command itself to be run.
    RegDeleteTree(HKEY_CLASSES_ROOT, "https\\shell\\open\\ddeexec");

    click(control(form, "&About"));
    HWND about = program->window("About");
    HWND link = control(about, "https://corvane.example.org/");
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 128)), true);
    save_screenshot(about, "settings-about");

    point_at(link);
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 255)), true);
    HWND version = control(about, "Version  1.33");
    point_at(version);
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 128)), true);

    // Only a press and a release both over the link open it. The browser stays until the test ends, and
    // closing the box shows that the program has handled what came before.
    folder.write("running", "");
    point_at(link);
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 255)), true);
    drag(link, version);
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 128)), true);
    drag(version, link);
    // While the button stays down the link hears of the mouse away from it, and must not light up for that.
    press_over(link);
    // Once the link has the capture it gets the mouse messages from elsewhere too, which is the
    // case to be tested.
    EXPECT_SOON(capture_in(about), link);
    point_at(version);
    EXPECT_SOON(shows_colour(link, RGB(0, 0, 128)), true);
    release_over(control(about, "Corvane website:"));
    EXPECT_SOON(capture_in(about), nullptr);
    // The link is dark already, so waiting for dark would succeed at once. Only after the painting
    // has settled would a wrong change to the bright colour show.
    EXPECT_TRUE(shows_colour_when_painted(link, RGB(0, 0, 128)));
    click(control(about, "OK"));
    EXPECT_SOON(IsWindowEnabled(form), TRUE);
    // The file "running" would keep a wrongly started browser alive, so a count of 1 shows that
    // there was none.
    EXPECT_EQ(program->processes(), 1u);
    EXPECT_FALSE(folder.has("browser.exe.log"));

    click(control(form, "&About"));
    about = program->window("About");
    click(control(about, "https://corvane.example.org/"));
    // Only the journal's first line is compared; the directory and the way of showing follow it.
    EXPECT_SOON(folder.read("browser.exe.log").starts_with(browser + " https://corvane.example.org/\n"),
                true);
    EXPECT_EQ(program->processes(), 2u);
    click(control(about, "OK"));
    EXPECT_SOON(IsWindowEnabled(form), TRUE);
}

} // namespace
