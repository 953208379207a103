/*
 * Three tables pair a class name with a function that hands back its live window or palette, and
 * the walks and the completeness check both read them. A walk goes through a table in key order,
 * shows each entry, lets the event loop run, calls the test's `look`, and then hides or closes
 * what it showed. The check opens nothing: it scans the source text for declarations and looks
 * each name up as a key, so a key must be spelled exactly like its class. The palette entries go
 * through pointers in Module1, so the program must be running before a walk starts.
 */
#pragma once

// Every window and palette the program opens, each with the way to open it, for the tests that
// walk them all (their texts shown whole, where they open, how they close). The lists are checked
// against the classes the source declares: a window added to the program and not to the lists
// fails the check.

#include "dialogs/DialogFont.h"
#include "dialogs/composed/DialEditComposedLine.h"
#include "dialogs/construction/DialOptionToolChanfrein.h"
#include "dialogs/construction/DialOptionToolConge.h"
#include "dialogs/construction/DialOptionToolCutLines.h"
#include "dialogs/construction/DialogConstrainAngles.h"
#include "dialogs/construction/DialogCutLinesWRO.h"
#include "dialogs/construction/DialogCutLineswithLines.h"
#include "dialogs/construction/DialogEnterNumber.h"
#include "dialogs/construction/DialogParallel.h"
#include "dialogs/construction/DialogParallelTool.h"
#include "dialogs/construction/DialogRegularPolygon.h"
#include "dialogs/dimensions/DialogPTTA.h"
#include "dialogs/dimensions/DialogPrefCotes.h"
#include "dialogs/document/DDrawingSize.h"
#include "dialogs/document/DialImportPicture.h"
#include "dialogs/document/DialogRead.h"
#include "dialogs/document/OptionsDXF_Write.h"
#include "dialogs/document/WAbout.h"
#include "dialogs/options/DialOptionToolScissor.h"
#include "dialogs/options/DialogVectorize.h"
#include "dialogs/options/Dialog_Name_View.h"
#include "dialogs/options/Dialog_NbFilesOpenR.h"
#include "dialogs/options/Dialog_Origin.h"
#include "dialogs/patterns/DialogHachure.h"
#include "dialogs/patterns/DialogPointille.h"
#include "dialogs/patterns/DialogTexture.h"
#include "dialogs/preferences/DialogPrefNew.h"
#include "dialogs/scripts/InputScript.h"
#include "dialogs/scripts/ScriptEdit.h"
#include "dialogs/selectfindpaste/DialOptionPasteSpecial.h"
#include "dialogs/selectfindpaste/DialogFindReplace.h"
#include "dialogs/selectfindpaste/DialogSelectSpecial.h"
#include "dialogs/styles/DialogArrow.h"
#include "dialogs/styles/DialogFontSize.h"
#include "dialogs/styles/DialogLineThickness.h"
#include "dialogs/styles/DialogOtherPointille.h"
#include "dialogs/transform/DialogMove.h"
#include "dialogs/transform/DialogMovePoints.h"
#include "dialogs/transform/DialogRotate.h"
#include "dialogs/transform/DialogScale.h"
#include "dxf/import/DXFReading.h"
#include "dxf/import/DialogDXF.h"
#include "palettes/Palettes_Toutes.h"
#include "palettes/attributes/Pallet_Hatch_Texture.h"
#include "palettes/library/Library_Prompts.h"
#include "scripting/Command_Line.h"

#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace vktest {

// The names of the classes the source declares that match `pattern` (its first group), in the
// files under `folder` whose names end with `suffix`.
inline std::set<QString> declared(
    const QString& folder, const QString& suffix, const QRegularExpression& pattern)
{
    std::set<QString> names;
    // VK_TEST_DATA_DIR is joined to the path by the compiler, so it must be a string literal. An
    // empty `folder` scans the whole of src, and a folder that does not exist yields no files and
    // so an empty set, not an error.
    QDirIterator files(
        QStringLiteral(VK_TEST_DATA_DIR "/../../src/") + folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The comparison is case-sensitive and runs to the end of the path, so ".h" takes
        // "Palette.h" but not "Palette.hpp".
        if (!path.endsWith(suffix))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // The pattern runs over the whole text at once, not line by line, so a `\s*` in it also
        // finds a declaration broken over several lines. The set folds a name found in several
        // places into one.
        for (auto match = pattern.globalMatch(text); match.hasNext();)
            names.insert(match.next().captured(1));
    }
    return names;
}

// Gives each window class a plain function of one signature, so that classes with unrelated
// Instance() functions fit in the same table. W must derive from Dialog_Window, or the entry does
// not compile. The caller gets a reference and owns nothing.
template <class W> Dialog_Window& opened()
{
    return W::Instance();
}

