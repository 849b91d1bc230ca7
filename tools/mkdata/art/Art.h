#pragma once
// The default data set's pictures and tune, all drawn and composed here: the region
// map, the studio logo, footprints, Unown letters, the species pictures of the five
// editions, the Crystal animations, and a short MIDI tune.
#include <string>
#include <vector>

#include <QImage>

#include "datawriter/DataSet.h"

namespace qw::art {

// Windows bitmap bytes of img. Indexed images (Format_Indexed8, Format_Mono) are
// written with their palette at 1, 4 or 8 bits per pixel (the smallest that holds the
// colour table); every other format as 24-bit colour.
std::vector<unsigned char> ToBmp(const QImage& img);

// Fills set.extraFiles (paths relative to the Data folder) with "Map2.bmp",
// "Logo/00.bmp".."Logo/29.bmp", "Footprints/~~~~0001.bmp".."~~~~0251.bmp",
// "Unown/~~~~0001.bmp".."~~~~0026.bmp" and "Pokemon.mid". Reads names, types, the
// map order, the places and the map points of the set.
void AddDataPictures(DataSet& set);

// Writes outDir/RomImages.rar (the species picture of every edition that has the
// species) and outDir/CrystalAnim.rar (frames and scripts of every species, plus
// Anim/empty.bmp), both in species order across the editions. Throws
// std::runtime_error when a file cannot be written.
void WritePictureArchives(const DataSet& set, const std::string& outDir);

// The single pictures, for tests and for a look at them.
QImage MapPicture(const DataSet& set);                    // 280 x 120
QImage LogoFrame(int frame);                              // 100 x 50, frame 0..29
QImage FootprintPicture(const DataSet& set, int species); // 16 x 16, 2 colours
QImage UnownPicture(int letter);                          // 56 x 56, letter 1..26
// The species picture of edition 1..5 (Red, Yellow, Silver, Gold, Crystal), 56 x 56,
// indexed colours.
QImage SpeciesPicture(const DataSet& set, int edition, int species);

// A species' Crystal animation: the frames (56 x 56, indexed; frame 1 is the still
// picture) and the script text, one "frame time" line per entry, times in 27 ms ticks.
struct Animation {
    std::vector<QImage> frames;
    std::string script;
};
Animation SpeciesAnimation(const DataSet& set, int species);
QImage EmptyAnimFrame(); // 56 x 56, shown when a species has no first frame

// The program's desktop icon, 64 x 64 with transparency.
QImage ProgramIcon();

// The tune as Standard MIDI File bytes (format 1).
std::vector<unsigned char> TuneMidi();

} // namespace qw::art
