#pragma once
// A small in-memory data store for the map logic: places named "PLACE nn", map
// positions in the identity order with points set by the test, no records; and a
// white map picture to draw markers on.
#include <QImage>
#include <memory>
#include <string>

#include "data/DataStore.h"
#include "map/Map.h"

namespace qw::test {

inline std::string PlaceLine(const std::string& name, const std::string& desc = "")
{
    std::string t = name;
    t.resize(18, ' ');
    return t + desc;
}

inline std::unique_ptr<DataStore> MakeMapStore()
{
    auto ds = std::make_unique<DataStore>();
    for (int p = 1; p <= kPlaceCount; ++p)
        ds->places[p] = PlaceLine("PLACE " + std::to_string(p), "About place " + std::to_string(p));
    for (int i = 1; i <= kMapPosCount; ++i) {
        ds->maporder[i] = static_cast<Byte>(i);
        ds->coords[i] = {static_cast<std::uint16_t>(100 + i), static_cast<std::uint16_t>(60)};
    }
    for (int s = 1; s <= kSpeciesCount; ++s)
        ds->names[s] = "MON" + std::to_string(s);
    for (int k = 1; k <= kItemCount; ++k)
        ds->objnames[k] = "ITEM" + std::to_string(k);
    for (int k = 1; k <= kItemListCount; ++k)
        ds->objsort[k] = static_cast<Byte>(k);
    return ds;
}

// Sets record r: a Pokemon (kind 1) or an item (kind 2) at a place.
inline void SetRecord(DataStore& ds, int r, int kind, int object, int place, int day = 0,
                      int encounter = 7, const std::string& sub = "Grass")
{
    MapDataRecord& m = ds.mapdata[r];
    m.kind = static_cast<Byte>(kind);
    m.object = static_cast<Byte>(object);
    m.place = static_cast<Byte>(place);
    m.day = static_cast<Byte>(day);
    m.encounter = static_cast<Byte>(encounter);
    m.subLocation = sub;
}

inline QImage WhiteMap()
{
    QImage img(kMapWidth, kMapHeight, QImage::Format_RGB32);
    img.fill(0xFFFFFFFFu);
    return img;
}

} // namespace qw::test
