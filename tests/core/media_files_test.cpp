/*
 * Checks how picture and sound files are named and stored in the data folder, and when one may be
 * deleted. New names come from the free numbers in a folder listing; copying a file and pasting a
 * style build on them. Releasing deletes a file if its path lies directly in the media folder and
 * no other user still leads to it. Most tests work on a real temporary folder, where the program's
 * backslash paths and the native paths name the same files, while the run-out test supplies its
 * own listing.
 */
#include "store/media_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "records/style_list.h"
#include "store/posix/posix_file_system.h"
#include "store/style_paste.h"
#include "tests/support/temp_dir.h"

namespace {

class MediaFiles : public ::testing::Test {
protected:
    // Just the picture folder is made here, so the sound folder is missing until a test has it
    // created.
    void SetUp() override { std::filesystem::create_directory(dir.File("PICT")); }
    void Put(const std::string& name, const std::string& bytes = "x") { WriteFileBytes(dir.File(name), bytes); }
    // Gives the path in the program's own form. dir.File gives the native one, and NativePath
    // turns the first into a path the test can read.
    std::string Picture(const std::string& name) const { return data.MediaFolder(EMediaKind::picture) + name; }

    // dir has to stay ahead of data: members are initialised in the order of declaration, and data
    // takes its path from dir.
    CTempDir dir;
    CPosixFileSystem fs;
    CDataFolder data{dir.Path()};
};

// path is folder + "ms" + six digits + ext.
bool IsNewName(const std::string& path, const std::string& folder, const std::string& ext) {
    // The 8 is "ms" plus six digits. Checking the size first keeps the substr calls below within
    // the string.
    if (path.size() != folder.size() + 8 + ext.size() || path.compare(0, folder.size(), folder) != 0) return false;
    const std::string name = path.substr(folder.size());
    // A search from position 2 that stops at 8 means that positions 2 to 7 are digits and the
    // extension starts right after them.
    return name.compare(0, 2, "ms") == 0 && name.find_first_not_of("0123456789", 2) == 8 && name.substr(8) == ext;
}

// The choice a pick makes: always the same one of those offered.
CNumberPick Choice(uint32_t k) {
    // A pick gets the count of free numbers and returns an index below it. Larger choices are held
    // to the last index, so that a test cannot point past the end.
    return [k](uint32_t count) { return k < count ? k : count - 1; };
}

// Files 1, 3 and 4 take their numbers; the .txt, the .wav, readme and the folder named
// ms000005.bmp take none. The free numbers thus run 2, 5, 6, 7 and on, and index 1 gives 5. The
// last index, 999995, gives 999999.
TEST_F(MediaFiles, TheNewNumberIsPickedAmongTheFreeOnes) {
    Put("PICT/ms000001.bmp");
    Put("PICT/ms000003.bmp");
    Put("PICT/MS000004.BMP");  // the folder scan ignores case
    Put("PICT/MS000009.BMP.txt");
    Put("PICT/readme.bmp");
    Put("PICT/ms000006.wav");  // a sound name is not a picture name
    std::filesystem::create_directory(dir.File("PICT/ms000005.bmp"));
    const struct {
        uint32_t choice;
        const char* name;
    } cases[] = {{0, "ms000002.bmp"}, {1, "ms000005.bmp"}, {2, "ms000006.bmp"}, {999995, "ms999999.bmp"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::picture, Choice(c.choice)), Picture(c.name));
    }
    // Of 999999 numbers, three are taken.
    uint32_t offered = 0;
    // The comma operator stores the count and then returns 0 as the choice.
    NextMediaFileName(fs, data, EMediaKind::picture, [&](uint32_t count) { return offered = count, 0u; });
    EXPECT_EQ(offered, 999996u);
}

