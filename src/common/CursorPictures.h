#pragma once

// The pictures of the program's mouse cursors.
//
// Each cursor picture is drawn by us as an SVG file among the program's resources
// (":/cursors/<name>.svg") and rendered twice: at its normal size and at twice the resolution
// for screens with a scale factor of 2. Every picture is 24 x 24 points; the hot spots that go
// with them are in points from the top-left corner.
//
// Each accessor builds its picture on its first call and hands out the same picture on every
// later call. A picture that cannot be read raises vk::IOException; the accessor then keeps
// nothing, so the next call tries again.
//
// The light pictures are dark strokes for a light canvas; their twins with the suffix _DM are
// light strokes for a dark canvas. Both carry a halo of the opposite colour so that a cursor
// stays visible over any drawing.

#include <QPixmap>
#include <QString>

#include <memory>

struct CursorPicture {
    QPixmap normal; // device pixel ratio 1
    QPixmap doubled; // twice the pixels, device pixel ratio 2: the same size in points

    // The pixmap for screens of this scale factor: the doubled one from 1.5 up.
    const QPixmap& forScale(double scaleFactor) const;
};

using CursorPictureRef = std::shared_ptr<const CursorPicture>;

// Renders the resource ":/cursors/<name>.svg" at both resolutions. Raises vk::IOException
// when the resource is missing or is not a readable SVG picture.
CursorPictureRef LoadCursorPicture(const QString& name);

// Renders the SVG picture at `path` at both resolutions; raises vk::IOException when it is
// missing or not a readable SVG picture.
CursorPictureRef LoadSvgImageSet(const QString& path);

// The tool and snap cursors, light and dark.
CursorPictureRef cursor256();
CursorPictureRef cursor257();
CursorPictureRef cursor258();
CursorPictureRef cursor259();
CursorPictureRef cursor261();
CursorPictureRef cursor262();
CursorPictureRef cursor263();
CursorPictureRef cursor265();
CursorPictureRef cursor270();
CursorPictureRef cursor400();
CursorPictureRef cursor401();
CursorPictureRef cursor402();
CursorPictureRef cursor403();
CursorPictureRef cursor404();
CursorPictureRef cursor405();
CursorPictureRef cursor406();
CursorPictureRef cursor410();
CursorPictureRef cursor411();
CursorPictureRef cursor412();
CursorPictureRef cursor413();
CursorPictureRef cursor414();
CursorPictureRef cursor415();
CursorPictureRef cursor416();
CursorPictureRef cursor417();
CursorPictureRef cursor418();
CursorPictureRef cursor419();
CursorPictureRef cursor500();
CursorPictureRef cursor4001();
CursorPictureRef cursor4002();
CursorPictureRef cursor4003();

CursorPictureRef cursor256_DM();
CursorPictureRef cursor257_DM();
CursorPictureRef cursor258_DM();
CursorPictureRef cursor259_DM();
CursorPictureRef cursor261_DM();
CursorPictureRef cursor262_DM();
CursorPictureRef cursor263_DM();
CursorPictureRef cursor265_DM();
CursorPictureRef cursor270_DM();
CursorPictureRef cursor400_DM();
CursorPictureRef cursor401_DM();
CursorPictureRef cursor402_DM();
CursorPictureRef cursor403_DM();
CursorPictureRef cursor404_DM();
CursorPictureRef cursor405_DM();
CursorPictureRef cursor406_DM();
CursorPictureRef cursor410_DM();
CursorPictureRef cursor411_DM();
CursorPictureRef cursor412_DM();
CursorPictureRef cursor413_DM();
CursorPictureRef cursor414_DM();
CursorPictureRef cursor415_DM();
CursorPictureRef cursor416_DM();
CursorPictureRef cursor417_DM();
CursorPictureRef cursor418_DM();
CursorPictureRef cursor419_DM();
CursorPictureRef cursor500_DM();
CursorPictureRef cursor4001_DM();
CursorPictureRef cursor4002_DM();
CursorPictureRef cursor4003_DM();

// The zoom tool's magnifier, the same in both appearances (Qt has no standard magnifier
// cursor). Its hot spot is the middle of the lens, 9, 9.
CursorPictureRef cursorMagnifyLarger();
