// The region map, 280 x 120: Johto on the left half, Kanto on the right. The land is
// grown around the map points of the places (after the load shift), so every point
// lies where its place is drawn: towns as little blocks of houses, caves and
// mountains as peaks, forests as trees, lakes as water, sea routes over the sea with a
// dotted course, land routes as paths. The paths join the points along the shortest
// tree that connects them all.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "art/Art.h"
#include "art/ArtInternal.h"

namespace qw::art {

namespace {

using detail::Mix;
using detail::Rgb;

constexpr int kW = 280;
constexpr int kH = 120;

enum class Kind { Route, Town, City, Water, Islets, Ship, Mountain, Cave, Forest, Lake, Building };

struct Spot {
    int x = 0, y = 0;
    Kind kind = Kind::Route;
    bool Land() const { return kind != Kind::Water && kind != Kind::Islets && kind != Kind::Ship; }
};

bool Has(const std::string& s, const char* word)
{
    return s.find(word) != std::string::npos;
}

int RouteNumber(const std::string& name)
{
    if (name.rfind("ROUTE ", 0) != 0)
        return 0;
    int n = 0;
    for (std::size_t i = 6; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

// What a place looks like on the map, from its name.
Kind KindOf(std::string name)
{
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const int route = RouteNumber(name);
    // The sea routes of both regions.
    if (route == 19 || route == 20 || route == 21 || route == 40 || route == 41)
        return Kind::Water;
    if (Has(name, "SHIP") || Has(name, "S.S."))
        return Kind::Ship;
    if (Has(name, "ISLANDS"))
        return Kind::Islets;
    if (Has(name, "CITY") || Has(name, "ISLAND") || Has(name, "PLATEAU"))
        return Kind::City;
    if (Has(name, "TOWN"))
        return Kind::Town;
    if (Has(name, "MT.") || Has(name, "MOUNT") || Has(name, "VICTORY") || Has(name, "SILVER CAVE"))
        return Kind::Mountain;
    if (Has(name, "CAVE") || Has(name, "TUNNEL") || Has(name, "PATH") || Has(name, "DEN") ||
        Has(name, "FALLS") || Has(name, "WELL"))
        return Kind::Cave;
    if (Has(name, "FOREST") || Has(name, "PARK") || Has(name, "SAFARI"))
        return Kind::Forest;
    if (Has(name, "LAKE"))
        return Kind::Lake;
    if (Has(name, "TOWER") || Has(name, "LIGHTHOUSE") || Has(name, "RUINS") || Has(name, "PLANT") ||
        Has(name, "UNDERGROUND") || Has(name, "RADIO") || Has(name, "MANSION") ||
        Has(name, "CO.") || Has(name, "HQ") || Has(name, "COTTAGE"))
        return Kind::Building;
    return Kind::Route;
}

std::vector<Spot> SpotsOf(const DataSet& set)
{
    std::vector<Spot> spots;
    for (int i = 1; i <= kMapPosCount; ++i) {
        Spot s;
        s.y = set.coords[i].first - 36;
        s.x = i <= 46 ? set.coords[i].second - 84 : set.coords[i].second + 60;
        const int place = set.maporder[i];
        if (place >= 1 && place <= kPlaceCount)
            s.kind = KindOf(set.places[place].substr(0, 18));
        spots.push_back(s);
    }
    return spots;
}

// The lines of a text file among the set's further files (places2.txt, ...).
std::vector<std::string> ExtraLines(const DataSet& set, const char* name)
{
    std::vector<std::string> lines;
    auto it = set.extraFiles.find(name);
    if (it == set.extraFiles.end())
        return lines;
    std::string line;
    for (unsigned char ch : it->second) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch != '\r') {
            line += static_cast<char>(ch);
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The map positions after the 95 (maporder2.txt: place, x, y, follows), drawn where the
// other games' places stand.
std::vector<Spot> ExtraSpotsOf(const DataSet& set)
{
    std::vector<std::string> places = ExtraLines(set, "places2.txt");
    std::vector<Spot> spots;
    for (const std::string& line : ExtraLines(set, "maporder2.txt")) {
        int place = 0;
        Spot s;
        if (std::sscanf(line.c_str(), "%d %d %d", &place, &s.x, &s.y) != 3)
            continue;
        std::string name;
        if (place >= 1 && place <= kPlaceCount)
            name = set.places[place].substr(0, 18);
        else if (place > kPlaceCount && place - kPlaceCount <= static_cast<int>(places.size()))
            name = places[static_cast<std::size_t>(place - kPlaceCount - 1)].substr(0, 18);
        s.kind = KindOf(name);
        spots.push_back(s);
    }
    return spots;
}

std::uint32_t Hash(int x, int y)
{
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

double Dist(double x, double y, double ax, double ay)
{
    return std::hypot(x - ax, y - ay);
}

double SegDist(double x, double y, const Spot& a, const Spot& b)
{
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    return Dist(x, y, a.x + t * dx, a.y + t * dy);
}

// The shortest tree joining all spots (Prim), as pairs of indices.
std::vector<std::pair<int, int>> Tree(const std::vector<Spot>& spots)
{
    const int n = static_cast<int>(spots.size());
    std::vector<std::pair<int, int>> edges;
    if (n == 0)
        return edges;
    std::vector<bool> in(static_cast<std::size_t>(n), false);
    std::vector<double> best(static_cast<std::size_t>(n), std::numeric_limits<double>::max());
    std::vector<int> from(static_cast<std::size_t>(n), -1);
    best[0] = 0;
    for (int k = 0; k < n; ++k) {
        int u = -1;
        for (int i = 0; i < n; ++i)
            if (!in[static_cast<std::size_t>(i)] &&
                (u < 0 || best[static_cast<std::size_t>(i)] < best[static_cast<std::size_t>(u)]))
                u = i;
        in[static_cast<std::size_t>(u)] = true;
        if (from[static_cast<std::size_t>(u)] >= 0)
            edges.emplace_back(from[static_cast<std::size_t>(u)], u);
        for (int v = 0; v < n; ++v) {
            if (in[static_cast<std::size_t>(v)])
                continue;
            const Spot& a = spots[static_cast<std::size_t>(u)];
            const Spot& b = spots[static_cast<std::size_t>(v)];
            double d = Dist(a.x, a.y, b.x, b.y);
            if (d < best[static_cast<std::size_t>(v)]) {
                best[static_cast<std::size_t>(v)] = d;
                from[static_cast<std::size_t>(v)] = u;
            }
        }
    }
    return edges;
}

// Smooth value noise in -1..1 on a grid of `cell` pixels.
class Noise {
  public:
    Noise(std::uint32_t seed, int cell) : cell_(cell)
    {
        detail::Rng rng(seed);
        for (double& v : grid_)
            v = rng.Unit() * 2 - 1;
    }
    double At(double x, double y) const
    {
        double gx = x / cell_, gy = y / cell_;
        int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
        double fx = gx - ix, fy = gy - iy;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        auto g = [&](int i, int j) {
            return grid_[static_cast<std::size_t>(((j & 63) * 64) + (i & 63))];
        };
        double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * fx;
        double bottom = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * fx;
        return top + (bottom - top) * fy;
    }

  private:
    int cell_;
    std::array<double, 64 * 64> grid_{};
};

struct Canvas {
    QImage img;
    void Put(int x, int y, QRgb c)
    {
        if (x >= 0 && y >= 0 && x < kW && y < kH)
            img.setPixel(x, y, c);
    }
    void Rect(int x, int y, int w, int h, QRgb c)
    {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                Put(x + i, y + j, c);
    }
};

const QRgb kDeep = Rgb(64, 120, 200);
const QRgb kWave = Rgb(112, 160, 224);
const QRgb kShallow = Rgb(104, 164, 228);
const QRgb kSand = Rgb(236, 220, 156);
const QRgb kGrass = Rgb(120, 192, 88);
const QRgb kGrassLight = Rgb(144, 208, 104);
const QRgb kGrassDark = Rgb(96, 168, 76);
const QRgb kPath = Rgb(232, 208, 144);
const QRgb kPathEdge = Rgb(196, 168, 104);
const QRgb kOutline = Rgb(72, 60, 52);

void DrawPath(Canvas& c, const Spot& a, const Spot& b, const std::vector<bool>& land)
{
    auto onLand = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && land[static_cast<std::size_t>(y * kW + x)];
    };
    // An L-shaped path through the corner (cornerX, rowY): horizontal first or vertical
    // first, whichever keeps more of it on land.
    auto landPixels = [&](bool horizontalFirst) {
        const int row = horizontalFirst ? a.y : b.y, column = horizontalFirst ? b.x : a.x;
        int n = 0;
        for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
            n += onLand(x, row);
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            n += onLand(column, y);
        return n;
    };
    const bool horizontalFirst = landPixels(true) >= landPixels(false);
    const int row = horizontalFirst ? a.y : b.y, column = horizontalFirst ? b.x : a.x;
    auto plot = [&](int x, int y) {
        if (onLand(x, y))
            c.Put(x, y, kPath);
    };
    for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        plot(x, row);
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
        plot(column, y);
}

void DrawSeaCourse(Canvas& c, const Spot& a, const Spot& b, const std::vector<bool>& land)
{
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i <= steps; i += 2) {
        int x = a.x + (steps ? (b.x - a.x) * i / steps : 0);
        int y = a.y + (steps ? (b.y - a.y) * i / steps : 0);
        if (x >= 0 && y >= 0 && x < kW && y < kH && !land[static_cast<std::size_t>(y * kW + x)])
            c.Put(x, y, Rgb(216, 236, 252));
    }
}

void DrawHouses(Canvas& c, int x, int y, int half)
{
    const QRgb roofs[3] = {Rgb(216, 72, 56), Rgb(64, 104, 200), Rgb(232, 136, 48)};
    c.Rect(x - half, y - half, 2 * half + 1, 2 * half + 1, kOutline);
    c.Rect(x - half + 1, y - half + 1, 2 * half - 1, 2 * half - 1, Rgb(248, 244, 232));
    int k = 0;
    for (int j = y - half + 1; j < y + half; j += 2)
        for (int i = x - half + 1; i < x + half; i += 2)
            c.Put(i, j, roofs[(k++ + x) % 3]);
}

void DrawPeak(Canvas& c, int x, int y, int h, QRgb rock, QRgb snow)
{
    for (int j = 0; j < h; ++j)
        for (int i = -j; i <= j; ++i) {
            int px = x + i, py = y - h + 1 + j;
            QRgb col = j < h / 3 + 1 ? snow : (i > 0 ? Mix(rock, Rgb(0, 0, 0), 0.25) : rock);
            c.Put(px, py, col);
        }
    for (int i = -h; i <= h; ++i)
        c.Put(x + i, y + 1, Mix(rock, Rgb(0, 0, 0), 0.4));
}

void DrawTree(Canvas& c, int x, int y)
{
    c.Put(x, y - 1, Rgb(56, 136, 64));
    c.Rect(x - 1, y, 3, 1, Rgb(40, 112, 56));
    c.Put(x, y + 1, Rgb(104, 72, 40));
}

void DrawFeature(Canvas& c, const Spot& s)
{
    switch (s.kind) {
    case Kind::City:
        DrawHouses(c, s.x, s.y, 3);
        break;
    case Kind::Town:
        DrawHouses(c, s.x, s.y, 2);
        break;
    case Kind::Mountain:
        DrawPeak(c, s.x - 4, s.y + 3, 4, Rgb(152, 120, 88), Rgb(248, 248, 248));
        DrawPeak(c, s.x + 4, s.y + 3, 4, Rgb(152, 120, 88), Rgb(248, 248, 248));
        DrawPeak(c, s.x, s.y + 2, 6, Rgb(168, 132, 96), Rgb(252, 252, 252));
        break;
    case Kind::Cave:
        DrawPeak(c, s.x, s.y + 2, 5, Rgb(160, 128, 96), Rgb(224, 212, 196));
        c.Rect(s.x - 1, s.y, 2, 2, Rgb(40, 32, 32));
        break;
    case Kind::Forest:
        for (int k = 0; k < 7; ++k) {
            static const int dx[7] = {0, -4, 4, -2, 2, -5, 5};
            static const int dy[7] = {0, -2, -2, 3, 3, 2, 1};
            DrawTree(c, s.x + dx[k], s.y + dy[k]);
        }
        break;
    case Kind::Lake:
        for (int j = -3; j <= 3; ++j)
            for (int i = -5; i <= 5; ++i)
                if (i * i * 9 + j * j * 25 <= 225)
                    c.Put(s.x + i, s.y + j, (i * i * 9 + j * j * 25 > 130) ? kShallow : kDeep);
        break;
    case Kind::Building:
        c.Rect(s.x - 1, s.y - 3, 3, 6, kOutline);
        c.Rect(s.x, s.y - 2, 1, 4, Rgb(200, 192, 224));
        c.Put(s.x, s.y - 4, kOutline);
        break;
    case Kind::Islets:
        for (int k = 0; k < 5; ++k) {
            static const int dx[5] = {-4, 3, -1, 5, -5};
            static const int dy[5] = {-2, -3, 2, 2, 3};
            c.Rect(s.x + dx[k], s.y + dy[k], 2, 2, kSand);
            c.Put(s.x + dx[k] + 1, s.y + dy[k] + 1, Rgb(168, 144, 104));
        }
        c.Put(s.x, s.y, Rgb(216, 236, 252));
        break;
    case Kind::Ship:
        c.Rect(s.x - 3, s.y, 7, 2, Rgb(248, 248, 248));
        c.Rect(s.x - 2, s.y + 2, 5, 1, Rgb(56, 64, 96));
        c.Rect(s.x, s.y - 2, 2, 2, Rgb(216, 72, 56));
        break;
    case Kind::Water:
        c.Put(s.x, s.y, Rgb(216, 236, 252));
        break;
    case Kind::Route:
        c.Put(s.x, s.y, kPathEdge);
        break;
    }
}

} // namespace

QImage MapPicture(const DataSet& set)
{
    const std::vector<Spot> spots = SpotsOf(set);
    // The other games' places get a little land (or sea, for a ship) of their own and
    // their feature, but no paths: the routes join the places both generations share.
    const std::vector<Spot> extra = ExtraSpotsOf(set);
    const auto tree = Tree(spots);
    std::vector<std::pair<const Spot*, const Spot*>> landLinks, seaLinks;
    for (auto [a, b] : tree) {
        const Spot& p = spots[static_cast<std::size_t>(a)];
        const Spot& q = spots[static_cast<std::size_t>(b)];
        if (p.Land() && q.Land()) {
            if (Dist(p.x, p.y, q.x, q.y) <= 30)
                landLinks.emplace_back(&p, &q);
        } else
            seaLinks.emplace_back(&p, &q);
    }

    // Land where the places on land are nearer than the places at sea, within a
    // wobbly distance of them.
    const Noise coast(7, 9), fine(11, 4), meadow(23, 14);
    std::vector<bool> land(static_cast<std::size_t>(kW * kH), false);
    std::vector<double> depth(static_cast<std::size_t>(kW * kH), 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double f = 1e9, g = 1e9;
            for (const Spot& s : spots) {
                double d = Dist(x, y, s.x, s.y);
                if (s.Land()) {
                    double r = s.kind == Kind::Mountain ? 12 : s.kind == Kind::Route ? 8.5 : 10;
                    f = std::min(f, d - r);
                } else
                    g = std::min(g, d - 4);
            }
            for (const Spot& s : extra) {
                double d = Dist(x, y, s.x, s.y);
                if (s.Land())
                    f = std::min(f, d - 6);
                else
                    g = std::min(g, d - 4);
            }
            for (auto [p, q] : landLinks)
                f = std::min(f, SegDist(x, y, *p, *q) - 6.5);
            for (auto [p, q] : seaLinks)
                g = std::min(g, SegDist(x, y, *p, *q) - 2);
            double wobble = coast.At(x, y) * 3.5 + fine.At(x, y) * 1.2;
            bool isLand = f + wobble < 0 && f < g;
            land[static_cast<std::size_t>(y * kW + x)] = isLand;
            depth[static_cast<std::size_t>(y * kW + x)] = f + wobble;
        }
    // Land spots themselves are always land, sea spots always sea.
    for (const std::vector<Spot>* group : {&spots, &extra})
        for (const Spot& s : *group)
            if (s.x >= 0 && s.y >= 0 && s.x < kW && s.y < kH)
                land[static_cast<std::size_t>(s.y * kW + s.x)] = s.Land();

    auto isLand = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < kW && y < kH && land[static_cast<std::size_t>(y * kW + x)];
    };
    Canvas c{QImage(kW, kH, QImage::Format_RGB32)};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            QRgb col;
            if (isLand(x, y)) {
                bool coastPixel = !isLand(x - 1, y) || !isLand(x + 1, y) || !isLand(x, y - 1) ||
                                  !isLand(x, y + 1);
                double dep = depth[static_cast<std::size_t>(y * kW + x)];
                double m = meadow.At(x, y);
                col = coastPixel ? kSand : dep < -9 ? kGrassDark : m > 0.35 ? kGrassLight : kGrass;
                if (!coastPixel && Hash(x, y) % 19 == 0 && m < 0.2)
                    col = kGrassDark;
            } else {
                bool nearLand = false;
                for (int j = -2; j <= 2 && !nearLand; ++j)
                    for (int i = -2; i <= 2 && !nearLand; ++i)
                        nearLand = std::abs(i) + std::abs(j) <= 2 && isLand(x + i, y + j);
                col = nearLand ? kShallow : kDeep;
            }
            c.Put(x, y, col);
        }