// Without a pick argument the program chooses for itself, so the test can check the form of the
// name and that it is free, but not the number.
TEST_F(MediaFiles, TheProgramsPicksAreFreeNamesOfTheirFormAndSeldomTheSame) {
    Put("PICT/ms000001.bmp");
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        const std::string path = NextMediaFileName(fs, data, EMediaKind::picture);
        // An ASSERT, because the substr below relies on the folder part being there.
        ASSERT_EQ(path.compare(0, Picture("").size(), Picture("")), 0) << path;
        const std::string name = path.substr(Picture("").size());
        ASSERT_EQ(name.size(), 12u) << name;
        EXPECT_EQ(name.substr(0, 2), "ms");
        EXPECT_EQ(name.substr(8), ".bmp");
        EXPECT_EQ(name.find_first_not_of("0123456789", 2), 8u) << name;
        EXPECT_NE(name, "ms000001.bmp");
        // Zero is kept back as long as another number is free.
        EXPECT_NE(name, "ms000000.bmp");
        names.insert(name);
    }
    // Twenty picks of 999998 free numbers: the same twice is a one in
    // five thousand chance, all twenty the same none to speak of.
    EXPECT_GT(names.size(), 1u);
}

// Naming a file needs no folder on disk: a missing one counts as empty, and index 41 gives number
// 42. Creating the folder is a separate step, done by EnsureMediaFolder.
TEST_F(MediaFiles, EmptyOrMissingFolderOffersEveryNumber) {
    EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::picture, Choice(0)), Picture("ms000001.bmp"));
    EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::sound, Choice(41)),
              data.MediaFolder(EMediaKind::sound) + "ms000042.wav");
    EnsureMediaFolder(fs, data, EMediaKind::sound);
    EXPECT_TRUE(fs.FolderExists(data.MediaFolder(EMediaKind::sound)));
}

// A folder listing without the million files on disk.
class CListedFileSystem : public CPosixFileSystem {
public:
    std::vector<CFolderEntry> listing;
    // The folder asked for is ignored, so the same listing answers for any path.
    CFsError ListFolder(const std::string&, std::vector<CFolderEntry>& entries) override {
        entries = listing;
        return CFsError::Ok();
    }
};

TEST(MediaNames, WhenNumbersRunOutZeroIsTheLastAndThenThereIsNone) {
    CListedFileSystem fs;
    CDataFolder data("C:\\T\\");
    for (int i = 1; i <= 999999; ++i) {
        // Leaving one number out forces the result: with a single free number, the program's own
        // pick can take no other.
        if (i == 500000) continue;
        char name[16];
        std::snprintf(name, sizeof name, "ms%06d.wav", i);
        fs.listing.push_back({name, false});
    }
    EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::sound), "C:\\T\\SOUND\\ms500000.wav");
    fs.listing.push_back({"ms500000.wav", false});
    EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::sound), "C:\\T\\SOUND\\ms000000.wav");
    fs.listing.push_back({"ms000000.wav", false});
    // An empty string tells the caller that no name is left, so it has to be checked before use as
    // a path.
    EXPECT_EQ(NextMediaFileName(fs, data, EMediaKind::sound), "");
}

