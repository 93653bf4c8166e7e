// Writes Sample.tnd, Sample.stl and Sample.txt into a folder from the
// sample description: tn_sample_writer samples.txt OUTDIR
#include <cstdio>
#include <fstream>
#include <iterator>

#include "records/record_list.h"
#include "sample/sample_description.h"

namespace {

bool WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closed before the state is tested, because buffered bytes may reach the disk only now and a
    // full disk would show up here. A failed open is caught by the same test, as the stream stays
    // in its failed state.
    out.close();
    if (!out) std::fprintf(stderr, "tn_sample_writer: cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tn_sample_writer DESCRIPTION OUTDIR\n");
        return 2;
    }
    // Binary mode passes the bytes on unchanged; the parser deals with CR LF itself.
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tn_sample_writer: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string description((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CSampleSet samples;
    std::string error;
    if (!ParseSampleDescription(description, samples, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const std::string dir = std::string(argv[2]) + "/";
    // Stops at the first file that fails, leaving those already written in place. The exit code is
    // then 1, while wrong usage gives 2.
    bool ok = WriteWhole(dir + "Sample.tnd", EncodeRecordList(samples.memos)) &&
              WriteWhole(dir + "Sample.stl", EncodeRecordList(samples.styles)) &&
              WriteWhole(dir + "Sample.txt", samples.assistText);
    return ok ? 0 : 1;
}
