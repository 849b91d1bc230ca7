// The Crystal animations: seven poses of the species' Crystal picture (still, eyes
// shut, crouched, rising, at the top of a hop, half turned, turned round) and a script
// of about a second that plays a hop, a blink or a turn. Which of the three little
// routines a species gets depends on its number.
#include "art/Art.h"
#include "art/ArtInternal.h"

namespace qw::art {

namespace {

using detail::Pose;

constexpr int kCrystal = 5;

std::vector<Pose> Poses()
{
    Pose still;
    Pose blink;
    blink.blink = true;
    Pose crouch;
    crouch.sx = 1.12;
    crouch.sy = 0.86;
    Pose rise;
    rise.dy = -4;
    rise.sx = 0.94;
    rise.sy = 1.08;
    Pose top;
    top.dy = -7;
    Pose half;
    half.sx = 0.55;
    Pose turned;
    turned.mirror = true;
    return {still, blink, crouch, rise, top, half, turned};
}

// Scripts as (frame, tick) pairs; frames count from 1 in the order of Poses().
const std::vector<std::pair<int, int>>& Routine(int kind)
{
    static const std::vector<std::pair<int, int>> kHops = {
        {1, 0},  {3, 3},  {4, 6},  {5, 9},  {4, 12}, {3, 15}, {1, 17}, {3, 20},
        {4, 22}, {5, 24}, {4, 26}, {3, 29}, {1, 31}, {2, 34}, {1, 37}};
    static const std::vector<std::pair<int, int>> kTurn = {
        {1, 0},  {2, 3},  {1, 6},  {6, 10}, {7, 13}, {2, 18}, {7, 21},
        {6, 24}, {1, 27}, {3, 30}, {1, 33}, {2, 35}, {1, 38}};
    static const std::vector<std::pair<int, int>> kBlinkHop = {
        {1, 0},  {2, 4},  {1, 7},  {2, 10}, {1, 13}, {3, 16}, {4, 18}, {5, 20},
        {4, 23}, {3, 26}, {1, 28}, {6, 31}, {1, 34}, {2, 36}, {1, 38}};
    switch (kind % 3) {
    case 0:
        return kHops;
    case 1:
        return kTurn;
    default:
        return kBlinkHop;
    }
}

} // namespace

Animation SpeciesAnimation(const DataSet& set, int species)
{
    CheckRange(species, 1, kSpeciesCount);
    Animation a;
    for (const Pose& p : Poses())
        a.frames.push_back(detail::ToIndexed(detail::DrawSpeciesCard(set, kCrystal, species, p)));
    for (auto [frame, tick] : Routine(species))
        a.script += std::to_string(frame) + " " + std::to_string(tick) + "\n";
    return a;
}

QImage EmptyAnimFrame()
{
    using detail::Rgb;
    QImage img(56, 56, QImage::Format_RGB32);
    img.fill(Rgb(228, 236, 240));
    for (int i = 0; i < 56; ++i) {
        for (int k : {0, 55})
            img.setPixel(i, k, Rgb(28, 88, 152)), img.setPixel(k, i, Rgb(28, 88, 152));
        for (int k : {1, 54})
            img.setPixel(i, k, Rgb(80, 184, 224)), img.setPixel(k, i, Rgb(80, 184, 224));
    }
    // A faint empty outline where a creature would stand.
    QPainterPath ring;
    ring.addEllipse(QPointF(28, 28), 13, 13);
    const detail::Mask m = detail::Rasterize(ring, QTransform(), 56, 56);
    detail::Paint(img, detail::Outline(m), Rgb(168, 188, 200));
    detail::DrawText(img, (56 - detail::TextWidth("...")) / 2, 27, "...", Rgb(168, 188, 200));
    return detail::ToIndexed(img);
}

} // namespace qw::art
