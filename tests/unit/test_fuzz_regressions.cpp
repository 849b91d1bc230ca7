// Every input a fuzz target once failed on is kept in tests/fixtures/fuzz/<target>/
// and replayed here through the same check, so the mend stays in place. Each target
// also runs on a few plain inputs, so a check that breaks shows here first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "RarPack.h"
#include "Targets.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FuzzRegressions, EveryKeptInputPassesItsCheck)
{
    const char* source = std::getenv("QUENWICK_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const fs::path kept = fs::path(source) / "tests" / "fixtures" / "fuzz";
    // A missing folder is a wrong source folder, not a clean record.
    ASSERT_TRUE(fs::is_directory(kept)) << kept << " is missing";
    int replayed = 0;
    for (const qw::fuzz::Target& target : qw::fuzz::Targets()) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(kept / target.name, ec)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(target.run(ReadFile(entry.path())), "");
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
    std::cout << "replayed " << replayed << " kept inputs from " << kept.string() << "\n";
}

TEST(FuzzRegressions, ChecksPassOnPlainInputs)
{
    rarpack::Member names;
    names.storedName = "Sub\\names.txt";
    names.data = "BULBASAUR";
    const std::string archive = rarpack::BuildArchive({names});
    const struct {
        const char* target;
        std::string input;
    } cases[] = {
        {"extract", archive},
        {"extract", archive.substr(0, archive.size() / 2)},
        {"extract", ""},
        {"load", std::string(1, '\0') + std::string(2510, 'A')},
        {"load", std::string(1, '\x11') + "no such move\r\nx\r\n"},
        {"load", ""},
        {"evol", std::string(251, '\0')},
        {"evol", std::string("\x0B\x01\x01\x05\x00", 5)},
        {"effects", "\r\n"},
        {"objinfo", std::string(600, '\n')},
        {"countedtext", std::string("\x01\xFF", 2) + std::string(20, 'x')},
        {"countedtext", std::string(1, '\x02')},
        {"animscript", "1 0\r\n2 5\r\n"},
        {"animscript", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + " on " + std::to_string(c.input.size()) + " bytes");
        bool found = false;
        for (const qw::fuzz::Target& target : qw::fuzz::Targets())
            if (target.name == std::string(c.target)) {
                EXPECT_EQ(target.run(c.input), "");
                found = true;
            }
        EXPECT_TRUE(found);
    }
}

} // namespace
