// How other programs find the running Tacknote: a top-level window with
// this title, of this window class. notetrigger checks both, so a folder
// window that happens to be titled "Tacknote" never receives its messages.
#pragma once

#define TN_MAIN_WINDOW_TITLE   "Tacknote"
#define TN_MAIN_WINDOW_CLASS   "TacknoteMainWindow"
#define TN_MEMO_WINDOW_CLASS   "TacknoteMemo"
#define TN_EDITOR_WINDOW_CLASS "TacknoteEditor"
#define TN_INSTANCE_MUTEX      "MutexMemo"
