// A text made whole in one style holds its RTF implied: whatever reads it (the drawing-file
// record, the undo states, copies, restyling, drawing) gets the bytes CreateST writes, and it
// keeps the style it was made in when its attributes change afterwards.

#include "model/texts/Objet_String.h"

#include "drawing/WDessin.h"
#include "drawing/attributes/Texte_Restyle.h"
#include "drawing/creation/WDessin_Creation.h"
#include "model/ModelWindowTestSupport.h"
#include "model/object/Objet_Dessin_Clone.h"
#include "model/undo/Undo_Data.h"
#include "model/undo/Undo_Record.h"
#include "platform/graphics/Picture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks that a text whose RTF is implied behaves like the same text with its RTF written out.
// Tests make a text through the drawing window, take a twin with written RTF from a copy, then
// compare RTF, file record, pixels and undo result. The twin matches only while the text still has
// the attributes it was made with, so it is taken before anything is changed. The helpers go
// through the current drawing, which must therefore exist, and an empty tags list at the end shows
// that no routine reported a failure.
class TexteRTFImplicite : public modeltest::DessinTest {
protected:
    struct Style {
        const char16_t* text = u"Room 12";
        double size = 2.5;
        int64_t alignment = 0;
        bool bold = false, italic = false, underline = false;
        int64_t colour = 7;
        const char* hex = "";
        int64_t opacity = 100;
        const char* font = "DejaVu Sans";
    };

    // A text made as the DXF import and the text tool make one.
    vk::Ref<Objet_String> made(const Style& s)
    {
        WDessin& w = *Module1::Dessin_Courant;
        Creation::Texte_Dans_Boite(w, QString::fromUtf16(s.text), 10, 20, 200, 40, s.size, s.alignment,
            s.bold, s.italic, s.underline, s.colour, QString::fromLatin1(s.hex), 7, QString(),
            QString::fromLatin1(s.font), false, false, 0, s.opacity, 100);
        // The new text is fetched as the last object of the drawing's list, so this must run
        // before anything else is added.
        return vk::cast<Objet_String>(w.Liste_Objet(w.Dim_Liste));
    }

    // The same text with its RTF written from its attributes.
    static vk::Ref<Objet_String> written(const vk::Ref<Objet_String>& t)
    {
        // CreateST ends the implied form, so it runs on a copy and leaves t as it was for the
        // comparisons.
        auto copy = vk::cast<Objet_String>(Module1::Copie_Objet(t));
        copy->CreateST();
        return copy;
    }

    // The text rebuilt from its undo record.
    static vk::Ref<Objet_String> undone(const vk::Ref<Objet_String>& t)
    {
        auto d = std::make_shared<Undo_Data>();
        t->WriteUndo(d);
        // Extraction reads each column from its counter, so the counters are reset between writing
        // and reading.
        d->Init_Compteurs();
        auto r = vk::cast<Objet_String>(d->Extract_Object());
        // A counter short of its column's count means a value was written but not read back. These
        // are EXPECT checks because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(d->i_int, d->UD_TabInteger.Count());
        EXPECT_EQ(d->i_doub, d->UD_TabDouble.Count());
        EXPECT_EQ(d->i_str, d->UD_TabString.Count());
        EXPECT_EQ(d->i_bool, d->UD_TabBoolean.Count());
        return r;
    }

    static QImage drawn(Objet_String& t)
    {
        vk::Picture p(240, 80);
        p.Graphics().ClearRect(0, 0, 240, 80);
        t.Dessine(p.Graphics(), 0, 0, 1.0, false);
        // The deep copy keeps the pixels valid once the local picture is destroyed.
        return p.image().copy();
    }
};

TEST_F(TexteRTFImplicite, ReadsSavesCopiesAndUndoesAsTheTextWithItsRTFWritten)
{
    // The first case is all defaults. The others bring in the three kinds of line break,
    // characters that RTF must escape, a colour of -1 with its own hex value, and an alignment of
    // 7, beyond the codes 0 to 2.
    const Style cases[] = {
        {},
        { .text = u"a\r\nb\rc\nd", .size = 11.3, .alignment = 1, .bold = true },
        { .text = u"\u00E9t\u00E9 \u20AC {x}\\", .alignment = 2, .italic = true, .underline = true },
        { .colour = -1, .hex = "&c20406080", .opacity = 35, .font = "DejaVu Serif" },
        { .text = u"x", .size = 127, .alignment = 7, .colour = 3 },
        { .text = u"under", .underline = true },
    };
    for (const Style& c : cases) {
        const auto t = made(c);
        ASSERT_TRUE(t) << QString::fromUtf16(c.text).toStdString();
        // Without this check the comparisons below could pass by setting one written RTF against
        // another.
        EXPECT_TRUE(t->mRTFData.Implicite());
        const auto w = written(t);
        ASSERT_FALSE(w->mRTFData.Implicite());
        // Rtf() gives the RTF in either form. Tenu() gives what is held: the RTF once written, but
        // the bare characters while implied.
        EXPECT_EQ(t->mRTFData.Rtf(), w->mRTFData.Tenu());
        EXPECT_EQ(t->Return_As_String(), w->Return_As_String());
        EXPECT_EQ(drawn(*t), drawn(*w));

        const auto copy = vk::cast<Objet_String>(Module1::Copie_Objet(t));
        EXPECT_TRUE(copy->mRTFData.Implicite());
        EXPECT_EQ(copy->Return_As_String(), w->Return_As_String());

        const auto back = undone(t);
        EXPECT_TRUE(back->mRTFData.Implicite());
        EXPECT_EQ(back->mRTFData.Rtf(), w->mRTFData.Tenu());
        EXPECT_EQ(back->TrLine, t->TrLine);
        EXPECT_EQ(back->Return_As_String(), w->Return_As_String());
        // A text with its RTF written keeps its undo record as it was.
        EXPECT_FALSE(undone(w)->mRTFData.Implicite());
    }
    EXPECT_TRUE(tags.isEmpty());
}

