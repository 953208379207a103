// Document events and the hand-off folders.
//
// Other programs hand drawings over by leaving files in a folder "TempFilesKX"; the program
// opens and removes them at the end of start-up and at every activation. Only the per-user
// folder exists on this platform: a folder shared by every user (the other program's system
// folder) would let anyone make a user's program open and delete files, so none is read.

#include "app/Vorkanda.h"

#include "common/Module1_Globals.h"
#include "drawing/WDessin.h"
#include "platform/base/ErrorGuard.h"
#include "platform/files/UserFolders.h"

#include <utility>

namespace {

// Puts a flag back to the value it had, on every way out of a scope.
class Restaure_Drapeau {
public:
    explicit Restaure_Drapeau(bool& flag)
        : mFlag(flag)
        , mSaved(flag)
    {
    }
    ~Restaure_Drapeau() { mFlag = mSaved; }
    Restaure_Drapeau(const Restaure_Drapeau&) = delete;
    Restaure_Drapeau& operator=(const Restaure_Drapeau&) = delete;

private:
    bool& mFlag;
    bool mSaved;
};

vk::FileRef Dossier_Existant(const vk::FileRef& folder)
{
    if (!folder.isValid())
        return vk::FileRef();
    vk::FileRef target = folder.IsAlias() ? folder.AliasTarget() : folder;
    return target.Exists() && target.IsFolder() ? target : vk::FileRef();
}

} // namespace

void Vorkanda::Event_DocumentCreated()
{
    try {
        Module1::Dernier_Dessin = Service.New_Dessin(true, true);
    }
    VK_CATCH("App1:NewDocument")
}

void Vorkanda::Event_DocumentOpened(const vk::FileRef& file)
{
    try {
        Service.Test_and_Open(file);
    }
    VK_CATCH("App1:OpenDocument")
}

void Vorkanda::Do_OpenKX()
{
    try {
        const vk::FileRef systemFolder = Dossier_KX_Systeme();
        if (systemFolder.isValid())
            Ouvre_Et_Supprime(systemFolder);

        const vk::FileRef userFolder = Dossier_KX_Utilisateur();
        if (userFolder.isValid()) {
            // Activations caused by the windows these files open must not read the folder
            // again; the gate opens again however this ends.
            Restaure_Drapeau gate(Module1::Fl_App_Ready);
            Module1::Fl_App_Ready = false;
            Ouvre_Et_Supprime(userFolder);
        }
    }
    VK_CATCH("App1:Do_OpenKX")
}

vk::FileRef Vorkanda::Dossier_KX_Systeme() const
{
    return vk::FileRef();
}

vk::FileRef Vorkanda::Dossier_KX_Utilisateur() const
{
    return Dossier_Existant(vk::preferencesFolder().Child(QStringLiteral("TempFilesKX")));
}

void Vorkanda::Ouvre_Et_Supprime(const vk::FileRef& folder)
{
    // The entries present now are the ones handled: a file that arrives while these open (the
    // openers show dialogs and run the event loop) waits for the next call instead of being
    // removed unread.
    const QList<vk::FileRef> entries = folder.Children();
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        Service.Do_OpenFile(*entry);
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        if (entry->Exists() || entry->IsAlias())
            entry->Delete();
    }
}
