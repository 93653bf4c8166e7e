// What the store's commands that work across the roles (creating memos,
// voice memos, the group commands, the summaries), the search dialog and
// the editor need of the program: the memo list, its files and folders,
// the settings and the clock, and the user-interface services, each a role
// of its own that a command needing only one of them takes alone. The
// application object implements them.
#pragma once

#include "store/win/memo_list.h"
#include "store/win/program_files.h"
#include "store/win/program_settings.h"
#include "store/win/program_ui.h"

class IMemoStore : public IMemoList, public IProgramFiles, public IProgramSettings, public IProgramUi {
protected:
    ~IMemoStore() = default;
};
