#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "startup/FrontendFiles.h"

using MainModule::Frontend;
using MainModule::FrontendFile;

namespace {

const std::string kSystem = "  <system>\n    <name>lumdrv</name>\n    <path>/new</path>\n  </system>\n";

std::optional<std::string> MergeSystem(const std::string& oldText) {
    return MainModule::MergeInto({"/f/custom_systems/es_systems.xml", kSystem, true}, oldText);
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(FrontendFiles, TheCustomSystemsGainTheSystemBesideTheUsersOwn) {
    const std::string other = "  <system>\n    <name>snes</name>\n  </system>\n";
    const std::string head = "<?xml version=\"1.0\"?>\n<systemList>\n";
    struct Case {
        std::string old, merged;
    };
    for (const auto& c : std::vector<Case>{
             {"", head + kSystem + "</systemList>\n"},
             {head + other + "</systemList>\n", head + other + kSystem + "</systemList>\n"},
             // An older entry of this program's system gives way to the new one, in its place.
             {head + "  <system>\n    <name>lumdrv</name>\n    <path>/old</path>\n  </system>\n" + other + "</systemList>\n",
              head + kSystem + other + "</systemList>\n"},
             {head + other + "  <system><name>lumdrv</name></system>\n</systemList>", head + other + kSystem + "</systemList>"},
         }) {
        const auto merged = MergeSystem(c.old);
        ASSERT_TRUE(merged) << c.old;
        EXPECT_EQ(*merged, c.merged) << c.old;
        EXPECT_EQ(Count(*MergeSystem(*merged), "<name>lumdrv</name>"), 1u) << "merged twice";
    }
}

TEST(FrontendFiles, AFileThatIsNoSystemListIsNotAddedTo) {
    for (const std::string old : {"not a systems file", "<systemList>\n  <system>\n    <name>lumdrv</name>\n</systemList>",
                                  "<gameList></gameList>\n"})
        EXPECT_FALSE(MergeSystem(old)) << old;
}

TEST(FrontendFiles, PegasusGameFoldersGainTheFolderOnce) {
    const FrontendFile folders{"/f/game_dirs.txt", "/f/lumdrv", true};
    struct Case {
        std::string old, merged;
    };
    for (const auto& c : std::vector<Case>{{"", "/f/lumdrv\n"},
                                           {"/games/snes", "/games/snes\n/f/lumdrv\n"},
                                           {"/games/snes\n", "/games/snes\n/f/lumdrv\n"},
                                           {"/f/lumdrv\n/games/snes\n", "/f/lumdrv\n/games/snes\n"},
                                           {"/f/lumdrv\r\n", "/f/lumdrv\r\n"},
                                           {"/f/lumdrv/more\n", "/f/lumdrv/more\n/f/lumdrv\n"}})
        EXPECT_EQ(MainModule::MergeInto(folders, c.old), c.merged) << c.old;
}

TEST(FrontendFiles, EachFrontEndNamesThePicturesAsItLooksForThem) {
    struct Case {
        Frontend frontend;
        MainModule::Picture picture;
        const char* path;
    };
    using MainModule::Picture;
    for (const auto& c : std::vector<Case>{
             {Frontend::EsDe, Picture::Screenshot, "/f/downloaded_media/lumdrv/screenshots/My Run.png"},
             {Frontend::EsDe, Picture::Marquee, "/f/downloaded_media/lumdrv/marquees/My Run.png"},
             {Frontend::EsDe, Picture::Title, "/f/downloaded_media/lumdrv/titlescreens/My Run.png"},
             {Frontend::Pegasus, Picture::Screenshot, "/f/lumdrv/media/My Run/screenshot.png"},
             {Frontend::Pegasus, Picture::Marquee, "/f/lumdrv/media/My Run/marquee.png"},
             {Frontend::Pegasus, Picture::Title, "/f/lumdrv/media/My Run/titlescreen.png"},
             {Frontend::AttractMode, Picture::Screenshot, "/f/lumdrv/snap/My Run.png"},
             {Frontend::AttractMode, Picture::Marquee, "/f/lumdrv/marquee/My Run.png"},
             {Frontend::AttractMode, Picture::Title, "/f/lumdrv/title/My Run.png"},
         })
        EXPECT_EQ(MainModule::PicturePath(c.frontend, "/f", "My Run", c.picture), c.path);
}

TEST(FrontendFiles, PathsAFrontEndCannotQuoteAreNamed) {
    struct Case {
        Frontend frontend;
        const char* path;
        bool quotable;
    };
    for (const auto& c : std::vector<Case>{
             {Frontend::EsDe, "/opt/my games/lumdrv's \"x\" $HOME `id`", true},
             {Frontend::EsDe, "/home/me/~/lumdrv", false},
             {Frontend::EsDe, "/opt/100%/lumdrv", false},
             {Frontend::Pegasus, "/opt/my games/it's $HOME; %x%", true},
             {Frontend::Pegasus, "/opt/\"quoted\"/lumdrv", false},
             {Frontend::AttractMode, "/opt/my games/it's $HOME", true},
             {Frontend::AttractMode, "/opt/\"quoted\"/lumdrv", false},
             {Frontend::AttractMode, "/roms/a;b.lumdrv", false},
             {Frontend::Pegasus, "/opt/line\nbreak", false},
             {Frontend::AttractMode, "/opt/tab\there", false},
         })
        EXPECT_EQ(MainModule::UnquotablePath(c.frontend, c.path).empty(), c.quotable) << c.path;
}

TEST(FrontendFiles, TheCommandQuotesTheProgramForTheFrontEnd) {
    const std::vector<MainModule::ListedMachine> machines = {{"Night Run", "Night Run"}};
    const std::string program = "/opt/my \"games\"/$x/lumdrv";
    const auto textOf = [&](Frontend frontend, size_t file) {
        return MainModule::FrontendFiles(frontend, "/f", program, machines).at(file).text;
    };
    EXPECT_NE(textOf(Frontend::EsDe, 0).find("<command label=\"Lumen Drive\">&quot;/opt/my \\&quot;games\\&quot;/\\$x/"
                                             "lumdrv&quot; --fullscreen %ROM%</command>"),
              std::string::npos);
    EXPECT_NE(textOf(Frontend::EsDe, 1).find("<path>./Night Run.lumdrv</path>"), std::string::npos);
    EXPECT_NE(textOf(Frontend::Pegasus, 0).find("launch: \"" + program + "\" --fullscreen \"{file.path}\"\n"),
              std::string::npos);
    EXPECT_NE(textOf(Frontend::Pegasus, 0).find("game: Night Run\nfile: Night Run.lumdrv\n"), std::string::npos);
    EXPECT_NE(textOf(Frontend::AttractMode, 0).find("executable           " + program + "\n"
                                                     "args                 --fullscreen \"[romfilename]\"\n"),
              std::string::npos);
    EXPECT_NE(textOf(Frontend::AttractMode, 1).find("\nNight Run;Night Run;lumdrv;"), std::string::npos);
}
