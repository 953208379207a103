#pragma once

// Helpers shared by the test programs.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace vktest {

// The angle constants the tests compute with.
inline constexpr double Pi = 3.141592653589793;
inline constexpr double Degre = Pi / 180;

// A point of a table of cases.
struct Pt {
    double x, y;
};

// Absolute path of a fixture in tests/data.
QString dataPath(const QString& name);

// The bytes of the file at the path; empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// Keeps the places of every palette for as long as it lives: a start-up brings the palettes
// inside the screen, below the frame's menus, and keeps where they went.
class PalettePlaces {
public:
    PalettePlaces();
    ~PalettePlaces();
    PalettePlaces(const PalettePlaces&) = delete;
    PalettePlaces& operator=(const PalettePlaces&) = delete;

private:
    std::array<int64_t, 20> mSaved;
};

// Points HOME and the XDG folders at that folder, as a user's login would, so that nothing the
// run does reads or writes the user's real folders.
void usePrivateHome(const QString& folder);

// The smallest rectangle holding every pixel of `area` (the whole image when null) whose colour
// `wanted` picks; a null rectangle when there is none.
QRect pixelExtent(
    const QImage& image, const std::function<bool(const QColor&)>& wanted, QRect area = QRect());

} // namespace vktest
