// The BLOCKS section reader and the two INSERT readers, on small DXF texts. The block twins of
// the other entities are not the business of these tests: the blocks placed here are filled in
// directly, or hold inserts, which these readers make themselves.

#include "DXF_BlockFixture.h"

#include "dxf/import/DXF_Readers.h"
#include "dxf/import/sections/DXF_GroupPair.h"

using namespace DXF_Module;
using namespace dxftest;

namespace {

// Pairs written as "code/value" lines joined by '|', the file's line ends between them.
DXF_Stream pairs(const char* text)
{
    QByteArray bytes;
    // Only the first slash of a pair separates code from value, so a value may hold slashes of its
    // own. "1/" gives code 1 with an empty line as its value, which is how the tests write an
    // empty group. A '|' cannot occur in a value.
    for (const QByteArray& pair : QByteArray(text).split('|')) {
        const qsizetype slash = pair.indexOf('/');
        bytes += pair.left(slash) + "\r\n" + pair.mid(slash + 1) + "\r\n";
    }
    return DXF_Stream(bytes);
}

// BlockTest supplies the drawing and the helpers addBlock, line, object and placed. The methods
// here turn a short text into a stream and hand it to one reader, which leaves its results in the
// global lists the tests then look at.
class DxfBlockReaders : public BlockTest {
protected:
    // Reads the BLOCKS section from just after its name.
    void readBlocks(const char* text)
    {
        DXF_Stream stream = pairs(text);
        // The blocks read are added to those already in DXF_Blocks, so a test can mix blocks from
        // addBlock with blocks from a text, and one that reads several texts empties the list in
        // between.
        Read_DXF_Blocks(stream);
    }
    // Reads one INSERT of the ENTITIES section from just after its "0/INSERT".
    QString readInsert(const char* text)
    {
        DXF_Stream stream = pairs(text);
        // The result is the value of the code 0 pair that ended the INSERT, such as "INSERT" or
        // "ENDSEC". Each text therefore has to finish with such a pair.
        return Read_DXF_Insert(stream);
    }
    const Objet_String& placeholder(int64_t block, int64_t k)
    {
        // The cast is unchecked: object k of the block must exist and be an Objet_String. That is
        // why tests assert the object count with ASSERT_EQ before they call this.
        return static_cast<const Objet_String&>(*DXF_Blocks(block)->LObjet(k));
    }
};

TEST_F(DxfBlockReaders, EachBlockKeepsItsNameBasePointAndEntities)
{
    // The "8/0" after the first ENDBLK belongs to the end of that block and must be passed over
    // before the next BLOCK. The third block repeats the name Door and is still kept as an entry
    // of its own.
    readBlocks("0/BLOCK|8/0|2/Door|70/0|10/12.5|20/-3|30/0|3/Door|0/INSERT|2/Leaf|0/ENDBLK|8/0"
               "|0/BLOCK|2/*D1|0/ENDBLK|0/BLOCK|2/Door|0/ENDBLK|0/ENDSEC|0/EOF");
    // Reading stops on the ENDSEC pair, which stays the current one; the EOF after it is not read.
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("ENDSEC"));
    ASSERT_EQ(DXF_Blocks.Count(), 3);
    EXPECT_EQ(DXF_Blocks(0)->Name, QStringLiteral("Door"));
    EXPECT_EQ(DXF_Blocks(0)->xo, 12.5);
    EXPECT_EQ(DXF_Blocks(0)->yo, -3.0);
    EXPECT_EQ(DXF_Blocks(0)->LObjet.Count(), 1);
    EXPECT_EQ(DXF_Blocks(1)->Name, QStringLiteral("*D1"));
    EXPECT_EQ(DXF_Blocks(1)->xo, 0);
    EXPECT_EQ(DXF_Blocks(1)->LObjet.LastIndex(), -1) << "a block without entities has no objects";
    EXPECT_EQ(DXF_Blocks(2)->Name, QStringLiteral("Door"));
    EXPECT_TRUE(DXF_XRefs.empty());
}

