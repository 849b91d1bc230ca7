#pragma once
// The load sequence: reads the forty data files of the Data folder, in their fixed
// order, into a DataStore. The first read error ends it with its message.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataStore.h"

namespace qw {

using LoadPump = std::function<void()>;

// Text files are read up to this many bytes, far more than any of them holds; what
// lies beyond is not read, as if the file ended there. Byte files are read only as far
// as their layout reaches, so no file costs more memory or time than this.
inline constexpr std::size_t kTextFileLimit = std::size_t{1} << 20;
// evol.bin at its longest: every species with ten entries of four bytes.
inline constexpr std::size_t kEvolFileLimit =
    std::size_t{kSpeciesCount} * (1 + std::size_t{kEvolutionSlots} * 4);

// Reads every table file of "Data\" into store (tables not reached keep what they
// had). pump runs after each file, each names.txt record and each effects.txt pair.
void LoadDataStore(DataStore& store, const LoadPump& pump = {});

// Reads one data file of the load sequence ("names.txt", ...) with its reader, as
// LoadDataStore does; "File not found" for a name that is not in the sequence.
void LoadDataFile(DataStore& store, const std::string& file, const LoadPump& pump = {});

// The evol.bin reader, one byte at a time (used by LoadDataStore).
void ReadEvolutionTable(DataStore& store, const std::string& programPath);

// The readers of single files on the file's bytes, as the load sequence uses them.
// effects.txt matches names against store.moves, which must be loaded.
void ParseEvolutionTable(DataStore& store, std::string_view bytes);
void ParseEffects(DataStore& store, std::string_view bytes, const LoadPump& pump = {});
void ParseObjInfo(DataStore& store, std::string_view bytes);

// A counted text: field[0] is the length, then `capacity` character bytes. A length
// above the capacity keeps the whole field; nothing past it is read.
std::string CountedText(const Byte* field, int capacity);

// At most `limit` bytes of a file of the program (program path form). "File not
// found" when it cannot be opened or is no regular file (a folder, a FIFO, a device:
// opening never waits on one).
std::string ReadFileBytes(const std::string& programPath, std::size_t limit);

// The lines of text bytes, one at a time, without their line ends (LF or CR LF); a
// last line without a line end counts. Next past the last line: "Read beyond end of
// file". The bytes must outlive the reader.
class TextLines {
  public:
    explicit TextLines(std::string_view bytes);
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    std::string Next();

  private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The lines of a text file of the program (program path form), up to kTextFileLimit
// bytes. "File not found" when it cannot be opened.
std::vector<std::string> ReadTextFileLines(const std::string& programPath);

// The first `count` decimal integers of a line, separated by blanks; the rest of the
// line is skipped. "Invalid numeric input" when one is missing or malformed.
std::vector<long long> ParseLineInts(const std::string& line, int count);

// The names of the data files in load order.
const char* const* LoadOrderFileNames(int* count);

// The names of the optional files that LoadDataStore reads after the sequence, each
// where it exists (the other games' tables of GameTables.h come after them).
std::vector<std::string> OptionalDataFileNames();

} // namespace qw
