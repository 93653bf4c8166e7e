// Dialog data exchange: one DoDataExchange per dialog or page moves values
// between members and controls in both directions. Controls are filled when
// the dialog opens and read back only when the user confirms it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

class CDataExchange {
public:
    CDataExchange(HWND dialog, bool saving) : dialog_(dialog), saving_(saving) {}

    bool IsSaving() const { return saving_; }
    bool Failed() const { return failed_; }

    // Edit or static text; maxBytes > 0 limits what the user can type, in
    // CP932 bytes, and refuses a longer text when it is read back.
    void Text(int id, std::string& value, int maxBytes = 0);
    // Whole number in an edit control. Text that is not one, or one
    // outside minValue ... maxValue, is refused with the platform's
    // message and fails the exchange.
    void Int(int id, int& value);
    void Int(int id, int& value, int minValue, int maxValue);
    void Check(int id, int& value);
    // A group of radio buttons with consecutive ids starting at firstId.
    void Radio(int firstId, int count, int& value);
    // The selected index of a combo or list box.
    void ComboIndex(int id, int& value);

    // Marks the exchange failed and puts the focus on the control.
    void Fail(int id);

private:
    void IntChecked(int id, int& value, bool ranged, int minValue, int maxValue);
    // Shows why the input of control id was refused, and fails.
    void Refuse(int id, const std::string& message);

    HWND dialog_;
    bool saving_;
    bool failed_ = false;
};

// A window's text as CP932, through the program's own conversion.
std::string GetWindowTextString(HWND hwnd);