TEST_F(DxfBlockReaders, BlocksNamingAFileAreExternalReferences)
{
    readBlocks("0/BLOCK|1/plans\\site.dwg|1/plans\\other.dwg|2/Site|0/ENDBLK|0/BLOCK|1/|2/Plain|0/ENDBLK"
               "|0/BLOCK|1/x.dwg|0/ENDBLK|0/ENDSEC");
    // Three blocks give two references. The second of two group 1 values wins for Site, and Plain
    // has an empty group 1, so it counts as an ordinary block. The last one has a file but no name
    // and is still a reference.
    ASSERT_EQ(DXF_XRefs.Count(), 2);
    EXPECT_EQ(DXF_XRefs(0)->Name, QStringLiteral("Site"))
        << "named after the block even when group 2 follows";
    EXPECT_EQ(DXF_XRefs(0)->PathName, QStringLiteral("plans\\other.dwg"));
    EXPECT_EQ(DXF_XRefs(0)->xscale, 1.0);
    EXPECT_EQ(DXF_XRefs(1)->Name, QString());
}

TEST_F(DxfBlockReaders, OnlyCodeZeroPairsStartOrEndBlocksAndTheSection)
{
    // A layer named ENDBLK inside an entity without a reader, a layer named ENDSEC after an
    // ENDBLK and a name BLOCK in a header change nothing.
    readBlocks("0/BLOCK|2/A|0/ATTDEF|8/ENDBLK|1/BLOCK|0/INSERT|2/X|0/ENDBLK|8/ENDSEC|5/BLOCK"
               "|0/BLOCK|2/BLOCK|0/INSERT|2/Y|0/ENDBLK|0/ENDSEC");
    // Had "8/ENDBLK" closed block A, the insert X after it would be missing; had "5/BLOCK" opened
    // a block, there would be three here.
    ASSERT_EQ(DXF_Blocks.Count(), 2);
    ASSERT_EQ(DXF_Blocks(0)->LObjet.Count(), 1);
    EXPECT_EQ(placeholder(0, 0).Texte, QStringLiteral("X"));
    EXPECT_EQ(DXF_Blocks(1)->Name, QStringLiteral("BLOCK"));
    EXPECT_EQ(DXF_Blocks(1)->LObjet.Count(), 1);
}

TEST_F(DxfBlockReaders, ABlockWithoutItsEndStopsAtTheSectionsEnd)
{
    // The stream is held here instead of going through readBlocks, because the test goes on
    // reading from the place where the section reader stopped.
    DXF_Stream stream = pairs("0/BLOCK|2/A|0/INSERT|2/X|0/ENDSEC|0/SECTION|2/ENTITIES|0/INSERT|2/Z|0/ENDSEC");
    Read_DXF_Blocks(stream);
    ASSERT_EQ(DXF_Blocks.Count(), 1);
    EXPECT_EQ(DXF_Blocks(0)->LObjet.Count(), 1);
    Read_DXF_Pair(stream);
    EXPECT_EQ(DXF_Value.text(), QStringLiteral("SECTION")) << "the section after is left to its reader";
}

TEST_F(DxfBlockReaders, HatchesAndEntitiesWithoutAReaderLeaveTheNextEntityRead)
{
    for (const bool hatches : { true, false }) {
        // Without this the second round would look at block 0 of the first round and prove nothing
        // about the other flag value.
        DXF_Blocks.RemoveAll();
        Fl_DXF_Hatches = hatches;
        // The first hatch announces one boundary path with 91/1 but gives no data for it. The
        // reader has to stop at the next code 0 pair without swallowing it, or the insert X would
        // be lost. The result must be the same whether hatches are read or skipped.
        readBlocks("0/BLOCK|2/A|0/HATCH|5/2F|230/-1|2/SOLID|70/1|91/1|0/INSERT|2/X"
                   "|0/HATCH|2/ANSI31|70/0|0/3DFACE|10/1|0/INSERT|2/Y|0/ENDBLK|0/ENDSEC");
        ASSERT_EQ(DXF_Blocks(0)->LObjet.Count(), 2) << hatches;
        EXPECT_EQ(placeholder(0, 0).Texte, QStringLiteral("X"));
        EXPECT_EQ(placeholder(0, 1).Texte, QStringLiteral("Y"));
    }
}

TEST_F(DxfBlockReaders, AFileCutShortEndsTheReadingQuietly)
{
    // The texts end in a block header, in an insert and in a hatch, each without ENDBLK or ENDSEC.
    // The block begun must still be in the list afterwards.
    for (const char* text :
        { "0/BLOCK|2/A|10/1", "0/BLOCK|2/A|0/INSERT|2/B|10/1", "0/BLOCK|2/A|0/HATCH|5/1" }) {
        DXF_Blocks.RemoveAll();
        readBlocks(text);
        EXPECT_EQ(DXF_Blocks.Count(), 1) << text;
    }
}

