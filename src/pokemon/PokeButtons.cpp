#include "pokemon/PokeButtons.h"

#include "data/Errors.h"
#include "pokemon/PokeListLogic.h"
#include "shell/PixelDraw.h"

namespace qw {
namespace {

constexpr QRgb kInk = qRgb(0, 0, 128);

QImage Blank()
{
    QImage img(24, 24, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

} // namespace

QImage SortButtonPicture(int order)
{
    static const char* const kOne[5] = {".#.", "##.", ".#.", ".#.", "###"};
    static const char* const kTwo[5] = {"##.", "..#", ".#.", "#..", "###"};
    static const char* const kThree[5] = {"##.", "..#", ".#.", "..#", "##."};
    static const char* const kA[5] = {".#.", "#.#", "###", "#.#", "#.#"};
    static const char* const kZ[5] = {"###", "..#", ".#.", "#..", "###"};
    QImage img = Blank();
    switch (order) {
    case kOrderOfficial: // 1 2 3
        DrawPattern(img, 1, 7, kOne, kInk, 2);
        DrawPattern(img, 9, 7, kTwo, kInk, 2);
        DrawPattern(img, 17, 7, kThree, kInk, 2);
        break;
    case kOrderEvolution: // three growing figures on one ground line
        FillRect(img, 1, 16, 5, 20, kInk);
        FillRect(img, 7, 13, 13, 20, kInk);
        FillRect(img, 15, 9, 23, 20, kInk);
        FillRect(img, 5, 11, 6, 12, kInk); // little steps between them
        FillRect(img, 13, 7, 14, 8, kInk);
        FillRect(img, 0, 21, 24, 22, kInk);
        break;
    case kOrderAlphabetical: { // A over Z beside a downward arrow
        DrawPattern(img, 2, 1, kA, kInk, 2);
        DrawPattern(img, 2, 13, kZ, kInk, 2);
        FillRect(img, 15, 2, 17, 16, kInk);
        for (int row = 0; row < 6; ++row)
            FillRect(img, 11 + row, 16 + row, 21 - row, 17 + row, kInk);
        break;
    }
    default:
        RangeError();
    }
    return img;
}

QImage FilterButtonPicture()
{
    // A funnel.
    QImage img = Blank();
    for (int row = 0; row < 8; ++row)
        FillRect(img, 2 + row, 3 + row, 22 - row, 4 + row, kInk);
    FillRect(img, 10, 11, 14, 21, kInk);
    return img;
}

} // namespace qw
