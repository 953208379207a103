#pragma once

// What a drawing notes of its file each time it reads or writes it: the path, the time of the
// file's last change, its length and which file of the disk stands under the name (a file put in
// place by a save, this program's or another's, is a new one even in the same second). A file that no longer matches has been written since by
// someone else - another program, a colleague working on the same folder - and a save would
// replace that work unseen.

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace vk {
class FileRef;
} // namespace vk

struct Empreinte_Fichier {
    QString chemin; // empty: nothing noted
    QDateTime modifie;
    int64_t longueur = -1;
    uint64_t disque = 0;
    uint64_t numero = 0; // the file's number on its disk (its inode)

    // The file as it stands now; nothing noted for a file that is not there.
    static Empreinte_Fichier De(const vk::FileRef& file);
    // True when `file` is the file noted and it stands there changed. A file never noted (another
    // path, or none) or gone since is no one's work to lose.
    bool Change_Depuis(const vk::FileRef& file) const;
};
