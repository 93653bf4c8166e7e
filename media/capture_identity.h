// The screen capture's windows, as other programs (and the tests) find
// them: the capture window over the whole screen and the tip beside the
// rectangle, which answers WM_GETTEXT with the line it shows.
#pragma once

#define TN_CAPTURE_WINDOW_CLASS "TacknoteCapture"
#define TN_CAPTURE_WINDOW_TITLE "Capture"
#define TN_TIP_WINDOW_CLASS     "TacknoteTip"
#define TN_TIP_WINDOW_TITLE     "tipwnd"