TEST_F(DxfBlockReaders, AnInsertInsideABlockLeavesAPlaceholder)
{
    readBlocks("0/BLOCK|2/A|0/INSERT|8/Walls|2/Leaf|10/5|20/-3|41/2|42/3|50/30|62/1|70/4|71/5|44/1|45/1"
               "|0/INSERT|2/Plain|0/INSERT|2/Hidden|60/1|0/INSERT|62/256|0/ENDBLK|0/ENDSEC");
    // Four inserts leave three placeholders, so index 2 is the last insert, the one without a
    // name, and not Hidden.
    ASSERT_EQ(DXF_Blocks(0)->LObjet.Count(), 3) << "an invisible INSERT leaves nothing";
    const Objet_String& p = placeholder(0, 0);
    EXPECT_EQ(p.mFont, QStringLiteral("Insert_DXFBlock"));
    EXPECT_EQ(p.Texte, QStringLiteral("Leaf"));
    // A placeholder uses its two points for different things: point 0 is the insertion point and
    // point 1 holds the x and y scales. The y here keeps the sign of the file, -3 for 20/-3,
    // unlike the y of placed objects, while the angle is negated. A missing scale is stored as 1.
    EXPECT_EQ(p.LPointsX(0), 5);
    EXPECT_EQ(p.LPointsY(0), -3);
    EXPECT_EQ(p.LPointsX(1), 2);
    EXPECT_EQ(p.LPointsY(1), 3);
    EXPECT_EQ(p.angle, -30);
    EXPECT_EQ(p.CLine, 1);
    EXPECT_EQ(p.CFond, 0);
    EXPECT_EQ(p.Num_Layer, 0);
    const Objet_String& plain = placeholder(0, 1);
    EXPECT_EQ(plain.CLine, DXF_Colour_ByLayer) << "no colour of its own";
    EXPECT_EQ(plain.LPointsX(1), 1);
    EXPECT_EQ(plain.angle, 0);
    EXPECT_EQ(placeholder(0, 2).Texte, QString());
    EXPECT_EQ(placeholder(0, 2).CLine, DXF_Colour_ByLayer) << "256 is by layer, as no colour";
}

TEST_F(DxfBlockReaders, AnInsertPlacesItsBlockAsOneNewGroup)
{
    addBlock("B", { line(0, 0, 1, 1), line(0, 0, 1, 0, 256) });
    const int64_t group = w().Nb_groupe;
    EXPECT_EQ(readInsert("2/B|10/10|20/5|41/2|0/INSERT"), QStringLiteral("INSERT"));
    ASSERT_EQ(placed(), 2);
    const auto l = object<Objet_Line>(1);
    // Placed objects have their y turned round. With insertion (10, 5), x scale 2 and y scale left
    // at 1, the end (1, 1) goes to x = 10 + 2 * 1 = 12 and y = -(5 + 1) = -6.
    EXPECT_EQ(l->LPointsX(0), 10);
    EXPECT_EQ(l->LPointsY(0), -5);
    EXPECT_EQ(l->LPointsX(1), 12);
    EXPECT_EQ(l->LPointsY(1), -6);
    EXPECT_EQ(l->CLine, 7) << "objects keep their colour under an insert without one";
    EXPECT_EQ(object(2)->CLine, 3) << "by block: the layer's colour";
    EXPECT_EQ(w().Nb_groupe, group + 1);
    EXPECT_EQ(l->Num_Group(0), group + 1);
    EXPECT_EQ(object(2)->Num_Group(0), group + 1);
    // The lower case name finds block B, so names are matched without regard to case.
    EXPECT_EQ(readInsert("2/b|10/0|20/0|62/1|370/50|0/ENDSEC"), QStringLiteral("ENDSEC"));
    ASSERT_EQ(placed(), 4);
    EXPECT_EQ(object(3)->Num_Group(0), group + 2);
    EXPECT_EQ(object(3)->CLine, 7) << "an object's own colour stays under an insert's";
    EXPECT_EQ(object(4)->CLine, 1) << "by block: the insert's own colour";
    EXPECT_EQ(object(3)->Ep_Trait, 0.01) << "and so does its own width";
}

