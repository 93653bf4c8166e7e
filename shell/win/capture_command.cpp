/*
 * Connects the screen capture to this program: the host supplies the dialog flag and the main
 * window, puts the picture on the clipboard, and requests a new memo from there.
 */
#include "shell/win/capture_command.h"

#include <memory>
#include <vector>

#include "media/win/capture_wnd.h"
#include "resource.h"
#include "shell/win/app.h"
#include "store/win/clipboard_picture.h"

namespace {

class CCaptureHost : public ICaptureHost {
public:
    explicit CCaptureHost(CTacknoteApp& app) : app_(app) {}

    CDialogOpenFlag& DialogOpen() override { return app_.DialogOpen(); }
    HWND MainWindow() override { return app_.MainHandle(); }
    bool PutOnClipboard(const CDib& picture) override {
        const std::vector<uint8_t> packed = picture.PackedCopy();
        return CopyPictureToClipboard(app_.MainHandle(), packed.data(), packed.size());
    }
    // Posted, not sent, so the memo is made from the message loop after this call has returned.
    void NewMemoFromClipboard() override { ::PostMessageA(app_.MainHandle(), WM_COMMAND, ID_NEW_CLIPBOARD, 0); }

private:
    CTacknoteApp& app_;
};

}  // namespace

void StartCapture(CTacknoteApp& app) {
    StartScreenCapture(app.Instance(), std::make_unique<CCaptureHost>(app));
}
