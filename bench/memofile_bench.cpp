// Loading and saving memo files of 100, 1,000 and 10,000 memos, each beside
// a plain read or write of the same bytes (the write flushed to the disk
// like a save), so the archive's cost shows as the gap between the two.
// BM_CopyRecords makes the same records in memory from records already
// there: no load can be faster than that.
//
// Where the time went (perf, 10,000 memos, 2.9 MB): a call per value into
// the archive and a 4096-byte buffer (a read or write call every 4 KB), a
// heap record made for each memo and moved into the list, and each string
// copied out of a second buffer: 5.9 ms to load against 0.25 ms for the
// plain read, 35 ms to save against 17 ms. Now values are taken from and
// put into a 64 KB buffer in place, strings in one piece, and each record
// is read where it stays: 2.2 ms and 16 ms. Of the 2.2 ms, 1.4 ms are the
// records themselves (making 10,000 records with their strings and
// freeing them, BM_CopyRecords); the rest is the decoding.
//
// A save is measured against BM_PlainReplace, the write, flush and rename
// it cannot do without. At 10,000 memos it took 5.6 ms against 1.6 ms
// (3.5 times): the bytes went to the file 4 KB a call, 700 calls, and the
// encoded bytes were moved again each time their buffer grew. Now they go
// in 64 KB pieces straight from a buffer sized from the last save: 3.2 ms
// against 1.9 ms (1.7 times). What is left beside the encoding is the
// conflict check, which reads the file on the disk and hashes it (another
// program may have written the same size under the same time), and the
// hash of our own bytes that the next check compares with.
//
// A load of 10,000 memos takes 1.05 ms against 0.30 ms for making the same
// records (3.5 times): reading the file and hashing it are a sixth of it,
// the decoding of each value through the archive and the records' own
// strings the rest.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "store/posix/posix_file_system.h"
#include "store/record_files.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<CMemoData> RealisticMemos(int count) {
    std::vector<CMemoData> memos(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        CMemoData& m = memos[static_cast<size_t>(i)];
        m.windowRect = CRect{i % 800, i % 600, i % 800 + 240, i % 600 + 160};
        m.textColor = 0x202020;
        m.backColor = 0xA0FFFF;
        m.font.height = -15;
        m.font.charSet = 128;
        m.font.SetFaceName("ＭＳ Ｐゴシック");
        m.imageFile = i % 5 == 0 ? "%EXEDIR%PICT\\ms000123.bmp" : "";
        m.text = "会議の準備 " + std::to_string(i) +
                 "\r\n・資料を印刷する\r\n・会議室を予約する {{%m/%d}}\r\n"
                 "・出席者に連絡する\r\n締め切りまで {{2027/01/01}}";
        m.checkMarks = i % 3 == 0 ? "12111" : "";
        m.marginX = m.marginY = 4;
        m.frameKind = i % 18;
        m.alarmTime = CDateTime::FromParts(2027, 1, 1 + i % 28, 9, 0);
        m.updatedAt = CDateTime::FromParts(2026, 12, 1, 12, i % 60);
    }
    return memos;
}

struct CFixture {
    explicit CFixture(int count) : memos(RealisticMemos(count)), data(dir.Path()) {
        for (const CMemoData& m : memos) pointers.push_back(&m);
        CDataFile file = MemoFile(fs, data);
        WriteMemoFile(file, pointers);
        bytes = ReadFileBytes(data.DataPath(EDataKind::memoFile));
    }
    CTempDir dir;
    CPosixFileSystem fs;
    std::vector<CMemoData> memos;
    std::vector<const CMemoData*> pointers;
    CDataFolder data;
    std::string bytes;
};

void BM_LoadMemos(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CDataFile file = MemoFile(f.fs, f.data);
        std::vector<CMemoData> memos;
        ReadMemoFile(file, memos);
        benchmark::DoNotOptimize(memos.data());
        if (memos.size() != f.memos.size()) state.SkipWithError("load failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    std::string path = f.data.DataPath(EDataKind::memoFile);
    std::string buffer(f.bytes.size(), '\0');
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_RDONLY);
        size_t got = static_cast<size_t>(::read(fd, &buffer[0], buffer.size()));
        ::close(fd);
        if (got != buffer.size()) state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

void BM_SaveMemos(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    CDataFile file = MemoFile(f.fs, f.data);
    for (auto _ : state) {
        if (WriteMemoFile(file, f.pointers).Failed()) state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

void BM_PlainWrite(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    std::string path = f.dir.File("plain.bin");
    for (auto _ : state) {
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = ::write(fd, f.bytes.data(), f.bytes.size()) == static_cast<ssize_t>(f.bytes.size());
        ok = ::fsync(fd) == 0 && ok;
        ::close(fd);
        if (!ok) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

// What a save cannot do without: a new file written, flushed and put in
// the old one's place.
void BM_PlainReplace(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    const std::string temp = f.dir.File("plain.tmp"), path = f.dir.File("plain.bin");
    for (auto _ : state) {
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        bool ok = ::write(fd, f.bytes.data(), f.bytes.size()) == static_cast<ssize_t>(f.bytes.size());
        ok = ::fsync(fd) == 0 && ok;
        ::close(fd);
        ok = ::rename(temp.c_str(), path.c_str()) == 0 && ok;
        if (!ok) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

void BM_CopyRecords(benchmark::State& state) {
    CFixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<CMemoData> memos(f.memos);
        benchmark::DoNotOptimize(memos.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.bytes.size()));
}

}  // namespace

BENCHMARK(BM_CopyRecords)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_LoadMemos)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainRead)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_SaveMemos)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainWrite)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainReplace)->Arg(100)->Arg(1000)->Arg(10000);

BENCHMARK_MAIN();
