// Where a memo window is refused by the window-refusal hook.
#pragma once

constexpr int kRefusedLeft = 1234;