// The windows made on the program's window base, by class name.
inline const std::map<QString, std::function<Dialog_Window&()>>& everyWindow()
{
    // Built once, on the first call; it stores functions only, so no window is opened by asking
    // for the table. The map sorts by character code, capitals before small letters, whatever the
    // order written here: "DXFReading" is walked before "DialEditComposedLine". If a name were
    // listed twice, the first entry would be kept.
    static const std::map<QString, std::function<Dialog_Window&()>> windows = {
        { "AskName", opened<AskName> },
        { "Command_Line", opened<Command_Line> },
        { "DDrawingSize", opened<DDrawingSize> },
        { "DialEditComposedLine", opened<DialEditComposedLine> },
        { "DialImportPicture", opened<DialImportPicture> },
        { "Dialog_Name_View", opened<Dialog_Name_View> },
        { "Dialog_NbFilesOpenR", opened<Dialog_NbFilesOpenR> },
        { "Dialog_Origin", opened<Dialog_Origin> },
        { "DialogAddLibrary", opened<DialogAddLibrary> },
        { "DialogArrow", opened<DialogArrow> },
        { "DialogConstrainAngles", opened<DialogConstrainAngles> },
        { "DialogCutLineswithLines", opened<DialogCutLineswithLines> },
        { "DialogCutLinesWRO", opened<DialogCutLinesWRO> },
        { "DialogDXF", opened<DialogDXF> },
        { "DialogEnterNumber", opened<DialogEnterNumber> },
        { "DialogFindReplace", opened<DialogFindReplace> },
        { "DialogFontSize", opened<DialogFontSize> },
        { "DialogHachure", opened<DialogHachure> },
        { "DialogLineThickness", opened<DialogLineThickness> },
        { "DialogMove", opened<DialogMove> },
        { "DialogMovePoints", opened<DialogMovePoints> },
        { "DialogOtherPointille", opened<DialogOtherPointille> },
        { "DialogParallel", opened<DialogParallel> },
        { "DialogParallelTool", opened<DialogParallelTool> },
        { "DialogPointille", opened<DialogPointille> },
        { "DialogPrefCotes", opened<DialogPrefCotes> },
        { "DialogPrefNew", opened<DialogPrefNew> },
        { "DialogPTTA", opened<DialogPTTA> },
        { "DialogRead", opened<DialogRead> },
        { "DialogRegularPolygon", opened<DialogRegularPolygon> },
        { "DialogRotate", opened<DialogRotate> },
        { "DialogScale", opened<DialogScale> },
        { "DialogSelectSpecial", opened<DialogSelectSpecial> },
        { "DialogTexture", opened<DialogTexture> },
        { "DialogVectorize", opened<DialogVectorize> },
        { "DialOptionPasteSpecial", opened<DialOptionPasteSpecial> },
        { "DialOptionToolChanfrein", opened<DialOptionToolChanfrein> },
        { "DialOptionToolConge", opened<DialOptionToolConge> },
        { "DialOptionToolCutLines", opened<DialOptionToolCutLines> },
        { "DialOptionToolScissor", opened<DialOptionToolScissor> },
        { "DXFReading", opened<DXFReading> },
        { "InputScript", opened<InputScript> },
        { "OptionsDXF_Write", opened<OptionsDXF_Write> },
        { "ScriptEdit", opened<ScriptEdit> },
        { "WAbout", opened<WAbout> },
    };
    return windows;
}

// The palettes, each as the program shows it.
inline const std::map<QString, std::function<QWidget&()>>& everyPalette()
{
    // Each pointer is read when its entry is called, not when the table is built, so it must be
    // set by then. The `-> QWidget&` is needed: without it a lambda would return by value, and a
    // QWidget cannot be copied.
    static const std::map<QString, std::function<QWidget&()>> palettes = {
        { "Attribut_Palette",
            []() -> QWidget& {
                // Opened out, as a choice of a tool or an object opens it.
                Module1::Palette_Attributs->SetHeight(Attribut_Palette::MinimumHeight());
                return *Module1::Palette_Attributs;
            } },
        { "Attir_Palette", []() -> QWidget& { return *Module1::Palette_Attir; } },
        { "Composed_Lines", []() -> QWidget& { return *Module1::Palette_ComposedLines; } },
        { "DialogLayers", []() -> QWidget& { return *Module1::Palette_Layers; } },
        { "Edit_Palette", []() -> QWidget& { return *Module1::Palette_Edit; } },
        { "Little_Attir_Palette", []() -> QWidget& { return *Module1::Palette_LittleAttir; } },
        { "LittleDialogLayers", []() -> QWidget& { return *Module1::Palette_LittleLayers; } },
        { "Pallet_Hatch_Texture", []() -> QWidget& { return Pallet_Hatch_Texture::Instance(); } },
        { "Pallet_Library", []() -> QWidget& { return *Module1::Palette_Library; } },
        { "ScriptTools", []() -> QWidget& { return *Module1::Palette_ScriptTools; } },
        { "Text_Palette", []() -> QWidget& { return *Module1::Palette_Text; } },
        { "Tools_Palette", []() -> QWidget& { return *Module1::Palette_Outils; } },
        { "WMousePosition", []() -> QWidget& { return *Module1::Palette_MousePosition; } },
    };

    return palettes;
}

