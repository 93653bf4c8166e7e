// The pages of the help file "Tacknote.chm" that the program opens.
#pragma once

inline constexpr char kHelpFileName[] = "Tacknote.chm";

inline constexpr char kHelpIntro[] = "intro.htm";          // help contents, about box
inline constexpr char kHelpEditor[] = "edit.htm";          // the memo editor
inline constexpr char kHelpMacros[] = "macro.htm";         // the editor's macro help
inline constexpr char kHelpOptions[] = "option.htm";       // the options sheet
inline constexpr char kHelpProperties[] = "property.htm";  // the property sheet

inline constexpr const char* kHelpTopics[] = {kHelpIntro, kHelpEditor, kHelpMacros, kHelpOptions, kHelpProperties};