// The undo record of a text whose RTF is written from its very characters holds them once; one
// whose characters changed since keeps the ones its RTF is written from.
TEST_F(TexteRTFImplicite, ItsUndoRecordHoldsTheCharactersOnceWhileTheRTFIsWrittenFromThem)
{
    const auto t = made({ .text = u"Room 12" });
    const auto changed = made({ .text = u"Room 12" });
    // Texte is assigned without CreateST, so the implied RTF still comes from "Room 12".
    changed->Texte = QStringLiteral("Room 13");
    auto d = std::make_shared<Undo_Data>();
    t->WriteUndo(d);
    auto e = std::make_shared<Undo_Data>();
    changed->WriteUndo(e);
    // Column 1 is the RTF's place, after the characters in column 0. Null there means that both
    // are the same.
    EXPECT_TRUE(d->UD_TabString(1).isNull());
    EXPECT_EQ(e->UD_TabString(1), QStringLiteral("Room 12"));
    EXPECT_LT(Undo_Record::Depuis(*d)->Octets(), Undo_Record::Depuis(*e)->Octets());
    for (const auto& text : { t, changed }) {
        const auto back = undone(text);
        EXPECT_TRUE(back->mRTFData.Implicite());
        EXPECT_EQ(back->Texte, text->Texte);
        // For the changed text, Texte comes back as "Room 13" while the RTF's own characters stay
        // "Room 12".
        EXPECT_EQ(back->mRTFData.Tenu(), QStringLiteral("Room 12"));
        EXPECT_EQ(back->mRTFData.Rtf(), text->mRTFData.Rtf());
        EXPECT_EQ(back->Return_As_String(), text->Return_As_String());
    }
}

TEST_F(TexteRTFImplicite, KeepsTheStyleItWasMadeInUntilItIsStyledAgain)
{
    const auto t = made({ .text = u"ab\ncd", .size = 9, .bold = true });
    const QString before = t->mRTFData.Rtf();
    t->AFont(QStringLiteral("DejaVu Serif"));
    t->AOption1(0);
    t->AOption2(1);
    t->Ep_Trait = 30;
    t->CLine = 3;
    t->Texte = QStringLiteral("other");
    EXPECT_EQ(t->mRTFData.Rtf(), before);
    EXPECT_EQ(undone(t)->mRTFData.Rtf(), before);
    EXPECT_EQ(vk::cast<Objet_String>(Module1::Copie_Objet(t))->mRTFData.Rtf(), before);

    // CreateST takes the attributes as they are now, here "other" at size 30 and no longer bold,
    // so the RTF must differ.
    t->CreateST();
    EXPECT_FALSE(t->mRTFData.Implicite());
    EXPECT_NE(t->mRTFData.Rtf(), before);
}

TEST_F(TexteRTFImplicite, RestyledAndEditedAsTheTextWithItsRTFWritten)
{
    WDessin& w = *Module1::Dessin_Courant;
    const auto t = made({ .text = u"one two\nthree", .size = 14, .italic = true });
    // The twin is taken before restyling, so both start from the same style.
    const auto held = written(t);
    const auto bold = [](vk::StyledText& st, int64_t n) { st.SetBold(0, n, true); };
    Texte_Restyle::Restyle_Lignes(w, *t, bold);
    Texte_Restyle::Restyle_Lignes(w, *held, bold);
    // Bold laid over the runs ends the implied form, so Tenu() can be compared on both sides.
    EXPECT_FALSE(t->mRTFData.Implicite());
    EXPECT_EQ(t->mRTFData.Tenu(), held->mRTFData.Tenu());
    EXPECT_EQ(t->Return_As_String(), held->Return_As_String());

    // Scaled with its sizes.
    const auto u = made({ .text = u"scaled", .size = 10 });
    const auto uHeld = written(u);
    u->Scale(2, 3, true, false);
    uHeld->Scale(2, 3, true, false);
    EXPECT_EQ(u->Return_As_String(), uHeld->Return_As_String());
    EXPECT_TRUE(tags.isEmpty());
}

} // namespace
