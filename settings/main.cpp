// CorSettings: writes Corvane's permission masks and bot detection as console scripts.
#include "settings/main_form.h"

#include <commctrl.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    InitCommonControls();
    TAboutBox AboutBox;
    TForm1 Form1(AboutBox);
    if (!Form1.window())
        return 1;

    for (MSG message; GetMessage(&message, nullptr, 0, 0) > 0;) {
        if (!IsDialogMessage(Form1.window(), &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
    return 0;
}
