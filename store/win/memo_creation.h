// Making new memos: the new-memo record filled with the defaults, a memo
// window made from a filled record, and the creation commands that work
// without a window of their own (from the clipboard, from a bitmap file).
#pragma once

#include "records/memo_record.h"

class IMemoList;
class IMemoStore;
class IMemoWindow;
class IProgramSettings;

// Fills record with the head style's look, the display group, the current
// time and either the style's template (its macros filled once) or, for a
// picture memo, no text; the size follows "NewHand" for text memos.
void PrepareNewMemo(IMemoStore& store, CMemoData& record, bool picture);

// Places record at the new-memo position, makes its window, appends it to
// the memo list, arranges when "SortNew" asks for it and saves the memo
// file. Null, with nothing added or saved, when the window cannot be made
// or the shutdown has begun.
IMemoWindow* CreateMemo(IMemoList& list, const IProgramSettings& program, CMemoData& record);

// Command ID_NEW_CLIPBOARD: the clipboard's text, else its bitmap (written as the
// next picture file), becomes a new memo in record.
void NewMemoFromClipboard(IMemoStore& store, CMemoData& record);

// Command ID_NEW_BITMAP: a bitmap file chosen in a file dialog becomes a new
// picture memo that refers to the file where it is.
void NewMemoFromBitmapFile(IMemoStore& store, CMemoData& record);
