// The values of "DisplayGrp": 0 shows every group but the secret one, 1
// the secret memos, 2..4 groups 1..3; the common memos show in each.
#pragma once

#include <cstdint>

const int32_t kDisplayAllGroups = 0;
const int kDisplayGroupCount = 5;  // all, secret, group 1..3

// The stored display group where it is used: a value outside 0..4 counts
// as 0.
int32_t DisplayGroupIndex(int32_t displayGroup);
