#pragma once

// The styled form of a text (RTF), held as its bytes or, for a text made in one style, implied:
// the text it is made from and that style are kept instead, and the RTF is written from them
// whenever it is asked for, the very bytes StyledText::UniformRTFData gives. A text read from a
// DXF file has one style; writing its RTF at once would cost the read and the memory of every
// such text, most of which are never edited as styled text.
//
// The style is taken when the RTF is implied, so that later changes of the text's attributes
// leave the RTF as it was, as they leave RTF bytes written then. Texts made at once in one style
// share that style's block.
//
// Assigning a string holds it as the RTF and drops any implied form. An implied RTF is never
// empty: only a text with characters is implied.

#include "platform/base/SlimRef.h"
#include "platform/text/StyledText.h"

#include <QString>

#include <memory>

class RTF_Texte {
public:
    // The one style every character of the text takes, and the paragraphs' alignment.
    struct Style_Unique {
        vk::StyleRun style;
        vk::TextAlignment alignment = vk::TextAlignment::Default;
        bool operator==(const Style_Unique& other) const;
    };

    RTF_Texte() = default;
    RTF_Texte(const QString& rtf)
        : mTenu(rtf)
    {
    }
    RTF_Texte& operator=(const QString& rtf)
    {
        mTenu = rtf;
        mStyle.reset();
        return *this;
    }
    RTF_Texte& operator=(QString&& rtf)
    {
        mTenu = std::move(rtf);
        mStyle.reset();
        return *this;
    }

    // The RTF of `text` in `style`, written when asked for (an empty text holds an empty RTF).
    void Implique(const QString& text, const Style_Unique& style);
    void Implique(const QString& text, vk::SlimRef<const Style_Unique> style);

    // The RTF: the bytes held, or those written from the implied text and style.
    QString Rtf() const;
    operator QString() const { return Rtf(); }

    bool isEmpty() const { return !mStyle && mTenu.isEmpty(); }
    void clear() { *this = QString(); }
    bool Implicite() const { return mStyle != nullptr; }
    // The string held: the RTF, or the text an implied RTF is written from.
    const QString& Tenu() const { return mTenu; }
    // The implied style, or none.
    const std::shared_ptr<const Style_Unique>& Style() const { return mStyle.shared(); }
    // Whether both hold the same RTF in the same form (bytes, or text and style), without
    // writing any.
    bool Meme_Forme(const RTF_Texte& other) const
    {
        return mStyle == other.mStyle && (mTenu.isSharedWith(other.mTenu) || mTenu == other.mTenu);
    }

    friend bool operator==(const RTF_Texte& a, const RTF_Texte& b)
    {
        return a.Meme_Forme(b) || a.Rtf() == b.Rtf();
    }
    friend bool operator==(const RTF_Texte& a, const QString& b) { return a.Rtf() == b; }

private:
    QString mTenu;
    // One pointer wide: the texts of one style share the block that holds it.
    vk::SlimRef<const Style_Unique> mStyle;
};
