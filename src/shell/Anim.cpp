#include "shell/Anim.h"

#include "data/Load.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "data/DataStore.h"
#include "data/Errors.h"
#include "data/Paths.h"
#include "data/Text.h"
#include "shell/PictureFile.h"
#include "shell/UnRAR.h"

namespace qw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kAnimFolder = "Data\\Anim\\";

bool IsFile(const std::string& programPath)
{
    std::error_code ec;
    return fs::is_regular_file(fs::path(ToFsPath(programPath)), ec);
}

std::uint8_t AsByte(long long v)
{
    CheckRange(v, 0, 255);
    return static_cast<std::uint8_t>(v);
}

// A frame of the list: 56 x 56, scaled without smoothing when the file differs.
QImage AsFrame(QImage image)
{
    if (image.width() != kAnimFrameSize || image.height() != kAnimFrameSize)
        image = image.scaled(kAnimFrameSize, kAnimFrameSize, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    return image;
}

} // namespace

std::string AnimScriptPath(int species)
{
    return std::string(kAnimFolder) + ZeroPaddedNumber(species, 3) + ".txt";
}

std::string AnimFramePath(int species, int frame)
{
    return std::string(kAnimFolder) + ZeroPaddedNumber(species, 3) + "-" +
           ZeroPaddedNumber(frame, 2) + ".bmp";
}

std::vector<std::string> AnimFrameFiles(int species)
{
    std::vector<std::string> files;
    if (!IsFile(AnimFramePath(species, 1)))
        files.push_back(kAnimEmptyFrame);

    // "NNN-*.bmp", files only, in ascending name order.
    const std::string prefix = ZeroPaddedNumber(species, 3) + "-";
    const std::string suffix = ".bmp";
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(ToFsPath(kAnimFolder)), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code fileEc;
        if (!it->is_regular_file(fileEc))
            continue;
        std::string name = it->path().filename().string();
        if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
            name.ends_with(suffix))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        files.push_back(kAnimFolder + name);
    return files;
}

AnimScriptTable ParseAnimScript(std::string_view bytes)
{
    AnimScriptTable script;
    for (TextLines lines(bytes); !lines.AtEnd();) {
        std::string line = lines.Next();
        // The 101st entry has no place in the table.
        AnimScriptEntry& entry = script.entries[script.count + 1];
        std::vector<long long> v = ParseLineInts(line, 2);
        entry.frame = AsByte(v[0]);
        entry.time = AsByte(v[1]);
        ++script.count;
    }
    return script;
}

AnimScriptTable ReadAnimScript(const std::string& programPath)
{
    return ParseAnimScript(ReadFileBytes(programPath, kTextFileLimit));
}

void SpriteAnim::PrepareAnimTimer()
{
    resolution_ = std::max(clock_.MinimumPeriodMs(), kAnimMinResolutionMs);
}

void SpriteAnim::PokemonAnim(const AnimSource& source, bool clicked)
{
    if (!source.unpackFinished || source.romTab != kAnimEdition)
        return;
    // The tick must not run while the frames and the script are replaced.
    StopAnimTimer();
    CheckRange(source.species, 1, kSpeciesCount);

    images_.clear();
    const std::string extracting = CurrentExtractFile();
    for (const std::string& file : AnimFrameFiles(source.species)) {
        QImage image;
        if (ReadPictureFile(file, image, extracting) == PictureRead::Loaded)
            images_.push_back(AsFrame(std::move(image)));
    }

    script_ = AnimScriptTable{};
    script_ = ReadAnimScript(AnimScriptPath(source.species));
    pos_ = 0;
    ticks_ = clicked ? 0 : -4;
    if (script_.count > 0)
        StartAnimTimer();
}

void SpriteAnim::StartAnimTimer()
{
    if (running_)
        StopAnimTimer();
    clock_.Start(kAnimTickMs, resolution_);
    running_ = true;
}

void SpriteAnim::StopAnimTimer()
{
    if (!running_)
        return;
    clock_.Stop();
    running_ = false;
}

int SpriteAnim::AnimTick()
{
    if (pos_ >= script_.count) {
        StopAnimTimer();
        return -1;
    }
    ++ticks_;
    if (script_.entries[pos_ + 1].time >= ticks_)
        return -1;
    ++pos_;
    int index = script_.entries[pos_].frame - 1;
    if (pos_ == script_.count)
        StopAnimTimer();
    return index;
}

const QImage* SpriteAnim::Frame(int index) const
{
    if (index < 0 || index >= static_cast<int>(images_.size()))
        return nullptr;
    return &images_[static_cast<std::size_t>(index)];
}

} // namespace qw
