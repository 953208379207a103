#pragma once

// Saves a drawing through its Save command and opens the file again: the objects that come back
// must be those saved, kind, group and record alike. A text's baseline is settled by its layout
// when it is drawn, so for texts the words, font, size and horizontal place are compared.

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "drawing/file/Module1_FileOpen.h"
#include "model/texts/Objet_String.h"
#include "platform/files/FileRef.h"
#include "platform/ui/ScriptedUi.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vktest {

inline void ExpectSameAfterReopen(WDessin& w, vk::ScriptedUi& ui)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("dimensions.vrkd"));
    ui.answerFile(path);
    w.Enregistre_Fichier(true, false, false);
    Module1::Dernier_Dessin = nullptr;
    Module1::Do_OpenVRKDFile(vk::FileRef(path));
    vk::Ref<WDessin> back = Module1::Dernier_Dessin;
    ASSERT_TRUE(back);
    ASSERT_EQ(back->Dim_Liste, w.Dim_Liste);
    for (int64_t i = 1; i <= w.Dim_Liste; ++i) {
        SCOPED_TRACE(i);
        Objet_Dessin& was = *w.Liste_Objet(i);
        Objet_Dessin& is = *back->Liste_Objet(i);
        ASSERT_EQ(is.Return_type(), was.Return_type());
        EXPECT_EQ(is.Num_Group.Count(), was.Num_Group.Count());
        if (const auto* text = dynamic_cast<const Objet_String*>(&was)) {
            const auto& read = dynamic_cast<const Objet_String&>(is);
            EXPECT_EQ(read.Texte, text->Texte);
            EXPECT_EQ(read.mFont, text->mFont);
            EXPECT_EQ(read.Ep_Trait, text->Ep_Trait);
            EXPECT_EQ(read.LPointsX(0), text->LPointsX(0));
            EXPECT_EQ(read.LPointsX(1), text->LPointsX(1));
        } else {
            EXPECT_EQ(is.Return_As_String(), was.Return_As_String());
        }
    }
    back->Fl_Fichiermodifie = false;
    back->close();
}

} // namespace vktest
