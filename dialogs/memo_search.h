// The search dialog's rule: a memo whose text holds the searched string is
// shown; one of the secret or a numbered group that does not is hidden; a
// memo of the common group that does not keeps its visibility.
#pragma once

#include <cstdint>
#include <string>

enum class ESearchVerdict { show, hide, keep };

// Case-sensitive, over the stored text (not the displayed one), stepping
// over double-byte characters whole; an empty string is in every text.
bool SearchMatches(const std::string& text, const std::string& searched);

ESearchVerdict SearchVerdict(const std::string& text, int32_t group, const std::string& searched);
