// File helpers used across the program: open with the associated program,
// play a wave file, show a help topic, fetch a file's small shell icon and
// report a system error code. Stored paths may begin with "%EXEDIR%".
#pragma once

#include <windows.h>

#include <string>

#include "framework/handles.h"
#include "store/data_folder.h"

// On failure "%1 を読み込めません" (caption "ファイル実行") and false.
bool OpenWithShell(HWND owner, const CDataFolder& data, const std::string& path);

// Asynchronous, never cutting off a sound already playing. An empty or
// missing file plays the system's default sound.
bool PlaySoundFile(const CDataFolder& data, const std::string& path);

// A page of "Tacknote.chm", e.g. "intro.htm" (store/help_topics.h). Failures
// are not reported; the help viewer's window, or none.
HWND ShowHelpTopic(const CDataFolder& data, const std::string& topic);

// Empty when the shell has no icon for the file.
CIconHandle GetFileIcon(const CDataFolder& data, const std::string& path);

// The system's text for the code, as the system words it but without its
// line end, or the number when the system has no text for it.
std::string SystemErrorText(DWORD code);
