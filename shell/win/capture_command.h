// Command 32798 and action 2: the screen capture, whose picture reaches a
// new memo through the clipboard (command 32773).
#pragma once

class CTacknoteApp;

void StartCapture(CTacknoteApp& app);