TEST_F(DxfBlockReaders, InsertsThatAreNotPlacedStillUseAGroupOnlyWhenAccepted)
{
    addBlock("B", { line(0, 0, 1, 0) });
    const int64_t group = w().Nb_groupe;
    readInsert("2/B|70/0|0/ENDSEC");
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(w().Nb_groupe, group + 1) << "an empty grid takes a group all the same";
    // A later 60/0 or 67/0 does not take back the 60/1 or 67/1 before it; otherwise B would be
    // placed here. Of this insert and the two after it, just one raises the group counter.
    readInsert("2/B|60/1|60/0|0/ENDSEC");
    readInsert("2/B|67/1|67/0|0/ENDSEC");
    readInsert("2/Missing|0/ENDSEC");
    EXPECT_EQ(placed(), 0);
    EXPECT_EQ(w().Nb_groupe, group + 2);
    // With this flag set, an insert marked 67/1 is placed, where the same mark kept it out above.
    Fl_DXF_PaperSpace = true;
    readInsert("2/B|67/1|0/ENDSEC");
    EXPECT_EQ(placed(), 1);
}

TEST_F(DxfBlockReaders, AnInsertsGroupsReachThePlacement)
{
    addBlock("R", { line(0, 0, 10, 0) });
    readInsert("2/R|10/100|20/100|50/90|0/ENDSEC");
    ASSERT_EQ(placed(), 1);
    // Turned by 90 degrees, the line of length 10 runs from (100, 100) to (100, 110) in the file's
    // axes, which is y = -110 in the drawing. The tolerance allows for the rounding of sine and
    // cosine.
    EXPECT_NEAR(object(1)->LPointsX(1), 100, 1e-9);
    EXPECT_NEAR(object(1)->LPointsY(1), -110, 1e-9);
    readInsert("2/R|10/5|230/-1|0/ENDSEC");
    // The mirroring covers the insertion point as well as the block: 5 + 0 becomes -5 and 5 + 10
    // becomes -15.
    EXPECT_EQ(object(2)->LPointsX(0), -5) << "an extrusion towards -z mirrors the insert";
    EXPECT_EQ(object(2)->LPointsX(1), -15);
    readInsert("2/R|70/3|71/2|44/20|45/5|0/ENDSEC");
    ASSERT_EQ(placed(), 2 + 6);
    // Three columns by two rows make objects 3 to 8. The last copy is in column 2 and row 1, so it
    // starts at x = 2 * 20 = 40 and y = -(1 * 5) = -5.
    EXPECT_EQ(object(8)->LPointsX(0), 40);
    EXPECT_EQ(object(8)->LPointsY(0), -5);
}

TEST_F(DxfBlockReaders, InsertsAlternatingAmongManyBlocksEachPlaceTheirOwn)
{
    // More names than the reader keeps, short ones and long ones that differ only in their
    // last byte: each insert finds its own block however the names met before were kept.
    std::vector<QByteArray> names;
    for (int k = 0; k < 100; ++k)
        names.push_back("B" + QByteArray::number(k));
    names.push_back("A-BLOCK-NAME-LONGER-THAN-SIXTEEN-1");
    names.push_back("A-BLOCK-NAME-LONGER-THAN-SIXTEEN-2");
    // The line's length identifies the block: block k has a line k + 1 long, so a wrong lookup
    // shows up as a wrong end point.
    for (size_t k = 0; k < names.size(); ++k)
        addBlock(QString::fromLatin1(names[k]), { line(0, 0, double(k + 1), 0) });
    int64_t made = 0;
    for (int round = 0; round < 2; ++round) {
        for (size_t step = 0; step < names.size(); ++step) {
            // The second round jumps about among the 102 names. Since 37 and 102 share no factor,
            // each name still comes up exactly once: 0, 37, 74, 9 and so on. A change in the
            // number of names must keep this true.
            const size_t k = round == 0 ? step : (step * 37) % names.size();
            readInsert(QByteArray("2/" + names[k] + "|0/ENDSEC").constData());
            ASSERT_EQ(placed(), ++made);
            EXPECT_EQ(object(made)->LPointsX(1), double(k + 1)) << names[k].constData();
        }
    }
    // A name that found no block, asked again once its block is read, finds it.
    readInsert("2/LATE|0/ENDSEC");
    EXPECT_EQ(placed(), made);
    addBlock("LATE", { line(0, 0, 500, 0) });
    readInsert("2/LATE|0/ENDSEC");
    ASSERT_EQ(placed(), ++made);
    EXPECT_EQ(object(made)->LPointsX(1), 500);
}

