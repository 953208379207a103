#pragma once

// The drawing being drawn. The objects read settings of a drawing window while they draw (the
// round pen, the annotation mode, the text layout area): those of the window whose drawing pass
// is running, not of the front window, so that a background window, a print or an export of
// another drawing draws with its own settings. Outside a pass they read the front window, on
// which commands act.

class WDessin;

namespace Module1 {

// The window of the running drawing pass, else the front drawing window; null when neither.
WDessin* Dessin_Affiche();

// Makes a window the drawing being drawn for as long as it lives; passes nest.
class Dessin_En_Cours {
public:
    explicit Dessin_En_Cours(WDessin& window);
    ~Dessin_En_Cours();
    Dessin_En_Cours(const Dessin_En_Cours&) = delete;
    Dessin_En_Cours& operator=(const Dessin_En_Cours&) = delete;

private:
    WDessin* mPrecedent;
};

} // namespace Module1
