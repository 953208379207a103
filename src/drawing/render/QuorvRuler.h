#pragma once

// The ruler engine: everything needed to draw one ruler strip (a horizontal or vertical scale with
// graduation marks and number labels) into a graphics context. It knows a length in pixels per
// unit, a zoom factor and an origin, nothing of drawings or windows; its division levels are
// handed to it one by one by a ruler style (RulerStyles.h).
//
// Levels. A major level puts evenly spaced marks across the whole depth of the strip, with a pen
// of its width, and may number them (a label style, TextData). A minor level subdivides the
// finest major spacing into equal parts with short marks of a thin pen and is never numbered.
// Mark i of a level lies at round(i × spacing + origin) pixels along the strip; index 0 is the
// ruler's zero. A level's skip rule leaves out the indices a coarser level already marks: with
// skip 0 every index but 0 is drawn, with skip k every index whose magnitude is not a multiple of
// k; index 0 of a major level is drawn when its drawZero is set, of a minor level never.
//
// Both level lists keep an empty slot at index 0, so the levels are at 1 .. size() - 1.
//
// Every quantity of the drawing is in pixels of g. A level whose spacing is not a positive finite
// number, or whose skip is 1, would never reach the end of the strip: it is not drawn, nor is one
// whose marks stand closer than a sixteenth of a pixel. Each scan
// starts within one spacing of the strip's start, stops at its end and visits at most as many
// indices as fit into the strip, so a drawing costs in proportion to the marks visible.

#include "platform/graphics/Color.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace vk {
class Graphics;
class Picture;
} // namespace vk

class FSRulerStyle;

// The label style of one major level.
struct TextData {
    bool bold = false;
    bool italic = false;
    // With a level skip other than 0, the label of index i shows i mod skip (sign of i).
    bool repeat = false;
    QString suffix;
    vk::Color textColor;
    QString textFont;
    double textMultiplier = 0; // the value of one index step
    int64_t textSize = 0; // points; times hiDPI_scale when drawn
};

// One level of division.
struct LineData {
    bool drawZero = false;
    vk::Color lineColor;
    // Major: distance between marks in units. Minor: parts of the finest major spacing.
    double multiplier = 0;
    int64_t skip = 0;
    // Major: pen width in pixels. Minor: mark length in points (times hiDPI_scale).
    int64_t width = 0;
    std::shared_ptr<TextData> textInfo; // absent: no labels
};

class QuorvRuler {
public:
    QuorvRuler();
    virtual ~QuorvRuler();

    // ---- Set-up
    virtual void AdjustText(int64_t x, int64_t y);
    // Italic, bold, size and font name of g; label styles made afterwards take them.
    virtual void ChangeFont(const QString& fontName, int64_t size, bool bold, bool italic);
    // Removes every level and sets the unit length; a picture depth of 0 becomes 32.
    virtual void InitRuler(double unitLength);
    virtual void SetMajor(double multiplier, int64_t width, int64_t skip, bool drawZero);
    virtual void SetMajor(double multiplier, int64_t width, int64_t skip, bool drawZero, vk::Color lineColor);
    virtual void SetMinor(double multiplier, int64_t width, int64_t skip);
    virtual void SetMinor(double multiplier, int64_t width, int64_t skip, vk::Color lineColor);
    // Gives the last major level labels in the current font of g; raises NilObjectException
    // when there is no major level.
    virtual void SetText(double textMultiplier, bool repeat, const QString& suffix);
    virtual void SetText(double textMultiplier, bool repeat, const QString& suffix, vk::Color textColor);
    virtual QString Version() const { return QStringLiteral("2.0"); }

    // ---- Drawing (QuorvRuler_Drawing.cpp)
    // Every level and label into g; nothing without a major level, a scale or g. Leaves scale
    // and origin as they were.
    virtual void DrawRuler();
    virtual void DrawHMarks(int64_t length, bool drawZero, int64_t skip, double spacing);
    virtual void DrawVMarks(int64_t length, bool drawZero, int64_t skip, double spacing);
    virtual void DrawText(const TextData& info, bool drawZero, int64_t skip, double spacing);
    virtual void DrawHText(const QString& text, int64_t index, int64_t position);
    virtual void DrawVText(const QString& text, int64_t index, int64_t position);
    // One label on its own background (white when transparent, else backColor).
    virtual std::shared_ptr<vk::Picture> StringToPic(const QString& text);
    // The picture turned a quarter counter-clockwise: a label that reads bottom to top.
    virtual std::shared_ptr<vk::Picture> RotatePic(const vk::Picture& pic);

    // The label text of a value, as the engine writes it: the display form of the number and
    // the suffix, or feet, inches and fractions for the units -4 and -5.
    QString LabelText(double value, const QString& suffix) const;

    // ---- Data
    vk::Color backColor;
    vk::Color color3D;
    bool draw3D = false;
    vk::Graphics* g = nullptr; // the context drawn into; held by the owner
    std::vector<std::shared_ptr<LineData>> major { nullptr };
    std::vector<std::shared_ptr<LineData>> minor { nullptr };
    double origin = 0;
    int64_t picDepth = 0;
    double scale = 0;
    int64_t side = 0; // 1 top, 2 right, 3 bottom, 4 left
    std::shared_ptr<FSRulerStyle> style;
    int64_t textLocation = 0;
    int64_t textX = 0;
    int64_t textY = 0;
    bool transparent = false;
    double unitLength = 0;
    int64_t L_Unite = 0;
    int64_t L_Frac_Denominator = 0;
    int64_t hiDPI_scale = 1;

    bool Horizontal() const { return side == 1 || side == 3; }

protected:
    // Whether the skip rule draws index i.
    static bool Drawn(int64_t i, int64_t skip, bool drawZero);
    // Whether a level with this spacing and skip can be scanned to the end of the strip.
    static bool Scannable(double spacing, int64_t skip);

private:
    void DrawMarks(bool horizontal, int64_t length, bool drawZero, int64_t skip, double spacing);
};
