// The editor's "入力支援文字列編集" command: the input-assist strings file
// "Tacknote.txt" opened in the user's text editor, made from the sample
// first when the user has none yet.
#pragma once

#include <windows.h>

class CDataFolder;
class IFileSystem;

// mainWindow owns the failure message ("%1 を読み込めません"). False when the
// file could not be opened.
bool EditInputAssistStrings(HWND mainWindow, IFileSystem& files, const CDataFolder& data);
