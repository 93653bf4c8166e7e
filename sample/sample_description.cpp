/*
 * Turns the UTF-8 sample description into records in two passes. The first splits the text into
 * sections of raw key and value strings; the second picks a reader by section kind, and the
 * readers convert text to CP932 as they fetch it. Problems found while reading fields go into one
 * error string that CFields shares by reference, so a reader runs on with zeros or fallbacks and
 * the loop stops after that section. Records appended before a failure stay in the sample set, the
 * failing memo or style included.
 */
#include "sample/sample_description.h"

#include <cstdio>
#include <map>
#include <sstream>

#include "base/cp932.h"

namespace {

std::string ToCp932(const std::string& utf8) {
    return cp932::FromUtf16(cp932::Utf8ToUtf16(utf8));
}

// One bracketed section before its values are interpreted. An assist section fills lines and
// leaves values empty; other kinds do the reverse.
struct CSection {
    std::string kind;
    int line = 0;
    std::map<std::string, std::string> values;  // UTF-8
    std::vector<std::string> lines;             // [assist]
};

// Typed access to one section. It keeps references to the section and the error string, so both
// must outlive it.
class CFields {
public:
    CFields(const CSection& section, std::string& error) : section_(section), error_(error) {}

    bool Has(const char* key) const { return section_.values.count(key) > 0; }
    // A missing key gives an empty string and no error, which makes text fields optional.
    std::string Text(const char* key) const {
        auto it = section_.values.find(key);
        return it == section_.values.end() ? std::string() : ToCp932(it->second);
    }
    std::vector<long> Numbers(const char* key, size_t count) {
        std::vector<long> numbers;
        std::istringstream in(section_.values.count(key) ? section_.values.at(key) : "");
        long n;
        while (in >> n) numbers.push_back(n);
        if (numbers.size() != count) Fail(key, "expects " + std::to_string(count) + " numbers");
        // The result has count entries whatever the input, so callers may index it unchecked: with
        // count 4, "10 20" is reported and becomes 10, 20, 0, 0.
        numbers.resize(count, 0);
        return numbers;
    }
    // The fallback serves only an absent key. A key with an empty value is reported and reads as
    // 0.
    int32_t Number(const char* key, int32_t fallback) {
        return Has(key) ? static_cast<int32_t>(Numbers(key, 1)[0]) : fallback;
    }
    // "#RRGGBB on #RRGGBB"
    void Colors(ColorRef& text, ColorRef& back) {
        unsigned r1, g1, b1, r2, g2, b2;
        std::string v = section_.values.count("colors") ? section_.values.at("colors") : "";
        if (std::sscanf(v.c_str(), "#%2x%2x%2x on #%2x%2x%2x", &r1, &g1, &b1, &r2, &g2, &b2) != 6)
            return Fail("colors", "expects #RRGGBB on #RRGGBB");
        text = Rgb(r1, g1, b1);
        back = Rgb(r2, g2, b2);
    }
    // "face height weight"; the face may hold spaces.
    CLogFont Font() {
        CLogFont font;
        std::string v = section_.values.count("font") ? section_.values.at("font") : "";
        // Splitting from the right keeps spaces in the face: "Some Face 12 400" gives weight 400,
        // height 12 and face "Some Face".
        size_t weightAt = v.rfind(' ');
        size_t heightAt = weightAt == std::string::npos ? weightAt : v.rfind(' ', weightAt - 1);
        if (heightAt == std::string::npos) {
            Fail("font", "expects face, height and weight");
            return font;
        }
        font.height = std::stoi(v.substr(heightAt + 1, weightAt - heightAt - 1));
        font.weight = std::stoi(v.substr(weightAt + 1));
        font.charSet = 128;  // SHIFTJIS_CHARSET
        font.SetFaceName(ToCp932(v.substr(0, heightAt)).c_str());
        return font;
    }
    CDateTime Date(const char* key, CDateTime fallback) {
        if (!Has(key)) return fallback;
        int y, mo, d, h, mi;
        if (std::sscanf(section_.values.at(key).c_str(), "%d/%d/%d %d:%d", &y, &mo, &d, &h, &mi) != 5) {
            Fail(key, "expects YYYY/MM/DD HH:MM");
            return fallback;
        }
        return CDateTime::FromParts(y, mo, d, h, mi);
    }

private:
    // Keeps the first complaint only. The line given is that of the section's header, since values
    // carry no line number.
    void Fail(const char* key, const std::string& why) {
        if (error_.empty()) error_ = "section at line " + std::to_string(section_.line) + ": " + key + " " + why;
    }
    const CSection& section_;
    std::string& error_;
};

// The look that memos and styles share.
template <class TRecord>
void ReadLook(CFields& f, TRecord& record) {
    // Colours, font and margins are required, as their readers report a missing key; frame, effect
    // and spacing have fallbacks.
    f.Colors(record.textColor, record.backColor);
    record.font = f.Font();
    std::vector<long> margins = f.Numbers("margins", 2);
    record.marginX = static_cast<int32_t>(margins[0]);
    record.marginY = static_cast<int32_t>(margins[1]);
    record.frameKind = f.Number("frame", 1);
    record.textEffect = f.Number("effect", text_effect::kPlain);
    record.lineSpacing = f.Number("spacing", 0);
}

CStyle StyleFrom(CFields& f) {
    CStyle style;
    style.name = f.Text("name");
    ReadLook(f, style);
    style.templateText = f.Text("template");
    style.imageFile = f.Text("image");
    return style;
}

CMemoData MemoFrom(CFields& f) {
    CMemoData memo;
    std::vector<long> r = f.Numbers("rect", 4);
    memo.windowRect = CRect{static_cast<int32_t>(r[0]), static_cast<int32_t>(r[1]), static_cast<int32_t>(r[2]),
                            static_cast<int32_t>(r[3])};
    ReadLook(f, memo);
    memo.group = f.Number("group", memo_group::kCommon);
    memo.sizeMode = f.Number("size", size_mode::kManual);
    memo.placement = f.Number("placement", placement_kind::kNormal);
    memo.pinned = f.Number("pinned", 0);
    memo.showComment = f.Number("comment", 1);
    memo.checkMarks = f.Text("checks");
    memo.text = f.Text("text");
    memo.alarmTime = f.Date("alarm", CDateTime::NoAlarm());
    // A fixed fallback, not the current time, so the same description gives the same record on
    // each run.
    memo.updatedAt = f.Date("updated", CDateTime::FromParts(2026, 12, 1, 12, 0));
    return memo;
}

}  // namespace