    // Little wave marks on the open sea, one in every few cells.
    auto openSea = [&](int x, int y) {
        for (int j = -3; j <= 3; ++j)
            for (int i = -3; i <= 3; ++i)
                if (isLand(x + i, y + j))
                    return false;
        return x >= 0 && y >= 1 && x + 2 < kW && y < kH;
    };
    for (int cy = 0; cy < kH / 6; ++cy)
        for (int cx = 0; cx < kW / 8; ++cx) {
            std::uint32_t h = Hash(cx + 1000, cy + 1000);
            if (h % 3 != 0)
                continue;
            int x = cx * 8 + static_cast<int>(h >> 4) % 5,
                y = cy * 6 + 1 + static_cast<int>(h >> 8) % 4;
            if (openSea(x, y) && openSea(x + 2, y)) {
                c.Put(x, y, kWave);
                c.Put(x + 1, y - 1, kWave);
                c.Put(x + 2, y, kWave);
            }
        }

    for (auto [p, q] : landLinks)
        DrawPath(c, *p, *q, land);
    for (auto [p, q] : seaLinks)
        DrawSeaCourse(c, *p, *q, land);
    // Routes first, so towns and landmarks are drawn over the paths.
    for (const Spot& s : spots)
        if (s.kind == Kind::Route || s.kind == Kind::Water)
            DrawFeature(c, s);
    for (const Spot& s : spots)
        if (s.kind != Kind::Route && s.kind != Kind::Water)
            DrawFeature(c, s);
    for (const Spot& s : extra)
        DrawFeature(c, s);
    return c.img;
}

} // namespace qw::art
