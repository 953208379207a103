#pragma once

// The object record reader's shared values and its kind readers. The frame
// (WDessin::Text_To_Object2) reads the opening lines into an Enregistrement_Objet, hands the
// stream to the reader of the record's kind, which reads the kind's own lines and appends the
// object (at most one), then reads the closing lines. Every line is taken with Ligne: a record
// that the stream ends in before its last line is cut (Enregistrement_Coupe), so point counts
// never allocate beyond the points the file holds and a cut record never comes back as a
// smaller object. The lines that place an object (its points, radii, angles and point counts)
// must hold a number and nothing else (Nombre_Exige).

#include "platform/base/Exceptions.h"
#include "platform/files/LineStreams.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <memory>

class THachure;
class TTexture;
class WDessin;

namespace vk {
class FileRef;
class Picture;
} // namespace vk

namespace Lecture_Objet {

// The values of one record, shared by the frame and the kind readers.
struct Enregistrement_Objet {
    // Each member takes its value below. A constructor of our own keeps the compiler from
    // clearing the whole record in one string store before it sets them, which costs more than
    // the stores themselves and stalls the first reads of the record, once for every object.
    Enregistrement_Objet() noexcept { }

    int64_t type = 0;
    double width = 0; // line width; a text's size; a picture's angle
    double second = 0; // a box's rotation
    double factor = 1; // multiplies arc angles (radians in old files)
    double version = 0;
    int64_t lineColour = 0;
    int64_t lineOpacity = 100;
    QString lineHex;
    int64_t fillColour = 0;
    int64_t fillOpacity = 100;
    QString fillHex;
    bool filled = false;
    std::shared_ptr<THachure> hatch;
    std::shared_ptr<TTexture> texture;
    double hatchWidth = 0;
    double textureScale = 0;
    double x1 = 0, y1 = 0;
    bool discard = false;
    bool texteBlanc = false; // a text whose text line is blank
    // Composed lines: the values of lines 2 and 3 that follow the width and the scale.
    double baseLength = 0;
    double drawnWidth = 0;
    int64_t modelCount = 0;
    QString modelText;
    QString layerLine; // the last line: the layer, then a composed line's options
};

// The number a line or field starts with, 0 when none; cut toward zero; rounded. Each reads a
// text or a line's bytes as the file holds them (UTF-8), with the same result.
double Nombre(const QString& text);
double Nombre(QByteArrayView line);
int64_t Entier(const QString& text);
int64_t Entier(QByteArrayView line);
int64_t Arrondi(const QString& text);
int64_t Arrondi(QByteArrayView line);

// The number of a line or field that must hold one and nothing else; anything else is damage and
// raises IOException.
double Nombre_Exige(const QString& text);
double Nombre_Exige(QByteArrayView line);
// Reads a line that must hold one number.
double Coordonnee(vk::LineReader& stream);

// A record that the stream ends in before its last line: the file was cut inside it.
class Enregistrement_Coupe : public vk::IOException {
public:
    Enregistrement_Coupe()
        : vk::IOException(QStringLiteral("the file ends inside it"))
    {
    }
};

// The next line of the record, decoded or as bytes; raises Enregistrement_Coupe at the end of
// the stream. The lines that hold numbers only are read as bytes and never decoded: Vue's bytes
// stay valid until the next line is read.
QString Ligne(vk::LineReader& stream);
QByteArray Octets(vk::LineReader& stream);
[[noreturn]] void Coupe();
inline QByteArrayView Vue(vk::LineReader& stream)
{
    if (stream.EndOfFile()) [[unlikely]]
        Coupe();
    return stream.ReadLineView();
}

// Field n (from 1) of a line of blank-separated fields, as vk::NthField takes it: empty beyond
// the last field.
QByteArrayView Champ(QByteArrayView line, int64_t n);

// A line of blank-separated fields cut into them once, for a line whose fields are read one
// after the other: field n (from 1) is Champ(line, n), without a search from the start for each.
class Champs {
public:
    explicit Champs(QByteArrayView line);
    QByteArrayView operator()(int64_t n) const;
    // How many fields the line has (one more blank than it holds); past the fields kept, more
    // than those.
    int Compte() const { return mAuDela ? Gardes + 1 : mNombre; }

private:
    static constexpr int Gardes = 16; // fields kept; the longest record line has 13
    QByteArrayView mLine;
    // Where each field kept ends (the next one starts after the blank there); only the first
    // mNombre are set, so that a short line costs no more than its own fields.
    qsizetype mFins[Gardes];
    int mNombre = 0;
    bool mAuDela = false; // the line has more fields than are kept
};

// A colour line: palette index, then from version 4.2 the opacity and a custom colour's text (a
// custom colour makes the index -1).
void Lit_Couleur(QByteArrayView line, double version, int64_t& colour, int64_t& opacity, QString& hex);

// The bold, italic and underline flags of a text's style code (2 bold, 3 italic, 4 underline,
// added: 5, 6, 7, 9); any other code is plain.
void Styles_Texte(int64_t code, bool& bold, bool& italic, bool& underline);

// The built-in picture of old drawings that a name selects, letter case ignored; nil for any
// other name.
std::shared_ptr<vk::Picture> Image_Integree(const QString& name);

// The file a picture record names by its path: an absolute path that leads to a regular file as
// it stands; otherwise the file Fichier_Image_Liee finds in the folder of the drawing being read
// (MyFile): a relative name inside it, or a file of the same name beside the drawing, so that a
// folder moved with its pictures still shows them. Never from the program's working folder,
// which is wherever the program was started. Nil when there is no such file.
vk::FileRef Fichier_Image_Nommee(const WDessin& w, const QString& name);

// The kind readers; each appends at most one object at Dim_Liste.
void Lit_Ligne(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Arc(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Boite(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Points(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Texture(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_ComposedLine(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Texte(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);
void Lit_Image(WDessin& w, vk::LineReader& stream, Enregistrement_Objet& r);

} // namespace Lecture_Objet
