#pragma once
// The project's own texts, written from the facts: encyclopedia entries and move
// descriptions. The same facts always give the same texts.
#include <array>
#include <string>
#include <vector>

#include "import/GameData.h"

namespace qw::import {

// Greedy word wrap into lines of at most `width` characters (UTF-8 characters
// counted); fails when a single word is longer than a line.
std::vector<std::string> WrapText(const std::string& text, std::size_t width);
// Number of characters of a UTF-8 text.
std::size_t CharCount(const std::string& utf8);
// "a" or "an" for the word that follows, by its sound as its spelling shows it: "an"
// before a vowel ("an Electric type", "an Egg Pokemon"), "a" before a consonant and
// before a vowel that sounds like one ("a Unicorn", "a One-eyed"), "an" before a
// silent h ("an Hour").
std::string Article(const std::string& word);

struct MoveTexts {
    std::string line1, line2; // the two description lines, at most 20 characters
    std::string effect;       // the effect sentence, empty for a plain attack
};
MoveTexts WriteMoveTexts(const Move& m);

// The six lines (at most 20 characters each) of the entry of species s in edition e
// (0 = Red .. 4 = Crystal).
std::array<std::string, 6> WriteEncyclopedia(const GameData& gd, int edition, int species);

} // namespace qw::import