// The windows made on a plain dialog rather than on the program's window base.
inline const std::map<QString, std::function<QDialog&()>>& everyPlainWindow()
{
    // The walks below do not visit this table; a test that wants these windows too must go through
    // it itself.
    static const std::map<QString, std::function<QDialog&()>> windows = {
        { "DialogFont", []() -> QDialog& { return DialogFont::Instance(); } },
    };
    return windows;
}

// Shows every palette in turn, as the program shows it, hands it to `look`, and puts it away
// again (a palette hidden before is hidden again); `settle` runs what the event loop owes.
inline void walkEveryPalette(
    const std::function<void(QWidget&, const QString&)>& look, const std::function<void()>& settle)
{
    for (const auto& [name, opener] : everyPalette()) {
        QWidget& palette = opener();
        // Read before show(), after which the answer would no longer tell whether the palette had
        // been up.
        const bool shown = palette.isVisible();
        palette.show();
        // Pending layout and paint events are delivered first, so `look` measures the palette as
        // it ends up on screen. A fatal assertion inside `look` leaves only `look`; the palette is
        // still put away and the walk goes on.
        settle();
        look(palette, name);
        if (!shown)
            palette.hide();
        settle();
    }
}

// The same for every palette and then every window, which is closed again.
inline void walkEveryWindow(
    const std::function<void(QWidget&, const QString&)>& look, const std::function<void()>& settle)
{
    walkEveryPalette(look, settle);
    for (const auto& [name, opener] : everyWindow()) {
        Dialog_Window& window = opener();
        window.show();
        settle();
        look(window, name);
        // Unlike a palette, a window is closed even if it was open before the walk. Nothing uses
        // `window` after this line, so it may be destroyed as the event loop runs.
        window.Close();
        settle();
    }
}

// Every window and palette class of the source is in the lists.
inline void expectEveryWindowListed()
{
    // The `\1` requires the template argument to be the class's own name: `class A : public
    // Dialog_Single<A>` is found, `class A : public Dialog_Single<B>` is not. A window made on a
    // further base needs that base added to the alternatives here.
    const auto windowClasses = declared(QString(), QStringLiteral(".h"),
        QRegularExpression(QStringLiteral(
            R"(class (\w+)\s*:\s*public\s+(?:Dialog_Single|Dialog_Choice|DialOptionTool_Raccord)<\1>)")));
    // Palettes are known by their constructor, hence the .cpp files: one without parameters whose
    // first initialiser passes Qt::Tool as the second argument to QWidget or Palette_Window.
    const auto paletteClasses = declared(QStringLiteral("palettes"), QStringLiteral(".cpp"),
        QRegularExpression(QStringLiteral(
            R"((\w+)::\1\(\)\s*:\s*(?:QWidget\(nullptr,|Palette_Window\([^,]*,)\s*Qt::Tool)")));
    // The `\b` keeps out longer names that begin with QDialog, such as QDialogButtonBox.
    auto plainClasses = declared(QString(), QStringLiteral(".h"),
        QRegularExpression(QStringLiteral(R"(class (\w+)\s*:\s*public\s+QDialog\b)")));
    // The base of the other windows, not a window to list; left in, it would fail the last loop.
    plainClasses.erase(QStringLiteral("Dialog_Window"));
    // These floors guard the scan itself: with a wrong folder or a pattern that has stopped
    // matching, the sets would be empty and the loops below would pass without checking anything.
    // Exactly 40 window classes fail, 41 pass.
    ASSERT_GT(windowClasses.size(), 40u);
    ASSERT_GT(paletteClasses.size(), 10u);
    ASSERT_FALSE(plainClasses.empty());
    // The lookup runs from source to table only, and does not report an entry the pattern fails to
    // find. EXPECT rather than ASSERT lets one run name every missing class.
    for (const QString& name : windowClasses)
        EXPECT_TRUE(everyWindow().count(name)) << name.toStdString() << " is a window the walk does not open";
    for (const QString& name : paletteClasses)
        EXPECT_TRUE(everyPalette().count(name))
            << name.toStdString() << " is a palette the walk does not open";
    for (const QString& name : plainClasses)
        EXPECT_TRUE(everyPlainWindow().count(name))
            << name.toStdString() << " is a window the walk does not open";
}

} // namespace vktest
