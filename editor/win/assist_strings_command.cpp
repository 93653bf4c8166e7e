/*
 * Prepares the input-assist strings file and hands the result to the shell to open.
 */
#include "editor/win/assist_strings_command.h"

#include "editor/assist_strings.h"
#include "store/win/shell_helpers.h"

bool EditInputAssistStrings(HWND mainWindow, IFileSystem& files, const CDataFolder& data) {
    return OpenWithShell(mainWindow, data, PrepareAssistFile(files, data));
}
