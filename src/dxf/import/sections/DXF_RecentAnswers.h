#pragma once

// The answers to the last few names asked of a name lookup, checked before its hash map. The
// entities of a file alternate among a few names (a line's own line type and its layer's, the
// blocks of the inserts in a row), and the reader hands the same name over as one shared text:
// a name held here is neither hashed nor folded again. A name is told by its very characters
// (the text held keeps them from being freed or changed), so a kept answer is that of the same
// name as the map of the names as asked gives; its owner clears both together. (A text over
// characters it does not own, QString::fromRawData, must refer to characters that never change:
// the reader's own are constants.)

#include <QString>

#include <array>
#include <cstddef>

namespace DXF_Module {

template <class Answer, size_t Places = 4> class DXF_Recent_Answers {
public:
    // The answer kept for `name`, or nullptr.
    const Answer* find(const QString& name) const
    {
        for (size_t i = 0; i < mTaken; ++i)
            if (same(mNames[i], name))
                return &mAnswers[i];
        return nullptr;
    }
    // Keeps `answer` for `name` in place of the oldest one kept.
    void keep(const QString& name, const Answer& answer)
    {
        mNames[mNext] = name;
        mAnswers[mNext] = answer;
        mNext = (mNext + 1) % Places;
        if (mTaken < Places)
            ++mTaken;
    }
    void clear()
    {
        for (size_t i = 0; i < mTaken; ++i)
            mNames[i].clear();
        mTaken = 0;
        mNext = 0;
    }

private:
    // The very text: the same characters at the same place. Another copy of a name held is not
    // told, and its owner asks the map.
    static bool same(const QString& a, const QString& b)
    {
        return a.constData() == b.constData() && a.size() == b.size();
    }

    std::array<QString, Places> mNames;
    std::array<Answer, Places> mAnswers {};
    size_t mTaken = 0;
    size_t mNext = 0;
};

} // namespace DXF_Module
