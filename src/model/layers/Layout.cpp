#include "model/layers/Layout.h"

#include "model/layers/Layer.h"
#include "model/object/Record_Fields.h"
#include "platform/base/ErrorGuard.h"
#include "platform/text/Numbers.h"

#include <algorithm>

Layout::Layout()
{
    Constructor();
}

void Layout::Constructor()
{
    Name.clear();
    Activ_Layer = 0;
    Tab_Num_Layers.RemoveAll();
}

QString Layout::Fichier_Texte()
{
    try {
        const QChar tab = QLatin1Char('\t');
        QString line = Layer::Nettoie_Nom(Name) + tab + vk::Str(Activ_Layer) + tab
            + vk::Str(Tab_Num_Layers.LastIndex());
        for (const int64_t entry : Tab_Num_Layers)
            line += tab + vk::Str(entry);
        return line;
    }
    VK_CATCH("Layout:Fichier_Texte", QString())
}

void Layout::Lit_Fichier(const QByteArray& line, double version)
{
    const Record_Fields fields(line);
    Name = fields.Texte(1, version > 3.5);
    Activ_Layer = fields.Entier(2);
    const int64_t last = fields.Entier(3);
    // Entries the line lacks read as 0. A count beyond what the line's bytes could hold (two a
    // field) is damage: then only the entries present are read, so that memory stays bounded by
    // the file's size.
    const int64_t present = std::max<int64_t>(fields.Count() - 3, 0);
    const int64_t count = last < present + line.size() / 2 ? last + 1 : present;
    for (int64_t i = 0; i < count; ++i)
        Tab_Num_Layers.Append(fields.Entier(i + 4));
}
