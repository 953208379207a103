#pragma once

// The stand-ins' witness of a test: records the stand-in handlers that ran, counts the stand-in
// windows made and shown, and plays the user in a window shown modally when the test gave an
// answer for its class. Installed for its lifetime.

#include "common/StandIns.h"

#include <QStringList>

#include <functional>
#include <map>
#include <typeindex>

namespace vktest {

class StandInWitness : public StandIns::Witness {
public:
    StandInWitness()
        : mPrevious(StandIns::witness())
    {
        StandIns::install(this);
    }
    ~StandInWitness() override { StandIns::install(mPrevious); }
    StandInWitness(const StandInWitness&) = delete;
    StandInWitness& operator=(const StandInWitness&) = delete;

    // What the user does in windows of class W while one is shown; an empty function removes it.
    template <class W> void answer(std::function<void(W&)> play)
    {
        if (!play) {
            mAnswers.erase(typeid(W));
            return;
        }
        mAnswers[typeid(W)] = [play](void* window) { play(*static_cast<W*>(window)); };
    }
    // Windows of class W made, and shown modally.
    template <class W> int made() const { return count(mMade, typeid(W)); }
    template <class W> int shown() const { return count(mShown, typeid(W)); }

    // The stand-in handlers that ran, in order, and what they answer.
    QStringList handlers;
    bool handlerAnswer = false;
    // False lets the canvas's mouse handlers run their own body (the drawing tools' tests).
    bool followHandlers = true;

    bool handlerRan(const QString& handler) override
    {
        handlers << handler;
        return handlerAnswer;
    }
    bool followsHandlers() const override { return followHandlers; }
    void windowMade(const std::type_info& kind) override { ++mMade[kind]; }
    void windowShown(const std::type_info& kind, void* window) override
    {
        ++mShown[kind];
        if (const auto play = mAnswers.find(kind); play != mAnswers.end())
            play->second(window);
    }

private:
    static int count(const std::map<std::type_index, int>& counts, const std::type_info& kind)
    {
        const auto found = counts.find(kind);
        return found == counts.end() ? 0 : found->second;
    }

    StandIns::Witness* mPrevious;
    std::map<std::type_index, std::function<void(void*)>> mAnswers;
    std::map<std::type_index, int> mMade;
    std::map<std::type_index, int> mShown;
};

} // namespace vktest
