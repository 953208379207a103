/*
 * Finds shipped files by trying two folders in turn, and translates line caps and joins in two
 * steps. A drawing setting first becomes a code, then the code becomes the graphics context's
 * type. Both steps end in a default branch, so an unknown value still gives a square cap or a
 * round join.
 */
#include "common/Module1_Resources.h"

#include "platform/files/UserFolders.h"

namespace Module1 {

namespace {

// Codes of the line caps and joins, as the drawing's settings are turned into.
enum Code_Cap : int64_t { Cap_Butt = 0, Cap_Round = 1, Cap_Square = 2 };
enum Code_Join : int64_t { Join_Miter = 0, Join_Bevel = 1, Join_Round = 2 };

// The item `name` of `folder` when it is there and is no folder; a link is followed.
vk::FileRef Fichier_Dans(const vk::FileRef& folder, const QString& name)
{
    const vk::FileRef item = folder.Child(name);
    if (!item.Exists() || item.IsFolder())
        return {};
    if (item.IsAlias())
        return item.AliasTarget();
    return item;
}

} // namespace

vk::FileRef Get_Resource_File(const QString& name)
{
    return Get_Resource_File(name, vk::applicationFolder());
}

vk::FileRef Get_Resource_File(const QString& name, const vk::FileRef& programFolder)
{
    if (!programFolder)
        return {};
    // A nil result tests false, so a missing item or a folder of that name falls through to the
    // resources folder; a file found here wins over its namesake there.
    if (vk::FileRef f = Fichier_Dans(programFolder, name))
        return f;
    const vk::FileRef ressources = programFolder.Child(QString::fromLatin1(Dossier_Ressources));
    if (!ressources)
        return {};
    return Fichier_Dans(ressources, name);
}

int64_t Code_LineCap(int64_t setting)
{
    switch (setting) {
    case 1:
        return Cap_Butt;
    case 2:
        return Cap_Round;
    default:
        return Cap_Square;
    }
}

int64_t Code_LineJoin(int64_t setting)
{
    // Setting 2 becomes code 0, which LineJoin_Type turns into Miter.
    switch (setting) {
    case 1:
        return Join_Bevel;
    case 2:
        return Join_Miter;
    default:
        return Join_Round;
    }
}

vk::Graphics::LineCapTypes LineCap_Type(int64_t code)
{
    // Expects a code, not a setting: 1 means round here but butt in Code_LineCap.
    switch (code) {
    case Cap_Butt:
        return vk::Graphics::LineCapTypes::Butt;
    case Cap_Round:
        return vk::Graphics::LineCapTypes::Round;
    default:
        return vk::Graphics::LineCapTypes::Square;
    }
}

vk::Graphics::LineJoinTypes LineJoin_Type(int64_t code)
{
    switch (code) {
    case Join_Miter:
        return vk::Graphics::LineJoinTypes::Miter;
    case Join_Bevel:
        return vk::Graphics::LineJoinTypes::Bevel;
    default:
        return vk::Graphics::LineJoinTypes::Round;
    }
}

} // namespace Module1
