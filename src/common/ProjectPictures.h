#pragma once

// The program's fixed pictures other than the cursors (CursorPictures.h): the about window's
// logo and icon, the row icons of the symbol library's folder browser, the script buttons'
// default icons, the built-in symbol pictures that drawing files name, the placeholder of a
// picture that cannot be found, and the line-cap and line-join buttons of the preferences.
//
// Each is drawn by us as an SVG picture among the program's resources (":/pictures/<name>.svg")
// and read on its first use, then kept for the rest of the run: every later call hands out the
// same object. A picture that gives nothing is not kept, so the next call reads it again.
//
// Two kinds of result, after what their users do with them:
// - image sets (the logo, the icon, the line-cap and line-join pictures): rendered at the
//   normal size and at twice the resolution, for screens with a scale factor of 2;
// - single pictures (vk::Picture, what drawings and list rows hold), rendered on white like the
//   bitmaps they stand for. The built-in symbol pictures draw their white as transparent.

#include "common/CursorPictures.h"

#include <QString>

#include <functional>
#include <memory>

namespace vk {
class Picture;
}

using ImageSet = CursorPicture;
using ImageSetRef = CursorPictureRef;
using PictureRef = std::shared_ptr<vk::Picture>;

namespace ProjectPictures {

// The one routine behind the single-picture accessors: hands out `slot` when it holds a
// picture; otherwise calls `load` and keeps what it gives, even nothing, so that a picture that
// could not be read is asked for again at the next call. A picture loaded just now draws its
// white as transparent when `whiteTransparent` is set. An error of `load` goes to the caller and
// leaves the slot empty.
PictureRef Cached(PictureRef& slot, const std::function<PictureRef()>& load, bool whiteTransparent);

// Renders the resource ":/pictures/<name>.svg" on white at its own size; nothing when the
// resource is missing or no readable SVG picture.
PictureRef Load_Picture(const QString& name);

// Renders ":/pictures/<name>.svg" at both resolutions; raises vk::IOException when the resource
// is missing or no readable SVG picture.
ImageSetRef Load_ImageSet(const QString& name);

// The backdrop of the preferences' line-cap button `index` (0 butt, 1 round, 2 square) and
// line-join button `index` (0 mitre, 1 round, 2 bevel); a cap or join outside these gives the
// backdrop of button 0, as the button classes start with.
ImageSetRef Line_Cap_Picture(int64_t index);
ImageSetRef Line_Join_Picture(int64_t index);

// The built-in symbol picture that a drawing file names ("MurH", "MurI", "DGamma", "DSigmam",
// "DSigma", "DFThrust", letter case ignored); nil for any other name.
PictureRef Built_In_Symbol(const QString& name);

} // namespace ProjectPictures

// Image sets.
ImageSetRef logo_long_clear();
ImageSetRef iconsVRKD();
ImageSetRef linecap1();
ImageSetRef linecap2();
ImageSetRef linecap3();
ImageSetRef linejoin1();
ImageSetRef linejoin2();
ImageSetRef linejoin3();

// Single pictures.
PictureRef cicn_Doc_Vorkanda();
PictureRef cicn_Folder();
PictureRef dscriptup();
PictureRef dscriptdown();
PictureRef MwRbHzSm();

// The built-in symbol pictures, white drawn as transparent.
PictureRef MurHn1();
PictureRef MurIn();
PictureRef DGamma();
PictureRef DSigmam();
PictureRef DSigma();
PictureRef DFThrust();
