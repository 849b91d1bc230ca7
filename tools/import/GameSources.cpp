#include "import/GameSources.h"

#include <algorithm>
#include <filesystem>

namespace qw::import {

namespace fs = std::filesystem;

const AsmFile& GameSources::File(const std::string& rel)
{
    auto it = files_.find(rel);
    if (it != files_.end())
        return *it->second;
    auto f = std::make_unique<AsmFile>(AsmFile::Load(root_ + "/" + rel, rel));
    return *(files_[rel] = std::move(f));
}

TsvTable GameSources::Tsv(const std::string& rel) const
{
    return ReadTsv(root_ + "/" + rel, rel);
}

std::vector<std::string> GameSources::ListDir(const std::string& rel, const std::string& ext) const
{
    fs::path dir = fs::path(root_) / rel;
    if (!fs::is_directory(dir))
        FailAt(rel, 0, "folder not found");
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::string n = e.path().filename().string();
        if (e.is_regular_file() && n.size() > ext.size() &&
            n.compare(n.size() - ext.size(), ext.size(), ext) == 0)
            out.push_back(n);
    }
    std::sort(out.begin(), out.end());
    return out;
}

const AsmConstants& GameSources::Constants(const std::string& game)
{
    auto it = constants_.find(game);
    if (it != constants_.end())
        return *it->second;
    auto c = std::make_unique<AsmConstants>();
    for (const char* name : {"pokemon_constants", "move_constants", "type_constants",
                             "item_constants", "pokemon_data_constants"})
        c->AddFile(File(game + "/constants/" + name + ".asm"));
    return *(constants_[game] = std::move(c));
}

std::string GameSources::ItemName(const std::string& game, const std::string& constant,
                                  const AsmFile& at, const AsmStatement& where)
{
    long long id = Constants(game).Value(constant, at, where);
    const AsmFile& names = File(game + "/data/items/names.asm");
    std::vector<const AsmStatement*> li;
    for (const auto& st : names.Statements())
        if (st.Is("li"))
            li.push_back(&st);
    if (id < 1 || id > static_cast<long long>(li.size()))
        at.Fail(where, "item " + constant + " has no name");
    const AsmStatement& st = *li[static_cast<std::size_t>(id - 1)];
    auto n = Unquote(st.operands);
    if (!n)
        names.Fail(st, "expected a quoted name");
    // The games' "#" stands for the four letters POKé.
    std::string out;
    for (char ch : *n) {
        if (ch == '#')
            out += "POK\xC3\xA9";
        else
            out += ch;
    }
    return out;
}

} // namespace qw::import
