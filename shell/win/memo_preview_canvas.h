// The property sheet's preview drawn by the memo windows' own GDI canvas,
// handed to the sheet by the shell.
#pragma once

#include "dialogs/win/preview_canvas.h"

IPreviewCanvas& MemoPreviewCanvas();
