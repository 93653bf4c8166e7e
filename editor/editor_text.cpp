/*
 * Prepares memo text for the edit view and replaces full-width quotes, working on CP932 bytes.
 */
#include "editor/editor_text.h"

#include "base/cp932.h"

CEditorText TakeCaretMarker(const std::string& text) {
    CEditorText out{text, 0};
    const size_t marker = cp932::Find(text, std::string(1, kCaretMarker));
    if (marker != std::string::npos) {
        out.text.erase(marker, 1);
        // With the one-byte marker erased, the next character sits at its offset: "ab@cd" becomes
        // "abcd" with the caret at 2.
        out.caret = marker;
    }
    return out;
}

CEditorText ExistingMemoText(const std::string& text) {
    return CEditorText{text + "\r\n", 0};
}

std::string HalfWidthQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = cp932::CharLen(text, i);
        if (length == 2) {
            const unsigned lead = static_cast<unsigned char>(text[i]);
            const unsigned code = lead * 256 + static_cast<unsigned char>(text[i + 1]);
            // 0 means no match, and the character is then copied with both its bytes.
            const char plain = code == 0xFA57 || code == 0xEEFC ? '"' : code == 0xFA56 || code == 0xEEFB ? '\'' : 0;
            if (plain) {
                out += plain;
                i += length;
                continue;
            }
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}
