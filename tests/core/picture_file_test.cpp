/*
 * Checks that a picture is either written whole to a new file or leaves no file behind. Picture()
 * builds a small bitmap and FileBytesOf() gives the bytes expected on disk. The tests write into a
 * temporary directory, through CFlakyFileSystem where a step has to fail, and compare the returned
 * EPictureWrite with what the directory then holds.
 */
#include "store/picture_file.h"

#include <gtest/gtest.h>

#include "tests/support/flaky_file_system.h"
#include "tests/support/temp_dir.h"

namespace {

CDib Picture() {
    CDib dib;
    EXPECT_TRUE(dib.Create(3, 2, 24));
    dib.MutableBits()[0] = 0x7F;
    return dib;
}

std::string FileBytesOf(const CDib& dib) {
    std::vector<uint8_t> bytes = dib.FileBytes();
    return std::string(bytes.begin(), bytes.end());
}

TEST(PictureFile, WritesTheBitmapAsANewFile) {
    CTempDir dir;
    CPosixFileSystem fs;
    const CDib dib = Picture();
    EXPECT_EQ(WritePictureFile(fs, dir.File("ms000001.bmp"), dib), EPictureWrite::ok);
    EXPECT_EQ(ReadFileBytes(dir.File("ms000001.bmp")), FileBytesOf(dib));

    CDib back;
    const std::string bytes = ReadFileBytes(dir.File("ms000001.bmp"));
    ASSERT_TRUE(back.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(back.Bits(), dib.Bits());
}

TEST(PictureFile, NeverWritesOverAnotherFile) {
    CTempDir dir;
    CPosixFileSystem fs;
    WriteFileBytes(dir.File("ms000001.bmp"), "another memo's picture");
    // An existing target is refused at the open step, before a byte could replace what it holds.
    EXPECT_EQ(WritePictureFile(fs, dir.File("ms000001.bmp"), Picture()), EPictureWrite::openFailed);
    EXPECT_EQ(ReadFileBytes(dir.File("ms000001.bmp")), "another memo's picture");
}

TEST(PictureFile, AnEmptyPictureMakesNoFile) {
    CTempDir dir;
    CPosixFileSystem fs;
    EXPECT_EQ(WritePictureFile(fs, dir.File("ms000001.bmp"), CDib()), EPictureWrite::writeFailed);
    EXPECT_FALSE(PathExists(dir.File("ms000001.bmp")));
}

TEST(PictureFile, AFailureAtAnyStepLeavesNoFile) {
    // Steps: create, write, flush, close.
    for (int steps = 0; steps < 4; ++steps) {
        CTempDir dir;
        CFlakyFileSystem fs(steps);
        const EPictureWrite result = WritePictureFile(fs, dir.File("ms000001.bmp"), Picture());
        // With 0 steps granted the create fails, hence openFailed. With 1 to 3 the file already
        // exists when write, flush or close fails, so it has to be removed again.
        EXPECT_EQ(result, steps == 0 ? EPictureWrite::openFailed : EPictureWrite::writeFailed) << steps;
        EXPECT_FALSE(PathExists(dir.File("ms000001.bmp"))) << steps;
    }
    CTempDir dir;
    // Four granted steps are just enough to succeed, which shows that the loop reached each
    // failing step.
    CFlakyFileSystem fs(4);
    EXPECT_EQ(WritePictureFile(fs, dir.File("ms000001.bmp"), Picture()), EPictureWrite::ok);
}

}  // namespace
