#pragma once

// What the arc's tests share: a scripted user interface that counts beeps, the tags of the
// errors that handlers report, and arcs made the way the drawing window makes them.

#include "model/Objet_Arc.h"

#include "platform/ErrorGuard.h"
#include "platform/ScriptedUi.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace arctest {

// An arc from nothing, its three elements filled in and its bounds computed.
inline vk::Ref<Objet_Arc> arc(double xc, double yc, double rx, double ry, double start, double sweep)
{
    auto a = vk::Ref<Objet_Arc>::make();
    a->Constructor(nullptr);
    a->LPointsX = vk::Array<double> { xc, rx, sweep };
    a->LPointsY = vk::Array<double> { yc, start, ry };
    a->Min_Max();
    return a;
}

class ArcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    void TearDown() override { vk::setErrorReporter({}); }

    vk::ScopedUi ui;
    QStringList tags;
};

} // namespace arctest
