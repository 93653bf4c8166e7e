// Command ID_NEW_CAPTURE and action 2: the screen capture, whose picture reaches a
// new memo through the clipboard (command ID_NEW_CLIPBOARD).
#pragma once

class CTacknoteApp;

void StartCapture(CTacknoteApp& app);
