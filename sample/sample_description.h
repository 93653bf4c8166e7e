// The readable description of the first-run samples (sample/samples.txt,
// UTF-8) turned into memo and style records and the input-assist text.
#pragma once

#include <string>
#include <vector>

#include "records/memo_record.h"
#include "records/style_record.h"

struct CSampleSet {
    std::vector<CMemoData> memos;
    std::vector<CStyle> styles;
    std::string assistText;  // CP932, CR LF line ends
};

// False with a message naming the line when the description is malformed.
bool ParseSampleDescription(const std::string& utf8, CSampleSet& samples, std::string& error);
