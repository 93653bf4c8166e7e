// The property sheet's preview drawn by the memo windows' own GDI canvas.
#pragma once

#include "dialogs/win/preview_canvas.h"

IPreviewCanvas& MemoPreviewCanvas();
