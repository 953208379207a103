// The attribute lines shared by object records: colour, group, dash, points and arrow heads, in
// their stream and string forms.

#include "model/records/Module1_RecordLines.h"

#include "common/Module1_Colors.h"
#include "model/styles/TArrow.h"
#include "model/styles/TPointille.h"
#include "platform/files/LineStreams.h"
#include "platform/text/Numbers.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a stream writer puts into a file.
QByteArray written(const std::function<void(vk::LineWriter&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        vk::LineWriter writer(&buffer);
        write(writer);
        writer.Commit();
    }
    return buffer.data();
}

vk::Ref<TPointille> motif(std::initializer_list<double> values)
{
    auto p = vk::Ref<TPointille>::make();
    p->valeurs = vk::Array<double>(values);
    return p;
}

vk::Ref<TArrow> fleche(int64_t type, bool filled)
{
    auto head = vk::Ref<TArrow>::make();
    head->Type = type;
    head->fl_rempli = filled;
    head->Angle = 30;
    head->Longueur1 = 4;
    head->Longueur2 = 4;
    return head;
}

TEST(RecordLines, ColourLine)
{
    Module1::SetPalStandart();
    struct Case {
        int64_t index, opacity;
        const char* hex;
        const char* line;
    };
    const Case cases[] = {
        { 3, 100, "&h00FF0000", "3 100" }, // a palette colour ignores the text
        { -1, 50, "&h00FF8800", "30 50 &h00FF8800" }, // nearest palette colour FF8000
        { -1, 100, "&h00FFFFFF", "0 100 &h00FFFFFF" }, // white is 0, not 255
        { -1, 100, "&hFF112233", "7 100 &hFF112233" }, // beyond 32 bits: taken as black
        { -1, 100, "", "7 100 " }, // no text: black, and the line ends with a blank
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Module1::Str_Couleur(c.index, c.opacity, c.hex), QString(c.line) + "\r\n") << c.hex;
        EXPECT_EQ(written([&](vk::LineWriter& w) { Module1::Ecrit_Couleur(w, c.index, c.opacity, c.hex); }),
            QByteArray(c.line) + "\r\n");
    }
}

TEST(RecordLines, GroupLines)
{
    const vk::Array<int64_t> groups { 4, 17 };
    EXPECT_EQ(Module1::Str_Groupe(true, groups, true), "1 1\r\n4 17\r\n");
    EXPECT_EQ(Module1::Str_Groupe(true, vk::Array<int64_t>(), false), "1 0\r\n\r\n");
    EXPECT_EQ(Module1::Str_Groupe(false, groups, true), "0 1\r\n");
    EXPECT_EQ(Module1::Str_Groupe(false, groups, false), "0 0\r\n");
    // Single digits take a road of their own: its edges, both signs.
    EXPECT_EQ(Module1::Str_Groupe(true, vk::Array<int64_t> { -1, 0, 9, 10, -10, 123456789012 }, false),
        "1 0\r\n-1 0 9 10 -10 123456789012\r\n");
}

TEST(RecordLines, DashLines)
{
    const QString defaults = "1\r\n10\r\n10\r\n0\r\n0\r\n";
    EXPECT_EQ(Module1::Str_Pointille(false, motif({ 6, 3 })), "0\r\n");
    EXPECT_EQ(Module1::Str_Pointille(true, nullptr), defaults);
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 0 })), defaults);
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 6, 3, 2 })), defaults);
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 6, -6, 2, -2 })), defaults); // no period
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 6, 3.5 })), "1\r\n6\r\n3.5\r\n0\r\n0\r\n");
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 6, 3, 2, 1 })), "1\r\n6\r\n3\r\n2\r\n1\r\n");
    EXPECT_EQ(Module1::Str_Pointille(true, motif({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 })),
        "1\r\n1\r\n2\r\n3\r\n4 5 6 7 8\r\n");
}

TEST(RecordLines, PointLinesFollowTheXList)
{
    EXPECT_EQ(Module1::Str_Points(vk::Array<double> { 1.5, -2 }, vk::Array<double> { 3, 4, 99 }),
        "1.5\r\n3\r\n-2\r\n4\r\n");
    EXPECT_EQ(Module1::Str_Points(vk::Array<double>(), vk::Array<double>()), "");
    EXPECT_THROW(
        Module1::Str_Points(vk::Array<double> { 1, 2 }, vk::Array<double> { 3 }), vk::OutOfBoundsException);
}

TEST(RecordLines, ArrowLines)
{
    // Neither head exists: one line, in either form.
    EXPECT_EQ(Module1::Str_Fleches(nullptr, nullptr, false), "0\r\n");
    EXPECT_EQ(Module1::Str_Fleches(fleche(0, true), fleche(0, false), true), "0\r\n");

    // A filled start head of shape 5 and an empty end head.
    auto start = fleche(5, true);
    EXPECT_EQ(Module1::Str_Fleches(start, vk::Ref<TArrow>::make(), false),
        "1\r\n15 0\r\n30 0\r\n4 0 4 0 1 1 0 0\r\n1\r\n0\r\n");
    EXPECT_EQ(Module1::Str_Fleches(start, fleche(2, false), false),
        "1\r\n15 2\r\n30 30\r\n4 4 4 4 1 1 0 0\r\n1\r\n1\r\n");
    // An absent head is written from the other one: type 10 beside a filled head.
    EXPECT_EQ(
        Module1::Str_Fleches(start, nullptr, false), "1\r\n15 10\r\n30 30\r\n4 4 4 4 1 1 0 0\r\n1\r\n0\r\n");
    EXPECT_EQ(Module1::Str_Fleches(nullptr, fleche(2, false), false),
        "1\r\n0 2\r\n30 30\r\n4 4 4 4 1 1 0 0\r\n0\r\n1\r\n");
    // The one-line form: 13 fields, no presences.
    EXPECT_EQ(Module1::Str_Fleches(start, fleche(2, false), true), "1 15 2 30 30 4 4 4 4 1 1 0 0\r\n");

    EXPECT_EQ(written([&](vk::LineWriter& w) { Module1::Ecrit_Fleches(w, start, nullptr, false); }),
        Module1::Str_Fleches(start, nullptr, false).toUtf8());
}

// A record longer than the room its block keeps in place (a polygon of many points, a long text)
// keeps every byte, also when it is copied, moved or joined to another block.
TEST(RecordLines, ABlockLongerThanItsPlaceKeepsEveryByte)
{
    vk::Array<double> X;
    vk::Array<double> Y;
    QStringList expected;
    for (int i = 0; i < 200; ++i) {
        X.Append(1000.0 / (i + 3));
        Y.Append(-0.1 * i);
        expected << vk::Str(X(i)) << vk::Str(Y(i));
    }
    const QString text(600, u'\u00e9');
    Module1::Bloc_Lignes block = Module1::Lignes_Points(X, Y);
    block << text << Module1::Champs_Ligne({ 7, text, 2.5 });
    expected << text << "7 " + text + " 2.5";
    EXPECT_EQ(block, expected);

    const Module1::Bloc_Lignes copy = block;
    const Module1::Bloc_Lignes moved = std::move(block);
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(moved, expected);
    Module1::Bloc_Lignes joined { "1" };
    joined << moved;
    expected.prepend("1");
    EXPECT_EQ(joined, expected);
    EXPECT_EQ(written([&](vk::LineWriter& w) { Module1::Ecrit_Lignes(w, joined); }),
        Module1::Str_Lignes(joined).toUtf8());
}

} // namespace