// Appends to samples without clearing it. The error string must be empty on entry, because the
// second pass takes any text in it as a failure.
bool ParseSampleDescription(const std::string& utf8, CSampleSet& samples, std::string& error) {
    std::vector<CSection> sections;
    std::istringstream in(utf8);
    std::string line, blockKey;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comes before the comment and key checks, so assist lines starting with '#' or '|' are
        // kept as text. Blank lines are dropped, and only a line starting with '[' ends the
        // section.
        if (!sections.empty() && sections.back().kind == "assist" && (line.empty() || line[0] != '[')) {
            if (!line.empty()) sections.back().lines.push_back(line);
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            sections.push_back(CSection{line.substr(1, line.find(']') - 1), number, {}, {}});
            // Otherwise a '|' line right after the header would continue a key of the previous
            // section.
            blockKey.clear();
            continue;
        }
        if (sections.empty()) {
            error = "line " + std::to_string(number) + ": outside any section";
            return false;
        }
        std::map<std::string, std::string>& values = sections.back().values;
        if (line[0] == '|') {
            // Only one space after the bar is a separator; further spaces belong to the text as
            // indentation.
            std::string text = line.size() > 1 && line[1] == ' ' ? line.substr(2) : line.substr(1);
            if (blockKey.empty()) {
                error = "line " + std::to_string(number) + ": '|' without a block key";
                return false;
            }
            std::string& value = values[blockKey];
            // The break is added only once value holds text: "| a", "|", "| b" keeps its blank
            // middle line, while empty lines at the start of a block vanish.
            value += (value.empty() ? "" : "\r\n") + text;
            continue;
        }
        // The first colon splits the line, so a value may hold colons itself, as the time in a
        // date does.
        size_t colon = line.find(':');
        if (colon == std::string::npos) {
            error = "line " + std::to_string(number) + ": expected key: value";
            return false;
        }
        std::string key = line.substr(0, colon);
        std::string value = cp932::Trim(line.substr(colon + 1));
        // An empty value opens a block for the '|' lines that follow; a key with a value closes
        // it.
        blockKey = value.empty() ? key : std::string();
        values[key] = value;
    }

    for (const CSection& section : sections) {
        CFields fields(section, error);
        if (section.kind == "style") {
            samples.styles.push_back(StyleFrom(fields));
        } else if (section.kind == "memo") {
            samples.memos.push_back(MemoFrom(fields));
        } else if (section.kind == "assist") {
            for (const std::string& l : section.lines) samples.assistText += ToCp932(l) + "\r\n";
        } else {
            error = "line " + std::to_string(section.line) + ": unknown section [" + section.kind + "]";
        }
        if (!error.empty()) return false;
    }
    return true;
}
