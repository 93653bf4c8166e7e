// The style selector of the editor: the text of a style's entry and what
// choosing a style gives the memo being written.
#pragma once

#include <string>

#include "editor/editor_text.h"
#include "records/style_list.h"

class CSettings;
class IClock;

// The text view's field when no entry is chosen: the look the record
// being written has now.
inline constexpr char kCurrentStyleText[] = "現在のスタイル";

// The text a chosen style puts into an empty editor: its template with
// the macros filled at this moment, the caret where its marker stood.
CEditorText StyleTemplateText(const CStyle& style, const IClock& clock, const CSettings& settings);