TEST_F(DxfBlockReaders, ValuesThatAreNotFiniteNumbersAreSkippedAndTold)
{
    addBlock("B", { line(0, 0, 1, 0) });
    readInsert("2/B|10/1e999|20/7|41/-1e400|50/1e999|0/ENDSEC");
    ASSERT_EQ(placed(), 1);
    // Each refused value leaves its default in place: x 0, scale 1, no rotation. The valid 20/7
    // between them still counts and gives y = -7.
    EXPECT_EQ(object(1)->LPointsX(0), 0);
    EXPECT_EQ(object(1)->LPointsX(1), 1);
    EXPECT_EQ(object(1)->LPointsY(0), -7);
    // Three values were refused, but they are told as a single problem.
    EXPECT_EQ(DXF_Take_Problems().size(), 1);
}

TEST_F(DxfBlockReaders, AnExternalReferenceIsPlacedWhereItsFirstInsertPutsIt)
{
    readBlocks("0/BLOCK|1/site.dwg|2/Site|0/ENDBLK|0/ENDSEC");
    readInsert("2/SITE|10/10|20/4|41/2|42/2|0/INSERT");
    readInsert("2/Site|10/20|20/0|41/3|42/3|0/ENDSEC");
    ASSERT_EQ(DXF_XRefs.Count(), 1);
    // The second insert changes nothing. The offset keeps the file's sign for y, 4 and not -4,
    // unlike the points of placed objects.
    EXPECT_EQ(DXF_XRefs(0)->dx, 10);
    EXPECT_EQ(DXF_XRefs(0)->dy, 4);
    EXPECT_EQ(DXF_XRefs(0)->xscale, 2);
    DXF_XRefs.RemoveAll();
    readBlocks("0/BLOCK|1/site.dwg|2/Flat|0/ENDBLK|0/ENDSEC");
    readInsert("2/Flat|41/0|60/1|0/ENDSEC");
    EXPECT_EQ(DXF_XRefs(0)->xscale, 1) << "a scale of 0 is refused";
}

TEST_F(DxfBlockReaders, ABlockOfTheFileIsPlacedByAnInsert)
{
    readBlocks("0/BLOCK|2/B|10/12.5|20/-3|0/LINE|10/12.5|20/-3|11/22.5|21/-3|0/ENDBLK|0/ENDSEC");
    ASSERT_EQ(DXF_Blocks.Count(), 1);
    EXPECT_EQ(DXF_Blocks(0)->xo, 12.5);
    EXPECT_EQ(DXF_Blocks(0)->yo, -3.0);
    const int64_t group = w().Nb_groupe;
    // The base point is taken off before scaling: the end x becomes 100 + (22.5 - 12.5) * 2 = 120,
    // and the start falls exactly on the insertion point.
    readInsert("2/B|10/100|20/0|41/2|0/ENDSEC");
    ASSERT_EQ(placed(), 1);
    const auto l = object<Objet_Line>(1);
    EXPECT_EQ(l->LPointsX(0), 100);
    EXPECT_EQ(l->LPointsY(0), 0);
    EXPECT_EQ(l->LPointsX(1), 120);
    EXPECT_EQ(l->LPointsY(1), 0);
    EXPECT_EQ(l->Num_Group(0), group + 1);
    readInsert("2/B|10/100|20/0|41/2|62/1|0/ENDSEC");
    EXPECT_EQ(object(2)->CLine, 3) << "a line of layer 0 by layer takes the insert's layer's colour";
    readInsert("2/B|70/0|0/ENDSEC");
    EXPECT_EQ(placed(), 2);
    // Three inserts took three groups, the last one included although its grid of no columns
    // placed nothing.
    EXPECT_EQ(w().Nb_groupe, group + 3);
}

TEST_F(DxfBlockReaders, BlocksReadThenInsertedPlaceTheirNestedBlocks)
{
    addBlock("Leaf", { line(0, 0, 10, 0) });
    // Leaf sits on Door's own base point, so its offset inside Door is zero. The outer scale
    // reaches the nested block: its line of 10 becomes 20 long, from x 100 to 120.
    readBlocks("0/BLOCK|2/Door|10/12.5|20/-3|0/INSERT|2/Leaf|10/12.5|20/-3|0/ENDBLK|0/ENDSEC");
    readInsert("2/Door|10/100|20/0|41/2|0/ENDSEC");
    ASSERT_EQ(placed(), 1);
    EXPECT_EQ(object(1)->LPointsX(0), 100);
    EXPECT_EQ(object(1)->LPointsY(0), 0);
    EXPECT_EQ(object(1)->LPointsX(1), 120);
}

} // namespace
