#include "shell/ImgUnp.h"

#include <filesystem>

#include "data/Errors.h"
#include "shell/UnRAR.h"

namespace qw {

std::atomic<int> UnpackArchiveNumber{1};
std::atomic<bool> UnpackFinished{false};
std::atomic<bool> AnimationArchiveFound{false};

const PictureArchive& PictureArchiveOf(int number)
{
    static const PictureArchive kArchives[2] = {{"RomImages.rar", "images"},
                                                {"CrystalAnim.rar", "animations"}};
    CheckRange(number, 1, 2);
    return kArchives[number - 1];
}

TImageUnpacker::TImageUnpacker(Callbacks callbacks) : cb_(std::move(callbacks)) {}

TImageUnpacker::~TImageUnpacker()
{
    Join();
}

void TImageUnpacker::Start()
{
    started_ = true;
    thread_ = std::thread([this] { Execute(); });
}

void TImageUnpacker::Join()
{
    if (thread_.joinable())
        thread_.join();
}

void TImageUnpacker::Execute()
{
    for (int i = 1; i <= 2; ++i) {
        const PictureArchive& a = PictureArchiveOf(i);
        std::error_code ec;
        if (!std::filesystem::exists(a.file, ec))
            continue;
        UnpackArchiveNumber = i;
        if (i == 2)
            AnimationArchiveFound = true;
        cb_.runOnMain([&] { cb_.archiveStart(i); });
        ExtractArchive(a.file, {}); // a damaged archive just ends this one
        if (CancelExtraction)
            break;
    }
    cb_.runOnMain([&] { cb_.finished(); });
}

} // namespace qw