// The test goes by the text of the path: the folder must match exactly, case included, and be
// followed by one plain name. Separators, a colon, "." and ".." are refused, and %EXEDIR% is not
// expanded. This is stricter than the search for other users, which accepts such spellings.
TEST(MediaNames, OwnershipTest) {
    CDataFolder data("C:\\T\\");
    struct Case {
        const char* path;
        bool inside;
    } cases[] = {
        {"C:\\T\\PICT\\ms000003.bmp", true},
        {"C:\\T\\pict\\ms000003.bmp", false},
        {"C:\\T\\PICT", false},
        {"C:\\T\\PICT\\", false},
        {"C:\\T\\PICT\\..\\Tacknote.tnd", false},
        {"C:\\T\\PICT\\sub\\a.bmp", false},
        {"C:\\T\\PICT\\a/b.bmp", false},
        {"C:\\T\\PICT\\c:x", false},
        {"C:\\T\\PICT\\..", false},
        {"C:\\T\\PICT\\.", false},
        {"C:\\T\\PICT\\表.bmp", true},  // its trail byte is no backslash
        {"%EXEDIR%PICT\\ms000003.bmp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInMediaFolder(data, EMediaKind::picture, c.path), c.inside) << c.path;
    EXPECT_TRUE(IsInMediaFolder(data, EMediaKind::sound, "C:\\T\\SOUND\\ms000001.wav"));
    // The kind counts as well: a .wav in the picture folder is not a file of the sound folder.
    EXPECT_FALSE(IsInMediaFolder(data, EMediaKind::sound, "C:\\T\\PICT\\ms000001.wav"));
}

TEST_F(MediaFiles, CopiesNeverOverwrite) {
    Put("src.bmp", "picture");
    Put("PICT/ms000004.bmp", "other");
    std::string copy;
    ASSERT_FALSE(CopyToNewMediaFile(fs, data, EMediaKind::picture, dir.File("src.bmp"), copy).Failed());
    EXPECT_TRUE(IsNewName(copy, Picture(""), ".bmp")) << copy;
    EXPECT_NE(copy, Picture("ms000004.bmp"));
    EXPECT_EQ(ReadFileBytes(CPosixFileSystem::NativePath(copy)), "picture");
    EXPECT_EQ(ReadFileBytes(dir.File("PICT/ms000004.bmp")), "other");

    std::string written;
    // No step before this makes the sound folder, so writing the file has to create it.
    ASSERT_FALSE(WriteNewMediaFile(fs, data, EMediaKind::sound, "RIFF", written).Failed());
    EXPECT_TRUE(IsNewName(written, data.MediaFolder(EMediaKind::sound), ".wav")) << written;
    EXPECT_EQ(ReadFileBytes(CPosixFileSystem::NativePath(written)), "RIFF");

    CFsError e = CopyToNewMediaFile(fs, data, EMediaKind::picture, dir.File("missing.bmp"), copy);
    EXPECT_TRUE(e.Failed());
    // The two entries are ms000004.bmp and the first copy; the failed copy left nothing behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("PICT")), {}), 2);
}

// The dropping memo still names the file when the release is asked for, so it is passed separately
// and does not count as a user. The cases then add one other user at a time and take it away
// again.
TEST_F(MediaFiles, ASharedPictureIsKeptUntilTheLastUserDropsIt) {
    Put("PICT/ms000001.bmp");
    const std::string path = Picture("ms000001.bmp");
    CMemoData dropping, other;
    dropping.imageFile = path;
    CStyleList styles;
    CStyleClipboard clipboard;

    struct Case {
        const char* who;
        std::function<void()> share;
        std::function<void()> unshare;
    };
    Case cases[] = {
        {"another memo, by %EXEDIR% and in other case", [&] { other.imageFile = "%EXEDIR%pict\\MS000001.BMP  "; },
         [&] { other.imageFile.clear(); }},
        {"another memo's voice slot", [&] { other.voiceFile = path; }, [&] { other.voiceFile.clear(); }},
        {"a style",
         [&] {
             CStyle s;
             s.imageFile = path;
             styles.Add(s, false);
         },
         [&] { styles.Remove(0); }},
        {"the style clipboard",
         [&] {
             CStyle s;
             s.imageFile = path;
             clipboard.Set(s);
         },
         [&] { clipboard.Set(CStyle()); }},
    };
    for (Case& c : cases) {
        c.share();
        // Built anew for each case, because the style pointers and the clipboard change with share
        // and unshare.
        CMediaUsers users{
            {&dropping, &other}, &dropping, styles.Pointers(), clipboard.HasStyle() ? &clipboard.Style() : nullptr};
        EXPECT_FALSE(ReleaseMediaFile(fs, data, EMediaKind::picture, path, users)) << c.who;
        EXPECT_TRUE(fs.FileExists(path)) << c.who;
        c.unshare();
    }
    // The clipboard holds an empty style by now. It is passed all the same, and a style without a
    // picture holds nothing back.
    CMediaUsers users{{&dropping, &other}, &dropping, styles.Pointers(), &clipboard.Style()};
    EXPECT_TRUE(ReleaseMediaFile(fs, data, EMediaKind::picture, path, users));
    EXPECT_FALSE(fs.FileExists(path));
}

// The comparison has to find the same file, not the same text. The hard link shows this best:
// linked.bmp has another name in another folder and still keeps the picture.
TEST_F(MediaFiles, ASharedPictureIsKeptUnderAnyNameOfIt) {
    Put("PICT/ms000001.bmp", "shared");
    std::filesystem::create_hard_link(dir.File("PICT/ms000001.bmp"), dir.File("linked.bmp"));
    // The alias through deeper\.. can be followed on disk only if that folder exists.
    std::filesystem::create_directory(dir.File("deeper"));
    const std::string path = Picture("ms000001.bmp");
    const char* aliases[] = {
        "%EXEDIR%PICT\\.\\ms000001.bmp",          "%EXEDIR%PICT\\\\ms000001.bmp", "%EXEDIR%PICT/ms000001.bmp",
        "%EXEDIR%deeper\\..\\PICT\\ms000001.bmp", "%EXEDIR%linked.bmp",
    };
    for (const char* alias : aliases) {
        CMemoData dropping, other;
        dropping.imageFile = path;
        other.imageFile = alias;
        CMediaUsers users{{&dropping, &other}, &dropping, {}, nullptr};
        EXPECT_FALSE(ReleaseMediaFile(fs, data, EMediaKind::picture, path, users)) << alias;
        EXPECT_EQ(ReadFileBytes(dir.File("PICT/ms000001.bmp")), "shared") << alias;
    }
    // A name that only looks alike leads elsewhere.
    Put("PICT/ms000001.bmp.bak");
    CMemoData dropping, other;
    dropping.imageFile = path;
    other.imageFile = path + ".bak";
    // The .bak file exists and its path begins with the whole path of the picture, so comparing
    // just the beginning would wrongly keep the picture.
    EXPECT_TRUE(ReleaseMediaFile(fs, data, EMediaKind::picture, path, {{&dropping, &other}, &dropping, {}, nullptr}));
    EXPECT_FALSE(PathExists(dir.File("PICT/ms000001.bmp")));
}

TEST_F(MediaFiles, FilesOutsideTheFolderAreNeverDeleted) {
    Put("Tacknote.tnd", "memos");
    const std::string path = data.MediaFolder(EMediaKind::picture) + "..\\Tacknote.tnd";
    // The user list is empty, so nothing but the place of the file can stop the delete.
    EXPECT_FALSE(ReleaseMediaFile(fs, data, EMediaKind::picture, path, CMediaUsers()));
    EXPECT_EQ(ReadFileBytes(dir.File("Tacknote.tnd")), "memos");
}

// A symbolic link in the folder is left alone, wherever it leads. A hard link is an ordinary file
// name, so it is deleted, and the contents live on under the other name.
TEST_F(MediaFiles, ALinkInTheFolderIsNeverFollowedByADelete) {
    namespace fsys = std::filesystem;
    fsys::create_directory(dir.File("outside"));
    Put("outside/target.bmp", "outside");
    Put("outside/hard.bmp", "hard");
    Put("PICT/ms000001.bmp", "inside");
    fsys::create_symlink(dir.File("outside/target.bmp"), dir.File("PICT/ms000002.bmp"));
    // A relative target is resolved from the folder of the link, so this one leads to
    // PICT/ms000001.bmp.
    fsys::create_symlink("ms000001.bmp", dir.File("PICT/ms000003.bmp"));
    fsys::create_hard_link(dir.File("outside/hard.bmp"), dir.File("PICT/ms000004.bmp"));
    fsys::create_directory_symlink(dir.File("outside"), dir.File("PICT/ms000005.bmp"));
    const struct {
        const char* what;
        const char* name;
        bool deleted;  // the name itself goes
    } cases[] = {
        {"a link to a file outside", "ms000002.bmp", false},
        {"a link to a file inside", "ms000003.bmp", false},
        {"a hard link to a file outside", "ms000004.bmp", true},
        {"a link to a folder", "ms000005.bmp", false},
    };
    for (const auto& c : cases) {
        CMemoData dropping;
        dropping.imageFile = Picture(c.name);
        EXPECT_EQ(
            ReleaseMediaFile(fs, data, EMediaKind::picture, dropping.imageFile, {{&dropping}, &dropping, {}, nullptr}),
            c.deleted)
            << c.what;
        // symlink_status looks at the link itself. A plain exists on the path would follow it and
        // report on the target instead.
        EXPECT_EQ(fsys::exists(fsys::symlink_status(dir.File(std::string("PICT/") + c.name))), !c.deleted) << c.what;
    }
    // Nothing anything led to went.
    EXPECT_EQ(ReadFileBytes(dir.File("outside/target.bmp")), "outside");
    EXPECT_EQ(ReadFileBytes(dir.File("outside/hard.bmp")), "hard");
    EXPECT_EQ(ReadFileBytes(dir.File("PICT/ms000001.bmp")), "inside");
}

// The rule about links concerns the file name itself. A link higher up, here the data folder, does
// not make the files below it foreign.
TEST_F(MediaFiles, AFolderReachedThroughALinkStillLosesItsOwnFiles) {
    std::filesystem::create_directory_symlink(dir.Path(), dir.File("linked"));
    const CDataFolder linked{dir.File("linked/")};
    Put("PICT/ms000001.bmp");
    const std::string path = linked.MediaFolder(EMediaKind::picture) + "ms000001.bmp";
    CMemoData dropping;
    dropping.imageFile = path;
    EXPECT_TRUE(ReleaseMediaFile(fs, linked, EMediaKind::picture, path, {{&dropping}, &dropping, {}, nullptr}));
    EXPECT_FALSE(PathExists(dir.File("PICT/ms000001.bmp")));
}

// The two memos get a copy each, so that releasing the picture of one cannot take it from the
// other or from the style.
TEST_F(MediaFiles, PasteCopiesAPictureOfThePictureFolder) {
    Put("PICT/ms000001.bmp", "pic");
    CStyle style;
    style.frameKind = 4;
    style.imageFile = Picture("ms000001.bmp");
    CMemoData first, second;
    ASSERT_TRUE(PasteStyle(fs, data, style, first));
    ASSERT_TRUE(PasteStyle(fs, data, style, second));
    EXPECT_TRUE(IsNewName(first.imageFile, Picture(""), ".bmp")) << first.imageFile;
    EXPECT_TRUE(IsNewName(second.imageFile, Picture(""), ".bmp")) << second.imageFile;
    EXPECT_NE(first.imageFile, Picture("ms000001.bmp"));
    EXPECT_NE(second.imageFile, first.imageFile);
    EXPECT_EQ(ReadFileBytes(CPosixFileSystem::NativePath(second.imageFile)), "pic");
    EXPECT_EQ(first.frameKind, 4);

    // A picture elsewhere is named, not copied.
    style.imageFile = "C:\\pics\\a.bmp";
    ASSERT_TRUE(PasteStyle(fs, data, style, first));
    EXPECT_EQ(first.imageFile, "C:\\pics\\a.bmp");
}

// The copy can fail, so its outcome must be known before any field of the memo is changed. Were
// the fields set first, the memo would end up with the new frame and colour but the old picture.
TEST_F(MediaFiles, AFailedPictureCopyLeavesTheMemoAsItWas) {
    CStyle style;
    style.frameKind = 4;
    style.textColor = 0xFF;
    style.imageFile = Picture("ms000009.bmp");  // not there
    CMemoData memo;
    memo.imageFile = "C:\\old.bmp";
    memo.frameKind = 2;
    CMemoData before = memo;
    EXPECT_FALSE(PasteStyle(fs, data, style, memo));
    EXPECT_EQ(memo.imageFile, before.imageFile);
    EXPECT_EQ(memo.frameKind, before.frameKind);
    EXPECT_EQ(memo.textColor, before.textColor);
}

}  // namespace
